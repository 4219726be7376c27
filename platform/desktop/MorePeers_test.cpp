// Each of the larger control kinds on screen: a person's click, double click or keys on the widget give the same
// events, in the same order, and the same end state as the same input through user().
#include "platform/desktop/MorePeers.h"

#include <gtest/gtest.h>

#include <wx/grid.h>
#include <wx/checklst.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>
#include <wx/wx.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/Color.h"
#include "platform/canvas/DisplayList.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TreeView.h"

namespace platform::desktop {
namespace {

using ui::Event;

// A form with one control of each kind, every event written down with its item, row and column.
class Kinds : public ui::Form {
public:
    Kinds() : Form("Kinds", "Kinds") {
        Move(0, 0, 9600, 8400);
        SLD_Level.Move(300, 300, 3000, 450);
        SLD_Level.setMax(10);
        SLD_Level.setValue(3);
        TAB_Pages.Move(300, 900, 4200, 1200);
        TAB_Pages.Add(-1, "a", "First");
        TAB_Pages.Add(-1, "b", "Second");
        DLG_Tabs.Move(300, 2250, 4200, 1200);
        DLG_Tabs.setTabCaption(0, "General");
        DLG_Tabs.setTabCaption(1, "Options");
        DLG_Tabs.setTabCaption(2, "Notes");
        TRV_Items.Move(4800, 300, 4200, 2100);
        TRV_Items.Add("", ui::tvwLast, "r", "Root");
        TRV_Items.Add("r", ui::tvwChild, "c1", "Child one");
        TRV_Items.Add("r", ui::tvwChild, "c2", "Child two");
        TRV_Items.setExpanded(1, true);
        LVW_Rows.Move(300, 3600, 4200, 1500);
        LVW_Rows.addColumn("Name", 1800);
        LVW_Rows.addColumn("Value", 1800);
        LVW_Rows.Add("k1", "Alpha");
        LVW_Rows.Add("k2", "Beta");
        LVW_Rows.setSubItem(2, 1, "7");
        LST_Checks.setStyle(ui::vbListBoxCheckbox);
        LST_Checks.Move(4800, 2700, 4200, 1200);
        LST_Checks.AddItem("one");
        LST_Checks.AddItem("two");
        GRD_Data.Move(300, 5400, 7200, 1800);
        GRD_Data.setRows(4);
        GRD_Data.setCols(3);
        GRD_Data.setEditable(true);
        GRD_Data.setColWidth(0, 900);
        GRD_Data.setColWidth(1, 2400);
        GRD_Data.setColWidth(2, 2400);
        GRD_Data.setTextMatrix(0, 1, "Length");
        GRD_Data.setTextMatrix(0, 2, "Width");
        for (int r = 1; r < 4; ++r) {
            GRD_Data.setTextMatrix(r, 0, std::to_string(r));
            GRD_Data.setTextMatrix(r, 1, std::to_string(r * 10));
        }
        // The form asks for the editor as the program's grids do: F2 opens it.
        for (ui::Control* c : controls())
            for (Event e : {Event::Click, Event::DblClick, Event::Change, Event::Scroll, Event::KeyDown, Event::KeyPress, Event::KeyUp,
                            Event::MouseDown, Event::MouseUp, Event::NodeClick, Event::Expand, Event::Collapse, Event::ItemClick,
                            Event::ColumnClick, Event::ItemCheck, Event::SelChange, Event::BeforeEdit, Event::StartEdit,
                            Event::KeyPressEdit, Event::ChangeEdit, Event::KeyDownEdit, Event::ValidateEdit, Event::AfterEdit})
                c->on(e, [this, c, e](ui::EventArgs& a) {
                    std::ostringstream line;
                    line << c->name() << ':' << static_cast<int>(e) << " item " << a.item << " row " << a.row << " col " << a.col
                         << " key " << a.keyCode << '/' << a.keyAscii;
                    log.push_back(line.str());
                });
    }
    std::string state() const {
        std::ostringstream s;
        s << "slider " << SLD_Level.value() << " strip " << TAB_Pages.selectedItem() << " dialog " << DLG_Tabs.currentTab()
          << " tree " << TRV_Items.selectedItem() << '/' << TRV_Items.expanded(1) << " list " << LVW_Rows.selectedItem() << " checks "
          << LST_Checks.selected(0) << LST_Checks.selected(1) << " grid " << GRD_Data.currentRow() << ',' << GRD_Data.currentCol()
          << " to " << GRD_Data.rowSel() << ',' << GRD_Data.colSel() << ' ' << GRD_Data.textMatrix(2, 1) << " editing "
          << GRD_Data.isEditing();
        return s.str();
    }
    ui::Slider SLD_Level{this, "SLD_Level"};
    ui::TabStrip TAB_Pages{this, "TAB_Pages"};
    ui::TabDialog DLG_Tabs{this, "DLG_Tabs"};
    ui::TreeView TRV_Items{this, "TRV_Items"};
    ui::ListView LVW_Rows{this, "LVW_Rows"};
    ui::ListBox LST_Checks{this, "LST_Checks"};
    ui::Grid GRD_Data{this, "GRD_Data"};
    std::vector<std::string> log;
};

template <class Widget>
Widget* widgetOf(const ui::Form& form, const ui::Control& control) {
    FormWindow* window = desktopWindows()->windowOf(form);
    ControlPeer* peer = window ? window->peerOf(control) : nullptr;
    return peer ? dynamic_cast<Widget*>(peer->widget()) : nullptr;
}

wxPoint centre(wxWindow& widget, const wxRect& clientRect) {
    return widget.ClientToScreen(wxPoint(clientRect.x + clientRect.width / 2, clientRect.y + clientRect.height / 2));
}

// The middle of a tab on screen: the notebook is asked which page lies under points along its row.
wxPoint tabAt(wxNotebook& book, int page) {
    const wxSize size = book.GetSize();
    for (int x = 2; x < size.x; x += 2)
        for (int y = 4; y < size.y; y += 4)
            if (book.HitTest(wxPoint(x, y)) == page) return book.ClientToScreen(wxPoint(x + 12, y));
    return book.ClientToScreen(wxPoint(-100, -100));
}

wxPoint nodeAt(wxTreeCtrl& tree, int node) {
    // Nodes are added in order: the n-th item visited depth first is node n here.
    std::vector<wxTreeItemId> items;
    std::function<void(const wxTreeItemId&)> walk = [&](const wxTreeItemId& parent) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId i = tree.GetFirstChild(parent, cookie); i.IsOk(); i = tree.GetNextChild(parent, cookie)) {
            items.push_back(i);
            walk(i);
        }
    };
    walk(tree.GetRootItem());
    wxRect r;
    tree.GetBoundingRect(items.at(static_cast<std::size_t>(node - 1)), r, true);
    return centre(tree, r);
}

