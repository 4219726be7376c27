// Tests of the table interpolations, saturation routines, reference-fluid weights and reference states.
#include "fluids/chemlib/ChemLibThermo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fluids/chemlib/ChemLib.h"
#include "fluids/chemlib/ChemLibFiles.h"
#include "fluids/chemlib/ChemLibState.h"
#include "fluids/chemlib/ChemLibTestData.h"

namespace {

using namespace ChemLib;

using namespace chemlibtest;

// Checks the thermodynamic routines at three levels. The interpolation tests call the weight
// functions on small tables with known answers and need no library state. Tests on the fixture
// either build an artificial component with constant tables, so the derived constants can be
// worked out by hand, or load a real one with InitChemMixture and compare saturation and reference
// values. The fixture resets the shared library state around its tests, since the routines leave
// Tr, accuracy and results behind in it.
Table11 tableOf(double (*f)(double)) {
    Table11 t{};
    for (int k = 1; k <= kTablePoints; ++k) t[k - 1] = static_cast<float>(f(k));
    return t;
}

TEST(ChemLibInterpolation, OnAGridPointTheWeightsPickThePoint) {
    // T = Tmin + 3 dT: u = 4, c = 4, d = 0.
    const TableWeights w = fourPointWeights(100.0 + 3 * 25.0, 100.0, 25.0);
    // The index is 1-based and the window starts one point before c, so grid point 4 is the second
    // of points 3 to 6 and takes the whole weight in w[1].
    EXPECT_EQ(w.first, 3);
    EXPECT_DOUBLE_EQ(w.w[0], 0.0);
    EXPECT_DOUBLE_EQ(w.w[1], 1.0);
    EXPECT_DOUBLE_EQ(w.w[2], 0.0);
    EXPECT_DOUBLE_EQ(w.w[3], 0.0);
}

TEST(ChemLibInterpolation, CubicTablesAreReproducedAlsoOutsideTheTable) {
    // A cubic in the point index is interpolated exactly by every four-point window, so the end windows
    // extrapolate it exactly too.
    const Table11 cubic = tableOf([](double k) { return 0.5 * k * k * k - 2 * k + 3; });
    auto exact = [](double k) { return 0.5 * k * k * k - 2 * k + 3; };
    // Positions are 1-based and cover both sides of the table, both end points and the inside; 2.7
    // uses points 1 to 4 and 5.5 uses points 4 to 7.
    for (double u : {-1.5, 0.2, 1.0, 2.7, 5.5, 10.0, 11.0, 12.4}) {
        const double T = 50.0 + (u - 1.0) * 125.0;
        // The tolerance grows with the value because the table is stored in float: at u = 12.4 the
        // cubic is about 931.5 and 0.93 is allowed.
        EXPECT_NEAR(interpolateTable(cubic, T, 50.0, 125.0), exact(u), 1e-3 * (1 + std::fabs(exact(u)))) << u;
    }
    EXPECT_EQ(fourPointWeights(50.0 - 2 * 125.0, 50.0, 125.0).first, 1);   // below Tmin - dT: points 1 to 4
    EXPECT_EQ(fourPointWeights(50.0 + 11 * 125.0, 50.0, 125.0).first, 8);  // above Tmax: points 8 to 11
}

TEST(ChemLibInterpolation, GeneralizedGridEnds) {
    const float grid[] = {0.3f, 0.5f, 0.8f, 1.0f, 1.5f, 2.0f};
    const int n = 6;
    const GridWeights below = locateInGrid(grid, n, 0.1, kAccuracyStandard);
    EXPECT_EQ(below.first, 0);
    // Here f = (0.1 - 0.3) / 0.2 = -1, so the weights are 2 and -1 and 2 * 0.3 - 0.5 gives 0.1
    // back.
    EXPECT_NEAR(below.w[0] * grid[0] + below.w[1] * grid[1], 0.1, 1e-6);  // linear extrapolation on the first interval
    const GridWeights belowHigh = locateInGrid(grid, n, 0.1, kAccuracyHigh);
    EXPECT_EQ(belowHigh.first, 0);
    const GridWeights above = locateInGrid(grid, n, 3.0, kAccuracyStandard);
    EXPECT_EQ(above.first, n - 2);
    const GridWeights aboveHigh = locateInGrid(grid, n, 3.0, kAccuracyHigh);
    // Four points ending at the last one start at index 2 of 6.
    EXPECT_EQ(aboveHigh.first, n - 4);
    for (double x : {0.3, 0.65, 1.0, 1.7, 2.0}) {
        for (int accuracy : {kAccuracyHigh, kAccuracyStandard}) {
            const GridWeights g = locateInGrid(grid, n, x, accuracy);
            double sum = 0, value = 0;
            for (int k = 0; k < g.count; ++k) {
                sum += g.w[k];
                value += g.w[k] * grid[g.first + k];
            }
            // Weights summing to 1 reproduce a constant, and giving x back reproduces a straight
            // line; both must hold for two points and for four.
            EXPECT_NEAR(sum, 1.0, 1e-6);
            EXPECT_NEAR(value, x, 1e-6);  // the grid itself is reproduced
        }
    }
}

class ChemLibComponentTest : public ::testing::Test {
protected:
    // The model's mixture the test loads and reads; the library's tables stay shared.
    MixtureModuleState mixture_;
    void SetUp() override { ResetChemLib(mixture_); }
    void TearDown() override { ResetChemLib(mixture_); }
    // A component whose tables hold constants: ln(Psat/Pc) and the liquid density.
    void makeComponent(double omega, double liquidDensity, int16_t polarFlag) {
        Component& c = mixture_.current;
        // Starts from an empty component, so a second call within one test carries nothing over
        // from the first.
        c = Component{};
        c.MW = 50;
        c.Tmin = 100;
        c.Tmax = 400;
        c.Tc = 400;
        c.Pc = 4e6;
        c.Vc = 0.004;
        c.polarFlag = polarFlag;
        // Inverts the definition omega = -log10(Psat/Pc) - 1 at Tr = 0.7. With omega = 0.25 the
        // ratio is 10^-1.25 = 0.0562, and as it is the same at every point, interpolation cannot
        // disturb it.
        c.CP7.fill(static_cast<float>(std::log(std::pow(10.0, -1.0 - omega))));
        c.CP2.fill(static_cast<float>(liquidDensity));
        // Has to come last, because the derived constants are worked out from the fields and
        // tables filled above.
        deriveCurrentConstants(mixture_.current);
    }
};

TEST_F(ChemLibComponentTest, AcentricFactorComesFromTheVapourPressureAtSevenTenthsOfTc) {
    makeComponent(0.25, 500, 0);
    EXPECT_NEAR(mixture_.current.omega, 0.25, 1e-5);
}

TEST_F(ChemLibComponentTest, WeightsOfANonPolarComponent) {
    makeComponent(0.2, 500, 0);
    const Component& c = mixture_.current;
    // The weight of the second fluid is omega / 0.3978, here 0.503, and the first takes the rest,
    // 0.497.
    EXPECT_NEAR(c.w1, 0.2 / 0.3978, 1e-5);
    EXPECT_NEAR(c.w0, 1 - 0.2 / 0.3978, 1e-5);
    EXPECT_EQ(c.w2, 0.0f);
    makeComponent(0.3978, 500, 0);
    EXPECT_NEAR(mixture_.current.w0, 0.0, 1e-5);  // the heavy reference fluid alone
}

TEST_F(ChemLibComponentTest, PolarParameterFormulaDependsOnTheSizeOfOmega) {
    const double rho = 600;
    // Repeats the Pc, MW and Tc of makeComponent, so both have to change together; the value is
    // about 0.1002.
    const double zL = 4e6 * (1.0 / rho) * 50 / (R * 400);
    // The negative value shows that the magnitude of omega selects the formula, not its sign.
    // Below, 0.3 falls under the other formula.
    for (double omega : {0.345, -0.4}) {
        makeComponent(omega, rho, 1);
        const double w = mixture_.current.omega;
        EXPECT_NEAR(mixture_.current.polarParameter, 6.68 - 4.15 * w + 2.8 * w * w - 50 * zL, 1e-4) << omega;
    }
    makeComponent(0.3, rho, 1);
    const Component& c = mixture_.current;
    // Worked through, y is about 0.719, which gives w1 = 0.754 - 0.621 = 0.133 and leaves 0.149
    // for w0.
    const double y = 5.973 - 2.464 * c.omega - 45.05 * zL;
    EXPECT_NEAR(c.polarParameter, y, 1e-4);
    EXPECT_NEAR(c.w2, y, 1e-4);
    EXPECT_NEAR(c.w1, c.omega / 0.3978 - 0.344 * y / 0.3978, 1e-4);
    EXPECT_NEAR(c.w0 + c.w1 + c.w2, 1.0, 1e-6);
}

TEST_F(ChemLibComponentTest, SaturationTemperatureEnds) {
    InitChemMixture(mixture_, kDataFolder, {3}, 1);  // propane
    const Component& c = mixture_.current;
    EXPECT_FLOAT_EQ(static_cast<float>(SaturationTemperature(mixture_.current, std::exp(c.CP7[10]))), c.Tc);
    // Half the lowest tabulated pressure lies below the table, so the result is held at Tmin, not
    // extrapolated.
    EXPECT_FLOAT_EQ(static_cast<float>(SaturationTemperature(mixture_.current, std::exp(c.CP7[0]) * 0.5)), c.Tmin);
    for (double T : {100.0, 231.0, 300.0, 360.0}) {
        const double psat = SaturationPressure(mixture_.current, T);
        // The round trip closes this tightly because both directions use the same four-point
        // cubic.
        EXPECT_NEAR(SaturationTemperature(mixture_.current, psat / c.Pc), T, 1e-3) << T;
    }
}

TEST_F(ChemLibComponentTest, CondensableReferenceIsTheSaturatedLiquidAtTref) {
    InitChemMixture(mixture_, kDataFolder, {3}, 1);  // propane: Tc above 273.15 K
    const Component& c = mixture_.current;
    EXPECT_FLOAT_EQ(c.reference.Tref, 273.15f);
    EXPECT_NEAR(c.reference.Pref, SaturationPressure(mixture_.current, 273.15), 1.0);
    // The saturated vapour at Tref lies above the liquid by the heat of vaporisation (~375 kJ/kg for propane).
    double p = 0, t = 273.15 * 1.8;
    int16_t status = -1;
    // Enthalpy is zero for the saturated liquid at Tref, so the vapour value at the same
    // temperature is the heat of vaporisation itself. The division brings it to J/kg for the
    // comparison.
    const double h = GetChemProperty(mixture_, 3, p, t, -1, status) / 0.0004299225400442615;
    EXPECT_NEAR(h, 3.75e5, 0.1 * 3.75e5);
}

TEST_F(ChemLibComponentTest, ComputedReferenceStateMakesEnthalpyAndEntropyZero) {
    InitChemMixture(mixture_, kDataFolder, {14}, 1);  // nitrogen
    const ReferenceState stored = mixture_.current.reference;
    // With the number cleared, the offset for component 38 cannot apply. Nitrogen's Tc is below
    // 273.15 K, so the reference computed next is the gas at 101325 Pa.
    mixture_.currentNumber = 0;
    SetReferenceState(mixture_);
    const ReferenceState computed = mixture_.current.reference;
    EXPECT_FLOAT_EQ(computed.href, stored.href);
    EXPECT_FLOAT_EQ(computed.sref, stored.sref);
    EXPECT_EQ(moduleState().accuracy, kAccuracyHigh);  // left High until the next request
    // Component 38's computed reference carries its entropy offset.
    InitChemMixture(mixture_, kDataFolder, {38}, 1);
    const float sref = mixture_.current.reference.sref;
    // The number is not cleared this time, since SetReferenceState adds the offset only when
    // currentNumber is 38.
    SetReferenceState(mixture_);
    EXPECT_NEAR(mixture_.current.reference.sref - sref, 1644.0f, 0.5f);
}

}  // namespace
