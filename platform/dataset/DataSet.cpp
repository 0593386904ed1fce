#include "DataSet.h"

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
  // Closing here would reach a descendant's InternalClose after it is gone: descendants close
  // in their own destructors; what is left is only unhooked.
  DestroyDefaultFields();
  for (int i = 0; i < FFields.Count(); ++i) FFields[i]->FDataSet = nullptr;
  FFields.Clear();
}

String TDataSet::DisplayName() const { return Name().empty() ? ClassName() : Name(); }

void TDataSet::DatabaseError(const String& text) const { throw EDatabaseError(DisplayName() + L": " + text); }

TField* TDataSet::FieldByName(const String& name) const {
  TField* field = FFields.FindField(name);
  if (!field) DatabaseError(L"Field '" + name + L"' not found");
  return field;
}

std::vector<TField*> TDataSet::GetFieldList(const String& fieldNames) const {
  std::vector<TField*> list;
  size_t start = 0;
  while (start <= fieldNames.size()) {
    size_t end = fieldNames.find(L';', start);
    if (end == String::npos) end = fieldNames.size();
    const String name = Trim(fieldNames.substr(start, end - start));
    if (!name.empty()) list.push_back(FieldByName(name));
    start = end + 1;
  }
  return list;
}

void TDataSet::SetActive(bool value) {
  if (value == FActive) return;
  if (value) {
    if (BeforeOpen) BeforeOpen(this);
    FFieldDefs.Clear();
    InternalOpen();
    try {
      BindFields();
    } catch (...) {
      InternalClose();
      DestroyDefaultFields();
      throw;
    }
    FActive = true;
    FSourceAtEnd = false;
    FAhead.clear();
    FAheadPos = 0;
    FRecNo = 0;
    FBof = true;
    FEof = !ReadRow();
    if (!FEof) FRecNo = 1;
    if (AfterOpen) AfterOpen(this);
  } else {
    if (BeforeClose) BeforeClose(this);
    FActive = false;
    InternalClose();
    for (TField* f : FBinding)
      if (f) f->FValue = Variant::MakeNull();
    FBinding.clear();
    FAhead.clear();
    DestroyDefaultFields();
    FRecNo = 0;
    FEof = FBof = true;
    if (AfterClose) AfterClose(this);
  }
}

void TDataSet::BindFields() {
  FBinding.assign(FFieldDefs.Count(), nullptr);
  FDefaultFields = FFields.Count() == 0;
  if (FDefaultFields) {
    for (int i = 0; i < FFieldDefs.Count(); ++i) {
      const TFieldDef& def = FFieldDefs.Items(i);
      TField* field = CreateFieldOfType(def.DataType, this);
      if (!field) continue;
      field->SetFieldName(def.Name);
      // Only text, binary and decimal definitions carry a size; other classes keep their own.
      const TFieldType t = def.DataType;
      if (t == ftString || t == ftWideString || t == ftFixedChar || t == ftBytes || t == ftVarBytes || t == ftBCD ||
          t == ftFMTBcd || t == ftGuid)
        field->SetSize(def.Size);
      field->SetRequired(def.Required);
      field->SetFieldNo(i + 1);
      if (auto* bcd = dynamic_cast<TBCDField*>(field)) bcd->SetPrecision(def.Precision);
      field->SetDataSet(this);
      FBinding[i] = field;
    }
    return;
  }
  for (int i = 0; i < FFields.Count(); ++i) {
    TField* field = FFields[i];
    if (field->FieldKind() != fkData) continue;
    const int index = FFieldDefs.IndexOf(field->FieldName());
    if (index < 0) DatabaseError(L"Field '" + field->FieldName() + L"' not found");
    field->SetFieldNo(index + 1);
    FBinding[index] = field;
  }
}

void TDataSet::DestroyDefaultFields() {
  if (!FDefaultFields) return;
  FDefaultFields = false;
  std::vector<TField*> fields;
  for (int i = 0; i < FFields.Count(); ++i) fields.push_back(FFields[i]);
  FFields.Clear();
  for (TField* f : fields) {
    f->FDataSet = nullptr;
    delete f;
  }
}

// Moves the next row's values into the fields; false at the end.
bool TDataSet::ReadRow() {
  std::vector<Variant>* row = &FRow;
  if (FAheadPos < FAhead.size()) {
    row = &FAhead[FAheadPos++];
    if (FAheadPos == FAhead.size()) {
      FAhead.clear();
      FAheadPos = 0;
    }
  } else {
    if (FSourceAtEnd) return false;
    FRow.resize(static_cast<size_t>(FFieldDefs.Count()));  // FetchRow sets every value
    if (!FetchRow(FRow)) {
      FSourceAtEnd = true;
      return false;
    }
  }
  for (size_t i = 0; i < FBinding.size() && i < row->size(); ++i)
    if (FBinding[i]) FBinding[i]->FValue = std::move((*row)[i]);
  return true;
}

void TDataSet::Next() {
  if (!FActive) DatabaseError(L"Cannot perform this operation on a closed dataset");
  if (FEof) return;
  FBof = false;
  if (ReadRow()) {
    ++FRecNo;
  } else {
    FEof = true;
  }
  if (AfterScroll) AfterScroll(this);
}

void TDataSet::First() {
  if (!FActive) DatabaseError(L"Cannot perform this operation on a closed dataset");
  if (FRecNo > 1 || (FEof && FRecNo > 0)) {
    FAhead.clear();
    FAheadPos = 0;
    InternalRewind();
    FSourceAtEnd = false;
    FRecNo = 0;
    FEof = !ReadRow();
    if (!FEof) FRecNo = 1;
  }
  FBof = true;
  if (AfterScroll) AfterScroll(this);
}

void TDataSet::InternalRewind() {
  InternalClose();
  FFieldDefs.Clear();
  InternalOpen();
}

int TDataSet::RecordCount() {
  if (!FActive) DatabaseError(L"Cannot perform this operation on a closed dataset");
  if (!FSourceAtEnd) {
    if (FAheadPos > 0) {
      FAhead.erase(FAhead.begin(), FAhead.begin() + static_cast<std::ptrdiff_t>(FAheadPos));
      FAheadPos = 0;
    }
    for (;;) {
      std::vector<Variant> row(FFieldDefs.Count());
      if (!FetchRow(row)) break;
      FAhead.push_back(std::move(row));
    }
    FSourceAtEnd = true;
  }
  return FRecNo + static_cast<int>(FAhead.size() - FAheadPos);
}
