SELECT questionId, isInMyQuestionsList, dateAddedToMyQuestionsList AS dateAdded,
       dateRemovedFromMyQuestionsList AS dateRemoved
FROM main.userQuestions WHERE userId = @userId
