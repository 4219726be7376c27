/*
 * Checks the toolbox group from the settings file through the shared ToolboxTools record to the
 * layout handed to the window. Reading tests write a small section, run the real group reader and
 * look at the positions, icons and messages that result. Layout tests set positions in the record
 * directly and compare twips worked out by hand. The fixture loads the built-in toolbox before a
 * test and clears the record after it, because that record outlives the test.
 */
#include "files/settings/ToolboxPreferences.h"

#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"
#include "foundation/SectionReader.h"

namespace settings_test {
namespace {

class ToolboxGroup : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // Without this the positions would all be 0, and tests that change a few tools would have
        // no toolbox around them.
        COMPDATA::LoadToolboxPrefDefaults();
    }
    void TearDown() override {
        // Puts back the record as it is before any loading, with DefaultPosition at 0, so that
        // code run later loads the defaults for itself.
        IOFILES::SettingsState().ToolboxTools = ToolboxToolsRecord{};
        SettingsFixture::TearDown();
    }
    // Builds a whole file around the key lines, which the caller separates with CR LF, and reads
    // it through the group reader, so defaults and fallback take part as well.
    void read(const std::string& keyLines) {
        writeSettings("TITLE\r\n[TOOLBOX PREFERENCES]\r\n" + keyLines + "\r\n \r\n");
        IOFILES::ReadToolboxPreferences(IOFILES::kSettingsFileOnly);
    }
    static int16_t place(int16_t code) { return IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(code)].Position; }
};

TEST_F(ToolboxGroup, TwoToolsUsedComeFirstAndTheOtherOfferedTypesFollowInCodeOrder) {
    // The built-in order has type 21 at place 11 and type 26 ahead of type 20, so following in
    // code order gives a different result from keeping the default order.
    read("NumberOfToolsUsed=2\r\nToolsUsed=8,1\r\nToolIcons=4,0");
    EXPECT_EQ(place(8), 1);
    EXPECT_EQ(place(1), 2);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[8].IconIndex, 4);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[1].IconIndex, 8);  // 0 keeps the icon
    EXPECT_EQ(place(2), 3);
    EXPECT_EQ(place(3), 4);
    // Types 2 to 7 take places 3 to 8 and types 9 to 17 land on their own numbers, which leaves
    // 18, 19 and 20 for types 20, 21 and 26.
    EXPECT_EQ(place(17), 17);
    EXPECT_EQ(place(20), 18);
    EXPECT_EQ(place(21), 19);
    EXPECT_EQ(place(26), 20);
    // Type 18 is not offered, so it is not appended either.
    EXPECT_EQ(place(18), 0);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ToolboxGroup, DamagedSectionsGiveTheWarningAndTheBuiltInToolbox) {
    struct Case {
        const char* lines;
        bool warned;
    };
    // In the first case the count cuts the list to 18 and 30; both are passed over and no icon
    // list follows, so nothing is damaged. Code 30 becomes damage once an icon or rotation above 0
    // is given for it, as the next two cases do. The others lack a usable count or a list that
    // their count calls for.
    const Case cases[] = {
        {"NumberOfToolsUsed=2\r\nToolsUsed=18,30,1", false},
        {"NumberOfToolsUsed=2\r\nToolsUsed=1,30\r\nToolIcons=1,5", true},
        {"NumberOfToolsUsed=2\r\nToolsUsed=1,30\r\nToolIconRotation=0,2", true},
        {"NumberOfToolsUsed=0\r\nToolsUsed=1", true},
        {"ToolsUsed=1", true},
        {"NumberOfToolsUsed=1", true},
        {"NumberOfToolsUsed=1\r\nToolsUsed=1\r\nNumberOfToolsNotUsed=2", true},
        {"NumberOfToolsUsed=x\r\nToolsUsed=1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        answers->messages.clear();
        // A mark that is neither the built-in icon 3 nor named by any case, so finding 3 again
        // shows the defaults came back.
        IOFILES::SettingsState().ToolboxTools.Tools[5].IconIndex = 22;
        read(c.lines);
        EXPECT_EQ(!answers->messages.empty(), c.warned);
        if (c.warned) {
            EXPECT_EQ(answers->lastMessage(), kToolboxReadError);
            EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[5].IconIndex, 3);
            EXPECT_EQ(place(5), 5);
        }
    }
}

TEST_F(ToolboxGroup, ASettingsFileRoundTripGivesTheRecordBack) {
    writeSettings("TITLE\r\n");
    // Types 1 and 8 swap places, which keeps the numbering free of gaps and duplicates.
    IOFILES::SettingsState().ToolboxTools.Tools[8].Position = 1, IOFILES::SettingsState().ToolboxTools.Tools[1].Position = 8;
    // Types 12 and 13 held places 13 and 14. The file stores order and not place numbers, so the
    // types behind them must move up by two, or the record read back would differ from the one
    // written.
    IOFILES::SettingsState().ToolboxTools.Tools[12].Position = -1, IOFILES::SettingsState().ToolboxTools.Tools[13].Position = -2;
    IOFILES::SettingsState().ToolboxTools.Tools[4].IconIndex = 2, IOFILES::SettingsState().ToolboxTools.Tools[4].IconRotation = 3;
    IOFILES::SettingsState().ToolboxTools.Tools[13].IconIndex = 6, IOFILES::SettingsState().ToolboxTools.Tools[13].IconRotation = 1;
    // The places left by the two tools set aside close up.
    for (int16_t c : {14, 15, 16, 17, 26, 20}) IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)].Position -= 2;
    // The opposite of the default, so that the switch has to come from the file.
    IOFILES::SettingsState().ToolboxTools.ShowShortcutButton = false;
    const ToolboxToolsRecord written = IOFILES::SettingsState().ToolboxTools;
    ASSERT_TRUE(IOFILES::WriteToolboxPreferences());
    EXPECT_NE(settingsText().find("ToolsNotUsed=12,13"), std::string::npos);
    // Wipes the changes from memory; without it the comparison below could pass with nothing read.
    COMPDATA::LoadToolboxPrefDefaults();
    IOFILES::ReadToolboxPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools, written);
}

