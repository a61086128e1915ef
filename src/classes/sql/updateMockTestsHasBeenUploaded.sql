UPDATE main.userMockTests SET hasBeenUploaded = 1 WHERE id = @id
