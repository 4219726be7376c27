/*
 * Sets defaults for, reads and writes two preference groups of the model handed in: the parameter
 * preferences and the unit preferences. Reading fills a PreferenceGroupReading with callbacks and
 * leaves the finding of the section to ReadPreferenceGroup(); the value readers then look up keys
 * in the section that is loaded. Writing turns the preferences into key lines and replaces the
 * whole section with them. The groups are tied by one value: the parameter defaults copy the
 * preferred length unit for the elevation, so the preferred units have to be in place first.
 */
#include "files/settings/ParameterPreferenceGroup.h"

#include <sstream>

#include "files/DatabaseObject.h"
#include "files/Model.h"
#include "files/ScenarioKeyLines.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsFile.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsState.h"
#include "model/pipes/PipesState.h"

namespace {

// Bounds the loops over PreferredUnits and also fixes how many fields the "Preferred Units" line
// has, so the array, the writer and the reader depend on the same number.
constexpr int kFamilies = 37;
// The slot of PreferredUnits from which the default elevation takes its unit.
constexpr int kLengthFamily = 0;

// Writes a decimal point whatever the locale: 12.5 becomes "12.5" also where the user's decimal
// sign is a comma. The default elevation needs this, because a comma separates its value from its
// unit.
std::string real(float value) { return CommonNumbers::fileTextOfSingle(value); }

// A family that cannot be found gives an empty text, so callers need no null check of their own.
std::string defaultUnit(const Model& model, int family, int16_t unitSystem) {
    const CUnitFamily* unitFamily = Units::familyOf(model.ModelUnits(), family);
    return unitFamily ? unitFamily->DefaultUnits(unitSystem) : std::string();
}

// A unit the family holds and shows.
bool isShownUnit(const Model& model, int family, const std::string& unit) {
    // Positions above 0 stand for units that can be chosen. A family that is not found fails the
    // check too, and its unit is then replaced by the empty text of defaultUnit().
    const CUnitFamily* unitFamily = Units::familyOf(model.ModelUnits(), family);
    return unitFamily && unitFamily->availablePosition(unit) > 0;
}

}  // namespace

namespace COMPDATA {

// Uses the UnitSystem already in the preferences, so that has to be set before the call. Whatever
// units were preferred before are overwritten.
void LoadDefaultUnitsForAllFamilies(const Model& model) {
    ParameterPreferences& p = model.ParameterPrefs();
    for (int family = 0; family < kFamilies; ++family)
        p.PreferredUnits[static_cast<size_t>(family)] = defaultUnit(model, family, p.UnitSystem);
}

// Leaves UnitSystem and PreferredUnits alone but copies the elevation unit from them. Called
// before the preferred units are loaded, it would store an outdated or empty unit.
void LoadParamPrefDefaults(const Model& model) {
    ParameterPreferences& p = model.ParameterPrefs();
    NewObjectPreferences& extra = model.NewObjectPrefs();
    extra.HGLPressure = 1, extra.FlowRate = 1;
    p.LossModel = 0;
    // The value is held in both structures and set in both here and in the reader.
    // WriteParameterPreferences() saves the copy in extra, so a change to the other copy alone
    // would not reach the file.
    p.ElevationSpecified = extra.ElevationSpecified = 2;
    p.DefaultElevation = 0;
    p.DefaultElevationUnits = p.PreferredUnits[kLengthFamily];
    p.PipeDesign = p.PipeDesignLosses = p.PipeDesignHeatTransfer = 1;
    extra.JctDesign = extra.CompressorDesign = 1;
    extra.UseLastPipe = -1;
    extra.LastMaterial = extra.LastSize = extra.LastType = "None";
    extra.DefaultMaterial = "None";
}

}  // namespace COMPDATA

