/*
 * Follows an assigned flow from its defaults through record, checks, solver hand-over, parameter
 * changes, transient consistency and copying. The record tests write one junction and read the
 * text into another, so writer and reader are tested against each other. The hand-over test
 * depends on its order: input is set, SetupInitialSolverData converts it, and only then are solver
 * values read, changed and transferred back. Tables of cases cover the connection, change and
 * consistency rules, with expected status codes and complete messages.
 */
#include "model/junctions/CJctFlowKnown.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "units/UnitsConversion.h"

namespace {

constexpr int16_t kFlow = code(JctTypeCode::AssignedFlow);

}  // namespace

class FlowKnownTest : public BoundaryTest {};

TEST_F(FlowKnownTest, DefaultsAndRecord) {
    auto jct = placed(kFlow);
    CJctFlowKnown& f = as<CJctFlowKnown>(*jct);
    EXPECT_EQ(jct->MaxNumPipes(), 1);
    EXPECT_EQ(jct->SpecialCondition(), 0);
    EXPECT_EQ(f.GetCustomHeader(), "[Flow List]");
    EXPECT_EQ(f.BuildJctTypeData(true), ",1,0,None,0,0,None,0,None");

    f.FlowValue = 12.0f;
    f.FlowUnits = "lbm/sec";
    f.PositionCode = FlowKnownPosition::Outflow;
    f.LossValue = 0.7f;
    // The comma in the name tests that the fluid still reads back as one field.
    f.Fluidname = "Gas, sour";
    f.OptimizeFlag = 3;
    f.AbsoluteTime = TransientStart::SingleEvent;
    f.Event[0].EventParameter = 1;
    f.AddTransientData(0, 0.0f, 12.0f);
    f.AddTransientData(0, 9.0f, 14.0f);
    for (bool custom : {false, true}) {
        const std::string part = f.BuildJctTypeData(custom);
        // A new target in each round starts at optimization level 0, so the check below can tell a
        // level that was read from one left over.
        auto other = placed(kFlow, 2, 2);
        CJctFlowKnown& copy = as<CJctFlowKnown>(*other);
        EXPECT_EQ(parse(copy, part, custom), static_cast<int32_t>(part.size()) + 1);
        EXPECT_EQ(copy.BuildJctTypeData(custom), part);
        EXPECT_EQ(copy.OptimizeFlag, custom ? 0 : 3);
    }
    // A volumetric flow is kept as given: the run weighs it.
    parse(f, ",0,5,m3/sec,0,60,deg. F,0,Air", true);
    EXPECT_EQ(f.FlowType, 0);
    EXPECT_EQ(f.FlowValue, 5.0f);
    EXPECT_EQ(f.FlowUnits, "m3/sec");
    // The level is still the 3 set at the top, because a custom record does not contain it.
    EXPECT_EQ(f.OptimizeFlag, 3);
}

// One pipe, drawn either way, connects an inflow or an outflow; the check keeps the user's choice.
TEST_F(FlowKnownTest, ConnectionTakesOnePipeDrawnEitherWayAndKeepsThePosition) {
    struct Case {
        std::vector<int16_t> tags;
        int16_t position;
        bool ok;
    };
    // Both pipe signs are paired with both positions, so a check that derived the position from
    // the pipe would fail in two of the cases. The first case has no pipe and is refused.
    const Case cases[] = {{{}, 0, false}, {{4}, 1, true}, {{-4}, 0, true}, {{4}, 0, true}, {{-4}, 1, true}};
    for (const Case& c : cases) {
        auto jct = placed(kFlow);
        for (int16_t t : c.tags) jct->AddPipe(t, false, false);
        CJctFlowKnown& f = as<CJctFlowKnown>(*jct);
        f.PositionCode = c.position;
        EXPECT_EQ(f.JctConnectionsOK(*jct), c.ok);
        EXPECT_EQ(f.PositionCode, c.position);
    }
}

