/*
 * Checks how an objective reaches the cost settings, the optimized cost parameters and the cost
 * report columns, and when the recurring cost settings count as complete. The tests work on the
 * open model's records, which the fixture blanks or saves beforehand and puts back afterwards; one
 * test sets a second model beside it to show that only the model handed is touched. Most steps
 * describe an objective through the fixture's helper, call one function and compare the records.
 * Preferred units and the goal seek switch are shared state outside those records, so tests set
 * the values they depend on.
 */
#include "design/optimizer/ObjectiveOutput.h"

#include <gtest/gtest.h>

#include <memory>

#include "design/cost/CostOutputParams.h"
#include "design/optimizer/OptimizationState.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/SettingsRecords.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"
#include "fluids/FluidsState.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/OpenModelUnitFamilies.h"

namespace objective_output {
namespace {

using namespace Optimization;

class ObjectiveOutput : public UnitsTest {
protected:
    const Model model = OpenModel();
    // The objective's units are checked against the families of the model handed.
    testsupport::OpenModelUnitFamilies families_;
    // The catalogue is built before the records are saved, so TearDown returns the output control
    // as it stood after that build. The optimization and cost records then start from their
    // defaults, while the output control is saved but not blanked.
    void SetUp() override {
        // An optimization run unless a test says otherwise: which run it is decides the record the engine reads.
        OptimizationState().GoalSeekRunMode = false;
        // Later tests dereference parameters 121, 43 and 6 without a null check, so they must
        // exist by then.
        OUTPUT::BuildOutputParameterCatalogue(model);
        savedControl_ = model.Files().OptimizationControl, savedCosts_ = model.Files().CostSettings, savedOutput_ = model.Files().OutputControl;
        model.Files().OptimizationControl = OptimizationControlRecord{};
        model.Files().CostSettings = CostSettingsRecord{};
    }
    void TearDown() override {
        model.Files().OptimizationControl = savedControl_, model.Files().CostSettings = savedCosts_, model.Files().OutputControl = savedOutput_;
    }
    // Describes an objective in the optimization record only; the cost settings stay as they are
    // until a test copies or sets them. Types are stored from element 1, so {1, 3} fills elements
    // 1 and 2 with a count of 2. Entries left from a longer earlier list are hidden by the count
    // alone.
    void objective(int16_t level, int32_t category, std::vector<int32_t> costTypes) {
        model.Files().OptimizationControl.Level = level;
        model.Files().OptimizationControl.ObjectiveCategory = category;
        model.Files().OptimizationControl.NumObjectiveCostTypes = static_cast<int16_t>(costTypes.size());
        for (size_t i = 0; i < costTypes.size(); ++i) model.Files().OptimizationControl.ObjectiveCostTypes[i + 1] = costTypes[i];
    }

private:
    OptimizationControlRecord savedControl_;
    CostSettingsRecord savedCosts_;
    OutputControlRecord savedOutput_;
};

TEST_F(ObjectiveOutput, TheObjectiveIsCopiedIntoTheCostSettings) {
    // Level 1 has to arrive as CostLevel 2, which a plain copy of the level would not give.
    objective(1, 11, {12});
    CopyObjectiveCostTypesToCostSettings(model);
    EXPECT_EQ(model.Files().CostSettings.CostLevel, 2);
    EXPECT_EQ(model.Files().CostSettings.CostDataType, 11);
    EXPECT_EQ(model.Files().CostSettings.NumCostTypes, 1);
    EXPECT_EQ(model.Files().CostSettings.CostTypes[1], 12);
    objective(0, 10, {});
    CopyObjectiveCostTypesToCostSettings(model);
    EXPECT_EQ(model.Files().CostSettings.CostLevel, 0);
}

// A model other than the open one: its records are read and written, the open model's are left alone, and the
// engine takes its run record (or its goal-seek twin) from it.
TEST_F(ObjectiveOutput, TheModelHandedIsReadAndWrittenNotTheOpenOne) {
    // The open model gets no optimization, so the same check can pass for it and fail for the
    // other model.
    objective(0, 10, {});
    // A copy, not a reference, so that a stray write to the open model would show in the
    // comparison below.
    const CostSettingsRecord openCosts = model.Files().CostSettings;
    testsupport::ModelOfItsOwn beside;
    FilesModelModuleState* const files = &beside.pieces.Files;
    const Model other = beside.model;
    files->OptimizationControl.Level = 5;
    files->OptimizationControl.ObjectiveCategory = 11;
    files->OptimizationControl.NumObjectiveCostTypes = 1;
    files->OptimizationControl.ObjectiveCostTypes[1] = 13;
    CopyObjectiveCostTypesToCostSettings(other);
    EXPECT_EQ(files->CostSettings.CostLevel, 2);
    EXPECT_EQ(files->CostSettings.CostDataType, 11);
    EXPECT_EQ(files->CostSettings.CostTypes[1], 13);
    EXPECT_EQ(model.Files().CostSettings.CostLevel, openCosts.CostLevel);
    EXPECT_EQ(model.Files().CostSettings.CostDataType, openCosts.CostDataType);
    EXPECT_TRUE(CheckRecurringCostSettings(model)) << "the open model has no optimization";
    // Level is still 5, so turning the objective into monetary maintenance takes the check past
    // its early exits to the system life of 0.
    files->OptimizationControl.ObjectiveCategory = 10;
    files->OptimizationControl.ObjectiveCostTypes[1] = 3;
    files->CostSettings.SystemLife = 0;
    EXPECT_FALSE(CheckRecurringCostSettings(other)) << "maintenance without a system life, in the model handed";

    // Addresses are compared, which proves that the engine gets the model's own record and not an
    // equal copy.
    EXPECT_EQ(&RunRecord(other), &files->OptimizationControl);
    // The switch belongs to the shared optimization state and not to a model, so it is put back at
    // the end.
    OptimizationState().GoalSeekRunMode = true;
    EXPECT_EQ(&RunRecord(other), &files->GoalSeekControl());
    OptimizationState().GoalSeekRunMode = false;
}

TEST_F(ObjectiveOutput, RecurringCostSettingsAreCompleteOnlyWithWhatTheObjectiveNeeds) {
    // Each step below changes little from the one before, so the order matters: settings made for
    // one check carry over to the next.
    model.Files().CostSettings.SystemLife = 0;  // nothing set
    objective(0, 10, {3});
    EXPECT_TRUE(CheckRecurringCostSettings(model)) << "no optimization";
    objective(1, 10, {});
    EXPECT_FALSE(CheckRecurringCostSettings(model)) << "no objective cost types";
    objective(1, 10, {1, 2});
    EXPECT_TRUE(CheckRecurringCostSettings(model)) << "material and installation need no recurring settings";
    objective(1, 10, {1, 3});
    EXPECT_FALSE(CheckRecurringCostSettings(model)) << "maintenance with a system life of 0";
    model.Files().CostSettings.SystemLife = 20, model.Files().CostSettings.SystemLifeUnits = "years";
    // With source 0 the energy cost is not examined, so the system life and its units are enough.
    model.Files().CostSettings.EnergyCostSource = 0;
    EXPECT_TRUE(CheckRecurringCostSettings(model));
    objective(1, 10, {9});
    model.Files().CostSettings.EnergyCostSource = 1;
    model.Files().CostSettings.EnergyCost = 0.05f, model.Files().CostSettings.EnergyCostUnits = "U.S. Dollars", model.Files().CostSettings.EnergyCostPerUnits = "kW-hr";
    EXPECT_TRUE(CheckRecurringCostSettings(model));
    // Both energy units are still set, so the amount of 0 alone makes the check fail.
    model.Files().CostSettings.EnergyCost = 0;
    EXPECT_FALSE(CheckRecurringCostSettings(model)) << "a fixed energy cost must be above 0";
    // The energy cost is restored first, which leaves the missing units of the maximum as the only
    // gap.
    model.Files().CostSettings.EnergyCost = 0.05f, model.Files().CostSettings.MaxInitialCost = 1000;
    EXPECT_FALSE(CheckRecurringCostSettings(model)) << "a maximum initial cost needs its units";
    // The maximum without units is still there, but an engineering objective returns before it is
    // looked at.
    objective(1, 11, {11});
    EXPECT_TRUE(CheckRecurringCostSettings(model)) << "an engineering objective has no recurring costs";
}

TEST_F(ObjectiveOutput, TheObjectivesUnitFamilyReachesTheOptimizedCostParameters) {
    auto& preferred = Units::ActiveParameterPreferences().PreferredUnits;
    preferred[Units::MassUnits] = "lbm";
    preferred[Units::MonetaryUnits] = "U.S. Dollars";
    preferred[Units::AreaUnits] = "feet2";
    COutputParam& pipeTotal = *model.Files().PipeOutputParams.param(121);
    COutputParam& jctTotal = *model.Files().JctOutputParams.param(43);
    COutputParam& optimized = *model.Files().OptPipeOutputParams.param(6);
    // The starting units cover both cases for a mass objective: kg already fits and must stay,
    // U.S. Dollars does not and must become the preferred lbm.
    pipeTotal.Units = "U.S. Dollars", jctTotal.Units = "kg", optimized.Units = "U.S. Dollars";

    SetObjectiveUnits(model, 11, 13);
    for (const COutputParam* p : {&pipeTotal, &jctTotal, &optimized}) EXPECT_EQ(p->UnitType, Units::MassUnits);
    EXPECT_EQ(pipeTotal.Units, "lbm") << "a monetary unit is no mass";
    EXPECT_EQ(jctTotal.Units, "kg") << "a mass unit stays";
    EXPECT_EQ(model.Files().CostSettings.ObjectiveUnits, "lbm");

    // The family now has to come from the cost settings: engineering with first cost type 12 gives
    // area, although the call passes cost type 0.
    model.Files().CostSettings.CostDataType = 11, model.Files().CostSettings.CostTypes[1] = 12;
    SetObjectiveUnits(model, kCostSettingsObjective, 0);
    EXPECT_EQ(pipeTotal.UnitType, Units::AreaUnits);
    EXPECT_EQ(model.Files().CostSettings.ObjectiveUnits, "feet2");
    // Cost type 12 is still stored, yet it must not count once the category is 0.
    model.Files().CostSettings.CostDataType = 0;
    SetObjectiveUnits(model, kCostSettingsObjective, 0);
    EXPECT_EQ(pipeTotal.UnitType, Units::MonetaryUnits) << "no category counts as monetary";
    EXPECT_EQ(model.Files().CostSettings.ObjectiveUnits, "U.S. Dollars");
}

TEST_F(ObjectiveOutput, ARunRebuildsTheCostReportColumnsOfAnotherObjective) {
    Units::ActiveParameterPreferences().PreferredUnits[Units::MonetaryUnits] = "U.S. Dollars";
    // Starts from the columns of an engineering volume objective, which do not belong to category
    // 10.
    BuildCostOutputParams(model, model.Files().OutputControl, 11, 11);
    const std::vector<int16_t> volumeColumns = model.Files().OutputControl.CostReportParams.ids();
    objective(0, 10, {1});
    SetupObjectiveOutput(model);
    EXPECT_EQ(model.Files().OutputControl.CostReportParams.ids(), volumeColumns) << "no optimization: nothing changes";

    objective(1, 10, {1});
    // SetupObjectiveOutput takes its category from the optimization record but the objective units
    // from the cost settings, so both must say monetary.
    model.Files().CostSettings.CostDataType = 10;
    SetupObjectiveOutput(model);
    EXPECT_EQ(model.Files().OutputControl.CostReportParams.ids(), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(model.Files().CostSettings.ObjectiveUnits, "U.S. Dollars");

    objective(1, 10, {1});
    const std::vector<int16_t> monetary = model.Files().OutputControl.CostReportParams.ids();
    // A unit of the wrong family in a column of the right objective: the unit must be replaced in
    // place without the column list being rebuilt.
    model.Files().CostReportOutputParams.param(3)->Units = "lbm";
    SetupObjectiveOutput(model);
    EXPECT_EQ(model.Files().OutputControl.CostReportParams.ids(), monetary) << "columns of its own objective stay";
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), model.Files().CostReportOutputParams.param(3)->UnitType, model.Files().CostReportOutputParams.param(3)->Units));
}

}  // namespace
}  // namespace objective_output
