// The record of the fluid state at each computing-section point of a pipe, with the split of each interval's
// static pressure change into gravity, acceleration, friction and fittings.
#include <algorithm>
#include <cmath>

#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/PipeSectionResults.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

using namespace detail;

namespace {

// The points of a pipe's computing sections: its inlet and the end of each section the march is set to take.
size_t expectedSectionPoints(const SolverPipe& p) {
    const int32_t sections = std::max<int32_t>({p.NumCompSections, p.NumCompSectionsMin, 1});
    return static_cast<size_t>(sections) + 1;
}

}  // namespace

void RecordPipeSectionResults(const FlowRun& run, int32_t point, double x, int32_t pipe, double flow, double P0,
                              double& T0, double h0, double M, double& T, double& P, double& Z, double g, float fe,
                              double U, double hi) {
    FlowSolverData& f = run.flow;
    if (pipe < 1) return;
    if (static_cast<int32_t>(f.PipeSectionResults.size()) <= pipe) f.PipeSectionResults.resize(static_cast<size_t>(pipe) + 1);
    if (static_cast<int32_t>(f.PipeSectionCount.size()) <= pipe) f.PipeSectionCount.resize(static_cast<size_t>(pipe) + 1, 0);
    auto& records = f.PipeSectionResults[static_cast<size_t>(pipe)];
    // A march records its points one at a time: sized for the sections the pipe is set to take, a march that
    // takes more grows them as it goes, and FitPipeSectionRecords gives back the slack that growth leaves.
    if (point == 0 && records.capacity() == 0) records.reserve(expectedSectionPoints(run.flow.pipe(pipe)));
    if (static_cast<int32_t>(records.size()) <= point) records.resize(static_cast<size_t>(point) + 1);
    int32_t& count = f.PipeSectionCount[static_cast<size_t>(pipe)];
    if (point == 0) count = 0;

    P0 = ClampPressureToPropertyRange(run, P0);
    P = ClampPressureToPropertyRange(run, P);
    T0 = ClampTemperatureToPropertyRange(run, T0);
    T = ClampTemperatureToPropertyRange(run, T);

    float cp = 0.0f, mu = 0.0f, cond = 0.0f, re = 0.0f;
    double k = 0.0, a = 0.0;
    EvaluateFluidState(run, pipe, T, P, cp, k, Z, a, true, flow, mu, cond, re, false, false);
    if (PropertyFailed(run)) return;

    const SolverPipe& p = run.flow.pipe(pipe);
    PipeSectionRecord& r = records[static_cast<size_t>(point)];
    r.Length = static_cast<float>(x);
    r.TemperatureStatic = static_cast<float>(T);
    r.TemperatureStagnation = static_cast<float>(T0);
    r.PressureStatic = static_cast<float>(P);
    r.PressureStagnation = static_cast<float>(P0);
    r.MachNumber = static_cast<float>(M);
    r.Gamma = static_cast<float>(k);
    r.CompressibilityFactor = static_cast<float>(Z);
    r.SonicVelocity = static_cast<float>(a);
    r.SpecificHeat = cp;
    r.Viscosity = mu;
    r.Conductivity = cond;
    r.ReynoldsNumber = re;
    r.EnthalpyStagnation = static_cast<float>(h0);

    const double sign = flow > 0.0 ? 1.0 : (flow < 0.0 ? -1.0 : 0.0);
    const double V = M * a * sign;
    r.Velocity = static_cast<float>(V);
    r.EnthalpyStatic = static_cast<float>(std::fabs(V) > 1e-6 ? h0 - V * V / 2.0 / kGcJ : h0);
    const double volume = V * p.Area;
    r.VolumetricFlowRate = static_cast<float>(volume);
    double rho, rho0;
    if (flow == 0.0 || volume == 0.0) {
        double R = p.OutputRg[1] > 0 ? p.OutputRg[1] : Component(run, 1).R;
        double z = 0.0;
        rho = ComputeDensity(run, pipe, P, T, R, z);
        rho0 = rho;
    } else {
        rho = std::fabs(flow / volume);
        rho0 = k > 1.0 ? rho * std::pow(T0 / T, 1.0 / (k - 1.0)) : rho;
    }
    r.DensityStatic = static_cast<float>(rho);
    r.DensityStagnation = static_cast<float>(rho0);

    const int16_t method = f.Settings.Method;
    const bool marchMethod = method >= 2 && method <= 5;
    if (x == 0.0) {
        r.PressureLossGravity = r.PressureLossStaticAcceleration = 0.0f;
        r.PressureLossStaticFriction = r.PressureLossStaticComponent = 0.0f;
        r.FrictionFactor = ComputeFrictionFactor(run, pipe, re);
        r.ConvectionCoefficientOverall = marchMethod ? static_cast<float>(U) : 0.0f;
        r.ConvectionCoefficientInternal = marchMethod ? static_cast<float>(hi) : 0.0f;
    } else {
        const PipeSectionRecord& q = point > 0 ? records[static_cast<size_t>(point - 1)] : r;
        const double Vm = (static_cast<double>(q.Velocity) + V) / 2.0;
        const double rhom = (static_cast<double>(q.DensityStatic) + rho) / 2.0;
        const double dV = q.Velocity - V;
        const double dx = x - q.Length;
        const double Kp = pipe < static_cast<int32_t>(f.PipeLossFactors.size()) ? f.PipeLossFactors[static_cast<size_t>(pipe)] : 0.0;
        const double D = p.IDFeet, L = p.LengthTotalFeet;
        const double fr = L > 0.0 ? fe - Kp * D / L : fe;
        r.FrictionFactor = static_cast<float>(fr);
        r.PressureLossGravity = static_cast<float>(-g);
        r.PressureLossStaticAcceleration = static_cast<float>(p.Area > 0.0 ? flow / p.Area * dV * kMomentumToPsi : 0.0);
        const double Lt = -rhom * Vm * Vm / 2.0 * fe * dx / D * kMomentumToPsi;
        if (Kp != 0.0 && dx != 0.0 && L > 0.0) {
            const double wall = fr * dx / D, fittings = Kp * dx / L;
            const double W = wall + fittings;
            r.PressureLossStaticFriction = static_cast<float>(W != 0.0 ? wall / W * Lt : 0.0);
            r.PressureLossStaticComponent = static_cast<float>(W != 0.0 ? fittings / W * Lt : 0.0);
        } else {
            r.PressureLossStaticFriction = static_cast<float>(Lt);
            r.PressureLossStaticComponent = 0.0f;
        }
        r.ConvectionCoefficientOverall = static_cast<float>(U);
        r.ConvectionCoefficientInternal = static_cast<float>(hi);
    }
    if (marchMethod) {
        r.WallTemperature = static_cast<float>(hi > 0.0 ? T0 - U * (T0 - p.AmbientTemperatureDegR) / hi : T0);
    } else {
        r.WallTemperature = 0.0f;
    }
    count = std::max(count, point);
}

void FitPipeSectionRecords(FlowSolverData& flow, int32_t pipe) {
    if (pipe < 1 || static_cast<size_t>(pipe) >= flow.PipeSectionResults.size()) return;
    auto& records = flow.PipeSectionResults[static_cast<size_t>(pipe)];
    // The points past this march's last, left by a longer march before it, stay as they were.
    if (records.capacity() > records.size()) records.shrink_to_fit();
}

void ClearPipeSectionRecords(FlowSolverData& flow) {
    for (auto& records : flow.PipeSectionResults) records.clear();
    std::fill(flow.PipeSectionCount.begin(), flow.PipeSectionCount.end(), 0);
}

}  // namespace SOLVMOD
