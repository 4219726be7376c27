/*
 * Drives the renumbering wizard through simulated clicks and typing and checks the numbers that
 * junctions and pipes receive. The wizard holds a next number and an increment in two text boxes;
 * a click on an object gives it the next number and then advances the box. Option buttons choose
 * which kinds of object may be renumbered and what happens when a number is already taken. Further
 * tests cover the panel itself: its frozen tools, its layout, and its change of width as the mouse
 * moves.
 */
#include "files/Model.h"
#include "ui/workspace/WorkspaceFormTestSupport.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;
using workspaceformtest::WorkspaceFormTest;

// The fixture opens the wizard in its constructor, so a test body starts with the wizard already
// running, with the next number and the increment both at 1.
class RenumberWizard : public WorkspaceFormTest {
protected:
    RenumberWizard() { form->ShowRenumberInstructions(true); }
    // A click on a junction icon in the wizard.
    void clickJct(int16_t j) {
        // The icon is found through the junction's current ImageIndex at the time of the click.
        // Renumbering changes the junction's number but not the position j used here.
        Image& image = form->IMG_Junction[jct(j).ImageIndex];
        press(image, 10, 10);
        release(image, 10, 10);
    }
    void setNumbers(const std::string& next, const std::string& step) {
        // Typing as a user sends the text through the boxes' own checks, so a value they refuse or
        // limit would not arrive unchanged. The new text takes the place of the old.
        form->TXT_NextNumber.user().type(next);
        form->TXT_RenumberIncrement.user().type(step);
    }
};

TEST_F(RenumberWizard, StartingAndEndingLeavesTheToolboxAsItWas) {
    EXPECT_EQ(form->WorkspaceMode(), 9);
    EXPECT_TRUE(form->FRM_RenumberTools.visible());
    EXPECT_FALSE(form->IMG_Toolbox_PipeTool[0].visible());
    EXPECT_EQ(form->TXT_NextNumber.text(), "1");
    EXPECT_EQ(form->TXT_RenumberIncrement.text(), "1");
    // The heading has 32 characters, and the carriage return and line feed make it 34, so the
    // comparison includes the line break.
    EXPECT_EQ(form->LBL_RenumberInstructions.caption().substr(0, 34), "To renumber pipes and junctions:\r\n");
    form->ToolboxPipeButtonState(1);
    EXPECT_EQ(form->ToolboxPipeButtonState(), 0) << "tools are frozen while the wizard runs";
    form->BTN_CloseWizard.user().click();
    EXPECT_EQ(form->WorkspaceMode(), 0);
    EXPECT_FALSE(form->FRM_RenumberTools.visible());
    EXPECT_TRUE(form->IMG_Toolbox_PipeTool[0].visible());
    EXPECT_EQ(form->PIC_ToolboxBckgrnd.width(), form->ToolboxDefaultWidthSmall());
}

TEST_F(RenumberWizard, ThePanelsControlsStandApartInsideTheirFrames) {
    // Positions are relative to the container, so its own corner is (0, 0) and only its width and
    // height matter.
    const auto inside = [](const Control& c, const Control& box) {
        return c.left() >= 0 && c.top() >= 0 && c.left() + c.width() <= box.width() && c.top() + c.height() <= box.height();
    };
    // Two rectangles are apart if one lies wholly to the left of, right of, above or below the
    // other. Touching edges are allowed, as the comparisons include equality.
    const auto apart = [](const Control& a, const Control& b) {
        return a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() || a.top() + a.height() <= b.top() ||
               b.top() + b.height() <= a.top();
    };
    const std::vector<const Control*> panel = {&form->FRM_ObjectRenumber,    &form->FRM_NumberConflicts,
                                               &form->LBL_NextNumber,        &form->TXT_NextNumber,
                                               &form->LBL_RenumberIncrement, &form->TXT_RenumberIncrement,
                                               &form->LBL_RenumberInstructions, &form->BTN_CloseWizard};
    for (size_t i = 0; i < panel.size(); ++i) {
        SCOPED_TRACE(panel[i]->name());
        EXPECT_TRUE(inside(*panel[i], form->FRM_RenumberTools));
        // Starting at i + 1 tests a pair once and keeps a control from being compared with itself,
        // which would fail.
        for (size_t k = i + 1; k < panel.size(); ++k) EXPECT_TRUE(apart(*panel[i], *panel[k])) << panel[k]->name();
    }
    for (auto* options : {&form->OPT_ObjectRenumber, &form->OPT_RenumberConflict})
        for (int i : options->indexes()) {
            const OptionButton& o = (*options)[i];
            EXPECT_TRUE(inside(o, *o.container())) << o.caption();
            for (int k : options->indexes())
                if (k > i) EXPECT_TRUE(apart(o, (*options)[k])) << o.caption();
        }
}

