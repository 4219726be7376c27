/*
 * Builds the junction tables into real output forms from fixed result values and reads back the
 * grids and tab strips. A stub source supplies the same three values for a parameter whatever rows
 * are asked for, with the middle one unsolved. A second stub stands for the constraint and cost
 * subsystem and is registered through a scoped link, so the tests that do not register it also
 * cover the case of no subsystem. Default settings rebuild the tabs, which the tab tests rely on.
 */
#include "ui/output/JunctionOutputTables.h"

#include "files/OutputControl.h"
#include "platform/Link.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "model/junctions/JctType.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SOLVMOD::JunctionOutputRow;

// Result source with three entries in row order, whatever parameter is asked for. Tests with fewer
// rows use the leading entries.
class Solved : public SOLVMOD::JunctionTableSource {
public:
    std::vector<std::string> Texts(int16_t) const override { return {"Feed", "Split", "Mystery"}; }
    // The second value, -0.8e30, is the one the tables print as "No Solution".
    std::vector<double> Values(int16_t, const std::string&) const override { return {101.25, -0.8e30, 99.5}; }
};

// Supplies a shown form and three parameters: a number column, a text column and a concentration,
// which belongs to the composition table and gets no column in the main one.
class JunctionOutputTables : public UnitsTest {
protected:
    JunctionOutputTables() {
        form.Show();
        pressure.ID = 3;
        pressure.UnitType = -1;
        pressure.Units = "psia";
        pressure.HeaderText("P Stag. In");
        name.ID = 40;
        // Any value other than 0 marks a text column, which the tables left-align.
        name.TextOnlyOutput = -1;
        name.UnitType = -1;
        name.HeaderText("Name");
        concentration.ID = 31;
        // A column number left from before, so that a test can see the build reset it to 0.
        concentration.GridColumn = 7;
    }
    OutputForm form{OpenModel()};
    // The run the window shows.
    SOLVMOD::OpenModelRun shownRun;
    COutputParam pressure, name, concentration;
    Solved source;
};

// Checks how three rows are spread: all of them in grid 0, and those of types 1 and 7 also in
// their own grids.
TEST_F(JunctionOutputTables, RowsGoToTheAllTableAndToTheirTypesTableWhenItExists) {
    // The third row's junction is a three-way valve, a type with no table of its own.
    const std::vector<JunctionOutputRow> rows = {{1, 1, "1"}, {2, 7, "2"}, {3, 27, "5"}};
    SOLVMOD::BuildJunctionOutputTables(form, shownRun.solveParts(), {&concentration, &pressure, &name}, rows, source, {});
    // The concentration comes first in the order but takes no main column, so pressure gets column
    // 1 and name column 2.
    EXPECT_EQ(concentration.GridColumn, 0);
    EXPECT_EQ(pressure.GridColumn, 1);
    EXPECT_EQ(name.GridColumn, 2);
    const platform::ui::Grid& all = *form.GRD_JunctionOutput(0);
    // One heading row and three junction rows.
    ASSERT_EQ(all.rows(), 4);
    EXPECT_EQ(all.textMatrix(1, 1), "101.25");  // aligned with 99.50 of the same column
    EXPECT_EQ(all.textMatrix(2, 1), "No Solution");
    EXPECT_EQ(all.textMatrix(3, 2), "Mystery");
    // The row data is the junction index 3, not the label "5" shown for that junction.
    EXPECT_EQ(all.rowData(3), 3);
    EXPECT_EQ(form.GRD_JunctionOutput(1)->rows(), 2);
    EXPECT_EQ(form.GRD_JunctionOutput(7)->rows(), 2);
    // Junction 2 is the second row of the all-junction table but the first row of type 7's grid,
    // so its name must move with it.
    EXPECT_EQ(form.GRD_JunctionOutput(7)->textMatrix(1, 2), "Split");
    EXPECT_EQ(form.GRD_JunctionOutput(27), nullptr);
    EXPECT_EQ(form.GRD_JunctionOutput(7)->tag(), OutputForm::GridTagJctAll(7));
    EXPECT_EQ(form.GRD_JunctionOutput(7)->textMatrix(0, 1), all.textMatrix(0, 1));
}

