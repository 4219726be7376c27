// Snapping the whole model to the workspace grid, and the grid part of applying changed workspace preferences.
#pragma once

#include "model/pipes/Preferences.h"

class Model;

namespace WORKMOD {

// Puts every junction's icon centre on the grid, every pipe's ends on its junctions' centres (onto the grid
// without one) and its inner vertices on the grid. Locked objects are skipped unless includeLocked, with one
// beep when any was. Nothing while snapping is off.
void SnapSelectionToGrid(const Model& model, bool redraw, bool includeLocked);

// Applies what changed in WorkspacePrefs since `previous`: when the grid size or snapping changed and a grid is
// chosen with snapping on, asks "Snap all current pipes and junctions to the grid?" and snaps the unlocked
// objects on Yes; then the workspace is drawn again. (The Workspace Preferences window is not shown by this
// program's callers.)
void SnapAllToGrid(const Model& model, bool showWindow, const WorkspacePreferences& previous);

}  // namespace WORKMOD
