SELECT * FROM main.users WHERE id = @id
