// The Renumber and Duplicate Special windows driven through their controls, as a user drives them.
#include <gtest/gtest.h>

#include "files/ModelFile.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/CJctElbow.h"
#include "model/valves/CJctValve.h"
#include "workspace/WorkspaceEditTestSupport.h"
#include "workspace/WorkspaceModelLinks.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TestScript.h"
#include "ui/workspace/DupSpecialForm.h"
#include "ui/workspace/RenumberForm.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace edit_forms_test {

using namespace platform::ui;
using workspacetest::EditTest;
using workspacetest::kBase;

// Stands in for the service that makes a group from the selection. It only counts the calls, so a
// test can tell whether the group option was carried out.
class RecordingGroups : public GroupFromSelection {
public:
    int made = 0;
    void CreateGroupFromSelection() override { ++made; }
};

// Gives the window tests a model marked as saved, with dependent design turned on, and installs
// the links to the tag registers, the scenarios and the grouping service. The tests build and
// select their own objects.
class EditForms : public EditTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // A saved flag of -1 keeps the Renumber window from asking to save first; a test that wants
    // the question sets 0. DependentDesign is nonzero so that Duplicate Special enables its
    // dependent design box.
    EditForms()
        : pipeTags_(&workspaceLinks_),
          jctTags_(&workspaceLinks_),
          scenarioTags_(&workspaceLinks_),
          jctScenarios_(&workspaceLinks_),
          groupsLink_(&groups) {
        OpenModel().Document().ModelSavedFlag(-1);
        model.Files().OptimizationControl.DependentDesign = 1;
    }
    // Puts both settings back so that they do not carry over into another test on the open model.
    ~EditForms() override {
        OpenModel().Document().ModelSavedFlag(-1);
        model.Files().OptimizationControl.DependentDesign = 0;
    }
    // Reads the numbers in index order, starting at 1, without sorting them. A comparison
    // therefore shows which pipe got which number, not just which numbers are in use.
    std::vector<int16_t> pipeNumbers() const {
        std::vector<int16_t> numbers;
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) numbers.push_back(pipe(p).Number());
        return numbers;
    }
    std::vector<int16_t> jctNumbers() const {
        std::vector<int16_t> numbers;
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) numbers.push_back(jct(j).Number());
        return numbers;
    }
    // Adds to the selection without clearing it first. Being static, it cannot use the fixture's
    // model member and asks for the open model itself.
    static void selectAll() {
        const Model model = OpenModel();
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) WORKMOD::AddJctToSelection(model, j);
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) WORKMOD::AddPipeToSelection(model, p);
    }
    // Start number typed, increment typed; OK pressed.
    static void renumberWith(RenumberForm& form, const std::string& start, const std::string& increment) {
        // An empty start leaves the lowest-number choice in force. Otherwise the option has to be
        // clicked before typing, because the start box is disabled until then.
        if (!start.empty()) {
            form.OPT_StartWith[1].user().click();
            form.TXT_StartNum.user().type(start);
        }
        form.CMB_Increment.user().type(increment);
        form.BTN_OK.user().click();
    }

    RecordingGroups groups;

private:
    // Must be declared ahead of the links that take its address. Members are destroyed in reverse
    // order, so the links go before the object they point to; groups stands ahead of groupsLink_
    // for the same reason.
    WorkspaceModelLinks workspaceLinks_{model};
    Link<::PipeTagRegister>::Scoped pipeTags_;
    Link<::JctTagRegister>::Scoped jctTags_;
    Link<ModelScenarioTags>::Scoped scenarioTags_;
    Link<JctScenarios>::Scoped jctScenarios_;
    Link<GroupFromSelection>::Scoped groupsLink_;
};

