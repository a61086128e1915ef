UPDATE main.users SET dateLastSynced = @date WHERE id = @userId
