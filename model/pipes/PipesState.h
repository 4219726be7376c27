// The pipe model's state: the program's catalogues read from the databases, the switches of the
// "[Advanced Features]" settings and what the pipe edits remember between dialogs (assigning a fresh
// PipesProgramModuleState resets them; the settings file and the database readers fill it again); and apart from
// them the model's pipe groups, its static-pressure option and the preference records in force (a piece of the
// model). A name with "Program" in it is the program-wide half; the others are pieces of a model.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/ThermalProperties.h"

// The pipes' settings in a model, which a new model takes whole from the model in use.
struct PipesModelSettings {
    // "StaticPressure": the static-pressure and momentum-mixing boundary options are offered. Reading a pipe that
    // uses them switches it on, so a model that needs them shows them.
    bool StaticPressureOption = false;
    // The records in force; the model file's preferences choose the units and defaults its output is written in.
    // The app registers ParameterPrefs with the units module so both read one record.
    ParameterPreferences ParameterPrefs;
    WorkspacePreferences WorkspacePrefs;
    NewObjectPreferences NewObjectPrefs;
};

// The pipes' model-wide piece: its settings and the pipe groups its pipes make.
struct PipesModelModuleState : PipesModelSettings {
    // The pipe groups by material, size and type, rebuilt from the model's pipes and the size range sets.
    CUniquePipeManager UniquePipeManager;
};
// The settings of no model, the program's built-in preferences: the defaults of an object made outside any model
// (the template junction, a dialog's scratch copy), which a copy or a record then fills.
inline const PipesModelSettings& BuiltInPipesModelSettings() {
    static const PipesModelSettings settings;
    return settings;
}

struct PipesProgramModuleState {
    // program-wide: the connected databases' materials, fittings and insulations.
    // The pipe material library: materials at positions 1..NumPipeMaterials; position 0 holds none.
    std::vector<CPipeMaterial> PipeMaterials = std::vector<CPipeMaterial>(1);
    int16_t NumPipeMaterials = 0;
    // The program's catalog of fittings: created by the database reader, nothing before.
    std::unique_ptr<CAddLossMgr> AddLossMgr;
    // The insulation library: positions 1..NumInsulations, position 0 unused.
    std::vector<CInsulation> Insulations = std::vector<CInsulation>(1);
    int16_t NumInsulations = 0;
    CMatInsThermalProps MatInsThermalProps;
    // program-wide: a developer switch and the window's redraw flag.
    // The developer switch that stops at every error: pop-ups also show who closed a pipe.
    bool StopAtEveryError = false;
    // Set when a change needs the workspace redrawn; the workspace redraws and clears it after a dialog closes.
    bool WorkspaceRedrawNeeded = false;
    // program-wide: a pipe does not know its model, so a change of its diameter is counted for all models.
    // Counts every change of a pipe's own inner diameter in any model; a model's diameter range rescans its pipes
    // when the count has moved since its last scan. Starts at 1, so a range never scanned is out of date.
    uint64_t PipeDiameterChanges = 1;

    // program-wide: the global-edit window's remembered choices.
    // The remembered action text of each kind of the global pipe edit (index = kind), shared with the copy-data
    // dialog. The apply step reads a ticked row's action from here, not from the row's cell.
    std::array<std::string, 14> PipeGlobalEditActions{"",           "Replace With", "Replace With", "Replace With",
                                                      "Replace With", "Replace With", "",           "Replace All",
                                                      "Replace All",  "Replace All",  "Replace All", "Replace All",
                                                      "Replace All",  "Replace With"};
};
// Inline: the pipes read their libraries in the run's loops.
inline PipesProgramModuleState& PipesState() {
    static PipesProgramModuleState state;
    return state;
}
