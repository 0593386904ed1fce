/*
 * Builds the column layout of the personnel grid from compile-time rows and serves it by
 * reference. Each row names its dataset field through a function on the schema object, so the
 * start-up step can run only after that object exists. The result sits in a holder that start-up
 * fills and clean-up clears, both called through the module registry.
 */
#include "PersonelKL.h"

#include "GridColumns.h"
#include "ModuleRegistry.h"

namespace {

// Makes a row's field name a call to be done at start-up. A renamed schema column then reaches the
// grid without a change to the rows.
template <auto Column>
constexpr TSchemaColumn Personel = &SchemaColumn<&TQuorvelDef::Personel, Column>;

// Field, dataset field, caption (translatable), width, sort order.
constexpr auto PersonelColumnSources = std::to_array<TColumnSource>({
    {L"", Personel<&TPersonelDef::UserIDCode>, L"User ID", -1},
    {L"", Personel<&TPersonelDef::FirstName>, L"First name", 96},
    {L"", Personel<&TPersonelDef::LastName>, L"Last name", 128, sortAscending},
    {L"", Personel<&TPersonelDef::SocialSecurityNumber>, L"Social security", -1},
    {L"", Personel<&TPersonelDef::DateOfBirth>, L"Date of birth", -1},
    {L"", Personel<&TPersonelDef::Address1>, L"Address 1", 128},
    {L"", Personel<&TPersonelDef::Address2>, L"Address 2", 128},
    {L"", Personel<&TPersonelDef::Address3>, L"Address 3", 128},
    {L"", Personel<&TPersonelDef::ZipCodeNumber>, L"Zipcode", -1},
    {L"", Personel<&TPersonelDef::EmploymentDate>, L"Employmentdate", -1},
    {L"", Personel<&TPersonelDef::BankName>, L"Bank", -1},
    {L"", Personel<&TPersonelDef::EMailHotel>, L"Hotel email", 96},
    {L"", Personel<&TPersonelDef::EMailPrivate>, L"Private email", 96},
    {L"", Personel<&TPersonelDef::MobilePhoneNumber>, L"Cellphone", 64},
    {L"", Personel<&TPersonelDef::HomepageURL>, L"Homepage", 128},
    {L"", Personel<&TPersonelDef::FaxNumberHotel>, L"Hotel FAX", 96},
    {L"", Personel<&TPersonelDef::FaxNumberPrivate>, L"Private FAX", 96},
    {L"", Personel<&TPersonelDef::PhonePrivate>, L"Private phone", 96},
    {L"", Personel<&TPersonelDef::PhoneHotel>, L"Hotel phone", 96},
    {L"", Personel<&TPersonelDef::ActivePerson>, L"Active", 64},
    {L"", Personel<&TPersonelDef::MarkAsDeleted>, L"Marked as deleted", 96},
    {L"", Personel<&TPersonelDef::PasswordExpireAfter>, L"Password expires", -1},
    {L"", Personel<&TPersonelDef::WorkDayStart>, L"Workday start", -1},
    {L"", Personel<&TPersonelDef::WorkDayEnd>, L"Workday end", -1},
});

struct TPersonelTables {
    // Has to equal the number of source rows, 24; a different count stops the assignment in the
    // start-up step from compiling.
    std::array<TColumnProperty, 24> Columns;
};

constinit TStartedConstants<TPersonelTables> tables(L"PersonelKL");

}  // namespace

void PersonelKLStartup()
{
    auto loaded = std::make_unique<TPersonelTables>();
    // Throws EInvalidOperation if the schema object is missing, before the holder is touched.
    // Otherwise the 24 rows are converted in order, captions included.
    loaded->Columns = BuildColumns(PersonelColumnSources, StartedSchema(L"PersonelKL"));
    tables.Set(std::move(loaded));
}

void PersonelKLCleanup() { tables.Clear(); }

namespace {

const TModuleRegistration registration(TModulePlace::PersonelKL, &PersonelKLStartup, &PersonelKLCleanup);

}  // namespace

// The last name column, index 2, carries the ascending sort; the other rows use the default,
// sortNone.
const std::array<TColumnProperty, 24>& PersonelColumns() { return tables.Get().Columns; }
