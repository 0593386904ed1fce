// Cash boxes: marking as deleted, the selects of the lists, the shared list, the drawer count and
// the cash boxes of a user.
#include "PersonnelTestSupport.h"

#include <chrono>
#include <cmath>
#include <future>

#include "CashBoxPersonelXTabFX.h"
#include "HotelSetupTX.h"

namespace {

class CashBoxFX : public PersonnelTest {
protected:
    void SetUp() override
    {
        PersonnelTest::SetUp();
        State->Execute(L"INSERT INTO dbo.System (NUMBER, SYSTEMDATE) VALUES (1, '20260314')");
        State->Execute(L"INSERT INTO dbo.CashBox (Name, Amount, CashRegisterMarking, FK_Department, MarkAsDeleted, "
                       L"OpenCount) VALUES ('System', 0, NULL, NULL, NULL, 0), ('Front', 10, 'R1', 1, NULL, 2), "
                       L"('Bar', 20, 'R2', 2, '2026-01-01', NULL), ('Spare', 30, NULL, 1, NULL, 0)");
        State->Execute(L"INSERT INTO dbo.CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (2, 5), (3, 5), (2, 6)");
    }
    static String Names(TCashBoxFX& AQuery)
    {
        AQuery.Open();
        String names;
        for (; !AQuery.Eof(); AQuery.Next()) names += (names.empty() ? L"" : L",") + AQuery.Properties()->Name();
        return names;
    }
};

TEST_F(CashBoxFX, DeleteMarksTheRowAndSendsNothing)
{
    TCashBoxFX boxes(nullptr, State);
    boxes.Properties()->SetPK_CashBox(2);
    boxes.Client()->Open();
    boxes.Delete();
    EXPECT_EQ(boxes.Client()->RecordCount(), 1);
    EXPECT_NEAR(boxes.Properties()->MarkAsDeleted(), THotelSetupTX::SystemDateTimeGet(), 1.0 / 24);
    EXPECT_EQ(std::floor(boxes.Properties()->MarkAsDeleted()), EncodeDate(2026, 3, 14));
    EXPECT_TRUE(boxes.Client()->UpdatesPending());
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM dbo.CashBox WHERE MarkAsDeleted IS NOT NULL"), std::vector<String>{L"1"});

    // Without a current row nothing happens.
    TCashBoxFX none(nullptr, State);
    none.Properties()->SetPK_CashBox(99);
    none.Client()->Open();
    none.Delete();
    EXPECT_FALSE(none.Client()->UpdatesPending());
    TCashBoxFX closed(nullptr, State);
    closed.Delete();
    EXPECT_EQ(closed.ExecSQLMode(), esqlNone);
}

TEST_F(CashBoxFX, TheListSelects)
{
    const struct {
        const wchar_t* Name;
        std::function<void(TCashBoxFX&)> Build;
        const wchar_t* Found;
    } cases[] = {
        {L"not the system's", [](TCashBoxFX& q) { q.ExcludeSystem(); }, L"Front,Bar,Spare"},
        {L"selectable", [](TCashBoxFX& q) { q.SelectSelectable(); }, L"Front"},
        {L"active", [](TCashBoxFX& q) { q.SelectOnlyActive(); }, L"System,Front,Spare"},
        {L"of departments", [](TCashBoxFX& q) { q.SelectForDepartment(L"1, 2"); }, L"Front,Bar,Spare"},
        {L"of no department list", [](TCashBoxFX& q) { q.SelectForDepartment(L""); }, L"System,Front,Bar,Spare"},
        {L"the edit list", [](TCashBoxFX& q) { q.SelectForEditList(); }, L"System,Front,Bar,Spare"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCashBoxFX query(nullptr);
        c.Build(query);
        EXPECT_EQ(Names(query), c.Found);
    }
    TCashBoxFX edit(nullptr);
    edit.SelectForEditList();
    edit.Open();
    EXPECT_EQ(edit.SQLText(), L"/*TCashBoxFX.SelectForEditList*/ SELECT PK_CashBox, Name, Amount FROM Cashbox WITH "
                              L"(NOLOCK) ");
    EXPECT_EQ(edit.FieldCount(), 3);

    TCashBoxFX hostile(nullptr);
    EXPECT_EQ(
        ErrorOf([&] { hostile.SelectForDepartment(L"1) OR (1=1"); }).rfind(L"TCashBoxFX.SelectForDepartment: ", 0), 0u);
    EXPECT_EQ(Names(hostile), L"System,Front,Bar,Spare");
}

TEST_F(CashBoxFX, TheSharedListKnowsTheSystemsCashBox)
{
    EXPECT_EQ(TCashBoxFX::GetSystemId(), 1);
    EXPECT_EQ(TCashBoxFX::Shared()->Client()->RecordCount(), 4);
    EXPECT_EQ(TCashBoxFX::Shared(), TCashBoxFX::Shared());

    CashBoxFXCleanup();
    State->Execute(L"UPDATE dbo.CashBox SET Name = 'Main' WHERE Name = 'System'");
    EXPECT_THROW(TCashBoxFX::GetSystemId(), EVariantError);
}

TEST_F(CashBoxFX, LogOpenTrayCountsOneOpening)
{
    EXPECT_TRUE(TCashBoxFX::LogOpenTray(State, 2));
    EXPECT_TRUE(TCashBoxFX::LogOpenTray(State, 3));  // never counted before
    EXPECT_FALSE(TCashBoxFX::LogOpenTray(State, 99));
    EXPECT_EQ(Rows(L"SELECT Name, OpenCount FROM dbo.CashBox ORDER BY PK_CashBox"),
              (std::vector<String>{L"System|0", L"Front|3", L"Bar|1", L"Spare|0"}));
}

// Two workstations open one drawer at once: the second one's count waits for the first one's
// transaction and then counts on top of it, so both openings count.
TEST_F(CashBoxFX, TwoWorkstationsOpeningOneDrawerAtOnceBothCount)
{
    TXState* first = TXState::Get(L"First", nullptr, false, true);
    TXState* second = TXState::Get(L"Second", nullptr, false, true);
    second->SetLockTimeOut(30000);  // waits for the first one's transaction, however slow the machine
    first->BeginTrans();
    ASSERT_TRUE(TCashBoxFX::LogOpenTray(first, 2));
    auto counted = std::async(std::launch::async, [&] { return TCashBoxFX::LogOpenTray(second, 2); });
    EXPECT_EQ(counted.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the second count did not wait for the first one's transaction";
    first->Commit();
    EXPECT_TRUE(counted.get());
    EXPECT_EQ(Rows(L"SELECT OpenCount FROM dbo.CashBox WHERE PK_CashBox = 2"), std::vector<String>{L"4"});
}

TEST_F(CashBoxFX, TheCashBoxesOfAUser)
{
    EXPECT_TRUE(TCashBoxPersonelXTabFX::DeleteForPersonel(State, 0));
    EXPECT_EQ(Count(L"dbo.CashBoxPersonelXTab"), 3);

    TCashBoxPersonelXTabFX links(nullptr);
    links.SelectWithCashboxInfo();
    links.Properties()->SetFK_Personel(5);
    links.SetAsInteger(L"FK_Department", 2);
    links.Open();
    ASSERT_FALSE(links.Eof());
    EXPECT_EQ(links.Properties()->FK_CashBox(), 3);
    EXPECT_EQ(links.FieldByName(L"Name")->AsString(), L"Bar");
    links.Next();
    EXPECT_TRUE(links.Eof());
    EXPECT_NE(links.SQLText().find(L"WHERE CPX.FK_Personel=:FK_Personel\r\nAND CB.FK_Department=:FK_Department"),
              String::npos)
        << links.SQLText();

    EXPECT_TRUE(TCashBoxPersonelXTabFX::DeleteForPersonel(State, 5));
    EXPECT_EQ(Rows(L"SELECT FK_CashBox, FK_Personel FROM dbo.CashBoxPersonelXTab"), std::vector<String>{L"2|6"});
}

}  // namespace
