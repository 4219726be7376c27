// The graph control: data sets of points with titles, legend, axes, styles and a second Y axis,
// drawn on a canvas and exported as pictures.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Link.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Renderer.h"

namespace platform::graph {

class GraphControl;

// The control's own customising dialog, shown by the window layer: Link<platform::graph::GraphCustomizer>.
class GraphCustomizer {
public:
    virtual ~GraphCustomizer() = default;
    // Lets the user change the graph; false when cancelled or not shown.
    virtual bool Customize(GraphControl& graph) = 0;
};

// Printing of a graph's picture for draw mode 5 by the program: Link<platform::graph::GraphPrinter>. Without
// one the picture is printed as one job on the program's printer (platform::print::Printer), reduced to fit.
class GraphPrinter {
public:
    virtual ~GraphPrinter() = default;
    virtual bool Print(const canvas::DisplayList& picture) = 0;
};

// What DataReset clears.
enum DataResetKinds : int {
    kResetGraphData = 1,  // Y values (and the missing marks)
    kResetColorData = 2,
    kResetExtraData = 3,  // line thickness
    kResetLabelText = 4,
    kResetLegendText = 5,
    kResetPatternData = 6,
    kResetSymbolData = 7,
    kResetXPosData = 8,
    kResetAll = 9,
};

// DrawMode actions.
enum DrawModes : int {
    kDrawClear = 1,  // empties the picture
    kDrawDraw = 2,   // draws the graph
    kDrawBlit = 3,   // the same as drawing here
    kDrawCopy = 4,   // draws and puts the picture on the clipboard
    kDrawPrint = 5,  // draws and prints the picture, reduced to the page when larger
    kDrawWrite = 6,  // draws and writes the picture to ImageFile
};

// Y scale (YAxisStyle) and X range (XAxisStyle).
enum AxisStyles : int { kAxisAuto = 0, kAxisIncludeOrigin = 1, kAxisUser = 2 };

// Graph types; 6 (line) is the one the program uses, 9 draws symbols only.
enum GraphTypes : int { kGraphLine = 6, kGraphScatter = 9 };
// Styles of the line type: 4 lines with symbols, 5 lines only (symbols only where a set has one).
enum GraphStyles : int { kStyleLinesAndSymbols = 4, kStyleLines = 5 };

// Point symbols (SymbolData).
enum Symbols : int { kSymbolNone = 0, kSymbolSquare = 1, kSymbolCircle = 2, kSymbolTriangle = 3, kSymbolDiamond = 4, kSymbolCross = 5 };

// The axes as last drawn: data ranges and tick steps, and the plot area in twips.
struct AxisLayout {
    bool drawn = false;
    bool xFromPositions = false;  // false: points are placed by number, labelled by LabelText
    double xMin = 0.0, xMax = 0.0, xStep = 0.0;
    double yMin = 0.0, yMax = 0.0, yStep = 0.0;
    bool overlay = false;
    double y2Min = 0.0, y2Max = 0.0, y2Step = 0.0;
    canvas::Rect plot;
};

struct NiceScale {
    double min = 0.0;
    double max = 1.0;
    double step = 0.2;
};
// The range and tick step that an automatic axis chooses for values from lo to hi: a step of 1, 2
// or 5 times a power of ten giving at most about six intervals, the ends on whole steps. Equal
// values are widened by 10 % of their size (by 1 around 0).
NiceScale niceScale(double lo, double hi);

class GraphControl {
public:
    explicit GraphControl(double widthTwips = 7200.0, double heightTwips = 4320.0);

    // Size of the control in twips.
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setSize(double widthTwips, double heightTwips);

    // Counts and the current set and point (all 1-based). A count below 1, or a table of more than
    // 4,000,000 points, is refused (false). Existing values are kept when counts change.
    int NumSets() const { return numSets_; }
    bool NumSets(int count);
    int NumPoints() const { return numPoints_; }
    bool NumPoints(int count);
    int ThisSet() const { return thisSet_; }
    bool ThisSet(int set);
    int ThisPoint() const { return thisPoint_; }
    bool ThisPoint(int point);
    // With AutoInc, setting GraphData moves to the next point, and after the last point of a set to
    // the first point of the next set.
    bool AutoInc = true;

