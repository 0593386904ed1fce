#include "Params.h"

TParam::TParam(TParams* collection, const String& name, TParamType paramType)
    : FCollection(collection), FName(name), FParamType(paramType)
{
    FValue = Variant::MakeNull();
}

static TFieldType FieldTypeOfVariant(const Variant& value)
{
    switch (value.VarType()) {
        case varSmallint:
        case varShortInt:
        case varByte: return ftSmallint;
        case varInteger:
        case varWord: return ftInteger;
        case varLongWord:
        case varInt64:
        case varUInt64: return ftLargeint;
        case varSingle:
        case varDouble: return ftFloat;
        case varCurrency: return ftCurrency;
        case varDate: return ftDateTime;
        case varBoolean: return ftBoolean;
        case varOleStr:
        case varString:
        case varUString: return ftString;
        default: return ftUnknown;
    }
}

void TParam::SetValue(const Variant& value)
{
    if (FDataType == ftUnknown) FDataType = FieldTypeOfVariant(value);
    FValue = value.IsEmpty() ? Variant::MakeNull() : value;
    FBound = true;
}

void TParam::Set(TFieldType type, Variant value)
{
    FDataType = type;
    FValue = std::move(value);
    FBound = true;
}

void TParam::SetAsBlob(const std::string& bytes) { Set(ftBlob, Variant(BytesToText(bytes))); }

std::string TParam::AsBlob() const { return IsNull() ? std::string() : TextToBytes(FValue.ToString()); }

void TParam::Assign(const TParam& source)
{
    FName = source.FName;
    FDataType = source.FDataType;
    FParamType = source.FParamType;
    FSize = source.FSize;
    FPrecision = source.FPrecision;
    FNumericScale = source.FNumericScale;
    FBound = source.FBound;
    FValue = source.FValue;
}

TParam* TParams::Items(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(Format(L"List index out of bounds (%d)", {index}));
    return FItems[index].get();
}

// Procedure parameters carry the server's '@'; a name matches with or without it.
static String WithoutAt(const String& name) { return !name.empty() && name[0] == L'@' ? name.substr(1) : name; }

TParam* TParams::FindParam(const String& name) const
{
    const String wanted = WithoutAt(name);
    for (const auto& p : FItems)
        if (SameText(WithoutAt(p->Name()), wanted)) return p.get();
    return nullptr;
}

TParam* TParams::ParamByName(const String& name) const
{
    TParam* p = FindParam(name);
    if (!p) throw EDatabaseError(L"Parameter '" + name + L"' not found");
    return p;
}

TParam* TParams::CreateParam(TFieldType type, const String& name, TParamType paramType)
{
    FItems.push_back(std::make_unique<TParam>(this, name, paramType));
    FItems.back()->SetDataType(type);
    return FItems.back().get();
}

void TParams::AssignValues(const TParams& source)
{
    for (const auto& p : FItems)
        if (const TParam* from = source.FindParam(p->Name())) {
            const TParamType direction = p->ParamType();
            const String name = p->Name();
            p->Assign(*from);
            p->SetParamType(direction);
            p->SetName(name);
        }
}

void TParams::Assign(const TParams& source)
{
    FItems.clear();
    for (const auto& p : source.FItems) {
        FItems.push_back(std::make_unique<TParam>(this, p->Name(), p->ParamType()));
        FItems.back()->Assign(*p);
    }
}
