/*
 * Checks the level prefixes, the user id kept by the log's writer, and the text gathered by a
 * TFileLogCapture, which serves as the global FileLogger for as long as it lives.
 */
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

TEST(FileLog, ACaptureKeepsEveryLineWhileItIsTheLogger)
{
    // Must be null at the start, so that the logger seen inside the block comes from the capture.
    ASSERT_EQ(FileLogger, nullptr);
    {
        TFileLogCapture capture;
        ASSERT_NE(FileLogger, nullptr);
        // Values take their names in order; the third has none left and stands alone:
        // "UserID=ANNA; Department=12; True".
        FileLogger->LogSourceValues(llInfo, L"TLoginSMX.Login", L"Login completed", L"UserID;Department",
                                    {L"ANNA", 12, true}, true);
        FileLogger->EnterMethod(L"TLoginSMX.CanLogin");
        FileLogger->Log(llError, L"Username or department is empty");
        FileLogger->ExitMethod();
        EXPECT_EQ(capture.Text(), L"Info.: TLoginSMX.Login: Login completed UserID=ANNA; Department=12; True\n"
                                  L"Debug: TLoginSMX.CanLogin: Enter\n"
                                  L"Error: Username or department is empty\n"
                                  L"Debug: TLoginSMX.CanLogin: Exit\n");
    }
    EXPECT_EQ(FileLogger, nullptr);
}
