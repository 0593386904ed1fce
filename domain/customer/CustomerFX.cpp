/*
 * Builds and runs the queries on table Customer: selects for lists, links and hotels, lookups by
 * number or name, and the maintenance that marks, resets and deletes rows. The select builders set
 * up the object they are called on and leave opening it to the caller. The static lookups open a
 * query of their own or search one shared hotel list, which stays open in the object pool and
 * whose current row moves with each search. A second module-wide query stays prepared for bonus
 * payments. Startup resets both references, cleanup releases them, and the destructor clears them
 * when their object goes first.
 */
#include "CustomerFX.h"

#include "AttachmentFX.h"
#include "ClientDataSet.h"
#include "ColorCL.h"
#include "CustomerAttachmentXTabFX.h"
#include "IntegerCL.h"
#include "ModuleRegistry.h"
#include "PoolableComponent.h"
#include "QuorvelFX.h"
#include "SQLIntegerList.h"
#include "StoredProcCL.h"
#include "StringCL.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The query SharedHotels last returned; it belongs to the object pool, and its destructor
// clears this reference.
TCustomerFX* SharedHotelList = nullptr;
// Prepared once by GetBonusPaymentNumber; owned by this module.
TCustomerFX* BonusPaymentQuery = nullptr;

const wchar_t* const DeleteInvalidCustomersName = L"DeleteInvalidCustomers";

const TCustomerDef& Customer() { return *SchemaDef->Customer(); }

// A query of its own on the default state, given its filter through Properties and opened.
std::unique_ptr<TCustomerFX> OpenTemporary(const std::function<void(TCustomerFX&)>& AFilter)
{
    // The filter runs before Open because the values and conditions it sets must be in place when
    // the statement is built.
    auto query = std::make_unique<TCustomerFX>(nullptr, TXState::GetDefaultState());
    AFilter(*query);
    query->Open();
    return query;
}

std::unique_ptr<TCustomerFX> OpenCustomer(int ACustomerNumber)
{
    return OpenTemporary([&](TCustomerFX& q) { q.Properties()->SetCustomerNumber(ACustomerNumber); });
}

// The items of a list, each translated; the ones without a translation left out.
String TranslatedList(const String& AList, const String& ARoutine, bool (*ATranslate)(int, int&))
{
    String result;
    // Order and duplicates are kept. For "3,8,5" with no match for 8, the result holds the
    // translations of 3 and 5, separated by one comma.
    for (const String& item : TString::Explode(SQLIntegerList(AList, ARoutine), L',')) {
        int translated = -1;
        // The test for an empty item comes first, since StrToInt raises on an empty string.
        if (!item.empty() && ATranslate(StrToInt(item), translated))
            result += (result.empty() ? L"" : L",") + IntToStr(translated);
    }
    return result;
}

// Runs a procedure that answers one row of Deleted, TotalRowsAffected and TimeSpent.
TDeleteInfo RunDeleteProcedure(TXState* AState, const String& AName,
                               const std::function<void(TExtStoredProc&)>& AParams)
{
    TExtStoredProc proc(nullptr, AName, AState, false);
    // AParams may be null for a procedure without parameters, and calling an empty std::function
    // would throw.
    if (AParams) AParams(proc);
    proc.Open();
    TDeleteInfo info;
    // The procedure has to answer a row with these three columns; the values are copied into info
    // before the procedure object is destroyed.
    info.Deleted = proc.FieldByName(L"Deleted")->AsInteger();
    info.TotalRowsAffected = proc.FieldByName(L"TotalRowsAffected")->AsInteger();
    info.TimeSpent = SQLTimeStampToDateTime(proc.FieldByName(L"TimeSpent")->AsSQLTimeStamp());
    return info;
}

// Checking for a signature and deleting it share this FROM and WHERE, so both look at the same
// rows. The two parameters named here are filled by SetSignatureParams, and a change to one needs
// the other.
String SignatureSelect(const String& AFirstLine)
{
    return AFirstLine + L"\r\nFROM Attachment WITH (NOLOCK)\r\n"
                        L"INNER JOIN CustomerAttachmentXTab WITH (NOLOCK) ON Attachment.AttachmentNumber = "
                        L"CustomerAttachmentXTab.AttachmentNumber\r\n"
                        L"WHERE CustomerAttachmentXTab.CustomerNumber = :pCustomerNumber\r\n"
                        L"  AND Attachment.FileGroup = :pFileGroup";
}

void SetSignatureParams(TExtSQLQuery& AQuery, int ACustomerNumber)
{
    AQuery.ParamByName(L"pCustomerNumber")->SetAsInteger(ACustomerNumber);
    AQuery.ParamByName(L"pFileGroup")->SetAsInteger(fgSignatureFile);
}

}  // namespace

