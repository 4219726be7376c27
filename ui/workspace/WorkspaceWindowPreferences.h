// The Workspace window's own part of applying changed workspace preferences: its font on the drawing surface and
// the labels, its junction pictures at the new size, and its labels recoloured by the objects' defined state.
#pragma once

#include "ui/workspace/WorkspacePreferencesApply.h"

class WorkspaceForm;

class WorkspaceWindowPreferences final : public WorkspacePreferenceSurroundings {
public:
    // window: the Workspace window while it exists, else null (then there is nothing of the window to change).
    explicit WorkspaceWindowPreferences(WorkspaceForm* (*window)()) : window_(window) {}

    // The Workspace Preferences window is not part of the program yet: it answers as a cancelled window, which
    // leaves every preference as it was.
    bool ShowPreferencesWindow(const Model&) override { return false; }
    // The surface takes the preferred font at the present zoom, and every label takes the surface's font.
    void ApplyWorkspaceFont() override;
    // Every icon picture hidden, sized as its junction's icon now is and shown again.
    void ResizeJunctionPictures() override;
    // Every label in its owner's colour: the undefined colour while Show Object Status is checked.
    void RecolourLabels() override;

private:
    WorkspaceForm* (*window_)();
};
