// Table ErrorLog: the selects' statements, a report appended the way the crash handler stores
// one (blobs loaded from streams), and the selects against an embedded server.
#include "AccessTestSupport.h"
#include "PoolTestSupport.h"

#include "ErrorLogFX.h"
#include "SampleSchema.h"
#include "Streams.h"

#include <algorithm>

namespace {

// The statement the query would send, its lines joined by "|".
String StatementOf(TErrorLogFX& query)
{
    query.CreateSQL();
    String text;
    for (int i = 0; i < query.SQL()->Count(); ++i) text += (i ? L"|" : L"") + query.SQL()->Strings(i);
    return text;
}

class ErrorLogFXTest : public PoolTest {
protected:
    void SetUp() override
    {
        PoolTest::SetUp();
        State = TXState::Get(L"ErrorLog", nullptr, false, true);
        State->Execute(Utf8ToString(sample::CreateTableStatement(*SchemaDef->FindTableDef(L"ErrorLog"))));
    }

    // Appends a row as the crash handler does: an empty select, one new client row, the blobs
    // loaded from streams; answers the row's number.
    int Store(TDateTime ADate, TErrorLogState AState, const String& ANote = L"<HTML></HTML>",
              const std::string& AScreenDump = "PNG", const std::string& ALogFile = "log")
    {
        TErrorLogFX log(nullptr, State);
        log.SetSelectMode({smNone});
        log.Client()->Open();
        log.Client()->Append();
        log.Properties()->SetDate(ADate);
        log.Properties()->SetState(AState);
        log.Properties()->SetNote(ANote);
        TMemoryStream picture;
        picture.WriteBuffer(AScreenDump.data(), static_cast<std::int64_t>(AScreenDump.size()));
        log.Properties()->ScreenDump()->LoadFromStream(picture);
        TMemoryStream text;
        text.WriteBuffer(ALogFile.data(), static_cast<std::int64_t>(ALogFile.size()));
        log.Properties()->LogFile()->LoadFromStream(text);
        log.Client()->Post();
        int number = 0;
        EXPECT_TRUE(log.GetIdentity(number));
        return number;
    }

    // The numbers of the rows the open query holds, in its order.
    static std::vector<int> Numbers(TErrorLogFX& AQuery)
    {
        std::vector<int> numbers;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) numbers.push_back(AQuery.Properties()->ErrorLogNumber());
        return numbers;
    }

    TXState* State = nullptr;
};

