// A heat exchanger that holds its downstream temperature, run through the run driver: a tank of the test air at
// 100 psia and 70 deg. F feeds 2 lbm/s through a short adiabatic pipe, the exchanger (no pressure loss of its
// own) and a second short pipe to an assigned outflow. Held as a stagnation temperature, the stream leaves at
// that stagnation temperature. Held as a static temperature, the exchanger sets the stagnation temperature over
// it at the Mach number of the stream entering it, so the stream leaves a little below the held static
// temperature (the hotter stream is faster). Both are worked out here from the ideal gas of the fluid record
// (Cp 0.24 Btu/lbm-R) and checked with the heat the exchanger reports.
#include "solver/connect/NetworkConnection.h"

#include "foundation/ModelDocument.h"
#include "solver/connect/AirModelTestSupport.h"

#include "files/SettingsRecords.h"
#include "fluids/RawDataUnits.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "model/components/CJctHeatExch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolve.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "files/Model.h"

namespace SOLVMOD {
namespace {

namespace hx {

constexpr double kCp = 0.24, kJ = 778.169, kR = handcalc::kAirRft, kGc = handcalc::kGc;
constexpr double kP0 = 100.0, kT0in = 529.67, kW = 2.0, kD = 2.0 / 12.0, kPi = 3.14159265358979;
constexpr double kHeld = 200.0 + 459.67;  // deg. R
const double kGamma = kCp / (kCp - kR / kJ);

double area() { return kPi * kD * kD / 4.0; }

// The static temperature under a stagnation temperature T0 at the supply's stagnation pressure (the pipes lose a
// few millionths of it), and the stagnation temperature over a static one: T0 = T + V^2 / (2 gc J Cp), with V
// from the static density, and P = P0 (T / T0)^(k / (k - 1)).
double velocity(double T, double T0) {
    const double P = kP0 * std::pow(T / T0, kGamma / (kGamma - 1.0));
    return kW / area() * kR * T / (P * 144.0);
}
double staticUnderStagnation(double T0) {
    double T = T0;
    for (int i = 0; i < 100; ++i) T = T0 - std::pow(velocity(T, T0), 2) / (2.0 * kGc * kJ * kCp);
    return T;
}
// The stagnation temperature over a static temperature T at the Mach number of the stream entering the
// exchanger: T0 = T (1 + (k - 1) / 2 M^2).
double stagnationAtEnteringMach(double T) {
    const double Tin = staticUnderStagnation(kT0in);
    const double M2 = std::pow(velocity(Tin, kT0in), 2) / (kGamma * kGc * kR * Tin);
    return T * (1.0 + 0.5 * (kGamma - 1.0) * M2);
}

}  // namespace hx

class HeatExchangerRun : public AirModelTest {
protected:
    HeatExchangerRun() {
        OpenModel().Document().ModelFilePath = "exchanger.svx";
        model.Files().SolutionControl.FlowRelTol = 1e-7f;
        model.Files().SolutionControl.PresRelTol = 1e-7f;
        model.Files().SolutionControl.EnthRelTol = 1e-7f;
    }
    // Junctions: 1 the tank, 2 the exchanger, 3 the outflow; pipes 1 tank-exchanger, 2 exchanger-outflow.
    void build(int16_t hexType) {
        airTank(1, static_cast<float>(hx::kP0));
        CJctHeatExch& hex = as<CJctHeatExch>(add(CJctHeatExch::kTypeCode, 2));
        hex.HexType = hexType;
        hex.HeatRate = 200.0f;
        hex.HeatRateUnits = "deg. F";
        hex.LossType = HexLoss::KConstant;
        hex.LossValueUser(0.0f);
        auto& out = as<CJctFlowKnown>(add(3, 3));
        out.FlowType = 1;
        out.FlowValue = static_cast<float>(hx::kW);
        out.FlowUnits = "lbm/sec";
        out.PositionCode = FlowKnownPosition::Outflow;
        out.Fluidname = "Air Test";
        frictionPipe(1, 1, 2, hx::kD, 0.1, 0.001f);
        frictionPipe(2, 2, 3, hx::kD, 0.1, 0.001f);
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, true);
    }
    JctTypeFactory::Scoped hexType_{CJctHeatExch::kTypeCode, &MakeJctHeatExch};
};

// Only the exchanger's solver state holds exchanger data; the tank's and the outflow's carry none, and no junction
// a compressor's machine.
TEST_F(HeatExchangerRun, OnlyTheExchangersSolverStateHoldsItsData) {
    build(HexModel::ControlledTemperatureStagnation);
    RunState solved;
    const RunOutcome outcome = RunModel(solved, model);
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / " << solved.solve().FailureMessage;
    const std::vector<SolverJct>& jcts = solved.solve().Jcts;
    ASSERT_EQ(jcts.size(), 4u);
    EXPECT_TRUE(jcts[2].HeatExchanger.Held());
    EXPECT_EQ(jcts[2].HeatExchanger.Read().HexType, HexModel::ControlledTemperatureStagnation);
    EXPECT_FALSE(jcts[1].HeatExchanger.Held());
    EXPECT_FALSE(jcts[3].HeatExchanger.Held());
    for (size_t j = 1; j < jcts.size(); ++j) EXPECT_FALSE(jcts[j].Compressor.Held()) << j;
}

// Held as a static temperature (7) or as a stagnation temperature (8): the outlet pipe's inlet state within
// 0.01 %, and the heat the stream took, W Cp (T0 out - T0 in), within 0.1 %.
TEST_F(HeatExchangerRun, HoldsTheDownstreamTemperatureAsStaticOrStagnation) {
    const struct {
        int16_t type;
        double staticT, stagnationT;
    } cases[] = {
        {HexModel::ControlledTemperature, hx::staticUnderStagnation(hx::stagnationAtEnteringMach(hx::kHeld)),
         hx::stagnationAtEnteringMach(hx::kHeld)},
        {HexModel::ControlledTemperatureStagnation, hx::staticUnderStagnation(hx::kHeld), hx::kHeld},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The velocity head is what tells the two apart: over three degrees here, against a band of 0.07.
        ASSERT_GT(c.stagnationT - c.staticT, 3.0);
        build(c.type);
        RunState solved;
        const RunOutcome outcome = RunModel(solved, model);
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / " << solved.solve().FailureMessage;
        EXPECT_NEAR(solved.network().Pipe(2).OutputFlowPipe, hx::kW, 1e-6);
        const SolverPipe& outlet = solved.flow().Pipes[2];
        EXPECT_NEAR(outlet.OutputTemperatureStatic[1], c.staticT, 1e-4 * c.staticT);
        EXPECT_NEAR(outlet.OutputTemperatureStag[1], c.stagnationT, 1e-4 * c.stagnationT);
        // The supply pipe is adiabatic: the stream arrives at the tank's temperature.
        EXPECT_NEAR(solved.flow().Pipes[1].OutputTemperatureStag[2], hx::kT0in, 1e-4 * hx::kT0in);
        const double heat = hx::kW * hx::kCp * (c.stagnationT - hx::kT0in);
        EXPECT_NEAR(solved.solve().Jcts[2].HeatExchanger.Read().HeatRateSolver, heat, 1e-3 * heat);
        clearModel();
    }
}

// A heat rate given as a raw data set against the mass flow: 0 kW at no flow to 100 kW at 4 lbm/s, so 50 kW at
// the 2 lbm/s the outflow draws, 50 / 1.05505585 Btu/s, which raises the stream's stagnation temperature by
// Q / (W Cp).
TEST_F(HeatExchangerRun, AHeatRateCurveGivenAsARawDataSetHeatsTheStream) {
    Link<RawDataUnitConverter>::Scoped units{&RawDataUnits::Converter()};
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    const int32_t index = model.RawData()->CreateRawDataSet("Heater Curve");
    std::shared_ptr<CRawDataSet> curve = model.RawData()->RawDataSet(index);
    ASSERT_NE(curve, nullptr);
    curve->ResetNumYGroups(1);
    curve->XUnits = "lbm/sec";
    curve->SetYUnits(1, "kW");
    curve->AddXYData(0.0f, 0.0f, 1, 0);
    curve->AddXYData(4.0f, 100.0f, 1, 0);
    build(HexModel::HeatRateCurve);
    CJctHeatExch& hex = as<CJctHeatExch>(*model.JunctionList().Junctions[2]);
    hex.HeatRateCurveFitType = 2;
    hex.HeatRateRawDataFileName = "Heater Curve";
    hex.HeatRateFlowType = 1;
    hex.HeatRateFlowUnits = "lbm/sec";
    hex.HeatRateCurveUnits = "kW";
    RunState solved;
    const RunOutcome outcome = RunModel(solved, model);
    model.FoundationPiece().RawDataManager.reset();
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / " << solved.solve().FailureMessage;
    const double heat = 50.0 / 1.05505585;  // Btu/s
    EXPECT_NEAR(solved.solve().Jcts[2].HeatExchanger.Read().HeatRateSolver, heat, 1e-3 * heat);
    const double rise = solved.flow().Pipes[2].OutputTemperatureStag[1] - solved.flow().Pipes[1].OutputTemperatureStag[2];
    EXPECT_NEAR(rise, heat / (hx::kW * hx::kCp), 2e-3 * heat / (hx::kW * hx::kCp));
}

// Two counter-flow exchangers linked to each other: air from a tank at 300 deg. F, 1 lbm/s, through J2, and air
// from a tank at 70 deg. F, 2 lbm/s, through J5; each takes the other's solved stream as its secondary stream.
// The heat the hot stream gives is the heat the cold stream takes, and both are the closed form of the counter-flow
// exchanger: Q = eps Cmin (Thot - Tcold), eps = (1 - e^(-NTU (1 - Cr))) / (1 - Cr e^(-NTU (1 - Cr))), NTU = U A / Cmin.
TEST_F(HeatExchangerRun, LinkedExchangersExchangeTheSameHeatBetweenTheirStreams) {
    constexpr double kHot = 300.0 + 459.67, kCold = hx::kT0in, kWhot = 1.0, kWcold = 2.0;
    constexpr double kU = 20.0, kArea = 50.0;  // Btu/hr-ft2-R, ft2
    auto stream = [&](int16_t tank, int16_t exchanger, int16_t outflow, int16_t firstPipe, float degF, double W,
                      int16_t partner) {
        airTank(tank, static_cast<float>(hx::kP0)).Temperature = degF;
        CJctHeatExch& hex = as<CJctHeatExch>(add(CJctHeatExch::kTypeCode, exchanger));
        hex.HexType = HexModel::CounterFlow;
        hex.SecondArea = static_cast<float>(kArea);
        hex.SecondAreaUnits = "feet2";
        hex.SecondConvCoefficient = static_cast<float>(kU);
        hex.SecondConvCoefficientUnits = "Btu/hr-ft2-R";
        hex.LinkThermalToHexNumber = partner;
        hex.LossType = HexLoss::KConstant;
        hex.LossValueUser(0.0f);
        auto& out = as<CJctFlowKnown>(add(3, outflow));
        out.FlowType = 1;
        out.FlowValue = static_cast<float>(W);
        out.FlowUnits = "lbm/sec";
        out.PositionCode = FlowKnownPosition::Outflow;
        out.Fluidname = "Air Test";
        frictionPipe(firstPipe, tank, exchanger, hx::kD, 0.1, 0.001f);
        frictionPipe(static_cast<int16_t>(firstPipe + 1), exchanger, outflow, hx::kD, 0.1, 0.001f);
    };
    stream(1, 2, 3, 1, 300.0f, kWhot, 5);
    stream(4, 5, 6, 3, 70.0f, kWcold, 2);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, true);
    RunState solved;
    const RunOutcome outcome = RunModel(solved, model);
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / " << solved.solve().FailureMessage;

