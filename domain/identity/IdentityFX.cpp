#include "IdentityFX.h"

#include "CentralOfficeSMX.h"
#include "HotelSetupTX.h"
#include "ModuleRegistry.h"
#include "Poolable.h"
#include "PoolableComponent.h"
#include "SystemKL.h"

#include <memory>

namespace {

TIdentityFX* SeriesList = nullptr;

String SeriesName(TIdentityType AIdentityType) { return String(IdentityNames[AIdentityType]); }

// Gives a state the function took itself back to the pool without commit, on every way out.
class TOwnState {
public:
    TOwnState(TXState* AGiven, const String& AName)
        : FOwn(AGiven ? nullptr : TXState::Get(AName, nullptr, false, true)), FState(AGiven ? AGiven : FOwn)
    {}
    ~TOwnState()
    {
        try {
            TXState::Drop(FOwn, false, false);
        } catch (const Exception&) {
            // The state holds no transaction of its own; the caller sees the first error.
        }
    }
    TOwnState(const TOwnState&) = delete;
    TOwnState& operator=(const TOwnState&) = delete;
    TXState* State() const { return FState; }

private:
    TXState* FOwn;
    TXState* FState;
};

const String CR2 = L"\r\r";

}  // namespace

int TIdentityFX::GetNext(TIdentityType AIdentityType, int AIncrease, int AHotelCustomerNumber, int ALoginPkDepartment,
                         TDateTime AChangeDate, TXState* AState)
{
    const String prefix = L"TIdentityFX.GetNextNumber: ";
    TXState* defaultState = TXState::GetDefaultState();
    if (!defaultState) throw Exception(prefix + L"No state available!");
    if (defaultState->InTransaction() && defaultState->TransactionCount() > 0)
        throw Exception(prefix + L"Transactions are started (" + IntToStr(defaultState->TransactionCount()) + L")");
    if (AState == defaultState) throw Exception(prefix + L"Not permitted on Default Readonly state!");

    const String name = L"TIdentityFX.GetNext";
    TOwnState state(AState, name);
    auto* query = ComponentCollection()->Get<TIdentityFX>(name, state.State());
    if (!query) {
        auto fx = std::make_unique<TIdentityFX>(GetPool(), state.State());
        fx->SelectNext(THotelSetupTX::SettingBool(hsSeparateEconomyByStaffDep, 0), true);
        ComponentCollection()->Put(name, fx.get(), false);
        query = fx.release();
    }
    if (!query->Prepared()) query->SetPrepared(true);
    return query->GetNextNumber(SeriesName(AIdentityType), AIncrease, AHotelCustomerNumber, ALoginPkDepartment,
                                AChangeDate);
}

int TIdentityFX::GetNextAutoCreate(TIdentityType AIdentityType, int AHotelCustomerNumber, TXState* AState)
{
    if (!IdentityExists(AIdentityType, AHotelCustomerNumber)) {
        try {
            CreateIdentity(AIdentityType, AHotelCustomerNumber, 1, nullptr);
        } catch (const Exception&) {
            // Another workstation may have made the series at the same moment.
            if (!IdentityExists(AIdentityType, AHotelCustomerNumber)) throw;
        }
    }
    return GetNext(AIdentityType, 1, AHotelCustomerNumber, -1, Now(), AState);
}

bool TIdentityFX::IdentityExists(TIdentityType AIdentityType, int AHotelCustomerNumber)
{
    TIdentityFX query(nullptr);
    query.Properties()->SetDBTableName(SeriesName(AIdentityType));
    query.Properties()->SetHotelCustomerNumber(AHotelCustomerNumber);
    query.Open();
    return !query.IsEmpty();
}

void TIdentityFX::CreateIdentity(TIdentityType AIdentityType, int AHotelCustomerNumber, int AStartFrom, TXState* AState)
{
    TOwnState state(AState, L"TIdentityFX.CreateIdentity Stateless");
    TIdentityFX query(nullptr, state.State());
    query.Insert();
    query.Properties()->SetDBTableName(SeriesName(AIdentityType));
    query.Properties()->SetHotelCustomerNumber(AHotelCustomerNumber);
    query.Properties()->SetIdentityField(AStartFrom);
    query.Properties()->SetFkDepartment(-1);
    query.Properties()->SetChangeDate(Now());
    query.ExecSQL(false, true);
}

String TIdentityFX::SeriesCSV(TIdentityType /*AIdentityType*/)
{
    if (!SeriesList) {
        auto fx = std::make_unique<TIdentityFX>(nullptr);
        fx->Client()->Open();
        SeriesList = fx.release();
    }
    if (TCentralOfficeSMX::IsCentralOffice() || !THotelSetupTX::SettingBool(hsSeparateEconomyByStaffDep, 0))
        return String();

    const String billSeries = SeriesName(idtBill);
    TBasicClient* rows = SeriesList->Client();
    TIdentityFieldsAccess* row = SeriesList->Properties();
    String result;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // An exact comparison: the text collation of the server does not apply here.
        if (row->DBTableName() != billSeries || row->FkDepartment() <= 0) continue;
        if (!result.empty()) result += L",";
        result += IntToStr(row->FkDepartment());
    }
    return result;
}

