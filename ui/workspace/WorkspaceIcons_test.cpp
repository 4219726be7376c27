/*
 * Checks that junctions, their icon elements on the Workspace form, the shared icon manager and
 * the Change Icon dialog stay in step. A junction's ImageIndex names its element of IMG_Junction,
 * and the element's tag leads back to the junction, so both sides must change together. Pictures
 * are looked up by a key built from type, variant, rotation and a letter. Some tests change
 * program-wide state and put it back at their end.
 */
#include "ui/workspace/CIconManager.h"
#include "files/settings/SettingsState.h"
#include "ui/workspace/IconForm.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/WorkspaceFormTestSupport.h"

#include "files/settings/ToolboxPreferences.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;
using workspaceformtest::WorkspaceFormTest;
using Icons = WorkspaceFormTest;

TEST_F(Icons, EveryVertexHandleHasAPictureThatDraws) {
    // A handle without a picture stands where it should and is shown, but draws nothing: the selected pipe's
    // vertices cannot be seen or taken.
    const IconPictures::Names names;
    for (int i : form->IMG_Handle.indexes()) {
        SCOPED_TRACE(i);
        const std::optional<platform::canvas::DisplayList> drawing = names.drawing(form->IMG_Handle[i].picture());
        // This has to stop the test, because the next line dereferences the optional.
        ASSERT_TRUE(drawing.has_value());
        EXPECT_FALSE(drawing->items.empty());
    }
}

// Elements stay numbered 1 to NumJctImages without a gap. Releasing c, which holds element 3 of 3,
// just unloads that element. Releasing a, which holds element 1, moves the last element into the
// hole, so d goes from 3 to 1 while b stays at 2.
TEST_F(Icons, ReleasingTheLastElementUnloadsItAMiddleOneTakesTheLastJunction) {
    const int16_t a = icon(2, 1, 0, 0);
    const int16_t b = icon(2, 2, 1000, 0);
    const int16_t c = icon(8, 3, 2000, 500);
    ASSERT_EQ(WORKMOD::WindowState().NumJctImages, 3);
    form->ReleaseJctIconImage(c);
    EXPECT_EQ(WORKMOD::WindowState().NumJctImages, 2);
    EXPECT_FALSE(form->IMG_Junction.exists(3));
    EXPECT_EQ(jct(c).ImageIndex, 0);

    const int16_t d = icon(8, 4, 3000, 600);
    ASSERT_EQ(jct(d).ImageIndex, 3);
    // Copied now, since the release unloads element 3 and its picture could not be read
    // afterwards.
    const std::string picture = form->IMG_Junction[3].picture();
    form->ReleaseJctIconImage(a);
    EXPECT_EQ(WORKMOD::WindowState().NumJctImages, 2);
    EXPECT_FALSE(form->IMG_Junction.exists(3));
    EXPECT_EQ(jct(d).ImageIndex, 1);
    EXPECT_EQ(form->IMG_Junction[1].tag(), "4");
    EXPECT_EQ(form->IMG_Junction[1].picture(), picture);
    EXPECT_EQ(form->IMG_Junction[1].left(), 3000);
    EXPECT_EQ(form->IMG_Junction[1].top(), 600);
    EXPECT_EQ(jct(b).ImageIndex, 2);
}

// The rotation runs from 0 to 3. A plain remainder would not do for the step back from 0, as -1 %
// 4 is -1 in C++.
TEST_F(Icons, RotationWrapsAroundBothWays) {
    const int16_t j = icon(2, 1, 0, 0);
    jct(j).IconRotation = 3;
    form->UpdateJctIcon(j, 1);
    EXPECT_EQ(jct(j).IconRotation, 0);
    form->UpdateJctIcon(j, -1);
    EXPECT_EQ(jct(j).IconRotation, 3);
    EXPECT_EQ(form->IMG_Junction[jct(j).ImageIndex].picture(), IconPictures::IconPictureKey(Junction::GetJctIconKey(2, 1, 3, "s")));
}

