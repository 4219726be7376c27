// The iteration window: the modal window inside which a run happens. Its first activation starts the run
// driver; while the solve goes on it shows the progress, the solution control summary and the run's messages;
// its buttons pause, continue, cancel, change the solution control and, at the end, lead to the output.
#pragma once

#include "files/Model.h"
#include "platform/Link.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/RunReport.h"

#include <cstdint>
#include <string>
#include <vector>

// The preferred units the summary names.
struct SolutionSummaryUnits {
    bool MassFlowPreferred = true;
    std::string MassFlowUnits = "lbm/sec";
    std::string VolumetricFlowUnits = "ft3/sec";
    bool PressurePreferred = true;
    std::string PressureAbsoluteUnits = "psia";
    std::string HeadUnits = "feet";
    std::string EnthalpyUnits = "Btu/lbm";
};

// What the summary says of the sizing optimizer in use.
struct RunOptimizationSummary {
    // 10 a monetary objective, 11 an engineering parameter.
    int16_t ObjectiveCategory = 10;
    std::string ObjectiveUnits;
    std::vector<std::string> ObjectiveCostTypeNames;
    std::string MethodName;
    bool Genetic = false;
    double InitialPopulationSize = 0;
    double UnimprovedGenerations = 0;
    double NumberOfGenerations = 0;
};

// What the iteration window needs of the shell, the output and the optimizer. Registered at start-up; without
// one the requests go nowhere and the summary uses the English defaults above.
class IterationWindowSurroundings {
public:
    virtual ~IterationWindowSurroundings() = default;
    // The primary window the Run command brings forward after the run: 1 Output, 5 Visual Report.
    virtual void SetRequestedPrimaryWindow(int16_t window) = 0;
    // The Visual Report drawn with results, brought forward and made the primary window.
    virtual void ShowVisualReportResults(const Model& model) = 0;
    virtual void ShowOptimizerParameters(const Model& model) = 0;
    virtual bool IsThermalModelActive() = 0;
    // The solver's copies of the solution control settings rebuilt after the settings changed in a pause.
    virtual void RebuildSolverSettings() = 0;
    virtual SolutionSummaryUnits SummaryUnits() = 0;
    // What the iteration window shows of the optimization of the model it runs.
    virtual RunOptimizationSummary Optimization(const Model& model) = 0;
};

