// The results module's state: the results files the output windows read after a run. They belong to the output
// build, not to a run: ResetMultiScenarioOutput empties the scenario output list (a piece of the model), and the
// next run (or the scenario's restore) opens the current scenario's file anew.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/results/CTransientOutput.h"

struct ResultsModuleState {
    // program-wide: the window's results file; a held model brings its own.
    // The current scenario's results file. It outlives the run that wrote it on purpose: the Output window,
    // graphs and the visual report read the file after the run.
    CTransientOutput TransientOutput;
};
// Inline: the output tables read the files in their loops.
inline ResultsModuleState& ResultsState() {
    static ResultsModuleState state;
    return state;
}

struct ResultsModelModuleState {
    // Per scenario output list entry (element 0 unused): its scenario and its display colour.
    std::vector<int16_t> ScenarioOutputNumbers = std::vector<int16_t>(1, 0);
    std::vector<int32_t> ScenarioOutputColors = std::vector<int32_t>(1, 0);
    // The results-file objects of the scenario output list: entries 1 to NumScenarioOutputs (element 0 unused),
    // and the file object index of each scenario output list entry. Each output build makes the list anew, and
    // the tables, graphs and printing read it until the next build.
    std::vector<std::unique_ptr<CTransientOutput>> ScenarioTransientOutputs =
        std::vector<std::unique_ptr<CTransientOutput>>(1);
    std::vector<int16_t> ScenarioOutputFileIndexes = std::vector<int16_t>(1, 0);
};
// No accessor answers the model in use's: an output build and its readers take the lists of their run's model
// (SOLVMOD::ScenarioOutputsOf).

namespace SOLVMOD {
// Empty scenario output lists for whoever owns a model's pieces (the document, a held model, a test's own model),
// with the means to release them: the pieces, below the results, hold them without knowing their type.
inline std::unique_ptr<ResultsModelModuleState, void (*)(ResultsModelModuleState*)> MakeScenarioOutputs() {
    return {new ResultsModelModuleState, +[](ResultsModelModuleState* outputs) { delete outputs; }};
}
}  // namespace SOLVMOD