// Variant 50 has no picture, so even a step of 0 changes the junction: its rotation drops from 2
// to 0, in agreement with the unturned variant 1 that is shown.
TEST_F(Icons, AMissingPictureFallsBackToTheFirstVariantUnturned) {
    const int16_t j = icon(2, 1, 0, 0);
    jct(j).IconIndex = 50;
    jct(j).IconRotation = 2;
    form->UpdateJctIcon(j, 0);
    EXPECT_EQ(jct(j).IconRotation, 0);
    EXPECT_EQ(form->IMG_Junction[jct(j).ImageIndex].picture(), IconPictures::IconPictureKey(Junction::GetJctIconKey(2, 1, 0, "s")));
}

// The manager keeps a list of distinct tags for a key, not a count of calls: tag 11 is added twice
// but listed once, so a single removal drops it.
TEST_F(Icons, TheManagerSharesAKeyAndForgetsItWithItsLastUser) {
    CIconManager manager;
    int16_t rotation = 0;
    int16_t key = Junction::GetJctIconKey(2, 1, 0, "s");
    EXPECT_EQ(manager.AddJctIcon(key, 10, 2, 1, rotation), 1);
    EXPECT_EQ(manager.AddJctIcon(key, 11, 2, 1, rotation), 1);
    EXPECT_EQ(manager.AddJctIcon(key, 11, 2, 1, rotation), 1);
    EXPECT_EQ(manager.JctTags(1), (std::vector<int16_t>{10, 11}));
    int16_t other = Junction::GetJctIconKey(8, 2, 0, "s");
    EXPECT_EQ(manager.AddJctIcon(other, 12, 8, 2, rotation), 2);
    EXPECT_EQ(manager.MaxIconImages(), 2);

    manager.RemoveJctIcon(10, 2, 1, 0, false);
    EXPECT_EQ(manager.NumIcons(), 2);
    manager.RemoveJctIcon(11, 2, 1, 0, false);
    // Entry and element numbers part here. The first key lost its last user, so the second key
    // moves down to entry 1 but keeps element 2. Use ImageIndex to get from an entry to its
    // element.
    EXPECT_EQ(manager.NumIcons(), 1);
    EXPECT_EQ(manager.IconKeyname(1), other);
    EXPECT_EQ(manager.ImageIndex(1), 2);
    EXPECT_EQ(manager.MaxIconImages(), 2) << "hidden elements are not reused";
    EXPECT_EQ(manager.IconKeyname(2), 0);
    EXPECT_TRUE(manager.JctTags(5).empty());

    manager.ChangeJctTag(12, 40);
    EXPECT_EQ(manager.JctTags(1), (std::vector<int16_t>{40}));
}

// Variant 60 has no picture, so the junction joins the entry of variant 1 and the caller's key is
// rewritten. The caller must go on with the changed key, not the one it asked for.
TEST_F(Icons, AKeyWithoutAPictureIsRegisteredUnderThePictureUsed) {
    CIconManager manager;
    int16_t rotation = 0;
    int16_t first = Junction::GetJctIconKey(2, 1, 0, "s");
    manager.AddJctIcon(first, 1, 2, 1, rotation);
    rotation = 0;
    int16_t missing = Junction::GetJctIconKey(2, 60, 0, "s");
    EXPECT_EQ(manager.AddJctIcon(missing, 2, 2, 60, rotation), 1);
    EXPECT_EQ(missing, first);
    EXPECT_EQ(manager.MaxIconImages(), 1);
}

