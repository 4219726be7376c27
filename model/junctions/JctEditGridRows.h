// A row of the junction global-edit grid as data: the junction and its type describe their rows here and the
// views target puts them in the grid, so the core never touches a window control.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;

struct JctEditGridRow {
    bool Group = false;
    std::string Name;
    std::string Value;
    // The parameter number (row data of the grid row).
    int16_t Id = 0;
    // The action text shown beside the tick box and the row's action list code (0 none).
    std::string Action;
    int16_t ActionCode = 0;
};

// Appends the parent junction's optional common rows (those under a type's "Optional" group).
void AppendJctOptionalCommonRows(std::vector<JctEditGridRow>& rows, const CJctCommon& Parent);

// The texts of a junction's icon size (ImageSize -1 .. 5); empty for any other value.
std::string JctImageSizeText(float imageSize);

// The optimization level text of a type's "Optimization Level" row.
std::string JctOptimizationLevelText(int16_t optimizeFlag);

// A type's rows in the shared order: its model group with its own rows, "Optional" with the parent junction's
// optional common rows and the type's extra optional rows, then "Optimization" with the level row.
std::vector<JctEditGridRow> JctTypeGridPattern(const CJctCommon& Parent, const std::string& modelGroup,
                                               std::vector<JctEditGridRow> ownRows,
                                               std::vector<JctEditGridRow> extraOptionalRows, int16_t optimizationId,
                                               int16_t optimizeFlag);
