#pragma once
// The built-in settings table: for every setting its page, search key, default, kind and
// per-hotel flag, with the two fields in which the settings facade caches its value. The
// module's start-up step checks the table against the enumeration and completes it.

#include "HotelSetupTL.h"

#include <span>

// Indexed by a TSetting member. Only the start-up step and the settings facade write to it.
extern TSettingRecord Setting[SettingCount];

// The text of each kind, for the facade's kind error.
extern const String SettingKindNames[SettingKindCount];

// The caption of each settings page.
extern const String TabPageCaptions[TabPageCount];

// "Unknown", "Only house owner", "Not house owner", "All"; loaded by the start-up step.
extern String OwnerFilterCaptions[4];

// The checks and completions of the start-up step on a table laid out like Setting: reports
// every entry out of order (a message box each) and every entry whose member or search key
// repeats an earlier one (an error dialog each), derives the search keys of the entries
// without their own, and marks every entry as caching nothing. Nothing found is corrected.
void CheckAndCompleteSettingTable(std::span<TSettingRecord, SettingCount> ATable);

void HotelSetupKLStartup();
void HotelSetupKLCleanup();
