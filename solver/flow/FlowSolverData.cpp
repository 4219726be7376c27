// The run data of the pipe-flow routines and its reset.
#include "solver/flow/FlowSolverData.h"

#include "model/pipes/ThermalProperties.h"
#include "model/pipes/PipesState.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

// Supplies the small operations on a run's tables: evaluating a curve, filling or emptying a wall
// profile, looking up pipes and components, and sizing the per-pipe arrays. Entry 0 is spare, so n
// pipes take n + 1 entries, and the two lookups fall back to a default entry rather than read out
// of range. StartFlowRun empties the tables and then lets SetPipeCount size them; SetPipeCount
// alone keeps what the remaining entries hold.
float PropertyPolynomial::value(float x) const {
    float result = 0.0f;
    float power = 1.0f;
    for (int i = 0; i <= n && i < 5; ++i) {
        result += c[static_cast<size_t>(i)] * power;
        power *= x;
    }
    return result;
}

void CPipeWallHT::CreateSections(int32_t count, bool keepOld) {
    std::array<double, 7> unset{};
    unset.fill(kUnset);
    if (!keepOld) profile.clear();
    // Only rows added here get the unset values, hence the clear above when nothing is kept. A
    // count of 3 gives four rows, 0 to 3.
    profile.resize(static_cast<size_t>(count < 0 ? 0 : count) + 1, unset);
    unsetSections_ = -1;
}

void CPipeWallHT::CountSections(int32_t count) {
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<std::array<double, 7>>().swap(profile);
    unsetSections_ = count < 0 ? -1 : count;
}

double SolverPipe::WallConductivity(int16_t layer, double temperatureDegR) const {
    if (layer < 0 || layer > 6) return 0.0;
    const CHTResistance& r = WallLayers.Read().Resistance[static_cast<size_t>(layer)];
    if (!r.Applied) return 0.0;
    if (r.Conductivity > 0) return r.Conductivity;
    if (r.ConductivityEntry > 0)
        return PipesState().MatInsThermalProps.Conductivity(r.ConductivityEntry, static_cast<float>(temperatureDegR));
    return 0.0;
}

int32_t NumberOfComponents(const FlowRun& run) { return static_cast<int32_t>(run.flow.FluidComponentData.size()) - 1; }

const FluidComponent& Component(const FlowRun& run, int32_t i) {
    auto& c = run.flow.FluidComponentData;
    // Makes entry 1 exist for the fallback. Growing the vector invalidates references taken
    // earlier.
    if (c.size() < 2) c.resize(2);
    if (i < 1 || i >= static_cast<int32_t>(c.size())) return c[1];
    return c[static_cast<size_t>(i)];
}

SolverPipe& FlowSolverData::pipe(int32_t index) {
    auto& pipes = Pipes;
    if (pipes.empty()) pipes.resize(1);
    if (index >= 1 && index < static_cast<int32_t>(pipes.size())) return pipes[static_cast<size_t>(index)];
    return pipes.size() > 1 ? pipes[1] : pipes[0];
}

void StartFlowRun(const FlowRun& run, int32_t n) {
    FlowSolverData& f = run.flow;
    f.SolverStatus = 0;
    // Without the clears, the resize in SetPipeCount would leave old values in the surviving
    // entries.
    f.Pipes.clear();
    f.Sections.clear();
    f.Designs.clear();
    f.PipeLossFactors.clear();
    f.PipeSectionResults.clear();
    f.PipeSectionCount.clear();
    f.LocalIterationFailures.clear();
    f.LastSeenConcentrations.clear();
    SetPipeCount(run, n);
}

void SetPipeCount(const FlowRun& run, int32_t n) {
    FlowSolverData& f = run.flow;
    const size_t size = static_cast<size_t>(n < 0 ? 0 : n) + 1;
    f.Pipes.resize(size);
    f.Sections.resize(size);
    f.Designs.resize(size);
    f.PipeLossFactors.resize(size, 0.0f);
    f.PipeSectionResults.resize(size);
    f.PipeSectionCount.resize(size, 0);
}

}  // namespace SOLVMOD
