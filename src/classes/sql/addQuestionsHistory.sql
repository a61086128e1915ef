-- A copy of the attempt just written to the question's row; nothing when the row is missing.
INSERT INTO main.userQuestionsHistory (userId, questionId, isCorrect, wasAssisted, whenLastAttempted,
                                       wasCreatedLocally, hasBeenUploaded, serverId, dateCreated)
SELECT userId, questionId, lastAnswerWasCorrect, lastAttemptWasAssisted, whenLastAttempted, 1, 0, -1, whenLastAttempted
FROM main.userQuestions WHERE userId = @userId AND questionId = @questionId
