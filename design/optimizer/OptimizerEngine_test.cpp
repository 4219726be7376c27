/*
 * Drives the optimizer engine on small models of tanks joined by pipes and checks the state it
 * leaves behind. Most tests follow one path: build a size range set and optimized pipes, set
 * tuning entries in the model's control record, call InitOptimizer, then write trial values or
 * failure codes straight into Engine() and call the step under test. The engine is shared state
 * that outlives a test, and a start also changes the model's record, so CloseOptimizerOutput
 * follows each start. Trials are applied to a run's pipe sections, which are loaded from the model
 * first.
 */
#include "design/optimizer/OptimizerEngine.h"

#include "design/cost/ModelCosts.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/OptimizationLinks.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/SettingsRecords.h"
#include "files/settings/OptionSections.h"
#include "foundation/ModelDocument.h"
#include "model/valves/CJctControlValve.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/flow/SolverPipeFromModel.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "solver/network/NetworkSolveData.h"
#include "testsupport/TempFolder.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "files/Model.h"

namespace optimizerenginetest {

using namespace Optimization;

// Keeps the engine, the control and cost records and the range sets from leaking between tests:
// the constructor clears or presets them and the destructor puts them back.
class EngineTest : public SOLVMOD::AirModelTest {
protected:
    EngineTest() {
        // The model path lies in the temporary folder because the library's output file is created
        // beside the model, where the print level test looks for it.
        OpenModel().Document().ModelFilePath = (folder / "tiny.svx").string();
        InitializeConstraintManagers(OpenModel());
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().OptimizationControl, false);
        model.Files().OptimizationControl.Level = 4;
        model.Files().OptimizationControl.Method = 1;
        model.Files().OptimizationControl.ObjectiveCategory = 11;
        model.Files().OptimizationControl.NumObjectiveCostTypes = 1;
        model.Files().OptimizationControl.ObjectiveCostTypes[1] = 11;
        // A negative maximum means no initial cost constraint. Zero would be a real limit and
        // would add one to the constraint count.
        model.Files().CostSettings.MaxInitialCost = -1.0f;
        ClearOptimizerArrays();
    }
    // The saved records go back whole, so a test may change any entry of them without undoing it
    // itself.
    ~EngineTest() override {
        ClearOptimizerArrays();
        model.Files().OptimizationControl = savedControl_;
        model.Files().CostSettings = savedCost_;
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        ClearOptimizationSets(OpenModel());
    }

    // A round range set of the listed inner diameters (feet); continuous or discrete.
    void roundSet(const std::string& name, std::vector<float> diameters, bool continuous) {
        PipeSizeRangeSet set;
        set.RangeName = name;
        set.IsContinuous = continuous ? 1 : 0;
        for (float d : diameters) set.Sizes.push_back({"s", "", d, 0, 0, 0});
        OptimizationOf(OpenModel()).PipeSizeRanges.push_back(set);
    }
    // Tanks J1..J(n+1) in a row joined by optimized pipes 1..n of D feet on the set.
    void optimizedPipes(int n, double D, const std::string& set) {
        // Pipe p runs from tank p to tank p + 1, so n pipes need n + 1 tanks, and they must exist
        // before the pipes name them.
        for (int j = 1; j <= n + 1; ++j) airTank(static_cast<int16_t>(j), 100.0f);
        for (int p = 1; p <= n; ++p) {
            CPipe& pipe = frictionPipe(static_cast<int16_t>(p), static_cast<int16_t>(p), static_cast<int16_t>(p + 1), D, 100.0, 0.02f);
            // 5 is a flag value that makes the pipe a design variable; with 3, as a later test
            // shows, the pipe is not collected.
            pipe.OptimizeFlag = 5;
            pipe.PipeSizeRangeName = set;
        }
    }
    // Indexes the list directly, so entry k must already be there. Call it before InitOptimizer,
    // which reads several of these entries at the start.
    void setGradient(int16_t k, double value) { model.Files().OptimizationControl.GradientInfo[static_cast<size_t>(k)].Value = value; }

