// The typed settings facade over the shared settings query: caching, kinds, the central-booking
// rule, conversions, writes with their logs, and the settings editor's search and filters.
#include "SettingsTestSupport.h"

#include <cmath>

#include "HotelSetupMX.h"
#include "HotelSetupTX.h"
#include "WinHandles.h"

#include <windows.h>

namespace {

class HotelSetupTX : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        Scratch = Setting[0];
        for (TSettingRecord& entry : Setting) entry.Loaded = -1;
        State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('EnableHotelColor', '1'), "
                       L"('CentralBookingType', '0'), ('Interface.CreditCard.LocalSiteNo', '4711'), "
                       L"('VATValue1', '25,00'), ('TimeOfArrivalForRes', '18:00'), ('HotelName', 'Fjord Hotel')");
        State->Execute(L"INSERT INTO dbo.HotelSetupValue (KeyValue) VALUES ('815')");
        State->Execute(L"INSERT INTO dbo.HotelSetupValueXTab (CustomerNumber, FK_ValueNumber, HotelSetupNumber) "
                       L"VALUES (5, 1, 3)");
        SetHotelSetupLoggedInUser([this] { return User; });
    }
    void TearDown() override
    {
        SetHotelSetupLoggedInUser(nullptr);
        Setting[0] = Scratch;
        for (TSettingRecord& entry : Setting) {
            entry.Loaded = -1;
            entry.Cached.clear();
        }
        SettingsTest::TearDown();
    }
    void SetCentralBooking(const String& AType)
    {
        State->Execute(L"UPDATE dbo.HotelSetup SET KeyValue = '" + AType + L"' WHERE SEARCHKEY = 'CentralBookingType'");
        THotelSetupTX::CacheClear();
    }
    String Stored(const String& key)
    {
        const auto rows = Rows(L"SELECT KeyValue FROM dbo.HotelSetup WHERE SEARCHKEY = '" + key + L"'");
        return rows.size() == 1 ? rows[0] : L"(" + IntToStr(static_cast<int>(rows.size())) + L" rows)";
    }

    // The facade's state waits long enough for another workstation's commit.
    void WaitLongForLocks()
    {
        TXState* writer = TXState::Get(L"THotelSetupTX.SetSetting", nullptr, false, false);
        writer->SetLockTimeOut(20000);
        TXState::Drop(writer, false, false);
    }

    TSettingRecord Scratch;
    int User = 12;
};

TEST_F(HotelSetupTX, AReadIsCachedUntilTheCacheIsCleared)
{
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsEnableHotelColor, 0));
    State->Execute(L"UPDATE dbo.HotelSetup SET KeyValue = '0' WHERE SEARCHKEY = 'EnableHotelColor'");
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsEnableHotelColor, 0));
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsEnableHotelColor, -1));  // the installation's too
    THotelSetupTX::CacheClear();
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsEnableHotelColor, 0));
}

TEST_F(HotelSetupTX, TypedAccessNeedsTheEntrysKind)
{
    EXPECT_EQ(ErrorOf([] { THotelSetupTX::SettingInt(hsEnableHotelColor, 0); }),
              L"HotelSetupTX.SettingInteger: SettingKind is not correct for HotelSetupKL.Setting.SearchKey: "
              L"EnableHotelColor or developer is using wrong Setting function!");
    EXPECT_EQ(ErrorOf([] {
                  THotelSetupTX::SettingDateTimeYYYYMMDD(hsEnableHotelColor, 0);
              }).find(L"HotelSetupTX.SettingDateTimeYYYMMDD: SettingKind is not correct"),
              0u);
    EXPECT_NE(ErrorOf([] {
                  THotelSetupTX::SetSettingBool(hsCentralBookingType, true, 0, L"", L"");
              }).find(L"HotelSetupTX.SettingBoolean: "),
              String::npos);
    EXPECT_EQ(Stored(L"CentralBookingType"), L"0");
}

