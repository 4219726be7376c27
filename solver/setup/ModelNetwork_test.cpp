/*
 * Checks that a network loaded from a model carries the right data, that the set-up's results
 * return to that same model, and that a network without a model is refused. The first group of
 * tests fills the open model's arrays by hand, while the later ones build junctions and pipes with
 * the fixture's helpers and run the whole set-up. Most go through load, set-up and store in that
 * order and compare values at each stage. Numbers and indexes are often chosen to differ, so that
 * a mix-up of the two shows.
 */
#include "solver/setup/ModelNetwork.h"

#include "files/Model.h"
#include "model/components/CJctOrifice.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "platform/Prompt.h"
#include "solver/setup/CompressorControl.h"
#include "solver/setup/LegConstruction.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/OwnModelTestSupport.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/ModelSetup.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

// The working model: tank J1 -P1-> bend J2 -P2-> tank J3, in the model's own arrays.
class ModelNetworkTest : public testsupport::OnTheDocumentsModel<JunctionTest> {
protected:
    // Builds the line by hand. The pipes get numbers 11 and 12 at indexes 1 and 2, whereas the
    // junctions have number and index alike.
    ModelNetworkTest() {
        // Entry 0 is a filler, so that the real pipes start at index 1 as the load expects.
        model.PipeList().Pipes.assign(1, CPipe{});
        for (int16_t p = 1; p <= 2; ++p) {
            model.PipeList().Pipes.emplace_back();
            CPipe& pipe = model.PipeList().Pipes.back();
            pipe.PipeIndex = p;
            // Updates are suspended only while the number is set, and the earlier setting is then
            // put back.
            const bool was = pipe.SuspendUpdates(true);
            pipe.Number(static_cast<int16_t>(10 + p));
            pipe.SuspendUpdates(was);
            pipe.UpstreamJctIndex = p;
            pipe.DownstreamJctIndex = static_cast<int16_t>(p + 1);
            // Labels hold junction numbers and the fields above hold indexes. Here both are the
            // same, which lets a test wipe an index and have it found again from the label.
            pipe.UpstreamJctLabel = p;
            pipe.DownstreamJctLabel = static_cast<int16_t>(p + 1);
        }
        model.PipeList().NumPipes = 2;
        pipes.add(11);
        pipes.add(12);
        model.JunctionList().Junctions.assign(1, nullptr);
        // The codes for tank, bend and tank, in line order.
        const int16_t types[] = {2, 6, 2};
        for (int16_t i = 1; i <= 3; ++i) {
            std::shared_ptr<CJctCommon> jct = junction(types[i - 1], i, i);
            // Pipes are given by number, positive where the pipe ends and negative where it
            // starts. Junction 2 gets 11 and -12; the end junctions get one pipe each.
            if (i > 1) jct->AddPipe(static_cast<int16_t>(10 + i - 1), false, false);
            if (i < 3) jct->AddPipe(static_cast<int16_t>(-(10 + i)), false, false);
            model.JunctionList().Junctions.push_back(jct);
        }
        model.JunctionList().NumJcts = 3;
    }
    // Sets both counts back to 0, so the open model no longer offers this line to whoever reads it
    // next.
    ~ModelNetworkTest() override {
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
    }
    // The open model, whose arrays the tests fill and the set-up reads.
    const Model model = OpenModel();
    // Declared before the scoped answerer, which is built from it: members are initialised in the
    // order of their declaration.
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped{answers};
};

