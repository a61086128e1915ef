-- The unary plus keeps the lookup on the (userId, questionId) index: a question has few rows.
INSERT INTO main.userQuestionsHistory (userId, questionId, isCorrect, wasAssisted, whenLastAttempted,
                                       wasCreatedLocally, hasBeenUploaded, serverId, dateCreated)
SELECT @userId, @questionId, @isCorrect, @wasAssisted, @whenLastAttempted, 0, 0, @serverId, @dateCreated
WHERE NOT EXISTS (SELECT 1 FROM main.userQuestionsHistory
                  WHERE userId = @userId AND questionId = @questionId AND +wasCreatedLocally = 0 AND serverId = @serverId)
