#include "design/optimizer/OptimizationGeneralLines.h"

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/OptimizationLinks.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizedPipeModelTest.h"
#include "design/optimizer/OptimizerRun.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "design/cost/CCostItem.h"
#include "files/OutputControl.h"
#include "files/databases/Databases.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JctType.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "files/SettingsRecords.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/output/SolvedOutputText.h"
#include "solver/results/GoalSeekOutputSource.h"
#include "solver/results/OutputPrintFormat.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/run/SolvedRun.h"
#include "testsupport/TempFolder.h"
#include "design/optimizer/OptimizationState.h"
#include "files/databases/DatabasesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include "files/Model.h"

namespace optimizationgenerallinestest {

using namespace Optimization;

// The General area's lists of an output build of the model as it stands.
SOLVMOD::GeneralOutputLists builtGeneralLists() {
    const OutputPrintFormat format;
    SOLVMOD::SolvedOutputText text(format, "");
    SOLVMOD::SolvedOutputSettings settings;
    EXPECT_TRUE(SOLVMOD::BuildSolvedOutputText(DocumentRun().solvedParts(), text, settings));
    return text.Lists;
}

class OptimizationGeneralLinesTest : public OptimizedPipeModelTest {
protected:
    OptimizationGeneralLinesTest() {
        OpenModel().Document().ModelFilePath = (folder / "tiny.svx").string();
        InitializeConstraintManagers(OpenModel());
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().OptimizationControl, false);
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().GoalSeekControl(), true);
        model.Files().OptimizationControl.Level = 4;
        model.Files().OptimizationControl.Method = 3;
        model.Files().OptimizationControl.ObjectiveCategory = 11;  // the pipes' flow volume
        model.Files().OptimizationControl.NumObjectiveCostTypes = 1;
        model.Files().OptimizationControl.ObjectiveCostTypes[1] = 11;
        model.Files().CostSettings.MaxInitialCost = -1.0f;
        model.Files().CostSettings.SystemLife = 0.0f;
        model.Files().CostSettings.InterestRate = 0.0f;
        model.Files().CostSettings.InflationRate = 0.0f;
        ClearOptimizerArrays();
    }
    ~OptimizationGeneralLinesTest() override {
        model.Files().OptimizationControl = savedControl_;
        model.Files().GoalSeekControl() = savedGoalSeek_;
        model.Files().CostSettings = savedCost_;
        model.Files().OutputControl = savedOutput_;
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        ClearOptimizationSets(OpenModel());
        ClearOptimizerArrays();
    }

    // Pipe 1 starts at 0.5 ft and carries 1 lbm/s under 50 ft/s.
    void onePipeUnderMaximumVelocity(int16_t downstream = 2) {
        optimizedPipeUnderMaximumVelocity(0.5, 1.0f, 50.0f, downstream);
    }

    // A check valve of loss factor 1 when open.
    void checkValve(int16_t number) {
        CJctCheckValve& valve = as<CJctCheckValve>(add(static_cast<int16_t>(JctTypeCode::CheckValve), number));
        valve.LossType = 1;
        valve.LossValueUser(1.0f);
    }

    std::vector<std::string> generalAfterRun() {
        SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
        EXPECT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
        return builtGeneralLists().GeneralOutput;
    }

    testsupport::TempFolder folder;
    ControlRecordObjective objective{model};
    Link<OptimizationObjective>::Scoped objectiveLink{&objective};
    ModelOptimizer optimizer{model};
    OptimizationGeneralLines lines{model};
    Link<SOLVMOD::RunOptimizer>::Scoped optimizerLink{&optimizer};
    Link<SOLVMOD::OptimizationOutputSource>::Scoped outputLink{&lines};

private:
    OptimizationControlRecord savedControl_ = model.Files().OptimizationControl;
    OptimizationControlRecord savedGoalSeek_ = model.Files().GoalSeekControl();
    CostSettingsRecord savedCost_ = model.Files().CostSettings;
    OutputControlRecord savedOutput_ = model.Files().OutputControl;
};

std::vector<std::string> from(const std::vector<std::string>& lines, const std::string& first, size_t count) {
    const auto at = std::find(lines.begin(), lines.end(), first);
    if (at == lines.end()) return {};
    return {at, at + static_cast<std::ptrdiff_t>(std::min<size_t>(count, static_cast<size_t>(lines.end() - at)))};
}

