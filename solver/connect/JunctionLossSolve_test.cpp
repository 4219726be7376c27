// A loss component between two pipes of a real model: the set-up hands the component's loss factor to the
// junction loss routines, and the solve drops the stagnation pressure across it by K·ρV²/2.
#include "solver/connect/NetworkConnection.h"

#include "foundation/ModelDocument.h"
#include "solver/connect/AirModelTestSupport.h"

#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "model/components/CJctGenComp.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/connect/ResultSources.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/JunctionComponents.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "model/junctions/JunctionList.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/RealModelTestSupport.h"
#include "solver/setup/RunReport.h"
#include "testsupport/OwnObject.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include "files/Model.h"

namespace SOLVMOD {
namespace {

constexpr float kTankPsia = 100.0f, kFlowLbmPerSec = 1.0f, kFrictionFactor = 0.02f;
constexpr double kDiameterFeet = 2.0 / 12.0, kLengthFeet = 10.0, kTankDegR = 529.67;

class ComponentLossSolve : public AirModelTest {
protected:
    ComponentLossSolve() { OpenModel().Document().ModelFilePath = "component.svx"; }

    CPipe& pipe(int16_t number, int16_t from, int16_t to) {
        return frictionPipe(number, from, to, kDiameterFeet, kLengthFeet, kFrictionFactor);
    }

    // Tank J1 -P1-> component J2 -P2-> assigned outflow J3; returns the component junction.
    CJctCommon& tankComponentOutflow(int16_t componentType) {
        airTank(1, kTankPsia);
        CJctCommon& component = add(componentType, 2);
        CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 3));
        flow.FlowType = 1;
        flow.FlowValue = kFlowLbmPerSec;
        flow.FlowUnits = "lbm/sec";
        flow.PositionCode = FlowKnownPosition::Outflow;
        pipe(1, 1, 2);
        pipe(2, 2, 3);
        return component;
    }

    JctTypeFactory::Scoped generalComponent{CJctGenComp::kTypeCode, &MakeJctGenComp};
};

// ρV²/2 in psi of the flow entering the component: the density at the first pipe's outlet from the isothermal
// hand calculation of that pipe.
double dynamicPressureAtComponentPsi() {
    const double P = handcalc::IsothermalOutletStagnation(kTankPsia, kTankDegR, kFlowLbmPerSec, kDiameterFeet,
                                                          kLengthFeet, kFrictionFactor);
    const double rho = P * 144.0 / (handcalc::kAirRft * kTankDegR);
    const double A = 3.14159265358979 * kDiameterFeet * kDiameterFeet / 4.0;
    const double V = kFlowLbmPerSec / (rho * A);
    return rho * V * V / 2.0 / handcalc::kGc / 144.0;
}

TEST_F(ComponentLossSolve, StagnationPressureDropAcrossTheComponentIsItsLossFactorTimesTheDynamicPressure) {
    const struct {
        const char* what;
        int16_t type;
        float K;
        float designFactor;
    } cases[] = {
        {"user-specified orifice", CJctOrifice::kTypeCode, 10.0f, 1.0f},
        {"general component", CJctGenComp::kTypeCode, 10.0f, 1.0f},
        {"general component with a design factor", CJctGenComp::kTypeCode, 5.0f, 2.0f},
        {"lossless general component", CJctGenComp::kTypeCode, 0.0f, 1.0f},
    };
    const double q = dynamicPressureAtComponentPsi();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CJctCommon& component = tankComponentOutflow(c.type);
        component.DesignFactor = c.designFactor;
        if (c.type == CJctOrifice::kTypeCode) {
            CJctOrifice& orifice = as<CJctOrifice>(component);
            orifice.OrificeType = OrificeKind::UserSpecified;
            orifice.LossType = ComponentLossModel::KConstant;
            orifice.LossValueUser(c.K);
        } else {
            CJctGenComp& general = as<CJctGenComp>(component);
            general.LossType = ComponentLossModel::KConstant;
            general.LossValueUser(c.K);
        }
        ASSERT_FLOAT_EQ(component.BaseAreaRatio(), 1.0f);

        RunState run;
        const RunOutcome outcome = RunModel(run, model);
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status) << " / "
                                     << run.connection().State.Message;
        EXPECT_NEAR(run.flow().pipe(2).OutputFlowPipe, kFlowLbmPerSec, 1e-3);
        const double drop = run.flow().pipe(1).OutputPressureStag[2] - run.flow().pipe(2).OutputPressureStag[1];
        const double expected = c.K * c.designFactor * q;
        EXPECT_NEAR(drop, expected, 0.02 * expected + 0.005) << "K·ρV²/2 = " << expected << " psi";
        clearModel();
    }
}

