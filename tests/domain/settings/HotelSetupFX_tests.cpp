// The settings query: reads by search key, control enabling, writes on a named state, the row
// lock, the system date and the page names of a settings list.
#include "SettingsTestSupport.h"

#include <cmath>

#include "Controls.h"
#include "ModuleRegistry.h"
#include "PersonelTL.h"

namespace {

// Starts each test with six settings rows of user groups 0 to 4, some without a label. Tests rely
// on that number: they count to 6 or 7 and take row numbers above 6 for rows they added.
class HotelSetupFX : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue, LabelName, UserGroup) VALUES "
                       L"('EnableHotelColor', '1', 'Colour', 0), ('Empty', '', NULL, 0), "
                       L"('Other', 'x', 'Other', 2), ('Group1', 'g1', '', 1), ('Group3', 'g3', 'Three', 3), "
                       L"('EMail_Host', 'mail', 'Mail', 4)");
    }
    // An open instance on the default state, as the facade keeps it.
    std::unique_ptr<THotelSetupFX> Opened()
    {
        auto fx = std::make_unique<THotelSetupFX>(nullptr);
        fx->Client()->Open();
        return fx;
    }
    // Reads the table directly, past the instance's cache, so a test can compare both sides. The
    // key goes into the statement unescaped and must not contain quotes.
    String Stored(const String& key)
    {
        const auto rows = Rows(L"SELECT KeyValue FROM dbo.HotelSetup WHERE SEARCHKEY = '" + key + L"'");
        // A missing or doubled key gives a text such as "(2 rows)", so a comparison with a value
        // also proves that there is exactly one row.
        return rows.size() == 1 ? rows[0] : L"(" + IntToStr(static_cast<int>(rows.size())) + L" rows)";
    }
};

TEST_F(HotelSetupFX, ReadsTheRowOfTheKeyOrTheDefault)
{
    auto fx = Opened();
    // A row with an empty value is treated like a missing one: "Empty" answers the default "d",
    // not "".
    struct TCase {
        const wchar_t* Key;
        const wchar_t* Default;
        const wchar_t* Expected;
    } cases[] = {
        {L"enablehotelcolor", L"0", L"1"},  // case ignored
        {L"Missing", L"d", L"d"},
        {L"Missing", L"", L""},
        {L"Empty", L"d", L"d"},
        {L"Empty", L"", L""},
        {L"Other", L"", L"x"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key + String(L"/") + c.Default);
        EXPECT_EQ(fx->Setting(c.Key, c.Default), c.Expected);
    }
    EXPECT_EQ(fx->Setting(hsEnableHotelColor), L"1");
}

TEST_F(HotelSetupFX, TheCurrentRowMatchedInAnotherCaseIsReadWithoutMoving)
{
    auto fx = Opened();
    TClientDataSet& client = *fx->Client();
    // Puts the cursor on the row beforehand. The read should recognise it despite the other case
    // and return before it searches or builds an index.
    ASSERT_TRUE(client.Locate(L"SEARCHKEY", Variant(L"Other"), {}));
    const int at = client.RecNo();
    EXPECT_EQ(fx->Setting(L"OTHER", L""), L"x");
    EXPECT_EQ(client.RecNo(), at);
    EXPECT_EQ(client.IndexName(), L"");  // no index was needed
}

TEST_F(HotelSetupFX, AClosedInstanceRefusesReadsAndWrites)
{
    // Constructed but not opened. Reads and writes share the same reason, each behind a prefix
    // naming its method and the key.
    THotelSetupFX fx(nullptr);
    EXPECT_EQ(ErrorOf([&] { fx.Setting(L"Other", L""); }),
              L"THotelSetupFX.Setting: Error getting setting 'Other'\rHotelSetup-component is not active!");
    EXPECT_EQ(ErrorOf([&] { fx.SetSetting(L"Other", L"y", L"", L"", State); }),
              L"THotelSetupFX.SetSetting: Error writing setting 'Other'\rHotelSetup-component is not active!");
    // The write was refused before anything reached the database.
    EXPECT_EQ(Stored(L"Other"), L"x");
}