// The limit is inclusive: 200 junctions leave IconSource at 0, while 201 change it to 2.
TEST_F(Icons, TwoHundredAndOneJunctionsOnASmallResourcePlatformSwitchToTheManager) {
    WORKMOD::WindowState().SmallGraphicResourcePlatform = true;
    model.PipeGroups().WorkspacePrefs.IconSource = 0;
    form->CheckIconResourceMode(200);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.IconSource, 0);
    EXPECT_TRUE(form->CheckIconResourceMode(201));
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.IconSource, 2);
    // IconSource stays 2 when the flag goes off, so the icons added below still go through the
    // manager.
    WORKMOD::WindowState().SmallGraphicResourcePlatform = false;

    // With the manager, identical junctions share one hidden picture.
    const int16_t a = icon(2, 1, 0, 0);
    const int16_t b = icon(2, 2, 1000, 0);
    EXPECT_EQ(WorkspaceWindowState().IconManager.NumIcons(), 1);
    EXPECT_EQ(form->IMG_Junction[jct(a).ImageIndex].picture(), form->IMG_Junction[jct(b).ImageIndex].picture());
    form->ReloadAllJctIcons();
    EXPECT_EQ(WorkspaceWindowState().IconManager.JctTags(1), (std::vector<int16_t>{1, 2}));
    model.PipeGroups().WorkspacePrefs.IconSource = 0;
}

// One icon fills the limit of 1. With false, the second junction is left without an element and
// its ShowOnWorkspace becomes 8; with true, the user gets the message that names the limit.
TEST_F(Icons, TheLimitTurnsAnIconIntoAnOutlineOrSaysSo) {
    WORKMOD::WindowState().MaxJctIcons = 1;
    icon(2, 1, 0, 0);
    const int16_t second = addJct(2, 1000, 0, 2);
    form->AssignJctIconImage(second, false, 0);
    EXPECT_EQ(jct(second).ImageIndex, 0);
    EXPECT_EQ(jct(second).ShowOnWorkspace, 8);
    form->AssignJctIconImage(second, true, 0);
    EXPECT_EQ(answers->lastMessage(),
              "Cannot show junction as an icon because the maximum number of icons is 1.\nYou can change which junctions are shown as icons from the View Menu.");
    WORKMOD::WindowState().MaxJctIcons = 9999;
}

// Pictures for 23 variants of one type.
class ManyVariants : public Junction::IconResources {
public:
    std::string IconPicture(int16_t key) override {
        // Drops the last digit of the key and keeps the next two: a key ending in 110 gives
        // variant 11. An empty string stands for no picture, which is what ends the dialog's list
        // at 23.
        const int variant = (key / 10) % 100;
        return variant >= 1 && variant <= 23 ? "v" + std::to_string(variant) : std::string();
    }
    std::string ToolboxPicture(int16_t) override { return "toolbox"; }
};

// The grid has ten columns, so a cell holds variant row * 10 + column + 1: cell (0, 9) is 10 and
// cell (1, 0) is 11. Twenty-three icons therefore need three rows.
TEST_F(Icons, TheChangeIconGridOfTwentyThreeIcons) {
    ManyVariants pictures;
    // Declared after pictures and before dialog: locals are destroyed in reverse order, so the
    // link ends before the object it points to.
    Link<Junction::IconResources>::Scoped scope(&pictures);
    IconForm dialog;
    dialog.Load();
    dialog.JunctionType(2);
    dialog.IconChoice(std::to_string(Junction::GetJctIconKey(2, 11, 0, "s")));
    dialog.LoadIcons();
    EXPECT_EQ(dialog.NumIcons(), 23);
    EXPECT_EQ(dialog.GRD_Icon.rows(), 3);
    EXPECT_EQ(dialog.GRD_Icon.cell(0, 9).picture, "v10");
    EXPECT_EQ(dialog.GRD_Icon.cell(1, 0).picture, "v11");
    EXPECT_EQ(dialog.IMG_Icon.picture(), "v11") << "the current choice is selected";
    dialog.Show();
    dialog.GRD_Icon.user().click(0, 9);
    EXPECT_EQ(dialog.IconChoice(), std::to_string(Junction::GetJctIconKey(2, 10, 0, "s")));
    EXPECT_EQ(Junction::GetIconChoiceNumber(dialog.IconChoice()), 10);
    const int beeps = answers->beeps;
    // Cell (2, 5) would be variant 26, so the click beeps and variant 10 stays selected.
    dialog.GRD_Icon.user().click(2, 5);
    EXPECT_EQ(answers->beeps, beeps + 1);
    EXPECT_EQ(dialog.IMG_Icon.picture(), "v10");
    EXPECT_EQ(dialog.LBL_JunctionType.caption(), COMPDATA::GetJunctionTypeName(2));
}

}  // namespace

