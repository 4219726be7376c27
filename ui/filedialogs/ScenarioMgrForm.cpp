// The scenario manager window.
#include "ui/filedialogs/ScenarioMgrForm.h"
#include "foundation/ModelDocument.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Layout.h"

#include <fstream>

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "ui/common/CommonDialogErrors.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "platform/FileOperations.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

using namespace platform::ui;

namespace {

// Runs the window on the model's scenario tree, where nodes, scenarios and selection are tied
// together by full path. Command handlers turn the selected node into a scenario index, let the
// scenario manager do the change, set the saved flag to 0 when the model changed, and then set
// selectedPath_ and refill the tree. The refill ends in the node-click handler, which brings
// notes, buttons and menu tools into line. Indices can shift and paths can change during a
// command, so each handler decides beforehand which of the two it will carry across.
constexpr int32_t kHelpTopic = 543;
const std::string kBand = "Scenario";

void warn(const std::string& text, const std::string& title) { platform::MsgBox(text, platform::vbExclamation, title); }

// No is the default button, so pressing Enter without reading changes nothing.
bool askYesNo(const std::string& text) {
    return platform::MsgBox(text, platform::vbYesNo + platform::vbDefaultButton2 + platform::vbQuestion,
                            Version::Texts().AppTitle) == platform::vbYes;
}

// Parent "Base" and name "A" give "Base/A" when the separator is "/". An empty parent path gives
// the bare name, as for a root.
std::string scenarioPath(const CScenarioManager& manager, const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + manager.ScenarioPathSeparator + name;
}

}  // namespace

ScenarioMgrForm::ScenarioMgrForm(Model model, ScenarioSolverServices* solver)
    : Form("ScenarioMgrForm", "Scenario Manager"), model_(model), solver_(solver) {
    LBL_AllScenarios.setCaption("&All Scenarios Defined in Model:");
    LBL_CurrentScenarioHeader.setCaption("Current Workspace Scenario:");
    BTN_NewScenario.setCaption("C&reate Child...");
    BTN_SwitchToScenario.setCaption("&Load As Current Scenario");
    BTN_Other.setCaption("&Other Actions     ");
    LBL_Reorder.setCaption("Reorder Scenario:");
    BTN_MoveScenario[0].setCaption("Up");
    BTN_MoveScenario[1].setCaption("Down");
    BTN_ExpandTree.setCaption("Expand All");
    BTN_CollapseTree.setCaption("Collapse All");
    BTN_ExpandNode.setCaption("Expand Branch");
    BTN_MoveScenario[0].setToolTipText("Move Scenario Up the Tree");
    BTN_MoveScenario[1].setToolTipText("Move Scenario Down the Tree");
    BTN_ExpandTree.setToolTipText("Expand Entire Tree");
    BTN_CollapseTree.setToolTipText("Collapse Tree and All Branches");
    BTN_ExpandNode.setToolTipText("Expand Entire Branch");
    LBL_Notes.setCaption("Scenario &Notes:");
    BTN_ClearNotes.setCaption("Cl&ear Notes");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    // Must match the separator in the scenarios' own paths: fullPath(node) is handed to
    // GetScenarioIndex throughout, and a different character would make those lookups fail for
    // every node below the base.
    TVW_Scenarios.setPathSeparator("/");
    TVW_Scenarios.setLabelEdit(true);
    TXT_Notes.setMultiLine(true);
    // The form has to see keys before the focused control does, or Ctrl+K and F1 would not reach
    // Form_KeyDown from the tree or the notes box.
    setKeyPreview(true);
    buildScenarioBand();
    // The tree with its reordering buttons at the left, the current scenario and what can be done with the chosen
    // one at the right, the chosen one's notes below both.
    using namespace platform::ui;
    // The picture lies on top of the button and takes the clicks made on it, so its Click is wired
    // to the same handler below.
    PIC_ButtonImage.setContainer(&BTN_Other);
    const auto square = [](CommandButton& button) { return item(button); };
    declareLayout(*this,
                  column({row({column({item(LBL_AllScenarios), grow(item(TVW_Scenarios, 4800, 3600)), item(LBL_Reorder),
                                       row({square(BTN_MoveScenario[0]), square(BTN_MoveScenario[1]),
                                            square(BTN_ExpandTree), square(BTN_CollapseTree), square(BTN_ExpandNode)})}),
                               column({item(LBL_CurrentScenarioHeader), item(LBL_CurrentScenario, 3000, -1),
                                       item(BTN_NewScenario, 2700, -1), item(BTN_SwitchToScenario, 2700, -1),
                                       item(BTN_Other, 2700, -1)})}),
                          item(LBL_Notes), row({grow(item(TXT_Notes, 6000, 1200)), item(BTN_ClearNotes)}),
                          buttons({&BTN_Close, &BTN_Help})}));

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    on(Event::Unload, [this](EventArgs&) { Form_Unload(); });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    TVW_Scenarios.on(Event::NodeClick, [this](EventArgs&) { TVW_Scenarios_NodeClick(); });
    TVW_Scenarios.on(Event::KeyDown, [this](EventArgs& e) { TVW_Scenarios_KeyDown(e); });
    TVW_Scenarios.on(Event::MouseUp, [this](EventArgs& e) { TVW_Scenarios_MouseUp(e); });
    TVW_Scenarios.on(Event::AfterLabelEdit, [this](EventArgs& e) { TVW_Scenarios_AfterLabelEdit(e); });
    ABR_Local.on(Event::Click, [this](EventArgs& e) { ABR_Local_ToolClick(e.item); });
    BTN_NewScenario.on(Event::Click, [this](EventArgs&) { BTN_NewScenario_Click(); });
    BTN_SwitchToScenario.on(Event::Click, [this](EventArgs&) { BTN_SwitchToScenario_Click(); });
    BTN_Other.on(Event::Click, [this](EventArgs&) { BTN_Other_Click(); });
    PIC_ButtonImage.on(Event::Click, [this](EventArgs&) { BTN_Other_Click(); });
    // One handler serves both buttons of the array; e.index is 0 for Up and 1 for Down.
    BTN_MoveScenario.on(Event::Click, [this](EventArgs& e) { BTN_MoveScenario_Click(e.index); });
    BTN_ExpandTree.on(Event::Click, [this](EventArgs&) { BTN_ExpandTree_Click(); });
    BTN_CollapseTree.on(Event::Click, [this](EventArgs&) { BTN_CollapseTree_Click(); });
    BTN_ExpandNode.on(Event::Click, [this](EventArgs&) { BTN_ExpandNode_Click(); });
    TXT_Notes.on(Event::LostFocus, [this](EventArgs&) { TXT_Notes_LostFocus(); });
    BTN_ClearNotes.on(Event::Click, [this](EventArgs&) { BTN_ClearNotes_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { BTN_Close_Click(); });
    BTN_Help.on(Event::Click, [](EventArgs&) { platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic); });
}

