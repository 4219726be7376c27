// Sliders and progress bars, and the way to the peers of the larger controls.
#include "platform/desktop/MorePeers.h"

#include <algorithm>
#include <cmath>

#include <wx/gauge.h>
#include <wx/slider.h>

#include "platform/desktop/DesktopWindows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NativeInput.h"

namespace platform::desktop {

namespace {

class SliderPeer : public ControlPeer {
public:
    // The orientation is settled here, from the control's shape as the widget is made: a square
    // one lies horizontal, and sync() does not turn it later.
    SliderPeer(FormWindow& window, ui::Slider& slider) : ControlPeer(window, slider) {
        const long style = slider.width() >= slider.height() ? wxSL_HORIZONTAL : wxSL_VERTICAL;
        slider_ = new wxSlider(parentWidgetOf(window, slider), wxID_ANY, 0, 0, 1, placeOf(slider), wxDefaultSize,
                               style | wxSL_AUTOTICKS);
        // The thumb moves as the person drags; the control hears of the value once it is let go or stepped.
        slider_->Bind(wxEVT_SCROLL_CHANGED, [this](wxScrollEvent& e) { movedTo(e.GetPosition()); });
        for (auto type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                          wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM})
            slider_->Bind(type, [this](wxScrollEvent& e) { movedTo(e.GetPosition()); });
        // One movement can arrive through several of these bindings; movedTo() drops a repeat once
        // the control holds the value.
        slider_->Bind(wxEVT_SLIDER, [this](wxCommandEvent& e) { movedTo(e.GetInt()); });
        // Arrows and page keys step the control as its own keys do.
        bindKeys(*this, slider_, TypedCharacters::AsKey);
    }
    wxWindow* widget() const override { return slider_; }
    void sync() override {
        auto* slider = static_cast<ui::Slider*>(control_);
        if (!slider) return;
        // While this stands, movedTo() returns at once, so an event raised by the writes below is
        // not taken for a person's input.
        FormWindow::Applying applying(window_);
        syncCommon(slider_);
        // The control's ends may come in either order, but the widget wants the lower first and a
        // range that is not empty: 10 and 0 give 0 to 10, 5 and 5 give 5 to 6.
        const int low = std::min(slider->min(), slider->max()), high = std::max(slider->min(), slider->max());
        if (slider_->GetMin() != low || slider_->GetMax() != high) slider_->SetRange(low, std::max(high, low + 1));
        // Set after the range, because the widget keeps its value within the range it has at that
        // moment.
        if (slider_->GetValue() != slider->value()) slider_->SetValue(slider->value());
        slider_->SetTickFreq(std::max(1, slider->tickFrequency()));
        slider_->SetLineSize(std::max(1, slider->smallChange()));
        slider_->SetPageSize(std::max(1, slider->largeChange()));
    }

private:
    void movedTo(int value) {
        if (window_.applying()) return;
        auto* slider = static_cast<ui::Slider*>(control_);
        if (!slider || slider->value() == value) return;
        // Goes in as a person's scrolling rather than as a plain assignment to the control.
        act<ui::RangeControl>([value](ui::RangeControl& range) { ui::NativeInput::scrolled(range, value); });
    }
    wxSlider* slider_;
};

class ProgressPeer : public ControlPeer {
public:
    ProgressPeer(FormWindow& window, ui::ProgressBar& bar) : ControlPeer(window, bar) {
        const long style = bar.width() >= bar.height() ? wxGA_HORIZONTAL : wxGA_VERTICAL;
        gauge_ = new wxGauge(parentWidgetOf(window, bar), wxID_ANY, kSteps, placeOf(bar), wxDefaultSize, style);
    }
    wxWindow* widget() const override { return gauge_; }
    // Needs no Applying of its own around the gauge's value: a gauge only shows, and nothing here
    // listens to it.
    void sync() override {
        auto* bar = static_cast<ui::ProgressBar*>(control_);
        if (!bar) return;
        syncCommon(gauge_);
        // The control's range is any pair of doubles; the gauge shows the share of it.
        const double span = bar->max() - bar->min();
        // An empty or reversed range shows an empty gauge and avoids dividing by zero; a value
        // outside the range stops at the nearer end. With 0 to 8 and a value of 3 the share is
        // 0.375, so 375 steps.
        const double share = span > 0 ? std::clamp((bar->value() - bar->min()) / span, 0.0, 1.0) : 0.0;
        const int steps = static_cast<int>(std::lround(share * kSteps));
        if (gauge_->GetValue() != steps) gauge_->SetValue(steps);
    }

private:
    // Both the gauge's range and the scale of the share in sync(), so the two must stay one
    // number.
    static constexpr int kSteps = 1000;
    wxGauge* gauge_;
};

}  // namespace

// Each maker answers null for a kind it does not handle, and the first peer made is taken; the
// graph's maker comes last, so its null is the answer for an unknown kind.
std::unique_ptr<ControlPeer> makeMorePeer(FormWindow& window, ui::Control& control) {
    if (auto* slider = dynamic_cast<ui::Slider*>(&control)) return std::make_unique<SliderPeer>(window, *slider);
    if (auto* bar = dynamic_cast<ui::ProgressBar*>(&control)) return std::make_unique<ProgressPeer>(window, *bar);
    if (auto peer = makeTabPeer(window, control)) return peer;
    if (auto peer = makeTreeListPeer(window, control)) return peer;
    if (auto peer = makeGridPeer(window, control)) return peer;
    return makeGraphPeer(window, control);
}

}  // namespace platform::desktop
