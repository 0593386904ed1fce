#pragma once
// Fields of a dataset: the value of one column in the current row, with its conversions, and
// the field definitions a dataset describes its columns with.
#include <memory>
#include <string>
#include <vector>

#include "Classes.h"
#include "DateUtils.h"
#include "SysUtils.h"
#include "Variants.h"

// In the class library's order: the ordinal is part of some error texts.
enum TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFmtMemo,
    ftParadoxOle,
    ftDBaseOle,
    ftTypedBinary,
    ftCursor,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftADT,
    ftArray,
    ftReference,
    ftDataSet,
    ftOraBlob,
    ftOraClob,
    ftVariant,
    ftInterface,
    ftIDispatch,
    ftGuid,
    ftTimeStamp,
    ftFMTBcd
};
String FieldTypeName(TFieldType type);  // "ftInteger"

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };
enum TProviderFlag { pfInUpdate, pfInWhere, pfInKey, pfHidden };
using TProviderFlags = TSet<TProviderFlag>;

class TDataSet;
class TStream;

// Binary values travel as text of one character per byte.
String BytesToText(const std::string& bytes);
std::string TextToBytes(const String& text);

// A field holds the value of its column in the dataset's current row. Each class keeps the
// value in its own kind (an integer field an integer, a date-time field a date) and converts
// on reading; reading a value the class cannot give raises EConvertError.
class TField : public TComponent {
public:
    explicit TField(TComponent* owner);
    ~TField() override;

