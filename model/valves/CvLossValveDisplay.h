// The display pieces the check and relief valves share: their loss, base-area and CdA rows, columns and lines,
// and the copy of their loss model and constraint sets from a global edit. Each valve numbers them its own way.
#pragma once

#include "model/junctions/JctEditGridRows.h"
#include "model/valves/CvLossValveType.h"

#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;
class CRawDataManager;

namespace CvLossValveDisplay {

struct Numbers {
    int16_t lossModel, constants, multipliers, baseArea, cda;
};

JctEditGridRow Row(int16_t id, std::string name, std::string value);
std::string Number(float value);
// "Unspecified" when the units are undefined.
std::string ValueAndUnits(float value, const std::string& units);
std::vector<std::string> ValueAndUnitsCells(float value, const std::string& units);
std::string ConstraintsText(const CvLossValveType& valve);

// The loss model rows, the multiplier row, the basis row and the CdA row of the global-edit grid.
void AppendLossRows(std::vector<JctEditGridRow>& rows, const CvLossValveType& valve, const Numbers& numbers);
// The constraint row with its action list (the window's choice starts at "Replace With").
JctEditGridRow ConstraintsRow(const CvLossValveType& valve, int16_t id);

// Model Data: the loss model (102), loss value (103), curve (104) and constants (105) columns, the restricted
// area and base area columns; empty for another group.
std::vector<std::string> LossHeadings(int16_t group);
std::vector<std::string> LossCells(const CvLossValveType& valve, int16_t group);
std::vector<std::string> RestrictedAreaHeadings();
std::vector<std::string> BaseAreaHeadings();
std::vector<std::string> BaseAreaCells(const CvLossValveType& valve);

// The pop-up lines from the loss model to the CdA, with `between` (the check valve's re-open pressure line)
// after the basis line.
void AppendLossLines(std::vector<std::string>& lines, const CvLossValveType& valve, bool full, const std::string& between);
std::string ConstraintsLine(const CvLossValveType& valve);

// A global edit: the loss model and curve with the junction's curve data set (referenced in `rawData`, the
// junction's model's); the constraint sets by the action the window chose.
void CopyLossModel(CRawDataManager* rawData, CvLossValveType& valve, const CvLossValveType& source,
                   const CJctCommon& SourceJct);
void CopyConstraints(CvLossValveType& valve, const CvLossValveType& source);

}  // namespace CvLossValveDisplay
