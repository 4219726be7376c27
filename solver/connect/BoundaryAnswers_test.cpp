// Small networks of isothermal pipes solved through the run driver, each checked against its closed-form
// isothermal answer worked out here: a pressure boundary given as a static pressure, assigned flows drawn
// against their pipes, a branch with a dead-end spur, a loop of two compressors between short pipes. Every
// converged answer also balances its flows.
#include "solver/connect/NetworkConnection.h"

#include "foundation/ModelDocument.h"
#include "solver/connect/AirModelTestSupport.h"

#include "files/SettingsRecords.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/valves/CJctControlValve.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolve.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "files/FilesState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "fluids/FluidsState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "files/Model.h"

namespace SOLVMOD {
namespace {

// Isothermal flow of the test air at 70 deg. F in pipes of D = 4 in with a Darcy factor of 0.02; pressures in
// psia, flows in lbm/s, lengths in feet.
namespace iso {

constexpr double kT = 529.67, kD = 1.0 / 3.0, kF = 0.02, kPi = 3.14159265358979;
constexpr double kR = handcalc::kAirRft, kGc = handcalc::kGc;
// γ of the fluid record: Cp 0.24 Btu/(lbm·°R) over Cp − R.
const double kGamma = 0.24 / (0.24 - kR / 778.169);

double area() { return kPi * kD * kD / 4.0; }

double mach(double psia, double W) {
    const double V = W / area() * kR * kT / (psia * 144.0);
    return V / std::sqrt(kGamma * kGc * kR * kT);
}

double stagnationOf(double Ps, double W) {
    const double M = mach(Ps, W);
    return Ps * std::pow(1.0 + 0.5 * (kGamma - 1.0) * M * M, kGamma / (kGamma - 1.0));
}

double staticOf(double P0, double W) {
    double Ps = P0;
    for (int i = 0; i < 100; ++i) Ps = P0 * Ps / stagnationOf(Ps, W);
    return Ps;
}

// (G² R T / gc) in psi², the scale of the isothermal relation P1² − P2² = c (f L / D + 2 ln(P1 / P2)).
double scale(double W) {
    const double G = W / area();
    return G * G * kR * kT / kGc / (144.0 * 144.0);
}

double downstreamStatic(double P1, double W, double L) {
    double P2 = P1;
    for (int i = 0; i < 200; ++i) P2 = std::sqrt(P1 * P1 - scale(W) * (kF * L / kD + 2.0 * std::log(P1 / P2)));
    return P2;
}

double upstreamStatic(double P2, double W, double L) {
    double P1 = P2;
    for (int i = 0; i < 200; ++i) P1 = std::sqrt(P2 * P2 + scale(W) * (kF * L / kD + 2.0 * std::log(P1 / P2)));
    return P1;
}

// Stagnation pressure after (downstream) or before (upstream) a pipe of length L carrying W, from the
// stagnation pressure at its other end.
double stagnationDownstream(double P0, double W, double L) {
    return stagnationOf(downstreamStatic(staticOf(P0, W), W, L), W);
}
double stagnationUpstream(double P0, double W, double L) {
    return stagnationOf(upstreamStatic(staticOf(P0, W), W, L), W);
}

// The flow from a stagnation pressure P0 through a pipe of length L to a static (or stagnation) pressure Pb.
double flowToBackPressure(double P0, double L, double Pb, bool staticBack) {
    double lo = 1e-4, hi = 20.0;
    for (int i = 0; i < 200; ++i) {
        const double W = 0.5 * (lo + hi);
        const double P1 = staticOf(P0, W);
        // Past choking the relation has no root: such a flow is too large.
        const double inner = P1 * P1 - scale(W) * kF * L / kD;
        double end = inner > 0.0 ? downstreamStatic(P1, W, L) : 0.0;
        if (!std::isfinite(end)) end = 0.0;
        if (!staticBack && end > 0.0) end = stagnationOf(end, W);
        (end > Pb ? lo : hi) = W;
    }
    return 0.5 * (lo + hi);
}

}  // namespace iso

enum class Quantity { JunctionStagnation, PipeFlow, PipeInletStatic, PipeOutletStatic };

struct Expectation {
    std::string what;
    Quantity quantity;
    int16_t index;
    double value;
};

class BoundaryAnswers : public AirModelTest {
protected:
    BoundaryAnswers() {
        OpenModel().Document().ModelFilePath = "boundaries.svx";
        model.Files().SolutionControl.Segments = 10.0f;
        model.Files().SolutionControl.FlowRelTol = 1e-6f;
        model.Files().SolutionControl.PresRelTol = 1e-6f;
    }

public:
    // Junction numbers are their indexes: each call adds the next one.
    void pressure(float psia, bool staticPressure) {
        auto& p = as<CJctPressureKnown>(add(4, next()));
        p.Stagnation = staticPressure ? 1 : 0;
        p.Pressure = psia;
        p.PressureUnits = "psia";
        p.Temperature = 70.0f;
        p.TemperatureUnits = "deg. F";
        p.Fluidname = "Air Test";
    }
    void tank(float psia) { airTank(next(), psia); }
    void flow(float W, int16_t position) {
        auto& f = as<CJctFlowKnown>(add(3, next()));
        f.FlowType = 1;
        f.FlowValue = W;
        f.FlowUnits = "lbm/sec";
        f.PositionCode = position;
        f.Temperature = 70.0f;
        f.TemperatureUnits = "deg. F";
        f.Fluidname = "Air Test";
    }
    void branch() { add(1, next()); }
    // A branch that imposes W lbm/s (+ in, - out) at 70 deg. F and names no fluid for it.
    void branchFlow(float W) {
        auto& b = as<CJctBranch>(add(1, next()));
        b.BoundaryFlowType = 1;
        b.BoundaryFlowValue = W;
        b.BoundaryFlowUnits = "lbm/sec";
        b.BoundaryTemperature = 70.0f;
        b.BoundaryTemperatureUnits = "deg. F";
        b.Fluidname = "None";
    }
    void regulator(float psia, bool staticPressure, int16_t kind = ControlValveKind::PRV) {
        auto& v = as<CJctControlValve>(add(9, next()));
        v.ValveType = kind;
        v.ControlType = 1;
        v.ControlValue = psia;
        v.ControlUnits = "psia";
        v.Stagnation = staticPressure ? 1 : 0;
    }
    void pipe(int16_t from, int16_t to, double L) {
        CPipe& p = frictionPipe(static_cast<int16_t>(model.PipeList().NumPipes + 1), from, to, iso::kD, L, static_cast<float>(iso::kF));
        p.SetHeatTransferModel(1);
        p.SetAmbientTemperatureUnits("deg. F");
        p.SetAmbientTemperature(70.0f);
    }

protected:
    // A run of the model into a run of the test's own, which the answers below read.
    RunOutcome runModel() {
        run_ = std::make_unique<RunState>();
        return RunModel(*run_, model);
    }
    double solved(Quantity q, int16_t index) const {
        switch (q) {
        case Quantity::JunctionStagnation: return run_->network().Jct(index).OutputPressureStag;
        case Quantity::PipeFlow: return run_->network().Pipe(index).OutputFlowPipe;
        case Quantity::PipeInletStatic: return run_->flow().Pipes[static_cast<size_t>(index)].OutputPressureStatic[1];
        case Quantity::PipeOutletStatic: return run_->flow().Pipes[static_cast<size_t>(index)].OutputPressureStatic[2];
        }
        return 0.0;
    }

