/*
 * Provides the numbered messages of the folio and bill operations and the column layout of the
 * bill search grid. Both start as compile-time lists and become String-based tables in the
 * start-up step, which publishes them together through one holder. The layout takes part of its
 * field names from the schema object, so that object has to be created first, while the messages
 * need nothing but their own list. The accessors read the holder and are for use between start-up
 * and clean-up, both of which the module registry receives from a static registration object.
 */
#include "FolioKL.h"

#include "GridColumns.h"
#include "ModuleRegistry.h"

namespace {

// Translatable texts of the module, by number; \r breaks the line of a message box.
constexpr auto MessageTexts = std::to_array<std::wstring_view>(
    {/*  0 */ L"Function have not performed. Unknown reason.",
     /*  1 */ L"Type a companyform (CF).",
     /*  2 */ L"The EANNumber must contain 13 digits",
     /*  3 */ L"The EANNumber must only contain digits",
     /*  4 */ L"Type a lastname.",
     /*  5 */ L"The Email is empty",
     /*  6 */ L"",
     /*  7 */ L"Current user have restricted access rights to perform chosen function.",
     /*  8 */ L"Debit card not allowed. Only credit posts possible",
     /*  9 */
     L"Unable to complete. Reason: there are still some charged open credit card transactions.\r"
     L"Cancel or print of the bill on this reference needed before you can proceed.",
     /* 10 */
     L"No Card to Cancel!\r"
     L"(No transactions or all transactions are closed)",
     /* 11 */
     L"Unable to Cancel the chosen Credit Card Safely.\r"
     L"Reason: One or more cards are referenced on a aproved bill (#%d) and are still open.\r"
     L"\r"
     L"Cancel function is by design limited to cancel\r"
     L"  all open cards on the current reservation or invoice.",
     /* 12 */
     L"Open Credit Card Transactions still exists.\r"
     L"Sales folio can not be closed before the credit card(s) are all cancelled or checked out!",
     /* 13 */ L"Creating new folios on the chosen customer type not allowed!",
     /* 14 */ L"Creating new invoice on the chosen customer type not allowed!",
     /* 15 */ L"",
     /* 16 */ L"",
     /* 17 */ L"The fiscal printer is locked by another user.",
     /* 18 */
     L"The fiscal printer is locked on terminal '%s' by program '%s'.\r"
     L"\r"
     L"(spid %s; hpid %s)\r"
     L"The printer is not avialible at the moment, please try later again.",
     /* 19 */
     L"Fiscal payment exists and it will together with all following transactions be removed if you "
     L"proceed with close action.",
     /* 20 */
     L"Creating Fiscal Printer document aborted. Maximum of 40 lines of ware transactions exceeded.",
     /* 21 */ L"New Transactions on closed folios not possible.",
     /* 22 */ L"Action not allowed while folio is read only",
     /* 23 */
     L"The folio is read only. Transaction operations are not allowed before the lock is removed.",
     /* 24 */ L"",
     /* 25 */ L"System is setup not to allow the chosen customer type.",
     /* 26 */
     L"Not allowed during separate bookeeping and folio instance hotel differs from login hotel.",
     /* 27 */ L"The user is required to login to perform the action.",
     /* 28 */ L"",
     /* 29 */ L"Kitchen printer required.",
     /* 30 */ L"Kitchen printer handler is undefined.",
     /* 31 */
     L"The folio/reservation belongs to hotel '%s'.\r"
     L"You are logged on hotel '%s'.\r"
     L"\r"
     L"Please log on the folio/reservation hotel to perform the action.\r"
     L"(Soft yellow background color indicate that the area is read only).",
     /* 32 */
     L"Moving Ledger or Voucher transactions to a non Customer related folio is not allowed.\r"
     L"The operation is aborted",
     /* 33 */
     L"This is a dayroom. No charging has been done.\r"
     L"Do you wish to do this now?",
     /* 34 */
     L"Cause CreditCardFee ware in Fees Waregroup is missing the creditcard fee will not be posted.\r"
     L"Please setup the Fees waregroup in management or remove the fee amount from creditcard to "
     L"remove this warning.",
     /* 35 */
     L"Payment by credit card type not found. Credit card client auto deactivated by the system.",
     /* 36 */ L"Unable to Charge Credit Card.",
     /* 37 */ L"Unable to Checkout Card.",
     /* 38 */ L"Credit limit reached.",
     /* 39 */ L"Ledger settings do not allow posting",
     /* 40 */ L"Address",
     /* 41 */ L"City",
     /* 42 */ L"Last name",
     /* 43 */ L"Zipcode",
     /* 44 */ L"Deposit is not allowed on a %s reservation",
     /* 45 */ L"",
     /* 46 */ L"",
     /* 47 */ L"A linked guest reservation could not be found.",
     /* 48 */ L"",
     /* 49 */ L"",
     /* 50 */ L"Item not found in reservation departure collection",
     /* 51 */ L"Subreservations need to be checked out first.",
     /* 52 */ L"",
     /* 53 */
     L"Unable to checkout the reservation.\r"
     L"Please remove the remaining table reservations (cancel table reservations if not needed).",
     /* 54 */ L"You cannot perform the action because %s is not in balance.",
     /* 55 */
     L"The folio is closed and contains unprinted transactions. The folio need to be settled.\r"
     L"Do you wish to print the bill now?",
     /* 56 */
     L"You can not perform the action because there are still unprinted transactions on the %s.",
     /* 57 */ L"",
     /* 58 */ L"",
     /* 59 */ L"The Bill can only be cancelled at the same day as printed.",
     /* 60 */ L"The Bill containing credit card transactions can not be cancelled.",
     /* 61 */ L"Consumption not charged since %s. Proceed with checkout?",
     /* 62 */
     L"Missing \"Bank Creditor number\" (Hotelsetup/Basic/Name & Address) needed for creation of "
     L"\"ledger invoice identifikation (FI)\" number!\r"
     L"Please contact your administrator within normal working hours.",
     /* 63 */
     L"Recieved Deposit transaction changes require the reservation to be inhouse or outofhouse"});

// BuildColumns decides row by row where a name comes from by testing the function pointer. The
// Bill row has one, so its name is what BillNumber returns for the Invoices table; the Arrival
// Date row has a null pointer, so its literal ArrivalDate is copied.
template <auto Column>
constexpr TSchemaColumn Invoices = &SchemaColumn<&TQuorvelDef::Invoices, Column>;
template <auto Column>
constexpr TSchemaColumn Folios = &SchemaColumn<&TQuorvelDef::Folios, Column>;
// The column is a template argument, so a column function that TRoomsDef does not have is a
// compile error here and not a wrong field name in the grid.
template <auto Column>
constexpr TSchemaColumn Rooms = &SchemaColumn<&TQuorvelDef::Rooms, Column>;
// Bound to the ReservationAddress table despite its shorter name. The rows whose field starts with
// RA. take their dataset names from it, not from the address columns of the customer table.
template <auto Column>
constexpr TSchemaColumn Address = &SchemaColumn<&TQuorvelDef::ReservationAddress, Column>;
// The name is reached in two calls: the schema object returns its table definition, and the column
// function is then called on that. The Table and Chair rows go this way.
template <auto Column>
constexpr TSchemaColumn Chairs = &SchemaColumn<&TQuorvelDef::FolioRestResTableChairsXTab, Column>;

// Field, dataset field, caption (translatable), width; no column is sorted.
constexpr auto BillSearchColumnSources = std::to_array<TColumnSource>({
    {L"C.LastName", L"HotelName", L"Hotel name", -1},
    {L"I.BillNumber", Invoices<&TInvoicesDef::BillNumber>, L"Bill", -1},
    {L"I.InvoiceNumber", Invoices<&TInvoicesDef::InvoiceNumber>, L"Invoice", -1},
    {L"", Folios<&TFoliosDef::FolioNumber>, L"Folio", -1},
    {L"", Folios<&TFoliosDef::OpenFolio>, L"Open", -1},
    {L"", Folios<&TFoliosDef::ReferenceNumber>, L"Refer.", -1},
    {L"", Folios<&TFoliosDef::GuestNumber>, L"Gst", -1},
    {L"RM.Number", Rooms<&TRoomsDef::Number>, L"Rm", -1},
    {L"RA.Link", Address<&TReservationAddressDef::LINK>, L"Cust.", -1},
    {L"RA.FirstName", Address<&TReservationAddressDef::FIRSTNAME>, L"First name", -1},
    {L"RA.LastName", Address<&TReservationAddressDef::LASTNAME>, L"Last name", -1},
    {L"RA.Address1", Address<&TReservationAddressDef::ADDRESS1>, L"Address", -1},
    {L"RA.Zipcode", Address<&TReservationAddressDef::ZIPCODE>, L"Zip", -1},
    {L"RA.City", Address<&TReservationAddressDef::CITY>, L"City", -1},
    {L"RA.Phone", Address<&TReservationAddressDef::PHONE>, L"Phone", -1},
    {L"", Chairs<&TFolioRestResTableChairsXTabDef::TableNumber>, L"Table", -1},
    {L"", Chairs<&TFolioRestResTableChairsXTabDef::ChairNumber>, L"Chair", -1},
    {L"RR.ArrivalDate", L"ArrivalDate", L"Arrival Date", -1},
    {L"RR.DepartureDate", L"DepartureDate", L"Departure Date", -1},
    {L"I.DateTimeStamp", L"DateTimeStamp", L"Date", -1},
    {L"OH.Number", L"OwnerHouseNo", L"Owner House No.", -1},
    {L"CPR.MemberCardNumber", L"CprNo", L"Cpr. No.", -1},
});

struct TFolioTables {
    // The position in the source list is the message number, 0 to 63, and callers pick texts by
    // it. Removing or inserting an entry shifts the later numbers without any compile error if the
    // count stays at 64, so a text that is no longer needed has to keep its place.
    std::array<String, 64> Messages;
    // Must equal the number of source rows, now 22. An added row changes the length of the array
    // that BuildColumns returns, and the assignment in the start-up step then fails to compile
    // until this size and the accessor's type follow.
    std::array<TColumnProperty, 22> BillSearchColumns;
};

// constinit demands an initialisation that runs no code at start, so the holder already exists
// when static objects such as the registration below are constructed. The text is the module's
// name.
constinit TStartedConstants<TFolioTables> tables(L"FolioKL");

}  // namespace