TEST_F(ModelNetworkTest, LoadsTheModelAndWritesStatusesAndLegsBack) {
    SetupNetwork net;
    LoadSetupNetworkFromModel(net, model);
    ASSERT_EQ(net.NumJcts(), 3);
    ASSERT_EQ(net.NumPipes(), 2);
    // Pipe 1 ends at the bend and pipe 2 starts there. The list holds indexes, not the numbers 11
    // and 12.
    EXPECT_EQ(net.Jct(2).Pipes, (std::vector<int16_t>{1, -2}));
    EXPECT_EQ(net.Pipe(2).Number, 12);

    // Closes the second pipe in the model after the first load. That network does not see the
    // change, so a new one is evaluated, which loads the model again.
    model.PipeList().Pipes[2].SpecialConditionSolver = 1;
    SetupNetwork runNetwork = NetworkOfOpenModel();
    UpdateModelStatusOfModel(runNetwork, true, false, true);
    EXPECT_EQ(GetNumLegs(runNetwork), 1);
    // The first pipe is closed by its neighbour, named by number 12 and not by index 2. The two
    // get different statuses: 1 for the pipe closed itself, 3 for the one closed through it.
    EXPECT_EQ(model.PipeList().Pipes[1].PipeClosedBy, "P12");
    EXPECT_EQ(model.PipeList().Pipes[1].ModelStatus, 3);
    EXPECT_EQ(model.PipeList().Pipes[2].ModelStatus, 1);
    EXPECT_EQ(model.PipeList().Pipes[1].PipeInWhichLeg, 1);
    EXPECT_EQ(model.JunctionList().Junctions[2]->ModelStatus, 3);
    EXPECT_EQ(model.JunctionList().Junctions[2]->JctInWhichLeg, 1);
    EXPECT_EQ(model.JunctionList().Junctions[1]->NumLegsAtJct(), 1);
    // A leg is signed like a pipe: negative at the junction where it starts.
    EXPECT_EQ(model.JunctionList().Junctions[1]->LegsAtJctSigned(1), -1);
}

TEST_F(ModelNetworkTest, ScenarioSetUpAndConnectionData) {
    // Wipes the index but leaves label 1, so the expected 1 below can only come from the lookup.
    // Mode 2 with index 1 asks for this one pipe.
    model.PipeList().Pipes[1].UpstreamJctIndex = 0;
    SetConnectionData(model, 2, 1);
    EXPECT_EQ(model.PipeList().Pipes[1].UpstreamJctIndex, 1);
    SetupNetwork net = NetworkOfOpenModel();
    JunctionLossData losses;
    JunctionSolverTables tables;
    SolverHandOverState handOver;
    SolverConstants constants;
    // An empty text means that every step succeeded; a failure would show its own text here.
    EXPECT_EQ(SetupModelForScenario(RunSetupParts{net, losses, tables, handOver, constants}), "");
    EXPECT_EQ(model.JunctionList().Junctions[2]->JctEqnNumber, 0);  // inside the one leg: no equation
    EXPECT_EQ(model.PipeList().Pipes[2].PipeInWhichLeg, 1);
}

// A model other than the open one: tank J7 -P21-> tank J8. The network is its view, remembers it as its source,
// and stores its statuses back into it, whatever the open model holds.
TEST_F(ModelNetworkTest, ANetworkIsTheViewOfTheModelItIsHandedAndStoresBackIntoIt) {
    // Brings its own pipe and junction lists, apart from those of the open model filled by the
    // fixture.
    OwnModel own;
    const Model& other = own.model;
    PipeListModuleState& otherPipes = own.pipes;
    JunctionsModelModuleState& otherJunctions = own.junctions;
    // Were the two models the same, the checks that the open one stays unchanged would prove
    // nothing.
    ASSERT_FALSE(other == model);
    otherJunctions.Junctions.assign(1, nullptr);
    for (int16_t i = 1; i <= 2; ++i) {
        // Junction numbers 7 and 8 stand at indexes 1 and 2, so a load that confused the two would
        // be noticed.
        std::shared_ptr<CJctCommon> jct = junction(2, static_cast<int16_t>(6 + i), i);
        jct->AddPipe(i == 1 ? int16_t{-21} : int16_t{21}, false, false);
        otherJunctions.Junctions.push_back(jct);
    }
    otherJunctions.NumJcts = 2;
    // The reference stays valid because no further pipe is added to this array afterwards. The
    // pipe lands at index 1, behind the filler entry.
    CPipe& pipe = otherPipes.Pipes.emplace_back();
    pipe.PipeIndex = 1;
    const bool was = pipe.SuspendUpdates(true);
    pipe.Number(21);
    pipe.SuspendUpdates(was);
    pipe.UpstreamJctIndex = 1;
    pipe.DownstreamJctIndex = 2;
    otherPipes.NumPipes = 1;

    SetupNetwork net;
    LoadSetupNetworkFromModel(net, other);
    ASSERT_TRUE(net.Source.has_value());
    EXPECT_TRUE(*net.Source == other);
    ASSERT_EQ(net.NumJcts(), 2);
    ASSERT_EQ(net.NumPipes(), 1);
    EXPECT_EQ(net.Pipe(1).Number, 21);
    EXPECT_EQ(net.Jct(2).Number, 8);

    // The open model's values are noted before the store, so the comparison does not depend on
    // what they happen to be.
    const int16_t openStatus = model.PipeList().Pipes[1].ModelStatus;
    const int16_t openEquation = model.JunctionList().Junctions[2]->JctEqnNumber;
    // Changed in the network only, without running the set-up, so the values found in the model
    // below must come from the store.
    net.Pipe(1).ModelStatus = 3;
    net.Jct(2).JctEqnNumber = 5;
    StoreSetupNetworkToModel(net);
    EXPECT_EQ(otherPipes.Pipes[1].ModelStatus, 3);
    EXPECT_EQ(otherJunctions.Junctions[2]->JctEqnNumber, 5);
    EXPECT_EQ(model.PipeList().Pipes[1].ModelStatus, openStatus);
    EXPECT_EQ(model.JunctionList().Junctions[2]->JctEqnNumber, openEquation);

    // The status evaluation loads the network's own model again, not the open one's three junctions.
    UpdateModelStatusOfModel(net, true, false, true);
    // The evaluation empties and reloads the network, yet the source is the same afterwards
    // because the load records it again.
    EXPECT_TRUE(*net.Source == other);
    EXPECT_EQ(net.NumJcts(), 2);
    EXPECT_EQ(GetNumLegs(net), 1);
    EXPECT_EQ(otherPipes.Pipes[1].PipeInWhichLeg, 1);
}

