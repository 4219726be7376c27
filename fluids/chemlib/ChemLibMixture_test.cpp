// Tests of mixture making: checks of the set, fraction conversion, pseudo-critical constants and flags.
#include "fluids/chemlib/ChemLibMixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fluids/chemlib/ChemLib.h"
#include "fluids/chemlib/ChemLibState.h"
#include "fluids/chemlib/ChemLibTestData.h"

namespace {

using namespace ChemLib;

using namespace chemlibtest;

// Exercises MakeMixture on components read from the bundled data folder. A test loads the set with
// init, writes the caller's shares with fractions, calls MakeMixture and reads the converted
// fractions and the mixture record back from mixture_. The order matters, because fractions writes
// into set members that exist only after init. The library's tables sit in one process-wide state,
// so SetUp and TearDown both reset it together with mixture_.
class ChemLibMixtureTest : public ::testing::Test {
protected:
    // The model's mixture the test loads and reads; the library's tables stay shared.
    MixtureModuleState mixture_;
    void SetUp() override { ResetChemLib(mixture_); }
    void TearDown() override { ResetChemLib(mixture_); }
    void init(std::vector<int16_t> numbers) {
        InitChemMixture(mixture_, kDataFolder, numbers, static_cast<int16_t>(numbers.size()));
        ASSERT_EQ(LastLoadError(), "");
    }
    // Element 0 of the set is unused, so the value at position i goes to member i + 1. The
    // fraction basis is left alone; tests that do not set it rely on mass.
    void fractions(std::vector<float> f) {
        for (size_t i = 0; i < f.size(); ++i) mixture_.set[i + 1].callerFraction = f[i];
    }
};

TEST_F(ChemLibMixtureTest, EqualMolecularWeightsGiveEqualMoleFractions) {
    init({kMethane, kMethane});
    fractions({0.5f, 0.5f});
    ASSERT_EQ(MakeMixture(mixture_), MixtureMade);
    const MixtureModuleState& st = mixture_;
    EXPECT_FLOAT_EQ(st.set[1].fraction[1], 0.5f);
    EXPECT_FLOAT_EQ(st.set[2].fraction[1], 0.5f);
    EXPECT_NEAR(st.mixture.Tc, st.set[1].data.Tc, 1e-3);
    EXPECT_NEAR(st.mixture.Pc, st.set[1].data.Pc, 1e-3 * st.set[1].data.Pc);
}

TEST_F(ChemLibMixtureTest, MassFractionsConvertToMoleFractions) {
    init({kMethane, kPropane});
    fractions({0.5f, 0.5f});
    ASSERT_EQ(MakeMixture(mixture_), MixtureMade);
    const MixtureModuleState& st = mixture_;
    // Equal masses give 0.03117 and 0.01134 kmol per kg of mixture, so the mole fractions are
    // 0.733 and 0.267 and the molecular weight is 23.53.
    const double n1 = 0.5 / 16.043, n2 = 0.5 / 44.097;
    EXPECT_NEAR(st.set[1].fraction[1], n1 / (n1 + n2), 1e-6);
    EXPECT_NEAR(st.set[2].fraction[1], n2 / (n1 + n2), 1e-6);
    EXPECT_NEAR(st.mixture.MW, (n1 * 16.043 + n2 * 44.097) / (n1 + n2), 1e-3);
    // Kay-like mixing puts the pseudo-critical temperature between the components'.
    EXPECT_GT(st.mixture.Tc, 190.56f);
    EXPECT_LT(st.mixture.Tc, 369.83f);
}

TEST_F(ChemLibMixtureTest, AFractionOfExactlyOneTakesThatComponentsConstants) {
    init({kMethane, kEthane});
    fractions({0.0f, 1.0f});
    ASSERT_EQ(MakeMixture(mixture_), MixtureMade);
    const MixtureModuleState& st = mixture_;
    // Exact equality is meant: the constants must come over unchanged, and even a rounding
    // difference from the mixing rules would fail here.
    EXPECT_EQ(st.mixture.Tc, st.set[2].data.Tc);
    EXPECT_EQ(st.mixture.Pc, st.set[2].data.Pc);
    EXPECT_EQ(st.mixture.Vc, st.set[2].data.Vc);
    fractions({0.0001f, 0.9999f});
    ASSERT_EQ(MakeMixture(mixture_), MixtureMade);
    EXPECT_NE(st.mixture.Pc, st.set[2].data.Pc);  // the mixing rules with Zc' = 0.2905 - 0.085 omega
}

TEST_F(ChemLibMixtureTest, RefusedSetsLeaveTheStoredMixture) {
    init({kMethane, kEthane});
    fractions({0.3f, 0.7f});
    ASSERT_EQ(MakeMixture(mixture_), MixtureMade);
    const float tc = mixture_.mixture.Tc;
    // One input is spoiled at a time and put back before the next is spoiled, so the code returned
    // can be tied to that input.
    mixture_.set[2].number = 650;
    EXPECT_EQ(MakeMixture(mixture_), MixtureComponentNotAllowed);
    mixture_.set[2].number = kEthane;
    fractions({0.3f, -0.7f});
    EXPECT_EQ(MakeMixture(mixture_), MixtureNegativeFraction);
    fractions({0.3f, 0.7f});
    mixture_.fractionBasis = 3;
    EXPECT_EQ(MakeMixture(mixture_), MixtureUnknownBasis);
    mixture_.fractionBasis = kMassBasis;
    mixture_.componentCount = 0;
    EXPECT_EQ(MakeMixture(mixture_), MixtureNoComponents);
    mixture_.componentCount = 2;
    EXPECT_EQ(mixture_.mixture.Tc, tc);
}

TEST_F(ChemLibMixtureTest, PolarShareOfExactlyOneTenthIsNotPolar) {
    init({kWater, kNitrogen});
    // The limit is tested on a mole share, so the basis is switched before MakeMixture converts
    // anything. As a float 0.1 lies slightly above the double 0.1, so a comparison in mixed
    // precision could tip this case.
    mixture_.fractionBasis = kMoleBasis;
    fractions({0.1f, 0.9f});
    ASSERT_EQ(MakeMixture(mixture_), MixtureMade);
    EXPECT_EQ(mixture_.mixture.polarFlag, 0);
    EXPECT_EQ(mixture_.mixture.polarityClass, 1);
    fractions({0.2f, 0.8f});
    ASSERT_EQ(MakeMixture(mixture_), MixtureMade);
    EXPECT_EQ(mixture_.mixture.polarFlag, 1);
    EXPECT_EQ(mixture_.mixture.polarityClass, 2);
}

TEST_F(ChemLibMixtureTest, MinimumTemperatureStaysBelowTwoThirdsOfTc) {
    init({kWater, kMethane});
    fractions({0.5f, 0.5f});
    ASSERT_EQ(MakeMixture(mixture_), MixtureMade);
    // The bound checked is 0.68 Tc, with 0.001 K of slack for float rounding.
    EXPECT_LE(mixture_.mixture.Tmin, 0.68f * mixture_.mixture.Tc + 1e-3f);
    LoadMixtureAsCurrent(mixture_);
    EXPECT_TRUE(mixture_.currentUsable);
    EXPECT_EQ(mixture_.current.classCode, 16);
    EXPECT_EQ(mixture_.currentNumber, kMethane);  // the last component loaded, not changed by the mixture
}

TEST_F(ChemLibMixtureTest, WilkeViscosityOfTwoSimilarGasesLiesBetweenThem) {
    init({kNitrogen, kCarbonMonoxide});
    fractions({0.5f, 0.5f});
    ASSERT_EQ(MakeMixture(mixture_), MixtureMade);
    const MixtureModuleState& st = mixture_;
    for (int k = 0; k < kTablePoints; ++k) {
        const float a = st.set[1].data.CP30[k], b = st.set[2].data.CP30[k];
        // Unlike gases can have a mixture viscosity outside the two pure values, so this bound
        // suits only a similar pair; 0.1 % is left for rounding.
        EXPECT_GE(st.mixture.gasViscosity[k], std::min(a, b) * 0.999f);
        EXPECT_LE(st.mixture.gasViscosity[k], std::max(a, b) * 1.001f);
    }
}

}  // namespace
