// What the chemical library asks of the solver about the objects whose mixture it tracks: whether an object's
// concentrations changed, its concentration of a component, and the standard density once the mixture is set.
#pragma once

#include "fluids/chemlib/ChemLib.h"
#include "solver/flow/FlowSolverData.h"

#include <cstdint>
#include <optional>

namespace SOLVMOD {

// Bound to a run, it answers for that run's pipes and junctions: the flow routines hand the library one bound to
// the run they work on. The one installed as the library's link for callers without a run (the output tables,
// the unit change) answers for the run its installer's source names at each call (the document's).
class SolverChemLibConcentrations : public ChemLib::ObjectConcentrations {
public:
    using RunSource = FlowRun (*)();
    explicit SolverChemLibConcentrations(const FlowRun& run) : run_(run) {}
    explicit SolverChemLibConcentrations(RunSource source) : source_(source) {}
    // The change test of the mixture refresh (pipes kind 2, junctions otherwise).
    bool ConcentrationChanged(int16_t objectIndex, int16_t objectKind) override;
    // OutputConc(component) of a pipe or a junction, a mass fraction.
    double OutputConcentration(int16_t objectIndex, int16_t objectKind, int component) override;
    // The run set-up's standard densities; the set-up computes them itself until it is in place.
    void ComputeStandardDensity(int16_t objectIndex, int16_t objectKind) override;

private:
    FlowRun run() const;
    std::optional<FlowRun> run_;
    RunSource source_ = nullptr;
};

}  // namespace SOLVMOD
