/*
 * Moves a valve's loss data between the CvLossValveType behind the dialog and its controls, and
 * reshapes the page when the loss model changes. OPT_Loss_Click is the hub: a click on an option
 * and ShowLossData both go through it, and Loading() holds back the steps meant for a user's own
 * click. The collect methods write straight into the object that valve() returns. The curve's raw
 * data set is kept apart in TempRawData, and TempRawDataOverwrite carries the user's answer about
 * it from AskRawData through CollectRawData to AfterWriteBack.
 */
#include "ui/dialogs/valve/CvLossValveForm.h"

#include "platform/ui/LayoutLists.h"

#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"
#include "ui/dialogs/valve/ValveCVDataForm.h"

#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/valves/CvLossValveType.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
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

// These are both OPT_Loss indexes and the values stored in LossType, so renumbering them would
// change the meaning of stored valves. TypedLoss tests the same 0 and 1.
constexpr int kCv = 0;
constexpr int kConstantK = 1;

// A blank box and a typed 0 both give 0, so callers cannot tell them apart.
float cvLossValveFormNumberOf(const TextBox& box) {
    const std::string text = TextBasics::trimmed(box.text());
    return text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

// A missing column, a blank or text that is not a number gives kNoResult rather than 0, so a gap
// in the table stays distinct from a typed 0. The column test lets the collector ask for columns 4
// and 5 even of a narrower grid.
float cellValue(const Grid& grid, int row, int col) {
    if (col >= grid.cols()) return CRawDataSet::kNoResult;
    const std::string text = TextBasics::trimmed(grid.textMatrix(row, col));
    return text.empty() || !CommonNumbers::isNumericText(text) ? CRawDataSet::kNoResult
                                                                : CommonNumbers::ParseSingle(text);
}

}  // namespace

