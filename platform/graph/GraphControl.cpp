// The graph control's data model, its drawing on a canvas, hot hits, draw actions and templates.
#include "platform/graph/GraphControl.h"
#include "platform/FileRewrite.h"
#include "platform/LineReading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/canvas/PictureClipboard.h"
#include "platform/graph/GraphPalette.h"
#include "platform/Format.h"
#include "platform/print/SystemPrinter.h"

namespace platform::graph {

using canvas::Canvas;
using canvas::Color;
using canvas::Point;

namespace {

constexpr std::size_t kMaxPoints = 4000000;
// Colours of new sets, in order: the program's own default curve colours.
constexpr int kDefaultColors[] = {1, 12, 10, 13, 6, 9, 14, 2, 5, 0};

std::string numberText(double v) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

bool parseNumber(const std::string& text, double& out) {
    double v = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseInt(const std::string& text, int& out) {
    double v = 0.0;
    if (!parseNumber(text, v) || v != std::floor(v) || std::abs(v) > 1e9) return false;
    out = static_cast<int>(v);
    return true;
}

std::string escape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') out += "\\\\";
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') out += "\\n", ++i;
        else if (c == '\n' || c == '\r') out += "\\n";
        else out += c;
    }
    return out;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            out += text[i + 1] == 'n' ? std::string("\r\n") : std::string(1, text[i + 1]);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool sameHeading(const std::string& line, const std::string& section) {
    std::string trimmed = line;
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' ')) trimmed.pop_back();
    if (trimmed.size() != section.size() + 2 || trimmed.front() != '[' || trimmed.back() != ']') return false;
    return std::equal(section.begin(), section.end(), trimmed.begin() + 1,
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

bool isHeading(const std::string& line) { return !line.empty() && line.front() == '['; }

// An automatic format for tick labels a step apart.
std::string automaticMask(double step, double largest) {
    if (largest >= 1e7 || (largest > 0.0 && largest < 1e-3)) return "0.0#E-00";
    if (step >= 1.0 || step <= 0.0) return "0";
    int decimals = std::min(8, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    // A step like 0.25 needs one more decimal than its power of ten.
    double scaled = step * std::pow(10.0, decimals);
    if (std::abs(scaled - std::round(scaled)) > 1e-6) ++decimals;
    return "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

// Prints a picture on the program's printer as one job: centred at the top margin in its own size,
// or reduced to the paper less a margin on each side when larger, keeping its proportions.
bool printPicture(const canvas::DisplayList& picture) {
    print::SystemPrinter& printer = print::Printer();
    printer.KillDoc();
    const double margin = 720.0;
    double w = picture.width, h = picture.height;
    double roomW = printer.ScaleWidth() - 2 * margin, roomH = printer.ScaleHeight() - 2 * margin;
    if (w <= 0.0 || h <= 0.0 || roomW <= 0.0 || roomH <= 0.0) return false;
    double scale = std::min({1.0, roomW / w, roomH / h});
    w *= scale;
    h *= scale;
    printer.PaintPicture(std::make_shared<canvas::DisplayList>(picture), (printer.ScaleWidth() - w) / 2.0, margin, w, h);
    return printer.EndDoc();
}

}  // namespace

NiceScale niceScale(double lo, double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {};
    if (lo > hi) std::swap(lo, hi);
    if (lo == hi) {
        double widen = lo == 0.0 ? 1.0 : std::abs(lo) * 0.1;
        lo -= widen;
        hi += widen;
    }
    double raw = (hi - lo) / 5.0;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    double fraction = raw / power;
    double nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    double step = nice * power;
    NiceScale s;
    s.step = step;
    s.min = std::floor(lo / step + 1e-9) * step;
    s.max = std::ceil(hi / step - 1e-9) * step;
    if (s.max <= s.min) s.max = s.min + step;
    return s;
}

GraphControl::GraphControl(double widthTwips, double heightTwips)
    : width_(std::max(0.0, widthTwips)), height_(std::max(0.0, heightTwips)) {
    resize(1, 1);
}

void GraphControl::setSize(double widthTwips, double heightTwips) {
    const double width = std::max(0.0, widthTwips), height = std::max(0.0, heightTwips);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // A picture drawn for the old size would be cut, or leave room, where the control now stands.
    if (picture_) redraw();
}

GraphControl::SetStyle GraphControl::defaultStyle(int set) const {
    SetStyle style;
    style.color = kDefaultColors[static_cast<std::size_t>(set) % std::size(kDefaultColors)];
    return style;
}

void GraphControl::resize(int sets, int points) {
    data_.resize(static_cast<std::size_t>(sets));
    for (auto& set : data_) set.resize(static_cast<std::size_t>(points));
    xSet_.resize(static_cast<std::size_t>(sets), false);
    legends_.resize(static_cast<std::size_t>(sets));
    while (styles_.size() < static_cast<std::size_t>(sets)) styles_.push_back(defaultStyle(static_cast<int>(styles_.size())));
    styles_.resize(static_cast<std::size_t>(sets));
    labels_.resize(static_cast<std::size_t>(points));
    overlay_.resize(static_cast<std::size_t>(points));
    numSets_ = sets;
    numPoints_ = points;
    thisSet_ = std::min(thisSet_, sets);
    thisPoint_ = std::min(thisPoint_, points);
}

bool GraphControl::NumSets(int count) {
    if (count < 1 || static_cast<std::size_t>(count) * static_cast<std::size_t>(numPoints_) > kMaxPoints) return false;
    resize(count, numPoints_);
    return true;
}

bool GraphControl::NumPoints(int count) {
    if (count < 1 || static_cast<std::size_t>(count) * static_cast<std::size_t>(numSets_) > kMaxPoints) return false;
    resize(numSets_, count);
    return true;
}

bool GraphControl::ThisSet(int set) {
    if (set < 1 || set > numSets_) return false;
    thisSet_ = set;
    return true;
}

bool GraphControl::ThisPoint(int point) {
    if (point < 1 || point > numPoints_) return false;
    thisPoint_ = point;
    return true;
}

GraphControl::PointValue& GraphControl::current() {
    return data_[static_cast<std::size_t>(thisSet_ - 1)][static_cast<std::size_t>(thisPoint_ - 1)];
}
const GraphControl::PointValue& GraphControl::current() const {
    return data_[static_cast<std::size_t>(thisSet_ - 1)][static_cast<std::size_t>(thisPoint_ - 1)];
}

double GraphControl::GraphData() const { return current().y; }

void GraphControl::GraphData(double y) {
    current().y = y;
    if (!AutoInc) return;
    if (thisPoint_ < numPoints_) {
        ++thisPoint_;
    } else if (thisSet_ < numSets_) {
        ++thisSet_;
        thisPoint_ = 1;
    }
}

double GraphControl::XPosData() const { return current().x; }
void GraphControl::XPosData(double x) {
    current().x = x;
    xSet_[static_cast<std::size_t>(thisSet_ - 1)] = true;
}

bool GraphControl::PointHidden() const { return current().hidden; }
void GraphControl::PointHidden(bool hidden) { current().hidden = hidden; }

std::string GraphControl::LabelText() const { return labels_[static_cast<std::size_t>(thisPoint_ - 1)]; }
void GraphControl::LabelText(const std::string& text) { labels_[static_cast<std::size_t>(thisPoint_ - 1)] = text; }
std::string GraphControl::LegendText() const { return legends_[static_cast<std::size_t>(thisSet_ - 1)]; }
void GraphControl::LegendText(const std::string& text) { legends_[static_cast<std::size_t>(thisSet_ - 1)] = text; }

int GraphControl::ColorData() const { return styles_[static_cast<std::size_t>(thisSet_ - 1)].color; }
void GraphControl::ColorData(int paletteIndex) {
    if (paletteIndex >= 0 && paletteIndex < kPaletteSize) styles_[static_cast<std::size_t>(thisSet_ - 1)].color = paletteIndex;
}
int GraphControl::ThickData() const { return styles_[static_cast<std::size_t>(thisSet_ - 1)].thickness; }
void GraphControl::ThickData(int thickness) {
    styles_[static_cast<std::size_t>(thisSet_ - 1)].thickness = std::clamp(thickness, 1, 5);
}
int GraphControl::SymbolData() const { return styles_[static_cast<std::size_t>(thisSet_ - 1)].symbol; }
void GraphControl::SymbolData(int symbol) {
    if (symbol >= kSymbolNone && symbol <= kSymbolCross) styles_[static_cast<std::size_t>(thisSet_ - 1)].symbol = symbol;
}
int GraphControl::PatternData() const { return styles_[static_cast<std::size_t>(thisSet_ - 1)].pattern; }
void GraphControl::PatternData(int style) {
    if (style >= canvas::kPenSolid && style <= canvas::kPenDashDotDot) styles_[static_cast<std::size_t>(thisSet_ - 1)].pattern = style;
}

double GraphControl::OverlayData() const { return overlay_[static_cast<std::size_t>(thisPoint_ - 1)].y; }
void GraphControl::OverlayData(double y) { overlay_[static_cast<std::size_t>(thisPoint_ - 1)].y = y; }
double GraphControl::OverlayXPosData() const { return overlay_[static_cast<std::size_t>(thisPoint_ - 1)].x; }
void GraphControl::OverlayXPosData(double x) {
    overlay_[static_cast<std::size_t>(thisPoint_ - 1)].x = x;
    overlayXSet_ = true;
}
bool GraphControl::OverlayHidden() const { return overlay_[static_cast<std::size_t>(thisPoint_ - 1)].hidden; }
void GraphControl::OverlayHidden(bool hidden) { overlay_[static_cast<std::size_t>(thisPoint_ - 1)].hidden = hidden; }

void GraphControl::DataReset(int kind) {
    bool all = kind == kResetAll;
    for (std::size_t s = 0; s < data_.size(); ++s) {
        for (PointValue& p : data_[s]) {
            if (all || kind == kResetGraphData) p.y = 0.0, p.hidden = false;
            if (all || kind == kResetXPosData) p.x = 0.0;
        }
        if (all || kind == kResetXPosData) xSet_[s] = false;
        SetStyle fresh = defaultStyle(static_cast<int>(s));
        if (all || kind == kResetColorData) styles_[s].color = fresh.color;
        if (all || kind == kResetExtraData) styles_[s].thickness = fresh.thickness;
        if (all || kind == kResetPatternData) styles_[s].pattern = fresh.pattern;
        if (all || kind == kResetSymbolData) styles_[s].symbol = fresh.symbol;
        if (all || kind == kResetLegendText) legends_[s].clear();
    }
    if (all || kind == kResetLabelText)
        for (std::string& l : labels_) l.clear();
    for (PointValue& p : overlay_) {
        if (all || kind == kResetGraphData) p.y = 0.0, p.hidden = false;
        if (all || kind == kResetXPosData) p.x = 0.0;
    }
    if (all || kind == kResetXPosData) overlayXSet_ = false;
    if (all) zoomed_ = false;
}

double GraphControl::Member(int number) const {
    auto it = members_.find(number);
    return it == members_.end() ? 0.0 : it->second;
}

// Everything one drawing of the graph works out before and while it draws.
struct GraphControl::Frame {
    explicit Frame(Canvas& surface) : c(surface) {}
    Canvas& c;
    double textHeight = 0.0;
    bool positions = false;  // X from XPosData, else by point number
    NiceScale xs, ys, y2s;
    std::vector<double> xTicks, yTicks, y2Ticks;
    std::string xMask, yMask, y2Mask;
    struct LegendEntry {
        std::string text;
        Color color;
        int pattern;
        double width;
    };
    std::vector<LegendEntry> legend;
    int legendRows = 0;
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    double below = 0.0;  // where the texts under the plot continue

    double px(double x) const { return left + (x - xs.min) / (xs.max - xs.min) * (right - left); }
    double py(double y) const { return bottom - (y - ys.min) / (ys.max - ys.min) * (bottom - top); }
    double py2(double y) const { return bottom - (y - y2s.min) / (y2s.max - y2s.min) * (bottom - top); }
    double xOf(const PointValue& p, int point) const { return positions ? p.x : static_cast<double>(point); }
    static bool drawable(const PointValue& p) { return !p.hidden && std::isfinite(p.y) && std::isfinite(p.x); }
};

namespace {

constexpr double kMargin = 120.0;
constexpr double kGap = 60.0;
constexpr double kLegendSample = 360.0;
constexpr double kSymbolRadius = 45.0;

std::vector<double> ticksOf(const NiceScale& s) {
    std::vector<double> values;
    if (!(s.step > 0.0)) return values;
    double first = std::ceil(s.min / s.step - 1e-9) * s.step;
    for (int k = 0; k <= 1000; ++k) {
        double v = first + k * s.step;
        if (v > s.max + s.step * 1e-9) break;
        values.push_back(std::abs(v) < s.step * 1e-9 ? 0.0 : v);
    }
    return values;
}

// A fixed range keeps its ends; its ticks fall on whole steps within it.
NiceScale fixedScale(double lo, double hi) {
    NiceScale s = niceScale(lo, hi);
    s.min = lo;
    s.max = hi;
    return s;
}

}  // namespace

void GraphControl::chooseScales(Frame& f, bool zoom) const {
    for (int s = 0; s < numSets_; ++s) f.positions = f.positions || xSet_[static_cast<std::size_t>(s)];
    f.positions = f.positions || (OverlayUsed && overlayXSet_);
    double xLo = HUGE_VAL, xHi = -HUGE_VAL, yLo = HUGE_VAL, yHi = -HUGE_VAL, y2Lo = HUGE_VAL, y2Hi = -HUGE_VAL;
    for (const auto& set : data_)
        for (int i = 0; i < numPoints_; ++i) {
            const PointValue& p = set[static_cast<std::size_t>(i)];
            if (!Frame::drawable(p)) continue;
            xLo = std::min(xLo, f.xOf(p, i + 1)), xHi = std::max(xHi, f.xOf(p, i + 1));
            yLo = std::min(yLo, p.y), yHi = std::max(yHi, p.y);
        }
    // Symbols alone over the main layer are the points a curve was drawn through: they are read on its axis.
    const bool sharesAxis = OverlayUsed && OverlaySymbolsOnly;
    if (OverlayUsed)
        for (int i = 0; i < numPoints_; ++i) {
            const PointValue& p = overlay_[static_cast<std::size_t>(i)];
            if (!Frame::drawable(p)) continue;
            xLo = std::min(xLo, f.xOf(p, i + 1)), xHi = std::max(xHi, f.xOf(p, i + 1));
            double& lo = sharesAxis ? yLo : y2Lo;
            double& hi = sharesAxis ? yHi : y2Hi;
            lo = std::min(lo, p.y), hi = std::max(hi, p.y);
        }
    if (xLo > xHi) xLo = 0.0, xHi = 1.0;
    if (yLo > yHi) yLo = 0.0, yHi = 1.0;
    if (y2Lo > y2Hi) y2Lo = 0.0, y2Hi = 1.0;

    if (XAxisStyle == kAxisUser && XAxisMax > XAxisMin)
        f.xs = fixedScale(XAxisMin, XAxisMax);
    else if (!f.positions && numPoints_ <= 25)
        f.xs = NiceScale{xLo == xHi ? xLo - 1.0 : xLo, xLo == xHi ? xHi + 1.0 : xHi, 1.0};  // a tick per point
    else
        f.xs = niceScale(xLo, xHi);
    if (YAxisStyle == kAxisUser && YAxisMax > YAxisMin) {
        f.ys = fixedScale(YAxisMin, YAxisMax);
    } else {
        if (YAxisStyle == kAxisIncludeOrigin) yLo = std::min(yLo, 0.0), yHi = std::max(yHi, 0.0);
        f.ys = niceScale(yLo, yHi);
    }
    f.y2s = sharesAxis ? f.ys : niceScale(y2Lo, y2Hi);
    if (zoomed_ && zoom) {
        const NiceScale whole = f.ys;
        f.xs = fixedScale(zoomXMin_, zoomXMax_);
        // Points placed by number keep a tick per point at most.
        if (!f.positions) f.xs.step = std::max(f.xs.step, 1.0);
        f.ys = fixedScale(zoomYMin_, zoomYMax_);
        const double span = whole.max - whole.min, span2 = f.y2s.max - f.y2s.min;
        if (span > 0.0)
            f.y2s = fixedScale(f.y2s.min + (zoomYMin_ - whole.min) / span * span2, f.y2s.min + (zoomYMax_ - whole.min) / span * span2);
    }
    f.xTicks = ticksOf(f.xs);
    f.yTicks = ticksOf(f.ys);
    f.y2Ticks = ticksOf(f.y2s);
    auto largest = [](const NiceScale& s) { return std::max(std::abs(s.min), std::abs(s.max)); };
    f.xMask = LabelXFormat.empty() ? automaticMask(f.xs.step, largest(f.xs)) : LabelXFormat;
    f.yMask = LabelYFormat.empty() ? automaticMask(f.ys.step, largest(f.ys)) : LabelYFormat;
    f.y2Mask = automaticMask(f.y2s.step, largest(f.y2s));
}

std::string GraphControl::xTickLabel(const Frame& f, double v) const {
    if (!f.positions) {
        long point = std::lround(v);
        if (point >= 1 && point <= numPoints_ && !labels_[static_cast<std::size_t>(point - 1)].empty())
            return labels_[static_cast<std::size_t>(point - 1)];
    }
    return formatWithMask(v, f.xMask);
}

void GraphControl::layoutLegend(Frame& f) const {
    if (!ShowLegend) return;
    for (int s = 0; s < numSets_; ++s) {
        const std::string& text = legends_[static_cast<std::size_t>(s)];
        const SetStyle& st = styles_[static_cast<std::size_t>(s)];
        if (!text.empty()) f.legend.push_back({text, paletteColor(Palette, st.color), st.pattern, 0.0});
    }
    if (OverlayUsed && !OverlayLegendText.empty()) f.legend.push_back({OverlayLegendText, paletteColor(Palette, OverlayColor), 0, 0.0});
    double x = kMargin;
    for (auto& e : f.legend) {
        e.width = kLegendSample + kGap + f.c.TextWidth(e.text) + 2 * kGap;
        if (f.legendRows == 0 || x + e.width > width_ - kMargin) ++f.legendRows, x = kMargin;
        x += e.width;
    }
}

void GraphControl::drawTitle(Frame& f) const {
    f.top = kMargin;
    if (!GraphTitle.empty()) {
        canvas::Font titleFont = f.c.font();
        titleFont.bold = true;
        titleFont.size = FontSize + 2.0;
        canvas::Font plain = f.c.font();
        f.c.setFont(titleFont);
        f.c.ForeColor(canvas::vbBlack);
        for (const std::string& line : canvas::splitTextLines(GraphTitle)) {
            f.c.TextOut((width_ - f.c.TextWidth(line)) / 2.0, f.top, line);
            f.top += f.c.TextHeight("A");
        }
        f.c.setFont(plain);
        f.top += kGap;
    }
    f.top += f.textHeight / 2.0;  // room for the top tick label
}

void GraphControl::placePlot(Frame& f) const {
    const double th = f.textHeight;
    double yLabelWidth = 0.0, y2LabelWidth = 0.0;
    for (double v : f.yTicks) yLabelWidth = std::max(yLabelWidth, f.c.TextWidth(formatWithMask(v, f.yMask)));
    if (OverlayUsed)
        for (double v : f.y2Ticks) y2LabelWidth = std::max(y2LabelWidth, f.c.TextWidth(formatWithMask(v, f.y2Mask)));
    f.bottom = height_ - kMargin - f.legendRows * th - (f.legendRows ? kGap : 0.0) - (BottomTitle.empty() ? 0.0 : th + kGap) - th - kGap;
    f.left = kMargin + (LeftTitle.empty() ? 0.0 : th + kGap) + yLabelWidth + kGap;
    f.right = width_ - kMargin -
              (OverlayUsed ? (RightTitle.empty() ? 0.0 : th + kGap) + y2LabelWidth + kGap : f.c.TextWidth(xTickLabel(f, f.xs.max)) / 2.0);
    if (f.right <= f.left) f.right = f.left + 1.0;
    if (f.bottom <= f.top) f.bottom = f.top + 1.0;
}

void GraphControl::drawAxes(Frame& f) const {
    Canvas& c = f.c;
    const double th = f.textHeight;
    c.DrawWidth(1);
    c.FillStyle(canvas::kFillTransparent);
    c.DrawStyle(canvas::kPenDot);
    c.ForeColor(canvas::RGB(192, 192, 192));
    for (double v : f.yTicks) c.Line(f.left, f.py(v), f.right, f.py(v));
    for (double v : f.xTicks) c.Line(f.px(v), f.top, f.px(v), f.bottom);
    c.DrawStyle(canvas::kPenSolid);
    c.ForeColor(canvas::vbBlack);
    c.Rectangle(f.left, f.top, f.right, f.bottom);
    for (double v : f.yTicks) {
        std::string label = formatWithMask(v, f.yMask);
        c.Line(f.left - kGap, f.py(v), f.left, f.py(v));
        c.TextOut(f.left - kGap - c.TextWidth(label), f.py(v) - th / 2.0, label);
    }
    if (OverlayUsed)
        for (double v : f.y2Ticks) {
            std::string label = formatWithMask(v, f.y2Mask);
            c.Line(f.right, f.py2(v), f.right + kGap, f.py2(v));
            c.TextOut(f.right + kGap, f.py2(v) - th / 2.0, label);
        }
    for (double v : f.xTicks) {
        std::string label = xTickLabel(f, v);
        c.Line(f.px(v), f.bottom, f.px(v), f.bottom + kGap);
        c.TextOut(f.px(v) - c.TextWidth(label) / 2.0, f.bottom + kGap, label);
    }
    f.below = f.bottom + kGap + th + kGap;
    if (!BottomTitle.empty()) {
        c.TextOut((f.left + f.right - c.TextWidth(BottomTitle)) / 2.0, f.below, BottomTitle);
        f.below += th + kGap;
    }
    // Axis titles read upwards, centred on the plot's height.
    c.FontAngle(90.0);
    if (!LeftTitle.empty()) c.TextOut(kMargin, (f.top + f.bottom + c.TextWidth(LeftTitle)) / 2.0, LeftTitle);
    if (OverlayUsed && !RightTitle.empty()) c.TextOut(width_ - kMargin - th, (f.top + f.bottom + c.TextWidth(RightTitle)) / 2.0, RightTitle);
    c.FontAngle(0.0);
}

void GraphControl::drawSymbol(Canvas& c, int kind, double x, double y, Color color) {
    const double r = kSymbolRadius;
    c.ForeColor(color);
    c.DrawStyle(canvas::kPenSolid);
    c.FillColor(color);
    c.FillStyle(canvas::kFillSolid);
    switch (kind) {
    case kSymbolCircle: c.Ellipse(x - r, y - r, x + r, y + r); break;
    case kSymbolTriangle: c.Polygon({{x, y - r}, {x + r, y + r}, {x - r, y + r}}); break;
    case kSymbolDiamond: c.Polygon({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}); break;
    case kSymbolCross:
        c.Line(x - r, y - r, x + r, y + r);
        c.Line(x - r, y + r, x + r, y - r);
        break;
    default: c.Rectangle(x - r, y - r, x + r, y + r); break;
    }
    c.FillStyle(canvas::kFillTransparent);
}

void GraphControl::drawLayer(Frame& f, const std::vector<PointValue>& points, int setNumber, const SetStyle& style, bool lines,
                             bool symbols, bool secondAxis) {
    Canvas& c = f.c;
    const Color color = paletteColor(Palette, style.color);
    const std::size_t firstDrawn = drawnPoints_.size();
    std::vector<Point> run;
    // A hidden point ends one line and the next visible point starts another.
    auto flush = [&] {
        if (lines && run.size() >= 2) {
            c.ForeColor(color);
            c.DrawWidth(style.thickness);
            c.DrawStyle(style.pattern);
            c.Polyline(run);
        }
        run.clear();
    };
    for (int i = 0; i < numPoints_; ++i) {
        const PointValue& p = points[static_cast<std::size_t>(i)];
        if (!Frame::drawable(p)) {
            flush();
            continue;
        }
        Point at{f.px(f.xOf(p, i + 1)), secondAxis ? f.py2(p.y) : f.py(p.y)};
        run.push_back(at);
        drawnPoints_.push_back({setNumber, i + 1, at.x, at.y});
    }
    flush();
    if (symbols) {
        // A symbol on the plot's edge is drawn whole.
        c.setClip(f.left - kSymbolRadius, f.top - kSymbolRadius, f.right + kSymbolRadius, f.bottom + kSymbolRadius);
        c.DrawWidth(1);
        for (std::size_t k = firstDrawn; k < drawnPoints_.size(); ++k)
            drawSymbol(c, style.symbol == kSymbolNone ? kSymbolSquare : style.symbol, drawnPoints_[k].x, drawnPoints_[k].y, color);
        c.setClip(f.left, f.top, f.right, f.bottom);
    }
}

void GraphControl::drawLegend(Frame& f) const {
    Canvas& c = f.c;
    const double th = f.textHeight;
    double x = kMargin, y = f.below - th;
    bool first = true;
    for (const auto& e : f.legend) {
        if (first || x + e.width > width_ - kMargin) y += th, x = kMargin, first = false;
        c.ForeColor(e.color);
        c.DrawWidth(2);
        c.DrawStyle(e.pattern);
        c.Line(x, y + th / 2.0, x + kLegendSample, y + th / 2.0);
        c.DrawStyle(canvas::kPenSolid);
        c.ForeColor(canvas::vbBlack);
        c.TextOut(x + kLegendSample + kGap, y, e.text);
        x += e.width;
    }
}

void GraphControl::drawOn(Canvas& c) {
    drawnPoints_.clear();
    axes_ = AxisLayout{};
    canvas::Font font;
    font.size = FontSize;
    c.setFont(font);
    c.clearClip();
    c.DrawMode(canvas::kDrawCopyPen);
    c.Box(0, 0, width_, height_, paletteColor(Palette, Background), true);

    Frame f(c);
    f.textHeight = c.TextHeight("A");
    chooseScales(f, true);
    layoutLegend(f);
    drawTitle(f);
    placePlot(f);
    axes_ = AxisLayout{true, f.positions, f.xs.min, f.xs.max, f.xs.step, f.ys.min, f.ys.max, f.ys.step,
                       OverlayUsed, f.y2s.min, f.y2s.max, f.y2s.step, {f.left, f.top, f.right, f.bottom}};
    drawAxes(f);

    // Data, cut off at the plot area.
    c.setClip(f.left, f.top, f.right, f.bottom);
    for (int s = 0; s < numSets_; ++s) {
        const SetStyle& st = styles_[static_cast<std::size_t>(s)];
        bool lines = GraphType != kGraphScatter;
        bool symbols = GraphType == kGraphScatter || GraphStyle == kStyleLinesAndSymbols || st.symbol != kSymbolNone;
        drawLayer(f, data_[static_cast<std::size_t>(s)], s + 1, st, lines, symbols, false);
    }
    if (OverlayUsed) {
        SetStyle st;
        st.color = OverlayColor;
        drawLayer(f, overlay_, 0, st, !OverlaySymbolsOnly, OverlaySymbolsOnly, true);
    }
    c.clearClip();
    c.DrawStyle(canvas::kPenSolid);
    drawLegend(f);
}

void GraphControl::redraw() {
    banding_ = false;
    unbanded_.reset();
    Canvas c(width_, height_);
    drawOn(c);
    auto list = std::make_shared<canvas::DisplayList>(c.snapshot());
    list->background = paletteColor(Palette, Background);
    picture_ = list;
}

void GraphControl::DrawMode(int mode) {
    switch (mode) {
    case kDrawClear:
        zoomed_ = banding_ = false;
        unbanded_.reset();
        picture_.reset();
        axes_ = AxisLayout{};
        drawnPoints_.clear();
        drawMode_ = mode;
        return;
    case kDrawDraw:
    case kDrawBlit: redraw(); break;
    case kDrawCopy:
        redraw();
        canvas::setClipboardPicture(picture_);
        break;
    case kDrawPrint:
        redraw();
        if (GraphPrinter* printer = Link<GraphPrinter>::get())
            printer->Print(*picture_);
        else
            printPicture(*picture_);
        break;
    case kDrawWrite:
        redraw();
        lastWrite_ = canvas::SavePicture(*picture_, ImageFile);
        break;
    default: return;
    }
    drawMode_ = mode;
}

bool GraphControl::mouseDown(double x, double y) {
    if (!HotHit || !picture_) return false;
    double radius = std::max(1, HotSpotSize) * canvas::kTwipsPerPixel;
    const DrawnPoint* best = nullptr;
    double bestDistance = radius * radius;
    const canvas::Rect& plot = axes_.plot;
    for (const DrawnPoint& d : drawnPoints_) {
        if (d.set == 0) continue;
        // A point a zoom left outside the plot is not on screen.
        if (d.x < plot.left - kSymbolRadius || d.x > plot.right + kSymbolRadius || d.y < plot.top - kSymbolRadius ||
            d.y > plot.bottom + kSymbolRadius)
            continue;
        double distance = (d.x - x) * (d.x - x) + (d.y - y) * (d.y - y);
        if (distance <= bestDistance) best = &d, bestDistance = distance;
    }
    if (!best) return false;
    if (onHotHit) onHotHit(best->set, best->point);
    return true;
}

bool GraphControl::ZoomTo(double xMin, double xMax, double yMin, double yMax) {
    for (double v : {xMin, xMax, yMin, yMax})
        if (!std::isfinite(v)) return false;
    // Narrower than the numbers can tell apart, the axis would have no ticks to show.
    auto tooNarrow = [](double lo, double hi) { return !(hi > lo) || hi - lo <= 1e-9 * std::max(std::abs(lo), std::abs(hi)); };
    if (tooNarrow(xMin, xMax) || tooNarrow(yMin, yMax)) return false;
    zoomed_ = true;
    zoomXMin_ = xMin, zoomXMax_ = xMax, zoomYMin_ = yMin, zoomYMax_ = yMax;
    if (picture_) redraw();
    return true;
}

void GraphControl::ZoomReset() {
    if (banding_ && unbanded_) picture_ = unbanded_;
    banding_ = false;
    unbanded_.reset();
    if (!zoomed_) return;
    zoomed_ = false;
    if (picture_) redraw();
}

bool GraphControl::ZoomToRectangle(double x1, double y1, double x2, double y2) {
    const AxisLayout& a = axes_;
    if (!a.drawn || !picture_ || !(a.plot.width() > 0.0) || !(a.plot.height() > 0.0)) return false;
    auto clampX = [&a](double x) { return std::clamp(x, a.plot.left, a.plot.right); };
    auto clampY = [&a](double y) { return std::clamp(y, a.plot.top, a.plot.bottom); };
    const double left = clampX(std::min(x1, x2)), right = clampX(std::max(x1, x2));
    const double top = clampY(std::min(y1, y2)), bottom = clampY(std::max(y1, y2));
    if (right - left < ZoomBandMinimum || bottom - top < ZoomBandMinimum) return false;
    auto xAt = [&a](double x) { return a.xMin + (x - a.plot.left) / a.plot.width() * (a.xMax - a.xMin); };
    auto yAt = [&a](double y) { return a.yMax - (y - a.plot.top) / a.plot.height() * (a.yMax - a.yMin); };
    return ZoomTo(xAt(left), xAt(right), yAt(bottom), yAt(top));
}

bool GraphControl::ZoomAround(double x, double y, double factor) {
    const AxisLayout a = axes_;
    if (!a.drawn || !picture_ || !(factor > 0.0) || !std::isfinite(factor) || !(a.plot.width() > 0.0) || !(a.plot.height() > 0.0))
        return false;
    if (x < a.plot.left || x > a.plot.right || y < a.plot.top || y > a.plot.bottom) return false;
    const double cx = a.xMin + (x - a.plot.left) / a.plot.width() * (a.xMax - a.xMin);
    const double cy = a.yMax - (y - a.plot.top) / a.plot.height() * (a.yMax - a.yMin);
    const double xMin = cx - (cx - a.xMin) / factor, xMax = cx + (a.xMax - cx) / factor;
    const double yMin = cy - (cy - a.yMin) / factor, yMax = cy + (a.yMax - cy) / factor;
    if (factor < 1.0) {
        Canvas scratch(width_, height_);
        Frame whole(scratch);
        chooseScales(whole, false);
        if (xMin <= whole.xs.min && xMax >= whole.xs.max && yMin <= whole.ys.min && yMax >= whole.ys.max) {
            if (!zoomed_) return false;
            ZoomReset();
            return true;
        }
    }
    return ZoomTo(xMin, xMax, yMin, yMax);
}

bool GraphControl::mouseZoomPress(double x, double y) {
    const canvas::Rect& plot = axes_.plot;
    if (!axes_.drawn || !picture_ || x < plot.left || x > plot.right || y < plot.top || y > plot.bottom) return false;
    banding_ = true;
    bandX_ = x, bandY_ = y;
    unbanded_ = picture_;
    return true;
}

void GraphControl::mouseZoomMove(double x, double y) {
    if (banding_ && unbanded_) drawBand(x, y);
}

bool GraphControl::mouseZoomRelease(double x, double y) {
    if (!banding_) return false;
    banding_ = false;
    if (unbanded_) picture_ = unbanded_;
    unbanded_.reset();
    return ZoomToRectangle(bandX_, bandY_, x, y);
}

// The band over the picture as drawn, so that the picture under it comes back unchanged.
void GraphControl::drawBand(double x, double y) {
    const canvas::Rect& plot = axes_.plot;
    Canvas c(width_, height_);
    c.DrawWidth(1);
    c.DrawStyle(canvas::kPenDot);
    c.FillStyle(canvas::kFillTransparent);
    c.ForeColor(canvas::vbBlack);
    c.Rectangle(std::clamp(bandX_, plot.left, plot.right), std::clamp(bandY_, plot.top, plot.bottom),
                std::clamp(x, plot.left, plot.right), std::clamp(y, plot.top, plot.bottom));
    auto banded = std::make_shared<canvas::DisplayList>(*unbanded_);
    const canvas::DisplayList band = c.snapshot();
    banded->items.insert(banded->items.end(), band.items.begin(), band.items.end());
    picture_ = banded;
}

void GraphControl::dblClick() {
    if (onDblClick) onDblClick();
}

bool GraphControl::CustomizeDialog() {
    GraphCustomizer* customizer = Link<GraphCustomizer>::get();
    return customizer != nullptr && customizer->Customize(*this);
}

std::string GraphControl::templateText() const {
    std::ostringstream out;
    auto line = [&](const std::string& key, const std::string& value) { out << key << '=' << value << "\r\n"; };
    line("GraphType", std::to_string(GraphType));
    line("GraphStyle", std::to_string(GraphStyle));
    line("Palette", std::to_string(Palette));
    line("Background", std::to_string(Background));
    line("FontSize", numberText(FontSize));
    line("GraphTitle", escape(GraphTitle));
    line("BottomTitle", escape(BottomTitle));
    line("LeftTitle", escape(LeftTitle));
    line("RightTitle", escape(RightTitle));
    line("LabelXFormat", escape(LabelXFormat));
    line("LabelYFormat", escape(LabelYFormat));
    line("ShowLegend", ShowLegend ? "1" : "0");
    line("YAxisStyle", std::to_string(YAxisStyle));
    line("YAxisMin", numberText(YAxisMin));
    line("YAxisMax", numberText(YAxisMax));
    line("XAxisStyle", std::to_string(XAxisStyle));
    line("XAxisMin", numberText(XAxisMin));
    line("XAxisMax", numberText(XAxisMax));
    line("OverlayColor", std::to_string(OverlayColor));
    line("HotHit", HotHit ? "1" : "0");
    line("HotSpotSize", std::to_string(HotSpotSize));
    for (std::size_t s = 0; s < styles_.size(); ++s) {
        const SetStyle& st = styles_[s];
        line("Set" + std::to_string(s + 1), std::to_string(st.color) + "," + std::to_string(st.thickness) + "," +
                                                 std::to_string(st.symbol) + "," + std::to_string(st.pattern));
    }
    for (const auto& [number, value] : members_) line("Member" + std::to_string(number), numberText(value));
    std::string text = out.str();
    if (text.size() >= 2) text.resize(text.size() - 2);
    return text;
}

void GraphControl::applyTemplateText(const std::string& text) {
    for (const std::string& raw : canvas::splitTextLines(text)) {
        auto eq = raw.find('=');
        if (eq == std::string::npos) continue;
        std::string key = raw.substr(0, eq), value = raw.substr(eq + 1);
        int i = 0;
        double d = 0.0;
        if (key == "GraphType" && parseInt(value, i)) GraphType = i;
        else if (key == "GraphStyle" && parseInt(value, i)) GraphStyle = i;
        else if (key == "Palette" && parseInt(value, i)) Palette = i;
        else if (key == "Background" && parseInt(value, i) && i >= 0 && i < kPaletteSize) Background = i;
        else if (key == "FontSize" && parseNumber(value, d) && d > 0.0 && d <= 2048.0) FontSize = d;
        else if (key == "GraphTitle") GraphTitle = unescape(value);
        else if (key == "BottomTitle") BottomTitle = unescape(value);
        else if (key == "LeftTitle") LeftTitle = unescape(value);
        else if (key == "RightTitle") RightTitle = unescape(value);
        else if (key == "LabelXFormat") LabelXFormat = unescape(value);
        else if (key == "LabelYFormat") LabelYFormat = unescape(value);
        else if (key == "ShowLegend" && parseInt(value, i)) ShowLegend = i != 0;
        else if (key == "YAxisStyle" && parseInt(value, i)) YAxisStyle = i;
        else if (key == "YAxisMin" && parseNumber(value, d)) YAxisMin = d;
        else if (key == "YAxisMax" && parseNumber(value, d)) YAxisMax = d;
        else if (key == "XAxisStyle" && parseInt(value, i)) XAxisStyle = i;
        else if (key == "XAxisMin" && parseNumber(value, d)) XAxisMin = d;
        else if (key == "XAxisMax" && parseNumber(value, d)) XAxisMax = d;
        else if (key == "OverlayColor" && parseInt(value, i) && i >= 0 && i < kPaletteSize) OverlayColor = i;
        else if (key == "HotHit" && parseInt(value, i)) HotHit = i != 0;
        else if (key == "HotSpotSize" && parseInt(value, i)) HotSpotSize = i;
        else if (key.rfind("Member", 0) == 0 && parseInt(key.substr(6), i) && parseNumber(value, d)) members_[i] = d;
        else if (key.rfind("Set", 0) == 0 && parseInt(key.substr(3), i) && i >= 1) {
            // Styles of sets beyond the current count are kept for when the sets exist.
            int fields[4];
            std::size_t start = 0;
            bool ok = true;
            for (int& f : fields) {
                if (start > value.size()) {
                    ok = false;
                    break;
                }
                std::size_t end = value.find(',', start);
                if (!parseInt(value.substr(start, end == std::string::npos ? std::string::npos : end - start), f)) ok = false;
                start = end == std::string::npos ? value.size() + 1 : end + 1;
            }
            if (!ok || static_cast<std::size_t>(i) > kMaxPoints) continue;
            while (styles_.size() < static_cast<std::size_t>(i)) styles_.push_back(defaultStyle(static_cast<int>(styles_.size())));
            SetStyle& st = styles_[static_cast<std::size_t>(i - 1)];
            if (fields[0] >= 0 && fields[0] < kPaletteSize) st.color = fields[0];
            st.thickness = std::clamp(fields[1], 1, 5);
            if (fields[2] >= kSymbolNone && fields[2] <= kSymbolCross) st.symbol = fields[2];
            if (fields[3] >= canvas::kPenSolid && fields[3] <= canvas::kPenDashDotDot) st.pattern = fields[3];
        }
    }
}

bool GraphControl::WriteTemplate(const std::string& path, const std::string& section) const {
    std::vector<std::string> kept;
    {
        std::ifstream in = platform::openRegularFile(path);
        std::string line;
        bool inSection = false, tooLong = false;
        while (platform::readBoundedLine(in, line, tooLong)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (isHeading(line)) inSection = sameHeading(line, section);
            if (!inSection) kept.push_back(line);
        }
        // Rewriting a file read only in part would lose the rest.
        if (tooLong) return false;
    }
    return platform::rewriteFile(path, [&](std::ostream& out) {
        for (const std::string& line : kept) out << line << "\r\n";
        out << '[' << section << "]\r\n" << templateText() << "\r\n";
        return static_cast<bool>(out);
    }).ok;
}

bool GraphControl::ReadTemplate(const std::string& path, const std::string& section) {
    std::ifstream in = platform::openRegularFile(path);
    if (!in) return false;
    std::string line, text;
    bool inSection = false, found = false, tooLong = false;
    while (platform::readBoundedLine(in, line, tooLong)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isHeading(line)) {
            inSection = sameHeading(line, section);
            found = found || inSection;
            continue;
        }
        if (inSection) text += line + "\n";
    }
    if (!found || tooLong) return false;
    applyTemplateText(text);
    return true;
}

}  // namespace platform::graph
