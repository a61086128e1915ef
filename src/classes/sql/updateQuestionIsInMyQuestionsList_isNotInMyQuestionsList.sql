UPDATE main.userQuestions SET isInMyQuestionsList = 0, dateRemovedFromMyQuestionsList = @when
WHERE userId = @userId AND questionId = @questionId
