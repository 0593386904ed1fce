// Runs the statement scripts (tests/engine/README.md describes their records): each script
// against a server of its own, record by record. A script that cannot be read, or holds no
// record, fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "Convert.h"
#include "Server.h"
#include "TestServer.h"

namespace {

struct Record {
    std::string kind;
    std::vector<engine::Param> params;
    std::string batch;
    // What follows the batch: one part after each ---- line.
    std::vector<std::vector<std::string>> expected;
    std::vector<int> errorNumbers;  // "statement error n m ...": the numbers of the errors, in order
    int line = 0;
    // Every line of the expected parts, one list.
    std::vector<std::string> ExpectedLines() const
    {
        std::vector<std::string> lines;
        for (const auto& part : expected) lines.insert(lines.end(), part.begin(), part.end());
        return lines;
    }
};

// The script's records; false (with the reason) when the file cannot be opened or read.
bool ReadScript(const std::string& path, std::vector<Record>& out, std::string& problem)
{
    std::ifstream in(path);
    if (!in) {
        problem = "cannot open the script " + path;
        return false;
    }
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
            while (cur.kind == "statement error" && !rest.empty() &&
                   rest[0].find_first_not_of("0123456789") == std::string::npos) {
                cur.errorNumbers.push_back(std::stoi(rest[0]));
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
        } else if (line == "----") {
            part = 2;
            cur.expected.emplace_back();
        } else if (part == 1) {
            cur.batch += (cur.batch.empty() ? "" : "\n") + line;
        } else {
            cur.expected.back().push_back(line);
        }
    }
    flush();
    if (in.bad()) {
        problem = "cannot read the script " + path + " to its end";
        return false;
    }
    if (out.empty()) {
        problem = "the script " + path + " holds no record";
        return false;
    }
    return true;
}

// A script that is missing, or holds nothing to run, fails rather than pass with no record.
TEST(ScriptRunner, AScriptThatCannotBeReadOrHoldsNoRecordFails)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qv-scripts-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "comments.test") << "# only a comment\n\n";
    std::ofstream(folder / "one.test") << "statement ok\nSELECT 1\n";
    std::vector<Record> records;
    std::string problem;
    EXPECT_FALSE(ReadScript((folder / "missing.test").string(), records, problem));
    EXPECT_NE(problem.find("cannot open"), std::string::npos) << problem;
    EXPECT_FALSE(ReadScript((folder / "comments.test").string(), records, problem));
    EXPECT_NE(problem.find("holds no record"), std::string::npos) << problem;
    records.clear();
    EXPECT_TRUE(ReadScript((folder / "one.test").string(), records, problem)) << problem;
    EXPECT_EQ(records.size(), 1u);
    std::filesystem::remove_all(folder);
}

class Scripts : public ::testing::TestWithParam<std::string> {};

std::string RowText(const std::vector<engine::Value>& row)
{
    std::string s;
    for (size_t k = 0; k < row.size(); ++k) s += (k ? "|" : "") + row[k].DisplayText();
    return s;
}

// A result set as a query record names it (its rows) or a columns record (name type nullable).
std::vector<std::string> Lines(const engine::CollectedResult& set, bool columns)
{
    std::vector<std::string> lines;
    if (!columns) {
        for (const auto& row : set.rows) lines.push_back(RowText(row));
    } else {
        for (const auto& c : set.columns)
            lines.push_back(c.name + " " + c.type.Name() + (c.nullable ? " null" : " notnull"));
    }
    return lines;
}

TEST_P(Scripts, Run)
{
    std::vector<Record> records;
    std::string problem;
    ASSERT_TRUE(ReadScript(GetParam(), records, problem)) << problem;
    TestServer server;
    auto session = server.Connect();
    for (const auto& r : records) {
        SCOPED_TRACE(GetParam() + ":" + std::to_string(r.line) + ": " + r.batch);
        auto batch = session->Execute(r.batch, r.params);
        auto results = engine::Collect(*batch);
        std::vector<std::string> errors, messages;
        std::vector<int> numbers;
        std::vector<const engine::CollectedResult*> sets;
        for (const auto& x : results) {
            if (x.item == engine::Batch::Item::Error)
                errors.push_back(x.message.text), numbers.push_back(x.message.number);
            if (x.item == engine::Batch::Item::Message && x.message.number == 0) messages.push_back(x.message.text);
            if (x.item == engine::Batch::Item::ResultSet) sets.push_back(&x);
        }
        if (r.kind == "statement ok") {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else if (r.kind == "statement error") {
            // Every error the batch gives, in order, and the numbers where the record names them.
            ASSERT_FALSE(r.ExpectedLines().empty()) << "a statement error record names its errors after ----";
            EXPECT_EQ(errors, r.ExpectedLines());
            if (!r.errorNumbers.empty()) {
                EXPECT_EQ(numbers, r.errorNumbers);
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
                for (const auto& row : x.rows) got.push_back(RowText(row));
            }
            EXPECT_EQ(got, r.ExpectedLines());
        } else if (r.kind == "messages") {
            EXPECT_EQ(messages, r.ExpectedLines());
        } else if (r.kind == "query" || r.kind == "columns") {
            // Every result set of the batch, each one part of the record, in order.
            ASSERT_TRUE(errors.empty()) << errors.front();
            std::vector<std::vector<std::string>> got;
            for (const auto* set : sets) got.push_back(Lines(*set, r.kind == "columns"));
            std::vector<std::vector<std::string>> expected = r.expected;
            if (expected.empty()) expected.emplace_back();  // a query without ---- names one empty set
            EXPECT_EQ(got, expected);
        } else {
            FAIL() << "unknown record kind " << r.kind;
        }
    }
}

// The scripts under the scripts folder; none when it cannot be read (ScriptRunner.FindsTheScripts
// then fails, where an empty list alone would make no test at all).
std::vector<std::string> ScriptFiles()
{
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator e(QV_ENGINE_SCRIPTS, error), end; !error && e != end;
         e.increment(error))
        if (e->path().extension() == ".test") files.push_back(e->path().string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ScriptRunner, FindsTheScripts)
{
    EXPECT_FALSE(ScriptFiles().empty()) << "no statement script (*.test) under " << QV_ENGINE_SCRIPTS;
}

INSTANTIATE_TEST_SUITE_P(Engine, Scripts, ::testing::ValuesIn(ScriptFiles()), [](const auto& info) {
    std::string n = std::filesystem::path(info.param).stem().string();
    for (auto& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
