// Pipe-end states: the Mach number, static state and stagnation state at the end of a pipe from what the
// upstream side fixes (stagnation pressure with temperature or enthalpy, static pressure, fixed temperature).
#include <cmath>
#include <string>

#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

using namespace detail;

namespace {

// Relative change at which an iteration has converged. The progress watch starts at a hundred
// times this, 1e-4.
constexpr double kTolerance = 1e-6;

// The convergence, progress-watch and failure bookkeeping that every pipe-end iteration shares.
class EndIteration {
public:
    // EndLoop leaves the loop but still runs the closing steps of the routine. EndRoutine returns
    // at once, so outputs written after the loop, such as h0 or Cp, keep what the caller passed
    // in.
    enum class Next { Continue, EndLoop, EndRoutine };

    // limitCode is recorded when the iteration limit is passed, progressCode goes to the progress
    // watch. The run is held by reference and must outlive this object.
    EndIteration(const FlowRun& run, int32_t pipe, const char* text, int16_t limitCode, int16_t progressCode,
                 bool endOnlyOnMinusFive)
        : run_(run),
          pipe_(pipe),
          text_(text),
          limitCode_(limitCode),
          progressCode_(progressCode),
          endOnlyOnMinusFive_(endOnlyOnMinusFive) {}

    // After a pass that moved the iterated value from previous to value.
    Next afterPass(double value, double previous) {
        ++passes_;
        // A zero value cannot be divided by and counts as settled.
        if (value == 0.0) {
            change_ = 0.0;
            return Next::EndLoop;
        }
        change_ = std::fabs((value - previous) / value);
        // Far from convergence large swings are normal, so progress is judged once the relative
        // change is below 1e-4.
        if (change_ < 100.0 * kTolerance && run_.flow.Settings.AutoDetectLocal) {
            // The pipe number is negated in the bookkeeping, so pipe 1 appears there as object -1.
            CheckLocalConvergenceProgress(run_, -pipe_, text_, progressCode_, change_, kTolerance, counter_, best_);
            const int32_t s = run_.flow.SolverStatus;
            // With the flag set, a status of -6 lets the iteration go on; without it, anything
            // from -5 downwards ends the routine.
            if (endOnlyOnMinusFive_ ? s == -5 : s <= -5) return Next::EndRoutine;
            if (counter_ == -2) return Next::EndLoop;
        }
        // The limit is tested after counting, so with a limit of 1 the second pass is the one that
        // ends the loop.
        if (change_ < kTolerance || passes_ > run_.flow.Settings.MaximumLocalIterations) return Next::EndLoop;
        return Next::Continue;
    }

    int32_t passes() const { return passes_; }

