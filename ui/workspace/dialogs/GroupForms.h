// The Group Manager window, where groups are created, renamed and deleted and their member pipes, junctions and
// subgroups chosen, every change made at once and undone by Cancel; and the Select Group window, which selects a
// group's members on the workspace.
#pragma once

#include <cstdint>
#include <string>

#include "workspace/CGroup.h"
#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

class SelectSpecialResults;

class GroupManagerForm : public platform::ui::Form {
public:
    explicit GroupManagerForm(Model model);

    platform::ui::Label LBL_DefinedGroups{this, "LBL_DefinedGroups"};
    platform::ui::ListBox LST_DefinedGroups{this, "LST_DefinedGroups"};
    platform::ui::CommandButton BTN_CreateGroup{this, "BTN_CreateGroup"};
    platform::ui::CommandButton BTN_RenameGroup{this, "BTN_RenameGroup"};
    platform::ui::CommandButton BTN_DeleteGroup{this, "BTN_DeleteGroup"};
    platform::ui::Frame FRA_ShowPipes{this, "FRA_ShowPipes"};
    platform::ui::ListBox LST_ShowPipes{this, "LST_ShowPipes"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayPipes{this, "OPT_DisplayPipes", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectPipes{this, "BTN_SelectPipes", {0, 1, 2, 3}};
    platform::ui::CommandButton BTN_SelectSpecialPipes{this, "BTN_SelectSpecialPipes"};
    platform::ui::Label LBL_PipeCount{this, "LBL_PipeCount"};
    platform::ui::Frame FRA_ShowJcts{this, "FRA_ShowJcts"};
    platform::ui::ListBox LST_ShowJcts{this, "LST_ShowJcts"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayJcts{this, "OPT_DisplayJcts", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectJcts{this, "BTN_SelectJcts", {0, 1, 2, 3}};
    platform::ui::CommandButton BTN_SelectSpecialJcts{this, "BTN_SelectSpecialJcts"};
    platform::ui::Label LBL_JctCount{this, "LBL_JctCount"};
    platform::ui::Frame FRM_ShowGroups{this, "FRM_ShowGroups"};
    platform::ui::ListBox LST_ShowGroups{this, "LST_ShowGroups"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplaySubgroups{this, "OPT_DisplaySubgroups", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectGroups{this, "BTN_SelectGroups", {0, 1, 2}};
    platform::ui::Label LBL_SubgroupCount{this, "LBL_SubgroupCount"};
    platform::ui::Frame FRM_Filters{this, "FRM_Filters"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Filters{this, "OPT_Filters", {0, 1}};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // True when DoCreateFromMenu made no group; CreatedFromMenu is set by DoCreateFromMenu.
    bool CancelledFlag = false;
    bool CreatedFromMenu = false;
    int16_t CurrentGroup() const { return currentGroup_; }
    // The results the window's Select Special compares: the run its opener acts on; none when it has no run.
    SelectSpecialResults* SpecialResults = nullptr;

    // A group of the objects selected on the workspace, its name asked for; the caller loads the window first and
    // reads CancelledFlag afterwards.
    void DoCreateFromMenu();

private:
    void loadWindow();
    void showGroup();
    void ShowGroupPipes();
    void ShowGroupJcts();
    void ShowGroupSubgroups();
    // −1 when a group was made, 0 when the name prompt was cancelled.
    int16_t CreateNewGroup();
    void fillDefinedGroups();
    void selectDefinedGroup(const std::string& name);
    void memberClicked(int16_t kind);
    void selectionButton(int16_t kind, int index);
    void displayOption(int16_t kind, int index);
    void selectSpecial(bool pipes);
    void renameGroup();
    void deleteGroup();
    void updateCountLabels();
    platform::ui::ListBox& listOf(int16_t kind);
    CGroup* current();
    // Asks for a name in the name prompt; false when cancelled.
    bool askName(const std::string& caption, const std::string& start, std::string& name);

    bool updatingLists_ = false;
    int16_t currentGroup_ = 0;
    CGroupManager backupGroups_;
    Model model_;
};

class GroupSelectForm : public platform::ui::Form {
public:
    explicit GroupSelectForm(Model model);

    platform::ui::Label LBL_CurrentGroups{this, "LBL_CurrentGroups"};
    platform::ui::TreeView TVW_CurrentGroups{this, "TVW_CurrentGroups"};
    platform::ui::Label LBL_NoGroups{this, "LBL_NoGroups"};
    platform::ui::Frame FRM_SelectionOptions{this, "FRM_SelectionOptions"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SelectionOptions{this, "OPT_SelectionOptions", {0, 1, 2}};
    platform::ui::CommandButton BTN_Select{this, "BTN_Select"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // Walks from the selected node up to its group node, which ends selected.
    void SelectTopParent();

private:
    void fillTree();
    void select();
    Model model_;
};

namespace WORKMOD {

// The main window's Group Manager command.
void ShowGroupManager(const Model& model);
// The main window's create-group command: refused without pipes and junctions, else a group of the objects
// selected on the workspace, named by the user, then the Group Manager unless the name was cancelled.
void ShowCreateGroup(const Model& model);
// The duplicate-special window's Create Group: the same group made without showing the Group Manager.
void CreateGroupFromSelection(const Model& model);
// The main window's Select Group command.
void ShowSelectGroup(const Model& model);

}  // namespace WORKMOD