// A continuous optimization of one pipe under one velocity limit: the General list says how it was set up, with
// the run's own counts.
TEST_F(OptimizationGeneralLinesTest, AnOptimizedModelsGeneralListShowsItsSettingsAndCounts) {
    onePipeUnderMaximumVelocity();
    model.Files().CostSettings.SystemLife = 20.0f;
    model.Files().CostSettings.SystemLifeUnits = "years";
    model.Files().CostSettings.InterestRate = 5.5f;
    model.Files().CostSettings.RateUnits = "year";
    const std::vector<std::string> general = generalAfterRun();
    EXPECT_EQ(from(general, "Optimization Type = Continous Optimization", 9),
              (std::vector<std::string>{"Optimization Type = Continous Optimization",
                                        "Optimization Method = Sequential Quadratic Programming",
                                        "Perturbation Derivative Method = Forward Difference",
                                        "Objective = Minimize Engineering Parameter", "          Flow Volume",
                                        "System Life = 20 years", "Interest Rate = 5.5 percent per year",
                                        "Number of Design Variables = 1", "Number of Constraints = 1"}));
    // The detailed controls only when the output control asks for them.
    EXPECT_EQ(std::count(general.begin(), general.end(), "Actual Parameters Used for Continuous Optimization"), 0);
    model.Files().OutputControl.GeneralSection[static_cast<size_t>(ShowOptimizerControls)] = -1;
    const std::vector<std::string> detailed = generalAfterRun();
    const std::vector<std::string> arrays = from(detailed, "Actual Parameters Used for Continuous Optimization", 3);
    ASSERT_EQ(arrays.size(), 3u);
    EXPECT_EQ(arrays[2], "IPRM(1)=" + std::to_string(Engine().InitialIPRM[1]));
}

// The listing follows the level and, with goal seek in use, the goal seek record.
TEST_F(OptimizationGeneralLinesTest, ListingFollowsTheLevelAndTheGoalSeekRecord) {
    model.Files().OptimizationControl.Level = 2;
    std::vector<std::string> lines;
    SOLVMOD::ListOptimizationSettings(lines, OptimizationSettingsOfRun(model, false));
    EXPECT_EQ(lines, (std::vector<std::string>{"", "Optimization Type = Cost Report Only"}));

    model.Files().GoalSeekControl().GradientInfo[20].Value = -1;
    Engine().NumDesignVariables = 2;
    lines.clear();
    SOLVMOD::ListOptimizationSettings(lines, OptimizationSettingsOfRun(model, true));
    EXPECT_EQ(lines, (std::vector<std::string>{"", "Perturbation Derivative Method = Central Difference",
                                               "Number of Design Variables = 2"}));
}

// The check's settings come from the cost settings and the cost report's format; the cost itself is worked out
// only at the cost-report level, where the check runs.
TEST_F(OptimizationGeneralLinesTest, InitialCostCheckCarriesTheLimitAndTheReportFormat) {
    model.Files().CostSettings.MaxInitialCost = 1000.0f;
    model.Files().CostSettings.MaxInitialCostUnits = "euros";
    model.Files().OptimizationControl.ObjectiveCategory = 10;
    model.Files().OutputControl.UnitStyle = 3;
    model.Files().OutputControl.ItemsNumDecimal = 1;
    SOLVMOD::OpenModelRun run;
    const SOLVMOD::InitialCostCheck check = MaximumInitialCostOfRun(run.solveParts());
    EXPECT_EQ(check.MaxInitialCost, 1000.0);
    EXPECT_EQ(check.MonetaryUnits, "euros");
    EXPECT_EQ(check.ObjectiveCategory, 10);
    EXPECT_EQ(check.UnitStyle, 3);
    EXPECT_EQ(check.ItemsNumDecimal, 1);
    EXPECT_EQ(check.InitialCostDollars, 0.0);
}

