// The dialogs' common module state: the profile parameter table of the graph-data selection and the junction
// dialogs' flags shared between their steps.
#pragma once

#include <array>
#include <cstdint>

#include "ui/common/GRAPHICS.h"

// program-wide: the dialogs' working state; a held model has no dialogs.
struct CommonDialogsModuleState {
    // The table the graph-data selection reads; empty until BuildProfileParameterTable runs.
    int16_t NumProfileParameters = 0;
    std::array<GRAPHICS::ProfileParameter, GRAPHICS::kNumProfileParameters> ProfileParameters{};
    // Raised by the apply step when something a junction's workspace label or icon shows changed; read by the
    // after-edit step of the same OK.
    bool LabelsChanged = false;
    // While set, loading the common data leaves the dialog's current tab.
    bool KeepSpecsTab = false;
};
CommonDialogsModuleState& CommonDialogsState();
