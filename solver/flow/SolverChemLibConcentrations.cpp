// The solver's answers to the chemical library about tracked object concentrations.
#include "solver/flow/SolverChemLibConcentrations.h"

#include <cstdlib>

#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

bool SolverChemLibConcentrations::ConcentrationChanged(int16_t objectIndex, int16_t objectKind) {
    return HasConcentrationChanged(run_, objectIndex, objectKind);
}

double SolverChemLibConcentrations::OutputConcentration(int16_t objectIndex, int16_t objectKind, int component) {
    const auto& conc = objectKind == 2 ? run_.flow.pipe(objectIndex).OutputConc : run_.losses.jct(std::abs(objectIndex)).OutputConc;
    return component >= 1 && component < static_cast<int>(conc.size()) ? conc[static_cast<size_t>(component)] : 0.0;
}

void SolverChemLibConcentrations::ComputeStandardDensity(int16_t, int16_t) {}

}  // namespace SOLVMOD