// Goal seek in use, with nothing to report of its goals.
class GoalSeekWithoutGoals final : public SOLVMOD::GoalSeekOutputSource {
public:
    bool GoalSeekInUse() const override { return true; }
    std::vector<SOLVMOD::GoalResult> GoalResults() const override { return {}; }
    std::vector<SOLVMOD::GoalTableEntry> GoalEntries() const override { return {}; }
    std::vector<SOLVMOD::GoalVariableEntry> VariableEntries() const override { return {}; }
    std::vector<int32_t> VariableIds(bool) const override { return {}; }
    std::vector<int32_t> GoalIds(bool) const override { return {}; }
    std::vector<double> VariableValues(const std::vector<int32_t>& ids) const override {
        return std::vector<double>(ids.size(), 0.0);
    }
    std::vector<double> GoalValues(const std::vector<int32_t>& ids) const override {
        return std::vector<double>(ids.size(), 0.0);
    }
};

// A run that calculates a cost names the fixed energy cost and the databases the junctions were priced from right
// after the optimization settings; without optimization, and with goal seek in use, they are still named.
TEST_F(OptimizationGeneralLinesTest, TheCostDatabasesUsedFollowTheOptimizationSettingsInEveryCostRun) {
    onePipeUnderMaximumVelocity();
    SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    const DatabaseList savedDatabases = DatabasesState().Databases;
    const int16_t savedDefaults = DatabasesState().NumDefaultDatabases;
    DatabasesState().NumDefaultDatabases = 0;
    DatabasesState().Databases.Clear();
    CDatabaseObject plant;
    plant.DBCategory = DatabaseCategory::Cost;
    plant.Description = "Plant Costs";
    plant.UserCostMultiplier(4, 1.25f);
    const int16_t plantIndex = DatabasesState().Databases.Add(plant);
    const auto item = [](const std::string& description, const std::string& file, int16_t dbIndex) {
        auto made = std::make_shared<Optimization::CCostItem>();
        made->CostDBDesc = description;
        made->CostFileName = file;
        made->CostDBIndex = dbIndex;
        return made;
    };
    model.JunctionAt(1)->AddCost(item("Plant Costs", "plant.kzq", plantIndex), false);
    model.JunctionAt(2)->AddCost(item("Fixed Energy Cost", "None", 0), false);
    model.JunctionAt(2)->AddCost(item("plant costs", "plant.kzq", plantIndex), false);
    model.Files().CostSettings.CostLevel = 3;
    model.Files().CostSettings.EnergyCostSource = 1;
    model.Files().CostSettings.EnergyCost = 0.08f;
    model.Files().CostSettings.EnergyCostUnits = "dollars";
    model.Files().CostSettings.EnergyCostPerUnits = "kW-hr";
    const std::vector<std::string> costLines{"", "Fixed Energy Cost = 0.08 dollars per kW-hr", "",
                                             "The following cost databases were used:",
                                             "          Plant Costs    (plant.kzq)",
                                             "               Jct Material Multiplier = 1.25"};
    const auto general = [] { return builtGeneralLists().GeneralOutput; };

    std::vector<std::string> expected{"Number of Constraints = 1"};
    expected.insert(expected.end(), costLines.begin(), costLines.end());
    EXPECT_EQ(from(general(), "Number of Constraints = 1", expected.size()), expected);

    model.Files().OptimizationControl.Level = 0;
    std::vector<std::string> plain = general();
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "Number of Constraints = 1"), 0);
    EXPECT_EQ(from(plain, "Fixed Energy Cost = 0.08 dollars per kW-hr", costLines.size() - 1),
              std::vector<std::string>(costLines.begin() + 1, costLines.end()));

    {
        GoalSeekWithoutGoals goalSeek;
        Link<SOLVMOD::GoalSeekOutputSource>::Scoped goalSeekLink{&goalSeek};
        const std::vector<std::string> seeking = general();
        EXPECT_EQ(std::count(seeking.begin(), seeking.end(), "The following cost databases were used:"), 1);
    }

    model.Files().CostSettings.CostLevel = 0;
    plain = general();
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "The following cost databases were used:"), 0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "Fixed Energy Cost = 0.08 dollars per kW-hr"), 0);
    DatabasesState().Databases = savedDatabases;
    DatabasesState().NumDefaultDatabases = savedDefaults;
}

