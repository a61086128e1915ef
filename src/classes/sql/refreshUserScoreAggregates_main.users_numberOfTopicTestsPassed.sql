UPDATE main.users SET numberOfTopicTestsPassed =
  (SELECT COUNT(ut.id) FROM main.userTopics ut
   WHERE ut.userId = @userId AND ut.numberOfQuestionsCorrectlyAnsweredPercentage >= 0.9)
WHERE id = @userId
