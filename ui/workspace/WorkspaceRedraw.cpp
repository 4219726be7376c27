// The network picture: the full redraw (background, grid, heat-exchanger links, pipes with their arrows, labels,
// symbols, junction boxes and outlines, annotations), the redraw of one object over the existing picture, the
// handles and tools afterwards, and the text, width and place of the object labels.
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWork.h"

#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/LockMark.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "model/components/CJctHeatExch.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod_lists.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::canvas::Color;
constexpr float kPixel = WORKMOD::kTwipsPerPixel;
constexpr Color kRed = 255;
constexpr Color kBlue = 16711680;

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string trueFalse(bool value) { return value ? "True" : "False"; }

bool closedState(int16_t status) { return status == 1 || status == 3 || status == 4; }

// The number in a debug trace line, with no blank before it.
std::string number(int value) { return std::to_string(value); }

}  // namespace

namespace {

void trace(const std::string& text) {
    if (FoundationState().DebugLevel < 4) return;
    CommonFiles::WriteDebugLine(text, WorkspaceWindowState().WorkspaceTraceStream);
}

// Prints the symbols right to left, ending at the label's top-left corner.
void printSymbol(platform::canvas::Canvas& surface, const std::string& symbol) {
    const double width = surface.TextWidth(symbol);
    const double x = surface.CurrentX() - width, y = surface.CurrentY();
    surface.TextOut(x, y, symbol);
    surface.CurrentX(x);
}

void drawGrid(const Model& model, platform::canvas::Canvas& surface) {
    const WorkspacePreferences& prefs = model.WorkspacePrefs();
    const int16_t spacing = WORKMOD::GetGridSpacing(model);
    if (spacing <= 0 || prefs.GridLineStyle < 0) return;
    const double left = surface.ScaleLeft(), top = surface.ScaleTop();
    const double right = left + surface.ScaleWidth(), bottom = top + surface.ScaleHeight();
    surface.DrawWidth(1);
    surface.DrawStyle(prefs.GridLineStyle);
    const Color colour = static_cast<Color>(prefs.WorkspaceGridColor);
    for (double x = std::ceil(left / spacing) * spacing; x <= right; x += spacing) surface.Line(x, top, x, bottom, colour);
    for (double y = std::ceil(top / spacing) * spacing; y <= bottom; y += spacing) surface.Line(left, y, right, y, colour);
    surface.DrawStyle(0);
}

// A filled arrow at the middle of a segment, from the model's triangle in pixels from the visible corner.
void drawFlowArrow(const Model& model, platform::canvas::Canvas& surface, float x1, float y1, float x2, float y2,
                   float sizeFactor, Color colour) {
    const auto corners = WORKMOD::FlowDirectionTriangle(x1, y1, x2, y2, WORKMOD::kWorkspaceWindow,
                                                        model.WorkspacePrefs().FlowDirectionSymbol, sizeFactor);
    if (corners.size() != 3) return;
    const float zoom = WORKMOD::WorkspaceState().WorkspaceView.Zoom;
    std::vector<platform::canvas::Point> points;
    for (const auto& corner : corners)
        points.push_back({corner[0] * kPixel / zoom + WORKMOD::WorkspaceState().WorkspaceView.ScaleLeft,
                          corner[1] * kPixel / zoom + WORKMOD::WorkspaceState().WorkspaceView.ScaleTop});
    const Color fore = surface.ForeColor(), fill = surface.FillColor();
    const int fillStyle = surface.FillStyle(), style = surface.DrawStyle();
    surface.ForeColor(colour);
    surface.FillColor(colour);
    surface.FillStyle(0);
    surface.DrawStyle(0);
    surface.Polygon(points);
    surface.ForeColor(fore);
    surface.FillColor(fill);
    surface.FillStyle(fillStyle);
    surface.DrawStyle(style);
}

// A box in the inside-solid style (6) of a border width in pixels; `fill` -1 transparent.
void drawSquare(platform::canvas::Canvas& surface, float left, float top, float right, float bottom, int width, int style,
                Color border, int64_t fill) {
    surface.DrawWidth(width);
    surface.DrawStyle(style);
    surface.ForeColor(border);
    if (fill >= 0) {
        surface.FillColor(static_cast<Color>(fill));
        surface.FillStyle(0);
    } else {
        surface.FillStyle(1);
    }
    surface.Rectangle(left, top, right, bottom);
    surface.FillStyle(1);
    surface.DrawStyle(0);
}

// Asks the processor for the cache lines from `address` on, `bytes` long, ahead of their use. A redraw does so much
// for each object that the processor cannot overlap the next object's reads from main memory by itself; asking a
// few objects ahead lets those reads run while the objects before them are drawn.
void readAhead(const void* address, std::size_t bytes) {
#if defined(__GNUC__) || defined(__clang__)
    const char* at = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(at + offset);
#else
    (void)address;
    (void)bytes;
#endif
}

// How many objects ahead the objects themselves are asked for, and then their labels (which are found through the
// object): far enough to cover a read from main memory, near enough for the lines to stay in the cache.
constexpr int16_t kObjectsAhead = 4;
constexpr int16_t kLabelsAhead = 2;
// The leading part of a pipe or junction that the redraw reads.
constexpr std::size_t kObjectBytes = 256;

// Writes the object labels: the text lines an object shows, the label's caption, width and place. Made once per
// redraw so that its buffers serve every object; a full redraw calls it from its own visit of each object, which
// keeps a large model's objects from being read from main memory once more for their labels.
class LabelPlacer {
public:
    // hideWhileChanging: the label is hidden while it changes and shown after (all modes but the mere move);
    // shownLabels, when given, notes every label shown. window: the workspace at work on the form, which places a
    // label it gives.
    LabelPlacer(WorkspaceForm& form, WorkspaceActions& window, bool showStatus, bool hideWhileChanging,
                std::vector<bool>* shownLabels)
        : labels_(form.LBL_Objects), surface_(form.Surface), window_(window), showStatus_(showStatus),
          hideWhileChanging_(hideWhileChanging), shownLabels_(shownLabels), model_(form.model()) {}

