/*
 * Drives the pipe dialog the way a user would, by typing, choosing, clicking and pressing keys,
 * and then checks both the controls and the pipe record behind them. Most tests build a pipe with
 * the fixture's helpers, open the dialog on its index, act, and confirm or cancel. Where a record
 * must stay untouched, its BuildData text is taken before and compared after. Workspace windows
 * and junctions are replaced by small fakes linked in for one test. Settings shared between
 * dialogs are reset by the fixture, so tests do not depend on their order.
 */
#include "ui/dialogs/pipe/PipeForm.h"

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "files/settings/OptionSections.h"

#include "files/settings/SettingsState.h"
#include "model/pipes/PipeTestSupport.h"
#include "files/OutputControl.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/PipeJunctions.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"

#include "platform/ui/Layout.h"
#include "platform/ui/TestScript.h"
#include "model/pipes/CPipe.h"
#include "files/FilesState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

using namespace platform;
using namespace platform::ui;

namespace {

// Common ground for the tests: the model in use, a richly filled pipe and a way to open the dialog
// on it. The model member is a handle, so tests change the model's contents through it although it
// is const.
class PipeFormTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // These values outlive a single dialog: the highlight switch affects how it opens, and OK
    // stores the previous pipe number. Each test therefore starts from known ones.
    PipeFormTest() {
        IOFILES::SettingsState().HighlightPrefs.Highlight = false;
        PipeDialogState().PreviousPipeNumber = 0;
        model.PipeGroups().StaticPressureOption = false;
    }
    // Tests that switch the static-pressure option on need not switch it off again themselves.
    ~PipeFormTest() override { model.PipeGroups().StaticPressureOption = false; }

    // A pipe with everything the dialog shows or must keep: a three-segment profile with elevations, a duct-free
    // cylindrical section, fittings, alerts, notes, optimization link data and optional data.
    CPipe& fullPipe(int16_t number) {
        CPipe& p = addPipe(number);
        p.Name("Feed line");
        p.LengthUnits("feet");
        p.ElevationUnits("feet");
        p.BeginElevation(12);
        // Three segments of 100, 50 and 25 feet, ending at 15, 9 and 30. The dip in the middle is
        // lost if the profile is rebuilt from its first and last elevations, so an unwanted
        // rewrite shows.
        p.AddLengthSegment(100, 15);
        p.AddLengthSegment(50, 9);
        p.AddLengthSegment(25, 30);
        p.ID(2.067f);
        p.IDUnits("inches");
        p.RoughnessType(0);
        p.RoughnessUnits("inches");
        p.Roughness(0.0018f);
        p.Losses = 1.5f;
        p.PipeLossString = "2:1:0:0.5 987654:1";
        // Two limits on the same parameter that differ in kind, 2 for maximum and 1 for minimum,
        // so tests can tell which of them was removed.
        p.AddDesignLimit(3, 2, 25.0f, "feet/sec");
        p.AddDesignLimit(3, 1, 1.0f, "feet/sec");
        p.Notes = "first line";
        p.OptimizeFlag = 5;
        p.LinkData = 77;
        p.PipeSizeRangeName = "Range A";
        p.DesignFactor = 1.2f;
        p.NumParallelPipes(2);
        p.InitialFlowUnits = "lbm/sec";
        p.InitialFlow = 3.5;
        // 1 for the number plus 2 for the name; size and schedule are not displayed.
        p.ShowNameNum = 3;
        return p;
    }

    // Each call makes a fresh form and destroys the one before. Index and usage have to be set
    // before Show, which fills the controls from them.
    void open(int16_t index, int32_t usage = Junction::kUsageEdit) {
        form = std::make_unique<PipeForm>(OpenModel());
        form->CurrentPipeIndex = index;
        form->FormUsage(usage);
        form->Show();
    }

    // The form outlives its closing, so tests can still read Cancelled and the control texts after
    // OK or Cancel.
    std::unique_ptr<PipeForm> form;
};

TEST_F(PipeFormTest, OkWithoutAnEditLeavesTheRecordAsItWas) {
    fullPipe(7);
    // One text for the record, so a change to a field that no check below names is caught as well.
    const std::string before = model.PipeList().Pipes[1].BuildData();
    open(1);
    EXPECT_EQ(form->caption(), "Pipe Specifications");
    EXPECT_EQ(form->TXT_PipeNumber.text(), "7");
    // The box shows the first segment's 100, not the total of 175. OK must not take that text for
    // a new length, which the segment count below confirms.
    EXPECT_EQ(form->TXT_Length.text(), "100");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "2.067");
    EXPECT_EQ(form->CMB_Material.text(), "(Unspecified)");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->Cancelled);
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
    EXPECT_EQ(model.PipeList().Pipes[1].NumLengthSegments(), 3);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].LengthSegmentEndElev(3), 30.0f);
    // OK leaves the number behind for later dialogs; the fixture had set it to 0.
    EXPECT_EQ(PipeDialogState().PreviousPipeNumber, 7);
}

// A dialog handed a model other than the one in use shows that model's pipe and its pipes' names, and OK writes
// there: the model in use keeps its own pipe at the same position.
TEST_F(PipeFormTest, AFormHandedAnotherModelEditsThatModelsPipeAndLeavesTheModelInUse) {
    fullPipe(7);
    const std::string inUse = model.PipeList().Pipes[1].BuildData();
    // A second, separate set of model contents. Its pipe to be edited also sits at index 1, so a
    // write to the wrong model would hit a real pipe and be noticed.
    ModelPieces other;
    StartAsModelInUse(other);
    {
        // While this object lives, the fixture's addPipe puts pipes into the other model's list.
        // The braces end that before the dialog opens.
        const AddingPipesTo adding(*this, other.PipeList);
        fullPipe(40).ID(3.068f);
        addPipe(41).Name("Branch");
    }
    const Model otherModel(other);
    // Made after the other model's pieces, so that it goes before them.
    PipeForm dialog(otherModel);
    // Set up by hand, because the open helper always hands the form the model in use.
    dialog.CurrentPipeIndex = 1;
    dialog.FormUsage(Junction::kUsageEdit);
    dialog.Show();
    EXPECT_EQ(dialog.TXT_PipeNumber.text(), "40");
    EXPECT_EQ(dialog.TXT_InnerDiameter.text(), "3.068");
    ASSERT_EQ(dialog.CMB_Name.listCount(), 2);
    // The second entry shows that the name list comes from the other model, since the model in use
    // has one pipe and no "Branch".
    EXPECT_EQ(dialog.CMB_Name.list(1), "Branch");

    dialog.TXT_Length.user().type("250");
    dialog.BTN_OK.user().click();
    ASSERT_FALSE(dialog.visible()) << answers->lastMessage();
    const CPipe& edited = other.PipeList.Pipes[1];
    // Typing a length replaces the three-segment profile with a single segment, which proves that
    // the edit arrived in this model.
    ASSERT_EQ(edited.NumLengthSegments(), 1);
    EXPECT_FLOAT_EQ(edited.LengthSegmentLength(1), 250.0f);
    EXPECT_FLOAT_EQ(edited.ID(), 3.068f);
    EXPECT_EQ(model.PipeList().NumPipes, 1);
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), inUse);
}

