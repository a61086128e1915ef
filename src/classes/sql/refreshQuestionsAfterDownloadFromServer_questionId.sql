SELECT questionId FROM main.userQuestions WHERE userId = @userId
