/*
 * Exercises the behaviour of the shared junction dialog through the dead end, which adds almost
 * nothing to it. The fixture stores one dead end with a single pipe, and each test opens the form
 * on a list index with a usage that decides whether it edits the model, a template or a read-only
 * view. The form edits its own copy, FormJctObj; OK or a jump writes that copy back, and Cancel
 * drops it. The shell fake counts the clear-results questions, the workspace fake logs jumps and
 * find windows, and script answers message boxes.
 */
#include "ui/dialogs/junction/DeadendForm.h"
#include "files/Model.h"

#include "files/settings/SettingsState.h"
#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "ui/common/Junction.h"

#include "platform/system/HtmlHelp.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform;
using namespace platform::ui;

namespace {

class DeadendFormTest : public JunctionFormTest {
protected:
    // The dead end has type 11, number 7 and list index 1. Number and index differ on purpose: the
    // number box shows 7, while opening and jumping go by index.
    DeadendFormTest() {
        deadEnd = place(11, 7, 1);
        // The pipe's label is 3, but its index is 1, which is what a jump to it reports.
        attach(*deadEnd, {3});
        deadEnd->Name("Vent stub");
        deadEnd->Elevation(12.5f);
        deadEnd->ElevationUnits("feet");
        deadEnd->InitialPressureType = 1;
        deadEnd->InitialPressure = 20;
        deadEnd->InitialPressureUnits = "psia";
        deadEnd->InitialTemperature = 80;
        deadEnd->InitialTemperatureUnits = "deg. F";
        deadEnd->Notes = "first line";
        deadEnd->ShowNameNum = 3;
        deadEnd->SpecificJunctionType()->OptimizeFlag = 2;
        deadEnd->SetConnectedPipes(true);
    }

    // Takes the usage first and the index second, the reverse of open. Both are integers, so
    // swapped arguments would still compile.
    std::unique_ptr<DeadendForm> openDeadEnd(int32_t usage = 0, int16_t index = 1) {
        return open<DeadendForm>(index, usage);
    }

