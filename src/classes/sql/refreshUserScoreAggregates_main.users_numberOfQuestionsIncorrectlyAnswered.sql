UPDATE main.users SET numberOfQuestionsIncorrectlyAnswered =
  (SELECT COALESCE(SUM(ut.numberOfQuestionsIncorrectlyAnswered), 0) FROM main.userTopics ut WHERE ut.userId = @userId)
WHERE id = @userId
