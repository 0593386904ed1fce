#pragma once
// Bill kinds, the messages of the bill and folio operations and the column layout of the bill
// search grid. The messages and the grid are built by the module's start-up step.

#include "SystemTL.h"

#include <array>
#include <string_view>

inline constexpr auto BillKindNames =
    std::to_array<std::wstring_view>({L"None", L"Sales", L"Invoice", L"Room", L"Hall", L"Table", L"Main"});
static_assert(BillKindNames.size() == 7);

// Read by number; the unused numbers hold empty texts. Texts with %s or %d are format strings.
const std::array<String, 64>& FolioMessages();
const std::array<TColumnProperty, 22>& BillSearchColumns();

// Start-up and clean-up steps, registered at their place in the module order.
void FolioKLStartup();
void FolioKLCleanup();
