// The peers of the control kinds beyond the basic ones: sliders and progress bars, tab strips and tab dialogs, the
// tree and the list view, and the grid.
#pragma once

#include <memory>

#include "platform/desktop/ControlPeers.h"

namespace platform::desktop {

// The peer of one of these kinds, or null for another kind.
std::unique_ptr<ControlPeer> makeMorePeer(FormWindow& window, ui::Control& control);

std::unique_ptr<ControlPeer> makeTabPeer(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlPeer> makeTreeListPeer(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlPeer> makeGridPeer(FormWindow& window, ui::Control& control);

}  // namespace platform::desktop
