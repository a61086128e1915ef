SELECT ucs.caseStudyId AS caseStudyId, ucs.dateLastSeen AS dateLastSeen
FROM main.userCaseStudies ucs
LEFT JOIN main.caseStudies cs ON cs.id = ucs.caseStudyId
WHERE ucs.userId = @userId AND ucs.dateLastSeen > 0
ORDER BY ucs.dateLastSeen DESC, cs.sequenceNumber DESC
LIMIT 1
