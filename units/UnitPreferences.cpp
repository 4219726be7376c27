// Custom units and the shown/hidden unit choices: writing and reading their preference lines.
#include "units/UnitPreferences.h"

#include <algorithm>
#include <ostream>

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "units/Units.h"
#include "units/UnitsState.h"

namespace Units {

namespace {

constexpr const char* kLineEnd = "\r\n";
// A family line names at most this many units; the largest family holds as many.
constexpr int kMostFieldsOfAFamilyLine = 46;

// A comma inside a written text would split its record, so it is written as the list delimiter character.
std::string fieldText(const std::string& text) { return CommonStrings::ConvertCommasToDelimiter(text); }

void setStatusOfEveryUnit(UnitsModelModuleState& units, int family, void (*change)(UnitsModelModuleState&, int, int)) {
    const CUnitFamily* unitFamily = familyOf(units, family);
    if (!unitFamily) return;
    for (int position = 1; position <= unitFamily->NumUnits(); ++position) change(units, family, position);
}

void showUnitsOfSystem(UnitsModelModuleState& units, int family, int16_t system) {
    const CUnitFamily* unitFamily = familyOf(units, family);
    if (!unitFamily) return;
    for (int position = 1; position <= unitFamily->NumUnits(); ++position) {
        const int16_t unitSystem = unitFamily->UnitType(position)->System;
        if (unitSystem == system || unitSystem == UnitSystemBoth) ShowUnitType(units, family, position);
    }
}

}  // namespace

CUnitFamily* familyOf(UnitsModelModuleState& units, int family) {
    if (family < 0 || family >= static_cast<int>(units.UnitFamilies.size())) return nullptr;
    return &units.UnitFamilies[static_cast<size_t>(family)];
}

const CUnitFamily* familyOf(const UnitsModelModuleState& units, int family) {
    return familyOf(const_cast<UnitsModelModuleState&>(units), family);
}

void WriteCustomUnits(const UnitsModelModuleState& units, std::ostream& file) {
    int count = 0;
    for (const CUnitFamily& family : units.UnitFamilies)
        for (int position = 1; position <= family.NumUnits(); ++position)
            if (family.UnitType(position)->Source == UnitCustom) ++count;
    file << "NumberCustomUnits=" << count << kLineEnd;

    int k = 0;
    for (int index = 0; index < static_cast<int>(units.UnitFamilies.size()); ++index) {
        const CUnitFamily& family = units.UnitFamilies[static_cast<size_t>(index)];
        for (int position = 1; position <= family.NumUnits(); ++position) {
            const CUnitType& unit = *family.UnitType(position);
            if (unit.Source != UnitCustom) continue;
            file << "CustomUnit" << ++k << " = " << index << ',' << fieldText(unit.Name) << ','
                 << fieldText(unit.Description) << ',' << unit.System << ','
                 << CommonNumbers::fileTextOfSingle(unit.ConvertMultiply) << ','
                 << CommonNumbers::fileTextOfSingle(unit.ConvertAdd) << kLineEnd;
        }
    }
}

void WriteUnitPreferences(const UnitsModelModuleState& units, std::ostream& file) {
    for (const CUnitFamily& family : units.UnitFamilies) {
        file << family.FamilyName << '=';
        for (int position = 1; position <= family.NumUnits(); ++position) {
            const CUnitType& unit = *family.UnitType(position);
            if (unit.Status == UnitNotAvailable) continue;
            if (position != 1) file << ',';
            if (unit.Status == UnitHidden) file << '*';
            file << fieldText(unit.Name);
        }
        file << ' ' << kLineEnd;
    }
}

void ReadCustomUnits(UnitsModelModuleState& units, std::string& message) {
    int32_t index = 0;
    std::string value;
    int count = 0;
    if (READMOD::FindSectionValue("NumberCustomUnits", index, value, message) > 0)
        count = CommonNumbers::ParseInteger(value);
    if (count <= 0) {
        message.clear();
        return;
    }

    for (int k = 1; k <= count; ++k) {
        index = 0;
        if (READMOD::FindSectionValue("CustomUnit" + std::to_string(k), index, value, message) <= 0) continue;

        int32_t start = 1;
        int16_t status = 0;
        int16_t family = -1;
        std::string name;
        std::string description;
        int16_t system = 0;
        float multiply = 1.0f;
        float add = 0.0f;
        READMOD::ParseNextIntegerField(value, start, 0, family, status);
        if (status != READMOD::kFieldRead) continue;
        READMOD::ParseNextStringField(value, start, 0, name, status, true);
        if (status != READMOD::kFieldRead) continue;
        // A unit saved without a description is kept: its field is empty, not unreadable.
        READMOD::ParseNextStringField(value, start, 0, description, status, true);
        if (status != READMOD::kFieldRead && status != READMOD::kFieldEmpty) continue;
        READMOD::ParseNextIntegerField(value, start, 0, system, status);
        if (status != READMOD::kFieldRead) continue;
        READMOD::ParseNextSingleField(value, start, 0, multiply, status);
        if (status != READMOD::kFieldRead) continue;
        READMOD::ParseNextSingleField(value, start, 0, add, status);
        if (status != READMOD::kFieldRead) continue;

        CUnitFamily* unitFamily = familyOf(units, family);
        if (!unitFamily) continue;
        name = CommonStrings::ConvertDelimiterToCommas(name, true);
        description = CommonStrings::ConvertDelimiterToCommas(description, true);
        const int16_t before = unitFamily->NumUnits();
        unitFamily->AddUnitType(name, system, UnitShown, description, UnitCustom);
        if (unitFamily->NumUnits() == before) continue;
        CUnitType& unit = *unitFamily->UnitType(unitFamily->NewUnitTypeIndex());
        unit.ConvertAdd = add;
        unit.ConvertMultiply = multiply;
        unit.UsesOffset = false;
    }
}

void ReadUnitPreferences(UnitsModelModuleState& units, std::string& /*message*/) {
    for (int family = 0; family < static_cast<int>(units.UnitFamilies.size()); ++family) {
        const CUnitFamily& unitFamily = units.UnitFamilies[static_cast<size_t>(family)];
        int32_t index = 0;
        std::string value;
        std::string lookupMessage;
        if (READMOD::FindSectionValue(unitFamily.FamilyName, index, value, lookupMessage) <= 0) continue;

        // Empty fields (a line whose first unit is not listed begins with a comma) reset the running position
        // like any name that is not in the family.
        int32_t start = 1;
        int position = 0;
        for (int field = 1; field <= kMostFieldsOfAFamilyLine; ++field) {
            std::string text;
            int16_t status = 0;
            READMOD::ParseNextStringField(value, start, 0, text, status, true);
            if (status == READMOD::kPastEnd) break;
            const bool hide = !text.empty() && text.front() == '*';
            if (hide) text = TextBasics::trimmed(text.substr(1));
            text = CommonStrings::ConvertDelimiterToCommas(text);

            position = std::min(position + 1, static_cast<int>(unitFamily.NumUnits()));
            const CUnitType* unit = unitFamily.UnitType(position);
            if (!unit || !TextBasics::equalsIgnoringCase(unit->Name, text)) {
                position = unitFamily.availablePosition(text);
                if (position <= 0) {
                    position = 0;
                    continue;
                }
            }
            if (hide) HideUnitType(units, family, position);
            else ShowUnitType(units, family, position);
        }
    }
}

void RemoveAllCustomUnits(UnitsModelModuleState& units) {
    for (CUnitFamily& family : units.UnitFamilies) family.RemoveCustomUnits();
}

void HideUnitType(UnitsModelModuleState& units, int family, int position) {
    CUnitFamily* unitFamily = familyOf(units, family);
    CUnitType* unit = unitFamily ? unitFamily->UnitType(position) : nullptr;
    if (unit && unit->Status == UnitShown) unit->Status = UnitHidden;
}

void ShowUnitType(UnitsModelModuleState& units, int family, int position) {
    CUnitFamily* unitFamily = familyOf(units, family);
    CUnitType* unit = unitFamily ? unitFamily->UnitType(position) : nullptr;
    if (unit && unit->Status == UnitHidden) unit->Status = UnitShown;
}

void HideAllUnitsOfFamily(UnitsModelModuleState& units, int family) { setStatusOfEveryUnit(units, family, HideUnitType); }

void ShowAllUnitsOfFamily(UnitsModelModuleState& units, int family) { setStatusOfEveryUnit(units, family, ShowUnitType); }

void ShowSIUnits(UnitsModelModuleState& units, int family) { showUnitsOfSystem(units, family, UnitSystemSI); }

void ShowEnglishUnits(UnitsModelModuleState& units, int family) { showUnitsOfSystem(units, family, UnitSystemEnglish); }

void MakePreferredUnitsAvailable(UnitsModelModuleState& units) {
    const ParameterUnitPreferences& preferences = ActiveParameterPreferences();
    for (size_t family = 0; family < units.UnitFamilies.size(); ++family)
        if (units.UnitFamilies[family].FamilyStatus == 1)
            units.UnitFamilies[family].MakePreferredUnitAvailable(preferences.PreferredUnits[family]);
}

int FindFamilyWithNoShownUnit(const UnitsModelModuleState& units, int family) {
    const int first = family < 0 ? 0 : family;
    const int last = family < 0 ? static_cast<int>(units.UnitFamilies.size()) - 1 : family;
    for (int index = first; index <= last; ++index) {
        const CUnitFamily* unitFamily = familyOf(units, index);
        if (!unitFamily || unitFamily->FamilyStatus != 1) continue;
        bool shown = false;
        for (int position = 1; position <= unitFamily->NumUnits() && !shown; ++position)
            shown = unitFamily->UnitType(position)->Status == UnitShown;
        if (!shown) return index;
    }
    return -1;
}

}  // namespace Units
