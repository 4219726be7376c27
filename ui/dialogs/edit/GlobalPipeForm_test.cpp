// Global pipe edit driven as a user drives it: the template from the pipe dialog, ticked rows applied to the
// chosen pipes, one snapshot, and Cancel that puts every pipe back.
#include "ui/dialogs/edit/GlobalPipeForm.h"

#include <gtest/gtest.h>

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "model/junctions/CBackup.h"
#include "model/pipes/PipeGlobalEdit.h"
#include "model/pipes/views/PipeEditGrid.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceEditTestSupport.h"
#include "platform/ui/TestScript.h"
#include "testsupport/OpenModelUnitFamilies.h"
#include "ui/common/InfoForm.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "units/Units.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

namespace global_pipe_form_test {

using namespace platform::ui;

// The fixture gives the model four pipes that differ in length and notes, marks pipe 3 as selected
// in the Workspace and stands in for the Workspace shell with a recording one. Tests open the
// form, make a template through the pipe dialog, choose pipes, tick rows and apply; rows can be
// ticked only once a template has filled the grid. Modal windows and messages are queued in the
// script before the click that raises them. Some tests leave the form out and check the grid rules
// on a bare grid.
class GlobalPipe : public workspacetest::WorkspaceTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();
    // Its families, which the pipe dialog's units lists are filled from.
    testsupport::OpenModelUnitFamilies families_;

    // Pipe n is 10n feet long, so pipes 1 and 3 start at 10 and 30 feet, and each has its own note
    // and one design alert. Differing values make it visible when a pipe is changed or restored
    // wrongly.
    GlobalPipe() : shellLink_(&shell), selectionLink_(&workspaceLinks_) {
        for (int16_t n : {1, 2, 3, 4}) {
            const int16_t p = addPipe(n, {{0, 0}, {100, 0}});
            pipe(p).LengthUnits("feet");
            pipe(p).AddLengthSegment(10.0f * n, 0);
            pipe(p).Notes = "pipe " + std::to_string(n);
            pipe(p).AddDesignLimit(3, 2, 25.0f, "feet/sec");
        }
        pipe(3).Selected = true;
        // Run after pipe 3 has been marked, so that the selection lists include it and the form
        // opens with that pipe chosen.
        WORKMOD::BuildSelectionLists(OpenModel());
    }
    // A test may end with the window still open, for instance after answering No to Cancel. It is
    // unloaded before the program-wide backup is released.
    ~GlobalPipe() override {
        if (form && form->isLoaded()) form->Unload();
        JunctionsProgramState().Backup.ReleaseObjects(2);
    }

    // A second call replaces the previous form, which lets one test check two visits.
    void open() {
        form = std::make_unique<GlobalPipeForm>(OpenModel());
        form->Load();
        form->Show();
    }
    // The pipe dialog as template: a length typed, OK.
    void makeTemplate(const std::string& length = "42") {
        script.onModal<PipeForm>([length](PipeForm& dialog) {
            EXPECT_EQ(dialog.FormUsage(), 1);
            dialog.TXT_Length.user().type(length);
            dialog.CMB_Length.user().choose("feet");
            dialog.BTN_OK.user().click();
        });
        form->BTN_OpenSpecWindow[1].user().click();
    }
    // The first row whose name in column 3 matches exactly. Category headings are not found this
    // way, as their text is in column 0.
    int rowOf(const std::string& name) const {
        const Grid& grid = form->GRD_SpecificPipeChanges;
        for (int r = 0; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 3) == name) return r;
        ADD_FAILURE() << "no row " << name;
        return -1;
    }
    void tick(const std::string& name) { form->GRD_SpecificPipeChanges.user().toggleCheck(rowOf(name), 1); }
    bool ticked(const std::string& name) const {
        return form->GRD_SpecificPipeChanges.cellCheck(rowOf(name), 1) == flexChecked;
    }
    // Entry i is pipe i + 1 as long as the list is not filtered. The choice adds to what is
    // already selected, so choosing entry 0 changes pipes 1 and 3 unless the selection was cleared
    // first.
    void choosePipes(std::initializer_list<int> entries) {
        for (int i : entries) form->LST_Pipes.user().choose(i);
    }
    // Whole records of the numbered pipes; the scratch pipe in slot 0 is not included.
    std::vector<std::string> records() const {
        std::vector<std::string> texts;
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) texts.push_back(pipe(p).BuildData());
        return texts;
    }
    void apply() {
        script.expectMessage("Changes completed.");
        form->BTN_ApplyChanges.user().click();
    }

    workspacetest::RecordingShell shell;
    TestScript script;
    std::unique_ptr<GlobalPipeForm> form;

