#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "model/pipes/CHTResistance.h"
#include "files/Model.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/ThermalProperties.h"
#include "units/Units.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/flow/SolverPipeFromModel.h"
#include "model/pipes/PipesState.h"

using namespace SOLVMOD;

class SolverPipeFromModelTest : public flowtest::AirPipe {
protected:
    void TearDown() override {
        model.PipeList().Pipes.assign(1, CPipe{});
        AirPipe::TearDown();
    }
};

TEST_F(SolverPipeFromModelTest, CopiesTheInputsTheFlowRoutinesRead) {
    model.PipeList().Pipes.assign(2, CPipe{});
    CPipe& m = model.PipeList().Pipes[1];
    m.DesignFactor = 1.1f;
    m.DesignFactorLosses = 1.5f;
    m.Losses = 2.0f;
    m.HeatTransferModel = 2;
    m.AmbientTemperature = 70;
    m.AmbientTemperatureUnits = "deg. F";
    LoadSolverPipesFromModel(testRun());
    ASSERT_EQ(flowData().Pipes.size(), 2u);
    const SolverPipe& s = flowData().Pipes[1];
    EXPECT_EQ(s.Number, m.Number());
    EXPECT_EQ(s.IDFeet, m.IDFeet(DiameterBasis::SolverReduced));
    EXPECT_EQ(s.Area, m.Area(DiameterBasis::SolverReduced));
    EXPECT_EQ(s.LengthTotalFeet, m.LengthTotalFeet());
    EXPECT_FLOAT_EQ(s.DesignFactor, 1.1f);
    EXPECT_EQ(s.HeatTransferModel, 2);
    EXPECT_NEAR(s.AmbientTemperatureDegR, 529.67, 1e-3);
    EXPECT_FLOAT_EQ(flowData().PipeLossFactors[1], 3.0f);
}

TEST_F(SolverPipeFromModelTest, StartingFlowGuessIsTakenInLbmPerSecondOnlyWithUnits) {
    model.PipeList().Pipes.assign(3, CPipe{});
    model.PipeList().Pipes[1].InitialFlow = -180.0;
    model.PipeList().Pipes[1].InitialFlowUnits = "lbm/min";
    model.PipeList().Pipes[2].InitialFlow = 5.0;  // no units: not a guess
    LoadSolverPipesFromModel(testRun());
    EXPECT_TRUE(flowData().Pipes[1].InitialFlowDefined);
    EXPECT_NEAR(flowData().Pipes[1].InitialFlow, -3.0, 1e-5);
    EXPECT_FALSE(flowData().Pipes[2].InitialFlowDefined);
    EXPECT_EQ(flowData().Pipes[2].InitialFlow, 0.0);
}

// Without its layers an insulated pipe's wall would pass any heat: the solve must get them in its own units.
TEST_F(SolverPipeFromModelTest, InsulatedPipeHandsItsLayersOver) {
    model.PipeList().Pipes.assign(2, CPipe{});
    CPipe& m = model.PipeList().Pipes[1];
    m.SetHeatTransferModel(2);
    m.SetU_Units("W/m2-K");
    m.ConductivityUnits = "W/m-K";
    ::CHTResistance insulation = m.HTResistance(HTLayerKind::Insulation1);
    insulation.Applied = true;
    insulation.ThicknessUnits("mm");
    insulation.Thickness(50.0f);
    insulation.Conductivity = 0.045f;
    m.SetHTResistance(HTLayerKind::Insulation1, insulation);
    ::CHTResistance outside = m.HTResistance(HTLayerKind::ExternalConvection);
    outside.Applied = true;
    outside.ConvectionCoeff = 10.0f;
    m.SetHTResistance(HTLayerKind::ExternalConvection, outside);
    LoadSolverPipesFromModel(testRun());
    const SolverPipe& s = flowData().Pipes[1];
    const auto& layer = s.WallLayers.Read().Resistance[HTLayerKind::Insulation1];
    EXPECT_TRUE(layer.Applied);
    EXPECT_NEAR(layer.ThicknessFeetSolver, 0.05 * 3.28084, 1e-4);
    EXPECT_NEAR(layer.Conductivity, 0.045 * 0.577789, 1e-4);  // Btu/hr-ft-R
    EXPECT_TRUE(s.WallLayers.Read().Resistance[HTLayerKind::ExternalConvection].Applied);
    EXPECT_NEAR(s.AmbientConvectionCoef, 10.0 * 0.176110, 5e-3);  // Btu/hr-ft2-R
    EXPECT_FALSE(s.WallLayers.Read().Resistance[HTLayerKind::Insulation2].Applied);
}

// Only a pipe whose heat goes through its wall is given its layers; the others hold none and read the default
// layers (none applied, each at its own place), which is what the wall routines would have found in them.
TEST_F(SolverPipeFromModelTest, OnlyAPipeWithHeatThroughItsWallHoldsItsLayers) {
    model.PipeList().Pipes.assign(5, CPipe{});
    for (int16_t p = 1; p <= 4; ++p) {
        CPipe& m = model.PipeList().Pipes[static_cast<size_t>(p)];
        m.SetHeatTransferModel(static_cast<int16_t>(p - 1));
        ::CHTResistance wall = m.HTResistance(HTLayerKind::Insulation1);
        wall.Applied = true;
        wall.Conductivity = 0.05f;
        m.SetHTResistance(HTLayerKind::Insulation1, wall);
    }
    LoadSolverPipesFromModel(testRun());
    for (int16_t p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        const SolverPipe& s = flowData().Pipes[static_cast<size_t>(p)];
        const bool throughWall = p - 1 == 2;
        EXPECT_EQ(s.WallLayers.Held(), throughWall);
        EXPECT_EQ(s.WallLayers.Read().Resistance[HTLayerKind::Insulation1].Applied, throughWall);
        for (size_t k = 0; k < 7; ++k) EXPECT_EQ(s.WallLayers.Read().Order[k], static_cast<int16_t>(k));
    }
}

