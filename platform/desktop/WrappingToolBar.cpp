// Tool bar buttons in rows that follow the window's width.
#include "platform/desktop/WrappingToolBar.h"

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/statline.h>

namespace platform::desktop {

std::vector<ToolPlace> wrapTools(const std::vector<ToolSlot>& slots, int width, int separatorWidth) {
    std::vector<ToolPlace> places;
    places.reserve(slots.size());
    int x = 0, row = 0;
    for (const ToolSlot& slot : slots) {
        ToolPlace place;
        const int gap = slot.separatorBefore && x > 0 ? separatorWidth : 0;
        if (x > 0 && x + gap + slot.width > width) {
            ++row;
            x = 0;
        } else if (gap > 0) {
            place.separatorShown = true;
            x += gap;
        }
        place.x = x;
        place.row = row;
        x += slot.width;
        places.push_back(place);
    }
    return places;
}

namespace {

// Room about a picture, inside its button: a pressed tool's sunken square fills it.
constexpr int kPictureMargin = 4;

// The picture with a transparent margin about it.
wxImage withMargin(const wxBitmap& picture) {
    wxImage image = picture.ConvertToImage();
    if (!image.IsOk()) return image;
    if (!image.HasAlpha()) image.InitAlpha();
    const int width = image.GetWidth() + 2 * kPictureMargin, height = image.GetHeight() + 2 * kPictureMargin;
    wxImage framed(width, height);
    framed.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) framed.SetAlpha(x, y, 0);
    // Copied pixel by pixel: pasting would blend the picture's edges over the transparent black.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            framed.SetRGB(x + kPictureMargin, y + kPictureMargin, image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            framed.SetAlpha(x + kPictureMargin, y + kPictureMargin, image.GetAlpha(x, y));
        }
    return framed;
}

// The picture on a sunken square, as a pressed tool shows: the toolkit's toggle buttons are never quite flat, so a
// checked tool shows its state in its picture.
wxBitmap pressedPictureOf(const wxImage& image) {
    const int width = image.GetWidth(), height = image.GetHeight();
    wxImage pressed(width, height);
    pressed.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const int ground = edge ? 0x8C : 0xC8;
            const int a = image.GetAlpha(x, y);
            auto over = [&](int c) { return static_cast<unsigned char>((c * a + ground * (255 - a)) / 255); };
            pressed.SetRGB(x, y, over(image.GetRed(x, y)), over(image.GetGreen(x, y)), over(image.GetBlue(x, y)));
            pressed.SetAlpha(x, y, 255);
        }
    return wxBitmap(pressed);
}

}  // namespace

WrappingToolBar::WrappingToolBar(wxWindow* parent, ToolCaptions captions, std::function<void(int id)> chosen)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      chosen_(std::move(chosen)),
      captions_(captions) {}

void WrappingToolBar::addTool(int id, const wxString& caption, const wxBitmap& toolPicture, const wxString& tip, bool separatorBefore) {
    Entry entry;
    entry.id = id;
    const wxImage framed = toolPicture.IsOk() ? withMargin(toolPicture) : wxImage();
    const wxBitmap picture = framed.IsOk() ? wxBitmap(framed) : wxNullBitmap;
    const bool showPicture = picture.IsOk() && captions_ != ToolCaptions::Only;
    // A tool without a picture shows its caption whatever the style.
    const bool showCaption = captions_ != ToolCaptions::None || !showPicture;
    // Flat as a tool bar's buttons are. The toolkit makes a button of a picture alone differently from one with a
    // caption, and a button keeps the kind it was made as.
    constexpr long kStyle = wxBU_EXACTFIT | wxBORDER_NONE;
    entry.pictureOnly = !showCaption;
    if (!showCaption) {
        entry.button = new wxBitmapButton(this, wxID_ANY, picture, wxDefaultPosition, wxDefaultSize, kStyle);
    } else {
        entry.button = new wxButton(this, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, kStyle);
        if (showPicture) {
            entry.button->SetBitmap(picture);
            entry.button->SetBitmapPosition(captions_ == ToolCaptions::Below ? wxTOP : wxLEFT);
        }
    }
    if (showPicture) {
        entry.picture = picture;
        entry.pressedPicture = pressedPictureOf(framed);
    }
    // The buttons are reached with the mouse, and their commands by keys through the menus, as on any tool bar.
    entry.button->SetCanFocus(false);
    entry.button->SetToolTip(tip.empty() ? caption : tip);
    if (separatorBefore && !entries_.empty()) entry.separator = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(2, 20), wxLI_VERTICAL);
    entry.button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
        if (chosen_) chosen_(id);
    });
    buttons_[id] = entries_.size();
    entries_.push_back(entry);
}

