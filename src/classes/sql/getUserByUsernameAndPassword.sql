-- The credential is compared in code (it is a salted hash), never in SQL.
SELECT * FROM main.users WHERE username = @username AND testTypeId = @testTypeId ORDER BY id ASC
