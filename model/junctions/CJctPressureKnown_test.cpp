/*
 * Checks the assigned pressure junction through its public members, on junctions placed by the
 * BoundaryTest fixture. The record is tested by writing it, parsing it into a second junction and
 * writing that again, so a field lost or out of order shows up as a different text. Other tests
 * cover the units behind the restricted area, the connection and property checks, parameter
 * changes with goal seeking, and moving pipe values. The scenario test first makes a difference
 * from a parent and then merges it back, which must restore the scenario's own text.
 */
#include "model/junctions/CJctPressureKnown.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

namespace {

constexpr int16_t kPressure = code(JctTypeCode::AssignedPressure);

// Gives almost every recorded field a value other than its default, so that a field skipped in
// writing or reading cannot pass unnoticed. The pipe values differ by pipe and by kind: pipe 1 has
// 0.25, 0.5 and 3, pipe 2 has 0.5, 1 and 6.
void fill(CJctPressureKnown& p) {
    for (int16_t i = 1; i <= 2; ++i) {
        p.K_In(i, 0.25f * i);
        p.K_Out(i, 0.5f * i);
        p.ElevationDelta(i, 3.0f * i);
    }
    p.Stagnation = 1;
    p.Pressure = 100.0f;
    p.PressureUnits = "psia";
    p.Temperature = 80.0f;
    p.TemperatureUnits = "deg. F";
    p.BalanceConcentration = true;
    p.RestrictedArea(2.0f);
    p.RestrictedAreaUnits("inches2");
    // The comma is deliberate, since it is also the separator of the record; the name must come
    // back whole.
    p.Fluidname = "Nitrogen, pure";
    p.BaseAreaTypeCode = 2;
    p.BaseAreaValueNumber = 1.5f;
    p.BaseAreaUnitsText = "feet2";
    p.ElevationDeltaUnitsText = "feet";
    p.OptimizeFlag = 2;
    p.JctCostDBDesc = "DB";
    p.AbsoluteTime = TransientStart::SequentialDualEvents;
    p.AddTransientData(1, 0.0f, 90.0f);
    p.AddTransientData(1, 3.0f, 95.0f);
    p.Event[1].EventParameter = 12;
    p.TransientSpecialCondition = -1;
}

}  // namespace

class PressureKnownTest : public BoundaryTest {};

TEST_F(PressureKnownTest, DefaultsKeepTheTemperature) {
    auto jct = placed(kPressure);
    CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
    EXPECT_EQ(jct->Name(), "Assigned Pressure");
    EXPECT_EQ(jct->MaxNumPipes(), 25);
    // Temperature is set before the second initialization to show that its number survives while
    // its unit is cleared.
    p.Temperature = 80.0f;
    std::string name;
    int16_t maxPipes = 0, condition = 0;
    p.InitializeJctType(name, maxPipes, condition);
    EXPECT_EQ(p.Temperature, 80.0f);
    EXPECT_EQ(p.TemperatureUnits, "None");
    EXPECT_EQ(condition, -1);
    EXPECT_TRUE(p.JctHasRestrictedArea);
}

TEST_F(PressureKnownTest, TypePartRoundTripsAndConverts) {
    auto jct = placed(kPressure);
    CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
    // A junction without pipes: exactly the fourteen slots 2 to 15.
    const std::string custom = p.BuildJctTypeData(true);
    // Each field brings its own leading comma, and flags are written as 0. The fluid is the tenth
    // field, after the restricted area's unit.
    EXPECT_EQ(custom, ",0,0,None,0,None,0,0,0,None,None,0,0,None,None");

    // The pipe count has to be set before the record is built, because the pipe block depends on
    // it; the receiving junction needs the same count.
    p.NumJctTypePipes = 2;
    fill(p);
    for (bool customOnly : {false, true}) {
        const std::string part = p.BuildJctTypeData(customOnly);
        auto other = placed(kPressure, 2, 2);
        CJctPressureKnown& copy = as<CJctPressureKnown>(*other);
        copy.NumJctTypePipes = 2;
        // The position ends one past the length, so the whole text was used up and nothing was
        // read twice.
        EXPECT_EQ(parse(copy, part, customOnly), static_cast<int32_t>(part.size()) + 1);
        EXPECT_EQ(copy.BuildJctTypeData(customOnly), part) << customOnly;
        // A foot is 12 inches, so 2 inches2 is 2 / 144, about 0.0139 square feet. This shows that
        // parsing goes through the setters and not just into the stored number.
        EXPECT_NEAR(copy.RestrictedAreaSqFt, 2.0f * 0.08333333f * 0.08333333f, 1e-6);
        EXPECT_EQ(copy.Fluidname, "Nitrogen, pure");
    }

    // Older data: two values per pipe; a negative stagnation code is a static boundary (1).
    auto old = placed(kPressure, 3, 3);
    CJctPressureKnown& o = as<CJctPressureKnown>(*old);
    o.NumJctTypePipes = 1;
    // A height set beforehand reveals whether the older layout touches it.
    o.ElevationDelta(1, 7.0f);
    parse(o, ",-1,50,psia,60,deg. F,0,0,0,None,Air,0,0,None,None", true, 2, 2.0f);
    EXPECT_EQ(o.Stagnation, 1);
    EXPECT_EQ(o.Pressure, 50.0f);
    // The leading 1 and 2 are the loss factors of the single pipe. If a third value were expected,
    // the -1 would be taken as the height and all later fields would slip by one.
    parse(o, ",1,2,-1,50,psia,60,deg. F,0,0,0,None,Air,0,0,None,None", false, 2, 2.0f);
    EXPECT_EQ(o.K_In(1), 1.0f);
    EXPECT_EQ(o.K_Out(1), 2.0f);
    EXPECT_EQ(o.ElevationDelta(1), 7.0f);
    EXPECT_EQ(o.Fluidname, "Air");
}

