// The junction model's state: the model's junction list with the per-type counts and lists beside it and what the
// extended-time run leaves behind (a piece of the model), and apart from it the program's template junction, the
// connected libraries' entries, the preferences in force, the snapshot and the global edit's choices.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/CBackup.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JunctionPreferences.h"

class CCustomJct;
class GoalSeekTags;

struct JunctionsModelModuleState {
    // Positions 1..NumJcts hold the model's junctions; position 0 a scratch junction. ResetWorkspaceState empties
    // the list with the document.
    std::vector<std::shared_ptr<CJctCommon>> Junctions = std::vector<std::shared_ptr<CJctCommon>>(2);
    int16_t NumJcts = 0;

    // Count per type code 1..27, and a list per code that has one (1 to 17, 20, 21, 27), junctions at 1..count.
    std::array<int16_t, kMaxJctTypeCode + 1> NumJctsOfType{};
    std::array<std::vector<std::shared_ptr<CJctCommon>>, kMaxJctTypeCode + 1> JctsOfType{};

    // The model's list of all junctions' extended-time messages.
    std::vector<ModelTransientMessage> ModelTransientMessages;
    // The goal-seek records of the same model, which follow its junctions' renumbering; made with its goal-seek
    // data (none before: there is nothing to follow).
    GoalSeekTags* GoalSeekReferences = nullptr;
    // The constraint sets of the same model, which a junction taking another's place keeps the names of; made with
    // its optimization sets (none before: no set is found).
    JctConstraintManager* ConstraintSets = nullptr;
};

// The junction at a position of a list, or nullptr for a position outside 1..NumJcts.
inline CJctCommon* JunctionAt(const JunctionsModelModuleState& list, int32_t index) {
    if (index < 1 || index > list.NumJcts || static_cast<size_t>(index) >= list.Junctions.size()) return nullptr;
    return list.Junctions[static_cast<size_t>(index)].get();
}

// program-wide: the type objects new junctions copy, the connected libraries' entries, the program's preferences,
// its one snapshot and the global-edit window's choices.
struct JunctionsProgramModuleState {
    // Made at start-up: the junction that holds one type object of every registered class.
    std::shared_ptr<CJctCommon> TemplateJct;
    // The entries of the connected libraries, positions 1..count.
    std::vector<std::shared_ptr<CCustomJct>> CustomJcts = std::vector<std::shared_ptr<CCustomJct>>(1);
    JunctionPreferences JctPreferences;
    // The program's one snapshot.
    CBackup Backup;
    // The actions the junction global-edit window chose for its list rows, by action list code (the texts of
    // CommonStrings::GetGlobalEditActionText); the window sets an entry to "Replace With" whenever it adds a row of
    // that code.
    std::array<std::string, 8> JctGlobalEditActions{};
};
inline JunctionsProgramModuleState& JunctionsProgramState() {
    static JunctionsProgramModuleState state;
    return state;
}
