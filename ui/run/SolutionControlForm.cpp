// The Solution Control window: filling the controls from the record, the handlers that keep them consistent,
// the entry checks and storing on OK, the default and parent-copy buttons.
#include "ui/run/SolutionControlForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "units/controls/UnitLists.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/SettingRanges.h"

#include <climits>
#include <cmath>
#include <utility>

using namespace platform::ui;

namespace {

constexpr int32_t kSolutionControlFormHelpTopic = 548;
// The same key is used when the constructor adds the band and when BTN_SameAsParent_Click pops it
// up, so both places must use this constant.
constexpr const char* kParentBand = "Same As Parent";
// The position in this array is the code stored in the record's MatrixMethod: Form_Load gives each
// entry its index as item data. New names belong at the end, and the loop bound of 3 there has to
// grow with them.
const char* const kMatrixMethodNames[] = {"Gaussian Elimination", "Gaussian Elimination With Pivoting",
                                          "LU Decomposition"};
// These values index the frame and caption arrays in the constructor, so the order here and the
// order there must stay the same.
enum Quantity { Pressure = 0, Flow = 1, Enthalpy = 2, Concentration = 3 };

// The fallback when no shell is registered: the base scenario, no user defaults, nothing else to tell.
class NoSolutionSurroundings : public SolutionControlSurroundings {
public:
    // With this answer Form_Load hides the arrow picture and disables the parent button, so the
    // parent copy is out of reach without a registered shell.
    bool IsBaseScenario(const Model&) override { return true; }
    bool ParentSolutionControl(const Model&, SolutionControlRecord&) override { return false; }
    bool ReadUserDefaults(SolutionControlRecord&) override { return false; }
    void WriteUserDefaults(const SolutionControlRecord&) override {}
    // True means "go on": BTN_OK_Click stops on false, so any other answer here would keep OK from
    // ever storing when the window was opened from the menu.
    bool ClearResults(const Model&, bool) override { return true; }
    void RefreshModelDataGeneral(const Model&) override {}
    void MarkModelChanged(const Model&) override {}
    void SetChecklistComplete(bool) override {}
};

// The link is looked up on each call, so a shell registered after the window was built is still
// found. The fallback is a function-local static and outlives every reference handed out.
SolutionControlSurroundings& solutionControlFormSurroundings() {
    static NoSolutionSurroundings none;
    auto* registered = Link<SolutionControlSurroundings>::get();
    return registered ? *registered : none;
}

// A view of one quantity's controls, so the four tolerances can share one piece of code. It holds
// references into the form and is meant to be built where needed and dropped again. In boxes and
// labels, index 0 is the absolute part and index 1 the relative part.
struct ToleranceControls {
    ControlArray<OptionButton>& options;
    ControlArray<TextBox>& boxes;
    ControlArray<Label>& labels;
    // The absolute tolerance with its unit; none for the concentration, a percentage.
    NumberWithUnits* absolute;
};

ToleranceControls toleranceControls(SolutionControlForm& f, int quantity) {
    switch (quantity) {
    case Pressure: return {f.OPT_PressureTolType, f.TXT_PressureTol, f.LBL_PressureTol, &f.pressureTolerance};
    case Flow: return {f.OPT_FlowTolType, f.TXT_FlowTol, f.LBL_FlowTol, &f.flowTolerance};
    case Enthalpy: return {f.OPT_EnthalpyTolType, f.TXT_EnthalpyTol, f.LBL_EnthalpyTol, &f.enthalpyTolerance};
    // Concentration lands in the default branch. Its null pointer is why users of this view test
    // t.absolute before touching a unit list.
    default: return {f.OPT_ConcentrationTolType, f.TXT_ConcentrationTol, f.LBL_ConcentrationTol, nullptr};
    }
}

// The record's fields of one tolerance quantity.
struct ToleranceFields {
    // 0 is absolute, 1 relative, 2 either and 3 both, the same numbers as the indexes of the
    // option buttons. Fill and read therefore convert between button and record without a table.
    int16_t& type;
    float& absolute;
    float& relative;
    std::string& units;
};

// The references point into the record passed in, so assigning to a field of the result changes
// that record at once. PresAbsTolType and FlowAbsTolType are not reached through this view; within
// this file they are handled in copyGroup alone.
ToleranceFields toleranceFields(SolutionControlRecord& r, int quantity) {
    switch (quantity) {
    case Pressure: return {r.PresTolType, r.PresAbsTol, r.PresRelTol, r.PresAbsTolUnits};
    case Flow: return {r.FlowTolType, r.FlowAbsTol, r.FlowRelTol, r.FlowAbsTolUnits};
    case Enthalpy: return {r.EnthTolType, r.EnthAbsTol, r.EnthRelTol, r.EnthAbsTolUnits};
    default: return {r.ConsTolType, r.ConsAbsTol, r.ConsRelTol, r.ConsAbsTolUnits};
    }
}

// A unit text that names a unit (not empty, "None", "(None)" or "NA").
bool solutionControlFormIsDefinedUnit(const std::string& units) {
    // The comparison is case-sensitive and made after trimming, so " NA " names no unit while
    // "none" would count as one. The answer also decides whether Segments is read as a count or as
    // a length.
    const std::string t = TextBasics::trimmed(units);
    return !t.empty() && t != "None" && t != "(None)" && t != "NA";
}

std::string solutionControlFormNumber(float value) { return CommonNumbers::textOfSingle(value); }
float single(const TextBox& box) { return CommonNumbers::ParseSingle(box.text()); }

// Selects the entry of that text (trimmed); false when the combo does not hold it.
bool selectText(ComboBox& combo, const std::string& text) {
    const int index = combo.indexOf(TextBasics::trimmed(text));
    // A text that is not in the list leaves the current selection as it was; callers that ignore
    // the result rely on that.
    if (index < 0) return false;
    combo.setListIndex(index);
    return true;
}

// With nothing selected the result is an empty string, which OPT_IncrementType_Click uses to tell
// that there is no earlier choice to restore.
std::string comboText(const ComboBox& combo) {
    return combo.listIndex() >= 0 ? TextBasics::trimmed(combo.list(combo.listIndex())) : std::string();
}

// The click handlers ask for focus without knowing whether the box can take it at that moment; a
// disabled or hidden control is passed over here.
void focusIfUsable(Control& control) {
    if (control.isEffectivelyEnabled() && control.isEffectivelyVisible()) control.SetFocus();
}

// Copies one menu group of fields from one record to another and leaves the rest of the target
// alone. AllData passes through every block below, so a new record field must be added to its
// block or neither the single group nor All Data will carry it.
void copyGroup(SolutionControlRecord& to, const SolutionControlRecord& from, int group) {
    using G = SolutionControlForm::ParentGroup;
    const bool all = group == G::AllData;
    if (all || group == G::ToleranceData) {
        to.PresTolType = from.PresTolType, to.PresAbsTolType = from.PresAbsTolType, to.PresAbsTol = from.PresAbsTol;
        to.PresAbsTolUnits = from.PresAbsTolUnits, to.PresRelTol = from.PresRelTol;
        to.FlowTolType = from.FlowTolType, to.FlowAbsTolType = from.FlowAbsTolType, to.FlowAbsTol = from.FlowAbsTol;
        to.FlowAbsTolUnits = from.FlowAbsTolUnits, to.FlowRelTol = from.FlowRelTol;
        to.EnthTolType = from.EnthTolType, to.EnthAbsTol = from.EnthAbsTol, to.EnthAbsTolUnits = from.EnthAbsTolUnits;
        to.EnthRelTol = from.EnthRelTol;
        to.ConsTolType = from.ConsTolType, to.ConsAbsTol = from.ConsAbsTol, to.ConsAbsTolUnits = from.ConsAbsTolUnits;
        to.ConsRelTol = from.ConsRelTol;
        to.Exhaustive = from.Exhaustive;
    }
    if (all || group == G::RelaxationData) {
        to.RelaxationType = from.RelaxationType, to.FlowRelaxation = from.FlowRelaxation;
        to.PresRelaxation = from.PresRelaxation, to.ResistRelaxation = from.ResistRelaxation;
        to.AutoRelax = from.AutoRelax;
    }
    if (all || group == G::MaximumIterationData) {
        to.MaximumIterations = from.MaximumIterations, to.MaximumLocalIterations = from.MaximumLocalIterations;
        // AutoDetect travels with this group and again with Other Data, so choosing either one
        // brings it over.
        to.AutoDetect = from.AutoDetect, to.SolverNonProgress = from.SolverNonProgress;
    }
    if (all || group == G::LimitData) {
        to.TempLimitUpper = from.TempLimitUpper, to.TempLimitLower = from.TempLimitLower;
        to.TempLimitUnits = from.TempLimitUnits;
        to.PresLimitUpper = from.PresLimitUpper, to.PresLimitLower = from.PresLimitLower;
        to.PresLimitUnits = from.PresLimitUnits;
    }
    if (all || group == G::SolutionMethodData) {
        to.Method = from.Method, to.MachSize = from.MachSize, to.Segments = from.Segments;
        to.SegmentUnits = from.SegmentUnits, to.IsothermalTemp = from.IsothermalTemp;
        to.IsothermalTempUnits = from.IsothermalTempUnits, to.IsothermalTempSolver = from.IsothermalTempSolver;
        to.NumInternalSectionsSimplied = from.NumInternalSectionsSimplied;
        to.UsePipeIsothermal = from.UsePipeIsothermal;
        // The conditional binds more loosely than ||, so this reads as (Method is 6 or 7) ? false
        // : the source's flag. A source with method 7 and the flag set therefore gives false, the
        // same rule ReadSolutionControlWindow applies to the lumped methods.
        to.UseLumpedMethodToInitialize = from.Method == 6 || from.Method == 7 ? false : from.UseLumpedMethodToInitialize;
    }
    if (all || group == G::OtherData) {
        to.FlowBalance = from.FlowBalance, to.EnergyBalance = from.EnergyBalance;
        to.KeepIterationHistory = from.KeepIterationHistory, to.MatrixMethod = from.MatrixMethod;
        to.GSRelax = from.GSRelax, to.AutoDetect = from.AutoDetect;
        to.LocalIterationTolerance = from.LocalIterationTolerance;
        to.MaxLocalIterationRetries = from.MaxLocalIterationRetries;
    }
}

// This text and the next are used alone for methods 2 and 3, and as the opening of the longer
// explanations for methods 4 and 5. A change to either shows up in two places.
const char* kMarchText2 =
    "The Mach Number March Method solves the governing equations by marching down each pipe in increments of Mach "
    "number. This method offers more accurate answers especially when Mach Numbers are high (>0.5) and when sonic "
    "choking occurs.";
const char* kMarchText3 =
    "The Length March Method solves the governing equations by marching down each pipe in increments of constant "
    "length. This method offers the best accuracy for cases where Mach Number changes are small. It also is the "
    "least sensitive to initial conditions.";
const char* kLumpedTail = " It offers greatly reduced solution times and improved convergence.";

}  // namespace