    // The solver's network goes with the model.
    void clearModel() {
        AirModelTest::clearModel();
        run_ = std::make_unique<RunState>();
    }

    std::unique_ptr<RunState> run_ = std::make_unique<RunState>();

private:
    int16_t next() const { return static_cast<int16_t>(model.JunctionList().NumJcts + 1); }
};

constexpr int16_t kIn = FlowKnownPosition::Inflow, kOut = FlowKnownPosition::Outflow;

struct ModelCase {
    const char* what;
    std::function<void(BoundaryAnswers&)> build;
    std::function<std::vector<Expectation>()> expected;
};

// Each model's junctions are numbered in the order they are added; pipes likewise.
std::vector<ModelCase> models() {
    using Q = Quantity;
    using namespace iso;
    return {
        {"static supply: the pipe's inlet static pressure is the set pressure",
         [](BoundaryAnswers& f) {
             f.pressure(30.0f, true);
             f.flow(1.0f, kOut);
             f.pipe(1, 2, 300.0);
         },
         [] {
             const double P2 = downstreamStatic(30.0, 1.0, 300.0);
             return std::vector<Expectation>{{"inlet static", Q::PipeInletStatic, 1, 30.0},
                                             {"outlet static", Q::PipeOutletStatic, 1, P2},
                                             {"supply stagnation", Q::JunctionStagnation, 1, stagnationOf(30.0, 1.0)},
                                             {"outflow stagnation", Q::JunctionStagnation, 2, stagnationOf(P2, 1.0)}};
         }},
        {"stagnation supply, for comparison",
         [](BoundaryAnswers& f) {
             f.pressure(30.0f, false);
             f.flow(1.0f, kOut);
             f.pipe(1, 2, 300.0);
         },
         [] {
             return std::vector<Expectation>{{"inlet static", Q::PipeInletStatic, 1, staticOf(30.0, 1.0)},
                                             {"outflow stagnation", Q::JunctionStagnation, 2,
                                              stagnationDownstream(30.0, 1.0, 300.0)}};
         }},
        {"static back pressure sets the flow from a tank",
         [](BoundaryAnswers& f) {
             f.tank(30.0f);
             f.pressure(26.0f, true);
             f.pipe(1, 2, 300.0);
         },
         [] {
             const double W = flowToBackPressure(30.0, 300.0, 26.0, true);
             return std::vector<Expectation>{{"flow", Q::PipeFlow, 1, W},
                                             {"outlet static", Q::PipeOutletStatic, 1, 26.0}};
         }},
        {"stagnation back pressure, for comparison",
         [](BoundaryAnswers& f) {
             f.tank(30.0f);
             f.pressure(26.0f, false);
             f.pipe(1, 2, 300.0);
         },
         [] {
             return std::vector<Expectation>{{"flow", Q::PipeFlow, 1, flowToBackPressure(30.0, 300.0, 26.0, false)}};
         }},
        {"pressure reducing valve holding a static set pressure",
         [](BoundaryAnswers& f) {
             f.tank(30.0f);
             f.regulator(20.0f, true);
             f.flow(1.0f, kOut);
             f.pipe(1, 2, 300.0);
             f.pipe(2, 3, 300.0);
         },
         [] {
             return std::vector<Expectation>{{"outlet pipe's inlet static", Q::PipeInletStatic, 2, 20.0},
                                             {"outflow", Q::JunctionStagnation, 3,
                                              stagnationOf(downstreamStatic(20.0, 1.0, 300.0), 1.0)}};
         }},
        {"pressure reducing valve holding a stagnation set pressure",
         [](BoundaryAnswers& f) {
             f.tank(30.0f);
             f.regulator(20.0f, false);
             f.flow(1.0f, kOut);
             f.pipe(1, 2, 300.0);
             f.pipe(2, 3, 300.0);
         },
         [] {
             return std::vector<Expectation>{{"outlet pipe's inlet static", Q::PipeInletStatic, 2, staticOf(20.0, 1.0)},
                                             {"outflow", Q::JunctionStagnation, 3, stagnationDownstream(20.0, 1.0, 300.0)}};
         }},
        {"pressure sustaining valve holding a static set pressure upstream",
         [](BoundaryAnswers& f) {
             f.tank(30.0f);
             f.regulator(25.0f, true, ControlValveKind::PSV);
             f.pressure(10.0f, false);
             f.pipe(1, 2, 300.0);
             f.pipe(2, 3, 300.0);
         },
         [] {
             return std::vector<Expectation>{{"flow", Q::PipeFlow, 1, flowToBackPressure(30.0, 300.0, 25.0, true)},
                                             {"inlet pipe's outlet static", Q::PipeOutletStatic, 1, 25.0}};
         }},
        {"pressure sustaining valve holding a stagnation set pressure upstream",
         [](BoundaryAnswers& f) {
             f.tank(30.0f);
             f.regulator(25.0f, false, ControlValveKind::PSV);
             f.pressure(10.0f, false);
             f.pipe(1, 2, 300.0);
             f.pipe(2, 3, 300.0);
         },
         [] {
             return std::vector<Expectation>{{"flow", Q::PipeFlow, 1, flowToBackPressure(30.0, 300.0, 25.0, false)}};
         }},
        {"inflow at the end of a pipe drawn towards it pushes flow back into the supply",
         [](BoundaryAnswers& f) {
             f.pressure(30.0f, false);
             f.branch();
             f.flow(0.25f, kOut);
             f.flow(1.0f, kIn);
             f.pipe(1, 2, 300.0);
             f.pipe(2, 3, 300.0);
             f.pipe(2, 4, 300.0);
         },
         [] {
             const double J1 = stagnationUpstream(30.0, 0.75, 300.0);
             return std::vector<Expectation>{{"supply pipe flow", Q::PipeFlow, 1, -0.75},
                                             {"inflow pipe flow", Q::PipeFlow, 3, -1.0},
                                             {"branch", Q::JunctionStagnation, 2, J1},
                                             {"outflow", Q::JunctionStagnation, 3, stagnationDownstream(J1, 0.25, 300.0)},
                                             {"inflow", Q::JunctionStagnation, 4, stagnationUpstream(J1, 1.0, 300.0)}};
         }},
        {"outflow at the start of a pipe drawn away from it draws from the supply",
         [](BoundaryAnswers& f) {
             f.pressure(30.0f, false);
             f.branch();
             f.flow(0.25f, kOut);
             f.flow(0.5f, kOut);
             f.pipe(1, 2, 300.0);
             f.pipe(2, 3, 300.0);
             f.pipe(4, 2, 300.0);
         },
         [] {
             const double J1 = stagnationDownstream(30.0, 0.75, 300.0);
             return std::vector<Expectation>{{"supply pipe flow", Q::PipeFlow, 1, 0.75},
                                             {"outflow pipe flow", Q::PipeFlow, 3, -0.5},
                                             {"branch", Q::JunctionStagnation, 2, J1},
                                             {"first outflow", Q::JunctionStagnation, 3,
                                              stagnationDownstream(J1, 0.25, 300.0)},
                                             {"second outflow", Q::JunctionStagnation, 4,
                                              stagnationDownstream(J1, 0.5, 300.0)}};
         }},
        {"a branch's own outflow without a fluid name is taken out",
         [](BoundaryAnswers& f) {
             f.pressure(30.0f, false);
             f.branchFlow(-0.5f);
             f.flow(0.25f, kOut);
             f.pipe(1, 2, 300.0);
             f.pipe(2, 3, 300.0);
         },
         [] {
             const double J1 = stagnationDownstream(30.0, 0.75, 300.0);
             return std::vector<Expectation>{{"supply pipe flow", Q::PipeFlow, 1, 0.75},
                                             {"branch", Q::JunctionStagnation, 2, J1},
                                             {"outflow", Q::JunctionStagnation, 3, stagnationDownstream(J1, 0.25, 300.0)}};
         }},
        {"a branch's own inflow without a fluid name brings the system's one fluid",
         [](BoundaryAnswers& f) {
             f.pressure(30.0f, false);
             f.branchFlow(0.5f);
             f.flow(0.75f, kOut);
             f.pipe(1, 2, 300.0);
             f.pipe(2, 3, 300.0);
         },
         [] {
             const double J1 = stagnationDownstream(30.0, 0.25, 300.0);
             return std::vector<Expectation>{{"supply pipe flow", Q::PipeFlow, 1, 0.25},
                                             {"branch", Q::JunctionStagnation, 2, J1},
                                             {"outflow", Q::JunctionStagnation, 3, stagnationDownstream(J1, 0.75, 300.0)}};
         }},
        {"a branch with a dead-end spur takes the pressure its flow leaves",
         [](BoundaryAnswers& f) {
             f.pressure(30.0f, false);
             f.branch();
             f.flow(1.0f, kOut);
             f.flow(0.0f, kOut);
             f.pipe(1, 2, 300.0);
             f.pipe(2, 3, 300.0);
             f.pipe(2, 4, 60.0);
         },
         [] {
             const double J1 = stagnationDownstream(30.0, 1.0, 300.0);
             return std::vector<Expectation>{{"branch", Q::JunctionStagnation, 2, J1},
                                             {"dead end", Q::JunctionStagnation, 4, J1},
                                             {"spur flow", Q::PipeFlow, 3, 0.0},
                                             {"outflow", Q::JunctionStagnation, 3, stagnationDownstream(J1, 1.0, 300.0)}};
         }},
    };
}

// Pressures and flows within 0.01 % of the closed form; a zero flow within 1e-6 lbm/s.
TEST_F(BoundaryAnswers, SmallNetworksSolveToTheirClosedFormAnswers) {
    for (const ModelCase& m : models()) {
        SCOPED_TRACE(m.what);
        m.build(*this);
        // Checked as a model read from its file is: the checks must leave every setting as the user gave it.
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, true);
        const RunOutcome outcome = runModel();
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / " << run_->solve().FailureMessage;
        for (const Expectation& e : m.expected()) {
            const double band = e.value == 0.0 ? 1e-6 : 1e-4 * std::fabs(e.value);
            EXPECT_NEAR(solved(e.quantity, e.index), e.value, band) << e.what;
        }
        EXPECT_EQ(FindFlowImbalance(run_->solveParts()).Junction, 0);
        clearModel();
    }
}

// A supply and a back pressure both set as static pressures, with a loop of two like pipes between them: each
// holds the stagnation pressure its static pressure gives at the flow, which grows with the flow's square, and
// the legs' laws carry that, so the outer iterations close in faster than the head does pass by pass. Held at the
// stagnation pressure of the last pass's flow through each pressure loop the boundaries took 56 outer iterations
// here; carried in the laws, 15.
TEST_F(BoundaryAnswers, StaticBoundariesAroundALoopCloseInWithinFewIterations) {
    pressure(30.0f, true);
    branch();
    branch();
    pressure(27.0f, true);
    pipe(1, 2, 20.0);
    pipe(2, 3, 40.0);
    pipe(2, 3, 40.0);
    pipe(3, 4, 20.0);
    const RunOutcome outcome = runModel();
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / " << run_->solve().FailureMessage;
    // Static pressure at the supply's pipe inlet and at the back pressure's pipe outlet, the stagnation pressure
    // carried across the branches, the flow halved in the loop.
    using namespace iso;
    const auto outletStatic = [](double W) {
        double P0 = stagnationDownstream(stagnationOf(30.0, W), W, 20.0);
        P0 = stagnationDownstream(P0, W / 2.0, 40.0);
        return staticOf(stagnationDownstream(P0, W, 20.0), W);
    };
    double lo = 0.1, hi = 6.0;
    for (int i = 0; i < 100; ++i) (outletStatic(0.5 * (lo + hi)) > 27.0 ? lo : hi) = 0.5 * (lo + hi);
    const double W = 0.5 * (lo + hi);
    ASSERT_GT(W, 1.0);
    EXPECT_NEAR(solved(Quantity::PipeFlow, 1), W, 1e-4 * W);
    EXPECT_NEAR(solved(Quantity::PipeFlow, 2), W / 2.0, 1e-4 * W);
    EXPECT_NEAR(solved(Quantity::PipeInletStatic, 1), 30.0, 3e-3);
    EXPECT_NEAR(solved(Quantity::PipeOutletStatic, 4), 27.0, 3e-3);
    EXPECT_LE(run_->solve().TotalIterations, 20);
}

// With several fluids in the system an inflow that names none could be any of them: the run is refused, naming
// the branch, rather than solved without the flow.
TEST_F(BoundaryAnswers, ABranchInflowWithoutAFluidAmongSeveralRefusesTheRun) {
    model.SystemProperties().Fluids.push_back(AirFluid());
    model.SystemProperties().NumberOfFluids = 2;
    pressure(30.0f, false);
    branchFlow(0.5f);
    flow(0.75f, kOut);
    pipe(1, 2, 300.0);
    pipe(2, 3, 300.0);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, true);
    const RunOutcome outcome = runModel();
    EXPECT_NE(outcome.Status, 0);
    std::string said;
    for (const auto& m : answers->messages) said += m.text + "\n";
    EXPECT_NE(said.find("Branch junction 2 brings a flow into the network but names no fluid"), std::string::npos) << said;
}

