// The Goal Seek and Control Manager.
#include "ui/dialogs/goalseek/VQKForm.h"

#include "files/SettingRanges.h"

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekParameters.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "design/optimizer/OptimizationTables.h"
#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OptimizationParameters.h"
#include "files/settings/PreferenceGroups.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/Geometry.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Layout.h"
#include "ui/common/DialogKeys.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/GridTyping.h"
#include "units/ParameterUnitPreferences.h"
#include "units/controls/UnitLists.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <initializer_list>
#include <map>

using namespace platform::ui;
using GoalSeek::CvqkGoal;
using GoalSeek::CvqkVariable;
using GoalSeek::GoalSeekOf;

namespace {

constexpr int32_t kHelpTopic = 4001;
// The band's key as well as its caption: the constructor adds the tools to the band under this
// text and BTN_SameAsParent_Click opens the pop-up with it, so both must use the same constant.
const char* const kParentBand = "Same As Parent";
// Shown in the Link To and Transient Table cells and compared when they are stored, so the text
// works as a code: StoreVariables turns it into link 0 and StoreGoals into the table name "None".
const char* const kNone = "(None)";
// Marks a cell that does not apply to its row. Both BeforeEdit handlers cancel an edit of a cell
// holding this text, and locationCode turns it into 0.
const char* const kNA = "NA";
// Object type texts of the two group goals. GoalKind, the edit handlers and StoreGoals tell group
// rows from pipe and junction rows by comparing cells with these two strings.
const char* const kMaxMin = "Group Max/Min";
const char* const kSum = "Group Sum";

// List cells carry cell data 1.
constexpr int32_t kListCell = GridTyping::kListCell;

// Used by surroundings() when no implementation is linked, so that callers need no null check. Its
// access of 2 sends BTN_OK_Click into the branch for an access other than 1; the other calls do
// nothing.
class NoSurroundings : public GoalSeekManagerSurroundings {
public:
    int16_t VqkAccess() override { return 2; }
    void UseGoalSeek() override {}
    void RefreshAfterChange() override {}
    void OpenObject(bool, int16_t) override {}
};

// Looks the link up on every call, so an implementation installed or removed while the program
// runs takes effect at the next use. The returned reference should not be kept for long.
GoalSeekManagerSurroundings& surroundings() {
    static NoSurroundings none;
    GoalSeekManagerSurroundings* installed = Link<GoalSeekManagerSurroundings>::get();
    return installed ? *installed : none;
}


// A model without a scenario manager counts as standing in its base scenario. Form_Load uses this
// to take away Same As Parent, which needs a parent to copy from.
bool isBaseScenario(const Model& model) {
    return !model.Files().ScenarioManager || model.Files().ScenarioManager->CurrentNumber() <= 1;
}

std::string generalText(double value) { return CommonNumbers::textOfNumber(value); }

// Builds the text a grid takes as its drop-down list, with a bar between the items: "Inlet" and
// "Outlet" become "Inlet|Outlet". An empty list gives an empty string, the same value the
// BeforeEdit handlers use to clear the list.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : "|") + item;
    return text;
}

// The inverse of locationCode. Any code other than 1 or 2 shows as NA, and such a cell is stored
// again as 0.
const char* locationText(int16_t location) { return location == 1 ? "Inlet" : location == 2 ? "Outlet" : kNA; }

int16_t locationCode(const std::string& text) { return text == "Inlet" ? 1 : text == "Outlet" ? 2 : 0; }

}  // namespace

// --- object texts ---

std::string VQKForm::ObjectText(char prefix, int16_t number) const {
    // Builds the text by which the grids show an object and later find its number again. The
    // number is searched for in the current model, and 'J' means a junction while any other prefix
    // means a pipe.
    std::string text;
    if (prefix == 'J') {
        for (int16_t i = 1; i <= model_.JunctionList().NumJcts; ++i)
            if (const CJctCommon* j = model_.JunctionAt(i); j && j->Number() == number) text = j->NumberAndName(true, 3, false);
    } else {
        // Pipes are counted from 1, so slot 0 of the vector is passed over. The second condition
        // keeps the index inside the vector when NumPipes is larger than the slots it holds.
        for (int16_t i = 1; i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < model_.PipeList().Pipes.size(); ++i)
            if (model_.PipeList().Pipes[static_cast<size_t>(i)].Number() == number) text = model_.PipeList().Pipes[static_cast<size_t>(i)].NumberAndName(true, 3, false);
    }
    // An object that the current model does not hold still gets a text, marked with an asterisk:
    // junction 12 becomes "J12   (*)". NumberOfText can read the 12 back from it, so the row keeps
    // its object when stored.
    if (text.empty()) text = std::string(1, prefix) + std::to_string(number) + "   (*)";
    return text;
}

// Reads the object number back from a text made by ObjectText. "J12   (*)" loses its bracket, is
// trimmed to "J12", loses its prefix letter and gives 12. A text shorter than a letter and a digit
// gives 0, which the callers take as no object.
int16_t VQKForm::NumberOfText(const std::string& text) {
    std::string rest = text;
    const size_t open = rest.rfind('(');
    // Cuts from the last opening bracket, and only when a closing one follows it, so a lone
    // bracket stays in the text.
    if (open != std::string::npos && rest.find(')', open) != std::string::npos) rest.erase(open);
    rest = TextBasics::trimmed(rest);
    if (rest.size() < 2) return 0;
    return static_cast<int16_t>(CommonNumbers::ParseLong(rest.substr(1)));
}

// --- construction ---

