UPDATE main.users SET numberOfQuestionsInMyQuestionsList =
  (SELECT COALESCE(SUM(ut.numberOfQuestionsInMyQuestionsList), 0) FROM main.userTopics ut WHERE ut.userId = @userId)
WHERE id = @userId
