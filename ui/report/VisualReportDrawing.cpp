// Building, filling, drawing, sizing and clearing the visual report on its window's drawing area.
#include "ui/report/VisualForm.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "platform/Link.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod_lists.h"
#include "model/pipes/Preferences.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/canvas/DrawControl.h"
#include "platform/canvas/Image.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Screen.h"
#include "ui/common/Junction.h"
#include "ui/report/PrinterMod.h"
#include "ui/report/VisualReportLinks.h"
#include "ui/workspace/IconPictures.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"

namespace {

using platform::canvas::Color;

constexpr int16_t kVisualReportKind = 2;

// May be null when nothing is linked, so callers test the result before using it.
VisualReportSurroundings* surroundings() { return Link<VisualReportSurroundings>::get(); }

// The context keeps a pointer to `values` and not a copy, so the values must outlive it. The zoom
// is copied and would not follow a later change.
GRAPHICS::VisualReportTextContext contextOf(const Model& model, const VisualForm& form,
                                           const GRAPHICS::VisualReportValues& values) {
    GRAPHICS::VisualReportTextContext c{model};
    c.values = &values;
    c.zoom = form.Zoom;
    return c;
}

// Anything but 0 counts as 1, so the result can pick one of the two parameter lists and colour
// maps whatever the record holds.
int16_t displayMode(const Model& model) { return model.Files().VisualReportControl.DisplayMode == 0 ? int16_t{0} : int16_t{1}; }

// Analysis type 0 has time steps. For the other types the functions below pass -1 as the step.
bool extendedTime(const Model& model) { return model.Files().AnalysisType == 0; }

// Halves to even, as the platform rounds.
float roundHalfEven(float value) { return std::nearbyint(value); }

// Puts a line break between lines and none after the last, so a label's height has no empty line
// at its foot. No lines give an empty caption, which drawReport skips.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

// A font without a name takes the model's label font.
platform::ui::Font uiFont(const Model& model, const VisualReportFont& font, float scale) {
    platform::ui::Font f;
    f.name = font.Name.empty() ? model.WorkspacePrefs().LabelFontName : font.Name;
    // The title passes a scale of 1 and keeps its point size at any zoom. The legend passes the
    // zoom, and 1.2 times the zoom for its headings.
    f.size = font.Size * scale;
    f.bold = font.Bold != 0;
    f.italic = font.Italic != 0;
    return f;
}

// Text is measured with the screen's font type and drawn with the canvas's. All four attributes
// must be carried over, or the drawn text would not match the measured sizes.
platform::canvas::Font canvasFont(const platform::ui::Font& f) {
    platform::canvas::Font c;
    c.name = f.name;
    c.size = f.size;
    c.bold = f.bold;
    c.italic = f.italic;
    return c;
}

// The width in twips on the screen. Callers divide by the zoom when they need report units.
float measuredWidth(const std::string& text, const platform::ui::Font& font) {
    return static_cast<float>(platform::ui::screen().textWidth(text, font));
}
float measuredHeight(const std::string& text, const platform::ui::Font& font) {
    return static_cast<float>(platform::ui::screen().textHeight(text, font));
}

// A label sized to its caption: the measure is in twips at the label's (zoomed) font, the size in report units.
void sizeToCaption(ReportTextLabel& label, float zoom) {
    // Both fields depend on Caption and Font, so those must be set first. A caption 1200 twips
    // wide at zoom 2 takes up 600 report units.
    label.Width = measuredWidth(label.Caption, label.Font) / zoom;
    label.Height = measuredHeight(label.Caption, label.Font) / zoom;
}

bool titleShown(const Model& model) {
    const VisualReportControlRecord& s = model.Files().VisualReportControl;
    return s.showsScenarioName() || s.showsTitle() || s.showsFileName();
}

// Title and legend both default to the top-left corner; a legend left there would cover the title's start, so by
// default it stands just below a title that has no place of its own.
// Text at the very corner loses its first glyph's left edge to the window's border; the title and the legend stand
// this many pixels in, at any zoom, until placed.
float cornerMargin(const VisualForm& form) {
    // With 15 twips to a pixel the margin is 90 twips; at zoom 2 that is 45 report units, which
    // again cover 90 twips on the screen. A zoom of 0 returns the margin undivided.
    const float margin = 6.0f * static_cast<float>(platform::ui::screen().twipsPerPixelX());
    return form.Zoom > 0.0f ? margin / form.Zoom : margin;
}

float defaultLegendTop(const Model& model, const VisualForm& form) {
    const VisualReportControlRecord& s = model.Files().VisualReportControl;
    // The title counts as placed only when both coordinates are at least 0. The result uses
    // Title.Height, so the title has to be measured before the legend is placed.
    const bool titleAtCorner = titleShown(model) && form.Title.Enabled && !(s.TitleLeft >= 0 && s.TitleTop >= 0);
    return titleAtCorner ? cornerMargin(form) + form.Title.Height : cornerMargin(form);
}

// The numbers of chosen parameters of the mode that have units (ids outside the catalogue skipped).
int16_t countWithUnits(const ParameterIdList& list, const OutputParamCatalogue& catalogue) {
    int16_t n = 0;
    // Slot 0 is not used, so ids run from 1 to Count. The second bound stops the loop when Count
    // is larger than the stored ids.
    for (int16_t i = 1; i <= list.Count && static_cast<size_t>(i) < list.Ids.size(); ++i)
        if (const COutputParam* p = catalogue.param(list.Ids[static_cast<size_t>(i)]); p && p->UsesUnits != 0) ++n;
    return n;
}

// The two numbers are the parameters with units for pipes and junctions. With both at 0 a legend
// is still wanted if the colour map has entries and is set to appear in it.
bool legendWanted(const Model& model, int16_t lp, int16_t lj) {
    const VisualReportControlRecord& s = model.Files().VisualReportControl;
    return !(lp + lj == 0 && (s.ColorMap(displayMode(model)).NumColorMaps == 0 || !s.hasColorMapOption(kColorMapInLegend)));
}

const char* operatorText(int16_t op) {
    // Values outside 0 to 3 fall through to ">", so the function returns a text for any stored
    // operator.
    switch (op) {
    case 0: return "<";
    case 1: return "<=";
    case 2: return "=";
    case 3: return ">=";
    default: return ">";
    }
}

// The annotations the report shows (its own and the workspace's marked for it), each in a drawing control on
// the drawing area, with its line drawn on the area itself. Controls are kept and moved rather than made anew,
// because a redraw may run inside one of their own mouse handlers.
void drawReportAnnotations(const Model& model, VisualForm& form) {
    platform::canvas::Canvas& c = form.Surface;
    std::vector<std::string> wanted;
    // Annotations are numbered from 1.
    for (int16_t i = 1; i <= WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(); ++i) {
        const CAnnotation* a = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(i);
        if (!a || !a->IsShownOnVR(model)) continue;
        // The name carries the annotation's number, for instance "VSDraw3", and is how the next
        // redraw finds the same control again.
        const std::string name = "VSDraw" + std::to_string(i);
        wanted.push_back(name);
        if (a->ShowLine) {
            // Style and width are set for this line alone. The style is put back to 0 afterwards,
            // so that what is drawn next on the area does not inherit a dashed pen.
            c.DrawStyle(a->LineStyle);
            c.DrawWidth(std::max<int>(a->LineThickness, 1));
            c.Line(a->TrueLineX1(model), a->TrueLineY1(model), a->TrueLineX2(model), a->TrueLineY2(model), static_cast<Color>(a->LineColor));
            c.DrawStyle(0);
        }
        platform::canvas::DrawControl* box = nullptr;
        for (const auto& child : c.children())
            if (child->Name() == name) box = child.get();
        // The handlers are attached once, when the control is made. They hold the form by
        // reference and the number by value; since the number is also in the name, a control found
        // again still reports the right annotation.
        if (!box) {
            box = &c.addChild(name);
            box->onMouseDown = [&form, i](int button, int, double x, double y) {
                if (button == platform::canvas::kLeftButton) form.VSDraw_MouseDown(i, static_cast<float>(x), static_cast<float>(y));
            };
            box->onMouseMove = [&form, i](int button, int, double x, double y) {
                // A move reports the buttons held down, so this tests one bit and still works
                // while another button is down. Press and release compare with the one button
                // concerned.
                if (button & platform::canvas::kLeftButton) form.VSDraw_MouseMove(i, static_cast<float>(x), static_cast<float>(y));
            };
            box->onMouseUp = [&form, i](int button, int, double x, double y) {
                if (button == platform::canvas::kLeftButton) form.VSDraw_MouseUp(i, static_cast<float>(x), static_cast<float>(y));
            };
            box->onDblClick = [&form, i] { form.VSDraw_DblClick(i); };
        }
        // At least one unit each way, so an annotation without extent still has a box that can be
        // scaled and clicked.
        const double width = std::max(1.0f, a->X2 - a->X1), height = std::max(1.0f, a->Y2 - a->Y1);
        // The control is positioned in twips on its parent, then given a scale of its own from 0
        // to the annotation's size. What is drawn inside can therefore use report units at any
        // zoom.
        box->Move(c.toTwipsX(a->TrueX1(model)), c.toTwipsY(a->TrueY1(model)), c.toTwipsWidth(width), c.toTwipsHeight(height));
        box->Scale(0, 0, width, height);
        box->Cls();
        // Without a text box the background is transparent and the report shows through the
        // control.
        box->BackStyle(a->ShowTextBox ? 1 : 0);
        box->BackColor(static_cast<Color>(a->FillColor));
        box->Visible(true);
        if (a->ShowTextBox) {
            box->ForeColor(static_cast<Color>(a->BorderColor));
            box->DrawWidth(std::max<int>(a->BorderThickness, 1));
            // The rectangle only adds the border; its inside comes from the background colour set
            // above.
            box->FillStyle(1);
            box->Rectangle(0, 0, width, height);
        }
        if (a->ShowText) {
            platform::canvas::Font font;
            font.name = a->FontName.empty() ? model.WorkspacePrefs().LabelFontName : a->FontName;
            // The control's scale does not affect font sizes, so the zoom is applied here.
            font.size = a->FontSize * form.Zoom;
            font.bold = a->FontBold;
            font.italic = a->FontItalic;
            box->setFont(font);
            box->ForeColor(static_cast<Color>(a->TextColor));
            box->TextOut(0, 0, a->Text);
        }
    }
    // Collected first and removed afterwards, because removing a child while walking the list
    // would upset the walk. Any child of the area whose name is not in `wanted` goes, including
    // one that other code might have added.
    std::vector<const platform::canvas::DrawControl*> stale;
    for (const auto& child : c.children())
        if (std::find(wanted.begin(), wanted.end(), child->Name()) == wanted.end()) stale.push_back(child.get());
    for (const platform::canvas::DrawControl* child : stale) c.removeChild(*child);
}

// The workspace's background picture under the report, from the origin at the picture's workspace size. The
// file is read once for as long as it stays unchanged: the report is drawn again on every scroll step.
void paintBackgroundPicture(platform::canvas::Canvas& c) {
    // Nothing is painted when no surroundings are linked, when they have no picture, or when its
    // size is not positive.
    PrinterMod::PrintSurroundings* around = Link<PrinterMod::PrintSurroundings>::get();
    std::string path;
    double width = 0, height = 0;
    if (around == nullptr || !around->BackgroundPicture(path, width, height) || width <= 0 || height <= 0) return;
    // One picture is remembered for the whole process, not per window. Two windows with different
    // pictures would reload it in turn.
    static struct {
        std::string path;
        std::filesystem::file_time_type written;
        std::shared_ptr<const platform::canvas::Image> image;
    } cache;
    // The form with an error code does not throw. A file that cannot be examined ends the
    // painting, and the cache keeps what it had.
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return;
    // The last condition tries a file again at every drawing as long as no image came from it,
    // even if its path and time are the same.
    if (cache.path != path || cache.written != written || !cache.image) {
        cache.path = path;
        cache.written = written;
        cache.image = platform::canvas::LoadPicture(path).image;
    }
    if (cache.image) c.PaintPicture(cache.image, 0, 0, width, height);
}

// The part of the drawing area the window shows, in report units. A scroll step draws the whole picture again, so
// objects and text blocks wholly outside it are not drawn: on a large model they are nearly all of them.
class ShownArea {
public:
    // The scale may run in either direction, so the edges are sorted with min and max. They are
    // read once: build the object after the area has been sized and scrolled.
    explicit ShownArea(const platform::canvas::Canvas& c)
        : left_(std::min(c.ScaleLeft(), c.ScaleLeft() + c.ScaleWidth())),
          top_(std::min(c.ScaleTop(), c.ScaleTop() + c.ScaleHeight())),
          right_(std::max(c.ScaleLeft(), c.ScaleLeft() + c.ScaleWidth())),
          bottom_(std::max(c.ScaleTop(), c.ScaleTop() + c.ScaleHeight())) {}
    // Whether a box, widened by `reach` on every side, meets the shown part.
    bool meets(double left, double top, double right, double bottom, double reach) const {
        // Boxes that merely touch count as meeting. With 0 to 100 shown, a box from 110 to 120 and
        // a reach of 10 meets it, because 110 - 10 <= 100.
        return left - reach <= right_ && right + reach >= left_ && top - reach <= bottom_ && bottom + reach >= top_;
    }

private:
    double left_, top_, right_, bottom_;
};

// An icon's drawing depends on its key alone: each is drawn once and shared by every junction and every redraw.
const std::shared_ptr<const platform::canvas::DisplayList>& iconDrawing(int16_t key) {
    // Kept until the process ends. References into a std::map stay valid when other keys are
    // added, so the returned reference can be held while further icons are made.
    static std::map<int16_t, std::shared_ptr<const platform::canvas::DisplayList>> drawings;
    // A new key starts out as a null pointer, and that is what the next test recognises as not
    // drawn yet.
    std::shared_ptr<const platform::canvas::DisplayList>& drawing = drawings[key];
    if (!drawing)
        drawing = std::make_shared<platform::canvas::DisplayList>(
            IconPictures::Drawing(IconPictures::IconPictureKey(key)));
    return drawing;
}

// How far a text block's letters can reach from its corner, and an em beyond every side. Its measured size comes
// from the screen's metrics, which a renderer's fonts may exceed; no letter is wider than an em, nor a line taller
// than one and a half.
void textReach(const ReportTextLabel& label, float zoom, double& width, double& height, double& em) {
    // Converts the font's size into report units. A 10 point font at zoom 1 gives an em of 200,
    // since a point has 20 twips. The lower bound keeps a zoom of 0 from dividing by zero.
    em = label.Font.size * platform::canvas::kTwipsPerPoint / std::max(zoom, 0.01f);
    size_t longest = 0, current = 0, lines = 1;
    char previous = 0;
    for (char ch : label.Caption) {
        // Counts "\r\n" as one break and a lone "\r" or "\n" as one as well. For "AB\r\nCDE" there
        // are 2 lines and the longest has 3 letters; with an em of 200 that gives a width and a
        // height of at least 600 each.
        if (ch == '\r' || (ch == '\n' && previous != '\r')) ++lines;
        if (ch == '\r' || ch == '\n') current = 0;
        else longest = std::max(longest, ++current);
        previous = ch;
    }
    width = std::max<double>(label.Width, em * static_cast<double>(longest));
    height = std::max<double>(label.Height, 1.5 * em * static_cast<double>(lines));
}

}  // namespace

