// Runs through the window that must lose nothing: each case compares DEMO.BAK, every database
// file and every folder of the sample installation before and after the run. A refused run or
// a failed restore changes none of them; a demo name beyond ASCII makes a demo database that
// the next start lists and the next run replaces. The demo list holds each name once.
#include "BackupTestSupport.h"

#include "EurekaLogHandler.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace {

// Every folder and file below a folder, each file with a checksum of its content. The shared
// memory index of an open database (-shm) changes with every reader and is left out.
using TSnapshot = std::map<String, std::uint64_t>;

std::uint64_t Checksum(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::uint64_t h = 1469598103934665603ull;
    for (std::istreambuf_iterator<char> c(in), end; c != end; ++c)
        h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    return h;
}

TSnapshot Snapshot(const String& root)
{
    TSnapshot files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root))) {
        const String name = entry.path().wstring();
        // An empty log holds nothing: SQLite makes one when a reader opens the database. The
        // folder's claim names the server process serving it, which may have been another.
        if (EndsStr(L"-shm", name) || (EndsStr(L"-wal", name) && entry.file_size() == 0) ||
            entry.path().filename() == L".qvserver")
            continue;
        files[name] = entry.is_directory() ? 0 : Checksum(entry.path());
    }
    return files;
}

// The names that differ between two snapshots.
std::vector<String> Changed(const TSnapshot& before, const TSnapshot& after)
{
    std::vector<String> names;
    for (const auto& [name, sum] : before) {
        const auto it = after.find(name);
        if (it == after.end() || it->second != sum) names.push_back(name);
    }
    for (const auto& [name, sum] : after)
        if (!before.count(name)) names.push_back(name);
    return names;
}

class DemoInstallerSafeRunTest : public BackupInstallerTest {
protected:
    static void Truncate(const String& file)
    {
        std::filesystem::resize_file(std::filesystem::path(file), std::filesystem::file_size(file) / 2);
    }

    TTestFolder Files{L"qv_installer_saferuns"};  // backups and zips, outside the installation
};

struct TRunCase {
    const char* Name;
    std::function<void()> Arrange;  // sets the window up for the run
    String Box;  // the run's one box: its text, or the start of it
    bool Finishes = false;  // the run ends with "Finish." and makes the demo database
};

