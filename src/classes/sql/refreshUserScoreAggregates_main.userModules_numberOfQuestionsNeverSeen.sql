-- CROSS JOIN fixes the join order: the module's questions first, then the learner's row of each by its unique key.
UPDATE main.userModules SET numberOfQuestionsNeverSeen =
  (SELECT COUNT(*) FROM main.questions q
   CROSS JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
   WHERE q.moduleId = userModules.moduleId AND uq.hasBeenSeen = 0)
WHERE userId = @userId