// Valid numbers run from 1 to 30000. Going up, 30000 + 1 becomes 1; going down, 1 - 1 = 0 becomes
// 30000. The clicked junction still takes the number shown before the wrap.
TEST_F(RenumberWizard, NumbersWrapBetween30000AndOne) {
    const int16_t a = icon(2, 5, 0, 0);
    const int16_t b = icon(2, 6, 2000, 0);
    setNumbers("30000", "1");
    clickJct(a);
    EXPECT_EQ(jct(a).Number(), 30000);
    EXPECT_EQ(form->TXT_NextNumber.text(), "1");
    setNumbers("1", "-1");
    clickJct(b);
    EXPECT_EQ(jct(b).Number(), 1);
    EXPECT_EQ(form->TXT_NextNumber.text(), "30000");
    // The icon's tag carries the junction's number, so it has to be updated along with it.
    EXPECT_EQ(form->IMG_Junction[jct(b).ImageIndex].tag(), "1");
}

TEST_F(RenumberWizard, AJunctionAlreadyNumberedOnlyAdvancesTheNextNumber) {
    const int16_t a = icon(2, 4, 0, 0);
    setNumbers("4", "3");
    clickJct(a);
    EXPECT_EQ(jct(a).Number(), 4);
    // The junction holds 4 already, so it does not conflict with itself: nothing is renumbered,
    // and the box goes on to 4 + 3 = 7.
    EXPECT_EQ(form->TXT_NextNumber.text(), "7");
}

TEST_F(RenumberWizard, ConflictsSwapOrTakeTheNextAvailableNumber) {
    const int16_t five = icon(2, 5, 0, 0);
    const int16_t seven = icon(2, 7, 2000, 0);
    setNumbers("7", "1");
    // With the option the wizard starts with, a taken number is exchanged: the clicked junction
    // gets 7 and the one that held 7 gets 5.
    clickJct(five);
    EXPECT_EQ(jct(five).Number(), 7);
    EXPECT_EQ(jct(seven).Number(), 5);

    const int16_t eight = icon(2, 8, 4000, 0);
    form->OPT_RenumberConflict[1].user().click();
    setNumbers("7", "1");
    // The search goes on by the increment: 7 belongs to the first junction and 8 to the third, so
    // 9 is the first free number. The next number follows from the one actually given, 9 + 1 = 10,
    // and not from the 7 that was typed.
    clickJct(seven);  // now numbered 5: 7 and 8 are taken
    EXPECT_EQ(jct(seven).Number(), 9);
    EXPECT_EQ(jct(eight).Number(), 8);
    EXPECT_EQ(form->TXT_NextNumber.text(), "10");
}

TEST_F(RenumberWizard, AParentScenariosNumberIsNeverTaken) {
    const std::string child = workspacetest::kBase + "/Case A";
    addScenario(workspacetest::kBase, "Case A");
    WORKMOD::KeepTagRegistersWithScenarioManager(OpenModel());
    // The child scenario becomes the current one after it has been added and the tag registers
    // tied to the scenario manager, so the junctions are renumbered from the child's point of
    // view.
    model.Files().ScenarioManager->CurrentPathName(child);
    const int16_t a = icon(2, 5, 0, 0);
    const int16_t b = icon(2, 7, 2000, 0);
    WORKMOD::WorkspaceState().JctTagRegister.AddTag(7, child, 2);
    WORKMOD::WorkspaceState().JctTagRegister.AddTag(5, child, 2);
    setNumbers("7", "1");
    // The swap option is still in force, but swapping would take 7 from the parent scenario. The
    // other junction therefore keeps 7, and the clicked one must move to some other number than 7
    // or its old 5.
    clickJct(a);
    EXPECT_EQ(jct(b).Number(), 7) << "the parent scenario holds 7";
    EXPECT_NE(jct(a).Number(), 7);
    EXPECT_NE(jct(a).Number(), 5);
}

