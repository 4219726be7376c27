// The system curve of an assigned-flow junction on a real model solved by the run driver: air flows in at the
// junction, through one long isothermal pipe, into a tank. Each point's junction pressure is checked against
// the isothermal relation p1^2 - p2^2 = (f L / D) G^2 R T / gc worked out here.
#include "ui/graphs/SystemCurveSolverModel.h"
#include "document/DocumentRun.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/run/RunState.h"

#include "solver/connect/AirModelTestSupport.h"
#include "testsupport/ShownRunSolver.h"

#include "files/CScenarioManager.h"
#include "files/OutputParamCatalogue.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctTank.h"
#include "solver/results/InternalPipeResults.h"
#include "solver/run/RunDriver.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunServices.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/run/ModelConnectionRecord.h"
#include "units/Units.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace systemcurvereal {

using namespace SOLVMOD;

// Air at 70 deg. F; a pipe of D = 4 in, Darcy factor 0.02, 3000 ft long; the tank at 30 psia.
constexpr double kT = 529.67, kD = 1.0 / 3.0, kF = 0.02, kL = 3000.0, kTankPsia = 30.0;
constexpr double kPi = 3.14159265358979;

double junctionPsia(double W) {
    const double G = W / (kPi * kD * kD / 4.0);
    const double scale = G * G * handcalc::kAirRft * kT / handcalc::kGc / (144.0 * 144.0);
    return std::sqrt(kTankPsia * kTankPsia + kF * kL / kD * scale);
}

// The same pipe twice in series (a branch between them) from a tank at 40 psia into the tank at 30 psia: at Mach
// numbers near 0.04 the isothermal relation p(x)^2 = p1^2 - (f x / D) G^2 R T / gc holds along the whole path, with
// the flow that makes the two tanks' squares differ by (f (L1 + L2) / D) G^2 R T / gc, to well within the bands
// checked.
constexpr double kInPsia = 40.0;

// psi^2 per foot of path.
double dropOfSquarePerFoot() { return (kInPsia * kInPsia - kTankPsia * kTankPsia) / (2.0 * kL); }

double pathPsia(double pathFeet) { return std::sqrt(kInPsia * kInPsia - dropOfSquarePerFoot() * pathFeet); }

// lbm/s: G = sqrt(drop per foot * 144^2 * gc * D / (f R T)) through the pipe's area.
double pathFlow() {
    const double G = std::sqrt(dropOfSquarePerFoot() * 144.0 * 144.0 * handcalc::kGc * kD / (kF * handcalc::kAirRft * kT));
    return G * kPi * kD * kD / 4.0;
}

constexpr int16_t kLengthColumn = 1, kStaticTemperatureColumn = 3, kStaticPressureColumn = 5, kMassFlowColumn = 18;

// The internal results column of a pipe at its points 0..last.
std::vector<double> column(int16_t pipe, int16_t id, const std::string& units) {
    const int32_t last = OUTPUT::PipeLastPointIndex(DocumentRun().solveParts(), pipe);
    std::vector<double> values;
    OUTPUT::GetInternalResultValues(DocumentRun().solveParts(), values, id, units, pipe, last);
    if (values.empty()) return {};
    return {values.begin() + 1, values.begin() + last + 2};
}

class NoProgress : public GRAPHICS::CurveProgress {
public:
    void Open(const std::string&, const std::string&) override {}
    bool Cancelled() override { return false; }
    void SetLabel(const std::string&) override {}
    void DisableCancel() override {}
    void ProcessEvents() override {}
    void Close() override {}
};

// The system curve of junction 1 between two flows in lbm/sec, its pressures in psia.
GRAPHICS::SystemCurvePoints curveOfJunction1(double startFlow, double endFlow, int32_t points) {
    GRAPHICS::SolverSystemCurveModel model;
    NoProgress progress;
    GRAPHICS::SystemCurveRequest request;
    request.Junction = 1;
    request.StartFlow = startFlow;
    request.EndFlow = endFlow;
    request.DataPoints = points;
    request.FlowUnit = "lbm/sec";
    request.PressureUnit = "psia";
    return GRAPHICS::GenerateSystemCurvePoints(request, model, progress);
}

