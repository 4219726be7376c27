// Conversion factors between the units of a family, the factor routines and their warnings.
#include "units/UnitsConversion.h"
#include "units/ReferenceDensities.h"
#include "units/UnknownUnitReports.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "units/UnitCatalogue.h"
#include "units/Units.h"
#include "units/UnitsPressureTemperature.h"
#include "units/UnitPreferences.h"
#include "units/UnitsTestFixture.h"
#include "units/UnitsState.h"

namespace {

// Families built from the catalogue alone, for a table of routines that takes no families of its own.
const Units::UnitsModelModuleState& builtFamilies() {
    // The static is built by the lambda at the first call and kept for the rest of the program.
    // The table of routines holds plain function pointers, whose lambdas cannot capture a local or
    // the fixture, so the families must be reachable without a capture.
    static const Units::UnitsModelModuleState units = [] {
        Units::UnitsModelModuleState built;
        Units::BuildUnitFamilies(built);
        return built;
    }();
    return units;
}

// Adds nothing to the base. The unqualified units, conditions, warnings(), beeps() and
// lastWarning() in the tests below come from UnitsTest.
class UnitConversion : public UnitsTest {};

// Families that convert by a ratio of to-base factors.
bool convertsByFactor(int family) {
    // A family listed here skips just the there-and-back check of the pair loop at the end of
    // EveryUnitRoundTripsAndEveryPairIsFinite. Its factors must still be finite and positive.
    return !(family == 6 || family == 7 || family == 11 || family == 12 || family == 31 || family == 32 ||
             family == 33 || family == 36);
}

// The rows cover three kinds of outcome: a real ratio, the plain 1 of a family that does not
// convert by factor (deg. C to deg. F in family 7), and texts that are equal once blanks and case
// are ignored ("kg/sec ", "KG/SEC").
TEST_F(UnitConversion, DocumentedFactorExamples) {
    struct Case {
        int family;
        const char* source;
        const char* target;
        float factor;
    };
    // Feet to inches is 12.000001 because the factor to feet is the rounded 0.08333333, and 1 /
    // 0.08333333 = 12.0000005 rounds to the next float above 12. The row with family 40 lies
    // beyond the 37 families and expects 1, even though both of its texts are known lengths.
    const Case cases[] = {
        {0, "inches", "feet", 0.08333333f},
        {0, "feet", "inches", 12.000001f},
        {10, "feet", "inches", 12.000001f},
        {24, "seconds", "minutes", static_cast<float>(1.0 / 60.0)},
        {7, "deg. C", "deg. F", 1.0f},
        {6, "psia", "kPa", 1.0f},
        {12, "psia", "kPa", 1.0f / 0.1450377f},
        {8, "S.G.", "lbm/ft3", 62.375f},
        {8, "S.G. water", "lbm/ft3", 62.375f},
        {29, "kW-hr", "Btu", 3412.1416f},
        {31, "gpm/psid^0.5", "other", 1.0f},
        {33, "lbf-ft", "N-m", 1.0f},
        {36, "kip", "lbf", 1.0f},
        {40, "feet", "inches", 1.0f},
        {5, "kg/sec ", "kg/sec", 1.0f},
        {5, "KG/SEC", "kg/sec", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
        // EXPECT_FLOAT_EQ lets the result differ by up to four float steps, so a neighbouring
        // value passes here.
        EXPECT_FLOAT_EQ(Units::GetUnitConversionFactor(c.family, c.source, c.target), c.factor);
    }
    // Exact comparison, unlike the loop: 12.0f is one float step below 12.000001f and would pass
    // above but fail here. The factor between units and the two length routines are thereby held
    // to the same last digit.
    EXPECT_EQ(Units::GetUnitConversionFactor(0, "feet", "inches"), 12.000001f);
    EXPECT_EQ(Units::GetLengthFactorToFeet("inches"), 0.08333333f);
    EXPECT_EQ(Units::GetLengthFactorFromFeet("inches"), 12.000001f);
    EXPECT_NEAR(90.0f * Units::GetUnitConversionFactor(24, "seconds", "minutes"), 1.5f, 1e-6f);
    // 1.8 / (0.94781712 / 1000 × 3600) = 1.8 / 3.41214 = 0.5275, inside the tolerance of 0.001.
    EXPECT_NEAR(Units::GetUnitConversionFactor(23, "K/W", "hr-R/Btu"), 0.527, 1e-3);
    // The rows that expect 1 must get it silently. A refused text also gives 1, so without this
    // count a refusal could not be told from a valid factor of 1.
    EXPECT_EQ(warnings(), 0);
}

TEST_F(UnitConversion, CompositeFactorsAreComputedInDoubleAndRoundedOnce) {
    // The comparison is exact, so rounding 0.0328084 to float before squaring could land on a
    // neighbouring float and fail. The same holds for each product below.
    EXPECT_EQ(Units::GetAreaFactorToSquareFeet("cm2"), static_cast<float>(0.0328084 * 0.0328084));
    // 3600² = 12,960,000 divided by 3.28084 to the fifth, about 380.12, gives about 34,094.
    EXPECT_EQ(Units::GetResistanceFactorToBase("hr2/m5"), static_cast<float>(3600.0 * 3600.0 / std::pow(3.28084, 5)));
    // The 2 × 1000 is 3600 seconds an hour divided by 1.8 degrees Rankine per kelvin. 0.94781712
    // is the Btu per second in a kilowatt, and the square of 3.28084 turns square metres into
    // square feet.
    EXPECT_EQ(Units::GetConvectionCoefficientFactorToBase("kW/m2-K"),
              static_cast<float>(2 * 0.94781712 * 1000 / (3.28084 * 3.28084)));
    // Kilowatt-hours per Btu, times Btu per second in a horsepower, times 3600 seconds, gives
    // about 0.7458.
    EXPECT_EQ(Units::GetEnergyFactorToKilowattHour("hp-hr"), static_cast<float>(0.00029307106 * 0.7069 * 3600));
    EXPECT_EQ(Units::GetThermalResistanceFactorToBase("K/W"), static_cast<float>(1.8 / (0.94781712 / 1000 * 3600)));
    // One hour in seconds and one inch in feet, both as rounded constants: (1 / 3600) / (1 / 12)²
    // = 144 / 3600, about 0.04.
    EXPECT_EQ(Units::GetHeatFluxFactorToBtuPerSecSqFt("Btu/hr-in2"),
              static_cast<float>(0.0002777777777777778 / (0.08333333 * 0.08333333)));
}

// One Btu, the International Table's (1055.05585262 J), in every family that holds a Btu: a kilowatt is a kilogram
// a second through a kilojoule a kilogram, and the heat units follow the same Btu.
TEST_F(UnitConversion, EveryBtuIsTheInternationalTableBtu) {
    // These constants carry more digits than the factors under test and are written out here, so
    // an error in a catalogue factor cannot cancel against the same error in the expected value.
    constexpr double kJPerBtu = 1.05505585262, lbmPerKg = 2.20462262185, feetPerMeter = 3.28083989501;
    const struct {
        // In the expected values 3.6 is 3600 seconds an hour times 0.001 kilojoule a joule. For
        // "W/m-K" this gives 3.6 / 1.055056 / 3.280840 / 1.8 = 0.57779.
        const char* what;
        float factor;
        double expected;
    } cases[] = {
        {"kW", Units::GetPowerFactorToBtuPerSec("kW"), 1 / kJPerBtu},
        {"W", Units::GetPowerFactorToBtuPerSec("W"), 1e-3 / kJPerBtu},
        {"MW", Units::GetPowerFactorToBtuPerSec("MW"), 1e3 / kJPerBtu},
        {"kJ/hr", Units::GetPowerFactorToBtuPerSec("kJ/hr"), 1 / kJPerBtu / 3600},
        {"kJ/kg", Units::GetEnthalpyFactorToBtuPerLbm("kJ/kg"), 1 / kJPerBtu / lbmPerKg},
        {"kJ/kg-K", Units::GetSpecificHeatFactorToBtuPerLbmR("kJ/kg-K"), 1 / kJPerBtu / lbmPerKg / 1.8},
        {"W/m2", Units::GetHeatFluxFactorToBtuPerSecSqFt("W/m2"), 1e-3 / kJPerBtu / (feetPerMeter * feetPerMeter)},
        {"W/m-K", Units::GetConductivityFactorToBtuPerHrFtR("W/m-K"), 3.6 / kJPerBtu / feetPerMeter / 1.8},
        {"W/m2-K", Units::GetConvectionCoefficientFactorToBase("W/m2-K"),
         3.6 / kJPerBtu / (feetPerMeter * feetPerMeter) / 1.8},
        {"K/W", Units::GetThermalResistanceFactorToBase("K/W"), 1.8 / (3.6 / kJPerBtu)},
    };
    // The ratio is tested rather than the difference, so "W/m2" at about 0.000088 and "MW" at
    // about 948 are held to the same relative precision.
    for (const auto& c : cases) EXPECT_NEAR(c.factor / c.expected, 1.0, 2e-6) << c.what;
    // An energy balance in SI units closes: ṁ·Δh in kg/s and kJ/kg is the power in kW.
    const double balance = Units::GetMassFlowFactorToLbmPerSec("kg/sec") * Units::GetEnthalpyFactorToBtuPerLbm("kJ/kg");
    // 2.204623 lbm/s times 0.429923 Btu/lbm is 0.947817 Btu/s, the factor of a kilowatt. The pound
    // cancels, so the three factors must agree on the same Btu and the same kilogram.
    EXPECT_NEAR(balance / Units::GetPowerFactorToBtuPerSec("kW"), 1.0, 2e-6);
}

TEST_F(UnitConversion, FurtherTextsThatRoutinesAccept) {
    EXPECT_EQ(Units::GetDensityFactorToLbmPerCubicFoot("g/cm3"), Units::GetDensityFactorToLbmPerCubicFoot("gram/cm3"));
    EXPECT_EQ(Units::GetSpecificVolumeFactorToCubicFeetPerLbm("cm3/g"), 0.016018461f);
    EXPECT_EQ(Units::GetMassFactorToLbm("gram"), 0.002204623f);
    EXPECT_EQ(Units::GetPercentFactorToDecimal("Fraction"), 1.0f);
    EXPECT_EQ(Units::GetPercentFactorToDecimal("Percent"), 0.01f);
    // A difference has no reference point, so "psi" and "psia" give the same factor of 1, and
    // "psfa" gives 1 / 144.
    EXPECT_EQ(Units::GetPressureDifferenceFactorToPsid("psi"), 1.0f);
    EXPECT_EQ(Units::GetPressureDifferenceFactorToPsid("psia"), 1.0f);
    EXPECT_EQ(Units::GetPressureDifferenceFactorToPsid("psfa"), 0.006944444f);
    EXPECT_EQ(Units::GetPressureDifferenceFactorToPsid("m H2O std."), 1.4222953f);
    EXPECT_EQ(Units::GetLengthFactorToFeet("km"), 3280.84f);  // also serves the diameter family
    EXPECT_EQ(Units::GetUnitConversionFactor(10, "miles", "feet"), 5280.0f);
    EXPECT_EQ(Units::GetHeadGradientFactorToBase("ft/100 ft"), 0.01f);
    EXPECT_EQ(Units::GetForceFactorToLbf("kN"), 224.73221f);
    EXPECT_EQ(warnings(), 0);
}

TEST_F(UnitConversion, PressureFactorRoutineLeavesOutTheMetricWaterColumns) {
    EXPECT_EQ(Units::GetPressureFactorToPsi("kPa"), 0.1450377f);
    // The 1 is the answer to a refused text, not the size of the unit. The pressure-difference
    // routine does take such a column ("m H2O std." in the test above), and the round-trip table
    // uses that routine for families 11 and 12.
    EXPECT_EQ(Units::GetPressureFactorToPsi("cm H2O std."), 1.0f);
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("pressure", "cm H2O std."));
}

TEST_F(UnitConversion, UnknownTextWarnsWithBeepAndConvertsWithFactorOne) {
    // The blank after the text does not reach the message, which is compared in full and ends in
    // the last letter of the unit.
    EXPECT_EQ(Units::GetLengthFactorToFeet("  parsecs "), 1.0f);
    EXPECT_EQ(beeps(), 1);
    ASSERT_EQ(warnings(), 1);
    EXPECT_EQ(lastWarning(),
              "An incorrect set of units was passed to the length conversion routine. Subsequent processing may be "
              "in error. Unknown units are:\r\n\r\n      parsecs");
    // Source and target are both unknown, and each is refused on its own with a factor of 1. That
    // adds two warnings to the first one, so the count below is 3.
    EXPECT_EQ(Units::GetUnitConversionFactor(0, "parsec", "furlong"), 1.0f);
    EXPECT_EQ(warnings(), 3);
}

TEST_F(UnitConversion, EmptyAndNoneAreNotUnits) {
    // 1 is also the true factor for seconds, so the returned value alone does not show the
    // refusal. The count of two warnings does.
    EXPECT_EQ(Units::GetTimeFactorToSeconds(""), 1.0f);
    EXPECT_EQ(Units::GetTimeFactorFromSeconds("None"), 1.0f);
    EXPECT_EQ(warnings(), 2);
}

TEST_F(UnitConversion, TemperatureDifferenceRoutinesCompareTheTextUntrimmed) {
    EXPECT_EQ(Units::GetTemperatureDifferenceFactorToDegF("deg. C"), 1.8f);
    // Case is still ignored here, and 0.5555556 is 1 / 1.8.
    EXPECT_EQ(Units::GetTemperatureDifferenceFactorFromDegF("DEG. K"), 0.5555556f);
    EXPECT_EQ(warnings(), 0);
    // One trailing blank is enough for a refusal, whereas "kg/sec " is accepted by the mass-flow
    // conversion. A caller must hand these two routines the exact text.
    EXPECT_EQ(Units::GetTemperatureDifferenceFactorToDegF("deg. C "), 1.0f);
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("temperature", "deg. C "));
}

