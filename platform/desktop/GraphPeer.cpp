// The graph control on screen: a panel that paints the graph's picture as the headless renderer draws it, repainted
// when the graph made a new picture, with the mouse going to the control as on a picture box.
#include <memory>

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>

#include "platform/canvas/Renderer.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/MorePeers.h"
#include "platform/graph/Graph.h"
#include "platform/ui/NativeInput.h"

namespace platform::desktop {

namespace {

class GraphPeer : public ControlPeer {
public:
    GraphPeer(FormWindow& window, graph::Graph& graph) : ControlPeer(window, graph) {
        panel_ = new wxPanel(parentWidgetOf(window, graph), wxID_ANY, placeOf(graph), wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS);
        panel_->SetBackgroundStyle(wxBG_STYLE_PAINT);
        panel_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { paint(); });
        for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MOTION})
            panel_->Bind(type, [this](wxMouseEvent& e) { mouse(e); });
        panel_->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) { wheel(e); });
        bindKeys(*this, panel_, TypedCharacters::AsKey);
    }
    wxWindow* widget() const override { return panel_; }
    void sync() override {
        if (!control_) return;
        syncCommon(panel_);
        idle();
    }
    // The graph draws a new picture after each change of its data or look: the panel repaints when it has one.
    void idle() override {
        auto* graph = dynamic_cast<graph::Graph*>(control_);
        if (!graph) return;
        const canvas::DisplayList* now = graph->Picture().get();
        if (now == shown_) return;
        shown_ = now;
        panel_->Refresh(false);
    }

private:
    void paint() {
        wxPaintDC dc(panel_);
        auto* graph = dynamic_cast<graph::Graph*>(control_);
        if (!graph) return;
        const std::shared_ptr<const canvas::DisplayList> picture = graph->Picture();
        shown_ = picture.get();
        std::unique_ptr<wxGraphicsContext> context(wxGraphicsRenderer::GetCairoRenderer()->CreateContext(dc));
        auto* cr = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
        if (!cr) return;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        if (picture) canvas::renderDisplayList(cr, *picture, 1.0 / toTwips(1));
    }
    void mouse(wxMouseEvent& e) {
        if (!control_) return;
        ui::Control& graph = *control_;
        const float x = static_cast<float>(toTwips(e.GetX())), y = static_cast<float>(toTwips(e.GetY()));
        const int button = e.LeftDown() || e.LeftUp() || e.LeftDClick() ? ui::vbLeftButton
                           : e.RightDown() || e.RightUp()               ? ui::vbRightButton
                                                                        : (e.LeftIsDown() ? ui::vbLeftButton : 0);
        const int shift = shiftOf(e);
        // A window opened from a double click (a message box, Select Graph Data) runs a loop of its own, which takes
        // the release of the second press: a press or a move with the left button no longer held finds that double
        // click over, or the next click would end in no Click.
        if ((e.ButtonDown() || e.Moving()) && (e.LeftDown() || !e.LeftIsDown())) afterDoubleClick_ = false;
        if (e.ButtonDown()) {
            panel_->SetFocus();
            guarded([&] { ui::NativeInput::pressed(graph, button, shift, x, y); });
        } else if (e.ButtonUp()) {
            // The release after a double click's second press makes no click of its own.
            const bool click = e.LeftUp() && !afterDoubleClick_;
            afterDoubleClick_ = false;
            guarded([&] {
                ui::NativeInput::released(graph, button, shift, x, y);
                if (click) ui::NativeInput::clickCompleted(graph);
            });
        } else if (e.ButtonDClick()) {
            afterDoubleClick_ = true;
            guarded([&] { ui::NativeInput::doubleClickCompleted(graph); });
        } else if (e.Dragging() || e.Moving()) {
            guarded([&] { ui::NativeInput::moved(graph, e.LeftIsDown() ? ui::vbLeftButton : 0, shift, x, y); });
        }
        if (control_) idle();
    }
    // The wheel zooms the graph around the pointer.
    void wheel(wxMouseEvent& e) {
        if (!control_ || e.GetWheelDelta() == 0 || e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return;
        const int notches = e.GetWheelRotation() / e.GetWheelDelta();
        if (notches == 0) return;
        ui::Control& graph = *control_;
        const float x = static_cast<float>(toTwips(e.GetX())), y = static_cast<float>(toTwips(e.GetY()));
        guarded([&] { ui::NativeInput::wheeled(graph, notches, shiftOf(e), x, y); });
        if (control_) idle();
    }
    wxPanel* panel_;
    const canvas::DisplayList* shown_ = nullptr;
    bool afterDoubleClick_ = false;
};

}  // namespace

std::unique_ptr<ControlPeer> makeGraphPeer(FormWindow& window, ui::Control& control) {
    if (auto* graph = dynamic_cast<graph::Graph*>(&control)) return std::make_unique<GraphPeer>(window, *graph);
    return nullptr;
}

}  // namespace platform::desktop