VQKForm::VQKForm(Model model) : Form("VQKForm", "Goal Seek and Control Manager"), model_(model) {
    // The constructor sets captions, containers and handlers. The grids and boxes are filled from
    // the model in Form_Load, when the Load event comes, so the form shows the model as it stands
    // at that moment.
    const char* tabs[] = {"  &Variables  ", "  &Goals  ", "  Transient Ta&bles  ", "  &Numerical Control  "};
    // A page's frame has the same index as its tab: 0 variables, 1 goals, 2 transient tables, 3
    // numerical control. The tab click handler, Form_Load and Grid_MouseDown rely on this order.
    for (int t = 0; t < 4; ++t) {
        TAB_Specs.setTabCaption(t, tabs[t]);
        FRM_TabFolder[t].setContainer(&TAB_Specs);
        TAB_Specs.placeOnTab(FRM_TabFolder[t], t);
    }
    auto place = [](Control& frame, std::initializer_list<Control*> controls) {
        for (Control* c : controls) c->setContainer(&frame);
    };
    LBL_Variables.setCaption("Parameters to vary in order to reach goals");
    LBL_VariableInfo.setCaption(
        "Note: Upper and lower bounds provide logical extremes for the search. Units for bounds are same as on "
        "Specifications window. Double-click or press right mouse button on the far left column to view the "
        "Specifications or inspection window.");
    BTN_NewVariable.setCaption("Ne&w Variable");
    BTN_DuplicateVariable.setCaption("D&uplicate Variable");
    BTN_DeleteVariable.setCaption("&Delete Variable");
    BTN_DeleteAllVariables.setCaption("De&lete All Variables");
    LBL_Goals.setCaption("Desired goals in Output");
    LBL_GoalInfo.setCaption("Note: Double-click or press right mouse button on the far left column to view the "
                            "Specifications or inspection window for a pipe or junction.");
    BTN_NewGoal.setCaption("Ne&w Goal");
    BTN_DuplicateGoal.setCaption("D&uplicate Goal");
    BTN_DeleteGoal.setCaption("&Delete Goal");
    BTN_DeleteAllGoals.setCaption("De&lete All Goals");
    LBL_WeightingNote.setCaption("Specify weighting factors on Goals tab");
    // The button's index is passed on as the mode of SelectRows, so the order All, None, Invert
    // must stay 0, 1, 2.
    for (auto* group : {&BTN_SelectGridVariable, &BTN_SelectGridGoal}) {
        (*group)[0].setCaption("&All");
        (*group)[1].setCaption("N&one");
        (*group)[2].setCaption("&Invert");
    }
    // Index 1 is the option that hides rows: the click handlers pass "index equals 1" to ShowRows
    // as its appliedOnly argument. The goal options below follow the same order.
    OPT_DisplayVariables[0].setCaption("Show All Variables");
    OPT_DisplayVariables[0].setToolTipText("Show All Variables");
    OPT_DisplayVariables[1].setCaption("Show Applied Variables Only");
    OPT_DisplayVariables[1].setToolTipText("Show Applied Variables Only");
    OPT_DisplayGoals[0].setCaption("Show All Goals");
    OPT_DisplayGoals[0].setToolTipText("Show All Goals");
    OPT_DisplayGoals[1].setCaption("Show Applied Goals Only");
    OPT_DisplayGoals[1].setToolTipText("Show Applied Goals Only");
    place(FRM_TabFolder[0], {&LBL_Variables, &GRD_Variables, &LBL_VariableInfo, &BTN_NewVariable, &BTN_DuplicateVariable,
                             &BTN_DeleteVariable, &BTN_DeleteAllVariables, &BTN_SelectGridVariable[0],
                             &BTN_SelectGridVariable[1], &BTN_SelectGridVariable[2], &OPT_DisplayVariables[0],
                             &OPT_DisplayVariables[1]});
    place(FRM_TabFolder[1], {&LBL_Goals, &GRD_Goals, &LBL_GoalInfo, &BTN_NewGoal, &BTN_DuplicateGoal, &BTN_DeleteGoal,
                             &BTN_DeleteAllGoals, &BTN_SelectGridGoal[0], &BTN_SelectGridGoal[1],
                             &BTN_SelectGridGoal[2], &OPT_DisplayGoals[0], &OPT_DisplayGoals[1], &LBL_WeightingNote});
    LBL_Caution.setCaption(
        "CAUTION: The parameters on this tab should not be changed unless the user understands their purpose or "
        "has received a recommendation from an authorized technical support engineer. Consult the User Guide or "
        "Help System for information.");
    CHK_IPRINT.setCaption("Print Optimiz&er Debug File");
    CHK_TextDebug.setCaption("Print Te&xt Debug File");
    FRM_GoalWeighting.setCaption("Weighting Factors on Goals");
    OPT_GoalWeighting[0].setCaption("Normali&ze All Goals");
    OPT_GoalWeighting[1].setCaption("D&o Not Normalize Goals");
    OPT_GoalWeighting[2].setCaption("User Specify &Weighting Factors on Goals");
    place(FRM_GoalWeighting, {&OPT_GoalWeighting[0], &OPT_GoalWeighting[1], &OPT_GoalWeighting[2]});
    BTN_UserDefault.setCaption("&User Default");
    BTN_SetAsDefault.setCaption("&Set as Default");
    // The settings stand in the frames of the optimizer's own control dialog, each caption on its box's line.
    const struct {
        Frame& frame;
        const char* caption;
        // The first of each pair is the control at the left of a line, either a label or a check
        // box. A null caption means that the control already has its own, as the two debug check
        // boxes do.
        std::initializer_list<std::pair<Control*, const char*>> settings;
    } groups[] = {
        {FRM_OptimizerIterations,
         "Optimizer Iterations",
         {{&LBL_MaxIterations, "&Maximum Iterations:"},
          {&LBL_ConsecutiveIterations, "&Consecutive Iterations for Convergence:"},
          {&LBL_MaxSubIterations, "Maxim&um Sub-Problem Iterations:"},
          {&LBL_ConsecutiveSubIterations, "Consecutive Sub-&Problem Iterations for Convergence:"}}},
        {FRM_HardConvergence,
         "Hard Convergence",
         {{&LBL_AbsoluteObjConvergence, "Absolute Objective Conver&gence:"},
          {&LBL_RelativeObjConvergence, "Relative Ob&jective Convergence:"}}},
        {FRM_GradientCalculation,
         "Gradient Calculation",
         {{&LBL_RelativeFiniteDifference, "&Relative Finite Difference Step Size:"},
          {&LBL_AbsoluteFiniteDifference, "Absolute &Finite Difference Step Size:"},
          {&LBL_GradientMethod, "Met&hod:"}}},
        {FRM_ScalingParameters,
         "Scaling Parameters",
         {{&LBL_ObjScaledValue, "Desi&red Objective Scaled Value:"},
          {&LBL_DVScaledValue, "De&sired Design Variable Scaled Value:"}}},
        {FRM_DebugReports, "Debug Reports", {{&CHK_IPRINT, nullptr}, {&CHK_TextDebug, nullptr}}},
    };
    // Ties each label or check box to the input control on its line. The loop below looks the
    // left-hand control up here and puts its partner in the same frame; a control missing from
    // this table would leave its box without a container.
    const std::pair<Control*, Control*> boxes[] = {
        {&LBL_MaxIterations, &TXT_MaxIterations},
        {&LBL_ConsecutiveIterations, &TXT_ConsecutiveIterations},
        {&LBL_MaxSubIterations, &TXT_MaxSubIterations},
        {&LBL_ConsecutiveSubIterations, &TXT_ConsecutiveSubIterations},
        {&LBL_AbsoluteObjConvergence, &TXT_AbsoluteObjConvergence},
        {&LBL_RelativeObjConvergence, &TXT_RelativeObjConvergence},
        {&LBL_RelativeFiniteDifference, &TXT_RelativeFiniteDifference},
        {&LBL_AbsoluteFiniteDifference, &TXT_AbsoluteFiniteDifference},
        {&LBL_GradientMethod, &CMB_GradientMethod},
        {&LBL_ObjScaledValue, &TXT_ObjScaledValue},
        {&LBL_DVScaledValue, &TXT_DVScaledValue},
        {&CHK_IPRINT, &CMB_IPRINT},
        {&CHK_TextDebug, &CMB_DebugSeparator},
    };
    for (const auto& group : groups) {
        group.frame.setCaption(group.caption);
        group.frame.setContainer(&FRM_TabFolder[3]);
        for (const auto& [control, caption] : group.settings) {
            // The cast holds only for labels. The check boxes carry a null caption and so skip it;
            // giving one a caption in the table would cast a CheckBox to the wrong type.
            if (caption) static_cast<Label*>(control)->setCaption(caption);
            control->setContainer(&group.frame);
            for (const auto& [first, box] : boxes)
                if (first == control) box->setContainer(&group.frame);
        }
    }
    place(FRM_TabFolder[3], {&LBL_Caution, &FRM_GoalWeighting, &BTN_Defaults, &BTN_UserDefault, &BTN_SetAsDefault,
                             &LBL_Description});
    // Values cannot be typed into these lists, so StoreSettings can read the choice from the list
    // index and the item data instead of parsing text.
    for (ComboBox* c : {&CMB_GradientMethod, &CMB_IPRINT, &CMB_DebugSeparator}) c->setStyle(vbComboDropdownList);
    // The numbers are positions in the GradientInfo list of the control record. The same positions
    // appear in FillSettings, StoreSettings and SettingsPass, so a changed number has to be
    // changed in all of them or a box will show help or limits of another entry.
    const std::pair<Control*, int16_t> entries[] = {
        {&TXT_MaxIterations, 1},         {&TXT_ConsecutiveIterations, 2},  {&TXT_MaxSubIterations, 3},
        {&TXT_ConsecutiveSubIterations, 4}, {&TXT_AbsoluteObjConvergence, 7}, {&TXT_RelativeObjConvergence, 8},
        {&TXT_RelativeFiniteDifference, 9}, {&TXT_AbsoluteFiniteDifference, 10}, {&TXT_ObjScaledValue, 17},
        {&TXT_DVScaledValue, 21},        {&CHK_IPRINT, 18},                {&CHK_TextDebug, 19}};
    for (const auto& [control, entry] : entries) {
        control->setTag(std::to_string(entry));
        // A structured binding cannot be captured by a lambda in C++17, so the number is copied to
        // a plain variable. The handler then owns its copy and does not depend on the loop.
        const int16_t e = entry;
        control->on(Event::MouseDown, [this, e](EventArgs&) { ShowDescription(e); });
    }
    for (const auto& [combo, entry] : {std::pair<ComboBox*, int16_t>{&CMB_GradientMethod, 20}, {&CMB_DebugSeparator, 19},
                                       {&CMB_IPRINT, 18}}) {
        const int16_t e = entry;
        combo->on(Event::GotFocus, [this, e](EventArgs&) { ShowDescription(e); });
        if (combo != &CMB_IPRINT) combo->on(Event::Click, [this, e](EventArgs&) { ShowDescription(e); });
    }
    FRM_GoalWeighting.setTag("24");
    // Choosing a weighting option also changes the Goals page: UpdateGoalColumns shows the
    // weighting column for option 2 and hides it for options 0 and 1.
    OPT_GoalWeighting.on(Event::Click, [this](EventArgs&) {
        ShowDescription(24);
        UpdateGoalColumns();
    });

    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_SameAsParent.setCaption("Same As Paren&t    ");
    ABR_Local.addBand(kParentBand, ddBTPopup);
    // The ids are the part numbers that BTN_SameAsParent_Click hands to the scenario: 1 variables,
    // 2 goals, 3 numerical control, and 0 for the three together.
    for (const auto& [id, caption] : {std::pair<int, const char*>{1, "Variables"}, {2, "Goals"},
                                      {3, "Numerical Control"}, {0, "All Parameters"}}) {
        ABR_Local.addTool(id, caption);
        ABR_Local.addToolToBand(kParentBand, id);
    }

    GRD_Variables.setEditable(true);
    GRD_Goals.setEditable(true);
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // Closing by the window's own menu or close box does not pass through Cancel, so the copies
    // are put back here. The test on the mode matters: restoring at every unload would also undo
    // what OK has just stored.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == vbFormControlMenu) RestoreCopies();
    });
    on(Event::Unload, [](EventArgs&) {
        if (Form* main = mainForm()) main->ZOrder();
    });
    on(Event::KeyDown, [this](EventArgs& e) { DialogKeys::HandleHelpAndCalculatorKeys(e, BTN_Help); });
    // Keeps just the chosen page enabled. Pages share access keys, for example W in "Ne&w
    // Variable" and "Ne&w Goal", and a disabled frame keeps its buttons from answering. The range
    // test passes over a previous index that names no page.
    TAB_Specs.on(Event::Click, [this](EventArgs& e) {
        if (e.previous >= 0 && e.previous < 4) FRM_TabFolder[e.previous].setEnabled(false);
        FRM_TabFolder[TAB_Specs.currentTab()].setEnabled(true);
    });
    GRD_Variables.on(Event::BeforeEdit, [this](EventArgs& e) { Variables_BeforeEdit(e); });
    GRD_Variables.on(Event::AfterEdit, [this](EventArgs& e) { Variables_AfterEdit(e); });
    GRD_Goals.on(Event::BeforeEdit, [this](EventArgs& e) { Goals_BeforeEdit(e); });
    GRD_Goals.on(Event::AfterEdit, [this](EventArgs& e) { Goals_AfterEdit(e); });
    GRD_Variables.on(Event::DblClick, [this](EventArgs& e) { Grid_DblClick(false, e); });
    GRD_Goals.on(Event::DblClick, [this](EventArgs& e) { Grid_DblClick(true, e); });
    GridTyping::EditAsTyped(GRD_Variables);
    GridTyping::EditAsTyped(GRD_Goals);
    GRD_Variables.on(Event::MouseDown, [this](EventArgs& e) { Grid_MouseDown(false, e); });
    GRD_Goals.on(Event::MouseDown, [this](EventArgs& e) { Grid_MouseDown(true, e); });
    BTN_NewVariable.on(Event::Click, [this](EventArgs&) { AddVariableRow(); });
    BTN_NewGoal.on(Event::Click, [this](EventArgs&) { AddGoalRow(); });
    // The column given is the last one copied, so these calls must name the last column that holds
    // data in each grid.
    BTN_DuplicateVariable.on(Event::Click, [this](EventArgs&) { Duplicate(GRD_Variables, VUpper, false); });
    BTN_DuplicateGoal.on(Event::Click, [this](EventArgs&) { Duplicate(GRD_Goals, GWeighting, true); });
    BTN_DeleteVariable.on(Event::Click, [this](EventArgs&) { DeleteRow(GRD_Variables); });
    BTN_DeleteGoal.on(Event::Click, [this](EventArgs&) { DeleteRow(GRD_Goals); });
    BTN_DeleteAllVariables.on(Event::Click, [this](EventArgs&) { DeleteAll(GRD_Variables, "Delete all variables?"); });
    BTN_DeleteAllGoals.on(Event::Click, [this](EventArgs&) { DeleteAll(GRD_Goals, "Delete all goals?"); });
    BTN_SelectGridVariable.on(Event::Click, [this](EventArgs& e) { SelectRows(GRD_Variables, e.index); });
    BTN_SelectGridGoal.on(Event::Click, [this](EventArgs& e) { SelectRows(GRD_Goals, e.index); });
    OPT_DisplayVariables.on(Event::Click, [this](EventArgs& e) { ShowRows(GRD_Variables, e.index == 1); });
    OPT_DisplayGoals.on(Event::Click, [this](EventArgs& e) { ShowRows(GRD_Goals, e.index == 1); });
    CHK_IPRINT.on(Event::Click, [this](EventArgs&) { DebugClicks(); });
    CHK_TextDebug.on(Event::Click, [this](EventArgs&) { DebugClicks(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Cancel(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    });
    BTN_SameAsParent.on(Event::Click, [this](EventArgs&) { BTN_SameAsParent_Click(); });
    PIC_ButtonImage.on(Event::Click, [this](EventArgs&) { BTN_SameAsParent_Click(); });
    // Works on a copy of the model's record, so the defaults reach only the boxes. The model takes
    // them when OK stores the boxes, and Cancel leaves no trace of them.
    BTN_Defaults.on(Event::Click, [this](EventArgs&) {
        OptimizationControlRecord defaults = model_.Files().GoalSeekControl();
        Optimization::InitOptimizationParameters(defaults, true, true);
        FillSettings(defaults);
        LBL_Description.setCaption("");
        if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
    });
    BTN_UserDefault.on(Event::Click, [this](EventArgs&) {
        LBL_Description.setCaption("");
        LBL_Description.setVisible(false);
        // Reads into a copy for the same reason as the program defaults above. When the reading
        // fails, the boxes keep what they showed before.
        OptimizationControlRecord read = model_.Files().GoalSeekControl();
        if (!IOFILES::ReadGoalSeekPreferences(read)) return;
        FillSettings(read);
        LBL_Description.setVisible(true);
    });
    BTN_SetAsDefault.on(Event::Click, [this](EventArgs&) {
        const auto answer = platform::MsgBox(
            "Setting current window solution control preferences as the default will erase all previous user "
            "default settings. Are you sure you want to change the user defaults?",
            platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle);
        if (answer != platform::vbYes) return;
        // Saving defaults must not count as accepting the dialog. The boxes are written into the
        // model's record, that record is saved as the user's preferences, and the former record is
        // then put back, so a later Cancel still finds the model's own settings.
        const OptimizationControlRecord kept = model_.Files().GoalSeekControl();
        StoreSettings(model_.Files().GoalSeekControl());
        IOFILES::WriteGoalSeekPreferences(model_.Files().GoalSeekControl());
        model_.Files().GoalSeekControl() = kept;
    });
}

// --- loading ---

void VQKForm::Form_Load() {
    // Set for the whole of loading so that DebugClicks leaves a loaded debug level alone instead
    // of choosing one. The order below matters: tags are cleaned, copies are taken, the working
    // lists are built, and then the grids are filled from them.
    loading_ = true;
    CommonControls::CenterFormUpperThird(*this);
    BTN_Defaults.setCaption(Version::Texts().AppTitle + " Default");
    TAB_Specs.setTab(0);
    for (int t = 1; t < 4; ++t) FRM_TabFolder[t].setEnabled(false);
    // The registers are cleaned before BuildWorkingLists reads them; otherwise tags of deleted
    // objects could still be offered as objects of another scenario.
    WORKMOD::WorkspaceState().JctTagRegister.CleanUpDeletedTags(model_, false);
    WORKMOD::WorkspaceState().PipeTagRegister.CleanUpDeletedTags(model_, false);
    if (GoalSeekOf(model_).VqkManager) GoalSeekOf(model_).VqkManager->ClearAllUnusedTags();
    // Taken before anything in the dialog can change the model. RestoreCopies writes this record
    // and the Apply marks below back on Cancel or on closing the window.
    settingsCopy_ = model_.Files().GoalSeekControl();
    variableApply_.clear();
    goalApply_.clear();
    if (GoalSeekOf(model_).VqkManager) {
        // The manager counts from 1 and the vector from 0, so the mark of variable 1 is kept at
        // index 0. RestoreCopies uses the same shift.
        for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumVariables(); ++i) variableApply_.push_back(GoalSeekOf(model_).VqkManager->VariableObj(i)->Apply);
        for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumGoals(); ++i) goalApply_.push_back(GoalSeekOf(model_).VqkManager->GoalObj(i)->Apply);
    }
    // Must come before the grids are filled. FillVariables leaves out variables whose junction is
    // not in these lists, so with empty lists no variable would be shown, and OK, which rebuilds
    // the manager from the grid, would drop them.
    BuildWorkingLists();
    SetupVariableGrid();
    SetupGoalGrid();
    FillVariables();
    FillGoals();
    // Comes after FillGoals because it sets the weighting option and then calls UpdateGoalColumns,
    // which decides whether the weighting column of the filled grid is shown.
    FillSettings(model_.Files().GoalSeekControl());
    // The column is hidden but still holds each goal's table name, and StoreGoals reads it from
    // there. Removing the column instead would lose the names at the next OK.
    GRD_Goals.setColHidden(GTable, true);
    TAB_Specs.setTabVisible(2, false);
    if (isBaseScenario(model_)) {
        PIC_ButtonImage.setVisible(false);
        BTN_SameAsParent.setEnabled(false);
    }
    // Row 0 is the header, so a grid with one row has nothing to select.
    for (Grid* g : {&GRD_Variables, &GRD_Goals})
        if (g->rows() > 1) g->select(1, 1);
    // Called last because it adds up the widths of the columns that are shown, which are known
    // only after filling, sizing and hiding.
    fitGridsToPages();
    loading_ = false;
}

