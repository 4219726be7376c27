// Status bar panels as the fields of the toolkit's status bar.
#include "platform/desktop/StatusBarPeer.h"

#include <string>
#include <vector>

#include <wx/dc.h>
#include <wx/frame.h>

#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/ToolBarPictures.h"
#include "platform/ui/NativeInput.h"

namespace platform::desktop {

namespace {

// The toolkit's bar paints itself at once after each text, and on GTK a paint forced so draws the whole window with
// the layout it last had: a page just added to the main window then shows its row of tabs before the row is laid out
// (GTK complains of tab arrows of negative size). The text is painted with the window's next paint instead; a long
// computation still shows it, since it lets the window paint as it goes.
class Bar : public wxStatusBar {
public:
    using wxStatusBar::wxStatusBar;
    // The panels' pictures, field by field: what a number or a state on the bar stands for (the pipes, the
    // junctions, a check-list item). A field without one shows its text alone.
    // The room a field's picture takes before its text.
    static constexpr int kPictureRoom = 16 + 4;

    void setPictures(std::vector<std::string> names) {
        if (names == pictureNames_) return;
        pictureNames_ = std::move(names);
        pictures_.clear();
        for (const std::string& name : pictureNames_)
            pictures_.push_back(name.empty() ? wxNullBitmap : bitmapOfDrawing(name, kPicturePixels));
        Refresh();
    }

protected:
    void DrawFieldText(wxDC& dc, const wxRect& place, int field, int textHeight) override {
        wxRect rest = place;
        if (field >= 0 && field < static_cast<int>(pictures_.size()) && pictures_[static_cast<std::size_t>(field)].IsOk()) {
            const wxBitmap& picture = pictures_[static_cast<std::size_t>(field)];
            dc.DrawBitmap(picture, place.x + 2, place.y + (place.height - picture.GetHeight()) / 2, true);
            rest.x += picture.GetWidth() + 4;
            rest.width -= picture.GetWidth() + 4;
        }
        if (rest.width > 0) wxStatusBar::DrawFieldText(dc, rest, field, textHeight);
    }

    void DoUpdateStatusText(int field) override {
        // A bar narrower than its fixed fields leaves the last one a negative width: such a field shows nothing, and
        // the display's region library rejects the rectangle (printing a "BUG" block) if it is asked to paint it.
        wxRect place;
        if (!GetFieldRect(field, place)) Refresh();
        else if (place.width > 0 && place.height > 0) RefreshRect(place);
    }

private:
    static constexpr int kPicturePixels = kPictureRoom - 4;
    std::vector<std::string> pictureNames_;
    std::vector<wxBitmap> pictures_;
};

}  // namespace

StatusBarPeer::StatusBarPeer(FormWindow& window, ui::StatusBar& bar) : ControlPeer(window, bar) {
    if (auto* frame = dynamic_cast<wxFrame*>(window.top()); frame && !frame->GetStatusBar()) {
        bar_ = new Bar(frame, wxID_ANY);
        frame->SetStatusBar(bar_);
        ownedByFrame_ = true;
    } else {
        bar_ = new Bar(window.client(), wxID_ANY);
    }
    // A double-click on a field is one on the panel it shows: the fields are the shown panels, in order.
    bar_->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
        auto* bar = static_cast<ui::StatusBar*>(control_);
        if (!bar) return;
        int field = -1;
        for (int i = 0; i < bar_->GetFieldsCount() && field < 0; ++i) {
            wxRect place;
            if (bar_->GetFieldRect(i, place) && place.Contains(e.GetPosition())) field = i;
        }
        if (field < 0) return;
        int panel = 0;
        for (int i = 1, shown = -1; i <= bar->count() && panel == 0; ++i)
            if (bar->panel(i).visible && ++shown == field) panel = i;
        if (panel == 0) return;
        act<ui::StatusBar>([panel](ui::StatusBar& b) { ui::NativeInput::performed(b, [&] { b.user().doubleClickPanel(panel); }); });
    });
}

// The bar goes with its window.
StatusBarPeer::~StatusBarPeer() = default;

void StatusBarPeer::sync() {
    auto* bar = static_cast<ui::StatusBar*>(control_);
    if (!bar) return;
    if (!ownedByFrame_) {
        syncCommon(bar_);
    } else if (bar_->IsShown() != bar->visible()) {
        // The frame gives the room of a hidden bar to its client area: the window's pages grow into it.
        bar_->Show(bar->visible());
        if (auto* frame = dynamic_cast<wxFrame*>(bar_->GetParent())) frame->SendSizeEvent();
    }
    std::vector<int> widths;
    std::vector<const ui::StatusPanel*> shown;
    for (int i = 1; i <= bar->count(); ++i) {
        const ui::StatusPanel& panel = bar->panel(i);
        if (!panel.visible) continue;
        shown.push_back(&panel);
        // A panel's width is what its text needs: a picture beside a text (the counts) stands beside it, not in it;
        // a picture alone (a check-list item, the readiness light) fills the panel as it is.
        const bool pictureBesideText = !panel.picture.empty() && !panel.text.empty();
        widths.push_back(toPixels(panel.width) + (pictureBesideText ? Bar::kPictureRoom : 0));
    }
    if (shown.empty()) {
        bar_->SetFieldsCount(1);
        bar_->SetStatusText("");
        static_cast<Bar*>(bar_)->setPictures({});
        return;
    }
    // The widest panel (the scenario's name) takes what the others leave: the last one, a count, keeps its own room,
    // so that its number shows beside its picture.
    std::size_t widest = 0;
    for (std::size_t i = 1; i < shown.size(); ++i)
        if (shown[i]->width > shown[widest]->width) widest = i;
    widths[widest] = -1;
    if (bar_->GetFieldsCount() != static_cast<int>(shown.size())) bar_->SetFieldsCount(static_cast<int>(shown.size()));
    bar_->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const wxString text = wxString::FromUTF8(shown[i]->text.c_str());
        if (bar_->GetStatusText(static_cast<int>(i)) != text) bar_->SetStatusText(text, static_cast<int>(i));
    }
    std::vector<std::string> pictures;
    for (const ui::StatusPanel* panel : shown) pictures.push_back(panel->picture);
    static_cast<Bar*>(bar_)->setPictures(std::move(pictures));
}

}  // namespace platform::desktop