TEST_F(PressureKnownTest, RestrictedAreaFollowsItsUnits) {
    auto jct = placed(kPressure);
    CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
    p.RestrictedArea(144.0f);
    // Without a unit the area cannot be converted, so it counts as 0 until the unit arrives; 144
    // inches2 then make 1 square foot.
    EXPECT_EQ(p.RestrictedAreaSqFt, 0.0f);
    p.RestrictedAreaUnits("inches2");
    EXPECT_NEAR(p.RestrictedAreaSqFt, 1.0f, 1e-5);
    EXPECT_EQ(p.CdAMultiplier(), 1.0f);
}

TEST_F(PressureKnownTest, ConnectionChecks) {
    struct Case {
        int16_t stagnation, pipes;
        bool ok;
    };
    // The cases sit on the limits: none, one and the maximum of 25 pipes for a stagnation
    // boundary, and one against two for a static one.
    for (const Case c : {Case{0, 0, false}, {0, 1, true}, {0, 2, true}, {0, 25, true}, {1, 1, true}, {1, 2, false}}) {
        auto jct = placed(kPressure);
        for (int16_t i = 1; i <= c.pipes; ++i) jct->AddPipe(i, false, false);
        CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
        p.Stagnation = c.stagnation;
        EXPECT_EQ(p.JctConnectionsOK(*jct), c.ok) << c.stagnation << " " << c.pipes;
        EXPECT_EQ(items(p),
                  std::vector<std::string>{std::string("Pipe Connections = ") + (c.ok ? "Defined" : "Undefined")});
    }
}

TEST_F(PressureKnownTest, PropertyChecks) {
    auto jct = placed(kPressure);
    CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
    // A new junction has no events, so just the three basic items are listed.
    EXPECT_FALSE(p.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(p),
              (std::vector<std::string>{"Fluid = Undefined", "Pressure = Undefined", "Temperature = Undefined"}));
    fill(p);
    p.AbsoluteTime = TransientStart::SingleEvent;
    // The event has a parameter but no value, which must fail the check although fluid, pressure
    // and temperature are all defined.
    p.Event[0].EventParameter = 2;
    p.GetPropertyDefinedString(*std::make_unique<int16_t>(-2), 0, false, *std::make_unique<std::string>());
    EXPECT_FALSE(p.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(p), (std::vector<std::string>{"Fluid = Defined", "Pressure = Defined", "Temperature = Defined",
                                                  "Event Value = Undefined"}));
}

TEST_F(PressureKnownTest, ChangeParametersAndGoalSeek) {
    auto jct = placed(kPressure);
    CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
    p.PressureUnits = "psia";
    p.TemperatureUnits = "deg. R";
    EXPECT_EQ(p.ChangeJctSpecificParams(4, 11, 0, 2, ""), 4);
    EXPECT_EQ(p.ChangeJctSpecificParams(4, 11, 0, 1, ""), 0);
    EXPECT_EQ(p.ChangeJctSpecificParams(400, 1, 55.0f, 0, ""), 0);
    EXPECT_EQ(p.Pressure, 55.0f);
    // An absolute pressure cannot be negative. The refusal must also leave the former value in
    // place, which the solver value of 55 below confirms.
    EXPECT_EQ(p.ChangeJctSpecificParams(400, 1, -1.0f, 0, ""), 4);
    EXPECT_EQ(p.ChangeJctSpecificParams(401, 2, 10.0f, 0, ""), 0);
    EXPECT_EQ(p.Temperature, 10.0f);
    EXPECT_EQ(p.ChangeJctSpecificParams(401, 21, 10.0f, 0, ""), 5);
    EXPECT_EQ(p.ChangeJctSpecificParams(200, 1, 10.0f, 0, ""), 2);

    p.SetupInitialSolverData(0, RunHandle{});
    EXPECT_EQ(p.PressureSolver, 55.0f);
    EXPECT_EQ(p.LastPressure, 55.0f);
    // Both outputs start with other contents, so the check on the unit proves that an unknown
    // parameter clears it.
    std::string units = "x";
    float solver = 1.0f;
    EXPECT_EQ(p.GetSolverValueInUserUnits(2, 1, units, solver), 0.0f);
    EXPECT_EQ(units, "");
    // 70 psia stands for a solver result: it is shown to the user first and then taken back, which
    // returns the 55 entered above.
    p.TransferYVRAndVQKValuesToSolver(2, 0, 70.0f);
    p.TransferSolverValuesToUser(2, 0, false);
    EXPECT_EQ(p.Pressure, 70.0f);
    p.TransferSolverValuesToUser(2, 0, true);
    EXPECT_EQ(p.Pressure, 55.0f);
    p.TransferYVRAndVQKValuesToSolver(2, 1, 999.0f);  // not a parameter of the junction
    EXPECT_EQ(p.TemperatureSolver, 10.0f);
}