// A network nobody gave its model has none to read, not the open one: asking for it, as the status evaluation
// does, is refused at once with the procedure's name, and the open model is left as it was.
TEST_F(ModelNetworkTest, ANetworkWithoutItsModelIsRefusedAtOnce) {
    // Default-built and never loaded, so it has no source, although the fixture's open model is
    // there to be taken by mistake.
    SetupNetwork net;
    try {
        UpdateModelStatusOfModel(net, true, false, true);
        // Reached only if nothing was thrown; without this line the test would pass silently in
        // that case.
        ADD_FAILURE() << "a network without its model was evaluated";
    } catch (const ModelMissingError& error) {
        EXPECT_STREQ(error.what(), "SOLVMOD::ModelOf: the network was set up without its model");
    }
    // The refusal comes before the load and the store, so neither the network nor the open model
    // has been changed.
    EXPECT_EQ(net.NumJcts(), 0);
    EXPECT_EQ(model.PipeList().Pipes[1].PipeInWhichLeg, 0);
    EXPECT_EQ(model.JunctionList().Junctions[2]->JctInWhichLeg, 0);
}

// Tank J1 -P1-> bend J2 -P2-> assigned outflow J3.
TEST_F(RealModelTest, TankPipeAssignedFlowReachesTheSolveAsOneLeg) {
    // Only the first pipe is given heat-transfer data and output values. The second has none,
    // which shows the starting values side by side with the loaded ones.
    CJctTank& tank = as<CJctTank>(add(2, 1));
    tank.SurfacePressure = 20.0f;
    tank.SurfacePressureUnits = "psia";
    tank.BalanceEnergy = true;
    add(6, 2);
    CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 3));
    flow.FlowType = 1;
    // 2 kg/sec times about 2.20462 gives the 4.40924 lbm/s expected below.
    flow.FlowValue = 2.0f;
    flow.FlowUnits = "kg/sec";
    flow.PositionCode = FlowKnownPosition::Outflow;
    CPipe& p1 = connect(11, 1, 2);
    p1.SetHeatTransferModel(1);
    p1.SetAmbientTemperatureUnits("deg. F");
    // 100 deg. F plus 459.67 is the 559.67 deg. R expected after the load and again as the inlet
    // temperature after the set-up.
    p1.SetAmbientTemperature(100.0f);
    // No output temperature is given, so the set-up has to choose the inlet temperature itself.
    p1.OutputPressureStag(1, 19.5);
    p1.OutputGamma(1, 1.3);
    p1.OutputRg(1, 0.0686);
    connect(12, 2, 3);

    SetupNetwork net = load();
    ASSERT_EQ(net.NumJcts(), 3);
    ASSERT_EQ(net.NumPipes(), 2);
    EXPECT_EQ(net.Pipe(1).UpstreamJctIndex, 1);
    EXPECT_EQ(net.Pipe(2).DownstreamJctIndex, 3);
    EXPECT_EQ(net.Jct(1).Pipes, (std::vector<int16_t>{-1}));
    EXPECT_EQ(net.Jct(3).Pipes, (std::vector<int16_t>{2}));
    EXPECT_DOUBLE_EQ(net.Jct(1).BoundaryPressure, 20.0);
    EXPECT_TRUE(net.Jct(1).BalanceEnergy);
    EXPECT_EQ(net.Jct(3).FlowPosition, FlowKnownPosition::Outflow);
    // Compared twice: against the conversion factor the load uses, and against a written number
    // that would also catch a wrong factor. The flow is positive although it leaves the system,
    // since FlowPosition holds the direction.
    EXPECT_NEAR(net.Jct(3).BoundaryFlow, 2.0 * Units::GetMassFlowFactorToLbmPerSec("kg/sec"), 1e-9);
    EXPECT_NEAR(net.Jct(3).BoundaryFlow, 4.40924, 1e-4);
    EXPECT_TRUE(net.Jct(3).BoundaryFlowUnitsDefined);
    EXPECT_FLOAT_EQ(net.Jct(3).UserFlowValue, 2.0f);  // as entered, kg/sec
    EXPECT_EQ(net.Pipe(1).HeatTransferModel, 1);
    EXPECT_NEAR(net.Pipe(1).AmbientTemperatureDegR, 559.67, 1e-3);
    EXPECT_DOUBLE_EQ(net.Pipe(1).InletPressureStag, 19.5);
    EXPECT_DOUBLE_EQ(net.Pipe(1).InletGamma, 1.3);
    EXPECT_NEAR(net.Pipe(1).InletRg, 0.0686 * 778.169, 1e-9);
    // Without a last solution the inlet state keeps its starting values.
    EXPECT_DOUBLE_EQ(net.Pipe(2).InletPressureStag, 0.0);
    EXPECT_DOUBLE_EQ(net.Pipe(2).InletGamma, 1.4);

    RunSetupInput input;
    RunSetupState state;
    // Zero means success. The assertion stops the test here, because the leg lookups below need
    // the legs to exist, and prints the set-up's message on failure.
    ASSERT_EQ(SetupModel(net, input, state, true, false, true), 0) << state.Message;
    ASSERT_EQ(net.NumLegs(), 1);
    EXPECT_EQ(net.Leg(1).FirstJctIndex(), 1);
    EXPECT_EQ(net.Leg(1).LastJctIndex(), 3);
    // The isothermal pipe starts at its ambient temperature, the other at 530 deg. R.
    EXPECT_NEAR(net.Pipe(1).InletTemperatureStag, 559.67, 1e-3);
    EXPECT_DOUBLE_EQ(net.Pipe(2).InletTemperatureStag, 530.0);
    StoreSetupNetworkToModel(net);
    EXPECT_EQ(model.PipeList().Pipes[2].PipeInWhichLeg, 1);
    EXPECT_EQ(model.JunctionList().Junctions[2]->JctInWhichLeg, 1);
    // The same leg is positive at its last junction, where it ends.
    EXPECT_EQ(model.JunctionList().Junctions[3]->LegsAtJctSigned(1), 1);
}

