// The unit families: their build from the catalogue and the module-level queries over them.
#include "units/Units.h"

#include "units/UnitCatalogue.h"
#include "units/UnitPreferences.h"
#include "foundation/TextBasics.h"
#include "units/UnitsState.h"

namespace Units {

UnitsProgramModuleState& UnitsState() {
    static UnitsProgramModuleState state;
    return state;
}

ParameterUnitPreferences& ActiveParameterPreferences() {
    ParameterUnitPreferences* installed = Link<ParameterUnitPreferences>::get();
    return installed != nullptr ? *installed : Units::UnitsState().ownPreferences;
}

CUnitFamily* familyAt(int family) { return familyOf(Units::UnitsModelState(), family); }

void BuildUnitFamilies() { BuildUnitFamilies(Units::UnitsModelState()); }

void BuildUnitFamilies(UnitsModelModuleState& units) {
    units.UnitFamilies.assign(NumberOfUnitFamilies, CUnitFamily{});
    const auto catalogue = UnitCatalogue::Families();
    for (int index = 0; index < NumberOfUnitFamilies; ++index) {
        const UnitCatalogue::CatalogueFamily& source = catalogue[index];
        CUnitFamily& family = units.UnitFamilies[static_cast<size_t>(index)];
        family.FamilyStatus = source.FamilyStatus;
        family.FamilyName = source.FamilyName;
        for (const UnitCatalogue::CatalogueUnit& unit : source.Units)
            family.AddUnitType(unit.Name, unit.System, unit.Status, unit.Description, UnitBuiltIn);
        family.BaseUnit = source.BaseUnit;
        family.SetDefaultUnitType(source.DefaultEnglish, -UnitSystemEnglish);
        family.SetDefaultUnitType(source.DefaultSI, UnitSystemSI);
    }
}

std::string GetUnitFamilyName(int family) {
    const CUnitFamily* unitFamily = familyAt(family);
    return unitFamily ? unitFamily->FamilyName : std::string();
}

int FindUnitFamilyByName(const std::string& familyName) {
    // Every model's families are built from the catalogue in its order and keep its names.
    const auto catalogue = UnitCatalogue::Families();
    for (int family = 0; family < static_cast<int>(catalogue.size()); ++family)
        if (familyName == catalogue[static_cast<size_t>(family)].FamilyName) return family;
    return -1;
}

int16_t GetFamilyStatus(int family) {
    const CUnitFamily* unitFamily = familyAt(family);
    return unitFamily ? unitFamily->FamilyStatus : int16_t{0};
}

bool IsUnitInFamily(int family, const std::string& unit) {
    const CUnitFamily* unitFamily = familyAt(family);
    return unitFamily && unitFamily->availablePosition(unit) >= 0;
}

int FindUnitFamilyOfUnit(const std::string& unit) {
    // A family not built holds no unit, so the catalogue's count of families bounds the search.
    for (int family = 0; family < NumberOfUnitFamilies; ++family)
        if (IsUnitInFamily(family, unit)) return family;
    return -1;
}

int16_t GetUnitIndexInFamily(int family, const std::string& unit) {
    const CUnitFamily* unitFamily = familyAt(family);
    return unitFamily ? unitFamily->availablePosition(unit) : int16_t{-1};
}

std::string GetUnitName(int family, int position) {
    const CUnitFamily* unitFamily = familyAt(family);
    if (!unitFamily || position < 0 || position > unitFamily->NumUnits()) return "None";
    const CUnitType* unit = unitFamily->UnitType(position);
    return unit ? unit->Name : std::string();
}

int16_t GetUnitTypeStatus(int family, int position) {
    const CUnitFamily* unitFamily = familyAt(family);
    const CUnitType* unit = unitFamily ? unitFamily->UnitType(position) : nullptr;
    return unit ? unit->Status : int16_t{0};
}

std::string GetDefaultUnit(int family, int16_t unitSystem) {
    const CUnitFamily* unitFamily = familyAt(family);
    return unitFamily ? unitFamily->DefaultUnits(unitSystem) : std::string();
}

namespace {

bool hasUnitOfSystem(int family, const std::string& unit, int16_t system) {
    const CUnitFamily* unitFamily = familyAt(family);
    if (!unitFamily) return false;
    for (int position = 1; position <= unitFamily->NumUnits(); ++position) {
        const CUnitType& type = *unitFamily->UnitType(position);
        if (TextBasics::equalsIgnoringCase(type.Name, unit) &&
            (type.System == system || type.System == UnitSystemBoth))
            return true;
    }
    return false;
}

}  // namespace

bool IsEnglishUnit(int family, const std::string& unit) { return hasUnitOfSystem(family, unit, UnitSystemEnglish); }

bool IsSIUnit(int family, const std::string& unit) { return hasUnitOfSystem(family, unit, UnitSystemSI); }

bool IsEnthalpyUnit(const std::string& unit) { return IsUnitInFamily(EnthalpyUnits, unit); }

}  // namespace Units
