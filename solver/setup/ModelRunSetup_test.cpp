#include "solver/setup/ModelRunSetup.h"

#include "fluids/chemlib/ChemLibDataFolder.h"
#include "fluids/chemlib/ChemLibState.h"

#include "files/SettingsRecords.h"
#include "solver/setup/LegConstruction.h"
#include "solver/setup/ModelNetwork.h"
#include "fluids/CCPMixture.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"
#include "foundation/CRawDataManager.h"
#include "model/components/CJctSpray.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/valves/CJctThreeWayValve.h"
#include "solver/setup/CompressorControl.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/SetupTestSupport.h"
#include "units/ReferenceDensities.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"
#include "units/UnitsState.h"
#include "model/pipes/CPipe.h"
#include "fluids/FluidsState.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "model/pipes/PipesState.h"

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace SOLVMOD {
namespace {

const double kKgPerSec = Units::GetMassFlowFactorToLbmPerSec("kg/sec");

// The library's data folder of the source tree, or any other folder.
struct FolderAt : FLUID::ChemLibDataFolder {
    explicit FolderAt(std::string path) : path(std::move(path)) {}
    std::string Folder() const override { return path; }
    std::string path;
};
const std::string kChemLibData = std::string(STRAVO_SOURCE_DIR) + "/data/ChemLib Data";

class ModelRunSetupTest : public RealModelTest {
protected:
    ModelRunSetupTest() {
        network_.Source = model;
        network_.Mixture = &mixture_;
        control.FlowTolType = control.PresTolType = 2;
        control.FlowAbsTol = 0.001f;
        control.FlowAbsTolUnits = "lbm/sec";
        control.FlowRelTol = 1e-4f;
        control.PresAbsTol = 0.001f;
        control.PresAbsTolUnits = "psia";
        control.PresRelTol = 1e-4f;
        control.Method = 3;
        control.Segments = 4.0f;
        control.SegmentUnits = "None";
    }
    // A tank J1 (or another type) -P1-> the junction under test J2 -P2-> tank J3.
    CJctCommon& between(int16_t type) {
        for (int16_t n = 1; n <= 3; ++n) {
            CJctCommon& jct = add(n == 2 ? type : int16_t{2}, n);
            if (n != 2) {
                as<CJctTank>(jct).SurfacePressure = n == 1 ? 50.0f : 15.0f;
                as<CJctTank>(jct).SurfacePressureUnits = "psia";
            }
        }
        connect(1, 1, 2);
        connect(2, 2, 3);
        return *model.JunctionList().Junctions[2];
    }
    int32_t setUp() {
        SetupInitialSolverData(run, 1, false);
        return SetupModel(run, model, true, false, true, input, control, prefs, tolerances, state);
    }
    void junctionData() {
        SetConnectionData(model, 0, 0);
        UpdateModelStatusOfModel(run.net, true, false, true);
        SetupJunctionSolverData(run, true, false, true);
    }
    JunctionLossData& losses() { return run.losses; }

    // The model's mixture, which the set-up loads the run's species into.
    ChemLib::MixtureModuleState mixture_;
    // The test's own run: the parts the set-up writes, handed to it.
    SetupNetwork network_;
    JunctionLossData losses_;
    JunctionSolverTables tables_;
    SolverHandOverState handOver_;
    SolverConstants constants_;
    const RunSetupParts run{network_, losses_, tables_, handOver_, constants_};

    ScopedIdealGas gas;
    RunSetupInput input;
    SolutionControlRecord control;
    TolerancePreferences prefs;
    SolverTolerances tolerances;
    RunSetupState state;
};

// Tank J1 -P1-> branch J2 with an inflow -P2-> assigned outflow J3: the whole set-up of a working model.
TEST_F(ModelRunSetupTest, WholeSetUpOfAWorkingModel) {
    CJctTank& tank = as<CJctTank>(add(2, 1));
    tank.SurfacePressure = 50.0f;
    tank.SurfacePressureUnits = "psia";
    tank.Temperature = 70.0f;
    tank.TemperatureUnits = "deg. F";
    CJctBranch& branch = as<CJctBranch>(add(1, 2));
    branch.BoundaryFlowValue = 1.5f;
    branch.BoundaryFlowUnits = "lbm/sec";
    branch.BoundaryTemperature = 100.0f;
    branch.BoundaryTemperatureUnits = "deg. F";
    branch.Fluidname = "Air";
    CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 3));
    flow.FlowValue = 2.0f;
    flow.FlowUnits = "kg/sec";
    flow.PositionCode = FlowKnownPosition::Outflow;
    connect(1, 1, 2);
    connect(2, 2, 3);
    tank.K_In(1, 0.5f);
    tank.K_Out(1, 1.0f);

    ASSERT_EQ(setUp(), 0) << state.Message;
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[1]->OutputPressureStag, 50.0);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[1]->OutputPressureStatic, 50.0);
    EXPECT_NEAR(model.JunctionList().Junctions[1]->OutputTemperatureStag, 529.67, 1e-3);
    EXPECT_NEAR(model.JunctionList().Junctions[2]->FlowJct, 1.5, 1e-6);
    EXPECT_NEAR(run.tables.JctBoundaryTempOrEnth[2], 559.67, 1e-3);
    EXPECT_NEAR(model.JunctionList().Junctions[3]->FlowJct, -2.0 * kKgPerSec, 1e-5);
    EXPECT_FLOAT_EQ(losses().pipe(1).PipeEndLossFactors.InAtStart, 0.5f);
    EXPECT_FLOAT_EQ(losses().pipe(1).PipeEndLossFactors.OutAtStart, 1.0f);
    EXPECT_FALSE(run.tables.SpecialStatesPossible);
    // The run's network carries the same flows, the legs and the tolerances' sections.
    const SetupNetwork& net = run.net;
    EXPECT_EQ(net.NumLegs(), 2);
    EXPECT_NEAR(net.Jct(3).FlowJct, model.JunctionList().Junctions[3]->FlowJct, 1e-12);
    EXPECT_EQ(net.Pipe(1).NumCompSections, 4);
    EXPECT_EQ(model.PipeList().Pipes[1].NumCompSections, 4);
    EXPECT_FLOAT_EQ(tolerances.FlowAbsTolSolver, 0.001f);
    EXPECT_EQ(model.JunctionList().Junctions[2]->JctEqnNumber, 0);  // equations are numbered by the run, after the checks
    EXPECT_EQ(model.PipeList().Pipes[2].PipeInWhichLeg, 2);
}

TEST_F(ModelRunSetupTest, ClosedJunctionImposesNoFlow) {
    CJctCommon& jct = between(1);
    as<CJctBranch>(jct).BoundaryFlowValue = 3.0f;
    as<CJctBranch>(jct).BoundaryFlowUnits = "lbm/sec";
    as<CJctBranch>(jct).Fluidname = "Air";
    jct.SpecialCondition(1);
    ASSERT_EQ(setUp(), 0) << state.Message;
    EXPECT_EQ(model.JunctionList().Junctions[2]->ModelStatus, 1);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->FlowJct, 0.0);
    // Open again it imposes its flow, also without a fluid of its own: an outflow carries the network's fluid and
    // an inflow the system's only one.
    jct.SpecialCondition(0);
    junctionData();
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->FlowJct, 3.0);
    as<CJctBranch>(jct).Fluidname = "None";
    junctionData();
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->FlowJct, 3.0);
    as<CJctBranch>(jct).BoundaryFlowValue = -3.0f;
    junctionData();
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->FlowJct, -3.0);
    // Among several fluids an inflow without one is refused, naming the branch; an outflow is still taken out.
    const SystemPropertiesRecord saved = model.SystemProperties();
    model.SystemProperties().Fluids = {nullptr, std::make_shared<CFluid>(), std::make_shared<CFluid>()};
    junctionData();
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->FlowJct, -3.0);
    as<CJctBranch>(jct).BoundaryFlowValue = 3.0f;
    try {
        junctionData();
        ADD_FAILURE() << "an inflow of unknown fluid was set up";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Branch junction 2 brings a flow into the network but names no fluid"),
                  std::string::npos)
            << e.what();
    }
    model.SystemProperties() = saved;
}

