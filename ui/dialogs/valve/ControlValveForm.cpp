/*
 * Edits a control valve: its type and setpoint, its loss when fully open, what it does when the
 * setpoint can't be held, an open percentage table and transient data. The valve type drives the
 * rest: OPT_ValveType_Click refills the setpoint units, enables or disables groups and resets the
 * failure actions, so ShowJctData runs it before it fills in stored values. OPT_Loss_Click and
 * CHK_DefaultFailure_Click do the same for their smaller groups. Edits stay in the controls until
 * CollectJctData writes them to the valve, normally after ValidateForm has accepted them.
 */
#include "ui/dialogs/valve/ControlValveForm.h"

#include "ui/common/GridTyping.h"
#include "ui/common/Junction.h"
#include "ui/dialogs/valve/OpenPctGrid.h"

#include "model/valves/CJctControlValve.h"
#include "units/controls/UnitLists.h"

#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"

#include <algorithm>

using namespace platform;
using namespace platform::ui;

namespace {

// The order of the captions fixes the tab indexes used elsewhere: 0 model, 1 transient, 2
// optional, 3 optimization. The constructor passes 1 and 3 to its base classes, places groups in
// FRM_TabFolder[0] and [2], and ValidateForm jumps to tab 2, so a tab inserted here shifts all of
// these.
const JunctionFormLayout kControlValveLayout{"ControlValveForm",
                                             "Control Valve Specifications",
                                             9,
                                             {"  Control Valve Mode&l  ", "  &Transient  ", "  O&ptional  ",
                                              "  Optimi&zation  ", "  No&tes  ", "  &Status  "},
                                             507};

constexpr int32_t kOptionalGreen = 0xC0FFC0;
// OPT_Loss index by stored loss type and back.
constexpr int16_t kLossTypeOfOption[] = {ControlValveLoss::Cv, ControlValveLoss::K, ControlValveLoss::NoLoss,
                                         ControlValveLoss::FromOpenPctTable};

// Searches the table backwards from stored type to option index. A type that isn't in the table
// gives -1, and ShowJctData then doesn't run OPT_Loss_Click.
int lossOption(int16_t lossType) {
    for (int i = 0; i < 4; ++i)
        if (kLossTypeOfOption[i] == lossType) return i;
    return -1;
}

// A blank box counts as 0, so the parser isn't given an empty text.
float numberOf(const TextBox& box) {
    const std::string text = TextBasics::trimmed(box.text());
    return text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

// The percentage as the 100 % check reads it: trailing decimal zeros and then the separator dropped.
std::string trimmedPercent(std::string text) {
    text = TextBasics::trimmed(text);
    // Zeros are dropped only when there is a decimal point; without this test "100" would shrink
    // to "1". With it, "100.00" loses its zeros and then the point and becomes "100", and "99.50"
    // becomes "99.5".
    if (text.find('.') != std::string::npos && text != "0") {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

ControlValveForm::ControlValveForm(Model model)
    : JunctionForm(model, kControlValveLayout), OptimizationPanel(*this, 3), TransientEventTab(*this, 1) {
    FRM_ValveType.setCaption("Valve Type");
    FRM_ValveType.setContainer(&FRM_TabFolder[0]);
    // The position of each caption is also the stored ValveType, because shownValveType returns
    // the selected index unchanged: 0 PRV, 1 PSV, 2 FCV, 3 PDCV. Reordering the captions would
    // change the meaning of stored valves.
    static const char* const kTypes[] = {"Pressure &Reducing (PRV)", "P&ressure Sustaining (PSV)",
                                         "&Flow Control (FCV)", "Constant Press&ure Drop (PDCV)"};
    for (int i : OPT_ValveType.indexes()) {
        OPT_ValveType[i].setCaption(kTypes[i]);
        OPT_ValveType[i].setContainer(&FRM_ValveType);
        OPT_ValveType[i].on(Event::Click, [this, i](EventArgs&) { OPT_ValveType_Click(i); });
    }
    FRM_Control.setCaption("Control Setpoint");
    FRM_Control.setContainer(&FRM_TabFolder[0]);
    LBL_Control.setCaption("Pressure &Setpoint:");
    for (Control* c : std::initializer_list<Control*>{&LBL_Control, &TXT_Control, &CMB_ControlUnits, &FRM_Stag})
        c->setContainer(&FRM_Control);
    OPT_Stagnation[0].setCaption("Sta&gnation");
    OPT_Stagnation[1].setCaption("Stat&ic");
    for (int i : OPT_Stagnation.indexes()) OPT_Stagnation[i].setContainer(&FRM_Stag);
    FRM_Loss.setCaption("Loss When Fully Open");
    FRM_Loss.setContainer(&FRM_TabFolder[0]);
    // Must keep the order of kLossTypeOfOption, which turns an option index into the stored loss
    // type.
    static const char* const kLoss[] = {"&Cv", "&K", "&None", "&Use Cv Table on Optional Tab"};
    for (int i : OPT_Loss.indexes()) {
        OPT_Loss[i].setCaption(kLoss[i]);
        OPT_Loss[i].setContainer(&FRM_Loss);
        OPT_Loss[i].on(Event::Click, [this, i](EventArgs&) { OPT_Loss_Click(i); });
    }
    LBL_Loss.setCaption("K:");
    LBL_Xt.setCaption("&Xt:");
    LBL_ID.setCaption("&Valve ID (optional):");
    BTN_IDInfo.setCaption("?");
    for (Control* c : std::initializer_list<Control*>{&LBL_Loss, &TXT_Loss, &LBL_Xt, &TXT_Xt, &LBL_ID, &TXT_ID,
                                                       &CMB_IDUnits, &BTN_IDInfo})
        c->setContainer(&FRM_Loss);
    FRM_Action.setCaption("Action If Setpoint Not Achievable");
    FRM_Action.setContainer(&FRM_TabFolder[0]);
    CHK_AlwaysControl.setCaption("Always C&ontrol (Never Fail)");
    BTN_AlwaysControlInfo.setCaption("?");
    BTN_AlwaysControlInfo.setToolTipText("Help on Always Control (Never Fail)");
    CHK_DefaultFailure.setCaption("Use &Default Actions");
    FRM_FailureInlet.setCaption("Action If Upstream Pressure Insufficient");
    FRM_FailureOutlet.setCaption("Action If Downstream Pressure Excessive");
    for (Control* c : std::initializer_list<Control*>{&CHK_AlwaysControl, &BTN_AlwaysControlInfo, &CHK_DefaultFailure,
                                                       &FRM_FailureInlet, &FRM_FailureOutlet})
        c->setContainer(&FRM_Action);
    // In both groups index 0 opens the valve and index 1 closes it. The index itself is stored as
    // the failure action, and CHK_DefaultFailure_Click relies on the same order.
    OPT_FailureInlet[0].setCaption("Op&en Fully");
    OPT_FailureInlet[1].setCaption("C&lose");
    OPT_FailureOutlet[0].setCaption("Ope&n Fully");
    OPT_FailureOutlet[1].setCaption("Clo&se");
    for (int i : OPT_FailureInlet.indexes()) OPT_FailureInlet[i].setContainer(&FRM_FailureInlet);
    for (int i : OPT_FailureOutlet.indexes()) OPT_FailureOutlet[i].setContainer(&FRM_FailureOutlet);
    CHK_DefaultFailure.on(Event::Click, [this](EventArgs&) { CHK_DefaultFailure_Click(); });
    BTN_AlwaysControlInfo.on(Event::Click, [](EventArgs&) {
        MsgBox(std::string("Cv and Xt as defined in ANSI/ISA-75.01.01-2002, Flow Equations for Sizing Control Valves,") +
                   " Approved July 3, 2002. Note that there are numerous other definitions of Cv" +
                   " for gas valves which yield different pressure drop predictions than ANSI/ISA-75.01.01-2002." +
                   " Data for valve Kv, if defined according to ANSI/ISA-75.01.01-2002, can be converted to Cv" +
                   " by the following relationship: Kv = 0.865 * Cv" + "\r\n\r\n" +
                   "FL and FD are correction factors to Cv for non-turbulent flow, also defined in "
                   "ANSI/ISA-75.01.01-2002." +
                   " If the flow is turbulent, FD and FL do not impact results." + "\r\n\r\n" +
                   "Entering valve inner diameter allows calculation of pressure losses due to inlet and outlet" +
                   " pipe area changes, as specified in ANSI/ISA-75.01.01-2002.",
               vbInformation);
    });
    BTN_IDInfo.on(Event::Click, [](EventArgs&) {
        MsgBox(std::string("Entering valve inner diameter allows calculation of pressure losses due to inlet and "
                           "outlet") +
                   " pipe area changes, as specified in ANSI/ISA-75.01.01-2002. If the pipe and valve diameters are "
                   "the same" +
                   " this data will have no effect." + "\r\n\r\n" +
                   "If area change losses are accounted for elsewhere, this field should be left blank.",
               vbInformation);
    });

    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_SpecialCondition.setContainer(&FRM_TabFolder[2]);
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("C&losed");
    OPT_SpecialCondition[2].setCaption("Fully Ope&n - No Control");
    for (int i : OPT_SpecialCondition.indexes()) OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
    FRM_OpenPct.setCaption("Open Percentage Data");
    FRM_OpenPct.setContainer(&FRM_TabFolder[2]);
    for (Control* c : std::initializer_list<Control*>{&GRD_PctOpen, &LBL_FlowAreaUnits, &CMB_FlowAreaUnits, &LBL_Autofill,
                                                       &CMB_AutofillGrid, &BTN_AutofillGrid, &LBL_OptionalColor,
                                                       &TXT_Check})
        c->setContainer(&FRM_OpenPct);
    LBL_FlowAreaUnits.setCaption("Flow Area Units:");
    LBL_Autofill.setCaption("Open Pct Increment:");
    BTN_AutofillGrid.setCaption("&Autofill");
    LBL_OptionalColor.setCaption("Optional Data");
    BTN_EditLossGrid.setCaption("E&dit Table      ");
    BTN_EditLossGrid.setContainer(&FRM_OpenPct);
    PIC_ButtonImage.setContainer(&BTN_EditLossGrid);
    OpenPctGrid::SetupEditMenu(ABR_Local);
    // Clearing lays the table out afresh; the valve's stored table is replaced only when the dialog collects.
    auto editTable = [this](EventArgs&) {
        const int tool = OpenPctGrid::PopEditMenu(*this, ABR_Local, FRM_OpenPct, BTN_EditLossGrid);
        OpenPctGrid::RunEditTool(GRD_PctOpen, tool);
        if (tool == 2) OpenPctGrid::Setup(GRD_PctOpen, 0);
    };
    BTN_EditLossGrid.on(Event::Click, editTable);
    PIC_ButtonImage.on(Event::Click, editTable);
    LBL_OptionalColor.setBackColor(kOptionalGreen);
    // Stays hidden from the user; it is handed to the cell check in ValidateEdit.
    TXT_Check.setVisible(false);
    GRD_PctOpen.setEditable(true);
    GridTyping::EditAsTyped(GRD_PctOpen);
    GRD_PctOpen.setCols(5);
    GRD_PctOpen.setFixedCols(1);
    GRD_PctOpen.setFixedRows(1);
    // Column 0 is the fixed column and takes no typing; the data columns start at 1.
    GRD_PctOpen.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col < 1; });
    // Enter is turned into the Down arrow key, so that a column can be typed from top to bottom.
    GRD_PctOpen.on(Event::KeyDownEdit, [](EventArgs& e) {
        if (e.keyCode == 13) e.keyCode = 40;
    });
    // Cancelling keeps a refused entry from being accepted into the table. The area unit list goes
    // along because the check is made per column and one column's values carry that unit.
    GRD_PctOpen.on(Event::ValidateEdit, [this](EventArgs& e) {
        if (!OpenPctGrid::CheckCell(GRD_PctOpen, TXT_Check, CMB_FlowAreaUnits, e.col)) e.cancel = true;
    });
    BTN_AutofillGrid.on(Event::Click, [this](EventArgs&) { OpenPctGrid::Autofill(GRD_PctOpen, CMB_AutofillGrid); });

    OPT_Optimize[0].setCaption("&Do Not Optimize");
    OPT_Optimize[1].setCaption("Opt&imize");
    // These options are never shown by this constructor, but ShowJctData still sets them from the
    // valve's optimize flag.
    for (int i : OPT_Optimize.indexes()) {
        OPT_Optimize[i].setContainer(&FRM_Optimize);
        OPT_Optimize[i].setVisible(false);
    }
    OPT_IncludeCost[2].setCaption("Include &Cost in Cost Report and Objective");
    LBL_Constraints.setCaption("Co&nstraint Sets:");
    BTN_SelectConstraint[2].setCaption("&Invert");
    // Each option passes its own index, so the tab icon follows a click at once; ShowJctData makes
    // the same call with the option it finds selected.
    for (int i : OPT_IncludeCost.indexes())
        OPT_IncludeCost[i].on(Event::Click, [this, i](EventArgs&) { UpdateOptimizeTabIcon(i); });
}

// Returns the junction's own type object, so writes through it change the valve directly. An
// object of another class makes the reference cast throw std::bad_cast.
CJctControlValve& ControlValveForm::cv() const { return dynamic_cast<CJctControlValve&>(TypeObject()); }

// The valve is itself the transient block, so what the transient tab stores through this reference
// lands in the valve.
JctExtendedTimeBlock& ControlValveForm::TransientBlock() { return cv(); }

// The const_cast is there because SelectedIndex is given the option array as non-const; nothing is
// changed. With no option selected the result is negative, which callers must expect.
int16_t ControlValveForm::shownValveType() const { return static_cast<int16_t>(SelectedIndex(const_cast<ControlValveForm*>(this)->OPT_ValveType)); }

int ControlValveForm::CostOptionShown() const { return SelectedIndex(const_cast<ControlValveForm*>(this)->OPT_IncludeCost); }

// Builds the two-line heading from the type and unit now in the controls, not from the stored
// valve. For type 2 with "kg/sec" selected it gives "Mass Flow " over "(kg/sec)", or "% Mass Flow
// " over "of Steady State" when relative. Types 0 and 1, and no selection, fall through to the
// control pressure wording.
std::string ControlValveForm::TransientValueHeader(bool relative) {
    const int16_t type = shownValveType();
    if (relative) {
        const char* head = type == 2 ? "% Mass Flow " : type == 3 ? "% DP " : "% Ctrl Press. ";
        return std::string(head) + "\r\nof Steady State";
    }
    const char* head = type == 2 ? "Mass Flow " : type == 3 ? "DP " : "Ctrl Press. ";
    return std::string(head) + "\r\n(" + CMB_ControlUnits.text() + ")";
}

// The stored unit wins over the one in the list. The two can differ while the user is editing, as
// ControlUnits is written only when the dialog collects.
std::string ControlValveForm::TransientYUnits() {
    return CommonStrings::IsStringDefined(cv().ControlUnits) ? cv().ControlUnits : CMB_ControlUnits.text();
}

// The setpoint's unit list is missing here on purpose: its family depends on the valve type, so
// OPT_ValveType_Click fills it.
void ControlValveForm::FillUnitLists() {
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_FlowAreaUnits);
    CMB_AutofillGrid.Clear();
    for (const char* step : {"1", "2", "5", "10", "20", "25"}) CMB_AutofillGrid.AddItem(step);
    CMB_AutofillGrid.setText("10");
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_IDUnits);
}

