SELECT * FROM main.answers WHERE questionId = @questionId