namespace GRAPHICS {

void ShowVRText(const Model& model, VisualForm& form, bool show) {
    const VisualReportControlRecord& s = model.Files().VisualReportControl;
    // Text blocks shown, hidden or filled anew: the places the last drawing kept no longer tell where they reach,
    // so the next scroll step draws everything.
    form.DrawnModel = {};
    // Slot 0 is the template label and is left out.
    for (size_t i = 1; i < form.TextLabels.size(); ++i) form.TextLabels[i].Visible = show;
    // Only a title that the settings ask for is touched here; BuildVRTitleAndLegend hides one that
    // is not wanted.
    if (titleShown(model)) form.Title.Visible = show;
    const int16_t mode = displayMode(model);
    // Both counts are 0 when units are not wanted in the legend, so the legend then depends on the
    // colour map alone.
    const int16_t lp = s.showsUnitsInLegend() ? countWithUnits(s.PipeParams(mode), model.Files().PipeOutputParams) : int16_t{0};
    const int16_t lj = s.showsUnitsInLegend() ? countWithUnits(s.JctParams(mode), model.Files().JctOutputParams) : int16_t{0};
    if (legendWanted(model, lp, lj)) form.Legend.Visible = show;
}

namespace {

// A colour's threshold as a person reads it beside the swatch: four significant digits, not every digit the value
// kept through a unit conversion.
std::string legendThreshold(float value) {
    // The sign is taken off before rounding and put back afterwards: -1234.56 is rounded as
    // 1234.56 to 1235 and shown as -1235.
    const double rounded = CommonNumbers::RoundToSignificant(std::fabs(static_cast<double>(value)), 0, 4);
    return CommonNumbers::textOfNumber(value < 0 ? -rounded : rounded);
}

}  // namespace

// Produces the legend as a plain list of lines, without fonts or places. BuildVRTitleAndLegend
// walks that list twice, to measure and to print, so both passes see the same lines. The order is
// pipe units, junction units, colours; an unwanted legend gives an empty list.
std::vector<VisualReportLegendLine> VisualReportLegendLines(const Model& model) {
    const VisualReportControlRecord& s = model.Files().VisualReportControl;
    const int16_t mode = displayMode(model);
    const int16_t lp = s.showsUnitsInLegend() ? countWithUnits(s.PipeParams(mode), model.Files().PipeOutputParams) : int16_t{0};
    const int16_t lj = s.showsUnitsInLegend() ? countWithUnits(s.JctParams(mode), model.Files().JctOutputParams) : int16_t{0};
    if (!legendWanted(model, lp, lj)) return {};
    const VisualReportColorMap& map = s.ColorMap(mode);
    using Line = VisualReportLegendLine;
    std::vector<Line> lines;
    const auto unitLines = [&](const char* title, const ParameterIdList& list, const OutputParamCatalogue& catalogue,
                               int16_t maxId, bool pipes) {
        lines.push_back({Line::Heading, TextBasics::upperCased(OutputLanguage::text(2, title))});
        for (int16_t i = 1; i <= list.Count && static_cast<size_t>(i) < list.Ids.size(); ++i) {
            const int16_t id = list.Ids[static_cast<size_t>(i)];
            const COutputParam* p = catalogue.param(id);
            // Ids that the catalogue does not know, or that lie outside 1 to maxId, are left out
            // without a word.
            if (!p || id < 1 || id > maxId) continue;
            std::string units;
            if (mode == 1) {
                // In Output mode the unit comes from the parameter itself. One that uses units but
                // still holds "None" takes the preferred unit of its type, and the type is clamped
                // to 0 to 36 so that it stays a valid index.
                units = p->UsesUnits == 0 ? std::string("None") : p->Units;
                if (p->UsesUnits != 0 && units == "None")
                    units = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(std::clamp<int16_t>(p->UnitType, 0, 36))];
            } else {
                units = pipes ? GetVRPipeParamUnits(model, 0, id, s) : GetVRJunctionParamUnits(model, id);
            }
            // A parameter without a defined unit adds no line. An example of a line is the
            // abbreviation "P In" followed by its unit.
            if (AreVRUnitsDefined(units)) lines.push_back({Line::Unit, p->VRText + " " + units});
        }
    };
    if (s.showsUnitsInLegend() && lp > 0) unitLines("Pipe Units", s.PipeParams(mode), model.Files().PipeOutputParams, 152, true);
    if (s.showsUnitsInLegend() && lj > 0) unitLines("Junction Units", s.JctParams(mode), model.Files().JctOutputParams, 63, false);
    if (map.NumColorMaps >= 1 && s.hasColorMapOption(kColorMapInLegend)) {
        lines.push_back({Line::Heading, TextBasics::upperCased(OutputLanguage::text(2, "Colors"))});
        // The mapped parameter is looked up among the pipe parameters, as the colour map applies
        // to pipes. An unknown id leaves its name out and keeps the entries.
        if (const COutputParam* p = model.Files().PipeOutputParams.param(map.Param)) lines.push_back({Line::Centred, p->OutputCtrlName});
        if (AreVRUnitsDefined(map.Units)) lines.push_back({Line::Centred, "(" + map.Units + ")"});
        for (int16_t r = 1; r <= map.NumColorMaps && static_cast<size_t>(r) < map.Colors.size(); ++r)
            lines.push_back({Line::Entry,
                             std::string(operatorText(map.Operations[static_cast<size_t>(r)])) + " " +
                                 legendThreshold(map.Values[static_cast<size_t>(r)]),
                             map.Colors[static_cast<size_t>(r)]});
    }
    return lines;
}

