#pragma once
// How the operator's tools take a password: asked twice on the console without showing what is
// typed, or the first line of a redirected standard input. Never from the command line, where
// other users' process lists would show it.
#include "SysUtils.h"

// Writes a text to the standard error at once.
void SayToOperator(const String& AText);

// Wipes a text that held a password.
void WipePassword(String& AText);

// The password the operator gives; false, after saying why under AToolName, when none was
// given, the console could not be read or the two typed passwords differ.
bool TryAskForPassword(const String& AToolName, const String& APrompt, String& APassword);
