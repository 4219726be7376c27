// The Workspace and Visual Report pictures as print documents: the objects to draw, the extent, the layout over
// pages, and the layers of each page drawn with the print control's operations.
#include "ui/report/PrintPictures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "foundation/Version.h"
#include "model/components/CJctHeatExch.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod_lists.h"
#include "model/pipes/PipeLabelLinks.h"
#include "model/pipes/Preferences.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceModule.h"
#include "ui/workspace/AnnotationPrinting.h"
#include "platform/Prompt.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/PictureClipboard.h"
#include "platform/canvas/Renderer.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/Junction.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/VisualForm.h"
#include "ui/report/VisualReportText.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace PrinterMod {

using platform::canvas::Color;
using platform::canvas::Rect;
using platform::print::PrintControl;

namespace {

// Converts the pixel widths of GetPipeDiameterDrawWidth to twips before the page scale is applied:
// 3 pixels at scale 0.5 print as 3 * 15 * 0.5 = 22.5.
constexpr double kScreenTwipsPerPixel = 15.0;
// Stands in for the right and bottom margins while pages are drawn. The layout is computed from
// the real margins, which are read beforehand and put back afterwards.
constexpr double kNoCut = -1000000.0;

// Holds 1-based model indexes, not pointers. listObjects leaves out empty slots, which is why
// later code dereferences PipeAt and JunctionAt for these indexes without a null test.
struct Objects {
    std::vector<int16_t> pipes;
    std::vector<int16_t> junctions;
    std::vector<int16_t> annotations;
};

// On the workspace only the value 5 counts as shown for a pipe, while a junction counts as shown
// for any non-zero value. On the report both test the same flag bit.
bool pipeShown(const CPipe& pipe, int16_t window) {
    return window == kVisualReport ? (pipe.ShowOnVR & GRAPHICS::kShowVRObject) != 0 : pipe.ShowOnWorkspace == 5;
}
bool junctionShown(const CJctCommon& jct, int16_t window) {
    return window == kVisualReport ? (jct.ShowOnVR & GRAPHICS::kShowVRObject) != 0 : jct.ShowOnWorkspace != 0;
}

Objects listObjects(const Model& model, int16_t window, int16_t purpose, const PrintJobOptions& o) {
    // Purpose 1 is always limited to the selection, purpose 0 never is, and from 2 up the option
    // decides.
    const bool selectedOnly = purpose == 1 || (purpose >= 2 && o.PrintSelectedObjects);
    Objects list;
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        const CPipe* pipe = model.PipeAt(p);
        if (pipe == nullptr || (selectedOnly && !pipe->Selected)) continue;
        if (!o.PrintHiddenObjects && !pipeShown(*pipe, window)) continue;
        list.pipes.push_back(p);
    }
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        const CJctCommon* jct = model.JunctionAt(j);
        if (jct == nullptr || (selectedOnly && !jct->Selected)) continue;
        if (!o.PrintHiddenObjects && !junctionShown(*jct, window)) continue;
        list.junctions.push_back(j);
    }
    // The annotations shown on the window in the current scenario.
    for (int16_t a = 1; a <= WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(); ++a) {
        const CAnnotation* annotation = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(a);
        if (annotation == nullptr || (selectedOnly && !annotation->Selected)) continue;
        // Annotations have their own visibility test, and PrintHiddenObjects does not lift it as
        // it does for pipes and junctions.
        if (window == kVisualReport ? annotation->IsShownOnVR(model) : annotation->IsShownOnWorkspace(model)) list.annotations.push_back(a);
    }
    return list;
}

// Grows r to take in a box. The first box replaces r outright, so the origin is not pulled in for
// a picture that lies far from it. After (500,300)-(900,600), adding (400,350)-(700,800) gives
// (400,300)-(900,800). The corners are not sorted here, so callers pass left before right and top
// before bottom.
void widen(Rect& r, bool& any, double left, double top, double right, double bottom) {
    if (!any) {
        r = {left, top, right, bottom};
        any = true;
        return;
    }
    r.left = std::min(r.left, left);
    r.top = std::min(r.top, top);
    r.right = std::max(r.right, right);
    r.bottom = std::max(r.bottom, bottom);
}

// The lines a pipe prints at its workspace label place: the label, the name, the size and schedule.
std::vector<std::string> workspacePipeLines(const CPipe& pipe) {
    std::vector<std::string> lines;
    // The argument is a bit: 1 for the label, 2 for the name, 4 for the size and 8 for the
    // schedule. A line is added even when its text is empty, so it keeps its row and the lines
    // under it do not move up.
    if (pipe.IsTextShownOnWksp(1)) lines.push_back(pipe.LabelText);
    if (pipe.IsTextShownOnWksp(2)) lines.push_back(pipe.Name());
    const bool size = pipe.IsTextShownOnWksp(4), schedule = pipe.IsTextShownOnWksp(8);
    // Size and schedule share one line, whether one or both are wanted.
    if (size || schedule) lines.push_back(pipe.GetSizeSchedText(-1, size, schedule));
    return lines;
}

// The lines a junction prints at its label place: its number, then both lines of its name.
std::vector<std::string> workspaceJunctionLines(const CJctCommon& jct) {
    std::vector<std::string> lines;
    // ShowNameNum 1 gives the number, 2 the name and 3 both; 0 gives no lines at all. With 3 the
    // list has three entries, as the name always adds two.
    if (jct.ShowNameNum == 1 || jct.ShowNameNum == 3) lines.push_back(jct.LabelText);
    if (jct.ShowNameNum >= 2) {
        lines.push_back(jct.FirstNameLine);
        lines.push_back(jct.SecondNameLine);
    }
    return lines;
}

// Measures in the font the control has at that moment, so the font has to be set first. No lines,
// or only empty ones, give 0, which pictureExtent takes as nothing to add.
double widestLine(const PrintControl& measure, const std::vector<std::string>& lines) {
    double widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, measure.TextWidth(line));
    return widest;
}

// The text box and line of an annotation, in absolute workspace units.
void widenByAnnotation(const Model& model, Rect& r, bool& any, const CAnnotation& note) {
    // An annotation can be drawn in any direction, so its ends are put in order before widen sees
    // them.
    if (note.ShowText || note.ShowTextBox)
        widen(r, any, std::min(note.TrueX1(model), note.TrueX2(model)), std::min(note.TrueY1(model), note.TrueY2(model)),
              std::max(note.TrueX1(model), note.TrueX2(model)), std::max(note.TrueY1(model), note.TrueY2(model)));
    if (note.ShowLine)
        widen(r, any, std::min(note.TrueLineX1(model), note.TrueLineX2(model)), std::min(note.TrueLineY1(model), note.TrueLineY2(model)),
              std::max(note.TrueLineX1(model), note.TrueLineX2(model)), std::max(note.TrueLineY1(model), note.TrueLineY2(model)));
}

