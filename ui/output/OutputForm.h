// The Output window: General, Pipes and Junctions sections, each a tab strip over the grids and lists
// that the output builders fill. The window computes nothing itself; it holds what the builders write,
// its warning level, the time text of extended-time steps and the internal-results pipe list.
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "solver/results/GeneralOutputLists.h"
#include "solver/results/PipeDesignAlerts.h"

#include <array>
#include <cstdint>
#include <memory>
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
// switcher, whether a tool is enabled, the arrangement of the window's sections and the help. Registered as
// Link<OutputWindowShell>; without it the window only shows or hides its own controls.
class OutputWindowShell {
public:
    virtual ~OutputWindowShell() = default;
    virtual int16_t PrimaryWindowActive() const = 0;
    virtual void SetPrimaryWindowActive(int16_t windowCode) = 0;
    virtual void UpdateMenusForWindow(int16_t windowCode) = 0;
    virtual void UpdatePrimaryWindowTools() = 0;
    virtual bool IsToolEnabled(int32_t toolId) const = 0;
    virtual void ArrangeOutputWindow(OutputForm& form) = 0;
    virtual void ShowHelpTopic(int32_t contextId) = 0;
};

// The main window's window-layout tool, and the help topic of the warnings list.
inline constexpr int32_t kWindowLayoutTool = 1208;
inline constexpr int32_t kWarningsHelpContext = 588;

class OutputForm : public platform::ui::Form {
public:
    OutputForm();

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
    platform::ui::Label LBL_TimeStep{this, "LBL_TimeStep"};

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

    // -1 shows the directions label, any other value hides it.
    void ShowLabelDirections(int16_t state);
    // 0 every area, 1 General, 2 Pipes, 3 Junctions.
    void ClearOutputFormCtrls(int16_t areaCode);
    // The simulation time of an extended-time step in the output's time format.
    std::string CurrentTimeText(int32_t localTimeStep, bool showTimeUnits) const;
    // Pipes shown in output, by ascending number, each item's data its index; the first is selected.
    void FillPipeNumbers(platform::ui::ComboBox& combo, const std::vector<OutputPipeEntry>& pipes);

    // Colours the pipe-table cells of breached design alerts yellow and marks the table as holding marked cells.
    void MarkDesignAlertCells(const std::vector<SOLVMOD::MarkedCell>& cells);

    // Copies what the general builders wrote into the General section, adding its tabs.
    void ShowGeneralLists(const SOLVMOD::GeneralOutputLists& lists);
    // After every section wrote: both lists red from level 3, the Warnings tab selected when anything was
    // reported, else the General tab. Returns true when the window must show all three sections.
    bool ColourWarnings(int16_t sectionLayout);

private:
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_QueryUnload(platform::ui::EventArgs& args);
    void LST_GeneralOutput_LostFocus();
    void LST_GeneralWarnings_KeyDown(platform::ui::EventArgs& args);
    void CMB_PipeInternal_Click();

    std::array<std::unique_ptr<platform::ui::Grid>, 12> summaries_;
    std::array<std::unique_ptr<platform::ui::Grid>, 28> junctionGrids_;
    std::unique_ptr<platform::ui::Grid> jctConstraints0_, jctConstraints17_, jctConstraints9_;
    int16_t warningLevel_ = 0;
    std::vector<OutputPipeEntry> listedPipes_;
};

// Shows the control behind the selected tab of one section of a result window (3 the Output window).
namespace INPUTMOD {
void ShowSelectedGeneralTab(OutputForm& form);
void ShowSelectedPipeTab(OutputForm& form);
void ShowSelectedJctTab(OutputForm& form);
}  // namespace INPUTMOD