TEST_F(ModelRunSetupTest, ControlValveSetPointsByKind) {
    CJctControlValve& valve = as<CJctControlValve>(between(9));
    // A run starts every control valve controlling unless it is held closed (1) or wide open (2).
    struct Case {
        int16_t kind, special;
        float value;
        const char* units;
        double flow, pressure, row0;
    };
    const double kPaPsi = Units::GetPressureDifferenceFactorToPsid("kPa");
    const Case cases[] = {
        {ControlValveKind::PRV, 0, 30.0f, "psia", 0.0, 30.0, 0.0},
        {ControlValveKind::PRV, 2, 30.0f, "psia", 0.0, -1.0, 0.0},  // not controlling: pressure left as it was
        {ControlValveKind::PSV, 0, 4.0f, "psig", 0.0, Units::ConvertPressure(4.0f, "psig", "psia"), 0.0},
        {ControlValveKind::FCV, 0, 3.0f, "lbm/sec", 3.0, -1.0, 0.0},
        {ControlValveKind::FCV, 2, 3.0f, "lbm/sec", 0.0, -1.0, 0.0},  // wide open: no set flow
        {ControlValveKind::FCV, 0, 3.0f, "None", 0.0, -1.0, 0.0},
        {ControlValveKind::PDCV, 0, 20.0f, "kPa", 0.0, -1.0, 20.0 * kPaPsi},
    };
    for (const Case& c : cases) {
        valve.ValveType = c.kind;
        valve.ValveState = 0;  // a wide-open state stays from one run to the next
        model.JunctionList().Junctions[2]->SpecialCondition(c.special);
        valve.ControlValue = c.value;
        valve.ControlUnits = c.units;
        model.JunctionList().Junctions[2]->OutputPressureStag = -1.0;
        junctionData();
        EXPECT_NEAR(model.JunctionList().Junctions[2]->FlowJct, c.flow, 1e-6) << c.kind << " " << c.special << " " << c.units;
        EXPECT_NEAR(model.JunctionList().Junctions[2]->OutputPressureStag, c.pressure, 1e-4) << c.kind << " " << c.special;
        EXPECT_NEAR(losses().jct(2).JctLossCoefficients[0], c.row0, 1e-5) << c.kind;
        EXPECT_TRUE(run.tables.SpecialStatesPossible);
    }
}

// The run's network is loaded before the junction data converts the set points: a fresh regulator must still
// reach the solve with its set pressure, not the 0 psia of a valve never run.
TEST_F(ModelRunSetupTest, RunNetworkCarriesTheControlValveSetPressure) {
    CJctControlValve& valve = as<CJctControlValve>(between(9));
    valve.ValveType = ControlValveKind::PRV;
    valve.ControlValue = 2.0f;
    valve.ControlUnits = "barG";
    ASSERT_EQ(valve.PrSet, 0.0f);
    ASSERT_EQ(setUp(), 0) << state.Message;
    const double expected = Units::ConvertPressure(2.0f, "barG", "psia");
    EXPECT_NEAR(run.net.Jct(2).PrSet, expected, 1e-4);
    ApplySetPressuresToJcts(run.net);
    EXPECT_NEAR(run.net.Jct(2).OutputPressureStag, expected, 1e-4);
}

TEST_F(ModelRunSetupTest, FixedCompressorsImposeTheirFlowOrRise) {
    CJctCompressor& c = as<CJctCompressor>(between(CJctCompressor::kTypeCode));
    c.NumPumps = 2;  // two in parallel
    c.CompressorType(CompressorModel::FixedMassFlow);
    c.DesignFlowHead(2.0f);
    c.DesignFlowHeadUnits("kg/sec");
    junctionData();
    EXPECT_NEAR(model.JunctionList().Junctions[2]->FlowJct, 2.0 * kKgPerSec * 2, 1e-5);
    EXPECT_FLOAT_EQ(c.CompressorBaseDensity, -1.0f);

    c.NumPumps = -3;  // three in series
    c.CompressorType(CompressorModel::FixedPressureRise);
    c.DesignFlowHead(10.0f);
    c.DesignFlowHeadUnits("kPa");
    junctionData();
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->FlowJct, 0.0);
    EXPECT_NEAR(losses().jct(2).JctLossCoefficients[0], 10.0 * Units::GetPressureDifferenceFactorToPsid("kPa") * 3, 1e-4);
}

TEST_F(ModelRunSetupTest, CurveCompressorConstantsInSolverUnits) {
    CJctCompressor& c = as<CJctCompressor>(between(CJctCompressor::kTypeCode));
    c.AddPumpConfig();
    c.CurrentConfig = 1;
    CCompressorConfiguration& config = *c.CompConfig(1);
    config.CurveFitType = 1;
    const float constants[] = {20.0f, 0.5f, -0.25f};
    for (int16_t j = 0; j < 3; ++j) config.CurveFitConstant(j, constants[j]);
    c.FlowType = 1;
    c.FlowUnits = "kg/sec";
    c.PressureType = 1;
    c.PressureUnits = "kPa";
    junctionData();
    const double p = Units::GetPressureDifferenceFactorToPsid("kPa");
    for (int16_t j = 0; j < 3; ++j)
        EXPECT_NEAR(losses().jct(2).JctLossCoefficients[static_cast<size_t>(j)],
                    constants[j] * p / std::pow(kKgPerSec, j), 1e-5) << j;
    EXPECT_FLOAT_EQ(losses().jct(2).JctLossCoefficients[3], 0.0f);
}

TEST_F(ModelRunSetupTest, CompressorControlsAtTheStart) {
    CJctCompressor& c = as<CJctCompressor>(between(CJctCompressor::kTypeCode));
    c.FlowType = 1;
    c.FlowUnits = "lbm/sec";
    c.PressureType = 1;
    c.PressureUnits = "psid";
    c.ControlType(CompressorControl::VolumetricFlow);
    c.ControlValue = 10.0f;
    c.ControlUnits = "ft3/sec";
    c.ControlType(CompressorControl::VolumetricFlow);  // the control flows follow the value
    ASSERT_GT(c.CompressorControlFlowVol(), 0.0f);
    junctionData();
    // No solved inlet density yet: the flow is set at 0.07 lbm/ft3.
    EXPECT_NEAR(model.JunctionList().Junctions[2]->FlowJct, c.CompressorControlFlowVol() * 0.07, 1e-6);
    model.PipeList().Pipes[1].OutputRhoStatic(2, 0.2);
    junctionData();
    EXPECT_NEAR(model.JunctionList().Junctions[2]->FlowJct, c.CompressorControlFlowVol() * 0.2, 1e-6);

    c.ControlType(CompressorControl::DischargePressure);
    c.ControlIfExceeded(1);
    c.IsCompressorControlling(true);
    junctionData();
    EXPECT_TRUE(run.tables.SpecialStatesPossible);
    EXPECT_FALSE(c.IsCompressorControlling());
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->FlowJct, 0.0);
}

TEST_F(ModelRunSetupTest, CurveCheckOfACompressorJunctionTrimsItsConfiguration) {
    CJctCompressor& c = as<CJctCompressor>(between(CJctCompressor::kTypeCode));
    c.AddPumpConfig();
    c.CurrentConfig = 1;
    CCompressorConfiguration& config = *c.CompConfig(1);
    config.NumCurveFitConsts = 5;
    const float falling[] = {10.0f, -2.0f, 0.0f, 0.0f, 0.0f};
    for (int16_t i = 0; i < 5; ++i) config.CurveFitConstant(i, falling[i]);
    EXPECT_TRUE(PUMPMod::CheckCompressorCurveFit(model, 2, true));
    EXPECT_EQ(config.NumCurveFitConsts, 2);
    EXPECT_TRUE(answers->messages.empty());

    config.CurveFitConstant(0, -1.0f);  // starts below zero: never closes the first quadrant
    EXPECT_FALSE(PUMPMod::CheckCompressorCurveFit(model, 2, false));
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_FALSE(PUMPMod::CheckCompressorCurveFit(model, 2, true));
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->lastMessage().rfind("Junction 2 (", 0), 0u) << answers->lastMessage();
    EXPECT_NE(answers->lastMessage().find("do not close off the first quandrant"), std::string::npos);
    // Other junctions and a fixed-flow compressor are not checked.
    EXPECT_TRUE(PUMPMod::CheckCompressorCurveFit(model, 1, true));
    c.CompressorType(CompressorModel::FixedMassFlow);
    EXPECT_TRUE(PUMPMod::CheckCompressorCurveFit(model, 2, true));
}

