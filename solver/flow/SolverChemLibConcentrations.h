// What the chemical library asks of the solver about the objects whose mixture it tracks: whether an object's
// concentrations changed, its concentration of a component, and the standard density once the mixture is set.
#pragma once

#include "fluids/chemlib/ChemLib.h"

#include <cstdint>

namespace SOLVMOD {

class SolverChemLibConcentrations : public ChemLib::ObjectConcentrations {
public:
    // The change test of the mixture refresh (pipes kind 2, junctions otherwise).
    bool ConcentrationChanged(int16_t objectIndex, int16_t objectKind) override;
    // OutputConc(component) of a pipe or a junction, a mass fraction.
    double OutputConcentration(int16_t objectIndex, int16_t objectKind, int component) override;
    // The run set-up's standard densities; the set-up computes them itself until it is in place.
    void ComputeStandardDensity(int16_t objectIndex, int16_t objectKind) override;
};

}  // namespace SOLVMOD
