// Selecting the link groups of the selected pipes.
#include "design/optimizer/LinkedPipeSelection.h"

#include <vector>

#include "platform/Link.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"

namespace Optimization {

void SelectLinkedPipes(const Model& model) {
    std::vector<int16_t> selected;
    // The selection is copied first, so the loops below work from the original choice while the
    // flags change.
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes && static_cast<size_t>(i) < WORKMOD::WorkspaceState().SelectedPipes.size(); ++i)
        selected.push_back(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
    const auto pipeAt = [&model](int16_t index) { return model.PipeAt(index); };
    // All flags are cleared before any group is marked. Clearing inside the next loop could
    // unselect a pipe that an earlier group had just marked.
    for (int16_t index : selected)
        if (CPipe* pipe = pipeAt(index)) pipe->Selected = false;
    for (int16_t index : selected) {
        const CPipe* pipe = pipeAt(index);
        // With true a link basis counts as its own governing pipe, so selecting the basis also
        // brings its group, and the basis is marked below.
        const int16_t basis = pipe ? pipe->GetUltimateLinkPipeIndex(model.PipeList(), true) : int16_t{0};
        if (basis <= 0) continue;
        PipeListModuleState& pipes = model.PipeList();
        for (int16_t j = 1; j <= pipes.NumPipes && static_cast<size_t>(j) < pipes.Pipes.size(); ++j)
            if (pipes.Pipes[static_cast<size_t>(j)].GetUltimateLinkPipeIndex(pipes, true) == basis) pipes.Pipes[static_cast<size_t>(j)].Selected = true;
    }
    // The lists follow the Selected flags, so they are rebuilt after the last flag is set and
    // before the redraw.
    WORKMOD::BuildSelectionLists(model);
    if (WorkspaceActions* actions = Link<WorkspaceActions>::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

}  // namespace Optimization
