UPDATE main.userModules SET numberOfQuestionsNeverSeen =
  (SELECT COUNT(*) FROM main.questions q
   JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
   WHERE q.moduleId = userModules.moduleId AND uq.hasBeenSeen = 0)
WHERE userId = @userId
