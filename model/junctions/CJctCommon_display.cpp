// CJctCommon: the Model Data columns and the workspace pop-up lines every junction has; the type adds its own.
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CostTypes.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cstddef>

namespace {

std::string jctCommonDisplayNumber(double v) { return CommonNumbers::textOfSingle(static_cast<float>(v)); }

std::string joinedHeading(const char* first, const char* second) {
    return second ? std::string(first) + "\r\n" + second : std::string(first);
}

std::string valueAndUnits(double value, const std::string& units) {
    return CommonStrings::IsStringDefined(units) ? jctCommonDisplayNumber(value) + " " + units : std::string("Unspecified");
}

std::string specialConditionText(int16_t jctType, int16_t condition) {
    switch (condition) {
    case 0: return "None";
    case 1:
        if (jctType == 10) return "Failed Closed";
        if (jctType == 3) return "Flow Off";
        if (jctType == 17) return "Off";
        return "Closed";
    case 2:
        if (jctType == 10) return "Failed Open";
        if (jctType == 9) return "Fully Open - No Control";
        if (jctType == 15) return "No Heat Transfer";
        if (jctType == 17) return "Off With Flow Through";
        return "Open";
    case 3: return "Pipe #1 Closed";
    case 4: return "Pipe #2 Closed";
    case -1: return "N/A";
    default: return {};
    }
}

std::string costDatabaseLine(const CJctCommon& jct, bool energy) {
    const std::string head = energy ? "Energy Cost Database= " : "Cost Database= ";
    if (jct.IsAllCostDBsSelected(energy)) return head + "All Connected";
    const int16_t count = energy ? jct.NumEnergyCostDBsUsed() : jct.NumCostDBsUsed();
    return count < 1 ? head + "None" : head + std::to_string(count) + " Selected";
}

}  // namespace

std::vector<std::string> CJctCommon::MDHeadings(int16_t ParamNum) const {
    std::vector<std::string> headings = JctCommonMDHeadings(ParamNum);
    if (headings.empty() && specific_) headings = specific_->JctTypeMDHeadings(ParamNum);
    return headings;
}

std::vector<std::string> JctCommonMDHeadings(int16_t ParamNum) {
    switch (ParamNum) {
    case 2: return {"Name"};
    case 3: return {joinedHeading("Database", "Source")};
    case 4: return {joinedHeading("Show", "Number/Name")};
    case 5: return {"Elevation", joinedHeading("Elevation", "Units")};
    case 6: return {"Initial Pressure", joinedHeading("Initial Pressure", "Units")};
    case 7: return {"Initial Temperature", joinedHeading("Initial Temperature", "Units")};
    case 9: return {joinedHeading("Object", "Defined")};
    case 10: return {joinedHeading("Connected Pipes", "(+ = in,- = out)")};
    case 11: return {joinedHeading("Show On", "Workspace")};
    case 12: return {joinedHeading("Show In", "Output")};
    case 13: return {joinedHeading("Show On", "Visual Report")};
    case 14: return {joinedHeading("Design", "Factor")};
    case 101: return {joinedHeading("Special", "Condition")};
    default: return {};
    }
}

std::vector<std::string> CJctCommon::MDCells(int16_t ParamNum) const {
    auto withUnits = [](double value, const std::string& units) -> std::vector<std::string> {
        if (CommonStrings::IsStringUndefined(units)) return {"", ""};
        return {jctCommonDisplayNumber(value), units};
    };
    switch (ParamNum) {
    case 2: return {Name()};
    case 3: return {CommonStrings::IsStringDefined(CustomName) ? CustomName.str() : std::string()};
    case 4: {
        static const char* const kShown[] = {"None", "Number", "Name", "Number & Name"};
        return {ShowNameNum >= 0 && ShowNameNum <= 3 ? kShown[ShowNameNum] : ""};
    }
    case 5: return withUnits(Elevation(), ElevationUnits());
    case 6: return withUnits(InitialPressure, InitialPressureUnits);
    case 7: return withUnits(InitialTemperature, InitialTemperatureUnits);
    case 9: return {Defined ? "Yes" : "No"};
    case 10: {
        std::string pipes;
        for (int16_t i = 1; i <= NumberOfPipes(); ++i) pipes += (i > 1 ? "," : "") + std::to_string(PipeNumber(i));
        return {pipes};
    }
    case 11: return {ShowOnWorkspace == 0 ? "Not Shown" : ShowOnWorkspace == 5 ? "Shown" : ""};
    case 12: return {ShowInOutput ? "Shown" : "Not Shown"};
    case 13: {
        std::string shown;
        const std::pair<int16_t, const char*> bits[] = {{5, "Jct"}, {1, "Number"}, {2, "Name"}, {4, "Data"}};
        for (const auto& [bit, text] : bits)
            if (CommonNumbers::GetBitFlag(bit, ShowOnVR)) shown += (shown.empty() ? "" : ",") + std::string(text);
        return {shown.empty() ? "None" : shown};
    }
    case 14: return {jctCommonDisplayNumber(DesignFactor)};
    case 101: return {specialConditionText(JctType, SpecialCondition())};
    default: {
        // A type writes as many cells as its parameter has headings, never fewer, so later columns keep their place.
        const size_t headings = MDHeadings(ParamNum).size();
        std::vector<std::string> cells = specific_ ? specific_->JctTypeMDCells(*this, ParamNum) : std::vector<std::string>{};
        cells.resize(headings);
        return cells;
    }
    }
}