SolutionControlForm::SolutionControlForm(Model model) : Form("SolutionControlForm", "Solution Control"), model_(model) {
    const char* tabCaptions[] = {"  Solution &Method  ", "  Toleran&ce  ", "  &General  ", "  Optimi&zation Specific  "};
    for (int tab = 0; tab < 4; ++tab) {
        SSTab.setTabCaption(tab, tabCaptions[tab]);
        SSTab.placeOnTab(FRM_TabFolder[tab], tab);
    }
    const char* methodCaptions[] = {"Mach Number Ma&rch", "&Length March", "Mach Number March W&ith Length Limits",
                                    "Length March &With Mach Number Limits", "Lumped &Adiabatic", "L&umped Isothermal"};
    // The option index is the method code kept in the record, 2 to 7, while the captions count
    // from 0. Method 4, for instance, takes methodCaptions[2], the Mach number march with length
    // limits.
    for (int method = 2; method <= 7; ++method) {
        OPT_SolutionMethod[method].setCaption(methodCaptions[method - 2]);
        OPT_SolutionMethod[method].setContainer(&FRM_TabFolder[0]);
    }
    for (Control* c : std::initializer_list<Control*>{&FRM_Control, &LBL_IsothermalTemperature, &TXT_IsothermalTemperature,
                                                      &CMB_IsothermalTemperatureUnits, &CHK_AllowIsothermalPipeOverride,
                                                      &CHK_UseLumpedMethodFirst, &LBL_SolutionExplanation})
        c->setContainer(&FRM_TabFolder[0]);
    // The method's explanation wraps at a readable width: at the width of a single line the window grew wider than
    // the smallest screen, its OK and Cancel beyond the screen's edge.
    LBL_SolutionExplanation.setWordWrap(true);
    FRM_Control.setCaption("Increment Size");
    OPT_IncrementType[0].setCaption("&Percentage");
    OPT_IncrementType[1].setCaption("A&bsolute");
    for (Control* c : std::initializer_list<Control*>{&OPT_IncrementType[0], &OPT_IncrementType[1], &LBL_LengthSegments,
                                                      &TXT_LengthSegments, &CMB_LengthUnits, &LBL_MachIncrement,
                                                      &TXT_MachIncrement})
        c->setContainer(&FRM_Control);
    LBL_IsothermalTemperature.setCaption("I&sothermal Temperature:");
    CHK_AllowIsothermalPipeOverride.setCaption(
        "Use Pipe Isot&hermal Temperatures When Available Instead of This Value");
    CHK_UseLumpedMethodFirst.setCaption(
        "&First Use Lumped Adiabatic Method To Obtain Initial Starting Point For Marching Solution");

    Frame* tolFrames[] = {&FRM_PressureTolerance, &FRM_FlowTolerance, &FRM_EnthalpyTolerance, &FRM_ConcentrationTolerance};
    const char* tolCaptions[] = {"Pressure Tolerance", "Flow Rate Tolerance", "Enthalpy Tolerance",
                                 "Concentration Tolerance"};
    const char* typeCaptions[] = {"Absolute", "Relative", "Either Absolute or Relative", "Both Absolute and Relative"};
    for (int q = 0; q < 4; ++q) {
        tolFrames[q]->setCaption(tolCaptions[q]);
        tolFrames[q]->setContainer(&FRM_TabFolder[1]);
        ToleranceControls t = toleranceControls(*this, q);
        for (int type = 0; type < 4; ++type) {
            t.options[type].setCaption(typeCaptions[type]);
            t.options[type].setContainer(tolFrames[q]);
            // The handler captures q and type by value and not the local view t, which is gone
            // once the loop step ends. toleranceTypeClicked builds a new view from q.
            t.options[type].on(Event::Click, [this, q, type](EventArgs&) { toleranceTypeClicked(q, type); });
        }
        for (int k = 0; k < 2; ++k) {
            t.boxes[k].setContainer(tolFrames[q]);
            t.labels[k].setContainer(tolFrames[q]);
        }
        t.labels[0].setCaption(q == Enthalpy ? "Abolute Tolerance:" : "Absolute Tolerance:");
        t.labels[1].setCaption("Relative Tolerance:");
        if (t.absolute) t.absolute->units().setContainer(tolFrames[q]);
    }
    CHK_UseExhaustivePressureTolerance.setCaption("E&xhaustive Tolerance Criteria");
    CHK_UseExhaustivePressureTolerance.setContainer(&FRM_PressureTolerance);

    const auto group = [](Frame& frame, const char* caption, std::initializer_list<Control*> controls) {
        frame.setCaption(caption);
        for (Control* c : controls) c->setContainer(&frame);
    };
    for (Control* c : std::initializer_list<Control*>{&FRM_IterationLimit, &FRM_LocalIteration, &FRM_MatrixMethod,
                                                      &CHK_KeepHistory, &FRM_Relaxation, &FRM_TempLimits,
                                                      &FRM_PresLimits, &FRM_GlobalBalance})
        c->setContainer(&FRM_TabFolder[2]);
    group(FRM_IterationLimit, "Iteration Limit",
          {&LBL_MaxIterations, &TXT_MaxIterations, &LBL_LocalIterations, &TXT_LocalIterations, &LBL_AutoDetect,
           &TXT_AutoDetect});
    LBL_MaxIterations.setCaption("Glo&bal Iterations:");
    LBL_LocalIterations.setCaption("Local &Iterations:");
    LBL_AutoDetect.setCaption("Iteration Span for AutoDetect:");
    group(FRM_LocalIteration, "Local Iteration Control",
          {&LBL_LocalIteration, &CMB_LocalIteration, &LBL_LocalIterationTolerance, &TXT_LocalIterationTolerance});
    LBL_LocalIteration.setCaption("Max Number of Retries After Incomplete Local Con&vergence:");
    LBL_LocalIterationTolerance.setCaption("Factor on Allowable Tolerance Violation:");
    group(FRM_MatrixMethod, "Matrix Method", {&CMB_MatrixMethod});
    group(FRM_TempLimits, "Temperature Limits (Optional)",
          {&LBL_TempLimitMax, &TXT_TempLimitMax, &LBL_TempLimitMin, &TXT_TempLimitMin, &CMB_TempLimitUnits});
    group(FRM_PresLimits, "Pressure Limits (Optional)",
          {&LBL_PresLimitMax, &TXT_PresLimitMax, &LBL_PresLimitMin, &TXT_PresLimitMin, &CMB_PresLimitUnits});
    LBL_TempLimitMax.setCaption("Ma&ximum:");
    LBL_TempLimitMin.setCaption("Mi&nimum:");
    LBL_PresLimitMax.setCaption("Maximum:");
    LBL_PresLimitMin.setCaption("Minimum:");
    group(FRM_GlobalBalance, "Global Balance", {&CHK_NoFlowBalance, &CHK_NoEnergyBalance});
    FRM_Relaxation.setCaption("Relaxation");
    OPT_Relax[0].setCaption("&Automatic");
    OPT_Relax[1].setCaption("&Fixed");
    for (Control* c : std::initializer_list<Control*>{&OPT_Relax[0], &OPT_Relax[1], &LBL_FlowRelaxation,
                                                      &TXT_FlowRelaxation, &LBL_PressureRelaxation,
                                                      &TXT_PressureRelaxation, &LBL_ResistanceRelaxation,
                                                      &TXT_ResistanceRelaxation, &CHK_UseAutoRelax})
        c->setContainer(&FRM_Relaxation);
    LBL_FlowRelaxation.setCaption("Flow &Rate Relaxation:");
    LBL_PressureRelaxation.setCaption("&Pressure Relaxation:");
    LBL_ResistanceRelaxation.setCaption("Resistance Re&laxation:");
    CHK_UseAutoRelax.setCaption("Use Automatic Relaxation Reduction");
    CHK_KeepHistory.setCaption("&Keep Track of Iteration History");
    CHK_NoFlowBalance.setCaption("Disabl&e Global Mass Balance");
    CHK_NoEnergyBalance.setCaption("Disable Global Energy Balance");
    FRM_SolverNonprogress.setContainer(&FRM_TabFolder[3]);
    group(FRM_SolverNonprogress, "Solver Non-Progress Criteria During Optimization",
          {&LBL_SolverNonprogress, &TXT_SolverNonprogress});
    LBL_SolverNonprogress.setCaption("&Maximum Iterations Before Discarding Design:");

    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_SameAsParent.setCaption("Same As Paren&t    ");
    // The arrow picture stands on the button it opens, not as a box of its own beside the tabs.
    PIC_ButtonImage.setContainer(&BTN_SameAsParent);
    BTN_UserDefault[0].setCaption("&User Default");
    BTN_SetAsDefault.setCaption("&Set as Default");
    // Band order differs from the ids: the groups carry ids 1 to 6 in their own order, All Data 7.
    ABR_Local.addBand(kParentBand, ddBTPopup);
    // Each tool id is a ParentGroup value. BTN_SameAsParent_Click passes the chosen id straight on
    // to copyGroup, so the ids must not be renumbered apart from that enumeration.
    const std::pair<int, const char*> tools[] = {{ToleranceData, "Tolerance Data"},
                                                 {RelaxationData, "Relaxation Data"},
                                                 {MaximumIterationData, "Maximum Iteration Data"},
                                                 {LimitData, "Temperature and Pressure Limit Data"},
                                                 {AllData, "All Data"},
                                                 {SolutionMethodData, "Solution Method Data"},
                                                 {OtherData, "Other Data"}};
    for (const auto& [id, caption] : tools) {
        ABR_Local.addTool(id, caption);
        ABR_Local.addToolToBand(kParentBand, id);
    }
    DialogShell::AttachDialogBehaviour(*this);

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) {
        // Closing through the window's own close box counts as Cancel. Other ways of unloading
        // leave the flag alone, which matters because BTN_OK_Click ends in Unload as well.
        if (e.mode == vbFormControlMenu) Cancelled = true;
    });
    // One handler serves the whole option array and gets the method code as the index. It also
    // runs when the code selects an option with setValue(true), and FillSolutionControlWindow is
    // ordered around that.
    OPT_SolutionMethod.on(Event::Click, [this](EventArgs& e) { OPT_SolutionMethod_Click(e.index); });
    OPT_IncrementType.on(Event::Click, [this](EventArgs& e) { OPT_IncrementType_Click(e.index); });
    OPT_Relax.on(Event::Click, [this](EventArgs& e) { OPT_Relax_Click(e.index); });
    SSTab.on(Event::Click, [this](EventArgs& e) { SSTab_Click(e.previous); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_AppDefaults.on(Event::Click, [this](EventArgs&) { BTN_AppDefaults_Click(); });
    BTN_UserDefault.on(Event::Click, [this](EventArgs&) { BTN_UserDefault_Click(); });
    BTN_SetAsDefault.on(Event::Click, [this](EventArgs&) { BTN_SetAsDefault_Click(); });
    BTN_SameAsParent.on(Event::Click, [this](EventArgs&) { BTN_SameAsParent_Click(); });
    PIC_ButtonImage.on(Event::Click, [this](EventArgs&) { BTN_SameAsParent_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
}

void SolutionControlForm::ShowFromMenu() {
    // This must be set before Show: loading fills the window, and the method click uses the flag
    // to decide whether the lumped-start check box may be enabled. BTN_OK_Click reads it again to
    // decide whether results are to be cleared.
    CalledFromMenu = true;
    Show(vbModal, mainForm());
}

// Opens the window with a restricted choice of methods. A lumped method stays the one it is, while
// a marching method can still be exchanged for another marching one: with method 3 stored, 2 to 5
// remain selectable and 6 and 7 are disabled.
void SolutionControlForm::ShowFromSolutionProgress() {
    // Loading comes first because Form_Load selects the stored method, which is read below. The
    // click handlers it sets off also enable controls, so disabling them earlier would be undone.
    Load();
    // With the flag false, a later click on another marching method keeps the lumped-start check
    // box disabled, and OK stores without calling ClearResults.
    CalledFromMenu = false;
    const int method = selectedMethod();
    if (method == 6 || method == 7) {
        for (int m = 2; m <= 7; ++m) OPT_SolutionMethod[m].setEnabled(m == method);
        if (method == 7) {
            LBL_IsothermalTemperature.setEnabled(false);
            // The stored temperature stays visible here but can be neither edited nor given
            // another unit.
            TXT_IsothermalTemperature.setLocked(true);
            TXT_IsothermalTemperature.setEnabled(false);
            CMB_IsothermalTemperatureUnits.setEnabled(false);
        }
    } else {
        OPT_SolutionMethod[6].setEnabled(false);
        OPT_SolutionMethod[7].setEnabled(false);
    }
    CHK_UseLumpedMethodFirst.setEnabled(false);
    CHK_AllowIsothermalPipeOverride.setEnabled(false);
    Show(vbModal, mainForm());
}

void SolutionControlForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    // While this is true, the click handlers set off by filling leave the focus alone. It has to
    // be cleared at the end, or the boxes would no longer take the focus when the user clicks an
    // option.
    loading_ = true;
    SSTab.setTab(0);
    // Sets up the rule SSTab_Click keeps from then on: the frame of the page in front is enabled
    // and the other three are disabled.
    for (int tab = 0; tab < 4; ++tab) FRM_TabFolder[tab].setEnabled(tab == 0);
    BTN_AppDefaults.setCaption(Version::Texts().ProductName + " &Default");
    // The unit lists must be filled before FillSolutionControlWindow, which selects the record's
    // units in them.
    Units::FillPressureAbsoluteUnitsList(model_.ModelUnits(), CMB_PressureTolUnits);
    Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_FlowTolUnits);
    Units::FillEnthalpyUnitsList(model_.ModelUnits(), CMB_EnthalpyTolUnits);
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_TempLimitUnits);
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_IsothermalTemperatureUnits);
    Units::FillPressureUnitsList(model_.ModelUnits(), CMB_PresLimitUnits);
    Units::FillLengthUnitsList(model_.ModelUnits(), CMB_LengthUnits);
    CMB_LocalIteration.Clear();
    for (int n = 0; n <= 10; ++n) CMB_LocalIteration.AddItem(std::to_string(n));
    // Index 3 is the entry "3". It remains selected when the record holds a retry count outside
    // the 0 to 10 offered here.
    CMB_LocalIteration.setListIndex(3);
    CMB_MatrixMethod.Clear();
    for (int code = 0; code < 3; ++code) {
        CMB_MatrixMethod.AddItem(kMatrixMethodNames[code]);
        // The code is attached to the entry itself, so filling and reading go by item data and not
        // by the entry's position in the list.
        CMB_MatrixMethod.setItemData(CMB_MatrixMethod.newIndex(), code);
    }
    CMB_MatrixMethod.setListIndex(0);
    FillSolutionControlWindow();
    // Done after the filling, whatever the record holds: a base scenario has no parent to copy
    // from.
    if (solutionControlFormSurroundings().IsBaseScenario(model_)) {
        PIC_ButtonImage.setVisible(false);
        BTN_SameAsParent.setEnabled(false);
    }
    loading_ = false;
    setMousePointer(vbDefault);
}

