#include "ui/curvefit/WeightDensityConversionForm.h"

#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"

using namespace platform;
using namespace platform::ui;

WeightDensityConversionForm::WeightDensityConversionForm(const Units::UnitsModelModuleState& units)
    : Form("WeightDensityConversionForm", "Unit Weight/Density Conversion"), units_(units) {
    LBL_Explanation.setCaption(
        "A pipe material density can be obtained for any pipe if the pipe ID and OD are specified, along with the "
        "weight per unit length for that ID and OD. Any nominal size and schedule can be used. The formula is rho = "
        "weight / length / (pi/4 * (OD^2 - ID^2)).");
    LBL_Explanation.setWordWrap(true);
    LBL_ID.setCaption("&Inside Diameter:");
    LBL_OD.setCaption("Outside &Diameter:");
    LBL_UnitWeight.setCaption("&Weight Per Unit Length:");
    LBL_MaterialDensity.setCaption("De&nsity (Calculated):");
    BTN_Convert.setCaption("Calculate Densit&y");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Convert.setEnabled(false);
    BTN_OK.setEnabled(false);

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Unload, [this](EventArgs&) { Form_Unload(); });
    for (TextBox* box : {&TXT_ID, &TXT_OD, &TXT_UnitWeight})
        box->on(Event::Change, [this](EventArgs&) { DimensionChanged(); });
    CMB_DiameterUnits.on(Event::Click, [this](EventArgs&) { TXT_MaterialDensity.setText(""); });
    CMB_UnitWeightUnits.on(Event::Click, [this](EventArgs&) { TXT_MaterialDensity.setText(""); });
    CMB_DensityUnits.on(Event::Click, [this](EventArgs&) { CMB_DensityUnits_Click(); });
    TXT_MaterialDensity.on(Event::Change, [this](EventArgs&) { TXT_MaterialDensity_Change(); });
    BTN_Convert.on(Event::Click, [this](EventArgs&) { BTN_Convert_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { Hide(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
}

void WeightDensityConversionForm::Form_Load() {
    CommonControls::CenterForm(*this);
    Units::FillDensityUnitsList(units_, CMB_DensityUnits);
    Units::FillUnitsList(units_, CMB_UnitWeightUnits, Units::WeightPerLengthUnits);
    Units::FillDiameterUnitsList(units_, CMB_DiameterUnits);
    CommonControls::SetTextBoxReadOnly(TXT_MaterialDensity, true);
}

void WeightDensityConversionForm::Form_Unload() {
    if (Form* main = mainForm(); main && main != this && main->isLoaded()) main->SetForeground();
}

void WeightDensityConversionForm::DimensionChanged() {
    TXT_MaterialDensity.setText("");
    BTN_Convert.setEnabled(CommonNumbers::ParseSingle(TXT_ID.text()) > 0.0f &&
                           CommonNumbers::ParseSingle(TXT_OD.text()) > 0.0f &&
                           CommonNumbers::ParseSingle(TXT_UnitWeight.text()) > 0.0f);
}

void WeightDensityConversionForm::TXT_MaterialDensity_Change() { BTN_OK.setEnabled(!TXT_MaterialDensity.text().empty()); }

void WeightDensityConversionForm::CMB_DensityUnits_Click() {
    if (!TXT_MaterialDensity.text().empty() && BTN_Convert.enabled()) BTN_Convert_Click();
}

void WeightDensityConversionForm::BTN_Convert_Click() {
    auto solver = [](const NumberWithUnits& field) { return static_cast<float>(field.inSolverUnit().value_or(0)); };
    const float id = solver(insideDiameter);
    const float od = solver(outsideDiameter);
    if (id >= od) {
        MsgBox("Pipe Outside Diameter must be greater than the Inside Diameter.", vbInformation);
        return;
    }
    const float rho = solver(unitWeight) / (0.785398175f * (od * od - id * id));
    TXT_MaterialDensity.setText(CommonNumbers::textOfSingle(static_cast<float>(density.inListUnit(rho))));
}
