/*
 * Holds the fixed display names of the access functions, one array per program part, and hands out
 * the array that belongs to a part. The position in an array is the function number, the same
 * number that access rows are looked up by, so the order of the entries is data and not layout.
 * AreaFunctionNames returns a view of an array without copying it, and a caller checks its number
 * against the size of that view.
 */
#include "PersonelAccessKL.h"

namespace {

// clang-format off
constexpr std::wstring_view MarketingFunctions[] = {
    L"Guest :", L"Contact :", L"Company :", L"Comp. Co. :", L"Agency :", L"Agency Co. :", L"Agent :",
    L"Sales ch. :", L"Update OrderBook", L"Follow-Up", L"M.I.S.", L"Update M.I.S", L"Import", L"Export",
    L"Customer Report", L"Top 20 Report", L"Contacts Report", L"Meeting Report", L"Customer Segment",
    L"Follow-Up Report", L"All Customer Types", L"Customer List", L"Customer labels", L"Word", L"E Mail",
    L"Refresh", L"Preview", L"Print", L"File Export", L"New customer :", L"Bonus system administrator",
    L"Category Setup", L"Delete course certificate", L"Report Automation"};

// Inserting a name in the middle would shift every later number: "Check-In" is 7 and "Quick SMS"
// is 33, and stored rights would then apply to another function. New names belong at the end, with
// the count in the static_assert raised.
constexpr std::wstring_view ReceptionFunctions[] = {
    L"New", L"Change", L"Cxl/Reb", L"Todo", L"Namelist", L"Copy", L"Welcome", L"Check-In", L"Wake-Up",
    L"Housekeeping", L"InUse", L"Letter", L"Yield", L"Goodbye", L"Check-Out", L"RoomTypes Report",
    L"RoomNo Report", L"RoomStatus Report", L"Arrivals Report", L"In-House Report", L"Departures Report",
    L"Groups Report", L"Hall Days Report", L"Hall Time Report", L"Ware Report", L"Rates Report",
    L"Occupancy Report", L"Leads Report", L"afExtraHallPlan1", L"afExtraHallPlan2", L"afExtraHallPlan3",
    L"afExtraHallPlan4", L"afExtraHallPlan4", L"Quick SMS", L"All SMS", L"SMS template"};

// The same text can have another number in another part: "Report Automation" is 34 here, 33 for
// marketing and 14 for reports. A function number therefore means something only together with its
// part.
constexpr std::wstring_view CashierFunctions[] = {
    L"Sales", L"Invoices", L"Invoice", L"Rooms", L"Reservation", L"Tables", L"Table", L"Exchange",
    L"Settlement Report", L"Turnover Report", L"Bill Nr Report", L"Transactions Report",
    L"Inhouse debtor Report", L"Stock Report", L"Bank/Giro", L"Reprint", L"Bill Copy", L"Prebill",
    L"Statement", L"Bill", L"Checkout", L"Kitchen", L"Batch/PreCharge", L"Auto Deposit", L"Not charged",
    L"Open Tray", L"Gift Certificate", L"Cancel", L"Delete", L"Gift Certificate Report", L"Cash Box Report",
    L"Checkout Batch", L"Checkout Owner Batch", L"Discount", L"Report Automation"};

// The setup functions come first, from 0 to 13, and their reports follow from 14 to 25.
constexpr std::wstring_view HotelSetupFunctions[] = {
    L"Basic", L"Cancel", L"Departments", L"Cust. types", L"Sort types", L"Printer Setup", L"Splitbills",
    L"Vat", L"Products", L"ZipCodes", L"Notes", L"Rooms", L"Halls", L"Cleaning", L"Basic Report",
    L"Cancel Report", L"Daily Profiles Report", L"Department Report", L"Segments Report", L"P.O.S Report",
    L"Guest Types Report", L"Purpose Report", L"SplitBills Report", L"VAT Report", L"Rooms Report",
    L"Halls Report", L"Letter Templates", L"Report Automation"};

// "Schedule" stands last, as 25, after "Report Automation" at 24, so the latter is not the end of
// the list in every part.
constexpr std::wstring_view ManagementFunctions[] = {
    L"Accounts", L"AccountGroups", L"WareGroups", L"Packets", L"Products", L"Allotment", L"Internet",
    L"Budget", L"Yieldfilter", L"Staff", L"City Ledger", L"Currency", L"Accounts Report",
    L"WareGroups Report", L"Packet Report", L"Product Report", L"Allotment Report", L"Internet Report",
    L"Budget Report", L"Rev/Par Report", L"Staff Report", L"Order intake Report", L"Currencies Report",
    L"Accounts Setup Report", L"Report Automation", L"Schedule"};

constexpr std::wstring_view ReportsFunctions[] = {
    L"Arrivals", L"In-House", L"Departures", L"Arrangement", L"Namelists", L"House Keeping", L"Todo",
    L"Provision", L"Financials", L"Controle", L"Statistics", L"Night Rep", L"Letters", L"Statistics Pro",
    L"Report Automation"};

// These nine entries run in the same order as SelectorAreaNames below, from booking at 0 to the
// dummy area at 8; the two lists have to change together.
constexpr std::wstring_view SelectorFunctions[] = {
    L"Execute Booking", L"Execute Cashier", L"Execute Marketing", L"Execute Management",
    L"Execute Hotel Setup", L"Execute Reports", L"Execute NightAudit", L"Execute New Version", L"Dummy"};
// clang-format on

static_assert(std::size(MarketingFunctions) == 34 && std::size(ReceptionFunctions) == 36 &&
              std::size(CashierFunctions) == 35 && std::size(HotelSetupFunctions) == 28 &&
              std::size(ManagementFunctions) == 26 && std::size(ReportsFunctions) == 15 &&
              std::size(SelectorFunctions) == 9);

}  // namespace

// The bound comes from the enum: a name too many does not compile, but a name too few compiles and
// leaves an empty text at the end.
const std::wstring_view SelectorAreaNames[afExecDummy + 1] = {L"Reception",  L"Cashier",    L"Marketing",
                                                              L"Management", L"HotelSetup", L"Reports",
                                                              L"NightAudit", L"WEBUpdate",  L"Dummy"};

// The arrays live as long as the program, so the returned span stays valid and may be kept.
std::span<const std::wstring_view> AreaFunctionNames(TProgramPart AArea)
{
    switch (AArea) {
        case ppMarketing: return MarketingFunctions;
        case ppReception: return ReceptionFunctions;
        case ppCashier: return CashierFunctions;
        case ppHotelSetup: return HotelSetupFunctions;
        case ppManagement: return ManagementFunctions;
        case ppReports: return ReportsFunctions;
        case ppSelector: return SelectorFunctions;
        // The empty span has size 0, so a caller's range check rejects every number for such a
        // part.
        default: return {};
    }
}