// The window needs a model whose Files() holds a scenario manager, since the pointer is
// dereferenced as it comes.
CScenarioManager& ScenarioMgrForm::manager() const { return *model_.Files().ScenarioManager; }

// Fills the popup band in the order of the table, not of the ids: CreateChild has id 8 but stands
// first. The enum value is the tool id, which lets ABR_Local_ToolClick cast it straight back.
void ScenarioMgrForm::buildScenarioBand() {
    struct ToolText {
        ScenarioTool id;
        const char* caption;
    };
    static constexpr ToolText kTools[] = {
        {ScenarioTool::CreateChild, "Create Child..."},
        {ScenarioTool::Rename, "Rename..."},
        {ScenarioTool::Delete, "Delete"},
        {ScenarioTool::CloneWithoutChildren, "Clone Without Children"},
        {ScenarioTool::CloneWithChildren, "Clone With Children"},
        {ScenarioTool::Promote, "Promote"},
        {ScenarioTool::SaveScenariotoFileWithoutChildren, "Save Scenario to File Without Children..."},
        {ScenarioTool::SaveScenariotoFileWithChildren, "Save Scenario to File With Children..."},
    };
    ABR_Local.addBand(kBand, ddBTPopup);
    for (const ToolText& t : kTools) {
        ABR_Local.addTool(static_cast<int>(t.id), t.caption);
        ABR_Local.addToolToBand(kBand, static_cast<int>(t.id));
    }
}

// --- opening and leaving ---

void ScenarioMgrForm::Form_Load() {
    HourglassPointer hourglass;
    CommonControls::CenterFormOnMain(*this);
    ReloadOnClose = false;
    if (FormUsage == 0) {
        // The manager's current scenario is brought up to date before its path is read and shown.
        manager().UpdateCurrentScenario(model_, true);
        currentPath_ = manager().CurrentPathName();
    } else {
        // At start-up no scenario is loaded yet, so the path comes from the initial scenario
        // number, or from scenario 1 when that number gives none.
        const CScenario* initial = manager().Scenario(manager().InitialScenarioNum);
        currentPath_ = initial != nullptr ? initial->FullPath : manager().Scenario(1)->FullPath;
        // With Close disabled, the ways out at start-up are the load button and the close box, and
        // both load a scenario.
        BTN_Close.setEnabled(false);
    }
    selectedPath_ = currentPath_;
    LBL_CurrentScenario.setCaption(currentPath_);
    FillScenarioTree();
}

