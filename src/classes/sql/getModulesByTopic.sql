-- CROSS JOIN keeps the join order as written: from the scope to the learner's rows, rather
-- than through every row of the learner.
SELECT m.*,
       um.numberOfQuestionsCorrectlyAnswered AS numberOfQuestionsCorrectlyAnswered,
       um.numberOfQuestionsIncorrectlyAnswered AS numberOfQuestionsIncorrectlyAnswered,
       um.numberOfQuestionsIncorrectlyAnsweredOrWasAssisted AS numberOfQuestionsIncorrectlyAnsweredOrWasAssisted,
       um.numberOfQuestionsNeverSeen AS numberOfQuestionsNeverSeen,
       um.numberOfQuestionsInMyQuestionsList AS numberOfQuestionsInMyQuestionsList
FROM main.modules m
CROSS JOIN main.userModules um ON um.moduleId = m.id AND um.userId = @userId
WHERE m.topicId = @topicId
ORDER BY m.sequenceNumber ASC
