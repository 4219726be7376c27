// The main window's menus on a real display: the menu bar shows every command of the command table in its place
// with each primary window in front, the Window menu brings each primary window forward as the page in front before
// and after a run, and a page in front never takes the main window's menus, tool bar or commands. The tool bar shows
// every button within the window and greys what cannot act.
#include <gtest/gtest.h>

#include <chrono>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/window/SolvedNetworkWindowsTesting.h"
#include "files/Model.h"
#include "fluids/dialogs/SystemPropertiesForm.h"
#include "platform/system/Clipboard.h"
#include "ui/shell/CheckListForm.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/CommandTable.h"
#include "workspace/WorkspaceState.h"

namespace StartUp {
namespace {

namespace testing = platform::desktop::testing;

// Entries of the command table that no window shows, each for its reason.
const std::map<int32_t, const char*>& hiddenEverywhere() {
    static const std::map<int32_t, const char*> hidden = {
        {1228, "Cost Summary: reached from the Optimization menu's summary"},
        {1307, "Time Simulation: no window of this program sets an extended-time run up"},
        {1308, "Transient Control: no transient control window in this program"},
        {1340, "Time Simulation's Transient: see 1307"},
        {1341, "Time Simulation's Steady Only: see 1307"},
        {1309, "Goal Seek & Control drop-down: goal seek use is set in the Goal Seek & Control Manager"},
        {1310, "Cost Settings: the same window as Optimization Control"},
        {1350, "Goal seek Use: see 1309"},
        {1351, "Goal seek Ignore: see 1309"},
        {1513, "Cost knowledge base: only in its validation mode (two command-line arguments)"},
        {1550, "see 1513"}, {1551, "see 1513"}, {1552, "see 1513"}, {1553, "see 1513"}, {1554, "see 1513"},
        {1910, "Quick Start Guide: offered under User Guides"},
        {1953, "Modules guide: no modules in this program"},
        {1177, "Three Way Valves: never offered"},
    };
    return hidden;
}

class MainMenus : public SolvedNetworkWindows {
public:
    void SetUp() override { openTheNetwork(); }

    void choose(int toolId) { testing::chooseMenuEntry(*main_, toolId); }
    int16_t pageInFront() const {
        platform::ui::Form* front = testing::pageInFront(*main_);
        for (int16_t code = 1; code <= 5; ++code)
            if (front && front == PRIMARY::GetPrimaryWindowForm(code)) return code;
        return 0;
    }
    // The labels a band's menu shows with window w in front, in the command table's order.
    std::vector<std::string> expectedLabels(const std::string& band, int16_t w) const {
        std::vector<std::string> labels;
        for (const SHELL::BandEntry& entry : SHELL::CommandBands()) {
            if (entry.Name != band) continue;
            for (const SHELL::BandTool& tool : entry.Tools) {
                if (PRIMARY::GetToolVisibleState(main_->ShownModel(), w, tool.Id) == 0) continue;
                // The recent files stand as the program recorded them at its start.
                if (tool.Id >= 1021 && tool.Id <= 1024 && !main_->ABR_Main.tool(tool.Id).visible) continue;
                labels.push_back(main_->ABR_Main.tool(tool.Id).caption);
            }
        }
        return labels;
    }
    static std::vector<std::string> labelsOf(const std::vector<testing::MenuEntry>& entries) {
        std::vector<std::string> labels;
        for (const testing::MenuEntry& entry : entries) labels.push_back(entry.label);
        return labels;
    }
    static void collectTools(const std::vector<testing::MenuEntry>& entries, std::set<int>& tools) {
        for (const testing::MenuEntry& entry : entries) {
            if (entry.toolId != 0) tools.insert(entry.toolId);
            collectTools(entry.entries, tools);
        }
    }
};

TEST_F(MainMenus, EveryWindowShowsTheCommandTablesMenusInTheirPlacesWithTheirAccessKeys) {
    runAndViewOutput();
    std::set<int> shownSomewhere;
    for (int16_t w : {1, 2, 3, 4, 5}) {
        choose(1800 + w);
        ASSERT_EQ(pageInFront(), w);
        // The menu bar: the table's top-level menus, each with an access key of its own, each showing its band's
        // entries in the table's order.
        const std::vector<testing::MenuEntry> menus = testing::menuBarOf(*main_);
        const std::vector<SHELL::BandTool>& menuTools = SHELL::CommandBands().front().Tools;
        ASSERT_EQ(menus.size(), menuTools.size()) << "window " << w;
        std::set<char> keys;
        for (size_t m = 0; m < menus.size(); ++m) {
            const std::string& label = menus[m].label;
            EXPECT_EQ(label, SHELL::FindCommand(menuTools[m].Id)->Caption);
            const size_t amp = label.find('&');
            ASSERT_NE(amp, std::string::npos) << label;
            EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(label[amp + 1])))).second)
                << "two menus share the access key of " << label;
            EXPECT_EQ(labelsOf(menus[m].entries), expectedLabels(menuTools[m].SubBand, w))
                << menuTools[m].SubBand << " in window " << w;
        }
        std::set<int> shown;
        collectTools(menus, shown);
        shownSomewhere.insert(shown.begin(), shown.end());
        // The commands a person looks for stand in every window.
        for (int id : {1202, 1203, 1204, 1801, 1802, 1803, 1804, 1805, 1901})
            EXPECT_TRUE(shown.count(id)) << id << " in window " << w;
    }
    // Every command of the table's menus is shown in some window, but for those hidden everywhere for a reason.
    for (const SHELL::BandEntry& band : SHELL::CommandBands()) {
        const std::string name = band.Name;
        if (name.rfind("Menu", 0) != 0 && name.rfind("SubMenu", 0) != 0 && name.rfind("SM", 0) != 0) continue;
        for (const SHELL::BandTool& tool : band.Tools) {
            const SHELL::CommandEntry* entry = SHELL::FindCommand(tool.Id);
            ASSERT_NE(entry, nullptr) << tool.Id;
            if (*tool.SubBand != 0 || hiddenEverywhere().count(tool.Id)) continue;
            if (tool.Id >= 1021 && tool.Id <= 1024) continue;  // shown once a file is recorded for them
            if (tool.Id > 1150 && tool.Id < 1178) continue;    // shown for the junction types the model holds
            EXPECT_TRUE(shownSomewhere.count(tool.Id)) << tool.Id << " " << entry->Caption << " is in no window's menus";
        }
    }
}

