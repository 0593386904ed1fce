-- The customer module's server routines, created in every hotel database (StrandHotel has no
-- DeleteInvalidCustomers).
--
-- dbo.IsHotelInHotelList(@HotelNumber, @HotelList)
--   1 when the number is a whole item of the comma-separated list (blanks around an item do not
--   count): 1 is in '3,1' but not in '12'; 0 otherwise, also for a NULL number or list.
-- dbo.CustomerGeographics(@CustomerNumber)
--   the customer's geographic numbers (table CustomerGeographic) in ascending order, joined by
--   ','; '' when it has none.
-- DeleteInvalidCustomers
--   deletes the customers that carry no name at all (first and last name NULL or blank) and are
--   no hotel (no hotel number above 0, not the local hotel), together with their customer links
--   (either side) and geographic areas. Answers one row: Deleted (the customers),
--   TotalRowsAffected (every row deleted) and TimeSpent (the time taken, counted from 1900-01-01).
CREATE FUNCTION dbo.IsHotelInHotelList (@HotelNumber int, @HotelList varchar(8000))
RETURNS int
AS
BEGIN
  IF @HotelNumber IS NULL OR @HotelList IS NULL RETURN 0
  IF CHARINDEX(',' + CONVERT(varchar(12), @HotelNumber) + ',', ',' + REPLACE(@HotelList, ' ', '') + ',') > 0
    RETURN 1
  RETURN 0
END
GO
CREATE FUNCTION dbo.CustomerGeographics (@CustomerNumber int)
RETURNS varchar(8000)
AS
BEGIN
  DECLARE @Result varchar(8000)
  DECLARE @Number int
  SET @Result = ''
  SELECT @Number = MIN(GeographicNumber) FROM CustomerGeographic WHERE CustomerNumber = @CustomerNumber
  WHILE @Number IS NOT NULL
  BEGIN
    SET @Result = @Result + CASE WHEN @Result = '' THEN '' ELSE ',' END + CONVERT(varchar(12), @Number)
    SELECT @Number = MIN(GeographicNumber) FROM CustomerGeographic
      WHERE CustomerNumber = @CustomerNumber AND GeographicNumber > @Number
  END
  RETURN @Result
END
GO
CREATE PROCEDURE DeleteInvalidCustomers
AS
BEGIN
  SET NOCOUNT ON
  DECLARE @Start datetime
  SET @Start = GETDATE()
  DECLARE @Total int
  DELETE FROM CustomerLinks
    WHERE CustomerNumber IN (SELECT CustomerNumber FROM Customer
                             WHERE LTRIM(ISNULL(FirstName, '')) = '' AND LTRIM(ISNULL(LastName, '')) = ''
                               AND ISNULL(HotelNumber, 0) <= 0 AND ISNULL(LocalHotel, 0) = 0)
       OR CustomerLinkNumber IN (SELECT CustomerNumber FROM Customer
                                 WHERE LTRIM(ISNULL(FirstName, '')) = '' AND LTRIM(ISNULL(LastName, '')) = ''
                                   AND ISNULL(HotelNumber, 0) <= 0 AND ISNULL(LocalHotel, 0) = 0)
  SET @Total = @@ROWCOUNT
  DELETE FROM CustomerGeographic
    WHERE CustomerNumber IN (SELECT CustomerNumber FROM Customer
                             WHERE LTRIM(ISNULL(FirstName, '')) = '' AND LTRIM(ISNULL(LastName, '')) = ''
                               AND ISNULL(HotelNumber, 0) <= 0 AND ISNULL(LocalHotel, 0) = 0)
  SET @Total = @Total + @@ROWCOUNT
  DELETE FROM Customer
    WHERE LTRIM(ISNULL(FirstName, '')) = '' AND LTRIM(ISNULL(LastName, '')) = ''
      AND ISNULL(HotelNumber, 0) <= 0 AND ISNULL(LocalHotel, 0) = 0
  DECLARE @Deleted int
  SET @Deleted = @@ROWCOUNT
  SELECT @Deleted AS Deleted, @Total + @Deleted AS TotalRowsAffected,
         DATEADD(ms, DATEDIFF(ms, @Start, GETDATE()), CONVERT(datetime, '19000101', 112)) AS TimeSpent
END
