/*
 * Turns the source lists of customer statuses, search fields and grid columns into run-time tables
 * and hands out references to them. The lists are compile-time data; the start-up step copies the
 * texts, resolves the column names against the schema object and stores the finished set in one
 * holder, which the accessors read. The schema object therefore has to exist before start-up, and
 * the accessors are meant for the time between start-up and clean-up. A static registration object
 * passes both steps to the module registry.
 */
#include "CustomerKL.h"

#include "GridColumns.h"
#include "ModuleRegistry.h"

namespace {

// Translatable texts of the module.
constexpr auto StatusTexts =
    std::to_array<std::wstring_view>({L"None", L"Potential", L"Pending", L"Previous", L"Current", L"Future"});
constexpr auto SearchFieldTexts = std::to_array<std::wstring_view>(
    {L"Company", L"Contact person", L"Agency", L"CPR / Card No", L"Lastname / Company name", L"Firstname", L"Agent",
     L"Company Corp", L"Phone", L"Customer no", L"IATA no.", L"SE no."});

// Points to a function that reads one column name from a schema object passed later. Keeping the
// function instead of the name lets the rows below stay constexpr, although the schema object
// appears at run time.
template <auto Column>
constexpr TSchemaColumn Customer = &SchemaColumn<&TQuorvelDef::Customer, Column>;
template <auto Column>
constexpr TSchemaColumn Countries = &SchemaColumn<&TQuorvelDef::Countries, Column>;
template <auto Column>
constexpr TSchemaColumn Personel = &SchemaColumn<&TQuorvelDef::Personel, Column>;

// Field, dataset field, caption (translatable), width, sort order. Row 6's field keeps the
// suite's spelling.
constexpr auto CustomerColumnSources = std::to_array<TColumnSource>({
    {L"Quorvel.Customer.MarkAsDeleted", Customer<&TCustomerDef::MARKASDELETED>, L"Active", 48},
    {L"Quorvel.Customer.CustomerNumber", Customer<&TCustomerDef::CustomerNumber>, L"Cust. No.", 48},
    {L"Quorvel.Customer.CustomerTypeNumber", Customer<&TCustomerDef::CustomerTypeNumber>, L"Type", 36},
    {L"MemField_FullName", L"FullName", L"Full Name", 128, sortAscending},
    {L"Quorvel.Customer.Title", Customer<&TCustomerDef::TITLE>, L"Title", 36},
    {L"Quorvel.Customer.FirstName", Customer<&TCustomerDef::FIRSTNAME>, L"First Name", 96},
    {L"Quorvel.Customer.LasstName", Customer<&TCustomerDef::LASTNAME>, L"Last Name", 96},
    {L"Quorvel.Customer.Address1", Customer<&TCustomerDef::ADDRESS1>, L"Address1", 96},
    {L"Quorvel.Customer.Address2", Customer<&TCustomerDef::ADDRESS2>, L"Address2", 80},
    {L"Quorvel.Customer.Address3", Customer<&TCustomerDef::ADDRESS3>, L"Address3", 80},
    {L"Quorvel.Customer.ZipCodeOverWrite", Customer<&TCustomerDef::ZipCodeOverwrite>, L"Zip", 48},
    {L"Quorvel.Customer.CityOverWrite", Customer<&TCustomerDef::CityOverWrite>, L"City", 60},
    {L"Quorvel.Countries.CountryCode", Countries<&TCountriesDef::CountryCode>, L"Country", 24},
    {L"Quorvel.Countries.CountryName", Countries<&TCountriesDef::CountryName>, L"Country Name", 60},
    {L"Quorvel.Customer.PhoneNumber", Customer<&TCustomerDef::PHONENUMBER>, L"Phone", 60},
    {L"Quorvel.Customer.CellPhoneNumber", Customer<&TCustomerDef::CELLPHONENUMBER>, L"Mobile", 60},
    {L"Quorvel.Customer.EMail", Customer<&TCustomerDef::EMAIL>, L"EMail Address", 80},
    {L"Quorvel.Customer.WWWAddress", Customer<&TCustomerDef::WWWADDRESS>, L"Web Address", 80},
    {L"Quorvel.Personel.UserIdCode", Personel<&TPersonelDef::UserIDCode>, L"Salesman", 60},
    {L"Quorvel.Customer.FlagA", Customer<&TCustomerDef::FLAGA>, L"FlagA", 36},
    {L"Quorvel.Customer.FlagB", Customer<&TCustomerDef::FLAGB>, L"FlagB", 36},
    {L"Quorvel.Customer.FlagC", Customer<&TCustomerDef::FLAGC>, L"FlagC", 36},
    {L"Quorvel.Customer.FlagD", Customer<&TCustomerDef::FLAGD>, L"FlagD", 36},
    {L"Quorvel.Customer.MemberCardNumber", Customer<&TCustomerDef::MemberCardNumber>, L"Card No.", 60},
    {L"MemField_OwnerRoomNumber", L"OwnerRoomNumber", L"Owner Room", 48},
    {L"MemField_Segment", L"Segments1", L"Segment", 48},
    {L"MemField_POS", L"PointOfSale", L"P.O.S", 48},
    {L"MemField_Purpose", L"Purpose", L"Purpose Codes", 48},
    {L"MemField_GuestType", L"GuestTypes1", L"Guest Type", 48},
    {L"MemField_Note1", L"Note1", L"Note1", 48},
    {L"MemField_Note2", L"Note2", L"Note2", 48},
    {L"MemField_Note3", L"Note3", L"Note3", 48},
});

struct TCustomerTables {
    // The sizes here must match the source lists, because LoadTexts and BuildColumns return arrays
    // of the list's own length. A seventh status, for example, does not compile until this size
    // and the accessor's type are raised as well.
    std::array<String, 6> StatusNames;
    std::array<String, 12> SearchFieldNames;
    std::array<TColumnProperty, 32> Columns;
};

constinit TStartedConstants<TCustomerTables> tables(L"CustomerKL");

}  // namespace

void CustomerKLStartup()
{
    // Filled in a local object first: if StartedSchema throws because the schema object is
    // missing, the holder stays as it was and the partly filled set is freed.
    auto loaded = std::make_unique<TCustomerTables>();
    loaded->StatusNames = LoadTexts(StatusTexts);
    loaded->SearchFieldNames = LoadTexts(SearchFieldTexts);
    // A row with a schema function takes its name from the schema object, while the full name row
    // has none and keeps its literal, FullName.
    loaded->Columns = BuildColumns(CustomerColumnSources, StartedSchema(L"CustomerKL"));
    tables.Set(std::move(loaded));
}

void CustomerKLCleanup() { tables.Clear(); }

namespace {

const TModuleRegistration registration(TModulePlace::CustomerKL, &CustomerKLStartup, &CustomerKLCleanup);

}  // namespace

const std::array<String, 6>& CustomerStatusNames() { return tables.Get().StatusNames; }
const std::array<String, 12>& CustomerSearchFieldNames() { return tables.Get().SearchFieldNames; }
// Keeps the order of the source rows; the full name column, index 3, is the one marked for
// ascending sort.
const std::array<TColumnProperty, 32>& CustomerColumns() { return tables.Get().Columns; }
