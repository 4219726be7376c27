#include "model/components/LossCurveTitles.h"

#include "foundation/NumberText.h"

namespace LossCurveTitles {

namespace {

std::string flowParameter(int16_t flowType, const std::string& flowUnits) {
    switch (flowType) {
    case 0: return "Volumetric Flow Rate (" + flowUnits + ")";
    case 1: return "Mass Flow Rate (" + flowUnits + ")";
    case 2: return "Velocity (" + flowUnits + ")";
    default: return "Reynolds Number";
    }
}

std::string title(const std::string& prefix, int16_t lossModel, int16_t pressureType, int16_t flowType,
                  const std::string& pressureUnits, const std::string& flowUnits) {
    const std::string flow = flowParameter(flowType, flowUnits);
    if (lossModel == 3)
        return prefix + (pressureType == 0 ? "Delta Head (" : "Delta Pressure (") + pressureUnits + ") vs. " + flow;
    if (lossModel == 2) return prefix + "K vs. " + flow;
    return flow;
}

}  // namespace

std::string CurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType, const std::string& pressureUnits,
                       const std::string& flowUnits) {
    return title("", lossModel, pressureType, flowType, pressureUnits, flowUnits);
}

std::string VariableCurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType,
                               const std::string& pressureUnits, const std::string& flowUnits) {
    return title("Variable: ", lossModel, pressureType, flowType, pressureUnits, flowUnits);
}

std::string ListSeparator() { return CommonNumbers::GetDecimalSeparator() == ',' ? ":" : ","; }

}  // namespace LossCurveTitles
