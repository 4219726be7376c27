// The Workspace Preferences window's sample workspace: five junctions and four pipes drawn with the window's
// current colours, font, grid, line styles, symbols, label place and arrows.
#include "ui/shell/WorkspacePreferenceForm.h"

#include <cmath>

#include "workspace/WorkspaceModule.h"
#include "ui/common/Junction.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;
using platform::canvas::Color;

namespace {

// Positions and sizes here are in twips. Gaps meant as whole pixels are written as multiples of
// this, so 3 * kPixel is a three-pixel gap.
constexpr double kPixel = WORKMOD::kTwipsPerPixel;

// One junction of the sample. The position is the centre, so DrawSample subtracts half the icon's
// side before it places the picture or the label.
struct SampleJunction {
    int16_t pictureType;
    double x, y;  // centre, twips
    const char* number;
    const char* name;
    // Index into ColourSlots for the label's colour; the number and the name below it share it.
    int labelSlot;
};
// The order counts: DrawSample picks entries by index. Entry 0 carries symbol row 7, entry 2
// symbol row 1, entries 2 and 3 the closed outline, entry 4 the selection frame, and entry i moves
// IMG_SampleJct[i]. A new or moved row needs those tests changed with it.
constexpr SampleJunction kJunctions[] = {
    {3, 825, 1335, "J20", "Undefined", 2},
    {1, 2925, 1335, "J21", "Branch", 0},
    {17, 5205, 1335, "J22", "Pump Off", 0},
    {4, 7305, 1335, "J23", "Closed", 0},
    {4, 4920, 2995, "J24", "Selected", 0},
};

// One pipe of the sample. Its ends repeat the centres of two entries of kJunctions, with no link
// between the tables, so a junction that moves needs its pipes moved too.
struct SamplePipe {
    double x1, y1, x2, y2;
    const char* number;
    // A closed pipe is drawn one wide in the closed line style, whatever thickness is chosen, and
    // may carry symbol row 2.
    bool closed;
    // Index into ColourSlots for the line and its arrowhead; labelSlot below does the same for the
    // number.
    int lineSlot;
    int labelSlot;
};
// DrawSample knows the sloping pipe by its address, &kPipes[3], so it must stay fourth.
constexpr SamplePipe kPipes[] = {
    {825, 1335, 2925, 1335, "P10", false, 4, 2},
    {2925, 1335, 5205, 1335, "P11", true, 4, 1},
    {5205, 1335, 7305, 1335, "P12", true, 4, 1},
    {2925, 1335, 4920, 2995, "P13", false, 3, 1},
};

// Indexed by the chosen OPT_IconSize button: a 480 twip icon with button 2 becomes 480 * 0.5 =
// 240.
constexpr double kIconFactors[] = {1.0, 0.75, 0.5, 0.25};
// Where the icon-size picture is centred in its frame, and the sample lines' distance from their box's ends.
constexpr double kIconSampleCentreX = 1650, kIconSampleCentreY = 870;
constexpr double kSampleLineMargin = 60;

// An empty symbol or one that starts with a blank counts as none; a blank is what an unticked
// symbol is stored as.
bool used(const std::string& symbol) { return !symbol.empty() && symbol[0] != ' '; }

// The label's top-left corner from the icon's top-left corner, for a label place 0..7 clockwise from above.
std::pair<double, double> labelOffset(int place, double w, double tw, double th) {
    // w is both width and height, since the icon is square; tw is the wider label line and th the
    // height of both lines. With w = 480, tw = 300 and th = 400, place 2 gives y = 240 - 200 = 40,
    // centred beside the icon, and place 7 gives x = 120 - 300 = -180, so the label ends a quarter
    // of the way into the icon.
    switch (place) {
        case 1: return {0.75 * w, -th - 3 * kPixel};
        case 2: return {w + 3 * kPixel, w / 2 - th / 2};
        case 3: return {0.75 * w, w + 3 * kPixel};
        case 4: return {w / 2 - tw / 2, w + 3 * kPixel};
        case 5: return {0.25 * w - tw, w + 3 * kPixel};
        case 6: return {-tw - 3 * kPixel, w / 2 - th / 2};
        case 7: return {0.25 * w - tw, -th - 3 * kPixel};
        // Place 0, centred above; any value outside 1..7 lands here too.
        default: return {w / 2 - tw / 2, -th - 3 * kPixel};
    }
}

}  // namespace