// Shows the model's current record in the controls. In each section the option button is set first
// and the values after it, because the button's click handler clears boxes, enables them or writes
// starting values. The default and parent buttons reuse this method by changing the record for a
// moment, see fillFromChangedRecord.
void SolutionControlForm::FillSolutionControlWindow() {
    SolutionControlRecord& r = model_.Files().SolutionControl;
    for (int q : {Pressure, Enthalpy, Flow, Concentration}) {
        ToleranceControls t = toleranceControls(*this, q);
        ToleranceFields f = toleranceFields(r, q);
        t.boxes[0].setText("");
        t.boxes[1].setText("");
        // All four are switched off first, so a stored type outside 0 to 3 leaves none selected
        // and selectedToleranceType then answers -1.
        for (int type = 0; type < 4; ++type) t.options[type].setValue(false);
        // The click this raises empties the box the type does not use, so it has to come before
        // the amounts are written below.
        if (f.type >= 0 && f.type <= 3) t.options[f.type].setValue(true);
        // The program's own defaults write a tolerance in a unit no list may hold: the solutionControlFormNumber is shown all the same.
        if (f.type == 0 || f.type == 2 || f.type == 3) {
            if (t.absolute) t.absolute->showWhateverUnit(f.absolute, f.units);
            else t.boxes[0].setText(solutionControlFormNumber(f.absolute));
        } else if (t.absolute && f.type != 1) {
            // Types 0, 2 and 3 took the branch above and 1 is excluded, so this is for a type
            // outside the four. No amount is shown, and the stored unit is selected if the list
            // has it.
            selectText(t.absolute->units(), f.units);
        }
        if (f.type == 1 || f.type == 2 || f.type == 3) t.boxes[1].setText(solutionControlFormNumber(f.relative));
        if (q == Pressure) CHK_UseExhaustivePressureTolerance.setValue(r.Exhaustive ? vbChecked : vbUnchecked);
    }

    OPT_Relax[0].setValue(false);
    OPT_Relax[1].setValue(false);
    // Selecting Fixed writes 0.1, 0.5 and 1 into the boxes and checks the automatic reduction. The
    // record's own values follow and replace them; in the opposite order they would be lost.
    if (r.RelaxationType == 0 || r.RelaxationType == 1) OPT_Relax[r.RelaxationType].setValue(true);
    if (r.RelaxationType == 1) {
        TXT_FlowRelaxation.setText(solutionControlFormNumber(r.FlowRelaxation));
        TXT_PressureRelaxation.setText(solutionControlFormNumber(r.PresRelaxation));
        TXT_ResistanceRelaxation.setText(solutionControlFormNumber(r.ResistRelaxation));
        CHK_UseAutoRelax.setValue(r.AutoRelax ? vbChecked : vbUnchecked);
    }

    const int retries = CMB_LocalIteration.indexOf(std::to_string(r.MaxLocalIterationRetries));
    // A count that is not in the list leaves the present selection standing.
    if (retries >= 0) CMB_LocalIteration.setListIndex(retries);
    TXT_LocalIterationTolerance.setText(solutionControlFormNumber(r.LocalIterationTolerance));
    // Zero or less is shown as an empty box, and ReadSolutionControlWindow turns an empty box back
    // into 0, so a stored 0 survives the round trip.
    TXT_AutoDetect.setText(r.AutoDetect > 0 ? std::to_string(r.AutoDetect) : std::string());
    TXT_MaxIterations.setText(std::to_string(r.MaximumIterations));
    TXT_LocalIterations.setText(std::to_string(r.MaximumLocalIterations));
    TXT_SolverNonprogress.setText(std::to_string(r.SolverNonProgress));

    for (int m = 2; m <= 7; ++m) OPT_SolutionMethod[m].setValue(false);
    // The older code for the lumped adiabatic method is replaced in the record itself and not just
    // in the window, because the option buttons and the checks below go by the newer code.
    if (r.Method == static_cast<int16_t>(SolutionMethod::LumpedAdiabaticOld))
        r.Method = static_cast<int16_t>(SolutionMethod::LumpedAdiabatic);
    // The click puts ".01" and "2" into empty increment boxes where the method uses them. The
    // record's values are written afterwards and take their place.
    if (r.Method >= 2 && r.Method <= 7) OPT_SolutionMethod[r.Method].setValue(true);
    if (r.Method >= 2 && r.Method <= 5) {
        // A Mach increment of zero or less is not shown, so the box keeps the starting value from
        // the click.
        if (r.Method != 3 && r.MachSize > 0) TXT_MachIncrement.setText(solutionControlFormNumber(r.MachSize));
        if (r.Method >= 3) {
            // A solutionControlFormNumber of segments has no unit; a length step is shown whatever its unit, as a tolerance is.
            OPT_IncrementType[solutionControlFormIsDefinedUnit(r.SegmentUnits) ? 1 : 0].setValue(true);
            lengthStep.showWhateverUnit(r.Segments, solutionControlFormIsDefinedUnit(r.SegmentUnits) ? r.SegmentUnits : std::string());
        }
        CHK_UseLumpedMethodFirst.setValue(r.UseLumpedMethodToInitialize ? vbChecked : vbUnchecked);
    }
    if (r.Method == 7) {
        TXT_IsothermalTemperature.setText("");
        // Without a unit the stored number has no meaning as a temperature, so the box stays
        // empty.
        if (solutionControlFormIsDefinedUnit(r.IsothermalTempUnits))
            isothermalTemperature.show(r.IsothermalTemp, TextBasics::trimmed(r.IsothermalTempUnits));
        CHK_AllowIsothermalPipeOverride.setValue(r.UsePipeIsothermal ? vbChecked : vbUnchecked);
    }

    CHK_KeepHistory.setValue(r.KeepIterationHistory == 1 ? vbChecked : vbUnchecked);
    // The record says whether the balance is on and the check box whether it is disabled, so the
    // two are opposites here and again when reading.
    CHK_NoEnergyBalance.setValue(r.EnergyBalance ? vbUnchecked : vbChecked);
    CHK_NoFlowBalance.setValue(r.FlowBalance ? vbUnchecked : vbChecked);

    // A limit at the no-limit mark is shown as an empty box.
    auto fillLimits = [](NumberWithUnits& upperField, NumberWithUnits& lowerField, float upper, float lower,
                         const std::string& unitText) {
        for (auto [field, value] : {std::pair{&upperField, upper}, std::pair{&lowerField, lower}}) {
            field->box().setText("");
            if (!solutionControlFormIsDefinedUnit(unitText)) continue;
            // The value is shown even when it is the no-limit mark, so that its unit is taken over
            // too; the next line then empties only the box. With no unit stored, the loop has
            // already moved on with the box empty.
            field->show(value, TextBasics::trimmed(unitText));
            if (value <= kNoLimit) field->box().setText("");
        }
    };
    fillLimits(temperatureLimitMax, temperatureLimitMin, r.TempLimitUpper, r.TempLimitLower, r.TempLimitUnits);
    fillLimits(pressureLimitMax, pressureLimitMin, r.PresLimitUpper, r.PresLimitLower, r.PresLimitUnits);

    for (int i = 0; i < CMB_MatrixMethod.listCount(); ++i)
        if (CMB_MatrixMethod.itemData(i) == r.MatrixMethod) CMB_MatrixMethod.setListIndex(i);
}