TEST_F(FlowKnownTest, PropertyChecks) {
    auto jct = placed(kFlow);
    CJctFlowKnown& f = as<CJctFlowKnown>(*jct);
    EXPECT_FALSE(f.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(f), (std::vector<std::string>{"Flow Rate = Undefined", "Flow Temperature = Undefined",
                                                  "Fluid = Undefined"}));
    auto out = placed(kFlow, 2, 2);
    CJctFlowKnown& o = as<CJctFlowKnown>(*out);
    // An outflow needs no temperature, so the unit left at "None" does not count against it. The
    // flow value is still 0; its unit alone makes it defined.
    o.PositionCode = FlowKnownPosition::Outflow;
    o.FlowUnits = "kg/sec";
    o.Fluidname = "Air";
    EXPECT_TRUE(o.JctPropertiesOK(*out, nullptr, false));
}

TEST_F(FlowKnownTest, HandOverSignsAndClosure) {
    auto jct = placed(kFlow);
    CJctFlowKnown& f = as<CJctFlowKnown>(*jct);
    f.FlowValue = 3.0f;
    f.FlowUnits = "kg/sec";
    f.PositionCode = FlowKnownPosition::Outflow;
    f.Temperature = 100.0f;
    f.TemperatureUnits = "deg. C";
    f.AddTransientData(0, 0.0f, 3.0f);
    // The second point differs from the first, so the transient varies and TransientExists becomes
    // true in the set-up below, which runs with solver type 0 for that reason.
    f.AddTransientData(0, 1.0f, 4.0f);
    f.SetupInitialSolverData(0, RunHandle{});
    const double lbm = 3.0 * Units::GetMassFlowFactorToLbmPerSec("kg/sec");
    EXPECT_NEAR(f.FlowSolver, lbm, 1e-5);
    // 100 deg. C is (100 + 273.15) * 1.8 = 671.67 deg. R.
    EXPECT_NEAR(f.TemperatureSolver, 671.67, 1e-2);
    EXPECT_TRUE(f.TransientExists);
    std::string units;
    float solver = 0.0f;
    // Extended-time flow of an outflow is reported negative; the goal-seek value is not.
    EXPECT_NEAR(f.GetSolverValueInUserUnits(1, 0, units, solver), -3.0f, 1e-4);
    EXPECT_NEAR(solver, -lbm, 1e-4);
    EXPECT_NEAR(f.GetSolverValueInUserUnits(2, 0, units, solver), 3.0f, 1e-4);
    f.TransferYVRAndVQKValuesToSolver(2, 2, 491.67f);
    // The transfer brings in 491.67 deg. R as 0 deg. C and keeps the user's 100, which the reset
    // two lines on puts back.
    f.TransferSolverValuesToUser(2, 2, false);
    EXPECT_NEAR(f.Temperature, 0.0f, 1e-3);
    f.TransferSolverValuesToUser(2, 2, true);
    EXPECT_EQ(f.Temperature, 100.0f);

    jct->SpecialCondition(1);
    // The user's 3 kg/sec is unchanged; the special condition alone turns the solver's flow to
    // zero.
    f.SetupInitialSolverData(1, RunHandle{});
    EXPECT_EQ(f.FlowSolver, 0.0);
    jct->SpecialCondition(0);
    // A volumetric flow is handed over as its volume in ft3/s, and given back in its own unit.
    f.FlowType = 0, f.FlowValue = 2.0f, f.FlowUnits = "m3/sec";
    f.SetupInitialSolverData(1, RunHandle{});
    // About 70.63 ft3/s. No density enters, which is why the way back gives exactly the 2 m3/sec
    // again.
    EXPECT_NEAR(f.FlowSolver, 2.0 * 35.31467, 1e-3);
    EXPECT_NEAR(f.GetSolverValueInUserUnits(2, 0, units, solver), 2.0f, 1e-5);
    EXPECT_EQ(units, "m3/sec");
}

TEST_F(FlowKnownTest, ChangeParameters) {
    auto jct = placed(kFlow);
    CJctFlowKnown& f = as<CJctFlowKnown>(*jct);
    f.TemperatureUnits = "deg. C";
    struct Case {
        int32_t id;
        float value;
        int16_t integer;
        int32_t status;
    };
    // The cases run in order on one junction, so their effects add up. Flows of 0 and -1 are
    // refused before 2 is accepted, and -300 deg. C is refused after -10 was stored. Only the
    // first entry names its type, from which the type of the list is deduced.
    for (const Case c : {Case{300, 0.0f, 0, 4}, {300, -1.0f, 0, 4}, {300, 2.0f, 0, 0}, {301, -10.0f, 0, 0},
                         {301, -300.0f, 0, 4}, {4, 0.0f, 2, 4}, {5, 0.0f, 2, 0}, {7, 0.0f, 0, 2}})
        EXPECT_EQ(f.ChangeJctSpecificParams(c.id, c.id == 4 || c.id == 5 ? 11 : 1, c.value, c.integer, ""), c.status)
            << c.id << " " << c.value;
    // The refused changes left no trace: flow and temperature hold the values last accepted.
    EXPECT_EQ(f.FlowValue, 2.0f);
    EXPECT_EQ(f.Temperature, -10.0f);
    EXPECT_EQ(f.OptimizeFlag, 2);
}

