// The check list items, the model's readiness, the analysis type and the status bar that shows them.
#include <algorithm>
#include <string>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/settings/SettingsState.h"
#include "fluids/FluidCatalogue.h"
#include "model/junctions/JunctionServices.h"

#include "files/SettingsRecords.h"
#include "files/settings/GeneralPreferences.h"
#include "foundation/AppGlobals.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Screen.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/StatusBarView.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

namespace SHELL {

namespace {

constexpr int16_t kTransientItem = 5;
constexpr int16_t kObjectsItem = 3;

}  // namespace

// 0 names no panel, since the panels count from 1. The items are not in panel order: item 3 sits
// in panel 7 and item 4 in panel 2. SBR_StatusBar_PanelDblClick turns the same panel numbers into
// commands, so a change here must be matched there.
int ChecklistPanelIndex(int16_t item) {
    static constexpr int kPanels[] = {3, 4, 5, 7, 2, 8, 6};
    return item >= 0 && item < kCheckListItems ? kPanels[item] : 0;
}

int16_t ModelReadyFor(const std::array<int16_t, kCheckListItems>& statuses, int32_t analysisType) {
    for (int16_t item = 0; item < kCheckListItems; ++item) {
        // A steady model can be ready with item 5 open: with type 1, statuses of -1 everywhere but
        // a 0 at item 5 give -1, while with type 0 they give 0.
        if (item == kTransientItem && analysisType != 0) continue;
        if (statuses[static_cast<size_t>(item)] == 0) return 0;
    }
    return -1;
}

int16_t OnlyObjectsIncompleteFor(const std::array<int16_t, kCheckListItems>& statuses, int32_t analysisType) {
    if (ModelReadyFor(statuses, analysisType) == -1) return 0;
    // Item 3 lies beyond the range looked at in steady-only mode, so the skip in the loop matters
    // only when the range runs to 6. With type 0, a 0 at item 3 alone gives -1; a second 0 at item
    // 5 gives 0.
    const int16_t last = analysisType == 1 ? int16_t{2} : int16_t{6};
    for (int16_t item = 0; item <= last; ++item)
        if (item != kObjectsItem && statuses[static_cast<size_t>(item)] == 0) return 0;
    return -1;
}

bool IsTransientControlComplete(const Model& model) {
    const TransientControlRecord& control = model.Files().TransientControl;
    // Both comparisons are strict: a step of 0, or a start equal to the stop, leaves the item
    // open.
    return control.TimeStep > 0 && control.StartTime < control.StopTime;
}

std::array<int16_t, kCheckListItems> ModelChecklistStatuses(const Model& model) {
    // Starts with each item open, so a model without a scenario manager or an active scenario
    // shows the items not checked below as incomplete.
    std::array<int16_t, kCheckListItems> statuses{};
    if (const CScenario* scenario = model.Files().ScenarioManager ? model.Files().ScenarioManager->ActiveScenario() : nullptr)
        statuses = scenario->CheckListStatus;
    statuses[2] = FLUID::IsSystemPropertiesComplete(model.SystemProperties()) ? int16_t{-1} : int16_t{0};
    statuses[kObjectsItem] = model.PipeList().NumPipes > 0 && COMPDATA::CheckAllObjectsDefined(model.PipeList(), model.JunctionList(), model.RawData()) ? int16_t{-1} : int16_t{0};
    return statuses;
}

void ShowModelChecklist(const Model& model) {
    MDI_Form* main = MainWindow();
    if (main == nullptr) return;
    const std::array<int16_t, kCheckListItems> statuses = ModelChecklistStatuses(model);
    for (int16_t item = 0; item < kCheckListItems; ++item) main->CheckList_Status(item, statuses[static_cast<size_t>(item)]);
    // Comes after the items: for type 0 it works out item 5 from the time control, and the stored
    // status would overwrite that if it were set later.
    main->AnalysisType(model.Files().AnalysisType);
}

void StatusBarView::DocumentChanged(const Model& model, DocumentChange change) {
    MDI_Form* main = MainWindow();
    if (main == nullptr) return;
    switch (change) {
    case DocumentChange::Opened:
    case DocumentChange::ScenarioLoaded:
        // The check list of the model or scenario now loaded, not of the one before.
        ShowModelChecklist(model);
        [[fallthrough]];
    case DocumentChange::NewModel:
        // The panels are shown or hidden first, because ShowCurrentScenario gives the scenario
        // panel the width the visible ones leave.
        main->UpdateStatusBarObjectInfo();
        main->ShowCurrentScenario();
        break;
    default: break;
    }
}

StatusBarView& MainWindowStatusBar() {
    static StatusBarView view;
    return view;
}

}  // namespace SHELL