wxPoint cellAt(wxGrid& grid, int row, int col) {
    wxWindow* window = nullptr;
    const wxRect r = gridCellRect(grid, row, col, window);
    return window->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
}

void click(const wxPoint& at) { testing::clickAt(at.x, at.y); }

struct Case {
    const char* name;
    std::function<void(Kinds&)> throughUser;
    std::function<void(Kinds&)> throughScreen;
};

TEST(ControlKinds, APersonsInputOnEachKindGivesTheEventsAndStateOfTheSameInputThroughUser) {
    const Case cases[] = {
        {"slider keys", [](Kinds& k) {
             k.SLD_Level.SetFocus();
             k.SLD_Level.user().key(ui::vbKeyRight);
         },
         [](Kinds& k) {
             k.SLD_Level.SetFocus();
             testing::settleScreen();
             testing::pressKey(WXK_RIGHT);
         }},
        {"tab strip", [](Kinds& k) { k.TAB_Pages.user().choose(2); },
         [](Kinds& k) { click(tabAt(*widgetOf<wxNotebook>(k, k.TAB_Pages), 1)); }},
        {"tab dialog", [](Kinds& k) { k.DLG_Tabs.user().choose(2); },
         [](Kinds& k) { click(tabAt(*widgetOf<wxNotebook>(k, k.DLG_Tabs), 2)); }},
        {"tree node", [](Kinds& k) { k.TRV_Items.user().click(3); },
         [](Kinds& k) { click(nodeAt(*widgetOf<wxTreeCtrl>(k, k.TRV_Items), 3)); }},
        {"tree double click", [](Kinds& k) { k.TRV_Items.user().doubleClick(1); },
         [](Kinds& k) {
             const wxPoint at = nodeAt(*widgetOf<wxTreeCtrl>(k, k.TRV_Items), 1);
             testing::doubleClickAt(at.x, at.y);
         }},
        {"list view item", [](Kinds& k) { k.LVW_Rows.user().click(2); },
         [](Kinds& k) {
             auto* list = widgetOf<wxListCtrl>(k, k.LVW_Rows);
             wxRect r;
             list->GetItemRect(1, r);
             click(centre(*list, r));
         }},
        {"list view heading", [](Kinds& k) { k.LVW_Rows.user().clickColumn(2); },
         [](Kinds& k) {
             auto* list = widgetOf<wxListCtrl>(k, k.LVW_Rows);
             click(list->ClientToScreen(wxPoint(list->GetColumnWidth(0) + list->GetColumnWidth(1) / 2, 8)));
         }},
        {"check list", [](Kinds& k) { k.LST_Checks.user().toggleCheck(1); },
         [](Kinds& k) {
             auto* list = widgetOf<wxCheckListBox>(k, k.LST_Checks);
             // The check box stands at the entry's left.
             int y = 2;
             while (y < list->GetClientSize().y && list->HitTest(wxPoint(12, y)) != 1) y += 2;
             click(list->ClientToScreen(wxPoint(12, y + 6)));
         }},
        {"grid cell", [](Kinds& k) { k.GRD_Data.user().click(2, 2); },
         [](Kinds& k) { click(cellAt(*widgetOf<wxGrid>(k, k.GRD_Data), 2, 2)); }},
        {"grid double click", [](Kinds& k) { k.GRD_Data.user().doubleClick(3, 1); },
         [](Kinds& k) {
             const wxPoint at = cellAt(*widgetOf<wxGrid>(k, k.GRD_Data), 3, 1);
             testing::doubleClickAt(at.x, at.y);
         }},
        {"grid range drag", [](Kinds& k) { k.GRD_Data.user().drag(1, 1, 3, 2); },
         [](Kinds& k) {
             const wxPoint from = cellAt(*widgetOf<wxGrid>(k, k.GRD_Data), 1, 1), to = cellAt(*widgetOf<wxGrid>(k, k.GRD_Data), 3, 2);
             testing::dragWithMouse(from.x, from.y, to.x, to.y);
         }},
        {"grid drag back to the cell pressed", [](Kinds& k) { k.GRD_Data.user().click(2, 1); },
         [](Kinds& k) {
             const wxPoint from = cellAt(*widgetOf<wxGrid>(k, k.GRD_Data), 2, 1), by = cellAt(*widgetOf<wxGrid>(k, k.GRD_Data), 3, 2);
             // Out to another cell with the button held and back before the release: no range.
             wxUIActionSimulator person;
             person.MouseMove(from);
             settleFor(30);
             person.MouseDown();
             for (const wxPoint& at : {by, from}) {
                 settleFor(30);
                 person.MouseMove(at);
             }
             settleFor(30);
             person.MouseUp();
             settleFor(50);
         }},
        {"grid edit",
         [](Kinds& k) {
             k.GRD_Data.user().click(2, 1);
             k.GRD_Data.user().key(ui::vbKeyF2);
             k.GRD_Data.user().edit(2, 1, "42");
         },
         [](Kinds& k) {
             click(cellAt(*widgetOf<wxGrid>(k, k.GRD_Data), 2, 1));
             testing::pressKey(WXK_F2);
             testing::typeText("42");
             testing::pressKey(WXK_RETURN);
         }},
        {"grid edit cancelled",
         [](Kinds& k) {
             k.GRD_Data.user().click(2, 1);
             k.GRD_Data.user().key(ui::vbKeyF2);
             k.GRD_Data.user().editorKey(ui::vbKeyEscape);
         },
         [](Kinds& k) {
             click(cellAt(*widgetOf<wxGrid>(k, k.GRD_Data), 2, 1));
             testing::pressKey(WXK_F2);
             testing::pressKey(WXK_ESCAPE);
         }},
    };
    for (const Case& c : cases) {
        Kinds byUser, byScreen;
        byUser.Show();
        byUser.log.clear();
        c.throughUser(byUser);
        const std::string expected = byUser.state();
        byUser.Unload();
        byScreen.Show();
        testing::settleScreen();
        byScreen.log.clear();
        c.throughScreen(byScreen);
        testing::settleScreen();
        EXPECT_EQ(byScreen.log, byUser.log) << c.name;
        EXPECT_EQ(byScreen.state(), expected) << c.name;
        if (std::string(c.name) == "grid edit")
            testing::keepForReview(testing::screenPictureOf(byScreen), "control-kinds");
        byScreen.Unload();
        testing::settleScreen();
    }
}

