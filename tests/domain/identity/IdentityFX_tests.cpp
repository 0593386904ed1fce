// The number series: the refusals before anything runs, the statement by the setting, creating a
// missing series, the failures, the departments with bill series of their own, and two processes
// drawing from one series at once.
#include "DomainTablesTest.h"

#include <windows.h>

#include <fstream>
#include <set>
#include <sstream>

#include "IdentityFX.h"
#include "PoolableComponent.h"
#include "SQLConnection.h"
#include "WinHandles.h"

namespace {

class IdentityFXTest : public DomainTablesTest {
protected:
    void SetUp() override
    {
        DomainTablesTest::SetUp();
        CreateTables({L"IdentityFields"});
        CreateNumberSeriesProcedure();
        IdentityFXStartup();
    }
    void TearDown() override
    {
        IdentityFXCleanup();
        DomainTablesTest::TearDown();
    }
    void AddSeries(const String& name, int hotel, int department, int counter, const String& changeDate)
    {
        State->Execute(L"INSERT INTO IdentityFields (DBTableName, HotelCustomerNumber, FkDepartment, ChangeDate, "
                       L"IdentityField) VALUES ('" +
                       name + L"', " + IntToStr(hotel) + L", " + IntToStr(department) + L", '" + changeDate + L"', " +
                       IntToStr(counter) + L")");
    }
    std::vector<String> Series()
    {
        return Rows(L"SELECT DBTableName, HotelCustomerNumber, FkDepartment, IdentityField FROM IdentityFields "
                    L"ORDER BY DBTableName, ChangeDate");
    }
    void SetSetting(const String& key, const String& value)
    {
        State->Execute(L"DELETE FROM HotelSetup WHERE SEARCHKEY = '" + key + L"'");
        State->Execute(L"INSERT INTO HotelSetup (SEARCHKEY, KeyValue) VALUES ('" + key + L"', '" + value + L"')");
        THotelSetupTX::CacheClear();
    }
    void SetSeparateEconomy(bool value) { SetSetting(L"SeparateEconomyByStaffDep", value ? L"1" : L"0"); }
    // The number statement of a state, once a number was taken on it.
    static TIdentityFX* NumberQuery(TXState* AState)
    {
        return ComponentCollection()->Get<TIdentityFX>(L"TIdentityFX.GetNext", AState);
    }
};

TEST_F(IdentityFXTest, NumbersAreRefusedOnTheDefaultStateAndWhileItHoldsATransaction)
{
    AddSeries(L"BILLIDENTITY", -1, -1, 5, L"2024-01-01");
    EXPECT_EQ(ErrorOf([] { TIdentityFX::GetNext(idtBill, 1, -1, -1, Now(), TXState::GetDefaultState()); }),
              L"TIdentityFX.GetNextNumber: Not permitted on Default Readonly state!");
    TXState* defaultState = TXState::GetDefaultState();
    defaultState->BeginTrans();
    const String refused = ErrorOf([] { TIdentityFX::GetNext(idtBill, 1, -1, -1, Now(), nullptr); });
    defaultState->RollBack();
    EXPECT_EQ(refused, L"TIdentityFX.GetNextNumber: Transactions are started (1)");
    EXPECT_EQ(Series(), std::vector<String>{L"BILLIDENTITY|-1|-1|5"});
    EXPECT_EQ(NumberQuery(State), nullptr);
}

TEST_F(IdentityFXTest, TheNumberStatementPassesHotelAndDepartmentByTheSetting)
{
    AddSeries(L"BILLIDENTITY", 3, 7, 40, L"2024-01-01");
    AddSeries(L"BILLIDENTITY", 3, -1, 10, L"2024-01-02");
    SetSeparateEconomy(true);
    EXPECT_EQ(TIdentityFX::GetNext(idtBill, 2, 3, 7, Now(), State), 40);
    EXPECT_EQ(NumberQuery(State)->NextParamCount(), 5);
    EXPECT_EQ(NumberQuery(State)->SQL()->Strings(2), L", :HotelCustomerNumber");
    EXPECT_EQ(NumberQuery(State)->SQL()->Strings(3), L", :LoginPkDepartment");

    SetSeparateEconomy(false);
    TXState* other = TXState::Get(L"Other", nullptr, false, true);
    EXPECT_EQ(TIdentityFX::GetNext(idtBill, 1, 3, 7, Now(), other), 10);  // the department is not passed
    EXPECT_EQ(NumberQuery(other)->NextParamCount(), 4);
    EXPECT_EQ(NumberQuery(other)->SQL()->Strings(2), L", :HotelCustomerNumber, -1");
    EXPECT_EQ(Series(), (std::vector<String>{L"BILLIDENTITY|3|7|42", L"BILLIDENTITY|3|-1|11"}));
}

TEST_F(IdentityFXTest, AChangeDateBefore1900IsPassedAsTheFirstOf1900)
{
    AddSeries(L"BILLIDENTITY", -1, -1, 5, L"2024-01-01");
    TIdentityFX::GetNext(idtBill, 1, -1, -1, 0, State);
    EXPECT_EQ(NumberQuery(State)->ParamByName(L"AChangeDate")->Value().ToString(), L"19000101");
    TIdentityFX::GetNext(idtBill, 1, -1, -1, EncodeDate(2025, 3, 9), State);
    EXPECT_EQ(NumberQuery(State)->ParamByName(L"AChangeDate")->Value().ToString(), L"20250309");
}

TEST_F(IdentityFXTest, AMissingSeriesIsCreatedFromOneAndItsRowsCountAsOne)
{
    EXPECT_FALSE(TIdentityFX::IdentityExists(idtProjectCode, -1));
    EXPECT_EQ(TIdentityFX::GetNextAutoCreate(idtProjectCode, -1, nullptr), 1);
    EXPECT_EQ(TIdentityFX::GetNextAutoCreate(idtProjectCode, -1, State), 2);
    EXPECT_EQ(Series(), std::vector<String>{L"PROJECTCODEIDENTITY|-1|-1|3"});
    EXPECT_TRUE(TIdentityFX::IdentityExists(idtProjectCode, -1));
    EXPECT_FALSE(TIdentityFX::IdentityExists(idtProjectCode, 4));

    // Two workstations that made the series at once: the highest counter goes on for both rows.
    AddSeries(L"PROJECTCODEIDENTITY", -1, -1, 1, L"2030-01-01");
    EXPECT_EQ(TIdentityFX::GetNextAutoCreate(idtProjectCode, -1, nullptr), 3);
    EXPECT_EQ(Series(), (std::vector<String>{L"PROJECTCODEIDENTITY|-1|-1|4", L"PROJECTCODEIDENTITY|-1|-1|4"}));
}

TEST_F(IdentityFXTest, FailuresNameTheStatementAndLeaveTheStateFree)
{
    const String missing = ErrorOf([] { TIdentityFX::GetNext(idtInvoice, 1, -1, -1, Now(), nullptr); });
    EXPECT_EQ(missing.find(L"TIdentityFX.GetNextNumber: Result is less than 1 (0)!\r\r/*TIdentityFX.GetNextNumber*/"),
              0u);
    State->Execute(L"DROP PROCEDURE GetNextNumber");
    const String failed = ErrorOf([] { TIdentityFX::GetNext(idtInvoice, 3, 12, -1, Now(), nullptr); });
    EXPECT_EQ(failed.find(L"TIdentityFX.GetNextNumber: Open failed!\r\rTableName = INVOICEIDENTITY\r\rIncrease = "
                          L"3\r\rHotelCustomerNumber = 12\r\rResult = 0"),
              0u)
        << failed;
    EXPECT_NE(failed.find(L"GetNextNumber"), String::npos);
    // The state the call took is free again, without a transaction.
    TXState* own = TXState::Get(L"TIdentityFX.GetNext", nullptr, false, true);
    EXPECT_FALSE(own->InTransaction());
    TXState::Drop(own, false, false);
}

TEST_F(IdentityFXTest, SeriesCSVListsTheDepartmentsWithABillSeriesOfTheirOwn)
{
    AddSeries(L"BILLIDENTITY", -1, -1, 5, L"2024-01-01");
    AddSeries(L"BILLIDENTITY", 1, 3, 5, L"2024-01-01");
    AddSeries(L"BILLIDENTITY", 1, 12, 5, L"2024-01-01");
    AddSeries(L"BILLIDENTITY", 2, 0, 5, L"2024-01-01");
    AddSeries(L"billidentity", 2, 8, 5, L"2024-01-01");  // not the bill series' own spelling
    AddSeries(L"INVOICEIDENTITY", 1, 5, 5, L"2024-01-01");
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtBill), L"");  // the economy is not separated by staff department
    SetSeparateEconomy(true);
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtInvoice), L"3,12");
    SetSetting(L"CentralBookingType", IntToStr(cotMPMS));
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtBill), L"");
    SetSetting(L"CentralBookingType", IntToStr(cotCentralDirect));
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtBill), L"3,12");
}

