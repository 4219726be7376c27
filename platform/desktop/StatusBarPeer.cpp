// Status bar panels as the fields of the toolkit's status bar.
#include "platform/desktop/StatusBarPeer.h"

#include <vector>

#include "platform/desktop/DesktopWindows.h"

namespace platform::desktop {

StatusBarPeer::StatusBarPeer(FormWindow& window, ui::StatusBar& bar) : ControlPeer(window, bar) {
    if (auto* frame = dynamic_cast<wxFrame*>(window.top()); frame && !frame->GetStatusBar()) {
        bar_ = frame->CreateStatusBar();
        ownedByFrame_ = true;
    } else {
        bar_ = new wxStatusBar(window.client(), wxID_ANY);
    }
}

// The bar goes with its window.
StatusBarPeer::~StatusBarPeer() = default;

void StatusBarPeer::sync() {
    auto* bar = static_cast<ui::StatusBar*>(control_);
    if (!bar) return;
    if (!ownedByFrame_) syncCommon(bar_);
    std::vector<int> widths;
    std::vector<const ui::StatusPanel*> shown;
    for (int i = 1; i <= bar->count(); ++i) {
        const ui::StatusPanel& panel = bar->panel(i);
        if (!panel.visible) continue;
        shown.push_back(&panel);
        widths.push_back(toPixels(panel.width));
    }
    if (shown.empty()) {
        bar_->SetFieldsCount(1);
        bar_->SetStatusText("");
        return;
    }
    // The last shown panel takes what the others leave.
    widths.back() = -1;
    if (bar_->GetFieldsCount() != static_cast<int>(shown.size())) bar_->SetFieldsCount(static_cast<int>(shown.size()));
    bar_->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const wxString text = wxString::FromUTF8(shown[i]->text.c_str());
        if (bar_->GetStatusText(static_cast<int>(i)) != text) bar_->SetStatusText(text, static_cast<int>(i));
    }
}

}  // namespace platform::desktop
