/*
 * Fills the extended-time tables from three fixed pipes and reads back rows, labels, outline flags
 * and tabs. One pipe solves, one is closed and unsolved, and one is hidden with values large
 * enough to change the number format if they were counted. The saved-step layouts given to the
 * tests produce either one step or four.
 */
#include "ui/output/ObjectTransientTable.h"

#include "files/OutputControl.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::TransientObject;

// Pipes 3 (index 1), 12 (index 2, closed, did not solve) and 20 (index 3, hidden, with a huge flow).
class SavedPipes : public SOLVMOD::ObjectTransientSource {
public:
    std::vector<std::string> Texts(int16_t) const override { return {"Steel", "Copper", "PVC"}; }
    std::vector<double> Values(int16_t id, const std::string&, int32_t step) const override {
        if (id == 89) return {123456.0, 2000.0, 1.0};
        // The solved pipe's flow grows with the step, so a cell shows which step it came from.
        return {1.5 + step, -0.8e30, 123456.0};
    }
    // The first step reads "0.5", so a label shows that it uses the time text and not the step
    // number.
    std::string TimeText(int32_t step) const override { return step == 0 ? "0.5" : std::to_string(step); }
};

class ObjectTransientTable : public UnitsTest {
protected:
    ObjectTransientTable() {
        form.Show();
        flow.ID = 4;
        flow.UnitType = -1;
        flow.HeaderText("Mass Flow Rate");
        reynolds.ID = 89;
        reynolds.UnitType = -1;
        material.ID = 111;
        material.TextOnlyOutput = -1;
        material.UnitType = -1;
    }
    OutputForm form{OpenModel()};
    COutputParam flow, reynolds, material;
    SavedPipes source;
    // Each entry starts with index, number and whether it is shown in output. The second pipe is
    // the closed one, whose label gets an X before its number.
    const std::vector<TransientObject> pipes = {{1, 3, true, 0, 0}, {2, 12, true, 1, 8}, {3, 20, false, 0, 0}};
};

// The layout {5, 10} gives step 0 alone, so two listed pipes make two rows plus the heading.
// Neither row heads a block, yet the second pipe still has its line on top.
TEST_F(ObjectTransientTable, OneSavedStepMakesEveryRowAChildRow) {
    SOLVMOD::FillObjectTransientTable(form, SOLVMOD::ObjectTransientKind::Pipes, {&flow, &reynolds, &material}, pipes,
                                      {5, 10}, source, {});
    const platform::ui::Grid& grid = form.GRD_TransientPipeOutput;
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 0), "3 (0.5)");
    EXPECT_EQ(grid.textMatrix(2, 0), "X12 (0.5)");
    EXPECT_FALSE(grid.isSubtotal(1));
    EXPECT_FALSE(grid.isSubtotal(2));
    EXPECT_EQ(grid.cell(2, 0).border.top, 1);
    // The hidden pipe's large value leaves the listed pipe's format alone.
    EXPECT_EQ(grid.textMatrix(1, 1), "1.500");
    EXPECT_EQ(grid.textMatrix(2, 1), "No Solution");
    EXPECT_EQ(grid.textMatrix(1, 2), "1.235E+05");
    EXPECT_EQ(grid.textMatrix(2, 3), "Copper");
    EXPECT_EQ(grid.rowData(2), 2);
    const int tab = form.TBS_OutputPipes.findKey("Pipe Transient Results");
    ASSERT_GE(tab, 1);
    EXPECT_EQ(form.TBS_OutputPipes.tab(tab).tag, "-7");
}

// The layout {10, 3} gives steps 0, 3, 6 and 9: two listed pipes with four rows each, plus the
// heading, make 9 rows. The second pipe therefore starts at row 5.
TEST_F(ObjectTransientTable, SeveralSavedStepsHeadEachBlockWithItsFirstTime) {
    SOLVMOD::FillObjectTransientTable(form, SOLVMOD::ObjectTransientKind::Junctions, {&flow}, pipes, {10, 3}, source,
                                      {});
    const platform::ui::Grid& grid = form.GRD_JunctionTransient;
    ASSERT_EQ(grid.rows(), 9);
    EXPECT_TRUE(grid.isSubtotal(1));
    EXPECT_FALSE(grid.isSubtotal(2));
    EXPECT_TRUE(grid.isSubtotal(5));
    EXPECT_EQ(grid.textMatrix(5, 0), "X12 (0.5)");
    // Row 2 is the first pipe at step 3: 1.5 + 3 = 4.5.
    EXPECT_EQ(grid.textMatrix(2, 1), "4.500");
    EXPECT_EQ(grid.textMatrix(0, 0), "Jct\r\n(Time)");
}

// Covers both ways to get no tab: every object hidden, and extended time switched off while
// objects are listed.
TEST_F(ObjectTransientTable, NothingListedDisablesTheGridWithoutATab) {
    std::vector<TransientObject> hidden = pipes;
    for (auto& object : hidden) object.ShowInOutput = false;
    SOLVMOD::FillObjectTransientTable(form, SOLVMOD::ObjectTransientKind::Pipes, {&flow}, hidden, {10, 3}, source, {});
    EXPECT_FALSE(form.GRD_TransientPipeOutput.enabled());
    EXPECT_EQ(form.GRD_TransientPipeOutput.height(), 225);
    EXPECT_EQ(form.TBS_OutputPipes.count(), 0);
    SOLVMOD::ObjectTransientSettings steady;
    steady.ExtendedTime = false;
    SOLVMOD::FillObjectTransientTable(form, SOLVMOD::ObjectTransientKind::Pipes, {&flow}, pipes, {10, 3}, source, steady);
    EXPECT_EQ(form.TBS_OutputPipes.count(), 0);
}

}  // namespace