void VQKForm::BuildWorkingLists() {
    // The maps are keyed by object number, which puts the lists in rising order and keeps a number
    // from appearing twice. The entries get their texts later, once both sources have been read.
    std::map<int16_t, ObjectEntry> jcts, pipes;
    for (int16_t i = 1; i <= model_.JunctionList().NumJcts; ++i)
        if (const CJctCommon* j = model_.JunctionAt(i)) jcts[j->Number()] = {j->Number(), j->JctType, true, {}};
    for (int16_t i = 1; i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < model_.PipeList().Pipes.size(); ++i)
        pipes[model_.PipeList().Pipes[static_cast<size_t>(i)].Number()] = {model_.PipeList().Pipes[static_cast<size_t>(i)].Number(), 0, true, {}};
    // Objects that only another scenario holds are known from the tag registers.
    auto fromRegister = [](const CTagRegister& reg, std::map<int16_t, ObjectEntry>& into) {
        // A number already taken from the model is left as it is, so the current object's type
        // wins over the register's. The entries added here have current set to false, which keeps
        // them from being chosen as a default junction and from getting default bounds.
        for (int16_t i = 1; i <= reg.NumTagsUsed(); ++i) {
            const CTagNode* node = reg.TagNode(i);
            if (node && !into.count(node->TagNumber)) into[node->TagNumber] = {node->TagNumber, node->ObjJctType, false, {}};
        }
    };
    fromRegister(WORKMOD::WorkspaceState().JctTagRegister, jcts);
    fromRegister(WORKMOD::WorkspaceState().PipeTagRegister, pipes);
    junctions_.clear();
    pipes_.clear();
    for (auto& [number, entry] : jcts) {
        // For a number known only from the register ObjectText finds no object and returns the
        // form with the asterisk, so the user can tell these entries apart in the lists.
        entry.text = ObjectText('J', number);
        junctions_.push_back(entry);
    }
    for (auto& [number, entry] : pipes) {
        entry.text = ObjectText('P', number);
        pipes_.push_back(entry);
    }
    maxMinGroups_.clear();
    maxMinKinds_.clear();
    sumGroups_.clear();
    // Name and kind are sorted as pairs and then split into two vectors with the same order.
    // GoalKind finds a name in one and reads the kind at the same index of the other, so the two
    // must not be sorted or changed separately.
    std::vector<std::pair<std::string, int16_t>> maxMin;
    for (int16_t g = 1; g <= WORKMOD::WorkspaceContentOf(model_).GroupManager.NumGroups(); ++g) {
        const CGroup* group = WORKMOD::WorkspaceContentOf(model_).GroupManager.Group(g);
        // A group that contains other groups is offered for neither kind of group goal.
        if (!group || group->NumSubGroups() > 0) continue;
        // A negative answer keeps the group out of the max/min list. Any other answer is kept as
        // the kind, and GoalKind later returns it to choose which goal parameters the row may use.
        const int16_t kind = COMMON::CheckGroupUsable(g, true);
        if (kind >= 0) maxMin.emplace_back(group->GroupName, kind);
        // A sum needs no usable kind, just at least one pipe or junction, so a group can stand in
        // this list without standing in the max/min list.
        if (group->NumPipes() + group->NumJcts() > 0) sumGroups_.push_back(group->GroupName);
    }
    std::sort(maxMin.begin(), maxMin.end());
    for (const auto& [name, kind] : maxMin) {
        maxMinGroups_.push_back(name);
        maxMinKinds_.push_back(kind);
    }
    std::sort(sumGroups_.begin(), sumGroups_.end());
    typeList_.clear();
    // A junction type is offered when this version has it, when it has at least one parameter that
    // can be varied, and when some known junction is of that type. Junctions of other scenarios
    // count too, so a type may be listed with no current junction.
    for (int16_t type = 1; type <= kMaxJctTypeCode; ++type) {
        if (!Version::IsJctTypeAvailable(type) || Optimization::GetMaxVariableParameterIndex(type) < 0) continue;
        if (std::none_of(junctions_.begin(), junctions_.end(), [type](const ObjectEntry& e) { return e.jctType == type; }))
            continue;
        typeList_.push_back(COMPDATA::GetJunctionTypeName(type));
    }
    std::sort(typeList_.begin(), typeList_.end());
}

// Lists the junctions of one type, those of other scenarios included. The second argument drops
// one number, which BeforeEdit uses to keep a junction from being linked to itself.
std::vector<std::string> VQKForm::JunctionTexts(int16_t jctType, int16_t leaveOut) const {
    std::vector<std::string> texts;
    for (const ObjectEntry& e : junctions_)
        if (e.jctType == jctType && e.number != leaveOut) texts.push_back(e.text);
    return texts;
}

// Gives the junction with the lowest number, since the list is in rising order, and passes over
// junctions of other scenarios. The text is empty when the type has no current junction, and the
// row then starts without one.
std::string VQKForm::FirstCurrentJunction(int16_t jctType) const {
    for (const ObjectEntry& e : junctions_)
        if (e.jctType == jctType && e.current) return e.text;
    return {};
}

// Prefers a pipe of the current scenario but falls back on the first known pipe, so the text is
// empty only when no pipe is known.
std::string VQKForm::FirstPipe() const {
    for (const ObjectEntry& e : pipes_)
        if (e.current) return e.text;
    return pipes_.empty() ? std::string() : pipes_.front().text;
}

// --- grids in common ---

void VQKForm::Renumber(Grid& grid) {
    // The left column shows the row's position, not the stored ID, which sits in the row data. It
    // must be written again whenever rows are added or removed, because the messages of
    // EntriesPass name rows by position.
    for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
}

// Each grid shows all its columns and stands as tall as its page allows beside the tallest page (Numerical Control):
// a grid of the layout's usual size cut its last columns and left half its page empty.
void VQKForm::fitGridsToPages() {
    constexpr int kScrollBarRoom = 360, kGridHeight = 4200;
    for (Grid* g : {&GRD_Variables, &GRD_Goals}) {
        // Starts with room for the scroll bar and adds each shown column. Three shown columns of
        // 1000, 1500 and 2000 give 4860; hidden columns add nothing.
        int width = kScrollBarRoom;
        for (int c = 0; c < g->cols(); ++c)
            if (!g->colHidden(c)) width += g->colWidth(c);
        platform::ui::askSize(*g, width, kGridHeight);
    }
    // The settings page stands in two columns of frames: its long texts break into lines at a column's width, so
    // that the page is no wider than two frames and the window keeps within the screen.
    constexpr int kSettingsColumn = 6600;
    // The greater of the two heights is taken, so a label can grow to hold its wrapped text but
    // does not shrink below the height it has.
    for (Label* text : {&LBL_Caution, &LBL_Description})
        platform::ui::askSize(*text, kSettingsColumn,
                              std::max(text->height(), platform::ui::wrappedCaptionHeight(*text, text->caption(), kSettingsColumn)));
}

// Fits the columns from the third on and then adds a margin of 150. The fit sets the width afresh,
// so repeated calls do not pile up margins. The row number and Apply columns keep their widths.
void VQKForm::SizeColumns(Grid& grid) {
    if (grid.cols() > 2) grid.autoSize(2, grid.cols() - 1);
    for (int c = 2; c < grid.cols(); ++c) grid.setColWidth(c, grid.colWidth(c) + 150);
}

void VQKForm::UpdateInfoLabels() {
    LBL_VariableInfo.setVisible(GRD_Variables.rows() > 1);
    LBL_GoalInfo.setVisible(GRD_Goals.rows() > 1);
}

// Mode 0 ticks, mode 1 clears and any other mode inverts. Column 1 is Apply in both grids, and
// rows hidden by ShowRows are changed as well.
void VQKForm::SelectRows(Grid& grid, int mode) {
    for (int r = 1; r < grid.rows(); ++r) {
        const bool on = mode == 0 ? true : mode == 1 ? false : grid.cellCheck(r, 1) != flexChecked;
        grid.setCellCheck(r, 1, on ? flexChecked : flexUnchecked);
    }
}

// Looks at the Apply marks once, when called. It hides rows without removing them, so they are
// still checked and stored by OK.
void VQKForm::ShowRows(Grid& grid, bool appliedOnly) {
    for (int r = 1; r < grid.rows(); ++r) grid.setRowHidden(r, appliedOnly && grid.cellCheck(r, 1) != flexChecked);
}

