SELECT * FROM main.users ORDER BY displayName ASC
