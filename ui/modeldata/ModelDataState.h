// The Model Data window's module state: its display preferences, its refresh flag and the lists its tables are
// built from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/modeldata/ModelDataPreferences.h"

// program-wide: the Model Data window of the model the window shows; a held model has no window.
struct ModelDataModuleState {
    // Set by every change of the model that the window shows; cleared once the window has rebuilt on activation.
    bool ModelDataRefreshNeeded = false;
    // The window's display preferences, stored with the model.
    ModelDataPreferences ModelDataPrefs;
    // The column catalogue at 1..NumFittingColumns (index 0 unused): category -1 for the total, 0 for the special
    // losses, 1 to 7 for the library categories, with the type text of each column.
    int32_t NumFittingColumns = 0;
    std::vector<int32_t> FittingColumnCategory{0};
    std::vector<std::string> FittingColumnType{""};
    // Pipe and junction numbers in ascending order at 1..count (index 0 unused) with each one's array index.
    std::vector<int16_t> SortedPipeNumber{0};
    std::vector<int16_t> SortedPipeIndex{0};
    std::vector<int16_t> SortedJctNumber{0};
    std::vector<int16_t> SortedJctIndex{0};
};
ModelDataModuleState& ModelDataState();
