UPDATE main.users SET numberOfQuestionsCorrectlyAnswered =
  (SELECT COALESCE(SUM(ut.numberOfQuestionsCorrectlyAnswered), 0) FROM main.userTopics ut WHERE ut.userId = @userId)
WHERE id = @userId
