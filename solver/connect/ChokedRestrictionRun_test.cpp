// Restrictions between two pipes solved across their choking point: air from a
// tank at 10 bar and 300 K through 1 m of 0.2 m pipe, the restriction, and 1 m
// of pipe into a static back pressure. Below choking the flow follows the
// restriction's own relation; above it the flow stops depending on the back
// pressure, equals the choked flow of an independent formula at the solved
// inlet state, is found in a few flow iterations and is reported choked.
#include "model/components/CJctOrifice.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "model/valves/ValveLossType.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace SOLVMOD {
namespace {
// Own names: the unity build puts other tests' constants beside these.
namespace choked {

constexpr double kBarPsia = 14.503773773;
constexpr double kFeetPerMeter = 3.2808398950131;
constexpr double kGc = 32.174049;
// The test air: molar mass 28.97 and cp 0.24 Btu/lbm-R, so R and γ in closed form.
constexpr double kAirR = 1545.349 / 28.97;  // ft·lbf/(lbm·°R)
constexpr double kAirCp = 0.24 * 778.169;   // ft·lbf/(lbm·°R)
constexpr double kAirGamma = kAirCp / (kAirCp - kAirR);
constexpr double kFgamma = kAirGamma / 1.4;

// The state entering the restriction: pipe 1's end at it, in psia, °R and lbm/ft³ (ideal gas).
struct InletState {
    double P0, T0, p1, T1, rho1;
};

// IEC 60534-2-1's turbulent gas flow (the imperial edition's N6 = 63.3, W in
// lb/h) in lbm/s: W = N6·C·Y·√(x·p1·ρ1), Y = 1 − x/(3·Fγ·xT), x limited to Fγ·xT, where Y = 2/3.
double IecGasFlow(double Cv, double xT, double x, const InletState& in) {
    const double xs = std::min(x, kFgamma * xT);
    const double Y = 1.0 - xs / (3.0 * kFgamma * xT);
    return 63.3 * Cv * Y * std::sqrt(xs * in.p1 * in.rho1) / 3600.0;
}

// Isentropic flow through the throat CdA at Mach 1 from the stagnation state:
// W* = CdA·P0·√(γ·gc/(R·T0))· (2/(γ+1))^((γ+1)/(2(γ−1))).
double SonicThroatFlow(double CdA, const InletState& in) {
    const double k = kAirGamma;
    return CdA * in.P0 * 144.0 * std::sqrt(k * kGc / (kAirR * in.T0)) *
           std::pow(2.0 / (k + 1.0), (k + 1.0) / (2.0 * (k - 1.0)));
}

class ChokedRestriction : public AirModelTest {
protected:
    // Tank J1 -P1-> the restriction J2 -P2-> static back pressure J3.
    CJctCommon& line(int16_t type) {
        CJctTank& tank = airTank(1, static_cast<float>(10.0 * kBarPsia));
        tank.Temperature = 300.0f;
        tank.TemperatureUnits = "deg. K";
        CJctCommon& jct = add(type, 2);
        CJctPressureKnown& sink = as<CJctPressureKnown>(add(4, 3));
        sink.PressureUnits = "psia";
        sink.Stagnation = 1;
        sink.Temperature = 300.0f;
        sink.TemperatureUnits = "deg. K";
        sink.Fluidname = "Air Test";
        const double D = 0.2 * kFeetPerMeter, L = kFeetPerMeter;
        // Drawn against the flow, both pipes run from the back pressure towards the tank.
        if (againstFlow_) {
            frictionPipe(1, 2, 1, D, L, 0.015f);
            frictionPipe(2, 3, 2, D, L, 0.015f);
        } else {
            frictionPipe(1, 1, 2, D, L, 0.015f);
            frictionPipe(2, 2, 3, D, L, 0.015f);
        }
        return jct;
    }
    void backPressure(double bar) {
        as<CJctPressureKnown>(*model.JunctionList().Junctions[3]).Pressure = static_cast<float>(bar * kBarPsia);
    }
    RunOutcome solve() {
        model.Files().SolutionControl.MaximumIterations = 3000;
        run_ = std::make_unique<RunState>();
        // Regulators and relief valves change state as the program's runs let them.
        NetworkSpecialStates checks{run_->driver()};
        Link<SpecialJunctionStates>::Scoped states{&checks};
        return RunModel(*run_, OpenModel(), RunRequest{});
    }
    RunState& run() { return *run_; }
    // The ends of pipe 1 and 2 at the restriction, and of pipe 2 at the back pressure.
    int atRestriction1() const { return againstFlow_ ? 1 : 2; }
    int atRestriction2() const { return againstFlow_ ? 2 : 1; }
    InletState inlet() {
        const SolverPipe& p = run().flow().pipe(1);
        const int e = atRestriction1();
        const double p1 = p.OutputPressureStatic[e], T1 = p.OutputTemperatureStatic[e];
        return {p.OutputPressureStag[e], p.OutputTemperatureStag[e], p1, T1, p1 * 144.0 / (kAirR * T1)};
    }
    double p2() { return run().flow().pipe(2).OutputPressureStatic[atRestriction2()]; }
    // The stagnation pressure lost across the restriction.
    double lostP0() {
        return run().flow().pipe(1).OutputPressureStag[atRestriction1()] -
               run().flow().pipe(2).OutputPressureStag[atRestriction2()];
    }
    double outletStatic() { return run().flow().pipe(2).OutputPressureStatic[3 - atRestriction2()]; }
    double flow() { return std::fabs(run().flow().pipe(1).OutputFlowPipe); }

