/*
 * Declares controls whose state lives in fields with small getters, while setters that must also
 * reach a window or cause a repaint are defined outside the classes. Windows messages enter
 * through protected overrides such as CNCommand and leave as calls to the virtual Click and Change
 * and to the public event members. The memo and the combo box own a string list that refers back
 * to them, so a change made through Lines() or Items() reaches the window without a further call.
 */
#pragma once
// The standard controls: group box, label, button, check box, radio button, edit, memo, combo box.
#include "Controls.h"

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner, const TControlArgs& args = {});

protected:
    void CreateParams(TCreateParams& Params) override;
    void WndProc(TMessage& Message) override;
    void WMEraseBkgnd(TMessage& Message) override;
};

// A text without a window of its own, painted by its parent.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner, const TControlArgs& args = {});

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);

    void Paint() override;

protected:
    void TextChanged() override { AdjustBounds(); }
    void FontChanged() override;
    UINT DrawTextFlags() const;
    void AdjustBounds();

private:
    // While set, text, font and wrapping decide the size, and a size set by hand lasts until the
    // next of these changes.
    bool FAutoSize = true;
    bool FTransparent = false;
    bool FWordWrap = false;
    TAlignment FAlignment = taLeftJustify;
    // When set, & marks the access key and is not drawn itself; when cleared, it is drawn like any
    // other character.
    bool FShowAccelChar = true;
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner, const TControlArgs& args = {});

    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    // Cancel has no window style to go with it, so storing it is enough here, unlike SetDefault.
    void SetCancel(bool value) { FCancel = value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }

    // The button's press: the form takes its modal result, then OnClick runs.
    void Click() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CNCommand(TMessage& Message) override;

private:
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// Check box: every change of Checked, by the user or by code, runs OnClick.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner, const TControlArgs& args = {});

    bool Checked() const { return FState == cbChecked; }
    // A grayed box set to false becomes unchecked and runs Click, although Checked() was false
    // before as well.
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void InitializeWindow() override;
    void CNCommand(TMessage& Message) override;

private:
    TCheckBoxState FState = cbUnchecked;
};

// Radio button: checking one unchecks the other radio buttons of the same parent.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner, const TControlArgs& args = {});

    bool Checked() const { return FChecked; }
    // Passing true also clears the siblings. Passing false clears this button alone and runs no
    // Click, so a group can be left with none checked.
    void SetChecked(bool value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void InitializeWindow() override;
    void CNCommand(TMessage& Message) override;

private:
    bool FChecked = false;
};

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* AOwner);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    void Clear() { SetText(String()); }
    void SelectAll();

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override;
    void InitializeWindow() override;
    void CNCommand(TMessage& Message) override;
    // Runs when the window reports changed text. An override has to call the base version, which
    // refreshes FText and runs OnChange.
    virtual void Change();

private:
    bool FReadOnly = false;
    int FMaxLength = 0;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner, const TControlArgs& args = {});
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo;

// The lines of a memo: kept here and shown in the memo's window.
class TMemoLines : public TStringList {
public:
    // Keeps just the reference, so the memo can pass *this while it is still being constructed.
    explicit TMemoLines(TMemo& memo) : FMemo(memo) {}

protected:
    void Changed() override;

private:
    TMemo& FMemo;
};

class TMemo : public TCustomEdit {
public:
    explicit TMemo(TComponent* AOwner, const TControlArgs& args = {});

    // The list belongs to the memo and lives as long as it does; callers must not delete it.
    TStrings* Lines() { return &FLines; }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void InitializeWindow() override;
    void TextChanged() override;
    void Change() override;
    void CNCommand(TMessage& Message) override;

private:
    friend class TMemoLines;
    void LinesChanged();

    TMemoLines FLines;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    // Set while text travels between FLines and the window. LinesChanged and Change test it, so
    // that an update of one side does not set off one of the other.
    bool FSyncing = false;
    bool FAppending = false;  // lines being appended to the window's text
};

// The first two styles have an edit field; the other three offer list items alone, and the last
// two of these are owner-drawn.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;

class TComboBox;

// Has the combo box refill its window after a change, unless an update is open.
class TComboItems : public TStringList {
public:
    explicit TComboItems(TComboBox& combo) : FCombo(combo) {}

protected:
    void Changed() override;

private:
    TComboBox& FCombo;
};

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner, const TControlArgs& args = {});

    TStrings* Items() { return &FItems; }
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    int ItemIndex() const;
    void SetItemIndex(int value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value);
    String Text() const override;
    TCanvas* Canvas() { return &FCanvas; }

    // A choice from the list runs OnSelect, then Click, then OnChange; typing in the edit field
    // runs OnChange alone. SetItemIndex runs none of them.
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    void CreateParams(TCreateParams& Params) override;
    void InitializeWindow() override;
    void SaveWindowState() override;
    String GetText() const override;
    void TextChanged() override;
    void BoundsChanged() override;
    void CNCommand(TMessage& Message) override;
    void CNDrawItem(TMessage& Message) override;
    void CNMeasureItem(TMessage& Message) override;
    virtual void Change();
    // Paints an item when no OnDrawItem handler is set.
    void DrawItem(int index, const TRect& rect, TOwnerDrawState state);

private:
    friend class TComboItems;
    void ItemsChanged();
    bool OwnerDrawn() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
    bool HasEdit() const { return FStyle == csDropDown || FStyle == csSimple; }

    TComboItems FItems;
    TComboBoxStyle FStyle = csDropDown;
    // -1 means no selection. ItemIndex() returns this field while there is no window and asks the
    // window once there is one.
    int FItemIndex = -1;
    int FItemHeight = 16;
    // SetDropDownCount keeps this at 1 or more. Together with the item height it decides how tall
    // the opened list is.
    int FDropDownCount = 8;
};
