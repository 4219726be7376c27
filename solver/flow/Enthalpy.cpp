// Enthalpy at a temperature and pressure by property source and enthalpy model, and the temperature at
// which the fluid has a given enthalpy, with the general library solve for any property.
#include <array>
#include <cmath>

#include "fluids/SystemProperties.h"
#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

using namespace detail;

namespace {

// The departure bracket of the generalized virial correlation at a reduced temperature.
double DepartureBracket(float Tr, float omega) {
    // This is B0 - Tr dB0/dTr + omega (B1 - Tr dB1/dTr), with each derivative already worked out,
    // so a changed coefficient in B0 or B1 needs its partner in the derivative term changed too.
    // At Tr = 1 and omega = 0 it gives 0.083 - 0.422 - 0.675 = -1.014: the real fluid then lies
    // below the ideal enthalpy.
    return (0.083f - 0.422f / std::pow(Tr, 1.6f)) - Tr * 0.675f / std::pow(Tr, 2.6f) +
           omega * ((0.139f - 0.172f / std::pow(Tr, 4.2f)) - Tr * 0.722f / std::pow(Tr, 5.2f));
}

int32_t MaxLocal(const FlowRun& run) { return run.flow.Settings.MaximumLocalIterations; }

// The enthalpy table at x (already in the data unit), with its levels chosen for P.
double TableEnthalpyAt(const FlowRun& run, float x, double P, bool polynomialsOnly) {
    // With polynomialsOnly set, the level polynomials are read whatever the curve fit type is; the
    // Newton solve in ComputeTableTemperatureFromEnthalpy calls it that way. Otherwise raw data
    // are read by column, one column per pressure level.
    const FluidComponent& c = Component(run, 1);
    const auto& levels = c.EnthalpyTable;
    const bool raw = !polynomialsOnly && c.EnthalpyCurveFitType == kCurveRawData;
    auto levelValue = [&](size_t i) -> double {
        if (raw) {
            if (!c.RawData) return 0.0;
            return static_cast<double>(c.RawData->GetInterpolatedValue(x, c.EnthalpyTableFirstColumn + static_cast<int32_t>(i), true)) *
                   c.EnthalpyUnitFactor;
        }
        if (!polynomialsOnly && c.EnthalpyCurveFitType != kCurvePolynomial) return 0.0;
        return i < levels.size() ? levels[i].curve.value(x) : 0.0;
    };
    // With a single level the pressure has no effect. With no levels the polynomial branch gives
    // 0.
    if (levels.size() <= 1) return levelValue(0);
    // The last level is the default, so a pressure above the whole table extrapolates from the
    // last two levels.
    size_t i = levels.size() - 1;
    // Stopping at the first level above P relies on the levels being in ascending pressure.
    for (size_t j = 0; j < levels.size(); ++j) {
        if (levels[j].pressure > P) {
            i = j;
            break;
        }
    }
    // A pressure below the first level also needs a pair, so levels 0 and 1 are used and
    // extrapolated downward.
    if (i == 0) i = 1;
    const double p1 = levels[i - 1].pressure, p2 = levels[i].pressure;
    const double y1 = levelValue(i - 1), y2 = levelValue(i);
    // Levels at 50 and 150 give y1 + 0.5 (y2 - y1) at P = 100 and y1 + 1.5 (y2 - y1) at P = 200.
    // Two levels at the same pressure would divide by zero, so the lower one answers.
    return p2 == p1 ? y1 : y1 + (P - p1) * (y2 - y1) / (p2 - p1);
}

}  // namespace

double ComputeReferenceEnthalpy(const FlowRun& run, double T, int32_t pipe) {
    const FluidComponent& c = Component(run, 1);
    double cp = c.SpecificHeat.c[0];
    if (c.SpecificHeat.n > 0) {
        // Taking cp at the mean of T and Tref replaces the integral of cp over that span; for a cp
        // linear in temperature the two are equal.
        const double Tm = ClampTemperatureToPropertyRange(run, (T + c.Tref) / 2.0);
        cp = ComputeSpecificHeat(run, pipe, Tm, 0.0);
        if (PropertyFailed(run)) return 0.0;
    }
    return c.href + cp * (T - c.Tref);
}

