// What the tank and the assigned pressure show outside their dialogs: the listings of their extended-time data,
// the assigned pressure's global-edit rows, and their Model Data columns and pop-up lines.
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctTypeHelpers.h"

namespace {

std::string listingName(const CJctType& type) {
    const CJctCommon* parent = type.ParentJunction();
    return parent ? parent->NumberAndName(true, 1, false) : std::string("J0");
}

}  // namespace

std::string CJctTank::GetTransientTextData() const {
    static const char* const kQuantities[] = {"None ", "Surface Elev. ", "Surface Pressure ", "Relief Pressure "};
    const bool known = TransientModel >= 0 && TransientModel <= 3;
    std::string units = "None";
    // The liquid elevation data are in the tank's own liquid elevation units, not the junction's elevation units.
    if (TransientModel == 1) units = LiquidElevationUnits;
    else if (TransientModel == 2) units = SurfacePressureUnits;
    else if (TransientModel == 3) units = PressureMaxUnits;
    if (PctDependentValues != 0) units = "Percent of Steady Value";
    const std::string column =
        std::string("Time\t") + (known ? kQuantities[TransientModel] : "") + CommonStrings::Parenthesize(units);
    return TransientListing(listingName(*this), TransientSpecialCondition, column);
}

std::string CJctPressureKnown::GetTransientTextData() const {
    const std::string units = PctDependentValues != 0 ? std::string("Percent of Steady Value") : PressureUnits.str();
    return TransientListing(listingName(*this), TransientSpecialCondition,
                            "Time\tPressure " + CommonStrings::Parenthesize(units));
}

namespace {

std::string tankPressureDisplayNumber(float value) { return CommonNumbers::textOfSingle(value); }

std::string heading(const char* first, const char* second) { return std::string(first) + "\r\n" + second; }

std::vector<std::string> valueAndUnitsCells(float value, const std::string& units) {
    if (CommonStrings::IsStringUndefined(units)) return {"", ""};
    return {tankPressureDisplayNumber(value), TextBasics::trimmed(units)};
}

std::string fluidText(const std::string& fluid) {
    return CommonStrings::IsStringDefined(fluid) ? TextBasics::trimmed(fluid) : std::string("Unspecified");
}

// The 25 per-pipe K columns: "(Pn) K in, K out" for each connected pipe, empty cells after them.
std::vector<std::string> pipeKCells(const CJctCommon& parent, const CJctType& type) {
    std::vector<std::string> cells(25);
    for (int16_t i = 1; i <= parent.NumberOfPipes() && i <= 25; ++i) {
        const int32_t n = parent.PipeNumber(i);
        cells[static_cast<size_t>(i - 1)] =
            "(P" + std::to_string(n < 0 ? -n : n) + ") " + tankPressureDisplayNumber(type.K_In(i)) + ", " + tankPressureDisplayNumber(type.K_Out(i));
    }
    return cells;
}

std::vector<std::string> pipeKHeadings() {
    std::vector<std::string> headings;
    for (int i = 1; i <= 25; ++i) headings.push_back("(Pipe #" + std::to_string(i) + ")\r\nK In, K Out");
    return headings;
}

// The extended-time columns, numbered from the first data set's column.
std::vector<std::string> timeHeadings(int16_t ParamNum, int16_t first) {
    switch (ParamNum - first) {
    case 0: return {heading("First Transient", "Data Exists")};
    case 1: return {heading("Second Transient", "Data Exists")};
    case 2: return {heading("Absolute", "Transient Data")};
    case 3: return {heading("Transient", "Special Condition")};
    case 4: return {heading("Repeat", "Transient")};
    case 5: return {heading("Transient", "Start")};
    case 6: return {heading("First", "Event")};
    case 7: return {heading("Second", "Event")};
    default: return {};
    }
}

std::vector<std::string> timeCells(const JctExtendedTimeBlock& block, int16_t transientCondition, int16_t ParamNum,
                                   int16_t first) {
    switch (ParamNum - first) {
    case 0:
    case 1: return {block.TransientSetVaries(static_cast<int16_t>(ParamNum - first)) ? "Yes" : "No"};
    case 2: return {block.PctDependentValues == 0 ? "Yes" : "No"};
    case 3: return {transientCondition == 0 ? "None" : transientCondition == 1 ? "Ignore Transient" : ""};
    case 4: return {block.RepeatTransient(0) ? "Yes" : "No"};
    case 5: return {block.AbsoluteTime != 0 ? "Event" : "Start Time"};
    case 6:
    case 7: return {block.Event[static_cast<size_t>(ParamNum - first - 6)].EventParameter < 0 ? "Does Not Exist" : "Exists"};
    default: return {};
    }
}

void tankPressureDisplayOptimizationLines(std::vector<std::string>& lines, int16_t optimizeFlag, const std::string& costDescription) {
    const std::string level = JctOptimizationLevelText(optimizeFlag);
    lines.push_back("Optimization Level= " + level);
    if (level != "None") lines.push_back("Cost Database= " + costDescription);
}

void balanceLines(std::vector<std::string>& lines, bool energy, bool concentration) {
    lines.push_back(std::string("Energy balance ") + (energy ? "ON" : "OFF"));
    lines.push_back(std::string("Concentration balance ") + (concentration ? "ON" : "OFF"));
}

}  // namespace

