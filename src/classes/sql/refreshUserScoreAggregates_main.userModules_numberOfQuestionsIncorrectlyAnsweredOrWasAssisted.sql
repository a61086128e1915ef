UPDATE main.userModules SET numberOfQuestionsIncorrectlyAnsweredOrWasAssisted =
  (SELECT COUNT(*) FROM main.questions q
   JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
   WHERE q.moduleId = userModules.moduleId AND uq.hasBeenSeen = 1 AND (uq.lastAnswerWasCorrect = 0 OR uq.lastAttemptWasAssisted = 1))
WHERE userId = @userId