// --- the model tab ---

void ControlValveForm::OPT_ValveType_Click(int index) {
    // A change by the user means the valve no longer matches the chosen custom component; while
    // loading, the choice must survive.
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    // The loss text and the Always Control setting are saved before anything is switched, because
    // the steps below can clear them. OPT_Loss_Click(2), for one, empties TXT_Loss. The loss is
    // put back for types other than 3, and Always Control for all of them.
    const std::string loss = TextBasics::trimmed(TXT_Loss.text());
    const int always = CHK_AlwaysControl.value();
    const bool pressure = index == 0 || index == 1;
    LBL_Control.setCaption(pressure ? "Pressure &Setpoint:" : index == 2 ? "Flo&w Setpoint:" : "Pre&ssure Drop:");
    // A constant pressure drop valve has no separate loss when fully open, so the loss option is
    // forced to None and the whole loss group is disabled below.
    if (index == 3) {
        SelectOption(OPT_Loss, 2);
        OPT_Loss_Click(2);
    }
    CommonControls::SetFrameControlsEnabled(*this, FRM_Stag, pressure, false, true);
    CommonControls::SetFrameControlsEnabled(*this, FRM_Action, index != 3, false, true);
    // Must follow the call for FRM_Action, which contains this group and would enable it again. A
    // flow control valve has an action for the inlet side only.
    if (index == 2) CommonControls::SetFrameControlsEnabled(*this, FRM_FailureOutlet, false, false, true);
    CommonControls::SetFrameControlsEnabled(*this, FRM_Loss, index != 3, false, true);
    if (index != 3) {
        TXT_Loss.setText(loss);
        // Enabling the whole group also reaches boxes that the selected loss option doesn't use.
        // Running the option's handler again narrows it: with option 1 (K) selected, Xt and the
        // valve ID go back to disabled.
        if (SelectedIndex(OPT_Loss) >= 0) OPT_Loss_Click(SelectedIndex(OPT_Loss));
    }
    CommonControls::SetFrameControlsEnabled(*this, FRM_OpenPct, index != 3, false, false);
    CHK_AlwaysControl.setValue(always);
    CMB_ControlUnits.Clear();
    // The family changes together with the unit list, so that the setpoint is read in the right
    // kind of unit: pressure for types 0 and 1, mass flow for 2, pressure difference for 3.
    setpoint.setFamily(pressure      ? Units::PressureUnits
                       : index == 2 ? Units::MassFlowRateUnits
                                    : Units::PressureDifferentialUnits);
    if (pressure) Units::FillPressureUnitsList(model_.ModelUnits(), CMB_ControlUnits);
    else if (index == 2) Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_ControlUnits);
    else Units::FillPressureDifferentialUnitsList(model_.ModelUnits(), CMB_ControlUnits);
    if (pressure) {
        FRM_FailureInlet.setCaption("Action If Upstream Pressure Insufficient");
        FRM_FailureOutlet.setCaption("Action If Downstream Pressure Excessive");
        // A pressure setpoint has to be either stagnation or static; static is taken when neither
        // is selected yet.
        if (SelectedIndex(OPT_Stagnation) < 0) OPT_Stagnation[1].setValue(true);
    } else if (index == 2) {
        FRM_FailureInlet.setCaption("Action If Insufficient Pressure");
    }
    // A new type starts with its default actions, whatever was chosen before. ShowJctData
    // therefore restores the stored checkbox and actions after this handler has run.
    CHK_DefaultFailure.setValue(index == 3 ? vbUnchecked : vbChecked);
    CHK_DefaultFailure_Click();
    if (!Loading() && TXT_Control.enabled() && TXT_Control.visible()) TXT_Control.SetFocus();
    if (HighlightOn()) RefreshHighlight();
    if (CurrentJctIndex > 0) ShowConnectedPipes();
    // Comes last because the transient headings depend on the valve type and on the setpoint unit
    // list filled above.
    SetupTransientGrids();
}

