#include "solver/connect/NetworkConnection.h"

#include "files/Model.h"
#include "solver/connect/AirModelTestSupport.h"

#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "document/DocumentRun.h"
#include "foundation/AppGlobals.h"
#include "solver/connect/CompressorPerformanceConnection.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/flow/CompressorSolver.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/flow/HeatExchangerHeat.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunDriver.h"
#include "solver/run/PreRunChecks.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/results/SolvedResults.h"
#include "model/components/CJctOrifice.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/ThermalProperties.h"
#include "solver/network/NetworkTestSupport.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/ModelNetwork.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "testsupport/OwnObject.h"
#include "testsupport/ModelOfItsOwn.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "fluids/FluidsState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace SOLVMOD {
namespace {

class ModelSolve : public AirModelTest {
protected:
    // Tank J1 at P0 (psia) and 70 deg. F -P1-> assigned outflow J2 of W lbm/sec; the pipe of D and L (ft) and
    // Darcy friction factor f.
    void tankPipeOutflow(float P0, float W, double D, double L, float f) {
        airTank(1, P0);
        CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 2));
        flow.FlowType = 1;
        flow.FlowValue = W;
        flow.FlowUnits = "lbm/sec";
        flow.PositionCode = FlowKnownPosition::Outflow;
        frictionPipe(1, 1, 2, D, L, f);
    }
    // Tank J1 at 60 psia and 70 deg. F -P1-> branch J2, from which P2 feeds an assigned outflow J3 of 0.3 lbm/sec
    // and P3 one J4 of 0.2 lbm/sec.
    void tankBranchTwoOutflows() {
        airTank(1, 60.0f);
        add(1, 2);
        for (int16_t n : {3, 4}) {
            CJctFlowKnown& out = as<CJctFlowKnown>(add(3, n));
            out.FlowType = 1;
            out.FlowValue = n == 3 ? 0.3f : 0.2f;
            out.FlowUnits = "lbm/sec";
            out.PositionCode = FlowKnownPosition::Outflow;
        }
        frictionPipe(1, 1, 2, 2.0 / 12.0, 150.0, 0.02f);
        frictionPipe(2, 2, 3, 1.5 / 12.0, 100.0, 0.02f);
        frictionPipe(3, 2, 4, 1.5 / 12.0, 250.0, 0.03f);
    }
    // A model's pieces held apart from the program's: the open model's junctions and pipes move here, with a copy
    // of its records and system properties, and the open model is left empty for another one to be built in its
    // place.
    struct HeldModel {
        explicit HeldModel(const Model& open) {
            std::swap(pipes.Pipes, open.PipeList().Pipes);
            std::swap(pipes.NumPipes, open.PipeList().NumPipes);
            std::swap(jcts.Junctions, open.JunctionList().Junctions);
            std::swap(jcts.NumJcts, open.JunctionList().NumJcts);
            std::swap(jcts.NumJctsOfType, open.JunctionList().NumJctsOfType);
            std::swap(jcts.JctsOfType, open.JunctionList().JctsOfType);
            open.JunctionList().Junctions.assign(1, nullptr);
            open.PipeList().Pipes.assign(1, CPipe{});
            static_cast<FilesModelSettings&>(beside.pieces.Files) = open.Files();
            beside.pieces.Files.JctDeltas = open.Files().JctDeltas;
            system = open.SystemProperties();
        }
        Model model() { return beside.model; }

        testsupport::ModelOfItsOwn beside;
        PipeListModuleState& pipes = beside.pieces.PipeList;
        JunctionsModelModuleState& jcts = beside.pieces.Junctions;
        SystemPropertiesRecord& system = beside.pieces.Fluids.SystemProperties;
    };
    // The connection's work on the test's own run, with the program's settings of the installed link.
    RunModelConnection connection() {
        return RunModelConnection(ConnectionRunOf(run()), ModelNetworkSolver::Instance().ProgramSettings());
    }
    // The model run by the driver into a run of the test's own, started afresh as the Run command starts one.
    RunOutcome runModel() {
        own_ = std::make_unique<RunState>();
        return RunModel(*own_, model, RunRequest{});
    }
    // The run the test's last run wrote into, which the test reads its answer from.
    RunState& run() { return *own_; }

private:
    std::unique_ptr<RunState> own_ = std::make_unique<OpenModelRun>();
};

TEST_F(ModelSolve, TankPipeOutflowConvergesToTheHandCalculation) {
    const double D = 2.0 / 12.0, L = 200.0, f = 0.02, W = 1.0;
    tankPipeOutflow(100.0f, static_cast<float>(W), D, L, static_cast<float>(f));
    const RunOutcome outcome = runModel();
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(run().flow().SolverStatus) << " / " << run().connection().State.Message;
    // The report is the run's own.
    const auto& messages = run().solveParts().report->Messages;
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Calculations converged."), messages.end());
    const double expected = 100.0 - handcalc::IsothermalOutletStagnation(100.0, 529.67, W, D, L, f);
    const double solved = 100.0 - run().network().Jct(2).OutputPressureStag;
    EXPECT_NEAR(solved, expected, 0.03 * expected);
    EXPECT_NEAR(run().network().Pipe(1).OutputFlowPipe, W, 1e-3 * W);
}

// Two models, each run in a run of its own, in one process: A is set up and solved, then B is built in the model's
// place and set up and solved, then A is built again and its solved values are derived from its own run. Each
// run's parts hold its own model's answer, and A's pipe ends in the model come out as when A runs alone. The
// model's objects (junctions, pipes, system properties) are the program's, one set at a time: B can only be set up
// after A's set-up has copied what it needs out of them, and A's results go into the model only once A is there
// again.
TEST_F(ModelSolve, TwoModelsRunInRunsOfTheirOwnKeepEachItsAnswer) {
    struct Answer {
        std::vector<double> pressures, flows, pipeEnds;
        int32_t iterations = 0;
        bool operator==(const Answer&) const = default;
    };
    const auto buildA = [&] {
        clearModel();
        tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    };
    const auto buildB = [&] {
        clearModel();
        tankBranchTwoOutflows();
    };
    // What the run holds of its answer, and what the model's pipes got from it.
    const auto answerOf = [&](RunState& run) {
        Answer a;
        const SetupNetwork& net = run.network();
        for (int32_t j = 1; j <= net.NumJcts(); ++j) a.pressures.push_back(net.Jct(j).OutputPressureStag);
        for (int32_t p = 1; p <= net.NumPipes(); ++p) a.flows.push_back(net.Pipe(p).OutputFlowPipe);
        for (int32_t p = 1; p <= model.PipeList().NumPipes; ++p)
            for (int16_t end : {1, 2}) a.pipeEnds.push_back(model.PipeList().Pipes[static_cast<size_t>(p)].OutputPressureStag(end));
        a.iterations = run.solve().TotalIterations;
        return a;
    };

    buildA();
    RunState aloneA;
    ASSERT_EQ(RunModel(aloneA, model, RunRequest{}).Status, 0) << GetSolverErrorText(aloneA.flow().SolverStatus);
    const Answer expectedA = answerOf(aloneA);
    buildB();
    RunState aloneB;
    ASSERT_EQ(RunModel(aloneB, model, RunRequest{}).Status, 0) << GetSolverErrorText(aloneB.flow().SolverStatus);
    const Answer expectedB = answerOf(aloneB);
    // Real answers: each outflow's pipe carries its outflow, the tank's pipe all of them.
    EXPECT_NEAR(expectedA.flows[0], 1.0, 1e-3);
    EXPECT_NEAR(expectedB.flows[0], 0.5, 1e-3);
    EXPECT_NEAR(expectedB.flows[1], 0.3, 1e-3);
    EXPECT_NEAR(expectedB.flows[2], 0.2, 1e-3);
    EXPECT_NE(expectedA.pressures[0], expectedB.pressures[0]);

    buildA();
    RunState a;
    ASSERT_EQ(RunModel(a, model, RunRequest{}).Status, 0) << GetSolverErrorText(a.flow().SolverStatus);
    buildB();
    RunState b;
    ASSERT_EQ(RunModel(b, model, RunRequest{}).Status, 0) << GetSolverErrorText(b.flow().SolverStatus);
    EXPECT_EQ(answerOf(b), expectedB);
    // A again, its results derived from its own run after B's.
    buildA();
    ComputeSolvedResults(a.solveParts());
    EXPECT_EQ(answerOf(a), expectedA);
}