TEST_F(MainMenus, TheWindowMenuBringsEachPrimaryWindowToTheFrontBeforeAndAfterARun) {
    for (int16_t w : {2, 4, 1}) {
        choose(1800 + w);
        EXPECT_EQ(pageInFront(), w) << "before the run";
        EXPECT_EQ(main_->PrimaryWindowActive, w);
        EXPECT_TRUE(main_->ABR_Main.tool(1800 + w).checked);
    }
    runAndViewOutput();
    EXPECT_EQ(pageInFront(), 3) << "View Output shows the Output page";
    for (int16_t w : {1, 2, 3, 4, 5, 1}) {
        choose(1800 + w);
        EXPECT_EQ(pageInFront(), w) << "after the run";
        EXPECT_EQ(main_->PrimaryWindowActive, w);
        EXPECT_EQ(platform::ui::activeForm(), PRIMARY::GetPrimaryWindowForm(w));
    }
}

TEST_F(MainMenus, APageInFrontLeavesTheMainWindowsMenusAndToolsWorking) {
    runAndViewOutput();
    ASSERT_EQ(pageInFront(), 3);
    // No page has a menu bar or tool bar of its own that the toolkit would put in place of the main window's.
    for (int16_t w = 1; w <= 5; ++w) {
        platform::ui::Form* page = PRIMARY::GetPrimaryWindowForm(w);
        if (page && page->visible()) {
            EXPECT_FALSE(testing::pageHasOwnBars(*page)) << w;
        }
    }
    ASSERT_FALSE(testing::menuBarOf(*main_).empty());
    EXPECT_EQ(testing::menuBarOf(*main_).front().label, "&File");
    // The main window's commands reach the main window with the Output page in front: the tool bar's Workspace.
    choose(1801);
    ASSERT_EQ(pageInFront(), 1);
    EXPECT_EQ(main_->PrimaryWindowActive, 1);
    // Workspace commands work after the run and the switch: Zoom In, then Select All.
    const float zoom = WORKMOD::WorkspaceState().WorkspaceView.Zoom;
    ASSERT_TRUE(main_->ABR_Main.tool(1219).enabled);
    choose(1219);
    EXPECT_GT(WORKMOD::WorkspaceState().WorkspaceView.Zoom, zoom);
    choose(1107);
    EXPECT_GT(WORKMOD::WorkspaceState().NumSelectedPipes, 0);
    // The same after the person brings the Output page forward and the Workspace back by its tab.
    choose(1803);
    ASSERT_EQ(pageInFront(), 3);
    testing::choosePage(*PRIMARY::GetPrimaryWindowForm(1));
    EXPECT_EQ(pageInFront(), 1);
    EXPECT_EQ(main_->PrimaryWindowActive, 1);
    const float before = WORKMOD::WorkspaceState().WorkspaceView.Zoom;
    choose(1220);
    EXPECT_LT(WORKMOD::WorkspaceState().WorkspaceView.Zoom, before);
}

