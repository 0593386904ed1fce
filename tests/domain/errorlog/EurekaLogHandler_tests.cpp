// The crash handler: which exceptions it takes, the call stack and the rows of its report, and
// whole crashes against the sample installation's FjordHotel (a window whose button raises,
// silent reports, a master login, a store that fails, a crash whose own settings read reports
// again).
#include "EurekaLogHandler.h"

#include "DefaultDbPassword.h"
#include "EurekaLogReportFM.h"
#include "FileCL.h"
#include "FileLog.h"
#include "FormsTestSupport.h"
#include "HistoryLogger.h"
#include "HotelSetupMX.h"
#include "HotelSetupTX.h"
#include "LoginSMX.h"
#include "MasterLogin.h"
#include "TestMasterLoginKey.h"
#include "RecordingPreview.h"
#include "SampleTestSupport.h"
#include "Screenshot.h"
#include "Server.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

// Global, so that the linker map names it.
[[gnu::noinline]] void RaiseFromTheHandlerTests() { throw EConvertError(L"raised on purpose"); }

namespace {

// The reports go to a temporary folder of this program's own, which a test may remove; the
// sample installation lies beside it in the user's temporary folder.
String UseOwnTempFolder()
{
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    const String own = String(temp) + L"qv-crash-temp";
    CreateDirectoryW(own.c_str(), nullptr);
    SetEnvironmentVariableW(L"TMP", own.c_str());
    SetEnvironmentVariableW(L"TEMP", own.c_str());
    return temp;
}
// Before the start-up steps run, so the file helpers see the folder from the first.
const String UserTemp = UseOwnTempFolder();

std::string FileText(const String& name)
{
    std::ifstream in(std::filesystem::path(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

unsigned BigEndian32(const std::string& bytes, size_t at)
{
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
}

std::vector<String> Lines(const TStrings& list) { return list.ToVector(); }

// An exception as the application's handling meets it, outside any window.
template <class E>
void Crash(const E& e)
{
    try {
        throw e;
    } catch (...) {
        Application->HandleException(nullptr);
    }
}

TEurekaStackItem Frame(const wchar_t* unit, const wchar_t* procedure, int line, const wchar_t* module = L"x.exe")
{
    TEurekaStackItem item;
    item.UnitName = unit;
    item.ProcedureName = procedure;
    item.Line = line;
    item.ModuleName = module;
    return item;
}

TEST(EurekaLogHandler, TheCallStackLeavesOutLibraryFramesUnlessThereAreNoOthers)
{
    const struct {
        const char* Name;
        std::vector<TEurekaStackItem> Frames;
        std::vector<String> Expected;  // after the head and its rule
    } cases[] = {
        {"only library frames",
         {Frame(L"Forms.cpp", L"TApplication::Run()", 650), Frame(L"", L"", 0, L"USER32.dll"),
          Frame(L"main.cpp", L"wWinMain", 12)},
         {L"[Forms.cpp] : Procedure TApplication::Run() Line : 650 ", L"[USER32.dll] : Procedure  Line : 0 ",
          L"[main.cpp] : Procedure wWinMain Line : 12 "}},
        {"own frame among the class library's",
         {Frame(L"Forms.cpp", L"a", 1), Frame(L"Own.cpp", L"TOwn::Click(TObject*)", 42), Frame(L"forms.CPP", L"b", 2),
          Frame(L"Forms.cpp", L"c", 3)},
         {L"[Own.cpp] : Procedure TOwn::Click(TObject*) Line : 42 "}},
        {"frames that name nothing",
         {Frame(L"", L"", 0, L""), Frame(L" ", L"lost()", 0, L" "), Frame(L"Own.cpp", L"", 7)},
         {L"[Own.cpp] : Procedure  Line : 7 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEurekaStackList stack;
        for (const auto& frame : c.Frames) stack.Add(frame);
        auto lines = Lines(*TEurekaLogHandler::BuildCallStack(stack));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], L"Call Stack Information:");
        EXPECT_EQ(lines[1], String(76, L'-'));
        EXPECT_EQ(std::vector<String>(lines.begin() + 2, lines.end()), c.Expected);
    }

    // A real throw is named by its routine and source file.
    try {
        RaiseFromTheHandlerTests();
    } catch (const EConvertError& e) {
        const auto lines = Lines(*TEurekaLogHandler::BuildCallStack(TEurekaStackList(e.StackAddresses())));
        ASSERT_GT(lines.size(), 2u);
        EXPECT_EQ(lines[2].rfind(L"[EurekaLogHandler_tests.cpp] : Procedure RaiseFromTheHandlerTests", 0), 0u)
            << lines[2].c_str();
    }
}

TEST(EurekaLogHandler, RowsAreNameAndValueCellsAndOnlyLinesOfHyphensBecomeRules)
{
    TStringList list;
    for (const wchar_t* line :
         {L"Exception:", L"----------", L"2.6 Message : a ---------- b", L"no colon", L"---", L"Call: ----------"})
        list.Add(line);
    TEurekaLogHandler::EncodeList(list);
    TEurekaLogHandler::StyleRows(list);
    EXPECT_EQ(Lines(list), (std::vector<String>{
                               L"<TR ID = \"TWO\"><TD><B>Exception:</B></TD><TD></TD></TR>",
                               L"<TR><TD ColSpan = 2><HR></TD></TR>",
                               L"<TR ID = \"ONE\"><TD>2.6 Message :</TD><TD> a ---------- b</TD></TR>",
                               L"<TR ID = \"ONE\"><td colspan = 2>no colon</TD></TR>",
                               L"<TR ID = \"ONE\"><td colspan = 2>---</TD></TR>",
                               L"<TR ID = \"ONE\"><TD>Call:</TD><TD> ----------</TD></TR>",
                           }));
}

TEST(EurekaLogHandler, SystemErrorsAndAccessViolationsInSystemLibrariesAreLeftToTheUsualHandling)
{
    TEurekaLogHandler handler;
    TEurekaStackItem system = Frame(L"", L"", 0, L"ntdll.dll");
    system.ModuleType = mtOSLibrary;
    TEurekaStackItem own = Frame(L"Own.cpp", L"f", 1);
    own.ModuleType = mtMainModule;
    EOSError os(L"System Error.  Code: 5.");
    ERegistryException registry(L"Failed to set data for 'x'");
    EAccessViolation violation(L"Access violation");
    Exception plain(L"plain");
    const struct {
        const char* Name;
        Exception* E;
        TEurekaStackItem First;
        bool Handled;
    } cases[] = {
        {"EOSError", &os, own, false},
        {"ERegistryException", &registry, own, false},
        {"access violation in a system library", &violation, system, false},
        {"access violation in own code", &violation, own, true},
        {"any other exception", &plain, system, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEurekaStackList stack;
        stack.Add(c.First);
        TEurekaExceptionRecord record;
        record.ExceptionObject = c.E;
        record.CallStack = &stack;
        bool handled = !c.Handled;
        handler.ExceptionNotify(record, handled);
        EXPECT_EQ(handled, c.Handled);
    }
}

struct TErrorLogRow {
    int State;
    String Note;
    std::string ScreenDump;
    std::string LogFile;
};

// The sample installation, rebuilt for each test, with the pool's connection file its production
// folder's (FjordHotel).
class CrashHandlerTest : public SampleInstallationTest {
protected:
    void SetUp() override
    {
        BuildSample(UserTemp + L"qv-crash-c");
        DeleteFileW(EurekaReportFileName().c_str());
        MasterKey = L"Software\\Quorvel\\Tests\\CrashMaster" + IntToStr(static_cast<int>(GetCurrentProcessId()));
        UseTestMasterLoginKey(MasterKey);
        StoreMasterLogin(MasterKey, L"Master", L"Sesam-42");
    }
    void TearDown() override
    {
        if (GetLoginSMX()->LoginState() == lsLoggedIn) GetLoginSMX()->Logout(false);
        ClearMasterLogin(MasterKey);
        UseTestMasterLoginKey(L"");
        SampleInstallationTest::TearDown();
    }

    // A batch on FjordHotel.
    void Sql(const std::string& sql) { SampleInstallationTest::Sql("FjordHotel", sql); }
    std::vector<TErrorLogRow> ErrorLog()
    {
        std::vector<TErrorLogRow> rows;
        for (const auto& row : SampleInstallationTest::Sql(
                 "FjordHotel", "SELECT State, Note, ScreenDump, LogFile FROM ErrorLog ORDER BY ErrorLogNumber"))
            rows.push_back({static_cast<int>(row[0].AsInt()), Utf8ToString(row[1].AsText()),
                            row[2].IsNull() ? std::string() : row[2].AsText(),
                            row[3].IsNull() ? std::string() : row[3].AsText()});
        return rows;
    }
    // Exception.htm as text, without its byte-order mark (which must be there).
    String ReportFile()
    {
        const std::string bytes = FileText(EurekaReportFileName());
        EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
        return bytes.size() < 3 ? String() : Utf8ToString(bytes.substr(3));
    }
    // A user of the local hotel, and the login as that user (or as the master login).
    void AddUser(const std::string& firstName)
    {
        Sql("SET IDENTITY_INSERT Departments ON; "
            "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, MarkAsDeleted) "
            "VALUES (1, 'A', 'Front', 0, 0); SET IDENTITY_INSERT Departments OFF");
        Sql("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PASSWD, UserTypeNumber, UserGroup, "
            "ActivePerson, MarkAsDeleted, DateOfPassword, PasswordExpireAfter, LanguageIDPrefered) VALUES (1, 'anna', '" +
            firstName + "', 'Berg', 'Sesam', 1, 4, 1, 0, GETDATE(), 0, 1)");
        Sql("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (1, 1)");
    }
    void Login(const String& user, const String& password)
    {
        ASSERT_EQ(GetLoginSMX()->Login(afExecBooking, user, password, 1, 0, 0), erNone) << user.c_str();
    }
    void SetDemoHotel(bool demo)
    {
        Sql(std::string("UPDATE HotelSetup SET KeyValue = '") + (demo ? "1" : "0") + "' WHERE SearchKey = 'DemoHotel'");
        THotelSetupTX::CacheClear();
        THotelSetupMX::ReloadShared();
    }
    TScopedDialogService dialogs;
    TScopedRecordingPreview Previews;
    String MasterKey;
};

bool Contains(const String& text, const String& part) { return text.find(part) != String::npos; }

// The first line of a report that holds the text; empty when none does.
String LineWith(const String& report, const String& part)
{
    TStringList lines;
    lines.SetText(report);
    for (int i = 0; i < lines.Count(); ++i)
        if (Contains(lines.Strings(i), part)) return lines.Strings(i);
    return String();
}

TEST_F(CrashHandlerTest, AButtonThatRaisesIsStoredWithAPictureOfItsWindowAndTheLoopGoesOn)
{
    TFormPtr<TForm> form(NewForm<TForm>(nullptr));
    form->SetBounds(60, 40, 400, 260);
    auto* button = new TButton(form.get(), {.Parent = form.get(), .Left = 20, .Top = 20, .Caption = L"Raise"});
    button->OnClick = [](TObject*) { throw Exception(L"The button failed"); };
    form->Show();
    SetActiveWindow(form->Handle());
    Settle();

    SendMessageW(button->Handle(), BM_CLICK, 0, 0);
    Settle();
    auto rows = ErrorLog();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].State, 1);
    EXPECT_EQ(rows[0].Note, ReportFile());
    EXPECT_TRUE(Contains(rows[0].Note, L"<TD>HotelName :</TD><TD>Not logged in</TD>"));
    EXPECT_TRUE(Contains(rows[0].Note, L"The button failed"));
    EXPECT_FALSE(Contains(rows[0].Note, L"Recovered #"));
    ASSERT_GT(rows[0].ScreenDump.size(), 24u);
    EXPECT_EQ(rows[0].ScreenDump.substr(1, 3), "PNG");
    const TRect window = WindowScreenRect(form->Handle());
    EXPECT_EQ(BigEndian32(rows[0].ScreenDump, 16), static_cast<unsigned>(window.Width()));
    EXPECT_EQ(BigEndian32(rows[0].ScreenDump, 20), static_cast<unsigned>(window.Height()));
    EXPECT_NE(rows[0].LogFile.find("The button failed"), std::string::npos);
    EXPECT_FALSE(FileExists(EurekaScreenshotFileName()));
    EXPECT_TRUE(dialogs->Boxes.empty());
    EXPECT_TRUE(Previews.Texts.empty());

    // The loop went on: a second click is a second crash, which counts the first.
    SendMessageW(button->Handle(), BM_CLICK, 0, 0);
    Settle();
    rows = ErrorLog();
    ASSERT_EQ(rows.size(), 2u);
    TStringList note;
    note.SetText(rows[1].Note);
    const int buildBy = [&] {
        for (int i = 0; i < note.Count(); ++i)
            if (Contains(note.Strings(i), L"1.3.1 Build by :")) return i;
        return -1;
    }();
    ASSERT_GE(buildBy, 0);
    EXPECT_EQ(note.Strings(buildBy + 1), L"<TR><TD>  Recovered # :</TD><TD>1</TD></TR>");
    // The build row follows the reporter's version line, the revision its module version line.
    EXPECT_TRUE(Contains(note.Strings(buildBy - 1), L"1.3 Version Number")) << note.Strings(buildBy - 1).c_str();
    for (int i = 0; i < note.Count(); ++i)
        if (Contains(note.Strings(i), L"2.4.1 Subversion revision :")) {
            EXPECT_TRUE(Contains(note.Strings(i - 1), L"2.4 Module Version")) << note.Strings(i - 1).c_str();
        }
}

TEST_F(CrashHandlerTest, HostileTextsAreEscapedAndKept)
{
    AddUser("<b>Anna</b>");
    Login(L"anna", L"Sesam");
    Crash(Exception(L"<script>alert(1)</script> & \"x\"\r\nsee ---------- here"));
    const auto rows = ErrorLog();
    ASSERT_EQ(rows.size(), 1u);
    const String& note = rows[0].Note;
    EXPECT_TRUE(Contains(note, L"&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;x&quot;"));
    EXPECT_TRUE(Contains(LineWith(note, L"<TD>Name :</TD>"), L"<TD>&lt;b&gt;Anna&lt;/b&gt;")) << note.c_str();
    EXPECT_TRUE(Contains(note, L"<td colspan = 2>see ---------- here</TD>"));
    EXPECT_TRUE(Contains(note, L"<TD>UserIDCode :</TD><TD>anna</TD>"));
    EXPECT_FALSE(Contains(note, L"<script>"));
    EXPECT_FALSE(Contains(note, L"<b>Anna"));
    // Outside any window there is no picture: the row is stored without one.
    EXPECT_TRUE(rows[0].ScreenDump.empty());
}

TEST_F(CrashHandlerTest, SilentReportsAreStoredWithoutABoxAlsoForTheMasterLogin)
{
    AddUser("Anna");
    Login(L"Master", L"Sesam-42");
    TEurekaLogHandler::InvokeSilently(nullptr, L"");
    Exception caught(L"boom");
    TEurekaLogHandler::InvokeSilently(&caught, L"X");
    EXPECT_EQ(caught.Message(), L"[X] boom");
    Crash(EDatabaseError(L"database server error: silently ignored"));

    const auto rows = ErrorLog();
    ASSERT_EQ(rows.size(), 3u);
    const wchar_t* messages[] = {L"Programming error. Always remember to pass Exception object to InvokeSilently",
                                 L"[X] boom", L"database server error: silently ignored"};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Contains(rows[i].Note, messages[i]));
        EXPECT_TRUE(Contains(rows[i].Note, L"<TD>Silent mode :</TD><TD>True</TD>"));
        const String moduleLine = LineWith(rows[i].Note, L"2.3 Module Name");
        EXPECT_TRUE(Contains(moduleLine, L"<TD>2.3 Module Name   :</TD><TD> ")) << moduleLine.c_str();
        EXPECT_TRUE(Contains(moduleLine, L".exe</TD></TR>")) << moduleLine.c_str();
    }
    EXPECT_TRUE(dialogs->Boxes.empty());
    EXPECT_TRUE(Previews.Texts.empty());
}

TEST_F(CrashHandlerTest, TheMasterLoginIsAskedUnlessTheHotelIsADemo)
{
    AddUser("Anna");
    const struct {
        const char* Name;
        const wchar_t* User;
        bool Demo;
        std::optional<TModalResult> Answer;  // none: no box
        bool Stored;
    } cases[] = {
        {"master, yes", L"Master", false, mrYes, true},
        {"master, no", L"Master", false, mrNo, false},
        {"master in a demo hotel", L"Master", true, std::nullopt, true},
        {"ordinary user", L"anna", false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Sql("DELETE FROM ErrorLog");
        DeleteFileW(EurekaReportFileName().c_str());
        SetDemoHotel(c.Demo);
        Login(c.User, c.User == String(L"Master") ? L"Sesam-42" : L"Sesam");
        dialogs->Boxes.clear();
        if (c.Answer) dialogs->Answers.push_back(*c.Answer);
        Crash(Exception(L"asked"));
        EXPECT_EQ(ErrorLog().size(), c.Stored ? 1u : 0u);
        EXPECT_TRUE(FileExists(EurekaReportFileName()));
        ASSERT_EQ(dialogs->Boxes.size(), c.Answer ? 1u : 0u);
        if (c.Answer) {
            EXPECT_EQ(dialogs->Boxes[0].Caption, L"Save error log?");
            EXPECT_EQ(dialogs->Boxes[0].Text,
                      L"You are logged in as Master!\r\n\r\nAre you sure you want to save the error log?");
            EXPECT_EQ(dialogs->Boxes[0].Buttons, mbYesNo);
        }
        GetLoginSMX()->Logout(false);
    }
}

// A message handled while the master login is asked may crash too: that crash waits until the
// first is stored and is then asked about itself.
TEST_F(CrashHandlerTest, ACrashWhileTheMasterLoginIsAskedIsHandledAfterTheFirst)
{
    AddUser("Anna");
    Login(L"Master", L"Sesam-42");
    std::vector<String> asked;
    dialogs->OnBox = [&](const TMessageRequest&) {
        asked.push_back(ErrorLog().empty() ? L"first" : L"second");
        if (asked.size() == 1) Crash(Exception(L"while asked"));
        return mrYes;
    };
    Crash(Exception(L"the first crash"));
    EXPECT_EQ(asked, (std::vector<String>{L"first", L"second"}));
    const auto rows = ErrorLog();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Contains(rows[0].Note, L"the first crash"));
    EXPECT_FALSE(Contains(rows[0].Note, L"while asked"));
    EXPECT_TRUE(Contains(rows[1].Note, L"while asked"));
    for (const auto& row : rows) EXPECT_FALSE(Contains(row.Note, L"Silent mode"));
}

TEST_F(CrashHandlerTest, AStoreThatFailsIsRolledBackAndToldByTheFallbackReportOrTheLog)
{
    // The server refuses a second pending report.
    Sql("CREATE UNIQUE INDEX OnePending ON ErrorLog (State); INSERT INTO ErrorLog (Date, Note, ScreenDump, LogFile, "
        "State) VALUES (GETDATE(), 'earlier', 0x00, 0x00, 1)");
    Crash(Exception(L"not stored"));
    ASSERT_EQ(ErrorLog().size(), 1u);
    EXPECT_EQ(ErrorLog()[0].Note, L"earlier");
    ASSERT_EQ(Previews.Texts.size(), 1u);
    EXPECT_TRUE(Contains(Previews.Texts[0], L"Message: ")) << Previews.Texts[0].c_str();
    EXPECT_TRUE(Contains(Previews.Texts[0], L"(State :12 ErrorLogFX.Properties\r")) << Previews.Texts[0].c_str();
    EXPECT_TRUE(Contains(Previews.Texts[0], L"Call Stack Information:"));
    EXPECT_TRUE(Contains(Previews.Texts[0], L"Unknown Hotel"));

    // Held, the fallback report waits for the end of the hold: the caller's own box comes first.
    {
        const TEurekaLogHandler::THoldFallbackReports held;
        Crash(Exception(L"held back"));
        EXPECT_EQ(Previews.Texts.size(), 1u);
    }
    ASSERT_EQ(Previews.Texts.size(), 2u);
    EXPECT_TRUE(Contains(Previews.Texts[1], L"(State :12 ErrorLogFX.Properties\r")) << Previews.Texts[1].c_str();

    // Silently the failure goes to the log, and nothing is shown.
    TFileLogCapture log;
    Exception quiet(L"quiet");
    TEurekaLogHandler::InvokeSilently(&quiet, L"");
    EXPECT_EQ(Previews.Texts.size(), 2u);
    EXPECT_TRUE(Contains(log.Text(), L"EurekaLogHandler.ExceptionActionNotify: State :12 ErrorLogFX.Properties"))
        << log.Text().c_str();
    EXPECT_TRUE(dialogs->Boxes.empty());
}

TEST_F(CrashHandlerTest, AMissingTemporaryFolderIsMadeAgainAndAStaleScreenshotIsNotStored)
{
    std::filesystem::remove_all(std::filesystem::path(ExcludeTrailingPathDelimiter(TFileCL::TempPath())));
    Crash(Exception(L"no folder"));
    EXPECT_TRUE(FileExists(EurekaReportFileName()));
    ASSERT_EQ(ErrorLog().size(), 1u);

    // A picture left by an earlier run is not this crash's.
    std::ofstream(std::filesystem::path(EurekaScreenshotFileName()), std::ios::binary) << "stale";
    Crash(Exception(L"stale picture"));
    const auto rows = ErrorLog();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[1].ScreenDump.empty());
    EXPECT_FALSE(FileExists(EurekaScreenshotFileName()));
}

