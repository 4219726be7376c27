// Picture boxes painted through cairo: a kept picture copied on every paint, the drag feedback over it, and the
// mouse, wheel, keys, tool tips and drags of the controls painted on the box.
#include "platform/desktop/SurfacePeer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <dlfcn.h>

#include <wx/dcclient.h>
#include <wx/graphics.h>

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/BoxPictureLayers.h"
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

int surfacePeerShiftOf(const wxMouseEvent& e) {
    return (e.ShiftDown() ? ui::vbShiftMask : 0) | (e.ControlDown() ? ui::vbCtrlMask : 0) | (e.AltDown() ? ui::vbAltMask : 0);
}

// A press becomes a drag once the mouse went this many pixels from where it was pressed.
constexpr int kDragThresholdPixels = 4;

// The surface peers by their panels, for a drop that ends over another box.
std::map<wxWindow*, SurfacePeer*>& surfacePeers() {
    static std::map<wxWindow*, SurfacePeer*> peers;
    return peers;
}

void paintBackColour(cairo_t* cr, std::int32_t colour) {
    const std::uint32_t back = ui::displayedColor(colour);
    cairo_set_source_rgb(cr, (back & 0xFF) / 255.0, ((back >> 8) & 0xFF) / 255.0, ((back >> 16) & 0xFF) / 255.0);
    cairo_paint(cr);
}

// The box's picture as the kept pixels show it, drawn from the surface's record where it stands.
void renderKeptPicture(cairo_t* cr, const ui::Control& box, double twipsToDevice, const canvas::TwipsArea* within = nullptr) {
    const canvas::BoxPictureLayers layers = canvas::BoxPictureInLayers(box, within);
    canvas::renderOnRaster(cr, layers.under, twipsToDevice, canvas::ScreenLayer::Kept);
    if (layers.record) canvas::renderItemsOnRaster(cr, *layers.record, twipsToDevice, canvas::ScreenLayer::Kept);
    canvas::renderOnRaster(cr, layers.over, twipsToDevice, canvas::ScreenLayer::Kept);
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
    panel_->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) { wheel(e); });
    bindKeys(*this, panel_, TypedCharacters::AsKey);
    surfacePeers()[panel_] = this;
    // The toolkit deletes the panel with its window, which may go before the peer does (a dialog closed while the
    // peers of its window wait to go): a paint asked later must not reach it.
    panel_->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
        e.Skip();
        if (e.GetEventObject() == panel_) forgetPanel();
    });
}

void SurfacePeer::forgetPanel() {
    if (auto it = surfacePeers().find(panel_); it != surfacePeers().end() && it->second == this) surfacePeers().erase(it);
}

SurfacePeer::~SurfacePeer() {
    forgetPanel();
    if (kept_) cairo_surface_destroy(kept_);
    if (overlaid_) cairo_surface_destroy(overlaid_);
}

SurfacePeer* SurfacePeer::of(wxWindow* window) {
    for (; window; window = window->GetParent())
        if (auto it = surfacePeers().find(window); it != surfacePeers().end()) return it->second;
    return nullptr;
}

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
    repaintPending_ = true;
    panel_->Refresh(false);
}

void SurfacePeer::paintAsked() {
    std::vector<wxWindow*> pending;
    for (const auto& [panel, peer] : surfacePeers())
        if (peer->repaintPending_ && panel->IsShownOnScreen()) pending.push_back(panel);
    // Looked up again before each: a paint may close a window and its boxes with it.
    for (wxWindow* panel : pending)
        if (surfacePeers().count(panel) > 0) panel->Update();
}

void SurfacePeer::paintNow() {
    panel_->Refresh(false);
    panel_->Update();
}

