// Pipe result values read by the output, the junction losses and the other consumers of a solved pipe:
// end velocities, densities, static states, pressures by kind, section sums, overall coefficient, heat rate.
#include <algorithm>
#include <array>
#include <cmath>

#include "fluids/SystemProperties.h"
#include "foundation/NumberText.h"
#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

namespace {

// Zero flow gives 0 rather than a direction.
double Sign(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// |velocity| at an end: M a at the end's static state, with a taken in single precision.
double EndSpeed(const FlowRun& run, int32_t pipe, int e) {
    const SolverPipe& p = run.flow.pipe(pipe);
    double P = 0.0, T = 0.0;
    // The static state is worked out again from the stored stagnation values and Mach number, so
    // the stored static results are not needed here.
    ComputeStaticState(run, pipe, p.OutputPressureStag[e], p.OutputTemperatureStag[e], p.OutputMachNumber[e],
                       p.OutputGamma[e], P, T, -1.0);
    const float a =
        static_cast<float>(ComputeSonicVelocity(run, pipe, T, P, p.OutputZ[e], p.OutputGamma[e], p.OutputRg[1]));
    return p.OutputMachNumber[e] * a;
}

// Null for a pipe number without an entry; entry 0 is never handed out. The vector may still be
// empty, and the pointer refers to the run's own storage, so it must not be kept across a resize.
const std::vector<PipeSectionRecord>* SectionsOf(const FlowRun& run, int32_t pipe) {
    const auto& all = run.flow.PipeSectionResults;
    if (pipe < 1 || pipe >= static_cast<int32_t>(all.size())) return nullptr;
    return &all[static_cast<size_t>(pipe)];
}

// A pipe without a count has 0 sections, which lets callers bound their loops without a separate
// check.
int32_t SectionCountOf(const FlowRun& run, int32_t pipe) {
    const auto& counts = run.flow.PipeSectionCount;
    return pipe >= 1 && pipe < static_cast<int32_t>(counts.size()) ? counts[static_cast<size_t>(pipe)] : 0;
}

}  // namespace

// Positive along the pipe's direction and negative for reversed flow. Location 1 is the inlet and
// 2 the outlet; any other value gives the mean of the two.
double GetPipeEndVelocity(const FlowRun& run, int32_t pipe, int16_t location) {
    const SolverPipe& p = run.flow.pipe(pipe);
    if (p.OutputFlowPipe == 0.0) return 0.0;
    const double s = Sign(p.OutputFlowPipe);
    if (location == 1 || location == 2) return s * EndSpeed(run, pipe, location);
    return s * 0.5 * (EndSpeed(run, pipe, 1) + EndSpeed(run, pipe, 2));
}

// Density from continuity, m / (A v), so it agrees with the reported velocity. A flow of 20
// through an area of 0.5 at a velocity of 200 gives 0.2.
double GetPipeEndDensity(const FlowRun& run, int32_t pipe, int16_t location, double flow) {
    const SolverPipe& p = run.flow.pipe(pipe);
    // A flow above this bound counts as given and is used by its size; otherwise the pipe's own
    // flow is taken.
    const double m = flow > -1.2157665459056929e19 ? std::fabs(flow) : p.OutputFlowPipe;
    double v;
    if (location == 1 || location == 2)
        v = std::fabs(GetPipeEndVelocity(run, pipe, location));
    else
        v = std::fabs(0.5 * (GetPipeEndVelocity(run, pipe, 1) + GetPipeEndVelocity(run, pipe, 2)));
    // With almost no velocity the quotient loses its meaning, so the density comes from the state
    // instead.
    if (v < 1e-4 || m <= 0.0 || !(p.Area > 0.0)) return ComputePipeDensity(run, pipe, location);
    return std::fabs(m / (p.Area * v));
}

double GetPipeStagnationDensity(const FlowRun& run, int32_t pipe, int16_t location) {
    const SolverPipe& p = run.flow.pipe(pipe);
    auto atEnd = [&](int16_t e) {
        const double k = p.OutputGamma[e], M = p.OutputMachNumber[e];
        const double rho = GetPipeEndDensity(run, pipe, e, kNoFlowGiven);
        // The exponent 1 / (k - 1) has no use at k = 1 or below, or for a k that is not a number,
        // so the static density stands.
        if (!(k > 1.0)) return rho;
        // For k = 1.4 and M = 0.5 the factor is 1.05 to the power 2.5, about 1.13.
        return rho * std::pow(1.0 + (k - 1.0) / 2.0 * M * M, 1.0 / (k - 1.0));
    };
    if (location == 1 || location == 2) return atEnd(location);
    return 0.5 * (atEnd(1) + atEnd(2));
}

// An end's pressure is derived from its stagnation pressure and Mach number. Other locations give
// the mean, for which the calls pass -1 for the pipe and zero temperatures.
double GetPipeStaticPressure(const FlowRun& run, int32_t pipe, int16_t location) {
    const SolverPipe& p = run.flow.pipe(pipe);
    float cp = -1.0f;
    if (location == 1 || location == 2)
        return ComputeStaticPressure(run, pipe, p.OutputPressureStag[location], p.OutputMachNumber[location],
                                     p.OutputGamma[location], p.OutputTemperatureStag[location],
                                     p.OutputTemperatureStatic[location], cp);
    const double P1 =
        ComputeStaticPressure(run, -1, p.OutputPressureStag[1], p.OutputMachNumber[1], p.OutputGamma[1], 0, 0, cp);
    const double P2 =
        ComputeStaticPressure(run, -1, p.OutputPressureStag[2], p.OutputMachNumber[2], p.OutputGamma[2], 0, 0, cp);
    return 0.5 * (P1 + P2);
}

double GetPipeStaticTemperature(const FlowRun& run, int32_t pipe, int16_t location) {
    const SolverPipe& p = run.flow.pipe(pipe);
    auto atEnd = [&](int e) {
        return ComputeStaticTemperature(run, pipe, p.OutputTemperatureStag[e], p.OutputPressureStatic[e],
                                        p.OutputMachNumber[e], p.OutputGamma[e], -1.0);
    };
    const double T = (location == 1 || location == 2) ? atEnd(location) : 0.5 * (atEnd(1) + atEnd(2));
    // Limited after averaging, so the mean is formed from the unlimited end temperatures.
    return ClampTemperatureToPropertyRange(run, T);
}

double GetPipeStaticEnthalpy(const FlowRun& run, int32_t pipe, int16_t location) {
    auto atEnd = [&](int16_t e) {
        const double V = GetPipeEndVelocity(run, pipe, e);
        // Takes the kinetic energy off the stagnation enthalpy: a velocity of 500 removes about
        // 4.99. The square makes the flow direction irrelevant.
        return ComputePipeStagnationEnthalpy(run, pipe, e) - 1.997056415669279e-5 * V * V;
    };
    if (location == 1 || location == 2) return atEnd(location);
    return 0.5 * (atEnd(1) + atEnd(2));
}

// Indexed by kind: 1 and 2 are the static pressures at inlet and outlet, 3 and 4 the stagnation
// ones, 5 the larger and 6 the smaller end, 7 and 8 the static and stagnation means. Entry 0 stays
// zero.
std::array<double, 9> GetPipePressures(const FlowRun& run, int32_t pipe) {
    const SolverPipe& p = run.flow.pipe(pipe);
    const double noSolution = COMMON::GetSentinelValue(4, false);
    // Rounded to single precision before use, so the static pressures below start from the rounded
    // values too.
    const float P01 = static_cast<float>(p.OutputPressureStag[1]);
    const float P02 = static_cast<float>(p.OutputPressureStag[2]);
    float cp = -1.0f;
    const float Ps1 =
        static_cast<float>(ComputeStaticPressure(run, pipe, P01, p.OutputMachNumber[1], p.OutputGamma[1],
                                                 p.OutputTemperatureStag[1], p.OutputTemperatureStatic[1], cp));
    const float Ps2 =
        static_cast<float>(ComputeStaticPressure(run, pipe, P02, p.OutputMachNumber[2], p.OutputGamma[2],
                                                 p.OutputTemperatureStag[2], p.OutputTemperatureStatic[2], cp));
    const int16_t status = p.SolutionStatus;
    // Status 8 leaves both ends without a solution, 10 the inlet and 9 the outlet.
    const bool noInlet = status == 8 || status == 10;
    const bool noOutlet = status == 8 || status == 9;
    std::array<double, 9> kinds{};
    kinds[1] = noInlet ? noSolution : Ps1;
    kinds[2] = noOutlet ? noSolution : Ps2;
    kinds[3] = noInlet ? noSolution : P01;
    kinds[4] = noOutlet ? noSolution : P02;
    // With one solved end there is nothing to compare, and its stagnation pressure is given
    // instead of a static one.
    kinds[5] = status == 8 ? noSolution : status == 10 ? P02 : status == 9 ? P01 : std::max(Ps1, Ps2);
    // A static pressure this far below zero is a marker, not a pressure. Without the test the
    // minimum would pick the marker over the real value at the other end.
    const double threshold = -0.1e30;
    kinds[6] = status == 8    ? noSolution
               : status == 10 ? P02
               : status == 9  ? P01
               : Ps1 <= threshold ? Ps2
               : Ps2 <= threshold ? Ps1
                                  : std::min(Ps1, Ps2);
    // A mean needs both ends, so one missing end is enough to give no solution.
    kinds[7] = (noInlet || noOutlet) ? noSolution : 0.5 * (static_cast<double>(Ps1) + Ps2);
    kinds[8] = (noInlet || noOutlet) ? noSolution : 0.5 * (static_cast<double>(P01) + P02);
    return kinds;
}

double GetPipePressure(const FlowRun& run, int32_t pipe, int16_t kind) {
    // Guards the index into the nine values; kind 0 is refused as well.
    if (kind < 1 || kind > 8) return 0.0;
    return GetPipePressures(run, pipe)[static_cast<size_t>(kind)];
}

double GetPipeSectionPressureLoss(const FlowRun& run, int32_t pipe, int16_t code) {
    const auto* sections = SectionsOf(run, pipe);
    const int32_t n = SectionCountOf(run, pipe);
    if (!sections || sections->empty()) return 0.0;
    // Record 0 is the start of the pipe, so n sections need n + 1 records. The smaller figure
    // keeps the index inside the stored records.
    const int32_t last = std::min<int32_t>(n, static_cast<int32_t>(sections->size()) - 1);
    if (code == 10) {
        // First record minus last: 100 and 95 give a loss of 5, or -5 when the flow is reversed.
        const double loss = static_cast<double>((*sections)[0].PressureStatic) - (*sections)[static_cast<size_t>(last)].PressureStatic;
        return run.flow.pipe(pipe).OutputFlowPipe < 0.0 ? -loss : loss;
    }
    double sum = 0.0;
    // Starts at 1 because a record holds the losses of the section that ends at it.
    for (int32_t i = 1; i <= last; ++i) {
        const PipeSectionRecord& r = (*sections)[static_cast<size_t>(i)];
        switch (code) {
        case 18:
        case 24: sum += r.PressureLossStaticFriction; break;
        case 19: sum += r.PressureLossStaticComponent; break;
        case 20: sum += r.PressureLossStaticAcceleration; break;
        case 21: sum += r.PressureLossGravity; break;
        // The total friction drop: wall friction and the fittings spread along the pipe.
        case 142: sum += static_cast<double>(r.PressureLossStaticFriction) + r.PressureLossStaticComponent; break;
        // An unknown code ends the whole function with 0.
        default: return 0.0;
        }
    }
    return sum;
}

// Mean of the section coefficients weighted by section length. A coefficient of 2 over the first
// 10 ft and 4 over the next 30 ft gives (20 + 120) / 40 = 3.5.
double GetPipeAverageOverallCoefficient(const FlowRun& run, int32_t pipe) {
    const SolverPipe& p = run.flow.pipe(pipe);
    // A pipe of no length has no mean coefficient.
    if (!(p.LengthTotalFeet > 0.0)) return COMMON::GetSentinelValue(3, false);
    const auto* sections = SectionsOf(run, pipe);
    if (!sections) return 0.0;
    const int32_t last = std::min<int32_t>(p.NumCompSections, static_cast<int32_t>(sections->size()) - 1);
    double sum = 0.0;
    for (int32_t i = 1; i <= last; ++i) {
        const auto& r = (*sections)[static_cast<size_t>(i)];
        const auto& q = (*sections)[static_cast<size_t>(i - 1)];
        // Length is the distance from the start of the pipe, so the section's own length is the
        // difference of two records.
        sum += static_cast<double>(r.ConvectionCoefficientOverall) * (static_cast<double>(r.Length) - q.Length);
    }
    return sum / p.LengthTotalFeet;
}

// Heat taken up by the fluid: mass flow times the rise in stagnation enthalpy plus the work
// against the body force. Negative means heat given off when the flow is positive.
double GetPipeHeatRate(const FlowRun& run, int32_t pipe) {
    const SolverPipe& p = run.flow.pipe(pipe);
    if (p.HeatTransferModel == 0) return 0.0;
    const double m = p.OutputFlowPipe;
    // Without height change or body force the potential term is zero, and the two end enthalpies
    // are enough.
    if (p.SinePipe == 0.0f || run.flow.SystemProperties.Gravity == 0.0f)
        return m * (p.OutputEnthalpyStag[2] - p.OutputEnthalpyStag[1]);
    // The body force (g's) at a height along the pipe: gravity, or the centripetal force of a turning model.
    auto bodyForce = [&p, &system = run.flow.SystemProperties](double height) {
        if (system.AccelerationSource == 0) return static_cast<double>(system.Gravity);
        if (system.AccelerationSource != 1) return 0.0;
        // The radius is the elevation of the pipe's first end plus the height gained since.
        const double r = p.ElevationFeetAt[1] + height;
        // In this mode Gravity holds turns per minute; 60 gives 6.2831854 radians per second.
        const double w = 6.2831854 * std::fabs(system.Gravity) / 60.0;
        // Negative because the force points away from the axis, opposite to gravity acting
        // downwards.
        return -(r / kGc * w * w);
    };
    const auto* sections = SectionsOf(run, pipe);
    const int32_t last =
        sections ? std::min<int32_t>(SectionCountOf(run, pipe), static_cast<int32_t>(sections->size()) - 1) : 0;
    if (last < 1) {
        // Stored results put back into the solver hold the pipe's ends and no sections: the rise is counted
        // from end to end, at the body force of mid-height (exact for the linear force of a turning model), and
        // with the ends' enthalpies as the sections hold them (single precision), so that the figure is the run's.
        const double rise = p.LengthTotalFeet * p.SinePipe;
        const double h1 = static_cast<float>(p.OutputEnthalpyStag[1]), h2 = static_cast<float>(p.OutputEnthalpyStag[2]);
        return m * ((h2 - h1) + bodyForce(rise / 2.0) * rise * kGc / kGcJ);
    }
    double sum = 0.0;
    for (int32_t i = 0; i < last; ++i) {
        const auto& a = (*sections)[static_cast<size_t>(i)];
        const auto& b = (*sections)[static_cast<size_t>(i + 1)];
        // Taken at the middle of the section. For a force that grows linearly with radius, this
        // gives the exact work over the section.
        const double g = bodyForce((static_cast<double>(a.Length) + b.Length) / 2.0 * p.SinePipe);
        // Sections are summed because the body force may change with height; the enthalpy
        // differences alone would cancel down to the two ends.
        sum += m * ((static_cast<double>(b.EnthalpyStagnation) - a.EnthalpyStagnation) +
                    g * (static_cast<double>(b.Length) - a.Length) * p.SinePipe * kGc / kGcJ);
    }
    return sum;
}

double GetPipeComponentLossFactor(const FlowRun& run, int32_t pipe) {
    const SolverPipe& p = run.flow.pipe(pipe);
    // The product is rounded to single precision before it is returned as a double.
    return static_cast<float>(p.AddLossK * p.DesignFactorLosses);
}

}  // namespace SOLVMOD
