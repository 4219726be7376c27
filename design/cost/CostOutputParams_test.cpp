#include "design/cost/CostOutputParams.h"

#include <gtest/gtest.h>

#include <vector>

#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/SettingsRecords.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace costoutputparams {

using namespace Optimization;

class CostOutputParamsTest : public UnitsTest {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        OUTPUT::BuildOutputParameterCatalogue(model);
        savedControl_ = model.Files().OptimizationControl;
        model.Files().OptimizationControl = OptimizationControlRecord{};
    }
    void TearDown() override { model.Files().OptimizationControl = savedControl_; }

    int16_t displayOrderOfId(int16_t id) {
        return model.Files().CostReportOutputParams.param(OUTPUT::FindCostReportRow(model, id))->DisplayOrder;
    }

private:
    OptimizationControlRecord savedControl_;
};

TEST_F(CostOutputParamsTest, EachObjectiveShowsItsDefaultColumns) {
    const struct {
        int32_t category;
        int32_t costType;
        std::vector<int16_t> shownRows;  // catalogue rows in column order
        std::vector<int16_t> notOfferedIds;
    } cases[] = {
        // Monetary: type, name, material, installation, non-recurring subtotal, maintenance, operation,
        // recurring subtotal, total; downtime is offered but has no default column.
        {10, 0, {1, 2, 3, 4, 5, 6, 8, 9, 10}, {20, 21, 22, 23}},
        // Total flow volume: its quantity column only (downtime, of no objective, is left as it was).
        {11, 11, {1, 2, 11}, {10, 11, 12, 13, 15, 16, 17, 21, 22, 23}},
        {11, 14, {1, 2, 14}, {10, 17, 20, 21, 22}},
        // An objective category no column belongs to keeps the two naming columns.
        {12, 0, {1, 2}, {10, 17, 20, 23}},
    };
    for (const auto& c : cases) {
        OutputControlRecord record;
        record.HighlightOptimized = 0, record.DontShowZeroCost = 0, record.GroupPipeCosts = -1, record.UnitStyle = 2;
        BuildCostOutputParams(model, record, c.category, c.costType);
        EXPECT_EQ(record.CostReportParams.ids(), c.shownRows) << c.category << "/" << c.costType;
        for (int16_t id : c.notOfferedIds) EXPECT_EQ(displayOrderOfId(id), -1) << c.category << " id " << id;
        EXPECT_EQ(record.HighlightOptimized, -1);
        EXPECT_EQ(record.DontShowZeroCost, -1);
        EXPECT_EQ(record.GroupPipeCosts, 0);
        EXPECT_EQ(record.UnitStyle, 0);
    }
    // Switching back to the monetary objective offers the monetary columns again.
    OutputControlRecord record;
    BuildCostOutputParams(model, record, 10, 0);
    EXPECT_EQ(displayOrderOfId(14), 0);  // downtime: offered, not shown
    EXPECT_EQ(displayOrderOfId(17), 9);
}

TEST_F(CostOutputParamsTest, ShownColumnsTakeTheDefaultUnitsOfTheUnitSystem) {
    OutputControlRecord record;
    BuildCostOutputParams(model, record, 11, 13);
    const COutputParam& weight = *model.Files().CostReportOutputParams.param(13);
    EXPECT_EQ(weight.DisplayOrder, 3);
    EXPECT_EQ(weight.Units, Units::GetDefaultUnit(28, preferences.UnitSystem));
    EXPECT_NE(weight.Units, "None");
    EXPECT_EQ(model.Files().CostReportOutputParams.param(1)->Units, "None");  // a text column has no units
}

TEST_F(CostOutputParamsTest, CurrentObjectiveComesFromTheOptimizationControl) {
    model.Files().OptimizationControl.ObjectiveCategory = 11;
    model.Files().OptimizationControl.NumObjectiveCostTypes = 1;
    model.Files().OptimizationControl.ObjectiveCostTypes[1] = 12;
    CostOutputParamsSetUp setUp{model};
    OutputControlRecord record;
    setUp.BuildCostOutputParams(record);
    EXPECT_EQ(record.CostReportParams.ids(), (std::vector<int16_t>{1, 2, 12}));

    model.Files().OptimizationControl.ObjectiveCategory = 0;  // none chosen: monetary
    BuildCostOutputParams(model, record);
    EXPECT_EQ(record.CostReportParams.Count, 9);
}

}  // namespace costoutputparams
