// The junction grid's action lists: which rows offer only "Replace With" for a template junction.
#include "ui/common/GlobalEditGrid.h"

#include <gtest/gtest.h>

#include <memory>

#include "files/Model.h"
#include "foundation/ChangeCodes.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "testsupport/ModelOfItsOwn.h"

namespace global_edit_grid_test {

using namespace platform::ui;

// Builds a grid with a heading in row 0 and two parameter rows of kind 3, whose values are "0" in
// row 1 and "2" in row 2. The tests pass the kind to Restricted themselves, so row 1 also serves
// for the other kinds, which do not read the row.
class JctRules : public ::testing::Test {
protected:
    JctRules() {
        grid.setCols(5);
        // No fixed rows and no rows at all to begin with, so the heading added first becomes row
        // 0.
        grid.setFixedRows(0);
        grid.setRows(0);
        CommonControls::AddGlobalEditGroupRow(grid, "Optimization", "0", 0);
        CommonControls::AddGlobalEditParamRow(grid, "# Constraints", "0", "3", 40, "Replace With");
        CommonControls::AddGlobalEditParamRow(grid, "# Constraints", "2", "3", 41, "Replace With");
    }
    // Declared before the grid, which takes its address and is destroyed first.
    Form form{"GridHost", "Grid"};
    Grid grid{&form, "GRD_Changes"};
    CJctCommon templateJct;
};

TEST_F(JctRules, EachKindIsRestrictedWhenTheTemplateHasNothingToAdd) {
    JctEditGridRules rules(OpenModel(), &templateJct);
    templateJct.ShowNameNum = 0;
    templateJct.InitialPressure = 0;
    // A negative temperature counts as not set, just like the zero pressure above.
    templateJct.InitialTemperature = -5;
    struct Case {
        int16_t kind;
        int row;
        bool restricted;
    };
    // Kind 3 appears twice because its answer follows the row's value: restricted at "0", free at
    // "2".
    const Case cases[] = {{1, 1, true}, {2, 1, true}, {3, 1, true}, {3, 2, false}, {4, 1, true},
                          {5, 1, true}, {6, 1, true}, {7, 1, true}};
    for (const Case& c : cases) EXPECT_EQ(rules.Restricted(grid, c.row, c.kind), c.restricted) << c.kind << "/" << c.row;
    templateJct.ShowNameNum = 1;
    templateJct.Notes = "n";
    templateJct.InitialPressure = 50;
    templateJct.InitialTemperature = 60;
    templateJct.ClearAllCostDBs(false);
    templateJct.AddCostDB("Plant Costs", false);
    // Kind 3 is left out because the template has no say in it, and kind 6 because only an
    // ordinary cost database was added, not an energy one.
    for (int16_t kind : {1, 2, 4, 5, 7}) EXPECT_FALSE(rules.Restricted(grid, 1, kind)) << kind;
    EXPECT_EQ(rules.ChoiceList(grid, 1, 2), CommonStrings::BuildJctParamChoiceList(2, 0));
    // Shows that the two lists really differ; otherwise the equality above would prove nothing.
    EXPECT_NE(rules.ChoiceList(grid, 1, 2), CommonStrings::BuildJctParamChoiceList(2, 1));
    // Copy Data From never restricts the cost rows.
    templateJct.ClearAllCostDBs(false);
    rules.CostKindsRestricted = false;
    EXPECT_FALSE(rules.Restricted(grid, 1, 5));
    EXPECT_FALSE(rules.Restricted(grid, 1, 6));
}

TEST_F(JctRules, TheCommonWindowsBoxesDecideWhileItIsLoaded) {
    Form common{"CommonHost", "Common"};
    TextBox pressure{&common, "TXT_InitialPressure"}, temperature{&common, "TXT_InitialTemperature"};
    JctEditGridRules rules(OpenModel(), &templateJct);
    templateJct.InitialPressure = 50;
    rules.CommonPressureBox = &pressure;
    rules.CommonTemperatureBox = &temperature;
    EXPECT_TRUE(rules.Restricted(grid, 1, 4));  // empty box, whatever the template holds
    // The text is read at each call, so the same rules object gives a new answer as soon as the
    // user types.
    pressure.setText("12");
    // A single space is trimmed away, so kind 7 stays restricted.
    temperature.setText(" ");
    EXPECT_FALSE(rules.Restricted(grid, 1, 4));
    EXPECT_TRUE(rules.Restricted(grid, 1, 7));
    EXPECT_EQ(rules.ChoiceList(grid, 1, 7), CommonStrings::BuildJctParamChoiceList(7, 1));
}

// Without a template the rules read the scratch junction of the model they are handed, not the model in use's.
TEST_F(JctRules, WithoutATemplateTheHandedModelsScratchJunctionDecides) {
    testsupport::ModelOfItsOwn beside;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    auto scratch = std::make_shared<CJctCommon>();
    scratch->ShowNameNum = 1;
    scratch->Notes = "kept";
    // The scratch junction is the one at index 0 of the list.
    junctions.Junctions = {scratch};
    const JctEditGridRules handed(beside.model);
    EXPECT_FALSE(handed.Restricted(grid, 1, 1));
    EXPECT_FALSE(handed.Restricted(grid, 1, 2));
    // An empty list has no scratch junction: every row that reads it offers only "Replace With".
    junctions.Junctions.clear();
    // The same rules object answers differently now, because it looks the scratch junction up on
    // every call and keeps no pointer to the earlier one.
    EXPECT_TRUE(handed.Restricted(grid, 1, 1));
    EXPECT_TRUE(handed.Restricted(grid, 1, 2));
}

}  // namespace global_edit_grid_test