TEST_F(EditForms, TheRenumberWindowStartsWithBothTheLowestNumberAndIncrementOne) {
    RenumberForm form(model);
    form.Show();
    EXPECT_EQ(form.caption(), "Renumber");
    EXPECT_EQ(form.FRM_Objects.caption(), "Renumber Selected");
    EXPECT_EQ(form.OPT_Objects[2].caption(), "&Both");
    EXPECT_TRUE(form.OPT_Objects[2].value());
    EXPECT_TRUE(form.OPT_StartWith[0].value());
    EXPECT_EQ(form.OPT_StartWith[1].caption(), "Start with &Number");
    EXPECT_FALSE(form.TXT_StartNum.enabled());
    EXPECT_EQ(form.CMB_Increment.text(), "1");
    EXPECT_EQ(form.CMB_Increment.listCount(), 9);
    EXPECT_EQ(form.CHK_Force.caption(), "&Force Sequential by Renumbering Non-Selected Objects");
    EXPECT_EQ(form.CHK_Force.value(), vbUnchecked);
    form.OPT_StartWith[1].user().click();
    EXPECT_TRUE(form.TXT_StartNum.enabled());
    form.OPT_StartWith[0].user().click();
    EXPECT_FALSE(form.TXT_StartNum.enabled());
    // The increment box keeps a step between 1 and 1000.
    form.CMB_Increment.user().type("-20");
    // The sign is dropped, so -20 becomes 20 and is not raised to the lower bound of 1. The 5000
    // below is cut to the upper bound.
    EXPECT_EQ(form.CMB_Increment.text(), "20");
    form.CMB_Increment.user().type("5000");
    EXPECT_EQ(form.CMB_Increment.text(), "1000");
}

TEST_F(EditForms, RenumberingAChainThroughTheWindowFollowsTheFlow) {
    // The pipe numbers are out of order along the chain. Renumbering by old number would give 2,
    // 1, 3, since 7 is below 12, while following the chain gives 1, 2, 3. Pipes and junctions are
    // counted separately, so both start at 1.
    buildChain({40, 41, 42, 43}, {12, 7, 30});
    selectAll();
    const std::vector<int16_t> selected = WORKMOD::WorkspaceState().SelectedJcts;
    WORKMOD::WorkspaceState().UndoFlag = 5;
    TestScript script;
    script.expectMessage("These changes are irreversible. Do you still want to make the changes?").answer(platform::vbYes);
    RenumberForm form(model);
    form.Show();
    renumberWith(form, "1", "1");
    EXPECT_EQ(pipeNumbers(), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{1, 2, 3, 4}));
    // The selection survives the renumbering, but the undo flag, set to 5 above, goes back to 0,
    // in keeping with the question's warning that the changes are irreversible.
    EXPECT_EQ(WORKMOD::WorkspaceState().SelectedJcts, selected);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    EXPECT_TRUE(shell.has("model changed reset"));
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(EditForms, AHeldNumberIsSkippedUnlessForceSequentialIsChecked) {
    buildChain({1, 2, 3}, {12, 7});
    WORKMOD::AddPipeToSelection(model, 1);
    TestScript script;
    // Part of the text is enough for expectMessage. One entry is queued for each of the two OK
    // presses below.
    script.expectMessage("irreversible").answer(platform::vbYes);
    script.expectMessage("irreversible").answer(platform::vbYes);
    {
        RenumberForm form(model);
        form.Show();
        form.OPT_Objects[0].user().click();
        renumberWith(form, "7", "1");
        // Only the pipe at index 1 is selected. The 7 it asks for belongs to the unselected pipe
        // at index 2, so it moves on to 8.
        EXPECT_EQ(pipeNumbers(), (std::vector<int16_t>{8, 7}));
    }
    RenumberForm form(model);
    form.Show();
    form.OPT_Objects[0].user().click();
    form.CHK_Force.user().click();
    renumberWith(form, "7", "1");
    // With the box checked the selected pipe gets 7 after all, and the unselected holder of 7 is
    // moved to 8. The junctions keep their numbers, and the connections must still agree after the
    // exchange.
    EXPECT_EQ(pipeNumbers(), (std::vector<int16_t>{7, 8}));
    EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{1, 2, 3}));
    expectConnectionsConsistent();
}

