// The README's way to a real SQL Server under Wine, followed step by step with the ODBC driver the
// tests have (SQLite's, Debian's libsqliteodbc) in FreeTDS's place, and with FreeTDS itself for a
// server that does not answer:
//  1. the Linux driver registered under the name the driver library asks for: a section
//     "[SQL Server]" naming the driver's library in odbcinst.ini. Here it is the odbcinst.ini of a
//     folder of the test's own, which unixODBC reads instead of the machine's because the test's
//     environment names the folder (ODBCSYSINI, set in CMakeLists.txt), so the machine's
//     registration stays as it is;
//  2. the sample's connection file with only its ServerName changed, from the embedded server to
//     a host name;
//  3. the program started in its folder, as its operator starts it.
// SQLite answers no T-SQL, so the program lists no databases and its run ends at its first
// statement; what shows the whole way, from connection file to Linux driver, is that SQLite opens
// the database the file names (its file appears in the program's folder, the working folder the
// driver resolves the name in) and that the statement comes back with SQLite's own error.
#include "ProgramHarness.h"

#include "IniFiles.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The folder unixODBC reads odbcinst.ini from, as a Windows path; empty when it is not set.
String RegistrationFolder()
{
    const DWORD length = GetEnvironmentVariableW(L"ODBCSYSINI", nullptr, 0);
    if (length <= 1) return String();
    String unixPath(length, L'\0');
    unixPath.resize(GetEnvironmentVariableW(L"ODBCSYSINI", unixPath.data(), length));
    String windowsPath = L"Z:" + unixPath;
    for (wchar_t& c : windowsPath)
        if (c == L'/') c = L'\\';
    return windowsPath;
}

class RealServerProgramTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registration_ = RegistrationFolder();
        ASSERT_FALSE(registration_.empty()) << "the test's environment names no odbcinst.ini folder (ODBCSYSINI)";
        ASSERT_TRUE(fs::is_regular_file(fs::path(Layout.connectionFile)));
        std::ifstream in(fs::path(Layout.connectionFile), std::ios::binary);
        sampleConnection_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // On every way out: the sample's connection file as it was, no database file of SQLite's in
    // the program folder, no registration.
    void TearDown() override
    {
        if (!sampleConnection_.empty())
            std::ofstream(fs::path(Layout.connectionFile), std::ios::binary | std::ios::trunc) << sampleConnection_;
        std::error_code ignored;
        fs::remove(SqliteDatabaseFile(), ignored);
        if (!registration_.empty()) fs::remove_all(fs::path(registration_), ignored);
    }

    fs::path SqliteDatabaseFile() const { return fs::path(Layout.programFolder) / L"FjordHotel"; }

    String registration_;
    std::string sampleConnection_;
};

TEST_F(RealServerProgramTest, TheLinuxDriverRegisteredAsSqlServerServesTheProgram)
{
    // Step 1, as the README's odbcinst.ini section, with SQLite's library in FreeTDS's place.
    fs::create_directories(fs::path(registration_));
    std::ofstream(fs::path(registration_) / L"odbcinst.ini", std::ios::binary)
        << "[SQL Server]\nDescription=SQLite3 in place of FreeTDS, for the Windows programs under Wine\n"
           "Driver=libsqlite3odbc.so\n";

    // Step 2: only the server's name changes.
    {
        TIniFile connection(Layout.connectionFile);
        ASSERT_EQ(connection.ReadString(L"Database", L"DatabaseName", L""), L"FjordHotel");
        ASSERT_EQ(connection.ReadString(L"Database", L"PassWord", L"<none>"), L"<none>");
        connection.WriteString(L"Database", L"ServerName", L"localhost");
    }
    ASSERT_FALSE(fs::exists(SqliteDatabaseFile()));

    // Step 3: the operator's run. Its first statement, the session's defaults ("SET ..."), comes
    // back with SQLite's answer, in the box that ends the run.
    const TProgramRun run = Run({L"--timeout", L"60"});
    EXPECT_TRUE(fs::is_regular_file(SqliteDatabaseFile())) << "SQLite did not open the database the file names";
    ASSERT_EQ(run.Boxes.size(), 1u) << run.Output.c_str();
    EXPECT_TRUE(StartsStr(L"[SQLite]", run.Boxes[0])) << run.Boxes[0].c_str();
    EXPECT_NE(run.Boxes[0].find(L"near \"SET\": syntax error"), String::npos) << run.Boxes[0].c_str();
    EXPECT_TRUE(run.ProgramEnded);
}

// The README's steps with FreeTDS, its server a port where nothing listens: the window's start
// tells in its first box that the server does not exist or refuses access, names the server that
// was tried, and gives FreeTDS's own line once.
TEST_F(RealServerProgramTest, AServerThatDoesNotAnswerIsNamedInOneLine)
{
    if (!fs::exists(fs::path(L"Z:\\usr\\lib\\x86_64-linux-gnu\\odbc\\libtdsodbc.so")))
        GTEST_SKIP() << "FreeTDS's ODBC driver (Debian's tdsodbc) is not installed";
    fs::create_directories(fs::path(registration_));
    std::ofstream(fs::path(registration_) / L"odbcinst.ini", std::ios::binary)
        << "[SQL Server]\nDescription=FreeTDS under Wine\nDriver=libtdsodbc.so\n";
    const String server = L"127.0.0.1,1";
    TIniFile(Layout.connectionFile).WriteString(L"Database", L"ServerName", server);

    const TProgramRun run = Run({L"--list", L"--timeout", L"60"});
    ASSERT_FALSE(run.Boxes.empty()) << run.Output.c_str();
    const String& box = run.Boxes[0];
    EXPECT_TRUE(StartsStr(L"SQL Server does not exist or access denied. Server " + server + L": ", box)) << box.c_str();
    const String freeTds = L"Unable to connect: Adaptive Server is unavailable or does not exist";
    const size_t first = box.find(freeTds);
    EXPECT_NE(first, String::npos) << box.c_str();
    EXPECT_EQ(box.find(freeTds, first + 1), String::npos) << box.c_str();
    EXPECT_EQ(box.find(L"General network error"), String::npos) << box.c_str();
    EXPECT_TRUE(run.ProgramEnded);
}

}  // namespace