// Rebuilds both blocks at the form's current zoom and has to run again whenever the zoom, the
// fonts or the settings change. The title comes first because the legend's default place depends
// on the title's height.
void BuildVRTitleAndLegend(const Model& model, VisualForm& form) {
    VisualReportControlRecord& s = model.Files().VisualReportControl;
    // Title block.
    form.Title.Visible = false;
    std::string caption;
    // The break goes in front of a line and only when text is already there, so leaving out any of
    // the three parts gives no empty first line. If the first part added is empty, the next one
    // takes its place.
    const auto addLine = [&caption](const std::string& line) { caption += (caption.empty() ? "" : "\r\n") + line; };
    if (s.showsTitle()) addLine(model.Files().OutputControl.AnalysisTitle);
    if (s.showsFileName()) addLine(model.Document().ModelFilePath);
    if (s.showsScenarioName() && model.Files().ScenarioManager) addLine(model.Files().ScenarioManager->CurrentPathName());
    if (!titleShown(model)) {
        form.Title.Enabled = false;
    } else {
        form.Title.Enabled = true;
        form.Title.Caption = caption;
        form.Title.ForeColor = model.WorkspacePrefs().LabelColor;
        form.Title.Font = uiFont(model, s.TitleFont, 1.0f);
        // The title's font is not zoomed, so its width in report units shrinks as the zoom grows:
        // 3000 twips are 3000 units at zoom 1 and 1500 at zoom 2.
        form.Title.Width = measuredWidth(caption, form.Title.Font) / form.Zoom;
        form.Title.Height = measuredHeight(caption, form.Title.Font) / form.Zoom;
        // Both coordinates must be set. With only one of them at 0 or more, the title goes to the
        // corner.
        const bool placed = s.TitleLeft >= 0 && s.TitleTop >= 0;
        form.Title.Left = placed ? s.TitleLeft : cornerMargin(form);
        form.Title.Top = placed ? s.TitleTop : cornerMargin(form);
        form.Title.Visible = true;
    }

    // Legend.
    const int16_t mode = displayMode(model);
    const int16_t lp = s.showsUnitsInLegend() ? countWithUnits(s.PipeParams(mode), model.Files().PipeOutputParams) : int16_t{0};
    const int16_t lj = s.showsUnitsInLegend() ? countWithUnits(s.JctParams(mode), model.Files().JctOutputParams) : int16_t{0};
    form.Legend.Visible = false;
    // Dropped before the test below, so that a report whose legend is no longer wanted does not
    // keep the old picture.
    form.Legend.Picture.reset();
    if (!legendWanted(model, lp, lj)) return;
    form.Legend.Enabled = true;
    const float zoom = form.Zoom;
    // M is the margin and S the side of a colour swatch, in whole twips. At zoom 0.25 they are 25
    // and 62, since 62.5 rounds to the even number.
    const float M = roundHalfEven(100 * zoom), S = roundHalfEven(250 * zoom);
    platform::ui::Font heading = uiFont(model, s.LegendFont, zoom * 1.2f);
    heading.bold = true;
    const platform::ui::Font body = uiFont(model, s.LegendFont, zoom);
    using Line = VisualReportLegendLine;
    const std::vector<Line> lines = VisualReportLegendLines(model);
    // Measuring pass.
    float Wl = 0, Hl = 0;
    bool entries = false;
    for (const Line& line : lines) {
        const platform::ui::Font& f = line.kind == Line::Heading ? heading : body;
        const float w = measuredWidth(line.text, f), h = measuredHeight(line.text, f);
        switch (line.kind) {
        // The width is that of the widest line with a margin on both sides. A heading also needs a
        // margin above it, hence h + M here and the matching step in the printing pass.
        case Line::Heading: Wl = std::max(Wl, w + 2 * M), Hl += h + M; break;
        case Line::Unit: Wl = std::max(Wl, w + 2 * M), Hl += h; break;
        case Line::Centred: Wl = std::max(Wl, w + 2 * M), Hl += h; break;
        // Across, an entry takes a margin, the swatch, a margin, the text and a margin. At zoom 1
        // that is 550 twips plus the text.
        case Line::Entry: Wl = std::max(Wl, w + 3 * M + S), Hl += S < h ? h : S + M, entries = true; break;
        }
    }
    if (entries) Hl += M;
    // Printing pass, in twips from the legend's corner.
    platform::canvas::Canvas legend(Wl, Hl + M);
    legend.ForeColor(static_cast<Color>(model.WorkspacePrefs().LabelColor));
    double y = 0;
    for (const Line& line : lines) {
        const platform::ui::Font& f = line.kind == Line::Heading ? heading : body;
        // Headings and body lines alternate, so the font is set for each line before its text goes
        // out.
        legend.setFont(canvasFont(f));
        const float w = measuredWidth(line.text, f), h = measuredHeight(line.text, f);
        switch (line.kind) {
        case Line::Heading:
            y += M;
            // Centred between the edges: a text of 400 in a legend of 1000 starts at 300.
            legend.TextOut((Wl - w) / 2, y, line.text);
            y += h;
            break;
        case Line::Centred:
            legend.TextOut((Wl - w) / 2, y, line.text);
            y += h;
            break;
        case Line::Unit:
            legend.TextOut(M, y, line.text);
            y += h;
            break;
        case Line::Entry:
            y += M;
            legend.Box(M, y, M + S, y + S, static_cast<Color>(line.color), true);
            // Aligns the foot of the text with the foot of the swatch. With a swatch of 250 and a
            // text height of 200 the text starts 50 below the swatch's top.
            legend.TextOut(S + 2 * M, y + S - h, line.text);
            y += std::max(S, h);
            break;
        }
    }
    // The snapshot keeps the drawing after the local canvas is gone, so a scroll step can replay
    // the legend without measuring it again.
    form.Legend.Picture = std::make_shared<platform::canvas::DisplayList>(legend.snapshot());
    // The picture was made in twips at the current zoom. Dividing by the zoom gives its size in
    // report units, which makes it appear at the size it was drawn.
    form.Legend.Width = Wl / zoom;
    form.Legend.Height = (Hl + M) / zoom;
    const bool placed = s.LegendLeft >= 0 && s.LegendTop >= 0;
    form.Legend.Left = placed ? s.LegendLeft : cornerMargin(form);
    form.Legend.Top = placed ? s.LegendTop : defaultLegendTop(model, form);
}

