#include "solver/results/ValveOutputValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/CJctValve.h"
#include "model/valves/ValveLinks.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ComponentResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "units/Units.h"
#include "solver/results/SentinelTestValues.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsRunTestSupport.h"

namespace {

using SOLVMOD::SetupJctType;

using resultstest::kNotApplicable;

// K per pipe (unscaled and design-factored alike) and a K per Cv; every call is recorded.
class Losses : public SOLVMOD::JunctionLossValues {
public:
    double ComputeJunctionLoss(const SOLVMOD::NetworkRun&, int32_t jct, int32_t pipe, double, double& unscaled) override {
        junctionCalls.push_back(jct);
        unscaled = pipe == 1 ? kInletPipe : 0.0f;
        return unscaled;
    }
    double JctExitPressure(const SOLVMOD::NetworkRun&, int32_t) override { return 14.7; }
    double GetControlValveLossFactor(const SOLVMOD::NetworkRun&, int32_t) override { return -2; }
    double ComputeValveLossForCv(const SOLVMOD::NetworkRun&, int32_t jct, double cv, double flow) override {
        cvCalls.emplace_back(jct, cv, flow);
        return 1000 / (cv * cv);
    }
    float kInletPipe = 0.1f;
    std::vector<int32_t> junctionCalls;
    std::vector<std::tuple<int32_t, double, double>> cvCalls;
};

class ValveOutputTest : public flowtest::AirPipe {
protected:
    resultstest::OwnRun own_{testRun()};
    SOLVMOD::NetworkRun run() { return own_.parts(); }

    void SetUp() override {
        flowtest::AirPipe::SetUp();
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().ends.Inlet.assign(1, 0.0f);
        run().ends.Outlet.assign(1, 0.0f);
        model.JunctionList().Junctions.assign(2, nullptr);
    }
    void TearDown() override {
        run().net = SOLVMOD::NetworkOfOpenModel();
        model.JunctionList().Junctions.assign(2, nullptr);
        flowtest::AirPipe::TearDown();
    }
    // Tank 1 -> pipe 1 -> valve 2 -> pipe 2 (and pipe 3 for a three-way valve) -> tank 3.
    void build(SetupJctType type) {
        SOLVMOD::SetupNetwork& net = run().net;
        net.AddJct(1, SetupJctType::Tank);
        net.AddJct(2, type);
        net.AddJct(3, SetupJctType::Tank);
        net.Jct(2).OutputPressureStag = 80;
        const SOLVMOD::SolverPipe air = pipe();
        const int pipes = type == SetupJctType::ThreeWayValve ? 3 : 2;
        net.AddPipe(1, 1, 2);
        for (int p = 2; p <= pipes; ++p) net.AddPipe(static_cast<int16_t>(p), 2, 3);
        SOLVMOD::SetPipeCount(run(), pipes);
        for (int p = 1; p <= pipes; ++p) {
            SOLVMOD::SolverPipe& s = run().flow.Pipes[static_cast<size_t>(p)];
            s = air;
            s.OutputFlowPipe = p == 1 ? 3.0 : 3.0 / (pipes - 1) + (p - 2);
            s.OutputPressureStag = p == 1 ? SOLVMOD::PipeEndValues<double>{99, 84} : SOLVMOD::PipeEndValues<double>{79, 30};
            s.OutputPressureStatic = p == 1 ? SOLVMOD::PipeEndValues<double>{98, 83} : SOLVMOD::PipeEndValues<double>{77, 29};
            s.OutputTemperatureStag = {530, 530};
            s.OutputTemperatureStatic = {529, 529};
            s.OutputMachNumber = {0.3, 0.3};
            s.OutputGamma = {1.4, 1.4};
            s.OutputZ = {1, 1};
            s.OutputRg = {flowtest::kAirR, flowtest::kAirR};
        }
        run().ends.Inlet.assign(static_cast<size_t>(pipes) + 1, 0.0f);
        run().ends.Outlet.assign(static_cast<size_t>(pipes) + 1, 0.0f);
    }
    std::vector<double> column(int16_t id, std::vector<int16_t> rows = {2}, const std::string& units = "",
                                      int16_t convert = 0) {
        std::vector<double> values(rows.size() + 1, 123.0);
        int16_t fromResults = 0;
        SOLVMOD::GetValveOutputValues(run(), nullptr, static_cast<int16_t>(rows.size()), rows, values, id, units, 0, convert,
                                      -1, fromResults);
        return values;
    }

