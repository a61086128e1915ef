UPDATE main.users SET numberOfMockTestsPassed =
  (SELECT COUNT(*) FROM main.userMockTests mt WHERE mt.userId = @userId AND mt.isPassed = 1)
WHERE id = @userId