    std::shared_ptr<CJctCommon> deadEnd;
};

TEST_F(DeadendFormTest, OkWithoutAnEditKeepsTheJunctionByteForByte) {
    const std::string before = record(*deadEnd);
    auto form = openDeadEnd();
    EXPECT_EQ(form->caption(), "Dead End Specifications");
    EXPECT_EQ(form->TXT_JctNumber.text(), "7");
    EXPECT_EQ(form->LBL_ConnectedPipe[0].caption(), "3");
    EXPECT_EQ(form->LBL_ConnectedPipe[1].caption(), "None");
    // The stored flag 2 selects option 1; flag and option index are not the same number.
    EXPECT_TRUE(form->OPT_IncludeCost[1].value());
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FALSE(form->Cancelled);
    EXPECT_EQ(record(*deadEnd), before);
    // An ordinary OK asks about clearing results once, even when nothing was edited.
    EXPECT_EQ(shell.questions, 1);
}

TEST_F(DeadendFormTest, EditsReachTheModelOnlyOnOk) {
    const std::string before = record(*deadEnd);
    auto form = openDeadEnd();
    form->TXT_Elevation.user().type("40");
    form->TAB_Specs.user().choose(2);
    form->TXT_Notes.user().type("changed");
    form->BTN_Cancel.user().click();
    EXPECT_TRUE(form->Cancelled);
    EXPECT_EQ(record(*deadEnd), before);

    // The close box acts as Cancel while Cancel is enabled.
    form = openDeadEnd();
    form->TXT_Elevation.user().type("40");
    EventArgs close;
    close.mode = vbFormControlMenu;
    // QueryUnload with vbFormControlMenu is what the form receives when the user clicks the close
    // box in its title bar.
    form->raise(Event::QueryUnload, close);
    EXPECT_TRUE(form->Cancelled);
    EXPECT_EQ(record(*deadEnd), before);

    form = openDeadEnd();
    form->TXT_Elevation.user().type("40");
    form->BTN_OK.user().click();
    EXPECT_FLOAT_EQ(deadEnd->Elevation(), 40.0f);
    // Typing a new elevation leaves its unit alone.
    EXPECT_EQ(deadEnd->ElevationUnits(), "feet");
}

// Flags 0, 2 and 3 belong to options 0, 1 and 2, in both directions: a click on option 2 stores 3,
// and one on option 1 stores 2. The flag 5 matches no option, so none is selected, and it survives
// an OK without a click.
TEST_F(DeadendFormTest, CostOptionIsTheOptimizeFlag) {
    const struct {
        int16_t stored;
        int shown;
        int chosen;
        int16_t written;
    } cases[] = {{0, 0, 2, 3}, {2, 1, 0, 0}, {3, 2, 1, 2}, {5, -1, -1, 5}};
    for (const auto& c : cases) {
        deadEnd->SpecificJunctionType()->OptimizeFlag = c.stored;
        auto form = openDeadEnd();
        // With shown at -1 the comparison is false for every i, so all three options must be off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(form->OPT_IncludeCost[i].value(), i == c.shown) << c.stored;
        if (c.chosen >= 0) {
            form->TAB_Specs.user().choose(1);
            form->OPT_IncludeCost[c.chosen].user().click();
        }
        form->BTN_OK.user().click();
        EXPECT_EQ(deadEnd->SpecificJunctionType()->OptimizeFlag, c.written) << c.stored;
    }
}

TEST_F(DeadendFormTest, NumberChecksShowTheirMessagesAndKeepTheDialogOpen) {
    // Number 9 is taken here so that typing "9" below collides with it.
    place(11, 9, 2);
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"abc", "All junction numbers must be integers between 0 and 30000. Please select a new junction number."},
        {"40000", "Only integers are allowed for junction label numbers. Please select a new junction label."},
        {"9",
         "A junction has already been assigned '9' as a label number in one or more scenarios.\nPlease select one "
         "that is not currently being used."},
    };
    const std::string before = record(*deadEnd);
    // Every case starts from a fresh form, and since none of them writes anything, one record
    // taken beforehand serves them all.
    for (const auto& c : cases) {
        auto form = openDeadEnd();
        form->TXT_JctNumber.user().type(c.typed);
        script.expectMessage(c.message).answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << c.typed;
        EXPECT_TRUE(form->visible()) << c.typed;
        // A refused number is replaced by the stored 7, unlike a refused temperature, which leaves
        // its box empty.
        EXPECT_EQ(form->TXT_JctNumber.text(), "7") << c.typed;
        EXPECT_EQ(record(*deadEnd), before) << c.typed;
    }
    // An emptied box takes the junction's own number back.
    auto form = openDeadEnd();
    // An empty box is not an error: OK goes through and the number stays 7.
    form->TXT_JctNumber.user().clear();
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(deadEnd->Number(), 7);
}