void SurfacePeer::updateKeptPicture(int width, int height) {
    ui::Control& box = *control_;
    const bool sameSize = kept_ && cairo_image_surface_get_width(kept_) == width && cairo_image_surface_get_height(kept_) == height;
    const std::uint64_t count = canvas::BoxChangeCount(box);
    if (keptValid_ && sameSize && count == keptCount_) return;
    // Something changed somewhere: the picture is drawn anew only when it is its own (not the drag feedback alone).
    const std::uint64_t signature = canvas::BoxPictureSignature(box);
    keptCount_ = count;
    const canvas::Canvas* surface = canvas::surfaceOf(box);
    const double shiftX = surface ? surface->shiftedTwipsX() : 0.0, shiftY = surface ? surface->shiftedTwipsY() : 0.0;
    if (keptValid_ && sameSize && signature == keptSignature_) {
        // Only the view moved: the kept pixels move with it and the strips it uncovered are drawn.
        const double pixel = toTwips(1);
        const double dx = (shiftX - keptShiftX_) / pixel, dy = (shiftY - keptShiftY_) / pixel;
        if (dx == 0.0 && dy == 0.0) return;
        keptShiftX_ = shiftX;
        keptShiftY_ = shiftY;
        if (dx == std::round(dx) && dy == std::round(dy) && std::abs(dx) < width && std::abs(dy) < height) {
            moveKeptPixels(static_cast<int>(dx), static_cast<int>(dy));
            ++keptMoves_;
            return;
        }
        // Moved a window or more: no pixel is kept, but the places still hold, and the window's part is drawn from
        // what meets it instead of a walk over the whole network.
        cairo_t* cr = cairo_create(kept_);
        paintBackColour(cr, box.backColor());
        const bool drawn = drawFromPlaces(cr, width, height);
        cairo_destroy(cr);
        if (drawn) {
            cairo_surface_flush(kept_);
            ++keptRenders_;
            return;
        }
    }
    keptSignature_ = signature;
    places_.reset();
    keptShiftX_ = shiftX;
    keptShiftY_ = shiftY;
    keptValid_ = true;
    if (!sameSize) {
        if (kept_) cairo_surface_destroy(kept_);
        kept_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    }
    cairo_t* cr = cairo_create(kept_);
    // The box's own colour where the picture does not reach.
    paintBackColour(cr, box.backColor());
    cairo_destroy(cr);
    // A large network's long pipes take most of a full redraw: its rows are drawn in bands at once.
    canvas::renderLayersOnImage(kept_, canvas::BoxPictureInLayers(box), 1.0 / toTwips(1), canvas::ScreenLayer::Kept);
    cairo_surface_flush(kept_);
    ++keptRenders_;
}

void SurfacePeer::moveKeptPixels(int dx, int dy) {
    const int width = cairo_image_surface_get_width(kept_), height = cairo_image_surface_get_height(kept_);
    const int stride = cairo_image_surface_get_stride(kept_);
    cairo_surface_flush(kept_);
    unsigned char* data = cairo_image_surface_get_data(kept_);
    // Rows moved in the order that never overwrites a row still to be read; within a row memmove takes care of it.
    const int rows = height - std::abs(dy), bytes = (width - std::abs(dx)) * 4;
    const int fromX = std::max(0, -dx) * 4, toX = std::max(0, dx) * 4;
    for (int i = 0; i < rows; ++i) {
        const int to = dy > 0 ? height - 1 - i : i;
        const int from = to - dy;
        std::memmove(data + to * stride + toX, data + from * stride + fromX, static_cast<std::size_t>(bytes));
    }
    cairo_surface_mark_dirty(kept_);
    // The strips the move uncovered, drawn from the picture as a whole drawing would draw them there.
    cairo_t* cr = cairo_create(kept_);
    if (dx != 0) cairo_rectangle(cr, dx > 0 ? 0 : width + dx, 0, std::abs(dx), height);
    if (dy != 0) cairo_rectangle(cr, 0, dy > 0 ? 0 : height + dy, width, std::abs(dy));
    cairo_clip(cr);
    paintBackColour(cr, control_->backColor());
    // Only what meets the strips is visited: a large network holds tens of thousands of items, icons and labels.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    const double pixel = toTwips(1);
    const canvas::TwipsArea strips{(x1 - 1) * pixel, (y1 - 1) * pixel, (x2 + 1) * pixel, (y2 + 1) * pixel};
    if (!drawFromPlaces(cr, strips)) renderKeptPicture(cr, *control_, 1.0 / pixel, &strips);
    cairo_destroy(cr);
    cairo_surface_flush(kept_);
}

bool SurfacePeer::drawFromPlaces(cairo_t* cr, const canvas::TwipsArea& area) {
    if (!places_) places_ = std::make_unique<canvas::BoxPlaceIndex>(*control_);
    canvas::BoxPictureLayers layers;
    if (!places_->layersWithin(*control_, area, layers, stripItems_)) {
        places_.reset();
        return false;
    }
    const double twipsToDevice = 1.0 / toTwips(1);
    canvas::renderOnRaster(cr, layers.under, twipsToDevice, canvas::ScreenLayer::Kept);
    canvas::renderItemsOnRaster(cr, *layers.record, stripItems_, twipsToDevice, canvas::ScreenLayer::Kept);
    canvas::renderOnRaster(cr, layers.over, twipsToDevice, canvas::ScreenLayer::Kept);
    return true;
}

