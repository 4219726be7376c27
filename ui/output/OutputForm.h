// The Output window: General, Pipes and Junctions sections, each a tab strip over the grids and lists
// that the output builders fill. The window computes nothing itself; it holds what the builders write,
// its warning level, the time text of extended-time steps and the internal-results pipe list.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "files/Model.h"
#include "files/OutputTimeSteps.h"
#include "solver/flow/SolverChemLibConcentrations.h"
#include "solver/results/GeneralOutputLists.h"
#include "solver/results/PipeDesignAlerts.h"
#include "ui/dialogs/units/UnitChangeOutputWindow.h"

class COutputParam;

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The window's primary-window code, which routines shared with the Model Data window take.
inline constexpr int16_t kOutputWindowCode = 3;

// One pipe as the internal-results list offers it.
struct OutputPipeEntry {
    int16_t Index = 0;
    int16_t Number = 0;
    std::string Name;
    bool ShowInOutput = true;
};

class OutputForm;

// What the Output window asks of the main window: which primary window is active, its menus and window
// switcher, whether a tool is enabled, the section view chosen on its command bar, whether it is minimised, and
// the help. Registered as Link<OutputWindowShell>; without it the window only shows or hides its own controls.
class OutputWindowShell {
public:
    virtual ~OutputWindowShell() = default;
    virtual int16_t PrimaryWindowActive() const = 0;
    virtual void SetPrimaryWindowActive(int16_t windowCode) = 0;
    virtual void UpdateMenusForWindow(int16_t windowCode) = 0;
    virtual void UpdatePrimaryWindowTools() = 0;
    virtual bool IsToolEnabled(int32_t toolId) const = 0;
    virtual void ShowHelpTopic(int32_t contextId) = 0;
    // The list index of the Output band's view combo (tool 417): 0 all sections, 1 pipes and junctions, 2 pipes,
    // 3 junctions, 4 general.
    virtual int16_t OutputViewChoice() const { return 0; }
    // Chooses the view that shows the General, Pipes and Junctions sections (choice 0).
    virtual void ShowAllOutputSections() {}
    virtual bool MainWindowMinimised() const { return false; }
    // The main window's inner size (twips), by which the Output window is first placed; 0 when unknown.
    virtual int MainInnerWidth() const { return 0; }
    virtual int MainInnerHeight() const { return 0; }
    // Brings the main window to the foreground when a modal dialog over it closes.
    virtual void BringMainWindowForward() {}
    // The main window's command bar, which sees every key of the window first; null when there is none.
    virtual platform::ui::CommandBar* MainCommandBar() { return nullptr; }
    // The program's folder, with its trailing separator.
    virtual std::string ProgramFolder() const { return {}; }
    // After a new tool layout: the toolbar combos filled again and the recent files read again.
    virtual void SetupAllToolbarCombos() {}
    virtual void ReadRecentFiles() {}
    // 1 when goal seek and control is in use.
    virtual int16_t VqkAccess() const { return 0; }
    // The general options window shown modally: the chosen option, or -1 when the user cancelled.
    virtual int ShowGeneralOptions(const std::string& caption, const std::string& explanation, int32_t helpContext,
                                   const std::vector<std::string>& options, int preselected) {
        (void)caption;
        (void)explanation;
        (void)helpContext;
        (void)options;
        (void)preselected;
        return -1;
    }
    // Clears the results without asking, after a change of the settings they came from.
    virtual void ClearResultsAfterChange() {}
};

// The quick graph window of a model's results: plots a block of rows of a grid, or the internal results of one pipe.
class OutputQuickGraph {
public:
    virtual ~OutputQuickGraph() = default;
    virtual void ShowGridData(const Model& model, platform::ui::Grid& grid, int firstRow, int lastRow, int xCol, int yCol,
                              const std::string& title) = 0;
    virtual void ShowInternalResults(const Model& model, platform::ui::Grid& grid, int firstRow, int lastRow, int xCol,
                                     int yCol, const std::string& title) = 0;
};

// The goal seek and control optimizer's relative finite-difference step size.
class GoalSeekFiniteDifference {
public:
    virtual ~GoalSeekFiniteDifference() = default;
    virtual double RelativeFiniteDifferenceStep() const = 0;
    virtual void SetRelativeFiniteDifferenceStep(double step) = 0;
};

// The tools of the grids' pop-up menu.
inline constexpr int kQuickGraphTool = 1;
inline constexpr int kChangeUnitsTool = 2;
inline constexpr char kQuickGraphBand[] = "QuickGraph";