// A cell's editor opens with its whole text selected, and the first character typed replaces it; a key that moves the
// caret first (End, Home, Ctrl+A) leaves the text for what is typed next to go where the caret then stands.
TEST(GridOnScreen, AKeyThatMovesTheCaretInACellsEditorKeepsItsTextForWhatIsTypedNext) {
    struct Case {
        const char* keys;   // after F2, before "4"
        const char* after;  // the cell's text once Return ends the editing
    };
    const Case cases[] = {{"", "4"}, {"End", "204"}, {"Home", "420"}, {"End shift+Home", "4"}, {"ctrl+a", "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Kinds form;
        form.Show();
        testing::settleScreen();
        click(cellAt(*widgetOf<wxGrid>(form, form.GRD_Data), 2, 1));
        testing::pressKey(WXK_F2);
        testing::settleScreen();
        ASSERT_TRUE(form.GRD_Data.isEditing());
        if (*c.keys) testing::pressKeys(c.keys);
        testing::typeText("4");
        testing::pressKey(WXK_RETURN);
        testing::settleScreen();
        EXPECT_EQ(form.GRD_Data.textMatrix(2, 1), c.after);
        form.Unload();
        testing::settleScreen();
    }
}

// A form that starts a cell's editing from the first character typed on it, that character becoming the text (as a
// spreadsheet does): the characters typed after it follow it, none is lost.
TEST(GridOnScreen, TypingOnACellThatOpensItsEditorKeepsEveryCharacter) {
    Kinds form;
    ui::Grid& grid = form.GRD_Data;
    grid.on(Event::KeyPress, [&grid](ui::EventArgs& e) {
        if (grid.isEditing() || e.keyAscii < 32 || !grid.EditCell()) return;
        grid.setEditText(std::string(1, static_cast<char>(e.keyAscii)));
        e.keyAscii = 0;
    });
    form.Show();
    testing::settleScreen();
    click(cellAt(*widgetOf<wxGrid>(form, grid), 2, 1));
    testing::settleScreen();
    testing::typeText("0.8");
    testing::pressKey(WXK_RETURN);
    testing::settleScreen();
    EXPECT_EQ(grid.textMatrix(2, 1), "0.8");
}

// The row marks the tab a click chose, not the one that was chosen before it: the control decides whether the tab
// may be chosen, and the row then shows what it decided.
TEST(ControlKinds, AClickedTabIsTheOneTheRowMarks) {
    Kinds k;
    k.Show();
    testing::settleScreen();
    struct Row {
        ui::Control* control;
        int page;
        std::function<int()> chosen;
    };
    const Row rows[] = {{&k.TAB_Pages, 1, [&] { return k.TAB_Pages.selectedItem(); }},
                        {&k.DLG_Tabs, 2, [&] { return k.DLG_Tabs.currentTab(); }},
                        {&k.DLG_Tabs, 1, [&] { return k.DLG_Tabs.currentTab(); }}};
    for (const Row& row : rows) {
        auto* book = widgetOf<wxNotebook>(k, *row.control);
        ASSERT_TRUE(book);
        click(tabAt(*book, row.page));
        testing::settleScreen();
        // A strip counts its tabs from 1, a dialog from 0.
        EXPECT_EQ(row.chosen(), row.control == &k.TAB_Pages ? row.page + 1 : row.page) << row.control->name();
        EXPECT_EQ(book->GetSelection(), row.page) << row.control->name() << " marks another tab than the one shown";
    }
    k.Unload();
}

// Ten thousand rows of a table, and a small table beside them that shows in its first row what the last row of the
// large one says, in the same font and widths: the place where each cell's text is drawn can be compared pixel for
// pixel.
// A row of tabs whose form gives it less width than its tabs take (as a window laid out before it has its size does),
// then moves, hides and shows it while laying itself out.
class NarrowTabs : public ui::Form {
public:
    NarrowTabs() : Form("NarrowTabs", "Narrow tabs") {
        Move(0, 0, 9000, 4500);
        TAB_Sections.Move(300, 300, 600, 1800);
        for (const char* caption : {"General", "Warnings", "Compressor/Fan Summary"}) TAB_Sections.Add(-1, "", caption);
    }
    ui::TabStrip TAB_Sections{this, "TAB_Sections"};
};

TEST(TabsOnScreen, ARowNarrowerThanItsTabsIsDrawnWithoutAToolkitComplaint) {
    const std::size_t before = testing::toolkitComplaintCount();
    NarrowTabs form;
    form.Show();
    testing::settleScreen();
    form.TAB_Sections.setVisible(false);
    form.TAB_Sections.Move(150, 300, 300, 900);
    form.TAB_Sections.setVisible(true);
    testing::settleScreen();
    // The person chooses a tab where the row shows it.
    auto* book = widgetOf<wxNotebook>(form, form.TAB_Sections);
    ASSERT_NE(book, nullptr);
    click(tabAt(*book, 1));
    testing::settleScreen();
    EXPECT_EQ(form.TAB_Sections.selectedItem(), 2);
    std::string complaints;
    for (const std::string& c : testing::toolkitComplaintsSince(before))
        if (c.find("dconf") == std::string::npos) complaints += c + "\n";
    EXPECT_EQ(complaints, "");
    form.Unload();
}

class LongTable : public ui::Form {
public:
    static constexpr int kRows = 10001;
    LongTable() : Form("LongTable", "LongTable") {
        Move(0, 0, 14400, 6600);
        for (ui::Grid* g : {&GRD_Long, &GRD_Sample}) {
            g->setCols(3);
            g->setColWidth(0, 900);
            g->setColWidth(1, 2400);
            g->setColWidth(2, 2400);
            g->setTextMatrix(0, 1, "Pipe");
            g->setTextMatrix(0, 2, "Flow");
        }
        GRD_Long.Move(300, 300, 6300, 5400);
        GRD_Long.setRows(kRows);
        for (int r = 1; r < kRows; ++r) {
            GRD_Long.setTextMatrix(r, 1, "Pipe " + std::to_string(r));
            GRD_Long.setTextMatrix(r, 2, std::to_string(r * 7) + ".25");
        }
        GRD_Sample.Move(6900, 300, 6300, 1200);
        GRD_Sample.setRows(3);
        GRD_Sample.setTextMatrix(1, 1, "Pipe " + std::to_string(kRows - 1));
        GRD_Sample.setTextMatrix(1, 2, std::to_string((kRows - 1) * 7) + ".25");
        GRD_Sample.setTextMatrix(2, 1, "Pipe " + std::to_string(kRows - 2));
        GRD_Sample.setTextMatrix(2, 2, std::to_string((kRows - 2) * 7) + ".25");
        // The current cell's frame stays off the cell compared.
        GRD_Sample.select(2, 2);
    }
    // A failed check leaves the window open: it goes before its grids do.
    ~LongTable() override {
        if (isLoaded()) Unload();
    }
    ui::Grid GRD_Long{this, "GRD_Long"};
    ui::Grid GRD_Sample{this, "GRD_Sample"};
};

// The part of a picture of the form's window where a cell of one of its grids stands.
testing::Picture cellPicture(const testing::Picture& window, const testing::ScreenRect& windowAt, wxGrid& grid, int row, int col) {
    wxWindow* part = nullptr;
    const wxRect r = gridCellRect(grid, row, col, part);
    const wxPoint at = part->ClientToScreen(r.GetPosition()) - wxPoint(windowAt.x, windowAt.y);
    testing::Picture cell;
    // The cell's lines belong to the neighbours as much as to it: its inside only.
    cell.width = r.width - 6;
    cell.height = r.height - 6;
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            const int wx = at.x + 3 + x, wy = at.y + 3 + y;
            const bool inside = wx >= 0 && wy >= 0 && wx < window.width && wy < window.height;
            cell.rgb.push_back(inside ? window.at(wx, wy) : 0);
        }
    return cell;
}

