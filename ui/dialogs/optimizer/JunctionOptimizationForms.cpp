// The three junction optimization parameter dialogs.
#include "ui/dialogs/optimizer/JunctionOptimizationForms.h"

#include "foundation/controls/CommonControls.h"
#include "platform/ui/Screen.h"
#include "ui/dialogs/optimizer/ConstraintSetUsers.h"
#include "design/optimizer/OptimizationState.h"

using namespace platform::ui;

namespace {

// Configures three dialogs that differ in manager, wording and junctions but share one life cycle.
// A category function and a Wording feed the common constructor, and each subclass adds the list
// of junctions that refer to its sets. Because the sets are edited in place, Load takes a backup;
// OK stores the grid, asks for confirmation and drops the backup, while Cancel and the close box
// put it back before the form goes.
ConstraintCategory compressorCategory(const Model& model) {
    ConstraintCategory c;
    c.manager = &Optimization::OptimizationOf(model).CompressorConstraintMgr;
    c.setType = Optimization::kCompressorConstraintSetType;
    c.heading = "[COMPRESSOR CONSTRAINT SETS]";
    c.objectWord = "compressor";
    c.objectsWord = "compressors";
    c.kindWord = c.titleWord = "Compressor";
    c.deleteHelp = 2521;
    return c;
}

ConstraintCategory controlValveCategory(const Model& model) {
    ConstraintCategory c;
    // The category holds a plain pointer into the model's optimization state, so that state must
    // outlive the dialog.
    c.manager = &Optimization::OptimizationOf(model).ControlValveConstraintMgr;
    c.setType = Optimization::kControlValveConstraintSetType;
    c.heading = "[CONTROL VALVE CONSTRAINT SETS]";
    c.objectWord = "control valve";
    c.objectsWord = "control valves";
    c.kindWord = c.titleWord = "Control Valve";
    c.deleteHelp = 2521;
    c.fileHelp = 2504;
    return c;
}

ConstraintCategory generalJunctionCategory(const Model& model) {
    ConstraintCategory c;
    c.manager = &Optimization::OptimizationOf(model).JctConstraintMgr;
    c.setType = Optimization::kJunctionConstraintSetType;
    c.heading = "[JUNCTION CONSTRAINT SETS]";
    c.objectWord = "junction";
    c.objectsWord = "junctions";
    c.kindWord = c.titleWord = "Junction";
    c.deleteHelp = 2505;
    c.fileHelp = 2505;
    c.saveExtension = ".dat";
    c.loadExtension = "";
    return c;
}

}  // namespace

// The model is handed to the base and also kept in model_ for the subclasses' ConstraintSetUsers.
// That override cannot be reached while the base constructor runs, so the base must not need the
// users there.
JunctionOptimizationForm::JunctionOptimizationForm(Model model, std::string name, std::string caption,
                                                   ConstraintCategory category, Wording wording)
    : ConstraintSetsDialog(model, std::move(name), std::move(caption), std::move(category), wording.gridColumns),
      model_(model) {
    SSTab.setTabCaption(1, wording.pageCaption);
    LBL_ConstraintSets.setCaption(wording.listLabel);
    BTN_CreateConstraintSet.setCaption(wording.createCaption);
    HelpTopic = wording.helpTopic;
    GridMaxHeight = wording.gridMaxHeight;
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
}

void JunctionOptimizationForm::Form_Load() {
    CurrentSetIndex = 0;
    SSTab.setTabVisible(0, false);
    // Page 1 must be current because the base's OnConstraintPage tests for it before the set menu
    // acts.
    SSTab.setTab(1);
    CommonControls::CenterFormUpperThird(*this);
    LoadConstraintPage();
    // The backup has to exist before the user can edit anything, or Cancel would have nothing to
    // put back.
    SaveConstraintBackup();
    screen().setMousePointer(vbDefault);
}

// The shown set's grid is stored first, as its latest edits may not have reached the manager yet;
// index 0 means no set is shown. If the user then declines to clear the results, the dialog stays
// open with its backup intact, so Cancel can still undo the store.
void JunctionOptimizationForm::BTN_OK_Click() {
    if (CurrentSetIndex > 0) StoreGridInConstraintSet();
    if (!ClearResultsAndMarkChanged()) return;
    ReleaseConstraintBackup();
    Unload();
}

void JunctionOptimizationForm::BTN_Cancel_Click() {
    RestoreConstraintBackup();
    Unload();
}

void JunctionOptimizationForm::Form_QueryUnload(EventArgs& e) {
    // Unload called by OK or Cancel arrives as vbFormCode and is passed over: OK's edits survive,
    // and Cancel does not restore twice.
    if (e.mode != vbFormCode) RestoreConstraintBackup();
}

CompressorOptimizationForm::CompressorOptimizationForm(Model model)
    : JunctionOptimizationForm(model, "CompressorOptimizationForm", "Compressor Optimization Parameters",
                               compressorCategory(model),
                               {"  &Constraint Sets  ", "Cons&traint Sets In This &Model:", "Create &Set...", 2503, 4, 0}) {}

std::vector<std::unique_ptr<ConstraintSetUser>> CompressorOptimizationForm::ConstraintSetUsers() const {
    // 17 is the slot of JunctionList in which the compressors are kept.
    return OptimizerDialogs::TypedJunctionConstraintSetUsers(model_, 17);
}

ControlValveOptimizationForm::ControlValveOptimizationForm(Model model)
    : JunctionOptimizationForm(model, "ControlValveOptimizationForm", "Control Valve Optimization Parameters",
                               controlValveCategory(model),
                               {"  Con&straint Sets  ", "Constraint Sets In This &Model:", "Cr&eate Set...", 2504, 4, 2730}) {}

std::vector<std::unique_ptr<ConstraintSetUser>> ControlValveOptimizationForm::ConstraintSetUsers() const {
    return OptimizerDialogs::TypedJunctionConstraintSetUsers(model_, 9);
}

GeneralJunctionOptimizationForm::GeneralJunctionOptimizationForm(Model model)
    : JunctionOptimizationForm(model, "GeneralJunctionOptimizationForm", "General Junction Optimization Parameters",
                               generalJunctionCategory(model),
                               {"  Constraint Sets  ", "Constraint Sets In This &Model:", "Cr&eate Set...", 2505, 5, 2775}) {}

std::vector<std::unique_ptr<ConstraintSetUser>> GeneralJunctionOptimizationForm::ConstraintSetUsers() const {
    return OptimizerDialogs::GeneralJunctionConstraintSetUsers(model_);
}