TEST_F(ModelRunSetupTest, ExitReliefValveDischargesAtItsBackPressure) {
    CJctReliefValve& relief = as<CJctReliefValve>(add(21, 1));
    CJctTank& tank = as<CJctTank>(add(2, 2));
    tank.SurfacePressure = 50.0f;
    tank.SurfacePressureUnits = "psia";
    connect(1, 2, 1);
    relief.ValveType = ReliefValveKind::AtExit;
    relief.CrackPressureType = 1;
    relief.CrackPressure = 144.0f;
    relief.CrackPressureUnits = "psfd";  // a difference unit: 1 psid
    relief.BackPressure = 14.7f;
    relief.BackPressureUnits = "psia";
    relief.PrCrack = 99.0f;
    // A run starts the relief valve closed: its pressure is left to the solve.
    model.JunctionList().Junctions[1]->OutputPressureStag = -1.0;
    junctionData();
    EXPECT_EQ(relief.ValveState, 1);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[1]->OutputPressureStag, -1.0);
    // Held open, it discharges at its back pressure from the start.
    model.JunctionList().Junctions[1]->SpecialCondition(2);
    junctionData();
    EXPECT_TRUE(run.tables.SpecialStatesPossible);
    EXPECT_FLOAT_EQ(relief.PrCrack, 0.0f);
    EXPECT_NEAR(relief.PrCrackDiff, 1.0, 1e-5);
    EXPECT_NEAR(losses().jct(1).JctExitPressure, 14.7, 1e-5);
    EXPECT_NEAR(model.JunctionList().Junctions[1]->OutputPressureStag, 14.7, 1e-5);
}

TEST_F(ModelRunSetupTest, CheckValveMakesStateChangesPossibleUnlessOverridden) {
    CJctCommon& check = between(10);
    junctionData();
    EXPECT_TRUE(run.tables.SpecialStatesPossible);
    check.SpecialCondition(2);
    junctionData();
    EXPECT_FALSE(run.tables.SpecialStatesPossible);
}

TEST_F(ModelRunSetupTest, LossCurvesInSolverUnits) {
    const double kg = kKgPerSec, kPa = Units::GetPressureDifferenceFactorToPsid("kPa");
    // A gas of 0.05 lbm per standard ft3: 1 scfm is 0.05 / 60 lbm/s.
    const Units::ReferenceDensities gas{0.05f, 0.053f};
    const double scfm = 0.05 / 60.0;
    const std::array<float, 5> c{2.0f, 3.0f, 4.0f, 5.0f, 1.5f};
    struct Case {
        int16_t lossType, flowType;
        const char* flowUnits;
        int16_t pressureType;
        std::array<double, 5> expected;
    };
    const Case cases[] = {
        // K over a mass flow: rows 0..2 over f^i, row 3 over f^c4, row 4 the exponent itself.
        {2, 1, "kg/sec", 1, {2.0, 3.0 / kg, 4.0 / (kg * kg), 5.0 / std::pow(kg, 1.5), 1.5}},
        {2, 3, "None", 1, {2.0, 3.0, 4.0, 5.0, 1.5}},
        {2, 1, "scfm", 1, {2.0, 3.0 / scfm, 4.0 / (scfm * scfm), 5.0 / std::pow(scfm, 1.5), 1.5}},
        // A pressure drop in kPa over a mass flow.
        {3, 1, "kg/sec", 1, {2.0 * kPa, 3.0 * kPa / kg, 4.0 * kPa / (kg * kg), 5.0 * kPa / std::pow(kg, 3), 1.5 * kPa / std::pow(kg, 4)}},
        {3, 3, "None", 1, {2.0 * kPa, 3.0 * kPa, 4.0 * kPa, 5.0 * kPa, 1.5 * kPa}},
        // A head curve is not converted here: the rows stay as they were.
        {3, 1, "kg/sec", 0, {7.0, 7.0, 7.0, 7.0, 7.0}},
    };
    for (const Case& k : cases) {
        std::array<float, 5> rows{7.0f, 7.0f, 7.0f, 7.0f, 7.0f};
        ConvertLossCurveToSolverUnits(rows, k.lossType, k.flowType, k.flowUnits, k.pressureType, "kPa", c, gas);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(rows[i], k.expected[i], 1e-5 * std::max(1.0, std::abs(k.expected[i])))
                << k.lossType << " " << k.flowType << " " << k.pressureType << " row " << i;
    }
}

// Tank J1 -P1-> bend J2 -P2-> valve J3 -P3-> tank J4.
TEST_F(ModelRunSetupTest, LossFactorsOfFittingsAndValves) {
    CJctTank& first = as<CJctTank>(add(2, 1));
    CJctElbow& bend = as<CJctElbow>(add(6, 2));
    CJctValve& valve = as<CJctValve>(add(8, 3));
    add(2, 4);
    connect(1, 1, 2);
    connect(2, 2, 3);
    connect(3, 3, 4);
    first.SurfacePressure = 20.0f;
    first.SurfacePressureUnits = "psia";
    bend.LossValueUser(0.3f);
    valve.LossType = ValveLossModel::ConstantK;
    valve.ValveSource = ValveLossSource::UserSpecified;
    valve.LossValueUser(2.0f);
    valve.LossValueChanged = 5.0f;
    ASSERT_FLOAT_EQ(model.JunctionList().Junctions[2]->BaseAreaRatio(), 1.0f);
    ASSERT_FLOAT_EQ(model.JunctionList().Junctions[3]->BaseAreaRatio(), 1.0f);
    junctionData();
    auto rows = [this](int32_t j) -> const std::array<float, 5>& { return losses().jct(j).JctLossCoefficients; };
    // A smooth bend takes its loss factor from its geometry, a user-specified one its own value.
    EXPECT_GT(bend.LossValue(1), 0.0f);
    EXPECT_NE(bend.LossValue(1), 0.3f);
    EXPECT_FLOAT_EQ(rows(2)[0], bend.LossValue(1));
    bend.ElbowType(BendModel::UserSpecified);
    bend.LossValueUser(0.3f);
    junctionData();
    EXPECT_FLOAT_EQ(rows(2)[0], 0.3f);
    EXPECT_FLOAT_EQ(rows(3)[0], 2.0f);
    valve.ValveSource = ValveLossSource::Handbook;  // the handbook value as the sizes change it
    junctionData();
    EXPECT_FLOAT_EQ(rows(3)[0], 5.0f);

    valve.LossType = ValveLossModel::ResistanceCurve;
    valve.CurveFitType = 1;
    valve.FlowType = 1;
    valve.FlowUnits = "lbm/sec";
    valve.PressureType = 1;
    valve.PressureUnits = "kPa";
    valve.CurveFitConstant(0, 1.0f);
    valve.CurveFitConstant(2, 0.5f);
    junctionData();
    EXPECT_NEAR(rows(3)[0], Units::GetPressureDifferenceFactorToPsid("kPa"), 1e-6);
    EXPECT_FLOAT_EQ(rows(3)[1], 0.0f);
    EXPECT_NEAR(rows(3)[2], 0.5 * Units::GetPressureDifferenceFactorToPsid("kPa"), 1e-6);
    // Only the full set-up takes curves.
    losses().jct(3).JctLossCoefficients = {};
    SetupLossDataFromRawData(run, 3, false, false);
    EXPECT_FLOAT_EQ(rows(3)[0], 0.0f);
}

