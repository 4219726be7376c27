#include "design/goalseek/GoalSeekChecks.h"

#include "files/Model.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/WorkspaceModel.h"
#include "model/components/CJctHeatExch.h"
#include "solver/setup/RealModelTestSupport.h"
#include "fluids/FluidsState.h"
#include "files/FilesState.h"
#include "platform/Prompt.h"
#include "testsupport/ModelOfItsOwn.h"

#include <gtest/gtest.h>

#include <functional>

namespace goalseekcheckstest {

// Lends each test its own goal seek manager and gives the model's earlier one back afterwards, so
// records added in one test do not reach the next.
class GoalSeekChecks : public SOLVMOD::RealModelTest {
protected:
    // The member initialisers have run by now, so the earlier manager is already held in saved_
    // and is not destroyed by this assignment.
    GoalSeekChecks() { VqkManager = std::make_unique<CvqkManagerType>(); }
    // Destroys the test's manager and its records, then leaves the model as it was found.
    // References returned by variable() and goal() end here.
    ~GoalSeekChecks() override { VqkManager = std::move(saved_); }

    using CvqkManagerType = GoalSeek::CvqkManager;
    // Adds a record, switched on, and returns it for further changes. The number AddVariable
    // returns is the one VariableObj takes, and counting starts at 1.
    GoalSeek::CvqkVariable& variable(int16_t type, int16_t tag, int16_t parameter) {
        GoalSeek::CvqkVariable& v = *VqkManager->VariableObj(VqkManager->AddVariable());
        v.ObjectType = type, v.ObjectTag = tag, v.ParameterType = parameter, v.Apply = true;
        return v;
    }
    // The kind is 0 for a pipe, otherwise the junction type number. The object is named by text
    // here, where a variable takes a number. Apply has to be on, because a goal that is switched
    // off is passed over by the check.
    GoalSeek::CvqkGoal& goal(int16_t kind, const std::string& tag, int16_t parameter) {
        GoalSeek::CvqkGoal& g = *VqkManager->GoalObj(VqkManager->AddGoal());
        g.ObjectType = kind, g.Object1Tag = tag, g.ParameterType = parameter, g.Apply = true;
        return g;
    }