// The buttons the tool bands hold for the window in front: shown tools with a caption, once each.
std::set<int> toolBarToolsOf(const platform::ui::CommandBar& bar) {
    std::set<int> tools;
    for (const char* name : {"Common", "Workspace", "ModelData", "Output", "GraphResults", "VisualReport", "Optimization"}) {
        const platform::ui::Band* band = bar.findBand(name);
        if (!band || !band->visible) continue;
        for (int id : band->tools)
            if (bar.hasTool(id) && bar.tool(id).visible && bar.tool(id).kind == platform::ui::ToolKind::Button && !bar.tool(id).caption.empty())
                tools.insert(id);
    }
    return tools;
}

testing::ToolBarButton toolBarButton(const platform::ui::Form& main, int toolId) {
    for (const testing::ToolBarButton& button : testing::toolBarButtons(main))
        if (button.toolId == toolId) return button;
    ADD_FAILURE() << "no button of tool " << toolId << " on the tool bar";
    return {};
}

void clickToolBarButton(const platform::ui::Form& main, int toolId) {
    const testing::ToolBarButton button = toolBarButton(main, toolId);
    testing::clickAt(button.place.centerX(), button.place.centerY());
    testing::settleScreen();
}

TEST_F(MainMenus, EveryToolBarButtonStandsInsideTheWindowAtItsSizeAndAt1024PixelsWideAndPagesAreNotTiled) {
    const std::set<int> expected = toolBarToolsOf(main_->ABR_Main);
    ASSERT_GT(expected.size(), 30u);
    const testing::ScreenRect start = testing::screenRectOf(*main_);
    for (const int width : {start.width, 1024}) {
        SCOPED_TRACE(std::to_string(width) + " pixels wide");
        if (width != start.width) testing::placeWindowOf(*main_, start.x, start.y, width, 740);
        const testing::ScreenRect frame = testing::screenRectOf(*main_);
        const std::vector<testing::ToolBarButton> buttons = testing::toolBarButtons(*main_);
        ASSERT_FALSE(buttons.empty());
        std::set<int> shown;
        for (const testing::ToolBarButton& button : buttons) {
            shown.insert(button.toolId);
            const testing::ScreenRect& r = button.place;
            EXPECT_TRUE(r.x >= frame.x && r.y >= frame.y && r.x + r.width <= frame.x + frame.width && r.y + r.height <= frame.y + frame.height)
                << "tool " << button.toolId << " stands outside the window";
            // Picture buttons of one size, as a tool bar has.
            EXPECT_EQ(r.width, buttons.front().place.width) << button.toolId;
            EXPECT_EQ(r.height, buttons.front().place.height) << button.toolId;
            EXPECT_LE(r.width, 48) << button.toolId;
        }
        EXPECT_EQ(shown, expected);
        testing::keepForReview(testing::screenPictureOf(*main_), "main-window-tool-bar-" + std::to_string(width));
    }
    // Pages of a notebook are not tiled: the tool bar's Tile buttons are greyed; its Workspace button acts.
    EXPECT_FALSE(toolBarButton(*main_, 1631).enabled);
    EXPECT_FALSE(toolBarButton(*main_, 1632).enabled);
    EXPECT_TRUE(toolBarButton(*main_, 1801).enabled);
}

