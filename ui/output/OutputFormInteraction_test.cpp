#include "ui/output/OutputForm.h"

#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "files/OutputParamCatalogue.h"
#include "files/SettingsRecords.h"
#include "platform/ui/TestScript.h"
#include "solver/output/SolvedOutputText.h"
#include "solver/results/PipeOutputTable.h"
#include "ui/common/DialogLinks.h"
#include "ui/dialogs/units/UnitChangeForm.h"
#include "units/UnitsTestFixture.h"
#include "testsupport/OpenModelUnitFamilies.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "files/OutputTimeSteps.h"
#include "platform/ui/Screen.h"
#include "testsupport/TempFolder.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "testsupport/ModelOfItsOwn.h"

namespace {

using platform::ui::EventArgs;
using platform::ui::Event;
using platform::ui::Grid;
using platform::ui::TestScript;

// Stands in for the main window. Most overrides are inert; the options dialog and the clearing of
// results are recorded, so a test can see what the form asked for without a real dialog.
class InteractionShell : public OutputWindowShell {
public:
    int16_t PrimaryWindowActive() const override { return 3; }
    void SetPrimaryWindowActive(int16_t) override {}
    void UpdateMenusForWindow(int16_t) override {}
    void UpdatePrimaryWindowTools() override {}
    bool IsToolEnabled(int32_t) const override { return false; }
    void ShowHelpTopic(int32_t) override {}
    int16_t VqkAccess() const override { return vqk; }
    // Keeps everything the form offered and returns the prepared answer at once. The answer is the
    // index of the chosen option, so 0 takes the first one and 2 the third.
    int ShowGeneralOptions(const std::string& caption, const std::string&, int32_t helpContext,
                           const std::vector<std::string>& options, int preselected) override {
        shownCaption = caption;
        shownHelp = helpContext;
        offered = options;
        offeredDefault = preselected;
        return answer;
    }
    // Counts rather than clears, so a test can tell one clearing after an applied change from none
    // after a cancel.
    void ClearResultsAfterChange() override { ++clears; }
    // Any test that wants the adjustment dialog relies on this being nonzero; with 0 the form
    // offers nothing.
    int16_t vqk = 1;
    // -1 stands for Cancel, so a test that sets no answer leaves the step and the tolerances as
    // they were.
    int answer = -1;
    std::string shownCaption;
    int32_t shownHelp = 0;
    std::vector<std::string> offered;
    int offeredDefault = -1;
    int clears = 0;
};

// Holds the step in memory so that a test can follow it from one adjustment to the next: 0.01,
// then 0.005, then 0.001.
class FiniteDifference : public GoalSeekFiniteDifference {
public:
    double RelativeFiniteDifferenceStep() const override { return step; }
    void SetRelativeFiniteDifferenceStep(double value) override { step = value; }
    double step = 0.01;
};

class Workspace : public DialogLinks::Workspace {
public:
    // Records the call before running the nested click. That click arrives while the form is still
    // inside its first right-click handler, which is the state the form has to guard against.
    // Without the guard the two would call each other without end, since again stays set.
    void ShowDataPopup(bool isPipe, int16_t index, float, float) override {
        popups.emplace_back(isPipe, index);
        // A second right click while the pop-up is open.
        if (again) again();
    }
    std::vector<std::pair<bool, int16_t>> popups;
    std::function<void()> again;
};

// Records graph requests instead of drawing them. The kind tells which of the two entry points the
// form chose, and first to last are the grid rows it wants plotted.
class Graphs : public OutputQuickGraph {
public:
    struct Call { std::string kind; int first, last, x, y; std::string title; };
    void ShowGridData(const Model&, Grid&, int first, int last, int x, int y, const std::string& title) override {
        calls.push_back({"grid", first, last, x, y, title});
    }
    void ShowInternalResults(const Model&, Grid&, int first, int last, int x, int y, const std::string& title) override {
        calls.push_back({"internal", first, last, x, y, title});
    }
    std::vector<Call> calls;
};

class OutputInteractionTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();
    // Its families, which a column's units are chosen from.
    testsupport::OpenModelUnitFamilies families_;

