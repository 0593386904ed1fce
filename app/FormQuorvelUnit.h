#pragma once
// The suite's base form: coloured caption bars when the hotel wants them, the program part of the
// running application (one value for every form), and the secondary monitor when there is one.
#include "Forms.h"
#include "SystemTL.h"

#include <functional>
#include <optional>
#include <vector>

// The caption and text colour that mark a program part.
struct TProgramPartColors {
    TColor Caption;
    TColor Text;
};

// The colours of a program part; none for a part without colours of its own.
std::optional<TProgramPartColors> ProgramPartColors(TProgramPart part);

// One monitor as the screen lists it.
struct TMonitorArea {
    TRect Bounds;
    bool Primary = false;
};

// Where a suite form's left edge goes when it shows: 0 on a single monitor; with several, the
// left edge of the first monitor in the list that is not the primary one (0 when all are).
int SuiteFormLeft(const std::vector<TMonitorArea>& monitors);

// A form's name from its design, made unique among its owner's components (name_1, name_2, ...)
// for a second form of the same design.
String UniqueFormName(const TComponent* owner, const String& name);

// Whether the hotel wants coloured caption bars. The module's start-up makes it the settings
// facade's hsEnableHotelColor of the installation; its clean-up, or a caller that sets none,
// leaves it empty, and then no form colours its caption.
using TCaptionColorSetting = std::function<bool()>;
void SetCaptionColorSetting(TCaptionColorSetting setting);

class TFormQuorvel : public TForm {
public:
    // Reads the caption-colour setting; a failing read raises and the form is not made.
    explicit TFormQuorvel(TComponent* AOwner);

    // The program part of the running application, shared by every form; ppMarketing until a
    // main form sets it.
    static TProgramPart GetFProgramPart();
    TProgramPart ProgramPart() const { return GetFProgramPart(); }
    // Only the main form, or any form while there is no main form, may set it.
    virtual void SetProgramPart(TProgramPart Value);
    // The colours of the current program part.
    static std::optional<TProgramPartColors> GetProgramPartColors();

    bool CaptionColorActive() const { return FCaptionColorActive; }
    TColor CaptionColor() const { return FCaptionColor; }
    void SetCaptionColor(TColor Value);

    // CForm fills PForm's MDI client area; Refresh is not used.
    virtual void Maximize(TForm* PForm, TForm* CForm, bool Refresh);
    // Nothing here; descendants that merge selections override them.
    virtual void MergeSelected() {}
    virtual void MergeSelected_WPTools() {}

protected:
    void DoShow() override;
    void UpdateCaptionColor();

    void WMNCPaint(TMessage& Message) override;
    void WMNCActivate(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void WMSetText(TMessage& Message) override;
    void WMSize(TMessage& Message) override;
    void CMDeactivate(TMessage& Message) override;

private:
    bool FCaptionColorActive = false;
    TColor FCaptionColor = clActiveCaption;
};

// Start-up and clean-up steps, registered at their place in the module order: the program part
// starts as ppMarketing and the caption colouring follows the hotel's setting.
void FormQuorvelUnitStartup();
void FormQuorvelUnitCleanup();