void VQKForm::DeleteRow(Grid& grid) {
    // Deleting changes the grid alone. The manager keeps its entry until BTN_OK_Click clears it
    // and stores the rows that are left, so Cancel brings a deleted row back.
    const int row = grid.currentRow();
    if (row < 1 || row >= grid.rows()) {
        platform::MsgBox("No row is selected for deletion.", platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    if (platform::MsgBox("Delete Row " + std::to_string(row) + "?", platform::vbOKCancel | platform::vbQuestion,
                         Version::Texts().AppTitle) != platform::vbOK)
        return;
    // When the row to delete is the last data row, cutting the grid back to its header gives the
    // same result as removing the row.
    if (grid.rows() == 2) grid.setRows(1);
    else grid.RemoveItem(row);
    Renumber(grid);
    UpdateInfoLabels();
    // The deleted goal may have been the last differential one, in which case the columns of the
    // second object must disappear.
    if (&grid == &GRD_Goals) UpdateGoalColumns();
}

// Like DeleteRow it touches the grid and not the manager. The question names variables or goals,
// so the caller supplies it.
void VQKForm::DeleteAll(Grid& grid, const char* question) {
    if (grid.rows() <= 1) return;
    if (platform::MsgBox(question, platform::vbOKCancel | platform::vbQuestion, Version::Texts().AppTitle) != platform::vbOK) return;
    grid.setRows(1);
    UpdateInfoLabels();
    if (&grid == &GRD_Goals) UpdateGoalColumns();
}

void VQKForm::Duplicate(Grid& grid, int lastCol, bool goals) {
    const int dataRows = grid.rows() - 1;
    if (dataRows < 1) {
        platform::MsgBox("Nothing to duplicate!", platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    // The source row is read before the new row is added, because AddVariableRow and AddGoalRow
    // move the selection to row 1. Read afterwards, the copy would be made of the first row.
    int source = grid.currentRow();
    if (source < 1 || source >= grid.rows()) {
        // With a single data row there is no doubt about what to copy, so it is used without a
        // selection. With several rows the user has to choose one.
        if (dataRows > 1) {
            platform::MsgBox("Please first select a row to duplicate.", platform::vbInformation, Version::Texts().AppTitle);
            return;
        }
        source = 1;
    }
    if (goals) AddGoalRow();
    else AddVariableRow();
    // The new row is the last one and already holds default texts, which the loop below
    // overwrites. Cell data is copied with the text, so a criteria cell that offers a list still
    // offers it in the copy.
    const int row = grid.rows() - 1;
    grid.setCellCheck(row, 1, grid.cellCheck(source, 1));
    for (int c = 2; c <= lastCol; ++c) {
        grid.setTextMatrix(row, c, grid.textMatrix(source, c));
        grid.setCellData(row, c, grid.cellData(source, c));
    }
    // Row data 0 marks a row without an ID. The store methods then ask the manager for the next
    // one, so the copy does not take the ID of its source.
    grid.setRowData(row, 0);
    SizeColumns(grid);
    // The copied goal may be a differential one, and the added default goal has already refreshed
    // the columns on the basis of a point goal.
    if (goals) UpdateGoalColumns();
}

// --- variables ---

void VQKForm::SetupVariableGrid() {
    Grid& g = GRD_Variables;
    g.setRows(1);
    g.setCols(VCols);
    g.setFixedRows(1);
    g.setFixedCols(1);
    // The headers are set by position, so their order must follow the column numbers used for the
    // variable grid, and VCols may not exceed the nine texts given here.
    const char* headers[] = {"", "Apply", "Object Type", "Junction Type", "Junction Number\r\nand Name",
                             "Variable\r\nParameter", "Link To", "Lower Bound\r\n(Optional)", "Upper Bound\r\n(Optional)"};
    for (int c = 0; c < VCols; ++c) g.setTextMatrix(0, c, headers[c]);
    g.setRowHeight(0, 450);
    g.setColWidth(0, 450);
}

// Starts again from the header, so it can be called more than once: Form_Load uses it, and so does
// BTN_SameAsParent_Click after the model has changed. Edits not yet stored are lost by such a
// call.
void VQKForm::FillVariables() {
    Grid& g = GRD_Variables;
    g.setRows(1);
    if (GoalSeekOf(model_).VqkManager) {
        for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumVariables(); ++i) {
            const CvqkVariable& v = *GoalSeekOf(model_).VqkManager->VariableObj(i);
            // A variable whose junction is neither in the model nor in the tag register gets no
            // row. As OK rebuilds the manager from the rows, the variable is gone after the next
            // OK.
            if (std::none_of(junctions_.begin(), junctions_.end(),
                             [&v](const ObjectEntry& e) { return e.number == v.ObjectTag; }))
                continue;
            g.setRows(g.rows() + 1);
            const int r = g.rows() - 1;
            // The ID travels with the row so that StoreVariables can write it back unchanged, even
            // though the manager is cleared and the rows may have moved.
            g.setRowData(r, v.VariableID);
            g.setCellCheck(r, VApply, v.Apply ? flexChecked : flexUnchecked);
            g.setTextMatrix(r, VObject, v.ObjectType > 0 ? "Junction" : "");
            g.setTextMatrix(r, VJctType, COMPDATA::GetJunctionTypeName(v.ObjectType));
            g.setTextMatrix(r, VJunction, ObjectText('J', v.ObjectTag));
            g.setTextMatrix(r, VParameter, Optimization::GetVariableParameterName(v.ObjectType, v.ParameterType));
            g.setTextMatrix(r, VLink, v.LinkTag == 0 ? kNone : ObjectText('J', v.LinkTag));
            // An unset bound is kept in the model as kUnsetBound and shown as an empty cell.
            // StoreVariables does the reverse, so an empty cell and an unset bound stay the same
            // thing through loading and storing.
            g.setTextMatrix(r, VLower, v.BoundLower > GoalSeek::kUnsetBound ? generalText(v.BoundLower) : "");
            g.setTextMatrix(r, VUpper, v.BoundUpper > GoalSeek::kUnsetBound ? generalText(v.BoundUpper) : "");
            // Depends on the columns from VObject to VLink standing side by side, each of them
            // chosen from a list. The bounds after them are typed and get no mark.
            for (int c = VObject; c <= VLink; ++c) g.setCellData(r, c, kListCell);
        }
    }
    Renumber(g);
    SizeColumns(g);
    UpdateInfoLabels();
}

// Gives the new row the first offered type, that type's first current junction and a parameter it
// can vary. With no type on offer these cells stay empty. The bounds stay empty in either case.
void VQKForm::AddVariableRow() {
    Grid& g = GRD_Variables;
    g.setRows(g.rows() + 1);
    const int r = g.rows() - 1;
    g.setRowData(r, 0);
    g.setCellCheck(r, VApply, flexChecked);
    g.setTextMatrix(r, VObject, "Junction");
    const std::string type = typeList_.empty() ? std::string() : typeList_.front();
    const int16_t code = COMPDATA::GetJunctionTypeByName(type);
    g.setTextMatrix(r, VJctType, type);
    g.setTextMatrix(r, VJunction, type.empty() ? std::string() : FirstCurrentJunction(code));
    g.setTextMatrix(r, VParameter, type.empty() ? std::string() : Optimization::GetVariableParameterName(code, 0));
    // Parameter 0 may not be on offer for this type or this junction. The junction cell has to be
    // filled by now, since the check reads it.
    if (!type.empty()) KeepOfferedParameter(r);
    g.setTextMatrix(r, VLink, kNone);
    for (int c = VObject; c <= VLink; ++c) g.setCellData(r, c, kListCell);
    Renumber(g);
    SizeColumns(g);
    UpdateInfoLabels();
    g.select(1, 1);
}

// Cancels edits of the header, the number column and NA cells, and builds the drop-down list for
// the rest. The list is cleared first, or a bound would offer the choices of the cell edited
// before it.
void VQKForm::Variables_BeforeEdit(EventArgs& e) {
    Grid& g = GRD_Variables;
    g.setComboList("");
    if (e.row < 1 || e.col < 1 || g.textMatrix(e.row, e.col) == kNA) {
        e.cancel = true;
        return;
    }
    // Kept for Variables_AfterEdit, which does nothing when the text has not changed. Without it,
    // opening and closing a list would reset the fields that depend on it.
    editBefore_ = g.textMatrix(e.row, e.col);
    const int16_t type = COMPDATA::GetJunctionTypeByName(g.textMatrix(e.row, VJctType));
    std::vector<std::string> list;
    switch (e.col) {
        case VObject: list = {"Junction"}; break;
        case VJctType: list = typeList_; break;
        case VJunction: list = JunctionTexts(type); break;
        case VParameter:
            for (int16_t code : OfferedVariableParameters(type, NumberOfText(g.textMatrix(e.row, VJunction))))
                list.push_back(Optimization::GetVariableParameterName(type, code));
            break;
        case VLink:
            // The row's own junction is left out and "(None)" is put first, so a link can be
            // removed but cannot point to the row itself.
            list = JunctionTexts(type, NumberOfText(g.textMatrix(e.row, VJunction)));
            list.insert(list.begin(), kNone);
            break;
        // Apply and the two bounds have no list and are edited as they are.
        default: return;
    }
    if (e.col != VApply) g.setComboList(joined(list));
}

// Gives the parameter codes a row may vary. The type decides first; a junction found in the
// current model can then rule out codes through CanVaryInput.
std::vector<int16_t> VQKForm::OfferedVariableParameters(int16_t jctType, int16_t number) const {
    const CJctCommon* jct =
        number > 0 ? model_.JunctionAt(WORKMOD::JctIndexByNumberIn(model_.JunctionList(), number)) : nullptr;
    // A row may be half changed, with a junction that is not of the given type. Such a junction
    // says nothing about this type's parameters, so the type alone decides.
    if (jct != nullptr && jct->JctType != jctType) jct = nullptr;
    std::vector<int16_t> codes;
    for (int16_t code = 0; code <= Optimization::GetMaxVariableParameterIndex(jctType); ++code)
        if (Optimization::IsVariableParameterOffered(jctType, code) && (jct == nullptr || GoalSeek::CanVaryInput(*jct, code)))
            codes.push_back(code);
    return codes;
}

// Keeps the row's parameter if it is still on offer, otherwise takes the first one offered, or
// none. Variables_AfterEdit calls it after the junction or its type has changed.
void VQKForm::KeepOfferedParameter(int row) {
    Grid& g = GRD_Variables;
    const int16_t type = COMPDATA::GetJunctionTypeByName(g.textMatrix(row, VJctType));
    const std::vector<int16_t> offered = OfferedVariableParameters(type, NumberOfText(g.textMatrix(row, VJunction)));
    const int16_t now = Optimization::GetVariableParameterIndex(type, g.textMatrix(row, VParameter));
    // The test for an empty cell is needed as well as the search: whatever index the lookup gives
    // for an empty text, a row without a parameter should get the first one offered.
    if (std::find(offered.begin(), offered.end(), now) != offered.end() && !g.textMatrix(row, VParameter).empty()) return;
    g.setTextMatrix(row, VParameter, offered.empty() ? std::string() : Optimization::GetVariableParameterName(type, offered.front()));
}

// Replaces both bounds by the usual ones for the row's junction type and parameter. Anything typed
// there is lost, so it is called only when the parameter or the type has changed. A junction that
// is not in the current scenario keeps its bounds.
void VQKForm::SetDefaultBounds(int row) {
    Grid& g = GRD_Variables;
    const int16_t number = NumberOfText(g.textMatrix(row, VJunction));
    const auto entry = std::find_if(junctions_.begin(), junctions_.end(),
                                    [number](const ObjectEntry& e) { return e.number == number; });
    if (entry == junctions_.end() || !entry->current) return;
    g.setTextMatrix(row, VLower, "");
    g.setTextMatrix(row, VUpper, "");
    const int16_t type = entry->jctType;
    const int16_t code = Optimization::GetVariableParameterIndex(type, g.textMatrix(row, VParameter));
    using T = JctTypeCode;
    // Lists, for each type, the parameter codes whose lower bound starts at 0. An orifice with
    // code 1 gets a lower bound of 0 and an empty upper bound; with code 2, which is not listed,
    // both stay empty.
    const std::map<int16_t, std::vector<int16_t>> zeroLower = {
        {::code(T::Valve), {0, 2}},         {::code(T::CheckValve), {0, 1}},    {::code(T::Orifice), {0, 1, 3, 4}},
        {::code(T::Venturi), {0, 1}},       {::code(T::Screen), {0, 1, 2}},     {::code(T::HeatExchanger), {0, 5, 6, 7}},
        {::code(T::SprayDischarge), {0, 3, 5}}, {::code(T::CompressorFan), {0, 3}}, {::code(T::GeneralComponent), {0, 1}},
        {::code(T::ReliefValve), {0, 1}}};
    // These two parameters run from 0 to 100: code 3 of a valve and code 0 of a three-way valve
    // get both bounds filled. Code 3 is not in the valve's list above, so it takes its 0 from this
    // flag.
    const bool percent = (type == ::code(T::Valve) && code == 3) || (type == ::code(T::ThreeWayValve) && code == 0);
    const auto found = zeroLower.find(type);
    if (percent || (found != zeroLower.end() &&
                    std::find(found->second.begin(), found->second.end(), code) != found->second.end()))
        g.setTextMatrix(row, VLower, "0");
    if (percent) g.setTextMatrix(row, VUpper, "100");
}

void VQKForm::Variables_AfterEdit(EventArgs& e) {
    Grid& g = GRD_Variables;
    const std::string now = g.textMatrix(e.row, e.col);
    if (e.col == VApply || now == editBefore_) return;
    switch (e.col) {
        case VObject:
            g.setTextMatrix(e.row, VJctType, typeList_.empty() ? std::string() : typeList_.front());
            break;
        // The order matters: the junction depends on the type, the parameter on both, and the
        // bounds on the parameter. Each call reads the cells that the earlier steps have written.
        case VJctType: {
            if (g.textMatrix(e.row, VObject) != "Junction") break;
            const int16_t type = COMPDATA::GetJunctionTypeByName(now);
            g.setTextMatrix(e.row, VJunction, FirstCurrentJunction(type));
            g.setTextMatrix(e.row, VParameter, Optimization::GetVariableParameterName(type, 0));
            KeepOfferedParameter(e.row);
            SetDefaultBounds(e.row);
            break;
        }
        case VJunction: {
            // The row now varies the junction it was linked to, so the link would point to itself
            // and is removed.
            if (g.textMatrix(e.row, VLink) == now) g.setTextMatrix(e.row, VLink, kNone);
            const std::string parameter = g.textMatrix(e.row, VParameter);
            KeepOfferedParameter(e.row);
            // The bounds are reset only when the new junction could not keep the parameter. Moving
            // between like junctions leaves typed bounds in place.
            if (g.textMatrix(e.row, VParameter) != parameter) SetDefaultBounds(e.row);
            break;
        }
        case VParameter: {
            SetDefaultBounds(e.row);
            // Rows that follow the same junction vary the same parameter.
            const bool linked = g.textMatrix(e.row, VLink) != kNone;
            // Finds the junction that heads the linked rows. If row 1 varies J5 and row 2 varies
            // J7 linked to J5, then editing either row gives J5: row 1 through its junction and
            // row 2 through its link. The loop then changes the other row, whether it is J5 itself
            // or linked to it.
            const std::string followed = linked ? g.textMatrix(e.row, VLink) : g.textMatrix(e.row, VJunction);
            for (int r = 1; r < g.rows(); ++r) {
                if (r == e.row) continue;
                if (g.textMatrix(r, VLink) != followed && g.textMatrix(r, VJunction) != followed) continue;
                g.setTextMatrix(r, VParameter, now);
                SetDefaultBounds(r);
            }
            break;
        }
        case VLink:
            // Removing a link leaves the parameter and bounds as they are. Setting one copies them
            // from the first other row that varies the chosen junction; if no row does, the cells
            // stay unchanged.
            if (now == kNone) break;
            for (int r = 1; r < g.rows(); ++r) {
                if (r == e.row || g.textMatrix(r, VJunction) != now) continue;
                for (int c : {VParameter, VLower, VUpper}) g.setTextMatrix(e.row, c, g.textMatrix(r, c));
                break;
            }
            break;
        default: break;
    }
    SizeColumns(g);
}

// Expects that BTN_OK_Click has made sure of the manager and cleared it, since each row is added
// as a new variable. Called without the clearing, it would double the list.
void VQKForm::StoreVariables() {
    const Grid& g = GRD_Variables;
    for (int r = 1; r < g.rows(); ++r) {
        const int16_t i = GoalSeekOf(model_).VqkManager->AddVariable();
        CvqkVariable* v = GoalSeekOf(model_).VqkManager->VariableObj(i);
        if (v == nullptr) break;
        // Rows read from the model carry their old ID and keep it. New and duplicated rows carry 0
        // and get the next free one from the manager.
        v->VariableID = g.rowData(r) >= 1 ? g.rowData(r) : GoalSeekOf(model_).VqkManager->GetNextVaraibleIDToUse();
        v->Apply = g.cellCheck(r, VApply) == flexChecked;
        // Must be set before the parameter is looked up two lines below, because the same
        // parameter name is resolved within the junction type.
        if (g.textMatrix(r, VObject) == "Junction") v->ObjectType = COMPDATA::GetJunctionTypeByName(g.textMatrix(r, VJctType));
        v->ObjectTag = NumberOfText(g.textMatrix(r, VJunction));
        v->ParameterType = Optimization::GetVariableParameterIndex(v->ObjectType, g.textMatrix(r, VParameter));
        // Link 0 means that the variable is not linked, and FillVariables turns it back into
        // "(None)".
        v->LinkTag = g.textMatrix(r, VLink) == kNone ? int16_t{0} : NumberOfText(g.textMatrix(r, VLink));
        const std::string& lower = g.textMatrix(r, VLower);
        const std::string& upper = g.textMatrix(r, VUpper);
        v->BoundLower = lower.empty() ? GoalSeek::kUnsetBound : CommonNumbers::ParseSingle(lower);
        v->BoundUpper = upper.empty() ? GoalSeek::kUnsetBound : CommonNumbers::ParseSingle(upper);
    }
}

// --- goals ---

void VQKForm::SetupGoalGrid() {
    Grid& g = GRD_Goals;
    g.setRows(1);
    g.setCols(GCols);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setRowHeight(0, 450);
    g.setColWidth(0, 450);
    // As in the variable grid the texts go by column position, and GCols may not exceed these
    // fourteen. UpdateGoalColumns later replaces the two headers of the first object according to
    // the goals shown.
    const char* headers[] = {"", "Apply", "Goal Type", "Object\r\nType", "Goal\r\nParameter", "Criteria", "Goal\r\nValue",
                             "Goal\r\nUnits", "Object\r\n#1 ID", "Object #1\r\nLocation", "Object\r\n#2 ID",
                             "Object #2\r\nLocation", "Transient Table", "Weighting\r\nFactor"};
    for (int c = 0; c < GCols; ++c) g.setTextMatrix(0, c, headers[c]);
}

// Gives the code under which the row's parameters are looked up: 0 for a pipe, the type for a
// junction, a constant of its own for a group sum, and the group's own kind for max/min. For
// max/min it reads the group's name, so GObject1 must be filled first. An unknown group counts as
// 0.
int16_t VQKForm::GoalKind(int row) const {
    const Grid& g = GRD_Goals;
    const std::string& type = g.textMatrix(row, GObjectType);
    if (type == kMaxMin) {
        const auto it = std::find(maxMinGroups_.begin(), maxMinGroups_.end(), g.textMatrix(row, GObject1));
        return it == maxMinGroups_.end() ? int16_t{0} : maxMinKinds_[static_cast<size_t>(it - maxMinGroups_.begin())];
    }
    if (type == kSum) return GoalSeek::kGroupSumGoal;
    if (type == "Pipe") return 0;
    return COMPDATA::GetJunctionTypeByName(type);
}

// The unit depends on whether the goal is a difference as well as on its parameter, because the
// family lookup takes both. A family outside 0 to 36 and an empty preference both give "None", so
// the units cell is not left blank.
std::string VQKForm::PreferredUnit(int16_t kind, int16_t code, bool difference) const {
    const int16_t family = Optimization::GetGoalParameterUnitFamily(kind, code, difference);
    if (family < 0 || family >= 37) return "None";
    const std::string unit = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
    return unit.empty() ? std::string("None") : unit;
}

// Sets the parameter together with the cells that depend on it. It reads the goal type from the
// grid, so a change between Point, Differential and Group must be in the cell before the call.
void VQKForm::SetGoalParameter(int row, int16_t kind, int16_t code) {
    Grid& g = GRD_Goals;
    const bool difference = g.textMatrix(row, GType) == "Differential";
    const std::string parameter = Optimization::GetGoalParameterName(kind, code), unit = PreferredUnit(kind, code, difference);
    // A value belongs to its parameter and unit: another quantity starts without one.
    if (g.textMatrix(row, GParameter) != parameter || g.textMatrix(row, GUnits) != unit) g.setTextMatrix(row, GValue, "");
    g.setTextMatrix(row, GParameter, parameter);
    g.setTextMatrix(row, GUnits, unit);
    // A parameter with a location starts at the inlet, and one without shows NA, which also blocks
    // editing. The second location is written only for a differential goal, so the NA of other
    // rows is kept.
    const bool located = Optimization::GoalParameterHasLocation(kind, code);
    g.setTextMatrix(row, GLocation1, located ? "Inlet" : kNA);
    if (difference) g.setTextMatrix(row, GLocation2, located ? "Inlet" : kNA);
}

// Builds the goal rows and replaces objects that no longer exist by ones that do. Unlike
// variables, goals with a missing object keep their row, so the user can see and complete them.
void VQKForm::FillGoals() {
    Grid& g = GRD_Goals;
    g.setRows(1);
    if (GoalSeekOf(model_).VqkManager) {
        for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumGoals(); ++i) {
            const CvqkGoal& goal = *GoalSeekOf(model_).VqkManager->GoalObj(i);
            g.setRows(g.rows() + 1);
            const int r = g.rows() - 1;
            g.setRowData(r, goal.GoalID);
            g.setCellCheck(r, GApply, goal.Apply ? flexChecked : flexUnchecked);
            // The sign of the object type tells the goals apart: negative for groups, 0 for a pipe
            // and positive for a junction type.
            const bool group = goal.ObjectType < 0;
            g.setTextMatrix(r, GType, goal.Differential ? "Differential" : group ? "Group" : "Point");
            g.setTextMatrix(r, GObjectType, goal.ObjectType == GoalSeek::kGroupMaxMinGoal ? kMaxMin
                                            : goal.ObjectType == GoalSeek::kGroupSumGoal ? kSum
                                            : goal.ObjectType == 0 ? std::string("Pipe")
                                                                   : COMPDATA::GetJunctionTypeName(goal.ObjectType));
            // Group goals hold a group's name as their tag and are looked up in the list for their
            // kind. The others hold the object's number as text, which is parsed and looked up
            // among pipes or junctions, those of other scenarios included.
            const auto exists = [&](const std::string& tag) {
                if (group) {
                    const auto& list = goal.ObjectType == GoalSeek::kGroupMaxMinGoal ? maxMinGroups_ : sumGroups_;
                    return std::find(list.begin(), list.end(), tag) != list.end();
                }
                const auto& objects = goal.ObjectType == 0 ? pipes_ : junctions_;
                const int16_t number = static_cast<int16_t>(CommonNumbers::ParseLong(tag));
                return std::any_of(objects.begin(), objects.end(), [number](const ObjectEntry& e) { return e.number == number; });
            };
            const char prefix = goal.ObjectType == 0 ? 'P' : 'J';
            const auto firstOfKind = [&]() -> std::string {
                if (goal.ObjectType == 0) return FirstPipe();
                for (const ObjectEntry& e : junctions_)
                    if (e.current) return e.text;
                return {};
            };
            const bool object1 = exists(goal.Object1Tag);
            bool filled = true;
            if (object1) {
                g.setTextMatrix(r, GObject1, group ? goal.Object1Tag : ObjectText(prefix, static_cast<int16_t>(CommonNumbers::ParseLong(goal.Object1Tag))));
                g.setTextMatrix(r, GLocation1, locationText(goal.Object1Location));
            } else if (group) {
                const auto& list = goal.ObjectType == GoalSeek::kGroupMaxMinGoal ? maxMinGroups_ : sumGroups_;
                // A missing group is replaced by the first group of the same kind. When there is
                // none, the row gets a pipe's volumetric flow instead, because a group goal would
                // have nothing to name.
                if (!list.empty()) {
                    g.setTextMatrix(r, GObject1, list.front());
                } else {
                    g.setTextMatrix(r, GObjectType, "Pipe");
                    g.setTextMatrix(r, GParameter, "Volumetric Flow Rate");
                    g.setTextMatrix(r, GUnits, PreferredUnit(0, Optimization::GetGoalParameterIndex(0, "Volumetric Flow Rate"), false));
                    g.setTextMatrix(r, GObject1, FirstPipe());
                    g.setTextMatrix(r, GLocation1, kNA);
                    // Keeps the common part below from writing the old group goal's parameter,
                    // value and units over the pipe cells just set.
                    filled = false;
                }
            } else {
                g.setTextMatrix(r, GObject1, firstOfKind());
            }
            g.setTextMatrix(r, GObject2, kNA);
            g.setTextMatrix(r, GLocation2, kNA);
            bool object2 = true;
            if (goal.Differential) {
                // The second object is checked on its own, because one end of a difference can be
                // missing while the other is still there.
                object2 = exists(goal.Object2Tag);
                g.setTextMatrix(r, GObject2, object2 ? ObjectText(prefix, static_cast<int16_t>(CommonNumbers::ParseLong(goal.Object2Tag)))
                                                     : firstOfKind());
                g.setTextMatrix(r, GLocation2, locationText(goal.Object2Location));
            }
            if (filled) {
                // GoalKind reads the object type and the first object from the row, so this line
                // depends on both having been written above.
                g.setTextMatrix(r, GParameter, Optimization::GetGoalParameterName(GoalKind(r), goal.ParameterType));
                // Operator 1 is at least, 3 is at most and any other code shows as equal. Only the
                // first two get the list mark, as an equal sign is not chosen from a list.
                g.setTextMatrix(r, GCriteria, goal.GoalOperator == 1 ? ">=" : goal.GoalOperator == 3 ? "<=" : "=");
                g.setCellData(r, GCriteria, goal.GoalOperator == 1 || goal.GoalOperator == 3 ? kListCell : 0);
                // The old value belonged to the old object. When either end had to be replaced the
                // cell stays empty, and EntriesPass then refuses OK until a value is entered.
                if (object1 && object2) g.setTextMatrix(r, GValue, generalText(goal.GoalValue));
                g.setTextMatrix(r, GUnits, goal.GoalValueUnits);
            }
            // An undefined table name shows as "(None)" and is stored as the word "None".
            g.setTextMatrix(r, GTable, CommonStrings::IsStringDefined(goal.TransientTableName) ? goal.TransientTableName : kNone);
            g.setTextMatrix(r, GWeighting, generalText(goal.GoalWeighting));
            for (int c : {GType, GObjectType, GParameter, GUnits, GObject1, GLocation1, GObject2, GLocation2, GTable})
                g.setCellData(r, c, kListCell);
        }
    }
    Renumber(g);
    SizeColumns(g);
    UpdateInfoLabels();
    UpdateGoalColumns();
}

// Makes the columns fit the rows: one differential goal is enough to show the second object for
// the whole grid and to number the headers. Call it after any change to goal types, to the number
// of goals or to the weighting option.
void VQKForm::UpdateGoalColumns() {
    Grid& g = GRD_Goals;
    bool difference = false;
    for (int r = 1; r < g.rows(); ++r) difference |= g.textMatrix(r, GType) == "Differential";
    g.setTextMatrix(0, GObject1, difference ? "Object\r\n#1 ID" : "Object\r\nID");
    g.setTextMatrix(0, GLocation1, difference ? "Object #1\r\nLocation" : "Object\r\nLocation");
    g.setColHidden(GObject2, !difference);
    g.setColHidden(GLocation2, !difference);
    // Option 2 is the one where the user gives the weights. StoreGoals tests the same option, so
    // weights are stored from the cells only while the column can be seen.
    const bool weighting = OPT_GoalWeighting[2].value();
    g.setColHidden(GWeighting, !weighting);
    LBL_WeightingNote.setVisible(weighting);
}

// Adds a point goal on the mass flow rate of the first pipe. The value is left empty on purpose of
// the check in EntriesPass, which refuses a goal without one.
void VQKForm::AddGoalRow() {
    Grid& g = GRD_Goals;
    g.setRows(g.rows() + 1);
    const int r = g.rows() - 1;
    g.setRowData(r, 0);
    g.setCellCheck(r, GApply, flexChecked);
    g.setTextMatrix(r, GType, "Point");
    g.setTextMatrix(r, GObjectType, "Pipe");
    g.setTextMatrix(r, GParameter, "Mass Flow Rate");
    g.setTextMatrix(r, GCriteria, "=");
    g.setTextMatrix(r, GValue, "");
    // The unit is looked up by parameter code 1 while the parameter above is written by name, so
    // the two must keep meaning the same pipe parameter.
    g.setTextMatrix(r, GUnits, PreferredUnit(0, 1, false));
    g.setTextMatrix(r, GObject1, FirstPipe());
    for (int c : {GLocation1, GObject2, GLocation2}) g.setTextMatrix(r, c, kNA);
    g.setTextMatrix(r, GTable, kNone);
    g.setTextMatrix(r, GWeighting, "1");
    for (int c : {GType, GObjectType, GParameter, GUnits, GObject1, GLocation1, GObject2, GLocation2, GTable})
        g.setCellData(r, c, kListCell);
    Renumber(g);
    SizeColumns(g);
    UpdateInfoLabels();
    UpdateGoalColumns();
    g.select(1, 1);
}

// Works like Variables_BeforeEdit. Some columns also depend on the rest of the row, so an edit can
// be cancelled because of the row's object type or parameter.
void VQKForm::Goals_BeforeEdit(EventArgs& e) {
    Grid& g = GRD_Goals;
    g.setComboList("");
    if (e.row < 1 || e.col < 1 || g.textMatrix(e.row, e.col) == kNA) {
        e.cancel = true;
        return;
    }
    editBefore_ = g.textMatrix(e.row, e.col);
    const std::string& objectType = g.textMatrix(e.row, GObjectType);
    const bool group = g.textMatrix(e.row, GType) == "Group";
    const int16_t kind = GoalKind(e.row);
    std::vector<std::string> list;
    switch (e.col) {
        case GApply:
        case GValue:
        case GWeighting: return;
        case GType:
            // Group is offered only when at least one group can be used, because choosing it makes
            // Goals_AfterEdit fill in a group's name.
            list = maxMinGroups_.empty() && sumGroups_.empty() ? std::vector<std::string>{"Differential", "Point"}
                                                               : std::vector<std::string>{"Differential", "Group", "Point"};
            break;
        case GObjectType:
            if (group) {
                // Each kind is offered only if its list has a group. Goals_AfterEdit takes the
                // front of that list without a test and depends on this.
                if (!maxMinGroups_.empty()) list.push_back(kMaxMin);
                if (!sumGroups_.empty()) list.push_back(kSum);
            } else {
                list = typeList_;
                list.insert(list.begin(), "Pipe");
            }
            break;
        case GParameter:
            for (int16_t code = 0; code <= Optimization::GetMaxGoalParameterIndex(kind); ++code)
                if (Optimization::IsGoalParameterOffered(kind, code))
                    list.push_back(Optimization::GetGoalParameterName(kind, code));
            // Sorted by name, so a position in the list is not a parameter code. Goals_AfterEdit
            // finds the code from the chosen name.
            std::sort(list.begin(), list.end());
            break;
        case GCriteria:
            // Only a max/min goal can choose between at least and at most. Rows of other types
            // hold an equal sign, and the edit is cancelled.
            if (objectType != kMaxMin) {
                e.cancel = true;
                return;
            }
            list = {">=", "<="};
            break;
        case GUnits: {
            const int16_t code = Optimization::GetGoalParameterIndex(kind, g.textMatrix(e.row, GParameter));
            const bool difference = g.textMatrix(e.row, GType) == "Differential";
            // The unit list is already in the form the grid takes, so it is set directly and the
            // common joining below is passed over.
            g.setComboList(Units::BuildUnitListString(model_.ModelUnits(), Optimization::GetGoalParameterUnitFamily(kind, code, difference)));
            return;
        }
        case GObject1:
        case GObject2:
            if (objectType == kMaxMin) list = maxMinGroups_;
            else if (objectType == kSum) list = sumGroups_;
            else if (objectType == "Pipe")
                for (const ObjectEntry& p : pipes_) list.push_back(p.text);
            else list = JunctionTexts(COMPDATA::GetJunctionTypeByName(objectType));
            break;
        case GLocation1:
        case GLocation2: {
            const int16_t code = Optimization::GetGoalParameterIndex(kind, g.textMatrix(e.row, GParameter));
            // A group sum has no single place to measure at, and some parameters do not differ
            // between the ends of an object, so there is no location to choose.
            if (objectType == kSum || !Optimization::GoalParameterHasLocation(kind, code)) {
                e.cancel = true;
                return;
            }
            list = {"Inlet", "Outlet"};
            break;
        }
        case GTable: list = {kNone}; break;
        default: return;
    }
    g.setComboList(joined(list));
}

// Brings the rest of the row into line after an edit. As with the variables, an unchanged text
// ends the call before anything is reset.
void VQKForm::Goals_AfterEdit(EventArgs& e) {
    Grid& g = GRD_Goals;
    const int r = e.row;
    const std::string now = g.textMatrix(r, e.col);
    if (e.col == GApply || now == editBefore_) return;
    auto firstObject = [this](const std::string& objectType) {
        return objectType == "Pipe" ? FirstPipe() : FirstCurrentJunction(COMPDATA::GetJunctionTypeByName(objectType));
    };
    switch (e.col) {
        case GType: {
            const std::string type = g.textMatrix(r, GObjectType);
            // The row comes from a group goal, whose group name and parameter mean nothing for a
            // single object. It becomes a mass flow goal on the first pipe, and the steps below
            // then add what Point or Differential needs.
            if ((now == "Point" || now == "Differential") && (type == kMaxMin || type == kSum)) {
                g.setTextMatrix(r, GObjectType, "Pipe");
                // The group parameter's unit would not fit a mass flow: the unit follows the new parameter.
                SetGoalParameter(r, 0, Optimization::GetGoalParameterIndex(0, "Mass Flow Rate"));
                g.setTextMatrix(r, GObject1, FirstPipe());
                g.setTextMatrix(r, GObject2, FirstPipe());
                g.setTextMatrix(r, GLocation1, kNA);
                g.setTextMatrix(r, GLocation2, kNA);
            }
            if (now == "Differential") {
                // The second object starts as a copy of the first, with its location and its list
                // marks, so that the NA cells become editable. The user then picks the other end.
                for (auto [from, to] : {std::pair<int, int>{GObject1, GObject2}, {GLocation1, GLocation2}}) {
                    g.setTextMatrix(r, to, g.textMatrix(r, from));
                    g.setCellData(r, to, g.cellData(r, from));
                }
                g.setTextMatrix(r, GCriteria, "=");
            } else if (now == "Point") {
                g.setTextMatrix(r, GObject2, kNA);
                g.setTextMatrix(r, GLocation2, kNA);
                g.setTextMatrix(r, GCriteria, "=");
            } else if (now == "Group") {
                g.setTextMatrix(r, GObject2, kNA);
                g.setTextMatrix(r, GLocation2, kNA);
                g.setTextMatrix(r, GValue, "");
                // Max/min is preferred when such a group exists. The choice also decides the
                // criteria: at least, with a list, for max/min, and a fixed equal sign for a sum.
                const bool maxMin = !maxMinGroups_.empty();
                g.setTextMatrix(r, GObjectType, maxMin ? kMaxMin : kSum);
                g.setTextMatrix(r, GObject1, maxMin ? maxMinGroups_.front() : sumGroups_.empty() ? "" : sumGroups_.front());
                // The group's name has been written just before, which GoalKind needs to find the
                // kind of a max/min group.
                SetGoalParameter(r, GoalKind(r), 0);
                g.setTextMatrix(r, GCriteria, maxMin ? ">=" : "=");
                g.setCellData(r, GCriteria, maxMin ? kListCell : 0);
                // SetGoalParameter may have put "Inlet" here, but a sum has no location, so NA
                // goes over it.
                if (!maxMin) g.setTextMatrix(r, GLocation1, kNA);
            }
            UpdateGoalColumns();
            break;
        }
        case GObjectType:
            if (now == kSum || now == kMaxMin) {
                const bool maxMin = now == kMaxMin;
                // The lists cannot be empty here when the type came from the drop-down, since
                // Goals_BeforeEdit offers a group type only if its list has an entry.
                g.setTextMatrix(r, GObject1, maxMin ? maxMinGroups_.front() : sumGroups_.front());
                SetGoalParameter(r, GoalKind(r), 0);
                g.setTextMatrix(r, GObject2, kNA);
                g.setTextMatrix(r, GLocation2, kNA);
                g.setTextMatrix(r, GCriteria, maxMin ? ">=" : "=");
                g.setCellData(r, GCriteria, maxMin ? kListCell : 0);
            } else {
                g.setTextMatrix(r, GObject1, firstObject(now));
                SetGoalParameter(r, GoalKind(r), 0);
                if (g.textMatrix(r, GType) == "Differential") {
                    // Both ends of a difference must be of the same object type, so the old second
                    // object is replaced along with the first. The location is copied after
                    // SetGoalParameter has set it.
                    g.setTextMatrix(r, GObject2, g.textMatrix(r, GObject1));
                    g.setTextMatrix(r, GLocation2, g.textMatrix(r, GLocation1));
                } else {
                    g.setTextMatrix(r, GObject2, kNA);
                    g.setTextMatrix(r, GLocation2, kNA);
                }
                g.setTextMatrix(r, GCriteria, "=");
                g.setCellData(r, GCriteria, 0);
            }
            break;
        case GParameter: {
            const int16_t kind = GoalKind(r);
            SetGoalParameter(r, kind, Optimization::GetGoalParameterIndex(kind, now));
            break;
        }
        case GObject1:
            // Another group can be of another kind, with other parameters, so the row goes back to
            // parameter 0 of that kind. SetGoalParameter clears the value only if the parameter or
            // the unit really changes.
            if (g.textMatrix(r, GObjectType) == kMaxMin) SetGoalParameter(r, GoalKind(r), 0);
            break;
        default: break;
    }
    SizeColumns(g);
}

// The counterpart of FillGoals, with the same precondition as StoreVariables: the manager exists
// and has been cleared.
void VQKForm::StoreGoals() {
    const Grid& g = GRD_Goals;
    const bool weighted = OPT_GoalWeighting[2].value();
    for (int r = 1; r < g.rows(); ++r) {
        const int16_t i = GoalSeekOf(model_).VqkManager->AddGoal();
        CvqkGoal* goal = GoalSeekOf(model_).VqkManager->GoalObj(i);
        if (goal == nullptr) break;
        goal->GoalID = g.rowData(r) >= 1 ? g.rowData(r) : GoalSeekOf(model_).VqkManager->GetNextGoalIDToUse();
        goal->Apply = g.cellCheck(r, GApply) == flexChecked;
        goal->Differential = g.textMatrix(r, GType) == "Differential";
        const std::string& type = g.textMatrix(r, GObjectType);
        goal->ObjectType = type == kMaxMin ? GoalSeek::kGroupMaxMinGoal
                           : type == kSum  ? GoalSeek::kGroupSumGoal
                           : type == "Pipe" ? int16_t{0}
                                            : COMPDATA::GetJunctionTypeByName(type);
        const bool group = goal->ObjectType < 0;
        // A group is stored by its name and any other object by its number as text, so "P7   (*)"
        // is stored as "7". The exists check in FillGoals reads the tags by the same rule.
        goal->Object1Tag = group ? g.textMatrix(r, GObject1) : std::to_string(NumberOfText(g.textMatrix(r, GObject1)));
        goal->Object2Tag = goal->Differential ? std::to_string(NumberOfText(g.textMatrix(r, GObject2))) : "None";
        goal->ParameterType = Optimization::GetGoalParameterIndex(GoalKind(r), g.textMatrix(r, GParameter));
        const std::string& criteria = g.textMatrix(r, GCriteria);
        // Writes the codes that FillGoals reads: 1 for at least, 3 for at most and 2 for equal.
        goal->GoalOperator = criteria == ">=" ? 1 : criteria == "<=" ? 3 : 2;
        goal->GoalValue = CommonNumbers::ParseSingle(g.textMatrix(r, GValue));
        goal->GoalValueUnits = g.textMatrix(r, GUnits);
        goal->Object1Location = locationCode(g.textMatrix(r, GLocation1));
        goal->Object2Location = locationCode(g.textMatrix(r, GLocation2));
        goal->TransientTableName = g.textMatrix(r, GTable) == kNone ? std::string("None") : g.textMatrix(r, GTable);
        // Unless the user gives the weights, each goal is stored with weight 1. Factors typed
        // earlier and then hidden by another option are not kept after OK.
        goal->GoalWeighting = weighted ? CommonNumbers::ParseSingle(g.textMatrix(r, GWeighting)) : 1.0f;
    }
}

// --- settings ---

void VQKForm::FillSettings(const OptimizationControlRecord& record) {
    // An entry beyond the end of the record's list reads as 0, so a short list fills the boxes
    // with zeros instead of reading outside it.
    auto value = [&record](int16_t entry) {
        return static_cast<size_t>(entry) < record.GradientInfo.size() ? record.GradientInfo[static_cast<size_t>(entry)].Value : 0.0;
    };
    auto whole = [](double v) { return std::to_string(CommonNumbers::RoundToLong(v, true)); };
    TXT_MaxIterations.setText(whole(value(1)));
    TXT_ConsecutiveIterations.setText(whole(value(2)));
    TXT_MaxSubIterations.setText(whole(value(3)));
    TXT_ConsecutiveSubIterations.setText(whole(value(4)));
    TXT_AbsoluteObjConvergence.setText(generalText(value(7)));
    TXT_RelativeObjConvergence.setText(generalText(value(8)));
    TXT_RelativeFiniteDifference.setText(generalText(value(9)));
    TXT_AbsoluteFiniteDifference.setText(generalText(value(10)));
    CMB_GradientMethod.Clear();
    // The order of the two items fixes their index: code -1 comes first and 0 second. The
    // selection below relies on it, taking index 0 for any value other than zero and index 1 for
    // zero.
    for (int16_t code : {-1, 0}) {
        CMB_GradientMethod.AddItem(Optimization::GetGradientMethodName(code));
        CMB_GradientMethod.setItemData(CMB_GradientMethod.newIndex(), code);
    }
    CMB_GradientMethod.setListIndex(CommonNumbers::RoundToLong(value(20), true) != 0 ? 0 : 1);
    TXT_ObjScaledValue.setText(whole(value(17)));
    TXT_DVScaledValue.setText(generalText(value(21)));
    CMB_IPRINT.Clear();
    for (int level = 0; level <= 7; ++level) CMB_IPRINT.AddItem("Level " + std::to_string(level));
    const int32_t level = CommonNumbers::RoundToLong(value(18), true);
    // A level outside 0 to 7 selects level 0, because the list has no item for it. The check box
    // below still goes by the value itself.
    CMB_IPRINT.setListIndex(level >= 0 && level <= 7 ? level : 0);
    CommonControls::SetCheckBoxFromBool(CHK_IPRINT, value(18) > 0);
    CMB_DebugSeparator.Clear();
    for (const auto& [text, data] : {std::pair<const char*, int32_t>{"Tab Separated", 2}, {"Comma Separated", 0}}) {
        CMB_DebugSeparator.AddItem(text);
        CMB_DebugSeparator.setItemData(CMB_DebugSeparator.newIndex(), data);
    }
    // The separator is stored as its item data plus 1, so that 0 can mean no text file. A stored 3
    // looks for data 2 and finds Tab Separated; a stored 1 looks for data 0 and finds Comma
    // Separated. An unknown value selects the first item.
    const int separator = value(19) > 0 ? CommonControls::FindComboItemByData(
                                              CMB_DebugSeparator, CommonNumbers::RoundToLong(value(19), true) - 1)
                                        : 0;
    CMB_DebugSeparator.setListIndex(separator >= 0 ? separator : 0);
    CommonControls::SetCheckBoxFromBool(CHK_TextDebug, value(19) > 0);
    // Brings the two lists into line with their check boxes whether or not setting a box has
    // raised a click.
    DebugClicks();
    const int weighting = CommonNumbers::RoundToLong(value(24), true);
    // A stored weighting outside 0 to 2 falls back to option 0, so the index stays within the
    // three buttons.
    OPT_GoalWeighting[weighting >= 0 && weighting <= 2 ? weighting : 0].setValue(true);
    UpdateGoalColumns();
}

// The reverse of FillSettings, entry by entry. It does no checking of its own; BTN_OK_Click calls
// it after SettingsPass has accepted the boxes.
void VQKForm::StoreSettings(OptimizationControlRecord& record) {
    // An entry that the record's list does not reach is passed over and the list is not made
    // longer.
    auto set = [&record](int16_t entry, double v) {
        if (static_cast<size_t>(entry) < record.GradientInfo.size()) record.GradientInfo[static_cast<size_t>(entry)].Value = v;
    };
    auto whole = [](const TextBox& box) { return static_cast<double>(CommonNumbers::ParseLong(box.text())); };
    auto real = [](const TextBox& box) { return CommonNumbers::ParseDouble(box.text()); };
    set(1, whole(TXT_MaxIterations));
    set(2, whole(TXT_ConsecutiveIterations));
    set(3, whole(TXT_MaxSubIterations));
    set(4, whole(TXT_ConsecutiveSubIterations));
    set(7, real(TXT_AbsoluteObjConvergence));
    set(8, real(TXT_RelativeObjConvergence));
    set(9, real(TXT_RelativeFiniteDifference));
    set(10, real(TXT_AbsoluteFiniteDifference));
    // With nothing selected the stored method is left as it was.
    if (CMB_GradientMethod.listIndex() >= 0) set(20, CMB_GradientMethod.itemData(CMB_GradientMethod.listIndex()));
    set(17, real(TXT_ObjScaledValue));
    set(21, real(TXT_DVScaledValue));
    set(18, CommonControls::GetCheckBoxBool(CHK_IPRINT) ? std::max(0, CMB_IPRINT.listIndex()) : 0);
    // An unticked text file or a list without a selection stores 0. Otherwise the item data plus 1
    // is stored, so Comma Separated with data 0 becomes 1 and is not mistaken for off.
    const int separator = CMB_DebugSeparator.listIndex();
    set(19, CommonControls::GetCheckBoxBool(CHK_TextDebug) && separator >= 0 ? CMB_DebugSeparator.itemData(separator) + 1 : 0);
    for (int i = 0; i < 3; ++i)
        if (OPT_GoalWeighting[i].value()) set(24, i);
}

void VQKForm::DebugClicks() {
    const bool print = CHK_IPRINT.value() == vbChecked;
    // Level 0 would be stored as 0, the same as an unticked box, so ticking the box moves the list
    // to level 6. While the form loads this is left out, to show the level as it was stored. The
    // count test covers a list that is not yet filled.
    if (print && CMB_IPRINT.listIndex() <= 0 && !loading_ && CMB_IPRINT.listCount() > 6) CMB_IPRINT.setListIndex(6);
    CommonControls::SetComboBoxEnabled(CMB_IPRINT, print, true);
    const bool text = CHK_TextDebug.value() == vbChecked;
    if (text && CMB_DebugSeparator.listIndex() < 0 && CMB_DebugSeparator.listCount() > 0) CMB_DebugSeparator.setListIndex(0);
    CommonControls::SetComboBoxEnabled(CMB_DebugSeparator, text, true);
}

void VQKForm::ShowDescription(int16_t entry) {
    const auto& list = model_.Files().GoalSeekControl().GradientInfo;
    // The help stays empty for an entry that the list does not hold. Entries count from 1 here, so
    // 0 is treated as unknown too.
    std::string help;
    if (entry >= 1 && static_cast<size_t>(entry) < list.size())
        help = Optimization::GetOptParameterHelp(list[static_cast<size_t>(entry)].Number,
                                                 list[static_cast<size_t>(entry)].ValueKind);
    LBL_Description.setCaption("Description: " + help);
}

// Each box by the range of its entry, the range a model file's value is checked by as well.
bool VQKForm::SettingsPass() {
    const auto& list = model_.Files().GoalSeekControl().GradientInfo;
    const std::pair<TextBox*, int16_t> boxes[] = {
        {&TXT_MaxIterations, 1}, {&TXT_ConsecutiveIterations, 2}, {&TXT_MaxSubIterations, 3},
        {&TXT_ConsecutiveSubIterations, 4}, {&TXT_AbsoluteObjConvergence, 7}, {&TXT_RelativeObjConvergence, 8},
        {&TXT_RelativeFiniteDifference, 9}, {&TXT_AbsoluteFiniteDifference, 10}, {&TXT_ObjScaledValue, 17},
        {&TXT_DVScaledValue, 21}};
    for (const auto& [box, entry] : boxes) {
        // Each entry named in the table above must have a range, because the returned pointer is
        // dereferenced at once.
        const SettingRange& range = *GoalSeekEntryRange(entry);
        // -1 switches a scaling off.
        if (range.AlsoTaken && CommonNumbers::ParseDouble(TextBasics::trimmed(box->text())) == *range.AlsoTaken &&
            CommonNumbers::isNumericText(TextBasics::trimmed(box->text())))
            continue;
        const std::string name =
            static_cast<size_t>(entry) < list.size() ? list[static_cast<size_t>(entry)].Name : std::string();
        // The bounds carry a mode for each end along with its value, and both are passed to the
        // check. A true answer means that the box was refused, so the first such box ends the test
        // and OK is stopped.
        const SettingRange::BoxBounds b = range.Bounds();
        if (CommonControls::ValidateNumericTextRange(*box, name, b.Low, b.LowMode, b.High, b.HighMode)) return false;
    }
    return true;
}

// Finds the pipe or junction that a grid row stands for, as an index into the model counted from
// 1. It gives false for the header, for group goals and for objects not in the current model. A
// differential goal gives its first object.
bool VQKForm::RowObject(bool goals, int row, bool& isPipe, int16_t& index) const {
    const Grid& g = goals ? GRD_Goals : GRD_Variables;
    isPipe = false;
    index = 0;
    if (row < 1 || row >= g.rows()) return false;
    int16_t number = 0;
    if (goals) {
        const std::string& type = g.textMatrix(row, GObjectType);
        if (type == kMaxMin || type == kSum) return false;
        isPipe = type == "Pipe";
        number = NumberOfText(g.textMatrix(row, GObject1));
    } else {
        number = NumberOfText(g.textMatrix(row, VJunction));
    }
    // Only an object of the current scenario has a dialog and data to show.
    if (isPipe) {
        for (int16_t i = 1; i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < model_.PipeList().Pipes.size(); ++i)
            if (model_.PipeList().Pipes[static_cast<size_t>(i)].Number() == number) index = i;
    } else {
        for (int16_t i = 1; i <= model_.JunctionList().NumJcts; ++i)
            if (const CJctCommon* j = model_.JunctionAt(i); j && j->Number() == number) index = i;
    }
    return index > 0;
}

// The far-left column opens the row's object, as the notes under the grids say; any other cell is edited.
void VQKForm::Grid_DblClick(bool goals, EventArgs& e) {
    Grid& g = goals ? GRD_Goals : GRD_Variables;
    if (e.col < g.fixedCols()) {
        OpenRowObject(goals, e.row);
        return;
    }
    // Cells with a check box are left out, so a double-click on Apply does not open an editor over
    // the mark. The test on isEditing keeps an edit already begun from being started again.
    if (e.row >= g.fixedRows() && !g.isEditing() && g.cellCheck(e.row, e.col) == flexNoCheckbox) g.EditCell();
}

void VQKForm::OpenRowObject(bool goals, int row) {
    bool isPipe = false;
    int16_t index = 0;
    if (RowObject(goals, row, isPipe, index)) surroundings().OpenObject(isPipe, index);
}

namespace {

// The data row shown at a height below the grid's top (twips), counting only the rows shown from the top row on;
// 0 on the header row and below the last row.
int RowAtHeight(const Grid& g, float y) {
    // Starts below the header and adds the height of each shown row from the top row on. With a
    // header of 450 and rows of 300, a height of 800 passes row 1 at 750 and falls in row 2. If
    // row 1 is hidden, the same height falls in row 3 when row 2 ends at 750.
    float bottom = static_cast<float>(g.rowHeight(0));
    if (y < bottom) return 0;
    for (int r = std::max(g.topRow(), 1); r < g.rows(); ++r) {
        if (g.rowHidden(r)) continue;
        bottom += static_cast<float>(g.rowHeight(r));
        if (y < bottom) return r;
    }
    return 0;
}

}  // namespace

void VQKForm::Grid_MouseDown(bool goals, EventArgs& e) {
    if (e.button != vbRightButton) return;
    const Grid& g = goals ? GRD_Goals : GRD_Variables;
    // Only the number column opens the pop-up. The row is found from the pointer's height and not
    // from the current row, so the pop-up belongs to the row pointed at even if another one is
    // selected.
    if (e.x >= static_cast<float>(g.colWidth(0))) return;
    bool isPipe = false;
    int16_t index = 0;
    if (!RowObject(goals, RowAtHeight(g, e.y), isPipe, index)) return;
    // The point in the window's coordinates, the pop-up a little below the pointer.
    const Frame& frame = FRM_TabFolder[goals ? 1 : 0];
    // The pointer's position is relative to the grid, so the offsets of the grid, its page and the
    // tab control are added to get a position in the window.
    const float x = e.x + static_cast<float>(TAB_Specs.left() + frame.left() + g.left());
    const float y = e.y + static_cast<float>(TAB_Specs.top() + frame.top() + g.top()) + 200.0f;
    DialogLinks::workspace().ShowDataPopup(isPipe, index, x, y);
}

// --- OK, Cancel, Same As Parent ---

bool VQKForm::EntriesPass() {
    // Checks the rows in a fixed order and stops at the first refusal with a message. Nothing is
    // stored here, so the user can go back, correct the entry and press OK again.
    const Grid& v = GRD_Variables;
    const Grid& g = GRD_Goals;
    auto refuse = [](const std::string& text) {
        platform::MsgBox(text, platform::vbCritical, Version::Texts().AppTitle);
        return false;
    };
    // Compares each pair of rows once. Two applied rows may share a junction if they vary
    // different parameters, and rows that are not applied are not compared.
    for (int a = 1; a < v.rows(); ++a)
        for (int b = a + 1; b < v.rows(); ++b)
            if (v.cellCheck(a, VApply) == flexChecked && v.cellCheck(b, VApply) == flexChecked &&
                v.textMatrix(a, VJunction) == v.textMatrix(b, VJunction) &&
                v.textMatrix(a, VParameter) == v.textMatrix(b, VParameter))
                return refuse("Junction " + v.textMatrix(a, VJunction) +
                              " is used more than once as a variable based on the same parameter. Cannot use the same "
                              "junction with same parameter as a variable more than once.");
    for (int a = 1; a < g.rows(); ++a)
        for (int b = a + 1; b < g.rows(); ++b) {
            if (g.cellCheck(a, GApply) != flexChecked || g.cellCheck(b, GApply) != flexChecked) continue;
            bool same = true;
            // Two goals are the same only if every text from the goal type to the weighting
            // agrees. The value is among them, so the same parameter with two different values is
            // not caught here.
            for (int c = GType; c <= GWeighting && same; ++c) same = g.textMatrix(a, c) == g.textMatrix(b, c);
            if (same)
                return refuse("Goals #" + std::to_string(a) + " and #" + std::to_string(b) +
                              " are the same. Cannot use duplicate goals.");
        }
    int variables = 0, goals = 0;
    // Linked variables follow another one and add no freedom of their own, so they are not
    // counted. Three applied variables, one of them linked, match two applied goals.
    for (int r = 1; r < v.rows(); ++r) variables += v.cellCheck(r, VApply) == flexChecked && v.textMatrix(r, VLink) == kNone;
    for (int r = 1; r < g.rows(); ++r) goals += g.cellCheck(r, GApply) == flexChecked;
    // An unequal count is a question and not an error, so the answer is kept while the checks
    // below still run. Even a user who wants to go back is told about a missing value or a wrong
    // bound first.
    bool countRefused = false;
    if (variables != goals)
        countRefused = platform::MsgBox(
                           "Number of applied unlinked variables = " + std::to_string(variables) + "\r\n" +
                               "Number of applied goals = " + std::to_string(goals) + "\r\n\r\n" +
                               "Caution. To use Goal Seek and Control the number of applied, unlinked variables should "
                               "be the same as the number applied goals. You can come back later and resolve this. If "
                               "not resolved, the Solver may not be able to give a valid, unique result.\r\n\r\n"
                               "Do you want still want to exit?",
                           platform::vbOKCancel | platform::vbQuestion, Version::Texts().AppTitle) != platform::vbOK;
    // Each goal needs a value whether it is applied or not, since StoreGoals stores them all.
    for (int r = 1; r < g.rows(); ++r)
        if (TextBasics::trimmed(g.textMatrix(r, GValue)).empty())
            return refuse("Goal #" + std::to_string(r) + " does not have a value.");
    for (int r = 1; r < v.rows(); ++r) {
        if (v.cellCheck(r, VApply) != flexChecked) continue;
        const std::string& lower = v.textMatrix(r, VLower);
        const std::string& upper = v.textMatrix(r, VUpper);
        if (lower.empty() || upper.empty()) continue;
        // Equal bounds are refused along with reversed ones, as they leave no range to search.
        // Written as a negated comparison, the test also refuses a bound that is not a number. A
        // row with one empty bound has been passed over.
        if (!(CommonNumbers::ParseDouble(lower) < CommonNumbers::ParseDouble(upper)))
            return refuse("Variable #" + std::to_string(r) + " (Junction " + v.textMatrix(r, VJunction) +
                          ") has a lower bound which is greater than or equal to the upper bound.");
    }
    if (!SettingsPass()) return false;
    return !countRefused;
}

void VQKForm::BTN_OK_Click() {
    // The order keeps a refused OK free of effects: the entries are checked, then the user is
    // asked about existing results, and only after that is the model changed.
    if (!EntriesPass()) return;
    DialogLinks::Shell& shell = DialogLinks::shell();
    if (shell.ConfirmClearResults(model_) == -1) return;
    shell.ClearResultsAfterChange(model_);
    if (!GoalSeekOf(model_).VqkManager) GoalSeekOf(model_).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
    // The grids hold the full lists, so the manager is emptied and built again from them. The IDs
    // survive because they were kept in the row data.
    GoalSeekOf(model_).VqkManager->ClearAllData();
    StoreVariables();
    StoreGoals();
    StoreSettings(model_.Files().GoalSeekControl());
    GoalSeekManagerSurroundings& around = surroundings();
    // Goal seeking is offered only when the access is other than 1 and there is something to
    // solve: at least one applied goal and one applied variable that is not linked.
    if (around.VqkAccess() != 1) {
        bool goal = false, variable = false;
        for (int r = 1; r < GRD_Goals.rows(); ++r) goal |= GRD_Goals.cellCheck(r, GApply) == flexChecked;
        for (int r = 1; r < GRD_Variables.rows(); ++r)
            variable |= GRD_Variables.cellCheck(r, VApply) == flexChecked && GRD_Variables.textMatrix(r, VLink) == kNone;
        if (goal && variable) {
            Hide();
            // The menu's own words: its item is "Goal Seek & Control", with "Use" and "Ignore" under it.
            if (platform::MsgBox("Goal seeking is currently being ignored. Select Analysis > Goal Seek & Control > Use "
                                 "to use goal seeking.\r\n\r\nWould you like goal seeking to be turned on right now?",
                                 platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes)
                around.UseGoalSeek();
        }
    }
    // Comes after both store methods, because the indices are worked out for the variables and
    // goals just written.
    GoalSeekOf(model_).VqkManager->SetObjectIndices(model_);
    around.RefreshAfterChange();
    model_.Document().ModelSavedFlag(0);
    Unload();
}

void VQKForm::Cancel() {
    RestoreCopies();
    // The mode given differs from the one that the QueryUnload handler looks for, so the copies
    // are not restored a second time.
    Unload(vbFormCode);
}

// Puts back the control settings and the Apply marks that Form_Load saved. Marks go back by
// position, and the number of entries can change while the dialog is open, so each loop stops at
// the shorter of the two lists.
void VQKForm::RestoreCopies() {
    model_.Files().GoalSeekControl() = settingsCopy_;
    if (GoalSeekOf(model_).VqkManager) {
        for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumVariables() && static_cast<size_t>(i) <= variableApply_.size(); ++i)
            GoalSeekOf(model_).VqkManager->VariableObj(i)->Apply = variableApply_[static_cast<size_t>(i - 1)];
        for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumGoals() && static_cast<size_t>(i) <= goalApply_.size(); ++i)
            GoalSeekOf(model_).VqkManager->GoalObj(i)->Apply = goalApply_[static_cast<size_t>(i - 1)];
    }
}

void VQKForm::BTN_SameAsParent_Click() {
    const int tool = ABR_Local.PopupMenu(kParentBand, BTN_SameAsParent.left(),
                                         BTN_SameAsParent.top() + BTN_SameAsParent.height());
    // An answer outside 0 to 3 is not one of the tools, and the model is left as it is.
    if (tool < 0 || tool > 3) return;
    CScenario* scenario = model_.Files().ScenarioManager ? model_.Files().ScenarioManager->ActiveScenario() : nullptr;
    if (scenario == nullptr) return;
    {
        // The block ends the pointer's life before the focus is set below.
        HourglassPointer hourglass;
        // Changes the model at once, without waiting for OK. The parts concerned are then read
        // again from the model, which replaces any edits in them that were not yet stored; the
        // other parts keep theirs.
        scenario->SetVQKSameAsParent(model_, static_cast<int16_t>(tool));
        if (tool == 0 || tool == 1) FillVariables();
        if (tool == 0 || tool == 2) FillGoals();
        if (tool == 0 || tool == 3) FillSettings(model_.Files().GoalSeekControl());
    }
    if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
}

namespace GoalSeekDialogs {

void ShowGoalSeekManager(const Model& model, Form* owner) {
    VQKForm form(model);
    form.Show(vbModal, owner);
    // Show returns when the form stops being modal, which can also happen while it is only hidden.
    // A form still loaded is unloaded here, before it goes out of scope.
    if (form.isLoaded()) form.Unload();
}

}  // namespace GoalSeekDialogs
