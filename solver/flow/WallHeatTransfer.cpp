// Heat transfer through a pipe wall: the internal film coefficient from the user or a Nusselt correlation at
// a film temperature, and the overall coefficient of the film, solid layers and ambient film in series.
#include <cmath>

#include "fluids/SystemProperties.h"
#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

using namespace detail;

namespace {

// Wall positions run from 1, the inner film, to 6, the ambient film, and Order maps a position to
// its resistance entry. An Order value outside 0 to 6 is ignored and the position itself becomes
// the index.
const CHTResistance& LayerAt(const SolverPipe& p, int position) {
    const PipeWallLayers& wall = p.WallLayers.Read();
    const int16_t index = wall.Order[static_cast<size_t>(position)];
    return wall.Resistance[static_cast<size_t>(index >= 0 && index <= 6 ? index : position)];
}

}  // namespace

// Gives 3.66 k/D up to ReTransLam, the power law from ReTransTurb on, and a straight line in Re
// between them. With limits 2300 and 4000, Re 3150 has weight 850/1700, the mean of both. A
// diameter that is not positive gives -1.
double ComputeConvectionCorrelation(const FlowRun& run, double Re, double mu, double Cp, double k, double D, double n,
                                    double a, double C) {
    const double ReL = run.flow.SystemProperties.ReTransLam, ReT = run.flow.SystemProperties.ReTransTurb;
    if (!(D > 0.0)) return -1.0;
    double ht = 0.0, hl = 0.0;
    const bool turbulent = Re > ReL, laminar = Re < ReT;
    // The 3600 makes the Prandtl number dimensionless when viscosity is per second and
    // conductivity per hour: 1.2e-5 * 0.24 / 0.015 * 3600 is about 0.69.
    if (turbulent) ht = C * std::pow(std::fabs(Re), a) * std::pow(std::fabs(mu * Cp / k * 3600.0), n) * k / D;
    if (laminar) hl = 3.66 * k / D;
    if (Re >= ReT && turbulent) return ht;
    if (Re <= ReL && laminar) return hl;
    // Both flags together mean ReL < Re < ReT, so the divisor is positive.
    if (turbulent && laminar) return hl + (Re - ReL) * (ht - hl) / (ReT - ReL);
    return -1.0;  // limits crossed over and Re between them
}

// Returns -1 when the film layer is not applied and 0 when a property evaluation fails. A positive
// user coefficient is returned before any property is evaluated, so it does not depend on flow or
// temperature.
double ComputeInternalConvectionCoefficient(const FlowRun& run, int32_t pipe, double flow, double Tf, double P) {
    const SolverPipe& p = run.flow.pipe(pipe);
    if (!LayerAt(p, 1).Applied) return -1.0;
    if (p.InternalConvectionCoefUser > 0.0f) return static_cast<double>(p.InternalConvectionCoefUser) * p.DesignFactorHeatTransfer;
    double Tlow = 0.0;
    if (IsLibrary(run)) {
        RefreshMixture(run, pipe);
        int16_t err = 0;
        Tlow = LibraryProperty(run, 1, P, 0.0, err, -1);
        if (PropertyFailed(run)) return 0.0;
    }
    const double Ta = p.AmbientTemperatureDegR;
    const double D = p.IDFeet;
    // Within 5 degrees of equal temperatures the exponent slides from 0.3 (fluid cooled) to 0.4
    // (fluid heated), so it does not jump as Tf crosses Ta. Tf 597 and Ta 600 give 0.38.
    double C = 0.023, a = 0.8, n = 0.35 + 0.05 * (Ta - Tf) / 5.0;
    if (run.flow.Settings.NusseltCorrelation == 1) {
        C = 0.021;
        n = 0.5;
    } else if (Ta > Tf + 5.0) {
        n = 0.4;
    } else if (Ta < Tf - 5.0) {
        n = 0.3;
    }
    auto correlationAt = [&](double Tfilm) {
        Tfilm = ClampTemperatureToPropertyRange(run, std::max(Tfilm, Tlow));
        float cp = 0.0f, mu = 0.0f, cond = 0.0f, re = 0.0f;
        double k = 0.0, Z = 0.0, sonic = 0.0;
        EvaluateFluidState(run, pipe, Tfilm, P, cp, k, Z, sonic, true, std::fabs(flow), mu, cond, re, false, false);
        return ComputeConvectionCorrelation(run, re, mu, cp, cond, D, n, a, C);
    };
    double h = correlationAt((Tf + Ta) / 2.0);
    if (PropertyFailed(run)) return 0.0;
    const double ho = p.AmbientConvectionCoef;
    // With an ambient coefficient, the film temperature is refined from a wall temperature that
    // balances h (Tf - Tw) against ho (Tw - Ta), leaving the solid layers out. Without one, the
    // estimate at the mean of Tf and Ta stands.
    if (ho > 0.0) {
        for (int pass = 1; pass <= 500; ++pass) {
            const double hPrev = h;
            double Tw;
            if (h == 0.0 && ho == 0.0) Tw = Tf;
            else if (h < ho) Tw = (Tf * h / ho + Ta) / (h / ho + 1.0);
            else Tw = (Tf + Ta * ho / h) / (1.0 + ho / h);
            const double hNew = correlationAt((Tw + Tf) / 2.0);
            if (PropertyFailed(run)) return 0.0;
            // Averaging with the previous value damps the iteration. Testing h for zero first
            // protects the division in the relative change.
            h = (hNew + hPrev) / 2.0;
            if (h == 0.0 || std::fabs((h - hPrev) / h) < 0.0005) break;
        }
    }
    return std::fabs(h) * p.DesignFactorHeatTransfer;
}