TEST_F(RenumberWizard, TheBoxesRefuseWhatCannotBeANumber) {
    form->TXT_NextNumber.user().type("12a");
    EXPECT_EQ(form->TXT_NextNumber.text(), "12");
    form->TXT_NextNumber.user().type("40000");
    EXPECT_EQ(form->TXT_NextNumber.text(), "30000");
    form->TXT_NextNumber.user().type("12");
    // The count is taken just before the refused entry, so beeps from the earlier entries do not
    // satisfy the check.
    const int beeps = answers->beeps;
    form->TXT_RenumberIncrement.user().type("0");
    EXPECT_EQ(form->TXT_RenumberIncrement.text(), "1") << "an increment of 0 would never find a free number";
    EXPECT_GT(answers->beeps, beeps);
    form->TXT_RenumberIncrement.user().type("-5");
    EXPECT_EQ(form->TXT_RenumberIncrement.text(), "-5");
}

TEST_F(RenumberWizard, APipeAndItsUpstreamJunctionTakeTheSameNumber) {
    const int16_t up = icon(2, 1, 0, 0);
    icon(2, 2, 4000, 0);
    const int16_t p = line(3, {{240, 240}, {4240, 240}});
    // The upstream end is set by hand; it decides which junction shares the pipe's number.
    pipe(p).UpstreamJctIndex = up;
    form->OPT_ObjectRenumber[2].user().click();
    setNumbers("20", "1");
    form->LBL_Objects.load(1);
    // The tag names the object by number, negative for a pipe: -3 is pipe number 3, even though it
    // is the only pipe in the list. A click on this label counts as a click on the pipe.
    form->LBL_Objects[1].setTag("-3");
    form->LBL_Objects[1].setVisible(true);
    press(form->LBL_Objects[1], 5, 5);
    release(form->LBL_Objects[1], 5, 5);
    EXPECT_EQ(pipe(p).Number(), 20);
    EXPECT_EQ(jct(up).Number(), 20);
    // Two objects were renumbered, but they share one number, so the box advances once, from 20 to
    // 21.
    EXPECT_EQ(form->TXT_NextNumber.text(), "21");
}

TEST_F(RenumberWizard, WrongKindsAreRefusedWithTheirWarnings) {
    const int16_t a = icon(2, 1, 0, 0);
    form->OPT_ObjectRenumber[1].user().click();
    clickJct(a);
    EXPECT_EQ(answers->lastMessage(),
              "Only pipes can be selected. Please click on a pipe or change the object type in the Renumber Wizard area.");
    EXPECT_EQ(jct(a).Number(), 1);
    form->OPT_ObjectRenumber[0].user().click();
    line(3, {{240, 240}, {4240, 240}});
    form->LBL_Objects.load(1);
    form->LBL_Objects[1].setTag("-3");
    form->LBL_Objects[1].setVisible(true);
    // The release alone is sent here, and the refusal must already follow from it. The pipe then
    // keeps its number 3.
    release(form->LBL_Objects[1], 5, 5);
    EXPECT_EQ(answers->lastMessage(),
              "Only junctions are being renumbered. Please click on a junction or change the object type in the Renumber Wizard area.");
    EXPECT_EQ(pipe(1).Number(), 3);
}

}  // namespace

namespace {

TEST_F(RenumberWizard, ThePanelWidensOverItselfAndNarrowsOverTheWorkspace) {
    EXPECT_EQ(form->PIC_ToolboxBckgrnd.width(), form->ToolboxDefaultWidthLarge());
    // Moving over the workspace narrows the panel and hides the instructions, which need the full
    // width. Moving over a control that lies on the panel, such as the increment box, must widen
    // it just as the bare panel would.
    moveTo(form->PIC_Workspace, 100, 100, 0, 0);
    EXPECT_EQ(form->ToolboxState(), 0);
    EXPECT_EQ(form->PIC_ToolboxBckgrnd.width(), form->ToolboxDefaultWidthSmall());
    EXPECT_FALSE(form->LBL_RenumberInstructions.visible());
    moveTo(form->TXT_RenumberIncrement, 10, 10, 0, 0);
    EXPECT_EQ(form->ToolboxState(), 1);
    EXPECT_EQ(form->PIC_ToolboxBckgrnd.width(), form->ToolboxDefaultWidthLarge());
    EXPECT_TRUE(form->LBL_RenumberInstructions.visible());
    EXPECT_EQ(form->PIC_Workspace.mousePointer(), vbCustom);
    EXPECT_EQ(form->PIC_Workspace.picture(), form->IMG_FingerJct.picture());
    // The pointer's picture follows the object type at once, without another mouse movement.
    form->OPT_ObjectRenumber[1].user().click();
    EXPECT_EQ(form->PIC_Workspace.picture(), form->IMG_FingerPipe.picture());
}

}  // namespace