// Two models that differ in their network and in their system properties, set up one after the other and solved
// interleaved, without swapping either into the program's model: A (ideal gas) is held in pieces of its own, B
// (a constant compressibility factor of 0.8) is the open model. Each run solves with the system properties of the
// model it was set up from, and keeps them: A's record edited after its set-up does not reach A's solve. The alone
// answers are the hand calculation's, with B's gas behaving as one whose R T is Z R T.
TEST_F(ModelSolve, TwoModelsWithTheirOwnSystemPropertiesSolvedInterleavedKeepEachItsAnswer) {
    constexpr double T = 529.67, Z = 0.8;
    constexpr double DA = 2.0 / 12.0, LA = 200.0, fA = 0.02, WA = 1.0;
    // B's network (tankBranchTwoOutflows): the tank's pipe and the pipe to the 0.3 lbm/s outflow.
    constexpr double D1 = 2.0 / 12.0, L1 = 150.0, D2 = 1.5 / 12.0, L2 = 100.0, f = 0.02, W2 = 0.3, W3 = 0.2;
    const auto buildA = [&] {
        clearModel();
        model.SystemProperties().StateModel = 3;  // ideal gas
        tankPipeOutflow(100.0f, static_cast<float>(WA), DA, LA, static_cast<float>(fA));
    };
    const auto buildB = [&] {
        clearModel();
        model.SystemProperties().StateModel = 2;  // constant Z
        model.SystemProperties().ZUser = static_cast<float>(Z);
        tankBranchTwoOutflows();
    };
    const auto answerOf = [](RunState& run) {
        std::vector<double> values;
        for (int32_t p = 1; p <= run.network().NumPipes(); ++p) values.push_back(run.network().Pipe(p).OutputFlowPipe);
        for (int32_t j = 1; j <= run.network().NumJcts(); ++j) values.push_back(run.network().Jct(j).OutputPressureStag);
        return values;
    };

    buildA();
    RunState aloneA;
    ASSERT_EQ(RunModel(aloneA, model, RunRequest{}).Status, 0) << GetSolverErrorText(aloneA.flow().SolverStatus);
    buildB();
    RunState aloneB;
    ASSERT_EQ(RunModel(aloneB, model, RunRequest{}).Status, 0) << GetSolverErrorText(aloneB.flow().SolverStatus);
    // A's drop is the ideal gas's; B's drops are those of a gas with Z R T in place of R T, pipe by pipe from the tank.
    const double dropA = 100.0 - handcalc::IsothermalOutletStagnation(100.0, T, WA, DA, LA, fA);
    EXPECT_NEAR(100.0 - aloneA.network().Jct(2).OutputPressureStag, dropA, 0.03 * dropA);
    const double atBranch = handcalc::IsothermalOutletStagnation(60.0, Z * T, W2 + W3, D1, L1, f);
    const double dropB1 = 60.0 - atBranch;
    const double dropB2 = atBranch - handcalc::IsothermalOutletStagnation(atBranch, Z * T, W2, D2, L2, f);
    EXPECT_NEAR(60.0 - aloneB.network().Jct(2).OutputPressureStag, dropB1, 0.03 * dropB1);
    EXPECT_NEAR(aloneB.network().Jct(2).OutputPressureStag - aloneB.network().Jct(3).OutputPressureStag, dropB2,
                0.03 * dropB2);
    // The ideal gas would lose about a quarter more over B's first pipe.
    const double idealB1 = 60.0 - handcalc::IsothermalOutletStagnation(60.0, T, W2 + W3, D1, L1, f);
    EXPECT_GT(idealB1, 1.2 * dropB1);
    EXPECT_EQ(aloneA.flow().SystemProperties.StateModel, 3);
    EXPECT_EQ(aloneB.flow().SystemProperties.StateModel, 2);

    // A's pieces leave the program's model and A keeps a record of its own; the program's model then holds B.
    buildA();
    HeldModel heldA(model);
    buildB();
    RunState a, b;
    RunInSteps stepsA(a, heldA.model(), RunRequest{});
    RunInSteps stepsB(b, model, RunRequest{});
    ASSERT_TRUE(stepsA.setUp());
    ASSERT_TRUE(stepsB.setUp());
    // Edited after its run was set up, A's record is no longer what that run solves with.
    heldA.system.StateModel = 2;
    heldA.system.ZUser = 0.5f;
    EXPECT_EQ(stepsA.solve().Status, 0) << GetSolverErrorText(a.flow().SolverStatus);
    EXPECT_EQ(stepsB.solve().Status, 0) << GetSolverErrorText(b.flow().SolverStatus);
    EXPECT_EQ(answerOf(a), answerOf(aloneA));
    EXPECT_EQ(answerOf(b), answerOf(aloneB));
}

