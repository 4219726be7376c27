// Archived extended-time values and the message count.
#include "solver/run/TransientResults.h"

#include <exception>

namespace SOLVMOD {

double GetTransientMaxMinValue(TransientResultsFile* currentRun, const std::vector<TransientResultsFile*>& scenarioFiles,
                               int32_t scenario, int16_t objectType, int32_t objectIndex, int16_t parameter,
                               int32_t timeStep, bool maximum) {
    TransientResultsFile* file = nullptr;
    if (scenario == 0) file = currentRun;
    else if (scenario >= 1 && static_cast<size_t>(scenario) <= scenarioFiles.size()) file = scenarioFiles[static_cast<size_t>(scenario) - 1];
    if (file == nullptr) return 0.0;
    try {
        return timeStep == -1 ? file->GetMaxMinValue(objectType, objectIndex, parameter, maximum)
                              : file->GetSingleValue(objectType, objectIndex, parameter, timeStep);
    } catch (const std::exception&) {
        return 0.0;  // a file that cannot be read gives no value
    }
}

int32_t CountTransientMessages(const std::vector<EventJunction>& junctions) {
    int32_t count = 0;
    for (const auto& j : junctions) count += static_cast<int32_t>(j.Messages.size());
    return count;
}

}  // namespace SOLVMOD
