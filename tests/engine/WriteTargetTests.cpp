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

}  // namespace
