UPDATE main.userQuestions SET hasBeenSeen = @hasBeenSeen, lastAnswerWasCorrect = @lastAnswerWasCorrect,
  lastAttemptWasAssisted = @lastAttemptWasAssisted, whenLastAttempted = @whenLastAttempted,
  numTimesAnsweredIncorrectly = numTimesAnsweredIncorrectly + 1
WHERE userId = @userId AND questionId = @questionId
