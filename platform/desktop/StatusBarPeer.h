// The status bar's panels on screen.
#pragma once

#include <wx/statusbr.h>

#include "platform/desktop/ControlPeers.h"
#include "platform/ui/StatusBar.h"

namespace platform::desktop {

// Presents a status bar control through a single wxStatusBar, which it hands out as the peer's
// widget.
class StatusBarPeer : public ControlPeer {
public:
    StatusBarPeer(FormWindow& window, ui::StatusBar& bar);
    ~StatusBarPeer() override;
    wxWindow* widget() const override { return bar_; }
    void sync() override;

private:
    // No default here: the constructor has to set it before widget() is called.
    wxStatusBar* bar_;
    bool ownedByFrame_ = false;
};

}  // namespace platform::desktop
