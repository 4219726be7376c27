/*
 * Runs the table writer on five prepared pipes and reads the result back from the form's grid and
 * tab strip. The fixture gives the pipes different states, so one call covers plain values,
 * missing values, a closed pipe and a hidden one. Two tests hand over a second model that differs
 * in a single setting, then write again with the model in use, to show that the setting comes from
 * the argument. The last test calls the row label function directly, without a form or model.
 */
#include "ui/output/PipeHeatTransferTable.h"

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "model/pipes/Preferences.h"
#include "units/UnitsTestFixture.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "solver/results/HeatTransferTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using SOLVMOD::PipeHeatTransferRow;


class PipeHeatTransferTable : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Settings written through the model member reach the model in use, which is why tests that
    // pass a fresh OpenModel() still see the marker and the unwrapped headers set here.
    PipeHeatTransferTable() {
        form.Show();
        model.Files().OutputControl.WrapHeaders = 0;
        model.WorkspacePrefs().ClosedSymbolPipes = " X ";
        // A text column gets -1 as its flag, which the writer takes as set because it compares
        // with 0. Its UnitType of -1 means that no unit index is looked up.
        auto make = [](COutputParam& p, int16_t id, int16_t textOnly, const char* header) {
            p.ID = id;
            p.TextOnlyOutput = textOnly;
            p.UnitType = textOnly ? -1 : 7;
            p.Units = textOnly ? "None" : "deg. R";
            p.HeaderText(header);
        };
        make(name, 1, -1, "Pipe Name");
        make(fluidIn, 2, 0, "Temperature Fluid Inlet");
        make(fluidOut, 8, 0, "Temperature Fluid Outlet");
        make(insulation2In, 6, 0, "Temperature Inlet at Insulation #2 Outer Surface");
        for (int16_t n = 1; n <= 5; ++n) {
            PipeHeatTransferRow pipe;
            pipe.Number = n;
            // Runs against the pipe number, from 5 for P1 down to 1 for P5, so that an index
            // mistaken for a number or a grid row shows up.
            pipe.PipeIndex = 6 - n;
            pipe.Name = "P" + std::to_string(n);
            pipe.Wall = SOLVMOD::testsupport::InsulatedWall();
            pipes.push_back(pipe);
        }
        // The vector counts from 0, so pipes[1] is P2. P1 keeps the plain wall as the reference
        // case.
        pipes[1].Wall.HeatTransferModel = 1;  // P2 isothermal
        pipes[2].Wall.SolutionStatus = 8;     // P3 closed
        // This value, not the solution status, brings the closed marker into the row label.
        pipes[2].SpecialConditionSolver = 1;
        pipes[3].Wall.SolutionStatus = 10;    // P4 without solution at its inlet
        pipes[4].ShowInOutput = false;        // P5 hidden
    }
    OutputForm form{OpenModel()};
    // Handed to the writer by address; a call also writes to them, as the GridColumn check in the
    // first test shows.
    COutputParam name, fluidIn, fluidOut, insulation2In;
    std::vector<PipeHeatTransferRow> pipes;
};

TEST_F(PipeHeatTransferTable, ShownPipesWithTheirTemperaturesAndMarkers) {
    SOLVMOD::WritePipeHeatTransferTable(OpenModel(), form, {&name, &fluidIn, &fluidOut, &insulation2In}, pipes, true, 4);
    const platform::ui::Grid& grid = form.GRD_PipeHeatTransfer;
    // Four shown pipes and the heading row make 5; four chosen columns and the label column also
    // make 5.
    ASSERT_EQ(grid.rows(), 5);  // P5 hidden
    ASSERT_EQ(grid.cols(), 5);
    EXPECT_EQ(grid.tag(), "Pipe Heat Transfer");
    EXPECT_EQ(insulation2In.GridColumn, 4);
    // P4 lacks only its inlet solution, so its outlet still reads 600.0 while both inlet columns
    // read No Solution. The isothermal P2 has N/A throughout, and P1 only for insulation #2.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "P1", "700.0", "600.0", "N/A"},
        {"2", "P2", "N/A", "N/A", "N/A"},
        {"X3", "P3", "No Solution", "No Solution", "No Solution"},
        {"4", "P4", "No Solution", "600.0", "No Solution"},
    };
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.textMatrix(r, c), expected[r - 1][c]) << r << "," << c;
    // Row 1 is P1, whose PipeIndex is 6 - 1 = 5.
    EXPECT_EQ(grid.rowData(1), 5);
    EXPECT_EQ(grid.textMatrix(0, 0), "Pipe");
    EXPECT_EQ(grid.textMatrix(0, 2), "Temperature Fluid Inlet\r\n(deg. R)");
    EXPECT_EQ(grid.rowHeight(0), std::max(425, grid.headingHeight(0)));  // or what its lines need in the font
    EXPECT_EQ(grid.rowHeight(1), 225);
    // Tabs found by key count from 1 here; a result below 1 means that there is no such tab.
    const int tab = form.TBS_OutputPipes.findKey("Pipe Heat Transfer Table");
    ASSERT_GE(tab, 1);
    EXPECT_EQ(form.TBS_OutputPipes.tab(tab).caption, "Heat Transfer");
    EXPECT_EQ(form.TBS_OutputPipes.tab(tab).tag, "-6");
}

