/*
 * Runs the relief valve dialog on top of CvLossValveForm, adding the valve type and two pressures
 * to the loss page it inherits. ShowJctData fills the controls from the record, ValidateForm
 * checks the entries, CollectJctData writes them back, and CheckCollectedData compares the result
 * with the stored valve. The type options steer the rest: their click handler enables or empties
 * the exit pressure, and validation and highlighting follow that state. ShowJctData calls the same
 * handler under the loading flag, so that showing a record does not count as an edit.
 */
#include "ui/dialogs/valve/ReliefValveForm.h"

#include "platform/ui/LayoutLists.h"

#include "ui/common/Junction.h"

#include "model/junctions/JunctionServices.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/valves/CJctReliefValve.h"
#include "units/controls/UnitLists.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/PipesState.h"

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kReliefValveLayout{
    "ReliefValveForm",
    "Relief Valve Specifications",
    21,
    {"   Valve Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "},
    555};

// Index of the variable Cv option in OPT_Loss and the LossType stored for it. The list given to
// the base class has no 4, so the options run 0, 1, 2, 3, 5.
constexpr int kVariableCv = 5;

}  // namespace

ReliefValveForm::ReliefValveForm(Model model) : CvLossValveForm(model, kReliefValveLayout, {0, 1, 2, 3, 5}, {0, 1}) {
    OPT_Loss[5].setCaption("&Cv (Variable)");
    LBL_xt.setCaption("&Xt:");
    LBL_FL.setCaption("F&L:");
    LBL_FD.setCaption("F&D:");
    LBL_ID.setCaption("Valv&e ID:");
    BTN_CVGuide.setCaption("&Guide for Xt, FL and FD...");
    FRM_BaseAreaType.setCaption("Basis Area for Loss Model");
    TAB_Curve.setTabCaption(0, "  L&oss Multipliers  ");
    TAB_Curve.setTabCaption(1, "  Grap&h  ");
    TAB_Curve.setTabCaption(2, "  &Parameters and Constants   ");
    BTN_ScaleMultiplier.setCaption("C&alculate Multipliers");
    OPT_SpecialCondition[1].setCaption("&Failed Open");
    FRM_ValveType.setCaption("Valve Type");
    FRM_ValveType.setContainer(&FRM_TabFolder[0]);
    OPT_ValveType[1].setCaption("Relief Valve (&Internal)");
    OPT_ValveType[2].setCaption("Relief Valve (At E&xit)");
    OPT_ValveType[3].setCaption("Inline Exit (&Valve Between Two Pipes)");
    for (int i : OPT_ValveType.indexes()) {
        OPT_ValveType[i].setContainer(&FRM_ValveType);
        // `i` is captured by value, since the loop variable is gone by the time a click arrives.
        OPT_ValveType[i].on(Event::Click, [this, i](EventArgs&) { OPT_ValveType_Click(i); });
    }
    FRM_Pressure.setCaption("Cracking Pressure Difference");
    FRM_Pressure.setContainer(&FRM_TabFolder[0]);
    LBL_PressureControl.setCaption("Press&ure Difference:");
    LBL_BackPressure.setCaption("Exit Pre&ssure:");
    for (Control* c : std::initializer_list<Control*>{&LBL_PressureControl, &TXT_Pressure, &CMB_PressureUnits,
                                                       &LBL_BackPressure, &TXT_BackPressure, &CMB_BackPressureUnits})
        c->setContainer(&FRM_Pressure);
    LayOutLossPage({frame(FRM_ValveType, each(OPT_ValveType)),
                    frame(FRM_Pressure, {field(LBL_PressureControl, TXT_Pressure, &CMB_PressureUnits),
                                         field(LBL_BackPressure, TXT_BackPressure, &CMB_BackPressureUnits)})});
}

// The cast is to a reference, so a type object that is not a relief valve throws std::bad_cast.
CJctReliefValve& ReliefValveForm::relief() const { return dynamic_cast<CJctReliefValve&>(TypeObject()); }

void ReliefValveForm::FillUnitLists() {
    CvLossValveForm::FillUnitLists();
    CMB_PressureUnits.Clear();
    Units::FillPressureDifferentialUnitsList(model_.ModelUnits(), CMB_PressureUnits);
    CMB_BackPressureUnits.Clear();
    Units::FillPressureUnitsList(model_.ModelUnits(), CMB_BackPressureUnits);
}

bool ReliefValveForm::PanelReliefCvCurve() const { return PanelLossOption(kVariableCv); }

void ReliefValveForm::SetCurveFitTypeForChoice(int index) {
    // Variable Cv allows a single curve type: choosing it overwrites whatever the working copy
    // held, for instance the -2 of a variable K.
    if (index == kVariableCv) relief().CurveFitType = 2;
    else CvLossValveForm::SetCurveFitTypeForChoice(index);
}

void ReliefValveForm::BTN_ScaleMultiplier_Click() { Junction::CalcLossMultipliers(GRD_LossMultiplier, "cost", 2, 3); }

