/*
 * Runs statements through ParseSQLParams and compares its three results: the text with each marker
 * replaced by "?", the markers in order of appearance, and the distinct names. Names that differ
 * only in case are one name, kept in its first spelling, so :Id and :ID give two markers but a
 * single name.
 */
#include <gtest/gtest.h>

#include "SqlParamParser.h"

TEST(SqlParamParser, MarkersOutsideQuotesCommentsAndBrackets)
{
    // A doubled colon gives one colon and no marker, and a colon with no name right after it stays
    // as it is. Quotes and comments left open run to the end of the text, so a marker inside them
    // is not replaced.
    const struct {
        const wchar_t* sql;
        const wchar_t* text;
        std::vector<String> markers;
        std::vector<String> names;
    } cases[] = {
        {L"SELECT * FROM T WHERE A=:A AND B = :b_2",
         L"SELECT * FROM T WHERE A=? AND B = ?",
         {L"A", L"b_2"},
         {L"A", L"b_2"}},
        {L"WHERE IsNull(X, :Id) = :ID", L"WHERE IsNull(X, ?) = ?", {L"Id", L"ID"}, {L"Id"}},
        {L"SELECT ':no', 'it''s :no' + :yes", L"SELECT ':no', 'it''s :no' + ?", {L"yes"}, {L"yes"}},
        {L"SELECT [a:b], [x]]:y], \":q\" FROM T", L"SELECT [a:b], [x]]:y], \":q\" FROM T", {}, {}},
        {L"/*TQ.Open: x*/ SELECT 1 -- :c\r\nWHERE :d = 1",
         L"/*TQ.Open: x*/ SELECT 1 -- :c\r\nWHERE ? = 1",
         {L"d"},
         {L"d"}},
        {L"SELECT CONVERT(varchar, GETDATE(), 108) AS T, '12:30' , a::b",
         L"SELECT CONVERT(varchar, GETDATE(), 108) AS T, '12:30' , a:b",
         {},
         {}},
        {L"SELECT 1 : 2, :", L"SELECT 1 : 2, :", {}, {}},
        {L"SELECT 'open string :x", L"SELECT 'open string :x", {}, {}},
        {L"/* unclosed :x", L"/* unclosed :x", {}, {}},
        {L"VALUES (:C,:B,:A)", L"VALUES (?,?,?)", {L"C", L"B", L"A"}, {L"C", L"B", L"A"}},
    };
    for (const auto& c : cases) {
        const TParsedSQL parsed = ParseSQLParams(c.sql);
        EXPECT_EQ(parsed.Text, c.text) << c.sql;
        EXPECT_EQ(parsed.Markers, c.markers) << c.sql;
        EXPECT_EQ(parsed.Names, c.names) << c.sql;
    }
}
