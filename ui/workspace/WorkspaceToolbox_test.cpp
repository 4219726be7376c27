/*
 * Drives the Workspace toolbox through mouse events and drops, then checks the form's tool states
 * and the model behind it. Clicks on the paired tool images switch a tool between off, one use and
 * staying active; drags then draw pipes, and dropped junction tools add, morph or split. The tests
 * share the WorkspaceFormTest fixture, whose helpers put icons and pipes into the model and return
 * their list indexes.
 */
#include "ui/workspace/WorkspaceFormTestSupport.h"
#include "files/Model.h"

#include "files/settings/SettingsState.h"
#include "files/settings/ToolboxPreferences.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;
using workspaceformtest::WorkspaceFormTest;
using Toolbox = WorkspaceFormTest;

// A click on a tool image as a person makes it: press, release, click.
void clickTool(Image& image, int shift = 0) {
    // The shift mask goes with the press and the release but is not handed to the click, so a Ctrl
    // click is recognised from the press.
    EventArgs down;
    down.button = vbLeftButton;
    down.shift = shift;
    image.raise(Event::MouseDown, down);
    EventArgs up = down;
    image.raise(Event::MouseUp, up);
    image.raise(Event::Click);
}

TEST_F(Toolbox, ACtrlPressKeepsThePipeToolForThreePipesAPlainPressDrawsOne) {
    clickTool(form->IMG_Toolbox_PipeTool[0], vbCtrlMask);
    // The button state is 0 for off, 1 for a single use and 2 for staying active until it is
    // switched off.
    EXPECT_EQ(form->ToolboxPipeButtonState(), 2);
    // Three level pipes at y = 1000, 2000 and 3000, far enough apart to stay separate.
    for (int i = 0; i < 3; ++i) drag(1000, 1000.0f + 1000 * i, 4000, 1000.0f + 1000 * i);
    EXPECT_EQ(model.PipeList().NumPipes, 3);
    EXPECT_EQ(form->ToolboxPipeButtonState(), 2);
    EXPECT_EQ(form->WorkspaceMode(), 1);
    // The pipe list counts from 1, so the third pipe is at index 3.
    EXPECT_EQ(model.PipeList().Pipes[3].Number(), 3);

    // Image 1 is the pressed look and lies over image 0 while the tool is active; clicking it
    // switches the tool off, even from state 2.
    clickTool(form->IMG_Toolbox_PipeTool[1]);
    EXPECT_EQ(form->ToolboxPipeButtonState(), 0);
    clickTool(form->IMG_Toolbox_PipeTool[0]);
    EXPECT_EQ(form->ToolboxPipeButtonState(), 1);
    EXPECT_TRUE(form->IMG_Toolbox_PipeTool[1].visible());
    drag(1000, 6000, 4000, 6000);
    EXPECT_EQ(model.PipeList().NumPipes, 4);
    // One pipe uses up a plain press: the state, the workspace mode and the pressed image all go
    // back.
    EXPECT_EQ(form->ToolboxPipeButtonState(), 0);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    EXPECT_FALSE(form->IMG_Toolbox_PipeTool[1].visible());
}

TEST_F(Toolbox, TheZoomToolSwitchesThePipeToolOff) {
    clickTool(form->IMG_Toolbox_PipeTool[0]);
    clickTool(form->IMG_Toolbox_ZoomSelect[0]);
    EXPECT_EQ(form->ToolboxPipeButtonState(), 0);
    EXPECT_FALSE(form->IMG_Toolbox_PipeTool[1].visible());
    // Image 0 stays visible throughout; the pressed state is told by image 1 alone.
    EXPECT_TRUE(form->IMG_Toolbox_PipeTool[0].visible());
    EXPECT_EQ(form->ToolboxZoomSelectButtonState(), 1);
    EXPECT_EQ(form->WorkspaceMode(), 8);
    EXPECT_EQ(form->PIC_Workspace.mousePointer(), vbCrosshair);
}