// A loop of two curve compressors fed by an assigned pressure of 8 bar: supply -> short pipe -> C1 -> short pipe
// -> branch J1 (a sink, and a 1,000 m spur to an outflow) -> short pipe -> C2 -> short pipe -> branch J3 (a sink)
// -> a 500 m pipe back to the supply. Each machine adds dP (bar) = 5 - 1e-5 Q (m3/hr) of stagnation pressure,
// Q the volume flow at its suction static density; the machines take their curve in bar and m3/hr, the rest of
// the model is converted here into psia, ft and lbm/s. The gas is the test air at 70 deg. F throughout.
namespace loop {

constexpr double kPsiPerBar = 14.503774, kFtPerM = 1.0 / 0.3048, kLbmPerKg = 1.0 / 0.45359237;
constexpr double kFt3PerM3 = kFtPerM * kFtPerM * kFtPerM;
constexpr double kSupply = 8.0 * kPsiPerBar;
constexpr double kShortL = 0.01 * kFtPerM, kShortD = 0.1 * kFtPerM;
constexpr double kSpurL = 1000.0 * kFtPerM, kSpurD = 0.075 * kFtPerM;
constexpr double kReturnL = 500.0 * kFtPerM, kReturnD = 0.09 * kFtPerM, kReturnF = 0.02;
constexpr double kSink1 = 0.00035 * kLbmPerKg, kOutflow = 0.000117 * kLbmPerKg, kSink3 = 0.0007 * kLbmPerKg;

double area(double D) { return iso::kPi * D * D / 4.0; }

double stagnationOf(double Ps, double W, double D) {
    const double V = W / area(D) * iso::kR * iso::kT / (Ps * 144.0);
    const double M2 = V * V / (iso::kGamma * iso::kGc * iso::kR * iso::kT), g = iso::kGamma;
    return Ps * std::pow(1.0 + 0.5 * (g - 1.0) * M2, g / (g - 1.0));
}

double staticOf(double P0, double W, double D) {
    double Ps = P0;
    for (int i = 0; i < 100; ++i) Ps = P0 * Ps / stagnationOf(Ps, W, D);
    return Ps;
}

// Isothermal P1^2 - P2^2 = (G^2 R T / gc)(f L / D + 2 ln(P1 / P2)) in static pressures, from stagnation to
// stagnation; a frictionless pipe keeps its static pressure.
double stagnationDownstream(double P0, double W, double D, double f, double L) {
    const double G = W / area(D), c = G * G * iso::kR * iso::kT / iso::kGc / (144.0 * 144.0);
    const double P1 = staticOf(P0, W, D);
    double P2 = P1;
    for (int i = 0; i < 200; ++i) P2 = std::sqrt(P1 * P1 - c * (f * L / D + 2.0 * std::log(P1 / P2)));
    return stagnationOf(P2, W, D);
}

// A machine's discharge stagnation pressure: its suction stagnation pressure plus the curve's rise at the volume
// flow at the suction pipe's static density.
double compress(double P0, double W, double D) {
    const double rho = staticOf(P0, W, D) * 144.0 / (iso::kR * iso::kT);
    const double Qm3hr = W / rho / kFt3PerM3 * 3600.0;
    return P0 + (5.0 - 1e-5 * Qm3hr) * kPsiPerBar;
}

struct State {
    double W = 0.0, J1 = 0.0, J3 = 0.0, back = 0.0;
};

// Round the loop from the supply with W leaving it into C1's suction pipe.
State around(double W, double f) {
    State s;
    s.W = W;
    double P = stagnationDownstream(kSupply, W, kShortD, f, kShortL);
    P = stagnationDownstream(compress(P, W, kShortD), W, kShortD, f, kShortL);
    s.J1 = P;
    const double W2 = W - kSink1 - kOutflow;
    P = stagnationDownstream(P, W2, kShortD, f, kShortL);
    P = stagnationDownstream(compress(P, W2, kShortD), W2, kShortD, f, kShortL);
    s.J3 = P;
    s.back = stagnationDownstream(P, W2 - kSink3, kReturnD, kReturnF, kReturnL);
    return s;
}

// The loop flow at which the return pipe arrives at the supply's pressure.
State solve(double f) {
    double lo = 0.1, hi = 30.0;
    for (int i = 0; i < 200; ++i) {
        const double W = 0.5 * (lo + hi);
        const double back = around(W, f).back;
        (std::isfinite(back) && back > kSupply ? lo : hi) = W;
    }
    return around(0.5 * (lo + hi), f);
}

}  // namespace loop

