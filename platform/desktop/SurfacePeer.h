// A picture box on screen: its surface's drawing and the labels, icons, lines and shapes on it painted as one
// picture through the toolkit's cairo context, and the mouse passed to the box or the painted control under it.
#pragma once

#include <cstdint>

#include <wx/panel.h>

#include "platform/desktop/ControlPeers.h"
#include "platform/ui/Controls.h"

namespace platform::desktop {

class SurfacePeer : public ControlPeer {
public:
    SurfacePeer(FormWindow& window, ui::PictureBox& box);
    ~SurfacePeer() override;
    wxWindow* widget() const override { return panel_; }
    void sync() override;
    // Repaints when the picture changed since it was last painted.
    void repaintIfChanged();
    // How many times the panel was painted, and how many repaints it asked the toolkit for.
    int paints() const { return paints_; }
    int repaintsAsked() const { return repaintsAsked_; }

private:
    void paint();
    void mouse(wxMouseEvent& e);
    // The painted control under a point of the box (twips of the box), topmost first; null for the box itself.
    ui::Control* paintedControlAt(int xTwips, int yTwips) const;

    wxPanel* panel_;
    std::uint64_t paintedCount_ = ~std::uint64_t{0};
    std::uint64_t askedCount_ = ~std::uint64_t{0};
    int paints_ = 0;
    int repaintsAsked_ = 0;
    // The control a press went to keeps the mouse until the release, as a captured window does.
    ui::Control* captured_ = nullptr;
    bool afterDoubleClick_ = false;
};

}  // namespace platform::desktop