TEST_F(RealModelTest, TypeDataOfEachKindOfJunction) {
    // Each junction below gives one kind of type object values that differ from the others, and
    // the checks follow in the same order by index.
    CJctBranch& branch = as<CJctBranch>(add(1, 1));
    branch.BoundaryFlowValue = 3.0f;
    branch.BoundaryFlowUnits = "lbm/sec";
    CJctPressureKnown& pressure = as<CJctPressureKnown>(add(4, 2));
    // 0 psig is about one atmosphere, so a correct conversion gives more than 14 psia. A load that
    // fell back to 0 for lack of a usable unit would fail.
    pressure.Pressure = 0.0f;
    pressure.PressureUnits = "psig";
    CJctReliefValve& relief = as<CJctReliefValve>(add(21, 3));
    relief.ValveType = ReliefValveKind::AtExit;
    CJctControlValve& control = as<CJctControlValve>(add(9, 4));
    control.ValveType = ControlValveKind::PSV;
    control.AlwaysControl = false;
    as<CJctValve>(add(8, 5)).ExitType = true;
    // A number of 1 and one of 0 cover both outcomes of the load's reduction to a flag.
    as<CJctOrifice>(add(12, 6)).ExitType(1);
    as<CJctOrifice>(add(12, 7)).ExitType(0);
    CJctBranch& plain = as<CJctBranch>(add(1, 8));
    plain.BoundaryFlowValue = 5.0f;  // no unit: no boundary flow

    const SetupNetwork net = load();
    ASSERT_EQ(net.NumJcts(), 8);
    EXPECT_TRUE(net.Jct(1).IsThereBoundaryFlow);
    EXPECT_DOUBLE_EQ(net.Jct(1).BoundaryFlow, 3.0);
    EXPECT_NEAR(net.Jct(2).BoundaryPressure, Units::ConvertPressure(0.0f, "psig", "psia"), 1e-5);
    EXPECT_GT(net.Jct(2).BoundaryPressure, 14.0);
    EXPECT_EQ(net.Jct(3).ValveType, ReliefValveKind::AtExit);
    EXPECT_EQ(net.Jct(4).ValveType, kControlValvePSV);
    EXPECT_FALSE(net.Jct(4).AlwaysControl);
    EXPECT_TRUE(net.Jct(5).ExitType);
    EXPECT_TRUE(net.Jct(6).ExitType);
    EXPECT_FALSE(net.Jct(7).ExitType);
    EXPECT_FALSE(net.Jct(8).IsThereBoundaryFlow);
    // This flag tells a missing unit from an entered flow of 0, since BoundaryFlow is 0 in both
    // cases.
    EXPECT_FALSE(net.Jct(8).BoundaryFlowUnitsDefined);
    EXPECT_DOUBLE_EQ(net.Jct(8).BoundaryFlow, 0.0);
}

