UPDATE main.userQuestions SET hasBeenSeen = 1, lastAnswerWasCorrect = @isCorrect,
  lastAttemptWasAssisted = @wasAssisted, whenLastAttempted = @whenLastAttempted
WHERE userId = @userId AND questionId = @questionId