    // An index the model does not hold (a stale one asked for) places nothing.
    void pipe(int16_t p) {
        CPipe* found = model_.PipeAt(p);
        if (!found) return;
        CPipe& pipe = *found;
        if (hideWhileChanging_) setShown(pipe.WSLabelIndex, false);
        if (pipe.WSLabelIndex == 0) WORKMOD::UpdateObjectLabelControl(model_, labels_, static_cast<int16_t>(-p), showStatus_, &window_);
        lines_.clear();
        if (pipe.IsTextShownOnWksp(1)) lines_.push_back(trimmed(pipe.LabelText));
        if (pipe.IsTextShownOnWksp(2)) lines_.push_back(trimmed(pipe.Name()));
        if (pipe.IsTextShownOnWksp(4) || pipe.IsTextShownOnWksp(8))
            lines_.push_back(pipe.GetSizeSchedText(-1, pipe.IsTextShownOnWksp(4), pipe.IsTextShownOnWksp(8)));
        bool readable = true;
        if (platform::ui::Label* label = write(pipe.WSLabelIndex)) {
            label->Move(WORKMOD::ControlTwipsX(pipe.AbsoluteLabelX()), WORKMOD::ControlTwipsY(pipe.AbsoluteLabelY()));
            readable = WORKMOD::PipeLabelReadable(pipe, static_cast<float>(label->width()));
        }
        if (hideWhileChanging_ || !readable) setShown(pipe.WSLabelIndex, readable);
        else if (pipe.WSLabelIndex > 0 && labels_.exists(pipe.WSLabelIndex) && !labels_[pipe.WSLabelIndex].visible())
            setShown(pipe.WSLabelIndex, true);
    }