// Returns the method code of the selected option, or 0 when none is. Since 0 lies outside every
// range the callers test, method-specific steps are then skipped.
int SolutionControlForm::selectedMethod() {
    for (int m = 2; m <= 7; ++m)
        if (OPT_SolutionMethod[m].value()) return m;
    return 0;
}

// Returns 0 to 3, or -1 when no option is selected. ReadSolutionControlWindow stores the -1 as it
// is, and FillSolutionControlWindow then shows no option.
int SolutionControlForm::selectedToleranceType(int quantity) {
    ToleranceControls t = toleranceControls(*this, quantity);
    for (int type = 0; type < 4; ++type)
        if (t.options[type].value()) return type;
    return -1;
}

// Writes the window into the model's record and reports to the checklist whether the settings are
// complete. It does not check entries itself; BTN_OK_Click runs entriesPass first. Fields the
// chosen method does not use mostly keep their earlier values, while their units are reset.
void SolutionControlForm::ReadSolutionControlWindow() {
    SolutionControlRecord& r = model_.Files().SolutionControl;
    for (int q : {Pressure, Enthalpy, Flow, Concentration}) {
        ToleranceControls t = toleranceControls(*this, q);
        ToleranceFields f = toleranceFields(r, q);
        f.absolute = single(t.boxes[0]);
        f.relative = single(t.boxes[1]);
        f.type = static_cast<int16_t>(selectedToleranceType(q));
        // Concentration has no unit list, so its unit follows from the type alone: "None" for
        // relative (1), and "Percent" for the others.
        if (q == Concentration) f.units = f.type == 1 ? "None" : "Percent";
        else f.units = ToleranceUnitsForType(f.type, comboText(t.absolute->units()));
    }
    r.Exhaustive = CHK_UseExhaustivePressureTolerance.value() == vbChecked;

    const int method = selectedMethod();
    r.Method = static_cast<int16_t>(method);
    // Both units start as "None" and are set again only where the method uses them. For segments
    // that also carries the meaning: 2 with "None" is two segments per pipe, 2 with a length unit
    // is a step of that length.
    r.SegmentUnits = "None";
    r.IsothermalTempUnits = "None";
    if (method >= 3 && method <= 5) {
        r.Segments = single(TXT_LengthSegments);
        if (OPT_IncrementType[1].value()) r.SegmentUnits = comboText(CMB_LengthUnits);
    }
    if (method == 2 || method == 4 || method == 5) r.MachSize = single(TXT_MachIncrement);
    if (method >= 2 && method <= 5) r.UseLumpedMethodToInitialize = CHK_UseLumpedMethodFirst.value() == vbChecked;
    // An empty box leaves the stored temperature and the pipe override untouched, with the unit at
    // "None". The checklist test further down then counts the settings as incomplete.
    if (method == 7 && !isothermalTemperature.empty()) {
        isothermalTemperature.read(r.IsothermalTemp, r.IsothermalTempUnits);
        r.UsePipeIsothermal = CHK_AllowIsothermalPipeOverride.value() == vbChecked;
    }
    // The lumped start serves the marching methods, so the flag is cleared for a lumped one and no
    // earlier setting lingers in the record.
    if (method == 6 || method == 7) r.UseLumpedMethodToInitialize = false;

    r.RelaxationType = OPT_Relax[1].value() ? 1 : 0;
    // Under automatic relaxation the record keeps its earlier fixed factors; the boxes are empty
    // then and must not be read.
    if (r.RelaxationType == 1) {
        r.FlowRelaxation = single(TXT_FlowRelaxation);
        r.PresRelaxation = single(TXT_PressureRelaxation);
        r.ResistRelaxation = single(TXT_ResistanceRelaxation);
        r.AutoRelax = CHK_UseAutoRelax.value() == vbChecked;
    }
    r.FlowBalance = CHK_NoFlowBalance.value() != vbChecked;
    r.EnergyBalance = CHK_NoEnergyBalance.value() != vbChecked;

    auto readLimits = [](const NumberWithUnits& upperField, const NumberWithUnits& lowerField, float& upper,
                         float& lower, std::string& unitText) {
        // Both limits begin at the no-limit mark, and read replaces just those that were entered.
        // With an empty maximum and a minimum of 50, upper stays at the mark, lower becomes 50 and
        // the unit is kept. The unit turns to "None" only when both are missing.
        upper = kNoLimit;
        lower = kNoLimit;
        if (!upperField.empty()) upperField.read(upper, unitText);
        if (!lowerField.empty()) lowerField.read(lower, unitText);
        if (upper == kNoLimit && lower == kNoLimit) unitText = "None";
    };
    readLimits(temperatureLimitMax, temperatureLimitMin, r.TempLimitUpper, r.TempLimitLower, r.TempLimitUnits);
    readLimits(pressureLimitMax, pressureLimitMin, r.PresLimitUpper, r.PresLimitLower, r.PresLimitUnits);

    // Parsed as a double first so that a count beyond 32 bits can be recognised: 3000000000 is
    // stored as 2147483647 and never reaches ParseLong.
    const double iterations = CommonNumbers::ParseDouble(TXT_MaxIterations.text());
    r.MaximumIterations = iterations > INT32_MAX ? INT32_MAX : CommonNumbers::ParseLong(TXT_MaxIterations.text());
    r.MaximumLocalIterations = CommonNumbers::ParseLong(TXT_LocalIterations.text());
    r.MaxLocalIterationRetries = CommonNumbers::ParseInteger(comboText(CMB_LocalIteration));
    // The factor has a floor of 1, so an entry of 0.5 is stored as 1.
    r.LocalIterationTolerance = std::max(1.0f, single(TXT_LocalIterationTolerance));
    r.AutoDetect = TXT_AutoDetect.text().empty() ? 0 : CommonNumbers::ParseLong(TXT_AutoDetect.text());
    r.SolverNonProgress = CommonNumbers::ParseLong(TXT_SolverNonprogress.text());
    r.MatrixMethod = CMB_MatrixMethod.listIndex() >= 0
                         ? static_cast<int16_t>(CMB_MatrixMethod.itemData(CMB_MatrixMethod.listIndex()))
                         : int16_t{0};
    r.KeepIterationHistory = CHK_KeepHistory.value() == vbChecked ? 1 : 0;

    // Tells whether the parts a tolerance type needs are non-zero. Type 1 looks at the relative
    // value alone, type 0 at the absolute one, and the rest need both. Type 2 with 0.5 absolute
    // and 0 relative gives true && false, so it is incomplete.
    auto inUse = [](int16_t type, float absolute, float relative) {
        return (type == 1 || absolute != 0) && (type == 0 || relative != 0);
    };
    bool complete = inUse(r.PresTolType, r.PresAbsTol, r.PresRelTol) && inUse(r.FlowTolType, r.FlowAbsTol, r.FlowRelTol) &&
                    inUse(r.EnthTolType, r.EnthAbsTol, r.EnthRelTol) && inUse(r.ConsTolType, r.ConsAbsTol, r.ConsRelTol);
    if (method >= 3 && method <= 5 && r.Segments == 0) complete = false;
    if ((method == 2 || method == 4 || method == 5) && r.MachSize == 0) complete = false;
    if (r.RelaxationType == 1 && (r.FlowRelaxation == 0 || r.PresRelaxation == 0 || r.ResistRelaxation == 0))
        complete = false;
    if (method == 7 && isothermalTemperature.empty()) complete = false;
    if (r.MaximumIterations == 0 || r.MaximumLocalIterations == 0) complete = false;
    // An incomplete record has been stored all the same; this result affects the checklist only.
    solutionControlFormSurroundings().SetChecklistComplete(complete);
}

