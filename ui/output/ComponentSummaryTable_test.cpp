#include "ui/output/ComponentSummaryTable.h"

#include "files/OutputControl.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SOLVMOD::SummaryRow;

class ValveResults : public SOLVMOD::SummarySource {
public:
    std::vector<std::string> Texts(int16_t) const override { return {"PRV", "CHECK", "THREE-WAY"}; }
    std::vector<double> Values(int16_t, const std::string&) const override { return {12.5, 0.0, -0.9e30}; }
};

class ComponentSummaryTable : public UnitsTest {
protected:
    ComponentSummaryTable() {
        form.Show();
        type.ID = 1;
        type.TextOnlyOutput = -1;
        type.UnitType = -1;
        type.HeaderText("Valve Type");
        drop.ID = 4;
        drop.UnitType = -1;
        drop.Units = "psid";
        drop.HeaderText("dP Stag.");
    }
    OutputForm form{OpenModel()};
    COutputParam type, drop;
    ValveResults source;
    const std::vector<SummaryRow> rows = {{"3", 3, -1}, {"5", 5, -1}, {"*9", 9, -1}};
};

TEST_F(ComponentSummaryTable, ValveSummaryRowsWordsAndMarkers) {
    SOLVMOD::FillComponentSummary(form, SOLVMOD::SummaryMember::Valve, {&type, &drop}, rows, source, {});
    const platform::ui::Grid& grid = *form.GRD_Summary(3);
    ASSERT_EQ(grid.rows(), 4);
    ASSERT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.tag(), "Valve Summary");
    EXPECT_EQ(grid.textMatrix(1, 1), "PRV");
    EXPECT_EQ(grid.textMatrix(1, 2), "12.50");
    EXPECT_EQ(grid.textMatrix(3, 0), "*9");
    EXPECT_EQ(grid.textMatrix(3, 2), "N/A");
    EXPECT_EQ(grid.rowData(3), 9);
    EXPECT_EQ(grid.rowHeight(0), std::max(625, grid.headingHeight(0)));  // or what its lines need in the font
    EXPECT_EQ(drop.GridColumn, 2);
    EXPECT_GE(form.TBS_OutputGeneral.findKey("Valve Summary"), 1);
}

TEST_F(ComponentSummaryTable, EmptyValveListHidesBothValveGrids) {
    form.GRD_Summary(3)->setVisible(true);
    form.GRD_Summary(4)->setVisible(true);
    SOLVMOD::FillComponentSummary(form, SOLVMOD::SummaryMember::Valve, {}, rows, source, {});
    EXPECT_FALSE(form.GRD_Summary(3)->visible());
    EXPECT_FALSE(form.GRD_Summary(4)->visible());
    EXPECT_EQ(form.TBS_OutputGeneral.count(), 0);
}

TEST_F(ComponentSummaryTable, MultiScenarioRowsGroupByComponentInScenarioColours) {
    SOLVMOD::SummarySettings settings;
    settings.MultiScenario = true;
    settings.StepTimeText = "0";
    const std::vector<SummaryRow> scenarioRows = {{"   3", 3, 0xFF0000}, {"   3", 3, 0x00FF00}, {"   5", 5, 0xFF0000}};
    SOLVMOD::FillComponentSummary(form, SOLVMOD::SummaryMember::Tank, {&drop}, scenarioRows, source, settings);
    const platform::ui::Grid& grid = *form.GRD_Summary(7);
    EXPECT_TRUE(grid.isSubtotal(1));
    EXPECT_FALSE(grid.isSubtotal(2));
    EXPECT_TRUE(grid.isSubtotal(3));
    EXPECT_EQ(grid.cell(3, 0).border.top, 1);
    EXPECT_EQ(grid.cell(2, 0).border.top, 0);
    EXPECT_EQ(grid.cellBackColor(2, 1), 0x00FF00);
    EXPECT_EQ(grid.textMatrix(0, 0), "Time:\r\n0\r\nJct");
}

TEST_F(ComponentSummaryTable, SteadyModelsRemoveTheTransientCompanion) {
    form.TBS_OutputGeneral.Add(-1, "Tank Transient", "Reservoir Transient");
    form.GRD_Summary(8)->setVisible(true);
    SOLVMOD::RemoveTransientCompanion(form, SOLVMOD::SummaryMember::Tank);
    EXPECT_LT(form.TBS_OutputGeneral.findKey("Tank Transient"), 1);
    EXPECT_FALSE(form.GRD_Summary(8)->visible());
}

}  // namespace
