#include "design/goalseek/GoalSeekServices.h"

#include "design/goalseek/CvqkManager.h"
#include "files/SettingsRecords.h"
#include "model/valves/CJctThreeWayValve.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "files/FilesState.h"
#include "files/ModelPieces.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeSizingLinks.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

namespace goalseekservicestest {

using GoalSeek::ModelGoalSeekServices;

// The model's goal seek records with goal seek in use, and the services answering the model's questions.
class GoalSeekServices : public SOLVMOD::RealModelTest {
protected:
    GoalSeekServices() {
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
        model.Files().VqkAccess = 1;
    }
    ~GoalSeekServices() override {
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::move(savedManager_);
        model.Files().VqkControl = savedControl_;
    }

    GoalSeek::CvqkVariable& variable(int16_t jctType, int16_t tag, int16_t parameter, float lower, float upper) {
        GoalSeek::CvqkVariable& v = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->AddVariable());
        v.ObjectType = jctType, v.ObjectTag = tag, v.ParameterType = parameter;
        v.BoundLower = lower, v.BoundUpper = upper, v.Apply = true;
        v.BoundLowerSolver = lower, v.BoundUpperSolver = upper;
        return v;
    }

    ModelGoalSeekServices services{model};
    Link<ValveGoalSeekVariables>::Scoped valveLink{&services};
    Link<CompressorGoalSeek>::Scoped compressorLink{&services};
    Link<GoalSeekAccess>::Scoped accessLink{&services};
    Link<JctGoalSeek>::Scoped jctLink{&services};

private:
    std::unique_ptr<GoalSeek::CvqkManager> savedManager_ = std::move(GoalSeek::GoalSeekOf(OpenModel()).VqkManager);
    OptimizationControlRecord savedControl_ = model.Files().VqkControl;
};

// A pipe that is a goal's object carries the goal seek mark on its label and in printed pictures only while goal
// seek is in use; a pipe without a goal never does.
TEST_F(GoalSeekServices, APipeGoalIsMarkedOnlyWhileGoalSeekIsInUse) {
    add(2, 1);
    add(2, 2);
    connect(1, 1, 2);
    connect(2, 2, 1);
    GoalSeek::CvqkGoal& g = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->GoalObj(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->AddGoal());
    g.ObjectType = 0, g.Object1Tag = "2", g.ParameterType = 1, g.Apply = true;
    GoalSeek::GoalSeekOf(OpenModel()).VqkManager->SetObjectIndices(model);
    EXPECT_TRUE(model.PipeList().Pipes[2].SpecialSymbolsExist());
    EXPECT_FALSE(model.PipeList().Pipes[1].SpecialSymbolsExist());
    model.Files().VqkAccess = 2;
    EXPECT_FALSE(model.PipeList().Pipes[2].SpecialSymbolsExist());
    EXPECT_FALSE(services.IsGoalSeekInUse());
}

// Taking the optimum into the inputs: a sized pipe takes the size of the design handed (the one the run taken left
// it) and gets its own back on undo; without a run's designs, or a pipe that is not sized, nothing changes.
TEST_F(GoalSeekServices, OptimumSizesComeFromTheDesignsHandedAndGoBackOnUndo) {
    add(2, 1);
    add(2, 2);
    connect(1, 1, 2);
    connect(2, 2, 1);
    for (int p : {1, 2}) {
        CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        pipe.Size = "2 inch";
        pipe.MaterialType = "STD";
    }
    model.PipeList().Pipes[1].OptimizeFlag = 5;
    services.ApplyOptimumPipeSizes({}, false);
    EXPECT_EQ(model.PipeList().Pipes[1].Size, "2 inch");

    std::vector<PipeOptimizedSize> designs(3);
    for (int p : {1, 2}) {
        PipeOptimizedSize& design = designs[static_cast<size_t>(p)];
        design.Recorded = true;
        design.Size = "4 inch";
        design.MaterialType = "XS";
    }
    services.ApplyOptimumPipeSizes(designs, false);
    EXPECT_EQ(model.PipeList().Pipes[1].Size, "4 inch");
    EXPECT_EQ(model.PipeList().Pipes[1].MaterialType, "XS");
    EXPECT_EQ(model.PipeList().Pipes[2].Size, "2 inch");  // not sized
    services.ApplyOptimumPipeSizes(designs, true);
    EXPECT_EQ(model.PipeList().Pipes[1].Size, "2 inch");
    EXPECT_EQ(model.PipeList().Pipes[1].MaterialType, "STD");
}

