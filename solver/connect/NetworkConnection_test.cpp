#include "solver/connect/NetworkConnection.h"

#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/network/JunctionComponents.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/RunReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace SOLVMOD {
namespace {

constexpr double kGc = 32.174;
constexpr double kAirRft = 1545.35 / 28.97;  // ft·lbf/(lbm·°R)

// Air as the one fluid: the fluid database's own record form.
std::shared_ptr<CFluid> air() {
    auto fluid = std::make_shared<CFluid>();
    fluid->ParseData("Air Test,1,Air Test,0,deg. F,500,-100,28.97,0,-221.3,deg. F,546.9,psia,0.035,0,0,-3,lbm/ft3,2,"
                     "0.08,-0.0001,-3,lbm/s-ft,2,1.1E-05,2E-08,-3,None,0,-3,Btu/lbm-R,1,0.24,-3,Btu/hr-ft-R,1,0.014,-3,"
                     "Btu/lbm,psia,0,0,,-99999,0,None,0");
    // Enthalpy is measured from 77 deg. F.
    fluid->RefTemp = 77.0f;
    fluid->RefEnthalpy = 0.0f;
    fluid->RefEnthalpyUnits = "Btu/lbm";
    return fluid;
}

// The outlet stagnation pressure (psia) of isothermal flow W (lbm/s) of air at T (°R) through a pipe of
// diameter D and length L (ft) with Darcy friction factor f, from the inlet stagnation pressure P0 (psia):
// P1² − P2² = (G² R T / gc)(f L / D + 2 ln(P1 / P2)), static pressures, stagnation by the Mach number.
double isothermalOutletStagnation(double P0, double T, double W, double D, double L, double f) {
    const double A = 3.14159265358979 * D * D / 4.0, G = W / A, gamma = 1.4;
    auto mach = [&](double psia) { return G * kAirRft * T / (psia * 144.0) / std::sqrt(gamma * kGc * kAirRft * T); };
    auto stagnation = [&](double psia) {
        const double M = mach(psia);
        return psia * std::pow(1.0 + 0.5 * (gamma - 1.0) * M * M, gamma / (gamma - 1.0));
    };
    double P1 = P0;
    for (int i = 0; i < 50; ++i) P1 = P0 * P1 / stagnation(P1);
    const double c = G * G * kAirRft * T / kGc;
    double P2 = P1;
    for (int i = 0; i < 200; ++i) {
        const double p1 = P1 * 144.0, p2 = P2 * 144.0;
        P2 = std::sqrt(p1 * p1 - c * (f * L / D + 2.0 * std::log(p1 / p2))) / 144.0;
    }
    return stagnation(P2);
}

class ModelSolve : public RealModelTest {
protected:
    ModelSolve() {
        savedProperties_ = SystemProperties;
        savedControl_ = SolutionControl;
        SystemProperties.FluidDatabaseSource = ::FluidSource::FluidDatabase;
        SystemProperties.NumberOfFluids = 1;
        SystemProperties.Fluids = {nullptr, air()};
        SystemProperties.StateModel = 3;
        SystemProperties.EnthalpyModel = 1;
        COMPDATA::SetSolutionControlDefaults(SolutionControl);
        AnalysisType = 1;
        ModelPathName = "tiny.svx";
        RunReport::ClearRecorded();
    }
    ~ModelSolve() override {
        SystemProperties = savedProperties_;
        SolutionControl = savedControl_;
        ModelPathName.clear();
    }
    // Tank J1 at P0 (psia) and 70 deg. F -P1-> assigned outflow J2 of W lbm/sec; the pipe of D and L (ft) and
    // Darcy friction factor f.
    void tankPipeOutflow(float P0, float W, double D, double L, float f) {
        CJctTank& tank = as<CJctTank>(add(2, 1));
        tank.SurfacePressure = P0;
        tank.SurfacePressureUnits = "psia";
        tank.Temperature = 70.0f;
        tank.TemperatureUnits = "deg. F";
        tank.Fluidname = "Air Test";
        CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 2));
        flow.FlowType = 1;
        flow.FlowValue = W;
        flow.FlowUnits = "lbm/sec";
        flow.PositionCode = FlowKnownPosition::Outflow;
        CPipe& pipe = connect(1, 1, 2);
        pipe.ID(static_cast<float>(D));  // the value first: a unit without a value is dropped
        pipe.IDUnits("feet");
        pipe.LengthUnits("feet");
        pipe.AddLengthSegment(static_cast<float>(L), 0.0f);
        pipe.RoughnessType(static_cast<int16_t>(FrictionModel::ExplicitFrictionFactor));
        pipe.Roughness(f);
    }

    Link<FlowPhysics>::Scoped flowPhysics{&FlowPhysicsAdapter::Instance()};
    Link<JunctionPhysics>::Scoped junctionPhysics{&NetworkJunctionPhysics::Instance()};
    Link<NetworkSolver>::Scoped solver{&ModelNetworkSolver::Instance()};

private:
    SystemPropertiesRecord savedProperties_;
    SolutionControlRecord savedControl_;
};

TEST_F(ModelSolve, TankPipeOutflowConvergesToTheHandCalculation) {
    const double D = 2.0 / 12.0, L = 200.0, f = 0.02, W = 1.0;
    tankPipeOutflow(100.0f, static_cast<float>(W), D, L, static_cast<float>(f));
    const RunOutcome outcome = RunModel();
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText() << " / " << ModelNetworkSolver::Instance().SetupState().Message;
    const auto& messages = RunReport::RecordedMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Calculations converged."), messages.end());
    const double expected = 100.0 - isothermalOutletStagnation(100.0, 529.67, W, D, L, f);
    const double solved = 100.0 - Network().Jct(2).OutputPressureStag;
    EXPECT_NEAR(solved, expected, 0.03 * expected);
    EXPECT_NEAR(Network().Pipe(1).OutputFlowPipe, W, 1e-3 * W);
}

}  // namespace
}  // namespace SOLVMOD