void FolioKLStartup()
{
    // Built aside and handed over complete. A missing schema object makes StartedSchema throw
    // after the messages are loaded, and in that case neither table is published.
    auto loaded = std::make_unique<TFolioTables>();
    // Placeholders and \r are copied as they stand; whoever shows a message fills them in. Message
    // 18 takes four strings in the order terminal, program, spid, hpid, and message 11 takes one
    // integer, so a reworded or translated text has to keep the kind and order of its
    // placeholders.
    loaded->Messages = LoadTexts(MessageTexts);
    // The module name is passed for the exception text, which then reads "FolioKL: the schema
    // object is not created yet" and shows which start-up step ran too early.
    loaded->BillSearchColumns = BuildColumns(BillSearchColumnSources, StartedSchema(L"FolioKL"));
    tables.Set(std::move(loaded));
}

void FolioKLCleanup() { tables.Clear(); }

namespace {

const TModuleRegistration registration(TModulePlace::FolioKL, &FolioKLStartup, &FolioKLCleanup);

}  // namespace

// Returns a reference into the held set, not a copy, so it should not be kept beyond
// FolioKLCleanup. Valid indexes are 0 to 63, and operator[] of std::array is not required to check
// them.
const std::array<String, 64>& FolioMessages() { return tables.Get().Messages; }
// Same order as the source rows, from the hotel name at index 0 to the Cpr. No. at index 21.
const std::array<TColumnProperty, 22>& BillSearchColumns() { return tables.Get().BillSearchColumns; }
