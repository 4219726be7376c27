// Set points that weigh at the gas's density where they are measured, on real models run by the run driver.
// Flows set as actual volumes (an assigned inflow and outflow, a branch's inflow and a flow control valve's set
// flow, each in ft3/sec): the run must pass the mass the volume weighs there, rho = P / (R T) of ideal air, found
// by hand from the isothermal flow of the test pipes (2 in, 200 ft, f = 0.02, air at 70 deg. F), and the volume at
// the solved state must be the one set. A compressor's discharge or suction head: the side's pressure must be the
// atmosphere's plus the column of that head at the side's solved density.
#include "solver/connect/AirModelTestSupport.h"

#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/valves/CJctControlValve.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "units/UnitsPressureTemperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace SOLVMOD {
namespace {

constexpr double kT = 529.67;  // deg. R
constexpr double kD = 2.0 / 12.0, kL = 200.0;

// The test air's density (lbm/ft3) at P psia and 70 deg. F.
double airDensity(double P) { return P * 144.0 / (handcalc::kAirRft * kT); }
double afterTestPipe(double P0, double W) { return handcalc::IsothermalOutletStagnation(P0, kT, W, kD, kL, 0.02); }
// The inlet pressure (psia) a test pipe passing W needs to end at P.
double beforeTestPipe(double P, double W) {
    double low = P, high = 10.0 * P;
    for (int i = 0; i < 100; ++i) {
        const double P0 = 0.5 * (low + high);
        const double end = afterTestPipe(P0, W);
        (std::isfinite(end) && end > P ? high : low) = P0;
    }
    return low;
}
// The flow (lbm/s) a test pipe from P0 passes to end at P.
double flowThroughTestPipe(double P0, double P) {
    double low = 0.0, high = 20.0;
    for (int i = 0; i < 100; ++i) {
        const double W = 0.5 * (low + high);
        const double end = afterTestPipe(P0, W);
        (std::isfinite(end) && end > P ? low : high) = W;
    }
    return low;
}
// The flow W that weighs a volume Q (ft3/s) at the pressure P(W) it meets there: W = Q rho(P(W)), by bisection.
double weighedFlow(double Q, const std::function<double(double)>& pressureAt) {
    double low = 0.0, high = 20.0;
    for (int i = 0; i < 100; ++i) {
        const double W = 0.5 * (low + high);
        const double P = pressureAt(W);
        (std::isfinite(P) && Q * airDensity(P) > W ? low : high) = W;
    }
    return low;
}

class ActualVolumeFlowRun : public AirModelTest {};

TEST_F(ActualVolumeFlowRun, AVolumeIsHeldAtTheDensityWhereItIsMeasured) {
    struct Case {
        const char* name;
        std::function<void()> build;
        double lbmPerSec;  // pipe 1's flow by hand
        int16_t volumePipe;  // the pipe whose end at the junction holds the volume's state
        int16_t end;
    };
    const double Q = 1.0;  // ft3/s
    const Case cases[] = {
        // An assigned inflow J1 of Q at 70 deg. F -P1-> tank J2 of 80 psia: W = Q rho(P1), P1 the pipe's inlet
        // pressure for W.
        {"assigned inflow", [&] {
             CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 1));
             flow.FlowType = 0, flow.FlowValue = 1.0f, flow.FlowUnits = "ft3/sec";
             flow.PositionCode = FlowKnownPosition::Inflow;
             flow.Temperature = 70.0f, flow.TemperatureUnits = "deg. F", flow.Fluidname = "Air Test";
             airTank(2, 80.0f);
             frictionPipe(1, 1, 2, kD, kL, 0.02f);
         },
         weighedFlow(Q, [](double W) { return beforeTestPipe(80.0, W); }), 1, 1},
        // Tank J1 of 100 psia -P1-> assigned outflow J2 of Q: W = Q rho(P2), P2 where the pipe ends with W.
        {"assigned outflow", [&] {
             airTank(1, 100.0f);
             assignedOutflow(2, 1.0f, "ft3/sec").FlowType = 0;
             frictionPipe(1, 1, 2, kD, kL, 0.02f);
         },
         weighedFlow(Q, [](double W) { return afterTestPipe(100.0, W); }), 1, 2},
        // Tank J1 of 100 psia -P1-> flow control valve J2 of Q -P2-> tank J3 of 50 psia: the volume is the one
        // entering the valve, at the end of pipe 1.
        {"flow control valve", [&] {
             airTank(1, 100.0f);
             CJctControlValve& valve = as<CJctControlValve>(add(9, 2));
             airTank(3, 50.0f);
             frictionPipe(1, 1, 2, kD, kL, 0.02f);
             frictionPipe(2, 2, 3, kD, kL, 0.02f);
             valve.ValveType = ControlValveKind::FCV, valve.ControlType = 0;
             valve.ControlValue = 1.0f, valve.ControlUnits = "ft3/sec";
             valve.AlwaysControl = false, valve.UseDefaultFailureAction = false;
             valve.FailureActionInlet = valve.FailureActionOutlet = ControlValveAction::OpenFully;
             valve.LossType = ControlValveLoss::NoLoss;
         },
         weighedFlow(Q, [](double W) { return afterTestPipe(100.0, W); }), 1, 2},
        // Tank J1 of 100 psia -P1-> branch J2 taking in Q at 70 deg. F -P2-> tank J3 of 90 psia: at the branch's
        // pressure PJ pipe 1 passes W1 from 100 psia, the branch adds Q rho(PJ), and pipe 2 carries both into 90.
        {"branch inflow", [&] {
             airTank(1, 100.0f);
             CJctBranch& branch = as<CJctBranch>(add(1, 2));
             airTank(3, 90.0f);
             frictionPipe(1, 1, 2, kD, kL, 0.02f);
             frictionPipe(2, 2, 3, kD, kL, 0.02f);
             branch.BoundaryFlowType = 0, branch.BoundaryFlowValue = 1.0f, branch.BoundaryFlowUnits = "ft3/sec";
             branch.BoundaryTempEnthFlag = 0, branch.BoundaryTemperature = 70.0f, branch.BoundaryTemperatureUnits = "deg. F";
             branch.Fluidname = "Air Test";
         },
         [&] {
             double low = 90.0, high = 100.0;
             for (int i = 0; i < 100; ++i) {
                 const double PJ = 0.5 * (low + high);
                 const double W1 = flowThroughTestPipe(100.0, PJ);
                 (beforeTestPipe(90.0, W1 + Q * airDensity(PJ)) > PJ ? low : high) = PJ;
             }
             return flowThroughTestPipe(100.0, low);
         }(),
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearModel();
        c.build();
        RunState run;
        const RunOutcome outcome = RunModel(run, model, RunRequest{});
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        const double W = run.network().Pipe(1).OutputFlowPipe;
        // The pipes' Mach numbers stay below 0.05: the static states the volume is weighed at lie within 0.2 % of
        // the stagnation ones of the isothermal hand figure.
        EXPECT_NEAR(std::fabs(W), c.lbmPerSec, 0.005 * c.lbmPerSec);
        if (c.volumePipe == 0) {
            // The branch adds the set volume at its own solved state.
            const double added = run.network().Pipe(2).OutputFlowPipe - W;
            EXPECT_NEAR(added / airDensity(run.network().Jct(2).OutputPressureStag), Q, 2e-3 * Q);
            continue;
        }
        // The mass the run passes is the set volume at the solved static state there.
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(c.volumePipe)];
        const double rho = pipe.OutputPressureStatic(c.end) * 144.0 / (handcalc::kAirRft * pipe.OutputTemperatureStatic(c.end));
        EXPECT_NEAR(std::fabs(W) / rho, Q, 2e-3 * Q);
    }
}

