SELECT q.id AS id, q.moduleId AS moduleId, q.text AS text, q.image AS image, q.narrative AS narrative,
       uq.hasBeenSeen AS hasBeenSeen, uq.numTimesAnsweredCorrectly AS numTimesAnsweredCorrectly,
       uq.numTimesAnsweredIncorrectly AS numTimesAnsweredIncorrectly, uq.lastAnswerWasCorrect AS lastAnswerWasCorrect,
       uq.lastAttemptWasAssisted AS lastAttemptWasAssisted, uq.whenLastAttempted AS whenLastAttempted,
       uq.isInMyQuestionsList AS isInMyQuestionsList
FROM main.userQuestions uq
INNER JOIN main.questions q ON q.id = uq.questionId
WHERE uq.userId = @userId
  AND uq.hasBeenSeen = 1 AND (uq.lastAnswerWasCorrect = 0 OR uq.lastAttemptWasAssisted = 1)
