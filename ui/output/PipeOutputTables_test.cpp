#include "ui/output/PipeOutputTables.h"

#include "files/OutputControl.h"
#include "platform/Link.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::PipeOutputRow;

// Pipes 1 and 2; the second row's pipe is missing from the model.
class SolvedPipes : public SOLVMOD::PipeTableSource {
public:
    std::vector<std::string> Texts(int16_t) const override { return {"Header", "N/A"}; }
    std::vector<double> Values(int16_t id, const std::string&) const override {
        if (id == 89) return {123456.0, -0.9e30};
        return {2.0, -0.9e30};
    }
    std::vector<double> ComponentValues(int16_t, int component) const override {
        return component == 1 ? std::vector<double>{0.75, -0.9e30} : std::vector<double>{0.25, -0.9e30};
    }
};

class PipeOutputTables : public UnitsTest {
protected:
    PipeOutputTables() {
        form.Show();
        auto make = [](COutputParam& p, int16_t id, int16_t textOnly, const char* header) {
            p.ID = id;
            p.TextOnlyOutput = textOnly;
            p.UnitType = -1;
            p.HeaderText(header);
        };
        make(flow, 4, 0, "Mass Flow");
        flow.Units = "lbm/sec";
        make(reynolds, 89, 0, "Re Avg.");
        make(reynoldsInlet, 87, 0, "Re In");
        make(name, 114, -1, "Name");
        make(fraction, 56, 0, "Mass Fraction");
        fraction.Units = "percent";
    }
    OutputForm form{OpenModel()};
    // The run the window shows.
    SOLVMOD::OpenModelRun shownRun;
    COutputParam flow, reynolds, reynoldsInlet, name, fraction;
    SolvedPipes source;
    const std::vector<PipeOutputRow> rows = {{"1", 1, -1}, {"2", 0, -1}};
};

TEST_F(PipeOutputTables, ReynoldsAverageInExponentFormAndMissingPipesAsNA) {
    SOLVMOD::FillPipeOutputTables(form, shownRun.solveParts(), {&name, &reynolds, &fraction, &flow}, rows, source, {});
    const platform::ui::Grid& grid = form.GRD_PipeOutput;
    ASSERT_EQ(grid.cols(), 4);
    EXPECT_EQ(fraction.GridColumn, 0);
    EXPECT_EQ(grid.textMatrix(1, 2), "1.235E+05");
    EXPECT_EQ(grid.textMatrix(2, 2), "N/A");
    EXPECT_EQ(grid.textMatrix(1, 1), "Header");
    EXPECT_EQ(grid.tag(), "Pipe Output");
    EXPECT_EQ(form.TBS_OutputPipes.tab(1).key, "Pipe Output Table");
    EXPECT_EQ(form.TBS_OutputPipes.tab(2).tag, "-1");
    EXPECT_LT(form.TBS_OutputPipes.findKey("Composition"), 1);  // a single-component fluid
}

TEST_F(PipeOutputTables, CompositionColumnsForThreeComponentsAndMassFlow) {
    SOLVMOD::PipeTableSettings settings;
    settings.Components = {"methane", "ethane", "propane"};
    SOLVMOD::FillPipeOutputTables(form, shownRun.solveParts(), {&name, &flow, &fraction}, rows, source, settings);
    const platform::ui::Grid& grid = form.GRD_PipeComposition;
    // Name, total and three component flows, three fractions.
    ASSERT_EQ(grid.cols(), 1 + 1 + 4 + 3);
    EXPECT_EQ(grid.textMatrix(0, 2), "Mass Flow\r\nTotal\r\n(lbm/sec)");
    EXPECT_EQ(grid.textMatrix(0, 3), "Mass Flow\r\nMethane\r\n(lbm/sec)");
    EXPECT_EQ(grid.textMatrix(1, 3), "1.500");
    EXPECT_EQ(grid.textMatrix(1, 4), "0.5000");
    EXPECT_EQ(grid.textMatrix(2, 3), "N/A");
    EXPECT_EQ(grid.textMatrix(1, 6), "75.00");
    const int tab = form.TBS_OutputPipes.findKey("Composition");
    ASSERT_GE(tab, 1);
    EXPECT_EQ(form.TBS_OutputPipes.tab(tab).tag, "-2");
}

TEST_F(PipeOutputTables, ConcentrationsOnlyGiveNoPipeTableButAComposition) {
    SOLVMOD::PipeTableSettings settings;
    settings.Components = {"methane", "ethane"};
    SOLVMOD::FillPipeOutputTables(form, shownRun.solveParts(), {&fraction}, rows, source, settings);
    EXPECT_LT(form.TBS_OutputPipes.findKey("Pipe Output Table"), 1);
    EXPECT_GE(form.TBS_OutputPipes.findKey("Composition"), 1);
}

