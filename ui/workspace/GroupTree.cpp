// The Select Group window's tree of groups and their members.
#include "ui/workspace/GroupTree.h"

#include "files/Model.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceState.h"

#include <string>

namespace WORKMOD {

namespace {

// An object of the current model by its number and name (the name shown even when it is the default); a number
// no object carries any more stands alone.
std::string pipeText(PipeListModuleState& pipes, int16_t number) {
    const CPipe* pipe = PipeAt(pipes, PipeIndexByNumberIn(pipes, number));
    return pipe ? pipe->NumberAndName(false, 3, false) : std::to_string(number);
}

std::string jctText(const JunctionsModelModuleState& junctions, int16_t number) {
    const CJctCommon* jct = JunctionAt(junctions, JctIndexByNumberIn(junctions, number));
    return jct ? jct->NumberAndName(false, 3, false) : std::to_string(number);
}

}  // namespace

void LoadGroupTree(const Model& model, platform::ui::TreeView& tree) {
    tree.Clear();
    for (int16_t g = 1; g <= WORKMOD::WorkspaceContentOf(model).GroupManager.NumGroups(); ++g) {
        const CGroup* group = WORKMOD::WorkspaceContentOf(model).GroupManager.Group(g);
        if (!group) continue;
        const std::string key = "g" + std::to_string(g);
        tree.Add({}, platform::ui::tvwLast, key, group->GroupName);
        auto members = [&](char kind, const std::string& heading, int16_t count, auto textOf) {
            if (count < 1) return;
            const std::string headingKey = key + kind + "0";
            tree.Add(key, platform::ui::tvwChild, headingKey, heading + " (" + std::to_string(count) + ")");
            for (int16_t i = 1; i <= count; ++i)
                tree.Add(headingKey, platform::ui::tvwChild, key + kind + std::to_string(i), textOf(i));
        };
        members('p', "Pipes", group->NumPipes(), [&](int16_t i) { return pipeText(model.PipeList(), group->PipeTag(i)); });
        members('j', "Junctions", group->NumJcts(), [&](int16_t i) { return jctText(model.JunctionList(), group->JctTag(i)); });
        members('s', "Subgroups", group->NumSubGroups(), [&](int16_t i) { return group->SubGroupName(i); });
    }
}

}  // namespace WORKMOD
