/*
 * Exercises how a junction copies itself at each copy level, prepares itself for a solver run, and
 * writes and reads its archive text. Each test builds junctions through one fixture, which
 * registers test types whose inner state can be read back, then compares a filled junction with a
 * fresh one after a single operation. Raw data exists twice, once handed in and once behind the
 * pipe link, so a read through the wrong one shows up as a different number. The tests that place
 * entries in the fixture's junction list take them out before ending. The last test replaces the
 * solver's flow link with a fake and compares the results with a hand formula.
 */
#include "model/junctions/CJctCommon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/CRawDataManager.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JctRunTestTypes.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionsState.h"

namespace {

// Fixture for the copy, set-up and archive tests. A type code must be registered here before a
// test builds a junction of it and reaches its state through run().
class JctCopyTest : public JunctionTest {
protected:
    JctCopyTest() {
        for (int16_t number : {1, 2, 3, 4}) pipes.add(number);
        add<1>();
        add<2>();
        add<7>();
        add<8>();
        add<9>();
        add<10>();
        add<17>();
        add<21>();
    }
    template <int16_t Code>
    void add() {
        // The registration object is kept in scoped_, so it lives as long as the fixture and
        // outlasts the junctions that a test holds as locals.
        scoped_.push_back(std::make_unique<JctTypeFactory::Scoped>(Code, &MakeRunTestType<Code>));
    }
    // A set of one Y column over two points, the last at `lastY`.
    static void addSet(CRawDataManager& rawData, const std::string& key, float lastY) {
        auto set = rawData.RawDataSet(rawData.CreateRawDataSet(key));
        // The first point is fixed at (1, 3) and the last at (2, lastY). A test can therefore tell
        // a read of the last point from a read of the first, as long as it passes a lastY other
        // than 3.
        set->ResetNumYGroups(1);
        set->AddXYData(1.0f, 3.0f, 1, 0);
        set->AddXYData(2.0f, lastY, 1, 0);
    }
    // The raw data of the junctions' model, which the copies and the set-up are handed.
    CRawDataManager rawData_;
    // The sets the junctions' pipe link answers: a second door to a model's raw data, whose sets of the same
    // names the code handed rawData_ must not read.
    CRawDataManager& linkedRawData() {
        pipes.rawData = &linkedRawData_;
        return linkedRawData_;
    }
    // pipes is declared outside this class and outlives linkedRawData_, so the pointer is cleared
    // before that member is destroyed; otherwise it would dangle.
    ~JctCopyTest() override { pipes.rawData = nullptr; }
    CRawDataManager linkedRawData_;