// Tank J1 -P1-> curve fan J2 (rise 10 - 0.1 Q psid at full speed, Q in lbm/min) -P2-> tank J3, its speed held
// to a head of 10,000 ft on its discharge or 14,000 ft on its suction side: p = p_atm + rho g H / gc there, with
// rho = p / (R T) of ideal air at the side's solved static temperature, so p = p_atm / (1 - H / (R T)) at 1 g.
// The pipes' flows stay slow enough (below 100 ft/s) that the side's static and stagnation pressures agree within
// 0.1 %.
TEST_F(ActualVolumeFlowRun, ACompressorHoldsItsHeadAtTheDensityOfTheSideHeld) {
    struct Case {
        const char* name;
        int16_t control;
        float head, upstreamPsia, downstreamPsia;
        int16_t pipe, end;  // the side held: the discharge pipe's inlet, the suction pipe's outlet
    };
    const Case cases[] = {
        {"discharge head", CompressorControl::DischargeHead, 10000.0f, 20.0f, 22.0f, 2, 1},
        {"suction head", CompressorControl::SuctionHead, 14000.0f, 30.0f, 30.0f, 1, 2},
    };
    const double atmosphere = Units::ConvertPressure(0.0f, "psig", "psia");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearModel();
        airTank(1, c.upstreamPsia);
        CJctCompressor& fan = curveCompressor(2, 10.0f, -0.1f);
        airTank(3, c.downstreamPsia);
        frictionPipe(1, 1, 2, kD, kL, 0.02f);
        frictionPipe(2, 2, 3, kD, kL, 0.02f);
        fan.ControlType(c.control);
        fan.ControlValue = c.head, fan.ControlUnits = "feet";
        RunState run;
        const RunOutcome outcome = RunModel(run, model, RunRequest{});
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        EXPECT_GT(run.network().Pipe(1).OutputFlowPipe, 0.01);
        const CPipe& side = model.PipeList().Pipes[static_cast<size_t>(c.pipe)];
        const double T = side.OutputTemperatureStatic(c.end);
        const double held = atmosphere / (1.0 - c.head / (handcalc::kAirRft * T));
        EXPECT_NEAR(side.OutputPressureStatic(c.end), held, 0.005 * held);
    }
}

}  // namespace
}  // namespace SOLVMOD
