// UPDATE and DELETE with a FROM clause write exactly the rows of their target that the same FROM
// clause yields in a SELECT, wherever the target sits among (nested) joins.
#include <gtest/gtest.h>

#include <set>

#include "Server.h"
#include "TestServer.h"

using engine::Batch;

namespace {

// The non-null values of a batch's last result set, the first error's number (0 without).
struct Outcome {
    std::set<long long> ids;
    int error = 0;
};

Outcome Ids(engine::Session& s, const std::string& sql)
{
    Outcome o;
    for (const auto& r : engine::Collect(*s.Execute(sql, {}))) {
        if (r.item == Batch::Item::Error && !o.error) o.error = r.message.number;
        if (r.item != Batch::Item::ResultSet) continue;
        o.ids.clear();
        for (const auto& row : r.rows)
            if (!row[0].IsNull()) o.ids.insert(row[0].AsInt());
    }
    return o;
}

struct Shape {
    const char* target;
    const char* from;  // the FROM clause and its WHERE
    std::set<long long> rows;  // the target's ids it yields
};

const Shape kShapes[] = {
    {"a", "a JOIN b ON a.id = b.id", {1, 3}},
    {"a", "(c LEFT JOIN (a JOIN b ON a.id = b.id) ON c.id = b.id)", {1, 3}},
    {"a", "c JOIN (a JOIN b ON a.id = b.id) ON c.id = a.id WHERE c.id > 1", {3}},
    {"a", "c LEFT JOIN (b JOIN a ON a.id = b.id) ON c.id = a.id AND c.id < 3", {1}},
    {"a", "b CROSS JOIN (c JOIN a ON c.id = a.id)", {1, 2, 3}},
    {"a", "(a JOIN b ON a.id = b.id) JOIN c ON c.id = a.id", {1, 3}},
    {"a", "c, (b JOIN a ON a.id = b.id + 1)", {2, 4}},
    {"a", "c LEFT JOIN (b LEFT JOIN (a JOIN c AS c2 ON a.id = c2.id + 1) ON b.id = a.id) ON c.id = b.id", {3}},
    {"x", "c LEFT JOIN (a AS x JOIN b ON x.id = b.id) ON c.id = b.id", {1, 3}},
    {"a", "(SELECT id FROM b) AS d JOIN a ON a.id = d.id + 1", {2, 4}},
    {"a", "c LEFT JOIN (a JOIN b ON a.id = b.id) ON c.id = b.id WHERE a.id IS NULL", {}},
    {"a", "a JOIN a AS a2 ON a2.id = a.id + 1", {1, 2, 3, 4}},
    {"a2", "a JOIN (b JOIN a AS a2 ON a2.id = b.id + 1) ON a.id = b.id", {2, 4}},
};

TEST(WriteTargets, UpdateAndDeleteWriteTheRowsTheirFromClauseYields)
{
    TestServer t;
    auto s = t.Connect();
    ASSERT_EQ(Ids(*s, "CREATE TABLE a (id int, v int); CREATE TABLE b (id int); CREATE TABLE c (id int);"
                      "INSERT INTO a (id) VALUES (1),(2),(3),(4),(5); INSERT INTO b VALUES (1),(3),(3);"
                      "INSERT INTO c VALUES (1),(2),(3)")
                  .error,
              0);
    const std::set<long long> all{1, 2, 3, 4, 5};
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.from);
        std::string target = shape.target, from = shape.from;
        Outcome selected = Ids(*s, "SELECT " + target + ".id FROM " + from);
        EXPECT_EQ(selected.ids, shape.rows);

        Outcome deleted = Ids(*s, "BEGIN TRAN; DELETE " + target + " FROM " + from +
                                      "; SELECT id FROM a; ROLLBACK");
        std::set<long long> left;
        for (long long id : all)
            if (!selected.ids.count(id)) left.insert(id);
        EXPECT_EQ(deleted.error, 0);
        EXPECT_EQ(deleted.ids, left);

        Outcome updated = Ids(*s, "BEGIN TRAN; UPDATE " + target + " SET v = 1 FROM " + from +
                                      "; SELECT id FROM a WHERE v = 1; ROLLBACK");
        EXPECT_EQ(updated.error, 0);
        EXPECT_EQ(updated.ids, selected.ids);
    }
}

// A target named with its schema or database is the table that whole name names: 208 when there
// is none, 1013 when the FROM clause exposes another table under its name; a table the FROM
// clause does not reference is written once for the rows that clause yields, as the SELECT over
// both shows.
struct NamedShape {
    const char* target;
    const char* from;
    int error;  // of the write, 0 for none
    const char* written;  // the table whose rows it writes
    const char* select;  // "<exposed>.id FROM ..." yielding them
};

