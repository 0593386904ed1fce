/*
 * Places forms over a parent or its MDI area, moves the focus and renumbers tab orders by
 * position. Bounds come in two coordinate systems: ScreenRect serves top-level forms, while
 * ClientArea gives sizes and positions relative to the MDI client window, which MDI children use.
 * Choosing the wrong one shifts a form by the position of that window on the screen.
 */
#include "FormCL.h"

#include <vector>

namespace {

TRect ScreenRect(HWND wnd)
{
    RECT r{};
    GetWindowRect(wnd, &r);
    return TRect::FromRECT(r);
}

TRect ClientArea(HWND wnd)
{
    RECT r{};
    GetClientRect(wnd, &r);
    return TRect::FromRECT(r);
}

// The two keys a control is sorted by, the first one first.
using TTabKeys = std::pair<int, int> (*)(const TControl*);

// An insertion sort over the direct children, followed by numbering from 0 within each parent; the
// recursion treats every nested container in the same way.
void RenumberTabOrders(TWinControl* Parent, TTabKeys keys)
{
    std::vector<TWinControl*> list;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        auto* control = dynamic_cast<TWinControl*>(Parent->Controls(i));
        // Controls without a window of their own, such as plain labels, have no tab order and are
        // left out.
        if (!control) continue;
        const auto key = keys(control);
        auto place = list.begin();
        // Before the first control that sorts after it, so equal positions keep the list's order.
        while (place != list.end() && !(keys(*place) > key)) ++place;
        list.insert(place, control);
        RenumberTabOrders(control, keys);
    }
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetTabOrder(static_cast<int>(i));
}

}  // namespace

void TTForm::CenterOverParent(TCustomForm* PForm, TCustomForm* CForm)
{
    const TPoint origin = PForm->ClientOrigin();
    // With a parent 806 wide and a form 400 wide, the left offset is (806 - 6 - 400) / 2 = 200
    // from the parent's client origin. A form larger than the parent gets a negative offset.
    CForm->SetBounds(origin.X + (PForm->Width() - 6 - CForm->Width()) / 2,
                     origin.Y + (PForm->Height() - 44 - CForm->Height()) / 2, CForm->Width(), CForm->Height());
}

void TTForm::CenterOverMDIArea(TCustomForm* PForm, TCustomForm* CForm)
{
    const TRect area = ScreenRect(PForm->ClientHandle());
    CForm->SetBounds(area.Left + (area.Width() - CForm->Width()) / 2, area.Top + (area.Height() - CForm->Height()) / 2,
                     CForm->Width(), CForm->Height());
    // For a top-level window this sets the owner, so the form stays above PForm and is hidden when
    // PForm is minimized.
    SetWindowLongPtrW(CForm->Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(PForm->Handle()));
}

void TTForm::CenterOverParentMDIForm(TCustomForm* PForm, TCustomForm* CForm)
{
    const TRect area = ClientArea(PForm->ClientHandle());
    const int w = area.Width();
    const int h = area.Height();
    int left = w / 2 - CForm->Width() / 2;
    int top = h / 2 - CForm->Height() / 2;
    int width = CForm->Width();
    int height = CForm->Height();
    // True when the form is taller than the area: with h 500 and height 600, top is -50 and 500 <
    // 650, so the form is pinned to the top and cut to 500. The width is treated likewise below.
    if (h < height - top) {
        top = 0;
        height = h;
    }
    if (w < width - left) {
        left = 0;
        width = w;
    }
    CForm->SetBounds(left, top, width, height);
}

void TTForm::Maximize(TCustomForm* PForm, TCustomForm* CForm)
{
    if (!CForm) return;
    const HWND area = PForm->ClientHandle();
    TPoint origin{0, 0};
    // An MDI child keeps the origin 0,0, being placed relative to the client window; another form
    // over an MDI form needs that window's screen position.
    if (CForm->FormStyle() != fsMDIChild && PForm->FormStyle() == fsMDIForm) {
        const TRect screen = ScreenRect(area);
        origin = {screen.Left, screen.Top};
    }
    // A form without an MDI area lends its own client area.
    const TRect size = area ? ClientArea(area) : PForm->ClientRect();
    CForm->SetBounds(origin.X, origin.Y, size.Width(), size.Height());
}

// Returns the first matching child, or null when there is no application, main form or match.
TCustomForm* TTForm::FocusFirstMDIChild(bool (*matches)(TCustomForm*))
{
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main) return nullptr;
    for (int i = 0; i < main->MDIChildCount(); ++i) {
        TCustomForm* child = main->MDIChildren(i);
        if (matches(child)) {
            child->BringToFront();
            // An MDI child takes the focus by being activated in its client window.
            SendMessageW(main->ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->Handle()), 0);
            return child;
        }
    }
    return nullptr;
}

HWND TTForm::GetFormOrAppHandle(TCustomForm* AForm) { return AForm ? AForm->Handle() : Application->Handle(); }

void TTForm::SetControlFocus(TWinControl* ACtrl)
{
    // A null or unfocusable control, or one on a hidden or disabled form, is passed over silently,
    // so callers need no checks of their own.
    if (!ACtrl || !ACtrl->CanFocus()) return;
    TCustomForm* form = ACtrl->GetParentForm();
    if (form && form->Visible() && form->Enabled()) ACtrl->SetFocus();
}

void TTForm::SetChildTaborders(TWinControl* Parent)
{
    // Sorts row by row: controls at top 10, left 200 and top 10, left 50 get 1 and 0. Tops must be
    // equal to count as one row; a single pixel decides.
    RenumberTabOrders(Parent, [](const TControl* c) { return std::pair{c->Top(), c->Left()}; });
}

void TTForm::SetChildTabordersLEFT(TWinControl* Parent)
{
    RenumberTabOrders(Parent, [](const TControl* c) { return std::pair{c->Left(), c->Top()}; });
}

void TTForm::LockControlPaint(TWinControl* Cntrl, bool BlnLockStatus)
{
    // Windows locks just one window at a time, and null releases whichever is locked. Each lock
    // therefore needs its unlock, also when the work between them raises.
    LockWindowUpdate(BlnLockStatus ? Cntrl->Handle() : nullptr);
}
