// The file module's state: the general preferences its code reads, and the open model's output flags, junction
// differences and internal result columns.
#pragma once

#include <cstdint>
#include <vector>

#include "files/InternalResultColumns.h"
#include "files/OutputControl.h"

struct FilesModuleState {
    // General preferences that the file code reads.
    int16_t NumberOfBackups = 0;
    bool SaveLastScenario = false;
    bool PromptForScenario = false;
    // Kept beside the output control record rather than in it: loading a scenario replaces the record, but neither
    // flag belongs to a scenario. Set (-1) when the open model file was of another version or product and was
    // converted: the next clearing resets the object states even though no output exists.
    int16_t OutputConverted = 0;
    // Set (-1) once a scenario was loaded: its results, if any, came from its archive, which the next change clears.
    int16_t OutputFromArchive = 0;
    // The working list of junction differences of the current scenario.
    JctDeltaList JctDeltas;
    // Column order of the internal table: ids 1..NumInternalColumns (element 0 unused); the first is always Length.
    std::vector<int16_t> InternalColumnOrder = std::vector<int16_t>(OUTPUT::kNumInternalParams + 1, 0);
    int16_t NumInternalColumns = 1;
};
FilesModuleState& FilesState();
