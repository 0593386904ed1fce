#include "DepartmentFX.h"

#include "ClientDataSet.h"
#include "ModuleRegistry.h"
#include "Poolable.h"
#include "PoolableComponent.h"
#include "QuorvelFX.h"
#include "SQLIntegerList.h"
#include "StringCL.h"

#include <memory>

namespace {

const String Alphabet = L"123456789ABCDEFGHIJKLMNOPQRSTU";
const String SharedInstanceName = L"TDepartmentFX.Shared";

// The code at a 1-based position of the alphabet.
wchar_t CodeAt(int APosition)
{
    if (APosition < 1 || APosition > static_cast<int>(Alphabet.size())) throw ERangeError(L"Range check error");
    return Alphabet[static_cast<size_t>(APosition - 1)];
}

// Forgets a module's reference to a query that someone else frees (the object pool owns the
// shared list).
class TSharedWatch : public TComponent {
public:
    TSharedWatch() : TComponent(nullptr) {}
    TDepartmentFX* Get() const { return FShared; }
    void Set(TDepartmentFX* AShared)
    {
        if (FShared) RemoveFreeNotification(FShared);
        FShared = AShared;
        if (FShared) FreeNotification(FShared);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FShared) FShared = nullptr;
    }

private:
    TDepartmentFX* FShared = nullptr;
};

TStartedConstants<TSharedWatch> SharedActive(L"DepartmentFX");
TDepartmentFX* AllDepartments = nullptr;

const TDepartmentsDef& Def() { return *SchemaDef->Departments(); }

// The row of the active departments whose key is APK_Department; nil when there is none.
TDepartmentFX* LocateActive(int APK_Department)
{
    TDepartmentFX* shared = TDepartmentFX::Shared();
    if (!shared->Client()->Locate(Def().PK_Department(), Variant(APK_Department), {})) return nullptr;
    return shared;
}

bool ActiveSwitch(int APK_Department, const String& AFieldName)
{
    TDepartmentFX* shared = LocateActive(APK_Department);
    return shared && shared->Client()->FieldByName(AFieldName)->AsBoolean();
}

// The first field of the statement's first row as text for each code of ADepartments, run with
// the code and, when AHotel is not empty, the hotel; joined by ",", an empty entry for a code
// without a row once something has been collected.
void AppendKeys(String& AResult, const String& ADepartments, const String& AHotel)
{
    TExtSQLQuery query(nullptr);
    query.SQL()->Add(L"/*TExtSQLQuery.PKDepartmentStrList*/ SELECT PK_Department FROM Departments");
    query.SQL()->Add(AHotel.empty() ? L"WHERE DepartmentNumber = :pDepartmentNumber"
                                    : L"WHERE DepartmentNumber = :pDepartmentNumber AND HotelNumber = :pHotelNumber");
    for (wchar_t code : ADepartments) {
        query.Close();
        query.ParamByName(L"pDepartmentNumber")->SetAsString(String(1, code));
        if (!AHotel.empty()) query.ParamByName(L"pHotelNumber")->SetAsInteger(StrToInt(Trim(AHotel)));
        query.Open();
        if (!Trim(AResult).empty()) AResult += L",";
        if (!query.IsEmpty()) AResult += query.Fields()[0]->AsString();
    }
}

}  // namespace

TDepartmentFX::TDepartmentFX(TComponent* AOwner) : TBaseDepartmentsFX(AOwner) {}

TDepartmentFX::TDepartmentFX(TComponent* AOwner, TXState* AState) : TBaseDepartmentsFX(AOwner, AState) {}

