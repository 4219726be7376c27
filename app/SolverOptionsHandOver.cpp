/*
 * Joins the switches of two option records and one separate flag into a single settings value,
 * installs it on the shared network solver, and sets the centring switch directly in the window
 * routines' state.
 */
#include "app/SolverOptionsHandOver.h"

#include "foundation/controls/CommonControls.h"
#include "solver/connect/NetworkConnection.h"

namespace StartUp {

// A switch added to ProgramSolverSettings must be copied here too, or runs keep its default
// whatever the file says.
SOLVMOD::ProgramSolverSettings ProgramSolverSettingsFrom(const INIControlsRecord& controls,
                                                         const AdvancedFeaturesRecord& features, bool autoDetectLocal) {
    SOLVMOD::ProgramSolverSettings s;
    s.UseImprovedStagStaticMethod = controls.UseImprovedStagStaticMethod;
    s.UseFilmReynolds = features.UseFilmReynolds;
    s.UseAlternateSmoothFriction = features.UseAlternateSmoothFriction;
    s.AutoDetectLocal = autoDetectLocal;
    s.NusseltCorrelation = features.NusseltCorrelation;
    s.CheckRelaxResistance = controls.CheckRelaxResistance;
    s.ResistanceTol = controls.ResistanceTol;
    return s;
}

void SolverOptionsHandOver::TakeSolverOptions(const INIControlsRecord& controls, const AdvancedFeaturesRecord& features,
                                              bool autoDetectLocal) {
    // The whole set is replaced at each call, so both records must be current even when just one
    // section changed.
    SOLVMOD::ModelNetworkSolver::Instance().SetProgramSettings(
        ProgramSolverSettingsFrom(controls, features, autoDetectLocal));
    // The same section carries the dialogs' centring switch; the window routines read it from their module state,
    // which the core cannot reach.
    CommonControls::State().alwaysCenterOwner = controls.AlwaysCenterOwner;
}

}  // namespace StartUp