    const String& FieldName() const { return FFieldName; }
    void SetFieldName(const String& name) { FFieldName = name; }
    TFieldType DataType() const { return FDataType; }
    TDataSet* DataSet() const { return FDataSet; }
    // Adds the field to the dataset's fields (removing it from its former one).
    void SetDataSet(TDataSet* dataSet);
    int Size() const { return FSize; }
    void SetSize(int size) { FSize = size; }
    bool Required() const { return FRequired; }
    void SetRequired(bool required) { FRequired = required; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }
    TProviderFlags ProviderFlags() const { return FProviderFlags; }
    void SetProviderFlags(TProviderFlags flags) { FProviderFlags = flags; }
    TFieldKind FieldKind() const { return FFieldKind; }
    void SetFieldKind(TFieldKind kind) { FFieldKind = kind; }
    // A lookup field's fields of its own dataset that hold the key, ";"-separated.
    const String& KeyFields() const { return FKeyFields; }
    void SetKeyFields(const String& names) { FKeyFields = names; }
    int FieldNo() const { return FFieldNo; }  // 1-based position in the result, 0 when unbound
    void SetFieldNo(int no) { FFieldNo = no; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    // Whether an editor may change the field's value.
    bool CanModify() const { return GetCanModify(); }

    bool IsNull() const { return FValue.IsNull() || FValue.IsEmpty(); }
    void Clear() { FValue = Variant::MakeNull(); }
    virtual Variant Value() const { return IsNull() ? Variant::MakeNull() : FValue; }
    // Stores a value converted to the field's kind; Null and Unassigned clear it.
    // In an open dataset that edits its rows this needs edit or insert state and a field that can be modified
    // (calculated and lookup fields take values while the dataset calculates them).
    void SetValue(const Variant& value);
    // The value before the row was changed (the dataset keeps it); the current value otherwise.
    Variant OldValue() const;

    // Lookup fields: the key fields of this dataset ("A;B") are looked up in the lookup dataset's
    // key fields, and the result field's value is shown.
    TDataSet* LookupDataSet() const { return FLookupDataSet; }
    void SetLookupDataSet(TDataSet* dataSet);
    const String& LookupKeyFields() const { return FLookupKeyFields; }
    void SetLookupKeyFields(const String& names) { FLookupKeyFields = names; }
    const String& LookupResultField() const { return FLookupResultField; }
    void SetLookupResultField(const String& name) { FLookupResultField = name; }
    bool Lookup() const { return FFieldKind == fkLookup; }
    bool Calculated() const { return FFieldKind == fkCalculated; }

    virtual String AsString() const;
    virtual int AsInteger() const;
    virtual std::int64_t AsLargeInt() const;
    virtual bool AsBoolean() const;
    virtual double AsFloat() const;
    virtual Currency AsCurrency() const;
    virtual TDateTime AsDateTime() const;
    virtual TSQLTimeStamp AsSQLTimeStamp() const;
    void SetAsString(const String& value) { SetValue(Variant(value)); }
    void SetAsInteger(int value) { SetValue(Variant(value)); }
    void SetAsBoolean(bool value) { SetValue(Variant(value)); }
    void SetAsFloat(double value) { SetValue(Variant(value)); }
    void SetAsCurrency(Currency value) { SetValue(Variant(value)); }
    void SetAsDateTime(TDateTime value) { SetValue(Variant::FromDateTime(value)); }
    void SetAsSQLTimeStamp(const TSQLTimeStamp& value)
    {
        SetValue(Variant::FromDateTime(SQLTimeStampToDateTime(value)));
    }

    std::string AsBytes() const;
    void SetAsBytes(const std::string& bytes);

protected:
    void SetDataType(TFieldType type) { FDataType = type; }
    // A column of the dataset's result that is not read-only; a field of no column (calculated,
    // lookup, unbound) cannot be modified.
    virtual bool GetCanModify() const { return FFieldNo > 0 && !FReadOnly; }
    // The value in the field's own kind; descendants convert.
    virtual Variant Convert(const Variant& value) const { return value; }
    const Variant& RawValue() const { return FValue; }
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TDataSet;  // moves each row's values in without converting them again
    String FFieldName;
    TFieldType FDataType = ftUnknown;
    TDataSet* FDataSet = nullptr;
    int FSize = 0;
    bool FRequired = false;
    bool FVisible = true;
    bool FReadOnly = false;
    TProviderFlags FProviderFlags{pfInUpdate, pfInWhere};
    TFieldKind FFieldKind = fkData;
    String FKeyFields;
    int FFieldNo = 0;
    Variant FValue;
    TDataSet* FLookupDataSet = nullptr;
    String FLookupKeyFields;
    String FLookupResultField;
};

class TStringField : public TField {
public:
    explicit TStringField(TComponent* owner);

protected:
    Variant Convert(const Variant& value) const override { return Variant(value.ToString()); }
};

class TWideStringField : public TStringField {
public:
    explicit TWideStringField(TComponent* owner);
};

class TNumericField : public TField {
public:
    using TField::TField;
};

class TIntegerField : public TNumericField {
public:
    explicit TIntegerField(TComponent* owner);

protected:
    Variant Convert(const Variant& value) const override { return Variant(value.ToInteger()); }
};

class TSmallintField : public TIntegerField {
public:
    explicit TSmallintField(TComponent* owner);
};

class TWordField : public TIntegerField {
public:
    explicit TWordField(TComponent* owner);
};

class TAutoIncField : public TIntegerField {
public:
    explicit TAutoIncField(TComponent* owner);
};

class TLargeintField : public TNumericField {
public:
    explicit TLargeintField(TComponent* owner);

protected:
    Variant Convert(const Variant& value) const override { return Variant(static_cast<long long>(value.ToInt64())); }
};

class TBooleanField : public TField {
public:
    explicit TBooleanField(TComponent* owner);
    String AsString() const override;

protected:
    Variant Convert(const Variant& value) const override { return Variant(value.ToBoolean()); }
};

class TFloatField : public TNumericField {
public:
    explicit TFloatField(TComponent* owner);
    bool IsCurrency() const { return FCurrency; }
    void SetCurrency(bool value) { FCurrency = value; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int value) { FPrecision = value; }

protected:
    Variant Convert(const Variant& value) const override { return Variant(value.ToDouble()); }

private:
    bool FCurrency = false;
    int FPrecision = 15;
};

class TCurrencyField : public TFloatField {
public:
    explicit TCurrencyField(TComponent* owner);
};

// Exact decimals, held as Currency (four decimals).
class TBCDField : public TNumericField {
public:
    explicit TBCDField(TComponent* owner);
    int Precision() const { return FPrecision; }
    void SetPrecision(int value) { FPrecision = value; }
    bool IsCurrency() const { return FCurrency; }
    void SetCurrency(bool value) { FCurrency = value; }

protected:
    Variant Convert(const Variant& value) const override { return Variant(value.ToCurrency()); }

private:
    int FPrecision = 0;
    bool FCurrency = false;
};

// A decimal of any precision: a currency amount where it is one exactly, else its digits as text.
class TFMTBCDField : public TBCDField {
public:
    explicit TFMTBCDField(TComponent* owner);

protected:
    Variant Convert(const Variant& value) const override;
};

class TDateTimeField : public TField {
public:
    explicit TDateTimeField(TComponent* owner);
    String AsString() const override;

protected:
    Variant Convert(const Variant& value) const override { return Variant::FromDateTime(value.ToDateTime()); }
};

class TDateField : public TDateTimeField {
public:
    explicit TDateField(TComponent* owner);
    String AsString() const override;
};

class TTimeField : public TDateTimeField {
public:
    explicit TTimeField(TComponent* owner);
    String AsString() const override;
};

class TSQLTimeStampField : public TDateTimeField {
public:
    explicit TSQLTimeStampField(TComponent* owner);
};

class TBlobField : public TField {
public:
    explicit TBlobField(TComponent* owner);