TEST_F(PipeFormTest, CancelAfterEditsOnEveryBuiltTabLeavesThePipe) {
    fullPipe(7);
    const std::string before = model.PipeList().Pipes[1].BuildData();
    open(1);
    // The edits cover the tabs at 0, 4 and 6, so a control that writes to the record before OK is
    // caught on each of them.
    form->TXT_Length.user().type("300");
    form->TXT_InnerDiameter.user().type("4");
    form->TXT_Friction.user().type("0.01");
    form->TAB_Specs.user().choose(4);
    form->TXT_DesignFactorPipe.user().type("2");
    form->TAB_Specs.user().choose(6);
    form->TXT_Notes.user().type("changed");
    form->BTN_Cancel.user().click();
    EXPECT_TRUE(form->Cancelled);
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);

    // The close box cancels too.
    open(1);
    form->TXT_Length.user().type("301");
    // Here Cancel is still available, so closing discards. After a jump has stored the pipe,
    // closing confirms instead, as a later test shows.
    form->user().close();
    EXPECT_TRUE(form->Cancelled);
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
}

TEST_F(PipeFormTest, OkWritesTheEditsOfEachBuiltTab) {
    fullPipe(7);
    open(1);
    form->TXT_InnerDiameter.user().type("3");
    // The friction model is chosen before the value is typed, because the model decides how the
    // value is checked and whether it has a unit.
    form->CMB_FrictionType.user().choose("Explicit Friction Factor");
    EXPECT_FALSE(form->CMB_FrictionUnits.visible());
    form->TXT_Friction.user().type("0.02");
    form->TAB_Specs.user().choose(4);
    // Option index 1 is stored as SpecialCondition 1.
    form->OPT_SpecialCondition[1].user().click();
    form->TXT_DesignFactorPipe.user().type("");
    form->TXT_ParallelPipes.user().type("4");
    form->TAB_Specs.user().choose(6);
    form->TXT_Notes.user().type("new notes");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible());
    const CPipe& p = model.PipeList().Pipes[1];
    EXPECT_FLOAT_EQ(p.ID(), 3.0f);
    EXPECT_EQ(p.IDUnits(), "inches");
    EXPECT_EQ(p.RoughnessType(), 4);
    EXPECT_FLOAT_EQ(p.Roughness(), 0.02f);
    // The pipe started with "inches"; a friction factor has no unit, so the old one must not stay
    // behind.
    EXPECT_EQ(p.RoughnessUnits(), "None");
    EXPECT_EQ(p.SpecialCondition(), 1);
    EXPECT_FLOAT_EQ(p.DesignFactor, 1.0f);  // an empty factor is the neutral one
    EXPECT_EQ(p.NumParallelPipes(), 4);
    EXPECT_EQ(p.Notes, "new notes");
    // The profile was not touched by these edits.
    EXPECT_EQ(p.NumLengthSegments(), 3);
}

TEST_F(PipeFormTest, LineSizeColourAndStaticPressureLossesRoundTrip) {
    CPipe& p = fullPipe(7);
    // A thickness of 4 sits at list index 3, since the list starts at 1. The check on the shown
    // text catches a shift by one.
    p.PipeThickness = 4;
    p.PipeColor = 0x00FF00;
    p.StaticBoundaryAngle = 30;
    p.MomentumMixingLossUpstream = true;
    p.StaticBoundaryAngleDownstream = 45;
    model.PipeGroups().StaticPressureOption = true;
    // Taken after the fields above are set, so the comparison covers line size, colour and both
    // angles.
    const std::string before = p.BuildData();
    open(1);
    EXPECT_TRUE(form->OPT_SizeDefaults[1].value());
    EXPECT_EQ(form->CMB_PipeThickness.text(), "4");
    // An angle above zero with the mixing flag set selects option 2; without the flag it would be
    // option 1.
    EXPECT_TRUE(form->OPT_UpstreamSpecialLoss[2].value());
    EXPECT_EQ(form->TXT_AngleDownstream.text(), "45");
    form->BTN_OK.user().click();
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);

    // With the switch off the options are hidden and both angles are switched off on OK.
    model.PipeGroups().StaticPressureOption = false;
    open(1);
    EXPECT_FALSE(form->TXT_AngleUpstream.visible());
    form->TAB_Specs.user().choose(4);
    // Only the line size goes back to its default. The colour keeps its custom option, so 0x00FF00
    // must survive while the thickness becomes -1.
    form->OPT_SizeDefaults[0].user().click();
    form->BTN_OK.user().click();
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].StaticBoundaryAngle, -1.0f);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].StaticBoundaryAngleDownstream, -1.0f);
    EXPECT_EQ(model.PipeList().Pipes[1].PipeThickness, -1);
    EXPECT_EQ(model.PipeList().Pipes[1].PipeColor, 0x00FF00);
}

TEST_F(PipeFormTest, TheLineColourIsPickedFromTheColourDialogAndACancelledPickChangesNothing) {
    fullPipe(7);
    // A grey different from the colour picked later, so the test can tell the starting colour from
    // the chosen one.
    model.PipeGroups().WorkspacePrefs.PipeColor = 0x808080;
    open(1);
    form->TAB_Specs.user().choose(4);
    // A pipe without a colour of its own opens on the default option, which disables the button.
    EXPECT_FALSE(form->BTN_SetColors.enabled());
    form->OPT_ColorDefaults[1].user().click();
    EXPECT_EQ(form->LBL_PipeColor.backColor(), 0x808080);  // the workspace's colour to start from
    {
        // Announces each colour dialog before the action that opens it, so the answer is ready
        // when the dialog appears.
        TestScript script;
        script.expectColorDialog().cancel();
        form->BTN_SetColors.user().click();
        EXPECT_EQ(form->LBL_PipeColor.backColor(), 0x808080);
        script.expectColorDialog().choose(0x0000FF);
        // A double-click on the colour label opens the same dialog as the button.
        form->LBL_PipeColor.user().doubleClick();
    }
    EXPECT_EQ(form->LBL_PipeColor.backColor(), 0x0000FF);
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_EQ(model.PipeList().Pipes[1].PipeColor, 0x0000FF);
}

