// The per-hotel values and their links, the setting log, the user-action log and the mirror of
// the built-in defaults.
#include "SettingsTestSupport.h"

#include "HotelSetupLogFX.h"
#include "HotelSetupValueFX.h"
#include "HotelSetupValueXTabFX.h"
#include "HotelSetup_DefaultValuesFX.h"
#include "LogQuorvelFX.h"

namespace {

// Fixture for the per-hotel values and the logs. It holds two setting rows, one hotel value and
// one link, and the expected results count on these numbers: setting rows 1 and 2, value 1, hotel
// 5.
class HotelSetupValues : public SettingsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it fetches State and creates the tables that the
        // inserts below fill.
        SettingsTest::SetUp();
        // The numbers are assigned by the server in insert order, so 'A' becomes row 1 and 'B' row
        // 2. B's NULL covers a setting that exists but has no value.
        State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('A', 'everywhere'), ('B', NULL)");
        State->Execute(L"INSERT INTO dbo.HotelSetupValue (KeyValue) VALUES ('at hotel 5')");
        // Hotel 5 gets value 1 for setting row 1. No other hotel is linked, so hotel 6 stands for
        // one without its own value.
        State->Execute(L"INSERT INTO dbo.HotelSetupValueXTab (CustomerNumber, FK_ValueNumber, HotelSetupNumber) "
                       L"VALUES (5, 1, 1)");
    }
};

