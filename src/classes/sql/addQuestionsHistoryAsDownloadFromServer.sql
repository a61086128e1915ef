INSERT INTO main.userQuestionsHistory (userId, questionId, isCorrect, wasAssisted, whenLastAttempted,
                                       wasCreatedLocally, hasBeenUploaded, serverId, dateCreated)
VALUES (@userId, @questionId, @isCorrect, @wasAssisted, @whenLastAttempted, 0, 0, @serverId, @dateCreated)
