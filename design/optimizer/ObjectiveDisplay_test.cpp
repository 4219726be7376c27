#include "design/optimizer/ObjectiveDisplay.h"

#include "files/Model.h"
#include "design/optimizer/OptimizerDiscrete.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "design/optimizer/OptimizerRun.h"
#include "files/SettingsRecords.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsTestFixture.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "testsupport/OpenModelUnitFamilies.h"

#include <gtest/gtest.h>

namespace objectivedisplaytest {

using namespace Optimization;

class ObjectiveDisplay : public UnitsTest {
protected:
    const Model model = OpenModel();
    // A monetary objective is shown through the money units of the model's families.
    testsupport::OpenModelUnitFamilies families_;
    void SetUp() override {
        savedControl_ = model.Files().OptimizationControl;
        savedCosts_ = model.Files().CostSettings;
        model.Files().OptimizationControl = OptimizationControlRecord{};
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().OptimizationControl, false);
        model.Files().OptimizationControl.Level = 5;
        model.Files().OptimizationControl.ObjectiveCategory = 10;
        model.Files().CostSettings = CostSettingsRecord{};
        model.Files().CostSettings.ObjectiveUnits = "U.S. Dollars";
        ClearOptimizerArrays();
        Engine().ObjectiveScale = 1.0f;
        // An optimization run unless a test says otherwise: a goal seek run shows the objective unconverted.
        OptimizationState().GoalSeekRunMode = false;
    }
    void TearDown() override {
        ClearOptimizerArrays();
        OptimizationState().GoalSeekRunMode = false;
        model.Files().OptimizationControl = savedControl_;
        model.Files().CostSettings = savedCosts_;
    }
    void volumeObjective(const std::string& units) {
        model.Files().OptimizationControl.ObjectiveCategory = 11;
        model.Files().OptimizationControl.NumObjectiveCostTypes = 1;
        model.Files().OptimizationControl.ObjectiveCostTypes[1] = 11;
        model.Files().CostSettings.ObjectiveUnits = units;
    }

private:
    OptimizationControlRecord savedControl_;
    CostSettingsRecord savedCosts_;
};

TEST_F(ObjectiveDisplay, ThePatternFollowsTheMagnitude) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {512.345, "512.35"}, {12.3456, "12.35"},  {1.23456, "1.2346"}, {0.123456, "0.123"},
        {0.0123456, "0.01"}, {0.00123456, "0.0"}, {0.0, "0.00"},      {1234.5, "1,234.50"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatObjectiveNumber(c.value), c.text) << c.value;
}

TEST_F(ObjectiveDisplay, TheCurrentObjectiveIsUnscaledAndInTheDisplayUnit) {
    OptimizerEngineState& e = Engine();
    // Before the first evaluation the objective is 0.
    EXPECT_EQ(FormatObjectiveValue(model, 2), "0.00");
    e.ObjectiveScale = 4.0f;
    e.Objective = 128.08625;  // 512.345 dollars scaled by 4
    EXPECT_EQ(FormatObjectiveValue(model, 2), "512.35");
    EXPECT_DOUBLE_EQ(GetObjectiveValue(model, 3, true), 128.08625);  // any other kind: as the library sees it

    // 100 cubic feet in gallons: 7.480517 gallons per cubic foot (1 / 0.1336806).
    volumeObjective("gal");
    e.ObjectiveScale = 1.0f;
    e.Objective = 100.0;
    EXPECT_EQ(FormatObjectiveValue(model, 2), "748.05");
    EXPECT_NEAR(GetObjectiveValue(model, 2, false), 100.0, 1e-12);

    // A failed design counts as 0; a maximised objective shows its amount.
    e.Objective = kWorstObjective;
    EXPECT_EQ(FormatObjectiveValue(model, 2), "0.00");
    EXPECT_EQ(GetObjectiveValue(model, 2, true), 0.0);
    model.Files().OptimizationControl.MinMaxFlag = 1;
    e.Objective = -100.0;
    EXPECT_EQ(FormatObjectiveValue(model, 2), "748.05");
}

