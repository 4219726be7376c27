// The main window's menus on a real display: the menu bar shows every command of the command table in its place
// with each primary window in front, the Window menu brings each primary window forward as the page in front before
// and after a run, and a page in front never takes the main window's menus, tool bar or commands.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/mdi.h>
#include <wx/menu.h>

#include "app/window/SolvedNetworkWindowsTesting.h"
#include "files/settings/SettingsState.h"
#include "platform/desktop/CommandBarPeer.h"
#include "platform/desktop/DesktopWindows.h"
#include "ui/shell/CommandTable.h"
#include "workspace/WorkspaceState.h"

namespace StartUp {
namespace {

namespace testing = platform::desktop::testing;
using platform::desktop::CommandBarPeer;

// Entries of the command table that no window shows, each for its reason.
const std::map<int32_t, const char*>& hiddenEverywhere() {
    static const std::map<int32_t, const char*> hidden = {
        {1228, "Cost Summary: the cost summary is reached from the Optimization menu"},
        {1308, "Transient Control: no transient control window in this program"},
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

    wxMDIParentFrame* frame() const {
        platform::desktop::FormWindow* window = platform::desktop::desktopWindows()->windowOf(*main_);
        return window ? dynamic_cast<wxMDIParentFrame*>(window->top()) : nullptr;
    }
    // A person picks the entry of the tool in the main window's menus (or its button on the tool bar).
    void choose(int toolId) {
        wxCommandEvent pick(wxEVT_MENU, CommandBarPeer::entryId(toolId));
        pick.SetEventObject(frame());
        frame()->GetEventHandler()->ProcessEvent(pick);
        testing::settleScreen();
    }
    // The page of the primary window that stands in front of the main window, as its code; 0 for none.
    int16_t pageInFront() const {
        wxMDIChildFrame* active = frame()->GetActiveChild();
        for (int16_t code = 1; code <= 5; ++code)
            if (platform::ui::Form* form = PRIMARY::GetPrimaryWindowForm(code))
                if (platform::desktop::FormWindow* window = platform::desktop::desktopWindows()->windowOf(*form);
                    window && window->top() == active)
                    return code;
        return 0;
    }
    // Every tool id the menu bar shows, at any depth, and the labels of each band's menu in order.
    void readMenus(wxMenu* menu, std::set<int>& shown) {
        for (wxMenuItem* item : menu->GetMenuItems()) {
            if (item->IsSeparator()) continue;
            if (wxMenu* sub = item->GetSubMenu()) readMenus(sub, shown);
            else shown.insert(item->GetId() - CommandBarPeer::entryId(0));
        }
    }
    // The labels a band's menu should show with window w in front, in the command table's order.
    std::vector<std::string> expectedLabels(const std::string& band, int16_t w) {
        std::vector<std::string> labels;
        for (const SHELL::BandEntry& entry : SHELL::CommandBands()) {
            if (entry.Name != band) continue;
            for (const SHELL::BandTool& tool : entry.Tools) {
                if (PRIMARY::GetToolVisibleState(w, tool.Id) == 0) continue;
                if (tool.Id >= 1021 && tool.Id <= 1024 && IOFILES::SettingsState().RecentFiles[tool.Id - 1020].empty()) continue;
                labels.push_back(main_->ABR_Main.tool(tool.Id).caption);
            }
        }
        return labels;
    }
    std::vector<std::string> shownLabels(wxMenu* menu) {
        std::vector<std::string> labels;
        for (wxMenuItem* item : menu->GetMenuItems())
            if (!item->IsSeparator()) labels.push_back(item->GetItemLabel().BeforeFirst('\t').utf8_string());
        return labels;
    }
};

TEST_F(MainMenus, EveryWindowShowsTheCommandTablesMenusInTheirPlacesWithTheirAccessKeys) {
    ASSERT_NE(frame(), nullptr);
    std::set<int> shownSomewhere;
    for (int16_t w : {1, 2, 3, 4, 5}) {
        choose(1800 + w);
        ASSERT_EQ(pageInFront(), w);
        wxMenuBar* bar = frame()->GetMenuBar();
        ASSERT_NE(bar, nullptr);
        // The menu bar: the table's top-level menus, each with an access key of its own, each showing its band's
        // entries in the table's order.
        const std::vector<SHELL::BandTool>& menuTools = SHELL::CommandBands().front().Tools;
        ASSERT_EQ(bar->GetMenuCount(), menuTools.size()) << "window " << w;
        std::set<char> keys;
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
            const std::string label = bar->GetMenuLabel(m).utf8_string();
            EXPECT_EQ(label, SHELL::FindCommand(menuTools[m].Id)->Caption);
            const size_t amp = label.find('&');
            ASSERT_NE(amp, std::string::npos) << label;
            EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(label[amp + 1])))).second)
                << "two menus share the access key of " << label;
            EXPECT_EQ(shownLabels(bar->GetMenu(m)), expectedLabels(menuTools[m].SubBand, w))
                << menuTools[m].SubBand << " in window " << w;
        }
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) readMenus(bar->GetMenu(m), shownSomewhere);
        // The commands a person looks for stand in every window.
        std::set<int> shown;
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) readMenus(bar->GetMenu(m), shown);
        for (int id : {1202, 1203, 1204, 1340, 1341, 1801, 1802, 1803, 1804, 1805, 1901})
            EXPECT_TRUE(shown.count(id)) << id << " in window " << w;
    }
    // Every command of the table's menus is shown in some window, but for those hidden everywhere for a reason.
    for (const SHELL::BandEntry& band : SHELL::CommandBands()) {
        if (std::string(band.Name).rfind("Menu", 0) != 0 && std::string(band.Name).rfind("SubMenu", 0) != 0 &&
            std::string(band.Name).rfind("SM", 0) != 0)
            continue;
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
    ASSERT_NE(frame(), nullptr);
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
    ASSERT_NE(frame(), nullptr);
    runAndViewOutput();
    ASSERT_EQ(pageInFront(), 3);
    wxMenuBar* menus = frame()->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetMenuLabel(0), "&File");
    // No page has a menu bar or tool bar of its own that the toolkit would put in place of the main window's.
    for (wxWindow* child : frame()->GetClientWindow()->GetChildren())
        if (auto* page = dynamic_cast<wxMDIChildFrame*>(child)) {
            EXPECT_EQ(page->GetMenuBar(), nullptr) << page->GetTitle();
            EXPECT_EQ(page->GetToolBar(), nullptr) << page->GetTitle();
        }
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
    // The same after the person brings the Output page forward and back by its tab.
    choose(1803);
    auto* workspacePage = platform::desktop::desktopWindows()->windowOf(*PRIMARY::GetPrimaryWindowForm(1))->top();
    dynamic_cast<wxMDIChildFrame*>(workspacePage)->Activate();
    testing::settleScreen();
    EXPECT_EQ(main_->PrimaryWindowActive, 1);
    const float before = WORKMOD::WorkspaceState().WorkspaceView.Zoom;
    choose(1220);
    EXPECT_LT(WORKMOD::WorkspaceState().WorkspaceView.Zoom, before);
}

}  // namespace
}  // namespace StartUp