TEST(GridOnScreen, ThePersonReachesTheLastOfTenThousandRowsByTheScrollBarAndItShowsItsText) {
    LongTable form;
    form.Show();
    testing::settleScreen();
    auto* grid = widgetOf<wxGrid>(form, form.GRD_Long);
    auto* sample = widgetOf<wxGrid>(form, form.GRD_Sample);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(sample, nullptr);
    ASSERT_EQ(grid->GetNumberRows(), LongTable::kRows);
    EXPECT_FALSE(grid->IsVisible(LongTable::kRows - 1, 1, false));
    // The thumb of the vertical scroll bar stands at the top of the bar, at the grid's right edge: dragged to the
    // bottom of the screen, the table goes to its end.
    const testing::ScreenRect box = testing::screenRectOf(form.GRD_Long);
    // (The theme draws the bar thin at the very edge until the pointer comes near.)
    const int barX = box.x + box.width - 4;
    const auto started = std::chrono::steady_clock::now();
    testing::dragWithMouse(barX, box.y + 12, barX, box.y + box.height + 400);
    testing::settleScreen();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    testing::keepForReview(testing::screenPictureOf(form), "grid-ten-thousand-rows-after-drag");
    ASSERT_TRUE(grid->IsVisible(LongTable::kRows - 1, 1, false)) << "the last row is not in view";
    // The grid answers per visible cell: scrolling the whole table takes no longer than the drag itself.
    EXPECT_LT(seconds, 3.0);

    const testing::Picture window = testing::screenPictureOf(form);
    testing::keepForReview(window, "grid-ten-thousand-rows-at-the-end");
    const testing::ScreenRect windowAt = testing::screenRectOf(form);
    for (int col : {1, 2}) {
        const testing::Picture last = cellPicture(window, windowAt, *grid, LongTable::kRows - 1, col);
        const testing::Picture before = cellPicture(window, windowAt, *grid, LongTable::kRows - 2, col);
        const testing::Picture expected = cellPicture(window, windowAt, *sample, 1, col);
        // Some text is there, it is the last row's, and not the one above it.
        int ink = 0;
        for (std::uint32_t p : last.rgb) ink += (p & 0xFF) < 128;
        EXPECT_GT(ink, 10) << col;
        EXPECT_LT(testing::differingShare(last, expected), 0.01) << col;
        EXPECT_GT(testing::differingShare(before, expected), 0.01) << col;
    }
    form.Unload();
    testing::settleScreen();
}

// A table that makes a row's texts when asked and notes which rows were asked for.
class CountedRows : public ui::GridRowSource {
public:
    static constexpr int kRows = 20001;
    int rows() const override { return kRows; }
    int cols() const override { return 3; }
    void rowTexts(int row, std::vector<std::string>& texts) const override {
        asked.insert(row);
        ++made;
        texts = {std::to_string(row), row == 0 ? "Pipe" : "Pipe " + std::to_string(row),
                 row == 0 ? "Flow" : std::to_string(row * 7) + ".25"};
    }
    // The label column is measured a cell at a time, without making the rows.
    std::string cellText(int row, int col) const override { return col == 0 ? std::to_string(row) : std::string(); }
    mutable std::set<int> asked;
    mutable int made = 0;
};