TEST_F(UnitConversion, WarningWordsNameTheQuantity) {
    // The returned factor is ignored, as just the warning matters. The word need not match the
    // routine's name: the power routine reports "energy".
    Units::GetPowerFactorToBtuPerSec("x");
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("energy", "x"));
    Units::GetPercentFactorFromDecimal("x");
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("decimal/percent", "x"));
    Units::GetWeightPerLengthFactorToLbmPerFoot("x");
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("weight per unit length", "x"));
    Units::GetConductivityFactorToBtuPerHrFtR("x");
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("thermal conductivity", "x"));
}

TEST_F(UnitConversion, CustomMonetaryUnitConvertsByItsMultiplierWithItsExactName) {
    // A reference into the fixture's families, so the unit added below is seen by every conversion
    // that is handed units. Index 20 is the monetary family.
    CUnitFamily& money = units.UnitFamilies[20];
    money.AddUnitType("Euro", 0, 1, "European currency", 1);
    // The index is asked for after AddUnitType, so that it names the unit just added. The
    // multiplier is the worth of one unit in dollars.
    money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 1.25f;
    // 10 × 1.25 = 12.5 dollars. The way back divides: 10 / 1.25 = 8, and one dollar is 0.8 of the
    // unit.
    EXPECT_FLOAT_EQ(10.0f * Units::GetUnitConversionFactor(units, 20, "Euro", "U.S. Dollars"), 12.5f);
    EXPECT_FLOAT_EQ(Units::ConvertValue(units, 20, 10.0f, "U.S. Dollars", "Euro"), 8.0f);
    EXPECT_FLOAT_EQ(Units::GetMonetaryFactorFromDollars(units, "Euro"), 0.8f);
    EXPECT_EQ(Units::GetMonetaryFactorToDollars(units, " u.s. dollars "), 1.0f);
    EXPECT_EQ(warnings(), 0);

    // The dollar is matched without regard to case or outer blanks, as the line with " u.s.
    // dollars " shows, but a custom name must match letter for letter. The refused source counts
    // as 1, and with the dollar's own 1 the result is 1.
    EXPECT_EQ(Units::GetUnitConversionFactor(units, 20, "EURO", "U.S. Dollars"), 1.0f);
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("monetary", "EURO"));
}

