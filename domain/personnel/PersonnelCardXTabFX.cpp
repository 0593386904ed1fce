/*
 * Reads and maintains the links between cards and personnel. A link is open while its
 * LogNumberDelete is null; closing one writes a log number there and keeps the row, and adding a
 * pair again can reopen it. The static functions each build a short-lived query, filter it by
 * user, card or both, and mostly rely on LocateOpenLink to find the open row. The instance methods
 * build the joined select from user to card type.
 */
#include "PersonnelCardXTabFX.h"

#include "QuorvelFX.h"

namespace {

const TPersonnelCardXTabDef& Def() { return *SchemaDef->PersonnelCardXTab(); }

// The prefixes PCX, P, Card and CT are the aliases that SetLinkSelect gives its tables, so both
// must change together.
const wchar_t* const LinkColumns = L"PCX.*,P.UserIDCode,P.Passwd,Card.CardString,CT.Type";

// Opens the client of a query filtered on one column and finds its open link.
bool LocateOpenLink(TPersonnelCardXTabFX& AQuery)
{
    // The caller sets its filter before this call. On success the client stands on the open link,
    // and the callers read or edit that row directly.
    AQuery.Client()->Open();
    return !AQuery.Client()->IsEmpty() && AQuery.Client()->Locate(Def().LogNumberDelete(), Variant::MakeNull(), {});
}

}  // namespace

TPersonnelCardXTabFX::TPersonnelCardXTabFX(TComponent* AOwner) : TBaseCardXTabFX(AOwner) { SetTableDef(&Def()); }

TPersonnelCardXTabFX::TPersonnelCardXTabFX(TComponent* AOwner, TXState* AState) : TBaseCardXTabFX(AOwner, AState)
{
    SetTableDef(&Def());
}

// Because the joins are inner ones, a user without an open link, or a card without an enabled
// type, gives no row. A card with two enabled types gives two rows for the one link.
void TPersonnelCardXTabFX::SetLinkSelect(const String& AColumns)
{
    const String hint = GetTableHintSQL();
    SelectSQL()->SetText(L"/*" + ClassName() + L".OpenByPrimaryKey*/ SELECT " + AColumns + L" FROM Personel P " + hint +
                         L"INNER JOIN PersonnelCardXTab PCX " + hint +
                         L" ON P.UserIDNumber=PCX.UserIDNumber AND PCX.LogNumberDelete IS NULL " + L"INNER JOIN Card " +
                         hint + L" ON PCX.FK_Card=Card.PK_Card " + L"INNER JOIN CardTypeXTab CTX " + hint +
                         L" ON Card.PK_Card=CTX.FK_Card " + L"INNER JOIN CardType CT " + hint +
                         L" ON CTX.FK_CardType=CT.PK_CardType AND CT.Enabled=1");
}

void TPersonnelCardXTabFX::ResetSelect(bool AValue)
{
    // The base goes first, since SetLinkSelect then replaces the select text with the joined one.
    TBaseCardXTabFX::ResetSelect(AValue);
    SetLinkSelect(LinkColumns);
}

void TPersonnelCardXTabFX::OpenByPrimaryKey(TClientDataSet* AClientDataset)
{
    SetLinkSelect(LinkColumns);
    if (AClientDataset && !AClientDataset->IsEmpty()) {
        // The false term (1=2) lets every user be added as an OR line. Users 5 and 9 give ((1=2)
        // OR (user=5) OR (user=9)). The loop leaves the passed dataset at its end.
        WhereSQL()->Add(L"AND ((1=2)");
        for (AClientDataset->First(); !AClientDataset->Eof(); AClientDataset->Next())
            WhereSQL()->Add(L"OR (P." + Def().UserIDNumber() + L"=" +
                            IntToStr(AClientDataset->Fields()[0]->AsInteger()) + L")");
        WhereSQL()->Add(L")");
    }
    Client()->Open();
}

bool TPersonnelCardXTabFX::FindByCardString(const String& CardString, int& APrimaryKey1, int& APrimaryKey2,
                                            TCardType& ACardType)
{
    return TBaseCardXTabFX::FindByCardString(ClassOf<TPersonnelCardXTabFX>(), CardString, APrimaryKey1, APrimaryKey2,
                                             ACardType);
}

