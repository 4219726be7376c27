// Tests of the steam property entry: input pairs, units, the vapour-only option, error codes and robustness.
#include "fluids/steam/ASMEMod97.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>

#include "fluids/steam/ASMEMod97_backward.h"
#include "fluids/steam/ASMEMod97_basic.h"
#include "fluids/steam/ASMEMod97_saturation.h"
#include "fluids/steam/ASMEMod97_state.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "platform/Prompt.h"
#include "units/ReferenceConditions.h"
#include "units/Units.h"
#include "foundation/FoundationState.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"

namespace ASMEMod97 {
namespace {

// English units of the results: the factors of the documented conversions.
constexpr double kBtuPerLbmPerKJPerKg = 0.94781712 / 2.204623;
constexpr double kLbmPerFt3PerKgPerM3 = 0.06242796548856326;

struct Result {
    int16_t error = -1;
    std::vector<double> values;  // 0-based copy of results[1..count]
};

class SteamEntry : public ::testing::Test {
protected:
    SteamEntry() : answers(std::make_shared<platform::ScriptedAnswerer>()), scope(answers) {
        Units::SetReferenceConditionsDefaults(conditions);
        FoundationState().BatchMode = false;
    }

    Result call(int16_t c1, double v1, const std::string& u1, int16_t c2, double v2, const std::string& u2,
                const std::vector<int16_t>& codes, int32_t option = 0, double initial = 0.0) {
        std::vector<int16_t> wanted{0};
        wanted.insert(wanted.end(), codes.begin(), codes.end());
        std::vector<double> results(wanted.size(), initial);
        Result r;
        GetSteamProperties(c1, v1, u1, c2, v2, u2, static_cast<int16_t>(codes.size()), wanted, results, option,
                           r.error);
        r.values.assign(results.begin() + 1, results.end());
        return r;
    }
    // SI inputs: pressure "MPa", temperature "deg. K", enthalpy "kJ/kg", density "kg/m3", entropy "kJ/kg-K".
    Result callSI(int16_t c1, double v1, int16_t c2, double v2, const std::vector<int16_t>& codes, int32_t option = 0,
                  double initial = 0.0) {
        return call(c1, v1, siUnit(c1), c2, v2, siUnit(c2), codes, option, initial);
    }
    static std::string siUnit(int16_t code) {
        switch (code) {
            case kPressure: return "MPa";
            case kTemperature: return "deg. K";
            case kEnthalpy: return "kJ/kg";
            case kDensity: return "kg/m3";
            case kEntropy: return "kJ/kg-K";
            case kQuality: return "Fraction";
            default: return "";
        }
    }

    std::shared_ptr<platform::ScriptedAnswerer> answers;
    platform::ScopedAnswerer scope;
    ReferenceConditions conditions;
    Link<ReferenceConditions>::Scoped conditionsLink{&conditions};
};

::testing::AssertionResult Near(double actual, double expected, double relative = 2e-6) {
    if (std::fabs(actual - expected) <= relative * std::fabs(expected) + 1e-12) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << ", expected " << expected;
}

TEST_F(SteamEntry, PressureAndTemperatureInSolverUnitsGiveEnglishResults) {
    // IAPWS R7-97(2012) Table 5: 3 MPa, 300 K.
    const Result r = call(kPressure, 3 * 145.0377, "psia", kTemperature, 540.0, "deg. R",
                          {kTemperature, kEnthalpy, kDensity, kSpecificVolume, kEntropy, kCp, kSpeedOfSound, kPressure});
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], 540.0));
    EXPECT_TRUE(Near(r.values[1], 115.331273 * kBtuPerLbmPerKJPerKg));
    EXPECT_TRUE(Near(r.values[2], kLbmPerFt3PerKgPerM3 / 0.00100215168));
    EXPECT_TRUE(Near(r.values[3], 0.00100215168));  // m3/kg, unconverted
    EXPECT_TRUE(Near(r.values[4], 0.392294792 * kBtuPerLbmPerKJPerKg / 1.8));
    EXPECT_TRUE(Near(r.values[5], 4.17301218 * kBtuPerLbmPerKJPerKg / 1.8));
    EXPECT_TRUE(Near(r.values[6], 1507.73921 * 3.28084));
    EXPECT_TRUE(Near(r.values[7], 3 * 145.0377));
}

