#include "model/pipes/views/PipeCostReport.h"

#include <cmath>
#include <cstdio>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CostTypes.h"
#include "model/pipes/OptimizationObjectiveLink.h"

namespace PIPEMod {

namespace {

constexpr int32_t kMonetaryCost = 10;

// The number masks "###.#" and "0.###": up to `decimals` digits, trailing zeros dropped, the decimal point always
// written, and a zero integer part shown only with a "0" mask.
std::string masked(double value, int decimals, bool leadingZero) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!leadingZero && text.rfind("0.", 0) == 0) text.erase(0, 1);
    const size_t point = text.find('.');
    if (point != std::string::npos) text[point] = CommonNumbers::GetDecimalSeparator();
    if (value < 0 && text.find_first_of("123456789") != std::string::npos) text.insert(0, "-");
    return text;
}

std::string multiplierText(const CPipe& pipe, int32_t type) {
    const float value = pipe.GetCostMult(type);
    return TextBasics::equalsIgnoringCase(pipe.CostMultUnits, "Percent") ? masked(value, 1, false) + " %"
                                                                         : masked(value, 3, true);
}

}  // namespace

void BuildPipeCostReport(platform::ui::ListBox& list, const CPipe& pipe) {
    list.Clear();
    const auto* objective = OptimizationObjectiveLink::get();
    if (objective != nullptr && objective->ObjectiveCategory() != kMonetaryCost) {
        list.AddItem("***** Engineering Parameters Calculated Internally *****");
        return;
    }
    list.AddItem("=== COST DATABASES USED ===");
    if (pipe.OptimizeFlag == 1 || pipe.OptimizeFlag > 2) {
        list.AddItem("Databases defined by Pipe Size Range Set");
    } else if (pipe.IsAllCostDBsSelected()) {
        list.AddItem("All connected cost databases");
    } else {
        for (int16_t i = 1; i <= pipe.NumCostDBsUsed(); ++i)
            list.AddItem("#" + std::to_string(i) + " - " + pipe.CostDBDesc(i));
    }
    list.AddItem("");
    list.AddItem("=== COST MULTIPLIERS APPLIED ===");
    for (int32_t type = 1; type <= 3; ++type)
        list.AddItem(Optimization::GetCostTypeName(type, 0) + "\t" + multiplierText(pipe, type));
    list.AddItem("Fittings/Losses\t" + multiplierText(pipe, 0));
    list.AddItem("");
    list.AddItem("=== SERVICE DURATION ===");
    const std::pair<const char*, float> service[] = {{"Start", pipe.ServiceStart}, {"End", pipe.ServiceEnd}};
    for (const auto& [label, value] : service) {
        const std::string shown =
            value == -9999 ? std::string("None") : CommonNumbers::textOfSingle(value) + " " + pipe.ServiceUnits;
        list.AddItem(std::string(label) + "\t" + shown);
    }
}

}  // namespace PIPEMod
