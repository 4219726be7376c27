// The Select Graph Data window: what the Graph Results window plots (one graph type per tab), and the saved
// graph sets of the model. Profiles along flow paths are ordered here and drawn by TransientGraph.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "ui/graphs/CGraphSet.h"
#include "ui/graphs/GraphForm.h"
#include "ui/graphs/GraphLabels.h"

namespace platform::graph {
class GraphControl;
}

namespace GRAPHICS {

// A chain of pipes put in flow order: the pipes, the junctions one more than the pipes, and why the chain is
// refused (empty when it is one continuous path).
struct OrderedFlowPath {
    std::vector<int16_t> Pipes;
    std::vector<int16_t> Jcts;
    std::string Message;
};
// Orders the pipes (numbers) into one continuous path along the last solution's flow.
OrderedFlowPath CheckFlowPathContinuity(const Model& model, const std::vector<int16_t>& pipeNumbers);
// Every how many profile points one is plotted, so that no plot exceeds 32000 points and all plots together
// stay within 128000.
int32_t ProfileSkipFactor(int32_t points, int32_t plots);

}  // namespace GRAPHICS

class GraphDataForm : public platform::ui::Form {
public:
    // Draws the model's results on the graph given (the Graph Results graph in the program).
    GraphDataForm(Model model, platform::graph::GraphControl& graph);
    // The model whose pipes, junctions and results the window shows, and whose file its edits mark changed.
    const Model& ShownModel() const { return model_; }

