/*
 * Describes database tables in memory: a table definition is a list of attributes carrying field
 * descriptions and pending values, and a database definition is a list of table definitions with a
 * name index for quick lookup. The Add methods of a table update an attribute whose name exists
 * already, ignoring case, while AddDistinct appends without looking. The index follows the list
 * through notifications; after a rename it is rebuilt at the next lookup, which notices the rename
 * by a counter shared by all databases. The string field at the end is independent of these lists.
 */
#include "DataClasses.h"

#include "SecretText.h"

#include <atomic>

namespace {

// Counts renames of definitions that some database lists, so that a database knows when its
// name index may be out of date.
std::atomic<std::uint64_t> ListedTableRenames{0};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TAttribute

void TAttribute::Assign(const TAttribute& AAttribute)
{
    // Copies the description, not the data: Clear below resets this attribute's own value, null
    // flag and operator. FieldValues, FieldNamePrefix and Syncronized are not touched and keep
    // what they held.
    Original = AAttribute.Original;
    FieldName = AAttribute.FieldName;
    DataType = AAttribute.DataType;
    FieldSize = AAttribute.FieldSize;
    Required = AAttribute.Required;
    Visible = AAttribute.Visible;
    KeyField = AAttribute.KeyField;
    SortNumber = AAttribute.SortNumber;
    GroupNumber = AAttribute.GroupNumber;
    KeyNames = AAttribute.KeyNames;
    FKeyNames = AAttribute.FKeyNames;
    FTableName = AAttribute.FTableName;
    ResultField = AAttribute.ResultField;
    Clear();
    BasicTab = nullptr;
}

void TAttribute::Clear()
{
    // The value list is not part of this; TTableDef::ClearValues empties it separately.
    FieldValue = Null();
    FieldNull = niwNone;
    FieldOperator = {oiwEquals};
}

// ---------------------------------------------------------------------------------------------
// TTableDef

TTableDef::TTableDef(bool AOwnsObjects) : TObjectList(AOwnsObjects) {}

void TTableDef::SetTableName(const String& ATableName)
{
    // A definition that no database lists is in no index, so its rename needs no count. As the
    // counter is shared, a rename in one database makes the others rebuild at their next lookup
    // too.
    if (FListedIn > 0 && ATableName != FTableName) ++ListedTableRenames;
    FTableName = ATableName;
}

int TTableDef::Append(std::unique_ptr<TAttribute> AAttribute)
{
    const int index = TObjectList::Add(AAttribute.get());
    // Released only once the list has accepted the pointer: if adding throws, the unique_ptr still
    // owns the attribute and frees it.
    AAttribute.release();
    return index;
}

int TTableDef::Add(const String& AFieldName, TFieldType ADataType, int ASize, bool ARequired, bool AVisible,
                   bool AKeyField, int ASortNumber, int AGroupNumber, const String& AKeyNames, const String& AFKeyNames,
                   const String& AFTableName, const String& AResultField)
{
    const int existing = Exist(AFieldName);
    if (existing >= 0) {
        // An existing attribute takes over just the type and the two key name lists; the size,
        // flags, numbers, table name and result field passed in are ignored.
        TAttribute* attribute = Items(existing);
        attribute->DataType = ADataType;
        attribute->KeyNames = AKeyNames;
        attribute->FKeyNames = AFKeyNames;
        return existing;
    }
    return AddDistinct(AFieldName, ADataType, ASize, ARequired, AVisible, AKeyField, ASortNumber, AGroupNumber,
                       AKeyNames, AFKeyNames, AFTableName, AResultField);
}

int TTableDef::AddDistinct(String AFieldName, TFieldType ADataType, int ASize, bool ARequired, bool AVisible,
                           bool AKeyField, int ASortNumber, int AGroupNumber, String AKeyNames, String AFKeyNames,
                           String AFTableName, String AResultField)
{
    // No search for the name takes place, which saves a pass through the list for each field, so
    // the caller must know that the name is new. A second attribute of the same name would stay
    // hidden behind the first, since Exist returns the first match.
    auto attribute = std::make_unique<TAttribute>();
    attribute->Original = true;
    attribute->FieldName = std::move(AFieldName);
    attribute->DataType = ADataType;
    attribute->FieldSize = ASize;
    attribute->Required = ARequired;
    attribute->Visible = AVisible;
    attribute->KeyField = AKeyField;
    attribute->SortNumber = ASortNumber;
    attribute->GroupNumber = AGroupNumber;
    attribute->FieldOperator = {oiwEquals};
    attribute->KeyNames = std::move(AKeyNames);
    attribute->FKeyNames = std::move(AFKeyNames);
    attribute->FTableName = std::move(AFTableName);
    attribute->ResultField = std::move(AResultField);
    return Append(std::move(attribute));
}

// An attribute that carries only a name and a pending value or value list.
std::unique_ptr<TAttribute> TTableDef::NewValueCarrier(const String& AFieldName)
{
    auto attribute = std::make_unique<TAttribute>();
    attribute->Original = true;
    attribute->Syncronized = true;
    attribute->FieldName = AFieldName;
    return attribute;
}

int TTableDef::Add(const String& AFieldName, const Variant& AValue)
{
    const int existing = Exist(AFieldName);
    if (existing >= 0) {
        // Replaces the value alone; the description, operator and null flag of the attribute stay
        // as they are.
        Items(existing)->FieldValue = AValue;
        return existing;
    }
    auto attribute = NewValueCarrier(AFieldName);
    attribute->FieldValue = AValue;
    return Append(std::move(attribute));
}

int TTableDef::Add(const String& AFieldName, const TStrings& AValues)
{
    const int existing = Exist(AFieldName);
    if (existing >= 0) {
        TAttribute* attribute = Items(existing);
        // The list is created with the first value list an attribute receives, so FieldValues can
        // be nil elsewhere and has to be tested. The strings are copied into it, and AValues
        // remains the caller's.
        if (!attribute->FieldValues) attribute->FieldValues = std::make_unique<TStringList>();
        attribute->FieldValues->Assign(&AValues);
        return existing;
    }
    auto attribute = NewValueCarrier(AFieldName);
    attribute->FieldValues = std::make_unique<TStringList>();
    attribute->FieldValues->Assign(&AValues);
    return Append(std::move(attribute));
}

int TTableDef::Add(const TAttribute& AAttribute, const String& NewFieldName)
{
    const String& name = NewFieldName.empty() ? AAttribute.FieldName : NewFieldName;
    const int existing = Exist(name);
    if (existing >= 0) {
        TAttribute* attribute = Items(existing);
        attribute->DataType = AAttribute.DataType;
        attribute->KeyNames = AAttribute.KeyNames;
        attribute->FKeyNames = AAttribute.FKeyNames;
        return existing;
    }
    auto attribute = std::make_unique<TAttribute>();
    attribute->Assign(AAttribute);
    // Has to follow Assign, which copies both Original and the name from the source.
    attribute->Original = false;
    attribute->FieldName = name;
    return Append(std::move(attribute));
}

TAttribute* TTableDef::AddLookup(const String& AFieldName, TDataSet* LookupDataSet, const String& AKeyFieldNames,
                                 const String& ALookupKeyFieldNames, const String& ALookupResultFieldName)
{
    // Raises when the dataset lacks the result field, before anything has been added.
    const TField* result = LookupDataSet->FieldByName(ALookupResultFieldName);
    // Add answers an index whether it appended or found the name, so the attribute is reached
    // either way and the two lines below mark it as a lookup in both cases.
    TAttribute* attribute = Items(Add(AFieldName, result->DataType(), result->Size(), false, true, false, 0, 0,
                                      AKeyFieldNames, ALookupKeyFieldNames, L"virtuel", ALookupResultFieldName));
    attribute->BasicTab = LookupDataSet;
    attribute->Original = false;
    return attribute;
}

int TTableDef::DeleteAttribute(const String& AFieldName)
{
    const int index = Exist(AFieldName);
    if (index >= 0) Delete(index);
    // The index tells where the attribute stood, or is -1 if there was none; the attributes behind
    // it have moved down by one.
    return index;
}

int TTableDef::Exist(const String& AFieldName) const
{
    for (int i = 0; i < Count(); ++i) {
        const TAttribute* attribute = Items(i);
        // A slot may hold nil. Case is ignored, so "Id" finds "ID", and the first match in list
        // order wins.
        if (attribute && SameText(attribute->FieldName, AFieldName)) return i;
    }
    return -1;
}

TAttribute* TTableDef::GetItem(const String& AFieldName) const
{
    const int index = Exist(AFieldName);
    if (index < 0)
        throw Exception(L"TTableDef.GetItem: TableDef '" + FTableName + L"' does not contain an item named '" +
                        AFieldName + L"'!");
    return Items(index);
}

Variant TTableDef::Values(int Index) const
{
    const TAttribute* attribute = Items(Index);
    // An empty slot answers Null, so the result alone does not tell it from an attribute without a
    // value.
    return attribute ? attribute->FieldValue : Null();
}

void TTableDef::ClearValues()
{
    for (int i = 0; i < Count(); ++i) {
        TAttribute* attribute = Items(i);
        if (!attribute) continue;
        attribute->Clear();
        // Emptied but not freed, so the next value list reuses the same object.
        if (attribute->FieldValues) attribute->FieldValues->Clear();
    }
}

void TTableDef::Convert(TAttribute* AAttribute, TFieldType AFieldType, int AFieldSize)
{
    // Changes the description only; a pending FieldValue is not converted to the new type.
    AAttribute->DataType = AFieldType;
    AAttribute->FieldSize = AFieldSize;
}

void TTableDef::PrefixAllAttr(const String& APrefix)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttribute* attribute = Items(i)) attribute->FieldNamePrefix = APrefix;
}

