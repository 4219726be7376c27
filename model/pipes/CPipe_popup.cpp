/*
 * Builds the text lines that describe one pipe in a pop-up. Lines are gathered in display order
 * into a vector, and TypeFlag decides whether default settings are listed or left out. Values
 * without a defined unit are written as Unspecified or skipped. At the end the list is cut to 40
 * lines, shifted to start at index 1 and padded to a fixed size, with the true count left in
 * NumPopUpLines.
 */
#include "foundation/NumberText.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CostTypes.h"
#include "model/pipes/PIPEMod.h"

namespace {

constexpr size_t kPopUpLines = 40;

bool pipePopupDefined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

std::string pipePopupNum(float value) { return CommonNumbers::textOfSingle(value); }

// A value with its unit, or "Unspecified" when the unit names nothing.
std::string withUnits(float value, const std::string& units) {
    return pipePopupDefined(units) ? pipePopupNum(value) + " " + units : std::string("Unspecified");
}

std::string pipePopupLabelItems(int16_t showNameNum) {
    if (showNameNum == 0) return "No Label Text";
    std::string text;
    const std::pair<int16_t, const char*> items[] = {{1, "Number"}, {2, "Name"}, {4, "Size"}, {8, "Schedule"}};
    // A mask of 9 gives Number, Schedule. Zero is answered above, so the text is empty only for a
    // mask with none of these four bits.
    for (const auto& [bit, name] : items)
        if ((showNameNum & bit) != 0) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

}  // namespace

// A TypeFlag of 1 or more gives the full list, and 2 also forces the dimension lines for a pipe
// whose material is defined. The method writes NumPopUpLines, so it cannot be const, and each call
// replaces the earlier count.
std::vector<std::string> CPipe::FillPopUp(const PipeListModuleState& pipes, const PipesModelModuleState& pipeGroups,
                                         int16_t TypeFlag) {
    const bool full = TypeFlag >= 1;
    std::vector<std::string> lines;
    const auto add = [&](std::string line) { lines.push_back(std::move(line)); };

    if (!Name().empty()) add("Name: " + Name());
    if (full) add("Show on Workspace: " + pipePopupLabelItems(ShowNameNum));
    if (SpecialCondition() == 1) add("Special Condition:  Closed");
    else if (SpecialCondition() == 0) { if (full) add("Special Condition:  None"); }
    else add("Special Condition: ");
    add("Material: " + (pipePopupDefined(Material) ? Material.str() : std::string("Unspecified")));
    if (pipePopupDefined(Size)) add("Nominal Size: " + Size);
    if (pipePopupDefined(MaterialType)) add("Type: " + MaterialType);
    add("Length= " + withUnits(LengthTotal(), LengthUnits()));
    add("Geometry: " + PIPEMod::GetPipeGeometryName(Geometry()));
    // A pipe with a defined material is described by the size and type lines above; its dimensions
    // are added only when TypeFlag is 2.
    if (!pipePopupDefined(Material) || Material == "(Unspecified)" || TypeFlag == 2) {
        const std::string first = withUnits(NonCylinderDimension1(), NonCylinderDimension1Units());
        const std::string second = withUnits(NonCylinderDimension2(), NonCylinderDimension2Units());
        switch (Geometry()) {
            case 0: add("Inner Diameter= " + withUnits(ID(), IDUnits())); break;
            case 1: add("Outer Pipe ID= " + first); add("Inner Pipe OD= " + second); break;
            case 2: add("Flow Area= " + first); add("Wetted Perimeter= " + second); break;
            case 3: add("Coil Diameter= " + first); break;
            case 4: add("Duct Width= " + first); add("Duct Height= " + second); break;
            default: break;
        }
    }
    if (full || NumParallelPipes() > 1) add("Number of Parallel Pipes= " + std::to_string(NumParallelPipes()));
    add("Friction Data Set= " + (pipePopupDefined(RoughnessDB()) ? RoughnessDB() : std::string("Unspecified")));
    // Type 1 is a ratio and types 3 and 4 are plain coefficients, so they are written without a
    // unit check. Type 10 adds no line; the remaining types show the model's name where a number
    // would stand.
    switch (RoughnessType()) {
        case 0: add("Roughness= " + withUnits(Roughness(), RoughnessUnits())); break;
        case 1: add("Roughness (e/D)= " + pipePopupNum(Roughness()) + " (Relative)"); break;
        case 3: add("C Hazen Williams= " + pipePopupNum(Roughness())); break;
        case 4: add("Friction Factor= " + pipePopupNum(Roughness())); break;
        case 10: break;
        default: add("Roughness= " + PIPEMod::GetFrictionModelName(RoughnessType())); break;
    }
    if (full) {
        add(PipeColor == -1 ? "Pipe Color = Workspace default" : "Pipe Color = User defined");
        add(PipeThickness == -1 ? std::string("Pipe Thickness = Workspace default")
                                : "Pipe Thickness = " + std::to_string(PipeThickness));
    }
    if (Losses >= 0) add("Additional Losses= " + pipePopupNum(Losses));
    // The short form lists a factor only when it differs from its neutral value, 1 for the design
    // factors and 0 for scaling, so a missing line means no adjustment.
    if (full || DesignFactor != 1) add("Design Factor= " + pipePopupNum(DesignFactor));
    if (full || DesignFactorLosses != 1) add("Design Factor For Losses= " + pipePopupNum(DesignFactorLosses));
    if (full || DesignFactorHeatTransfer != 1) add("Design Factor Heat Transfer= " + pipePopupNum(DesignFactorHeatTransfer));
    if (full || ScalingFactor != 0) add("Scaling Factor= " + pipePopupNum(ScalingFactor) + "%");
    static const char* const heatModels[] = {"Adiabatic", "Isothermal", "General Heat Transfer", "Constant Heat Flux"};
    add("Heat Transfer Model: " +
        std::string(HeatTransferModel >= 0 && HeatTransferModel <= 3 ? heatModels[HeatTransferModel] : ""));
    if ((HeatTransferModel == 1 || HeatTransferModel == 2) && pipePopupDefined(AmbientTemperatureUnits))
        add("Ambient Temperature= " + pipePopupNum(AmbientTemperature) + " " + AmbientTemperatureUnits);
    if (HeatTransferModel == 3 && pipePopupDefined(U_Units)) add("Heat Flux= " + pipePopupNum(U) + " " + U_Units);
    if (full) {
        add("Heat Transfer Resistance Data");
        const std::string flow = pipePopupDefined(InitialFlowUnits)
                                     ? CommonNumbers::textOfNumber(InitialFlow) + " " + InitialFlowUnits
                                     : std::string("Unspecified");
        add("Initial Flow= " + flow);
    }
    switch (OptimizeFlag) {
        case 1: add("Optimization Level= Dependent Design Case"); break;
        case 2: add("Optimization Level= Cost Report Only"); break;
        case 3: add("Optimization Level= Cost in Objective"); break;
        case 5: add("Optimization Level= Optimized"); break;
        default: add("Optimization Level= None"); break;
    }
    // Level 5 enters both this block and the cost block below, level 1 only this one, and levels 2
    // and 3 only the cost block.
    if (OptimizeFlag == 1 || OptimizeFlag == 5) {
        add("Pipe Range= " + PipeSizeRangeName);
        const std::string prefix = OptimizeFlag == 1 ? "Dependent Link= Pipe " : "Pipe Link= Pipe ";
        if (OptimizeFlag == 5 && LinkData == -1) {
            add("Pipe Link= Link Basis Pipe");
        } else if (LinkData == 0) {
            add("Pipe Link= No Link");
        } else {
            // LinkData holds a pipe number, not a list position, so the index is looked up at each
            // call. 0 means not found, and a link to pipe 12 then ends in P12.
            const int16_t linked = WORKMOD::PipeIndexByNumberIn(pipes, LinkData);
            add(linked > 0 ? prefix + pipes.Pipes[linked].NumberAndName(true, 1, false)
                           : prefix + "P" + std::to_string(LinkData));
        }
    }
    std::string constraints = "# Constraints= " + std::to_string(NumConstraints());
    if (NumConstraints() == 1) constraints += " (" + ConstraintName(1) + ")";
    add(constraints);
    add(std::string("Zero Cost If Intitial= ") + (ZeroCostIfOptIsInitial ? "Yes" : "No"));
    if (OptimizeFlag > 1) {
        // The %ALL% entry has its meaning only when it stands alone; beside others it would be
        // counted as one more selected database.
        if (CostDatabases.size() == 1 && CostDatabases[0] == "%ALL%") add("Cost Database= All Connected");
        else if (CostDatabases.empty()) add("Cost Database= None");
        else add("Cost Database= " + std::to_string(CostDatabases.size()) + " Selected");
        const bool percent = CostMultUnits == "Percent";
        // Stops at the shorter of the two vectors, so a type without a value is never read.
        for (size_t i = 0; i < CostMultTypes.size() && i < CostMultValues.size(); ++i) {
            const float value = CostMultValues[i];
            // Neutral is 100 in percent and 1 as a factor, so the unit must be known before this
            // test: in the short form a value of 1 is skipped as a factor but listed as 1% in
            // percent.
            if (!full && value == (percent ? 100.0f : 1.0f)) continue;
            const int16_t type = CostMultTypes[i];
            const std::string label =
                type == 0 ? std::string("Fittings/Losses") : Optimization::GetCostTypeName(type, 0);
            add(label + " Cost Multiplier= " + pipePopupNum(value) + (percent ? "%" : ""));
        }
        const std::pair<const char*, float> service[] = {{"Service Duration Start= ", ServiceStart},
                                                         {"Service Duration End= ", ServiceEnd}};
        for (const auto& [label, value] : service) {
            if (value != -9999) add(label + pipePopupNum(value) + " " + ServiceUnits);
            else if (full) add(std::string(label) + "None");
        }
    }
    if (full) {
        add(NumDesignLimits() > 0 ? "Design Alerts (" + std::to_string(NumDesignLimits()) + " defined)"
                                  : std::string("Design Alerts (none)"));
        if (pipePopupDefined(Notes)) add("Notes");
        if (pipeGroups.StaticPressureOption) add("Static Pressure Boundary Data");
    }
    // Added last, so it is the first line lost when the list exceeds the limit.
    if (PipesState().StopAtEveryError && !PipeClosedBy.empty()) add(PipeClosedBy);

    // Lines past the 40th are dropped, and the count is taken before the padding. With 20 lines,
    // NumPopUpLines is 20 and the result has 41 entries: an empty one at 0, text at 1 to 20 and
    // empty ones from 21 to 40.
    if (lines.size() > kPopUpLines) lines.resize(kPopUpLines);
    NumPopUpLines = static_cast<int16_t>(lines.size());
    lines.insert(lines.begin(), std::string());
    lines.resize(kPopUpLines + 1);
    return lines;
}