TEST_F(EditForms, StartNumbersOutsideOneToThirtyThousandAreRefused) {
    for (const char* start : {"0", "30001", "abc"}) {
        buildChain({1, 2}, {12});
        selectAll();
        TestScript script;
        // This question comes before the start number is checked, so even a start that will be
        // refused needs an answer to it.
        script.expectMessage("irreversible").answer(platform::vbYes);
        script.expectMessage("Invalid starting number. Please enter a number between 1 and 30000.");
        RenumberForm form(model);
        form.Show();
        renumberWith(form, start, "1");
        EXPECT_EQ(pipe(1).Number(), 12) << start;
        EXPECT_TRUE(form.isLoaded());
        EXPECT_EQ(script.beeps(), 1);
        // The next pass builds the same chain with the same numbers, so the junction type arrays
        // and the model are cleared first.
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        reset();
    }
    buildChain({1, 2}, {12});
    // The upper bound itself is accepted. Just one pipe is renumbered, so no number after 30000 is
    // needed.
    WORKMOD::AddPipeToSelection(model, 1);
    TestScript script;
    script.expectMessage("irreversible").answer(platform::vbYes);
    RenumberForm form(model);
    form.Show();
    form.OPT_Objects[0].user().click();
    renumberWith(form, "30000", "1");
    EXPECT_EQ(pipe(1).Number(), 30000);
}

TEST_F(EditForms, AZeroOrUnreadableIncrementIsRefusedAndTheBoxReset) {
    buildChain({1, 2}, {12});
    selectAll();
    TestScript script;
    script.expectMessage("irreversible").answer(platform::vbYes);
    script.expectMessage("irreversible").answer(platform::vbYes);
    RenumberForm form(model);
    form.Show();
    // Makes 5 the last accepted step, which is the value both refusals must put back.
    form.CMB_Increment.user().type("5");
    renumberWith(form, "", "0");
    EXPECT_EQ(form.CMB_Increment.text(), "5");
    form.CMB_Increment.user().type("abc");
    form.BTN_OK.user().click();
    EXPECT_EQ(form.CMB_Increment.text(), "5");
    // A refused increment gives one beep and no message of its own. The two scripted questions are
    // answered before the increment is turned down.
    EXPECT_EQ(script.beeps(), 2);
    EXPECT_EQ(pipe(1).Number(), 12);
    EXPECT_TRUE(form.isLoaded());
}

// The Renumber window made with a model beside the open one asks to save that model, not the open one.
class EditFormsOfASecondModel : public EditForms, protected workspacetest::SecondModel {};

TEST_F(EditFormsOfASecondModel, RenumberAsksToSaveOnlyWhenItsOwnModelIsUnsaved) {
    buildChain({1, 2}, {12});
    selectAll();
    const int16_t openFlag = OpenModel().Document().ModelSavedFlag();
    // The two flags are set opposite ways: the open model is unsaved, the window's own model is
    // saved. A window that looked at the open model would ask about saving before the irreversible
    // question.
    OpenModel().Document().ModelSavedFlag(0);
    document.ModelSavedFlag(-1);
    TestScript script;
    script.expectMessage("irreversible").answer(platform::vbNo);
    script.expectMessage("No changes were made.");
    RenumberForm form(held);
    form.Show();
    form.BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(shell.has("save"));
    OpenModel().Document().ModelSavedFlag(openFlag);
}

// After renumbering, the window brings the connections of its own model up to date: its pipe whose end lies in
// its junction's icon is joined to it, and the open model's pipe left so in the open model stays unconnected.
TEST_F(EditFormsOfASecondModel, RenumberJoinsThePipeEndsOfItsOwnModelOnly) {
    addTypedJct(1, 8000, 5000);
    // Half an icon leads from a junction's corner to its centre, so the first point of each pipe
    // lies inside an icon. Index 0 means no junction, since the indexes in use start at 1, and
    // both pipes must start that way for the later checks to prove anything.
    const float half = WORKMOD::GetJctIconSize(held, 1, WORKMOD::kWorkspaceWindow, false) / 2;
    const int16_t loose = addPipe(12, {{8000 + half, 5000 + half}, {11000, 5000 + half}});
    const int16_t besideJct = workspacetest::appendJct(junctions, 5, 2000, 1000, 1);
    const int16_t besidePipe = workspacetest::appendPipe(pipes, 22, {{2000 + half, 1000 + half}, {5000, 1000 + half}});
    ASSERT_EQ(pipe(loose).UpstreamJctIndex, 0);
    ASSERT_EQ(held.PipeAt(besidePipe)->UpstreamJctIndex, 0);
    WORKMOD::AddJctToSelection(held, besideJct);
    // Keeps the save question away for this model; the fixture does so for the open one only.
    document.ModelSavedFlag(-1);
    TestScript script;
    script.expectMessage("irreversible").answer(platform::vbYes);
    RenumberForm form(held);
    form.Show();
    renumberWith(form, "1", "1");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(held.PipeAt(besidePipe)->UpstreamJctIndex, besideJct);
    EXPECT_EQ(pipe(loose).UpstreamJctIndex, 0) << "the open model's pipe is left as it was";
}

