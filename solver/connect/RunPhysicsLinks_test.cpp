// The links the set-up, the network solve and the chemical library call back through answer for the run they
// are handed, whatever run the document shows: two runs can be set up side by side.
#include "document/DocumentRun.h"
#include "fluids/chemlib/ChemLib.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/flow/SolverChemLibConcentrations.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

TEST(PhysicsLinks, TheFlowRelationsClampToTheRangeOfTheRunHanded) {
    RunState handed, shown;
    handed.flow().rangeCheckOn = true;
    handed.flow().lowerTemperature = 400.0;
    handed.flow().upperTemperature = 900.0;
    shown.flow().rangeCheckOn = true;
    shown.flow().lowerTemperature = 100.0;
    shown.flow().upperTemperature = 200.0;
    const ShowDocumentRun document(shown);
    const NetworkRun parts = handed.solveParts();
    FlowPhysics& physics = FlowPhysicsAdapter::Instance();
    struct Case {
        double T, clamped;
    };
    for (const Case c : {Case{300.0, 400.0}, Case{1000.0, 900.0}, Case{650.0, 650.0}})
        EXPECT_DOUBLE_EQ(physics.ClampTemperatureToPropertyRange(PhysicsOf(parts), c.T), c.clamped) << c.T;
    // A caller without a run gets the temperature back as it gave it.
    EXPECT_DOUBLE_EQ(physics.ClampTemperatureToPropertyRange(PhysicsRun{}, 1000.0), 1000.0);
}

TEST(PhysicsLinks, TheJunctionGasConstantIsThatOfTheHandedRunsMixture) {
    RunState handed, shown;
    FluidComponent methane;
    methane.MW = 16.043f;
    handed.flow().FluidComponentData = {FluidComponent{}, methane};
    handed.solve().Jcts.resize(2);
    handed.solve().Jcts[1].OutputConc = {0.0, 1.0};
    const ShowDocumentRun document(shown);
    const NetworkRun parts = handed.solveParts();
    // R = Ru / M: 1545.35 ft·lbf/(lbmol·°R) over 16.043 lbm/lbmol.
    EXPECT_NEAR(NetworkJunctionPhysics::Instance().ComputeJctGasConstant(PhysicsOf(parts), 1), 1545.35 / 16.043, 0.01);
    // The document's run has no junction 1: asked of it, the answer would be 0.
    EXPECT_DOUBLE_EQ(NetworkJunctionPhysics::Instance().ComputeJctGasConstant(PhysicsRun{}, 1), 0.0);
}

TEST(PhysicsLinks, TheLibraryIsToldTheConcentrationsOfTheRunTheObjectsAreBoundTo) {
    RunState handed, shown;
    handed.flow().Pipes.resize(2);
    handed.flow().pipe(1).OutputConc = {0.0, 0.25, 0.75};
    const ShowDocumentRun document(shown);
    SolverChemLibConcentrations objects(handed.solveParts());
    EXPECT_DOUBLE_EQ(objects.OutputConcentration(1, 2, 1), 0.25);
    EXPECT_DOUBLE_EQ(objects.OutputConcentration(1, 2, 2), 0.75);
    EXPECT_DOUBLE_EQ(objects.OutputConcentration(1, 2, 3), 0.0);  // beyond the run's components
}

TEST(SpecialStateStep, AnExtendedTimeRunDatesItsChecksByTheStepBeingSolved) {
    SetupNetwork net;
    StepJunctionsRecord steps;
    steps.StepBeingSolved = 6;
    struct Case {
        int16_t analysisType;  // 0 extended time, 1 steady
        int32_t step;
    };
    for (const Case c : {Case{0, 6}, Case{1, -1}}) {
        net.AnalysisType = c.analysisType;
        EXPECT_EQ(SpecialStateStep(net, steps), c.step) << c.analysisType;
    }
}

}  // namespace
}  // namespace SOLVMOD