// Fills each constraint set's grid and the cost grid to the size asked, recording the junction order given and
// the run (by its network) each constraint table was filled from.
class SizedJunctionTables : public SOLVMOD::JunctionConstraintAndCostTables {
public:
    // A set exists when the test case lists it, which decides both whether a tab is added and
    // whether the table is filled.
    bool HasJunctionConstraintSets(const Model&, int16_t set) const override { return std::count(sets.begin(), sets.end(), set) > 0; }
    void FillJunctionConstraintTable(platform::ui::Grid& grid, const SOLVMOD::NetworkRun& run, int16_t set,
                                     const std::vector<int32_t>& order) override {
        // One row is the heading alone, which the build treats as an empty table; three rows count
        // as filled.
        grid.setRows(set == headerOnlySet ? 1 : 3);
        grid.setCols(4);
        grid.setVisible(true);
        filled.push_back(set);
        lastOrder = order;
        // Stores the address of the network, so the test can check that it is the very same run
        // and not an equal one.
        runs.push_back(&run.net);
    }
    void FillJunctionCostTable(const Model&, platform::ui::Grid& grid, const std::vector<int32_t>& order) override {
        grid.setRows(costRows);
        grid.setCols(5);
        grid.setVisible(true);
        // Overwrites what the constraint tables recorded. The cost table is filled last, so
        // lastOrder ends up as the order given to it.
        lastOrder = order;
    }
    std::vector<int16_t> sets;
    // -1 matches none of the sets, so every set is filled with data rows.
    int16_t headerOnlySet = -1;
    int costRows = 3;
    std::vector<int16_t> filled;
    std::vector<int32_t> lastOrder;
    std::vector<const SOLVMOD::SetupNetwork*> runs;
};

// Runs each case on its own form and compares the tabs that remain, the visible grids, the
// junction order and the run passed on.
TEST_F(JunctionOutputTables, ConstraintAndDatabaseSourceTabsOnlyForFilledTables) {
    struct Case {
        const char* what;
        std::vector<int16_t> sets;
        int16_t headerOnlySet;
        int costRows;
        std::vector<std::string> keys;  // the tabs after "All Junctions", before the type tables
    };
    // In the third case tabs are first added for sets 17 and 0 and for the sources. Set 17 then
    // comes back with one row, so "Comp Constraints" is removed and two tabs remain. In the last
    // case the cost table has one row, so its tab goes as well.
    const Case cases[] = {
        {"every set", {0, 9, 17}, -1, 3, {"Comp Constraints", "CV Constraints", "Jct Constraints", "Database Sources"}},
        {"control valves only", {9}, -1, 3, {"CV Constraints", "Database Sources"}},
        {"compressor table with its header only", {17, 0}, 17, 3, {"Jct Constraints", "Database Sources"}},
        {"no sets, empty cost table", {}, -1, 1, {}},
    };
    const std::vector<JunctionOutputRow> rows = {{1, 1, "1"}, {2, 7, "2"}};
    for (const Case& c : cases) {
        SizedJunctionTables tables;
        tables.sets = c.sets;
        tables.headerOnlySet = c.headerOnlySet;
        tables.costRows = c.costRows;
        // The registration lasts for one pass of the loop. It is declared after tables and so ends
        // before the object it points to is destroyed.
        Link<SOLVMOD::JunctionConstraintAndCostTables>::Scoped link(&tables);
        SOLVMOD::JunctionTableSettings settings;
        // The reverse of the order in rows, so passing on the row order by mistake would fail the
        // test.
        settings.JctOrder = {2, 1};
        // A new form for each case keeps tabs and visible grids of the previous case out of the
        // comparison.
        OutputForm shown{OpenModel()};
        shown.Show();
        SOLVMOD::BuildJunctionOutputTables(shown, shownRun.solveParts(), {&pressure}, rows, source, settings);
        const platform::ui::TabStrip& tabs = shown.TBS_OutputJunctions;
        std::vector<std::string> keys;
        // Tab 1 is the all-junction table. The type tabs are recognised by " Table" in their keys
        // and left out, which leaves the constraint and source tabs in strip order.
        for (int t = 2; t <= tabs.count(); ++t)
            if (tabs.tab(t).key.find(" Table") == std::string::npos) keys.push_back(tabs.tab(t).key);
        EXPECT_EQ(keys, c.keys) << c.what;
        for (int16_t set : {17, 9, 0}) {
            const bool kept = std::count(c.sets.begin(), c.sets.end(), set) > 0 && set != c.headerOnlySet;
            EXPECT_EQ(shown.GRD_JctConstraints(set)->visible(), kept) << c.what << " set " << set;
        }
        EXPECT_EQ(shown.GRD_JunctionDBSource.visible(), c.costRows > 1) << c.what;
        EXPECT_EQ(tables.lastOrder, settings.JctOrder) << c.what;
        // Every constraint table is that of the run the window is handed.
        EXPECT_EQ(tables.runs, std::vector<const SOLVMOD::SetupNetwork*>(c.sets.size(), &shownRun.network())) << c.what;
    }
    const int cv = form.TBS_OutputJunctions.findKey("CV Constraints");
    EXPECT_LT(cv, 1);  // nothing registered for the fixture's own form
}