TEST_F(CrashHandlerTest, ASettingsReportDuringACrashIsStoredAfterItAsARowOfItsOwn)
{
    Sql("INSERT INTO HotelSetup (SEARCHKEY, KeyValue) VALUES ('CaseKey', 'a'), ('CASEKEY', 'b')");
    THotelSetupTX::CacheClear();
    THotelSetupMX::ReloadShared();
    Crash(Exception(L"outer crash"));
    const auto rows = ErrorLog();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Contains(rows[0].Note, L"outer crash"));
    EXPECT_FALSE(Contains(rows[0].Note, L"Silent mode"));
    EXPECT_FALSE(Contains(rows[0].Note, L"invalid characters in hotelsetup"));
    EXPECT_TRUE(Contains(rows[1].Note, L"[THotelSetupFX.Setting - Caused by invalid characters in hotelsetup."));
    EXPECT_TRUE(Contains(rows[1].Note, L"<TD>Silent mode :</TD><TD>True</TD>"));
    EXPECT_FALSE(Contains(rows[1].Note, L"outer crash"));
    EXPECT_EQ(TEurekaLogHandler::HandledCrashCount(), 2);
}

// Without a connection file there is no default state: the report says so and nothing is stored.
class CrashHandlerWithoutDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetEnvironmentVariableW(L"QUORVEL_HOME", TFileCL::TempPath().c_str());
        SetCurrentDir(TFileCL::TempPath());
        DeleteFileW((TFileCL::TempPath() + L"UserId.sys").c_str());
    }
    TScopedDialogService dialogs;
    TScopedRecordingPreview Previews;
};