TEST_F(HotelSetupTX, PerHotelValuesCountOnlyUnderTheCentralBookingTypeMPMS)
{
    struct TCase {
        const wchar_t* Type;
        int Customer;
        const wchar_t* Expected;
    } cases[] = {
        {L"0", 5, L"4711"},  {L"0", -1, L"4711"}, {L"7", 5, L"815"}, {L"7", 6, L"4711"},  // no value of its own
        {L"7", -1, L"4711"}, {L"263", 5, L"815"},  // 263 = 0x107: cotMPMS in its low 8 bits
        {L"8", 5, L"4711"},  {L"x", 5, L"4711"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(String(c.Type) + L"/" + IntToStr(c.Customer));
        SetCentralBooking(c.Type);
        EXPECT_EQ(THotelSetupTX::SettingInt(hsCCILocalSiteNo, c.Customer), StrToInt(c.Expected));
    }
    SetCentralBooking(L"7");
    EXPECT_EQ(ErrorOf([] { THotelSetupTX::SettingBool(hsEnableHotelColor, 5); }),
              L"THotelSetupMX.GetSetting: Setting is called per hotel, but is not marked as a per hotel setting in "
              L"HotelSetupKL.Setting.SearchKey: EnableHotelColor");
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsEnableHotelColor, 0));
}

TEST_F(HotelSetupTX, UnknownKeysGoThroughTheScratchEntry)
{
    THotelSetupTX facade(nullptr);
    EXPECT_EQ(facade.Name(), L"THotelSetupTX");
    State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('OnlyInTheTable', 'v')");
    EXPECT_EQ(facade.Setting(L"OnlyInTheTable", L"d", 0), L"v");
    EXPECT_EQ(Setting[0].SearchKey, L"OnlyInTheTable");
    EXPECT_EQ(facade.Setting(L"NoSuchKey", L"d", 0), L"d");
    EXPECT_EQ(Setting[0].SearchKey, L"NoSuchKey");
    EXPECT_EQ(facade.Setting(L"enablehotelcolor", L"d", 0), L"1");  // an entry's own key
    EXPECT_EQ(Setting[0].SearchKey, L"NoSuchKey");
}

TEST_F(HotelSetupTX, TextsConvertToTheKindsTypes)
{
    const auto stored = [&](const String& key, const String& value) {
        State->Execute(L"UPDATE dbo.HotelSetup SET KeyValue = '" + value + L"' WHERE SEARCHKEY = '" + key + L"'");
        THotelSetupTX::CacheClear();
    };
    for (auto [text, expected] : {std::pair{L"True", true}, {L"2", true}, {L"0", false}, {L"x", false}}) {
        stored(L"EnableHotelColor", text);
        EXPECT_EQ(THotelSetupTX::SettingBool(hsEnableHotelColor, 0), expected) << text;
    }
    for (auto [text, expected] : {std::pair{L"25,00", 25.0}, {L"12.5", 12.5}, {L"x", 25.0}}) {
        stored(L"VATValue1", text);
        EXPECT_DOUBLE_EQ(THotelSetupTX::SettingFloat(hsVATValue1, 0), expected) << text;
    }
    for (auto [text, expected] : {std::pair{L"18:00", EncodeTime(18, 0, 0, 0)}, {L"x", EncodeTime(18, 0, 0, 0)}}) {
        stored(L"TimeOfArrivalForRes", text);
        EXPECT_DOUBLE_EQ(THotelSetupTX::SettingTime(hsTimeOfArrivalForRes, 0), expected) << text;
    }
    EXPECT_EQ(THotelSetupTX::SettingDateTime(hsDateOpening, 0), 0);
}

TEST_F(HotelSetupTX, WritesStoreTheKindsTextsAndLogThem)
{
    EXPECT_TRUE(THotelSetupTX::SetSettingBool(hsEnableHotelColor, false, 0, L"Colour", L""));
    EXPECT_TRUE(THotelSetupTX::SetSettingTime(hsTimeOfArrivalForRes, EncodeTime(7, 30, 0, 0), 0, L"", L""));
    EXPECT_TRUE(THotelSetupTX::SetSettingDateTimeYYYYMMDD(hsFinancialYearStart, EncodeDate(2012, 1, 15), 0, L"", L""));
    EXPECT_TRUE(THotelSetupTX::SetSettingDateTime(hsDateOpening, EncodeDate(2012, 1, 15), 0, L"", L""));
    EXPECT_EQ(Stored(L"EnableHotelColor"), L"0");
    EXPECT_EQ(Stored(L"TimeOfArrivalForRes"), L"07" + String(1, FormatSettings.TimeSeparator) + L"30");
    EXPECT_EQ(Stored(L"FinancialYearStart"), L"20120115");
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsEnableHotelColor, 0));
    EXPECT_EQ(THotelSetupTX::SettingDateTimeYYYYMMDD(hsFinancialYearStart, 0), EncodeDate(2012, 1, 15));
    THotelSetupTX::CacheClear();
    EXPECT_EQ(THotelSetupTX::SettingDateTime(hsDateOpening, 0), EncodeDate(2012, 1, 15));  // a round trip

    const auto logs = Rows(L"SELECT l.Text, h.CustomerNumber, h.HotelSetupNumber, h.OldKeyValue, l.UserIdNumber "
                           L"FROM dbo.LogQuorvel l JOIN dbo.HotelSetupLog h ON h.LogNumber = l.LogNumber "
                           L"ORDER BY l.LogNumber");
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0], L"Hotel-setting \"EnableHotelColor\" changed value from \"1\" to \"0\"|-1|1|1|12");
    const String newRow =
        Rows(L"SELECT HotelSetUpNumber FROM dbo.HotelSetup WHERE SEARCHKEY = 'FinancialYearStart'").at(0);
    // A key without a row had no value before.
    EXPECT_EQ(logs[2], L"Hotel-setting \"FinancialYearStart\" changed value from \"N/A\" to \"20120115\"|-1|" + newRow +
                           L"|N/A|12");
}