// A sharp-edged orifice and a sharp-edged perforated plate of 0.016 ft² in the 2 in. line: their K is
// Idelchik's ((1 − p) + 0.707 (1 − p)^0.375)² / p² with p the area over the pipe's 0.02182 ft², 0.904 at
// p = 0.733, and the solve drops the stagnation pressure by that K times ρV²/2.
TEST_F(ComponentLossSolve, AStandardOrificeOrScreenTakesItsLossFactorFromItsAreaOverThePipes) {
    JctTypeFactory::Scoped screenMaker{CJctScreen::kTypeCode, &MakeJctScreen};
    const double pipeArea = 3.14159265358979 * kDiameterFeet * kDiameterFeet / 4.0, p = 0.016 / pipeArea;
    const double K = std::pow(1.0 - p + 0.707 * std::pow(1.0 - p, 0.375), 2) / (p * p);
    ASSERT_NEAR(K, 0.904, 0.001);
    const double expected = K * dynamicPressureAtComponentPsi();
    for (const int16_t type : {CJctOrifice::kTypeCode, CJctScreen::kTypeCode}) {
        SCOPED_TRACE(type);
        CJctCommon& component = tankComponentOutflow(type);
        // The junctions reach their pipes through the fixture's stand-ins, of 1 ft² unless told the pipes' area.
        for (int16_t i : {1, 2}) pipes.at(i).area = pipes.at(i).reducedArea = pipeArea;
        if (type == CJctOrifice::kTypeCode) {
            CJctOrifice& orifice = as<CJctOrifice>(component);
            orifice.FlowAreaUnits("feet2");
            orifice.FlowArea(0.016f);
            orifice.UpdateBaseAreaSqFt();
        } else {
            CJctScreen& screen = as<CJctScreen>(component);
            screen.FlowAreaUnits("feet2");
            screen.FlowArea(0.016f);
            screen.UpdateBaseAreaSqFt();
        }
        RunState run;
        const RunOutcome outcome = RunModel(run, model);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
        EXPECT_NEAR(run.flow().pipe(2).OutputFlowPipe, kFlowLbmPerSec, 1e-3);
        const double drop = run.flow().pipe(1).OutputPressureStag[2] - run.flow().pipe(2).OutputPressureStag[1];
        EXPECT_NEAR(drop, expected, 0.02 * expected) << "K·ρV²/2 = " << expected << " psi";
        clearModel();
    }
}

// The loss across the component as the results file and the output tables read it is made by the run itself,
// with no output built; the next run starts without it.
TEST_F(ComponentLossSolve, TheRunMakesThePipeEndLossesAndTheNextRunStartsWithoutThem) {
    Link<JunctionLossValues>::Scoped lossValues{&testsupport::Own<NetworkJunctionLosses>()};
    CJctCommon& component = tankComponentOutflow(CJctGenComp::kTypeCode);
    CJctGenComp& general = as<CJctGenComp>(component);
    general.LossType = ComponentLossModel::KConstant;
    general.LossValueUser(10.0f);
    RunState run;
    const RunOutcome outcome = RunModel(run, model);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    const PipeEndLossValues& ends = run.solveParts().ends;
    ASSERT_GE(ends.Outlet.size(), 3u);
    ASSERT_GE(ends.Inlet.size(), 3u);
    // The component's loss splits between the end of pipe 1 and the start of pipe 2, and adds up to K·ρV²/2.
    const double expected = 10.0 * dynamicPressureAtComponentPsi();
    EXPECT_NEAR(ends.Outlet[1] + ends.Inlet[2], expected, 0.02 * expected + 0.005);
    // The model's junction holds the solved state the loss was taken from.
    EXPECT_FLOAT_EQ(static_cast<float>(model.JunctionList().Junctions[2]->OutputPressureStag),
                    static_cast<float>(run.network().Jct(2).OutputPressureStag));

    ASSERT_EQ(ModelNetworkSolver::Instance().SetupModel(ConnectionRunOf(run), false), 0);
    EXPECT_EQ(ends.Inlet.size(), 1u);
    EXPECT_EQ(ends.Outlet.size(), 1u);
    EXPECT_EQ(ends.InletEnthalpy.size(), 1u);
    EXPECT_EQ(ends.OutletEnthalpy.size(), 1u);
}

}  // namespace
}  // namespace SOLVMOD
