// "Output Control": what the Output window shows for the current scenario. The window works on its own
// state (parameter lists and trees, the summary lists, the general sections, formatting, cost report and
// title boxes) filled from the output control record and the parameter tables, or from the built-in
// defaults; OK writes that state back, Cancel and the close box leave the model exactly as it was.
#pragma once

#include "files/Model.h"
#include "files/OutputControl.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SelectSpecialResults;

// What the window reads of the program around it; without one the scenario is the base scenario and no
// results exist to rebuild.
class OutputControlSurroundings {
public:
    virtual ~OutputControlSurroundings() = default;
    // 1 for the base scenario.
    virtual int16_t CurrentScenarioNumber(const Model& model) = 0;
    // The Output window's Inlet/Outlet/Average/Other filters of the unused lists: kind 0 pipes, 1 junctions.
    virtual std::array<bool, 4> UnusedParameterFilters(int16_t kind) = 0;
    virtual void SetUnusedParameterFilters(int16_t kind, const std::array<bool, 4>& shown) = 0;
    // Checklist item 1, "Specify Output Control".
    virtual void SetOutputControlChecklistItem(bool complete) = 0;
    // Results exist: the output is generated again and the Output window arranged; otherwise the results
    // are cleared without a question.
    virtual void RebuildOutput(const Model& model) = 0;
    virtual void ClearResultsAfterChange(const Model& model) = 0;
    virtual void MarkModelChanged(const Model& model) = 0;
    // The pipes (kind 2) or junctions (kind 1) in the order their lists show them: array index, list text and
    // whether the object has rows in the output tables.
    struct OutputObject {
        int32_t Index = 0;
        std::string Text;
        bool ShowInOutput = true;
        int16_t Number = 0;
    };
    virtual std::vector<OutputObject> OutputObjects(const Model& model, int16_t kind) = 0;
    virtual void SetShowInOutput(const Model& model, int16_t kind, int32_t index, bool on) = 0;
    // The first line of the Model Data window's general list, "Title: " and the title.
    virtual void SetModelDataTitleLine(const std::string& line) = 0;
    // The model's cost tables take the unit of its shown cost parameters.
    virtual void SetCostTableUnits(const Model& model) = 0;
    virtual void ShowHelpTopic(int32_t contextId) = 0;
    virtual void ShowCalculator() = 0;
    // The connected database that supplies output preferences: its section flag (1 in use, 2 available but
    // not used, 0 none) and its index and description.
    virtual int16_t PreferenceDatabase(int16_t& index) = 0;
    virtual std::string DatabaseDescription(int16_t index) = 0;
    virtual void SetPreferenceDatabaseFlag(int16_t index, int16_t flag) = 0;
    // Reads the database's output preferences into OutputControl and the parameter tables; false when it
    // cannot.
    virtual bool LoadDatabaseOutputPreferences(const Model& model, int16_t index) = 0;
    // Output control formats: the user default in the settings file and format files. The writers take
    // OutputControl and the parameter tables; the readers fill them and answer false when the file holds no
    // output preferences section.
    virtual bool CheckUserDefaultsFile() = 0;
    virtual void WriteUserDefaultOutputPreferences(const Model& model) = 0;
    virtual void ReadUserDefaultOutputPreferences(const Model& model) = 0;
    virtual void WriteOutputPreferencesFile(const Model& model, const std::string& path) = 0;
    virtual bool ReadOutputPreferencesFile(const Model& model, const std::string& path) = 0;
    // The scenario selection window, shown modally over this window on the scenario manager's selected list;
    // false when the user cancelled it.
    virtual bool SelectScenarios(const Model& model) = 0;
    // The Select Special window for pipes (objType 2) or junctions (1), shown modally over this window with
    // the given array indexes selected, its output-property criteria comparing the results handed (none: no run);
    // false when cancelled, else the indexes it selected.
    virtual bool SelectSpecial(const Model& model, SelectSpecialResults* results, int16_t objType,
                               std::vector<int32_t>& indexes) = 0;
};

class OutputPreferenceForm : public platform::ui::Form {
public:
    explicit OutputPreferenceForm(Model model);
    ~OutputPreferenceForm() override;

