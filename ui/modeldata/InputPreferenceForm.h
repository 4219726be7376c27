// The Model Data Control dialog, headless: the scenario format's generation colours and change highlight, kept
// in its controls until they are taken into the model data preferences.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class SelectSpecialResults;

// What the Model Data Control dialog asks of the program around it: the settings file, a connected database
// that supplies model data preferences, the Select Special dialog and the workspace's selection. Registered as
// Link<ModelDataControlSurroundings>; without it the user default and database controls do nothing.
class ModelDataControlSurroundings {
public:
    virtual ~ModelDataControlSurroundings() = default;
    // False, after telling the user why, when the settings file cannot be used.
    virtual bool CheckUserDefaultsFile() = 0;
    // The settings file's model data preferences into the record and the column lists.
    virtual void ReadUserDefaultModelDataPreferences() = 0;
    virtual void WriteUserDefaultModelDataPreferences() = 0;
    // The connected database that supplies model data preferences: 0 none, 1 in use, 2 holds them unused; index
    // and description of that database.
    virtual int16_t PreferenceDatabase(int16_t& index, std::string& description) = 0;
    // The database's file when it exists, else empty.
    virtual std::string DatabaseFileName(int16_t index) = 0;
    // 1 the database supplies the model data preferences, 2 it does not.
    virtual void SetPreferenceDatabaseFlag(int16_t index, int16_t flag) = 0;
    // Select Special for pipes (objType 2) or junctions (1) starting from the given array indexes; false when
    // cancelled, else the chosen indexes. Its output-property criteria compare the results handed (none: no run).
    virtual bool SelectSpecial(const Model& model, SelectSpecialResults* results, int16_t objType,
                               std::vector<int32_t>& indexes) = 0;
    virtual void MarkModelChanged(const Model& model) = 0;
    virtual void ShowHelpTopic(int32_t contextId) = 0;
    virtual void ShowCalculator() = 0;
    // The caption line of a control-format file: the program's title and version.
    virtual std::string ProgramCaption() = 0;
};

class InputPreferenceForm : public platform::ui::Form {
public:
    // The model whose pipes and junctions the lists offer and mark for showing.
    explicit InputPreferenceForm(Model model);

    // The results the window's Select Special compares: the run its opener acts on; none when it has no run.
    SelectSpecialResults* SpecialResults = nullptr;

    platform::ui::TabDialog TAB_Input{this, "TAB_Input", 3};
    // The captions and frames that say which list, grid or option each tab's controls belong to.
    platform::ui::Label LBL_PipeInputs{this, "LBL_PipeInputs"};
    platform::ui::Label LBL_JctInputs{this, "LBL_JctInputs"};
    platform::ui::Frame FRM_PipeSelections{this, "FRM_PipeSelections"};
    platform::ui::Frame FRM_JctSelections{this, "FRM_JctSelections"};
    platform::ui::Label LBL_ScenarioColors{this, "LBL_ScenarioColors"};
    platform::ui::Frame FRM_DisplayType{this, "FRM_DisplayType"};
    platform::ui::Frame FRM_HighlightChanges{this, "FRM_HighlightChanges"};
    platform::ui::Label LBL_DataChangeType{this, "LBL_DataChangeType"};
    platform::ui::ListBox LST_ShowJcts{this, "LST_ShowJcts"};
    platform::ui::CommandButton BTN_SelectPipeParameters[3] = {
        {this, "BTN_SelectPipeParameters", 0}, {this, "BTN_SelectPipeParameters", 1}, {this, "BTN_SelectPipeParameters", 2}};
    platform::ui::CommandButton BTN_SelectJctParameters[3] = {
        {this, "BTN_SelectJctParameters", 0}, {this, "BTN_SelectJctParameters", 1}, {this, "BTN_SelectJctParameters", 2}};
    platform::ui::CommandButton BTN_SelectPipes[4] = {{this, "BTN_SelectPipes", 0}, {this, "BTN_SelectPipes", 1},
                                                      {this, "BTN_SelectPipes", 2}, {this, "BTN_SelectPipes", 3}};
    platform::ui::CommandButton BTN_SelectJcts[4] = {{this, "BTN_SelectJcts", 0}, {this, "BTN_SelectJcts", 1},
                                                     {this, "BTN_SelectJcts", 2}, {this, "BTN_SelectJcts", 3}};
    platform::ui::CommandButton BTN_SelectSpecialPipes{this, "BTN_SelectSpecialPipes"};
    platform::ui::CommandButton BTN_SelectSpecialJcts{this, "BTN_SelectSpecialJcts"};
    platform::ui::CommandButton BTN_AppDefaults{this, "BTN_AppDefaults"};
    platform::ui::CommandButton BTN_SaveAsDefaults[2] = {{this, "BTN_SaveAsDefaults", 0}, {this, "BTN_SaveAsDefaults", 1}};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CheckBox CHK_DB{this, "CHK_DB"};

