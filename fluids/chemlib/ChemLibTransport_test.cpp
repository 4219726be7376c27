// Tests of the gas viscosity and conductivity corrections.
#include "fluids/chemlib/ChemLibTransport.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fluids/chemlib/ChemLib.h"
#include "fluids/chemlib/ChemLibState.h"
#include "fluids/chemlib/ChemLibThermo.h"
#include "fluids/chemlib/ChemLibTestData.h"

namespace {

using namespace ChemLib;

using namespace chemlibtest;

class ChemLibTransportTest : public ::testing::Test {
protected:
    // The model's mixture the test loads and reads; the library's tables stay shared.
    MixtureModuleState mixture_;
    void SetUp() override {
        ResetChemLib(mixture_);
        InitChemMixture(mixture_, kDataFolder, {17}, 1);  // helium
        ASSERT_EQ(LastLoadError(), "");
    }
    void TearDown() override { ResetChemLib(mixture_); }
    double tableViscosity(double T) { return interpolateTable(mixture_.current.CP30, T, 50.0, 125.0); }
};

TEST_F(ChemLibTransportTest, AtTwoBarOrBelowTheViscosityIsTheTableValue) {
    EXPECT_DOUBLE_EQ(ComputeGasViscosity(mixture_, 300.0, 200000.0), tableViscosity(300.0));
    EXPECT_NE(ComputeGasViscosity(mixture_, 300.0, 200001.0), tableViscosity(300.0));
}

TEST_F(ChemLibTransportTest, QuantumFactorBelongsToComponentSeventeenBelowTrTwelve) {
    // Helium (Tc 5.19 K) at 50 K has Tr 9.6: the quantum factor applies for number 17 only.
    const double P = 5e6;
    const double asHelium = ComputeGasViscosity(mixture_, 50.0, P);
    mixture_.currentNumber = 5;
    const double asOther = ComputeGasViscosity(mixture_, 50.0, P);
    EXPECT_NE(asHelium, asOther);
    // At Tr >= 12 the factor is 1 and the number no longer matters.
    mixture_.currentNumber = 17;
    const double high17 = ComputeGasViscosity(mixture_, 100.0, P);
    mixture_.currentNumber = 5;
    EXPECT_DOUBLE_EQ(ComputeGasViscosity(mixture_, 100.0, P), high17);
}

TEST_F(ChemLibTransportTest, NonPositiveVolumeGivesTheTableConductivity) {
    const double table = interpolateTable(mixture_.current.CP31, 300.0, 50.0, 125.0);
    EXPECT_DOUBLE_EQ(ComputeGasConductivity(mixture_.current, 300.0, 1e6, 0.0), table);
    EXPECT_DOUBLE_EQ(ComputeGasConductivity(mixture_.current, 300.0, 1e6, -1.0), table);
    EXPECT_GT(ComputeGasConductivity(mixture_.current, 300.0, 1e6, 0.6), table);  // the dense-gas excess is positive
}

TEST_F(ChemLibTransportTest, DenseGasViscosityOfMethaneAgreesWithLeeGonzalezEakin) {
    InitChemMixture(mixture_, kDataFolder, {1}, 1);
    const double T = 300.0, P = 20e6;
    const double low = ComputeGasViscosity(mixture_, T, 1e5);
    const double high = ComputeGasViscosity(mixture_, T, P);
    EXPECT_NEAR(low, 11.2e-6, 0.03 * 11.2e-6);  // Younglove and Ely (1987) at 1 atm
    // Lee, Gonzalez and Eakin, J. Petrol. Technol. 18 (1966) 997, with the density of the same request:
    // mu (cP) = 1e-4 K exp(X rho^Y), rho in g/cm3, T in deg. R; within 5 %.
    double p = P * 0.0001450377, t = T * 1.8;
    int16_t status = -1;
    const double rho = GetChemProperty(mixture_, 2, p, t, 0, status) / 62.42796;  // g/cm3
    const double M = 16.043, TR = T * 1.8;
    const double K = (9.4 + 0.02 * M) * std::pow(TR, 1.5) / (209.0 + 19.0 * M + TR);
    const double X = 3.5 + 986.0 / TR + 0.01 * M;
    const double Y = 2.4 - 0.2 * X;
    const double leeGonzalez = 1e-4 * K * std::exp(X * std::pow(rho, Y)) * 1e-3;  // Pa-s
    EXPECT_NEAR(high, leeGonzalez, 0.05 * leeGonzalez);
    EXPECT_GT(high, low);
}

}  // namespace
