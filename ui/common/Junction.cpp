/*
 * Turns the option codes of junctions into the texts shown for them, and fills the lists and combo
 * boxes in which the user picks those options and their units. The lookups work on the codes
 * alone; the control functions first fill a list, mostly through Units, and then select an entry
 * by its text. CurveEquationText builds the equation of a curve fit, and ShowCurveEquation passes
 * it on to a picture. Nothing that changes is stored here: unit preferences and the highlight
 * setting are read from shared state at each call.
 */
#include "ui/common/Junction.h"

#include "files/Model.h"
#include "files/settings/SettingsState.h"
#include "ui/common/DataFileLines.h"

#include "files/settings/OptionSections.h"
#include "model/junctions/JunctionList.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SystemServices.h"

#include "platform/Prompt.h"
#include "model/junctions/JunctionsState.h"

#include <fstream>
#include <filesystem>

namespace Junction {

// Negative codes are real types here, so a caller must not take one to mean "not set"; a code that
// is not listed gives an empty text.
std::string GetCurveFitTypeText(int16_t code) {
    switch (code) {
        case 1: return "Polynomial";
        case -2: return "Variable K";
        case 2: return "Interpolated X-Y Data";
        case -4: return "Pressure Ratio";
        default: return "";
    }
}

// Code 0 offers the two types 1 and 2; another code offers that type alone, so -4 gives the single
// entry "Pressure Ratio". The code travels as item data, because the position in the list does not
// tell it.
void FillCurveFitTypeList(platform::ui::ListControl& list, int16_t code, bool selectFirst) {
    list.Clear();
    const std::vector<int16_t> codes = code == 0 ? std::vector<int16_t>{1, 2} : std::vector<int16_t>{code};
    for (int16_t c : codes) {
        list.AddItem(GetCurveFitTypeText(c));
        // newIndex names the entry just added, so the code lands on the right one even in a list
        // that keeps an order of its own.
        list.setItemData(list.newIndex(), c);
    }
    if (selectFirst && list.listCount() > 0) list.setListIndex(0);
}

// Zero is a real type, so a code that was never set reads as "Infinite".
std::string GetTankTypeText(int16_t code) {
    switch (code) {
    case 0: return "Infinite";
    case 1: return "Finite Open";
    case 2: return "Finite";
    default: return "";
    }
}

std::string GetFlowParameterText(int16_t code, int16_t form) {
    struct Names {
        int16_t code;
        const char* longForm;
        const char* shortForm;
    };
    // Codes 0 to 3 have the same meaning in BuildParameterChoiceText and CurveEquationText, so a
    // change must be made in all three. Because 99 stands apart, the table is searched by code and
    // not indexed.
    static const Names kNames[] = {{0, "Volumetric Flow Rate", "Q"},
                                   {1, "Mass Flow Rate", "m' "},
                                   {2, "Velocity", "V"},
                                   {3, "Reynolds Number", "Re"},
                                   {99, "Flow Paremeter", "Flow"}};
    if (form != 0 && form != 1) return "";
    for (const Names& n : kNames)
        if (n.code == code) return form == 0 ? n.longForm : n.shortForm;
    return "";
}

// A suctionFlag of -1 comes first and makes sense irrelevant. Otherwise only the long form uses
// sense: kind 1 with sense 0 gives "Pressure Loss", and a sense other than 0 or 1 leaves plain
// "Pressure". A kind other than 1 counts as head.
std::string GetNPSHText(int16_t kind, int16_t sense, int16_t form, int16_t suctionFlag) {
    if (suctionFlag == -1) {
        if (form == 1) return kind == 1 ? "NPSPR" : "NPSHR";
        return kind == 1 ? "Net Positive Suction Pressure Required" : "Net Positive Suction Head Required";
    }
    if (form == 1) return kind == 1 ? "dP" : "dH";
    std::string text = kind == 1 ? "Pressure" : "Head";
    if (sense == 0) text += " Loss";
    else if (sense == 1) text += " Rise";
    return text;
}

std::string GetCompressorCurveText(int16_t quantity, int16_t form) {
    // Power reads the same in both forms; form matters for quantity 0 alone.
    if (quantity == 1) return "Power";
    if (quantity != 0) return "";
    return form == 1 ? "Eff." : "Efficiency";
}

std::string GetHexConfigurationText(int16_t code) {
    // The position in the table is the code, so a new name may only be added at the end.
    static const char* const kNames[] = {"Specified Heat Rate In Constant",
                                         "Parallel",
                                         "Counter-Flow",
                                         "Cross-Flow, Both Fluids Unmixed",
                                         "Cross-Flow, System Fluid Mixed",
                                         "Cross-Flow, Secondary Fluid Mixed",
                                         "Shell & Tube, 1 Shell Pass, Mult. of 2 Tube Passes",
                                         "Controlled Downstream Temperature",
                                         "Controlled Downstream Temperature (stagnation)",
                                         "Shell & Tube, 2 Shell Passes, Mult. of 4 Tube Passes",
                                         "Temperature Stagnation Rise",
                                         "Enthalpy Stagnation Rise",
                                         "Specified Heat Rate In vs. Flow"};
    // The table holds codes 0 to 12; this check must stay ahead of the indexing.
    if (code < 0 || code >= static_cast<int16_t>(std::size(kNames))) return "";
    return kNames[code];
}

bool IsHexTypeWithArea(int16_t code) { return (code >= 0 && code <= 8) || (code >= 10 && code <= 12); }

// The choices come back as one string separated by bars. For kind 2, code is the flow parameter
// offered by kind 1, counted from 0, and selects the family of units that fits it.
std::string BuildParameterChoiceText(const Units::UnitsModelModuleState& units, int16_t kind, int16_t code,
                                     int16_t limitFlag) {
    switch (kind) {
    case 1:
        return limitFlag == -1 ? "Volumetric Flow Rate|Mass Flow Rate"
                               : "Volumetric Flow Rate|Mass Flow Rate|Velocity|Reynolds Number";
    case 2:
        switch (code) {
        case 0: return Units::BuildUnitListString(units, Units::VolumetricFlowRateUnits);
        case 1: return Units::BuildUnitListString(units, Units::MassFlowRateUnits);
        case 2: return Units::BuildUnitListString(units, Units::VelocityUnits);
        // A Reynolds number has no dimension, so there is no family of units to list.
        case 3: return "None";
        default: return "";
        }
    case 3: return "Pressure Loss";
    case 4:
        if (code == 0) return Units::BuildUnitListString(units, Units::LengthUnits);
        if (code == 1) {
            const std::string pressure = Units::BuildUnitListString(units, Units::PressureUnits);
            const std::string differential = Units::BuildUnitListString(units, Units::PressureDifferentialUnits);
            // The bar is set only between two texts that are both filled; otherwise it would add
            // an empty choice at one end.
            if (pressure.empty()) return differential;
            return differential.empty() ? pressure : pressure + "|" + differential;
        }
        return "";
    case 6: return Units::BuildUnitListString(units, Units::PowerUnits);
    default: return "";
    }
}

// A mode other than 0 or 1 leaves the combo as it was, with the entries of an earlier call still
// in it.
void FillFlowUnitsCombo(const Units::UnitsModelModuleState& units, int16_t mode, platform::ui::ComboBox& combo) {
    if (mode == 0) Units::FillVolumetricFlowUnitsList(units, combo);
    else if (mode == 1) Units::FillMassFlowUnitsList(units, combo);
}

void FillInitialValueUnitsCombo(const Units::UnitsModelModuleState& units, int16_t mode, platform::ui::ComboBox& combo,
                                bool) {
    if (mode != 0 && mode != 1) return;
    const int family = mode == 0 ? Units::LengthUnits : Units::PressureUnits;
    Units::FillUnitsList(units, combo, family);
    // The preferences are indexed by unit family, so the same number picks both the list and its
    // preferred unit. If that unit is not listed, the selection stays as the filling left it.
    const std::string& preferred = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
    const int at = CommonControls::FindComboIndexByText(combo, preferred, false, false);
    if (at >= 0) combo.setListIndex(at);
}

// On false the combo is unchanged, so a caller that needs a certain unit must look at the result.
bool SelectListedUnit(platform::ui::ComboBox& combo, const std::string& text) {
    const int at = CommonControls::FindComboIndexByText(combo, text, false, false);
    if (at < 0) return false;
    combo.setListIndex(at);
    return true;
}

void LoadElevationControls(const Units::UnitsModelModuleState& families, platform::ui::TextBox& box,
                           platform::ui::ComboBox& units, float elevation, const std::string& unitText) {
    Units::FillLengthUnitsList(families, units);
    // The units must be listed before one can be selected. The box is emptied first and gets the
    // number only when its unit was found, so an elevation is never shown next to a unit it was
    // not given in.
    box.setText("");
    if (SelectListedUnit(units, unitText))
        box.setText(CommonNumbers::textOfSingle(elevation));
}

void SplitRpmText(std::string& text, std::string& rest) { CommonStrings::SplitRpmText(text, rest); }

std::string TextBeforeTab(const std::string& text) {
    // Without a tab, find returns npos and substr then takes the whole text, so plain texts pass
    // through and are merely trimmed.
    return TextBasics::trimmed(text.substr(0, text.find('\t')));
}

void SetIconKeyRotation(std::string& iconKey, int16_t rotation) {
    if (iconKey.empty()) return;
    // The last character of the key is its rotation digit and is replaced, not appended: a key
    // ending in 0 ends in 3 after rotation 3. The remainder keeps it to one digit, so the key's
    // length stays the same.
    iconKey.back() = static_cast<char>('0' + rotation % 10);
}

bool IsJunctionSelected(const Model& model, int16_t jctIndex) {
    const CJctCommon* jct = model.JunctionAt(jctIndex);
    // An index for which the model has no junction counts as not selected.
    return jct && jct->Selected;
}

int IconSizePercentToIndex(int percent) {
    switch (percent) {
        case 25: return 3;
        case 50: return 2;
        case 75: return 1;
        // Index 0 takes full size and also every percentage not listed, such as 60.
        default: return 0;
    }
}

int32_t GetHighlightBackColor() { return 0xFFFF00; }

// The sense is inverted: true means that highlighting is switched off.
bool IsPreferenceFlagOff() { return !IOFILES::SettingsState().HighlightPrefs.Highlight; }

std::string CurveEquationText(int16_t flowOption, int16_t pressureOption, int16_t fitType, int16_t order) {
    static const char* const kFlow[] = {"Q", "m'", "V", "Re"};
    // A flow option outside 0 to 3 falls back to Q, which also keeps the index inside the table.
    const std::string x = flowOption >= 0 && flowOption <= 3 ? kFlow[flowOption] : "Q";
    std::string y;
    switch (pressureOption) {
    case 0: y = "dH"; break;
    case 4: y = "Cv"; break;
    case 6: y = "Heat Rate"; break;
    default: y = "dP"; break;
    }
    // A valve's Cv is a curve against its pressure difference, whose option the first code then carries.
    const std::string xText = pressureOption == 4 ? (flowOption == 0 ? "dH" : "dP") : x;
    if (fitType == 2) return y + " = f(" + xText + "), interpolated from X-Y data";
    // This form describes K, so the quantity chosen in y does not appear in it.
    if (fitType == -2) return "K = a + b" + xText + " + c" + xText + "^2 + d" + xText + "^e";
    if (fitType != 1) return {};
    static const char* const kLetters[] = {"a", "b", "c", "d", "e"};
    // The order is held between 0 and 4, as there are five letters: -1 gives "dP = a", and 7 ends
    // with the term in e.
    const int last = order < 0 ? 0 : order > 4 ? 4 : order;
    // With flow option 0, pressure option 0 and order 2 this grows to "dH = a + bQ + cQ^2"; the
    // first power is written without an exponent.
    std::string text = y + " = a";
    for (int i = 1; i <= last; ++i)
        text += std::string(" + ") + kLetters[i] + xText + (i > 1 ? "^" + std::to_string(i) : "");
    return text;
}

void ShowCurveEquation(int16_t flowOption, int16_t pressureOption, int16_t fitType, int16_t order,
                       platform::ui::Image& picture) {
    // An earlier call for a pressure-ratio curve may have hidden the picture, so it is shown again
    // first.
    picture.setVisible(true);
    // A pressure-ratio curve has no equation picture.
    if (fitType == -4) {
        picture.setVisible(false);
        return;
    }
    const std::string text = CurveEquationText(flowOption, pressureOption, fitType, order);
    // For a fit type without an equation the text is empty, and the picture keeps what it showed
    // before.
    if (!text.empty()) picture.setPicture("equation:" + text);
}

}  // namespace Junction