class SourcedTable : public ui::Form {
public:
    SourcedTable() : Form("SourcedTable", "SourcedTable") {
        Move(0, 0, 7200, 6600);
        GRD_Rows.Move(300, 300, 6300, 5400);
        GRD_Rows.setRowSource(rows);
        for (int c = 0; c < 3; ++c) GRD_Rows.setColWidth(c, 1800);
    }
    ~SourcedTable() override {
        if (isLoaded()) Unload();
    }
    std::shared_ptr<CountedRows> rows = std::make_shared<CountedRows>();
    ui::Grid GRD_Rows{this, "GRD_Rows"};
};

TEST(GridOnScreen, AGridReadingARowSourceAsksOnlyForTheRowsItShows) {
    SourcedTable form;
    form.Show();
    testing::settleScreen();
    auto* grid = widgetOf<wxGrid>(form, form.GRD_Rows);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetNumberRows(), CountedRows::kRows);
    // On a loaded machine the first rows are drawn a while after the window stands: wait for them as a person does.
    for (int i = 0; i < 100 && !form.rows->asked.count(1); ++i) {
        grid->GetGridWindow()->Update();
        testing::settleScreen();
    }
    const std::set<int> shown = form.rows->asked;
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(*shown.rbegin(), 100) << "only the rows in view are made";
    EXPECT_TRUE(shown.count(1));
    EXPECT_EQ(grid->GetCellValue(1, 1), "Pipe 1");
    // Scrolled to the end, the last rows are made, and no row between.
    form.rows->asked.clear();
    form.GRD_Rows.setTopRow(CountedRows::kRows - 1);
    testing::settleScreen();
    ASSERT_TRUE(grid->IsVisible(CountedRows::kRows - 1, 1, false));
    grid->GetGridWindow()->Update();
    EXPECT_TRUE(form.rows->asked.count(CountedRows::kRows - 1));
    for (int row : form.rows->asked) EXPECT_TRUE(row < 100 || row > CountedRows::kRows - 100) << row;
    EXPECT_EQ(grid->GetCellValue(CountedRows::kRows - 1, 2), std::to_string((CountedRows::kRows - 1) * 7) + ".25");
    EXPECT_LT(form.rows->made, 1000);
    form.Unload();
    testing::settleScreen();
}

// A check box with a text shows both, the box first; a box alone stands by itself in its cell.
class CheckedNames : public ui::Form {
public:
    CheckedNames() : Form("CheckedNames", "Names") {
        Move(0, 0, 7200, 3000);
        GRD_Names.Move(300, 300, 6000, 1200);
        GRD_Names.setRows(2);
        GRD_Names.setCols(1);
        GRD_Names.setFixedRows(0);
        GRD_Names.setFixedCols(0);
        GRD_Names.setColWidth(0, 5400);
        GRD_Names.setTextMatrix(0, 0, "Sample Costs");
        GRD_Names.setCellCheck(0, 0, ui::flexChecked);
        GRD_Names.setCellCheck(1, 0, ui::flexChecked);
    }
    ~CheckedNames() override {
        if (isLoaded()) Unload();
    }
    ui::Grid GRD_Names{this, "GRD_Names"};
};

TEST(GridOnScreen, ACheckBoxShowsItsTextBesideIt) {
    CheckedNames form;
    form.Show();
    testing::settleScreen();
    auto* view = widgetOf<wxGrid>(form, form.GRD_Names);
    ASSERT_NE(view, nullptr);
    const testing::Picture window = testing::screenPictureOf(form);
    testing::keepForReview(window, "grid-check-box-with-text");
    const testing::ScreenRect windowAt = testing::screenRectOf(form);
    // Drawn pixels (any channel well below the white of the cell) between two columns of a cell 360 pixels wide:
    // past a box at its left edge, short of a box in its middle.
    const auto inkBetween = [&](int row, int from, int to) {
        const testing::Picture cell = cellPicture(window, windowAt, *view, row, 0);
        int ink = 0;
        for (int y = 0; y < cell.height; ++y)
            for (int x = from; x < std::min(cell.width, to); ++x) {
                const std::uint32_t p = cell.at(x, y);
                ink += ((p >> 16) & 0xFF) < 160 || ((p >> 8) & 0xFF) < 160 || (p & 0xFF) < 160;
            }
        return ink;
    };
    EXPECT_GT(inkBetween(0, 0, 30), 10) << "the box at the left";
    EXPECT_GT(inkBetween(0, 40, 140), 20) << "the name beside the box";
    EXPECT_EQ(inkBetween(1, 0, 140), 0) << "a box alone stands in the middle";
    EXPECT_GT(inkBetween(1, 140, 220), 10) << "a box alone is drawn";
    form.Unload();
    testing::settleScreen();
}

// Cells with pictures and borders: a drawing the program's picture names know, the option marks a choice between two
// rows shows, a list's drop-down marker at the right, and a cell border; the last row is plain text to compare with.
class PictureCells : public ui::Form {
public:
    enum Row { kDrawing, kChosen, kFree, kDropDown, kBorder, kPlain, kRows };
    PictureCells() : Form("PictureCells", "Pictures") {
        Move(0, 0, 7200, 3600);
        GRD_Cells.Move(300, 300, 6000, kRows * 300 + 60);
        GRD_Cells.setRows(kRows);
        GRD_Cells.setCols(2);
        GRD_Cells.setFixedRows(0);
        GRD_Cells.setFixedCols(0);
        GRD_Cells.setColWidth(0, 3000);
        GRD_Cells.setColWidth(1, 1500);
        for (int r = 0; r < kRows; ++r) {
            GRD_Cells.setRowHeight(r, 300);
            GRD_Cells.setTextMatrix(r, 0, "Sample");
        }
        GRD_Cells.setCellPicture(kDrawing, 0, "square");
        GRD_Cells.setCellPicture(kChosen, 0, "OptionSelected");
        GRD_Cells.setCellPicture(kFree, 0, "OptionUnselected");
        GRD_Cells.setCellPicture(kDropDown, 0, "DropDown", ui::flexAlignRightCenter);
        ui::CellBorder border;
        border.right = 2;
        border.color = ui::vbRed;
        GRD_Cells.setCellBorder(kBorder, 0, kBorder, 0, border);
    }
    ~PictureCells() override {
        if (isLoaded()) Unload();
    }
    ui::Grid GRD_Cells{this, "GRD_Cells"};
};