// Makes the path current in the manager and then loads it. The stored view is cleared first, and
// only if the surroundings are linked.
void ScenarioMgrForm::loadScenario(const std::string& path) {
    if (auto* around = Link<ScenarioManagerSurroundings>::get()) around->ClearLastView();
    manager().CurrentPathName(path);
    // The argument can be a reference to selectedPath_ itself, so the load works on a copy of its
    // own.
    std::string toLoad = path;
    manager().LoadNewScenario(model_, solver_, toLoad, false);
}

void ScenarioMgrForm::loadSelectedAndUnload() {
    loadScenario(selectedPath_);
    // Must be set before Unload: Form_QueryUnload sees it and lets the window go instead of
    // cancelling and starting over.
    closingByProgram_ = true;
    Unload();
}

void ScenarioMgrForm::BTN_SwitchToScenario_Click() {
    // With no node selected, the last selectedPath_ is loaded.
    if (const int node = TVW_Scenarios.selectedItem(); node > 0) selectedPath_ = TVW_Scenarios.fullPath(node);
    loadSelectedAndUnload();
}

void ScenarioMgrForm::BTN_Close_Click() {
    // Set by a deletion. Closing then loads the selected scenario; otherwise it leaves the loaded
    // one alone.
    if (ReloadOnClose) {
        loadSelectedAndUnload();
        return;
    }
    closingByProgram_ = true;
    Unload();
}

// Turns the close box into a press of the matching button. This unload is cancelled, and the
// button's handler starts a second one with closingByProgram_ set, which passes the first test.
void ScenarioMgrForm::Form_QueryUnload(EventArgs& e) {
    if (closingByProgram_ || e.mode == vbFormCode) return;
    // The close box: start-up use must end with a scenario loaded.
    e.cancel = true;
    if (FormUsage == 1)
        BTN_SwitchToScenario_Click();
    else
        BTN_Close_Click();
}

void ScenarioMgrForm::Form_Unload() {
    if (Form* main = mainForm(); main != nullptr && main != this && main->visible()) main->SetForeground();
}

void ScenarioMgrForm::Form_KeyDown(EventArgs& e) {
    // The whole shift state is compared, so Ctrl+Shift+K does not match. Setting keyCode to 0
    // keeps the key from reaching the focused control.
    if (e.keyCode == vbKeyK && e.shift == vbCtrlMask) {
        if (auto* shell = Link<DialogLinks::Shell>::get()) shell->ShowWindowsCalculator();
        e.keyCode = 0;
    } else if (e.keyCode == vbKeyF1 && e.shift == 0) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
        e.keyCode = 0;
    }
}

// --- the tree ---

void ScenarioMgrForm::FillScenarioTree() {
    CScenarioManager& m = manager();
    TVW_Scenarios.Clear();
    // Marks from the last fill are wiped. A scenario that finds no place this time keeps -1, which
    // BTN_MoveScenario_Click rejects.
    for (int16_t i = 1; i <= m.NumScenarios(); ++i) {
        m.Scenario(i)->DoneFlag = false;
        m.Scenario(i)->TreeNodeIndex = -1;
    }
    CScenario* base = m.Scenario(1);
    if (base == nullptr) return;
    // The full path is the node's key and the name its text. Keys serve find and the parent
    // argument of Add, and the texts joined by the separator must spell the same path.
    TVW_Scenarios.Add("", tvwLast, base->FullPath, base->Name);
    base->TreeNodeIndex = TVW_Scenarios.nodeCount();
    base->DoneFlag = true;
    // A scenario is added once its parent has its node, so repeated passes place every generation.
    bool added = true;
    // With Base at 1, Base/A/X at 2 and Base/A at 3, the first pass skips 2 and places 3, and the
    // second places 2. A pass that adds nothing ends the loop, so a scenario with an unknown
    // parent is left out and cannot keep it running.
    while (added && TVW_Scenarios.nodeCount() < m.NumScenarios()) {
        added = false;
        for (int16_t i = 2; i <= m.NumScenarios(); ++i) {
            CScenario* s = m.Scenario(i);
            if (s->DoneFlag) continue;
            const CScenario* parent = m.Scenario(m.GetScenarioIndex(s->Parent));
            if (parent == nullptr || !parent->DoneFlag) continue;
            TVW_Scenarios.Add(parent->FullPath, tvwChild, s->FullPath, s->Name);
            // Nodes are numbered from 1 as they are added, so the count right after an Add is the
            // new node's number.
            s->TreeNodeIndex = TVW_Scenarios.nodeCount();
            s->DoneFlag = true;
            added = true;
        }
    }
    TVW_Scenarios.setExpanded(1, true);
    // The selected scenario may have been deleted or renamed; the base scenario then takes its
    // place.
    if (m.GetScenarioIndex(selectedPath_) == 0) selectedPath_ = base->FullPath;
    reselectAndClick();
}