// Adds the pressure departure R Tc Pr times the bracket to the reference enthalpy. The departure
// is proportional to P, and ComputeGeneralizedTemperatureFromEnthalpy must subtract the same term
// for the two to stay inverses.
double ComputeGeneralizedEnthalpy(const FlowRun& run, double T, double P, int32_t pipe) {
    const FluidComponent& c = Component(run, 1);
    const double hIdeal = ComputeReferenceEnthalpy(run, T, pipe);
    const float Tr = static_cast<float>(T / c.Tc);
    const float Pr = static_cast<float>(P / c.Pc);
    return hIdeal + static_cast<double>(c.R) * c.Tc * Pr * DepartureBracket(Tr, c.AcentricFactor);
}

// T is taken by reference, so the caller's temperature is replaced by the clamped one.
double ComputeTableEnthalpy(const FlowRun& run, double& T, double P) {
    T = ClampTemperatureToPropertyRange(run, T);
    const float x = ConvertFromRankine(T, Component(run, 1).TemperatureUnitCode);
    return TableEnthalpyAt(run, x, P, false);
}

// Clamps P and T before choosing the model, so results stay constant outside the property range.
// An object of zero or less falls back to pipe 1 for the built-in models, while the mixture
// refresh gets the object number unchanged.
double ComputeEnthalpy(const FlowRun& run, double T, double P, int32_t object) {
    P = ClampPressureToPropertyRange(run, P);
    T = ClampTemperatureToPropertyRange(run, T);
    const int32_t pipe = object > 0 ? object : 1;
    switch (Source(run)) {
    case FluidSource::BuiltIn:
        switch (static_cast<EnthalpyModelCode>(run.flow.SystemProperties.EnthalpyModel)) {
            case EnthalpyModelCode::Reference:
                return ComputeReferenceEnthalpy(run, T, pipe);
            case EnthalpyModelCode::Generalized:
                return ComputeGeneralizedEnthalpy(run, T, P, pipe);
            case EnthalpyModelCode::Table:
                return ComputeTableEnthalpy(run, T, P);
            default:
                return 0.0;
        }
    case FluidSource::ChemicalLibrary: {
        RefreshMixture(run, object);
        int16_t err = 0;
        return LibraryProperty(run, 3, P, T, err);
    }
    case FluidSource::Steam:
        return GetSteamPropertyValue(run, 1, 2, 3, P, T);
    default: return 0.0;
    }
}

// Inverts h = href + cp(Tm) (T - Tref). Because cp depends on the mean temperature, and so on the
// answer, T is found by repeated substitution unless cp is a constant.
double ComputeReferenceTemperatureFromEnthalpy(const FlowRun& run, double h, double P, int32_t pipe) {
    const FluidComponent& c = Component(run, 1);
    // A nonzero constant cp gives T directly, without iteration, clamping or use of P.
    if (IsBuiltIn(run) && c.SpecificHeatCurveFitType == kCurvePolynomial && c.SpecificHeat.n == 0 && c.SpecificHeat.c[0] != 0.0f)
        return (h - c.href) / c.SpecificHeat.c[0] + c.Tref;
    // The first cp estimate is href / Tref, or 0.25 when that is not positive. With href = 120,
    // Tref = 500, h = 217.6 and cp = 0.23 + 2e-5 T, it is 0.24 and T starts at 906.67; the next
    // pass takes cp at 703.33, which is 0.24407, and gives 899.89.
    double cStart = c.Tref != 0.0f ? c.href / c.Tref : 0.0;
    if (!(cStart > 0.0)) cStart = 0.25;
    double T = ClampTemperatureToPropertyRange(run, (h - c.href) / cStart + c.Tref);
    // The 0.1 % offset exceeds the 0.01 % tolerance, so at least one pass is made unless clamping
    // brings the two values together.
    double Tprev = 1.001 * T;
    if (Tprev == 0.0) Tprev = 2.0;
    Tprev = ClampTemperatureToPropertyRange(run, Tprev);
    int32_t counter = 0;
    for (;;) {
        if (T != 0.0 && std::fabs((Tprev - T) / T) < 0.0001f) break;
        if (counter > MaxLocal(run)) break;
        ++counter;
        Tprev = T;
        const float cp = ComputeSpecificHeat(run, pipe, ClampTemperatureToPropertyRange(run, (T + c.Tref) / 2.0), P);
        if (PropertyFailed(run)) return 0.0;
        if (cp == 0.0f) break;
        T = ClampTemperatureToPropertyRange(run, (h - c.href) / cp + c.Tref);
        // T is a divisor in the convergence test, so it is kept above zero.
        if (!(T > 0.0)) T = 0.001;
    }
    if (counter > MaxLocal(run)) run.flow.SolverStatus = Status::kReferenceTemperature;
    return ClampTemperatureToPropertyRange(run, T);
}

