#include "SampleInstallation.h"

#include <windows.h>
#include <bcrypt.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CleanupProceduresSql.h"
#include "CustomerRoutinesSql.h"
#include "NumberSeriesSql.h"
#include "DefaultDbPassword.h"
#include "FolderClaim.h"
#include "QuorvelFX.h"
#include "SampleData.h"
#include "SampleSchema.h"
#include "SampleSql.h"
#include "Server.h"

namespace sample {

namespace fs = std::filesystem;

const std::vector<SampleDatabase>& SampleDatabases()
{
    static const std::vector<SampleDatabase> databases = {
        {"FjordHotel", "Hotel Fjordblik", "DK", false, ""},
        {"SkovHotel", "Skovly Badehotel", "DK", false, "DeleteOldProducts"},
        {"StrandHotel", "Strandhotellet Ystad", "SE", false, "DeleteInvalidCustomers"},
        {"DemoHotel", "DemoHotel", "S", true, ""},
        {"QuorvelInterface", "", "", false, ""},
    };
    return databases;
}

namespace {

// Raised into the marker file when the shape of the sample changes, so older servers are rebuilt.
constexpr int SampleFormat = 2;
constexpr char MarkerFile[] = "SampleInstallation.txt";

constexpr const wchar_t* PlaceholderPrograms[] = {
    L"Selector.exe",
    L"Reception.exe",
    L"Cashier.exe",
    L"Marketing.exe",
    L"Management.exe",
    L"HotelSetup.exe",
    L"NightAudit.exe",
    L"Reports.exe",
    L"Interface.exe",
    L"SQLMonitor.exe",
    L"WebUpdate.exe",
    L"Import.exe",
    L"CC_Card.dll",
    L"CC_Terminal.dll",
    L"DLLKeycard.dll",
    L"Wakeup.dll",
    L"Paytvmsg.dll",
    L"Quorvel.ini",
    L"Templates\\Bills\\Standard.rtf",
    L"Templates\\Bills\\Proforma.rtf",
    L"Templates\\Letters\\Confirmation.rtf",
    L"Templates\\Letters\\Cancellation.rtf",
    L"Templates\\Mail\\Welcome.htm",
    L"Templates\\Standard.dot",
    L"Reports\\Occupancy.rpt",
    L"Reports\\Arrivals.rpt",
    L"Logs\\Selector.log",
};
// The driver starts the embedded server's program, which lies beside it.
constexpr const wchar_t* InstallerFiles[] = {L"DemoInstaller.exe", L"dbexpsda40.dll", L"qvserver.exe"};

void Log(const SampleOptions& options, const String& line)
{
    if (options.log) options.log(line);
}

String WithoutSeparator(String folder)
{
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return folder;
}

String ModuleFolder()
{
    wchar_t buffer[MAX_PATH * 2] = {};
    const DWORD n = GetModuleFileNameW(nullptr, buffer, DWORD(std::size(buffer)));
    return fs::path(String(buffer, n)).parent_path().wstring();
}

String GeneratePassword()
{
    constexpr char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    unsigned char bytes[20];
    if (BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0)
        throw Exception(L"No random numbers for the login's password");
    String password;
    for (unsigned char b : bytes) password += wchar_t(alphabet[b % (sizeof alphabet - 1)]);
    SecureZeroMemory(bytes, sizeof bytes);
    return password;
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw Exception(L"Cannot write " + file.wstring());
}

std::string MarkerText(const SampleOptions& options)
{
    return "format=" + std::to_string(SampleFormat) + "\r\nscale=" + std::to_string(options.scale) + "\r\n";
}

class Builder {
public:
    explicit Builder(const SampleOptions& options) : FOptions(options), FLayout(LayoutOf(options)) {}

