/*
 * Exercises a spray through its record, per-pipe values, copying, solver set-up, goal seek,
 * consistency check, global edits and displays. The tests use either a loose spray or one placed
 * in a junction, which is needed where a parent's state takes part. Run settings and solved flows
 * are replaced by small fakes, linked through scoped objects. Many tests are sequences in which
 * one object is changed step by step, so a later expectation rests on the state left by the lines
 * above it, and moving a line can change its meaning.
 */
#include "model/components/CJctSpray.h"

#include "foundation/FoundationState.h"
#include "model/components/HeatExchSprayTestSupport.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JctRunSettings.h"
#include "platform/Prompt.h"

#include <tuple>

namespace {

// The default is a time analysis, because the consistency check passes at once in a steady-state
// one. A test can change analysisType in the middle of its run to see that shortcut.
class FakeRunSettings : public JctRunSettings {
public:
    int16_t analysisType = kExtendedTimeAnalysis;
    int16_t AnalysisType() const override { return analysisType; }
    double TransientStartSeconds() const override { return 0.0; }
};

// Every test gets its own run settings, linked before its body starts, so a change made to them in
// one test does not reach the next.
class SprayTest : public ComponentJctTest {
protected:
    SprayTest() : runLink_(&run) {}
    // A spray with n pipes whose per-pipe values are (10i+1, 10i+2, 10i+3).
    static std::unique_ptr<CJctSpray> withPipes(int16_t n) {
        auto spray = loose<CJctSpray>();
        // The count must be set before the values: a setter call for a position beyond the pipes
        // in use is ignored.
        spray->NumJctTypePipes = n;
        for (int16_t i = 1; i <= n; ++i) {
            spray->K_In(i, 10.0f * i + 1);
            spray->K_Out(i, 10.0f * i + 2);
            spray->ElevationDelta(i, 10.0f * i + 3);
        }
        return spray;
    }
    // Collects the values of the pipes in use, in order, so that a whole shift can be compared
    // with one list.
    static std::vector<float> kIns(const CJctSpray& spray) {
        std::vector<float> values;
        for (int16_t i = 1; i <= spray.NumJctTypePipes; ++i) values.push_back(spray.K_In(i));
        return values;
    }
    // Must stay declared ahead of runLink_. Members are built in the order of declaration and
    // destroyed in reverse, so the link never outlives the object whose address it holds.
    FakeRunSettings run;

private:
    Link<JctRunSettings>::Scoped runLink_;
};

// ---------------------------------------------------------------- record

TEST_F(SprayTest, RecordHoldsThePipeValuesFirstAndRoundTrips) {
    auto spray = withPipes(3);
    spray->SprayType = SprayKind::Sparger;
    spray->SpargerHoles = 12;
    spray->FlowArea = 2.0f;
    spray->FlowAreaUnits = "inches2";
    spray->ExitPressureUnits = "psia";
    // This name and the cost text below contain a comma, the character that separates the record's
    // fields, so the round trip also shows that such texts come back whole.
    spray->AddConstraint("Limit, high");
    spray->JctCostDBDesc = "Plant, north";
    spray->RestrictedAreaUnits("inches2");
    spray->RestrictedArea(1.5f);
    spray->AddTransientData(0, 0.0f, 100.0f);
    spray->AddTransientData(0, 5.0f, 50.0f);
    const std::string record = spray->BuildJctTypeData(false);
    // The nine values run pipe by pipe (in, out, elevation), not kind by kind. The 1 after them is
    // the spray type, here a sparger.
    EXPECT_EQ(record.rfind(",11,12,13,21,22,23,31,32,33,1,0,", 0), 0u) << record;

    auto copy = loose<CJctSpray>();
    // The record begins directly with the pipe values and gives no count ahead of them, so the
    // reader must know the number of pipes or it would take the fields that follow for something
    // else.
    copy->NumJctTypePipes = 3;
    EXPECT_EQ(parseInto(*copy, record), 0);
    // Writing the copy out again compares every recorded field at once; the checks below it look
    // at values that a wrong write and a wrong read could both hide.
    EXPECT_EQ(copy->BuildJctTypeData(false), record);
    EXPECT_EQ(copy->ConstraintName(1), "Limit, high");
    EXPECT_EQ(copy->JctCostDBDesc, "Plant, north");
    EXPECT_NEAR(copy->RestrictedAreaSqFt, 1.5f / 144.0f, 1e-7f);
    EXPECT_EQ(copy->TransientData(0)->NumDataPoints(), 2);

    // Read twice into the same object: one set of names.
    parseInto(*copy, record);
    EXPECT_EQ(copy->ConstraintCount(), 1);

    // The custom-only form leaves out the pipe values, so it must be read with the same flag. A
    // spray without pipes can take it.
    const std::string custom = spray->BuildJctTypeData(true);
    EXPECT_EQ(custom.rfind(",1,0,", 0), 0u) << "a custom-only record starts with the spray type";
    auto fromLibrary = loose<CJctSpray>();
    parseInto(*fromLibrary, custom, true);
    EXPECT_EQ(fromLibrary->BuildJctTypeData(true), custom);
}

// One record carries two cases: a resistance curve with PressureType 0, and an exit pressure with
// type 0. In both the type becomes 1, and the numbers and units that belonged to the old type are
// dropped rather than converted.
TEST_F(SprayTest, ReadingResetsHeadCurvesAndOldExitPressureTypes) {
    auto spray = loose<CJctSpray>();
    spray->LossType = SprayLoss::ResistanceCurve;
    spray->PressureType = 0;
    spray->PressureUnits = "feet";
    spray->CurveFitConstant(1, 3.0f);
    spray->ExitPressureType = 0;
    spray->ExitPressure = 14.7f;
    spray->ExitPressureUnits = "psia";
    auto read = loose<CJctSpray>();
    parseInto(*read, spray->BuildJctTypeData(false));
    EXPECT_EQ(read->PressureType, 1);
    EXPECT_EQ(read->FlowType, 1);
    EXPECT_EQ(read->PressureUnits, "None");
    EXPECT_EQ(read->FlowUnits, "None");
    EXPECT_FLOAT_EQ(read->CurveFitConstant(1), 0.0f);
    EXPECT_EQ(read->ExitPressureType, 1);
    EXPECT_FLOAT_EQ(read->ExitPressure, 0.0f);
    EXPECT_EQ(read->ExitPressureUnits, "None");
}

TEST_F(SprayTest, ShortOrBrokenRecordsKeepWhatTheyDoNotHold) {
    auto spray = loose<CJctSpray>();
    spray->RestrictedAreaUnits("inches2");
    spray->RestrictedArea(2.0f);
    spray->AbsoluteTime = 2;
    // The cut made from this record adds 8, the length of ",inches2", so the short text ends right
    // behind the units. No other units in this spray are inches2, so the first match is the right
    // one.
    const std::string full = spray->BuildJctTypeData(false);
    // Up to the restricted-area units: the time data stay as they were, the sets empty.
    const std::string shortRecord = full.substr(0, full.find(",inches2") + 8);
    auto read = loose<CJctSpray>();
    // A point is put in beforehand so that the emptying of the set can be seen.
    read->AddTransientData(0, 1.0f, 1.0f);
    parseInto(*read, shortRecord);
    // The source had 2, but the record ends before that field, so the reader's own value stays.
    EXPECT_EQ(read->AbsoluteTime, 0);
    EXPECT_EQ(read->PctDependentValues, 1);
    EXPECT_EQ(read->TransientData(0)->NumDataPoints(), 0);
    EXPECT_EQ(read->ComponentLossData::RestrictedAreaUnits(), "inches2");

    // An empty restricted area keeps the value; its units still go through the setter.
    auto kept = loose<CJctSpray>();
    kept->RestrictedAreaUnits("inches2");
    kept->RestrictedArea(7.0f);
    std::string emptyArea = shortRecord;
    // The 10 characters replaced are ",2,inches2". The search runs from the end, and the new text
    // has an empty area field and other units.
    emptyArea.replace(emptyArea.rfind(",2,inches2"), 10, ",,feet2");
    parseInto(*kept, emptyArea);
    EXPECT_FLOAT_EQ(kept->ComponentLossData::RestrictedArea(), 7.0f);
    // The kept 7 is now read as feet2, so it is 7 square feet; under the old inches2 it would have
    // been 7 / 144.
    EXPECT_FLOAT_EQ(kept->RestrictedAreaSqFt, 7.0f);

    // The texts are an empty one, one with letters where numbers belong, one with an overlarge
    // number and one cut off after a third.
    for (const std::string& text : {std::string(), std::string(",a,b"), std::string(",0,0,1,None,1,None,-1,1,32000"),
                                    full.substr(0, full.size() / 3)}) {
        auto broken = loose<CJctSpray>();
        broken->NumJctTypePipes = 4;
        parseInto(*broken, text);
        // However large a number the text holds, the count of curve constants must stay within
        // five.
        EXPECT_LE(broken->NumCurveFitConsts, 5) << text;
        // No particular result is demanded of a broken text, only a stable one: what the spray
        // writes after reading it must read back to the same record. Both sprays have four pipes,
        // so the pipe fields line up.
        const std::string again = broken->BuildJctTypeData(false);
        auto other = loose<CJctSpray>();
        other->NumJctTypePipes = 4;
        parseInto(*other, again);
        EXPECT_EQ(other->BuildJctTypeData(false), again) << text;
    }
}

TEST_F(SprayTest, RemovingNonCustomDataEmptiesTheElevationUnits) {
    auto spray = loose<CJctSpray>();
    spray->ElevationDeltaUnitsText = "feet";
    const std::string custom = spray->BuildJctTypeData(true);
    const std::string stripped = spray->RemoveNonCustomData(custom);
    EXPECT_EQ(stripped.find("feet"), std::string::npos) << stripped;
    // The field is emptied but its comma stays. If it went too, every later field would be read
    // one place too early.
    EXPECT_EQ(std::count(stripped.begin(), stripped.end(), ','), std::count(custom.begin(), custom.end(), ','));
}

// ---------------------------------------------------------------- per-pipe values

TEST_F(SprayTest, PipeValuesShiftAndStayInRange) {
    struct Case {
        int16_t from, to;
        std::vector<float> expected;
    };
    // Moving 3 to 1 puts pipe 3 first and pushes the others back, and 1 to 3 does the reverse. A
    // move from 0 has no source: position 2 is set to 0 and its neighbours stay where they are.
    const Case cases[] = {
        {3, 1, {31, 11, 21}},
        {1, 3, {21, 31, 11}},
        {0, 2, {11, 0, 31}},
    };
    for (const Case& c : cases) {
        auto spray = withPipes(3);
        spray->ShiftPipeValues(c.from, c.to);
        EXPECT_EQ(kIns(*spray), c.expected) << c.from << "->" << c.to;
    }
    auto spray = withPipes(3);
    spray->ShiftPipeValues(3, 1);
    // The other two values travel with K_In: pipe 3 brings its 32 to position 1, and the elevation
    // 13 of pipe 1 is now at position 2.
    EXPECT_FLOAT_EQ(spray->K_Out(1), 32.0f);
    EXPECT_FLOAT_EQ(spray->ElevationDelta(2), 13.0f);

    spray->K_In(4, 9.0f);
    EXPECT_FLOAT_EQ(spray->K_In(4), 0.0f) << "position 4 is beyond the three pipes in use";
    EXPECT_FLOAT_EQ(spray->K_In(0), 0.0f);
    EXPECT_FLOAT_EQ(spray->K_In(-3), 0.0f);

    // From another junction's spray.
    auto source = placed(CJctSpray::kTypeCode, 4, 1);
    sprayOf(*source).NumJctTypePipes = 2;
    sprayOf(*source).K_In(2, 5.5f);
    auto target = withPipes(3);
    // With another junction and the list given, the value comes from that junction's spray, so
    // position 1 gets 5.5 and not the target's own 21.
    target->ShiftPipeValues(2, 1, 1, &junctionList);
    EXPECT_FLOAT_EQ(target->K_In(1), 5.5f);
}

// ---------------------------------------------------------------- copy

TEST_F(SprayTest, CopyLevelSixTakesOnlyTheCurve) {
    auto source = placed(CJctSpray::kTypeCode, 1, 1);
    auto target = placed(CJctSpray::kTypeCode, 2, 2);
    CJctSpray& s = sprayOf(*source);
    s.PressureUnits = "psid";
    s.FlowArea = 3.0f;
    s.ExitPressureUnits = "psia";
    s.AddConstraint("C1");
    CJctSpray& t = sprayOf(*target);
    // Level 6 brings the curve's units across and nothing of the area or exit conditions. The same
    // target is then copied at level 1, where these do arrive.
    t.CopyJctTypeFrom(nullptr, *source, 6);
    EXPECT_EQ(t.PressureUnits, "psid");
    EXPECT_FLOAT_EQ(t.FlowArea, 0.0f);
    EXPECT_EQ(t.ExitPressureUnits, "None");
    t.CopyJctTypeFrom(nullptr, *source, 1);
    EXPECT_FLOAT_EQ(t.FlowArea, 3.0f);
    EXPECT_EQ(t.ConstraintCount(), 1);
    // The second identical copy is what tells replacing from appending: an appended list would now
    // hold two names.
    t.CopyJctTypeFrom(nullptr, *source, 1);
    EXPECT_EQ(t.ConstraintCount(), 1) << "the constraint list is replaced";
}

// ---------------------------------------------------------------- flow models and goal seek

TEST_F(SprayTest, DischargeAreaOfNozzleAndSparger) {
    auto spray = loose<CJctSpray>();
    spray->FlowArea = 2.0f;
    spray->FlowAreaUnits = "inches2";
    spray->LossValue = 0.8f;
    // 2 inches2 * 0.8 / 144 = 0.01111 square feet.
    EXPECT_NEAR(spray->SprayCdA(), 0.011111f, 1e-6f);
    spray->SetupInitialSolverData(1, RunHandle{});
    EXPECT_FLOAT_EQ(spray->SpargerHolesSolver, 1.0f) << "a nozzle with no holes counts one";
    spray->SprayType = SprayKind::Sparger;
    spray->SpargerHoles = 10;
    EXPECT_NEAR(spray->SprayCdA(), 0.11111f, 1e-5f);
    // The set-up has to be run again, as changing the spray type or hole count does not by itself
    // refresh the working values.
    spray->SetupInitialSolverData(1, RunHandle{});
    EXPECT_NEAR(spray->SteadyCdA, 0.011111, 1e-6) << "the steady CdA is of one hole";
    EXPECT_FLOAT_EQ(spray->SpargerHolesSolver, 10.0f);
    // The solver's discharge CdA is that of every hole, from the working values a goal seek trial changes.
    EXPECT_NEAR(spray->SolverDischargeCdA(), spray->SprayCdA(), 1e-6f);
    // Only the working count becomes 4; SpargerHoles is still 10. The expected 4 * 0.01111 =
    // 0.0444 therefore shows which of the two is used.
    spray->TransferYVRAndVQKValuesToSolver(2, 3, 4.0f);
    EXPECT_NEAR(spray->SolverDischargeCdA(), 4.0f * 0.011111f, 1e-6f);
    // No new set-up follows, so the working count is still 4 and must be ignored because of the
    // type alone.
    spray->SprayType = SprayKind::Nozzle;
    EXPECT_NEAR(spray->SolverDischargeCdA(), 0.011111f, 1e-6f) << "a nozzle's holes do not count";
}

TEST_F(SprayTest, RestrictedAreaWithoutUnitsSwitchesChokingOff) {
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    CJctSpray& spray = sprayOf(*jct);
    spray.RestrictedArea(5.0f);
    // An area without units cannot be converted, and -1 stands for "no restricted area". The
    // junction's stored value follows the spray's.
    EXPECT_FLOAT_EQ(spray.RestrictedAreaSqFt, -1.0f);
    EXPECT_DOUBLE_EQ(jct->CdASolverStored(), -1.0);
    // The order of area and units does not matter: setting the units converts the area already
    // there, 5 / 144 = 0.0347.
    spray.RestrictedAreaUnits("inches2");
    EXPECT_NEAR(jct->CdASolverStored(), 5.0 / 144.0, 1e-7);
}

// A spray dropped from the toolbox and not yet given its exit pressure or flow area is set up (as every opening of
// its model does) without a warning about units it does not have.
TEST_F(SprayTest, AnExitPressureAndFlowAreaNotGivenYetAreSetUpSilently) {
    // Collects the messages that the code would show, so that silence can be checked at the end,
    // after both cases.
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    struct Case {
        const char* what;
        const char* pressureUnits;
        const char* areaUnits;
        float psia, cda;  // 100 kPa is 100 / 6.894757 psi; 2 inches2 at Cd 0.8 is 1.6 / 144 ft2
    };
    const Case cases[] = {{"none", "None", "None", 0.0f, 0.0f}, {"given", "kPa", "inches2", 14.50377f, 0.0111111f}};
    for (const Case& c : cases) {
        auto jct = placed(CJctSpray::kTypeCode, 1, 1);
        CJctSpray& spray = sprayOf(*jct);
        spray.LossType = 0;
        spray.LossValue = 0.8f;
        spray.FlowArea = 2.0f;
        spray.FlowAreaUnits = c.areaUnits;
        // The numbers are the same in both cases and not zero, so the zeros expected for "None"
        // can come only from the missing units.
        spray.ExitPressure = 100.0f;
        spray.ExitPressureUnits = c.pressureUnits;
        spray.SetupInitialSolverData(1, RunHandle{});
        EXPECT_NEAR(spray.ExitPressureSolver, c.psia, 1e-3f) << c.what;
        EXPECT_NEAR(spray.SteadyCdA, c.cda, 1e-6) << c.what;
    }
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
}

TEST_F(SprayTest, ClosedSprayInATimeSimulation) {
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    jct->SpecialCondition(1);
    CJctSpray& spray = sprayOf(*jct);
    spray.FlowArea = 2.0f;
    spray.FlowAreaUnits = "inches2";
    spray.ExitPressure = 14.7f;
    spray.ExitPressureUnits = "psia";
    // Starts at a flow other than zero so that the reset in SetupTransientData can be seen.
    spray.ExitFlowrate = 3.0;
    // Solver type 0 is needed here, since only then does a special condition on the junction zero
    // the steady CdA.
    spray.SetupInitialSolverData(0, RunHandle{});
    EXPECT_DOUBLE_EQ(spray.SteadyCdA, 0.0);
    EXPECT_DOUBLE_EQ(spray.LastCdA, 0.0);
    EXPECT_FLOAT_EQ(spray.ExitPressureSolver, 14.7f);
    // The junction has no pipes and no solved flow is linked; a closed spray is dealt with before
    // either is asked for.
    spray.SetupTransientData(RunHandle{});
    EXPECT_DOUBLE_EQ(spray.ExitFlowrate, 0.0);
}

TEST_F(SprayTest, IgnoredTransientDataDoNotExist) {
    auto spray = loose<CJctSpray>();
    spray->AddTransientData(0, 0.0f, 100.0f);
    // The second point differs from the first, which makes the set vary; that is needed for
    // TransientExists to become true.
    spray->AddTransientData(0, 1.0f, 50.0f);
    spray->SetupInitialSolverData(0, RunHandle{});
    EXPECT_TRUE(spray->TransientExists);
    spray->TransientSpecialCondition = 1;
    // TransientExists is worked out only in the set-up, so a new special condition has no effect
    // on it until this runs again.
    spray->SetupInitialSolverData(0, RunHandle{});
    EXPECT_FALSE(spray->TransientExists);
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    std::string message;
    // With the special condition set, no values are compared and the check passes.
    EXPECT_TRUE(spray->SteadyTransientConsistent(*jct, message));
}

TEST_F(SprayTest, GoalSeekOnHolesRoundsHalvesToEvenAndRestores) {
    auto spray = loose<CJctSpray>();
    spray->SpargerHoles = 7;
    // 2.5 and 3.5 lie halfway and go to the even counts 2 and 4. Rounding halves up would give 3
    // for the first. The -1 is already turned into 1 on its way into the working value.
    for (auto [value, expected] : {std::pair{2.5f, 2}, {3.5f, 4}, {-1.0f, 1}}) {
        spray->TransferYVRAndVQKValuesToSolver(2, 3, value);
        spray->TransferSolverValuesToUser(2, 3, false);
        EXPECT_EQ(spray->SpargerHoles, expected) << value;
        // Each pass must put the 7 back, or the next one would save the previous result as the
        // original.
        spray->TransferSolverValuesToUser(2, 3, true);
        EXPECT_EQ(spray->SpargerHoles, 7);
    }
    spray->FlowArea = 1.0f;
    spray->FlowAreaUnits = "inches2";
    spray->LossValue = 0.5f;
    // The trial area is 2 / 144 square feet. Times the LossValue of 0.5 it is a CdA of 1 / 144,
    // and on the way back it is divided by 0.5 and converted to 2 inches2.
    spray->TransferYVRAndVQKValuesToSolver(2, 0, 2.0f / 144.0f);
    EXPECT_NEAR(spray->CdASolver, 1.0f / 144.0f, 1e-7f);
    spray->TransferSolverValuesToUser(2, 0, false);
    EXPECT_NEAR(spray->FlowArea, 2.0f, 1e-4f);
    spray->TransferSolverValuesToUser(2, 0, true);
    EXPECT_FLOAT_EQ(spray->FlowArea, 1.0f);
    // Filled in beforehand to show that an unknown parameter clears the units and does not merely
    // leave them alone.
    std::string units = "x";
    float solver = 0.0f;
    EXPECT_FLOAT_EQ(spray->GetSolverValueInUserUnits(2, 7, units, solver), 0.0f);
    EXPECT_EQ(units, "");
}

TEST_F(SprayTest, PercentTransientConsistency) {
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    CJctSpray& spray = sprayOf(*jct);
    spray.FlowAreaUnits = "inches2";
    spray.FlowArea = 1.0f;
    std::string message;
    // 99.95 is within the ratio of 0.999 to 100, and the 99.8 tried next is just outside it.
    spray.AddTransientData(0, 0.0f, 99.95f);
    spray.AddTransientData(0, 10.0f, 50.0f);
    EXPECT_TRUE(spray.SteadyTransientConsistent(*jct, message)) << message;
    // The old points must go first; otherwise 99.95 would remain the first value and the check
    // would still pass.
    spray.ClearAllTransientData(0, false);
    spray.AddTransientData(0, 0.0f, 99.8f);
    spray.AddTransientData(0, 10.0f, 50.0f);
    EXPECT_FALSE(spray.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Inconsistent input.\r\n\r\nInitial transient CdA percentage should be 100%, but is specified as 99.8%.");
    // The data are still inconsistent, so the pass comes from the analysis type alone.
    run.analysisType = kSteadyStateAnalysis;
    EXPECT_TRUE(spray.SteadyTransientConsistent(*jct, message));
}

// ---------------------------------------------------------------- checks, global edit, displays

TEST_F(SprayTest, PipeCountsDecideTheConnections) {
    for (int16_t i = 1; i <= 5; ++i) pipes.add(i);
    // One to four pipes are allowed, and 0 and 5 are the nearest counts outside that range.
    for (auto [pipesConnected, ok] : {std::pair{0, false}, {1, true}, {4, true}, {5, false}}) {
        auto spray = loose<CJctSpray>();
        auto parent = junction(CJctSpray::kTypeCode, 2, 1);
        for (int16_t i = 1; i <= pipesConnected; ++i) parent->AddPipe(static_cast<int16_t>(-i), false, true);
        EXPECT_EQ(spray->JctConnectionsOK(*parent), ok) << pipesConnected;
        // The count is taken over from the parent even when the connections are refused.
        EXPECT_EQ(spray->NumJctTypePipes, pipesConnected);
    }
}

TEST_F(SprayTest, PropertyChecksUseTheDefinedTextTest) {
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    CJctSpray& spray = sprayOf(*jct);
    // Filled in first so that the exit pressure units are the only thing missing in the loop.
    spray.ExitTemperatureUnits = "deg. F";
    spray.FlowAreaUnits = "inches2";
    // Each of these spellings means "not defined"; a test for empty text alone would let the other
    // three through.
    for (const char* units : {"", "None", "(None)", "NA"}) {
        spray.ExitPressureUnits = units;
        EXPECT_FALSE(spray.JctPropertiesOK(*jct, rawData(), false)) << "'" << units << "'";
    }
    // The same spray now passes, which shows that the failures above came from the pressure units
    // and nothing else.
    spray.ExitPressureUnits = "psia";
    EXPECT_TRUE(spray.JctPropertiesOK(*jct, rawData(), false));

    spray.SprayType = SprayKind::Sparger;
    EXPECT_FALSE(spray.JctPropertiesOK(*jct, rawData(), false)) << "a sparger needs holes";
    spray.SpargerHoles = 3;
    EXPECT_TRUE(spray.JctPropertiesOK(*jct, rawData(), false));

    spray.FlowAreaUnits = "None";
    EXPECT_FALSE(spray.JctPropertiesOK(*jct, rawData(), false)) << "the second Loss Value item";
}

TEST_F(SprayTest, GlobalEditStatuses) {
    auto spray = loose<CJctSpray>();
    spray->ExitPressureUnits = "psig";
    spray->ExitTemperatureUnits = "deg. C";
    struct Case {
        // LossType is set anew for each case because it decides whether an edit applies: the same
        // 1600 edit with value 0 is refused for type 0 and accepted for type 1.
        int16_t lossType;
        int32_t id;
        int32_t code;
        float value;
        int32_t status;
    };
    // Status 0 is an accepted edit, 3 one that does not apply to the spray as it is, and 4 a
    // refused value. A pressure of -5 psig is still above vacuum but -20 is not, and -40 deg. C is
    // above absolute zero but -300 is not.
    const Case cases[] = {
        {0, 1600, 1, 0.0f, 4}, {1, 1600, 1, 0.0f, 0}, {3, 1601, 1, 2.0f, 3}, {0, 1601, 1, 2.0f, 0},
        {0, 1603, 1, -5.0f, 0}, {0, 1603, 1, -20.0f, 4}, {0, 1604, 1, -40.0f, 0}, {0, 1604, 1, -300.0f, 4},
        {0, 1699, 1, 1.0f, 2},
    };
    for (const Case& c : cases) {
        spray->LossType = c.lossType;
        EXPECT_EQ(spray->ChangeJctSpecificParams(c.id, c.code, c.value, 0, ""), c.status) << c.id << " " << c.value;
    }
    // The later -20 was refused, so the -5 accepted before it must still be there: a refused value
    // may not be stored.
    EXPECT_FLOAT_EQ(spray->ExitPressure, -5.0f);
    EXPECT_EQ(spray->ChangeJctSpecificParams(4, 11, 0, -1, ""), 0);
    EXPECT_EQ(spray->ChangeJctSpecificParams(4, 11, 0, 2, ""), 4);
}

TEST_F(SprayTest, PopUpKeepsEveryLine) {
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    jct->SpecialCondition(1);
    CJctSpray& spray = sprayOf(*jct);
    // The settings from here on switch on optional parts of the pop-up, so a line that goes
    // missing changes the counts below.
    spray.LossType = SprayLoss::ResistanceCurve;
    spray.ExitPressureUnits = "psia";
    spray.ExitTemperatureUnits = "deg. F";
    spray.SprayType = SprayKind::Sparger;
    spray.FlowAreaUnits = "inches2";
    spray.RestrictedAreaUnits("inches2");
    spray.OptimizeFlag = 3;
    spray.AddConstraint("Max");
    const auto compact = spray.FillJctTypePopUp(0, *jct);
    EXPECT_EQ(compact.size(), 11u);
    EXPECT_EQ(compact.back(), "# Constraints= 1 (Max)");
    // The stored line count has to agree with the number of lines just returned.
    EXPECT_EQ(spray.NumJctTypePopUpLines, 11);
    const auto full = spray.FillJctTypePopUp(2, *jct);
    EXPECT_EQ(full.size(), 13u);
    // Checks the place as well as the presence: the fuller listing has this as its eighth line.
    EXPECT_EQ(full[7], "K Factor Data");
}

TEST_F(SprayTest, ModelDataCellsFillEveryColumn) {
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    CJctSpray& spray = sprayOf(*jct);
    // Each pair is a column group and the number of cells it must give. Were a group to give
    // fewer, the cells after it would slide into the wrong columns.
    const std::pair<int16_t, size_t> columns[] = {{102, 1}, {103, 1}, {104, 1}, {105, 4}, {106, 5}, {107, 2},
                                                  {108, 2}, {109, 2}, {112, 1}, {113, 4}, {114, 5}, {115, 1},
                                                  {116, 1}, {117, 1}, {118, 1}, {126, 2}};
    // Every loss type is tried because a quantity that does not apply to a type must still fill
    // its cell.
    for (int16_t lossType : {0, 1, 2, 3}) {
        spray.LossType = lossType;
        for (auto [group, count] : columns) EXPECT_EQ(spray.MDCells(group, jct.get()).size(), count) << group;
    }
    EXPECT_TRUE(spray.MDCells(101, jct.get()).empty());
    std::string row;
    spray.FillJctTypeMDGrid(102, row, jct.get());
    // The tab stands before the cell, not after it, so groups can be appended to a row one after
    // another.
    EXPECT_EQ(row, "\tNozzle");
}

}  // namespace

namespace {

TEST_F(SprayTest, GridCopyOfTransientDataChecksTheirUnits) {
    auto source = placed(CJctSpray::kTypeCode, 1, 1);
    auto target = placed(CJctSpray::kTypeCode, 2, 2);
    CJctSpray& s = sprayOf(*source);
    CJctSpray& t = sprayOf(*target);
    t.FlowAreaUnits = "inches2";
    s.AddTransientData(0, 0.0f, 100.0f);
    s.AddTransientData(0, 5.0f, 80.0f);
    // Percent data have no area units to compare with the target's, so this copy goes through
    // although the target uses inches2.
    s.TransientData(0)->SetYUnits(1, "Percent");
    s.PctDependentValues = 1;
    EXPECT_FALSE(t.CopyJctTypeDataFromGrid(rawData(), *target, *source, {118}));
    EXPECT_EQ(t.TransientData(0)->NumDataPoints(), 2);

    s.TransientData(1)->SetYUnits(1, "cm2");
    s.AddTransientData(1, 0.0f, 1.0f);
    // A return of true here goes with logged errors, three lines in this case, and the points are
    // not taken over.
    EXPECT_TRUE(t.CopyJctTypeDataFromGrid(rawData(), *target, *source, {119}));
    ASSERT_EQ(target->GetNumErrorArray(), 3);
    EXPECT_EQ(target->GetErrorArray(1), "Junction J2 - New transient data units (cm2) do not match original Flow Area units (inches2).");
    EXPECT_EQ(target->GetErrorArray(3), "  -- on the Loss Model tab, or by applying changes to the J2 Flow Area.");
    EXPECT_EQ(t.TransientData(1)->NumDataPoints(), 0);

    // The two lists share B only, so adding, removing and replacing each give a different result.
    s.AddConstraint("A");
    s.AddConstraint("B");
    t.AddConstraint("B");
    t.AddConstraint("C");
    // Mode 2 adds what the target lacks: B is not doubled, and A goes to the end.
    t.CopyJctTypeDataFromGrid(rawData(), *target, *source, {116}, 2);
    EXPECT_EQ(t.ConstraintNames(), (std::vector<std::string>{"B", "C", "A"}));
    // Mode 4 takes away the names the source has: B, C, A without A and B leaves C.
    t.CopyJctTypeDataFromGrid(rawData(), *target, *source, {116}, 4);
    EXPECT_EQ(t.ConstraintNames(), (std::vector<std::string>{"C"}));
    // Mode 0 replaces the whole list, so the remaining C goes as well.
    t.CopyJctTypeDataFromGrid(rawData(), *target, *source, {116}, 0);
    EXPECT_EQ(t.ConstraintNames(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace

namespace {

// SetupTransientData asks only for OutputFlowPipe; the other overrides return neutral values
// because the interface demands them. The flow can be changed after linking, which the test does.
class FakeSolverFlow : public JctSolverFlow {
public:
    double flow = 0.0;
    PipeEndState PipeEnd(RunHandle, int16_t, int16_t) const override { return {}; }
    double OutputFlowPipe(RunHandle, int16_t) const override { return flow; }
    double ComputeDensity(double, double, double, double) const override { return 0.0; }
    double GetIsentropicFlowParameter(double, double, double) const override { return 0.0; }
};

TEST_F(SprayTest, TimeSimulationStartsFromTheSteadyDischarge) {
    FakeSolverFlow solved;
    Link<JctSolverFlow>::Scoped flowLink(&solved);
    pipes.add(7);
    pipes.add(8);
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    jct->AddPipe(-7, false, true);  // the spray sits at the pipe's inlet
    jct->PipeIndex(1, 1);
    CJctSpray& spray = sprayOf(*jct);
    spray.ExitPressure = 10.0f;
    spray.ExitPressureUnits = "psia";
    // SetupInitialSolverData does not work out the resistance, so it is given here by hand.
    spray.RSpray = 0.5f;
    spray.SetupInitialSolverData(0, RunHandle{});
    solved.flow = -2.0;
    // The pipe's signed index is negative, so its flow of -2 counts as 2 out of the spray. The
    // junction pressure is then 10 + 0.5 * 2 * 2 = 12.
    spray.SetupTransientData(RunHandle{});
    EXPECT_DOUBLE_EQ(spray.ExitFlowrate, 2.0);
    EXPECT_DOUBLE_EQ(jct->TransientJctPressure, 12.0);

    // With two pipes the flow follows from the junction's pressure and the resistance.
    jct->AddPipe(8, false, true);
    // Now 2 below the exit pressure: the root of 2 / 0.5 is 2, and the flow turns inward as -2.
    jct->OutputPressureStag = 8.0;
    spray.SetupTransientData(RunHandle{});
    EXPECT_DOUBLE_EQ(spray.ExitFlowrate, -2.0);
    spray.RSpray = 0.0f;
    // At 30 the flow would be positive if it were worked out again, so the unchanged -2 shows that
    // the step was skipped.
    jct->OutputPressureStag = 30.0;
    spray.SetupTransientData(RunHandle{});
    EXPECT_DOUBLE_EQ(spray.ExitFlowrate, -2.0) << "without a resistance the flow stays";
}

}  // namespace

namespace {

TEST_F(SprayTest, AbsoluteTransientMessagesAndRepeats) {
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    CJctSpray& spray = sprayOf(*jct);
    // With absolute data the first value is compared with LossValue times FlowArea in the user's
    // own units, 0.8 * 2 = 1.6 inches2, and not in square feet.
    spray.PctDependentValues = 0;
    spray.LossValue = 0.8f;
    spray.FlowArea = 2.0f;
    spray.FlowAreaUnits = "inches2";
    spray.AddTransientData(0, 0.0f, 1.0f);
    spray.AddTransientData(0, 10.0f, 2.0f);
    std::string message;
    EXPECT_FALSE(spray.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state CdA is 1.6 inches2.\r\nInitial transient CdA is 1.");

    // The data stay the same and only the meaning changes: for a Sprinkler K the steady value is
    // the LossValue of 0.8 alone, without the area.
    spray.LossType = SprayLoss::SprinklerK;
    spray.FlowUnits = "gal/min";
    spray.PressureUnits = "psid";
    EXPECT_FALSE(spray.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state Sprinkler K is 0.8 gal/min per square root of psid."
                       "\r\nInitial transient Sprinkler K is 1.");

    spray.LossType = SprayLoss::DischargeCoefficient;
    spray.ClearAllTransientData(0, false);
    // Starts at the steady 1.6, so the first comparison passes and the repeat check can be
    // reached.
    spray.AddTransientData(0, 0.0f, 1.6f);
    spray.AddTransientData(0, 10.0f, 2.0f);
    EXPECT_TRUE(spray.SteadyTransientConsistent(*jct, message)) << message;
    // A repeating set must end where it began. It ends at 2 and began at 1.6, so it is now
    // refused.
    spray.RepeatTransient(0, true);
    EXPECT_FALSE(spray.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message.rfind("The first transient is specified to repeat", 0), 0u) << message;

    // The set still repeats, but the steady value is now 0 and the comparison with 1.6 is reported
    // first.
    jct->SpecialCondition(1);
    EXPECT_FALSE(spray.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state valve state is closed.\r\nInitial transient CdA is 1.6.");
}

TEST_F(SprayTest, GlobalEditOfHoles) {
    auto spray = loose<CJctSpray>();
    EXPECT_EQ(spray->ChangeJctSpecificParams(1602, 11, 0.0f, 4, ""), 3) << "a Cd nozzle has no holes to edit";
    spray->SprayType = SprayKind::Sparger;
    EXPECT_EQ(spray->ChangeJctSpecificParams(1602, 11, 0.0f, 4, ""), 0);
    // A refused edit leaves the count of 4 from the accepted one.
    EXPECT_EQ(spray->ChangeJctSpecificParams(1602, 12, 0.0f, -4, ""), 4);
    EXPECT_EQ(spray->SpargerHoles, 4);
}

}  // namespace

namespace {

TEST_F(SprayTest, TransientListingNamesTheDischargeQuantity) {
    auto jct = placed(CJctSpray::kTypeCode, 3, 1);
    CJctSpray& spray = sprayOf(*jct);
    EXPECT_EQ(spray.GetTransientTextData(), "") << "no varying data, no listing";
    spray.AddTransientData(0, 0.0f, 100.0f);
    // A second, different value is needed, since a set that does not vary is not listed.
    spray.AddTransientData(0, 2.0f, 40.0f);
    const std::string percent = spray.GetTransientTextData();
    // The line break and tab are part of the search text, so the heading must start its own
    // indented line.
    EXPECT_NE(percent.find("\r\n\tTime\t CdA (Percent of Steady Value)"), std::string::npos) << percent;
    EXPECT_NE(percent.find("\r\n\t2\t40"), std::string::npos) << percent;
    // The points are kept, so the heading alone has to follow the new loss type and the change
    // from percent to absolute values.
    spray.PctDependentValues = 0;
    spray.LossType = SprayLoss::SprinklerK;
    spray.FlowUnits = "gal/min";
    spray.PressureUnits = "psid";
    EXPECT_NE(spray.GetTransientTextData().find("Time\t K Sprinkler (gal/min per square root of psid)"), std::string::npos);
}

}  // namespace