    OutputInteractionTest() {
        // Comes before the param(id) lookups below, whose results are dereferenced without a
        // check.
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        // The ids are deliberately out of numeric order, so a column number cannot be mistaken for
        // a parameter id. The loop below gives 8 column 1, 4 column 2 and 9 column 3. The model is
        // a const member, yet the records it hands out can be written.
        model.Files().OutputControl.PipeTableParams.assign({8, 4, 9});
        // Parameter columns start at 1 because column 0 holds the pipe number.
        int16_t column = 1;
        for (int16_t id : model.Files().OutputControl.PipeTableParams.ids()) {
            model.Files().PipeOutputParams.param(id)->GridColumn = column;
            model.Files().PipeOutputParams.param(id)->DisplayOrder = column;
            ++column;
        }
        // A known starting unit for column 1: the 100 in its first body row then reads as 6.895
        // after a change to bar.
        model.Files().PipeOutputParams.param(8)->Units = "psia";
        // Output exists, so that activating the window keeps its tables shown.
        model.Files().OutputControl.OutputExists = -1;
        // Shown before the grid is filled, so that nothing the window does to its tables while
        // opening can replace the rows added below.
        form.Show();
        Grid& grid = form.GRD_PipeOutput;
        grid.setTag(OutputForm::GridTagPipe());
        // One number column and three parameter columns, matching the ids 8, 4 and 9.
        grid.setCols(4);
        grid.setRows(1);
        // The heights matter to every test that clicks by position. The header covers 0 to 425 and
        // each body row adds 225, so row 1 runs from 425 to 650 and row 2 from 650 to 875.
        grid.setRowHeight(0, 425);
        grid.AddItem("1\t100\t5\t90");
        grid.AddItem("2\t200\t6\t190");
        // The row data carries the pipe's index, and this is the number that comes back in the
        // pop-up and open-dialog records.
        grid.setRowData(1, 1);
        grid.setRowData(2, 2);
        for (int r = 1; r < grid.rows(); ++r) grid.setRowHeight(r, 225);
        // Wide enough that a click at x = 100 falls on the number column.
        grid.setColWidth(0, 600);
        grid.setVisible(true);
    }
    // Puts back the two records that tests change through the form or directly. The body runs
    // before the members are destroyed, so the form still exists at this point.
    ~OutputInteractionTest() override {
        model.Files().OutputControl = savedOutput;
        model.Files().SolutionControl = savedSolution;
    }

    // Member initialisers run before the constructor body, so both copies are taken before the
    // body assigns its own columns and flags.
    OutputControlRecord savedOutput = model.Files().OutputControl;
    SolutionControlRecord savedSolution = model.Files().SolutionControl;
    InteractionShell shell;
    FiniteDifference finiteDifference;
    Workspace workspace;
    Link<OutputWindowShell>::Scoped shellLink{&shell};
    Link<GoalSeekFiniteDifference>::Scoped stepLink{&finiteDifference};
    Link<DialogLinks::Workspace>::Scoped workspaceLink{&workspace};
    // Must stay the last member, so that it is built after the links and gone before they are
    // undone.
    OutputForm form{OpenModel()};
};

// A column is matched against the GridColumn numbers of the table's parameters. Column 3 gives id
// 9, while column 0 and column 4, one past the last, give -1. Kinds 99 and 24 give -1 even for
// column 1, which does hold a parameter in the pipe table.
TEST_F(OutputInteractionTest, ParameterAtAGridColumn) {
    struct Case { int16_t kind; int column; int16_t id; };
    const Case cases[] = {{2, 1, 8}, {2, 3, 9}, {2, 4, -1}, {2, 0, -1}, {99, 1, -1}, {24, 1, -1}};
    for (const Case& c : cases) EXPECT_EQ(form.GetOutputParameterAtColumn(OpenModel(), c.kind, c.column), c.id) << c.kind << " " << c.column;
}

TEST_F(OutputInteractionTest, GraphSelectionIsTheRunOfRowsOfOneObject) {
    Grid& summary = *form.GRD_Summary(2);
    summary.setCols(3);
    summary.setRows(1);
    // Rows 1 to 3 belong to object 5 and rows 4 and 5 to object 7.
    for (int32_t object : {5, 5, 5, 7, 7}) {
        summary.AddItem("J\t1\t2");
        summary.setRowData(summary.rows() - 1, object);
    }
    summary.setVisible(true);
    struct Case { int row; int first, last; };
    // The three clicks start in the middle of a run, on its first row and on the last row of the
    // table. From row 2 the selection must spread both ways, to 1 and 3; from row 5 it must stop
    // at the end of the grid and reach back to 4.
    for (const Case& c : {Case{2, 1, 3}, Case{1, 1, 3}, Case{5, 4, 5}}) {
        summary.user().click(c.row, 2);
        ASSERT_TRUE(form.SetGraphSelection(OpenModel(), summary, 33, 0));
        EXPECT_EQ(form.CurrentGraphSelection().FirstRow, c.first) << c.row;
        EXPECT_EQ(form.CurrentGraphSelection().LastRow, c.last) << c.row;
        EXPECT_EQ(form.CurrentGraphSelection().YColumn, 2);
        EXPECT_EQ(form.CurrentGraphSelection().XColumn, 0);
    }
    // Over the header or the label column there is no selection.
    summary.user().click(0, 2);
    EXPECT_FALSE(form.SetGraphSelection(OpenModel(), summary, 33, 0));
    summary.user().click(3, 0);
    EXPECT_FALSE(form.SetGraphSelection(OpenModel(), summary, 33, 0));
    // A block whose rows share the header's row data runs into row 0.
    summary.setRowData(1, 0);
    summary.user().click(1, 1);
    EXPECT_FALSE(form.SetGraphSelection(OpenModel(), summary, 33, 0));
}