// ---- Tank ----

std::vector<std::string> CJctTank::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 103: return {"Pressure", heading("Pressure", "Units")};
    case 105: return {"Temperature", heading("Temperature", "Units")};
    case 106: return {heading("Balance", "Energy")};
    case 107: return {heading("Balance", "Concentration")};
    case 108: return pipeKHeadings();
    case 110: return {"Fluid"};
    case 112: return {heading("Optimization", "Level")};
    case 113: return {heading("Jct. Cost", "Database")};
    case 121: return {heading("Transient", "Model")};
    default: return timeHeadings(ParamNum, 122);
    }
}

std::vector<std::string> CJctTank::JctTypeMDCells(const CJctCommon& Parent, int16_t ParamNum) const {
    switch (ParamNum) {
    case 103: return valueAndUnitsCells(SurfacePressure, SurfacePressureUnits);
    case 105: return valueAndUnitsCells(Temperature, TemperatureUnits);
    case 106: return {BalanceEnergy ? "Yes" : "No"};
    case 107: return {BalanceConcentration ? "Yes" : "No"};
    case 108: return pipeKCells(Parent, *this);
    case 110: return {CommonStrings::IsStringDefined(Fluidname) ? TextBasics::trimmed(Fluidname) : std::string()};
    case 112: return {JctOptimizationLevelText(OptimizeFlag)};
    case 113: return {JctCostDBDesc};
    case 121: {
        static const char* const kModels[] = {"None", "Liq. Elev.", "Surf. Pressure", "Relief Pressure"};
        return {TransientModel >= 0 && TransientModel <= 3 ? kModels[TransientModel] : ""};
    }
    default: return timeCells(*this, TransientSpecialCondition, ParamNum, 122);
    }
}

std::vector<std::string> CJctTank::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    lines.push_back("Fluid= " + fluidText(Fluidname));
    if (CommonStrings::IsStringDefined(SurfacePressureUnits))
        lines.push_back("Pressure= " + tankPressureDisplayNumber(SurfacePressure) + " " + SurfacePressureUnits);
    else if (full) lines.emplace_back("Pressure= Unspecified");
    if (CommonStrings::IsStringDefined(TemperatureUnits))
        lines.push_back("Temperature= " + tankPressureDisplayNumber(Temperature) + " " + TemperatureUnits);
    else if (full) lines.emplace_back("Temperature= Unspecified");
    if (full) {
        balanceLines(lines, BalanceEnergy, BalanceConcentration);
        lines.emplace_back("K Factor Data");
    }
    tankPressureDisplayOptimizationLines(lines, OptimizeFlag, JctCostDBDesc);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

// ---- Assigned pressure ----

