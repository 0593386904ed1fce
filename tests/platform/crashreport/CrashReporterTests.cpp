// The crash reporter: the call stack an exception keeps from its construction, resolved to
// modules, files, routines and lines; its standard processing and events; the application's
// handling giving it each exception first; the picture of the active window.
#include "CrashReporter.h"

#include "FormsTestSupport.h"
#include "Screenshot.h"

#include <filesystem>
#include <fstream>
#include <iterator>

// Global, so that the linker map lists it too. RaiseLine is the line of the throw.
// clang-format off
[[gnu::noinline]] void RaiseConvertError()
{
    // Must stay exactly three lines above the definition of RaiseLine, which counts back from its
    // own line. A line added or removed between them makes the line check fail. The routine is
    // kept from being inlined so that it has a frame of its own to be found in the stack.
    throw EConvertError(L"'x' is not a valid integer value");
}
// clang-format on
constexpr int RaiseLine = __LINE__ - 3;

namespace {

// Raises and catches a real exception and returns a copy of it, so the tests depend on copies
// keeping the stack.
EConvertError Caught()
{
    try {
        RaiseConvertError();
    } catch (const EConvertError& e) {
        return e;
    }
    // Reached only if nothing was thrown; the different message then fails the tests that compare
    // it.
    return EConvertError(L"not raised");
}

// Splits at each CR LF. Text after the last one is dropped: "a\r\nb" gives only "a".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(CrashReporter, AnExceptionKeepsTheStackOfItsRaiseResolvedToFileRoutineAndLine)
{
    const EConvertError e = Caught();
    // The checks below read entry 0, so an empty stack has to end the test here.
    ASSERT_FALSE(e.StackAddresses().empty());
    const TEurekaStackList stack(e.StackAddresses());
    ASSERT_EQ(stack.Count(), static_cast<int>(e.StackAddresses().size()));

    // Entry 0 is the routine with the throw, not the constructor of the exception, although the
    // stack is taken while the exception is constructed.
    const TEurekaStackItem& raise = stack[0];
    EXPECT_EQ(raise.ModuleType, mtMainModule);
    EXPECT_EQ(raise.ModuleName, L"platform_crashreport_tests.exe");
    EXPECT_NE(raise.ProcedureName.find(L"RaiseConvertError"), String::npos) << raise.ProcedureName.c_str();
    EXPECT_EQ(raise.UnitName, L"CrashReporterTests.cpp");
    EXPECT_EQ(raise.Line, RaiseLine);
    // The thread began in a library of the system folder.
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    // Any code address can be resolved, not just one from a recorded stack; Sleep serves as an
    // address known to lie in a system library.
    const TEurekaStackItem system = ResolveStackAddress(reinterpret_cast<void*>(GetProcAddress(kernel, "Sleep")));
    EXPECT_EQ(system.ModuleType, mtOSLibrary);
    EXPECT_TRUE(SameText(system.ModuleName, L"kernel32.dll")) << system.ModuleName.c_str();
    EXPECT_EQ(ResolveStackAddress(nullptr).ModuleType, mtUnknown);
    // A copy keeps the stack of the original.
    const EConvertError copy = e;
    EXPECT_EQ(copy.StackAddresses(), e.StackAddresses());
}

TEST(CrashReporter, TheLinkerMapNamesRoutinesAndTheirSourceFiles)
{
    // A small map in the form the GNU linker writes. Its addresses include the image base
    // 0x140000000, while Find takes offsets from that base, so 0x140001100 is looked up as 0x1100.
    // A long section name stands on a line of its own, with address, size and object file on the
    // next, and the parser has to join the two.
    const std::string map =
        "Linker script and memory map\n"
        "                0x0000000140000000                __image_base__ = 0x140000000\n"
        ".text           0x0000000140001000     0x2000\n"
        " .text          0x0000000140001000      0x100 CMakeFiles/x.dir/main.cpp.obj\n"
        "                0x0000000140001000                wWinMain\n"
        " .text$_ZN12TApplication15HandleExceptionEP7TObject\n"
        "                0x0000000140001100       0x80 ../platform/forms/libplatform_forms.a(Forms.cpp.obj)\n"
        "                0x0000000140001100                _ZN12TApplication15HandleExceptionEP7TObject\n"
        " .rdata         0x0000000140001200       0x40 CMakeFiles/x.dir/main.cpp.obj\n"
        "                0x0000000140001200                _ZTV5TForm\n"
        ".data           0x0000000140004000      0x200\n"
        "                0x0000000140004000                Application\n";
    const TLinkerMap parsed = TLinkerMap::Parse(map);
    // A section covers its start up to, but not including, start plus size. The one of main.cpp
    // runs from 0x1000 to 0x10ff, the one of Forms.cpp from 0x1100 to 0x117f, so 0x1140 is found
    // and 0x1180 is not.
    const struct {
        std::uintptr_t Offset;
        const wchar_t* Unit;  // nullptr: no routine
        const wchar_t* Procedure;
    } cases[] = {
        {0x1000, L"main.cpp", L"wWinMain"},
        {0x10ff, L"main.cpp", L"wWinMain"},
        {0x1140, L"Forms.cpp", L"TApplication::HandleException(TObject*)"},
        {0x1180, nullptr, nullptr},  // past the code of the routine's section
        {0x1200, nullptr, nullptr},  // data, not code
        {0x0500, nullptr, nullptr},
        {0x4000, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto routine = parsed.Find(c.Offset);
        // Rows without a unit must find nothing, and they have no names to compare.
        if (!c.Unit) {
            EXPECT_FALSE(routine) << std::hex << c.Offset;
            continue;
        }
        ASSERT_TRUE(routine) << std::hex << c.Offset;
        EXPECT_EQ(routine->Unit, c.Unit);
        // The map holds the mangled name; the result is the readable one with its parameter types.
        EXPECT_EQ(routine->Procedure, c.Procedure);
    }
    // Text that is not a map gives an empty result and no exception.
    EXPECT_TRUE(TLinkerMap::Parse("no map at all\n").Empty());

    // The map this test program was linked with.
    const TLinkerMap* own = TLinkerMap::ForProgram();
    ASSERT_NE(own, nullptr);
    // Taking off the address the module was loaded at gives an offset that is the same wherever
    // Windows places the program.
    const auto offset = reinterpret_cast<std::uintptr_t>(&RaiseConvertError) -
                        reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
    // A few bytes into the routine, as a return address would be, so the lookup has to find the
    // routine around an address and not just its first byte.
    const auto routine = own->Find(offset + 4);
    ASSERT_TRUE(routine);
    EXPECT_EQ(routine->Unit, L"CrashReporterTests.cpp");
    EXPECT_EQ(routine->Procedure, L"RaiseConvertError()");
}

// Records the reporter's events in order.
class TRecordingReporter {
public:
    // Both handlers point to this object, so it must not be copied or moved. The tests never pass
    // Component to the reporter's functions; that it exists is enough for its events to fire.
    TRecordingReporter()
    {
        Component.OnExceptionNotify = [this](TEurekaExceptionRecord& record, bool& handled) {
            Events.push_back(L"notify " + record.ExceptionObject->Message());
            // The text and the frame count are copied out so that a test can read them after the
            // call has returned.
            LogText = record.LogText;
            Frames = record.CallStack->Count();
            // Decides how the processing goes on: true lets the actions follow, false ends it
            // after this event.
            handled = Handle;
        };
        Component.OnExceptionActionNotify = [this](TEurekaExceptionRecord&, TEurekaActionType action, bool& execute) {
            EXPECT_TRUE(execute);
            Events.push_back(L"action " + IntToStr(static_cast<int>(action)));
        };
    }
    TEurekaLog Component{nullptr};
    bool Handle = true;
    std::vector<String> Events;
    std::string LogText;
    int Frames = 0;
};

TEST(CrashReporter, TheStandardProcessingTellsEachActionInOrderOfAnExceptionItHandles)
{
    ASSERT_TRUE(IsEurekaLogActive());
    TRecordingReporter reporter;
    EConvertError e = Caught();
    EXPECT_TRUE(StandardEurekaNotify(e));
    std::vector<String> expected = {L"notify 'x' is not a valid integer value"};
    // Relies on the action types having consecutive values, as each one in the range is expected
    // exactly once and in ascending order.
    for (int action = atShowingExceptionInfo; action <= atTerminating; ++action)
        expected.push_back(L"action " + IntToStr(action));
    EXPECT_EQ(reporter.Events, expected);
    EXPECT_EQ(reporter.Frames, static_cast<int>(e.StackAddresses().size()));

    reporter.Events.clear();
    reporter.Handle = false;
    // An exception the handler declines gives the notify event alone, and the call returns false.
    EXPECT_FALSE(StandardEurekaNotify(e));
    EXPECT_EQ(reporter.Events, std::vector<String>{L"notify 'x' is not a valid integer value"});

    // Not active: no event.
    reporter.Events.clear();
    // Switches the reporter off for the whole process, so the startup below is needed for the
    // tests that follow. Only non-fatal checks stand between the two, so a failure can't skip it.
    CrashReporterCleanup();
    EXPECT_FALSE(IsEurekaLogActive());
    EXPECT_FALSE(StandardEurekaNotify(e));
    CrashReporterStartup();
    EXPECT_TRUE(reporter.Events.empty());
}

TEST(CrashReporter, TheLogTextTellsTheExceptionAndItsStackButNoCommandLineOrEnvironment)
{
    // Plants a recognizable name and value in the environment, which the search at the end must
    // not find in the report.
    SetEnvironmentVariableW(L"QV_PROBE_SECRET", L"Password=hunter2");
    TRecordingReporter reporter;
    EConvertError e = Caught();
    StandardEurekaNotify(e);
    const std::string explicitCall = reporter.LogText;
    // The same exception through the application's path. This report names the program as the
    // module in row 2.3, where the direct call leaves the name empty.
    HandleApplicationException(e);
    const std::string fromApplication = reporter.LogText;

    const auto lines = Lines(explicitCall);
    // Makes the fixed line numbers read below valid.
    ASSERT_GT(lines.size(), 30u);
    // The report places its own rows after these two lines.
    EXPECT_EQ(lines[6].rfind("  1.3 Version Number  : ", 0), 0u) << lines[6];
    EXPECT_EQ(lines[15].rfind("  2.4 Module Version: ", 0), 0u) << lines[15];
    EXPECT_EQ(lines[14], "  2.3 Module Name   : ");
    EXPECT_EQ(Lines(fromApplication)[14], "  2.3 Module Name   : platform_crashreport_tests.exe");
    EXPECT_NE(explicitCall.find("  2.5 Type          : EConvertError"), std::string::npos);
    EXPECT_NE(explicitCall.find("  2.6 Message       : 'x' is not a valid integer value"), std::string::npos);
    const auto stackHead = std::find(lines.begin(), lines.end(), "Call Stack Information:");
    ASSERT_NE(stackHead, lines.end());
    // The bars on both sides show that the file name fills a whole column of the stack table.
    EXPECT_NE(explicitCall.find("|CrashReporterTests.cpp|"), std::string::npos);
    for (const char* secret : {"hunter2", "QV_PROBE_SECRET", "--gtest"})
        EXPECT_EQ(fromApplication.find(secret), std::string::npos) << secret;
    // Removes the variable again, as the environment is shared by all tests in the process.
    SetEnvironmentVariableW(L"QV_PROBE_SECRET", nullptr);
}

// Shows a form whose button raises when clicked, so the exception starts inside a window message
// as it does in a running application.
class CrashReporterWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.reset(NewForm<TForm>(nullptr));
        form->SetBounds(100, 80, 360, 240);
        button = new TButton(form.get(), {.Parent = form.get(), .Left = 20, .Top = 20, .Caption = L"Raise"});
        button->OnClick = [](TObject*) { RaiseConvertError(); };
        form->Show();
        Settle();
    }
    // Frees the form while the dialog service still exists; left to the members' own destruction,
    // `dialogs` would go first. The button goes with the form, so the plain pointer to it must not
    // be used afterwards.
    void TearDown() override { form.reset(); }

