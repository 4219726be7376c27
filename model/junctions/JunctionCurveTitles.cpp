#include "model/junctions/JunctionCurveTitles.h"

namespace {

std::string flowParameter(int16_t flowType, const std::string& flowUnits) {
    switch (flowType) {
    case 0: return "Volumetric Flow Rate (" + flowUnits + ")";
    case 1: return "Mass Flow Rate (" + flowUnits + ")";
    case 2: return "Velocity (" + flowUnits + ")";
    default: return "Reynolds Number";
    }
}

std::string deltaText(int16_t pressureType, const std::string& pressureUnits) {
    return (pressureType == 0 ? "Delta Head (" : "Delta Pressure (") + pressureUnits + ")";
}

}  // namespace

namespace Junction {

std::string GetCurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType, const std::string& pressureUnits,
                          const std::string& flowUnits) {
    switch (lossModel) {
    case 2: return "K vs. " + flowParameter(flowType, flowUnits);
    case 3: return deltaText(pressureType, pressureUnits) + " vs. " + flowParameter(flowType, flowUnits);
    case 5: return "Cv vs. " + deltaText(pressureType, pressureUnits);
    default: return flowParameter(flowType, flowUnits);
    }
}

std::string GetVariableCurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType,
                                  const std::string& pressureUnits, const std::string& flowUnits) {
    switch (lossModel) {
    case 2: return "Variable: K vs. " + flowParameter(flowType, flowUnits);
    case 3: return "Variable: " + deltaText(pressureType, pressureUnits) + " vs. " + flowParameter(flowType, flowUnits);
    case 5: return "Variable: Cv vs. " + deltaText(pressureType, pressureUnits);
    default: return flowParameter(flowType, flowUnits);
    }
}

}  // namespace Junction
