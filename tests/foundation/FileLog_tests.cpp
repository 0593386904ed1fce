#include "FileLog.h"

#include <gtest/gtest.h>

TEST(FileLog, LevelPrefixes)
{
    const wchar_t* const expected[] = {L"", L"Info.: ", L"Debug: ", L"Warn.:", L"Error: "};
    for (TLogLevel level = llNone; level <= llError; ++level)
        EXPECT_STREQ(LogLevelPrefixes[level], expected[level]) << int(level);
}

TEST(FileLog, TheWriterKeepsTheUserId)
{
    TFileLog log;
    log.SetUserId(17);
    EXPECT_EQ(log.Writer().UserId(), 17);
    log.SetUserId(-1);
    EXPECT_EQ(log.Writer().UserId(), -1);
}
