#include "files/settings/ParameterPreferenceGroup.h"

#include <sstream>

#include "files/DatabaseObject.h"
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
#include "model/pipes/PipesState.h"

namespace {

constexpr int kFamilies = 37;
constexpr int kLengthFamily = 0;

std::string real(float value) { return CommonNumbers::fileTextOfSingle(value); }

}  // namespace

namespace COMPDATA {

void LoadDefaultUnitsForAllFamilies() {
    for (int family = 0; family < kFamilies; ++family)
        PipesModelState().ParameterPrefs.PreferredUnits[static_cast<size_t>(family)] = Units::GetDefaultUnit(family, PipesModelState().ParameterPrefs.UnitSystem);
}

void LoadParamPrefDefaults() {
    NewObjectPreferences& extra = PipesModelState().NewObjectPrefs;
    extra.HGLPressure = 1, extra.FlowRate = 1;
    PipesModelState().ParameterPrefs.LossModel = 0;
    PipesModelState().ParameterPrefs.ElevationSpecified = extra.ElevationSpecified = 2;
    PipesModelState().ParameterPrefs.DefaultElevation = 0;
    PipesModelState().ParameterPrefs.DefaultElevationUnits = PipesModelState().ParameterPrefs.PreferredUnits[kLengthFamily];
    PipesModelState().ParameterPrefs.PipeDesign = PipesModelState().ParameterPrefs.PipeDesignLosses = PipesModelState().ParameterPrefs.PipeDesignHeatTransfer = 1;
    extra.JctDesign = extra.CompressorDesign = 1;
    extra.UseLastPipe = -1;
    extra.LastMaterial = extra.LastSize = extra.LastType = "None";
    extra.DefaultMaterial = "None";
}

}  // namespace COMPDATA

namespace DIALOG {

std::vector<std::string> WriteParameterPreferences() {
    const ParameterPreferences& p = PipesModelState().ParameterPrefs;
    const NewObjectPreferences& extra = PipesModelState().NewObjectPrefs;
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

std::vector<std::string> WriteUnitSystemLines() {
    std::string preferred;
    for (int family = 0; family < kFamilies; ++family)
        preferred += (family ? "," : "") + PipesModelState().ParameterPrefs.PreferredUnits[static_cast<size_t>(family)];
    return {"Unit System= " + std::to_string(PipesModelState().ParameterPrefs.UnitSystem), "Preferred Units= " + preferred};
}

}  // namespace DIALOG

namespace IOFILES {

void ReadParameterPreferenceValues(std::string& errorText) {
    ParameterPreferences& p = PipesModelState().ParameterPrefs;
    NewObjectPreferences& extra = PipesModelState().NewObjectPrefs;
    KeyLineReader reader;
    std::string value;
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
    errorText.clear();
}

void ReadUnitSystemLines(std::string& errorText) {
    KeyLineReader reader;
    std::string value;
    if (reader.find("Unit System", value)) PipesModelState().ParameterPrefs.UnitSystem = CommonNumbers::ParseInteger(value);
    if (reader.find("Preferred Units", value)) {
        int32_t position = 1;
        for (int family = 0; family < kFamilies; ++family) {
            std::string field;
            int16_t status = 0;
            READMOD::ParseNextStringField(value, position, 0, field, status, true);
            if (status > 0) break;
            PipesModelState().ParameterPrefs.PreferredUnits[static_cast<size_t>(family)] = field;
        }
    }
    for (int family = 0; family < kFamilies; ++family) {
        std::string& unit = PipesModelState().ParameterPrefs.PreferredUnits[static_cast<size_t>(family)];
        if (!Units::IsUnitInFamily(family, unit) || Units::GetUnitIndexInFamily(family, unit) <= 0)
            unit = Units::GetDefaultUnit(family, PipesModelState().ParameterPrefs.UnitSystem);
    }
    errorText.clear();
}

void ReadUnitSystemPreference(Units::UnitsModelModuleState& units, std::string& errorText) {
    Units::RemoveAllCustomUnits(units);
    std::string message;
    Units::ReadCustomUnits(units, message);
    ReadUnitSystemLines(errorText);
    Units::ReadUnitPreferences(units, message);
}

bool ReadParameterPreferences(int16_t mode) {
    PreferenceGroupReading group;
    group.databaseSection = 7;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "parameter";
    group.defaultsWhenFound = [] { COMPDATA::LoadParamPrefDefaults(); };
    group.readValues = [] {
        std::string error;
        ReadParameterPreferenceValues(error);
    };
    // Without a parameter section the preferred units are those of the unit system too.
    group.fallback = [](bool) {
        COMPDATA::LoadDefaultUnitsForAllFamilies();
        COMPDATA::LoadParamPrefDefaults();
    };
    return ReadPreferenceGroup(mode, group);
}

bool ReadUnitPreferences(Units::UnitsModelModuleState& units, int16_t mode) {
    PreferenceGroupReading group;
    group.databaseSection = 8;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "unit";
    group.defaultsBeforeOpening = [] { COMPDATA::LoadDefaultUnitsForAllFamilies(); };
    group.quietWhenMissing = true;
    group.readValues = [&units] {
        std::string error;
        ReadUnitSystemPreference(units, error);
    };
    group.fallback = [](bool) { COMPDATA::LoadDefaultUnitsForAllFamilies(); };
    return ReadPreferenceGroup(mode, group);
}

namespace {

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

bool WriteUnitPreferences(const Units::UnitsModelModuleState& units) {
    std::vector<std::string> lines;
    std::ostringstream custom, shown;
    Units::WriteCustomUnits(units, custom);
    appendStreamLines(lines, custom.str());
    for (const std::string& line : DIALOG::WriteUnitSystemLines()) lines.push_back(line);
    Units::WriteUnitPreferences(units, shown);
    appendStreamLines(lines, shown.str());
    return ReplaceSettingsSection(CDatabaseObject::GetDBSectionHeader(8), lines, true, SettingsWriteFailure::Message);
}

bool WriteParameterPreferences() {
    return ReplaceSettingsSection(CDatabaseObject::GetDBSectionHeader(7), DIALOG::WriteParameterPreferences(), true,
                                  SettingsWriteFailure::Message);
}

}  // namespace IOFILES

int16_t ParameterPreferenceTypes::PreferredPressureType() const { return PipesModelState().NewObjectPrefs.HGLPressure; }
int16_t ParameterPreferenceTypes::PreferredFlowRateType() const { return PipesModelState().NewObjectPrefs.FlowRate; }