// Moving a column renumbers all those between its old and new places. The order 8, 4, 9 becomes 9,
// 8, 4, so 9 takes column 1 and the other two each shift one to the right.
TEST_F(OutputInteractionTest, DraggingTheThirdColumnOntoTheFirst) {
    form.GRD_PipeOutput.user().moveColumn(3, 1);
    EXPECT_EQ(model.Files().PipeOutputParams.param(9)->GridColumn, 1);
    EXPECT_EQ(model.Files().PipeOutputParams.param(9)->DisplayOrder, 1);
    EXPECT_EQ(model.Files().PipeOutputParams.param(8)->GridColumn, 2);
    EXPECT_EQ(model.Files().PipeOutputParams.param(8)->DisplayOrder, 2);
    EXPECT_EQ(model.Files().PipeOutputParams.param(4)->GridColumn, 3);
    EXPECT_EQ(model.Files().PipeOutputParams.param(4)->DisplayOrder, 3);
    // The chosen list itself keeps its order; a move onto itself changes nothing.
    EXPECT_EQ(model.Files().OutputControl.PipeTableParams.ids(), (std::vector<int16_t>{8, 4, 9}));
    form.GRD_PipeOutput.user().moveColumn(2, 2);
    EXPECT_EQ(model.Files().PipeOutputParams.param(8)->GridColumn, 2);
    // Back to the right: the first column dragged onto the second.
    form.GRD_PipeOutput.user().moveColumn(1, 2);
    // From 9, 8, 4 the first two change places, giving 8, 9, 4.
    EXPECT_EQ(model.Files().PipeOutputParams.param(9)->GridColumn, 2);
    EXPECT_EQ(model.Files().PipeOutputParams.param(8)->GridColumn, 1);
}

// The form turns Enter into the Down key by rewriting the key code in the event's arguments. The
// internal results table is left out of this and must still receive Enter.
TEST_F(OutputInteractionTest, EnterMovesDownInTheResultTables) {
    struct Case { Grid* grid; int expected; };
    const Case cases[] = {{&form.GRD_PipeOutput, platform::ui::vbKeyDown},
                          {form.GRD_JunctionOutput(0), platform::ui::vbKeyDown},
                          {form.GRD_Summary(3), platform::ui::vbKeyDown},
                          {&form.GRD_PipeOptOutput, platform::ui::vbKeyDown},
                          {&form.GRD_PipeInternal, platform::ui::vbKeyReturn}};
    for (const Case& c : cases) {
        EventArgs args;
        args.keyCode = platform::ui::vbKeyReturn;
        // The event is raised directly with the test's own arguments, so the rewritten key code
        // can be read back afterwards.
        c.grid->raise(Event::KeyDown, args);
        EXPECT_EQ(args.keyCode, c.expected) << c.grid->name();
    }
}

TEST_F(OutputInteractionTest, GoalSeekAdjustmentOffers) {
    struct Case { float flow, pres; double tolerance; size_t options; };
    // Equal tolerances are offered at a tenth: 1e-4 gives 1e-5 and 1e-3 gives 1e-4. Unequal ones,
    // 1e-4 and 5e-5, are offered the smaller value, 5e-5. At 1e-6 no tighter tolerance is offered,
    // which leaves the step as the single option; the -1 there is never compared.
    const Case cases[] = {{1e-4f, 1e-4f, 1e-5, 3}, {1e-4f, 5e-5f, 5e-5, 3}, {1e-6f, 1e-6f, -1, 1}, {1e-3f, 1e-3f, 1e-4, 3}};
    for (const Case& c : cases) {
        model.Files().SolutionControl.FlowTolType = 1;
        model.Files().SolutionControl.PresTolType = 1;
        model.Files().SolutionControl.EnthTolType = 0;
        model.Files().SolutionControl.FlowRelTol = c.flow;
        model.Files().SolutionControl.PresRelTol = c.pres;
        // The shell's answer is still -1, so each pass ends in a cancel and the next case starts
        // from the same step of 0.01.
        form.AdjustVQKParameters(OpenModel());
        ASSERT_EQ(shell.offered.size(), c.options) << c.flow << " " << c.pres;
        EXPECT_EQ(shell.shownCaption, "Goal Seek & Control Parameter Adjustment");
        EXPECT_EQ(shell.shownHelp, 4002);
        EXPECT_NE(shell.offered[0].find("Change Gradient Finite Difference Step Size to: "), std::string::npos);
        if (c.options == 3) {
            const std::string& option = shell.offered[1];
            ASSERT_NE(option.find("Change All Solution Control Relative Tolerances to: "), std::string::npos);
            // The tolerance is read back from the option's text, after the first colon and space.
            // The allowed error is relative, because the expected values differ by a factor of ten
            // and the text carries limited digits.
            EXPECT_NEAR(std::strtod(option.substr(option.find(": ") + 2).c_str(), nullptr), c.tolerance, c.tolerance * 1e-5);
            EXPECT_EQ(shell.offered[2], "Change Both");
            // The preselected option is the last one offered: index 2 of three here, index 0 when
            // the step stands alone.
            EXPECT_EQ(shell.offeredDefault, 2);
        } else {
            EXPECT_EQ(shell.offeredDefault, 0);
        }
    }
    // Cancel changes nothing and clears nothing.
    EXPECT_EQ(finiteDifference.step, 0.01);
    EXPECT_EQ(shell.clears, 0);
    // This is the value the last case set, still in place after the cancel.
    EXPECT_EQ(model.Files().SolutionControl.FlowRelTol, 1e-3f);
}