    // A reference to the model's own pointer and not a copy of it, so a manager assigned through
    // it is the one the model sees.
    std::unique_ptr<GoalSeek::CvqkManager>& VqkManager = GoalSeek::GoalSeekOf(model).VqkManager;
    // Registers the maker of heat exchanger junctions for the length of the test; the tables below
    // add junctions of type 15.
    JctTypeFactory::Scoped heatExchangers{CJctHeatExch::kTypeCode, &MakeJctHeatExch};

private:
    // Takes the earlier manager out of the model before the constructor body puts in the new one.
    std::unique_ptr<GoalSeek::CvqkManager> saved_ = std::move(GoalSeek::GoalSeekOf(model).VqkManager);
};

// Each row adds a fresh junction, changes it with the row's function and asks for the reason
// directly, without any goal seek record. The reasons here have no object name in front.
TEST_F(GoalSeekChecks, VariablesAreRefusedByTheWayTheirJunctionIsModelled) {
    struct Case {
        const char* name;
        int16_t type, parameter;
        std::function<void(CJctCommon&)> model;
        std::string reason;
    };
    // Returns a reference to the junction's own type object, so the rows' assignments change the
    // junction that is checked.
    const auto valve = [](CJctCommon& j) -> CJctValve& { return as<CJctValve>(j); };
    const auto machine = [](CJctCommon& j) -> CJctCompressor& { return as<CJctCompressor>(j); };
    // Rows with an empty function rest on how a new junction is made. Their expected texts show
    // that a new valve has no CdA data, a new branch no imposed flow, and a new compressor a curve
    // and no controller. Changing such a default changes what those rows test.
    const Case cases[] = {
        {"valve curve", 8, 0, [&](CJctCommon& j) { valve(j).LossType = ValveLossModel::VariableK; },
         "does not use a constant Cv or K loss model."},
        {"valve handbook K", 8, 0,
         [&](CJctCommon& j) {
             valve(j).LossType = ValveLossModel::ConstantK;
             valve(j).ValveSource = ValveLossSource::Handbook;
         },
         "uses a handbook K value which cannot be changed. Change to a User Specified K value for goal seeking."},
        {"valve Cv", 8, 0, [&](CJctCommon& j) { valve(j).LossType = ValveLossModel::Cv; }, ""},
        {"valve CdA without data", 8, 2, [](CJctCommon&) {}, "does not have CdA data."},
        {"valve open percent on Cv", 8, 3, [&](CJctCommon& j) { valve(j).LossType = ValveLossModel::Cv; },
         "does not use an open percentage loss model."},
        {"curve machine with a controller", 17, 0,
         [&](CJctCommon& j) { machine(j).ControlType(CompressorControl::DischargePressure); },
         "has a flow or pressure controller to vary speed."},
        {"fixed flow machine speed", 17, 0, [&](CJctCommon& j) { machine(j).CompressorType(CompressorModel::FixedMassFlow); },
         "does not have a compressor/fan curve."},
        {"curve machine set point without controller", 17, 4, [](CJctCommon&) {},
         "does not have a flow or pressure controller with a setpoint that can be varied."},
        {"curve machine pressure rise", 17, 5, [](CJctCommon&) {}, "is not a fixed pressure rise compressor/fan."},
        {"fixed pressure rise machine", 17, 5,
         [&](CJctCommon& j) { machine(j).CompressorType(CompressorModel::FixedPressureRise); }, ""},
        {"branch without imposed flow", 1, 0, [](CJctCommon&) {}, "does not have an imposed flow modeled."},
        {"assigned flow with a special condition", 3, 0, [](CJctCommon& j) { j.SpecialCondition(1); },
         "has a special condition and thus does not maintain flow."},
        {"control valve with a special condition", 9, 0, [](CJctCommon& j) { j.SpecialCondition(1); },
         "has a special condition and is thus not controlling to a setpoint."},
        {"sharp-edged orifice K", 12, 1, [](CJctCommon& j) { as<CJctOrifice>(j).LossType = 1; },
         "does not use a user specified K loss model."},
        {"heat exchanger heat rate of a rise model", 15, 1, [](CJctCommon& j) { as<CJctHeatExch>(j).HexType = HexModel::TemperatureRise; },
         "does not use a constant heat rate model."},
        {"tank pressure", 2, 0, [](CJctCommon&) {}, ""},
    };
    // Gives each row's junction a number of its own, as all of them stay in the same model.
    int16_t number = 1;
    for (const Case& c : cases) {
        CJctCommon& jct = add(c.type, number++);
        c.model(jct);
        // The row's name is printed on a failure, since the line number is the same for all rows.
        EXPECT_EQ(GoalSeek::VariableRefusalReason(jct, c.parameter), c.reason) << c.name;
    }
}

// The first refused variable's line, then the second's, then the third's, each ended by a line break.
TEST_F(GoalSeekChecks, RefusedVariablesGiveALineEach) {
    as<CJctValve>(add(8, 5)).LossType = ValveLossModel::VariableK;
    // Left as it is made: a new valve has no CdA data, which is what parameter 2 is refused for.
    add(8, 6);
    CJctValve& handbookK = as<CJctValve>(add(8, 7));
    handbookK.LossType = ValveLossModel::ConstantK;
    handbookK.ValveSource = ValveLossSource::Handbook;
    variable(8, 5, 0);
    variable(8, 6, 2);
    variable(8, 7, 0);
    // Turns the junction numbers 5, 6 and 7 into list positions before the check runs.
    VqkManager->SetObjectIndices(model);
    std::string text;
    EXPECT_FALSE(GoalSeek::CheckVariablesAndGoals(model, *VqkManager, text));
    // The type name is looked up so that the test pins the sentence and not the name of the
    // junction type.
    const std::string type = COMPDATA::GetJunctionTypeName(8);
    EXPECT_EQ(text, type + " junction 5 does not use a constant Cv or K loss model. Cannot use as a VQK variable.\n" + type +
                        " junction 6 does not have CdA data. Cannot use as a VQK variable.\n" + type +
                        " junction 7 uses a handbook K value which cannot be changed. Change to a User Specified K value "
                        "for goal seeking. Cannot use as a VQK variable.\n");
    // A refusal changes nothing on the records.
    EXPECT_TRUE(VqkManager->VariableObj(1)->Apply);
}

// A branch of three pipes cannot hold a flow goal but can hold a pressure goal.
TEST_F(GoalSeekChecks, ABranchOfThreePipesRefusesAFlowGoalAndTakesAPressureGoal) {
    add(1, 1);
    for (int16_t n : {2, 3, 4}) add(2, n);
    // Joins tanks 2, 3 and 4 to branch 1 with pipes 1, 2 and 3. NumberOfPipes is then 3, one above
    // the limit for a flow goal.
    for (int16_t p : {1, 2, 3}) connect(p, p + 1, 1);
    goal(1, "1", 1);  // mass flow rate
    goal(1, "1", 2);  // stagnation pressure
    VqkManager->SetObjectIndices(model);
    std::string text;
    EXPECT_FALSE(GoalSeek::CheckVariablesAndGoals(model, *VqkManager, text));
    EXPECT_EQ(text, COMPDATA::GetJunctionTypeName(1) + " junction 1 has more than two pipes. Cannot use as a goal.");
    // With the flow goal switched off, the pressure goal is checked alone. The same text is handed
    // in again on purpose: it still holds the refusal, so finding it empty shows that the check
    // starts it afresh.
    VqkManager->GoalObj(1)->Apply = false;
    EXPECT_TRUE(GoalSeek::CheckVariablesAndGoals(model, *VqkManager, text));
    EXPECT_EQ(text, "");
}

// The row's type serves twice, as the type of the junction added and as the kind of the goal set
// on it.
TEST_F(GoalSeekChecks, JunctionGoalsAreRefusedByTheWayTheJunctionWorks) {
    struct Case {
        const char* name;
        int16_t type, parameter;
        std::function<void(CJctCommon&)> model;
        std::string reason;
    };
    // Rows with an empty function again use the defaults: a new control valve holds a pressure and
    // has no open percent table, a new heat exchanger has an assigned heat rate, and a new
    // compressor runs on a curve without a controller.
    const Case cases[] = {
        {"flow goal on a flow control valve", 9, 0, [](CJctCommon& j) { as<CJctControlValve>(j).ValveType = ControlValveKind::FCV; },
         "has a goal for flow while the valve itself is a flow control valve. This type of goal only works with pressure "
         "control valves."},
        {"pressure goal on a pressure reducing valve", 9, 2, [](CJctCommon&) {},
         "has a goal for pressure/head while the valve itself is a pressure control valve. This type of goal only works "
         "with pressure drop or flow control valves."},
        {"open percent goal without a table", 9, 9, [](CJctCommon&) {},
         "has a goal for valve open percent but does not have open percent data."},
        {"flow goal on a fixed flow machine", 17, 1,
         [](CJctCommon& j) { as<CJctCompressor>(j).CompressorType(CompressorModel::FixedMassFlow); },
         "has a goal for flow but is an assigned flow type compressor/fan. This type of goal only works on non-assigned "
         "flow compressor/fans."},
        {"rise goal on a fixed rise machine", 17, 6,
         [](CJctCommon& j) { as<CJctCompressor>(j).CompressorType(CompressorModel::FixedHeadRise); },
         "has a goal for pressure/head rise but is already a fixed pressure/head rise type compressor/fan. This type of "
         "goal only works with non-fixed pressure/head rise compressor/fans."},
        {"flow goal on a curve machine", 17, 1, [](CJctCommon&) {}, ""},
        {"heat rate goal on an assigned heat rate exchanger", 15, 0, [](CJctCommon&) {},
         "has a goal for heat rate but is an assigned heat rate heat exchanger. This type of goal only works on "
         "non-assigned heat rate heat exchangers."},
    };
    int16_t number = 1;
    for (const Case& c : cases) {
        CJctCommon& jct = add(c.type, number);
        c.model(jct);
        GoalSeek::CvqkGoal& g = goal(c.type, std::to_string(number), c.parameter);
        // Finds the position for this goal alone; the refusal takes that position and not the
        // junction's number.
        g.SetObjectIndices(model);
        EXPECT_EQ(GoalSeek::GoalRefusalReason(model, g, g.ObjectIndex1), c.reason) << c.name;
        // Raised at the end of the round because the junction and its goal must carry the same
        // number.
        ++number;
    }
}

// A difference goal whose second pipe is closed gets that pipe's message after the first's, with no separator.
TEST_F(GoalSeekChecks, ADifferenceGoalListsEachClosedPipe) {
    add(2, 1), add(2, 2), add(2, 3);
    // A name in PipeClosedBy is enough to close a pipe; the special condition stays untouched.
    connect(1, 1, 2).PipeClosedBy = "user";
    connect(2, 2, 3).PipeClosedBy = "user";
    GoalSeek::CvqkGoal& g = goal(0, "1", 1);
    g.Differential = true;
    g.Object2Tag = "2";
    VqkManager->SetObjectIndices(model);
    std::string text;
    EXPECT_FALSE(GoalSeek::CheckVariablesAndGoals(model, *VqkManager, text));
    EXPECT_EQ(text, "Pipe 1 has a goal for Mass Flow Rate but it is closed and has no flow. Cannot use as a goal."
                    "Pipe 2 has a goal for Mass Flow Rate but it is closed and has no flow. Cannot use as a goal.");
}

// Goal seek checks and prepares its goals on the model it is handed: a second model whose pipe 1 is closed and
// whose run balances concentrations, beside the open model whose pipe 1 is open and whose run does not.
TEST_F(GoalSeekChecks, GoalsAreCheckedAndPreparedOnTheModelHanded) {
    add(2, 1), add(2, 2);
    connect(1, 1, 2);
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    // Copies the pipes themselves, so closing pipe 1 in the copy leaves the open model's pipe 1
    // open.
    pipes.Pipes = model.PipeList().Pipes;
    pipes.NumPipes = model.PipeList().NumPipes;
    pipes.Pipes[1].PipeClosedBy = "user";
    FilesModelModuleState& files = beside.pieces.Files;
    files.SolutionControl.ConcentrationBalance = true;
    SystemPropertiesRecord& system = beside.pieces.Fluids.SystemProperties;
    system.FluidDatabaseSource = FluidSource::ChemicalLibrary;
    // The list holds shared pointers, so both models point at the same junctions. The test tells
    // the models apart by their pipes and settings.
    beside.pieces.Junctions = model.JunctionList();
    // This model works on the pieces filled above: marks made through it are read back from them
    // below.
    const Model second = beside.model;
    // These settings belong to the open model, which outlives the test, so they are kept here and
    // put back at the end.
    const bool savedBalance = model.Files().SolutionControl.ConcentrationBalance;
    const int16_t savedSource = model.SystemProperties().FluidDatabaseSource;
    model.Files().SolutionControl.ConcentrationBalance = false;
    // Both models now name the same fluid source, which leaves the balance of concentrations as
    // the one thing that decides whether the gas is mixed.
    model.SystemProperties().FluidDatabaseSource = FluidSource::ChemicalLibrary;

    GoalSeek::CvqkGoal& g = goal(0, "1", 1);
    g.GoalValue = 100.0f;
    g.GoalValueUnits = "scfm";
    // Pipe 1 stands at position 1 in both models, so the positions found here also serve the check
    // of the open model. The marks are what tell which model was written to.
    VqkManager->SetObjectIndices(second);
    EXPECT_TRUE(pipes.Pipes[1].IsVQKGoal);
    EXPECT_FALSE(model.PipeList().Pipes[1].IsVQKGoal);
    std::string text;
    EXPECT_TRUE(GoalSeek::CheckVariablesAndGoals(model, *VqkManager, text)) << text;
    EXPECT_FALSE(GoalSeek::CheckVariablesAndGoals(second, *VqkManager, text));
    EXPECT_EQ(text, "Pipe 1 has a goal for Mass Flow Rate but it is closed and has no flow. Cannot use as a goal.");
    GoalSeek::SetupGoalSolver(second, g, text);
    EXPECT_TRUE(g.SolveGoalInUserUnits) << "the second model's run mixes the gas as it flows";
    // The same goal is prepared again for the open model, which shows that the flag is cleared as
    // well as set.
    GoalSeek::SetupGoalSolver(model, g, text);
    EXPECT_FALSE(g.SolveGoalInUserUnits);

    // EXPECT failures do not stop a test, so these lines are reached after a failed comparison
    // too.
    model.SystemProperties().FluidDatabaseSource = savedSource;
    model.Files().SolutionControl.ConcentrationBalance = savedBalance;
}

// Goals and variables find their junctions by number in the model they are handed: junction 8 is a tank at
// position 1 of a second model only, while the open model holds junction 3 there.
TEST_F(GoalSeekChecks, GoalsAndVariablesFindTheirJunctionsInTheModelHanded) {
    add(2, 3);
    testsupport::ModelOfItsOwn beside;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    // Positions start at 1, so slot 0 is filled with an empty entry. NumJcts counts the junctions
    // without it: 1 here for a list of two slots.
    junctions.Junctions.assign(1, nullptr);
    // The junction's ownership passes from the maker to the list, which frees it with the second
    // model's pieces.
    junctions.Junctions.push_back(std::shared_ptr<CJctCommon>(junction(2, 8, 1).release()));
    junctions.NumJcts = 1;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    pipes.Pipes.assign(1, CPipe{});
    const Model second = beside.model;

    GoalSeek::CvqkVariable& v = variable(2, 8, 0);
    GoalSeek::CvqkGoal& g = goal(2, "8", 0);
    // First each record finds its own position, then the manager does it for all its records and
    // marks the objects as well.
    v.SetObjectIndices(second);
    g.SetObjectIndices(second);
    EXPECT_EQ(v.ObjectIndex, 1);
    EXPECT_EQ(g.ObjectIndex1, 1);
    VqkManager->SetObjectIndices(second);
    EXPECT_TRUE(junctions.Junctions[1]->IsVQKVariable);
    EXPECT_TRUE(junctions.Junctions[1]->IsVQKGoal);
    // Position 1 of the open model holds junction 3. A position found in one model but marked in
    // the other would show up here.
    EXPECT_FALSE(model.JunctionList().Junctions[1]->IsVQKVariable);
    EXPECT_FALSE(model.JunctionList().Junctions[1]->IsVQKGoal);

    std::string text;
    EXPECT_TRUE(GoalSeek::SetupVariableSolver(second, v, text)) << text;
    EXPECT_EQ(text, "");
    // The same variable, accepted a moment ago, fails on the open model. Setup looks for junction
    // 8 in the model handed in and does not trust the position stored earlier.
    EXPECT_FALSE(GoalSeek::SetupVariableSolver(model, v, text));
    EXPECT_EQ(text, "\nJunction 8 is used as a Goal Seek & Control variable, but doesn't exist in the current scenario.\n"
                    "   Cannot use it as a Goal Seek & Control variable.");
}

// Pipe goals find their pipes by number in the model they are handed: pipes 9 and 7 stand at positions 1 and 2 of
// a second model, while the open model's pipes 1 and 2 carry other numbers.
TEST_F(GoalSeekChecks, PipeGoalsFindTheirPipesInTheModelHanded) {
    add(2, 1), add(2, 2);
    connect(1, 1, 2);
    connect(2, 2, 1);
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    pipes.Pipes.assign(3, CPipe{});
    // The numbers run against the positions, 9 at position 1 and 7 at position 2, so a mix-up of
    // number and position cannot pass unnoticed.
    for (int16_t p : {1, 2}) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        pipe.PipeIndex = p;
        // SuspendUpdates returns the state it replaces, which is put back after the renumbering.
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(p == 1 ? 9 : 7);
        pipe.SuspendUpdates(was);
    }
    pipes.NumPipes = 2;
    beside.pieces.Junctions = model.JunctionList();
    const Model second = beside.model;

