// The workspace window's module state: the icon pictures it keeps, the labels it has loaded and where its redraw's
// debug trace goes.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "ui/workspace/CIconManager.h"

// program-wide: the workspace window's icons and labels.
struct WorkspaceWindowModuleState {
    CIconManager IconManager;
    // Label elements 1..NumObjectLabels are loaded.
    int16_t NumObjectLabels = 0;

    // Where the redraw's debug trace goes; null: the program's debug file.
    std::ostream* WorkspaceTraceStream = nullptr;
};
WorkspaceWindowModuleState& WorkspaceWindowState();