namespace {

using SHELL::kCheckListItems;

// Panel numbers of the status bar (from 1).
constexpr int kReadyPanel = 1;
constexpr int kScenarioPanel = 9;
constexpr int kPipesPanel = 10;
// The last panel. setupStatusBar adds panels up to this number, and a lower count tells the
// methods below that the bar is not set up yet.
constexpr int kJunctionsPanel = 11;
constexpr int kTransientPanel = 8;
// The scenario panel keeps at least this width; its text is measured at this average character width (twips).
constexpr int kMinimumScenarioPanelWidth = 1440;
constexpr int kTwipsPerCharacter = 90;

// Pictures of IML_StatusBar.
constexpr int kNotReadyPicture = 15;
constexpr int kReadyPicture = 16;
constexpr int kPipesInModelPicture = 17;
constexpr int kPipesSelectedPicture = 18;
constexpr int kJctsInModelPicture = 19;
constexpr int kJctsSelectedPicture = 20;

constexpr int32_t kTransientControlTool = 1308;
constexpr int32_t kTransientTool = 1340;
constexpr int32_t kSteadyOnlyTool = 1341;

}  // namespace

void MDI_Form::setupStatusBar() {
    // Filled once, so a second call adds no duplicates. The pictures are later fetched by number,
    // which makes their order part of the rule.
    if (IML_StatusBar.count() == 0)
        for (int picture = 1; picture <= 20; ++picture)
            IML_StatusBar.Add("StatusBar" + std::to_string(picture), "StatusBar" + std::to_string(picture));
    while (SBR_StatusBar.count() < kJunctionsPanel) SBR_StatusBar.Add();
    SBR_StatusBar.setPicture(kReadyPanel, IML_StatusBar.picture(kNotReadyPicture));
    // Each item owns two pictures, 2 * item + 1 for open and the next for complete, so seven items
    // take 1 to 14 and the readiness pictures start at 15. The items start as open.
    for (int16_t item = 0; item < kCheckListItems; ++item)
        SBR_StatusBar.setPicture(SHELL::ChecklistPanelIndex(item), IML_StatusBar.picture(2 * item + 1));
    SBR_StatusBar.setPanelVisible(kTransientPanel, false);
}

int16_t MDI_Form::CheckList_Status(int16_t item) const {
    return item >= 0 && item < kCheckListItems ? checkListStatus_[static_cast<size_t>(item)] : int16_t{0};
}

void MDI_Form::CheckList_Status(int16_t item, int16_t value) {
    if (item < 0 || item >= kCheckListItems) return;
    // Kept as -1 or 0 whatever nonzero value comes in, since AnalysisType compares a status with
    // -1. It is kept even when the bar has no such panel yet.
    checkListStatus_[static_cast<size_t>(item)] = value != 0 ? int16_t{-1} : int16_t{0};
    const int panel = SHELL::ChecklistPanelIndex(item);
    if (panel <= SBR_StatusBar.count()) SBR_StatusBar.setPicture(panel, IML_StatusBar.picture(2 * item + (value != 0 ? 2 : 1)));
    UpdateModelReady();
}