void WrappingToolBar::setToolEnabled(int id, bool enabled) {
    const auto found = buttons_.find(id);
    if (found != buttons_.end()) entries_[found->second].button->Enable(enabled);
}

void WrappingToolBar::setToolChecked(int id, bool checked) {
    const auto found = buttons_.find(id);
    if (found == buttons_.end()) return;
    Entry& entry = entries_[found->second];
    if (entry.checked == checked || !entry.picture.IsOk()) return;
    entry.checked = checked;
    entry.button->SetBitmap(checked ? entry.pressedPicture : entry.picture);
}

int WrappingToolBar::arrange(int width) {
    if (entries_.empty()) return 0;
    // Picture buttons are all of one size, as on any tool bar, with room about the picture that a flat button leaves
    // out; buttons with captions are as wide as their text.
    constexpr int kRoom = 12 - 2 * kPictureMargin;
    wxSize largest(0, 0);
    int pictureWidth = 0;
    for (const Entry& entry : entries_) {
        const wxSize best = entry.button->GetBestSize() + wxSize(kRoom, kRoom);
        largest.IncTo(best);
        if (entry.pictureOnly) pictureWidth = std::max(pictureWidth, best.x);
    }
    std::vector<ToolSlot> slots;
    std::vector<wxSize> sizes;
    for (const Entry& entry : entries_) {
        const wxSize size(entry.pictureOnly ? pictureWidth : entry.button->GetBestSize().x + kRoom, largest.y);
        sizes.push_back(size);
        slots.push_back({size.x, entry.separator != nullptr});
    }
    constexpr int kMargin = 2;
    const std::vector<ToolPlace> places = wrapTools(slots, std::max(1, width - 2 * kMargin), kSeparatorWidth);
    int rows = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const ToolPlace& place = places[i];
        const Entry& entry = entries_[i];
        const int top = kMargin + place.row * largest.y;
        entry.button->SetSize(kMargin + place.x, top, sizes[i].x, sizes[i].y);
        if (entry.separator) {
            entry.separator->Show(place.separatorShown);
            const int lineHeight = std::max(4, largest.y - 8);
            entry.separator->SetSize(kMargin + place.x - (kSeparatorWidth + 2) / 2, top + (largest.y - lineHeight) / 2, 2, lineHeight);
        }
        rows = std::max(rows, place.row + 1);
    }
    return rows * largest.y + 2 * kMargin;
}

std::vector<std::pair<int, wxAnyButton*>> WrappingToolBar::buttons() const {
    std::vector<std::pair<int, wxAnyButton*>> shown;
    for (const Entry& entry : entries_) shown.emplace_back(entry.id, entry.button);
    return shown;
}

WrappingToolBar* wrappedToolBarOf(const wxWindow& frame) {
    for (wxWindow* child : frame.GetChildren())
        if (auto* bar = dynamic_cast<WrappingToolBar*>(child)) return bar;
    return nullptr;
}

int wrappedToolBarHeight(const wxWindow& frame) {
    const WrappingToolBar* bar = wrappedToolBarOf(frame);
    return bar && bar->IsShown() ? bar->GetSize().y : 0;
}

}  // namespace platform::desktop