    void Build()
    {
        const String passwordKey = FOptions.passwordKey.empty() ? DefaultDbPasswordKeyPath() : FOptions.passwordKey;
        const fs::path server(FLayout.serverFolder);
        const bool complete = !FOptions.rebuild && fs::exists(server / MarkerFile) &&
                              ReadText(server / MarkerFile) == MarkerText(FOptions);
        String password;
        const bool havePassword = TryReadDefaultDbPassword(passwordKey, password);
        // The folder's server process, should one run, lets go of the files first: the builder
        // opens the folder itself.
        if (fs::exists(server)) ::server::StopServer(StringToUtf8(FLayout.serverFolder));
        if (!complete && fs::exists(server)) {
            Log(FOptions, L"Removing the incomplete sample server " + FLayout.serverFolder);
            fs::remove_all(server);
        }
        // A stored password is kept, also for a server built anew: the user's other sample
        // installations (another drive C) log in with it too.
        if (!havePassword) {
            password = GeneratePassword();
            StoreDefaultDbPassword(passwordKey, password);
            Log(FOptions, L"Generated the password of login " + Utf8ToString(SampleLogin) +
                              L", stored protected as the default database password under HKEY_CURRENT_USER\\" +
                              passwordKey);
        }
        FPassword = StringToUtf8(password);
        SecureZeroMemory(password.data(), password.size() * sizeof(wchar_t));

        auto engineServer = engine::Server::Open(StringToUtf8(FLayout.serverFolder));
        engineServer->CreateLogin(SampleLogin, FPassword);
        if (complete) {
            Log(FOptions, L"Sample server " + FLayout.serverFolder + L" is complete");
        } else {
            Databases(*engineServer);
            Log(FOptions, L"Sample server " + FLayout.serverFolder + L" made");
        }
        Procedures(*engineServer);
        if (!complete) WriteText(server / MarkerFile, MarkerText(FOptions));
        ProgramFolder();
        SecureZeroMemory(FPassword.data(), FPassword.size());
    }

private:
    std::unique_ptr<engine::Session> Connect(engine::Server& server, const std::string& database)
    {
        return server.Connect({SampleLogin, FPassword, database, "SAMPLE", "MakeSampleInstallation"});
    }

    void Databases(engine::Server& server)
    {
        const auto schema = std::make_unique<TQuorvelDef>();
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        auto master = Connect(server, "");
        int seed = 0;
        for (const SampleDatabase& db : SampleDatabases()) {
            const std::string folder = StringToUtf8(FLayout.serverFolder) + "\\" + db.name;
            Run(*master, "CREATE DATABASE " + Bracketed(db.name) + " ON (NAME = N'Standard_Data', FILENAME = N" +
                             Quoted(folder + ".mdf") + ") LOG ON (NAME = N'Standard_Log', FILENAME = N" +
                             Quoted(folder + "_log.ldf") + ")");
            auto session = Connect(server, db.name);
            Run(*session, "BEGIN TRANSACTION");
            const bool hotel = *db.hotelName != 0;
            if (hotel)
                for (int i = 0; i < schema->Count(); ++i) Run(*session, CreateTableStatement(*schema->Items(i)));
            for (const std::string& ddl : HandWrittenTableStatements()) Run(*session, ddl);
            if (hotel) {
                HotelData data{db.hotelName, db.countryCode, db.demo, ++seed, seed == 1 ? FOptions.scale : 1};
                FillHotelDatabase(*session, *schema, data, today);
            } else {
                FillInterfaces(*session);
            }
            Run(*session, "COMMIT TRANSACTION");
            Log(FOptions, L"Database " + Utf8ToString(db.name) +
                              (hotel ? L" (" + Utf8ToString(db.hotelName) + (db.demo ? L", demo)" : L")")
                                     : String(L" (no HotelSetup table)")));
        }
    }