void MDI_Form::ModelReady(int16_t value) {
    modelReady_ = value != 0 ? int16_t{-1} : int16_t{0};
    if (SBR_StatusBar.count() >= kReadyPanel)
        SBR_StatusBar.setPicture(kReadyPanel, IML_StatusBar.picture(modelReady_ == -1 ? kReadyPicture : kNotReadyPicture));
}

// Joins this window's statuses with the analysis type of the model shown, so it must run again
// after either changes.
void MDI_Form::UpdateModelReady() { ModelReady(SHELL::ModelReadyFor(checkListStatus_, ShownModel().Files().AnalysisType)); }

int16_t MDI_Form::OnlyObjectsIncomplete() const {
    if (modelReady_ == -1) return 0;
    return SHELL::OnlyObjectsIncompleteFor(checkListStatus_, ShownModel().Files().AnalysisType);
}

int32_t MDI_Form::AnalysisType() const { return ShownModel().Files().AnalysisType; }

int32_t MDI_Form::vqkAccess() const { return ShownModel().Files().VqkAccess; }

void MDI_Form::vqkAccess(int32_t value) { ShownModel().Files().VqkAccess = static_cast<int16_t>(value); }

void MDI_Form::AnalysisType(int32_t value) {
    const Model model = ShownModel();
    // Written to the model before the items below are set, because each CheckList_Status call
    // works out readiness from the type stored there.
    model.Files().AnalysisType = static_cast<int16_t>(value);
    if (value == 0) {
        PRIMARY::SetToolEnabled(kTransientControlTool, -1);
        PRIMARY::SetToolCheck(kTransientTool, -1);
        PRIMARY::SetToolCheck(kSteadyOnlyTool, 0);
        if (SBR_StatusBar.count() >= kTransientPanel) SBR_StatusBar.setPanelVisible(kTransientPanel, true);
        if (CheckList_Status(3) == -1) WORKMOD::AreAllObjectsDefined(model, -1);
        CheckList_Status(5, SHELL::IsTransientControlComplete(model) ? int16_t{-1} : int16_t{0});
    } else if (value == 1) {
        if (SBR_StatusBar.count() >= kTransientPanel) SBR_StatusBar.setPanelVisible(kTransientPanel, false);
    }
    // Needed for type 1, where no item was set above but item 5 has stopped counting.
    UpdateModelReady();
}

void MDI_Form::UpdateStatusBarObjectInfo() {
    const GeneralPreferencesRecord& preferences = IOFILES::SettingsState().GeneralPreferences;
    if (!preferences.ShowStatusBar) {
        SBR_StatusBar.setVisible(false);
        return;
    }
    if (!SBR_StatusBar.visible()) SBR_StatusBar.setVisible(true);
    if (SBR_StatusBar.count() < kJunctionsPanel) return;
    const bool checklist = preferences.ShowStatusBarChecklistInfo;
    // Panel 3 stands for the four here, so they must be shown and hidden together; one changed
    // alone elsewhere would not be put right while panel 3 agrees with the preference.
    if (SBR_StatusBar.panel(3).visible != checklist)
        for (int panel : {3, 4, 5, 7}) SBR_StatusBar.setPanelVisible(panel, checklist);
    if (SBR_StatusBar.panel(2).visible != checklist) SBR_StatusBar.setPanelVisible(2, checklist);
    for (int panel : {6, 8})
        if (SBR_StatusBar.panel(panel).visible) SBR_StatusBar.setPanelVisible(panel, false);
    const bool objects = preferences.ShowStatusBarObjectInfo;
    for (int panel : {kPipesPanel, kJunctionsPanel})
        if (SBR_StatusBar.panel(panel).visible != objects) SBR_StatusBar.setPanelVisible(panel, objects);
    // Hidden panels keep their old counts; the next call that shows them writes both afresh.
    if (!objects) return;
    const SHELL::WorkspaceSelectionCounts selected = SHELL::SelectedObjectCounts();
    // One selected object switches both panels: with 3 pipes and no junction selected they show 3
    // and 0, not the model's totals. Selected annotations alone do not count.
    const bool useSelection = PrimaryWindowActive == 1 && selected.Pipes + selected.Junctions > 0;
    const Model model = ShownModel();
    const int pipes = useSelection ? selected.Pipes : model.PipeList().NumPipes;
    const int jcts = useSelection ? selected.Junctions : model.JunctionList().NumJcts;
    SBR_StatusBar.setPicture(kPipesPanel, IML_StatusBar.picture(useSelection ? kPipesSelectedPicture : kPipesInModelPicture));
    SBR_StatusBar.setPicture(kJunctionsPanel, IML_StatusBar.picture(useSelection ? kJctsSelectedPicture : kJctsInModelPicture));
    SBR_StatusBar.setPanelToolTip(kPipesPanel, (useSelection ? "Selected Pipes on Workspace = " : "Pipes in Model = ") + std::to_string(pipes));
    SBR_StatusBar.setPanelToolTip(kJunctionsPanel,
                             (useSelection ? "Selected Junctions on Workspace = " : "Junctions in Model = ") + std::to_string(jcts));
    SBR_StatusBar.setText(kPipesPanel, "  " + std::to_string(pipes));
    SBR_StatusBar.setText(kJunctionsPanel, "  " + std::to_string(jcts));
}