TEST_F(OutputInteractionTest, ChosenAdjustmentsApplyAndClearTheResults) {
    model.Files().SolutionControl.FlowTolType = 1;
    model.Files().SolutionControl.PresTolType = 1;
    model.Files().SolutionControl.EnthTolType = 1;
    model.Files().SolutionControl.FlowRelTol = model.Files().SolutionControl.PresRelTol = model.Files().SolutionControl.EnthRelTol = 1e-4f;
    // Index 2 is "Change Both": the step goes from 0.01 to 0.005 and the tolerances from 1e-4 to
    // 1e-5.
    shell.answer = 2;
    form.AdjustVQKParameters(OpenModel());
    EXPECT_EQ(finiteDifference.step, 0.005);
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.FlowRelTol, 1e-5f);
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.EnthRelTol, 1e-5f);
    // One clearing for the whole adjustment, although the step and the tolerances both changed.
    EXPECT_EQ(shell.clears, 1);
    // Only the step, one step smaller again.
    shell.answer = 0;
    form.AdjustVQKParameters(OpenModel());
    EXPECT_EQ(finiteDifference.step, 0.001);
    // With answer 0 the tolerances keep the 1e-5 of the first adjustment instead of dropping by
    // another factor of ten.
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.PresRelTol, 1e-5f);
    // Without goal seek and control nothing is offered.
    shell.vqk = 0;
    shell.offered.clear();
    form.AdjustVQKParameters(OpenModel());
    EXPECT_TRUE(shell.offered.empty());
}

// The same key on the same cell is tried twice, with nothing but VQKWarning changed between, so
// the flag alone decides whether the dialog appears.
TEST_F(OutputInteractionTest, F2AdjustsOnlyAfterAGoalSeekWarning) {
    form.GRD_PipeOutput.user().click(1, 1);
    form.GRD_PipeOutput.user().key(platform::ui::vbKeyF2);
    EXPECT_TRUE(shell.offered.empty());
    form.VQKWarning = -1;
    form.GRD_PipeOutput.user().key(platform::ui::vbKeyF2);
    EXPECT_FALSE(shell.offered.empty());
}

TEST_F(OutputInteractionTest, HeaderDoubleClickChangesTheColumnUnits) {
    TestScript script;
    // The callback runs while the dialog is open, inside the double-click further down. Its checks
    // confirm that the dialog was prepared for column 1 and parameter 8 before the user touches
    // it.
    script.onModal<UnitChangeForm>([](UnitChangeForm& dialog) {
        EXPECT_EQ(dialog.ObjType(), 2);
        EXPECT_EQ(dialog.OutputParameter, 8);
        EXPECT_EQ(dialog.ChangeColumn, 1);
        dialog.LST_Units.user().choose("bar");
        dialog.BTN_OK.user().click();
    });
    Grid& grid = form.GRD_PipeOutput;
    grid.user().doubleClick(0, 1);
    EXPECT_EQ(model.Files().PipeOutputParams.param(8)->Units, "bar");
    // The cell text itself is converted, from 100 psia to about 6.895 bar, and the heading follows
    // with the new unit.
    EXPECT_NEAR(std::strtod(grid.textMatrix(1, 1).c_str(), nullptr), 6.895, 0.001);
    EXPECT_NE(grid.textMatrix(0, 1).find("bar"), std::string::npos);
}