TEST_F(Toolbox, TipTextsShowOnlyWithTheShortcutLabelOn) {
    IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel = true;
    model.PipeGroups().WorkspacePrefs.ReverseSelectBehavior = false;
    moveTo(form->IMG_Toolbox_PipeTool[0], 5, 5, 0, 0);
    EXPECT_TRUE(form->LBL_Toolbox.visible());
    EXPECT_EQ(form->LBL_Toolbox.caption(), "Stay Active:\r\n     CTRL\r\n\r\nRight Angles:\r\n     SHIFT");
    moveTo(form->IMG_Toolbox[2], 5, 5, 0, 0);
    EXPECT_EQ(form->LBL_Toolbox.caption(), "Morph:\r\n     CTRL\r\n\r\nSplit Pipe:\r\n     SHIFT");
    // The expected caption holds the panning lines with the vertical scroll bar showing.
    form->VSC_Workspace.setVisible(true);
    moveTo(form->IMG_Toolbox_ZoomSelect[0], 5, 5, 0, 0);
    EXPECT_EQ(form->LBL_Toolbox.caption(),
              "Zoom to 100%:\r\n     SHIFT\r\n\r\n--------------\r\nIf No Tools Selected:\r\n\r\n  Workspace Pan:\r\n     CTRL +\r\n"
              "Mouse Down, and Drag");
    // The annotation tool has no tip, so moving onto it hides the label although the preference is
    // on.
    moveTo(form->IMG_Toolbox_Annotation[0], 5, 5, 0, 0);
    EXPECT_FALSE(form->LBL_Toolbox.visible());

    IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel = false;
    moveTo(form->IMG_Toolbox_SelectionTool[0], 5, 5, 0, 0);
    EXPECT_FALSE(form->LBL_Toolbox.visible());
    // The settings state outlives this form, so the flag is switched on again for whatever runs
    // next.
    IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel = true;
}

TEST_F(Toolbox, ADroppedTankGetsTheNextNumberCentredOnTheDropPoint) {
    // Numbers 1 and 2 are taken, which makes 3 the next free number.
    icon(2, 1, 0, 0);
    icon(2, 2, 1000, 0);
    dropTool(2, form->PIC_Workspace, 3000, 2000);
    ASSERT_EQ(model.JunctionList().NumJcts, 3);
    EXPECT_EQ(jct(3).JctType, 2);
    EXPECT_EQ(jct(3).Number(), 3);
    // 240 is half the icon's side, so the icon's corner lies at 2760, 1760 for a drop at 3000,
    // 2000.
    EXPECT_FLOAT_EQ(jct(3).ImageLeft(), 3000 - 240);
    EXPECT_FLOAT_EQ(jct(3).ImageTop(), 2000 - 240);
    EXPECT_GE(jct(3).ImageIndex, 1);
    EXPECT_TRUE(form->IMG_Junction[jct(3).ImageIndex].visible());
    // The image's own index need not be the junction's; the tag links the picture back to its
    // junction.
    EXPECT_EQ(form->IMG_Junction[jct(3).ImageIndex].tag(), "3");
}

// Every list of a type's junctions (Model Data's tabs, the heat exchangers that can be linked, the bill of
// materials) counts a junction dropped in this session as one read from a file; a morph moves it to its new type.
TEST_F(Toolbox, ADroppedJunctionIsCountedByItsTypeAndAMorphMovesTheCount) {
    constexpr int16_t tank = 2, valve = 8;
    // The fixture leaves the counts of the junctions other tests made: only what these drops add is looked at.
    model.JunctionList().NumJctsOfType.fill(0);
    dropTool(tank, form->PIC_Workspace, 3000, 2000);
    dropTool(valve, form->PIC_Workspace, 6000, 2000);
    dropTool(valve, form->PIC_Workspace, 9000, 2000);
    ASSERT_EQ(model.JunctionList().NumJcts, 3);
    // Held by reference, so the checks after the morph read the updated counts.
    const auto& counts = model.JunctionList().NumJctsOfType;
    EXPECT_EQ(counts[tank], 1);
    EXPECT_EQ(counts[valve], 2);
    // The place within the type, not in the whole list: junction 3 is the second valve.
    EXPECT_EQ(jct(3).JctTypeIndex, 2);

    // Ctrl over junction 2, the first valve, turns it into a tank. The total stays at 3 while
    // tanks go from 1 to 2 and valves from 2 to 1.
    dropTool(tank, form->IMG_Junction[jct(2).ImageIndex], 100, 100, vbCtrlMask);
    ASSERT_EQ(model.JunctionList().NumJcts, 3);
    EXPECT_EQ(counts[tank], 2);
    EXPECT_EQ(counts[valve], 1);
}