class CompressorLoop : public BoundaryAnswers {
protected:
    void compressor() {
        auto& c = as<CJctCompressor>(add(CJctCompressor::kTypeCode, static_cast<int16_t>(model.JunctionList().NumJcts + 1)));
        c.CompressorType(CompressorModel::Curve);
        c.PressureType = 1;
        c.PressureUnits = "bar";
        c.FlowType = 0;
        c.FlowUnits = "m3/hr";
        c.PowerType = 1;
        c.NominalEfficiencyUnits("Percent");
        c.NominalEfficiency(100.0f);
        c.AddPumpConfig();
        c.CurrentConfig = 1;
        c.CompConfig(1)->CurveFitConstant(0, 5.0f);
        c.CompConfig(1)->CurveFitConstant(1, -1e-5f);
    }
    void sink(double lbmps) {
        branch();
        auto& b = as<CJctBranch>(*model.JunctionList().Junctions[static_cast<size_t>(model.JunctionList().NumJcts)]);
        b.BoundaryFlowValue = static_cast<float>(-lbmps);
        b.BoundaryFlowUnits = "lbm/sec";
        b.BoundaryTemperature = 70.0f;
        b.BoundaryTemperatureUnits = "deg. F";
        b.Fluidname = "Air Test";
    }
    void anyPipe(int16_t from, int16_t to, double D, double L, double f) {
        CPipe& p = frictionPipe(static_cast<int16_t>(model.PipeList().NumPipes + 1), from, to, D, L, static_cast<float>(f));
        p.SetHeatTransferModel(1);
        p.SetAmbientTemperatureUnits("deg. F");
        p.SetAmbientTemperature(70.0f);
    }
    // Junctions: 1 supply, 2 C1, 3 J1, 4 the spur's outflow, 5 C2, 6 J3. Pipes: 1 supply-C1, 2 C1-J1, 3 the
    // spur, 4 J1-C2, 5 C2-J3, 6 the return to the supply.
    void build(double shortF) {
        using namespace loop;
        pressure(static_cast<float>(kSupply), false);
        compressor();
        sink(kSink1);
        flow(static_cast<float>(kOutflow), kOut);
        compressor();
        sink(kSink3);
        anyPipe(1, 2, kShortD, kShortL, shortF);
        anyPipe(2, 3, kShortD, kShortL, shortF);
        anyPipe(3, 4, kSpurD, kSpurL, 0.02);
        anyPipe(3, 5, kShortD, kShortL, shortF);
        anyPipe(5, 6, kShortD, kShortL, shortF);
        anyPipe(6, 1, kReturnD, kReturnL, kReturnF);
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, true);
    }
    double flowOf(int16_t pipe) const { return run_->network().Pipe(pipe).OutputFlowPipe; }
    // What enters each branch by its pipes and its own flow, worked out here from the solved pipe flows.
    void expectBranchesBalance() const {
        const double band = 1e-5;  // lbm/s; the sinks are 7.7e-4 and 1.5e-3 lbm/s
        EXPECT_NEAR(flowOf(2) - flowOf(3) - flowOf(4) - loop::kSink1, 0.0, band) << "J1";
        EXPECT_NEAR(flowOf(5) - flowOf(6) - loop::kSink3, 0.0, band) << "J3";
        EXPECT_NEAR(flowOf(1), flowOf(2), band) << "C1";
        EXPECT_NEAR(flowOf(4), flowOf(5), band) << "C2";
        EXPECT_NEAR(flowOf(3), loop::kOutflow, band) << "spur";
    }
};