// Finds the ideal part of h by repeated substitution: get T from the current ideal enthalpy,
// compute the departure at that T, subtract it from h and try again. The first pass takes the
// departure as zero.
double ComputeGeneralizedTemperatureFromEnthalpy(const FlowRun& run, double h, double P, int32_t pipe) {
    const FluidComponent& c = Component(run, 1);
    double cIdeal = h;
    double T = 0.0;
    double e = 0.0, tol = 1e-6;
    for (int32_t pass = 1;; ++pass) {
        T = ComputeReferenceTemperatureFromEnthalpy(run, cIdeal, P, pipe);
        // Any nonzero status ends the solve with 0, including one that was set before this call.
        if (run.flow.SolverStatus != 0) return 0.0;
        const float Tr = static_cast<float>(T / c.Tc);
        const double cNew = h - static_cast<double>(c.R) * c.Tc * (P / c.Pc) * DepartureBracket(Tr, c.AcentricFactor);
        // Below 1 the change is measured in absolute terms with a looser tolerance, since a
        // relative change means little near zero or for negative enthalpies.
        if (cNew < 1.0) {
            e = std::fabs(cNew - cIdeal);
            tol = 1e-5;
        } else {
            e = std::fabs((cNew - cIdeal) / cNew);
            tol = 1e-6;
        }
        cIdeal = cNew;
        if (e < tol) break;
        if (pass > MaxLocal(run)) {
            // Running out of passes counts as a failure only when the error is over ten times the
            // tolerance; a nearly converged T is accepted.
            if (e > 10.0 * tol) run.flow.SolverStatus = Status::kGeneralizedEnthalpy;
            break;
        }
    }
    return T;
}

// Newton iteration on the table enthalpy, with the slope from a forward difference.
double ComputeTableTemperatureFromEnthalpy(const FlowRun& run, double Tguess, double h, double P) {
    const FluidComponent& c = Component(run, 1);
    double T = ClampTemperatureToPropertyRange(run, Tguess);
    double d = 1.0;
    int32_t pass = 0;
    while (d >= 1e-6 && pass <= MaxLocal(run)) {
        ++pass;
        const double Tprev = T;
        const float x = ConvertFromRankine(T, c.TemperatureUnitCode);
        // The 0.01 step is added in Rankine before the conversion, so the slope is per degree
        // Rankine whatever unit the table uses.
        const float xo = ConvertFromRankine(T + 0.0099999998, c.TemperatureUnitCode);
        const double g = TableEnthalpyAt(run, x, P, true);
        const double o = TableEnthalpyAt(run, xo, P, true);
        const double slope = (o - g) / 0.0099999998;
        // A flat or non-finite slope gives no Newton step, so the current T is kept and no status
        // is set.
        if (slope == 0.0 || !std::isfinite(slope)) break;
        T = ClampTemperatureToPropertyRange(run, T + (h - g) / slope);
        d = T != 0.0 ? std::fabs((T - Tprev) / T) : 0.0;
    }
    if (pass > MaxLocal(run) && d > 1e-5) run.flow.SolverStatus = Status::kTableEnthalpy;
    return ClampTemperatureToPropertyRange(run, T);
}