// With defaults on, it selects the action that belongs to the type and disables the opposite
// option, so the choice is visible but fixed. The defaults are: type 0 opens on low upstream
// pressure and closes on high downstream pressure, type 1 does the reverse, and type 2 opens on
// insufficient pressure. Type 3 has no actions and is left alone.
void ControlValveForm::CHK_DefaultFailure_Click() {
    const int16_t type = shownValveType();
    if (CHK_DefaultFailure.value() == vbChecked) {
        if (type == 0 || type == 2) {
            SelectOption(OPT_FailureInlet, 0);
            OPT_FailureInlet[1].setEnabled(false);
            OPT_FailureInlet[0].setEnabled(true);
        } else if (type == 1) {
            SelectOption(OPT_FailureInlet, 1);
            OPT_FailureInlet[0].setEnabled(false);
            OPT_FailureInlet[1].setEnabled(true);
        }
        if (type == 0) {
            SelectOption(OPT_FailureOutlet, 1);
            OPT_FailureOutlet[0].setEnabled(false);
            OPT_FailureOutlet[1].setEnabled(true);
        } else if (type == 1) {
            SelectOption(OPT_FailureOutlet, 0);
            OPT_FailureOutlet[1].setEnabled(false);
            OPT_FailureOutlet[0].setEnabled(true);
        }
        return;
    }
    // With defaults off, both options become available again, and the default selected earlier
    // stays as the starting choice.
    if (type == 0 || type == 1 || type == 2)
        for (int i : OPT_FailureInlet.indexes()) OPT_FailureInlet[i].setEnabled(true);
    if (type == 0 || type == 1)
        for (int i : OPT_FailureOutlet.indexes()) OPT_FailureOutlet[i].setEnabled(true);
}

