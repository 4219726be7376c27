/*
 * Runs the dialog for a branch junction with its loss factors per pipe, an optional imposed flow
 * and transient data. The form combines JunctionForm with a transient tab and a pipe loss grid,
 * which call back here for the branch's data, headers and units. ShowJctData fills the controls
 * from the working copy. On the way back ValidateForm checks the entries, CollectJctData writes
 * them to that copy, and CheckCollectedData examines the result against the model's junction.
 * Changes that affect the drawing set WorkspaceRedrawNeeded.
 */
#include "ui/dialogs/junction/BranchForm.h"

#include "ui/common/Junction.h"
#include "ui/dialogs/junction/PressureJctForm.h"

#include "model/junctions/CJctBranch.h"
#include "model/pipes/PipeModelLinks.h"
#include "units/controls/UnitLists.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kBranchLayout{"BranchForm",
                                   "Branch Specifications",
                                   1,
                                   {"  &Loss Coefficients  ", "  &Transient  ", "  O&ptional  ", "  Optimi&zation  ",
                                    "No&tes", "  &Status  "},
                                   505};

// A missing data set counts as not varying, so callers need no null check of their own.
bool varies(const CRawDataSet* set) { return set && set->YDataVaries(1); }

}  // namespace

// The page numbers given to the two helpers follow the order of the tab captions, counted from 0:
// losses on page 0, transient data on page 1. Reordering the captions means changing these numbers
// and the FRM_TabFolder indexes below.
BranchForm::BranchForm(Model model)
    : JunctionForm(model, kBranchLayout), TransientEventTab(*this, 1), PipeLossGrid(*this, 0, {600, 500, 900, 1000}) {
    FRM_Flow.setCaption("Imposed Flow");
    FRM_Flow.setContainer(&FRM_TabFolder[2]);
    for (Control* c : std::initializer_list<Control*>{&LBL_Flow, &TXT_Flow, &CMB_FlowUnits, &OPT_Temperature[0],
                                                       &OPT_Temperature[1], &TXT_BoundaryTemperature,
                                                       &CMB_BoundaryTemperatureUnits, &LBL_Fluid, &CMB_Fluid})
        c->setContainer(&FRM_Flow);
    LBL_Flow.setCaption("Source/Sink Flo&w Rate (+ = In / - = Out):");
    OPT_Temperature[0].setCaption("Te&mperature");
    OPT_Temperature[1].setCaption("Enthalp&y");
    OPT_Temperature[0].setValue(true);
    LBL_Fluid.setCaption("Flui&d:");
    // T opens the Transient tab here.
    LBL_InitialTemperature.setCaption("Initial Temperatu&re:");
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_SpecialCondition.setContainer(&FRM_TabFolder[2]);
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("Clo&sed");
    for (int i : OPT_SpecialCondition.indexes()) OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
    LBL_NeededPipes.setCaption("At least two connecting pipes are needed.");
    TAB_Event.setTabCaption(0, "   Fi&rst Event  ");
    TAB_Event.setTabCaption(1, "  Seco&nd Event  ");
    for (int i : OPT_Temperature.indexes())
        OPT_Temperature[i].on(Event::Click, [this, i](EventArgs&) { OPT_Temperature_Click(i); });
    // The header of the transient grid quotes the flow unit, so a new unit rebuilds the grids. The
    // test skips the case where no unit is selected.
    CMB_FlowUnits.on(Event::Click, [this](EventArgs&) {
        if (CMB_FlowUnits.listIndex() >= 0) SetupTransientGrids();
    });
    // Whether the temperature box is lit depends on the sign of the flow, so the highlight is
    // refreshed once the flow has been entered.
    TXT_Flow.on(Event::LostFocus, [this](EventArgs&) {
        if (HighlightOn()) RefreshHighlight();
    });
}

CJctBranch& BranchForm::branch() const { return dynamic_cast<CJctBranch&>(TypeObject()); }

JctExtendedTimeBlock& BranchForm::TransientBlock() { return branch(); }

std::string BranchForm::TransientValueHeader(bool relative) {
    return relative ? std::string("% Flow of\r\nSteady State") : "Mass Flow \r\n(" + CMB_FlowUnits.text() + ")";
}

