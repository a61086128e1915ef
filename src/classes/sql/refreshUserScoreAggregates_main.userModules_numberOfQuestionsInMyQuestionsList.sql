UPDATE main.userModules SET numberOfQuestionsInMyQuestionsList =
  (SELECT COUNT(*) FROM main.questions q
   JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
   WHERE q.moduleId = userModules.moduleId AND uq.isInMyQuestionsList = 1)
WHERE userId = @userId