// Decides which boxes belong to the loss option: Cv (0) uses the value, Xt and the valve ID; K (1)
// only the value; None (2) nothing; the table (3) only the ID, as its Cv and Xt come from the
// Optional tab.
void ControlValveForm::OPT_Loss_Click(int index) {
    const bool value = index == 0 || index == 1;
    LBL_Loss.setEnabled(value);
    if (value) LBL_Loss.setCaption(index == 0 ? "Cv:" : "K:");
    TXT_Loss.setEnabled(value);
    // An unused value is removed and not just greyed, so no old number shows beside an option that
    // ignores it.
    if (!value) TXT_Loss.setText("");
    TXT_Loss.setLocked(false);
    TXT_Loss.setBackColor(value ? vbWindowBackground : vbButtonFace);
    LBL_Xt.setEnabled(index == 0);
    CommonControls::SetTextBoxEnabled(TXT_Xt, index == 0, false, index >= 2);
    const bool id = index == 0 || index == 3;
    for (Control* c : std::initializer_list<Control*>{&BTN_IDInfo, &LBL_ID, &CMB_IDUnits}) c->setEnabled(id);
    CommonControls::SetTextBoxEnabled(TXT_ID, id, false, false);
    // Focus moves only on a user's click; during loading it would jump about while the form is
    // being filled.
    if (!Loading() && value && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.SetFocus();
    // Follows the colour set above, so that an active highlight is painted over it and not lost.
    RefreshHighlight();
}

// Finds the table's value for the fully open valve in the given column: 2 for Cv, 4 for Xt. With
// rows "50" / 120 and "100.0" / 300, column 2 gives 300, since "100.0" is trimmed to "100". A 100%
// row whose cell is blank, not a number or not above zero is passed over, and -1 means that none
// was found.
float ControlValveForm::GetPctOpenValueAt100(int col) const {
    for (int r = 1; r < GRD_PctOpen.rows(); ++r) {
        if (trimmedPercent(GRD_PctOpen.textMatrix(r, 1)) != "100") continue;
        const std::string cell = TextBasics::trimmed(GRD_PctOpen.textMatrix(r, col));
        if (!CommonNumbers::isNumericText(cell)) continue;
        const float value = CommonNumbers::ParseSingle(cell);
        if (value > 0) return value;
    }
    return -1;
}

// --- show, check, collect ---

void ControlValveForm::ShowJctData() {
    // The earlier flag is restored at the end, so a nested call doesn't end an outer load. While
    // it is set, the click handlers neither move the focus nor clear the custom component choice.
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctControlValve& t = cv();
    ShowCustomName();
    TXT_Control.setText("");
    TXT_ID.setText("");
    TXT_Xt.setText("");
    SelectOption(OPT_ValveType, t.ValveType);
    // Has to run before the setpoint is shown: it clears and refills the unit list and sets the
    // unit family, and a unit selected earlier would be lost.
    if (OPT_ValveType.exists(t.ValveType)) OPT_ValveType_Click(t.ValveType);
    if (t.ValveType == 0 || t.ValveType == 1) SelectOption(OPT_Stagnation, t.Stagnation);
    setpoint.show(t.ControlValue, t.ControlUnits);
    CHK_AlwaysControl.setValue(t.AlwaysControl ? vbChecked : vbUnchecked);
    // Overwrites the default that the type handler has just set, then runs the checkbox handler so
    // that the right options are enabled.
    CHK_DefaultFailure.setValue(t.UseDefaultFailureAction ? vbChecked : vbUnchecked);
    CHK_DefaultFailure_Click();
    // Stored actions are shown only when defaults are off. A negative stored action counts as 0,
    // open fully.
    if (!t.UseDefaultFailureAction) {
        SelectOption(OPT_FailureInlet, std::max<int>(0, t.FailureActionInlet));
        SelectOption(OPT_FailureOutlet, std::max<int>(0, t.FailureActionOutlet));
    }
    const int option = lossOption(t.LossType);
    SelectOption(OPT_Loss, option);
    // Runs before the values are filled in, because it empties or disables the boxes that the
    // option doesn't use.
    if (option >= 0) OPT_Loss_Click(option);
    if (t.LossType == ControlValveLoss::Cv) {
        // A Cv or Xt of zero means no value and leaves the box blank, while a K of 0 is a real
        // loss and is shown as a number.
        if (t.FullOpenLoss > 0) TXT_Loss.setText(CommonNumbers::textOfSingle(t.FullOpenLoss));
        if (t.FullOpenXt > 0) TXT_Xt.setText(CommonNumbers::textOfSingle(t.FullOpenXt));
    } else if (t.LossType == ControlValveLoss::K) {
        TXT_Loss.setText(CommonNumbers::textOfSingle(t.FullOpenLoss));
    } else {
        TXT_Loss.setText("");
    }
    if (t.LossType == ControlValveLoss::Cv || t.LossType == ControlValveLoss::FromOpenPctTable)
        valveDiameter.show(t.ID(), t.IDUnits());
    OpenPctGrid::Show(GRD_PctOpen, CMB_FlowAreaUnits, t.OpenPctInfo.get());
    SetupTransientGrids();
    ShowTransientData();
    ShowConstraints(t);
    // Flags 0, 2 and 3 select the first option, do not optimize; a flag such as 1 selects the
    // second.
    SelectOption(OPT_Optimize, t.OptimizeFlag == 0 || t.OptimizeFlag == 2 || t.OptimizeFlag == 3 ? 0 : 1);
    JunctionForm::ShowJctData();
    // Done after the base class has shown the junction, so that "Fully Open - No Control" is the
    // option that stands.
    if (FormJctObj->SpecialCondition() == 2) SelectOption(OPT_SpecialCondition, 2);
    UpdateOptimizeTabIcon(CostOptionShown());
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

// Runs through all its checks and returns true only if none refused. Which loss checks apply
// depends on the selected loss option, so boxes that the option doesn't use can't block the
// dialog.
bool ControlValveForm::ValidateForm() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        // A blank number is replaced by the model junction's own number; only a typed one is
        // checked.
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    const int16_t type = shownValveType();
    if (type == 2) failed |= setpoint.refused();
    // For these two types the setpoint is an actual pressure, so it goes through the junction
    // pressure check and not the plain number-with-units check used for a flow.
    if (type == 0 || type == 1) Junction::ValidatePressureText(TXT_Control, CMB_ControlUnits, "Control pressure", failed);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    switch (SelectedIndex(OPT_Loss)) {
    case 1: failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2); break;
    case 0:
        failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Valve Cv", 0, 1, 0, 2);
        failed |= CommonControls::ValidateNumericTextRange(TXT_Xt, "Valve xt", 0, 1, 1, 0);
        failed |= valveDiameter.refused();
        break;
    case 3: {
        const std::string head = "You selected to use the control valve loss from the optional Percent Open table, ";
        // GetPctOpenValueAt100 returns a positive value or -1, so this catches a missing 100% row
        // as well as one without a usable Cv. The Optional tab is then brought up, where the table
        // can be completed.
        if (GetPctOpenValueAt100(2) <= 0) {
            Beep();
            MsgBox(head + "but no 100% open data point exists.", vbExclamation);
            TAB_Specs.setTab(2);
            failed = true;
        }
        bool xt = false;
        for (int r = 1; r < GRD_PctOpen.rows() && !xt; ++r) {
            const std::string pct = TextBasics::trimmed(GRD_PctOpen.textMatrix(r, 1));
            const std::string cell = TextBasics::trimmed(GRD_PctOpen.textMatrix(r, 4));
            // The blank tests come first, so an empty cell is never parsed. A number counts as
            // given only when it lies above kPresentAbove.
            xt = !pct.empty() && !cell.empty() && CommonNumbers::ParseSingle(cell) > CRawDataSet::kPresentAbove;
        }
        if (!xt) {
            Beep();
            MsgBox(head + "but there is no Xt data specified.", vbExclamation);
            TAB_Specs.setTab(2);
            failed = true;
        }
        failed |= valveDiameter.refused();
        break;
    }
    default: break;
    }
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    return !failed;
}