// Brings the other controls into line with the chosen method. It first sets the state common to
// the marching methods (2 to 5) or the lumped ones (6 and 7), and the switch then narrows that
// down and writes the explanation. FillSolutionControlWindow reaches it too, through the option it
// selects.
void SolutionControlForm::OPT_SolutionMethod_Click(int method) {
    Control* incrementControls[] = {&OPT_IncrementType[0], &OPT_IncrementType[1], &LBL_LengthSegments,
                                    &TXT_LengthSegments,   &CMB_LengthUnits,      &LBL_MachIncrement,
                                    &TXT_MachIncrement};
    const bool marching = method >= 2 && method <= 5;
    for (Control* c : incrementControls) c->setEnabled(marching);
    LBL_IsothermalTemperature.setEnabled(method == 7);
    // Under the other methods the box is locked and emptied but stays enabled, so a temperature
    // can be typed for method 7 alone.
    TXT_IsothermalTemperature.setLocked(method != 7);
    TXT_IsothermalTemperature.setEnabled(true);
    if (method != 7) TXT_IsothermalTemperature.setText("");
    CMB_IsothermalTemperatureUnits.setEnabled(method == 7);
    CHK_AllowIsothermalPipeOverride.setEnabled(method == 7);
    if (marching) {
        CHK_UseLumpedMethodFirst.setEnabled(CalledFromMenu);
    } else {
        CHK_UseLumpedMethodFirst.setEnabled(false);
        // Unchecking it here means that going from a marching method to a lumped one and back does
        // not restore the earlier choice.
        CHK_UseLumpedMethodFirst.setValue(vbUnchecked);
    }

    auto lengthControls = [this]() {
        OPT_IncrementType[0].setEnabled(true);
        OPT_IncrementType[1].setEnabled(true);
        // When neither option is set, selecting the first raises its click. When one is already
        // set no new click would come, so the handler is called directly, since its captions
        // depend on the method just chosen.
        if (!OPT_IncrementType[0].value() && !OPT_IncrementType[1].value()) OPT_IncrementType[0].setValue(true);
        else OPT_IncrementType_Click(OPT_IncrementType[1].value() ? 1 : 0);
        CMB_LengthUnits.setEnabled(OPT_IncrementType[1].value());
        LBL_LengthSegments.setEnabled(true);
        TXT_LengthSegments.setEnabled(true);
    };
    switch (method) {
    case 2:
        LBL_SolutionExplanation.setCaption(kMarchText2);
        // These were enabled above with all marching controls; the pure Mach march has no use for
        // a length step.
        for (Control* c : std::initializer_list<Control*>{&OPT_IncrementType[0], &OPT_IncrementType[1], &CMB_LengthUnits,
                                                          &LBL_LengthSegments, &TXT_LengthSegments})
            c->setEnabled(false);
        LBL_MachIncrement.setCaption("Mach &Number Increment:");
        // The starting value goes into an empty box only, so an increment already typed survives a
        // change of method.
        if (TXT_MachIncrement.text().empty()) TXT_MachIncrement.setText(".01");
        if (!loading_) focusIfUsable(TXT_MachIncrement);
        break;
    case 3:
        LBL_SolutionExplanation.setCaption(kMarchText3);
        lengthControls();
        LBL_MachIncrement.setEnabled(false);
        TXT_MachIncrement.setEnabled(false);
        if (TXT_LengthSegments.text().empty()) TXT_LengthSegments.setText("2");
        if (!loading_) focusIfUsable(TXT_LengthSegments);
        break;
    case 4:
    case 5:
        LBL_SolutionExplanation.setCaption(
            method == 4 ? std::string(kMarchText2) + "\r\n\r\n" +
                              "When the length required to reach the specified Mach Number exceeds the Maximum Length "
                              "Step criteria for a particular pipe, the solution method changes to the Length March "
                              "method to ensure that length steps are not too large across the computing section."
                        : std::string(kMarchText3) + "\r\n\r\n" +
                              "When the length of the step results in the Maximum Mach Number Increment being "
                              "exceeded, the solution method changes to the Mach March method to ensure that excessive "
                              "Mach Numbers changes to do not occur across the computing section.");
        lengthControls();
        LBL_MachIncrement.setEnabled(true);
        TXT_MachIncrement.setEnabled(true);
        LBL_MachIncrement.setCaption(method == 4 ? "Mach &Number Increment:" : "Max. Mach &Number Increment:");
        if (TXT_MachIncrement.text().empty()) TXT_MachIncrement.setText(".01");
        if (TXT_LengthSegments.text().empty()) TXT_LengthSegments.setText("2");
        // The focus goes to the step that leads the method: the Mach increment for 4 and the
        // length for 5. The other box holds the limit.
        if (!loading_) focusIfUsable(method == 4 ? static_cast<Control&>(TXT_MachIncrement) : TXT_LengthSegments);
        break;
    case 6:
        LBL_SolutionExplanation.setCaption(
            std::string("The Lumped Adiabatic Method ignores all heat transfer input on pipes and junction elevation "
                        "changes. For most applications junction elevation effects are negligible.") +
            kLumpedTail);
        break;
    case 7:
        LBL_SolutionExplanation.setCaption(
            std::string("The Lumped Isothermal Method sets all pipes to the specified termperature and ignores "
                        "junction elevation changes. For most applications junction elevation effects are "
                        "negligible.") +
            kLumpedTail);
        if (!loading_) focusIfUsable(TXT_IsothermalTemperature);
        break;
    default: break;
    }
}