    Losses losses;
    Link<SOLVMOD::JunctionLossValues>::Scoped link{&losses};
};

TEST_F(ValveOutputTest, ValveValuesFromItsPipes) {
    build(SetupJctType::Valve);
    EXPECT_EQ(column(3)[1], 3.0);
    EXPECT_NEAR(column(4)[1], 84 - 79, 1e-9);
    EXPECT_NEAR(column(17)[1], 83 - 77, 1e-9);
    EXPECT_NEAR(column(4, {2}, "kPa", -1)[1], 5 / 0.1450377, 1e-2);
    // A K held in single precision is the decimal it shows.
    EXPECT_EQ(column(8)[1], 0.1);
    const double area = column(13)[1];
    ASSERT_GT(area, 0);
    EXPECT_NEAR(column(14)[1], std::sqrt(4 * area / 3.1415927), 1e-9);
    losses.kInletPipe = 0;
    EXPECT_EQ(column(13)[1], kNotApplicable);
    EXPECT_EQ(column(14)[1], kNotApplicable);
}

TEST_F(ValveOutputTest, AClosedValveShowsNoFlowAndNoDrops) {
    build(SetupJctType::Valve);
    run().net.Jct(2).JctClosedBy = "J4";
    EXPECT_EQ(column(3)[1], 0.0);
    for (int16_t id : {4, 17, 8, 13, 14}) EXPECT_EQ(column(id)[1], kNotApplicable) << id;
}

TEST_F(ValveOutputTest, InletPressureWithoutSolutionByModelStatus) {
    build(SetupJctType::Valve);
    run().net.Jct(2).SolutionStatus = 8;
    run().net.Jct(2).ModelStatus = 8;
    EXPECT_EQ(column(6)[1], COMMON::GetSentinelValue(4, false));
    run().net.Jct(2).ModelStatus = 3;
    EXPECT_EQ(column(6)[1], kNotApplicable);
}

// Each path's K comes from its own Cv and flow, computed for the three-way valve itself: no other junction's
// loss is asked for or changed.
TEST_F(ValveOutputTest, ThreeWayValvePathsTakeTheirKFromTheirOwnCv) {
    JctTypeFactory::Scoped maker(27, &MakeJctThreeWayValve);
    build(SetupJctType::ThreeWayValve);
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(27);
    jct->SetLoadFlagForObj(false);
    auto* valve = dynamic_cast<CJctThreeWayValve*>(jct->SpecificJunctionType());
    ASSERT_NE(valve, nullptr);
    valve->Cv1Solver = 50;
    valve->Cv2Solver = 20;
    model.JunctionList().Junctions.assign(4, nullptr);
    model.JunctionList().Junctions[2] = jct;

    const std::vector<double> k = column(8, {2, -2});
    EXPECT_NEAR(k[1], 1000.0 / 2500, 1e-7);
    EXPECT_NEAR(k[2], 1000.0 / 400, 1e-7);
    ASSERT_EQ(losses.cvCalls.size(), 2u);
    EXPECT_EQ(losses.cvCalls[0], std::make_tuple(2, 50.0, 1.5));
    EXPECT_EQ(losses.cvCalls[1], std::make_tuple(2, 20.0, 2.5));
    for (int32_t asked : losses.junctionCalls) EXPECT_EQ(asked, 2);
    // The orifice of each path follows from that path's K.
    const std::vector<double> area = column(13, {2, -2});
    EXPECT_GT(area[1], 0);
    EXPECT_GT(area[2], 0);
    // Flows and drops of each path.
    EXPECT_EQ(column(3, {2, -2})[2], 2.5);
    EXPECT_NEAR(column(4, {2, -2})[1], 80 - 79, 1e-9);
    // Split pipe #1 closed: only the positive rows are withheld.
    run().net.Jct(2).SpecialConditionSolver = 3;
    const std::vector<double> flows = column(3, {2, -2});
    EXPECT_EQ(flows[1], 0.0);
    EXPECT_EQ(flows[2], 2.5);
    EXPECT_EQ(column(8, {2, -2})[1], kNotApplicable);
}

TEST_F(ValveOutputTest, UnknownIdsAndAccumulatedMassInASteadyModel) {
    build(SetupJctType::Valve);
    for (int16_t id : {0, 1, 11, 12, 15, 16, 22}) EXPECT_EQ(column(id)[1], kNotApplicable) << id;
    std::vector<double> values(11, 123.0);
    int16_t fromResults = 0;
    SOLVMOD::GetValveOutputValues(run(), nullptr, 10, std::vector<int16_t>(10, 2), values, 3, "", 3, 0, -1, fromResults);
    EXPECT_EQ(values[3], 3.0);
    EXPECT_EQ(values[2], 123.0);
    EXPECT_EQ(values[4], 123.0);
}

// The volume through a valve is its mass flow over the density of the pipe end that meets it: the solution's
// density when it kept one, else the ideal gas at that end's static state (here Z 1).
TEST_F(ValveOutputTest, VolumetricFlowAtTheValve) {
    build(SetupJctType::Valve);
    // 3 lbm/sec through pipe 1 at 83 psia and 529 deg. R: rho = 83 * 144 / (R * 778.169 * 529).
    const double rho = 83 * 144 / (flowtest::kAirR * 778.169 * 529);
    EXPECT_NEAR(column(2)[1], 3 / rho, 1e-6 * 3 / rho);
    // Pipe 1 ends at the valve: its outlet density counts, not its inlet one.
    run().flow.Pipes[1].OutputRhoStatic = {0.6, 0.5};
    EXPECT_NEAR(column(2)[1], 6.0, 1e-12);
    EXPECT_NEAR(column(2, {2}, "ft3/min", -1)[1], 360.0, 1e-3);
    run().flow.Pipes[1].OutputFlowPipe = -1.5;
    EXPECT_NEAR(column(2)[1], -3.0, 1e-12);
    run().flow.Pipes[1].OutputFlowPipe = 0;
    EXPECT_EQ(column(2)[1], 0.0);
    run().flow.Pipes[1].OutputFlowPipe = 3;
    run().net.Jct(2).JctClosedBy = "J4";
    EXPECT_EQ(column(2)[1], 0.0);
}

// Each path of a three-way valve starts at the valve, so its flow counts at its inlet density.
TEST_F(ValveOutputTest, VolumetricFlowOfEachThreeWayPath) {
    build(SetupJctType::ThreeWayValve);
    run().flow.Pipes[2].OutputRhoStatic = {0.25, 0.1};
    run().flow.Pipes[3].OutputRhoStatic = {0.5, 0.1};
    const std::vector<double> q = column(2, {2, -2});
    EXPECT_NEAR(q[1], 1.5 / 0.25, 1e-12);
    EXPECT_NEAR(q[2], 2.5 / 0.5, 1e-12);
    run().net.Jct(2).SpecialConditionSolver = 4;
    const std::vector<double> closed = column(2, {2, -2});
    EXPECT_NEAR(closed[1], 6.0, 1e-12);
    EXPECT_EQ(closed[2], 0.0);
}

}  // namespace

