// The parameter and unit preference groups: how new objects take their pressures, flows, elevations, design
// factors and material, and the unit system with the preferred unit of every family.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/SettingsRecords.h"

namespace Units {
struct UnitsModelModuleState;
}  // namespace Units

namespace COMPDATA {

void LoadParamPrefDefaults();
// Every family's preferred unit becomes its default unit in the current unit system.
void LoadDefaultUnitsForAllFamilies();

}  // namespace COMPDATA

namespace DIALOG {

std::vector<std::string> WriteParameterPreferences();
// "Unit System= " and "Preferred Units= " of the unit section.
std::vector<std::string> WriteUnitSystemLines();

}  // namespace DIALOG

namespace IOFILES {

// From the loaded section. A "Default Elevation" without a value and a unit stops the reading there.
void ReadParameterPreferenceValues(std::string& errorText);
// "Unit System" and "Preferred Units"; a unit the family does not know or does not show becomes the family's
// default unit.
void ReadUnitSystemLines(std::string& errorText);
// The whole unit section: the custom units, the unit system lines and the shown units of every family.
void ReadUnitSystemPreference(Units::UnitsModelModuleState& units, std::string& errorText);

bool ReadParameterPreferences(int16_t mode);
// The unit section into the families handed.
bool ReadUnitPreferences(Units::UnitsModelModuleState& units, int16_t mode);
bool WriteParameterPreferences();
// The custom units, the unit system lines and the shown units of every family.
bool WriteUnitPreferences(const Units::UnitsModelModuleState& units);

}  // namespace IOFILES

// The pressure and flow types of the parameter preferences, which the solution control defaults take.
class ParameterPreferenceTypes final : public ParameterTypePreferences {
public:
    int16_t PreferredPressureType() const override;
    int16_t PreferredFlowRateType() const override;
};