// Tank J1 -P1-> control valve J2 -P2-> tank J3: the valve splits the line into two legs.
TEST_F(RealModelTest, ControlValveEndsTheLegsOnEachSide) {
    // Tanks at 50 and 15 psia stand on either side of the valve, so the set value of 35 lies
    // between them.
    for (int16_t n = 1; n <= 3; ++n) {
        CJctCommon& jct = add(n == 2 ? 9 : 2, n);
        if (n != 2) {
            as<CJctTank>(jct).SurfacePressure = n == 1 ? 50.0f : 15.0f;
            as<CJctTank>(jct).SurfacePressureUnits = "psia";
        }
    }
    // Set after the loop through the model's own list, where the valve has index 2.
    as<CJctControlValve>(*model.JunctionList().Junctions[2]).ValveType = ControlValveKind::PRV;
    as<CJctControlValve>(*model.JunctionList().Junctions[2]).ControlValue = 35.0f;
    connect(1, 1, 2);
    connect(2, 2, 3);

    SetupNetwork net = load();
    EXPECT_EQ(net.Jct(2).ValveType, kControlValvePRV);
    EXPECT_FLOAT_EQ(net.Jct(2).UserControlValue, 35.0f);
    RunSetupInput input;
    RunSetupState state;
    ASSERT_EQ(SetupModel(net, input, state, true, false, true), 0) << state.Message;
    ASSERT_EQ(net.NumLegs(), 2);
    // Leg 1 ends at the valve and leg 2 starts there, so the signs follow the same rule as for
    // pipes.
    EXPECT_EQ(net.Jct(2).LegsAtJctSigned, (std::vector<int32_t>{1, -2}));
    StoreSetupNetworkToModel(net);
    EXPECT_EQ(model.JunctionList().Junctions[2]->NumLegsAtJct(), 2);
    EXPECT_EQ(model.PipeList().Pipes[2].PipeInWhichLeg, 2);
}

class RealCompressorTest : public RealModelTest {
protected:
    // Tank J1 -P1-> compressor J2 -P2-> tank J3.
    CJctCompressor& line() {
        // Both tanks have the same pressure; only the compressor in the middle differs from test
        // to test.
        for (int16_t n = 1; n <= 3; ++n) {
            CJctCommon& jct = add(n == 2 ? CJctCompressor::kTypeCode : int16_t{2}, n);
            if (n != 2) {
                as<CJctTank>(jct).SurfacePressure = 15.0f;
                as<CJctTank>(jct).SurfacePressureUnits = "psia";
            }
        }
        connect(1, 1, 2);
        connect(2, 2, 3);
        // The reference is to the model's own object, so settings made through it after the call
        // are seen by the next load, and a store can be checked on it.
        return as<CJctCompressor>(*model.JunctionList().Junctions[2]);
    }
};

