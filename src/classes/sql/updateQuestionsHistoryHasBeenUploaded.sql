UPDATE main.userQuestionsHistory SET hasBeenUploaded = 1 WHERE id = @id
