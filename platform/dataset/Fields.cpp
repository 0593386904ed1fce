#include "Fields.h"

#include <algorithm>

#include "DataSet.h"
#include "FMTBcd.h"
#include "Streams.h"

String FieldTypeName(TFieldType type)
{
    static const wchar_t* const names[] = {
        L"ftUnknown",    L"ftString",     L"ftSmallint", L"ftInteger",     L"ftWord",      L"ftBoolean",
        L"ftFloat",      L"ftCurrency",   L"ftBCD",      L"ftDate",        L"ftTime",      L"ftDateTime",
        L"ftBytes",      L"ftVarBytes",   L"ftAutoInc",  L"ftBlob",        L"ftMemo",      L"ftGraphic",
        L"ftFmtMemo",    L"ftParadoxOle", L"ftDBaseOle", L"ftTypedBinary", L"ftCursor",    L"ftFixedChar",
        L"ftWideString", L"ftLargeint",   L"ftADT",      L"ftArray",       L"ftReference", L"ftDataSet",
        L"ftOraBlob",    L"ftOraClob",    L"ftVariant",  L"ftInterface",   L"ftIDispatch", L"ftGuid",
        L"ftTimeStamp",  L"ftFMTBcd"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : L"ftUnknown";
}

TField::TField(TComponent* owner) : TComponent(owner) { FValue = Variant::MakeNull(); }

TField::~TField()
{
    SetLookupDataSet(nullptr);
    SetDataSet(nullptr);
}

void TField::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == FDataSet) return;
    if (FDataSet) FDataSet->Fields().Remove(this);
    FDataSet = dataSet;
    if (FDataSet) FDataSet->Fields().Add(this);
}

void TField::SetValue(const Variant& value)
{
    // Only datasets that edit their rows guard writes; a read-only cursor's fields stay free.
    const bool checked = FDataSet && FDataSet->Active() && FDataSet->CanModify();
    if (checked) FDataSet->CheckFieldWrite(this);
    if (value.IsNull() || value.IsEmpty())
        FValue = Variant::MakeNull();
    else
        FValue = Convert(value);
    if (checked) FDataSet->FieldChanged(this);
}

Variant TField::OldValue() const { return FDataSet ? FDataSet->GetFieldOldValue(this) : Value(); }

void TField::SetLookupDataSet(TDataSet* dataSet)
{
    if (dataSet == FLookupDataSet) return;
    if (FLookupDataSet) RemoveFreeNotification(FLookupDataSet);
    FLookupDataSet = dataSet;
    if (FLookupDataSet) FreeNotification(FLookupDataSet);
}

void TField::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FLookupDataSet) FLookupDataSet = nullptr;
}

String BytesToText(const std::string& bytes)
{
    String text;
    text.reserve(bytes.size());
    for (unsigned char b : bytes) text += static_cast<wchar_t>(b);
    return text;
}

std::string TextToBytes(const String& text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (wchar_t c : text) bytes += static_cast<char>(c & 0xFF);
    return bytes;
}

void TField::SetAsBytes(const std::string& bytes) { FValue = Variant(BytesToText(bytes)); }

std::string TField::AsBytes() const { return IsNull() ? std::string() : TextToBytes(FValue.ToString()); }

// Reading a NULL field gives the class library's empty values: "", 0, false.
String TField::AsString() const { return IsNull() ? String() : FValue.ToString(); }
int TField::AsInteger() const { return IsNull() ? 0 : FValue.ToInteger(); }
std::int64_t TField::AsLargeInt() const { return IsNull() ? 0 : FValue.ToInt64(); }
bool TField::AsBoolean() const { return IsNull() ? false : FValue.ToBoolean(); }
double TField::AsFloat() const { return IsNull() ? 0 : FValue.ToDouble(); }
Currency TField::AsCurrency() const { return IsNull() ? Currency() : FValue.ToCurrency(); }
TDateTime TField::AsDateTime() const { return IsNull() ? 0 : FValue.ToDateTime(); }
TSQLTimeStamp TField::AsSQLTimeStamp() const
{
    return IsNull() ? TSQLTimeStamp{} : DateTimeToSQLTimeStamp(AsDateTime());
}

TStringField::TStringField(TComponent* owner) : TField(owner)
{
    SetDataType(ftString);
    SetSize(20);
}
TWideStringField::TWideStringField(TComponent* owner) : TStringField(owner) { SetDataType(ftWideString); }
TIntegerField::TIntegerField(TComponent* owner) : TNumericField(owner) { SetDataType(ftInteger); }
TSmallintField::TSmallintField(TComponent* owner) : TIntegerField(owner) { SetDataType(ftSmallint); }
TWordField::TWordField(TComponent* owner) : TIntegerField(owner) { SetDataType(ftWord); }
TAutoIncField::TAutoIncField(TComponent* owner) : TIntegerField(owner) { SetDataType(ftAutoInc); }
TLargeintField::TLargeintField(TComponent* owner) : TNumericField(owner) { SetDataType(ftLargeint); }
TBooleanField::TBooleanField(TComponent* owner) : TField(owner) { SetDataType(ftBoolean); }
TFloatField::TFloatField(TComponent* owner) : TNumericField(owner) { SetDataType(ftFloat); }
TCurrencyField::TCurrencyField(TComponent* owner) : TFloatField(owner)
{
    SetDataType(ftCurrency);
    SetCurrency(true);
}
TBCDField::TBCDField(TComponent* owner) : TNumericField(owner)
{
    SetDataType(ftBCD);
    SetSize(4);
}
TFMTBCDField::TFMTBCDField(TComponent* owner) : TBCDField(owner)
{
    SetDataType(ftFMTBcd);
    SetSize(8);
}
Variant TFMTBCDField::Convert(const Variant& value) const
{
    if (value.IsString() && !IsCurrencyExact(value.ToString())) return Variant(VarToBcd(value).ToString());
    return Variant(value.ToCurrency());
}
TDateTimeField::TDateTimeField(TComponent* owner) : TField(owner) { SetDataType(ftDateTime); }
TDateField::TDateField(TComponent* owner) : TDateTimeField(owner) { SetDataType(ftDate); }
TTimeField::TTimeField(TComponent* owner) : TDateTimeField(owner) { SetDataType(ftTime); }
TSQLTimeStampField::TSQLTimeStampField(TComponent* owner) : TDateTimeField(owner)
{
    SetDataType(ftTimeStamp);
    SetSize(16);
}
TBlobField::TBlobField(TComponent* owner) : TField(owner) { SetDataType(ftBlob); }

