#pragma once
// The history logger: an object that may record what the user did last (keys, mouse clicks) as
// lines for the crash report, which copies and clears them. The module holds the one reference
// to it; nothing is registered unless some program part sets one.
#include "Classes.h"

#include <memory>

class THistoryLogger : public TObject {
public:
    // The recorded lines, oldest first.
    TStringList* Lines() { return &FLines; }

private:
    TStringList FLines;
};

// The registered logger; nil from the module's start-up on until one is set.
THistoryLogger* GetHistoryLogger();
// Registers ALogger (nil: none); the module owns it and frees it at its clean-up step.
void SetHistoryLogger(std::unique_ptr<THistoryLogger> ALogger);

// The names of the kinds of history: "Keyboard", "Mouse". Created by the start-up step.
const TStrings& HistoryKindNames();

void HistoryLoggerStartup();
void HistoryLoggerCleanup();