TEST_F(DeadendFormTest, TemperatureBelowAbsoluteZeroIsRefused) {
    auto form = openDeadEnd();
    form->TAB_Specs.user().choose(0);
    // The fixture's unit is deg. F, with absolute zero at -459.67, so -500 is out of range.
    form->TXT_InitialTemperature.user().type("-500");
    script.expectMessage("Negative absolute temperatures are not physically possible. Please enter a new temperature.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->TXT_InitialTemperature.text(), "");
}

TEST_F(DeadendFormTest, CancelledClearResultsQuestionKeepsDialogAndJunction) {
    // The answer -1 cancels the question. It is asked before anything is written, so the junction
    // is unchanged and the typed 99 is still there for another try.
    shell.clearAnswer = -1;
    const std::string before = record(*deadEnd);
    auto form = openDeadEnd();
    form->TXT_Elevation.user().type("99");
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(record(*deadEnd), before);
    EXPECT_EQ(form->TXT_Elevation.text(), "99");
}

TEST_F(DeadendFormTest, GlobalEditTemplateWritesTheScratchJunctionWithoutAQuestion) {
    // The scratch junction has number 0 and no pipes. It goes into slot 0, apart from the real
    // dead end at index 1.
    auto scratch = std::shared_ptr<CJctCommon>(junction(11, 0, 0).release());
    scratch->IconIndex = 2;
    model.JunctionList().Junctions[0] = scratch;
    auto form = openDeadEnd(Junction::kUsageGlobalTemplate, 0);
    // A template has no number of its own, so the box is blank and locked, and there is nowhere to
    // jump from.
    EXPECT_EQ(form->TXT_JctNumber.text(), "");
    EXPECT_FALSE(form->TXT_JctNumber.enabled());
    EXPECT_FALSE(form->BTN_Jump.enabled());
    EXPECT_EQ(form->LBL_ConnectedPipe[0].caption(), "None");
    EXPECT_EQ(form->LBL_ConnectedPipe[1].caption(), "None");
    // Tab 3 is the status tab, which a template does not show.
    EXPECT_FALSE(form->TAB_Specs.tab(3).visible);
    // The icon comes from the scratch junction, which shows that the working copy was taken from
    // slot 0.
    EXPECT_EQ(form->FormJctObj->IconIndex, 2);
    form->TXT_Elevation.user().type("5");
    form->BTN_OK.user().click();
    EXPECT_EQ(shell.questions, 0);
    EXPECT_FLOAT_EQ(model.JunctionList().Junctions[0]->Elevation(), 5.0f);
    // The real dead end keeps its 12.5; the 5 went to the scratch junction.
    EXPECT_FLOAT_EQ(deadEnd->Elevation(), 12.5f);
}

TEST_F(DeadendFormTest, ReadOnlyViewWritesNothingEvenOnF5) {
    // A second junction gives F5 somewhere to go, so the test shows that the jump is refused and
    // not just without a target.
    place(11, 9, 2);
    const std::string before = record(*deadEnd);
    auto form = openDeadEnd(Junction::kUsageReadOnly);
    EXPECT_FALSE(form->BTN_OK.visible());
    EXPECT_EQ(form->BTN_Cancel.caption(), "Close");
    EXPECT_TRUE(form->LBL_ReadOnly.visible());
    EXPECT_FALSE(form->BTN_Jump.enabled());
    // The dead end keeps its lists enabled in a read-only view.
    EXPECT_TRUE(form->CMB_SameAs.enabled());
    // The box still takes typing in a read-only view; what must not happen is that 77 reaches the
    // model.
    form->TXT_Elevation.user().type("77");
    // Key 116 is F5, which in an ordinary edit stores the data before it moves on. Here it does
    // neither.
    form->user().key(116);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(record(*deadEnd), before);
    EXPECT_EQ(workspace.finds, 0);
    form->BTN_Cancel.user().click();
    EXPECT_TRUE(form->Cancelled);
    EXPECT_EQ(record(*deadEnd), before);
}

// Goal seek writes to the real junction as an ordinary edit does, but leaves out the clear-results
// question.
TEST_F(DeadendFormTest, GoalSeekUsageWritesBackWithoutTheQuestion) {
    auto form = openDeadEnd(Junction::kUsageGoalSeek);
    form->TXT_Elevation.user().type("3");
    form->BTN_OK.user().click();
    EXPECT_EQ(shell.questions, 0);
    EXPECT_FLOAT_EQ(deadEnd->Elevation(), 3.0f);
}

TEST_F(DeadendFormTest, F5ToADeadEndReloadsTheDialogAndToAnotherTypeHandsOver) {
    auto other = place(11, 9, 2);
    auto tank = place(2, 12, 3);
    auto form = openDeadEnd();
    form->TXT_Elevation.user().type("8");
    // F5 first stores the 8, then goes to the next higher number: from 7 to 9, at index 2. That is
    // a dead end too, so the same form loads it.
    form->user().key(116);
    EXPECT_FLOAT_EQ(deadEnd->Elevation(), 8.0f);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->CurrentJctIndex, 2);
    EXPECT_EQ(form->TXT_JctNumber.text(), "9");
    EXPECT_TRUE(form->BTN_Cancel.enabled());
    // The form made this jump itself, so it leaves no target for its opener.
    EXPECT_EQ(form->JumpToJctIndex, 0);
    EXPECT_EQ(workspace.finds, 0);
    EXPECT_EQ(workspace.calls, (std::vector<std::string>{"model data 2 0", "select 2"}));

    // Next by number from 9 is the tank (12): the dialog closes for the opener to follow.
    form->user().key(116);
    EXPECT_FALSE(form->isLoaded());
    EXPECT_FALSE(form->Cancelled);
    // The target is the tank's list index 3, not its number 12. Cancelled stays false because the
    // data was stored before the form closed.
    EXPECT_EQ(form->JumpToJctIndex, 3);
    EXPECT_EQ(form->JumpToPipeIndex, 0);
}