// An insulation layer whose conductivity comes from the shipped insulation library resists the heat flow as the
// specification's conductivity at the layer's mean temperature says: 1/U = ri ln(ro/ri) / k on the bore's area.
TEST_F(SolverPipeFromModelTest, LibraryInsulationResistsAsItsPublishedConductivity) {
    std::ifstream database(std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.dat");
    PipesState().Insulations.assign(1, CInsulation{});
    PipesState().NumInsulations = 0;
    ASSERT_GT(ReadInsulationSection(database, 1, true), 0);
    // The library, the pipe count and the run's conductivity table go back as they were, whatever happens.
    struct Restore {
        const Model& model;
        int16_t numPipes = model.PipeList().NumPipes;
        ~Restore() {
            model.PipeList().NumPipes = numPipes;
            PipesState().Insulations.assign(1, CInsulation{});
            PipesState().NumInsulations = 0;
            PipesState().MatInsThermalProps.SetupObj(model.PipeList());
        }
    } restore{model};
    model.PipeList().Pipes.assign(2, CPipe{});
    model.PipeList().NumPipes = 1;
    CPipe& m = model.PipeList().Pipes[1];
    m.SetHeatTransferModel(2);
    m.ConductivityUnits = "W/m-K";
    // Fluid and surroundings 120 F apart about the specification's mean temperature: the layer's mean.
    const struct {
        const char* insulation;
        double meanFahrenheit;
        double btuInch;  // the specification's maximum apparent conductivity, Btu-in/h-ft2-F
    } layers[] = {{"Calcium Silicate", 100, 0.41}, {"Mineral Wool", 200, 0.31}, {"Elastomeric Foam", 75, 0.28}};
    for (const auto& layer : layers) {
        SCOPED_TRACE(layer.insulation);
        ::CHTResistance insulation = m.HTResistance(HTLayerKind::Insulation1);
        insulation.Applied = true;
        insulation.ThicknessUnits("mm");
        insulation.Thickness(50.0f);
        insulation.Conductivity = 0.1f;  // a typed value left behind does not count once the library is chosen
        insulation.ConductivitySourceType = 2;
        insulation.SolverConductivitySourceName = layer.insulation;
        m.SetHTResistance(HTLayerKind::Insulation1, insulation);
        PipesState().MatInsThermalProps.SetupObj(model.PipeList());
        LoadSolverPipesFromModel(testRun());
        SolverPipe& s = flowData().Pipes[1];
        s.IDFeet = 0.5;
        std::array<double, 7> faces{};
        faces.fill(-1);
        double U = 0, hi = 0;
        const double mean = layer.meanFahrenheit + 459.67;
        ComputeWallHeatTransfer(testRun(), 1, 5, mean + 60, 100, mean - 60, faces, U, hi);
        const double k = layer.btuInch / 12;  // Btu/hr-ft-R
        const double ri = 0.25, ro = ri + 0.050 * 3.28084;
        EXPECT_NEAR(U, k / (ri * std::log(ro / ri)), 0.005 * U);
    }
}

// Loading the pipes starts a run: what a model solved before in this process left in its pipes (end states the
// march takes as guesses, section results, wall profiles) and its failure records are no part of the new run.
TEST_F(SolverPipeFromModelTest, LoadingStartsTheRunWithNothingOfAnEarlierOne) {
    model.PipeList().Pipes.assign(3, CPipe{});
    LoadSolverPipesFromModel(testRun());
    SolverPipe& earlier = flowData().Pipes[1];
    earlier.OutputMachNumber[2] = 0.4;
    earlier.OutputZ[1] = 0.8;
    earlier.OutputGamma[2] = 1.3;
    earlier.OutputPressureStag[1] = 250.0;
    earlier.NumCompSections = 17;
    earlier.PipeWallHT.CreateSections(4, false);
    earlier.OutputConc = {0.0, 1.0};
    flowData().PipeSectionResults[1].resize(5);
    flowData().PipeSectionCount[1] = 5;
    RecordLocalIterationFailure(testRun(), -1, "Leg March", 321, -0.9e30, -0.9e30);
    flowData().SolverStatus = -2;

    model.PipeList().Pipes.assign(2, CPipe{});
    LoadSolverPipesFromModel(testRun());
    ASSERT_EQ(flowData().Pipes.size(), 2u);
    const SolverPipe fresh;
    const SolverPipe& now = flowData().Pipes[1];
    EXPECT_EQ(now.OutputMachNumber, fresh.OutputMachNumber);
    EXPECT_EQ(now.OutputZ, fresh.OutputZ);
    EXPECT_EQ(now.OutputGamma, fresh.OutputGamma);
    EXPECT_EQ(now.OutputPressureStag, fresh.OutputPressureStag);
    EXPECT_EQ(now.NumCompSections, fresh.NumCompSections);
    EXPECT_EQ(now.PipeWallHT.NumSections(), fresh.PipeWallHT.NumSections());
    EXPECT_TRUE(now.OutputConc.empty());
    EXPECT_TRUE(flowData().PipeSectionResults[1].empty());
    EXPECT_EQ(flowData().PipeSectionCount[1], 0);
    EXPECT_TRUE(flowData().LocalIterationFailures.empty());
    EXPECT_EQ(flowData().SolverStatus, 0);
}
