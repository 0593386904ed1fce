#pragma once
// The framework's description of database tables: one attribute per column, lookup or relation,
// table definitions (owning lists of attributes) and databases (owning lists of table
// definitions that find a table by name). A table-bound query works on its own copy of a table
// definition and keeps its per-query state (pending values, NULL handling, operators, sort
// ranks, prefixes, the serving dataset) in the copy's attributes.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Classes.h"
#include "DataSet.h"
#include "Fields.h"
#include "SysUtils.h"
#include "Variants.h"

// How NULL takes part in an attribute's WHERE condition.
enum TNullInWhere : std::uint8_t { niwNone, niwOR, niwNAND, niwAND, niwNOR };

// The comparison of an attribute's WHERE condition; {oiwGreaterThan, oiwEquals} means greater
// or equal.
enum TOperatorInWhere : std::uint8_t { oiwEquals, oiwNotEquals, oiwGreaterThan, oiwLessThan, oiwLIKE, oiwIN, oiwNotIN };
using TOperatorInWhereSet = TSet<TOperatorInWhere>;

// One column, lookup or relation of a table definition. A column has neither KeyNames nor
// ResultField; a lookup shows ResultField of table FTableName; a relation has KeyNames, no
// ResultField and the type ftUnknown.
class TAttribute : public TObject {
public:
    // Stands for an entry of the table itself: false for copies under another name and for
    // lookups added at run time.
    bool Original = false;
    String FieldName;  // all look-ups by name ignore case
    TFieldType DataType = ftUnknown;
    int FieldSize = 0;
    bool Required = false;
    bool Visible = false;
    bool KeyField = false;
    int SortNumber = 0;  // ORDER BY rank: 0 none, else by the absolute value, negative descending
    int GroupNumber = 0;  // carried and copied, not used in SQL
    Variant FieldValue = Null();  // the pending filter or new value; Null when none
    // Integer key values in the object slots (the strings hold the key's column name); gives an
    // IN condition. Created on first use.
    std::unique_ptr<TStringList> FieldValues;
    TNullInWhere FieldNull = niwNone;
    TOperatorInWhereSet FieldOperator;
    String FieldNamePrefix;  // when set, conditions name the column as prefix + "." + name
    String KeyNames;  // lookup or relation: this table's columns, joined by ";"
    String FKeyNames;  // the other table's columns, paired by position with KeyNames
    String FTableName;  // the other table
    String ResultField;  // lookup: the other table's column that is shown
    TComponent* BasicTab = nullptr;  // the dataset serving a lookup or relation; not owned
    bool Syncronized = false;  // a relation's detail is in line with the master

    // Copies the static description and resets the per-query state; the value list, the prefix
    // and Syncronized are not copied.
    void Assign(const TAttribute& AAttribute);
    // Forgets the pending value, NULL handling and operator.
    void Clear();
    bool HasFieldValue() const { return !VarIsNull(FieldValue) && !VarIsEmpty(FieldValue); }
    bool HasFieldValues() const { return FieldValues && FieldValues->Count() > 0; }
};

class TDatabaseDef;

// One table: an owning list of attributes in the order they were added.
class TTableDef : public TObjectList {
public:
    explicit TTableDef(bool AOwnsObjects = true);

    const String& TableName() const { return FTableName; }
    void SetTableName(const String& ATableName);

    TAttribute* Items(int Index) const { return static_cast<TAttribute*>(TObjectList::Items(Index)); }