    // Values of the current point of the current set.
    double GraphData() const;
    void GraphData(double y);
    double XPosData() const;
    void XPosData(double x);
    // A hidden (missing) point is neither drawn nor joined to its neighbours.
    bool PointHidden() const;
    void PointHidden(bool hidden);
    // The label of point ThisPoint (shared by all sets), used on the X axis when no X positions are set.
    std::string LabelText() const;
    void LabelText(const std::string& text);
    // The legend text of set ThisSet; sets with an empty text are left out of the legend.
    std::string LegendText() const;
    void LegendText(const std::string& text);

    // Styles of set ThisSet: colour (palette index), line thickness (1 to 5 pixels), symbol and line
    // style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot).
    int ColorData() const;
    void ColorData(int paletteIndex);
    int ThickData() const;
    void ThickData(int thickness);
    int SymbolData() const;
    void SymbolData(int symbol);
    int PatternData() const;
    void PatternData(int style);

    // The overlay layer, drawn against the right-hand Y axis, addressed by ThisPoint.
    bool OverlayUsed = false;
    bool OverlaySymbolsOnly = false;
    double OverlayData() const;
    void OverlayData(double y);
    double OverlayXPosData() const;
    void OverlayXPosData(double x);
    bool OverlayHidden() const;
    void OverlayHidden(bool hidden);
    std::string OverlayLegendText;
    int OverlayColor = 12;

    // Titles and labels.
    std::string GraphTitle;
    std::string BottomTitle;
    std::string LeftTitle;
    std::string RightTitle;
    std::string LabelXFormat;
    std::string LabelYFormat;
    bool ShowLegend = true;

    // Scales. YAxisStyle 0 automatic, 1 automatic including 0, 2 the user's YAxisMin to YAxisMax;
    // XAxisStyle 0 automatic, 2 the fixed range XAxisMin to XAxisMax.
    int YAxisStyle = kAxisAuto;
    double YAxisMin = 0.0;
    double YAxisMax = 1.0;
    int XAxisStyle = kAxisAuto;
    double XAxisMin = 0.0;
    double XAxisMax = 1.0;

    // Appearance.
    int GraphType = kGraphLine;
    int GraphStyle = kStyleLinesAndSymbols;
    int Palette = 0;
    int Background = 15;
    double FontSize = 8.25;

    // Clears one kind of data (DataResetKinds) for every set and point.
    void DataReset(int kind);

    // Draw actions (DrawModes); the last one is kept (a cleared graph reads 1).
    int DrawMode() const { return drawMode_; }
    void DrawMode(int mode);
    // The file that draw mode 6 writes, by its extension (metafiles become SVG beside the name).
    std::string ImageFile;
    const canvas::SaveResult& lastImageWrite() const { return lastWrite_; }

    // The picture as last drawn (empty when cleared), and the axes it was drawn with.
    std::shared_ptr<const canvas::DisplayList> Picture() const { return picture_; }
    const AxisLayout& axes() const { return axes_; }
    // Draws the graph onto a canvas (in its twips); the control's picture is made this way.
    void drawOn(canvas::Canvas& surface);

    // Hot hits: with HotHit on, a press within HotSpotSize pixels of a drawn point fires onHotHit.
    bool HotHit = false;
    int HotSpotSize = 6;
    std::function<void(int set, int point)> onHotHit;
    std::function<void()> onDblClick;
    // A press at (x, y) twips from the control's corner; true when it hit a point.
    bool mouseDown(double x, double y);
    void dblClick();