    // The results the window's Select Special compares: the run its opener acts on; none when it has no run.
    SelectSpecialResults* SpecialResults = nullptr;

    // One row of a summary list: the table row, shown in the steady and in the extended-time summary, and
    // its unit text.
    struct SummaryRow {
        int16_t Param = 0;
        int16_t ShowSteady = 0;
        int16_t ShowTransient = 0;
        std::string Units;
        bool operator==(const SummaryRow&) const = default;
    };

    // Ten tabs; each tab's controls lie in the frame of FRM_TabFolder with the tab's index, and only the shown
    // tab's frame is enabled, so that only its access keys act.
    platform::ui::TabDialog TAB_Output{this, "TAB_Output", 10};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
    platform::ui::Frame FRM_PipeSelections{this, "FRM_PipeSelections"};
    platform::ui::Frame FRM_JctSelections{this, "FRM_JctSelections"};
    platform::ui::ListBox LST_ShowPipeParameters{this, "LST_ShowPipeParameters"};
    platform::ui::ListBox LST_UnusedPipeParameters{this, "LST_UnusedPipeParameters"};
    platform::ui::ListBox LST_ShowJunctionParameters{this, "LST_ShowJunctionParameters"};
    platform::ui::ListBox LST_UnusedJunctionParameters{this, "LST_UnusedJunctionParameters"};
    platform::ui::ListBox LST_ShowPipeTransientParameters{this, "LST_ShowPipeTransientParameters"};
    platform::ui::ListBox LST_UnusedPipeTransientParameters{this, "LST_UnusedPipeTransientParameters"};
    platform::ui::ListBox LST_ShowJunctionTransientParameters{this, "LST_ShowJunctionTransientParameters"};
    platform::ui::ListBox LST_UnusedJunctionTransientParameters{this, "LST_UnusedJunctionTransientParameters"};
    platform::ui::TreeView TVW_UnusedPipeParameters{this, "TVW_UnusedPipeParameters"};
    platform::ui::TreeView TVW_UnusedJunctionParameters{this, "TVW_UnusedJunctionParameters"};
    platform::ui::ComboBox CMB_TempUnits{this, "CMB_TempUnits"};
    platform::ui::CommandButton BTN_AddPipe{this, "BTN_AddPipe"};
    platform::ui::CommandButton BTN_RemovePipe{this, "BTN_RemovePipe"};
    platform::ui::CommandButton BTN_RemovePipeAll{this, "BTN_RemovePipeAll"};
    platform::ui::CommandButton BTN_AddJunction{this, "BTN_AddJunction"};
    platform::ui::CommandButton BTN_RemoveJunction{this, "BTN_RemoveJunction"};
    platform::ui::CommandButton BTN_RemoveJunctionAll{this, "BTN_RemoveJunctionAll"};
    platform::ui::CommandButton BTN_AddPipeTransient{this, "BTN_AddPipeTransient"};
    platform::ui::CommandButton BTN_RemovePipeTransient{this, "BTN_RemovePipeTransient"};
    platform::ui::CommandButton BTN_RemovePipeTransientAll{this, "BTN_RemovePipeTransientAll"};
    platform::ui::CommandButton BTN_AddJunctionTransient{this, "BTN_AddJunctionTransient"};
    platform::ui::CommandButton BTN_RemoveJunctionTransient{this, "BTN_RemoveJunctionTransient"};
    platform::ui::CommandButton BTN_RemoveJunctionTransientAll{this, "BTN_RemoveJunctionTransientAll"};
    platform::ui::ScrollBar VSC_PipeList{this, "VSC_PipeList"};
    platform::ui::ScrollBar VSC_JunctionList{this, "VSC_JunctionList"};
    platform::ui::ScrollBar VSC_PipeTransientList{this, "VSC_PipeTransientList"};
    platform::ui::ScrollBar VSC_JunctionTransientList{this, "VSC_JunctionTransientList"};
    // The description boxes of the four list tabs and of the summaries.
    platform::ui::PictureBox PIC_PipeDescription{this, "PIC_PipeDescription"};
    platform::ui::PictureBox PIC_JctDescription{this, "PIC_JctDescription"};
    platform::ui::PictureBox PIC_PipeTransientDescription{this, "PIC_PipeTransientDescription"};
    platform::ui::PictureBox PIC_JunctionTransientDescription{this, "PIC_JunctionTransientDescription"};
    platform::ui::PictureBox PIC_SummaryDescription{this, "PIC_SummaryDescription"};
    // Describes parameter `id` of list tab `table` (0 to 3) in the tab's description box: its header, visual
    // report abbreviation and description; a negative id leaves the box empty.
    void ShowParamDescription(int table, int16_t id);
    // The same for a summary row's parameter, without the visual report line.
    void ShowSummaryDescription(int16_t id);
    platform::ui::ComboBox CMB_PipeUnits{this, "CMB_PipeUnits"};
    platform::ui::ComboBox CMB_JunctionUnits{this, "CMB_JunctionUnits"};
    platform::ui::ComboBox CMB_PipeTransientUnits{this, "CMB_PipeTransientUnits"};
    platform::ui::ComboBox CMB_JunctionTransientUnits{this, "CMB_JunctionTransientUnits"};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_ShowUnusedPipe{this, "CHK_ShowUnusedPipe", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_ShowUnusedJct{this, "CHK_ShowUnusedJct", {0, 1, 2, 3}};

    platform::ui::CheckBox CHK_ShowOptOnly{this, "CHK_ShowOptOnly"};
    platform::ui::CheckBox CHK_HighlightOpt{this, "CHK_HighlightOpt"};
    platform::ui::CheckBox CHK_DontShowOptZero{this, "CHK_DontShowOptZero"};
    platform::ui::CheckBox CHK_GroupPipeCosts{this, "CHK_GroupPipeCosts"};
    platform::ui::CheckBox CHK_ShowSubtotals{this, "CHK_ShowSubtotals"};
    platform::ui::ComboBox CMB_UnitStyle{this, "CMB_UnitStyle"};
    platform::ui::ComboBox CMB_NumDecPlaces0{this, "CMB_NumDecPlaces", 0};
    platform::ui::ComboBox CMB_NumDecPlaces1{this, "CMB_NumDecPlaces", 1};

    platform::ui::ComboBox CMB_Digits{this, "CMB_Digits"};
    platform::ui::ComboBox CMB_Limit{this, "CMB_Limit"};
    platform::ui::ComboBox CMB_AlignmentOptions{this, "CMB_AlignmentOptions"};
    platform::ui::CheckBox CHK_UseExponent{this, "CHK_UseExponent"};
    platform::ui::CheckBox CHK_WrapHeaders{this, "CHK_WrapHeaders"};
    platform::ui::CheckBox CHK_OutputToPrinter{this, "CHK_OutputToPrinter"};
    platform::ui::CheckBox CHK_OutputToFile{this, "CHK_OutputToFile"};
    platform::ui::CheckBox CHK_TransferToInitial{this, "CHK_TransferToInitial"};
    platform::ui::CheckBox CHK_XferVlvState{this, "CHK_XferVlvState"};
    platform::ui::CheckBox CHK_SaveModel{this, "CHK_SaveModel"};
    platform::ui::TextBox TXT_Title{this, "TXT_Title"};
    platform::ui::TextBox TXT_ReferenceInfo{this, "TXT_ReferenceInfo"};
    platform::ui::ComboBox CMB_TimeFormat{this, "CMB_TimeFormat"};
    platform::ui::CheckBox CHK_DB{this, "CHK_DB"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SaveAsDefaults{this, "BTN_SaveAsDefaults", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_UserDefault{this, "BTN_UserDefault", {0, 1}};
    // The user clicked the Database box since the window was last filled.
    bool DatabaseClicked = false;
    platform::ui::Label LBL_Deltas{this, "LBL_Deltas"};
    platform::ui::ListBox LST_Deltas{this, "LST_Deltas"};
    platform::ui::ListBox LST_ShowPipes{this, "LST_ShowPipes"};
    platform::ui::ListBox LST_ShowJcts{this, "LST_ShowJcts"};
    platform::ui::Label LBL_PipeCount{this, "LBL_PipeCount"};
    platform::ui::Label LBL_JctCount{this, "LBL_JctCount"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayPipes{this, "OPT_DisplayPipes", {0, 1}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayJcts{this, "OPT_DisplayJcts", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectPipes{this, "BTN_SelectPipes", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectJcts{this, "BTN_SelectJcts", {0, 1, 2, 3}};
    platform::ui::CommandButton BTN_SelectSpecialPipes{this, "BTN_SelectSpecialPipes"};
    platform::ui::CommandButton BTN_SelectSpecialJcts{this, "BTN_SelectSpecialJcts"};
    platform::ui::Frame FRM_UpstreamJct{this, "FRM_UpstreamJct"};
    platform::ui::Frame FRM_DownstreamJct{this, "FRM_DownstreamJct"};
    platform::ui::ListBox LST_JctList0{this, "LST_JctList", 0};
    platform::ui::ListBox LST_JctList1{this, "LST_JctList", 1};
    platform::ui::OptionButton OPT_Inlet0{this, "OPT_Inlet", 0};
    platform::ui::OptionButton OPT_Outlet0{this, "OPT_Outlet", 0};
    platform::ui::OptionButton OPT_Inlet1{this, "OPT_Inlet", 1};
    platform::ui::OptionButton OPT_Outlet1{this, "OPT_Outlet", 1};
    platform::ui::ComboBox CMB_Parameters{this, "CMB_Parameters"};
    platform::ui::ComboBox CMB_Units{this, "CMB_Units"};
    platform::ui::CommandButton BTN_AddDelta{this, "BTN_AddDelta"};
    platform::ui::CommandButton BTN_RemoveDelta{this, "BTN_RemoveDelta"};
    platform::ui::CommandButton BTN_ClearAllDeltas{this, "BTN_ClearAllDeltas"};
    platform::ui::ScrollBar VSC_DeltaList{this, "VSC_DeltaList"};
    platform::ui::Frame FRM_DisplayType{this, "FRM_DisplayType"};
    platform::ui::Frame FRM_ScenarioNameFormat{this, "FRM_ScenarioNameFormat"};
    platform::ui::Frame FRM_DisplayCurrentScenario{this, "FRM_DisplayCurrentScenario"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayType{this, "OPT_DisplayType", {0, 1}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ScenarioNameFormat{this, "OPT_ScenarioNameFormat", {0, 1}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayCurrentScenario{this, "OPT_DisplayCurrentScenario", {0, 1, 2}};
    platform::ui::CommandButton BTN_SelectScenarios{this, "BTN_SelectScenarios"};
    platform::ui::Grid GRD_ScenarioColors{this, "GRD_ScenarioColors"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_MoveScenario{this, "BTN_MoveScenario", {0, 1}};
    platform::ui::CommandButton BTN_ChangeColor{this, "BTN_ChangeColor"};
    platform::ui::CommandButton BTN_ResetColor{this, "BTN_ResetColor"};
    platform::ui::Label LBL_CommonToAllScenarios{this, "LBL_CommonToAllScenarios"};
    platform::ui::Label LBL_ScenarioOrder{this, "LBL_ScenarioOrder"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};
    platform::ui::Label LBL_SummaryList{this, "LBL_SummaryList"};
    platform::ui::ListBox LST_SummaryList{this, "LST_SummaryList"};
    platform::ui::Label LBL_ShowSummary{this, "LBL_ShowSummary"};
    platform::ui::Grid GRD_ShowSummary{this, "GRD_ShowSummary"};
    platform::ui::Label LBL_SummaryReorder{this, "LBL_SummaryReorder"};
    platform::ui::ScrollBar VSC_SummaryList{this, "VSC_SummaryList"};
    platform::ui::Label LBL_SummaryInstructions{this, "LBL_SummaryInstructions"};
    // "U&se Preferred Units..." of the four list tabs (0 to 3) and of the summaries (4).
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_UsePreferred{this, "BTN_UsePreferred", {0, 1, 2, 3, 4}};
    platform::ui::CommandButton BTN_SelectSummary0{this, "BTN_SelectSummary", 0};
    platform::ui::CommandButton BTN_SelectSummary1{this, "BTN_SelectSummary", 1};
    platform::ui::CommandButton BTN_SelectSummary2{this, "BTN_SelectSummary", 2};
    // The captions of the four list tabs (0 to 3): over the unshown list, over the shown list, over the reorder
    // bar and before the units box.
    platform::ui::ControlArray<platform::ui::Label> LBL_NotShown{this, "LBL_NotShown", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::Label> LBL_ShowOrder{this, "LBL_ShowOrder", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::Label> LBL_Reorder{this, "LBL_Reorder", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::Label> LBL_Units{this, "LBL_Units", {0, 1, 2, 3}};
    // On the Pipe and Junction tabs the unshown parameters are shown in alphabetical order (tab 0, the list) or by
    // category (tab 1, the tree).
    platform::ui::TabDialog TAB_PipeOutput{this, "TAB_PipeOutput", 2};
    platform::ui::TabDialog TAB_JctOutput{this, "TAB_JctOutput", 2};
    // The captions and groups of the General and the Format & Action tabs.
    platform::ui::Label LBL_Title{this, "LBL_Title"};
    platform::ui::Label LBL_ReferenceInfo{this, "LBL_ReferenceInfo"};
    platform::ui::Label LBL_GeneralOutput{this, "LBL_GeneralOutput"};
    platform::ui::Frame FRM_TableFormatting{this, "FRM_TableFormatting"};
    platform::ui::Label LBL_Digits{this, "LBL_Digits"};
    platform::ui::Label LBL_Limit{this, "LBL_Limit"};
    platform::ui::Frame FRM_Actions{this, "FRM_Actions"};
    platform::ui::Frame FRM_CostFormatting{this, "FRM_CostFormatting"};
    platform::ui::Frame FRM_DecimalPlaces{this, "FRM_DecimalPlaces"};
    platform::ui::ControlArray<platform::ui::Label> LBL_NumDecPlaces{this, "LBL_NumDecPlaces", {0, 1}};
    platform::ui::Label LBL_UnitStyle{this, "LBL_UnitStyle"};
    platform::ui::Label LBL_Parameters{this, "LBL_Parameters"};
    platform::ui::Label LBL_DeltaUnits{this, "LBL_DeltaUnits"};
    platform::ui::Label LBL_DeltaReorder{this, "LBL_DeltaReorder"};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_AppDefaults{this, "BTN_AppDefaults"};
    platform::ui::CommandButton BTN_SameAsParent{this, "BTN_SameAsParent"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    // Copies one part of the parent scenario's settings into the window (tool 14: all of them).
    void SameAsParent(int toolId);
    void UsePreferredUnits();
    // 0 the user default, 1 a format file.
    void SaveFormat(int index);
    void LoadFormat(int source);

    // Rows 0 to 14 with a check box in column 0 and the option in column 1; rows 6 to 10 (the valve kinds)
    // are the children of row 5.
    platform::ui::Grid GRD_GeneralOutput{this, "GRD_GeneralOutput"};
    void FillGeneralOptionsGrid();
    bool GeneralOptionChecked(int row) const;
    void SetGeneralOptionChecked(int row, bool on);

    // Summaries 1 to 7 (compressor/fan, valve, heat exchanger, tank, pipe heat transfer, optimized pipe, cost
    // report); element 0 unused. SummaryCount(s) is the size of summary s.
    std::array<std::vector<SummaryRow>, 8> Summaries;
    int16_t SummaryCount(int s) const { return static_cast<int16_t>(Summaries[static_cast<size_t>(s)].size()); }

    // The window's copy of the junction differences; the model's list changes only on OK.
    JctDeltaList WorkDeltas;
    int16_t NumWorkDeltas() const { return WorkDeltas.NumJctDeltas; }

    // The summary the grid shows (1 to 7), -1 while none is chosen.
    int16_t CurrentSummary = -1;
    void ShowEmptySummaryGrid();
    void FillSummaryGrid();
    // The grid's check marks, order and units back into the current summary's rows.
    void StoreSummaryGrid();

    bool IsLoading = false;
    bool ReorderEnabled = true;
    // The units cell of the summary grid whose list is open (both 0 when none).
    int EditCol = 0, EditRow = 0;
    std::string DefaultTitle;

    // Builds the whole window state from OutputControl and the parameter tables; fromLoad -1 when the
    // window loads.
    void LoadOutputControlIntoWindow(int16_t fromLoad);
    void LoadDialogFromOutputControl(bool withDatabase) { LoadOutputControlIntoWindow(withDatabase ? -1 : 0); }
    // The built-in defaults into the window state (the Default button).
    void SetApplicationDefaults();
    // The window state into OutputControl and the parameter tables.
    void ApplyDialogToOutputControl(bool withDatabase);
    // The Inlet/Outlet/Average/Other filter of the unused lists: kind 0 pipes, 1 junctions.
    bool IsUnusedParameterShown(const std::string& name, int16_t kind);

private:
    struct Snapshot;
    // One list chooser: tab 0 pipe, 1 junction, 2 pipe transient, 3 junction transient.
    struct Chooser {
        platform::ui::ListBox& shown;
        platform::ui::ListBox& unused;
        platform::ui::TreeView* tree;
        platform::ui::ScrollBar& bar;
        platform::ui::ComboBox& units;
        platform::ui::PictureBox& description;
    };
    void unusedClicked(int table);
    // A parameter node selects its entry alone in the unshown list; a group node deselects every entry.
    void treeClicked(int table);
    void treeDoubleClicked(int table);
    void printDescription(platform::ui::PictureBox& box, const std::string& description);
    Chooser chooser(int table);
    void addParameters(int table);
    void removeParameter(int table);
    void removeAllParameters(int table);
    void returnToUnused(int table, COutputParam& p);
    void refillUnused(int table);
    void shownClicked(int table);
    void reorder(int table);
    void unitsClicked(int table);
    void setBarMax(platform::ui::ScrollBar& bar, int max);
    void summaryChosen();
    // Selections tab: kind 2 pipes, 1 junctions.
    void showAllObjects(int16_t kind);
    void objectButton(int16_t kind, int index);
    void displayOption(int16_t kind, int index);
    void updateObjectCount(int16_t kind);
    void deltaParameterChosen();
    void fillScenarioGrid();
    void displayTypeChosen(int index);
    void selectScenarios();
    void moveScenario(int index);
    void changeColor();
    void resetColors();
    void setMoveButtons();
    // The row of the last mouse press on the scenario grid; the heading row until the user presses on a row.
    int lastGridMouseRow_ = 0;
    void addDelta();
    void removeDelta();
    void clearAllDeltas();
    void reorderDelta();
    void generalOptionEdited(int row);
    void titleChanged();
    void summaryReorder();
    // The Select Special window starts from the list's selection; its choice replaces it unless cancelled.
    void selectSpecial(int16_t kind);
    // Entering a summary cell: the check cells unless "NA", never the name, the units cell with its family's
    // units as the list unless the parameter has no units.
    void summaryBeforeEdit(platform::ui::EventArgs& args);
    void summaryStartEdit(platform::ui::EventArgs& args);
    void summaryClicked(platform::ui::EventArgs& args);
    void summaryCellEntered();
    void selectSummaryRows(int how);
    bool fillingUnits_ = false;

    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(platform::ui::EventArgs& args);
    void BTN_OK_Click();
    void BTN_Cancel_Click();

    void fillFormatCombos();
    void placeTabControls();
    void layOutDialog();
    void showTab(int tab, int previous);
    void loadMainTable(int table);
    void loadSummaryWithTwin(int s);
    void loadSingleSummary(int s);
    void defaultMainTable(int table);
    void defaultSummary(int s);
    void applyMainTable(int table);
    void applySummaries();
    void addTreeParameter(platform::ui::TreeView& tree, const COutputParam& p, char keyLetter);
    void addGroupNodes(platform::ui::TreeView& tree, bool onlyWithParameters, int16_t kind);
    std::string defaultUnitFor(int table, const COutputParam& p);

    Model model_;
    std::unique_ptr<Snapshot> snapshot_;
};