// Works from the controls alone, so the samples show a choice before OK stores it. It can be
// repeated at will: each line box is cleared first and the icon picture is placed afresh.
void WorkspacePreferenceForm::ShowChoiceSamples() {
    int sizeOption = 0;
    for (int i = 0; i < 4; ++i)
        if (OPT_IconSize[i].value()) sizeOption = i;
    // With no size button set, sizeOption stays 0 and the icon has its full size. A 480 twip icon
    // at button 2 gives side 240, so the picture goes to 1650 - 120 = 1530 and 870 - 120 = 750.
    const double side = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false) * kIconFactors[sizeOption];
    IMG_IconSize.Move(static_cast<int>(std::lround(kIconSampleCentreX - side / 2)),
                      static_cast<int>(std::lround(kIconSampleCentreY - side / 2)), static_cast<int>(std::lround(side)),
                      static_cast<int>(std::lround(side)));

    // Leaves exactly one line in the box, across the middle, and sets the style back to solid for
    // whatever draws there next.
    const auto sampleLine = [](platform::canvas::Canvas& line, int width, int style) {
        line.BackColor(platform::canvas::vbWhite);
        line.Cls();
        line.DrawWidth(width);
        line.DrawStyle(style);
        const double y = line.ScaleHeight() / 2;
        line.Line(kSampleLineMargin, y, line.ScaleWidth() - kSampleLineMargin, y, platform::canvas::vbBlack);
        line.DrawStyle(0);
    };
    // listIndex is -1 with nothing chosen, which falls back to width 1. Otherwise the list starts
    // at width 1, so index 8 draws 9 wide.
    sampleLine(PIC_ThicknessSample, CMB_PipeThickness.listIndex() >= 0 ? CMB_PipeThickness.listIndex() + 1 : 1, 0);
    sampleLine(PIC_ClosedStyleSample, 1, CMB_ClosedStyle.listIndex() >= 0 ? CMB_ClosedStyle.listIndex() : 0);
    // The grid style comes from the entry's item data, not from its position as the closed style
    // does, so the two lists can't be read the same way.
    sampleLine(PIC_GridStyleSample, 1,
               CMB_GridStyle.listIndex() >= 0 ? static_cast<int>(CMB_GridStyle.itemData(CMB_GridStyle.listIndex())) : 0);
}

