/*
 * Moves a tank junction's data between the form's working copy and the controls of the tank
 * dialog. ShowJctData fills the controls, ValidateForm checks their text, and CollectJctData
 * writes them back, with the transient and loss factor parts handed to the two helper bases. Those
 * bases call back through TransientBlock, TransientValueHeader and SetPipeFactors for what is
 * particular to a tank. Units and fluids are listed from model_, the model the dialog was made
 * for.
 */
#include "ui/dialogs/junction/TankForm.h"

#include "ui/common/Junction.h"
#include "ui/dialogs/junction/PressureJctForm.h"

#include "fluids/SystemProperties.h"
#include "model/junctions/CJctTank.h"
#include "units/controls/UnitLists.h"

#include "foundation/CommonStrings.h"
#include "foundation/controls/CommonControls.h"
#include "fluids/FluidsState.h"

using namespace platform::ui;

namespace {

// The order of the captions fixes the tab indexes used elsewhere: 0 holds the tank conditions, 1
// the loss factors and 2 the transient. The constructor passes 1 and 2 to the helper bases, so
// moving a caption means changing those too.
const JunctionFormLayout kTankLayout{"TankForm",
                                 "Tank Specifications",
                                 2,
                                 {"  Tank Mode&l  ", "  Loss Coefficient&s  ", "  &Transient  ", "  O&ptional  ",
                                  "  Optimi&zation  ", "  No&tes  ", "  &Status  "},
                                 541};
const char* const kElevationCaption = "Ele&vation";
const char* const kCenterline = " (Distance to Centerline)";

}  // namespace

TankForm::TankForm(Model model)
    : JunctionForm(model, kTankLayout), TransientEventTab(*this, 2), PipeLossGrid(*this, 1, {600, 500, 1000, 1000}) {
    FRM_TankConditions.setCaption("Tank Conditions");
    FRM_TankConditions.setContainer(&FRM_TabFolder[0]);
    for (Control* c : std::initializer_list<Control*>{&LBL_HGL, &TXT_Pressure, &CMB_PressureUnits, &LBL_Temperature,
                                                       &TXT_Temperature, &CMB_TemperatureUnits, &LBL_Fluid, &CMB_Fluid})
        c->setContainer(&FRM_TankConditions);
    CHK_BalanceEnergy.setContainer(&FRM_TabFolder[0]);
    CHK_BalanceConcentration.setContainer(&FRM_TabFolder[0]);
    // Hidden, but still filled by ShowJctData and read by CollectJctData, so a stored flag
    // survives an OK unchanged.
    CHK_BalanceConcentration.setVisible(false);
    LBL_HGL.setCaption("Pressu&re:");
    LBL_Temperature.setCaption("Temperat&ure:");
    LBL_Fluid.setCaption("&Fluid:");
    CHK_BalanceEnergy.setCaption("Bala&nce Energy in Tank");
    LBL_NeededPipes.setCaption("At least one connecting pipe is needed.");
}

// The cast is to a reference, so a type object that is not a tank throws std::bad_cast instead of
// giving null.
CJctTank& TankForm::tank() const { return dynamic_cast<CJctTank&>(TypeObject()); }

JctExtendedTimeBlock& TankForm::TransientBlock() { return tank(); }

// The absolute heading takes its unit from the pressure combo's current text, for example
// "Pressure" over "(psia)".
std::string TankForm::TransientValueHeader(bool relative) {
    return relative ? std::string("% Pressure\r\nof Steady State") : "Pressure\r\n(" + CMB_PressureUnits.text() + ")";
}

// Writes to the type object passed in and not to tank(), so the caller decides which junction
// receives the factors.
void TankForm::SetPipeFactors(CJctType& type, int16_t position, float kIn, float kOut) {
    auto& typed = dynamic_cast<CJctTank&>(type);
    typed.K_In(position, kIn);
    typed.K_Out(position, kOut);
}

// Only the global template needs this extra step; CollectPipeFactors handles the factors during
// CollectJctData.
void TankForm::AfterWriteBack(CJctCommon& target) {
    if (FormUsage() == Junction::kUsageGlobalTemplate) StoreTemplateFactors(target);
}

void TankForm::AfterWorkingCopyLoaded() {
    AddTemplatePipe(model_, *this, *FormJctObj);
    // Four columns to match the four widths given to PipeLossGrid, set before those widths are
    // applied.
    GRD_PipeData.setCols(4);
    SetPipeGridColumnWidths();
    CHK_BalanceEnergy.setEnabled(true);
    CHK_BalanceConcentration.setEnabled(true);
}

void TankForm::LoadForm() {
    JunctionForm::LoadForm();
    PlacePipeGridCursor();
}

