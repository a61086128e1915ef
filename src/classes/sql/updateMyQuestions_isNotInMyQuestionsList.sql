UPDATE main.userQuestions SET isInMyQuestionsList = 0, dateRemovedFromMyQuestionsList = @dateRemoved
WHERE userId = @userId AND questionId = @questionId