TEST_F(ToolboxGroup, LayoutPlacesToolsInTwoColumns) {
    IOFILES::ToolboxLayoutInput window;
    window.twipsPerPixelX = 15, window.twipsPerPixelY = 15, window.iconSize = 480;
    window.shortcutTop = 30, window.shortcutHeight = 300, window.selectionToolHeight = 400;

    IOFILES::SettingsState().ToolboxTools.ShowShortcutButton = false;
    IOFILES::ToolboxLayout layout = IOFILES::ArrangeWorkspaceToolbox(window);
    EXPECT_FALSE(layout.shortcutVisible);
    EXPECT_EQ(layout.selectionToolTop, 30.0f);  // two pixels from the top
    // One pixel less than the tool's full height, so the two tools overlap by a pixel.
    EXPECT_EQ(layout.zoomToolTop, 30.0f + 400 - 15);
    // a = 2 py = 30, b = s + a - px = 495, t = 2 s + 4 py = 1020; place 5: row 3 (two rows of s - py = 465 down).
    const auto& placeFive = layout.junctionTools[5];
    const auto& placeSix = layout.junctionTools[6];
    EXPECT_TRUE(placeFive.visible);
    EXPECT_EQ(placeFive.left, 30.0f - 15);
    // 1950: two rows of 465 below the first.
    EXPECT_EQ(placeFive.top, 1020.0f + 2 * 465);
    EXPECT_EQ(placeSix.left, 495.0f - 15);
    EXPECT_EQ(placeSix.top, placeFive.top);
    EXPECT_EQ(placeFive.size, 480.0f);
    EXPECT_FALSE(layout.junctionTools[18].visible);

    IOFILES::SettingsState().ToolboxTools.ShowShortcutButton = true;
    layout = IOFILES::ArrangeWorkspaceToolbox(window);
    EXPECT_TRUE(layout.shortcutVisible);
    // 345: the button adds 330 less one pixel, while the junction tools below move by the full
    // 330.
    EXPECT_EQ(layout.selectionToolTop, 30.0f + 30 + 300 - 15);
    EXPECT_EQ(layout.junctionTools[1].top, 1020.0f + 330);
}

// The Workspace window as the layout sees it: it answers while it exists and records what it was given.
class RecordedToolboxWindow : public IOFILES::WorkspaceToolboxWindow {
public:
    bool LayoutInput(IOFILES::ToolboxLayoutInput& input) override {
        if (!exists) return false;
        // Sets the icon size alone; the other inputs keep their initial values, such as 15 twips a
        // pixel.
        input.iconSize = 300;
        return true;
    }
    void PlaceToolbox(const IOFILES::ToolboxLayout& layout) override { placed.push_back(layout); }
    bool exists = true;
    std::vector<IOFILES::ToolboxLayout> placed;
};

TEST_F(ToolboxGroup, TheWindowsToolboxIsLaidOutFromItsOwnIconSizeAndOnlyWhileItExists) {
    RecordedToolboxWindow window;
    // The window is declared before the link that points at it, so it is destroyed after the link.
    Link<IOFILES::WorkspaceToolboxWindow>::Scoped windowLink{&window};
    IOFILES::SettingsState().ToolboxTools.Tools[19].Position = 4;  // a type the program does not offer
    IOFILES::SettingsState().ToolboxTools.Tools[3].Position = -1;  // set aside
    IOFILES::ArrangeWorkspaceToolbox();
    // Stops the test here on failure, since the next line takes the first element.
    ASSERT_EQ(window.placed.size(), 1u);
    const IOFILES::ToolboxLayout& layout = window.placed[0];
    EXPECT_FLOAT_EQ(layout.junctionTools[1].size, 300.0f);
    EXPECT_TRUE(layout.junctionTools[2].visible);
    EXPECT_FALSE(layout.junctionTools[3].visible);
    EXPECT_FALSE(layout.junctionTools[19].visible);
    EXPECT_EQ(place(19), 0);

    window.exists = false;
    // The first layout has already cleared this position, so it is set again to show that the call
    // without a window clears it too.
    IOFILES::SettingsState().ToolboxTools.Tools[19].Position = 4;
    IOFILES::ArrangeWorkspaceToolbox();
    // Still the one layout from before: PlaceToolbox was not called.
    EXPECT_EQ(window.placed.size(), 1u);
    EXPECT_EQ(place(19), 0) << "the positions are checked even with no window to lay out";
}

TEST_F(ToolboxGroup, ASectionThatCannotBeReadLaysTheToolboxOutAgainOnlyWhenItsMessageWasShown) {
    RecordedToolboxWindow window;
    Link<IOFILES::WorkspaceToolboxWindow>::Scoped windowLink{&window};
    writeSettings("TITLE\r\n[OTHER]\r\nx=1\r\n");  // no toolbox section: quietly the defaults
    IOFILES::ReadToolboxPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_TRUE(window.placed.empty());
    // The section exists but holds nothing to read, which is reported, and that report is what
    // sets off the new layout.
    writeSettings("TITLE\r\n[TOOLBOX PREFERENCES]\r\n[OTHER]\r\nx=1\r\n");  // a heading without key lines
    IOFILES::ReadToolboxPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(answers->messages.size(), 1u);
    // The quiet reading above added no layout, so this one belongs to the second reading.
    EXPECT_EQ(window.placed.size(), 1u);
}

}  // namespace
}  // namespace settings_test