    // Records the iteration limit when the value moved, and tells whether the state is unchanged.
    bool finish(double value, double entry) {
        // Compares against the value on entry to the routine, not the previous pass. A zero result
        // equals the entry state only if that was zero too.
        const bool differs = value == 0.0 ? entry != 0.0 : std::fabs((value - entry) / value) > kTolerance;
        if (differs) {
            if (passes_ > run_.flow.Settings.MaximumLocalIterations)
                RecordLocalIterationFailure(run_, -pipe_, text_, limitCode_, change_, kTolerance);
            return false;
        }
        return true;
    }

private:
    const FlowRun& run_;
    int32_t pipe_;
    std::string text_;
    int16_t limitCode_, progressCode_;
    bool endOnlyOnMinusFive_;
    int32_t passes_ = 0;
    // Handed to the progress watch on each call and carried between passes; -2 coming back ends
    // the loop.
    int32_t counter_ = -1;
    double best_ = 0.0;
    // Starts at 1 so that an iteration without a pass does not look converged.
    double change_ = 1.0;
};

// Puts a value back to its entry value when it lies within 5e-6 of it, so an unchanged state stays bit for bit.
void RestoreIfClose(double& value, double entry) {
    if (value == entry) return;
    // For an entry of 100, a result of 100.0003 is off by 3e-6 and goes back to 100, while 100.001
    // is off by 1e-5 and stays. A zero result is left alone, as it cannot be divided by.
    if (value != 0.0 && std::fabs((value - entry) / value) <= 5e-6) value = entry;
}

// Keeps the sonic velocity and specific heat of the latest evaluation, so a belongs to the state
// last passed to evaluate unless the caller overwrites it. Compressibility and k go straight into
// the caller's variables.
struct Fluid {
    const FlowRun& run;
    double a = 0.0;
    float cp = 0.0f;
    void evaluate(int32_t pipe, double T, double P, double& k, double& Z) {
        float mu = 0.0f, cond = 0.0f, re = 0.0f;
        EvaluateFluidState(run, pipe, T, P, cp, k, Z, a, false, 0.0, mu, cond, re, false, false);
    }
};

// Forms the flow parameter from the stagnation state and inverts it for the Mach number. The
// result depends on Z and k, which is why the callers repeat it as the static state moves.
double MachFromFlow(const FlowRun& run, int32_t pipe, double P0, double T0, double flow, double Z, double k) {
    const SolverPipe& p = run.flow.pipe(pipe);
    return ComputeMachFromFlowParameter(run, ComputeFlowParameter(P0, T0, flow, p.Area), Z, k,
                                        PipeGasConstant(run, pipe));
}

bool IsIsothermal(const FlowRun& run, int32_t pipe) { return run.flow.pipe(pipe).HeatTransferModel == 1; }

// The Mach number as the section march takes it: the velocity over the sonic velocity at the static state.
double MachFromDensityAndSonicVelocity(const FlowRun& run, int32_t pipe, double flow, double P, double T, double Z,
                                       double a) {
    const SolverPipe& p = run.flow.pipe(pipe);
    double R = PipeGasConstant(run, pipe);
    const double rho = ComputeDensity(run, pipe, P, T, R, Z);
    // A flow of 20 through an area of 0.5 at density 0.2 and sonic velocity 1000 gives 20 / 0.5 /
    // 0.2 / 1000 = 0.2. Zero stands in when a divisor is not positive.
    const double M = (rho > 0.0 && a > 0.0 && p.Area > 0.0) ? std::fabs(flow) / p.Area / rho / a : 0.0;
    return std::min(M, 1.0);
}

// IF97 steam is far enough from a perfect gas that the flow-parameter Mach number (from Z and k) and the
// velocity over the IF97 sonic velocity differ by about 2 %, more than a Mach step of a fine march: a pipe inlet
// that took the first while the march takes the second would see the Mach number jump in its first section.
bool MachFromSonicVelocity(const FlowRun& run) { return detail::IsSteam(run); }

}  // namespace

// Stagnation pressure and temperature are given; the static state, Mach number and h0 are found.
// The Mach number sets the static state, whose Z and k give the next Mach number, until it stops
// moving. The entry values serve for comparison, as the first Mach number comes from the
// stagnation state.
void SolvePipeInletFromStagnation(const FlowRun& run, int32_t pipe, double flow, double P0, double T0, double& h0,
                                  double& P, double& T, double& M, double& Z, double& k) {
    // Taken before the first evaluation, which overwrites k and Z.
    const double eP = P, eT = T, eM = M, eZ = Z, eK = k;
    EndIteration it(run, pipe, "Mach Number", 218, 318, false);
    Fluid fluid{run};
    fluid.evaluate(pipe, T0, P0, k, Z);
    if (PropertyFailed(run)) return;
    M = MachFromFlow(run, pipe, P0, T0, flow, Z, k);
    const bool isothermal = IsIsothermal(run, pipe);
    // The wall holds the static temperature at ambient, so in the loop the pressure alone follows
    // the Mach number.
    if (isothermal) T = run.flow.pipe(pipe).AmbientTemperatureDegR;
    if (M != 0.0) {
        for (;;) {
            const double Mprev = M;
            if (isothermal) {
                float cp = -1.0f;
                P = ComputeStaticPressure(run, pipe, P0, M, k, T0, T, cp);
            } else {
                ComputeStaticState(run, pipe, P0, T0, M, k, P, T, T);
            }
            fluid.evaluate(pipe, T, P, k, Z);
            if (PropertyFailed(run)) return;
            if (!isothermal && MachFromSonicVelocity(run)) {
                M = MachFromDensityAndSonicVelocity(run, pipe, flow, P, T, Z, fluid.a);
                if (PropertyFailed(run)) return;
            } else {
                M = MachFromFlow(run, pipe, P0, T0, flow, Z, k);
            }
            const auto next = it.afterPass(M, Mprev);
            if (next == EndIteration::Next::EndRoutine) return;
            if (next == EndIteration::Next::EndLoop) break;
        }
    } else if (!isothermal) {
        ComputeStaticState(run, pipe, P0, T0, M, k, P, T, T);
    } else {
        // With no flow the static and stagnation pressures coincide, while T keeps the ambient
        // value set above.
        P = P0;
    }
    const double h = ComputeEnthalpy(run, T, P, pipe);
    if (PropertyFailed(run)) return;
    // Static enthalpy plus the kinetic part, with the velocity as a times M. Without flow the
    // second term vanishes.
    h0 = h + fluid.a * fluid.a * M * M / 2.0 / kGcJ;
    // Entry values come back only if one pass was enough. SolvePipeInletFromEnthalpy restores them
    // after any number of passes.
    if (it.finish(M, eM) && it.passes() == 1) {
        M = eM;
        RestoreIfClose(P, eP);
        RestoreIfClose(T, eT);
        RestoreIfClose(Z, eZ);
        RestoreIfClose(k, eK);
    }
}

