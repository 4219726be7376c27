// The iteration window: its button states over a run, the pause, continue and cancel flags the solve polls,
// the auto-close timer and the summary of the solution control settings.
#include "ui/run/IterateForm.h"

#include "files/CostSettingsLink.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/SystemServices.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/FileNumbers.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Layout.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/SetupNetwork.h"
#include "ui/run/HistoryForm.h"
#include "ui/run/SolutionControlForm.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

using namespace platform::ui;

namespace {

constexpr int32_t kHelpTopic = 527;
// Blue is the high byte: 0xFFFF00 is blue 255, green 255, red 0. Read as RGB it would be yellow.
constexpr int32_t kCyan = 0xFFFF00;  // BGR
constexpr int32_t kGrey = 0xC0C0C0;
const std::string kIndent(15, ' ');
constexpr const char* kCrLf = "\r\n";

// Answers for the surroundings while none is registered, so that callers need no null test.
// Requests do nothing and the summaries come back empty.
class NoSurroundings : public IterationWindowSurroundings {
public:
    void SetRequestedPrimaryWindow(int16_t) override {}
    void ShowVisualReportResults(const Model&) override {}
    void ShowOptimizerParameters(const Model&) override {}
    // With true, ShowToleranceColours treats the temperature row as in use.
    bool IsThermalModelActive() override { return true; }
    void RebuildSolverSettings() override {}
    SolutionSummaryUnits SummaryUnits() override { return {}; }
    RunOptimizationSummary Optimization(const Model&) override { return {}; }
};

// Looks the link up at each call, so an implementation registered after the window was built is
// still found. The fallback is a local static, so the reference stays valid after the return.
IterationWindowSurroundings& surroundings() {
    static NoSurroundings none;
    auto* registered = Link<IterationWindowSurroundings>::get();
    return registered ? *registered : none;
}

// Without a registered solver the settings are a default RunSettings, and the window can still be
// loaded and drawn.
SOLVMOD::RunSettings runSettings(const Model& model) {
    if (auto* network = Link<SOLVMOD::NetworkSolver>::get()) return network->ReadRunSettings(model);
    return {};
}

// Formatted from the single's own shortest text, so 0.0001 shows as 1.0E-04 and not as the double nearest it.
std::string tolerance(float value) {
    return platform::formatWithMask(std::strtod(CommonNumbers::fileTextOfSingle(value).c_str(), nullptr), "0.0#####E+00");
}
std::string number(float value) { return CommonNumbers::textOfSingle(value); }

// Trims before comparing, and compares with case: " None " counts as no unit, while "none" would
// count as one.
bool isDefinedUnit(const std::string& units) {
    const std::string t = TextBasics::trimmed(units);
    return !t.empty() && t != "None" && t != "(None)" && t != "NA";
}

// The two lines of a flow, pressure or enthalpy criterion; nothing for an unknown type.
bool criterionLines(int16_t type, const std::string& prefix, float absolute, const std::string& absoluteUnits,
                    float relative, const std::string& preferredUnits, std::string& caption) {
    // Built ahead of the switch because types 0, 2 and 3 use it. For type 2, "Pressure: ",
    // tolerances of 0.0001 and units psia, the caption is "Pressure: 1.0E-04 psia Absolute
    // Change", then an indented "OR 1.0E-04 Relative Change".
    const std::string absoluteLine = prefix + tolerance(absolute) + " " + absoluteUnits + " Absolute Change";
    switch (type) {
    case 0: caption = absoluteLine + kCrLf + kIndent + "Not used (Relative Change)"; return true;
    case 1:
        // The absolute tolerance is not in use here, so the line names the preferred units and not
        // those stored with the tolerance.
        caption = prefix + tolerance(relative) + " Relative Change" + kCrLf + kIndent + "Not used (Absolute Change " +
                  preferredUnits + ")";
        return true;
    case 2:
    case 3:
        caption = absoluteLine + kCrLf + kIndent + (type == 2 ? "OR " : "AND ") + tolerance(relative) +
                  " Relative Change";
        return true;
    // The caption is left untouched, and callers set their label only on true. This matters
    // because ShowSolutionControlSummary passes one string for several criteria: ignoring the
    // result would put one balance's text on another's label.
    default: return false;
    }
}

}  // namespace

