/*
 * Pins the message that EQuorvelException builds: class, dot, method, colon, space, then the text.
 * The constructor takes the three parts literally, while CreateFmt expands format specifiers in
 * the text alone, so a percent sign in a class or method name survives both.
 */
#include "SystemTL.h"

#include <gtest/gtest.h>

TEST(EQuorvelException, NamesClassAndMethodBeforeTheText)
{
    struct Case {
        const wchar_t* cls;
        const wchar_t* proc;
        const wchar_t* msg;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"TPool", L"Get", L"Invalid Pool Meta Data!", L"TPool.Get: Invalid Pool Meta Data!"},
        {L"TPool", L"Get", L"100% full %s %d", L"TPool.Get: 100% full %s %d"},
        {L"T%s", L"%d", L"", L"T%s.%d: "},
    };
    for (const Case& c : cases) {
        EQuorvelException e(c.cls, c.proc, c.msg);
        EXPECT_EQ(e.Message(), c.expected);
    }
}

TEST(EQuorvelException, CreateFmtReadsOnlyTheTextAsFormat)
{
    struct Case {
        const wchar_t* cls;
        const wchar_t* proc;
        const wchar_t* msg;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"TStateCollection", L"Return", L"Capacity = %d by '%s'", L"TStateCollection.Return: Capacity = 10 by 'x'"},
        {L"T%sPool", L"Get%d", L"Capacity = %d by '%s'", L"T%sPool.Get%d: Capacity = 10 by 'x'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EQuorvelException::CreateFmt(c.cls, c.proc, c.msg, {10, L"x"}).Message(), c.expected);
}

TEST(EQuorvelException, IsAnExceptionOfTheRunTime)
{
    // Binding the temporary to a const base reference keeps it alive until the test ends, and
    // ClassName must name the derived class through that base.
    const Exception& e = EQuorvelException(L"TDbUserSys", L"Create", L"x");
    EXPECT_EQ(e.ClassName(), L"EQuorvelException");
    EXPECT_STREQ(e.what(), "TDbUserSys.Create: x");
}
