// What the primary windows that exist tell the shell's tool states, status bar and clearing of themselves.
#pragma once

#include "ui/shell/ModelReadiness.h"

namespace StartUp {

// The workspace's selection and its annotations, groups and bookmarks come from the workspace model, whether or
// not its window exists; the Graph Results window (primary window 4, once made) answers whether it holds a drawn
// graph. The answers of windows
// the program does not make yet (the workspace window's zoom, picture and tooltips, the visual report) stay the
// empty window's.
class PrimaryWindowStateAnswers final : public SHELL::PrimaryWindowStates {
public:
    int SelectedPipes() const override;
    int SelectedJunctions() const override;
    int SelectedAnnotations() const override;
    int Annotations() const override;
    int Groups() const override;
    int Bookmarks() const override;
    bool GraphDrawn() const override;
    // The zoom of the workspace's view and of the visual report's, as the zoom commands leave them.
    float WorkspaceZoom() const override;
    float ReportZoom() const override;
};

}  // namespace StartUp