// The two lists decide which option buttons exist. Indexes 0 to 3 of OPT_Loss and 0 of
// OPT_SpecialCondition are given captions without an exists() test, so a derived dialog is
// expected to include them.
CvLossValveForm::CvLossValveForm(Model model, const JunctionFormLayout& layout, std::initializer_list<int> lossOptions,
                                 std::initializer_list<int> specialConditions)
    : JunctionForm(model, layout),
      LossModelPanel(*this, 0),
      OptimizationPanel(*this, 2),
      OPT_Loss(this, "OPT_Loss", lossOptions),
      OPT_SpecialCondition(this, "OPT_SpecialCondition", specialConditions) {
    FRM_LossModel.setCaption("Loss Model");
    FRM_LossModel.setContainer(&FRM_TabFolder[0]);
    for (int i : OPT_Loss.indexes()) {
        OPT_Loss[i].setContainer(&FRM_LossModel);
        // The index is captured by value because the handler outlives the loop. The call is
        // virtual, so a derived dialog's own OPT_Loss_Click gets the click.
        OPT_Loss[i].on(Event::Click, [this, i](EventArgs&) { OPT_Loss_Click(i); });
    }
    OPT_Loss[0].setCaption("Cv (A&NSI/ISA)");
    OPT_Loss[1].setCaption("K &Factor (Constant)");
    OPT_Loss[2].setCaption("&K Factor (Variable)");
    OPT_Loss[3].setCaption("&Resistance Curve");
    BTN_CVInfo.setCaption("?");
    BTN_CVInfo.setContainer(&FRM_LossModel);
    BTN_Constants.setContainer(&FRM_LossModel);
    LBL_Loss.setCaption("C&v:");
    for (Label* l : {&LBL_FLOptional, &LBL_FDOptional, &LBL_IDOptional}) l->setCaption("(Optional)");
    for (CommandButton* b : {&BTN_FLInfo, &BTN_FDInfo, &BTN_IDInfo}) b->setCaption("?");
    for (Control* c : std::initializer_list<Control*>{&LBL_xt, &TXT_xt, &LBL_FL, &TXT_FL, &LBL_FLOptional, &BTN_FLInfo,
                                                       &LBL_FD, &TXT_FD, &LBL_FDOptional, &BTN_FDInfo, &LBL_ID, &TXT_ID,
                                                       &CMB_IDUnits, &LBL_IDOptional, &BTN_IDInfo, &BTN_CVGuide})
        c->setContainer(&FRM_TabFolder[0]);
    FRM_RestrictedArea.setCaption("C&dA (for Sonic Choking - Optional)");
    FRM_RestrictedArea.setContainer(&FRM_TabFolder[0]);
    TXT_RestrictedArea.setContainer(&FRM_RestrictedArea);
    CMB_RestrictedAreaUnits.setContainer(&FRM_RestrictedArea);
    LBL_BaseArea.setCaption("Base Area: Upstream pipe not specified");
    LBL_MultiplierDiameterUnits.setCaption("Diameter Units:");
    BTN_GetNominalID.setCaption("Get Nominal D&iameter...");
    LBL_OptionalColor.setCaption("Optional Data");
    BTN_UpdateGraph.setCaption("Up&date Graph");
    FRM_SpecialCondition.setCaption("Special Condition");
    OPT_SpecialCondition[0].setCaption("&None");
    for (int i : OPT_SpecialCondition.indexes()) {
        OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
        OPT_SpecialCondition[i].on(Event::Click, [this](EventArgs&) { RefreshOptionalTabMark(); });
    }
    // The page is found by its caption, access key mark included, so renaming that tab would leave
    // the frame without this container. The tab number also serves as the FRM_TabFolder index, so
    // both must keep the same order.
    for (int t = 0; t < TAB_Specs.tabs(); ++t)
        if (TextBasics::findIgnoringCase(TAB_Specs.tab(t).caption, "O&ptional") != std::string::npos)
            FRM_SpecialCondition.setContainer(&FRM_TabFolder[t]);

    // The custom component choice is dropped before EditCurveData runs, whatever the outcome of
    // the editing.
    BTN_Constants.on(Event::Click, [this](EventArgs&) {
        if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
        EditCurveData();
    });
    BTN_CVGuide.on(Event::Click, [this](EventArgs&) { BTN_CVGuide_Click(); });
    BTN_CVInfo.on(Event::Click, [](EventArgs&) {
        // By the relation in this text, a Cv of 100 corresponds to a Kv of 86.5; a user who has
        // only Kv divides it by 0.865 before typing it.
        MsgBox(std::string("Cv and Xt as defined in ANSI/ISA-75.01.01-2002, Flow Equations for Sizing Control Valves,") +
                   " Approved July 3, 2002. Note that there are numerous other definitions of Cv" +
                   " for gas valves which yield different pressure drop predictions than ANSI/ISA-75.01.01-2002." +
                   " Data for valve Kv, if defined according to ANSI/ISA-75.01.01-2002, can be converted to Cv" +
                   " by the following relationship: Kv = 0.865 * Cv",
               vbInformation);
    });
    BTN_FDInfo.on(Event::Click, [](EventArgs&) {
        MsgBox(std::string("FD is a correction factor to Cv for non-turbulent flow, defined in ANSI/ISA-75.01.01-2002.") +
                   " If this value is available from the manufacturer, the manufacturer value shuld be used." +
                   "\r\n\r\n" + "If the flow is turbulent, FD does not impact results and is thus not needed.",
               vbInformation);
    });
    BTN_FLInfo.on(Event::Click, [](EventArgs&) {
        MsgBox(std::string("FL is a correction factor to Cv for non-turbulent flow, defined in ANSI/ISA-75.01.01-2002.") +
                   " If this value is available from the manufacturer, the manufacturer value shuld be used." +
                   "\r\n\r\n" + "If the flow is turbulent, FL does not impact results and is thus not needed.",
               vbInformation);
    });
    BTN_IDInfo.on(Event::Click, [](EventArgs&) {
        MsgBox(std::string("Entering valve inner diameter allows calculation of pressure losses due to inlet and outlet") +
                   " pipe area changes, as specified in ANSI/ISA-75.01.01-2002. If the pipe and valve diameters are the "
                   "same" +
                   " this data will have no effect." + "\r\n\r\n" +
                   "If area change losses are accounted for elsewhere, this field should be left blank.",
               vbInformation);
    });
    CMB_BaseAreaType.on(Event::Click, [this](EventArgs&) { RefreshHighlight(); });
    GRD_Constants.on(Event::AfterEdit, [this](EventArgs& e) { GRD_Constants_PressureKind(e); });
    for (int i : OPT_IncludeCost.indexes())
        OPT_IncludeCost[i].on(Event::Click, [this, i](EventArgs&) { UpdateOptimizeTabIcon(i); });
}