TEST_F(PipeFormTest, TheStatusTabListsTheUndefinedItemsOfTheEntries) {
    // A bare pipe, without a length or diameter, gives the status list something to report.
    addPipe(1);
    open(1);
    form->TAB_Specs.user().choose(7);
    const int undefinedBefore = form->LST_Undefined.listCount();
    EXPECT_GT(undefinedBefore, 0);
    form->TAB_Specs.user().choose(0);
    form->TXT_Length.user().type("10");
    form->CMB_Length.user().choose("feet");
    // Showing the tab rebuilds the list. With length and unit entered, at least one item must have
    // gone.
    form->TAB_Specs.user().choose(7);
    EXPECT_LT(form->LST_Undefined.listCount(), undefinedBefore);
    form->BTN_Cancel.user().click();
    // Still no segment after Cancel, so the shorter list came from the entries on screen and not
    // from the record.
    EXPECT_EQ(model.PipeList().Pipes[1].NumLengthSegments(), 0);
}

TEST_F(PipeFormTest, TheListsFilledAfterTheDialogIsLaidOutHoldTheirLinesAndTheStatusListIsNamed) {
    addPipe(1);
    open(1);
    auto widest = [](const ListBox& list) {
        const std::vector<int> widths = shownEntryWidths(list);
        // An empty list gives 0, because max_element would then return the end position, which
        // must not be read.
        return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    };
    // The alert is added after the layout is done. Its long parameter name and value make a line
    // that a width fixed too early would cut off.
    form->TAB_Specs.user().choose(3);
    form->CMB_AvailableDL.user().choose("Pressure Gradient Stag. Total");
    form->OPT_MinMaxDL[2].user().click();
    form->TXT_DLValue.user().type("0.125");
    form->BTN_AddDL.user().click();
    ASSERT_EQ(form->LST_DefinedDL.listCount(), 1);
    EXPECT_GE(form->LST_DefinedDL.width(), widest(form->LST_DefinedDL)) << form->LST_DefinedDL.list(0);
    form->TAB_Specs.user().choose(7);
    ASSERT_GT(form->LST_Undefined.listCount(), 0);
    EXPECT_GE(form->LST_Undefined.width(), widest(form->LST_Undefined));
    EXPECT_EQ(form->LBL_Undefined.caption(), "Undefined Items:");
    // The caption has to lie above the list it names.
    EXPECT_LT(form->LBL_Undefined.top(), form->LST_Undefined.top());
    form->BTN_Cancel.user().click();
}

TEST_F(PipeFormTest, DesignAlertsAreAddedRemovedAndRefusedTwice) {
    // A reference to the model's output parameter 10, which is changed for this test so that
    // alerts on it take a pressure unit.
    COutputParam& pressure = *model.Files().PipeOutputParams.param(10);
    // A copy of the whole parameter, put back at the end of the test.
    const COutputParam savedPressure = pressure;
    pressure.UsesUnits = 1;
    pressure.UnitType = Units::PressureUnits;
    fullPipe(7);
    open(1);
    // The two limits fullPipe adds; the second is the minimum with value 1.
    ASSERT_EQ(form->LST_DefinedDL.listCount(), 2);
    EXPECT_EQ(form->LST_DefinedDL.list(1), "Vol. Flow Rate Minimum = 1");
    // No leading blanks: the tab is marked because alerts are defined.
    EXPECT_EQ(form->TAB_Specs.tab(3).caption, "Desi&gn Alerts  ");
    form->TAB_Specs.user().choose(3);
    form->CMB_AvailableDL.user().choose("Pressure Static");
    EXPECT_TRUE(form->CMB_DLUnits.enabled());
    form->TXT_DLValue.user().type("14.7");
    form->CMB_DLUnits.user().choose("psia");
    form->BTN_AddDL.user().click();
    // Without a click on the other kind, the new alert is a minimum. It joins the end of the list,
    // at index 2.
    EXPECT_EQ(form->LST_DefinedDL.list(2), "Pressure Static Minimum = 14.7  (psia)");
    // Adding clears the chosen parameter, so the next alert has to begin with a new choice.
    EXPECT_EQ(form->CMB_AvailableDL.listIndex(), -1);

    // The same kind on the same parameter again is refused; the other kind is allowed.
    form->CMB_AvailableDL.user().choose("Pressure Static");
    form->TXT_DLValue.user().type("20");
    form->BTN_AddDL.user().click();
    EXPECT_EQ(answers->lastMessage(), "You have already added that design alert.");
    EXPECT_EQ(form->LST_DefinedDL.listCount(), 3);
    // The refused attempt leaves parameter and value in their boxes, so switching to maximum is
    // enough for the next add to succeed with 20.
    form->OPT_MinMaxDL[2].user().click();
    form->BTN_AddDL.user().click();
    EXPECT_EQ(form->LST_DefinedDL.listCount(), 4);

    // List index 0 is the maximum on parameter 3. Of the four alerts three remain, so the former
    // second becomes the pipe's limit 1.
    form->LST_DefinedDL.user().choose(0);
    form->BTN_RemoveDL.user().click();
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible());
    const CPipe& p = model.PipeList().Pipes[1];
    ASSERT_EQ(p.NumDesignLimits(), 3);
    // Limits on the pipe count from 1, while the list on the form counts from 0.
    EXPECT_EQ(p.DesignLimit(1)->Parameter, 3);
    EXPECT_EQ(p.DesignLimit(1)->MinMax, 1);
    EXPECT_EQ(p.DesignLimit(2)->Parameter, 10);
    EXPECT_FLOAT_EQ(p.DesignLimit(2)->Value, 14.7f);
    EXPECT_EQ(p.DesignLimit(2)->Units, "psia");
    EXPECT_EQ(p.DesignLimit(3)->MinMax, 2);
    EXPECT_FLOAT_EQ(p.DesignLimit(3)->Value, 20.0f);
    pressure = savedPressure;
}

TEST_F(PipeFormTest, ClearTextEmptiesTheNotesAndTheirTabMark) {
    fullPipe(7);
    open(1);
    EXPECT_EQ(form->TXT_Notes.text(), "first line");
    EXPECT_EQ(form->TAB_Specs.tab(6).caption.substr(0, 2), "No");  // marked: no leading blanks
    form->TAB_Specs.user().choose(6);
    form->BTN_ClearText.user().click();
    EXPECT_EQ(form->TXT_Notes.text(), "");
    // Blanks on both sides are the unmarked form of the caption.
    EXPECT_EQ(form->TAB_Specs.tab(6).caption, "  No&tes  ");
    form->BTN_OK.user().click();
    EXPECT_EQ(model.PipeList().Pipes[1].Notes, "");
}

