// The design alerts tab: minimum and maximum limits on pipe results, kept in a working list until OK.
#include "ui/dialogs/pipe/PipeForm.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"
#include "files/FilesState.h"

#include <utility>

using namespace platform;
using namespace platform::ui;

namespace {

// The pipe results an alert can watch, by output parameter number, with the heading they are shown by.
const std::pair<int16_t, const char*> kAlertParameters[] = {
    {3, "Vol. Flow Rate"},        {4, "Mass Flow Rate"},         {7, "Velocity"},
    {10, "Pressure Static"},      {13, "Pressure Stagnation"},   {23, "Pressure Gradient Stag. Total"},
    {34, "Temperature Static"},   {37, "Temperature Stagnation"}, {41, "Enthalpy Static"},
    {44, "Enthalpy Stagnation"},  {85, "Mach Number"},
};

// A number missing from the table still gets a readable label, so a stored limit on parameter 99
// is listed as "Parameter 99" instead of a blank.
std::string alertParameterName(int16_t parameter) {
    for (const auto& [number, name] : kAlertParameters)
        if (number == parameter) return name;
    return "Parameter " + std::to_string(parameter);
}

// False for an unknown parameter as well as for one without units. A true result also proves that
// param() found the parameter, and CMB_AvailableDL_Click relies on that when it dereferences the
// pointer without a check of its own.
bool usesUnits(const Model& model, int16_t parameter) {
    const COutputParam* output = model.Files().PipeOutputParams.param(parameter);
    return output && output->UsesUnits != 0 && output->UnitType >= 0;
}

}  // namespace

void PipeForm::FillAvailableDesignAlerts() {
    CMB_AvailableDL.Clear();
    for (const auto& [number, name] : kAlertParameters) {
        CMB_AvailableDL.AddItem(name);
        // The parameter number travels as item data, so the handlers depend neither on the row
        // order nor on the heading text.
        CMB_AvailableDL.setItemData(CMB_AvailableDL.newIndex(), number);
    }
}

void PipeForm::CMB_AvailableDL_Click() {
    if (CMB_AvailableDL.listIndex() < 0) return;
    const int16_t parameter = static_cast<int16_t>(CMB_AvailableDL.itemData(CMB_AvailableDL.listIndex()));
    if (usesUnits(model_, parameter)) {
        CMB_DLUnits.setEnabled(true);
        Units::FillUnitsList(model_.ModelUnits(), CMB_DLUnits, model_.Files().PipeOutputParams.param(parameter)->UnitType);
    } else {
        // BTN_AddDL_Click stores whatever text this box holds, so a unit left from the parameter
        // chosen before must not stay behind.
        CMB_DLUnits.Clear();
        CMB_DLUnits.setEnabled(false);
    }
}

void PipeForm::BTN_AddDL_Click() {
    if (CMB_AvailableDL.listIndex() < 0 || TextBasics::trimmed(TXT_DLValue.text()).empty()) return;
    const int16_t parameter = static_cast<int16_t>(CMB_AvailableDL.itemData(CMB_AvailableDL.listIndex()));
    // 1 is a minimum and 2 a maximum, the same codes that the pipe's own limits carry in MinMax.
    const int16_t kind = OPT_MinMaxDL[1].value() ? int16_t{1} : int16_t{2};
    // A parameter can have one minimum and one maximum. Value and unit take no part in the test,
    // so changing a limit means removing it first and adding it again.
    for (const DesignAlert& a : alerts_)
        if (a.parameter == parameter && a.minMax == kind) {
            MsgBox("You have already added that design alert.", vbExclamation);
            return;
        }
    alerts_.push_back({parameter, kind, CommonNumbers::ParseSingle(TXT_DLValue.text()),
                       TextBasics::trimmed(CMB_DLUnits.text())});
    // The row is appended right after the alert, which keeps row k of the list and alerts_[k] the
    // same alert. BTN_RemoveDL_Click depends on that match.
    AddDesignAlertToList(alerts_.size() - 1);
    // With no parameter chosen, another click on the add button stops at the first test instead of
    // reporting a duplicate.
    CMB_AvailableDL.setListIndex(-1);
    OPT_MinMaxDL[1].setValue(true);
    TXT_DLValue.setText("");
    CMB_DLUnits.Clear();
    UpdateDesignAlertsTabIcon();
}

void PipeForm::BTN_RemoveDL_Click() {
    const int row = LST_DefinedDL.listIndex();
    if (row < 0 || static_cast<size_t>(row) >= alerts_.size()) return;
    LST_DefinedDL.RemoveItem(row);
    // Uses the row number read before RemoveItem, because removing the row can change the list's
    // selection.
    alerts_.erase(alerts_.begin() + row);
    UpdateDesignAlertsTabIcon();
}

void PipeForm::AddDesignAlertToList(size_t k) {
    const DesignAlert& a = alerts_.at(k);
    // For example, parameter 7 with code 2 and value 5 reads "Velocity Maximum = 5", followed by
    // the unit in parentheses if the parameter uses one.
    std::string text = alertParameterName(a.parameter) + (a.minMax == 1 ? " Minimum = " : " Maximum = ") +
                       CommonNumbers::textOfSingle(a.value);
    if (usesUnits(model_, a.parameter)) text += "  (" + a.units + ")";
    LST_DefinedDL.AddItem(text);
}

void PipeForm::ShowDesignAlerts() {
    LST_DefinedDL.Clear();
    alerts_.clear();
    const CPipe& w = *FormPipeObj;
    // Design limits are numbered from 1. A null one is skipped in both the list and alerts_, so
    // the two stay in step.
    for (int16_t i = 1; i <= w.NumDesignLimits(); ++i) {
        const CDesignLimit* limit = w.DesignLimit(i);
        if (!limit) continue;
        alerts_.push_back({limit->Parameter, limit->MinMax, limit->Value, limit->Units});
        AddDesignAlertToList(alerts_.size() - 1);
    }
    UpdateDesignAlertsTabIcon();
}

void PipeForm::CollectDesignAlerts() {
    CPipe& w = *FormPipeObj;
    // The pipe's limits are replaced as a whole: without this clearing, alerts removed in the
    // dialog would stay on the pipe and the others would be added again. An empty working list
    // leaves none.
    w.ClearAllDesignLimits();
    for (const DesignAlert& a : alerts_) w.AddDesignLimit(a.parameter, a.minMax, a.value, a.units);
}

void PipeForm::UpdateDesignAlertsTabIcon() {
    // A tab that holds data shows a mark and keeps only its two trailing blanks.
    TAB_Specs.setTabCaption(3, LST_DefinedDL.listCount() > 0 ? "Desi&gn Alerts  " : "  Desi&gn Alerts  ");
    TAB_Specs.setTabPicture(3, LST_DefinedDL.listCount() > 0 ? "IMG_DesignAlert" : "");
}