TEST_F(OutputInteractionTest, AHeadingDoubleClickedChangesThatColumnWhereverTheCurrentCellStands) {
    Grid& grid = form.GRD_PipeOutput;
    // Puts the current cell in column 3, so that a form taking the column from the current cell
    // would open the dialog for the wrong one.
    grid.user().click(1, 3);
    const std::string other = grid.textMatrix(1, 3);
    int16_t opened = -1;
    TestScript script;
    script.onModal<UnitChangeForm>([&](UnitChangeForm& dialog) {
        opened = dialog.ChangeColumn;
        dialog.LST_Units.user().choose("bar");
        dialog.BTN_OK.user().click();
    });
    grid.user().doubleClick(0, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(std::strtod(grid.textMatrix(1, 1).c_str(), nullptr), 6.895, 0.001);
    // The column that held the current cell must keep its numbers, as its units were not changed.
    EXPECT_EQ(grid.textMatrix(1, 3), other);
}

TEST_F(OutputInteractionTest, BodyDoubleClickOpensThePipe) {
    struct Recorder : DialogLinks::Workspace {
        void OpenObjectDialog(bool isPipe, int16_t index) override { opened.emplace_back(isPipe, index); }
        std::vector<std::pair<bool, int16_t>> opened;
    } recorder;
    // Replaces the fixture's workspace until the test ends. The form was built under the earlier
    // link, so the recorder is reached because the link is looked up when the double-click
    // happens.
    Link<DialogLinks::Workspace>::Scoped link(&recorder);
    Grid& grid = form.GRD_PipeOutput;
    grid.user().click(2, 2);
    // The double-click event carries no position, so the form has to remember where the button
    // came up. At y = 600 the mouse is below the 425 high header, which makes this a body click.
    grid.user().mouseUp(platform::ui::vbLeftButton, 900, 600);
    grid.raise(Event::DblClick);
    // Pipe 2 comes from the current cell in row 2. The mouse position of 600 lies within row 1, so
    // it settles heading or body but not which pipe.
    EXPECT_EQ(recorder.opened, (std::vector<std::pair<bool, int16_t>>{{true, 2}}));
}

// A model that never chose its pipe columns shows the default ones: a double-click finds their parameters as the
// table numbered them, and tells a body cell from a heading by where the mouse stood.
TEST_F(OutputInteractionTest, DoubleClicksOnATableOfTheDefaultColumnsOpenThePipeOrTheUnitsByWhereTheyFall) {
    FilesModelModuleState& files = model.Files();
    files.OutputControl.PipeTableParams.assign({});
    // Wipes the column numbers the fixture gave out, so that any number found later comes from the
    // default columns.
    for (COutputParam& param : files.PipeOutputParams.Params) param.GridColumn = 0;
    OutputOrderList shown;
    shown.assign(OUTPUT::ShownTableIds(files.OutputControl.PipeTableParams, files.PipeOutputParams));
    const std::vector<COutputParam*> columns =
        SOLVMOD::PipeTableColumns(SOLVMOD::OrderedOutputParams(shown, files.PipeOutputParams));
    ASSERT_GE(columns.size(), 2u);
    int withUnits = 0;
    // Looks for the first default column that has a unit type and also lies within the four
    // columns of the test grid. 0 can mean "none found" because column 0 is the pipe number.
    for (size_t c = 0; c < columns.size() && withUnits == 0; ++c)
        if (columns[c]->UnitType >= 0 && columns[c]->GridColumn < form.GRD_PipeOutput.cols()) withUnits = columns[c]->GridColumn;
    ASSERT_GT(withUnits, 0);

    struct Recorder : DialogLinks::Workspace {
        void OpenObjectDialog(bool isPipe, int16_t index) override { opened.emplace_back(isPipe, index); }
        std::vector<std::pair<bool, int16_t>> opened;
    } recorder;
    Link<DialogLinks::Workspace>::Scoped link(&recorder);
    Grid& grid = form.GRD_PipeOutput;
    int16_t dialogFor = -1;
    TestScript script;
    script.onModal<UnitChangeForm>([&](UnitChangeForm& dialog) {
        dialogFor = dialog.OutputParameter;
        // Cancelling leaves the units alone; the test needs to know just which parameter the
        // dialog was opened for.
        dialog.BTN_Cancel.user().click();
    });
    grid.user().doubleClick(0, withUnits);
    // Grid columns count from 1 and the vector from 0, hence the subtraction.
    EXPECT_EQ(dialogFor, columns[static_cast<size_t>(withUnits - 1)]->ID);
    EXPECT_TRUE(recorder.opened.empty());

    grid.user().doubleClick(2, withUnits);
    EXPECT_EQ(recorder.opened, (std::vector<std::pair<bool, int16_t>>{{true, 2}}));
}

TEST_F(OutputInteractionTest, RightClickOnTheNumberColumnShowsThePipePopupOnce) {
    Grid& grid = form.GRD_PipeOutput;
    // Aims at row 1 while the pop-up for row 2 is open. If the nested click were let through, a
    // second entry for pipe 1 would be recorded.
    workspace.again = [&] { grid.user().rightClick(100, 425 + 100); };
    grid.user().rightClick(100, 425 + 300);  // the second body row
    EXPECT_EQ(workspace.popups, (std::vector<std::pair<bool, int16_t>>{{true, 2}}));
    // Once the pop-up closed, right clicks count again; below the last row there is no pipe.
    workspace.again = nullptr;
    // y = 2425 is far below the end of row 2 at 875.
    grid.user().rightClick(100, 425 + 2000);
    EXPECT_EQ(workspace.popups.size(), 1u);
    grid.user().rightClick(100, 425 + 100);
    EXPECT_EQ(workspace.popups.size(), 2u);
}

// The pop-up is cancelled, but the visibility of its tools can still be read afterwards. That is
// how the test sees which of them the form had put on offer.
TEST_F(OutputInteractionTest, RightClickOnAUnitColumnOffersOnlyTheUnitChange) {
    TestScript script;
    script.expectPopup(kQuickGraphBand).cancel();
    Grid& grid = form.GRD_PipeOutput;
    grid.user().click(1, 3);
    grid.user().rightClick(2000, 500);
    EXPECT_TRUE(form.ABR_QuickGraph.tool(kChangeUnitsTool).visible);
    EXPECT_FALSE(form.ABR_QuickGraph.tool(kQuickGraphTool).visible);
    EXPECT_TRUE(script.done());
}

TEST_F(OutputInteractionTest, QuickGraphOfAnExtendedTimeSummaryPlotsTheClickedObjectsRows) {
    Graphs graphs;
    Link<OutputQuickGraph>::Scoped graphLink(&graphs);
    model.Files().OutputControl.ValveTransientParams.assign({3});
    // The clicked column 2 must belong to a parameter that is not text-only for the test to expect
    // a graph.
    model.Files().ValveTransientOutputParams.param(3)->GridColumn = 2;
    model.Files().ValveTransientOutputParams.param(3)->TextOnlyOutput = 0;
    Grid& summary = *form.GRD_Summary(4);
    summary.setCols(3);
    summary.setRows(1);
    // Object 5 fills rows 2 to 4, with another object above and below, so both ends of the plotted
    // run are tested. The click on row 3 must give 2 and 4.
    for (int32_t object : {3, 5, 5, 5, 8}) {
        summary.AddItem("J\t0\t1");
        summary.setRowData(summary.rows() - 1, object);
    }
    summary.setVisible(true);
    TestScript script;
    script.expectPopup(kQuickGraphBand).pick(kQuickGraphTool);
    summary.user().click(3, 2);
    summary.user().rightClick(1500, 900);
    ASSERT_EQ(graphs.calls.size(), 1u);
    EXPECT_EQ(graphs.calls[0].kind, "grid");
    EXPECT_EQ(graphs.calls[0].first, 2);
    EXPECT_EQ(graphs.calls[0].last, 4);
    // Column 0 supplies the x axis and the clicked column the y axis.
    EXPECT_EQ(graphs.calls[0].x, 0);
    EXPECT_EQ(graphs.calls[0].y, 2);
    EXPECT_TRUE(form.ABR_QuickGraph.tool(kQuickGraphTool).visible);
}

// Pipe number 12, "Line 12", the list's only pipe: the pipe the internal table of showInternalPoints shows.
void listOnlyPipe12(PipeListModuleState& pipes) {
    // Two entries for one pipe: the list is counted from 1, so entry 0 is a filler and NumPipes is
    // 1.
    pipes.Pipes.assign(2, CPipe{});
    pipes.NumPipes = 1;
    // The number 12 differs from the index 1, so a lookup that confused the two would not find the
    // pipe.
    pipes.Pipes[1].Number(pipes, 12);
    pipes.Pipes[1].Name("Line 12");
}

// The internal table of pipe 12 with three points (point, length, one value column), as the window fills it.
void showInternalPoints(OutputForm& window) {
    Grid& internal = window.GRD_PipeInternal;
    internal.setTag(OutputForm::GridTagPipeInternal());
    internal.setCols(3);
    internal.setRows(1);
    for (const char* row : {"1\t0\t100", "2\t50\t99", "3\t100\t98"}) internal.AddItem(row);
    // Columns 0 and 1 end at 800 and 1700, so a right click at x = 1000 falls on the length column
    // and one at x = 2000 on the value column.
    internal.setColWidth(0, 800);
    internal.setColWidth(1, 900);
    internal.setVisible(true);
    window.CMB_PipeInternal.AddItem("12");
    window.CMB_PipeInternal.setListIndex(0);
}

TEST_F(OutputInteractionTest, QuickGraphOfTheInternalResultsTakesEveryPoint) {
    Graphs graphs;
    Link<OutputQuickGraph>::Scoped graphLink(&graphs);
    const PipeListModuleState savedPipes = model.PipeList();
    listOnlyPipe12(model.PipeList());
    showInternalPoints(form);
    Grid& internal = form.GRD_PipeInternal;
    TestScript script;
    // Over the point and length columns the menu does not open; over a value column it does.
    internal.user().click(2, 1);
    // The script expects no pop-up yet, so a menu opening here would be caught. The expectation is
    // added after this click for that reason.
    internal.user().rightClick(1000, 600);
    script.expectPopup(kQuickGraphBand).pick(kQuickGraphTool);
    internal.user().click(2, 2);
    internal.user().rightClick(2000, 600);
    ASSERT_EQ(graphs.calls.size(), 1u);
    EXPECT_EQ(graphs.calls[0].kind, "internal");
    // All three points are taken although the click was on row 2: there is no grouping by object
    // in this table. The length in column 1 becomes the x axis.
    EXPECT_EQ(graphs.calls[0].first, 1);
    EXPECT_EQ(graphs.calls[0].last, 3);
    EXPECT_EQ(graphs.calls[0].x, 1);
    EXPECT_EQ(graphs.calls[0].y, 2);
    EXPECT_FALSE(form.ABR_QuickGraph.tool(kChangeUnitsTool).visible);
    model.PipeList() = savedPipes;
}

// The Output window of a model beside the open one finds the pipe of its internal table among its own pipes: the
// open model has no pipe 12.
TEST_F(OutputInteractionTest, TheInternalResultsOfAnotherModelGraphThatModelsPipe) {
    Graphs graphs;
    Link<OutputQuickGraph>::Scoped graphLink(&graphs);
    const PipeListModuleState savedPipes = model.PipeList();
    // Empties the open model's list, so a window that looked there by mistake could not find pipe
    // 12.
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().NumPipes = 0;
    testsupport::ModelOfItsOwn beside;
    listOnlyPipe12(beside.pieces.PipeList);
    // A second window on the other model, while the fixture's form stays bound to the open one.
    // Both exist during the test, as they may in the program.
    OutputForm window{beside.model};
    window.Show();
    showInternalPoints(window);
    TestScript script;
    script.expectPopup(kQuickGraphBand).pick(kQuickGraphTool);
    window.GRD_PipeInternal.user().click(2, 2);
    window.GRD_PipeInternal.user().rightClick(2000, 600);
    // Put back ahead of the ASSERT lines, which leave the test at once when they fail.
    model.PipeList() = savedPipes;
    ASSERT_EQ(graphs.calls.size(), 1u);
    EXPECT_EQ(graphs.calls[0].kind, "internal");
    EXPECT_EQ(graphs.calls[0].title, "Pipe " + beside.pieces.PipeList.Pipes[1].NumberAndName(false, 1, true));
    // The title above is compared with text from the same naming call, so this also makes sure
    // that the pipe's name really is in it.
    EXPECT_NE(graphs.calls[0].title.find("Line 12"), std::string::npos) << graphs.calls[0].title;
}

// Picking the tool in the pop-up opens the dialog within the same right click, so both steps are
// scripted beforehand. Cancelling must leave parameter 8 in psia.
TEST_F(OutputInteractionTest, ChangeUnitsFromTheMenuOpensTheDialogForTheClickedColumn) {
    TestScript script;
    script.expectPopup(kQuickGraphBand).pick(kChangeUnitsTool);
    script.onModal<UnitChangeForm>([](UnitChangeForm& dialog) {
        EXPECT_EQ(dialog.OutputParameter, 8);
        EXPECT_EQ(dialog.ChangeColumn, 1);
        dialog.BTN_Cancel.user().click();
    });
    Grid& grid = form.GRD_PipeOutput;
    grid.user().click(2, 1);
    grid.user().rightClick(1200, 600);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(model.Files().PipeOutputParams.param(8)->Units, "psia");
}

TEST_F(OutputInteractionTest, KeysGoFirstToTheMainCommandBarAndF10LoadsTheDeveloperLayout) {
    struct BarShell : InteractionShell {
        platform::ui::CommandBar* MainCommandBar() override { return bar; }
        std::string ProgramFolder() const override { return folder; }
        void SetupAllToolbarCombos() override { calls.push_back("combos"); }
        void ReadRecentFiles() override { calls.push_back("recent"); }
        platform::ui::CommandBar* bar = nullptr;
        std::string folder;
        std::vector<std::string> calls;
    } barShell;
    Link<OutputWindowShell>::Scoped link(&barShell);
    platform::ui::Form main("MainForm", "Main");
    platform::ui::CommandBar bar(&main, "ABR_Main");
    bar.addTool(77, "Run");
    bar.setShortcut(77, 116, 0);  // F5
    int pressed = 0;
    // Counts clicks on tool 77 alone, so exactly one press shows that the key sent to the grid
    // reached the bar's shortcut.
    bar.on(Event::Click, [&](EventArgs& args) { pressed += args.item == 77; });
    barShell.bar = &bar;
    testsupport::TempFolder folder;
    // The folder is handed over with its closing slash.
    barShell.folder = folder.path().string() + "/";
    form.GRD_PipeOutput.user().click(1, 1);
    form.GRD_PipeOutput.user().key(116);
    EXPECT_EQ(pressed, 1);
    form.GRD_PipeOutput.user().key(121);
    // F10 does nothing as long as the folder holds no layout file.
    EXPECT_TRUE(barShell.calls.empty());
    folder.write("DEVELOPER.TB", "not a layout\n");
    form.GRD_PipeOutput.user().key(121);
    // The combos are set up before the recent files are read. Both steps follow even though the
    // file's text is not a usable layout.
    EXPECT_EQ(barShell.calls, (std::vector<std::string>{"combos", "recent"}));
}

TEST_F(OutputInteractionTest, TimeLabelIsSizedToTheWidestSavedStepTime) {
    // The fixture does not save this record, so the test does it itself. The time format set below
    // belongs to OutputControl, which the fixture restores.
    const TransientControlRecord savedTransient = model.Files().TransientControl;
    model.Files().TransientControl.StartTimeSeconds = 0;
    model.Files().TransientControl.TimeStepSeconds = 0.5f;
    model.Files().TransientControl.TimeDisplayMask = "###########0.#";
    // Every third step is saved. With half-second steps, steps 0, 3, 6 and 9 give the times 0,
    // 1.5, 3 and 4.5; step 10 is not among them.
    model.Files().TransientControl.Frequency = 3;
    model.Files().TransientControl.TotalSteps = 10;
    model.Files().OutputControl.TimeFormat = "seconds";
    struct Windows : OUTPUT::TimeStepLabelWindows {
        // Answers for window 3 and gives null for any other number, so the sizing reaches this
        // form through the number passed to it.
        OUTPUT::TimeStepLabelWindow* TimeLabelWindow(int16_t window) override { return window == 3 ? form : nullptr; }
        OutputForm* form = nullptr;
    } windows;
    windows.form = &form;
    Link<OUTPUT::TimeStepLabelWindows>::Scoped link(&windows);
    platform::ui::Font bold;
    // A bold label needs more room than a plain one, so the width comes out right only if the text
    // is measured in the label's own font.
    bold.bold = true;
    form.LBL_TimeStep.setFont(bold);
    OUTPUT::SizeTimeStepLabel(OpenModel(), 3);
    const int pixel = platform::ui::screen().twipsPerPixelX();
    int widest = 0;
    for (const char* time : {"0", "1.5", "3", "4.5"})
        widest = std::max(widest, platform::ui::screen().textWidth(std::string("Time: ") + time + " seconds", bold) / pixel);
    // The widest text is rounded down to whole pixels, 10 pixels are added, and the sum is turned
    // back into twips.
    EXPECT_EQ(form.LBL_TimeStep.width(), (widest + 10) * pixel);
    // Step 9 at half a second each gives 4.5, written with the mask's single optional decimal.
    EXPECT_EQ(form.StepTimeText(9), "4.5 seconds");
    model.Files().TransientControl = savedTransient;
}

TEST_F(OutputInteractionTest, DoubleClicksOnSummaryAndJunctionTables) {
    struct Recorder : DialogLinks::Workspace {
        void OpenObjectDialog(bool isPipe, int16_t index) override { opened.emplace_back(isPipe, index); }
        std::vector<std::pair<bool, int16_t>> opened;
    } recorder;
    Link<DialogLinks::Workspace>::Scoped link(&recorder);
    model.Files().OutputControl.ValveSummaryParams.assign({2});
    model.Files().ValveOutputParams.param(2)->GridColumn = 1;
    model.Files().ValveOutputParams.param(2)->UsesUnits = -1;
    model.Files().OutputControl.JctTableParams.assign({3});
    model.Files().JctOutputParams.param(3)->GridColumn = 1;
    model.Files().JctOutputParams.param(3)->UsesUnits = -1;
    // Both tables get the same layout, so any difference in behaviour comes from the kind of
    // table. A click at y = 500 lies below the 425 high header, and row data 6 is the index
    // expected back.
    auto fill = [](Grid& grid) {
        grid.setCols(2);
        grid.setRows(1);
        grid.setRowHeight(0, 425);
        grid.AddItem("J1\t10");
        grid.setRowData(1, 6);
        grid.setVisible(true);
    };
    Grid& summary = *form.GRD_Summary(3);
    Grid& junctions = *form.GRD_JunctionOutput(0);
    fill(summary);
    fill(junctions);
    TestScript script;
    // A body row of a summary does nothing; a junction body row opens the junction.
    summary.user().click(1, 1);
    summary.user().mouseUp(platform::ui::vbLeftButton, 100, 500);
    summary.raise(Event::DblClick);
    junctions.user().click(1, 1);
    junctions.user().mouseUp(platform::ui::vbLeftButton, 100, 500);
    junctions.raise(Event::DblClick);
    // A single entry shows that the summary opened nothing; false marks the object as a junction
    // rather than a pipe.
    EXPECT_EQ(recorder.opened, (std::vector<std::pair<bool, int16_t>>{{false, 6}}));
    // Headers open the units dialog: for the summary by its grid index, for the all-junction table on every table.
    script.onModal<UnitChangeForm>([](UnitChangeForm& dialog) {
        EXPECT_EQ(dialog.ObjType(), 20);
        EXPECT_EQ(dialog.SummaryGridIndex, 3);
        EXPECT_EQ(dialog.OutputParameter, 2);
        dialog.BTN_Cancel.user().click();
    });
    summary.user().doubleClick(0, 1);
    // Scripted after the first dialog has closed, so each callback meets the dialog of its own
    // table.
    script.onModal<UnitChangeForm>([](UnitChangeForm& dialog) {
        EXPECT_EQ(dialog.ObjType(), 1);
        EXPECT_EQ(dialog.ApplyTo(), 1);
        EXPECT_EQ(dialog.OutputParameter, 3);
        dialog.BTN_Cancel.user().click();
    });
    junctions.user().doubleClick(0, 1);
    EXPECT_TRUE(script.done());
}

TEST_F(OutputInteractionTest, RightClickOnAColumnWithoutUnitsShowsNoMenu) {
    // Parameter 4 stands in column 2, the one clicked below. Without units the unit change is not
    // on offer, and this table does not offer the graph either, so the menu would be empty.
    model.Files().PipeOutputParams.param(4)->UsesUnits = 0;
    TestScript script;  // any pop-up would be unexpected
    Grid& grid = form.GRD_PipeOutput;
    grid.user().click(1, 2);
    grid.user().rightClick(2500, 500);
    EXPECT_TRUE(script.done());
}

}  // namespace
