// What the run's windows reach of the program around them: the iteration window the user's preferred units for
// its summary of the convergence criteria and the Visual Report window (the program has no sizing optimizer
// window to bring forward), and the Solution Control window the current scenario's parent, the Output window's
// results and the Model Data window's General list.
#pragma once

#include "document/DocumentViews.h"
#include "ui/run/IterateForm.h"
#include "ui/run/SolutionControlForm.h"
#include "ui/common/ModelChange.h"

class InputForm;

namespace StartUp {

class RunWindowSurroundings final : public IterationWindowSurroundings, public DocumentView {
public:
    // stands alone: the one implementation of its links, installed at start-up; it keeps the window the run's
    // window asked for until the run's results are made.
    static RunWindowSurroundings& Instance();

    // The window to bring forward once the run's output is built (the Output window, built last, stands in front
    // otherwise).
    void SetRequestedPrimaryWindow(int16_t window) override { requestedWindow_ = window; }
    // The results made: the Visual Report, when the run's window asked for it, comes forward with them.
    void DocumentChanged(const Model& model, DocumentChange change) override;
    // The Visual Report window is shown with the report of the model's results, built when it has none.
    void ShowVisualReportResults(const Model& model) override;
    // The settings of the model run and the optimizer's parameters in the information window; nothing in a goal
    // seek run.
    void ShowOptimizerParameters(const Model& model) override;
    // The energy balance is part of every run.
    bool IsThermalModelActive() override { return true; }
    // The network solver takes the changed settings; when it cannot use them it keeps its own and the message list
    // says why.
    void RebuildSolverSettings() override;
    // The preferred flow and pressure kinds of the settings layer (mass flow and pressure without one), each
    // with the unit the parameter preferences give it.
    SolutionSummaryUnits SummaryUnits() override;
    // The model's optimization record's objective, method and genetic settings, with its cost settings' objective
    // unit.
    RunOptimizationSummary Optimization(const Model& model) override;

private:
    int16_t requestedWindow_ = 0;
};

class SolutionControlScenario final : public SolutionControlSurroundings {
public:
    // stands alone: holds no state; the one implementation of its links, installed at start-up.
    static SolutionControlScenario& Instance();

    // The scenario loaded in the working model is the base scenario (or there is no scenario at all).
    bool IsBaseScenario(const Model& model) override;
    // The record the loaded scenario inherits from its ancestors; false for the base scenario.
    bool ParentSolutionControl(const Model& model, SolutionControlRecord& record) override;
    // The user's defaults are the settings file's "[Solution Preferences]"; false when the file cannot be read.
    bool ReadUserDefaults(SolutionControlRecord& record) override;
    void WriteUserDefaults(const SolutionControlRecord& record) override;
    // Results of other settings must not pass for these: the shell's clearing (asking first when told to) and
    // the Output window emptied; false when the user cancelled.
    bool ClearResults(const Model& model, bool askFirst) override;
    // The Model Data window's General list is refilled at once while that window is the active primary window;
    // otherwise the whole window is rebuilt when it is next activated.
    void RefreshModelDataGeneral(const Model& model) override;
    void MarkModelChanged(const Model& model) override;
    // Check list item 0 of the main window (none without one).
    void SetChecklistComplete(bool complete) override;

    // The Model Data window once the main window has made it; null until then.
    InputForm* ModelDataWindow = nullptr;
};

}  // namespace StartUp
