UPDATE main.users SET highestSeenServerQuestionHistoryId = @id WHERE id = @userId
