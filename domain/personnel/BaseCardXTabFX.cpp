#include "BaseCardXTabFX.h"

#include "QuorvelFX.h"

#include <memory>

namespace {

// Every card link table names these columns alike.
const TReservationCardXTabDef& LinkDef() { return *SchemaDef->ReservationCardXTab(); }

}  // namespace

TCardXTabAccess::TCardXTabAccess(TExtQuery* Owner) : TTableAccess(Owner)
{
    const TTableDef* def = Owner->TableDef();
    if (!def) return;
    for (int i = 0; i < def->Count() && FPrimaryKeySecond.empty(); ++i) {
        const TAttribute* attribute = def->Items(i);
        if (!attribute->KeyField) continue;
        (FPrimaryKeyFirst.empty() ? FPrimaryKeyFirst : FPrimaryKeySecond) = attribute->FieldName;
    }
}

int TCardXTabAccess::FK_Card() const { return FExtQuery->GetAsInteger(LinkDef().FK_Card()); }
void TCardXTabAccess::SetFK_Card(int Value) { FExtQuery->SetAsInteger(LinkDef().FK_Card(), Value); }
int TCardXTabAccess::LogNumberCreate() const { return FExtQuery->GetAsInteger(LinkDef().LogNumberCreate()); }
void TCardXTabAccess::SetLogNumberCreate(int Value) { FExtQuery->SetAsInteger(LinkDef().LogNumberCreate(), Value); }
int TCardXTabAccess::LogNumberDelete() const { return FExtQuery->GetAsInteger(LinkDef().LogNumberDelete()); }
void TCardXTabAccess::SetLogNumberDelete(int Value) { FExtQuery->SetAsInteger(LinkDef().LogNumberDelete(), Value); }
TCardType TCardXTabAccess::Type() const { return static_cast<TCardType>(FExtQuery->GetAsInteger(L"Type")); }

int TCardXTabAccess::PrimaryKeyValue(bool ASecond) const
{
    return FExtQuery->GetAsInteger(ASecond ? FPrimaryKeySecond : FPrimaryKeyFirst);
}

TBaseCardXTabFX::TBaseCardXTabFX(TComponent* AOwner) : TExtQuery(AOwner) {}

TBaseCardXTabFX::TBaseCardXTabFX(TComponent* AOwner, TXState* AState) : TExtQuery(AOwner, AState) {}

// The access object goes before the query it works on.
TBaseCardXTabFX::~TBaseCardXTabFX() { FProperties.reset(); }

TCardXTabAccess* TBaseCardXTabFX::Properties()
{
    if (!FProperties) FProperties = std::make_unique<TCardXTabAccess>(this);
    return FProperties.get();
}

void TBaseCardXTabFX::ResetSelect(bool /*AValue*/) { ClearSQL(false); }

void TBaseCardXTabFX::OpenByPrimaryKey(const TCardXTabPrimaryKeys& /*APrimaryKeys*/)
{
    throw EAbstractError(L"Abstract Error");
}

void TBaseCardXTabFX::OpenByCardString(const String& CardString)
{
    ResetSelect(true);
    WhereSQL()->Add(L"AND Card.CardString = :CardString");
    CreateSQL();
    ParamByName(L"CardString")->SetAsString(CardString);
    Client()->Open();
}

bool TBaseCardXTabFX::FindByCardString(const TClassRef<TBaseCardXTabFX>& AClass, const String& CardString,
                                       int& APrimaryKey1, int& APrimaryKey2, TCardType& ACardType)
{
    APrimaryKey1 = -1;
    APrimaryKey2 = -1;
    ACardType = ctUnknown;
    std::unique_ptr<TBaseCardXTabFX> query(AClass.Create(static_cast<TComponent*>(nullptr)));
    query->OpenByCardString(CardString);
    if (query->Client()->IsEmpty()) return false;
    APrimaryKey1 = query->Properties()->PrimaryKeyValue(false);
    if (query->PrimaryKeySet() == pksTwo) APrimaryKey2 = query->Properties()->PrimaryKeyValue(true);
    ACardType = query->Properties()->Type();
    return true;
}