double ComputeTemperatureFromEnthalpy(const FlowRun& run, double h, double P, int32_t object) {
    P = ClampPressureToPropertyRange(run, P);
    const int32_t pipe = object > 0 ? object : 1;
    switch (Source(run)) {
    case FluidSource::BuiltIn:
        switch (static_cast<EnthalpyModelCode>(run.flow.SystemProperties.EnthalpyModel)) {
            case EnthalpyModelCode::Reference:
                return ComputeReferenceTemperatureFromEnthalpy(run, h, P, pipe);
            case EnthalpyModelCode::Generalized:
                return ComputeGeneralizedTemperatureFromEnthalpy(run, h, P, pipe);
            case EnthalpyModelCode::Table:
                // The reference-model temperature serves only as the starting guess for the Newton
                // solve on the table.
                return ComputeTableTemperatureFromEnthalpy(
                    run, ComputeReferenceTemperatureFromEnthalpy(run, h, P, pipe), h, P);
            default:
                return 0.0;
        }
    case FluidSource::ChemicalLibrary:
        RefreshMixture(run, object);
        return SolveLibraryTemperature(run, 3, h, P);
    case FluidSource::Steam:
        // The second and third codes are swapped against the call in ComputeEnthalpy: 2 stands for
        // temperature and 3 for enthalpy, the given one first.
        return GetSteamPropertyValue(run, 1, 3, 2, P, h);
    default: return 0.0;
    }
}

