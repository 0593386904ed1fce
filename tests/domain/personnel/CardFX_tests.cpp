// Cards and their personnel links: the newest card of a card number, matched as plain text;
// links that are closed and reopened; the user of a login card.
#include "DomainTablesTest.h"

#include "CardFX.h"
#include "PersonnelCardXTabFX.h"

namespace {

class CardFXTest : public DomainTablesTest {
protected:
    void SetUp() override
    {
        DomainTablesTest::SetUp();
        CreateTables({L"Card", L"PersonnelCardXTab", L"CardTypeXTab", L"CardType"});
        // The columns of the personnel table the card login reads.
        State->Execute(L"CREATE TABLE Personel (UserIDNumber int PRIMARY KEY, UserIDCode varchar(20), "
                       L"PASSWD varchar(10))");
    }
    int AddCard(const String& cardString, int logNumber) { return TCardFX::CardAdd(State, cardString, logNumber); }
    std::vector<String> Links()
    {
        return Rows(L"SELECT UserIDNumber, FK_Card, LogNumberCreate, LogNumberDelete "
                    L"FROM PersonnelCardXTab ORDER BY UserIDNumber");
    }
};

TEST_F(CardFXTest, CardsAreAddedFoundAndChanged)
{
    const int card = AddCard(L"first", 3);
    EXPECT_EQ(AddCard(L"second", 4), card + 1);
    int found = -1;
    EXPECT_TRUE(TCardFX::CardExist(L"second", found));
    EXPECT_EQ(found, card + 1);
    EXPECT_FALSE(TCardFX::CardExist(L"third", found));
    EXPECT_EQ(found, 0);
    TCardFX::CardUpdate(State, card, L"changed");
    String text;
    EXPECT_TRUE(TCardFX::GetCardString(card, text));
    EXPECT_EQ(text, L"changed");
    EXPECT_FALSE(TCardFX::GetCardString(99, text));
    EXPECT_EQ(text, L"");
    EXPECT_NE(ErrorOf([] { TCardFX::CardAdd(TXState::GetDefaultState(), L"x", 1); }).find(L"ReadOnly"), String::npos);
}

TEST_F(CardFXTest, ACardNumberFindsTheNewestCardOfThatNumber)
{
    AddCard(L" ;^1234?tpbc ", 5);
    AddCard(L" x& 1234?TPBC ", 9);
    AddCard(L" ;^1234?none ", 12);  // no card of the suite
    AddCard(L" ;^51234?tpbc ", 11);
    String found;
    EXPECT_TRUE(TCardFX::GetCardStringByCardNo(L"1234", found));
    EXPECT_EQ(found, L" x& 1234?TPBC ");
    EXPECT_FALSE(TCardFX::GetCardStringByCardNo(L"4321", found));
    EXPECT_EQ(found, L"");
}

TEST_F(CardFXTest, ACardNumberIsMatchedAsPlainText)
{
    // Each number only finds its own card, though the newest card would match every pattern
    // that the number's characters could form.
    const wchar_t* const numbers[] = {L"%", L"_234", L"12[3]4", L"12'34", L"1[2]34"};
    int log = 1;
    for (const wchar_t* number : numbers) AddCard(String(L" ;^") + number + L"?tpbc ", log++);
    AddCard(L" ;^1234?tpbc ", 100);
    for (const wchar_t* number : numbers) {
        String found;
        EXPECT_TRUE(TCardFX::GetCardStringByCardNo(number, found)) << number;
        EXPECT_EQ(found, String(L" ;^") + number + L"?tpbc ");
    }
}

TEST_F(CardFXTest, APersonnelLinkIsClosedAndOpenedAgainInItsRow)
{
    TPersonnelCardXTabFX::PersonnelCardAdd(State, 7, 3, 10);
    EXPECT_EQ(Links(), std::vector<String>{L"7|3|10|"});
    int card = 0, user = 0;
    EXPECT_TRUE(TPersonnelCardXTabFX::PersonnelCardExists(7, card));
    EXPECT_EQ(card, 3);

    TPersonnelCardXTabFX::PersonnelCardDelete(State, 7, 3, 11);
    EXPECT_EQ(Links(), std::vector<String>{L"7|3|10|11"});
    TPersonnelCardXTabFX::PersonnelCardDelete(State, 7, 3, 12);  // closed already
    EXPECT_EQ(Links(), std::vector<String>{L"7|3|10|11"});
    EXPECT_FALSE(TPersonnelCardXTabFX::PersonnelCardExists(7, card));
    EXPECT_FALSE(TPersonnelCardXTabFX::PersonnelCardAssigned(3, user));

    TPersonnelCardXTabFX::PersonnelCardAdd(State, 7, 3, 13);
    EXPECT_EQ(Links(), std::vector<String>{L"7|3|13|"});
    EXPECT_TRUE(TPersonnelCardXTabFX::PersonnelCardAssigned(3, user));
    EXPECT_EQ(user, 7);
}

class CardLoginTest : public CardFXTest {
protected:
    void SetUp() override
    {
        CardFXTest::SetUp();
        State->Execute(L"INSERT INTO Personel VALUES (7, 'ANNA', 'secret'), (8, 'BO', 'other')");
        State->Execute(L"INSERT INTO CardType (Enabled, Name, Type) VALUES (1, 'Login', 4), (0, 'Old login', 4), "
                       L"(1, 'Bonus', 2)");
        LoginCard = AddCard(L"login card", 1);
        DisabledCard = AddCard(L"disabled card", 2);
        BonusCard = AddCard(L"bonus card", 3);
        ClosedCard = AddCard(L"closed card", 4);
        State->Execute(L"INSERT INTO CardTypeXTab (FK_Card, FK_CardType) VALUES (" + IntToStr(LoginCard) + L", 1), (" +
                       IntToStr(DisabledCard) + L", 2), (" + IntToStr(BonusCard) + L", 3), (" + IntToStr(ClosedCard) +
                       L", 1)");
        for (int card : {LoginCard, DisabledCard, BonusCard})
            TPersonnelCardXTabFX::PersonnelCardAdd(State, 7, card, 20);
        TPersonnelCardXTabFX::PersonnelCardAdd(State, 8, ClosedCard, 20);
        TPersonnelCardXTabFX::PersonnelCardDelete(State, 8, ClosedCard, 21);
    }
    int LoginCard = 0, DisabledCard = 0, BonusCard = 0, ClosedCard = 0;
};

TEST_F(CardLoginTest, TheUserOfAnEnabledLoginCardWithAnOpenLink)
{
    String code, password;
    EXPECT_TRUE(TPersonnelCardXTabFX::GetUserInfoFromCard(LoginCard, ctLogin, code, password));
    EXPECT_EQ(code, L"ANNA");
    EXPECT_EQ(password, L"secret");
    struct TCase {
        int Card;
        TCardType Type;
        const char* Why;
    } const refused[] = {{DisabledCard, ctLogin, "disabled type"},
                         {LoginCard, ctBonus, "another kind"},
                         {ClosedCard, ctLogin, "closed link"}};
    for (const TCase& c : refused) {
        EXPECT_FALSE(TPersonnelCardXTabFX::GetUserInfoFromCard(c.Card, c.Type, code, password)) << c.Why;
        EXPECT_EQ(code + password, L"") << c.Why;
    }
}

TEST_F(CardLoginTest, ACardStringFindsItsOpenPersonnelLink)
{
    int first = 0, second = 0;
    TCardType type = ctUnknown;
    EXPECT_TRUE(TPersonnelCardXTabFX::FindByCardString(L"login card", first, second, type));
    EXPECT_EQ(first, LoginCard);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(type, ctLogin);
    EXPECT_FALSE(TPersonnelCardXTabFX::FindByCardString(L"closed card", first, second, type));
    EXPECT_EQ(first, -1);
    EXPECT_EQ(type, ctUnknown);
}

TEST_F(CardLoginTest, OpenByPrimaryKeyListsTheOpenLinksOfTheUsersGiven)
{
    TClientDataSet users(nullptr);
    users.FieldDefs().Add({L"UserIDNumber", ftInteger});
    users.CreateDataSet();
    TPersonnelCardXTabFX all(nullptr);
    all.OpenByPrimaryKey(&users);  // nobody listed: every open link
    EXPECT_EQ(all.Client()->RecordCount(), 2);  // the disabled card type drops out
    users.Append();
    users.Fields()[0]->SetValue(Variant(8));
    users.Post();
    TPersonnelCardXTabFX some(nullptr);
    some.OpenByPrimaryKey(&users);
    EXPECT_EQ(some.Client()->RecordCount(), 0);
    EXPECT_THROW(some.OpenByPrimaryKey(TCardXTabPrimaryKeys{{1, 2}}), EAbstractError);
}

}  // namespace