class SystemCurveRealModel : public AirModelTest {
protected:
    const Model model = OpenModel();
    SystemCurveRealModel() {
        OUTPUT::BuildOutputParameterCatalogue(model);
        model.Files().SolutionControl.FlowRelTol = 1e-6f;
        model.Files().SolutionControl.PresRelTol = 1e-6f;
        auto& inflow = as<CJctFlowKnown>(add(3, 1));
        inflow.FlowType = 1;
        inflow.FlowValue = 0.2f;
        inflow.FlowUnits = "lbm/sec";
        inflow.PositionCode = FlowKnownPosition::Inflow;
        inflow.Temperature = 70.0f;
        inflow.TemperatureUnits = "deg. F";
        inflow.Fluidname = "Air Test";
        airTank(2, static_cast<float>(kTankPsia));
        isothermalPipe(1, 1, 2);
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, true);
    }
    // The pipe of D, L and f above, held at 70 deg. F.
    void isothermalPipe(int16_t number, int16_t from, int16_t to) {
        CPipe& p = frictionPipe(number, from, to, kD, kL, static_cast<float>(kF));
        p.SetHeatTransferModel(1);
        p.SetAmbientTemperatureUnits("deg. F");
        p.SetAmbientTemperature(70.0f);
    }
    // The runs here are the driver's own and headless, whatever shell and window earlier tests left installed.
    Link<RunShell>::Scoped noShell{nullptr};
    Link<IterationWindow>::Scoped headlessRun{nullptr};
    Link<RunResultsFile>::Scoped noResultsFile{nullptr};
};

TEST_F(SystemCurveRealModel, AssignedFlowPointsFollowTheIsothermalPipe) {
    const RunOutcome first = RunDocumentModel();
    ASSERT_TRUE(first.Ran);
    ASSERT_EQ(first.Status, 0) << GetSolverErrorText(first.Status);

    const GRAPHICS::SystemCurvePoints curve = curveOfJunction1(0.1, 0.5, 5);
    ASSERT_FALSE(curve.Error);
    ASSERT_EQ(curve.X.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        const double W = 0.1 + 0.1 * static_cast<double>(k);
        EXPECT_DOUBLE_EQ(curve.X[k], W);
        EXPECT_NEAR(curve.Y[k], junctionPsia(W), 0.01 * junctionPsia(W)) << "flow " << W;
        // At the low flows the drop is smaller than that band: its square law is checked on its own.
        const double rise = junctionPsia(W) * junctionPsia(W) - kTankPsia * kTankPsia;
        EXPECT_NEAR(curve.Y[k] * curve.Y[k] - kTankPsia * kTankPsia, rise, 0.02 * rise) << "flow " << W;
    }
    // The junction is as it was before the curve.
    const auto& inflow = as<CJctFlowKnown>(*model.JunctionList().Junctions[1]);
    EXPECT_FLOAT_EQ(inflow.FlowValue, 0.2f);
    EXPECT_EQ(inflow.FlowUnits, "lbm/sec");
}