    TFormPtr<TForm> form;
    TButton* button = nullptr;
    TScopedDialogService dialogs;
};

// The application's handling gives the exception to the reporter first; only an exception the
// reporter leaves alone gets the usual box. The message loop goes on either way.
TEST_F(CrashReporterWindowTest, TheApplicationGivesEachExceptionToTheReporterFirst)
{
    TRecordingReporter reporter;
    // The second round uses the same form and button, so it also shows that the first exception
    // left the window working.
    for (const bool handle : {true, false}) {
        SCOPED_TRACE(handle ? "handled" : "left alone");
        reporter.Handle = handle;
        reporter.Events.clear();
        dialogs->Boxes.clear();
        // SendMessage returns only after the click has been processed, so the exception has
        // already been raised and handled by then.
        SendMessageW(button->Handle(), BM_CLICK, 0, 0);
        Settle();
        ASSERT_FALSE(reporter.Events.empty());
        EXPECT_EQ(reporter.Events.front(), L"notify 'x' is not a valid integer value");
        // Ten events are the notify event and nine actions; a declined exception has the notify
        // event only.
        EXPECT_EQ(reporter.Events.size(), handle ? 10u : 1u);
        EXPECT_EQ(dialogs->Boxes.size(), handle ? 0u : 1u);
        EXPECT_NE(reporter.LogText.find("|RaiseConvertError"), std::string::npos);
    }
}

