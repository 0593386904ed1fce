/*
 * Checks how database connection settings are gathered and kept: a UserId.Sys file is located and
 * read into a set of name=value lines, the set joins a collection that tracks a current index, and
 * the default password comes from the registry. The tests write real files into a temporary folder
 * and go through the same calls the program makes, mostly as tables of cases. Tests that expect
 * the default password must store it first, under a registry key of the test program's own. The
 * environment variables and that key belong to the whole process, so a test that changes a
 * variable sets it again or clears it before it ends.
 */
#include "PoolableState.h"

#include "DefaultDbPassword.h"
#include "OwnDbPasswordKey.h"
#include "SystemTL.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const wchar_t* const ConfiguredPassword = L"Configured-Default";

// A folder of its own for each test, removed afterwards.
struct TempFolder {
    String path;
    TempFolder()
    {
        wchar_t base[MAX_PATH];
        // The path comes back with a trailing backslash, so the folder name is appended directly.
        GetTempPathW(MAX_PATH, base);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart and the test name keeps tests apart. Two
        // folders alive at once in one test would share a path, and the first to be destroyed
        // would empty the other.
        path = String(base) + L"qv_dbuser_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
               Utf8ToString(info ? info->name() : "x");
        ForceDirectories(path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // The overload with an error code reports a failed removal there instead of throwing,
        // which a destructor must not do.
        std::filesystem::remove_all(std::filesystem::path(path), ignored);
    }
    String Sub(const String& name) const
    {
        const String sub = path + L"\\" + name;
        // Creates the parents as well, so app\bin also brings app into being.
        ForceDirectories(sub);
        return sub;
    }
};

void WriteFile(const String& fileName, const std::string& text)
{
    // Binary mode writes the \r\n of the cases as they stand; text mode would turn each into
    // \r\r\n. Opening also empties an existing file, so one case leaves nothing behind for the
    // next.
    std::ofstream out(fileName.c_str(), std::ios::binary);
    out << text;
}

std::vector<String> Lines(const TStrings& strings) { return strings.ToVector(); }

// The default password as these tests expect it, under this program's own key.
void ConfigureDefaultPassword()
{
    // A failed assertion returns from this helper before the store, so the password of the
    // installation is not overwritten when the own key is not in force.
    ASSERT_NE(DefaultDbPasswordKeyPath(), DefaultDbPasswordKey);
    StoreDefaultDbPassword(ConfiguredPassword);
}

}  // namespace