    platform::ui::TabDialog TAB_Specs{this, "TAB_Specs", 4};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3}};
    platform::ui::Label LBL_GraphSets{this, "LBL_GraphSets"};
    platform::ui::ListBox LST_GraphSets{this, "LST_GraphSets"};
    platform::ui::CommandButton BTN_SaveSet{this, "BTN_SaveSet"};
    platform::ui::CommandButton BTN_SaveSetAs{this, "BTN_SaveSetAs"};
    platform::ui::CommandButton BTN_LoadSet{this, "BTN_LoadSet"};
    platform::ui::CommandButton BTN_DeleteSet{this, "BTN_DeleteSet"};
    platform::ui::CommandButton BTN_ChangeSetName{this, "BTN_ChangeSetName"};
    platform::ui::CheckBox CHK_ShowLegend{this, "CHK_ShowLegend"};
    platform::ui::CheckBox CHK_ResetAllColors{this, "CHK_ResetAllColors"};
    platform::ui::CheckBox CHK_ResetAllLabels{this, "CHK_ResetAllLabels"};
    platform::ui::CommandButton BTN_Info{this, "BTN_Info"};
    platform::ui::CommandButton BTN_Show{this, "BTN_Show"};

    // The Graph Results window's directions, hidden once a graph is shown; null when the graph has no window.
    platform::ui::Label* GraphDirections = nullptr;
    // The Graph Results window: its animation stops at a Show, and it knows when a curve is being solved; null
    // when the graph has no window.
    GraphForm* GraphWindow = nullptr;
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    // Profile tab.
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ProfilePath{this, "OPT_ProfilePath", {0, 1}};
    platform::ui::Frame FRM_ComponentsProfile{this, "FRM_ComponentsProfile"};
    platform::ui::ListBox LST_PipesProfile{this, "LST_PipesProfile"};
    platform::ui::Grid GRD_PipesProfile{this, "GRD_PipesProfile"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectListProfile{
        this, "BTN_SelectListProfile", {0, 1, 2, 3, 4}};
    platform::ui::Label LBL_ParametersProfile{this, "LBL_ParametersProfile"};
    platform::ui::ListBox LST_ParametersProfile{this, "LST_ParametersProfile"};
    platform::ui::Frame FRM_ParameterProfile{this, "FRM_ParameterProfile"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ParameterProfile{
        this, "OPT_ParameterProfile", {0, 1, 2, 4, 5}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_AnimateTime{this, "CHK_AnimateTime", {2}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_DesignAlerts{this, "CHK_DesignAlerts", {2}};
    // Selected-solutions tab.
    platform::ui::Frame FRM_ComponentsSelectedSolutions{this, "FRM_ComponentsSelectedSolutions"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ComponentsSelectedSolutions{
        this, "OPT_ComponentsSelectedSolutions", {0, 1}};
    platform::ui::ListBox LST_ComponentsSelectedSolutions{this, "LST_ComponentsSelectedSolutions"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectListSelected{
        this, "BTN_SelectListSelected", {0, 1, 2, 3, 4}};
    platform::ui::Frame FRM_FilterParamsSelectedSolutions{this, "FRM_FilterParamsSelectedSolutions"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_FilterParamsSelectedSolutions{
        this, "OPT_FilterParamsSelectedSolutions", {0, 1}};
    platform::ui::Label LBL_ParametersSelectedSolutions{this, "LBL_ParametersSelectedSolutions"};
    platform::ui::ListBox LST_ParametersSelectedSolutions{this, "LST_ParametersSelectedSolutions"};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_XUnits{this, "CMB_XUnits", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_YUnits{this, "CMB_YUnits", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::Label> LBL_XUnits{this, "LBL_XUnits", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::Label> LBL_YUnits{this, "LBL_YUnits", {0, 1, 2, 3}};
    // System curve tab.
    platform::ui::Label LBL_SystemCurveJct{this, "LBL_SystemCurveJct"};
    platform::ui::ListBox LST_JunctionsSystemCurve{this, "LST_JunctionsSystemCurve"};
    platform::ui::Frame FRM_FlowRangeSystem{this, "FRM_FlowRangeSystem"};
    platform::ui::Label LBL_StartSystem{this, "LBL_StartSystem"};
    platform::ui::TextBox TXT_StartSystemCurve{this, "TXT_StartSystemCurve"};
    platform::ui::Label LBL_StartUnitsSystem{this, "LBL_StartUnitsSystem"};
    platform::ui::Label LBL_EndSystem{this, "LBL_EndSystem"};
    platform::ui::TextBox TXT_EndSystemCurve{this, "TXT_EndSystemCurve"};
    platform::ui::Label LBL_EndUnitsSystem{this, "LBL_EndUnitsSystem"};
    platform::ui::Label LBL_DataPointsSystem{this, "LBL_DataPointsSystem"};
    platform::ui::ComboBox CMB_DataPointsSystem{this, "CMB_DataPointsSystem"};
    platform::ui::Frame FRM_SearchLogicSystem{this, "FRM_SearchLogicSystem"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SearchLogicSystem{this, "OPT_SearchLogicSystem", {0, 1}};
    platform::ui::Frame FRM_ValveStateChangesSystem{this, "FRM_ValveStateChangesSystem"};
    platform::ui::CheckBox CHK_ValveStateChangesSystem{this, "CHK_ValveStateChangesSystem"};

    // Compressor/fan curve tab.
    platform::ui::Frame FRM_PumpSystemType{this, "FRM_PumpSystemType"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_PumpSystemType{this, "OPT_PumpSystemType", {0, 1, 2}};
    platform::ui::Label LBL_PumpHeader{this, "LBL_PumpHeader"};
    platform::ui::ListBox LST_SinglePumps{this, "LST_SinglePumps"};
    platform::ui::ListBox LST_MultiplePumps{this, "LST_MultiplePumps"};
    platform::ui::CommandButton BTN_SelectAllPumpSystem{this, "BTN_SelectAllPumpSystem"};
    platform::ui::CommandButton BTN_SelectNonePumpSystem{this, "BTN_SelectNonePumpSystem"};
    platform::ui::Label LBL_ControlValveHeader{this, "LBL_ControlValveHeader"};
    platform::ui::ListBox LST_ControlValves{this, "LST_ControlValves"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectAll{this, "BTN_SelectAll", {3}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_None{this, "BTN_None", {3}};
    platform::ui::Frame FRM_FlowRangePumpSystem{this, "FRM_FlowRangePumpSystem"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_FlowRangePumpSystem{this, "OPT_FlowRangePumpSystem", {0, 1}};
    platform::ui::Label LBL_StartPumpSystem{this, "LBL_StartPumpSystem"};
    platform::ui::TextBox TXT_StartPumpSystemCurve{this, "TXT_StartPumpSystemCurve"};
    platform::ui::Label LBL_StartUnitsPumpSystem{this, "LBL_StartUnitsPumpSystem"};
    platform::ui::Label LBL_EndPumpSystem{this, "LBL_EndPumpSystem"};
    platform::ui::TextBox TXT_EndPumpSystemCurve{this, "TXT_EndPumpSystemCurve"};
    platform::ui::Label LBL_EndUnitsPumpSystem{this, "LBL_EndUnitsPumpSystem"};
    platform::ui::Label LBL_DataPointsPumpSystem{this, "LBL_DataPointsPumpSystem"};
    platform::ui::ComboBox CMB_DataPointsPumpSystem{this, "CMB_DataPointsPumpSystem"};
    platform::ui::Frame FRM_ValveStateChangesPumpSystem{this, "FRM_ValveStateChangesPumpSystem"};
    platform::ui::CheckBox CHK_ValveStateChangesPumpSystem{this, "CHK_ValveStateChangesPumpSystem"};

    // One entry of the compressor or control valve list.
    struct CurveListEntry {
        int16_t Number = 0;
        std::string Name, FlowText, FlowUnits, ListText;
        double MaxFlow = 0.0;
    };
    std::vector<CurveListEntry> CompressorEntries, ControlValveEntries;

    // The graph-type texts of the "?..." button.
    static const char* const kInfoTexts[4];

    int16_t CurrentGraphType = 0;
    int16_t LastShownGraphType = -1;
    bool ResetStylesPending = true;
    bool YScaleResetPending = false;
    bool KeepSetStyles = false;
    int16_t SelectionState = 0;
    bool SetLoaded = false;
    GraphLabelState Labels;
    CGraphSet FormGraphSet;

    // The tabs beside the graph sets, the closing buttons below.
    void LayOutDialog();
    void ShowGraphTypes(int16_t graphType);
    void SetSelectionState(int16_t state);
    // Builds the profile graph; with countOnly only checks the selection and sets up the plots.
    void ShowProfileGraph(const Model& model, bool& error, bool countOnly);
    // Plots the chosen parameters at the chosen pipes or junctions of the last solution.
    void ShowSelectedSolutionsGraph(bool& error);
    void FillSelectedSolutionParameterList(const Model& model);
    // The system curve of the chosen boundary junction, solved silently; the graph is written only on success.
    void GenerateSystemCurve(bool& error);
    void FillSystemCurveJunctionList(const Model& model);
    // The compressor against system curve: input checked, then one compressor or a composite of several.
    void CheckCompressorCurveInput(bool& error);
    // -1 when every chosen compressor runs on its curve, so that the curve is plotted; else 0.
    int16_t IsCompressorCurvePlotted() const;
    void SetupCompressorTab(const Model& model);
    void FillCompressorFlows(const Model& model);
    void FillControlValveFlows(const Model& model);
    void OPT_PumpSystemType_Click(int index);
    void OPT_FlowRangePumpSystem_Click(int index);
    void PumpList_Click(bool multiple);
    void BTN_SelectPumpSystem_Click(bool all);
    void BTN_SelectControlValves_Click(bool all);
    void CMB_XUnits0_Click();
    // The system curve's range units follow its flow unit list.
    void ShowSystemRangeUnits();
    // One grid row and profile flow path for each group whose pipes form one continuous path.
    void SetupGroupPathGrid(const Model& model);
    void OPT_ProfilePath_Click(int index);
    void GRD_PipesProfile_BeforeEdit(int row, int col);
    void GRD_PipesProfile_AfterEdit(int row, int col);
    void StoreSelectionInSet(const Model& model);
    void ApplySetToSelection(const Model& model);
    void FillGraphSetList();

    void Form_Load();
    void Form_Activate();
    void BTN_Show_Click();
    void BTN_Cancel_Click();
    void TAB_Specs_Click();
    void LST_ParametersProfile_Click();
    void OPT_ParameterProfile_Click(int index);
    void BTN_SelectListProfile_Click(int index);
    void OPT_ComponentsSelectedSolutions_Click(int index);
    void LST_ParametersSelectedSolutions_Click();
    void BTN_SelectListSelected_Click(int index);
    // The Select Special window chooses the entries of a pipe (pipes) or junction list; false when cancelled.
    bool SelectListBySpecial(platform::ui::ListBox& list, bool pipes);
    void BTN_SaveSetAs_Click();
    void BTN_SaveSet_Click();
    void BTN_LoadSet_Click();
    void BTN_DeleteSet_Click();
    void BTN_ChangeSetName_Click();
    void LST_GraphSets_Click();

private:
    GraphLabelChoices choices() const;
    int16_t pumpCurveType() const;
    void wireCompressorTab();
    // The curve tabs' part of storing and applying a graph set.
    void storeCurveSelection();
    void applyCurveSelection();
    std::vector<int16_t> selectedCompressorNumbers() const;
    void plotProfiles(const Model& model, bool& error, int16_t option);
    bool steadyOnly() const;
    int16_t chosenParameterOption() const;
    // The name window until a new, non-empty name or Cancel; false when cancelled.
    bool askSetName(std::string& name);
    bool selectedJunctions() const;
    std::vector<int16_t> selectedPipeNumbers(const Model& model) const;
    Model model_;
    platform::graph::GraphControl& graph_;
    std::vector<bool> parameterSelection_;
};

// Shows the Select Graph Data window for the Graph Results graph, loading it on first use.
class GraphDataSelectionConnection : public GraphDataSelection {
public:
    explicit GraphDataSelectionConnection(GraphForm& graphWindow) : graphWindow_(graphWindow) {}
    void ShowSelectGraphData(const Model& model) override;

private:
    GraphForm& graphWindow_;
    // Loaded on first use and then only hidden, so that the choices persist between uses.
    std::unique_ptr<GraphDataForm> window_;
};