    testsupport::TempFolder folder;
    ControlRecordObjective objective{model};
    // Declared after the objective it points to: members are destroyed in reverse order, so the
    // link ends while the objective still exists.
    Link<OptimizationObjective>::Scoped objectiveLink{&objective};

private:
    // Member initializers run before the constructor body, so both copies hold the records as they
    // were before the fixture changed them.
    OptimizationControlRecord savedControl_ = model.Files().OptimizationControl;
    CostSettingsRecord savedCost_ = model.Files().CostSettings;
};

// The limit is a percentage of the old value: from 0.5 with a 10 percent increase the step may
// reach 0.55, and from 0.7 with a 10 percent decrease 0.63. A step past the limit is cut there
// unless the new value is a listed size. Then it moves to a listed size instead: 0.6 when the list
// holds 0.4, 0.6 and 0.7, or 0.7 itself when 0.5 and 0.7 are the only sizes.
TEST_F(EngineTest, StepLimitsCutAStepOrMoveItToAListedSize) {
    struct Case {
        const char* name;
        std::vector<float> listed;  // empty: a continuous set
        double from, to;
        double increase, decrease;  // percent, 0 no limit
        double expected;
    };
    const Case cases[] = {
        {"neither listed", {0.3f, 0.6f, 0.9f}, 0.5, 0.7, 10, 0, 0.55},
        {"only the old listed", {0.5f, 0.9f}, 0.5, 0.7, 10, 0, 0.55},
        {"only the new listed", {0.4f, 0.6f, 0.7f}, 0.5, 0.7, 10, 0, 0.6},
        {"both listed", {0.5f, 0.7f}, 0.5, 0.7, 10, 0, 0.7},
        {"within the limit", {0.3f, 0.9f}, 0.5, 0.54, 10, 0, 0.54},
        {"continuous set", {}, 0.5, 0.7, 10, 0, 0.55},
        {"down, neither listed", {0.3f, 0.9f}, 0.7, 0.5, 0, 10, 0.63},
        {"down, only the old listed", {0.3f, 0.7f}, 0.7, 0.5, 0, 10, 0.63},
        {"no decrease limit", {0.3f, 0.9f}, 0.7, 0.5, 10, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds pipe 1 and a set named R again, so the previous pipe and set must go
        // first or the name would stand for two sets.
        clearModel();
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        if (c.listed.empty()) roundSet("R", {0.1f, 2.0f}, true);
        else roundSet("R", c.listed, false);
        optimizedPipes(1, c.from, "R");
        setGradient(22, c.increase);
        setGradient(23, c.decrease);
        InitOptimizer(model);
        OptimizerEngineState& e = Engine();
        ASSERT_EQ(e.NumDesignVariables, 1);
        // A copy, not a reference: the next line overwrites the engine's vector, and the limit is
        // measured from the old values.
        const std::vector<double> before = e.DesignVariableValue;
        e.DesignVariableValue[1] = c.to;
        LimitDesignVariableChange(model, before);
        EXPECT_NEAR(e.DesignVariableValue[1], c.expected, 1e-6);
        CloseOptimizerOutput(model);
    }
}

// The match is relative to the listed size: 0.500025 is 0.00005 of 0.5 away and counts as listed,
// 0.5001 is 0.0002 away and does not. Both functions must agree, since one judges the design and
// the other a single value.
TEST_F(EngineTest, ListedValuesMatchWithinOneInTenThousand) {
    roundSet("R", {0.5f, 1.0f}, false);
    optimizedPipes(1, 0.5, "R");
    model.Files().OptimizationControl.Level = 5;
    model.Files().OptimizationControl.Method = 4;
    InitOptimizer(model);
    // Must follow InitOptimizer, and any value that marks the phase as done will do; the amount
    // itself is not checked.
    Engine().ContinuousObjective = 1.0;  // past the continuous phase
    for (auto [value, listed] : {std::pair{0.5 * 1.00005, true}, std::pair{0.5 * 1.0002, false}, std::pair{1.0, true}}) {
        Engine().DesignVariableValue[1] = value;
        EXPECT_EQ(AreSizesDiscrete(model, 0), listed) << value;
        EXPECT_EQ(ClassifyDiscreteValue(model, 1, value).onList, listed) << value;
    }
    // An unlisted value gets its neighbours on both sides, here 0.5 below and 1.0 above 0.7. They
    // are compared as floats because the set stores floats.
    const DiscreteClass between = ClassifyDiscreteValue(model, 1, 0.7);
    EXPECT_FALSE(between.onList);
    EXPECT_FLOAT_EQ(static_cast<float>(between.nextBelow), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(between.nextAbove), 1.0f);
    CloseOptimizerOutput(model);
}

TEST_F(EngineTest, DuctsAndLinkedPipesCollectTheirVariables) {
    // A duct set of one width (0.5 ft) and two heights: the width is written, the height is the one variable.
    PipeSizeRangeSet ducts;
    // The number of unique widths and heights decides what becomes a variable: one width leaves
    // nothing to choose, two heights give a range of 0.4 to 0.8 ft.
    ducts.RangeName = "D";
    ducts.IsContinuous = 1;
    ducts.Geometry = kRectangularDuctGeometry;
    ducts.Sizes.push_back({"a", "", 0, 0, 0.5f, 0.4f});
    ducts.Sizes.push_back({"b", "", 0, 0, 0.5f, 0.8f});
    ducts.UniqueWidths.push_back({"a", "", 0, 0, 0.5f, 0.4f});
    ducts.UniqueHeights.push_back({"a", "", 0, 0, 0.5f, 0.4f});
    ducts.UniqueHeights.push_back({"b", "", 0, 0, 0.5f, 0.8f});
    OptimizationOf(OpenModel()).PipeSizeRanges.push_back(ducts);
    roundSet("R", {0.1f, 1.0f}, true);
    optimizedPipes(4, 0.3, "R");
    CPipe& duct = model.PipeList().Pipes[1];
    duct.PipeSizeRangeName = "D";
    duct.Geometry(kRectangularDuctGeometry);
    duct.NonCylinderDimension1Units("inches");
    // 3.6 inches is 0.3 ft, which differs on purpose from the set's only width of 0.5 ft, so a
    // width taken from the pipe instead of the set would show.
    duct.NonCylinderDimension1(3.6f);
    duct.NonCylinderDimension2Units("inches");
    duct.NonCylinderDimension2(7.2f);
    // Taken before the trial, to prove further down that applying a design leaves the model's own
    // pipe as it was.
    const double ownArea = duct.Area(DiameterBasis::Own);
    // Pipes 3 and 4 follow pipe 2, the link basis.
    model.PipeList().Pipes[2].LinkData = -1;
    // A positive LinkData is the number of the pipe to follow, and -1 marks the pipe that others
    // follow.
    model.PipeList().Pipes[3].LinkData = 2;
    model.PipeList().Pipes[4].LinkData = 2;
    InitOptimizer(model);
    OptimizerEngineState& e = Engine();
    ASSERT_EQ(e.NumDesignVariables, 2);
    // The sign tells the two kinds apart: -1 stands for the height of duct pipe 1, 2 for the
    // diameter of pipe 2. Use the absolute value as the pipe index.
    EXPECT_EQ(e.DesignVariablePipe[1], -1);
    EXPECT_EQ(e.DesignVariablePipe[2], 2);
    // Index 0 means no design variable, as element 0 of the arrays is scratch. The fixed width has
    // none, and the height points to variable 1.
    EXPECT_EQ(duct.DesignVariableNum, 0);
    EXPECT_EQ(duct.DesignVariableNum2, 1);
    EXPECT_FALSE(duct.RectWidthOptimized);
    EXPECT_TRUE(duct.RectHeightOptimized);
    // The duct's height starts at its own; the diameter at pipe 2's.
    EXPECT_FLOAT_EQ(static_cast<float>(e.DesignVariableValue[1]), 0.6f);
    EXPECT_FLOAT_EQ(static_cast<float>(e.DesignVariableValue[2]), 0.3f);
    EXPECT_DOUBLE_EQ(e.DesignVariableLowerBound[1], 0.4f);
    EXPECT_DOUBLE_EQ(e.DesignVariableUpperBound[1], 0.8f);
    // A linked pipe owns no variable; it gets its size through pipe 2, which is why four pipes
    // give only two variables.
    EXPECT_EQ(model.PipeList().Pipes[3].DesignVariableNum, 0);
    e.DesignVariableValue[1] = 0.7;
    e.DesignVariableValue[2] = 0.45;
    SOLVMOD::OpenModelRun run;
    // The sections must be loaded before the trial is applied, because the trial overwrites sizes
    // in them and loading afterwards would bring back the model's sizes.
    SOLVMOD::LoadSolverPipesFromModel(run.solveParts());
    ApplyDesignVariables(run.solveParts());
    // The trial goes into the run: the width its set fixes, the height tried, the linked pipes following their basis.
    const std::vector<PipeSection>& sections = run.flow().Sections;
    EXPECT_FLOAT_EQ(sections[1].WidthFeet, 0.5f);
    EXPECT_FLOAT_EQ(sections[1].HeightFeet, 0.7f);
    // The area has to follow the new sides: 0.5 x 0.7 = 0.35. A stale area would still be 0.3 x
    // 0.6 = 0.18.
    EXPECT_FLOAT_EQ(sections[1].AreaFeet2, 0.35f);
    for (int p : {2, 3, 4}) EXPECT_FLOAT_EQ(sections[static_cast<size_t>(p)].IDFeet, 0.45f) << p;
    // The model's pipes keep their sizes.
    EXPECT_FLOAT_EQ(static_cast<float>(duct.DuctWidthFeet(DiameterBasis::Solver)), 0.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(duct.DuctHeightFeet(DiameterBasis::Solver)), 0.6f);
    EXPECT_DOUBLE_EQ(duct.Area(DiameterBasis::Own), ownArea);
    for (int p : {2, 3, 4}) EXPECT_FLOAT_EQ(static_cast<float>(model.PipeList().Pipes[static_cast<size_t>(p)].IDFeet(1)), 0.3f) << p;
    CloseOptimizerOutput(model);
}

// g is the distance past the limit divided by the limit's magnitude, so above 0 is always on the
// wrong side. For a maximum of 20, 25 gives 5 / 20 = 0.25. For a minimum of -5, -4 gives (-5 + 4)
// / 5 = -0.2, which is satisfied; dividing by the signed limit would turn it into a violation.
TEST_F(EngineTest, ConstraintValuesFollowTheirLimitsSign) {
    struct Case {
        double measured, limit;
        bool minimum;
        double g;
        int16_t status;
    };
    // Default tolerances: active -0.03, violated 0.003 less the pad of 0.001.
    const Case cases[] = {
        {25.0, 20.0, false, 0.25, 2},    // maximum velocity 20 against 25
        {19.9, 20.0, false, -0.005, 1},  // just below: active
        {-4.0, -5.0, true, -0.2, 0},     // a negative minimum limit
        {0.3, 0.0, false, 0.3, 2},       // a zero limit takes the plain difference
        {50.0, 100.0, true, 0.5, 2},
    };
    for (const Case& c : cases) {
        const double g = ConstraintG(c.measured, c.limit, c.minimum);
        EXPECT_NEAR(g, c.g, 1e-12) << c.measured << " / " << c.limit;
        EXPECT_EQ(ConstraintStatus(model, g, true), c.status) << c.measured << " / " << c.limit;
    }
    // A control valve without an open percentage counts as fully open.
    int16_t status = 0;
    SOLVMOD::OpenModelRun run;
    // withG is false, so the measured 100 percent comes back and not its g against the limit of
    // 90.
    EXPECT_NEAR(CalcConstraintValue(run.solveParts(), 103, 1, 90.0, "Percent", false, status, true), 100.0, 1e-4);
}

// The padded tolerance is 0.003 - 0.001 = 0.002, but a design is infeasible only a little above
// it: 0.00201 still passes and 0.00203 does not.
TEST_F(EngineTest, InfeasibilityUsesThePaddedToleranceWithItsMargin) {
    roundSet("R", {0.1f, 1.0f}, true);
    optimizedPipes(1, 0.3, "R");
    InitOptimizer(model);
    OptimizerEngineState& e = Engine();
    EXPECT_NEAR(GetViolatedConstraintTolerance(model, true), 0.002, 1e-7);
    e.NumConstraints = 1;
    // Two elements for one constraint, as element 0 is scratch. The value is written by hand, so
    // no solve is needed.
    e.ConstraintValue.assign(2, 0.0);
    float largest = 0.0f;
    e.ConstraintValue[1] = 0.00203;
    EXPECT_TRUE(IsDesignInfeasible(model, largest, true));
    EXPECT_FLOAT_EQ(largest, 0.00203f);
    e.ConstraintValue[1] = 0.00201;
    EXPECT_FALSE(IsDesignInfeasible(model, largest, true));
    // Without constraints the result must not depend on the last call: largest goes back to 0
    // though the vector still holds 0.00201.
    e.NumConstraints = 0;
    EXPECT_FALSE(IsDesignInfeasible(model, largest, true));
    EXPECT_EQ(largest, 0.0f);
    CloseOptimizerOutput(model);
}

TEST_F(EngineTest, ClosedPipesAndJunctionsContributeNoConstraints) {
    roundSet("R", {0.1f, 1.0f}, true);
    optimizedPipes(2, 0.3, "R");
    const int16_t pipeSet = OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("V");
    OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(pipeSet)->AddConstraintParam(1, "", 50.0f, "feet/sec");
    // Pipes refer to constraint sets by name. Both carry V, so only the closed state of pipe 2 can
    // explain a single constraint.
    model.PipeList().Pipes[1].ConstraintNames = {"V"};
    model.PipeList().Pipes[2].ConstraintNames = {"V"};
    model.PipeList().Pipes[2].PipeClosedBy = "Pipe";
    // A closed control valve keeps no constraint either: its Cv would be unset and every design infeasible.
    auto& valve = as<CJctControlValve>(add(9, 10));
    const int16_t valveSet = OptimizationOf(OpenModel()).ControlValveConstraintMgr.CreateConstraintSet("Cv");
    OptimizationOf(OpenModel()).ControlValveConstraintMgr.ConstraintSet(valveSet)->AddConstraintParam(108, "", 100.0f, "");
    valve.AddConstraintName("Cv");
    model.JunctionList().Junctions.back()->JctClosedBy = "Valve";
    // -1 leaves the cost constraint out and 0 adds it after the pipe's, giving counts of 1 and 2.
    for (float maxCost : {-1.0f, 0.0f}) {
        model.Files().CostSettings.MaxInitialCost = maxCost;
        InitOptimizer(model);
        const OptimizerEngineState& e = Engine();
        ASSERT_EQ(e.NumConstraints, maxCost < 0 ? 1 : 2);
        EXPECT_EQ(e.Constraints[1].ConstraintObjectIndex, 1);
        EXPECT_EQ(e.Constraints[1].ConstraintCode, 1);
        if (maxCost >= 0) {
            EXPECT_EQ(e.Constraints[2].ConstraintCode, kInitialCostConstraint);
        }
        CloseOptimizerOutput(model);
    }
    // The valve is open now and the maximum cost is still 0 from the last pass, so there are three
    // constraints. The valve's is second, which puts the initial cost last.
    model.JunctionList().Junctions.back()->JctClosedBy.clear();
    InitOptimizer(model);
    EXPECT_EQ(Engine().NumConstraints, 3);
    EXPECT_EQ(Engine().Constraints[2].ConstraintObjectKind, 9);
    CloseOptimizerOutput(model);
}

// The first evaluation sets the divisor: the volume over the desired value. A desired volume / 250
// gives 250, while 78.54 / 1000 is below 1 and leaves the scale at 1. Maximising flips only the
// sign handed to the library; the best value stays unsigned and unscaled.
TEST_F(EngineTest, ObjectiveIsScaledOnceAndSignedForTheLibrary) {
    roundSet("R", {0.1f, 2.0f}, true);
    optimizedPipes(1, 1.0, "R");  // flow volume pi / 4 x 100 = 78.54 ft3
    const double volume = 3.14159265 / 4.0 * 100.0;
    struct Case {
        double desired;
        int16_t minMax;
        double scale;
    };
    // The objective here is the pipes' flow volume, which reads no solution: the run is one set up with the pipes'
    // sections only.
    SOLVMOD::OpenModelRun run;
    SOLVMOD::LoadSolverPipesFromModel(run.solveParts());
    for (const Case& c : {Case{volume / 250.0, 0, 250.0}, Case{1000.0, 0, 1.0}, Case{1000.0, 1, 1.0}}) {
        setGradient(17, c.desired);
        model.Files().OptimizationControl.MinMaxFlag = c.minMax;
        InitOptimizer(model);
        OptimizerEngineState& e = Engine();
        // No solve runs here, so the code for a good solve is set by hand; otherwise the
        // evaluation could take the failed branch.
        e.SolveFailureCode = 0;
        EvaluateObjective(SOLVMOD::ConnectionRunOf(run), true);
        EXPECT_NEAR(e.ObjectiveScale, c.scale, 1e-3 * c.scale);
        EXPECT_NEAR(e.Objective, (c.minMax == 1 ? -volume : volume) / c.scale, 1e-4 * volume);
        EXPECT_NEAR(e.BestContinuousObjective, volume, 1e-4 * volume);  // unsigned, unscaled
        // A failed solve is the worst design for a library that minimises: +1e30 also when maximising.
        e.SolveFailureCode = 4;
        EvaluateObjective(SOLVMOD::ConnectionRunOf(run), false);
        // Compared exactly: the penalty is neither divided by the scale of 250 nor negated when
        // maximising, as -1e30 would look like the best design.
        EXPECT_EQ(e.Objective, kWorstObjective);
        CloseOptimizerOutput(model);
    }
}

// The convergence entry becomes relative to the initial objective: 0.0001 with an objective of 10
// would give 0.001. A failed start has only the 1e30 penalty, and scaling by that would make any
// change count as converged.
TEST_F(EngineTest, AFailedInitialDesignKeepsTheEnteredConvergence) {
    roundSet("R", {0.1f, 2.0f}, true);
    optimizedPipes(1, 1.0, "R");
    InitOptimizer(model);
    OptimizerEngineState& e = Engine();
    SOLVMOD::OpenModelRun run;
    const double entered = e.RPRM[3];
    EXPECT_DOUBLE_EQ(entered, 0.0001);
    e.SolveFailureCode = -5;
    EvaluateObjective(SOLVMOD::ConnectionRunOf(run), true);
    ScaleObjectiveConvergence(model);
    EXPECT_DOUBLE_EQ(e.RPRM[3], entered);
    e.SolveFailureCode = 0;
    EvaluateObjective(SOLVMOD::ConnectionRunOf(run), true);
    // Runs after EvaluateObjective because it reads the objective just stored. It still starts
    // from the entered value, since the failed pass left that alone.
    ScaleObjectiveConvergence(model);
    EXPECT_NEAR(e.RPRM[3], 0.0001 * e.Objective, 1e-12);
    CloseOptimizerOutput(model);
}

// With one design variable, a limit of 0 turns method 2 into 4 and a limit of 10 keeps it; at
// level 4, method 7 runs as 1. The substitute is written into the model's record for the length of
// the run.
TEST_F(EngineTest, StartSubstitutesTheMethodAndTheEndRestoresIt) {
    roundSet("R", {0.1f, 2.0f}, true);
    optimizedPipes(1, 1.0, "R");
    struct Case {
        int16_t level, method;
        double branchAndBoundLimit;
        int16_t during;
        int32_t libraryMethod;
    };
    const Case cases[] = {{5, 2, 0, 4, 4}, {5, 2, 10, 2, 2}, {4, 7, 10, 1, 1}, {4, 3, 10, 3, 3}};
    for (const Case& c : cases) {
        model.Files().OptimizationControl.Level = c.level;
        model.Files().OptimizationControl.Method = c.method;
        setGradient(13, c.branchAndBoundLimit);
        InitOptimizer(model);
        EXPECT_EQ(model.Files().OptimizationControl.Method, c.during) << c.method;
        EXPECT_EQ(Engine().LibraryMethod, c.libraryMethod) << c.method;
        // Without this the next start would save the substitute as if it were the user's method.
        CloseOptimizerOutput(model);  // also the way out of a cancelled run
        EXPECT_EQ(model.Files().OptimizationControl.Method, c.method);
    }
}

// A negative entry 20 selects central differences, and the relative step falls from 0.001 to
// 0.00025 and the smallest step from 0.0001 to 0.00005. Each start must begin from the undivided
// values, or steps would shrink from run to run.
TEST_F(EngineTest, CentralDifferencesQuarterAndHalveTheSteps) {
    roundSet("R", {0.1f, 2.0f}, true);
    optimizedPipes(1, 1.0, "R");
    for (double gradientMethod : {0.0, -1.0}) {
        setGradient(20, gradientMethod);
        InitOptimizer(model);
        const bool central = gradientMethod < 0;
        EXPECT_DOUBLE_EQ(Engine().RPRM[9], central ? 0.001 / 4 : 0.001);
        EXPECT_DOUBLE_EQ(Engine().RPRM[10], central ? 0.0001 / 2 : 0.0001);
        EXPECT_EQ(Engine().IPRM[1], central ? -1 : 0);
        CloseOptimizerOutput(model);
    }
}

TEST_F(EngineTest, PrintLevelDecidesWhetherTheLibraryOutputStays) {
    roundSet("R", {0.1f, 2.0f}, true);
    optimizedPipes(1, 1.0, "R");
    for (double level : {0.0, 1.0}) {
        setGradient(18, level);
        InitOptimizer(model);
        // The file is there during the run at either level; only closing decides, removing it at
        // level 0 and keeping it at level 1.
        EXPECT_TRUE(std::filesystem::exists(folder / "opt_qzk.txt"));
        CloseOptimizerOutput(model);
        EXPECT_EQ(std::filesystem::exists(folder / "opt_qzk.txt"), level > 0) << level;
    }
}

// Errors 1, 2 and 4 become -100 minus the code, so 2 gives -102, while 5 is not treated as a
// failure and gives 0. A mark of 3 counts one iteration, and -1 counts none.
TEST_F(EngineTest, LibraryErrorCodesBecomeRunStatusesAndIterationsAreCounted) {
    struct Case {
        int32_t error, mark;
        int16_t status;
        int32_t count;
        bool flag;
    };
    const Case cases[] = {{0, -1, 0, 0, false}, {0, 3, 0, 1, true}, {2, -1, -102, 0, false},
                          {1, -1, -101, 0, false}, {4, -1, -104, 0, false}, {5, -1, 0, 0, false}};
    for (const Case& c : cases) {
        OptimizerEngineState& e = Engine();
        // Only the count is reset between cases. The flag is left alone, so the case after the
        // true one also proves that each call writes it anew.
        e.IterationDesignCount = 0;
        e.IPRM[18] = c.error;
        e.IPRM[19] = c.mark;
        EXPECT_EQ(IterationBookkeeping(), c.status) << c.error;
        EXPECT_EQ(e.IterationDesignCount, c.count);
        EXPECT_EQ(e.DiscreteDesignFlag, c.flag);
    }
}

TEST_F(EngineTest, NoOptimizedPipesEndsTheStartBeforeTheLibrary) {
    roundSet("R", {0.1f, 2.0f}, true);
    optimizedPipes(1, 1.0, "R");
    // Overrides the 5 set by the helper, so the model has a pipe with a range set but nothing to
    // optimize.
    model.PipeList().Pipes[1].OptimizeFlag = 3;
    InitOptimizer(model);
    EXPECT_EQ(GetNumDesignVariables(), 0);
    EXPECT_EQ(Engine().NRWK, 100000);  // no library sizes asked
    int32_t igoto = 0;
    bool gradientMode = false;
    // A step without design variables must report success and leave igoto at 0, so a caller gets
    // no request to evaluate a design.
    EXPECT_EQ(StepContinuousOptimizer(model, igoto, gradientMode), 0);
    EXPECT_EQ(igoto, 0);
    CloseOptimizerOutput(model);
}

}  // namespace optimizerenginetest