// The box of the listed objects, widened by the text they print.
Rect pictureExtent(const Model& model, const Objects& list, int16_t window, const PrintControl& measure,
                   VisualForm* report) {
    Rect r;
    bool any = false;
    // The caller has set the label font at its unscaled size. At scale 1 one twip on paper is one
    // workspace unit, so text measures can be added straight to workspace coordinates.
    const double h = measure.TextHeight("A");
    for (int16_t p : list.pipes) {
        const CPipe& pipe = *model.PipeAt(p);
        // Each vertex is added as a box without size; the thickness of the pipe's line is not
        // counted.
        for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) widen(r, any, pipe.Xwksp(v), pipe.Ywksp(v), pipe.Xwksp(v), pipe.Ywksp(v));
        // Labels at pipes and junctions print on the workspace only. The report has text labels of
        // its own, which are added further down.
        if (window != kWorkspace) continue;
        const std::vector<std::string> lines = workspacePipeLines(pipe);
        const double widest = widestLine(measure, lines);
        if (widest > 0)
            widen(r, any, pipe.AbsoluteLabelX(), pipe.AbsoluteLabelY(), pipe.AbsoluteLabelX() + widest,
                  pipe.AbsoluteLabelY() + static_cast<double>(lines.size()) * h);
    }
    for (int16_t j : list.junctions) {
        CJctCommon& jct = *model.JunctionAt(j);
        const double size = jct.JctIconSize();
        widen(r, any, jct.ImageLeft(), jct.ImageTop(), jct.ImageLeft() + size, jct.ImageTop() + size);
        if (window != kWorkspace || jct.ShowNameNum == 0) continue;
        // One line for the number or the name, two for both.
        const double widest = widestLine(measure, workspaceJunctionLines(jct));
        const double count = jct.ShowNameNum == 3 ? 2 : 1;
        // The place of the label depends on the size of its text, so the text is measured before
        // the corner is asked for.
        const WORKMOD::LabelCorner at =
            WORKMOD::JunctionLabelPlace(model, jct, static_cast<float>(widest), static_cast<float>(count * h));
        if (widest > 0) widen(r, any, at.x, at.y, at.x + widest, at.y + count * h);
    }
    if (window == kVisualReport && report != nullptr) {
        // Slot 0 of TextLabels is passed over here and in reportLabels. Both also skip invisible
        // and empty labels, so the extent covers just the labels that print.
        for (size_t i = 1; i < report->TextLabels.size(); ++i) {
            const ReportTextLabel& label = report->TextLabels[i];
            if (!label.Visible || label.Caption.empty()) continue;
            widen(r, any, label.Left, label.Top, label.Left + measure.TextWidth(label.Caption),
                  label.Top + measure.TextHeight(label.Caption));
        }
        if (report->Title.Visible)
            widen(r, any, report->Title.Left, report->Title.Top, report->Title.Left + measure.TextWidth(report->Title.Caption),
                  report->Title.Top + measure.TextHeight(report->Title.Caption));
        if (report->Legend.Visible)
            widen(r, any, report->Legend.Left, report->Legend.Top, report->Legend.Left + report->Legend.Width,
                  report->Legend.Top + report->Legend.Height);
    }
    for (int16_t a : list.annotations)
        if (const CAnnotation* note = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(a)) widenByAnnotation(model, r, any, *note);
    // With nothing listed and no report text, r is returned as it was first made, never widened.
    return r;
}

// The drawing of one page: workspace points to page twips.
struct PageTransform {
    // The point (hx, vy) of the workspace is the origin, s the scale, and (px, py) the page's
    // offset in twips. With s 0.5, hx 1000 and px -720, workspace x 3000 becomes (3000 - 1000) *
    // 0.5 + 720 = 1720. The grid uses the inverse, hx + (x + px) / s.
    double s, hx, vy, px, py;
    double x(double wx) const { return (wx - hx) * s - px; }
    double y(double wy) const { return (wy - vy) * s - py; }
};

// Draws all pages of one document. The public fields are set first, then measureMarkers runs, then
// page is called once for each page. The control keeps its pen, brush and font from one layer to
// the next, so each layer sets what it needs and several put back what they changed.
class PicturePainter {
public:
    PicturePainter(const Model& model, PrintControl& c, const PrintJobOptions& o, int16_t window, bool bwIcons,
                   VisualForm* report)
        : model_(model), c_(c), o_(o), window_(window), bwIcons_(bwIcons), report_(report) {}

    // The background picture drawn under everything from the workspace origin; null for none.
    std::shared_ptr<const platform::canvas::Image> background;
    // In workspace units, since page sends them through the same transform as the objects.
    double backgroundWidth = 0, backgroundHeight = 0;
    // The window's zoom: a picture fitted to its pages prints its text at the size the window shows it.
    double zoom = 1.0;
    // Goal seek and control in use: its variable and goal markers print.
    bool goalSeek = false;

    // The markers' widths, measured once in the control's font as the document starts.
    void measureMarkers() {
        // Widths are kept in the order of markerTexts, so a Marker value indexes both. They must
        // be taken while the font has its unscaled size, because markers multiplies them by the
        // page scale.
        markerWidth_.clear();
        for (const std::string* mark : markerTexts()) markerWidth_.push_back(c_.TextWidth(*mark));
    }

