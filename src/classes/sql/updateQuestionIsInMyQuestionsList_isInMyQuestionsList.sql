UPDATE main.userQuestions SET isInMyQuestionsList = 1, dateAddedToMyQuestionsList = @when
WHERE userId = @userId AND questionId = @questionId