    platform::ui::ListBox LST_PipeInputs{this, "LST_PipeInputs"};
    platform::ui::ListBox LST_ShowPipes{this, "LST_ShowPipes"};
    platform::ui::ComboBox CMB_JunctionTypes{this, "CMB_JunctionTypes"};
    platform::ui::ListBox LST_JctInputs{this, "LST_JctInputs"};
    platform::ui::CommandButton BTN_SetCommon{this, "BTN_SetCommon"};
    platform::ui::Grid GRD_ScenarioColors{this, "GRD_ScenarioColors"};
    platform::ui::CommandButton BTN_AddColor{this, "BTN_AddColor"};
    platform::ui::CommandButton BTN_ChangeColor{this, "BTN_ChangeColor"};
    platform::ui::CommandButton BTN_RemoveColor[2] = {{this, "BTN_RemoveColor", 0}, {this, "BTN_RemoveColor", 1}};
    platform::ui::CommandButton BTN_SelectHighlightColor{this, "BTN_SelectHighlightColor"};
    platform::ui::OptionButton OPT_DisplayType[2] = {{this, "OPT_DisplayType", 0}, {this, "OPT_DisplayType", 1}};
    platform::ui::ComboBox CMB_DataChangeType{this, "CMB_DataChangeType"};
    platform::ui::Grid GRD_DataChangeFormat{this, "GRD_DataChangeFormat"};
    platform::ui::CommandButton BTN_UserDefault[2] = {{this, "BTN_UserDefault", 0}, {this, "BTN_UserDefault", 1}};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    bool Cancelled = false;

    // The pipe column list, the colour rows and the working highlight colour from the model data preferences;
    // also remembers the preferences and column lists that Cancel puts back.
    void LoadScenarioFormat();
    // The template pipe's columns become the selected entries of the pipe list, in list order.
    void ApplyPipeParameters() const;
    // Each pipe and junction is listed in the Model Data window when its entry is selected.
    void ApplyShownPipes() const;
    void ApplyShownJunctions() const;
    // The colour rows from top to bottom and the working highlight colour into the preferences.
    void ApplyScenarioFormat() const;
    int32_t HighlightColor() const { return highlightColor_; }

private:
    // Each tab's controls on their page: the lists with their selection buttons side by side, the colour rows
    // beside the display type and the highlight preview; the default and file buttons under the tabs.
    void layOutDialog();
    void addColor();
    void changeColor();
    void removeColor(int index);
    void changeHighlightColor();
    // The preview rows in the generation colours and its two changed cells by the chosen highlight.
    void drawPreview();
    void fillJunctionTypes();
    // Applies the list to the type shown so far, then shows the chosen type's parameters.
    void chooseJunctionType();
    void applyJunctionParameters();
    void setCommon();

    int16_t shownJctType_ = 0;
    int numCommon_ = 0;
    // Labels from the bottom: "Current", then Ancestor #1, #2 ... upwards.
    void relabel();
    void setRowColor(int row, int32_t color);
    // Warns when no colour row is current (or, for a change, the last press was on the header row).
    bool warnWithoutRow(bool pressOnHeaderCounts);
    void loadControlFormat();
    // Ctrl+Alt+Up and Down move the current entry one place; true when it moved.
    static bool moveEntry(platform::ui::ListBox& list, int step);
    void ok();
    void cancel();
    // The controls refilled from the preferences and column lists as they stand now (the defaults and loads).
    void refillControls();
    void fillPipeParameters();
    void fillScenarioFormat();
    void fillShownJunctions();
    void selectSpecial(platform::ui::ListBox& list, int16_t objType);
    void selectFromWorkspace(platform::ui::ListBox& list, bool pipes) const;
    void appDefaults();
    void userDefault();
    // The dialog's selections into the preferences, as Set as Default and Save Control Format take them.
    void takeSelections();
    void setAsDefault();
    void saveControlFormat();
    bool readFormatFile(const std::string& path);
    void keyDown(platform::ui::EventArgs& args);
    void untouchDatabase();

    Model model_;
    int16_t databaseIndex_ = 0;
    int16_t databaseKind_ = 0;
    bool databaseTouched_ = false;
    int lastPressRow_ = -1;

    // What the dialog opened with: a control format loaded and then cancelled leaves no trace.
    struct Snapshot;
    std::shared_ptr<Snapshot> opened_;

    int32_t highlightColor_ = 0;
};
