// The solver's answers to the chemical library about tracked object concentrations.
#include "solver/flow/SolverChemLibConcentrations.h"

#include <cstdlib>

#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

FlowRun SolverChemLibConcentrations::run() const { return run_ ? *run_ : source_(); }

bool SolverChemLibConcentrations::ConcentrationChanged(int16_t objectIndex, int16_t objectKind) {
    return HasConcentrationChanged(run(), objectIndex, objectKind);
}

double SolverChemLibConcentrations::OutputConcentration(int16_t objectIndex, int16_t objectKind, int component) {
    const FlowRun run = this->run();
    const auto& conc = objectKind == 2 ? run.flow.pipe(objectIndex).OutputConc : run.losses.jct(std::abs(objectIndex)).OutputConc;
    return component >= 1 && component < static_cast<int>(conc.size()) ? conc[static_cast<size_t>(component)] : 0.0;
}

void SolverChemLibConcentrations::ComputeStandardDensity(int16_t, int16_t) {}

}  // namespace SOLVMOD