// Short pipes with a little friction. The answer: the loop flow and the branch pressures worked out above, within
// 0.01 % (the march takes 80 sections a pipe to get the 500 m return pipe, which loses over half its pressure,
// that close), with every branch and machine in balance within 1e-5 lbm/s, a hundredth of the smaller sink.
// Tight tolerances, so that what the iterations leave over is well inside that band.
class TwoCompressorLoop : public CompressorLoop {
protected:
    TwoCompressorLoop() {
        model.Files().SolutionControl.Segments = 80.0f;
        model.Files().SolutionControl.FlowRelTol = 1e-8f;
        model.Files().SolutionControl.PresRelTol = 1e-8f;
        build(0.01);
        outcome = runModel();
    }
    RunOutcome outcome;
};

TEST_F(TwoCompressorLoop, SolvesToItsIndependentAnswer) {
    ASSERT_TRUE(outcome.Ran);
    const loop::State want = loop::solve(0.01);
    EXPECT_NEAR(flowOf(1), want.W, 1e-4 * want.W);
    EXPECT_NEAR(flowOf(6), want.W - loop::kSink1 - loop::kOutflow - loop::kSink3, 1e-4 * want.W);
    EXPECT_NEAR(run_->network().Jct(3).OutputPressureStag, want.J1, 1e-4 * want.J1);
    EXPECT_NEAR(run_->network().Jct(6).OutputPressureStag, want.J3, 1e-4 * want.J3);
    expectBranchesBalance();
}