// A row another workstation deleted after the rows were read is stored again, not reported as
// stored: the log names the new row and no old value.
TEST_F(HotelSetupTX, AWriteOfARowDeletedMeanwhileStoresItAgain)
{
    State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('EMail_Port', '587')");
    EXPECT_EQ(THotelSetupTX::SettingInt(hsSMTPPort, 0), 587);  // the rows are read
    TXState::Get(L"Other", nullptr, false, true)->Execute(L"DELETE FROM dbo.HotelSetup WHERE SEARCHKEY = 'EMail_Port'");
    EXPECT_TRUE(THotelSetupTX::SetSettingInt(hsSMTPPort, 2525, 0, L"", L""));
    EXPECT_EQ(Stored(L"EMail_Port"), L"2525");
    const String row = Rows(L"SELECT HotelSetUpNumber FROM dbo.HotelSetup WHERE SEARCHKEY = 'EMail_Port'").at(0);
    EXPECT_EQ(Rows(L"SELECT l.Text, h.HotelSetupNumber, h.OldKeyValue FROM dbo.LogQuorvel l "
                   L"JOIN dbo.HotelSetupLog h ON h.LogNumber = l.LogNumber"),
              std::vector<String>{L"Hotel-setting \"EMail_Port\" changed value from \"N/A\" to \"2525\"|" + row +
                                  L"|N/A"});
    THotelSetupTX::CacheClear();
    EXPECT_EQ(THotelSetupTX::SettingInt(hsSMTPPort, 0), 2525);
    EXPECT_EQ(THotelSetupMX::HotelSetupShared()->Properties()->HotelSetUpNumber(), StrToInt(row));
}

namespace {

// Another workstation (settings_writer_probe): in a transaction of its own it inserts the key's
// row (kind "row") or writes a hotel's value as the facade does (kind "hotel", the key being the
// hotel's customer number), and commits 600 ms after it wrote. The constructor returns once the
// other workstation has written (uncommitted); Finished waits for its commit and tells whether it
// succeeded.
class TOtherWorkstation {
public:
    TOtherWorkstation(const String& AServerFolder, const String& AKey, const String& AValue,
                      const String& AKind = L"row")
    {
        const String event = L"qv-settings-written-" + IntToStr(static_cast<int>(GetCurrentProcessId())) + L"-" +
                             IntToStr(static_cast<std::int64_t>(GetTickCount64()));
        const TKernelHandle written(CreateEventW(nullptr, TRUE, FALSE, event.c_str()));
        String commandLine = L"\"" + ExtractFilePath(ParamStr(0)) + L"settings_writer_probe.exe\" \"" + AServerFolder +
                             L"\" " + AKind + L" " + AKey + L" " + AValue + L" " + event + L" 600";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                            &startup, &process))
            return;
        FThread = TKernelHandle(process.hThread);
        FProcess = TKernelHandle(process.hProcess);
        const HANDLE waits[] = {written.Get(), FProcess.Get()};
        FWritten = WaitForMultipleObjects(2, waits, FALSE, 60000) == WAIT_OBJECT_0;
    }
    bool Written() const { return FWritten; }
    bool Finished() const
    {
        DWORD exitCode = 1;
        return FProcess.Get() && WaitForSingleObject(FProcess.Get(), 60000) == WAIT_OBJECT_0 &&
               GetExitCodeProcess(FProcess.Get(), &exitCode) && exitCode == 0;
    }

private:
    TKernelHandle FThread, FProcess;
    bool FWritten = false;
};

}  // namespace

