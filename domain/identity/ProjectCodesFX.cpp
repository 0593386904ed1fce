#include "ProjectCodesFX.h"

#include "ColorCL.h"
#include "HotelSetupTX.h"
#include "IdentityFX.h"
#include "ModuleRegistry.h"

#include <climits>
#include <memory>

namespace {

TProjectCodesFX* SharedProjects = nullptr;

// The key column is a small integer: a number beyond it would wrap onto other projects' keys.
constexpr int HighestProjectCode = SHRT_MAX;

}  // namespace

void TProjectCodesFX::GetActiveProject(TDateTime /*aDate*/)
{
    TStrings* select = SelectSQL();
    select->Clear();
    select->Add(L"/*TProjectCodesFX.GetActiveProject)*/");
    select->Add(L" SELECT PK_ProjectCode");
    select->Add(L"   ,Name");
    select->Add(L"   ,Number");
    select->Add(L"   ,Color");
    select->Add(L" FROM ProjectCodes" + GetTableHintSQL());
}

void TProjectCodesFX::SetupProjectCombo(TComboBox* aCombobox)
{
    TProjectCodesFX query(nullptr);
    query.GetActiveProject(Now());
    query.Client()->Open();
    TStrings* items = aCombobox->Items();
    items->AddObject(NoProjectText, nullptr);
    for (query.Client()->First(); !query.Client()->Eof(); query.Client()->Next()) {
        auto project = std::make_unique<TProjectObject>();
        project->ProjectColor = query.Properties()->Color();
        project->ProjectName = query.Properties()->Name();
        project->ProjectNumberPK = query.Properties()->PK_ProjectCode();
        items->AddObject(IntToStr(project->ProjectColor), project.get());
        project.release();
    }
}

void TProjectCodesFX::ProjectComboBoxDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState /*State*/,
                                              int FontSize)
{
    auto* combo = dynamic_cast<TComboBox*>(Control);
    if (!combo) return;
    TCanvas* canvas = combo->Canvas();
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(Rect);
    Rect.Left += 1;
    Rect.Top += 1;
    Rect.Right -= 1;
    Rect.Bottom -= 1;

    TStrings* items = combo->Items();
    const bool inRange = Index >= 0 && Index < items->Count();
    const TColor fill = inRange ? StrToIntDef(items->Strings(Index), clWhite) : clWhite;
    canvas->Brush()->SetColor(fill);
    canvas->FillRect(Rect);
    canvas->Font()->SetColor(TColorCL::GetContrastingColor(fill));
    canvas->Font()->SetSize(FontSize);

    const auto* project = inRange ? dynamic_cast<const TProjectObject*>(items->Objects(Index)) : nullptr;
    const String text = project ? project->ProjectName : String(NoProjectText);
    if (FontSize == 15)
        canvas->TextOut(Rect.Left + 5, Rect.Top + 5, text);
    else
        canvas->TextOut(Rect.Left + 2, Rect.Top + 1, text);
}

TProjectCodesFX* TProjectCodesFX::Shared()
{
    if (!SharedProjects) {
        auto fx = std::make_unique<TProjectCodesFX>(nullptr);
        fx->Client()->Open();
        SharedProjects = fx.release();
    }
    return SharedProjects;
}

void TProjectCodesFX::ClientUpdate(TObject* Sender, int Msg, void* Data)
{
    TBaseProjectCodesFX::ClientUpdate(Sender, Msg, Data);
    if (Msg != ceNewRecord) return;
    const int number = TIdentityFX::GetNextAutoCreate(idtProjectCode, -1, nullptr);
    if (number > HighestProjectCode)
        throw ERangeError(L"TProjectCodesFX.ClientUpdate: The project-code series has reached " + IntToStr(number) +
                          L", above the highest project code " + IntToStr(HighestProjectCode) + L"!");
    Properties()->SetPK_ProjectCode(number);
    Properties()->SetPeriod(0);
    Properties()->SetFromDate(THotelSetupTX::SystemDateGet());
    Properties()->SetToDate(THotelSetupTX::SystemDateGet());
}

void ProjectCodesFXStartup() { SharedProjects = nullptr; }

void ProjectCodesFXCleanup()
{
    delete SharedProjects;
    SharedProjects = nullptr;
}

namespace {

const TModuleRegistration Registration(TModulePlace::ProjectCodesFX, &ProjectCodesFXStartup, &ProjectCodesFXCleanup);

}  // namespace