// Paints from back to front: grid, pipes with their labels and arrows, then junction labels and
// frames. The font comes from the record, most other choices from the controls. Between the
// lending of the grid fields and their return at the end there is no exit; one added there must
// put all five back first.
void WorkspacePreferenceForm::DrawSample() {
    // While loading_ is set nothing is drawn and the Database box keeps its tick.
    if (loading_) return;
    // A redraw counts as an edit, so the values shown are no longer taken to be the database's.
    if (CHK_DB.value() == vbChecked) CHK_DB.setValue(vbUnchecked);

    // The workspace's grid routines read the record: lend them the window's grid for the drawing.
    WorkspacePreferences& r = model_.WorkspacePrefs();
    const int16_t keptSize = r.GridSize, keptStyle = r.GridLineStyle;
    const bool keptOn = r.GridOn, keptShow = r.ShowGridLines;
    const int32_t keptColour = r.WorkspaceGridColor;
    int grid = -1;
    for (int i = 0; i < 4; ++i)
        if (OPT_Grid[i].value()) grid = i;
    r.GridSize = static_cast<int16_t>(grid < 0 ? 0 : grid);
    r.GridOn = CHK_SnapToGrid.value() == vbChecked;
    r.ShowGridLines = CHK_ShowGrid.value() == vbChecked;
    // Reads r.ShowGridLines, so it must follow the line that sets it. -1 stands for no grid lines
    // and is tested before the grid is drawn.
    r.GridLineStyle = static_cast<int16_t>(
        r.ShowGridLines && CMB_GridStyle.listIndex() >= 0 ? CMB_GridStyle.itemData(CMB_GridStyle.listIndex()) : -1);
    r.WorkspaceGridColor = ColourSlots[7];

    platform::canvas::Canvas& surface = PIC_Sample;
    surface.BackColor(static_cast<Color>(ColourSlots[5]));
    surface.Cls();
    // The font must be set before any TextWidth or TextHeight below, which place the labels. A
    // name the canvas does not accept falls back to Arial, a size of zero or less to 8.
    if (!surface.FontName(r.LabelFontName)) surface.FontName("Arial");
    surface.FontSize(r.LabelFontSize > 0 ? r.LabelFontSize : 8);
    surface.FontBold(r.LabelFontBold);
    surface.FontItalic(r.LabelFontItalic);

    const int16_t spacing = WORKMOD::GetGridSpacing(model_);
    // A spacing of 0 must not reach the loops, which would never advance. With 240 and a width of
    // 1000 the lines fall at 240, 480, 720 and 960; none is drawn at 0.
    if (spacing > 0 && r.GridLineStyle >= 0) {
        surface.DrawWidth(1);
        surface.DrawStyle(r.GridLineStyle);
        const Color colour = static_cast<Color>(r.WorkspaceGridColor);
        for (double x = spacing; x <= surface.ScaleWidth(); x += spacing) surface.Line(x, 0, x, surface.ScaleHeight(), colour);
        for (double y = spacing; y <= surface.ScaleHeight(); y += spacing) surface.Line(0, y, surface.ScaleWidth(), y, colour);
        surface.DrawStyle(0);
    }

    int sizeOption = 0;
    for (int i = 0; i < 4; ++i)
        if (OPT_IconSize[i].value()) sizeOption = i;
    const double icon = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false) * kIconFactors[sizeOption];
    const int thickness = CMB_PipeThickness.listIndex() >= 0 ? CMB_PipeThickness.listIndex() + 1 : 1;
    const int closedStyle = CMB_ClosedStyle.listIndex() >= 0 ? CMB_ClosedStyle.listIndex() : 0;
    const bool arrowsOnPipe = OPT_PipeArrow[1].value();
    // 0 when no arrow is chosen; used only with arrows on the pipes.
    const auto arrowStyle = static_cast<int16_t>(CMB_PipeArrow.listIndex() + 1);
    // Gives the first character of a ticked row, or an empty string for a row that is unticked,
    // blank or beyond the grid's end.
    const auto symbol = [this](int row) {
        const bool on = GRD_Symbols.rows() > row && GRD_Symbols.cellCheck(row, 0) == flexChecked;
        const std::string& typed = on ? GRD_Symbols.textMatrix(row, 2) : std::string();
        return typed.empty() ? std::string() : typed.substr(0, 1);
    };

    for (const SamplePipe& pipe : kPipes) {
        surface.DrawWidth(pipe.closed ? 1 : thickness);
        surface.DrawStyle(pipe.closed ? closedStyle : 0);
        surface.Line(pipe.x1, pipe.y1, pipe.x2, pipe.y2, static_cast<Color>(ColourSlots[static_cast<size_t>(pipe.lineSlot)]));
        surface.DrawStyle(0);
        std::string label = pipe.number;
        // Added before the label is measured, so the centring takes the arrow into account.
        if (!arrowsOnPipe) label += " >";
        const double midX = (pipe.x1 + pipe.x2) / 2, midY = (pipe.y1 + pipe.y2) / 2;
        const double height = surface.TextHeight(label);
        // The sloping pipe's label starts at the midpoint, x = (2925 + 4920) / 2 = 3922.5. The
        // line falls away to the right there, while a centred label would have its left half
        // across it.
        const double left = &pipe == &kPipes[3] ? midX : midX - surface.TextWidth(label) / 2;
        const double top = midY - 1.1 * height;
        const std::string pipeSymbol = pipe.closed ? symbol(2) : std::string();
        // The symbol goes to the left of the label, which keeps its place with or without it.
        if (used(pipeSymbol)) {
            surface.ForeColor(static_cast<Color>(ColourSlots[6]));
            surface.TextOut(left - surface.TextWidth(pipeSymbol), top, pipeSymbol);
        }
        surface.ForeColor(static_cast<Color>(ColourSlots[static_cast<size_t>(pipe.labelSlot)]));
        surface.TextOut(left, top, label);
        if (arrowsOnPipe) {
            // The ends go in as twips, but the corners come back in pixels and are scaled by
            // kPixel below. Anything but three corners draws no arrowhead.
            const auto corners = WORKMOD::FlowDirectionTriangle(static_cast<float>(pipe.x1), static_cast<float>(pipe.y1),
                                                                static_cast<float>(pipe.x2), static_cast<float>(pipe.y2),
                                                                -1, arrowStyle, 1.0f);
            if (corners.size() == 3) {
                std::vector<platform::canvas::Point> points;
                for (const auto& corner : corners) points.push_back({corner[0] * kPixel, corner[1] * kPixel});
                const Color colour = static_cast<Color>(ColourSlots[static_cast<size_t>(pipe.lineSlot)]);
                surface.ForeColor(colour);
                surface.FillColor(colour);
                surface.FillStyle(0);
                surface.Polygon(points);
                // Back to no fill, or the frames drawn round the junctions later would be filled
                // in.
                surface.FillStyle(1);
            }
        }
    }

    int place = 0;
    for (int i = 0; i < 8; ++i)
        if (OPT_JctLabLoc[i].value()) place = i;
    for (size_t i = 0; i < std::size(kJunctions); ++i) {
        const SampleJunction& jct = kJunctions[i];
        // From centre to top-left corner: J21 at (2925, 1335) with a 480 twip icon starts at
        // (2685, 1095).
        const double left = jct.x - icon / 2, top = jct.y - icon / 2;
        Image& picture = IMG_SampleJct[static_cast<int>(i)];
        picture.Move(static_cast<int>(left), static_cast<int>(top), static_cast<int>(icon), static_cast<int>(icon));
        std::string number = jct.number;
        // Joined to the number before the widths are taken, so tw covers it.
        if (i == 0 && used(symbol(7))) number += " " + symbol(7);
        const double tw = std::max(surface.TextWidth(number), surface.TextWidth(jct.name));
        const double th = 2 * surface.TextHeight(number);
        const auto [dx, dy] = labelOffset(place, icon, tw, th);
        const std::string jctSymbol = i == 2 ? symbol(1) : std::string();
        if (used(jctSymbol)) {
            surface.ForeColor(static_cast<Color>(ColourSlots[6]));
            surface.TextOut(left + dx - surface.TextWidth(jctSymbol), top + dy, jctSymbol);
        }
        surface.ForeColor(static_cast<Color>(ColourSlots[static_cast<size_t>(jct.labelSlot)]));
        surface.TextOut(left + dx, top + dy, number);
        surface.TextOut(left + dx, top + dy + th / 2, jct.name);
        if (i == 4) {
            surface.DrawWidth(2);
            surface.DrawStyle(6);
            surface.ForeColor(static_cast<Color>(ColourSlots[3]));
            surface.Rectangle(left - 2 * kPixel, top - 2 * kPixel, left + icon + kPixel, top + icon + kPixel);
            surface.DrawStyle(0);
        }
        // The width is set again because the last pipe left the canvas at the chosen thickness.
        if ((i == 2 || i == 3) && CHK_ClosedJctOutline.value() == vbChecked) {
            surface.DrawWidth(1);
            surface.DrawStyle(closedStyle);
            surface.ForeColor(static_cast<Color>(ColourSlots[6]));
            surface.Rectangle(left - kPixel, top - kPixel, left + icon + kPixel, top + icon + kPixel);
            surface.DrawStyle(0);
        }
    }

    // Gives the record its own grid back; without this a mere choice in the window would be stored
    // before OK.
    r.GridSize = keptSize;
    r.GridLineStyle = keptStyle;
    r.GridOn = keptOn;
    r.ShowGridLines = keptShow;
    r.WorkspaceGridColor = keptColour;
}
