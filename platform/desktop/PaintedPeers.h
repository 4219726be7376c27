// Images, lines and shapes that stand on a form or a frame: each is a small panel that paints the control as the
// headless picture of a box would draw it (those on a picture box are painted with the box).
#pragma once

#include <memory>

#include "platform/desktop/ControlPeers.h"

namespace platform::desktop {

// The peer of an image, line or shape; null for another kind.
std::unique_ptr<ControlPeer> makePaintedPeer(FormWindow& window, ui::Control& control);

}  // namespace platform::desktop
