#pragma once
// Statement parameters: a value with its data type and direction, found by name without
// regard to case.
#include <memory>
#include <vector>

#include "DateUtils.h"
#include "FMTBcd.h"
#include "Fields.h"
#include "SysUtils.h"
#include "Variants.h"

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParams;

class TParam {
public:
    TParam(TParams* collection, const String& name, TParamType paramType = ptInput);

    const String& Name() const { return FName; }
    void SetName(const String& name) { FName = name; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }
    TParamType ParamType() const { return FParamType; }
    void SetParamType(TParamType type) { FParamType = type; }
    int Size() const { return FSize; }
    void SetSize(int size) { FSize = size; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int value) { FPrecision = value; }
    int NumericScale() const { return FNumericScale; }
    void SetNumericScale(int value) { FNumericScale = value; }
    bool Bound() const { return FBound; }
    void SetBound(bool bound) { FBound = bound; }

    bool IsNull() const { return FValue.IsNull() || FValue.IsEmpty(); }
    // A NULL of the parameter's current type.
    void Clear() { FValue = Variant::MakeNull(); }
    const Variant& Value() const { return FValue; }
    // Stores the value; a parameter without a type takes it from the value.
    void SetValue(const Variant& value);

    void SetAsString(const String& value) { Set(ftString, Variant(value)); }
    void SetAsWideString(const String& value) { Set(ftWideString, Variant(value)); }
    void SetAsMemo(const String& value) { Set(ftMemo, Variant(value)); }
    void SetAsInteger(int value) { Set(ftInteger, Variant(value)); }
    void SetAsSmallInt(int value) { Set(ftSmallint, Variant(value)); }
    void SetAsWord(int value) { Set(ftWord, Variant(value)); }
    void SetAsLargeInt(std::int64_t value) { Set(ftLargeint, Variant(static_cast<long long>(value))); }
    void SetAsBoolean(bool value) { Set(ftBoolean, Variant(value)); }
    void SetAsFloat(double value) { Set(ftFloat, Variant(value)); }
    void SetAsCurrency(Currency value) { Set(ftCurrency, Variant(value)); }
    void SetAsBCD(Currency value) { Set(ftBCD, Variant(value)); }
    void SetAsFMTBCD(Currency value) { Set(ftFMTBcd, Variant(value)); }
    // The whole value, its digits as the text of the parameter's value.
    void SetAsFMTBCD(const TBcd& value) { Set(ftFMTBcd, Variant(value.ToString())); }
    void SetAsDate(TDateTime value) { Set(ftDate, Variant::FromDateTime(value)); }
    void SetAsTime(TDateTime value) { Set(ftTime, Variant::FromDateTime(value)); }
    void SetAsDateTime(TDateTime value) { Set(ftDateTime, Variant::FromDateTime(value)); }
    void SetAsSQLTimeStamp(const TSQLTimeStamp& value)
    {
        Set(ftTimeStamp, Variant::FromDateTime(SQLTimeStampToDateTime(value)));
    }
    void SetAsBlob(const std::string& bytes);

    String AsString() const { return IsNull() ? String() : FValue.ToString(); }
    int AsInteger() const { return IsNull() ? 0 : FValue.ToInteger(); }
    bool AsBoolean() const { return IsNull() ? false : FValue.ToBoolean(); }
    double AsFloat() const { return IsNull() ? 0 : FValue.ToDouble(); }
    Currency AsCurrency() const { return IsNull() ? Currency() : FValue.ToCurrency(); }
    TDateTime AsDateTime() const { return IsNull() ? 0 : FValue.ToDateTime(); }
    TSQLTimeStamp AsSQLTimeStamp() const { return DateTimeToSQLTimeStamp(AsDateTime()); }
    std::string AsBlob() const;

    // Copies name, type, direction, sizes and value.
    void Assign(const TParam& source);

private:
    void Set(TFieldType type, Variant value);

    TParams* FCollection;
    String FName;
    TFieldType FDataType = ftUnknown;
    TParamType FParamType;
    int FSize = 0;
    int FPrecision = 0;
    int FNumericScale = 0;
    bool FBound = false;
    Variant FValue;
};

class TParams {
public:
    TParams() = default;
    TParams(const TParams&) = delete;
    TParams& operator=(const TParams&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    TParam* Items(int index) const;
    TParam* operator[](int index) const { return Items(index); }
    TParam* FindParam(const String& name) const;
    // EDatabaseError "Parameter '<name>' not found" when missing.
    TParam* ParamByName(const String& name) const;
    TParam* CreateParam(TFieldType type, const String& name, TParamType paramType);
    void Clear() { FItems.clear(); }
    // Takes over the values of the parameters of the same name (case ignored) from source.
    void AssignValues(const TParams& source);
    // Makes this list a copy of source.
    void Assign(const TParams& source);

private:
    std::vector<std::unique_ptr<TParam>> FItems;
};