    GoalSeek::CvqkGoal& g = goal(0, "7", 1);
    g.Differential = true;
    g.Object2Tag = "9";
    g.SetObjectIndices(second);
    // Goal pipe "7" is found at position 2 and the second pipe "9" at position 1.
    EXPECT_EQ(g.ObjectIndex1, 2);
    EXPECT_EQ(g.ObjectIndex2, 1);
    g.SetObjectIndices(model);
    // Neither number exists in the open model. The 0 also shows that a failed search overwrites
    // the positions 2 and 1 found just before.
    EXPECT_EQ(g.ObjectIndex1, 0);
    EXPECT_EQ(g.ObjectIndex2, 0);
}

// A variable linked to a junction this scenario lacks is switched off with its message.
TEST_F(GoalSeekChecks, AVariableLinkedToAMissingJunctionIsSwitchedOff) {
    add(2, 3);
    GoalSeek::CvqkVariable& linked = variable(2, 3, 0);
    // The variable's own junction 3 exists; it is the link to junction 8 that cannot be met.
    linked.LinkTag = 8;
    std::string text;
    EXPECT_FALSE(GoalSeek::SetupVariableSolver(model, linked, text));
    EXPECT_EQ(text, "\nJunction 3 is linked to Junction 8 as a Goal Seek & Control variable,\n   but doesn't exist in the "
                    "current scenario. Cannot use it as a Goal Seek & Control variable.");
    EXPECT_FALSE(linked.Apply);
}

