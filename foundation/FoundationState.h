// The foundation's program-wide state in one place: the debug level, the help file, the general preferences the
// foundation reads and the error-tolerance switch. The start-up and the settings file fill it; assigning a fresh
// FoundationModuleState resets it.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ButtonFlashPreferences.h"

struct FoundationModuleState {
    // 0 normally; 4 turns the debug trace on; 6 also traces the single-copy check.
    int16_t DebugLevel = 0;
    // The help file that message boxes with a Help button open.
    std::string HelpFilePath;
    // The general preference "MaxDataPointsInTables": rows of data grids (plus a heading row).
    int16_t MaxDataPointsInTables = 100;
    // The name of a model not yet saved.
    std::string UntitledName = "Untitled";
    // Set in the program's normal mode, where a failing step is skipped and its target keeps 0 or its previous
    // value. A developer clears it to see errors stop at their cause; a few dialogs then also open tools that are
    // normally out of reach.
    bool ExeMode = true;
    ButtonFlashPreferences ButtonFlashPrefs;
};
FoundationModuleState& FoundationState();
