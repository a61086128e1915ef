UPDATE main.userQuestions SET numTimesAnsweredIncorrectly =
  (SELECT COUNT(*) FROM main.userQuestionsHistory h
   WHERE h.userId = @userId AND h.questionId = userQuestions.questionId AND h.isCorrect = 0 AND h.wasAssisted = 0)
WHERE userId = @userId