TEST_F(DeadendFormTest, CtrlF5FromTheLowestNumberWrapsToTheHighest) {
    place(11, 9, 2);
    place(11, 30, 3);
    auto form = openDeadEnd();
    // Ctrl reverses the direction. Of the numbers 7, 9 and 30 the lowest has none before it, so
    // the search goes round to 30, at index 3.
    form->user().key(116, vbCtrlMask);
    EXPECT_EQ(form->CurrentJctIndex, 3);
    EXPECT_EQ(form->TXT_JctNumber.text(), "30");
}

TEST_F(DeadendFormTest, JumpCancelledInTheFindWindowLeavesOkAsTheOnlyWayOut) {
    auto form = openDeadEnd();
    form->TXT_Elevation.user().type("21");
    form->BTN_Jump.user().click();
    EXPECT_EQ(workspace.finds, 1);
    // The jump stores the 21 before the find window opens, so it is in the model even though no
    // target was chosen.
    EXPECT_FLOAT_EQ(deadEnd->Elevation(), 21.0f);
    EXPECT_TRUE(form->visible());
    // Cancel could no longer take back what the jump has stored, so it is switched off.
    EXPECT_FALSE(form->BTN_Cancel.enabled());
    // The close box now acts as OK.
    form->TXT_Elevation.user().type("22");
    EventArgs close;
    close.mode = vbFormControlMenu;
    form->raise(Event::QueryUnload, close);
    EXPECT_FALSE(form->Cancelled);
    EXPECT_FLOAT_EQ(deadEnd->Elevation(), 22.0f);
}

TEST_F(DeadendFormTest, PipeLabelDoubleClickJumpsToThePipe) {
    auto form = openDeadEnd();
    // The second label reads "None", so a double-click on it has no pipe to go to and the form
    // stays loaded.
    form->LBL_ConnectedPipe[1].user().doubleClick();
    EXPECT_TRUE(form->isLoaded());
    form->LBL_ConnectedPipe[0].user().doubleClick();
    EXPECT_FALSE(form->isLoaded());
    // This is the pipe's index, not the 3 shown on the label.
    EXPECT_EQ(form->JumpToPipeIndex, 1);
    EXPECT_EQ(form->JumpToJctIndex, 0);
}

TEST_F(DeadendFormTest, F2FollowsAndTogglesTheMainWindowOption) {
    auto form = openDeadEnd();
    EXPECT_FALSE(form->HighlightOn());
    EXPECT_EQ(form->TXT_Elevation.backColor(), vbWindowBackground);
    form->user().key(vbKeyF2);
    EXPECT_TRUE(form->HighlightOn());
    // The choice is kept in the shared settings and not in the form, which is how the next dialog
    // comes to open highlighted.
    EXPECT_TRUE(IOFILES::SettingsState().HighlightPrefs.Highlight);
    EXPECT_EQ(form->TXT_Elevation.backColor(), Junction::GetHighlightBackColor());
    EXPECT_EQ(form->LBL_ConnectedPipe[0].backColor(), Junction::GetHighlightBackColor());
    // A label without a pipe stays in the plain button colour, even with highlighting on.
    EXPECT_EQ(form->LBL_ConnectedPipe[1].backColor(), vbButtonFace);
    form->BTN_Cancel.user().click();

    // The next dialog opens highlighted; a double-click on its background turns it off again.
    form = openDeadEnd();
    EXPECT_TRUE(form->HighlightOn());
    EXPECT_TRUE(IOFILES::SettingsState().HighlightPrefs.Highlight);
    form->user().doubleClick();
    EXPECT_FALSE(IOFILES::SettingsState().HighlightPrefs.Highlight);
    EXPECT_EQ(form->TXT_Elevation.backColor(), vbWindowBackground);
}

TEST_F(DeadendFormTest, StatusTabListsTheUndefinedItems) {
    // The unit "None" is what makes the elevation undefined; the stored 12.5 does not count
    // without a unit.
    deadEnd->ElevationUnits("None");
    auto form = openDeadEnd();
    form->TAB_Specs.user().choose(3);
    ASSERT_GE(form->LST_Undefined.listCount(), 1);
    EXPECT_EQ(form->LST_Undefined.list(0), " 1)   Elevation");
    form->TXT_Elevation.user().type("10");
    form->CMB_ElevationUnits.user().choose("feet");
    // The list is refreshed on entering the status tab, so the test leaves it and comes back.
    form->TAB_Specs.user().choose(0);
    form->TAB_Specs.user().choose(3);
    EXPECT_EQ(form->LST_Undefined.list(0), "   All Items Defined");
    EXPECT_TRUE(form->FRM_TabFolder[3].enabled());
    // Just the chosen tab's folder is enabled, which keeps the controls of the hidden ones out of
    // use.
    EXPECT_FALSE(form->FRM_TabFolder[0].enabled());
}