// The same pipe fed by a tank: the tank's pressure is bracketed and refined until the pipe passes the range's
// end flows, and every point still lies on the pipe's relation.
TEST_F(SystemCurveRealModel, TankPressureIsFoundForTheRangeEnds) {
    clearModel();
    airTank(1, 32.0f);
    airTank(2, static_cast<float>(kTankPsia));
    isothermalPipe(1, 1, 2);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, true);
    const RunOutcome first = RunDocumentModel();
    ASSERT_TRUE(first.Ran);
    ASSERT_EQ(first.Status, 0) << GetSolverErrorText(first.Status);

    const GRAPHICS::SystemCurvePoints curve = curveOfJunction1(0.1, 0.5, 5);
    ASSERT_FALSE(curve.Error);
    ASSERT_EQ(curve.X.size(), 5u);
    EXPECT_NEAR(curve.X.front(), 0.1, 0.1 * 0.001);
    EXPECT_NEAR(curve.X.back(), 0.5, 0.5 * 0.001);
    for (size_t k = 0; k < 5; ++k) {
        const double W = curve.X[k];
        const double rise = junctionPsia(W) * junctionPsia(W) - kTankPsia * kTankPsia;
        EXPECT_NEAR(curve.Y[k] * curve.Y[k] - kTankPsia * kTankPsia, rise, 0.02 * rise) << "flow " << W;
    }
    EXPECT_FLOAT_EQ(as<CJctTank>(*model.JunctionList().Junctions[1]).SurfacePressure, 32.0f);
}

// The section records along the pipes, which the internal results and the profiles along a path read, are the
// user's run's after a curve: its trial solves leave the run as they found it.
class SystemCurveKeepsTheRunsRecords : public SystemCurveRealModel {
protected:
    SystemCurveKeepsTheRunsRecords() {
        clearModel();
        airTank(1, static_cast<float>(kInPsia));
        add(1, 2);
        airTank(3, static_cast<float>(kTankPsia));
        isothermalPipe(1, 1, 2);
        isothermalPipe(2, 2, 3);
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, true);
    }
    ~SystemCurveKeepsTheRunsRecords() override { model.Files().ScenarioManager.reset(); }

    // Every point of both pipes lies on the closed form of the run's own boundary pressures.
    static void expectTheRunsProfile() {
        for (int16_t p = 1; p <= 2; ++p) {
            SCOPED_TRACE("pipe " + std::to_string(p));
            const std::vector<double> x = column(p, kLengthColumn, "feet");
            const std::vector<double> pressure = column(p, kStaticPressureColumn, "psia");
            const std::vector<double> temperature = column(p, kStaticTemperatureColumn, "deg. R");
            const std::vector<double> flow = column(p, kMassFlowColumn, "lbm/sec");
            ASSERT_GE(x.size(), 3u);
            EXPECT_NEAR(flow.front(), pathFlow(), 0.01 * pathFlow());
            EXPECT_DOUBLE_EQ(x.front(), 0.0);
            EXPECT_NEAR(x.back(), kL, 1e-3 * kL);
            for (size_t k = 0; k < x.size(); ++k) {
                const double path = (p - 1) * kL + x[k];
                EXPECT_NEAR(pressure[k], pathPsia(path), 0.005 * pathPsia(path)) << "at " << path << " ft";
                EXPECT_NEAR(temperature[k], kT, 0.5) << "at " << path << " ft";
            }
        }
    }
};

TEST_F(SystemCurveKeepsTheRunsRecords, InternalResultsStillShowTheUsersRunAfterTheCurve) {
    const RunOutcome run = RunDocumentModel();
    ASSERT_TRUE(run.Ran);
    ASSERT_EQ(run.Status, 0) << GetSolverErrorText(run.Status);
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    model.Files().ScenarioManager->CurrentPathName("Base Scenario");
    model.Files().ScenarioManager->ArchiveOutput(model, testsupport::ShownRunSolver().get(), false);
    expectTheRunsProfile();
    const std::vector<double> before = column(2, kStaticPressureColumn, "psia");

    // The curve's last point passes far more than the run did: its records would end far lower.
    const GRAPHICS::SystemCurvePoints curve = curveOfJunction1(0.2, 0.8, 3);
    ASSERT_FALSE(curve.Error) << GetSolverErrorText(DocumentRun().flow().SolverStatus);
    ASSERT_EQ(curve.X.size(), 3u);
    EXPECT_GT(curve.Y.back(), kInPsia + 5.0) << "the curve's last solve passed another flow";

    expectTheRunsProfile();
    EXPECT_EQ(column(2, kStaticPressureColumn, "psia"), before);
}

}  // namespace systemcurvereal
