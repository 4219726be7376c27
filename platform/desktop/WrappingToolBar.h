// The main window's tool bar: picture buttons in as many rows as the window's width needs. The toolkit's own tool
// bar keeps one row on this platform and hides what does not fit behind an arrow, where a person seldom looks.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/anybutton.h>

namespace platform::desktop {

// A button's width and whether a separator stands before it (it is left out where the button starts a row).
struct ToolSlot {
    int width = 0;
    bool separatorBefore = false;
};
// Where a button goes: its left edge in its row, the row from 0 at the top, and whether its separator is drawn
// (just left of x).
struct ToolPlace {
    int x = 0;
    int row = 0;
    bool separatorShown = false;
};
// Places the buttons left to right, starting a new row where the next one (with its separator) would pass the width.
// A button wider than the width stands alone in its row.
std::vector<ToolPlace> wrapTools(const std::vector<ToolSlot>& slots, int width, int separatorWidth);

// What the buttons show beside their pictures.
enum class ToolCaptions { None, Below, Right, Only };

class WrappingToolBar : public wxPanel {
public:
    // `chosen` hears the tool of a clicked button.
    WrappingToolBar(wxWindow* parent, ToolCaptions captions, std::function<void(int id)> chosen);

    void addTool(int id, const wxString& caption, const wxBitmap& picture, const wxString& tip, bool separatorBefore);
    bool hasTool(int id) const { return buttons_.count(id) != 0; }
    void setToolEnabled(int id, bool enabled);
    // A checked tool shows pressed (the primary window in front); a button of text alone shows no check.
    void setToolChecked(int id, bool checked);
    // Places the buttons in rows for the width; the height the rows take (0 without buttons).
    int arrange(int width);
    // The buttons in the bar's order, each with its tool.
    std::vector<std::pair<int, wxAnyButton*>> buttons() const;

    // Pixels a separator takes between two buttons.
    static constexpr int kSeparatorWidth = 9;

private:
    struct Entry {
        int id = 0;
        wxAnyButton* button = nullptr;
        wxWindow* separator = nullptr;
        wxBitmap picture, pressedPicture;
        bool pictureOnly = false;
        bool checked = false;
    };
    std::function<void(int)> chosen_;
    std::vector<Entry> entries_;
    std::map<int, size_t> buttons_;
    ToolCaptions captions_;
};

// The tool bar standing at the top of a frame's client area; null when it has none.
WrappingToolBar* wrappedToolBarOf(const wxWindow& frame);
// The pixels of the frame's client area the tool bar's rows take (0 without one).
int wrappedToolBarHeight(const wxWindow& frame);

}  // namespace platform::desktop