// The command bar's view combo of the Output band.
inline constexpr int32_t kOutputViewTool = 417;

// The main window's window-layout tool, and the help topic of the warnings list.
inline constexpr int32_t kWindowLayoutTool = 1208;
inline constexpr int32_t kWarningsHelpContext = 588;

class OutputForm : public platform::ui::Form, public OUTPUT::TimeStepLabelWindow {
public:
    // The window shows the results of the model it is made with: the document's, whichever file it holds.
    explicit OutputForm(Model model);
    ~OutputForm() override;
    const Model& model() const { return model_; }

    platform::ui::TabStrip TBS_OutputGeneral{this, "TBS_OutputGeneral"};
    platform::ui::ListBox LST_GeneralOutput{this, "LST_GeneralOutput"};
    platform::ui::ListBox LST_GeneralWarnings{this, "LST_GeneralWarnings"};
    platform::ui::ListBox LST_SonicChoking{this, "LST_SonicChoking"};
    platform::ui::ListBox LST_EventMessagesByJct{this, "LST_EventMessagesByJct"};
    platform::ui::ListBox LST_EventMessagesByTime{this, "LST_EventMessagesByTime"};
    platform::ui::Grid GRD_CostReport{this, "GRD_CostReport"};
    platform::ui::Grid GRD_VQKVariables{this, "GRD_VQKVariables"};
    platform::ui::Grid GRD_VQKGoals{this, "GRD_VQKGoals"};

    platform::ui::TabStrip TBS_OutputPipes{this, "TBS_OutputPipes"};
    platform::ui::Grid GRD_PipeOutput{this, "GRD_PipeOutput"};
    platform::ui::Grid GRD_PipeInternal{this, "GRD_PipeInternal"};
    platform::ui::ComboBox CMB_PipeInternal{this, "CMB_PipeInternal"};
    platform::ui::Grid GRD_TransientPipeOutput{this, "GRD_TransientPipeOutput"};
    platform::ui::Grid GRD_PipeOptOutput{this, "GRD_PipeOptOutput"};
    platform::ui::Grid GRD_PipeConstraints{this, "GRD_PipeConstraints"};
    platform::ui::Grid GRD_PipeDBSource{this, "GRD_PipeDBSource"};
    platform::ui::Grid GRD_PipeComposition{this, "GRD_PipeComposition"};
    platform::ui::Grid GRD_PipeHeatTransfer{this, "GRD_PipeHeatTransfer"};

    platform::ui::TabStrip TBS_OutputJunctions{this, "TBS_OutputJunctions"};
    platform::ui::Grid GRD_JunctionLoss{this, "GRD_JunctionLoss"};
    platform::ui::Grid GRD_JunctionTransient{this, "GRD_JunctionTransient"};
    platform::ui::Grid GRD_JctComposition{this, "GRD_JctComposition"};
    platform::ui::Grid GRD_JunctionDBSource{this, "GRD_JunctionDBSource"};

