// Extremes over a pipe's section points, taken from the section results that the last solve left.
#include "solver/results/PipeSectionValues.h"

#include <algorithm>

#include "foundation/NumberText.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "units/UnitsConversion.h"

namespace SOLVMOD {

namespace {

enum class PointValue { Velocity, VolumetricFlow, Reynolds, Mach };

// Ties one constraint code to the quantity read at each section point and to the direction of the
// search; `largest` false also turns on the marker filter in the search loop.
struct ConstraintRule {
    PipeSectionConstraint code;
    PointValue value;
    bool largest;
};

// A code without a row here leaves "N/A" for the requested pipes.
constexpr ConstraintRule kRules[] = {
    {PipeSectionConstraint::VelocityMaximum, PointValue::Velocity, true},
    {PipeSectionConstraint::VelocityMinimum, PointValue::Velocity, false},
    {PipeSectionConstraint::VolumetricFlowrateMaximum, PointValue::VolumetricFlow, true},
    {PipeSectionConstraint::VolumetricFlowrateMinimum, PointValue::VolumetricFlow, false},
    {PipeSectionConstraint::ReynoldsNumberOverallMaximum, PointValue::Reynolds, true},
    {PipeSectionConstraint::ReynoldsNumberOverallMinimum, PointValue::Reynolds, false},
    {PipeSectionConstraint::MachNumberOverallMaximum, PointValue::Mach, true},
    {PipeSectionConstraint::MachNumberOverallMinimum, PointValue::Mach, false},
};

// Volumetric flow is derived at each point as velocity times the pipe's one area: 10 ft/sec
// through 0.5 ft2 gives 5 ft3/sec, the base unit its conversion factor expects.
float pointValue(const PipeSectionRecord& point, PointValue kind, float area) {
    switch (kind) {
        case PointValue::Velocity: return point.Velocity;
        case PointValue::VolumetricFlow: return point.Velocity * area;
        case PointValue::Reynolds: return point.ReynoldsNumber;
        case PointValue::Mach: return point.MachNumber;
    }
    return 0;
}

}  // namespace

// A `pipe` of 1 or more fills that element alone; zero or a negative number fills every pipe of
// the run. `values` is indexed by pipe number, so element 0 is never written as a result.
void GetPipeSectionValues(const NetworkRun& run, std::vector<double>& values, int16_t code, const std::string& units,
                          int32_t pipe) {
    FlowSolverData& flow = run.flow;
    const int32_t pipes = static_cast<int32_t>(flow.Pipes.size()) - 1;
    const int32_t first = pipe >= 1 ? pipe : 1;
    const int32_t last = pipe >= 1 ? pipe : pipes;
    // Grows but never shrinks, keeping what the caller already had: pipe 5 with three elements
    // gives six, with 3 and 4 set to zero.
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, 0.0);
    const double notApplicable = COMMON::GetSentinelValue(3, false);
    // Written before any lookup, so an unknown code or a pipe skipped below keeps this marker.
    for (int32_t p = first; p <= last; ++p) values[static_cast<size_t>(p)] = notApplicable;

    const auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                                   [code](const ConstraintRule& r) { return static_cast<int16_t>(r.code) == code; });
    if (rule == std::end(kRules)) return;
    // Reynolds and Mach numbers have no dimension, so they keep the factor 1 and `units` is not
    // consulted.
    float factor = 1.0f;
    if (rule->value == PointValue::Velocity) factor = Units::GetVelocityFactorFromFeetPerSec(units);
    if (rule->value == PointValue::VolumetricFlow) factor = Units::GetVolumetricFlowFactorFromCubicFeetPerSec(units);
    const float ignoredBelow = static_cast<float>(COMMON::GetSentinelValue(0, false));

    for (int32_t p = first; p <= last; ++p) {
        if (p > pipes || p >= static_cast<int32_t>(flow.PipeSectionResults.size())) continue;
        const SolverPipe& solved = flow.Pipes[static_cast<size_t>(p)];
        const auto& points = flow.PipeSectionResults[static_cast<size_t>(p)];
        // `n` is the last point index, inclusive: 10 sections have points 0 to 10. The stored
        // point count caps it so the loop cannot read past the results.
        const int32_t n = std::min<int32_t>(solved.NumCompSections, static_cast<int32_t>(points.size()) - 1);
        const float area = static_cast<float>(solved.Area);
        float extreme = rule->largest ? -1e30f : 1e30f;
        for (int32_t i = 0; i <= n; ++i) {
            const float value = pointValue(points[static_cast<size_t>(i)], rule->value, area);
            if (rule->largest) {
                extreme = std::max(extreme, value);
            } else if (value > ignoredBelow) {
                // A marker at a point says nothing about the pipe's smallest value.
                extreme = std::min(extreme, value);
            }
        }
        // Converted only after the search, because the marker threshold is compared with base-unit
        // values.
        values[static_cast<size_t>(p)] = static_cast<double>(extreme) * factor;
    }
}

}  // namespace SOLVMOD