TEST_F(DemoInstallerSafeRunTest, RefusedOrFailedRunsLeaveEverythingAndDemoNamesAreListedOnce)
{
    // A first run under the default name: the demo list then holds that name once.
    Open();
    Click(form->rbNewBak);
    DatabaseStepsOnly();
    Choose(form->cbOriginalDatabase, L"FjordHotel");
    ASSERT_EQ(form->cbDemoDatabase->Text(), L"New Demo");
    TakeBoxes();
    Click(form->btnDoIt);
    ASSERT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});
    form.reset();
    Open();
    std::vector<String> items;
    for (int i = 0; i < form->cbDemoDatabase->Items()->Count(); ++i)
        items.push_back(form->cbDemoDatabase->Items()->Strings(i));
    EXPECT_EQ(items, (std::vector<String>{L"New Demo", L"DemoHotel"}));
    form.reset();

    const String production = Layout.programFolder;
    const String hotel = ExtractFileDir(production);
    String shortName(MAX_PATH, L'\0');
    shortName.resize(GetShortPathNameW(production.c_str(), shortName.data(), MAX_PATH));
    ASSERT_FALSE(shortName.empty());
    ASSERT_FALSE(SameText(shortName, production)) << "the sample's folders have no 8.3 alias";
    const String share = L"\\\\localhost\\" + String(1, production[0]) + L"$" + production.substr(2);

    MakeBackup("FjordHotel", Layout.serverFolder + L"\\Backup\\DEMO.BAK");
    const String skov = MakeBackup("SkovHotel", Files / L"Skov.bak");
    const String flipped = MakeBackup("SkovHotel", Files / L"flipped.bak");
    FlipByteFromEnd(flipped, 100);
    const String truncated = MakeBackup("SkovHotel", Files / L"truncated.bak");
    Truncate(truncated);
    Zip(Files / L"Nested.zip", skov, "backups/Nested.bak");
    const String nonAscii = L"Demo'\u00E6";

    const auto folderCase = [&](const String& demoFolder) {
        return [&, demoFolder] {
            Click(form->rbNewBak);
            Choose(form->cbOriginalDatabase, L"FjordHotel");
            Choose(form->cbDemoDatabase, L"DemoHotel");
            form->cbCreateIcon->SetChecked(false);
            form->edDemoExeFiles->SetText(demoFolder);
        };
    };
    const auto nameCase = [&](const String& demoName) {
        return [&, demoName] {
            Click(form->rbNewBak);
            DatabaseStepsOnly();
            Choose(form->cbOriginalDatabase, L"FjordHotel");
            form->cbDemoDatabase->SetText(demoName);
        };
    };
    const auto fileCase = [&](const String& file, const String& demoName) {
        return [&, file, demoName] {
            DatabaseStepsOnly();
            form->edExistingBakFile->SetText(file);
            form->cbDemoDatabase->SetText(demoName);
        };
    };
    const String overlap = L"The demo folder ";
    const TRunCase cases[] = {
        {"demo folder inside the production folder", folderCase(production + L"\\Demo"), overlap},
        {"demo folder equal to the production folder", folderCase(AnsiUpperCase(production) + L"\\"), overlap},
        {"demo folder holding the production folder", folderCase(hotel), overlap},
        {"wildcard", folderCase(hotel + L"\\*"), L"The folder " + hotel + L"\\*\\ holds a wildcard"},
        {"wildcard in a name", folderCase(hotel + L"\\Q*"), L"The folder " + hotel + L"\\Q*\\ holds a wildcard"},
        {"8.3 name", folderCase(shortName), overlap},
        {"\\\\?\\ name", folderCase(L"\\\\?\\" + production), overlap},
        {"administrative share", folderCase(share), overlap},
        {"database without HotelSetup", nameCase(L"QuorvelInterface"),
         L"The demo database QuorvelInterface is an existing database that is not a demo database. Please choose "
         L"another name."},
        {"system database", nameCase(L"master"),
         L"The demo database master is a system database. Please choose another name."},
        {"production name with blanks", nameCase(L" fjordhotel "),
         L"The demo database  fjordhotel  is a production database. Please choose another name."},
        {"zip with the backup in a subfolder", fileCase(Files / L"Nested.zip", L"DemoHotel"),
         L"The zip file " + Files / L"Nested.zip" + L" holds no backup Nested.bak at its top level. Nothing was restored."},
        {"backup with a flipped byte", fileCase(flipped, L"DemoHotel"), L"Damage to the backup set was detected."},
        {"truncated backup", fileCase(truncated, L"DemoHotel"), L"The media family on device"},
        {"demo name beyond ASCII", fileCase(skov, nonAscii), L"Finish.", true},
    };
    const auto errorLogRows = [&] { return Count("FjordHotel", "SELECT COUNT(*) FROM ErrorLog"); };
    for (const TRunCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Open();
        c.Arrange();
        TakeBoxes();
        DeleteFileW(EurekaReportFileName().c_str());
        const std::int64_t rows = errorLogRows();
        const TSnapshot before = Snapshot(Options.driveC);
        Click(form->btnDoIt);
        const auto boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(ContainsStr(boxes[0], c.Box)) << boxes[0].c_str();
        // A refusal is no crash: no report, no ErrorLog row.
        EXPECT_FALSE(FileExists(EurekaReportFileName()));
        EXPECT_EQ(errorLogRows(), rows);
        const std::vector<String> changed = Changed(before, Snapshot(Options.driveC));
        if (!c.Finishes) {
            EXPECT_TRUE(changed.empty()) << changed.front().c_str();
            // The memo tells no step beyond the restore that failed.
            for (const String& line : Memo())
                EXPECT_TRUE(StartsStr(L"Backup started at ", line) || line == L"Restoring backup as: DemoHotel" ||
                            line == L"Uniziping")
                    << line.c_str();
        } else {
            // Only the new demo database's files are new, beside the server's catalog, its
            // identity counters (the restored tables' go on from the backup's) and the connected
            // database, where the window keeps its work table; the backup, every other database
            // and every folder are as they were.
            EXPECT_FALSE(changed.empty());
            for (const String& name : changed) {
                const String file = ExtractFileName(name);
                EXPECT_TRUE(ContainsStr(file, nonAscii) || StartsStr(L"master.", file) ||
                            StartsStr(L".qvidentity", file) || StartsStr(L"FjordHotel.", file))
                    << name.c_str();
            }
            EXPECT_EQ(Text("FjordHotel", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "0");
            EXPECT_EQ(Text(StringToUtf8(nonAscii), "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"),
                      "1");
            // The next start lists it, and a second run replaces it.
            form.reset();
            Open();
            EXPECT_TRUE(TakeBoxes().empty());
            EXPECT_GE(form->cbDemoDatabase->Items()->IndexOf(nonAscii), 0);
            fileCase(skov, nonAscii)();
            Sql(StringToUtf8(nonAscii), "UPDATE HotelSetup SET KeyValue = 'Replaced?' WHERE SearchKey = 'HotelName'");
            Click(form->btnDoIt);
            EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});
            EXPECT_NE(Text(StringToUtf8(nonAscii), "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'HotelName'"),
                      "Replaced?");
        }
        form.reset();
        SetCurrentDir(SavedFolder);
    }

    // A step that fails (no refusal) is the crash handler's: its report and ErrorLog row come
    // first, then one box with the failure's message.
    Sql("DemoHotel", "DROP TABLE Countries");
    Open();
    Click(form->rbNoBackup);
    DatabaseStepsOnly();
    Choose(form->cbDemoDatabase, L"DemoHotel");
    TakeBoxes();
    DeleteFileW(EurekaReportFileName().c_str());
    const std::int64_t rows = errorLogRows();
    std::int64_t rowsAtBox = -1;
    dialogs->OnBox = [&](const TMessageRequest&) {
        rowsAtBox = errorLogRows();
        return mrOk;
    };
    Click(form->btnDoIt);
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(ContainsStr(boxes[0], L"Countries")) << boxes[0].c_str();
    EXPECT_TRUE(FileExists(EurekaReportFileName()));
    EXPECT_EQ(rowsAtBox, rows + 1);
}

