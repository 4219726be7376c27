// The network pictures of the Workspace and the Visual Report drawn again into the print control: pipes, icons,
// labels, markers, grid and direction marks at a scale and offset chosen from the layout options, over one page
// or tiled over several, and copied or saved as one page.
#pragma once

#include <cstdint>
#include <string>

#include "files/SettingsRecords.h"
#include "platform/canvas/DisplayList.h"
#include "ui/report/PrinterMod.h"

class VisualForm;

namespace PrinterMod {

// The printable part of the paper, in twips.
struct PicturePage {
    double paperWidth = 12240, paperHeight = 15840;
    double marginLeft = 1440, marginTop = 1440, marginRight = 1440, marginBottom = 1440;
    double W() const { return paperWidth - marginLeft - marginRight; }
    double H() const { return paperHeight - marginTop - marginBottom; }
};

// Scale s, centre offset (hx, vy) and pages across and down: a point (x, y) prints on page (r, c) at
// ((x - hx) s - px, (y - vy) s - py) with px = (c - 1) W - marginLeft and py = (r - 1) H - marginTop.
struct PictureLayout {
    double scale = 1.0;
    double hx = 0.0, vy = 0.0;
    int across = 1, down = 1;
};

// purpose: 0 all objects, 1 the selected ones, 2 clipboard, 3 file. zoom: the window's zoom.
PictureLayout ComputePictureLayout(const platform::canvas::Rect& extent, const PicturePage& page, double zoom,
                                   int16_t purpose, const PrintJobOptions& options);

// The direction triangle of a segment as the polygon text the control draws ("x y, x y, x y"), for mark style 1
// to 6 at scale s; its tip points to the second vertex.
std::string FlowDirectionMarkPolygon(double x1, double y1, double x2, double y2, int16_t style, double scale);

// The control's font from a visual report font at `factor` times its size (the model's workspace label font's
// name when the control refuses the font's), and the pen in the model's junction label colour.
void SetVisualReportPrintFont(const Model& model, platform::print::PrintControl& control, const VisualReportFont& font,
                              double factor);
// A line of the legend: centred in the measured width when printing, else the width widened to hold the line
// and an indent each side.
void PrintLegendLine(platform::print::PrintControl& control, const std::string& text, bool printing, double left,
                     double& width, double indent, double y);

// The picture printer of the program: the workspace model, and the visual report's labels from its window.
class NetworkPicturePrinter : public PicturePrinter {
public:
    // The Visual Report window whose labels, title and legend print; null prints its network only.
    VisualForm* Report = nullptr;
    // The window's zoom (workspace units per printed twip at scale 1).
    double WorkspaceZoom = 1.0;
    double ReportZoom = 1.0;
    int16_t PrintPictureWindow(const Model& model, PrinterForm& form, int16_t window, int16_t purpose) override;
};

}  // namespace PrinterMod
