// "Batch Run": the list of scenarios of the open model or of model files to run without questions, where all
// results go, and the start of the batch. The list can be saved to a list file and loaded again.
#pragma once

#include "files/Model.h"
#include "platform/Link.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

#include <optional>
#include <string>
#include <vector>

// The scenarios of the open model as the batch window needs them. Registered by the scenario layer; without
// one the model has a single scenario and only model files can be run.
class ScenarioSolverServices;

class BatchScenarios {
public:
    virtual ~BatchScenarios() = default;
    // Stores the working model into the current scenario.
    virtual void UpdateCurrentScenario(const Model& model) = 0;
    virtual int NumScenarios(const Model& model) = 0;
    // Full paths of the scenarios marked as included in the last batch, in scenario order.
    virtual std::vector<std::string> ScenariosInBatch(const Model& model) = 0;
    // The Select Scenarios dialog started from the listed paths: the chosen paths, or nothing when cancelled.
    virtual std::optional<std::vector<std::string>> SelectScenarios(const Model& model,
                                                                    const std::vector<std::string>& listed) = 0;
    virtual std::string CurrentPathName(const Model& model) = 0;
    // Forgets the stored workspace view and loads the scenario as the current one, for the run `solver` serves.
    virtual void ReloadScenario(const Model& model, ScenarioSolverServices* solver, const std::string& pathName) = 0;
    // The name of the model's file, "Untitled" before it is saved.
    virtual std::string ModelName(const Model& model) = 0;
    // The model file's Save As dialog; false when cancelled.
    virtual bool SaveModelAs(const Model& model) = 0;
};

class BatchManagerForm : public platform::ui::Form {
public:
    explicit BatchManagerForm(Model model);

    platform::ui::Frame FRM_BatchRunType{this, "FRM_BatchRunType"};
    platform::ui::OptionButton OPT_BatchRunType0{this, "OPT_BatchRunType", 0};
    platform::ui::OptionButton OPT_BatchRunType1{this, "OPT_BatchRunType", 1};
    platform::ui::Label LBL_ItemsToRun{this, "LBL_ItemsToRun"};
    platform::ui::ListBox LST_Files{this, "LST_Files"};
    platform::ui::CommandButton BTN_Add{this, "BTN_Add"};
    platform::ui::CommandButton BTN_Remove{this, "BTN_Remove"};
    platform::ui::CommandButton BTN_ClearList{this, "BTN_ClearList"};
    platform::ui::CommandButton BTN_LoadListFile{this, "BTN_LoadListFile"};
    platform::ui::CommandButton BTN_SaveListFile{this, "BTN_SaveListFile"};
    platform::ui::Label LBL_ListFile{this, "LBL_ListFile"};
    platform::ui::Frame FRM_PrintOptions{this, "FRM_PrintOptions"};
    platform::ui::CheckBox CHK_Printer{this, "CHK_Printer"};
    platform::ui::CheckBox CHK_File{this, "CHK_File"};
    platform::ui::CheckBox CHK_PDFFile{this, "CHK_PDFFile"};
    platform::ui::CommandButton BTN_PrintFormat{this, "BTN_PrintFormat"};
    platform::ui::CheckBox CHK_CloseWindow{this, "CHK_CloseWindow"};
    platform::ui::CommandButton BTN_Start{this, "BTN_Start"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    // Reads a list file and adds each line as an entry.
    void ReadListFile(const std::string& path);

private:
    Model model_;
    void Form_Load();
    void OPT_BatchRunType_Click(int index);
    void BTN_Add_Click();
    void BTN_Remove_Click();
    void BTN_ClearList_Click();
    void BTN_LoadListFile_Click();
    void BTN_SaveListFile_Click();
    void BTN_Start_Click();

    void setButtonsByList();
    void setOutputOptionsEnabled(bool on);
    std::vector<std::string> listedItems() const;
    void fillList(const std::vector<std::string>& items);
    int runType() const { return OPT_BatchRunType1.value() ? 1 : 0; }
};
