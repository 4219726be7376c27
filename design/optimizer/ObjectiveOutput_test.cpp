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

namespace objective_output {
namespace {

using namespace Optimization;

class ObjectiveOutput : public UnitsTest {
protected:
    void SetUp() override {
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        savedControl_ = FilesState().OptimizationControl, savedCosts_ = FilesState().CostSettings, savedOutput_ = FilesState().OutputControl;
        FilesState().OptimizationControl = OptimizationControlRecord{};
        FilesState().CostSettings = CostSettingsRecord{};
    }
    void TearDown() override {
        FilesState().OptimizationControl = savedControl_, FilesState().CostSettings = savedCosts_, FilesState().OutputControl = savedOutput_;
    }
    static void objective(int16_t level, int32_t category, std::vector<int32_t> costTypes) {
        FilesState().OptimizationControl.Level = level;
        FilesState().OptimizationControl.ObjectiveCategory = category;
        FilesState().OptimizationControl.NumObjectiveCostTypes = static_cast<int16_t>(costTypes.size());
        for (size_t i = 0; i < costTypes.size(); ++i) FilesState().OptimizationControl.ObjectiveCostTypes[i + 1] = costTypes[i];
    }

private:
    OptimizationControlRecord savedControl_;
    CostSettingsRecord savedCosts_;
    OutputControlRecord savedOutput_;
};

TEST_F(ObjectiveOutput, TheObjectiveIsCopiedIntoTheCostSettings) {
    objective(1, 11, {12});
    CopyObjectiveCostTypesToCostSettings(OpenModel());
    EXPECT_EQ(FilesState().CostSettings.CostLevel, 2);
    EXPECT_EQ(FilesState().CostSettings.CostDataType, 11);
    EXPECT_EQ(FilesState().CostSettings.NumCostTypes, 1);
    EXPECT_EQ(FilesState().CostSettings.CostTypes[1], 12);
    objective(0, 10, {});
    CopyObjectiveCostTypesToCostSettings(OpenModel());
    EXPECT_EQ(FilesState().CostSettings.CostLevel, 0);
}

// A model other than the open one: its records are read and written, the open model's are left alone, and the
// engine takes its run record (or its goal-seek twin) from it.
TEST_F(ObjectiveOutput, TheModelHandedIsReadAndWrittenNotTheOpenOne) {
    objective(0, 10, {});
    const CostSettingsRecord openCosts = FilesState().CostSettings;
    PipeListModuleState pipes;
    JunctionsModuleState junctions;
    auto files = std::make_unique<FilesModuleState>();
    const Model other(pipes, junctions, *files, FluidsModelState().SystemProperties);
    files->OptimizationControl.Level = 5;
    files->OptimizationControl.ObjectiveCategory = 11;
    files->OptimizationControl.NumObjectiveCostTypes = 1;
    files->OptimizationControl.ObjectiveCostTypes[1] = 13;
    CopyObjectiveCostTypesToCostSettings(other);
    EXPECT_EQ(files->CostSettings.CostLevel, 2);
    EXPECT_EQ(files->CostSettings.CostDataType, 11);
    EXPECT_EQ(files->CostSettings.CostTypes[1], 13);
    EXPECT_EQ(FilesState().CostSettings.CostLevel, openCosts.CostLevel);
    EXPECT_EQ(FilesState().CostSettings.CostDataType, openCosts.CostDataType);
    EXPECT_TRUE(CheckRecurringCostSettings(OpenModel())) << "the open model has no optimization";
    files->OptimizationControl.ObjectiveCategory = 10;
    files->OptimizationControl.ObjectiveCostTypes[1] = 3;
    files->CostSettings.SystemLife = 0;
    EXPECT_FALSE(CheckRecurringCostSettings(other)) << "maintenance without a system life, in the model handed";

    EXPECT_EQ(&RunRecord(other), &files->OptimizationControl);
    OptimizationState().GoalSeekRunMode = true;
    EXPECT_EQ(&RunRecord(other), &files->GoalSeekControl());
    OptimizationState().GoalSeekRunMode = false;
}

TEST_F(ObjectiveOutput, RecurringCostSettingsAreCompleteOnlyWithWhatTheObjectiveNeeds) {
    FilesState().CostSettings.SystemLife = 0;  // nothing set
    objective(0, 10, {3});
    EXPECT_TRUE(CheckRecurringCostSettings(OpenModel())) << "no optimization";
    objective(1, 10, {});
    EXPECT_FALSE(CheckRecurringCostSettings(OpenModel())) << "no objective cost types";
    objective(1, 10, {1, 2});
    EXPECT_TRUE(CheckRecurringCostSettings(OpenModel())) << "material and installation need no recurring settings";
    objective(1, 10, {1, 3});
    EXPECT_FALSE(CheckRecurringCostSettings(OpenModel())) << "maintenance with a system life of 0";
    FilesState().CostSettings.SystemLife = 20, FilesState().CostSettings.SystemLifeUnits = "years";
    FilesState().CostSettings.EnergyCostSource = 0;
    EXPECT_TRUE(CheckRecurringCostSettings(OpenModel()));
    objective(1, 10, {9});
    FilesState().CostSettings.EnergyCostSource = 1;
    FilesState().CostSettings.EnergyCost = 0.05f, FilesState().CostSettings.EnergyCostUnits = "U.S. Dollars", FilesState().CostSettings.EnergyCostPerUnits = "kW-hr";
    EXPECT_TRUE(CheckRecurringCostSettings(OpenModel()));
    FilesState().CostSettings.EnergyCost = 0;
    EXPECT_FALSE(CheckRecurringCostSettings(OpenModel())) << "a fixed energy cost must be above 0";
    FilesState().CostSettings.EnergyCost = 0.05f, FilesState().CostSettings.MaxInitialCost = 1000;
    EXPECT_FALSE(CheckRecurringCostSettings(OpenModel())) << "a maximum initial cost needs its units";
    objective(1, 11, {11});
    EXPECT_TRUE(CheckRecurringCostSettings(OpenModel())) << "an engineering objective has no recurring costs";
}

TEST_F(ObjectiveOutput, TheObjectivesUnitFamilyReachesTheOptimizedCostParameters) {
    auto& preferred = Units::ActiveParameterPreferences().PreferredUnits;
    preferred[Units::MassUnits] = "lbm";
    preferred[Units::MonetaryUnits] = "U.S. Dollars";
    preferred[Units::AreaUnits] = "feet2";
    COutputParam& pipeTotal = *FilesState().PipeOutputParams.param(121);
    COutputParam& jctTotal = *FilesState().JctOutputParams.param(43);
    COutputParam& optimized = *FilesState().OptPipeOutputParams.param(6);
    pipeTotal.Units = "U.S. Dollars", jctTotal.Units = "kg", optimized.Units = "U.S. Dollars";

    SetObjectiveUnits(OpenModel(), 11, 13);
    for (const COutputParam* p : {&pipeTotal, &jctTotal, &optimized}) EXPECT_EQ(p->UnitType, Units::MassUnits);
    EXPECT_EQ(pipeTotal.Units, "lbm") << "a monetary unit is no mass";
    EXPECT_EQ(jctTotal.Units, "kg") << "a mass unit stays";
    EXPECT_EQ(FilesState().CostSettings.ObjectiveUnits, "lbm");

    FilesState().CostSettings.CostDataType = 11, FilesState().CostSettings.CostTypes[1] = 12;
    SetObjectiveUnits(OpenModel(), kCostSettingsObjective, 0);
    EXPECT_EQ(pipeTotal.UnitType, Units::AreaUnits);
    EXPECT_EQ(FilesState().CostSettings.ObjectiveUnits, "feet2");
    FilesState().CostSettings.CostDataType = 0;
    SetObjectiveUnits(OpenModel(), kCostSettingsObjective, 0);
    EXPECT_EQ(pipeTotal.UnitType, Units::MonetaryUnits) << "no category counts as monetary";
    EXPECT_EQ(FilesState().CostSettings.ObjectiveUnits, "U.S. Dollars");
}

TEST_F(ObjectiveOutput, ARunRebuildsTheCostReportColumnsOfAnotherObjective) {
    Units::ActiveParameterPreferences().PreferredUnits[Units::MonetaryUnits] = "U.S. Dollars";
    BuildCostOutputParams(OpenModel(), FilesState().OutputControl, 11, 11);
    const std::vector<int16_t> volumeColumns = FilesState().OutputControl.CostReportParams.ids();
    objective(0, 10, {1});
    SetupObjectiveOutput(OpenModel());
    EXPECT_EQ(FilesState().OutputControl.CostReportParams.ids(), volumeColumns) << "no optimization: nothing changes";

    objective(1, 10, {1});
    FilesState().CostSettings.CostDataType = 10;
    SetupObjectiveOutput(OpenModel());
    EXPECT_EQ(FilesState().OutputControl.CostReportParams.ids(), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(FilesState().CostSettings.ObjectiveUnits, "U.S. Dollars");

    objective(1, 10, {1});
    const std::vector<int16_t> monetary = FilesState().OutputControl.CostReportParams.ids();
    FilesState().CostReportOutputParams.param(3)->Units = "lbm";
    SetupObjectiveOutput(OpenModel());
    EXPECT_EQ(FilesState().OutputControl.CostReportParams.ids(), monetary) << "columns of its own objective stay";
    EXPECT_TRUE(Units::IsUnitInFamily(FilesState().CostReportOutputParams.param(3)->UnitType, FilesState().CostReportOutputParams.param(3)->Units));
}

}  // namespace
}  // namespace objective_output
