// The table definitions' constructors, made from SchemaTables.h, and the schema object's lifetime.
#include "QuorvelFX.h"

#include "DataComponents.h"
#include "ModuleRegistry.h"

TQuorvelDef* SchemaDef = nullptr;

void AddSchemaEntries(TTableDef& ADef, std::span<const TSchemaEntry> AEntries)
{
    for (const TSchemaEntry& e : AEntries)
        ADef.Add(e.Name, e.DataType, e.Size, (e.Flags & sfRequired) != 0, (e.Flags & sfVisible) != 0,
                 (e.Flags & sfKey) != 0, 0, 0, e.KeyNames, e.FKeyNames, e.FTableName, e.ResultField);
}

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
    SetSchemaDatabase(nullptr);
    FreeAndNil(SchemaDef);
}

const TModuleRegistration Registration(TModulePlace::QuorvelFX, &StartUp, &CleanUp);

}  // namespace