TEST_F(HotelSetupFX, KeysDifferingOnlyInCaseAreReportedOnceAndTheFirstRowWins)
{
    // The two keys are distinct in the table but equal for a search that ignores case, so they
    // cannot share a unique index.
    State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('ABC', 'first'), ('abc', 'second')");
    std::vector<String> reports;
    SetHotelSetupSilentReport(
        [&](const Exception& e, const String& extra) { reports.push_back(extra + L"|" + e.Message()); });
    auto fx = Opened();
    EXPECT_EQ(fx->Setting(L"abc", L""), L"first");
    EXPECT_EQ(fx->Setting(L"Other", L""), L"x");
    EXPECT_EQ(fx->Setting(L"ABC", L""), L"first");
    // Reopening loads the same doubled rows again, yet the single report expected below covers
    // this reading too.
    fx->Client()->Close();
    fx->Client()->Open();
    EXPECT_EQ(fx->Setting(L"Abc", L""), L"first");
    // The hook refers to the local vector, so it is removed before the vector goes out of scope.
    SetHotelSetupSilentReport(nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].substr(0, reports[0].find(L'|')),
              L"THotelSetupFX.Setting - Caused by invalid characters in hotelsetup. Need to be corrected to remove "
              L"the risk of using wrong record/value");

    // Without a hook the read goes on all the same.
    auto quiet = Opened();
    EXPECT_EQ(quiet->Setting(L"abc", L""), L"first");
}

// A key that another workstation doubles in another case after the first indexed read: the next
// reading reports it and goes on through a non-unique index, and writes of the key keep working,
// whether a read or a write comes first after the reading.
TEST_F(HotelSetupFX, AKeyDoubledInCaseAfterTheFirstReadIsReportedAndStaysWritable)
{
    std::vector<String> reports;
    SetHotelSetupSilentReport([&](const Exception&, const String& extra) { reports.push_back(extra); });
    // A second state with its own name plays the other workstation, so the row arrives without the
    // instance taking part.
    TXState* other = TXState::Get(L"Other", nullptr, false, true);
    // The flag decides whether a read or a write is the first to meet the doubled key after the
    // reload.
    const struct {
        const wchar_t* Key;
        const wchar_t* Doubled;
        const wchar_t* Value;  // the first row's
        bool ReadFirst;
    } cases[] = {{L"Other", L"OTHER", L"x", true}, {L"Group1", L"GROUP1", L"g1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        // Reports are counted per case, while the rows doubled by the first case stay in the table
        // for the second.
        reports.clear();
        auto fx = Opened();
        EXPECT_EQ(fx->Setting(c.Key, L""), c.Value);
        other->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('" + String(c.Doubled) +
                       L"', 'theirs')");
        // Closing and opening loads the table anew, this time with both spellings.
        fx->Client()->Close();
        fx->Client()->Open();
        if (c.ReadFirst) EXPECT_EQ(fx->Setting(c.Key, L""), c.Value);
        EXPECT_NO_THROW(fx->SetSetting(c.Key, L"mine", L"", L"", State));
        EXPECT_EQ(fx->Setting(c.Key, L""), L"mine");
        // Writing under the second spelling changes what the first one reads, so both still lead
        // to the same setting.
        EXPECT_NO_THROW(fx->SetSetting(c.Doubled, L"again", L"", L"", State));
        EXPECT_EQ(fx->Setting(c.Key, L""), L"again");
        // One report for the whole case, although the key was read and written several times.
        EXPECT_EQ(reports.size(), 1u);
    }
    SetHotelSetupSilentReport(nullptr);
}

TEST_F(HotelSetupFX, AReadEnablesAControlByTheRowsUserGroup)
{
    auto fx = Opened();
    // Rows of user group 0, 1 and 3, and a key without a row, for readers of groups 2, 0 and 1.
    const wchar_t* keys[] = {L"EnableHotelColor", L"Group1", L"Group3", L"Missing"};
    // The expectations follow the order of keys. For reader group 2 the row of group 1 disables
    // and that of group 3 enables; for group 0 both disable. A row of group 0 or a missing row
    // enables for either reader.
    struct TCase {
        int Reader;
        bool Enabled[4];
    } cases[] = {
        {ugSupervisor, {true, false, true, true}},
        {ugNone, {true, false, false, true}},
    };
    for (const TCase& c : cases)
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(String(keys[i]) + L" for " + IntToStr(c.Reader));
            fx->SetUserGroup(c.Reader);
            // Starting from both states shows that the read really sets the control and does not
            // just leave it as it was.
            for (bool before : {true, false}) {
                TControl control(nullptr);
                control.SetEnabled(before);
                // The read before moves the cursor to a row of another group.
                fx->Setting(L"Group3", L"");
                // With a missing key the cursor may still stand on Group3. For reader group 0 that
                // row would disable the control, so the expected true proves that its group was
                // not used.
                fx->Setting(keys[i], L"d", &control);
                EXPECT_EQ(control.Enabled(), c.Enabled[i]);
            }
        }
    // Group 1 readers leave every control as it is.
    fx->SetUserGroup(ugLumivask);
    // Both starting states have to survive, since either one alone could also be the result of a
    // fixed answer.
    for (const wchar_t* key : keys)
        for (bool before : {true, false}) {
            TControl control(nullptr);
            control.SetEnabled(before);
            fx->Setting(key, L"", &control);
            EXPECT_EQ(control.Enabled(), before) << key;
        }
    // Anything but a control is only read.
    TComponent other(nullptr);
    EXPECT_EQ(fx->Setting(L"Group1", L"", &other), L"g1");
}

