/*
 * Loads the suite's small translatable label lists and picks the shade of the soft blue for the
 * current screen. Start-up publishes the lists through a holder and then sets the colour from the
 * screen's colour depth; clean-up undoes both. The colour is a plain variable with a valid value
 * from the beginning, so it can be read before start-up, whereas the lists are meant to be read
 * after it.
 */
#include "SystemKL.h"

#include "ConstantTables.h"
#include "ModuleRegistry.h"
#include "Win32CL.h"

namespace {

// Translatable texts of the module.
constexpr auto NoYesTexts = std::to_array<std::wstring_view>({L"No", L"Yes"});
constexpr auto ObjectKindTexts =
    std::to_array<std::wstring_view>({L"Invoice", L"Reservation", L"Arrival", L"Departure", L"Transaction"});
// Runs parallel to ObjectKindTexts: index 4 is Transaction there and Tr here, so both lists must
// be changed together.
constexpr auto ObjectKindAbbreviationTexts = std::to_array<std::wstring_view>({L"Inv", L"Res", L"Arr", L"Dep", L"Tr"});
constexpr auto ReferenceKindTexts =
    std::to_array<std::wstring_view>({L"Payment", L"Invoice", L"Reservation", L"Folio"});
constexpr auto ReferenceKindAbbreviationTexts = std::to_array<std::wstring_view>({L"P", L"Inv", L"Res", L"F"});

struct TSystemTables {
    std::array<String, 2> NoYesNames;
    std::array<String, 5> ObjectKindNames;
    std::array<String, 5> ObjectKindAbbreviations;
    std::array<String, 4> ReferenceKindNames;
    std::array<String, 4> ReferenceKindAbbreviations;
};

constinit TStartedConstants<TSystemTables> tables(L"SystemKL");
constinit TColor softBlue = SoftBlueRGB;

}  // namespace

// The limit is inclusive: a depth of 8 gives cl3DLight, 16 gives SoftBlueRGB.
TColor SoftBlueColorFor(int AColorDepth) { return AColorDepth <= 8 ? cl3DLight : SoftBlueRGB; }

void SystemKLStartup()
{
    auto loaded = std::make_unique<TSystemTables>();
    loaded->NoYesNames = LoadTexts(NoYesTexts);
    loaded->ObjectKindNames = LoadTexts(ObjectKindTexts);
    loaded->ObjectKindAbbreviations = LoadTexts(ObjectKindAbbreviationTexts);
    loaded->ReferenceKindNames = LoadTexts(ReferenceKindTexts);
    loaded->ReferenceKindAbbreviations = LoadTexts(ReferenceKindAbbreviationTexts);
    tables.Set(std::move(loaded));
    // Read once, so a colour depth changed while the program runs has no effect on the stored
    // colour.
    softBlue = SoftBlueColorFor(TWin32CL::GetColorDepth());
}

void SystemKLCleanup()
{
    tables.Clear();
    // Returns the colour to its initial value, so a later start-up begins from the same state.
    softBlue = SoftBlueRGB;
}

namespace {

const TModuleRegistration registration(TModulePlace::SystemKL, &SystemKLStartup, &SystemKLCleanup);

}  // namespace

const std::array<String, 2>& NoYesNames() { return tables.Get().NoYesNames; }
const std::array<String, 5>& ObjectKindNames() { return tables.Get().ObjectKindNames; }
const std::array<String, 5>& ObjectKindAbbreviations() { return tables.Get().ObjectKindAbbreviations; }
const std::array<String, 4>& ReferenceKindNames() { return tables.Get().ReferenceKindNames; }
const std::array<String, 4>& ReferenceKindAbbreviations() { return tables.Get().ReferenceKindAbbreviations; }
TColor SoftBlueColor() { return softBlue; }
