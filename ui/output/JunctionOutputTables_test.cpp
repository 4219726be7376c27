#include "ui/output/JunctionOutputTables.h"

#include "files/OutputControl.h"
#include "model/junctions/JctType.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::JunctionOutputRow;

class Solved : public SOLVMOD::JunctionTableSource {
public:
    std::vector<std::string> Texts(int16_t) const override { return {"Feed", "Split", "Mystery"}; }
    std::vector<double> Values(int16_t, const std::string&) const override { return {101.25, -0.8e30, 99.5}; }
};

class JunctionOutputTables : public UnitsTest {
protected:
    JunctionOutputTables() {
        form.Show();
        pressure.ID = 3;
        pressure.UnitType = -1;
        pressure.Units = "psia";
        pressure.HeaderText("P Stag. In");
        name.ID = 40;
        name.TextOnlyOutput = -1;
        name.UnitType = -1;
        name.HeaderText("Name");
        concentration.ID = 31;
        concentration.GridColumn = 7;
    }
    OutputForm form;
    COutputParam pressure, name, concentration;
    Solved source;
};

TEST_F(JunctionOutputTables, RowsGoToTheAllTableAndToTheirTypesTableWhenItExists) {
    // The third row's junction is a three-way valve, a type with no table of its own.
    const std::vector<JunctionOutputRow> rows = {{1, 1, "1"}, {2, 7, "2"}, {3, 27, "5"}};
    SOLVMOD::BuildJunctionOutputTables(form, {&concentration, &pressure, &name}, rows, source, {});
    EXPECT_EQ(concentration.GridColumn, 0);
    EXPECT_EQ(pressure.GridColumn, 1);
    EXPECT_EQ(name.GridColumn, 2);
    const platform::ui::Grid& all = *form.GRD_JunctionOutput(0);
    ASSERT_EQ(all.rows(), 4);
    EXPECT_EQ(all.textMatrix(1, 1), "101.25");  // aligned with 99.50 of the same column
    EXPECT_EQ(all.textMatrix(2, 1), "No Solution");
    EXPECT_EQ(all.textMatrix(3, 2), "Mystery");
    EXPECT_EQ(all.rowData(3), 3);
    EXPECT_EQ(form.GRD_JunctionOutput(1)->rows(), 2);
    EXPECT_EQ(form.GRD_JunctionOutput(7)->rows(), 2);
    EXPECT_EQ(form.GRD_JunctionOutput(7)->textMatrix(1, 2), "Split");
    EXPECT_EQ(form.GRD_JunctionOutput(27), nullptr);
    EXPECT_EQ(form.GRD_JunctionOutput(7)->tag(), OutputForm::GridTagJctAll(7));
    EXPECT_EQ(form.GRD_JunctionOutput(7)->textMatrix(0, 1), all.textMatrix(0, 1));
}

TEST_F(JunctionOutputTables, ATimeStepNamesItsTimeAboveTheLabelColumn) {
    SOLVMOD::JunctionTableSettings settings;
    settings.StepTimeText = "11.5";
    SOLVMOD::BuildJunctionOutputTables(form, {&pressure}, {{1, 1, "1"}}, source, settings);
    EXPECT_EQ(form.GRD_JunctionOutput(0)->textMatrix(0, 0), "Time:\r\n11.5\r\nJct");
    EXPECT_EQ(form.GRD_JunctionOutput(1)->textMatrix(0, 0), "Time:\r\n11.5\r\n" + COMPDATA::GetJunctionTypeName(1));
}

TEST_F(JunctionOutputTables, OnlyConcentrationColumnsBuildNoTable) {
    SOLVMOD::BuildJunctionOutputTables(form, {&concentration}, {{1, 1, "1"}}, source, {});
    EXPECT_EQ(form.GRD_JunctionOutput(0)->rows(), 1);
}

}  // namespace