// Duplicate Special made with a model beside the open one applies its options to that model's selected pipes: the
// open model's pipe at the same position, the duplicate of a link basis there too, is left as it was.
TEST_F(EditFormsOfASecondModel, DuplicateSpecialAppliesItsOptionsToItsOwnModelsPipes) {
    buildChain({1, 2, 3}, {12, 13});
    pipe(1).OptimizeFlag = 5;
    pipe(2).SourcePipeNumber = 12;
    pipe(2).LinkData = -1;
    const int16_t basis = workspacetest::appendPipe(pipes, 22, {{0, 0}, {100, 0}});
    const int16_t copy = workspacetest::appendPipe(pipes, 23, {{0, 500}, {100, 500}});
    // The copy must have the same index as the open model's pipe 13. Otherwise a window that
    // worked on the open model could change some other pipe, and the checks on pipe(2) would not
    // notice.
    ASSERT_EQ(copy, 2);
    held.PipeAt(basis)->OptimizeFlag = 5;
    held.PipeAt(copy)->SourcePipeNumber = 22;
    held.PipeAt(copy)->LinkData = -1;
    // The fixture turns dependent design on for the open model only, so the second model gets its
    // own setting here.
    files.OptimizationControl.DependentDesign = -1;
    WORKMOD::AddPipeToSelection(held, copy);
    TestScript script;
    script.onModal<DupSpecialForm>([](DupSpecialForm& form) {
        form.CHK_MakeDependentDesignCase.user().click();
        form.CHK_HideOutput.user().click();
        form.BTN_OK.user().click();
    });
    DupSpecialForm form(held);
    form.ShowDupSpecial();
    EXPECT_EQ(held.PipeAt(copy)->OptimizeFlag, 1);
    // The dependent case refers to its source by number, so LinkData goes from -1 to 22. Had the
    // open model been used, its pipe(2) would have been linked to 12.
    EXPECT_EQ(held.PipeAt(copy)->LinkData, 22);
    EXPECT_FALSE(held.PipeAt(copy)->ShowInOutput);
    EXPECT_EQ(pipe(2).OptimizeFlag, 0);
    EXPECT_EQ(pipe(2).LinkData, -1);
    EXPECT_TRUE(pipe(2).ShowInOutput);
}