std::string CJctCommon::MDRowText(const std::string& ScenarioName) const {
    std::string text = std::to_string(Number());
    if (!ScenarioName.empty()) text += " - " + ScenarioName;
    if (!specific_) return text;
    for (int16_t i = 1; i <= specific_->NumMDParams(); ++i)
        for (const std::string& cell : MDCells(specific_->MDParam(i))) text += "\t" + cell;
    return text;
}

std::vector<std::string> CJctCommon::FillPopUp(int16_t TypeFlag) {
    // The list grows with the listing: a full listing of a type with many lines never runs past a fixed size.
    std::vector<std::string> lines;
    const bool full = TypeFlag == 2;
    if (TypeFlag == 0) lines.push_back("Junction Type: " + COMPDATA::GetJunctionTypeName(JctType));
    if (!Name().empty() || full) lines.push_back("Name: " + Name());
    if (CommonStrings::IsStringDefined(CustomName) || full)
        lines.push_back("Database Source: " +
                        (!specific_ || specific_->JctShowsDatabaseSource() ? CustomName.str() : std::string()));
    if (full) {
        static const char* const kShown[] = {"Neither Name nor Number", "Number Only", "Name Only", "Name and Number"};
        lines.push_back(std::string("Show on Workspace: ") + (ShowNameNum >= 0 && ShowNameNum <= 3 ? kShown[ShowNameNum] : ""));
    }
    if (CommonStrings::IsStringDefined(ElevationUnits())) {
        if (SecondElevationUsed) {
            lines.push_back("Inlet Elevation= " + jctCommonDisplayNumber(Elevation()) + " " + ElevationUnits());
            lines.push_back("Outlet Elevation= " + jctCommonDisplayNumber(ElevationOut()) + " " + ElevationUnits());
        } else {
            lines.push_back("Elevation= " + jctCommonDisplayNumber(Elevation()) + " " + ElevationUnits());
        }
    }
    if (DesignFactor != 1.0f || full) lines.push_back("Design Factor= " + jctCommonDisplayNumber(DesignFactor));
    if (full && JctType != 2 && JctType != 4) {
        lines.push_back("Initial Pressure/HGL= " + valueAndUnits(InitialPressure, InitialPressureUnits));
        lines.push_back("Initial Temperature= " + valueAndUnits(InitialTemperature, InitialTemperatureUnits));
    }
    if (full) {
        lines.push_back("Junction Icon");
        const std::string size = JctImageSizeText(ImageSize());
        if (!size.empty()) lines.push_back("Junction Size = " + size);
    }
    int16_t level = 0;
    if (specific_) {
        const std::vector<std::string> typeLines = specific_->FillJctTypePopUp(TypeFlag, *this);
        const size_t count = std::min(typeLines.size(), static_cast<size_t>(std::max<int16_t>(specific_->NumJctTypePopUpLines, 0)));
        lines.insert(lines.end(), typeLines.begin(), typeLines.begin() + static_cast<std::ptrdiff_t>(count));
        if (specific_->JctHasCostData) level = specific_->OptimizeFlag;
    }
    if (level > 1 || full) {
        lines.push_back(costDatabaseLine(*this, false));
        if (JctType == 17) lines.push_back(costDatabaseLine(*this, true));
        for (int16_t i = 1; i <= NumCostMults(); ++i) {
            const int32_t type = CostMultTypeAt(i);
            const float value = GetCostMult(type);
            if (!full && value * Units::GetPercentFactorToDecimal(CostMultUnits()) == 1.0f) continue;
            lines.push_back(Optimization::GetCostTypeName(type, 0) + " Cost Multiplier= " + jctCommonDisplayNumber(value) +
                            (CostMultUnits() == "Percent" ? "%" : ""));
        }
        if (JctType == 17 || JctType == 9) {
            for (const MaxCostGroup& group : maxCostGroups_)
                if (full || CommonStrings::IsStringDefined(group.name))
                    lines.push_back("Max " + Optimization::GetCostTypeName(group.type, 0) + " Cost From Group= " + group.name);
        }
        auto service = [&](const char* head, float value) {
            if (value != -9999.0f) lines.push_back(head + jctCommonDisplayNumber(value) + " " + ServiceUnits);
            else if (full) lines.push_back(std::string(head) + "None");
        };
        service("Service Duration Start= ", ServiceStart);
        service("Service Duration End= ", ServiceEnd);
    }
    if (full) lines.push_back("Notes");
    NumPopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}
