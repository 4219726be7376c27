// Custom units and the shown/hidden choices of every family: the lines of the "[UNIT PREFERENCES]" section
// that the unit module writes and reads, and the operations that change a unit type's status. Each works on the
// unit families it is handed: a model's own.
#pragma once

#include <iosfwd>
#include <string>

#include "units/CUnitFamily.h"

namespace Units {

struct UnitsModelModuleState;

// The family at an index of the families handed, or nullptr outside them (also before they are built).
CUnitFamily* familyOf(UnitsModelModuleState& units, int family);
const CUnitFamily* familyOf(const UnitsModelModuleState& units, int family);

// Builds the families handed afresh from the catalogue: every custom unit and shown/hidden choice is discarded.
void BuildUnitFamilies(UnitsModelModuleState& units);

// "NumberCustomUnits=" with the count, then one "CustomUnit<k> = " line per custom unit.
void WriteCustomUnits(const UnitsModelModuleState& units, std::ostream& file);
// One line per family 0 to 36: the family name, "=", its listed units with "*" before hidden ones, a blank.
void WriteUnitPreferences(const UnitsModelModuleState& units, std::ostream& file);
// Adds the custom units of the loaded section; a missing line leaves the lookup's message in `message`.
void ReadCustomUnits(UnitsModelModuleState& units, std::string& message);
// Applies the family lines of the loaded section: named units are shown, or hidden when marked "*". A family
// without a line keeps its statuses and the message is left as it was.
void ReadUnitPreferences(UnitsModelModuleState& units, std::string& message);

// Removes the custom units of every family.
void RemoveAllCustomUnits(UnitsModelModuleState& units);
void HideUnitType(UnitsModelModuleState& units, int family, int position);
void ShowUnitType(UnitsModelModuleState& units, int family, int position);
void HideAllUnitsOfFamily(UnitsModelModuleState& units, int family);
void ShowAllUnitsOfFamily(UnitsModelModuleState& units, int family);
void ShowSIUnits(UnitsModelModuleState& units, int family);
void ShowEnglishUnits(UnitsModelModuleState& units, int family);
// Shows the preferred unit of every active family, whatever its status.
void MakePreferredUnitsAvailable(UnitsModelModuleState& units);
// The first active family (the one given, or every family when -1) without a shown unit; -1 when none.
int FindFamilyWithNoShownUnit(const UnitsModelModuleState& units, int family);

}  // namespace Units