    // Zoom: a part of the graph shown over the whole plot, in the units of the axes; the axis settings
    // (YAxisStyle, XAxisStyle and their ranges) stay as they are and come back with ZoomReset. The
    // second Y axis shows the same share of its own range. A range that is empty, reversed or not
    // finite is refused (false); so is a zoom of a graph not drawn. A drawn graph is drawn again.
    bool Zoomed() const { return zoomed_; }
    bool ZoomTo(double xMin, double xMax, double yMin, double yMax);
    void ZoomReset();
    // The part inside a rectangle of the plot as last drawn (twips from the control's corner, any
    // two opposite corners); refused when it is thinner than ZoomBandMinimum either way.
    bool ZoomToRectangle(double x1, double y1, double x2, double y2);
    // Closer (factor above 1) or further (below 1) around the point (x, y) twips, whose value keeps
    // its share of the plot's width and height; never further out than the whole graph.
    bool ZoomAround(double x, double y, double factor);
    static constexpr double ZoomBandMinimum = 4 * canvas::kTwipsPerPixel;
    // The mouse's zoom: a drag of the left button that starts inside the plot and off the points
    // draws a band and zooms to it on release; a click of the right button and the Escape key show
    // the whole graph again; a turn of the wheel zooms around the pointer, a notch a quarter.
    bool mouseZoomPress(double x, double y);
    void mouseZoomMove(double x, double y);
    bool mouseZoomRelease(double x, double y);
    bool zoomBandShown() const { return banding_; }

    // The control's own customising dialog, through the installed GraphCustomizer (none: nothing
    // changes); false when cancelled or not shown.
    bool CustomizeDialog();

    // Numbered settings that the program sets by number and the control only keeps (and stores in
    // its template).
    void Member(int number, double value) { members_[number] = value; }
    double Member(int number) const;

    // Template: the formatting (not the data) as "Key=Value" lines under a "[section]" heading,
    // written into a file (its other sections kept) and read back. Unknown keys and unreadable values
    // are skipped; false when the file cannot be written, or read, or lacks the section.
    std::string templateText() const;
    void applyTemplateText(const std::string& text);
    bool WriteTemplate(const std::string& path, const std::string& section) const;
    bool ReadTemplate(const std::string& path, const std::string& section);

private:
    struct PointValue {
        double y = 0.0;
        double x = 0.0;
        bool hidden = false;
    };
    struct SetStyle {
        int color = 0;
        int thickness = 1;
        int symbol = kSymbolNone;
        int pattern = 0;
    };
    struct Frame;
    // With zoom false, the scales of the whole graph whatever the zoom.
    void chooseScales(Frame& f, bool zoom) const;
    std::string xTickLabel(const Frame& f, double v) const;
    void layoutLegend(Frame& f) const;
    void drawTitle(Frame& f) const;
    void placePlot(Frame& f) const;
    void drawAxes(Frame& f) const;
    void drawLayer(Frame& f, const std::vector<PointValue>& points, int setNumber, const SetStyle& style, bool lines,
                   bool symbols, bool secondAxis);
    static void drawSymbol(canvas::Canvas& c, int kind, double x, double y, canvas::Color color);
    void drawLegend(Frame& f) const;
    PointValue& current();
    const PointValue& current() const;
    void resize(int sets, int points);
    SetStyle defaultStyle(int set) const;
    void redraw();
    void drawBand(double x, double y);

    bool zoomed_ = false;
    double zoomXMin_ = 0.0, zoomXMax_ = 1.0, zoomYMin_ = 0.0, zoomYMax_ = 1.0;
    bool banding_ = false;
    double bandX_ = 0.0, bandY_ = 0.0;
    std::shared_ptr<const canvas::DisplayList> unbanded_;

    double width_;
    double height_;
    int numSets_ = 1;
    int numPoints_ = 1;
    int thisSet_ = 1;
    int thisPoint_ = 1;
    std::vector<std::vector<PointValue>> data_;  // [set][point], 0-based
    std::vector<bool> xSet_;                     // whether any X position was given, per set
    std::vector<std::string> labels_;
    std::vector<std::string> legends_;
    std::vector<SetStyle> styles_;
    std::vector<PointValue> overlay_;
    bool overlayXSet_ = false;
    std::map<int, double> members_;
    int drawMode_ = kDrawClear;
    std::shared_ptr<const canvas::DisplayList> picture_;
    AxisLayout axes_;
    canvas::SaveResult lastWrite_;
    struct DrawnPoint {
        int set;  // 0 for the overlay layer
        int point;
        double x, y;
    };
    std::vector<DrawnPoint> drawnPoints_;
};

}  // namespace platform::graph
