#pragma once
// The number series of table IdentityFields: the next number of a series (taken on the server by
// the procedure GetNextNumber), creating a missing series, the listing of the hotels' series and
// the departments that keep bill series of their own.

#include "BaseIdentityFieldsFX.h"
#include "SystemTL.h"

class TIdentityFX : public TBaseIdentityFieldsFX {
public:
    using TBaseIdentityFieldsFX::TBaseIdentityFieldsFX;

    // The next number of the series (the hotel or customer number -1: the series of every
    // hotel). AState nil: on a state of its own, committed by the procedure itself. Refused on
    // the default state and while the default state holds a transaction.
    static int GetNext(TIdentityType AIdentityType, int AIncrease, int AHotelCustomerNumber, int ALoginPkDepartment,
                       TDateTime AChangeDate, TXState* AState);
    // The next number, the series created from 1 first when it does not exist.
    static int GetNextAutoCreate(TIdentityType AIdentityType, int AHotelCustomerNumber, TXState* AState);
    // A row of the series exists, of any department and change date.
    static bool IdentityExists(TIdentityType AIdentityType, int AHotelCustomerNumber);
    // Inserts the series row of no department with the counter AStartFrom; AState nil: on a
    // state of its own.
    static void CreateIdentity(TIdentityType AIdentityType, int AHotelCustomerNumber, int AStartFrom, TXState* AState);
    // The staff departments that keep a bill series of their own, as "3,12", in the order of
    // the series rows; empty in a central office or when the economy is not separated by staff
    // department. The rows are read once, at the first call; the bill series is listed whatever
    // AIdentityType is.
    static String SeriesCSV(TIdentityType AIdentityType);

    // The arguments after the series name the number statement passes: 3, 4 or 5.
    int NextParamCount() const { return FNextParamCount; }
    // Builds the number statement: with SepEcoDep the hotel and the department are passed, else
    // with Domino the hotel only.
    void SelectNext(bool SepEcoDep, bool Domino);
    // The bill and invoice series by hotel customer and the cancellation and reservation series
    // by hotel number; the caller opens the query.
    void SelectIdentity();

private:
    // Runs the prepared number statement; raises with the statement for a failure or a number
    // below 1.
    int GetNextNumber(const String& ATableName, int AIncrease, int AHotelCustomerNumber, int ALoginPkDepartment,
                      TDateTime AChangeDate);

    int FNextParamCount = 0;
};

void IdentityFXStartup();
void IdentityFXCleanup();