TDepartmentFX::~TDepartmentFX()
{
    delete FClone;
    FClone = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The alphabet

String TDepartmentFX::DepartmentStr() { return Alphabet; }

String TDepartmentFX::DepartmentStrList(const String& APK_Departments)
{
    TStringList items;
    items.SetCommaText(APK_Departments);
    String result;
    for (int i = 0; i < items.Count(); ++i) result += CodeAt(StrToInt(items.Strings(i)));
    return result;
}

bool TDepartmentFX::Validate(const String& AValue, const String& AValidDepartments)
{
    if (AValue.size() != 1) return false;
    const String& valid = AValidDepartments.empty() ? Alphabet : AValidDepartments;
    return valid.find(AValue[0]) != String::npos;
}

int TDepartmentFX::ValidateStr(String& Departments, String AValidDepartments)
{
    AValidDepartments = UpperCase(AValidDepartments);
    Departments = UpperCase(Departments);
    int result = -1;
    String kept;
    for (wchar_t code : Departments) {
        if (!AValidDepartments.empty() && AValidDepartments.find(code) == String::npos) {
            result = 2;
        } else if (Validate(String(1, code), AValidDepartments)) {
            kept += code;
            result = 0;
        } else {
            result = 1;
        }
    }
    if (kept != Departments) Departments = kept;
    return result;
}

// ---------------------------------------------------------------------------------------------
// On the open query

wchar_t TDepartmentFX::LastDepartmentNumber(int LastHotelNumber)
{
    TDataSet* client = Client();
    const String hotel = Def().HotelNumber();
    const bool editing = client->State() == dsEdit || client->State() == dsInsert;
    const int hotelNumber =
        editing && client->FieldByName(hotel)->IsNull() ? LastHotelNumber : client->FieldByName(hotel)->AsInteger();
    if (MatchCount(hotel, hotelNumber) == 0) return 0;
    Clone()->Last();
    const String code = Clone()->FieldByName(Def().DepartmentNumber())->AsString();
    return code.empty() ? L' ' : code[0];
}

wchar_t TDepartmentFX::GetNextValid(int LastHotelNumber)
{
    const wchar_t last = LastDepartmentNumber(LastHotelNumber);
    if (last == 0) return CodeAt(1);  // the hotel's first department
    const size_t at = Alphabet.find(last);
    if (at == String::npos) return L'0';
    try {
        return CodeAt(static_cast<int>(at) + 2);
    } catch (const ERangeError& e) {
        throw Exception(L"TDepartmentFX.GetNextValid (Current department = " + String(1, last) + L")\r" + e.Message());
    }
}

bool TDepartmentFX::FindName(const String& Value)
{
    return TDataSet::Locate(Def().Name(), Variant(Value), {loCaseInsensitive});
}

bool TDepartmentFX::FindDepartmentNumber(wchar_t Value)
{
    return Client()->Locate(Def().DepartmentNumber(), Variant(String(1, Value)), {loCaseInsensitive});
}

bool TDepartmentFX::FindPKDepartmentNumber(int Value)
{
    return Client()->Locate(Def().PK_Department(), Variant(Value), {});
}

bool TDepartmentFX::GetPK_Department(wchar_t ADepartmentNumber, int& APK_Department)
{
    Close();
    struct TCloseAgain {
        TDepartmentFX* Query;
        ~TCloseAgain() { Query->Close(); }
    } closeAgain{this};
    Properties()->SetDepartmentNumber(String(1, ADepartmentNumber));
    Open();
    if (IsEmpty()) return false;
    APK_Department = Properties()->PK_Department();
    return true;
}

int TDepartmentFX::MatchCount(const String& FieldName, int KeyValue)
{
    TClientDataSet* clone = Clone();
    clone->SetFiltered(false);
    clone->SetFilter(FieldName + L" = " + IntToStr(KeyValue));
    clone->SetFiltered(true);
    return clone->RecordCount();
}

void TDepartmentFX::RefreshOrder(TDataSet* SharedHotelsDataset)
{
    const String hotel = Def().HotelNumber();
    for (SharedHotelsDataset->First(); !SharedHotelsDataset->Eof(); SharedHotelsDataset->Next()) {
        if (MatchCount(hotel, SharedHotelsDataset->FieldByName(hotel)->AsInteger()) <= 0) continue;
        TClientDataSet* clone = Clone();
        int number = 1;
        for (clone->First(); !clone->Eof(); clone->Next()) {
            clone->Edit();
            clone->FieldByName(L"SortNumber")->SetValue(Variant(number++));
            clone->Post();
        }
    }
}

String TDepartmentFX::GetDepartmentList()
{
    TDataSet* current = ActiveDataset();
    const bool isClient = current == ClientIfCreated();
    TBookmark bookmark;
    if (isClient) bookmark = current->GetBookmark();
    String list;
    for (current->First(); !current->Eof(); current->Next())
        list += current->FieldByName(Def().DepartmentNumber())->AsString();
    if (isClient && current->BookmarkValid(bookmark)) current->GotoBookmark(bookmark);
    return list;
}

const String& TDepartmentFX::All()
{
    TDataSet* current = ActiveDataset();
    if (FAll.empty() && current->Active()) {
        String all;
        for (current->First(); !current->Eof(); current->Next())
            all += current->FieldByName(Def().DepartmentNumber())->AsString();
        FAll = UpperCase(all);
    }
    return FAll;
}

wchar_t TDepartmentFX::DepartmentNumber()
{
    const String code = Trim(Properties()->DepartmentNumber());
    return code.empty() ? 0 : code[0];
}

void TDepartmentFX::SetDepartmentNumber(wchar_t Value) { Properties()->SetDepartmentNumber(String(1, Value)); }

TClientDataSet* TDepartmentFX::Clone()
{
    if (!FClone) {
        auto clone = std::make_unique<TClientDataSet>(this);
        clone->CloneCursor(Client(), true, true);
        FClone = clone.release();
    }
    return FClone;
}

// ---------------------------------------------------------------------------------------------
// Selects

void TDepartmentFX::SelectOnlyActive() { WhereSQL()->Add(L"AND IsNull(Departments.MarkAsDeleted, 0) = 0"); }

void TDepartmentFX::ClearWhereSQL() { WhereSQL()->Clear(); }

void TDepartmentFX::SelectWithHotels(const String& AhotelNumberList, bool AOnlyActive)
{
    const String hint = GetTableHintSQL();
    SelectSQL()->SetText(L"SELECT CAST(0 AS BIT) AS Checked, Departments.*, CustomerNumber, Customer.LastName AS "
                         L"HotelName FROM Departments" +
                         hint);
    SelectSQL()->Add(L"  LEFT JOIN Customer" + hint + L" ON Departments.HotelNumber = Customer.HotelNumber");
    WhereSQL()->Clear();
    if (AOnlyActive) {
        SelectOnlyActive();
        WhereSQL()->Add(L"AND ISNULL(Customer.MarkAsDeleted, 0) = 0");
    }
    String list = AhotelNumberList;
    const bool everyHotel = list == L"-1";
    if (!list.empty() && !everyHotel) {
        WhereSQL()->Add(L" AND (");
        while (!list.empty()) {
            const String token = TString::ResolveNextToken(list, L',');
            WhereSQL()->Add(L"Departments.HotelNumber =" + IntToStr(StrToIntDef(Trim(token), -1)));
            WhereSQL()->Add(list.empty() ? L")" : L" OR ");
        }
    }
    WhereSQL()->Add(L"AND (Customer.HotelNumber>0 OR Customer.LocalHotel=1)");
    ClearSortOrder();
    if (everyHotel) {
        TableDef()->GetItem(Def().HotelNumber())->SortNumber = 1;
        TableDef()->GetItem(Def().DepartmentNumber())->SortNumber = 2;
    } else {
        TableDef()->GetItem(Def().DepartmentNumber())->SortNumber = 1;
    }
    MarkSqlChanged();
}

void TDepartmentFX::SelectLast()
{
    SelectSQL()->SetText(L"SELECT TOP 1 * FROM " + Def().TableName() + GetTableHintSQL());
    SetOrderBy(L"ORDER BY Departments.DepartmentNumber DESC");
}

void TDepartmentFX::SelectLoginDepartments()
{
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*TDepartmentFX.SelectLoginDepartments*/");
    SelectSQL()->Add(L"SELECT PK_Department, Name, HotelNumber FROM Departments" + GetTableHintSQL());
    SelectOnlyActive();
}

void TDepartmentFX::SelectUserRelated(int AUserNumber)
{
    SelectSQL()->SetText(L"SELECT * FROM Departments" + GetTableHintSQL());
    SelectSQL()->Add(L"INNER JOIN PersonelDepartmentsXTab  WITH (NOLOCK) ON Departments.PK_Department = "
                     L"PersonelDepartmentsXTab.FK_Department");
    SelectSQL()->Add(L"AND PersonelDepartmentsXTab.UserIDNumber = " + IntToStr(AUserNumber));
}

void TDepartmentFX::SelectWithUserIdNumber(int APK_UserIdNumber)
{
    WhereSQL()->Add(L"AND PK_Department IN (SELECT FK_Department FROM PersonelDepartmentsXtab WITH (NOLOCK) WHERE "
                    L"UserIdNumber=" +
                    IntToStr(APK_UserIdNumber) + L")");
}

void TDepartmentFX::SelectWithWareDepartments(int AWareNumber)
{
    WhereSQL()->Add(L"AND PK_Department IN (SELECT FK_Department FROM WareDepartmentsXtab WITH (NOLOCK) WHERE Type "
                    L"= 1 AND WareNumber=" +
                    IntToStr(AWareNumber) + L")");
}

void TDepartmentFX::OrderByDepartmentNumber(bool Value)
{
    SetOrderBy(Value ? L"ORDER BY " + Def().DepartmentNumber() : String());
}

void TDepartmentFX::SetActive(bool Value)
{
    if (Value && !Active() && !FHotelNumbers.empty()) {
        // Each item as an integer, so the list cannot change the statement; the line replaces
        // the one an earlier opening added.
        const String numbers = SQLIntegerList(FHotelNumbers, ClassName() + L".SetActive");
        const int previous = FHotelLine.empty() ? -1 : WhereSQL()->IndexOf(FHotelLine);
        FHotelLine = L"And HotelNumber in (" + numbers + L")";
        if (previous >= 0)
            WhereSQL()->SetStrings(previous, FHotelLine);
        else
            WhereSQL()->Add(FHotelLine);
    }
    TBaseDepartmentsFX::SetActive(Value);
}

// ---------------------------------------------------------------------------------------------
// The shared lists

TDepartmentFX* TDepartmentFX::Shared()
{
    TXState* state = TXState::GetDefaultState();
    TSharedWatch& watch = SharedActive.Get();
    TDepartmentFX* shared = watch.Get();
    if (!shared || shared->State() != state)
        shared = ComponentCollection()->Get<TDepartmentFX>(SharedInstanceName, state);
    if (!shared) {
        auto fx = std::make_unique<TDepartmentFX>(GetPool(), state);
        fx->SelectOnlyActive();
        ComponentCollection()->Put(SharedInstanceName, fx.get(), true);
        shared = fx.release();
    }
    watch.Set(shared);
    if (!shared->Client()->Active()) shared->Client()->Open();
    return shared;
}

TDepartmentFX* TDepartmentFX::SharedInclDisabled()
{
    if (!AllDepartments) {
        auto fx = std::make_unique<TDepartmentFX>(nullptr);
        fx->Client()->Open();
        AllDepartments = fx.release();
    }
    return AllDepartments;
}

wchar_t TDepartmentFX::DepartmentNumberById(int ADepartmentId)
{
    const Variant code =
        Shared()->Client()->Lookup(Def().PK_Department(), Variant(ADepartmentId), Def().DepartmentNumber());
    const String text = VarToStr(code);
    return text.empty() ? 0 : text[0];
}

String TDepartmentFX::PK_DepartmentToDepartmentNumber(int APK_Department, int AHotelNumber)
{
    TClientDataSet* client = Shared()->Client();
    const bool found = AHotelNumber < 0
                           ? client->Locate(Def().PK_Department(), Variant(APK_Department), {})
                           : client->Locate(Def().PK_Department() + L";" + Def().HotelNumber(),
                                            VarArrayOf({Variant(APK_Department), Variant(AHotelNumber)}), {});
    return found ? client->FieldByName(Def().DepartmentNumber())->AsString() : String();
}

int TDepartmentFX::DepartmentNumberToPK_Department(const String& ADepartmentNumber, int AHotelNumber)
{
    TClientDataSet* client = Shared()->Client();
    const bool found = AHotelNumber < 0
                           ? client->Locate(Def().DepartmentNumber(), Variant(ADepartmentNumber), {})
                           : client->Locate(Def().DepartmentNumber() + L";" + Def().HotelNumber(),
                                            VarArrayOf({Variant(ADepartmentNumber), Variant(AHotelNumber)}), {});
    return found ? client->FieldByName(Def().PK_Department())->AsInteger() : 0;
}

bool TDepartmentFX::ForceUponOperator(int aDepartmentNumber)
{
    return ActiveSwitch(aDepartmentNumber, Def().ForceOnCashierID());
}

bool TDepartmentFX::UseOneClickPosting(int aDepartmentID)
{
    return ActiveSwitch(aDepartmentID, Def().OneClickPosting());
}

bool TDepartmentFX::UseQuickLogin(int aDepartmentNumber)
{
    return ActiveSwitch(aDepartmentNumber, Def().UseQuickLogin());
}

bool TDepartmentFX::QuickUserChange(int aDepartmentNumber)
{
    return ActiveSwitch(aDepartmentNumber, Def().QuickUserChange());
}

int TDepartmentFX::TransferWareID(int aDepartmentNumber)
{
    TDepartmentFX* shared = LocateActive(aDepartmentNumber);
    return shared ? shared->Client()->FieldByName(Def().TransferID())->AsInteger() : -1;
}

bool TDepartmentFX::IsDepartmentInHotel(const String& ADepartmentNumber, int AHotelNumber)
{
    TExtSQLQuery query(nullptr);
    query.SQL()->Add(L"SELECT Count(*) FROM Departments");
    query.SQL()->Add(L"WHERE Departmentnumber = :pDepartmentNumber AND ((HotelNumber = :pHotelNumber) OR (HotelNumber "
                     L"IS NULL))");
    query.ParamByName(L"pDepartmentNumber")->SetAsString(ADepartmentNumber);
    query.ParamByName(L"pHotelNumber")->SetAsInteger(AHotelNumber);
    query.Open();
    return query.Fields()[0]->AsInteger() > 0;
}

String TDepartmentFX::PKDepartmentStrList(const String& ADepartments, const String& AHotelCSV)
{
    TStringList hotels;
    hotels.SetCommaText(AHotelCSV);
    String result;
    for (int i = 0; i < hotels.Count(); ++i) AppendKeys(result, ADepartments, hotels.Strings(i));
    return result;
}

String TDepartmentFX::PKDepartmentStrList(const String& ADepartments)
{
    String result;
    AppendKeys(result, ADepartments, String());
    return result;
}

int TDepartmentFX::GetDefaultAutoChargeDepartment(int AHotelNumber, bool AWorkAsUsual)
{
    TDepartmentFX query(nullptr);
    query.TableDef()->GetItem(Def().DepartmentNumber())->SortNumber = 1;
    if (!AWorkAsUsual)
        query.Properties()->SetHotelNumber(AHotelNumber);
    else if (AHotelNumber == 0)
        // Departments of no hotel, and of them the auto-charge ones.
        query.SetAsNULL(Def().HotelNumber(), niwAND);
    else if (AHotelNumber > 0)
        query.Properties()->SetHotelNumber(AHotelNumber);
    query.Properties()->SetAutocharge(true);
    query.Client()->Open();
    if (query.Client()->IsEmpty()) return -1;
    return query.Properties()->PK_Department();
}

bool TDepartmentFX::GetDefaultPayment(TSQLConnection* ASQLConnection, int APK_Department, int& ADefaultPayment)
{
    ADefaultPayment = -1;
    TDepartmentFX query(nullptr);
    if (ASQLConnection) query.SetSQLConnection(ASQLConnection);
    query.Properties()->SetPK_Department(APK_Department);
    query.Open();
    if (query.IsEmpty() || query.Properties()->DefaultPayment() <= 0) return false;
    ADefaultPayment = query.Properties()->DefaultPayment();
    return true;
}

// ---------------------------------------------------------------------------------------------

void DepartmentFXStartup()
{
    SharedActive.Set(std::make_unique<TSharedWatch>());
    AllDepartments = nullptr;
}

void DepartmentFXCleanup()
{
    delete AllDepartments;
    AllDepartments = nullptr;
    SharedActive.Clear();
}

namespace {

const TModuleRegistration Registration(TModulePlace::DepartmentFX, &DepartmentFXStartup, &DepartmentFXCleanup);

}  // namespace
