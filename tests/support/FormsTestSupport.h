#pragma once
// What the window tests share: the forms module started once per test program, and a form
// with one control of each kind.
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Gauges.h"
#include "ModuleRegistry.h"
#include "ScriptedDialogs.h"
#include "StdCtrls.h"
#include "WinHandles.h"
#include "cxEditors.h"

#include <gtest/gtest.h>

class TFormsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        RunStartup();
    }
    void TearDown() override { RunCleanup(); }
};
inline ::testing::Environment* const FormsEnvironment = ::testing::AddGlobalTestEnvironment(new TFormsEnvironment);

// Every window has been painted and every posted message handled.
inline void Settle()
{
    for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

inline String WindowText(HWND wnd)
{
    wchar_t buffer[512] = {};
    GetWindowTextW(wnd, buffer, 512);
    return buffer;
}

// A form that holds one control of each kind, laid out like a small installer window.
class TSampleForm : public TForm {
public:
    explicit TSampleForm(TComponent* AOwner) : TForm(AOwner)
    {
        SetCaption(L"Sample form");
        SetClientWidth(480);
        SetClientHeight(400);
        gbOptions = new TGroupBox(this, {.Name = L"gbOptions",
                                         .Parent = this,
                                         .Left = 8,
                                         .Top = 8,
                                         .Width = 220,
                                         .Height = 120,
                                         .Caption = L"Options"});
        rbFirst = new TRadioButton(this, {.Parent = gbOptions, .Left = 10, .Top = 20, .Caption = L"First"});
        rbSecond = new TRadioButton(this, {.Parent = gbOptions, .Left = 10, .Top = 42, .Caption = L"Second"});
        cbCopy = new TCheckBox(this, {.Parent = gbOptions, .Left = 10, .Top = 66, .Caption = L"Copy files"});
        rbOther = new TRadioButton(this, {.Parent = this, .Left = 240, .Top = 200, .Caption = L"Elsewhere"});
        pnlFiles =
            new TPanel(this, {.Parent = this, .Left = 240, .Top = 8, .Width = 230, .Height = 90, .Caption = L""});
        pnlFiles->SetBevelOuter(bvNone);
        lblFolder = new TLabel(this, {.Parent = pnlFiles, .Left = 4, .Top = 4, .Caption = L"Original folder"});
        edFolder = new TEdit(this, {.Parent = pnlFiles, .Left = 4, .Top = 22, .Width = 180, .Caption = L"c:\\Hotel"});
        btnBrowse = new TButton(this, {.Parent = pnlFiles, .Left = 190, .Top = 21, .Width = 30, .Caption = L"..."});
        cxLabel = new TcxLabel(this, {.Parent = pnlFiles, .Left = 4, .Top = 50, .Caption = L"Demo folder"});
        cxEdit = new TcxTextEdit(
            this, {.Parent = pnlFiles, .Left = 4, .Top = 66, .Width = 180, .Caption = L"c:\\Hotel\\Demo"});
        cbList = new TComboBox(this, {.Parent = this, .Left = 8, .Top = 136, .Width = 220});
        cbList->SetStyle(csDropDownList);
        cbList->Items()->Add(L"HotelA");
        cbList->Items()->Add(L"HotelB");
        cbList->SetItemIndex(0);
        cxCombo = new TcxComboBox(this, {.Parent = this, .Left = 8, .Top = 164, .Width = 220});
        cxCombo->Properties()->Items()->Add(L"New Demo");
        cxCombo->SetItemIndex(0);
        cbDrawn = new TComboBox(this, {.Parent = this, .Left = 240, .Top = 106, .Width = 230});
        cbDrawn->SetStyle(csOwnerDrawFixed);
        cbDrawn->Items()->Add(L"Drawn item");
        cbDrawn->SetItemIndex(0);
        trIcon = new TcxTrackBar(this, {.Parent = this, .Left = 240, .Top = 140, .Width = 180, .Height = 40});
        trIcon->Properties()->SetMax(20);
        trIcon->SetPosition(5);
        imgIcon = new TImage(this, {.Parent = this, .Left = 428, .Top = 140, .Width = 42, .Height = 41});
        imgIcon->Picture()->Icon()->SetHandle(CopyIcon(LoadIconW(nullptr, IDI_INFORMATION)));
        imgIcon->SetCenter(true);
        btnDoIt = new TcxButton(this, {.Parent = this, .Left = 8, .Top = 196, .Caption = L"Do it"});
        btnCancel = new TBitBtn(this, {.Parent = this, .Left = 90, .Top = 196, .Width = 91, .Caption = L"&Cancel"});
        btnCancel->SetKind(bkCancel);
        gauge = new TGauge(this, {.Parent = this, .Left = 8, .Top = 230, .Width = 464, .Height = 20});
        gauge->SetBackColor(clWhite);
        gauge->SetForeColor(clBlue);
        gauge->Font()->SetColor(clWhite);
        gauge->Font()->SetStyle({fsBold});
        gauge->SetMaxValue(4);
        gauge->SetProgress(1);
        memo = new TcxMemo(this, {.Parent = this, .Left = 8, .Top = 258, .Width = 464, .Height = 134});
        memo->Lines()->Add(L"Backup started");
        memo->Lines()->Add(L"Update demo db");
    }

    TGroupBox* gbOptions;
    TRadioButton* rbFirst;
    TRadioButton* rbSecond;
    TRadioButton* rbOther;
    TCheckBox* cbCopy;
    TPanel* pnlFiles;
    TLabel* lblFolder;
    TEdit* edFolder;
    TButton* btnBrowse;
    TcxLabel* cxLabel;
    TcxTextEdit* cxEdit;
    TComboBox* cbList;
    TcxComboBox* cxCombo;
    TComboBox* cbDrawn;
    TcxTrackBar* trIcon;
    TImage* imgIcon;
    TcxButton* btnDoIt;
    TBitBtn* btnCancel;
    TGauge* gauge;
    TcxMemo* memo;
};
