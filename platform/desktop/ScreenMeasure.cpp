// Screen metrics and text measure from the display.
#include "platform/desktop/ScreenMeasure.h"

#include <algorithm>
#include <cmath>

#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include "platform/desktop/ControlPeers.h"
#include "platform/desktop/MorePeers.h"

namespace platform::desktop {

namespace {

// One small bitmap to measure with: the screen's fonts at the screen's resolution.
wxMemoryDC& measuringDC() {
    static wxBitmap bitmap(8, 8);
    static wxMemoryDC dc(bitmap);
    return dc;
}

int twipsPerPixel() { return std::max(1, ui::screen().twipsPerPixelX()); }

// The toolkit breaks a line at a carriage return and again at the line feed after it; the forms' texts end their lines
// with both, and the controls show one break.
wxString measuredText(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r') lines += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n') lines += '\n';
    return fromUtf8(lines);
}

// A row of tabs as the theme draws it, measured on a strip like the one the tab peer makes (a notebook whose pages
// are empty): the controls behind the tabs stand below it.
int tabRowHeight() {
    auto* probe = new wxFrame(nullptr, wxID_ANY, wxString());
    auto* book = new TabRow(probe);
    book->AddPage(new wxPanel(book, wxID_ANY, wxDefaultPosition, wxSize(1, 1)), "Tab");
    const int height = book->GetBestSize().y;
    probe->Destroy();
    return height;
}

}  // namespace

int ScreenTextMetrics::textWidth(const std::string& text, const ui::Font& font) const {
    wxMemoryDC& dc = measuringDC();
    dc.SetFont(screenFont(font));
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(measuredText(text), &width, &height);
    return static_cast<int>(width) * twipsPerPixel();
}

int ScreenTextMetrics::textHeight(const std::string& text, const ui::Font& font) const {
    wxMemoryDC& dc = measuringDC();
    dc.SetFont(screenFont(font));
    wxCoord width = 0, height = 0;
    // An empty text is one line high, as the forms measure it.
    dc.GetMultiLineTextExtent(text.empty() ? wxString("X") : measuredText(text), &width, &height);
    return static_cast<int>(height) * twipsPerPixel();
}

double displayScaleFactor() {
    const double factor = wxDisplay().GetScaleFactor();
    return factor > 0 ? factor : 1.0;
}

int twipsPerPixelAt(double pixelsPerInch) {
    if (!(pixelsPerInch > 0)) return 15;
    return std::clamp(static_cast<int>(std::lround(1440.0 / pixelsPerInch)), 5, 30);
}

ui::ScreenMetrics displayMetrics() {
    ui::ScreenMetrics metrics = ui::screen().metrics();
    const wxSize size = wxGetDisplaySize();
    if (size.x > 0 && size.y > 0) {
        metrics.widthPixels = size.x;
        metrics.heightPixels = size.y;
    }
    // The display's resolution counts its own pixels; the toolkit's pixel, in which every window is placed and sized,
    // is the scale factor's number of them (GDK_SCALE), and the toolkit scales onto the display once.
    const wxSize ppi = wxGetDisplayPPI();
    const double scale = displayScaleFactor();
    metrics.twipsPerPixelX = twipsPerPixelAt(ppi.x / scale);
    metrics.twipsPerPixelY = twipsPerPixelAt((ppi.y > 0 ? ppi.y : ppi.x) / scale);
    if (const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X); bar > 0) metrics.scrollBarWidthPixels = bar;
    if (const int caption = wxSystemSettings::GetMetric(wxSYS_CAPTION_Y); caption > 0) metrics.captionHeightPixels = caption;
    if (const int click = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC); click > 0) metrics.doubleClickMilliseconds = click;
    if (const int row = tabRowHeight(); row > 0) metrics.tabRowHeightPixels = row;
    return metrics;
}

}  // namespace platform::desktop
