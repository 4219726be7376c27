// "Goal Seek and Control Manager": the goal seek variables and goals of the model in two grids and the goal seek
// settings in boxes. Nothing of the model changes while it is open except through Same As Parent; OK writes
// the grids and boxes back, Cancel puts back the settings and the applied marks it found.
#pragma once

#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>
#include <vector>

// What the manager needs of the main window; without one goal seek counts as ignored and nothing is refreshed.
class GoalSeekManagerSurroundings {
public:
    virtual ~GoalSeekManagerSurroundings() = default;
    // The model's goal seek use: 1 use, 2 ignore.
    virtual int16_t VqkAccess() = 0;
    virtual void UseGoalSeek() = 0;
    // The Model Data window's goal seek tab or the workspace shows the new variables and goals.
    virtual void RefreshAfterChange() = 0;
    // The specifications dialog of the pipe or junction at that array index, opened from goal seek.
    virtual void OpenObject(bool isPipe, int16_t index) = 0;
};

class VQKForm : public platform::ui::Form {
public:
    explicit VQKForm(Model model);

    // Variables grid columns.
    enum VariableCol : int { VApply = 1, VObject, VJctType, VJunction, VParameter, VLink, VLower, VUpper, VCols };
    // Goals grid columns.
    enum GoalCol : int {
        GApply = 1, GType, GObjectType, GParameter, GCriteria, GValue, GUnits, GObject1, GLocation1, GObject2,
        GLocation2, GTable, GWeighting, GCols
    };