    // Draws the layers from the bottom up, and later ones cover earlier ones: background, grid,
    // thermal links, pipes, junctions, texts, annotations. Every page gets the full list, and each
    // layer leaves out what does not reach its paper.
    void page(const Objects& list, const PageTransform& t) {
        t_ = t;
        if (background) {
            // The whole picture is placed relative to this page, so on a print of several pages
            // each page shows its own part of it.
            const double x1 = t_.x(0), y1 = t_.y(0), x2 = t_.x(backgroundWidth), y2 = t_.y(backgroundHeight);
            if (onPaper(x1, y1, x2, y2)) c_.DrawPicture(background, x1, y1, x2, y2);
        }
        grid();
        thermalLinks();
        for (int16_t p : list.pipes) pipe(p);
        for (int16_t j : list.junctions) {
            junctionIcon(j);
            closedJunctionOutline(j);
        }
        if (window_ == kWorkspace) {
            // Labels come in a pass of their own after all icons, so that no icon covers a label.
            for (int16_t p : list.pipes) pipeLabel(p);
            for (int16_t j : list.junctions) junctionLabel(j);
        } else {
            reportLabels();
        }
        for (int16_t a : list.annotations)
            WORKMOD::PrintAnnotations(model_, a, c_, o_.Monochrome, static_cast<float>(t_.hx), static_cast<float>(t_.vy),
                                      static_cast<float>(t_.s), static_cast<float>(t_.px), static_cast<float>(t_.py));
    }

private:
    // Whether a box reaches the paper of this page: what lies wholly beside it prints on another page.
    bool onPaper(double x1, double y1, double x2, double y2) const {
        // Tests against the full paper, not the margins, and a box that only touches the edge
        // counts. The corners may come in any order. An object across a page border passes on both
        // pages and is drawn on each.
        return std::max(x1, x2) >= 0 && std::min(x1, x2) <= c_.PaperWidth() && std::max(y1, y2) >= 0 &&
               std::min(y1, y2) <= c_.PaperHeight();
    }
    void line(double x1, double y1, double x2, double y2) {
        // The test uses the box around the line, so a slanted line can pass it without crossing
        // the paper. It only saves drawing and does not clip.
        if (onPaper(x1, y1, x2, y2)) c_.DrawLine(x1, y1, x2, y2);
    }

    // Monochrome turns every colour to black, white included. Icons therefore do not use this
    // function; they keep their white parts.
    Color colour(int32_t wanted) const { return o_.Monochrome ? platform::canvas::vbBlack : static_cast<Color>(wanted); }

    void grid() {
        const bool wanted = o_.PrintGrid && (window_ == kVisualReport ? model_.Files().VisualReportControl.showsGrid() : model_.WorkspacePrefs().ShowGridLines);
        const int16_t spacing = wanted ? WORKMOD::GetGridSpacing(model_) : int16_t{0};
        // Spacing is 0 when no grid is wanted. The loops below divide by it and step by it, so
        // they need it above zero.
        if (spacing <= 0) return;
        // Width and style are put back at the end. The pen colour is not, as the layers that
        // follow choose their own.
        const double penWidth = c_.PenWidth;
        const int penStyle = c_.PenStyle;
        c_.PenColor = colour(model_.WorkspacePrefs().WorkspaceGridColor);
        c_.PenStyle = std::max<int16_t>(model_.WorkspacePrefs().GridLineStyle, 0);
        c_.PenWidth = 1;
        const double maxX = WORKMOD::WorkspaceState().MaxWorkspaceWidth, maxY = WORKMOD::WorkspaceState().MaxWorkspaceHeight;
        // Only the lines that fall on this page are drawn.
        const double fromX = std::max(0.0, t_.hx + t_.px / t_.s), toX = std::min(maxX, t_.hx + (t_.px + c_.PaperWidth()) / t_.s);
        const double fromY = std::max(0.0, t_.vy + t_.py / t_.s), toY = std::min(maxY, t_.vy + (t_.py + c_.PaperHeight()) / t_.s);
        // Rounding up to a multiple of the spacing keeps the lines in the same places on every
        // page: from 20000 with spacing 300 the first line is at 67 * 300 = 20100.
        for (double x = std::ceil(fromX / spacing) * spacing; x <= toX; x += spacing) line(t_.x(x), t_.y(0), t_.x(x), t_.y(maxY));
        for (double y = std::ceil(fromY / spacing) * spacing; y <= toY; y += spacing) line(t_.x(0), t_.y(y), t_.x(maxX), t_.y(y));
        c_.PenWidth = penWidth;
        c_.PenStyle = penStyle;
    }

