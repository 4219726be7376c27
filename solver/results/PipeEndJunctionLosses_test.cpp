#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/JunctionLossTables.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/Link.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"

namespace {

using SOLVMOD::SetupJctType;

// K of each junction (0 when not listed) and the back pressure of each discharging junction.
class FakeLosses : public SOLVMOD::JunctionLossValues {
public:
    double ComputeJunctionLoss(const SOLVMOD::NetworkRun&, int32_t jct, int32_t, double, double& unscaled) override {
        unscaled = k.count(jct) ? k.at(jct) : 0.0;
        return unscaled;
    }
    double JctExitPressure(const SOLVMOD::NetworkRun&, int32_t jct) override { return exit.count(jct) ? exit.at(jct) : 0.0; }
    double GetControlValveLossFactor(const SOLVMOD::NetworkRun&, int32_t) override { return 0; }
    double ComputeValveLossForCv(const SOLVMOD::NetworkRun&, int32_t, double, double) override { return 0; }
    std::map<int32_t, double> k, exit;
};

class PipeEndLossesTest : public ::testing::Test {
protected:
    // The test's own run: the routines are handed it, and nothing is read from the current run.
    SOLVMOD::SetupNetwork net_ = SOLVMOD::NetworkOfOpenModel();
    SOLVMOD::FlowSolverData flow_;
    SOLVMOD::NetworkSolveData solve_;
    SOLVMOD::JunctionLossData losses_;
    SOLVMOD::JunctionSolverTables tables_;
    SOLVMOD::IterationDisplayState display_;
    SOLVMOD::PipeEndLossValues ends_;
    const SOLVMOD::NetworkRun run{{net_, flow_, losses_}, solve_, tables_, display_, ends_};
    // The run's pipe-end losses, as the routines fill them.
    std::vector<float>& PipeInletJctLoss = ends_.Inlet;
    std::vector<float>& PipeOutletJctLoss = ends_.Outlet;

    int16_t jct(int16_t number, SetupJctType type, double p0) {
        const int16_t j = net().AddJct(number, type);
        net().Jct(j).OutputPressureStag = p0;
        return j;
    }
    // A pipe from junction `from` to `to` with its solved flow and end stagnation pressures.
    int16_t pipe(int16_t from, int16_t to, double flow, double p1, double p2, int32_t choke = 0) {
        const int16_t p = net().AddPipe(static_cast<int16_t>(net().NumPipes() + 1), from, to);
        net().Pipe(p).ChokeStatus = choke;
        SOLVMOD::SetPipeCount(run, p);
        SOLVMOD::SolverPipe& solved = run.flow.Pipes[static_cast<size_t>(p)];
        solved.OutputFlowPipe = flow;
        solved.OutputPressureStag = {p1, p2};
        return p;
    }
    SOLVMOD::SetupNetwork& net() { return run.net; }

    FakeLosses losses;
    Link<SOLVMOD::JunctionLossValues>::Scoped link{&losses};
};

TEST_F(PipeEndLossesTest, EachEndTakesTheChangeToItsJunctionWhenThatJunctionHasALoss) {
    const int16_t tank = jct(1, SetupJctType::Tank, 100);
    const int16_t valve = jct(2, SetupJctType::Valve, 90);
    const int16_t tank2 = jct(3, SetupJctType::Tank, 70);
    const int16_t a = pipe(tank, valve, 2.0, 98, 92);
    const int16_t b = pipe(valve, tank2, 2.0, 85, 75);
    losses.k = {{tank, 0.5}, {valve, 2.0}, {tank2, 1.0}};
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(a)], 2);
    EXPECT_FLOAT_EQ(PipeOutletJctLoss[static_cast<size_t>(a)], 2);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(b)], 5);
    EXPECT_FLOAT_EQ(PipeOutletJctLoss[static_cast<size_t>(b)], 5);
    // A lossless junction leaves its entries 0.
    losses.k.erase(valve);
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeOutletJctLoss[static_cast<size_t>(a)], 0);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(b)], 0);
}

TEST_F(PipeEndLossesTest, NoFlowClearsBothEntriesExceptInADependentLeg) {
    const int16_t tank = jct(1, SetupJctType::Tank, 100);
    const int16_t tank2 = jct(2, SetupJctType::Tank, 90);
    const int16_t a = pipe(tank, tank2, 0.0, 98, 92);
    losses.k = {{tank, 1}, {tank2, 1}};
    PipeInletJctLoss.assign(2, 7.0f);
    PipeOutletJctLoss.assign(2, 7.0f);
    net().Legs.push_back(SOLVMOD::CLegObject{});
    net().Leg(1).LegType = SOLVMOD::code(SOLVMOD::LegTypeCode::DepDir);
    net().Pipe(a).PipeInWhichLeg = 1;
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[1], 7);
    EXPECT_FLOAT_EQ(PipeOutletJctLoss[1], 7);
    net().Leg(1).LegType = SOLVMOD::code(SOLVMOD::LegTypeCode::Var);
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[1], 0);
    EXPECT_FLOAT_EQ(PipeOutletJctLoss[1], 0);
}