TEST_F(ModelRunSetupTest, UserOrificeByDischargeCoefficientTakesItsOwnFlowArea) {
    CJctOrifice& orifice = as<CJctOrifice>(between(12));
    orifice.OrificeType = OrificeKind::UserSpecified;
    orifice.LossType = 0;
    orifice.LossValueUser(0.6f);
    orifice.FlowAreaType(0);
    orifice.FlowAreaUnits("inches2");
    orifice.FlowArea(7.2f);  // 0.05 ft2
    ASSERT_NEAR(orifice.FlowAreaSqFt(), 0.05f, 1e-6);
    junctionData();
    EXPECT_NEAR(losses().jct(2).JctLossCoefficients[0], 0.6 * 0.05, 1e-6);
    EXPECT_NE(model.PipeList().Pipes[1].Area(3), 0.05);
}

// The junction loss routines read the loss model from the same entry the set-up wrote the coefficients to.
TEST_F(ModelRunSetupTest, LossModelOfEachTypeGoesWithItsCoefficients) {
    const struct {
        const char* what;
        int16_t type;
        int16_t lossType;
    } cases[] = {
        {"standard orifice", CJctOrifice::kTypeCode, ComponentLossModel::KConstant},
        {"orifice by discharge coefficient", CJctOrifice::kTypeCode, ComponentLossModel::CdConstant},
        {"valve by Cv", 8, ValveLossModel::Cv},
        {"valve by a resistance curve", 8, ValveLossModel::ResistanceCurve},
    };
    for (const auto& c : cases) {
        CJctCommon& jct = between(c.type);
        jct.DesignFactor = 1.5f;
        jct.CdASolverSet(0.02);
        if (c.type == CJctOrifice::kTypeCode) {
            CJctOrifice& orifice = as<CJctOrifice>(jct);
            // A standard orifice keeps a discharge-coefficient model in its record but gives a loss factor.
            orifice.OrificeType = c.lossType == ComponentLossModel::KConstant ? OrificeKind::SharpEdged
                                                                              : OrificeKind::UserSpecified;
            orifice.LossType = ComponentLossModel::CdConstant;
            orifice.RestrictedAreaSqFt = 0.02f;
        } else {
            CJctValve& valve = as<CJctValve>(jct);
            valve.LossType = c.lossType;
            valve.FlowType = 1;
            valve.CurveFitType = 1;
            valve.LossValueUser(40.0f);
            valve.ID(3.0f);
            valve.IDUnits("inches");
            valve.RestrictedAreaSqFt = 0.02f;
        }
        junctionData();
        const SolverJunction& s = losses().jct(2);
        EXPECT_EQ(s.LossType, c.lossType) << c.what;
        EXPECT_FLOAT_EQ(s.DesignFactor, 1.5f) << c.what;
        EXPECT_GT(jct.CdASolverStored(), 0.0) << c.what;
        EXPECT_DOUBLE_EQ(s.CdASolver, jct.CdASolverStored()) << c.what;
        // Only a valve's loss data holds the valve's Cv part; the orifice and the tanks at the ends read its defaults.
        EXPECT_EQ(s.Valve.Held(), c.type == 8) << c.what;
        EXPECT_FALSE(losses().jct(1).Valve.Held()) << c.what;
        EXPECT_FALSE(losses().jct(3).Valve.Held()) << c.what;
        if (c.type == 8) {
            EXPECT_NEAR(s.Valve->IDSolver, 3.0 / 12.0, 1e-7) << c.what;
            EXPECT_EQ(s.FlowType, 1) << c.what;
            EXPECT_DOUBLE_EQ(s.LossValueUser, 40.0) << c.what;
            // The piping factor the valve works out from its pipes at the set-up.
            EXPECT_FLOAT_EQ(s.Valve->FP, as<CJctValve>(*model.JunctionList().Junctions[2]).FP) << c.what;
        }
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        pipes = FakePipes{};
    }
}

// A tee's geometry and loss model: a simple tee must reach the loss routines as one without losses.
TEST_F(ModelRunSetupTest, TeeGeometryAndLossModelReachTheLossData) {
    JctTypeFactory::Scoped tees{code(JctTypeCode::TeeWye), &MakeJctTeeWye};
    const struct {
        int16_t lossType, shape, angle;
    } cases[] = {{2, 0, 90}, {1, 3, 45}};
    for (const auto& c : cases) {
        CJctTeeWye& tee = as<CJctTeeWye>(between(code(JctTypeCode::TeeWye)));
        tee.LossType = c.lossType;
        tee.TYType = c.shape;
        tee.Angle = c.angle;
        junctionData();
        EXPECT_EQ(losses().jct(2).LossType, c.lossType);
        EXPECT_EQ(losses().jct(2).TYType, c.shape);
        EXPECT_EQ(losses().jct(2).Angle, c.angle);
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        pipes = FakePipes{};
    }
}

// A control valve given by its opening works with the Cv and Xt of its table at 100 % open.
TEST_F(ModelRunSetupTest, ControlValveByOpeningTakesItsFullOpenValuesFromItsTable) {
    CJctControlValve& valve = as<CJctControlValve>(between(9));
    valve.ValveType = ControlValveKind::PRV;
    valve.LossType = ControlValveLoss::FromOpenPctTable;
    valve.ClearAllOpenPctData(false);
    valve.AddOpenPct(50.0f, 20.0f, 1.0f, 0.5f);
    valve.AddOpenPct(90.0f, 36.0f, 2.0f, 0.6f);
    valve.AddOpenPct(100.0f, 40.0f, 2.2f, 0.7f);
    junctionData();
    EXPECT_NEAR(losses().jct(2).Valve->FullOpenLoss, 40.0, 1e-5);
    EXPECT_NEAR(losses().jct(2).Valve->FullOpenXt, 0.7, 1e-6);
    EXPECT_EQ(losses().jct(2).Valve->OpenPctInfo, valve.OpenPctInfo);
    // A table without Xt works with an Xt of 1.
    valve.ClearAllOpenPctData(false);
    valve.AddOpenPct(50.0f, 20.0f, 1.0f, 0.0f);
    valve.AddOpenPct(100.0f, 40.0f, 2.2f, 0.0f);
    junctionData();
    EXPECT_FLOAT_EQ(losses().jct(2).Valve->FullOpenXt, 1.0f);
}

// A three-way valve's branch factors reach the loss routines as its type worked them out.
TEST_F(ModelRunSetupTest, ThreeWayValveBranchFactorsReachTheLossData) {
    JctTypeFactory::Scoped threeWay{code(JctTypeCode::ThreeWayValve), &MakeJctThreeWayValve};
    CJctThreeWayValve& valve = as<CJctThreeWayValve>(between(code(JctTypeCode::ThreeWayValve)));
    valve.K1Solver = 2.5f;
    valve.K2Solver = 7.0f;
    junctionData();
    EXPECT_FLOAT_EQ(losses().jct(2).K1Solver, 2.5f);
    EXPECT_FLOAT_EQ(losses().jct(2).K2Solver, 7.0f);
}

// The pipes' fittings and static-boundary settings reach the pipe-end loss data of the run.
TEST_F(ModelRunSetupTest, PipeFittingsAndBoundarySettingsReachTheLossData) {
    between(6);
    model.PipeList().Pipes[2].Losses = 2.5f;
    model.PipeList().Pipes[2].StaticBoundaryAngle = 30.0f;
    model.PipeList().Pipes[2].StaticBoundaryAngleDownstream = 45.0f;
    model.PipeList().Pipes[2].MomentumMixingLossUpstream = true;
    junctionData();
    const SolverPipeLossData& d = losses().pipe(2);
    EXPECT_FLOAT_EQ(d.Losses, 2.5f);
    EXPECT_FLOAT_EQ(d.StaticBoundaryAngle, 30.0f);
    EXPECT_FLOAT_EQ(d.StaticBoundaryAngleDownstream, 45.0f);
    EXPECT_TRUE(d.MomentumMixingLossUpstream);
    EXPECT_FLOAT_EQ(losses().pipe(1).Losses, 0.0f);
    EXPECT_FLOAT_EQ(losses().pipe(1).StaticBoundaryAngle, -1.0f);  // none given
}