const NamedShape kNamedShapes[] = {
    {"nosuchschema.a", "a", 208, "", ""},
    {"other.dbo.nosuch", "a", 208, "", ""},
    {"other.dbo.a", "a WHERE a.id = 1", 1013, "", ""},
    {"dbo.a", "a JOIN b ON a.id = b.id", 0, "a", "a.id FROM a JOIN b ON a.id = b.id"},
    {"test.dbo.a", "a AS x JOIN b ON x.id = b.id", 0, "a", "x.id FROM a AS x JOIN b ON x.id = b.id"},
    {"dbo.a", "a JOIN a AS a2 ON a2.id = a.id + 1", 0, "a", "a.id FROM a JOIN a AS a2 ON a2.id = a.id + 1"},
    {"test..a", "a AS x JOIN a AS y ON x.id = y.id", 8154, "", ""},
    {"other.dbo.a", "other.dbo.a AS o JOIN b ON o.id = b.id + 10", 0, "other.dbo.a",
     "o.id FROM other.dbo.a AS o JOIN b ON o.id = b.id + 10"},
    {"a", "other..a WHERE a.id = 12", 0, "other.dbo.a", "a.id FROM other..a WHERE a.id = 12"},
    {"other.dbo.a", "b WHERE b.id = 1 AND a.id = 11", 0, "other.dbo.a",
     "a.id FROM other.dbo.a, b WHERE b.id = 1 AND a.id = 11"},
    {"other..a", "a AS x WHERE x.id = 2", 0, "other.dbo.a", "a.id FROM other..a, a AS x WHERE x.id = 2"},
    {"other..a", "a AS x WHERE x.id = 9", 0, "other.dbo.a", "a.id FROM other..a, a AS x WHERE x.id = 9"},
};

TEST(WriteTargets, ATargetNamedInFullWritesTheTableItNames)
{
    TestServer t;
    auto s = t.Connect();
    ASSERT_EQ(Ids(*s, "CREATE DATABASE other").error, 0);
    ASSERT_EQ(Ids(*s, "CREATE TABLE a (id int, v int); CREATE TABLE b (id int); CREATE TABLE other.dbo.a (id int, v int);"
                      "INSERT INTO a (id) VALUES (1),(2),(3),(4),(5); INSERT INTO b VALUES (1),(3),(3);"
                      "INSERT INTO other.dbo.a (id) VALUES (11),(12),(13)")
                  .error,
              0);
    const std::set<long long> here{1, 2, 3, 4, 5}, there{11, 12, 13};
    auto rowsOf = [&](const std::string& table, const std::string& where) {
        return Ids(*s, "SELECT id FROM " + table + where).ids;
    };
    for (const NamedShape& shape : kNamedShapes) {
        SCOPED_TRACE(std::string(shape.target) + " FROM " + shape.from);
        std::string del = std::string("DELETE ") + shape.target + " FROM " + shape.from;
        std::string upd = std::string("UPDATE ") + shape.target + " SET v = 1 FROM " + shape.from;
        if (shape.error) {
            EXPECT_EQ(Ids(*s, del).error, shape.error);
            EXPECT_EQ(Ids(*s, upd).error, shape.error);
            EXPECT_EQ(rowsOf("a", ""), here);
            EXPECT_EQ(rowsOf("other.dbo.a", ""), there);
            EXPECT_EQ(rowsOf("a", " WHERE v = 1").size() + rowsOf("other.dbo.a", " WHERE v = 1").size(), 0u);
            continue;
        }
        Outcome chosen = Ids(*s, std::string("SELECT ") + shape.select);
        ASSERT_EQ(chosen.error, 0);
        // The rows each table keeps after the DELETE, and those the UPDATE marks.
        for (const std::string table : {"a", "other.dbo.a"}) {
            bool written = table == shape.written;
            std::set<long long> kept = table == "a" ? here : there;
            if (written)
                for (long long id : chosen.ids) kept.erase(id);
            Outcome deleted = Ids(*s, "BEGIN TRAN; " + del + "; SELECT id FROM " + table + "; ROLLBACK");
            EXPECT_EQ(deleted.error, 0);
            EXPECT_EQ(deleted.ids, kept);
            Outcome updated = Ids(*s, "BEGIN TRAN; " + upd + "; SELECT id FROM " + table + " WHERE v = 1; ROLLBACK");
            EXPECT_EQ(updated.error, 0);
            EXPECT_EQ(updated.ids, written ? chosen.ids : std::set<long long>{});
        }
    }
}

}  // namespace
