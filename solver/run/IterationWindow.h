// What the run driver needs of the iteration window: captions, button states, the Pause and Cancel flags, the
// auto-close timer and the progress display. The window registers itself through Link<SOLVMOD::IterationWindow>;
// batch runs and tests use the headless record below.
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <string>

namespace SOLVMOD {

class RunState;

// The buttons whose states the end of a run sets.
enum class RunButton { ViewOutput, ViewVisualReport, Pause, History, Help, SolutionControl };

class IterationWindow {
public:
    virtual ~IterationWindow() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void EnableButton(RunButton button, bool enabled) = 0;
    virtual bool Cancelled() = 0;
    virtual void SetCancelled(bool cancelled) = 0;
    virtual bool Paused() = 0;
    // Sets UseTimer and starts the auto-close timer, which closes the window after the given seconds.
    virtual void StartAutoCloseTimer(int seconds) = 0;
    // The progress bar's percent and the label beside it.
    virtual void ShowProgress(int percent, const std::string& label) = 0;
    // The optimizer's counters: solver calls so far.
    virtual void SetSolverCalls(int32_t calls) = 0;
    // Unloads the window (batch runs after a failure, quiet ends).
    virtual void Unload() = 0;
    virtual void ProcessEvents() = 0;
    // Loads the window for the run about to start, whose model its set-up has recorded: Paused and Cancelled
    // cleared, the message list emptied. The window shows that run until the next load.
    virtual void Load(RunState& run) = 0;
    // Shows the window modally; its first activation runs the driver in mode 1 on the run handed here, which the
    // window's Continue resumes as long as it is shown.
    virtual void ShowModal(RunState& run, int16_t& errorFlag, std::string& text) = 0;
    // True when the window was closed with View Output (pressed or by the auto-close timer).
    virtual bool ViewOutputChosen() = 0;
    // True once the user asked the genetic search to stop after the current generation (Accept Optimum).
    virtual bool AcceptOptimumRequested() { return false; }
    // The optimizer's current and best feasible objective texts ("Current Cost", "Best Feasible Cost").
    virtual void ShowObjectiveValues(const std::string& /*current*/, const std::string& /*best*/) {}
    // The optimization method label, when the run changes the method or its genetic settings.
    virtual void SetOptimizationMethodLabel(const std::string& /*label*/) {}
};

// The window's state kept in memory: what a user would see, for batch runs and tests.
class HeadlessIterationWindow : public IterationWindow {
public:
    void SetCaption(const std::string& caption) override { Caption = caption; }
    void EnableButton(RunButton button, bool enabled) override { Enabled[static_cast<int>(button)] = enabled; }
    bool Cancelled() override { return CancelledFlag; }
    void SetCancelled(bool cancelled) override { CancelledFlag = cancelled; }
    bool Paused() override { return PausedFlag; }
    void StartAutoCloseTimer(int seconds) override {
        UseTimer = true;
        TimerSeconds = seconds;
    }
    void ShowProgress(int percent, const std::string& label) override {
        ProgressPercent = percent;
        ProgressLabel = label;
    }
    void SetSolverCalls(int32_t calls) override { SolverCalls = calls; }
    void Unload() override { Unloaded = true; }
    void ProcessEvents() override {}
    void Load(RunState& run) override;
    // Runs the driver at once, as the window's first activation would.
    void ShowModal(RunState& run, int16_t& errorFlag, std::string& text) override;
    // A window left up at the end of a run whose View Output is enabled is taken as closed with it: what a
    // user looking at a finished run does, and what the auto-close timer does.
    bool ViewOutputChosen() override { return !Unloaded && !CancelledFlag && IsEnabled(RunButton::ViewOutput); }

    bool IsEnabled(RunButton button) const { return Enabled[static_cast<int>(button)]; }
    bool AcceptOptimumRequested() override { return AcceptOptimum; }
    void ShowObjectiveValues(const std::string& current, const std::string& best) override {
        CurrentCost = current;
        BestCost = best;
    }
    void SetOptimizationMethodLabel(const std::string& label) override { MethodLabel = label; }

    std::string Caption;
    bool Enabled[6] = {false, false, true, false, true, false};
    bool CancelledFlag = false;
    bool PausedFlag = false;
    bool UseTimer = false;
    int TimerSeconds = 0;
    int ProgressPercent = 0;
    std::string ProgressLabel;
    int32_t SolverCalls = 0;
    bool Unloaded = false;
    bool AcceptOptimum = false;
    std::string CurrentCost, BestCost, MethodLabel;
};

}  // namespace SOLVMOD