    // Linked heat exchangers: each pair once, red from the one linking, blue back (both black in monochrome).
    void thermalLinks() {
        constexpr int16_t kHeatExchanger = 15;
        // A link needs two exchangers, so with fewer there is nothing to look for.
        if (model_.JunctionList().NumJctsOfType[kHeatExchanger] < 2) return;
        const double penWidth = c_.PenWidth;
        const int penStyle = c_.PenStyle;
        c_.PenWidth = 1;
        c_.PenStyle = platform::canvas::kPenDash;
        for (const auto& jct : model_.JunctionList().JctsOfType[kHeatExchanger]) {
            if (!jct) continue;
            const auto* hex = dynamic_cast<const CJctHeatExch*>(jct->JHeatExch());
            if (hex == nullptr || hex->LinkThermalToHexNumber < 1) continue;
            const int16_t parent = jct->JctIndex();
            // The link is stored as a junction number, while the drawing works with indexes. A
            // result below 1 means there is no junction to draw to.
            const int16_t linked = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), hex->LinkThermalToHexNumber);
            // A pair is drawn only from its lower index. If 3 and 8 link to each other, the line
            // is drawn at 3 and skipped at 8.
            if (linked < 1 || linked <= parent) continue;
            // The array holds two lines in workspace units, the first in elements 0 to 3 and the
            // second in 4 to 7. The second is drawn from its far end back, so it runs against the
            // first.
            const auto l = WORKMOD::GetJctLinkLine(model_, parent, linked);
            c_.PenColor = colour(platform::canvas::vbRed);
            line(t_.x(l[0]), t_.y(l[1]), t_.x(l[2]), t_.y(l[3]));
            c_.PenColor = colour(platform::canvas::vbBlue);
            line(t_.x(l[6]), t_.y(l[7]), t_.x(l[4]), t_.y(l[5]));
        }
        c_.PenWidth = penWidth;
        c_.PenStyle = penStyle;
    }

    void pipe(int16_t p) {
        const CPipe& pipe = *model_.PipeAt(p);
        // A negative colour on the pipe means that the general pipe colour of the preferences
        // applies.
        int32_t wanted = pipe.PipeColor >= 0 ? pipe.PipeColor : model_.WorkspacePrefs().PipeColor;
        // On the report the colour map takes precedence over both, unless its black and white
        // option is on. The lookup needs the results file that PrintPictureWindow keeps open while
        // the pages are drawn.
        if (window_ == kVisualReport && report_ != nullptr && model_.Files().VisualReportControl.hasColorMapOption(kColorMapColorPipes) &&
            !model_.Files().VisualReportControl.hasColorMapOption(kColorMapPrintBlackAndWhite))
            wanted = GRAPHICS::GetVRPipeMapColor(p, report_->CurrentStep, GRAPHICS::VisualReportTextContext{model_, &model_.Files().VisualReportControl, report_->Values, 1.0f});
        c_.PenColor = colour(wanted);
        // Statuses 1, 3 and 4 count as closed. closedJunctionOutline tests the same three, so a
        // change here belongs there too.
        const bool closed = pipe.ModelStatus == 1 || pipe.ModelStatus == 3 || pipe.ModelStatus == 4;
        const bool closedStyle = closed && (window_ == kVisualReport ? model_.Files().VisualReportControl.usesClosedObjectStyle() : model_.WorkspacePrefs().UseClosedSymbols);
        const double width = PIPEMod::GetPipeDiameterDrawWidth(model_.PipeList(), model_.WorkspacePrefs(), p, 1.0f) * kScreenTwipsPerPixel * t_.s;
        c_.PenStyle = closedStyle ? static_cast<int>(model_.WorkspacePrefs().ClosedPipeStyle) : static_cast<int>(platform::canvas::kPenSolid);
        // In the closed style the workspace uses width 0. The report uses 1 for a non-zero line
        // style and the full pipe width for style 0. A pipe not drawn in that style always gets
        // its full width.
        c_.PenWidth = closedStyle ? (window_ == kWorkspace ? 0.0 : (model_.WorkspacePrefs().ClosedPipeStyle != 0 ? 1.0 : width)) : width;
        // A pipe with n vertices has n - 1 segments, so one with fewer than two draws nothing.
        for (int16_t v = 1; v < pipe.NumVerticies(); ++v)
            line(t_.x(pipe.Xwksp(v)), t_.y(pipe.Ywksp(v)), t_.x(pipe.Xwksp(v + 1)), t_.y(pipe.Ywksp(v + 1)));
        // Back to solid before the flow marks, so that they and the pipes after this one do not
        // take over a closed pipe's line style.
        c_.PenStyle = platform::canvas::kPenSolid;
        if (model_.WorkspacePrefs().FlowDirectionSymbol <= 0) return;
        const double penWidth = c_.PenWidth;
        const int brushStyle = c_.BrushStyle;
        const Color brush = c_.BrushColor;
        c_.PenWidth = 0;
        c_.BrushStyle = platform::canvas::kFillSolid;
        // The marks are filled in the colour just used for the pipe, so they follow the colour map
        // and monochrome without a second choice.
        c_.BrushColor = c_.PenColor;
        // Each segment gets its own mark at its middle. The test is on the segment, not the mark.
        for (int16_t v = 1; v < pipe.NumVerticies(); ++v)
            if (onPaper(t_.x(pipe.Xwksp(v)), t_.y(pipe.Ywksp(v)), t_.x(pipe.Xwksp(v + 1)), t_.y(pipe.Ywksp(v + 1))))
                c_.DrawPolygon(FlowDirectionMarkPolygon(t_.x(pipe.Xwksp(v)), t_.y(pipe.Ywksp(v)), t_.x(pipe.Xwksp(v + 1)),
                                                    t_.y(pipe.Ywksp(v + 1)), model_.WorkspacePrefs().FlowDirectionSymbol, t_.s));
        c_.PenWidth = penWidth;
        c_.BrushStyle = brushStyle;
        c_.BrushColor = brush;
    }

    void junctionIcon(int16_t j) {
        CJctCommon& jct = *model_.JunctionAt(j);
        if (window_ == kVisualReport && !(jct.ShowOnVR & GRAPHICS::kShowVRObject)) return;
        const double size = jct.JctIconSize();
        const double x1 = t_.x(jct.ImageLeft()), y1 = t_.y(jct.ImageTop());
        const double x2 = t_.x(jct.ImageLeft() + size), y2 = t_.y(jct.ImageTop() + size);
        if (!onPaper(x1, y1, x2, y2)) return;
        // A white box goes under the icon first. Pipes are drawn before junctions, and without the
        // box their lines and the grid would show through the open parts of the icon.
        c_.PenColor = platform::canvas::vbWhite;
        c_.BrushColor = platform::canvas::vbWhite;
        c_.BrushStyle = platform::canvas::kFillSolid;
        c_.PenWidth = 0;
        c_.PenStyle = 5;
        c_.DrawRectangle(x1, y1, x2, y2);
        c_.PenStyle = platform::canvas::kPenSolid;
        int16_t key = 0;
        // In black and white the "p" picture is tried first. Key 0 means there is none, and then
        // the "s" picture is used and recoloured below.
        if (bwIcons_ || o_.Monochrome) key = Junction::GetJctIconKey(jct.JctType, jct.IconIndex, jct.IconRotation, "p");
        if (key == 0) key = Junction::GetJctIconKey(jct.JctType, jct.IconIndex, jct.IconRotation, "s");
        // The drawing is a separate object for this junction, so recolouring it leaves the shared
        // icon pictures as they are.
        auto drawing = std::make_shared<platform::canvas::DisplayList>(IconPictures::Drawing(IconPictures::IconPictureKey(key)));
        if (bwIcons_ || o_.Monochrome)
            for (auto& item : drawing->items) {
                // White pens and brushes stay white; if they turned black too, an icon with white
                // areas would print as a solid block.
                if (item.pen.color != platform::canvas::vbWhite) item.pen.color = platform::canvas::vbBlack;
                if (item.brush.color != platform::canvas::vbWhite) item.brush.color = platform::canvas::vbBlack;
                item.textColor = platform::canvas::vbBlack;
            }
        c_.DrawPicture(std::shared_ptr<const platform::canvas::DisplayList>(drawing), x1, y1, x2, y2);
    }

    // A text only where its place falls on this page, so it prints on the page where it starts.
    void text(double x, double y, const std::string& s) {
        if (x < 0 || y < 0 || x > c_.PaperWidth() || y > c_.PaperHeight() || s.empty()) return;
        c_.TextOut(x, y, s);
    }

    void labelFont() {
        c_.FontName(model_.WorkspacePrefs().LabelFontName);
        double size = model_.WorkspacePrefs().LabelFontSize * t_.s;
        // Dividing by the zoom cancels the part of the scale that the window has as well: a size
        // of 8 at scale 0.6 prints at 4.8, and with a zoom of 0.6 at 8 again.
        if (o_.FitToPage && zoom > 0) size /= zoom;
        // The control is never given a size of zero or less.
        c_.FontSize(size > 0 ? size : 1.0);
        c_.FontBold(model_.WorkspacePrefs().LabelFontBold);
        c_.FontItalic(model_.WorkspacePrefs().LabelFontItalic);
    }

    // The row of marker characters in the order of the preferences: special condition of pipes and of
    // junctions, the two extended-time markers, goal seek variable and goal.
    enum Marker { kPipeSpecial = 0, kJunctionSpecial = 1, kVariable = 4, kGoal = 5 };
    std::vector<const std::string*> markerTexts() const {
        const WorkspacePreferences& w = model_.WorkspacePrefs();
        // The pointers lead into the preferences of model_ and are good only as long as those
        // strings stay in place.
        return {&w.ClosedSymbolPipes, &w.ClosedSymbolJunctions, &w.TransientSpecialConSymbol, &w.TransientDataSymbol,
                &w.GoalSeekVariableSymbol, &w.GoalSeekGoalSymbol};
    }

    // Markers stand left of the label, each further one left of the one before; a blank marker prints nothing
    // and leaves the place to the next one.
    void markers(double x, double y, const std::vector<int>& marks) {
        const std::vector<const std::string*> texts = markerTexts();
        for (int k : marks) {
            const std::string& mark = *texts[static_cast<size_t>(k)];
            if (mark.empty() || mark == " ") continue;
            // The stored width belongs to the unscaled font, so it is scaled in the next step. For
            // a label at x 1000 and scale 0.5, markers 120 and 100 wide land at 940 and then 890.
            const double w = static_cast<size_t>(k) < markerWidth_.size() ? markerWidth_[static_cast<size_t>(k)] : c_.TextWidth(mark);
            x -= w * t_.s;
            text(x, y, mark);
        }
    }

    void pipeLabel(int16_t p) {
        const CPipe& pipe = *model_.PipeAt(p);
        // A hidden pipe that is listed because hidden objects print gets its line but no label or
        // markers.
        if (pipe.ShowOnWorkspace != 5) return;
        labelFont();
        c_.TextColor = colour(model_.WorkspacePrefs().PipeLabelColor);
        const double x = t_.x(pipe.AbsoluteLabelX()), y = t_.y(pipe.AbsoluteLabelY());
        const double h = c_.TextHeight(pipe.LabelText.empty() ? std::string("A") : pipe.LabelText);
        double line = y;
        // The same lines that pictureExtent measured, so what prints here is what the extent
        // allowed for.
        for (const std::string& part : workspacePipeLines(pipe)) {
            text(x, line, part);
            line += h;
        }
        std::vector<int> marks;
        // The order in which marks are added is their order outward from the label, so the special
        // condition stands nearest. For pipes only conditions 1 and 2 count; for junctions any
        // value above 0 does.
        if (pipe.SpecialCondition() == 1 || pipe.SpecialCondition() == 2) marks.push_back(kPipeSpecial);
        if (goalSeek && pipe.IsVQKGoal) marks.push_back(kGoal);
        markers(x, y, marks);
    }

    void junctionLabel(int16_t j) {
        const CJctCommon& jct = *model_.JunctionAt(j);
        if (jct.ShowOnWorkspace == 0) return;
        labelFont();
        c_.TextColor = colour(model_.WorkspacePrefs().LabelColor);
        const double h = c_.TextHeight("A");
        const std::vector<std::string> lines = workspaceJunctionLines(jct);
        double widest = 0;
        // The font is already scaled here, so this width is in page twips and is divided by the
        // scale for JunctionLabelPlace: 600 twips at scale 0.5 are 1200 workspace units.
        for (const std::string& part : lines) widest = std::max(widest, c_.TextWidth(part));
        // The label's place is in workspace units; the print's measures are in its own, t_.s of them a unit.
        const WORKMOD::LabelCorner at = WORKMOD::JunctionLabelPlace(
            model_, jct, static_cast<float>(widest / t_.s), static_cast<float>(static_cast<double>(lines.size()) * h / t_.s));
        const double x = t_.x(at.x), y = t_.y(at.y);
        double line = y;
        for (const std::string& part : lines) {
            text(x, line, part);
            line += h;
        }
        std::vector<int> marks;
        if (jct.SpecialCondition() > 0) marks.push_back(kJunctionSpecial);
        if (goalSeek && jct.IsVQKVariable) marks.push_back(kVariable);
        if (goalSeek && jct.IsVQKGoal) marks.push_back(kGoal);
        markers(x, y, marks);
    }

    // A closed junction is outlined in the closed-object line style, over its icon.
    void closedJunctionOutline(int16_t j) {
        CJctCommon& jct = *model_.JunctionAt(j);
        if (window_ == kVisualReport && !(jct.ShowOnVR & GRAPHICS::kShowVRObject)) return;
        const bool closed = jct.ModelStatus == 1 || jct.ModelStatus == 3 || jct.ModelStatus == 4;
        const bool wanted = window_ == kVisualReport ? model_.Files().VisualReportControl.usesClosedObjectStyle() : model_.WorkspacePrefs().ShowClosedJctBorder;
        if (!closed || !wanted) return;
        // The four numbers are left, top, right and bottom in workspace units, computed from the
        // icon's size.
        const auto box = WORKMOD::GetJctOutlineRect(model_, j, 1, 1, jct.JctIconSize());
        const double x1 = t_.x(box[0]), y1 = t_.y(box[1]), x2 = t_.x(box[2]), y2 = t_.y(box[3]);
        if (!onPaper(x1, y1, x2, y2)) return;
        c_.PenColor = colour(model_.WorkspacePrefs().PipeColor);
        c_.PenStyle = std::max<int16_t>(model_.WorkspacePrefs().ClosedPipeStyle, 0);
        c_.PenWidth = 1;
        // Without a transparent fill the rectangle would cover the icon drawn just before it. The
        // solid fill and pen are put back afterwards for the next junction.
        c_.BrushStyle = platform::canvas::kFillTransparent;
        c_.DrawRectangle(x1, y1, x2, y2);
        c_.PenStyle = platform::canvas::kPenSolid;
        c_.BrushStyle = platform::canvas::kFillSolid;
    }

    void reportLabels() {
        if (report_ == nullptr) return;
        for (size_t i = 1; i < report_->TextLabels.size(); ++i) {
            const ReportTextLabel& label = report_->TextLabels[i];
            if (!label.Visible || label.Caption.empty()) continue;
            reportFont(label.Font);
            c_.TextColor = colour(label.ForeColor);
            textBlock(t_.x(label.Left), t_.y(label.Top), label.Caption);
        }
        // The title block, and under it the time of the step shown when the report steps through saved times.
        std::string title = report_->Title.Visible ? report_->Title.Caption : std::string();
        // The time is added even when the title is hidden; it then prints alone at the title's
        // place and in its font. The line break put between the two is the one textBlock splits
        // at.
        if (report_->PIC_TimeStep.visible() && !report_->LBL_Time.caption().empty())
            title += (title.empty() ? "" : "\r\n") + report_->LBL_Time.caption();
        if (!title.empty()) {
            reportFont(report_->Title.Font);
            c_.TextColor = colour(report_->Title.ForeColor);
            textBlock(t_.x(report_->Title.Left), t_.y(report_->Title.Top), title);
        }
        if (report_->Legend.Visible) legend();
    }

    // The legend drawn with the control's own text at the print scale: a measuring pass finds the widest line,
    // the printing pass centres the headings in that width; then the frame round it.
    void legend() {
        const std::vector<GRAPHICS::VisualReportLegendLine> lines = GRAPHICS::VisualReportLegendLines(model_);
        if (lines.empty()) return;
        const double left = t_.x(report_->Legend.Left), top = t_.y(report_->Legend.Top);
        // The legend is not split over pages: it prints whole, on the page that holds its top left
        // corner.
        if (left < 0 || top < 0 || left > c_.PaperWidth() || top > c_.PaperHeight()) return;
        // Both are workspace sizes brought to the page scale, so the spacing and colour boxes
        // shrink along with the text.
        const double indent = 100 * t_.s, box = 250 * t_.s;
        const VisualReportFont& font = model_.Files().VisualReportControl.LegendFont;
        double width = 0, y = top;
        // The first pass only fills width and the second prints with it. Both go through the same
        // steps of y, so a change to the line spacing must hold for both.
        for (const bool printing : {false, true}) {
            y = top;
            for (const GRAPHICS::VisualReportLegendLine& line : lines) {
                const bool heading = line.kind == GRAPHICS::VisualReportLegendLine::Heading;
                // Set anew for each line, because a heading is larger and bold and the line after
                // it must not be. This call also changes the pen colour, so pens are chosen after
                // it.
                SetVisualReportPrintFont(model_, c_, font, heading ? 1.2 * t_.s : t_.s);
                if (heading) c_.FontBold(true);
                c_.TextColor = colour(report_->Title.ForeColor);
                const double h = c_.TextHeight("A");
                switch (line.kind) {
                case GRAPHICS::VisualReportLegendLine::Heading:
                    y += indent;
                    PrintLegendLine(c_, line.text, printing, left, width, indent, y);
                    y += h;
                    break;
                case GRAPHICS::VisualReportLegendLine::Centred:
                    PrintLegendLine(c_, line.text, printing, left, width, indent, y);
                    y += h;
                    break;
                case GRAPHICS::VisualReportLegendLine::Unit:
                    // A unit line is not centred but starts one indent in. Its measured width
                    // counts an indent on both sides.
                    if (printing) c_.TextOut(left + indent, y, line.text);
                    else width = std::max(width, c_.TextWidth(line.text) + 2 * indent);
                    y += h;
                    break;
                case GRAPHICS::VisualReportLegendLine::Entry:
                    y += indent;
                    if (printing) {
                        c_.PenColor = c_.BrushColor = colour(line.color);
                        c_.BrushStyle = platform::canvas::kFillSolid;
                        c_.PenWidth = 0;
                        c_.DrawRectangle(left + indent, y, left + indent + box, y + box);
                        // The text is centred on the height of the colour box: with a box of 250
                        // and a text height of 200 it starts 25 lower than the box.
                        c_.TextOut(left + 2 * indent + box, y + (box - h) / 2, line.text);
                    } else {
                        // Adds up what the printing branch lays out: indent, box, indent, text,
                        // indent. At scale 1 a text 900 wide needs 900 + 300 + 250 = 1450.
                        width = std::max(width, c_.TextWidth(line.text) + 3 * indent + box);
                    }
                    // The taller of box and text decides the step, so neither runs into the next
                    // line.
                    y += std::max(box, h);
                    break;
                }
            }
        }
        c_.PenColor = colour(model_.WorkspacePrefs().LabelColor);
        c_.PenStyle = platform::canvas::kPenSolid;
        c_.PenWidth = 1;
        c_.BrushStyle = platform::canvas::kFillTransparent;
        // The frame comes last, as its lower edge is known only from the y that the printing pass
        // ended on. The fill is transparent so that the finished legend stays visible.
        c_.DrawRectangle(left, top, left + width, y + indent);
        c_.BrushStyle = platform::canvas::kFillSolid;
    }

    void reportFont(const platform::ui::Font& font) {
        // FontName reports whether the control took the font; if not, the label font of the
        // preferences is used.
        if (!c_.FontName(font.name)) c_.FontName(model_.WorkspacePrefs().LabelFontName);
        c_.FontSize(std::max(1.0, font.size * t_.s));
        c_.FontBold(font.bold);
        c_.FontItalic(font.italic);
    }

    void textBlock(double x, double y, const std::string& caption) {
        // Only the start of the block is tested. Once it falls on this page, all its lines print
        // here, even those that run below the paper.
        if (x < 0 || y < 0 || x > c_.PaperWidth() || y > c_.PaperHeight()) return;
        const double h = c_.TextHeight("A");
        size_t start = 0;
        // The loop ends at the last piece, when no further break is found. "A\r\nB" prints A at y
        // and B one line height lower; a caption without a break makes one pass.
        for (double line = y;; line += h) {
            const size_t brk = caption.find("\r\n", start);
            c_.TextOut(x, line, caption.substr(start, brk == std::string::npos ? std::string::npos : brk - start));
            if (brk == std::string::npos) break;
            start = brk + 2;
        }
    }

    Model model_;
    // The control and the options are held by reference and must outlive the painter. The report
    // may be null, and the report texts are then left out.
    PrintControl& c_;
    const PrintJobOptions& o_;
    int16_t window_;
    bool bwIcons_;
    VisualForm* report_;
    // A transform that changes nothing, in place until page sets the one for its page.
    PageTransform t_{1, 0, 0, 0, 0};
    std::vector<double> markerWidth_;
};

}  // namespace