String TTableDef::GetKeyFieldNames() const
{
    String names;
    for (int i = 0; i < Count(); ++i) {
        const TAttribute* attribute = Items(i);
        if (!attribute || !attribute->KeyField) continue;
        // The separator goes in before each name but the first: key fields ID and LINE give
        // "ID;LINE", and a table without key fields gives an empty string.
        if (!names.empty()) names += L';';
        names += attribute->FieldName;
    }
    return names;
}

String TTableDef::GetAssignedFieldValues() const
{
    String text = FTableName + L" params: ";
    for (int i = 0; i < Count(); ++i) {
        const TAttribute* attribute = Items(i);
        if (!attribute) continue;
        // A single value takes precedence over a value list, and an attribute with neither is left
        // out. A table ORDERS whose ID is 7 gives "ORDERS params: ID=7;" and a line break; for a
        // name that IsSecretName recognises, the mask stands in place of the value.
        if (attribute->HasFieldValue())
            text += attribute->FieldName + L"=" +
                    (IsSecretName(attribute->FieldName) ? String(MaskedSecret) : VarToStr(attribute->FieldValue)) +
                    L";\r\n";
        else if (attribute->HasFieldValues())
            text += attribute->FieldName + L"=" + attribute->FieldValues->CommaText() + L";\r\n";
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// TDatabaseDef

TDatabaseDef::TDatabaseDef() : TObjectList(true), FIndexRenames(ListedTableRenames) {}

TDatabaseDef::~TDatabaseDef()
{
    // Our Notify must see the definitions go, which the base destructor can no longer arrange.
    Clear();
}

int TDatabaseDef::Add(std::unique_ptr<TTableDef> ATableDef)
{
    // The base Add calls Notify, so the definition is already counted and indexed when ownership
    // is released below.
    const int index = TObjectList::Add(ATableDef.get());
    ATableDef.release();
    return index;
}

TTableDef* TDatabaseDef::FindTableDef(const String& ATableName) const
{
    // A const lookup can therefore rewrite the index. Any difference from the count noted at the
    // last rebuild means that some listed name may have changed.
    if (FIndexRenames != ListedTableRenames) RebuildIndex();
    const auto found = FIndex.find(LowerCase(ATableName));
    if (found == FIndex.end()) return nullptr;
    // Nil under a name marks it as shared by several definitions. With two called "Orders", the
    // loop below returns the one that comes first in the list; if all of them have been removed
    // since, it finds none.
    if (found->second) return found->second;
    for (int i = 0; i < Count(); ++i) {
        TTableDef* def = Items(i);
        if (def && SameText(def->TableName(), ATableName)) return def;
    }
    return nullptr;
}

void TDatabaseDef::Notify(void* item, TListNotification action)
{
    // The pointer was stored as a TObject, so the cast goes back through that type before going
    // down to TTableDef. Nil entries are neither counted nor indexed.
    if (auto* def = static_cast<TTableDef*>(static_cast<TObject*>(item))) {
        if (action == lnAdded) {
            // A count rather than a flag, since one definition can be listed more than once.
            ++def->FListedIn;
            IndexAdd(def);
        } else {
            // Every action other than lnAdded means the definition leaves the list, whether it is
            // deleted or extracted.
            --def->FListedIn;
            IndexRemove(def);
        }
    }
    // Comes last because the base class frees an owned definition on deletion, and IndexRemove
    // still has to read its name.
    TObjectList::Notify(item, action);
}

void TDatabaseDef::IndexAdd(TTableDef* ATableDef) const
{
    const auto [slot, added] = FIndex.try_emplace(LowerCase(ATableDef->TableName()), ATableDef);
    // The second definition of a name turns the slot into nil, and further ones leave it so.
    if (!added) slot->second = nullptr;
}

void TDatabaseDef::IndexRemove(TTableDef* ATableDef) const
{
    // After a rename the slot under the new name may be missing or belong to another definition,
    // which the comparison with ATableDef protects. The entry under the old name goes with the
    // rebuild that the rename has made due.
    const auto slot = FIndex.find(LowerCase(ATableDef->TableName()));
    // A shared name stays marked as shared; the search in list order then finds whatever is left.
    if (slot != FIndex.end() && slot->second == ATableDef) FIndex.erase(slot);
}

void TDatabaseDef::RebuildIndex() const
{
    FIndexRenames = ListedTableRenames;
    // Clearing also drops the nil marks, so a name that has become unique gets a direct entry
    // again.
    FIndex.clear();
    for (int i = 0; i < Count(); ++i)
        if (TTableDef* def = Items(i)) IndexAdd(def);
}

// TEditStringField

TEditStringField::TEditStringField(TComponent* AOwner) : TStringField(AOwner), FCanEdit(true)
{
    SetFieldKind(fkInternalCalc);
}

// FCanEdit starts as true, which makes the field editable whatever the base class answers; the
// inherited rule decides only when it is false.
bool TEditStringField::GetCanModify() const { return FCanEdit || TStringField::GetCanModify(); }