// The run itself calls that answer converged, and every junction balances within the check's band: pressures
// that stop moving by the pressure tolerance still leave the machines' legs, which follow a pressure difference
// a million times smaller than the pressures, out of balance by 20 to 35 times the flow tolerance unless the
// iterations go on to balance.
TEST_F(TwoCompressorLoop, RunConvergesInBalance) {
    ASSERT_TRUE(outcome.Ran);
    EXPECT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / " << run_->solve().FailureMessage;
    EXPECT_EQ(FindFlowImbalance(run_->solveParts()).Junction, 0);
}

// The balance is reached at loose tolerances too, within the band those tolerances give.
TEST_F(CompressorLoop, ConvergesInBalanceAtEveryTolerance) {
    for (const float tolerance : {1e-4f, 1e-6f}) {
        SCOPED_TRACE(tolerance);
        model.Files().SolutionControl.FlowRelTol = tolerance;
        model.Files().SolutionControl.PresRelTol = tolerance;
        build(0.01);
        const RunOutcome outcome = runModel();
        ASSERT_TRUE(outcome.Ran);
        EXPECT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / " << run_->solve().FailureMessage;
        EXPECT_EQ(FindFlowImbalance(run_->solveParts()).Junction, 0);
        // Worked out here from the pipe flows: within ten times the tolerance of the loop flow.
        const double band = 10.0 * tolerance * flowOf(1);
        EXPECT_NEAR(flowOf(2) - flowOf(3) - flowOf(4) - loop::kSink1, 0.0, band) << "J1";
        EXPECT_NEAR(flowOf(5) - flowOf(6) - loop::kSink3, 0.0, band) << "J3";
        clearModel();
    }
}