// The OK presses run into the checks one after another: a selection first, then the save question,
// then the irreversible one. One window serves them all, which shows that a refusal leaves it open
// and usable.
TEST_F(EditForms, TheRenumberWindowAsksBeforeItChangesAnything) {
    TestScript script;
    script.expectMessage("No objects are selected. First select at least one pipe before making changes.");
    RenumberForm form(model);
    form.Show();
    form.BTN_OK.user().click();
    buildChain({1, 2}, {12});
    selectAll();
    OpenModel().Document().ModelSavedFlag(0);
    // With this answer a Yes to the save question calls save but goes no further. The irreversible
    // question is expected only at the next press, where saving is declined.
    shell.saveAnswer = false;
    script.expectMessage("Would you like to have the model saved before it is renumbered?").answer(platform::vbYes);
    form.BTN_OK.user().click();
    EXPECT_TRUE(shell.has("save"));
    script.expectMessage("Would you like to have the model saved").answer(platform::vbNo);
    script.expectMessage("irreversible").answer(platform::vbNo);
    script.expectMessage("No changes were made.");
    form.BTN_OK.user().click();
    EXPECT_EQ(pipe(1).Number(), 12);
    EXPECT_TRUE(form.isLoaded());
    // A cancelled clearing question closes the window.
    shell.confirm = false;
    // No message is scripted for this press, although the model was left unsaved, so the clearing
    // question is expected ahead of the save question.
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(EditForms, AConflictingIncrementSuggestsTwentyAndThenShiftsTheNumbers) {
    for (int16_t n = 1; n <= 5; ++n) addTypedJct(n, 2000.0f * n, 1000);
    // Numbers 11 to 15 are held in the tag register under Case A, not by junctions built here. An
    // increment of 10 would turn 1 to 5 into exactly those numbers.
    for (int16_t n = 11; n <= 15; ++n) WORKMOD::WorkspaceState().JctTagRegister.AddTag(n, kBase + "/Case A", 1);
    selectAll();
    TestScript script;
    script.onModal<DupSpecialForm>([](DupSpecialForm& form) {
        EXPECT_EQ(form.caption(), "Increment Pipe and Junction Numbers");
        // When numbers are only shifted, the increment is not optional: a label takes the place of
        // the check box, and the default is 1, not the 1000 of Duplicate Special.
        EXPECT_FALSE(form.CHK_Increment.visible());
        EXPECT_TRUE(form.LBL_Increment.visible());
        EXPECT_FALSE(form.CHK_ClearConstraints.visible());
        EXPECT_EQ(form.CMB_Increment.text(), "1");
        EXPECT_EQ(form.CMB_Increment.list(0), "1");
        form.CMB_Increment.user().type("10");
        form.BTN_OK.user().click();
        // The refusal writes its suggestion into the box, so the second OK accepts it as it
        // stands: 1 + 20 = 21 up to 5 + 20 = 25.
        EXPECT_EQ(form.CMB_Increment.text(), "20");
        EXPECT_TRUE(form.isLoaded());
        form.BTN_OK.user().click();
    });
    // Has to be queued before the window is shown, because the message comes up during the first
    // OK press inside the modal script.
    script.expectMessage(
        "The increment you specified will conflict with other existing pipe or junction numbers, and cannot be "
        "used. An increment size of 20 will not cause a conflict.");
    DupSpecialForm form(OpenModel());
    form.ShowIncrPipeJct();
    EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{21, 22, 23, 24, 25}));
    // The fixture set this flag to -1, so 0 shows that the shift marked the model as changed.
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

TEST_F(EditForms, IncrementsUpAndDownMayReuseTheSelectionsNumbersAndNoneGoesPastTheLimit) {
    buildChain({1, 2, 3}, {});
    selectAll();
    TestScript script;
    // Queues two scripts, one for each of the next two windows. The step is captured by value
    // because the scripts run after the loop has ended.
    for (const char* step : {"1", "-1"})
        script.onModal<DupSpecialForm>([step](DupSpecialForm& form) {
            form.CMB_Increment.user().type(step);
            form.BTN_OK.user().click();
        });
    {
        DupSpecialForm form(OpenModel());
        form.ShowIncrPipeJct();
        // Junction 1 becomes 2 while 2 is still in use. That is no conflict, because the holder of
        // 2 is selected as well and moves on to 3.
        EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{2, 3, 4}));
    }
    {
        DupSpecialForm form(OpenModel());
        form.ShowIncrPipeJct();
        EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{1, 2, 3}));
    }
    script.onModal<DupSpecialForm>([](DupSpecialForm& form) {
        // 1 + 29999 = 30000 is just within the limit, but 2 and 3 would become 30001 and 30002. No
        // other increment is offered, so the window stays open until the script cancels it.
        form.CMB_Increment.user().type("29999");
        form.BTN_OK.user().click();
        EXPECT_TRUE(form.isLoaded());
        form.BTN_Cancel.user().click();
    });
    script.expectMessage("A search of other valid increment ranges was not successful.");
    DupSpecialForm form(OpenModel());
    form.ShowIncrPipeJct();
    EXPECT_EQ(jctNumbers(), (std::vector<int16_t>{1, 2, 3}));
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().style, platform::vbExclamation);
}

