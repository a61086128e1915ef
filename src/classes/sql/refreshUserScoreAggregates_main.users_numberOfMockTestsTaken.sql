UPDATE main.users SET numberOfMockTestsTaken =
  (SELECT COUNT(*) FROM main.userMockTests mt WHERE mt.userId = @userId)
WHERE id = @userId
