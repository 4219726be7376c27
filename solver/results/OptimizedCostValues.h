// The unit factor of the optimized cost or value totals of pipes and junctions: a currency when the
// optimization's objective is money, the objective's own unit when it is an engineering parameter.
#pragma once

#include <cstdint>
#include <string>

class Model;

namespace SOLVMOD {

// What the optimizer answers about its objective's units: the factor from base units into a unit text for an
// engineering objective kind (Optimization.ConvertObjectiveUnits).
class ObjectiveUnitsConverter {
public:
    virtual ~ObjectiveUnitsConverter() = default;
    virtual double ConvertObjectiveUnits(int32_t objectiveKind, const std::string& units) = 0;
};

// The factor that turns a total in base units into the call's unit. A monetary total asked in a unit outside the
// monetary family is shown in the preferred currency, whose text then becomes the unit of the pipe cost column
// (also when not converting). Without a registered converter an engineering objective keeps its base unit.
double OptimizedCostFactor(const Model& model, const std::string& units, bool convert);

}  // namespace SOLVMOD