TEST_F(SteamEntry, ResultsCarrySinglePrecision) {
    const Result r = callSI(kPressure, 3, kTemperature, 300, {kEnthalpy});
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(r.values[0], static_cast<double>(static_cast<float>(r.values[0])));
}

TEST_F(SteamEntry, InputsInEitherOrderGiveSameResults) {
    const std::vector<int16_t> wanted{kEnthalpy, kDensity, kViscosity, kThermalConductivity, kCpOverCv};
    const Result forward = call(kPressure, 0.0035 * 145.0377, "psia", kTemperature, 700 - 273.15, "deg. C", wanted);
    const Result reversed = call(kTemperature, 700 - 273.15, "deg. C", kPressure, 0.0035 * 145.0377, "psia", wanted);
    ASSERT_EQ(forward.error, 0);
    EXPECT_EQ(forward.values, reversed.values);
    EXPECT_TRUE(Near(forward.values[0], 3335.68375 * kBtuPerLbmPerKJPerKg, 1e-5));
}

TEST_F(SteamEntry, NegativePressureFirstBecomesOneTenthInCallersUnit) {
    const Result r = call(kPressure, -5, "MPa", kTemperature, 300, "deg. K", {kPressure, kTemperature});
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], 0.1 * 145.0377));
    EXPECT_TRUE(Near(r.values[1], 540.0));
}

TEST_F(SteamEntry, GaugePressureUsesAtmosphericPressure) {
    const Result gauge = call(kPressure, 100.0, "psig", kTemperature, 540, "deg. R", {kPressure});
    ASSERT_EQ(gauge.error, 0);
    EXPECT_TRUE(Near(gauge.values[0], 100.0 + conditions.AtmosphericPressureSolver));
}

TEST_F(SteamEntry, VapourOnlyOptionTurnsCompressedWaterIntoSaturatedVapour) {
    const Result r = callSI(kPressure, 3, kTemperature, 300, {kTemperature, kQuality, kEnthalpy}, 2);
    ASSERT_EQ(r.error, 0);
    const double Ts = SaturationTemperature(3.0);
    EXPECT_TRUE(Near(r.values[0], Ts * 1.8));
    EXPECT_EQ(r.values[1], 1.0);
    const double h = EvaluateSteamProperty(kEnthalpy, kPhaseVapour, 2, 3.0, Ts, 0, 1);
    EXPECT_TRUE(Near(r.values[2], h * kBtuPerLbmPerKJPerKg));
}

TEST_F(SteamEntry, VapourOnlyOptionAboveB23PressureStartsAtB23Temperature) {
    const Result r = callSI(kPressure, 20, kTemperature, 300, {kTemperature}, 2);
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], B23Temperature(20.0) * 1.8));
}

TEST_F(SteamEntry, VapourOnlyOptionLeavesSuperheatedSteamAlone) {
    const Result r = callSI(kPressure, 0.0035, kTemperature, 700, {kTemperature}, 2);
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], 700 * 1.8));
}

TEST_F(SteamEntry, VapourOnlyOptionWithWetEnthalpyUsesRegion2BackwardTemperature) {
    const double h = 2760.0;  // just below the saturated-vapour enthalpy at 1 MPa
    const Result r = callSI(kPressure, 1.0, kEnthalpy, h, {kTemperature, kQuality}, 2);
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], BackwardTemperature(1.0, kEnthalpy, h, 2) * 1.8));
    EXPECT_LT(r.values[0], SaturationTemperature(1.0) * 1.8);
    EXPECT_EQ(r.values[1], 1.0);
}

TEST_F(SteamEntry, VapourOnlyOptionFallsBackToSaturatedVapourWhereBackwardEquationLeavesRegion2) {
    // Far into the wet region the region-2 backward equation gives no temperature of region 2 at all.
    ASSERT_GT(BackwardTemperature(1.0, kEnthalpy, 2000, 2), 1073.15);
    const Result r = callSI(kPressure, 1.0, kEnthalpy, 2000, {kTemperature, kQuality}, 2);
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], SaturationTemperature(1.0) * 1.8));
    EXPECT_EQ(r.values[1], 1.0);
}