void ScenarioMgrForm::reselectAndClick() {
    const int node = TVW_Scenarios.find(selectedPath_);
    if (node < 1) return;
    // Focus is set only when the tree can take it. This also runs from Form_Load, when the window
    // may not be visible yet.
    if (TVW_Scenarios.isEffectivelyEnabled() && TVW_Scenarios.isEffectivelyVisible()) TVW_Scenarios.SetFocus();
    TVW_Scenarios.setSelectedItem(node);
    CommonControls::SetNodeExpanded(true, TVW_Scenarios, node);
    // Called directly so that notes, buttons and tools follow a selection made by code just as
    // they follow a click.
    TVW_Scenarios_NodeClick();
}

// Goes from node to path to index instead of keeping an index, because indices change when
// scenarios are deleted or reordered. Valid ones start at 1, so 0 is free to mean none.
int16_t ScenarioMgrForm::selectedScenarioIndex() const {
    const int node = TVW_Scenarios.selectedItem();
    if (node < 1) return 0;
    return manager().GetScenarioIndex(TVW_Scenarios.fullPath(node));
}

void ScenarioMgrForm::TVW_Scenarios_NodeClick() {
    const int node = TVW_Scenarios.selectedItem();
    if (node < 1) return;
    selectedPath_ = TVW_Scenarios.fullPath(node);
    const int16_t index = manager().GetScenarioIndex(selectedPath_);
    if (index == 0) return;
    std::string placeholder;
    // Notes are kept with their line breaks encoded; storeNotes does the reverse. Both must use
    // the matching pair of calls, or unchanged notes would look edited.
    TXT_Notes.setText(CommonStrings::DecodeLineBreaks(manager().Scenario(index)->Notes, placeholder));
    // A sibling number of 0 means there is none on that side, so the first child cannot go up nor
    // the last one down.
    BTN_MoveScenario[0].setEnabled(TVW_Scenarios.previousSibling(node) != 0);
    BTN_MoveScenario[1].setEnabled(TVW_Scenarios.nextSibling(node) != 0);
    const bool treeHasBranches = !TVW_Scenarios.children(1).empty();
    const bool nodeHasChildren = !TVW_Scenarios.children(node).empty();
    BTN_ExpandTree.setEnabled(treeHasBranches);
    BTN_CollapseTree.setEnabled(treeHasBranches);
    BTN_ExpandNode.setEnabled(treeHasBranches && nodeHasChildren);

    // Level 2 asks for the grandparent and level 1 for the parent, with 0 for no such ancestor.
    // Base/A has a parent but no grandparent: it can be cloned and saved to a file but not
    // promoted, since only the base may stand at the top. Base itself has neither, and cannot be
    // deleted.
    std::string ancestorPath;
    int16_t grandparent = 0, parent = 0;
    manager().GetScenarioAncestor(index, 2, ancestorPath, grandparent);
    manager().GetScenarioAncestor(index, 1, ancestorPath, parent);
    ABR_Local.setToolEnabled(static_cast<int>(ScenarioTool::Delete), index != 1);
    ABR_Local.setToolEnabled(static_cast<int>(ScenarioTool::Promote), grandparent != 0);
    for (ScenarioTool t : {ScenarioTool::CloneWithoutChildren, ScenarioTool::CloneWithChildren,
                           ScenarioTool::SaveScenariotoFileWithoutChildren, ScenarioTool::SaveScenariotoFileWithChildren})
        ABR_Local.setToolEnabled(static_cast<int>(t), parent != 0);
}

void ScenarioMgrForm::TVW_Scenarios_KeyDown(EventArgs& e) {
    // Only the Ctrl bit is tested, so Ctrl+Shift+C gets through as well and puts the model name in
    // front, as in "Model :: Base/A".
    if (e.keyCode != vbKeyC || (e.shift & vbCtrlMask) == 0) return;
    const int node = TVW_Scenarios.selectedItem();
    if (node < 1) return;
    std::string text = TVW_Scenarios.fullPath(node);
    if ((e.shift & vbShiftMask) != 0) text = model_.Document().ModelName + " :: " + text;
    platform::system::clipboard().Clear();
    platform::system::clipboard().SetText(text);
}

void ScenarioMgrForm::TVW_Scenarios_MouseUp(EventArgs& e) {
    if (e.button != vbRightButton) return;
    // The band is shared with the Other Actions button, which hides this tool because Create Child
    // has a button of its own. Each opener therefore sets the visibility every time.
    ABR_Local.setToolVisible(static_cast<int>(ScenarioTool::CreateChild), true);
    // Mouse positions are relative to the tree, and the menu is placed relative to the form, so
    // the tree's own offset is added.
    CommonControls::ShowPopupMenuAt(*this, ABR_Local, TVW_Scenarios.left() + e.x, TVW_Scenarios.top() + e.y, kBand);
}