    platform::ui::TabDialog TAB_Specs{this, "TAB_Specs", 4};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3}};

    // Variables
    platform::ui::Label LBL_Variables{this, "LBL_Variables"};
    platform::ui::Grid GRD_Variables{this, "GRD_Variables"};
    platform::ui::Label LBL_VariableInfo{this, "LBL_VariableInfo"};
    platform::ui::CommandButton BTN_NewVariable{this, "BTN_NewVariable"};
    platform::ui::CommandButton BTN_DuplicateVariable{this, "BTN_DuplicateVariable"};
    platform::ui::CommandButton BTN_DeleteVariable{this, "BTN_DeleteVariable"};
    platform::ui::CommandButton BTN_DeleteAllVariables{this, "BTN_DeleteAllVariables"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectGridVariable{this, "BTN_SelectGridVariable", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayVariables{this, "OPT_DisplayVariables", {0, 1}};

    // Goals
    platform::ui::Label LBL_Goals{this, "LBL_Goals"};
    platform::ui::Grid GRD_Goals{this, "GRD_Goals"};
    platform::ui::Label LBL_GoalInfo{this, "LBL_GoalInfo"};
    platform::ui::CommandButton BTN_NewGoal{this, "BTN_NewGoal"};
    platform::ui::CommandButton BTN_DuplicateGoal{this, "BTN_DuplicateGoal"};
    platform::ui::CommandButton BTN_DeleteGoal{this, "BTN_DeleteGoal"};
    platform::ui::CommandButton BTN_DeleteAllGoals{this, "BTN_DeleteAllGoals"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectGridGoal{this, "BTN_SelectGridGoal", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayGoals{this, "OPT_DisplayGoals", {0, 1}};
    platform::ui::Label LBL_WeightingNote{this, "LBL_WeightingNote"};

    // Numerical control
    platform::ui::Label LBL_Caution{this, "LBL_Caution"};
    platform::ui::Frame FRM_OptimizerIterations{this, "FRM_OptimizerIterations"};
    platform::ui::Label LBL_MaxIterations{this, "LBL_MaxIterations"};
    platform::ui::TextBox TXT_MaxIterations{this, "TXT_MaxIterations"};
    platform::ui::Label LBL_ConsecutiveIterations{this, "LBL_ConsecutiveIterations"};
    platform::ui::TextBox TXT_ConsecutiveIterations{this, "TXT_ConsecutiveIterations"};
    platform::ui::Label LBL_MaxSubIterations{this, "LBL_MaxSubIterations"};
    platform::ui::TextBox TXT_MaxSubIterations{this, "TXT_MaxSubIterations"};
    platform::ui::Label LBL_ConsecutiveSubIterations{this, "LBL_ConsecutiveSubIterations"};
    platform::ui::TextBox TXT_ConsecutiveSubIterations{this, "TXT_ConsecutiveSubIterations"};
    platform::ui::Frame FRM_HardConvergence{this, "FRM_HardConvergence"};
    platform::ui::Label LBL_AbsoluteObjConvergence{this, "LBL_AbsoluteObjConvergence"};
    platform::ui::TextBox TXT_AbsoluteObjConvergence{this, "TXT_AbsoluteObjConvergence"};
    platform::ui::Label LBL_RelativeObjConvergence{this, "LBL_RelativeObjConvergence"};
    platform::ui::TextBox TXT_RelativeObjConvergence{this, "TXT_RelativeObjConvergence"};
    platform::ui::Frame FRM_GradientCalculation{this, "FRM_GradientCalculation"};
    platform::ui::Label LBL_RelativeFiniteDifference{this, "LBL_RelativeFiniteDifference"};
    platform::ui::TextBox TXT_RelativeFiniteDifference{this, "TXT_RelativeFiniteDifference"};
    platform::ui::Label LBL_AbsoluteFiniteDifference{this, "LBL_AbsoluteFiniteDifference"};
    platform::ui::TextBox TXT_AbsoluteFiniteDifference{this, "TXT_AbsoluteFiniteDifference"};
    platform::ui::Label LBL_GradientMethod{this, "LBL_GradientMethod"};
    platform::ui::ComboBox CMB_GradientMethod{this, "CMB_GradientMethod"};
    platform::ui::Frame FRM_ScalingParameters{this, "FRM_ScalingParameters"};
    platform::ui::Label LBL_ObjScaledValue{this, "LBL_ObjScaledValue"};
    platform::ui::TextBox TXT_ObjScaledValue{this, "TXT_ObjScaledValue"};
    platform::ui::Label LBL_DVScaledValue{this, "LBL_DVScaledValue"};
    platform::ui::TextBox TXT_DVScaledValue{this, "TXT_DVScaledValue"};
    platform::ui::Frame FRM_DebugReports{this, "FRM_DebugReports"};
    platform::ui::CheckBox CHK_IPRINT{this, "CHK_IPRINT"};
    platform::ui::ComboBox CMB_IPRINT{this, "CMB_IPRINT"};
    platform::ui::CheckBox CHK_TextDebug{this, "CHK_TextDebug"};
    platform::ui::ComboBox CMB_DebugSeparator{this, "CMB_DebugSeparator"};
    platform::ui::Frame FRM_GoalWeighting{this, "FRM_GoalWeighting"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GoalWeighting{this, "OPT_GoalWeighting", {0, 1, 2}};
    platform::ui::CommandButton BTN_Defaults{this, "BTN_Defaults"};
    platform::ui::CommandButton BTN_UserDefault{this, "BTN_UserDefault"};
    platform::ui::CommandButton BTN_SetAsDefault{this, "BTN_SetAsDefault"};
    platform::ui::Label LBL_Description{this, "LBL_Description"};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_SameAsParent{this, "BTN_SameAsParent"};
    platform::ui::PictureBox PIC_ButtonImage{this, "PIC_ButtonImage"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};

    // One entry of the junction or pipe list: its number, junction type and whether the current scenario has it.
    struct ObjectEntry {
        int16_t number = 0;
        int16_t jctType = 0;
        bool current = false;
        std::string text;
    };
    const std::vector<std::string>& TypeList() const { return typeList_; }
    const std::vector<std::string>& MaxMinGroups() const { return maxMinGroups_; }
    const std::vector<std::string>& SumGroups() const { return sumGroups_; }

    // "J12   (Name)", "P3" or, for an object of another scenario, "J12   (*)".
    std::string ObjectText(char prefix, int16_t number) const;
    // The number an object text names.
    static int16_t NumberOfText(const std::string& text);

private:
    Model model_;
    void Form_Load();
    void BuildWorkingLists();
    void FillVariables();
    void FillGoals();
    void FillSettings(const OptimizationControlRecord& record);
    void StoreVariables();
    void StoreGoals();
    void StoreSettings(OptimizationControlRecord& record);
    bool EntriesPass();
    bool SettingsPass();
    void BTN_OK_Click();
    void Cancel();
    // The settings and applied marks the window found.
    void RestoreCopies();
    void BTN_SameAsParent_Click();

    void SetupVariableGrid();
    void SetupGoalGrid();
    void AddVariableRow();
    void AddGoalRow();
    void Duplicate(platform::ui::Grid& grid, int lastCol, bool goals);
    void DeleteRow(platform::ui::Grid& grid);
    void DeleteAll(platform::ui::Grid& grid, const char* question);
    void SelectRows(platform::ui::Grid& grid, int mode);
    void ShowRows(platform::ui::Grid& grid, bool appliedOnly);
    void Renumber(platform::ui::Grid& grid);
    void fitGridsToPages();
    void SizeColumns(platform::ui::Grid& grid);
    void UpdateInfoLabels();
    void UpdateGoalColumns();

    void Variables_BeforeEdit(platform::ui::EventArgs& e);
    void Variables_AfterEdit(platform::ui::EventArgs& e);
    void Goals_BeforeEdit(platform::ui::EventArgs& e);
    void Goals_AfterEdit(platform::ui::EventArgs& e);
    void SetDefaultBounds(int row);
    std::vector<std::string> JunctionTexts(int16_t jctType, int16_t leaveOut = 0) const;
    std::string FirstCurrentJunction(int16_t jctType) const;
    // The inputs of a junction of that type a run can vary: for the model's junction of that number those it can
    // vary as modelled now, else every input the type offers.
    std::vector<int16_t> OfferedVariableParameters(int16_t jctType, int16_t number) const;
    // The row's parameter kept when its junction offers it, else the junction's first one (empty when none).
    void KeepOfferedParameter(int row);
    std::string FirstPipe() const;
    int16_t GoalKind(int row) const;
    std::string PreferredUnit(int16_t kind, int16_t code, bool difference) const;
    void SetGoalParameter(int row, int16_t kind, int16_t code);
    void ShowDescription(int16_t entry);
    void DebugClicks();
    // The pipe (isPipe) or junction of the current scenario that a data row names; false for a group goal and
    // for an object that only another scenario holds.
    bool RowObject(bool goals, int row, bool& isPipe, int16_t& index) const;
    void OpenRowObject(bool goals, int row);
    void Grid_DblClick(bool goals, platform::ui::EventArgs& e);
    // The right button on a data row's number shows its object's data pop-up.
    void Grid_MouseDown(bool goals, platform::ui::EventArgs& e);

    std::vector<ObjectEntry> junctions_, pipes_;
    std::vector<std::string> typeList_, maxMinGroups_, sumGroups_;
    std::vector<int16_t> maxMinKinds_;
    OptimizationControlRecord settingsCopy_;
    std::vector<bool> variableApply_, goalApply_;
    std::string editBefore_;
    bool loading_ = false;
};

namespace GoalSeekDialogs {

// The manager over the owner, modal.
void ShowGoalSeekManager(const Model& model, platform::ui::Form* owner);

}  // namespace GoalSeekDialogs