namespace {

// The text blocks, title and legend filled with the values given.
void fillTextBlocks(const Model& model, VisualForm& form, int32_t timeStep, const VisualReportValues& values) {
    const VisualReportResultsFile results(model);
    const VisualReportControlRecord& s = model.Files().VisualReportControl;
    // -1 asks for the step the window stands on. An analysis without time steps gets -1 whatever
    // the caller passed.
    const int32_t step = extendedTime(model) ? (timeStep == -1 ? form.CurrentStep : timeStep) : -1;
    // Hidden while the captions change and shown again at the end. Both calls also discard the
    // places kept for scrolling, so a whole drawing has to follow.
    ShowVRText(model, form, false);
    // The template must carry the current font, because RefreshVisualReport scales this one and
    // copies its size to the other labels.
    ReportTextLabel& templateLabel = form.TextLabels[0];
    templateLabel.ForeColor = model.WorkspacePrefs().PipeLabelColor;
    templateLabel.Font = DataTextFont(model, s, form.Zoom);
    const VisualReportTextContext context = contextOf(model, form, values);
    const bool colourLabels = s.hasColorMapOption(kColorMapColorPipeLabels);
    for (size_t i = 1; i < form.TextLabels.size(); ++i) {
        ReportTextLabel& label = form.TextLabels[i];
        label.Caption.clear();
        // The sign of the tag tells the kind: -7 is pipe 7 and 7 is junction 7.
        const bool pipe = label.Tag < 0;
        const int16_t index = static_cast<int16_t>(pipe ? -label.Tag : label.Tag);
        const std::vector<std::string> lines = pipe ? BuildVRPipeText(index, step, context) : BuildVRJunctionText(index, step, context);
        label.ForeColor = pipe ? model.WorkspacePrefs().PipeLabelColor : model.WorkspacePrefs().LabelColor;
        label.Font = DataTextFont(model, s, form.Zoom);
        // Only pipe labels can take a colour from the map; junction labels keep the general label
        // colour.
        if (pipe && colourLabels) label.ForeColor = GetVRPipeMapColor(index, -1, context);
        label.Caption = joinedLines(lines);
        // Comes after the caption and the font are set, since both determine the size.
        sizeToCaption(label, form.Zoom);
    }
    // Built before the blocks are shown again, because building hides the title and the legend
    // first.
    BuildVRTitleAndLegend(model, form);
    ShowVRText(model, form, true);
}

// Declared ahead because buildLabels ends with a drawing, while the definition stands further down
// beside the functions that use it.
void drawReport(const Model& model, VisualForm& form, int32_t timeStep, bool scrolling,
                const VisualReportValues& values);

// The whole report built with the values given: its text blocks and its colour map read them.
void buildLabels(const Model& model, VisualForm& form, bool setupSlider, int32_t timeStep,
                 const VisualReportValues& values) {
    platform::ui::HourglassPointer hourglass;
    const VisualReportResultsFile results(model);
    VisualReportControlRecord& s = model.Files().VisualReportControl;
    if (extendedTime(model) && setupSlider) form.SetupSlider(model, timeStep);
    const int32_t step = extendedTime(model) ? (timeStep == -1 ? form.CurrentStep : timeStep) : -1;

    // Drops all labels but the template in slot 0. The objects' old VRIndex values point nowhere
    // until `assign` has given them new ones below.
    form.TextLabels.resize(1);
    form.Title.Visible = false;
    form.Title.Enabled = false;
    form.Legend.Visible = false;
    form.Legend.Picture.reset();
    s.NumTextLabels = 0;
    // drawReport returns at once while this is false, so it has to be set before the drawing at
    // the end.
    form.ReadyToUpdate = true;
    // Slot 0 is a filler, so that junction j has its image at index j.
    form.JunctionImages.assign(1, ReportJunctionImage{});
    form.MaxImageControlIndex = 0;
    // Gives an object its label and records the slot in the object: 1 or more is a label, -1 means
    // that it has no text, and 0 means that it has text but the limit was reached. With a limit of
    // 100, the hundredth label is made while the list holds 100 slots; at 101 slots the next
    // object gets 0.
    const auto assign = [&](int16_t signedIndex, int16_t& vrIndex) {
        if (!HasVRTextBlock(model, signedIndex)) {
            vrIndex = -1;
        } else if (static_cast<int32_t>(form.TextLabels.size()) - 1 < s.MaxDraggableLabels) {
            ReportTextLabel label;
            label.Enabled = true;
            label.Tag = signedIndex;
            form.TextLabels.push_back(label);
            vrIndex = static_cast<int16_t>(form.TextLabels.size() - 1);
        } else {
            vrIndex = 0;
        }
    };
    // One walk over the objects counts them, gives them their text blocks and junction images, and measures how
    // far they reach (as the workspace does): on a large model every further walk costs as much again.
    int32_t shown = 0;
    WORKMOD::ObjectsExtent extent;
    // No more labels can be made than there are objects or than the limit allows. The limit is
    // raised to 0 if negative, so that the reservation below cannot turn into a huge unsigned
    // number.
    const int32_t labelsAtMost = std::min<int32_t>(model.PipeList().NumPipes + model.JunctionList().NumJcts, std::max<int32_t>(s.MaxDraggableLabels, 0));
    form.TextLabels.reserve(static_cast<size_t>(labelsAtMost) + 1);
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        CPipe* pipe = model.PipeAt(p);
        // Counts an object with any mark at all, also one that shows its symbol but no text.
        if (pipe->ShowOnVR != 0) ++shown;
        // Pipes are passed with a negative number, which becomes the label's tag. They come before
        // the junctions and so take the available labels first.
        assign(static_cast<int16_t>(-p), pipe->VRIndex);
        for (int16_t v = 1; v <= pipe->NumVerticies(); ++v) {
            extent.right = std::max(extent.right, pipe->Xwksp(v));
            extent.bottom = std::max(extent.bottom, pipe->Ywksp(v));
        }
    }
    form.JunctionImages.reserve(static_cast<size_t>(std::max<int16_t>(model.JunctionList().NumJcts, 0)) + 1);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* jct = model.JunctionAt(j);
        if (jct->ShowOnVR != 0) ++shown;
        assign(j, jct->VRIndex);
        // An image is added for hidden junctions as well, with Visible false; skipping them would
        // shift the indices of those that follow.
        ReportJunctionImage image;
        image.JctIndex = j;
        image.Visible = (jct->ShowOnVR & kShowVRObject) != 0;
        image.Left = jct->ImageLeft();
        image.Top = jct->ImageTop();
        image.Size = WORKMOD::GetJctIconSize(model, j, WORKMOD::kWorkspaceWindow, false);
        form.JunctionImages.push_back(image);
        // The extent takes in the icon's far edges and not just its corner, so the icon at the rim
        // can be scrolled fully into view.
        extent.right = std::max(extent.right, image.Left + image.Size);
        extent.bottom = std::max(extent.bottom, image.Top + image.Size);
    }
    s.NumTextLabels = static_cast<int16_t>(form.TextLabels.size() - 1);
    if (shown > s.MaxDraggableLabels) {
        const std::string limit = std::to_string(s.MaxDraggableLabels);
        platform::MsgBox("Your model has more than " + limit + " pipes and junctions. Memory limitations" +
                             " do not allow creating draggable text for this many objects. Therefore" + " the first " +
                             limit + " pipes then junctions will be draggable" + " and the rest will be fixed.",
                         platform::vbInformation);
    }
    // Sizing has to come before the drawing, which reads the visible part from the area's scale.
    // Passing the extent saves SizeVisualReport a walk over the objects.
    WORKMOD::SizeVisualReport(model, form, &extent);
    form.MaxImageControlIndex = model.JunctionList().NumJcts;

    // Filled before the drawing, which takes captions, sizes and colours from the labels as they
    // are. The step is already worked out here, and working it out again gives the same result.
    fillTextBlocks(model, form, step, values);
    drawReport(model, form, step, false, values);
    // Set only after the drawing is complete. From here on ShowVisualReportContent leaves the
    // report alone until it is cleared.
    form.ContentExists(true);
    if (auto* shell = surroundings()) shell->MarkModelChanged();
}

}  // namespace

