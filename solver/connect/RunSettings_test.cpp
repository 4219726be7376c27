/*
 * Checks what the network set-up writes into a run's settings from the model's solution control
 * and from the program's own switches, and how the time control is read. The fixture holds a
 * two-tank model and one run. Its helper fills the run's settings with leftovers, SetupModel has
 * to overwrite them, and the checks then read the flow settings, the solve settings and the
 * property range. Single fields go through a table of change-and-check pairs that one test walks.
 * Both the control and the leftovers must be in place before SetupModel is called; the time
 * control goes straight through ReadRunSettings, with no run involved.
 */
#include "solver/connect/AirModelTestSupport.h"

#include "files/SettingsRecords.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunDriver.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace runsettings_test {

// A run's settings are the model's solution control as it stands, whatever the run before it used: a run leaves
// settings of its own behind that differ from every value below, and each case sets one field of the control.
class RunSettingsFromControl : public AirModelTest {
protected:
    // Pipe 1 joins tanks 1 and 2, which gives SetupModel a complete network to work on; the checks
    // look at settings, not at a solution. gtest builds the fixture anew for each TEST_F, so
    // leftovers in state_ do not pass from one test to the next, though the cases of the table
    // share one run.
    RunSettingsFromControl() {
        airTank(1, 100.0f);
        airTank(2, 90.0f);
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
    }

    // The run the model is set up on.
    OpenModelRun state_;

    // What an earlier model of the process left in the run's settings.
    void leaveAnEarlierRunBehind() {
        // Without leftovers, a setting the set-up did not write could still pass, because a fresh
        // struct may already hold the expected value. SolverNonProgress, for example, is left at
        // 3, so reading 0 afterwards means that the set-up wrote the 0.
        FlowRunSettings& f = state_.flow().Settings;
        f.Method = 4;
        f.MachSize = 0.2f;
        f.Segments = 9.0f;
        f.SegmentUnits = "meters";
        f.UseLumpedMethodToInitialize = true;
        f.MaximumLocalIterations = 3;
        // The limits are left in other units as well as at other values: if 500 arrived but "deg.
        // R" stayed, the upper temperature would be 500 and not the 959.67 that 500 deg. F gives.
        f.TempLimitUpper = 900.0f, f.TempLimitLower = 10.0f, f.TempLimitUnits = "deg. R";
        f.PresLimitUpper = 900.0f, f.PresLimitLower = 10.0f, f.PresLimitUnits = "psia";
        // These switches and the two settings after the limits come from the program's settings,
        // not from the control. Each is left at the opposite of the program's default, so a switch
        // that was not rewritten shows up.
        f.UseImprovedStagStaticMethod = f.UseFilmReynolds = f.UseAlternateSmoothFriction = true;
        f.AutoDetectLocal = false;
        f.NusseltCorrelation = 1;
        // The solve keeps its settings in a struct apart from the flow's, so it needs leftovers of
        // its own.
        NetworkSolveSettings& n = state_.solve().Settings;
        n.MatrixMethod = 1;
        n.MaximumIterations = 3;
        n.SolverNonProgress = 3;
        n.AutoDetect = 3;
        n.MaxLocalIterationRetries = 9;
    }
};

// One row of the table: change alters a control that holds the defaults, and check reads the run
// after SetupModel. The field text only labels a failure, so it need not match a member's name.
struct ControlCase {
    const char* field;
    // These are plain function pointers. The table's lambdas convert to them only while they
    // capture nothing, so a case gets all its data through the parameters.
    void (*change)(SolutionControlRecord&);
    // Handed the run's settings and the run's flow data (the property range the limits give).
    void (*check)(const FlowRunSettings&, const NetworkSolveSettings&, const FlowSolverData&);
};