TCustomerFX::~TCustomerFX()
{
    // Whoever destroys the object, the pool or the module's cleanup, the module must not keep a
    // pointer to it, or the next lookup would use freed memory.
    if (SharedHotelList == this) SharedHotelList = nullptr;
    if (BonusPaymentQuery == this) BonusPaymentQuery = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Select builders

void TCustomerFX::SelectHotelsOnly()
{
    // The conditions are added to those already there, so this can be combined with others. The
    // parentheses keep the OR from widening the conditions joined by AND.
    WhereSQL()->Add(L"AND (HotelNumber>0 OR LocalHotel=1)");
    // A mark that is NULL counts as not deleted.
    WhereSQL()->Add(L"AND ISNULL(Customer.MarkAsDeleted, 0) = 0");
}

void TCustomerFX::SelectHotelNumberExists(int AHotelNumber)
{
    SelectSQL()->SetText(L"SELECT Customer.HotelNumber FROM dbo.Customer" + GetTableHintSQL());
    // SetText replaces earlier conditions. A customer without a hotel number compares as -1, so
    // asking for -1 finds those customers.
    WhereSQL()->SetText(L"AND IsNull(HotelNumber, -1) = " + IntToStr(AHotelNumber));
}

void TCustomerFX::SelectCustomersByPersonelCount(const String& APersonelNumbers, bool ANegate)
{
    const String list = SQLIntegerList(Trim(APersonelNumbers), ClassName() + L".SelectCustomersByPersonelCount");
    SelectSQL()->Clear();
    SelectSQL()->Add(L"Select count(CustomerNumber) as CustomerCount from dbo.Customer " + GetTableHintSQL());
    // With an empty list no condition is written and all customers are counted, negated or not.
    // With a list, rows whose SalesManNumber is NULL are counted in neither case, because SQL
    // treats NOT applied to an unknown result as unknown.
    WhereSQL()->Clear();
    if (!list.empty())
        WhereSQL()->Add(L"AND " + String(ANegate ? L"Not" : L"") + L" SalesManNumber in (" + list + L")");
}

void TCustomerFX::SelectBonusPayment()
{
    SelectSQL()->Clear();
    SelectSQL()->SetText(L"Select " + Customer().BonusPaymentNumber() + L" FROM " + Customer().TableName() +
                         GetTableHintSQL());
}

void TCustomerFX::SelectPrepared()
{
    // Preparing needs the finished statement, so everything that shapes its text, filter values
    // included, has to be set before this call.
    CreateSQL();
    SetPrepared(true);
}

void TCustomerFX::SelectWithGeographic()
{
    SetSelectMode({smCustom});
    const String hint = GetTableHintSQL();
    // The join gives one row per geographic link, and DISTINCT folds them back into one per
    // customer, since no column of the joined table is selected. The outer join keeps customers
    // without a link. Joining the table at all lets later conditions refer to its columns.
    SelectSQL()->SetText(L"SELECT DISTINCT Customer.*, dbo.CustomerGeographics(Customer.CustomerNumber) AS "
                         L"CustomerGeographics FROM dbo.Customer" +
                         hint + L"LEFT OUTER JOIN dbo.CustomerGeographic" + hint +
                         L"ON Customer.CustomerNumber=CustomerGeographic.CustomerNumber");
}

void TCustomerFX::SelectGeographics(const String& Geographics)
{
    WhereSQL()->Add(L"AND GeographicNumber IN (" + SQLIntegerList(Geographics, ClassName() + L".SelectGeographics") +
                    L")");
}

void TCustomerFX::SelectHotelsChecked(const String& AFirstLine, const String& AHotelList)
{
    const String list = SQLIntegerList(Trim(AHotelList), ClassName() + L".SelectWithHotelsChecked");
    SetSelectMode({smCustom});
    // AFirstLine has to end with a comma, because the Checked column is appended right behind it.
    SelectSQL()->SetText(AFirstLine);
    // With the list "3,8", hotel 8 gets Checked 1 and hotel 5 gets 0. Without a list the function
    // call is spared and each row gets 0.
    if (!list.empty())
        SelectSQL()->Add(L"CASE WHEN dbo.IsHotelInHotelList(HotelNumber,'" + list +
                         L"' )=1 THEN 1 ELSE 0 END AS Checked FROM dbo.Customer" + GetTableHintSQL());
    else
        SelectSQL()->Add(L"0 AS Checked FROM dbo.Customer" + GetTableHintSQL());
    SelectHotelsOnly();
    SetOrderBy(L"ORDER By Customer.HotelNumber");
}

void TCustomerFX::SelectWithHotelsChecked(const String& AHotelList)
{
    SelectHotelsChecked(L"/*" + ClassName() +
                            L".SelectWithHotelsChecked*/ SELECT HotelNumber, CustomerNumber, "
                            L"LastName AS Name,",
                        AHotelList);
}

void TCustomerFX::SelectWithHotelsCheckedSortedByName(const String& AHotelList)
{
    SelectHotelsChecked(L"SELECT HotelNumber, CustomerNumber, LastName AS Name,", AHotelList);
}

void TCustomerFX::SelectLink(int ACustomerNumber, TCustomerLinkType ALinkType)
{
    const String hint = GetTableHintSQL();
    // ISNULL guards both parts, because in SQL a NULL on either side of + makes the whole name
    // NULL.
    SelectSQL()->SetText(L"/*" + ClassName() + L".SelectLink*/ SELECT Customer.CustomerNumber, " +
                         L"(CONVERT(VARCHAR, ISNULL(Customer.FirstName, '')) + ' ' + CONVERT(VARCHAR, "
                         L"ISNULL(Customer.LastName, ''))) AS FullName" +
                         L" FROM dbo.Customer" + hint + L"INNER JOIN dbo.CustomerLinks" + hint +
                         L"ON CustomerLinks.CustomerLinkNumber=Customer.CustomerNumber");
    WhereSQL()->Clear();
    // A number of 0 or less leaves this condition out and selects the links of all customers that
    // have the given type.
    if (ACustomerNumber > 0) WhereSQL()->Add(L"AND CustomerLinks.CustomerNumber=" + IntToStr(ACustomerNumber));
    WhereSQL()->Add(L"AND CustomerLinks.LinkTypeNumber=" + IntToStr(ALinkType));
    SetOrderBy(L"ORDER BY Customer.LastName");
}

namespace {

// The fields of a link select, in their fixed order.
struct TLinkField {
    TCustomerFieldType Type;
    // Goes into the select list as it stands, so it carries its table prefix or alias itself.
    const wchar_t* Text;
};
// LTRIM removes the separating blank when there is no first name: " Berg" becomes "Berg". Kept
// apart from the table because SelectLinkedCustomers also adds it on its own.
const wchar_t* const FullNameField = L"(LTRIM(IsNull(FirstName,'')+' '+IsNull(LastName,''))) AS FullName";
// clang-format off
const TLinkField LinkFields[] = {
    {cftCustomerNumber,  L"Customer.CustomerNumber"},
    {cftPhoneNumber,     L"Customer.PhoneNumber"},
    {cftFaxNumber,       L"Customer.FaxNumber"},
    {cftEmail,           L"Customer.Email"},
    {cftFullName,        FullNameField},
    {cftFirstName,       L"Customer.FirstName"},
    {cftLastName,        L"Customer.LastName"},
    {cftCustomerType,    L"Customer.CustomerTypeNumber"},
    {cftTitle,           L"Customer.Title"},
    {cftCellPhoneNumber, L"Customer.CellPhoneNumber"},
};
// clang-format on

String JoinedFields(TCustomerFieldTypeSet AFieldSet, size_t ACount)
{
    // ACount limits the search to the first entries of LinkFields, so their order matters: 4 ends
    // with the e-mail, and moving an entry changes what SelectLinkedCustomers can offer. The
    // columns come in table order, whatever the set: e-mail and number give
    // "Customer.CustomerNumber, Customer.Email".
    String fields;
    for (size_t i = 0; i < ACount; ++i)
        if (AFieldSet.Contains(LinkFields[i].Type))
            fields += (fields.empty() ? L"" : L", ") + String(LinkFields[i].Text);
    return fields;
}

}  // namespace

void TCustomerFX::SelectLinkedCustomers(int ACustomerNumber, TCustomerLinkType ALinkType,
                                        TCustomerFieldTypeSet AFieldSet, bool /*AInclDeleted*/)
{
    // Customer.* or the number, phone, fax and e-mail; the full name may follow either.
    String fields = AFieldSet.Contains(cftAll) ? String(L"Customer.*") : JoinedFields(AFieldSet, 4);
    // The full name lies beyond the first four entries, so JoinedFields has not added it yet. With
    // cftAll and cftFullName the list is "Customer.*" followed by the FullName expression.
    if (AFieldSet.Contains(cftFullName)) fields += (fields.empty() ? L"" : L", ") + String(FullNameField);
    const String hint = GetTableHintSQL();
    SelectSQL()->Clear();
    SelectSQL()->Add(L"SELECT " + fields + L" FROM dbo.Customer" + hint);
    SelectSQL()->Add(L"INNER JOIN dbo.CustomerLinks" + hint +
                     L"ON CustomerLinks.CustomerLinkNumber=Customer.CustomerNumber");
    WhereSQL()->Clear();
    if (ACustomerNumber > 0) WhereSQL()->Add(L"AND CustomerLinks.CustomerNumber=" + IntToStr(ACustomerNumber));
    WhereSQL()->Add(L"AND CustomerLinks.LinkTypeNumber=" + IntToStr(ALinkType));
    SetOrderBy(L"ORDER BY Customer.CustomerNumber");
}

void TCustomerFX::SelectCustomerLinks(int ACustNo, TCustomerLinkType ALinkType, bool FromLinkedSide,
                                      TCustomerFieldTypeSet AFieldSet, TChosenType ACustType,
                                      TCustomerSelectOptionSet AOptions)
{
    // MarkAsDeleted follows behind a comma, so the set has to hold cftAll or at least one type
    // from LinkFields. The column is selected regardless of the options, which lets the caller
    // recognise deleted customers that were not excluded.
    const String fields =
        (AFieldSet.Contains(cftAll) ? String(L"Customer.*") : JoinedFields(AFieldSet, std::size(LinkFields))) +
        L",MarkAsDeleted";
    const String hint = GetTableHintSQL();
    TStrings* select = SelectSQL();
    select->Clear();
    select->Add(L"SELECT " + fields + L" FROM dbo.Customer" + hint);
    // The side the customer is on decides the join and the column it is filtered on.
    const String joined = FromLinkedSide ? L"CustomerNumber" : L"CustomerLinkNumber";
    // For a link row with CustomerNumber 10 and CustomerLinkNumber 20, asking for 10 with
    // FromLinkedSide false gives customer 20, and asking for 20 with true gives customer 10.
    const String filtered = FromLinkedSide ? L"CustomerLinkNumber" : L"CustomerNumber";
    select->Add(L"INNER JOIN dbo.CustomerLinks" + hint + L"ON CustomerLinks." + joined + L"=Customer.CustomerNumber");
    // This and the following conditions extend the ON clause, so they must come directly after the
    // join line. WhereSQL is left alone, and conditions already set there still apply.
    if (ACustNo > 0) select->Add(L"AND CustomerLinks." + filtered + L"=" + IntToStr(ACustNo));
    select->Add(L"AND CustomerLinks.LinkTypeNumber=" + IntToStr(ALinkType));
    // Both values stand for "no particular type" and add no condition.
    if (ACustType != ctDummy && ACustType != ctNotDefined)
        select->Add(L"AND Customer.CustomerTypeNumber=" + IntToStr(ACustType));
    if (AOptions.Contains(csoExcludeDeleted)) select->Add(L"AND IsNull(Customer.MarkAsDeleted, 0) = 0");
}

void TCustomerFX::SelectCustomersLinkedToMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType)
{
    SelectCustomerLinks(ACustNo, clCustomerLink, false, AFieldSet, ACustType, {});
}