TEST_F(IdentityFXTest, TheCleanUpStepFreesTheSeriesList)
{
    SetSeparateEconomy(true);
    AddSeries(L"BILLIDENTITY", 1, 3, 5, L"2024-01-01");
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtBill), L"3");
    // The rows are read once: a series made later is listed only after the clean-up step.
    AddSeries(L"BILLIDENTITY", 1, 4, 5, L"2024-01-01");
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtBill), L"3");

    TSQLConnection* connection = TXState::GetDefaultState()->SQLConnection();
    TIdentityFX* list = nullptr;
    for (int i = 0; i < connection->DataSetCount(); ++i)
        if (auto* query = dynamic_cast<TIdentityFX*>(connection->DataSets(i))) list = query;
    ASSERT_NE(list, nullptr);
    TFreeWatch watch(list);
    IdentityFXCleanup();
    EXPECT_TRUE(watch.Freed);
    IdentityFXStartup();
    EXPECT_EQ(TIdentityFX::SeriesCSV(idtBill), L"3,4");
}

// Runs the probe, which draws numbers from the series on the server, and answers what it wrote.
class TNumberProbe {
public:
    TNumberProbe(const String& AConnection, const String& AOutput, int ACount, bool AInTransactions) : FOutput(AOutput)
    {
        wchar_t exe[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, exe, MAX_PATH);
        String folder = exe;
        folder.erase(folder.find_last_of(L'\\') + 1);
        String command = L"\"" + folder + L"identity_probe.exe\" \"" + AConnection + L"\" \"" + AOutput + L"\" " +
                         IntToStr(ACount) + (AInTransactions ? L" transactions" : L"");
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                           &startup, &process)) {
            FThread.Reset(process.hThread);
            FProcess.Reset(process.hProcess);
        }
    }
    // The exit code (100 and above: the probe failed), after at most two minutes.
    DWORD Wait()
    {
        DWORD code = 200;
        if (!FProcess) return code;
        WaitForSingleObject(FProcess.Get(), 120000);
        GetExitCodeProcess(FProcess.Get(), &code);
        return code;
    }
    String Text() const
    {
        std::wifstream file(FOutput.c_str());
        std::wstringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        std::wifstream file(FOutput.c_str());
        for (int n = 0; file >> n;) numbers.push_back(n);
        return numbers;
    }

private:
    String FOutput;
    TKernelHandle FThread, FProcess;
};

TEST_F(IdentityFXTest, TwoProcessesNeverDrawTheSameNumber)
{
    const String temp = server_.Folder + L"\\";
    TNumberProbe first(ConnectionString(), temp + L"first.txt", 300, false);
    TNumberProbe second(ConnectionString(), temp + L"second.txt", 300, true);
    ASSERT_EQ(first.Wait(), 0u) << first.Text();
    ASSERT_EQ(second.Wait(), 0u) << second.Text();
    std::set<int> drawn;
    for (const TNumberProbe* probe : {&first, &second}) {
        const std::vector<int> numbers = probe->Numbers();
        EXPECT_EQ(numbers.size(), 300u);
        for (int n : numbers) EXPECT_TRUE(drawn.insert(n).second) << n << " was drawn twice";
    }
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 600);
}

}  // namespace
