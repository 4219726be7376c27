// After the Workspace Preferences window: the drawn model follows the changed preferences (fonts, pipe and
// junction sizes, label colours and places, the flow symbol, the grid), or a cancelled window leaves every
// preference as it was before it opened.
#pragma once

#include "files/Model.h"
#include "platform/Link.h"
#include "model/pipes/Preferences.h"

// What the Workspace window does for it: the preferences window itself and the parts that are the window's own
// (its font, its junction pictures, its labels' colours).
class WorkspacePreferenceSurroundings {
public:
    virtual ~WorkspacePreferenceSurroundings() = default;
    // Shows the Workspace Preferences window of `model` modally; false when it was cancelled.
    virtual bool ShowPreferencesWindow(const Model& model) = 0;
    virtual void ApplyWorkspaceFont() = 0;
    virtual void ResizeJunctionPictures() = 0;
    virtual void RecolourLabels() = 0;
};

namespace WORKMOD {

// showWindow: shows the preferences window first. oldPreferences: a copy taken before. The grid's part and the
// redraw are SnapAllToGrid's (workspace/WorkspaceSnapping.h).
void ApplyWorkspacePreferences(const Model& model, bool showWindow, const WorkspacePreferences& oldPreferences);

}  // namespace WORKMOD
