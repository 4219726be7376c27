#include "solver/connect/CompressorSolutionConnection.h"

#include "solver/connect/AirModelTestSupport.h"

#include "files/SettingsRecords.h"
#include "fluids/FluidsState.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/pipes/CPipe.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/connect/ResultSources.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/OwnObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace SOLVMOD {
namespace {

// Air: R = 53.35 ft·lbf/(lbm·°R), k = 1.4, so cp = R/778.17 × k/(k − 1) Btu/(lbm·°R).
constexpr double kR = 53.35, kK = 1.4;
constexpr double kCp = kR / 778.17 * kK / (kK - 1.0);
// Catalogue factor: 1 hp = 0.7069 Btu/s.
constexpr double kBtuPerSecPerHorsepower = 0.7069;

// Tank J1 (100 psia) -P1-> compressor J2 of a fixed 20 psid rise -P2-> tank J3 (110 psia), air at 70 deg. F, both
// pipes 2 in. by 200 ft with f = 0.02.
class SolvedCompressorNetwork : public AirModelTest {
protected:
    CJctCompressor& solve() {
        airTank(1, 100.0f);
        CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
        machine.CompressorType(CompressorModel::FixedPressureRise);
        machine.DesignFlowHead(20.0f);
        machine.DesignFlowHeadUnits("psid");
        machine.AddPumpConfig();
        machine.CurrentConfig = 1;
        airTank(3, 110.0f);
        for (int16_t p : {1, 2}) {
            frictionPipe(p, p, static_cast<int16_t>(p + 1), 2.0 / 12.0, 200.0f, 0.02f);
        }
        const RunOutcome outcome = RunModel(run_, OpenModel());
        EXPECT_TRUE(outcome.Ran);
        EXPECT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        return machine;
    }
    FlowSolverData& flow() { return run_.flow(); }

    // The test's own run, solved by solve() and handed to the link.
    RunState run_;
    const NetworkRun parts = run_.solveParts();
    const RunHandle run = HandleOf(parts);

