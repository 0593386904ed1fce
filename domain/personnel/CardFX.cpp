#include "CardFX.h"

String LikeLiteral(const String& AText)
{
    String pattern;
    for (wchar_t c : AText) {
        if (c == L'[' || c == L'%' || c == L'_')
            pattern += String(L"[") + c + L"]";
        else
            pattern += c;
    }
    return pattern;
}

int TCardFX::CardAdd(TXState* AState, const String& ACardString, int ALogNumber)
{
    TCardFX query(nullptr, AState);
    query.Insert();
    query.Properties()->SetCardString(ACardString);
    query.Properties()->SetLogNumber(ALogNumber);
    query.ExecSQL(false, true);
    int identity = 0;
    query.GetIdentity(identity);
    return identity;
}

bool TCardFX::CardExist(const String& ACardString, int& PK_Card)
{
    TCardFX query(nullptr);
    query.Properties()->SetCardString(ACardString);
    query.Open();
    if (query.IsEmpty()) {
        PK_Card = 0;
        return false;
    }
    PK_Card = query.Properties()->PK_Card();
    return true;
}

bool TCardFX::GetCardString(int PK_Card, String& CardString)
{
    CardString.clear();
    TCardFX query(nullptr);
    query.Properties()->SetPK_Card(PK_Card);
    query.Open();
    if (query.IsEmpty()) return false;
    CardString = query.Properties()->CardString();
    return true;
}

bool TCardFX::GetCardStringByCardNo(const String& ACardNo, String& CardString)
{
    CardString.clear();
    TCardFX query(nullptr);
    query.SelectByCardNo(ACardNo);
    query.Open();
    if (query.IsEmpty()) return false;
    CardString = query.Fields()[0]->AsString();
    return true;
}

void TCardFX::CardUpdate(TXState* AState, int PK_Card, const String& ACardString)
{
    TCardFX query(nullptr, AState);
    query.Properties()->SetPK_Card(PK_Card);
    query.Edit();
    query.Properties()->SetCardString(ACardString);
    query.ExecSQL(false, true);
}

void TCardFX::SelectByCardNo(const String& ACardNo)
{
    // The number of a track ("^<number>?" or "& <number>?") of a card that carries the marker
    // tpbc; the number is bound, so the server forms the patterns, and escaped, so that it
    // matches only itself.
    SelectSQL()->SetText(L"select CardString FROM dbo.Card  WITH (NOLOCK)");
    SelectSQL()->Add(L"WHERE ((CardString LIKE '%^' + :CardNo + '[?]% ') OR (CardString LIKE ' %& ' + :CardNo + "
                     L"'[?]% ')) AND ((CardString LIKE ' %tpbc% ') OR (CardString LIKE ' %TPBC% '))");
    SetOrderBy(L"order by LogNumber desc");
    CreateSQL();
    ParamByName(L"CardNo")->SetAsString(LikeLiteral(ACardNo));
}