void SolutionControlForm::OPT_IncrementType_Click(int index) {
    const int method = selectedMethod();
    if (index == 1) {
        CMB_LengthUnits.setEnabled(true);
        // The choice is remembered before the list is refilled, because filling replaces the
        // entries. After a spell on the first option the list was empty, so there is nothing to
        // restore.
        const std::string chosen = comboText(CMB_LengthUnits);
        Units::FillLengthUnitsList(model_.ModelUnits(), CMB_LengthUnits);
        if (!chosen.empty()) selectText(CMB_LengthUnits, chosen);
        LBL_LengthSegments.setCaption(method == 4 ? "Max. L&ength Step Size:" : "L&ength Step Size:");
    } else {
        CMB_LengthUnits.Clear();
        CMB_LengthUnits.setEnabled(false);
        // Under method 4 the length entry is a limit, and the same limit reads in opposite
        // directions: at least 2 segments in a pipe of length 100 means steps of at most 50. Hence
        // "Min." here and "Max." for the step size.
        LBL_LengthSegments.setCaption(method == 4 ? "Min. S&egments Per Pipe:" : "S&egments Per Pipe:");
    }
}

// Enables the parts a type uses and empties the others: type 0 leaves the absolute box, type 1 the
// relative one, 2 and 3 both. Because it empties boxes, code that fills them has to select the
// type first.
void SolutionControlForm::toleranceTypeClicked(int quantity, int type) {
    ToleranceControls t = toleranceControls(*this, quantity);
    const bool absolute = type != 1;
    const bool relative = type != 0;
    t.boxes[0].setEnabled(absolute);
    t.labels[0].setEnabled(absolute);
    t.boxes[1].setEnabled(relative);
    t.labels[1].setEnabled(relative);
    if (t.absolute) t.absolute->units().setEnabled(absolute);
    if (!absolute) t.boxes[0].setText("");
    if (!relative) t.boxes[1].setText("");
    // The absolute box takes the focus whenever it is in use, so types 2 and 3 start there as
    // well.
    if (!loading_) focusIfUsable(absolute ? t.boxes[0] : t.boxes[1]);
}

