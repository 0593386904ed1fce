#pragma once

#include "SysUtils.h"

#include <cstdint>

// Version record of a file's version resource (TWin32CL::GetFileVersion).
struct TVersionNumber {
    uint16_t V1 = 0;  // major
    uint16_t V2 = 0;  // minor
    uint16_t V3 = 0;  // release
    uint16_t V4 = 0;  // build
    String Comments;
    String SubVersionRevision;
};

// Options of TString::CompareStr.
enum TCompareOption { coCaseInsensitive, coRemoveInvalidChars, coByChar };
using TCompareOptionSet = TSet<TCompareOption>;