    // Appends an attribute with the static description; for a name the definition already holds
    // (case ignored) only DataType, KeyNames and FKeyNames are overwritten. Returns the index.
    int Add(const String& AFieldName, TFieldType ADataType, int ASize, bool ARequired, bool AVisible, bool AKeyField,
            int ASortNumber, int AGroupNumber, const String& AKeyNames, const String& AFKeyNames,
            const String& AFTableName, const String& AResultField);
    // The same for a name the definition does not hold (the caller knows its names are distinct):
    // appends without searching.
    int AddDistinct(String AFieldName, TFieldType ADataType, int ASize, bool ARequired, bool AVisible, bool AKeyField,
                    int ASortNumber, int AGroupNumber, String AKeyNames, String AFKeyNames, String AFTableName,
                    String AResultField);
    // Sets the pending value of the named attribute, appending one that carries only the name
    // and the value when there is none.
    int Add(const String& AFieldName, const Variant& AValue);
    // Copies AValues into the named attribute's value list, appending an attribute when there is
    // none.
    int Add(const String& AFieldName, const TStrings& AValues);
    // Appends a copy of AAttribute (never Original) under NewFieldName, or under its own name
    // when NewFieldName is empty; an attribute of that name only takes the type and key lists.
    int Add(const TAttribute& AAttribute, const String& NewFieldName);

    // Adds a lookup served by LookupDataSet (not owned), typed like its result field; the
    // dataset's own error when it has no such field.
    TAttribute* AddLookup(const String& AFieldName, TDataSet* LookupDataSet, const String& AKeyFieldNames,
                          const String& ALookupKeyFieldNames, const String& ALookupResultFieldName);

    // Removes and frees the first attribute of that name; its former index, or -1.
    int DeleteAttribute(const String& AFieldName);
    // Index of the first attribute of that name (case ignored), or -1.
    int Exist(const String& AFieldName) const;
    // The first attribute of that name; Exception when there is none.
    TAttribute* GetItem(const String& AFieldName) const;
    // The pending value of the attribute at Index; Null for an empty position.
    Variant Values(int Index) const;

    void ClearValues();
    void Convert(TAttribute* AAttribute, TFieldType AFieldType, int AFieldSize);
    void PrefixAllAttr(const String& APrefix);
    // The key columns' names in list order, joined by ";".
    String GetKeyFieldNames() const;
    // The pending values for error messages: the table name, " params: ", then one line
    // "name=value;" per attribute with a value or a value list; a secret column's value masked.
    String GetAssignedFieldValues() const;

private:
    friend class TDatabaseDef;

    static std::unique_ptr<TAttribute> NewValueCarrier(const String& AFieldName);
    int Append(std::unique_ptr<TAttribute> AAttribute);

    String FTableName;
    int FListedIn = 0;  // how many databases list this definition; see TDatabaseDef
};

// An owning list of table definitions that finds a table by name without regard to case.
class TDatabaseDef : public TObjectList {
public:
    TDatabaseDef();
    ~TDatabaseDef() override;

    const String& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const String& AName) { FDatabaseName = AName; }

    TTableDef* Items(int Index) const { return static_cast<TTableDef*>(TObjectList::Items(Index)); }
    int Add(TTableDef* ATableDef) { return TObjectList::Add(ATableDef); }
    int Add(std::unique_ptr<TTableDef> ATableDef);

    // The first definition of that name (case ignored), nil when none. Found through an index
    // of the names, kept up to date as definitions come and go; renaming a listed definition
    // makes the next search rebuild it.
    TTableDef* FindTableDef(const String& ATableName) const;

protected:
    void Notify(void* item, TListNotification action) override;

private:
    void IndexAdd(TTableDef* ATableDef) const;
    void IndexRemove(TTableDef* ATableDef) const;
    void RebuildIndex() const;

    String FDatabaseName;
    // Lower-case name to its definition; nullptr where the name was listed more than once, which
    // is then searched in list order.
    mutable std::unordered_map<String, TTableDef*> FIndex;
    mutable std::uint64_t FIndexRenames;
};

// A string field for a client-side column that is not stored (an internal calculated field):
// while CanEdit is set it accepts values from editors like a stored column does.
class TEditStringField : public TStringField {
public:
    explicit TEditStringField(TComponent* AOwner);

    bool CanEdit() const { return FCanEdit; }
    void SetCanEdit(bool AValue) { FCanEdit = AValue; }

protected:
    bool GetCanModify() const override;

private:
    bool FCanEdit;
};