// A red square of ten pixels, the one picture these names know.
class SquareName : public canvas::PictureNames {
public:
    std::optional<canvas::DisplayList> drawing(const std::string& name) const override {
        if (name != "square") return std::nullopt;
        canvas::DisplayList square;
        square.width = square.height = 150;
        canvas::Primitive fill;
        fill.kind = canvas::PrimitiveKind::Rectangle;
        fill.points = {{0, 0}, {150, 150}};
        fill.pen.color = fill.brush.color = canvas::vbRed;
        fill.brush.style = canvas::kFillSolid;
        square.items.push_back(fill);
        return square;
    }
};

TEST(GridOnScreen, ACellShowsItsPictureBesideItsTextAndItsBorder) {
    auto previousNames = canvas::setPictureNames(std::make_shared<SquareName>());
    PictureCells form;
    form.Show();
    testing::settleScreen();
    auto* view = widgetOf<wxGrid>(form, form.GRD_Cells);
    ASSERT_NE(view, nullptr);
    const testing::Picture window = testing::screenPictureOf(form);
    testing::keepForReview(window, "grid-cell-pictures");
    const testing::ScreenRect windowAt = testing::screenRectOf(form);
    const auto count = [](const testing::Picture& cell, int from, int to, auto wanted) {
        int n = 0;
        for (int y = 0; y < cell.height; ++y)
            for (int x = std::max(0, from); x < std::min(cell.width, to); ++x) n += wanted(cell.at(x, y));
        return n;
    };
    const auto red = [](std::uint32_t p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80; };
    const auto ink = [](std::uint32_t p) { return ((p >> 16) & 0xFF) < 160 || ((p >> 8) & 0xFF) < 160 || (p & 0xFF) < 160; };
    const testing::Picture drawing = cellPicture(window, windowAt, *view, PictureCells::kDrawing, 0);
    const testing::Picture plain = cellPicture(window, windowAt, *view, PictureCells::kPlain, 0);
    EXPECT_GT(count(drawing, 0, 14, red), 40) << "the named drawing at the cell's left";
    EXPECT_EQ(count(plain, 0, 14, red), 0);
    // The text moves right of the picture: where the plain cell's text starts only the picture stands.
    const auto text = [&](std::uint32_t p) { return ink(p) && ((p >> 16) & 0xFF) < 200; };
    EXPECT_GT(count(plain, 0, 9, text), 0) << "plain text starts at the left";
    EXPECT_EQ(count(drawing, 0, 9, text), 0) << "no text under the picture";
    EXPECT_GT(count(drawing, 16, 80, text), 10) << "the text beside the picture";

    const testing::Picture chosen = cellPicture(window, windowAt, *view, PictureCells::kChosen, 0);
    const testing::Picture free = cellPicture(window, windowAt, *view, PictureCells::kFree, 0);
    EXPECT_GT(testing::differingShare(free, plain), 0.01) << "an unchosen option shows its mark too";
    EXPECT_GT(testing::differingShare(chosen, free), 0.01) << "the chosen option differs from the other";

    const testing::Picture dropDown = cellPicture(window, windowAt, *view, PictureCells::kDropDown, 0);
    EXPECT_GT(count(dropDown, dropDown.width - 16, dropDown.width, ink), 10) << "the drop-down marker at the right";
    EXPECT_EQ(count(plain, plain.width - 16, plain.width, ink), 0);

    // The border lies on the cell's own edge, which the cell pictures above leave out.
    const auto rightEdgeRed = [&](int row) {
        wxWindow* part = nullptr;
        const wxRect r = gridCellRect(*view, row, 0, part);
        const wxPoint at = part->ClientToScreen(wxPoint(r.GetRight() - 1, r.y)) - wxPoint(windowAt.x, windowAt.y);
        int n = 0;
        for (int y = at.y; y < at.y + r.height && y < window.height; ++y)
            for (int x = at.x; x <= at.x + 1 && x < window.width; ++x) n += x >= 0 && y >= 0 && red(window.at(x, y));
        return std::pair(n, r.height);
    };
    const auto [bordered, height] = rightEdgeRed(PictureCells::kBorder);
    EXPECT_GE(bordered, 2 * height - 2) << "a red line two pixels wide down the cell's right edge";
    EXPECT_EQ(rightEdgeRed(PictureCells::kPlain).first, 0);

    // The other option chosen, as a click makes the form do: each row shows the mark the other had.
    form.GRD_Cells.setCellPicture(PictureCells::kChosen, 0, "OptionUnselected");
    form.GRD_Cells.setCellPicture(PictureCells::kFree, 0, "OptionSelected");
    testing::settleScreen();
    const testing::Picture after = testing::screenPictureOf(form);
    EXPECT_LT(testing::differingShare(cellPicture(after, windowAt, *view, PictureCells::kChosen, 0), free), 0.01);
    EXPECT_LT(testing::differingShare(cellPicture(after, windowAt, *view, PictureCells::kFree, 0), chosen), 0.01);
    form.Unload();
    testing::settleScreen();
    canvas::setPictureNames(std::move(previousNames));
}