TEST(TDbUserSys, ReadsTheKeysOfEachPoolType)
{
    // Cases without a PassWord line expect this stored value, so it has to be in place before the
    // first file is read.
    ConfigureDefaultPassword();
    const String pw = String(L"Password=") + ConfiguredPassword;
    struct Case {
        const char* title;
        std::string file;
        TPoolType type;
        std::vector<String> lines;
    };
    // An absent login key takes its default, while a key that is present but empty drops its line
    // altogether. The expected lines have a fixed order whatever the order in the file. In the
    // last case the [Online] user name "other" is ignored, and User_Name=sa comes from [Database].
    const Case cases[] = {
        {"server and database only: login defaults",
         "[Database]\r\nServerName=srv\r\nDatabaseName=hotel\r\n",
         ptNormal,
         {L"HostName=srv", L"Database=hotel", L"User_Name=SYSDBA", pw}},
        {"order of the lines in the file does not matter",
         "[Database]\r\nPassWord=pw\r\nDatabaseName=hotel\r\nUserName=sa\r\nServerName=srv\r\n",
         ptNormal,
         {L"HostName=srv", L"Database=hotel", L"User_Name=sa", L"Password=pw"}},
        {"empty login values leave their lines out",
         "[Database]\r\nServerName=srv\r\nDatabaseName=hotel\r\nUserName=\r\nPassWord=\r\n",
         ptNormal,
         {L"HostName=srv", L"Database=hotel"}},
        {"sections and keys without regard to case, values trimmed",
         "[DATABASE]\r\nservername =  srv\\inst  \r\nDATABASENAME=hotel\r\n",
         ptNormal,
         {L"HostName=srv\\inst", L"Database=hotel", L"User_Name=SYSDBA", pw}},
        {"a value keeps what follows its first equals sign",
         "[Database]\r\nServerName=srv\r\nDatabaseName=hotel\r\nPassWord=a=b;c\r\n",
         ptNormal,
         {L"HostName=srv", L"Database=hotel", L"User_Name=SYSDBA", L"Password=a=b;c"}},
        {"interface database",
         "[Database]\r\nServerName=srv\r\nDatabaseName=hotel\r\nIntDatabaseName=iface\r\n",
         ptInterface,
         {L"HostName=srv", L"Database=iface", L"User_Name=SYSDBA", pw}},
        {"online booking: server and database from [Online], login from [Database]",
         "[Database]\r\nServerName=srv\r\nDatabaseName=hotel\r\nUserName=sa\r\nPassWord=pw\r\n"
         "[Online]\r\nServerName=web\r\nDatabaseName=booking\r\nUserName=other\r\n",
         ptQuorvelOnline,
         {L"HostName=web", L"Database=booking", L"User_Name=sa", L"Password=pw"}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const String file = folder.path + L"\\UserId.Sys";
        WriteFile(file, c.file);
        // A new list for each case, so the set just read must be the only one, at index 0 and
        // current.
        TDbUserCollection users;
        TDbUserSys* set = TDbUserSys::Create(&users, file, c.type);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(Lines(*set->Params()), c.lines);
        EXPECT_EQ(users.Count(), 1);
        EXPECT_EQ(users.Index(), 0);
        EXPECT_EQ(users.Current(), set);
    }
}

TEST(TDbUserSys, MissingServerOrDatabaseIsRefusedAndLeavesTheListAsItWas)
{
    ConfigureDefaultPassword();
    struct Case {
        const char* title;
        std::string file;  // empty: the named file does not exist
        TPoolType type;
        // The second part of the message, after the \r: the server and database as far as they
        // were found, without the login.
        const wchar_t* detail;
    };
    // A value that is there is still reported when the other is not, as in HostName=srv with an
    // empty Database. The percent case fails if a value from the file is ever used as a format
    // string.
    const Case cases[] = {
        {"empty server", "[Database]\r\nServerName=\r\nDatabaseName=hotel\r\n", ptNormal,
         L"(HostName=; Database=hotel)"},
        {"no database", "[Database]\r\nServerName=srv\r\n", ptNormal, L"(HostName=srv; Database=)"},
        {"interface database missing", "[Database]\r\nServerName=srv\r\nDatabaseName=hotel\r\n", ptInterface,
         L"(HostName=srv; Database=)"},
        {"online section missing", "[Database]\r\nServerName=srv\r\nDatabaseName=hotel\r\n", ptQuorvelOnline,
         L"(HostName=; Database=)"},
        {"custom sets are not read from a file", "[Database]\r\nServerName=srv\r\nDatabaseName=hotel\r\n", ptCustom,
         L"(HostName=; Database=)"},
        {"an explicit file that does not exist reads as empty", "", ptNormal, L"(HostName=; Database=)"},
        {"a percent sign in a value is text", "[Database]\r\nServerName=%s%d\r\n", ptNormal,
         L"(HostName=%s%d; Database=)"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The absent file needs a name of its own, because UserId.Sys still lies in the folder
        // from the cases before.
        const String file = folder.path + (c.file.empty() ? L"\\Absent.Sys" : L"\\UserId.Sys");
        if (!c.file.empty()) WriteFile(file, c.file);
        // Runs against an empty list (count 0) and one holding a set (count 1, index 0). A refused
        // set must neither stay in the list nor move the current index.
        for (bool withSet : {false, true}) {
            TDbUserCollection users;
            if (withSet) users.SyncConnectionString(L"HostName=a;Database=b");
            const int count = users.Count();
            const int index = users.Index();
            try {
                TDbUserSys::Create(&users, file, c.type);
                ADD_FAILURE() << "accepted";
            } catch (const EQuorvelException& e) {
                EXPECT_EQ(e.Message(),
                          String(L"TDbUserSys.Create: Required UserId.Sys information is missing!\r") + c.detail);
            }
            EXPECT_EQ(users.Count(), count);
            EXPECT_EQ(users.Index(), index);
        }
    }
}

TEST(TDbUserSys, SearchOrderOfTheConnectionFile)
{
    // Folders: the executable's (app\bin), its parent (app), the module's (mod), QUORVEL_HOME (home).
    struct Case {
        const char* title;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> files;  // folder, file name
        const wchar_t* found;  // where the answer points, or nullptr for none
        bool homeSet = true;
    };
    const Case cases[] = {
        {"beside the executable wins over QUORVEL_HOME",
         {{L"app\\bin", L"UserId.Sys"}, {L"home", L"UserId.Sys"}},
         L"app\\bin"},
        {"the module's folder before the parent", {{L"mod", L"UserId.Sys"}, {L"app", L"UserId.Sys"}}, L"mod"},
        {"the parent folder before QUORVEL_HOME", {{L"app", L"UserId.Sys"}, {L"home", L"UserId.Sys"}}, L"app"},
        {"QUORVEL_HOME last", {{L"home", L"UserId.Sys"}}, L"home"},
        {"the name without regard to case", {{L"home", L"USERID.SYS"}}, L"home"},
        {"another case again", {{L"app\\bin", L"userid.sys"}}, L"app\\bin"},
        {"nowhere", {}, nullptr},
        {"an unset QUORVEL_HOME is not searched", {{L"home", L"UserId.Sys"}}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TempFolder root;
        // The content is irrelevant here, since FindDbUserFile is judged only by the path it
        // returns.
        for (const auto& [folder, name] : c.files) WriteFile(root.Sub(folder) + L"\\" + name, "[Database]\r\n");
        TDbUserFileSearch search;
        // The parent folder app is not handed over; the search has to derive it from app\bin.
        search.ExeFolder = root.Sub(L"app\\bin");
        search.ModuleFolder = root.Sub(L"mod");
        // The trailing backslash checks that a home folder given that way still works. With
        // homeSet false the file does exist in home, but the search is not told of the folder.
        search.HomeFolder = c.homeSet ? root.Sub(L"home") + L"\\" : String();
        const String found = TDbUserSys::FindDbUserFile(search);
        if (!c.found) {
            EXPECT_EQ(found, L"");
            continue;
        }
        EXPECT_TRUE(FileExists(found)) << StringToUtf8(found);
        // Both sides are made absolute and compared without regard to case, so the spelling of the
        // path does not matter, only the folder it leads to.
        const String expectedFolder = ExpandFileName(root.path + L"\\" + c.found);
        EXPECT_TRUE(SameText(ExcludeTrailingPathDelimiter(ExtractFilePath(ExpandFileName(found))), expectedFolder))
            << StringToUtf8(found);
    }
}

TEST(TDbUserSys, NoFileIsAnErrorOnlyWhileTheListIsEmpty)
{
    // No folder is filled in, so the search has nowhere to look, whatever files the machine holds.
    const TDbUserFileSearch nowhere;
    TDbUserCollection users;
    // The specific handler stands first so that an EQuorvelException is reported as the wrong
    // type; the general handler then checks the text of what else arrives.
    try {
        TDbUserSys::Create(&users, L"", ptNormal, nowhere);
        ADD_FAILURE() << "accepted";
    } catch (const EQuorvelException&) {
        ADD_FAILURE() << "the general exception is expected";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L"TDbUserSys.Create.GetDbUserFilePath: UserID.sys file not found in folder, parent "
                               L"folder or 'QUORVEL_HOME' Env var!");
    }
    EXPECT_EQ(users.Count(), 0);
    EXPECT_EQ(users.Index(), -1);

    // With one set in the list, the same call answers nullptr instead of throwing, and leaves
    // count and index alone.
    users.SyncConnectionString(L"HostName=a;Database=b");
    EXPECT_EQ(TDbUserSys::Create(&users, L"", ptNormal, nowhere), nullptr);
    EXPECT_EQ(users.Count(), 1);
    EXPECT_EQ(users.Index(), 0);
}

TEST(TDbUserSys, TheProcessSearchReadsQuorvelHome)
{
    const TDbUserFileSearch process = TDbUserFileSearch::FromProcess();
    // The search runs with an empty home folder. A file found this way would win over
    // QUORVEL_HOME, and the test below would read the wrong settings.
    if (!TDbUserSys::FindDbUserFile({process.ExeFolder, process.ModuleFolder, L""}).empty())
        GTEST_SKIP() << "a connection file lies beside the test program";
    ConfigureDefaultPassword();
    TempFolder home;
    WriteFile(home.path + L"\\UserId.Sys", "[Database]\r\nServerName=homesrv\r\nDatabaseName=homedb\r\n");
    SetEnvironmentVariableW(L"QUORVEL_HOME", home.path.c_str());
    TDbUserCollection users;
    // No search is passed, so Create has to take the folders from the process, which is why the
    // variable is set beforehand.
    TDbUserSys* set = TDbUserSys::Create(&users, L"", ptNormal);
    // Cleared before the first assertion, as a failing ASSERT_NE leaves the test at once and would
    // pass the variable on to later tests.
    SetEnvironmentVariableW(L"QUORVEL_HOME", nullptr);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Params()->Values(L"HostName"), L"homesrv");
    EXPECT_TRUE(SameText(ExtractFileName(set->IniUserID()->FileName()), L"UserId.Sys"));
}

TEST(TDbUserCollection, SyncFindsOrAddsASet)
{
    struct Case {
        const char* title;
        std::vector<String> params;
        int answer;
        int count;  // after the call; the list starts with two sets, the second current
        int index;
    };
    // A set matches when it contains every line asked for, with names compared without case and
    // values exactly. Database=other alone therefore finds set 1, while HostName=SRV matches
    // neither set and a third is added at index 2.
    const Case cases[] = {
        {"the same lines in another order", {L"Database=hotel", L"HostName=srv"}, 0, 2, 1},
        {"names without regard to case", {L"hostname=srv", L"DATABASE=hotel"}, 0, 2, 1},
        {"a part of a set's lines", {L"Database=other"}, 1, 2, 1},
        {"a value that differs only in case", {L"HostName=SRV", L"Database=hotel"}, 2, 3, 2},
        {"a line the sets lack", {L"HostName=srv", L"Database=hotel", L"Port=1"}, 2, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TDbUserCollection users;
        users.SyncConnectionString(L"HostName=srv;Database=hotel;User_Name=sa;Password=pw");
        // Shares the server with the first set but not the database, so it is added as a second
        // set and becomes current.
        users.SyncConnectionString(L"HostName=srv;Database=other");
        ASSERT_EQ(users.Index(), 1);
        TStringList params;
        for (const String& line : c.params) params.Add(line);
        EXPECT_EQ(users.Sync(params), c.answer);
        EXPECT_EQ(users.Count(), c.count);
        // Finding a set does not make it current: the first two cases answer 0 while the index
        // stays at 1. Only an added set moves the index.
        EXPECT_EQ(users.Index(), c.index);
        if (c.count == 3) {
            EXPECT_EQ(Lines(*users.Items(2)->Params()), c.params) << "the new set is a copy";
        }
    }
}

TEST(TDbUserCollection, ConnectionStringsBecomeLines)
{
    struct Case {
        const wchar_t* text;
        std::vector<String> lines;
    };
    // Both semicolons and spaces part the lines, so a value with a space needs double quotes
    // around the whole name=value pair. A semicolon at the end yields one more, empty line.
    const Case cases[] = {
        {L"HostName=srv;Database=hotel;", {L"HostName=srv", L"Database=hotel", L""}},
        {L"HostName=srv;Database=hotel;User_Name=sa;Password=pw",
         {L"HostName=srv", L"Database=hotel", L"User_Name=sa", L"Password=pw"}},
        {L"HostName=srv;\"Database=my hotel\"", {L"HostName=srv", L"Database=my hotel"}},
        {L"HostName=srv;Database=my hotel", {L"HostName=srv", L"Database=my", L"hotel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.text));
        TDbUserCollection users;
        EXPECT_EQ(users.SyncConnectionString(c.text), 0);
        EXPECT_EQ(Lines(*users.Current()->Params()), c.lines);
    }
}

TEST(DefaultDbPassword, StoredProtectedAndReadBack)
{
    // A subkey of its own keeps this test from touching the password that ConfigureDefaultPassword
    // stores.
    const String key = TOwnDbPasswordKey::Key() + L"\\Explicit";
    String password = L"unchanged";
    // Nothing is stored yet: the read answers false and must leave the caller's variable as it
    // was.
    EXPECT_FALSE(TryReadDefaultDbPassword(key, password));
    EXPECT_EQ(password, L"unchanged");

    for (const String& secret : {String(L"s3cret pass"), String(L"\u00e6\u00f8\u00e5-\u20ac"), String()}) {
        StoreDefaultDbPassword(key, secret);
        // Starts with a value that none of the secrets has, so a read that answers true without
        // writing the result is noticed.
        String back = L"x";
        EXPECT_TRUE(TryReadDefaultDbPassword(key, back));
        EXPECT_EQ(back, secret);

        // What the registry holds is not the password in the clear.
        DWORD size = 0;
        // The first call has no buffer and only asks for the size in bytes; the second fills a
        // buffer of that size. Any type other than binary makes the call fail.
        ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, key.c_str(), DefaultDbPasswordValue, RRF_RT_REG_BINARY, nullptr,
                               nullptr, &size),
                  ERROR_SUCCESS);
        std::vector<BYTE> raw(size);
        RegGetValueW(HKEY_CURRENT_USER, key.c_str(), DefaultDbPasswordValue, RRF_RT_REG_BINARY, nullptr, raw.data(),
                     &size);
        const auto* clear = reinterpret_cast<const BYTE*>(secret.data());
        // An empty pattern is found at the very start by std::search, so the check would fail for
        // an empty password without telling anything.
        if (!secret.empty()) {
            // Looks for the password as the bytes of its UTF-16 characters: the first secret, 11
            // characters long, is sought as 22 bytes. Reaching the end means it was not found.
            EXPECT_EQ(std::search(raw.begin(), raw.end(), clear, clear + secret.size() * sizeof(wchar_t)), raw.end());
        }
    }
    ClearDefaultDbPassword(key);
    EXPECT_FALSE(TryReadDefaultDbPassword(key, password));
}

TEST(DefaultDbPassword, TheKeyIsTheInstallationsUnlessTheVariableNamesAnother)
{
    EXPECT_EQ(DefaultDbPasswordKeyPath(), TOwnDbPasswordKey::Key());
    // A null pointer removes the variable and an empty string sets it to nothing; both must lead
    // to the installation's key. The cast gives the two list elements one type, without which the
    // loop would not compile.
    for (const wchar_t* unset : {static_cast<const wchar_t*>(nullptr), L""}) {
        SetEnvironmentVariableW(DefaultDbPasswordKeyVariable, unset);
        EXPECT_EQ(DefaultDbPasswordKeyPath(), L"Software\\Quorvel\\Database");
    }
    // Puts the program's own key back, so that later tests do not store their password under the
    // installation's key.
    SetEnvironmentVariableW(DefaultDbPasswordKeyVariable, TOwnDbPasswordKey::Key().c_str());
}