// With nothing registered the link is null, so the source tab must be absent and the cost grid and
// all three constraint grids hidden.
TEST_F(JunctionOutputTables, WithoutTheCostSubsystemNoConstraintOrSourceTable) {
    SOLVMOD::BuildJunctionOutputTables(form, shownRun.solveParts(), {&pressure}, {{1, 1, "1"}}, source, {});
    EXPECT_LT(form.TBS_OutputJunctions.findKey("Database Sources"), 1);
    EXPECT_FALSE(form.GRD_JunctionDBSource.visible());
    for (int16_t set : {17, 9, 0}) EXPECT_FALSE(form.GRD_JctConstraints(set)->visible()) << set;
}

// The label heading is built from three lines: "Time:", the step's time and the label. The last
// line is "Jct" in the all-junction table and the type name in a type's table.
TEST_F(JunctionOutputTables, ATimeStepNamesItsTimeAboveTheLabelColumn) {
    SOLVMOD::JunctionTableSettings settings;
    settings.StepTimeText = "11.5";
    SOLVMOD::BuildJunctionOutputTables(form, shownRun.solveParts(), {&pressure}, {{1, 1, "1"}}, source, settings);
    EXPECT_EQ(form.GRD_JunctionOutput(0)->textMatrix(0, 0), "Time:\r\n11.5\r\nJct");
    EXPECT_EQ(form.GRD_JunctionOutput(1)->textMatrix(0, 0), "Time:\r\n11.5\r\n" + COMPDATA::GetJunctionTypeName(1));
}

TEST_F(JunctionOutputTables, OnlyConcentrationColumnsBuildNoTable) {
    SOLVMOD::BuildJunctionOutputTables(form, shownRun.solveParts(), {&concentration}, {{1, 1, "1"}}, source, {});
    // The one row is the heading row: the main table has no columns here, so its grid is not
    // filled.
    EXPECT_EQ(form.GRD_JunctionOutput(0)->rows(), 1);
}

// Two species; the second junction has no solution.
class SolvedMixture : public Solved {
public:
    // The fractions of the two species add up to 1 for the first junction: 0.8 and 0.2 for id 31,
    // 0.9 and 0.1 for other ids. The second junction is unsolved for both species.
    std::vector<double> ComponentValues(int16_t id, int species) const override {
        const double first = id == 31 ? 0.8 : 0.9;
        return species == 1 ? std::vector<double>{first, -0.8e30, 0.5} : std::vector<double>{1.0 - first, -0.8e30, 0.5};
    }
};

// Column 0 is the label, 1 and 2 mass for each species, 3 the name, 4 and 5 mole for each species.
// Pressure is in the order too but gets no column here.
TEST_F(JunctionOutputTables, CompositionTableHasNamesAndOneColumnPerSpecies) {
    SolvedMixture mixture;
    COutputParam mole;
    mole.ID = 32;
    mole.Units = "Percent";
    mole.HeaderText("Mole Conc.");
    concentration.Units = "Decimal";
    concentration.HeaderText("Mass Conc.");
    SOLVMOD::JunctionTableSettings settings;
    settings.Components = {"methane", "nitrogen"};
    const std::vector<JunctionOutputRow> rows = {{1, 1, "1"}, {2, 7, "2"}, {3, 27, "5"}};
    SOLVMOD::BuildJunctionOutputTables(form, shownRun.solveParts(), {&concentration, &pressure, &name, &mole}, rows, mixture, settings);
    const platform::ui::Grid& grid = form.GRD_JctComposition;
    ASSERT_EQ(grid.rows(), 4);
    ASSERT_EQ(grid.cols(), 1 + 2 + 1 + 2);  // label, mass per species, name, mole per species
    EXPECT_EQ(grid.textMatrix(0, 0), "Jct");
    EXPECT_EQ(grid.textMatrix(0, 1), "Mass Conc.\r\nMethane\r\n(Decimal)");
    EXPECT_EQ(grid.textMatrix(0, 5), "Mole Conc.\r\nNitrogen\r\n(Percent)");
    EXPECT_EQ(grid.textMatrix(1, 0), "1");
    EXPECT_EQ(grid.textMatrix(1, 1), "0.8000");
    // The first species' mole fraction of 0.9 is shown in percent, while the mass fraction of 0.8
    // stays decimal as its parameter asks.
    EXPECT_EQ(grid.textMatrix(1, 4), "90.00");
    EXPECT_EQ(grid.textMatrix(2, 1), "No Solution");
    EXPECT_EQ(grid.textMatrix(3, 3), "Mystery");
    EXPECT_EQ(grid.rowData(2), 2);
    // Column 5 is the second species of the mole concentration and carries that parameter's id,
    // 32.
    EXPECT_EQ(grid.colData(5), 32);
    EXPECT_EQ(grid.tag(), OutputForm::GridTagJctComposition());
    const int tab = form.TBS_OutputJunctions.findKey("Composition");
    ASSERT_GE(tab, 1);
    EXPECT_EQ(form.TBS_OutputJunctions.tab(tab).tag, "-2");
    // Built again, the table keeps one tab.
    SOLVMOD::BuildJunctionOutputTables(form, shownRun.solveParts(), {&concentration, &name}, rows, mixture, settings);
    int compositionTabs = 0;
    for (int t = 1; t <= form.TBS_OutputJunctions.count(); ++t)
        compositionTabs += form.TBS_OutputJunctions.tab(t).key == "Composition" ? 1 : 0;
    EXPECT_EQ(compositionTabs, 1);
}

