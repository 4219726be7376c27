// The main window's tool bar: its buttons wrap onto rows that follow the window's width, every one of them on screen
// and clickable, the pages below the rows.
#include "platform/desktop/WrappingToolBar.h"

#include <gtest/gtest.h>

#include <wx/mdi.h>
#include <wx/wx.h>

#include <set>
#include <string>
#include <vector>

#include "platform/desktop/CommandBarPeer.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/CommandBar.h"

namespace platform::desktop {
namespace {

namespace screen = testing;

// Checks the wrapping arithmetic alone, without a window. An expected place reads as left edge,
// row and whether the separator is drawn.
TEST(WrapTools, ButtonsFillEachRowAndASeparatorStartingARowIsLeftOut) {
    struct Case {
        const char* what;
        std::vector<ToolSlot> slots;
        int width;
        std::vector<ToolPlace> expected;
    };
    // With this gap the third button of the first case stands at 30 + 30 + 9 = 69. In the case 65
    // wide, 30 + 9 + 30 = 69 passes the width, so the second button goes to row 1 although the two
    // buttons alone need only 60.
    constexpr int kGap = 9;
    // Two buttons of 30 in a width of 60 stay together: a row may be filled exactly, and only
    // passing the width starts a new one.
    const Case cases[] = {
        {"all in one row", {{30, false}, {30, false}, {30, true}}, 200, {{0, 0, false}, {30, 0, false}, {69, 0, true}}},
        {"the row ends where the next button would pass the width", {{30, false}, {30, false}, {30, false}}, 60,
         {{0, 0, false}, {30, 0, false}, {0, 1, false}}},
        {"a separator's gap counts", {{30, false}, {30, true}}, 65, {{0, 0, false}, {0, 1, false}}},
        {"a separator at a row's start takes no room", {{30, false}, {30, false}, {30, true}, {30, false}}, 60,
         {{0, 0, false}, {30, 0, false}, {0, 1, false}, {30, 1, false}}},
        {"a separator before the first button is left out", {{30, true}}, 100, {{0, 0, false}}},
        {"a button wider than the bar stands alone", {{30, false}, {120, false}, {30, false}}, 100,
         {{0, 0, false}, {0, 1, false}, {0, 2, false}}},
        {"no buttons", {}, 100, {}},
    };
    for (const Case& c : cases) {
        const std::vector<ToolPlace> places = wrapTools(c.slots, c.width, kGap);
        // Stops the test on a wrong count, since the loop below reads both lists by the same
        // index.
        ASSERT_EQ(places.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].x, c.expected[i].x) << c.what << ", button " << i;
            EXPECT_EQ(places[i].row, c.expected[i].row) << c.what << ", button " << i;
            EXPECT_EQ(places[i].separatorShown, c.expected[i].separatorShown) << c.what << ", button " << i;
        }
    }
}

