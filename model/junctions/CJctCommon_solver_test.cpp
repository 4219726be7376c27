/*
 * Exercises the run-time members of CJctCommon on junctions whose type object is a test double,
 * then the Model Data lists and the backup of pipes and junctions. JctRunTest registers the
 * doubles with the type factory, and its run() reaches the one behind a junction so that a test
 * can set its inputs and read what was passed on. BackupTest builds on that fixture by filling the
 * model's junction and pipe lists, which it has to empty again. Positions in those lists start at
 * 1, as do message, fluid, constraint and parameter numbers.
 */
#include "model/junctions/CJctCommon.h"

#include <gtest/gtest.h>

#include "model/junctions/CBackup.h"
#include "model/junctions/JctRunTestTypes.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

namespace {

// Registers the test type under codes 2, 8, 9 and 17. The registrations are held in scoped_ so
// that they last as long as the fixture, since junctions are made from them inside the tests.
class JctRunTest : public JunctionTest {
protected:
    JctRunTest() {
        add<2>();
        add<8>();
        add<9>();
        add<17>();
    }
    // Empties the model-wide message list, so that the messages one test files there can't be
    // counted by another.
    ~JctRunTest() override { junctionList.ModelTransientMessages.clear(); }
    template <int16_t Code>
    void add() {
        scoped_.push_back(std::make_unique<JctTypeFactory::Scoped>(Code, &MakeRunTestType<Code>));
    }
    // The junction must have a type object made by MakeRunTestType, because the result of the cast
    // is dereferenced directly. That holds for the four registered codes unless a test registers
    // another type over them.
    static CJctRunTestType& run(const CJctCommon& jct) {
        return *dynamic_cast<CJctRunTestType*>(jct.SpecificJunctionType());
    }
    std::vector<std::unique_ptr<JctTypeFactory::Scoped>> scoped_;
};

TEST_F(JctRunTest, TransientUpdateTakesTheSolverCondition) {
    auto jct = junction(8);
    jct->SpecialCondition(0);
    jct->SpecialConditionSolver = 2;
    jct->TransientUpdate();
    EXPECT_EQ(jct->SpecialConditionForTimeStep, 2);
    // The condition is copied, not moved: the solver's value has to survive the update.
    EXPECT_EQ(jct->SpecialConditionSolver, 2);
}

TEST_F(JctRunTest, GeneralConstraintsAreNotThoseOfControlValvesAndCompressors) {
    for (int16_t jctType : {2, 8, 9, 17}) {
        SCOPED_TRACE(jctType);
        auto jct = junction(jctType);
        EXPECT_FALSE(jct->JctUsesGeneralConstraints());
        run(*jct).JctHasConstraints = true;
        // The flag is set on all four types, so a false answer for 9 and 17 comes from the type
        // code alone.
        EXPECT_EQ(jct->JctUsesGeneralConstraints(), jctType == 2 || jctType == 8);
    }
}

TEST_F(JctRunTest, ConstraintStatusTableBounds) {
    auto jct = junction(8);
    CJctRunTestType& type = run(*jct);
    // The type has no constraints yet, so this reset makes only the placeholder table and the
    // write after it is dropped.
    jct->ResetContinousConstraintStatus(2);
    jct->ContinousConstraintStatus(1, 1, 4);
    EXPECT_EQ(jct->ContinousConstraintStatus(1, 1), 0);  // no constraints: nothing is kept
    type.JctHasConstraints = true;
    type.Constraints = {"A", "B"};
    // The table gets its size from the reset alone, so a second one is needed once the type has
    // constraints. Two parameters and two constraints now give a 3 by 3 table.
    jct->ResetContinousConstraintStatus(2);
    jct->ContinousConstraintStatus(2, 2, 5);
    EXPECT_EQ(jct->ContinousConstraintStatus(2, 2), 5);
    // The pairs are constraint, then parameter. {3, 1} passes the two constraints and {1, 3} the
    // two parameters, while {0, 1} and {1, 0} name the unused column and row.
    const std::pair<int16_t, int16_t> outside[] = {{0, 1}, {3, 1}, {1, 0}, {1, 3}, {-1, -1}};
    for (const auto& [c, p] : outside) {
        jct->ContinousConstraintStatus(c, p, 9);
        EXPECT_EQ(jct->ContinousConstraintStatus(c, p), 0) << c << "," << p;
    }
    // A constraint added after the reset has no row yet.
    type.Constraints.push_back("C");
    // Constraint 3 now passes the check against the type's count, but the rows still have columns
    // 0 to 2, so only the check on the row's width stops the write.
    jct->ContinousConstraintStatus(3, 1, 9);
    EXPECT_EQ(jct->ContinousConstraintStatus(3, 1), 0);
    // A reset for no parameters falls back to the 2 by 2 placeholder, which has no row 2, so the 5
    // stored earlier is gone.
    jct->ResetContinousConstraintStatus(0);
    EXPECT_EQ(jct->ContinousConstraintStatus(2, 2), 0);
}

TEST_F(JctRunTest, ConcentrationsSaveAndRestore) {
    auto jct = junction(2);
    jct->InitializeConcentrations(2);
    jct->OutputConc(1, 0.4);
    jct->OutputConc(2, 0.6);
    // Only two concentrations were set up, so the value for a third is ignored and reads back as
    // 0.
    jct->OutputConc(3, 0.9);
    EXPECT_EQ(jct->OutputConc(3), 0.0);
    EXPECT_EQ(jct->OutputConc(0), 0.0);
    jct->SaveRestoreConcentrations(0);
    jct->OutputConc(1, 0.1);
    // The saved copy keeps 0.4 although the live value has moved on to 0.1.
    EXPECT_EQ(jct->GetSavedConc(1), 0.4);
    jct->SaveRestoreConcentrations(1);
    EXPECT_EQ(jct->OutputConc(1), 0.4);
    // An unknown action must leave the live values as they are.
    jct->SaveRestoreConcentrations(7);
    EXPECT_EQ(jct->OutputConc(2), 0.6);
    // Zeroing works on the saved copy, so it shows in the live values only after the restore on
    // the next line.
    jct->SaveRestoreConcentrations(2);
    jct->SaveRestoreConcentrations(1);
    EXPECT_EQ(jct->OutputConc(1), 0.0);
    EXPECT_EQ(jct->OutputConc(2), 0.0);
}

TEST_F(JctRunTest, StatesByType) {
    for (int16_t jctType : {2, 8, 9, 17}) {
        SCOPED_TRACE(jctType);
        auto jct = junction(jctType);
        jct->PutJctState(3);
        // Code 2 has no state: the 3 is neither kept by the junction nor passed to its type
        // object, which the next check confirms.
        EXPECT_EQ(jct->GetJctState(), jctType == 2 ? 0 : 3);
        EXPECT_EQ(run(*jct).state, jctType == 2 ? 0 : 3);
    }
}

// Two junctions, numbered 4 and 9, write to one model list while each keeps its own messages, so
// the number in the model's entry is what tells the entries apart.
TEST_F(JctRunTest, RunMessagesGoToTheJunctionAndTheModel) {
    auto a = junction(2, 4, 1);
    auto b = junction(8, 9, 2);
    a->AddTransientMessage("first", 1.5f, junctionList.ModelTransientMessages);
    b->AddTransientMessage("second", 2.5f, junctionList.ModelTransientMessages);
    EXPECT_EQ(a->NumTransientMessages(), 1);
    EXPECT_EQ(b->TransientMessages(1), "second");
    EXPECT_EQ(b->TransientMessageTime(1), 2.5f);
    EXPECT_EQ(b->TransientMessages(2), "");
    ASSERT_EQ(junctionList.ModelTransientMessages.size(), 2u);
    EXPECT_EQ(junctionList.ModelTransientMessages[0].JctNumber, 4);
    EXPECT_EQ(junctionList.ModelTransientMessages[1].JctNumber, 9);
    EXPECT_EQ(junctionList.ModelTransientMessages[1].Time, 2.5f);
    // Clearing the junction's messages doesn't reach the model's list, which still holds both
    // entries.
    a->ClearTransientMessages();
    EXPECT_EQ(a->NumTransientMessages(), 0);
    EXPECT_EQ(junctionList.ModelTransientMessages.size(), 2u);
    // A junction of a model held apart files its message in that model's list, not the open model's.
    std::vector<ModelTransientMessage> heldModels;
    // The junction's own list goes on counting, so this is its message 2, while the list handed in
    // starts with it.
    b->AddTransientMessage("third", 3.5f, heldModels);
    EXPECT_EQ(b->TransientMessages(2), "third");
    ASSERT_EQ(heldModels.size(), 1u);
    EXPECT_EQ(heldModels[0].JctNumber, 9);
    EXPECT_EQ(heldModels[0].Time, 3.5f);
    EXPECT_EQ(junctionList.ModelTransientMessages.size(), 2u);
}

// Answers the goal-seek questions from two public fields, so a test can switch goal seeking on and
// choose the variables without a solver. It starts switched off.
class FakeGoalSeekState : public JctGoalSeek {
public:
    bool inUse = false;
    std::vector<std::pair<int16_t, int16_t>> variables;
    bool GoalSeekInUse() const override { return inUse; }
    std::vector<std::pair<int16_t, int16_t>> AppliedJunctionVariables() const override { return variables; }
};

TEST_F(JctRunTest, SpecialSymbolsAndGoalSeekVariables) {
    FakeGoalSeekState goalSeek;
    goalSeek.variables = {{5, 2}, {6, 3}};
    // The link holds a plain pointer to the local object, so goalSeek is declared first and
    // outlives the scope.
    Link<JctGoalSeek>::Scoped scope(&goalSeek);
    auto jct = junction(8, 5, 1);
    jct->SpecialCondition(0);
    jct->IsVQKVariable = true;
    // The junction is marked as a variable and has no special condition; goal seeking not being in
    // use is what keeps the symbols off.
    EXPECT_FALSE(jct->SpecialSymbolsExist());
    goalSeek.inUse = true;
    EXPECT_TRUE(jct->SpecialSymbolsExist());
    // Index 0 ends SpecialSymbolsExist before anything else is asked. IsVQKVariableTypeUsed goes
    // by the junction's number, 5, and so still finds its pair {5, 2}; type 3 belongs to junction
    // 6.
    jct->JctIndex(0);
    EXPECT_FALSE(jct->SpecialSymbolsExist());
    EXPECT_TRUE(jct->IsVQKVariableTypeUsed(2));
    EXPECT_FALSE(jct->IsVQKVariableTypeUsed(3));
}

TEST_F(JctRunTest, ClearingResultsAndKeptValues) {
    auto jct = junction(8);
    jct->OutputPressureStag = 10.0;
    jct->OutputTemperatureStag = 500.0;
    // The save has to come before ClearOutput, which zeroes the live pressure and temperature.
    jct->SaveRecentOutputToTempVars();
    jct->OutputMassFlowAcc = 3.0;
    jct->JctEqnNumber = 4;
    jct->ClearOutput();
    EXPECT_EQ(jct->OutputPressureStag, 0.0);
    EXPECT_EQ(jct->OutputMassFlowAcc, 0.0);
    EXPECT_EQ(jct->JctEqnNumber, 0);
    // The type object is told to clear its accumulated output exactly once for each ClearOutput.
    EXPECT_EQ(run(*jct).accumulatedClears, 1);
    jct->LoadRecentOutputFromTempVars();
    EXPECT_EQ(jct->OutputPressureStag, 10.0);
    EXPECT_EQ(jct->OutputTemperatureStag, 500.0);
}

// The tank's own Model Data groups for the list tests.
class CJctMDTestType : public CJctGenericTestType {
public:
    CJctMDTestType() : CJctGenericTestType(2) {}
    // These five follow the five defaults set in the test, which is how the list comes to 10
    // entries.
    std::vector<int16_t> DefaultMDParams() const override { return {103, 105, 106, 107, 108}; }
};

TEST_F(JctRunTest, ModelDataListsOnTheTemplate) {
    // Takes the place of the fixture's registration for code 2, and comes before CreateTemplateJct
    // so that the template's object for that code is this type.
    JctTypeFactory::Scoped tank(2, [] { return std::unique_ptr<CJctType>(std::make_unique<CJctMDTestType>()); });
    CreateTemplateJct();
    CJctCommon& proto = *JunctionsProgramState().TemplateJct;
    proto.TypedObject(2)->SetMDDefaults({2, 9, 5, 6, 3}, 5, 0);
    // The first number is the count of the entries that follow: 5 set here plus 5 from the type.
    EXPECT_EQ(proto.BuildMDParams(2), "10,2,9,5,6,3,103,105,106,107,108");
    EXPECT_EQ(proto.BuildMDParams(18), "0");
    // Takes the copy that the later resets go back to, so it must precede the edits.
    proto.MakeTempMDSettings(0);
    proto.SetMDParam(2, 112, true);
    // Adding a parameter already in the list doesn't repeat it. With 112 added at the end and 9
    // and 108 removed, the count is 10 + 1 - 2 = 9.
    proto.SetMDParam(2, 112, true);
    proto.SetMDParam(2, 9, false);
    proto.SetMDParam(2, 108, false);
    EXPECT_EQ(proto.BuildMDParams(2), "9,2,5,6,3,103,105,106,107,112");
    proto.ResetMDToTempSettings(0, false);
    EXPECT_EQ(proto.BuildMDParams(2), "10,2,9,5,6,3,103,105,106,107,108");
    // A second cancel still finds the copy; dropping it leaves the list alone.
    proto.ClearAllMDParams(2);
    proto.ResetMDToTempSettings(2, false);
    EXPECT_EQ(proto.TypedObject(2)->NumMDParams(), 10);
    // With true the copy is dropped instead of being put back, so the reset two lines down finds
    // nothing and the cleared list stays empty.
    proto.ResetMDToTempSettings(0, true);
    proto.ClearAllMDParams(2);
    proto.ResetMDToTempSettings(2, false);
    EXPECT_EQ(proto.BuildMDParams(2), "0");
    proto.SetMDParam(2, 103, true);
    auto jct = junction(2);
    // A new junction gets the template's current list for its type, by now the single entry 103.
    jct->TransferMDSettings();
    EXPECT_EQ(jct->SpecificJunctionType()->NumMDParams(), 1);
    EXPECT_EQ(jct->SpecificJunctionType()->MDParam(1), 103);
}

// The pipes are the junction's model's, handed: the model in use has none.
TEST_F(JctRunTest, ReducedBaseAreaBecomesTheReferredPipesDiameter) {
    // The fake pipe link must know both numbers before AddPipe uses them. The diameters are set
    // only in modelPipes, so a correct result can come from nowhere else.
    for (int16_t number : {1, 2}) pipes.add(number);
    PipeListModuleState modelPipes;
    modelPipes.Pipes.assign(3, CPipe{});
    modelPipes.NumPipes = 2;
    modelPipes.Pipes[1].ID(0.25f);
    modelPipes.Pipes[1].IDUnits("feet");
    modelPipes.Pipes[2].ID(6.0f);
    modelPipes.Pipes[2].IDUnits("inches");
    ASSERT_EQ(modelPipes.Pipes[2].IDUnits(), "inches");
    ASSERT_EQ(pipeList.NumPipes, 0);
    struct Case {
        int16_t jctType;
        int16_t kind;
        bool converts;
    };
    // Kind 4 refers to the first connected pipe and kind 5 to the second. The last two cases stay
    // as they are: kind 2 refers to no pipe, and code 2 is not among the junction types converted.
    const Case cases[] = {{8, 4, true}, {8, 5, true}, {8, 2, false}, {2, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jctType * 10 + c.kind);
        auto jct = junction(c.jctType);
        jct->AddPipe(1, false, false);
        jct->AddPipe(-2, false, false);
        CJctRunTestType& type = run(*jct);
        type.BaseAreaCode = c.kind;
        jct->ConvertReduceBaseArea(modelPipes);
        const CPipe& pipe = modelPipes.Pipes[static_cast<size_t>(jct->PipeIndex(c.kind == 4 ? 1 : 2))];
        EXPECT_EQ(type.BaseAreaCode, c.converts ? 3 : c.kind);
        EXPECT_EQ(type.BaseAreaUnitsText, c.converts ? pipe.IDUnits() : "None");
        // The value is expected in the pipe's own units, not in feet: 6 for the pipe in inches,
        // 0.25 for the one in feet.
        const double expected = pipe.IDUnits() == "inches" ? 6.0 : 0.25;
        EXPECT_FLOAT_EQ(type.BaseArea, c.converts ? static_cast<float>(expected) : 0.0f);
    }
}

// Puts a junction of code 2 and one of code 8 at positions 1 and 2, together with two pipes, so
// that a backup has something of both kinds to save.
class BackupTest : public JctRunTest {
protected:
    BackupTest() {
        for (int16_t number : {1, 2}) pipes.add(number);
        if (junctionList.Junctions.size() < 3) junctionList.Junctions.resize(3);
        for (int16_t i = 1; i <= 2; ++i) {
            // The list shares ownership of its junctions, so the object is released from its first
            // owner and handed to a shared_ptr.
            junctionList.Junctions[static_cast<size_t>(i)] = std::shared_ptr<CJctCommon>(junction(i == 1 ? 2 : 8, i, i).release());
            // Appending relies on the list holding only its unused slot 0 beforehand, so that the
            // pipes land at 1 and 2.
            pipeList.Pipes.emplace_back();
        }
        junctionList.NumJcts = 2;
        pipeList.NumPipes = 2;
    }
    // Runs before the base fixture is destroyed, so the saved copies and the junctions go while
    // the type registrations still exist. The lists are left with no counted items and the pipe
    // list with its slot 0.
    ~BackupTest() override {
        JunctionsProgramState().Backup.ReleaseObjects(2);
        junctionList.Junctions[1].reset();
        junctionList.Junctions[2].reset();
        junctionList.NumJcts = 0;
        pipeList.Pipes.assign(1, CPipe{});
        pipeList.NumPipes = 0;
    }
};

TEST_F(BackupTest, RestoringJunctionsLeavesThePipeCopies) {
    CJctCommon& tank = *junctionList.Junctions[1];
    run(tank).TypeValue = 5.0f;
    tank.DesignFactor = 1.5f;
    tank.ServiceUnits = "months";
    tank.AddPipe(1, false, false);
    pipeList.Pipes[1].Locked = CPipe::kPipeLocked;
    // Level 2 saves pipes and junctions together. The levels used later take them separately: 1
    // for junctions, 0 for pipes.
    JunctionsProgramState().Backup.SaveObjects(pipeList, junctionList, 2);
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedPipes(), 2);
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedJcts(), 2);
    run(tank).TypeValue = 7.0f;
    tank.DesignFactor = 3.0f;
    tank.ServiceUnits = "days";
    tank.AddPipe(2, false, false);
    pipeList.Pipes[1].Locked = 0;
    // Restores the junctions and uses up their copies, while the pipe copies stay available for a
    // later restore. The pipe unlocked just before must therefore remain unlocked for now.
    JunctionsProgramState().Backup.RestoreObjects(pipeList, junctionList, nullptr, 1);
    EXPECT_EQ(run(tank).TypeValue, 5.0f);
    EXPECT_EQ(tank.DesignFactor, 1.5f);
    EXPECT_EQ(tank.ServiceUnits, "months");
    // Level 2 leaves the live connections as they are.
    EXPECT_EQ(tank.NumberOfPipes(), 2);
    EXPECT_EQ(tank.Number(), 1);
    EXPECT_EQ(pipeList.Pipes[1].Locked, 0);
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedJcts(), 0);
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedPipes(), 2);
    JunctionsProgramState().Backup.RestoreObjects(pipeList, junctionList, nullptr, 0);
    EXPECT_EQ(pipeList.Pipes[1].Locked, CPipe::kPipeLocked);
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedPipes(), 0);
}

