SELECT {questionColumns}
FROM main.userQuestions uq
INNER JOIN main.questions q ON q.id = uq.questionId
WHERE uq.userId = @userId
  AND uq.isInMyQuestionsList = 1