TEST_F(SteamEntry, PressureAndTemperatureOnSaturationLineWarnAndFail) {
    const double Ts = SaturationTemperature(0.1);
    const Result r = callSI(kPressure, 0.1, kTemperature, Ts, {kEnthalpy}, 0, 123.0);
    EXPECT_EQ(r.error, 2);
    EXPECT_EQ(r.values[0], 123.0);  // left as it was
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->lastMessage(), "Cannot determine saturation properties using both pressure and temperature");
    EXPECT_EQ(answers->messages[0].style, platform::vbExclamation);
}

TEST_F(SteamEntry, SaturationWarningInBatchModeGoesToBatchLogNotABox) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("stravo_steam_batch_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "BATCH.LOG");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    FoundationState().BatchMode = true;
    ModelDocument boiler;
    boiler.ModelFilePath = "C:\\models\\boiler.svx";
    const Result r = [&] {
        const COMMON::BatchLogModel step(boiler);
        return callSI(kPressure, 0.1, kTemperature, SaturationTemperature(0.1), {kEnthalpy});
    }();
    FoundationState().BatchMode = false;
    std::filesystem::current_path(previous);

    EXPECT_EQ(r.error, 2);
    EXPECT_TRUE(answers->messages.empty());
    std::ifstream log(folder / "BATCH.LOG");
    std::stringstream text;
    text << log.rdbuf();
    // The line names the model of the batch step that met it.
    EXPECT_NE(text.str().find("C:\\models\\boiler.svx: Cannot determine saturation properties using both pressure and "
                              "temperature"),
              std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST_F(SteamEntry, QualityOfSinglePhaseStateIsUnsetMarkerWithoutError) {
    const Result r = callSI(kPressure, 3, kTemperature, 300, {kQuality});
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.values[0], static_cast<double>(static_cast<float>(kUnsetNoQuality)));
}

TEST_F(SteamEntry, CodesWithoutPropertyGiveZero) {
    const Result r = callSI(kPressure, 3, kTemperature, 300, {kSaturatedLiquid, kSaturatedVapour, kNoProperty});
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.values, (std::vector<double>{0, 0, 0}));
}

TEST_F(SteamEntry, PressureWithSaturatedVapourGivesSaturationTemperature) {
    const Result r = call(kPressure, 0.1 * 145.0377, "psia", kSaturatedVapour, 0, "", {kTemperature, kQuality});
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], 372.755919 * 1.8, 1e-6));
    EXPECT_EQ(r.values[1], 1.0);
}

TEST_F(SteamEntry, TemperatureWithSaturatedLiquidGivesSaturationPressure) {
    const Result r = callSI(kSaturatedLiquid, 0, kTemperature, 500, {kPressure, kEnthalpy});
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], 2.63889776 * 145.0377));
    const double h = EvaluateSteamProperty(kEnthalpy, kPhaseLiquid, 1, 2.63889776, 500, 0, 0);
    EXPECT_TRUE(Near(r.values[1], h * kBtuPerLbmPerKJPerKg, 1e-5));
}

TEST_F(SteamEntry, SaturatedStateFromEnthalpyOrEntropyUsesSaturationSolver) {
    Result r = callSI(kEnthalpy, 2700, kSaturatedVapour, 0, {kTemperature, kEnthalpy, kQuality});
    ASSERT_EQ(r.error, 0);
    EXPECT_LT(r.values[0], 508.15 * 1.8);
    EXPECT_TRUE(Near(r.values[1], 2700 * kBtuPerLbmPerKJPerKg, 2e-4));
    EXPECT_EQ(r.values[2], 1.0);

    r = callSI(kEntropy, 2.0, kSaturatedLiquid, 0, {kEntropy, kQuality});
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], 2.0 * kBtuPerLbmPerKJPerKg / 1.8, 2e-4));
    EXPECT_EQ(r.values[1], 0.0);
}

