-- Between attempts of the same second, the one stored last.
SELECT isCorrect, wasAssisted, whenLastAttempted FROM main.userQuestionsHistory
WHERE userId = @userId AND questionId = @questionId
ORDER BY whenLastAttempted DESC, id DESC LIMIT 1
