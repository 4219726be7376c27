// The quick graph of an Output window column.
#include "ui/graphs/QuickGraphForm.h"

#include <algorithm>

#include "files/OutputControl.h"
#include "files/OutputTimeSteps.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "ui/common/GRAPHICS.h"
#include "ui/common/Junction.h"
#include "platform/ui/Layout.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/graphs/GraphForm.h"
#include "units/UnitsConversion.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

using namespace platform::ui;

namespace {

// A column heading as an axis title: commas kept as character 21, line breaks dropped.
std::string headingTitle(const Grid& grid, int column) {
    // Row 0 holds the headings. "Mass Flow, Inlet", a line break and "(lbm/sec)" become one line,
    // with character 21 in place of the comma and a blank in place of the break.
    return CommonStrings::StripLineBreaks(CommonStrings::ConvertCommasToDelimiter(grid.textMatrix(0, column)));
}

double numberIn(const std::string& text) { return CommonNumbers::ParseSingle(text); }

}  // namespace

QuickGraphForm::QuickGraphForm(Model model) : Form("QuickGraphForm", "Graph Parameter"), model_(model) {
    BTN_CopyData.setCaption("Copy &Data");
    BTN_Copy.setCaption("Copy &Image");
    BTN_CustomGraph.setCaption("Customize &Graph...");
    BTN_Print.setCaption("&Print Graph");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    // Labels with nothing to say in this window: hidden, they take no room among the buttons.
    for (int i = 0; i <= 7; ++i) LBL_Text[i].setVisible(false);
    // The size is set before the Resize handler is attached; the first layout is made by
    // Form_Load.
    setWidth(kMinimumWidth);
    setHeight(kMinimumHeight);
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Resize, [this](EventArgs&) { Form_Resize(); });
    // Focus moves to Close on activation, but not while the button is disabled or hidden and so
    // unable to take it.
    on(Event::Activate, [this](EventArgs&) {
        if (BTN_Close.enabled() && BTN_Close.visible()) BTN_Close.SetFocus();
    });
    BTN_CopyData.on(Event::Click, [this](EventArgs&) { BTN_CopyData_Click(); });
    BTN_Copy.on(Event::Click, [this](EventArgs&) { BTN_Copy_Click(); });
    BTN_CustomGraph.on(Event::Click, [this](EventArgs&) { BTN_CustomGraph_Click(); });
    BTN_Print.on(Event::Click, [this](EventArgs&) { BTN_Print_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
}

// With no Graph Results window linked, or none of its graph available, the quick graph keeps its
// own settings. The layout runs before the centring because Form_Resize may enlarge the window,
// and the position depends on the final size.
void QuickGraphForm::Form_Load() {
    // The Graph Results graph's display settings carry over.
    if (GraphResultsWindow* window = Link<GraphResultsWindow>::get()) {
        if (const platform::graph::GraphControl* results = window->Graph()) {
            GRA_Curve.Member(38, results->Member(38));
            GRA_Curve.Background = results->Background;
            GRA_Curve.Member(84, results->Member(84));
        }
    }
    GRA_Curve.GraphType = platform::graph::kGraphLine;
    Form_Resize();
    CommonControls::CenterForm(*this);
}

void QuickGraphForm::Form_Resize() {
    using namespace platform::ui::spacing;
    // The buttons stand in one row along the bottom, at the right as in the other dialogs; the graph takes the rest.
    // The window keeps the width the row needs in the screen's font.
    LayoutNode row = buttons({&BTN_CopyData, &BTN_Copy, &BTN_CustomGraph, &BTN_Print, &BTN_Close});
    const Size room = measureLayout(row);
    // The difference between width and scaleWidth is the window frame, so the row and a margin on
    // both sides fit inside the client area and not merely inside the outer width.
    const int leastWidth = std::max(kMinimumWidth, room.width + 2 * kMargin + (width() - scaleWidth()));
    // The two sizes are only ever raised here. Should setting one raise Resize again, the nested
    // run finds the window large enough and does not set it once more.
    if (width() < leastWidth) setWidth(leastWidth);
    if (height() < kMinimumHeight) setHeight(kMinimumHeight);
    const int rowTop = std::max(kMargin, scaleHeight() - kMargin - room.height);
    placeLayout(row, nullptr, kMargin, rowTop, std::max(room.width, scaleWidth() - 2 * kMargin), room.height);
    // The lower limits keep the graph's width and height positive however little room the row
    // leaves.
    GRA_Curve.Move(kMargin, kMargin, std::max(kMargin, scaleWidth() - 2 * kMargin), std::max(kMargin, rowTop - kGap - kMargin));
}

// Picks the unit that both the axis title and the parsed clock times use. Outside formats 1 to 3
// the output's TimeFormat is itself the unit.
std::string QuickGraphForm::TimeUnitForGraph(const Model& model) {
    const OutputControlRecord& output = model.Files().OutputControl;
    if (output.TimeFormatIndex < 1 || output.TimeFormatIndex > 3) return output.TimeFormat;
    const TransientControlRecord& t = model.Files().TransientControl;
    if (t.TimeStepUnits == t.TimeUnits) return t.TimeStepUnits;
    const double runLength = t.StopTime - t.StartTime;
    // The run length is counted in TimeUnits. A run of 2 hours with a step of 10 seconds is read
    // in seconds, since 2 is within the limit and 10 is below 100; a run of 48 hours stays in
    // hours.
    if (runLength <= 2.0 && t.TimeStep < 100.0f) return t.TimeStepUnits;
    return t.TimeUnits;
}

// Draws one series and blocks until the window closes. Callers rule out an empty range first, so
// there is at least one point. xOf is called during the loop, before the modal Show, so it may
// capture the caller's locals by reference.
void QuickGraphForm::plot(Grid& grid, int RowStart, int RowEnd, int ColumnY, const std::string& ObjectText,
                          const std::string& xTitle, const std::function<double(int row)>& xOf) {
    // Both ends are included: rows 1 to 3 make 3 points.
    const int n = RowEnd - RowStart + 1;
    GRA_Curve.GraphType = platform::graph::kGraphLine;
    GRA_Curve.Member(42, 5);
    GRA_Curve.Member(42, 4);
    GRA_Curve.Member(100, 1);
    GRA_Curve.NumSets(1);
    GRA_Curve.ThisSet(1);
    GRA_Curve.ThickData(2);
    GRA_Curve.NumPoints(n);
    // The loop selects the point itself and then writes y and x to it. A write that advanced the
    // current point in between would split the pair, so automatic increment is off here and put
    // back afterwards.
    const bool oldAutoInc = GRA_Curve.AutoInc;
    GRA_Curve.AutoInc = false;
    for (int i = 0; i < n; ++i) {
        const int row = RowStart + i;
        GRA_Curve.ThisPoint(i + 1);
        GRA_Curve.PointHidden(false);
        GRA_Curve.GraphData(numberIn(grid.textMatrix(row, ColumnY)));
        GRA_Curve.XPosData(xOf(row));
    }
    GRA_Curve.AutoInc = oldAutoInc;
    GRA_Curve.BottomTitle = xTitle;
    GRA_Curve.LeftTitle = headingTitle(grid, ColumnY);
    // An empty text leaves the graph's title as it was.
    if (!ObjectText.empty()) GRA_Curve.GraphTitle = ObjectText;
    GRA_Curve.DrawMode(platform::graph::kDrawDraw);
    setCaption("Quick Graph");
    Show(vbModal);
}

void QuickGraphForm::ShowTransientData(Form& over, const CRawDataSet& data, const std::string& xTitle,
                                       const std::string& yTitle) {
    GRA_Curve.DataReset(1);
    GRA_Curve.DataReset(8);
    GRA_Curve.ColorData(1);
    GRA_Curve.AutoInc = false;
    GRA_Curve.GraphType = platform::graph::kGraphLine;
    GRA_Curve.GraphStyle = platform::graph::kStyleLines;
    GRA_Curve.BottomTitle = xTitle;
    GRA_Curve.LeftTitle = yTitle;
    // The point count comes from the table limit and not from this set, so the graph can hold more
    // points than the table has.
    GRA_Curve.NumPoints(FoundationState().MaxDataPointsInTables + 1);
    GRAPHICS::PlotRawDataSet(GRA_Curve, &data, 1, false, 1.0f, 1.0f);
    // Starting at 0 means a table without positive x values is formatted as for 0. The set's
    // points are counted from 1.
    float largestX = 0.0f;
    for (int16_t i = 1; i <= data.NumDataPoints(); ++i) largestX = std::max(largestX, data.XValue(i));
    GRA_Curve.LabelXFormat = GRAPHICS::GetAxisNumberFormat(largestX);
    Junction::ApplyCurveGraphDefaults(GRA_Curve);
    Junction::ApplyCurveGraphSeriesStyles(GRA_Curve, 1);
    GRA_Curve.DrawMode(platform::graph::kDrawDraw);
    Show(vbModal, &over);
}

void QuickGraphForm::ShowGridData(Grid& LocalGrid, int RowStart, int RowEnd, int ColumnX, int ColumnY,
                                  const std::string& ObjectText) {
    // Returning before plot leaves the window hidden and its caption unchanged.
    if (RowEnd < RowStart) return;
    const std::string unit = TimeUnitForGraph(model_);
    const int16_t clock = model_.Files().OutputControl.TimeFormatIndex;
    const bool clockForm = clock >= 1 && clock <= 3;
    plot(LocalGrid, RowStart, RowEnd, ColumnY, ObjectText, "Time " + CommonStrings::Parenthesize(unit),
         [&](int row) -> double {
             // The cell "1 (0:01:30)" yields "0:01:30", which is 1.5 when the unit is minutes. The
             // same unit stands in the axis title, so the values and their label agree.
             const std::string text = CommonStrings::GetParenthesizedPart(LocalGrid.textMatrix(row, ColumnX));
             return clockForm ? OUTPUT::ParseClockTimeText(clock, text, unit) : numberIn(text);
         });
}

void QuickGraphForm::ShowInternalResults(Grid& LocalGrid, int RowStart, int RowEnd, int /*ColumnX*/, int ColumnY,
                                         const std::string& ObjectText) {
    if (RowEnd < RowStart) return;
    // Column 1 supplies both the x values and the axis title, whatever ColumnX the caller passes.
    plot(LocalGrid, RowStart, RowEnd, ColumnY, ObjectText, headingTitle(LocalGrid, 1),
         [&](int row) -> double { return numberIn(LocalGrid.textMatrix(row, 1)); });
}

// Copies the plotted numbers and not the picture: one line per point, x and y parted by a tab,
// with x already converted to the graph's unit.
void QuickGraphForm::BTN_CopyData_Click() { GRAPHICS::CopyGraphDataToClipboard(GRA_Curve); }

void QuickGraphForm::BTN_Copy_Click() { GRA_Curve.DrawMode(platform::graph::kDrawCopy); }

// The dialog edits GRA_Curve itself, so the changes show in this window and are gone with it.
void QuickGraphForm::BTN_CustomGraph_Click() {
    GRA_Curve.Member(86, 2);
    GRA_Curve.CustomizeDialog();
}

void QuickGraphForm::BTN_Print_Click() { GRA_Curve.DrawMode(platform::graph::kDrawPrint); }