TEST_F(CrashReporterWindowTest, TheScreenshotIsAPictureOfTheActiveWindow)
{
    // The screenshot function is given no window and takes the active one, so the form has to be
    // active first.
    SetActiveWindow(form->Handle());
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const String file = String(temp) + L"qv_crash_shot.png";
    // Removes a file left by an earlier run, which could otherwise pass for the new picture.
    DeleteFileW(file.c_str());
    ASSERT_TRUE(SaveEurekaScreenshot(file));
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Width and height end at byte 23, so a shorter file can't be read below.
    ASSERT_GT(png.size(), 24u);
    // PNG stores numbers with the highest byte first: 00 00 01 68 is 256 + 104 = 360. The casts
    // keep bytes from 0x80 up from being read as negative.
    const auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    const TRect window = WindowScreenRect(form->Handle());
    // The width follows the 8-byte signature and the length and type of the first chunk, 4 bytes
    // each, so it starts at 16 and the height at 20.
    EXPECT_EQ(be32(16), window.Width());
    EXPECT_EQ(be32(20), window.Height());
    // Windows does not delete a file that this stream still holds open, so it is closed first.
    in.close();
    DeleteFileW(file.c_str());
    // A path that can't be written gives false and no exception.
    EXPECT_FALSE(SaveEurekaScreenshot(L"C:\\no such folder\\shot.png"));
}

}  // namespace