// Writes the controls to the valve. The type and the loss type are stored first because the later
// branches read them back from the valve to decide what else to store.
void ControlValveForm::CollectJctData() {
    CJctControlValve& t = cv();
    t.ValveType = shownValveType();
    t.ControlType = 1;
    setpoint.read(t.ControlValue, t.ControlUnits);
    // Other types have no stagnation or static choice, so their stored setting is left as it was.
    if (t.ValveType == 0 || t.ValveType == 1) t.Stagnation = static_cast<int16_t>(SelectedIndex(OPT_Stagnation));
    const int option = SelectedIndex(OPT_Loss);
    // With no option selected the stored loss type is kept; the test also keeps a negative index
    // away from the array.
    if (option >= 0) t.LossType = kLossTypeOfOption[option];
    if (t.LossType == ControlValveLoss::Cv || t.LossType == ControlValveLoss::K) t.FullOpenLoss = numberOf(TXT_Loss);
    t.AlwaysControl = CHK_AlwaysControl.value() == vbChecked;
    t.UseDefaultFailureAction = CHK_DefaultFailure.value() == vbChecked;
    // An action whose options are all off (a flow control valve's outlet) keeps its stored value.
    if (SelectedIndex(OPT_FailureInlet) >= 0) t.FailureActionInlet = static_cast<int16_t>(SelectedIndex(OPT_FailureInlet));
    if (SelectedIndex(OPT_FailureOutlet) >= 0)
        t.FailureActionOutlet = static_cast<int16_t>(SelectedIndex(OPT_FailureOutlet));
    // A constant pressure drop valve stores no loss or Xt. For the other types a blank or negative
    // Xt becomes 0, and with the table option both values are then replaced by those of the 100%
    // row.
    if (t.ValveType == 3) {
        t.FullOpenLoss = 0;
        t.FullOpenXt = 0;
    } else {
        t.FullOpenXt = std::max(0.0f, numberOf(TXT_Xt));
        if (t.LossType == ControlValveLoss::FromOpenPctTable) {
            t.FullOpenLoss = GetPctOpenValueAt100(2);
            t.FullOpenXt = GetPctOpenValueAt100(4);
        }
        float id = 0;
        std::string unit;
        // Read into local variables first, so the diameter can be judged before it is stored. An
        // entry of 0 is stored as 0 with the unit "None", not with the unit still selected in the
        // list.
        valveDiameter.read(id, unit);
        // A diameter of zero or less is none.
        t.ID(id > 0 ? id : 0);
        t.IDUnits(id > 0 ? unit : std::string("None"));
    }
    // The old table is cleared before the grid is collected, so rows the user deleted don't remain
    // in the valve.
    t.ClearAllOpenPctData(false);
    OpenPctGrid::Collect(GRD_PctOpen, CMB_FlowAreaUnits, *t.OpenPctInfo);
    CollectConstraintsAndCost();
    CollectTransientData();
    Junction::ApplyJctDialogCommonData(*this);
    // Runs after everything else is stored, so it sees the valve as the dialog leaves it.
    DetachChangedCustomData();
}

