SELECT t.*,
       ut.numberOfQuestionsCorrectlyAnswered AS numberOfQuestionsCorrectlyAnswered,
       ut.numberOfQuestionsIncorrectlyAnswered AS numberOfQuestionsIncorrectlyAnswered,
       ut.numberOfQuestionsIncorrectlyAnsweredOrWasAssisted AS numberOfQuestionsIncorrectlyAnsweredOrWasAssisted,
       ut.numberOfQuestionsNeverSeen AS numberOfQuestionsNeverSeen,
       ut.numberOfQuestionsInMyQuestionsList AS numberOfQuestionsInMyQuestionsList
FROM main.topics t
INNER JOIN main.userTopics ut ON ut.topicId = t.id AND ut.userId = @userId
WHERE t.testTypeId = @testTypeId
ORDER BY t.name ASC
