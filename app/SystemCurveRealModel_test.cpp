// The system curve of an assigned-flow junction on a real model solved by the run driver: air flows in at the
// junction, through one long isothermal pipe, into a tank. Each point's junction pressure is checked against
// the isothermal relation p1^2 - p2^2 = (f L / D) G^2 R T / gc worked out here.
#include "ui/graphs/SystemCurveSolverModel.h"

#include "solver/connect/AirModelTestSupport.h"

#include "files/OutputParamCatalogue.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctTank.h"
#include "solver/run/RunDriver.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunStatus.h"
#include "units/Units.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <cmath>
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

class NoProgress : public GRAPHICS::CurveProgress {
public:
    void Open(const std::string&, const std::string&) override {}
    bool Cancelled() override { return false; }
    void SetLabel(const std::string&) override {}
    void DisableCancel() override {}
    void ProcessEvents() override {}
    void Close() override {}
};

class SystemCurveRealModel : public AirModelTest {
protected:
    SystemCurveRealModel() {
        Units::BuildUnitFamilies();
        OUTPUT::BuildOutputParameterCatalogue();
        FilesState().SolutionControl.FlowRelTol = 1e-6f;
        FilesState().SolutionControl.PresRelTol = 1e-6f;
        auto& inflow = as<CJctFlowKnown>(add(3, 1));
        inflow.FlowType = 1;
        inflow.FlowValue = 0.2f;
        inflow.FlowUnits = "lbm/sec";
        inflow.PositionCode = FlowKnownPosition::Inflow;
        inflow.Temperature = 70.0f;
        inflow.TemperatureUnits = "deg. F";
        inflow.Fluidname = "Air Test";
        airTank(2, static_cast<float>(kTankPsia));
        CPipe& p = frictionPipe(1, 1, 2, kD, kL, static_cast<float>(kF));
        p.SetHeatTransferModel(1);
        p.SetAmbientTemperatureUnits("deg. F");
        p.SetAmbientTemperature(70.0f);
        for (int16_t j = 1; j <= JunctionsState().NumJcts; ++j) JunctionsState().Junctions[static_cast<size_t>(j)]->IsJctDefined(false, true);
    }
    // The runs here are the driver's own and headless, whatever shell and window earlier tests left installed.
    Link<RunShell>::Scoped noShell{nullptr};
    Link<IterationWindow>::Scoped headlessRun{nullptr};
    Link<RunResultsFile>::Scoped noResultsFile{nullptr};
};

TEST_F(SystemCurveRealModel, AssignedFlowPointsFollowTheIsothermalPipe) {
    const RunOutcome first = RunModel();
    ASSERT_TRUE(first.Ran);
    ASSERT_EQ(first.Status, 0) << GetSolverErrorText();

    GRAPHICS::SolverSystemCurveModel model;
    NoProgress progress;
    GRAPHICS::SystemCurveRequest request;
    request.Junction = 1;
    request.StartFlow = 0.1;
    request.EndFlow = 0.5;
    request.DataPoints = 5;
    request.FlowUnit = "lbm/sec";
    request.PressureUnit = "psia";
    const GRAPHICS::SystemCurvePoints curve = GRAPHICS::GenerateSystemCurvePoints(request, model, progress);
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
    const auto& inflow = as<CJctFlowKnown>(*JunctionsState().Junctions[1]);
    EXPECT_FLOAT_EQ(inflow.FlowValue, 0.2f);
    EXPECT_EQ(inflow.FlowUnits, "lbm/sec");
}

// The same pipe fed by a tank: the tank's pressure is bracketed and refined until the pipe passes the range's
// end flows, and every point still lies on the pipe's relation.
TEST_F(SystemCurveRealModel, TankPressureIsFoundForTheRangeEnds) {
    clearModel();
    airTank(1, 32.0f);
    airTank(2, static_cast<float>(kTankPsia));
    CPipe& p = frictionPipe(1, 1, 2, kD, kL, static_cast<float>(kF));
    p.SetHeatTransferModel(1);
    p.SetAmbientTemperatureUnits("deg. F");
    p.SetAmbientTemperature(70.0f);
    for (int16_t j = 1; j <= JunctionsState().NumJcts; ++j) JunctionsState().Junctions[static_cast<size_t>(j)]->IsJctDefined(false, true);
    const RunOutcome first = RunModel();
    ASSERT_TRUE(first.Ran);
    ASSERT_EQ(first.Status, 0) << GetSolverErrorText();

    GRAPHICS::SolverSystemCurveModel model;
    NoProgress progress;
    GRAPHICS::SystemCurveRequest request;
    request.Junction = 1;
    request.StartFlow = 0.1;
    request.EndFlow = 0.5;
    request.DataPoints = 5;
    request.FlowUnit = "lbm/sec";
    request.PressureUnit = "psia";
    const GRAPHICS::SystemCurvePoints curve = GRAPHICS::GenerateSystemCurvePoints(request, model, progress);
    ASSERT_FALSE(curve.Error);
    ASSERT_EQ(curve.X.size(), 5u);
    EXPECT_NEAR(curve.X.front(), 0.1, 0.1 * 0.001);
    EXPECT_NEAR(curve.X.back(), 0.5, 0.5 * 0.001);
    for (size_t k = 0; k < 5; ++k) {
        const double W = curve.X[k];
        const double rise = junctionPsia(W) * junctionPsia(W) - kTankPsia * kTankPsia;
        EXPECT_NEAR(curve.Y[k] * curve.Y[k] - kTankPsia * kTankPsia, rise, 0.02 * rise) << "flow " << W;
    }
    EXPECT_FLOAT_EQ(as<CJctTank>(*JunctionsState().Junctions[1]).SurfacePressure, 32.0f);
}

}  // namespace systemcurvereal
