#include "CashBoxPersonelXTabFX.h"

namespace {

const wchar_t* const DepartmentField = L"FK_Department";

}  // namespace

bool TCashBoxPersonelXTabFX::DeleteForPersonel(TXState* AXState, int AUserIdNumber)
{
    if (AUserIdNumber <= 0) return true;
    TExtSQLQuery query(nullptr, AXState);
    query.SQL()->SetText(
        L"/*TCashBoxPersonelXTabFX.DeleteForPersonel*/DELETE CashBoxPersonelXTab WHERE FK_Personel = " +
        IntToStr(AUserIdNumber));
    query.ExecSQL();
    return true;
}

void TCashBoxPersonelXTabFX::SelectWithCashboxInfo()
{
    TTableDef* def = TableDef();
    def->PrefixAllAttr(L"CPX");
    // The cash box's department, filtered under a name of its own.
    const int department = def->Add(*def->GetItem(SchemaDef->CashBoxPersonelXTab()->FK_CashBox()), DepartmentField);
    def->Items(department)->FieldNamePrefix = L"CB";

    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*" + ClassName() + L".SelectWithCashboxInfo*/");
    SelectSQL()->Add(L"select CPX.*, CB.Name, CB.Amount");
    SelectSQL()->Add(L"from dbo.CashBoxPersonelXTab CPX with (NOLOCK)");
    SelectSQL()->Add(L"  inner join dbo.CashBox CB with (NOLOCK) on CPX.FK_Cashbox = CB.PK_Cashbox");
    Properties()->SetFK_Personel(0);
    SetAsInteger(DepartmentField, 0);
    CreateSQL();
}
