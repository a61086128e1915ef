SELECT * FROM main.testTypes WHERE id = @id
