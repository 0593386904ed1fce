// The demo installer as its operator meets it: the program started on its own in the sample's
// production folder and operated from outside, through a whole run.
#include "ProgramHarness.h"

#include "DemoFolderSteps.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<String>& lines, const String& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// "Create new bak file" from the first production hotel, every option checked: a new demo
// database switched to demo settings, the demo program folder with its connection file, the
// desktop shortcut, and the box "Finish.".
TEST_F(ProgramTest, AWholeRunEndsWithFinishAndLeavesTheDemoInstallation)
{
    const std::vector<std::string> before = Databases();
    ASSERT_TRUE(std::find(before.begin(), before.end(), "New Demo") == before.end());

    const TProgramRun run = Run();
    ASSERT_TRUE(run.Finished) << run.Output.c_str();
    EXPECT_EQ(run.Boxes, std::vector<String>{L"Finish."});
    EXPECT_TRUE(run.ProgramEnded);

    ASSERT_FALSE(run.Memo.empty()) << run.Output.c_str();
    EXPECT_TRUE(StartsStr(L"Backup started at ", run.Memo.front())) << run.Output.c_str();
    EXPECT_TRUE(StartsStr(L"Backup finish at ", run.Memo.back())) << run.Output.c_str();
    for (const wchar_t* step : {L"Update demo db", L"Database cleanup", L"Create Desktop Icon"})
        EXPECT_TRUE(Holds(run.Memo, step)) << step << "\n" << run.Output.c_str();

    std::vector<std::string> after = before;
    after.push_back("New Demo");
    std::sort(after.begin(), after.end());
    EXPECT_EQ(Databases(), after);
    EXPECT_EQ(Text("New Demo", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "1");
    EXPECT_NE(Text("FjordHotel", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "1");

    const std::vector<String> entries = DemoFolderEntries();
    for (const wchar_t* file : {L"Selector.exe", L"DemoInstaller.exe", L"Templates"})
        EXPECT_TRUE(Holds(entries, file)) << file;
    EXPECT_EQ(DemoConnectionValue(L"DatabaseName"), L"New Demo");
    EXPECT_EQ(DemoConnectionValue(L"ServerName"), L"embedded:" + Layout.serverFolder);

    const auto shortcut = Shortcut();
    ASSERT_TRUE(shortcut);
    EXPECT_TRUE(SameText(shortcut->Target, DemoFolder() + L"Selector.exe")) << shortcut->Target.c_str();
}
