// The customers of a scaled sample installation with their geographic areas: the customer
// query's SelectWithGeographic, whose server function runs once per row, beside the same select
// without the function column.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string>

#include "CustomerFX.h"
#include "SampleBenchSupport.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Every row of the statement, read through its customer number.
double Read(TXState* state, const String& sql, int& rows)
{
    const auto start = std::chrono::steady_clock::now();
    TBaseQuery query(nullptr, state);
    query.SQL()->SetText(sql);
    query.Open();
    rows = 0;
    for (; !query.Eof(); query.Next()) rows += query.FieldByName(L"CustomerNumber")->AsInteger() > 0;
    return Seconds(std::chrono::steady_clock::now() - start);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int scale = argc > 1 ? std::max(1, _wtoi(argv[1])) : 25;
    try {
        bench::TScaledSample sample(L"CustomerGeographic", scale);
        TXState* state = TXState::Get(L"Bench", nullptr, false, true);
        // Every third customer in two areas, so that the function has numbers to join.
        state->Execute(L"INSERT INTO dbo.CustomerGeographic (CustomerNumber, GeographicNumber) "
                       L"SELECT CustomerNumber, 1 + CustomerNumber % 7 FROM dbo.Customer WHERE CustomerNumber % 3 = 0");
        state->Execute(
            L"INSERT INTO dbo.CustomerGeographic (CustomerNumber, GeographicNumber) "
            L"SELECT CustomerNumber, 10 + CustomerNumber % 5 FROM dbo.Customer WHERE CustomerNumber % 3 = 0");

        TCustomerFX customers(nullptr, state);
        customers.SelectWithGeographic();
        customers.CreateSQL();
        const String withFunction = customers.SQL()->Text();
        const String withoutFunction = StringReplace(
            withFunction, L", dbo.CustomerGeographics(Customer.CustomerNumber) AS CustomerGeographics", L"", {});
        if (withoutFunction == withFunction) throw Exception(L"the select has no function column");

        // Alternating runs; the best of each side counts, so that a busy machine matters less.
        double function = 1e9, plain = 1e9;
        int functionRows = 0, plainRows = 0;
        for (int run = 0; run < 5; ++run) {
            function = std::min(function, Read(state, withFunction, functionRows));
            plain = std::min(plain, Read(state, withoutFunction, plainRows));
        }
        std::printf("%d customer rows (scale %d), %s\n", functionRows, scale,
                    functionRows == plainRows ? "the same rows" : "DIFFERENT ROWS");
        std::printf("best of 5: with dbo.CustomerGeographics %.3f s, without %.3f s\n", function, plain);
        std::printf("ratio with / without the function column: %.2f\n", function / plain);
        std::printf("result: customer-geographic %.3f -\n", function / plain);
        TXState::Drop(state, false, false);
    } catch (const Exception& e) {
        std::fwprintf(stderr, L"customer_geographic_bench: %ls\n", e.Message().c_str());
        return 1;
    }
    return 0;
}