private:
    // The link targets, shell and workspaceLinks_, are declared before the scoped links. They
    // therefore exist when the links are made, and the links are gone before them on destruction.
    WorkspaceModelLinks workspaceLinks_{model};
    Link<WorkspaceEditShell>::Scoped shellLink_;
    Link<PipeSelectionWorkspace>::Scoped selectionLink_;
};

TEST_F(GlobalPipe, OpensWithTheWorkspaceSelectionAndOnlyTheListSide) {
    open();
    ASSERT_EQ(form->LST_Pipes.listCount(), 4);
    // Entry 2 is pipe 3, the one selected in the Workspace by the fixture.
    EXPECT_TRUE(form->LST_Pipes.selected(2));
    EXPECT_FALSE(form->LST_Pipes.selected(0));
    EXPECT_EQ(form->LBL_PipeCount.caption(), "Selected: 1 of 4");
    EXPECT_FALSE(form->BTN_OK.enabled());
    EXPECT_FALSE(form->BTN_ApplyChanges.enabled());
    EXPECT_FALSE(form->GRD_SpecificPipeChanges.visible());
    EXPECT_FALSE(form->BTN_SelectData[0].visible());
    EXPECT_TRUE(form->BTN_OpenSpecWindow[1].enabled());
}

TEST_F(GlobalPipe, ApplyWithoutAPipeOrARowChangesNothingAndTakesNoSnapshot) {
    open();
    makeTemplate();
    // Needed to remove pipe 3, which is selected from the start; otherwise the check for pipes
    // would pass and the other message would come up.
    form->BTN_Select[1].user().click();  // None
    // No row is ticked at this point either, so the message also shows that pipes are checked
    // before parameters.
    script.expectMessage("No pipes are selected. First select at least one pipe before making changes. No changes were made.");
    form->BTN_ApplyChanges.user().click();
    choosePipes({0});
    script.expectMessage(
        "No parameters are selected. First select at least one parameter before making changes. No changes were made.");
    form->BTN_ApplyChanges.user().click();
    EXPECT_FALSE(form->BackupTaken());
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedPipes(), 0);
    EXPECT_FALSE(form->BTN_OK.enabled());
    // One beep for each of the two refusals.
    EXPECT_EQ(script.beeps(), 2);
}

TEST_F(GlobalPipe, TickedRowsReachOnlyTheChosenPipesAndOkKeepsThem) {
    // Taken before the form opens: pipe 2 is the one left out, and its whole record must stay the
    // same, not only its length.
    const std::string second = pipe(2).BuildData();
    open();
    makeTemplate("42");
    EXPECT_TRUE(form->GRD_SpecificPipeChanges.visible());
    EXPECT_TRUE(form->OPT_ShowGEParams[0].value());
    EXPECT_EQ(form->GRD_SpecificPipeChanges.textMatrix(0, 0), "General Data");
    choosePipes({0, 3});  // pipes 1 and 4 besides 3
    tick("Length");
    apply();
    EXPECT_TRUE(form->BTN_OK.enabled());
    for (int16_t p : {1, 3, 4}) EXPECT_FLOAT_EQ(pipe(p).LengthTotal(), 42.0f) << p;
    EXPECT_EQ(pipe(2).BuildData(), second);
    // Recorded once for the whole apply, although three pipes were changed.
    EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "confirm clear"), 1);
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_FLOAT_EQ(pipe(1).LengthTotal(), 42.0f);
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedPipes(), 0);
    // The last thing the shell hears comes from OK, not from the apply before it.
    EXPECT_EQ(shell.calls.back(), "model changed ask");
}