// Above level 3 the optimized check valves are gathered from the solved network: one whose upstream pipe ends up
// with reverse flow, which the solver did not close, gets the check's error line; one with forward flow gets none.
TEST_F(OptimizationGeneralLinesTest, ACheckValveWithReverseFlowAfterOptimizationGetsTheValveError) {
    // Tank J1 -> pipe 1 (optimized) -> check valve J3 (K = 1) -> pipe 2 -> outflow J2.
    checkValve(3);
    onePipeUnderMaximumVelocity(3);
    frictionPipe(2, indexOf(3), indexOf(2), 0.5, 10.0, 0.02f);
    const auto errors = [](const std::vector<std::string>& lines) {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.find("Check Valve has negative flow") != std::string::npos) found.push_back(line);
        return found;
    };
    SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    const auto general = [] { return builtGeneralLists().GeneralWarnings; };
    EXPECT_TRUE(errors(general()).empty());

    // The same solved network with the valve's upstream flow reversed, as an optimized design can leave it.
    SOLVMOD::SetupNetwork& net = DocumentRun().network();
    int32_t valve = 0;
    for (int32_t j = 1; j <= net.NumJcts(); ++j)
        if (net.Jct(j).Number == 3) valve = j;
    ASSERT_GT(valve, 0);
    ASSERT_EQ(net.Jct(valve).SpecialConditionSolver, 0);
    const int32_t upstream = std::abs(net.Jct(valve).Pipes.front());
    ASSERT_GT(net.Pipe(upstream).OutputFlowPipe, 0.0);
    net.Pipe(upstream).OutputFlowPipe = -0.25;
    EXPECT_EQ(errors(general()),
              (std::vector<std::string>{"***ERROR*** Check Valve has negative flow at Junction 3 (Check Valve). A "
                                        "constraint on the upstream pipe should be applied."}));

    // At level 3 and below the valves are not checked.
    model.Files().OptimizationControl.Level = 3;
    EXPECT_TRUE(errors(general()).empty());
}

// A solved optimization whose valve sits where the solver leaves it: an optimization run never changes a valve's
// state, so a valve that a plain run would open, close or fail stays as it is, and the General warnings say so.
enum class ValveModel { CheckValve, ControlValve, ReliefAtExit, ReliefInternal };

struct ValveCase {
    const char* name;
    ValveModel model;
    float setting;  // check valve: J2's flow (lbm/s, outflow when positive); control valve: its set pressure
                    // (psia); relief valve: its cracking difference (psid)
    std::vector<std::string> errors;
};

std::ostream& operator<<(std::ostream& out, const ValveCase& c) { return out << c.name; }

class OptimizedValveCheck : public OptimizationGeneralLinesTest, public ::testing::WithParamInterface<ValveCase> {
protected:
    // In line (check and control valves): tank J1 (100 psia) -> pipe 1 (optimized) -> valve J3 -> pipe 2 ->
    // J2. On a branch (relief valves): tank J1 -> pipe 1 (optimized) -> branch J3 -> pipe 2 -> outflow J2 of
    // 1 lbm/s, and J3 -> pipe 3 -> relief valve J4, shut when the run starts: at the exit it discharges to
    // 60 psia; inside, pipe 4 goes on to a tank J5 of 60 psia.
    void build(const ValveCase& c) {
        switch (c.model) {
        case ValveModel::CheckValve: checkValve(3); break;
        case ValveModel::ControlValve: {
            CJctControlValve& valve = as<CJctControlValve>(add(static_cast<int16_t>(JctTypeCode::ControlValve), 3));
            valve.ValveType = ControlValveKind::PRV;
            valve.ControlValue = c.setting;
            valve.ControlUnits = "psia";
            valve.Stagnation = 0;
            valve.AlwaysControl = false;
            valve.LossType = ControlValveLoss::NoLoss;
            break;
        }
        case ValveModel::ReliefAtExit:
        case ValveModel::ReliefInternal: add(static_cast<int16_t>(JctTypeCode::Branch), 3); break;
        }
        onePipeUnderMaximumVelocity(3);
        frictionPipe(2, indexOf(3), indexOf(2), 0.5, 10.0, 0.02f);
        if (c.model == ValveModel::CheckValve) {
            CJctFlowKnown& flow = as<CJctFlowKnown>(*model.JunctionList().Junctions[static_cast<size_t>(indexOf(2))]);
            flow.FlowValue = std::abs(c.setting);
            if (c.setting < 0.0f) flow.PositionCode = FlowKnownPosition::Inflow;
        }
        if (c.model != ValveModel::ReliefAtExit && c.model != ValveModel::ReliefInternal) return;
        CJctReliefValve& relief = as<CJctReliefValve>(add(static_cast<int16_t>(JctTypeCode::ReliefValve), 4));
        frictionPipe(3, indexOf(3), indexOf(4), 0.2, 10.0, 0.02f);
        relief.CrackPressureType = 1;
        relief.CrackPressure = c.setting;
        relief.CrackPressureUnits = "psid";
        relief.LossType = 1;
        relief.LossValueUser(1.0f);
        if (c.model == ValveModel::ReliefAtExit) {
            relief.ValveType = ReliefValveKind::AtExit;
            relief.BackPressure = 60.0f;
            relief.BackPressureUnits = "psia";
        } else {
            relief.ValveType = ReliefValveKind::Internal;
            airTank(5, 60.0f);
            frictionPipe(4, indexOf(4), indexOf(5), 0.2, 10.0, 0.02f);
        }
    }
    std::vector<std::string> valveErrors() {
        std::vector<std::string> found;
        for (const std::string& line : builtGeneralLists().GeneralWarnings)
            if (line.find("should be applied.") != std::string::npos) found.push_back(line);
        return found;
    }
};

