/*
 * Wraps the Windows BUTTON, EDIT and COMBOBOX classes as controls, plus a label that has no window
 * and draws its own text. The controls keep their state in fields, so it can be set before a
 * window exists: CreateParams turns fields into window styles, InitializeWindow sends the rest to
 * a new window, and setters update the field and then a living window or have it rebuilt.
 * Notifications come back through CNCommand, which leads to Click or Change. Memo and combo box
 * also mirror a string list into their window, and the memo's FSyncing keeps the two sides from
 * updating each other in a circle.
 */
#include "StdCtrls.h"

#include "Forms.h"

#include <algorithm>

namespace {

// Turns the ODS_ bits of a draw request into a set: ODS_SELECTED | ODS_FOCUS becomes {odSelected,
// odFocused}.
TOwnerDrawState DrawStateFrom(UINT state)
{
    return SetFromFlags<TOwnerDrawStateItem>(state, {{ODS_SELECTED, odSelected},
                                                     {ODS_GRAYED, odGrayed},
                                                     {ODS_DISABLED, odDisabled},
                                                     {ODS_CHECKED, odChecked},
                                                     {ODS_FOCUS, odFocused},
                                                     {ODS_DEFAULT, odDefault},
                                                     {ODS_COMBOBOXEDIT, odComboBoxEdit}});
}

}  // namespace

// =============================================================================================

TGroupBox::TGroupBox(TComponent* AOwner, const TControlArgs& args) : TWinControl(AOwner)
{
    FWidth = 185;
    FHeight = 105;
    ApplyArgs(args);
}

void TGroupBox::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.ClassName = L"BUTTON";
    Params.SystemClass = true;
    // WS_CLIPCHILDREN keeps the background fill off the child windows; WS_EX_CONTROLPARENT below
    // lets Tab navigation reach the controls inside the box.
    Params.Style |= BS_GROUPBOX | WS_CLIPCHILDREN;
    Params.ExStyle |= WS_EX_CONTROLPARENT;
}

void TGroupBox::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_NCHITTEST) {
        // The system's group box lets the mouse through to its parent; this one keeps it, so that
        // the controls it paints itself (labels, images) get their clicks.
        Message.Result = HTCLIENT;
        return;
    }
    TWinControl::WndProc(Message);
}

void TGroupBox::WMEraseBkgnd(TMessage& Message)
{
    RECT r{};
    GetClientRect(HandleIfAllocated(), &r);
    FillRect(reinterpret_cast<HDC>(Message.WParam), &r, BackgroundBrush());
    Message.Result = 1;
}

// =============================================================================================

