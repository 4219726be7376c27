// The "Global Pipe Edit" window: chosen parameters of a template pipe carried over to many pipes at once, with one
// snapshot of all pipes taken before the first change and put back by Cancel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "ui/common/GlobalEditGrid.h"

class SelectSpecialResults;

class GlobalPipeForm : public platform::ui::Form {
public:
    explicit GlobalPipeForm(Model model);
    ~GlobalPipeForm() override;

    platform::ui::Label LBL_List{this, "LBL_List"};
    platform::ui::ListBox LST_Pipes{this, "LST_Pipes"};
    platform::ui::Label LBL_PipeCount{this, "LBL_PipeCount"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Select{this, "BTN_Select", {0, 1, 2, 3, 4}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayPipes{this, "OPT_DisplayPipes", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_OpenSpecWindow{this, "BTN_OpenSpecWindow", {1}};
    platform::ui::Label LBL_Parameters{this, "LBL_Parameters"};
    platform::ui::Grid GRD_SpecificPipeChanges{this, "GRD_SpecificPipeChanges"};
    platform::ui::Frame FRM_ShowGEParams{this, "FRM_ShowGEParams"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ShowGEParams{this, "OPT_ShowGEParams", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectData{this, "BTN_SelectData", {0, 1, 2}};
    platform::ui::CommandButton BTN_ApplyChanges{this, "BTN_ApplyChanges"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // The results the window's Select Special compares: the run its opener acts on; none when it has no run.
    SelectSpecialResults* SpecialResults = nullptr;
    // True once the snapshot of all pipes was taken (the first apply of this visit).
    bool BackupTaken() const { return backupTaken_; }
    // Applies the ticked rows of the template to every selected pipe; problem lines are listed afterwards.
    void ApplyChangesToSelectedPipes();
    // The list filled again with every pipe, the selection kept.
    void RefillPipeList();

    // The main window's command: refused with a warning when the model has no pipes; afterwards the Model
    // Data window follows and, when the Workspace is active, undo and redo are cleared. Select Special compares
    // the results handed.
    static void ShowForm(const Model& model, SelectSpecialResults& results);

private:
    Model model_;
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void BTN_Select_Click(int index);
    void OPT_DisplayPipes_Click(int index);
    void BTN_OpenSpecWindow_Click();
    void OPT_ShowGEParams_Click(int index);
    void BTN_SelectData_Click(int index);
    void BTN_ApplyChanges_Click();
    void BTN_OK_Click();
    // false when the user kept the window open.
    bool cancelChanges();
    void closeWindow();
    void updateCount();
    void showGridSide(bool visible);

    bool backupTaken_ = false;
    bool busy_ = false;
    bool closingFromCode_ = false;
    PipeEditGridRules rules_;
    GlobalEditGrid grid_;
};