TEST_F(ObjectiveDisplay, AnOptimizationRunConvertsEvenWithGoalSeekInUse) {
    volumeObjective("gal");
    OptimizerEngineState& e = Engine();
    e.Objective = 100.0;
    OptimizationState().GoalSeekRunMode = false;  // an optimization run, whatever goal seek's switch says
    EXPECT_NEAR(GetObjectiveValue(model, 2, true), 748.0517, 1e-3);
    OptimizationState().GoalSeekRunMode = true;  // a goal seek run: the objective as it stands
    EXPECT_DOUBLE_EQ(GetObjectiveValue(model, 2, true), 100.0);
}

TEST_F(ObjectiveDisplay, TheBestBoxStaysEmptyUntilAFeasibleDesign) {
    volumeObjective("gal");
    OptimizerEngineState& e = Engine();
    e.BestContinuousObjective = kUnsetObjective;
    e.BestDiscreteObjective = kUnsetObjective;
    EXPECT_EQ(FormatBestCostText(model, 1), "");
    EXPECT_EQ(FormatBestCostText(model, 2), "");
    e.BestDiscreteObjective = 100.0f;
    EXPECT_EQ(FormatBestCostText(model, 2), "748.05");
    EXPECT_EQ(FormatBestCostText(model, 1), "");
}

TEST_F(ObjectiveDisplay, AUnitOutsideTheCodesFamilyIsReplacedByThePreferredOne) {
    Units::ActiveParameterPreferences().PreferredUnits[1] = "feet2";
    std::string units = "gal";  // a volume unit for an area objective
    EXPECT_DOUBLE_EQ(ConvertObjectiveUnits(12, units), 1.0);
    EXPECT_EQ(units, "feet2");
    units = "gal";
    EXPECT_NEAR(ConvertObjectiveUnits(11, units), 1.0 / 0.1336806, 1e-4);
    EXPECT_EQ(units, "gal");
    EXPECT_EQ(ConvertObjectiveUnits(10, units), 0.0);
    EXPECT_EQ(units, "gal");
}

TEST_F(ObjectiveDisplay, TheArchivedStateReadsBackAndAMalformedOneDoesNotFail) {
    OptimizerEngineState& e = Engine();
    e.NumDesignVariables = 0;
    e.NumConstraints = 0;
    e.ContinuousObjective = 250.5;
    e.ObjectiveScale = 2.5f;
    e.Objective = 1.0;
    const std::string text = WriteOptimizerState(model, true, 1234.5);
    EXPECT_EQ(text, "0,0,250.5,2.5,-1,1234.5");

    bool feasible = false;
    double cost = 0.0;
    ClearOptimizerArrays();
    ReadOptimizerState("3,2,250.5,2.5,-1,1234.5", feasible, cost);
    EXPECT_EQ(e.NumDesignVariables, 3);
    EXPECT_EQ(e.NumConstraints, 2);
    EXPECT_DOUBLE_EQ(e.ContinuousObjective, 250.5);
    EXPECT_FLOAT_EQ(e.ObjectiveScale, 2.5f);
    EXPECT_TRUE(feasible);
    EXPECT_DOUBLE_EQ(cost, 1234.5);
    // The arrays follow the counts, so that what walks them stays inside.
    EXPECT_EQ(e.DesignVariableValue.size(), 4u);
    EXPECT_GE(e.ConstraintValue.size(), 3u);

    // Unreadable fields keep what the readers give; the rest are still read.
    ReadOptimizerState("x,-7,,abc", feasible, cost);
    EXPECT_GE(e.NumDesignVariables, 0);
    EXPECT_GE(e.NumConstraints, 0);
    EXPECT_EQ(e.DesignVariableValue.size(), static_cast<size_t>(e.NumDesignVariables) + 1);
    ReadOptimizerState("", feasible, cost);
    ReadOptimizerState("32767,32767", feasible, cost);
    EXPECT_EQ(e.DesignVariableValue.size(), 32768u);
    // What walks the restored run stays inside its arrays.
    float largest = 0.0f;
    EXPECT_FALSE(IsDesignInfeasible(model, largest, false));
    (void)AreSizesDiscrete(model, 0);
    RecordFinalDesign(model);
}

}  // namespace objectivedisplaytest
