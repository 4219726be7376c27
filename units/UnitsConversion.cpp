// Conversion factors of the unit families: one pair of routines per family over the catalogue's factors.
#include "units/UnitsConversion.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <set>
#include <span>

#include "foundation/Messages.h"
#include "foundation/TextBasics.h"
#include "platform/Prompt.h"
#include "units/ReferenceConditions.h"
#include "units/ReferenceDensities.h"
#include "units/UnitCatalogue.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsPressureTemperature.h"
#include "units/UnknownUnitReports.h"

namespace Units {

namespace {

// A further text that a routine accepts in place of one of its catalogue texts.
struct Alias {
    const char* text;
    // Has to be a text of the routine's own catalogue family; otherwise the alias is refused like
    // any unknown unit.
    const char* catalogueName;
};

// What one pair of factor routines knows: the catalogue family whose texts it reads, further texts, catalogue
// texts it leaves out, the word of its warning, and whether it trims the text first.
struct FactorRoutine {
    int family;
    // Used in the warning and in the key that suppresses repeats. Routines sharing a word, such as
    // kPower and kEnergy, therefore also share their suppressed warnings.
    const char* word;
    // Spans do not own their elements, so the arrays they refer to must live as long as the
    // routine; the constants below do.
    std::span<const Alias> aliases = {};
    // Compared after an alias has been replaced, so these must be catalogue texts, not aliases.
    std::span<const char* const> excluded = {};
    bool trims = true;
};

constexpr Alias kDensityAliases[] = {{"g/cm3", "gram/cm3"}, {"S.G.", "S.G. water"}};
constexpr Alias kSpecificVolumeAliases[] = {{"cm3/g", "cm3/gram"}};
constexpr Alias kMassAliases[] = {{"gram", "g"}};
constexpr Alias kPercentAliases[] = {{"Fraction", "Decimal"}};
// In a difference the zero point cancels out, so gauge and absolute texts can share one factor: a
// rise of 5 psi is a rise of 5 psia and of 5 psid.
constexpr Alias kPressureDifferenceAliases[] = {
    {"psi", "psid"}, {"psia", "psid"}, {"psf", "psfd"}, {"psfa", "psfd"}};
// The pressure routine refuses these two texts although its family is the same as that of
// kPressureDifference, which accepts them.
constexpr const char* kPressureExcluded[] = {"cm H2O std.", "m H2O std."};

// Diameters (family 10) are converted by this routine too, so their texts are looked up among the
// length units.
constexpr FactorRoutine kLength{LengthUnits, "length"};
constexpr FactorRoutine kArea{AreaUnits, "area"};
constexpr FactorRoutine kVolume{VolumeUnits, "volume"};
constexpr FactorRoutine kVelocity{VelocityUnits, "velocity"};
constexpr FactorRoutine kVolumetricFlow{VolumetricFlowRateUnits, "volumetric flow rate"};
constexpr FactorRoutine kMassFlow{MassFlowRateUnits, "mass flow rate"};
constexpr FactorRoutine kDensity{DensityUnits, "density", kDensityAliases};
// Heat rates (family 25) go through this routine as well and are looked up among the power units.
// A warning for either says "energy".
constexpr FactorRoutine kPower{PowerUnits, "energy"};
constexpr FactorRoutine kPressureDifference{PressureDifferentialUnits, "pressure difference",
                                            kPressureDifferenceAliases};
constexpr FactorRoutine kPressure{PressureDifferentialUnits, "pressure", kPressureDifferenceAliases,
                                  kPressureExcluded};
constexpr FactorRoutine kPressureGradient{PressureGradientUnits, "pressure gradient"};
constexpr FactorRoutine kHeatFlux{HeatFluxUnits, "heat flux"};
constexpr FactorRoutine kConductivity{ConductivityUnits, "thermal conductivity"};
constexpr FactorRoutine kSpecificHeat{SpecificHeatUnits, "specific heat"};
constexpr FactorRoutine kConvection{ConvectionCoefficientUnits, "convection coefficient"};
constexpr FactorRoutine kResistance{ResistanceUnits, "resistance"};
constexpr FactorRoutine kViscosity{ViscosityUnits, "viscosity"};
constexpr FactorRoutine kEnthalpy{EnthalpyUnits, "enthalpy"};
constexpr FactorRoutine kPercent{PercentFractionalUnits, "decimal/percent", kPercentAliases};
constexpr FactorRoutine kThermalResistance{ThermalResistanceUnits, "thermal resistance"};
constexpr FactorRoutine kTime{TimeUnits, "time"};
// The only routine that does not trim: a text with surrounding blanks reaches the lookup, and any
// warning, with those blanks.
constexpr FactorRoutine kTemperatureDifference{TemperatureDifferentialUnits, "temperature", {}, {}, false};
constexpr FactorRoutine kWeightPerLength{WeightPerLengthUnits, "weight per unit length"};
constexpr FactorRoutine kMass{MassUnits, "mass", kMassAliases};
constexpr FactorRoutine kEnergy{EnergyUnits, "energy"};
constexpr FactorRoutine kHeadGradient{HeadGradientUnits, "head gradient"};
constexpr FactorRoutine kSpecificVolume{SpecificVolumeUnits, "specific volume", kSpecificVolumeAliases};
constexpr FactorRoutine kTimeLong{TimeLongUnits, "time"};
constexpr FactorRoutine kForce{ForceUnits, "force"};

// A factor that a conversion may use: positive, finite and, with its reciprocal, within single precision.
// Anything else (a reference density not yet set, a custom factor of 0) would turn a value into 0, inf or NaN,
// so the unit counts as not recognised.
std::optional<double> usable(double factor) {
    // Zero and negative factors fail the lower bound. At that bound, about 1.18e-38, the
    // reciprocal is about 8.5e37 and still fits a float, so both directions of a conversion stay
    // finite.
    if (std::isfinite(factor) && factor >= FLT_MIN && factor <= FLT_MAX) return factor;
    return std::nullopt;
}

// A standard- or normal-volume text converts only with the densities of a run's gas; without them it is refused.
std::optional<double> factorToBase(const FactorRoutine& routine, const std::string& text,
                                   const ReferenceDensities* densities = nullptr) {
    std::string_view name = text;
    // Aliases are compared with the caller's text, not with the name already replaced, so one
    // alias never leads on to another: "psia" becomes "psid" and stops there.
    for (const Alias& alias : routine.aliases)
        if (TextBasics::equalsIgnoringCase(alias.text, text)) name = alias.catalogueName;
    // Tested on the replaced name, so an alias cannot bring back an excluded text.
    for (const char* excluded : routine.excluded)
        if (TextBasics::equalsIgnoringCase(excluded, name)) return std::nullopt;

    // The length goes along with the pointer because a string_view promises no terminating null.
    const UnitCatalogue::CatalogueUnit* unit = UnitCatalogue::FindUnit(routine.family, name.data(), name.size());
    if (!unit) return std::nullopt;
    switch (unit->Kind) {
        case UnitCatalogue::FactorKind::Plain:
        case UnitCatalogue::FactorKind::Gauge:
            // Only the scale of a gauge unit is given here, not its zero offset. That is enough
            // for differences and ratios; whole pressures go through ConvertPressure.
            return usable(unit->ToBase);
        case UnitCatalogue::FactorKind::StandardFlow:
            // Refusing leads to a warning in the callers, where a guessed density would give a
            // plausible but wrong mass flow.
            if (!densities) return std::nullopt;
            return usable(standardFlowFactorToLbmPerSec(unit->Name, densities->Standard, densities->Normal));
        case UnitCatalogue::FactorKind::AirDensity:
            // Read at each call, so the factor follows the current reference conditions and must
            // not be cached across a change of them.
            return usable(AirStandardDensity());
        case UnitCatalogue::FactorKind::Temperature:
        // A temperature needs an offset as well as a factor, so no single factor is right for it;
        // both kinds end as not recognised.
        case UnitCatalogue::FactorKind::NoConversion:
            break;
    }
    return std::nullopt;
}

// The result is used for the lookup and for the warning, so the user sees the text exactly as it
// was searched for.
std::string routineText(const FactorRoutine& routine, const std::string& unit) {
    return routine.trims ? TextBasics::trimmed(unit) : unit;
}

float toBase(const FactorRoutine& routine, const std::string& unit, const ReferenceDensities* densities = nullptr) {
    const std::string text = routineText(routine, unit);
    const std::optional<double> factor = factorToBase(routine, text, densities);
    if (!factor) {
        reportUnknownUnit(routine.word, text);
        // A factor of 1 lets the calculation go on with the value unchanged. The caller cannot
        // tell this from a genuine factor of 1; the warning is the only sign.
        return 1.0f;
    }
    return static_cast<float>(*factor);
}

// The reciprocal of the to-base factor, taken in double and rounded once.
float fromBase(const FactorRoutine& routine, const std::string& unit, const ReferenceDensities* densities = nullptr) {
    const std::string text = routineText(routine, unit);
    const std::optional<double> factor = factorToBase(routine, text, densities);
    if (!factor) {
        reportUnknownUnit(routine.word, text);
        return 1.0f;
    }
    // A to-base factor of 0.25 gives 4. usable() has already ruled out 0, so the division cannot
    // give infinity.
    return static_cast<float>(1.0 / *factor);
}

// Custom currencies are a model's own units: they convert by their own factor, found in the families of the model
// whose value it is; the lookup of a custom unit counts case. Without those families only the dollar is known.
std::optional<double> monetaryFactorToDollars(const UnitsModelModuleState* units, const std::string& text) {
    // Answered before the families are looked at, so the dollar works without a model and no
    // custom factor can replace its 1.0.
    if (TextBasics::equalsIgnoringCase(text, "U.S. Dollars")) return 1.0;
    const CUnitFamily* family = units ? familyOf(*units, MonetaryUnits) : nullptr;
    if (!family) return std::nullopt;
    // The status is not checked, so a hidden currency still converts. Case counts: with a unit
    // "Euro", the text "euro" is not found.
    const CUnitType* unit = family->UnitType(family->GetCustomIndex(text));
    if (!unit) return std::nullopt;
    // A currency whose factor is 0 or negative is treated as unknown, which keeps the division in
    // monetaryFactor from giving infinity.
    return usable(unit->ConvertMultiply);
}

float monetaryFactor(const UnitsModelModuleState* units, const std::string& unit, bool toDollars) {
    const std::string text = TextBasics::trimmed(unit);
    const std::optional<double> factor = monetaryFactorToDollars(units, text);
    if (!factor) {
        reportUnknownUnit("monetary", text);
        return 1.0f;
    }
    // With a Euro of 1.1 dollars this gives 1.1 towards dollars and about 0.909 from dollars.
    return static_cast<float>(toDollars ? *factor : 1.0 / *factor);
}

// Gives the monetary conversion the one-argument form that the table below requires. Having no
// families, it knows the dollar alone.
float builtInMonetaryFactorToDollars(const std::string& unit) { return monetaryFactor(nullptr, unit, true); }

using FactorFunction = float (*)(const std::string&);

// The to-base routine of each family whose values convert by a plain factor ratio.
constexpr FactorFunction kToBaseRoutines[NumberOfUnitFamilies] = {
    GetLengthFactorToFeet,
    GetAreaFactorToSquareFeet,
    GetVolumeFactorToCubicFeet,
    GetVelocityFactorToFeetPerSec,
    GetVolumetricFlowFactorToCubicFeetPerSec,
    GetMassFlowFactorToLbmPerSec,
    nullptr,  // pressure: converted with its offset by ConvertPressure
    nullptr,  // temperature: converted with its offset by ConvertTemperature
    GetDensityFactorToLbmPerCubicFoot,
    GetPowerFactorToBtuPerSec,
    GetLengthFactorToFeet,
    nullptr,  // pressure differential: a ratio through ConvertPressure
    nullptr,  // pressure absolute: a ratio through ConvertPressure
    GetPressureGradientFactorToPsiPerFoot,
    GetHeatFluxFactorToBtuPerSecSqFt,
    GetConductivityFactorToBtuPerHrFtR,
    GetSpecificHeatFactorToBtuPerLbmR,
    GetConvectionCoefficientFactorToBase,
    GetResistanceFactorToBase,
    GetViscosityFactorToLbmPerSecFt,
    builtInMonetaryFactorToDollars,  // a model's own currencies through the overload handed its families
    GetEnthalpyFactorToBtuPerLbm,
    GetPercentFactorToDecimal,
    GetThermalResistanceFactorToBase,
    GetTimeFactorToSeconds,
    GetPowerFactorToBtuPerSec,
    GetTemperatureDifferenceFactorToDegF,
    GetWeightPerLengthFactorToLbmPerFoot,
    GetMassFactorToLbm,
    GetEnergyFactorToKilowattHour,
    GetHeadGradientFactorToBase,
    nullptr,  // valve Cv: one unit
    nullptr,  // inertia: inactive
    nullptr,  // torque: inactive
    GetSpecificVolumeFactorToCubicFeetPerLbm,
    GetTimeLongFactorToHours,
    nullptr,  // force: inactive
};

}  // namespace

// Limits the result before the cast, because converting a double beyond the float range is
// undefined. 1e39 becomes FLT_MAX, about 3.4e38, and infinities are limited likewise; a NaN fails
// both comparisons and stays NaN.
float singleInRange(double value) {
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

std::string unknownUnitMessage(const std::string& word, const std::string& unitText) {
    return "An incorrect set of units was passed to the " + word +
           " conversion routine. Subsequent processing may be in error. Unknown units are:\r\n\r\n      " +
           unitText;
}

namespace {

struct ReportedOnce {
    // Number of UnknownUnitsReportedOnce objects alive; above 0, repeats are suppressed.
    int guards = 0;
    // Keys made of the routine's word, a line break and the unit text. It is filled only while a
    // guard is alive.
    std::set<std::string> shown;
};

ReportedOnce& reportedOnce() {
    static ReportedOnce state;
    return state;
}

}  // namespace

// Guards may be nested, hence a count and not a flag.
UnknownUnitsReportedOnce::UnknownUnitsReportedOnce() { ++reportedOnce().guards; }

UnknownUnitsReportedOnce::~UnknownUnitsReportedOnce() {
    // Only the end of the outermost guard forgets what was shown. With two nested guards the inner
    // one takes the count from 2 to 1 and the set stays, so a repeat in the outer scope is still
    // suppressed.
    if (--reportedOnce().guards == 0) reportedOnce().shown.clear();
}

void reportUnknownUnit(const std::string& word, const std::string& unitText) {
    ReportedOnce& once = reportedOnce();
    // insert() reports false for a pair already present, and then neither beep nor message
    // follows. Without a guard the insertion is skipped, so every report is shown and none is
    // remembered. The same text under a different word counts as a new report.
    if (once.guards > 0 && !once.shown.insert(word + "\n" + unitText).second) return;
    platform::Beep();
    COMMON::ShowMessage(unknownUnitMessage(word, unitText), platform::vbExclamation, -1);
}

namespace {

float conversionFactor(const UnitsModelModuleState* units, int family, const std::string& sourceUnit,
                       const std::string& targetUnit) {
    // Equal texts end here before any lookup, so even an unknown unit converts to itself without a
    // warning. The texts are compared untrimmed.
    if (TextBasics::equalsIgnoringCase(sourceUnit, targetUnit)) return 1.0f;
    // These two families have no entry in the table. Converting the value 1 yields their ratio.
    if (family == PressureDifferentialUnits || family == PressureAbsoluteUnits)
        return ConvertPressure(1.0f, sourceUnit, targetUnit);
    // The range is checked before the table is indexed. Families without a routine give 1
    // silently, among them gauge pressure and temperature, whose values convertedValue sends
    // elsewhere before it comes here.
    if (family < 0 || family >= NumberOfUnitFamilies || !kToBaseRoutines[family]) return 1.0f;
    // Must come before the table is used, because the table's monetary entry cannot see the
    // model's currencies. With Euro at 1.1 and Pound at 1.27, Euro to Pound is 1.1 / 1.27, about
    // 0.866.
    if (family == MonetaryUnits)
        return singleInRange(static_cast<double>(monetaryFactor(units, sourceUnit, true)) /
                             monetaryFactor(units, targetUnit, true));
    // Both units are taken to the family's base and then divided: with feet as the base, miles to
    // feet is 5280 / 1. If one text is unknown its factor is 1, so the result then reflects the
    // other unit alone.
    const double source = kToBaseRoutines[family](sourceUnit);
    const double target = kToBaseRoutines[family](targetUnit);
    return singleInRange(source / target);
}

float convertedValue(const UnitsModelModuleState* units, int family, float value, const std::string& sourceUnit,
                     const std::string& targetUnit) {
    // Pressures are converted as whole values, since gauge and absolute units differ by an offset
    // that no ratio can express. This must precede the factor path, which would return 1 for
    // family 6.
    if (family == PressureUnits || family == PressureDifferentialUnits || family == PressureAbsoluteUnits)
        return ConvertPressure(value, sourceUnit, targetUnit);
    if (family == TemperatureUnits) return ConvertTemperature(value, sourceUnit, targetUnit);
    // The product is formed in double and then limited, so a value near the top of the float range
    // becomes FLT_MAX instead of infinity.
    return singleInRange(static_cast<double>(value) * conversionFactor(units, family, sourceUnit, targetUnit));
}

}  // namespace

// Without a model's families a custom currency is reported as unknown; use the overload that takes
// them wherever such currencies can occur.
float GetUnitConversionFactor(int family, const std::string& sourceUnit, const std::string& targetUnit) {
    return conversionFactor(nullptr, family, sourceUnit, targetUnit);
}

float GetUnitConversionFactor(const UnitsModelModuleState& units, int family, const std::string& sourceUnit,
                              const std::string& targetUnit) {
    return conversionFactor(&units, family, sourceUnit, targetUnit);
}

float ConvertValue(int family, float value, const std::string& sourceUnit, const std::string& targetUnit) {
    return convertedValue(nullptr, family, value, sourceUnit, targetUnit);
}

// The families matter for monetary values only; every other family converts exactly as in the
// overload without them.
float ConvertValue(const UnitsModelModuleState& units, int family, float value, const std::string& sourceUnit,
                   const std::string& targetUnit) {
    return convertedValue(&units, family, value, sourceUnit, targetUnit);
}

std::string SolverUnit(int family) {
    if (family < 0 || family >= NumberOfUnitFamilies) return "";
    // Temperature is the exception: its unit is fixed here and not taken from the catalogue's base
    // unit.
    if (family == TemperatureUnits) return "deg. R";
    return UnitCatalogue::Families()[static_cast<size_t>(family)].BaseUnit;
}

float GetLengthFactorToFeet(const std::string& unit) { return toBase(kLength, unit); }
float GetLengthFactorFromFeet(const std::string& unit) { return fromBase(kLength, unit); }
float GetAreaFactorToSquareFeet(const std::string& unit) { return toBase(kArea, unit); }
float GetAreaFactorFromSquareFeet(const std::string& unit) { return fromBase(kArea, unit); }
float GetVolumeFactorToCubicFeet(const std::string& unit) { return toBase(kVolume, unit); }
float GetVolumeFactorFromCubicFeet(const std::string& unit) { return fromBase(kVolume, unit); }
float GetVelocityFactorToFeetPerSec(const std::string& unit) { return toBase(kVelocity, unit); }
float GetVelocityFactorFromFeetPerSec(const std::string& unit) { return fromBase(kVelocity, unit); }
float GetVolumetricFlowFactorToCubicFeetPerSec(const std::string& unit) { return toBase(kVolumetricFlow, unit); }
float GetVolumetricFlowFactorFromCubicFeetPerSec(const std::string& unit) { return fromBase(kVolumetricFlow, unit); }
// Without densities a standard- or normal-volume flow text is warned about and gives 1. Callers
// that may meet such texts need the overloads below.
float GetMassFlowFactorToLbmPerSec(const std::string& unit) { return toBase(kMassFlow, unit); }
float GetMassFlowFactorFromLbmPerSec(const std::string& unit) { return fromBase(kMassFlow, unit); }
// The densities are used only for standard- and normal-volume texts; a plain mass flow unit gives
// the same factor as without them. They are read during the call and not kept.
float GetMassFlowFactorToLbmPerSec(const std::string& unit, const ReferenceDensities& densities) {
    return toBase(kMassFlow, unit, &densities);
}
float GetMassFlowFactorFromLbmPerSec(const std::string& unit, const ReferenceDensities& densities) {
    return fromBase(kMassFlow, unit, &densities);
}
float GetDensityFactorToLbmPerCubicFoot(const std::string& unit) { return toBase(kDensity, unit); }
float GetDensityFactorFromLbmPerCubicFoot(const std::string& unit) { return fromBase(kDensity, unit); }
float GetPowerFactorToBtuPerSec(const std::string& unit) { return toBase(kPower, unit); }
float GetPowerFactorFromBtuPerSec(const std::string& unit) { return fromBase(kPower, unit); }
// Accepts "cm H2O std." and "m H2O std.", which the GetPressureFactor pair refuses.
float GetPressureDifferenceFactorToPsid(const std::string& unit) { return toBase(kPressureDifference, unit); }
float GetPressureDifferenceFactorFromPsid(const std::string& unit) { return fromBase(kPressureDifference, unit); }
// Gives a scale only. A gauge pressure multiplied by it stays a gauge pressure, so it does not
// replace ConvertPressure between gauge and absolute units.
float GetPressureFactorToPsi(const std::string& unit) { return toBase(kPressure, unit); }
float GetPressureFactorFromPsi(const std::string& unit) { return fromBase(kPressure, unit); }
float GetPressureGradientFactorToPsiPerFoot(const std::string& unit) { return toBase(kPressureGradient, unit); }
float GetPressureGradientFactorFromPsiPerFoot(const std::string& unit) { return fromBase(kPressureGradient, unit); }
float GetHeatFluxFactorToBtuPerSecSqFt(const std::string& unit) { return toBase(kHeatFlux, unit); }
float GetHeatFluxFactorFromBtuPerSecSqFt(const std::string& unit) { return fromBase(kHeatFlux, unit); }
float GetConductivityFactorToBtuPerHrFtR(const std::string& unit) { return toBase(kConductivity, unit); }
float GetConductivityFactorFromBtuPerHrFtR(const std::string& unit) { return fromBase(kConductivity, unit); }
float GetSpecificHeatFactorToBtuPerLbmR(const std::string& unit) { return toBase(kSpecificHeat, unit); }
float GetSpecificHeatFactorFromBtuPerLbmR(const std::string& unit) { return fromBase(kSpecificHeat, unit); }
float GetConvectionCoefficientFactorToBase(const std::string& unit) { return toBase(kConvection, unit); }
float GetConvectionCoefficientFactorFromBase(const std::string& unit) { return fromBase(kConvection, unit); }
float GetResistanceFactorToBase(const std::string& unit) { return toBase(kResistance, unit); }
float GetResistanceFactorFromBase(const std::string& unit) { return fromBase(kResistance, unit); }
float GetViscosityFactorToLbmPerSecFt(const std::string& unit) { return toBase(kViscosity, unit); }
float GetViscosityFactorFromLbmPerSecFt(const std::string& unit) { return fromBase(kViscosity, unit); }

float GetMonetaryFactorToDollars(const UnitsModelModuleState& units, const std::string& unit) {
    return monetaryFactor(&units, unit, true);
}

// Multiplies an amount in dollars to give the named currency. An unknown currency leaves the
// amount unchanged after the warning.
float GetMonetaryFactorFromDollars(const UnitsModelModuleState& units, const std::string& unit) {
    return monetaryFactor(&units, unit, false);
}

float GetEnthalpyFactorToBtuPerLbm(const std::string& unit) { return toBase(kEnthalpy, unit); }
float GetEnthalpyFactorFromBtuPerLbm(const std::string& unit) { return fromBase(kEnthalpy, unit); }
float GetPercentFactorToDecimal(const std::string& unit) { return toBase(kPercent, unit); }
float GetPercentFactorFromDecimal(const std::string& unit) { return fromBase(kPercent, unit); }
float GetThermalResistanceFactorToBase(const std::string& unit) { return toBase(kThermalResistance, unit); }
float GetThermalResistanceFactorFromBase(const std::string& unit) { return fromBase(kThermalResistance, unit); }
float GetTimeFactorToSeconds(const std::string& unit) { return toBase(kTime, unit); }
float GetTimeFactorFromSeconds(const std::string& unit) { return fromBase(kTime, unit); }
// For differences only: it applies no offset, so an actual temperature has to go through
// ConvertTemperature.
float GetTemperatureDifferenceFactorToDegF(const std::string& unit) { return toBase(kTemperatureDifference, unit); }
float GetTemperatureDifferenceFactorFromDegF(const std::string& unit) { return fromBase(kTemperatureDifference, unit); }
float GetWeightPerLengthFactorToLbmPerFoot(const std::string& unit) { return toBase(kWeightPerLength, unit); }
float GetWeightPerLengthFactorFromLbmPerFoot(const std::string& unit) { return fromBase(kWeightPerLength, unit); }
float GetMassFactorToLbm(const std::string& unit) { return toBase(kMass, unit); }
float GetMassFactorFromLbm(const std::string& unit) { return fromBase(kMass, unit); }
float GetEnergyFactorToKilowattHour(const std::string& unit) { return toBase(kEnergy, unit); }
float GetEnergyFactorFromKilowattHour(const std::string& unit) { return fromBase(kEnergy, unit); }
float GetHeadGradientFactorToBase(const std::string& unit) { return toBase(kHeadGradient, unit); }
float GetHeadGradientFactorFromBase(const std::string& unit) { return fromBase(kHeadGradient, unit); }
float GetSpecificVolumeFactorToCubicFeetPerLbm(const std::string& unit) { return toBase(kSpecificVolume, unit); }
float GetSpecificVolumeFactorFromCubicFeetPerLbm(const std::string& unit) { return fromBase(kSpecificVolume, unit); }
// Based on hours, whereas the GetTimeFactor pair is based on seconds, so a to-base factor of one
// must not be combined with a from-base factor of the other.
float GetTimeLongFactorToHours(const std::string& unit) { return toBase(kTimeLong, unit); }
float GetTimeLongFactorFromHours(const std::string& unit) { return fromBase(kTimeLong, unit); }
// The table has no entry for family 36, so ConvertValue does not come through here and returns a
// force unchanged; this factor is for direct callers.
float GetForceFactorToLbf(const std::string& unit) { return toBase(kForce, unit); }

}  // namespace Units