TEST_F(PipeOutputTables, NoRowsNoTabs) {
    SOLVMOD::FillPipeOutputTables(form, shownRun.solveParts(), {&flow}, {}, source, {});
    EXPECT_EQ(form.TBS_OutputPipes.count(), 0);
}

// Fills each grid to the size asked and records the pipe order and the run (by its network) it was given.
class SizedTables : public SOLVMOD::PipeConstraintAndCostTables {
public:
    bool HasPipeConstraintSets(const Model&) const override { return constraintSets; }
    void FillPipeConstraintTable(platform::ui::Grid& grid, const SOLVMOD::NetworkRun& run,
                                 const std::vector<int32_t>& order) override {
        fill(grid, constraintRows, constraintCols);
        constraintOrder = order;
        constraintRun = &run.net;
    }
    void FillPipeCostTable(const Model&, platform::ui::Grid& grid, const std::vector<int32_t>& order) override {
        fill(grid, costRows, costCols);
        costOrder = order;
    }
    static void fill(platform::ui::Grid& grid, int rows, int cols) {
        grid.setRows(rows);
        grid.setCols(cols);
        grid.setVisible(true);
    }
    bool constraintSets = true;
    int constraintRows = 3, constraintCols = 4, costRows = 3, costCols = 5;
    std::vector<int32_t> constraintOrder, costOrder;
    const SOLVMOD::SetupNetwork* constraintRun = nullptr;
};

TEST_F(PipeOutputTables, ConstraintAndDatabaseSourceTabsOnlyForFilledTables) {
    struct Case {
        const char* what;
        bool sets;
        int constraintRows, costCols;
        bool constraintTab, costTab;
    };
    const Case cases[] = {
        {"both filled", true, 3, 5, true, true},
        {"no constraint sets", false, 3, 5, false, true},
        {"constraint header row only", true, 1, 5, false, true},
        {"cost table without data columns", true, 3, 1, true, false},
    };
    for (const Case& c : cases) {
        SizedTables tables;
        tables.constraintSets = c.sets;
        tables.constraintRows = c.constraintRows;
        tables.costCols = c.costCols;
        Link<SOLVMOD::PipeConstraintAndCostTables>::Scoped link(&tables);
        SOLVMOD::PipeTableSettings settings;
        settings.PipeOrder = {2, 1, 3};
        OutputForm shown{OpenModel()};
        shown.Show();
        SOLVMOD::FillPipeOutputTables(shown, shownRun.solveParts(), {&flow}, rows, source, settings);
        const platform::ui::TabStrip& tabs = shown.TBS_OutputPipes;
        const int constraintTab = tabs.findKey("Pipe Constraints"), costTab = tabs.findKey("Database Sources");
        EXPECT_EQ(constraintTab >= 1, c.constraintTab) << c.what;
        EXPECT_EQ(costTab >= 1, c.costTab) << c.what;
        EXPECT_EQ(shown.GRD_PipeConstraints.visible(), c.constraintTab) << c.what;
        EXPECT_EQ(shown.GRD_PipeDBSource.visible(), c.costTab) << c.what;
        if (constraintTab >= 1) {
            EXPECT_EQ(tabs.tab(constraintTab).tag, "-3") << c.what;
        }
        // Constraints come before the database sources, after the two tabs of the pipe table.
        if (costTab >= 1) {
            EXPECT_EQ(tabs.tab(costTab).tag, "-5") << c.what;
            EXPECT_EQ(costTab, c.constraintTab ? 4 : 3) << c.what;
        }
        EXPECT_EQ(tables.costOrder, settings.PipeOrder) << c.what;
        EXPECT_EQ(tables.constraintOrder, c.sets ? settings.PipeOrder : std::vector<int32_t>{}) << c.what;
        // The constraint table is that of the run the window is handed.
        EXPECT_EQ(tables.constraintRun, c.sets ? &shownRun.network() : nullptr) << c.what;
    }
}

TEST_F(PipeOutputTables, WithoutTheCostSubsystemNeitherTableIsShown) {
    SOLVMOD::FillPipeOutputTables(form, shownRun.solveParts(), {&flow}, rows, source, {});
    EXPECT_LT(form.TBS_OutputPipes.findKey("Pipe Constraints"), 1);
    EXPECT_LT(form.TBS_OutputPipes.findKey("Database Sources"), 1);
    EXPECT_FALSE(form.GRD_PipeConstraints.visible());
    EXPECT_FALSE(form.GRD_PipeDBSource.visible());
}

}  // namespace