TEST_F(PipeFormTest, ANewLengthKeepsTheBeginAndLastEndElevation) {
    fullPipe(7);
    open(1);
    // 500 replaces the lengths 100, 50 and 25 by one segment. It begins at 12 and ends at 30, the
    // end of the former third segment; the 15 and 9 between them are dropped.
    form->TXT_Length.user().type("500");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible());
    const CPipe& p = model.PipeList().Pipes[1];
    ASSERT_EQ(p.NumLengthSegments(), 1);
    EXPECT_FLOAT_EQ(p.LengthSegmentLength(1), 500.0f);
    EXPECT_FLOAT_EQ(p.BeginElevation(), 12.0f);
    EXPECT_FLOAT_EQ(p.LengthSegmentEndElev(1), 30.0f);
}

TEST_F(PipeFormTest, PipeNumberChecks) {
    fullPipe(7);
    // Occupies number 8, which the third case then tries to take.
    addPipe(8);
    struct Case {
        const char* typed;
        const char* message;  // empty: accepted
        // What the box shows afterwards; in each case it is the pipe's own 7 again.
        const char* shownAfter;
    };
    // 0 and 30001 lie just outside the accepted numbers, 8 is taken and "abc" is no number. The
    // pipe's own 7 must not count as taken, and an empty box falls back to it without a message.
    const Case cases[] = {
        {"0", "All pipe numbers must be integers between 0 and 30000. Please select a new pipe number.", "7"},
        {"30001", "All pipe numbers must be integers between 0 and 30000. Please select a new pipe number.", "7"},
        {"8",
         "A pipe has already been assigned '8' as a label number in one or more scenarios.\nPlease select one that is "
         "not currently being used.",
         "7"},
        {"abc", "Only integers are allowed for pipe label numbers. Please select a new pipe label.", "7"},
        {"7", "", "7"},
        {"", "", "7"},
    };
    for (const Case& c : cases) {
        open(1);
        // Messages of the previous case would otherwise be counted with this one.
        answers->messages.clear();
        form->TXT_PipeNumber.user().type(c.typed);
        // The click takes the focus from the number box, so the number is checked before OK can
        // act. A refused one keeps the dialog open.
        form->BTN_OK.user().click();
        if (*c.message) {
            // Leaving the box refuses the number, shows the pipe's own again and keeps the dialog open.
            ASSERT_EQ(answers->messages.size(), 1u) << c.typed;
            EXPECT_EQ(answers->messages[0].text, c.message);
            EXPECT_TRUE(form->visible()) << c.typed;
            EXPECT_TRUE(form->TXT_PipeNumber.hasFocus()) << c.typed;
            // The number box already shows 7 again, so the case can end by leaving the dialog
            // normally.
            form->BTN_Cancel.user().click();
        } else {
            EXPECT_TRUE(answers->messages.empty()) << c.typed << ": " << answers->lastMessage();
            EXPECT_FALSE(form->visible()) << c.typed;
        }
        EXPECT_EQ(form->TXT_PipeNumber.text(), c.shownAfter) << c.typed;
        EXPECT_EQ(model.PipeList().Pipes[1].Number(), 7);
    }
}

TEST_F(PipeFormTest, ANewFreeNumberRenumbersThePipe) {
    fullPipe(7);
    open(1);
    // 12 belongs to no other pipe, so it is accepted without a message and stored on OK.
    form->TXT_PipeNumber.user().type("12");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(model.PipeList().Pipes[1].Number(), 12);
}

TEST_F(PipeFormTest, TheNameQuestionComesOnlyForTheDefaultName) {
    CPipe& p = addPipe(3);
    // "Pipe" is the default name that brings up the question, and the display value of 1 shows the
    // number without the name.
    p.Name("Pipe");
    p.ShowNameNum = 1;
    // The answer is queued before the dialog opens, because the question interrupts the action
    // that raises it.
    answers->answerMessage(vbYes);
    open(1);
    form->CMB_Name.user().type("Suction");
    form->BTN_OK.user().click();
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->messages[0].text, "Do you want to display the pipe name on the Workspace?");
    EXPECT_EQ(model.PipeList().Pipes[1].Name(), "Suction");
    // Yes adds the name bit: 1 + 2 = 3.
    EXPECT_EQ(model.PipeList().Pipes[1].ShowNameNum, 3);

    answers->messages.clear();
    open(1);
    // The pipe is now called "Suction", no longer the default, and its name is already displayed,
    // so this rename raises no question.
    form->CMB_Name.user().type("Discharge");
    form->BTN_OK.user().click();
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_EQ(model.PipeList().Pipes[1].Name(), "Discharge");
}

TEST_F(PipeFormTest, RangeChecksOnOkRefuseAndKeepTheDialogOpen) {
    fullPipe(7);
    struct Case {
        int tab;
        // A pointer to the member rather than to a box, because each case opens a new form and its
        // boxes do not exist yet when the table is built.
        TextBox PipeForm::*box;
        const char* typed;
        const char* message;
        const char* after;
    };
    // Negative entries are turned positive for the user to confirm, -2 to 2 and -5 to 5. A zero
    // has no positive counterpart and stays as typed.
    const Case cases[] = {
        {4, &PipeForm::TXT_DesignFactorPipe, "-2",
         "A Design Factor less than or equal to 0 is not allowed. Please enter a new Design Factor.", "2"},
        {4, &PipeForm::TXT_ParallelPipes, "0",
         "A Number of Parallel Pipes less than or equal to 0 is not allowed. Please enter a new Number of Parallel "
         "Pipes.",
         "0"},
        {0, &PipeForm::TXT_Length, "-5",
         "A Pipe Length less than or equal to 0 is not allowed. Please enter a new Pipe Length.", "5"},
    };
    for (const Case& c : cases) {
        open(1);
        answers->messages.clear();
        // The box's tab is brought to the front before typing, as a user would have to do.
        form->TAB_Specs.user().choose(c.tab);
        ((*form).*(c.box)).user().type(c.typed);
        form->BTN_OK.user().click();
        ASSERT_FALSE(answers->messages.empty()) << c.typed;
        // The first message is the one for the bad entry; the test leaves open whether others
        // follow.
        EXPECT_EQ(answers->messages[0].text, c.message);
        EXPECT_TRUE(form->visible());
        EXPECT_EQ(((*form).*(c.box)).text(), c.after);
        form->BTN_Cancel.user().click();
    }
}

TEST_F(PipeFormTest, ScalingOfOneHundredPercentIsRefused) {
    fullPipe(7);
    open(1);
    form->CHK_Scaling.user().click();
    // Ticking the box starts the factor at 0.
    EXPECT_EQ(form->TXT_ScalingFactor.text(), "0");
    form->TXT_ScalingFactor.user().type("100");
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    ASSERT_FALSE(answers->messages.empty());
    EXPECT_NE(answers->messages[0].text.find("Scaling Factor"), std::string::npos);
    // The refused dialog stays usable: the same form accepts 20 and stores it, without being
    // opened again.
    form->TXT_ScalingFactor.user().type("20");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].ScalingFactor, 20.0f);
}