// A currency is one model's own: another model's families, and a conversion handed no families at all, know the
// dollar only.
TEST_F(UnitConversion, ACustomCurrencyConvertsOnlyWithTheFamiliesOfItsModel) {
    CUnitFamily& money = units.UnitFamilies[20];
    money.AddUnitType("Euro", 0, 1, "", 1);
    money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 1.25f;
    // Built after the Euro was added to units, so this also shows that BuildUnitFamilies does not
    // carry over another model's additions.
    Units::UnitsModelModuleState other;
    Units::BuildUnitFamilies(other);

    EXPECT_EQ(Units::GetMonetaryFactorToDollars(other, "Euro"), 1.0f);
    EXPECT_EQ(warnings(), 1);
    // The overload without families cannot see the Euro, although it exists in the fixture's units
    // at this moment.
    EXPECT_EQ(Units::GetUnitConversionFactor(20, "Euro", "U.S. Dollars"), 1.0f);
    EXPECT_EQ(warnings(), 2);
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("monetary", "Euro"));
    EXPECT_EQ(Units::GetUnitConversionFactor(20, "U.S. Dollars", " u.s. dollars"), 1.0f);
    // The earlier refusals leave the model that owns the currency unaffected, and the count stays
    // at 2.
    EXPECT_FLOAT_EQ(Units::GetMonetaryFactorToDollars(units, "Euro"), 1.25f);
    EXPECT_EQ(warnings(), 2);
}