// Junctions that read their pipes, their flows and their own junction while their run is set up and solved, in
// a model held apart from the program's: A alone (the open model) and A solved interleaved with B (the open model
// then) give the same answer. B has one pipe of another size and two junctions, so that A's junctions reading the
// open model would take B's pipe for A's first, no pipe for A's second and B's assigned outflow for A's junction 2.
// Each alone answer balances its flows and, where it is simple, is the hand calculation's: K·ρV²/2 across a loss
// of a given factor at the solved flow, a regulator's set pressure, a curve compressor's rise at its flow.
TEST_F(ModelSolve, RealJunctionsOfAModelHeldApartSolvedInterleavedKeepTheirAloneAnswer) {
    constexpr double D = 2.0 / 12.0, L = 200.0, f = 0.02, area = 3.14159265358979 * D * D / 4.0;
    const auto pipesBetween = [&](int16_t pipes) {
        for (int16_t p = 1; p <= pipes; ++p) frictionPipe(p, p, static_cast<int16_t>(p + 1), D, L, static_cast<float>(f));
    };
    const auto assignedPressure = [&](int16_t number, float psia) {
        CJctPressureKnown& sink = as<CJctPressureKnown>(add(4, number));
        sink.Pressure = psia;
        sink.PressureUnits = "psia";
        sink.Temperature = 70.0f;
        sink.TemperatureUnits = "deg. F";
        sink.Fluidname = "Air Test";
    };
    // Tank J1 at 100 psia -P1-> the junction J2 -P2-> assigned pressure J3 at 80 psia.
    const auto inline2 = [&](int16_t type) -> CJctCommon& {
        airTank(1, 100.0f);
        CJctCommon& jct = add(type, 2);
        assignedPressure(3, 80.0f);
        pipesBetween(2);
        return jct;
    };
    // K·ρV²/2 (psi) of the flow leaving pipe 1 at the density of its outlet.
    const auto dynamicPressure = [&](RunState& run) {
        const SolverPipe& in = run.flow().pipe(1);
        const double W = in.OutputFlowPipe, rho = in.OutputRhoStatic[2];
        return W * W / (2.0 * rho * area * area) / handcalc::kGc / 144.0;
    };
    const auto rise = [](RunState& run) {
        return run.flow().pipe(2).OutputPressureStag[1] - run.flow().pipe(1).OutputPressureStag[2];
    };
    const struct {
        const char* what;
        std::function<void()> build;
        std::function<void(RunState&)> check;
    } cases[] = {
        {"orifice of a given loss factor",
         [&] {
             CJctOrifice& orifice = as<CJctOrifice>(inline2(CJctOrifice::kTypeCode));
             orifice.OrificeType = OrificeKind::UserSpecified;
             orifice.LossType = ComponentLossModel::KConstant;
             orifice.LossValueUser(10.0f);
         },
         [&](RunState& run) { EXPECT_NEAR(-rise(run), 10.0 * dynamicPressure(run), 0.03 * 10.0 * dynamicPressure(run)); }},
        {"bend",
         [&] { inline2(6); },
         [&](RunState& run) { EXPECT_GT(-rise(run), 0.0); }},
        {"valve of a given loss factor",
         [&] {
             CJctValve& valve = as<CJctValve>(inline2(8));
             valve.LossType = ValveLossModel::ConstantK;
             valve.ValveSource = ValveLossSource::UserSpecified;
             valve.LossValueUser(5.0f);
         },
         [&](RunState& run) { EXPECT_NEAR(-rise(run), 5.0 * dynamicPressure(run), 0.03 * 5.0 * dynamicPressure(run)); }},
        {"check valve of a given loss factor",
         [&] {
             CJctCheckValve& valve = as<CJctCheckValve>(inline2(10));
             valve.LossType = 1;
             valve.LossValueUser(5.0f);
         },
         [&](RunState& run) { EXPECT_NEAR(-rise(run), 5.0 * dynamicPressure(run), 0.03 * 5.0 * dynamicPressure(run)); }},
        {"pressure-reducing valve set to 60 psia, fed from 100 psia, discharging to 30",
         [&] {
             airTank(1, 100.0f);
             CJctControlValve& valve = as<CJctControlValve>(add(9, 2));
             assignedPressure(3, 30.0f);
             pipesBetween(2);
             valve.ValveType = ControlValveKind::PRV;
             valve.ControlValue = 60.0f;
             valve.ControlUnits = "psia";
             valve.Stagnation = 0;
             valve.AlwaysControl = false;
             valve.LossType = ControlValveLoss::NoLoss;
         },
         [&](RunState& run) { EXPECT_NEAR(run.flow().pipe(2).OutputPressureStag[1], 60.0, 0.3); }},
        {"relief valve at an exit, 40 psid over its cracking difference",
         [&] {
             airTank(1, 100.0f);
             CJctReliefValve& valve = as<CJctReliefValve>(add(21, 2));
             pipesBetween(1);
             valve.ValveType = ReliefValveKind::AtExit;
             valve.CrackPressureType = 1;
             valve.CrackPressure = 20.0f;
             valve.CrackPressureUnits = "psid";
             valve.BackPressure = 40.0f;
             valve.BackPressureUnits = "psia";
             valve.LossType = 1;
             valve.LossValueUser(50.0f);
         },
         [&](RunState& run) {
             EXPECT_EQ(run.network().Jct(2).ModelStatus, code(ModelStatusCode::CrackedOpen));
             EXPECT_GT(run.flow().pipe(1).OutputFlowPipe, 0.01);
         }},
        {"curve compressor from 100 psia into 110",
         [&] {
             airTank(1, 100.0f);
             curveCompressor(2, 30.0f, -0.1f);
             assignedPressure(3, 110.0f);
             pipesBetween(2);
         },
         [&](RunState& run) {
             const double perMinute = 60.0 * run.flow().pipe(1).OutputFlowPipe;
             EXPECT_NEAR(rise(run), 30.0 - 0.1 * perMinute, 0.02 * 30.0);
         }},
    };
    const auto buildB = [&] {
        clearModel();
        tankPipeOutflow(60.0f, 0.1f, 1.0 / 12.0, 100.0, 0.02f);
    };
    const auto answerOf = [](RunState& run) {
        std::vector<double> values;
        for (int32_t p = 1; p <= run.network().NumPipes(); ++p) values.push_back(run.network().Pipe(p).OutputFlowPipe);
        for (int32_t j = 1; j <= run.network().NumJcts(); ++j) values.push_back(run.network().Jct(j).OutputPressureStag);
        return values;
    };
    // The relief valve and the regulator change state: the runs' solves check them, as the program's do.
    RunState checked;
    NetworkSpecialStates checks{checked.driver()};
    Link<SpecialJunctionStates>::Scoped states{&checks};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearModel();
        c.build();
        RunState alone;
        ASSERT_EQ(RunModel(alone, model, RunRequest{}).Status, 0) << GetSolverErrorText(alone.flow().SolverStatus);
        for (int32_t p = 2; p <= alone.network().NumPipes(); ++p)
            EXPECT_NEAR(alone.network().Pipe(p).OutputFlowPipe, alone.network().Pipe(1).OutputFlowPipe, 1e-4);
        c.check(alone);
        buildB();
        RunState aloneB;
        ASSERT_EQ(RunModel(aloneB, model, RunRequest{}).Status, 0) << GetSolverErrorText(aloneB.flow().SolverStatus);

        clearModel();
        c.build();
        HeldModel heldA(model);
        buildB();
        RunState a, b;
        RunInSteps stepsA(a, heldA.model(), RunRequest{});
        RunInSteps stepsB(b, model, RunRequest{});
        ASSERT_TRUE(stepsA.setUp());
        ASSERT_TRUE(stepsB.setUp());
        EXPECT_EQ(stepsA.solve().Status, 0) << GetSolverErrorText(a.flow().SolverStatus);
        EXPECT_EQ(stepsB.solve().Status, 0) << GetSolverErrorText(b.flow().SolverStatus);
        EXPECT_EQ(answerOf(a), answerOf(alone));
        EXPECT_EQ(answerOf(b), answerOf(aloneB));
    }
}

// The connection works on the run it is handed, whatever run the document shows: the set-up, the start and the
// solve of a run that is not the document's fill that run's network, flow and solve data, and the document's run
// keeps nothing of it. The answer is the hand calculation's, as when the driver runs the model.
TEST_F(ModelSolve, TheConnectionSolvesTheRunItIsHandedAndLeavesTheDocumentsRunAlone) {
    const double D = 2.0 / 12.0, L = 200.0, f = 0.02, W = 1.0;
    tankPipeOutflow(100.0f, static_cast<float>(W), D, L, static_cast<float>(f));
    RunState shown;
    const ShowDocumentRun document(shown);
    OpenModelRun handed;
    RunModelConnection connection(ConnectionRunOf(handed), ProgramSolverSettings{});
    connection.SetGravitationalConstant();
    connection.SetupInitialSolverData(1, true);
    ASSERT_EQ(connection.SetupModel(false), 0) << handed.connection().State.Message;
    ASSERT_TRUE(connection.CheckReliefValvePaths());
    ASSERT_EQ(connection.InitializeModel(false), 0) << GetSolverErrorText(handed.flow().SolverStatus);
    ASSERT_TRUE(connection.CheckUndefinedPressures(false));
    connection.SetupLegs();
    int16_t quiet = 0, special = 0;
    std::string text;
    ASSERT_EQ(connection.SolveNetwork(1, quiet, text, 0, special), 0)
        << text << " / " << GetSolverErrorText(handed.flow().SolverStatus) << " / " << handed.solve().FailureMessage;

    EXPECT_EQ(handed.network().NumPipes(), 1);
    EXPECT_EQ(handed.network().NumJcts(), 2);
    EXPECT_GT(handed.solve().TotalIterations, 0);
    const double expected = 100.0 - handcalc::IsothermalOutletStagnation(100.0, 529.67, W, D, L, f);
    EXPECT_NEAR(100.0 - handed.network().Jct(2).OutputPressureStag, expected, 0.03 * expected);
    EXPECT_NEAR(handed.network().Pipe(1).OutputFlowPipe, W, 1e-3 * W);
    EXPECT_EQ(shown.network().NumPipes(), 0);
    EXPECT_EQ(shown.network().NumJcts(), 0);
    EXPECT_EQ(shown.solve().TotalIterations, 0);
    EXPECT_EQ(shown.solve().Jcts.size(), 1u);  // the unused slot 0 alone
    EXPECT_EQ(shown.flow().Pipes.size(), 1u);  // the scratch pipe alone
    EXPECT_EQ(shown.connection().Tolerances.FlowRelTolSolver, kToleranceNotUsed);
    EXPECT_NE(handed.connection().Tolerances.FlowRelTolSolver, kToleranceNotUsed);
}

