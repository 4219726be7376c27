// The peers of the control kinds beyond the basic ones: sliders and progress bars, tab strips and tab dialogs, the
// tree and the list view, the grid and the graph.
#pragma once

#include <memory>

#include <wx/notebook.h>

#include "platform/desktop/ControlPeers.h"

class wxGrid;

namespace platform::desktop {

// The peer of one of these kinds, or null for another kind.
std::unique_ptr<ControlPeer> makeMorePeer(FormWindow& window, ui::Control& control);

std::unique_ptr<ControlPeer> makeTabPeer(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlPeer> makeTreeListPeer(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlPeer> makeGridPeer(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlPeer> makeGraphPeer(FormWindow& window, ui::Control& control);

// A row of tabs. GTK's accessible object of a page reports the page gone after the page has left the notebook and
// asks the notebook for that page's tab then, which an accessibility client listening (a screen reader) turns into a
// critical warning per tab, each time the pages change and as the window closes. With the tabs hidden it does not
// ask: the pages are taken away while they are.
class TabRow : public wxNotebook {
public:
    TabRow(wxWindow* parent, const wxPoint& place = wxDefaultPosition);
    ~TabRow() override;
    void removeAllPages();
};
// Hides or shows the tabs of a GTK notebook (a tab row, the main window's row of pages), for taking its pages away.
void showNotebookTabs(wxWindow& notebook, bool show);
// Hides the tabs of every notebook within a toolkit widget of the toolkit's own (its printer chooser) before it is
// destroyed: its pages go with the tabs hidden, as a tab row's do.
void hideNotebookTabsWithin(void* widget);

// Where a cell of the grid stands, in the window of the grid's part that shows it (frozen rows and columns have
// windows of their own).
wxRect gridCellRect(const wxGrid& grid, int row, int col, wxWindow*& window);

}  // namespace platform::desktop
