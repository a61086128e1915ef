SELECT {questionColumns}
FROM main.userQuestions uq
INNER JOIN main.questions q ON q.id = uq.questionId
WHERE uq.userId = @userId
  AND (uq.hasBeenSeen = 0 OR uq.lastAnswerWasCorrect = 0 OR uq.lastAttemptWasAssisted = 1)
  AND uq.isInMyQuestionsList = 1 AND uq.lastAnswerWasCorrect = 1
