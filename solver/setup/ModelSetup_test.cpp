/*
 * Checks the run set-up on a small network of two tanks joined through a bend, and the fluid
 * conversion on a hand-filled CFluid. Most cases go through SetupModel and compare the state, the
 * pipes and the leg count; a few call a single helper directly. Prompts go to a scripted answerer,
 * so messages that would be shown can be read back.
 */
#include "solver/setup/ModelSetup.h"

#include "platform/Prompt.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

// Pipe 1 runs from J1 to J2 and pipe 2 from J2 to J3. Their section counts, 4 and 9, differ so
// that a test can tell the largest from the first.
SetupNetwork tankToTank() {
    SetupNetwork net;
    net.AddJct(1, T::Tank);
    net.AddJct(2, T::Bend);
    net.AddJct(3, T::Tank);
    net.AddPipe(1, 1, 2);
    net.AddPipe(2, 2, 3);
    net.Pipe(1).HeatTransferModel = 1;
    net.Pipe(1).AmbientTemperatureDegR = 560.0;
    net.Pipe(1).NumCompSections = 4;
    net.Pipe(2).NumCompSections = 9;
    return net;
}

FluidComponentData air() {
    FluidComponentData c;
    c.Name = "Air";
    c.MolWeight = 28.97;
    // The conductivity is given so that the conductivity check passes even for pipes with internal
    // convection.
    c.CondHighest = 1;
    c.Cond[0] = 0.01;
    return c;
}

// Member order matters: scoped is built from answers, so answers has to be declared first.
struct Setup : ::testing::Test {
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped{answers};
    ScopedIdealGas gas;
};

TEST_F(Setup, StartTemperaturesSectionsAndStandardDensity) {
    struct Case {
        int16_t method;
        int32_t simplified, maxSections, sections1;
    };
    // Method 3 takes the largest count, 9, as the limit and method 2 the fixed 200, both leaving
    // pipe 1 at 4 sections. Method 6 raises the requested 0 to 1, and method 7 uses the 5 as
    // given.
    for (const Case& c : {Case{3, 0, 9, 4}, Case{2, 0, 200, 4}, Case{6, 0, 200, 1}, Case{7, 5, 200, 5}}) {
        SetupNetwork net = tankToTank();
        RunSetupInput input;
        input.Method = c.method;
        input.NumInternalSectionsSimplied = c.simplified;
        input.Components = {air()};
        RunSetupState state;
        EXPECT_EQ(SetupModel(net, input, state, true, false, true), 0) << state.Message;
        EXPECT_EQ(state.MaxPipeSections, c.maxSections) << c.method;
        EXPECT_EQ(net.Pipe(1).NumCompSections, c.sections1) << c.method;
        EXPECT_DOUBLE_EQ(net.Pipe(1).InletTemperatureStag, 560.0);
        EXPECT_DOUBLE_EQ(net.Pipe(1).OutletTemperatureStag, 560.0);
        // Pipe 2 was given no heat transfer model, so it starts from the fixed temperature.
        EXPECT_DOUBLE_EQ(net.Pipe(2).InletTemperatureStag, 530.0);
        EXPECT_NEAR(state.StdDensitySolver, 0.0752, 2e-4);  // air at 14.696 psia and 60 °F
        EXPECT_NEAR(state.Components[0].GasConstant, 1.9858532979618 / 28.97, 1e-15);
        EXPECT_EQ(net.NumLegs(), 1);
    }
    // With no pipes the maximum stays at its starting 0.
    SetupNetwork empty;
    EXPECT_EQ(GetMaxPipeSections(empty, 3), 0);
    // Method 2 ignores the 4 and 9 sections of the two pipes.
    EXPECT_EQ(GetMaxPipeSections(tankToTank(), 2), 1);
}

TEST_F(Setup, MissingConductivityEndsWithMinus55AndLaterStepsKeepIt) {
    SetupNetwork net = tankToTank();
    net.Pipe(2).HeatTransferModel = 2;
    net.Pipe(2).InternalConvectionApplied = true;
    RunSetupInput input;
    FluidComponentData c = air();
    // Both values have to be cleared, since either one alone would count as conductivity data.
    c.CondHighest = 0;
    c.Cond[0] = 0.0;
    input.Components = {c};
    RunSetupState state;
    EXPECT_EQ(SetupModel(net, input, state, true, false, true), kStatusNoConductivity);
    EXPECT_EQ(answers->lastMessage(),
              "Internal pipe convection was selected for pipe 2, but no thermal conductivity has been entered for the "
              "fluid Air. Cannot run model.");
    EXPECT_EQ(net.NumLegs(), 1);  // the status and legs were still built
}

