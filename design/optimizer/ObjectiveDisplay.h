// The objective in the user's units and as text: the value of each kind, the conversion factors of the
// engineering objectives, the number pattern chosen by magnitude, and the optimizer's part of the run summary.
#pragma once

#include "files/Model.h"
#include "solver/results/OptimizedCostValues.h"
#include "solver/results/RunArchive.h"

#include <cstdint>
#include <string>

namespace Optimization {

// The value with the pattern its magnitude asks for: "Standard" (two decimals, grouped) from about 316 up and
// for 0 or below, else "0." followed by c + 3 zeros, c = ln(v) / ln(10) + 1 rounded half to even (c from -2 to
// 3; 2 and 3 both take "0.00"), and "Standard" again below about 0.0003.
std::string FormatObjectiveNumber(double value);

// Kind 1 the continuous optimum's objective, 2 the current design's total (the objective unscaled), any other
// the objective as the library sees it. Converted to the objective's display unit when asked. 0 for a failed
// design or a value that is not above 0; a maximised objective gives its amount. A goal seek run gives its
// objective as it stands.
double GetObjectiveValue(const Model& model, int16_t kind, bool convert);
// The current objective's text for the iteration window (a failed design's value counts as 0).
std::string FormatObjectiveValue(const Model& model, int16_t kind);
// The best feasible objective of the phase (1 continuous, else discrete) in the display unit; empty until a
// feasible design was found.
std::string FormatBestCostText(const Model& model, int16_t phase);

// The factor into the unit text of an engineering objective's code (11 volume, 12 area, 13 and 14 mass); a text
// outside the code's unit family is first replaced by the family's preferred unit. 0 for any other code.
double ConvertObjectiveUnits(int32_t code, std::string& units);

// The optimizer's part of a scenario's run summary: design variables, constraints, the continuous optimum's
// objective, the objective's scale, the initial design's flag ("-1" or "0") and its cost, "." as decimal point.
std::string WriteOptimizerState(const Model& model, bool initialFeasible, double initialCost);
// Reads it back field by field; a field that does not read leaves what the field reader gives.
void ReadOptimizerState(const std::string& text, bool& initialFeasible, double& initialCost);

// The objective's unit factors for the result tables and the optimizer's part of the run summary archive.
class OptimizerResults final : public SOLVMOD::ObjectiveUnitsConverter, public SOLVMOD::OptimizerArchive {
public:
    explicit OptimizerResults(Model model) : model_(model) {}
    double ConvertObjectiveUnits(int32_t objectiveKind, const std::string& units) override;
    bool OptimizationActive() const override;
    // The objective units are set first when they are still undefined.
    std::string WriteOptimizerState() override;
    void ReadOptimizerState(const std::string& text) override;

private:
    Model model_;
};

}  // namespace Optimization