// Two grids shorter than their rows: a list of colour swatches without fixed rows, as the graph formatting window's,
// and a table under one heading row.
class ScrolledLists : public ui::Form {
public:
    static constexpr int kSwatches = 16, kTableRows = 60;
    ScrolledLists() : Form("ScrolledLists", "Lists") {
        Move(0, 0, 9000, 6000);
        GRD_Swatches.Move(300, 300, 1500, 4 * 240 + 60);
        GRD_Swatches.setRows(kSwatches);
        GRD_Swatches.setCols(1);
        GRD_Swatches.setFixedRows(0);
        GRD_Swatches.setFixedCols(0);
        GRD_Swatches.setColWidth(0, 1200);
        for (int i = 0; i < kSwatches; ++i) GRD_Swatches.setCellBackColor(i, 0, i, 0, swatch(i));
        GRD_Table.Move(2400, 300, 4500, 5 * 240 + 60);
        GRD_Table.setRows(kTableRows);
        GRD_Table.setCols(2);
        for (int r = 1; r < kTableRows; ++r) GRD_Table.setTextMatrix(r, 1, "Pipe " + std::to_string(r));
    }
    ~ScrolledLists() override {
        if (isLoaded()) Unload();
    }
    // Far apart in red and blue, for the screen's picture to tell the rows apart.
    static int32_t swatch(int i) { return static_cast<int32_t>(canvas::RGB(i * 16, 90, 255 - i * 16)); }
    ui::Grid GRD_Swatches{this, "GRD_Swatches"};
    ui::Grid GRD_Table{this, "GRD_Table"};
};

// The row the form asks to stand first (TopRow) is the first one in view, not merely somewhere in view; a row too
// near the end to stand first brings the end of the list into view.
TEST(GridOnScreen, TheRowTheFormAsksForStandsFirstInView) {
    ScrolledLists form;
    form.Show();
    testing::settleScreen();
    auto* swatches = widgetOf<wxGrid>(form, form.GRD_Swatches);
    auto* table = widgetOf<wxGrid>(form, form.GRD_Table);
    ASSERT_NE(swatches, nullptr);
    ASSERT_NE(table, nullptr);
    struct Case {
        ui::Grid& grid;
        wxGrid& view;
        int row;
        int firstInView;
    };
    const Case cases[] = {
        {form.GRD_Swatches, *swatches, 7, 7},   {form.GRD_Swatches, *swatches, 11, 11},
        {form.GRD_Swatches, *swatches, 2, 2},   {form.GRD_Swatches, *swatches, 15, 12},
        {form.GRD_Table, *table, 30, 30},       {form.GRD_Table, *table, 3, 3},
        {form.GRD_Table, *table, 41, 41},
    };
    for (const Case& c : cases) {
        // As the graph formatting window shows a curve's colour: the row chosen, then put first.
        c.grid.select(c.row, 0);
        c.grid.setTopRow(c.row);
        testing::settleScreen();
        wxWindow* part = nullptr;
        const wxRect first = gridCellRect(c.view, c.firstInView, 0, part);
        EXPECT_EQ(first.y, 0) << c.grid.name() << " row " << c.row;
        if (&c.grid == &form.GRD_Swatches) {
            // The screen shows that row's swatch at the top of the list.
            const testing::Picture shown = testing::screenPictureOf(form.GRD_Swatches);
            testing::keepForReview(shown, "swatches-top-row-" + std::to_string(c.row));
            const auto expected = static_cast<canvas::Color>(ScrolledLists::swatch(c.firstInView));
            const std::uint32_t at = shown.at(shown.width / 2, 6);
            EXPECT_NEAR(static_cast<int>((at >> 16) & 0xFF), canvas::redOf(expected), 8) << "row " << c.row;
            EXPECT_NEAR(static_cast<int>(at & 0xFF), canvas::blueOf(expected), 8) << "row " << c.row;
        }
    }
    form.Unload();
    testing::settleScreen();
}

// A table whose form set its heading row for three lines and its columns narrower than their headings, as the
// output tables and the constants tables do.
class HeadedTable : public ui::Form {
public:
    HeadedTable() : Form("HeadedTable", "HeadedTable") {
        Move(0, 0, 7200, 3600);
        GRD_Table.Move(300, 300, 6300, 2400);
        GRD_Table.setRows(3);
        GRD_Table.setCols(3);
        GRD_Table.setColWidth(1, 600);
        GRD_Table.setColWidth(2, 600);
        GRD_Table.setTextMatrix(0, 1, "Flow Parameter");
        GRD_Table.setTextMatrix(0, 2, "P Static\r\nIn\r\n(psia)");
        GRD_Table.setRowHeight(0, 625);
        GRD_Table.setTextMatrix(1, 1, "12.5");
    }
    ~HeadedTable() override {
        if (isLoaded()) Unload();
    }
    ui::Grid GRD_Table{this, "GRD_Table"};
};

// What the toolkit needs, in pixels, for a text in the font it draws a cell of the table in.
wxSize neededOnScreen(wxGrid& grid, int row, int col, const std::string& text) {
    wxMemoryDC dc;
    wxBitmap bitmap(8, 8);
    dc.SelectObject(bitmap);
    dc.SetFont(grid.GetCellFont(row, col));
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(wxString::FromUTF8(text.c_str()), &width, &height);
    return {width, height};
}

TEST(GridOnScreen, HeadingsSizeTheirColumnAndRowInTheScreensFont) {
    HeadedTable form;
    form.Show();
    testing::settleScreen();
    auto* grid = widgetOf<wxGrid>(form, form.GRD_Table);
    ASSERT_NE(grid, nullptr);
    EXPECT_GE(grid->GetColSize(1), neededOnScreen(*grid, 0, 1, "Flow Parameter").x);
    EXPECT_GE(grid->GetColSize(2), neededOnScreen(*grid, 0, 2, "P Static").x);
    const int threeLines = neededOnScreen(*grid, 0, 2, "P Static\nIn\n(psia)").y;
    EXPECT_GE(grid->GetRowSize(0), threeLines);
    // A longer heading given while the table is shown widens its column there too.
    form.GRD_Table.setTextMatrix(0, 1, "Pressure Parameter of the Curve");
    testing::settleScreen();
    EXPECT_GE(grid->GetColSize(1), neededOnScreen(*grid, 0, 1, "Pressure Parameter of the Curve").x);
    testing::keepForReview(testing::screenPictureOf(form), "grid-headings");
    form.Unload();
    testing::settleScreen();
}