TEST_F(RealCompressorTest, FixedVolumetricFlowCompressor) {
    // The values 6, 4 and 8 differ, so a field loaded from the wrong setting would show.
    CJctCompressor& c = line();
    c.CompressorType(CompressorModel::FixedVolumetricFlow);
    c.DesignFlowHead(6.0f);
    // Set with the same argument 1 that the load uses when it reads the design flow.
    c.CompressorDesignFlowVolSet(4.0f, 1);
    c.IntegralCheckValve = true;
    c.ControlValue = 8.0f;

    SetupNetwork net = load();
    const SetupJct& j = net.Jct(2);
    EXPECT_EQ(j.CompressorType, CompressorModel::FixedVolumetricFlow);
    EXPECT_EQ(j.IsFixedFlowCompressor, c.IsFixedFlowCompressor());
    EXPECT_TRUE(j.IntegralCheckValve);
    EXPECT_DOUBLE_EQ(j.CompressorDesignFlowVol, 4.0);
    EXPECT_FLOAT_EQ(j.UserDesignFlowHead, 6.0f);
    EXPECT_FLOAT_EQ(j.UserControlValue, 8.0f);
    // No control type was set, so the state derived from the settings is NoControl.
    EXPECT_EQ(j.ControlState, static_cast<int16_t>(PUMPMod::CompressorControlState::NoControl));
    RunSetupInput input;
    RunSetupState state;
    ASSERT_EQ(SetupModel(net, input, state, true, false, true), 0) << state.Message;
    // The compressor divides the line, giving one leg on each side.
    EXPECT_EQ(net.NumLegs(), 2);
}

TEST_F(RealCompressorTest, ControlOnlyWhenExceededStartsEveryRunWaiting) {
    using S = PUMPMod::CompressorControlState;
    CJctCompressor& c = line();
    c.ControlType(CompressorControl::DischargePressure);
    c.ControlIfExceeded(1);
    c.IsCompressorControlling(true);  // as a previous run left it

    SetupNetwork net = load();
    EXPECT_TRUE(net.Jct(2).IsControlDischargePressure);
    EXPECT_EQ(net.Jct(2).ControlIfExceeded, 1);
    // The load takes over the flag from the earlier run as it stands. It is the set-up that turns
    // the state to waiting.
    EXPECT_EQ(net.Jct(2).ControlState, static_cast<int16_t>(S::ConditionalControlling));
    RunSetupInput input;
    RunSetupState state;
    ASSERT_EQ(SetupModel(net, input, state, true, false, true), 0) << state.Message;
    EXPECT_EQ(net.Jct(2).ControlState, static_cast<int16_t>(S::ConditionalWaiting));
    StoreSetupNetworkToModel(net);
    // Waiting is not ConditionalControlling, so the store clears the flag that was set to true
    // above.
    EXPECT_FALSE(c.IsCompressorControlling());
}

TEST_F(RealCompressorTest, AlwaysControllingPressureCompressorIsLeftControlling) {
    using S = PUMPMod::CompressorControlState;
    // Sets suction pressure control without asking for control only when exceeded, the counterpart
    // of the test above.
    CJctCompressor& c = line();
    c.ControlType(CompressorControl::SuctionPressure);
    SetupNetwork net = load();
    EXPECT_TRUE(net.Jct(2).IsControlSuctionPressure);
    EXPECT_EQ(net.Jct(2).ControlState, static_cast<int16_t>(S::AlwaysControlling));
    RunSetupInput input;
    RunSetupState state;
    SetupModel(net, input, state, true, false, true);
    EXPECT_EQ(net.Jct(2).ControlState, static_cast<int16_t>(S::AlwaysControlling));
    StoreSetupNetworkToModel(net);
    // The store writes the flag only for control when exceeded. Written here as well, it would
    // become false, because AlwaysControlling differs from ConditionalControlling.
    EXPECT_TRUE(c.IsCompressorControlling());
}

}  // namespace
}  // namespace SOLVMOD
