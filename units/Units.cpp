// The unit families: their build from the catalogue and the module-level queries over them.
#include "units/Units.h"

#include "units/UnitCatalogue.h"
#include "units/UnitPreferences.h"
#include "foundation/TextBasics.h"
#include "units/UnitsState.h"

namespace Units {

// One state for the whole program, constructed at the first call, so it can be used during the
// start-up of other modules regardless of their order.
UnitsProgramModuleState& UnitsState() {
    static UnitsProgramModuleState state;
    return state;
}

// The installed preferences win over the program's own. The choice is made anew at each call, so a
// reference kept from an earlier call does not follow a later installation.
ParameterUnitPreferences& ActiveParameterPreferences() {
    ParameterUnitPreferences* installed = Link<ParameterUnitPreferences>::get();
    return installed != nullptr ? *installed : Units::UnitsState().ownPreferences;
}

void BuildUnitFamilies(UnitsModelModuleState& units) {
    // Everything held before is replaced, so pointers and references to families or units obtained
    // earlier must not be used after a build.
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

namespace {

// The one range check for the catalogue queries below. Each of them turns nullptr into its own
// neutral answer, such as an empty text or status 0.
const UnitCatalogue::CatalogueFamily* catalogueFamily(int family) {
    if (family < 0 || family >= UnitCatalogue::NumberOfFamilies) return nullptr;
    return &UnitCatalogue::Families()[static_cast<size_t>(family)];
}

}  // namespace

std::string GetUnitFamilyName(int family) {
    const UnitCatalogue::CatalogueFamily* source = catalogueFamily(family);
    return source ? std::string(source->FamilyName) : std::string();
}

int FindUnitFamilyByName(const std::string& familyName) {
    // Every model's families are built from the catalogue in its order and keep its names.
    const auto catalogue = UnitCatalogue::Families();
    // The comparison counts case and blanks, unlike the lookups of unit names.
    for (int family = 0; family < static_cast<int>(catalogue.size()); ++family)
        if (familyName == catalogue[static_cast<size_t>(family)].FamilyName) return family;
    return -1;
}

int16_t GetFamilyStatus(int family) {
    const UnitCatalogue::CatalogueFamily* source = catalogueFamily(family);
    return source ? source->FamilyStatus : int16_t{0};
}

std::string GetDefaultUnit(int family, int16_t unitSystem) {
    const UnitCatalogue::CatalogueFamily* source = catalogueFamily(family);
    if (!source) return {};
    // As a built family answers: the English default stands for both systems; a default the family does not
    // hold, or a system outside 0 to 2, gives the family's first unit.
    const char* name = nullptr;
    if (unitSystem == UnitSystemBoth || unitSystem == UnitSystemEnglish) name = source->DefaultEnglish;
    else if (unitSystem == UnitSystemSI) name = source->DefaultSI;
    // The default must match a unit name exactly, case included. If it matches none, control falls
    // through to the first unit.
    if (name) {
        const std::string_view text(name);
        for (const UnitCatalogue::CatalogueUnit& unit : source->Units)
            if (text == unit.Name) return unit.Name;
    }
    // The first unit is returned whatever its status, so the answer may be a unit that is not
    // offered for choice. "None" appears only for a family without units.
    return source->Units.empty() ? std::string("None") : std::string(source->Units.front().Name);
}

bool IsBuiltInUnitOfFamily(int family, const std::string& unit) {
    return UnitCatalogue::FindUnit(family, unit.data(), unit.size()) != nullptr;
}

// A text held by several families gives the lowest index, so the result alone does not prove which
// quantity was meant.
int FindBuiltInUnitFamily(const std::string& unit) {
    for (int family = 0; family < UnitCatalogue::NumberOfFamilies; ++family)
        if (IsBuiltInUnitOfFamily(family, unit)) return family;
    return -1;
}

bool IsEnthalpyUnit(const std::string& unit) { return IsBuiltInUnitOfFamily(EnthalpyUnits, unit); }

bool IsUnitInFamily(const UnitsModelModuleState& units, int family, const std::string& unit) {
    const CUnitFamily* unitFamily = familyOf(units, family);
    // Position 0 means that the family holds the unit with status 0. It still counts as held, so
    // the test is for 0 or more, not for more than 0.
    return unitFamily && unitFamily->availablePosition(unit) >= 0;
}

int FindUnitFamilyOfUnit(const UnitsModelModuleState& units, const std::string& unit) {
    // A family not built holds no unit, so the catalogue's count of families bounds the search.
    for (int family = 0; family < NumberOfUnitFamilies; ++family)
        if (IsUnitInFamily(units, family, unit)) return family;
    return -1;
}

int16_t GetUnitIndexInFamily(const UnitsModelModuleState& units, int family, const std::string& unit) {
    const CUnitFamily* unitFamily = familyOf(units, family);
    // Callers must tell 0 from -1: 0 is a unit that is present but unavailable, -1 an unknown unit
    // or a family not built.
    return unitFamily ? unitFamily->availablePosition(unit) : int16_t{-1};
}

std::string GetUnitName(const UnitsModelModuleState& units, int family, int position) {
    const CUnitFamily* unitFamily = familyOf(units, family);
    // Positions run from 1 to NumUnits(), so the upper bound itself is valid. Position 0 passes
    // this check, finds no unit type and gives the empty text.
    if (!unitFamily || position < 0 || position > unitFamily->NumUnits()) return "None";
    const CUnitType* unit = unitFamily->UnitType(position);
    return unit ? unit->Name : std::string();
}

int16_t GetUnitTypeStatus(const UnitsModelModuleState& units, int family, int position) {
    const CUnitFamily* unitFamily = familyOf(units, family);
    const CUnitType* unit = unitFamily ? unitFamily->UnitType(position) : nullptr;
    return unit ? unit->Status : int16_t{0};
}

namespace {

bool hasUnitOfSystem(const UnitsModelModuleState& units, int family, const std::string& unit, int16_t system) {
    const CUnitFamily* unitFamily = familyOf(units, family);
    if (!unitFamily) return false;
    // The loop stays within 1 to NumUnits(), which is what allows the pointer to be dereferenced
    // without a check.
    for (int position = 1; position <= unitFamily->NumUnits(); ++position) {
        const CUnitType& type = *unitFamily->UnitType(position);
        // A unit of both systems answers true for either one: "atm" is English and SI alike. A
        // name match with the wrong system does not end the search, and the status plays no part.
        if (TextBasics::equalsIgnoringCase(type.Name, unit) &&
            (type.System == system || type.System == UnitSystemBoth))
            return true;
    }
    return false;
}

}  // namespace

bool IsEnglishUnit(const UnitsModelModuleState& units, int family, const std::string& unit) {
    return hasUnitOfSystem(units, family, unit, UnitSystemEnglish);
}

bool IsSIUnit(const UnitsModelModuleState& units, int family, const std::string& unit) {
    return hasUnitOfSystem(units, family, unit, UnitSystemSI);
}

}  // namespace Units