TEST_F(ErrorLogFXTest, SelectErrorLogsListsTheStatesOfTheSet)
{
    const struct {
        TErrorLogStateSet States;
        const wchar_t* Condition;
    } cases[] = {
        {{eltPending}, L"WHERE State IN(1)"},
        {{eltSendt, eltPending}, L"WHERE State IN(1,2)"},
        {{eltNone, eltPending, eltSendt}, L"WHERE State IN(0,1,2)"},
        {{}, L"WHERE 1=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Condition);
        TErrorLogFX query(nullptr, State);
        query.SelectErrorLogs(c.States);
        EXPECT_EQ(StatementOf(query), String(L"/*TErrorLogFX.SelectErrorLogs*/SELECT ErrorLogNumber, Date, Note, "
                                             L"State |FROM ErrorLog  WITH (NOLOCK) |") +
                                          c.Condition);
    }
}

TEST_F(ErrorLogFXTest, TheNotMailedSelectsAskForStatePending)
{
    TErrorLogFX query(nullptr, State);
    query.SelectNotMailedErrorLogs(5);
    EXPECT_EQ(StatementOf(query), L"/*TErrorLogFX.SetupNotMailedErrorLogSQL*/SELECT TOP 5 ErrorLog.* FROM ErrorLog "
                                  L"WITH (NOLOCK) |WHERE State = 1|ORDER BY Date");
    query.SelectNotMailedErrorLogs(0);
    EXPECT_EQ(StatementOf(query), L"/*TErrorLogFX.SetupNotMailedErrorLogSQL*/SELECT  ErrorLog.* FROM ErrorLog "
                                  L"WITH (NOLOCK) |WHERE State = 1|ORDER BY Date");
    query.SelectNotMailedErrorLogs(-3);
    EXPECT_EQ(query.SQL()->Strings(0).find(L"TOP"), String::npos);
    query.GetNotMailedErrorLogCount();
    EXPECT_EQ(StatementOf(query), L"/*TErrorLogFX.SetupNotMailedErrorLogSQL*/SELECT Count(*) AS LogCount FROM "
                                  L"ErrorLog WITH (NOLOCK) |WHERE State = 1");
}

TEST_F(ErrorLogFXTest, AStoredReportKeepsItsTextAndTheBytesOfItsStreams)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\xff\x80 end", 7);
    const String note = L"<HTML><TD>Hotel \x00e6\x00f8\x00e5 &amp; \x20ac</TD></HTML>";
    const TDateTime date = EncodeDate(2026, 3, 1) + EncodeTime(10, 20, 30, 0);
    const int number = Store(date, eltPending, note, png, "Exception: \xe6 EAccessViolation\r\n");
    const int empty = Store(date, eltPending, note, "", "");
    EXPECT_GT(number, 0);

    TErrorLogFX read(nullptr, State);
    read.Open();
    ASSERT_EQ(read.RecordCount(), 2);
    EXPECT_EQ(read.Properties()->ErrorLogNumber(), number);
    EXPECT_NEAR(read.Properties()->Date(), date, 0.5 / SecsPerDay);
    EXPECT_EQ(read.Properties()->State(), eltPending);
    EXPECT_EQ(read.Properties()->Note(), note);
    TMemoryStream back;
    read.Properties()->ScreenDump()->SaveToStream(back);
    EXPECT_EQ(std::string(back.Bytes().begin(), back.Bytes().end()), png);
    EXPECT_EQ(read.Properties()->LogFile()->AsBytes(), "Exception: \xe6 EAccessViolation\r\n");
    // A report without a picture is still stored: the required blob holds no bytes.
    read.Next();
    EXPECT_EQ(read.Properties()->ErrorLogNumber(), empty);
    EXPECT_EQ(read.Properties()->ScreenDump()->AsBytes(), "");
}

TEST_F(ErrorLogFXTest, TheNotMailedCountAndRowsAreThePendingOnesOldestFirst)
{
    TErrorLogFX log(nullptr, State);
    EXPECT_EQ(log.GetNotMailedErrorLogCount(), 0);
    const TDateTime day = EncodeDate(2026, 1, 10);
    Store(day, eltSendt);
    Store(day, eltNone);
    EXPECT_EQ(log.GetNotMailedErrorLogCount(), 0);
    const int newest = Store(day + 2, eltPending);
    const int oldest = Store(day - 1, eltPending);
    const int middle = Store(day + 1, eltPending);
    EXPECT_EQ(log.GetNotMailedErrorLogCount(), 3);

    for (const auto& [maxCount, expected] :
         {std::pair{0, std::vector<int>{oldest, middle, newest}}, std::pair{2, std::vector<int>{oldest, middle}}}) {
        SCOPED_TRACE(maxCount);
        log.Close();
        log.SelectNotMailedErrorLogs(maxCount);
        log.Open();
        EXPECT_EQ(Numbers(log), expected);
    }
    // The count after a row select carries no order the server would refuse.
    EXPECT_EQ(log.GetNotMailedErrorLogCount(), 3);
}

TEST_F(ErrorLogFXTest, SelectErrorLogsOpensOnTheRowsOfTheStates)
{
    const TDateTime day = EncodeDate(2026, 1, 10);
    const int none = Store(day, eltNone);
    const int pending = Store(day, eltPending);
    const int sent = Store(day, eltSendt);
    const struct {
        TErrorLogStateSet States;
        std::vector<int> Expected;
    } cases[] = {
        {{eltPending}, {pending}},
        {{eltNone, eltSendt}, {none, sent}},
        {{eltNone, eltPending, eltSendt}, {none, pending, sent}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        TErrorLogFX log(nullptr, State);
        log.SelectErrorLogs(c.States);
        log.Open();
        std::vector<int> numbers = Numbers(log);
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, c.Expected);
    }
}

}  // namespace
