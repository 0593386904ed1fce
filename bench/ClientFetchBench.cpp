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

#include "SampleBenchSupport.h"

namespace {

const wchar_t* const Columns[] = {L"CustomerNumber", L"CustomerTypeNumber", L"HotelNumber",
                                  L"FIRSTNAME",      L"LASTNAME",           L"ADDRESS1"};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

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
    try {
        bench::TScaledSample sample(L"ClientFetch", scale);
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
        std::printf("result: client-fetch %.3f <=3\n", client / plain);
        TXState::Drop(state, true, false);
    } catch (const Exception& e) {
        std::fwprintf(stderr, L"client_fetch_bench: %ls\n", e.Message().c_str());
        return 1;
    }
    return 0;
}