    static CJctRunTestType& run(const CJctCommon& jct) {
        // The cast gives null for a type object that is not a CJctRunTestType, and the result is
        // dereferenced unchecked. Call this only on junctions whose code was registered with
        // MakeRunTestType.
        return *dynamic_cast<CJctRunTestType*>(jct.SpecificJunctionType());
    }
    // A source junction whose every copied field differs from a fresh junction's.
    std::unique_ptr<CJctCommon> source(int16_t jctType) {
        // Number 7 differs from the numbers the copy targets get, so a copied number can be told
        // from a kept one. When a field is added to the copy, give it a value here that no fresh
        // junction has, or the level checks cannot notice it.
        auto jct = junction(jctType, 7, 1);
        // The load flag is on only while the name is set, and off again before the pipes are
        // added. The level test later expects the flag to be off on the target.
        jct->SetLoadFlagForObj(true);
        jct->Name("Source");
        jct->SetLoadFlagForObj(false);
        jct->AddPipe(1, false, false);
        jct->AddPipe(-2, false, false);
        jct->ImageLeft(100.0f);
        jct->IconIndex = 4;
        jct->Defined = true;
        jct->Elevation(12.0f);
        jct->DesignFactor = 2.5f;
        jct->SpecialCondition(2);
        jct->ModelStatus = 1;
        jct->JctClosedBy = "closed";
        jct->WorkspaceID = 3;
        jct->ShowInOutput = false;
        jct->Notes = "notes";
        jct->ImageIndex = 9;
        jct->CustomName = "Lib";
        jct->ServiceUnits = "months";
        run(*jct).TypeValue = 42.0f;
        return jct;
    }
    std::vector<std::unique_ptr<JctTypeFactory::Scoped>> scoped_;
};

TEST_F(JctCopyTest, CopyLevelsCarryTheirFields) {
    // One row per copy level. A true column means the target must end with the source's value, a
    // false one that it must not, because the checks compare the two truths for equality. A level
    // that carries too much fails just as one that carries too little.
    struct Case {
        int16_t level;
        bool type, number, pipes, image, defined, closedBy, workspace, typeData, common;
    };
    // Levels 0 and 1 carry each column, 2 leaves out the pipes, and 3 also leaves out the number.
    // Levels 5 and 7 share one pattern, as do 6 and 8, which take only the type's own data. Level
    // 9 is the reverse of those two: type and number arrive, but no type data.
    const Case cases[] = {
        {0, true, true, true, true, true, true, true, true, true},
        {1, true, true, true, true, true, true, true, true, true},
        {2, true, true, false, true, true, true, true, true, true},
        {3, true, false, false, true, true, true, true, true, true},
        {4, false, false, false, true, false, false, true, false, true},
        {5, true, false, false, false, true, false, false, true, true},
        {7, true, false, false, false, true, false, false, true, true},
        {6, false, false, false, false, false, false, false, true, false},
        {8, false, false, false, false, false, false, false, true, false},
        {9, true, true, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto from = source(2);
        // Level 4 keeps the target's own type: a different one shows it.
        auto to = junction(c.level == 4 ? 8 : 2, 3, 2);
        to->CopyMeFrom(*from, c.level, nullptr);
        // Targets other than level 4's start as type 2 already, so this holds for levels 6 and 8
        // although their column is false. Only the level 4 row starts from another type, 8, and
        // there the check proves that the type was kept.
        EXPECT_EQ(to->JctType == 2, c.type || c.level == 6 || c.level == 8);
        EXPECT_EQ(to->Number() == 7, c.number);
        EXPECT_EQ(to->NumberOfPipes() == 2, c.pipes);
        EXPECT_EQ(to->ImageLeft() == 100.0f, c.image);
        EXPECT_EQ(to->Defined, c.defined);
        EXPECT_EQ(to->JctClosedBy == "closed", c.closedBy);
        // Three fields stand behind one column. A true row needs all three to arrive, while a
        // false row is satisfied as soon as one of them did not.
        EXPECT_EQ(to->WorkspaceID == 3 && !to->ShowInOutput && to->ImageIndex == 9, c.workspace);
        EXPECT_EQ(run(*to).TypeValue == 42.0f, c.typeData);
        EXPECT_EQ(to->DesignFactor == 2.5f && to->Notes == "notes" && to->CustomName == "Lib", c.common);
        // Name and service units follow their own rule and so have no column: each level in the
        // table carries them except 6 and 8.
        EXPECT_EQ(to->Name() == "Source", c.level != 6 && c.level != 8);
        EXPECT_EQ(to->ServiceUnits == "months", c.level != 6 && c.level != 8);
        EXPECT_FALSE(to->LoadFlag());
    }
}

TEST_F(JctCopyTest, LevelsSixAndEightHandTheTypeTheirLevel) {
    auto from = source(2);
    auto to = junction(2, 3, 2);
    to->CopyMeFrom(*from, 6, nullptr);
    EXPECT_EQ(run(*to).lastCopyLevel, 6);
    // The same target is used again on purpose: its type still remembers 6 from the first copy, so
    // reading 0 proves that the second copy reached the type and passed it 0.
    to->CopyMeFrom(*from, 8, nullptr);
    EXPECT_EQ(run(*to).lastCopyLevel, 0);
}

TEST_F(JctCopyTest, LevelNineTakesIdentityAndCostsOnly) {
    auto from = source(2);
    // The target starts as type 8, so the change to 2 is visible here, which the level table
    // cannot show for level 9.
    auto to = junction(8, 3, 2);
    to->CopyMeFrom(*from, 9, nullptr);
    EXPECT_EQ(to->JctType, 2);
    EXPECT_EQ(to->Number(), 7);
    EXPECT_EQ(to->Name(), "Source");
    EXPECT_EQ(to->ServiceUnits, "months");
    EXPECT_EQ(run(*to).TypeValue, 0.0f);
    EXPECT_FALSE(to->Defined);
}

TEST_F(JctCopyTest, LevelOneFromATeeAddsPipesAtPositionsOneAndThree) {
    auto tee = junction(7, 5, 1);
    tee->AddPipe(1, false, false);
    tee->AddPipe(3, false, false);
    tee->AddPipe(4, false, false);
    // Pipes 1, 3 and 4 fill positions 1, 2 and 3; taking out pipe 3 leaves a gap at position 2
    // with pipe 4 still at position 3. A copy that stopped at the first empty position would lose
    // pipe 4. The two assertions make sure the gap really exists before the copy is judged.
    tee->RemovePipe(3);
    ASSERT_EQ(tee->PipeNumber(2), 0);
    ASSERT_NE(tee->PipeNumber(3), 0);
    auto copy = junction(7, 6, 2);
    copy->CopyMeFrom(*tee, 1, nullptr);
    EXPECT_EQ(copy->PipeConnectedAt(tee->PipeNumber(1)), 1);
    // Only the connection itself is checked for the pipe behind the gap, not the position it gets
    // in the copy.
    EXPECT_NE(copy->PipeConnectedAt(tee->PipeNumber(3)), 0);
}

TEST_F(JctCopyTest, LevelFourOntoABranchDropsTheSecondElevation) {
    auto from = source(8);
    from->SecondElevationUsed = true;
    from->ElevationOut(20.0f);
    auto branch = junction(1, 3, 2);
    // The source has elevation 12 and outlet elevation 20. The branch takes the 12 but must come
    // out with its second elevation off and 1e31 as outlet elevation, so the 20 may not leak
    // through.
    branch->CopyMeFrom(*from, 4, nullptr);
    EXPECT_FALSE(branch->SecondElevationUsed);
    EXPECT_EQ(branch->ElevationOut(), 1e31f);
    EXPECT_EQ(branch->Elevation(), 12.0f);
    EXPECT_EQ(branch->JctType, 1);
}

TEST_F(JctCopyTest, LevelFourCarriesLossDataAndSharesTheMultipliers) {
    auto valve = source(8);
    JctPressureDropValues& loss = run(*valve).Loss;
    loss.LossType = 2;
    loss.BaseAreaType = 3;
    loss.CurveFitType = 1;
    loss.NumCurveFitConsts = 2;
    loss.CurveFitConsts = {1.0f, 2.0f, 3.0f};
    loss.LossValueUser = 4.5f;
    loss.LossMultipliers = std::make_shared<CRawDataSet>();
    auto check = junction(10, 3, 2);
    // The source's special condition is 2. Starting the target at 0 and finding 0 afterwards shows
    // that level 4 left the condition alone.
    check->SpecialCondition(0);
    check->CopyMeFrom(*valve, 4, nullptr);
    const JctPressureDropValues& taken = run(*check).Loss;
    EXPECT_EQ(taken.LossType, 2);
    EXPECT_EQ(taken.BaseAreaType, 3);
    EXPECT_EQ(taken.CurveFitConsts, loss.CurveFitConsts);
    EXPECT_EQ(taken.LossValueUser, 4.5f);
    // Comparing addresses, not contents: both junctions hold the same set after the copy, so a
    // change made through one is seen by the other.
    EXPECT_EQ(taken.LossMultipliers.get(), loss.LossMultipliers.get());
    EXPECT_EQ(check->SpecialCondition(), 0);
    EXPECT_FALSE(check->Defined);
}

// A junction taking another's place keeps the source's constraint set names that name a set of its model's
// constraint sets suiting its type; without the model's sets it keeps none.
TEST_F(JctCopyTest, LevelFourKeepsTheConstraintNamesOfTheModelsSets) {
    // Stands in for the model's constraint sets, with index 0 meaning that the name was not found.
    // "Known" gives 1 and is relevant, "Other type" gives 2 but is not relevant, and "Unknown"
    // gives 0, so each way of dropping a name is met once.
    struct ModelSets : JctConstraintManager {
        int16_t GetConstraintSetIndex(const std::string& name) const override {
            return name == "Known" ? 1 : name == "Other type" ? 2 : 0;
        }
        bool IsRelevantConstraintSet(int16_t set, int16_t) const override { return set == 1; }
    } sets;
    auto valve = source(8);
    run(*valve).JctHasConstraints = true;
    run(*valve).Constraints = {"Known", "Other type", "Unknown"};
    auto taking = junction(10, 3, 2);
    run(*taking).JctHasConstraints = true;
    taking->CopyMeFrom(*valve, 4, nullptr, &sets);
    EXPECT_EQ(run(*taking).Constraints, std::vector<std::string>{"Known"});
    auto without = junction(10, 4, 2);
    run(*without).JctHasConstraints = true;
    without->CopyMeFrom(*valve, 4, nullptr);
    EXPECT_TRUE(run(*without).Constraints.empty());
}

TEST_F(JctCopyTest, ReliefValveCurveBecomesACvFromItsLastPoint) {
    addSet(rawData_, "RDS1", 12.5f);
    // The junction's pipe link answers a set of the same name ending elsewhere: the copy reads the sets handed.
    addSet(linkedRawData(), "RDS1", 40.0f);
    for (bool withSet : {true, false}) {
        SCOPED_TRACE(withSet);
        auto relief = source(21);
        run(*relief).Loss.LossType = 5;
        run(*relief).Loss.CurveFitType = 1;
        auto valve = junction(8, 3, 2);
        // The name is set on the valve receiving the data, not on the relief valve. "RDS1" leads
        // to the last point's 12.5; a result of 3 would mean the first point was read, and 40 the
        // linked set. "None" matches no set here, and the expected value is then -1.
        valve->RawDataFileName = withSet ? "RDS1" : "None";
        valve->CopyPressureDropData(&rawData_, *relief);
        EXPECT_EQ(run(*valve).Loss.LossType, 0);
        EXPECT_EQ(run(*valve).Loss.CurveFitType, 0);
        EXPECT_EQ(run(*valve).Loss.LossValueUser, withSet ? 12.5f : -1.0f);
    }
}

// A junction taking another's place keeps its curve of data registered with its own model's set.
TEST_F(JctCopyTest, LevelFourRegistersACurveOfDataWithTheJunctionsModel) {
    addSet(rawData_, "RDS1", 3.0f);
    CRawDataManager& linked = linkedRawData();
    // Both sets hold equal data because only the registration matters here. Level 4 keeps the
    // target's number, so the reference is looked up under 3 and must exist in the handed sets
    // alone.
    addSet(linked, "RDS1", 3.0f);
    auto valve = source(8);
    run(*valve).Loss.LossType = 2;
    run(*valve).Loss.CurveFitType = 2;
    valve->RawDataFileName = "RDS1";
    auto check = junction(10, 3, 2);
    check->CopyMeFrom(*valve, 4, &rawData_);
    EXPECT_EQ(check->RawDataFileName, "RDS1");
    EXPECT_EQ(run(*check).Loss.CurveFitType, 2);
    EXPECT_TRUE(rawData_.IsObjectReferenced("RDS1", check->Number()));
    EXPECT_FALSE(linked.IsObjectReferenced("RDS1", check->Number()));
}

TEST_F(JctCopyTest, PressureDropDataFromATypeWithoutOneChangesNothing) {
    auto tank = source(2);
    run(*tank).Loss.LossType = 4;
    // A type 2 source has no pressure drop data to give, so its loss type 4 must not arrive and
    // the valve keeps its initial 0.
    auto valve = junction(8, 3, 2);
    valve->CopyPressureDropData(&rawData_, *tank);
    EXPECT_EQ(run(*valve).Loss.LossType, 0);
}

TEST_F(JctCopyTest, SteadySetupSetsOnlyTheConditionCopies) {
    auto jct = junction(8, 3, 1);
    jct->SpecialCondition(2);
    jct->SpecialConditionSolver = 0;
    jct->OutputPressureStag = 50.0;
    jct->TransientExists = true;
    jct->AddTransientMessage("kept", 1.0f, junctionList.ModelTransientMessages);
    run(*jct).TransientNow = true;
    // The first call passes solver type 1: the condition copies become 2, while the transient
    // pressure stays 0 and the message stays in place. The second call passes 0 on the same
    // junction, and only then is the pressure taken from the output value of 50 and the message
    // removed. The order matters, since the second call needs the surviving message to show that
    // it clears it.
    jct->SetupInitialSolverData(junctionList, &rawData_, 1, true, RunHandle{});
    EXPECT_EQ(jct->SpecialConditionSolver, 2);
    EXPECT_EQ(jct->SpecialConditionForTimeStep, 2);
    EXPECT_EQ(jct->TransientJctPressure, 0.0);
    EXPECT_EQ(jct->NumTransientMessages(), 1);
    EXPECT_FALSE(jct->TransientExists);
    EXPECT_EQ(run(*jct).lastSolverType, 1);
    jct->SetupInitialSolverData(junctionList, &rawData_, 0, true, RunHandle{});
    EXPECT_EQ(jct->TransientJctPressure, 50.0);
    EXPECT_EQ(jct->NumTransientMessages(), 0);
    EXPECT_TRUE(jct->TransientExists);
    // The message was also handed the list inside junctionList, so that list is emptied before the
    // test ends.
    junctionList.ModelTransientMessages.clear();
}

// An extended-time run prepares the junction's data set of its own model for the solver.
TEST_F(JctCopyTest, ExtendedTimeSetupPreparesTheSetOfTheJunctionsModel) {
    addSet(rawData_, "RDS1", 12.5f);
    addSet(linkedRawData(), "RDS1", 40.0f);
    auto jct = junction(8, 3, 1);
    jct->RawDataFileName = "RDS1";
    jct->SetupInitialSolverData(junctionList, &rawData_, 0, false, RunHandle{});
    const auto own = rawData_.RawDataSet(1);
    EXPECT_EQ(own->XDataSolver(2), 2.0f);
    EXPECT_EQ(own->YDataSolver(2, 1), 12.5f);
    // The linked set was filled with 40 but never prepared, so its solver value still reads 0.
    EXPECT_EQ(linkedRawData().RawDataSet(1)->YDataSolver(2, 1), 0.0f);
}

// Every event code: its value in solver units and which object numbers become indexes.
TEST_F(JctCopyTest, EventConversionCoversEveryCode) {
    pipes.add(21);
    pipes.add(22);
    auto target = junction(2, 30, 1);
    // Ownership moves from the unique pointer to the list. Junction 30 sits at index 1, so an
    // event naming number 30 must resolve to 1 and not to 30.
    junctionList.Junctions[1] = std::shared_ptr<CJctCommon>(target.release());
    junctionList.NumJcts = 1;
    enum Objects { None, Pipe, Jct, TwoPipes };
    struct Case {
        int16_t code;
        float value;
        const char* units;
        float expected;
        Objects objects;
    };
    // Converting zero gauge pressure yields the offset that Units itself applies, so the expected
    // value for code 1 does not depend on an atmospheric pressure written out here.
    const float psigOffset = Units::ConvertPressure(0.0f, "psig", "psia");
    // Values end in seconds, feet, psia or fractions: 2 minutes become 120, 12 inches become 1 and
    // 50 percent becomes 0.5. Codes 8, 9 and 10 have value 0 but expect 3, the EventOperator set
    // in the loop. Codes 20 and 21 expect 0 although their value is 9.
    const Case cases[] = {
        {0, 2.0f, "minutes", 120.0f, None},     {23, 1.0f, "hours", 3600.0f, None},
        {1, 10.0f, "psig", 10.0f + psigOffset, Pipe}, {2, 20.0f, "psia", 20.0f, Pipe},
        {3, 60.0f, "lbm/min", 1.0f, Pipe},      {4, 60.0f, "ft3/min", 1.0f, Pipe},
        {22, 3.0f, "feet/sec", 3.0f, Pipe},     {5, 12.0f, "inches", 1.0f, Pipe},
        {6, 2.0f, "feet", 2.0f, Pipe},          {7, 50.0f, "Percent", 0.5f, Jct},
        {8, 0.0f, "None", 3.0f, Jct},           {9, 0.0f, "None", 3.0f, Jct},
        {10, 0.0f, "None", 3.0f, Jct},          {11, 5.0f, "psia", 5.0f, Jct},
        {12, 6.0f, "psia", 6.0f, Jct},          {24, 7.0f, "psia", 7.0f, Jct},
        {13, 12.0f, "inches", 1.0f, Jct},       {14, 3.0f, "feet", 3.0f, Jct},
        {15, 5.0f, "psid", 5.0f, TwoPipes},     {16, 6.0f, "psid", 6.0f, TwoPipes},
        {17, 24.0f, "inches", 2.0f, TwoPipes},  {18, 1.0f, "feet", 1.0f, TwoPipes},
        {19, 60.0f, "ft3/min", 1.0f, Jct},      {25, 25.0f, "Percent", 0.25f, Jct},
        {20, 9.0f, "None", 0.0f, None},         {21, 9.0f, "None", 0.0f, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto jct = junction(2, 3, 2);
        CJctRunTestType& type = run(*jct);
        type.Absolute = 1;
        type.Events[0].EventParameter = c.code;
        type.Events[0].EventValue = c.value;
        type.Events[0].EventValueUnits = c.units;
        type.Events[0].EventOperator = 3;
        // Object numbers are filled in even for rows that use none. An index of 0 therefore shows
        // that the code ignored the number, not that there was none to look up.
        type.Events[0].EventFirstObject = c.objects == Jct ? 30 : 21;
        type.Events[0].EventSecondObject = 22;
        jct->SetupInitialSolverData(junctionList, &rawData_, 0, false, RunHandle{});
        // The tolerance is relative above 1 and absolute below it: 3.6 for an expected 3600, but
        // 0.001 for an expected 0.5.
        EXPECT_NEAR(jct->EventValueSolver(0), c.expected, 1e-3f * std::max(1.0f, std::fabs(c.expected)));
        const int16_t firstIndex = c.objects == Pipe || c.objects == TwoPipes ? pipes.GetPipeIndexByNumber(21)
                                   : c.objects == Jct                         ? 1
                                                                              : 0;
        EXPECT_EQ(jct->EventFirstObjectIndex(0), firstIndex);
        EXPECT_EQ(jct->EventSecondObjectIndex(0), c.objects == TwoPipes ? pipes.GetPipeIndexByNumber(22) : 0);
    }
    junctionList.Junctions[1].reset();
    junctionList.NumJcts = 0;
}

// An event's junction is found in the run's list, where the model in use may hold another junction of its number.
TEST_F(JctCopyTest, AnEventsJunctionIsFoundInTheRunsList) {
    junctionList.Junctions[1] = std::shared_ptr<CJctCommon>(junction(2, 30, 1).release());
    junctionList.NumJcts = 1;
    JunctionsModelModuleState runs;
    // Index 0 stays empty because junction indexes start at 1. Number 30 is at index 1 in
    // junctionList but at index 2 in runs, so the answer tells which list was searched.
    runs.Junctions = {nullptr, std::shared_ptr<CJctCommon>(junction(2, 31, 1).release()),
                      std::shared_ptr<CJctCommon>(junction(2, 30, 2).release())};
    runs.NumJcts = 2;
    auto jct = junction(2, 3, 3);
    CJctRunTestType& type = run(*jct);
    type.Absolute = 1;
    type.Events[0].EventParameter = 7;
    type.Events[0].EventValue = 50.0f;
    type.Events[0].EventValueUnits = "Percent";
    type.Events[0].EventFirstObject = 30;
    jct->SetupInitialSolverData(runs, &rawData_, 0, false, RunHandle{});
    EXPECT_EQ(jct->EventFirstObjectIndex(0), 2);
    junctionList.Junctions[1].reset();
    junctionList.NumJcts = 0;
}

TEST_F(JctCopyTest, SecondEventConvertsOnlyForDualEvents) {
    // The second event has valid data in both passes. With Absolute 1 its solver value must stay
    // 0, and with 2 it becomes 8.
    for (int16_t absolute : {1, 2}) {
        auto jct = junction(2, 3, 2);
        run(*jct).Absolute = absolute;
        run(*jct).Events[1].EventParameter = 2;
        run(*jct).Events[1].EventValue = 8.0f;
        run(*jct).Events[1].EventValueUnits = "psia";
        jct->SetupInitialSolverData(junctionList, &rawData_, 0, false, RunHandle{});
        EXPECT_EQ(jct->EventValueSolver(1), absolute >= 2 ? 8.0f : 0.0f);
        EXPECT_EQ(jct->TransEventFlag, false);
    }
}

// Adds a junction with filled results for the archive tests. Its concentrations and cost entries
// are sized before they are written, and both count from 1.
class ArchiveTest : public JctCopyTest {
protected:
    std::unique_ptr<CJctCommon> solved(int16_t jctType) {
        auto jct = junction(jctType, 12, 1);
        jct->OutputPressureStag = 101.25;
        jct->OutputTemperatureStag = 530.5;
        jct->OutputEnthalpyStag = -12.0;
        jct->OutputRg = 53.35;
        jct->InitializeConcentrations(2);
        jct->OutputConc(1, 0.25);
        jct->OutputConc(2, 0.75);
        jct->ModelStatus = 1;
        jct->ResetCostTypeAmounts(1);
        jct->CostType(1, 3);
        jct->CostTypeAmount(1, 1500.5);
        // The comma is deliberate: it is also the archive's field separator, so the text must be
        // escaped on writing and restored on reading.
        jct->CostTypeDBDesc(1, "Main, costs");
        return jct;
    }
};

TEST_F(ArchiveTest, RoundTripsByteForByte) {
    struct Case {
        int16_t jctType;
        int16_t constraints;
        const char* tail;
    };
    // The tail is what follows the cost entries and depends on the type. The failure values are
    // set on each junction, yet type 2 writes none of them, while type 9 ends with the 2.5 of
    // FailedAt. A null tail leaves the ending to the constraint check below.
    const Case cases[] = {{2, 0, ",0,0,0"}, {8, 2, nullptr}, {9, 0, ",0,0,9,-1,2.5"}, {17, 0, ",0,0,17,-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jctType);
        auto jct = solved(c.jctType);
        CJctRunTestType& type = run(*jct);
        type.Failed = true;
        type.FailedAt = 2.5f;
        type.Controlling = true;
        if (c.constraints > 0) {
            type.JctHasConstraints = true;
            type.Constraints = {"A", "B"};
            jct->NumConstraintStatusParams = 3;
            jct->ResetContinousConstraintStatus(3);
            jct->ContinousConstraintStatus(2, 3, 7);
        }
        const std::string text = jct->ArchiveOutput();
        // The description's comma appears as the control character 0x15, so splitting at commas
        // still finds the right fields. The space after the escape also ends it for the C++
        // parser; a hex digit there would be read as part of the code.
        EXPECT_EQ(text.rfind("12,101.25,530.5,-12,53.35,2,0.25,0.75,1,1,3,1500.5,Main\x15 costs", 0), 0u) << text;
        if (c.tail) {
            EXPECT_TRUE(text.ends_with(c.tail)) << text;
        }
        if (c.constraints > 0) {
            // Two constraint sets with 3 parameters each give six statuses, written set by set.
            // Set 2, parameter 3 is the sixth, which is why the 7 comes last, before the closing
            // 0.
            EXPECT_TRUE(text.ends_with(",2,3,0,0,0,0,0,7,0")) << text;
        }

        auto back = junction(c.jctType, 40, 2);
        CJctRunTestType& backType = run(*back);
        // The reading junction must have the same constraint list before it reads, because the
        // stored statuses are kept only when the lists agree.
        backType.JctHasConstraints = type.JctHasConstraints;
        backType.Constraints = type.Constraints;
        back->UnarchiveOutput(text);
        // Both numbers, 12 and 40, take two characters, so cutting two compares all the rest. The
        // number itself is not taken from the text.
        EXPECT_EQ(back->ArchiveOutput().substr(2), text.substr(2));
        EXPECT_EQ(back->Number(), 40);
        EXPECT_EQ(back->CostTypeDBDesc(1), "Main, costs");
    }
}

TEST_F(ArchiveTest, AChangedConstraintListResetsTheStatuses) {
    auto jct = solved(8);
    run(*jct).JctHasConstraints = true;
    run(*jct).Constraints = {"A", "B"};
    jct->NumConstraintStatusParams = 1;
    jct->ResetContinousConstraintStatus(1);
    jct->ContinousConstraintStatus(1, 1, 5);
    const std::string text = jct->ArchiveOutput();
    auto back = junction(8, 12, 2);
    run(*back).JctHasConstraints = true;
    // The text holds two statuses, 5 and 0, but this junction has one constraint. Even the 5 that
    // belonged to "A" is dropped, so a changed list resets the lot and does not match entries one
    // by one.
    run(*back).Constraints = {"A"};
    back->UnarchiveOutput(text);
    EXPECT_EQ(back->ContinousConstraintStatus(1, 1), 0);
    EXPECT_EQ(back->ModelStatus, 1);
    // The stored statuses were passed over: the tail still reads, and the statuses written again are all 0.
    EXPECT_EQ(back->ArchiveOutput(), "12,101.25,530.5,-12,53.35,2,0.25,0.75,1,1,3,1500.5,Main\x15 costs,1,1,0,0");
}

TEST_F(ArchiveTest, MalformedArchivesKeepDefaultsAndNeverCrash) {
    // The texts cover no fields, a non-number, too few fields, counts far beyond the data that
    // follows, and negative counts. The pair 200 and 200 gives 40000 statuses, more than an
    // int16_t can hold.
    const char* texts[] = {"", "x", "1,2,3", "1,1,1,1,1,30000", "1,1,1,1,1,0,0,32000,1", "1,1,1,1,1,0,0,0,200,200,1",
                           "1,1,1,1,1,-5,0,-3,-1,-1,9,1"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto jct = solved(9);
        jct->UnarchiveOutput(text);
        EXPECT_GE(jct->NumOutputConcs(), 0);
        EXPECT_FALSE(jct->ArchiveOutput().empty());
    }
    auto jct = solved(2);
    // An empty field leaves its value untouched, so the pressure stays 101.25, while the field
    // after it still lands in its own place and turns the temperature from 530.5 into 7.
    jct->UnarchiveOutput("1,,7");
    EXPECT_EQ(jct->OutputPressureStag, 101.25);
    EXPECT_EQ(jct->OutputTemperatureStag, 7.0);
}

// Gives the solver's flow answers from fields that a test can change between calls. Run and pipe
// number are ignored: end 2 returns outlet and any other end returns inlet, so the result shows
// which end was asked for.
class FakeSolverFlow : public JctSolverFlow {
public:
    PipeEndState outlet, inlet;
    double flow = 1.0;
    PipeEndState PipeEnd(RunHandle, int16_t, int16_t end) const override { return end == 2 ? outlet : inlet; }
    double OutputFlowPipe(RunHandle, int16_t) const override { return flow; }
    double ComputeDensity(double p, double T, double Rg, double Z) const override { return 144.0 * p / (Z * Rg * T); }
    double GetIsentropicFlowParameter(double k, double, double Rg) const override {
        // For k = 1.4 and Rg = 53.35 this is about 0.919 · 0.579 = 0.532. k must be above 1, since
        // the exponent divides by k - 1.
        return std::sqrt(k * 32.174 / Rg) * std::pow(2.0 / (k + 1.0), (k + 1.0) / (2.0 * (k - 1.0)));
    }
};

TEST_F(JctCopyTest, CvValveCdAFollowsTheChokedFlowFormula) {
    FakeSolverFlow flow;
    flow.outlet = {100.0, 520.0, 95.0, 1.4, 0.49, 1.0};
    flow.inlet = {80.0, 510.0, 70.0, 1.3, 0.3, 0.98};
    // The link holds a pointer to the local fake, so flow is declared first and is destroyed after
    // the scope ends.
    Link<JctSolverFlow>::Scoped scope(&flow);
    auto valve = junction(8, 3, 1);
    valve->AddPipe(1, false, false);
    valve->AddPipe(-2, false, false);
    valve->OutputRg = 53.35;
    CJctRunTestType& type = run(*valve);
    type.Cv = 20.0;
    type.Xt = 0.7;
    type.Fp = 0.9;
    // The stored value differs from the computed ones on purpose. While the loss type is 0,
    // CdASolver computes and ignores it; once the loss type is 1, the same call returns this
    // 0.125.
    valve->CdASolverSet(0.125);
    EXPECT_EQ(valve->CdASolverStored(), 0.125);
    // Hand computation: W = Cv·0.667·63.3·Fp·√(k/1.4·xT·p·ρ)/3600, CdA = W·√T0/(P0·Φ).
    auto expected = [&](const PipeEndState& s) {
        const double w = 20.0 * 0.667 * 63.3 * 0.9 * std::sqrt(s.k / 1.4 * 0.7 * s.p * s.rho) / 3600.0;
        // With the outlet state, w is about 1.205, and 1.205 · √520 / (100 · 0.532) gives about
        // 0.517.
        return w * std::sqrt(s.T0) / (s.P0 * flow.GetIsentropicFlowParameter(s.k, s.Z, 53.35));
    };
    EXPECT_NEAR(valve->CdASolver(RunHandle{}), expected(flow.outlet), 1e-12);
    // Reversing the flow moves the reading from the outlet state to the inlet state. Their values
    // differ in each field, so using the wrong end cannot pass.
    flow.flow = -1.0;
    EXPECT_NEAR(valve->CdASolver(RunHandle{}), expected(flow.inlet), 1e-12);
    // A negative flow without a second pipe: the junction's own state with the solver's density.
    valve->RemovePipe(-2);
    valve->OutputPressureStag = 90.0;
    valve->OutputTemperatureStag = 500.0;
    // Stagnation and static pressure are both the junction's 90, with k 1.4 and Z 1. The density
    // comes to 144 · 90 / (53.35 · 500), about 0.486.
    PipeEndState own{90.0, 500.0, 90.0, 1.4, flow.ComputeDensity(90.0, 500.0, 53.35, 1.0), 1.0};
    EXPECT_NEAR(valve->CdASolver(RunHandle{}), expected(own), 1e-12);
    EXPECT_TRUE(valve->CdASolverExists());
    type.Loss.LossType = 1;
    EXPECT_EQ(valve->CdASolver(RunHandle{}), 0.125);
    auto tank = junction(2, 4, 2);
    EXPECT_EQ(tank->CdASolver(RunHandle{}), 0.0);
    EXPECT_FALSE(tank->CdASolverExists());
}

}  // namespace