void SetVisualReportPrintFont(const Model& model, PrintControl& control, const VisualReportFont& font, double factor) {
    // The label font steps in both when the report names no font and when the control does not
    // accept the one it names.
    if (font.Name.empty() || !control.FontName(font.Name)) control.FontName(model.WorkspacePrefs().LabelFontName);
    control.FontSize(std::max(1.0, font.Size * factor));
    control.FontBold(font.Bold != 0);
    control.FontItalic(font.Italic != 0);
    // Changes the pen as well as the font, so a caller that draws lines sets its pen colour after
    // this call.
    control.PenColor = static_cast<Color>(model.WorkspacePrefs().LabelColor);
}

// Works in two passes over the same lines. While measuring, width grows to the widest text plus an
// indent on each side; while printing, it is only read. A text 600 wide with indent 100 asks for
// 800, and in that width it starts 100 from the left.
void PrintLegendLine(PrintControl& control, const std::string& text, bool printing, double left, double& width,
                     double indent, double y) {
    const double w = control.TextWidth(text);
    if (printing) control.TextOut(left + (width - w) / 2, y, text);
    else width = std::max(width, w + 2 * indent);
}

PictureLayout ComputePictureLayout(const Rect& e, const PicturePage& page, double zoom, int16_t purpose,
                                   const PrintJobOptions& o) {
    PictureLayout l;
    const double W = page.W(), H = page.H();
    const double width = e.right - e.left, height = e.bottom - e.top;
    // Shrinks but never enlarges: a picture that already fits keeps scale 1. Otherwise the tighter
    // direction decides: 20000 by 6000 into 10000 by 8000 gives the smaller of 0.5 and 1.33. A
    // direction without extent gets a huge ratio, so the other one decides and nothing is divided
    // by zero.
    auto fitScale = [&](double acrossW, double downH) {
        if (width <= acrossW && height <= downH) return 1.0;
        const double byWidth = width > 0 ? acrossW / width : 1e300, byHeight = height > 0 ? downH / height : 1e300;
        return std::min(byWidth, byHeight);
    };
    // From purpose 2 up the picture is scaled to fit one page and starts at the extent's corner.
    // Zoom, FitPages and the centring options play no part.
    if (purpose >= 2) {
        l.scale = fitScale(W, H);
        l.hx = e.left;
        l.vy = e.top;
        return l;
    }
    if (o.FitToPage) {
        // The number counts pages in each direction, so 2 means four sheets. Values below 1 are
        // taken as 1.
        const int n = std::max<int>(o.FitPages, 1);
        l.across = l.down = n;
        l.scale = fitScale(n * W, n * H);
        l.hx = e.left;
        l.vy = e.top;
        if (l.scale < 1.0) {
            // The direction that sets the scale fills its span, so only the other one has room
            // left to centre in.
            const bool widthDecides = width > 0 && (height <= 0 || n * W / width < n * H / height);
            // Half of the spare room goes above the picture, in workspace units. With a span of
            // 8000 at scale 0.5, 16000 units are in view; a height of 6000 leaves 10000, so the
            // origin moves up by 5000.
            if (widthDecides && o.CenterVertical) l.vy -= (n * H / l.scale - height) / 2.0;
            if (!widthDecides && o.CenterHorizontal) l.hx -= (n * W / l.scale - width) / 2.0;
        } else if (n == 1) {
            // On a single page at scale 1 the picture is centred on the paper, not between the
            // margins. The margin is added because the page transform shifts everything by it: on
            // paper 12000 wide a picture of 4000 starts at 4000.
            if (o.CenterHorizontal) l.hx = e.left - (page.paperWidth - width) / 2.0 + page.marginLeft;
            if (o.CenterVertical) l.vy = e.top - (page.paperHeight - height) / 2.0 + page.marginTop;
        } else {
            // Fitting at scale 1 over several pages: centred within the printable span of all of them.
            if (o.CenterHorizontal) l.hx -= (n * W - width) / 2.0;
            if (o.CenterVertical) l.vy -= (n * H - height) / 2.0;
        }
        return l;
    }
    // Without fitting, the window's zoom is the scale, and the number of pages follows from the
    // size.
    l.scale = zoom > 0 ? zoom : 1.0;
    if (purpose == 0) {
        // For purpose 0 pages are counted from the workspace origin, so empty space left of and
        // above the objects prints too. With right 25000, scale 0.5 and a page span of 10000, 1 +
        // floor(1.25) gives 2 pages. An empty picture still takes one.
        l.across = 1 + static_cast<int>(std::floor(std::max(0.0, e.right) * l.scale / W));
        l.down = 1 + static_cast<int>(std::floor(std::max(0.0, e.bottom) * l.scale / H));
    } else {
        // Otherwise the count starts at the picture's own corner, and the origin moves there to
        // match.
        l.across = 1 + static_cast<int>(std::floor(width * l.scale / W));
        l.down = 1 + static_cast<int>(std::floor(height * l.scale / H));
        l.hx = e.left;
        l.vy = e.top;
    }
    return l;
}

