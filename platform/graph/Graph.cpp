// The graph control on a form.
#include "platform/graph/Graph.h"

#include <cmath>

namespace platform::graph {

namespace {
constexpr int kKeyEscape = 27;
// A notch of the wheel shows a quarter more or less.
constexpr double kWheelZoomStep = 1.25;
}  // namespace

Graph::Graph(ui::Form* form, std::string name, int index) : ui::Control(form, std::move(name), index) {
    ui::Control::setWidth(static_cast<int>(std::lround(GraphControl::Width())));
    ui::Control::setHeight(static_cast<int>(std::lround(GraphControl::Height())));
    // A press on a point is its hot hit; elsewhere on the plot it starts the zoom band.
    on(ui::Event::MouseDown, [this](ui::EventArgs& args) {
        if (args.button != ui::vbLeftButton) return;
        if (!GraphControl::mouseDown(args.x, args.y)) GraphControl::mouseZoomPress(args.x, args.y);
    });
    on(ui::Event::MouseMove, [this](ui::EventArgs& args) {
        if (zoomBandShown()) GraphControl::mouseZoomMove(args.x, args.y);
    });
    on(ui::Event::MouseUp, [this](ui::EventArgs& args) {
        if (args.button == ui::vbLeftButton) GraphControl::mouseZoomRelease(args.x, args.y);
        else if (args.button == ui::vbRightButton) ZoomReset();
    });
    on(ui::Event::Scroll, [this](ui::EventArgs& args) {
        if (args.item != 0) ZoomAround(args.x, args.y, std::pow(kWheelZoomStep, args.item));
    });
    on(ui::Event::KeyDown, [this](ui::EventArgs& args) {
        if (args.keyCode == kKeyEscape) ZoomReset();
    });
    on(ui::Event::DblClick, [this](ui::EventArgs&) { GraphControl::dblClick(); });
}

void Graph::setWidth(int twips) {
    ui::Control::setWidth(twips);
    GraphControl::setSize(twips, GraphControl::Height());
}

void Graph::setHeight(int twips) {
    ui::Control::setHeight(twips);
    GraphControl::setSize(GraphControl::Width(), twips);
}

void Graph::setSize(double widthTwips, double heightTwips) {
    GraphControl::setSize(widthTwips, heightTwips);
    ui::Control::setWidth(static_cast<int>(std::lround(GraphControl::Width())));
    ui::Control::setHeight(static_cast<int>(std::lround(GraphControl::Height())));
}

}  // namespace platform::graph