// An assigned outflow's position and an exit valve's back pressure reach the junction loss data.
TEST_F(ModelRunSetupTest, OutflowPositionAndExitPressureReachTheLossData) {
    CJctValve& valve = as<CJctValve>(between(8));
    valve.ExitType = true;
    valve.BackPressure = 20.0f;
    valve.BackPressureUnits = "psia";
    CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 4));
    flow.FlowType = 1;
    flow.FlowValue = 1.0f;
    flow.FlowUnits = "lbm/sec";
    flow.PositionCode = FlowKnownPosition::Outflow;
    connect(3, 3, 4);
    junctionData();
    EXPECT_DOUBLE_EQ(losses().jct(2).JctExitPressure, 20.0);
    EXPECT_EQ(losses().jct(4).Position, 1);
    EXPECT_EQ(losses().jct(1).Position, 0);
    // Run-wide switches of the loss data are not the set-up's to reset.
    losses().StaticPressure = true;
    junctionData();
    EXPECT_TRUE(losses().StaticPressure);
    losses().StaticPressure = false;
}

// A valve by the flow parameter method brings its curve as entered, and no restriction area yet: the solve
// finds the area from the curve. A Cv valve without the method brings no curve.
TEST_F(ModelRunSetupTest, FlowParameterValveBringsItsCurve) {
    CJctValve& valve = as<CJctValve>(between(8));
    valve.LossType = 0;
    for (int16_t i = 0; i < 5; ++i) valve.CurveFitConstant(i, 0.5f + static_cast<float>(i));
    for (int16_t special : {int16_t{1}, int16_t{0}}) {
        valve.SpecialLossType = special;
        junctionData();
        const SolverJunction& s = losses().jct(2);
        EXPECT_EQ(s.SpecialLossType, special);
        EXPECT_EQ(s.JctLossCoefficients[0], 0.0f);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(s.SpecialCurve[i], special != 0 ? 0.5f + static_cast<float>(i) : 0.0f) << special << " c" << i;
        losses().jct(2).SpecialCurve = {};
    }
}

// Tank J1 -P1-> spray J2: the spray's exit pressure and the discharge resistance it starts the solve with.
TEST_F(ModelRunSetupTest, SprayStartsWithTheResistanceOfItsCdAOrNone) {
    JctTypeFactory::Scoped sprays{CJctSpray::kTypeCode, &MakeJctSpray};
    CJctTank& tank = as<CJctTank>(add(2, 1));
    tank.SurfacePressure = 50.0f;
    tank.SurfacePressureUnits = "psia";
    tank.Temperature = 70.0f;
    tank.TemperatureUnits = "deg. F";
    CJctCommon& jct = add(CJctSpray::kTypeCode, 2);
    connect(1, 1, 2);
    CJctSpray& spray = as<CJctSpray>(jct);
    spray.ExitPressure = 14.7f;
    spray.ExitPressureUnits = "psia";
    spray.LossType = SprayLoss::DischargeCoefficient;
    spray.LossValue = 0.8f;
    spray.FlowAreaUnits = "inches2";
    jct.OutputRg = 53.35;
    const double R = 53.35, T = 529.67, P = 40.0;
    const struct {
        const char* what;
        float areaSqIn;
        int16_t specialCondition;
        double expected;  // below 0 exactly, else relative to the hand value
    } cases[] = {
        {"open, with an area", 1.44f, 0, 1.0 / (2.0 * (0.8 * 0.01) * (0.8 * 0.01) * (P * 144.0 / (R * T)) * 32.17404 /
                                                 (0.08333333 * 0.08333333))},
        {"without an area", 0.0f, 0, -1.0},
        {"closed", 1.44f, 1, -1.0},
    };
    for (const auto& c : cases) {
        spray.FlowArea = c.areaSqIn;
        jct.SpecialCondition(c.specialCondition);
        jct.OutputPressureStag = P;
        jct.OutputTemperatureStag = T;
        SetConnectionData(model, 0, 0);
        jct.SpecialConditionSolver = c.specialCondition;
        SetupLossDataFromRawData(run, 2, true, false);
        if (c.expected < 0.0) EXPECT_DOUBLE_EQ(losses().jct(2).RSpray, c.expected) << c.what;
        else EXPECT_NEAR(losses().jct(2).RSpray, c.expected, 1e-4 * c.expected) << c.what;
        EXPECT_EQ(losses().jct(2).LossType, SprayLoss::DischargeCoefficient) << c.what;
    }
    jct.SpecialCondition(0);
    junctionData();
    EXPECT_DOUBLE_EQ(losses().jct(2).JctExitPressure, 14.7f);
    EXPECT_NEAR(jct.OutputPressureStag, 14.7, 1e-5);
    EXPECT_NEAR(losses().jct(2).JctLossCoefficients[0], 0.8 * 1.44 / 144.0, 1e-7);
}

// An inline exit relief valve given by a curve starts with a resistance of 1 and no discharge.
TEST_F(ModelRunSetupTest, InlineExitReliefValveCurveStartsWithAResistance) {
    CJctReliefValve& relief = as<CJctReliefValve>(between(21));
    relief.ValveType = ReliefValveKind::InlineExit;
    relief.LossType = 3;
    relief.CurveFitType = 1;
    relief.FlowType = 1;
    relief.FlowUnits = "lbm/sec";
    relief.PressureType = 1;
    relief.PressureUnits = "psi";
    relief.CurveFitConstant(2, 2.0f);
    junctionData();
    EXPECT_DOUBLE_EQ(losses().jct(2).RSpray, 1.0);
    EXPECT_DOUBLE_EQ(losses().jct(2).MDotSpray, 0.0);
    EXPECT_NEAR(losses().jct(2).JctLossCoefficients[2], 2.0, 1e-6);
    // An internal valve has no discharge resistance of its own.
    relief.ValveType = ReliefValveKind::Internal;
    junctionData();
    EXPECT_DOUBLE_EQ(losses().jct(2).RSpray, 0.0);
}

// Only a fresh run told to clear them drops the extended-time messages of an earlier run.
TEST_F(ModelRunSetupTest, FreshRunClearsTheExtendedTimeMessageList) {
    const struct {
        int32_t solverType;
        bool clearMessages;
        size_t left;
    } cases[] = {{0, true, 0}, {0, false, 1}, {1, true, 1}};
    for (const auto& c : cases) {
        model.JunctionList().ModelTransientMessages = {{"Valve opened", 3, 2.5f}};
        SetupInitialSolverData(run, c.solverType, c.clearMessages);
        EXPECT_EQ(model.JunctionList().ModelTransientMessages.size(), c.left) << c.solverType << " " << c.clearMessages;
    }
    model.JunctionList().ModelTransientMessages.clear();
}

// A loss curve given as a raw data set reaches the loss routines as that set, in solver units.
TEST_F(ModelRunSetupTest, RawDataLossCurveIsHandedOverByName) {
    std::unique_ptr<CRawDataManager> saved = std::move(model.FoundationPiece().RawDataManager);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    const int32_t index = model.RawData()->CreateRawDataSet("RDS1");
    ASSERT_GT(index, 0);
    CJctValve& valve = as<CJctValve>(between(8));
    valve.LossType = ValveLossModel::ResistanceCurve;
    valve.CurveFitType = 2;
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"RDS1", true}, {"RDS9", false}};
    for (const auto& c : cases) {
        model.JunctionList().Junctions[2]->RawDataFileName = c.name;
        junctionData();
        EXPECT_EQ(losses().jct(2).RawDataFileName, c.name);
        EXPECT_EQ(losses().jct(2).RawData, c.found ? model.RawData()->RawDataSet(index) : nullptr) << c.name;
    }
    // A curve given by its constants names no set.
    valve.CurveFitType = 1;
    model.JunctionList().Junctions[2]->RawDataFileName = "RDS1";
    junctionData();
    EXPECT_EQ(losses().jct(2).RawData, nullptr);
    model.FoundationPiece().RawDataManager = std::move(saved);
}