TEST_F(FlowKnownTest, Consistency) {
    struct Case {
        int16_t pct, closed;
        float first;
        bool repeat;
        bool ok;
        std::string message;
    };
    const std::string inconsistent = "Inconsistent input.\r\n\r\n";
    // The last two cases differ only in repeat. With the same closed junction and a first value of
    // 0, the complaint about unequal end points comes before the one about percentages of a closed
    // flow.
    const Case cases[] = {
        {0, 1, 0.0f, false, true, ""},
        {0, 0, 8.0f, false, true, ""},
        {1, 0, 99.0f, false, false,
         inconsistent + "Initial transient flow percentage should be 100%, but is specified as 99%."},
        {0, 0, 9.0f, false, false, inconsistent + "Steady-state flow is 8.\r\nInitial transient flow is 9."},
        {1, 1, 5.0f, false, false,
         inconsistent + "Steady-state flow is closed.\r\nInitial transient flow percentage should be 0%."},
        {1, 1, 0.0f, false, false,
         "The junction is closed (using a Special Condition) and the transient is specified as a percentage of "
         "steady-state. Since the steady-state condition is closed the steady-state is undefined. This operation is "
         "not allowed.\r\n\r\nIt is recommended that you change the transient to use Absolute Values."},
        {1, 1, 0.0f, true, false,
         "The first transient is specified to repeat, but the first and last data points are different.\r\n\r\n"
         "The first data point is 0.\r\nThe last data point is 1."},
    };
    for (const Case& c : cases) {
        auto jct = placed(kFlow);
        jct->SpecialCondition(c.closed);
        CJctFlowKnown& f = as<CJctFlowKnown>(*jct);
        f.FlowValue = 8.0f;
        f.FlowUnits = "lbm/sec";
        f.PctDependentValues = c.pct;
        f.RepeatTransient(0, c.repeat);
        f.AddTransientData(0, 0.0f, c.first);
        // The last point is always 1, so the repeating case, which starts at 0, cannot join its
        // end to its start.
        f.AddTransientData(0, 5.0f, 1.0f);
        // Starts with a leftover text to show that a successful check clears the message and a
        // failing one replaces it.
        std::string message = "old";
        EXPECT_EQ(f.SteadyTransientConsistent(*jct, message), c.ok) << c.first << " " << c.pct << c.closed;
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(FlowKnownTest, CopyOnlyFromAnAssignedFlow) {
    auto source = placed(kFlow, 1, 1);
    CJctFlowKnown& s = as<CJctFlowKnown>(*source);
    s.FlowValue = 4.0f;
    s.FlowUnits = "lbm/sec";
    s.AddTransientData(1, 1.0f, 2.0f);
    s.Event[1].EventParameter = 5;
    // This index is neither copied nor part of the record: the texts below agree although the
    // target's index stays 0.
    s.Event[1].EventFirstObjectIndex = 9;
    auto target = placed(kFlow, 2, 2);
    CJctFlowKnown& t = as<CJctFlowKnown>(*target);
    t.CopyJctTypeFrom(nullptr, *source, 0);
    EXPECT_EQ(t.BuildJctTypeData(false), s.BuildJctTypeData(false));
    EXPECT_EQ(t.Event[1].EventFirstObjectIndex, 0);
    auto branch = placed(code(JctTypeCode::Branch), 3, 3);
    // A branch is not an assigned flow, so the call changes nothing and the flow of 4 from the
    // first copy remains.
    t.CopyJctTypeFrom(nullptr, *branch, 0);
    EXPECT_EQ(t.FlowValue, 4.0f);
}