void ReliefValveForm::OPT_ValveType_Click(int index) {
    // The texts are read before anything changes, because disabling the exit box below also
    // empties it. Each value goes back only if its unit can be selected again, so a number never
    // returns beside a different unit.
    const std::string crack = TXT_Pressure.text();
    const std::string crackUnits = CMB_PressureUnits.text();
    const std::string exit = TXT_BackPressure.text();
    const std::string exitUnits = CMB_BackPressureUnits.text();
    // Only a click by the user gives up the database entry; ShowJctData comes through here with
    // Loading() true and keeps it.
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    const bool exitPressure = index == ReliefValveKind::AtExit || index == ReliefValveKind::InlineExit;
    LBL_BackPressure.setEnabled(exitPressure);
    CMB_BackPressureUnits.setEnabled(exitPressure);
    CommonControls::SetTextBoxEnabled(TXT_BackPressure, exitPressure, true, !exitPressure);
    if (SelectText(CMB_PressureUnits, crackUnits)) TXT_Pressure.setText(crack);
    // For an internal valve the exit pressure is not restored, so going from type 2 to 1 and back
    // to 2 leaves the box empty.
    if (exitPressure && SelectText(CMB_BackPressureUnits, exitUnits)) TXT_BackPressure.setText(exit);
    if (HighlightOn()) RefreshHighlight();
    // Index 0 is the scratch junction of the templates, which has no connected pipes to list.
    if (CurrentJctIndex > 0) ShowConnectedPipes();
}

void ReliefValveForm::ShowJctData() {
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctReliefValve& v = relief();
    ShowCustomName();
    SelectOption(OPT_ValveType, v.ValveType);
    // Emptied before the type handler runs, since that handler writes back what it finds and would
    // carry the previous record's pressures over.
    for (TextBox* box : {&TXT_Pressure, &TXT_BackPressure}) box->setText("");
    if (OPT_ValveType.exists(v.ValveType)) OPT_ValveType_Click(v.ValveType);
    ShowLossData();
    crackingPressure.show(v.CrackPressure, v.CrackPressureUnits);
    // The record of an internal valve may still hold an exit pressure; it is left out here.
    if ((v.ValveType == ReliefValveKind::AtExit || v.ValveType == ReliefValveKind::InlineExit) &&
        CommonStrings::IsStringDefined(v.BackPressureUnits)) {
        SelectText(CMB_BackPressureUnits, COMPDATA::GetPreferredPressureUnit(1, false));
        exitPressure.show(v.BackPressure, v.BackPressureUnits);
    }
    ShowLossMultipliers(v);
    ShowBaseArea(v);
    ShowConstraints(v);
    JunctionForm::ShowJctData();
    UpdateOptimizeTabIcon(CostOptionShown());
    RawDataFileName = FormJctObj->RawDataFileName;
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

bool ReliefValveForm::ValidateForm() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    // Checks continue after a refusal and `failed` only gathers the results, so one OK can report
    // several entries. Their order here is the order in which the user sees the messages. Disabled
    // boxes are skipped.
    Junction::ValidateElevationText(*this, failed);
    failed |= restrictedArea.refused();
    if (TXT_Pressure.enabled())
        failed |= crackingPressure.refused();
    if (TXT_BackPressure.enabled())
        Junction::ValidatePressureTextRelief(TXT_BackPressure, CMB_BackPressureUnits, "back pressure", failed);
    ValidateLossData(failed, "Valve xt");
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    // The answer to the raw data question can also set `failed`, which keeps the dialog open with
    // nothing stored.
    AskRawData(failed);
    return !failed;
}

void ReliefValveForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctReliefValve& v = relief();
    v.ValveType = static_cast<int16_t>(SelectedIndex(OPT_ValveType));
    CollectLossData();
    v.CrackPressureType = 1;
    crackingPressure.read(v.CrackPressure, v.CrackPressureUnits);
    // Read for an internal valve too: its empty box stores 0 with the unit "None", clearing an old
    // exit pressure.
    exitPressure.read(v.BackPressure, v.BackPressureUnits);
    // Shut until the cracking difference is reached, unless it has failed open.
    v.ValveState = FormJctObj->SpecialCondition() == 0 ? 1 : 0;
    CollectBaseArea(v);
    CollectMultiplierTable();
    CollectConstraints(v);
    CollectOptimizeFlag();
    CollectRawData();
    DetachChangedCustomData();
}

// `model` may be null, and the pointer cast gives null for a stored junction of another type; in
// both cases no redraw is requested here.
bool ReliefValveForm::CheckCollectedData(const CJctCommon* model) {
    if (model) {
        const auto* stored = dynamic_cast<const CJctReliefValve*>(model->SpecificJunctionType());
        // The icon shows the valve's form.
        if (stored && stored->ValveType != relief().ValveType) PipesState().WorkspaceRedrawNeeded = true;
    }
    return CvLossValveForm::CheckCollectedData(model);
}

void ReliefValveForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    const int32_t fill = on ? lit : vbWindowBackground;
    const bool exit = !OPT_ValveType[ReliefValveKind::Internal].value();
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setBackColor(on ? lit : vbButtonFace);
    TXT_Elevation.setBackColor(fill);
    TXT_Pressure.setBackColor(fill);
    TXT_BackPressure.setBackColor(exit ? fill : vbButtonFace);
    const int model = LossIndex();
    if (TypedLoss(model)) TXT_Loss.setBackColor(fill);
    if (model == 0) TXT_xt.setBackColor(fill);
    if (TXT_UserBaseArea.enabled()) TXT_UserBaseArea.setBackColor(fill);
    else TXT_UserBaseArea.setBackColor(vbButtonFace);
}

void ReliefValveForm::RefreshOptionalTabMark() {
    // Compared as text, so an empty box or "1.0" marks the tab just as a real change does.
    const bool marked = TXT_DesignFactorJct.text() != "1" || OPT_SpecialCondition[1].value();
    MarkTab("Optional", marked, "IMG_Optional");
}