// Repeats the series resistance sum until the heat flux settles, because layer conductivities
// depend on the face temperatures being solved for. On entry faces holds the starting guess, with
// negative values meaning unknown; on return faces[i] is the temperature on the outer side of
// layer i. If a property fails, it returns at once without updating faces or U for that pass, and
// hi stays untouched when the film layer is not applied.
void ComputeWallHeatTransfer(const FlowRun& run, int32_t pipe, double flow, double Tf, double P, double Ta,
                             std::array<double, 7>& faces, double& U, double& hi) {
    const SolverPipe& p = run.flow.pipe(pipe);
    const double dfht = p.DesignFactorHeatTransfer;
    const double ho = p.AmbientConvectionCoef;
    double qPrev = 1.0;
    int pass = 1;
    for (; pass <= 1001; ++pass) {
        std::array<double, 7> R{};
        double S = 0.0;
        if (LayerAt(p, 1).Applied) {
            hi = ComputeInternalConvectionCoefficient(run, pipe, std::fabs(flow), Tf, P);
            if (PropertyFailed(run)) return;
            if (hi > 0.0) {
                // The design factor is already inside hi, so this resistance is not divided by it
                // as the others are.
                R[1] = 1.0 / hi / LayerAt(p, 1).HTAreaRatio;
                S = R[1];
            }
        }
        // The mean temperature of a solid layer from the faces of the previous pass.
        auto meanTemperature = [&](int i) {
            double inner = faces[0];
            for (int j = i - 1; j >= 1; --j) {
                if (LayerAt(p, j).Applied) {
                    inner = faces[static_cast<size_t>(j)];
                    break;
                }
            }
            if (inner < 0.0) inner = Tf;
            const double outer = faces[static_cast<size_t>(i)] >= 0.0 ? faces[static_cast<size_t>(i)] : inner;
            return (inner + outer) / 2.0;
        };
        const double ri = p.IDFeet / 2.0;
        double r = ri;
        for (int i = 2; i <= 5; ++i) {
            const CHTResistance& layer = LayerAt(p, i);
            if (!layer.Applied) continue;
            const double k = p.WallConductivity(p.WallLayers.Read().Order[static_cast<size_t>(i)], meanTemperature(i));
            if (!(k > 0.0)) continue;
            if (p.ResistanceGeometry == 0) {
                // Radial resistances refer to the pipe's inner area, hence the leading ri. The
                // radius r grows outward layer by layer, and a layer without thickness adds no
                // resistance and leaves r alone.
                const double ro = r + layer.ThicknessFeet(1);
                if (!(ro > r)) continue;
                R[static_cast<size_t>(i)] = ri / k * std::log(ro / r) / layer.HTAreaRatio / dfht;
                r = ro;
            } else {
                R[static_cast<size_t>(i)] = layer.ThicknessFeet(1) / k / layer.HTAreaRatio / dfht;
            }
            S += R[static_cast<size_t>(i)];
        }
        if (LayerAt(p, 6).Applied && ho > 0.0) {
            // The ratio ri / r moves the outer film to the inner area: radii 0.25 and 0.3 with ho
            // 3 give 0.833 / 3, about 0.278.
            R[6] = (p.ResistanceGeometry == 0 ? ri / r : 1.0) / ho / LayerAt(p, 6).HTAreaRatio / dfht;
            S += R[6];
        }
        faces[0] = Tf;
        faces[6] = Ta;
        double q = 0.0;
        if (S > 0.0) {
            U = 1.0 / S;
            // Flux is positive into the fluid, so a colder ambient makes q negative and the faces
            // fall going outward.
            q = (Ta - Tf) / S;
            double previous = faces[0];
            for (int i = 1; i <= 5; ++i) {
                if (LayerAt(p, i).Applied) {
                    faces[static_cast<size_t>(i)] = previous + q * R[static_cast<size_t>(i)];
                    previous = faces[static_cast<size_t>(i)];
                } else {
                    // The -1 makes the mean temperature search pass over this layer.
                    faces[static_cast<size_t>(i)] = -1.0;
                }
            }
        } else {
            U = 1e10;
            for (int i = 1; i <= 5; ++i) faces[static_cast<size_t>(i)] = LayerAt(p, i).Applied ? Tf : -1.0;
        }
        // A zero flux counts as settled, which avoids dividing by zero and ends the loop when Tf
        // equals Ta or no resistance exists.
        const double change = q == 0.0 ? 0.0 : std::fabs((q - qPrev) / q);
        qPrev = q;
        if (change < 1e-4) break;
    }
    // Settling on pass 1001 is still reported as a failure; the last pass's values remain in the
    // outputs.
    if (pass > 1000) run.flow.SolverStatus = Status::kHeatFlux;
}

}  // namespace SOLVMOD