// Two workstations write the same new key: a second process inserts it in a transaction and
// commits a while later; this one, which read the rows before that commit, waits for the row's
// lock and then updates that row instead of inserting a second one.
TEST_F(HotelSetupTX, TwoWorkstationsWritingTheSameNewKeyMakeOneRow)
{
    EXPECT_EQ(THotelSetupTX::Setting(hsHost, 0), L"");  // the rows are read: no EMail_Host
    WaitLongForLocks();
    TOtherWorkstation other(server_.Folder, L"EMail_Host", L"theirs");
    ASSERT_TRUE(other.Written());
    EXPECT_EQ(ErrorOf([] { THotelSetupTX::SetSetting(hsHost, L"mine", 0, L"", L""); }), L"(no error)");
    EXPECT_TRUE(other.Finished());
    EXPECT_EQ(Rows(L"SELECT KeyValue FROM dbo.HotelSetup WHERE SEARCHKEY = 'EMail_Host'"), std::vector<String>{L"mine"});
    EXPECT_EQ(Rows(L"SELECT Text FROM dbo.LogQuorvel"),
              std::vector<String>{L"Hotel-setting \"EMail_Host\" changed value from \"theirs\" to \"mine\""});
    EXPECT_EQ(THotelSetupTX::Setting(hsHost, 0), L"mine");
}

// A hotel's first value of a setting without a row makes the row with the default, but a row
// another workstation made meanwhile keeps its value: only the hotel's value is written.
TEST_F(HotelSetupTX, AHotelsValueNeverOverwritesARowAnotherWorkstationMade)
{
    SetCentralBooking(L"7");
    WaitLongForLocks();
    TOtherWorkstation other(server_.Folder, L"DateOpening", L"theirs");
    ASSERT_TRUE(other.Written());
    EXPECT_EQ(ErrorOf([] { THotelSetupTX::SetSettingDateTime(hsDateOpening, EncodeDate(2012, 1, 15), 6, L"", L""); }),
              L"(no error)");
    EXPECT_TRUE(other.Finished());
    EXPECT_EQ(Stored(L"DateOpening"), L"theirs");
    THotelSetupTX::CacheClear();
    EXPECT_EQ(THotelSetupTX::Setting(hsDateOpening, 0), L"theirs");
    EXPECT_EQ(THotelSetupTX::SettingDateTime(hsDateOpening, 6), EncodeDate(2012, 1, 15));
}

TEST_F(HotelSetupTX, AHotelsFirstValueLogsNotAvailableAndLeavesTheOthersAlone)
{
    SetCentralBooking(L"7");
    EXPECT_TRUE(THotelSetupTX::SetSettingInt(hsCCILocalSiteNo, 99, 6, L"", L""));
    EXPECT_EQ(THotelSetupTX::SettingInt(hsCCILocalSiteNo, 6), 99);
    EXPECT_EQ(THotelSetupTX::SettingInt(hsCCILocalSiteNo, 0), 4711);
    // A per-hotel setting without a row gets one with its default.
    EXPECT_TRUE(THotelSetupTX::SetSettingDateTime(hsDateOpening, EncodeDate(2012, 1, 15), 6, L"", L""));
    EXPECT_EQ(Stored(L"DateOpening"), Setting[hsDateOpening].Default);
    THotelSetupTX::CacheClear();
    EXPECT_EQ(THotelSetupTX::SettingDateTime(hsDateOpening, 6), EncodeDate(2012, 1, 15));
    EXPECT_EQ(Rows(L"SELECT h.CustomerNumber, h.OldKeyValue FROM dbo.HotelSetupLog h ORDER BY h.LogNumber"),
              (std::vector<String>{L"6|N/A", L"6|N/A"}));
}

