SELECT id, questionId, isCorrect, wasAssisted, whenLastAttempted FROM main.userQuestionsHistory
WHERE userId = @userId AND wasCreatedLocally = 1 AND hasBeenUploaded = 0
