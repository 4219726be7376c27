/*
 * Checks the extended-time tables by filling real grids from a small scripted run and reading the
 * cells back. ArchivedRun plays the saved results of two valves over ten steps, and the fixture
 * supplies the form, two parameters and a layout that saves every third step. The tests cover row
 * order and labels, the text of unset values, the restoring of junction status, and columns or
 * grids that are left out.
 */
#include "ui/output/ComponentTransientTable.h"

#include "files/OutputControl.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using SOLVMOD::TransientListedRow;

// Two valves: junction 3 (number 4) and the second path of three-way junction 5 (number 9). Junction 3
// failed to solve at step 6; path 2 of junction 5 is closed by its special condition at step 3.
class ArchivedRun : public SOLVMOD::ComponentTransientSource {
public:
    // Keyed by junction index, not by list row. Both junctions start at 0, so a status left behind
    // by a table build would show.
    std::map<int16_t, int16_t> status{{3, 0}, {5, 0}};
    std::vector<std::pair<int16_t, int16_t>> statusWrites;
    // Rows count from 1 in list order. The 8 is the status that must turn up in statusWrites, and
    // the 4 is what puts the asterisk on the step-3 label of the second valve.
    int16_t ArchivedRowState(int32_t row, int16_t param, int32_t step) const override {
        if (param == 60) return row == 1 && step == 6 ? 8 : 0;
        if (param == 61) return row == 2 && step == 3 ? 4 : 0;
        return 0;
    }
    std::vector<std::string> Texts(int16_t, int32_t step) const override {
        return {"Open", step == 3 ? "Closed By User" : "Open"};
    }
    // One value per listed component, in the order of the fixture's rows. The offsets 10 and 20
    // make a cell traceable: 13.00 can only be the first component at step 3.
    std::vector<double> Values(int16_t, const std::string&, int32_t step) const override {
        if (step == 6) return {-0.8e30, -0.9e30};  // unset: no solution, and not applicable
        return {10.0 + step, 20.0 + step};
    }
    int16_t SolutionStatus(int16_t jct) const override { return status.at(jct); }
    void SetSolutionStatus(int16_t jct, int16_t value) override {
        status[jct] = value;
        statusWrites.emplace_back(jct, value);
    }
    // Half a time unit per step, cut to three characters: step 3 gives "1.500000" and then "1.5".
    std::string TimeText(int32_t step) const override { return std::to_string(step * 0.5).substr(0, 3); }
};

// Both parameters have a UnitType of -1, so no unit family is involved. The state parameter is
// marked text only, which makes its column show the strings from Texts instead of numbers.
class ComponentTransientTable : public UnitsTest {
protected:
    ComponentTransientTable() {
        form.Show();
        flow.ID = 2;
        flow.UnitType = -1;
        flow.Units = "psid";
        flow.HeaderText("Pressure Drop");
        state.ID = 11;
        state.TextOnlyOutput = -1;
        state.UnitType = -1;
        state.HeaderText("Valve State");
    }
    OutputForm form{OpenModel()};
    COutputParam flow, state;
    ArchivedRun run;
    SOLVMOD::SavedStepLayout layout{10, 3};
    const std::vector<TransientListedRow> rows = {{3, 3, 4, 1}, {-5, 5, 9, 2}};
};