// A flow goal in standard cubic feet is compared in its own units while the gas is mixed as it flows, and
// converted otherwise.
TEST_F(GoalSeekChecks, AStandardFlowGoalWithMixingIsComparedInItsOwnUnits) {
    add(2, 1), add(2, 2);
    connect(1, 1, 2);
    GoalSeek::CvqkGoal& g = goal(0, "1", 1);
    g.GoalValue = 100.0f;
    g.GoalValueUnits = "scfm";
    // Both settings are kept, since the test switches them on the open model.
    const int16_t savedSource = model.SystemProperties().FluidDatabaseSource;
    const bool savedBalance = model.Files().SolutionControl.ConcentrationBalance;
    model.SystemProperties().FluidDatabaseSource = FluidSource::ChemicalLibrary;
    model.Files().SolutionControl.ConcentrationBalance = true;
    std::string text;
    GoalSeek::SetupGoalSolver(model, g, text);
    EXPECT_TRUE(g.SolveGoalInUserUnits);
    // The value to compare with stays at the 100 entered, with no conversion from scfm.
    EXPECT_FLOAT_EQ(g.GoalValueSolver, 100.0f);
    model.Files().SolutionControl.ConcentrationBalance = false;
    // The flag was just set by the call above, so this shows that preparing the goal again resets
    // it.
    GoalSeek::SetupGoalSolver(model, g, text);
    EXPECT_FALSE(g.SolveGoalInUserUnits);
    model.SystemProperties().FluidDatabaseSource = savedSource;
    model.Files().SolutionControl.ConcentrationBalance = savedBalance;
}