// Within a run each unknown unit is told once, however many trials convert it; after the run it is told again.
TEST_F(UnitConversion, AnUnknownUnitIsToldOnceWhileARunLasts) {
    {
        // The object's lifetime is the run, so the inner braces matter: its end at the closing
        // brace is what lets "None" be told again below.
        Units::UnknownUnitsReportedOnce run;
        for (int trial = 0; trial < 3; ++trial) Units::GetMonetaryFactorFromDollars(units, "None");
        EXPECT_EQ(warnings(), 1);
        // Repeats are recognised by quantity and text together. "None" counts once for three
        // trials, "Doubloons" once as money and once as a length, which makes 3.
        Units::GetMonetaryFactorFromDollars(units, "Doubloons");
        Units::GetLengthFactorToFeet("Doubloons");
        EXPECT_EQ(warnings(), 3) << "another unit, or the same text of another quantity, is told too";
    }
    Units::GetMonetaryFactorFromDollars(units, "None");
    EXPECT_EQ(warnings(), 4);
}

TEST_F(UnitConversion, CustomUnitOutsideTheMonetaryFamilyIsNotRecognised) {
    // The length routine takes no families, so a unit added to family 0 cannot reach it.
    units.UnitFamilies[0].AddUnitType("cubits", 0, 1, "", 1);
    EXPECT_EQ(Units::GetLengthFactorToFeet("cubits"), 1.0f);
    EXPECT_EQ(warnings(), 1);
}