// A new row should expect a value that differs from the leftover of the same setting, or it proves
// nothing. The rows for 0 are there because 0 is a legitimate value that must arrive as 0, and not
// be taken as "not set" and replaced by a default.
const ControlCase kControlCases[] = {
    {"Matrix Method", [](SolutionControlRecord& c) { c.MatrixMethod = 2; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_EQ(n.MatrixMethod, 2); }},
    {"Matrix Method 0", [](SolutionControlRecord& c) { c.MatrixMethod = 0; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_EQ(n.MatrixMethod, 0); }},
    {"AutoDetect 0", [](SolutionControlRecord& c) { c.AutoDetect = 0; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_EQ(n.AutoDetect, 0); }},
    {"AutoDetect", [](SolutionControlRecord& c) { c.AutoDetect = 17; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_EQ(n.AutoDetect, 17); }},
    {"Method", [](SolutionControlRecord& c) { c.Method = 3; },
     [](const FlowRunSettings& f, const NetworkSolveSettings&, const FlowSolverData&) { EXPECT_EQ(f.Method, 3); }},
    {"Mach Size", [](SolutionControlRecord& c) { c.MachSize = 0.05f; },
     [](const FlowRunSettings& f, const NetworkSolveSettings&, const FlowSolverData&) { EXPECT_EQ(f.MachSize, 0.05f); }},
    {"Segments as a count",
     [](SolutionControlRecord& c) {
         // The unit text decides how the number is read: with "None" the 6 is a count of segments.
         c.Segments = 6.0f;
         c.SegmentUnits = "None";
     },
     [](const FlowRunSettings& f, const NetworkSolveSettings& n, const FlowSolverData&) {
         EXPECT_EQ(f.Segments, 6.0f);
         EXPECT_EQ(f.SegmentUnits, "None");
         EXPECT_EQ(n.Segments, 6.0);
         // A length of zero goes with a count, so the solve's settings hold one of the two
         // meanings and not both.
         EXPECT_EQ(n.SegmentLengthFeet, 0.0);
     }},
    {"Segments as a length",
     [](SolutionControlRecord& c) {
         // The same field with a length unit: 20 with "feet" has to arrive as a segment length of
         // 20 feet. The flow settings still keep the number and its unit as entered.
         c.Segments = 20.0f;
         c.SegmentUnits = "feet";
     },
     [](const FlowRunSettings& f, const NetworkSolveSettings& n, const FlowSolverData&) {
         EXPECT_EQ(f.Segments, 20.0f);
         EXPECT_EQ(f.SegmentUnits, "feet");
         EXPECT_EQ(n.SegmentLengthFeet, 20.0);
     }},
    {"isothermal temperature of method 7",
     [](SolutionControlRecord& c) {
         // The temperature goes with this method, so method, value and unit are set together. The
         // solve gets it on the absolute scale, along with a flag that it is defined.
         c.Method = 7;
         c.IsothermalTemp = 100.0f;
         c.IsothermalTempUnits = "deg. F";
     },
     [](const FlowRunSettings& f, const NetworkSolveSettings& n, const FlowSolverData&) {
         EXPECT_EQ(f.Method, 7);
         EXPECT_TRUE(n.IsothermalTempDefined);
         EXPECT_NEAR(n.IsothermalTempSolver, 559.67, 1e-3);  // 100 + 459.67
     }},
    {"lumped start off", [](SolutionControlRecord& c) { c.UseLumpedMethodToInitialize = false; },
     [](const FlowRunSettings& f, const NetworkSolveSettings&, const FlowSolverData&) { EXPECT_FALSE(f.UseLumpedMethodToInitialize); }},
    {"relative pressure tolerance",
     [](SolutionControlRecord& c) {
         // The model stores the tolerance type as a 16-bit integer, hence the cast from the enum.
         // The checks compare with bare numbers, which pins the enum's values: Absolute 0,
         // Relative 1, Either 2 and Both 3.
         c.PresTolType = static_cast<int16_t>(ToleranceType::Relative);
         c.PresRelTol = 0.003f;
     },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) {
         EXPECT_EQ(n.PresTolType, 1);
         // The control holds a float, and 0.003f widened to double is not equal to the double
         // 0.003. Casting back to float and comparing with EXPECT_FLOAT_EQ leaves room for that
         // and for rounding in a unit conversion.
         EXPECT_FLOAT_EQ(static_cast<float>(n.PresRelTol), 0.003f);
         // With a relative tolerance alone, the absolute one must be at least 1e30, far beyond any
         // pressure difference, and not the figure the control still holds from its defaults.
         EXPECT_GE(n.PresAbsTol, 1e30);
     }},
    {"absolute pressure tolerance",
     [](SolutionControlRecord& c) {
         c.PresTolType = static_cast<int16_t>(ToleranceType::Absolute);
         // The value and its unit are set together, since the number alone does not say which
         // pressure is meant.
         c.PresAbsTol = 0.25f;
         c.PresAbsTolUnits = "psia";
     },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) {
         EXPECT_EQ(n.PresTolType, 0);
         EXPECT_FLOAT_EQ(static_cast<float>(n.PresAbsTol), 0.25f);
     }},
    {"flow tolerances",
     [](SolutionControlRecord& c) {
         // Both tolerances count here, so both figures have to arrive, unlike the relative
         // pressure case, where the absolute one is replaced by a huge value.
         c.FlowTolType = static_cast<int16_t>(ToleranceType::Both);
         c.FlowAbsTol = 0.5f;
         c.FlowAbsTolUnits = "lbm/sec";
         c.FlowRelTol = 0.002f;
     },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) {
         EXPECT_EQ(n.FlowTolType, 3);
         EXPECT_FLOAT_EQ(static_cast<float>(n.FlowAbsTol), 0.5f);
         EXPECT_FLOAT_EQ(static_cast<float>(n.FlowRelTol), 0.002f);
     }},
    {"enthalpy tolerances",
     [](SolutionControlRecord& c) {
         // Either also needs both figures; only the type number, 2 against 3 for Both, tells the
         // two apart in the run.
         c.EnthTolType = static_cast<int16_t>(ToleranceType::Either);
         c.EnthAbsTol = 0.7f;
         c.EnthAbsTolUnits = "Btu/lbm";
         c.EnthRelTol = 0.004f;
     },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) {
         EXPECT_EQ(n.EnthTolType, 2);
         EXPECT_FLOAT_EQ(static_cast<float>(n.EnthAbsTol), 0.7f);
         EXPECT_FLOAT_EQ(static_cast<float>(n.EnthRelTol), 0.004f);
     }},
    {"concentration tolerances",
     [](SolutionControlRecord& c) {
         c.ConsTolType = static_cast<int16_t>(ToleranceType::Both);
         // No unit is set for the concentration tolerance, so 0.01 is expected back unchanged.
         c.ConsAbsTol = 0.01f;
         c.ConsRelTol = 0.005f;
     },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) {
         EXPECT_EQ(n.ConsTolType, 3);
         EXPECT_FLOAT_EQ(static_cast<float>(n.ConsAbsTol), 0.01f);
         EXPECT_FLOAT_EQ(static_cast<float>(n.ConsRelTol), 0.005f);
     }},
    {"not exhaustive", [](SolutionControlRecord& c) { c.Exhaustive = false; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_FALSE(n.Exhaustive); }},
    {"fixed relaxation",
     [](SolutionControlRecord& c) {
         // The three factors differ from one another, so a factor copied into the wrong setting
         // fails the check.
         c.RelaxationType = 1;
         c.FlowRelaxation = 0.3f;
         c.PresRelaxation = 0.4f;
         c.ResistRelaxation = 0.6f;
     },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) {
         EXPECT_EQ(n.RelaxationType, 1);
         EXPECT_FLOAT_EQ(static_cast<float>(n.FlowRelaxation), 0.3f);
         EXPECT_FLOAT_EQ(static_cast<float>(n.PresRelaxation), 0.4f);
         EXPECT_FLOAT_EQ(static_cast<float>(n.ResistRelaxation), 0.6f);
     }},
    {"automatic relaxation off", [](SolutionControlRecord& c) { c.AutoRelax = false; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_FALSE(n.AutoRelax); }},
    {"Maximum Iterations", [](SolutionControlRecord& c) { c.MaximumIterations = 12345; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_EQ(n.MaximumIterations, 12345); }},
    {"Maximum Iterations 0", [](SolutionControlRecord& c) { c.MaximumIterations = 0; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_EQ(n.MaximumIterations, 0); }},
    {"Maximum Local Iterations", [](SolutionControlRecord& c) { c.MaximumLocalIterations = 40; },
     [](const FlowRunSettings& f, const NetworkSolveSettings&, const FlowSolverData&) { EXPECT_EQ(f.MaximumLocalIterations, 40); }},
    {"Maximum Local Iterations 0", [](SolutionControlRecord& c) { c.MaximumLocalIterations = 0; },
     [](const FlowRunSettings& f, const NetworkSolveSettings&, const FlowSolverData&) { EXPECT_EQ(f.MaximumLocalIterations, 0); }},
    {"SolverNonProgress 0", [](SolutionControlRecord& c) { c.SolverNonProgress = 0; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_EQ(n.SolverNonProgress, 0); }},
    {"MaxLocalIterationRetries 0", [](SolutionControlRecord& c) { c.MaxLocalIterationRetries = 0; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_EQ(n.MaxLocalIterationRetries, 0); }},
    {"NumInternalSectionsSimplied", [](SolutionControlRecord& c) { c.NumInternalSectionsSimplied = 4; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_EQ(n.NumInternalSectionsSimplied, 4); }},
    {"temperature limits",
     [](SolutionControlRecord& c) {
         // The lower limit is negative in deg. F yet positive on the absolute scale, so a negative
         // number must not be taken as a missing limit.
         c.TempLimitUpper = 500.0f;
         c.TempLimitLower = -40.0f;
         c.TempLimitUnits = "deg. F";
     },
     [](const FlowRunSettings& f, const NetworkSolveSettings&, const FlowSolverData& run) {
         // The settings keep the limits as entered, in the entered unit; only the flow data's
         // property range is converted.
         EXPECT_EQ(f.TempLimitUpper, 500.0f);
         EXPECT_EQ(f.TempLimitLower, -40.0f);
         EXPECT_EQ(f.TempLimitUnits, "deg. F");
         // The property range the fluid state obeys: 959.67 and 419.67 deg. R.
         EXPECT_NEAR(run.upperTemperature, 959.67, 1e-3);
         EXPECT_NEAR(run.lowerTemperature, 419.67, 1e-3);
     }},
    {"no temperature limits",
     [](SolutionControlRecord& c) {
         // kNoLimit marks a missing limit, and the unit goes to "None" with it.
         c.TempLimitUpper = c.TempLimitLower = kNoLimit;
         c.TempLimitUnits = "None";
     },
     [](const FlowRunSettings& f, const NetworkSolveSettings&, const FlowSolverData& run) {
         EXPECT_EQ(f.TempLimitUpper, kNoLimit);
         EXPECT_EQ(f.TempLimitUnits, "None");
         // The marker itself stays in the settings, while the property range falls back to fixed
         // wide bounds, 1e-5 to 10000. A marker that got through to the range would act as a real
         // bound.
         EXPECT_EQ(run.upperTemperature, 10000.0);
         EXPECT_EQ(run.lowerTemperature, 1e-5);
     }},
    {"pressure limits",
     [](SolutionControlRecord& c) {
         c.PresLimitUpper = 300.0f;
         // Zero is a real lower limit and not a missing one: it must give a range starting at 0.0,
         // where kNoLimit gives 0.001 in the next case.
         c.PresLimitLower = 0.0f;
         c.PresLimitUnits = "psia";
     },
     [](const FlowRunSettings& f, const NetworkSolveSettings&, const FlowSolverData& run) {
         EXPECT_EQ(f.PresLimitUpper, 300.0f);
         EXPECT_EQ(f.PresLimitLower, 0.0f);
         EXPECT_EQ(f.PresLimitUnits, "psia");
         EXPECT_NEAR(run.upperPressure, 300.0, 1e-4);
         EXPECT_EQ(run.lowerPressure, 0.0);
     }},
    {"no pressure limits",
     [](SolutionControlRecord& c) {
         c.PresLimitUpper = c.PresLimitLower = kNoLimit;
         c.PresLimitUnits = "None";
     },
     [](const FlowRunSettings& f, const NetworkSolveSettings&, const FlowSolverData& run) {
         // As with the temperatures, the marker is kept in the settings and the range takes its
         // own bounds.
         EXPECT_EQ(f.PresLimitLower, kNoLimit);
         EXPECT_EQ(run.upperPressure, 100000.0);
         EXPECT_EQ(run.lowerPressure, 0.001);
     }},
    {"energy balance off", [](SolutionControlRecord& c) { c.EnergyBalance = false; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_FALSE(n.EnergyBalance); }},
    {"flow balance off", [](SolutionControlRecord& c) { c.FlowBalance = false; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_FALSE(n.FlowBalance); }},
    {"concentration balance off", [](SolutionControlRecord& c) { c.ConcentrationBalance = false; },
     [](const FlowRunSettings& f, const NetworkSolveSettings& n, const FlowSolverData&) {
         // This switch is held in both structs, so both have to be switched off; a run with only
         // one of them changed would disagree with itself.
         EXPECT_FALSE(f.ConcentrationBalance);
         EXPECT_FALSE(n.ConcentrationBalance);
     }},
    {"Keep Iteration History", [](SolutionControlRecord& c) { c.KeepIterationHistory = 1; },
     [](const FlowRunSettings&, const NetworkSolveSettings& n, const FlowSolverData&) { EXPECT_TRUE(n.KeepIterationHistory); }},
};