// The set a loss curve names is the run's model's, though the model in use has a set of that name too.
TEST_F(ModelRunSetupTest, RawDataLossCurveIsTheRunsModelsSet) {
    std::unique_ptr<CRawDataManager> saved = std::move(model.FoundationPiece().RawDataManager);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    const int32_t inUse = model.RawData()->CreateRawDataSet("RDS1");
    testsupport::ModelOfItsOwn own;
    CRawDataManager& ownSets = *own.pieces.Foundation.RawDataManager;
    ownSets.CreateRawDataSet("Other");
    const int32_t ownIndex = ownSets.CreateRawDataSet("RDS1");
    CJctCommon& jct = between(8);
    CJctValve& valve = as<CJctValve>(jct);
    valve.LossType = ValveLossModel::ResistanceCurve;
    valve.CurveFitType = 2;
    jct.RawDataFileName = "RDS1";
    // The run's model is the open one but for its raw data: its pipes, junctions, records, fluids and units are
    // the open model's on purpose, filled into both.
    own.pieces.PipeList = model.PipeList();
    own.pieces.Junctions = model.JunctionList();
    static_cast<FilesModelSettings&>(own.pieces.Files) = model.Files();
    static_cast<PipesModelSettings&>(own.pieces.Pipes) = model.PipeGroups();
    own.pieces.Fluids = model.Fluids();
    own.pieces.Units = model.ModelUnits();
    const Model withOwnData = own.model;
    network_.Source = withOwnData;
    SetConnectionData(withOwnData, 0, 0);
    UpdateModelStatusOfModel(run.net, true, false, true);
    SetupJunctionSolverData(run, true, false, true);
    ASSERT_NE(losses().jct(2).RawData, nullptr);
    EXPECT_EQ(losses().jct(2).RawData, ownSets.RawDataSet(ownIndex));
    EXPECT_NE(losses().jct(2).RawData, model.RawData()->RawDataSet(inUse));
    model.FoundationPiece().RawDataManager = std::move(saved);
}

// A loss area taken from a pipe is refreshed with the loss factors alone; one the user gives is not.
TEST_F(ModelRunSetupTest, PartialLossRefreshFollowsThePipeArea) {
    CJctOrifice& orifice = as<CJctOrifice>(between(12));
    CJctCommon& jct = *model.JunctionList().Junctions[2];
    pipes.pipes[1].reducedArea = pipes.pipes[2].reducedArea = 0.05;  // the working areas
    junctionData();
    const float fromPipe = jct.PipeAreaForLossSqFt;
    ASSERT_FLOAT_EQ(fromPipe, 0.05f);
    jct.PipeAreaForLossSqFt = 3.0f;  // left over from another pipe size
    SetupLossDataFromRawData(run, 2, false, false);
    EXPECT_FLOAT_EQ(jct.PipeAreaForLossSqFt, fromPipe);
    EXPECT_FLOAT_EQ(losses().jct(2).PipeAreaForLossSqFt, fromPipe);
    orifice.SetBaseAreaType(2);
    jct.PipeAreaForLossSqFt = 3.0f;
    SetupLossDataFromRawData(run, 2, false, false);
    EXPECT_FLOAT_EQ(jct.PipeAreaForLossSqFt, 3.0f);
}

TEST_F(ModelRunSetupTest, InitialSolverDataCopiesUserDataAndCountsForAFreshRun) {
    between(6);
    as<CJctTank>(*model.JunctionList().Junctions[3]).TankType = TankModel::Finite;
    model.PipeList().Pipes[2].SpecialCondition(1);
    model.JunctionList().Junctions[2]->TransEventFlag = true;
    SetupInitialSolverData(run, 0, true);
    EXPECT_EQ(run.handOver.NumTanksWithTankType, 1);
    EXPECT_TRUE(run.handOver.PendingJctEvents);
    EXPECT_EQ(model.PipeList().Pipes[2].SpecialConditionSolver, 1);
    EXPECT_FLOAT_EQ(as<CJctTank>(*model.JunctionList().Junctions[1]).SurfacePressureSolver, 50.0f);
    EXPECT_EQ(gas.physics.limitsSet, 1);
    model.JunctionList().Junctions[2]->TransientSpecialCondition = 1;  // its events are switched off
    EXPECT_FALSE(AnyPendingJctEvent(model));
    model.JunctionList().Junctions[2]->TransientSpecialCondition = 0;
    SetupInitialSolverData(run, 1, false);
    EXPECT_FALSE(run.handOver.PendingJctEvents);
}

// Tank J1 -P1-> branch J2 -P2-> assigned outflow J3, and the branch's third pipe P3 to tank J4.
TEST_F(ModelRunSetupTest, ScenarioSetUpHandsTheModelToTheSolverAndNumbersTheEquations) {
    for (int16_t n = 1; n <= 4; ++n) {
        const int16_t types[] = {2, 1, 3, 2};
        CJctCommon& jct = add(types[n - 1], n);
        if (types[n - 1] == 2) {
            as<CJctTank>(jct).SurfacePressure = 30.0f;
            as<CJctTank>(jct).SurfacePressureUnits = "psia";
        }
    }
    CJctFlowKnown& flow = as<CJctFlowKnown>(*model.JunctionList().Junctions[3]);
    flow.FlowValue = 1.0f;
    flow.FlowUnits = "lbm/sec";
    flow.PositionCode = FlowKnownPosition::Outflow;
    connect(1, 1, 2);
    connect(2, 2, 3);
    connect(3, 2, 4);
    run.net.AnalysisType = 0;

    EXPECT_EQ(SetupModelForScenario(run), "");
    EXPECT_EQ(run.net.AnalysisType, 0);  // the run's analysis type survives loading the model
    EXPECT_FLOAT_EQ(as<CJctTank>(*model.JunctionList().Junctions[1]).SurfacePressureSolver, 30.0f);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[3]->FlowJct, -1.0);
    EXPECT_DOUBLE_EQ(run.net.Jct(3).FlowJct, -1.0);
    EXPECT_EQ(model.JunctionList().Junctions[2]->JctEqnNumber, 1);  // the branch of three pipes is the one unknown pressure
    EXPECT_EQ(run.net.NumLegs(), 3);

    // A priced scenario also sets its pipe and junction costs, in that order; one without pricing does not.
    struct Costs : ScenarioCostPreparation {
        std::vector<std::string> calls;
        void SetPipeCosts() override { calls.push_back("pipes"); }
        void SetJunctionCosts() override { calls.push_back("junctions"); }
    } costs;
    Link<ScenarioCostPreparation>::Scoped costsLink{&costs};
    const int16_t level = model.Files().OptimizationControl.Level;
    for (int16_t l : {0, 1}) {
        model.Files().OptimizationControl.Level = l;
        EXPECT_EQ(SetupModelForScenario(run), "");
    }
    EXPECT_TRUE(costs.calls.empty());
    model.Files().OptimizationControl.Level = 2;
    EXPECT_EQ(SetupModelForScenario(run), "");
    model.Files().OptimizationControl.Level = level;
    EXPECT_EQ(costs.calls, (std::vector<std::string>{"pipes", "junctions"}));
}