    void jct(int16_t j) {
        CJctCommon* found = model_.JunctionAt(j);
        if (!found) return;
        CJctCommon& jct = *found;
        if (hideWhileChanging_) setShown(jct.WSLabelIndex, false);
        if (jct.WSLabelIndex == 0) WORKMOD::UpdateObjectLabelControl(model_, labels_, j, showStatus_, &window_);
        lines_.clear();
        if (jct.ShowNameNum == 1 || jct.ShowNameNum == 3) lines_.push_back(trimmed(jct.LabelText));
        if (jct.ShowNameNum == 2 || jct.ShowNameNum == 3) {
            lines_.push_back(jct.FirstNameLine);
            if (!jct.SecondNameLine.empty()) lines_.push_back(jct.SecondNameLine);
        }
        if (platform::ui::Label* label = write(jct.WSLabelIndex)) {
            const WORKMOD::LabelCorner at = WORKMOD::JunctionLabelTwips(
                model_, jct, static_cast<float>(label->width()), static_cast<float>(label->height()));
            label->Move(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
        }
        if (hideWhileChanging_) setShown(jct.WSLabelIndex, true);
    }

    // Asks ahead for the pipe `p` + kObjectsAhead and for the label of pipe `p` + kLabelsAhead, on a visit of every
    // pipe in order.
    void readAheadOfPipe(int16_t p) {
        if (p + kObjectsAhead <= model_.PipeList().NumPipes) readAhead(&model_.PipeList().Pipes[static_cast<size_t>(p + kObjectsAhead)], kObjectBytes);
        if (p + kLabelsAhead <= model_.PipeList().NumPipes) readAheadLabel(model_.PipeList().Pipes[static_cast<size_t>(p + kLabelsAhead)].WSLabelIndex);
    }
    void readAheadOfJct(int16_t j) {
        if (const CJctCommon* ahead = model_.JunctionAt(static_cast<int16_t>(j + kObjectsAhead))) readAhead(ahead, kObjectBytes);
        if (const CJctCommon* ahead = model_.JunctionAt(static_cast<int16_t>(j + kLabelsAhead))) readAheadLabel(ahead->WSLabelIndex);
    }

private:
    void readAheadLabel(int16_t index) {
        if (index < 1 || !labels_.exists(index)) return;
        const platform::ui::Label& label = labels_[index];
        readAhead(&label, sizeof(platform::ui::Label));
    }

    void setShown(int16_t index, bool on) {
        if (index < 1 || !labels_.exists(index)) return;
        labels_[index].setVisible(on);
        if (on && shownLabels_) {
            if (static_cast<size_t>(index) >= shownLabels_->size()) shownLabels_->resize(static_cast<size_t>(index) + 1);
            (*shownLabels_)[static_cast<size_t>(index)] = true;
        }
    }

    // The label takes the lines as its caption and the size they take on the surface; the caller places it.
    platform::ui::Label* write(int16_t index) {
        if (index < 1 || !labels_.exists(index)) return nullptr;
        caption_.clear();
        double widest = 0, height = 0;
        for (const std::string& line : lines_) {
            if (!caption_.empty()) caption_ += "\r\n";
            caption_ += line;
            widest = std::max(widest, surface_.TextWidth(line));
            height += surface_.TextHeight(line.empty() ? std::string("A") : line);
        }
        platform::ui::Label& label = labels_[index];
        label.setCaption(caption_);
        label.setWidth(static_cast<int>(std::lround(1.05 * surface_.toTwipsWidth(widest))));
        if (height > 0) label.setHeight(static_cast<int>(std::lround(surface_.toTwipsHeight(height))));
        label.ZOrder(0);
        return &label;
    }

    platform::ui::ControlArray<platform::ui::Label>& labels_;
    platform::canvas::Canvas& surface_;
    WorkspaceActions& window_;
    bool showStatus_, hideWhileChanging_;
    std::vector<bool>* shownLabels_;
    std::vector<std::string> lines_;
    std::string caption_;
    Model model_;
};

Color pipeColour(const Model& model, const CPipe& pipe) {
    if (pipe.Selected) return static_cast<Color>(model.WorkspacePrefs().SelectColor);
    const int32_t own = WORKMOD::WorkspaceState().LinkDisplayMode == 1 ? pipe.WkspLinkPipeColor : pipe.PipeColor;
    return static_cast<Color>(own < 0 ? model.WorkspacePrefs().PipeColor : own);
}

}  // namespace

void WorkspaceAtWork::UpdateWorkspaceGraphics(int16_t updateObjOnly, int16_t objType, int16_t objIndex,
                                              bool updateStatusBarObject, bool objectIsBeingDeselected) {
    WorkspaceForm& f = form_;
    platform::canvas::Canvas& surface = f.Surface;
    trace("Now in UpdateWorkspaceGraphics");
    trace("UpdateObjOnly =" + trueFalse(updateObjOnly != 0));
    trace("UpdateObjType =" + number(objType));
    trace("UpdateObjIndex =" + number(objIndex));
    trace("UpdateStatusBarObject =" + trueFalse(updateStatusBarObject));
    trace("ObjectIsBeingDeselected =" + trueFalse(objectIsBeingDeselected));

    const std::string pipeSymbol = trimmed(model_.WorkspacePrefs().ClosedSymbolPipes);
    const std::string jctSymbol = trimmed(model_.WorkspacePrefs().ClosedSymbolJunctions);
    const std::string variableSymbol = trimmed(model_.WorkspacePrefs().GoalSeekVariableSymbol);
    const std::string goalSymbol = trimmed(model_.WorkspacePrefs().GoalSeekGoalSymbol);
    surface.DrawMode(13);
    const bool full = updateObjOnly == 0;
    const Color back = static_cast<Color>(WORKMOD::GetWorkspaceBackColor(model_));

    int16_t firstPipe = -1, lastPipe = -2, firstJct = -1, lastJct = -2;
    if (full) {
        PipesState().WorkspaceRedrawNeeded = false;
        surface.Cls();
        surface.BackColor(back);
        f.PIC_Workspace.setBackColor(back);
        trace("Update all - Drawing grid");
        drawGrid(model_, surface);
        trace("Update all - ChangeWorkspaceJctVisible");
        f.SetJunctionImagesVisible(false);
        if (model_.PipeList().NumPipes > 0) firstPipe = 1, lastPipe = model_.PipeList().NumPipes;
        if (model_.JunctionList().NumJcts > 0) firstJct = 1, lastJct = model_.JunctionList().NumJcts;
    } else if (objType == 2 && model_.PipeAt(objIndex)) {
        firstPipe = lastPipe = objIndex;
    } else if (objType == 1 && model_.JunctionAt(objIndex)) {
        firstJct = lastJct = objIndex;
        if (objectIsBeingDeselected) {
            // The erased selection box may cross the ends of the connected pipes: they are drawn again.
            const auto box = WORKMOD::GetJctOutlineRect(model_, objIndex, 2, 1, WORKMOD::GetJctIconSize(model_, objIndex, 1, false));
            drawSquare(surface, box[0], box[1], box[2], box[3], 2, 6, back, -1);
            CJctCommon& jct = *model_.JunctionAt(objIndex);
            for (int16_t leg = 1; leg <= jct.NumberOfPipes(); ++leg) {
                const int16_t p = jct.PipeIndex(leg);
                if (p > 0) UpdateWorkspaceGraphics(-1, 2, p, false, false);
            }
        }
    }

    // Heat-exchanger links: each linked pair once, red from the parent, blue back.
    if (full || objType == 8) {
        trace("Drawing HEX links");
        const int16_t hexType = 15;
        if (model_.JunctionList().NumJctsOfType[hexType] >= 2) {
            surface.DrawWidth(1);
            surface.DrawStyle(1);
            for (const auto& hexJct : model_.JunctionList().JctsOfType[hexType]) {
                if (!hexJct) continue;
                const auto* hex = dynamic_cast<const CJctHeatExch*>(hexJct->JHeatExch());
                if (!hex || hex->LinkThermalToHexNumber < 1) continue;
                const int16_t parent = hexJct->JctIndex();
                const int16_t linked = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), hex->LinkThermalToHexNumber);
                if (linked < 1 || linked <= parent) continue;
                const auto line = WORKMOD::GetJctLinkLine(model_, parent, linked);
                surface.Line(line[0], line[1], line[2], line[3], kRed);
                surface.Line(line[6], line[7], line[4], line[5], kBlue);
            }
            surface.DrawStyle(0);
        }
    }

    trace("Starting to draw pipes - " + number(firstPipe) + " to " + number(lastPipe));
    // The symbols beside the pipe labels are printed later, over the labels; what they need is noted while each
    // pipe is at hand, since on a large model a second visit read every pipe again from main memory.
    WorkspaceWindowShell* sh = shell();
    const bool goalSeek = sh && sh->GoalSeekInUse();
    struct PipeLabelCorner {
        float x, y;
        bool closedMark, goalMark;
    };
    std::vector<PipeLabelCorner> pipeCorners;
    // One screen pixel in workspace units, for the lock marks.
    const float pixel = kPixel / WORKMOD::WorkspaceState().WorkspaceView.Zoom;
    if (lastPipe >= firstPipe) pipeCorners.reserve(static_cast<size_t>(lastPipe - firstPipe + 1));
    // A full redraw writes every object's label on the visit that draws the object. Every label is hidden while the
    // picture is redrawn and those of the objects are shown again one by one; the others are hidden at the end.
    std::vector<bool> shownLabels(static_cast<size_t>(std::max<int16_t>(WorkspaceWindowState().NumObjectLabels, 0)) + 1, false);
    std::optional<LabelPlacer> allLabels;
    if (full) allLabels.emplace(f, *this, sh && sh->IsToolChecked(WORKMOD::kToolShowObjectStatus), true, &shownLabels);
    for (int16_t p = firstPipe; p >= 1 && p <= lastPipe; ++p) {
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        if (allLabels) {
            allLabels->readAheadOfPipe(p);
            allLabels->pipe(p);
        }
        if (pipe.ShowOnWorkspace != 5) continue;
        pipeCorners.push_back({pipe.AbsoluteLabelX(), pipe.AbsoluteLabelY(),
                               !pipeSymbol.empty() && (pipe.SpecialCondition() == 1 || pipe.SpecialCondition() == 2),
                               !goalSymbol.empty() && goalSeek && pipe.IsVQKGoal});
        const int diameterWidth = PIPEMod::GetPipeDiameterDrawWidth(model_.PipeList(), model_.WorkspacePrefs(), p, f.Zoom());
        int width = diameterWidth, style = 0;
        if (closedState(pipe.ModelStatus)) {
            style = model_.WorkspacePrefs().ClosedPipeStyle;
            width = style == 0 ? diameterWidth : 1;
        }
        surface.DrawWidth(width);
        surface.DrawStyle(style);
        const Color colour = pipeColour(model_, pipe);
        for (int16_t v = 1; v < pipe.NumVerticies(); ++v) {
            const float x1 = pipe.Xwksp(v), y1 = pipe.Ywksp(v);
            const float x2 = pipe.Xwksp(static_cast<int16_t>(v + 1)), y2 = pipe.Ywksp(static_cast<int16_t>(v + 1));
            surface.Line(x1, y1, x2, y2, colour);
            if (model_.WorkspacePrefs().FlowDirectionSymbol > 0)
                drawFlowArrow(model_, surface, x1, y1, x2, y2, std::max(1.0f, static_cast<float>(diameterWidth) / 4.0f), colour);
        }
        surface.DrawStyle(0);
        if (LockMark::Spot at{}; pipe.Locked == CPipe::kPipeLocked && LockMark::onPipe(LockMark::pipeVertices(pipe), pixel, at))
            LockMark::draw(surface, at.x, at.y, pixel);
    }
    trace("Done drawing pipes");
    // A pipe drawn alone may have been drawn to a bend or away from one: its ends' elbows turn to follow it.
    if (!full && objType == 2 && firstPipe > 0) {
        const CPipe& drawnPipe = model_.PipeList().Pipes[static_cast<size_t>(firstPipe)];
        f.TurnBendToItsPipes(drawnPipe.UpstreamJctIndex);
        f.TurnBendToItsPipes(drawnPipe.DownstreamJctIndex);
    }

    // What the junction symbols and boxes need of each junction, noted on one visit that also writes its label in a
    // full redraw: the symbols are printed over the pipe symbols and the boxes drawn after them, and a visit per
    // step read every junction again from main memory on a large model.
    struct JctMarks {
        int16_t index, show, imageIndex;
        bool selected, closed, locked;
        bool closedMark, variableMark, goalMark;
        float left, top, size, labelX, labelY;
    };
    std::vector<JctMarks> jctMarks;
    if (lastJct >= firstJct) jctMarks.reserve(static_cast<size_t>(lastJct - firstJct + 1));
    for (int16_t j = firstJct; j >= 1 && j <= lastJct; ++j) {
        if (allLabels) {
            allLabels->readAheadOfJct(j);
            allLabels->jct(j);
        }
        const CJctCommon& jct = *model_.JunctionAt(j);
        JctMarks& marks = jctMarks.emplace_back(JctMarks{
            j, jct.ShowOnWorkspace, jct.ImageIndex, jct.Selected, closedState(jct.ModelStatus) || jct.ModelStatus == 5, jct.Locked,
            !jctSymbol.empty() && jct.SpecialCondition() >= 1, goalSeek && !variableSymbol.empty() && jct.IsVQKVariable,
            goalSeek && !goalSymbol.empty() && jct.IsVQKGoal, jct.ImageLeft(), jct.ImageTop(),
            WORKMOD::GetJctIconSize(model_, j, WORKMOD::kWorkspaceWindow, false), 0, 0});
        // The marks stand at the label's corner, which is worked out for the view, as the label itself is.
        if (marks.closedMark || marks.variableMark || marks.goalMark) {
            const bool labelled = jct.WSLabelIndex > 0 && f.LBL_Objects.exists(jct.WSLabelIndex);
            const WORKMOD::LabelCorner at = WORKMOD::JunctionLabelTwips(
                model_, jct, labelled ? static_cast<float>(f.LBL_Objects[jct.WSLabelIndex].width()) : 0.0f,
                labelled ? static_cast<float>(f.LBL_Objects[jct.WSLabelIndex].height()) : 0.0f);
            marks.labelX = WORKMOD::WorkspaceUnitsX(at.x);
            marks.labelY = WORKMOD::WorkspaceUnitsY(at.y);
        }
    }
    if (full) {
        for (int16_t i = 1; i <= WorkspaceWindowState().NumObjectLabels; ++i)
            if ((static_cast<size_t>(i) >= shownLabels.size() || !shownLabels[static_cast<size_t>(i)]) &&
                f.LBL_Objects.exists(i))
                f.LBL_Objects[i].setVisible(false);
    } else if (objType == 1 && firstJct > 0) UpdateObjectLabels(objIndex, 1);
    else if (objType == 2 && firstPipe > 0) UpdateObjectLabels(static_cast<int16_t>(-objIndex), 1);
    trace("Done moving labels");

    surface.ForeColor(static_cast<Color>(model_.WorkspacePrefs().ClosedJctColor));
    for (const PipeLabelCorner& corner : pipeCorners) {
        surface.CurrentX(corner.x);
        surface.CurrentY(corner.y);
        if (corner.closedMark) printSymbol(surface, pipeSymbol);
        if (corner.goalMark) printSymbol(surface, goalSymbol);
    }
    trace("Done drawing pipe symbols");

    trace("Starting to draw junction symbols - " + number(firstJct) + " to " + number(lastJct));
    for (const JctMarks& jct : jctMarks) {
        if (jct.show == 0) continue;
        surface.CurrentX(jct.labelX);
        surface.CurrentY(jct.labelY);
        if (jct.closedMark) printSymbol(surface, jctSymbol);
        if (jct.variableMark) printSymbol(surface, variableSymbol);
        if (jct.goalMark) printSymbol(surface, goalSymbol);
    }
    trace("Done with junction symbols");

    const Color pipePreference = static_cast<Color>(model_.WorkspacePrefs().PipeColor);
    // The pipes on each junction, found once for the bends among the junctions drawn.
    std::optional<std::vector<std::vector<int16_t>>> pipesAtJunctions;
    for (const JctMarks& jct : jctMarks) {
        const float size = jct.size;
        switch (jct.show) {
        case 5:
            if (model_.JunctionAt(jct.index)->JctType == code(JctTypeCode::Bend)) {
                if (!pipesAtJunctions) pipesAtJunctions = form_.PipesAtJunctions();
                f.TurnBendToItsPipes(jct.index, (*pipesAtJunctions)[static_cast<size_t>(jct.index)]);
            }
            if (jct.imageIndex > 0 && f.IMG_Junction.exists(jct.imageIndex))
                f.IMG_Junction[jct.imageIndex].Move(WORKMOD::ControlTwipsX(jct.left), WORKMOD::ControlTwipsY(jct.top));
            break;
        case 8:
            drawSquare(surface, jct.left, jct.top, jct.left + size, jct.top + size, model_.WorkspacePrefs().PipeThickness, 6,
                       pipePreference, back);
            break;
        case 9:
            drawSquare(surface, jct.left, jct.top, jct.left + size, jct.top + size, model_.WorkspacePrefs().PipeThickness, 6,
                       pipePreference, pipePreference);
            break;
        default: break;
        }
        if (jct.show == 0) continue;
        if (jct.selected) {
            const auto box = WORKMOD::GetJctOutlineRect(model_, jct.index, 2, 1, size);
            drawSquare(surface, box[0], box[1], box[2], box[3], 2, 6, static_cast<Color>(model_.WorkspacePrefs().SelectColor), -1);
        } else if (model_.WorkspacePrefs().ShowClosedJctBorder && jct.closed) {
            const auto box = WORKMOD::GetJctOutlineRect(model_, jct.index, 1, 1, size);
            drawSquare(surface, box[0], box[1], box[2], box[3], 1, model_.WorkspacePrefs().ClosedPipeStyle,
                       static_cast<Color>(model_.WorkspacePrefs().ClosedJctColor), -1);
        }
        if (jct.locked) {
            const auto box = WORKMOD::GetJctOutlineRect(model_, jct.index, 2, 1, size);
            const LockMark::Spot at = LockMark::besideBox(box[2], box[1], pixel);
            LockMark::draw(surface, at.x, at.y, pixel);
        }
    }
    trace("Done with junction outlines");

    if (full) DrawAnnotations(0, false);
    else if (objType == 4) DrawAnnotations(objIndex, objectIsBeingDeselected);
    trace("Done with annotations");
    if (full) f.SetJunctionImagesVisible(true);
    trace("Done with ChangeWorkspaceJctVisible");

    // Handles and tools.
    trace("NumberSelectedPipes =" + number(WORKMOD::WorkspaceState().NumSelectedPipes));
    trace("NumberSelectedJunctions =" + number(WORKMOD::WorkspaceState().NumSelectedJcts));
    trace("NumberSelectedAnnotations =" + number(WORKMOD::WorkspaceState().NumSelectedAnnotations));
    try {
        const bool handleShown = f.IMG_Handle.exists(0) && f.IMG_Handle[0].visible();
        trace("Handle(0).Visible =" + trueFalse(handleShown));
        const int16_t pipes = WORKMOD::WorkspaceState().NumSelectedPipes, jcts = WORKMOD::WorkspaceState().NumSelectedJcts,
                      annotations = WORKMOD::WorkspaceState().NumSelectedAnnotations;
        if (pipes == 1 && jcts == 0 && annotations == 0) {
            trace("Calling ShowPipeHandles");
            ShowPipeHandles(WORKMOD::WorkspaceState().SelectedPipes.at(1));
        } else if (annotations == 1 && pipes == 0 && jcts == 0) {
            trace("Calling SelectAnnotation");
            ShowAnnotationHandles(WORKMOD::WorkspaceState().SelectedAnnotations.at(1));
        } else if (handleShown) {
            trace("Calling HidePipeHandles");
            HidePipeHandles();
        }
        if (updateStatusBarObject) {
            trace("Calling SetMenuAndToolbar: " + number(jcts) + " " + number(pipes) + " " + number(annotations) + " ");
            if (jcts == 1 && pipes == 0 && annotations == 0) SetMenuAndToolbar(1, WORKMOD::WorkspaceState().SelectedJcts.at(1), true);
            else if (pipes == 1 && jcts == 0 && annotations == 0) SetMenuAndToolbar(2, WORKMOD::WorkspaceState().SelectedPipes.at(1), true);
            else SetToolCaption(WORKMOD::kToolSpecialConditions, "Specia&l Conditions");
            trace("Calling UpdateStatusBarObjectInfo");
            UpdateStatusBarObjectInfo();
        }
    } catch (const std::exception& failure) {
        trace("Error in UpdateWorkspaceGraphics");
        trace("Error =5-" + std::string(failure.what()));
        trace("Dumping out of UpdateWorkspaceGraphics");
        return;
    }
    trace("Leaving UpdateWorkspaceGraphics");
}

