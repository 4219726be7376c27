/*
 * Checks the toolbox layout on a real form: where the tools and the label land, which tools are
 * shown, and what the shortcut button and the renumber wizard change. Each test starts from the
 * default toolbox preferences with the shortcut button off, alters a few of them, and then reads
 * the controls back. The preferences live in program-wide settings state, so the fixture resets
 * them when a test ends.
 */
#include "ui/workspace/WorkspaceToolboxLayout.h"

#include "files/settings/SettingsState.h"
#include "ui/common/Junction.h"
#include "ui/workspace/WorkspaceFormTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using workspaceformtest::WorkspaceFormTest;

class ToolboxLayout : public WorkspaceFormTest {
protected:
    ToolboxLayout() {
        COMPDATA::LoadToolboxPrefDefaults();
        IOFILES::SettingsState().ToolboxTools.ShowShortcutButton = false;
    }
    ~ToolboxLayout() override { IOFILES::SettingsState().ToolboxTools = ToolboxToolsRecord{}; }
    bool shown(int type) { return form->IMG_Toolbox[type].visible(); }
};

TEST_F(ToolboxLayout, PlacedToolsFillTwoOverlappingColumnsAndTheLabelGoesBelowTheLowest) {
    IOFILES::SettingsState().ToolboxTools.Tools[2].Position = -1;  // set aside: its place stays empty
    IOFILES::SettingsState().ToolboxTools.Tools[17].IconIndex = 5;
    form->IMG_Toolbox_SelectionTool[0].setHeight(400);
    WorkspaceToolboxLayout::Arrange(*form);

    // s = 480, one pixel 15 twips: columns at 2 px - 1 px and s + 2 px - 2 px, first row at 2 s + 4 px,
    // rows s - 1 px apart.
    const struct {
        // With s = 480 the columns start at 30 - 15 = 15 and 510 - 30 = 480, the first row at 960
        // + 60 = 1020, and rows are 465 apart. Type 3 is one row down at 1485, type 21 five rows
        // down at 1020 + 2325 = 3345, and type 20 nine rows down at 1020 + 4185 = 5205.
        int type, left, top;
    } placed[] = {{1, 15, 1020}, {3, 15, 1485}, {4, 480, 1485}, {21, 15, 3345}, {20, 480, 5205}};
    for (const auto& p : placed) {
        EXPECT_TRUE(shown(p.type)) << p.type;
        EXPECT_EQ(form->IMG_Toolbox[p.type].left(), p.left) << p.type;
        EXPECT_EQ(form->IMG_Toolbox[p.type].top(), p.top) << p.type;
        EXPECT_EQ(form->IMG_Toolbox[p.type].width(), 480) << p.type;
    }
    for (int type : {2, 18, 19, 22, 27}) EXPECT_FALSE(shown(type)) << type;
    EXPECT_FALSE(form->IMG_Shortcuts.visible());
    EXPECT_EQ(form->IMG_Toolbox_SelectionTool[1].top(), 30);
    EXPECT_EQ(form->IMG_Toolbox_PipeTool[0].top(), 30);
    // The zoom tool overlaps the selection tool by one pixel: 30 + 400 - 15 = 415.
    EXPECT_EQ(form->IMG_Toolbox_ZoomSelect[0].top(), 30 + 400 - 15);
    EXPECT_EQ(form->IMG_Toolbox_Annotation[1].top(), 30 + 400 - 15);
    EXPECT_EQ(form->LBL_Toolbox.top(), 5205 + 480);

    // The tool shows the chosen variant; a picture that falls back leaves the preference as the user chose it.
    platform::ui::Image expected(nullptr, "expected");
    // The loader takes index and rotation as variables it may change, so the expected picture is
    // loaded through copies as well.
    int16_t index = 5, rotation = 0;
    Junction::LoadJctIconPicture(expected, 0, 0, 17, index, rotation);
    EXPECT_EQ(form->IMG_Toolbox[17].picture(), expected.picture());
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[17].IconIndex, 5);
}

TEST_F(ToolboxLayout, TheShortcutButtonPushesEveryToolDown) {
    IOFILES::SettingsState().ToolboxTools.ShowShortcutButton = true;
    form->IMG_Shortcuts.Move(0, 15, 300, 300);
    WorkspaceToolboxLayout::Arrange(*form);
    EXPECT_TRUE(form->IMG_Shortcuts.visible());
    // The shortcut image ends at 15 + 300 = 315. The selection tool moves from 30 to 330, one
    // pixel less than that, while the first junction row moves by the full 315 to 1335.
    EXPECT_EQ(form->IMG_Toolbox_SelectionTool[0].top(), 30 + 15 + 300 - 15);
    EXPECT_EQ(form->IMG_Toolbox[1].top(), 1020 + 15 + 300);
}

TEST_F(ToolboxLayout, ClosingTheRenumberWizardBringsBackOnlyThePlacedTools) {
    IOFILES::SettingsState().ToolboxTools.Tools[5].Position = -1;
    form->ShowRenumberInstructions(true);
    for (int type : {1, 5}) EXPECT_FALSE(shown(type)) << type;
    // Showing all images again would be wrong here: type 5 was set aside and has to stay hidden
    // after the wizard closes.
    form->ShowRenumberInstructions(false);
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(5)) << "a tool set aside in the toolbox preferences";
    EXPECT_FALSE(shown(18)) << "a type the program does not offer";
}

}  // namespace