// Pipe 1 goes from 10 to 42 and then to 77 feet. If the second apply took a new snapshot, Cancel
// would bring back 42, and the comparison with the first records would fail.
TEST_F(GlobalPipe, TwoAppliesTakeOneSnapshotAndCancelPutsEveryPipeBack) {
    const std::vector<std::string> before = records();
    open();
    makeTemplate("42");
    choosePipes({0});
    tick("Length");
    apply();
    ASSERT_TRUE(form->BackupTaken());
    makeTemplate("77");
    // The new template has refilled the grid without ticks, so the row is ticked again. The chosen
    // pipes are kept.
    tick("Length");
    apply();
    EXPECT_FLOAT_EQ(pipe(1).LengthTotal(), 77.0f);
    // All four pipes are saved, although only pipes 1 and 3 are chosen.
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedPipes(), 4);
    // No keeps the window and the changes.
    script.expectMessage("Are you sure you want to cancel all global changes to pipes?").answer(platform::vbNo);
    form->BTN_Cancel.user().click();
    EXPECT_TRUE(form->isLoaded());
    EXPECT_FLOAT_EQ(pipe(1).LengthTotal(), 77.0f);
    script.expectMessage("Are you sure you want to cancel all global changes to pipes?").answer(platform::vbYes);
    form->BTN_Cancel.user().click();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(records(), before);
}

// Making a template changes no pipe of the model, so Cancel has nothing to ask. After an apply,
// the close box raises the same question as Cancel, and No keeps the window open.
TEST_F(GlobalPipe, CancelBeforeAnyApplyAsksNothingAndTheCloseBoxActsAsCancel) {
    open();
    makeTemplate();
    form->BTN_Cancel.user().click();  // the script fails on any question
    EXPECT_FALSE(form->isLoaded());
    open();
    makeTemplate();
    choosePipes({0});
    tick("Length");
    apply();
    script.expectMessage("Are you sure you want to cancel").answer(platform::vbNo);
    form->user().close();
    EXPECT_TRUE(form->isLoaded());
}

// The template has no design alerts. Adding nothing would have no effect, so "Add" is missing from
// the list, while replacing with nothing removes what a pipe has: pipes 1 and 3 go from one alert
// to none, and pipe 2 keeps its own.
TEST_F(GlobalPipe, TemplateWithoutAlertsOffersOnlyReplaceWithAndClearsTheAlerts) {
    open();
    makeTemplate();
    const int row = rowOf("Design Alerts");
    EXPECT_THROW(form->GRD_SpecificPipeChanges.user().chooseListItem(row, 2, "Add"), UserActionError);
    EXPECT_EQ(form->GRD_SpecificPipeChanges.comboList().find("Add"), std::string::npos);
    // Closes any edit left open in the action cell before the row is ticked and applied.
    form->GRD_SpecificPipeChanges.finishEditing(true);
    choosePipes({0});
    tick("Design Alerts");
    apply();
    EXPECT_EQ(pipe(1).NumDesignLimits(), 0);
    EXPECT_EQ(pipe(3).NumDesignLimits(), 0);
    EXPECT_EQ(pipe(2).NumDesignLimits(), 1);
}