// Each round sets the defaults, changes one thing, puts the leftovers back, sets the run up and
// checks it. The same run serves all the rounds, as it would in a process that solves one model
// after another.
TEST_F(RunSettingsFromControl, EveryFieldOfTheControlReachesTheRunWhateverRanBefore) {
    ModelNetworkSolver& solver = ModelNetworkSolver::Instance();
    for (const ControlCase& c : kControlCases) {
        // Names the case in any failure message of this round, which matters because the checks
        // sit in lambdas shared by no particular line of the loop.
        SCOPED_TRACE(c.field);
        // Clears the change of the round before. Otherwise method 7 from the isothermal case, for
        // example, would still be set in the cases that follow it.
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        c.change(model.Files().SolutionControl);
        // Needed in each round, since the set-up of the round before has overwritten the
        // leftovers.
        leaveAnEarlierRunBehind();
        // A set-up that fails ends the whole test here, because the settings of a half-prepared
        // run say nothing; the run's own message is printed with the failure.
        ASSERT_EQ(solver.SetupModel(ConnectionRunOf(state_), false), 0) << state_.connection().State.Message;
        c.check(state_.flow().Settings, state_.solve().Settings, state_.flow());
        // The program's own switches are the program's, not what the earlier run left.
        EXPECT_EQ(state_.flow().Settings.UseImprovedStagStaticMethod, solver.ProgramSettings().UseImprovedStagStaticMethod);
        EXPECT_EQ(state_.flow().Settings.AutoDetectLocal, solver.ProgramSettings().AutoDetectLocal);
        EXPECT_EQ(state_.flow().Settings.NusseltCorrelation, solver.ProgramSettings().NusseltCorrelation);
    }
}