namespace DIALOG {

std::vector<std::string> WriteParameterPreferences(const Model& model) {
    const ParameterPreferences& p = model.ParameterPrefs();
    const NewObjectPreferences& extra = model.NewObjectPrefs();
    // The text before each "=" is the key that ReadParameterPreferenceValues() looks up, so a key
    // has to be renamed in both places. An elevation of 12.5 feet gives "Default Elevation= 12.5,
    // feet", the value and unit form that the reader splits again.
    return {
        "HGL/Pressure= " + std::to_string(extra.HGLPressure),
        "Flow Rate= " + std::to_string(extra.FlowRate),
        "Loss Model= " + std::to_string(p.LossModel),
        "Elevation Specified= " + std::to_string(extra.ElevationSpecified),
        "Default Elevation= " + real(p.DefaultElevation) + ", " + TextBasics::trimmed(p.DefaultElevationUnits),
        "PipeDesign= " + real(p.PipeDesign),
        "PipeDesignLosses= " + real(p.PipeDesignLosses),
        "PipeDesignHeatTransfer= " + real(p.PipeDesignHeatTransfer),
        "JctDesign= " + real(extra.JctDesign),
        "CompressorDesign= " + real(extra.CompressorDesign),
        "UseLastPipe= " + std::to_string(extra.UseLastPipe),
        "LastMaterial= " + extra.LastMaterial,
        "LastSize= " + extra.LastSize,
        "LastType= " + extra.LastType,
        "DefaultMaterial= " + extra.DefaultMaterial,
    };
}

std::vector<std::string> WriteUnitSystemLines(const Model& model) {
    const ParameterPreferences& p = model.ParameterPrefs();
    std::string preferred;
    // A field belongs to a family by its position alone. An empty unit therefore still gets its
    // comma: "a", "" and "b" give "a,,b", and the third family keeps its place.
    for (int family = 0; family < kFamilies; ++family)
        preferred += (family ? "," : "") + p.PreferredUnits[static_cast<size_t>(family)];
    return {"Unit System= " + std::to_string(p.UnitSystem), "Preferred Units= " + preferred};
}

}  // namespace DIALOG

