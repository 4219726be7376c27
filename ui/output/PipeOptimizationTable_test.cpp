#include "ui/output/PipeOptimizationTable.h"

#include "files/Model.h"
#include "files/OutputControl.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SOLVMOD::OptimizedPipe;
using SOLVMOD::PipeOptimizationTableRow;

class PipeOptimizationTable : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeOptimizationTable() {
        form.Show();
        model.Files().OutputControl.WrapHeaders = 1;
        sized.Number = 4;
        sized.OptimizeFlag = 5;
        sized.LinkData = 12;
        sized.Material = "Steel - ANSI";
        sized.IDFeet = 0.5;
        sized.SolverCost = 1234.5;
        sized.DiaNumDiscreteFromCont = 2;
        dependent.Number = 9;
        dependent.OptimizeFlag = 1;
        dependent.Material = "PVC";
        dependent.IDFeet = 0.25;
        dependent.SolverCost = 10;
        auto make = [](COutputParam& p, int16_t id, int16_t textOnly, int16_t unitType, const char* units,
                       const char* header) {
            p.ID = id;
            p.TextOnlyOutput = textOnly;
            p.UnitType = unitType;
            p.Units = units;
            p.HeaderText(header);
        };
        make(material, 1, -1, -1, "None", "Optimized Pipe Material");
        make(diameter, 4, 0, 0, "inches", "Optimized Hyd. Diameter");
        make(cost, 6, 0, 20, "U.S. Dollars", "Optimized Pipe Cost/Value");
        make(link, 7, -1, -1, "None", "Pipe Linking");
        make(steps, 14, -1, -1, "None", "Discrete Diameters from Continuous");
        rows = {{{"4", 1, -1}, {&sized}}, {{"9", 2, -1}, {&dependent}}};
        settings.Level = 5;
        Units::BuildUnitFamilies(OpenModel().ModelUnits());
        settings.ModelUnits = &OpenModel().ModelUnits();
    }
    OutputForm form{OpenModel()};
    OptimizedPipe sized, dependent;
    COutputParam material, diameter, cost, link, steps;
    std::vector<PipeOptimizationTableRow> rows;
    SOLVMOD::OptimizedPipeSettings settings;
};

TEST_F(PipeOptimizationTable, OneRowPerSizedPipeWithItsColumns) {
    SOLVMOD::WritePipeOptimizationTable(OpenModel(), form, {&material, &diameter, &cost, &link, &steps}, rows, settings, 4);
    const platform::ui::Grid& grid = form.GRD_PipeOptOutput;
    ASSERT_EQ(grid.rows(), 3);
    ASSERT_EQ(grid.cols(), 6);
    EXPECT_EQ(grid.tag(), "Pipe Optimization");
    EXPECT_TRUE(grid.enabled());
    EXPECT_EQ(steps.GridColumn, 5);
    const std::vector<std::vector<std::string>> expected = {
        {"4", "Steel - ANSI", "6.000", "1,234.50", "Linked to P12", "+2"},
        {"9", "PVC", "3.000", "10.00", "Not linked", "0"},
    };
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(grid.textMatrix(r, c), expected[r - 1][c]) << r << "," << c;
    EXPECT_EQ(grid.rowData(2), 2);
    EXPECT_EQ(grid.textMatrix(0, 0), "Pipe");
    EXPECT_NE(grid.textMatrix(0, 2).find("(inches)"), std::string::npos);
    EXPECT_EQ(grid.rowHeight(0), std::max(625, grid.headingHeight(0)));  // or what its lines need in the font
    EXPECT_EQ(grid.colData(2), Units::GetUnitIndexInFamily(OpenModel().ModelUnits(), 0, "inches"));
    EXPECT_EQ(grid.colData(1), -1);
    const int tab = form.TBS_OutputPipes.findKey("Pipe Optimized Output Table");
    ASSERT_GE(tab, 1);
    EXPECT_EQ(form.TBS_OutputPipes.tab(tab).caption, "Optimization");
    EXPECT_EQ(form.TBS_OutputPipes.tab(tab).tag, "-4");
}

TEST_F(PipeOptimizationTable, NoTableWithoutOptimizationColumnsRowsOrAfterAGoalSeek) {
    struct Case { const char* what; int16_t level; bool goalSeek; bool columns; bool anyRow; };
    const Case cases[] = {
        {"no optimization", 0, false, true, true},
        {"goal seek", 5, true, true, true},
        {"no column", 5, false, false, true},
        {"no sized pipe", 5, false, true, false},
    };
    for (const Case& c : cases) {
        OutputForm fresh{OpenModel()};
        settings.Level = c.level;
        settings.GoalSeekActive = c.goalSeek;
        SOLVMOD::WritePipeOptimizationTable(OpenModel(), fresh, c.columns ? std::vector<COutputParam*>{&material} : std::vector<COutputParam*>{},
                                            c.anyRow ? rows : std::vector<PipeOptimizationTableRow>{}, settings, 4);
        EXPECT_LT(fresh.TBS_OutputPipes.findKey("Pipe Optimized Output Table"), 1) << c.what;
        EXPECT_NE(fresh.GRD_PipeOptOutput.tag(), "Pipe Optimization") << c.what;
    }
}

class OtherScenarioArchive : public SOLVMOD::OptimizedPipeArchive {
public:
    double FileValue(const SOLVMOD::OptimizedPipeRow& row, int16_t) const override {
        return row.ScenIndex == 2 ? 1.0 : 0.5;
    }
    bool ArchiveText(const SOLVMOD::OptimizedPipeRow&, int16_t, std::string&) const override { return false; }
};

TEST_F(PipeOptimizationTable, MultiScenarioRowsGroupedByPipeInTheirScenarioColours) {
    OtherScenarioArchive archive;
    settings.MultiScenario = true;
    settings.Archive = &archive;
    const std::vector<PipeOptimizationTableRow> multi = {
        {{"   4", 1, 0xFF0000}, {&sized, true, 1, 1, 1}},
        {{"   4", 1, 0x00FF00}, {&sized, false, 2, 2, 1}},
        {{"   9", 2, 0xFF0000}, {&dependent, true, 1, 1, 2}},
    };
    SOLVMOD::WritePipeOptimizationTable(OpenModel(), form, {&diameter}, multi, settings, 4);
    const platform::ui::Grid& grid = form.GRD_PipeOptOutput;
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(1, 1), "6.000");
    EXPECT_EQ(grid.textMatrix(2, 1), "12.000");
    EXPECT_EQ(grid.cellBackColor(2, 1), 0x00FF00);
    EXPECT_EQ(grid.rowOutlineLevel(1), 0);
    EXPECT_EQ(grid.rowOutlineLevel(2), 1);
    EXPECT_EQ(grid.rowOutlineLevel(3), 0);
    EXPECT_TRUE(grid.outlineBar());
}

}  // namespace
