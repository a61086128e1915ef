UPDATE main.userModules SET numberOfQuestionsCorrectlyAnswered =
  (SELECT COUNT(*) FROM main.questions q
   JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
   WHERE q.moduleId = userModules.moduleId AND uq.lastAnswerWasCorrect = 1)
WHERE userId = @userId