// Bounds are in the units of the junction's own input: a tank temperature's lower bound in deg. C reaches the solve
// in degrees Rankine, its unset upper bound as the unset marker.
TEST_F(GoalSeekChecks, ATemperatureBoundInCelsiusReachesTheSolveInRankine) {
    CJctTank& tank = as<CJctTank>(add(2, 3));
    // The variable has no units of its own here: its bound of 20 is read in the units given to the
    // tank's temperature.
    tank.Temperature = 25.0f;
    tank.TemperatureUnits = "deg. C";
    GoalSeek::CvqkVariable& v = variable(2, 3, 1);
    v.BoundLower = 20.0f;
    GoalSeek::SetupBoundsSolver(model, *VqkManager);
    // (20 + 273.15) * 1.8 = 527.67 degrees Rankine. The tolerance leaves room for the rounding of
    // a float of that size.
    EXPECT_NEAR(v.BoundLowerSolver, (20.0 + 273.15) * 1.8, 1e-3);
    EXPECT_FLOAT_EQ(v.BoundUpperSolver, GoalSeek::kUnsetBound);
}

// A curve compressor's head and pressure rises are no inputs of its: their bounds are left untouched (there are no
// units to take them in, and no box says so) and the check refuses the variables before any run.
TEST_F(GoalSeekChecks, ARiseOfACurveCompressorIsRefusedBeforeItsBoundsAreConverted) {
    // Stands in for the user and records the messages, so the test can prove that no box was
    // shown.
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped{answers};
    as<CJctCompressor>(add(17, 4)).CompressorType(CompressorModel::Curve);
    // Two variables on the same machine, parameters 2 and 5, which a fixed head rise and a fixed
    // pressure rise would allow and a curve does not.
    for (int16_t rise : {2, 5}) {
        GoalSeek::CvqkVariable& v = variable(17, 4, rise);
        v.BoundLower = 1.0f;
        v.BoundUpper = 50.0f;
    }
    GoalSeek::SetupBoundsSolver(model, *VqkManager);
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
    for (int16_t i : {1, 2}) {
        EXPECT_FALSE(GoalSeek::CanVaryInput(*model.JunctionAt(1), VqkManager->VariableObj(i)->ParameterType));
        // The solver's bound equals the 1 that was entered, so it was not converted.
        EXPECT_FLOAT_EQ(VqkManager->VariableObj(i)->BoundLowerSolver, 1.0f);
    }
    std::string text;
    EXPECT_FALSE(GoalSeek::CheckVariablesAndGoals(model, *VqkManager, text));
    const std::string type = COMPDATA::GetJunctionTypeName(17);
    EXPECT_EQ(text, type + " junction 4 is not a fixed head rise compressor/fan. Cannot use as a VQK variable.\n" + type +
                        " junction 4 is not a fixed pressure rise compressor/fan. Cannot use as a VQK variable.\n");
    // The machine's speed is its input.
    EXPECT_TRUE(GoalSeek::CanVaryInput(*model.JunctionAt(1), 0));
}