// Tank J1 -P1-> bend J2 -P2-> assigned outflow J3.
TEST_F(ModelRunSetupTest, PrintingSetsUpOnlyWhatAModelReadyToRunAllows) {
    CJctTank& tank = as<CJctTank>(add(2, 1));
    tank.SurfacePressure = 30.0f;
    tank.SurfacePressureUnits = "psia";
    add(6, 2);
    CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 3));
    flow.FlowValue = 2.0f;
    flow.FlowUnits = "lbm/sec";
    flow.PositionCode = FlowKnownPosition::Outflow;
    connect(1, 1, 2);
    connect(2, 2, 3);
    model.JunctionList().Junctions[3]->FlowJct = 99.0;

    SetupModelForPrinting(run, false);
    EXPECT_EQ(GetNumLegs(run.net), 1);
    EXPECT_EQ(model.PipeList().Pipes[2].PipeInWhichLeg, 1);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[3]->FlowJct, 99.0);  // no junction data without a model ready to run
    EXPECT_EQ(run.net.Leg(1).FlowGroup, 0);

    SetupModelForPrinting(run, true);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[3]->FlowJct, -2.0);
    EXPECT_FLOAT_EQ(as<CJctTank>(*model.JunctionList().Junctions[1]).SurfacePressureSolver, 30.0f);
    ASSERT_EQ(run.net.NumLegs(), 1);
    EXPECT_NE(run.net.Leg(1).FlowGroup, 0);  // the set-flow leg has its group
}

// A compressor's mass flow given in standard or normal volumes is weighed with the run's own gas, an ideal gas
// here: rho = p_std / (R T), at the standard temperature or at 0 deg. C, with R of methane (16.043 lbm/lbmol).
TEST_F(ModelRunSetupTest, CompressorFlowsInStandardVolumesAreWeighedWithTheRunsGas) {
    constexpr double kMethaneR = 1545.35 / 16.043;  // ft·lbf/(lbm·°R)
    // The run's universal gas constant, 1.98585 Btu/(lbmol·°R), lies 1.3e-5 below 1545.35 ft·lbf/(lbmol·°R).
    constexpr double kRelative = 3e-5;
    constexpr double kStandard = 14.696 * 144.0 / (kMethaneR * 519.67);  // lbm/ft3 at 14.696 psia, 60 deg. F
    constexpr double kNormal = 14.696 * 144.0 / (kMethaneR * 491.67);    // and at 0 deg. C
    constexpr double kCubicFeetPerCubicMeter = 35.3146667;
    FluidComponentData methane;
    methane.Name = "Methane";
    methane.MolWeight = 16.043;
    input.Components = {methane};
    input.StdPressure = 14.696;
    input.StdTemperature = 519.67;
    struct Case {
        int16_t model;  // the compressor's model: a curve controlled at a mass flow, or a fixed mass flow
        float value;
        const char* units;
        double lbmPerSec;
    };
    const Case cases[] = {
        {CompressorModel::Curve, 600.0f, "scfm", 600.0 * kStandard / 60.0},
        {CompressorModel::FixedMassFlow, 2.0f, "MMscfd", 2.0e6 * kStandard / 86400.0},
        {CompressorModel::FixedMassFlow, 1000.0f, "Nm3/h", 1000.0 * kCubicFeetPerCubicMeter * kNormal / 3600.0},
    };
    CJctCompressor& c = as<CJctCompressor>(between(CJctCompressor::kTypeCode));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.units);
        c.CompressorType(k.model);
        if (k.model == CompressorModel::Curve) {
            c.ControlValue = k.value;
            c.ControlUnits = k.units;
            c.ControlType(CompressorControl::MassFlow);
        } else {
            c.ControlType(CompressorControl::None);
            c.DesignFlowHead(k.value);
            c.DesignFlowHeadUnits(k.units);
        }
        const size_t warningsBefore = answers->messages.size();
        ASSERT_EQ(SetupModel(run, model, true, false, true, input, control, prefs, tolerances, state), 0) << state.Message;
        EXPECT_NEAR(losses().StdDensitySolver, kStandard, kRelative * kStandard);
        EXPECT_NEAR(losses().NormalDensitySolver, kNormal, kRelative * kNormal);
        EXPECT_NEAR(model.JunctionList().Junctions[2]->FlowJct, k.lbmPerSec, kRelative * k.lbmPerSec);
        if (k.model == CompressorModel::Curve) EXPECT_NEAR(c.CompressorControlFlow(), k.lbmPerSec, kRelative * k.lbmPerSec);
        else EXPECT_NEAR(c.CompressorFlowSolver, k.lbmPerSec, kRelative * k.lbmPerSec);
        EXPECT_EQ(answers->messages.size(), warningsBefore) << answers->lastMessage();
    }
}

