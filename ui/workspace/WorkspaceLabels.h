// The labels and handles of the Workspace window: a text label per shown pipe and junction, handed out and
// taken back without gaps, coloured by the owner's defined state; and the vertex handles of a single selected
// pipe. The window owns the control arrays (element 0 of the labels is the template) and passes them in.
#pragma once

#include <cstdint>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextBox.h"

namespace WORKMOD {

using LabelArray = platform::ui::ControlArray<platform::ui::Label>;
using HandleArray = platform::ui::ControlArray<platform::ui::Image>;


// The controls on the drawing surface (icons, labels, handles) stand in the surface's twips, while the model places
// its objects in workspace units: the view's top-left corner is at twip 0 and a unit is the zoom in twips. Places
// read from a model file may be any number: a control's place stays within what it can hold.
int ControlTwipsX(float x);
int ControlTwipsY(float y);
float WorkspaceUnitsX(float twips);
float WorkspaceUnitsY(float twips);
// Half the side of a vertex handle, in twips.
inline constexpr int kHandleHalfTwips = 30;

// object: a junction index above 0, or minus a pipe index. showObjectStatus: the Show Object Status tool.
void UpdateObjectLabelControl(LabelArray& labels, int16_t object, bool showObjectStatus);
// object: a junction index above 0; 0 and below a pipe (minus its index).
void ReleaseObjectLabel(LabelArray& labels, int16_t object);
void SetObjectLabelsVisible(LabelArray& labels, bool visible);
void ApplyWorkspaceFontToLabels(LabelArray& labels, const platform::ui::Font& font);
// element 0: every label.
void SetObjectStatusColors(LabelArray& labels, int16_t element, bool showObjectStatus);
int32_t GetJunctionLabelColor();
// Every pipe's label with its position.
void UpdateAllPipeLabels();
// The vertex handles stand centred on the vertices, in the view as it is (its corner and zoom).
void ShowPipeHandles(HandleArray& handles, int16_t pipeIndex);
void HidePipeHandles(HandleArray& handles, bool moveAway);

}  // namespace WORKMOD