TEST_F(SteamEntry, SaturatedStateThatTheSolverCannotFindGivesCode1) {
    const Result r = callSI(kEnthalpy, 5000, kQuality, 0.5, {kTemperature}, 0, -7.0);
    EXPECT_EQ(r.error, 1);
    EXPECT_EQ(r.values[0], -7.0);
}

TEST_F(SteamEntry, QualityInputGivesWetStateMean) {
    const Result r = call(kPressure, 1.0, "MPa", kQuality, 25, "Percent", {kEnthalpy, kQuality});
    ASSERT_EQ(r.error, 0);
    const double Ts = SaturationTemperature(1.0);
    const double hLiquid = EvaluateSteamProperty(kEnthalpy, kPhaseLiquid, 4, 1.0, Ts, 0, 0);
    const double hVapour = EvaluateSteamProperty(kEnthalpy, kPhaseVapour, 4, 1.0, Ts, 0, 1);
    EXPECT_TRUE(Near(r.values[0], (hLiquid + 0.25 * (hVapour - hLiquid)) * kBtuPerLbmPerKJPerKg));
    EXPECT_EQ(r.values[1], 0.25);
}

TEST_F(SteamEntry, NearCriticalSaturatedLiquidHasRegion3Density) {
    const Result r = callSI(kTemperature, 640, kSaturatedLiquid, 0, {kDensity, kPressure});
    ASSERT_EQ(r.error, 0);
    const double rho = r.values[0] / kLbmPerFt3PerKgPerM3;
    EXPECT_GT(rho, 400.0);
    EXPECT_LT(rho, 600.0);
}

struct StateCase {
    const char* name;
    int16_t code1;
    double value1;
    int16_t code2;
    double value2;
    double T, p;  // expected K, MPa
    double tolerance;  // relative
};

TEST_F(SteamEntry, EveryRegionAndInputPairFindsItsState) {
    const auto h = [](int region, double p, double T) {
        return EvaluateSteamProperty(kEnthalpy, kPhaseMixture, region, p, T, 0, 0);
    };
    const auto s = [](int region, double p, double T) {
        return EvaluateSteamProperty(kEntropy, kPhaseMixture, region, p, T, 0, 0);
    };
    const auto rho = [](int region, double p, double T) {
        return EvaluateSteamProperty(kDensity, kPhaseMixture, region, p, T, 0, 0);
    };
    const StateCase cases[] = {
        {"1 p,h", kPressure, 3, kEnthalpy, 500, 391.798509, 3, 1e-6},
        {"1 p,s", kPressure, 3, kEntropy, 0.5, 307.842258, 3, 1e-6},
        {"1 p,rho", kPressure, 80, kDensity, rho(1, 80, 300), 300, 80, 1e-5},
        {"1 T,rho", kTemperature, 300, kDensity, rho(1, 80, 300), 300, 80, 1e-3},
        {"1 T,h", kTemperature, 500, kEnthalpy, h(1, 3, 500), 500, 3, 1e-3},
        {"2 p,h", kPressure, 0.001, kEnthalpy, 3000, 534.433241, 0.001, 1e-6},
        {"2 p,s", kPressure, 8, kEntropy, 6, 600.484040, 8, 1e-6},
        {"2 p,rho", kPressure, 0.0035, kDensity, rho(2, 0.0035, 700), 700, 0.0035, 1e-5},
        {"2 T,s", kTemperature, 700, kEntropy, s(2, 30, 700), 700, 30, 1e-4},
        {"3 p,T", kPressure, 25.5837018, kTemperature, 650, 650, 25.5837018, 1e-6},
        {"3 T,rho", kTemperature, 650, kDensity, 500, 650, 25.5837018, 1e-6},
        // The region-3 pressure follows from the backward T and v, consistent with p to about 1e-4.
        {"3 p,h", kPressure, 50, kEnthalpy, 2000, 690.5718338, 50, 1e-4},
        // In the stiff liquid of subregion 3a the backward volume's small error weighs more in the pressure.
        {"3a p,s", kPressure, 50, kEntropy, 3.6, 629.7158726, 50, 5e-4},
        {"3b p,s", kPressure, 20, kEntropy, 5.0, 640.1176443, 20, 1e-4},
        {"3 p,rho", kPressure, 25.5837018, kDensity, 500, 650, 25.5837018, 1e-5},
        {"3 T,h", kTemperature, 650, kEnthalpy, 1863.43019, 650, 25.5837018, 1e-3},
        {"5 p,T", kPressure, 8, kTemperature, 2000, 2000, 8, 1e-6},
        {"5 p,h", kPressure, 8, kEnthalpy, 6583.80291, 2000, 8, 1e-5},
        {"5 T,s", kTemperature, 1500, kEntropy, 8.36546724, 1500, 8, 1e-4},
        // Low-pressure volumes, where the first pressure correction would overshoot below zero.
        {"2 T,v", kTemperature, 500, kSpecificVolume, 1 / rho(2, 0.0023, 500), 500, 0.0023, 1e-5},
        {"5 T,v", kTemperature, 1500, kSpecificVolume, 1 / rho(5, 0.07, 1500), 1500, 0.07, 1e-5},
        {"1 h,s", kEnthalpy, h(1, 3, 300), kEntropy, s(1, 3, 300), 300, 3, 1e-3},
        {"2 h,s", kEnthalpy, h(2, 5, 800), kEntropy, s(2, 5, 800), 800, 5, 1e-3},
    };
    for (const auto& c : cases) {
        const Result r = callSI(c.code1, c.value1, c.code2, c.value2, {kTemperature, kPressure});
        ASSERT_EQ(r.error, 0) << c.name;
        EXPECT_TRUE(Near(r.values[0] / 1.8, c.T, c.tolerance)) << c.name;
        EXPECT_TRUE(Near(r.values[1] / 145.0377, c.p, c.tolerance)) << c.name;
    }
}