TEST_F(ModelRunSetupTest, ChemicalLibraryFluidsNameTheirSpeciesOnce) {
    const SystemPropertiesRecord saved = model.SystemProperties();
    auto mixture = [](std::vector<std::pair<std::string, int16_t>> parts) {
        auto fluid = std::make_shared<CFluid>();
        fluid->FluidType = 2;
        for (size_t k = 0; k < parts.size(); ++k) {
            fluid->AddMixtureItem();
            auto c = std::make_shared<CCPMixture>();
            c->Fluidname = parts[k].first;
            c->Fluid_IR = parts[k].second;
            c->MixtureFraction = 0.5f;
            fluid->SetCPMixture(static_cast<int32_t>(k + 1), c);
        }
        return fluid;
    };
    model.SystemProperties().Fluids = {nullptr, mixture({{"Methane", 1}, {"Ethane", 2}}), mixture({{"ETHANE", 2}, {"Propane", 3}})};
    model.SystemProperties().NumberOfFluids = 2;
    FolderAt folder{kChemLibData};
    Link<FLUID::ChemLibDataFolder>::Scoped scopedFolder{&folder};
    SetupInitialSolverData(run, 0, true);
    ASSERT_EQ(run.handOver.NumSpecies(), 3);
    EXPECT_EQ(run.handOver.ChemLibLoadError, "");
    std::vector<int32_t> ids;
    for (const Species& sp : run.handOver.SpeciesList) ids.push_back(sp.LibraryId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    // The program's own fluid data need no species.
    model.SystemProperties().Fluids[1]->FluidType = 1;
    SetupInitialSolverData(run, 0, true);
    EXPECT_EQ(run.handOver.NumSpecies(), 0);
    model.SystemProperties() = saved;
}

// A mixture of the library brings no molecular weight of its own: the run's components are its species, with
// the library's molecular weights (methane 16.043, ethane 30.069 g/mol, NIST Chemistry WebBook).
TEST_F(ModelRunSetupTest, ChemicalLibraryComponentsAreTheSpeciesWithTheLibrarysMolecularWeights) {
    const SystemPropertiesRecord saved = model.SystemProperties();
    auto gasMix = std::make_shared<CFluid>();
    gasMix->FluidType = 2;
    gasMix->Fluidname = "Pipeline Gas";
    for (auto [name, id, fraction] : {std::tuple{"Methane", int16_t{1}, 0.9f}, std::tuple{"Ethane", int16_t{2}, 0.1f}}) {
        gasMix->AddMixtureItem();
        auto c = std::make_shared<CCPMixture>();
        c->Fluidname = name;
        c->Fluid_IR = id;
        c->MixtureFraction = fraction;
        gasMix->SetCPMixture(gasMix->CPNumFluidsInMixture(), c);
    }
    model.SystemProperties().Fluids = {nullptr, gasMix};
    model.SystemProperties().NumberOfFluids = 1;
    model.SystemProperties().FluidDatabaseSource = FluidSource::ChemicalLibrary;
    FolderAt folder{kChemLibData};
    Link<FLUID::ChemLibDataFolder>::Scoped scopedFolder{&folder};
    SetupInitialSolverData(run, 0, true);
    ASSERT_EQ(run.handOver.ChemLibLoadError, "");
    const RunSetupInput setup = RunSetupInputFromSystem(run, model.Files().SolutionControl);
    ASSERT_EQ(setup.Components.size(), 2u);
    std::map<std::string, double> weights;
    for (const FluidComponentData& c : setup.Components) weights[c.Name] = c.MolWeight;
    EXPECT_NEAR(weights["Methane"], 16.043, 0.01);
    EXPECT_NEAR(weights["Ethane"], 30.069, 0.01);
    model.SystemProperties() = saved;
}

// Species the library cannot load stop the set-up with the library's own message.
TEST_F(ModelRunSetupTest, SpeciesTheLibraryCannotLoadStopTheSetUp) {
    const SystemPropertiesRecord saved = model.SystemProperties();
    auto methane = std::make_shared<CFluid>();
    methane->FluidType = 2;
    methane->Fluidname = "Methane";
    methane->CPFluid_IR = 1;
    model.SystemProperties().Fluids = {nullptr, methane};
    model.SystemProperties().NumberOfFluids = 1;
    between(6);
    FolderAt missing{kChemLibData + "/no such folder"};
    Link<FLUID::ChemLibDataFolder>::Scoped scopedFolder{&missing};
    SetupInitialSolverData(run, 0, true);
    ASSERT_EQ(run.handOver.NumSpecies(), 1);
    const std::string error = run.handOver.ChemLibLoadError;
    EXPECT_NE(error.find("Error reading"), std::string::npos) << error;
    EXPECT_EQ(SetupModel(run, model, true, false, true, input, control, prefs, tolerances, state), kStatusGeneralFailure);
    EXPECT_EQ(state.Message, error);
    // Found in its folder, the same species let the set-up go on.
    missing.path = kChemLibData;
    SetupInitialSolverData(run, 0, true);
    EXPECT_EQ(run.handOver.ChemLibLoadError, "");
    RunSetupState loaded;
    EXPECT_EQ(SetupModel(run, model, true, false, true, input, control, prefs, tolerances, loaded), 0) << loaded.Message;
    model.SystemProperties() = saved;
}

TEST_F(ModelRunSetupTest, ChemicalLibraryJunctionsTakeTheConcentrationsOfTheirFluid) {
    const SystemPropertiesRecord saved = model.SystemProperties();
    auto gasMix = std::make_shared<CFluid>();
    gasMix->FluidType = 2;
    gasMix->Fluidname = "Gas mix";
    for (auto [name, id, fraction] : {std::tuple{"Methane", int16_t{1}, 0.7f}, std::tuple{"Ethane", int16_t{2}, 0.3f}}) {
        gasMix->AddMixtureItem();
        auto c = std::make_shared<CCPMixture>();
        c->Fluidname = name;
        c->Fluid_IR = id;
        c->MixtureFraction = fraction;
        gasMix->SetCPMixture(gasMix->CPNumFluidsInMixture(), c);
    }
    auto ethane = std::make_shared<CFluid>();
    ethane->FluidType = 2;
    ethane->Fluidname = "Ethane";
    ethane->CPFluid_IR = 2;
    model.SystemProperties().Fluids = {nullptr, gasMix, ethane};
    model.SystemProperties().NumberOfFluids = 2;
    model.SystemProperties().FluidDatabaseSource = FluidSource::ChemicalLibrary;
    FolderAt folder{kChemLibData};
    Link<FLUID::ChemLibDataFolder>::Scoped scopedFolder{&folder};

    CJctTank& tank = as<CJctTank>(add(2, 1));
    tank.SurfacePressure = 30.0f;
    tank.SurfacePressureUnits = "psia";
    tank.Fluidname = "Gas mix (user)";
    add(6, 2);
    CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 3));
    flow.Fluidname = "ETHANE";
    connect(1, 1, 2);
    connect(2, 2, 3);

    SetupInitialSolverData(run, 0, true);
    ASSERT_EQ(run.handOver.NumSpecies(), 2);
    auto at = [this](const std::string& name) {
        const auto& list = run.handOver.SpeciesList;
        for (size_t k = 0; k < list.size(); ++k)
            if (list[k].Name == name) return static_cast<int16_t>(k + 1);
        return int16_t{0};
    };
    ASSERT_EQ(SetupModel(run, model, true, false, true, input, control, prefs, tolerances, state), 0) << state.Message;
    EXPECT_NEAR(model.JunctionList().Junctions[1]->OutputConc(at("Methane")), 0.7, 1e-6);
    EXPECT_NEAR(model.JunctionList().Junctions[1]->OutputConc(at("Ethane")), 0.3, 1e-6);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[3]->OutputConc(at("Ethane")), 1.0);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[3]->OutputConc(at("Methane")), 0.0);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[1]->OutputRg, 53.35);

    // A fluid the system does not hold stops the set-up.
    tank.Fluidname = "Nitrogen";
    RunSetupState failed;
    EXPECT_EQ(SetupModel(run, model, true, false, true, input, control, prefs, tolerances, failed), kStatusGeneralFailure);
    EXPECT_NE(failed.Message.find("Nitrogen"), std::string::npos);
    // One that names none is no error.
    tank.Fluidname = "None";
    RunSetupState unnamed;
    EXPECT_EQ(SetupModel(run, model, true, false, true, input, control, prefs, tolerances, unnamed), 0) << unnamed.Message;
    model.SystemProperties() = saved;
}

TEST_F(ModelRunSetupTest, RunInputFromTheSystemProperties) {
    const SystemPropertiesRecord saved = model.SystemProperties();
    auto air = std::make_shared<CFluid>();
    air->FluidType = 1;
    air->Fluidname = "Air";
    air->MolecularWeight = 28.97f;
    auto other = std::make_shared<CFluid>();
    other->Fluidname = "Other";
    other->MolecularWeight = 16.04f;
    model.SystemProperties().Fluids = {nullptr, air, other};
    model.SystemProperties().NumberOfFluids = 2;
    model.SystemProperties().FluidDatabaseSource = FluidSource::FluidDatabase;
    model.SystemProperties().STPPressure = 1.0f;
    model.SystemProperties().STPPressureUnits = "atm";
    model.SystemProperties().STPTemperature = 15.0f;
    model.SystemProperties().STPTemperatureUnits = "deg. C";
    model.SystemProperties().Gravity = 0.5f;
    control.Method = 6;
    control.NumInternalSectionsSimplied = 3;

    RunSetupInput in = RunSetupInputFromSystem(run, control);
    EXPECT_EQ(in.Method, 6);
    EXPECT_EQ(in.NumInternalSectionsSimplied, 3);
    EXPECT_NEAR(in.StdPressure, 14.69598, 1e-4);
    EXPECT_NEAR(in.StdTemperature, 518.67, 1e-3);
    ASSERT_EQ(in.Components.size(), 1u);  // a single-fluid system
    EXPECT_EQ(in.Components[0].Name, "Air");
    EXPECT_NEAR(in.Components[0].GasConstant, 1.9858532979618 / 28.97, 1e-7);
    model.SystemProperties().FluidDatabaseSource = FluidSource::SteamTables;
    in = RunSetupInputFromSystem(run, control);
    ASSERT_EQ(in.Components.size(), 1u);
    EXPECT_DOUBLE_EQ(in.Components[0].MolWeight, 18.016);
    EXPECT_EQ(in.Components[0].TempUnitCode, 4);
    air->FluidType = 2;  // a mixture system: every fluid is a component
    EXPECT_EQ(RunSetupInputFromSystem(run, control).Components.size(), 2u);

    SetGravitationalConstant(run);
    EXPECT_NEAR(run.constants.GravConstantSolver, 16.08702, 1e-5);
    EXPECT_NEAR(run.constants.AtmPressureSolver, model.SystemProperties().AtmosphericPressureSolver, 1e-9);
    model.SystemProperties() = saved;
    SetGravitationalConstant(run);
}

TEST_F(ModelRunSetupTest, FailedInputKeepsItsStatusThroughTheLaterSteps) {
    between(6);
    FluidComponentData bad;
    bad.Name = "Bad";
    bad.MolWeight = 0.0;
    input.Components = {bad};
    control.FlowAbsTol = 0.0f;  // would be -57 on its own
    EXPECT_EQ(setUp(), kStatusGeneralFailure);
    EXPECT_NE(state.Message.find("model setup"), std::string::npos);
    EXPECT_EQ(run.net.NumLegs(), 1);  // the later steps still ran
}

}  // namespace
}  // namespace SOLVMOD