void TCustomerFX::SelectCustomersLinkedToByMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType)
{
    SelectCustomerLinks(ACustNo, clCustomerLink, true, AFieldSet, ACustType, {});
}

void TCustomerFX::SelectMyContactPersons(int ACustNo, TCustomerFieldTypeSet AFieldSet,
                                         TCustomerSelectOptionSet AOptions)
{
    // The contact persons are on the CustomerLinkNumber side of the customer's links, hence false.
    SelectCustomerLinks(ACustNo, clContactPerson, false, AFieldSet, ctNotDefined, AOptions);
}

void TCustomerFX::SelectCustomersWhereIAmContactPerson(int ACustNo, TCustomerFieldTypeSet AFieldSet)
{
    // Reads the same type of link from the other end: ACustNo is now matched as the contact
    // person, and the customers it serves are answered.
    SelectCustomerLinks(ACustNo, clContactPerson, true, AFieldSet, ctNotDefined, {});
}

void TCustomerFX::SelectFlagsAndCPR()
{
    SetSelectMode(SelectMode() + TSelectModeSet{smAuto});
    SelectSQL()->SetText(L"SELECT C.CustomerNumber, C.FlagA, C.FlagB, C.FlagC, C.FlagD, C.MemberCardNumber FROM "
                         L"dbo.Customer C" +
                         GetTableHintSQL());
    const TCustomerDef& def = Customer();
    // The member card has to stay in this list, because its attribute is fetched after the others
    // have been deleted.
    const String kept[] = {def.CustomerNumber(), def.FLAGA(), def.FLAGB(),
                           def.FLAGC(),          def.FLAGD(), def.MemberCardNumber()};
    // Runs from the end, because deleting an item moves the ones behind it forward and a rising
    // index would skip the next one.
    for (int i = TableDef()->Count() - 1; i >= 0; --i) {
        const String& name = TableDef()->Items(i)->FieldName;
        if (std::none_of(std::begin(kept), std::end(kept), [&](const String& k) { return SameText(k, name); }))
            TableDef()->Delete(i);
    }
    // The bare column name fits the statement's alias C: rows whose member card is neither NULL
    // nor empty.
    TAttribute* card = TableDef()->GetItem(def.MemberCardNumber());
    // Switched off only while CreateSQL builds the condition described above, then set back for
    // whatever uses the attribute afterwards.
    card->Original = false;
    SetAsNULL(def.MemberCardNumber(), niwNOR);
    Properties()->SetMemberCardNumber(L"");
    CreateSQL();
    card->Original = true;
}

