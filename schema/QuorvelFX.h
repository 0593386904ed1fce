// The schema of the suite's database: one table-definition class per table, each holding one
// attribute per column, lookup and relation, and the schema object that creates and holds them all.
// Code names tables and columns through the schema: SchemaDef->Customer()->CustomerNumber().
// The classes are made from the table lists of SchemaTables.h.
#pragma once

#include <span>

#include "DataClasses.h"

// The Windows headers, which the run-time reads before this file, define TEXT and Yield as
// function-like macros; they would swallow the entries NoteHeadline()->TEXT(),
// SummaryAccounts()->TEXT() and YieldSubTypeInsale()->Yield() and the table SchemaDef->Yield().
// Their include guards keep them from defining the two macros again wherever they are included
// later. A file that uses the schema writes wide literals as L"...", not TEXT("...").
#undef TEXT
#undef Yield

#include "SchemaTables.h"

// The flags of a column in SchemaTables.h.
enum TSchemaColumnFlag : unsigned { sfNone = 0, sfRequired = 1, sfVisible = 2, sfKey = 4 };

// One entry of a table as SchemaTables.h gives it; an empty text stands for none.
struct TSchemaEntry {
    const wchar_t* Name;
    TFieldType DataType;
    int Size;
    unsigned Flags;
    const wchar_t* KeyNames;
    const wchar_t* FKeyNames;
    const wchar_t* FTableName;
    const wchar_t* ResultField;
};

// Adds the entries to an empty definition in their order; their names are distinct (checked when
// the schema is compiled).
void AddSchemaEntries(TTableDef& ADef, std::span<const TSchemaEntry> AEntries);

// The name of a table or entry of SchemaTables.h as a wide literal.
#define QV_WIDE_NAME(Name) QV_WIDEN(#Name)
#define QV_WIDEN(Text) L##Text

// An entry's property is named like the entry, except that a column named Type has the property
// Type_: QV_RENAMED_<Name>, where it is defined, puts the property's name second.
#define QV_PROPERTY_NAME(Entry) QV_PICK_SECOND(QV_RENAMED_##Entry, Entry, ~)
#define QV_PICK_SECOND(...) QV_SECOND(__VA_ARGS__)
#define QV_SECOND(First, Second, ...) Second
#define QV_RENAMED_Type ~, Type_

// A table-definition class: one read-only property per entry whose value is the entry's name,
// read from the entry's attribute (the definition holds its entries in the list's order, and the
// schema's own definitions are never changed: queries work on copies).
#define QV_DEF_PROPERTY(Entry)                                                                                         \
    const String& QV_PROPERTY_NAME(Entry)() const { return Items(QvEntry_##Entry)->FieldName; }
#define QV_DEF_COLUMN_PROPERTY(Entry, DataType, Size, Flags) QV_DEF_PROPERTY(Entry)
#define QV_DEF_LOOKUP_PROPERTY(Entry, DataType, Size, Keys, LookupKeys, LookupTable, Result) QV_DEF_PROPERTY(Entry)
#define QV_DEF_RELATION_PROPERTY(Entry, Keys, DetailKeys, DetailTable) QV_DEF_PROPERTY(Entry)

#define QV_DEF_INDEX(Entry) QvEntry_##Entry,
#define QV_DEF_COLUMN_INDEX(Entry, DataType, Size, Flags) QV_DEF_INDEX(Entry)
#define QV_DEF_LOOKUP_INDEX(Entry, DataType, Size, Keys, LookupKeys, LookupTable, Result) QV_DEF_INDEX(Entry)
#define QV_DEF_RELATION_INDEX(Entry, Keys, DetailKeys, DetailTable) QV_DEF_INDEX(Entry)

#define QV_DEF_TABLE_CLASS(Table)                                                                                      \
    class T##Table##Def : public TTableDef {                                                                           \
        enum : int { QV_TABLE_##Table(QV_DEF_COLUMN_INDEX, QV_DEF_LOOKUP_INDEX, QV_DEF_RELATION_INDEX) };              \
                                                                                                                       \
    public:                                                                                                            \
        explicit T##Table##Def(bool AOwnsObjects);                                                                     \
        QV_TABLE_##Table(QV_DEF_COLUMN_PROPERTY, QV_DEF_LOOKUP_PROPERTY, QV_DEF_RELATION_PROPERTY)                     \
    };

QV_SCHEMA_TABLES(QV_DEF_TABLE_CLASS)

// The schema object: every table definition, each also reached through its own property.
#define QV_DEF_TABLE_PROPERTY(Table)                                                                                   \
    T##Table##Def* Table() const { return F##Table; }
#define QV_DEF_TABLE_FIELD(Table) T##Table##Def* F##Table = nullptr;

class TQuorvelDef : public TDatabaseDef {
public:
    TQuorvelDef();

    QV_SCHEMA_TABLES(QV_DEF_TABLE_PROPERTY)

private:
    // Creates a definition and hands it to the list, which owns it from then on.
    template <class TDef>
    TDef* Adopt()
    {
        TDef* def = new TDef(true);
        Add(std::unique_ptr<TTableDef>(def));
        return def;
    }

    QV_SCHEMA_TABLES(QV_DEF_TABLE_FIELD)
};

#undef QV_DEF_PROPERTY
#undef QV_DEF_COLUMN_PROPERTY
#undef QV_DEF_LOOKUP_PROPERTY
#undef QV_DEF_RELATION_PROPERTY
#undef QV_DEF_INDEX
#undef QV_DEF_COLUMN_INDEX
#undef QV_DEF_LOOKUP_INDEX
#undef QV_DEF_RELATION_INDEX
#undef QV_DEF_TABLE_CLASS
#undef QV_DEF_TABLE_PROPERTY
#undef QV_DEF_TABLE_FIELD

// The one schema object, created by the module's start-up step and freed by its clean-up step.
extern TQuorvelDef* SchemaDef;
