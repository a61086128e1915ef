UPDATE main.users SET numberOfQuestionsNeverSeen =
  (SELECT COALESCE(SUM(ut.numberOfQuestionsNeverSeen), 0) FROM main.userTopics ut WHERE ut.userId = @userId)
WHERE id = @userId
