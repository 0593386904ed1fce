// The table definitions' constructors, made from SchemaTables.h, and the schema object's lifetime.
#include "QuorvelFX.h"

#include "DataComponents.h"
#include "ModuleRegistry.h"

// Turns the table lists of the schema into one constructor per table and manages the single schema
// object. Each constructor keeps its entries in a compile-time array, rejects duplicate names
// while compiling, sets the table name and passes the array to AddSchemaEntries. At start-up the
// schema object is built, adopting one definition per table, and is then handed over as the schema
// database. Clean-up undoes this in the reverse order.
TQuorvelDef* SchemaDef = nullptr;

void AddSchemaEntries(TTableDef& ADef, std::span<const TSchemaEntry> AEntries)
{
    ADef.SetCapacity(ADef.Count() + static_cast<int>(AEntries.size()));
    // The order of the list must be kept: the generated properties fetch an entry by its position.
    // One entry already in ADef would shift them all by one.
    for (const TSchemaEntry& e : AEntries)
        ADef.AddDistinct(e.Name, e.DataType, e.Size, (e.Flags & sfRequired) != 0, (e.Flags & sfVisible) != 0,
                         (e.Flags & sfKey) != 0, 0, 0, e.KeyNames, e.FKeyNames, e.FTableName, e.ResultField);
}

namespace {

// The schema's names are ASCII; case is ignored, as the definitions' look-ups do.
constexpr wchar_t AsciiLower(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

constexpr bool SameAsciiText(const wchar_t* a, const wchar_t* b)
{
    // The loop stops at the first difference or at the end of a, and the comparison after it
    // decides: "Ab" against "abc" ends by comparing the terminator with c, which gives false.
    for (; *a && AsciiLower(*a) == AsciiLower(*b); ++a, ++b) {
    }
    return AsciiLower(*a) == AsciiLower(*b);
}

template <std::size_t N>
constexpr bool DistinctNames(const TSchemaEntry (&AEntries)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (SameAsciiText(AEntries[i].Name, AEntries[j].Name)) return false;
    return true;
}

}  // namespace

#define QV_COLUMN_ENTRY(Entry, DataType, Size, Flags) {QV_WIDE_NAME(Entry), DataType, Size, Flags, L"", L"", L"", L""},
#define QV_LOOKUP_ENTRY(Entry, DataType, Size, Keys, LookupKeys, LookupTable, Result)                                  \
    {QV_WIDE_NAME(Entry), DataType, Size, sfNone, Keys, LookupKeys, LookupTable, Result},
#define QV_RELATION_ENTRY(Entry, Keys, DetailKeys, DetailTable)                                                        \
    {QV_WIDE_NAME(Entry), ftUnknown, 0, sfNone, Keys, DetailKeys, DetailTable, L""},

#define QV_TABLE_CONSTRUCTOR(Table)                                                                                    \
    T##Table##Def::T##Table##Def(bool AOwnsObjects) : TTableDef(AOwnsObjects)                                          \
    {                                                                                                                  \
        static constexpr TSchemaEntry Entries[] = {                                                                    \
            QV_TABLE_##Table(QV_COLUMN_ENTRY, QV_LOOKUP_ENTRY, QV_RELATION_ENTRY)};                                    \
        static_assert(DistinctNames(Entries), "a table of SchemaTables.h names an entry twice");                      \
        SetTableName(QV_WIDE_NAME(Table));                                                                             \
        AddSchemaEntries(*this, Entries);                                                                              \
    }

QV_SCHEMA_TABLES(QV_TABLE_CONSTRUCTOR)

#define QV_ADOPT_TABLE(Table) F##Table = Adopt<T##Table##Def>();

TQuorvelDef::TQuorvelDef() { QV_SCHEMA_TABLES(QV_ADOPT_TABLE) }

namespace {

// Nothing reads the schema before this step, and its users end before the clean-up step.
void StartUp()
{
    SchemaDef = new TQuorvelDef();
    SetSchemaDatabase(SchemaDef);
}

void CleanUp()
{
    // Withdrawn before the object is freed, so that the database pointer set at start-up does not
    // outlive it.
    SetSchemaDatabase(nullptr);
    FreeAndNil(SchemaDef);
}

const TModuleRegistration Registration(TModulePlace::QuorvelFX, &StartUp, &CleanUp);

}  // namespace
