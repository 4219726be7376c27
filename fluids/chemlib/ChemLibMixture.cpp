// Building a mixture's pseudo-component from the component set and making it the current component.
#include "fluids/chemlib/ChemLibMixture.h"

#include <algorithm>
#include <cmath>

#include "fluids/chemlib/ChemLibFiles.h"
#include "fluids/chemlib/ChemLibState.h"
#include "fluids/chemlib/ChemLibThermo.h"

namespace ChemLib {

namespace {

constexpr double kThird = 0.3333;

// (a^(1/3) + b^(1/3))^3 as the mixing rules write it.
double cubedSum(double a, double b) {
    const double s = std::pow(a, kThird) + std::pow(b, kThird);
    return s * s * s;
}

// Wilke's interaction parameter from the two viscosities and molecular weights.
double wilkePhi(double muI, double muJ, double mwI, double mwJ) {
    if (!(muJ > 0) || !(mwI > 0) || !(mwJ > 0)) return 0.0;
    const double ratio = muI / muJ;
    const double root = ratio > 0 ? std::sqrt(ratio) : 0.0;
    const double top = 1.0 + root * std::pow(mwJ / mwI, 0.25);
    return top * top / std::sqrt(8.0 * (1.0 + mwI / mwJ));
}

}  // namespace

int MakeMixture(MixtureModuleState& st) {
    const int n = st.componentCount;
    int code = MixtureMade;
    if (n <= 0) code = MixtureNoComponents;
    for (int i = 1; i <= n && i < static_cast<int>(st.set.size()); ++i) {
        const int number = st.set[i].number;
        if (number <= 0 || number > kHighestComponentNumber || (number >= 601 && number <= 799) || !st.set[i].loaded)
            code = MixtureComponentNotAllowed;
    }
    for (int i = 1; i <= n && i < static_cast<int>(st.set.size()); ++i) {
        if (st.set[i].callerFraction < 0) code = MixtureNegativeFraction;
    }
    if (st.fractionBasis != kMassBasis && st.fractionBasis != kMoleBasis) code = MixtureUnknownBasis;
    if (st.slotCount < 1) code = MixtureNoSlot;
    st.mixtureError = code;
    if (code > 0) return code;

    double sum = 0;
    for (int i = 1; i <= n; ++i) sum += st.set[i].callerFraction;
    if (!(sum > 0)) {
        st.mixtureError = MixtureNegativeFraction;
        return st.mixtureError;
    }
    const int column = st.fractionBasis - 1;
    for (int i = 1; i <= n; ++i) st.set[i].fraction[column] = static_cast<float>(st.set[i].callerFraction / sum);

    BuildMixture(st);
    st.mixtureStored = true;
    return MixtureMade;
}

void ConvertFractions(MixtureModuleState& st) {
    const int n = st.componentCount;
    const int from = st.fractionBasis == kMoleBasis ? 1 : 0;
    const int to = 1 - from;
    double sum = 0;
    for (int i = 1; i <= n; ++i) sum += st.set[i].fraction[from];
    if (sum == 0) return;
    for (int i = 1; i <= n; ++i) st.set[i].fraction[from] = static_cast<float>(st.set[i].fraction[from] / sum);
    double other = 0;
    for (int i = 1; i <= n; ++i) {
        const double mw = st.set[i].data.MW;
        if (from == 0) {
            if (mw != 0) st.set[i].fraction[to] = static_cast<float>(st.set[i].fraction[from] / mw);
        } else {
            st.set[i].fraction[to] = static_cast<float>(st.set[i].fraction[from] * mw);
        }
        other += st.set[i].fraction[to];
    }
    if (other == 0) return;
    for (int i = 1; i <= n; ++i) st.set[i].fraction[to] = static_cast<float>(st.set[i].fraction[to] / other);
}

void BuildMixture(MixtureModuleState& st) {
    ConvertFractions(st);
    const int n = st.componentCount;
    MixtureRecord m;
    std::vector<double> y(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        y[i] = st.set[i].fraction[1];
        m.numbers.push_back(st.set[i].number);
        m.fractions.push_back(st.set[i].fraction);
    }
    auto comp = [&](int i) -> const Component& { return st.set[i].data; };

    int pure = 0;
    for (int i = 1; i <= n && pure == 0; ++i) {
        if (st.set[i].callerFraction == 1.0f) pure = i;
    }
    if (pure != 0) {
        const Component& c = comp(pure);
        m.Zc = c.Zc;
        m.Vc = c.Vc;
        m.Pc = c.Pc;
        m.Tc = c.Tc;
        m.omega = c.omega;
        m.MW = c.MW;
        m.polarityClass = c.polarityClass;
        m.polarFlag = c.polarFlag;
        m.polarParameter = c.polarParameter;
    } else {
        std::vector<double> vPrime(n + 1, 0.0);
        for (int i = 1; i <= n; ++i) {
            const Component& c = comp(i);
            const double zcPrime = 0.2905 - 0.085 * c.omega;
            vPrime[i] = zcPrime * R * c.Tc / c.Pc;
        }
        double s = 0, tcSum = 0;
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                const double term = y[i] * y[j] * cubedSum(vPrime[i], vPrime[j]);
                s += term;
                tcSum += term * std::sqrt(static_cast<double>(comp(i).Tc) * comp(j).Tc);
            }
        }
        const double vm = s / 8.0;
        double omega = 0, mw = 0;
        for (int i = 1; i <= n; ++i) {
            omega += y[i] * comp(i).omega;
            mw += y[i] * comp(i).MW;
        }
        m.Tc = static_cast<float>(s > 0 ? tcSum / s : 0.0);
        m.omega = static_cast<float>(omega);
        m.MW = static_cast<float>(mw);
        m.Zc = static_cast<float>(0.2905 - 0.085 * omega);
        m.Pc = static_cast<float>(vm > 0 ? R * m.Zc * m.Tc / vm : 0.0);
        m.Vc = static_cast<float>(mw > 0 ? vm / mw : 0.0);
    }

    // Temperature range of the pseudo-component.
    m.Tmax = m.Tc;
    double tmin = 0;
    for (int i = 1; i <= n; ++i) tmin += y[i] * comp(i).Tmin;
    m.Tmin = static_cast<float>(std::min(tmin, 0.68 * m.Tc));
    double tLow = 0, tHigh = 1e30;
    for (int i = 1; i <= n; ++i) {
        if (y[i] > 0) {
            tLow = std::max(tLow, static_cast<double>(comp(i).Tmin));
            tHigh = std::min(tHigh, static_cast<double>(comp(i).Tc));
        }
    }

    // Viscosity pseudo-critical set.
    double tcv = 0, zcv = 0, vcvMolar = 0;
    for (int i = 1; i <= n; ++i) {
        tcv += y[i] * comp(i).Tc;
        zcv += y[i] * comp(i).Zc;
        vcvMolar += y[i] * comp(i).Vc * comp(i).MW;
    }
    m.viscosity.Tc = static_cast<float>(tcv);
    m.viscosity.Zc = static_cast<float>(zcv);
    m.viscosity.Pc = static_cast<float>(vcvMolar > 0 ? R * zcv * tcv / vcvMolar : 0.0);
    m.viscosity.Vc = static_cast<float>(m.MW > 0 ? vcvMolar / m.MW : 0.0);

    // Low-pressure gas viscosity and conductivity by Wilke's rule.
    for (int k = 0; k < kTablePoints; ++k) {
        double mu = 0, lambda = 0;
        for (int i = 1; i <= n; ++i) {
            double denominator = 0;
            for (int j = 1; j <= n; ++j)
                denominator += y[j] * wilkePhi(comp(i).CP30[k], comp(j).CP30[k], comp(i).MW, comp(j).MW);
            if (denominator > 0) {
                mu += y[i] * comp(i).CP30[k] / denominator;
                lambda += y[i] * comp(i).CP31[k] / denominator;
            }
        }
        m.gasViscosity[k] = static_cast<float>(mu);
        m.gasConductivity[k] = static_cast<float>(lambda);
    }

    // Conductivity pseudo-critical set.
    std::vector<double> w(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) w[i] = static_cast<double>(comp(i).Vc) * comp(i).MW;
    double sPrime = 0, tchSum = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const double term = y[i] * y[j] * cubedSum(w[i], w[j]);
            sPrime += term;
            tchSum += term * std::sqrt(static_cast<double>(comp(i).Tc) * comp(j).Tc);
        }
    }
    const double vchMolar = sPrime / 8.0;
    m.conductivity.Tc = static_cast<float>(sPrime > 0 ? tchSum / sPrime : 0.0);
    m.conductivity.Zc = static_cast<float>(0.2905 - 0.085 * m.omega);
    m.conductivity.Pc = static_cast<float>(vchMolar > 0 ? R * m.conductivity.Zc * m.conductivity.Tc / vchMolar : 0.0);
    m.conductivity.Vc = static_cast<float>(m.MW > 0 ? vchMolar / m.MW : 0.0);

    // Mixed tables.
    for (int k = 0; k < kTablePoints; ++k) {
        double cp7 = 0, cp8a = 0, cp8b = 0, cp8c = 0;
        for (int i = 1; i <= n; ++i) {
            const Component& c = comp(i);
            cp7 += y[i] * c.CP7[k];
            const double massWeight = m.MW > 0 ? y[i] * c.MW / m.MW : 0.0;
            cp8a += massWeight * c.CP8A[k];
            cp8b += massWeight * c.CP8B[k];
            cp8c += massWeight * c.CP8C[k];
        }
        m.CP7[k] = static_cast<float>(cp7);
        m.CP8A[k] = static_cast<float>(cp8a);
        m.CP8B[k] = static_cast<float>(cp8b);
        m.CP8C[k] = static_cast<float>(cp8c);
    }
    const double r = m.Tc > 0 ? m.Tmin / m.Tc : 0.0;
    for (int k = 1; k <= kTablePoints; ++k) {
        const double Tk = m.Tmin + (k - 1) * (m.Tmax - m.Tmin) / 10.0;
        double volume = 0;
        for (int i = 1; i <= n; ++i) {
            if (!(y[i] > 0)) continue;
            const Component& c = comp(i);
            const double T = (tLow < Tk && Tk < tHigh) ? Tk : r * c.Tc + (k - 1) * (1.0 - r) * c.Tc / 10.0;
            const double rho = interpolateTable(c.CP2, T, c.Tmin, (c.Tc - c.Tmin) / 10.0);
            if (rho != 0) volume += y[i] * c.MW / rho;
        }
        m.CP2[k - 1] = static_cast<float>(volume != 0 ? m.MW / volume : 0.0);
    }

    // Summed in single precision, like the stored fractions, so that a polar share of exactly 0.1 is not polar.
    float polar = 0;
    for (int i = 1; i <= n; ++i) polar += st.set[i].fraction[1] * static_cast<float>(comp(i).polarFlag);
    if (polar > 0.1f) {
        m.polarFlag = 1;
        m.polarityClass = 2;
    } else {
        m.polarFlag = 0;
        m.polarityClass = 1;
    }
    st.mixture = std::move(m);
}