// Clearing a run's data, which every clearing of results does, drops the records along its pipes (what the
// internal results and the profiles along a path read) and leaves another run's alone.
TEST(ClearRunData, DropsTheSectionRecordsOfTheRunHandedOnly) {
    RunState cleared, other;
    for (RunState* run : {&cleared, &other}) {
        FlowSolverData& flow = run->flow();
        flow.PipeSectionResults.assign(3, std::vector<PipeSectionRecord>(5));
        flow.PipeSectionCount.assign(3, 4);
    }
    ModelNetworkSolver::Instance().ClearRunData(ConnectionRunOf(cleared));
    for (size_t p = 0; p < 3; ++p) {
        EXPECT_TRUE(cleared.flow().PipeSectionResults[p].empty()) << p;
        EXPECT_EQ(cleared.flow().PipeSectionCount[p], 0) << p;
        EXPECT_EQ(other.flow().PipeSectionResults[p].size(), 5u) << p;
        EXPECT_EQ(other.flow().PipeSectionCount[p], 4) << p;
    }
}

// The junctions' starting guesses reach the solve in solver units: a pressure in any pressure unit (1 bar is
// 14.503774 psi), a temperature in deg. R (80 deg. F is 539.67 deg. R). A guess of the head kind, whose unit is a
// length, has no pressure without a density and leaves the default guess in place. Before, no guess reached the
// solve at all, and a 30 000-junction tree started from default guesses up to 14 times its supply pressure.
TEST_F(ModelSolve, JunctionStartingGuessesReachTheSolveInSolverUnits) {
    airTank(1, 100.0f);
    CJctCommon& guessed = add(1, 2);
    CJctCommon& head = add(1, 3);
    airTank(4, 90.0f);
    frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
    frictionPipe(2, 2, 3, 2.0 / 12.0, 200.0, 0.02f);
    frictionPipe(3, 3, 4, 2.0 / 12.0, 200.0, 0.02f);
    guessed.InitialPressureType = 1;
    guessed.InitialPressure = 6.5;
    guessed.InitialPressureUnits = "bar";
    guessed.InitialTemperature = 80.0;
    guessed.InitialTemperatureUnits = "deg. F";
    head.InitialPressureType = 0;
    head.InitialPressure = 200.0;
    head.InitialPressureUnits = "feet";
    RunModelConnection solver = connection();
    ASSERT_EQ(solver.SetupModel(false), 0) << GetSolverErrorText(run().flow().SolverStatus);
    ASSERT_EQ(solver.InitializeModel(false), 0) << GetSolverErrorText(run().flow().SolverStatus);
    const SolverJct& g = run().solve().Jcts[2];
    EXPECT_TRUE(g.InitialPressureDefined);
    EXPECT_NEAR(g.InitialPressure, 6.5 * 14.503774, 1e-3);
    EXPECT_TRUE(g.InitialTemperatureDefined);
    EXPECT_NEAR(g.InitialTemperature, 539.67, 1e-3);
    const SolverJct& h = run().solve().Jcts[3];
    EXPECT_FALSE(h.InitialPressureDefined);
    EXPECT_FALSE(h.InitialTemperatureDefined);
    // The guesses only start the solve: it still converges to the same answer as without them.
    const RunOutcome outcome = runModel();
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    const double withGuess = run().network().Jct(2).OutputPressureStag;
    guessed.InitialPressureUnits = "None";
    guessed.InitialTemperatureUnits = "None";
    ASSERT_EQ(runModel().Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    EXPECT_NEAR(run().network().Jct(2).OutputPressureStag, withGuess, 1e-3);
}

// A pipe's fittings loss K counts K times its loss design factor: for the isothermal hand calculation the pipe
// is as long as L + DF K D / f. A factor of 3 on K = 8 (K D / f = 66.7 ft of this pipe) shows as 2 x 66.7 ft more.
TEST_F(ModelSolve, TheLossDesignFactorScalesThePipesFittingsLoss) {
    const double D = 2.0 / 12.0, L = 200.0, f = 0.02, W = 1.0, K = 8.0;
    tankPipeOutflow(100.0f, static_cast<float>(W), D, L, static_cast<float>(f));
    for (const double factor : {1.0, 3.0}) {
        SCOPED_TRACE(factor);
        model.PipeList().Pipes[1].Losses = static_cast<float>(K);
        model.PipeList().Pipes[1].DesignFactorLosses = static_cast<float>(factor);
        const RunOutcome outcome = runModel();
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
        const double expected =
            100.0 - handcalc::IsothermalOutletStagnation(100.0, 529.67, W, D, L + factor * K * D / f, f);
        const double solved = 100.0 - run().network().Jct(2).OutputPressureStag;
        EXPECT_NEAR(solved, expected, 0.03 * expected);
        EXPECT_NEAR(run().flow().PipeLossFactors[1], factor * K, 1e-5);
    }
}

// The run's set-up builds the conductivity table before the pipes reach the solve: a layer naming an insulation
// of the library carries its entry, and the solve reads the insulation's conductivity through it.
TEST_F(ModelSolve, RunSetUpGivesLibraryLayersTheirConductivity) {
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    struct Restore {
        ~Restore() {
            PipesState().Insulations.assign(1, CInsulation{});
            PipesState().NumInsulations = 0;
        }
    } restore;
    CInsulation wool;
    wool.ParseData("Test Wool,1,deg. K,300,300,3,0,kg/m3,1,1,100,1,W/m-K,1,1,0.05,2,kJ/kg-K,1,1,1,0");
    PipesState().Insulations.assign(1, CInsulation{});
    PipesState().Insulations.push_back(wool);
    PipesState().NumInsulations = 1;
    CPipe& pipe = model.PipeList().Pipes[1];
    pipe.SetHeatTransferModel(2);
    pipe.ConductivityUnits = "W/m-K";
    ::CHTResistance layer = pipe.HTResistance(HTLayerKind::Insulation1);
    layer.Applied = true;
    layer.ThicknessUnits("mm");
    layer.Thickness(50.0f);
    layer.ConductivitySourceType = 2;
    layer.SolverConductivitySourceName = "Test Wool";
    pipe.SetHTResistance(HTLayerKind::Insulation1, layer);
    ASSERT_EQ(connection().SetupModel(false), 0) << GetSolverErrorText(run().flow().SolverStatus);
    const SolverPipe& solved = run().flow().Pipes[1];
    EXPECT_GT(solved.WallLayers.Read().Resistance[HTLayerKind::Insulation1].ConductivityEntry, 0);
    EXPECT_NEAR(solved.WallConductivity(HTLayerKind::Insulation1, 540.0), 0.05 * 0.577789, 1e-4);  // Btu/hr-ft-R
}

// After a run the solved flow and pressures become the guesses as a mass flow and a pressure, in the preferred
// units or, without a preference, in the solver's; an optimization run leaves them unless the user asks.
// Settings changed while a run waits reach its solve: limits, tolerances in solver units, relaxation, method and
// sections; the solution reached so far stays as the starting point, and so does the run's status.
TEST_F(ModelSolve, ChangedSolutionControlReachesTheSolveAndKeepsTheSolution) {
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    ASSERT_EQ(runModel().Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    const double flow = run().network().Pipe(1).OutputFlowPipe;
    const double outletPressure = run().network().Jct(2).OutputPressureStag;
    run().flow().SolverStatus = -1;
    model.Files().SolutionControl.MaximumIterations = 7;
    model.Files().SolutionControl.FlowRelTol = 0.002f;
    model.Files().SolutionControl.PresTolType = 0;
    model.Files().SolutionControl.PresAbsTol = 0.5f;
    model.Files().SolutionControl.PresAbsTolUnits = "psia";
    model.Files().SolutionControl.Method = 3;
    model.Files().SolutionControl.Segments = 50.0f;
    model.Files().SolutionControl.SegmentUnits = "feet";
    model.Files().SolutionControl.RelaxationType = 1;
    model.Files().SolutionControl.FlowRelaxation = 0.3f;
    model.Files().SolutionControl.PresRelaxation = 0.4f;
    RunModelConnection solver = connection();
    ASSERT_EQ(solver.ShowSolutionControlValues(), 0);

    const NetworkSolveData& d = run().solve();
    EXPECT_EQ(d.SolverMaxIterations, 7);
    EXPECT_FLOAT_EQ(static_cast<float>(d.FlowRelTolSolver), 0.002f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.PresAbsTolSolver), 0.5f);
    EXPECT_GE(d.PresRelTolSolver, 1e30);
    EXPECT_TRUE(d.RelaxFixed);
    EXPECT_FLOAT_EQ(static_cast<float>(d.FlowRelaxSolver), 0.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.PresRelaxSolver), 0.4f);
    EXPECT_EQ(run().flow().Settings.Method, 3);
    // 200 ft in steps of 50 ft.
    EXPECT_EQ(run().network().Pipe(1).NumCompSections, 4);
    EXPECT_EQ(run().flow().Pipes[1].NumCompSections, 4);
    EXPECT_EQ(model.PipeList().Pipes[1].NumCompSections, 4);
    EXPECT_EQ(run().network().Pipe(1).OutputFlowPipe, flow);
    EXPECT_EQ(run().network().Jct(2).OutputPressureStag, outletPressure);
    EXPECT_EQ(run().flow().SolverStatus, -1);

    // Settings the solve cannot use change nothing of what it has.
    struct Case {
        const char* what;
        void (*change)(SolutionControlRecord&);
        int16_t status;
    };
    const Case cases[] = {
        {"zero absolute pressure tolerance", [](SolutionControlRecord& c) { c.PresAbsTol = 0.0f; }, -57},
        {"isothermal method without a temperature unit",
         [](SolutionControlRecord& c) {
             c.Method = 7;
             c.IsothermalTempUnits = "None";
         },
         -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SolutionControlRecord good = model.Files().SolutionControl;
        model.Files().SolutionControl.MaximumIterations = 99;
        c.change(model.Files().SolutionControl);
        EXPECT_EQ(solver.ShowSolutionControlValues(), c.status);
        EXPECT_EQ(d.SolverMaxIterations, 7);
        EXPECT_FLOAT_EQ(static_cast<float>(d.PresAbsTolSolver), 0.5f);
        EXPECT_EQ(run().flow().Settings.Method, 3);
        EXPECT_EQ(run().network().Pipe(1).NumCompSections, 4);
        EXPECT_EQ(run().flow().Pipes[1].NumCompSections, 4);
        EXPECT_EQ(run().flow().SolverStatus, -1);
        model.Files().SolutionControl = good;
    }
}

// A solve waiting in its lumped start goes on as method 6 and marches afterwards with the method now chosen,
// in the sections of that method.
TEST_F(ModelSolve, ChangedMethodDuringTheLumpedStartWaitsForTheMarch) {
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    ASSERT_EQ(runModel().Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    model.Files().SolutionControl.UseLumpedMethodToInitialize = true;
    model.Files().SolutionControl.Method = 3;
    model.Files().SolutionControl.Segments = 50.0f;
    model.Files().SolutionControl.SegmentUnits = "feet";
    model.Files().SolutionControl.NumInternalSectionsSimplied = 9;
    run().solve().SavedSolutionMethod = 5;
    run().flow().Settings.Method = 6;
    ASSERT_EQ(connection().ShowSolutionControlValues(), 0);
    EXPECT_EQ(run().flow().Settings.Method, 6);
    EXPECT_EQ(run().solve().SavedSolutionMethod, 3);
    EXPECT_EQ(run().flow().Pipes[1].NumCompSections, 4);
    EXPECT_EQ(run().network().Pipe(1).NumCompSections, 4);
}

TEST_F(ModelSolve, ResultsBecomeTheInitialGuessesInMassFlowAndPressure) {
    struct Case {
        int16_t level, flag;
        const char *flowUnit, *pressureUnit, *temperatureUnit;  // preferred ("" none)
        bool transferred;
        const char *expectedFlowUnit, *expectedPressureUnit, *expectedTemperatureUnit;
        double flowFactor;  // guess per lbm/s
    };
    const Case cases[] = {
        {0, 0, "", "", "", true, "lbm/sec", "psia", "deg. R", 1.0},
        {0, 0, "kg/sec", "psia", "deg. F", true, "kg/sec", "psia", "deg. F", 0.45359237},
        {4, 0, "", "", "", false, "", "", "", 0.0},
        {4, -1, "", "", "", true, "lbm/sec", "psia", "deg. R", 1.0},
    };
    const int16_t savedLevel = model.Files().OptimizationControl.Level;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.flag) + " " + c.flowUnit);
        ParameterUnitPreferences prefs;
        prefs.PreferredUnits[Units::MassFlowRateUnits] = c.flowUnit;
        prefs.PreferredUnits[Units::PressureUnits] = c.pressureUnit;
        prefs.PreferredUnits[Units::TemperatureUnits] = c.temperatureUnit;
        Link<ParameterUnitPreferences>::Scoped preferred{&prefs};
        clearModel();
        tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
        CJctCommon& outflow = *model.JunctionList().Junctions[2];
        outflow.InitialPressure = 12.0;
        outflow.InitialPressureUnits = "bar";
        model.PipeList().Pipes[1].InitialFlow = 3.0;
        model.PipeList().Pipes[1].InitialFlowUnits = "kg/sec";
        model.Files().OptimizationControl.Level = 0;
        ASSERT_EQ(runModel().Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
        model.Files().OptimizationControl.Level = c.level;
        connection().TransferResultsToInitialGuesses(c.flag);
        if (!c.transferred) {
            EXPECT_EQ(outflow.InitialPressureUnits, "bar");
            EXPECT_EQ(outflow.InitialPressure, 12.0);
            EXPECT_EQ(model.PipeList().Pipes[1].InitialFlowUnits, "kg/sec");
            EXPECT_EQ(model.PipeList().Pipes[1].InitialFlow, 3.0);
            continue;
        }
        EXPECT_EQ(model.PipeList().Pipes[1].InitialFlowType, 1);
        EXPECT_EQ(model.PipeList().Pipes[1].InitialFlowUnits, c.expectedFlowUnit);
        EXPECT_NEAR(model.PipeList().Pipes[1].InitialFlow, c.flowFactor, 1e-3);
        EXPECT_EQ(outflow.InitialPressureType, 1);
        EXPECT_EQ(outflow.InitialPressureUnits, c.expectedPressureUnit);
        EXPECT_NEAR(outflow.InitialPressure, run().network().Jct(2).OutputPressureStag, 1e-4);
        EXPECT_LT(outflow.InitialPressure, 100.0);
        EXPECT_EQ(outflow.InitialTemperatureUnits, c.expectedTemperatureUnit);
        const double rankine = std::string(c.expectedTemperatureUnit) == "deg. F" ? outflow.InitialTemperature + 459.67
                                                                                 : outflow.InitialTemperature;
        EXPECT_NEAR(rankine, 529.67, 5.0);
        EXPECT_NEAR(model.JunctionList().Junctions[1]->InitialPressure, 100.0, 1e-3);
    }
    model.Files().OptimizationControl.Level = savedLevel;
}

