#include "CashBoxFX.h"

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
    TCashBoxFX cashBox(nullptr, AState);
    cashBox.Properties()->SetPK_CashBox(ACashBoxId);
    TBasicClient* client = cashBox.Client();
    client->Open();
    if (client->IsEmpty()) return false;
    client->Edit();
    cashBox.Properties()->SetOpenCount(cashBox.Properties()->OpenCount() + 1);
    return client->ExtApplyUpdates();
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