// The unit stored with the branch goes first; the one selected in the dialog stands in while the
// branch has none.
std::string BranchForm::TransientYUnits() {
    return CommonStrings::IsStringDefined(branch().BoundaryFlowUnits) ? branch().BoundaryFlowUnits.str() : CMB_FlowUnits.text();
}

// Writes to the object passed in and not to branch(), so the same code can fill a junction other
// than the working copy. Any type other than a branch makes the cast throw.
void BranchForm::SetPipeFactors(CJctType& type, int16_t position, float kIn, float kOut) {
    auto& typed = dynamic_cast<CJctBranch&>(type);
    typed.K_In(position, kIn);
    typed.K_Out(position, kOut);
}

// The template's factors need this extra step after the write back; other uses skip it.
void BranchForm::AfterWriteBack(CJctCommon& target) {
    if (FormUsage() == Junction::kUsageGlobalTemplate) StoreTemplateFactors(target);
}

void BranchForm::AfterWorkingCopyLoaded() {
    AddTemplatePipe(model_, *this, *FormJctObj);
    // The four columns match the four widths given to PipeLossGrid in the constructor.
    GRD_PipeData.setCols(4);
    SetPipeGridColumnWidths();
}

void BranchForm::LoadForm() {
    JunctionForm::LoadForm();
    PlacePipeGridCursor();
}

void BranchForm::FillUnitLists() {
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_BoundaryTemperatureUnits);
    Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_FlowUnits);
    FillFluidCombo(model_, CMB_Fluid);
}

void BranchForm::OPT_Temperature_Click(int index) {
    // The value's unit family and the list of units must change together. Clearing the list also
    // loses the selected unit, so a stored value has to be shown after this call, as ShowJctData
    // does.
    boundaryTemperature.setFamily(index == 1 ? Units::EnthalpyUnits : Units::TemperatureUnits);
    CMB_BoundaryTemperatureUnits.Clear();
    if (index == 1)
        Units::FillEnthalpyUnitsList(model_.ModelUnits(), CMB_BoundaryTemperatureUnits);
    else
        Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_BoundaryTemperatureUnits);
}

void BranchForm::ShowJctData() {
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctBranch& b = branch();
    ShowCustomName();
    TXT_Flow.setText("");
    TXT_BoundaryTemperature.setText("");
    // Without defined flow units, or with units that cannot be selected, the branch is shown as
    // having no imposed flow and both boxes stay empty.
    if (CommonStrings::IsStringDefined(b.BoundaryFlowUnits) && SelectText(CMB_FlowUnits, b.BoundaryFlowUnits)) {
        SelectText(CMB_Fluid, b.Fluidname);
        // The stored flag is used as an index only if such an option exists; otherwise the present
        // choice stays.
        if (OPT_Temperature.exists(b.BoundaryTempEnthFlag)) {
            SelectOption(OPT_Temperature, b.BoundaryTempEnthFlag);
            OPT_Temperature_Click(b.BoundaryTempEnthFlag);
        }
        TXT_Flow.setText(CommonNumbers::textOfSingle(b.BoundaryFlowValue));
        boundaryTemperature.show(b.BoundaryTemperature, b.BoundaryTemperatureUnits);
    }
    for (Control* c : std::initializer_list<Control*>{&TXT_BoundaryTemperature, &CMB_BoundaryTemperatureUnits,
                                                       &OPT_Temperature[0], &OPT_Temperature[1]})
        c->setEnabled(true);
    ShowPipeRows();
    ShowTransientData();
    JunctionForm::ShowJctData();
    UpdateTransientTabIcon();
    // The mark reads the design factor, flow and special condition from the controls, so it comes
    // after they have been filled.
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

bool BranchForm::ValidateForm() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    // Only a temperature has absolute zero as its lower limit. An enthalpy depends on its
    // reference point and may be negative, so it gets the general check.
    failed |= OPT_Temperature[0].value() ? boundaryTemperature.refusedBelowAbsoluteZero() : boundaryTemperature.refused();
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    return !failed;
}

void BranchForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctBranch& b = branch();
    b.BoundaryFlowType = 1;
    const float entered = TXT_Flow.text().empty() ? 0.0f : CommonNumbers::ParseSingle(TXT_Flow.text());
    // Read before the value is overwritten below, as the test that follows needs both old and new.
    const float old = b.BoundaryFlowValue;
    // A redraw is needed only when the flow changes between source, sink and none. Going from 5 to
    // -5, from 0 to 5 or from 5 to 0 asks for one; going from 5 to 8 does not.
    if ((entered < 0 && old >= 0) || (entered > 0 && old <= 0) || (entered == 0 && old != 0)) PipesState().WorkspaceRedrawNeeded = true;
    b.BoundaryTempEnthFlag = static_cast<int16_t>(SelectedIndex(OPT_Temperature));
    // A typed 0 keeps its units, temperature and fluid. An empty box resets them all to 0 and
    // "None", which ShowJctData later reads as no imposed flow.
    if (!TXT_Flow.text().empty()) {
        b.BoundaryFlowValue = entered;
        b.BoundaryFlowUnits = CMB_FlowUnits.text();
        b.BoundaryTemperature = TXT_BoundaryTemperature.text().empty()
                                    ? 0.0f
                                    : CommonNumbers::ParseSingle(TXT_BoundaryTemperature.text());
        b.BoundaryTemperatureUnits = CMB_BoundaryTemperatureUnits.text();
        b.Fluidname = CMB_Fluid.text().empty() ? std::string("None") : CMB_Fluid.text();
    } else {
        b.BoundaryFlowValue = 0;
        b.BoundaryFlowUnits = "None";
        b.BoundaryTemperature = 0;
        b.BoundaryTemperatureUnits = "None";
        b.Fluidname = "None";
    }
    CollectPipeFactors();
    CollectOptimizeFlag();
    CollectTransientData();
    DetachChangedCustomData();
}

bool BranchForm::CheckCollectedData(const CJctCommon* model) {
    // The steady and transient data are compared only when a junction is edited. An inconsistency
    // shows its message and returns false.
    if (FormUsage() == Junction::kUsageEdit) {
        std::string message;
        if (!branch().SteadyTransientConsistent(*FormJctObj, message)) {
            MsgBox(message, vbExclamation);
            return false;
        }
    }
    // Compares the first transient data set of the model's junction with the collected one. A
    // redraw is requested only if one varies and the other does not; two different varying sets
    // ask for none. Without a model junction there is nothing to compare.
    if (const auto* before = model ? dynamic_cast<const CJctBranch*>(model->SpecificJunctionType()) : nullptr)
        if (varies(before->TransientData(0)) != varies(branch().TransientData(0))) PipesState().WorkspaceRedrawNeeded = true;
    return true;
}

void BranchForm::KeepDialogDataAfterCustom() {
    // The snapshot is taken before the transient data is collected into the branch.
    customSnapshot_ = CustomSnapshot();
    CollectTransientData();
}

void BranchForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    PaintTransientHighlight(on);
    TXT_Elevation.setBackColor(on ? lit : vbWindowBackground);
    // The temperature matters only for flow entering the system, so a sink or a zero flow leaves
    // its box unlit.
    const bool inflow = CommonNumbers::ParseSingle(TXT_Flow.text()) > 0;
    TXT_BoundaryTemperature.setBackColor(on && inflow ? lit : vbWindowBackground);
    // Fewer than three rows means fewer than two pipes, as one row is the heading. The template,
    // index 0, has no connections and gets no such notice.
    LBL_NeededPipes.setVisible(on && CurrentJctIndex > 0 && GRD_PipeData.rows() < 3);
    LBL_NeededPipes.setBackColor(on ? lit : vbButtonFace);
}

void BranchForm::RefreshOptionalTabMark() {
    const bool marked = TXT_DesignFactorJct.text() != "1" || CommonNumbers::ParseSingle(TXT_Flow.text()) > 0 ||
                        OPT_SpecialCondition[1].value();
    MarkTab("Optional", marked, "IMG_Optional");
}

void BranchForm::AfterTabChange() {
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
}
