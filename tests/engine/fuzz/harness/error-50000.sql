SELECT 1
RAISERROR('a failure of the engine would read so', 16, 1)
