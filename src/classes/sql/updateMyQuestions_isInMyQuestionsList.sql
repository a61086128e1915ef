UPDATE main.userQuestions SET isInMyQuestionsList = 1, dateAddedToMyQuestionsList = @dateAdded
WHERE userId = @userId AND questionId = @questionId
