UPDATE main.userModules SET numberOfQuestionsIncorrectlyAnswered =
  (SELECT COUNT(*) FROM main.questions q
   JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
   WHERE q.moduleId = userModules.moduleId AND uq.lastAnswerWasCorrect = 0 AND uq.hasBeenSeen = 1)
WHERE userId = @userId