// The scenarios' design results work on the model they are handed: a disconnected child of a model beside the
// open one sizes that model's pipe and asks that model's goal seek use, the open model's pipe left as it was.
TEST_F(GoalSeekServices, TheScenariosDesignResultsWorkOnTheModelHanded) {
    add(2, 1);
    add(2, 2);
    connect(1, 1, 2);
    connect(2, 2, 1);
    CPipe& open = model.PipeList().Pipes[1];
    open.Size = "2 inch", open.MaterialType = "STD", open.OptimizeFlag = 5;
    ModelPieces pieces;
    const Model beside(pieces);
    beside.PipeList().Pipes = model.PipeList().Pipes;
    beside.PipeList().NumPipes = model.PipeList().NumPipes;
    beside.Files().VqkAccess = 2;
    std::vector<PipeOptimizedSize> designs(2);
    designs[1].Recorded = true, designs[1].Size = "4 inch", designs[1].MaterialType = "XS";

    GoalSeek::ModelScenarioDesignResults results;
    EXPECT_TRUE(results.GoalSeekInUse(model));
    EXPECT_FALSE(results.GoalSeekInUse(beside));
    results.ApplyOptimumPipeSizes(beside, designs, false);
    EXPECT_EQ(beside.PipeList().Pipes[1].Size, "4 inch");
    EXPECT_EQ(open.Size, "2 inch") << "the open model's pipe took the sizes of the model handed";
    results.ApplyOptimumPipeSizes(beside, designs, true);
    EXPECT_EQ(beside.PipeList().Pipes[1].Size, "2 inch");
}

// The three-way valve's opening bounds: a set user bound has its solver bound scaled by 100, an unset one is left;
// a valve without a variable, or goal seek not in use, changes nothing.
TEST_F(GoalSeekServices, AThreeWayValveScalesTheSetBoundsOfItsOpeningVariable) {
    JctTypeFactory::Scoped maker(27, &MakeJctThreeWayValve);
    add(27, 5);
    add(27, 6);
    GoalSeek::CvqkVariable& v = variable(27, 5, kThreeWayGoalSeekOpenPercent, 20.0f, GoalSeek::kUnsetBound);
    v.BoundLowerSolver = 0.2f;
    v.BoundUpperSolver = -0.5e30f;
    EXPECT_EQ(services.GetVarIndexForJunction(5, kThreeWayGoalSeekOpenPercent), 1);
    EXPECT_EQ(services.GetVarIndexForJunction(6, kThreeWayGoalSeekOpenPercent), 0);
    model.JunctionList().Junctions[1]->SetupInitialSolverData(model.JunctionList(), model.RawData(), 1, false, RunHandle{});
    model.JunctionList().Junctions[2]->SetupInitialSolverData(model.JunctionList(), model.RawData(), 1, false, RunHandle{});
    EXPECT_FLOAT_EQ(v.BoundLowerSolver, 20.0f);
    EXPECT_FLOAT_EQ(v.BoundUpperSolver, -0.5e30f);

    model.Files().VqkAccess = 2;
    model.JunctionList().Junctions[1]->SetupInitialSolverData(model.JunctionList(), model.RawData(), 1, false, RunHandle{});
    EXPECT_FLOAT_EQ(v.BoundLowerSolver, 20.0f);
}

TEST_F(GoalSeekServices, BoundsOfAPositionWithoutAVariableReadUnsetAndIgnoreWrites) {
    variable(8, 3, 0, 1.0f, 2.0f);
    for (int32_t position : {0, 2, -1}) {
        EXPECT_FLOAT_EQ(static_cast<float>(services.LowerBoundUser(position)), GoalSeek::kUnsetBound);
        EXPECT_FLOAT_EQ(static_cast<float>(services.UpperBoundSolver(position)), GoalSeek::kUnsetBound);
        services.SetLowerBoundSolver(position, 7.0);
    }
    EXPECT_FLOAT_EQ(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(1)->BoundLowerSolver, 1.0f);
    services.SetUpperBoundSolver(1, 9.0);
    EXPECT_DOUBLE_EQ(services.UpperBoundSolver(1), 9.0);
    EXPECT_DOUBLE_EQ(services.UpperBoundUser(1), 2.0);
}