void SolutionControlForm::OPT_Relax_Click(int index) {
    const bool fixed = index == 1;
    for (Control* c : std::initializer_list<Control*>{&LBL_FlowRelaxation, &TXT_FlowRelaxation, &LBL_PressureRelaxation,
                                                      &TXT_PressureRelaxation, &LBL_ResistanceRelaxation,
                                                      &TXT_ResistanceRelaxation, &CHK_UseAutoRelax})
        c->setEnabled(fixed);
    // Choosing Fixed overwrites the three boxes each time, whatever they held. Code that shows
    // stored factors must therefore write them after selecting this option.
    if (fixed) {
        TXT_FlowRelaxation.setText("0.1");
        TXT_PressureRelaxation.setText("0.5");
        TXT_ResistanceRelaxation.setText("1");
        CHK_UseAutoRelax.setValue(vbChecked);
        if (!loading_) focusIfUsable(TXT_FlowRelaxation);
    } else {
        TXT_FlowRelaxation.setText("");
        TXT_PressureRelaxation.setText("");
        TXT_ResistanceRelaxation.setText("");
        CHK_UseAutoRelax.setValue(vbUnchecked);
    }
}

void SolutionControlForm::SSTab_Click(int previous) {
    // The frame left is disabled before the current one is enabled. If both are the same page, it
    // thus ends up enabled. The range test keeps an index outside the four pages from being used.
    if (previous >= 0 && previous < 4) FRM_TabFolder[previous].setEnabled(false);
    FRM_TabFolder[SSTab.currentTab()].setEnabled(true);
}