void ScenarioMgrForm::BTN_Other_Click() {
    ABR_Local.setToolVisible(static_cast<int>(ScenarioTool::CreateChild), false);
    CommonControls::ShowPopupMenuAt(*this, ABR_Local, static_cast<float>(BTN_Other.left()),
                                    static_cast<float>(BTN_Other.top() + BTN_Other.height()), kBand);
}

// The selection is not passed on; each command looks it up for itself. An id outside the enum does
// nothing.
void ScenarioMgrForm::ABR_Local_ToolClick(int toolId) {
    switch (static_cast<ScenarioTool>(toolId)) {
    case ScenarioTool::CreateChild: BTN_NewScenario_Click(); break;
    case ScenarioTool::Rename: RenameSelectedScenario(); break;
    case ScenarioTool::Delete: DeleteSelectedScenario(); break;
    case ScenarioTool::CloneWithoutChildren: CloneSelectedScenario(false); break;
    case ScenarioTool::CloneWithChildren: CloneSelectedScenario(true); break;
    case ScenarioTool::Promote: PromoteSelectedScenario(); break;
    case ScenarioTool::SaveScenariotoFileWithoutChildren: SaveScenarioToFile(false); break;
    case ScenarioTool::SaveScenariotoFileWithChildren: SaveScenarioToFile(true); break;
    }
}

// --- commands ---

void ScenarioMgrForm::BTN_NewScenario_Click() {
    CScenarioManager& m = manager();
    const int16_t parentIndex = selectedScenarioIndex();
    if (parentIndex == 0) return;
    // Held as a copy, and used to find the parent again after the add, so nothing depends on
    // parentIndex still being right by then.
    const std::string parentPath = m.Scenario(parentIndex)->FullPath;

    NameForm names;
    names.Load();
    names.setCaption("New Child Scenario");
    names.LBL_Header.setCaption("New Child Scenario Name");
    names.CharsNotAllowed = m.ScenarioPathSeparator;
    names.Show(vbModal, this);
    if (names.Cancelled) {
        names.Unload();
        return;
    }
    // The text has to be read before Unload, while the dialog's controls still hold it.
    const std::string name = TextBasics::trimmed(names.TXT_Name.text());
    names.Unload();
    const std::string newPath = scenarioPath(manager(), parentPath, name);

    // Anything but 0 means no scenario was added; the handler leaves before the saved flag or the
    // tree is touched.
    if (m.AddScenario(name, newPath, parentPath, "", false, false) != 0) return;
    const int16_t childIndex = m.GetScenarioIndex(newPath);
    if (childIndex == 0) return;
    model_.Document().ModelSavedFlag(0);

    auto* around = Link<ScenarioManagerSurroundings>::get();
    if (around) around->ClearVisualReport();
    CScenario* child = m.Scenario(childIndex);
    CScenario* parent = m.Scenario(m.GetScenarioIndex(parentPath));
    // The child starts as a copy of its parent. This comes before the output file is handled
    // below, because that step replaces the file name the child is to have.
    child->CopyMeFrom(*parent, false);
    m.SetRawDataRefForScenarios(childIndex);
    child->CopyArchiveDataFrom(m.GetScenarioIndex(parentPath));
    if (around) around->SetShownAnnotSameAsScenario(model_, newPath, parentPath);

    // The child gets a copy of the parent's output file under a name of its own, so the two do not
    // share one file. If the parent names a file that is not on disk, the child is given "None".
    // The new name must be assigned before the copy, whose target path is read from the child.
    if (!CommonStrings::IsStringUndefined(parent->KBaseOutputFileName())) {
        if (CommonFiles::FileExists(parent->KBaseOutputFileNameFullPath())) {
            m.GetNextKBaseFileName(childIndex);
            platform::CopyFile(parent->KBaseOutputFileNameFullPath(), child->KBaseOutputFileNameFullPath());
        } else {
            child->KBaseOutputFileName("None");
        }
    }
    selectedPath_ = newPath;
    FillScenarioTree();
}