TEST_F(MainMenus, ToolBarClicksReachTheirCommandsAndPasteAndLastViewFollowTheClipboardAndTheView) {
    platform::system::clipboard().Clear();
    platform::system::clipboard().SetText("Some other program's text");
    // Opening a menu brings the tools up to date.
    main_->MenuHook();
    testing::settleScreen();
    EXPECT_FALSE(toolBarButton(*main_, 1104).enabled) << "Paste with another program's text";
    EXPECT_FALSE(main_->ABR_Main.tool(1104).enabled);
    EXPECT_FALSE(toolBarButton(*main_, 1218).enabled) << "Last View before the view changed";

    // Select All, then the tool bar's Copy: Paste can be chosen.
    choose(1107);
    ASSERT_GT(WORKMOD::WorkspaceState().NumSelectedPipes, 0);
    clickToolBarButton(*main_, 1103);
    EXPECT_TRUE(toolBarButton(*main_, 1104).enabled) << "Paste after a Copy";
    EXPECT_TRUE(main_->ABR_Main.tool(1104).enabled);

    // The tool bar's Zoom In: Last View is offered, and goes back to the view before.
    const float zoom = WORKMOD::WorkspaceState().WorkspaceView.Zoom;
    clickToolBarButton(*main_, 1219);
    EXPECT_GT(WORKMOD::WorkspaceState().WorkspaceView.Zoom, zoom);
    EXPECT_TRUE(toolBarButton(*main_, 1218).enabled) << "Last View after a zoom";
    clickToolBarButton(*main_, 1218);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().WorkspaceView.Zoom, zoom);
    platform::system::clipboard().Clear();
}

// The pixels of a caption drawn on a light button: darker than its frame.
int darkPixels(const testing::Picture& picture) {
    int dark = 0;
    for (const std::uint32_t rgb : picture.rgb)
        if (((rgb >> 16) & 0xff) < 0xa0 && ((rgb >> 8) & 0xff) < 0xa0 && (rgb & 0xff) < 0xa0) ++dark;
    return dark;
}

TEST_F(MainMenus, TheChecklistShowsEveryButtonsCaptionInTheRoomItNeeds) {
    const std::size_t complaintsBefore = testing::toolkitComplaintCount();
    std::vector<std::string> blank;
    bool shown = false;
    testing::whenReady([] {
        auto* form = dynamic_cast<CheckListForm*>(platform::ui::activeForm());
        return form && form->isModal() && testing::screenRectOf(form->BTN_Close).width > 0;
    }, [&] {
        auto& form = *dynamic_cast<CheckListForm*>(platform::ui::activeForm());
        shown = true;
        platform::desktop::settleFor(100);
        testing::keepForReview(testing::screenPictureOf(form), "checklist");
        std::vector<platform::ui::CommandButton*> buttons{&form.BTN_Close, &form.BTN_Help};
        for (int16_t i = 0; i < SHELL::kCheckListItems; ++i)
            if (form.BTN_Open[i].visible()) buttons.push_back(&form.BTN_Open[i]);
        ASSERT_EQ(buttons.size(), 7U);
        const testing::ScreenRect open = testing::screenRectOf(form.BTN_Open[0]);
        EXPECT_LE(open.x + open.width, testing::screenRectOf(form.BTN_Close).x) << "an item's button over Close";
        for (platform::ui::CommandButton* button : buttons)
            if (darkPixels(testing::screenPictureOf(*button)) < 3) blank.push_back(button->name() + std::to_string(button->index()));
        const testing::ScreenRect close = testing::screenRectOf(form.BTN_Close);
        testing::clickAt(close.centerX(), close.centerY());
    });
    choose(1213);
    ASSERT_TRUE(shown);
    EXPECT_EQ(blank, std::vector<std::string>{});
    // No widget of the window was given less room than its parts take.
    EXPECT_EQ(testing::toolkitComplaintsSince(complaintsBefore), std::vector<std::string>{});
}

TEST_F(MainMenus, EscapeClosesSystemPropertiesAsItsCancelButtonDoes) {
    bool shown = false;
    testing::whenReady([] {
        auto* form = dynamic_cast<SystemPropertiesForm*>(platform::ui::activeForm());
        return form && form->isModal() && testing::screenRectOf(form->BTN_Cancel).width > 0;
    }, [&] {
        shown = true;
        platform::desktop::settleFor(100);
        testing::pressKeys("Escape");
        // The dialog gone is waited for; should the key be lost, the dialog is closed by its button after a limit
        // far beyond any machine's answer, so that the test ends.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        testing::whenReady([giveUp] {
            return !dynamic_cast<SystemPropertiesForm*>(platform::ui::activeForm()) ||
                   std::chrono::steady_clock::now() > giveUp;
        }, [] {
            if (auto* form = dynamic_cast<SystemPropertiesForm*>(platform::ui::activeForm())) {
                ADD_FAILURE() << "Escape left System Properties open";
                form->BTN_Cancel.user().click();
            }
        });
    });
    choose(1303);
    ASSERT_TRUE(shown);
    EXPECT_EQ(dynamic_cast<SystemPropertiesForm*>(platform::ui::activeForm()), nullptr);
}

}  // namespace
}  // namespace StartUp
