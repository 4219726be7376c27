// "Scenario Manager": the scenario tree of the open model, with the commands that create, rename, delete,
// clone, promote, reorder and save scenarios, their notes, and the choice of the scenario to load. The
// window keeps no scenario data: every command goes to the scenario manager and its scenarios.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/Link.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

// What the window reaches of the workspace and the visual report; without one those steps are skipped.
class ScenarioSolverServices;

class ScenarioManagerSurroundings {
public:
    virtual ~ScenarioManagerSurroundings() = default;
    // Forgets the stored workspace view before another scenario is loaded.
    virtual void ClearLastView() = 0;
    virtual void ClearVisualReport() = 0;
    // A new child shows the annotations its parent shows.
    virtual void SetShownAnnotSameAsScenario(const Model& model, const std::string& newPath, const std::string& parentPath) = 0;
};

// The tools of the "Scenario" band, by their ids.
enum class ScenarioTool : int {
    Rename = 1,
    Delete = 2,
    CloneWithoutChildren = 3,
    CloneWithChildren = 4,
    Promote = 5,
    SaveScenariotoFileWithoutChildren = 6,
    SaveScenariotoFileWithChildren = 7,
    CreateChild = 8,
};

class ScenarioMgrForm : public platform::ui::Form {
public:
    // A scenario loaded from the window loads for the run `solver` serves (its maker's; none: without results).
    ScenarioMgrForm(Model model, ScenarioSolverServices* solver);

    // 0 normal use; 1 opened by the model-file reader at start-up, when closing always loads a scenario.
    int16_t FormUsage = 0;

    platform::ui::Label LBL_AllScenarios{this, "LBL_AllScenarios"};
    platform::ui::TreeView TVW_Scenarios{this, "TVW_Scenarios"};
    platform::ui::Label LBL_CurrentScenarioHeader{this, "LBL_CurrentScenarioHeader"};
    platform::ui::Label LBL_CurrentScenario{this, "LBL_CurrentScenario"};
    platform::ui::CommandButton BTN_NewScenario{this, "BTN_NewScenario"};
    platform::ui::CommandButton BTN_SwitchToScenario{this, "BTN_SwitchToScenario"};
    platform::ui::CommandButton BTN_Other{this, "BTN_Other"};
    platform::ui::PictureBox PIC_ButtonImage{this, "PIC_ButtonImage"};
    platform::ui::Label LBL_Reorder{this, "LBL_Reorder"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_MoveScenario{this, "BTN_MoveScenario", {0, 1}};
    platform::ui::CommandButton BTN_ExpandTree{this, "BTN_ExpandTree"};
    platform::ui::CommandButton BTN_CollapseTree{this, "BTN_CollapseTree"};
    platform::ui::CommandButton BTN_ExpandNode{this, "BTN_ExpandNode"};
    platform::ui::Label LBL_Notes{this, "LBL_Notes"};
    platform::ui::TextBox TXT_Notes{this, "TXT_Notes"};
    platform::ui::CommandButton BTN_ClearNotes{this, "BTN_ClearNotes"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    // Used when the main window offers no common dialog of its own.
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    const std::string& SelectedPath() const { return selectedPath_; }
    const std::string& CurrentPath() const { return currentPath_; }

    void FillScenarioTree();
    void RenameSelectedScenario();
    void DeleteSelectedScenario();
    void DeleteScenarioBranch(const std::string& scenarioPath);
    void CloneSelectedScenario(bool includeChildren);
    void PromoteSelectedScenario();
    void SaveScenarioToFile(bool includeChildren);

private:
    Model model_;
    ScenarioSolverServices* solver_;
    CScenarioManager& manager() const;
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void Form_Unload();
    void Form_KeyDown(platform::ui::EventArgs& e);
    void TVW_Scenarios_NodeClick();
    void TVW_Scenarios_KeyDown(platform::ui::EventArgs& e);
    void TVW_Scenarios_MouseUp(platform::ui::EventArgs& e);
    void TVW_Scenarios_AfterLabelEdit(platform::ui::EventArgs& e);
    void ABR_Local_ToolClick(int toolId);
    void BTN_NewScenario_Click();
    void BTN_SwitchToScenario_Click();
    void BTN_Other_Click();
    void BTN_MoveScenario_Click(int index);
    void BTN_ExpandTree_Click();
    void BTN_CollapseTree_Click();
    void BTN_ExpandNode_Click();
    void TXT_Notes_LostFocus();
    void BTN_ClearNotes_Click();
    void BTN_Close_Click();

    void buildScenarioBand();
    void reselectAndClick();
    // The index of the scenario whose node is selected, 0 when there is none.
    int16_t selectedScenarioIndex() const;
    void storeNotes();
    void followCurrentScenario(int16_t currentIndex);
    void loadSelectedAndUnload();
    void loadScenario(const std::string& path);
    // A name refused on the grounds the name dialog refuses it; the message has been shown.
    bool refuseName(const std::string& name, bool isBaseScenario) const;

    std::string selectedPath_;
    bool selectedPathDefined_ = false;
    std::string currentPath_;
    bool ReloadOnClose = false;
    bool closingByProgram_ = false;
};