void FillVRTextBlocks(const Model& model, VisualForm& form, int32_t timeStep) {
    // Reads the window's own source of values, which must be set, since the pointer is followed
    // without a test.
    fillTextBlocks(model, form, timeStep, *form.Values);
}

void BuildVisualReportLabels(const Model& model, VisualForm& form, bool setupSlider, int32_t timeStep) {
    buildLabels(model, form, setupSlider, timeStep, *form.Values);
}

void ShowVisualReportContent(const Model& model, VisualForm& form) {
    ShowVisualReportContent(model, form, *form.Values);
}

void ShowVisualReportContent(const Model& model, VisualForm& form, const VisualReportValues& values) {
    // A report that already has content is not built again, even if the settings have changed
    // since. To rebuild it through this function, call ClearVisualReport first.
    if (form.ContentExists()) return;
    platform::ui::HourglassPointer hourglass;
    // Only this build reads the values given: every later drawing (a scroll, a zoom) reads the window's own source.
    buildLabels(model, form, true, -1, values);
    form.PIC_VisualReport.setVisible(true);
}

namespace {

// The whole drawing, or (`scrolling`) the same picture seen through a window that has moved over it: only what
// the last whole drawing found inside the new view is drawn again, without visiting every object.
void drawReport(const Model& model, VisualForm& form, int32_t timeStep, bool scrolling,
                const VisualReportValues& values) {
    // SizeVisualReport clears this flag while it moves controls and changes the scale, so a redraw
    // set off in the middle of that does nothing.
    if (!form.ReadyToUpdate) return;
    const VisualReportControlRecord& s = model.Files().VisualReportControl;
    const bool colourMapped = s.hasColorMapOption(kColorMapColorPipes);
    // Only the colour map reads values here; the text blocks were filled before.
    std::optional<VisualReportResultsFile> results;
    // Opened only when pipes are coloured by value, and kept until the drawing ends.
    if (colourMapped) results.emplace(model);
    const int32_t step = extendedTime(model) ? (timeStep == -1 ? form.CurrentStep : timeStep) : -1;
    platform::canvas::Canvas& c = form.Surface;
    const VisualReportTextContext context = contextOf(model, form, values);
    // Taken from the area's present scale, so sizing and scrolling must be finished before this
    // function is called.
    const ShownArea shown(c);
    using Place = VisualForm::DrawnPlace;
    const auto keep = [](std::vector<Place>& places, double left, double top, double right, double bottom,
                         int32_t item) { places.push_back({left, top, right, bottom, item}); };
    if (!scrolling) {
        // Only a whole drawing forgets the kept places. A scroll step reads them and leaves them
        // as they are for the next one.
        form.DrawnPipes.clear();
        form.DrawnJunctions.clear();
        form.DrawnLabels.clear();
    }
    // Each text block follows its object, placed while the object is visited: a second walk over every object
    // would cost as much as the drawing.
    size_t placed = 0;
    const auto placeTextBlock = [&form, &placed](int16_t vrIndex, int16_t tag, float left, float top) {
        // Rejects the -1 and 0 that stand for no label. The tag test below also rejects an index
        // that now belongs to another object's label.
        if (vrIndex < 1 || static_cast<size_t>(vrIndex) >= form.TextLabels.size()) return;
        ReportTextLabel& label = form.TextLabels[static_cast<size_t>(vrIndex)];
        if (label.Tag != tag) return;
        label.Left = left, label.Top = top;
        ++placed;
    };
    c.DrawMode(13);
    // From here on, later things cover earlier ones: picture, grid, pipes, junctions, text, title
    // and legend.
    c.Cls();
    if (s.showsBackgroundPicture()) paintBackgroundPicture(c);
    if (s.showsGrid()) {
        const int16_t spacing = WORKMOD::GetGridSpacing(model);
        // A spacing of 0 would divide by zero, and a negative one would keep the loops from
        // ending.
        if (spacing > 0) {
            const double right = c.ScaleLeft() + c.ScaleWidth(), bottom = c.ScaleTop() + c.ScaleHeight();
            const Color grid = static_cast<Color>(model.WorkspacePrefs().WorkspaceGridColor);
            c.DrawWidth(1);
            c.DrawStyle(std::max<int16_t>(model.WorkspacePrefs().GridLineStyle, 0));
            // Starts at the first multiple of the spacing inside the view: with the left edge at
            // 130 and a spacing of 100 the first line is at 200. The grid thus stays fixed to the
            // report while the window scrolls over it.
            for (double x = std::ceil(c.ScaleLeft() / spacing) * spacing; x <= right; x += spacing)
                c.Line(x, c.ScaleTop(), x, bottom, grid);
            for (double y = std::ceil(c.ScaleTop() / spacing) * spacing; y <= bottom; y += spacing)
                c.Line(c.ScaleLeft(), y, right, y, grid);
        }
    }

    // Pipes.
    const bool closedStyleApplies = s.usesClosedObjectStyle() && !(s.DisplayMode == 1 && extendedTime(model));
    const WORKMOD::WindowView& view = WORKMOD::WorkspaceState().VisualReportView;
    // The size of one screen pixel in report units: at zoom 2 it is half of what it is at zoom 1.
    // A zoom of 0 or less is taken as 1.
    const double viewPixel = WORKMOD::kTwipsPerPixel / (view.Zoom > 0 ? view.Zoom : 1.0f);
    struct PipePen {
        int style = 0, width = 1;
        int16_t diameterWidth = 1;
    };
    const auto penOf = [&](int16_t p, const CPipe& pipe) {
        PipePen pen;
        // The preferred thickness is scaled and cut to a whole number. A thickness of 1 at half
        // size becomes 0, and all pipes are then drawn one pixel wide.
        const bool thick = static_cast<int32_t>(model.WorkspacePrefs().PipeThickness * form.Zoom) > 0;
        pen.diameterWidth = PIPEMod::GetPipeDiameterDrawWidth(model.PipeList(), model.WorkspacePrefs(), p, form.Zoom);
        const bool closed = closedStyleApplies && (pipe.ModelStatus == 1 || pipe.ModelStatus == 3 || pipe.ModelStatus == 4);
        pen.width = thick ? pen.diameterWidth : 1;
        if (closed) {
            pen.style = model.WorkspacePrefs().ClosedPipeStyle;
            // Only style 0 keeps the diameter width for a closed pipe; any other style is drawn
            // one pixel wide.
            pen.width = pen.style == 0 && thick ? pen.diameterWidth : 1;
        }
        return pen;
    };
    const auto drawPipe = [&](int16_t p, const CPipe& pipe, const PipePen& pen) {
        int32_t colour = 0;
        // A value from the map comes first, then the pipe's own colour, and a negative own colour
        // means the general one.
        if (colourMapped) colour = GetVRPipeMapColor(p, step, context);
        else colour = pipe.PipeColor >= 0 ? pipe.PipeColor : model.WorkspacePrefs().PipeColor;
        // Pipes are active by their negative number. A pipe that already has the selection colour
        // takes the general pipe colour instead, so that it still stands out.
        if (form.ActiveObject == -p)
            colour = colour == model.WorkspacePrefs().SelectColor ? model.WorkspacePrefs().PipeColor : model.WorkspacePrefs().SelectColor;
        c.DrawStyle(pen.style);
        c.DrawWidth(std::max(pen.width, 1));
        // A segment joins vertex v to v + 1, so three vertices give two lines and a single vertex
        // gives none.
        for (int16_t v = 1; v < pipe.NumVerticies(); ++v)
            c.Line(pipe.Xwksp(v), pipe.Ywksp(v), pipe.Xwksp(static_cast<int16_t>(v + 1)),
                   pipe.Ywksp(static_cast<int16_t>(v + 1)), static_cast<Color>(colour));
        if (model.WorkspacePrefs().FlowDirectionSymbol != 0) {
            // The triangles are solid, whatever dashes the pipe was drawn with. The fill is
            // switched off again below, so that outlines drawn later stay hollow.
            c.DrawStyle(0);
            c.DrawWidth(1);
            c.FillStyle(0);
            c.FillColor(static_cast<Color>(colour));
            c.ForeColor(static_cast<Color>(colour));
            for (int16_t v = 1; v < pipe.NumVerticies(); ++v) {
                const auto corners = WORKMOD::FlowDirectionTriangle(
                    pipe.Xwksp(v), pipe.Ywksp(v), pipe.Xwksp(static_cast<int16_t>(v + 1)),
                    pipe.Ywksp(static_cast<int16_t>(v + 1)), WORKMOD::kVisualReportWindow,
                    model.WorkspacePrefs().FlowDirectionSymbol, static_cast<float>(pen.diameterWidth) / 4.0f);
                // No corners means no symbol for this segment; the other segments still get
                // theirs.
                if (corners.empty()) continue;
                // The corners are pixels from the report view's corner at its zoom.
                std::vector<platform::canvas::Point> points;
                // With the view's left edge at 1000 and 7.5 units to a pixel, a corner at 20
                // pixels lies at 1000 + 150 = 1150.
                for (const auto& corner : corners)
                    points.push_back({view.ScaleLeft + corner[0] * viewPixel, view.ScaleTop + corner[1] * viewPixel});
                c.Polygon(points);
            }
            c.FillStyle(1);
        }
    };
    if (scrolling) {
        for (const Place& place : form.DrawnPipes) {
            // The kept box already includes the pen and the flow symbol, so nothing more is added
            // here.
            if (!shown.meets(place.Left, place.Top, place.Right, place.Bottom, 0)) continue;
            const auto p = static_cast<int16_t>(place.Item);
            const CPipe& pipe = *model.PipeAt(p);
            drawPipe(p, pipe, penOf(p, pipe));
        }
    } else {
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            const CPipe& pipe = *model.PipeAt(p);
            // Stands before the test of the object mark, because a pipe can show its text while
            // the pipe itself is hidden.
            if (pipe.VRIndex > 0)
                placeTextBlock(pipe.VRIndex, static_cast<int16_t>(-p), pipe.AbsoluteLabelX_VR(),
                               pipe.AbsoluteLabelY_VR());
            if (!(pipe.ShowOnVR & kShowVRObject)) continue;
            const PipePen pen = penOf(p, pipe);
            // The pen, and the flow symbol at a segment's middle (at most 180 units long per quarter of the
            // diameter width, placed to the pixel), reach this far beyond the pipe's vertices.
            double reach = c.fromTwipsWidth(std::max(pen.width, 1) * WORKMOD::kTwipsPerPixel);
            if (model.WorkspacePrefs().FlowDirectionSymbol != 0)
                reach += 180.0 * std::max(1.0f, static_cast<float>(pen.diameterWidth) / 4.0f) + 2 * viewPixel;
            // The box around all vertices, starting from the first. A bent pipe may meet the view
            // with its box alone; it is then drawn although nothing of it shows.
            double minX = pipe.Xwksp(1), maxX = minX, minY = pipe.Ywksp(1), maxY = minY;
            for (int16_t v = 2; v <= pipe.NumVerticies(); ++v) {
                minX = std::min<double>(minX, pipe.Xwksp(v)), maxX = std::max<double>(maxX, pipe.Xwksp(v));
                minY = std::min<double>(minY, pipe.Ywksp(v)), maxY = std::max<double>(maxY, pipe.Ywksp(v));
            }
            // Kept for pipes outside the view too, since a later scroll step may bring them in and
            // looks nowhere else.
            keep(form.DrawnPipes, minX - reach, minY - reach, maxX + reach, maxY + reach, p);
            if (shown.meets(minX, minY, maxX, maxY, reach)) drawPipe(p, pipe, pen);
        }
    }