// Checks a name typed into the tree, which does not pass through the name dialog. Callers trim it
// first, since a name of blanks would not count as empty here.
bool ScenarioMgrForm::refuseName(const std::string& name, bool isBaseScenario) const {
    const std::string& notAllowed = manager().ScenarioPathSeparator;
    // Each character of the separator string is refused on its own: one inside a name would read
    // as a further level of the path.
    if (name.find_first_of(notAllowed) != std::string::npos) {
        warn("The name cannot contain any of the following characters: " + notAllowed, Version::Texts().AppTitle);
        return true;
    }
    if (name.empty()) {
        warn("No name was entered.", Version::Texts().AppTitle);
        return true;
    }
    // Only the base scenario is held to this: "2024" is refused there but accepted for a child.
    if (isBaseScenario && CommonNumbers::isNumericText(name)) {
        warn("The name cannot be only numeric.", Version::Texts().AppTitle);
        return true;
    }
    return false;
}

void ScenarioMgrForm::RenameSelectedScenario() {
    CScenarioManager& m = manager();
    const int16_t index = selectedScenarioIndex();
    if (index == 0) return;
    NameForm names;
    names.Load();
    names.setCaption("Rename Scenario");
    names.LBL_Header.setCaption("New Scenario Name");
    names.CharsNotAllowed = m.ScenarioPathSeparator;
    // Index 1 is the base scenario, the same rule refuseName applies.
    names.DontAllowOnlyNumeric = index == 1;
    names.TXT_Name.setText(m.Scenario(index)->Name);
    names.Show(vbModal, this);
    if (names.Cancelled) {
        names.Unload();
        return;
    }
    const std::string name = TextBasics::trimmed(names.TXT_Name.text());
    names.Unload();
    // Taken before the rename, because the path may not resolve afterwards: renaming Base to Main
    // turns a current Base/A into Main/A. The index stays put, and followCurrentScenario reads the
    // new path from it.
    const int16_t current = m.GetScenarioIndex(currentPath_);
    if (m.RenameScenario(index, name, true, false) == 0) model_.Document().ModelSavedFlag(0);
    followCurrentScenario(current);
    // Read back from the scenario, so it is right whether the rename went through or was refused.
    selectedPath_ = m.Scenario(index)->FullPath;
    FillScenarioTree();
}

void ScenarioMgrForm::TVW_Scenarios_AfterLabelEdit(EventArgs& e) {
    CScenarioManager& m = manager();
    const int node = e.item;
    // The node still has its old text during this event, so its path leads to the scenario under
    // the old name.
    const int16_t index = node > 0 ? m.GetScenarioIndex(TVW_Scenarios.fullPath(node)) : int16_t{0};
    const std::string name = TextBasics::trimmed(e.text);
    const int16_t current = m.GetScenarioIndex(currentPath_);
    // The order matters: the rename is tried only for a known scenario and an accepted name.
    // Cancelling puts the old label back.
    if (index == 0 || refuseName(name, index == 1) || m.RenameScenario(index, name, true, false) != 0) {
        e.cancel = true;
        return;
    }
    model_.Document().ModelSavedFlag(0);
    // The label gets the trimmed name, as the manager did, so node text and scenario name stay
    // equal.
    e.text = name;
    followCurrentScenario(current);
    selectedPath_ = m.CurrentPathName();
    FillScenarioTree();
}

void ScenarioMgrForm::DeleteSelectedScenario() {
    CScenarioManager& m = manager();
    const int16_t index = selectedScenarioIndex();
    if (index == 0) return;
    if (index == 1) {
        platform::Beep();
        warn("Can't delete the Base Scenario", "Scenario Manager");
        return;
    }
    const int node = TVW_Scenarios.selectedItem();
    if (!askYesNo("This will delete the selected scenario and all its children. Do you want to delete " +
                  TVW_Scenarios.node(node).text + "?"))
        return;
    // Copied, because the scenario that owns the string is about to be deleted.
    const std::string deletedPath = m.Scenario(index)->FullPath;
    DeleteScenarioBranch(deletedPath);
    model_.Document().ModelSavedFlag(0);
    if (deletedPath == selectedPath_) selectedPath_ = currentPath_;
    // The lookup catches a current scenario further down the deleted branch. Deleting Base/A while
    // Base/A/X is current gives two different paths, but the current one no longer has an index.
    // The base scenario is then loaded at once.
    if (deletedPath == currentPath_ || m.GetScenarioIndex(currentPath_) == 0) {
        std::string basePath = m.Scenario(1)->FullPath;
        loadScenario(basePath);
        currentPath_ = basePath;
        selectedPath_ = basePath;
        LBL_CurrentScenario.setCaption(currentPath_);
    }
    ReloadOnClose = true;
    FillScenarioTree();
}