// The guesses go to the model the run's network was set up from, read with that model's optimization level; the
// open model keeps its own.
TEST_F(ModelSolve, ResultsBecomeTheGuessesOfTheModelTheRunWasSetUpFrom) {
    ParameterUnitPreferences prefs;
    Link<ParameterUnitPreferences>::Scoped preferred{&prefs};
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    const int16_t savedLevel = model.Files().OptimizationControl.Level;
    model.Files().OptimizationControl.Level = 0;
    ASSERT_EQ(runModel().Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    model.PipeList().Pipes[1].InitialFlow = 3.0;
    model.PipeList().Pipes[1].InitialFlowUnits = "kg/sec";
    // The same network as a model beside the open one; the open model's level alone would keep the guesses.
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    pipes.Pipes = model.PipeList().Pipes;
    pipes.NumPipes = 1;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    junctions.Junctions.assign(3, nullptr);
    for (int16_t j : {1, 2}) {
        junctions.Junctions[static_cast<size_t>(j)] = std::make_shared<CJctCommon>();
        junctions.Junctions[static_cast<size_t>(j)]->Number(junctions, nullptr, j);
    }
    junctions.NumJcts = 2;
    FilesModelModuleState& files = beside.pieces.Files;
    files.OptimizationControl.Level = 0;
    model.Files().OptimizationControl.Level = 4;
    run().network().Source = beside.model;
    connection().TransferResultsToInitialGuesses(0);
    model.Files().OptimizationControl.Level = savedLevel;

    EXPECT_EQ(pipes.Pipes[1].InitialFlowUnits, "lbm/sec");
    EXPECT_NEAR(pipes.Pipes[1].InitialFlow, 1.0, 1e-3);
    EXPECT_EQ(junctions.Junctions[2]->InitialPressureUnits, "psia");
    EXPECT_NEAR(junctions.Junctions[2]->InitialPressure, run().network().Jct(2).OutputPressureStag, 1e-4);
    EXPECT_EQ(model.PipeList().Pipes[1].InitialFlowUnits, "kg/sec");
    EXPECT_EQ(model.PipeList().Pipes[1].InitialFlow, 3.0);
}

// With volumetric flow and head preferred, the flow guess is the solved mass flow over the inlet density (an
// ideal gas, p / (R T), at the pipe's inlet static state) in the preferred volumetric unit, and a junction's
// pressure guess is left as it was: a head guess would need a value of its own.
TEST_F(ModelSolve, ResultsBecomeVolumetricFlowGuessesWhenVolumetricFlowAndHeadArePreferred) {
    struct VolumeAndHead : ParameterTypePreferences {
        int16_t PreferredPressureType() const override { return 0; }
        int16_t PreferredFlowRateType() const override { return 0; }
    } types;
    Link<ParameterTypePreferences>::Scoped preferredTypes{&types};
    ParameterUnitPreferences prefs;
    prefs.PreferredUnits[Units::VolumetricFlowRateUnits] = "m3/hr";
    Link<ParameterUnitPreferences>::Scoped preferred{&prefs};
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    CJctCommon& outflow = *model.JunctionList().Junctions[2];
    outflow.InitialPressureType = 1;
    outflow.InitialPressure = 12.0;
    outflow.InitialPressureUnits = "bar";
    const int16_t savedLevel = model.Files().OptimizationControl.Level;
    model.Files().OptimizationControl.Level = 0;
    ASSERT_EQ(runModel().Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    connection().TransferResultsToInitialGuesses(0);
    model.Files().OptimizationControl.Level = savedLevel;

    constexpr double kAirGasConstant = 53.35;  // ft-lbf/(lbm-R)
    constexpr double kCubicFeetPerCubicMetre = 35.3146667;
    const double density = GetPipeStaticPressure(run().solveParts(), 1, 1) * 144.0 / (kAirGasConstant * GetPipeStaticTemperature(run().solveParts(), 1, 1));
    const double expected = run().network().Pipe(1).OutputFlowPipe / density * 3600.0 / kCubicFeetPerCubicMetre;
    EXPECT_EQ(model.PipeList().Pipes[1].InitialFlowType, 2);
    EXPECT_EQ(model.PipeList().Pipes[1].InitialFlowUnits, "m3/hr");
    EXPECT_NEAR(model.PipeList().Pipes[1].InitialFlow, expected, 0.01 * expected);
    EXPECT_EQ(outflow.InitialPressureType, 1);
    EXPECT_EQ(outflow.InitialPressureUnits, "bar");
    EXPECT_EQ(outflow.InitialPressure, 12.0);
}

// The results file reads junction states from the model's junctions: the end of the run puts the solved ones
// there, not only the output tables built later.
TEST_F(ModelSolve, EndOfRunLeavesTheSolvedJunctionStatesOnTheModel) {
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    ASSERT_EQ(runModel().Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    for (int32_t j : {1, 2}) {
        const CJctCommon& onModel = *model.JunctionList().Junctions[static_cast<size_t>(j)];
        EXPECT_DOUBLE_EQ(onModel.OutputPressureStag, run().network().Jct(j).OutputPressureStag) << j;
        EXPECT_DOUBLE_EQ(onModel.OutputTemperatureStag, run().solve().Jcts[static_cast<size_t>(j)].OutputTemperatureStag) << j;
        EXPECT_NEAR(onModel.OutputTemperatureStag, 529.67, 5.0) << j;
    }
    EXPECT_LT(model.JunctionList().Junctions[2]->OutputPressureStag, model.JunctionList().Junctions[1]->OutputPressureStag);
}

// A flow beyond what the pipe can pass from the tank leaves its leg choked past the sonic limit, which the
// driver's trials read, and fails the run; a flow well below it does neither.
TEST_F(ModelSolve, FlowBeyondTheSonicLimitLeavesAChokedLeg) {
    // 100 psia and 530 deg. R pass at most about 2.3 lbm/s per square inch of a 2 in. pipe's 3.1 in².
    const struct {
        float flow;
        bool choked;
    } cases[] = {{1.0f, false}, {40.0f, true}};
    for (const auto& c : cases) {
        tankPipeOutflow(100.0f, c.flow, 2.0 / 12.0, 200.0, 0.02f);
        const RunOutcome outcome = runModel();
        ASSERT_TRUE(outcome.Ran);
        EXPECT_EQ(connection().HasChokedLeg(), c.choked) << c.flow;
        // A flow the pipe cannot pass is a failed run, never a converged one.
        EXPECT_EQ(outcome.Status, c.choked ? -1 : 0) << c.flow;
        clearModel();
    }
}

// A machine of fixed rise between two tanks drives the flow up the 10 psi difference: the solve must get the
// machine's data, or the flow runs backwards from the higher tank.
TEST_F(ModelSolve, CompressorRiseDrivesTheFlowAgainstTheTanks) {
    airTank(1, 100.0f);
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
    machine.CompressorType(CompressorModel::FixedPressureRise);
    machine.DesignFlowHead(20.0f);
    machine.DesignFlowHeadUnits("psid");
    // What the power evaluation reads of the machine: its power curve type, nominal efficiency and runout flow.
    machine.PowerType = 1;
    machine.NominalEfficiencyUnits("Percent");
    machine.NominalEfficiency(80.0f);
    machine.AddPumpConfig();
    machine.CurrentConfig = 1;
    machine.CompConfig(1)->RunoutFlow = 12.5f;
    machine.CompConfig(1)->RunoutFlowType = 1;
    machine.CompConfig(1)->RunoutFlowUnits = "lbm/sec";
    airTank(3, 110.0f);
    for (int16_t p : {1, 2}) {
        frictionPipe(p, p, static_cast<int16_t>(p + 1), 2.0 / 12.0, 200.0f, 0.02f);
    }
    const RunOutcome outcome = runModel();
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    EXPECT_GT(run().network().Pipe(1).OutputFlowPipe, 0.1);
    EXPECT_NEAR(run().network().Pipe(2).OutputFlowPipe, run().network().Pipe(1).OutputFlowPipe, 1e-3);
    const SolverPipe& suction = run().flow().Pipes[1];
    const SolverPipe& discharge = run().flow().Pipes[2];
    EXPECT_NEAR(discharge.OutputPressureStag[1] - suction.OutputPressureStag[2], 20.0, 0.2);
    const CompressorMachine& solved = run().solve().Jcts[2].Compressor;
    EXPECT_EQ(solved.PowerType, 1);
    EXPECT_NEAR(solved.NominalEfficiencyDecimal, 0.8, 1e-6);
    EXPECT_NEAR(solved.RunoutFlow, 12.5, 1e-6);
    EXPECT_EQ(solved.RunoutFlowType, 1);
    EXPECT_EQ(solved.RunoutFlowUnits, "lbm/sec");
}

// A junction's solver state holds a machine only at a compressor: the tanks' states carry none and read as an
// unset machine, and none carries an exchanger's data. Held by value, the two parts made every junction's state
// larger than both together.
TEST_F(ModelSolve, OnlyTheCompressorsSolverStateHoldsAMachine) {
    airTank(1, 100.0f);
    CJctCompressor& machine = as<CJctCompressor>(add(CJctCompressor::kTypeCode, 2));
    machine.CompressorType(CompressorModel::FixedPressureRise);
    machine.DesignFlowHead(20.0f);
    machine.DesignFlowHeadUnits("psid");
    airTank(3, 110.0f);
    for (int16_t p : {1, 2}) frictionPipe(p, p, static_cast<int16_t>(p + 1), 2.0 / 12.0, 200.0f, 0.02f);
    const RunOutcome outcome = runModel();
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    const std::vector<SolverJct>& jcts = run().solve().Jcts;
    ASSERT_EQ(jcts.size(), 4u);
    EXPECT_TRUE(jcts[2].Compressor.Held());
    EXPECT_NEAR(jcts[2].Compressor.Read().PressureRiseSolver, 20.0, 1e-6);
    for (size_t j : {1u, 3u}) {
        SCOPED_TRACE(j);
        EXPECT_FALSE(jcts[j].Compressor.Held());
        EXPECT_EQ(jcts[j].Compressor.Read().PressureRiseSolver, 0.0);
    }
    for (size_t j = 1; j < jcts.size(); ++j) EXPECT_FALSE(jcts[j].HeatExchanger.Held()) << j;
    EXPECT_LT(sizeof(SolverJct), sizeof(CompressorMachine) + sizeof(HeatExchangerData));
}

// A curve machine whose efficiency comes from its curve: the run reads the curve at the solved flow in the
// curve's own units (lbm/min here), so the power is the ideal power over that efficiency, not over the nominal one.
TEST_F(ModelSolve, CurveCompressorPowerUsesItsEfficiencyCurveAtTheSolvedFlow) {
    Link<CompressorPerformance>::Scoped performance(&testsupport::Own<CompressorPerformanceConnection>());
    airTank(1, 100.0f);
    CJctCompressor& machine = curveCompressor(2, 30.0f, -0.1f);
    machine.PowerType = 0;
    machine.PowerUnits = "Percent";
    machine.ThermalEffType = static_cast<int16_t>(ThermalEfficiencyType::FromEfficiency);
    CCompressorConfiguration& cfg = *machine.CompConfig(1);
    cfg.EffCurveFitConstant(0, 40.0f);
    cfg.EffCurveFitConstant(1, 0.2f);
    airTank(3, 110.0f);
    for (int16_t p : {1, 2}) {
        frictionPipe(p, p, static_cast<int16_t>(p + 1), 2.0 / 12.0, 200.0f, 0.02f);
    }
    const RunOutcome outcome = runModel();
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(run().flow().SolverStatus);
    const double W = run().network().Pipe(1).OutputFlowPipe;
    ASSERT_GT(W, 0.1);
    const CompressorMachine& solved = run().solve().Jcts[2].Compressor;
    const double eta = (40.0 + 0.2 * W * 60.0) / 100.0;
    EXPECT_NEAR(solved.EfficiencyDecimal, eta, 1e-3);
    ASSERT_GT(solved.IdealPower, 0.0);
    EXPECT_NEAR(solved.PowerBtups, solved.IdealPower / eta, 1e-3 * solved.PowerBtups);
}

// The checks read the model's fluids: a database fluid without its reference temperature stops the run.
TEST_F(ModelSolve, FluidWithoutReferenceTemperatureStopsTheRunWithItsStatus) {
    model.SystemProperties().Fluids[1]->RefTemp = CFluid::kRefTempNotGiven;
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    const RunOutcome outcome = runModel();
    ASSERT_TRUE(outcome.Ran);
    EXPECT_EQ(outcome.Status, -22);
    // The text is the run's own: its status, as the run holds it.
    EXPECT_EQ(run().flow().SolverStatus, -22);
    EXPECT_EQ(GetSolverErrorText(-22), GetSolverErrorText(run().flow().SolverStatus));
}

TEST_F(ModelSolve, CheckDataCarriesTheTanksEventsAndFluidSoTheEventCheckFindsAMissingPipe) {
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    CJctTank& tank = as<CJctTank>(*model.JunctionList().Junctions[1]);
    tank.AbsoluteTime = TransientStart::SingleEvent;
    tank.Event[0].EventParameter = 1;  // a pipe's value
    tank.Event[0].EventFirstObject = 9;
    const RunCheckModel checked = ModelNetworkSolver::Instance().CheckData(model);
    ASSERT_EQ(checked.Junctions.size(), 2u);
    const CheckJunction& j = checked.Junctions[0];
    EXPECT_EQ(j.JctType, kJctTank);
    EXPECT_EQ(j.Fluidname, "Air Test");
    EXPECT_EQ(j.AbsoluteTime, 1);
    EXPECT_EQ(j.Events[0].Parameter, 1);
    EXPECT_EQ(j.Events[0].FirstObject, 9);
    EXPECT_TRUE(j.SteadyTransientConsistent);
    ASSERT_TRUE(j.JctHasEvents);
    EXPECT_FALSE(CheckTransientEventReferences(checked));
    tank.Event[0].EventFirstObject = 1;
    EXPECT_TRUE(CheckTransientEventReferences(ModelNetworkSolver::Instance().CheckData(model)));
}

// The pre-run checks and the run settings read the model they are handed, not the open one.
TEST_F(ModelSolve, ChecksAndSettingsReadTheModelTheyAreHanded) {
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    pipes.Pipes.assign(3, CPipe{});
    pipes.Pipes[1].Number(7);
    pipes.Pipes[2].Number(8);
    pipes.NumPipes = 2;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    junctions.Junctions[1] = std::make_shared<CJctCommon>();
    junctions.Junctions[1]->Number(junctions, nullptr, 30);
    junctions.NumJcts = 1;
    FilesModelModuleState& files = beside.pieces.Files;
    files.TransientControl.TimeStepSeconds = 0.25f;
    files.VqkAccess = 1;
    ASSERT_NE(model.Files().TransientControl.TimeStepSeconds, 0.25f);
    ASSERT_EQ(model.Files().VqkAccess, 2);
    const Model other = beside.model;

    const RunCheckModel checks = ModelNetworkSolver::Instance().CheckData(other);
    ASSERT_EQ(checks.Pipes.size(), 2u);
    EXPECT_EQ(checks.Pipes[0].Number, 7);
    EXPECT_EQ(checks.Pipes[1].Number, 8);
    ASSERT_EQ(checks.Junctions.size(), 1u);
    EXPECT_EQ(checks.Junctions[0].Number, 30);
    const RunSettings settings = ModelNetworkSolver::Instance().ReadRunSettings(other);
    EXPECT_EQ(settings.TimeStep, 0.25f);
    EXPECT_TRUE(settings.GoalSeekUsed);
}

// A junction whose loss area is its pipe's takes that pipe's section in the run when its loss data are made
// again: an optimizer's trial resizes the run's sections, not the model's pipes.
TEST_F(ModelSolve, AJunctionsLossAreaFollowsItsPipesSectionInTheRun) {
    constexpr double D = 2.0 / 12.0, trialD = 3.0 / 12.0, pi = 3.14159265358979;
    // The junctions reach the run's model's pipes, not the fixture's stand-ins: the program's link to the open
    // model's, which the run stands its sections in for.
    struct OpenModelPipes final : OpenModelPipeAccess {
        PipeListModuleState& pipes() const override { return OpenModel().PipeList(); }
        CRawDataManager* RawData() const override { return OpenModel().RawData(); }
    } openModelPipes;
    const Link<JctPipeAccess>::Scoped modelPipes(&openModelPipes);
    airTank(1, 100.0f);
    add(6, 2);  // a bend
    CJctFlowKnown& out = as<CJctFlowKnown>(add(3, 3));
    out.FlowType = 1;
    out.FlowValue = 1.0f;
    out.FlowUnits = "lbm/sec";
    out.PositionCode = FlowKnownPosition::Outflow;
    // The pipes' areas worked out as a model file's loading does.
    frictionPipe(1, 1, 2, D, 100.0, 0.02f).UpdateAreaAndDependents(DiameterBasis::Own);
    frictionPipe(2, 2, 3, D, 100.0, 0.02f).UpdateAreaAndDependents(DiameterBasis::Own);
    RunState run;
    RunInSteps steps(run, model, RunRequest{});
    ASSERT_TRUE(steps.setUp());
    ModelNetworkSolver::Instance().ReapplyJunctionData(ConnectionRunOf(run), 0, false, false);
    ASSERT_NEAR(run.losses().Jcts[2].PipeAreaForLossSqFt, pi * D * D / 4.0, 1e-6);

    for (int16_t p : {1, 2})
        run.flow().Sections[static_cast<size_t>(p)] =
            model.PipeList().Pipes[static_cast<size_t>(p)].ResizedSection(run.flow().Sections[static_cast<size_t>(p)], {.IDFeet = trialD});
    ModelNetworkSolver::Instance().ReapplyJunctionData(ConnectionRunOf(run), 0, false, false);
    EXPECT_NEAR(run.losses().Jcts[2].PipeAreaForLossSqFt, pi * trialD * trialD / 4.0, 1e-6);
    EXPECT_NEAR(model.PipeList().Pipes[1].OwnSection().IDFeet, D, 1e-6);
}

// Whether a run solves over time is a setting of the model it is set up from, whatever the open model says; the
// set-up's loading of that model's network keeps it.
TEST_F(ModelSolve, ARunSolvesOverTimeWhenTheModelItIsSetUpFromDoes) {
    tankPipeOutflow(100.0f, 1.0f, 2.0 / 12.0, 200.0, 0.02f);
    const int16_t savedAnalysis = model.Files().AnalysisType;
    for (const int16_t analysis : {int16_t{0}, int16_t{1}}) {
        testsupport::ModelOfItsOwn beside;
        FilesModelModuleState& files = beside.pieces.Files;
        files.AnalysisType = analysis;
        model.Files().AnalysisType = analysis == 0 ? int16_t{1} : int16_t{0};
        beside.pieces.PipeList = model.PipeList();
        beside.pieces.Junctions = model.JunctionList();
        run().network().Source = beside.model;
        connection().SetGravitationalConstant();
        EXPECT_EQ(run().network().AnalysisType, analysis);
        LoadSetupNetworkFromModel(run().network(), ModelOf(run().network()));
        EXPECT_EQ(run().network().AnalysisType, analysis);
    }
    model.Files().AnalysisType = savedAnalysis;
}

TEST(CheckPipeFrom, LooksUpOnlyANamedMaterialAndThenItsSizeAndType) {
    CPipe pipe;
    pipe.Number(4);
    CheckPipe none = CheckPipeFrom(pipe);
    EXPECT_EQ(none.Number, 4);
    EXPECT_FALSE(none.MaterialDefined);
    pipe.Material = "Unobtainium";
    pipe.Size = "2 inch";
    pipe.MaterialType = "STD (schedule 40)";
    const CheckPipe missing = CheckPipeFrom(pipe);
    EXPECT_TRUE(missing.MaterialDefined);
    EXPECT_FALSE(missing.MaterialFound);
    EXPECT_FALSE(missing.SizeFound);
    EXPECT_EQ(missing.Material, "Unobtainium");
    EXPECT_EQ(missing.Type, "STD (schedule 40)");
}

// Tank 1 at 100 psia -P1-> branch 2 -P2-> tank 3 at 80 psia, solved: one leg of two pipes. The fixture's
// network is set up and solved in a run of the test's own, which the connection is handed whole.
class RecentOutput : public nettest::Network {
protected:
    void SetUp() override {
        handRun(own_.solveParts());
        nettest::Network::SetUp();
    }
    ConnectionRun connectionRun() { return ConnectionRunOf(own_); }

private:
    RunState own_;
};

TEST_F(RecentOutput, AFailedTrialGetsTheLastGoodSolutionBackWithLegFlowsToMatch) {
    tank(1, 100.0);
    const int16_t b = branch(2);
    tank(3, 80.0);
    pipe(1, 1, b, 0.5, 1000.0, 0.015);
    pipe(2, b, 3, 0.5, 1000.0, 0.015);
    ASSERT_EQ(solve(7), 0) << solveData().FailureMessage;
    const double flow = pipeFlow(1);
    const double branchPressure = net().Jct(b).OutputPressureStag;
    const double outletPressure = sp(2).OutputPressureStag[2];
    const double branchTemperature = sj(b).OutputTemperatureStag;
    ASSERT_GT(flow, 1.0);
    ModelNetworkSolver& solver = ModelNetworkSolver::Instance();
    solver.SaveAllRecentOutput(connectionRun());

    // A failed trial leaves its own numbers behind, a leg flow among them.
    const double pipeDiameter = sp(1).IDFeet;
    for (int16_t p : {int16_t{1}, int16_t{2}}) {
        net().Pipe(p).OutputFlowPipe = -3.0;
        sp(p).OutputFlowPipe = -3.0;
        sp(p).OutputPressureStag = {1.0, 1.0};
    }
    net().Jct(b).OutputPressureStag = 1.0;
    sj(b).OutputTemperatureStag = 1.0;
    sp(1).IDFeet = 0.25;  // the trial's design stays
    const int32_t leg = net().Pipe(1).PipeInWhichLeg;
    net().Leg(leg).FlowLeg = 42.0;

    solver.RestoreAllRecentOutput(connectionRun());
    EXPECT_DOUBLE_EQ(pipeFlow(1), flow);
    EXPECT_DOUBLE_EQ(sp(1).OutputFlowPipe, flow);
    EXPECT_DOUBLE_EQ(sp(2).OutputPressureStag[2], outletPressure);
    EXPECT_DOUBLE_EQ(net().Jct(b).OutputPressureStag, branchPressure);
    EXPECT_DOUBLE_EQ(sj(b).OutputTemperatureStag, branchTemperature);
    EXPECT_DOUBLE_EQ(sp(1).IDFeet, 0.25);
    EXPECT_NE(pipeDiameter, 0.25);
    const CLegObject& L = net().Leg(leg);
    EXPECT_DOUBLE_EQ(L.FlowLeg, L.PipeIndexSigned(1) > 0 ? flow : -flow);
}

// Rebuilding the legs from the pipes' flows gives every leg its flow back and every pipe the results of that
// flow, whatever an attempt left in them.
TEST_F(RecentOutput, RebuildingTheLegsMarchesEveryPipeAtItsFlow) {
    tank(1, 100.0);
    const int16_t b = branch(2);
    tank(3, 80.0);
    pipe(1, 1, b, 0.5, 1000.0, 0.015);
    pipe(2, b, 3, 0.5, 1000.0, 0.015);
    ASSERT_EQ(solve(7), 0) << solveData().FailureMessage;
    const double flow = pipeFlow(1);
    ASSERT_GT(flow, 1.0);
    const double outlet1 = sp(1).OutputPressureStag[2], outlet2 = sp(2).OutputPressureStag[2];
    for (int16_t p : {int16_t{1}, int16_t{2}}) {
        sp(p).OutputPressureStag[2] = 1.0;
        net().Leg(net().Pipe(p).PipeInWhichLeg).FlowLeg = 42.0;
    }

    ModelNetworkSolver::Instance().RebuildLegs(connectionRun());
    EXPECT_NEAR(sp(1).OutputPressureStag[2], outlet1, 1e-3 * outlet1);
    EXPECT_NEAR(sp(2).OutputPressureStag[2], outlet2, 1e-3 * outlet2);
    for (int16_t p : {int16_t{1}, int16_t{2}}) {
        const CLegObject& L = net().Leg(net().Pipe(p).PipeInWhichLeg);
        EXPECT_NEAR(std::fabs(L.FlowLeg), flow, 1e-9 * flow);
    }
}

}  // namespace
}  // namespace SOLVMOD
