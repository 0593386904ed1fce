-- The suite's clean-up procedures, created in every hotel database.
--
-- Each takes one integer, the program part that asks for the clean-up (@DeletedFrom; the demo
-- installer passes 9), and deletes the rows of its kind that are older than the months its
-- KeepMonth setting in HotelSetup names. A setting that is missing, empty, not a whole number
-- or below 1 keeps 24 months. "Older" is measured from today:
--   DeleteOldReservations  KeepMonthReservations  reservations that departed before the cut-off
--   DeleteOldFolios        KeepMonthFolios        closed folios of a reservation that departed
--                                                 before the cut-off or no longer exists
--   DeleteOldFollowup      KeepMonthFollowups     follow-ups dated before the cut-off
--   DeleteOldProducts      KeepMonthProducts      products whose end date lies before the cut-off
--   DeleteOldAllotments    KeepMonthAllotments    allotments that ended before the cut-off
--   DeleteOldCustomers     KeepCustomerMonths     customers marked deleted before the cut-off;
--                                                 answers one row: Deleted, TotalRowsAffected,
--                                                 TimeSpent (the time taken, counted from 1900-01-01)
-- Dates of the suite's yyyymmdd text columns compare as texts.
CREATE PROCEDURE DeleteOldReservations @DeletedFrom int
AS
BEGIN
  SET NOCOUNT ON
  DECLARE @Keep int
  SET @Keep = 24
  SELECT @Keep = CONVERT(int, KeyValue) FROM HotelSetup
    WHERE SearchKey = 'KeepMonthReservations' AND KeyValue <> '' AND KeyValue NOT LIKE '%[^0-9]%' AND LEN(KeyValue) < 5
  IF @Keep < 1 SET @Keep = 24
  DECLARE @Before varchar(8)
  SET @Before = CONVERT(varchar(8), DATEADD(month, -@Keep, GETDATE()), 112)
  DELETE FROM Reservations WHERE DepartureDate < @Before
END
GO
CREATE PROCEDURE DeleteOldFolios @DeletedFrom int
AS
BEGIN
  SET NOCOUNT ON
  DECLARE @Keep int
  SET @Keep = 24
  SELECT @Keep = CONVERT(int, KeyValue) FROM HotelSetup
    WHERE SearchKey = 'KeepMonthFolios' AND KeyValue <> '' AND KeyValue NOT LIKE '%[^0-9]%' AND LEN(KeyValue) < 5
  IF @Keep < 1 SET @Keep = 24
  DECLARE @Before varchar(8)
  SET @Before = CONVERT(varchar(8), DATEADD(month, -@Keep, GETDATE()), 112)
  DELETE FROM Folios
    WHERE OpenFolio = 0 AND ReferenceNumber > 0
      AND NOT EXISTS (SELECT * FROM Reservations R
                      WHERE R.ReferenceNumber = Folios.ReferenceNumber AND R.DepartureDate >= @Before)
END
GO
CREATE PROCEDURE DeleteOldFollowup @DeletedFrom int
AS
BEGIN
  SET NOCOUNT ON
  DECLARE @Keep int
  SET @Keep = 24
  SELECT @Keep = CONVERT(int, KeyValue) FROM HotelSetup
    WHERE SearchKey = 'KeepMonthFollowups' AND KeyValue <> '' AND KeyValue NOT LIKE '%[^0-9]%' AND LEN(KeyValue) < 5
  IF @Keep < 1 SET @Keep = 24
  DECLARE @Before datetime
  SET @Before = CONVERT(datetime, CONVERT(varchar(8), DATEADD(month, -@Keep, GETDATE()), 112), 112)
  DELETE FROM FollowUp WHERE [Date] < @Before
END
GO
CREATE PROCEDURE DeleteOldProducts @DeletedFrom int
AS
BEGIN
  SET NOCOUNT ON
  DECLARE @Keep int
  SET @Keep = 24
  SELECT @Keep = CONVERT(int, KeyValue) FROM HotelSetup
    WHERE SearchKey = 'KeepMonthProducts' AND KeyValue <> '' AND KeyValue NOT LIKE '%[^0-9]%' AND LEN(KeyValue) < 5
  IF @Keep < 1 SET @Keep = 24
  DECLARE @Before varchar(8)
  SET @Before = CONVERT(varchar(8), DATEADD(month, -@Keep, GETDATE()), 112)
  DELETE FROM Products WHERE ProductEndDate <> '' AND ProductEndDate < @Before
END
GO
CREATE PROCEDURE DeleteOldAllotments @DeletedFrom int
AS
BEGIN
  SET NOCOUNT ON
  DECLARE @Keep int
  SET @Keep = 24
  SELECT @Keep = CONVERT(int, KeyValue) FROM HotelSetup
    WHERE SearchKey = 'KeepMonthAllotments' AND KeyValue <> '' AND KeyValue NOT LIKE '%[^0-9]%' AND LEN(KeyValue) < 5
  IF @Keep < 1 SET @Keep = 24
  DECLARE @Before varchar(8)
  SET @Before = CONVERT(varchar(8), DATEADD(month, -@Keep, GETDATE()), 112)
  DELETE FROM Allotments WHERE EndDate < @Before
END
GO
CREATE PROCEDURE DeleteOldCustomers @DeletedFrom int
AS
BEGIN
  SET NOCOUNT ON
  DECLARE @Start datetime
  SET @Start = GETDATE()
  DECLARE @Keep int
  SET @Keep = 24
  SELECT @Keep = CONVERT(int, KeyValue) FROM HotelSetup
    WHERE SearchKey = 'KeepCustomerMonths' AND KeyValue <> '' AND KeyValue NOT LIKE '%[^0-9]%' AND LEN(KeyValue) < 5
  IF @Keep < 1 SET @Keep = 24
  DECLARE @Before varchar(8)
  SET @Before = CONVERT(varchar(8), DATEADD(month, -@Keep, GETDATE()), 112)
  DELETE FROM Customer WHERE MARKASDELETED <> 0 AND DeletedDate <> '' AND DeletedDate < @Before
  DECLARE @Deleted int
  SET @Deleted = @@ROWCOUNT
  SELECT @Deleted AS Deleted, @Deleted AS TotalRowsAffected,
         DATEADD(ms, DATEDIFF(ms, @Start, GETDATE()), CONVERT(datetime, '19000101', 112)) AS TimeSpent
END
