// Picture boxes painted through cairo.
#include "platform/desktop/SurfacePeer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/Renderer.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/SystemColors.h"

namespace platform::desktop {

namespace {

int buttonOf(const wxMouseEvent& e) {
    if (e.LeftIsDown() || e.LeftDown() || e.LeftUp() || e.LeftDClick()) return ui::vbLeftButton;
    if (e.RightIsDown() || e.RightDown() || e.RightUp()) return ui::vbRightButton;
    if (e.MiddleIsDown() || e.MiddleDown() || e.MiddleUp()) return ui::vbMiddleButton;
    return 0;
}

int heldButtons(const wxMouseEvent& e) {
    return (e.LeftIsDown() ? ui::vbLeftButton : 0) | (e.RightIsDown() ? ui::vbRightButton : 0) |
           (e.MiddleIsDown() ? ui::vbMiddleButton : 0);
}

int shiftOf(const wxMouseEvent& e) {
    return (e.ShiftDown() ? ui::vbShiftMask : 0) | (e.ControlDown() ? ui::vbCtrlMask : 0) | (e.AltDown() ? ui::vbAltMask : 0);
}

}  // namespace

SurfacePeer::SurfacePeer(FormWindow& window, ui::PictureBox& box) : ControlPeer(window, box) {
    panel_ = new wxPanel(parentWidgetOf(window, box), wxID_ANY, placeOf(box), wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS);
    // Everything is painted in the paint handler: no erasing in between, so a repaint does not flicker.
    panel_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    panel_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { paint(); });
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                      wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MOTION})
        panel_->Bind(type, [this](wxMouseEvent& e) { mouse(e); });
}

SurfacePeer::~SurfacePeer() = default;

void SurfacePeer::sync() {
    if (!control_) return;
    syncCommon(panel_);
    repaintIfChanged();
}

void SurfacePeer::repaintIfChanged() {
    if (!control_) return;
    const std::uint64_t count = canvas::BoxChangeCount(*control_);
    if (count == paintedCount_ || count == askedCount_) return;
    askedCount_ = count;
    ++repaintsAsked_;
    panel_->Refresh(false);
}

void SurfacePeer::paint() {
    wxPaintDC dc(panel_);
    if (!control_) return;
    paintedCount_ = canvas::BoxChangeCount(*control_);
    ++paints_;
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsRenderer::GetCairoRenderer()->CreateContext(dc));
    if (!context) return;
    auto* cr = static_cast<cairo_t*>(context->GetNativeContext());
    if (!cr) return;
    // The box's own colour where the picture does not reach.
    const std::uint32_t back = ui::displayedColor(control_->backColor());
    cairo_set_source_rgb(cr, (back & 0xFF) / 255.0, ((back >> 8) & 0xFF) / 255.0, ((back >> 16) & 0xFF) / 255.0);
    cairo_paint(cr);
    canvas::renderDisplayList(cr, canvas::BoxPicture(*control_), 1.0 / toTwips(1));
}

ui::Control* SurfacePeer::paintedControlAt(int xTwips, int yTwips) const {
    const ui::Form* form = control_ ? control_->form() : nullptr;
    if (!form) return nullptr;
    ui::Control* best = nullptr;
    for (ui::Control* c : form->controls()) {
        if (!c || c->container() != control_ || !c->visible() || !isPaintedOnBox(*c) || !c->isEffectivelyEnabled()) continue;
        if (xTwips < c->left() || xTwips >= c->left() + c->width() || yTwips < c->top() || yTwips >= c->top() + c->height())
            continue;
        if (!best || c->zOrder() >= best->zOrder()) best = c;
    }
    return best;
}

void SurfacePeer::mouse(wxMouseEvent& e) {
    if (!control_) return;
    ui::Control& box = *control_;
    const int xTwips = toTwips(e.GetX()), yTwips = toTwips(e.GetY());
    if (captured_ && captured_ != &box) {
        // A handler may have removed the control that took the press.
        const auto& controls = box.form()->controls();
        if (std::find(controls.begin(), controls.end(), captured_) == controls.end()) captured_ = nullptr;
    }
    ui::Control* target = captured_ ? captured_ : paintedControlAt(xTwips, yTwips);
    if (!target) target = &box;
    // The box's events are in its surface's scale; a painted control's in twips from its own corner.
    float x = static_cast<float>(xTwips), y = static_cast<float>(yTwips);
    if (target == &box) {
        if (const canvas::Canvas* surface = canvas::surfaceOf(box)) {
            x = static_cast<float>(surface->fromTwipsX(xTwips));
            y = static_cast<float>(surface->fromTwipsY(yTwips));
        }
    } else {
        x -= static_cast<float>(target->left());
        y -= static_cast<float>(target->top());
    }
    const int shift = shiftOf(e);
    if (e.ButtonDown()) {
        panel_->SetFocus();
        captured_ = target;
        guarded([&] { ui::NativeInput::pressed(*target, buttonOf(e), shift, x, y); });
    } else if (e.ButtonUp()) {
        captured_ = nullptr;
        const bool click = e.LeftUp() && !afterDoubleClick_;
        afterDoubleClick_ = false;
        guarded([&] {
            ui::NativeInput::released(*target, buttonOf(e), shift, x, y);
            if (click) ui::NativeInput::clickCompleted(*target);
        });
    } else if (e.ButtonDClick()) {
        // The second press of a double click: DblClick instead of MouseDown, and its release raises no Click.
        afterDoubleClick_ = true;
        captured_ = target;
        guarded([&] { ui::NativeInput::doubleClickCompleted(*target); });
    } else if (e.Dragging() || e.Moving()) {
        guarded([&] { ui::NativeInput::moved(*target, heldButtons(e), shift, x, y); });
    }
}

}  // namespace platform::desktop