    platform::ui::Label LBL_Directions{this, "LBL_Directions"};
    // Holds the grids' pop-up menu: the quick-graph and change-units tools.
    platform::ui::CommandBar ABR_QuickGraph{this, "ABR_QuickGraph"};
    // The time bar of extended-time models; the window handles no event of its buttons or slider.
    platform::ui::PictureBox PIC_TimeStep{this, "PIC_TimeStep"};
    platform::ui::Label LBL_TimeStep{this, "LBL_TimeStep"};
    platform::ui::Slider SLD_TimeStep{this, "SLD_TimeStep"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_TimeStep{this, "BTN_TimeStep", {0, 1, 2, 3}};

    // GRD_Summary(1..11); null outside.
    platform::ui::Grid* GRD_Summary(int index) const;
    // GRD_JunctionOutput(0) the all-junction table, (t) the table of junction type t when the program offers
    // that type; null for any other code, so a builder never writes to a grid that does not exist.
    platform::ui::Grid* GRD_JunctionOutput(int jctType) const;
    // GRD_JctConstraints(0), (17) and (9); null for any other index.
    platform::ui::Grid* GRD_JctConstraints(int index) const;

    // Grid tag texts by which the pop-up menu recognises a table.
    static std::string GridTagPipe() { return "Pipe Output"; }
    static std::string GridTagPipeInternal() { return "Internal Pipe Results"; }
    static std::string GridTagPipeTransient() { return "Pipe Transient"; }
    static std::string GridTagPipeComposition() { return "Pipe Composition"; }
    static std::string GridTagPipeHeatTransfer() { return "Pipe Heat Transfer"; }
    static std::string GridTagPipeOptimization() { return "Pipe Optimization"; }
    static std::string GridTagPipeConstraints() { return "Pipe Constraints"; }
    static std::string GridTagPipeDatabaseSource() { return "Pipe Database Source"; }
    static std::string GridTagJct() { return "Junction Output"; }
    static std::string GridTagJctTransient() { return "Junction Transient"; }
    static std::string GridTagJctComposition() { return "Junction Composition"; }
    static std::string GridTagJctOptimization() { return "Junction Optimization"; }
    static std::string GridTagJctConstraints() { return "Junction Constraints"; }
    static std::string GridTagJctDatabaseSource() { return "Junction Database Source"; }
    static std::string GridTagJctMultiLoss() { return "Junction Losses"; }
    static std::string GridTagJctAll(int jctType);
    static std::string GridTagSummary(int index);

    // The highest severity of the current output: setting stores only a higher level.
    int16_t WarningLevel() const { return warningLevel_; }
    void WarningLevel(int16_t level);
    void ClearWarningLevel() { warningLevel_ = 0; }
    int16_t VQKWarning = 0;
    int32_t CurrentStep = 0;
    float CurrentTime = 0.0f;
    int16_t PipeInletParams = 1, PipeOutletParams = 1, PipeAvgParams = 1, PipeOtherParams = 1;
    int16_t JctInletParams = 1, JctOutletParams = 1, JctAvgParams = 0, JctOtherParams = 1;

    // The directions to run the model, worded for the model's scenario output.
    void ShowLabelDirections(const Model& model);
    void HideLabelDirections();
    // Laid out as its activation lays it out with results, for results just built: their owner marks them as
    // existing only once their build has returned, and an activation before then hid every table.
    void ActivateWithResults(const Model& model) { activate(model, true); }
    // 0 every area, 1 General, 2 Pipes, 3 Junctions. A cleared General area shows the model's directions.
    void ClearOutputFormCtrls(const Model& model, int16_t areaCode);
    // The Pipes (2) or Junctions (3) area alone, which a table build clears before it fills the area again.
    void ClearOutputTables(int16_t areaCode);
    // The simulation time of an extended-time step in the output's time format.
    std::string CurrentTimeText(int32_t localTimeStep, bool showTimeUnits) const;
    // Pipes shown in output, by ascending number, each item's data its index; the first is selected.
    void FillPipeNumbers(platform::ui::ComboBox& combo, const std::vector<OutputPipeEntry>& pipes);

    // Colours the pipe-table cells of breached design alerts yellow and marks the table as holding marked cells.
    void MarkDesignAlertCells(const std::vector<SOLVMOD::MarkedCell>& cells);

    // The first identifier of a table kind's chosen list whose parameter shows in the grid column; -1 when none
    // does or the kind has no list.
    int16_t GetOutputParameterAtColumn(const Model& model, int16_t kind, int column) const;
    // The block of rows around the grid's mouse row that show one object, with x column 0, y the mouse column
    // and a title by table kind; false when the mouse is over the header row or label column.
    bool SetGraphSelection(const Model& model, platform::ui::Grid& grid, int16_t kind, int16_t objIndex);
    struct GraphSelection {
        int FirstRow = 0, LastRow = 0, XColumn = 0, YColumn = 0;
        std::string Title;
    };
    const GraphSelection& CurrentGraphSelection() const { return graph_; }
    // After a goal seek warning: offers finer solution tolerances and another finite-difference step.
    void AdjustVQKParameters(const Model& model);

    // What the Change Units dialog reads of this window (UnitChangeOutputWindow), the model's catalogue and
    // settings read from the model the dialog is opened for.
    OutputParamUnits* OutputParameter(const Model& model, int16_t objType, int16_t summaryGridIndex, int16_t index);
    platform::ui::Grid* OutputGrid(int16_t objType, int16_t summaryGridIndex);
    int JunctionTabCount() const;
    int JunctionTabTag(int tab) const;
    platform::ui::Grid* JunctionGrid(int gridIndex);
    int GetHeaderColumnWidth(platform::ui::Grid& grid, int col, bool headingOnly);
    void ArrangeOutputWindow();
    int16_t NumberOfTableFluids() const;

    // The time label of the time bar, measured in the label's own font.
    int32_t MeasureLabelText(const std::string& text) override;
    std::string StepTimeText(int32_t step) override;
    void SetLabelWidth(int32_t pixels) override;

    // Copies what the general builders wrote into the General section, adding its tabs.
    void ShowGeneralLists(const SOLVMOD::GeneralOutputLists& lists);
    // After every section wrote: both lists red from level 3, the Warnings tab selected when anything was
    // reported, else the General tab. Returns true when the window must show all three sections.
    bool ColourWarnings(int16_t sectionLayout);

private:
    Model model_;
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void activate(const Model& model, bool withResults);
    void resize(const Model& model, bool withResults);
    void Form_QueryUnload(platform::ui::EventArgs& args);
    void LST_GeneralOutput_LostFocus();
    void LST_GeneralWarnings_KeyDown(platform::ui::EventArgs& args);
    void CMB_PipeInternal_Click();

    // Interaction with the grids.
    void ConnectGridEvents(platform::ui::Grid& grid);
    void Grid_MouseUp(platform::ui::Grid& grid, platform::ui::EventArgs& args);
    void Grid_MouseDown(platform::ui::Grid& grid, platform::ui::EventArgs& args);
    void Grid_DblClick(platform::ui::Grid& grid);
    void Grid_KeyDown(platform::ui::Grid& grid, platform::ui::EventArgs& args);
    void PipeOutput_AfterMoveColumn(int col, int position);
    void Form_KeyDown(platform::ui::EventArgs& args);
    void ABR_QuickGraph_Click(int toolId);
    void OpenUnitsDialog(const Model& model, int16_t applyTo, int16_t objType, int16_t identifier, int16_t tabIndex,
                         int column, int16_t summaryIndex);
    void DoubleClickHeaderOnly(const Model& model, platform::ui::Grid& grid, float slot, int16_t kind, int16_t objType,
                               const platform::ui::TabStrip& tabs, int16_t summaryIndex);
    void ShowGridMenu(platform::ui::Grid& grid, float x, float y, bool quickGraphShown, bool changeUnitsShown);
    int SummaryIndexOf(const platform::ui::Grid& grid) const;
    int JunctionTypeOf(const platform::ui::Grid& grid) const;

    std::array<std::unique_ptr<platform::ui::Grid>, 12> summaries_;
    std::array<std::unique_ptr<platform::ui::Grid>, 28> junctionGrids_;
    std::unique_ptr<platform::ui::Grid> jctConstraints0_, jctConstraints17_, jctConstraints9_;
    int16_t warningLevel_ = 0;
    std::vector<OutputPipeEntry> listedPipes_;

    float mouseUpJunction_ = 0, mouseUpPipe_ = 0, mouseUpSummary_ = 0;  // twips within the grid
    bool popupShown_ = false;
    platform::ui::Grid* menuGrid_ = nullptr;
    GraphSelection graph_;
    std::map<const COutputParam*, std::unique_ptr<OutputParamUnits>> paramUnits_;
};

// The Change Units dialog's view of the Output window for one model: that model's catalogues and output settings,
// the window's grids and tabs.
class OutputUnitsWindow final : public UnitChangeOutputWindow {
public:
    OutputUnitsWindow(OutputForm& form, const Model& model);
    OutputParamUnits* OutputParameter(int16_t objType, int16_t summaryGridIndex, int16_t index) override;
    platform::ui::Grid* OutputGrid(int16_t objType, int16_t summaryGridIndex) override;
    int JunctionTabCount() const override;
    int JunctionTabTag(int tab) const override;
    platform::ui::Grid* JunctionGrid(int gridIndex) override;
    int GetHeaderColumnWidth(platform::ui::Grid& grid, int col, bool headingOnly) override;
    void ArrangeOutputWindow() override;
    bool WrapHeaders() const override;
    int16_t NumberFormatSetting() const override;
    bool TracksConcentrations() const override;
    int16_t NumberOfTableFluids() const override;
    int16_t FluidDatabaseSource() const override;
    ChemLib::MixtureModuleState& Mixture() override;
    ChemLib::ObjectConcentrations& Concentrations() override;
    const Units::UnitsModelModuleState& ModelUnits() const override { return model_.ModelUnits(); }
    Units::ReferenceDensities ReferenceDensities() const override;

private:
    OutputForm& form_;
    Model model_;
    // Bound again at each ask: the shown run may have been replaced since the last.
    std::optional<SOLVMOD::SolverChemLibConcentrations> concentrations_;
};

// Shows the control behind the selected tab of one section of a result window (3 the Output window).
namespace INPUTMOD {
void ShowSelectedGeneralTab(OutputForm& form);
void ShowSelectedPipeTab(OutputForm& form);
void ShowSelectedJctTab(OutputForm& form);
}  // namespace INPUTMOD