void TCustomerFX::SelectForFollowupBox(int AFollowupNumber, int ACustomerNumber)
{
    // The lines are added without clearing, so the select has to be empty when this is called.
    TStrings* select = SelectSQL();
    select->Add(L"SELECT Customer.Customernumber, Customer.CustomerTypeNumber, RTRIM(LTRIM(ISNULL(Customer.FirstName, "
                L"'') + ' '+ Customer.LastName)) AS FullName,");
    select->Add(L" Customer.PhoneNumber, Customer.Address1, Customer.Address2, Customer.Address3,");
    select->Add(L" RTRIM(LTRIM(Customer.ZipCodeOverwrite + ' '+ Customer.CityOverWrite)) AS PostBy,");
    select->Add(L"  PHONENUMBER, EMAIL");
    select->Add(L"FROM Customer  WITH (NOLOCK)");
    // A follow-up number takes precedence, and the customer number is then ignored. When neither
    // is above 0 there is no filter and all customers are selected.
    if (AFollowupNumber > 0) {
        select->Add(L"INNER JOIN CustomerXTABFollowUP  WITH (NOLOCK) on Customer.Customernumber = "
                    L"CustomerXTABFollowUP.Customernumber");
        WhereSQL()->Add(L"AND CustomerXTABFollowUP.FollowupNumber = " + IntToStr(AFollowupNumber));
    } else if (ACustomerNumber > 0) {
        WhereSQL()->Add(L"AND Customer.CustomerNumber = " + IntToStr(ACustomerNumber));
    }
}

void TCustomerFX::SelectOwnerCustomer(const String& ARoomNumbers, int AHotelNumber)
{
    const String rooms = SQLIntegerList(Trim(ARoomNumbers), ClassName() + L".SelectOwnerCustomer");
    const String hint = GetTableHintSQL();
    SelectSQL()->Clear();
    // The join gives one row per room, so an owner of two matching rooms appears twice, each time
    // with that room's Number and RoomNumberKey.
    SelectSQL()->Add(L"SELECT Customer.*, Rooms.Number, Rooms.RoomNumber AS RoomNumberKey FROM dbo.Customer " + hint);
    SelectSQL()->Add(L"INNER JOIN dbo.Rooms " + hint + L" ON Rooms.CustomerNumber = Customer.CustomerNumber");
    WhereSQL()->Clear();
    if (!rooms.empty()) WhereSQL()->Add(L"AND Rooms.Number IN (" + rooms + L")");
    // Hotel 0 is a valid filter here; only a negative number leaves the hotel open.
    if (AHotelNumber >= 0) WhereSQL()->Add(L"AND Rooms.HotelNumber = " + IntToStr(AHotelNumber));
    WhereSQL()->Add(L"AND OwnerSettlementType > 0");
    SetOrderBy(L"ORDER BY Rooms.Number");
}

// ---------------------------------------------------------------------------------------------
// On the open query

bool TCustomerFX::LocateHotel(int AHotelNumber)
{
    TBasicClient* client = ClientIfCreated();
    // A query that was never opened answers false and is not opened for the search. On success the
    // hotel's row is the current one, so Properties then read that hotel.
    if (!client || !client->Active()) return false;
    return client->Locate(Customer().HotelNumber(), Variant(AHotelNumber), {});
}

void TCustomerFX::OpenHotel(int AHotelNumber)
{
    SelectSQL()->SetText(L"SELECT TOP 1 CustomerNumber, LastName, HotelNumber from dbo.Customer" + GetTableHintSQL() +
                         L" WHERE HotelNumber = " + IntToStr(AHotelNumber));
    Open();
    // Gives the caller defined values when the hotel is unknown: customer number -1 and an empty
    // name can be read without testing for an empty query.
    if (IsEmpty()) {
        Close();
        Properties()->SetCustomerNumber(-1);
        Properties()->SetLASTNAME(L"");
    }
}