TEST_F(EditForms, DuplicateSpecialDuplicatesWithTheIncrementAndAppliesItsOptions) {
    buildChain({1, 2, 3}, {12, 13});
    pipe(1).OptimizeFlag = 5;
    // Pipe 13 stands for the duplicate of pipe 12: it is selected after the duplication.
    pipe(2).SourcePipeNumber = 12;
    // LinkData starts at -1 so that the later value of 12 can only come from the dependent design
    // option, which takes it from SourcePipeNumber.
    pipe(2).LinkData = -1;
    WORKMOD::AddPipeToSelection(model, 2);
    TestScript script;
    script.onModal<DupSpecialForm>([](DupSpecialForm& form) {
        EXPECT_EQ(form.caption(), "Duplicate Special");
        EXPECT_EQ(form.CHK_Increment.value(), vbChecked);
        EXPECT_EQ(form.CMB_Increment.text(), "1000");
        EXPECT_TRUE(form.CHK_MakeDependentDesignCase.enabled());
        form.CHK_KeepLinkBasis.user().click();
        // Making a dependent design case rules out keeping the link basis, so that box is cleared
        // and disabled for as long as this one is checked. Three clicks in all leave this box
        // checked when OK is pressed.
        form.CHK_MakeDependentDesignCase.user().click();
        EXPECT_EQ(form.CHK_KeepLinkBasis.value(), vbUnchecked);
        EXPECT_FALSE(form.CHK_KeepLinkBasis.enabled());
        form.CHK_MakeDependentDesignCase.user().click();
        EXPECT_TRUE(form.CHK_KeepLinkBasis.enabled());
        form.CHK_MakeDependentDesignCase.user().click();
        form.CHK_HideOutput.user().click();
        form.CHK_CreateGroup.user().click();
        form.BTN_OK.user().click();
    });
    DupSpecialForm form(OpenModel());
    form.ShowDupSpecial();
    // The duplication goes to a fake that records the request and adds no pipe. The options then
    // act on whatever is selected, here index 2, while pipe 1 is left alone. The last number in
    // the record is the increment.
    EXPECT_EQ(fake.edits, (std::vector<std::string>{"duplicate 1 1000"}));
    EXPECT_EQ(pipe(2).OptimizeFlag, 1);
    EXPECT_EQ(pipe(2).LinkData, 12);
    EXPECT_FALSE(pipe(2).ShowInOutput);
    EXPECT_TRUE(pipe(1).ShowInOutput);
    EXPECT_EQ(groups.made, 1);
}

TEST_F(EditForms, TheIncrementBoxShowsItsNumbersWholeWithinTheWindow) {
    // Beside its drop-down button the box must show the default "1000" and its longest entry whole.
    TestScript script;
    script.onModal<DupSpecialForm>([](DupSpecialForm& form) {
        EXPECT_EQ(form.CMB_Increment.text(), "1000");
        // The box must be at least as wide as its preferred size, and its right edge must leave
        // 120 units free inside the window.
        EXPECT_GE(form.CMB_Increment.width(), platform::ui::preferredSize(form.CMB_Increment).width);
        EXPECT_LE(form.CMB_Increment.left() + form.CMB_Increment.width() + 120, form.scaleWidth());
        form.BTN_Cancel.user().click();
    });
    DupSpecialForm form(OpenModel());
    form.ShowDupSpecial();
}

TEST_F(EditForms, WithTheIncrementBoxUncheckedDuplicatesGetDefaultNumbersAndOptionsStillApply) {
    buildChain({1, 2}, {12});
    pipe(1).ConstraintNames = {"Max Velocity"};
    WORKMOD::AddPipeToSelection(model, 1);
    // Replaces the fixture's 1 before the window is made, so the dependent design box is expected
    // to be disabled.
    model.Files().OptimizationControl.DependentDesign = 0;
    TestScript script;
    script.onModal<DupSpecialForm>([](DupSpecialForm& form) {
        EXPECT_FALSE(form.CHK_MakeDependentDesignCase.enabled());
        form.CHK_Increment.user().click();
        EXPECT_FALSE(form.CMB_Increment.enabled());
        EXPECT_EQ(form.CMB_Increment.text(), "");
        form.CHK_ClearConstraints.user().click();
        form.BTN_OK.user().click();
    });
    DupSpecialForm form(OpenModel());
    form.ShowDupSpecial();
    // An unchecked increment box reaches the duplication as an increment of 0. The other options
    // are applied all the same, so the selected pipe loses its constraint.
    EXPECT_EQ(fake.edits, (std::vector<std::string>{"duplicate 1 0"}));
    EXPECT_TRUE(pipe(1).ConstraintNames.empty());
}

