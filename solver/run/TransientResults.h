// Reading archived extended-time results back: one value, or the largest or smallest over all saved steps,
// from the current run's results file or a multi-scenario output's; and the count of extended-time messages.
#pragma once

#include "solver/run/ExtendedTimeEvents.h"

#include <cstdint>
#include <vector>

namespace SOLVMOD {

// One results file of extended-time steps, values in units "None".
class TransientResultsFile {
public:
    virtual ~TransientResultsFile() = default;
    virtual double GetMaxMinValue(int16_t objectType, int32_t objectIndex, int16_t parameter, bool maximum) = 0;
    virtual double GetSingleValue(int16_t objectType, int32_t objectIndex, int16_t parameter, int32_t step) = 0;
};

// Scenario 0 reads the current run's file, 1..n the files of the multi-scenario output; time step -1 asks for
// the maximum or minimum over all saved steps. A missing file or a failing read gives 0.
double GetTransientMaxMinValue(TransientResultsFile* currentRun, const std::vector<TransientResultsFile*>& scenarioFiles,
                               int32_t scenario, int16_t objectType, int32_t objectIndex, int16_t parameter,
                               int32_t timeStep, bool maximum);

// The extended-time messages of all junctions, for the scenario archive.
int32_t CountTransientMessages(const std::vector<EventJunction>& junctions);

}  // namespace SOLVMOD
