SELECT id, dateTaken, isPassed FROM main.userMockTests
WHERE userId = @userId ORDER BY dateTaken DESC, id DESC LIMIT @limit