    const CompressorSolutionConnection& link = testsupport::Own<CompressorSolutionConnection>();
    Link<CompressorSolution>::Scoped solutionLink{&testsupport::Own<CompressorSolutionConnection>()};
};

TEST_F(SolvedCompressorNetwork, IdealPowerIsTheIsentropicRiseBetweenTheSolvedStatesTimesTheFlow) {
    const CJctCompressor& machine = solve();
    const SolverPipe& suction = flow().Pipes[1];
    const SolverPipe& discharge = flow().Pipes[2];
    const double W = suction.OutputFlowPipe;
    ASSERT_GT(W, 0.1);
    // Hand calculation: Δh = cp T0in ((P0out / P0in)^((k−1)/k) − 1) at the machine's ends of the two pipes.
    const double P0in = suction.OutputPressureStag[2], P0out = discharge.OutputPressureStag[1];
    const double dh = kCp * suction.OutputTemperatureStag[2] * (std::pow(P0out / P0in, (kK - 1.0) / kK) - 1.0);
    ASSERT_GT(dh, 1.0);
    EXPECT_NEAR(link.GetCompressorIdealPower(run, machine, W), dh * W, 0.02 * dh * W);
    // The fixed rise keeps the same discharge pressure at any flow, so the power goes with the flow.
    EXPECT_NEAR(link.GetCompressorIdealPower(run, machine, 2.0 * W), 2.0 * dh * W, 0.04 * dh * W);
    EXPECT_EQ(link.GetCompressorIdealPower(run, machine, 0.0), 0.0);
    // The same answer the solve kept for the machine at its solved flow.
    const CompressorMachine& solved = run_.solve().Jcts[2].Compressor;
    EXPECT_NEAR(link.GetCompressorIdealPower(run, machine, W), solved.IdealStagEnthalpyRise * W, 1e-3 * dh * W);
}

// The component summaries read the machine's rise from its own curve: the fixed 20 psid at the solved flow, and
// a reverse flow counts as none.
TEST_F(SolvedCompressorNetwork, SummaryRiseIsTheMachinesCurve) {
    solve();
    const NetworkComponentResults results;
    const NetworkRun solved = run_.solveParts();
    const double W = flow().Pipes[1].OutputFlowPipe;
    EXPECT_NEAR(results.CompressorCurveValue(solved, 2, W, false), 20.0, 1e-6);
    EXPECT_NEAR(results.CompressorCurveValue(solved, 2, -W, false), results.CompressorCurveValue(solved, 2, 0.0, false), 1e-9);
    EXPECT_FLOAT_EQ(results.CompressorEfficiencyDecimal(solved, 2),
                    static_cast<float>(run_.solve().Jcts[2].Compressor.Read().EfficiencyDecimal));
    EXPECT_EQ(results.CompressorCurveValue(solved, 9, W, false), 0.0);  // no such junction
}

TEST_F(SolvedCompressorNetwork, PipeValuesComeFromTheSolvedSuctionAndDischargePipes) {
    const CJctCompressor& machine = solve();
    const SolverPipe& suction = flow().Pipes[1];
    const SolverPipe& discharge = flow().Pipes[2];
    // Ideal gas at the outlet end of each pipe: the machine's side of the suction pipe, tank J3's of the
    // discharge pipe.
    auto rho = [](const SolverPipe& p) { return p.OutputPressureStatic[2] * 144.0 / (kR * p.OutputTemperatureStatic[2]); };
    EXPECT_NEAR(link.PipeOutletDensity(run, machine, 1), rho(suction), 0.01 * rho(suction));
    EXPECT_NEAR(link.PipeOutletDensity(run, machine, 2), rho(discharge), 0.01 * rho(discharge));
    EXPECT_FLOAT_EQ(link.PipeOutletDensity(run, machine, 2), static_cast<float>(discharge.OutputRhoStatic[2]));
    EXPECT_NEAR(link.PipeFlow(run, machine, 1), suction.OutputFlowPipe, 1e-9);
    EXPECT_NEAR(link.PipeFlow(run, machine, 2), suction.OutputFlowPipe, 1e-3);
    // The rise across the machine: discharge pipe inlet over suction pipe outlet.
    EXPECT_NEAR(link.PipeEndStagnationPressure(run, machine, 2, 1) - link.PipeEndStagnationPressure(run, machine, 1, 2), 20.0,
                0.2);
    EXPECT_NEAR(link.PipeEndStagnationPressure(run, machine, 1, 1), suction.OutputPressureStag[1], 1e-9);
    // No third pipe, no such end.
    EXPECT_EQ(link.PipeOutletDensity(run, machine, 3), 0.0f);
    EXPECT_EQ(link.PipeFlow(run, machine, 0), 0.0);
    EXPECT_EQ(link.PipeEndStagnationPressure(run, machine, 1, 3), 0.0);
}

// The compressor's own reading through the link: a power curve's efficiency is the ideal power over the curve's.
TEST_F(SolvedCompressorNetwork, PowerCurveEfficiencyUsesTheSolvedIdealPower) {
    CJctCompressor& machine = solve();
    machine.FlowType = 1;
    machine.FlowUnits = "lbm/sec";
    machine.PowerType = 1;
    machine.PowerUnits = "hp";
    CCompressorConfiguration& cfg = *machine.CompConfig(1);
    cfg.EffCurveFitConstant(0, 50.0f);  // 50 hp at any flow
    const double W = flow().Pipes[1].OutputFlowPipe;
    const double ideal = link.GetCompressorIdealPower(run, machine, W);
    ASSERT_GT(ideal, 0.0);
    const double expected = std::min(100.0, ideal / (50.0 * kBtuPerSecPerHorsepower) * 100.0);
    EXPECT_NEAR(machine.CalcEfficiency(run, nullptr, 1, W, 0.5f), expected, 1e-3 * expected);
    // A caller with no run reads no ideal power, so no efficiency.
    EXPECT_EQ(machine.CalcEfficiency(RunHandle{}, nullptr, 1, W, 0.5f), 0.0f);
}

TEST_F(SolvedCompressorNetwork, CompressorOutsideTheJunctionListReadsNothing) {
    solve();
    CJctCompressor loose;
    EXPECT_EQ(CompressorSolutionConnection::JunctionIndexOf(OpenModel(), loose), 0);
    EXPECT_EQ(link.GetCompressorIdealPower(run, loose, 1.0), 0.0);
    EXPECT_EQ(link.PipeOutletDensity(run, loose, 1), 0.0f);
    EXPECT_EQ(link.PipeFlow(run, loose, 1), 0.0);
    EXPECT_EQ(link.PipeEndStagnationPressure(run, loose, 1, 2), 0.0);
}

// The machine reads the run its caller hands, whatever run is current; a caller with no run reads no solution.
TEST_F(SolvedCompressorNetwork, ValuesAreThoseOfTheHandedRun) {
    const CJctCompressor& machine = solve();
    const double W = flow().Pipes[1].OutputFlowPipe;
    const double P0 = flow().Pipes[1].OutputPressureStag[2];
    const double power = link.GetCompressorIdealPower(run, machine, W);
    ASSERT_GT(power, 0.0);
    // Another run of the same network, current, with another solution.
    RunState other;
    ASSERT_EQ(RunModel(other, OpenModel()).Status, 0);
    other.flow().Pipes[1].OutputFlowPipe = 2.0 * W;
    other.flow().Pipes[1].OutputPressureStag[2] = 0.5 * P0;
    other.flow().Pipes[1].OutputRhoStatic[2] = 9.0;
    EXPECT_DOUBLE_EQ(link.PipeFlow(run, machine, 1), W);
    EXPECT_DOUBLE_EQ(link.PipeEndStagnationPressure(run, machine, 1, 2), P0);
    EXPECT_FLOAT_EQ(link.PipeOutletDensity(run, machine, 1), static_cast<float>(flow().Pipes[1].OutputRhoStatic[2]));
    EXPECT_DOUBLE_EQ(link.GetCompressorIdealPower(run, machine, W), power);
    for (const RunHandle none : {RunHandle{}}) {
        EXPECT_EQ(link.GetCompressorIdealPower(none, machine, W), 0.0);
        EXPECT_EQ(link.PipeOutletDensity(none, machine, 1), 0.0f);
        EXPECT_EQ(link.PipeFlow(none, machine, 1), 0.0);
        EXPECT_EQ(link.PipeEndStagnationPressure(none, machine, 1, 2), 0.0);
    }
}

// Tank J1 (100 psia) -P1-> a machine of a fixed head H -P2-> tank J3 (110 psia), the pipes as above: the flow the
// head drives, by hand from the pipes' isothermal relations and the head's polytropic rise at the suction
// state, P2 = P1 (g H / (R T n) + 1)^n with n = k/(k − 1) and g the model's gravity in g's, the discharge
// leaving at the isentropic temperature. A foot of head is worth less work under less gravity.
TEST_F(SolvedCompressorNetwork, AFixedHeadDrivesTheFlowItsPolytropicRiseGives) {
    struct Case {
        float gravity, headFeet;
    };
    for (const Case c : {Case{1.0f, 4000.0f}, Case{0.5f, 8000.0f}}) {
        SCOPED_TRACE(c.gravity);
        clearModel();
        model.SystemProperties().Gravity = c.gravity;
        airTank(1, 100.0f);
        CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
        machine.CompressorType(CompressorModel::FixedHeadRise);
        machine.DesignFlowHead(c.headFeet);
        machine.DesignFlowHeadUnits("feet");
        machine.AddPumpConfig();
        machine.CurrentConfig = 1;
        airTank(3, 110.0f);
        for (int16_t p : {1, 2}) frictionPipe(p, p, static_cast<int16_t>(p + 1), 2.0 / 12.0, 200.0f, 0.02f);
        RunState solved;
        const RunOutcome outcome = RunModel(solved, OpenModel());
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        ASSERT_EQ(solved.flow().SystemProperties.Gravity, c.gravity);
        const double T = 529.67, n = kK / (kK - 1.0);
        auto tankThreePressure = [&](double W) {
            const double P1 = handcalc::IsothermalOutletStagnation(100.0, T, W, 2.0 / 12.0, 200.0, 0.02);
            const double P2 = P1 * std::pow(c.gravity * c.headFeet / (kR * T * n) + 1.0, n);
            return handcalc::IsothermalOutletStagnation(P2, T * std::pow(P2 / P1, 1.0 / n), W, 2.0 / 12.0, 200.0, 0.02);
        };
        double low = 0.01, high = 3.0;
        for (int i = 0; i < 60; ++i) {
            const double W = 0.5 * (low + high);
            (tankThreePressure(W) > 110.0 ? low : high) = W;
        }
        // Both cases are the same 4000 ft·lbf/lbm of work: about 0.47 lbm/s.
        EXPECT_NEAR(low, 0.47, 0.01);
        EXPECT_NEAR(solved.flow().Pipes[1].OutputFlowPipe, low, 0.01 * low);
    }
}

}  // namespace
}  // namespace SOLVMOD