// The defaults of a new model reach the run as they stand, the iteration limits included.
TEST_F(RunSettingsFromControl, TheDefaultsOfANewModelReachTheRun) {
    COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
    leaveAnEarlierRunBehind();
    ModelNetworkSolver& solver = ModelNetworkSolver::Instance();
    ASSERT_EQ(solver.SetupModel(ConnectionRunOf(state_), false), 0) << state_.connection().State.Message;
    const FlowRunSettings& f = state_.flow().Settings;
    const NetworkSolveSettings& n = state_.solve().Settings;
    // Compared with the control itself, so these lines hold whatever defaults the control is
    // given.
    EXPECT_EQ(f.Method, model.Files().SolutionControl.Method);
    EXPECT_EQ(f.MachSize, model.Files().SolutionControl.MachSize);
    EXPECT_EQ(f.Segments, model.Files().SolutionControl.Segments);
    EXPECT_EQ(f.SegmentUnits, model.Files().SolutionControl.SegmentUnits);
    // The limits are compared with literal numbers, so changing a default also means changing it
    // here. The leftovers were 3 for this one and for the two counts of the solve, and 9 for the
    // retries.
    EXPECT_EQ(f.MaximumLocalIterations, 500);
    EXPECT_EQ(f.TempLimitUpper, kNoLimit);
    EXPECT_EQ(f.PresLimitUpper, kNoLimit);
    EXPECT_EQ(n.MaximumIterations, 1000000);
    EXPECT_EQ(n.SolverNonProgress, 200);
    EXPECT_EQ(n.MaxLocalIterationRetries, 3);
    EXPECT_EQ(n.MatrixMethod, model.Files().SolutionControl.MatrixMethod);
    // With no limit set, the range must return to its wide bound and not stay at the 900 deg. R
    // left behind.
    EXPECT_EQ(state_.flow().upperTemperature, 10000.0);
}

