UPDATE main.userTopics SET numberOfQuestionsIncorrectlyAnswered =
  (SELECT COALESCE(SUM(um.numberOfQuestionsIncorrectlyAnswered), 0) FROM main.modules m
   JOIN main.userModules um ON um.moduleId = m.id AND um.userId = @userId
   WHERE m.topicId = userTopics.topicId)
WHERE userId = @userId