// Builds a triangle at the middle of a segment, pointing from the first end to the second, as the
// text "x y, x y, x y" with the tip first. From (0,0) to (1000,0) with style 1 and scale 1 the
// result is "545 0, 455 -45, 455 45".
std::string FlowDirectionMarkPolygon(double x1, double y1, double x2, double y2, int16_t style, double scale) {
    constexpr double kHalfPi = 1.5707963267948966;
    double a;
    // Level and upright segments are handled apart; an upright one would otherwise divide by zero.
    if (y1 == y2) a = 0.0;
    else if (x1 == x2) a = y1 < y2 ? kHalfPi : -kHalfPi;
    else a = std::atan((y1 - y2) / (x1 - x2));
    // Styles 4 and 5 have the lengths of 2 and 3 but a narrower base, two thirds of the length:
    // style 4 is 120 long and 80 wide.
    double L = style == 1 ? 90 : (style == 2 || style == 4) ? 120 : (style == 3 || style == 5) ? 150 : 180;
    L *= scale;
    // The arctangent gives the same angle for both directions along a slope. A negative length
    // turns the mark round when the segment runs to the left.
    if (x1 > x2) L = -L;
    const double m = style <= 3 ? L : 2.0 * L / 3.0;
    const double f = (x1 + x2) / 2.0, g = (y1 + y2) / 2.0;
    const double c = std::cos(a), s = std::sin(a);
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::lround(v))); };
    auto point = [&](double x, double y) { return whole(x) + " " + whole(y); };
    return point(f + L / 2 * c, g + L / 2 * s) + ", " + point(f - L / 2 * c + m / 2 * s, g - L / 2 * s - m / 2 * c) + ", " +
           point(f - L / 2 * c - m / 2 * s, g - L / 2 * s + m / 2 * c);
}