// The groups are taken by value because their nodes are moved into the page. An empty list adds no
// row under the curves.
void CvLossValveForm::LayOutLossPage(std::vector<LayoutNode> ownGroups) {
    std::vector<LayoutNode> models = each(OPT_Loss);
    models.push_back(row({item(BTN_Constants), item(BTN_CVInfo)}));
    std::vector<LayoutNode> values{
        frame(FRM_LossModel, std::move(models)),
        field(LBL_Loss, TXT_Loss),
        field(LBL_xt, TXT_xt),
        row({field(LBL_FL, TXT_FL), item(LBL_FLOptional), item(BTN_FLInfo)}),
        row({field(LBL_FD, TXT_FD), item(LBL_FDOptional), item(BTN_FDInfo)}),
        row({field(LBL_ID, TXT_ID, &CMB_IDUnits), item(LBL_IDOptional), item(BTN_IDInfo)}),
        item(BTN_CVGuide),
        frame(FRM_RestrictedArea, {row({item(TXT_RestrictedArea), item(CMB_RestrictedAreaUnits)})}),
    };
    LayoutNode left = column(std::move(values));
    left.growX = false;
    std::vector<LayoutNode> right{CurvesLayout(LBL_MultiplierDiameterUnits, LBL_OptionalColor)};
    if (!ownGroups.empty()) right.push_back(row(std::move(ownGroups)));
    LayOutPage(0, row({std::move(left), grow(column(std::move(right)))}));
}

// The cast is to a reference, so a type object of another class throws std::bad_cast instead of
// giving a null to test. Although the method is const, the object it returns can be changed, and
// the collect methods rely on that.
CvLossValveType& CvLossValveForm::valve() const { return dynamic_cast<CvLossValveType&>(TypeObject()); }

ValveLossType* CvLossValveForm::PanelValveLoss() { return &valve(); }

// The exists() test comes first, so asking about a loss model this dialog does not offer gives
// false. The const_cast is there only to reach the button for reading.
bool CvLossValveForm::PanelLossOption(int index) const {
    return OPT_Loss.exists(index) && const_cast<CvLossValveForm*>(this)->OPT_Loss[index].value();
}

int CvLossValveForm::LossIndex() const { return SelectedIndex(const_cast<CvLossValveForm*>(this)->OPT_Loss); }

int CvLossValveForm::CostOptionShown() const {
    return SelectedIndex(const_cast<CvLossValveForm*>(this)->OPT_IncludeCost);
}

// Each list is cleared before it is filled, so a second call does not leave doubled entries.
void CvLossValveForm::FillUnitLists() {
    CMB_IDUnits.Clear();
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_IDUnits);
    CMB_RestrictedAreaUnits.Clear();
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_RestrictedAreaUnits);
    CMB_MultiplierDiameterUnits.Clear();
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_MultiplierDiameterUnits);
}