    // Junction icons and outlines.
    c.DrawStyle(0);
    // What an icon is recorded with stays the same whichever objects before it were drawn or left out.
    c.DrawWidth(1);
    c.FillStyle(1);
    c.FillColor(platform::canvas::vbBlack);
    c.ForeColor(platform::canvas::vbBlack);
    const auto drawJunction = [&](const ReportJunctionImage& image, const CJctCommon& jct) {
        const int16_t key = Junction::GetJctIconKey(jct.JctType, jct.IconIndex, jct.IconRotation, "s");
        // Set again for each icon, because the outline of an active junction before it leaves the
        // pen two wide.
        c.DrawWidth(1);
        c.DrawPicture(iconDrawing(key), image.Left, image.Top, image.Size, image.Size);
        const bool active = form.ActiveObject == image.JctIndex;
        const bool closed =
            s.usesClosedObjectStyle() && (jct.ModelStatus == 1 || jct.ModelStatus == 3 || jct.ModelStatus == 4);
        if (active || closed) {
            // Being active wins over being closed: the outline is then solid, two wide and in the
            // selection colour. Otherwise it has the closed style and colour at width one.
            const auto box = WORKMOD::GetJctOutlineRect(model, image.JctIndex, 2, 2, image.Size);
            c.DrawWidth(active ? 2 : 1);
            c.DrawStyle(active ? 0 : model.WorkspacePrefs().ClosedPipeStyle);
            c.FillStyle(1);
            c.Box(box[0], box[1], box[2], box[3],
                  static_cast<Color>(active ? model.WorkspacePrefs().SelectColor : model.WorkspacePrefs().ClosedJctColor), false);
            c.DrawStyle(0);
        }
    };
    if (scrolling) {
        for (const Place& place : form.DrawnJunctions) {
            if (!shown.meets(place.Left, place.Top, place.Right, place.Bottom, 0)) continue;
            // The kept item is the index of the image, and the image in turn names the junction.
            const ReportJunctionImage& image = form.JunctionImages[static_cast<size_t>(place.Item)];
            drawJunction(image, *model.JunctionAt(image.JctIndex));
        }
    } else {
        // The outline stands two pixels off the icon, drawn two pixels wide.
        const double outlineReach = 2 * WORKMOD::kTwipsPerPixel + c.fromTwipsWidth(2 * WORKMOD::kTwipsPerPixel);
        for (size_t i = 1; i < form.JunctionImages.size(); ++i) {
            ReportJunctionImage& image = form.JunctionImages[i];
            CJctCommon* jct = model.JunctionAt(image.JctIndex);
            if (!jct) continue;
            if (jct->VRIndex > 0)
                placeTextBlock(jct->VRIndex, image.JctIndex, jct->AbsoluteLabelX_VR(), jct->AbsoluteLabelY_VR());
            if (!(jct->ShowOnVR & kShowVRObject)) continue;
            // The junction may have been moved since the report was built, so its place is taken
            // afresh. The icon's size stays as it was at the build.
            image.Left = jct->ImageLeft();
            image.Top = jct->ImageTop();
            keep(form.DrawnJunctions, image.Left - outlineReach, image.Top - outlineReach,
                 image.Left + image.Size + outlineReach, image.Top + image.Size + outlineReach,
                 static_cast<int32_t>(i));
            if (shown.meets(image.Left, image.Top, image.Left + image.Size, image.Top + image.Size, outlineReach))
                drawJunction(image, *jct);
        }
    }

