#pragma once
// Secrets in texts that leave the program's memory: error messages, log lines, crash reports and
// the stored error log name a secret's field, never its value.
#include "Classes.h"
#include "SysUtils.h"

// What stands in a text for a secret value.
inline constexpr const wchar_t* MaskedSecret = L"********";

// A field, column, setting or connection parameter whose value is a secret: its name ends with
// "Password", "PinCode" or "Pwd" (case ignored), as "Password", "CustomerPassword", "PWD".
bool IsSecretName(const String& AName);

// The lines name=value as one text (each line followed by a line break, as TStrings::Text), the
// value of every secret name replaced by MaskedSecret.
String MaskedLinesText(const TStrings& ALines);