TEST_F(GlobalPipe, ChosenActionIsRememberedForTheKindAndReadByTheApply) {
    model.PipeList().Pipes[0] = CPipe();
    open();
    makeTemplate();
    // A template with notes offers Add; the notes are appended instead of replaced.
    model.PipeList().Pipes[0].Notes = "checked";
    const int row = rowOf("Notes");
    ASSERT_TRUE(form->GRD_SpecificPipeChanges.user().chooseListItem(row, 2, "Add"));
    EXPECT_EQ(form->GRD_SpecificPipeChanges.textMatrix(row, 2), "Add");
    EXPECT_EQ(PipesState().PipeGlobalEditActions[PipeEditKind::Notes], "Add");
    choosePipes({0});
    tick("Notes");
    apply();
    // Both texts must be there: "pipe 1" alone would mean nothing was added, and "checked" alone
    // that the notes were replaced.
    EXPECT_NE(pipe(1).Notes.find("pipe 1"), std::string::npos);
    EXPECT_NE(pipe(1).Notes.find("checked"), std::string::npos);
    // A fresh template starts every kind again from its default.
    makeTemplate();
    EXPECT_EQ(PipesState().PipeGlobalEditActions[PipeEditKind::Notes], "Replace With");
}

// Pipes 1 and 3 remain in the filtered list, and the two others are reported as not shown. In the
// full list pipe 3 moves from entry 1 back to entry 2 and must still be selected.
TEST_F(GlobalPipe, OnlySelectedPipesCountAndShowAllRestoresTheList) {
    open();
    choosePipes({0});
    form->OPT_DisplayPipes[1].user().click();
    EXPECT_EQ(form->LST_Pipes.listCount(), 2);
    EXPECT_EQ(form->LBL_PipeCount.caption(), "Selected: 2 of 2 (2 not shown)");
    form->OPT_DisplayPipes[0].user().click();
    EXPECT_EQ(form->LST_Pipes.listCount(), 4);
    EXPECT_EQ(form->LBL_PipeCount.caption(), "Selected: 2 of 4");
    EXPECT_TRUE(form->LST_Pipes.selected(0));
    EXPECT_TRUE(form->LST_Pipes.selected(2));
}

TEST_F(GlobalPipe, SpecialLeavesOutPipesTheListDoesNotShow) {
    open();
    choosePipes({0});                          // pipes 1 and 3 chosen
    form->OPT_DisplayPipes[1].user().click();  // pipes 2 and 4 not shown
    script.onModal<SelectSpecialForm>([](SelectSpecialForm& special) {
        EXPECT_EQ(special.AllowOnlyObjType(), 2);
        std::vector<bool> marks;
        for (int i = 0; i < special.LST_ShowPipes.listCount(); ++i) marks.push_back(special.LST_ShowPipes.selected(i));
        // The special window lists all four pipes and starts from the selection in this form,
        // pipes 1 and 3.
        EXPECT_EQ(marks, (std::vector<bool>{true, false, true, false}));
        special.BTN_SelectPipes[0].user().click();  // All
        special.BTN_OK.user().click();
    });
    form->BTN_Select[4].user().click();
    // All four pipes were picked in the special window, but the form's list does not grow: pipes 2
    // and 4 stay out because the filter hides them.
    EXPECT_EQ(form->LST_Pipes.listCount(), 2);
    EXPECT_EQ(form->LBL_PipeCount.caption(), "Selected: 2 of 2 (2 not shown)");
}

// The shared grid rules on a grid of their own, for templates the pipe dialog would need many steps to make.
class EditGridPanel : public Form {
public:
    EditGridPanel() : Form("EditGridPanel", "Grid") {}
    Grid GRD_Changes{this, "GRD_Changes"};
};

