// Pressure conversion with gauge units, temperature scales and the standard-volume mass-flow factors.
#include "units/UnitsPressureTemperature.h"

#include <cmath>
#include <vector>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "units/ReferenceConditions.h"
#include "units/UnitCatalogue.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

namespace Units {

namespace {

struct PressureText {
    std::string text;
    float factorToPsi;
    bool absolute;
};

// The texts of the Pressure family, and the differential and plain psi and psf texts that stored values use.
const std::vector<PressureText>& pressureTexts() {
    static const std::vector<PressureText> texts = [] {
        std::vector<PressureText> result;
        for (const UnitCatalogue::CatalogueUnit& unit : UnitCatalogue::Families()[PressureUnits].Units)
            result.push_back({unit.Name, static_cast<float>(unit.ToBase),
                              unit.Kind != UnitCatalogue::FactorKind::Gauge});
        result.push_back({"psid", 1.0f, true});
        result.push_back({"psi", 1.0f, true});
        result.push_back({"psfd", 0.006944444f, true});
        result.push_back({"psf", 0.006944444f, false});
        return result;
    }();
    return texts;
}

const PressureText* findPressureText(const std::string& trimmedText) {
    for (const PressureText& entry : pressureTexts())
        if (TextBasics::equalsIgnoringCase(entry.text, trimmedText)) return &entry;
    return nullptr;
}

// Values at or below the companion of unset kind 0, compared in single precision, are unset: the companion
// itself is the general undefined value and must pass unchanged like the markers below it.
bool isUnsetMarker(float value) {
    return value <= static_cast<float>(COMMON::GetSentinelValue(0, true));
}

std::string textOrDefault(const std::string& unit, const char* defaultText) {
    std::string text = TextBasics::trimmed(unit);
    return text.empty() ? std::string(defaultText) : text;
}

bool equals(const std::string& text, const char* other) { return TextBasics::equalsIgnoringCase(text, other); }

// Factor to lbm/sec of one standard-volume text per unit of its reference density.
struct StandardFlowText {
    const char* text;
    bool normal;         // NormalDensity (0 deg. C) rather than StandardDensity
    bool cubicMeters;    // the volume is in m3: the density is taken in kg/m3 and the mass in kg
    double multiplier;   // time reciprocal, with lbm per kg for the m3 texts
    bool millions;
};

constexpr double kUnitsPressureTemperatureLbmPerCubicFootPerKgPerCubicMeter = 0.06242796548856326;
constexpr double kPerMinute = 0.016666666666666666;
constexpr double kPerHour = 0.0002777777777777778;
constexpr double kPerDay = 0.000011574074074074073;
constexpr double kLbmPerKg = 2.204623;
constexpr double kLbmPerKgPerMinute = 0.03674371666666667;
constexpr double kLbmPerKgPerHour = 0.0006123952777777778;
constexpr double kLbmPerKgPerDay = 0.00002551646990740741;

constexpr StandardFlowText kStandardFlowTexts[] = {
    {"MMNcfh", true, false, kPerHour, true},
    {"MMNcfd", true, false, kPerDay, true},
    {"MMNm3/h", true, true, kLbmPerKgPerHour, true},
    {"MMNm3/d", true, true, kLbmPerKgPerDay, true},
    {"Ncfs", true, false, 1.0, false},
    {"Ncfm", true, false, kPerMinute, false},
    {"Ncfh", true, false, kPerHour, false},
    {"Ncfd", true, false, kPerDay, false},
    {"Nm3/s", true, true, kLbmPerKg, false},
    {"Nm3/m", true, true, kLbmPerKgPerMinute, false},
    {"Nm3/h", true, true, kLbmPerKgPerHour, false},
    {"Nm3/d", true, true, kLbmPerKgPerDay, false},
    {"MMscfh", false, false, kPerHour, true},
    {"MMscfd", false, false, kPerDay, true},
    {"MMsm3/h", false, true, kLbmPerKgPerHour, true},
    {"MMsm3/d", false, true, kLbmPerKgPerDay, true},
    {"scfs", false, false, 1.0, false},
    {"scfh", false, false, kPerHour, false},
    {"scfm", false, false, kPerMinute, false},
    {"scfd", false, false, kPerDay, false},
    {"sm3/s", false, true, kLbmPerKg, false},
    {"sm3/m", false, true, kLbmPerKgPerMinute, false},
    {"sm3/h", false, true, kLbmPerKgPerHour, false},
    {"sm3/d", false, true, kLbmPerKgPerDay, false},
};

const StandardFlowText* findStandardFlowText(const std::string& unit) {
    const std::string text = TextBasics::trimmed(unit);
    for (const StandardFlowText& entry : kStandardFlowTexts)
        if (TextBasics::equalsIgnoringCase(entry.text, text)) return &entry;
    return nullptr;
}

}  // namespace

bool isPressureText(const std::string& unit) { return findPressureText(TextBasics::trimmed(unit)) != nullptr; }

bool isTemperatureText(const std::string& unit) {
    const std::string text = TextBasics::trimmed(unit);
    return equals(text, "deg. C") || equals(text, "deg. F") || equals(text, "deg. K") || equals(text, "deg. R");
}

float ConvertPressure(float value, const std::string& sourceUnit, const std::string& targetUnit) {
    if (isUnsetMarker(value)) return value;
    const std::string source = textOrDefault(sourceUnit, "psia");
    const std::string target = textOrDefault(targetUnit, "psia");
    const double atmosphere = ActiveReferenceConditions().AtmosphericPressureSolver;

    double psia = value;
    if (!equals(source, "psia")) {
        const PressureText* entry = findPressureText(source);
        if (!entry) {
            reportUnknownUnit("pressure", source);
            return value;
        }
        psia = static_cast<double>(entry->factorToPsi) * value + (entry->absolute ? 0.0 : atmosphere);
    }
    const float psiaSingle = singleInRange(psia);
    if (equals(target, "psia")) return psiaSingle;

    const PressureText* entry = findPressureText(target);
    if (!entry) {
        reportUnknownUnit("pressure", target);
        return value;
    }
    const double gaugeShift = entry->absolute ? 0.0 : atmosphere;
    return singleInRange((psiaSingle - gaugeShift) / static_cast<double>(entry->factorToPsi));
}

bool IsAbsolutePressureUnit(const std::string& unit) {
    const std::string text = TextBasics::trimmed(unit);
    if (equals(text, "None")) return true;
    const PressureText* entry = findPressureText(text);
    return entry && entry->absolute;
}

bool IsGaugePressureUnit(const std::string& unit) {
    return IsBuiltInUnitOfFamily(PressureUnits, unit) && !IsAbsolutePressureUnit(unit);
}

std::string GetGaugePressureUnit(const std::string& unit) {
    if (IsGaugePressureUnit(unit)) return unit;
    const std::string text = TextBasics::trimmed(unit);
    if (equals(text, "atm") || equals(text, "psia") || equals(text, "psid") || equals(text, "psi")) return "psig";
    if (equals(text, "psf") || equals(text, "psfa") || equals(text, "psfd")) return "psfg";
    if (equals(text, "bar")) return "barG";
    if (equals(text, "mbar")) return "mbarG";
    static constexpr const char* kWithGaugeSuffix[] = {
        "cm H2O std.", "dyn/cm2", "ft. H2O std.", "in. H2O std.", "in. Hg", "kg/cm2",
        "kPa", "m H2O std.", "mm Hg", "mm H2O std.", "MPa", "Pascals"};
    for (const char* absolute : kWithGaugeSuffix)
        if (equals(text, absolute)) return std::string(absolute) + " (g)";
    return {};
}

std::string GetDifferentialPressureUnit(const std::string& unit) {
    if (IsAbsolutePressureUnit(unit)) return unit;
    const std::size_t marker = TextBasics::findIgnoringCase(unit, "(g)");
    if (marker != std::string::npos) return marker >= 1 ? unit.substr(0, marker - 1) : std::string();
    const std::string text = TextBasics::trimmed(unit);
    if (equals(text, "psig")) return "psid";
    if (equals(text, "psfg")) return "psfd";
    if (equals(text, "barG")) return "bar";
    if (equals(text, "mbarG")) return "mbar";
    return "psid";
}

void ConvertGaugeToAbsolute(float value, const std::string& unit, float& absoluteValue,
                            std::string& absoluteUnit) {
    if (IsAbsolutePressureUnit(unit)) {
        absoluteValue = value;
        absoluteUnit = unit;
        return;
    }
    const std::size_t marker = TextBasics::findIgnoringCase(unit, "(g)");
    const std::string text = TextBasics::trimmed(unit);
    if (marker != std::string::npos)
        absoluteUnit = TextBasics::trimmed(marker >= 1 ? unit.substr(0, marker - 1) : std::string());
    else if (equals(text, "psig"))
        absoluteUnit = "psia";
    else if (equals(text, "psfg"))
        absoluteUnit = "psfa";
    else if (equals(text, "barG"))
        absoluteUnit = "bar";
    else if (equals(text, "mbarG"))
        absoluteUnit = "mbar";
    else
        absoluteUnit = "psia";
    absoluteValue = ConvertPressure(value, unit, absoluteUnit);
}

float ConvertTemperature(float value, const std::string& sourceUnit, const std::string& targetUnit) {
    if (isUnsetMarker(value)) return value;
    const std::string source = textOrDefault(sourceUnit, "deg. R");
    const std::string target = textOrDefault(targetUnit, "deg. R");

    double rankine;
    if (equals(source, "deg. C"))
        rankine = (static_cast<double>(value) + 273.15) * 1.8;
    else if (equals(source, "deg. F"))
        rankine = static_cast<double>(value) + 459.67;
    else if (equals(source, "deg. K"))
        rankine = static_cast<double>(value) * 1.8;
    else if (equals(source, "deg. R"))
        rankine = value;
    else {
        reportUnknownUnit("temperature", source);
        return value;
    }
    const float rankineSingle = singleInRange(rankine);
    const double r = rankineSingle;

    if (equals(target, "deg. C")) return singleInRange(r / 1.8 - 273.15);
    if (equals(target, "deg. F")) return singleInRange(r - 459.67);
    if (equals(target, "deg. K")) return singleInRange(r / 1.8);
    if (equals(target, "deg. R")) return rankineSingle;
    reportUnknownUnit("temperature", target);
    return rankineSingle;
}

void GetTemperatureScaleFactors(const std::string& unit, float& slope, float& offset) {
    if (equals(unit, "deg. C")) {
        slope = 0.5555556f;
        offset = -273.15f;
    } else if (equals(unit, "deg. F")) {
        slope = 1.0f;
        offset = -459.67f;
    } else if (equals(unit, "deg. K")) {
        slope = 0.5555556f;
        offset = 0.0f;
    } else if (equals(unit, "deg. R")) {
        slope = 1.0f;
        offset = 0.0f;
    }
}

bool IsStandardFlowUnit(const std::string& unit) { return findStandardFlowText(unit) != nullptr; }

double standardFlowFactorToLbmPerSec(const std::string& unit, float standardDensity, float normalDensity) {
    const StandardFlowText* entry = findStandardFlowText(unit);
    if (!entry) return 0.0;
    double factor = entry->normal ? normalDensity : standardDensity;
    if (entry->cubicMeters) factor /= kUnitsPressureTemperatureLbmPerCubicFootPerKgPerCubicMeter;
    factor *= entry->multiplier;
    if (entry->millions) factor *= 1.0e6;
    return factor;
}

}  // namespace Units
