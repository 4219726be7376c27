// Two tanks, a branch and three pipes, as a new user draws them: a straight pipe between the tanks and a path of two
// pipes through the branch. The run must end, and its flows must be those of isothermal flow in each pipe with the
// branch passing on what it takes in.
#include "solver/connect/AirModelTestSupport.h"

#include "fluids/CFluid.h"
#include "solver/network/NetworkSolve.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "fluids/FluidsState.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace SOLVMOD {
namespace {

constexpr double kFriction = 0.02;
constexpr double kMethaneR = 1545.35 / 16.043;  // ft·lbf/(lbm·°R)

// Methane as the fluid database holds it: its enthalpy measured from 298.15 K, so that near room temperature the
// enthalpies are a few kJ/kg either side of zero.
const char* kMethaneRecord =
    "Methane,1,Methane,0,deg. K,1000,200,16.043,0,190.56,deg. K,45.99,bar,0.011,0,0,-3,None,5,0,0,0,0,0,-3,centipoise,"
    "5,-0.0008519005,5.071541E-05,-4.32339E-08,2.946073E-11,-8.686628E-15,-3,None,5,0,0,0,0,0,-3,kJ/kg-K,5,2.367419,"
    "-0.004651398,1.881808E-05,-1.765718E-08,5.654235E-12,-3,W/m-K,5,0.007738853,2.822063E-05,2.231652E-07,"
    "-9.322782E-11,-1.568531E-16,-3,None,None,0,0,,298.15,0,kJ/kg,0,-3,None,5,0,0,0,0,0,-3,None,5,0,0,0,0,0,-3,None,"
    "5,0,0,0,0,0,-3,None,None,0,0";

// Isothermal flow of an ideal gas in a pipe (ft) between static pressures (psia): p1² − p2² = G² R T / gc
// (f L/D + 2 ln(p1/p2)). Returns lbm/s.
double isothermalFlow(double p1, double p2, double D, double L, double T) {
    const double a = p1 * 144.0, b = p2 * 144.0;
    const double flux2 = (a * a - b * b) * handcalc::kGc / (kMethaneR * T * (kFriction * L / D + 2.0 * std::log(a / b)));
    return std::sqrt(flux2) * 3.14159265358979 * D * D / 4.0;
}

struct Case {
    double bottomPsia;
    int32_t enthalpyModel;  // 1 from the reference state, 2 generalized
};

class TwoTankBranch : public AirModelTest, public ::testing::WithParamInterface<Case> {};

// Tank 1 feeds two pipes. With the generalized enthalpy each pipe's inlet had its own stagnation enthalpy, and the
// energy test of a two-pipe junction held the tank to their agreement: at 50 psia the run went on to the iteration
// limit (a million by default) with the flows long settled. None of the pipes is near choking: the highest Mach
// number, at the straight pipe's outlet, is about 0.12 against the isothermal limit 1/√k ≈ 0.88.
TEST_P(TwoTankBranch, EndsWithTheIsothermalFlowsOfEachPipe) {
    constexpr double kTop = 100.0, kT = 70.0 + 459.67;
    const double bottom = GetParam().bottomPsia;
    struct Leg { int16_t from, to; double D, L; };
    const Leg legs[] = {{1, 3, 3.0 / 12.0, 1500.0}, {3, 2, 3.0 / 12.0, 1000.0}, {1, 2, 4.0 / 12.0, 2500.0}};
    auto methane = std::make_shared<CFluid>();
    methane->ParseData(kMethaneRecord);
    model.SystemProperties().Fluids = {nullptr, methane};
    model.SystemProperties().EnthalpyModel = GetParam().enthalpyModel;
    airTank(1, static_cast<float>(kTop)).Fluidname = "Methane";
    airTank(2, static_cast<float>(bottom)).Fluidname = "Methane";
    add(1, 3);
    for (int16_t p = 1; p <= 3; ++p) {
        const Leg& leg = legs[p - 1];
        frictionPipe(p, leg.from, leg.to, leg.D, leg.L, static_cast<float>(kFriction));
    }
    // A bound on the run, so that a solve that cannot close fails the test instead of holding it.
    model.Files().SolutionControl.MaximumIterations = 500;
    RunState run;
    const RunOutcome outcome = RunModel(run, model, RunRequest{});
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    EXPECT_LE(run.solve().TotalIterations, 20) << "outer iterations";

    // The branch's pressure, where the flows of pipes 1 and 2 are the same.
    double lo = bottom, hi = kTop;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (isothermalFlow(kTop, mid, legs[0].D, legs[0].L, kT) > isothermalFlow(mid, bottom, legs[1].D, legs[1].L, kT) ? lo : hi) = mid;
    }
    const double branch = 0.5 * (lo + hi);
    const double expected[] = {isothermalFlow(kTop, branch, legs[0].D, legs[0].L, kT),
                               isothermalFlow(branch, bottom, legs[1].D, legs[1].L, kT),
                               isothermalFlow(kTop, bottom, legs[2].D, legs[2].L, kT)};
    // The tanks hold their gas at rest and the pipes are adiabatic: at these Mach numbers the static and stagnation
    // pressures at the pipe ends, and the adiabatic and isothermal flows, differ by well under 2 %.
    for (int32_t p = 1; p <= 3; ++p)
        EXPECT_NEAR(run.network().Pipe(p).OutputFlowPipe, expected[p - 1], 0.02 * expected[p - 1]) << "P" << p;
    EXPECT_NEAR(run.network().Jct(3).OutputPressureStag, branch, 0.02 * branch);
}

INSTANTIATE_TEST_SUITE_P(Tanks, TwoTankBranch,
                         ::testing::Values(Case{50.0, 2}, Case{90.0, 2}, Case{50.0, 1}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "At" + std::to_string(static_cast<int>(info.param.bottomPsia)) + "Psia" +
                                    (info.param.enthalpyModel == 2 ? "Generalized" : "Reference");
                         });

}  // namespace
}  // namespace SOLVMOD