// The program's main window with the shipped menus and tool bars; every click of a tool written down.
class ShippedBars : public ui::Form {
public:
    ShippedBars() : Form("ShippedBars", "Stravo") {
        Move(0, 0, 24000, 15000);
        // Kept in a field because a fatal assertion cannot be used in a constructor; each test
        // asserts it right after making the form.
        loaded = BAR_Main.loadLayout(std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.tb");
        BAR_Main.on(ui::Event::Click, [this](ui::EventArgs& e) { clicked.push_back(e.item); });
    }
    // The tools the tool bands show as buttons, once each, in the bands' order.
    std::vector<int> toolBarTools() const {
        // The names of the menu bands are gathered in a pass of their own, because a band may come
        // before the tool that opens it as a submenu.
        std::set<std::string> menus{CommandBarPeer::kMenuBand};
        for (const std::string& name : BAR_Main.bandNames())
            for (int id : BAR_Main.band(name).tools)
                if (BAR_Main.hasTool(id) && BAR_Main.tool(id).kind == ui::ToolKind::SubBand) menus.insert(BAR_Main.tool(id).subBand);
        std::vector<int> tools;
        std::set<int> seen;
        for (const std::string& name : BAR_Main.bandNames()) {
            const ui::Band& band = BAR_Main.band(name);
            if (!band.visible || band.type == ui::ddBTPopup || menus.count(name)) continue;
            for (int id : band.tools) {
                const ui::Tool& tool = BAR_Main.tool(id);
                // A tool that stands on several bands is kept at its first place only: insert
                // reports false for an id already seen.
                if (tool.visible && tool.kind == ui::ToolKind::Button && !tool.caption.empty() && seen.insert(id).second) tools.push_back(id);
            }
        }
        return tools;
    }
    ui::CommandBar BAR_Main{this, "BAR_Main"};
    bool loaded = false;
    std::vector<int> clicked;
};

struct ScreenBox {
    wxRect inside;  // the window's client area on the screen
    wxRect pages;   // where the pages stand
};

// Both boxes are in screen coordinates, so they can be compared with the places of the buttons.
// Without an MDI frame or its client window they come back empty, and the checks on them fail
// instead of reading a null pointer.
ScreenBox boxesOf(const ui::Form& form) {
    auto* frame = dynamic_cast<wxMDIParentFrame*>(desktopWindows()->windowOf(form)->top());
    if (!frame || !frame->GetClientWindow()) return {};
    return {wxRect(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize()), frame->GetClientWindow()->GetScreenRect()};
}

// Counts the different top edges. This gives the rows because WrappingToolBar::arrange gives all
// buttons of one row the same top and height.
int rowsOf(const std::vector<screen::ToolBarButton>& buttons) {
    std::set<int> tops;
    for (const screen::ToolBarButton& button : buttons) tops.insert(button.place.y);
    return static_cast<int>(tops.size());
}

TEST(WrappingToolBar, EveryButtonOfTheShippedLayoutIsOnScreenInsideTheWindowAndAClickReachesItsTool) {
    ShippedBars main;
    ASSERT_TRUE(main.loaded);
    const std::vector<int> tools = main.toolBarTools();
    // Guards against a layout that loads but yields few tools: the index 1 below needs two of
    // them, and the comparison of rows needs enough to wrap.
    ASSERT_GT(tools.size(), 40u);
    // A greyed button takes no click.
    const int greyed = tools[1];
    // Done before the window is shown, so the bar has to take over a state that was set before it
    // appeared.
    main.BAR_Main.setToolEnabled(greyed, false);
    ui::setMainForm(&main);
    main.Show();
    screen::settleScreen();

    int rowsWide = 0;
    // The wide window comes first: its number of rows is what the narrow one is compared with.
    for (const int width : {1600, 1024}) {
        SCOPED_TRACE(std::to_string(width) + " pixels wide");
        screen::placeWindowOf(main, 0, 0, width, 760);
        screen::settleScreen();
        const std::vector<screen::ToolBarButton> buttons = screen::toolBarButtons(main);
        std::vector<int> shown;
        for (const screen::ToolBarButton& button : buttons) shown.push_back(button.toolId);
        // Compares the whole lists, so a missing button, an extra one or a changed order fails.
        EXPECT_EQ(shown, tools);
        const ScreenBox box = boxesOf(main);
        int lowest = 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const screen::ScreenRect& r = buttons[i].place;
            const wxRect place(r.x, r.y, r.width, r.height);
            EXPECT_TRUE(box.inside.Contains(place)) << "tool " << buttons[i].toolId << " stands outside the window";
            EXPECT_GE(r.width, 28) << "tool " << buttons[i].toolId << " is smaller than a tool bar's button";
            // Looking only at earlier buttons compares each pair once and never a button with
            // itself.
            for (size_t j = 0; j < i; ++j) {
                const screen::ScreenRect& q = buttons[j].place;
                EXPECT_FALSE(place.Intersects(wxRect(q.x, q.y, q.width, q.height)))
                    << "tools " << buttons[i].toolId << " and " << buttons[j].toolId << " overlap";
            }
            lowest = std::max(lowest, r.y + r.height);
        }
        // The pages start below the rows and take the rest of the window.
        EXPECT_GE(box.pages.y, lowest);
        // The pages reach down to the window's lower edge and, with the next check, across its
        // full width, so the rows take space from the top alone.
        EXPECT_EQ(box.pages.GetBottom(), box.inside.GetBottom());
        EXPECT_EQ(box.pages.width, box.inside.width);
        if (width == 1600) rowsWide = rowsOf(buttons);
        else EXPECT_GT(rowsOf(buttons), rowsWide) << "a narrower window holds the buttons in more rows";
    }

    // A person's click on each button reaches its tool; a greyed one's does not.
    for (const screen::ToolBarButton& button : screen::toolBarButtons(main)) {
        EXPECT_EQ(button.enabled, button.toolId != greyed) << button.toolId;
        // Emptied before each click, so the comparison below also catches a click that reaches a
        // second tool or arrives twice.
        main.clicked.clear();
        screen::clickAt(button.place.centerX(), button.place.centerY());
        screen::settleScreen();
        const std::vector<int> expected = button.toolId == greyed ? std::vector<int>{} : std::vector<int>{button.toolId};
        EXPECT_EQ(main.clicked, expected) << "the click on tool " << button.toolId;
    }
    // The form is a local of the test, so it is unloaded and taken back as main form before it
    // goes out of scope. The tests that follow then start without one.
    main.Unload();
    ui::setMainForm(nullptr);
}

TEST(WrappingToolBar, AToolsEnabledAndCheckedStatesShowOnItsButton) {
    ShippedBars main;
    ASSERT_TRUE(main.loaded);
    const int tool = main.toolBarTools().front();
    ui::setMainForm(&main);
    main.Show();
    screen::settleScreen();
    // Reads the screen anew at each call, so its result shows the button as it is then. If the
    // tool has no button, a default one comes back, which the check of the id after the first call
    // catches.
    auto findButton = [&] {
        for (const screen::ToolBarButton& button : screen::toolBarButtons(main))
            if (button.toolId == tool) return button;
        return screen::ToolBarButton{};
    };
    const screen::ToolBarButton plain = findButton();
    ASSERT_EQ(plain.toolId, tool);
    EXPECT_TRUE(plain.enabled);

    main.BAR_Main.setChecked(tool, true);
    screen::settleScreen();
    const screen::ToolBarButton checked = findButton();
    // Checking a tool swaps its picture for one on an opaque sunken square. That changes the
    // ground about the drawing as well, so a good share of the pixels must differ.
    EXPECT_GT(screen::differingShare(plain.picture, checked.picture), 0.1) << "a checked tool shows pressed";

    // The check is taken off first, so that what differs from the plain picture below comes from
    // the greying alone.
    main.BAR_Main.setChecked(tool, false);
    main.BAR_Main.setToolEnabled(tool, false);
    screen::settleScreen();
    const screen::ToolBarButton greyed = findButton();
    EXPECT_FALSE(greyed.enabled);
    // The limit is lower than for the checked state, because greying changes the look of the
    // drawing but puts no square behind it.
    EXPECT_GT(screen::differingShare(plain.picture, greyed.picture), 0.02) << "a greyed tool looks greyed";
    main.Unload();
    ui::setMainForm(nullptr);
}

}  // namespace
}  // namespace platform::desktop
