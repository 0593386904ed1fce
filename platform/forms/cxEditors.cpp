/*
 * Adds a second change event to the editors: each override runs the base class's step first and
 * then the OnChange of the Properties object, if one is set, with the control as sender.
 */
#include "cxEditors.h"

// While the base constructor runs, a call to Change still reaches the base version, so FProperties
// is not used before it is built.
TcxTextEdit::TcxTextEdit(TComponent* AOwner, const TControlArgs& args) : TEdit(AOwner, args), FProperties(*this) {}

void TcxTextEdit::Change()
{
    TEdit::Change();
    if (FProperties.OnChange) FProperties.OnChange(this);
}

TcxMemo::TcxMemo(TComponent* AOwner, const TControlArgs& args) : TMemo(AOwner, args), FProperties(*this)
{
    SetScrollBars(ssVertical);
}

void TcxMemo::Change()
{
    TMemo::Change();
    if (FProperties.OnChange) FProperties.OnChange(this);
}

void TcxComboBoxProperties::SetDropDownListStyle(TcxEditDropDownListStyle value)
{
    FStyle = value;
    // lsEditFixedList and lsEditList give the same combo box style, so FStyle is kept to tell them
    // apart.
    FCombo.SetStyle(value == lsFixedList ? csDropDownList : csDropDown);
}

TcxComboBox::TcxComboBox(TComponent* AOwner, const TControlArgs& args) : TComboBox(AOwner, args), FProperties(*this) {}

void TcxComboBox::Change()
{
    TComboBox::Change();
    if (FProperties.OnChange) FProperties.OnChange(this);
}

TcxLabel::TcxLabel(TComponent* AOwner, const TControlArgs& args) : TLabel(AOwner, args), FProperties(*this) {}

TcxTrackBar::TcxTrackBar(TComponent* AOwner, const TControlArgs& args) : TTrackBar(AOwner, args), FProperties(*this) {}

void TcxTrackBar::Changed()
{
    TTrackBar::Changed();
    if (FProperties.OnChange) FProperties.OnChange(this);
}
