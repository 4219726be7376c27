// Corresponding-states thermodynamics of the current component: interpolation, saturation, ideal gas, departures.
#include "fluids/chemlib/ChemLibThermo.h"

#include <algorithm>
#include <cmath>

namespace ChemLib {

// Turns eleven-point component tables and the generalized reduced tables into saturation data,
// volumes, enthalpies and entropies. The component is passed in, but conditions and answers go
// through the shared moduleState: ComputeDepartures reads Tr, Pr, P, the accuracy and the requests
// there and adds to the H0, S0, Cp0 and Cv0 already in the results, so the ideal-gas step has to
// come first. SetReferenceState runs both steps at the reference point to find the offsets that
// later enthalpies and entropies carry.
TableWeights fourPointWeights(double x, double start, double step) {
    const double u = 1.0 + (x - start) / step;
    double cFloor = std::floor(u);
    // Casting a NaN or infinity to int is undefined, so the window falls back to the first one;
    // the weights still come out non-finite through d.
    if (!std::isfinite(cFloor)) cFloor = 2.0;
    // The window is points c - 1 to c + 2, so c from 2 to 9 keeps it within 1 to 11. Outside the
    // table d leaves 0..1 and the end cubic extrapolates. For x = 237.5 on the 50/125 grid, u =
    // 2.5, c = 2, d = 0.5 and the weights are -0.0625, 0.5625, 0.5625, -0.0625.
    const int c = static_cast<int>(std::clamp(cFloor, 2.0, 9.0));
    const double d = u - c;
    const double d2 = d * d;
    const double d3 = d2 * d;
    TableWeights weights;
    weights.first = c - 1;
    weights.w = {(-2.0 * d + 3.0 * d2 - d3) / 6.0, (6.0 - 3.0 * d - 6.0 * d2 + 3.0 * d3) / 6.0,
                 (6.0 * d + 3.0 * d2 - 3.0 * d3) / 6.0, (d3 - d) / 6.0};
    return weights;
}

double interpolateTable(const Table11& table, const TableWeights& weights) {
    double value = 0.0;
    for (int k = 0; k < 4; ++k) value += weights.w[k] * table[weights.first - 1 + k];
    return value;
}

double interpolateTable(const Table11& table, double x, double start, double step) {
    return interpolateTable(table, fourPointWeights(x, start, step));
}

TableWeights SetTableWeights(const Component& c, double T) { return fourPointWeights(T, c.Tmin, c.deltaT); }

double SaturationPressure(const Component& c, double T) {
    return c.Pc * std::exp(interpolateTable(c.CP7, SetTableWeights(c, T)));
}

double SaturatedLiquidDensity(const Component& c, double T) { return interpolateTable(c.CP2, SetTableWeights(c, T)); }

double SaturationTemperature(const Component& cur, double Pr) {
    ModuleState& st = moduleState();
    const Table11& t = cur.CP7;
    // CP7 holds ln(Psat/Pc), so the search is made in ln Pr. A pressure of zero or below becomes
    // minus infinity and ends at Tmin.
    const double x = Pr > 0 ? std::log(Pr) : -HUGE_VAL;
    double Tsat = 0;
    if (x <= t[0]) {
        Tsat = cur.Tmin;
    } else if (x >= t[10]) {
        Tsat = cur.Tc;
    } else {
        int i = 1;
        while (i < 10 && !(t[i - 1] <= x && x < t[i])) ++i;
        // In the first interval c is 2 and r runs from -1 to 0; in the last c is 9 and r runs from
        // 1 to 2, because the window cannot move past the table.
        const int c = std::clamp(i, 2, 9);
        const double tm = t[c - 2], t0 = t[c - 1], tp = t[c], tpp = t[c + 1];
        // Coefficients of the same four-point cubic that SaturationPressure evaluates, written as
        // t0 + e r + m r^2 + l r^3. Solving this form makes the two functions inverses of each
        // other; changing one interpolation alone would break that.
        const double l = -tm / 6.0 + t0 / 2.0 - tp / 2.0 + tpp / 6.0;
        const double m = tm / 2.0 - t0 + tp / 2.0;
        const double e = -tm / 3.0 - t0 / 2.0 + tp - tpp / 6.0;
        double r = (tp != t0) ? (x - t0) / (tp - t0) : 0.0;
        // Newton steps from the straight-line guess; a zero slope or a non-finite step keeps the
        // last usable r.
        for (int step = 0; step < 10; ++step) {
            const double slope = e + 2.0 * m * r + 3.0 * l * r * r;
            if (slope == 0.0) break;
            const double next = r - (t0 + e * r + m * r * r + l * r * r * r - x) / slope;
            if (!std::isfinite(next)) break;
            r = next;
        }
        Tsat = cur.Tmin + cur.deltaT * (r + c - 1);
    }
    // Side effect callers must expect: the shared Tr is overwritten with the saturation value.
    st.Tr = Tsat / cur.Tc;
    return Tsat;
}

void ComputeIdealGasProperties(const Component& c, double T) {
    ModuleState& st = moduleState();
    const TableWeights w = fourPointWeights(T, kFixedGridStart, kFixedGridStep);
    const double cp0 = interpolateTable(c.CP8A, w);
    st.results.Cp0 = static_cast<float>(cp0);
    st.results.Cv0 = static_cast<float>(cp0 - c.ROverMW);
    st.results.H0 = static_cast<float>(interpolateTable(c.CP8B, w) - c.reference.H0ref);
    st.results.S0 = static_cast<float>(interpolateTable(c.CP8C, w) - c.reference.S0ref);
}

GridWeights locateInGrid(const float* grid, int n, double x, int accuracy) {
    int a = 0;  // 0-based: the last grid value not above x, limited to the first n - 1 points
    while (a + 1 < n && grid[a + 1] <= x) ++a;
    // The scan can stop on the last point, which has no right neighbour, so the interval is pulled
    // back to the last one. The grid needs at least two points in strictly ascending order.
    a = std::clamp(a, 0, n - 2);
    GridWeights g;
    if (accuracy == kAccuracyHigh && n >= 4) {
        // The four points are centred on the interval where possible and shifted inwards at the
        // ends. The spacing is uneven, so the Lagrange weights are built from the grid values
        // themselves.
        g.first = std::clamp(a - 1, 0, n - 4);
        g.count = 4;
        for (int k = 0; k < 4; ++k) {
            double w = 1.0;
            for (int j = 0; j < 4; ++j) {
                if (j == k) continue;
                w *= (x - grid[g.first + j]) / (grid[g.first + k] - grid[g.first + j]);
            }
            g.w[k] = w;
        }
    } else {
        g.first = a;
        g.count = 2;
        const double f = (x - grid[a]) / (grid[a + 1] - grid[a]);
        g.w = {1.0 - f, f, 0.0, 0.0};
    }
    return g;
}

double generalizedValue(Quantity quantity, int fluid, const GridWeights& tr, const GridWeights& pr) {
    const std::vector<float>& table =
        moduleState().tables.generalized[static_cast<int>(quantity) * kReferenceFluids + fluid - 1];
    // A table that is absent or of the wrong length contributes 0 rather than being read out of
    // bounds.
    if (table.size() != static_cast<size_t>(kGeneralizedRecords)) return 0.0;
    double value = 0.0;
    for (int k = 0; k < tr.count; ++k) {
        for (int j = 0; j < pr.count; ++j) {
            // Pressure varies fastest: 0-based row 2 and column 4 give index 74, which is record
            // 75 = 35 * 2 + 5.
            value += tr.w[k] * pr.w[j] * table[(tr.first + k) * kReducedPressures + pr.first + j];
        }
    }
    return value;
}

namespace {

// Weighted sum over the reference fluids of one quantity.
double blended(const Component& c, Quantity quantity, const GridWeights& tr, const GridWeights& pr) {
    double value = c.w0 * generalizedValue(quantity, 1, tr, pr) + c.w1 * generalizedValue(quantity, 2, tr, pr);
    if (c.polarFlag == 1) value += c.w2 * generalizedValue(quantity, 3, tr, pr);
    return value;
}

}  // namespace

// For vapour only requested quantities are looked up: Z, v, Cp and Cv left out keep their earlier
// values, and a departure left out counts as 0 in h or s. The liquid branch ignores the requests
// and does not touch Cp and Cv.
void ComputeDepartures(const Component& c, int phase) {
    ModuleState& st = moduleState();
    const LibraryTables& tables = st.tables;
    const GridWeights tr = locateInGrid(tables.reducedTemperatures.data(), kReducedTemperatures, st.Tr, st.accuracy);
    const GridWeights pr = locateInGrid(tables.reducedPressures.data(), kReducedPressures, st.Pr, st.accuracy);
    const double rOverMW = c.ROverMW;
    Results& res = st.results;

    double dh = 0, ds = 0;
    if (phase == kPhaseVapour) {
        if (st.requests.vapourZ) {
            const double z = blended(c, Quantity::VZ, tr, pr);
            res.Z = static_cast<float>(z);
            res.v = static_cast<float>(st.Pr > 0 ? (R * c.Tc / (c.MW * c.Pc)) * z * st.Tr / st.Pr : 0.0);
        }
        if (st.requests.vapourEnthalpy) dh = blended(c, Quantity::VDH, tr, pr);
        if (st.requests.vapourEntropy) ds = blended(c, Quantity::VDS, tr, pr);
        if (st.requests.vapourCpCv) {
            res.Cp = static_cast<float>(rOverMW * blended(c, Quantity::VDCP, tr, pr) + res.Cp0);
            res.Cv = static_cast<float>(rOverMW * blended(c, Quantity::VDCV, tr, pr) + res.Cv0);
        }
    } else {
        const double vr = blended(c, Quantity::LV, tr, pr);
        // The liquid table gives a reduced volume Pc v MW / (R Tc), so v follows without Pr and Z
        // is derived from it, the reverse of the vapour branch.
        res.v = static_cast<float>(R * c.Tc * vr / (c.MW * c.Pc));
        res.Z = static_cast<float>(st.Tr > 0 ? vr * st.Pr / st.Tr : 0.0);
        dh = blended(c, Quantity::LDH, tr, pr);
        ds = blended(c, Quantity::LDS, tr, pr);
    }
    res.sumDH = static_cast<float>(dh);
    res.sumDS = static_cast<float>(ds);
    res.h = static_cast<float>(rOverMW * c.Tc * dh + res.H0 + c.reference.href);
    // A ratio of 1 drops the logarithm when either pressure is not positive.
    const double pressureRatio = (st.P > 0 && c.reference.Pref > 0) ? st.P / c.reference.Pref : 1.0;
    res.s = static_cast<float>(rOverMW * ds + res.S0 + c.reference.sref - rOverMW * std::log(pressureRatio));
}

void SetReferenceState(MixtureModuleState& mixture) {
    ModuleState& st = moduleState();
    Component& c = mixture.current;
    st.requests = {true, true, true, true, true, true, true};
    st.accuracy = kAccuracyHigh;

    ReferenceState ref;
    ref.Tref = c.Tmin > 273.15f ? c.Tmin : 273.15f;
    c.reference = ref;  // H0(Tref) and S0(Tref) taken as 0 while they are found
    ComputeIdealGasProperties(c, ref.Tref);
    ref.H0ref = st.results.H0;
    ref.S0ref = st.results.S0;

    const double rOverMW = c.ROverMW;
    if (c.Tc < 273.15f) {
        ref.Pref = 101325.0f;
        c.reference = ref;
        // At Tref the ideal-gas terms relative to the reference are zero by definition, so they
        // are set rather than computed again.
        st.results.H0 = 0;
        st.results.S0 = 0;
        st.Tr = ref.Tref / c.Tc;
        st.Pr = 101325.0 / c.Pc;
        st.T = ref.Tref;
        st.P = ref.Pref;
        ComputeDepartures(c, kPhaseVapour);
    } else {
        // Saturation pressure exists only below Tc; otherwise a fixed 100 Pa is used.
        ref.Pref = c.Tc > ref.Tref ? static_cast<float>(SaturationPressure(c, ref.Tref)) : 100.0f;
        c.reference = ref;
        st.results.H0 = 0;
        st.results.S0 = 0;
        st.Tr = ref.Tref / c.Tc;
        st.Pr = ref.Pref / c.Pc;
        st.T = ref.Tref;
        st.P = ref.Pref;
        ComputeDepartures(c, kPhaseLiquid);
    }
    // Cancels the departure at the reference point, so h is 0 there; sref does the same for s,
    // apart from the offset added for component 38.
    ref.href = static_cast<float>(-rOverMW * c.Tc * st.results.sumDH);
    ref.sref = static_cast<float>(-rOverMW * st.results.sumDS);
    if (c.Tc >= 273.15f && mixture.currentNumber == 38) ref.sref += 1644.0f;
    c.reference = ref;
}

}  // namespace ChemLib