TEST_F(Toolbox, AShiftDropOnAPipeSplitsItUnlessItsEndLiesInTheNewIcon) {
    const int16_t p = line(1, {{0, 1000}, {4000, 1000}});
    // The pipe is 4000 twips long on the drawing and has a length of 100. A drop at x = 2000 is
    // halfway, so each part gets 2000 / 4000 * 100 = 50.
    pipe(p).AddLengthSegment(100, 0);
    dropTool(2, form->PIC_Workspace, 2000, 1000, vbShiftMask);
    ASSERT_EQ(model.PipeList().NumPipes, 2);
    EXPECT_EQ(pipe(1).NumLengthSegments(), 1);
    EXPECT_FLOAT_EQ(pipe(1).LengthSegmentLength(1), 50);
    EXPECT_FLOAT_EQ(pipe(2).LengthSegmentLength(1), 50);
    // The two parts meet at the drop point: pipe 1 keeps the old start and pipe 2 takes over the
    // old end.
    EXPECT_FLOAT_EQ(pipe(1).Xwksp(2), 2000);
    EXPECT_FLOAT_EQ(pipe(2).Xwksp(1), 2000);
    EXPECT_FLOAT_EQ(pipe(2).Xwksp(2), 4000);
    EXPECT_EQ(pipe(2).Number(), 2);

    // A pipe that already ends inside the new icon is not split.
    line(3, {{8000, 1000}, {12000, 1000}});
    dropTool(2, form->PIC_Workspace, 8000, 1000, vbShiftMask);
    // The count of 3 is the two halves plus the pipe just drawn, which starts at the drop point
    // itself.
    EXPECT_EQ(model.PipeList().NumPipes, 3);
    // Without Shift nothing is split.
    dropTool(2, form->PIC_Workspace, 10000, 1000);
    // The drop is in the middle of the pipe from 8000 to 12000, so the missing Shift is what
    // prevents the split.
    EXPECT_EQ(model.PipeList().NumPipes, 3);
}

TEST_F(Toolbox, CtrlOnATankAddsASecondTankAndMorphingRenamesOnlyATypeName) {
    const int16_t tank = icon(2, 1, 1000, 1000);
    // Target and tool have the same type, so there is nothing to morph and Ctrl leads to an
    // ordinary new tank.
    dropTool(2, form->IMG_Junction[jct(tank).ImageIndex], 100, 100, vbCtrlMask);
    EXPECT_EQ(model.JunctionList().NumJcts, 2);
    EXPECT_EQ(jct(2).JctType, 2);

    const int16_t valve = icon(8, 7, 5000, 1000);
    // The renaming checked below depends on the valve still carrying its type's name at this
    // point.
    ASSERT_EQ(jct(valve).Name(), COMPDATA::GetJunctionTypeName(8));
    dropTool(2, form->IMG_Junction[jct(valve).ImageIndex], 100, 100, vbCtrlMask);
    EXPECT_EQ(model.JunctionList().NumJcts, 3);
    // Looked up again by number, so the test does not depend on the morphed junction keeping its
    // list index.
    const int16_t morphed = WORKMOD::JctIndexByNumberIn(model.JunctionList(), 7);
    ASSERT_GT(morphed, 0);
    EXPECT_EQ(jct(morphed).JctType, 2);
    EXPECT_EQ(jct(morphed).Name(), COMPDATA::GetJunctionTypeName(2));
    // The morphed icon keeps its old place; the drop offset of 100, 100 inside the image does not
    // move it.
    EXPECT_FLOAT_EQ(jct(morphed).ImageLeft(), 5000);

    const int16_t named = icon(8, 9, 9000, 1000);
    jct(named).Name("Inlet block");
    dropTool(2, form->IMG_Junction[jct(named).ImageIndex], 100, 100, vbCtrlMask);
    const int16_t renamed = WORKMOD::JctIndexByNumberIn(model.JunctionList(), 9);
    ASSERT_GT(renamed, 0);
    EXPECT_EQ(jct(renamed).JctType, 2);
    // A name that differs from the type's name belongs to the user and survives the morph.
    EXPECT_EQ(jct(renamed).Name(), "Inlet block");
}