TEST_F(BackupTest, ASnapshotOfAnotherModelGoesBackIntoThatModel) {
    PipeListModuleState otherPipes;
    // The new pipe lands at position 1, after the unused slot 0, which is where the checks below
    // look for it.
    otherPipes.Pipes.emplace_back().Locked = CPipe::kPipeLocked;
    otherPipes.NumPipes = 1;
    JunctionsModelModuleState otherJcts;
    otherJcts.Junctions[1] = std::shared_ptr<CJctCommon>(junction(2, 7, 1).release());
    otherJcts.NumJcts = 1;
    otherJcts.Junctions[1]->DesignFactor = 4.0f;
    junctionList.Junctions[1]->DesignFactor = 1.0f;

    // A backup of its own keeps the program's one out of this test. The lists handed to it decide
    // which model is saved and which is restored.
    CBackup backup;
    backup.SaveObjects(otherPipes, otherJcts, 2);
    EXPECT_EQ(backup.NumSavedPipes(), 1);
    EXPECT_EQ(backup.NumSavedJcts(), 1);
    otherPipes.Pipes[1].Locked = 0;
    otherJcts.Junctions[1]->DesignFactor = 6.0f;
    backup.RestoreObjects(otherPipes, otherJcts, nullptr, 2);
    EXPECT_EQ(otherPipes.Pipes[1].Locked, CPipe::kPipeLocked);
    EXPECT_EQ(otherJcts.Junctions[1]->DesignFactor, 4.0f);
    // The model in use keeps its own values.
    EXPECT_EQ(pipeList.Pipes[1].Locked, 0);
    // A restore into the wrong model would have left 4 here.
    EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 1.0f);
    otherJcts.Junctions[1].reset();
}

TEST_F(BackupTest, TypeThreeDoesNothing) {
    JunctionsProgramState().Backup.SaveObjects(pipeList, junctionList, 3);
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedPipes() + JunctionsProgramState().Backup.NumSavedJcts(), 0);
    // Level 1 makes real junction copies, so that the restore and release with type 3 have
    // something they could wrongly use or drop.
    JunctionsProgramState().Backup.SaveObjects(pipeList, junctionList, 1);
    junctionList.Junctions[1]->DesignFactor = 9.0f;
    JunctionsProgramState().Backup.RestoreObjects(pipeList, junctionList, nullptr, 3);
    JunctionsProgramState().Backup.ReleaseObjects(3);
    // Still the edited value, so nothing was restored, and the two copies counted next show that
    // nothing was released.
    EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 9.0f);
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedJcts(), 2);
    JunctionsProgramState().Backup.ReleaseObjects(1);
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedJcts(), 0);
}

}  // namespace