void TankForm::FillUnitLists() {
    Units::FillPressureUnitsList(model_.ModelUnits(), CMB_PressureUnits);
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_TemperatureUnits);
    FillFluidCombo(model_, CMB_Fluid);
}

void TankForm::ShowJctData() {
    // The previous state is put back at the end instead of plain false, so a call made during a
    // longer load does not end that load's loading state early.
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctTank& t = tank();
    Junction::FillJctNameCombo(*this);
    ShowCustomName();
    // The caption is built anew from the constants each time. Adding to the current caption would
    // repeat the centerline text on every showing.
    FRM_Elevation.setCaption(model_.SystemProperties().AccelerationSource == 1 ? std::string(kElevationCaption) + kCenterline
                                                                      : std::string(kElevationCaption));
    ShowValue(TXT_Pressure, CMB_PressureUnits, t.SurfacePressure, t.SurfacePressureUnits);
    ShowValue(TXT_Temperature, CMB_TemperatureUnits, t.Temperature, t.TemperatureUnits);
    if (CommonStrings::IsStringDefined(t.Fluidname)) SelectText(CMB_Fluid, t.Fluidname);
    CHK_BalanceEnergy.setValue(t.BalanceEnergy ? vbChecked : vbUnchecked);
    CHK_BalanceConcentration.setValue(t.BalanceConcentration ? vbChecked : vbUnchecked);
    ShowTransientData();
    JunctionForm::ShowJctData();
    ShowPipeRows();
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

// There is no early return: each check is called whatever the earlier ones found, and the result
// is true only if none set the flag.
bool TankForm::ValidateForm() {
    bool failed = false;
    // Without a model junction there is no number to check. An emptied number box is refilled with
    // the junction's present number and does not count as an error.
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    Junction::ValidatePressureText(TXT_Pressure, CMB_PressureUnits, "Pressure", failed);
    Junction::ValidateTemperatureText(TXT_Temperature, CMB_TemperatureUnits, failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    return !failed;
}

void TankForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctTank& t = tank();
    ReadValue(TXT_Pressure, CMB_PressureUnits, t.SurfacePressure, t.SurfacePressureUnits);
    ReadValue(TXT_Temperature, CMB_TemperatureUnits, t.Temperature, t.TemperatureUnits);
    t.BalanceEnergy = CHK_BalanceEnergy.value() == vbChecked;
    t.BalanceConcentration = CHK_BalanceConcentration.value() == vbChecked;
    // An empty choice is stored as the word "None", not as an empty string.
    t.Fluidname = CMB_Fluid.text().empty() ? std::string("None") : CMB_Fluid.text();
    CollectOptimizeFlag();
    CollectTankTransientData();
    CollectPipeFactors();
    // Runs last, when all the dialog's values are in the working copy, so that it judges the
    // finished data.
    DetachChangedCustomData();
}

// CollectTransientData must come first, because the point counts tested below are those it has
// just stored.
void TankForm::CollectTankTransientData() {
    CollectTransientData();
    CJctTank& t = tank();
    // A negative index, meaning no option is selected, becomes 0.
    t.TransientSpecialCondition = static_cast<int16_t>(std::max(0, SelectedIndex(OPT_ApplyTransient)));
    const CRawDataSet* first = t.TransientData(0);
    const CRawDataSet* second = t.TransientData(1);
    // Either table alone keeps the transient model. It is reset only when both are missing or have
    // no points.
    if ((!first || first->NumDataPoints() == 0) && (!second || second->NumDataPoints() == 0))
        t.TransientModel = TankTransientModel::None;
}

void TankForm::KeepDialogDataAfterCustom() {
    // Taken before the transient entries are collected, so the snapshot does not depend on them.
    customSnapshot_ = CustomSnapshot();
    CollectTankTransientData();
}

void TankForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    PaintTransientHighlight(on);
    // The hint needs a junction index above 0, which leaves out the template, and a working copy,
    // which is tested before its pipes are counted.
    LBL_NeededPipes.setVisible(on && CurrentJctIndex > 0 && FormJctObj && FormJctObj->NumberOfPipes() == 0);
    for (Control* c : std::initializer_list<Control*>{&TXT_Elevation, &TXT_Pressure, &TXT_Temperature, &LBL_NeededPipes,
                                                       &CMB_Fluid})
        c->setBackColor(on ? lit : vbWindowBackground);
}

// Compares the text itself, so the tab is marked for anything in the box other than exactly "1".
void TankForm::RefreshOptionalTabMark() { MarkTab("Optional", TXT_DesignFactorJct.text() != "1", "IMG_Optional"); }

void TankForm::AfterTabChange() {
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
}