TEST_F(PipeFormTest, DuctAndAnnulusGiveTheirHydraulicDiameter) {
    addPipe(1);
    open(1);
    form->CMB_Geometry.user().choose("Rectangular Duct");
    EXPECT_EQ(form->LBL_InnerDiameter.caption(), "Hydraulic &Diameter:");
    form->CMB_InnerDiameterUnits.user().choose("inches");
    form->CMB_NonCylinder1Units.user().choose("inches");
    form->CMB_NonCylinder2Units.user().choose("inches");
    form->TXT_NonCylinder1.user().type("2");
    form->TXT_NonCylinder2.user().type("4");
    // Typing into the length box moves the focus away from the dimension, which sets off the
    // calculation.
    form->TXT_Length.user().type("10");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "2.66667");  // 2*2*4/(2+4)

    // 0.0005 ft written in exponent form: a 0.001 ft square duct.
    form->CMB_InnerDiameterUnits.user().choose("feet");
    form->CMB_NonCylinder1Units.user().choose("feet");
    form->CMB_NonCylinder2Units.user().choose("feet");
    // With equal sides the formula gives the side itself: 2 * 0.0005 * 0.0005 / (0.0005 + 0.0005)
    // = 0.0005.
    form->TXT_NonCylinder1.user().type("0.0005");
    form->TXT_NonCylinder2.user().type("0.0005");
    form->TXT_Length.user().type("10");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "5.000E-04");

    form->CMB_Geometry.user().choose("Cylindrical Annulus");
    answers->messages.clear();
    form->CMB_NonCylinder1Units.user().choose("inches");
    form->CMB_NonCylinder2Units.user().choose("inches");
    // The hydraulic diameter of an annulus is outer minus inner. With 4 and 4 the gap is 0, so the
    // box is emptied and a message explains why.
    form->TXT_NonCylinder1.user().type("4");
    form->TXT_NonCylinder2.user().type("4");
    form->TXT_Length.user().type("10");
    EXPECT_EQ(form->TXT_InnerDiameter.text(), "");
    ASSERT_FALSE(answers->messages.empty());
    EXPECT_EQ(answers->lastMessage(), "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.");
}

TEST_F(PipeFormTest, OkRefusesAnAnnulusWithoutGapAndATubeAsWideAsItsCoil) {
    addPipe(1);
    struct Case {
        const char* geometry;
        const char* d1;
        const char* d2;  // second dimension, or the tube diameter for the coil
        const char* message;
    };
    // Both rows sit exactly on the limit: equal diameters must be refused, not just an inner one
    // that is larger.
    const Case cases[] = {
        {"Cylindrical Annulus", "4", "4",
         "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter."},
        {"Helical Tube", "3", "3",
         "A tube diameter greater than a coil diameter is not physically meaningful. Please select a tube diameter "
         "that is smaller than the coil diameter."},
    };
    for (const Case& c : cases) {
        open(1);
        answers->messages.clear();
        form->TXT_Length.user().type("10");
        form->CMB_Length.user().choose("feet");
        form->CMB_Geometry.user().choose(c.geometry);
        form->CMB_InnerDiameterUnits.user().choose("inches");
        form->CMB_NonCylinder1Units.user().choose("inches");
        const bool coil = std::string(c.geometry) == "Helical Tube";
        // The helical tube takes its second value from the diameter box, so no unit is chosen for
        // the second dimension.
        if (!coil) form->CMB_NonCylinder2Units.user().choose("inches");
        form->TXT_NonCylinder1.user().type(c.d1);
        if (coil)
            form->TXT_InnerDiameter.user().type(c.d2);
        else
            form->TXT_NonCylinder2.user().type(c.d2);
        form->BTN_OK.user().click();
        ASSERT_FALSE(answers->messages.empty()) << c.geometry;
        EXPECT_EQ(answers->messages[0].text, c.message) << c.geometry;
        EXPECT_TRUE(form->visible()) << c.geometry;
        form->BTN_Cancel.user().click();
        // Geometry 0 is what the new pipe started with; neither the refused OK nor the Cancel may
        // leave the tried shape behind.
        EXPECT_EQ(model.PipeList().Pipes[1].Geometry(), 0);
    }
}

// The factors are NIST SP 811's: 1 ft = 0.3048 m and 1 in = 25.4 mm, both exact.
TEST_F(PipeFormTest, ADimensionTypedInAMetricUnitIsKeptAsTypedAndReachesTheRunInFeet) {
    addPipe(1);
    open(1);
    // The number is typed before its unit is chosen. Choosing the unit must not convert it, so 30
    // stays 30.
    form->TXT_Length.user().type("30");
    form->CMB_Length.user().choose("meters");
    form->CMB_InnerDiameterUnits.user().choose("mm");
    form->TXT_InnerDiameter.user().type("50.8");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    const CPipe& p = model.PipeList().Pipes[1];
    EXPECT_FLOAT_EQ(p.ID(), 50.8f);
    EXPECT_EQ(p.IDUnits(), "mm");
    // 50.8 / 304.8 = 0.166667 feet, which is 2 inches. Converting in the wrong direction would
    // miss this by far.
    EXPECT_NEAR(p.IDFeet(0), 50.8 / 304.8, 1e-6);
    EXPECT_EQ(p.LengthUnits(), "meters");
    EXPECT_FLOAT_EQ(p.LengthSegmentLength(1), 30.0f);
    // 30 / 0.3048 = 98.4252 feet, with a tolerance of one part in a million because the value is
    // held in single precision.
    EXPECT_NEAR(p.LengthSegmentLengthFeet(1), 30 / 0.3048, 30 / 0.3048 * 1e-6);
}