class IterateForm : public platform::ui::Form,
                    public SOLVMOD::IterationWindow,
                    public SOLVMOD::IterationProgressWindow,
                    public SOLVMOD::RunReportWindow {
public:
    IterateForm();

    platform::ui::Timer TIM_Auto{this, "TIM_Auto"};
    platform::ui::TextBox TXT_Time{this, "TXT_Time"};
    platform::ui::Frame FRM_SolverControls{this, "FRM_SolverControls"};
    platform::ui::Frame FRM_PressureIter{this, "FRM_PressureIter"};
    platform::ui::TextBox TXT_Pressure_Iter{this, "TXT_Pressure_Iter"};
    platform::ui::TextBox TXT_Pressure_Out_Abs{this, "TXT_Pressure_Out_Abs"};
    platform::ui::TextBox TXT_Pressure_Out_Rel{this, "TXT_Pressure_Out_Rel"};
    platform::ui::Label LBL_Pressure{this, "LBL_Pressure"};
    platform::ui::Frame FRM_FlowIter{this, "FRM_FlowIter"};
    platform::ui::TextBox TXT_Flow_Iter{this, "TXT_Flow_Iter"};
    platform::ui::TextBox TXT_Flow_Out_Abs{this, "TXT_Flow_Out_Abs"};
    platform::ui::TextBox TXT_Flow_Out_Rel{this, "TXT_Flow_Out_Rel"};
    platform::ui::Label LBL_Flow{this, "LBL_Flow"};
    platform::ui::Frame FRM_TemperatureIter{this, "FRM_TemperatureIter"};
    platform::ui::TextBox TXT_Temperature_Iter{this, "TXT_Temperature_Iter"};
    platform::ui::TextBox TXT_Temperature_Out_Abs{this, "TXT_Temperature_Out_Abs"};
    platform::ui::TextBox TXT_Temperature_Out_Rel{this, "TXT_Temperature_Out_Rel"};
    platform::ui::Label LBL_Temperature{this, "LBL_Temperature"};
    platform::ui::Frame FRM_ConcIter{this, "FRM_ConcIter"};
    platform::ui::TextBox TXT_Concentration_Iter{this, "TXT_Concentration_Iter"};
    platform::ui::TextBox TXT_Concentration_Out_Abs{this, "TXT_Concentration_Out_Abs"};
    platform::ui::TextBox TXT_Concentration_Out_Rel{this, "TXT_Concentration_Out_Rel"};
    platform::ui::Label LBL_Concentration{this, "LBL_Concentration"};
    platform::ui::Frame FRM_OptIter{this, "FRM_OptIter"};
    platform::ui::TextBox TXT_Opt_Iter{this, "TXT_Opt_Iter"};
    platform::ui::TextBox TXT_Cost{this, "TXT_Cost"};
    platform::ui::TextBox TXT_BestCost{this, "TXT_BestCost"};
    platform::ui::Label LBL_Optimization{this, "LBL_Optimization"};
    platform::ui::Label LBL_CostHeader{this, "LBL_CostHeader"};
    platform::ui::Label LBL_BestCostHeader{this, "LBL_BestCostHeader"};
    platform::ui::Frame FRM_Transient{this, "FRM_Transient"};
    platform::ui::ProgressBar PRG_Transient{this, "PRG_Transient"};
    platform::ui::Label LBL_PercentComplete{this, "LBL_PercentComplete"};
    platform::ui::Label LBL_Messages{this, "LBL_Messages"};
    platform::ui::ListBox LST_Message{this, "LST_Message"};
    platform::ui::Label LBL_TolAbs{this, "LBL_TolAbs"};
    platform::ui::Label LBL_TolRel{this, "LBL_TolRel"};
    platform::ui::Label LBL_Iter{this, "LBL_Iter"};
    platform::ui::Label LBL_Solutionheader{this, "LBL_Solutionheader"};
    platform::ui::Label LBL_Solution{this, "LBL_Solution"};
    platform::ui::Label LBL_RelaxationHeader{this, "LBL_RelaxationHeader"};
    platform::ui::Label LBL_Relaxation{this, "LBL_Relaxation"};
    platform::ui::Label LBL_MaxIterHeader{this, "LBL_MaxIterHeader"};
    platform::ui::Label LBL_MaxIter{this, "LBL_MaxIter"};
    platform::ui::Label LBL_TimeHeader{this, "LBL_TimeHeader"};
    // The run time's unit: hours, minutes and seconds as far as the run lasted ("5.50" seconds, "1:05.50").
    platform::ui::Label LBL_TimeUnits{this, "LBL_TimeUnits"};
    platform::ui::Label LBL_OptObjHeader{this, "LBL_OptObjHeader"};
    platform::ui::Label LBL_OptObj{this, "LBL_OptObj"};
    platform::ui::Label LBL_OptMethodHeader{this, "LBL_OptMethodHeader"};
    platform::ui::Label LBL_OptMethod{this, "LBL_OptMethod"};
    platform::ui::Label LBL_TransientInfoHeader{this, "LBL_TransientInfoHeader"};
    platform::ui::Label LBL_TransientInfo{this, "LBL_TransientInfo"};
    platform::ui::Image IMG_AppIcon{this, "IMG_AppIcon"};
    platform::ui::Frame FRM_Buttons{this, "FRM_Buttons"};
    platform::ui::CommandButton BTN_Pause{this, "BTN_Pause"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_SolutionControl{this, "BTN_SolutionControl"};
    platform::ui::CommandButton BTN_TransientControl{this, "BTN_TransientControl"};
    platform::ui::CommandButton BTN_ViewOutput{this, "BTN_ViewOutput"};
    platform::ui::CommandButton BTN_ViewVisualResults{this, "BTN_ViewVisualResults"};
    platform::ui::CommandButton BTN_History{this, "BTN_History"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_ViewOptCtrl{this, "BTN_ViewOptCtrl"};
    platform::ui::CommandButton BTN_AcceptOptimum{this, "BTN_AcceptOptimum"};

    bool Minimized = false;
    bool UseTimer = false;
    bool StopGeneticRequest = false;
    // Starts the auto-close timer for 0 < seconds <= 60; other delays leave it off.
    void StartTimer(float seconds);

    // The method, tolerance, relaxation, iteration and optimization labels from the settings of the run's model,
    // or of the model handed.
    void ShowSolutionControlSummary() { ShowSolutionControlSummary(runModel()); }
    // Loaded for a run that has not ended its modal show or been unloaded.
    bool LoadedForARun() const { return run_ != nullptr; }
    void ShowSolutionControlSummary(const Model& model);
    void ShowToleranceColours() { ShowToleranceColours(runModel()); }
    void ShowToleranceColours(const Model& model);

    // The run driver's view of the window.
    void SetCaption(const std::string& caption) override { setCaption(caption); }
    void EnableButton(SOLVMOD::RunButton button, bool enabled) override;
    bool Cancelled() override { return cancelled_; }
    void SetCancelled(bool cancelled) override { cancelled_ = cancelled; }
    bool Paused() override { return paused_; }
    void StartAutoCloseTimer(int seconds) override;
    void ShowProgress(int percent, const std::string& label) override;
    void SetSolverCalls(int32_t calls) override;
    void Unload() override;
    void ProcessEvents() override;
    void Load(SOLVMOD::RunState& run) override;
    void ShowModal(SOLVMOD::RunState& run, int16_t& errorFlag, std::string& text) override;
    bool ViewOutputChosen() override { return viewOutputChosen_; }
    bool AcceptOptimumRequested() override { return StopGeneticRequest; }
    void ShowObjectiveValues(const std::string& current, const std::string& best) override {
        TXT_Cost.setText(current);
        TXT_BestCost.setText(best);
    }
    void SetOptimizationMethodLabel(const std::string& label) override { LBL_OptMethod.setCaption(label); }

    // The solve's progress: counts and largest changes in the boxes of the balances solved, and the run time. The
    // boxes are rewritten at most every kRefreshSeconds of run time: a box's rewrite costs the toolkit far more than a
    // pass of a small network, and a goal seek of many short solves spent most of its time on them. Figures held
    // back are shown once the run stops (FlushIterationValues).
    static constexpr float kRefreshSeconds = 0.2f;
    float RunSeconds() override;
    void ShowIterationValues(const SOLVMOD::IterationValues& values) override;
    void FlushIterationValues();
    // A run's time as the window shows it, with its unit.
    void ShowRunTime(float seconds) override;
    void ShowLoweredFlowTolerance(double relativeTolerance) override;
    void ShowRelaxationCaption(const std::string& caption) override { LBL_Relaxation.setCaption(caption); }

    // The message list of the run. Each line and row is also kept in the run report's record, emptied when the
    // window loads, so that a batch's summary and log read the run's own words whichever window showed them.
    void AddMessage(const std::string& line) override;
    // A junction without a reference pressure, listed in the messages when no Reference Pressure window shows it.
    void AddReferencePressureRow(const std::string& object, const std::string& needed) override;

private:
    void Form_Load();
    void Form_Activate();
    void BTN_Pause_Click();
    void BTN_Cancel_Click();
    void BTN_SolutionControl_Click();
    void BTN_ViewOutput_Click();
    void BTN_ViewVisualResults_Click();
    void BTN_History_Click();
    void BTN_Help_Click();
    void BTN_ViewOptCtrl_Click();
    void BTN_AcceptOptimum_Click();
    void TIM_Auto_Timer();
    void declareIterationLayout();
    void LockProgressBoxes();
    void addListLine(const std::string& line);
    std::string runningCaption() const;
    void disableResultButtons();
    void restoreOpeningState();
    void showIterationValuesNow(const SOLVMOD::IterationValues& values);
    // The run time in its box, and its unit beside it.
    void showTime(float seconds);
    // Whether a refresh at the run time is due: the first of the run, one after the interval, or a time that went
    // back (a new run).
    bool refreshDue(float seconds) const;

    // The figures last handed to the window, whether they are still held back, and the run time of the last refresh.
    SOLVMOD::IterationValues heldValues_;
    bool valuesHeld_ = false, timeHeld_ = false, refreshed_ = false;
    float heldTime_ = 0.0f, lastRefreshSeconds_ = 0.0f;
    bool cancelled_ = false;
    bool paused_ = false;
    bool activated_ = false;
    bool viewOutputChosen_ = false;
    float pausedRunSeconds_ = 0.0f;
    int16_t defaultErrorFlag_ = 0;
    std::string defaultText_;
    int16_t* errorFlag_ = &defaultErrorFlag_;
    std::string* text_ = &defaultText_;
    // The run the window was loaded for, which it solves while it is shown (ShowModal) and Continue resumes; null
    // once the show ends or the window unloads.
    SOLVMOD::RunState* run_ = nullptr;
    // That run; an error when the window was never loaded for one.
    SOLVMOD::RunState& run() const;
    void runSolver(SOLVMOD::RunMode mode);
    void focusViewOutput();
    // The driver's record of the run shown.
    SOLVMOD::RunDriverRecord& record();
    // The model of the run shown: the one its network was set up from; before any run was set up, the model in use.
    Model runModel() const;
};

namespace SOLVMOD {

// Writes the solution control summary into the iteration window in use; nothing when the run has none.
void ShowSolutionControlSummary();

}  // namespace SOLVMOD