// Groups by their members: 1 has a subgroup, 2 pipes and junctions, 3 two junction types, 4 nothing.
class ChecksWorkspace final : public WorkspaceModel {
public:
    int16_t PipeShowOnWorkspace(int16_t) const override { return 1; }
    int16_t PipeNumVerticies(int16_t) const override { return 0; }
    float PipeXwksp(int16_t, int16_t) const override { return 0.0f; }
    float PipeYwksp(int16_t, int16_t) const override { return 0.0f; }
    int16_t NumJcts() const override { return 2; }
    int16_t GetPipeIndexByNumber(int16_t number) const override { return number; }
    int16_t GetJctIndexByNumber(int16_t number) const override { return number; }
    // Junction 1 is of type 2 and any other of type 8, which gives a group holding junctions 1 and
    // 2 two different types.
    int16_t JctType(int16_t index) const override { return index == 1 ? 2 : 8; }
    // Group 1 also has no pipes or junctions, so the subgroup reason expected for it shows that
    // subgroups are asked about before emptiness.
    int16_t GroupNumSubGroups(int16_t group) const override { return group == 1 ? 1 : 0; }
    int16_t GroupNumPipes(int16_t group) const override { return group == 2 ? 1 : 0; }
    // Groups 2 and 3 hold junctions 1 and 2. Group 2 has a pipe besides, and group 3 has junctions
    // alone, so that it gets as far as the comparison of types.
    int16_t GroupNumJcts(int16_t group) const override { return group == 2 || group == 3 ? 2 : 0; }
    int16_t GroupPipeTag(int16_t, int16_t) const override { return 1; }
    int16_t GroupJctTag(int16_t, int16_t j) const override { return j; }
};

