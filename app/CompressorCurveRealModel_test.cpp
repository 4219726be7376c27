// The compressor curve against the system curve on a real model solved by the run driver: air from a tank at
// 30 psia through an isothermal pipe into a curve compressor and through a second such pipe into a tank at
// 30 psia. Each system point is checked against the isothermal relation p1^2 - p2^2 = (f L / D) G^2 R T / gc
// worked out here for both pipes, and the compressor must be as it was after every end.
#include "ui/graphs/SystemCurveSolverModel.h"

#include "document/DocumentRun.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/connect/ScenarioSolverConnection.h"

#include "files/CScenarioManager.h"
#include "files/OutputParamCatalogue.h"
#include "model/compressors/CJctCompressor.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunStatus.h"
#include "units/Units.h"
#include "testsupport/OwnObject.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <string>

namespace compressorcurvereal {

using namespace SOLVMOD;

// Air at 70 deg. F; pipes of D = 4 in, Darcy factor 0.02, 3000 ft long; both tanks at 30 psia.
constexpr double kT = 529.67, kD = 1.0 / 3.0, kF = 0.02, kL = 3000.0, kTankPsia = 30.0;
constexpr double kPi = 3.14159265358979;
// The machine's curve: 20 - 0.5 Q psid with Q in lbm/min.
constexpr float kA = 20.0f, kB = -0.5f;

// The rise a flow W (lbm/sec) needs: the suction pipe drops from the first tank, the discharge pipe down to the
// second; (f L / D) G^2 R T / gc in psi^2 for each.
double neededRise(double W) {
    const double G = W / (kPi * kD * kD / 4.0);
    const double K = kF * kL / kD * G * G * handcalc::kAirRft * kT / handcalc::kGc / (144.0 * 144.0);
    return std::sqrt(kTankPsia * kTankPsia + K) - std::sqrt(kTankPsia * kTankPsia - K);
}

class CancelAt : public GRAPHICS::CurveProgress {
public:
    explicit CancelAt(int point) : point_(point) {}
    void Open(const std::string&, const std::string&) override {}
    bool Cancelled() override { return point_ > 0 && ++asked_ >= point_; }
    void SetLabel(const std::string&) override {}
    void DisableCancel() override {}
    void ProcessEvents() override {}
    void Close() override {}

private:
    int point_, asked_ = 0;
};

class CompressorCurveRealModel : public AirModelTest {
protected:
    const Model model = OpenModel();
    CompressorCurveRealModel() {
        OUTPUT::BuildOutputParameterCatalogue(model);
        model.Files().SolutionControl.FlowRelTol = 1e-6f;
        model.Files().SolutionControl.PresRelTol = 1e-6f;
        airTank(1, static_cast<float>(kTankPsia));
        curveCompressor(2, kA, kB);
        airTank(3, static_cast<float>(kTankPsia));
        ambientPipes({std::tuple{1, 1, 2}, std::tuple{2, 2, 3}});
    }
    ~CompressorCurveRealModel() override { model.Files().ScenarioManager.reset(); }
    // Friction pipes (number, from, to) exchanging heat with 70 deg. F surroundings, then every junction defined.
    void ambientPipes(std::initializer_list<std::tuple<int, int, int>> pipes) {
        for (auto [number, from, to] : pipes) {
            CPipe& p = frictionPipe(static_cast<int16_t>(number), static_cast<int16_t>(from), static_cast<int16_t>(to),
                                    kD, kL, static_cast<float>(kF));
            p.SetHeatTransferModel(1);
            p.SetAmbientTemperatureUnits("deg. F");
            p.SetAmbientTemperature(70.0f);
        }
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
            model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, true);
    }
    // The first solve, kept as the scenario's archived results the curve must bring back.
    void solveAndArchive() {
        const RunOutcome first = RunModel(run_, model);
        ASSERT_TRUE(first.Ran);
        ASSERT_EQ(first.Status, 0) << GetSolverErrorText(first.Status);
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
        model.Files().ScenarioManager->ArchiveOutput(model, &scenarioConnection_, false);
    }
    CJctCompressor& machine() { return as<CJctCompressor>(*model.JunctionList().Junctions[2]); }
    static GRAPHICS::CompressorCurveRequest request() {
        GRAPHICS::CompressorCurveRequest r;
        r.Compressors = {2};
        r.StartFlow = 0.1;
        r.EndFlow = 0.5;
        r.DataPoints = 5;
        r.FlowUnit = "lbm/sec";
        r.PressureUnit = "psid";
        return r;
    }
    void expectMachineAsBefore(double flowBefore) {
        EXPECT_EQ(machine().CompressorType(), CompressorModel::Curve);
        EXPECT_EQ(machine().DesignFlowHeadType, designType_);
        EXPECT_FLOAT_EQ(machine().DesignFlowHead(), designFlow_);
        EXPECT_EQ(machine().DesignFlowHeadUnits(), designUnits_);
        EXPECT_EQ(model.JunctionList().Junctions[2]->SpecialCondition(), 0);
        // The results are those of the model as it was.
        EXPECT_NEAR(model.PipeList().Pipes[1].OutputFlowPipe, flowBefore, 1e-6 * flowBefore);
    }
    void noteMachine() {
        designType_ = machine().DesignFlowHeadType;
        designFlow_ = machine().DesignFlowHead();
        designUnits_ = machine().DesignFlowHeadUnits();
    }