void CvLossValveForm::LoadForm() {
    JunctionForm::LoadForm();
    if (FormUsage() == Junction::kUsageGoalSeek) BTN_Jump.setEnabled(false);
    // Without multipliers the curve's graph is the more useful first view.
    const CRawDataSet* table = valve().LossMultipliers.get();
    // A missing table and one without points count alike. Tab 1 is chosen only while it is
    // visible; otherwise even an empty table opens on tab 0.
    const bool empty = !table || table->NumDataPoints() == 0;
    TAB_Curve.setTab(empty && TAB_Curve.tab(1).visible ? 1 : 0);
}

// --- the loss model ---

void CvLossValveForm::SetCurveFitTypeForChoice(int index) {
    CvLossValveType& v = valve();
    // Model 3 accepts fit types 1 and 2 and keeps whichever is set. Coming from model 2, which
    // stores -2, it falls back to 1; a stored 2 survives a click on model 3 but not a detour
    // through another model. An index outside 0 to 3 changes nothing.
    if (index == kCv || index == kConstantK) v.CurveFitType = 1;
    else if (index == 2) v.CurveFitType = -2;
    else if (index == 3 && v.CurveFitType != 1 && v.CurveFitType != 2) v.CurveFitType = 1;
}

// Sets the page up for one loss model but does not select the option button; ShowLossData does
// that itself before calling. Typed models show a value box and the curve models offer the
// constants button instead.
void CvLossValveForm::OPT_Loss_Click(int index) {
    // Once the user changes the model, the chosen custom component no longer describes the valve.
    // The fit type is written to the valve at once, not when the data is collected.
    if (!Loading()) {
        Junction::ClearCustomComponentChoice(CMB_CustomList);
        SetCurveFitTypeForChoice(index);
    }
    // One list serves both branches, so what the Cv model shows is exactly what the others hide. A
    // new control that belongs to Cv alone has to be added here, or it would stay visible under K
    // and the curves.
    std::initializer_list<Control*> cvSet{&LBL_xt,     &TXT_xt,         &LBL_FD,     &LBL_FDOptional, &TXT_FD,
                                          &LBL_FL,     &LBL_FLOptional, &TXT_FL,     &LBL_ID,         &LBL_IDOptional,
                                          &TXT_ID,     &CMB_IDUnits,    &BTN_FLInfo, &BTN_FDInfo,     &BTN_IDInfo,
                                          &BTN_CVGuide};
    if (TypedLoss(index)) {
        const bool cv = index == kCv;
        Junction::SetLossConstantsControls(*this, 0);
        LBL_Loss.setCaption(cv ? "C&v:" : "&K:");
        for (Control* c : cvSet) c->setVisible(cv);
        BTN_CVInfo.setEnabled(cv);
        // Under Cv the valve's RestrictedArea field holds Xt, so a CdA would have no place to be
        // stored and its frame is disabled.
        CommonControls::SetFrameControlsEnabled(*this, FRM_RestrictedArea, !cv, false, cv);
        // Switching from a constant K of 0 would leave that 0 standing as a Cv. Just the exact
        // text "0" is blanked; other text stays for the user to judge.
        if (cv && TXT_Loss.text() == "0") TXT_Loss.setText("");
        ShowCurveTabs(true, false);
        Junction::SetupLossMultiplierGrid(*this, true, cv ? "Cv" : "K", true, false);
        // Filling the dialog must not move the focus, and a hidden or disabled box is passed over.
        if (!Loading() && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.SetFocus();
    } else {
        for (Control* c : cvSet) c->setVisible(false);
        BTN_CVInfo.setEnabled(false);
        CommonControls::SetFrameControlsEnabled(*this, FRM_RestrictedArea, true, false, false);
        ShowCurveTabs(true, true);
        Junction::SetLossConstantsControls(*this, 1);
        ShowCurve(0);
        Junction::SetupLossMultiplierGrid(*this, false, "", true, false);
        // A curve model has no value to type, so focus and flashing lead the user to the button
        // that opens the curve data.
        if (!Loading() && BTN_Constants.visible() && BTN_Constants.enabled()) {
            BTN_Constants.SetFocus();
            SetButtonFlash(true);
        }
    }
    // The branches above have changed which controls are visible and enabled, so the highlight is
    // refreshed after them.
    if (HighlightOn()) RefreshHighlight();
}

// Setting e.cancel refuses the edit. A blank is accepted so that cells can be emptied;
// CollectMultiplierTable later skips the row or stores kNoResult, depending on the column.
void CvLossValveForm::GRD_LossMultiplier_ValidateEdit(EventArgs& e) {
    const std::string text = TextBasics::trimmed(GRD_LossMultiplier.editText());
    if (text.empty()) return;
    if (!CommonNumbers::isNumericText(text)) {
        MsgBox(std::string("Only real numbers are allowed.") + " Please enter a new value.", vbExclamation);
        e.cancel = true;
        return;
    }
    // The range checks read a text box, and multiplierDiameter is bound to this one, so the cell's
    // text must be here before the switch.
    TXT_Check.setText(text);
    bool failed = false;
    switch (e.col) {
    case 1: failed = multiplierDiameter.refused(); break;
    case 2: failed = CommonControls::ValidateNumericTextRange(TXT_Check, "Multiplier", 0, 0, 0, 2); break;
    // Column 3 is range-checked only under Cv and constant K, and its heading serves as the name
    // in the message. Under a curve model it merely has to be a number.
    case 3:
        if (TypedLoss(LossIndex()))
            failed = CommonControls::ValidateNumericTextRange(TXT_Check, GRD_LossMultiplier.textMatrix(0, 3), 0, 0, 0, 2);
        break;
    case 4:
        if (ChecksCdAColumns()) failed = CommonControls::ValidateNumericTextRange(TXT_Check, "Multiplier", 0, 0, 0, 2);
        break;
    case 5:
        if (ChecksCdAColumns())
            failed = CommonControls::ValidateNumericTextRange(TXT_Check, GRD_LossMultiplier.textMatrix(0, 5), 0, 1, 0, 2);
        break;
    default: break;
    }
    if (failed) e.cancel = true;
}

void CvLossValveForm::BTN_CVGuide_Click() {
    ValveCVDataForm guide;
    guide.Load();
    guide.Show(vbModal, this);
    // Cancelling leaves the boxes alone. Otherwise all three are emptied first, so a figure the
    // guide does not supply ends up blank instead of keeping one from another valve: FL 0.9 with
    // FD 0 fills FL and blanks FD.
    if (!guide.Cancelled) {
        TXT_FD.setText("");
        TXT_xt.setText("");
        TXT_FL.setText("");
        if (guide.FD > 0) TXT_FD.setText(CommonNumbers::textOfSingle(guide.FD));
        if (guide.XT > 0) TXT_xt.setText(CommonNumbers::textOfSingle(guide.XT));
        if (guide.FL > 0) TXT_FL.setText(CommonNumbers::textOfSingle(guide.FL));
    }
}

void CvLossValveForm::GRD_Constants_PressureKind(EventArgs& e) {
    // Rows are recognised by their rowData tag, not by position: 3 marks the pressure kind and 4
    // the unit that belongs to it.
    if (GRD_Constants.rowData(e.row) != 3) return;
    CvLossValveType& v = valve();
    // Text containing "Head" in any letter case gives 0; everything else, a blank included, gives
    // 1.
    const int16_t kind =
        TextBasics::findIgnoringCase(GRD_Constants.textMatrix(e.row, 1), "Head") != std::string::npos ? 0 : 1;
    // Without this return, picking the same kind again would replace the valve's pressure unit
    // with the preferred one.
    if (kind == v.PressureType) return;
    v.PressureType = kind;
    v.PressureUnits = COMPDATA::GetPreferredPressureUnit(kind, true);
    // The unit cell is rewritten only when its row directly follows, so a grid laid out
    // differently is not overwritten.
    if (e.row + 1 < GRD_Constants.rows() && GRD_Constants.rowData(e.row + 1) == 4)
        GRD_Constants.setTextMatrix(e.row + 1, 1, v.PressureUnits);
    ShowCurve(2);
}

// --- show and collect ---

void CvLossValveForm::ShowLossData() {
    CvLossValveType& v = valve();
    // Boxes that the stored model does not use would otherwise keep values from an earlier
    // display.
    for (TextBox* box : {&TXT_Loss, &TXT_RestrictedArea, &TXT_xt, &TXT_FD, &TXT_FL, &TXT_ID}) box->setText("");
    SelectOption(OPT_Loss, v.LossType);
    // The page is arranged before the values go in, because OPT_Loss_Click may itself alter
    // TXT_Loss.
    if (OPT_Loss.exists(v.LossType)) OPT_Loss_Click(v.LossType);
    // A stored 0 means no Cv was given and is shown blank, whereas for constant K a 0 is a real
    // value and is shown as "0".
    if (v.LossType == kCv && v.LossValueUser() > 0) TXT_Loss.setText(CommonNumbers::textOfSingle(v.LossValueUser()));
    if (v.LossType == kConstantK) TXT_Loss.setText(CommonNumbers::textOfSingle(v.LossValueUser()));
    if (OPT_Loss.exists(v.LossType) && !TypedLoss(v.LossType)) OPT_Loss_Click(v.LossType);
    // The RestrictedArea field is read as Xt under Cv and as a CdA with its unit under the other
    // models. CollectLossData makes the same split, and the two must stay in step.
    if (v.LossType == kCv) {
        if (v.RestrictedArea() > 0) TXT_xt.setText(CommonNumbers::textOfSingle(v.RestrictedArea()));
        if (v.FD > 0) TXT_FD.setText(CommonNumbers::textOfSingle(v.FD));
        if (v.FL > 0) TXT_FL.setText(CommonNumbers::textOfSingle(v.FL));
        valveDiameter.show(v.ID(), v.IDUnits());
    } else {
        restrictedArea.show(v.RestrictedArea(), v.RestrictedAreaUnits());
    }
}

void CvLossValveForm::CollectLossData() {
    CvLossValveType& v = valve();
    const int index = LossIndex();
    v.LossType = static_cast<int16_t>(index);
    // The curve models store 0, so a Cv or K typed earlier does not linger in the valve.
    if (TypedLoss(index)) v.LossValueUser(cvLossValveFormNumberOf(TXT_Loss));
    else v.LossValueUser(0);
    if (index == kConstantK) {
        v.FD = 0;
        v.FL = 0;
        v.ID(0);
        v.IDUnits("None");
    }
    if (index == kCv) {
        // Blank and negative entries are stored as 0, which ShowLossData shows as blank again;
        // -0.2 typed as FD therefore comes back empty.
        v.FD = std::max(0.0f, cvLossValveFormNumberOf(TXT_FD));
        v.FL = std::max(0.0f, cvLossValveFormNumberOf(TXT_FL));
        float id = 0;
        std::string unit;
        valveDiameter.read(id, unit);
        // A diameter of zero or less is none.
        v.ID(id > 0 ? id : 0);
        v.IDUnits(id > 0 ? unit : std::string("None"));
        v.RestrictedArea(std::max(0.0f, cvLossValveFormNumberOf(TXT_xt)));
        // Xt is a plain ratio, so the unit of a CdA stored earlier must not stay attached to it.
        v.RestrictedAreaUnits("None");
    } else {
        float area = 0;
        std::string units;
        restrictedArea.read(area, units);
        v.RestrictedArea(area);
        v.RestrictedAreaUnits(units);
    }
}

void CvLossValveForm::CollectMultiplierTable() {
    CvLossValveType& v = valve();
    // The next line dereferences LossMultipliers, which LoadForm treats as possibly null, so this
    // call has to leave a table in place.
    v.ClearAllLossMultipliers(false);
    v.LossMultipliers->XUnits =
        CMB_MultiplierDiameterUnits.listIndex() < 0 ? std::string("None") : CMB_MultiplierDiameterUnits.text();
    // Row 0 holds the headings. The diameter is the key of a row, so a row without a numeric one
    // is dropped even if its other cells are filled.
    for (int r = 1; r < GRD_LossMultiplier.rows(); ++r) {
        const std::string diameter = TextBasics::trimmed(GRD_LossMultiplier.textMatrix(r, 1));
        if (diameter.empty() || !CommonNumbers::isNumericText(diameter)) continue;
        // The grid shows the loss and CdA pairs only; the FL and diameter pairs are kept neutral under every model.
        v.AddLossMultiplier(CommonNumbers::ParseSingle(diameter), cellValue(GRD_LossMultiplier, r, 2),
                            cellValue(GRD_LossMultiplier, r, 3), cellValue(GRD_LossMultiplier, r, 4),
                            cellValue(GRD_LossMultiplier, r, 5), 1, 1, 1, 0);
    }
    // Comes after XUnits has been stored, because the factor belongs to that diameter unit.
    v.SetLossMultDiamUnitFactor();
}

// --- checks and OK ---

void CvLossValveForm::ValidateLossData(bool& failed, const char* xtName) {
    // The |= operator evaluates its right side every time, so the remaining boxes are still
    // checked after one is refused, and a failure the caller passes in is kept.
    if (!TXT_Loss.enabled()) return;
    const int index = LossIndex();
    if (index == kConstantK) failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2);
    if (index != kCv) return;
    failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Valve Cv", 0, 1, 0, 2);
    failed |= CommonControls::ValidateNumericTextRange(TXT_xt, xtName, 0, 1, 1, 0);
    failed |= CommonControls::ValidateNumericTextRange(TXT_FL, "FL", 0, 1, 1, 0);
    failed |= CommonControls::ValidateNumericTextRange(TXT_FD, "FD", 0, 1, 1, 0);
    failed |= valveDiameter.refused();
}