// The headers wrap as the output control of the model handed says; the model in use's does not wrap them.
TEST_F(PipeHeatTransferTable, HeadersWrapAsTheModelHandedSays) {
    ModelPieces other;
    // Starting from the model in use leaves the wrap setting as the one difference between the two
    // models.
    StartAsModelInUse(other);
    other.Files.OutputControl.WrapHeaders = 1;
    const Model otherModel(other);
    SOLVMOD::WritePipeHeatTransferTable(otherModel, form, {&name, &fluidIn}, pipes, false, 4);
    const std::string wrapped = form.GRD_PipeHeatTransfer.textMatrix(0, 2);
    EXPECT_NE(wrapped, "Temperature Fluid Inlet\r\n(deg. R)");
    // The unwrapped heading has one line break, before the unit. A second one shows that the
    // heading's own words were split as well.
    EXPECT_GE(std::count(wrapped.begin(), wrapped.end(), '\n'), 2) << wrapped;
    // Writing again to the same grid must replace the wrapped heading left by the first call.
    SOLVMOD::WritePipeHeatTransferTable(OpenModel(), form, {&name, &fluidIn}, pipes, false, 4);
    EXPECT_EQ(form.GRD_PipeHeatTransfer.textMatrix(0, 2), "Temperature Fluid Inlet\r\n(deg. R)");
}

// A pipe the user closed carries the closed-pipe marker of the model handed, not the model in use's.
TEST_F(PipeHeatTransferTable, ClosedPipeCarriesTheMarkerOfTheModelHanded) {
    ModelPieces other;
    StartAsModelInUse(other);
    other.Pipes.WorkspacePrefs.ClosedSymbolPipes = " Z ";
    SOLVMOD::WritePipeHeatTransferTable(Model(other), form, {&name, &fluidIn}, pipes, false, 4);
    // P3 sits in grid row 3 because no pipe before it is hidden. The blanks around the marker are
    // dropped, so " Z " and 3 give "Z3".
    EXPECT_EQ(form.GRD_PipeHeatTransfer.textMatrix(3, 0), "Z3");
    SOLVMOD::WritePipeHeatTransferTable(OpenModel(), form, {&name, &fluidIn}, pipes, false, 4);
    EXPECT_EQ(form.GRD_PipeHeatTransfer.textMatrix(3, 0), "X3");
}

TEST_F(PipeHeatTransferTable, UnitsOfTheColumnAndNoTabUnlessAsked) {
    // P1's fluid inlet of 700.0 deg. R is 700 - 459.67 = 240.33 deg. F, shown as 240.3 with four
    // digits.
    fluidIn.Units = "deg. F";
    SOLVMOD::WritePipeHeatTransferTable(OpenModel(), form, {&fluidIn}, pipes, false, 4);
    EXPECT_EQ(form.GRD_PipeHeatTransfer.textMatrix(1, 1), "240.3");
    EXPECT_LT(form.TBS_OutputPipes.findKey("Pipe Heat Transfer Table"), 1);
}

TEST_F(PipeHeatTransferTable, NoColumnLeavesTheGridAndNoShownPipeCollapsesIt) {
    platform::ui::Grid& grid = form.GRD_PipeHeatTransfer;
    // Neither value is one the writer would set for these pipes, so a change made despite the
    // empty column list would be noticed.
    grid.setRows(3);
    grid.setHeight(2000);
    SOLVMOD::WritePipeHeatTransferTable(OpenModel(), form, {}, pipes, true, 4);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.height(), 2000);
    // With a column chosen but every pipe hidden, the writer passes its first return and takes the
    // collapsing one, before the tab is added.
    for (PipeHeatTransferRow& pipe : pipes) pipe.ShowInOutput = false;
    SOLVMOD::WritePipeHeatTransferTable(OpenModel(), form, {&fluidIn}, pipes, true, 4);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.height(), 225);
    EXPECT_FALSE(grid.enabled());
    EXPECT_LT(form.TBS_OutputPipes.findKey("Pipe Heat Transfer Table"), 1);
}

TEST(PipeHeatTransferRowLabel, ClosedByTheUserCarriesTheMarker) {
    PipeHeatTransferRow pipe;
    pipe.Number = 1207;
    EXPECT_EQ(SOLVMOD::PipeHeatTransferRowLabel(pipe, " # "), "1207");
    pipe.SpecialConditionSolver = 1;
    EXPECT_EQ(SOLVMOD::PipeHeatTransferRowLabel(pipe, " # "), "#1207");
    // Only the value 1 brings the marker; another nonzero value such as 2 leaves the bare number.
    pipe.SpecialConditionSolver = 2;
    EXPECT_EQ(SOLVMOD::PipeHeatTransferRowLabel(pipe, " # "), "1207");
}

}  // namespace