TEST_F(HotelSetupFX, WritingAnExistingKeyUpdatesItsRowAndTheCache)
{
    auto fx = Opened();
    // The key is given in another case than the stored one. The row is found all the same and
    // keeps its spelling "Other".
    fx->SetSetting(L"other", L"y", L"Label", L"Text", State);
    EXPECT_EQ(Rows(L"SELECT SEARCHKEY, KeyValue, LabelName, TextValue FROM dbo.HotelSetup WHERE SEARCHKEY = 'Other'"),
              std::vector<String>{L"Other|y|Label|Text"});
    EXPECT_EQ(fx->Setting(L"Other", L""), L"y");
    // The cached row changes along with the stored one but is not left as a pending change, which
    // a later apply would write a second time.
    EXPECT_EQ(fx->Client()->ChangeCount(), 0);
    EXPECT_EQ(Count(L"dbo.HotelSetup"), 6);
}

TEST_F(HotelSetupFX, AKeyAnotherSessionInsertedMeanwhileIsUpdatedNotDoubled)
{
    auto fx = Opened();
    TXState* other = TXState::Get(L"Other", nullptr, false, true);
    // Inserted after the instance has loaded its rows, so the cache knows nothing of this key and
    // cannot decide between update and insert by itself.
    other->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('Late', 'theirs')");
    fx->SetSetting(L"Late", L"mine", L"", L"", State);
    // Stored answers a value for exactly one row, so this also rules out a second row for the key.
    EXPECT_EQ(Stored(L"Late"), L"mine");
    EXPECT_EQ(fx->Setting(L"Late", L""), L"mine");
    EXPECT_EQ(fx->Client()->ChangeCount(), 0);
}