// A pair for which the query returns no row is inserted; otherwise the returned row is changed, so
// the pair does not get a second one.
void TPersonnelCardXTabFX::PersonnelCardAdd(TXState* AState, int AUserIDNumber, int FK_Card, int LogNumberAdd)
{
    TPersonnelCardXTabFX query(nullptr, AState);
    query.Properties()->SetFK_Card(FK_Card);
    query.SetAsInteger(Def().UserIDNumber(), AUserIDNumber);
    query.Client()->Open();
    if (query.Client()->IsEmpty()) {
        query.Client()->Close();
        const String user = Def().UserIDNumber();
        const String card = Def().FK_Card();
        const String created = Def().LogNumberCreate();
        query.SQL()->SetText(L"INSERT INTO " + Def().TableName() + L" (" + user + L"," + card + L"," + created +
                             L") VALUES (:" + user + L",:" + card + L",:" + created + L")");
        query.ParamByName(user)->SetAsInteger(AUserIDNumber);
        query.ParamByName(card)->SetAsInteger(FK_Card);
        query.ParamByName(created)->SetAsInteger(LogNumberAdd);
        query.ExecSQL(false, true);
        return;
    }
    // The link of the two, open or closed, is opened again.
    query.Client()->Edit();
    // The new log number replaces the earlier one, and clearing LogNumberDelete is what makes the
    // link count as open.
    query.Properties()->SetLogNumberCreate(LogNumberAdd);
    query.Client()->FieldByName(Def().LogNumberDelete())->Clear();
    query.Client()->ExtApplyUpdates();
}

void TPersonnelCardXTabFX::PersonnelCardDelete(TXState* AState, int AUserIDNumber, int FK_Card, int LogNumberDelete)
{
    TPersonnelCardXTabFX query(nullptr, AState);
    query.Properties()->SetFK_Card(FK_Card);
    query.SetAsInteger(Def().UserIDNumber(), AUserIDNumber);
    if (!LocateOpenLink(query)) return;
    query.Client()->Edit();
    query.Properties()->SetLogNumberDelete(LogNumberDelete);
    query.Client()->ExtApplyUpdates();
}

// FK_Card is written only when true is returned. With several open links the caller gets the one
// that Locate finds first.
bool TPersonnelCardXTabFX::PersonnelCardExists(int AUserIDNumber, int& FK_Card)
{
    TPersonnelCardXTabFX query(nullptr);
    query.SetAsInteger(Def().UserIDNumber(), AUserIDNumber);
    if (!LocateOpenLink(query)) return false;
    FK_Card = query.Properties()->FK_Card();
    return true;
}

// The mirror of PersonnelCardExists: filtered by card alone, and UserIDNumber stays untouched on
// false.
bool TPersonnelCardXTabFX::PersonnelCardAssigned(int FK_Card, int& UserIDNumber)
{
    TPersonnelCardXTabFX query(nullptr);
    query.Properties()->SetFK_Card(FK_Card);
    if (!LocateOpenLink(query)) return false;
    UserIDNumber = query.GetAsInteger(Def().UserIDNumber());
    return true;
}

// Both texts are emptied first, so a false result leaves nothing from an earlier call in them.
bool TPersonnelCardXTabFX::GetUserInfoFromCard(int FK_Card, TCardType ACardType, String& AUserIDCode, String& APassword)
{
    // The password is handed to the caller only: it goes into no log and no message.
    AUserIDCode.clear();
    APassword.clear();
    TPersonnelCardXTabFX query(nullptr);
    query.SetLinkSelect(L"P.UserIDCode,P.Passwd");
    query.WhereSQL()->Clear();
    query.WhereSQL()->Add(L"AND PCX." + Def().FK_Card() + L" = " + IntToStr(FK_Card));
    // The joins already demand an open link and an enabled type; this narrows the row to the kind
    // asked for, so a card with only another kind gives false.
    query.WhereSQL()->Add(L"AND CT." + SchemaDef->CardType()->Type_() + L" = " + IntToStr(static_cast<int>(ACardType)));
    query.Open();
    if (query.IsEmpty()) return false;
    AUserIDCode = query.FieldByName(L"UserIDCode")->AsString();
    APassword = query.FieldByName(L"PASSWD")->AsString();
    return true;
}