    // The test's run, the one the document shows: the curve's solves and the archive serve it.
    RunState run_;
    ShowDocumentRun shown_{run_};
    ScenarioSolverConnection scenarioConnection_{run_};
    // The runs here are the driver's own and headless, whatever shell and window earlier tests left installed.
    Link<RunShell>::Scoped noShell{nullptr};
    Link<IterationWindow>::Scoped headlessRun{nullptr};
    Link<RunResultsFile>::Scoped noResultsFile{nullptr};

private:
    int16_t designType_ = 0;
    float designFlow_ = 0;
    std::string designUnits_;
};

TEST_F(CompressorCurveRealModel, SystemPointsFollowTheTwoIsothermalPipesAndTheMachineIsRestored) {
    solveAndArchive();
    const double flowBefore = model.PipeList().Pipes[1].OutputFlowPipe;
    ASSERT_GT(flowBefore, 0.0);
    // A design flow type other than the one the curve switches to.
    machine().DesignFlowHeadType = 0;
    noteMachine();

    GRAPHICS::SolverSystemCurveModel curveModel;
    CancelAt never(0);
    const GRAPHICS::CompressorCurvePoints curve = GRAPHICS::GenerateCompressorCurvePoints(request(), curveModel, never);
    ASSERT_FALSE(curve.Error) << GetSolverErrorText(run_.flow().SolverStatus);
    ASSERT_TRUE(curve.CurvePlotted);
    ASSERT_EQ(curve.System.X.size(), 5u);
    ASSERT_EQ(curve.Curve.X.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        const double W = 0.1 + 0.1 * static_cast<double>(k);
        SCOPED_TRACE(W);
        EXPECT_DOUBLE_EQ(curve.System.X[k], W);
        EXPECT_NEAR(curve.System.Y[k], neededRise(W), 0.01 * neededRise(W));
        // The curve is evaluated at the flow in lbm/min.
        EXPECT_NEAR(curve.Curve.Y[k], kA + kB * 60.0 * W, 1e-4 * (kA + kB * 60.0 * W));
    }
    expectMachineAsBefore(flowBefore);
}

TEST_F(CompressorCurveRealModel, CancelRestoresTheMachine) {
    solveAndArchive();
    const double flowBefore = model.PipeList().Pipes[1].OutputFlowPipe;
    noteMachine();

    GRAPHICS::SolverSystemCurveModel curveModel;
    CancelAt third(3);
    const GRAPHICS::CompressorCurvePoints curve = GRAPHICS::GenerateCompressorCurvePoints(request(), curveModel, third);
    EXPECT_TRUE(curve.Error);
    EXPECT_TRUE(curve.System.X.empty());
    expectMachineAsBefore(flowBefore);
}