TEST_F(GlobalPipe, RowsThatDependOnATickedRowAreTickedWithIt) {
    CPipe templatePipe;
    // Set before the grid is filled, so that the template has a heat transfer model for the
    // ambient temperature to depend on.
    templatePipe.HeatTransferModel = 1;
    EditGridPanel panel;
    // The template is passed directly, so the rules read it and not slot 0 of the model.
    PipeEditGridRules rules(OpenModel(), &templatePipe);
    GlobalEditGrid grid(panel.GRD_Changes, rules);
    panel.Show();
    FillEditGrid(OpenModel().PipeList(), templatePipe, panel.GRD_Changes);
    const auto rowNamed = [&](const std::string& name) {
        for (int r = 0; r < panel.GRD_Changes.rows(); ++r)
            if (panel.GRD_Changes.textMatrix(r, 3) == name) return r;
        return -1;
    };
    const int ambient = rowNamed("Ambient Temperature"), model = rowNamed("Heat Transfer Model");
    // Greater than 0 rules out both -1 for a missing row and row 0, which is a heading.
    ASSERT_GT(ambient, 0);
    ASSERT_GT(model, 0);
    panel.GRD_Changes.user().toggleCheck(ambient, 1);
    EXPECT_EQ(panel.GRD_Changes.cellCheck(model, 1), flexChecked);
    // A row without such a dependency must not be ticked along with the others.
    EXPECT_EQ(panel.GRD_Changes.cellCheck(rowNamed("Length"), 1), flexUnchecked);
    // Unticking leaves the dependent row as it is; a heading and the value column refuse editing.
    panel.GRD_Changes.user().toggleCheck(ambient, 1);
    EXPECT_EQ(panel.GRD_Changes.cellCheck(model, 1), flexChecked);
    EXPECT_FALSE(panel.GRD_Changes.user().edit(rowNamed("Length"), 4, "9"));
    EXPECT_FALSE(panel.GRD_Changes.user().edit(0, 2, "x"));
}

// Length and Geometry belong to the same group. With only Length ticked, the view of the user's
// selection keeps Length and hides Geometry, and the view of all parameters brings it back.
TEST_F(GlobalPipe, ViewsHideUntickedRowsOfTickedGroupsAndCollapseHeadings) {
    CPipe templatePipe;
    EditGridPanel panel;
    PipeEditGridRules rules(OpenModel(), &templatePipe);
    GlobalEditGrid grid(panel.GRD_Changes, rules);
    panel.Show();
    FillEditGrid(OpenModel().PipeList(), templatePipe, panel.GRD_Changes);
    Grid& g = panel.GRD_Changes;
    int length = -1, geometry = -1, notesHeading = -1;
    for (int r = 0; r < g.rows(); ++r) {
        if (g.textMatrix(r, 3) == "Length") length = r;
        if (g.textMatrix(r, 3) == "Geometry") geometry = r;
        // Headings are found by column 0, parameters by column 3.
        if (g.textMatrix(r, 0) == "Notes") notesHeading = r;
    }
    ASSERT_GT(length, 0);
    ASSERT_GT(notesHeading, 0);
    g.user().toggleCheck(length, 1);
    grid.ShowView(GlobalEditGrid::ShowUserSelected);
    EXPECT_FALSE(g.rowHidden(length));
    EXPECT_TRUE(g.rowHidden(geometry));
    grid.ShowView(GlobalEditGrid::CollapseAll);
    EXPECT_EQ(g.isCollapsed(notesHeading), flexOutlineCollapsed);
    grid.ShowView(GlobalEditGrid::ShowAll);
    EXPECT_EQ(g.isCollapsed(notesHeading), flexOutlineExpanded);
    EXPECT_FALSE(g.rowHidden(geometry));
    grid.SetChecks(-1);
    EXPECT_EQ(g.cellCheck(geometry, 1), flexChecked);
    // Inverting right after everything was ticked must leave no tick at all, so this would also
    // reveal a row that the step before had missed.
    grid.SetChecks(1);
    EXPECT_FALSE(grid.AnyRowChecked());
}