TLabel::TLabel(TComponent* AOwner, const TControlArgs& args) : TGraphicControl(AOwner)
{
    FWidth = 65;
    FHeight = 17;
    ApplyArgs(args);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool value)
{
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetTransparent(bool value)
{
    FTransparent = value;
    Invalidate();
}

void TLabel::SetWordWrap(bool value)
{
    FWordWrap = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool value)
{
    FShowAccelChar = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::FontChanged()
{
    AdjustBounds();
    Invalidate();
}

// Measuring and painting share these flags. If they differed, AdjustBounds would size the label
// for another line layout than the one Paint draws.
UINT TLabel::DrawTextFlags() const
{
    UINT flags = DT_EXPANDTABS;
    if (FWordWrap) flags |= DT_WORDBREAK;
    if (!FShowAccelChar) flags |= DT_NOPREFIX;
    if (FAlignment == taCenter)
        flags |= DT_CENTER;
    else if (FAlignment == taRightJustify)
        flags |= DT_RIGHT;
    return flags;
}

// Lets DrawTextW measure the text with DT_CALCRECT, which draws nothing. With word wrap the width
// is kept and just the height follows: a label 65 wide is measured at 65 and becomes as tall as
// its lines need. Without wrap both sides follow the text.
void TLabel::AdjustBounds()
{
    if (!FAutoSize) return;
    // The screen's DC serves for measuring, since the label has no window of its own to take one
    // from.
    TWindowDC screen(nullptr);
    TSelectGuard font(screen.Get(), Font()->Handle());
    // A space stands in for empty text, so that the label keeps the height of one line.
    String text = FText.empty() ? L" " : FText;
    RECT r{0, 0, FWordWrap ? std::max(FWidth, 1) : 0, 0};
    DrawTextW(screen.Get(), text.c_str(), static_cast<int>(text.size()), &r, DrawTextFlags() | DT_CALCRECT);
    SetBounds(FLeft, FTop, FWordWrap ? FWidth : r.right, r.bottom);
}

void TLabel::Paint()
{
    TCanvas& canvas = FCanvas;
    if (!FTransparent) canvas.FillRect(ClientRect());
    HDC dc = canvas.Handle();
    TSelectGuard font(dc, Font()->Handle());
    // Without this the text would paint its own background box over what lies behind a transparent
    // label.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Enabled() ? Font()->Color() : clGrayText));
    RECT r = ClientRect().ToRECT();
    DrawTextW(dc, FText.c_str(), static_cast<int>(FText.size()), &r, DrawTextFlags());
}

// =============================================================================================

TButton::TButton(TComponent* AOwner, const TControlArgs& args) : TWinControl(AOwner)
{
    FWidth = 75;
    FHeight = 25;
    SetTabStop(true);
    ApplyArgs(args);
}

void TButton::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.ClassName = L"BUTTON";
    Params.SystemClass = true;
    Params.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::SetDefault(bool value)
{
    FDefault = value;
    if (HWND wnd = HandleIfAllocated()) SendMessageW(wnd, BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::Click()
{
    // With mrNone, or outside a form, there is no result to hand over and the press goes straight
    // to the handler.
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm()) form->SetModalResult(FModalResult);
    TWinControl::Click();
}

void TButton::CNCommand(TMessage& Message)
{
    // A disabled button never runs its handler, whatever the system reports.
    if (HIWORD(Message.WParam) == BN_CLICKED && Enabled()) Click();
    Message.Result = 0;
}

// =============================================================================================

TCheckBox::TCheckBox(TComponent* AOwner, const TControlArgs& args) : TWinControl(AOwner)
{
    FWidth = 97;
    FHeight = 17;
    SetTabStop(true);
    ApplyArgs(args);
}

void TCheckBox::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.ClassName = L"BUTTON";
    Params.SystemClass = true;
    Params.Style |= BS_3STATE;  // the control toggles itself, so that code and clicks behave alike
}

void TCheckBox::InitializeWindow()
{
    SendMessageW(HandleIfAllocated(), BM_SETCHECK,
                 FState == cbChecked  ? BST_CHECKED
                 : FState == cbGrayed ? BST_INDETERMINATE
                                      : BST_UNCHECKED,
                 0);
}

// Code and clicks both change the state here. An unchanged value returns at once, so a handler
// that sets the same state again does not start a loop. Field and window are updated before Click,
// so that the handler sees the new state.
void TCheckBox::SetState(TCheckBoxState value)
{
    if (value == FState) return;
    FState = value;
    if (HandleAllocated()) InitializeWindow();
    Click();
}

void TCheckBox::CNCommand(TMessage& Message)
{
    // BS_3STATE leaves the mark alone on a click, so the next state is worked out here: checked
    // becomes unchecked, while unchecked and grayed both become checked.
    if (HIWORD(Message.WParam) == BN_CLICKED && Enabled()) SetState(FState == cbChecked ? cbUnchecked : cbChecked);
    Message.Result = 0;
}

// =============================================================================================

TRadioButton::TRadioButton(TComponent* AOwner, const TControlArgs& args) : TWinControl(AOwner)
{
    FWidth = 113;
    FHeight = 17;
    SetTabStop(true);
    ApplyArgs(args);
}

void TRadioButton::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.ClassName = L"BUTTON";
    Params.SystemClass = true;
    Params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::InitializeWindow()
{
    SendMessageW(HandleIfAllocated(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Checks the button, clears its siblings, then runs Click. If A is checked and B is clicked, B
// sets its field, A.SetChecked(false) clears A and returns before its own Click, and B's Click
// runs last, when the group is consistent again.
void TRadioButton::SetChecked(bool value)
{
    if (value == FChecked) return;
    FChecked = value;
    if (HandleAllocated()) InitializeWindow();
    if (!value) return;
    if (TWinControl* parent = Parent()) {
        // The group is made of the parent's direct children; a radio button in a nested box
        // belongs to another group.
        for (int i = 0; i < parent->ControlCount(); ++i) {
            auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
            if (sibling && sibling != this) sibling->SetChecked(false);
        }
    }
    Click();
}

void TRadioButton::CNCommand(TMessage& Message)
{
    if (HIWORD(Message.WParam) == BN_CLICKED && Enabled()) {
        if (FChecked)
            Click();  // a click on the checked button still counts as a click
        else
            SetChecked(true);
    }
    Message.Result = 0;
}

// =============================================================================================

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    FWidth = 121;
    FHeight = 21;
    SetTabStop(true);
    SetColor(clWindow);
    SetTabStop(true);
}

void TCustomEdit::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.ClassName = L"EDIT";
    Params.SystemClass = true;
    Params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    if (FReadOnly) Params.Style |= ES_READONLY;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::InitializeWindow()
{
    // Without a limit of its own, a new window keeps the system's default.
    if (FMaxLength > 0) SendMessageW(HandleIfAllocated(), EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void TCustomEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    if (HWND wnd = HandleIfAllocated()) SendMessageW(wnd, EM_SETREADONLY, value, 0);
}

void TCustomEdit::SetMaxLength(int value)
{
    FMaxLength = value;
    // Zero lifts the limit to the largest the control allows; a negative value is sent as zero.
    if (HWND wnd = HandleIfAllocated()) SendMessageW(wnd, EM_LIMITTEXT, static_cast<WPARAM>(std::max(value, 0)), 0);
}

void TCustomEdit::SelectAll()
{
    if (HWND wnd = HandleIfAllocated()) SendMessageW(wnd, EM_SETSEL, 0, -1);
}

void TCustomEdit::CNCommand(TMessage& Message)
{
    // A single-line edit reports EN_CHANGE for text set by the program as well as for typing, so
    // OnChange runs for both.
    if (HIWORD(Message.WParam) == EN_CHANGE) Change();
    Message.Result = 0;
}

void TCustomEdit::Change()
{
    FText = GetText();
    if (OnChange) OnChange(this);
}

TEdit::TEdit(TComponent* AOwner, const TControlArgs& args) : TCustomEdit(AOwner) { ApplyArgs(args); }

// =============================================================================================

void TMemoLines::Changed()
{
    TStringList::Changed();
    // Inside an open update the memo is left alone; otherwise adding 100 lines in one batch would
    // update the window 100 times.
    if (UpdateCount() == 0) FMemo.LinesChanged();
}

TMemo::TMemo(TComponent* AOwner, const TControlArgs& args) : TCustomEdit(AOwner), FLines(*this)
{
    FWidth = 185;
    FHeight = 89;
    ApplyArgs(args);
    if (!args.Caption.empty()) {
        FSyncing = true;
        FLines.SetText(args.Caption);
        FSyncing = false;
    }
}

void TMemo::CreateParams(TCreateParams& Params)
{
    TCustomEdit::CreateParams(Params);
    Params.Style |= ES_MULTILINE | ES_WANTRETURN;
    // The base class has set ES_AUTOHSCROLL, which makes a multiline edit scroll long lines
    // sideways instead of wrapping them, so word wrap has to take it out again.
    if (!FWordWrap)
        Params.Style |= ES_AUTOHSCROLL;
    else
        Params.Style &= ~static_cast<DWORD>(ES_AUTOHSCROLL);
    if (FScrollBars == ssVertical || FScrollBars == ssBoth) Params.Style |= WS_VSCROLL;
    if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) Params.Style |= WS_HSCROLL;
}

void TMemo::InitializeWindow()
{
    TCustomEdit::InitializeWindow();
    LinesChanged();
}

void TMemo::SetScrollBars(TScrollStyle value)
{
    if (value == FScrollBars) return;
    FScrollBars = value;
    RecreateWnd();
}

void TMemo::SetWordWrap(bool value)
{
    if (value == FWordWrap) return;
    FWordWrap = value;
    // Windows fixes the wrapping when it creates the edit, so the window is rebuilt;
    // InitializeWindow then fills the new one from FLines.
    RecreateWnd();
}

// Carries the lines to FText and to the window. It does nothing while FSyncing is set, and sets
// the flag itself around the window update, so that a notification arriving then does not reload
// the lines.
void TMemo::LinesChanged()
{
    if (FSyncing) return;
    String text = FLines.Text();
    FText = text;
    HWND wnd = HandleIfAllocated();
    if (!wnd) return;
    FSyncing = true;
    auto end = static_cast<WPARAM>(text.size());
    // Lines added at the end of what the window shows (a log's) are appended: setting the whole
    // text again makes the window lay out and draw all of it, which grows with every line.
    const String shown = GetText();
    // If the window shows 10 characters and the new text has 14 beginning with the same 10, the
    // caret goes to 10 and the last 4 are inserted. EM_REPLACESEL is bound by the window's text
    // limit and SetWindowTextW is not, so text beyond the limit is set as a whole.
    if (text.size() > shown.size() && text.compare(0, shown.size(), shown) == 0 &&
        static_cast<size_t>(SendMessageW(wnd, EM_GETLIMITTEXT, 0, 0)) >= text.size()) {
        const auto shownEnd = static_cast<WPARAM>(shown.size());
        SendMessageW(wnd, EM_SETSEL, shownEnd, static_cast<LPARAM>(shownEnd));
        FAppending = true;
        SendMessageW(wnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str() + shown.size()));
        FAppending = false;
    } else {
        SetWindowTextW(wnd, text.c_str());
    }
    FSyncing = false;
    // A log memo shows its newest line.
    SendMessageW(wnd, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(wnd, EM_SCROLLCARET, 0, 0);
}

// Lines the program appends are no change of the operator's, as a text set anew is none either
// (a multiline edit does not report that).
void TMemo::CNCommand(TMessage& Message)
{
    if (FAppending && HIWORD(Message.WParam) == EN_CHANGE) {
        Message.Result = 0;
        return;
    }
    TCustomEdit::CNCommand(Message);
}

// Splits newly set text into lines with the flag up, then clears it so that LinesChanged updates
// the window in one go and puts the joined lines back into FText.
void TMemo::TextChanged()
{
    FSyncing = true;
    FLines.SetText(FText);
    FSyncing = false;
    LinesChanged();
}

// Typing goes the other way, from window to lines. FSyncing keeps SetText from coming back through
// LinesChanged, which would move the caret to the end at each keystroke. GetText is used because
// FText is old until the base class refreshes it.
void TMemo::Change()
{
    if (!FSyncing) {
        FSyncing = true;
        FLines.SetText(GetText());
        FSyncing = false;
    }
    TCustomEdit::Change();
}

// =============================================================================================

void TComboItems::Changed()
{
    TStringList::Changed();
    if (UpdateCount() == 0) FCombo.ItemsChanged();
}

TComboBox::TComboBox(TComponent* AOwner, const TControlArgs& args) : TWinControl(AOwner), FItems(*this)
{
    FWidth = 145;
    FHeight = 21;
    SetColor(clWindow);
    SetTabStop(true);
    ApplyArgs(args);
}

void TComboBox::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.ClassName = L"COMBOBOX";
    Params.SystemClass = true;
    Params.Style |= WS_VSCROLL | CBS_AUTOHSCROLL;
    switch (FStyle) {
        case csDropDown: Params.Style |= CBS_DROPDOWN; break;
        case csSimple: Params.Style |= CBS_SIMPLE; break;
        case csDropDownList: Params.Style |= CBS_DROPDOWNLIST; break;
        // CBS_HASSTRINGS makes the window copy the item texts. Without it an owner-drawn combo box
        // would store the pointers that ItemsChanged passes, and those strings are gone after each
        // pass of its loop.
        case csOwnerDrawFixed: Params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS; break;
        case csOwnerDrawVariable: Params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS; break;
    }
    // The window's height includes the dropped-down list.
    Params.Height = FHeight + FDropDownCount * FItemHeight + 2;
}

void TComboBox::InitializeWindow()
{
    HWND wnd = HandleIfAllocated();
    if (!OwnerDrawn()) SendMessageW(wnd, CB_SETITEMHEIGHT, 0, FItemHeight);
    ItemsChanged();
    // Filling the list and selecting -1 empty the edit field, so text without a selected item is
    // put back afterwards.
    if (HasEdit() && FItemIndex < 0) SetWindowTextW(wnd, FText.c_str());
}

void TComboBox::SaveWindowState()
{
    FItemIndex = ItemIndex();
    FText = GetText();
}

void TComboBox::SetStyle(TComboBoxStyle value)
{
    if (value == FStyle) return;
    // Saved while FStyle is still the old one, since GetText decides by style whether to read the
    // edit field or the selected item.
    SaveWindowState();
    FStyle = value;
    RecreateWnd();
}

// Refills the window's list from FItems. The selection is kept by position and dropped when that
// position is gone: index 2 with two items left becomes -1. CBS_SORT is not among the styles, so
// an index means the same item in the window and in FItems.
void TComboBox::ItemsChanged()
{
    if (FItemIndex >= FItems.Count()) FItemIndex = -1;
    HWND wnd = HandleIfAllocated();
    if (!wnd) return;
    SendMessageW(wnd, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < FItems.Count(); ++i) {
        String item = FItems.Strings(i);
        SendMessageW(wnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    SendMessageW(wnd, CB_SETCURSEL, static_cast<WPARAM>(FItemIndex), 0);
}

int TComboBox::ItemIndex() const
{
    if (HWND wnd = HandleIfAllocated()) return static_cast<int>(SendMessageW(wnd, CB_GETCURSEL, 0, 0));
    return FItemIndex;
}

void TComboBox::SetItemIndex(int value)
{
    // With three items, 3 and -2 both become -1, which clears selection and text. CB_SETCURSEL
    // sends no CBN_SELCHANGE, so a selection by code runs no handler.
    if (value < -1 || value >= FItems.Count()) value = -1;
    FItemIndex = value;
    FText = value >= 0 ? FItems.Strings(value) : String();
    if (HWND wnd = HandleIfAllocated()) SendMessageW(wnd, CB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

void TComboBox::SetItemHeight(int value)
{
    FItemHeight = value;
    if (HWND wnd = HandleIfAllocated()) {
        SendMessageW(wnd, CB_SETITEMHEIGHT, 0, value);
        BoundsChanged();
    }
}

void TComboBox::SetDropDownCount(int value)
{
    FDropDownCount = std::max(value, 1);
    BoundsChanged();
}

String TComboBox::GetText() const
{
    if (!HasEdit()) {
        int index = ItemIndex();
        // During an open update the window still has the old list, so its index can lie beyond the
        // end of FItems.
        return index >= 0 && index < FItems.Count() ? FItems.Strings(index) : String();
    }
    return TWinControl::GetText();
}

String TComboBox::Text() const { return GetText(); }

// With an edit field, text that matches no item stays and just the selection becomes -1. Without
// one, SetItemIndex(-1) clears the text too.
void TComboBox::TextChanged()
{
    int index = FItems.IndexOf(FText);
    if (HasEdit()) {
        FItemIndex = index;
        if (HWND wnd = HandleIfAllocated()) {
            // Selecting overwrites the edit field, so the text has to be set after it.
            SendMessageW(wnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            SetWindowTextW(wnd, FText.c_str());
        }
    } else {
        SetItemIndex(index);
    }
}

void TComboBox::BoundsChanged()
{
    if (HWND wnd = HandleIfAllocated(); wnd && !FInBoundsUpdate)
        SetWindowPos(wnd, nullptr, FLeft, FTop, FWidth, FHeight + FDropDownCount * FItemHeight + 2,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void TComboBox::CNCommand(TMessage& Message)
{
    switch (HIWORD(Message.WParam)) {
        case CBN_SELCHANGE:
            FItemIndex = ItemIndex();
            // The edit field does not show the chosen item yet at CBN_SELCHANGE, so the text comes
            // from the list.
            FText = FItemIndex >= 0 ? FItems.Strings(FItemIndex) : String();
            if (OnSelect) OnSelect(this);
            Click();
            Change();
            break;
        case CBN_EDITCHANGE:
            FText = GetText();
            Change();
            break;
    }
    Message.Result = 0;
}

void TComboBox::Change()
{
    if (OnChange) OnChange(this);
}

void TComboBox::CNDrawItem(TMessage& Message)
{
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam);
    TOwnerDrawState state = DrawStateFrom(item->itemState);
    TCanvasDCGuard attach(FCanvas, item->hDC);
    // The canvas font is set anew for each item, or the highlight color of a selected item would
    // carry over to the next one.
    FCanvas.Font()->Assign(*Font());
    FCanvas.Brush()->SetColor(state.Contains(odSelected) ? clHighlight : Color());
    if (state.Contains(odSelected)) FCanvas.Font()->SetColor(clHighlightText);
    TRect rect = TRect::FromRECT(item->rcItem);
    int index = static_cast<int>(item->itemID);
    // An itemID of -1 means that there is no item to draw: the handler is skipped and DrawItem
    // just fills the background.
    if (OnDrawItem && index >= 0)
        OnDrawItem(this, index, rect, state);
    else
        DrawItem(index, rect, state);
    Message.Result = TRUE;
}

void TComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState)
{
    FCanvas.FillRect(rect);
    if (index >= 0 && index < FItems.Count()) FCanvas.TextOut(rect.Left + 2, rect.Top, FItems.Strings(index));
}

void TComboBox::CNMeasureItem(TMessage& Message)
{
    auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
    int height = FItemHeight;
    // The selection field is measured with itemID -1 and keeps FItemHeight. For a list item the
    // handler starts from that height and may change it.
    if (FStyle == csOwnerDrawVariable && OnMeasureItem && static_cast<int>(item->itemID) >= 0)
        OnMeasureItem(this, static_cast<int>(item->itemID), height);
    item->itemHeight = static_cast<UINT>(height);
    Message.Result = TRUE;
}
