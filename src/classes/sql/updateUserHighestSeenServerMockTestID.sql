UPDATE main.users SET highestSeenServerMockTestId = @id WHERE id = @userId
