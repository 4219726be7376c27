// Mixture component columns: the calling frame of the pipe and junction extractors around the per-component
// values.
#include "solver/results/MixtureComponentValues.h"

#include "fluids/SystemProperties.h"
#include "foundation/NumberText.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/FluidOutputValues.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {

bool mixtureComponentValuesAnswered(int32_t kind, int16_t id) {
    if (kind == kMixturePipeRows) return id == 56 || id == 57 || (id >= 123 && id <= 126);
    if (kind == kMixtureJunctionRows) return id == 31 || id == 32;
    return false;
}

}  // namespace

void GetMixtureComponentValues(const NetworkRun& run, const OutputRowContext* rows, std::vector<double>& values, int32_t kind,
                               int16_t paramId, int16_t component, int16_t objIndex, int32_t step,
                               int16_t fromResults) {
    const bool pipes = kind == kMixturePipeRows;
    int32_t first = 1;
    int32_t last = pipes ? run.net.NumPipes() : run.net.NumJcts();
    if (objIndex >= 1) first = last = objIndex;
    if (objIndex == -1)
        last = rows ? rows->NumItems(pipes ? OutputRowTable::Pipe : OutputRowTable::Junction) : 0;
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, 0.0);
    // A row that finds no value must not show the previous call's number, nor another component's.
    for (int32_t row = first; row <= last; ++row) values[static_cast<size_t>(row)] = COMMON::GetSentinelValue(3, false);
    if (!mixtureComponentValuesAnswered(kind, paramId)) return;
    GetFluidOutputValues(run, rows, values, kind, paramId, component, objIndex, step, fromResults != 0);
}

std::vector<std::string> CompositionComponentNames(const NetworkRun& run, const std::vector<Species>& species) {
    const int16_t source = run.flow.SystemProperties.FluidDatabaseSource;
    if (source != ::FluidSource::ChemicalLibrary && source != ::FluidSource::ChemicalLibraryOther) return {};
    std::vector<std::string> names;
    for (const Species& one : species) names.push_back(one.Name);
    // The concentrations are held per solver component; a list that does not match them has no columns to fill.
    if (names.size() < 2 || static_cast<int32_t>(names.size()) != NumberOfComponents(run)) return {};
    return names;
}

}  // namespace SOLVMOD