TEST_F(CrashHandlerWithoutDatabaseTest, TheReportSaysThereIsNoConnection)
{
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent);
        DeleteFileW(EurekaReportFileName().c_str());
        Exception e(L"no database");
        if (silent)
            TEurekaLogHandler::InvokeSilently(&e, L"");
        else
            Crash(e);
        const String report = Utf8ToString(FileText(EurekaReportFileName()));
        EXPECT_TRUE(Contains(report, L"<TD>State :</TD><TD>No Db Connection available</TD>"));
        EXPECT_FALSE(Contains(report, L"HotelName"));
        EXPECT_TRUE(dialogs->Boxes.empty());
        EXPECT_TRUE(Previews.Texts.empty());
    }
}

TEST_F(CrashHandlerWithoutDatabaseTest, TheHistoryLoggersLinesGoIntoTheReportOnce)
{
    auto logger = std::make_unique<THistoryLogger>();
    logger->Lines()->Add(L"Mouse: click <OK>");
    SetHistoryLogger(std::move(logger));
    Exception e(L"with history");
    TEurekaLogHandler::InvokeSilently(&e, L"");
    EXPECT_TRUE(Contains(Utf8ToString(FileText(EurekaReportFileName())),
                         L"<TR ID = \"ONE\"><TD>Mouse:</TD><TD> click &lt;OK&gt;</TD></TR>"));
    EXPECT_EQ(GetHistoryLogger()->Lines()->Count(), 0);
    SetHistoryLogger(nullptr);
}

}  // namespace
