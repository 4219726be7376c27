// What the chemical library asks of the solver about the objects whose mixture it tracks: whether an object's
// concentrations changed, its concentration of a component, and the standard density once the mixture is set.
#pragma once

#include "fluids/chemlib/ChemLib.h"
#include "solver/flow/FlowSolverData.h"

#include <cstdint>

namespace SOLVMOD {

// Bound to a run, it answers for that run's pipes and junctions: the flow routines, the output tables and the unit
// change hand the library one bound to the run they work on or show.
class SolverChemLibConcentrations : public ChemLib::ObjectConcentrations {
public:
    explicit SolverChemLibConcentrations(const FlowRun& run) : run_(run) {}
    // The change test of the mixture refresh (pipes kind 2, junctions otherwise).
    bool ConcentrationChanged(int16_t objectIndex, int16_t objectKind) override;
    // OutputConc(component) of a pipe or a junction, a mass fraction.
    double OutputConcentration(int16_t objectIndex, int16_t objectKind, int component) override;
    // The run set-up's standard densities; the set-up computes them itself until it is in place.
    void ComputeStandardDensity(int16_t objectIndex, int16_t objectKind) override;

private:
    FlowRun run_;
};

}  // namespace SOLVMOD