TEST_F(Setup, FailedInputConversionEndsWithMinus5EvenWhenALaterStepFails) {
    SetupNetwork net = tankToTank();
    RunSetupInput input;
    FluidComponentData c = air();
    // NaN fails the finite check on the molecular weight, which makes SetupInputData throw before
    // the gas constant is formed.
    c.MolWeight = std::numeric_limits<double>::quiet_NaN();
    input.Components = {c};
    RunSetupState state;
    EXPECT_EQ(SetupModel(net, input, state, true, false, true), kStatusGeneralFailure);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the exception's own text open.
    EXPECT_EQ(state.Message.rfind("The following error occurred during model setup:\r\n\r\n      ", 0), 0u);
    EXPECT_EQ(answers->lastMessage(), state.Message);
    // The densities were never computed from the half-converted input.
    EXPECT_EQ(state.StdDensitySolver, 0.0);
}

TEST_F(Setup, StandardDensityLeavesValuesWithoutAGasConstant) {
    RunSetupInput input;
    RunSetupState state;
    // A non-zero start value shows that the density is left alone; from 0, a wrongly stored 0
    // would go unnoticed.
    state.StdDensitySolver = 7.0;
    ComputeStandardDensity(0.0, input, state);
    EXPECT_EQ(state.StdDensitySolver, 7.0);
}

TEST_F(Setup, TemperatureSourceJunctions) {
    SetupNetwork net = tankToTank();
    // Balancing energy would rule the tank out if it had two or more pipes.
    net.Jct(3).BalanceEnergy = true;
    std::vector<bool> source;
    MarkTempSourceJcts(net, source);
    EXPECT_TRUE(source[1]);
    EXPECT_FALSE(source[2]);
    EXPECT_TRUE(source[3]);  // one pipe: a source whatever its energy balance
}

TEST_F(Setup, ProgressLinesAreRecorded) {
    RunReportRecord report;
    SetupNetwork net = tankToTank();
    net.Report = &report;
    RunSetupInput input;
    input.Components = {air()};
    RunSetupState state;
    SetupModel(net, input, state, true, true, true);
    // The order of the lines proves the order of the steps; the middle one comes from the leg
    // building inside UpdateModelStatus.
    EXPECT_EQ(report.Messages,
              (std::vector<std::string>{"Setting up input...", "Determining connectivity...", "Determining status..."}));
}

}  // namespace
}  // namespace SOLVMOD

#include "fluids/CFluid.h"
#include "units/Units.h"

namespace SOLVMOD {
namespace {

// Fills only some units, so it covers both converted and untouched fields.
TEST(ConvertFluidComponent, ConstantsReferenceValuesAndTables) {
    CFluid fluid;
    fluid.Fluidname = "Test gas";
    fluid.MolecularWeight = 16.04f;
    fluid.TemperatureUnits = "deg. F";
    fluid.RefTemp = -99999.0f;
    fluid.TC = 100.0f;
    fluid.TcUnits = "deg. F";
    fluid.SpecificHeatUnits = "Btu/lbm-R";
    fluid.SetSpecificHeatCurveFitType(CFluid::kPolynomial);
    fluid.SetSpecificHeatConstant(0, 0.5f);
    fluid.SetSpecificHeatConstant(1, 0.01f);
    fluid.SetSpecificHeatConstant(2, 0.001f);
    fluid.EnthalpyUnits = "Btu/lbm";
    fluid.Pressure_EnthalpyUnits = "psia";
    fluid.ReDimEnthalpyArrays(10, 5);
    fluid.DensityTableUnits = "lbm/ft3";
    fluid.Pressure_DensityUnits = "psia";
    fluid.ReDimDensityArrays(10, 5);
    // The third pressure is 0, a gap in the middle that the two tables treat differently.
    const float pressures[] = {10, 20, 0, 40};
    for (int32_t k = 0; k < 4; ++k) {
        fluid.SetEnthalpyPressurePoint(k, pressures[k]);
        fluid.SetEnthalpyConstant(k, 0, 100.0f + k);
        fluid.SetDensityTablePressurePoint(k, pressures[k]);
        fluid.SetDensityTableConstant(k, 0, 1.0f + k);
    }
    const FluidComponentData c = ConvertFluidComponent(fluid);
    // The tolerance is wide because the molecular weight is held as a float.
    EXPECT_NEAR(c.GasConstant, 1.9858532979618 / 16.04, 1e-7);
    EXPECT_EQ(c.RefTemp, 0.0);  // -99999 counts as not given
    // 100 °F + 459.67 = 559.67 °R.
    EXPECT_NEAR(c.TcSolver, 559.67, 1e-3);
    EXPECT_EQ(c.TempUnitCode, 2);
    EXPECT_EQ(c.CpHighest, 2);
    EXPECT_NEAR(c.Cp[2], 0.001, 1e-9);
    EXPECT_EQ(c.EnthalpyTable.NumPoints, 2);  // stops at the point without a pressure
    EXPECT_EQ(c.DensityTable.NumPoints, 3);   // skips it
    EXPECT_NEAR(c.DensityTable.Pressure[2], 40.0, 1e-9);
    // Row 2 holds source point 3, whose constant was set to 1 + 3 = 4, so pressures and constants
    // moved up together.
    EXPECT_NEAR(c.DensityTable.Constants[2][0], 4.0, 1e-6);
}

}  // namespace
}  // namespace SOLVMOD
