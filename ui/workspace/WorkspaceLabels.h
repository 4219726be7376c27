// The labels and handles of the Workspace window: a text label per shown pipe and junction, handed out and
// taken back without gaps, coloured by the owner's defined state; and the vertex handles of a single selected
// pipe. The window owns the control arrays (element 0 of the labels is the template) and passes them in.
#pragma once

#include <cstdint>

#include "files/Model.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextBox.h"

class CJctCommon;
class CPipe;
class WorkspaceActions;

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
// The corner of a label of `width` by `height` set beside an icon whose box is (left, top, side), at the place the
// workspace preferences name (0 above, then clockwise to 7 above left), clear of the icon by `gap`; all in one unit.
struct LabelCorner {
    float x = 0, y = 0;
};
LabelCorner LabelBesideIcon(float left, float top, float side, float width, float height, float gap, int16_t location);
// Where a junction's label of `width` by `height` twips stands on the surface, in twips, in the view as it is: beside
// its icon at the preferred place until the user moves it, then where it was put. The default place is worked out
// here, for the zoom in use, and never kept in the model: kept, it changed the bytes of a model opened and saved,
// and a place worked out at one zoom stood over the icon at another.
// The preferred place is the model's workspace preference.
LabelCorner JunctionLabelTwips(const Model& model, const CJctCommon& jct, float width, float height);
// The same in workspace units, for a picture drawn at one scale (a print): beside the icon as at 100 %.
LabelCorner JunctionLabelPlace(const Model& model, const CJctCommon& jct, float width, float height);
// Whether a junction's label has a place of the user's own (moved from its default place).
bool JunctionLabelMoved(const CJctCommon& jct);
// Whether a pipe's label of `width` twips is shown in the view as it is: the label keeps its size on the screen, so
// zoomed out until the pipe as drawn is shorter than its label, the label would stand over the neighbouring lines
// and icons, struck through by them; it is left off until the view comes closer.
bool PipeLabelReadable(const CPipe& pipe, float width);
// Half the side of a vertex handle, in twips.
inline constexpr int kHandleHalfTwips = 30;

// object: a junction index above 0, or minus a pipe index. showObjectStatus: the Show Object Status tool.
// window: the workspace whose labels these are, which places the new label (none: the caller places it). Not the
// program's open window as such: a window of another model would have its label placed by the open model's
// object at that index, or by none.
void UpdateObjectLabelControl(const Model& model, LabelArray& labels, int16_t object, bool showObjectStatus,
                              WorkspaceActions* window);
// object: a junction index above 0; 0 and below a pipe (minus its index).
void ReleaseObjectLabel(const Model& model, LabelArray& labels, int16_t object);
void SetObjectLabelsVisible(LabelArray& labels, bool visible);
void ApplyWorkspaceFontToLabels(LabelArray& labels, const platform::ui::Font& font);
// element 0: every label.
void SetObjectStatusColors(const Model& model, LabelArray& labels, int16_t element, bool showObjectStatus);
int32_t GetJunctionLabelColor(const Model& model);
// Every pipe's label with its position.
void UpdateAllPipeLabels(const Model& model);
// The vertex handles stand centred on the vertices, in the view as it is (its corner and zoom).
void ShowPipeHandles(const Model& model, HandleArray& handles, int16_t pipeIndex);
void HidePipeHandles(HandleArray& handles, bool moveAway);

}  // namespace WORKMOD