int TCustomerFX::HotelNumberByCustomerNumber(int AHotelCustomerNumber)
{
    // Lookup reads the value without moving the current row, unlike Locate. A customer that is not
    // in the client comes back as a null variant and is turned into -1.
    return TInteger::VarToIntDef(
        Client()->Lookup(Customer().CustomerNumber(), Variant(AHotelCustomerNumber), Customer().HotelNumber()), -1);
}

String TCustomerFX::GetFullName(int ASwitchFirstLastAttentionName)
{
    const String lastName = Properties()->LASTNAME();
    const int type = Properties()->CustomerTypeNumber();
    // Only stored guests and contact persons are treated as having a first and a last name; for
    // other types, or without a valid number, the last name is the full name.
    if (Properties()->CustomerNumber() < 1 || (type != ctGuest && type != ctContactPerson)) return lastName;
    const String firstName = Properties()->FIRSTNAME();
    const bool switched = ASwitchFirstLastAttentionName != 0;
    // Without a first name the last name may hold both parts. Switched, "Berg, Anna" is split at
    // the first comma and becomes "Anna Berg"; otherwise it is answered unchanged.
    if (firstName.empty()) {
        const size_t comma = lastName.find(L',');
        if (!switched || comma == String::npos) return lastName;
        return Trim(lastName.substr(comma + 1)) + L" " + Trim(lastName.substr(0, comma));
    }
    // With the parts Anna and Berg this gives "Berg, Anna" when switched and "Anna Berg" when not.
    return switched ? lastName + L", " + firstName : firstName + L" " + lastName;
}

// ---------------------------------------------------------------------------------------------
// The shared hotel list

TCustomerFX* TCustomerFX::SharedHotels()
{
    TXState* state = TXState::GetDefaultState();
    const String instanceName = L"TCustomerFX.SharedHotels";
    // The remembered list is used only while it belongs to the current default state; after a
    // change of state the pool is asked for that state's list.
    TCustomerFX* hotels = SharedHotelList && SharedHotelList->State() == state
                              ? SharedHotelList
                              : ComponentCollection()->Get<TCustomerFX>(instanceName, state);
    if (!hotels) {
        // The unique_ptr holds the object until the pool has taken it, so an exception from the
        // select or from Put does not leak it.
        auto created = std::make_unique<TCustomerFX>(GetPool(), state);
        created->SelectHotelsOnly();
        // Pooled as the default state's: the pool finds it again only so.
        ComponentCollection()->Put(instanceName, created.get(), true);
        hotels = created.release();
    }
    // A list from the pool may have been closed in the meantime. The reference is stored only
    // after opening has worked.
    if (!hotels->Client()->Active()) hotels->Client()->Open();
    SharedHotelList = hotels;
    return hotels;
}

bool TCustomerFX::GetCustomerNumberFromHotelNumber(int AHotelNumber, int& CustomerNumber)
{
    // The list and its current row are shared, so values must be read right after locating, before
    // another lookup moves the row.
    TCustomerFX* hotels = SharedHotels();
    if (hotels->LocateHotel(AHotelNumber)) {
        CustomerNumber = hotels->Properties()->CustomerNumber();
        return true;
    }
    CustomerNumber = -1;
    return false;
}

bool TCustomerFX::GetHotelNumberFromCustomerNumber(int ACustomerHotelNumber, int& HotelNumber)
{
    TCustomerFX* hotels = SharedHotels();
    // Searches the same shared list as the opposite lookup, by customer number, and moves its
    // current row too. Only customers that SelectHotelsOnly lets through can be found.
    if (hotels->Client()->Locate(Customer().CustomerNumber(), Variant(ACustomerHotelNumber), {})) {
        HotelNumber = hotels->Properties()->HotelNumber();
        return true;
    }
    HotelNumber = -1;
    return false;
}

String TCustomerFX::GetCustomerNumbersFromHotelNumbers(const String& AHotelNumbers)
{
    return TranslatedList(AHotelNumbers, L"TCustomerFX.GetCustomerNumbersFromHotelNumbers",
                          &GetCustomerNumberFromHotelNumber);
}

String TCustomerFX::GetHotelNumbersFromCustomerNumbers(const String& ACustomerHotelNumberCSV)
{
    return TranslatedList(ACustomerHotelNumberCSV, L"TCustomerFX.GetHotelNumbersFromCustomerNumbers",
                          &GetHotelNumberFromCustomerNumber);
}

TClientDataSet* TCustomerFX::CreateCheckedHotelDataset(TComponent* AOwner, const String& AHotelList)
{
    // Held by the unique_ptr until it is complete, so an exception while filling frees it. After
    // release it belongs to AOwner, or to the caller if there is none.
    auto dataset = std::make_unique<TClientDataSet>(AOwner);
    dataset->FieldDefs().Add({L"HotelNumber", ftInteger});
    dataset->FieldDefs().Add({L"CustomerNumber", ftInteger});
    // The size is taken from the schema, so the column has room for whatever the customer's last
    // name can hold.
    dataset->FieldDefs().Add({L"Name", ftString, Customer().GetItem(Customer().LASTNAME())->FieldSize});
    dataset->FieldDefs().Add({L"Checked", ftInteger});
    dataset->CreateDataSet();
    TCustomerFX* hotels = SharedHotels();
    TBasicClient* client = hotels->Client();
    // Walks the shared list itself. Nothing in this loop may call the hotel lookups above, as they
    // would move the row under it.
    for (client->First(); !client->Eof(); client->Next()) {
        const int hotelNumber = hotels->Properties()->HotelNumber();
        dataset->Append();
        dataset->FieldByName(L"HotelNumber")->SetAsInteger(hotelNumber);
        dataset->FieldByName(L"CustomerNumber")->SetAsInteger(hotels->Properties()->CustomerNumber());
        dataset->FieldByName(L"Name")->SetAsString(hotels->Properties()->LASTNAME());
        // The added commas give the first and last items a delimiter on both sides like the
        // others: "3,8" becomes ",3,8,".
        const bool checked = TString::PosCSV(IntToStr(hotelNumber), L"," + AHotelList + L",", 666, L",") > 0;
        dataset->FieldByName(L"Checked")->SetAsInteger(checked ? 1 : 0);
        dataset->Post();
    }
    return dataset.release();
}