TEST_F(HotelSetupValues, AHotelsValueOrTheInstallationsValueIsRead)
{
    // Value is the text expected after the call, and Found and NumberFound are the results of the
    // two lookups. They differ for customers 0 and -1: the row's own value is found, but it has no
    // number in the value table.
    struct TCase {
        int Row;
        int Customer;
        bool Found;
        const wchar_t* Value;
        bool NumberFound;
    } cases[] = {
        {1, 5, true, L"at hotel 5", true},   {1, 0, true, L"everywhere", false},  // the row's own value
        {1, -1, true, L"everywhere", false}, {2, 0, true, L"", false},
        {1, 6, false, L"kept", false},  // a hotel without a value of its own
        {2, 5, false, L"kept", false},       {99, 0, false, L"kept", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(IntToStr(c.Row) + L"/" + IntToStr(c.Customer));
        // The preset text shows that a failed read leaves the caller's variable untouched. A
        // stored NULL is different: row 2 with customer 0 counts as found and empties the text.
        String value = L"kept";
        EXPECT_EQ(THotelSetupValueFX::GetValue(nullptr, c.Row, c.Customer, value), c.Found);
        EXPECT_EQ(value, c.Value);
        // The same check for the number: -7 must survive when there is no link, and only row 1
        // with hotel 5 yields 1.
        int number = -7;
        EXPECT_EQ(THotelSetupValueFX::GetValueNumber(State, c.Row, c.Customer, number), c.NumberFound);
        EXPECT_EQ(number, c.NumberFound ? 1 : -7);
    }
}

TEST_F(HotelSetupValues, ValuesAreAppendedLinkedAndEdited)
{
    // The quote and the percent sign must arrive unchanged. The result is the new row's number, 2
    // because the fixture stored value 1, and the link below needs it.
    const int number = THotelSetupValueFX::AppendValue(State, L"it's 50%");
    EXPECT_EQ(number, 2);
    THotelSetupValueXTabFX::AppendValue(State, 1, 7, number);
    String value;
    ASSERT_TRUE(THotelSetupValueFX::GetValue(State, 1, 7, value));
    EXPECT_EQ(value, L"it's 50%");

    // The edit goes by value number, so hotel 7 reads the new text through its existing link.
    EXPECT_TRUE(THotelSetupValueFX::EditValue(State, number, L"changed]"));
    ASSERT_TRUE(THotelSetupValueFX::GetValue(State, 1, 7, value));
    EXPECT_EQ(value, L"changed]");
    // An unknown number gives false and adds no row, which the full table listing below confirms.
    EXPECT_FALSE(THotelSetupValueFX::EditValue(State, 99, L"nowhere"));
    EXPECT_EQ(Rows(L"SELECT PK_ValueNumber, KeyValue FROM dbo.HotelSetupValue ORDER BY PK_ValueNumber"),
              (std::vector<String>{L"1|at hotel 5", L"2|changed]"}));
}

TEST_F(HotelSetupValues, ALinkNeedsAStoredRowAndIsMadeOncePerSettingAndHotel)
{
    // Setting 1 and hotel 5 are already linked by the fixture. Only the presence of an error is
    // checked here, not its wording.
    const String second = ErrorOf([&] { THotelSetupValueXTabFX::AppendValue(State, 1, 5, 1); });
    EXPECT_NE(second, L"(no error)");
    // Row numbers below 1 are refused with the class's own message, which names the number.
    for (int row : {0, -1}) {
        EXPECT_EQ(ErrorOf([&] { THotelSetupValueXTabFX::AppendValue(State, row, 5, 1); }),
                  L"THotelSetupValueXTabFX.AppendValue: The setting row " + IntToStr(row) +
                      L" is not stored, so no hotel value can be linked to it!");
    }
    // Neither the duplicate nor the refused links may leave a row behind.
    EXPECT_EQ(Rows(L"SELECT CustomerNumber, FK_ValueNumber, HotelSetupNumber FROM dbo.HotelSetupValueXTab"),
              std::vector<String>{L"5|1|1"});
}

TEST_F(HotelSetupValues, ChangesAreLoggedWithTheOldValue)
{
    const TDateTime stamp = EncodeDateTime(2012, 1, 15, 7, 30, 0, 0);
    // Log returns the number of the entry it wrote, counting from 1 in an empty table. Setting log
    // entries refer to it.
    EXPECT_EQ(TLogQuorvelFX::Log(State, stamp, 12, L"Hotel-setting \"A\" changed"), 1);
    EXPECT_EQ(TLogQuorvelFX::Log(State, stamp, 12, L"second"), 2);
    // Style 112 prints the date as yyyymmdd, so 15 January 2012 gives 20120115 and the time of day
    // is not compared.
    EXPECT_EQ(Rows(L"SELECT LogNumber, CONVERT(varchar(8), DateStamp, 112), UserIdNumber, Text FROM dbo.LogQuorvel "
                   L"ORDER BY LogNumber"),
              (std::vector<String>{L"1|20120115|12|Hotel-setting \"A\" changed", L"2|20120115|12|second"}));

    // The arguments are setting row, customer, log number and old text, an order unlike that of
    // the columns read below. Setting row -1 writes nothing, while row 0 is logged, as the third
    // call shows.
    THotelSetupLogFX::Log(State, -1, -1, 1, L"never");
    THotelSetupLogFX::Log(State, 1, -1, 1, L"it's old");
    THotelSetupLogFX::Log(State, 0, 5, 2, L"");
    EXPECT_EQ(Rows(L"SELECT CustomerNumber, HotelSetupNumber, LogNumber, OldKeyValue FROM dbo.HotelSetupLog "
                   L"ORDER BY LogNumber"),
              (std::vector<String>{L"-1|1|1|it's old", L"5|0|2|"}));
}

// A null state stands for the shared default state, which serves reads only. Each writing class
// must refuse it under its own name.
TEST_F(HotelSetupValues, WritesOnTheDefaultStateAreRefused)
{
    const auto refused = [](const String& className) {
        return className + L".ExecSQL: Do not use ReadOnly connection!";
    };
    EXPECT_EQ(ErrorOf([] { THotelSetupValueFX::AppendValue(nullptr, L"v"); }), refused(L"THotelSetupValueFX"));
    EXPECT_EQ(ErrorOf([] { THotelSetupValueFX::EditValue(nullptr, 1, L"v"); }), refused(L"THotelSetupValueFX"));
    EXPECT_EQ(ErrorOf([] { THotelSetupValueXTabFX::AppendValue(nullptr, 1, 6, 1); }),
              refused(L"THotelSetupValueXTabFX"));
    EXPECT_EQ(ErrorOf([] { THotelSetupLogFX::Log(nullptr, 1, 5, 1, L""); }), refused(L"THotelSetupLogFX"));
    EXPECT_EQ(ErrorOf([] { TLogQuorvelFX::Log(nullptr, 0, 1, L""); }), refused(L"TLogQuorvelFX"));
    // The sum is 1 for the fixture's own hotel value. A write that slipped through to one of these
    // three tables would raise it.
    EXPECT_EQ(Count(L"dbo.HotelSetupValue") + Count(L"dbo.HotelSetupLog") + Count(L"dbo.LogQuorvel"), 1);
}

TEST_F(HotelSetupValues, TheModelsDetailAndLogSelectsRun)
{
    // Only the columns the selects name.
    State->Execute(L"CREATE TABLE dbo.Customer (CustomerNumber int, LastName varchar(50), HotelNumber int)");
    State->Execute(L"CREATE TABLE dbo.Personel (UserIdNumber int, UserIdCode varchar(10))");
    State->Execute(L"INSERT INTO dbo.Customer (CustomerNumber, LastName, HotelNumber) VALUES (5, 'Fjord', 1)");
    State->Execute(L"INSERT INTO dbo.Personel (UserIdNumber, UserIdCode) VALUES (12, 'AB')");
    // This is the first entry, so it gets log number 1, which the setting log entry below passes
    // as its third number.
    TLogQuorvelFX::Log(State, EncodeDate(2012, 1, 15), 12, L"changed");
    THotelSetupLogFX::Log(State, 1, 5, 1, L"old");

    THotelSetupValueXTabFX detail(nullptr, State);
    detail.SelectForHotelSearchDetail();
    detail.CreateSQL();
    // The line count and the chosen lines pin the generated text, and opening the query then
    // proves that the server accepts it.
    EXPECT_EQ(detail.SQL()->Count(), 6);
    EXPECT_EQ(detail.SQL()->Strings(0), L"/*THotelSetupValueXTabFX.SelectForHotelSearchDetail*/SELECT "
                                        L"HotelSetupValue.KeyValue, Customer.LastName, HotelSetup.HotelSetupNumber");
    EXPECT_EQ(detail.SQL()->Strings(5), L"ORDER BY Customer.HotelNumber");
    detail.Open();
    // Value 1 is reached through the link of hotel 5, whose customer row supplies the name.
    EXPECT_EQ(detail.FieldByName(L"KeyValue")->AsString() + L"|" + detail.FieldByName(L"LastName")->AsString(),
              L"at hotel 5|Fjord");

    THotelSetupLogFX log(nullptr, State);
    log.SelectForHotelSearchLog();
    log.CreateSQL();
    EXPECT_EQ(log.SQL()->Count(), 6);
    EXPECT_EQ(log.SQL()->Strings(1), L"FROM LogQuorvel  WITH (NOLOCK)");
    EXPECT_EQ(log.SQL()->Strings(5),
              L"LEFT OUTER JOIN Customer WITH (NOLOCK) ON Customer.CustomerNumber = HotelSetupLog.CustomerNumber");
    log.Open();
    // The three fields come from different tables: the code through user 12, the text from log
    // entry 1 and the name through customer 5.
    EXPECT_EQ(log.FieldByName(L"UserIdCode")->AsString() + L"|" + log.FieldByName(L"Text")->AsString() + L"|" +
                  log.FieldByName(L"LastName")->AsString(),
              L"AB|changed|Fjord");
}

// ---------------------------------------------------------------------------------------------
// The mirror of the built-in defaults

class DefaultValuesMirror : public SettingsTest {
protected:
    // The mirror as the built-in table has it, stored with the highest number first in a table
    // without key, so that a rewrite shows in the order the rows come back.
    void StoreReversed(int AChanged = 0, bool ASplitDifferently = false)
    {
        State->Execute(L"DROP TABLE dbo.HotelSetup_DefaultValues");
        State->Execute(L"CREATE TABLE dbo.HotelSetup_DefaultValues (Number smallint NOT NULL, "
                       L"SearchKey varchar(60) NOT NULL, DefaultValue varchar(2000))");
        // Member 0 is not mirrored, so the loop ends at 1. That also makes the default AChanged of
        // 0 match no member.
        for (int member = SettingCount - 1; member >= 1; --member) {
            // The mirror's key is the member's name without its first two letters, so hsHost is
            // stored as Host.
            String key = SettingName(member).substr(2);
            String value = Setting[member].Default;
            if (member == AChanged) {
                // One character moves from the default to the key: "Host" and "ab" would become
                // "Hosta" and "b". Joined together the texts are still equal, so a comparison that
                // merely concatenates them would miss the change.
                if (ASplitDifferently && !value.empty()) {
                    key += value.substr(0, 1);
                    value = value.substr(1);
                } else {
                    value += L"?";
                }
            }
            State->Execute(L"INSERT INTO dbo.HotelSetup_DefaultValues (Number, SearchKey, DefaultValue) VALUES (" +
                           IntToStr(member) + L", " + Quoted(key) + L", " + Quoted(value) + L")");
        }
    }
    static String Quoted(const String& text) { return Utf8ToString(sample::Quoted(StringToUtf8(text))); }
    // Without ORDER BY this relies on the rows coming back as stored: 1212 first after
    // StoreReversed, 1 first after a rewrite.
    String FirstNumberRead() { return Rows(L"SELECT TOP 1 Number FROM dbo.HotelSetup_DefaultValues").at(0); }
    void ExpectBuiltIn()
    {
        const auto rows =
            Rows(L"SELECT Number, SearchKey, DefaultValue FROM dbo.HotelSetup_DefaultValues ORDER BY Number");
        // The size is asserted before the loop so that index member - 1 stays in range.
        ASSERT_EQ(rows.size(), 1212u);
        for (int member = 1; member < SettingCount; ++member)
            ASSERT_EQ(rows[member - 1],
                      IntToStr(member) + L"|" + SettingName(member).substr(2) + L"|" + Setting[member].Default);
    }
};

TEST_F(DefaultValuesMirror, AnEmptyMirrorGetsEveryMemberButTheFirst)
{
    EXPECT_EQ(THotelSetup_DefaultValuesFX(nullptr).Name(), L"HotelSetup_DefaultValues");
    THotelSetup_DefaultValuesFX::StoreDefaultValues();
    ExpectBuiltIn();
    // The built-in search key differs from the mirrored one, which shows that the mirror takes the
    // member's name.
    EXPECT_EQ(Setting[hsHost].SearchKey, L"EMail_Host");
    EXPECT_EQ(Rows(L"SELECT SearchKey FROM dbo.HotelSetup_DefaultValues WHERE Number = 674"),
              std::vector<String>{L"Host"});
}

TEST_F(DefaultValuesMirror, AMatchingMirrorIsLeftAlone)
{
    StoreReversed();
    THotelSetup_DefaultValuesFX::StoreDefaultValues();
    // A rewrite would have put number 1 first, so 1212 proves that the rows were not touched.
    EXPECT_EQ(FirstNumberRead(), L"1212");
    ExpectBuiltIn();
}

TEST_F(DefaultValuesMirror, AnyDifferingRowRewritesTheWholeMirror)
{
    // Finds the first member whose default has at least two characters, so that splitting one off
    // still leaves some text in the default.
    int withDefault = 1;
    while (Setting[withDefault].Default.size() < 2) ++withDefault;
    for (bool split : {false, true}) {
        SCOPED_TRACE(split ? "texts split differently" : "a changed default");
        StoreReversed(withDefault, split);
        THotelSetup_DefaultValuesFX::StoreDefaultValues();
        // A single differing row must cause all rows to be written again in ascending order.
        EXPECT_EQ(FirstNumberRead(), L"1");
        ExpectBuiltIn();
    }
}

TEST_F(DefaultValuesMirror, AFailureRollsBackAndIsRaised)
{
    // A mirror whose keys are too short for the built-in names: the first long name fails.
    State->Execute(L"DROP TABLE dbo.HotelSetup_DefaultValues");
    State->Execute(L"CREATE TABLE dbo.HotelSetup_DefaultValues (Number smallint NOT NULL PRIMARY KEY, "
                   L"SearchKey varchar(8) NOT NULL, DefaultValue varchar(2000))");
    // This row differs from the built-in table, so a rewrite is started and then fails partway.
    State->Execute(L"INSERT INTO dbo.HotelSetup_DefaultValues VALUES (1, 'Old', 'kept')");
    const String error = ErrorOf([] { THotelSetup_DefaultValuesFX::StoreDefaultValues(); });
    EXPECT_NE(error.find(L"String or binary data would be truncated."), String::npos) << StringToUtf8(error);
    // The old row is back unchanged, so the rewrite and its removal of old rows share one
    // transaction.
    EXPECT_EQ(Rows(L"SELECT * FROM dbo.HotelSetup_DefaultValues"), std::vector<String>{L"1|Old|kept"});
}

}  // namespace
