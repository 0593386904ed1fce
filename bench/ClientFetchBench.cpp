// Reading the customers of a scaled sample installation: through a table-bound query's client
// dataset and its typed column access (by column name, as the domain modules read), beside a
// plain TSQLQuery that reads the same columns through field pointers taken once.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string>

#include "DataComponents.h"
#include "DefaultDbPassword.h"
#include "Poolable.h"
#include "PoolableState.h"
#include "QuorvelBroadcaster.h"
#include "QuorvelFX.h"
#include "SampleInstallation.h"

namespace {

const wchar_t* const Columns[] = {L"CustomerNumber", L"CustomerTypeNumber", L"HotelNumber",
                                  L"FIRSTNAME",      L"LASTNAME",           L"ADDRESS1"};
const wchar_t PasswordKey[] = L"Software\\Quorvel\\ClientFetchBench";

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

String ProgramFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path().wstring();
}

// The customers through the client dataset, every column read by its name.
double ClientRead(TXState* state, size_t& checksum, int& rows)
{
    const auto start = std::chrono::steady_clock::now();
    TExtQuery query(nullptr, state);
    query.SetTableDef(SchemaDef->Customer());
    query.SetSelectMode({smParam, smAuto});
    TBasicClient* client = query.Client();
    client->Open();
    rows = 0;
    for (; !client->Eof(); client->Next(), ++rows) {
        checksum += static_cast<size_t>(query.GetAsInteger(Columns[0]) + query.GetAsInteger(Columns[1]) +
                                        query.GetAsInteger(Columns[2]));
        for (int c = 3; c < 6; ++c) checksum += query.GetAsString(Columns[c]).size();
    }
    return Seconds(std::chrono::steady_clock::now() - start);
}

// The same columns through a plain query and field pointers.
double QueryRead(TXState* state, size_t& checksum, int& rows)
{
    const auto start = std::chrono::steady_clock::now();
    TSQLQuery query(nullptr);
    query.SetSQLConnection(state->SQLConnection());
    query.SQL()->SetText(L"SELECT * FROM dbo.Customer WITH (NOLOCK) ");
    query.Open();
    TField* fields[6];
    for (int c = 0; c < 6; ++c) fields[c] = query.FieldByName(Columns[c]);
    rows = 0;
    for (; !query.Eof(); query.Next(), ++rows) {
        checksum += static_cast<size_t>(fields[0]->AsInteger() + fields[1]->AsInteger() + fields[2]->AsInteger());
        for (int c = 3; c < 6; ++c) checksum += fields[c]->AsString().size();
    }
    return Seconds(std::chrono::steady_clock::now() - start);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int scale = argc > 1 ? std::max(1, _wtoi(argv[1])) : 25;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const String driveC = String(temp) + L"qv-bench-client-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(driveC.c_str(), nullptr);
    int status = 0;
    try {
        sample::SampleOptions options;
        options.driveC = driveC;
        options.binariesFolder = ProgramFolder();
        options.passwordKey = PasswordKey;
        options.scale = scale;
        sample::BuildSampleInstallation(options);
        String password;
        TryReadDefaultDbPassword(PasswordKey, password);

        SchemaDef = new TQuorvelDef();
        SetSchemaDatabase(SchemaDef);
        StateCollection()->Init(ptCustom, L"",
                                L"HostName=embedded:" + sample::LayoutOf(options).serverFolder +
                                    L";Database=FjordHotel;User_Name=QuorvelSuite;Password=" + password);
        TXState* state = TXState::Get(L"Bench", nullptr, false, true);

        // Alternating runs; the best of each side counts, so that a busy machine matters less.
        double client = 1e9, plain = 1e9;
        size_t clientSum = 0, plainSum = 0;
        int clientRows = 0, plainRows = 0;
        for (int run = 0; run < 5; ++run) {
            client = std::min(client, ClientRead(state, clientSum, clientRows));
            plain = std::min(plain, QueryRead(state, plainSum, plainRows));
        }
        std::printf("%d customers (scale %d); checksums %s\n", clientRows, scale,
                    clientSum == plainSum && clientRows == plainRows ? "equal" : "DIFFER");
        std::printf("best of 5: client with typed access %.3f s, TSQLQuery with field pointers %.3f s\n", client,
                    plain);
        std::printf("ratio client / TSQLQuery: %.2f (target at most 3.00)\n", client / plain);
        TXState::Drop(state, true, false);
    } catch (const Exception& e) {
        std::fwprintf(stderr, L"client_fetch_bench: %ls\n", e.Message().c_str());
        status = 1;
    }
    PoolableCleanup();
    QuorvelBroadcasterCleanup();
    SetSchemaDatabase(nullptr);
    FreeAndNil(SchemaDef);
    ClearDefaultDbPassword(PasswordKey);
    std::error_code ignored;
    std::filesystem::remove_all(driveC, ignored);
    return status;
}