// ---------------------------------------------------------------------------------------------
// Lookups

bool TCustomerFX::HotelNumberExists(int AHotelNumber)
{
    // The temporary query lives until the end of this expression, long enough for IsEmpty, and is
    // destroyed before the caller gets the answer.
    return !OpenTemporary([&](TCustomerFX& q) { q.SelectHotelNumberExists(AHotelNumber); })->IsEmpty();
}

void TCustomerFX::HotelsOnlyAsStrings(TStrings* HotelList)
{
    HotelList->Clear();
    auto query = OpenTemporary([](TCustomerFX& q) { q.SelectHotelsOnly(); });
    // The hotel number itself is stored in the object pointer. Readers have to cast it back to a
    // number, and the list must not own its objects, since freeing such a pointer would crash.
    for (; !query->Eof(); query->Next())
        HotelList->AddObject(query->Properties()->FIRSTNAME() + L", " + query->Properties()->LASTNAME(),
                             reinterpret_cast<TObject*>(static_cast<intptr_t>(query->Properties()->HotelNumber())));
}

String TCustomerFX::GetLocalHotelName()
{
    auto query = OpenTemporary([](TCustomerFX& q) { q.Properties()->SetLocalHotel(true); });
    if (query->IsEmpty()) return String();
    return Trim(query->Properties()->FIRSTNAME() + query->Properties()->LASTNAME());
}

int TCustomerFX::GetHotelNumberFromLastName(const String& ALastName)
{
    TExtSQLQuery query(nullptr, TXState::GetDefaultState());
    query.SQL()->SetText(L"SELECT HotelNumber\r\nFROM Customer WITH (NOLOCK)\r\nWHERE LastName = :pLastName\r\n"
                         L"AND CustomerTypeNumber = 7");
    // Passed as a parameter, so a quote in the name cannot end the SQL string.
    query.ParamByName(L"pLastName")->SetAsString(ALastName);
    query.Open();
    // 0 stands for a name that was not found; if several rows match, the first one answered
    // counts.
    return query.IsEmpty() ? 0 : query.Fields()[0]->AsInteger();
}

bool TCustomerFX::Exists(int ACustomerNumber)
{
    // Numbers below 1 are answered without a query, because && stops at the first false.
    return ACustomerNumber >= 1 && !OpenCustomer(ACustomerNumber)->IsEmpty();
}

bool TCustomerFX::GetCustomerFullName(int ACustomerNumber, String& AFullName, bool AExtended)
{
    AFullName.clear();
    auto query = OpenCustomer(ACustomerNumber);
    if (query->IsEmpty()) return false;
    // Customer 12 named Anna Berg gives "Anna Berg", or "12: Anna Berg" when extended. Trim
    // removes the blank left over when one part is empty.
    AFullName = (AExtended ? IntToStr(ACustomerNumber) + L": " : String()) +
                Trim(query->Properties()->FIRSTNAME() + L" " + query->Properties()->LASTNAME());
    return true;
}

String TCustomerFX::GetCustomerRoomOwnerInfo(int ACustomerNumber)
{
    auto query = OpenCustomer(ACustomerNumber);
    if (query->IsEmpty()) return String();
    // The number follows without a blank: "Anna Berg(12)".
    return Trim(query->Properties()->FIRSTNAME() + L" " + query->Properties()->LASTNAME() + L"(" +
                IntToStr(ACustomerNumber) + L")");
}

String TCustomerFX::GetMailAddress(int aNumber)
{
    auto query = OpenCustomer(aNumber);
    return query->IsEmpty() ? String() : query->Properties()->EMAIL();
}

TChosenType TCustomerFX::GetChosenType(int ANumber)
{
    auto query = OpenCustomer(ANumber);
    // ctDummy stands for an unknown customer; a found one has its stored number cast without a
    // range check.
    return query->IsEmpty() ? ctDummy : static_cast<TChosenType>(query->Properties()->CustomerTypeNumber());
}

bool TCustomerFX::InvoiceFeeOn(int ACustomerNumber)
{
    auto query = OpenCustomer(ACustomerNumber);
    return !query->IsEmpty() && query->Properties()->InvoiceFee() == 1;
}

bool TCustomerFX::AllowChangeOfStatus(int ANumber, bool IsMasterLogin)
{
    auto query = OpenCustomer(ANumber);
    // A customer that carries a hotel number above 0 needs the master login. An unknown customer
    // answers false, even for that login.
    return !query->IsEmpty() && (query->Properties()->HotelNumber() <= 0 || IsMasterLogin);
}

TColor TCustomerFX::CustomerColor(int ANumber, TCustomerColorNumber ACustomerColorNumber)
{
    // ANumber is a customer number or a hotel number, depending on the second argument.
    // CustomerFXStartup installs this method as the colour lookup, so its signature has to fit
    // that callback.
    auto query = OpenTemporary([&](TCustomerFX& q) {
        if (ACustomerColorNumber == ccnCustomerNumber)
            q.Properties()->SetCustomerNumber(ANumber);
        else
            q.Properties()->SetHotelNumber(ANumber);
    });
    return query->IsEmpty() ? clActiveCaption : query->Properties()->ColourSetting();
}