    // Each stream's heat from its own enthalpy change: W Cp (T0 after - T0 before).
    const double hotHeat = kWhot * hx::kCp * (solved.flow().Pipes[2].OutputTemperatureStag[1] - solved.flow().Pipes[1].OutputTemperatureStag[2]);
    const double coldHeat = kWcold * hx::kCp * (solved.flow().Pipes[4].OutputTemperatureStag[1] - solved.flow().Pipes[3].OutputTemperatureStag[2]);
    const double Cmin = kWhot * hx::kCp, Cr = Cmin / (kWcold * hx::kCp), NTU = kU / 3600.0 * kArea / Cmin;
    const double eps = (1.0 - std::exp(-NTU * (1.0 - Cr))) / (1.0 - Cr * std::exp(-NTU * (1.0 - Cr)));
    const double closedForm = eps * Cmin * (kHot - kCold);
    ASSERT_GT(closedForm, 10.0);  // Btu/s: a real exchange, not two idle exchangers
    EXPECT_NEAR(coldHeat, closedForm, 2e-3 * closedForm);
    EXPECT_NEAR(hotHeat, -closedForm, 2e-3 * closedForm);
    EXPECT_NEAR(hotHeat + coldHeat, 0.0, 2e-3 * closedForm);
    EXPECT_NEAR(solved.solve().Jcts[5].HeatExchanger.Read().HeatRateSolver, coldHeat, 2e-3 * closedForm);
}

}  // namespace
}  // namespace SOLVMOD