// A compressor whose speed goal seek varies keeps the speed a trial gave it when its solver data are refreshed, and
// starts an extended-time run from it; ignoring goal seek gives the input's speed back.
TEST_F(GoalSeekServices, ACompressorSpeedVariableKeepsTheSpeedGoalSeekGaveIt) {
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 4));
    machine.Speed = 0.9f;
    variable(CJctCompressor::kTypeCode, 4, 0, 50.0f, 150.0f);
    machine.InitializeSolverVariables(RunHandle{}, true);
    EXPECT_FLOAT_EQ(machine.SpeedSolver, 0.9f);
    machine.SpeedSolver = 0.7f;  // a trial's speed
    machine.InitializeSolverVariables(RunHandle{}, false);
    EXPECT_FLOAT_EQ(machine.SpeedSolver, 0.7f);
    EXPECT_TRUE(services.IsVQKVariableTypeUsed(machine, 0));
    EXPECT_FALSE(services.IsVQKVariableTypeUsed(machine, 4));
    machine.SetupTransientData(RunHandle{});
    EXPECT_FLOAT_EQ(machine.SteadySpeed, 0.7f);

    GoalSeekVariableBounds* bounds = services.AppliedVariable(machine, 0);
    ASSERT_NE(bounds, nullptr);
    EXPECT_DOUBLE_EQ(bounds->BoundLower, 50.0);
    EXPECT_DOUBLE_EQ(bounds->BoundUpper, 150.0);
    EXPECT_EQ(services.AppliedVariable(machine, 4), nullptr);

    model.Files().VqkAccess = 2;
    EXPECT_EQ(services.AppliedVariable(machine, 0), nullptr);
    machine.InitializeSolverVariables(RunHandle{}, false);
    EXPECT_FLOAT_EQ(machine.SpeedSolver, 0.9f);
}

// A run of the test's own: the parts a network solve works on.
struct TestRun {
    SOLVMOD::SetupNetwork net = SOLVMOD::NetworkOfOpenModel();
    SOLVMOD::FlowSolverData flow;
    SOLVMOD::JunctionLossData losses;
    SOLVMOD::NetworkSolveData solve;
    SOLVMOD::JunctionSolverTables tables;
    SOLVMOD::IterationDisplayState display;
    SOLVMOD::PipeEndLossValues ends;
    const SOLVMOD::NetworkRun parts{{net, flow, losses}, solve, tables, display, ends};
};

// A compressor that is not in the solved network has no control speed to work out: it runs at full speed, as
// does one asked for by a caller with no run.
TEST_F(GoalSeekServices, AControlSpeedWithoutASolvedNetworkIsFullSpeed) {
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 4));
    const TestRun empty;
    EXPECT_FLOAT_EQ(services.ComputeCompressorControlSpeed(SOLVMOD::HandleOf(empty.parts), machine), 1.0f);
    EXPECT_FLOAT_EQ(services.ComputeCompressorControlSpeed(RunHandle{}, machine), 1.0f);
    CJctCompressor loose;
    EXPECT_FLOAT_EQ(services.ComputeCompressorControlSpeed(SOLVMOD::HandleOf(empty.parts), loose), 1.0f);
}

// The control speed is worked out on the run the caller hands, not on the current run (which knows no such
// compressor here): a curve of 40 psid at full speed asked for a 10 psid rise turns at half speed (the rise
// goes with the speed squared).
TEST_F(GoalSeekServices, AControlSpeedIsThatOfTheHandedRun) {
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 4));
    TestRun handed;
    const int16_t j = handed.net.AddJct(4, SOLVMOD::SetupJctType::CompressorFan);
    ASSERT_EQ(j, 1);
    handed.net.Jct(j).OutputPressureStag = -10.0;  // no discharge pipe: the rise asked is 0 - (-10)
    handed.solve.Jcts.resize(2);
    SOLVMOD::CompressorMachine& curve = handed.solve.Jcts[1].Compressor;
    curve.Curve = {40.0, 0.0, 0.0, 0.0, 0.0};
    curve.FlowType = 1;  // a mass-flow curve: no density needed at no flow
    EXPECT_NEAR(services.ComputeCompressorControlSpeed(SOLVMOD::HandleOf(handed.parts), machine), 0.5f, 1e-3f);
}

TEST_F(GoalSeekServices, TheFiniteDifferenceStepIsTheGoalSeekRecordsNinthParameter) {
    model.Files().VqkControl.GradientInfo.clear();
    EXPECT_DOUBLE_EQ(services.RelativeFiniteDifferenceStep(), 0.0);
    services.SetRelativeFiniteDifferenceStep(0.005);
    ASSERT_GT(model.Files().VqkControl.GradientInfo.size(), 20u);  // the defaults came first
    EXPECT_DOUBLE_EQ(model.Files().VqkControl.GradientInfo[9].Value, 0.005);
    EXPECT_EQ(model.Files().VqkControl.GradientInfo[20].Value, -1);  // goal seek's central differences
    EXPECT_DOUBLE_EQ(services.RelativeFiniteDifferenceStep(), 0.005);
}

}  // namespace goalseekservicestest