// Two machines in series between the tanks, three pipes: the first machine sets the flow, the second passes it;
// the needed rise spans the suction pipe and the two pipes behind the first machine, and the composite curve is
// the sum of the two machines' curves.
TEST_F(CompressorCurveRealModel, SeriesMachinesNeedTheRiseOfAllThreePipes) {
    clearModel();
    airTank(1, static_cast<float>(kTankPsia));
    curveCompressor(2, kA, kB);
    curveCompressor(3, 10.0f, -0.2f);
    airTank(4, static_cast<float>(kTankPsia));
    ambientPipes({std::tuple{1, 1, 2}, std::tuple{2, 2, 3}, std::tuple{3, 3, 4}});
    solveAndArchive();
    const double flowBefore = model.PipeList().Pipes[1].OutputFlowPipe;

    GRAPHICS::SolverSystemCurveModel curveModel;
    CancelAt never(0);
    GRAPHICS::CompressorCurveRequest r = request();
    r.CurveType = GRAPHICS::kSeriesCompressors;
    r.Compressors = {2, 3};
    r.DataPoints = 4;
    const GRAPHICS::CompressorCurvePoints curve = GRAPHICS::GenerateCompressorCurvePoints(r, curveModel, never);
    ASSERT_FALSE(curve.Error) << GetSolverErrorText(run_.flow().SolverStatus);
    ASSERT_EQ(curve.System.X.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        const double W = 0.1 + 0.1 * static_cast<double>(k);
        SCOPED_TRACE(W);
        const double G = W / (kPi * kD * kD / 4.0);
        const double K = kF * kL / kD * G * G * handcalc::kAirRft * kT / handcalc::kGc / (144.0 * 144.0);
        const double rise = std::sqrt(kTankPsia * kTankPsia + 2 * K) - std::sqrt(kTankPsia * kTankPsia - K);
        EXPECT_DOUBLE_EQ(curve.System.X[k], W);
        EXPECT_NEAR(curve.System.Y[k], rise, 0.01 * rise);
        const double sum = std::max(0.0, kA + kB * 60.0 * W) + std::max(0.0, 10.0 - 0.2 * 60.0 * W);
        EXPECT_NEAR(curve.Curve.Y[k], sum, 1e-4 * sum);
    }
    EXPECT_EQ(model.JunctionList().Junctions[3]->SpecialCondition(), 0);
    EXPECT_NEAR(model.PipeList().Pipes[1].OutputFlowPipe, flowBefore, 1e-6 * flowBefore);
}

// The machine feeding a fixed outflow: solved with its curve, the tank's pressure reaches the outflow through it; held
// at a fixed flow for the curve, nothing downstream has a reference pressure, and the run stops at its check. The
// generation ends there as an error, with no points and the machine as it was, not with a system curve of zeros.
TEST_F(CompressorCurveRealModel, ARunStoppedForWantOfAReferencePressureEndsTheCurveAsAnError) {
    clearModel();
    airTank(1, static_cast<float>(kTankPsia));
    curveCompressor(2, kA, kB);
    assignedOutflow(3, 0.3f, "lbm/sec");
    ambientPipes({std::tuple{1, 1, 2}, std::tuple{2, 2, 3}});
    solveAndArchive();
    const double flowBefore = model.PipeList().Pipes[1].OutputFlowPipe;
    ASSERT_NEAR(flowBefore, 0.3, 1e-4);
    noteMachine();

    GRAPHICS::SolverSystemCurveModel curveModel;
    CancelAt never(0);
    const GRAPHICS::CompressorCurvePoints curve = GRAPHICS::GenerateCompressorCurvePoints(request(), curveModel, never);
    EXPECT_TRUE(curve.Error);
    EXPECT_TRUE(curve.System.X.empty());
    expectMachineAsBefore(flowBefore);
}

}  // namespace compressorcurvereal
