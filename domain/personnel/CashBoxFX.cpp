#include "CashBoxFX.h"

#include "DataComponents.h"
#include "HotelSetupTX.h"
#include "ModuleRegistry.h"
#include "SQLIntegerList.h"

namespace {

TCashBoxFX* SharedCashBoxes = nullptr;

}  // namespace

TCashBoxFX::~TCashBoxFX()
{
    if (SharedCashBoxes == this) SharedCashBoxes = nullptr;
}

void TCashBoxFX::Delete()
{
    TDataSet* dataset = ActiveDataset();
    if (!dataset->Active() || dataset->Eof()) return;
    dataset->Edit();
    Properties()->SetMarkAsDeleted(THotelSetupTX::SystemDateTimeGet());
    dataset->Post();
}

void TCashBoxFX::ExcludeSystem() { WhereSQL()->Add(L"AND Name <> 'System'"); }

void TCashBoxFX::SelectSelectable()
{
    WhereSQL()->Add(L"AND Name <> 'System' AND NOT CashRegisterMarking IS NULL AND MArkAsDeleted IS NULL");
}

void TCashBoxFX::SelectOnlyActive() { WhereSQL()->Add(L"AND ISNULL(MarkAsDeleted, 0) = 0"); }

void TCashBoxFX::SelectForDepartment(const String& APK_DepartmentCSV)
{
    const String departments = SQLIntegerList(APK_DepartmentCSV, L"TCashBoxFX.SelectForDepartment");
    if (!departments.empty()) WhereSQL()->Add(L"AND FK_Department IN (" + departments + L")");
}

void TCashBoxFX::SelectForEditList()
{
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*" + ClassName() + L".SelectForEditList*/ SELECT PK_CashBox, Name, Amount FROM Cashbox" +
                     GetTableHintSQL());
}

TCashBoxFX* TCashBoxFX::Shared()
{
    if (!SharedCashBoxes) {
        auto fx = std::make_unique<TCashBoxFX>(nullptr);
        fx->Client()->Open();
        SharedCashBoxes = fx.release();
    }
    return SharedCashBoxes;
}

int TCashBoxFX::GetSystemId()
{
    return Shared()
        ->Client()
        ->Lookup(SchemaDef->CashBox()->Name(), Variant(L"System"), SchemaDef->CashBox()->PK_CashBox())
        .ToInteger();
}

bool TCashBoxFX::LogOpenTray(TXState* AState, int ACashBoxId)
{
    // Counted by the server in one statement: two workstations opening the drawer at once
    // count twice. A drawer never counted before starts from 0.
    TExtSQLQuery query(nullptr, AState);
    query.SQL()->SetText(L"/*TCashBoxFX.LogOpenTray*/UPDATE dbo.CashBox SET OpenCount = ISNULL(OpenCount, 0) + 1 "
                         L"WHERE PK_CashBox = " +
                         IntToStr(ACashBoxId));
    return query.ExecSQL() > 0;
}

void CashBoxFXStartup() { SharedCashBoxes = nullptr; }

void CashBoxFXCleanup()
{
    delete SharedCashBoxes;
    SharedCashBoxes = nullptr;
}

namespace {

const TModuleRegistration Registration(TModulePlace::CashBoxFX, &CashBoxFXStartup, &CashBoxFXCleanup);

}  // namespace