// A hotel's value is linked to the setting's row as the writing state finds it under its lock,
// not as the rows were read earlier: a row another workstation deleted is made again (with the
// default), a row it made again is the one the value goes to.
TEST_F(HotelSetupTX, AHotelsValueGoesToTheRowTheWriteFinds)
{
    SetCentralBooking(L"7");
    for (const bool madeAgain : {false, true}) {
        SCOPED_TRACE(madeAgain ? "the row made again" : "the row deleted");
        State->Execute(L"DELETE FROM dbo.HotelSetupValueXTab WHERE CustomerNumber = 6");
        EXPECT_EQ(THotelSetupTX::SettingInt(hsCCILocalSiteNo, 0), madeAgain ? 0 : 4711);  // the rows are read
        TXState* other = TXState::Get(L"Other", nullptr, false, true);
        other->Execute(L"DELETE FROM dbo.HotelSetup WHERE SEARCHKEY = 'Interface.CreditCard.LocalSiteNo'");
        if (madeAgain)
            other->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) "
                           L"VALUES ('Interface.CreditCard.LocalSiteNo', '4711')");
        TXState::Drop(other, false, false);

        EXPECT_TRUE(THotelSetupTX::SetSettingInt(hsCCILocalSiteNo, 99, 6, L"", L""));
        EXPECT_EQ(Rows(L"SELECT h.KeyValue, v.KeyValue FROM dbo.HotelSetupValueXTab x "
                       L"JOIN dbo.HotelSetup h ON h.HotelSetUpNumber = x.HotelSetupNumber "
                       L"JOIN dbo.HotelSetupValue v ON v.PK_ValueNumber = x.FK_ValueNumber WHERE x.CustomerNumber = 6"),
                  std::vector<String>{madeAgain ? L"4711|99" : L"|99"});
        THotelSetupTX::CacheClear();
        EXPECT_EQ(THotelSetupTX::SettingInt(hsCCILocalSiteNo, 6), 99);
        EXPECT_EQ(THotelSetupTX::SettingInt(hsCCILocalSiteNo, 0), madeAgain ? 4711 : 0);
    }
}

// Two workstations write a hotel's first value at once: the one that comes second waits for the
// other's lock and logs the value the other wrote as the old one; there is one link, with its value.
TEST_F(HotelSetupTX, TwoWorkstationsWritingAHotelsFirstValueLogTheTruth)
{
    SetCentralBooking(L"7");
    EXPECT_EQ(THotelSetupTX::SettingInt(hsCCILocalSiteNo, 6), 4711);  // the rows are read: no value for 6
    WaitLongForLocks();
    TOtherWorkstation other(server_.Folder, L"6", L"77", L"hotel");
    ASSERT_TRUE(other.Written());
    EXPECT_EQ(ErrorOf([] { THotelSetupTX::SetSettingInt(hsCCILocalSiteNo, 99, 6, L"", L""); }), L"(no error)");
    EXPECT_TRUE(other.Finished());
    EXPECT_EQ(Rows(L"SELECT l.Text, l.UserIdNumber, h.OldKeyValue FROM dbo.LogQuorvel l "
                   L"JOIN dbo.HotelSetupLog h ON h.LogNumber = l.LogNumber ORDER BY l.LogNumber"),
              (std::vector<String>{
                  L"Hotel-setting \"Interface.CreditCard.LocalSiteNo\" changed value from \"N/A\" to \"77\"|13|N/A",
                  L"Hotel-setting \"Interface.CreditCard.LocalSiteNo\" changed value from \"77\" to \"99\"|12|77"}));
    EXPECT_EQ(Rows(L"SELECT v.KeyValue FROM dbo.HotelSetupValueXTab x "
                   L"JOIN dbo.HotelSetupValue v ON v.PK_ValueNumber = x.FK_ValueNumber WHERE x.CustomerNumber = 6"),
              std::vector<String>{L"99"});
    THotelSetupTX::CacheClear();
    EXPECT_EQ(THotelSetupTX::SettingInt(hsCCILocalSiteNo, 6), 99);
}

TEST_F(HotelSetupTX, CredentialsAreMaskedInTheLogsButStored)
{
    State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('EMail_Password', 'old secret')");
    THotelSetupTX facade(nullptr);
    EXPECT_TRUE(facade.SetSetting(hsPassword, L"new secret", L"", L"", 0));
    EXPECT_TRUE(facade.SetSetting(hsEniroDenmarkUsername, L"account", L"", L"", 0));
    EXPECT_TRUE(facade.SetSetting(L"MyPinCode", L"1234", 0));
    EXPECT_EQ(Stored(L"EMail_Password"), L"new secret");
    const auto logs = Rows(L"SELECT l.Text, h.OldKeyValue FROM dbo.LogQuorvel l JOIN dbo.HotelSetupLog h "
                           L"ON h.LogNumber = l.LogNumber ORDER BY l.LogNumber");
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0], L"Hotel-setting \"EMail_Password\" changed value from \"********\" to \"********\"|********");
    for (const String& log : logs) {
        EXPECT_EQ(log.find(L"secret"), String::npos) << log;
        EXPECT_EQ(log.find(L"account"), String::npos) << log;
        EXPECT_EQ(log.find(L"1234"), String::npos) << log;
    }
}

