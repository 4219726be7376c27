// Labels and handles of the Workspace window.
#include "ui/workspace/WorkspaceLabels.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "ui/workspace/WorkspaceAtWork.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"

namespace WORKMOD {

namespace {

// The owner's number in a label's tag: a junction's number, or minus a pipe's; false when not a number.
bool tagNumber(const std::string& tag, int32_t& value) {
    // The whole tag must be a number. An empty tag or one out of range gives an error code, and
    // "12a" is refused because reading stops before the end. A leading minus is accepted, which
    // the pipe tags need.
    const auto [ptr, ec] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
    return ec == std::errc() && ptr == tag.data() + tag.size();
}

int twips(double value) {
    // Written as a negation so that NaN, for which every comparison is false, also ends at the
    // lower limit. Without the limits lround could return a value that does not fit an int.
    if (!(value > -1e9)) return -1000000000;
    if (value > 1e9) return 1000000000;
    return static_cast<int>(std::lround(value));
}

float zoomOfView() {
    const float zoom = WorkspaceState().WorkspaceView.Zoom;
    // A zoom of 0 or less counts as 1, which keeps the divisions in WorkspaceUnitsX and
    // WorkspaceUnitsY from dividing by zero.
    return zoom > 0 ? zoom : 1.0f;
}

int32_t colourFor(const Model& model, bool isPipe, bool defined, bool showObjectStatus) {
    const WorkspacePreferences& prefs = model.WorkspacePrefs();
    if (showObjectStatus && !defined) return prefs.UndefinedColor;
    return isPipe ? prefs.PipeLabelColor : prefs.LabelColor;
}

}  // namespace

// Zoom is the number of twips to a workspace unit. With ScaleLeft 100 and Zoom 2, x = 350 becomes
// (350 - 100) * 2 = 500 twips.
int ControlTwipsX(float x) {
    return twips((static_cast<double>(x) - WorkspaceState().WorkspaceView.ScaleLeft) * zoomOfView());
}

int ControlTwipsY(float y) {
    return twips((static_cast<double>(y) - WorkspaceState().WorkspaceView.ScaleTop) * zoomOfView());
}

// Inverse of ControlTwipsX: 500 / 2 + 100 = 350. As that one rounds to whole twips, a value sent
// there and back can differ slightly.
float WorkspaceUnitsX(float twips) { return twips / zoomOfView() + WorkspaceState().WorkspaceView.ScaleLeft; }

float WorkspaceUnitsY(float twips) { return twips / zoomOfView() + WorkspaceState().WorkspaceView.ScaleTop; }

// Locations 1 to 7 go clockwise from the upper right; 8 and any unknown number mean centred above.
// The arguments must share one unit. For an icon at (1000, 1000) with side 480, a label of 600 by
// 200 and gap 45, location 1 gives (1525, 755) and location 4 gives (940, 1525).
LabelCorner LabelBesideIcon(float left, float top, float side, float width, float height, float gap, int16_t location) {
    const float above = top - height - gap, below = top + side + gap, middle = top + side / 2 - height / 2;
    const float before = left - width - gap, after = left + side + gap, centred = left + side / 2 - width / 2;
    switch (location) {
    case 1: return {after, above};
    case 2: return {after, middle};
    case 3: return {after, below};
    case 4: return {centred, below};
    case 5: return {before, below};
    case 6: return {before, middle};
    case 7: return {before, above};
    default: return {centred, above};
    }
}

bool JunctionLabelMoved(const CJctCommon& jct) {
    // A model file keeps -999999 for a label never placed.
    constexpr float kNoPlace = -999990.0f;
    // Both coordinates must be real ones; if either still holds the mark, the label goes beside
    // the icon.
    return !jct.WSLabelDefaultLocation && jct.LabelX > kNoPlace && jct.LabelY > kNoPlace;
}

LabelCorner JunctionLabelPlace(const Model& model, const CJctCommon& jct, float width, float height) {
    if (JunctionLabelMoved(jct)) return {jct.AbsoluteLabelX(), jct.AbsoluteLabelY()};
    constexpr float kGap = 3 * 15;
    return LabelBesideIcon(jct.ImageLeft(), jct.ImageTop(), GetJctIconSize(model, jct, kWorkspaceWindow, false), width, height, kGap,
                           model.WorkspacePrefs().JunctionLabelLocation);
}

// Converts the icon's corner to twips first and adds the sizes afterwards, so side, width and
// height must already be in twips and the gap stays 45 at any zoom. An icon corner at 2000 twips
// with side 480 and location 2 puts the label's left edge at 2525.
LabelCorner JunctionLabelTwips(const Model& model, const CJctCommon& jct, float width, float height) {
    if (JunctionLabelMoved(jct))
        return {static_cast<float>(ControlTwipsX(jct.AbsoluteLabelX())), static_cast<float>(ControlTwipsY(jct.AbsoluteLabelY()))};
    const float side = GetJctIconSize(model, jct, kWorkspaceWindow, true);
    constexpr float kGapTwips = 3 * 15;
    return LabelBesideIcon(static_cast<float>(ControlTwipsX(jct.ImageLeft())), static_cast<float>(ControlTwipsY(jct.ImageTop())),
                           side, width, height, kGapTwips, model.WorkspacePrefs().JunctionLabelLocation);
}

// Compares the pipe's length along its vertices, converted to twips, with the label's width. Legs
// of 300 and 400 at zoom 2 give 1400, so a label 1400 wide still counts as readable. Vertices
// count from 1, and with fewer than two the length is 0.
bool PipeLabelReadable(const CPipe& pipe, float width) {
    double length = 0;
    for (int16_t v = 1; v < pipe.NumVerticies(); ++v) {
        const double dx = pipe.Xwksp(static_cast<int16_t>(v + 1)) - pipe.Xwksp(v);
        const double dy = pipe.Ywksp(static_cast<int16_t>(v + 1)) - pipe.Ywksp(v);
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length * zoomOfView() >= width;
}

void UpdateObjectLabelControl(const Model& model, LabelArray& labels, int16_t object, bool showObjectStatus,
                              WorkspaceActions* window) {
    // The sign of object chooses the list: below 0 it is a pipe's index, above 0 a junction's. For
    // 0 nothing is done.
    CPipe* pipe = object < 0 ? model.PipeAt(-object) : nullptr;
    CJctCommon* jct = object > 0 ? model.JunctionAt(object) : nullptr;
    if (!pipe && !jct) return;
    int16_t& owned = pipe ? pipe->WSLabelIndex : jct->WSLabelIndex;
    const int16_t show = pipe ? pipe->ShowNameNum : jct->ShowNameNum;
    const int16_t shown = pipe ? pipe->ShowOnWorkspace : jct->ShowOnWorkspace;
    if (show == 0 || shown == 0) {
        owned = 0;
        return;
    }
    // An object that has a label keeps it, so repeated calls do not load a second one.
    if (owned > 0) return;
    // The label numbers are 16-bit: past the last one an object goes without a label rather than reuse one.
    if (WorkspaceWindowState().NumObjectLabels >= std::numeric_limits<int16_t>::max()) return;
    ++WorkspaceWindowState().NumObjectLabels;
    platform::ui::Label& label = labels.load(WorkspaceWindowState().NumObjectLabels);
    label.setForeColor(colourFor(model, pipe != nullptr, pipe ? pipe->Defined : jct->Defined, showObjectStatus));
    // The tag holds the object's number, not its index in the list, and is negative for a pipe:
    // pipe number 12 gets "-12". ReleaseObjectLabel and SetObjectStatusColors find the owner by
    // it.
    label.setTag(std::to_string(pipe ? -pipe->Number() : jct->Number()));
    // Stored before the window is called, so that the object already points to its new label
    // during the update.
    owned = WorkspaceWindowState().NumObjectLabels;
    if (window) window->UpdateObjectLabels(object, 1);
    label.setVisible(true);
    label.ZOrder(0);
}

// Keeps the labels numbered 1 to NumObjectLabels without a gap by moving the last one into the
// freed place. When label 2 of 5 is released, label 5's contents go to 2, its owner's WSLabelIndex
// becomes 2, element 5 is unloaded and the count drops to 4.
void ReleaseObjectLabel(const Model& model, LabelArray& labels, int16_t object) {
    CPipe* pipe = object <= 0 ? model.PipeAt(-object) : nullptr;
    CJctCommon* jct = object > 0 ? model.JunctionAt(object) : nullptr;
    if (!pipe && !jct) return;
    int16_t& owned = pipe ? pipe->WSLabelIndex : jct->WSLabelIndex;
    const int16_t w = owned;
    // Cleared before the checks, so an index that no longer fits a label is forgotten too.
    owned = 0;
    if (w < 1 || w > WorkspaceWindowState().NumObjectLabels || !labels.exists(w)) return;
    const int16_t last = WorkspaceWindowState().NumObjectLabels;
    if (w != last && labels.exists(last)) {
        platform::ui::Label& from = labels[last];
        platform::ui::Label& to = labels[w];
        // Hidden while its contents are exchanged, so that no half-changed label is seen.
        to.setVisible(false);
        to.setTag(from.tag());
        to.Move(from.left(), from.top(), from.width(), from.height());
        to.setCaption(from.caption());
        to.setForeColor(from.foreColor());
        int32_t number = 0;
        if (tagNumber(from.tag(), number)) {
            if (number < 0) {
                // The tag's number is turned back into an index to reach the owner. The object
                // being released is left out, or it would get back the index just cleared.
                if (CPipe* owner = model.PipeAt(PipeIndexByNumberIn(model.PipeList(), static_cast<int16_t>(-number))); owner && owner != pipe)
                    owner->WSLabelIndex = w;
            } else if (CJctCommon* owner = model.JunctionAt(JctIndexByNumberIn(model.JunctionList(), static_cast<int16_t>(number)));
                       owner && owner != jct) {
                owner->WSLabelIndex = w;
            }
        }
        to.setVisible(true);
    }
    // Must follow the copying, as the reference to the last label is of no use once it is
    // unloaded.
    if (labels.exists(last)) labels.unload(last);
    --WorkspaceWindowState().NumObjectLabels;
}

void SetObjectLabelsVisible(LabelArray& labels, bool visible) {
    for (int16_t i = 1; i <= WorkspaceWindowState().NumObjectLabels; ++i)
        if (labels.exists(i)) labels[i].setVisible(visible);
}

void ApplyWorkspaceFontToLabels(LabelArray& labels, const platform::ui::Font& font) {
    // Starts at 0, unlike SetObjectLabelsVisible: element 0 belongs to no object but gets the font
    // as well.
    for (int16_t i = 0; i <= WorkspaceWindowState().NumObjectLabels; ++i)
        if (labels.exists(i)) labels[i].setFont(font);
}

void SetObjectStatusColors(const Model& model, LabelArray& labels, int16_t element, bool showObjectStatus) {
    // Element 0 asks for the whole range of labels, any other value for that one label.
    const int16_t first = element == 0 ? int16_t{1} : element;
    const int16_t last = element == 0 ? WorkspaceWindowState().NumObjectLabels : element;
    for (int16_t i = first; i <= last; ++i) {
        if (!labels.exists(i)) continue;
        int32_t number = 0;
        // A label whose tag names no object keeps its colour.
        if (!tagNumber(labels[i].tag(), number) || number == 0) continue;
        if (number < 0) {
            if (const CPipe* owner = model.PipeAt(PipeIndexByNumberIn(model.PipeList(), static_cast<int16_t>(-number))))
                labels[i].setForeColor(colourFor(model, true, owner->Defined, showObjectStatus));
        } else if (const CJctCommon* owner = model.JunctionAt(JctIndexByNumberIn(model.JunctionList(), static_cast<int16_t>(number)))) {
            labels[i].setForeColor(colourFor(model, false, owner->Defined, showObjectStatus));
        }
    }
}

int32_t GetJunctionLabelColor(const Model& model) { return model.WorkspacePrefs().LabelColor; }

void UpdateAllPipeLabels(const Model& model) {
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) model.PipeList().Pipes[static_cast<size_t>(p)].UpdateLabel(model.WorkspacePrefs(), true);
}

void ShowPipeHandles(const Model& model, HandleArray& handles, int16_t pipeIndex) {
    // Comes first so that handles left from a longer pipe do not stay: after one with 6 vertices,
    // a pipe with 3 shows handles 0 to 2 only. An index without a pipe leaves them hidden.
    HidePipeHandles(handles, true);
    const CPipe* pipe = model.PipeAt(pipeIndex);
    if (!pipe) return;
    for (int16_t v = 1; v <= pipe->NumVerticies(); ++v) {
        // Vertices count from 1 and handles from 0. A vertex beyond the loaded handles is skipped.
        if (!handles.exists(v - 1)) continue;
        platform::ui::Image& handle = handles[v - 1];
        handle.setLeft(ControlTwipsX(pipe->Xwksp(v)) - kHandleHalfTwips);
        handle.setTop(ControlTwipsY(pipe->Ywksp(v)) - kHandleHalfTwips);
        handle.ZOrder(0);
        handle.setVisible(true);
    }
}

void HidePipeHandles(HandleArray& handles, bool moveAway) {
    // The step trace of debug level 4; a step here cannot fail, so every error line reads 0.
    const auto trace = [](const std::string& text) {
        if (FoundationState().DebugLevel == 4) CommonFiles::WriteDebugLine(text, WorkspaceWindowState().WorkspaceTraceStream);
    };
    const auto traceError = [&trace] { trace("Error =0 - "); };
    trace(std::string("In HidePipeHandles (") + (moveAway ? "True" : "False") + ")");
    trace("IMG_Handle count =" + std::to_string(handles.indexes().size()));
    traceError();
    for (auto& [index, handle] : handles) {
        trace("n =" + std::to_string(index));
        handle->setVisible(false);
        traceError();
        handle->setMousePointer(platform::ui::vbCrosshair);
        traceError();
        // Without moveAway the handles are hidden but keep their positions.
        if (moveAway) {
            trace("Moving");
            handle->setLeft(-60);
            handle->setTop(-60);
            trace("Done moving " + std::to_string(index));
            traceError();
        }
    }
    trace("Leaving HidePipeHandles");
}

}  // namespace WORKMOD
