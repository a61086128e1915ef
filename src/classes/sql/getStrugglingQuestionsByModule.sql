-- CROSS JOIN keeps the join order as written: from the scope to the learner's rows, rather
-- than through every row of the learner.
SELECT q.id AS id, q.moduleId AS moduleId, q.text AS text, q.image AS image, q.narrative AS narrative,
       uq.hasBeenSeen AS hasBeenSeen, uq.numTimesAnsweredCorrectly AS numTimesAnsweredCorrectly,
       uq.numTimesAnsweredIncorrectly AS numTimesAnsweredIncorrectly, uq.lastAnswerWasCorrect AS lastAnswerWasCorrect,
       uq.lastAttemptWasAssisted AS lastAttemptWasAssisted, uq.whenLastAttempted AS whenLastAttempted,
       uq.isInMyQuestionsList AS isInMyQuestionsList
FROM main.questions q
CROSS JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
WHERE q.moduleId = @moduleId
  AND uq.hasBeenSeen = 1 AND (uq.lastAnswerWasCorrect = 0 OR uq.lastAttemptWasAssisted = 1)