// Each kind of wall row reads its own resistance of the template: Insulation1 takes number 3, the
// internal fluid number 1. The text belongs to the highlighted entry, so even the separator line
// gets one, and a kind such as Notes has none and returns false.
TEST_F(GlobalPipe, HighlightingAWallLayerActionShowsWhatItCarries) {
    CPipe templatePipe;
    templatePipe.HTResistance(3).HTAreaRatio = 1.5f;
    // A coefficient of -1 is not shown as a number but as the name of a correlation, which is the
    // text expected below.
    templatePipe.HTResistance(1).ConvectionCoeff = -1;
    PipeEditGridRules rules(OpenModel(), &templatePipe);
    std::string text;
    ASSERT_TRUE(rules.HighlightText(PipeEditKind::Insulation1, "HT Area Ratio", text));
    EXPECT_EQ(text, "1.5");
    ASSERT_TRUE(rules.HighlightText(PipeEditKind::Insulation1, "Add", text));
    EXPECT_EQ(text, "Add Insul. #1 Where Does Not Exist");
    ASSERT_TRUE(rules.HighlightText(PipeEditKind::FluidInternal, "Convection Data", text));
    EXPECT_EQ(text, "Dittus-Boelter");
    ASSERT_TRUE(rules.HighlightText(PipeEditKind::External, "--------------------", text));
    EXPECT_EQ(text, "Replace Existing External Data");
    EXPECT_FALSE(rules.HighlightText(PipeEditKind::Notes, "Add", text));
}

// Rules without a template read the scratch pipe of the model they are handed, not the model in use's.
TEST_F(GlobalPipe, RulesWithoutATemplateReadTheHandedModelsScratchPipe) {
    OpenModel().PipeList().Pipes.assign(1, CPipe{});
    OpenModel().PipeList().Pipes[0].ShowNameNum = 0;
    ModelPieces other;
    StartAsModelInUse(other);
    other.PipeList.Pipes.assign(1, CPipe{});
    other.PipeList.Pipes[0].Notes = "scratch notes";
    other.PipeList.Pipes[0].ShowNameNum = 2;
    const PipeEditGridRules rules(Model{other});
    EXPECT_FALSE(rules.Restricted(PipeEditKind::Notes));
    EXPECT_FALSE(rules.Restricted(PipeEditKind::ShowOnWorkspace));
    const PipeEditGridRules inUse(OpenModel());
    EXPECT_TRUE(inUse.Restricted(PipeEditKind::Notes));
    EXPECT_TRUE(inUse.Restricted(PipeEditKind::ShowOnWorkspace));
}

TEST_F(GlobalPipe, PipesThatRefuseARowAreListed) {
    open();
    makeTemplate();
    // Written to slot 0 after the grid was filled. The apply copies from slot 0, so this name
    // reaches the pipes although the grid was made without it.
    model.PipeList().Pipes[0].Material = "Unobtainium";
    choosePipes({0});  // pipes 1 and 3
    tick("Material");
    std::vector<std::string> listed;
    script.onModal<InfoForm>([&](InfoForm& info) {
        EXPECT_EQ(info.caption(), "Pipe Data Change Errors");
        EXPECT_EQ(info.LBL_Header.caption(), "List of Problem Pipes:");
        EXPECT_EQ(info.HelpTopic, 521);
        for (int i = 0; i < info.LST_Info.listCount(); ++i) listed.push_back(info.LST_Info.list(i));
        info.BTN_Close.user().click();
    });
    apply();
    // One line for each chosen pipe: the failure on pipe 1 does not stop the apply from going on
    // to pipe 3.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].rfind("Pipe 1, Unobtainium", 0), 0u);
    EXPECT_EQ(listed[1].rfind("Pipe 3, Unobtainium", 0), 0u);
    // A refused material leaves the pipe's previous one in place.
    EXPECT_EQ(pipe(1).Material, "None");
}

// reset() takes the fixture's pipes away again, so the command warns and returns before it creates
// a form. No answer for a modal window is queued.
TEST_F(GlobalPipe, TheCommandRefusesAModelWithoutPipes) {
    reset();
    script.expectMessage("Cannot open global edit because there are no pipes in the model.");
    NoSelectSpecialResults noRun;
    GlobalPipeForm::ShowForm(OpenModel(), noRun);
    EXPECT_EQ(script.beeps(), 1);
}

}  // namespace global_pipe_form_test
