#pragma once
// The dataset: a cursor over rows whose current row the fields show. A descendant supplies
// the rows (InternalOpen, FetchRow, InternalClose); this class keeps the fields, the position
// and the events.
#include <functional>
#include <vector>

#include "Classes.h"
#include "Fields.h"

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsOpening };

class TDataSet;
using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;

class TDataSet : public TComponent {
 public:
  explicit TDataSet(TComponent* owner);
  ~TDataSet() override;

  bool Active() const { return FActive; }
  // The activation step: opens or closes. Descendants that add to opening override it.
  virtual void SetActive(bool value);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  TDataSetState State() const { return FActive ? dsBrowse : dsInactive; }

  void First();
  void Next();
  bool Eof() const { return FEof; }
  bool Bof() const { return FBof; }
  bool IsEmpty() const { return FActive && FRecNo == 0; }
  // Fetches the remaining rows ahead (kept for Next) to count them.
  int RecordCount();
  int RecNo() const { return FRecNo; }

  TFields& Fields() { return FFields; }
  const TFields& Fields() const { return FFields; }
  int FieldCount() const { return FFields.Count(); }
  TFieldDefs& FieldDefs() { return FFieldDefs; }
  TField* FindField(const String& name) const { return FFields.FindField(name); }
  // EDatabaseError "<name>: Field '<field>' not found" when missing.
  TField* FieldByName(const String& name) const;
  // The fields of a ";"-separated list of names, in its order (names trimmed, empty ones
  // skipped); a missing one raises as FieldByName does.
  std::vector<TField*> GetFieldList(const String& fieldNames) const;
  // Fields made from the field definitions on opening (true) or created beforehand (false).
  bool DefaultFields() const { return FDefaultFields; }

  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose, AfterScroll;

 protected:
  // Opens the source and fills the field definitions.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() = 0;
  // Reads the next row, one value per field definition; false after the last row.
  virtual bool FetchRow(std::vector<Variant>& values) = 0;
  // Goes back before the first row (for First after moving); the default reopens the source.
  virtual void InternalRewind();
  // The dataset's name in messages.
  String DisplayName() const;
  [[noreturn]] void DatabaseError(const String& text) const;

 private:
  void BindFields();
  void DestroyDefaultFields();
  bool ReadRow();

  bool FActive = false;
  bool FEof = true;
  bool FBof = true;
  bool FDefaultFields = false;
  bool FSourceAtEnd = false;
  int FRecNo = 0;
  TFields FFields;
  TFieldDefs FFieldDefs;
  std::vector<TField*> FBinding;              // field of each field definition, or null
  std::vector<std::vector<Variant>> FAhead;   // rows read ahead by RecordCount
  size_t FAheadPos = 0;
  std::vector<Variant> FRow;
};
