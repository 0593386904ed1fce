#pragma once
// Finds the ":name" parameter markers of a statement text and turns them into the driver's
// positional '?' markers. Colons inside quoted strings, quoted or bracketed names and comments
// are left alone; "::" stands for one literal colon.
#include <vector>

#include "SysUtils.h"

struct TParsedSQL {
    String Text;  // the statement with '?' in place of each marker
    std::vector<String> Markers;  // the name of each marker, in the order they appear
    std::vector<String> Names;  // each name once, as first written (case ignored)
};

TParsedSQL ParseSQLParams(const String& sql);
