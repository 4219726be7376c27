#include "platform/desktop/PaintedPeers.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <cairo.h>

#include <wx/dcclient.h>
#include <wx/graphics.h>

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/Renderer.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Observable.h"

namespace platform::desktop {

namespace {

class PaintedPeer : public ControlPeer {
public:
    PaintedPeer(FormWindow& window, ui::Control& control) : ControlPeer(window, control) {
        panel_ = new wxPanel(parentWidgetOf(window, control), wxID_ANY, placeOf(control), wxDefaultSize,
                             wxFULL_REPAINT_ON_RESIZE);
        panel_->SetBackgroundStyle(wxBG_STYLE_PAINT);
        panel_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { paint(); });
        // An image on a form is often a button of its own (a check list's marks, a tool picture).
        panel_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { act<ui::Control>([](ui::Control& c) { ui::NativeInput::clicked(c); }); });
        panel_->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) {
            act<ui::Control>([](ui::Control& c) { ui::NativeInput::doubleClicked(c); });
        });
    }
    wxWindow* widget() const override { return panel_; }

    void sync() override {
        if (!control_) return;
        syncCommon(panel_);
        // The window is brought up to date after every command: nothing is drawn anew while nothing changed.
        const std::uint64_t changes = ui::Observable::changeCount();
        const bool anew = !drawing_ || changes != drawnAt_;
        if (anew) {
            drawnAt_ = changes;
            drawing_ = canvas::DrawingOfControl(*control_, canvas::pictureNames());
            if (drawing_) drawing_->picture.transparentBackground = true;
        }
        if (!drawing_) return;
        // A line's panel covers its two ends, not the control's rectangle.
        const wxPoint corner = placeOf(*control_);
        const wxPoint at(corner.x + toPixels(drawing_->left - control_->left()),
                         corner.y + toPixels(drawing_->top - control_->top()));
        const wxSize size(std::max(1, toPixels(drawing_->width)), std::max(1, toPixels(drawing_->height)));
        if (panel_->GetPosition() != at || panel_->GetSize() != size) panel_->SetSize(wxRect(at, size));
        if (anew) panel_->Refresh(false);
    }

private:
    void paint() {
        wxPaintDC dc(panel_);
        if (!control_ || !drawing_) return;
        std::unique_ptr<wxGraphicsContext> context(wxGraphicsRenderer::GetCairoRenderer()->CreateContext(dc));
        if (!context) return;
        auto* cr = static_cast<cairo_t*>(context->GetNativeContext());
        if (!cr) return;
        // The window's own back colour behind the drawing: the theme's, as the frame or form around it shows it.
        const wxColour back = panel_->GetParent() ? panel_->GetParent()->GetBackgroundColour() : panel_->GetBackgroundColour();
        cairo_set_source_rgb(cr, back.Red() / 255.0, back.Green() / 255.0, back.Blue() / 255.0);
        cairo_paint(cr);
        canvas::renderDisplayList(cr, drawing_->picture, 1.0 / toTwips(1));
    }

    wxPanel* panel_;
    std::optional<canvas::ControlDrawing> drawing_;
    std::uint64_t drawnAt_ = 0;
};

}  // namespace

std::unique_ptr<ControlPeer> makePaintedPeer(FormWindow& window, ui::Control& control) {
    if (dynamic_cast<ui::Image*>(&control) || dynamic_cast<ui::Line*>(&control) || dynamic_cast<ui::Shape*>(&control))
        return std::make_unique<PaintedPeer>(window, control);
    return nullptr;
}

}  // namespace platform::desktop