namespace {

std::shared_ptr<CJctCommon> typed(int16_t jctType) {
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(jctType);
    jct->SetLoadFlagForObj(false);
    return jct;
}

TEST_F(ValveOutputTest, CorrectionFactorsByValveKind) {
    JctTypeFactory::Scoped checkMaker(10, &MakeJctCheckValve);
    JctTypeFactory::Scoped controlMaker(9, &MakeJctControlValve);
    build(SetupJctType::CheckValve);
    model.JunctionList().Junctions.assign(4, nullptr);
    model.JunctionList().Junctions[2] = typed(10);
    auto* check = dynamic_cast<CJctCheckValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
    ASSERT_NE(check, nullptr);
    check->FP = 0.9f;
    check->FR = 0.8f;
    check->ReV = 12345;
    EXPECT_NEAR(column(18)[1], 0.9, 1e-6);
    EXPECT_NEAR(column(19)[1], 0.8, 1e-6);
    EXPECT_NEAR(column(20)[1], 12345, 1e-3);

    // A control valve has its FP but no FR.
    run().net.Jct(2).JctType = static_cast<int16_t>(SetupJctType::ControlValve);
    model.JunctionList().Junctions[2] = typed(9);
    auto* control = dynamic_cast<CJctControlValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
    ASSERT_NE(control, nullptr);
    control->FP = 0.7f;
    EXPECT_NEAR(column(18)[1], 0.7, 1e-6);
    EXPECT_EQ(column(19)[1], kNotApplicable);
    EXPECT_EQ(column(20)[1], kNotApplicable);
}

TEST_F(ValveOutputTest, OpenPercentageOfAValveSetFromItsTable) {
    JctTypeFactory::Scoped valveMaker(8, &MakeJctValve);
    build(SetupJctType::Valve);
    model.JunctionList().Junctions.assign(4, nullptr);
    model.JunctionList().Junctions[2] = typed(8);
    auto* valve = dynamic_cast<CJctValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
    ASSERT_NE(valve, nullptr);
    valve->LossType = ValveLossModel::CvFromOpenPctTable;
    valve->OpenPctSolver(45);
    EXPECT_NEAR(column(9)[1], 0.45, 1e-6);
    EXPECT_NEAR(column(9, {2}, "Percent", -1)[1], 45, 1e-4);
    EXPECT_NEAR(column(9, {2}, "", -1)[1], 45, 1e-4);
    run().net.Jct(2).ModelStatus = 11;
    EXPECT_EQ(column(9)[1], kNotApplicable);
}

}  // namespace

