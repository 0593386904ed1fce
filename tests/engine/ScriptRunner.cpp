// Runs the statement scripts: records separated by blank lines, each one of
//   statement ok                    the batch runs without an error
//   statement error [number]        the batch's first error has exactly the text after ---- (and that number)
//   query                           the first result set's rows after ---- (columns joined by |, NULL for null)
//   messages                        the PRINT messages after ----, one a line (errors may come between)
//   columns                         the first result set's columns after ----: name type nullable
//   results                         everything the batch gives, in order: "set" and then its rows for each
//                                   result set, "error n: text" for errors, "message: text" for PRINTs
// A batch is the lines up to ---- or the blank line. Lines starting with # are comments.
// A kind may be followed by parameters, name=value separated by blanks: "query Id=7 Name=Hansen"
// (digits bind as an integer, NULL as null, 'quoted' and anything else as text; _ in an unquoted
// text stands for a blank).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Convert.h"
#include "Server.h"
#include "TestServer.h"

namespace {

struct Record {
    std::string kind;
    std::vector<engine::Param> params;
    std::string batch;
    std::vector<std::string> expected;
    int errorNumber = 0;  // 0: any
    int line = 0;
};

std::vector<Record> ReadScript(const std::string& path)
{
    std::ifstream in(path);
    std::vector<Record> out;
    std::string line;
    int number = 0;
    Record cur;
    int part = 0;  // 0 between records, 1 batch, 2 expected
    auto flush = [&] {
        if (!cur.kind.empty()) out.push_back(cur);
        cur = Record();
        part = 0;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (part == 0) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string word;
            words >> cur.kind;
            if (cur.kind == "statement") {
                words >> word;
                cur.kind += " " + word;
            }
            std::vector<std::string> rest;
            while (words >> word) rest.push_back(word);
            if (cur.kind == "statement error" && !rest.empty() &&
                rest[0].find_first_not_of("0123456789") == std::string::npos) {
                cur.errorNumber = std::stoi(rest[0]);
                rest.erase(rest.begin());
            }
            for (const auto& item : rest) {
                size_t eq = item.find('=');
                std::string name = item.substr(0, eq), value = eq == std::string::npos ? "" : item.substr(eq + 1);
                engine::Value v;
                if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
                    v = engine::Value::Text(value.substr(1, value.size() - 2));
                else if (value == "NULL")
                    v = engine::Value::Null();
                else if (!value.empty() && value.find_first_not_of("-0123456789") == std::string::npos)
                    v = engine::Value::Int(std::stoll(value));
                else {
                    for (auto& c : value)
                        if (c == '_') c = ' ';
                    v = engine::Value::Text(value);
                }
                cur.params.push_back({name, v});
            }
            cur.line = number;
            part = 1;
        } else if (line.empty()) {
            flush();
        } else if (part == 1 && line == "----") {
            part = 2;
        } else if (part == 1) {
            cur.batch += (cur.batch.empty() ? "" : "\n") + line;
        } else {
            cur.expected.push_back(line);
        }
    }
    flush();
    return out;
}

class Scripts : public ::testing::TestWithParam<std::string> {};

TEST_P(Scripts, Run)
{
    TestServer server;
    auto session = server.Connect();
    for (const auto& r : ReadScript(GetParam())) {
        SCOPED_TRACE(GetParam() + ":" + std::to_string(r.line) + ": " + r.batch);
        auto batch = session->Execute(r.batch, r.params);
        auto results = engine::Collect(*batch);
        std::vector<std::string> errors, messages;
        std::vector<int> numbers;
        const engine::CollectedResult* rows = nullptr;
        auto rowText = [](const std::vector<engine::Value>& row) {
            std::string s;
            for (size_t k = 0; k < row.size(); ++k) s += (k ? "|" : "") + row[k].DisplayText();
            return s;
        };
        for (const auto& x : results) {
            if (x.item == engine::Batch::Item::Error)
                errors.push_back(x.message.text), numbers.push_back(x.message.number);
            if (x.item == engine::Batch::Item::Message && x.message.number == 0) messages.push_back(x.message.text);
            if (x.item == engine::Batch::Item::ResultSet && !rows) rows = &x;
        }
        if (r.kind == "statement ok") {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else if (r.kind == "statement error") {
            ASSERT_FALSE(errors.empty());
            ASSERT_FALSE(r.expected.empty());
            EXPECT_EQ(errors.front(), r.expected[0]);
            if (r.errorNumber) {
                EXPECT_EQ(numbers.front(), r.errorNumber);
            }
        } else if (r.kind == "results") {
            std::vector<std::string> got;
            for (const auto& x : results) {
                if (x.item == engine::Batch::Item::Error)
                    got.push_back("error " + std::to_string(x.message.number) + ": " + x.message.text);
                if (x.item == engine::Batch::Item::Message && x.message.number == 0)
                    got.push_back("message: " + x.message.text);
                if (x.item != engine::Batch::Item::ResultSet) continue;
                got.push_back("set");
                for (const auto& row : x.rows) got.push_back(rowText(row));
            }
            EXPECT_EQ(got, r.expected);
        } else if (r.kind == "messages") {
            EXPECT_EQ(messages, r.expected);
        } else if (r.kind == "query" || r.kind == "columns") {
            ASSERT_TRUE(errors.empty()) << errors.front();
            ASSERT_NE(rows, nullptr);
            std::vector<std::string> got;
            if (r.kind == "query") {
                for (const auto& row : rows->rows) got.push_back(rowText(row));
            } else {
                for (const auto& c : rows->columns)
                    got.push_back(c.name + " " + c.type.Name() + (c.nullable ? " null" : " notnull"));
            }
            EXPECT_EQ(got, r.expected);
        } else {
            FAIL() << "unknown record kind " << r.kind;
        }
    }
}

std::vector<std::string> ScriptFiles()
{
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(QV_ENGINE_SCRIPTS))
        if (e.path().extension() == ".test") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

INSTANTIATE_TEST_SUITE_P(Engine, Scripts, ::testing::ValuesIn(ScriptFiles()), [](const auto& info) {
    std::string n = std::filesystem::path(info.param).stem().string();
    for (auto& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
