-- Real division; a module without questions has no share, stored as 0 (the column holds no NULL).
UPDATE main.userModules SET numberOfQuestionsCorrectlyAnsweredPercentage =
  CASE WHEN numberOfQuestionsInModule > 0
       THEN CAST(numberOfQuestionsCorrectlyAnswered AS REAL) / numberOfQuestionsInModule
       ELSE 0 END
WHERE userId = @userId