void ControlValveForm::CollectConstraintsAndCost() {
    // The optimizer's valve list and link are not edited here: they stay as stored.
    CollectConstraints(cv());
    CollectOptimizeFlag();
}

// Stores the constraints, cost and transient data still in the controls. The snapshot is taken
// afterwards so that it includes them.
void ControlValveForm::KeepDialogDataAfterCustom() {
    CollectConstraintsAndCost();
    CollectTransientData();
    customSnapshot_ = CustomSnapshot();
}

// Colours the entries that matter for the current type and loss option. With the highlight on and
// Cv selected, both the loss and Xt are lit; with K, only the loss. For None and the table option
// both stay grey in either state, as they take no entry.
void ControlValveForm::PaintHighlight(bool on) {
    const int32_t fill = on ? Junction::GetHighlightBackColor() : vbWindowBackground;
    const int loss = SelectedIndex(OPT_Loss);
    // Clears the highlight first; the branch below turns the box grey again when the loss option
    // doesn't use it.
    if (!on) TXT_Loss.setBackColor(vbWindowBackground);
    if (loss == 2 || loss == 3) {
        TXT_Loss.setBackColor(vbButtonFace);
        TXT_Xt.setBackColor(vbButtonFace);
    } else if (shownValveType() != 3) {
        TXT_Loss.setBackColor(fill);
        if (loss == 0) TXT_Xt.setBackColor(fill);
    }
    PaintTransientHighlight(on);
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setBackColor(on ? fill : vbButtonFace);
    TXT_Elevation.setBackColor(fill);
    TXT_Control.setBackColor(fill);
}

// The tab counts as plain when the design factor reads exactly "1", the first data row has no
// percentage and no special condition beyond None is selected. The factor is compared as text, so
// "1.0" marks the tab. An index of -1, nothing selected, counts as None.
void ControlValveForm::RefreshOptionalTabMark() {
    const bool plain = TXT_DesignFactorJct.text() == "1" && TextBasics::trimmed(GRD_PctOpen.textMatrix(1, 1)).empty() &&
                       SelectedIndex(OPT_SpecialCondition) <= 0;
    MarkTab("Optional", !plain, "IMG_Optional");
}

// Both marks are worked out again from the controls, so edits made on the tab just left show up in
// the tab strip.
void ControlValveForm::AfterTabChange() {
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
}