TEST_F(EditForms, AnIncrementOfZeroOrBeyondTheNumbersRangeIsRefused) {
    buildChain({1}, {});
    WORKMOD::AddJctToSelection(model, 1);
    TestScript script;
    script.onModal<DupSpecialForm>([](DupSpecialForm& form) {
        form.CMB_Increment.user().type("0");
        form.BTN_OK.user().click();
        EXPECT_TRUE(form.isLoaded());
        EXPECT_EQ(form.CMB_Increment.text(), "1000");
        // 70000 is above 32767, the most an int16_t can hold. It is refused with a beep alone, so
        // there are two beeps but just one message, the one for zero. The box returns to 1000 both
        // times.
        form.CMB_Increment.user().type("70000");
        form.BTN_OK.user().click();
        EXPECT_EQ(form.CMB_Increment.text(), "1000");
        form.BTN_Cancel.user().click();
    });
    script.expectMessage("Increment values must be non-zero numbers.");
    DupSpecialForm form(OpenModel());
    form.ShowDupSpecial();
    EXPECT_TRUE(fake.edits.empty());
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().front().style, platform::vbCritical);
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.beeps(), 2);
}

TEST_F(EditForms, ClearConstraintsEmptiesTheSelectedJunctionsListsToo) {
    // The makers must be registered before the junctions are added, so that the valves and the
    // bend get their own type objects. Both registrations last until the end of the test.
    JctTypeFactory::Scoped valveMaker(code(JctTypeCode::Valve), &MakeJctValve);
    JctTypeFactory::Scoped bendMaker(code(JctTypeCode::Bend), &MakeJctElbow);
    const int16_t valve = addTypedJct(1, 2000, 1000, code(JctTypeCode::Valve));
    const int16_t bend = addTypedJct(2, 4000, 1000, code(JctTypeCode::Bend));
    const int16_t other = addTypedJct(3, 6000, 1000, code(JctTypeCode::Valve));
    const int16_t plain = addTypedJct(4, 8000, 1000);
    // A failed cast to a reference throws std::bad_cast, so the test cannot go on with a junction
    // of another type. Valves and bends keep their constraints behind different types, and the
    // option has to reach both.
    auto& valveNames = dynamic_cast<ValveConstraintNames&>(*jct(valve).SpecificJunctionType());
    auto& bendType = dynamic_cast<CJctElbow&>(*jct(bend).SpecificJunctionType());
    auto& otherNames = dynamic_cast<ValveConstraintNames&>(*jct(other).SpecificJunctionType());
    valveNames.AddConstraint("Max dP");
    bendType.AddConstraint("Max dP");
    otherNames.AddConstraint("Max dP");
    // The second valve is left out on purpose as the control, while the junction of the default
    // type goes through the clearing together with the valve and the bend.
    for (int16_t j : {valve, bend, plain}) WORKMOD::AddJctToSelection(model, j);
    TestScript script;
    script.onModal<DupSpecialForm>([](DupSpecialForm& form) {
        form.CHK_ClearConstraints.user().click();
        form.BTN_OK.user().click();
    });
    DupSpecialForm form(OpenModel());
    form.ShowDupSpecial();
    EXPECT_EQ(valveNames.ConstraintCount(), 0);
    EXPECT_EQ(bendType.NumConstraints(), 0);
    // A valve that is not selected keeps its list.
    EXPECT_EQ(otherNames.ConstraintCount(), 1);
}

}  // namespace edit_forms_test
