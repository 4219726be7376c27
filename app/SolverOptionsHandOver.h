// Hands the solver switches of the settings file's option sections to the network solver, which gives them
// to every run it sets up, and the dialogs' centring switch to the window routines.
#pragma once

#include "files/settings/OptionSections.h"
#include "solver/flow/ProgramSolverSettings.h"

namespace StartUp {

SOLVMOD::ProgramSolverSettings ProgramSolverSettingsFrom(const INIControlsRecord& controls,
                                                         const AdvancedFeaturesRecord& features, bool autoDetectLocal);

class SolverOptionsHandOver final : public IOFILES::SolverOptionsTarget {
public:
    void TakeSolverOptions(const INIControlsRecord& controls, const AdvancedFeaturesRecord& features,
                           bool autoDetectLocal) override;
};

}  // namespace StartUp
