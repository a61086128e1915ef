INSERT INTO main.userMockTests (userId, dateTaken, numberOfQuestionsInMockTest, numberOfQuestionsCorrectlyAnswered,
                                numberOfQuestionsIncorrectlyAnswered, numberOfQuestionsNotAnswered, isPassed, dateCreated,
                                wasCreatedLocally, hasBeenUploaded, serverId)
SELECT @userId, @dateTaken, @numberOfQuestionsInMockTest, @numberOfQuestionsCorrectlyAnswered,
       @numberOfQuestionsIncorrectlyAnswered, @numberOfQuestionsNotAnswered, @isPassed, @dateTaken, 0, 0, @serverId
WHERE NOT EXISTS (SELECT 1 FROM main.userMockTests
                  WHERE userId = @userId AND wasCreatedLocally = 0 AND serverId = @serverId)