TEST_F(SteamEntry, WetStateFromPressureAndEnthalpyOrTemperatureAndDensity) {
    const double Ts = SaturationTemperature(1.0);
    const double hLiquid = EvaluateSteamProperty(kEnthalpy, kPhaseLiquid, 4, 1.0, Ts, 0, 0);
    const double hVapour = EvaluateSteamProperty(kEnthalpy, kPhaseVapour, 4, 1.0, Ts, 0, 1);
    Result r = callSI(kPressure, 1.0, kEnthalpy, 0.5 * (hLiquid + hVapour), {kQuality, kTemperature});
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], 0.5, 1e-6));
    EXPECT_TRUE(Near(r.values[1], Ts * 1.8));

    const double vLiquid = EvaluateSteamProperty(kSpecificVolume, kPhaseLiquid, 4, SaturationPressure(400), 400, 0, 0);
    const double vVapour = EvaluateSteamProperty(kSpecificVolume, kPhaseVapour, 4, SaturationPressure(400), 400, 0, 1);
    r = callSI(kTemperature, 400, kDensity, 1.0 / (vLiquid + 0.3 * (vVapour - vLiquid)), {kQuality, kSpecificVolume});
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0], 0.3, 1e-5));
    EXPECT_TRUE(Near(r.values[1], vLiquid + 0.3 * (vVapour - vLiquid), 1e-5));
}

TEST_F(SteamEntry, NearCriticalWetStateHasDensityBetweenItsSides) {
    const Result r = callSI(kPressure, 20.0, kEnthalpy, 2000.0, {kQuality, kDensity, kEnthalpy});
    ASSERT_EQ(r.error, 0);
    EXPECT_GT(r.values[0], 0.0);
    EXPECT_LT(r.values[0], 1.0);
    const double rho = r.values[1] / kLbmPerFt3PerKgPerM3;
    EXPECT_GT(rho, 100.0);
    EXPECT_LT(rho, 600.0);
    EXPECT_TRUE(Near(r.values[2], 2000.0 * kBtuPerLbmPerKJPerKg, 1e-5));
}

struct ErrorCase {
    const char* name;
    int16_t code1;
    double value1;
    int16_t code2;
    double value2;
    int16_t error;
};