// Here the stagnation enthalpy is given and T0 is a result. The static enthalpy is h0 less the
// kinetic energy; it gives T, then the density, and from that the next Mach number.
void SolvePipeInletFromEnthalpy(const FlowRun& run, int32_t pipe, double flow, double P0, double& T0, double h0,
                                double& P, double& T, double& M, double& Z, double& k) {
    const double eT0 = T0, eP = P, eT = T, eM = M, eZ = Z, eK = k;
    const SolverPipe& p = run.flow.pipe(pipe);
    double R = PipeGasConstant(run, pipe);
    EndIteration it(run, pipe, "Mach Number", 202, 302, true);
    Fluid fluid{run};
    T0 = ComputeTemperatureFromEnthalpy(run, h0, P0, pipe);
    fluid.evaluate(pipe, T0, P0, k, Z);
    if (PropertyFailed(run)) return;
    M = MachFromFlow(run, pipe, P0, T0, flow, Z, k);
    ComputeStaticState(run, pipe, P0, T0, M, k, P, T, -1.0);
    // The evaluation above was made at the stagnation state, so the sonic velocity is taken again
    // at the static one before it enters the kinetic energy.
    fluid.a = ComputeSonicVelocity(run, pipe, T, P, Z, k, R);
    double h = h0 - (fluid.a * M) * (fluid.a * M) / 2.0 / kGcJ;
    T = ComputeTemperatureFromEnthalpy(run, h, P, pipe);
    T0 = ComputeStagnationTemperature(run, pipe, T, P, M, k, T0);
    fluid.evaluate(pipe, T, P, k, Z);
    if (run.flow.SolverStatus <= -5) return;
    const bool isothermal = IsIsothermal(run, pipe);
    // Replaces the temperature just found from the enthalpy, since an isothermal end is fixed by
    // its surroundings.
    if (isothermal) T = p.AmbientTemperatureDegR;
    if (M != 0.0) {
        for (;;) {
            const double Mprev = M;
            if (isothermal) {
                // T0 must follow the latest Mach number first, because the flow parameter below is
                // built from it.
                T0 = ComputeStagnationTemperature(run, pipe, T, P, M, k, T0);
                fluid.evaluate(pipe, T, P, k, Z);
                if (PropertyFailed(run)) return;
                M = MachFromFlow(run, pipe, P0, T0, flow, Z, k);
                float cp = -1.0f;
                P = ComputeStaticPressure(run, pipe, P0, M, k, T0, T, cp);
                Z = GetCompressibilityFactor(run, pipe, P, T, Z);
            } else {
                // Uses the sonic velocity and Mach number of the previous pass; both are renewed
                // further down.
                h = h0 - (fluid.a * M) * (fluid.a * M) / 2.0 / kGcJ;
                float cp = -1.0f;
                P = ComputeStaticPressure(run, pipe, P0, M, k, T0, T, cp);
                T = ComputeTemperatureFromEnthalpy(run, h, P, pipe);
                fluid.evaluate(pipe, T, P, k, Z);
                if (PropertyFailed(run)) return;
                const double rho = ComputeDensity(run, pipe, P, T, R, Z);
                if (PropertyFailed(run)) return;
                M = (rho > 0.0 && fluid.a > 0.0 && p.Area > 0.0) ? std::fabs(flow) / p.Area / rho / fluid.a : 0.0;
                // A flow that the area cannot carry is held at sonic velocity.
                if (M > 1.0) M = 1.0;
                T0 = ComputeStagnationTemperature(run, pipe, T, P, M, k, T0);
            }
            const auto next = it.afterPass(M, Mprev);
            if (next == EndIteration::Next::EndRoutine) return;
            if (next == EndIteration::Next::EndLoop) break;
            // Close to sonic the value may creep without reaching 1e-6. Going from 0.99520 to
            // 0.99525 is a step of 5e-5 and ends the loop here.
            if (M > 0.99 && Mprev > 0.99 && std::fabs(M - Mprev) < 1e-4) break;
            // Unlike EndRoutine, this still reaches the closing comparison with the entry state.
            if (run.flow.SolverStatus < 0) break;
        }
    }
    if (it.finish(M, eM)) {
        M = eM;
        RestoreIfClose(T0, eT0);
        RestoreIfClose(P, eP);
        RestoreIfClose(T, eT);
        RestoreIfClose(Z, eZ);
        RestoreIfClose(k, eK);
    }
}