TEST_F(DeadendFormTest, TabChangesWhileTheOpenerPlacesTheDialogAreNotTheUsers) {
    deadEnd->ElevationUnits("None");
    auto form = openDeadEnd();
    // While this flag is set, a tab change is ignored: the status list stays empty and folder 0
    // remains the enabled one.
    workspace.opening = true;
    form->TAB_Specs.user().choose(3);
    EXPECT_EQ(form->LST_Undefined.listCount(), 0);
    EXPECT_TRUE(form->FRM_TabFolder[0].enabled());
    EXPECT_FALSE(form->FRM_TabFolder[3].enabled());
    workspace.opening = false;
    // Going by way of tab 0 makes choosing tab 3 a real change again, and this time the list is
    // filled.
    form->TAB_Specs.user().choose(0);
    form->TAB_Specs.user().choose(3);
    EXPECT_EQ(form->LST_Undefined.list(0), " 1)   Elevation");
}

TEST_F(DeadendFormTest, CostListLinesUpItsTwoColumns) {
    auto form = openDeadEnd();
    EXPECT_EQ(form->LST_CostsInfo.tabStops(), std::vector<int>{50});
}

TEST_F(DeadendFormTest, DeadEndOffersNoParentEntryNorDefaultElevation) {
    // A child scenario and a default elevation of 55 feet are set up so that both offers could
    // appear; for a dead end neither may.
    testsupport::ChildScenario child(model, {1, 2, 3, 7});
    model.PipeGroups().ParameterPrefs.ElevationSpecified = 2;
    model.PipeGroups().ParameterPrefs.DefaultElevation = 55;
    model.PipeGroups().ParameterPrefs.DefaultElevationUnits = "feet";
    deadEnd->ElevationUnits("None");
    auto form = openDeadEnd();
    for (int i = 0; i < form->CMB_SameAs.listCount(); ++i) EXPECT_NE(form->CMB_SameAs.list(i), "Parent Junction Data");
    EXPECT_EQ(form->TXT_Elevation.text(), "");
    // Put back to the defaults, so that the 55 feet do not outlive this test.
    model.PipeGroups().ParameterPrefs = ParameterPreferences{};
}

TEST_F(DeadendFormTest, NotesMarkTheirTab) {
    auto form = openDeadEnd();
    EXPECT_EQ(form->TAB_Specs.tab(2).picture, "IMG_Clip");
    // With a picture the caption loses its leading blanks to make room; without one, the padded
    // caption from the form's layout returns.
    EXPECT_EQ(form->TAB_Specs.tab(2).caption, "No&tes  ");
    form->TAB_Specs.user().choose(2);
    form->BTN_ClearText.user().click();
    EXPECT_EQ(form->TAB_Specs.tab(2).picture, "");
    EXPECT_EQ(form->TAB_Specs.tab(2).caption, "  No&tes  ");
}

TEST_F(DeadendFormTest, PositionFormCentresOrPlaces) {
    auto form = openDeadEnd();
    form->PositionForm(300, 450);
    // The first argument becomes the left edge and the second the top, both unchanged.
    EXPECT_EQ(form->left(), 300);
    EXPECT_EQ(form->top(), 450);
}

TEST_F(DeadendFormTest, CostApplicationWorksOnACopyAndTakesItsResult) {
    auto form = openDeadEnd();
    form->TAB_Specs.user().choose(1);
    form->BTN_SetJctCost.user().click();
    EXPECT_EQ(shell.costApplications, 1);
    // The fake cost application sets this to 5, and the form takes the result into its working
    // copy.
    EXPECT_EQ(form->FormJctObj->ServiceStart, 5.0f);
    // Slot 0 must be empty again afterwards, or the next user of the scratch junction would find
    // this one there.
    EXPECT_FALSE(model.JunctionList().Junctions[0]);
    form->BTN_Cancel.user().click();
    // The result lives in the working copy until OK, so Cancel leaves the model's value as it was.
    EXPECT_EQ(deadEnd->ServiceStart, -9999.0f);
}