TEST_F(HotelSetupFX, ANewKeyGetsARowWhoseNumberTheCacheCarries)
{
    auto fx = Opened();
    fx->SetSetting(hsEnableHotelColor, L"0", L"", L"", State);  // an existing one first
    fx->SetSetting(L"Brand new", L"v", L"L", L"T", State);
    const auto stored = Rows(L"SELECT HotelSetUpNumber, KeyValue, LabelName, TextValue FROM dbo.HotelSetup "
                             L"WHERE SEARCHKEY = 'Brand new'");
    ASSERT_EQ(stored.size(), 1u);
    // This read places the cursor on the new row; the properties used next take their number from
    // there.
    EXPECT_EQ(fx->Setting(L"brand NEW", L""), L"v");
    // The number assigned by the database is the first column, up to the first bar. The cached row
    // has to carry the same one.
    EXPECT_EQ(fx->Properties()->HotelSetUpNumber(), StrToInt(stored[0].substr(0, stored[0].find(L'|'))));
    EXPECT_GT(fx->Properties()->HotelSetUpNumber(), 0);
    EXPECT_EQ(stored[0].substr(stored[0].find(L'|')), L"|v|L|T");
    EXPECT_EQ(fx->Client()->ChangeCount(), 0);
    EXPECT_EQ(Stored(L"EnableHotelColor"), L"0");
}

TEST_F(HotelSetupFX, WritesNeedANamedStateAndFollowItsTransaction)
{
    auto fx = Opened();
    // One key exists and one does not, so both the update and the insert are tried without a
    // state.
    for (const wchar_t* key : {L"Other", L"NotThere"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ErrorOf([&] { fx->SetSetting(key, L"y", L"", L"", nullptr); }),
                  L"THotelSetupFX.ExecSQL: Do not use ReadOnly connection!");
        // After the refusal the cache still answers the old value or the default, as nothing was
        // written ahead of the check.
        EXPECT_EQ(fx->Setting(key, L"d"), key == String(L"Other") ? L"x" : L"d");
    }

    // Complete rows are compared, so a leftover in another column would be noticed as well.
    const auto before = Rows(L"SELECT * FROM dbo.HotelSetup ORDER BY HotelSetUpNumber");
    State->BeginTrans();
    fx->SetSetting(L"Other", L"y", L"", L"", State);
    // The transaction covers an update and an insert; rolling back has to undo both.
    fx->SetSetting(L"Rolled back", L"y", L"", L"", State);
    State->RollBack();
    EXPECT_EQ(Rows(L"SELECT * FROM dbo.HotelSetup ORDER BY HotelSetUpNumber"), before);
}

TEST_F(HotelSetupFX, HostileKeysAndTextsRoundTripVerbatim)
{
    auto fx = Opened();
    const String key = L"x'; DELETE FROM HotelSetup--";
    const String value = L"it's [50%] a_b]";
    const String label = L"]'; DROP TABLE HotelSetup--";
    // Snapshot of the six prepared rows, compared again at the end to show that quotes and
    // statement text in a key, value or label touched none of them.
    const auto others = Rows(L"SELECT * FROM dbo.HotelSetup ORDER BY HotelSetUpNumber");
    // The first call inserts the row and the second updates it, so the texts pass through both
    // statements.
    fx->SetSetting(key, value, label, L"%_'", State);
    fx->SetSetting(key, value + L"!", label, L"_%", State);  // now through the update
    EXPECT_EQ(Rows(L"SELECT SEARCHKEY, KeyValue, LabelName, TextValue FROM dbo.HotelSetup WHERE HotelSetUpNumber > 6"),
              std::vector<String>{key + L"|" + value + L"!|" + label + L"|_%"});
    EXPECT_EQ(Rows(L"SELECT * FROM dbo.HotelSetup WHERE HotelSetUpNumber <= 6 ORDER BY HotelSetUpNumber"), others);
    EXPECT_EQ(fx->Setting(key, L""), value + L"!");
    // A key that holds the wildcards of LIKE matches only itself.
    fx->SetSetting(L"Oth_r", L"w", L"", L"", State);
    // In a LIKE pattern the underscore stands for any one character, so "Oth_r" would match
    // "Other" and overwrite its "x" with "w".
    EXPECT_EQ(Stored(L"Other"), L"x");
}