// The program's switches: off, the progress watch on and the usual convection correlation unless the program
// says otherwise; what it says reaches every run after, and a run never keeps another's.
TEST_F(RunSettingsFromControl, TheProgramSwitchesReachEveryRun) {
    ModelNetworkSolver& solver = ModelNetworkSolver::Instance();
    // A copy, not a reference: it has to keep the original switches while the solver's own are
    // changed below.
    const ProgramSolverSettings kept = solver.ProgramSettings();
    // The solver is one shared instance, so this also requires that whatever ran earlier in the
    // process left the program settings at their defaults.
    EXPECT_EQ(kept, ProgramSolverSettings{});
    EXPECT_FALSE(kept.UseImprovedStagStaticMethod);
    EXPECT_FALSE(kept.UseFilmReynolds);
    EXPECT_FALSE(kept.UseAlternateSmoothFriction);
    EXPECT_TRUE(kept.AutoDetectLocal);
    EXPECT_EQ(kept.NusseltCorrelation, 0);

    ProgramSolverSettings changed;
    // Each value is the opposite of the default checked above, so none of the expectations below
    // can be met by a default.
    changed.UseImprovedStagStaticMethod = changed.UseFilmReynolds = changed.UseAlternateSmoothFriction = true;
    changed.AutoDetectLocal = false;
    changed.NusseltCorrelation = 1;
    changed.CheckRelaxResistance = true;
    changed.ResistanceTol = 0.02;
    solver.SetProgramSettings(changed);
    // The run starts from fresh settings here, so the changed switches can only have come from the
    // program.
    state_.flow().Settings = FlowRunSettings{};
    ASSERT_EQ(solver.SetupModel(ConnectionRunOf(state_), false), 0) << state_.connection().State.Message;
    const FlowRunSettings& f = state_.flow().Settings;
    EXPECT_TRUE(f.UseImprovedStagStaticMethod);
    EXPECT_TRUE(f.UseFilmReynolds);
    EXPECT_TRUE(f.UseAlternateSmoothFriction);
    EXPECT_FALSE(f.AutoDetectLocal);
    EXPECT_EQ(f.NusseltCorrelation, 1);
    // These two go into the solve data itself and not into its Settings struct.
    EXPECT_TRUE(state_.solve().CheckRelaxResistance);
    EXPECT_EQ(state_.solve().ResistanceTol, 0.02);

    // Puts the switches back and sets up the same run again. That run still holds the changed
    // values, so the expectations below show that the second set-up overwrites them:
    // ResistanceTol, for example, goes from 0.02 to 0.001.
    solver.SetProgramSettings(kept);
    ASSERT_EQ(solver.SetupModel(ConnectionRunOf(state_), false), 0) << state_.connection().State.Message;
    EXPECT_FALSE(state_.solve().CheckRelaxResistance);
    EXPECT_EQ(state_.solve().ResistanceTol, 0.001);
    EXPECT_FALSE(state_.flow().Settings.UseFilmReynolds);
    EXPECT_TRUE(state_.flow().Settings.AutoDetectLocal);
    EXPECT_EQ(state_.flow().Settings.NusseltCorrelation, 0);
}