namespace {

// The bounds come from VariantCount, so the test holds when variants are added: the last one has a
// picture even at rotation 3, the one after it has none.
TEST(IconPicturesDrawing, EveryKeyOfAVariantHasAPictureAndTurnsDiffer) {
    IconPictures::Resources resources;
    const int16_t variants = IconPictures::VariantCount(2);
    ASSERT_GT(variants, 0);
    EXPECT_FALSE(resources.IconPicture(Junction::GetJctIconKey(2, variants, 3, "s")).empty());
    EXPECT_FALSE(resources.IconPicture(Junction::GetJctIconKey(2, 1, 3, "l")).empty());
    EXPECT_TRUE(resources.IconPicture(Junction::GetJctIconKey(2, static_cast<int16_t>(variants + 1), 0, "s")).empty());
    EXPECT_TRUE(resources.IconPicture(Junction::GetJctIconKey(18, 1, 0, "s")).empty()) << "a type the program does not offer";
    const auto turned0 = IconPictures::Drawing(IconPictures::IconPictureKey(Junction::GetJctIconKey(2, 1, 0, "s")));
    const auto turned1 = IconPictures::Drawing(IconPictures::IconPictureKey(Junction::GetJctIconKey(2, 1, 1, "s")));
    EXPECT_FALSE(turned0.items.empty());
    EXPECT_FALSE(turned0.items == turned1.items);
    EXPECT_FALSE(IconPictures::Drawing(IconPictures::ToolboxPictureKey(17)).items.empty());
}

}  // namespace

namespace {

TEST_F(Icons, TheDefaultButtonsPickAndStoreTheToolboxIcon) {
    ManyVariants pictures;
    Link<Junction::IconResources>::Scoped scope(&pictures);
    JunctionsProgramState().JctPreferences.ToolboxPreferences[2].IconIndex = 12;
    JunctionsProgramState().JctPreferences.ToolboxPreferences[2].DefaultIconIndex = 3;
    IconForm dialog;
    dialog.Load();
    dialog.JunctionType(2);
    dialog.IconChoice(std::to_string(Junction::GetJctIconKey(2, 1, 0, "s")));
    dialog.LoadIcons();
    dialog.Show();
    dialog.BTN_UserDefault.user().click();
    EXPECT_EQ(Junction::GetIconChoiceNumber(dialog.IconChoice()), 12);
    dialog.BTN_AppDefaults.user().click();
    EXPECT_EQ(Junction::GetIconChoiceNumber(dialog.IconChoice()), 3);
    // The toolbox shows the new default at once.
    struct CountedToolbox : IOFILES::WorkspaceToolboxWindow {
        bool LayoutInput(IOFILES::ToolboxLayoutInput&) override { return true; }
        // Counts the calls instead of placing anything, to show that one save places the toolbox
        // once.
        void PlaceToolbox(const IOFILES::ToolboxLayout&) override { ++placed; }
        int placed = 0;
    } toolbox;
    Link<IOFILES::WorkspaceToolboxWindow>::Scoped toolboxLink(&toolbox);
    // This cell is variant 1 * 10 + 4 + 1 = 15, which differs from both defaults set above, so the
    // preference can have it only from the save.
    dialog.GRD_Icon.user().click(1, 4);
    dialog.BTN_SaveAsDefaults.user().click();
    EXPECT_EQ(JunctionsProgramState().JctPreferences.ToolboxPreferences[2].IconIndex, 15);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[2].IconIndex, 15);
    EXPECT_EQ(toolbox.placed, 1);
    dialog.BTN_Cancel.user().click();
    EXPECT_TRUE(dialog.Cancelled);
}

}  // namespace