    // Text blocks whose object was not visited above (none, unless the numbering has changed since the build).
    for (size_t i = 1; !scrolling && placed + 1 < form.TextLabels.size() && i < form.TextLabels.size(); ++i) {
        ReportTextLabel& label = form.TextLabels[i];
        // The placed count lets this loop be skipped entirely when every label found its object.
        // It runs only in a whole drawing, as a scroll step does not place labels.
        if (label.Tag < 0) {
            const CPipe* pipe = model.PipeAt(static_cast<int16_t>(-label.Tag));
            if (!pipe) continue;
            label.Left = pipe->AbsoluteLabelX_VR();
            label.Top = pipe->AbsoluteLabelY_VR();
        } else {
            const CJctCommon* jct = model.JunctionAt(label.Tag);
            if (!jct) continue;
            label.Left = jct->AbsoluteLabelX_VR();
            label.Top = jct->AbsoluteLabelY_VR();
        }
    }
    if (titleShown(model)) {
        // Worked out again at each drawing, because the margin depends on the zoom. The title
        // comes first here too, although the legend needs only its height.
        form.Title.Left = s.TitleLeft >= 0 && s.TitleTop >= 0 ? s.TitleLeft : cornerMargin(form);
        form.Title.Top = s.TitleLeft >= 0 && s.TitleTop >= 0 ? s.TitleTop : cornerMargin(form);
    }
    if (s.showsUnitsInLegend() || s.hasColorMapOption(kColorMapInLegend)) {
        form.Legend.Left = s.LegendLeft >= 0 && s.LegendTop >= 0 ? s.LegendLeft : cornerMargin(form);
        form.Legend.Top = s.LegendLeft >= 0 && s.LegendTop >= 0 ? s.LegendTop : defaultLegendTop(model, form);
    }
    // The labels lie above the picture: drawn last, text blocks first, then the title and the legend.
    const auto drawLabel = [&c](const ReportTextLabel& label) {
        c.ForeColor(static_cast<Color>(label.ForeColor));
        c.setFont(canvasFont(label.Font));
        c.TextOut(label.Left, label.Top, label.Caption);
    };
    if (scrolling) {
        // The list holds only labels that were visible and had text at the last whole drawing.
        // Changing either through ShowVRText discards the kept places.
        for (const Place& place : form.DrawnLabels)
            if (shown.meets(place.Left, place.Top, place.Right, place.Bottom, 0))
                drawLabel(form.TextLabels[static_cast<size_t>(place.Item)]);
    } else {
        for (size_t i = 1; i < form.TextLabels.size(); ++i) {
            const ReportTextLabel& label = form.TextLabels[i];
            if (!label.Visible || label.Caption.empty()) continue;
            double width = 0, height = 0, em = 0;
            textReach(label, form.Zoom, width, height, em);
            // The extra em on all sides is stored with the place, so the scroll step tests it with
            // no further reach.
            keep(form.DrawnLabels, label.Left - em, label.Top - em, label.Left + width + em, label.Top + height + em,
                 static_cast<int32_t>(i));
            if (shown.meets(label.Left, label.Top, label.Left + width, label.Top + height, em)) drawLabel(label);
        }
        // The numbers of objects and labels that the kept places were taken with.
        // ScrollVisualReport compares them with the present ones before it relies on the places.
        form.DrawnModel = {model.PipeList().NumPipes, model.JunctionList().NumJcts, form.TextLabels.size(), form.JunctionImages.size()};
    }
    // Title and legend are drawn without testing whether they lie in the view, also in a scroll
    // step.
    if (form.Title.Visible) {
        c.ForeColor(static_cast<Color>(form.Title.ForeColor));
        c.setFont(canvasFont(form.Title.Font));
        c.TextOut(form.Title.Left, form.Title.Top, form.Title.Caption);
    }
    if (form.Legend.Visible && form.Legend.Picture) {
        c.ForeColor(platform::canvas::vbBlack);
        c.DrawPicture(form.Legend.Picture, form.Legend.Left, form.Legend.Top, form.Legend.Width, form.Legend.Height);
        if (auto* shell = surroundings()) shell->SetToolEnabled(471, true);
    }
    drawReportAnnotations(model, form);
    // The annotation selected in the window keeps its handles around it as drawn now.
    const CAnnotation* selected = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(form.getAnnotationIndex());
    // Runs after the annotations, as the handles stand around them at their new places. Handles
    // left from an earlier selection are hidden.
    if (selected != nullptr && selected->Selected) form.ShowAnnotationHandles(model, form.getAnnotationIndex());
    else form.HideHandles();
}

}  // namespace

void DrawVisualReport(const Model& model, VisualForm& form, int32_t timeStep) {
    // A whole drawing, which also renews the places that scrolling relies on.
    drawReport(model, form, timeStep, false, *form.Values);
}

void ScrollVisualReport(const Model& model, VisualForm& form) {
    // The places kept hold while the model and the report have the objects they had; otherwise all is drawn.
    const VisualForm::DrawnCounts now{model.PipeList().NumPipes, model.JunctionList().NumJcts, form.TextLabels.size(), form.JunctionImages.size()};
    // The counts do not notice an object that was only moved, so code that moves one must ask for
    // a whole drawing. The -1 keeps the step the window stands on.
    drawReport(model, form, -1, form.DrawnModel == now, *form.Values);
}

void ClearVisualReport(const Model& model, VisualForm& form) {
    // Allows the report to be built again, since ShowVisualReportContent returns early while this
    // is true.
    form.ContentExists(false);
    form.HideHandles();
    form.Surface.Cls();
    form.Surface.AutoRedraw(false);
    // Keeps a redraw from running on the emptied lists. Only building the report sets the flag
    // again.
    form.ReadyToUpdate = false;
    // The template in slot 0 stays, as other functions use it without testing for an empty list.
    form.TextLabels.resize(1);
    form.Title.Visible = false;
    form.Legend.Visible = false;
    form.JunctionImages.assign(1, ReportJunctionImage{});
    form.MaxImageControlIndex = 0;
    form.DrawnModel = {};
    // Overwrites the mode in the model's settings. Code that wants the former mode back must save
    // it before clearing.
    model.Files().VisualReportControl.DisplayMode = kVisualReportNoMode;
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ClearImages(kVisualReportKind);
}

void ResetLabelLocations(const Model& model) {
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        CPipe* pipe = model.PipeAt(p);
        // Only labels with a negative coordinate are treated: one at (-50, 200) is reset, one at
        // (0, 0) stays where it is. These are the workspace's label places, not the report's.
        if (pipe == nullptr || (pipe->AbsoluteLabelX() >= 0 && pipe->AbsoluteLabelY() >= 0)) continue;
        // Set before UpdateLabel is called, so that the update already finds the request for the
        // default place.
        pipe->WSLabelDefaultLocation = true;
        pipe->UpdateLabel(model.WorkspacePrefs(), true);
    }
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* jct = model.JunctionAt(j);
        if (jct == nullptr || (jct->AbsoluteLabelX() >= 0 && jct->AbsoluteLabelY() >= 0)) continue;
        jct->WSLabelDefaultLocation = true;
        jct->UpdateJctLabel(model.WorkspacePrefs(), true);
    }
    // One refresh after both loops serves all labels. Without a linked workspace the places are
    // still changed.
    if (WorkspaceActions* workspace = Link<WorkspaceActions>::get()) workspace->UpdateObjectLabels(0, 0);
}

}  // namespace GRAPHICS