// Builds the whole document in the form's control and reports how it ended; exceptions derived
// from std::exception become one of the result codes. The steps depend on each other: font before
// extent, extent before orientation, orientation before paper size, and layout before the margins
// are moved away.
int16_t NetworkPicturePrinter::PrintPictureWindow(const Model& model, PrinterForm& form, int16_t window, int16_t purpose) {
    PrintControl& c = form.vsPrinter;
    const PrintJobOptions& o = form.Options;
    // Read before the try block, so that the error path can put them back as well.
    const double rightMargin = c.MarginRight(), bottomMargin = c.MarginBottom();
    try {
        // The report's colours are read at its step from the results file, open only while the document is built.
        std::optional<GRAPHICS::VisualReportResultsFile> results;
        if (window == kVisualReport) results.emplace(model);
        const Objects list = listObjects(model, window, purpose, o);
        VisualForm* report = window == kVisualReport ? Report : nullptr;
        c.FontName(model.WorkspacePrefs().LabelFontName);
        // The extent and the marker widths are measured in this font at its unscaled size, so it
        // has to be set before either.
        c.FontSize(model.WorkspacePrefs().LabelFontSize > 0 ? model.WorkspacePrefs().LabelFontSize : 8.0);
        const Rect extent = pictureExtent(model, list, window, c, report);
        // Only the one-page purposes choose the orientation, from the picture's shape. This comes
        // before the paper size is read, as turning the paper swaps its width and height.
        if (purpose >= 2) c.Orientation(extent.right - extent.left > extent.bottom - extent.top ? platform::print::kLandscape
                                                                                                : platform::print::kPortrait);
        PicturePage page{c.PaperWidth(), c.PaperHeight(), c.MarginLeft(), c.MarginTop(), rightMargin, bottomMargin};
        const double zoom = window == kVisualReport ? ReportZoom : WorkspaceZoom;
        const PictureLayout layout = ComputePictureLayout(extent, page, zoom, purpose, o);
        // A failed start is thrown, so it goes through the same clean-up and message as an error
        // while drawing.
        if (!c.StartDoc()) throw std::runtime_error(GetPrintErrorText(c.Error()));
        c.MarginRight(kNoCut);
        c.MarginBottom(kNoCut);
        PicturePainter painter(model, c, o, window, WindowSetup(window).PrintBWIcons, report);
        painter.zoom = zoom;
        const GoalSeekAccess* goalSeek = GoalSeekAccessLink::get();
        painter.goalSeek = goalSeek != nullptr && goalSeek->IsGoalSeekInUse();
        // Has to run before the first page, because drawing labels leaves the control with a
        // scaled font.
        painter.measureMarkers();
        const bool backgroundWanted =
            o.PrintBackgroundPicture && (window == kWorkspace || model.Files().VisualReportControl.showsBackgroundPicture());
        std::string backgroundPath;
        PrintSurroundings* around = Link<PrintSurroundings>::get();
        // The call fills in the path and the size and returns whether there is a picture to use.
        // If not, background stays null and page skips it.
        if (backgroundWanted && around != nullptr &&
            around->BackgroundPicture(backgroundPath, painter.backgroundWidth, painter.backgroundHeight))
            painter.background = platform::canvas::LoadPicture(backgroundPath).image;
        for (int r = 1; r <= layout.down; ++r)
            for (int col = 1; col <= layout.across; ++col) {
                // The first page needs no call; only those after it do. Pages run from left to
                // right, then down.
                if (r > 1 || col > 1) c.NewPage();
                // Moves the picture back by the pages already passed and in by the margin. In
                // column 2, with a page span of 10000 and a margin of 720, the offset is 9280, so
                // the point 10000 twips along lands at 720.
                const PageTransform t{layout.scale, layout.hx, layout.vy, (col - 1) * page.W() - page.marginLeft,
                                      (r - 1) * page.H() - page.marginTop};
                painter.page(list, t);
            }
        c.EndDoc();
        c.MarginRight(rightMargin);
        c.MarginBottom(bottomMargin);
        return kBuildDone;
    } catch (const std::exception& error) {
        // Drops the half-built document before the margins are restored and the message appears.
        c.KillDoc();
        if (rightMargin > 0) c.MarginRight(rightMargin);
        if (bottomMargin > 0) c.MarginBottom(bottomMargin);
        // When the control has a paper size, the cause is shown and the job ends there. When it
        // has none, the user can choose to try again, and the caller repeats the job on
        // kBuildRetry.
        if (c.PaperWidth() != 0.0 && c.PaperHeight() != 0.0) {
            platform::MsgBox(std::string("The following error occurred when generating the image.\r\n\r\n") + error.what(),
                             platform::vbInformation, Version::Texts().AppTitle);
            return kBuildErrorReported;
        }
        return platform::MsgBox("An error occurred when generating the image.", platform::vbRetryCancel + platform::vbExclamation,
                                Version::Texts().AppTitle) == platform::vbRetry
                   ? kBuildRetry
                   : kBuildCancelled;
    }
}

