// A small fixture for the pipe-flow tests: air from the built-in data (ideal gas, constant Cp) and one pipe.
#pragma once

#include <gtest/gtest.h>

#include "files/Model.h"
#include "fluids/SystemProperties.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"

namespace flowtest {

inline constexpr double kAirR = 1.9858532979618 / 28.97;  // Btu/lbm-R

class AirPipe : public ::testing::Test {
protected:
    void SetUp() override {
        // The pipe and its network are built by hand beside the open model, which the flow routines read for
        // what the network lacks.
        network_.Source = model;
        flowData() = SOLVMOD::FlowSolverData{};
        // The run's own system properties, which the flow routines read.
        SystemPropertiesRecord& system = flowData().SystemProperties;
        system.FluidDatabaseSource = 1;
        system.StateModel = 3;      // ideal gas
        system.EnthalpyModel = 1;   // reference
        system.GammaAccuracy = 2;   // no real-gas correction of k
        system.SonicAccuracy = 2;
        system.GammaSource = 0;
        system.ReTransLam = 2300;
        system.ReTransTurb = 4000;
        SOLVMOD::FluidComponent air;
        air.MW = 28.97f;
        air.R = static_cast<float>(kAirR);
        air.Tc = 238.5f;   // 132.5 K
        air.Pc = 546.9f;   // 37.7 bar
        air.SpecificHeat.c[0] = 0.24f;
        air.Viscosity.c[0] = 1.2e-5f;     // lbm/ft-s near 70 deg. F
        air.Conductivity.c[0] = 0.0149f;  // Btu/hr-ft-R
        flowData().FluidComponentData = {SOLVMOD::FluidComponent{}, air};
        SOLVMOD::SetPipeCount(testRun(), 1);
        SOLVMOD::SolverPipe& p = pipe();
        p.Number = 12;
        p.IDFeet = 0.5;
        p.Area = 3.1415927 * 0.25 * 0.25;
        p.Perimeter = p.Perimeter1 = 3.1415927 * 0.5;
        p.LengthTotalFeet = 1000;
        p.eps = 0.00015;
        p.OutputRg[1] = p.OutputRg[2] = kAirR;
        SOLVMOD::SetSolverPropertyLimits(testRun());
    }
    void TearDown() override {
        flowData() = SOLVMOD::FlowSolverData{};
    }

    // The test's own run, handed to every flow routine: the network view, flow data and junction loss tables this
    // fixture owns, made anew for each test.
    SOLVMOD::FlowRun testRun() { return {network_, flow_, losses_}; }
    // The open model, taken once: the network's source, and what the tests put in its lists.
    const Model model = OpenModel();
    SOLVMOD::SetupNetwork& net() { return network_; }
    SOLVMOD::FlowSolverData& flowData() { return flow_; }
    SOLVMOD::JunctionLossData& losses() { return losses_; }
    SOLVMOD::SolverPipe& pipe() { return flowData().Pipes[1]; }
    // A pipe of fixed Darcy friction factor f and length L (ft).
    void fixedFriction(float f, double L) {
        pipe().RoughnessTypeSelect = 4;
        pipe().RoughnessSelect = f;
        pipe().LengthTotalFeet = L;
    }

private:
    SOLVMOD::SetupNetwork network_;
    SOLVMOD::FlowSolverData flow_;
    SOLVMOD::JunctionLossData losses_;
};

}  // namespace flowtest
