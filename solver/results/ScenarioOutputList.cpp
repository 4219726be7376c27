// The scenario output list of an output build.
#include "solver/results/ScenarioOutputList.h"

#include <algorithm>

namespace SOLVMOD {

namespace {

constexpr int16_t kNoCode = -1;

int positionOf(const MultiScenarioOrder& order, int16_t scenario) {
    auto found = std::find(order.Scenarios.begin(), order.Scenarios.end(), scenario);
    return found == order.Scenarios.end() ? -1 : static_cast<int>(found - order.Scenarios.begin());
}

int32_t colorAt(const MultiScenarioOrder& order, int position) {
    return position >= 0 && static_cast<size_t>(position) < order.Colors.size() ? order.Colors[position] : kWhite;
}

}  // namespace

ScenarioOutputList BuildScenarioOutputList(bool multiScenario, const MultiScenarioOrder& order,
                                           ScenarioResultsFiles& files) {
    ScenarioOutputList list;
    if (!multiScenario) {
        files.OpenScenarioFile(order.Current, 1);
        list.Entries.push_back({order.Current, 0, 1, 1});
        list.Errors = {static_cast<int16_t>(ScenarioOutputError::Shown)};
        return list;
    }

    list.Errors.assign(order.Scenarios.size(), kNoCode);
    auto append = [&](int16_t scenario, int32_t color) {
        const auto slot = static_cast<int16_t>(list.Entries.size() + 1);
        list.Entries.push_back({scenario, color, slot, slot});
    };

    const bool currentFirst =
        order.Place == CurrentScenarioPlace::First || order.Place == CurrentScenarioPlace::FirstAndInOrder;
    if (currentFirst) {
        const int position = positionOf(order, order.Current);
        const int16_t code = files.OpenScenarioFile(order.Current, static_cast<int16_t>(list.Entries.size() + 1));
        if (code == 0) append(order.Current, colorAt(order, position));
        if (position >= 0) list.Errors[static_cast<size_t>(position)] = code;
    }

    for (size_t i = 0; i < order.Scenarios.size(); ++i) {
        const int16_t scenario = order.Scenarios[i];
        if (scenario == order.Current) {
            if (order.Place == CurrentScenarioPlace::First) continue;
            // Listed again at its place in the order, reading the file of the first entry.
            if (order.Place == CurrentScenarioPlace::FirstAndInOrder && !list.Entries.empty() &&
                list.Entries.front().Scenario == order.Current) {
                const auto slot = static_cast<int16_t>(list.Entries.size() + 1);
                list.Entries.push_back({scenario, order.Colors.size() > i ? order.Colors[i] : kWhite, slot, 1});
                continue;
            }
        }
        const int16_t code = files.OpenScenarioFile(scenario, static_cast<int16_t>(list.Entries.size() + 1));
        if (code == 0) append(scenario, order.Colors.size() > i ? order.Colors[i] : kWhite);
        list.Errors[i] = code;
    }
    return list;
}

}  // namespace SOLVMOD