TEST_F(PipeFormTest, AnAnnulusGivenInTwoUnitsIsCheckedAndRunInOne) {
    addPipe(1);
    open(1);
    form->TXT_Length.user().type("10");
    form->CMB_Length.user().choose("feet");
    form->CMB_Geometry.user().choose("Cylindrical Annulus");
    form->CMB_NonCylinder1Units.user().choose("mm");
    form->CMB_NonCylinder2Units.user().choose("inches");
    // A 2 inch pipe is 50.8 mm across: it does not fit inside 50 mm, and leaves 1.2 mm inside 52 mm.
    form->TXT_NonCylinder1.user().type("50");
    // Compared as bare numbers, 50 against 2 would pass. The refusal below shows that the units
    // are brought together first.
    form->TXT_NonCylinder2.user().type("2");
    answers->messages.clear();
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(answers->lastMessage(), "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.");
    form->TXT_NonCylinder1.user().type("52");
    // The inner dimension is entered again so that both boxes hold a known text, whatever the
    // refusal did to them.
    form->TXT_NonCylinder2.user().type("2");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    const CPipe& p = model.PipeList().Pipes[1];
    EXPECT_FLOAT_EQ(p.NonCylinderDimension1(), 52.0f);
    EXPECT_EQ(p.NonCylinderDimension1Units(), "mm");
    EXPECT_FLOAT_EQ(p.NonCylinderDimension2(), 2.0f);
    EXPECT_EQ(p.NonCylinderDimension2Units(), "inches");
    // 52 - 50.8 = 1.2 mm, about 0.003937 feet. The tolerance is wider than elsewhere because
    // subtracting two close numbers loses digits.
    EXPECT_NEAR(p.IDFeet(0), 1.2 / 304.8, 1.2 / 304.8 * 1e-4);
}

TEST_F(PipeFormTest, DuctDimensionsAreWrittenBack) {
    addPipe(1);
    open(1);
    form->CMB_Geometry.user().choose("Rectangular Duct");
    form->CMB_InnerDiameterUnits.user().choose("inches");
    form->CMB_NonCylinder1Units.user().choose("inches");
    form->CMB_NonCylinder2Units.user().choose("inches");
    form->TXT_NonCylinder1.user().type("2");
    form->TXT_NonCylinder2.user().type("4");
    form->TXT_Length.user().type("10");
    // OK refuses incomplete entries in other tests; here the length gets its unit so that nothing
    // but the duct is in question.
    form->CMB_Length.user().choose("feet");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    const CPipe& p = model.PipeList().Pipes[1];
    EXPECT_EQ(p.Geometry(), 4);
    EXPECT_FLOAT_EQ(p.NonCylinderDimension1(), 2.0f);
    EXPECT_FLOAT_EQ(p.NonCylinderDimension2(), 4.0f);
    EXPECT_NEAR(p.DuctWidthFeet(0), 2.0 / 12, 1e-6);
    // 2 * 2 * 4 / (2 + 4) = 2.66667 inches, divided by 12 gives 0.2222 feet.
    EXPECT_NEAR(p.IDFeet(0), 2 * 2.0 * 4.0 / 6.0 / 12, 1e-5);
}

TEST_F(PipeFormTest, FrictionValueChecks) {
    fullPipe(7);
    struct Case {
        const char* model;
        const char* typed;
        const char* message;
        const char* after;
    };
    // Zero separates the two kinds: a friction factor of 0 is refused and emptied, while a
    // roughness of 0 is accepted. A negative roughness loses its sign, and text that is no number
    // is emptied.
    const Case cases[] = {
        {"Explicit Friction Factor", "0",
         "Negative or zero friction factor values are not accepted. Please enter a new friction factor that has a "
         "positive value.",
         ""},
        {"Absolute Roughness", "-0.002",
         "Negative roughness values are not physically meaningful. Please select a new roughness value.", "0.002"},
        {"Relative Roughness", "x",
         "Only real numbers are allowed for pipe roughness values. Please enter a new roughness.", ""},
        {"Absolute Roughness", "0", "", "0"},
    };
    for (const Case& c : cases) {
        open(1);
        answers->messages.clear();
        form->CMB_FrictionType.user().choose(c.model);
        form->TXT_Friction.user().type(c.typed);
        // The length entry is there to move the focus off the friction box, which starts its
        // check.
        form->TXT_Length.user().type("100");
        if (*c.message) {
            ASSERT_EQ(answers->messages.size(), 1u) << c.typed;
            EXPECT_EQ(answers->messages[0].text, c.message);
        } else {
            EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
        }
        EXPECT_EQ(form->TXT_Friction.text(), c.after) << c.typed;
        form->BTN_Cancel.user().click();
    }
}

TEST_F(PipeFormTest, HydraulicallySmoothHidesTheValue) {
    fullPipe(7);
    open(1);
    // This model needs neither a value nor a unit, so both controls go away and "None" replaces
    // the pipe's "inches" on OK.
    form->CMB_FrictionType.user().choose("Hydraulically Smooth");
    EXPECT_FALSE(form->TXT_Friction.visible());
    EXPECT_FALSE(form->CMB_FrictionUnits.visible());
    form->BTN_OK.user().click();
    EXPECT_EQ(model.PipeList().Pipes[1].RoughnessType(), 2);
    EXPECT_EQ(model.PipeList().Pipes[1].RoughnessUnits(), "None");
}

TEST_F(PipeFormTest, F2PaintsTheRequiredEntriesAndTheMainSwitchFollows) {
    addPipe(1);
    open(1);
    // Read from the same source the dialog paints with, so the test does not depend on a
    // particular colour.
    const int32_t lit = Junction::GetHighlightBackColor();
    EXPECT_FALSE(form->HighlightOn());
    EXPECT_NE(form->TXT_Length.backColor(), lit);
    form->user().key(vbKeyF2);
    EXPECT_TRUE(form->HighlightOn());
    // The key changes the shared setting as well as this form, so dialogs opened later follow it.
    EXPECT_TRUE(IOFILES::SettingsState().HighlightPrefs.Highlight);
    // One expectation per control. The reference points to the control of the open form, so its
    // colour is read when the loop runs.
    struct Painted {
        const char* name;
        const Control& control;
        bool lit;
    };
    // A round pipe without catalog material: its diameter, not the non-circular dimensions.
    const Painted on[] = {{"length", form->TXT_Length, true},           {"diameter", form->TXT_InnerDiameter, true},
                          {"dimension 1", form->TXT_NonCylinder1, false}, {"dimension 2", form->TXT_NonCylinder2, false},
                          {"area ratio", form->TXT_HTAreaRatio, true},    {"upstream", form->LBL_ConnectedJct[0], true},
                          {"downstream", form->LBL_ConnectedJct[1], true}};
    // Comparing the two truth values checks both directions: required entries must be lit and the
    // others must not be.
    for (const Painted& p : on) EXPECT_EQ(p.control.backColor() == lit, p.lit) << p.name;
    form->user().key(vbKeyF2);
    EXPECT_FALSE(form->HighlightOn());
    EXPECT_FALSE(IOFILES::SettingsState().HighlightPrefs.Highlight);
    EXPECT_EQ(form->TXT_Length.backColor(), vbWindowBackground);
    EXPECT_EQ(form->TXT_InnerDiameter.backColor(), vbWindowBackground);
    // Labels go back to the button-face colour and text boxes to the window colour; one common
    // colour would be wrong for one of them.
    EXPECT_EQ(form->LBL_ConnectedJct[0].backColor(), vbButtonFace);

    // The switch starts the next dialog highlighted; a double-click on the background turns it off again.
    IOFILES::SettingsState().HighlightPrefs.Highlight = true;
    // A newly made form, so the highlight can only come from the shared setting.
    open(1);
    EXPECT_TRUE(form->HighlightOn());
    EXPECT_EQ(form->TXT_Length.backColor(), lit);
    form->user().doubleClick();
    EXPECT_FALSE(form->HighlightOn());
    EXPECT_FALSE(IOFILES::SettingsState().HighlightPrefs.Highlight);
}