// A table whose first column stays while the others scroll, as the Output window's tables, first laid out no wider
// than its frozen column.
class FrozenFirstColumn : public ui::Form {
public:
    FrozenFirstColumn() : Form("FrozenFirstColumn", "Frozen") {
        Move(0, 0, 9000, 3600);
        GRD_Table.Move(300, 300, 1500, 2400);
        GRD_Table.setRows(6);
        GRD_Table.setCols(12);
        GRD_Table.setFixedRows(1);
        GRD_Table.setFixedCols(1);
        for (int c = 0; c < 12; ++c) GRD_Table.setColWidth(c, 1500);
        for (int r = 1; r < 6; ++r) {
            GRD_Table.setTextMatrix(r, 0, std::to_string(r));
            GRD_Table.setTextMatrix(r, 1, "Discharge Line");
        }
    }
    ~FrozenFirstColumn() override {
        if (isLoaded()) Unload();
    }
    ui::Grid GRD_Table{this, "GRD_Table"};
};

// The narrow grid scrolls along to show its current cell; once widened, the grid scrolls back so that the
// column beside the frozen one stands whole (it stood cut at its left under the frozen column: "ge Line").
TEST(GridOnScreen, OnceWidenedTheColumnBesideTheFrozenOneStandsWhole) {
    FrozenFirstColumn form;
    form.Show();
    testing::settleScreen();
    // As the Output window sizes its columns to their contents once filled.
    form.GRD_Table.setColWidth(0, 600);
    testing::settleScreen();
    auto* view = widgetOf<wxGrid>(form, form.GRD_Table);
    ASSERT_NE(view, nullptr);
    int startX = 0, startY = 0;
    view->GetViewStart(&startX, &startY);
    ASSERT_GT(startX, 0) << "the narrow grid scrolls to show the current cell";
    form.GRD_Table.Move(300, 300, 8400, 2400);
    testing::settleScreen();
    view->GetViewStart(&startX, &startY);
    EXPECT_EQ(startX, 0);
    wxWindow* part = nullptr;
    const wxRect name = gridCellRect(*view, 1, 1, part);
    EXPECT_EQ(part, view->GetGridWindow());
    EXPECT_EQ(name.x, 0) << "the name column's left edge stands under the frozen column";
    // A current cell that would not stand whole at the start keeps the grid scrolled.
    form.GRD_Table.select(1, 9);
    testing::settleScreen();
    form.GRD_Table.Move(300, 300, 8700, 2400);
    testing::settleScreen();
    view->GetViewStart(&startX, &startY);
    EXPECT_GT(startX, 0);
    form.Unload();
    testing::settleScreen();
}

// The cost report's marker column holds one letter: sized to it, it stands as narrow on screen as the program made
// it, and a row lower than the toolkit's usual least height keeps its height too.
class NarrowColumn : public ui::Form {
public:
    NarrowColumn() : Form("NarrowColumn", "Narrow") {
        Move(0, 0, 4800, 2400);
        GRD_Narrow.Move(300, 300, 3600, 1200);
        GRD_Narrow.setRows(3);
        GRD_Narrow.setCols(2);
        GRD_Narrow.setFixedRows(1);
        GRD_Narrow.setFixedCols(0);
        GRD_Narrow.setTextMatrix(1, 0, "o");
    }
    ~NarrowColumn() override {
        if (isLoaded()) Unload();
    }
    ui::Grid GRD_Narrow{this, "GRD_Narrow"};
};

TEST(GridOnScreen, AColumnNarrowerThanTheToolkitsLeastWidthKeepsItsWidth) {
    const int pixel = ui::screen().twipsPerPixelX();
    NarrowColumn form;
    form.GRD_Narrow.setColWidth(0, 8 * pixel);
    form.GRD_Narrow.setColWidth(1, 1800);
    form.GRD_Narrow.setRowHeight(2, 10 * pixel);
    form.Show();
    testing::settleScreen();
    auto* view = widgetOf<wxGrid>(form, form.GRD_Narrow);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetColSize(0), 8);
    EXPECT_EQ(view->GetColSize(1), 1800 / pixel);
    EXPECT_EQ(view->GetRowSize(2), 10);
}

// Two tables in one place, as the stacked tables behind an Output window section's tabs: the one brought forward is
// the one on screen, also after it was hidden and shown again (the table sorted in place).
class StackedTables : public ui::Form {
public:
    StackedTables() : Form("StackedTables", "Stacked") {
        Move(0, 0, 6000, 4000);
        for (ui::Grid* grid : {&GRD_Back, &GRD_Front}) {
            grid->Move(300, 300, 4500, 2400);
            grid->setRows(4);
            grid->setCols(2);
        }
    }
    ~StackedTables() override {
        if (isLoaded()) Unload();
    }
    ui::Grid GRD_Back{this, "GRD_Back"};
    ui::Grid GRD_Front{this, "GRD_Front"};
};

TEST(GridOnScreen, TheTableInFrontStaysTheOneShownAfterItIsHiddenAndShownAgain) {
    StackedTables form;
    form.GRD_Front.ZOrder(0);
    form.Show();
    testing::settleScreen();
    auto* back = widgetOf<wxGrid>(form, form.GRD_Back);
    auto* front = widgetOf<wxGrid>(form, form.GRD_Front);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->IsShown());
    EXPECT_FALSE(back->IsShown());
    form.GRD_Front.setVisible(false);
    testing::settleScreen();
    EXPECT_TRUE(back->IsShown()) << "nothing covers the table behind";
    form.GRD_Front.setVisible(true);
    testing::settleScreen();
    EXPECT_TRUE(front->IsShown());
    EXPECT_FALSE(back->IsShown()) << "the table behind stands over the one in front";
}

}  // namespace
}  // namespace platform::desktop
