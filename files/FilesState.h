// The file module's state: the model's output parameter catalogues, output control, settings records, scenario
// manager, output flags, junction differences and internal result columns (a piece of the model), and apart from
// them the general preferences the file code reads. The document's reset (ModelDocumentParts::MakePartsAnew) makes
// the model's parts anew.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/InternalResultColumns.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"

// program-wide: the settings file's general preferences that the file code reads.
struct FilesProgramModuleState {
    int16_t NumberOfBackups = 0;
    bool SaveLastScenario = false;
    bool PromptForScenario = false;
};
inline FilesProgramModuleState& FilesProgramState() {
    static FilesProgramModuleState state;
    return state;
}

// The file module's settings in a model: what the start-up and the settings file put there, and what a new model
// takes whole from the model in use. A setting added here cannot be left out of that copy.
struct FilesModelSettings {
    // Kept beside the output control record rather than in it: loading a scenario replaces the record, but neither
    // flag belongs to a scenario. Set (-1) when the open model file was of another version or product and was
    // converted: the next clearing resets the object states even though no output exists.
    int16_t OutputConverted = 0;
    // Set (-1) once a scenario was loaded: its results, if any, came from its archive, which the next change clears.
    int16_t OutputFromArchive = 0;
    // The model's analysis type: 1 steady state only, 0 extended time. A run takes it at its set-up.
    int16_t AnalysisType = 1;
    // The model's goal seek and control use: 1 in use, 2 ignored. A run goal-seeks only when it is 1.
    int16_t VqkAccess = 2;
    // Column order of the internal table: ids 1..NumInternalColumns (element 0 unused); the first is always Length.
    std::vector<int16_t> InternalColumnOrder = std::vector<int16_t>(OUTPUT::kNumInternalParams + 1, 0);
    int16_t NumInternalColumns = 1;
    // The output parameter catalogues, ids 1..size; the settings file and the model's output control fill them.
    OutputParamCatalogue PipeOutputParams{152};
    OutputParamCatalogue PipeTransientOutputParams{152};
    OutputParamCatalogue JctOutputParams{63};
    OutputParamCatalogue JctTransientOutputParams{63};
    OutputParamCatalogue CompressorOutputParams{41};
    OutputParamCatalogue CompressorTransientOutputParams{41};
    OutputParamCatalogue ValveOutputParams{21};
    OutputParamCatalogue ValveTransientOutputParams{21};
    OutputParamCatalogue HeatExchOutputParams{22};
    OutputParamCatalogue HeatExchTransientOutputParams{22};
    OutputParamCatalogue TankOutputParams{7};
    OutputParamCatalogue TankTransientOutputParams{7};
    OutputParamCatalogue OptPipeOutputParams{16};
    // Its entries carry their own ids (10 material cost, 20 flow volume, ...); consumers address it by row.
    OutputParamCatalogue CostReportOutputParams{14};
    OutputParamCatalogue PipeHeatTransferOutputParams{20};
    OutputParamCatalogue PipeSectionOutputParams{28};
    OutputControlRecord OutputControl;
    // The working records of the loaded scenario.
    SolutionControlRecord SolutionControl;
    TransientControlRecord TransientControl;
    CostSettingsRecord CostSettings;
    OptimizationControlRecord OptimizationControl;
    OptimizationControlRecord VqkControl;
    VisualReportControlRecord VisualReportControl;
};

// The file module's piece of a model: its settings, and what a model has of its own (its scenario tree and the
// current scenario's junction differences).
struct FilesModelModuleState : FilesModelSettings {
    // The working list of junction differences of the current scenario.
    JctDeltaList JctDeltas;
    // The model's scenario tree, null before a model.
    std::unique_ptr<CScenarioManager> ScenarioManager;
    // The unit the model's cost tables are shown in, chosen by the cost code from its shown cost report parameters
    // and its cost data type; never stored with a scenario.
    std::string CostOutputUnits = "None";

    // Goal seek and control's name for its record: the same record.
    OptimizationControlRecord& GoalSeekControl() { return VqkControl; }
};
