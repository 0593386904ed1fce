// Runs the statement scripts: records separated by blank lines, each one of
//   statement ok                    the batch runs without an error
//   statement error                 the batch's first error has exactly the text after ----
//   query                           the first result set's rows after ---- (columns joined by |, NULL for null)
//   messages                        the PRINT messages after ----, one a line (errors may come between)
//   columns                         the first result set's columns after ----: name type nullable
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
  int line = 0;
};

std::vector<Record> ReadScript(const std::string& path) {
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
      while (words >> word) {
        size_t eq = word.find('=');
        std::string name = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
        engine::Value v;
        if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') v = engine::Value::Text(value.substr(1, value.size() - 2));
        else if (value == "NULL") v = engine::Value::Null();
        else if (!value.empty() && value.find_first_not_of("-0123456789") == std::string::npos) v = engine::Value::Int(std::stoll(value));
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

TEST_P(Scripts, Run) {
  TestServer server;
  auto session = server.Connect();
  for (const auto& r : ReadScript(GetParam())) {
    SCOPED_TRACE(GetParam() + ":" + std::to_string(r.line) + ": " + r.batch);
    auto batch = session->Execute(r.batch, r.params);
    auto results = engine::Collect(*batch);
    std::vector<std::string> errors, messages;
    const engine::CollectedResult* rows = nullptr;
    for (const auto& x : results) {
      if (x.item == engine::Batch::Item::Error) errors.push_back(x.message.text);
      if (x.item == engine::Batch::Item::Message && x.message.number == 0) messages.push_back(x.message.text);
      if (x.item == engine::Batch::Item::ResultSet && !rows) rows = &x;
    }
    if (r.kind == "statement ok") {
      EXPECT_TRUE(errors.empty()) << errors.front();
    } else if (r.kind == "statement error") {
      ASSERT_FALSE(errors.empty());
      ASSERT_FALSE(r.expected.empty());
      EXPECT_EQ(errors.front(), r.expected[0]);
    } else if (r.kind == "messages") {
      EXPECT_EQ(messages, r.expected);
    } else if (r.kind == "query" || r.kind == "columns") {
      ASSERT_TRUE(errors.empty()) << errors.front();
      ASSERT_NE(rows, nullptr);
      std::vector<std::string> got;
      if (r.kind == "query") {
        for (const auto& row : rows->rows) {
          std::string s;
          for (size_t k = 0; k < row.size(); ++k) s += (k ? "|" : "") + row[k].DisplayText();
          got.push_back(s);
        }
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

std::vector<std::string> ScriptFiles() {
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