void TIdentityFX::SelectNext(bool SepEcoDep, bool Domino)
{
    FNextParamCount = SepEcoDep ? 5 : Domino ? 4 : 3;
    TStrings* select = SelectSQL();
    select->Clear();
    select->Add(L"/*" + ClassName() + L".GetNextNumber*/DECLARE @Identity INT");
    select->Add(L"EXEC dbo.GetNextNumber :TableName, :Increase, @Identity OUTPUT");
    switch (FNextParamCount) {
        case 3: select->Add(L", -1, -1"); break;
        case 4: select->Add(L", :HotelCustomerNumber, -1"); break;
        default:
            select->Add(L", :HotelCustomerNumber");
            select->Add(L", :LoginPkDepartment");
            break;
    }
    select->Add(L", :AChangeDate");
    select->Add(L"SELECT @Identity");
    SetGetMetadata(false);
    CreateSQL();
}

int TIdentityFX::GetNextNumber(const String& ATableName, int AIncrease, int AHotelCustomerNumber,
                               int ALoginPkDepartment, TDateTime AChangeDate)
{
    Close();
    ParamByName(L"TableName")->SetAsString(ATableName);
    ParamByName(L"Increase")->SetAsInteger(AIncrease);
    if (FNextParamCount >= 4) ParamByName(L"HotelCustomerNumber")->SetAsInteger(AHotelCustomerNumber);
    if (FNextParamCount == 5) ParamByName(L"LoginPkDepartment")->SetAsInteger(ALoginPkDepartment);
    // The server's change date cannot lie before 1 January 1900.
    const TDateTime changeDate = AChangeDate < 1.0 ? EncodeDate(1900, 1, 1) : AChangeDate;
    ParamByName(L"AChangeDate")->SetAsString(FormatDateTime(L"yyyymmdd", changeDate));

    int number = 0;
    try {
        Open();
        number = Fields()[0]->AsInteger();
        Close();
    } catch (const Exception& e) {
        throw Exception(ClassName() + L".GetNextNumber: Open failed!" + CR2 + L"TableName = " + ATableName + CR2 +
                        L"Increase = " + IntToStr(AIncrease) + CR2 + L"HotelCustomerNumber = " +
                        IntToStr(AHotelCustomerNumber) + CR2 + L"Result = " + IntToStr(number) + e.Message() + CR2 +
                        SQL()->Text());
    }
    if (number < 1)
        throw Exception(ClassName() + L".GetNextNumber: Result is less than 1 (" + IntToStr(number) + L")!" + CR2 +
                        SQL()->Text());
    return number;
}

void TIdentityFX::SelectIdentity()
{
    const wchar_t* const columns[] = {
        L"  IdentityFields.IdentityField,",
        L"  CASE WHEN IdentityFields.HotelCustomerNumber = -1 THEN NULL ELSE Customer.LastName END AS LastName,",
        L"  Customer.HotelNumber,", L"  IdentityFields.HotelCustomerNumber", L"FROM IdentityFields  WITH (NOLOCK)"};
    const wchar_t* const hotelConditions[] = {L"  AND Customer.CustomerTypeNumber = 7",
                                              L"  AND ISNULL(Customer.HotelNumber, 0) >= 0"};
    TStrings* select = SelectSQL();
    select->Clear();
    select->Add(L"/*TIdentityFX.SelectIdentity*/SELECT IdentityFields.DBTableName,");
    for (const wchar_t* line : columns) select->Add(line);
    select->Add(L"INNER JOIN Customer  WITH (NOLOCK) ON Customer.CustomerNumber = IdentityFields.HotelCustomerNumber");
    for (const wchar_t* line : hotelConditions) select->Add(line);
    select->Add(L"WHERE ((DBTableName = 'BILLIDENTITY') OR (DBTableName = 'INVOICEIDENTITY'))");
    select->Add(L"UNION");
    select->Add(L"SELECT IdentityFields.DBTableName,");
    for (const wchar_t* line : columns) select->Add(line);
    select->Add(L"INNER JOIN Customer  WITH (NOLOCK) ON Customer.HotelNumber = IdentityFields.HotelCustomerNumber");
    for (const wchar_t* line : hotelConditions) select->Add(line);
    select->Add(L"WHERE ((DBTableName = 'CANCELLATIONIDENTITY') OR (DBTableName = 'RESERVATIONIDENTITY'))");
    select->Add(L"ORDER BY DBTableName, HotelCustomerNumber");
}

void IdentityFXStartup() { SeriesList = nullptr; }

void IdentityFXCleanup()
{
    delete SeriesList;
    SeriesList = nullptr;
}

namespace {

const TModuleRegistration Registration(TModulePlace::IdentityFX, &IdentityFXStartup, &IdentityFXCleanup);

}  // namespace
