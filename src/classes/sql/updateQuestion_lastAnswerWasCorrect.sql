UPDATE main.userQuestions SET hasBeenSeen = @hasBeenSeen, lastAnswerWasCorrect = @lastAnswerWasCorrect,
  lastAttemptWasAssisted = @lastAttemptWasAssisted, whenLastAttempted = @whenLastAttempted,
  numTimesAnsweredCorrectly = numTimesAnsweredCorrectly + 1
WHERE userId = @userId AND questionId = @questionId
