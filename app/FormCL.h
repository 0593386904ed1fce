#pragma once

#include "BaseCL.h"
#include "Forms.h"

// Placing forms over their parent or an MDI area, focusing, tab orders and paint locking.
class TTForm : public TBaseCL {
public:
    // CForm keeps its size and is centred over PForm's client area, allowing for PForm's frame
    // (6 pixels across) and caption (44 pixels down).
    static void CenterOverParent(TCustomForm* PForm, TCustomForm* CForm);
    // CForm is centred over PForm's MDI client window and gets PForm's window as its owner.
    static void CenterOverMDIArea(TCustomForm* PForm, TCustomForm* CForm);
    // CForm (an MDI child) is centred in PForm's MDI client area and cut to it when larger.
    static void CenterOverParentMDIForm(TCustomForm* PForm, TCustomForm* CForm);
    // CForm fills PForm's MDI client area; nothing when CForm is none.
    static void Maximize(TCustomForm* PForm, TCustomForm* CForm);
    // The first MDI child of the main form that is a T (or derives from it), focused and brought
    // to the front; nullptr when there is none.
    template <class T>
    static T* FocusExisting();
    // AForm's window, or the application's window when AForm is none.
    static HWND GetFormOrAppHandle(TCustomForm* AForm);
    // Focuses ACtrl when it can take the focus on a visible, enabled form; otherwise nothing.
    static void SetControlFocus(TWinControl* ACtrl);
    // Tab orders by position, recursively: row by row (top, then left) ...
    static void SetChildTaborders(TWinControl* Parent);
    // ... or column by column (left, then top).
    static void SetChildTabordersLEFT(TWinControl* Parent);
    // Takes (true) or releases (false) the system's single window-update lock for Cntrl.
    static void LockControlPaint(TWinControl* Cntrl, bool BlnLockStatus);

private:
    static TCustomForm* FocusFirstMDIChild(bool (*matches)(TCustomForm*));
};

template <class T>
T* TTForm::FocusExisting()
{
    return static_cast<T*>(FocusFirstMDIChild([](TCustomForm* form) { return dynamic_cast<T*>(form) != nullptr; }));
}