// Every box is checked, in this order, even after one failed, so that one OK tells each fault; the box failing last
// keeps the focus.
bool SolutionControlForm::entriesPass() {
    bool failed = false;
    // Each box by the range of the field it fills, the range a model file's value is checked by as well.
    auto inRange = [&failed](TextBox& box, const char* name, const char* key) {
        const SettingRange::BoxBounds b = SolutionControlRange(key).Bounds();
        // The compound |= evaluates its right side even when failed is already true, unlike ||, so
        // every check runs. The validator returns true for a refused entry.
        failed |= CommonControls::ValidateNumericTextRange(box, name, b.Low, b.LowMode, b.High, b.HighMode);
    };
    auto inform = [&failed](const char* message) {
        platform::MsgBox(message, platform::vbInformation, Version::Texts().AppTitle);
        failed = true;
    };
    failed |= flowTolerance.refused();
    failed |= pressureTolerance.refused();
    failed |= enthalpyTolerance.refused();
    // The absolute concentration has no unit field with a check of its own, so it goes through the
    // plain range check.
    inRange(TXT_ConcentrationTol[0], "Concentration", "ConsAbsTol");
    inRange(TXT_FlowTol[1], "Flow Rate Tolerance", "FlowRelTol");
    inRange(TXT_PressureTol[1], "Pressure Tolerance", "PresRelTol");
    inRange(TXT_EnthalpyTol[1], "Enthalpy Tolerance", "EnthRelTol");
    inRange(TXT_ConcentrationTol[1], "Concentration", "ConsRelTol");
    inRange(TXT_SolverNonprogress, "Solver Non-Progress Iterations", "SolverNonProgress");
    inRange(TXT_MaxIterations, "Iterations", "Maximum Iterations");
    inRange(TXT_LocalIterations, "Local Iterations", "Maximum Local Iterations");
    inRange(TXT_FlowRelaxation, "Flow Relaxation", "FlowRelaxation");
    inRange(TXT_PressureRelaxation, "Pressure Relaxation", "PresRelaxation");
    inRange(TXT_ResistanceRelaxation, "Resistance Relaxation", "ResistRelaxation");
    inRange(TXT_LocalIterationTolerance, "Allowable Tolerance Violation", "Local Iteration Tolerance");
    const int method = selectedMethod();
    if (method >= 2 && method <= 5) {
        failed |= lengthStep.refused();
        inRange(TXT_MachIncrement, "Mach Number Increment ", "Mach Size");
    }
    if (method == 7) {
        // Converted before comparing, so that below zero means below absolute zero whatever unit
        // was chosen. An entry of -500 °F comes to about -40.33 °R and is refused. An empty result
        // skips the test.
        const auto rankine = isothermalTemperature.inSolverUnit();
        if (rankine && *rankine < 0) inform("Isothermal temperature is less than absolute zero.");
    }
    inRange(TXT_AutoDetect, "Iteration AutoDetect", "AutoDetect");
    for (const NumberWithUnits* limit : {&temperatureLimitMax, &temperatureLimitMin, &pressureLimitMax, &pressureLimitMin})
        failed |= limit->refusedBelowAbsoluteZero();
    // Compared as typed: both are in the one unit of their list.
    if (!temperatureLimitMax.empty() && !temperatureLimitMin.empty() &&
        single(TXT_TempLimitMin) >= single(TXT_TempLimitMax))
        inform("Minimum temperature limit cannot be greater than the maximum limit.");
    inRange(TXT_MaxIterations, "Number of Iterations", "Maximum Iterations");
    return !failed;
}

// Checks, then asks, then stores. Everything that can stop OK comes before
// ReadSolutionControlWindow, so a refusal leaves both the open window and the record as they were.
void SolutionControlForm::BTN_OK_Click() {
    const bool allowed = entriesPass();
    setMousePointer(vbDefault);
    if (!allowed) return;
    // The first ClearResults call, with true, can still stop OK by returning false. The second,
    // with false, comes after the new settings are stored, and its result is not used. Neither is
    // made when the window was opened from the solution progress.
    if (CalledFromMenu && !solutionControlFormSurroundings().ClearResults(model_, true)) return;
    ReadSolutionControlWindow();
    solutionControlFormSurroundings().RefreshModelDataGeneral(model_);
    solutionControlFormSurroundings().MarkModelChanged(model_);
    if (CalledFromMenu) solutionControlFormSurroundings().ClearResults(model_, false);
    Unload();
}

// There is nothing to undo in the record: what the user typed lives in the controls until OK
// stores it.
void SolutionControlForm::BTN_Cancel_Click() {
    Cancelled = true;
    Unload();
}

void SolutionControlForm::focusOk() { focusIfUsable(BTN_OK); }

// Shows a changed record in the window without changing the model. The change is applied to the
// model's record because FillSolutionControlWindow reads from there, and the kept copy is put back
// afterwards. The new values count only once OK reads the window, so Cancel still drops them. The
// change returns false when it has nothing to show, and the window is then not refilled.
template <class Change>
void SolutionControlForm::fillFromChangedRecord(Change change) {
    // This has to be a copy and not a reference, or the restore below would assign the changed
    // record to itself.
    const SolutionControlRecord kept = model_.Files().SolutionControl;
    if (change(model_.Files().SolutionControl)) FillSolutionControlWindow();
    model_.Files().SolutionControl = kept;
    focusOk();
}

void SolutionControlForm::BTN_AppDefaults_Click() {
    fillFromChangedRecord([](SolutionControlRecord& r) {
        COMPDATA::SetSolutionControlDefaults(r);
        return true;
    });
}

void SolutionControlForm::BTN_UserDefault_Click() {
    setMousePointer(vbHourglass);
    // False from ReadUserDefaults leaves the window as it is.
    fillFromChangedRecord([](SolutionControlRecord& r) { return solutionControlFormSurroundings().ReadUserDefaults(r); });
    setMousePointer(vbDefault);
}

void SolutionControlForm::BTN_SetAsDefault_Click() {
    const int answer = platform::MsgBox(
        "Setting current window solution control preferences as the default will erase all previous user default "
        "settings. Are you sure you want to change the user defaults?",
        platform::vbQuestion + platform::vbYesNo, Version::Texts().AppTitle);
    if (answer != platform::vbYes) return;
    setMousePointer(vbHourglass);
    // The reverse of fillFromChangedRecord: the window is read into the model's record, handed
    // over from there, and the earlier record is put back. Saving defaults thus does not apply the
    // settings to the model; that still takes OK.
    const SolutionControlRecord kept = model_.Files().SolutionControl;
    ReadSolutionControlWindow();
    solutionControlFormSurroundings().WriteUserDefaults(model_.Files().SolutionControl);
    model_.Files().SolutionControl = kept;
    setMousePointer(vbDefault);
    focusOk();
}

void SolutionControlForm::BTN_SameAsParent_Click() {
    const int tool = ABR_Local.PopupMenu(kParentBand, BTN_SameAsParent.left(),
                                         BTN_SameAsParent.top() + BTN_SameAsParent.height());
    // The range test drops any answer that is not one of the seven groups, such as when no entry
    // was chosen. It relies on ToleranceData being the lowest id and AllData the highest.
    if (tool >= ToleranceData && tool <= AllData) copyParentGroup(tool);
}

// Shows the stored record with one group replaced by the parent's values. The starting point is
// the record in the model and not what is typed in the window, since fillFromChangedRecord works
// on the former.
void SolutionControlForm::copyParentGroup(int group) {
    setMousePointer(vbHourglass);
    fillFromChangedRecord([group, model = model_](SolutionControlRecord& r) {
        SolutionControlRecord parent;
        // Without a parent record the lambda returns before copying, so neither the record nor the
        // window changes.
        if (!solutionControlFormSurroundings().ParentSolutionControl(model, parent)) return false;
        copyGroup(r, parent, group);
        return true;
    });
    setMousePointer(vbDefault);
}

void SolutionControlForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kSolutionControlFormHelpTopic);
    focusOk();
}
