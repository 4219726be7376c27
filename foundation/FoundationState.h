// The foundation's program-wide state in one place: the debug level, the help file, the general preferences the
// foundation reads, the error-tolerance switch and the run's program-wide switches. The start-up and the settings
// file fill it; assigning a fresh FoundationProgramModuleState resets it. Apart from it the model's flow tolerance type
// and raw data sets, a piece of the model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ButtonFlashPreferences.h"
#include "foundation/CRawDataManager.h"
#include "foundation/ScenarioModel.h"

struct ModelDocument;

struct FoundationProgramModuleState {
    // program-wide: the program's mode and the settings file's general preferences.
    // 0 normally; 4 turns the debug trace on; 6 also traces the single-copy check.
    int16_t DebugLevel = 0;
    // The help file that message boxes with a Help button open.
    std::string HelpFilePath;
    // The general preference "MaxDataPointsInTables": rows of data grids (plus a heading row).
    int16_t MaxDataPointsInTables = 100;
    // The name of a model not yet saved.
    std::string UntitledName = "Untitled";
    // Set in the program's normal mode, where a failing step is skipped and its target keeps 0 or its previous
    // value. A developer clears it to see errors stop at their cause; a few dialogs then also open tools that are
    // normally out of reach.
    bool ExeMode = true;
    ButtonFlashPreferences ButtonFlashPrefs;
    // True while a batch run processes its models: messages then go to "BATCH.LOG" and nothing waits.
    bool BatchMode = false;
    // The file of the model whose batch step runs (COMMON::BatchLogModel): the batch log's lines name it. Null
    // outside a step, where a line names no model.
    const ModelDocument* BatchLogModel = nullptr;
    // Cleared where a batch's messages are for its answerer only (a harness that loads models by the million):
    // then no line goes to "BATCH.LOG".
    bool BatchLogToFile = true;
};
// Inline: the run reads these switches in its loops.
inline FoundationProgramModuleState& FoundationState() {
    static FoundationProgramModuleState state;
    return state;
}

// The foundation's settings in a model, which a new model takes whole from the model in use.
struct FoundationModelSettings {
    // The solution control's flow tolerance type ("FlowTolType= "): 1 relative change, otherwise absolute.
    int16_t FlowTolType = 0;
};

struct FoundationModelModuleState : FoundationModelSettings {
    // The model's one raw-data manager; created with the model's project objects, null before, released with them.
    std::unique_ptr<CRawDataManager> RawDataManager;
    // The model's scenario tree and junctions as its raw-data manager reads them, set by the owner of the model's
    // pieces; null for pieces made without one.
    ScenarioModel* RawDataModel = nullptr;

    // A new, empty raw-data manager that reads this model.
    void MakeRawDataManager() { RawDataManager = std::make_unique<CRawDataManager>(RawDataModel); }
};