void TBlobField::LoadFromStream(TStream& stream)
{
    std::string bytes(static_cast<size_t>(stream.Size()), '\0');
    stream.SetPosition(0);
    stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    SetValue(Variant(BytesToText(bytes)));
}

void TBlobField::SaveToStream(TStream& stream) const
{
    const std::string bytes = AsBytes();
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

TMemoField::TMemoField(TComponent* owner) : TBlobField(owner) { SetDataType(ftMemo); }
TBytesField::TBytesField(TComponent* owner) : TField(owner)
{
    SetDataType(ftBytes);
    SetSize(16);
}
TVarBytesField::TVarBytesField(TComponent* owner) : TBytesField(owner) { SetDataType(ftVarBytes); }
TGraphicField::TGraphicField(TComponent* owner) : TBlobField(owner) { SetDataType(ftGraphic); }
TGuidField::TGuidField(TComponent* owner) : TStringField(owner)
{
    SetDataType(ftGuid);
    SetSize(38);
}
TVariantField::TVariantField(TComponent* owner) : TField(owner) { SetDataType(ftVariant); }
TInterfaceField::TInterfaceField(TComponent* owner) : TField(owner) { SetDataType(ftInterface); }
TIDispatchField::TIDispatchField(TComponent* owner) : TInterfaceField(owner) { SetDataType(ftIDispatch); }
TADTField::TADTField(TComponent* owner) : TField(owner) { SetDataType(ftADT); }
TArrayField::TArrayField(TComponent* owner) : TField(owner) { SetDataType(ftArray); }
TReferenceField::TReferenceField(TComponent* owner) : TField(owner) { SetDataType(ftReference); }
TDataSetField::TDataSetField(TComponent* owner) : TField(owner) { SetDataType(ftDataSet); }

String TBooleanField::AsString() const
{
    if (IsNull()) return String();
    return RawValue().ToBoolean() ? L"True" : L"False";
}

String TDateTimeField::AsString() const { return IsNull() ? String() : DateTimeToStr(AsDateTime()); }
String TDateField::AsString() const { return IsNull() ? String() : DateToStr(AsDateTime()); }
String TTimeField::AsString() const { return IsNull() ? String() : TimeToStr(AsDateTime()); }

TField* CreateFieldOfType(TFieldType type, TComponent* owner)
{
    switch (type) {
        case ftString:
        case ftFixedChar:
        case ftGuid: return new TStringField(owner);
        case ftWideString: return new TWideStringField(owner);
        case ftSmallint: return new TSmallintField(owner);
        case ftInteger: return new TIntegerField(owner);
        case ftWord: return new TWordField(owner);
        case ftAutoInc: return new TAutoIncField(owner);
        case ftLargeint: return new TLargeintField(owner);
        case ftBoolean: return new TBooleanField(owner);
        case ftFloat: return new TFloatField(owner);
        case ftCurrency: return new TCurrencyField(owner);
        case ftBCD: return new TBCDField(owner);
        case ftFMTBcd: return new TFMTBCDField(owner);
        case ftDate: return new TDateField(owner);
        case ftTime: return new TTimeField(owner);
        case ftDateTime: return new TDateTimeField(owner);
        case ftTimeStamp: return new TSQLTimeStampField(owner);
        case ftBlob:
        case ftBytes:
        case ftVarBytes:
        case ftGraphic: return new TBlobField(owner);
        case ftMemo:
        case ftFmtMemo: return new TMemoField(owner);
        default: return nullptr;
    }
}

TField* TFields::Fields(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(Format(L"List index out of bounds (%d)", {index}));
    return FList[index];
}

TField* TFields::FindField(const String& name) const
{
    for (TField* f : FList)
        if (SameText(f->FieldName(), name)) return f;
    return nullptr;
}

void TFields::Remove(TField* field) { FList.erase(std::remove(FList.begin(), FList.end(), field), FList.end()); }

int TFields::IndexOf(const TField* field) const
{
    const auto it = std::find(FList.begin(), FList.end(), field);
    return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

const TFieldDef& TFieldDefs::Items(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(Format(L"List index out of bounds (%d)", {index}));
    return FList[index];
}

int TFieldDefs::IndexOf(const String& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(FList[i].Name, name)) return i;
    return -1;
}

const TFieldDef* TFieldDefs::Find(const String& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &FList[i];
}