// Each demo name either makes a demo database that the demo folder's connection file names, read
// back as the demo program reads it, or is refused before any step. The connection file is in the
// ANSI code page, so a name beyond it is refused; so is half of a surrogate pair, which the
// server would take as the same character as any other half.
TEST_F(DemoInstallerSafeRunTest, DemoNamesWorkEndToEndOrAreRefusedBeforeAnyStep)
{
    const String skov = MakeBackup("SkovHotel", Files / L"Skov.bak");
    const String codePage = L"cannot hold. Please choose another name.";
    const bool utf8CodePage = GetACP() == CP_UTF8;
    const struct {
        const char* Name;
        String Demo;
        String Refusal;  // empty: the run finishes
    } cases[] = {
        {"51 characters", L"Demo " + String(46, L'x'), L""},
        {"128 characters", String(128, L'n'), L"The restore cannot name a file of more than 128 characters: "},
        {"129 characters", String(129, L'n'), L"is longer than 128 characters. Please choose a shorter name."},
        {"beyond the code page", L"Demo \u8A66", utf8CodePage ? L"" : codePage},
        {"surrogate pair", L"Demo \U0001F600", utf8CodePage ? L"" : codePage},
        {"half a pair", L"Demo \xD800", L"holds half of a character (a lone UTF-16 surrogate)"},
        {"beyond ASCII", L"Demo \u00E6", L""},
        // The server takes both cases of a letter beyond ASCII for one name: the second run
        // replaces the first one's database under the name now typed.
        {"beyond ASCII in the other case", L"Demo \u00C6", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Open();
        form->cbCreateIcon->SetChecked(false);
        form->edExistingBakFile->SetText(skov);
        form->cbDemoDatabase->SetText(c.Demo);
        TakeBoxes();
        const TSnapshot before = Snapshot(Options.driveC);
        Click(form->btnDoIt);
        const auto boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        if (!c.Refusal.empty()) {
            EXPECT_TRUE(ContainsStr(boxes[0], c.Refusal)) << boxes[0].c_str();
            EXPECT_TRUE(Memo().empty());
            const std::vector<String> changed = Changed(before, Snapshot(Options.driveC));
            EXPECT_TRUE(changed.empty()) << changed.front().c_str();
        } else {
            EXPECT_EQ(boxes[0], L"Finish.");
            wchar_t named[256] = {};
            GetPrivateProfileStringW(L"Database", L"DatabaseName", L"", named, 256, (Demo + L"\\UserID.sys").c_str());
            EXPECT_EQ(String(named), c.Demo);
            EXPECT_EQ(Text(StringToUtf8(named), "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "1");
            const auto sameName = [&](const String& name) { return AnsiSameText(name, c.Demo); };
            std::vector<String> databases;
            for (const auto& row : Sql("", "SELECT name FROM master..sysdatabases"))
                databases.push_back(Utf8ToString(row[0].AsText()));
            EXPECT_EQ(std::count_if(databases.begin(), databases.end(), sameName), 1);
            form.reset();
            Open();
            std::vector<String> listed;
            for (int i = 0; i < form->cbDemoDatabase->Items()->Count(); ++i)
                listed.push_back(form->cbDemoDatabase->Items()->Strings(i));
            EXPECT_EQ(std::count_if(listed.begin(), listed.end(), sameName), 1);
        }
        form.reset();
        SetCurrentDir(SavedFolder);
    }
}

// The list batch holds every name the server allows: a demo database of 128 characters, made
// on the server, is listed, reworked in place and named by the demo folder's connection file.
TEST_F(DemoInstallerSafeRunTest, ADemoDatabaseOf128CharactersIsListedAndReworked)
{
    const std::string name(128, 'L');
    const std::string backup = StringToUtf8(MakeBackup("SkovHotel", Files / L"Skov.bak"));
    const auto files = Sql("", "RESTORE FILELISTONLY FROM DISK = '" + backup + "'");
    ASSERT_EQ(files.size(), 2u);
    const std::string folder = StringToUtf8(Layout.serverFolder) + "\\";
    Sql("", "RESTORE DATABASE [" + name + "] FROM DISK = '" + backup + "' WITH MOVE '" + files[0][0].AsText() +
                "' TO '" + folder + "long.mdf', MOVE '" + files[1][0].AsText() + "' TO '" + folder + "long.ldf'");
    Sql(name, "UPDATE HotelSetup SET KeyValue = '1' WHERE SearchKey = 'DemoHotel'");
    Open();
    EXPECT_TRUE(TakeBoxes().empty());
    const String demo = Utf8ToString(name);
    ASSERT_GE(form->cbDemoDatabase->Items()->IndexOf(demo), 0);
    Click(form->rbNoBackup);
    form->cbCreateIcon->SetChecked(false);
    Choose(form->cbDemoDatabase, demo);
    TakeBoxes();
    Click(form->btnDoIt);
    EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});
    wchar_t named[256] = {};
    GetPrivateProfileStringW(L"Database", L"DatabaseName", L"", named, 256, (Demo + L"\\UserID.sys").c_str());
    EXPECT_EQ(String(named), demo);
}

}  // namespace