namespace WORKMOD {

// Decides how many screen pages the objects need, which scroll bars that calls for, and what part
// of the report the area shows. Pages and bars are in twips and the objects' extent in report
// units, so window lengths are divided by the zoom for comparison. Without a known extent the
// objects are walked to find it.
void SizeVisualReport(const Model& model, VisualForm& form, const ObjectsExtent* known) {
    const VisualReportControlRecord& s = model.Files().VisualReportControl;
    const platform::ui::Screen& screen = platform::ui::screen();
    const float pixel = static_cast<float>(screen.twipsPerPixelX());
    const bool panel = s.DisplayMode == 1 && extendedTime(model);
    // The time panel takes 330 twips at the foot of the window, and P is taken off every height
    // below. Without the panel it is 0.
    const float P = panel ? 330.0f : 0.0f;
    form.PIC_TimeStep.setVisible(panel);
    if (panel) {
        form.PIC_TimeStep.Move(static_cast<int>(pixel), static_cast<int>(form.scaleHeight() - P),
                               static_cast<int>(form.scaleWidth() - 2 * pixel), static_cast<int>(P));
        form.SLD_TimeStep.setVisible(true);
        form.LBL_Time.setVisible(true);
        for (int i = 0; i < 4; ++i) form.BTN_TimeStep[i].setVisible(true);
        form.LayoutTimePanel();
    }
    // A minimised window has no useful size. Leaving here, before the flag below is changed, keeps
    // the report ready for updates.
    if (form.windowState() == platform::ui::vbMinimized) return;
    // The old state is put back at the end, so a report that was not ready stays that way. A
    // return added in between would leave the report unable to draw.
    const bool ready = form.ReadyToUpdate;
    form.ReadyToUpdate = false;

    const float zoom = form.Zoom;
    const float caption = static_cast<float>(screen.metrics().captionHeightPixels) * pixel;
    const float bar = static_cast<float>(screen.metrics().scrollBarWidthPixels) * pixel;
    float right = 0, bottom = 0;
    if (known) right = known->right, bottom = known->bottom;
    else GetObjectsMaxRightAndBottom(model, right, bottom);
    // One page is the size of the screen and not of the window, so resizing the window does not
    // change the number of pages.
    float Wp = static_cast<float>(screen.width());
    float Hp = static_cast<float>(screen.height()) - caption - P;
    int32_t hPages = 1, vPages = 1;
    // As many whole pages as fit into the largest workspace, but at least one. The loop below
    // stops there even when objects reach further.
    const int32_t maxH = std::max<int32_t>(1, static_cast<int32_t>(WORKMOD::WorkspaceState().MaxWorkspaceWidth / Wp));
    while (right > static_cast<float>(hPages) * Wp && hPages < maxH) ++hPages;
    if (hPages > 1) Hp -= bar - pixel;
    const int32_t maxV = std::max<int32_t>(1, static_cast<int32_t>(WORKMOD::WorkspaceState().MaxWorkspaceHeight / std::max(Hp, 1.0f)));
    while (bottom > static_cast<float>(vPages) * Hp && vPages < maxV) {
        // From the second page on, a scroll bar takes its share of the height. The height is
        // worked out from the screen again, so the bar is not taken off twice.
        if (vPages == 1) Hp = static_cast<float>(screen.height()) - caption - bar + pixel - P;
        ++vPages;
    }
    if (vPages > 1) Wp -= bar - pixel;

    const float Wd = static_cast<float>(form.scaleWidth()), Hd = static_cast<float>(form.scaleHeight()) - P;
    // The 0.01 lifts exact halves, which would otherwise go to the even number: 5 pages at zoom
    // 0.5 give 2.51 and so 3, where 2.5 would give 2. The result is at least 1.
    const float Nh = std::max(1.0f, roundHalfEven(static_cast<float>(hPages) * zoom + 0.01f));
    const float Nv = std::max(1.0f, roundHalfEven(static_cast<float>(vPages) * zoom + 0.01f));
    bool vertical = Nv >= 2, horizontal = Nh >= 2;
    if (!(vertical && horizontal)) {
        // Two zoomed pages need a bar in any case; short of that, a bar appears when the objects
        // reach beyond the window.
        horizontal = horizontal || right > Wd / zoom;
        vertical = vertical || bottom > Hd / zoom;
        // A bar in one direction takes room from the other. In a window 10000 high with a bar of
        // 255, objects down to 9900 fit at zoom 1 until a horizontal bar leaves 9745; then the
        // vertical bar is needed too.
        if (horizontal && !vertical) vertical = bottom > (Hd - bar) / zoom;
        else if (vertical && !horizontal) horizontal = right > (Wd - bar) / zoom;
    }
    vertical = vertical || bottom > Hp / zoom;

    float areaWidth = 0, areaHeight = 0;
    if (vertical && horizontal) {
        // With both bars the area fills the window up to them. In the cases below, a direction
        // without a bar takes the length of its zoomed pages instead.
        areaWidth = Wd - bar + pixel, areaHeight = Hd - bar + pixel;
    } else if (vertical) {
        areaWidth = Wp * static_cast<float>(hPages) * zoom, areaHeight = Hd;
    } else if (horizontal) {
        areaWidth = Wd, areaHeight = Hp * static_cast<float>(vPages) * zoom;
    } else {
        areaWidth = Wp * zoom * static_cast<float>(hPages), areaHeight = Hp * zoom * static_cast<float>(vPages);
    }
    form.PIC_VisualReport.Move(0, 0, static_cast<int>(areaWidth), static_cast<int>(areaHeight));
    // The control and the surface must have the same size, or the drawing would not match the area
    // that shows it.
    form.Surface.setSize(areaWidth, areaHeight);
    // A direction that scrolls keeps its position. One that does not starts at 0, so a report that
    // now fits is not left shifted.
    const double left = horizontal ? form.Surface.ScaleLeft() : 0.0, top = vertical ? form.Surface.ScaleTop() : 0.0;
    // An area 12000 twips wide shows 6000 report units at zoom 2. This scale is what lets the
    // drawing code work in report units.
    form.Surface.Scale(left, top, left + areaWidth / zoom, top + areaHeight / zoom);
    const float factor = form.ScrollFactor();
    const auto layBar = [&](platform::ui::ScrollBar& scrollBar, bool shown, float pageLength, int32_t pages,
                            float scaleLength) {
        scrollBar.setVisible(shown);
        scrollBar.setMin(0);
        // The bar covers what lies outside the view: two pages of 10000 with 12000 shown leave
        // 8000, which the factor turns into bar units. It does not go below 0 when everything
        // fits.
        scrollBar.setMax(std::max<int>(0, static_cast<int>(roundHalfEven(factor * (pageLength * static_cast<float>(pages) - scaleLength)))));
        // The report may have become smaller or the zoom lower, so a position beyond the new end
        // is pulled back to it.
        if (scrollBar.value() > scrollBar.max()) scrollBar.setValue(scrollBar.max());
    };
    layBar(form.HSC_VisualReport, horizontal, Wp, hPages, areaWidth / zoom);
    layBar(form.VSC_VisualReport, vertical, Hp, vPages, areaHeight / zoom);
    // The bars stand along the window's bottom and right edges, above the time panel, the corner box where they meet.
    const auto twips = [](float v) { return static_cast<int>(std::lround(v)); };
    form.HSC_VisualReport.Move(0, twips(Hd - bar), twips(vertical ? Wd - bar : Wd), twips(bar));
    form.VSC_VisualReport.Move(twips(Wd - bar), 0, twips(bar), twips(horizontal ? Hd - bar : Hd));
    form.PIC_Corner.Move(twips(Wd - bar), twips(Hd - bar), twips(bar), twips(bar));
    form.PIC_Corner.setVisible(vertical && horizontal);
    // 8421504 is a mid grey. It shows around a report whose zoomed pages are shorter than one full
    // page in either direction; otherwise the window takes the area's own colour.
    form.setBackColor(static_cast<float>(hPages) * zoom < 1 || static_cast<float>(vPages) * zoom < 1
                          ? 8421504
                          : form.PIC_VisualReport.backColor());
    form.ReadyToUpdate = ready;
}

// Changes the zoom of a report without building it again: the captions stay, and their sizes, the
// legend and the drawing are renewed. An empty report only takes over the zoom and is wiped.
void RefreshVisualReport(const Model& model, VisualForm& form, int32_t oldPercent, int32_t newPercent) {
    // Set first, because all the measuring and sizing below divides by it.
    form.Zoom = static_cast<float>(newPercent) / 100.0f;
    // From 100 to 150 percent the factor is 1.5. An old value of 0 or less gives 1 and leaves the
    // fonts as they are.
    const float f = oldPercent > 0 ? static_cast<float>(newPercent) / static_cast<float>(oldPercent) : 1.0f;
    form.Surface.Cls();
    form.Surface.AutoRedraw(true);
    if (form.ContentExists()) {
        GRAPHICS::ShowVRText(model, form, false);
        SizeVisualReport(model, form);
        // Scales the template and copies its size to the others, so the labels cannot drift apart:
        // 8 points become 12 with a factor of 1.5.
        form.TextLabels[0].Font.size *= f;
        for (size_t i = 1; i < form.TextLabels.size(); ++i) {
            form.TextLabels[i].Font.size = form.TextLabels[0].Font.size;
            // Measured again instead of scaled, because a font's widths do not grow exactly with
            // its size.
            form.TextLabels[i].Width = measuredWidth(form.TextLabels[i].Caption, form.TextLabels[i].Font) / form.Zoom;
            form.TextLabels[i].Height = measuredHeight(form.TextLabels[i].Caption, form.TextLabels[i].Font) / form.Zoom;
        }
        // The legend is a picture made at the old zoom and has to be made anew; the title's size
        // in report units changes as well.
        GRAPHICS::BuildVRTitleAndLegend(model, form);
        GRAPHICS::ShowVRText(model, form, true);
        GRAPHICS::DrawVisualReport(model, form, -1);
    }
}

}  // namespace WORKMOD
