// The one way a junction's specification dialog is opened: the dialog of its type, refused when more pipes are
// connected than the type takes, placed beside the junction's icon or centred on the main window, shown modally,
// and its jump request turned into the next object to open.
#pragma once

#include "files/Model.h"
#include "ui/common/JunctionDialog.h"

#include <cstdint>
#include <memory>
#include <string>

class CJctCommon;

namespace WORKMOD {

// Opens the dialog of the junction the workspace names (WorkspaceJctIndex; 0 the scratch junction). fromOtherWindow
// 0 places it beside the icon, 1 centres it on the main window. On return the workspace names the next object to
// open (both 0 for none); `cancelled` is true when the dialog was refused or the user cancelled it. The dialog edits
// the model's junction.
void ShowJctSpecForm(const Model& model, int16_t fromOtherWindow, bool& cancelled, int32_t formUsage,
                     int16_t customIndex);

// Why the junction at `jctIndex` may not be opened (the scratch junction counts no pipes); empty when it may.
std::string GetJctPipeCountMessage(const CJctCommon& jct, int16_t jctIndex);

// The dialog window of a junction type; null for a type whose dialog is not available.
std::unique_ptr<Junction::JunctionDialog> CreateJctDialog(const Model& model, int16_t jctType);

// The dialog's left and top (twips) for a dialog of width w and height h: beside the icon whose centre stands at
// (x, y) on the screen (twips), the icon d wide, on a screen sw by sh; the main window's centre when none fits.
void PlaceJctDialog(float x, float y, float d, float w, float h, float sw, float sh, float& left, float& top);

}  // namespace WORKMOD
