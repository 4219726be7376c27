// The archived texts of a scenario's results as the model file stores them: one text per leg of the solved
// network and the three summaries of the last shown run. The file layer's scenario services pass these texts
// through unchanged, so that a scenario's output comes back without a new run.
#pragma once

#include "solver/results/RunArchive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

// The run the Output window shows: the run driver records each finished run here; restoring a scenario
// puts its archived summaries back here. It outlives the run on purpose, and is not a part of the run's state:
// the Output window, the batch output and the scenario archive read it after the run, and a restored scenario
// fills it with no run at all.
RunSummaryRecord& LastRunSummary();

int16_t NumArchivedLegs(const NetworkRun& run);
// The text of leg 1..NumArchivedLegs of the solved network; "" for any other leg.
std::string ArchiveNetworkLeg(const NetworkRun& run, int16_t leg);
// Puts a leg's archived values back; a leg outside the network is left alone.
void UnarchiveNetworkLeg(const NetworkRun& run, int16_t leg, const std::string& text);

// The last run's summaries in the order the file keeps them: run figures, run warnings, optimization.
std::vector<std::string> LastRunSummaryTexts();
// part 1 to 3 as above; any other part changes nothing.
void UnarchiveLastRunSummary(int16_t part, const std::string& text);

}  // namespace SOLVMOD