TEST_F(SteamEntry, ErrorCodesLeaveResultsAsTheyWere) {
    const ErrorCase cases[] = {
        {"density first", kDensity, 500, kEntropy, 4, 1},
        {"pressure above range", kPressure, 200, kTemperature, 500, 1},
        {"temperature above range", kPressure, 1, kTemperature, 3000, 1},
        {"region 5 above 10 MPa", kPressure, 20, kTemperature, 1100, 1},
        {"internal energy with pressure", kPressure, 1, kInternalEnergy, 500, 1},
        {"wet enthalpy-entropy", kEnthalpy, 1500, kEntropy, 4, 1},
        {"enthalpy with density", kEnthalpy, 1500, kDensity, 4, 2},
        {"wet pressure-entropy", kPressure, 0.1, kEntropy, 4, 2},
        {"wet temperature-enthalpy", kTemperature, 400, kEnthalpy, 1500, 2},
        {"saturated liquid above critical pressure", kPressure, 30, kSaturatedLiquid, 0, 3},
        {"saturated vapour enthalpy too high", kEnthalpy, 2900, kSaturatedVapour, 0, 3},
        {"temperature with quality too hot", kTemperature, 700, kQuality, 0.5, 3},
        {"quality above 1", kPressure, 1, kQuality, 1.5, 3},
        {"quality below 0", kTemperature, 400, kQuality, -0.2, 3},
        {"quality not a number", kPressure, 1, kQuality, std::numeric_limits<double>::quiet_NaN(), 3},
        {"entropy above range at 50 MPa", kPressure, 50, kEntropy, 11, 1},
        {"enthalpy-entropy below the lowest pressure", kEnthalpy, 2000, kEntropy, 9.5, 1},
    };
    for (const auto& c : cases) {
        const Result r = callSI(c.code1, c.value1, c.code2, c.value2, {kEnthalpy, kDensity}, 0, -7.0);
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_EQ(r.values, (std::vector<double>{-7.0, -7.0})) << c.name;
    }
}

TEST_F(SteamEntry, NearCriticalPressureAndTemperatureGiveTheStableRootOfTheIsotherm) {
    // Below the critical temperature the region-3 isotherm has a two-phase loop; a density iteration that settled on
    // its unstable middle root here gave a negative w^2 (code 5). Above the critical pressure the state is liquid.
    const Result r = callSI(kPressure, 23.0904252, kTemperature, 637.269224, {kSpeedOfSound, kDensity, kTemperature});
    ASSERT_EQ(r.error, 0);
    EXPECT_GT(r.values[0], 0.0);
    EXPECT_GT(r.values[1] / kLbmPerFt3PerKgPerM3, kCriticalDensity);
    EXPECT_TRUE(Near(r.values[2], 637.269224 * 1.8));
}

TEST_F(SteamEntry, Region3PressureAndEnthalpyJustBelowTheSaturatedLiquidTakeTheLiquidEquations) {
    // 1726 kJ/kg at 17.8604 MPa lies a few hundredths below the saturated liquid of the region test; a subregion
    // test on a saturated-liquid enthalpy of its own once put it on the vapour's equations, whose density there
    // is hundreds of times too high.
    const Result r = callSI(kPressure, 17.8604, kEnthalpy, 1726, {kDensity, kTemperature, kSpeedOfSound});
    ASSERT_EQ(r.error, 0);
    const double rho = r.values[0] / kLbmPerFt3PerKgPerM3, T = r.values[1] / 1.8;
    EXPECT_NEAR(rho, 546.8, 1.0);
    EXPECT_NEAR(T, 629.5, 0.1);
    EXPECT_TRUE(Near(EvaluateSteamProperty(kPressure, kPhaseMixture, 3, 0, T, rho, 0), 17.8604, 1e-3));
}