namespace IOFILES {

// Values are stored one by one as their keys are found. When the elevation stops the reading,
// those before it stay changed and those after it keep what they had, which under
// ReadParameterPreferences() is the default.
void ReadParameterPreferenceValues(const Model& model, std::string& errorText) {
    ParameterPreferences& p = model.ParameterPrefs();
    NewObjectPreferences& extra = model.NewObjectPrefs();
    KeyLineReader reader;
    std::string value;
    // A missing key leaves the target as it was, so the caller decides beforehand what an absent
    // line means.
    auto integer = [&](const char* key, int16_t& target) {
        if (reader.find(key, value)) target = CommonNumbers::ParseInteger(value);
    };
    auto single = [&](const char* key, float& target) {
        if (reader.find(key, value)) target = CommonNumbers::ParseSingle(value, true);
    };
    integer("HGL/Pressure", extra.HGLPressure);
    integer("Flow Rate", extra.FlowRate);
    // This program specifies pressures and flows one way only, whatever an older file held.
    extra.HGLPressure = 1, extra.FlowRate = 1;
    integer("Loss Model", p.LossModel);
    if (reader.find("Elevation Specified", value))
        p.ElevationSpecified = extra.ElevationSpecified = CommonNumbers::ParseInteger(value);
    // A missing key is no error, because the first condition then ends the test. The error is for
    // a line that is present but cannot be split, such as "12" without a unit.
    if (reader.find("Default Elevation", value) &&
        !ScenarioValueText::splitValueAndUnits(value, p.DefaultElevation, p.DefaultElevationUnits)) {
        errorText = "Can't determine value and units for Default Elevation";
        return;
    }
    p.DefaultElevationUnits = TextBasics::trimmed(p.DefaultElevationUnits);
    single("PipeDesign", p.PipeDesign);
    single("PipeDesignLosses", p.PipeDesignLosses);
    single("PipeDesignHeatTransfer", p.PipeDesignHeatTransfer);
    single("JctDesign", extra.JctDesign);
    single("CompressorDesign", extra.CompressorDesign);
    integer("UseLastPipe", extra.UseLastPipe);
    // The last pipe's material, size and type are read back as written, so they survive a reload.
    for (const auto& [key, target] : {std::pair{"LastMaterial", &extra.LastMaterial}, {"LastSize", &extra.LastSize},
                                      {"LastType", &extra.LastType}, {"DefaultMaterial", &extra.DefaultMaterial}})
        if (reader.find(key, value)) *target = TextBasics::trimmed(value);
    // Clears any text the caller passed in, so an empty errorText after the call means the end was
    // reached.
    errorText.clear();
}

void ReadUnitSystemLines(const Model& model, std::string& errorText) {
    ParameterPreferences& p = model.ParameterPrefs();
    KeyLineReader reader;
    std::string value;
    // Read before the units, because the check at the end takes the defaults of this unit system.
    if (reader.find("Unit System", value)) p.UnitSystem = CommonNumbers::ParseInteger(value);
    if (reader.find("Preferred Units", value)) {
        int32_t position = 1;
        for (int family = 0; family < kFamilies; ++family) {
            std::string field;
            int16_t status = 0;
            READMOD::ParseNextStringField(value, position, 0, field, status, true);
            // A line with fewer fields ends the loop here. The remaining families keep the unit
            // they had, which the next loop still checks.
            if (status > 0) break;
            p.PreferredUnits[static_cast<size_t>(family)] = field;
        }
    }
    // Runs over the families even when there was no "Preferred Units" line. A length unit given
    // for family 2, for example, is unknown there and becomes the default unit of family 2.
    for (int family = 0; family < kFamilies; ++family) {
        std::string& unit = p.PreferredUnits[static_cast<size_t>(family)];
        if (!isShownUnit(model, family, unit)) unit = defaultUnit(model, family, p.UnitSystem);
    }
    errorText.clear();
}

void ReadUnitSystemPreference(const Model& model, std::string& errorText) {
    Units::UnitsModelModuleState& units = model.ModelUnits();
    // The old custom units are removed first so that they do not stay beside those of the file.
    // The file's custom units must then be read before the unit system lines: a preferred unit
    // that is a custom one would otherwise be unknown to its family and be replaced by the
    // default.
    Units::RemoveAllCustomUnits(units);
    std::string message;
    Units::ReadCustomUnits(units, message);
    ReadUnitSystemLines(model, errorText);
    Units::ReadUnitPreferences(units, message);
}

bool ReadParameterPreferences(const Model& model, int16_t mode) {
    PreferenceGroupReading group;
    group.databaseSection = 7;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "parameter";
    // Loaded before the values, so a key missing from the section gets its default and not a value
    // from an earlier reading. The callbacks hold the model by reference, so group must not
    // outlive this call.
    group.defaultsWhenFound = [&model] { COMPDATA::LoadParamPrefDefaults(model); };
    group.readValues = [&model] {
        std::string error;
        ReadParameterPreferenceValues(model, error);
    };
    // Without a parameter section the preferred units are those of the unit system too.
    group.fallback = [&model](bool) {
        // The order matters: LoadParamPrefDefaults() copies the length unit that this line has
        // just set.
        COMPDATA::LoadDefaultUnitsForAllFamilies(model);
        COMPDATA::LoadParamPrefDefaults(model);
    };
    return ReadPreferenceGroup(mode, group);
}

bool ReadUnitPreferences(const Model& model, int16_t mode) {
    PreferenceGroupReading group;
    group.databaseSection = 8;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "unit";
    // Here the defaults come before the file is opened and follow the unit system the model holds
    // at that moment. If the section then names another system, ReadUnitSystemLines() replaces the
    // units that are not shown.
    group.defaultsBeforeOpening = [&model] { COMPDATA::LoadDefaultUnitsForAllFamilies(model); };
    group.quietWhenMissing = true;
    group.readValues = [&model] {
        std::string error;
        ReadUnitSystemPreference(model, error);
    };
    group.fallback = [&model](bool) { COMPDATA::LoadDefaultUnitsForAllFamilies(model); };
    return ReadPreferenceGroup(mode, group);
}

namespace {

// Splits at "\n" and drops one "\r" before it. Blank lines inside the text are kept, while a final
// line end adds none: "a\r\nb\n" gives "a" and "b". A last line without an end is taken as well.
void appendStreamLines(std::vector<std::string>& lines, const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
}

}  // namespace

bool WriteUnitPreferences(const Model& model) {
    std::vector<std::string> lines;
    std::ostringstream custom, shown;
    // The lines go out in the order in which ReadUnitSystemPreference() takes them: custom units,
    // unit system, shown units. The two writers in Units fill streams, so their text is split into
    // lines before it joins the rest.
    Units::WriteCustomUnits(model.ModelUnits(), custom);
    appendStreamLines(lines, custom.str());
    for (const std::string& line : DIALOG::WriteUnitSystemLines(model)) lines.push_back(line);
    Units::WriteUnitPreferences(model.ModelUnits(), shown);
    appendStreamLines(lines, shown.str());
    return ReplaceSettingsSection(CDatabaseObject::GetDBSectionHeader(8), lines, true, SettingsWriteFailure::Message);
}

bool WriteParameterPreferences(const Model& model) {
    // The DIALOG:: qualifier is needed: inside IOFILES the plain name means this function, not the
    // one that builds the lines.
    return ReplaceSettingsSection(CDatabaseObject::GetDBSectionHeader(7), DIALOG::WriteParameterPreferences(model), true,
                                  SettingsWriteFailure::Message);
}

}  // namespace IOFILES

// Both answers are read through the pointer at the moment of the call, so later changes to the
// preferences show. The object does not own them, and they must outlive it.
int16_t ParameterPreferenceTypes::PreferredPressureType() const { return preferences_->HGLPressure; }
int16_t ParameterPreferenceTypes::PreferredFlowRateType() const { return preferences_->FlowRate; }
