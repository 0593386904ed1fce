// Creating the schema object, side by side with a plain loop that allocates as many objects
// (one per table and one per entry); and finding a table by name, side by side with a search
// through the list. Usage: schema_bench [rounds]
#include "QuorvelFX.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double CreateSchema()
{
    const auto start = Clock::now();
    auto* schema = new TQuorvelDef();
    const auto elapsed = Clock::now() - start;
    delete schema;
    return Microseconds(elapsed);
}

double AllocatePlainObjects(int tables, int entries)
{
    std::vector<TObject*> objects;
    objects.reserve(tables + entries);
    const auto start = Clock::now();
    for (int i = 0; i < tables; ++i) objects.push_back(new TTableDef(true));
    for (int i = 0; i < entries; ++i) objects.push_back(new TAttribute());
    const auto elapsed = Clock::now() - start;
    for (TObject* o : objects) delete o;
    return Microseconds(elapsed);
}

TTableDef* SearchList(const TDatabaseDef& db, const String& name)
{
    for (int i = 0; i < db.Count(); ++i)
        if (SameText(db.Items(i)->TableName(), name)) return db.Items(i);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    TQuorvelDef probe;
    int entries = 0;
    std::vector<String> names;
    for (int i = 0; i < probe.Count(); ++i) {
        entries += probe.Items(i)->Count();
        names.push_back(UpperCase(probe.Items(i)->TableName()));
    }

    std::vector<double> schema, plain;
    for (int r = 0; r < rounds; ++r) {
        schema.push_back(CreateSchema());
        plain.push_back(AllocatePlainObjects(probe.Count(), entries));
    }
    const double s = Median(schema), p = Median(plain);
    std::printf("create schema (%d tables, %d entries): %9.1f us\n", probe.Count(), entries, s);
    std::printf("allocate %d plain objects:            %9.1f us\n", probe.Count() + entries, p);
    std::printf("ratio %.2f (limit 3.00)\n", s / p);
    std::printf("result: schema-create %.3f <=3\n", s / p);

    const int lookups = 100;
    std::size_t found = 0;
    auto start = Clock::now();
    for (int k = 0; k < lookups; ++k)
        for (const String& name : names) found += probe.FindTableDef(name) != nullptr;
    const double indexed = Microseconds(Clock::now() - start) * 1000 / (lookups * names.size());
    start = Clock::now();
    for (int k = 0; k < lookups; ++k)
        for (const String& name : names) found += SearchList(probe, name) != nullptr;
    const double scanned = Microseconds(Clock::now() - start) * 1000 / (lookups * names.size());
    std::printf("FindTableDef: %.0f ns a call; search through the list: %.0f ns (%zu found)\n", indexed, scanned,
                found);
    return 0;
}
