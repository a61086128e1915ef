UPDATE main.users SET numberOfQuestionsIncorrectlyAnsweredOrWasAssisted =
  (SELECT COALESCE(SUM(ut.numberOfQuestionsIncorrectlyAnsweredOrWasAssisted), 0) FROM main.userTopics ut WHERE ut.userId = @userId)
WHERE id = @userId
