// The fluid state at a point: property range, compressibility, density, specific heats, sonic velocity and
// transport properties from the built-in gas data, the chemical library or the steam tables.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "fluids/steam/ASMEMod97.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "solver/flow/SolverChemLibConcentrations.h"
#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsPressureTemperature.h"

namespace SOLVMOD {

namespace detail {

// Turns a pressure in psia and a temperature in deg. R into the gas properties the pipe routines
// use, choosing by the run's property source between built-in curves, the chemical library and the
// steam tables. EvaluateFluidState is the combined path: it gets Cp, Z, k and the sonic velocity
// first, then, on request, the transport properties, density and Reynolds number. Library reads
// answer for one mixture shared through the network view, so RefreshMixture must run for the right
// object before them. Failures are recorded in the run's SolverStatus, which PropertyFailed tests
// between steps, so a returned number alone does not prove success.
FluidSource Source(const FlowRun& run) { return static_cast<FluidSource>(run.flow.SystemProperties.FluidDatabaseSource); }
bool IsBuiltIn(const FlowRun& run) { return Source(run) == FluidSource::BuiltIn; }
bool IsLibrary(const FlowRun& run) { return Source(run) == FluidSource::ChemicalLibrary; }
bool IsSteam(const FlowRun& run) { return Source(run) == FluidSource::Steam; }
bool PropertyFailed(const FlowRun& run) { return run.flow.SolverStatus == Status::kPropertyFailure; }

// Uses the gas constant stored at end 1 of the pipe and falls back to component 1 while that is
// still zero. An index that names no pipe reads pipe 1, by the rule of FlowSolverData::pipe.
double PipeGasConstant(const FlowRun& run, int32_t pipe) {
    const double R = run.flow.pipe(pipe).OutputRg[1];
    return R > 0 ? R : Component(run, 1).R;
}

void RefreshMixture(const FlowRun& run, int32_t object) {
    if (!IsLibrary(run)) return;
    // The sign of the object selects its kind and the magnitude its index: -7 becomes index 7 of
    // kind 1, and 7 becomes index 7 of kind 2.
    const int16_t kind = object < 0 ? 1 : 2;
    const int32_t index = object < 0 ? -object : object;
    // The mixture follows the object's concentrations whenever the set has several components, not only while
    // the balance mixes fluids: a model that one mixture supplies everywhere has its balance switched off, and
    // the library would otherwise answer for the last component it loaded.
    const int32_t n = NumberOfComponents(run);
    const bool tracking = run.flow.Settings.ConcentrationBalance || n > 1;
    SolverChemLibConcentrations objects(run);
    ChemLib::UpdateMixtureFromConcentrations(MixtureOf(run.net), objects, static_cast<int16_t>(n), static_cast<int16_t>(index), kind,
                                             tracking ? -1 : 0);
}

// Reads one library property for the mixture as it is currently loaded; the caller refreshes it
// first. Only error 5 marks the run as failed. Any other code is handed back in err together with
// the value, so the caller decides on a substitute, as the compressibility routines do with Z = 1.
double LibraryProperty(const FlowRun& run, int16_t selector, double P, double T, int16_t& err, int32_t saturationMode) {
    double p = P, t = T;
    err = 0;
    const double value = ChemLib::GetChemProperty(MixtureOf(run.net), selector, p, t, saturationMode, err);
    if (err == 5) {
        // No usable component: a failed property source, never a property of 0.
        run.flow.SolverStatus = Status::kPropertyFailure;
        return 0.0;
    }
    return value;
}

// The change is measured against the new value x: 200 after 198 gives 0.01. A zero x cannot be
// divided by, so it counts as no change when xp is zero too and as a full change of 1 otherwise.
double RelativeChange(double x, double xp) {
    if (x == 0.0) return xp == 0.0 ? 0.0 : 1.0;
    return std::fabs((x - xp) / x);
}

}  // namespace detail

using namespace detail;

namespace {

const char* SteamUnitText(int16_t code) {
    switch (code) {
    case 1: return "psia";
    case 2: return "deg. R";
    case 3: return "Btu/lbm";
    case 4: return "lbm/ft3";
    case 12: return "Btu/hr-ft-R";
    case 13: return "lbm/s-ft";
    case 14: return "Btu/lbm-R";
    case 16: return "ft/sec";
    default: return "None";
    }
}

// Cp/Cv limited to the range the relations accept.
double LimitGamma(double k) {
    // Values below 1 are lifted just above it, while exactly 1 passes through and is handled as a
    // limit case in GetIsentropicFlowParameter. NaN fails both comparisons and would pass
    // unchanged, so ComputeSpecificHeatRatio replaces it before calling.
    if (k < 1.0) return 1.0001;
    if (k > 3.0) return 3.0;
    return k;
}

bool UserGammaApplies(const FlowRun& run) {
    const SystemPropertiesRecord& system = run.flow.SystemProperties;
    // A user value of 1 or less is ignored and the ratio is computed from the property source
    // instead.
    return system.GammaSource == 1 && system.GammaUser > 1.0f;
}

// Z from a steam density: P = rho Z R T in the solver's mixed units.
double SteamZ(double P, double T, double rho, double R) {
    // A failed steam lookup returns a density of 0 and ends here. The small positive result keeps
    // later divisions by Z finite.
    if (rho <= 0.0 || T <= 0.0 || R <= 0.0) return 0.01;
    // The factor 0.08333333² / kInverseJ is about 5.404, the same as kDensityFactor, so this is
    // the density relation of ComputeDensity solved for Z.
    const double z = P / (T * rho * R * 0.08333333 * 0.08333333 / kInverseJ);
    return z > 0.0 ? z : 0.01;
}

// A built-in curve at T: polynomial or raw data column, in the fluid's curve unit, then its unit factor.
float BuiltInCurve(const FlowRun& run, int16_t type, const PropertyPolynomial& poly, int32_t rawColumn,
                   float unitFactor, double T) {
    const FluidComponent& c = Component(run, 1);
    const float x = ConvertFromRankine(T, c.TemperatureUnitCode);
    // A polynomial's result is returned as it stands, so its coefficients must already give the
    // solver's unit; only the raw-data branch applies unitFactor. An unknown curve type, or raw
    // data that is absent, gives 0.
    if (type == kCurvePolynomial) return poly.value(x);
    if (type == kCurveRawData && c.RawData) return c.RawData->GetInterpolatedValue(x, rawColumn, true) * unitFactor;
    return 0.0f;
}

}  // namespace

double ClampTemperatureToPropertyRange(const FlowRun& run, double T) {
    const FlowSolverData& f = run.flow;
    // The limits have no effect until SetSolverPropertyLimits has switched the check on.
    if (!f.rangeCheckOn) return T;
    if (T < f.lowerTemperature) return f.lowerTemperature;
    if (T > f.upperTemperature) return f.upperTemperature;
    return T;
}

double ClampPressureToPropertyRange(const FlowRun& run, double P) {
    const FlowSolverData& f = run.flow;
    if (!f.rangeCheckOn) return P;
    if (P < f.lowerPressure) return f.lowerPressure;
    if (P > f.upperPressure) return f.upperPressure;
    return P;
}

void SetSolverPropertyLimits(const FlowRun& run) {
    FlowSolverData& f = run.flow;
    // The defaults are restored first, so a limit since removed from the settings does not linger
    // from an earlier call.
    f.upperTemperature = 10000;
    f.lowerTemperature = 1e-5;
    f.upperPressure = 100000;
    f.lowerPressure = 0.001;
    const FlowRunSettings& s = f.Settings;
    if (CommonStrings::IsStringDefined(s.TempLimitUnits)) {
        // A setting of -10000 means not given, and each limit is tested separately. An upper limit
        // of 200 deg. F becomes 659.67 deg. R while an absent lower limit keeps its default.
        if (s.TempLimitUpper > -1e4) f.upperTemperature = Units::ConvertTemperature(s.TempLimitUpper, s.TempLimitUnits, "deg. R");
        if (s.TempLimitLower > -1e4) f.lowerTemperature = Units::ConvertTemperature(s.TempLimitLower, s.TempLimitUnits, "deg. R");
    }
    if (CommonStrings::IsStringDefined(s.PresLimitUnits)) {
        if (s.PresLimitUpper > -1e4) f.upperPressure = Units::ConvertPressure(s.PresLimitUpper, s.PresLimitUnits, "psia");
        if (s.PresLimitLower > -1e4) f.lowerPressure = Units::ConvertPressure(s.PresLimitLower, s.PresLimitUnits, "psia");
    }
    f.rangeCheckOn = true;
}

float ConvertFromRankine(double T, int16_t unitCode) {
    switch (unitCode) {
    // For example, 527.67 deg. R gives 20 under code 1, 68 under code 2 and 293.15 under code 3.
    // An unknown code gives 0, at which a polynomial returns its constant term.
    case 1: return static_cast<float>(T / 1.8 - 273.15);
    case 2: return static_cast<float>(T - 459.67);
    case 3: return static_cast<float>(T / 1.8);
    case 4: return static_cast<float>(T);
    default: return 0.0f;
    }
}

int16_t GetTemperatureUnitsIndex(const std::string& unit) {
    if (unit == "deg. C") return 1;
    if (unit == "deg. F") return 2;
    if (unit == "deg. K") return 3;
    // Any text other than the three exact spellings above is taken as deg. R.
    return 4;
}

double GetSteamPropertyValue(const FlowRun& run, int16_t code1, int16_t code2, int16_t wanted, double value1,
                             double value2) {
    // The steam tables count their wanted codes and results from 1.
    std::vector<double> results(2, 0.0);
    int16_t err = 0;
    ASMEMod97::GetSteamProperties(code1, value1, SteamUnitText(code1), code2, value2, SteamUnitText(code2), 1,
                                  {0, wanted}, results, 2, err);
    if (err == 0) return results.size() > 1 ? results[1] : 0.0;
    // Codes 3 and 4 return 0 without failing the run; every other nonzero code also sets the
    // failure status. A caller that needs to tell these apart must look at the status, since the
    // value is 0 either way.
    if (err != 3 && err != 4) run.flow.SolverStatus = Status::kPropertyFailure;
    return 0.0;
}

namespace {

// The largest real root of the Redlich-Kwong cubic Z^3 - Z^2 + (A - B - B^2) Z - A B = 0, the gas branch the
// substitution below heads for: by the closed form of the cubic, polished by Newton steps. The cubic is -2 B^2
// at Z = B and grows without bound, so that root always lies above B; NaN when the coefficients are not finite
// or the root is no state the equation describes (a volume within 1 % of the co-volume, as at a temperature
// near absolute zero).
double redlichKwongLargestRoot(double A, double B) {
    if (!std::isfinite(A) || !std::isfinite(B) || !(A > 0.0) || !(B > 0.0)) return std::nan("");
    const double a1 = A - B - B * B, a0 = -A * B;  // a2 = -1
    const double Q = (3.0 * a1 - 1.0) / 9.0, R = (-9.0 * a1 - 27.0 * a0 + 2.0) / 54.0;
    const double D = Q * Q * Q + R * R;
    double Z;
    // A positive discriminant means a single real root, given by the cube roots. Otherwise the
    // roots are all real, and the cosine of theta / 3 picks the largest of them, since theta / 3
    // lies between 0 and 60 degrees.
    if (D > 0.0) {
        const double root = std::sqrt(D);
        Z = std::cbrt(R + root) + std::cbrt(R - root) + 1.0 / 3.0;
    } else {
        // Rounding can push the ratio slightly past 1 in magnitude, where acos would give NaN.
        const double theta = std::acos(std::clamp(R / std::sqrt(-Q * Q * Q), -1.0, 1.0));
        Z = 2.0 * std::sqrt(-Q) * std::cos(theta / 3.0) + 1.0 / 3.0;
    }
    for (int i = 0; i < 4; ++i) {
        const double f = ((Z - 1.0) * Z + a1) * Z + a0, slope = (3.0 * Z - 2.0) * Z + a1;
        // The cubic rises through its largest root, so a slope that is not positive means the
        // point is not on that branch and a Newton step could lead to another root.
        if (!(slope > 0.0)) break;
        Z -= f / slope;
    }
    if (!std::isfinite(Z) || !(B / Z < 0.99)) return std::nan("");
    return Z;
}

}  // namespace

// Solves for Z by repeated substitution and turns to the closed-form root when that does not
// settle. P and T are references, so unless noClamp is -1 the caller's own values are clamped too.
double SolveRedlichKwongZ(const FlowRun& run, double Zguess, int32_t component, double& P, double& T, int16_t noClamp) {
    if (noClamp != -1) {
        P = ClampPressureToPropertyRange(run, P);
        T = ClampTemperatureToPropertyRange(run, T);
    }
    const FluidComponent& c = Component(run, component);
    const double Pr = P / c.Pc;
    const double Tr = T / c.Tc;
    const double b = 4.934 / std::pow(Tr, 1.5);
    // The loop divides by Z, so a zero guess is replaced by the ideal-gas value.
    double Z = Zguess == 0.0 ? 1.0 : Zguess;
    double Znew = Z;
    const int32_t limit = run.flow.Settings.MaximumLocalIterations;
    bool converged = false;
    // At least one pass runs even when the iteration limit is 0.
    for (int32_t pass = 1; pass <= limit + 1; ++pass) {
        // h is the co-volume divided by the volume. With Pr = 1, Tr = 1.5 and Z = 1, h is 0.0578
        // and b is 2.686, so the first new Z is 1.0613 - 0.1467 = 0.9146.
        const double h = 0.08664 * Pr / (Z * Tr);
        Znew = 1.0 / (1.0 - h) - b * h / (1.0 + h);
        if (!std::isfinite(Znew)) break;
        if (std::fabs((Znew - Z) / Znew) < 1e-6) {
            converged = true;
            break;
        }
        Z = Znew;
    }
    if (converged) return Znew;
    // Where the gas root's slope is steeper than one the substitution swings about it without end (methane at
    // 307 psia and 277 deg. R swings about 0.46 between its roots 0.444 and 0.478): the cubic gives the root.
    const double root = redlichKwongLargestRoot(0.08664 * Pr / Tr * b, 0.08664 * Pr / Tr);
    if (std::isfinite(root)) return root;
    // The status is set only when both methods fail. The last iterate is still returned and may
    // not be finite, so ComputeCompressibilityFactor replaces an unusable value with 1.
    run.flow.SolverStatus = Status::kRedlichKwong;
    return Znew;
}

double ComputeTableDensity(const FlowRun& run, double& T, double P) {
    // T is a reference, so the caller sees the clamped temperature.
    T = ClampTemperatureToPropertyRange(run, T);
    const FluidComponent& c = Component(run, 1);
    const float x = ConvertFromRankine(T, c.TemperatureUnitCode);
    const auto& levels = c.DensityTable;
    const bool raw = c.DensityTableCurveFitType == kCurveRawData;
    // Gives the density of pressure level i at the temperature x. With raw data each level has its
    // own column, counted on from DensityTableFirstColumn, while the level's pressure still comes
    // from DensityTable.
    auto levelValue = [&](size_t i) -> double {
        if (raw) {
            if (!c.RawData) return 0.0;
            return static_cast<double>(c.RawData->GetInterpolatedValue(x, c.DensityTableFirstColumn + static_cast<int32_t>(i), true)) *
                   c.DensityUnitFactor;
        }
        if (c.DensityTableCurveFitType != kCurvePolynomial || i >= levels.size()) return 0.0;
        return levels[i].curve.value(x);
    };
    // With a single level there is nothing to interpolate between, so pressure plays no part.
    if (levels.size() <= 1) return levelValue(0);
    size_t i = levels.size() - 1;
    // The search takes the first level above P and therefore relies on the levels being in
    // ascending pressure. With levels 50, 100 and 200 psia, P = 120 picks the pair 100 and 200.
    for (size_t j = 0; j < levels.size(); ++j) {
        if (levels[j].pressure > P) {
            i = j;
            break;
        }
    }
    // Below the lowest level the first pair is used, so that i - 1 stays a valid index; above the
    // highest level the starting value of i already selects the last pair.
    if (i == 0) i = 1;
    return CommonNumbers::InterpolateLinear(static_cast<float>(P), levels[i - 1].pressure, levels[i].pressure,
                             static_cast<float>(levelValue(i - 1)), static_cast<float>(levelValue(i)));
}

double ComputeCompressibilityFactor(const FlowRun& run, int32_t component, double P, double T, double Zguess,
                                    int16_t noClamp) {
    if (noClamp != -1) {
        P = ClampPressureToPropertyRange(run, P);
        T = ClampTemperatureToPropertyRange(run, T);
    }
    const FluidComponent& c = Component(run, component);
    double Z = 1.0;
    switch (Source(run)) {
    case FluidSource::BuiltIn:
        switch (static_cast<StateModelCode>(run.flow.SystemProperties.StateModel)) {
        case StateModelCode::ConstantZ: Z = run.flow.SystemProperties.ZUser; break;
        case StateModelCode::RedlichKwong:
            Z = SolveRedlichKwongZ(run, Zguess, component, P, T, noClamp);
            break;
        case StateModelCode::ThreeParameter: {
            const double Tr = T / c.Tc, Pr = P / c.Pc;
            // B0 and B1 are the second virial terms in reduced form. With Tr = 1.2, Pr = 0.5 and
            // an acentric factor of 0.1, B0 is -0.2322 and B1 is 0.0590, giving Z = 1 - 0.0968 +
            // 0.0025 = 0.906.
            const double B0 = 0.083 - 0.422 / std::pow(Tr, 1.6);
            const double B1 = 0.139 - 0.172 / std::pow(Tr, 4.2);
            Z = 1.0 + B0 * Pr / Tr + c.AcentricFactor * B1 * Pr / Tr;
            break;
        }
        case StateModelCode::Table: {
            // ComputeTableDensity writes its clamped temperature back, so it is given a copy and T
            // stays as it was.
            double t = T;
            const double rho = ComputeTableDensity(run, t, P);
            // Z is backed out of the table density so that ComputeDensity, given the same P, T and
            // R, arrives at that density again.
            Z = rho > 0.0 ? P / (rho * c.R * T * kDensityFactor) : 1.0;
            break;
        }
        default: Z = 1.0; break;
        }
        if (!(Z > 0.0) || !std::isfinite(Z)) Z = 1.0;
        return Z;
    case FluidSource::ChemicalLibrary: {
        int16_t err = 0;
        // No refresh happens here and the component argument is not used for this source: the
        // answer is for the mixture last loaded. GetCompressibilityFactor is the route that
        // refreshes it for a pipe.
        Z = LibraryProperty(run, 8, P, T, err);
        return (err != 0 || !(Z > 0.0)) ? 1.0 : Z;
    }
    case FluidSource::Steam: {
        const double rho = GetSteamPropertyValue(run, 1, 2, 4, P, T);
        return SteamZ(P, T, rho, c.R);
    }
    default: return 1.0;
    }
}

double GetCompressibilityFactor(const FlowRun& run, int32_t pipe, double P, double T, double& Zguess) {
    // Zguess is a reference, so a zero guess is changed to 1 for the caller as well; the computed
    // Z is returned and not stored in it.
    if (Zguess == 0.0) Zguess = 1.0;
    P = ClampPressureToPropertyRange(run, P);
    T = ClampTemperatureToPropertyRange(run, T);
    double Z = 0.0;
    if (IsBuiltIn(run) || IsSteam(run)) {
        Z = ComputeCompressibilityFactor(run, 1, P, T, Zguess, 0);
    } else if (IsLibrary(run)) {
        RefreshMixture(run, pipe);
        int16_t err = 0;
        Z = LibraryProperty(run, 8, P, T, err);
        if (err != 0 || !(Z > 0.0)) Z = 1.0;
    }
    return Z > 0.0 ? Z : 0.01;
}

double ComputeDensity(const FlowRun& run, int32_t object, double P, double T, double& R, double& Z) {
    // R and Z are both inputs and outputs. A negative R asks for component 1's constant, and a Z
    // of 0 asks for the factor to be worked out. Only the built-in source then writes the Z it
    // found back to the caller.
    if (R < 0.0) R = Component(run, 1).R;
    P = ClampPressureToPropertyRange(run, P);
    T = ClampTemperatureToPropertyRange(run, T);
    // A positive Z settles the density for every source without a property lookup. Air at 14.7
    // psia and 530 deg. R with R = 0.06855 and Z = 1 gives 14.7 / 196.3 = 0.0749 lbm/ft3.
    if (Z > 0.0) return P / (T * Z * R * kDensityFactor);
    switch (Source(run)) {
    case FluidSource::BuiltIn: {
        Z = 1.0;
        Z = GetCompressibilityFactor(run, object, P, T, Z);
        return P / (T * Z * R * kDensityFactor);
    }
    case FluidSource::ChemicalLibrary: {
        RefreshMixture(run, object);
        int16_t err = 0;
        return LibraryProperty(run, 2, P, T, err);
    }
    case FluidSource::Steam:
        return GetSteamPropertyValue(run, 1, 2, 4, P, T);
    default: return 0.0;
    }
}

float ComputeSpecificHeat(const FlowRun& run, int32_t pipe, double T, double P) {
    T = ClampTemperatureToPropertyRange(run, T);
    switch (Source(run)) {
    case FluidSource::BuiltIn: {
        const FluidComponent& c = Component(run, 1);
        return BuiltInCurve(run, c.SpecificHeatCurveFitType, c.SpecificHeat, 3, c.SpecificHeatUnitFactor, T);
    }
    case FluidSource::ChemicalLibrary: {
        // Pressure matters only to the library and the steam tables; the built-in curve depends on
        // temperature alone.
        P = ClampPressureToPropertyRange(run, P);
        RefreshMixture(run, pipe);
        int16_t err = 0;
        return static_cast<float>(LibraryProperty(run, 5, P, T, err));
    }
    case FluidSource::Steam:
        return static_cast<float>(GetSteamPropertyValue(run, 1, 2, 14, ClampPressureToPropertyRange(run, P), T));
    default: return 0.0f;
    }
}

// Gives the factor -(v/P)(dP/dv) at constant temperature, which turns the ratio Cp/Cv into the
// isentropic exponent of a real gas. The slope comes from densities 1 % of P above and below the
// point. For an ideal gas at P = 100 the differences give 0.9999, so k is practically unchanged.
double ComputeRealGasGammaFactor(const FlowRun& run, int32_t object, double P, double T, double& R) {
    if (run.flow.SystemProperties.GammaAccuracy == 2) return 1.0;
    if (R < 0.0) R = PipeGasConstant(run, object);
    double Z0 = 0.0;
    const double rho0 = ComputeDensity(run, object, P, T, R, Z0);
    if (PropertyFailed(run)) return 0.0;
    const float delta = static_cast<float>(0.01 * P);
    // Each density needs its own Z. Starting from 0 makes ComputeDensity work it out; reusing the
    // Z of the centre point would hide the real-gas effect being measured.
    double Zp = 0.0, Zm = 0.0;
    const double rhoPlus = ComputeDensity(run, object, P + delta, T, R, Zp);
    const double rhoMinus = ComputeDensity(run, object, P - delta, T, R, Zm);
    // Without three usable densities no slope can be formed, and a factor of 1 leaves k
    // uncorrected.
    if (!(rho0 > 0.0) || !(rhoPlus > 0.0) || !(rhoMinus > 0.0)) return 1.0;
    const double dv = 1.0 / rhoPlus - 1.0 / rhoMinus;
    if (dv == 0.0 || P == 0.0) return 1.0;
    const double factor = -(1.0 / rho0) / P * 2.0 * delta / dv;
    return std::isfinite(factor) ? factor : 1.0;
}

double ComputeSpecificHeatRatio(const FlowRun& run, int32_t pipe, double T, double P, float Cp, bool skipCorrection) {
    // The user's ratio is returned as given, with neither the real-gas correction nor the upper
    // limit of 3.
    if (UserGammaApplies(run)) return run.flow.SystemProperties.GammaUser;
    double k0 = 0.0;
    switch (Source(run)) {
    case FluidSource::BuiltIn: {
        const double R = run.flow.pipe(1).OutputRg[1] > 0 ? run.flow.pipe(1).OutputRg[1] : Component(run, 1).R;
        // Holds for Cp and R in the same unit: 0.24 / (0.24 - 0.06855) gives about 1.40 for air. A
        // Cp equal to R makes the quotient infinite, which the finite check below catches.
        k0 = Cp / (Cp - R);
        break;
    }
    case FluidSource::ChemicalLibrary: {
        RefreshMixture(run, pipe);
        int16_t err = 0;
        k0 = LibraryProperty(run, 11, P, T, err);
        break;
    }
    case FluidSource::Steam:
        k0 = GetSteamPropertyValue(run, 1, 2, 17, P, T);
        break;
    default: break;
    }
    double k = k0;
    if (!skipCorrection) {
        // The negative R asks ComputeRealGasGammaFactor to use the pipe's own gas constant.
        double R = -1.0;
        k = k0 * ComputeRealGasGammaFactor(run, pipe, P, T, R);
    }
    if (!std::isfinite(k)) k = 3.0;
    return LimitGamma(k);
}

double ComputeIdealGasSonicVelocity(double T, double Z, double k, double R) {
    // kGcJ converts Btu/lbm to ft²/s². Air at 530 deg. R with k = 1.4, Z = 1 and R = 0.06855 gives
    // about 1128 ft/s. The absolute value keeps the root real if a trial state brings in a
    // negative factor.
    return std::sqrt(std::fabs(k * Z * R * T * kGcJ));
}

double ComputeSonicVelocity(const FlowRun& run, int32_t pipe, double T, double P, double Z, double k, double R) {
    // Steam takes its sonic velocity straight from the tables, whatever SonicAccuracy says.
    if (IsSteam(run)) return GetSteamPropertyValue(run, 1, 2, 16, ClampPressureToPropertyRange(run, P), T);
    // The isentropic derivative needs the library's entropy; the other sources keep the ideal-gas form.
    if (run.flow.SystemProperties.SonicAccuracy != 1 || !IsLibrary(run)) return ComputeIdealGasSonicVelocity(T, Z, k, R);
    P = ClampPressureToPropertyRange(run, P);
    RefreshMixture(run, pipe);
    int16_t err = 0;
    const double s = LibraryProperty(run, 4, P, T, err);
    if (PropertyFailed(run)) return 0.0;
    const double Pm = P - 0.01, Pp = P + 0.01;
    // Both temperatures are solved for the entropy s of the centre point, so the two densities lie
    // on one isentrope. Holding T instead would give the isothermal derivative.
    const double Tm = SolveLibraryTemperature(run, 4, s, Pm);
    const double Tp = SolveLibraryTemperature(run, 4, s, Pp);
    const double rhoM = LibraryProperty(run, 2, Pm, Tm, err);
    const double rhoP = LibraryProperty(run, 2, Pp, Tp, err);
    // Equal densities would divide by zero, so the ideal-gas form is used. It also supplies the
    // number after a failed lookup, while the failure status stays set.
    if (PropertyFailed(run) || rhoP == rhoM) return ComputeIdealGasSonicVelocity(T, Z, k, R);
    // The square of the sonic velocity is dP/drho at constant entropy; dividing the psi difference
    // by kMomentumToPsi brings it to ft²/s².
    return std::sqrt(std::fabs((Pp - Pm) / kMomentumToPsi / (rhoP - rhoM)));
}

namespace {

float TransportProperty(const FlowRun& run, int32_t pipe, double T, double P, bool viscosity) {
    // A pressure of zero is replaced by 15 psia, so a caller without a pressure still gets a value
    // from the sources that need one.
    if (P == 0.0) P = 15.0;
    T = ClampTemperatureToPropertyRange(run, T);
    switch (Source(run)) {
    case FluidSource::BuiltIn: {
        const FluidComponent& c = Component(run, 1);
        // Viscosity is read from raw data column 2 and conductivity from column 4; specific heat
        // uses column 3.
        return viscosity ? BuiltInCurve(run, c.ViscosityCurveFitType, c.Viscosity, 2, c.ViscosityUnitFactor, T)
                         : BuiltInCurve(run, c.ThermalConductivityCurveFitType, c.Conductivity, 4,
                                        c.ConductivityUnitFactor, T);
    }
    case FluidSource::ChemicalLibrary: {
        P = ClampPressureToPropertyRange(run, P);
        RefreshMixture(run, pipe);
        int16_t err = 0;
        return static_cast<float>(LibraryProperty(run, viscosity ? 6 : 7, P, T, err));
    }
    case FluidSource::Steam:
        return static_cast<float>(
            GetSteamPropertyValue(run, 1, 2, viscosity ? 13 : 12, ClampPressureToPropertyRange(run, P), T));
    default: return 0.0f;
    }
}

}  // namespace

float ComputeViscosity(const FlowRun& run, int32_t pipe, double T, double P) {
    return TransportProperty(run, pipe, T, P, true);
}
float ComputeThermalConductivity(const FlowRun& run, int32_t pipe, double T, double P) {
    return TransportProperty(run, pipe, T, P, false);
}

// Fills the state at one point. Z is also an input: the built-in source starts its iteration from
// the value passed in. When wantTransport is false, viscosity, conductivity and reynolds are left
// untouched. A failure returns early with some outputs possibly not updated, so the status must be
// checked before using them.
void EvaluateFluidState(const FlowRun& run, int32_t pipe, double T, double P, float& Cp, double& k, double& Z,
                        double& a, bool wantTransport, double flow, float& viscosity, float& conductivity,
                        float& reynolds, bool reynoldsFlag, bool skipCorrection) {
    ++run.flow.propertyCalls;
    T = ClampTemperatureToPropertyRange(run, T);
    P = ClampPressureToPropertyRange(run, P);
    double R = PipeGasConstant(run, pipe);
    double density = 0.0;
    switch (Source(run)) {
    case FluidSource::BuiltIn:
        // The order matters here: k is formed from Cp, and the sonic velocity from Z and k.
        Cp = ComputeSpecificHeat(run, pipe, T, P);
        Z = GetCompressibilityFactor(run, pipe, P, T, Z);
        k = ComputeSpecificHeatRatio(run, pipe, T, P, Cp, skipCorrection);
        a = ComputeSonicVelocity(run, pipe, T, P, Z, k, R);
        if (!wantTransport) return;
        viscosity = ComputeViscosity(run, pipe, T, P);
        conductivity = ComputeThermalConductivity(run, pipe, T, P);
        {
            // ComputeDensity may write to its Z argument, so it gets a copy. The copy is positive,
            // which selects the direct formula and avoids a second solve.
            double z = Z;
            density = ComputeDensity(run, pipe, P, T, R, z);
        }
        break;
    case FluidSource::ChemicalLibrary: {
        // One refresh serves the direct library reads below, as they all concern the same object.
        RefreshMixture(run, pipe);
        int16_t err = 0;
        Cp = static_cast<float>(LibraryProperty(run, 5, P, T, err));
        Z = LibraryProperty(run, 8, P, T, err);
        if (PropertyFailed(run)) return;
        if (err != 0 || !(Z > 0.0)) Z = 1.0;
        if (UserGammaApplies(run)) {
            k = run.flow.SystemProperties.GammaUser;
        } else {
            const double ratio = LibraryProperty(run, 11, P, T, err);
            double r = -1.0;
            k = LimitGamma(ratio * ComputeRealGasGammaFactor(run, pipe, P, T, r));
        }
        if (PropertyFailed(run)) return;
        a = ComputeSonicVelocity(run, pipe, T, P, Z, k, R);
        if (!wantTransport) return;
        viscosity = static_cast<float>(LibraryProperty(run, 6, P, T, err));
        conductivity = static_cast<float>(LibraryProperty(run, 7, P, T, err));
        density = LibraryProperty(run, 2, P, T, err);
        if (PropertyFailed(run)) return;
        break;
    }
    case FluidSource::Steam: {
        // Place 0 is unused because the tables count from 1, so results 1 to 4 are density, Cp,
        // the specific heat ratio and sonic velocity. The transport codes are appended last, at 5
        // and 6, which keeps the earlier positions fixed.
        std::vector<int16_t> wanted{0, 4, 14, 17, 16};
        if (wantTransport) {
            wanted.push_back(13);
            wanted.push_back(12);
        }
        std::vector<double> results(wanted.size(), 0.0);
        int16_t err = 0;
        ASMEMod97::GetSteamProperties(1, P, "psia", 2, T, "deg. R", static_cast<int16_t>(wanted.size() - 1), wanted,
                                      results, 2, err);
        // Any error fails the run here, including codes 3 and 4, which GetSteamPropertyValue lets
        // pass as 0.
        if (err != 0 || results.size() < wanted.size()) {
            run.flow.SolverStatus = Status::kPropertyFailure;
            return;
        }
        density = results[1];
        Cp = static_cast<float>(results[2]);
        a = results[4];
        if (wantTransport) {
            viscosity = static_cast<float>(results[5]);
            conductivity = static_cast<float>(results[6]);
        }
        Z = SteamZ(P, T, density, R);
        if (UserGammaApplies(run)) {
            k = run.flow.SystemProperties.GammaUser;
        } else {
            double r = -1.0;
            k = LimitGamma(results[3] * ComputeRealGasGammaFactor(run, pipe, P, T, r));
        }
        if (PropertyFailed(run)) return;
        if (!wantTransport) return;
        break;
    }
    default: return;
    }
    // Reached only when transport properties were requested, since this step needs the density and
    // viscosity that are fetched with them.
    reynolds = ComputeReynoldsNumber(run, pipe, flow, T, P, reynoldsFlag ? -1 : 0, -1, density, k, a, viscosity);
}

double GetIsentropicFlowParameter(double M, double k, double Z, double R) {
    if (M == 0.0) return 0.0;
    // Flow per unit area is greatest at Mach 1, so a larger M is treated as sonic.
    if (M > 1.0) M = 1.0;
    const double x = M * M;
    double term;
    // At k = 1 the exponent would divide by zero. As k approaches 1, the power tends to
    // exp(-M²/2).
    if (std::fabs(k - 1.0) < 1e-9) {
        term = std::exp(-x / 2.0);  // the limit of the power as k approaches 1
    } else {
        term = std::pow(1.0 + (k - 1.0) / 2.0 * x, -(k + 1.0) / (2.0 * (k - 1.0)));
    }
    if (!(Z * R > 0.0)) return 0.0;
    // The constant under the root is kGc × kInverseJ, and dividing by 0.08333333² converts from
    // per square inch to per square foot. For air at M = 1, with k = 1.4, Z = 1 and R = 0.06855,
    // the parameter is about 0.532 per square inch, or 76.6 per square foot.
    return M * std::sqrt(k / (Z * R)) * term * std::sqrt(0.0413458118607384) / (0.08333333 * 0.08333333);
}

}  // namespace SOLVMOD
