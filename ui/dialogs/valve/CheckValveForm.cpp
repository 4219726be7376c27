/*
 * Shows, checks and stores the settings of one check valve, adding the pressure difference that
 * reopens it to the loss handling of CvLossValveForm. ShowJctData copies the valve into the
 * controls, ValidateForm gathers refusals without changing the valve's loss or pressure values,
 * and CollectJctData writes the controls back. All three reach the valve through check(), so they
 * work on the junction's own object, not on a copy. The loading flag marks the time when the
 * controls are being filled by code and not by the user.
 */
#include "ui/dialogs/valve/CheckValveForm.h"

#include "ui/common/Junction.h"

#include "model/valves/CJctCheckValve.h"
#include "units/controls/UnitLists.h"

#include "foundation/controls/CommonControls.h"

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kCheckValveLayout{
    "CheckValveForm",
    "Check Valve Specifications",
    10,
    {"  Valve Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "},
    591};

}  // namespace

CheckValveForm::CheckValveForm(Model model) : CvLossValveForm(model, kCheckValveLayout, {0, 1, 2, 3}, {0, 1, 2}) {
    LBL_xt.setCaption("Xt:");
    LBL_FL.setCaption("FL:");
    LBL_FD.setCaption("FD:");
    LBL_ID.setCaption("Valve ID:");
    BTN_CVGuide.setCaption("Guide for Xt, FL and FD...");
    FRM_BaseAreaType.setCaption("&Basis Area for Loss Model");
    OPT_SpecialCondition[1].setCaption("Close&d");
    OPT_SpecialCondition[2].setCaption("Ope&n");
    LBL_Constraints.setCaption("Constraint &Sets:");
    BTN_SelectConstraint[2].setCaption("I&nvert");
    FRM_DeltaPressure.setCaption("Delta &Pressure to Reopen");
    // The group goes on the first tab, Valve Model, and the box and its unit list go inside the
    // group, so they move and show with it.
    FRM_DeltaPressure.setContainer(&FRM_TabFolder[0]);
    TXT_DeltaPressure.setContainer(&FRM_DeltaPressure);
    CMB_DeltaPressureUnits.setContainer(&FRM_DeltaPressure);
    LayOutLossPage({frame(FRM_DeltaPressure, {row({item(TXT_DeltaPressure), item(CMB_DeltaPressureUnits)})})});
}

// The cast is to a reference, so a type object of another class throws std::bad_cast instead of
// giving null.
CJctCheckValve& CheckValveForm::check() const { return dynamic_cast<CJctCheckValve&>(TypeObject()); }

void CheckValveForm::FillUnitLists() {
    CvLossValveForm::FillUnitLists();
    // The re-open difference is never given as a head.
    CMB_DeltaPressureUnits.Clear();
    Units::FillPressureDifferentialUnitsList(model_.ModelUnits(), CMB_DeltaPressureUnits);
}

void CheckValveForm::ShowJctData() {
    // The earlier flag is kept and put back at the end, so a call made while the form is already
    // loading doesn't end that loading early.
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctCheckValve& v = check();
    ShowCustomName();
    TXT_DeltaPressure.setText("");
    ShowLossData();
    reopenPressure.show(v.DeltaPressure, v.DeltaPressureUnits);
    ShowLossMultipliers(v);
    ShowBaseArea(v);
    ShowConstraints(v);
    JunctionForm::ShowJctData();
    RawDataFileName = FormJctObj->RawDataFileName;
    // Selected after the base class has shown its part, so that the choice of "Open" is the one
    // that stands.
    if (FormJctObj->SpecialCondition() == 2) SelectOption(OPT_SpecialCondition, 2);
    UpdateOptimizeTabIcon(CostOptionShown());
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

bool CheckValveForm::ValidateForm() {
    // Every check adds to this flag with |= or by reference, so one refusal doesn't stop the later
    // checks from running.
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        // A blank number is not refused: it is filled with the number the model junction already
        // has.
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    failed |= restrictedArea.refused();
    // A disabled box can't be corrected by the user, so it is left out of the check. The base area
    // below follows the same rule.
    if (TXT_DeltaPressure.enabled())
        failed |= reopenPressure.refused();
    ValidateLossData(failed, "Valve xt");
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    AskRawData(failed);
    return !failed;
}

void CheckValveForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctCheckValve& v = check();
    CollectLossData();
    // The dialog has no control for this type or for the valve state below, so both get a fixed
    // value at each collect.
    v.DeltaPressureType = 1;
    reopenPressure.read(v.DeltaPressure, v.DeltaPressureUnits);
    v.ValveState = 0;
    CollectBaseArea(v);
    CollectMultiplierTable();
    CollectConstraints(v);
    CollectOptimizeFlag();
    CollectRawData();
    // Runs last, when all the collected values are already in the junction.
    DetachChangedCustomData();
}

void CheckValveForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    const int32_t fill = on ? lit : vbWindowBackground;
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setBackColor(on ? lit : vbButtonFace);
    for (TextBox* box : {&TXT_Loss, &TXT_Elevation, &TXT_DeltaPressure}) box->setBackColor(fill);
    if (LossIndex() == 0) TXT_xt.setBackColor(fill);
    // A disabled area box stays grey even while the highlight is on, so it isn't mistaken for a
    // required entry.
    if (TXT_UserBaseArea.enabled()) TXT_UserBaseArea.setBackColor(fill);
    else TXT_UserBaseArea.setBackColor(vbButtonFace);
}

// The design factor is compared as text, so "1" leaves the tab unmarked while "1.0" marks it.
// Either special condition, Closed or Open, marks it too.
void CheckValveForm::RefreshOptionalTabMark() {
    const bool marked =
        TXT_DesignFactorJct.text() != "1" || OPT_SpecialCondition[1].value() || OPT_SpecialCondition[2].value();
    MarkTab("Optional", marked, "IMG_Optional");
}
