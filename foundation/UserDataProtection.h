#pragma once
// Secrets kept for the current Windows user: protected with the user's data protection, so that
// only the same user on the same machine can read them back.
#include "SysUtils.h"

#include <cstdint>
#include <vector>

// The protected form of Text (its terminating null included, so an empty text is data too).
// Raises EOSError when the platform refuses.
std::vector<std::uint8_t> ProtectForUser(const String& Text, const String& Description);

// The text of a blob that ProtectForUser made; false (Text untouched) when this user cannot
// unprotect it or it holds no such text.
bool TryUnprotectForUser(const std::vector<std::uint8_t>& Blob, String& Text);