// Sets the fixed captions, the layout and the event handlers. No run is attached yet, so handlers
// that go through run() must wait for Load or ShowModal to set one; until then run() throws.
IterateForm::IterateForm() : Form("IterateForm", "Iterating...") {
    LBL_CostHeader.setCaption("Current Cost");
    LBL_BestCostHeader.setCaption("Best Feasible Cost");
    FRM_Transient.setCaption("Transient");
    LBL_PercentComplete.setCaption("0%");
    PRG_Transient.setContainer(&FRM_Transient);
    LBL_PercentComplete.setContainer(&FRM_Transient);
    LBL_TolAbs.setCaption("Absolute Tolerance Max Out of Tol.");
    LBL_TolRel.setCaption("Relative Tolerance Max Out of Tol.");
    LBL_Iter.setCaption("Total Iterations");
    LBL_Solutionheader.setCaption("Solution Method:");
    LBL_RelaxationHeader.setCaption("Relaxation:");
    LBL_MaxIterHeader.setCaption("Maximum Iterations:");
    LBL_TimeHeader.setCaption("Run Time:");
    LBL_TimeUnits.setCaption("seconds");
    LBL_OptObjHeader.setCaption("Optimization Objective:");
    LBL_OptMethodHeader.setCaption("Optimization Method:");
    LBL_TransientInfoHeader.setCaption("Transient Parameters:");
    LBL_Messages.setCaption("Messages:");
    const std::pair<CommandButton*, const char*> captions[] = {
        {&BTN_Pause, "&Pause"},
        {&BTN_Cancel, "&Cancel"},
        {&BTN_SolutionControl, "&Solution Control..."},
        {&BTN_TransientControl, "&Transient Control..."},
        {&BTN_ViewOutput, "&View Output..."},
        {&BTN_ViewVisualResults, "View Visual &Report..."},
        {&BTN_History, "H&istory..."},
        {&BTN_Help, "&Help"},
        {&BTN_ViewOptCtrl, "Vie&w Optimization Parameters..."},
        {&BTN_AcceptOptimum, "&Accept Optimum..."},
    };
    for (const auto& [button, caption] : captions) {
        button->setCaption(caption);
        button->setContainer(&FRM_Buttons);
    }
    // Form_Load repeats this for each load; here it gives the window a defined state before the
    // first one.
    restoreOpeningState();
    // These two stay hidden until Form_Load shows them.
    BTN_ViewOptCtrl.setVisible(false);
    BTN_AcceptOptimum.setVisible(false);
    BTN_ViewOutput.setDefault(true);
    BTN_Cancel.setCancel(true);
    BTN_TransientControl.setToolTipText("Opens Transient Control Window");
    BTN_SolutionControl.setToolTipText("Opens Solution Control Window");
    BTN_History.setToolTipText("Opens Iteration History Window");
    declareIterationLayout();
    DialogShell::AttachDialogBehaviour(*this);

    on(Event::Initialize, [this](EventArgs&) {
        cancelled_ = paused_ = Minimized = false;
        activated_ = false;
    });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    // A click on the minimized window brings it back to normal size.
    on(Event::Click, [this](EventArgs&) {
        if (windowState() == vbMinimized) setWindowState(vbNormal);
    });
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode == vbKeyF1) {
            // A key code of 0 marks F1 as used up, so that nothing else answers the same key
            // press.
            e.keyCode = 0;
            BTN_Help_Click();
        }
    });
    // The list is for reading: dropping the selection after a click keeps a line from staying
    // highlighted.
    LST_Message.on(Event::Click, [this](EventArgs&) { LST_Message.setListIndex(-1); });
    BTN_Pause.on(Event::Click, [this](EventArgs&) { BTN_Pause_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_SolutionControl.on(Event::Click, [this](EventArgs&) { BTN_SolutionControl_Click(); });
    BTN_ViewOutput.on(Event::Click, [this](EventArgs&) { BTN_ViewOutput_Click(); });
    BTN_ViewVisualResults.on(Event::Click, [this](EventArgs&) { BTN_ViewVisualResults_Click(); });
    BTN_History.on(Event::Click, [this](EventArgs&) { BTN_History_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    BTN_ViewOptCtrl.on(Event::Click, [this](EventArgs&) { BTN_ViewOptCtrl_Click(); });
    BTN_AcceptOptimum.on(Event::Click, [this](EventArgs&) { BTN_AcceptOptimum_Click(); });
    TIM_Auto.on(Event::Timer, [this](EventArgs&) { TIM_Auto_Timer(); });
}

// The solve's progress reads as a table: one row per balance, its criterion at the left and its largest changes and
// count under the column headings; the summary of the settings above it, the messages and the buttons below.
void IterateForm::declareIterationLayout() {
    // kValue and kCriterion are shared by the heading row and the balance rows. That is what keeps
    // the headings above their boxes, so a width must be changed for both together.
    constexpr int kValue = 1500, kCriterion = 5400, kTwoLines = 480, kThreeLines = 720;
    for (Label* heading : {&LBL_TolAbs, &LBL_TolRel, &LBL_Iter}) {
        heading->setWordWrap(true);
        heading->setAlignment(vbCenter);
    }
    // Builds one balance row in its frame: criterion, absolute, relative, count. The order must
    // match the heading row below, which starts with an empty space as wide as the criterion.
    const auto balance = [&](Frame& frame, Label& criterion, TextBox& absolute, TextBox& relative, TextBox& count) {
        return platform::ui::frame(frame, {row({item(criterion, kCriterion, kTwoLines), item(absolute, kValue, -1),
                                   item(relative, kValue, -1), item(count, kValue, -1)})});
    };
    declareLayout(
        *this,
        column({row({item(IMG_AppIcon, 480, 480),
                     column({field(LBL_Solutionheader, LBL_Solution), field(LBL_RelaxationHeader, LBL_Relaxation),
                             field(LBL_MaxIterHeader, LBL_MaxIter), field(LBL_OptObjHeader, LBL_OptObj),
                             field(LBL_OptMethodHeader, LBL_OptMethod), field(LBL_TransientInfoHeader, LBL_TransientInfo),
                             field(LBL_TimeHeader, TXT_Time, &LBL_TimeUnits)})}),
                platform::ui::frame(FRM_SolverControls,
                       {row({space(kCriterion, 0), item(LBL_TolAbs, kValue, kThreeLines), item(LBL_TolRel, kValue, kThreeLines),
                             item(LBL_Iter, kValue, kThreeLines)}),
                        balance(FRM_PressureIter, LBL_Pressure, TXT_Pressure_Out_Abs, TXT_Pressure_Out_Rel, TXT_Pressure_Iter),
                        balance(FRM_FlowIter, LBL_Flow, TXT_Flow_Out_Abs, TXT_Flow_Out_Rel, TXT_Flow_Iter),
                        balance(FRM_TemperatureIter, LBL_Temperature, TXT_Temperature_Out_Abs, TXT_Temperature_Out_Rel,
                                TXT_Temperature_Iter),
                        balance(FRM_ConcIter, LBL_Concentration, TXT_Concentration_Out_Abs, TXT_Concentration_Out_Rel,
                                TXT_Concentration_Iter),
                        platform::ui::frame(FRM_OptIter, {row({field(LBL_Optimization, TXT_Opt_Iter), field(LBL_CostHeader, TXT_Cost),
                                                  field(LBL_BestCostHeader, TXT_BestCost)})})}),
                platform::ui::frame(FRM_Transient, {row({item(PRG_Transient, 6000, -1), item(LBL_PercentComplete, 900, -1)})}),
                item(LBL_Messages), grow(item(LST_Message, 10200, 2400), true, true),
                platform::ui::frame(FRM_Buttons, {row({item(BTN_Pause), item(BTN_Cancel), item(BTN_SolutionControl),
                                          item(BTN_TransientControl), item(BTN_History), item(BTN_Help)}),
                                     row({item(BTN_ViewOutput), item(BTN_ViewVisualResults), item(BTN_ViewOptCtrl),
                                          item(BTN_AcceptOptimum)})})}));
}

// Types below 4 count as plain iteration. Form_Load uses the same limit for the caption, and
// ShowSolutionControlSummary shows the objective and method lines from 4 up.
std::string IterateForm::runningCaption() const {
    return runSettings(runModel()).OptimizationType < 4 ? "Iterating..." : "Optimizing...";
}

// One window serves every run of the program: each load puts back what the last run changed, so that a run
// opens as the first one did (only Pause and Cancel enabled, the auto-close timer off, no counts left over).
void IterateForm::restoreOpeningState() {
    // The timer goes off before anything else is put back, so that a tick left from the last run
    // cannot close the window on the new one. The interval is in milliseconds, 5000 being five
    // seconds, until StartTimer sets another.
    TIM_Auto.setEnabled(false);
    TIM_Auto.setInterval(5000);
    UseTimer = false;
    BTN_Pause.setCaption("&Pause");
    BTN_Pause.setEnabled(true);
    BTN_Cancel.setEnabled(true);
    disableResultButtons();
    for (TextBox* box : {&TXT_Pressure_Iter, &TXT_Pressure_Out_Abs, &TXT_Pressure_Out_Rel, &TXT_Flow_Iter,
                         &TXT_Flow_Out_Abs, &TXT_Flow_Out_Rel, &TXT_Temperature_Iter, &TXT_Temperature_Out_Abs,
                         &TXT_Temperature_Out_Rel, &TXT_Concentration_Iter, &TXT_Concentration_Out_Abs,
                         &TXT_Concentration_Out_Rel, &TXT_Opt_Iter, &TXT_Cost, &TXT_BestCost})
        box->setText("");
    TXT_Time.setText("0");
    PRG_Transient.setValue(0);
    LBL_PercentComplete.setCaption("0%");
}

// Greys the buttons other than Pause and Cancel. It serves both the opening state and the Continue
// click, since a running solve allows just those two.
void IterateForm::disableResultButtons() {
    for (CommandButton* b : {&BTN_SolutionControl, &BTN_TransientControl, &BTN_ViewOutput, &BTN_ViewVisualResults,
                             &BTN_History, &BTN_Help, &BTN_ViewOptCtrl, &BTN_AcceptOptimum})
        b->setEnabled(false);
}

void IterateForm::LockProgressBoxes() {
    for (TextBox* box : {&TXT_Time, &TXT_Pressure_Iter, &TXT_Pressure_Out_Abs, &TXT_Pressure_Out_Rel, &TXT_Flow_Iter,
                         &TXT_Flow_Out_Abs, &TXT_Flow_Out_Rel, &TXT_Temperature_Iter, &TXT_Temperature_Out_Abs,
                         &TXT_Temperature_Out_Rel, &TXT_Concentration_Iter, &TXT_Concentration_Out_Abs,
                         &TXT_Concentration_Out_Rel, &TXT_Opt_Iter, &TXT_Cost, &TXT_BestCost}) {
        box->setLocked(true);
        // They only report: the focus goes to the buttons, and no caret blinks in a number.
        box->setTabStop(false);
    }
}

// Runs inside Form::Load and reads the run's settings, so run_ must be set beforehand. The opening
// state comes first, because the steps after it adapt the window to this run.
void IterateForm::Form_Load() {
    restoreOpeningState();
    CommonControls::CenterForm(*this);
    IMG_AppIcon.setPicture("AppIcon");
    LockProgressBoxes();
    LST_Message.setHorizontalExtent(1200);
    // Enter presses View Output at the end of a run, wherever the focus went while the run's lines came in.
    LST_Message.setTabStop(false);
    // Hidden until the first ShowProgress call, so a run that reports no progress never shows the
    // bar.
    FRM_Transient.setVisible(false);
    const SOLVMOD::RunSettings settings = runSettings(runModel());
    setCaption(settings.OptimizationType < 4 ? "Iterating..." : "Optimizing...");
    LBL_BestCostHeader.setCaption(settings.GoalSeekUsed ? "Best (Lowest)" : "Best Feasible Cost");
    LBL_CostHeader.setCaption(settings.GoalSeekUsed ? "Current" : "Current Cost");
    BTN_ViewOptCtrl.setVisible(true);
    BTN_AcceptOptimum.setVisible(true);
    // The optimizer's row says nothing in a run that neither optimizes nor seeks goals.
    FRM_OptIter.setVisible(settings.OptimizationType != 0 || settings.GoalSeekUsed);
    // Cleared so that a stop requested in the last run does not end the next optimization early.
    StopGeneticRequest = false;
    LBL_TransientInfoHeader.setVisible(false);
    LBL_TransientInfo.setVisible(false);
    BTN_TransientControl.setVisible(false);
    // Has to follow restoreOpeningState, which blanks the boxes: the summary may put a first count
    // of 1 in TXT_Opt_Iter.
    ShowSolutionControlSummary();
}

// The first activation starts the run, and the handler does not return until the solver does.
// Later activations refresh the colours and clear the minimized flag.
void IterateForm::Form_Activate() {
    ShowToleranceColours();
    if (!activated_) {
        UseTimer = false;
        // Set before the solver starts, because the solve processes events while it runs. A second
        // Activate arriving then would otherwise start another run inside the first.
        activated_ = true;
        runSolver(SOLVMOD::RunMode::Fresh);
    } else if (Minimized) {
        Minimized = false;
    }
}

void IterateForm::EnableButton(SOLVMOD::RunButton button, bool enabled) {
    using B = SOLVMOD::RunButton;
    // A button without a case here is left as it is; Cancel, for one, cannot be switched through
    // this method.
    switch (button) {
    case B::ViewOutput: BTN_ViewOutput.setEnabled(enabled); break;
    case B::ViewVisualReport: BTN_ViewVisualResults.setEnabled(enabled); break;
    case B::Pause: BTN_Pause.setEnabled(enabled); break;
    case B::History: BTN_History.setEnabled(enabled); break;
    case B::Help: BTN_Help.setEnabled(enabled); break;
    case B::SolutionControl: BTN_SolutionControl.setEnabled(enabled); break;
    }
}

void IterateForm::StartAutoCloseTimer(int seconds) {
    // TIM_Auto_Timer ignores ticks while this flag is false, so starting the timer alone would
    // close nothing.
    UseTimer = true;
    StartTimer(static_cast<float>(seconds));
}

void IterateForm::StartTimer(float seconds) {
    // Accepts more than 0 and up to 60 seconds; anything else leaves the timer as it was. Written
    // as a negated range, the test also turns away a NaN, which fails both comparisons. 2.5
    // seconds gives an interval of 2500.
    if (!(seconds > 0.0f && seconds <= 60.0f)) return;
    TIM_Auto.setInterval(static_cast<int>(std::lround(seconds * 1000.0f)));
    TIM_Auto.setEnabled(true);
}

void IterateForm::ShowProgress(int percent, const std::string& label) {
    FRM_Transient.setVisible(true);
    // Only the bar is clamped: 104 fills it to 100, while the label is shown as the caller wrote
    // it.
    PRG_Transient.setValue(std::clamp(percent, 0, 100));
    LBL_PercentComplete.setCaption(label);
}

// Between runs (a held model's steps report through the window without showing it) no run's time goes on.
float IterateForm::RunSeconds() { return run_ != nullptr ? COMMON::SecondsSince(record().StartTime) : 0.0f; }

// Limits how often the boxes are redrawn. A refresh is due for the first report of a run, once
// kRefreshSeconds have passed since the last, or when the time is smaller than the last one shown.
// That last case covers a clock that was set back: after a refresh at 10 s, a report at 3 s shows
// at once instead of waiting for 10 s to come round again.
bool IterateForm::refreshDue(float seconds) const {
    return !refreshed_ || seconds < lastRefreshSeconds_ || seconds >= lastRefreshSeconds_ + kRefreshSeconds;
}

void IterateForm::ShowIterationValues(const SOLVMOD::IterationValues& values) {
    if (!refreshDue(values.RunSeconds)) {
        // A report that comes too early replaces the one held before it, so the newest values wait
        // for the next flush.
        heldValues_ = values;
        valuesHeld_ = true;
        return;
    }
    showIterationValuesNow(values);
}

// Shows what the refresh limit kept back. Held values carry their own run time, so a time held
// alone matters only when no values wait. A pause and the end of a solve both call this; without
// it the window could stop on figures older than the solve's last report.
void IterateForm::FlushIterationValues() {
    if (valuesHeld_) showIterationValuesNow(heldValues_);
    else if (timeHeld_) showTime(heldTime_);
    timeHeld_ = false;
}

void IterateForm::showIterationValuesNow(const SOLVMOD::IterationValues& values) {
    // Both flags go down first: the values about to be shown replace anything that was waiting.
    valuesHeld_ = timeHeld_ = false;
    refreshed_ = true;
    lastRefreshSeconds_ = values.RunSeconds;
    // Takes relative before absolute, the reverse of the order on screen. The calls below must
    // keep to it, or the two columns change places without any compile error.
    auto show = [](TextBox& rel, TextBox& abs, TextBox& count, const SOLVMOD::LargestChanges& changes, int32_t n) {
        rel.setText(platform::formatWithMask(changes.Rel, "0.000E+00"));
        abs.setText(platform::formatWithMask(changes.Abs, "0.000E+00"));
        count.setText(std::to_string(n));
    };
    showTime(values.RunSeconds);
    // A balance the run does not solve has no row: its boxes would stay empty.
    bool rowsChanged = false;
    for (const auto& [frame, solved] : {std::pair<Frame*, bool>{&FRM_FlowIter, values.FlowBalance},
                                        {&FRM_TemperatureIter, values.EnergyBalance},
                                        {&FRM_ConcIter, values.ConcentrationBalance}})
        if (frame->visible() != solved) {
            frame->setVisible(solved);
            rowsChanged = true;
        }
    // Showing or hiding a frame changes the space its row needs, so the layout is computed again.
    // That is done only after a real change and only while the window is on screen.
    if (rowsChanged && visible()) platform::ui::layOut(*this);
    show(TXT_Pressure_Out_Rel, TXT_Pressure_Out_Abs, TXT_Pressure_Iter, values.Pressure, values.PressureIterations);
    // The flow row counts TotalIterations, whereas the other balances have counters of their own.
    if (values.FlowBalance)
        show(TXT_Flow_Out_Rel, TXT_Flow_Out_Abs, TXT_Flow_Iter, values.Flow, values.TotalIterations);
    if (values.EnergyBalance)
        show(TXT_Temperature_Out_Rel, TXT_Temperature_Out_Abs, TXT_Temperature_Iter, values.Enthalpy,
             values.EnergyIterations);
    if (values.ConcentrationBalance)
        show(TXT_Concentration_Out_Rel, TXT_Concentration_Out_Abs, TXT_Concentration_Iter, values.Concentration,
             values.ConcIterations);
}

// Obeys the same refresh limit as the values. A time that comes too early is merged into held
// values if there are any and is held alone otherwise, so at most one of the two waits for the
// flush.
void IterateForm::ShowRunTime(float seconds) {
    if (!refreshDue(seconds)) {
        heldTime_ = seconds;
        timeHeld_ = !valuesHeld_;
        if (valuesHeld_) heldValues_.RunSeconds = seconds;
        return;
    }
    refreshed_ = true;
    lastRefreshSeconds_ = seconds;
    showTime(seconds);
}

void IterateForm::showTime(float seconds) {
    TXT_Time.setText(COMMON::FormatElapsedTime(seconds));
    // The clock form shows only the fields the run has reached: its unit says which they are.
    const char* unit = seconds < 60.0f ? "seconds" : seconds < 3600.0f ? "min:s" : seconds < 86400.0f ? "h:min:s" : "d:h:min:s";
    // Each limit belongs to the next form: 59 s reads "seconds", 60 s "min:s" and 3600 s
    // "h:min:s". The caption is set only when it differs, since this runs at each refresh.
    if (LBL_TimeUnits.caption() != unit) LBL_TimeUnits.setCaption(unit);
}

// Changes the label only: the given relative tolerance stands in the text where the stored
// FlowRelTol would, and the record keeps its value. For type 0, which shows no relative tolerance,
// the caption comes out as before.
void IterateForm::ShowLoweredFlowTolerance(double relativeTolerance) {
    // Without a run there is no model to read, and runModel would throw.
    if (run_ == nullptr) return;
    const SolutionControlRecord& r = runModel().Files().SolutionControl;
    const SolutionSummaryUnits units = surroundings().SummaryUnits();
    const std::string flowUnits = units.MassFlowPreferred ? units.MassFlowUnits : units.VolumetricFlowUnits;
    std::string caption;
    if (criterionLines(r.FlowTolType, units.MassFlowPreferred ? "Mass Flow Rate: " : "Vol. Flow Rate: ", r.FlowAbsTol,
                       r.FlowAbsTolUnits, static_cast<float>(relativeTolerance), flowUnits, caption))
        LBL_Flow.setCaption(caption);
}

void IterateForm::SetSolverCalls(int32_t calls) { TXT_Opt_Iter.setText(std::to_string(calls)); }

// The base unload goes first, so that anything it triggers still finds its run; only then is the
// pointer dropped.
void IterateForm::Unload() {
    Form::Unload();
    run_ = nullptr;
}

void IterateForm::ProcessEvents() { platform::DoEvents(); }

void IterateForm::Load(SOLVMOD::RunState& run) {
    // Must come before Form::Load, whose Load event runs Form_Load and reads the run's settings
    // through this pointer.
    run_ = &run;
    Form::Load();
    cancelled_ = paused_ = Minimized = false;
    activated_ = false;
    // Drops reports still held from an earlier run. With refreshed_ false, the first report of
    // this run shows at once, whatever its time.
    valuesHeld_ = timeHeld_ = refreshed_ = false;
    viewOutputChosen_ = false;
    UseTimer = false;
    LST_Message.Clear();
}

// Lends the caller's error flag and text to the window for the length of the modal show. The first
// activation starts the solver inside Show, and runSolver writes its outcome through these two
// pointers.
void IterateForm::ShowModal(SOLVMOD::RunState& run, int16_t& errorFlag, std::string& text) {
    errorFlag_ = &errorFlag;
    text_ = &text;
    run_ = &run;
    // Returns once the window is hidden or unloaded. The View and Cancel buttons end the show by
    // hiding it.
    Show(vbModal, mainForm());
    // Back to the window's own members, because the caller's variables may be gone after the
    // return.
    errorFlag_ = &defaultErrorFlag_;
    text_ = &defaultText_;
    // The run may end with its modal show: the window keeps no pointer to it.
    run_ = nullptr;
}

// Turns a missing run into an exception instead of a null dereference. Methods that may be called
// between runs, such as AddMessage and RunSeconds, test run_ themselves.
SOLVMOD::RunState& IterateForm::run() const {
    if (run_ == nullptr) throw std::logic_error("IterateForm: the window was not loaded for a run");
    return *run_;
}

SOLVMOD::RunDriverRecord& IterateForm::record() { return run().driver(); }

Model IterateForm::runModel() const {
    return SOLVMOD::ModelOf(run().network());
}

// Blocks until the solver returns, then shows its last values and moves the focus. Form_Activate
// uses it for a fresh run, and the Continue click uses it to resume one whose solver has stopped.
void IterateForm::runSolver(SOLVMOD::RunMode mode) {
    SOLVMOD::RunSolver(run(), static_cast<int32_t>(mode), *errorFlag_, *text_);
    FlushIterationValues();
    focusViewOutput();
}

// Pause, which held the focus while the run went on, is greyed at its end, and the toolkit hands the focus to the
// next button, Cancel: Enter would then ask whether to cancel a finished run. Enter presses View Output, the
// window's default, whenever the run left results to view.
void IterateForm::focusViewOutput() {
    if (!visible() || !BTN_ViewOutput.enabled()) return;
    // The toolkit's own move of the focus off the greyed button comes first, so that this one stands.
    platform::DoEvents();
    // Tested again because the events just processed may have hidden the window or greyed the
    // button.
    if (visible() && BTN_ViewOutput.enabled()) BTN_ViewOutput.SetFocus();
}

void IterateForm::addListLine(const std::string& line) {
    LST_Message.AddItem(line);
    // Scrolls the list so that the newest line is in view.
    LST_Message.setTopIndex(LST_Message.listCount() - 1);
    // Lets the window repaint and take clicks while the solve is busy. Button handlers can
    // therefore run inside this call, and the pause or cancel flags may have changed when it
    // returns.
    platform::DoEvents();
}

// The line always reaches the list. It is also kept in the run's report when there is a run and
// that run has a report.
void IterateForm::AddMessage(const std::string& line) {
    addListLine(line);
    if (run_ == nullptr) return;
    if (SOLVMOD::RunReportRecord* report = run_->solveParts().report) report->Messages.push_back(line);
}

// Object "J5" with "Pressure" gives the row "J5 | Pressure". It looks like a message in the list
// but goes to its own part of the report.
void IterateForm::AddReferencePressureRow(const std::string& object, const std::string& needed) {
    const std::string row = object + " | " + needed;
    addListLine(row);
    if (run_ == nullptr) return;
    if (SOLVMOD::RunReportRecord* report = run_->solveParts().report) report->ReferencePressureRows.push_back(row);
}

// One button does both jobs, and its caption is the state: "&Pause" means the run is going,
// anything else means continue. The text set in restoreOpeningState and at the end of this method
// must match the comparison exactly. While the solver is running, the click only sets flags that
// the solve reads.
void IterateForm::BTN_Pause_Click() {
    const SOLVMOD::RunSettings settings = runSettings(runModel());
    if (BTN_Pause.caption() == "&Pause") {
        // A paused run shows where it stands.
        FlushIterationValues();
        BTN_Pause.setCaption("C&ontinue");
        BTN_SolutionControl.setEnabled(true);
        if (runModel().Files().AnalysisType == 0) BTN_TransientControl.setEnabled(settings.TankIteration);
        BTN_ViewOptCtrl.setEnabled(true);
        // The genetic methods are 5 and above.
        if (settings.OptimizationMethod >= 5) BTN_AcceptOptimum.setEnabled(!TXT_BestCost.text().empty());
        // Without kept records the history window would have nothing to list.
        BTN_History.setEnabled(record().KeepIterationHistory == 1);
        BTN_Help.setEnabled(true);
        setCaption("Paused");
        cancelled_ = false;
        paused_ = true;
        // Kept for the Continue click. If the run stood at 42 s and continues when the clock reads
        // 1000, its start time becomes 958, so the run time goes on from 42 s.
        pausedRunSeconds_ = RunSeconds();
        return;
    }
    // Zero means the solver has not stopped with a status and is waiting on the pause flag. Any
    // other value means it has returned, so Continue must call it again.
    int32_t& status = run().flow().SolverStatus;
    // Taken before the status is cleared, because the last line still has to know whether to
    // restart the solver.
    const bool failed = status != 0;
    // The time spent paused is not run time: the run's clock starts again where it stopped.
    if (paused_ && !failed) record().StartTime = static_cast<float>(platform::Timer()) - pausedRunSeconds_;
    cancelled_ = paused_ = false;
    if (failed) status = 0;
    disableResultButtons();
    BTN_Pause.setCaption("&Pause");
    setCaption(runningCaption());
    // Last, because this call does not return until the resumed solve ends: the flags, buttons and
    // caption must already show a running solve.
    if (failed) runSolver(SOLVMOD::RunMode::Resume);
}

void IterateForm::BTN_Cancel_Click() {
    // Asks only while the status is 0. After a solve that stopped with another status there is
    // nothing left to interrupt, so the window closes without a question. The second button is the
    // default, so Enter answers No.
    if (run().flow().SolverStatus == 0) {
        const int answer = platform::MsgBox("Are you sure you want to cancel?",
                                            platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                                            Version::Texts().AppTitle);
        if (answer == platform::vbNo) return;
    }
    // Cancelling one run ends batch mode as well.
    FoundationState().BatchMode = false;
    platform::CloseAllFiles();
    // A cancel during a pause must also end the pause, so that the two flags are never set
    // together.
    paused_ = false;
    cancelled_ = true;
    // Ends the modal show without unloading the window, and ShowModal goes on to release the run.
    Hide();
}

// Opens the settings dialog in the middle of a run, held by the pause flag. Accepted changes
// rebuild the solver settings and the summary, and the run then waits for Continue.
void IterateForm::BTN_SolutionControl_Click() {
    setMousePointer(vbHourglass);
    paused_ = true;
    cancelled_ = false;
    // A march method that started from the lumped solution runs as method 6 for now: the dialog shows the
    // user's own method.
    int32_t& savedMethod = run().solve().SavedSolutionMethod;
    const Model model = runModel();
    SolutionControlRecord& control = model.Files().SolutionControl;
    // With Method at 6 and a saved method of 3, the dialog opens on 3. If the user picks 4, the
    // saved method becomes 4 and Method returns to 6, so the lumped start goes on and the new
    // choice is kept for later.
    const bool swapped = control.Method == 6 && savedMethod >= 2 && savedMethod <= 5;
    if (swapped) control.Method = static_cast<int16_t>(savedMethod);
    SolutionControlForm dialog(model);
    dialog.Load();
    dialog.ShowFromSolutionProgress();
    // Undone before the cancelled test below, so that Method is back at 6 on either way out of the
    // dialog.
    if (swapped) {
        savedMethod = control.Method;
        control.Method = 6;
    }
    // Read before the dialog is unloaded and terminated, while its state is still the one the user
    // left.
    const bool cancelled = dialog.Cancelled;
    // The qualified name runs the base class's unload directly, past any override in the dialog's
    // own class.
    if (dialog.isLoaded()) dialog.Form::Unload();
    dialog.Terminate();
    setMousePointer(vbDefault);
    // A cancelled dialog changes no solver settings. The pause flag set above stays on, so the run
    // still waits.
    if (cancelled) return;
    // The solver's settings are rebuilt from the edited record before the summary describes them.
    surroundings().RebuildSolverSettings();
    ShowSolutionControlSummary();
    BTN_Pause.setCaption("C&ontinue");
    BTN_Pause.setEnabled(true);
    paused_ = true;
}

void IterateForm::BTN_ViewOutput_Click() {
    // The Run command builds the output once the window is closed: ViewOutputChosen tells it to.
    surroundings().SetRequestedPrimaryWindow(1);
    setMousePointer(vbHourglass);
    cancelled_ = paused_ = false;
    viewOutputChosen_ = true;
    Hide();
    UseTimer = false;
    setMousePointer(vbDefault);
}

void IterateForm::BTN_ViewVisualResults_Click() {
    surroundings().SetRequestedPrimaryWindow(5);
    cancelled_ = paused_ = false;
    viewOutputChosen_ = true;
    Hide();
    // The run is still attached here although the window is hidden: ShowModal releases it only
    // after this handler has returned.
    surroundings().ShowVisualReportResults(runModel());
    UseTimer = false;
}

void IterateForm::BTN_History_Click() {
    // Looking at the history shows that someone is at the window, so the pending auto-close is
    // called off. Help does the same.
    TIM_Auto.setEnabled(false);
    UseTimer = false;
    setMousePointer(vbHourglass);
    // Holds a reference to the run's solve. The modal show keeps this handler, and with it the
    // run, in place until the window closes.
    HistoryForm history(run().solve());
    history.Show(vbModal, this);
    // The Close button has already unloaded the window; the test covers a show that ended some
    // other way.
    if (history.isLoaded()) history.Unload();
    history.Terminate();
    setMousePointer(vbDefault);
}

void IterateForm::BTN_Help_Click() {
    TIM_Auto.setEnabled(false);
    UseTimer = false;
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
}

void IterateForm::BTN_ViewOptCtrl_Click() { surroundings().ShowOptimizerParameters(runModel()); }

void IterateForm::BTN_AcceptOptimum_Click() {
    const int answer = platform::MsgBox("Stop the Genetic Algorithm optimization after the current generation?",
                                        platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle);
    // Only records the request. Pressing the button again and answering No withdraws an earlier
    // Yes.
    StopGeneticRequest = answer == platform::vbYes;
}

// Decides what an unattended window does. With output asked for on a printer or in a file it
// presses View Output, provided the run enabled that button. In batch mode it presses View Output
// when there are results and Cancel when there are none. In other cases the window stays open.
void IterateForm::TIM_Auto_Timer() {
    if (!UseTimer) return;
    const SOLVMOD::RunSettings settings = runSettings(runModel());
    if (BTN_ViewOutput.enabled() && (settings.OutputToPrinter || settings.OutputToFile)) {
        BTN_ViewOutput_Click();
    } else if (FoundationState().BatchMode) {
        if (BTN_ViewOutput.enabled()) BTN_ViewOutput_Click();
        else BTN_Cancel_Click();
    }
}

// Rewrites the labels that describe the settings, from the model's record. It runs at load, after
// an accepted Solution Control dialog and through the free function at the end. A tolerance type
// outside 0 to 3 leaves its label as it was.
void IterateForm::ShowSolutionControlSummary(const Model& model) {
    const SolutionControlRecord& r = model.Files().SolutionControl;
    const SolutionSummaryUnits units = surroundings().SummaryUnits();
    std::string caption;
    const std::string flowUnits = units.MassFlowPreferred ? units.MassFlowUnits : units.VolumetricFlowUnits;
    if (criterionLines(r.FlowTolType, units.MassFlowPreferred ? "Mass Flow Rate: " : "Vol. Flow Rate: ", r.FlowAbsTol,
                       r.FlowAbsTolUnits, r.FlowRelTol, flowUnits, caption))
        LBL_Flow.setCaption(caption);
    const std::string pressureUnits = units.PressurePreferred ? units.PressureAbsoluteUnits : units.HeadUnits;
    if (criterionLines(r.PresTolType, units.PressurePreferred ? "Pressure: " : "Head: ", r.PresAbsTol,
                       r.PresAbsTolUnits, r.PresRelTol, pressureUnits, caption))
        LBL_Pressure.setCaption(caption);
    if (criterionLines(r.EnthTolType, "Enthalpy: ", r.EnthAbsTol, r.EnthAbsTolUnits, r.EnthRelTol, units.EnthalpyUnits,
                       caption))
        LBL_Temperature.setCaption(caption);
    {
        // Concentration has its own switch because its wording differs: its units are trimmed and
        // its unused line names no preferred unit.
        const std::string prefix = "Concentration: ";
        const std::string absoluteLine =
            prefix + tolerance(r.ConsAbsTol) + " " + TextBasics::trimmed(r.ConsAbsTolUnits) + " Absolute Change";
        switch (r.ConsTolType) {
        case 0: LBL_Concentration.setCaption(absoluteLine + kCrLf + kIndent + "Not Used (Relative Change)"); break;
        case 1:
            LBL_Concentration.setCaption(prefix + tolerance(r.ConsRelTol) + " Relative Change" + kCrLf + kIndent +
                                         "Not Used (Absolute Change)");
            break;
        case 2:
        case 3:
            LBL_Concentration.setCaption(absoluteLine + kCrLf + kIndent + (r.ConsTolType == 2 ? "OR " : "AND ") +
                                         tolerance(r.ConsRelTol) + " Relative Change");
            break;
        default: break;
        }
    }

    const SOLVMOD::RunSettings settings = runSettings(model);
    // Goal seeking comes first: its label and first count replace the optimizer's, whatever the
    // optimization type says.
    if (settings.GoalSeekUsed) {
        LBL_Optimization.setCaption("VQK Calls To Solver:");
        TXT_Opt_Iter.setText("1");
        TXT_Cost.setText("");
        TXT_BestCost.setText("");
    } else {
        std::string label = "Optimizer Calls To Solver:";
        if (settings.OptimizationType > 3) TXT_Opt_Iter.setText("1");
        TXT_Cost.setText("");
        TXT_BestCost.setText("");
        // The cost services are optional. Without them the units stay as the model has them.
        if (CostSettingsServices* costs = Link<CostSettingsServices>::get()) {
            if (settings.OptimizationType > 1) costs->SetCostTableUnits(model);
            // The window names the objective's unit before the run's objective set-up chooses it, and a model read
            // from its file holds none (it is never stored): chosen here the same way, it is the unit the run's
            // messages and output price the designs in.
            if (settings.OptimizationType > 2) costs->SetObjectiveUnits(model);
        }
        // Fetched after the units are set above, so that ObjectiveUnits can hold the unit just
        // chosen.
        const RunOptimizationSummary optimization = surroundings().Optimization(model);
        if (settings.OptimizationType > 2) {
            if (optimization.ObjectiveCategory == 10)
                label += " (Objective Cost Units - " + optimization.ObjectiveUnits + ")";
            else if (optimization.ObjectiveCategory == 11)
                label += " (Objective Units - " + optimization.ObjectiveUnits + ")";
        }
        LBL_Optimization.setCaption(label);
        const bool shown = settings.OptimizationType >= 4;
        for (Label* l : {&LBL_OptObjHeader, &LBL_OptObj, &LBL_OptMethodHeader, &LBL_OptMethod}) l->setVisible(shown);
        if (shown) {
            std::string costs;
            // The separator goes in only once there is text before it: two names give "A, B", and
            // an empty list reads "None" below.
            for (const std::string& name : optimization.ObjectiveCostTypeNames) costs += (costs.empty() ? "" : ", ") + name;
            LBL_OptObj.setCaption(std::string(settings.OptimizationType == 4 ? "Continuous" : "Discrete") +
                                  " - Objective Costs Include: " + (costs.empty() ? "None" : costs));
            std::string method = optimization.MethodName;
            if (optimization.Genetic) {
                method += " - Population = " + CommonNumbers::textOfNumber(optimization.InitialPopulationSize);
                // The generation limit is named only when the unimproved count rounds below 1: 0.4
                // rounds to 0 and shows it, 0.5 rounds to 1 and hides it.
                if (std::lround(optimization.UnimprovedGenerations) < 1)
                    method += ", Generations = " + std::to_string(std::lround(optimization.NumberOfGenerations));
            }
            LBL_OptMethod.setCaption(method);
        }
    }

    LBL_MaxIter.setCaption(std::to_string(r.MaximumIterations));
    LBL_Relaxation.setCaption(r.RelaxationType == 0 ? std::string("Automatic")
                                                    : "Flow Rate = " + number(r.FlowRelaxation) +
                                                          ", Pressure = " + number(r.PresRelaxation));
    // Made ahead of the switch since methods 3, 4 and 5 all use it. Ten segments with unit "feet"
    // read "10 feet"; with unit "None" just "10".
    const std::string segments =
        number(r.Segments) + (isDefinedUnit(r.SegmentUnits) ? " " + TextBasics::trimmed(r.SegmentUnits) : "");
    // Describes the method now in the record. While a march method starts from the lumped solution
    // this reads "Lumped Adiabatic", although the dialog shows the user's own method. A number
    // without a case keeps the old text.
    switch (r.Method) {
    case 2: LBL_Solution.setCaption("Mach Number March - Increment = " + number(r.MachSize)); break;
    case 3: LBL_Solution.setCaption("Length March - Increment = " + segments); break;
    case 4:
        LBL_Solution.setCaption("Mach Number March with Length Limit - Mach # Increment = " + number(r.MachSize) +
                                ", Length Limit = " + segments);
        break;
    case 5:
        LBL_Solution.setCaption("Length March with Mach # Limit - Length Increment = " + segments +
                                ", Mach Limit = " + number(r.MachSize));
        break;
    case 6: LBL_Solution.setCaption("Lumped Adiabatic"); break;
    case 7:
        LBL_Solution.setCaption("Lumped Isothermal - Temperature = " + number(r.IsothermalTemp) + " " +
                                r.IsothermalTempUnits);
        break;
    default: break;
    }
}

// Cyan marks the boxes whose tolerance is in use, and the others take a background colour and lose
// their text. It runs at each activation, so it also follows settings changed in a dialog.
void IterateForm::ShowToleranceColours(const Model& model) {
    const SolutionControlRecord& r = model.Files().SolutionControl;
    const int32_t back = backColor();
    auto colour = [back](TextBox& absolute, TextBox& relative, int16_t type) {
        // Type 0 uses the absolute tolerance alone and type 1 the relative alone; 2 and 3 use
        // both, so both boxes turn cyan.
        const bool useAbsolute = type != 1;
        const bool useRelative = type != 0;
        absolute.setBackColor(useAbsolute ? kCyan : back);
        relative.setBackColor(useRelative ? kCyan : back);
        if (!useAbsolute) absolute.setText("");
        if (!useRelative) relative.setText("");
    };
    auto blank = [](std::initializer_list<TextBox*> boxes, int32_t with) {
        for (TextBox* box : boxes) {
            box->setBackColor(with);
            box->setText("");
        }
    };
    colour(TXT_Flow_Out_Abs, TXT_Flow_Out_Rel, r.FlowTolType);
    colour(TXT_Pressure_Out_Abs, TXT_Pressure_Out_Rel, r.PresTolType);
    // The thermal model decides this row as a whole. When it is off, the tolerance type is not
    // looked at.
    if (surroundings().IsThermalModelActive()) {
        colour(TXT_Temperature_Out_Abs, TXT_Temperature_Out_Rel, r.EnthTolType);
        TXT_Temperature_Iter.setBackColor(kCyan);
    } else {
        blank({&TXT_Temperature_Iter, &TXT_Temperature_Out_Abs, &TXT_Temperature_Out_Rel}, back);
    }
    if (r.ConcentrationBalance) {
        colour(TXT_Concentration_Out_Abs, TXT_Concentration_Out_Rel, r.ConsTolType);
        TXT_Concentration_Iter.setBackColor(kCyan);
    } else {
        blank({&TXT_Concentration_Iter, &TXT_Concentration_Out_Abs, &TXT_Concentration_Out_Rel}, kGrey);
    }
    const SOLVMOD::RunSettings settings = runSettings(model);
    // A run that neither optimizes nor seeks goals gets the window's own colour behind the
    // optimizer's boxes.
    if (settings.OptimizationType <= 3 && !settings.GoalSeekUsed)
        for (TextBox* box : {&TXT_Opt_Iter, &TXT_Cost, &TXT_BestCost}) box->setBackColor(back);
}

namespace SOLVMOD {

// Lets solver code refresh the summary without knowing the form. The cast gives null when no
// window is linked or it is of another class, and the loaded test is needed because the summary
// reads the run's model, which throws without a run.
void ShowSolutionControlSummary() {
    if (auto* form = dynamic_cast<IterateForm*>(Link<IterationWindow>::get()); form && form->LoadedForARun())
        form->ShowSolutionControlSummary();
}

}  // namespace SOLVMOD
