-- CROSS JOIN fixes the join order: the module's questions first, then the learner's row of each by its unique key.
UPDATE main.userModules SET numberOfQuestionsIncorrectlyAnswered =
  (SELECT COUNT(*) FROM main.questions q
   CROSS JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
   WHERE q.moduleId = userModules.moduleId AND uq.lastAnswerWasCorrect = 0 AND uq.hasBeenSeen = 1)
WHERE userId = @userId
