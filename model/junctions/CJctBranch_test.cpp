/*
 * Drives the branch junction through the CJctCommon that holds it and compares public fields,
 * returned codes and record text with expected values. The tests get a junction from placed(),
 * reach its type object with as<CJctBranch>, set fields directly and then call the method under
 * test. Several steps depend on order: the pipe count has to be set before per-pipe values or a
 * record are read in, and the solver values are refreshed only by another hand-over. The last test
 * leaves junctions aside and works on JctExtendedTimeBlock alone, comparing the text it writes.
 */
#include "model/junctions/CJctBranch.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "foundation/NumberFormat.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace {

constexpr int16_t kBranch = code(JctTypeCode::Branch);

// NumJctTypePipes must be set before the call, since the loop runs up to it and a value written
// past it is not kept. The factors differ per field, so pipe 2 gets 2, 4 and 6, and a swapped
// field or pipe would change the record text.
void fill(CJctBranch& b) {
    for (int16_t i = 1; i <= b.NumJctTypePipes; ++i) {
        b.K_In(i, 1.0f * i);
        b.K_Out(i, 2.0f * i);
        b.ElevationDelta(i, 3.0f * i);
    }
    b.BoundaryFlowValue = -4.5f;
    b.BoundaryFlowUnits = "lbm/sec";
    b.BoundaryTempEnthFlag = 1;
    b.BoundaryTemperature = 300.0f;
    b.BoundaryTemperatureUnits = "deg. K";
    // The comma matters because fields in the record are separated by commas: the name has to be
    // written with \x15 in its place and turned back on reading, or every later field would shift
    // by one.
    b.Fluidname = "Steam, wet";
    b.ElevationDeltaUnitsText = "feet";
    b.OptimizeFlag = 2;
    b.JctCostDBDesc = "Plant, 2";
    b.AbsoluteTime = TransientStart::CyclicDualEvents;
    b.AddTransientData(0, 0.0f, -4.5f);
    b.AddTransientData(0, 2.0f, -9.0f);
    b.RepeatTransient(0, true);
    b.Event[0].EventParameter = 24;
    b.Event[0].EventValueUnits = "psia";
}

}  // namespace

class BranchTest : public BoundaryTest {};

TEST_F(BranchTest, DefaultsFollowThePreferredFlowType) {
    // Set before the junction is initialized, because the preference is read during that call. The
    // member initializer is 1, so a 0 can only have come from the preferences.
    settings.ParameterPrefs.DefaultFlowType = 0;
    CJctCommon jct(settings);
    jct.InitializeJctType(kBranch, settings.ParameterPrefs);
    CJctBranch& b = as<CJctBranch>(jct);
    EXPECT_EQ(b.BoundaryFlowType, 0);
    EXPECT_EQ(jct.SpecialCondition(), 0);
    EXPECT_EQ(jct.MaxNumPipes(), 25);
    EXPECT_TRUE(b.JctSupportsSpecialCondition);
}

// A new branch or tee of a model takes the type defaults that model prefers (unlike the built-in ones); one made
// outside any model takes the built-in ones.
TEST_F(BranchTest, TypeDefaultsAreThoseOfTheJunctionsModel) {
    settings.ParameterPrefs.DefaultFlowType = 0;
    settings.ParameterPrefs.PreferredTeeLossType = 0;
    for (const bool ofTheModel : {true, false}) {
        SCOPED_TRACE(ofTheModel);
        // The conditional yields a temporary copy in both cases, and binding it to the const
        // reference keeps it alive to the end of the loop body.
        const ParameterPreferences& expected = ofTheModel ? settings.ParameterPrefs : ParameterPreferences{};
        CJctCommon branch, tee;
        if (ofTheModel) {
            branch.InitializeJctType(kBranch, settings.ParameterPrefs);
            tee.InitializeJctType(code(JctTypeCode::TeeWye), settings.ParameterPrefs);
        } else {
            // The overload without preferences falls back on the built-in model settings, so the
            // zeros set above must not show here.
            branch.InitializeJctType(kBranch);
            tee.InitializeJctType(code(JctTypeCode::TeeWye));
        }
        EXPECT_EQ(as<CJctBranch>(branch).BoundaryFlowType, expected.DefaultFlowType);
        EXPECT_EQ(as<CJctTeeWye>(tee).LossType, expected.PreferredTeeLossType);
    }
}

