SELECT caseStudyId, dateLastSeen FROM main.userCaseStudies
WHERE userId = @userId AND dateLastSeen > 0 ORDER BY dateLastSeen DESC LIMIT 1
