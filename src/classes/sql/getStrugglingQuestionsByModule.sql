-- CROSS JOIN keeps the join order as written: from the scope to the learner's rows, rather
-- than through every row of the learner.
SELECT {questionColumns}
FROM main.questions q
CROSS JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
WHERE q.moduleId = @moduleId
  AND uq.hasBeenSeen = 1 AND (uq.lastAnswerWasCorrect = 0 OR uq.lastAttemptWasAssisted = 1)