TEST_F(HotelSetupFX, AValueTooLongIsRefusedByTheServerAndTheCacheKept)
{
    auto fx = Opened();
    const String truncated = L"String or binary data would be truncated.";
    // The server refuses the text, not the instance, so the cache must not take the new value
    // before the statement has succeeded.
    const String error = ErrorOf([&] { fx->SetSetting(L"Other", String(2001, L'v'), L"", L"", State); });
    EXPECT_NE(error.find(truncated), String::npos) << StringToUtf8(error);
    EXPECT_EQ(fx->Setting(L"Other", L""), L"x");
    // The dataset is not left in the middle of an edit, which would disturb the next read or
    // write.
    EXPECT_EQ(fx->Client()->State(), dsBrowse);
    EXPECT_EQ(Stored(L"Other"), L"x");
    // The same for a key without a row: neither the cache nor the table keeps anything of the
    // failed insert.
    EXPECT_NE(ErrorOf([&] { fx->SetSetting(L"Fresh", String(2001, L'v'), L"", L"", State); }).find(truncated),
              String::npos);
    EXPECT_EQ(fx->Setting(L"Fresh", L"none"), L"none");
    EXPECT_EQ(Count(L"dbo.HotelSetup"), 6);
}

TEST_F(HotelSetupFX, TheSettingsListGetsPagesAndLosesTheRowsOfDroppedPagesOnlyInMemory)
{
    THotelSetupFX fx(nullptr, State);
    fx.SelectForHotelSetupReport(false);
    // Selecting twice must not add the extra column twice, hence the expected field count of one
    // more than the table's.
    fx.SelectForHotelSetupReport(false);
    EXPECT_EQ(fx.TableDef()->Count(), SchemaDef->HotelSetup()->Count() + 1);  // PerHotel once
    fx.Client()->Open();
    fx.SetSetting(L"Other", L"y", L"", L"", State);
    // No member has this name, so its row is put on the page that is not shown instead of being
    // dropped.
    fx.SetSetting(L"hsNotAMember", L"n", L"", L"", State);
    // Fills in the page of each row, then takes out the rows of the pages listed here.
    // EnableHotelColor belongs to tpnMisc and disappears from the list.
    THotelSetupFX::UpdatePageName(fx.Client(), {tpnMisc});
    TClientDataSet& list = *fx.Client();
    // Neither the page names nor the removed row count as changes, so there is nothing that a
    // later apply could turn into statements.
    EXPECT_EQ(list.ChangeCount(), 0);
    EXPECT_EQ(list.IndexFieldNames(), L"PageName");
    std::vector<String> shown;
    for (list.First(); !list.Eof(); list.Next())
        shown.push_back(list.FieldByName(L"SEARCHKEY")->AsString() + L"|" + list.FieldByName(L"PageName")->AsString());
    for (const String& row : shown) EXPECT_EQ(row.find(L"EnableHotelColor"), String::npos) << row;
    // Six prepared rows and one added make seven; the dropped page takes one away.
    EXPECT_EQ(shown.size(), 6u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), L"EMail_Host|" + TabPageCaptions[tpnNotShown]), shown.end());
    // Nothing of this reaches the database, also when the list is applied later.
    int identity = 0;
    fx.GetIdentity(identity);
    EXPECT_EQ(Stored(L"EnableHotelColor"), L"1");
    EXPECT_EQ(Stored(L"Other"), L"y");
    // Still seven rows in the table, including the one missing from the list.
    EXPECT_EQ(Count(L"dbo.HotelSetup"), 7);
}