TEST_F(DeadendFormTest, F1OpensTheDeadEndsHelpTopic) {
    auto form = openDeadEnd();
    // The list of requests may already hold entries, so the test counts from its present size.
    const size_t before = platform::system::helpRequests().size();
    form->user().key(vbKeyF1);
    ASSERT_EQ(platform::system::helpRequests().size(), before + 1);
    // The topic is the last value of the form's layout.
    EXPECT_EQ(platform::system::helpRequests().back().data, 512);
    EXPECT_TRUE(form->visible());
}

TEST_F(DeadendFormTest, CostOptionMarksTheOptimizationTab) {
    auto form = openDeadEnd();
    form->TAB_Specs.user().choose(1);
    const struct {
        int option;
        const char* picture;
    } cases[] = {{2, "IMG_Optimize"}, {1, "IMG_Cost"}, {0, ""}};
    // The form opens on option 1, so starting with 2 makes each click change the selection. Option
    // 0 removes the picture and locks the cost button.
    for (const auto& c : cases) {
        form->OPT_IncludeCost[c.option].user().click();
        EXPECT_EQ(form->TAB_Specs.tab(1).picture, c.picture) << c.option;
        EXPECT_EQ(form->BTN_SetJctCost.enabled(), c.option != 0) << c.option;
    }
}

TEST_F(DeadendFormTest, CostItemViewOfAScratchJunctionOfAnotherTypeKeepsTheDialogsType) {
    auto scratch = std::shared_ptr<CJctCommon>(junction(4, 0, 0).release());
    scratch->Elevation(33.0f);
    scratch->ElevationUnits("feet");
    model.JunctionList().Junctions[0] = scratch;
    auto form = openDeadEnd(Junction::kUsageCostItem, 0);
    // The scratch junction has type 4, but the form stays a dead end of type 11 and takes none of
    // its data: the elevation is blank, not 33.
    EXPECT_EQ(form->FormJctObj->JctType, 11);
    EXPECT_EQ(form->TXT_Elevation.text(), "");
    form->BTN_Cancel.user().click();
    EXPECT_TRUE(form->Cancelled);
}

TEST_F(DeadendFormTest, CostItemViewShowsTheScratchJunctionReadOnly) {
    auto scratch = std::shared_ptr<CJctCommon>(junction(11, 0, 0).release());
    scratch->Elevation(33.0f);
    scratch->ElevationUnits("feet");
    model.JunctionList().Junctions[0] = scratch;
    const std::string before = record(*scratch);
    auto form = openDeadEnd(Junction::kUsageCostItem, 0);
    // Here the scratch junction has the dialog's own type, so its elevation is shown.
    EXPECT_EQ(form->TXT_Elevation.text(), "33");
    EXPECT_FALSE(form->BTN_OK.visible());
    EXPECT_EQ(form->TXT_JctNumber.text(), "");
    EventArgs close;
    close.mode = vbFormControlMenu;
    // There is no OK button in this view, so the close box counts as Cancel.
    form->raise(Event::QueryUnload, close);
    EXPECT_TRUE(form->Cancelled);
    EXPECT_EQ(record(*scratch), before);
}

TEST_F(DeadendFormTest, ChangingTheNumberOfAJunctionOfAParentScenarioAsksFirst) {
    LinkJournal journal;
    FakeScenarios scenarios(journal);
    // The fake reports the junction as used in parent scenarios, which is what makes a changed
    // number raise the question.
    scenarios.usedInParents = true;
    Link<JctScenarios>::Scoped linked(&scenarios);
    const std::string question =
        "This junction exists in one or more parent scenarios. If you change the junction number all junction data "
        "will become permanently disconnected from the parent scenario.\n\nDo you want to change the junction "
        "number here?";
    auto form = openDeadEnd();
    form->TXT_JctNumber.user().type("8");
    // Cancel gives up the new number but not the dialog: the box returns to 7 and the form stays
    // open.
    script.expectMessage(question).answer(vbCancel);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->TXT_JctNumber.text(), "7");
    EXPECT_EQ(deadEnd->Number(), 7);

    // The 8 has to be typed again, because the first answer put 7 back. This time OK lets the
    // number through.
    form->TXT_JctNumber.user().type("8");
    script.expectMessage(question).answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(deadEnd->Number(), 8);
}

}  // namespace
