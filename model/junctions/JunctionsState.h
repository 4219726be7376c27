// The junction model's program-wide state in one place: the model's junction list, the template junction, the per-type counts and lists
// beside the junction list, the connected libraries' entries, the preferences in force, the snapshot and what the
// global edit and the extended-time run leave behind. Assigning a fresh JunctionsModuleState resets it all.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/CBackup.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JunctionPreferences.h"

class CCustomJct;

struct JunctionsModuleState {
    // Positions 1..NumJcts hold the model's junctions; position 0 a scratch junction. ResetWorkspaceState empties
    // the list with the document.
    std::vector<std::shared_ptr<CJctCommon>> Junctions = std::vector<std::shared_ptr<CJctCommon>>(2);
    int16_t NumJcts = 0;
    // program-wide: made at start-up, the type objects new junctions copy.
    // The junction that holds one type object of every registered class.
    std::shared_ptr<CJctCommon> TemplateJct;

    // Count per type code 1..27, and a list per code that has one (1 to 17, 20, 21, 27), junctions at 1..count.
    std::array<int16_t, kMaxJctTypeCode + 1> NumJctsOfType{};
    std::array<std::vector<std::shared_ptr<CJctCommon>>, kMaxJctTypeCode + 1> JctsOfType{};
    // program-wide: the connected libraries' entries, the program's preferences, its one snapshot and the
    // global-edit window's choices.
    // The entries of the connected libraries, positions 1..count.
    std::vector<std::shared_ptr<CCustomJct>> CustomJcts = std::vector<std::shared_ptr<CCustomJct>>(1);
    JunctionPreferences JctPreferences;
    // The program's one snapshot.
    CBackup Backup;
    // The actions the junction global-edit window chose for its list rows, by action list code (the texts of
    // CommonStrings::GetGlobalEditActionText); the window sets an entry to "Replace With" whenever it adds a row of
    // that code.
    std::array<std::string, 8> JctGlobalEditActions{};

    // The model's list of all junctions' extended-time messages.
    std::vector<ModelTransientMessage> ModelTransientMessages;
};
// Inline: the run and the drawing read the junction list in their loops.
inline JunctionsModuleState& JunctionsState() {
    static JunctionsModuleState state;
    return state;
}
