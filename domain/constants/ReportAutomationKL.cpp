/*
 * Loads the label lists of the report automation (reports, outputs, formats, timings and periods)
 * at start-up and serves them by reference. The texts depend on nothing but the compile-time lists
 * here, so unlike the grid modules this one needs no schema object. The lists are published as one
 * set, and the accessors belong between start-up and clean-up.
 */
#include "ReportAutomationKL.h"

#include "ConstantTables.h"
#include "ModuleRegistry.h"

namespace {

// Translatable texts of the module.
constexpr auto ReportTexts = std::to_array<std::wstring_view>(
    {L"Debtor", L"Owner balance", L"Customer segment", L"Accounts", L"Allotment", L"SMS", L"Turnaway",
     L"Cleaning rooms", L"Total rooms", L"Arrival rooms spec", L"Inhouse rooms spec", L"Departure rooms spec",
     L"New / Changed / Cancelled", L"Arrival halls spec", L"Inhouse halls spec", L"Departure halls spec"});
// In this list and in the formats below, index 0 is the label for an unknown value, so the real
// choices start at 1: output 2 is Mail, format 2 is PDF.
constexpr auto OutputTexts = std::to_array<std::wstring_view>({L"Unknown", L"Print", L"Mail", L"File", L"FTP"});
constexpr auto FormatTexts = std::to_array<std::wstring_view>({L"Unknown", L"HTML", L"PDF", L"RFT", L"Excel", L"Text"});
// Index 0 is already a real choice here, with no label for an unknown value.
constexpr auto TimingTexts = std::to_array<std::wstring_view>({L"Pattern", L"Before NightAudit", L"After NightAudit"});
constexpr auto PeriodTexts = std::to_array<std::wstring_view>(
    {L"All", L"Today", L"Yesterday", L"Tomorrow", L"This Week", L"Last Week", L"Next Week", L"This month",
     L"Last month", L"Next month", L"This year", L"Last year", L"Next year"});

struct TReportAutomationTables {
    // Labels are found by position, so a new one belongs at the end: inserted earlier, it would
    // move those behind it, such as Inhouse rooms spec at index 10.
    std::array<String, 16> ReportNames;
    std::array<String, 5> OutputNames;
    std::array<String, 6> FormatNames;
    std::array<String, 3> TimingNames;
    std::array<String, 13> PeriodNames;
};

constinit TStartedConstants<TReportAutomationTables> tables(L"ReportAutomationKL");

}  // namespace

void ReportAutomationKLStartup()
{
    auto loaded = std::make_unique<TReportAutomationTables>();
    loaded->ReportNames = LoadTexts(ReportTexts);
    loaded->OutputNames = LoadTexts(OutputTexts);
    loaded->FormatNames = LoadTexts(FormatTexts);
    loaded->TimingNames = LoadTexts(TimingTexts);
    loaded->PeriodNames = LoadTexts(PeriodTexts);
    // Hands over the five lists together, so readers do not meet a set with some of them still
    // empty.
    tables.Set(std::move(loaded));
}

void ReportAutomationKLCleanup() { tables.Clear(); }

namespace {

const TModuleRegistration registration(TModulePlace::ReportAutomationKL, &ReportAutomationKLStartup,
                                       &ReportAutomationKLCleanup);

}  // namespace

const std::array<String, 16>& ReportAutomationReportNames() { return tables.Get().ReportNames; }
const std::array<String, 5>& ReportAutomationOutputNames() { return tables.Get().OutputNames; }
const std::array<String, 6>& ReportAutomationFormatNames() { return tables.Get().FormatNames; }
const std::array<String, 3>& ReportAutomationTimingNames() { return tables.Get().TimingNames; }
const std::array<String, 13>& ReportAutomationPeriodNames() { return tables.Get().PeriodNames; }
