-- The number series of table IdentityFields, created in every hotel database.
--
-- GetNextNumber hands out the next number of the series named @TableName of the hotel or
-- customer @HotelCustomerNumber (-1: of every hotel) and the department @LoginPkDepartment (-1:
-- of none): @Identity receives the counter as it stood, and the counter moves on by @Increase.
-- A series that does not exist gives 0 and is not created; so does a call that could not take
-- the lock in time (its error comes with it).
--
-- No number is handed out twice:
--   * The procedure's first statement writes, so its transaction holds the database's write
--     lock before it reads the counter; a second caller waits until the first has committed
--     (the lock time-out of its session applies). Reading first would see a counter that
--     another session may change before this one writes it.
--   * Two workstations that create a missing series at the same moment make two rows that
--     differ only in ChangeDate. The rows of one name, hotel and department are one series:
--     the highest counter is handed out and every row is set past it.
-- @ChangeDate is taken for the callers' sake and not used: the rows keep the date they were
-- created with.
CREATE PROCEDURE GetNextNumber
  @TableName varchar(30), @Increase int, @Identity int OUTPUT,
  @HotelCustomerNumber int, @LoginPkDepartment int, @ChangeDate varchar(8)
AS
BEGIN
  SET NOCOUNT ON
  BEGIN TRANSACTION
  UPDATE IdentityFields WITH (UPDLOCK) SET IdentityField = IdentityField
    WHERE DBTableName = @TableName AND HotelCustomerNumber = @HotelCustomerNumber
      AND FkDepartment = @LoginPkDepartment
  IF @@ERROR <> 0
  BEGIN
    -- No lock (the time-out came first): nothing is handed out, and nothing was written.
    SET @Identity = 0
    COMMIT TRANSACTION
    RETURN
  END
  SELECT @Identity = MAX(IdentityField) FROM IdentityFields
    WHERE DBTableName = @TableName AND HotelCustomerNumber = @HotelCustomerNumber
      AND FkDepartment = @LoginPkDepartment
  IF @Identity IS NULL
    SET @Identity = 0
  ELSE
    UPDATE IdentityFields SET IdentityField = @Identity + @Increase
      WHERE DBTableName = @TableName AND HotelCustomerNumber = @HotelCustomerNumber
        AND FkDepartment = @LoginPkDepartment
  IF @@ERROR <> 0
    SET @Identity = 0
  COMMIT TRANSACTION
END
