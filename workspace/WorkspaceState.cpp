/*
 * Holds the single workspace state behind an accessor that makes it on first use, and makes each
 * model's own content on first request. A reset swaps in a new state object, so references taken
 * earlier from WorkspaceState() must not be used after it.
 */
#include "workspace/WorkspaceState.h"

#include <memory>

#include "files/Model.h"
#include "files/ModelPieces.h"

namespace WORKMOD {

namespace {

std::unique_ptr<WorkspaceModuleState>& workspaceState() {
    static std::unique_ptr<WorkspaceModuleState> state = std::make_unique<WorkspaceModuleState>();
    return state;
}

}  // namespace

WorkspaceModuleState& WorkspaceState() { return *workspaceState(); }

WorkspaceModelModuleState& WorkspaceContentOf(const Model& model) {
    WorkspaceContentHolder& held = model.Pieces().Workspace;
    // The deleter travels with the pointer, so the holder can free the content.
    if (!held) held = {new WorkspaceModelModuleState, +[](WorkspaceModelModuleState* content) { delete content; }};
    return *held;
}

void ResetWorkspaceModel() {
    auto fresh = std::make_unique<WorkspaceModuleState>();
    const WorkspaceModuleState& before = *workspaceState();
    fresh->ScrollScale = before.ScrollScale;
    fresh->MaxWorkspaceWidth = before.MaxWorkspaceWidth;
    fresh->MaxWorkspaceHeight = before.MaxWorkspaceHeight;
    fresh->WorkspaceView = before.WorkspaceView;
    fresh->VisualReportView = before.VisualReportView;
    fresh->CaptionHeightTwips = before.CaptionHeightTwips;
    fresh->MaxJunctions = before.MaxJunctions;
    fresh->MaxPipes = before.MaxPipes;
    fresh->LinkDisplayMode = before.LinkDisplayMode;
    // The old state is destroyed here, so everything kept must be copied from `before` first.
    workspaceState() = std::move(fresh);
}

}  // namespace WORKMOD
