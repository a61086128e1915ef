UPDATE main.userCaseStudies SET dateLastSeen = @dateLastSeen
WHERE userId = @userId AND caseStudyId = @caseStudyId
