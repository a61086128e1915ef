UPDATE main.userCaseStudies SET dateLastSeen = 0 WHERE userId = @userId
