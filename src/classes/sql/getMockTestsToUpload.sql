SELECT id, dateTaken, numberOfQuestionsInMockTest, numberOfQuestionsCorrectlyAnswered,
       numberOfQuestionsIncorrectlyAnswered, numberOfQuestionsNotAnswered, isPassed
FROM main.userMockTests WHERE userId = @userId AND wasCreatedLocally = 1 AND hasBeenUploaded = 0
