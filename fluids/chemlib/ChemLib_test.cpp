// Tests of the ChemLib entry: requests in the solver's units, statuses, limits, mixtures and published values.
#include "fluids/chemlib/ChemLib.h"

#include "platform/Link.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fluids/chemlib/ChemLibFiles.h"
#include "fluids/chemlib/ChemLibState.h"
#include "fluids/steam/ASMEMod97_basic.h"
#include "fluids/steam/ASMEMod97_state.h"
#include "testsupport/TempFolder.h"
#include "fluids/chemlib/ChemLibTestData.h"

namespace {

using namespace ChemLib;

using namespace chemlibtest;

// Pressure factor from Pa to psia: 1.0e5 Pa becomes 14.50377 psia.
constexpr double kPsiaPerPa = 0.0001450377;

double psia(double pascal) {
    return pascal * kPsiaPerPa;
}
// Both scales start at absolute zero, so a factor is enough: 300 K becomes 540 R.
double rankine(double kelvin) {
    return kelvin * 1.8;
}

// The system properties and the solver above the library, answered by the test; an answer left unset is the
// library's own fallback.
struct LayersAbove : SystemSettings, ObjectConcentrations {
    // Calling an empty std::function throws, so each override tests its hook first. The value 2
    // stands for the chemical library as the source; with the hook unset the answer is false.
    bool ChemicalLibraryIsSource() const override { return fluidDatabaseSource && fluidDatabaseSource() == 2; }
    int InterpolationType() const override { return interpolationType ? interpolationType() : kAccuracyStandard; }
    bool ConcentrationChanged(int16_t index, int16_t kind) override {
        return concentrationChanged && concentrationChanged(index, kind);
    }
    double OutputConcentration(int16_t index, int16_t kind, int component) override {
        return outputConcentration ? outputConcentration(index, kind, component) : 0.0;
    }
    void ComputeStandardDensity(int16_t index, int16_t kind) override {
        if (computeStandardDensity) computeStandardDensity(index, kind);
    }
    // Assigning a fresh LayersAbove clears all these hooks at once while the object keeps its
    // address, so a pointer held to it stays valid.
    std::function<int()> fluidDatabaseSource;
    std::function<int()> interpolationType;
    std::function<bool(int16_t, int16_t)> concentrationChanged;
    std::function<double(int16_t, int16_t, int)> outputConcentration;
    std::function<void(int16_t, int16_t)> computeStandardDensity;
};

// Resets the library around each test, because its module state is reached through moduleState()
// and not through the mixture. The selectors used below are 0 saturation pressure, 1 saturation
// temperature, 2 density, 3 enthalpy, 4 entropy, 5 Cp, 6 viscosity, 7 conductivity, 8
// compressibility Z, 9 molecular weight, 10 Cv and 11 Cp/Cv.
class ChemLibTest : public ::testing::Test {
protected:
    void SetUp() override { ResetChemLib(mixture_); }
    void TearDown() override { ResetChemLib(mixture_); }
    // One request in SI to the test's mixture: returns the value in the solver's units.
    double property(int16_t selector, double kelvin, double pascal, int16_t* statusOut = nullptr) {
        // GetChemProperty takes pressure and temperature by reference and can write limited values
        // back, so it gets local copies. A test that checks the write-back has to call the library
        // directly.
        double p = psia(pascal);
        double t = rankine(kelvin);
        // No expected status is negative, so a -1 that survives the call shows that the status was
        // not written.
        int16_t status = -1;
        const double value = GetChemProperty(mixture_, selector, p, t, 0, status);
        if (statusOut) *statusOut = status;
        return value;
    }
    void init(std::vector<int16_t> numbers) {
        InitChemMixture(mixture_, kDataFolder, numbers, static_cast<int16_t>(numbers.size()));
        // A failing ASSERT leaves this helper but not the calling test, which goes on with the
        // failure recorded.
        ASSERT_EQ(LastLoadError(), "");
    }
    // Makes the mixture of the set from mass fractions through the documented update path.
    void mixByMass(const std::vector<double>& massFractions) {
        // Stored in the fixture first, because the hook below reads the fractions from there
        // during the update.
        concentrations_ = massFractions;
        // This also drops an interpolationType hook set earlier, so a test that wants another
        // accuracy has to set it after mixing.
        above = LayersAbove{};
        above.fluidDatabaseSource = [] { return 2; };
        above.concentrationChanged = [](int16_t, int16_t) { return true; };
        // The library asks for components counted from 1, while the vector counts from 0.
        above.outputConcentration = [this](int16_t, int16_t, int i) { return concentrations_[i - 1]; };
        above.computeStandardDensity = [this](int16_t, int16_t) { ++standardDensityCalls_; };
        // The final argument 1 switches concentration tracking on; with 0 the update leaves the
        // mixture as it is.
        UpdateMixtureFromConcentrations(mixture_, above, static_cast<int16_t>(massFractions.size()), 1, 2, 1);
    }
    // The model's mixture the requests go to.
    MixtureModuleState mixture_;
    std::vector<double> concentrations_;
    int standardDensityCalls_ = 0;
    LayersAbove above;
    // Declared after the object it points to, so it is built once that object exists and is
    // destroyed before it.
    Link<SystemSettings>::Scoped settingsLink_{&above};
};

// Densities of the reference equations, turned into Z = P MW / (rho R T): methane from Setzmann and Wagner,
// J. Phys. Chem. Ref. Data 20 (1991) 1061, Table 40, and Younglove and Ely, J. Phys. Chem. Ref. Data 16 (1987)
// 577, Appendix E; nitrogen from Span et al., J. Phys. Chem. Ref. Data 29 (2000) 1361. Within 2 %.
TEST_F(ChemLibTest, CompressibilityOfMethaneAndNitrogenAgreesWithReferenceEquations) {
    struct Case {
        int16_t component;
        double kelvin, pascal, density;  // kg/m3
    };
    const Case cases[] = {
        {kMethane, 600.0, 50.0e6, 134.47}, {kMethane, 150.0, 1.0e6, 15.536},  {kMethane, 350.0, 0.5e6, 2.769},
        {kMethane, 600.0, 5.0e6, 15.93},   {kMethane, 196.0, 3.0e6, 38.88},   {kNitrogen, 800.0, 5.0e6, 20.65},
        {kNitrogen, 166.0, 8.0e6, 237.2},  {kNitrogen, 370.0, 40.0e6, 293.2}, {kNitrogen, 350.0, 0.8e6, 7.693},
    };
    // The same reference points must hold in both accuracy modes. The mode is supplied through the
    // settings link, so no argument of the request changes.
    for (int accuracy : {kAccuracyStandard, kAccuracyHigh}) {
        above = LayersAbove{};
        above.interpolationType = [accuracy] { return accuracy; };
        for (const Case& c : cases) {
            init({c.component});
            const double mw = c.component == kMethane ? 16.0428 : 28.01348;
            // With the gas constant in J/kmol-K and MW in kg/kmol the units cancel. Methane at 600
            // K, 50 MPa and 134.47 kg/m3 gives 8.0214e8 / 6.7083e8, about 1.196.
            const double zReference = c.pascal * mw / (c.density * 8314.46 * c.kelvin);
            int16_t status = -1;
            const double z = property(8, c.kelvin, c.pascal, &status);
            EXPECT_EQ(status, 0);
            EXPECT_NEAR(z, zReference, 0.02 * zReference)
                << "component " << c.component << " at " << c.kelvin << " K, " << c.pascal << " Pa";
            // Density comes back in lbm/ft3, and the factor is lbm/ft3 per kg/m3: 134.47 kg/m3
            // corresponds to about 8.395. Checking it beside Z also covers the conversion from Z
            // to density.
            const double rho = property(2, c.kelvin, c.pascal) / 0.06242796548856326;
            EXPECT_NEAR(rho, c.density, 0.02 * c.density);
        }
    }
}

TEST_F(ChemLibTest, IdealGasLimitAtVanishingPressure) {
    init({kPropane});
    for (double kelvin : {250.0, 400.0, 900.0}) {
        EXPECT_NEAR(property(8, kelvin, 10.0), 1.0, 1e-4) << kelvin;
        // Enthalpy stops depending on pressure, and Cp - Cv tends to R/MW.
        const double h1 = property(3, kelvin, 10.0);
        const double h2 = property(3, kelvin, 1.0);
        EXPECT_NEAR(h1, h2, 1e-3);
        const double cp = property(5, kelvin, 1.0);
        const double cv = property(10, kelvin, 1.0);
        // The divisor turns Btu/lbm-R into J/kg-K. The expected difference for propane is 8314.39
        // / 44.097, about 188.55 J/kg-K.
        EXPECT_NEAR((cp - cv) / 0.00023884585558014526, 8314.39 / 44.097, 0.5);
    }
}

TEST_F(ChemLibTest, SaturationPressureOfSaturationTemperatureIsThePressure) {
    // Pressures above each component's triple-point pressure (CO2: 75 psia), below its critical pressure.
    const std::pair<int16_t, std::vector<double>> cases[] = {{kPropane, {14.7, 50.0, 200.0}},
                                                             {kNButane, {14.7, 50.0, 200.0}},
                                                             {kWater, {1.0, 14.7, 2000.0}},
                                                             {kCarbonDioxide, {100.0, 300.0, 1000.0}}};
    for (const auto& [component, pressures] : cases) {
        init({component});
        for (double p : pressures) {
            // The saturation flag -1 asks for a saturation value, so the temperature is an unused
            // input here. It is still limited: the 0 passed in comes back as 1.0, which is checked
            // below.
            double pIn = p, tIn = 0;
            int16_t status = -1;
            const double tsat = GetChemProperty(mixture_, 1, pIn, tIn, -1, status);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(tIn, 1.0);
            double pZero = 0, tGiven = tsat;
            // Feeds the saturation temperature back, still in Rankine, so the two saturation
            // requests must be inverses of each other to within 1e-4 of the pressure.
            const double psat = GetChemProperty(mixture_, 0, pZero, tGiven, -1, status);
            EXPECT_NEAR(psat, p, 1e-4 * p) << "component " << component;
        }
    }
}

// Normal boiling points (NIST WebBook): propane 231.04 K, water 373.12 K; within 1 K.
TEST_F(ChemLibTest, NormalBoilingPoints) {
    const std::pair<int16_t, double> cases[] = {{kPropane, 231.04}, {kWater, 373.12}, {kNButane, 272.66}};
    for (auto [component, kelvin] : cases) {
        init({component});
        // One standard atmosphere in psia, the pressure at which a normal boiling point is
        // defined. The answer is in Rankine, hence the division by 1.8 below.
        double p = 14.6959, t = 0;
        int16_t status = -1;
        EXPECT_NEAR(GetChemProperty(mixture_, 1, p, t, -1, status) / 1.8, kelvin, 1.0) << component;
    }
}

// NIST WebBook, dilute gas at 300 K and 1 bar: air 18.54, methane 11.19, CO2 15.02 micro-Pa-s; within 3 %.
TEST_F(ChemLibTest, ViscosityAtOneBarAgreesWithPublishedValues) {
    const std::pair<int16_t, double> cases[] = {{kAir, 18.54e-6}, {kMethane, 11.19e-6}, {kCarbonDioxide, 15.02e-6}};
    for (auto [component, pascalSecond] : cases) {
        init({component});
        int16_t status = -1;
        // The divisor is lbm/ft-s per Pa-s. At 1 bar ComputeGasViscosity returns its table value
        // without the dense-gas correction, which starts above 2 bar.
        const double mu = property(6, 300.0, 1.0e5, &status) / 0.6719690688969898;
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(mu, pascalSecond, 0.03 * pascalSecond) << component;
    }
}

// NIST WebBook thermal conductivity at 300 K and 1 bar: methane 0.0343, nitrogen 0.0260 W/m-K; within 5 %.
TEST_F(ChemLibTest, ConductivityAtOneBarAgreesWithPublishedValues) {
    const std::pair<int16_t, double> cases[] = {{kMethane, 0.0343}, {kNitrogen, 0.0260}};
    for (auto [component, wattPerMeterKelvin] : cases) {
        init({component});
        // The divisor is Btu/h-ft-F per W/m-K: methane's 0.0343 W/m-K corresponds to about
        // 0.01983.
        const double lambda = property(7, 300.0, 1.0e5) / 0.5781760768583655;
        EXPECT_NEAR(lambda, wattPerMeterKelvin, 0.05 * wattPerMeterKelvin) << component;
    }
}

// The 21-component gas of the AGA8 / GERG-2008 check (NIST AGA8 code example), mole fractions, at 400 K and
// 50 MPa, where GERG-2008 gives Z = 1.174690666; within 3 %.
TEST_F(ChemLibTest, NaturalGasOfTheGergCheckAtHighPressure) {
    // The order of this list fixes the component indices: entry i here is component i + 1 in the
    // per-component requests and in the fractions handed over later.
    const std::vector<std::pair<int16_t, double>> gas = {
        {kMethane, 0.77824},      {kNitrogen, 0.02},    {kCarbonDioxide, 0.06},     {kEthane, 0.08},
        {kPropane, 0.03},         {kIsobutane, 0.0015}, {kNButane, 0.003},          {kIsopentane, 0.0005},
        {kNPentane, 0.00165},     {kNHexane, 0.00215},  {kNHeptane, 0.00088},       {kNOctane, 0.00024},
        {kNNonane, 0.00015},      {kNDecane, 0.00009},  {kHydrogen, 0.004},         {kOxygen, 0.005},
        {kCarbonMonoxide, 0.002}, {kWater, 0.0001},     {kHydrogenSulfide, 0.0025}, {kHelium, 0.007},
        {kArgon, 0.001}};
    std::vector<int16_t> numbers;
    for (auto& [n, x] : gas) numbers.push_back(n);
    init(numbers);
    std::vector<double> mass;
    double total = 0;
    for (int i = 0; i < static_cast<int>(gas.size()); ++i) {
        // A mole fraction times its molecular weight is the mass in one kmol of gas: methane gives
        // 0.77824 * 16.0428, about 12.485 kg. Dividing by the total afterwards turns these into
        // the mass fractions that the update path takes.
        mass.push_back(gas[i].second * GetChemComponentValue(mixture_, 9, static_cast<int16_t>(i + 1)));
        total += mass.back();
    }
    for (double& m : mass) m /= total;
    mixByMass(mass);
    // One accepted update asks the solver for the standard density exactly once.
    EXPECT_EQ(standardDensityCalls_, 1);
    int16_t status = -1;
    const double z = property(8, 400.0, 50.0e6, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(z, 1.174690666, 0.03 * 1.174690666);
    // Set after mixing, since mixByMass replaces the hooks. The mixture is not made again, so the
    // new accuracy has to take effect on the next request.
    above = LayersAbove{};
    above.interpolationType = [] { return kAccuracyHigh; };
    EXPECT_NEAR(property(8, 400.0, 50.0e6), 1.174690666, 0.03 * 1.174690666);
    // The mixture's molecular weight is the mole-fraction sum.
    double mw = 0;
    for (int i = 0; i < static_cast<int>(gas.size()); ++i)
        mw += gas[i].second * GetChemComponentValue(mixture_, 9, static_cast<int16_t>(i + 1));
    EXPECT_NEAR(property(9, 400.0, 50.0e6), mw, 1e-3 * mw);
}

TEST_F(ChemLibTest, MixtureOfIdenticalComponentsEqualsTheComponent) {
    init({kMethane});
    const double states[][2] = {{300.0, 1.0e5}, {250.0, 5.0e6}, {400.0, 20.0e6}};
    // The pure values are collected before the second init, which replaces the only mixture of the
    // fixture.
    std::vector<std::array<double, 5>> pure;
    for (auto& s : states)
        pure.push_back({property(8, s[0], s[1]), property(3, s[0], s[1]), property(4, s[0], s[1]),
                        property(5, s[0], s[1]), property(6, s[0], s[1])});
    // Listing one component twice makes the mixing rules work on equal partners, so whatever
    // departs from the pure values comes from the mixing itself.
    init({kMethane, kMethane});
    mixByMass({0.5, 0.5});
    for (size_t i = 0; i < std::size(states); ++i) {
        const double T = states[i][0], P = states[i][1];
        EXPECT_NEAR(property(8, T, P), pure[i][0], 1e-4);
        EXPECT_NEAR(property(3, T, P), pure[i][1], 0.05);  // Btu/lbm
        EXPECT_NEAR(property(4, T, P), pure[i][2], 1e-4);  // Btu/lbm-R
        EXPECT_NEAR(property(5, T, P), pure[i][3], 1e-4);
        // Viscosity gets a relative tolerance of 2 %, far wider than the limits on the
        // thermodynamic values above.
        EXPECT_NEAR(property(6, T, P), pure[i][4], 0.02 * pure[i][4]);
    }
}

// Each mixture is its model's: two models' mixtures loaded side by side answer each from its own components, a
// mixture made from concentrations is the one handed, and another model's mixture is left as it was.
// Molecular weights from the component data's sources (methane 16.0428, nitrogen 28.01348); the mixture's is the
// mole average, 1 / sum(w / MW) for the mass fractions w.
TEST_F(ChemLibTest, EachMixtureHandedAnswersFromItsOwnComponents) {
    // Three mixtures live at the same time, next to the fixture's own, which stays unloaded for
    // the last check of this test.
    MixtureModuleState methane, nitrogen, blend;
    InitChemMixture(methane, kDataFolder, {kMethane}, 1);
    InitChemMixture(nitrogen, kDataFolder, {kNitrogen}, 1);
    InitChemMixture(blend, kDataFolder, {kMethane, kNitrogen}, 2);
    ASSERT_EQ(LastLoadError(), "");
    above.fluidDatabaseSource = [] { return 2; };
    above.concentrationChanged = [](int16_t, int16_t) { return true; };
    // Ignores the component number, so both components of the blend get a mass fraction of one
    // half.
    above.outputConcentration = [](int16_t, int16_t, int) { return 0.5; };
    UpdateMixtureFromConcentrations(blend, above, 2, 1, 2, 1);

    // This gives about 20.40, whereas a plain mass average would give 22.03, so the check tells
    // the two rules apart.
    const double blendMW = 1.0 / (0.5 / 16.0428 + 0.5 / 28.01348);
    for (const auto& [mixture, mw] : {std::pair{&methane, 16.0428}, {&nitrogen, 28.01348}, {&blend, blendMW}}) {
        // Set anew for each mixture because the call can change both arguments.
        double p = psia(1.0e5), t = rankine(300.0);
        int16_t status = -1;
        EXPECT_NEAR(GetChemProperty(*mixture, 9, p, t, 0, status), mw, 1e-3 * mw);
        EXPECT_EQ(status, StatusInRange);
    }
    // Mixing must not overwrite the data of the single components: the second one still reports
    // nitrogen's own weight.
    EXPECT_NEAR(GetChemComponentValue(blend, 9, 2), 28.01348, 1e-3 * 28.01348);
    // Methane at 350 K and 0.5 MPa: 2.769 kg/m3 (Setzmann and Wagner), within 2 %.
    double p = psia(0.5e6), t = rankine(350.0);
    int16_t status = -1;
    EXPECT_NEAR(GetChemProperty(methane, 2, p, t, 0, status) / 0.06242796548856326, 2.769, 0.02 * 2.769);

    // Loading and mixing the other three must leave this one empty, and a request to it must
    // report that it has no component.
    EXPECT_EQ(mixture_.componentCount, 0);
    property(9, 300.0, 1.0e5, &status);
    EXPECT_EQ(status, StatusNoComponent);
}

TEST_F(ChemLibTest, ZeroTemperatureAndPressureAreLimitedAndWrittenBack) {
    init({kMethane});
    double p = 0, t = 0;
    int16_t status = -1;
    GetChemProperty(mixture_, 8, p, t, 0, status);
    // The temperature is raised to 1 R and the pressure to 0.001 psia, yet the status reports the
    // pressure.
    EXPECT_EQ(t, 1.0);
    EXPECT_EQ(p, 0.001);
    EXPECT_EQ(status, StatusPressureBelowMinimum);
    // The reported limit is 100 Pa, about 0.0145 psia. It lies above the 0.001 written back, so
    // the request still counts as below the minimum.
    EXPECT_NEAR(moduleState().ChemPressMinLimit, 100.0 * kPsiaPerPa, 1e-6);
}

TEST_F(ChemLibTest, NegativeAndNonFiniteArgumentsGiveAStatusNotACrash) {
    init({kNitrogen});
    const double values[] = {-5.0, 0.0, NAN, INFINITY, -INFINITY, 1e300};
    for (double pv : values) {
        for (double tv : values) {
            // Together with the other loops this makes 6 * 6 * 2 * 14 = 1008 requests, including
            // the selectors -1 and 12 just outside the table, both with and without the saturation
            // flag.
            for (int32_t sat : {0, -1}) {
                for (int16_t selector = -1; selector <= 12; ++selector) {
                    // Fresh copies for each request; otherwise the first limited value written
                    // back would replace the extreme input for the rest of the loop.
                    double p = pv, t = tv;
                    int16_t status = -1;
                    const double v = GetChemProperty(mixture_, selector, p, t, sat, status);
                    EXPECT_TRUE(std::isfinite(v));
                    EXPECT_GE(status, 0);
                    EXPECT_LE(status, 4);
                }
            }
        }
    }
}

TEST_F(ChemLibTest, TemperatureAboveTheTablesGivesStatusTwoAndTheLimit) {
    init({kNitrogen});
    int16_t status = -1;
    // 1400 K is 2520 R, above the limit of 2340 R (1300 K) that the library reports below.
    const double z = property(8, 1400.0, 1.0e6, &status);
    EXPECT_EQ(status, StatusTemperatureAboveMaximum);
    EXPECT_FLOAT_EQ(moduleState().ChemTempMaxLimit, 2340.0f);
    EXPECT_NEAR(z, 1.0, 0.02);  // a value is still returned
}

TEST_F(ChemLibTest, SaturationAbovePcGivesStatusFourWithPcAsLimit) {
    init({kPropane});
    // 50 bar is above propane's critical pressure of 42.48 bar, where no saturation temperature
    // exists. The limit reported is that critical pressure in psia, about 616.12.
    double p = psia(50.0e5), t = 0;
    int16_t status = -1;
    GetChemProperty(mixture_, 1, p, t, -1, status);
    EXPECT_EQ(status, StatusPressureAboveMaximum);
    EXPECT_NEAR(moduleState().ChemPressMaxLimit, psia(42.48e5), 0.01);
}

TEST_F(ChemLibTest, SelectorsOutsideTheTableAnswerZero) {
    init({kMethane});
    EXPECT_EQ(property(12, 300.0, 1e5), 0.0);
    // Selector 8 depends on temperature and pressure and has no per-component value, while 9 has
    // one. Component 2 is past the end of this single-component mixture and also answers 0.
    EXPECT_EQ(GetChemComponentValue(mixture_, 8, 1), 0.0);
    EXPECT_NEAR(GetChemComponentValue(mixture_, 9, 1), 16.043, 1e-3);
    EXPECT_EQ(GetChemComponentValue(mixture_, 9, 2), 0.0);
    EXPECT_NEAR(property(11, 300.0, 1e5), 1.30, 0.01);  // methane's Cp/Cv near 1.30 at room temperature
}

TEST_F(ChemLibTest, NitrogenHasZeroEnthalpyAndEntropyAtItsReferenceState) {
    init({kNitrogen});
    EXPECT_NEAR(property(3, 273.15, 101325.0), 0.0, 0.01);
    EXPECT_NEAR(property(4, 273.15, 101325.0), 0.0, 1e-4);
    // Ideal-gas check of the caloric tables: h(373.15) - h(273.15) = ~1040 J/kg-K * 100 K.
    EXPECT_NEAR(property(3, 373.15, 101325.0) / 0.0004299225400442615, 1.0405e5, 0.01 * 1.0405e5);
}

TEST_F(ChemLibTest, CpIsTheTemperatureDerivativeOfEnthalpy) {
    init({kMethane});
    const double P = 5.0e6;
    for (double T : {300.0, 450.0, 700.0}) {
        const double dT = 1.0;
        // A central difference over 2 K. Cp is per degree Rankine, so the span is 2 * 1.8 = 3.6 R;
        // dividing by the kelvin span would give a slope 1.8 times too large.
        const double dhdT = (property(3, T + dT, P) - property(3, T - dT, P)) / (2 * dT * 1.8);
        EXPECT_NEAR(property(5, T, P), dhdT, 0.03 * dhdT) << T;
    }
}

TEST_F(ChemLibTest, MissingDataFolderGivesErrorReadingAndNoComponent) {
    InitChemMixture(mixture_, "/nonexistent/chemlib", {kMethane}, 1);
    // rfind with position 0 can match at the start alone, so a result of 0 means that the message
    // begins with this text.
    EXPECT_EQ(LastLoadError().rfind("Error reading ", 0), 0u);
    EXPECT_NE(LastLoadError().find("CPUC.DTR"), std::string::npos);
    int16_t status = -1;
    EXPECT_EQ(property(8, 300.0, 1e5, &status), 0.0);
    EXPECT_EQ(status, StatusNoComponent);
}

// Gives each test a private copy of the data folder, so files can be damaged without touching the
// data that the other tests load.
class ChemLibDamagedDataTest : public ChemLibTest {
protected:
    void SetUp() override {
        // The base set-up has to be called explicitly, because this override hides it and the
        // library would otherwise not be reset.
        ChemLibTest::SetUp();
        folder_ = temp_ / "data";
        // Creates the target folder and copies the files directly inside the source; without the
        // recursive option, subfolders are left out.
        std::filesystem::copy(kDataFolder, folder_);
    }
    testsupport::TempFolder temp_{"chemlib-damaged"};
    std::filesystem::path folder_;
};

TEST_F(ChemLibDamagedDataTest, ShortComponentFileIsReportedByName) {
    // Cuts the file off in the middle of its data, so that it exists and opens but cannot be read
    // in full.
    std::filesystem::resize_file(folder_ / "CP1.DTR", 100);
    InitChemMixture(mixture_, folder_.string(), {kNitrogen}, 1);
    EXPECT_EQ(LastLoadError().rfind("Error reading ", 0), 0u);
    EXPECT_NE(LastLoadError().find("CP1.DTR"), std::string::npos);
    int16_t status = -1;
    property(8, 300.0, 1e5, &status);
    EXPECT_EQ(status, StatusNoComponent);
}

TEST_F(ChemLibDamagedDataTest, MalformedCpucIsReportedByName) {
    // Opening the stream truncates the copy, and the temporary closes at the end of the statement,
    // so the text is on disk before the load. The x stands where a number is expected.
    std::ofstream(folder_ / "CPUC.DTR") << "Item 1\n1, 2, x\n";
    InitChemMixture(mixture_, folder_.string(), {kNitrogen}, 1);
    EXPECT_NE(LastLoadError().find("CPUC.DTR"), std::string::npos);
}

TEST_F(ChemLibDamagedDataTest, NonPositiveViscosityGivesAnOutOfRangeStatus) {
    // Methane's CP30 block, all values negative.
    std::fstream f(folder_ / "CP30.DTR", std::ios::in | std::ios::out | std::ios::binary);
    // Exactly one block of kTablePoints values is built and written at offset 0. Opening for both
    // input and output keeps the rest of the file, so the blocks of the other components stay in
    // place.
    std::string bytes;
    for (int k = 0; k < kTablePoints; ++k) appendReal(bytes, -1.0e-5f);
    f.seekp(0);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes; without it the load below could still read the old
    // values.
    f.close();
    InitChemMixture(mixture_, folder_.string(), {kMethane}, 1);
    int16_t status = -1;
    // A negative viscosity must not reach the solver: the value becomes 0 and the status reports a
    // temperature out of range.
    EXPECT_EQ(property(6, 300.0, 1e5, &status), 0.0);
    EXPECT_EQ(status, StatusTemperatureBelowMinimum);
}

TEST_F(ChemLibTest, ComponentWithoutDataIsNotAnsweredFromThePreviousOne) {
    // Methane is loaded first so that a leftover component would be there to answer if the failed
    // load did not clear it.
    init({kMethane});
    InitChemMixture(mixture_, kDataFolder, {700}, 1);  // no data under 700
    EXPECT_EQ(LastLoadError().rfind("Error reading ", 0), 0u);
    int16_t status = -1;
    property(8, 300.0, 1e5, &status);
    EXPECT_EQ(status, StatusNoComponent);
}

TEST_F(ChemLibTest, RefusedMixtureLeavesNoStaleComponent) {
    init({kMethane, kEthane});
    mixByMass({0.5, 0.5});
    int16_t status = -1;
    // Shows that the mixture answers before the refusal, so the later status can be put down to
    // the refused fractions.
    property(8, 300.0, 1e5, &status);
    EXPECT_EQ(status, 0);
    mixByMass({0.5, -0.1});  // negative fraction: code 4
    property(8, 300.0, 1e5, &status);
    EXPECT_EQ(status, StatusNoComponent);
    // No new init is needed: the refusal drops the current component but keeps the loaded data of
    // the single ones.
    mixByMass({0.3, 0.7});  // a good mixture makes it usable again
    property(8, 300.0, 1e5, &status);
    EXPECT_EQ(status, 0);
}

TEST_F(ChemLibTest, AllZeroConcentrationsKeepTheCurrentComponent) {
    init({kMethane, kCarbonDioxide});
    mixByMass({0.9, 0.1});
    const double before = property(2, 300.0, 1e6);
    mixByMass({0.0, 0.0});
    // Exact equality is meant, since the current component must be left untouched and not computed
    // again.
    EXPECT_EQ(property(2, 300.0, 1e6), before);
    // Two updates were requested but one call is counted: all-zero fractions end the update before
    // the standard density is asked for.
    EXPECT_EQ(standardDensityCalls_, 1);
}

TEST_F(ChemLibTest, UpdateDoesNothingUnlessTheLibraryIsTheSourceAndTrackingIsOn) {
    init({kMethane, kCarbonDioxide});
    const double pureCO2 = property(9, 300.0, 1e5);  // the last component loaded is current
    EXPECT_NEAR(pureCO2, 44.01, 1e-3);
    mixByMass({0.5, 0.5});
    // Reuses the hooks left by mixByMass, which still report the library as source and the
    // concentrations as changed, so the last argument alone stops the update.
    UpdateMixtureFromConcentrations(mixture_, above, 2, 1, 2, 0);  // tracking off: no change
    const double mixed = property(9, 300.0, 1e5);
    EXPECT_LT(mixed, 44.0);
    above = LayersAbove{};
    above.fluidDatabaseSource = [] { return 1; };
    above.concentrationChanged = [](int16_t, int16_t) { return true; };
    // Offers pure methane, unlike the current blend. Were it accepted despite source 1, the
    // molecular weight would fall to about 16.04 and the comparison below would fail.
    above.outputConcentration = [](int16_t, int16_t, int i) { return i == 1 ? 1.0 : 0.0; };
    UpdateMixtureFromConcentrations(mixture_, above, 2, 1, 2, 1);
    EXPECT_EQ(property(9, 300.0, 1e5), mixed);
}

}  // namespace

namespace {

// Water vapour against our IAPWS-IF97 engine (region 2): the three-fluid method with the polar reference
// fluid should follow water closely; within 2 % in Z and 2 % in the enthalpy change.
TEST_F(ChemLibTest, WaterVapourFollowsTheSteamTables) {
    init({kWater});
    const double states[][2] = {{500.0, 1.0e6}, {600.0, 5.0e6}, {700.0, 10.0e6}, {450.0, 0.1e6}};
    for (auto& s : states) {
        const double T = s[0], P = s[1];
        const double pMPa = P / 1e6;
        // The steam engine takes MPa and K. Its reduced pressure times reduced volume is P v / (R
        // T), which is Z, so the two values compare directly.
        const double zSteam = ASMEMod97::ReducedPressureVolume(ASMEMod97::kPhaseVapour, 2, pMPa, T, 0, 0);
        int16_t status = -1;
        EXPECT_NEAR(property(8, T, P, &status), zSteam, 0.02 * zSteam) << T << " K " << P << " Pa";
        EXPECT_EQ(status, 0);
    }
    const double hSteam1 =
        ASMEMod97::EvaluateSteamProperty(ASMEMod97::kEnthalpy, ASMEMod97::kPhaseVapour, 2, 1.0, 500.0, 0, 0);
    const double hSteam2 =
        ASMEMod97::EvaluateSteamProperty(ASMEMod97::kEnthalpy, ASMEMod97::kPhaseVapour, 2, 5.0, 700.0, 0, 0);
    // Differences between two states are compared, so the enthalpy zero points of the two
    // libraries need not agree. The divisions turn Btu/lbm into J/kg and then into kJ/kg.
    const double dhChem = (property(3, 700.0, 5.0e6) - property(3, 500.0, 1.0e6)) / 0.0004299225400442615 / 1000.0;
    EXPECT_NEAR(dhChem, hSteam2 - hSteam1, 0.02 * (hSteam2 - hSteam1));
    const double sSteam1 =
        ASMEMod97::EvaluateSteamProperty(ASMEMod97::kEntropy, ASMEMod97::kPhaseVapour, 2, 1.0, 500.0, 0, 0);
    const double sSteam2 =
        ASMEMod97::EvaluateSteamProperty(ASMEMod97::kEntropy, ASMEMod97::kPhaseVapour, 2, 5.0, 700.0, 0, 0);
    const double dsChem = (property(4, 700.0, 5.0e6) - property(4, 500.0, 1.0e6)) / 0.00023884585558014526 / 1000.0;
    // Heating raises the entropy and compression lowers it, so the change is a small balance of
    // the two and may be negative. The absolute value keeps the tolerance positive, and the extra
    // 0.01 kJ/kg-K keeps it from shrinking to almost nothing.
    EXPECT_NEAR(dsChem, sSteam2 - sSteam1, 0.02 * std::fabs(sSteam2 - sSteam1) + 0.01);
}

}  // namespace