bool TCustomerFX::GetCustomerNumber(TSQLConnection* ASQLConnection, const String& ABonusCardCode, int& ACustomerNumber)
{
    // Set first, so the caller finds 0 and not an old value when the card is unknown or the query
    // raises.
    ACustomerNumber = 0;
    auto query = std::make_unique<TCustomerFX>(nullptr, TXState::GetDefaultState());
    // Without a connection the query keeps the one it has from the default state. It has to be
    // changed before Open.
    if (ASQLConnection) query->SetSQLConnection(ASQLConnection);
    query->Properties()->SetBonusCardCode(ABonusCardCode);
    query->Open();
    if (query->IsEmpty()) return false;
    ACustomerNumber = query->Properties()->CustomerNumber();
    return true;
}

bool TCustomerFX::GetBonusCardCode(TSQLConnection* ASQLConnection, int ACustomerNumber, String& ABonusCardCode)
{
    ABonusCardCode.clear();
    auto query = std::make_unique<TCustomerFX>(nullptr, TXState::GetDefaultState());
    if (ASQLConnection) query->SetSQLConnection(ASQLConnection);
    query->Properties()->SetCustomerNumber(ACustomerNumber);
    query->Open();
    if (query->IsEmpty()) return false;
    ABonusCardCode = query->Properties()->BonusCardCode();
    return true;
}

int TCustomerFX::GetBonusPaymentNumber(int ACustomerNumber, int /*AHotelNumber*/)
{
    // The first call builds and prepares the statement; later calls reuse it and only exchange the
    // customer number, which saves building it again.
    if (!BonusPaymentQuery) {
        auto query = std::make_unique<TCustomerFX>(nullptr, TXState::GetDefaultState());
        query->SelectBonusPayment();
        // The number has to be set before preparing, so that the condition on it becomes part of
        // the statement.
        query->Properties()->SetCustomerNumber(ACustomerNumber);
        query->SelectPrepared();
        // Kept only after preparing has succeeded. If that raises, the query is freed and the next
        // call starts afresh.
        BonusPaymentQuery = query.release();
    } else {
        // The previous result is closed first, so that Open runs the statement again with the new
        // number.
        BonusPaymentQuery->Close();
    }
    BonusPaymentQuery->Properties()->SetCustomerNumber(ACustomerNumber);
    BonusPaymentQuery->Open();
    if (BonusPaymentQuery->IsEmpty()) return 0;
    TField* field = BonusPaymentQuery->FindField(Customer().BonusPaymentNumber());
    return field ? field->AsInteger() : 0;
}

int TCustomerFX::CustomersByPersonelCount(const String& APersonelNumbers, bool ANegate)
{
    auto query = OpenTemporary([&](TCustomerFX& q) { q.SelectCustomersByPersonelCount(APersonelNumbers, ANegate); });
    // A COUNT without grouping answers one row in any case, so no test for an empty query is
    // needed.
    return query->FieldByName(L"CustomerCount")->AsInteger();
}

TChosenTypeSet TCustomerFX::CSV2CustomerTypeSet(const String& ACSVStr)
{
    TChosenTypeSet types;
    // Looks for the digit of each type anywhere in the text, without splitting at commas. "1,4"
    // includes the types 1 and 4, but "14" would do the same, so this holds only while the type
    // numbers have a single digit.
    for (int n = ctDummy; n <= ctNotDefined; ++n)
        if (ACSVStr.find(static_cast<wchar_t>(L'0' + n)) != String::npos) types.Include(static_cast<TChosenType>(n));
    return types;
}

bool TCustomerFX::GetTitles(TStringList* aStringList)
{
    aStringList->BeginUpdate();
    // Its destructor ends the update on every way out, so a failing query does not leave the list
    // locked in update mode.
    struct TEndUpdate {
        TStringList* List;
        ~TEndUpdate() { List->EndUpdate(); }
    } endUpdate{aStringList};
    aStringList->Clear();
    TExtSQLQuery query(nullptr, TXState::GetDefaultState());
    // The condition Title<>'' also drops rows whose title is NULL, since comparing with NULL is
    // never true in SQL.
    query.SQL()->SetText(L"/*" + query.ClassName() +
                         L".GetTitles*/SELECT DISTINCT Title FROM Customer WITH (NOLOCK) "
                         L"WHERE Title<>'' ORDER BY Title");
    query.Open();
    for (; !query.Eof(); query.Next()) aStringList->Add(query.FieldByName(L"Title")->AsString());
    return true;
}

TCustomerPhoneNumbers TCustomerFX::GetReservationAddressPhoneNumber(int ReferenceNumber, int GuestNumber)
{
    TExtQuery query(nullptr, TXState::GetDefaultState());
    // Both values are integers placed by %d, so no text from outside gets into the statement.
    query.SQL()->SetText(Format(
        L"SELECT ReservationAddress.Cell, ReservationAddress.Phone FROM Reservations WITH (NOLOCK) INNER JOIN "
        L"ReservationAddressXTab WITH (NOLOCK) ON (Reservations.ReferenceNumber = ReservationAddressXTab.ReferenceNumber) "
        L"AND (Reservations.GuestNumber = ReservationAddressXTab.GuestNumber) INNER JOIN ReservationAddress WITH "
        L"(NOLOCK) ON ReservationAddress.AddressNumber = ReservationAddressXTab.AddressNumber WHERE "
        L"(Reservations.ReferenceNumber = %d) AND (Reservations.GuestNumber = %d) AND "
        L"(ReservationAddressXTab.AddressTypeNumber = 1)",
        {ReferenceNumber, GuestNumber}));
    query.Open();
    TCustomerPhoneNumbers numbers;
    // Without a matching address the numbers are answered as constructed. With several, the first
    // row counts.
    if (!query.IsEmpty()) {
        numbers.Phone = query.FieldByName(L"Phone")->AsString();
        numbers.Cell = query.FieldByName(L"Cell")->AsString();
    }
    query.Close();
    return numbers;
}