TEST_F(Toolbox, NothingIsDroppedWhileTheRenumberWizardRuns) {
    // While the wizard is showing, the drop has to be refused before a junction enters the model.
    form->ShowRenumberInstructions(true);
    dropTool(2, form->PIC_Workspace, 3000, 2000);
    EXPECT_EQ(model.JunctionList().NumJcts, 0);
}

}  // namespace

namespace {

TEST_F(Toolbox, ACtrlPressStaysActiveWhicheverOrderThePressAndClickArriveIn) {
    Image& off = form->IMG_Toolbox_SelectionTool[0];
    EventArgs down;
    down.button = vbLeftButton;
    down.shift = vbCtrlMask;
    // Here the click comes before the press that carries Ctrl, so the press must raise the tool to
    // state 2 afterwards.
    off.raise(Event::Click);
    off.raise(Event::MouseDown, down);
    EXPECT_EQ(form->ToolboxSelectionButtonState(), 2);
    // Back to off, so the second order starts from the same state as the first.
    form->ToolboxSelectionButtonState(0);
    off.raise(Event::MouseDown, down);
    off.raise(Event::Click);
    EXPECT_EQ(form->ToolboxSelectionButtonState(), 2);
    EXPECT_EQ(form->WorkspaceMode(), 4);
    // A double click keeps a tool active without Ctrl, and taking up the pipe tool releases the
    // selection tool.
    form->IMG_Toolbox_PipeTool[0].raise(Event::DblClick);
    EXPECT_EQ(form->ToolboxPipeButtonState(), 2);
    EXPECT_EQ(form->ToolboxSelectionButtonState(), 0);
}

TEST_F(Toolbox, TheShortcutsImageAndADoubleClickOnThePanelOpenTheKeyboardHelp) {
    form->PIC_ToolboxBckgrnd.Move(0, 0, 1000, 6000);
    form->IMG_Shortcuts.setVisible(true);
    form->IMG_Shortcuts.user().click();
    form->ToolboxZoomSelectButtonState(1);
    form->PIC_ToolboxBckgrnd.raise(Event::DblClick);
    // The double click on the panel also drops the active tool.
    EXPECT_EQ(form->ToolboxZoomSelectButtonState(), 0);
    ASSERT_EQ(shell.helpShown.size(), 2u);
    // The image opens the help five pixels right of the 1000 wide panel and five pixels down: 1000
    // + 75 = 1075 and 75. The double click passes -1, -1 in place of a position.
    EXPECT_EQ(shell.helpShown[0], (std::pair<float, float>{1000 + 5 * 15, 5 * 15}));
    EXPECT_EQ(shell.helpShown[1], (std::pair<float, float>{-1, -1}));
}

}  // namespace

namespace {

TEST_F(Toolbox, TheToolboxBottomIsTheLowestOfferedJunctionImage) {
    for (int i : form->IMG_Toolbox.indexes()) form->IMG_Toolbox[i].setVisible(false);
    form->IMG_Toolbox_ZoomSelect[0].Move(0, 900, 480, 480);
    // With no junction image showing, the zoom tool decides: 900 + 480 = 1380.
    EXPECT_EQ(form->GetToolboxIconsBottom(), 900 + 480) << "no junction image: the zoom tool's bottom";
    form->IMG_Toolbox[2].Move(0, 3000, 480, 480);
    form->IMG_Toolbox[2].setVisible(true);
    form->IMG_Toolbox[18].Move(0, 9000, 480, 480);
    form->IMG_Toolbox[18].setVisible(true);  // not a type the program offers
    // Type 18 ends at 9480 but is not offered, so it does not count. The result is the top of
    // image 2 plus the height of image 1, which stands for the height of all the tools.
    EXPECT_EQ(form->GetToolboxIconsBottom(), 3000 + form->IMG_Toolbox[1].height());
}

}  // namespace