    std::unique_ptr<RunState> run_;
    bool againstFlow_ = false;
};

constexpr float kCv = 100.0f, kXt = 0.5f, kLossK = 10.0f;
// A throat of a quarter of the pipe's area.
constexpr double kThroatSqFt = 0.25 * 3.14159265358979 / 4.0 * (0.2 * kFeetPerMeter) * (0.2 * kFeetPerMeter);

// Every loss model that can reach sonic flow, from a pressure-drop ratio well below its choking to well above it.
TEST_F(ChokedRestriction, EveryRestrictionConvergesAcrossItsChokingPointToItsChokedFlow) {
    struct Case {
        const char* what;
        std::function<void()> build;
        // The choked flow at the solved inlet state, and the flow below choking where the relation is known.
        std::function<double(const InletState&)> choked;
        std::function<double(const InletState&, double p2, double lostP0)> unchoked;
        // A valve that passes flow either way is also drawn against its flow.
        bool eitherWay = true;
    };
    const auto cvValve = [&] {
        CJctValve& valve = as<CJctValve>(line(8));
        valve.LossType = ValveLossModel::Cv;
        valve.ValveSource = ValveLossSource::UserSpecified;
        valve.LossValueUser(kCv);
        valve.XTUser(kXt);
    };
    const auto iecChoked = [](const InletState& in) { return IecGasFlow(kCv, kXt, 1.0, in); };
    const auto iec = [](const InletState& in, double p2, double) { return IecGasFlow(kCv, kXt, (in.p1 - p2) / in.p1, in); };
    // A loss factor K on the pipe's dynamic pressure: ΔP0 = K·W²/(2·ρ1·A²·gc).
    const auto lossFactor = [](const InletState& in, double, double lost) {
        const double A = 3.14159265358979 / 4.0 * (0.2 * kFeetPerMeter) * (0.2 * kFeetPerMeter);
        return A * std::sqrt(2.0 * in.rho1 * kGc * lost * 144.0 / kLossK);
    };
    const auto throat = [](const InletState& in) { return SonicThroatFlow(kThroatSqFt, in); };
    const Case cases[] = {
        {"valve by Cv", cvValve, iecChoked, iec},
        {"valve of a constant K with a choking area",
         [&] {
             CJctValve& valve = as<CJctValve>(line(8));
             valve.LossType = ValveLossModel::ConstantK;
             valve.ValveSource = ValveLossSource::UserSpecified;
             valve.LossValueUser(kLossK);
             valve.SetRestrictedArea(static_cast<float>(kThroatSqFt), "feet2");
         },
         throat, lossFactor},
        {"orifice of a constant K with a choking area",
         [&] {
             CJctOrifice& orifice = as<CJctOrifice>(line(CJctOrifice::kTypeCode));
             orifice.OrificeType = OrificeKind::UserSpecified;
             orifice.LossType = ComponentLossModel::KConstant;
             orifice.LossValueUser(kLossK);
             orifice.RestrictedArea(static_cast<float>(kThroatSqFt));
             orifice.RestrictedAreaUnits("feet2");
         },
         throat, lossFactor},
        {"check valve by Cv",
         [&] {
             CJctCheckValve& valve = as<CJctCheckValve>(line(10));
             valve.LossType = 0;
             valve.LossValueUser(kCv);
             valve.RestrictedArea(kXt);
             valve.RestrictedAreaUnits("None");
         },
         iecChoked, iec, false},
        {"check valve of a constant K with a choking area",
         [&] {
             CJctCheckValve& valve = as<CJctCheckValve>(line(10));
             valve.LossType = 1;
             valve.LossValueUser(kLossK);
             valve.RestrictedArea(static_cast<float>(kThroatSqFt));
             valve.RestrictedAreaUnits("feet2");
         },
         throat, lossFactor, false},
        {"control valve held open, by Cv",
         [&] {
             CJctCommon& jct = line(9);
             // "Open": the valve does not control and loses by its fully open Cv.
             jct.SpecialCondition(2);
             CJctControlValve& valve = as<CJctControlValve>(jct);
             valve.ValveType = ControlValveKind::PRV;
             valve.ControlValue = static_cast<float>(12.0 * kBarPsia);
             valve.ControlUnits = "psia";
             valve.Stagnation = 0;
             valve.AlwaysControl = false;
             valve.LossType = ControlValveLoss::Cv;
             valve.FullOpenLoss = kCv;
             valve.FullOpenXt = kXt;
         },
         iecChoked, iec},
        {"relief valve open, by Cv",
         [&] {
             CJctReliefValve& valve = as<CJctReliefValve>(line(21));
             valve.ValveType = ReliefValveKind::Internal;
             valve.CrackPressureType = 1;
             valve.CrackPressure = 1.0f;
             valve.CrackPressureUnits = "psid";
             valve.LossType = 0;
             valve.LossValueUser(kCv);
             valve.RestrictedArea(kXt);
             valve.RestrictedAreaUnits("None");
         },
         iecChoked, iec, false},
    };
    const double backBars[] = {9.0, 7.0, 5.5, 4.0, 3.0, 1.5};
    for (const bool against : {false, true}) {
        for (const Case& c : cases) {
            if (against && !c.eitherWay) continue;
            againstFlow_ = against;
            for (const double back : backBars) {
                SCOPED_TRACE(std::string(c.what) + (against ? " drawn against its flow" : "") + " into " +
                             std::to_string(back) + " bar");
                clearModel();
                c.build();
                backPressure(back);
                const RunOutcome outcome = solve();
                ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
                const InletState in = inlet();
                const double Wstar = c.choked(in), W = flow();
                const bool reportedChoked = run().network().Pipe(1).ChokeStatus == 2;
                EXPECT_LE(W, 1.001 * Wstar);
                // The solve takes a restriction as choked from 0.999 of its choked flow on.
                if (W > 0.998 * Wstar) {
                    EXPECT_NEAR(W, Wstar, 0.01 * Wstar);
                    EXPECT_TRUE(reportedChoked) << "the restriction passes its choked "
                                                   "flow but is not reported choked";
                    EXPECT_LT(run().solve().TotalIterations, 20);
                } else {
                    EXPECT_FALSE(reportedChoked);
                    EXPECT_LT(run().solve().TotalIterations, 200);
                    if (c.unchoked) {
                        EXPECT_NEAR(W, c.unchoked(in, p2(), lostP0()), 0.01 * W);
                    }
                }
                // Past a choke the pressure falls to the back pressure: the downstream pipe ends at it, whichever
                // way the pipes are drawn.
                EXPECT_NEAR(outletStatic(), back * kBarPsia, 0.01 * back * kBarPsia);
            }
        }
    }
}

}  // namespace choked
}  // namespace
}  // namespace SOLVMOD
