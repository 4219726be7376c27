// A picture box on screen: its surface's drawing and the labels, icons, lines and shapes on it painted as one
// picture through the toolkit's cairo context, and the mouse, wheel and keys passed to the box or the painted control
// under the pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <cairo.h>
#include <wx/panel.h>

#include "platform/canvas/BoxPictureLayers.h"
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
    // How many times the kept picture was drawn anew (the rest of the paints copied it).
    int keptRenders() const { return keptRenders_; }
    // How many times the kept pixels were moved with the view and only the strips it uncovered drawn.
    int keptMoves() const { return keptMoves_; }
    // The next paint draws the whole picture anew, as after a change of the model.
    void forgetKeptPicture() {
        keptValid_ = false;
        places_.reset();
    }
    // Paints now, without waiting for the toolkit's frame clock.
    void paintNow();
    // Paints every item as vectors straight on the window, without the kept picture: how the window painted before
    // it kept one, for comparing the two.
    void paintAllVectors(bool on) { allVectors_ = on; }

    // The peer of the picture box whose panel is this window (or holds it); null for any other window.
    static SurfacePeer* of(wxWindow* window);
    // Paints at once every box on screen whose repaint was asked and has not come: the toolkit paints on its frame
    // clock, after a settled event queue, and a settled screen shows what its boxes hold.
    static void paintAsked();

private:
    // The panel went with its window: the list of panels to paint lets go of it.
    void forgetPanel();
    void paint();
    // Draws the picture anew into the kept pixels when anything but the drag feedback changed.
    void updateKeptPicture(int width, int height);
    // Moves the kept pixels by whole pixels (right and down positive) and draws the strips uncovered.
    void moveKeptPixels(int dx, int dy);
    // Draws a part of the picture (twips of the box), or the window's part, from the index of places; false when the
    // box no longer holds what the index was made of (nothing drawn then).
    bool drawFromPlaces(cairo_t* cr, const canvas::TwipsArea& area);
    bool drawFromPlaces(cairo_t* cr, int width, int height);
    // The kept pixels with the drag feedback drawn over them (the kept pixels themselves when there is none).
    cairo_surface_t* withOverlay();
    void mouse(wxMouseEvent& e);
    void wheel(wxMouseEvent& e);
    void showToolTipAt(const ui::Control* under);
    // The painted control under a point of the box (twips of the box), topmost first; null for the box itself.
    ui::Control* paintedControlAt(int xTwips, int yTwips) const;
    bool stillThere(const ui::Control* control) const;
    // A point of the box (twips) in the scale of the box's or a painted control's events.
    std::pair<float, float> pointFor(const ui::Control& target, int xTwips, int yTwips) const;
    // The drop of a control dragged from this box at a point of the screen: DragOver and DragDrop on the control
    // (or box) there, in its own scale.
    void dropAt(const wxPoint& screenPoint);

    wxPanel* panel_;
    std::uint64_t paintedCount_ = ~std::uint64_t{0};
    std::uint64_t askedCount_ = ~std::uint64_t{0};
    int paints_ = 0;
    int repaintsAsked_ = 0;
    bool repaintPending_ = false;
    // The picture without the drag feedback, as pixels, and what it was drawn from.
    cairo_surface_t* kept_ = nullptr;
    cairo_surface_t* overlaid_ = nullptr;
    bool keptValid_ = false;
    std::uint64_t keptCount_ = 0;
    std::uint64_t keptSignature_ = 0;
    int keptRenders_ = 0;
    int keptMoves_ = 0;
    // Where the kept picture's items, icons and labels are, made on the first move after the picture was drawn anew
    // and kept while the moves go on: a strip is drawn from what meets it alone.
    std::unique_ptr<canvas::BoxPlaceIndex> places_;
    std::vector<std::uint32_t> stripItems_;
    // The surface's shifted twips when the kept pixels were drawn or last moved.
    double keptShiftX_ = 0.0;
    double keptShiftY_ = 0.0;
    // The control a press went to keeps the mouse until the release, as a captured window does.
    ui::Control* captured_ = nullptr;
    bool afterDoubleClick_ = false;
    // A press on a control that is dragged on its own: where it began, and whether the mouse left that spot.
    ui::Control* dragSource_ = nullptr;
    wxPoint dragStart_;
    bool dragging_ = false;
    const ui::Control* tipOf_ = nullptr;
    bool allVectors_ = false;
};

}  // namespace platform::desktop