void WorkspaceAtWork::UpdateObjectLabels(int16_t object, int16_t mode) {
    if (mode < 0 || mode > 2) return;
    // Except when one object's label is merely moved, a label is hidden while it changes. Each object is hidden,
    // changed and shown in one visit: on a large model a pass per step read every object and label again from
    // main memory.
    const bool showStatus = shell() && shell()->IsToolChecked(WORKMOD::kToolShowObjectStatus);
    LabelPlacer placer(form_, *this, showStatus, mode != 1, nullptr);
    if (mode == 1) {
        if (object > 0) placer.jct(object);
        else if (object < 0) placer.pipe(static_cast<int16_t>(-object));
        return;
    }
    if (object < 1)
        for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p)
            if (mode == 0 || model_.PipeList().Pipes[static_cast<size_t>(p)].Selected) placer.pipe(p);
    if (object >= 0)
        for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j)
            if (mode == 0 || model_.JunctionAt(j)->Selected) placer.jct(j);
}

void WorkspaceAtWork::UpdatePipeLabelPosition(int16_t pipeIndex) { UpdateObjectLabels(static_cast<int16_t>(-pipeIndex), 1); }

void WorkspaceAtWork::UpdateJctLabelPosition(int16_t jctIndex) { UpdateObjectLabels(jctIndex, 1); }

WorkspaceWindowModuleState& WorkspaceWindowState() {
    static WorkspaceWindowModuleState state;
    return state;
}