namespace {

// A Cv per junction, given by the valve's data or estimated from the solved state.
class CvServices : public ValveLossServices {
public:
    double ComputeValveLoss(RunHandle, int16_t, double) override { return 0; }
    double GetValveLossFactor(RunHandle, int16_t jct, int32_t xT, bool& isEstimate) override {
        asked.emplace_back(jct, xT);
        isEstimate = estimated;
        return cv;
    }
    double cv = 12.5;
    bool estimated = false;
    std::vector<std::pair<int16_t, int32_t>> asked;
};

// A spray exit that may be choked, with a known or unknown resistance.
class Spray : public SOLVMOD::ComponentResultData {
public:
    float CompressorEfficiencyDecimal(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    SOLVMOD::HeatExchangerSolverValues HeatExchanger(const SOLVMOD::NetworkRun&, int32_t) const override { return {}; }
    bool SprayIsChoked(const SOLVMOD::NetworkRun&, int32_t) const override { return choked; }
    double RSpray(const SOLVMOD::NetworkRun&, int32_t) const override { return resistance; }
    int16_t TeeLossType(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    double CompressorCurveValue(const SOLVMOD::NetworkRun&, int32_t, double, bool) const override { return 0; }
    bool choked = false;
    double resistance = 1;
};

TEST_F(ValveOutputTest, GivenAndEstimatedCvOfAPlainValve) {
    JctTypeFactory::Scoped valveMaker(8, &MakeJctValve);
    build(SetupJctType::Valve);
    model.JunctionList().Junctions.assign(4, nullptr);
    model.JunctionList().Junctions[2] = typed(8);
    // Without the loss routines no Cv is known.
    EXPECT_EQ(column(7)[1], kNotApplicable);
    EXPECT_EQ(column(21)[1], kNotApplicable);
    CvServices services;
    Link<ValveLossServices>::Scoped link(&services);
    struct Case {
        double cv;
        bool estimated;
        double given, estimate;
    };
    const Case cases[] = {
        {12.5, false, 12.5, kNotApplicable},
        {8.0, true, kNotApplicable, 8.0},
        {0.0, false, 0.0, kNotApplicable},
        {0.0, true, kNotApplicable, kNotApplicable},
        {-1.0, false, kNotApplicable, kNotApplicable},
    };
    for (const Case& c : cases) {
        services.cv = c.cv;
        services.estimated = c.estimated;
        EXPECT_EQ(column(7)[1], c.given) << c.cv << " estimated " << c.estimated;
        EXPECT_EQ(column(21)[1], c.estimate) << c.cv << " estimated " << c.estimated;
    }
    ASSERT_FALSE(services.asked.empty());
    for (const auto& [jct, xT] : services.asked) {
        EXPECT_EQ(jct, 2);
        EXPECT_EQ(xT, -1);
    }
    // A valve in its closed state gives a Cv of 0; one closed by another junction gives none.
    services.cv = 12.5;
    services.estimated = false;
    run().net.Jct(2).State = 1;
    EXPECT_EQ(column(7)[1], 0.0);
    EXPECT_EQ(column(21)[1], kNotApplicable);
    run().net.Jct(2).State = 0;
    run().net.Jct(2).JctClosedBy = "J4";
    EXPECT_EQ(column(7)[1], kNotApplicable);
}

TEST_F(ValveOutputTest, CvOfThreeWayPathsAndControlValves) {
    CvServices services;
    services.cv = 33;
    Link<ValveLossServices>::Scoped link(&services);
    {
        JctTypeFactory::Scoped maker(27, &MakeJctThreeWayValve);
        build(SetupJctType::ThreeWayValve);
        model.JunctionList().Junctions.assign(4, nullptr);
        model.JunctionList().Junctions[2] = typed(27);
        auto* valve = dynamic_cast<CJctThreeWayValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
        ASSERT_NE(valve, nullptr);
        valve->Cv1Solver = 50;
        valve->Cv2Solver = 20;
        const std::vector<double> cv = column(7, {2, -2});
        EXPECT_EQ(cv[1], 50.0);
        EXPECT_EQ(cv[2], 20.0);
        // A path's solver Cv is the valve's data, never an estimate.
        const std::vector<double> estimate = column(21, {2, -2});
        EXPECT_EQ(estimate[1], kNotApplicable);
        EXPECT_EQ(estimate[2], kNotApplicable);
        EXPECT_TRUE(services.asked.empty());
    }
    run().net = SOLVMOD::NetworkOfOpenModel();
    JctTypeFactory::Scoped controlMaker(9, &MakeJctControlValve);
    build(SetupJctType::ControlValve);
    model.JunctionList().Junctions.assign(4, nullptr);
    model.JunctionList().Junctions[2] = typed(9);
    auto* control = dynamic_cast<CJctControlValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
    ASSERT_NE(control, nullptr);
    control->FullyOpenCV = 40;
    control->LossType = ControlValveLoss::Cv;
    struct Case {
        int16_t modelStatus, lossType;
        double given;
    };
    // Wide open (status 2 or 6) with a Cv loss: the fully open Cv; otherwise the loss routines' Cv.
    const Case cases[] = {
        {2, ControlValveLoss::Cv, 40},
        {6, ControlValveLoss::Cv, 40},
        {0, ControlValveLoss::Cv, 33},
        {2, ControlValveLoss::K, 33},
        {11, ControlValveLoss::Cv, kNotApplicable},
    };
    for (const Case& c : cases) {
        run().net.Jct(2).ModelStatus = c.modelStatus;
        control->LossType = c.lossType;
        EXPECT_EQ(column(7)[1], c.given) << "status " << c.modelStatus << " loss " << c.lossType;
    }
    run().net.Jct(2).ModelStatus = 0;
    control->LossType = ControlValveLoss::FromOpenPctTable;
    EXPECT_EQ(column(21)[1], kNotApplicable);
    services.estimated = true;
    control->LossType = ControlValveLoss::K;
    EXPECT_EQ(column(21)[1], 33.0);
    EXPECT_EQ(column(7)[1], kNotApplicable);
}

// An exit relief valve passes its spray flow, at the density of the pipe that feeds it; shut, nothing.
TEST_F(ValveOutputTest, VolumetricFlowOfAnExitReliefValve) {
    JctTypeFactory::Scoped reliefMaker(21, &MakeJctReliefValve);
    build(SetupJctType::ReliefValve);
    run().net.Jct(2).ValveType = 3;
    model.JunctionList().Junctions.assign(4, nullptr);
    model.JunctionList().Junctions[2] = typed(21);
    auto* relief = dynamic_cast<CJctReliefValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
    ASSERT_NE(relief, nullptr);
    relief->MDotSpray = 0.8f;
    run().flow.Pipes[1].OutputRhoStatic = {0.6, 0.4};
    EXPECT_NEAR(column(2)[1], 0.8 / 0.4, 1e-6);
    run().net.Jct(2).State = 1;
    EXPECT_EQ(column(2)[1], kNotApplicable);
}

TEST_F(ValveOutputTest, CvOfAnExitReliefValve) {
    JctTypeFactory::Scoped reliefMaker(21, &MakeJctReliefValve);
    build(SetupJctType::ReliefValve);
    run().net.Jct(2).ValveType = 3;
    model.JunctionList().Junctions.assign(4, nullptr);
    model.JunctionList().Junctions[2] = typed(21);
    auto* relief = dynamic_cast<CJctReliefValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
    ASSERT_NE(relief, nullptr);
    relief->LossType = 1;
    CvServices services;
    services.cv = 9;
    services.estimated = true;
    Link<ValveLossServices>::Scoped link(&services);
    Spray spray;
    Link<SOLVMOD::ComponentResultData>::Scoped sprayLink(&spray);
    // Shut: no flow passes, so its Cv is 0.
    run().net.Jct(2).State = 1;
    EXPECT_EQ(column(7)[1], 0.0);
    EXPECT_EQ(column(21)[1], kNotApplicable);
    run().net.Jct(2).State = 0;
    struct Case {
        bool choked;
        double resistance, given, estimate;
    };
    const Case cases[] = {
        {false, 1, kNotApplicable, 9},
        {true, 1, kNotApplicable, 9},
        {false, -1, kNotApplicable, kNotApplicable},
    };
    for (const Case& c : cases) {
        spray.choked = c.choked;
        spray.resistance = c.resistance;
        EXPECT_EQ(column(7)[1], c.given) << "choked " << c.choked << " R " << c.resistance;
        EXPECT_EQ(column(21)[1], c.estimate) << "choked " << c.choked << " R " << c.resistance;
    }
    // Choked, the given Cv is withheld even when the routines call it given.
    services.estimated = false;
    spray.choked = true;
    spray.resistance = 1;
    EXPECT_EQ(column(7)[1], kNotApplicable);
    spray.choked = false;
    EXPECT_EQ(column(7)[1], 9.0);
}

}  // namespace

namespace {

TEST_F(ValveOutputTest, OpenPercentageAndFlowAreaFromTheValvesTable) {
    JctTypeFactory::Scoped valveMaker(8, &MakeJctValve);
    build(SetupJctType::Valve);
    model.JunctionList().Junctions.assign(4, nullptr);
    model.JunctionList().Junctions[2] = typed(8);
    auto* valve = dynamic_cast<CJctValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
    ASSERT_NE(valve, nullptr);
    // 20 % open passes Cv 10 through 0.5 in2, fully open Cv 50 through 2.5 in2.
    valve->ClearAllOpenPctData(false);
    valve->AddOpenPct(20, 10, 0.5f, 0.7f);
    valve->AddOpenPct(100, 50, 2.5f, 0.7f);
    valve->OpenPctInfo->SetYUnits(2, "inches2");
    CvServices services;
    services.cv = 30;
    Link<ValveLossServices>::Scoped link(&services);
    EXPECT_NEAR(column(9)[1], 0.6, 1e-6);
    EXPECT_NEAR(column(9, {2}, "Percent", -1)[1], 60, 1e-4);
    EXPECT_NEAR(column(10)[1], 1.5 / 144, 1e-7);
    EXPECT_NEAR(column(10, {2}, "inches2", -1)[1], 1.5, 1e-4);
    // An estimated Cv serves as well as a given one.
    services.estimated = true;
    EXPECT_NEAR(column(9)[1], 0.6, 1e-6);
    // No Cv, or a table that cannot name its area unit or has one point, gives no area.
    services.cv = -1;
    EXPECT_EQ(column(9)[1], kNotApplicable);
    EXPECT_EQ(column(10)[1], kNotApplicable);
    services.cv = 30;
    valve->OpenPctInfo->SetYUnits(2, "None");
    EXPECT_EQ(column(10)[1], kNotApplicable);
    valve->ClearAllOpenPctData(false);
    valve->AddOpenPct(100, 50, 2.5f, 0.7f);
    valve->OpenPctInfo->SetYUnits(2, "inches2");
    EXPECT_EQ(column(10)[1], kNotApplicable);
    // Closed by another junction, or a failed added pressure: nothing to show.
    run().net.Jct(2).ModelStatus = 11;
    EXPECT_EQ(column(10)[1], kNotApplicable);
}

TEST_F(ValveOutputTest, FlowAreaOfEachThreeWayPath) {
    JctTypeFactory::Scoped maker(27, &MakeJctThreeWayValve);
    build(SetupJctType::ThreeWayValve);
    model.JunctionList().Junctions.assign(4, nullptr);
    model.JunctionList().Junctions[2] = typed(27);
    auto* valve = dynamic_cast<CJctThreeWayValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
    ASSERT_NE(valve, nullptr);
    valve->ClearAllOpenPctData(false);
    valve->AddOpenPct(20, 10, 1.0f, 5, 0.5f);
    valve->AddOpenPct(100, 50, 5.0f, 25, 2.5f);
    valve->Cv1Solver = 30;
    valve->Cv2Solver = 15;
    // Without an area unit on the table the area cannot be placed.
    EXPECT_EQ(column(10, {2, -2})[1], kNotApplicable);
    valve->OpenPctInfo->SetYUnits(2, "feet2");
    const std::vector<double> area = column(10, {2, -2});
    EXPECT_NEAR(area[1], 3.0, 1e-5);
    EXPECT_NEAR(area[2], 1.5, 1e-5);
    const std::vector<double> metric = column(10, {2, -2}, "meters2", -1);
    EXPECT_NEAR(metric[1], 3.0 / (3.28084 * 3.28084), 1e-5);
}

// A control valve whose loss comes from its open-percentage table: 20 % open Cv 10 through 0.5 in2, 60 % Cv 30
// through 1.5 in2, fully open Cv 50 through 2.5 in2, every row with xT 0.7.
class ControlValveTableTest : public ValveOutputTest {
protected:
    void SetUp() override {
        ValveOutputTest::SetUp();
        build(SetupJctType::ControlValve);
        run().losses.reset(3, 2);
        model.JunctionList().Junctions.assign(4, nullptr);
        model.JunctionList().Junctions[2] = typed(9);
        control = dynamic_cast<CJctControlValve*>(model.JunctionList().Junctions[2]->SpecificJunctionType());
        ASSERT_NE(control, nullptr);
        control->LossType = ControlValveLoss::FromOpenPctTable;
        control->FullOpenXt = 0.7f;
        control->ClearAllOpenPctData(false);
        control->AddOpenPct(20, 10, 0.5f, 0.7f);
        control->AddOpenPct(60, 30, 1.5f, 0.7f);
        control->AddOpenPct(100, 50, 2.5f, 0.7f);
        control->OpenPctInfo->SetYUnits(2, "inches2");
    }
    void TearDown() override {
        run().losses.reset(0, 0);
        ValveOutputTest::TearDown();
    }
    void setFlow(double w) {
        run().flow.Pipes[1].OutputFlowPipe = w;
        run().flow.Pipes[2].OutputFlowPipe = w;
    }
    // The flow a valve of this Cv passes between the solved pipe pressures (83 psia in, 77 psia out).
    double flowAt(double cv) { return SOLVMOD::ComputeValveFlowFromCv(run(), 2, cv, 0.7); }

