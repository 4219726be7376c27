// The junction global edit's list codes and the action a row of each code applies; the actions the window chose
// live in JunctionsModelModuleState::JctGlobalEditActions.
#pragma once

#include "foundation/ChangeCodes.h"
#include "model/junctions/JunctionsState.h"

#include <array>
#include <cstdint>
#include <string>

// The list code of the constraint-name rows.
inline constexpr size_t kConstraintListAction = 3;

// Copies a source junction's constraint names onto a target as the global-edit window's constraint row chose:
// replace the list, add the names it lacks, or remove the named ones. Every junction type keeps its constraints
// through the same four calls, so one routine serves them all.
template <class Target, class Names>
void CopyConstraintsByGlobalEditAction(Target& target, const Names& sourceNames) {
    const int16_t action = CommonStrings::GetGlobalEditActionCode(JunctionsProgramState().JctGlobalEditActions[kConstraintListAction]);
    int16_t at = 0;
    if (action == 0) {
        target.ClearConstraints();
        for (const std::string& name : sourceNames) target.AddConstraint(name);
    } else if (action == 2) {
        for (const std::string& name : sourceNames)
            if (!target.FindConstraint(name, at)) target.AddConstraint(name);
    } else if (action == 4) {
        for (const std::string& name : sourceNames)
            if (target.FindConstraint(name, at)) target.RemoveConstraint(name, at);
    }
}