// A custom factor of 0 would make the reciprocal infinite: the unit is refused like an unknown one.
TEST_F(UnitConversion, CustomMonetaryUnitWithoutAUsableMultiplierIsRefused) {
    CUnitFamily& money = units.UnitFamilies[20];
    money.AddUnitType("Scrip", 0, 1, "", 1);
    money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 0.0f;
    EXPECT_EQ(Units::GetMonetaryFactorFromDollars(units, "Scrip"), 1.0f);
    // The dollar side is valid with 1 and the refused target also counts as 1, so the result stays
    // finite instead of becoming 1 / 0. This is the second of the two warnings.
    EXPECT_EQ(Units::GetUnitConversionFactor(units, 20, "U.S. Dollars", "Scrip"), 1.0f);
    EXPECT_EQ(warnings(), 2);
}

// A run's gas converts its standard (p_std, T_std) and normal (p_std, 0 deg. C) volumes at its own densities:
// factor = density × volume per unit × time reciprocal, the m3 texts with kg/m3 and lbm/kg.
TEST_F(UnitConversion, StandardVolumeFlowConvertsAtTheDensitiesHanded) {
    // The first density serves the standard volumes ("scfs", "sm3/h"), the second the normal
    // volumes ("Ncfm", "MMNm3/d"), both in lbm/ft3. Swapping them would still give plausible
    // factors, about 5 percent off.
    const Units::ReferenceDensities gas{0.0765f, 0.0807f};
    const double kgPerCubicMeter = 1.0 / 0.06242796548856326;  // per lbm/ft3
    // MM stands for a million and d for a day of 86,400 seconds, so "MMscfd" is 0.0765 × 1,000,000
    // / 86,400 = 0.8854 lbm/s. For "sm3/h" the density becomes 1.2254 kg/m3, then × 2.204623 /
    // 3600 = 0.00075044 lbm/s.
    const struct {
        const char* unit;
        double toLbmPerSec;
    } cases[] = {
        {"scfs", 0.0765},
        {"SCFS", 0.0765},
        {"scfm", 0.0765 / 60.0},
        {"MMscfd", 0.0765 * 1e6 / 86400.0},
        {"Ncfm", 0.0807 / 60.0},
        {"sm3/h", 0.0765 * kgPerCubicMeter * 2.204623 / 3600.0},
        {"MMNm3/d", 0.0807 * kgPerCubicMeter * 2.204623 * 1e6 / 86400.0},
        {"kg/sec", 2.204623},  // a plain mass-flow text takes no density
    };
    for (const auto& c : cases) {
        // The tolerance scales with the expected value, so it allows a few float roundings whether
        // the factor is near 0.0008 or near 2.2.
        EXPECT_NEAR(Units::GetMassFlowFactorToLbmPerSec(c.unit, gas), c.toLbmPerSec, 3e-7 * c.toLbmPerSec) << c.unit;
        EXPECT_NEAR(Units::GetMassFlowFactorFromLbmPerSec(c.unit, gas), 1.0 / c.toLbmPerSec, 3e-7 / c.toLbmPerSec)
            << c.unit;
    }
    EXPECT_EQ(warnings(), 0);
}

TEST_F(UnitConversion, StandardVolumeFlowFactorAtTheDensitiesHanded) {
    const struct {
        const char* unit;
        double perDensity;
        bool normal;
    } cases[] = {
        {"scfs", 1.0, false},
        {"MMscfd", 1e6 / 86400.0, false},
        {"Ncfm", 1.0 / 60.0, true},
        {"sm3/h", 2.204623 / 0.06242796548856326 / 3600.0, false},
    };
    // The densities are handed directly, standard before normal. The tolerance is about 2 parts in
    // 100 million of the result, finer than float rounding, so the product has to be carried in
    // double.
    for (const auto& c : cases)
        EXPECT_NEAR(Units::standardFlowFactorToLbmPerSec(c.unit, 0.0422f, 0.0445f),
                    (c.normal ? 0.0445f : 0.0422f) * c.perDensity, 1e-9 * c.perDensity) << c.unit;
    // 0 is the answer for a text that is not a standard-volume flow. It comes without a warning,
    // so a caller must test for 0 before using the result as a factor.
    EXPECT_EQ(Units::standardFlowFactorToLbmPerSec("lbm/sec", 0.0422f, 0.0445f), 0.0);
    EXPECT_EQ(warnings(), 0);
}

// Without a run there is no gas to weigh a standard volume with: the text is refused like an unknown one, and so
// it is with densities not known (0).
TEST_F(UnitConversion, StandardVolumeFlowWithoutDensitiesWarnsAndLeavesTheValue) {
    EXPECT_EQ(Units::GetMassFlowFactorToLbmPerSec("scfm"), 1.0f);
    EXPECT_EQ(Units::GetMassFlowFactorFromLbmPerSec("Nm3/h"), 1.0f);
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("mass flow rate", "Nm3/h"));
    // "lbm/sec" gives 1 and the refused "MMscfd" gives 1 as well, so the value passes through
    // unchanged but with a warning.
    const float factor = Units::GetUnitConversionFactor(5, "lbm/sec", "MMscfd");
    EXPECT_TRUE(std::isfinite(factor));
    EXPECT_EQ(factor, 1.0f);
    EXPECT_EQ(Units::GetMassFlowFactorToLbmPerSec("Ncfh", Units::ReferenceDensities{}), 1.0f);
    // A normal-volume text needs the second density. The valid standard density of 0.0765 does not
    // stand in for the missing normal one.
    EXPECT_EQ(Units::GetMassFlowFactorToLbmPerSec("Ncfh", Units::ReferenceDensities{0.0765f, 0.0f}), 1.0f);
    EXPECT_EQ(lastWarning(), Units::unknownUnitMessage("mass flow rate", "Ncfh"));
    EXPECT_EQ(warnings(), 5);
}