// Deletes depth first, children before their parent, using the tree as it stood at the last fill.
// The tree itself is not changed here, so the caller refills it once the whole branch is gone.
void ScenarioMgrForm::DeleteScenarioBranch(const std::string& scenarioPath) {
    CScenarioManager& m = manager();
    const int node = TVW_Scenarios.find(scenarioPath);
    if (node > 0) {
        // Children are collected first: each deletion shifts the scenario array, never the tree.
        std::vector<std::string> childPaths;
        for (int child : TVW_Scenarios.children(node)) childPaths.push_back(TVW_Scenarios.node(child).key);
        for (const std::string& child : childPaths) DeleteScenarioBranch(child);
    }
    // Looked up only now, since deleting the children may have moved this scenario to another
    // index.
    const int16_t index = m.GetScenarioIndex(scenarioPath);
    if (index == 0) return;
    const std::string& resultsFile = m.Scenario(index)->TransientOutputFileNameFullPath();
    // The results file goes first: its name comes from the scenario, which the next call removes.
    if (!resultsFile.empty() && CommonFiles::FileExists(resultsFile)) platform::DeleteFile(resultsFile);
    m.DeleteScenario(scenarioPath);
}

void ScenarioMgrForm::CloneSelectedScenario(bool includeChildren) {
    CScenarioManager& m = manager();
    const int16_t index = selectedScenarioIndex();
    if (index == 0) return;
    int16_t cloneIndex = 0;
    {
        HourglassPointer hourglass;
        // The clone is given the same parent as the original and so becomes its sibling.
        cloneIndex = m.CloneScenario(index, m.Scenario(index)->Parent, includeChildren, "");
    }
    model_.Document().ModelSavedFlag(0);
    // If no clone came back, the selection stays where it was.
    if (const CScenario* clone = m.Scenario(cloneIndex)) selectedPath_ = clone->FullPath;
    FillScenarioTree();
}

void ScenarioMgrForm::PromoteSelectedScenario() {
    CScenarioManager& m = manager();
    const int16_t index = selectedScenarioIndex();
    if (index == 0) return;
    if (!askYesNo("This will move the selected child scenario up one level (i.e. to be a sibling of its current "
                  "parent scenario). Do you want to move the child up?"))
        return;
    // The object is kept, not its path, because promotion changes the path: Base/A/X becomes
    // Base/X. The new one is read from it at the end.
    const CScenario* promoted = m.Scenario(index);
    const int16_t current = m.GetScenarioIndex(currentPath_);
    m.PromoteChild(index, true);
    followCurrentScenario(current);
    model_.Document().ModelSavedFlag(0);
    // The current scenario may now have other ancestors, so its parent data is built again.
    if (const int16_t current = m.GetScenarioIndex(m.CurrentPathName()); current != 0) m.BuildParentData(current, false);
    selectedPath_ = promoted->FullPath;
    FillScenarioTree();
}

void ScenarioMgrForm::BTN_MoveScenario_Click(int index) {
    CScenarioManager& m = manager();
    const int16_t scenarioIndex = selectedScenarioIndex();
    // Stops both no selection (0) and the base scenario (1), which has no siblings.
    if (scenarioIndex <= 1) return;
    const CScenario* moved = m.Scenario(scenarioIndex);
    const int node = moved->TreeNodeIndex;
    if (node < 1 || node > TVW_Scenarios.nodeCount()) return;
    // Neighbours are taken from the tree and not from the array, where scenarios of other branches
    // can lie between two siblings.
    const int neighbour = index == 1 ? TVW_Scenarios.nextSibling(node) : TVW_Scenarios.previousSibling(node);
    if (neighbour == 0) return;
    const int16_t neighbourIndex = m.GetScenarioIndex(TVW_Scenarios.node(neighbour).key);
    if (neighbourIndex == 0) return;
    m.SwitchScenarioOrder(scenarioIndex, neighbourIndex);
    model_.Document().ModelSavedFlag(0);
    // After the swap the moved scenario stands at the neighbour's index. With A at 2 and C at 3,
    // moving A down leaves A at 3, so its path is read there. Paths do not depend on order, so the
    // current path needs no update.
    selectedPath_ = m.Scenario(neighbourIndex)->FullPath;
    FillScenarioTree();
}

void ScenarioMgrForm::BTN_ExpandTree_Click() {
    CommonControls::SetTreeExpanded(true, TVW_Scenarios);
    reselectAndClick();
}

// Does not reselect as the expand commands do: reselectAndClick expands the selected node and
// would open the branch again.
void ScenarioMgrForm::BTN_CollapseTree_Click() { CommonControls::SetTreeExpanded(false, TVW_Scenarios); }

void ScenarioMgrForm::BTN_ExpandNode_Click() {
    CommonControls::SetSelectedNodeExpanded(true, TVW_Scenarios);
    reselectAndClick();
}

