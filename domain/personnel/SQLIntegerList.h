#pragma once
// Lists of numbers that come from outside and go into a statement's "IN (...)".
#include "SysUtils.h"

// Each comma-separated item of ACSV read as a whole number (blanks around it allowed) and
// written in decimal, joined by ","; an empty ACSV gives an empty text. Anything else raises
// EConvertError naming ARoutine ("TClass.Routine"), so no text of the list reaches a statement.
String SQLIntegerList(const String& ACSV, const String& ARoutine);