TEST_F(HotelSetupFX, TheEditorsPublicListHoldsLabelledRowsOfGroupsTwoToFour)
{
    THotelSetupFX fx(nullptr);
    // The public list leaves out EnableHotelColor and Empty, both of group 0, and Group1 of group
    // 1 with its empty label.
    fx.SelectForHotelSetupReport(true);
    fx.Client()->Open();
    TClientDataSet& list = *fx.Client();
    std::vector<String> keys;
    for (list.First(); !list.Eof(); list.Next()) {
        keys.push_back(list.FieldByName(L"SEARCHKEY")->AsString());
        EXPECT_FALSE(list.FieldByName(L"PerHotel")->AsBoolean());
    }
    EXPECT_EQ(keys, (std::vector<String>{L"Other", L"Group3", L"EMail_Host"}));
    // Position 0 means that the statement begins with this text; what follows it is left open.
    EXPECT_EQ(fx.SQL()->Text().find(L"/*THotelSetupFX.SelectForHotelSetupReport*/SELECT *, CONVERT(BIT, 0) AS PerHotel "
                                    L"FROM HotelSetup WITH (NOLOCK)"),
              0u);
}

// The key is compared without regard to case with the member names less their "hs". A key that
// already carries the prefix therefore matches no member and gets the page that is not shown.
TEST_F(HotelSetupFX, PagesAndPerHotelFlagsComeFromTheMemberNamedByTheKey)
{
    struct TCase {
        const wchar_t* Key;
        TTabPageName Page;
        bool PerHotel;
    } cases[] = {
        {L"enablehotelcolor", Setting[hsEnableHotelColor].Tab, Setting[hsEnableHotelColor].PH},
        {L"EMail_Host", tpnNotShown, false},
        {L"", tpnNotShown, false},
        {L"hsEnableHotelColor", tpnNotShown, false},
    };
    EXPECT_EQ(Setting[hsEnableHotelColor].Tab, tpnMisc);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(THotelSetupFX::GetPageName(c.Key), c.Page);
        EXPECT_EQ(THotelSetupFX::GetPerHotel(c.Key), c.PerHotel);
    }
    // Starts at 1, leaving out entry 0. The first member marked as per hotel is enough, with its
    // two-letter prefix cut off to form the key.
    for (int i = 1; i < SettingCount; ++i)
        if (Setting[i].PH) {
            EXPECT_TRUE(THotelSetupFX::GetPerHotel(SettingName(i).substr(2))) << SettingName(i);
            break;
        }
}

TEST_F(HotelSetupFX, TheRowLockIsHeldByTheCallersTransaction)
{
    // Releasing without a held lock succeeds and creates no query.
    EXPECT_TRUE(THotelSetupFX::Lock(State, false, hsEnableHotelColor));
    EXPECT_EQ(THotelSetupFX::LockQuery(), nullptr);
    EXPECT_EQ(THotelSetupFX::GetSetupLockTrace(), nullptr);

    // The lock lasts as long as this transaction, so it has to begin before the row is locked.
    State->BeginTrans();
    EXPECT_TRUE(THotelSetupFX::Lock(State, true, hsEnableHotelColor));
    ASSERT_NE(THotelSetupFX::LockQuery(), nullptr);
    EXPECT_EQ(THotelSetupFX::LockQuery()->State(), State);
    EXPECT_EQ(THotelSetupFX::GetSetupLockTrace(), nullptr);

    TXState* second = TXState::Get(L"Second", nullptr, true, true);
    // A short limit makes the second attempt give up soon instead of waiting for the first
    // transaction to end.
    second->SetLockTimeOut(50);
    EXPECT_FALSE(THotelSetupFX::Lock(second, true, hsEnableHotelColor));
    // One lock query is shared by the callers. It moves to the state that asked last, even though
    // that attempt failed.
    EXPECT_EQ(THotelSetupFX::LockQuery()->State(), second);
    // A release answers true also for a state that did not get the lock.
    EXPECT_TRUE(THotelSetupFX::Lock(second, false, hsEnableHotelColor));
    second->RollBack();
    State->RollBack();

    const auto places = ModuleRegistry().Registered();
    EXPECT_NE(std::find(places.begin(), places.end(), TModulePlace::HotelSetupFX), places.end());
    // Called directly here to show that the module's clean-up step releases the shared query.
    HotelSetupFXCleanup();
    EXPECT_EQ(THotelSetupFX::LockQuery(), nullptr);
}