TEST_F(SteamEntry, Region3PressureAndTemperatureGiveTheVerificationProperties) {
    // IAPWS R7-97(2012) Table 33, near the critical point: 650 K, 500 kg/m3, 25.5837018 MPa. The results carry
    // 4-byte precision; the density iteration must not add an error of its own.
    const Result r = callSI(kPressure, 25.5837018, kTemperature, 650, {kDensity, kCp, kSpeedOfSound, kEnthalpy});
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(Near(r.values[0] / kLbmPerFt3PerKgPerM3, 500.0, 2e-7));
    EXPECT_TRUE(Near(r.values[1] / (kBtuPerLbmPerKJPerKg / 1.8), 13.8935717, 2e-7));
    EXPECT_TRUE(Near(r.values[2] / 3.28084, 502.005554, 2e-7));
    EXPECT_TRUE(Near(r.values[3] / kBtuPerLbmPerKJPerKg, 1863.43019, 2e-7));
}

TEST_F(SteamEntry, ConversionsOfInputsAndResults) {
    EXPECT_DOUBLE_EQ(ConvertSteamInputToSI(50, kQuality, "Percent"), 50 * static_cast<double>(0.01f));
    EXPECT_DOUBLE_EQ(ConvertSteamInputToSI(0.5, kQuality, "Decimal"), 0.5);
    EXPECT_NEAR(ConvertSteamInputToSI(212, kTemperature, "deg. F"), 373.15, 1e-4);
    EXPECT_NEAR(ConvertSteamInputToSI(1, kPressure, "MPa"), 1.0, 1e-7);
    EXPECT_NEAR(ConvertSteamInputToSI(1, kEnthalpy, "Btu/lbm"), 2.326, 1e-4);
    EXPECT_EQ(ConvertSteamInputToSI(0.25, kSpecificVolume, "ft3/lbm"), 0.25);
    EXPECT_EQ(ConvertSteamPropertyToEnglish(2.5f, kSpecificVolume), 2.5f);
    EXPECT_EQ(ConvertSteamPropertyToEnglish(1.0f, kPressure), static_cast<float>(145.0377));
    EXPECT_EQ(ConvertSteamPropertyToEnglish(1.0f, kThermalConductivity),
              static_cast<float>(0.0009484516 * 3600.0 / 1.8 / 3.28084));
    EXPECT_EQ(ConvertSteamPropertyToEnglish(1.0f, kCpOverCv), 1.0f);
}

TEST_F(SteamEntry, TooFewArrayElementsAreNeverOverrun) {
    std::vector<int16_t> wanted{0, kEnthalpy};
    std::vector<double> results;  // shorter than count
    int16_t error = -1;
    GetSteamProperties(kPressure, 3, "MPa", kTemperature, 300, "deg. K", 5, wanted, results, 0, error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(Near(results[1], 115.331273 * kBtuPerLbmPerKJPerKg));
}

TEST_F(SteamEntry, AnyInputPairReturnsADocumentedCodeQuickly) {
    std::mt19937 random(20261213);
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 0.0, -1.0, 1e300, -1e300, 1e-300};
    // Mostly the codes of given properties, sometimes any code at all.
    std::uniform_int_distribution<int> anyCode(-1, 18), givenCode(1, 10), chooser(0, 3);
    const auto code = [&](std::mt19937& g) { return chooser(g) == 0 ? anyCode(g) : givenCode(g); };
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_real_distribution<double> magnitude(-4.0, 4.0);
    std::uniform_int_distribution<int> special(0, 7);
    const auto value = [&] {
        const int k = pick(random);
        if (k == 0) return specials[special(random)];
        const double v = std::pow(10.0, magnitude(random));
        return k == 1 ? -v : v;
    };
    const std::vector<int16_t> wanted{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17};
    for (int i = 0; i < 2000; ++i) {
        const int16_t c1 = static_cast<int16_t>(code(random)), c2 = static_cast<int16_t>(code(random));
        const double v1 = value(), v2 = value();
        std::vector<double> results(wanted.size(), 0.0);
        int16_t error = -1;
        GetSteamProperties(c1, v1, siUnit(c1), c2, v2, siUnit(c2), static_cast<int16_t>(wanted.size() - 1), wanted,
                           results, i % 2 == 0 ? 2 : 0, error);
        EXPECT_TRUE(error == 0 || error == 1 || error == 2 || error == 3 || error == 5)
            << c1 << " " << v1 << " " << c2 << " " << v2 << " gave " << error;
    }
}

}  // namespace
}  // namespace ASMEMod97
