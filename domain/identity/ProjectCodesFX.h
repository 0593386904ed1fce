#pragma once
// The query over table ProjectCodes: new rows take their key from the project-code series and
// start on the system date; an owner-drawn combo box lists the projects in their colours.

#include "BaseProjectCodesFX.h"
#include "StdCtrls.h"

// What a project item of the combo box carries.
class TProjectObject : public TObject {
public:
    int ProjectColor = 0;
    String ProjectName;
    int ProjectNumberPK = 0;
};

class TProjectCodesFX : public TBaseProjectCodesFX {
public:
    using TBaseProjectCodesFX::TBaseProjectCodesFX;

    // Every project code with its name, number and colour; the date is not used.
    void GetActiveProject(TDateTime aDate);
    // Adds "No project" and one item per project: its colour as text, a TProjectObject as its
    // object, which the caller frees with the items.
    static void SetupProjectCombo(TComboBox* aCombobox);
    // Draws an item of such a combo box in its project's colour.
    static void ProjectComboBoxDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State,
                                        int FontSize);
    // Every project code on the default state, its client open; the module's own until its
    // clean-up step.
    static TProjectCodesFX* Shared();

    // A new client row gets the next project-code number, period 0 and the system date.
    void ClientUpdate(TObject* Sender, int Msg, void* Data) override;
};

// The text of the item without a project.
inline constexpr const wchar_t* NoProjectText = L"No project";

void ProjectCodesFXStartup();
void ProjectCodesFXCleanup();