TEST_F(HotelSetupFX, TheSystemDateIsReadOnceUntilReloaded)
{
    State->Execute(L"INSERT INTO dbo.System (NUMBER, SYSTEMDATE) VALUES (1, '20120115')");
    THotelSetupFX fx(nullptr);
    EXPECT_EQ(fx.SystemDate(), EncodeDate(2012, 1, 15));
    State->Execute(L"UPDATE dbo.System SET SYSTEMDATE = '20130201'");
    // The table already says 2013, but the instance keeps the date of its first read until it is
    // told to reload.
    EXPECT_EQ(fx.SystemDate(), EncodeDate(2012, 1, 15));
    fx.ReloadSystemDate();
    EXPECT_EQ(fx.SystemDate(), EncodeDate(2013, 2, 1));
}

TEST_F(HotelSetupFX, WithoutAReadableSystemDateTheWorkstationsDayCounts)
{
    // The empty text means no row at all, the other a row whose date cannot be read; both should
    // lead to the workstation's clock.
    for (const wchar_t* stored : {L"", L"abc"}) {
        SCOPED_TRACE(stored);
        State->Execute(L"DELETE FROM dbo.System");
        if (*stored)
            State->Execute(L"INSERT INTO dbo.System (NUMBER, SYSTEMDATE) VALUES (1, '" + String(stored) + L"')");
        // A new instance for each case, because the date is kept after the first read.
        THotelSetupFX fx(nullptr);
        const TDateTime before = Now();
        const TDateTime date = fx.SystemDate();
        // 1.0 / SecsPerDay is one second, a margin for rounding. The bounds are this narrow
        // because the answer carries the time of day, not just the date.
        EXPECT_GE(date, before - 1.0 / SecsPerDay);
        EXPECT_LE(date, Now() + 1.0 / SecsPerDay);
    }
}

TEST_F(HotelSetupFX, TheSystemDateTimeIsTheSystemDayAtTheServersTime)
{
    State->Execute(L"INSERT INTO dbo.System (NUMBER, SYSTEMDATE) VALUES (1, '20120115')");
    THotelSetupFX fx(nullptr, State);
    // Gives the server's time of day as a fraction of a day, 18:00 being 0.75, by taking off the
    // whole days.
    const auto server = [&] {
        TExtSQLQuery query(nullptr, State);
        query.SQL()->SetText(L"SELECT getdate()");
        query.Open();
        const TDateTime now = query.Fields()[0]->AsDateTime();
        return now - std::floor(now);
    };
    // Reading the server's clock before and after the call brackets the result without relying on
    // the workstation's clock.
    const TDateTime before = server();
    const TDateTime result = fx.SystemDateTime();
    const TDateTime after = server();
    EXPECT_EQ(std::floor(result), EncodeDate(2012, 1, 15));
    const TDateTime time = result - std::floor(result);
    // Past midnight the fraction falls from almost 1 to almost 0, and the two readings no longer
    // enclose the result.
    if (after >= before) {  // not across midnight
        // The margin is one millisecond, to absorb rounding when times are converted to fractions
        // of a day.
        EXPECT_GE(time, before - 1.0 / MSecsPerDay);
        EXPECT_LE(time, after + 1.0 / MSecsPerDay);
    }
    fx.SelectSystemDateTime();
    // Builds the statement's text so that it can be compared; its position 0 means the text begins
    // with the method's tag.
    fx.CreateSQL();
    EXPECT_EQ(fx.SQL()->Text().find(L"/*THotelSetupFX.GetSystemDateTime*/ SELECT getdate()"), 0u);
}

}  // namespace