// Steps 0, 3, 6 and 9 are kept, so each component takes four rows: the second runs from row 1 + 4
// = 5 to row 8, and with the headings the grid has nine.
TEST_F(ComponentTransientTable, TenStepsEveryThirdGiveFourRowsPerComponent) {
    EXPECT_EQ(layout.steps(), (std::vector<int32_t>{0, 3, 6, 9}));
    EXPECT_EQ(layout.stepCount(), 4);
    EXPECT_EQ(layout.dataRow(2, 0), 5);
    EXPECT_EQ(layout.dataRow(2, 9), 8);
    // A frequency of zero acts like one: steps 0 to 4 make five.
    SOLVMOD::SavedStepLayout zeroFrequency{4, 0};
    EXPECT_EQ(zeroFrequency.stepCount(), 5);

    SOLVMOD::FillComponentTransientTable(form, SOLVMOD::TransientMember::Valve, {&flow, &state}, rows, layout, run, {});
    const platform::ui::Grid& grid = *form.GRD_Summary(4);
    ASSERT_EQ(grid.rows(), 9);
    EXPECT_EQ(grid.tag(), "Valve Transient");
    EXPECT_EQ(grid.textMatrix(1, 0), "4 (0.0)");
    EXPECT_EQ(grid.textMatrix(2, 1), "13.00");
    EXPECT_EQ(grid.textMatrix(5, 0), "9 (0.0)");
    EXPECT_EQ(grid.textMatrix(6, 0), "*9 (1.5)");  // second path closed at step 3
    EXPECT_EQ(grid.textMatrix(6, 2), "Closed By User");
    // Row 5 opens the second component and gets the separating line; row 1 opens the first and
    // does not.
    EXPECT_EQ(grid.cell(5, 0).border.top, 1);
    EXPECT_EQ(grid.cell(1, 0).border.top, 0);
    EXPECT_TRUE(grid.isSubtotal(5));
    EXPECT_FALSE(grid.isSubtotal(6));
    EXPECT_EQ(grid.rowData(6), -5);
    EXPECT_EQ(grid.textMatrix(0, 0), "Valve\r\nJct\r\n(Time)");
    EXPECT_GE(form.TBS_OutputGeneral.findKey("Valve Transient"), 1);
}

// Both values at step 6 are unset, so the differing texts come from the archived state: row 1 + 2
// = 3 belongs to the failed junction and row 5 + 2 = 7 to the solved one.
TEST_F(ComponentTransientTable, UnsetCellsShowNoSolutionOnlyWhereTheJunctionDidNotSolve) {
    SOLVMOD::FillComponentTransientTable(form, SOLVMOD::TransientMember::Valve, {&flow}, rows, layout, run, {});
    const platform::ui::Grid& grid = *form.GRD_Summary(4);
    EXPECT_EQ(grid.textMatrix(3, 1), "No Solution");  // junction 3 at step 6
    EXPECT_EQ(grid.textMatrix(7, 1), "N/A");          // junction 5 solved at step 6
}

// Building the cells writes archived statuses through the source. The 9 set beforehand differs
// from each archived value, so finding it afterwards proves that it was put back.
TEST_F(ComponentTransientTable, JunctionsKeepTheirOwnSolutionStatus) {
    run.status[3] = 9;
    SOLVMOD::FillComponentTransientTable(form, SOLVMOD::TransientMember::Valve, {&flow}, rows, layout, run, {});
    EXPECT_EQ(run.status.at(3), 9);
    EXPECT_EQ(run.status.at(5), 0);
    // The archived status was in force while the step-6 cells were built.
    EXPECT_NE(std::find(run.statusWrites.begin(), run.statusWrites.end(), std::make_pair<int16_t, int16_t>(3, 8)),
              run.statusWrites.end());
}

// Parameter 13 is dropped from the compressor/fan table, so the flow parameter moves up to column
// 1 and the grid has two columns with the label.
TEST_F(ComponentTransientTable, CompressorTableLeavesOutSpeedColumnsAndEmptyListsHideTheGrid) {
    COutputParam speed;
    speed.ID = 13;
    speed.UnitType = -1;
    SOLVMOD::FillComponentTransientTable(form, SOLVMOD::TransientMember::CompressorFan, {&speed, &flow}, rows,
                                         layout, run, {});
    EXPECT_EQ(speed.GridColumn, 0);
    EXPECT_EQ(flow.GridColumn, 1);
    EXPECT_EQ(form.GRD_Summary(2)->cols(), 2);
    // Without listed components only the headings remain, so the grid is hidden and no tab is
    // added.
    SOLVMOD::FillComponentTransientTable(form, SOLVMOD::TransientMember::Tank, {&flow}, {}, layout, run, {});
    EXPECT_FALSE(form.GRD_Summary(8)->visible());
    EXPECT_LT(form.TBS_OutputGeneral.findKey("Tank Transient"), 1);
}

}  // namespace
