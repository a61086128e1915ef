-- Attempts made with a learning aid count in neither total.
UPDATE main.userQuestions SET numTimesAnsweredCorrectly =
  (SELECT COUNT(*) FROM main.userQuestionsHistory h
   WHERE h.userId = @userId AND h.questionId = userQuestions.questionId AND h.isCorrect = 1 AND h.wasAssisted = 0)
WHERE userId = @userId
