// The entry checks of the junction dialogs: junction number, pressures, temperatures and the initial guesses.
#include "ui/common/Junction.h"

#include "files/Model.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "units/controls/NumberWithUnits.h"
#include "units/Units.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

#include "platform/Prompt.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "model/junctions/JunctionsState.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace Junction {

namespace {

std::string numberText(double value) { return CommonNumbers::textOfSingle(static_cast<float>(value)); }

void refuse(const std::string& message) {
    platform::Beep();
    platform::MsgBox(message, platform::vbExclamation);
}

void focusWhole(platform::ui::TextBox& box) {
    if (box.isEffectivelyEnabled() && box.isEffectivelyVisible()) {
        box.SetFocus();
        box.selectAll();
    }
}

template <class T>
T* named(platform::ui::Form& form, const char* name) {
    return dynamic_cast<T*>(form.findControl(name));
}

// An entry's number as an absolute pressure or temperature, in the solver's unit, read in the unit of its list.
double absolute(int family, platform::ui::TextBox& box, platform::ui::ComboBox& units, double value) {
    return NumberWithUnits(std::string(), box, units, family).toSolverUnit(value);
}

// A junction number is free when no junction of any scenario carries it.
bool isJctNumberFree(const Model& model, int16_t number) {
    if (number < 1 || number > 30000) return false;
    if (auto* tags = Link<JctTagRegister>::get())
        for (int16_t tag : tags->JctTags())
            if (tag == number) return false;
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i)
        if (const CJctCommon* jct = model.JunctionAt(i); jct && jct->Number() == number) return false;
    return true;
}

bool isJctNumberUsedInParent(int16_t number) {
    auto* scenarios = Link<JctScenarios>::get();
    return scenarios && scenarios->IsTagUsedInParents(kJunctionObjectKind, number);
}

}  // namespace

void ValidateJctNumberText(JunctionDialog& dialog, bool& failed) {
    auto* box = named<platform::ui::TextBox>(dialog.DialogForm(), "TXT_JctNumber");
    if (!box || TextBasics::trimmed(box->text()).empty()) return;
    const std::string entered = box->text();
    auto restore = [&] {
        if (dialog.FormJctObj) box->setText(std::to_string(dialog.FormJctObj->Number()));
        focusWhole(*box);
        failed = true;
    };
    const auto value = enteredNumber(entered, 32767.49);
    if (!value) {
        refuse(std::string("Only integers are allowed for junction label numbers.") +
                         " Please select a new junction label.");
        restore();
        return;
    }
    const auto number = static_cast<int16_t>(std::nearbyint(*value));
    if (number < 1 || number > 30000) {
        refuse(std::string("All junction numbers must be integers between") + " 0 and " + "30000" +
                         ". Please select a new junction number.");
        restore();
        return;
    }
    box->setText(std::to_string(number));
    const Model model = dialog.DialogModel();
    const int16_t index = dialog.CurrentJctIndex;
    const JunctionsModelModuleState& junctions = model.JunctionList();
    const CJctCommon* edited = index > 0 && static_cast<size_t>(index) < junctions.Junctions.size()
                                   ? junctions.Junctions[static_cast<size_t>(index)].get()
                                   : nullptr;
    if (edited && edited->Number() == number) return;
    if (!isJctNumberFree(model, number)) {
        refuse("A junction has already been assigned '" + TextBasics::trimmed(entered) +
                         "' as a label number in one or more scenarios.\nPlease select one that is not currently being used.");
        restore();
        return;
    }
    if (edited && isJctNumberUsedInParent(edited->Number())) {
        const std::string question =
            std::string("This junction exists in one or more parent scenarios.") +
            " If you change the junction number all junction data will become permanently disconnected from the parent scenario." +
            "\n\nDo you want to change the junction number here?";
        if (platform::MsgBox(question, platform::vbOKCancel + platform::vbQuestion + platform::vbDefaultButton2) !=
            platform::vbOK)
            restore();
    }
}

// Each is the field the box and its unit list make, checked as every such field is.
void ValidatePressureText(platform::ui::TextBox& box, platform::ui::ComboBox& units, const std::string& name,
                          bool& failed) {
    failed |= NumberWithUnits(name, box, units, Units::PressureUnits).refusedBelowAbsoluteZero();
}

void ValidatePressureTextRelief(platform::ui::TextBox& box, platform::ui::ComboBox& units, const std::string& name,
                                bool& failed) {
    ValidatePressureText(box, units, name, failed);
}

void ValidateTemperatureText(platform::ui::TextBox& box, platform::ui::ComboBox& units, bool& failed) {
    failed |= NumberWithUnits(std::string(), box, units, Units::TemperatureUnits).refusedBelowAbsoluteZero();
}

void ValidateElevationText(JunctionDialog& dialog, bool& failed) {
    auto* box = named<platform::ui::TextBox>(dialog.DialogForm(), "TXT_Elevation");
    if (!box || TextBasics::trimmed(box->text()).empty()) return;
    const auto value = CommonNumbers::doubleFromLocaleText(TextBasics::trimmed(box->text()));
    if (value && std::isfinite(*value) && std::fabs(*value) <= FLT_MAX) return;
    refuse("Improper entry for elevation.");
    focusWhole(*box);
    failed = true;
}

void ValidateInitialPressureText(JunctionDialog& dialog, bool& failed) {
    platform::ui::Form& form = dialog.DialogForm();
    auto* box = named<platform::ui::TextBox>(form, "TXT_InitialPressure");
    auto* units = named<platform::ui::ComboBox>(form, "CMB_InitialPressureUnits");
    if (!box || box->text().empty()) return;
    const auto value = enteredNumber(box->text());
    if (!value) {
        refuse("Improper entry for initial HGL/Pressure.");
        focusWhole(*box);
        failed = true;
        return;
    }
    // Global edit offers the guess as a head too; a head may be negative.
    auto* asHead = dynamic_cast<platform::ui::OptionButton*>(form.findControl("OPT_InitialHead", 0));
    const bool enteredAsHead = asHead && asHead->value();
    double converted = *value;
    // Without a unit list the number is in the solver's unit already.
    if (!enteredAsHead && *value < 0 && units) converted = absolute(Units::PressureUnits, *box, *units, *value);
    if (!enteredAsHead && converted < 0) {
        refuse(std::string("Negative initial pressures are not physically possible.") +
                         " Please enter a new initial pressure.");
        box->setText(numberText(-*value));
        focusWhole(*box);
        failed = true;
        return;
    }
    box->setText(numberText(*value));
}

void ValidateInitialTemperatureText(JunctionDialog& dialog, bool& failed) {
    platform::ui::Form& form = dialog.DialogForm();
    auto* box = named<platform::ui::TextBox>(form, "TXT_InitialTemperature");
    auto* units = named<platform::ui::ComboBox>(form, "CMB_InitialTemperatureUnits");
    if (!box || box->text().empty()) return;
    const auto value = enteredNumber(box->text());
    if (!value) {
        refuse("Improper entry for initial temperature.");
        focusWhole(*box);
        failed = true;
        return;
    }
    if (*value < 0 && (units ? absolute(Units::TemperatureUnits, *box, *units, *value) : *value) < 0) {
        refuse(std::string("Negative initial temperatures are not physically possible.") +
                         " Please enter a new initial temperature.");
        box->setText(numberText(-*value));
        focusWhole(*box);
        failed = true;
        return;
    }
    box->setText(numberText(*value));
}

}  // namespace Junction
