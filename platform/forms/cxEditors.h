/*
 * Forwards settings from each Properties object to the control that contains it, through a
 * reference, so that setting a value here or on the control has the same effect. Change events are
 * separate: where a Properties object has an OnChange, it is its own, and the control's Change or
 * Changed override runs it after the base class's step. A Properties object is a member of its
 * control, so the pointer from Properties() is valid for as long as the control lives.
 */
#pragma once
// The editor controls of the installer's window: thin classes over the standard controls, each
// with its Properties object as the editors offer it.
#include "ComCtrls.h"
#include "StdCtrls.h"

class TcxButton : public TButton {
public:
    using TButton::TButton;
};

// ---------------------------------------------------------------------------------------------
class TcxTextEdit;

// Holds no copy of the settings: both are read from the edit at each call, so they cannot fall out
// of step with it.
class TcxTextEditProperties {
public:
    explicit TcxTextEditProperties(TCustomEdit& edit) : FEdit(edit) {}
    bool ReadOnly() const { return FEdit.ReadOnly(); }
    void SetReadOnly(bool value) { FEdit.SetReadOnly(value); }
    int MaxLength() const { return FEdit.MaxLength(); }
    void SetMaxLength(int value) { FEdit.SetMaxLength(value); }

    // Not the same as the edit's own OnChange: with both set, the edit's runs first and then this
    // one.
    TNotifyEvent OnChange;

private:
    TCustomEdit& FEdit;
};

class TcxTextEdit : public TEdit {
public:
    explicit TcxTextEdit(TComponent* AOwner, const TControlArgs& args = {});
    TcxTextEditProperties* Properties() { return &FProperties; }

protected:
    void Change() override;

private:
    TcxTextEditProperties FProperties;
};

// ---------------------------------------------------------------------------------------------
class TcxMemoProperties {
public:
    explicit TcxMemoProperties(TMemo& memo) : FMemo(memo) {}
    TScrollStyle ScrollBars() const { return FMemo.ScrollBars(); }
    // A changed value makes the memo rebuild its window, and so does SetWordWrap.
    void SetScrollBars(TScrollStyle value) { FMemo.SetScrollBars(value); }
    bool ReadOnly() const { return FMemo.ReadOnly(); }
    void SetReadOnly(bool value) { FMemo.SetReadOnly(value); }
    bool WordWrap() const { return FMemo.WordWrap(); }
    void SetWordWrap(bool value) { FMemo.SetWordWrap(value); }

    TNotifyEvent OnChange;

private:
    TMemo& FMemo;
};

class TcxMemo : public TMemo {
public:
    // Starts with a vertical scroll bar, where a plain TMemo starts with none.
    explicit TcxMemo(TComponent* AOwner, const TControlArgs& args = {});
    TcxMemoProperties* Properties() { return &FProperties; }

protected:
    void Change() override;

private:
    TcxMemoProperties FProperties;
};

// ---------------------------------------------------------------------------------------------
enum TcxEditDropDownListStyle { lsEditFixedList, lsEditList, lsFixedList };

class TcxComboBoxProperties {
public:
    explicit TcxComboBoxProperties(TComboBox& combo) : FCombo(combo) {}
    TStrings* Items() { return FCombo.Items(); }
    // lsFixedList: only the listed items can be chosen; the other styles also take typed text.
    TcxEditDropDownListStyle DropDownListStyle() const { return FStyle; }
    void SetDropDownListStyle(TcxEditDropDownListStyle value);
    int DropDownRows() const { return FCombo.DropDownCount(); }
    // Values below 1 become 1 in the combo box.
    void SetDropDownRows(int value) { FCombo.SetDropDownCount(value); }

    TNotifyEvent OnChange;

private:
    TComboBox& FCombo;
    // Matches the csDropDown style that a new combo box has. It follows changes made through this
    // object; calling SetStyle on the combo box directly leaves it as it was.
    TcxEditDropDownListStyle FStyle = lsEditList;
};

class TcxComboBox : public TComboBox {
public:
    explicit TcxComboBox(TComponent* AOwner, const TControlArgs& args = {});
    TcxComboBoxProperties* Properties() { return &FProperties; }

protected:
    // Runs for a choice from the list and for typing, but not for an item selected with
    // SetItemIndex.
    void Change() override;

private:
    TcxComboBoxProperties FProperties;
};

// ---------------------------------------------------------------------------------------------
class TcxLabelProperties {
public:
    explicit TcxLabelProperties(TLabel& label) : FLabel(label) {}
    bool WordWrap() const { return FLabel.WordWrap(); }
    void SetWordWrap(bool value) { FLabel.SetWordWrap(value); }
    TAlignment Alignment() const { return FLabel.Alignment(); }
    void SetAlignment(TAlignment value) { FLabel.SetAlignment(value); }
    bool ShowAccelChar() const { return FLabel.ShowAccelChar(); }
    // This setting and word wrap can resize a label that sizes itself; alignment just repaints it.
    void SetShowAccelChar(bool value) { FLabel.SetShowAccelChar(value); }

private:
    TLabel& FLabel;
};

class TcxLabel : public TLabel {
public:
    explicit TcxLabel(TComponent* AOwner, const TControlArgs& args = {});
    TcxLabelProperties* Properties() { return &FProperties; }

private:
    TcxLabelProperties FProperties;
};

// ---------------------------------------------------------------------------------------------
class TcxTrackBarProperties {
public:
    explicit TcxTrackBarProperties(TTrackBar& bar) : FBar(bar) {}
    int Min() const { return FBar.Min(); }
    void SetMin(int value) { FBar.SetMin(value); }
    int Max() const { return FBar.Max(); }
    void SetMax(int value) { FBar.SetMax(value); }
    int Frequency() const { return FBar.Frequency(); }
    void SetFrequency(int value) { FBar.SetFrequency(value); }

    // Runs when the operator moves the bar.
    TNotifyEvent OnChange;

private:
    TTrackBar& FBar;
};

class TcxTrackBar : public TTrackBar {
public:
    explicit TcxTrackBar(TComponent* AOwner, const TControlArgs& args = {});
    TcxTrackBarProperties* Properties() { return &FProperties; }

protected:
    void Changed() override;

private:
    // Built after the TTrackBar part that it refers to, and destroyed before it.
    TcxTrackBarProperties FProperties;
};