TEST_F(GoalSeekChecks, GroupGoalsNeedAUsableGroup) {
    ChecksWorkspace workspace;
    // The group check takes a group number and no model, so the groups reach it through this link,
    // which lasts until the end of the test.
    Link<WorkspaceModel>::Scoped link{&workspace};
    // These goals stay outside the manager: for a group, the kind of goal and the position handed
    // in are what select the reason.
    GoalSeek::CvqkGoal maxMin;
    maxMin.ObjectType = GoalSeek::kGroupMaxMinGoal;
    GoalSeek::CvqkGoal sum;
    sum.ObjectType = GoalSeek::kGroupSumGoal;
    EXPECT_EQ(GoalSeek::GoalRefusalReason(model, maxMin, 1), "has subgroups, which are not allowed in goal seek and control.");
    EXPECT_EQ(GoalSeek::GoalRefusalReason(model, maxMin, 2),
              "is based on a Group which has both pipes and junctions. This type of goal only works with Groups which "
              "have either all pipes or all junctions of the same type.");
    EXPECT_EQ(GoalSeek::GoalRefusalReason(model, maxMin, 3),
              "is based on a Group which has multiple types of junctions. This type of goal only works with Groups "
              "which have all the same type of junction.");
    EXPECT_EQ(GoalSeek::GoalRefusalReason(model, maxMin, 4), "does not have any pipes or junctions.");
    // A sum adds over pipes and junctions of any types.
    EXPECT_EQ(GoalSeek::GoalRefusalReason(model, sum, 2), "");
    EXPECT_EQ(GoalSeek::GoalRefusalReason(model, sum, 3), "");
    EXPECT_EQ(GoalSeek::GoalRefusalReason(model, sum, 4), "does not have any pipes or junctions.");
}

}  // namespace goalseekcheckstest