// Static pressure and stagnation enthalpy are given; P0, T0, T and M are found. M and k are read
// on entry for the first P0, so the caller has to supply a usable guess for both.
void SolvePipeEndStaticState(const FlowRun& run, int32_t pipe, double flow, double& P0, double& T0, double h0, double P,
                             double& T, double& M, double& Z, double& k) {
    const double eP0 = P0, eT0 = T0, eT = T, eM = M, eZ = Z, eK = k;
    const SolverPipe& p = run.flow.pipe(pipe);
    double R = PipeGasConstant(run, pipe);
    EndIteration it(run, pipe, "Mach Number", 203, 303, false);
    Fluid fluid{run};
    float cp = -1.0f;
    // This P0 is a starting value, there to turn h0 into a temperature; it is replaced below once
    // T and M are known.
    P0 = ComputeStagnationPressure(run, -1, P, M, k, T0, T, cp);
    T0 = ComputeTemperatureFromEnthalpy(run, h0, P0, pipe);
    fluid.evaluate(pipe, T0, P0, k, Z);
    if (PropertyFailed(run)) return;
    M = MachFromFlow(run, pipe, P0, T0, flow, Z, k);
    T = ComputeStaticTemperature(run, pipe, T0, P, M, k, -1.0);
    fluid.a = ComputeSonicVelocity(run, pipe, T, P, Z, k, R);
    double h = h0 - fluid.a * fluid.a * M * M / 2.0 / kGcJ;
    T = ComputeTemperatureFromEnthalpy(run, h, P, pipe);
    // From here on the stagnation state is derived from the static one, which holds the given
    // pressure.
    ComputeStagnationState(run, pipe, P, T, M, k, P0, T0, -1.0);
    fluid.evaluate(pipe, T, P, k, Z);
    if (PropertyFailed(run)) return;
    if (M != 0.0) {
        for (;;) {
            const double Mprev = M;
            h = h0 - fluid.a * fluid.a * M * M / 2.0 / kGcJ;
            T = ComputeTemperatureFromEnthalpy(run, h, P, pipe);
            fluid.evaluate(pipe, T, P, k, Z);
            if (PropertyFailed(run)) return;
            const double rho = ComputeDensity(run, pipe, P, T, R, Z);
            if (PropertyFailed(run)) return;
            M = (rho > 0.0 && fluid.a > 0.0 && p.Area > 0.0) ? std::fabs(flow) / p.Area / rho / fluid.a : 0.0;
            if (M > 1.0) M = 1.0;
            // Has to come after the new Mach number, so that P0 and T0 belong to the same pass as
            // M.
            ComputeStagnationState(run, pipe, P, T, M, k, P0, T0, -1.0);
            const auto next = it.afterPass(M, Mprev);
            if (next == EndIteration::Next::EndRoutine) return;
            if (next == EndIteration::Next::EndLoop) break;
            if (M > 0.99 && Mprev > 0.99 && std::fabs(M - Mprev) < 1e-4) break;
        }
    }
    if (it.finish(M, eM)) {
        M = eM;
        RestoreIfClose(T0, eT0);
        RestoreIfClose(T, eT);
        RestoreIfClose(P0, eP0);
        RestoreIfClose(Z, eZ);
        RestoreIfClose(k, eK);
    }
}