bool SurfacePeer::drawFromPlaces(cairo_t* cr, int width, int height) {
    const double pixel = toTwips(1);
    return drawFromPlaces(cr, canvas::TwipsArea{-pixel, -pixel, (width + 1) * pixel, (height + 1) * pixel});
}

cairo_surface_t* SurfacePeer::withOverlay() {
    const canvas::Canvas* surface = canvas::surfaceOf(*control_);
    if (!surface) return kept_;
    canvas::DisplayList overlay;
    overlay.transparentBackground = true;
    for (const canvas::Primitive& p : surface->items())
        if (canvas::isXorMode(p.drawMode)) overlay.items.push_back(p);
    if (overlay.items.empty()) return kept_;
    // Combined with the kept pixels in memory: the window's own surface need not know the exclusive-or's blend.
    const int w = cairo_image_surface_get_width(kept_), h = cairo_image_surface_get_height(kept_);
    if (!overlaid_ || cairo_image_surface_get_width(overlaid_) != w || cairo_image_surface_get_height(overlaid_) != h) {
        if (overlaid_) cairo_surface_destroy(overlaid_);
        overlaid_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    }
    cairo_t* cr = cairo_create(overlaid_);
    cairo_set_source_surface(cr, kept_, 0.0, 0.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    canvas::renderOnRaster(cr, overlay, 1.0 / toTwips(1), canvas::ScreenLayer::Overlay);
    cairo_destroy(cr);
    cairo_surface_flush(overlaid_);
    return overlaid_;
}

void SurfacePeer::paint() {
    wxPaintDC dc(panel_);
    if (!control_) return;
    paintedCount_ = canvas::BoxChangeCount(*control_);
    repaintPending_ = false;
    ++paints_;
    const wxSize size = panel_->GetClientSize();
    if (!allVectors_) updateKeptPicture(size.x, size.y);
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsRenderer::GetCairoRenderer()->CreateContext(dc));
    if (!context) return;
    auto* cr = static_cast<cairo_t*>(context->GetNativeContext());
    if (!cr) return;
    if (allVectors_) {
        keptValid_ = false;
        paintBackColour(cr, control_->backColor());
        canvas::renderDisplayList(cr, canvas::BoxPicture(*control_), 1.0 / toTwips(1));
        return;
    }
    cairo_save(cr);
    cairo_set_source_surface(cr, withOverlay(), 0.0, 0.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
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

std::pair<float, float> SurfacePeer::pointFor(const ui::Control& target, int xTwips, int yTwips) const {
    // The box's events are in its surface's scale; a painted control's in twips from its own corner.
    if (&target == control_) {
        if (const canvas::Canvas* surface = canvas::surfaceOf(target))
            return {static_cast<float>(surface->fromTwipsX(xTwips)), static_cast<float>(surface->fromTwipsY(yTwips))};
        return {static_cast<float>(xTwips), static_cast<float>(yTwips)};
    }
    return {static_cast<float>(xTwips - target.left()), static_cast<float>(yTwips - target.top())};
}

bool SurfacePeer::stillThere(const ui::Control* control) const {
    if (!control || !control_) return false;
    if (control == control_) return true;
    const auto& controls = control_->form()->controls();
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

void SurfacePeer::showToolTipAt(const ui::Control* under) {
    const ui::Control* tipped = under ? under : control_;
    if (tipped == tipOf_) return;
    tipOf_ = tipped;
    const std::string& text = tipped ? tipped->toolTipText() : std::string();
    if (text.empty()) panel_->UnsetToolTip();
    else panel_->SetToolTip(wxString::FromUTF8(text.c_str()));
    // The toolkit decided about a tip when the motion that brought the pointer here arrived, before the tip was
    // set: without asking again it shows the tip only after the pointer moves once more, which a person resting on
    // a picture waits for in vain.
    using Query = void (*)(void*);
    static const auto query = reinterpret_cast<Query>(dlsym(RTLD_DEFAULT, "gtk_widget_trigger_tooltip_query"));
    if (query && panel_->GetHandle()) query(panel_->GetHandle());
}

void SurfacePeer::mouse(wxMouseEvent& e) {
    if (!control_) return;
    ui::Control& box = *control_;
    const int xTwips = toTwips(e.GetX()), yTwips = toTwips(e.GetY());
    if (captured_ && !stillThere(captured_)) captured_ = nullptr;
    // A window opened from a press (a double click's dialog) runs a loop of its own, which takes the release: a press
    // or a move with no other button held finds that press over, or it would go to the control of the old one.
    if ((e.ButtonDown() || e.Moving()) && (heldButtons(e) & ~buttonOf(e)) == 0) {
        captured_ = nullptr;
        afterDoubleClick_ = false;
    }
    if (dragSource_ && !stillThere(dragSource_)) dragSource_ = nullptr, dragging_ = false;
    ui::Control* under = paintedControlAt(xTwips, yTwips);
    ui::Control* target = captured_ ? captured_ : under;
    if (!target) target = &box;
    const auto [x, y] = pointFor(*target, xTwips, yTwips);
    const int shift = surfacePeerShiftOf(e);
    if (e.ButtonDown()) {
        panel_->SetFocus();
        captured_ = target;
        dragging_ = false;
        dragSource_ = e.LeftDown() && target != &box && canvas::isDraggedAutomatically(*target) ? target : nullptr;
        dragStart_ = e.GetPosition();
        guarded([&, x = x, y = y] { ui::NativeInput::pressed(*target, buttonOf(e), shift, x, y); });
    } else if (e.ButtonUp()) {
        captured_ = nullptr;
        if (dragSource_ && dragging_ && e.LeftUp()) {
            // A drag ends in a drop where the mouse is let go; the dragged control gets no release or click.
            panel_->SetCursor(wxNullCursor);
            const wxPoint at = panel_->ClientToScreen(e.GetPosition());
            dragging_ = false;
            dropAt(at);
            dragSource_ = nullptr;
            return;
        }
        dragSource_ = nullptr;
        const bool click = e.LeftUp() && !afterDoubleClick_;
        afterDoubleClick_ = false;
        guarded([&, x = x, y = y] {
            ui::NativeInput::released(*target, buttonOf(e), shift, x, y);
            if (click) ui::NativeInput::clickCompleted(*target);
        });
    } else if (e.ButtonDClick()) {
        // The second press of a double click: DblClick instead of MouseDown, and its release raises no Click.
        afterDoubleClick_ = true;
        captured_ = target;
        guarded([&] { ui::NativeInput::doubleClickCompleted(*target); });
    } else if (e.Dragging() || e.Moving()) {
        showToolTipAt(under);
        if (dragSource_ && e.LeftIsDown()) {
            const wxPoint moved = e.GetPosition() - dragStart_;
            if (!dragging_ && std::max(std::abs(moved.x), std::abs(moved.y)) >= kDragThresholdPixels) {
                dragging_ = true;
                panel_->SetCursor(wxCursor(wxCURSOR_HAND));
            }
            if (dragging_) return;
        }
        guarded([&, x = x, y = y] { ui::NativeInput::moved(*target, heldButtons(e), shift, x, y); });
    }
}

void SurfacePeer::dropAt(const wxPoint& screenPoint) {
    ui::Control* source = dragSource_;
    SurfacePeer* peer = of(wxFindWindowAtPoint(screenPoint));
    if (!source || !peer || !peer->control_) return;
    ui::Control& box = *peer->control_;
    const wxPoint local = peer->panel_->ScreenToClient(screenPoint);
    const int xTwips = toTwips(local.x), yTwips = toTwips(local.y);
    ui::Control* target = peer->paintedControlAt(xTwips, yTwips);
    if (!target || target == source) target = &box;
    const auto [x, y] = peer->pointFor(*target, xTwips, yTwips);
    guarded([&, x = x, y = y] { ui::NativeInput::dropped(*source, *target, x, y); });
}

void SurfacePeer::wheel(wxMouseEvent& e) {
    if (!control_ || e.GetWheelDelta() == 0) return;
    const int notches = e.GetWheelRotation() / e.GetWheelDelta();
    if (notches == 0) return;
    int shift = surfacePeerShiftOf(e);
    // A sideways wheel scrolls across, as the wheel does with Shift.
    if (e.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) shift |= ui::vbShiftMask;
    ui::Control& box = *control_;
    float x = static_cast<float>(toTwips(e.GetX())), y = static_cast<float>(toTwips(e.GetY()));
    if (const canvas::Canvas* surface = canvas::surfaceOf(box)) {
        x = static_cast<float>(surface->fromTwipsX(x));
        y = static_cast<float>(surface->fromTwipsY(y));
    }
    guarded([&] { ui::NativeInput::wheeled(box, notches, shift, x, y); });
}

}  // namespace platform::desktop