    // The stream's whole content, from its start, becomes the value (an empty stream an empty
    // value, not NULL); written like any other value, so the dataset must be editing its row.
    void LoadFromStream(TStream& stream);
    // Writes the value's bytes at the stream's position (nothing for NULL).
    void SaveToStream(TStream& stream) const;

protected:
    Variant Convert(const Variant& value) const override { return Variant(value.ToString()); }
};

class TMemoField : public TBlobField {
public:
    explicit TMemoField(TComponent* owner);
};

// Thin classes for the remaining data types: each carries its type and keeps the value as it
// comes (binary values as text of one character per byte).
class TBytesField : public TField {
public:
    explicit TBytesField(TComponent* owner);

protected:
    Variant Convert(const Variant& value) const override { return Variant(value.ToString()); }
};

class TVarBytesField : public TBytesField {
public:
    explicit TVarBytesField(TComponent* owner);
};

class TGraphicField : public TBlobField {
public:
    explicit TGraphicField(TComponent* owner);
};

class TGuidField : public TStringField {
public:
    explicit TGuidField(TComponent* owner);
};

class TVariantField : public TField {
public:
    explicit TVariantField(TComponent* owner);
};

class TInterfaceField : public TField {
public:
    explicit TInterfaceField(TComponent* owner);
};

class TIDispatchField : public TInterfaceField {
public:
    explicit TIDispatchField(TComponent* owner);
};

// Object fields: a structure, an array, a reference or a nested dataset in one column.
class TADTField : public TField {
public:
    explicit TADTField(TComponent* owner);
};

class TArrayField : public TField {
public:
    explicit TArrayField(TComponent* owner);
};

class TReferenceField : public TField {
public:
    explicit TReferenceField(TComponent* owner);
};

class TDataSetField : public TField {
public:
    explicit TDataSetField(TComponent* owner);
};

// The field class the class library makes for a data type; null for types without one.
TField* CreateFieldOfType(TFieldType type, TComponent* owner);

// The fields of a dataset, in column order; the dataset owns none of them (their owner does).
class TFields {
public:
    int Count() const { return static_cast<int>(FList.size()); }
    TField* Fields(int index) const;
    TField* operator[](int index) const { return Fields(index); }
    // Walks the fields without the bounds check of Fields(), as a dataset does on every row.
    std::vector<TField*>::const_iterator begin() const { return FList.begin(); }
    std::vector<TField*>::const_iterator end() const { return FList.end(); }
    TField* FindField(const String& name) const;  // case ignored; null when missing
    void Add(TField* field) { FList.push_back(field); }
    void Remove(TField* field);
    void Clear() { FList.clear(); }
    int IndexOf(const TField* field) const;

private:
    std::vector<TField*> FList;
};

struct TFieldDef {
    String Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    int Precision = 0;
    bool Required = false;
    int FieldNo = 0;
};

class TFieldDefs {
public:
    int Count() const { return static_cast<int>(FList.size()); }
    const TFieldDef& Items(int index) const;
    const TFieldDef* Find(const String& name) const;  // case ignored
    int IndexOf(const String& name) const;
    void Add(TFieldDef def) { FList.push_back(std::move(def)); }
    void Clear() { FList.clear(); }

private:
    std::vector<TFieldDef> FList;
};