void MDI_Form::ShowCurrentScenario() {
    if (SBR_StatusBar.count() < kJunctionsPanel) return;
    int others = 0;
    for (int panel = 1; panel <= SBR_StatusBar.count(); ++panel)
        if (panel != kScenarioPanel && SBR_StatusBar.panel(panel).visible) others += SBR_StatusBar.panel(panel).width;
    // In a window 12000 twips wide, with 9000 taken by the other visible panels, the scenario
    // panel gets 3000. If the others leave 500, or less than nothing, it still gets 1440.
    const int panelWidth = std::max(kMinimumScenarioPanelWidth, width() - others);
    if (SBR_StatusBar.panel(kScenarioPanel).width != panelWidth) SBR_StatusBar.setWidth(kScenarioPanel, panelWidth);
    const std::string prefix = "Scenario: ";
    const FilesModelModuleState& files = ShownModel().Files();
    std::string path = files.ScenarioManager ? files.ScenarioManager->CurrentPathName() : std::string();
    const size_t fits = static_cast<size_t>(panelWidth / kTwipsPerCharacter);
    // The end of the path is kept. At 3000 twips 33 characters fit; the prefix takes 10 and the
    // dots 3, so a 40 character path keeps its last 20. The second test keeps the unsigned
    // subtraction from wrapping; the minimum width gives 16, which still leaves 3.
    if (prefix.size() + path.size() > fits && fits > prefix.size() + 3)
        path = "..." + path.substr(path.size() - (fits - prefix.size() - 3));
    SBR_StatusBar.setText(kScenarioPanel, prefix + path);
}

void MDI_Form::SBR_StatusBar_PanelDblClick(int panel) {
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    // The readiness panel has no dialog of its own, so the pointer is put back and no command
    // runs.
    if (panel == kReadyPanel) {
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
        return;
    }
    // The panels open the dialogs of their check list items (and the Scenario Manager) through their commands.
    int32_t tool = 0;
    switch (panel) {
    case 2: tool = 1304; break;
    case 3: tool = 1301; break;
    case 4: tool = 1302; break;
    case 5: tool = 1303; break;
    case 6: tool = 1310; break;
    case 7: tool = 1211; break;
    case kTransientPanel: tool = kTransientControlTool; break;
    case kScenarioPanel: tool = 1201; break;
    default: break;
    }
    // Tool 0 stands for a panel without a command, such as the pipe and junction counts.
    if (tool != 0 && Commands != nullptr) Commands->RunCommand(tool);
    PRIMARY::UpdateMenusForWindow(PrimaryWindowActive);
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
}