void LoadMixtureAsCurrent(MixtureModuleState& st) {
    const MixtureRecord& m = st.mixture;
    Component c;
    c.classCode = m.classCode;
    c.polarityClass = m.polarityClass;
    c.polarFlag = m.polarFlag;
    c.dataFlag = 1;
    c.MW = m.MW;
    c.Tmin = m.Tmin;
    c.Tmax = m.Tmax;
    c.Tc = m.Tc;
    c.Pc = m.Pc;
    c.Vc = m.Vc;
    c.CP2 = m.CP2;
    c.CP7 = m.CP7;
    c.CP8A = m.CP8A;
    c.CP8B = m.CP8B;
    c.CP8C = m.CP8C;
    c.CP30 = m.gasViscosity;
    c.CP31 = m.gasConductivity;
    if (!(c.MW > 0) || !(c.Tc > 0) || !(c.Pc > 0) || !(c.Tmax > c.Tmin)) {
        st.currentUsable = false;
        return;
    }
    st.current = c;
    Component& cur = st.current;
    deriveCurrentConstants(cur);
    cur.viscosity = m.viscosity;
    cur.conductivity = m.conductivity;
    cur.Pmax = 20.0f * cur.Pc;
    cur.Pmin = 100.0f;
    if (cur.Tmin < cur.Tc) {
        const double psat = SaturationPressure(cur, cur.Tmin);
        if (psat < cur.Pmin) cur.Pmin = static_cast<float>(psat);
    }
    SetReferenceState(st);
    st.currentUsable = std::isfinite(cur.omega) && std::isfinite(cur.polarParameter);
}

}  // namespace ChemLib
