/*
 * Copies a statement from left to right, putting '?' for named markers that stand outside quotes
 * and comments. For "a = :x OR b = :X" the text becomes "a = ? OR b = ?", Markers holds x and X,
 * and Names holds x alone. Each branch moves the index past what it has consumed, which is what
 * ends the loop.
 */
#include "SqlParamParser.h"

#include <cwctype>

namespace {

bool IsNameChar(wchar_t c) { return c == L'_' || std::iswalnum(c); }

// Copies a quoted section that starts at i (the opening character) up to its closing
// character; a doubled closing character stays inside. Answers the index after it.
size_t CopyQuoted(const String& sql, size_t i, wchar_t close, String& out)
{
    out += sql[i++];
    while (i < sql.size()) {
        out += sql[i];
        if (sql[i] == close) {
            // In 'it''s' the second of the two quotes is copied here and the section goes on.
            if (i + 1 < sql.size() && sql[i + 1] == close) {
                out += sql[++i];
            } else {
                return i + 1;
            }
        }
        ++i;
    }
    // Reached when the closing character is missing: the rest of the text then counts as quoted.
    return i;
}

}  // namespace

TParsedSQL ParseSQLParams(const String& sql)
{
    TParsedSQL parsed;
    String& out = parsed.Text;
    out.reserve(sql.size());
    size_t i = 0;
    while (i < sql.size()) {
        const wchar_t c = sql[i];
        const wchar_t next = i + 1 < sql.size() ? sql[i + 1] : L'\0';
        if (c == L'\'') {
            i = CopyQuoted(sql, i, L'\'', out);
        } else if (c == L'"') {
            i = CopyQuoted(sql, i, L'"', out);
        } else if (c == L'[') {
            i = CopyQuoted(sql, i, L']', out);
        } else if (c == L'-' && next == L'-') {
            const size_t end = sql.find_first_of(L"\r\n", i);
            const size_t stop = end == String::npos ? sql.size() : end;
            out.append(sql, i, stop - i);
            i = stop;
        } else if (c == L'/' && next == L'*') {
            const size_t end = sql.find(L"*/", i + 2);
            const size_t stop = end == String::npos ? sql.size() : end + 2;
            out.append(sql, i, stop - i);
            i = stop;
        } else if (c == L':' && next == L':') {
            out += L':';
            i += 2;
        } else if (c == L':' && IsNameChar(next)) {
            size_t end = i + 1;
            while (end < sql.size() && IsNameChar(sql[end])) ++end;
            String name = sql.substr(i + 1, end - i - 1);
            bool known = false;
            for (const String& n : parsed.Names) known = known || SameText(n, name);
            if (!known) parsed.Names.push_back(name);
            parsed.Markers.push_back(std::move(name));
            out += L'?';
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return parsed;
}