std::vector<JctEditGridRow> CJctPressureKnown::JctTypeGridRows(const CJctCommon& Parent) const {
    auto row = [](int16_t id, std::string name, std::string value) {
        JctEditGridRow r;
        r.Id = id;
        r.Name = std::move(name);
        r.Value = std::move(value);
        return r;
    };
    std::vector<JctEditGridRow> own;
    own.push_back(row(107, "Fluid", CommonStrings::IsStringDefined(Fluidname) ? Fluidname.str() : std::string("Unspecified")));
    own.push_back(row(102, "Pressure",
                      CommonStrings::IsStringDefined(PressureUnits)
                          ? tankPressureDisplayNumber(Pressure) + " " + PressureUnits + (Stagnation != 0 ? " (static)" : " (stagnation)")
                          : std::string("Unspecified")));
    own.push_back(row(103, "Temperature",
                      CommonStrings::IsStringDefined(TemperatureUnits) ? tankPressureDisplayNumber(Temperature) + " " + TemperatureUnits
                                                                       : std::string("Unspecified")));
    own.push_back(row(104, "Energy balance", BalanceEnergy ? "On" : "Off"));
    JctEditGridRow lossGroup;
    lossGroup.Group = true;
    lossGroup.Name = "Loss Coefficients";
    own.push_back(lossGroup);
    own.push_back(row(106, "K Factor Data", "Apply New K Factor Data"));
    own.push_back(row(110, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas"));
    for (JctEditGridRow& r : ExtendedTimeGridRows(113, TransientSpecialCondition)) own.push_back(std::move(r));
    std::vector<JctEditGridRow> optional;
    optional.push_back(row(108, "CdA",
                           CommonStrings::IsStringDefined(RestrictedAreaUnits())
                               ? tankPressureDisplayNumber(RestrictedArea()) + " " + RestrictedAreaUnits()
                               : std::string("Unspecified")));
    return JctTypeGridPattern(Parent, "Pressure Model", std::move(own), std::move(optional), 111, OptimizeFlag);
}

std::vector<std::string> CJctPressureKnown::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {"Pressure", heading("Pressure", "Units"), heading("Pressure", "Type")};
    case 103: return {"Temperature", heading("Temperature", "Units")};
    case 104: return {heading("Balance", "Energy")};
    case 105: return {heading("Balance", "Concentration")};
    case 106: {
        std::vector<std::string> headings{"K Factor"};
        for (std::string& h : pipeKHeadings()) headings.push_back(std::move(h));
        return headings;
    }
    case 107: return {"Fluid"};
    case 108: return {"CdA", heading("CdA", "Units")};
    case 109: return {heading("Base", "Area"), heading("Base Area", "Units")};
    case 111: return {heading("Optimization", "Level")};
    case 112: return {heading("Jct. Cost", "Database")};
    default: return timeHeadings(ParamNum, 113);
    }
}

std::vector<std::string> CJctPressureKnown::JctTypeMDCells(const CJctCommon& Parent, int16_t ParamNum) const {
    switch (ParamNum) {
    case 102:
        if (CommonStrings::IsStringUndefined(PressureUnits)) return {"", "", ""};
        return {tankPressureDisplayNumber(Pressure), TextBasics::trimmed(PressureUnits), Stagnation != 0 ? "Static" : "Stagnation"};
    case 103: return valueAndUnitsCells(Temperature, TemperatureUnits);
    case 104: return {BalanceEnergy ? "Yes" : "No"};
    case 105: return {BalanceConcentration ? "Yes" : "No"};
    case 106: {
        std::vector<std::string> cells{tankPressureDisplayNumber(K_In(1))};
        for (std::string& cell : pipeKCells(Parent, *this)) cells.push_back(std::move(cell));
        return cells;
    }
    case 107: return {CommonStrings::IsStringDefined(Fluidname) ? TextBasics::trimmed(Fluidname) : std::string()};
    case 108: return valueAndUnitsCells(RestrictedArea(), RestrictedAreaUnits());
    // The assigned pressure keeps no base area of its own: its two columns stay empty.
    case 109: return {"", ""};
    case 111: return {JctOptimizationLevelText(OptimizeFlag)};
    case 112: return {JctCostDBDesc};
    default: return timeCells(*this, TransientSpecialCondition, ParamNum, 113);
    }
}

std::vector<std::string> CJctPressureKnown::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    lines.push_back("Fluid= " + fluidText(Fluidname));
    if (CommonStrings::IsStringDefined(PressureUnits))
        lines.push_back("Pressure= " + tankPressureDisplayNumber(Pressure) + " " + PressureUnits + (Stagnation != 0 ? " (static)" : " (stagnation)"));
    else if (full) lines.emplace_back("Pressure= Unspecified");
    if (CommonStrings::IsStringDefined(TemperatureUnits))
        lines.push_back("Temperature= " + tankPressureDisplayNumber(Temperature) + " " + TemperatureUnits);
    else if (full) lines.emplace_back("Temperature= Unspecified");
    if (full) balanceLines(lines, BalanceEnergy, BalanceConcentration);
    if (K_In(1) > 0.0f) lines.push_back("Loss Factor= " + tankPressureDisplayNumber(K_In(1)));
    else if (full) lines.emplace_back("Loss Factor= 0");
    if (CommonStrings::IsStringDefined(RestrictedAreaUnits()))
        lines.push_back("CdA= " + tankPressureDisplayNumber(RestrictedArea()) + " " + RestrictedAreaUnits());
    else if (full) lines.emplace_back("CdA= Unspecified");
    tankPressureDisplayOptimizationLines(lines, OptimizeFlag, JctCostDBDesc);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}
