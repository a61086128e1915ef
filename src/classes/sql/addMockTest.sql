INSERT INTO main.userMockTests (userId, dateTaken, numberOfQuestionsInMockTest, numberOfQuestionsCorrectlyAnswered,
                                numberOfQuestionsIncorrectlyAnswered, numberOfQuestionsNotAnswered, isPassed, dateCreated,
                                wasCreatedLocally, hasBeenUploaded, serverId)
VALUES (@userId, @dateTaken, @numberOfQuestionsInMockTest, @numberOfQuestionsCorrectlyAnswered,
        @numberOfQuestionsIncorrectlyAnswered, @numberOfQuestionsNotAnswered, @isPassed, @dateTaken, 1, 0, -1)