// Has to run before CollectRawData and AfterWriteBack, which act on the answer. On success
// `failed` is left as it was, so an earlier failure survives. The form keeps ownership of
// TempRawData.
bool CvLossValveForm::AskRawData(bool& failed) {
    if (AskCurveSetAnswer(TempRawData.get(), TempRawDataOverwrite)) return true;
    failed = true;
    return false;
}

void CvLossValveForm::CollectRawData() {
    CollectCurveSet(TempRawData.get(), TempRawDataOverwrite);
}

// Refuses nothing; the check step is used to release the reference to a replaced curve set.
bool CvLossValveForm::CheckCollectedData(const CJctCommon* model) {
    ReleaseReplacedCurveSetReference(model);
    return true;
}

void CvLossValveForm::AfterWriteBack(CJctCommon& target) { FollowCurveSetChange(target, TempRawDataOverwrite); }

void CvLossValveForm::TakeCustomRawData(const CCustomJct& entry) {
    // An entry without a curve set leaves the present working set untouched.
    if (!entry.IsThereRawData(1)) return;
    // The previous working set is destroyed here, so a pointer taken earlier from TempRawData is
    // no longer valid.
    TempRawData = std::make_unique<CRawDataSet>();
    FormJctObj->RawDataFileName = "None";
    TempRawData->CopyMeFrom(*entry.RawDataSet(1));
    // The key and index are set after the copy, so values that CopyMeFrom may bring from the entry
    // do not remain.
    TempRawData->RefKey = "None";
    TempRawData->TempObjIndex = 0;
}

void CvLossValveForm::KeepDialogDataAfterCustom() {
    // The snapshot is taken before the constraints are collected into the valve, so swapping the
    // two lines could change what it holds.
    customSnapshot_ = CustomSnapshot();
    CollectConstraints(valve());
}
