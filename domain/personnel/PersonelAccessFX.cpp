/*
 * Loads the access rows of one user and answers which level that user has for a function of a
 * program part. LoadAccessForUser fills the client of the shared instance and has to succeed
 * before HasAccess is asked, since a closed client makes HasAccess throw. The selector overload
 * and the customer form check only translate their argument and end in the same lookup. The shared
 * instance is created on demand, its destructor clears the pointer to it, and the module's cleanup
 * deletes it.
 */
#include "PersonelAccessFX.h"

#include "ModuleRegistry.h"
#include "PersonelAccessKL.h"

namespace {

TPersonelAccessFX* SharedAccess = nullptr;

}  // namespace

TPersonelAccessFX::TPersonelAccessFX(TComponent* AOwner) : TBasePersonelAccessFX(AOwner) {}

TPersonelAccessFX::TPersonelAccessFX(TComponent* AOwner, TXState* AState) : TBasePersonelAccessFX(AOwner, AState) {}

TPersonelAccessFX::~TPersonelAccessFX()
{
    // Other instances can be destroyed too; they must leave the pointer to the shared one alone.
    if (SharedAccess == this) SharedAccess = nullptr;
}

TPersonelAccessFX* TPersonelAccessFX::Shared()
{
    // The instance has no owner that would free it; PersonelAccessFXCleanup does that.
    if (!SharedAccess) SharedAccess = new TPersonelAccessFX(nullptr);
    return SharedAccess;
}

void TPersonelAccessFX::LoadAccessForUser(int AUserIDNumber)
{
    // The rows and the user they belong to are the shared instance's, whichever instance is
    // asked: a user number kept apart from its rows would answer for the wrong user.
    TPersonelAccessFX* shared = Shared();
    TBasicClient* client = shared->Client();
    // The number alone does not prove that rows are loaded, so a closed client is read again even
    // for the same user.
    if (AUserIDNumber == shared->FUserIDNumber && client->Active()) {
        client->First();
        return;
    }
    client->Close();
    shared->Properties()->SetUserIdNumber(AUserIDNumber);
    client->Open();
    // Stored only after Open has returned: if loading user 9 fails after user 5, the number stays
    // 5 and the next call for 9 tries again.
    shared->FUserIDNumber = AUserIDNumber;
}

TAccessLevel TPersonelAccessFX::HasAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber)
{
    TBasicClient* client = ClientIfCreated();
    if (!client || !client->Active())
        throw Exception(ClassName() + L".HasAccess: No Access data is loaded for UserIDNumber; " +
                        IntToStr(FUserIDNumber) + L"!\r\nDataset is closed!");
    const TPersonelAccessDef* def = SchemaDef->PersonelAccess();
    // The key is user, area and function together. A missing row grants full access, so a
    // restriction exists only where a row states it.
    if (!client->Locate(def->UserIdNumber() + L";" + def->AreaNumber() + L";" + def->AreaFunctionNumber(),
                        VarArrayOf({FUserIDNumber, static_cast<int>(AAreaNumber), AAreaFunctionNumber}), {}))
        return alReadWrite;
    TField* access = client->FieldByName(def->Access());
    if (access->IsNull()) return alReadWrite;
    const int level = access->AsInteger();
    // The stored number is cast only inside the range from alReadOnly to alNoAccess; a new level
    // outside that range would be answered as alNoAccess until this test is widened.
    return level >= alReadOnly && level <= alNoAccess ? static_cast<TAccessLevel>(level) : alNoAccess;
}

TAccessLevel TPersonelAccessFX::HasAccess(int AAreaFunctionNumber, TSelectorAreaFunctions AAreaNumber)
{
    return HasAccess(AAreaFunctionNumber, SelectorAreaToProgramPart(AAreaNumber));
}

String TPersonelAccessFX::GetAreaFunctionName(int AAreaFunctionNumber, TProgramPart AAreaNumber)
{
    const auto names = AreaFunctionNames(AAreaNumber);
    if (AAreaFunctionNumber < 0 || static_cast<size_t>(AAreaFunctionNumber) >= names.size()) return String();
    return String(names[AAreaFunctionNumber]);
}

// Only prepares the statement; the caller opens it. Max without GROUP BY gives one row even when
// nothing matches, and its value is then NULL. The column MaxAreaNumber holds the highest function
// number, not an area number.
void TPersonelAccessFX::SelectMaxAreaFunctionNumber(int AAreaNumber, int AUserID)
{
    SelectSQL()->SetText(L"/*" + ClassName() +
                         L".SelectMaxAreaFunctionNumber*/SELECT Max(AreaFunctionNumber) AS MaxAreaNumber FROM "
                         L"PersonelAccess" +
                         GetTableHintSQL());
    WhereSQL()->Clear();
    WhereSQL()->Add(L"AND AreaNumber=" + IntToStr(AAreaNumber));
    WhereSQL()->Add(L"AND UserIDNumber=" + IntToStr(AUserID));
}

namespace {

// The selector's areas and the program part each starts: the one table both directions read.
// A part not listed (the selector itself, imports, interfaces, the night audit's loader, ...)
// has no area of its own; the dummy area, for system and master logins, stands for every part.
constexpr struct {
    TProgramPart Part;
    TSelectorAreaFunctions Area;
} SelectorAreas[] = {
    {ppReception, afExecBooking},     {ppCashier, afExecCashier},       {ppMarketing, afExecMarketing},
    {ppManagement, afExecManagement}, {ppHotelSetup, afExecHotelSetUp}, {ppReports, afExecReports},
    {ppNightAudit, afExecNightAudit}, {ppWebUpdate, afExecNewVersion},
};

}  // namespace

// For example afExecBooking gives ppReception, while afExecDummy has no entry and gives ppAll.
TProgramPart TPersonelAccessFX::SelectorAreaToProgramPart(TSelectorAreaFunctions AArea)
{
    for (const auto& entry : SelectorAreas)
        if (entry.Area == AArea) return entry.Part;
    return ppAll;
}

TSelectorAreaFunctions TPersonelAccessFX::ProgramPartToSelectorArea(TProgramPart AArea)
{
    for (const auto& entry : SelectorAreas)
        if (entry.Part == AArea) return entry.Area;
    return afExecDummy;
}

TAccessLevel TPersonelAccessFX::CheckAccessCustomerForm(TChosenType AGuestType)
{
    // The numbers are positions in the marketing name list: ctAgency gives 4, which is "Agency :"
    // there, and a type without a case gives 0, "Guest :". Renumbering either side alone would
    // check the wrong right.
    int function = 0;
    switch (AGuestType) {
        case ctContactPerson: function = 1; break;
        case ctCompany: function = 2; break;
        case ctCompanyCorp: function = 3; break;
        case ctAgency: function = 4; break;
        case ctAgencyCorp: function = 5; break;
        case ctAgent: function = 6; break;
        case ctSalesChannel: function = 7; break;
        default: function = 0; break;
    }
    return Shared()->HasAccess(function, ppMarketing);
}

void PersonelAccessFXStartup() { SharedAccess = nullptr; }

// Deleting a null pointer does nothing, so this also works when Shared() was never called.
void PersonelAccessFXCleanup()
{
    delete SharedAccess;
    SharedAccess = nullptr;
}

namespace {

const TModuleRegistration Registration(TModulePlace::PersonelAccessFX, &PersonelAccessFXStartup,
                                       &PersonelAccessFXCleanup);

}  // namespace