TEST_F(HotelSetupTX, WithoutAUserNothingIsWrittenAndTheOldValueStillReads)
{
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsEnableHotelColor, 0));
    User = 0;
    EXPECT_EQ(ErrorOf([] { THotelSetupTX::SetSettingBool(hsEnableHotelColor, false, 0, L"", L""); }),
              L"THotelSetupMX.Log: No user is logged in!");
    EXPECT_EQ(ErrorOf([] { THotelSetupTX::SetSettingBool(hsAuthentication, true, 0, L"", L""); }),
              L"THotelSetupMX.Log: No user is logged in!");
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsEnableHotelColor, 0));
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsAuthentication, 0));
    EXPECT_EQ(Count(L"dbo.HotelSetup"), 6);
    EXPECT_EQ(Count(L"dbo.LogQuorvel") + Count(L"dbo.HotelSetupLog"), 0);
}

TEST_F(HotelSetupTX, AFailedLogRollsTheNewRowBackEverywhere)
{
    // The log table refuses the row: the new setting row goes with the rollback, and the
    // shared rows forget it too.
    State->Execute(L"DROP TABLE dbo.HotelSetupLog");
    EXPECT_NE(ErrorOf([] { THotelSetupTX::SetSettingBool(hsAuthentication, true, 0, L"", L""); }), L"(no error)");
    EXPECT_EQ(Stored(L"EMail_Authentication"), L"(0 rows)");
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsAuthentication, 0));
    THotelSetupFX* shared = THotelSetupMX::HotelSetupShared();
    EXPECT_FALSE(shared->Client()->Locate(L"SEARCHKEY", Variant(L"EMail_Authentication"), {}));
}

TEST_F(HotelSetupTX, EntriesSharingAKeyDropEachOthersCache)
{
    // 341 and 351 read the same row.
    ASSERT_TRUE(SameText(Setting[341].SearchKey, Setting[351].SearchKey));
    const auto first = static_cast<TSetting>(341), second = static_cast<TSetting>(351);
    THotelSetupTX::Setting(second, 0);
    EXPECT_TRUE(THotelSetupTX::SetSetting(first, L"0", 0, L"", L""));
    EXPECT_EQ(THotelSetupTX::Setting(second, 0), L"0");
}

TEST_F(HotelSetupTX, TheSharedQueryGoesWithThePoolAfterTheSchema)
{
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsEnableHotelColor, 0));
    ASSERT_NE(THotelSetupMX::HotelSetupShared(), nullptr);
    // The object pool frees its components after the schema's clean-up step.
    TQuorvelDef* schema = SchemaDef;
    SchemaDef = nullptr;
    PoolableCleanup();
    SchemaDef = schema;
}

TEST_F(HotelSetupTX, TheEditorsSearchListsRowsThenMirroredKeys)
{
    State->Execute(L"INSERT INTO dbo.HotelSetup_DefaultValues (DefaultValue, Number, SearchKey) VALUES "
                   L"('x', 5, 'HotelName'), ('y', 6, 'NewHotelKey'), ('z', 7, 'Other')");
    // Only the columns the detail and log selects name.
    State->Execute(L"CREATE TABLE dbo.Customer (CustomerNumber int, LastName varchar(50), HotelNumber int)");
    State->Execute(L"CREATE TABLE dbo.Personel (UserIdNumber int, UserIdCode varchar(10))");
    THotelSetupMX model(nullptr);
    model.Search(L"hotel", true, false, false);
    TClientDataSet& master = *model.MasterDataset();
    std::vector<String> found;
    master.SetIndexFieldNames(L"HotelSetUpNumber");
    for (master.First(); !master.Eof(); master.Next())
        found.push_back(master.FieldByName(L"HotelSetUpNumber")->AsString() + L"|" +
                        master.FieldByName(L"SEARCHKEY")->AsString());
    EXPECT_EQ(found, (std::vector<String>{L"1|EnableHotelColor", L"6|HotelName", L"9006|NewHotelKey"}));
    EXPECT_EQ(master.ChangeCount(), 0);

    // The detail and the log follow the master row.
    TClientDataSet& detail = *model.DetailDataset();
    TClientDataSet& log = *model.HotelSetupLogDataSet();
    master.Locate(L"SEARCHKEY", Variant(L"HotelName"), {});
    EXPECT_TRUE(detail.Filtered());
    EXPECT_EQ(detail.Filter(), L"HotelSetUpNumber=6");
    EXPECT_EQ(log.Filter(), L"HotelSetUpNumber=6");
}

}  // namespace
