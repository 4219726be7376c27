// The archived texts of a scenario's results as the model file stores them: one text per leg of the solved
// network and the three summaries of the last shown run. The file layer's scenario services pass these texts
// through unchanged, so that a scenario's output comes back without a new run.
#pragma once

#include "files/ScenarioLinks.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/RunArchive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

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

// The archive's side of one solved run, for a caller that holds the run's network but not the whole run (the
// output build after a run archives the legs of the run it shows). It keeps the parts, not the run: valid while they
// live.
class NetworkRunArchive final : public ScenarioArchiveRun {
public:
    explicit NetworkRunArchive(const NetworkRun& run) : run_(run) {}

    int16_t GetNumLegs() const override { return NumArchivedLegs(run_); }
    std::string ArchiveLegData(int16_t leg) const override { return ArchiveNetworkLeg(run_, leg); }
    void UnarchiveLegData(int16_t leg, const std::string& text) override { UnarchiveNetworkLeg(run_, leg, text); }
    std::vector<std::string> RunSummaryTexts() const override { return LastRunSummaryTexts(); }
    void UnarchiveRunSummary(int16_t part, const std::string& text) override { UnarchiveLastRunSummary(part, text); }
    void SetSolverStatus(int16_t status) override;

private:
    NetworkRun run_;
};

}  // namespace SOLVMOD
