// The Workspace window's side of the toolbox layout: the sizes the layout starts from, the places it gives the
// tool buttons and the junction tools, and the toolbox label below the lowest tool.
#pragma once

#include "files/settings/PrimarySettings.h"
#include "files/settings/ToolboxPreferences.h"

class WorkspaceForm;

class WorkspaceToolboxLayout final : public IOFILES::WorkspaceToolboxWindow {
public:
    // window: the Workspace window while it exists, else null.
    explicit WorkspaceToolboxLayout(WorkspaceForm* (*window)()) : window_(window) {}

    bool LayoutInput(IOFILES::ToolboxLayoutInput& input) override;
    void PlaceToolbox(const IOFILES::ToolboxLayout& layout) override;

    // The whole layout on one window: the tools, then the label.
    static void Arrange(WorkspaceForm& form);
    static IOFILES::ToolboxLayoutInput LayoutInputOf(WorkspaceForm& form);
    // Every junction tool hidden, then each placed tool given its icon variant and rotation, its place and size,
    // and shown.
    static void PlaceToolboxOn(WorkspaceForm& form, const IOFILES::ToolboxLayout& layout);
    static IOFILES::ToolboxLabelGeometry LabelGeometryOf(WorkspaceForm& form);
    static void PlaceLabelOn(WorkspaceForm& form, const IOFILES::ToolboxLabelPlacement& placement);

private:
    WorkspaceForm* (*window_)();
};
