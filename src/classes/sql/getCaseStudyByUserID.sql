SELECT cs.id AS id, cs.testTypeId AS testTypeId, cs.text AS text, cs.sequenceNumber AS sequenceNumber,
       ucs.dateLastSeen AS dateLastSeen
FROM main.caseStudies cs
INNER JOIN main.userCaseStudies ucs ON ucs.caseStudyId = cs.id AND ucs.userId = @userId
ORDER BY ucs.dateLastSeen ASC, cs.sequenceNumber ASC
LIMIT 1
