-- Real division over the topic's new count; a topic without questions has no share, stored as 0.
UPDATE main.userTopics SET numberOfQuestionsCorrectlyAnsweredPercentage =
  CASE WHEN numberOfQuestionsInTopic > 0
       THEN CAST(numberOfQuestionsCorrectlyAnswered AS REAL) / numberOfQuestionsInTopic
       ELSE 0 END
WHERE userId = @userId