TEST_F(PipeEndLossesTest, AChokedPipeTakesItsExitLossAtTheEndItLeavesBy) {
    // Forward flow choked into a tank: the exit loss is the pipe's exit P0 minus the tank's.
    const int16_t tank = jct(1, SetupJctType::Tank, 100);
    const int16_t tank2 = jct(2, SetupJctType::Tank, 40);
    const int16_t forward = pipe(tank, tank2, 3.0, 97, 60, 2);
    losses.k = {{tank, 1}};
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(forward)], 3);
    EXPECT_FLOAT_EQ(PipeOutletJctLoss[static_cast<size_t>(forward)], 20);
    EXPECT_DOUBLE_EQ(SOLVMOD::GetChokedPipeExitLoss(run, forward), 20);

    // Reverse flow: end 1 is the exit, into the first tank.
    run.flow.Pipes[static_cast<size_t>(forward)].OutputFlowPipe = -3.0;
    run.flow.Pipes[static_cast<size_t>(forward)].OutputPressureStag = {130, 160};
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(forward)], 30);
    EXPECT_FLOAT_EQ(PipeOutletJctLoss[static_cast<size_t>(forward)], 0);
}

TEST_F(PipeEndLossesTest, ExitLossByTheTypeOfTheExitJunction) {
    const int16_t source = jct(1, SetupJctType::Tank, 200);
    const int16_t spray = jct(2, SetupJctType::SprayDischarge, 50);
    const int16_t branch = jct(3, SetupJctType::Branch, 80);
    const int16_t sink = jct(4, SetupJctType::Tank, 20);
    const int16_t intoSpray = pipe(source, spray, 1.0, 190, 70, 2);
    pipe(spray, sink, 1.0, 45, 25);
    const int16_t intoBranch = pipe(source, branch, 1.0, 190, 95, 2);
    pipe(branch, sink, 1.0, 78, 22);
    losses.exit = {{spray, 14.7}};
    // A spray discharge with two pipes: its own P0 minus its back pressure.
    EXPECT_DOUBLE_EQ(SOLVMOD::GetChokedPipeExitLoss(run, intoSpray), 50 - 14.7);
    // A branch: P0 of the first other pipe that leaves it.
    EXPECT_DOUBLE_EQ(SOLVMOD::GetChokedPipeExitLoss(run, intoBranch), 95 - 78);
    // Not choked: nothing.
    net().Pipe(intoBranch).ChokeStatus = 0;
    EXPECT_DOUBLE_EQ(SOLVMOD::GetChokedPipeExitLoss(run, intoBranch), 0);
}

TEST_F(PipeEndLossesTest, CompressorsAndControlValvesNotFullyOpenAlwaysGiveTheirInletChange) {
    const int16_t compressor = jct(1, SetupJctType::CompressorFan, 150);
    const int16_t valve = jct(2, SetupJctType::ControlValve, 120);
    const int16_t tank = jct(3, SetupJctType::Tank, 20);
    const int16_t a = pipe(compressor, valve, 1.0, 140, 125);
    const int16_t b = pipe(valve, tank, 1.0, 100, 30);
    net().Jct(valve).State = 1;
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(a)], 10);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(b)], 20);
    net().Jct(valve).State = 2;
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(b)], 0);
}

TEST_F(PipeEndLossesTest, AJunctionBetweenTwoPipesShowsNoInletLossBesideAChokedPipe) {
    const int16_t source = jct(1, SetupJctType::Tank, 200);
    const int16_t area = jct(2, SetupJctType::AreaChange, 100);
    const int16_t sink = jct(3, SetupJctType::Tank, 20);
    pipe(source, area, 1.0, 190, 110, 2);
    const int16_t after = pipe(area, sink, 1.0, 95, 30);
    losses.k = {{area, 1.0}};
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(after)], 0);
    net().Pipe(1).ChokeStatus = 0;
    SOLVMOD::ComputePipeEndJunctionLosses(run);
    EXPECT_FLOAT_EQ(PipeInletJctLoss[static_cast<size_t>(after)], 5);
}

}  // namespace
