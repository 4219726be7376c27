// What the iteration window reads of the program around it: the user's preferred units for its summary of the
// convergence criteria. The program has no Visual Report or sizing optimizer window to bring forward.
#pragma once

#include "solver/run/windows/IterateForm.h"

namespace StartUp {

class RunWindowSurroundings final : public IterationWindowSurroundings {
public:
    static RunWindowSurroundings& Instance();

    // The Output window is the program's only primary window: nothing to choose between.
    void SetRequestedPrimaryWindow(int16_t) override {}
    void ShowVisualReportResults() override {}
    void ShowOptimizerParameters() override {}
    // The energy balance is part of every run.
    bool IsThermalModelActive() override { return true; }
    // Not yet: the solve keeps the settings it was set up with until the run is made again.
    void RebuildSolverSettings() override {}
    // The preferred flow and pressure kinds of the settings layer (mass flow and pressure without one), each
    // with the unit the parameter preferences give it.
    SolutionSummaryUnits SummaryUnits() override;
    OptimizationSummary Optimization() override { return {}; }
};

}  // namespace StartUp