void ScenarioMgrForm::SaveScenarioToFile(bool includeChildren) {
    CScenarioManager& m = manager();
    const int16_t index = selectedScenarioIndex();
    if (index == 0) return;
    CommonDialog* dialog = nullptr;
    // The shell's dialog is preferred and may have been used for something else, so all its
    // properties are set afresh below.
    if (auto* shell = Link<DialogLinks::Shell>::get()) dialog = shell->CMDialog();
    if (dialog == nullptr) dialog = &CMDialog;
    dialog->Flags = cdlOFNOverwritePrompt + cdlOFNHideReadOnly + cdlOFNHelpButton + cdlOFNPathMustExist;
    dialog->DialogTitle = "Save Scenarios As";
    dialog->Filter = "Corvane Stravo (*.svx)|*.svx";
    dialog->FilterIndex = 1;
    dialog->DefaultExt = "svx";
    dialog->FileName = "*.svx";
    dialog->HelpContext = kHelpTopic;
    // Makes Cancel arrive as an error, which the handler below tells apart from real failures and
    // passes over in silence.
    dialog->CancelError = true;
    try {
        dialog->ShowSave();
    } catch (const CommonDialogError& error) {
        if (error.number() == cdlCancel) return;
        platform::Beep();
        warn("The following error occurred while saving to file:\r\n\r\n      " +
                 WORKMOD::GetCommonDialogErrorText(error.number()),
             Version::Texts().AppTitle);
        return;
    }
    const std::string fileName = dialog->FileName;
    CScenario* scenario = m.Scenario(index);
    // In the new file this scenario becomes the base, so it falls under the rule that a base name
    // cannot be only numeric, even if it is a child here.
    if (CommonNumbers::isNumericText(TextBasics::trimmed(scenario->Name))) {
        warn("The name of the new base scenario cannot be only numeric. Please rename the scenario first and then "
             "save it to a file. You can change its name back in THIS model once the scneario has been saved to "
             "the other file.",
             Version::Texts().AppTitle);
        return;
    }
    // These calls act on the scenario being saved, which need not be the current one, and must
    // come before the file is written.
    scenario->UpdateCurrentScenarioSysProps(true);
    scenario->UpdateCurrentScenarioSettings(true);
    scenario->UpdateCurrentScenarioOutputData(true);
    scenario->UpdateCurrentScenarioTransientControl(true);
    scenario->UpdateCurrentScenarioVRControl(true);
    scenario->UpdateCurrentScenarioOptCtrl(true);
    scenario->UpdateCurrentScenarioCostSettings(true);
    scenario->UpdateCurrentScenarioDBConnections(true);
    scenario->UpdateCurrentScenarioVQKCtrl(true);
    {
        HourglassPointer hourglass;
        // Written beside the target and moved over it only when complete: a failed write keeps any old file.
        const bool written = CommonFiles::RewriteFile(fileName, [&](std::ostream& file) {
            // The stream's state counts too: if the writer reports success but the stream has
            // failed, the result is still a failure and the old file stays.
            return DIALOG::WriteModelFile(model_, &file, index, includeChildren) && static_cast<bool>(file);
        });
        if (!written) warn("The file " + fileName + " could not be written.", Version::Texts().AppTitle);
    }
    // Runs whether or not the write succeeded, and returns to the current scenario after the work
    // on the selected one.
    if (const int16_t current = m.GetScenarioIndex(m.CurrentPathName()); current != 0) m.BuildParentData(current, false);
}

// A rename or promotion moves paths; the scenario shown as current keeps its index, so its new path is
// read back, or a later deletion would take it for a deleted one.
void ScenarioMgrForm::followCurrentScenario(int16_t currentIndex) {
    const CScenario* current = manager().Scenario(currentIndex);
    // If the index leads to no scenario, the shown path and caption stay as they are.
    if (current == nullptr) return;
    currentPath_ = current->FullPath;
    LBL_CurrentScenario.setCaption(currentPath_);
}

// Writes the box to whichever scenario is selected at that moment, so it has to run before the
// selection moves on.
void ScenarioMgrForm::storeNotes() {
    const int16_t index = selectedScenarioIndex();
    if (index == 0) return;
    std::string placeholder;
    const std::string notes = CommonStrings::EncodeLineBreaks(TXT_Notes.text(), placeholder);
    CScenario* scenario = manager().Scenario(index);
    // Both sides are in encoded form. Leaving the box without an edit therefore does not mark the
    // model as changed.
    if (scenario->Notes == notes) return;
    scenario->Notes = notes;
    model_.Document().ModelSavedFlag(0);
}

void ScenarioMgrForm::TXT_Notes_LostFocus() { storeNotes(); }

void ScenarioMgrForm::BTN_ClearNotes_Click() {
    TXT_Notes.setText("");
    // Clearing the text by code does not make the box lose focus, so the empty notes are stored
    // here.
    storeNotes();
}
