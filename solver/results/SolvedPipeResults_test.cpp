#include "solver/results/SolvedPipeResults.h"
#include "solver/setup/JunctionLossTables.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "fluids/FluidsState.h"
#include "testsupport/ModelOfItsOwn.h"

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive: in a unity batch the directive would reach the sources
// compiled after this one.
namespace SOLVMOD {
namespace {

// Two pipes and two junctions in the solver's tables, with a mixture of two components, a choked pipe and a
// wall temperature profile of two sections; the model holds pipes and junctions at the same positions.
class SolvedPipeResultsTransfer : public ::testing::Test {
protected:
    const Model model = OpenModel();
    // The test's own run: the routines are handed it, and nothing is read from the current run.
    SetupNetwork net_ = NetworkOfOpenModel();
    FlowSolverData flow_;
    NetworkSolveData solve_;
    JunctionLossData losses_;
    JunctionSolverTables tables_;
    IterationDisplayState display_;
    PipeEndLossValues ends_;
    const NetworkRun run{{net_, flow_, losses_}, solve_, tables_, display_, ends_};

    void SetUp() override {
        run.flow.Pipes.assign(3, SolverPipe{});
        const int16_t a = run.net.AddJct(10, SetupJctType::Branch);
        const int16_t b = run.net.AddJct(20, SetupJctType::Branch);
        run.net.AddPipe(1, a, b);
        run.net.AddPipe(2, b, a);
        run.solve.Jcts.resize(3);
        run.solve.Jcts[2].OutputConc = {0.0, 0.7, 0.3};
        run.net.Pipe(2).ChokeStatus = 3;
        SolverPipe& s = run.flow.Pipes[2];
        s.OutputFlowPipe = -4.5;
        s.OutputPressureStag = {120.0, 95.5};
        s.OutputMachNumber = {0.31, 1.0};
        s.OutputRhoStatic = {0.52, 0.41};
        s.OutputConc = {0.0, 0.25, 0.75};
        s.PipeWallHT.CreateSections(2, false);
        for (int place = 0; place <= 6; ++place)
            for (int section = 0; section <= 2; ++section) s.PipeWallHT.TempProfile(place, section, 500.0 + 10 * section + place);

        model.PipeList().Pipes.assign(3, CPipe{});
        model.PipeList().NumPipes = 2;
        model.JunctionList().Junctions = {nullptr, std::make_shared<CJctCommon>(), std::make_shared<CJctCommon>()};
        model.JunctionList().NumJcts = 2;
    }
    void TearDown() override {
        run.flow.Pipes.assign(1, SolverPipe{});
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
    }
};

TEST_F(SolvedPipeResultsTransfer, EveryStoredValueOfAPipeAndAJunctionReachesTheModel) {
    model.PipeList().Pipes[1].PipeWallHT.CreateSections(3, false);  // from an earlier run
    StoreSolvedPipeResults(run);
    const CPipe& pipe = model.PipeList().Pipes[2];
    EXPECT_EQ(pipe.OutputFlowPipe, -4.5);
    EXPECT_EQ(pipe.OutputPressureStag(1), 120.0);
    EXPECT_EQ(pipe.OutputPressureStag(2), 95.5);
    EXPECT_EQ(pipe.OutputMachNumber(2), 1.0);
    EXPECT_EQ(pipe.OutputRhoStatic(1), 0.52);
    EXPECT_EQ(pipe.ChokeStatus, 3);
    ASSERT_EQ(pipe.NumConcentrations(), 2);
    EXPECT_EQ(pipe.OutputConc(1), 0.25);
    EXPECT_EQ(pipe.OutputConc(2), 0.75);
    ASSERT_EQ(pipe.PipeWallHT.NumSections(), 2);
    EXPECT_EQ(pipe.PipeWallHT.TempProfile(0, 0), 500.0);
    EXPECT_EQ(pipe.PipeWallHT.TempProfile(6, 2), 526.0);
    // A pipe the solve left without a profile holds none, whatever it held before.
    EXPECT_EQ(model.PipeList().Pipes[1].PipeWallHT.NumSections(), 0);
    ASSERT_EQ(model.JunctionList().Junctions[2]->NumOutputConcs(), 2);
    EXPECT_EQ(model.JunctionList().Junctions[2]->OutputConc(1), 0.7);
    EXPECT_EQ(model.JunctionList().Junctions[2]->OutputConc(2), 0.3);
    EXPECT_EQ(model.JunctionList().Junctions[1]->NumOutputConcs(), 0);
}

// A pipe marched without heat transfer through its wall has sections but no temperatures: the model and a
// restored run take the count alone, and every place reads unset as the march left it.
TEST_F(SolvedPipeResultsTransfer, SectionsWithoutTemperaturesPassAsTheirCount) {
    run.flow.Pipes[1].PipeWallHT.CountSections(4);
    StoreSolvedPipeResults(run);
    const ::CPipeWallHT& stored = model.PipeList().Pipes[1].PipeWallHT;
    ASSERT_EQ(stored.NumSections(), 4);
    EXPECT_FALSE(stored.HasTemperatures());
    EXPECT_EQ(stored.TempProfile(1, 0), -1);
    EXPECT_EQ(stored.TempProfile(1, 4), -1);
    EXPECT_TRUE(model.PipeList().Pipes[2].PipeWallHT.HasTemperatures());

    run.flow.Pipes.assign(3, SolverPipe{});
    LoadModelResultsIntoSolver(run);
    const CPipeWallHT& restored = run.flow.Pipes[1].PipeWallHT;
    EXPECT_EQ(restored.NumSections(), 4);
    EXPECT_FALSE(restored.HasTemperatures());
    EXPECT_EQ(restored.TempProfile(6, 4), -1);
    EXPECT_EQ(run.flow.Pipes[2].PipeWallHT.TempProfile(6, 2), 526.0);
}

// A model with more pipes than the solved network (a pipe added since) and a gap in its junctions: only the
// objects both hold are written.
TEST_F(SolvedPipeResultsTransfer, ObjectsBeyondTheSolvedNetworkAreLeftAlone) {
    model.PipeList().Pipes.emplace_back();
    model.PipeList().NumPipes = 3;
    model.PipeList().Pipes[3].OutputFlowPipe = 7.0;
    model.JunctionList().Junctions[1] = nullptr;
    StoreSolvedPipeResults(run);
    EXPECT_EQ(model.PipeList().Pipes[3].OutputFlowPipe, 7.0);
    EXPECT_EQ(model.PipeList().Pipes[2].OutputFlowPipe, -4.5);
}

TEST_F(SolvedPipeResultsTransfer, ClearingEmptiesFlowsAndEndValuesAndKeepsConcentrationsAndStatus) {
    StoreSolvedPipeResults(run);
    ClearModelPipeResults(model);
    EXPECT_EQ(model.PipeList().Pipes[2].OutputFlowPipe, 0.0);
    EXPECT_EQ(model.PipeList().Pipes[2].OutputPressureStag(1), 0.0);
    EXPECT_EQ(model.PipeList().Pipes[2].OutputRhoStatic(1), 0.0);
    EXPECT_EQ(model.PipeList().Pipes[2].OutputConc(2), 0.75);
    EXPECT_EQ(model.PipeList().Pipes[2].ChokeStatus, 3);
}

// A run set up from a model beside the open one hands its results to that model, reads them back from it, and
// clears that model's pipes only; the open model keeps what it held.
TEST_F(SolvedPipeResultsTransfer, TheModelTheRunWasSetUpFromTakesTheResultsAndTheOpenModelKeepsItsOwn) {
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    pipes.Pipes.assign(3, CPipe{});
    pipes.NumPipes = 2;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    junctions.Junctions = {nullptr, std::make_shared<CJctCommon>(), std::make_shared<CJctCommon>()};
    junctions.NumJcts = 2;
    run.net.Source = beside.model;
    model.PipeList().Pipes[2].OutputFlowPipe = 2.5;

    StoreSolvedPipeResults(run);
    EXPECT_EQ(pipes.Pipes[2].OutputFlowPipe, -4.5);
    EXPECT_EQ(pipes.Pipes[2].ChokeStatus, 3);
    ASSERT_EQ(junctions.Junctions[2]->NumOutputConcs(), 2);
    EXPECT_EQ(junctions.Junctions[2]->OutputConc(1), 0.7);
    EXPECT_EQ(model.PipeList().Pipes[2].OutputFlowPipe, 2.5);
    EXPECT_EQ(model.PipeList().Pipes[2].ChokeStatus, 0);
    EXPECT_EQ(model.JunctionList().Junctions[2]->NumOutputConcs(), 0);

    run.flow.Pipes[2] = SolverPipe{};
    LoadModelResultsIntoSolver(run);
    EXPECT_EQ(run.flow.Pipes[2].OutputFlowPipe, -4.5);

    ClearModelPipeResults(*run.net.Source);
    EXPECT_EQ(pipes.Pipes[2].OutputFlowPipe, 0.0);
    EXPECT_EQ(model.PipeList().Pipes[2].OutputFlowPipe, 2.5);
    run.net.Source.reset();
}

TEST_F(SolvedPipeResultsTransfer, ValuesStoredAndLoadedBackLeaveTheSolversTablesAsTheyWere) {
    StoreSolvedPipeResults(run);
    const SolverPipe solved = run.flow.Pipes[2];
    run.flow.Pipes[2] = SolverPipe{};
    run.net.Pipe(2).ChokeStatus = 0;
    run.solve.Jcts[2].OutputConc.clear();
    LoadModelResultsIntoSolver(run);
    const SolverPipe& back = run.flow.Pipes[2];
    EXPECT_EQ(back.OutputFlowPipe, solved.OutputFlowPipe);
    EXPECT_EQ(back.OutputPressureStag, solved.OutputPressureStag);
    EXPECT_EQ(back.OutputMachNumber, solved.OutputMachNumber);
    EXPECT_EQ(back.OutputConc, solved.OutputConc);
    EXPECT_EQ(back.PipeWallHT.profile, solved.PipeWallHT.profile);
    EXPECT_EQ(run.net.Pipe(2).OutputFlowPipe, -4.5);
    EXPECT_EQ(run.net.Pipe(2).ChokeStatus, 3);
    EXPECT_EQ(run.solve.Jcts[2].OutputConc, (std::vector<double>{0.0, 0.7, 0.3}));
}

// A restored archive's optimized design of a pipe becomes the run's design of it; a pipe without one keeps the
// design the run's set-up gave it.
TEST_F(SolvedPipeResultsTransfer, ARestoredOptimumBecomesTheRunsDesign) {
    run.flow.Designs.assign(3, PipeOptimizedSize{});
    run.flow.Designs[1].Recorded = true;
    run.flow.Designs[1].Size = "own";
    PipeOptimizedSize& archived = model.PipeList().Pipes[2].ArchivedOptimum;
    archived.Recorded = true;
    archived.Section.IDFeet = 0.75f;
    archived.Section.AreaFeet2 = 0.4417865f;  // pi / 4 x 0.75^2
    archived.Size = "9 inch";
    // The set-up gave both pipes the model's own 2 inch section.
    run.flow.Sections.assign(3, PipeSection{});
    for (int p : {1, 2}) {
        run.flow.Pipes[static_cast<size_t>(p)].IDFeet = 2.067 / 12;
        run.flow.Pipes[static_cast<size_t>(p)].Area = 0.02330;
    }
    LoadModelResultsIntoSolver(run);
    EXPECT_EQ(run.flow.Designs[1].Size, "own");
    ASSERT_TRUE(run.flow.Designs[2].Recorded);
    EXPECT_EQ(run.flow.Designs[2].Size, "9 inch");
    EXPECT_FLOAT_EQ(run.flow.Designs[2].Section.IDFeet, 0.75f);
    // The values worked out of the restored state (a density is the flow over area and velocity) take the
    // design's section: the archive was made with it.
    EXPECT_FLOAT_EQ(run.flow.Sections[2].IDFeet, 0.75f);
    EXPECT_NEAR(run.flow.Pipes[2].IDFeet, 0.75, 1e-6);
    EXPECT_NEAR(run.flow.Pipes[2].Area, 0.25 * 3.14159265 * 0.75 * 0.75, 1e-6);
    EXPECT_NEAR(run.flow.Pipes[2].Perimeter, 3.14159265 * 0.75, 1e-5);
    EXPECT_DOUBLE_EQ(run.flow.Pipes[1].Area, 0.02330);
}

}  // namespace
}  // namespace SOLVMOD
