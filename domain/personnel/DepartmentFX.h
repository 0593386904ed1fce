#pragma once
// The query over table Departments: the one-character department codes and their alphabet, keys
// and codes of the shared list of active departments, the per-department switches of the login,
// and the selects by hotel, user and ware.

#include "BaseDepartmentsFX.h"

class TClientDataSet;
class TSQLConnection;

class TDepartmentFX : public TBaseDepartmentsFX {
public:
    explicit TDepartmentFX(TComponent* AOwner);
    // On AState, or on the shared default state when AState is nil.
    TDepartmentFX(TComponent* AOwner, TXState* AState);
    ~TDepartmentFX() override;

    // --- The alphabet of the codes: "1" to "9", then "A" to "U"

    static String DepartmentStr();
    // The code at each position of a comma list (1 gives "1", 30 gives "U"); ERangeError for a
    // position outside 1 to 30, EConvertError for an item that is no integer.
    static String DepartmentStrList(const String& APK_Departments);
    // One character, found in AValidDepartments when that is given, else in the alphabet (case
    // counts).
    static bool Validate(const String& AValue, const String& AValidDepartments);
    // Upper-cases Departments and drops the characters that are not valid; answers what became
    // of the last character: -1 none, 0 kept, 1 not in the alphabet, 2 not among AValidDepartments.
    static int ValidateStr(String& Departments, String AValidDepartments);

    // --- On the open query

    // The code after the hotel's last code in the clone's order; "1" for a hotel without
    // departments, "0" when its last code is not in the alphabet. Raises after "U".
    wchar_t GetNextValid(int LastHotelNumber);
    bool FindName(const String& Value);
    bool FindDepartmentNumber(wchar_t Value);
    bool FindPKDepartmentNumber(int Value);
    // Opens the query filtered on the code and closes it again; false when no row has it.
    bool GetPK_Department(wchar_t ADepartmentNumber, int& APK_Department);
    // Filters the clone on FieldName = KeyValue; the rows it then shows.
    int MatchCount(const String& FieldName, int KeyValue);
    // Numbers SortNumber of each hotel's departments from 1 in the clone's order; the changes
    // stay in the client dataset.
    void RefreshOrder(TDataSet* SharedHotelsDataset);
    // The codes of the current dataset's rows; the client keeps its current row.
    String GetDepartmentList();
    // The codes of the current dataset upper-cased, read once per query.
    const String& All();
    // The current row's code; the character 0 when it is empty.
    wchar_t DepartmentNumber();
    void SetDepartmentNumber(wchar_t Value);
    // Hotel numbers ("1,2") that every opening filters on; empty: every hotel.
    const String& HotelNumbers() const { return FHotelNumbers; }
    void SetHotelNumbers(const String& Value) { FHotelNumbers = Value; }
    // A cursor of its own on the client's rows, made on first use.
    TClientDataSet* Clone();

    // --- Selects: they prepare the query; the caller opens it or its client

    void SelectOnlyActive();
    void ClearWhereSQL();
    // AhotelNumberList "-1": every hotel, sorted by hotel and code; else the hotels listed.
    void SelectWithHotels(const String& AhotelNumberList, bool AOnlyActive);
    void SelectLast();
    void SelectLoginDepartments();
    void SelectUserRelated(int AUserNumber);
    void SelectWithUserIdNumber(int APK_UserIdNumber);
    void SelectWithWareDepartments(int AWareNumber);
    void OrderByDepartmentNumber(bool Value);

    // --- Over the shared lists

    // The open list of the active departments on the default state, pooled.
    static TDepartmentFX* Shared();
    // Every department, on the default state; the module's own until its clean-up step.
    static TDepartmentFX* SharedInclDisabled();
    static wchar_t DepartmentNumberById(int ADepartmentId);
    // AHotelNumber below 0: any hotel.
    static String PK_DepartmentToDepartmentNumber(int APK_Department, int AHotelNumber);
    static int DepartmentNumberToPK_Department(const String& ADepartmentNumber, int AHotelNumber);
    // The switches of an active department by its key; false (-1) for any other key.
    static bool ForceUponOperator(int aDepartmentNumber);
    static bool UseOneClickPosting(int aDepartmentID);
    static bool UseQuickLogin(int aDepartmentNumber);
    static bool QuickUserChange(int aDepartmentNumber);
    static int TransferWareID(int aDepartmentNumber);
    // The code belongs to the hotel or to no hotel.
    static bool IsDepartmentInHotel(const String& ADepartmentNumber, int AHotelNumber);
    // The keys of the codes, hotel by hotel; a code without a department leaves an empty entry.
    static String PKDepartmentStrList(const String& ADepartments, const String& AHotelCSV);
    static String PKDepartmentStrList(const String& ADepartments);
    // The first auto-charge department by code: of the hotel, or with AWorkAsUsual of no hotel
    // for hotel 0 and of any hotel below 0; -1 when none.
    static int GetDefaultAutoChargeDepartment(int AHotelNumber, bool AWorkAsUsual);
    // False, ADefaultPayment -1, when the department has no payment above 0. A connection of
    // its own is refused: queries run on connection states.
    static bool GetDefaultPayment(TSQLConnection* ASQLConnection, int APK_Department, int& ADefaultPayment);

    // Opening adds the filter on HotelNumbers.
    void SetActive(bool Value) override;

private:
    // The code of the last row of the hotel's departments in the clone; 0 when it has none.
    wchar_t LastDepartmentNumber(int LastHotelNumber);

    TClientDataSet* FClone = nullptr;  // owned as a component
    String FAll;
    String FHotelNumbers;
    String FHotelLine;  // the where line the last opening added for HotelNumbers
};

void DepartmentFXStartup();
void DepartmentFXCleanup();