// The settings reach the run the set-up is handed, while another run is the current one, whose settings stay as
// they were.
TEST_F(RunSettingsFromControl, TheSettingsReachTheRunHandedWhileAnotherRunIsCurrent) {
    COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
    // The values 3 and 2 must differ from the leftovers, 4 and 1, and also from the defaults of
    // the two settings structs, because the other run is compared with those defaults.
    model.Files().SolutionControl.Method = 3;
    model.Files().SolutionControl.MatrixMethod = 2;
    leaveAnEarlierRunBehind();
    // Created before the set-up but never handed to it, so anything that turns up in it was
    // written to the wrong run.
    RunState other;
    ASSERT_EQ(ModelNetworkSolver::Instance().SetupModel(ConnectionRunOf(state_), false), 0)
        << state_.connection().State.Message;
    EXPECT_EQ(state_.flow().Settings.Method, 3);
    EXPECT_EQ(state_.solve().Settings.MatrixMethod, 2);
    EXPECT_EQ(other.flow().Settings.Method, FlowRunSettings{}.Method);
    EXPECT_EQ(other.solve().Settings.MatrixMethod, NetworkSolveSettings{}.MatrixMethod);
    // The model has one pipe, so a count of 0 shows that the network, too, was built only in the
    // run that was handed over.
    EXPECT_EQ(other.network().NumPipes(), 0);
}