// A factor whose value or reciprocal does not fit a 32-bit float is refused as well.
TEST_F(UnitConversion, FactorsBeyondSinglePrecisionAreRefused) {
    // A million cubic feet a day is 11.57 cubic feet a second, so "MMscfd" would exceed FLT_MAX
    // and is refused. "scfs" multiplies by 1, lands exactly on FLT_MAX and is still accepted.
    const Units::ReferenceDensities heavy{FLT_MAX, FLT_MAX};
    EXPECT_EQ(Units::GetMassFlowFactorToLbmPerSec("MMscfd", heavy), 1.0f);
    EXPECT_EQ(Units::GetMassFlowFactorToLbmPerSec("scfs", heavy), FLT_MAX);
    CUnitFamily& money = units.UnitFamilies[20];
    money.AddUnitType("Dust", 0, 1, "", 1);
    // This value itself fits a float, though below its normal range, but its reciprocal of 1e40 is
    // beyond the largest float, about 3.4e38.
    money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 1.0e-40f;
    EXPECT_EQ(Units::GetMonetaryFactorFromDollars(units, "Dust"), 1.0f);
    // The count has to be taken before the next conversion, which has no densities for "scfs" and
    // so warns once more.
    EXPECT_EQ(warnings(), 2);
    const float factor = Units::GetUnitConversionFactor(5, "scfs", "gram/min");
    EXPECT_TRUE(std::isfinite(factor));
}

TEST_F(UnitConversion, AirSpecificGravityUsesTheDensityOfAirAtStandardConditions) {
    // Ideal gas, 28.9647 g/mol, at 14.696 psia and 60 deg. F: 1.2226 kg/m3.
    const float air = Units::GetDensityFactorToLbmPerCubicFoot("S.G. air");
    // 1.2226 kg/m3 × 0.06242796 is about 0.07632 lbm/ft3.
    EXPECT_NEAR(air, 1.2226 * 0.06242796, 2e-5);
    EXPECT_NEAR(Units::GetDensityFactorFromLbmPerCubicFoot("S.G. air") * air, 1.0f, 1e-6f);
    EXPECT_EQ(warnings(), 0);

    // The factor follows the conditions at the time of each call. At 0 deg. C the air is denser by
    // 519.67 / 491.67 = 1.057, which takes 1.2226 to about 1.2923 kg/m3.
    conditions.STPTemperature = 0.0f;
    conditions.STPTemperatureUnits = "deg. C";
    EXPECT_NEAR(Units::GetDensityFactorToLbmPerCubicFoot("S.G. air"), 1.2923 * 0.06242796, 2e-5);
    // The temperature stays at 0 deg. C from the step above, and 2 atm is twice 14.696 psia, so
    // the expected density doubles.
    conditions.STPPressure = 2.0f;
    conditions.STPPressureUnits = "atm";
    EXPECT_NEAR(Units::GetDensityFactorToLbmPerCubicFoot("S.G. air"), 2 * 1.2923 * 0.06242796, 4e-5);
}

TEST_F(UnitConversion, AirSpecificGravityWithUndefinedStandardConditionsIsRefused) {
    conditions.STPPressureUnits = "None";
    EXPECT_EQ(Units::GetDensityFactorFromLbmPerCubicFoot("S.G. air"), 1.0f);
    EXPECT_EQ(warnings(), 1);
    // The pressure unit is made valid again first, so the second refusal can come from the
    // temperature alone. -500 deg. F lies below absolute zero at -459.67 deg. F and would give a
    // negative density.
    conditions.STPPressureUnits = "psia";
    conditions.STPTemperature = -500.0f;
    conditions.STPTemperatureUnits = "deg. F";
    EXPECT_EQ(Units::GetDensityFactorFromLbmPerCubicFoot("S.G. air"), 1.0f);
    EXPECT_EQ(warnings(), 2);
}

// Stands at namespace scope because the mass-flow lambdas below must convert to plain function
// pointers and therefore cannot capture it.
const Units::ReferenceDensities kGasAtReference{0.0763f, 0.0807f};

