#include "DemoFolderSteps.h"

#include "DesktopTestSupport.h"
#include "FileCLTestFolders.h"
#include "IniFiles.h"

#include <gtest/gtest.h>

namespace {

// A production folder as an installation has it.
void FillProduction(const TTestFolder& root, bool withTemplates)
{
    root.Write(L"prod\\Selector.exe", "selector");
    root.Write(L"prod\\Reception.exe", "reception");
    root.Write(L"prod\\CC_Card.dll", "card");
    root.Write(L"prod\\CC_Other.dll", "other");
    root.Write(L"prod\\Wakeup.dll", "wakeup");
    root.Write(L"prod\\DLLKeycard.dll", "keycard");
    root.Write(L"prod\\Paytvmsg.dll", "paytv");
    root.Write(L"prod\\UserID.sys",
               "[Database]\r\nServerName=embedded:C:\\Data\r\nDatabaseName=Hotel\r\nUser_Name=sa\r\n"
               "[Options]\r\nLockTimeOut=1000\r\n");
    root.Write(L"prod\\Reports\\daily.rpt");
    root.Write(L"prod\\Logs\\today.log");
    if (withTemplates) {
        root.Write(L"prod\\Templates\\letter.doc", "letter");
        root.Write(L"prod\\Templates\\Mail\\confirm.htm", "confirm");
    }
}

TDemoSettings SettingsFor(const String& drift, const String& demo)
{
    TDemoSettings settings;
    settings.DriftPath = IncludeTrailingPathDelimiter(drift);
    settings.DemoPath = IncludeTrailingPathDelimiter(demo);
    settings.DriftDBName = L"Hotel";
    settings.DemoDBName = L"HotelDemo";
    return settings;
}

// The file steps of a run with "Copy Exefiles" checked, in the window's order.
void RunCopySteps(const TDemoFolderSteps& steps, const String& demoDatabase)
{
    steps.DeleteOldDemoFiles();
    steps.CopyExeFiles();
    steps.CreateDemoUserIdFile(demoDatabase);
}

TEST(DemoFolderSteps, CopyLeavesInterfaceLibrariesAndOtherSubfoldersBehind)
{
    for (const bool withTemplates : {true, false}) {
        TTestFolder root(L"demo-steps-copy");
        FillProduction(root, withTemplates);
        // The demo folder does not exist before the run.
        const TDemoFolderSteps steps(SettingsFor(root / L"prod", root / L"new\\demo"), nullptr);
        EXPECT_FALSE(steps.DeleteOldDemoFiles());
        steps.CopyExeFiles();
        steps.CreateDemoUserIdFile(L"HotelDemo");

        const std::vector<String> expectedTop =
            withTemplates ? std::vector<String>{L"Reception.exe", L"Selector.exe", L"Templates", L"UserID.sys"}
                          : std::vector<String>{L"Reception.exe", L"Selector.exe", L"UserID.sys"};
        EXPECT_EQ(EntriesOf(root / L"new\\demo"), expectedTop) << withTemplates;
        if (withTemplates) {
            EXPECT_EQ(ReadAll(root / L"new\\demo\\Templates\\letter.doc"), "letter");
            EXPECT_EQ(ReadAll(root / L"new\\demo\\Templates\\Mail\\confirm.htm"), "confirm");
        }
        // The production folder is untouched.
        EXPECT_TRUE(Exists(root / L"prod\\CC_Card.dll"));
        EXPECT_TRUE(Exists(root / L"prod\\Wakeup.dll"));
    }
}

TEST(DemoFolderSteps, DemoConnectionFileKeepsEveryOtherKey)
{
    TTestFolder root(L"demo-steps-userid");
    FillProduction(root, false);
    const TDemoFolderSteps steps(SettingsFor(root / L"prod", root / L"demo"), nullptr);
    RunCopySteps(steps, L"HotelDemo");

    TIniFile demo(root / L"demo\\UserID.sys");
    EXPECT_EQ(demo.ReadString(L"Database", L"DatabaseName", L""), L"HotelDemo");
    EXPECT_EQ(demo.ReadString(L"Database", L"ServerName", L""), L"embedded:C:\\Data");
    EXPECT_EQ(demo.ReadString(L"Database", L"User_Name", L""), L"sa");
    EXPECT_EQ(demo.ReadString(L"Options", L"LockTimeOut", L""), L"1000");
    TIniFile production(root / L"prod\\UserID.sys");
    EXPECT_EQ(production.ReadString(L"Database", L"DatabaseName", L""), L"Hotel");

    // Without a production file the demo file holds the one key.
    TTestFolder bare(L"demo-steps-userid-bare");
    const TDemoFolderSteps bareSteps(SettingsFor(bare / L"prod", bare / L"demo"), nullptr);
    bare.MakeFolder(L"prod");
    RunCopySteps(bareSteps, L"OnlyDemo");
    EXPECT_EQ(ReadAll(bare / L"demo\\UserID.sys").find("OnlyDemo") != std::string::npos, true);
    EXPECT_EQ(TIniFile(bare / L"demo\\UserID.sys").ReadString(L"Database", L"ServerName", L"none"), L"none");

    // A demo folder that cannot be written raises, with the system's reason after the file's name.
    const TDemoFolderSteps blocked(SettingsFor(root / L"prod", root / L"prod\\Selector.exe\\demo"), nullptr);
    try {
        blocked.CreateDemoUserIdFile(L"X");
        ADD_FAILURE() << "a connection file was written below a file";
    } catch (const EIniFileException& e) {
        const String head = L"Unable to write to " + (root / L"prod\\Selector.exe\\demo\\UserID.sys") + L". ";
        EXPECT_TRUE(StartsStr(head, e.Message()) && e.Message().size() > head.size()) << e.Message().c_str();
    }
}

TEST(DemoFolderSteps, LongFolderNamesAreCopiedWhole)
{
    TTestFolder root(L"demo-steps-long");
    const String prod = root / (String(60, L'p') + L"\\" + String(60, L'q'));
    const String demo = root / (String(60, L'd') + L"\\" + String(60, L'e'));
    ASSERT_GT(prod.size() + 4, 127u);
    ASSERT_LT(demo.size() + 30, static_cast<size_t>(MAX_PATH));
    root.Write(prod.substr(root.Path().size()) + L"\\Selector.exe");
    root.Write(prod.substr(root.Path().size()) + L"\\Templates\\t.doc");
    const TDemoFolderSteps steps(SettingsFor(prod, demo), nullptr);
    RunCopySteps(steps, L"HotelDemo");
    EXPECT_TRUE(Exists(demo + L"\\Selector.exe"));
    EXPECT_TRUE(Exists(demo + L"\\Templates\\t.doc"));
    EXPECT_TRUE(Exists(demo + L"\\UserID.sys"));
}

TEST(DemoFolderSteps, OldDemoFolderGoesToTheRecycleBin)
{
    if (!PrivateRecycleBin()) GTEST_SKIP() << "no private recycle bin (XDG_DATA_HOME) for this test";
    TTestFolder root(L"demo-steps-recycle");
    FillProduction(root, true);
    root.Write(L"demo-steps-old-demo\\old.txt", "old demo");
    const TDemoFolderSteps steps(SettingsFor(root / L"prod", root / L"demo-steps-old-demo"), nullptr);
    EXPECT_TRUE(steps.DeleteOldDemoFiles());
    steps.CopyExeFiles();
    EXPECT_FALSE(Exists(root / L"demo-steps-old-demo\\old.txt"));
    EXPECT_TRUE(Exists(root / L"demo-steps-old-demo\\Selector.exe"));
    EXPECT_TRUE(RecycleBinHoldsAndEmpty(L"demo-steps-old-demo"));
}

TEST(DemoFolderSteps, OverlappingFoldersAreRefusedBeforeAnythingHappens)
{
    TTestFolder root(L"demo-steps-overlap");
    FillProduction(root, true);
    const String prod = root / L"prod";
    for (const String& demo :
         {prod, prod + L"\\", AnsiUpperCase(prod), prod + L"\\Demo", root.Path(), root / L"prod\\..\\prod"}) {
        const TDemoFolderSteps steps(SettingsFor(prod, demo), nullptr);
        EXPECT_THROW(steps.CheckFolders(), EDemoFolderError) << demo;
        EXPECT_THROW(steps.DeleteOldDemoFiles(), EDemoFolderError) << demo;
        EXPECT_THROW(steps.CopyExeFiles(), EDemoFolderError) << demo;
    }
    EXPECT_EQ(EntriesOf(prod).size(), 11u);
    EXPECT_FALSE(Exists(prod + L"\\Demo"));
    // A sibling whose name begins like the production folder's is a different folder.
    const TDemoFolderSteps sibling(SettingsFor(prod, root / L"prod-demo"), nullptr);
    EXPECT_NO_THROW(sibling.CheckFolders());
}

TEST(DemoFolderSteps, DesktopShortcutIsWrittenAndReplaced)
{
    TTestFolder root(L"demo-steps-shortcut");
    const String desktop = root.MakeFolder(L"Desktop");
    const ScopedDesktop redirected(desktop);
    const TDemoFolderSteps steps(SettingsFor(root / L"prod", root / L"demo"), nullptr);
    const String link = desktop + L"\\Demo Quorvel.lnk";

    // A run without the copy: the target does not exist yet, the shortcut is made all the same.
    ASSERT_TRUE(steps.CreateDesktopIcon(41));
    TLinkInfo info = ReadLink(link);
    EXPECT_TRUE(SameText(info.Target, root / L"demo\\Selector.exe")) << info.Target;
    EXPECT_TRUE(SameText(info.IconFile, GetSystemDir() + L"\\Shell32.dll")) << info.IconFile;
    EXPECT_EQ(info.IconIndex, 41);

    // A second run, after the copy, replaces the shortcut.
    root.Write(L"demo\\Selector.exe");
    ASSERT_TRUE(steps.CreateDesktopIcon(7));
    info = ReadLink(link);
    EXPECT_TRUE(SameText(info.Target, root / L"demo\\Selector.exe")) << info.Target;
    EXPECT_EQ(info.IconIndex, 7);
    EXPECT_EQ(EntriesOf(desktop), std::vector<String>{L"Demo Quorvel.lnk"});
}

TEST(DemoFolderSteps, WithoutADesktopFolderNoShortcutIsWritten)
{
    TTestFolder root(L"demo-steps-no-desktop");
    // The shell itself still knows a desktop and the target exists: the shell's look-ups while
    // the link is made would write the "Shell Folders" value anew if it were read after them.
    const String shellDesktop = root.MakeFolder(L"Desktop");
    const ScopedDesktopValue userShellFolders(UserShellFoldersKey(), shellDesktop, true);
    const ScopedDesktopValue shellFolders(ShellFoldersKey(), std::nullopt, false);
    root.Write(L"demo\\Selector.exe");
    const TDemoFolderSteps steps(SettingsFor(root / L"prod", root / L"demo"), nullptr);
    EXPECT_FALSE(steps.CreateDesktopIcon(41));
    EXPECT_TRUE(EntriesOf(shellDesktop).empty());
    EXPECT_FALSE(CreateShortcut(root / L"demo\\Selector.exe", 99, L"x", 0, L"x.lnk"));
}

TEST(DemoFolderSteps, SystemDirHasNoTrailingSeparator)
{
    EXPECT_TRUE(SameText(GetSystemDir(), L"C:\\windows\\system32"));
}

}  // namespace