void CopyOrSaveVisualReportPicture(const Model& model, int16_t window, int16_t mode, const std::string& path) {
    // Starts as a retry so that the loop runs at least once; any other result ends it.
    int16_t status = kBuildRetry;
    PrintJobOptions options;
    // The form is loaded and unloaded within the loop, so the options of one already open are
    // copied first.
    if (PrinterForm* loaded = LoadedPrinterForm()) options = loaded->Options;
    while (status == kBuildRetry) {
        platform::ui::HourglassPointer hourglass;
        PrinterForm& form = LoadPrinterForm(model);
        form.Options = options;
        form.Options.PrimaryWindow = window;
        // Set before the build, because the finished picture is taken from the preview page
        // afterwards.
        form.vsPrinter.Preview = true;
        PrintSurroundings* around = Link<PrintSurroundings>::get();
        PicturePrinter* pictures = around != nullptr ? around->Pictures() : nullptr;
        // The mode is passed on as the purpose. With no picture printer linked, the job counts as
        // cancelled and the loop ends.
        status = pictures != nullptr ? pictures->PrintPictureWindow(form.PrintedModel(), form, window, mode) : int16_t{kBuildCancelled};
        if (status == kBuildDone) {
            // Has to happen while the form is loaded, since the picture comes from its print
            // control. Mode 2 goes to the clipboard; any other mode saves to the path, provided
            // there is a picture.
            auto picture = form.vsPrinter.PagePicture(form.vsPrinter.PreviewPage());
            if (mode == 2) {
                platform::canvas::setClipboardPicture(picture);
            } else if (picture) {
                const platform::canvas::SaveResult saved = platform::canvas::SavePicture(*picture, path);
                // A successful save can carry a message too, which is then shown as information
                // and not as a warning.
                if (!saved.ok || !saved.message.empty())
                    platform::MsgBox(saved.message, saved.ok ? platform::vbInformation : platform::vbExclamation, Version::Texts().AppTitle);
            }
        }
        // Copied back before the form goes, as form must not be used after the unload. A retry
        // then starts with the same options.
        options = form.Options;
        UnloadPrinterForm();
    }
    // Runs after every outcome, cancelled and failed ones included.
    if (PrintSurroundings* around = Link<PrintSurroundings>::get()) around->ShowMainWindow(true);
}

}  // namespace PrinterMod