// Brackets the target between t[1] and t[3], then narrows the bracket with a quadratic fit. It
// relies on the property rising with temperature at constant pressure. Failures return 100, except
// in the downward search, which returns its starting temperature.
double SolveLibraryTemperature(const FlowRun& run, int16_t selector, double target, double P) {
    if (!(P > 0.0)) P = 14.7;
    const float tol = run.flow.SystemProperties.InterpolationType == 2 ? 1e-4f : 1e-5f;
    auto property = [&](double T, int16_t& err) { return LibraryProperty(run, selector, P, T, err); };
    int16_t err = 0;
    const double Ts = LibraryProperty(run, 1, P, 0.0, err, -1);
    if (PropertyFailed(run)) return 100.0;
    double Tstart = 750.0;
    double f0 = 0.0;
    if (err == 0) {
        Tstart = Ts;
        f0 = LibraryProperty(run, selector, P, Ts, err, -1);
    } else {
        Tstart = err == 4 ? 560.0 : 750.0;
        f0 = property(Tstart, err);
    }
    if (PropertyFailed(run)) return 100.0;
    const double Tg = ClampTemperatureToPropertyRange(run, Tstart);
    std::array<double, 4> t{}, y{};  // points 1..3
    if (f0 > target) {
        t[3] = Tg;
        t[1] = Tg - 10.0;
        if (!(t[1] > 0.0)) {
            run.flow.SolverStatus = Status::kTemperatureFromEnthalpy;
            return 100.0;
        }
        t[1] = ClampTemperatureToPropertyRange(run, t[1]);
        t[2] = ClampTemperatureToPropertyRange(run, (t[1] + t[3]) / 2.0);
        for (int i = 1; i <= 3; ++i) y[i] = property(t[i], err);
        int moves = 0;
        // The bracket slides down in steps of 10 until y[1] <= target < y[3]. From Tg = 750 with
        // the answer at 725, it goes from 740-750 through 730-740 to 720-730.
        while (target < y[1]) {
            t[3] = t[1];
            y[3] = y[1];
            t[1] = ClampTemperatureToPropertyRange(run, t[1] - 10.0);
            y[1] = property(t[1], err);
            if (++moves >= 1000 || err != 0 || PropertyFailed(run)) return Tg;
        }
    } else {
        t[1] = ClampTemperatureToPropertyRange(run, Tg + 10.0);
        t[3] = ClampTemperatureToPropertyRange(run, t[1] + 25.0);
        t[2] = ClampTemperatureToPropertyRange(run, (t[1] + t[3]) / 2.0);
        for (int i = 1; i <= 3; ++i) y[i] = property(t[i], err);
        // The target lies between the starting point and the point 10 above it, so that interval
        // is the bracket.
        if (target < y[1]) {
            t[3] = t[1];
            y[3] = y[1];
            t[1] = Tg;
            y[1] = f0;
        } else {
            int moves = 0;
            // Steps of 25 upward: from Tg = 560 with the answer at 640, 570-595 becomes 595-620
            // and then 620-645.
            while (target >= y[3]) {
                t[1] = t[3];
                y[1] = y[3];
                t[3] = ClampTemperatureToPropertyRange(run, t[3] + 25.0);
                y[3] = property(t[3], err);
                if (PropertyFailed(run)) return 100.0;
                if (++moves >= 1000) {
                    run.flow.SolverStatus = Status::kTemperatureFromEnthalpy;
                    return 100.0;
                }
            }
        }
    }
    // The ends may have moved since the middle point was evaluated, so it is taken again.
    t[2] = (t[1] + t[3]) / 2.0;
    y[2] = property(t[2], err);
    if (y[1] == y[3]) return t[2];
    double T = t[2], Tprev = T, tv = y[2];
    for (int pass = 1;; ++pass) {
        if (pass > 1000) {
            run.flow.SolverStatus = Status::kTemperatureFromEnthalpy;
            break;
        }
        // T as a quadratic of the property value through the three points, evaluated at the target.
        const double l1 = (y[2] != y[1] && y[3] != y[1]) ? (target - y[2]) * (target - y[3]) / ((y[1] - y[2]) * (y[1] - y[3])) : 0.0;
        const double l2 = (y[2] != y[1] && y[3] != y[2]) ? (target - y[1]) * (target - y[3]) / ((y[2] - y[1]) * (y[2] - y[3])) : 0.0;
        const double l3 = (y[3] != y[1] && y[3] != y[2]) ? (target - y[1]) * (target - y[2]) / ((y[3] - y[1]) * (y[3] - y[2])) : 0.0;
        double Tfit = l1 * t[1] + l2 * t[2] + l3 * t[3];
        // The quadratic can overshoot, and equal values zero its weights; bisection then keeps T
        // inside the bracket.
        if (!std::isfinite(Tfit) || Tfit < t[1] || Tfit > t[3]) Tfit = (t[1] + t[3]) / 2.0;
        Tprev = T;
        T = ClampTemperatureToPropertyRange(run, Tfit);
        tv = property(T, err);
        if (PropertyFailed(run)) return 100.0;
        // The side of the old middle on which the new value falls decides which end moves in to
        // that middle.
        if (tv < y[2]) {
            t[3] = t[2];
            y[3] = y[2];
        } else if (tv > y[2]) {
            t[1] = t[2];
            y[1] = y[2];
        }
        // A value equal to one at an end would leave the fit with two identical points, so the
        // midpoint is used instead, and T and tv follow it for the convergence test.
        if (tv != y[1] && tv != y[3]) {
            t[2] = T;
            y[2] = tv;
        } else {
            t[2] = (t[1] + t[3]) / 2.0;
            y[2] = property(t[2], err);
            T = t[2];
            tv = y[2];
        }
        // The bracket test on Tfit needs ascending temperatures, and each value must move with its
        // temperature.
        if (t[1] > t[2]) {
            std::swap(t[1], t[2]);
            std::swap(y[1], y[2]);
        } else if (t[2] > t[3]) {
            std::swap(t[2], t[3]);
            std::swap(y[2], y[3]);
        }
        // The absolute limit of 0.01 also covers a target of zero. The temperature step must be
        // small as well, or a flat property would end the search too early.
        const bool valueMet = (target != 0.0 && std::fabs((target - tv) / target) < tol) || std::fabs(target - tv) < 0.01;
        if (valueMet && T != 0.0 && std::fabs((T - Tprev) / T) < tol) break;
    }
    return ClampTemperatureToPropertyRange(run, T);
}

// Both kinds use the library selector numbering, where 1 is temperature. Any other given kind is
// first turned into a temperature at P, from which the wanted property is read.
double GetLibraryPropertyAtPressure(const FlowRun& run, int16_t wanted, int16_t givenKind, double P, double value) {
    const double T = givenKind == 1 ? value : SolveLibraryTemperature(run, givenKind, value, P);
    if (wanted == 1) return T;
    if (wanted < 1) return 0.0;
    int16_t err = 0;
    return LibraryProperty(run, wanted, P, T, err);
}

}  // namespace SOLVMOD