// Frictionless short pipes leave the loop's pressures to the machines alone: the run may fail, but a run it calls
// converged balances every junction.
TEST_F(CompressorLoop, FrictionlessShortPipesNeverConvergeOutOfBalance) {
    build(0.0);
    const RunOutcome outcome = runModel();
    ASSERT_TRUE(outcome.Ran);
    if (outcome.Status != 0) {
        EXPECT_LT(outcome.Status, 0);
        return;
    }
    expectBranchesBalance();
    EXPECT_EQ(FindFlowImbalance(run_->solveParts()).Junction, 0);
}


// Tank J1 (100 psia, 70 deg. F) - pipe 1 (0.5 ft, 100 ft, f = 0.02) - branch J3 - pipe 2 (0.5 ft, 10 ft,
// f = 0.02) - assigned flow J2 of 1 lbm/s of air at 70 deg. F: one set-flow leg, its pipes drawn from the tank or
// towards it. By hand, at the tank's state: rho = 100 x 144 / (53.34 x 529.67) = 0.5097 lbm/ft3, A = 0.1963 ft2,
// V = 9.993 ft/s, velocity head rho V^2 / 2 gc = 0.7909 lbf/ft2 = 0.005493 psi; Darcy-Weisbach loses
// f L / D = 4 heads in pipe 1 (0.02197 psi) and 0.4 in pipe 2 (0.002197 psi). So an outflow leaves J3 at
// 99.97803 and J2 at 99.97583 psia; an inflow raises them by as much (J3 at 100.02197, J2 at 100.02417 psia),
// whichever way the pipes are drawn. Stagnation pressures, within 1e-4 psi (the density change along these
// short pipes is below 0.03 %).
TEST_F(BoundaryAnswers, ASetFlowLegLosesTheSameByFrictionWhicheverWayItsFlowRuns) {
    const double rho = 100.0 * 144.0 / (iso::kR * iso::kT);
    const double area = iso::kPi * 0.25 / 4.0, V = 1.0 / (rho * area);
    const double head = rho * V * V / (2.0 * iso::kGc) / 144.0;
    const double loss1 = 0.02 * 100.0 / 0.5 * head, loss2 = 0.02 * 10.0 / 0.5 * head;
    ASSERT_NEAR(loss1, 0.02197, 1e-5);
    struct Case {
        const char* what;
        int16_t position;
        bool drawnFromTank;
        double flowFromTank;  // lbm/s, which also signs the pressure change from the tank
    };
    for (const Case& c : {Case{"inflow against the pipes", kIn, true, -1.0},
                          Case{"outflow along the pipes", kOut, true, 1.0},
                          Case{"inflow along the pipes", kIn, false, -1.0},
                          Case{"outflow against the pipes", kOut, false, 1.0}}) {
        SCOPED_TRACE(c.what);
        tank(100.0f);
        flow(1.0f, c.position);
        branch();
        if (c.drawnFromTank) {
            frictionPipe(1, 1, 3, 0.5, 100.0, 0.02f);
            frictionPipe(2, 3, 2, 0.5, 10.0, 0.02f);
        } else {
            frictionPipe(1, 3, 1, 0.5, 100.0, 0.02f);
            frictionPipe(2, 2, 3, 0.5, 10.0, 0.02f);
        }
        // The assigned flow is complete, as the run's front ends require: an inflow needs its temperature.
        auto& assigned = as<CJctFlowKnown>(*model.JunctionList().Junctions[2]);
        ASSERT_TRUE(assigned.JctPropertiesOK(*model.JunctionList().Junctions[2], model.RawData(), false));
        const RunOutcome outcome = runModel();
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / " << run_->solve().FailureMessage;
        const double drawn = c.drawnFromTank ? 1.0 : -1.0;
        EXPECT_NEAR(solved(Quantity::PipeFlow, 1), drawn * c.flowFromTank, 1e-6);
        EXPECT_NEAR(solved(Quantity::PipeFlow, 2), drawn * c.flowFromTank, 1e-6);
        EXPECT_NEAR(solved(Quantity::JunctionStagnation, 1), 100.0, 1e-4);
        EXPECT_NEAR(solved(Quantity::JunctionStagnation, 3), 100.0 - c.flowFromTank * loss1, 1e-4);
        EXPECT_NEAR(solved(Quantity::JunctionStagnation, 2), 100.0 - c.flowFromTank * (loss1 + loss2), 1e-4);
        clearModel();
    }
}

}  // namespace
}  // namespace SOLVMOD
