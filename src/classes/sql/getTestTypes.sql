SELECT * FROM main.testTypes ORDER BY name ASC