    // Creates the clean-up procedures, customer routines and number series procedure a hotel database lacks (but for its
    // missing one), also in a complete server built before they were part of the sample.
    void Procedures(engine::Server& server)
    {
        std::vector<CleanupProcedure> procedures = CleanupProcedures();
        for (CleanupProcedure& routine : CustomerRoutines()) procedures.push_back(std::move(routine));
        procedures.push_back({"GetNextNumber", NumberSeriesProcedure()});
        for (const SampleDatabase& db : SampleDatabases()) {
            if (*db.hotelName == 0) continue;
            auto session = Connect(server, db.name);
            for (const auto& [name, text] : procedures) {
                if (name == db.missingProcedure) continue;
                if (QueryInt(*session, "SELECT COUNT(*) FROM sysobjects WHERE name = " + Quoted(name) +
                                           " AND xtype IN ('P', 'FN')") > 0)
                    continue;
                Run(*session, text);
            }
        }
    }

    void ProgramFolder()
    {
        const fs::path folder(FLayout.programFolder);
        for (const wchar_t* file : PlaceholderPrograms) {
            const fs::path target = folder / file;
            if (!fs::exists(target))
                WriteText(target, "Placeholder of the suite's " + StringToUtf8(target.filename().wstring()) + "\r\n");
        }
        const fs::path binaries(FOptions.binariesFolder.empty() ? ModuleFolder() : FOptions.binariesFolder);
        for (const wchar_t* file : InstallerFiles) {
            const fs::path source = binaries / file;
            if (!CopyFileW(source.c_str(), (folder / file).c_str(), FALSE))
                Log(FOptions,
                    L"Could not copy " + source.wstring() + L" (error " + std::to_wstring(GetLastError()) + L")");
        }
        const std::string connection = "[Database]\r\nServerName=embedded:" + StringToUtf8(FLayout.serverFolder) +
                                       "\r\nDatabaseName=" + SampleDatabases().front().name +
                                       "\r\nUserName=" + SampleLogin + "\r\n";
        if (!fs::exists(FLayout.connectionFile) || ReadText(FLayout.connectionFile) != connection)
            WriteText(FLayout.connectionFile, connection);
        Log(FOptions,
            L"Program folder " + FLayout.programFolder + L" with its connection file " + FLayout.connectionFile);
    }

    const SampleOptions& FOptions;
    SampleLayout FLayout;
    std::string FPassword;
};

}  // namespace

namespace {

// The routines of a script, one per batch ended by "GO": each batch's CREATE PROCEDURE or
// CREATE FUNCTION, named without its schema.
std::vector<CleanupProcedure> ScriptRoutines(const char* text)
{
    std::vector<CleanupProcedure> procedures;
    std::istringstream script(text);
    std::string line, current;
    auto finish = [&] {
        for (const std::string create : {"CREATE PROCEDURE ", "CREATE FUNCTION "}) {
            const size_t at = current.find(create);
            if (at == std::string::npos) continue;
            size_t start = at + create.size();
            if (current.compare(start, 4, "dbo.") == 0) start += 4;
            procedures.push_back(
                {current.substr(start, current.find_first_of(" (\n", start) - start), current.substr(at)});
            break;
        }
        current.clear();
    };
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "GO")
            finish();
        else
            current += line + "\n";
    }
    finish();
    return procedures;
}

}  // namespace

std::vector<CleanupProcedure> CleanupProcedures() { return ScriptRoutines(CleanupProceduresSql); }

std::vector<CleanupProcedure> CustomerRoutines() { return ScriptRoutines(CustomerRoutinesSql); }

std::string NumberSeriesProcedure()
{
    const std::string script = NumberSeriesSql;
    return script.substr(script.find("CREATE PROCEDURE "));
}

SampleLayout LayoutOf(const SampleOptions& options)
{
    const String root = WithoutSeparator(options.driveC);
    const String c = (root.size() >= 1 && root.back() == L'\\') ? root : root + L"\\";
    SampleLayout layout;
    layout.serverFolder = c + L"Hotel\\Server";
    layout.programFolder = c + L"Hotel\\Quorvel";
    layout.connectionFile = layout.programFolder + L"\\UserId.Sys";
    return layout;
}

void BuildSampleInstallation(const SampleOptions& options)
{
    if (options.scale < 1) throw Exception(L"The scale of the sample installation must be 1 or more");
    Builder(options).Build();
}

}  // namespace sample
