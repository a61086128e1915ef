SELECT m.*,
       um.numberOfQuestionsCorrectlyAnswered AS numberOfQuestionsCorrectlyAnswered,
       um.numberOfQuestionsIncorrectlyAnswered AS numberOfQuestionsIncorrectlyAnswered,
       um.numberOfQuestionsIncorrectlyAnsweredOrWasAssisted AS numberOfQuestionsIncorrectlyAnsweredOrWasAssisted,
       um.numberOfQuestionsNeverSeen AS numberOfQuestionsNeverSeen,
       um.numberOfQuestionsInMyQuestionsList AS numberOfQuestionsInMyQuestionsList
FROM main.modules m
INNER JOIN main.userModules um ON um.moduleId = m.id AND um.userId = @userId
WHERE m.topicId = @topicId
ORDER BY m.sequenceNumber ASC
