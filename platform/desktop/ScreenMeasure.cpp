// Screen metrics and text measure from the display.
#include "platform/desktop/ScreenMeasure.h"

#include <algorithm>
#include <cmath>

#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/settings.h>

#include "platform/desktop/ControlPeers.h"

namespace platform::desktop {

namespace {

// One small bitmap to measure with: the screen's fonts at the screen's resolution.
wxMemoryDC& measuringDC() {
    static wxBitmap bitmap(8, 8);
    static wxMemoryDC dc(bitmap);
    return dc;
}

int twipsPerPixel() { return std::max(1, ui::screen().twipsPerPixelX()); }

}  // namespace

int ScreenTextMetrics::textWidth(const std::string& text, const ui::Font& font) const {
    wxMemoryDC& dc = measuringDC();
    dc.SetFont(screenFont(font));
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(fromUtf8(text), &width, &height);
    return static_cast<int>(width) * twipsPerPixel();
}

int ScreenTextMetrics::textHeight(const std::string& text, const ui::Font& font) const {
    wxMemoryDC& dc = measuringDC();
    dc.SetFont(screenFont(font));
    wxCoord width = 0, height = 0;
    // An empty text is one line high, as the forms measure it.
    dc.GetMultiLineTextExtent(text.empty() ? wxString("X") : fromUtf8(text), &width, &height);
    return static_cast<int>(height) * twipsPerPixel();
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
    const wxSize ppi = wxGetDisplayPPI();
    metrics.twipsPerPixelX = twipsPerPixelAt(ppi.x);
    metrics.twipsPerPixelY = twipsPerPixelAt(ppi.y > 0 ? ppi.y : ppi.x);
    if (const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X); bar > 0) metrics.scrollBarWidthPixels = bar;
    if (const int caption = wxSystemSettings::GetMetric(wxSYS_CAPTION_Y); caption > 0) metrics.captionHeightPixels = caption;
    if (const int click = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC); click > 0) metrics.doubleClickMilliseconds = click;
    return metrics;
}

}  // namespace platform::desktop