// T is given and stays put, so the iteration runs on the static pressure instead of the Mach
// number. M and k must hold a guess on entry, because the first pressure is built from them.
void SolveFixedTemperaturePipeEnd(const FlowRun& run, int32_t pipe, double flow, double P0, double& T0, double& h0,
                                  double& P, double T, double& M, double& Z, double& k) {
    const double eP = P, eT0 = T0, eM = M, eZ = Z, eK = k;
    EndIteration it(run, pipe, "Static Pressure", 217, 317, false);
    Fluid fluid{run};
    // Keeps k - 1 away from zero, by which the exponent divides.
    const double kk = k > 1.0001 ? k : 1.0001;
    // Isentropic relation: k = 1.4 and M = 0.5 give 1.05 to the power -3.5, about 0.843, so a P0
    // of 100 starts at 84.3.
    P = P0 * std::pow(1.0 + (kk - 1.0) / 2.0 * M * M, -kk / (kk - 1.0));
    for (;;) {
        const double Pprev = P;
        fluid.evaluate(pipe, T, P, k, Z);
        if (PropertyFailed(run)) return;
        T0 = ComputeStagnationTemperature(run, pipe, T, P, M, k, T0);
        M = MachFromFlow(run, pipe, P0, T0, flow, Z, k);
        float cp = -1.0f;
        P = ComputeStaticPressure(run, pipe, P0, M, k, T0, T, cp);
        const auto next = it.afterPass(P, Pprev);
        if (next == EndIteration::Next::EndRoutine) return;
        if (next == EndIteration::Next::EndLoop) break;
    }
    const double h = ComputeEnthalpy(run, T, P, pipe);
    if (PropertyFailed(run)) return;
    h0 = h + fluid.a * fluid.a * M * M / 2.0 / kGcJ;
    // The pressure decides whether the state is unchanged, as it is the iterated value; M is
    // restored along with the rest.
    if (it.finish(P, eP)) {
        P = eP;
        RestoreIfClose(M, eM);
        RestoreIfClose(T0, eT0);
        RestoreIfClose(Z, eZ);
        RestoreIfClose(k, eK);
    }
}

// A lighter solve with k and R supplied by the caller and held constant. Just Z, P, T0 and M are
// renewed per pass, starting from the entry values of M and Z.
void SolveAmbientTemperaturePipeEnd(const FlowRun& run, int32_t pipe, double& T, double P0, double& T0, double flow,
                                    double& P, double& M, double& Z, double R, float& Cp, double k) {
    const SolverPipe& p = run.flow.pipe(pipe);
    EndIteration it(run, pipe, "Mach Number", 215, 315, false);
    T = p.AmbientTemperatureDegR;
    // First guess without kinetic heating; the loop raises it as the Mach number becomes known.
    T0 = T;
    const double eM = M;
    for (;;) {
        const double Mprev = M;
        float cp = -1.0f;
        P = ComputeStaticPressure(run, pipe, P0, M, k, T0, T, cp);
        T0 = ComputeStagnationTemperature(run, pipe, T, P, M, k, T0);
        Z = GetCompressibilityFactor(run, pipe, P, T, Z);
        if (PropertyFailed(run)) return;
        M = ComputeMachFromFlowParameter(run, ComputeFlowParameter(P0, T0, flow, p.Area), Z, k, R);
        const auto next = it.afterPass(M, Mprev);
        if (next == EndIteration::Next::EndRoutine) return;
        if (next == EndIteration::Next::EndLoop) break;
    }
    // Called for its record of a passed iteration limit. The answer is dropped, so this routine
    // does not restore entry values.
    it.finish(M, eM);
    Cp = ComputeSpecificHeat(run, pipe, T, P);
}

}  // namespace SOLVMOD
