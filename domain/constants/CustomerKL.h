#pragma once
// Customer statuses, search fields, titles, field captions and the column layout of the customer
// grid. The translatable lists and the grid are built by the module's start-up step.

#include "SystemTL.h"

#include <array>
#include <string_view>

inline constexpr auto CustomerTitles =
    std::to_array<std::wstring_view>({L"Hr.", L"Fru", L"Frk.", L"Mr.", L"Mrs.", L"Ms.", L"Miss."});
static_assert(CustomerTitles.size() == 7);

// How a customer's full name is written: last name, comma, first name.
inline constexpr std::wstring_view CustomerNameFormat = L"L, F";

inline constexpr auto CustomerFieldCaptions = std::to_array<std::wstring_view>(
    {L"Customer Nr.", L"FirstName", L"LastName", L"Full name", L"Title", L"Address 1", L"Address 2", L"Address 3",
     L"Country code", L"Country name", L"Zipcode", L"City", L"Phone", L"Fax", L"Email", L"WebSite", L"[Blank]"});
static_assert(CustomerFieldCaptions.size() == 17);

// Translatable tables and the grid, built by the start-up step.
const std::array<String, 6>& CustomerStatusNames();
const std::array<String, 12>& CustomerSearchFieldNames();
const std::array<TColumnProperty, 32>& CustomerColumns();

// Start-up and clean-up steps, registered at their place in the module order.
void CustomerKLStartup();
void CustomerKLCleanup();