TEST_F(PressureKnownTest, ShiftPipeValuesMovesAllThree) {
    auto jct = placed(kPressure);
    CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
    p.NumJctTypePipes = 3;
    for (int16_t i = 1; i <= 3; ++i) {
        p.K_In(i, i);
        p.ElevationDelta(i, 10.0f * i);
    }
    p.ShiftPipeValues(3, 1);
    // The value of pipe 3 moves to the front and the two others slide back by one, so nothing is
    // lost.
    EXPECT_EQ((std::vector<float>{p.K_In(1), p.K_In(2), p.K_In(3)}), (std::vector<float>{3, 1, 2}));
    EXPECT_EQ(p.ElevationDelta(1), 30.0f);
    // A scratch junction of another type has no values: they read 0.
    junctionList.Junctions[0] = junction(code(JctTypeCode::Tank), 0, 0);
    p.ShiftPipeValues(1, 2, 0, &junctionList);
    EXPECT_EQ(p.K_In(2), 0.0f);
}

TEST_F(PressureKnownTest, Consistency) {
    struct Case {
        const char* units;
        int16_t pct;
        float first;
        bool ok;
        const char* message;
    };
    // The first case has no unit, so nothing is compared and the old message must stay. A passing
    // comparison, as in the second case, empties it.
    const Case cases[] = {
        {"None", 0, 1.0f, true, "old"},
        {"psia", 1, 100.0f, true, ""},
        {"psia", 1, 99.0f, false,
         "Inconsistent input.\r\n\r\nInitial transient pressure percentage should be 100%, but is specified as 99%."},
        {"psia", 0, 60.0f, false,
         "Inconsistent input.\r\n\r\nSteady-state pressure is 50.\r\nInitial transient pressure is 60."},
    };
    for (const Case& c : cases) {
        auto jct = placed(kPressure);
        CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
        p.Pressure = 50.0f;
        p.PressureUnits = c.units;
        p.PctDependentValues = c.pct;
        p.AddTransientData(0, 0.0f, c.first);
        // The second point is twice the first, so the data really vary with time.
        p.AddTransientData(0, 1.0f, 2 * c.first);
        std::string message = "old";
        EXPECT_EQ(p.SteadyTransientConsistent(*jct, message), c.ok) << c.units << c.first;
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(PressureKnownTest, ScenarioOldLayoutHasTwoValuesPerPipe) {
    auto jct = placed(kPressure);
    CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
    p.Pressure = 50.0f;
    // The junction itself has no pipes, so the two loss factors of an older pipe block are put in
    // front by hand. The parent has 1 and 2, the scenario 1 and 3.
    const std::string parent = ",1,2" + p.BuildJctTypeData(false);
    p.Pressure = 55.0f;
    const std::string own = ",1,3" + p.BuildJctTypeData(false);
    // Positions count from 1, so 2 is the first character after the leading comma.
    int32_t ownPos = 2, parentPos = 2;
    int16_t source = 0;
    const std::string diff = p.BuildJctTypeScenarioData(
        {.ActionType = 2, .IPos = ownPos, .ScenarioString = own, .NumScenarioPipes = 1, .ParentPos = parentPos,
         .ParentString = parent, .NumParentPipes = 1, .JctTypeDataSource = source, .ScenarioName = "S",
         .ScenarioAppNum = 6, .ScenarioDataVer = 0, .ParentAppNum = 6, .ParentDataVer = 0});
    // Equal fields become empty. The first loss factor is equal, the second is 3, Stagnation is
    // equal and the pressure is 55, which gives ",,3,,55" and then commas alone.
    EXPECT_EQ(diff.rfind(",,3,,55,,,,,,,,,,,,,,,,", 0), 0u) << diff;
    EXPECT_EQ(diff.find_first_not_of(",", 7), std::string::npos) << diff;
    // The walk moves both positions through their references, so they are set back before the
    // second run.
    ownPos = parentPos = 2;
    const std::string full = p.BuildJctTypeScenarioData(
        {.ActionType = 1, .IPos = ownPos, .ScenarioString = diff, .NumScenarioPipes = 1, .ParentPos = parentPos,
         .ParentString = parent, .NumParentPipes = 1, .JctTypeDataSource = source, .ScenarioName = "S",
         .ScenarioAppNum = 6, .ScenarioDataVer = 0, .ParentAppNum = 6, .ParentDataVer = 0});
    EXPECT_EQ(full, own);
}
