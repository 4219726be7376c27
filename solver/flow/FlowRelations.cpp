// One-dimensional compressible-flow relations: flow parameter and Mach number, stagnation and static
// states, sonic flow area, Fanno and isothermal friction parameters and their Mach solves, Reynolds number,
// friction factor and the pipe's density and stagnation enthalpy at an end.
#include <cmath>

#include "fluids/SystemProperties.h"
#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/JunctionLossTables.h"
#include "units/UnitsPressureTemperature.h"

namespace SOLVMOD {

using namespace detail;

namespace {

int32_t flowRelationsMaxLocal(const FlowRun& run) { return run.flow.Settings.MaximumLocalIterations; }

// k/(k − 1) kept finite when k reaches 1.
double PressureExponent(double k) {
    const double kk = k > 1.0001 ? k : 1.0001;
    return kk / (kk - 1.0);
}

bool RealGasFormApplies(const FlowRun& run, int32_t object) {
    if (!run.flow.Settings.UseImprovedStagStaticMethod) return false;
    if (run.flow.SystemProperties.GammaAccuracy != 1) return false;
    return object > 0 || (object == 0 && !IsLibrary(run));
}

// c of 1 + c M²: (k − 1)/2, or (k/2)(1 − 1/k′) with the uncorrected ratio k′ at the mean temperature.
double StagnationFactor(const FlowRun& run, int32_t object, double k, bool realGas, double Tmean, double P,
                        float* cpOut) {
    if (!realGas) return (k - 1.0) / 2.0;
    float cp = 0.0f, mu = 0.0f, cond = 0.0f, re = 0.0f;
    double kPrime = 0.0, Z = 0.0, a = 0.0;
    EvaluateFluidState(run, object, Tmean, P, cp, kPrime, Z, a, false, 0.0, mu, cond, re, false, true);
    if (cpOut) *cpOut = cp;
    if (!(kPrime > 0.0)) return (k - 1.0) / 2.0;
    return (k / 2.0) * (1.0 - 1.0 / kPrime);
}

}  // namespace

float ComputeFlowParameter(double P0, double T0, double flow, double area) {
    if (area * P0 == 0.0) return 0.0f;
    return static_cast<float>(std::fabs(flow) * std::sqrt(std::fabs(T0)) / (area * P0));
}

float ComputeMachFromFlowParameter(const FlowRun& run, float flowParameter, double Z, double k, double R) {
    if (flowParameter <= 9.99999993922529e-9f) return 0.0f;
    const float sonic = static_cast<float>(GetIsentropicFlowParameter(1.0, k, Z, R));
    if (!(sonic > 0.0f)) return 1.0f;
    float M = flowParameter / sonic;
    if (M > 1.0f) return 1.0f;
    float Mnew = M;
    for (int32_t pass = 1;; ++pass) {
        const float F = static_cast<float>(GetIsentropicFlowParameter(M, k, Z, R));
        Mnew = F > 0.0f ? flowParameter * M / F : 1.0f;
        if (Mnew > 0.99f && M > 0.99f && std::fabs(Mnew - M) < 1e-4f) break;
        if (std::fabs(Mnew - M) / Mnew < 1e-6f) break;
        if (pass >= flowRelationsMaxLocal(run) + 1) {
            run.flow.SolverStatus = Status::kMachFromFlowParameter;
            break;
        }
        M = Mnew;
    }
    return Mnew;
}

double ComputeStaticTemperature(const FlowRun& run, int32_t object, double T0, double P, double M, double k,
                                double Tguess) {
    const bool real = RealGasFormApplies(run, object);
    double c = (k - 1.0) / 2.0;
    if (real) {
        const double Tg = Tguess >= 0.0 ? Tguess : T0 / (1.0 + (k - 1.0) / 2.0 * M * M);
        c = StagnationFactor(run, object, k, true, (T0 + Tg) / 2.0, P, nullptr);
    }
    return ClampTemperatureToPropertyRange(run, T0 / (1.0 + c * M * M));
}

double ComputeStagnationTemperature(const FlowRun& run, int32_t object, double T, double P, double M, double k,
                                    double T0guess) {
    const bool real = RealGasFormApplies(run, object);
    double c = (k - 1.0) / 2.0;
    if (real) {
        const double T0g = T0guess >= 0.0 ? T0guess : T * (1.0 + (k - 1.0) / 2.0 * M * M);
        c = StagnationFactor(run, object, k, true, (T + T0g) / 2.0, P, nullptr);
    }
    return ClampTemperatureToPropertyRange(run, T * (1.0 + c * M * M));
}

namespace {

double MeanOfPositive(double T0, double T) {
    if (T0 > 0.0 && T > 0.0) return (T0 + T) / 2.0;
    return T0 > 0.0 ? T0 : T;
}

}  // namespace

double ComputeStaticPressure(const FlowRun& run, int32_t object, double P0, double M, double k, double T0, double T,
                             float& Cp) {
    const bool real = RealGasFormApplies(run, object) && (T0 > 0.0 || T > 0.0);
    const double c = StagnationFactor(run, object, k, real, MeanOfPositive(T0, T), P0, &Cp);
    return ClampPressureToPropertyRange(run, P0 * std::pow(1.0 + c * M * M, -PressureExponent(k)));
}

double ComputeStagnationPressure(const FlowRun& run, int32_t object, double P, double M, double k, double T0, double T,
                                 float& Cp) {
    const bool real = RealGasFormApplies(run, object) && (T0 > 0.0 || T > 0.0);
    const double c = StagnationFactor(run, object, k, real, MeanOfPositive(T0, T), P, &Cp);
    return ClampPressureToPropertyRange(run, P * std::pow(1.0 + c * M * M, PressureExponent(k)));
}

void ComputeStaticState(const FlowRun& run, int32_t object, double P0, double T0, double M, double k, double& P,
                        double& T, double Tguess) {
    const bool real = RealGasFormApplies(run, object);
    double c = (k - 1.0) / 2.0;
    if (real) {
        const double Tg = Tguess >= 0.0 ? Tguess : T0 / (1.0 + (k - 1.0) / 2.0 * M * M);
        c = StagnationFactor(run, object, k, true, (T0 + Tg) / 2.0, P0, nullptr);
    }
    const double b = 1.0 + c * M * M;
    T = ClampTemperatureToPropertyRange(run, T0 / b);
    P = ClampPressureToPropertyRange(run, P0 * std::pow(b, -PressureExponent(k)));
}

void ComputeStagnationState(const FlowRun& run, int32_t object, double P, double T, double M, double k, double& P0,
                            double& T0, double T0guess) {
    const bool real = RealGasFormApplies(run, object);
    double c = (k - 1.0) / 2.0;
    if (real) {
        const double T0g = T0guess >= 0.0 ? T0guess : T * (1.0 + (k - 1.0) / 2.0 * M * M);
        c = StagnationFactor(run, object, k, true, (T + T0g) / 2.0, P, nullptr);
    }
    const double b = 1.0 + c * M * M;
    T0 = ClampTemperatureToPropertyRange(run, T * b);
    P0 = ClampPressureToPropertyRange(run, P * std::pow(b, PressureExponent(k)));
}

void ComputeStagnationFromStatic(const FlowRun& run, int32_t pipe, double flow, double& P0, double& T0, double& h0,
                                 double P, double T, double& M, double& Z, double& k) {
    double R = PipeGasConstant(run, pipe);
    float cp = 0.0f, mu = 0.0f, cond = 0.0f, re = 0.0f;
    double a = 0.0;
    EvaluateFluidState(run, pipe, T, P, cp, k, Z, a, false, flow, mu, cond, re, false, false);
    if (PropertyFailed(run)) return;
    const double rho = ComputeDensity(run, pipe, P, T, R, Z);
    if (PropertyFailed(run)) return;
    const double A = run.flow.pipe(pipe).Area;
    const double V = (rho > 0.0 && A > 0.0) ? std::fabs(flow) / (A * rho) : 0.0;
    M = a > 0.0 ? V / a : 0.0;
    if (M > 1.0) M = 0.999;
    ComputeStagnationState(run, pipe, P, T, M, k, P0, T0, -1.0);
    const double h = ComputeEnthalpy(run, T, P, pipe);
    if (PropertyFailed(run)) return;
    h0 = h + V * V / 2.0 / kGcJ;
}

double ComputeSonicFlowArea(const FlowRun& run, int32_t pipe, double flow, double T0, double P0, double Zguess,
                            double k, double R) {
    const double Pstar = P0 * std::pow(1.0 + (k - 1.0) / 2.0, -PressureExponent(k));
    const double Tstar = ComputeStaticTemperature(run, pipe, T0, Pstar, 1.0, k, -1.0);
    const double Zstar = ComputeCompressibilityFactor(run, 1, Pstar, Tstar, Zguess, 0);
    const double F1 = GetIsentropicFlowParameter(1.0, k, Zstar, R);
    if (!(P0 * F1 > 0.0)) return 0.0;
    return std::fabs(flow) * std::sqrt(std::fabs(T0)) / (P0 * F1);
}

double ComputeFannoParameter(double M, double k) {
    if (M == 0.0 || k == 0.0) return 0.0;
    const double x = M * M;
    return (1.0 - x) / (k * x) + (k + 1.0) / (2.0 * k) * std::log((k + 1.0) * x / (2.0 * (1.0 + (k - 1.0) / 2.0 * x)));
}

double ComputeFannoParameterSlope(double M, double k) {
    if (M == 0.0 || k == 0.0) return 0.0;
    const double x = M * M;
    const double b = (k + 1.0) / (2.0 * k), c = (k - 1.0) / 2.0;
    return -1.0 / (k * x * x) + b / x - b * c / (1.0 + c * x);
}

double ComputeIsothermalParameter(double M, double k) {
    if (M == 0.0 || k == 0.0) return 0.0;
    const double x = M * M;
    return (1.0 - k * x) / (k * x) + std::log(k * x);
}

double ComputeIsothermalParameterSlope(double M, double k) {
    if (M == 0.0 || k == 0.0) return 0.0;
    const double x = M * M;
    return -1.0 / (k * x * x) + 1.0 / x;
}

bool FrictionRelationReachesMachLimit(int16_t heatTransferModel, double M, double k, double machLimit, double fLD) {
    using Model = HeatTransferModelCode;
    const auto model = static_cast<Model>(heatTransferModel);
    if (model != Model::Isothermal && model != Model::Adiabatic) return false;
    if (!(M > 0.0) || !(M < machLimit) || !(k > 1.0) || !(fLD > 0.0)) return false;
    // The parameters give f L / D from M to the end of the relation (Mach 1/sqrt(k) or 1); from M to the limit
    // is their difference.
    const auto parameter = model == Model::Isothermal ? ComputeIsothermalParameter : ComputeFannoParameter;
    const double toLimit = parameter(M, k) - parameter(machLimit, k);
    return toLimit > 0.0 && fLD > toLimit;
}

namespace {

using Parameter = double (*)(double, double);

double SolveFrictionMach(const FlowRun& run, double Mk, int16_t mode, double k, float fLD, bool& choked, double& Mu,
                         double limit, Parameter parameter, Parameter slope, int32_t failureStatus) {
    const float Pk = static_cast<float>(parameter(Mk, k));
    float target;
    if (mode == 2) {
        Mu = Mk;
        if (Pk < fLD) {
            choked = true;
            Mu = 1.0;
            return 1.0;
        }
        choked = false;
        target = Pk - fLD;
    } else {
        if (Mu < 0.0) Mu = Mk / 2.0;
        target = Pk + fLD;
        choked = Mk >= limit;
    }
    if (!(Mu > 0.0)) Mu = mode == 2 ? 0.5 : 0.01;
    double x = Mu * Mu;
    for (int pass = 1; pass <= 501; ++pass) {
        const double Mold = Mu;
        const double d = slope(Mu, k);
        if (d != 0.0 && std::isfinite(d)) x = x - (parameter(Mu, k) - target) / d;
        if (x > 0.0 && x < limit && std::isfinite(x)) {
            Mu = std::sqrt(x);
        } else {
            Mu = mode == 1 ? Mu / 2.0 : (Mu + 1.0) / 2.0;
            x = Mu * Mu;
        }
        if (std::fabs(Mu - Mold) < 9.999999747378752e-6) return Mu;
    }
    run.flow.SolverStatus = failureStatus;
    return 0.0;
}

}  // namespace

double SolveAdiabaticMachNumber(const FlowRun& run, double Mk, int16_t mode, double k, float fLD, bool& choked,
                                double& Mu) {
    return SolveFrictionMach(run, Mk, mode, k, fLD, choked, Mu, 1.0, ComputeFannoParameter, ComputeFannoParameterSlope,
                             Status::kAdiabaticMach);
}

double SolveIsothermalMachNumber(const FlowRun& run, double Mk, int16_t mode, double k, float fLD, bool& choked,
                                 double& Mu, double limit) {
    return SolveFrictionMach(run, Mk, mode, k, fLD, choked, Mu, limit, ComputeIsothermalParameter,
                             ComputeIsothermalParameterSlope, Status::kIsothermalMach);
}

float ComputeReynoldsNumber(const FlowRun& run, int32_t pipe, double flow, double T, double P, int16_t flag1,
                            int16_t flag2, double& density, double& k, double& a, float& viscosity) {
    const double m = std::fabs(flow);
    SolverPipe& p = run.flow.pipe(pipe);
    if (!(flag1 == -1 && flag2 == -1)) {
        if (run.flow.Settings.UseFilmReynolds && p.HeatTransferModel == 2 && flag1 == 0) {
            double R = p.OutputRg[1] > 0 ? p.OutputRg[1] : Component(run, 1).R;
            double Z = p.OutputZ[1];
            if (flag2 != -1) {
                float cp = 0.0f, mu = 0.0f, cond = 0.0f, re = 0.0f;
                double z = Z;
                EvaluateFluidState(run, pipe, T, P, cp, k, z, a, false, flow, mu, cond, re, false, false);
                if (PropertyFailed(run)) return 0.0f;
                density = ComputeDensity(run, pipe, P, T, R, Z);
                if (PropertyFailed(run)) return 0.0f;
            }
            const double V = (density > 0.0 && p.Area > 0.0) ? m / density / p.Area : 0.0;
            const double Tfilm = ComputeStagnationTemperature(run, pipe, T, P, a > 0.0 ? V / a : 0.0, k, -1.0);
            viscosity = ComputeViscosity(run, pipe, Tfilm, P);
        } else {
            viscosity = ComputeViscosity(run, pipe, T, P);
        }
        if (PropertyFailed(run)) return 0.0f;
    }
    // A fluid without viscosity data has no Reynolds number; 0 keeps the friction factor finite.
    if (!(viscosity > 0.0f) || !(p.Area > 0.0)) return 0.0f;
    return static_cast<float>(std::fabs(m * p.IDFeet / (p.Area * viscosity)));
}

namespace {

float ColebrookTurbulent(float Rc, float relativeRoughness) {
    float f = 0.25f / std::pow(std::log10(relativeRoughness + 5.74f / std::pow(Rc, 0.9f)), 2.0f);
    for (int pass = 1; pass <= 21; ++pass) {
        const float fnew = 1.0f / std::pow(1.14f - 2.0f * std::log10(relativeRoughness + 9.35f / (Rc * std::sqrt(f))), 2.0f);
        const bool done = std::fabs((fnew - f) / fnew) < 0.001f;
        f = fnew;
        if (done) break;
    }
    return f;
}

}  // namespace

float ComputeFrictionFactor(const FlowRun& run, int32_t pipe, float reynolds) {
    if (std::fabs(reynolds) < 9.9999998245167e-14f) return 1.0f;
    const SolverPipe& p = run.flow.pipe(pipe);
    const float D = static_cast<float>(p.IDFeet);
    const float df = p.DesignFactor;
    const auto type = static_cast<RoughnessTypeCode>(p.RoughnessTypeSelect);
    switch (type) {
    case RoughnessTypeCode::ExplicitFrictionFactor: return df * p.RoughnessSelect;
    case RoughnessTypeCode::Weymouth: return df * 0.032f / std::cbrt(12.0f * D);
    case RoughnessTypeCode::Panhandle: {
        const float R = static_cast<float>(p.OutputRg[1] > 0 ? p.OutputRg[1] : Component(run, 1).R);
        // Standard volume at the run's own standard conditions, which its set-up worked out from the system
        // properties: the program-wide densities behind the unit converter are not this run's.
        const double toLbmPerSec = Units::standardFlowFactorToLbmPerSec(
            "scfh", static_cast<float>(run.losses.StdDensitySolver), static_cast<float>(run.losses.NormalDensitySolver));
        const float Q = toLbmPerSec > 0.0 ? static_cast<float>(std::fabs(p.OutputFlowPipe) / toLbmPerSec) : 0.0f;
        const float G = static_cast<float>(kAirGasConstant) / R;
        const float f = df * 0.1225f * std::pow(D / (Q * G), 0.1461f);
        // Before the pipe has a stored flow the relation has no value: the general relation stands in.
        if (Q > 0.0f && std::isfinite(f)) return f;
        break;
    }
    case RoughnessTypeCode::Frictionless: return 0.0f;
    default: break;
    }
    const float ReL = run.flow.SystemProperties.ReTransLam, ReT = run.flow.SystemProperties.ReTransTurb;
    const float R = std::fabs(reynolds);
    if (R < ReL) return df * 64.0f / R;
    const float Rc = R < ReT ? ReT : R;
    if (type == RoughnessTypeCode::HydraulicallySmooth && run.flow.Settings.UseAlternateSmoothFriction)
        return Rc <= 2e4f ? df * 0.3164f / std::pow(Rc, 0.25f) : df * 0.184f / std::pow(Rc, 0.2f);
    const float relative = D > 0.0f ? static_cast<float>(p.eps) / D : 0.0f;
    // The relation is a function of its two numbers alone, so its last answer stands for the same question.
    ColebrookAnswer& last = run.flow.LastColebrook;
    if (last.Reynolds != Rc || last.RelativeRoughness != relative)
        last = ColebrookAnswer{Rc, relative, ColebrookTurbulent(Rc, relative)};
    float f = last.Factor;
    if (R < ReT && ReT > ReL) f = 64.0f / ReL + (R - ReL) * (f - 64.0f / ReL) / (ReT - ReL);
    if (p.Geometry == 3 && Rc > ReL) f *= std::pow(Rc * p.Coil_D_Ratio * p.Coil_D_Ratio, 0.05f);
    return f * df;
}

double ComputePipeDensity(const FlowRun& run, int32_t pipe, int16_t location) {
    const SolverPipe& p = run.flow.pipe(pipe);
    const double R = p.OutputRg[1];
    auto staticDensity = [&](int e) {
        double P = 0.0, T = 0.0;
        ComputeStaticState(run, pipe, p.OutputPressureStag[e], p.OutputTemperatureStag[e], p.OutputMachNumber[e],
                           p.OutputGamma[e], P, T, -1.0);
        const double d = T * p.OutputZ[e] * R;
        return d != 0.0 ? P / d : 0.0;
    };
    if (GetPipeEndVelocity(run, pipe, location) == 0.0) {
        const int e = location == 2 ? 2 : 1;
        const double d = p.OutputTemperatureStag[e] * p.OutputZ[e] * R;
        return d != 0.0 ? 0.18504972755908966 * p.OutputPressureStag[e] / d : 0.0;
    }
    if (location == 1 || location == 2) return 0.18504972755908966 * staticDensity(location);
    return 0.09252486377954483 * (staticDensity(1) + staticDensity(2));
}

double ComputePipeStagnationEnthalpy(const FlowRun& run, int32_t pipe, int16_t location) {
    const SolverPipe& p = run.flow.pipe(pipe);
    auto staticAt = [&](int e, double& P, double& T) {
        ComputeStaticState(run, pipe, p.OutputPressureStag[e], p.OutputTemperatureStag[e], p.OutputMachNumber[e],
                           p.OutputGamma[e], P, T, -1.0);
    };
    if (location == 1 || location == 2) {
        double P = 0.0, T = 0.0;
        staticAt(location, P, T);
        const double h = ComputeEnthalpy(run, T, P, pipe);
        if (PropertyFailed(run)) return 0.0;
        const double V = p.OutputASonic[location] * p.OutputMachNumber[location];
        return h + V * V / 2.0 / kGcJ;
    }
    double P1 = 0.0, T1 = 0.0, P2 = 0.0, T2 = 0.0;
    staticAt(1, P1, T1);
    staticAt(2, P2, T2);
    const double h = ComputeEnthalpy(run, (T1 + T2) / 2.0, (P1 + P2) / 2.0, pipe);
    if (PropertyFailed(run)) return 0.0;
    const double V = (p.OutputASonic[1] * p.OutputMachNumber[1] + p.OutputASonic[2] * p.OutputMachNumber[2]) / 2.0;
    return h + V * V / 2.0 / kGcJ;
}

}  // namespace SOLVMOD