// The valve errors of a continuous optimization, the same of the solved network at the discrete level, none
// below the optimization levels.
TEST_P(OptimizedValveCheck, TheSolvedValveGetsItsErrorOnlyWhenItBreaksItsOwnLimit) {
    const ValveCase& c = GetParam();
    build(c);
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    EXPECT_EQ(valveErrors(), c.errors);
    model.Files().OptimizationControl.Level = 5;
    EXPECT_EQ(valveErrors(), c.errors);
    model.Files().OptimizationControl.Level = 3;
    EXPECT_TRUE(valveErrors().empty());
}

// Pipe 1 ends near 98.8 psia: 1 lbm/s of air at 100 psia and 70 deg. F (0.51 lbm/ft3) sized to 50 ft/s is a
// 0.22 ft pipe losing f L/D rho V^2/2 = 1.2 psi. The shut relief valve sees that over its 60 psia, about 39 psid;
// compared with the 98.8 psia itself, both cracking differences would be passed.
const std::string kReliefError = "***ERROR*** Relief Valve upstream pressure greater than cracking pressure at "
                                 "Junction 4 (Relief Valve). A constraint on the upstream pipe should be applied.";

INSTANTIATE_TEST_SUITE_P(
    Valves, OptimizedValveCheck,
    ::testing::Values(
        ValveCase{"CheckValveForward", ValveModel::CheckValve, 1.0f, {}},
        ValveCase{"CheckValveReverse", ValveModel::CheckValve, -1.0f,
                  {"***ERROR*** Check Valve has negative flow at Junction 3 (Check Valve). A constraint on the "
                   "upstream pipe should be applied."}},
        ValveCase{"ControlValveHolding", ValveModel::ControlValve, 50.0f, {}},
        ValveCase{"ControlValveAddingPressure", ValveModel::ControlValve, 120.0f,
                  {"***ERROR*** Control valve has negative dP (added pressure) at Junction 3 (Control Valve). A "
                   "constraint on the junction should be applied."}},
        ValveCase{"ReliefAtExitAboveCracking", ValveModel::ReliefAtExit, 30.0f, {kReliefError}},
        ValveCase{"ReliefAtExitBelowCracking", ValveModel::ReliefAtExit, 45.0f, {}},
        ValveCase{"ReliefInternalAboveCracking", ValveModel::ReliefInternal, 30.0f, {kReliefError}},
        ValveCase{"ReliefInternalBelowCracking", ValveModel::ReliefInternal, 45.0f, {}}),
    [](const ::testing::TestParamInfo<ValveCase>& info) { return std::string(info.param.name); });

}  // namespace optimizationgenerallinestest
