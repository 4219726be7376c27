/*
 * Turns the name of a tool's picture into a square bitmap, and the bar's display settings into a
 * caption style. For an "art:" name toolBarPicture asks the theme first and falls back to
 * bitmapOfDrawing, which renders a display list with cairo and copies it pixel by pixel into a
 * toolkit image. toolBarCaptions reads the command bar alone. The functions share no state here,
 * so they need no order of calls.
 */
#include "platform/desktop/ToolBarPictures.h"

#include <algorithm>
#include <array>
#include <optional>

#include <cairo.h>

#include <wx/artprov.h>
#include <wx/image.h>

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/Renderer.h"

namespace platform::desktop {

wxBitmap bitmapOfDrawing(const std::string& name, int pixels) {
    const std::optional<canvas::DisplayList> drawing = canvas::pictureNames().drawing(name);
    if (!drawing || pixels <= 0) return wxNullBitmap;
    const canvas::Rect box = canvas::renderBox(*drawing);
    if (box.width() <= 0 || box.height() <= 0) return wxNullBitmap;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
    cairo_t* cr = cairo_create(surface);
    canvas::DisplayList clear = *drawing;
    clear.transparentBackground = true;
    // Cairo applies the transform added last to the points first: the box's corner moves to the
    // origin, then the box is scaled. Each axis has its own factor, so a drawing that is not
    // square is stretched to fill the square.
    cairo_scale(cr, pixels / box.width(), pixels / box.height());
    cairo_translate(cr, -box.left, -box.top);
    canvas::renderDisplayList(cr, clear, 1.0);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied native-endian ARGB; the toolkit's image wants plain RGB and alpha apart.
    wxImage image(pixels, pixels);
    image.InitAlpha();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            const uint32_t argb = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            const int a = static_cast<int>(argb >> 24);
            // Undoes the premultiplication: with alpha 128 a stored 64 becomes 64 * 255 / 128 =
            // 127. Alpha 0 would divide by zero, and the cap keeps the result within a byte.
            auto plain = [a](uint32_t c) { return static_cast<unsigned char>(a == 0 ? 0 : std::min(255u, (c & 0xFF) * 255u / a)); };
            image.SetRGB(x, y, plain(argb >> 16), plain(argb >> 8), plain(argb));
            image.SetAlpha(x, y, static_cast<unsigned char>(a));
        }
    cairo_surface_destroy(surface);
    return wxBitmap(image);
}

wxBitmap toolBarPicture(const std::string& name, int pixels) {
    if (name.rfind("art:", 0) != 0) return bitmapOfDrawing(name, pixels);
    const std::string art = name.substr(4);
    // Newer themes keep only the symbolic form of many standard icons.
    for (const std::string& id : {art, art + "-symbolic"}) {
        wxBitmap themed = wxArtProvider::GetBitmap(wxString::FromUTF8(id.c_str()), wxART_TOOLBAR, wxSize(pixels, pixels));
        if (themed.IsOk()) return themed;
    }
    return bitmapOfDrawing("command:" + art, pixels);
}

ToolCaptions toolBarCaptions(const ui::CommandBar& bar, const std::vector<int>& toolIds) {
    std::array<int, 2> display{0, 0};
    bool found = false;
    for (int id : toolIds) {
        for (const std::string& band : bar.bandNames()) {
            const ui::Band& b = bar.band(band);
            // A band counts only when it holds the tool and has a display entry for it; otherwise
            // the next band is tried, then the next tool.
            if (std::find(b.tools.begin(), b.tools.end(), id) == b.tools.end() || !b.toolDisplay.count(id)) continue;
            display = bar.bandToolDisplay(band, id);
            found = true;
            break;
        }
        if (found) break;
    }
    // Display styles: 0 the default look (a picture, or the text of a tool without one), 1 text only, 3 picture
    // and text; the caption stands at the right with position 2, else below.
    if (display[0] == 1) return ToolCaptions::Only;
    if (display[0] == 3) return display[1] == 2 ? ToolCaptions::Right : ToolCaptions::Below;
    return ToolCaptions::None;
}

}  // namespace platform::desktop