// ---------------------------------------------------------------------------------------------
// Maintenance

void TCustomerFX::AlterStatus(TXState* aState, int aCustomerNumber, int aValue)
{
    TCustomerFX query(nullptr, aState);
    // The number is set before Edit and the mark after it: the first picks the customer, the
    // second is the change that ExecSQL writes.
    query.Properties()->SetCustomerNumber(aCustomerNumber);
    query.Edit();
    query.Properties()->SetMARKASDELETED(aValue);
    query.ExecSQL(false, true);
}

void TCustomerFX::ResetAllHotels(TXState* AState)
{
    TCustomerFX query(nullptr, AState);
    // Rows marked as deleted are not selected here and so keep their hotel number.
    query.SelectHotelsOnly();
    TBasicClient* client = query.Client();
    client->Open();
    for (client->First(); !client->Eof(); client->Next()) {
        client->Edit();
        client->FieldByName(Customer().HotelNumber())->Clear();
        // Both columns have to be cleared, since either one is enough to make SelectHotelsOnly
        // treat the customer as a hotel.
        if (query.Properties()->LocalHotel()) client->FieldByName(Customer().LocalHotel())->Clear();
        client->Post();
    }
    // The edits so far exist only in the client. 0 allows no failed row, and the result is the
    // number of errors, so anything above 0 means the reset did not go through.
    if (client->ApplyUpdates(0) > 0)
        throw Exception(query.ClassName() + L".ResetAllHotels: the hotel marks could not be cleared");
}

bool TCustomerFX::CustomerHasSignatureFile(int ACustomerNumber)
{
    TExtSQLQuery query(nullptr, TXState::GetDefaultState());
    query.SQL()->SetText(SignatureSelect(L"SELECT COUNT(*)"));
    SetSignatureParams(query, ACustomerNumber);
    query.Open();
    return query.Fields()[0]->AsInteger() > 0;
}

void TCustomerFX::CustomerDeleteSignatureFile(TXState* AState, int ACustomerNumber)
{
    int attachment = 0;
    {
        // The block ends the query before the deletes below run on the same state.
        TExtSQLQuery query(nullptr, AState);
        query.SQL()->SetText(SignatureSelect(L"SELECT Attachment.AttachmentNumber"));
        SetSignatureParams(query, ACustomerNumber);
        query.Open();
        if (!query.IsEmpty()) attachment = query.Fields()[0]->AsInteger();
    }
    {
        // The link row goes first because it refers to the attachment; the other order would leave
        // it pointing at a row that no longer exists.
        TCustomerAttachmentXTabFX link(nullptr, AState);
        link.Properties()->SetCustomerNumber(ACustomerNumber);
        link.Properties()->SetAttachmentNumber(attachment);
        link.Delete();
        link.ExecSQL(false, true);
    }
    TAttachmentFX file(nullptr, AState);
    file.Properties()->SetAttachmentNumber(attachment);
    file.Delete();
    file.ExecSQL(false, true);
}

TDeleteInfo TCustomerFX::DeleteOldCustomers(TXState* AState, TProgramPart DeletedBy)
{
    return RunDeleteProcedure(AState, L"DeleteOldCustomers", [&](TExtStoredProc& AProc) {
        AProc.ParamByName(L"DeletedFrom")->SetAsInteger(DeletedBy);
    });
}

TDeleteInfo TCustomerFX::DeleteInvalidCustomers(TXState* AState)
{
    // Without a state from the caller the method gets one of its own and must drop it on every way
    // out. A state passed in is left as it is, and ending it remains the caller's task.
    TXState* state = AState ? AState : TXState::Get(L"TCustomerFX.DeleteInvalidCustomers", nullptr, true, false);
    bool success = false;
    TDeleteInfo info;
    try {
        // A database without the procedure is not an error: info is answered as constructed and
        // success stays false.
        if (TStoredProcCL::StoredProcExists(state, DeleteInvalidCustomersName)) {
            info = RunDeleteProcedure(state, DeleteInvalidCustomersName, nullptr);
            success = true;
        }
    } catch (...) {
        // The state is dropped as unsuccessful before the exception goes on, as nobody else would
        // drop it.
        if (!AState) TXState::Drop(state, false, false);
        throw;
    }
    if (!AState) TXState::Drop(state, success, false);
    return info;
}

// ---------------------------------------------------------------------------------------------

void CustomerFXStartup()
{
    SharedHotelList = nullptr;
    BonusPaymentQuery = nullptr;
    // Lets other code ask for a customer's colour through a function pointer, without depending on
    // this class.
    SetCustomerColorLookup(&TCustomerFX::CustomerColor);
}

void CustomerFXCleanup()
{
    // Removed first, so no colour request reaches this class while its queries are being taken
    // down.
    SetCustomerColorLookup(nullptr);
    delete BonusPaymentQuery;  // its destructor clears the reference
    BonusPaymentQuery = nullptr;
    // The list itself is not deleted here, because the pool owns it; only the reference is
    // dropped.
    SharedHotelList = nullptr;
}

namespace {

// Constructed during static initialisation, which hands both functions to the module registry
// without an explicit call from elsewhere.
const TModuleRegistration Registration(TModulePlace::CustomerFX, &CustomerFXStartup, &CustomerFXCleanup);

}  // namespace