// The extended-time control reaches the run as the model holds it; a pass limit of 0 stays 0, and only an output
// frequency below 1 is read as every step.
TEST_F(RunSettingsFromControl, TheExtendedTimeControlReachesTheRunAsItStands) {
    ModelNetworkSolver& solver = ModelNetworkSolver::Instance();
    COMPDATA::SetTimeControlDefaults(model.Files().TransientControl);
    // The times used here, 5.0 and 0.5, are exact in binary, so they can be compared with
    // EXPECT_EQ.
    model.Files().TransientControl.StartTimeSeconds = 5.0f;
    model.Files().TransientControl.TimeStepSeconds = 0.5f;
    model.Files().TransientControl.TotalSteps = 12;
    model.Files().TransientControl.Frequency = 3;
    // The difference method arrives as a yes or no: 1 turns TankIteration on, and 0, in the second
    // half, turns it off.
    model.Files().TransientControl.DifferenceMethod = 1;
    model.Files().TransientControl.MaxIterations = 0;
    RunSettings s = solver.ReadRunSettings(model);
    EXPECT_EQ(s.StartTime, 5.0f);
    EXPECT_EQ(s.TimeStep, 0.5f);
    EXPECT_EQ(s.NumberOfTimeSteps, 12);
    EXPECT_EQ(s.OutputFrequency, 3);
    EXPECT_TRUE(s.TankIteration);
    EXPECT_EQ(s.MaxPassesPerStep, 0);

    model.Files().TransientControl.MaxIterations = 7;
    model.Files().TransientControl.DifferenceMethod = 0;
    // Steps are written at every Frequency-th one, so 0 cannot be used as it stands and is read as
    // 1, while the 3 above was kept.
    model.Files().TransientControl.Frequency = 0;
    s = solver.ReadRunSettings(model);
    EXPECT_EQ(s.MaxPassesPerStep, 7);
    EXPECT_FALSE(s.TankIteration);
    EXPECT_EQ(s.OutputFrequency, 1);
}

}  // namespace runsettings_test
}  // namespace SOLVMOD