    JctTypeFactory::Scoped controlMaker{9, &MakeJctControlValve};
    CJctControlValve* control = nullptr;
};

TEST_F(ControlValveTableTest, OperatingCvOpeningAndAreaAtTheSolvedFlow) {
    ASSERT_GT(flowAt(10), 0);
    ASSERT_GT(flowAt(30), flowAt(10));
    struct Case {
        double flow, cv, open, areaSqIn;
    };
    const Case cases[] = {
        {flowAt(30), 30, 0.6, 1.5},                      // on a row
        {(flowAt(10) + flowAt(30)) / 2, 20, 0.4, 1.0},   // between two rows, linear in flow
        {flowAt(10) / 2, 5, 0.1, 0.25},                  // between the shut valve and the first row
        {2 * flowAt(50), 50, 1.0, 2.5},                  // more than the table passes: wide open
    };
    for (const Case& c : cases) {
        setFlow(c.flow);
        EXPECT_NEAR(SOLVMOD::GetValveCvAtFlow(run(), 2), c.cv, 1e-4 * c.cv) << c.flow;
        EXPECT_NEAR(column(7)[1], c.cv, 1e-4 * c.cv) << c.flow;
        EXPECT_NEAR(column(9)[1], c.open, 1e-5) << c.flow;
        EXPECT_NEAR(column(9, {2}, "Percent", -1)[1], 100 * c.open, 1e-3) << c.flow;
        EXPECT_NEAR(column(10)[1], c.areaSqIn / 144, 1e-7) << c.flow;
        EXPECT_NEAR(column(10, {2}, "inches2", -1)[1], c.areaSqIn, 1e-4) << c.flow;
        // The table's Cv is the valve's data: never shown as an estimate.
        EXPECT_EQ(column(21)[1], kNotApplicable);
    }
    // Below choking the flow grows with Cv alone, so the flow a Cv 24 valve passes reads back as Cv 24.
    setFlow(flowAt(24));
    EXPECT_NEAR(column(7)[1], 24, 0.01);
    // No flow needs no opening.
    setFlow(0);
    EXPECT_EQ(SOLVMOD::GetValveCvAtFlow(run(), 2), 0.0);
}

TEST_F(ControlValveTableTest, NoValueWhereTheTableOrTheValveCannotAnswer) {
    setFlow(flowAt(30));
    // Closed by another junction or by a failed added pressure.
    run().net.Jct(2).JctClosedBy = "J4";
    for (int16_t id : {7, 9, 10}) EXPECT_EQ(column(id)[1], kNotApplicable) << id;
    run().net.Jct(2).JctClosedBy.clear();
    run().net.Jct(2).ModelStatus = 11;
    for (int16_t id : {7, 9, 10}) EXPECT_EQ(column(id)[1], kNotApplicable) << id;
    run().net.Jct(2).ModelStatus = 0;
    // A table without an area unit has no flow area; the opening still reads.
    control->OpenPctInfo->SetYUnits(2, "None");
    EXPECT_EQ(column(10)[1], kNotApplicable);
    EXPECT_NEAR(column(9)[1], 0.6, 1e-5);
    // One row cannot be interpolated: no Cv rather than a Cv of 0 for a valve that passes flow.
    control->ClearAllOpenPctData(false);
    control->AddOpenPct(100, 50, 2.5f, 0.7f);
    control->OpenPctInfo->SetYUnits(2, "inches2");
    EXPECT_EQ(SOLVMOD::GetValveCvAtFlow(run(), 2), 0.0);
    for (int16_t id : {7, 9, 10}) EXPECT_EQ(column(id)[1], kNotApplicable) << id;
}

// A control valve with a Cv loss still reads its opening and area off its table at the solved flow.
TEST_F(ControlValveTableTest, CvLossValveReadsItsOpeningOffTheTable) {
    CvServices services;
    services.cv = 40;
    Link<ValveLossServices>::Scoped link(&services);
    control->LossType = ControlValveLoss::Cv;
    setFlow((flowAt(10) + flowAt(30)) / 2);
    EXPECT_EQ(column(7)[1], 40.0);
    EXPECT_NEAR(column(9)[1], 0.4, 1e-5);
    EXPECT_NEAR(column(10, {2}, "inches2", -1)[1], 1.0, 1e-4);
}

}  // namespace