// Every unit of every factor family: to-base and from-base are positive, finite and reciprocal within
// single precision, and every pair of the family converts by a finite positive factor. The standard-volume
// mass flows take a gas's densities; between pairs, which convert without a run, they are refused (see above).
TEST_F(UnitConversion, EveryUnitRoundTripsAndEveryPairIsFinite) {
    using Routine = float (*)(const std::string&);
    struct Pair {
        int family;
        Routine to;
        Routine from;
    };
    // Family 10 shares the length routines with family 0, and 25 the power routines with 9. The
    // unary plus turns a mass-flow lambda into a function pointer at once, while those of family
    // 20 convert when the Pair is initialised. Families without a pair here are covered by the
    // second loop.
    const Pair pairs[] = {
        {0, Units::GetLengthFactorToFeet, Units::GetLengthFactorFromFeet},
        {1, Units::GetAreaFactorToSquareFeet, Units::GetAreaFactorFromSquareFeet},
        {2, Units::GetVolumeFactorToCubicFeet, Units::GetVolumeFactorFromCubicFeet},
        {3, Units::GetVelocityFactorToFeetPerSec, Units::GetVelocityFactorFromFeetPerSec},
        {4, Units::GetVolumetricFlowFactorToCubicFeetPerSec, Units::GetVolumetricFlowFactorFromCubicFeetPerSec},
        {5, +[](const std::string& unit) { return Units::GetMassFlowFactorToLbmPerSec(unit, kGasAtReference); },
         +[](const std::string& unit) { return Units::GetMassFlowFactorFromLbmPerSec(unit, kGasAtReference); }},
        {8, Units::GetDensityFactorToLbmPerCubicFoot, Units::GetDensityFactorFromLbmPerCubicFoot},
        {9, Units::GetPowerFactorToBtuPerSec, Units::GetPowerFactorFromBtuPerSec},
        {10, Units::GetLengthFactorToFeet, Units::GetLengthFactorFromFeet},
        {11, Units::GetPressureDifferenceFactorToPsid, Units::GetPressureDifferenceFactorFromPsid},
        {12, Units::GetPressureDifferenceFactorToPsid, Units::GetPressureDifferenceFactorFromPsid},
        {13, Units::GetPressureGradientFactorToPsiPerFoot, Units::GetPressureGradientFactorFromPsiPerFoot},
        {14, Units::GetHeatFluxFactorToBtuPerSecSqFt, Units::GetHeatFluxFactorFromBtuPerSecSqFt},
        {15, Units::GetConductivityFactorToBtuPerHrFtR, Units::GetConductivityFactorFromBtuPerHrFtR},
        {16, Units::GetSpecificHeatFactorToBtuPerLbmR, Units::GetSpecificHeatFactorFromBtuPerLbmR},
        {17, Units::GetConvectionCoefficientFactorToBase, Units::GetConvectionCoefficientFactorFromBase},
        {18, Units::GetResistanceFactorToBase, Units::GetResistanceFactorFromBase},
        {19, Units::GetViscosityFactorToLbmPerSecFt, Units::GetViscosityFactorFromLbmPerSecFt},
        {20, [](const std::string& unit) { return Units::GetMonetaryFactorToDollars(builtFamilies(), unit); },
         [](const std::string& unit) { return Units::GetMonetaryFactorFromDollars(builtFamilies(), unit); }},
        {21, Units::GetEnthalpyFactorToBtuPerLbm, Units::GetEnthalpyFactorFromBtuPerLbm},
        {22, Units::GetPercentFactorToDecimal, Units::GetPercentFactorFromDecimal},
        {23, Units::GetThermalResistanceFactorToBase, Units::GetThermalResistanceFactorFromBase},
        {24, Units::GetTimeFactorToSeconds, Units::GetTimeFactorFromSeconds},
        {25, Units::GetPowerFactorToBtuPerSec, Units::GetPowerFactorFromBtuPerSec},
        {26, Units::GetTemperatureDifferenceFactorToDegF, Units::GetTemperatureDifferenceFactorFromDegF},
        {27, Units::GetWeightPerLengthFactorToLbmPerFoot, Units::GetWeightPerLengthFactorFromLbmPerFoot},
        {28, Units::GetMassFactorToLbm, Units::GetMassFactorFromLbm},
        {29, Units::GetEnergyFactorToKilowattHour, Units::GetEnergyFactorFromKilowattHour},
        {30, Units::GetHeadGradientFactorToBase, Units::GetHeadGradientFactorFromBase},
        {34, Units::GetSpecificVolumeFactorToCubicFeetPerLbm, Units::GetSpecificVolumeFactorFromCubicFeetPerLbm},
        {35, Units::GetTimeLongFactorToHours, Units::GetTimeLongFactorFromHours},
    };
    int checked = 0;
    for (const Pair& pair : pairs) {
        for (const auto& unit : UnitCatalogue::Families()[pair.family].Units) {
            SCOPED_TRACE(unit.Name);
            const float to = pair.to(unit.Name);
            const float from = pair.from(unit.Name);
            // ASSERT ends the test at the first bad factor, since a product with an infinite or
            // zero value would say nothing about reciprocity.
            ASSERT_TRUE(std::isfinite(to) && to > 0.0f);
            ASSERT_TRUE(std::isfinite(from) && from > 0.0f);
            EXPECT_NEAR(static_cast<double>(to) * from, 1.0, 2.5e-7);
            // A Plain unit must return exactly its catalogue value rounded once to float. The
            // other kinds are held to the finite, positive and reciprocal checks above.
            if (unit.Kind == UnitCatalogue::FactorKind::Plain) {
                EXPECT_EQ(to, static_cast<float>(unit.ToBase));
            }
            ++checked;
        }
    }
    EXPECT_EQ(warnings(), 0);
    // Guards against loops that pass because the catalogue handed them few or no units.
    EXPECT_GT(checked, 300);

    for (int family = 0; family < 37; ++family) {
        // This local name hides the fixture's units inside the loop: here it is the catalogue's
        // list for one family, not the model's families.
        const auto units = UnitCatalogue::Families()[family].Units;
        for (const auto& source : units)
            for (const auto& target : units) {
                // Such a text would be refused with a warning in this overload, and the count of 0
                // at the end would fail.
                if (Units::IsStandardFlowUnit(source.Name) || Units::IsStandardFlowUnit(target.Name)) continue;
                const float factor = Units::GetUnitConversionFactor(family, source.Name, target.Name);
                ASSERT_TRUE(std::isfinite(factor) && factor > 0.0f) << family << " " << source.Name << " " << target.Name;
                // A finite factor is not enough, as the product can still overflow. With 1,000,000
                // the factor has to stay below about 3.4e32.
                for (float value : {0.0f, -1.0f, 1.0e-6f, 1.0e6f})
                    ASSERT_TRUE(std::isfinite(value * factor));
                if (!convertsByFactor(family)) continue;
                const float back = Units::GetUnitConversionFactor(family, target.Name, source.Name);
                // Each direction combines the factors of two units, so the tolerance is twice that
                // of the single routines above.
                EXPECT_NEAR(static_cast<double>(factor) * back, 1.0, 5e-7);
            }
    }
    EXPECT_EQ(warnings(), 0);
}

}  // namespace

