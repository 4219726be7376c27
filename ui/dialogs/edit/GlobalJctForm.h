// The "Global Junction Edit" window: the common data of any junctions, or all data of one junction type, carried
// from a template to many junctions at once, with one snapshot of all junctions that Cancel puts back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "ui/common/GlobalEditGrid.h"

class GlobalJctCommonForm;
class SelectSpecialResults;

class GlobalJctForm : public platform::ui::Form {
public:
    explicit GlobalJctForm(Model model);
    ~GlobalJctForm() override;

    platform::ui::Label LBL_List{this, "LBL_List"};
    platform::ui::ListBox LST_Junctions{this, "LST_Junctions"};
    platform::ui::Label LBL_JctCount{this, "LBL_JctCount"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Select{this, "BTN_Select", {0, 1, 2, 3, 4}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayJcts{this, "OPT_DisplayJcts", {0, 1}};
    platform::ui::Frame FRM_JunctionType{this, "FRM_JunctionType"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_JunctionTypes{this, "OPT_JunctionTypes", {0, 1}};
    platform::ui::ComboBox CMB_JunctionTypes{this, "CMB_JunctionTypes"};
    platform::ui::CommandButton BTN_OpenSpecWindow{this, "BTN_OpenSpecWindow"};
    platform::ui::Label LBL_GridHidden{this, "LBL_GridHidden"};
    platform::ui::Label LBL_Parameters{this, "LBL_Parameters"};
    platform::ui::Grid GRD_SpecificJctChanges{this, "GRD_SpecificJctChanges"};
    platform::ui::Frame FRM_ShowGEParams{this, "FRM_ShowGEParams"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ShowGEParams{this, "OPT_ShowGEParams", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectData{this, "BTN_SelectData", {0, 1, 2}};
    platform::ui::CommandButton BTN_ApplyChanges{this, "BTN_ApplyChanges"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    bool BackupTaken() const { return backupTaken_; }
    // 0 common data, 1 the data of one junction type.
    int16_t DataMode() const { return dataMode_; }
    // After every change of the data choice or the type: grid emptied and hidden, list refilled.
    void ResetForDataApplication();
    void RefillJunctionList();
    void ApplyChangesToSelectedJcts();
    // The common-data window, kept loaded between visits of this window (null before the first).
    static GlobalJctCommonForm* CommonForm();
    // The results the window's Select Special compares: the run its opener acts on; none when it has no run.
    SelectSpecialResults* SpecialResults = nullptr;
    // Unloads the common-data window (the program's end or a test's).
    static void ReleaseCommonForm();

    // The main window's commands: index 0 the common data, otherwise a junction type code (a type the model does
    // not hold picks the first listed). Refused with a warning when the model has no junctions. Select Special
    // compares the results handed.
    static void ShowForm(const Model& model, SelectSpecialResults& results, int16_t index);
    // The window loaded and arranged for the index, not yet shown (ShowForm shows it modally).
    void PrepareForIndex(int16_t index);

private:
    Model model_;
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void OPT_JunctionTypes_Click(int index);
    void BTN_Select_Click(int index);
    void OPT_DisplayJcts_Click(int index);
    void BTN_OpenSpecWindow_Click();
    void BTN_SelectData_Click(int index);
    void BTN_ApplyChanges_Click();
    void BTN_OK_Click();
    bool cancelChanges();
    void closeWindow();
    void updateCount();
    void fillList(bool takeWorkspaceSelection);
    void showGridSide(bool visible);
    void releaseTemplate();
    int16_t chosenType() const;

    bool backupTaken_ = false;
    bool busy_ = false;
    bool closingFromCode_ = false;
    int16_t dataMode_ = 0;
    JctEditGridRules rules_;
    GlobalEditGrid grid_;
};