// One species gives no composition table even with a concentration in the order. Two species give
// one even when the order has no column for the main table.
TEST_F(JunctionOutputTables, NoCompositionForOneSpeciesButOnlyConcentrationsStillBuildIt) {
    SolvedMixture mixture;
    SOLVMOD::JunctionTableSettings settings;
    settings.Components = {"air"};
    const std::vector<JunctionOutputRow> rows = {{1, 1, "1"}};
    SOLVMOD::BuildJunctionOutputTables(form, shownRun.solveParts(), {&concentration, &name}, rows, mixture, settings);
    EXPECT_LT(form.TBS_OutputJunctions.findKey("Composition"), 1);
    EXPECT_EQ(concentration.GridColumn, 0);
    settings.Components = {"air", "water"};
    // The first form already carries the main table's tag from the build above, so the tag check
    // needs a form that has not been filled.
    OutputForm fresh{OpenModel()};
    fresh.Show();
    SOLVMOD::BuildJunctionOutputTables(fresh, shownRun.solveParts(), {&concentration}, rows, mixture, settings);
    EXPECT_NE(fresh.GRD_JunctionOutput(0)->tag(), OutputForm::GridTagJct());  // no column for the main table
    // The label column and one column for each of the two species.
    EXPECT_EQ(fresh.GRD_JctComposition.cols(), 3);
}

// Type 7 comes first and twice in the rows, so the test shows that a type gets one tab and that
// type tabs follow their names, not the rows. The loss tab depends on a loss parameter being in
// the order.
TEST_F(JunctionOutputTables, TabsForAllJunctionsLossesAndEachShownTypeInNameOrder) {
    COutputParam loss;
    loss.ID = 38;
    loss.UnitType = -1;
    loss.HeaderText("K");
    // Types 7 and 1 have tables; the three-way valve (27) has none.
    const std::vector<JunctionOutputRow> rows = {{1, 7, "1"}, {2, 1, "2"}, {3, 27, "5"}, {4, 7, "6"}};
    struct Case { std::vector<COutputParam*> order; bool lossTab; };
    for (const Case& c : {Case{{&pressure}, false}, Case{{&pressure, &loss}, true}}) {
        OutputForm fresh{OpenModel()};
        fresh.Show();
        SOLVMOD::BuildJunctionOutputTables(fresh, shownRun.solveParts(), c.order, rows, source, {});
        const platform::ui::TabStrip& strip = fresh.TBS_OutputJunctions;
        ASSERT_GE(strip.count(), 1);
        EXPECT_EQ(strip.tab(1).key, "All Junction Table");
        EXPECT_EQ(strip.tab(1).tag, "0");
        EXPECT_EQ(strip.findKey("Junction Loss Table") >= 1, c.lossTab);
        std::vector<std::string> typeTabs;
        // A type tab's tag is its type code as text, which tells it apart from the all-junction
        // tab with tag "0".
        for (int t = 1; t <= strip.count(); ++t)
            if (strip.tab(t).tag == "1" || strip.tab(t).tag == "7") typeTabs.push_back(strip.tab(t).key);
        std::vector<std::string> expected = {COMPDATA::GetJunctionTypeName(1) + " Table",
                                             COMPDATA::GetJunctionTypeName(7) + " Table"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(typeTabs, expected);
        // The all-junction tab, the loss tab if there is one, and two type tabs. No subsystem is
        // registered, so no constraint or source tabs add to the count.
        EXPECT_EQ(strip.count(), 1 + (c.lossTab ? 1 : 0) + 2);
    }
}

}  // namespace
