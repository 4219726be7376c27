#include "model/junctions/JunctionCurveTitles.h"

namespace {

// The X part of a title by flow parameter: nothing for a code that names none.
std::string flowParameter(int16_t flowType, const std::string& flowUnits) {
    switch (flowType) {
    case 0: return "Volumetric Flow Rate (" + flowUnits + ")";
    case 1: return "Mass Flow Rate (" + flowUnits + ")";
    case 2: return "Velocity (" + flowUnits + ")";
    case 3: return "Reynolds Number";
    default: return "";
    }
}

// "Delta Head (...)" or "Delta Pressure (...)"; nothing for another pressure code.
std::string deltaText(int16_t pressureType, const std::string& pressureUnits) {
    if (pressureType == 0) return "Delta Head (" + pressureUnits + ")";
    if (pressureType == 1) return "Delta Pressure (" + pressureUnits + ")";
    return "";
}

}  // namespace

namespace Junction {

std::string GetCurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType, const std::string& pressureUnits,
                          const std::string& flowUnits) {
    switch (lossModel) {
    case 2: return "K vs. " + flowParameter(flowType, flowUnits);
    case 3: {
        const std::string delta = deltaText(pressureType, pressureUnits);
        return (delta.empty() ? delta : delta + " vs. ") + flowParameter(flowType, flowUnits);
    }
    case 5: return "Cv vs. " + deltaText(pressureType, pressureUnits);
    default: return flowParameter(flowType, flowUnits);
    }
}

std::string GetVariableCurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType,
                                  const std::string& pressureUnits, const std::string& flowUnits) {
    switch (lossModel) {
    case 2: return "Variable: K vs. " + flowParameter(flowType, flowUnits);
    case 3: {
        const std::string delta = deltaText(pressureType, pressureUnits);
        return (delta.empty() ? delta : "Variable: " + delta + " vs. ") + flowParameter(flowType, flowUnits);
    }
    // A variable Cv names its curve as the fixed title does, rather than by the flow alone.
    case 5: return "Variable: Cv vs. " + deltaText(pressureType, pressureUnits);
    default: return flowParameter(flowType, flowUnits);
    }
}

}  // namespace Junction