TEST_F(PipeFormTest, F5StoresThePipeAndStepsToTheNextByNumberWrapping) {
    // Added out of order: numbers 30, 10 and 20 get the indexes 1, 2 and 3. Stepping by index and
    // stepping by number therefore lead to different pipes.
    fullPipe(30);
    fullPipe(10);
    fullPipe(20);
    open(1);  // pipe 30: the next one wraps to pipe 10 at index 2
    form->TXT_InnerDiameter.user().type("6");
    // 116 is the key code of F5.
    form->user().key(116);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->CurrentPipeIndex, 2);
    EXPECT_EQ(form->TXT_PipeNumber.text(), "10");
    // The step happens inside the open dialog, so no jump is left for the caller to carry out.
    EXPECT_EQ(form->JumpToPipeIndex, 0);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].ID(), 6.0f);  // the jump stored the pipe it left
    // Unlike a jump through the button, stepping with F5 leaves Cancel available for the pipe now
    // shown.
    EXPECT_TRUE(form->BTN_Cancel.enabled());

    form->user().key(116, vbCtrlMask);  // back down from 10 wraps to 30
    EXPECT_EQ(form->CurrentPipeIndex, 1);
    form->user().key(116, vbCtrlMask);
    // Down from 30 by number is 20, which sits at index 3.
    EXPECT_EQ(form->CurrentPipeIndex, 3);  // 20
    // Cancel now only leaves the pipe shown; the stored ones keep their edits.
    form->BTN_Cancel.user().click();
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].ID(), 6.0f);
}

// The find window of the workspace, answering with a fixed choice.
struct FakeJumpWorkspace : DialogLinks::Workspace {
    // False plays a find window that was cancelled.
    bool answer = true;
    // The indexes handed back as the choice; 0 means no target of that kind.
    int16_t jct = 0, pipe = 0;
    int shown = 0;
    // Both outputs are filled even when the answer is false, so a dialog that ignored the answer
    // would follow the wrong target.
    bool ShowJump(Form&, int16_t& j, int16_t& p) override {
        ++shown;
        j = jct;
        p = pipe;
        return answer;
    }
};

TEST_F(PipeFormTest, AJumpToTheSamePipeStoresItAndTheCloseBoxThenConfirms) {
    fullPipe(7);
    FakeJumpWorkspace workspace;
    workspace.pipe = 1;
    // Puts the fake in place of the workspace until the end of the test.
    Link<DialogLinks::Workspace>::Scoped scope(&workspace);
    open(1);
    form->TXT_InnerDiameter.user().type("5");
    form->BTN_Jump.user().click();
    EXPECT_EQ(workspace.shown, 1);
    EXPECT_TRUE(form->visible());
    // The jump has already stored the pipe, so Cancel could no longer take the edit back.
    EXPECT_FALSE(form->BTN_Cancel.enabled());
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].ID(), 5.0f);
    form->TXT_InnerDiameter.user().type("4");
    form->user().close();  // Cancel is gone: closing confirms
    EXPECT_FALSE(form->visible());
    EXPECT_FALSE(form->Cancelled);
    // 4 and not 5: closing stored the edit made after the jump.
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].ID(), 4.0f);
}

TEST_F(PipeFormTest, AJumpToAJunctionClosesTheDialogWithItsTarget) {
    fullPipe(7);
    FakeJumpWorkspace workspace;
    workspace.jct = 3;
    Link<DialogLinks::Workspace>::Scoped scope(&workspace);
    open(1);
    form->BTN_Jump.user().click();
    EXPECT_FALSE(form->visible());
    // Leaving for a junction counts as confirming, so the caller sees a target and no
    // cancellation.
    EXPECT_FALSE(form->Cancelled);
    EXPECT_EQ(form->JumpToJctIndex, 3);
    EXPECT_EQ(form->JumpToPipeIndex, 0);

    // A cancelled find window keeps the dialog on the pipe, already stored.
    workspace.answer = false;
    // The fake still offers junction 3, so the 0 checked below shows that a cancelled window's
    // outputs are dropped.
    open(1);
    form->BTN_Jump.user().click();
    EXPECT_TRUE(form->visible());
    // The pipe is stored before the window opens, so Cancel is gone even though no jump took
    // place.
    EXPECT_FALSE(form->BTN_Cancel.enabled());
    EXPECT_EQ(form->JumpToJctIndex, 0);
}

TEST_F(PipeFormTest, JunctionLabelsShowNoneAndAreThenInert) {
    fullPipe(7);
    fullPipe(8);
    FakeJumpWorkspace workspace;
    Link<DialogLinks::Workspace>::Scoped scope(&workspace);
    open(1);
    EXPECT_EQ(form->LBL_ConnectedJct[0].caption(), "None");
    EXPECT_EQ(form->LBL_ConnectedJct[1].caption(), "None");
    form->LBL_ConnectedJct[0].user().doubleClick();
    EXPECT_TRUE(form->visible());
    // An enabled Cancel shows that the double-click did not store the pipe, as a real jump would
    // have.
    EXPECT_TRUE(form->BTN_Cancel.enabled());
    EXPECT_EQ(workspace.shown, 0);
    // The copy list offers the other pipe only.
    ASSERT_EQ(form->CMB_SameAs.listCount(), 1);
    // The item data is the index of pipe 8 in the list, not its number.
    EXPECT_EQ(form->CMB_SameAs.itemData(0), 2);
}

// The workspace's junction pop-up, recording what it was asked to show.
struct FakePopupWorkspace : DialogLinks::Workspace {
    std::vector<std::string> calls;
    void ShowJctPopupData(int16_t jctIndex, Control& near) override {
        // Records the junction index, then the label's name and its place in the control array, so
        // the log shows which label asked.
        calls.push_back("show " + std::to_string(jctIndex) + " " + near.name() + std::to_string(near.index()));
    }
    void HidePipePopupData() override { calls.push_back("hide"); }
};