TEST_F(BranchTest, TypePartRoundTripsAndConverts) {
    auto jct = placed(kBranch);
    CJctBranch& b = as<CJctBranch>(*jct);
    b.NumJctTypePipes = 3;
    fill(b);
    const std::string custom = b.BuildJctTypeData(true);
    // The custom part holds flow type, flow, unit, temperature flag, temperature, unit, fluid and
    // elevation unit. The per-pipe factors, cost description and transient data that fill() also
    // set are absent from it.
    EXPECT_EQ(custom, ",1,-4.5,lbm/sec,1,300,deg. K,Steam\x15 wet,feet");
    for (bool customOnly : {false, true}) {
        const std::string part = b.BuildJctTypeData(customOnly);
        auto other = placed(kBranch, 2, 2);
        CJctBranch& copy = as<CJctBranch>(*other);
        // The count is not part of the text and decides how many per-pipe fields the parser takes,
        // so it has to match the writer's before parsing.
        copy.NumJctTypePipes = 3;
        // Positions count from 1, so size plus one means the whole text was consumed, with no
        // field left over or read twice.
        EXPECT_EQ(parse(copy, part, customOnly), static_cast<int32_t>(part.size()) + 1);
        EXPECT_EQ(copy.BuildJctTypeData(customOnly), part);
        // The repeat flag travels in the full record alone; after a custom-only read the copy
        // still has its default.
        EXPECT_EQ(copy.RepeatTransient(0) != 0, !customOnly);
    }

    // A version-2 record with two pipes: two values per pipe; a volumetric flow is kept as given.
    auto old = placed(kBranch, 3, 3);
    CJctBranch& o = as<CJctBranch>(*old);
    o.NumJctTypePipes = 2;
    // The first four numbers are K_In and K_Out of pipe 1, then of pipe 2; no elevation offset
    // follows them, and the next field is flow type 0 with 7 ft3/sec.
    const std::string v2 = ",1,2,3,4,0,7,ft3/sec,0,60,deg. F,Water,None,0,NA";
    parse(o, v2, false, 2, 2.0f);
    EXPECT_EQ((std::vector<float>{o.K_In(1), o.K_Out(1), o.K_In(2), o.K_Out(2)}), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(o.BoundaryFlowType, 0);
    EXPECT_EQ(o.BoundaryFlowValue, 7.0f);
    EXPECT_EQ(o.BoundaryFlowUnits, "ft3/sec");
    EXPECT_EQ(o.BoundaryTemperature, 60.0f);
    EXPECT_EQ(o.Fluidname, "Water");
}

TEST_F(BranchTest, PerPipeValuesOutsideThePipesReadZero) {
    auto jct = placed(kBranch);
    CJctBranch& b = as<CJctBranch>(*jct);
    b.NumJctTypePipes = 2;
    // Pipe 3 does not exist yet, so the value is dropped rather than stored: raising the count to
    // 3 afterwards still reads 0, not 5.
    b.K_In(3, 5.0f);
    EXPECT_EQ(b.K_In(3), 0.0f);
    b.NumJctTypePipes = 3;
    EXPECT_EQ(b.K_In(3), 0.0f);
}

TEST_F(BranchTest, Checks) {
    for (int16_t n : {1, 2, 25}) {
        auto jct = placed(kBranch);
        // The connection check needs real pipes on the junction, so they are added through the
        // owner; one pipe fails, while two and 25 pass.
        for (int16_t i = 1; i <= n; ++i) jct->AddPipe(i, false, false);
        EXPECT_EQ(jct->SpecificJunctionType()->JctConnectionsOK(*jct), n >= 2) << n;
    }
    auto jct = placed(kBranch);
    CJctBranch& b = as<CJctBranch>(*jct);
    EXPECT_TRUE(b.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_TRUE(items(b).empty());
    // A nonzero flow makes the temperature required. With no flow the same undefined temperature
    // passed just above.
    b.BoundaryFlowValue = 3.0f;
    b.BoundaryFlowUnits = "kg/sec";
    b.AbsoluteTime = TransientStart::SequentialDualEvents;
    b.Event[0].EventParameter = 10;  // a valve state: no value needed
    b.Event[1].EventParameter = 11;
    EXPECT_FALSE(b.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(b),
              (std::vector<std::string>{"Imposed Flow Temperature = Undefined", "Second Event Value = Undefined"}));
}

TEST_F(BranchTest, HandOverInPoundsPerSecond) {
    auto jct = placed(kBranch);
    CJctBranch& b = as<CJctBranch>(*jct);
    b.BoundaryFlowValue = -2.0f;
    b.BoundaryFlowUnits = "kg/sec";
    b.SetupInitialSolverData(1, RunHandle{});
    // The factor is about 2.2046, so -2 kg/sec becomes roughly -4.41 lbm/s; the sign, meaning flow
    // out of the junction, is kept.
    const float lbm = -2.0f * Units::GetMassFlowFactorToLbmPerSec("kg/sec");
    EXPECT_NEAR(b.BoundaryFlowSolver, lbm, 1e-5);
    EXPECT_NEAR(b.SteadyFlow, lbm, 1e-5);
    jct->SpecialCondition(1);
    // The solver values are worked out at hand-over, so closing the junction shows only after this
    // second call. It gives 0 although the user's flow is still -2.
    b.SetupInitialSolverData(1, RunHandle{});
    EXPECT_EQ(b.BoundaryFlowSolver, 0.0);
    jct->SpecialCondition(0);

    // Goal seek on the imposed flow; a reset restores the user's value.
    b.TransferYVRAndVQKValuesToSolver(2, 0, static_cast<float>(lbm * 2));
    // With false the solver's doubled flow is converted back and replaces the user's value, giving
    // -4 kg/sec. The later call with true can restore -2 only because that value was kept
    // meanwhile.
    b.TransferSolverValuesToUser(2, 0, false);
    EXPECT_NEAR(b.BoundaryFlowValue, -4.0f, 1e-4);
    b.TransferSolverValuesToUser(2, 0, true);
    EXPECT_EQ(b.BoundaryFlowValue, -2.0f);
    std::string units;
    float solver = 0.0f;
    // A volumetric flow is handed over as its volume in ft3/s, and given back in its own unit.
    b.BoundaryFlowType = 0, b.BoundaryFlowValue = 3.0f, b.BoundaryFlowUnits = "ft3/min";
    b.SetupInitialSolverData(1, RunHandle{});
    // 3 ft3/min divided by 60 is 0.05 ft3/s; no density enters, so the result is a volume and not
    // a mass flow.
    EXPECT_NEAR(b.BoundaryFlowSolver, 0.05, 1e-6);
    EXPECT_NEAR(b.GetSolverValueInUserUnits(2, 0, units, solver), 3.0f, 1e-5);
    EXPECT_EQ(units, "ft3/min");
}

TEST_F(BranchTest, ChangeParameters) {
    auto jct = placed(kBranch);
    CJctBranch& b = as<CJctBranch>(*jct);
    EXPECT_EQ(b.ChangeJctSpecificParams(4, 11, 0, -1, ""), 4);
    EXPECT_EQ(b.ChangeJctSpecificParams(4, 11, 0, 1, ""), 0);
    // A flow given while the unit is undefined brings in the default mass flow unit of the unit
    // system, and a flow of zero takes the unit away again.
    EXPECT_EQ(b.ChangeJctSpecificParams(100, 1, 5.0f, 0, ""), 0);
    EXPECT_EQ(b.BoundaryFlowUnits, Units::GetDefaultUnit(Units::MassFlowRateUnits, preferences.UnitSystem));
    EXPECT_EQ(b.ChangeJctSpecificParams(100, 1, 0.0f, 0, ""), 0);
    EXPECT_EQ(b.BoundaryFlowUnits, "None");
    b.BoundaryTemperatureUnits = "deg. C";
    EXPECT_EQ(b.ChangeJctSpecificParams(101, 1, -10.0f, 0, ""), 0);
    EXPECT_EQ(b.BoundaryTemperature, -10.0f);
    // -300 deg. C lies below absolute zero (-273.15) and is refused with 4, whereas -10 is a valid
    // temperature despite its sign.
    EXPECT_EQ(b.ChangeJctSpecificParams(101, 1, -300.0f, 0, ""), 4);
    EXPECT_EQ(b.ChangeJctSpecificParams(5, 11, 0, 3, ""), 0);
    EXPECT_EQ(b.ChangeJctSpecificParams(600, 1, 0, 0, ""), 2);
}

TEST_F(BranchTest, ShiftPipeValues) {
    auto jct = placed(kBranch);
    CJctBranch& b = as<CJctBranch>(*jct);
    b.NumJctTypePipes = 3;
    for (int16_t i = 1; i <= 3; ++i) b.K_Out(i, i);
    // The values rotate instead of being swapped: pipe 1's value goes to place 3 and those of
    // pipes 2 and 3 move down one, so 1, 2, 3 becomes 2, 3, 1.
    b.ShiftPipeValues(1, 3);
    EXPECT_EQ((std::vector<float>{b.K_Out(1), b.K_Out(2), b.K_Out(3)}), (std::vector<float>{2, 3, 1}));
}

TEST_F(BranchTest, Consistency) {
    struct Case {
        int16_t pct, closed;
        float flow, first;
        bool ok;
        std::string message;
    };
    // With pct 1 the first point is a percentage and has to be 100, where 99.95 still passes and
    // 99 does not. With pct 0 it has to equal the steady flow. A closed junction expects 0 in both
    // modes.
    const Case cases[] = {
        {1, 0, 10.0f, 100.0f, true, ""},
        {1, 0, 10.0f, 99.95f, true, ""},
        {1, 0, 10.0f, 99.0f, false,
         "Initial transient branch flow percentage should be 100%, but is specified as 99%."},
        {0, 0, 10.0f, -10.0f, false,
         "Steady-state branch flow is 10. Initial transient branch flow is " +
             CommonStrings::GetNumberFormatForValue(-10.0f, true) + "."},
        {0, 1, 10.0f, 0.0f, true, ""},
        {0, 1, 10.0f, 5.0f, false, "Steady-state branch is closed. Initial transient branch flow is 5."},
        {1, 1, 10.0f, 50.0f, false,
         "Steady-state branch is closed. Initial transient branch flow percentage should be 0%."},
    };
    for (const Case& c : cases) {
        auto jct = placed(kBranch);
        jct->SpecialCondition(c.closed);
        CJctBranch& b = as<CJctBranch>(*jct);
        b.BoundaryFlowValue = c.flow;
        b.BoundaryFlowUnits = "lbm/sec";
        b.PctDependentValues = c.pct;
        b.AddTransientData(0, 0.0f, c.first);
        // The later point of 3 agrees with no steady value, so the passing cases show that the
        // comparison rests on the first point.
        b.AddTransientData(0, 1.0f, 3.0f);
        // Starts with leftover text so that a passing case proves the message is cleared and not
        // merely left alone.
        std::string message = "old";
        EXPECT_EQ(b.SteadyTransientConsistent(*jct, message), c.ok) << c.first;
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(BranchTest, ScenarioKeepsAVolumetricFlow) {
    auto jct = placed(kBranch);
    CJctBranch& b = as<CJctBranch>(*jct);
    b.NumJctTypePipes = 1;
    const std::string parent = b.BuildJctTypeData(false);
    const std::string head = ",0,0,0,1,0,None";
    // The cut at head.size() below is right only if the parent record starts with exactly this
    // text: three values of one pipe, flow type 1, flow 0 and no unit.
    ASSERT_EQ(parent.rfind(head, 0), 0u) << parent;
    // Pipe values, then flow type 0 with a flow.
    const std::string own = ",0,0,0,0,7,cfs" + parent.substr(head.size());
    int32_t ownPos = 2, parentPos = 2;
    int16_t source = 0;
    const std::string diff = b.BuildJctTypeScenarioData(
        {.ActionType = 2, .IPos = ownPos, .ScenarioString = own, .NumScenarioPipes = 1, .ParentPos = parentPos,
         .ParentString = parent, .NumParentPipes = 1, .JctTypeDataSource = source, .ScenarioName = "S",
         .ScenarioAppNum = 7, .ScenarioDataVer = 2, .ParentAppNum = 7, .ParentDataVer = 2});
    // A field equal to the parent's is written empty, so the three pipe values vanish and the text
    // goes on with 0, 7 and cfs, which differ from the parent's 1, 0 and None.
    EXPECT_EQ(diff.rfind(",,,,0,7,cfs,", 0), 0u) << diff;  // the scenario's own flow of 7 cfs stands
}

// A transient data set that holds only the defaults is made when first asked for; the record text is the same
// whether it was made or not, and a set read with anything else (points, other time units) is kept as read.
TEST_F(BranchTest, TransientSetsMadeOnFirstUseKeepTheRecordText) {
    const auto text = [](const JctExtendedTimeBlock& block) { return block.BuildExtendedTimeFields(0); };
    const std::string defaults = text(JctExtendedTimeBlock());
    JctExtendedTimeBlock withPoints;
    withPoints.AddTransientData(1, 0.0f, 2.0f);
    withPoints.AddTransientData(1, 5.0f, 3.0f);
    JctExtendedTimeBlock inMinutes;
    // Asking for the set makes it, and the changed time unit then sets it apart from a default
    // one; the assertion below confirms that the unit reaches the text.
    inMinutes.TransientData(0)->XUnits = "minutes";
    ASSERT_NE(text(inMinutes), defaults);

    struct Case {
        std::string record;
        int32_t pointsInSecond;
        std::string firstTimeUnits;
    };
    for (const Case& c : {Case{defaults, 0, "seconds"}, Case{text(withPoints), 2, "seconds"},
                          Case{text(inMinutes), 0, "minutes"}}) {
        SCOPED_TRACE(c.record);
        // Runs each record untouched and again after asking for both sets, since asking is what
        // makes a missing set and must not alter what is written.
        for (bool ask : {false, true}) {
            JctExtendedTimeBlock read;
            int32_t position = 2;
            int16_t condition = 0, error = 0;
            read.ParseExtendedTimeFields(c.record, position, 0, condition, error);
            EXPECT_EQ(error, 0);
            EXPECT_EQ(position, static_cast<int32_t>(c.record.size()) + 1);
            if (ask) {
                ASSERT_NE(read.TransientData(0), nullptr);
                ASSERT_NE(read.TransientData(1), nullptr);
                EXPECT_EQ(read.TransientData(0)->XUnits, c.firstTimeUnits);
                EXPECT_EQ(read.TransientData(1)->NumDataPoints(), c.pointsInSecond);
            }
            EXPECT_EQ(text(read), c.record);
            JctExtendedTimeBlock copy;
            copy.CopyExtendedTimeBlockFrom(read);
            EXPECT_EQ(text(copy), c.record);
        }
    }

    // A released set stays released until data are added, and writes as an empty one.
    JctExtendedTimeBlock released;
    // The second argument decides the outcome: true releases the set, so asking for it gives null,
    // while false further down leaves an empty set that can still be asked for.
    released.ClearAllTransientData(0, true);
    EXPECT_EQ(released.TransientData(0), nullptr);
    EXPECT_EQ(released.TransientDataShared(0), nullptr);
    EXPECT_EQ(text(released), defaults);
    released.AddTransientData(0, 1.0f, 4.0f);
    ASSERT_NE(released.TransientData(0), nullptr);
    EXPECT_EQ(released.TransientData(0)->NumDataPoints(), 1);
    // Emptying a set that was never made leaves the defaults.
    JctExtendedTimeBlock emptied;
    emptied.ClearAllTransientData(1, false);
    EXPECT_EQ(text(emptied), defaults);
    EXPECT_EQ(emptied.TransientData(1)->NumDataPoints(), 0);
}
