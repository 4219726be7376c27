/*
 * Checks the inlet and outlet pressures of junctions, and the losses across them, on small air
 * networks put together by hand. A fixture starts each test with an emptied set of pipe end
 * losses; the tests then add junctions, join them with pipes and set losses, statuses or valve
 * states before asking for a pressure. Junctions have to exist before the pipes that name them,
 * and a pipe before its losses, because adding a pipe makes room for them. Node pressures, pipe
 * end pressures and losses are given distinct numbers in many tests, so the result shows which
 * source was used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "solver/results/ComponentResultValues.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/results/ResultsRunTestSupport.h"

namespace {

using SOLVMOD::GetJunctionInletOutletPressure;
using SOLVMOD::SetupJctType;

// The pressures come back as float, so the double sentinels are narrowed the same way before an
// exact comparison.
const float kNotApplicableSingle = static_cast<float>(COMMON::GetSentinelValue(3, false));
const float kNoSolutionSingle = static_cast<float>(COMMON::GetSentinelValue(4, false));
// The values are the kind numbers that GetJunctionInletOutletPressure expects.
enum Kind : int16_t { StaticInlet = 1, StaticOutlet = 2, StagnationInlet = 3, StagnationOutlet = 4 };

// Air pipes between junctions; each pipe end at rest unless a Mach number is given.
class JunctionPressureTest : public flowtest::AirPipe {
protected:
    resultstest::OwnRun own_{testRun()};
    // The run is returned by value, but its parts refer to own_, so writes such as run().net = ...
    // last beyond the call.
    SOLVMOD::NetworkRun run() { return own_.parts(); }

    void SetUp() override {
        flowtest::AirPipe::SetUp();
        run().net = SOLVMOD::NetworkOfOpenModel();
        // One element for the unused index 0; pipes count from 1 and pipe() extends both lists.
        run().ends.Inlet.assign(1, 0.0f);
        run().ends.Outlet.assign(1, 0.0f);
    }
    void TearDown() override {
        // The network is reset before the base class tears down what it set up.
        run().net = SOLVMOD::NetworkOfOpenModel();
        flowtest::AirPipe::TearDown();
    }
    SOLVMOD::SetupNetwork& net() { return run().net; }
    // Numbers the new junction one above the current count and returns its index, which the tests
    // use from then on.
    int16_t jct(SetupJctType type, double p0) {
        const int16_t j = net().AddJct(static_cast<int16_t>(net().NumJcts() + 1), type);
        net().Jct(j).OutputPressureStag = p0;
        return j;
    }
    // Joins two junctions and gives the pipe stagnation pressures p1 at its start and p2 at its
    // end. The pipe count has to be set before the element is touched, since that makes the slot
    // available.
    int16_t pipe(int16_t from, int16_t to, double p1, double p2, double mach = 0.2, double flow = 1.0) {
        const int16_t p = net().AddPipe(static_cast<int16_t>(net().NumPipes() + 1), from, to);
        SOLVMOD::SetPipeCount(run(), p);
        SOLVMOD::SolverPipe& s = run().flow.Pipes[static_cast<size_t>(p)];
        s = pipeTemplate();
        s.OutputFlowPipe = flow;
        s.OutputPressureStag = {p1, p2};
        s.OutputTemperatureStag = {530, 530};
        // Static from stagnation temperature for k = 1.4, where (k - 1) / 2 is 0.2: Mach 0.2 gives
        // 530 / 1.008, about 525.8.
        s.OutputTemperatureStatic = {530 / (1 + 0.2 * mach * mach), 530 / (1 + 0.2 * mach * mach)};
        s.OutputMachNumber = {mach, mach};
        s.OutputGamma = {1.4, 1.4};
        s.OutputZ = {1, 1};
        s.OutputRg = {flowtest::kAirR, flowtest::kAirR};
        // Resizing keeps the losses of earlier pipes and starts the new one at 0.
        run().ends.Inlet.resize(static_cast<size_t>(p) + 1, 0.0f);
        run().ends.Outlet.resize(static_cast<size_t>(p) + 1, 0.0f);
        return p;
    }
    // Returns a copy of slot 1, which supplies the fields that pipe() does not set itself.
    SOLVMOD::SolverPipe pipeTemplate() { return run().flow.Pipes[1]; }
    // P0 - P of an ideal gas at Mach M, k 1.4.
    static double dynamic(double p0, double mach) { return p0 - p0 * std::pow(1 + 0.2 * mach * mach, -3.5); }
};

TEST_F(JunctionPressureTest, ATankFeedingOnePipeLosesItsEntranceLossOnTheOutlet) {
    const int16_t tank = jct(SetupJctType::Tank, 100);
    const int16_t end = jct(SetupJctType::Tank, 50);
    const int16_t p = pipe(tank, end, 97, 55);
    // The pipe starts at the tank, so its inlet loss is the tank's: 100 - 3 = 97 at the outlet,
    // while the inlet keeps the node pressure.
    run().ends.Inlet[static_cast<size_t>(p)] = 3;
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), tank, StagnationInlet), 100);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), tank, StagnationOutlet), 97);
    // The dynamic pressure a tank's static values subtract is 0.
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), tank, StaticOutlet), 97);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), tank, StaticInlet), 100);
    EXPECT_EQ(SOLVMOD::GetJunctionDynamicPressure(run(), tank, 2), 0.0);
}

TEST_F(JunctionPressureTest, ATankWithThreePipesHasNoStaticPressures) {
    const int16_t tank = jct(SetupJctType::Tank, 100);
    const int16_t a = jct(SetupJctType::Tank, 50);
    pipe(tank, a, 99, 60);
    pipe(tank, a, 99, 60);
    pipe(tank, a, 99, 60);
    // Four elements cover index 0 and the three pipes. These losses must not shift the stagnation
    // values, which stay at the node's 100.
    run().ends.Inlet.assign(4, 1.0f);
    EXPECT_EQ(GetJunctionInletOutletPressure(run(), tank, StaticInlet), kNotApplicableSingle);
    EXPECT_EQ(GetJunctionInletOutletPressure(run(), tank, StaticOutlet), kNotApplicableSingle);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), tank, StagnationInlet), 100);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), tank, StagnationOutlet), 100);
}

TEST_F(JunctionPressureTest, AnExitValveShowsItsNodePressureOnTheOutlet) {
    const int16_t tank = jct(SetupJctType::Tank, 100);
    const int16_t valve = jct(SetupJctType::Valve, 40);
    net().Jct(valve).ExitType = true;
    const int16_t p = pipe(tank, valve, 99, 45);
    // The pipe ends at the valve, so its outlet loss counts: 40 + 5 = 45 at the inlet. The static
    // outlet stays at 40 because nothing is subtracted on the exit side.
    run().ends.Outlet[static_cast<size_t>(p)] = 5;
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), valve, StagnationInlet), 45);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), valve, StagnationOutlet), 40);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), valve, StaticOutlet), 40);
}

TEST_F(JunctionPressureTest, ABranchWithTwoPipesDrawnIntoItTakesItsInletFromPipeOne) {
    const int16_t a = jct(SetupJctType::Tank, 100);
    const int16_t b = jct(SetupJctType::Tank, 20);
    const int16_t branch = jct(SetupJctType::Branch, 60);
    pipe(a, branch, 99, 62);
    // This pipe also ends at the branch, with negative flow, so both listed pipes have their
    // second end here. The first one, at 62, supplies the inlet, which leaves 58 for the outlet.
    pipe(b, branch, 21, 58, 0.2, -1.0);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), branch, StagnationInlet), 62);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), branch, StagnationOutlet), 58);
}

TEST_F(JunctionPressureTest, SolutionStatusWithholdsOneSide) {
    const int16_t a = jct(SetupJctType::Tank, 100);
    // An area change has no case of its own in the type switch and takes its pressures from the
    // two pipe ends.
    const int16_t area = jct(SetupJctType::AreaChange, 80);
    const int16_t b = jct(SetupJctType::Tank, 20);
    pipe(a, area, 99, 82);
    pipe(area, b, 78, 22);
    struct Case {
        int16_t status;
        bool inlet, outlet;
    };
    // Each case names a status and whether the inlet and the outlet still show a value; the static
    // and stagnation kinds have to agree. A status of 0 withholds nothing.
    for (const Case c : {Case{0, true, true}, Case{10, false, true}, Case{9, true, false}, Case{8, false, false}}) {
        net().Jct(area).SolutionStatus = c.status;
        EXPECT_EQ(GetJunctionInletOutletPressure(run(), area, StagnationInlet) != kNoSolutionSingle, c.inlet) << c.status;
        EXPECT_EQ(GetJunctionInletOutletPressure(run(), area, StaticInlet) != kNoSolutionSingle, c.inlet) << c.status;
        EXPECT_EQ(GetJunctionInletOutletPressure(run(), area, StagnationOutlet) != kNoSolutionSingle, c.outlet) << c.status;
        EXPECT_EQ(GetJunctionInletOutletPressure(run(), area, StaticOutlet) != kNoSolutionSingle, c.outlet) << c.status;
    }
    net().Jct(area).SolutionStatus = 0;
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), area, StagnationInlet), 82);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), area, StagnationOutlet), 78);
    // At Mach 0.2 the static share is 1.008 to the power -3.5, about 0.9725, so 82 becomes roughly
    // 79.74.
    EXPECT_NEAR(GetJunctionInletOutletPressure(run(), area, StaticInlet), 82 - dynamic(82, 0.2), 1e-3);
    // A kind outside 1 to 4 gives plain 0, not one of the markers.
    EXPECT_EQ(GetJunctionInletOutletPressure(run(), area, 5), 0.0f);
}

TEST_F(JunctionPressureTest, AControllingPressureReducingValveWithAnIsolatedOutletPipe) {
    const int16_t a = jct(SetupJctType::Tank, 100);
    const int16_t prv = jct(SetupJctType::ControlValve, 80);
    const int16_t b = jct(SetupJctType::Tank, 20);
    pipe(a, prv, 99, 82);
    const int16_t after = pipe(prv, b, 50, 22);
    // The valve type and the state together make the valve count as controlling; without that the
    // status of its outlet pipe would not be looked at.
    net().Jct(prv).ValveType = SOLVMOD::kControlValvePRV;
    net().Jct(prv).State = 0;
    // Set on the pipe and not on the valve, so just the outlet is withheld and the inlet still
    // shows 82 from the first pipe.
    net().Pipe(after).SolutionStatus = 8;
    EXPECT_EQ(GetJunctionInletOutletPressure(run(), prv, StagnationOutlet), kNoSolutionSingle);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), prv, StagnationInlet), 82);
    // Fully open it no longer controls: the pipe's end pressure is shown.
    net().Jct(prv).State = 2;
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), prv, StagnationOutlet), 50);
}

TEST_F(JunctionPressureTest, PressureLossesOfABranchWithThreePipes) {
    const int16_t a = jct(SetupJctType::Tank, 100);
    const int16_t branch = jct(SetupJctType::Branch, 60);
    const int16_t b = jct(SetupJctType::Tank, 20);
    const int16_t in = pipe(a, branch, 99, 62);
    pipe(branch, b, 58, 22);
    pipe(branch, b, 58, 22);
    // With no loss at any pipe end both results are a real 0 and not a marker.
    EXPECT_EQ(SOLVMOD::GetJunctionStaticPressureLoss(run(), branch), 0.0);
    EXPECT_EQ(SOLVMOD::GetJunctionStagnationPressureLoss(run(), branch), 0.0);
    // One loss is enough to change both answers to markers, and to different ones for static and
    // stagnation. The sentinels are compared as doubles here, without narrowing.
    run().ends.Outlet[static_cast<size_t>(in)] = 2;
    EXPECT_EQ(SOLVMOD::GetJunctionStaticPressureLoss(run(), branch), COMMON::GetSentinelValue(3, false));
    EXPECT_EQ(SOLVMOD::GetJunctionStagnationPressureLoss(run(), branch), COMMON::GetSentinelValue(2, false));
}

TEST_F(JunctionPressureTest, StagnationLossAcrossAnInlineJunctionAndItsStaticLoss) {
    const int16_t a = jct(SetupJctType::Tank, 100);
    const int16_t area = jct(SetupJctType::AreaChange, 80);
    const int16_t b = jct(SetupJctType::Tank, 20);
    pipe(a, area, 99, 82, 0.2);
    pipe(area, b, 78, 22, 0.3);
    EXPECT_NEAR(SOLVMOD::GetJunctionStagnationPressureLoss(run(), area), 4, 1e-9);
    // The outlet runs faster than the inlet, so the static loss of about 6.47 is larger than the
    // stagnation loss of 82 - 78 = 4.
    EXPECT_NEAR(SOLVMOD::GetJunctionStaticPressureLoss(run(), area), (82 - dynamic(82, 0.2)) - (78 - dynamic(78, 0.3)), 1e-3);
    // The status overrides the difference, although both pipe ends still hold their pressures.
    net().Jct(area).SolutionStatus = 8;
    EXPECT_EQ(SOLVMOD::GetJunctionStagnationPressureLoss(run(), area), COMMON::GetSentinelValue(4, false));
}

}  // namespace

namespace {

// Stands in for the component results with a simple straight curve; the other overrides return
// neutral values so that the class can be created.
class RisingCurve : public SOLVMOD::ComponentResultData {
public:
    float CompressorEfficiencyDecimal(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    SOLVMOD::HeatExchangerSolverValues HeatExchanger(const SOLVMOD::NetworkRun&, int32_t) const override { return {}; }
    bool SprayIsChoked(const SOLVMOD::NetworkRun&, int32_t) const override { return false; }
    double RSpray(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    int16_t TeeLossType(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    double CompressorCurveValue(const SOLVMOD::NetworkRun&, int32_t, double massFlow, bool staticBasis) const override {
        // The static basis returns -1, so asking for the wrong basis would give 13.5 instead of
        // the expected outlet pressure.
        return staticBasis ? -1.0 : 40 - massFlow;
    }
};

// The outlet of a compressor on its curve is its node pressure plus the curve's stagnation rise at its flow.
TEST_F(JunctionPressureTest, ACompressorOnItsCurveRaisesItsOutletByTheCurve) {
    RisingCurve curve;
    // Declared after the curve, so it is destroyed first and the link does not outlast the object
    // it points to.
    Link<SOLVMOD::ComponentResultData>::Scoped link(&curve);
    const int16_t a = jct(SetupJctType::Tank, 15);
    const int16_t compressor = jct(SetupJctType::CompressorFan, 14.5);
    const int16_t b = jct(SetupJctType::Tank, 50);
    pipe(a, compressor, 14.9, 14.6, 0.2, 4.0);
    pipe(compressor, b, 50.5, 50.1, 0.2, 4.0);
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), compressor, StagnationInlet), 14.5f);
    // At a flow of 4 the curve gives 40 - 4 = 36, which is added to the node pressure of 14.5. The
    // inlet is the node pressure too, not the 14.6 at the pipe's end.
    EXPECT_FLOAT_EQ(GetJunctionInletOutletPressure(run(), compressor, StagnationOutlet), 14.5f + 36.0f);
}

}  // namespace