namespace {

// Reference values from NIST SP 811 (1 ft = 0.3048 m, 1 in = 2.54 cm, 1 lb = 0.45359237 kg, 1 bar = 100 kPa,
// 1 psi = 6.894757 kPa) and the definitions of the temperature scales.
TEST_F(UnitConversion, ValuesConvertIntoTheSolverUnitOfTheirFamily) {
    // The expected temperatures include the scale offsets: 0 deg. C is 273.15 × 1.8 = 491.67 deg.
    // R, and 212 deg. F is 212 + 459.67 = 671.67 deg. R.
    const struct {
        int family;
        float value;
        const char* unit;
        double solver;
    } cases[] = {
        {Units::LengthUnits, 100.0f, "meters", 100.0 / 0.3048},
        {Units::DiameterUnits, 50.8f, "mm", 50.8 / 304.8},
        {Units::DiameterUnits, 6.0f, "inches", 0.5},
        {Units::AreaUnits, 1.0f, "meters2", 1.0 / (0.3048 * 0.3048)},
        {Units::MassFlowRateUnits, 1.0f, "kg/sec", 1.0 / 0.45359237},
        {Units::PressureUnits, 1.0f, "bar", 100.0 / 6.894757},
        {Units::PressureAbsoluteUnits, 689.4757f, "kPa", 100.0},
        {Units::TemperatureUnits, 0.0f, "deg. C", 491.67},
        {Units::TemperatureUnits, 212.0f, "deg. F", 671.67},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // The tolerance is relative, which works because each expected value is positive and well
        // away from 0.
        EXPECT_NEAR(Units::ConvertValue(c.family, c.value, c.unit, Units::SolverUnit(c.family)), c.solver,
                    c.solver * 2e-6);
    }
    EXPECT_EQ(Units::SolverUnit(Units::DiameterUnits), "feet");
    EXPECT_EQ(Units::SolverUnit(Units::PressureUnits), "psia");
    EXPECT_EQ(Units::SolverUnit(Units::TemperatureUnits), "deg. R");
    // Both ends are tested: -1 lies before the first family, and NumberOfUnitFamilies is one past
    // the last index.
    EXPECT_EQ(Units::SolverUnit(-1), "");
    EXPECT_EQ(Units::SolverUnit(Units::NumberOfUnitFamilies), "");
    // Back again, between two units that are not the solver's.
    EXPECT_NEAR(Units::ConvertValue(Units::TemperatureUnits, 100.0f, "deg. C", "deg. F"), 212.0, 1e-3);
    // Neither this target nor the one above is a solver unit. 100 deg. C becomes 100 × 1.8 + 32 =
    // 212 deg. F through ConvertValue, whereas GetUnitConversionFactor gives 1 for that pair, so
    // temperatures cannot be converted by multiplying with its factor.
    EXPECT_NEAR(Units::ConvertValue(Units::LengthUnits, 1.0f, "feet", "meters"), 0.3048, 1e-6);
    EXPECT_EQ(warnings(), 0);
}

}  // namespace
