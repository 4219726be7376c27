// The parameter and unit preference groups: how new objects take their pressures, flows, elevations, design
// factors and material, and the unit system with the preferred unit of every family.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/SettingsRecords.h"

class Model;
struct NewObjectPreferences;

namespace COMPDATA {

// Each of these works on the preferences and unit families of the model handed.
void LoadParamPrefDefaults(const Model& model);
// Every family's preferred unit becomes its default unit in the model's unit system.
void LoadDefaultUnitsForAllFamilies(const Model& model);

}  // namespace COMPDATA

namespace DIALOG {

std::vector<std::string> WriteParameterPreferences(const Model& model);
// "Unit System= " and "Preferred Units= " of the unit section.
std::vector<std::string> WriteUnitSystemLines(const Model& model);

}  // namespace DIALOG

namespace IOFILES {

// From the loaded section. A "Default Elevation" without a value and a unit stops the reading there.
void ReadParameterPreferenceValues(const Model& model, std::string& errorText);
// "Unit System" and "Preferred Units"; a unit the family does not know or does not show becomes the family's
// default unit.
void ReadUnitSystemLines(const Model& model, std::string& errorText);
// The whole unit section: the custom units, the unit system lines and the shown units of every family.
void ReadUnitSystemPreference(const Model& model, std::string& errorText);

bool ReadParameterPreferences(const Model& model, int16_t mode);
// The unit section into the model's families and unit system.
bool ReadUnitPreferences(const Model& model, int16_t mode);
bool WriteParameterPreferences(const Model& model);
// The custom units, the unit system lines and the shown units of every family.
bool WriteUnitPreferences(const Model& model);

}  // namespace IOFILES

// The pressure and flow types of one model's new-object preferences, which the solution control defaults take.
class ParameterPreferenceTypes final : public ParameterTypePreferences {
public:
    explicit ParameterPreferenceTypes(const NewObjectPreferences& preferences) : preferences_(&preferences) {}
    int16_t PreferredPressureType() const override;
    int16_t PreferredFlowRateType() const override;

private:
    const NewObjectPreferences* preferences_;
};
