-- CROSS JOIN keeps the join order as written: from the scope to the learner's rows, rather
-- than through every row of the learner.
SELECT {questionColumns}
FROM main.modules m
CROSS JOIN main.questions q ON q.moduleId = m.id
CROSS JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
WHERE m.topicId = @topicId
  AND uq.isInMyQuestionsList = 1
