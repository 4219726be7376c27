// Archived texts of the solved network and the last run.
#include "solver/results/ScenarioRunArchive.h"

#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kFirstSummary = static_cast<int16_t>(RunSummaryKind::RunFigures);
constexpr int16_t kLastSummary = static_cast<int16_t>(RunSummaryKind::Optimization);

}  // namespace

RunSummaryRecord& LastRunSummary() {
    static RunSummaryRecord run;
    return run;
}

int16_t NumArchivedLegs(const NetworkRun& run) { return static_cast<int16_t>(run.net.NumLegs()); }

std::string ArchiveNetworkLeg(const NetworkRun& run, int16_t leg) {
    std::string text;
    ArchiveLegData(leg, text, run.net.Legs);
    return text;
}

void UnarchiveNetworkLeg(const NetworkRun& run, int16_t leg, const std::string& text) { UnarchiveLegData(leg, text, run.net.Legs); }

std::vector<std::string> LastRunSummaryTexts() {
    std::vector<std::string> texts;
    for (int16_t kind = kFirstSummary; kind <= kLastSummary; ++kind) {
        std::string text;
        ArchiveRunSummary(kind, text, LastRunSummary());
        texts.push_back(std::move(text));
    }
    return texts;
}

void NetworkRunArchive::SetSolverStatus(int16_t status) { run_.flow.SolverStatus = status; }

void UnarchiveLastRunSummary(int16_t part, const std::string& text) {
    if (part < kFirstSummary || part > kLastSummary) return;
    UnarchiveRunSummary(part, text, LastRunSummary());
}

}  // namespace SOLVMOD
