#pragma once
// The business query of table Customer: guests, companies, agencies, contact persons and the
// hotels themselves. Select builders fill the select and where lists and leave the opening to
// the caller; class operations run one statement on a query of their own; the shared hotel list
// translates between hotel numbers and the hotels' customer numbers.

#include "BaseCustomerFX.h"
#include "CustomerTL.h"
#include "Graphics.h"
#include "SystemTL.h"

class TClientDataSet;
class TSQLConnection;
class TStringList;

class TCustomerFX : public TBaseCustomerFX {
public:
    using TBaseCustomerFX::TBaseCustomerFX;
    ~TCustomerFX() override;

    // --- Select builders (none of them opens the query)

    // Hotels only: a hotel number above 0 or the local-hotel mark, not marked deleted.
    void SelectHotelsOnly();
    void SelectHotelNumberExists(int AHotelNumber);
    // The number of customers of the sales men in the list (or, with ANegate, of the others).
    void SelectCustomersByPersonelCount(const String& APersonelNumbers, bool ANegate);
    void SelectBonusPayment();
    // Builds and prepares the statement.
    void SelectPrepared();

    // Customers with their geographic areas as the column CustomerGeographics.
    void SelectWithGeographic();
    void SelectGeographics(const String& Geographics);
    // The hotels with a column Checked: 1 for the hotels in the list.
    void SelectWithHotelsChecked(const String& AHotelList);
    void SelectWithHotelsCheckedSortedByName(const String& AHotelList);
    // The customers that the links of the type of ACustomerNumber point to (every customer's
    // with 0), with their full name.
    void SelectLink(int ACustomerNumber, TCustomerLinkType ALinkType);
    // AInclDeleted does not restrict the rows.
    void SelectLinkedCustomers(int ACustomerNumber, TCustomerLinkType ALinkType, TCustomerFieldTypeSet AFieldSet,
                               bool AInclDeleted);
    void SelectCustomersLinkedToMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType);
    void SelectCustomersLinkedToByMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType);
    void SelectMyContactPersons(int ACustNo, TCustomerFieldTypeSet AFieldSet, TCustomerSelectOptionSet AOptions);
    void SelectCustomersWhereIAmContactPerson(int ACustNo, TCustomerFieldTypeSet AFieldSet);
    // The flags and member card of the customers that have a member card; builds the SQL at once
    // and leaves the query's definition with those six columns.
    void SelectFlagsAndCPR();
    // Adds to the select list (it is not cleared first).
    void SelectForFollowupBox(int AFollowupNumber, int ACustomerNumber);
    // The owners of the rooms in the list (every owner with an empty list), of the hotel unless
    // AHotelNumber is negative.
    void SelectOwnerCustomer(const String& ARoomNumbers, int AHotelNumber);

    // --- On the open query

    // False while the client dataset is closed.
    bool LocateHotel(int AHotelNumber);
    // Opens the hotel's row; without one the query is closed and the pending CustomerNumber is
    // -1 and LastName empty.
    void OpenHotel(int AHotelNumber);
    // From the client's rows; -1 when there is none.
    int HotelNumberByCustomerNumber(int AHotelCustomerNumber);
    // The current row's display name: guests and contact persons by their names (last name first
    // with the switch), every other customer by its last name.
    String GetFullName(int ASwitchFirstLastAttentionName);

    // --- Lookups and maintenance

    // The open hotel list of the default state, one per program; it is not refreshed while its
    // client stays open.
    static TCustomerFX* SharedHotels();
    static bool GetCustomerNumberFromHotelNumber(int AHotelNumber, int& CustomerNumber);
    static bool GetHotelNumberFromCustomerNumber(int ACustomerHotelNumber, int& HotelNumber);
    // Each item translated in list order, the unknown ones left out; joined by ",".
    static String GetCustomerNumbersFromHotelNumbers(const String& AHotelNumbers);
    static String GetHotelNumbersFromCustomerNumbers(const String& ACustomerHotelNumberCSV);
    static bool HotelNumberExists(int AHotelNumber);
    // "FirstName, LastName" of each hotel, the hotel number as the entry's object.
    static void HotelsOnlyAsStrings(TStrings* HotelList);
    // An open in-memory dataset owned by AOwner: HotelNumber, CustomerNumber, Name and Checked
    // (1 for the hotels in the list) of every hotel of the shared list.
    static TClientDataSet* CreateCheckedHotelDataset(TComponent* AOwner, const String& AHotelList);
    static String GetLocalHotelName();
    // 0 when no hotel customer has that last name.
    static int GetHotelNumberFromLastName(const String& ALastName);
    static bool Exists(int ACustomerNumber);
    static bool GetCustomerFullName(int ACustomerNumber, String& AFullName, bool AExtended);
    static String GetCustomerRoomOwnerInfo(int ACustomerNumber);
    static String GetMailAddress(int aNumber);
    static TChosenType GetChosenType(int ANumber);
    static bool InvoiceFeeOn(int ACustomerNumber);
    // A hotel's row changes status only with the master login.
    static bool AllowChangeOfStatus(int ANumber, bool IsMasterLogin);
    // clActiveCaption for a number without a row.
    static TColor CustomerColor(int ANumber, TCustomerColorNumber ACustomerColorNumber);
    // A connection given raises: queries run on connection states.
    static bool GetCustomerNumber(TSQLConnection* ASQLConnection, const String& ABonusCardCode, int& ACustomerNumber);
    static bool GetBonusCardCode(TSQLConnection* ASQLConnection, int ACustomerNumber, String& ABonusCardCode);
    // AHotelNumber does not restrict the row.
    static int GetBonusPaymentNumber(int ACustomerNumber, int AHotelNumber);
    static int CustomersByPersonelCount(const String& APersonelNumbers, bool ANegate);
    // Every type whose digit occurs in the text.
    static TChosenTypeSet CSV2CustomerTypeSet(const String& ACSVStr);
    static bool GetTitles(TStringList* aStringList);
    static TCustomerPhoneNumbers GetReservationAddressPhoneNumber(int ReferenceNumber, int GuestNumber);
    static void AlterStatus(TXState* aState, int aCustomerNumber, int aValue);
    // Clears the hotel number and local-hotel mark of every hotel row; raises when a row could
    // not be written.
    static void ResetAllHotels(TXState* AState);
    static bool CustomerHasSignatureFile(int ACustomerNumber);
    static void CustomerDeleteSignatureFile(TXState* AState, int ACustomerNumber);
    static TDeleteInfo DeleteOldCustomers(TXState* AState, TProgramPart DeletedBy);
    // With nil, on a state of its own that is committed after a completed run and rolled back
    // otherwise; zeros when the server has no such procedure.
    static TDeleteInfo DeleteInvalidCustomers(TXState* AState);

private:
    void SelectCustomerLinks(int ACustNo, TCustomerLinkType ALinkType, bool FromLinkedSide,
                             TCustomerFieldTypeSet AFieldSet, TChosenType ACustType, TCustomerSelectOptionSet AOptions);
    void SelectHotelsChecked(const String& AFirstLine, const String& AHotelList);
};

void CustomerFXStartup();
void CustomerFXCleanup();