TEST_F(PipeFormTest, TheRightButtonOnAJunctionLabelShowsItsDataWhileHeld) {
    pipetest::CallLog log;
    pipetest::FakeJunctions junctions(log, pipeList);
    // Numbers 4 and 9 take the indexes 1 and 2. The log must show 2 for junction 9, which tells an
    // index apart from a number.
    junctions.add(pipetest::jct(4));
    junctions.add(pipetest::jct(9));
    PipeEndJunctionsLink::Scoped junctionScope(&junctions);
    FakePopupWorkspace workspace;
    Link<DialogLinks::Workspace>::Scoped scope(&workspace);
    // The upstream end stays unset, so label 0 shows "None" and serves as the case where nothing
    // may happen.
    fullPipe(7).DownstreamJctLabel = 9;
    open(1);
    ASSERT_EQ(form->LBL_ConnectedJct[1].caption(), "9");
    form->LBL_ConnectedJct[1].user().mouseDown(vbRightButton, 5, 5);
    form->LBL_ConnectedJct[1].user().mouseUp(vbRightButton, 5, 5);
    // The left button, and a label showing "None", show nothing.
    form->LBL_ConnectedJct[1].user().mouseDown(vbLeftButton, 5, 5);
    form->LBL_ConnectedJct[0].user().mouseDown(vbRightButton, 5, 5);
    // Exactly two calls: the pop-up appears on pressing the right button and goes on releasing it.
    // The two later presses add nothing.
    EXPECT_EQ(workspace.calls, (std::vector<std::string>{"show 2 LBL_ConnectedJct1", "hide"}));
}

TEST_F(PipeFormTest, F5DoesNothingWithOnePipeOrReadOnly) {
    // With a single pipe there is no other to step to.
    fullPipe(30);
    open(1);
    form->user().key(116);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->JumpToPipeIndex, 0);
    form->BTN_Cancel.user().click();

    // A second pipe makes stepping possible, so the read-only usage alone has to stop it.
    fullPipe(40);
    const std::string before = model.PipeList().Pipes[1].BuildData();
    open(1, Junction::kUsageReadOnly);
    EXPECT_TRUE(form->LBL_ReadOnly.visible());
    form->user().key(116);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->JumpToPipeIndex, 0);
    form->user().close();
    // Closing a read-only dialog must not write anything either.
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
}

TEST_F(PipeFormTest, TheTemplateHidesTheStatusTab) {
    addPipe(1);
    // Index 0 holds the template, while the ordinary pipes start at 1.
    model.PipeList().Pipes[0].Name("Pipe");
    open(0, Junction::kUsageGlobalTemplate);
    EXPECT_FALSE(form->TAB_Specs.tab(7).visible);
    EXPECT_FALSE(form->TXT_PipeNumber.enabled());
    form->TXT_Length.user().type("42");
    form->CMB_Length.user().choose("feet");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[0].LengthTotal(), 42.0f);
    // Pipe 1 stays without a length, so the 42 went to the template alone.
    EXPECT_EQ(model.PipeList().Pipes[1].NumLengthSegments(), 0);
}

TEST_F(PipeFormTest, TheOptionalTabShowsItsPictureWhileItHoldsSomethingOtherThanTheDefaults) {
    addPipe(1);
    open(1);
    const int tab = 4;
    // Reads the picture anew at each call, since it changes as the test goes on.
    auto marked = [&] { return form->TAB_Specs.tab(tab).picture == "IMG_Optional"; };
    EXPECT_FALSE(marked());
    EXPECT_EQ(form->TAB_Specs.tab(tab).caption, "  O&ptional  ");
    form->TAB_Specs.user().choose(tab);
    // Each box is tried alone and set back to 1, so a box the check overlooks cannot hide behind
    // another one.
    const struct {
        TextBox* box;
        const char* text;
    } cases[] = {{&form->TXT_DesignFactorPipe, "1.1"},
                 {&form->TXT_DesignFactorPipeLosses, "2"},
                 {&form->TXT_DesignFactorHeatTransfer, "0.5"},
                 {&form->TXT_ParallelPipes, "3"}};
    for (const auto& c : cases) {
        c.box->user().type(c.text);
        // The mark is brought up to date on changing tabs, so each check first leaves the tab.
        form->TAB_Specs.user().choose(0);
        EXPECT_TRUE(marked()) << c.box->name();
        EXPECT_EQ(form->TAB_Specs.tab(tab).caption, "O&ptional  ");
        form->TAB_Specs.user().choose(tab);
        c.box->user().type("1");
        form->TAB_Specs.user().choose(0);
        EXPECT_FALSE(marked()) << c.box->name();
        // Back to the optional tab, where the next box of the loop lies.
        form->TAB_Specs.user().choose(tab);
    }
    form->OPT_SpecialCondition[1].user().click();
    form->TAB_Specs.user().choose(0);
    // The boxes are all back at 1, so the special condition alone causes this mark.
    EXPECT_TRUE(marked());
}

TEST_F(PipeFormTest, TheFittingsAndOptionalTabsGroupTheirControlsUnderTheirCaptions) {
    addPipe(1);
    open(1);
    const struct {
        // Pairs a control with the frame that must contain it. In the captions a single & marks
        // the access key, and && stands for a visible ampersand.
        const Control* control;
        const Control* group;
        std::string caption;
    } cases[] = {
        {&form->BTN_Losses, &form->FRM_TabFolder[1], "Specify &Fittings && Losses..."},
        {&form->LBL_ComponentTitle[0], &form->FRM_TabFolder[1], "All Fittings && Losses in Pipe:"},
        {&form->LBL_TotalHeader, &form->FRM_TabFolder[1], "Total &K Factor:"},
        {&form->CHK_DisplaySchedule, &form->FRM_Display, "T&ype/Schedule"},
        {&form->FRM_Display, &form->FRM_TabFolder[4], "Display on Workspace"},
        {&form->FRM_Design, &form->FRM_TabFolder[4], "Design Factors"},
        {&form->LBL_DesignFactor[1], &form->FRM_Design, "Pipe Fittings && Losses:"},
        {&form->LBL_ParallelPipes, &form->FRM_ParallelPipes, "&Number:"},
        {&form->FRM_InitialFlow, &form->FRM_TabFolder[4], "&Initial Flow Guess"},
        {&form->FRM_SizeColor, &form->FRM_TabFolder[4], "Pipe Line Size and Color"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->container(), c.group) << c.control->name();
        const auto* captioned = dynamic_cast<const CaptionedControl*>(c.control);
        // Stops the test before a null pointer is used, should a listed control have no caption.
        ASSERT_NE(captioned, nullptr) << c.control->name();
        EXPECT_EQ(captioned->caption(), c.caption) << c.control->name();
    }
    // Checked apart from the table because a text box has no caption to compare.
    EXPECT_EQ(form->TXT_ParallelPipes.container(), &form->FRM_ParallelPipes);
}

}  // namespace
