#include "solver/run/ExtendedTimeEvents.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

TEST(CompareEventValue, EveryOperator) {
    const struct {
        double measured, value;
        int16_t op;
        bool holds;
    } cases[] = {
        {5, 4, 0, true},   {4, 4, 0, false}, {4, 4, 1, true},   {3.9, 4, 1, false}, {4, 4, 2, true},
        {4.1, 4, 2, false}, {4, 4, 3, true}, {4.1, 4, 3, false}, {3, 4, 4, true},   {4, 4, 4, false},
        {0.9, 1.2, 5, true}, {1.6, 1.2, 5, false}, {4, 4, 6, false}, {4, 4, -1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CompareEventValue(c.measured, c.value, c.op), c.holds) << c.op;
}

TEST(EventToTest, TwoEventsAlternate) {
    EXPECT_EQ(EventToTest(0, 1), 1);
    EXPECT_EQ(EventToTest(1, 1), 0);
    EXPECT_EQ(EventToTest(1, 2), 2);
    EXPECT_EQ(EventToTest(2, 2), 1);
    EXPECT_EQ(EventToTest(2, 1), 0);
    // Sequential events: the second follows the first once, and nothing follows the second.
    EXPECT_EQ(EventToTest(1, 3), 2);
    EXPECT_EQ(EventToTest(2, 3), 0);
}

class Measurements : public EventMeasurements {
public:
    double staticPressure = 0, checkState = 0;
    double PipeStaticPressure(int32_t pipe, int16_t location) override {
        return staticPressure + (pipe == 2 ? 10.0 : 0.0) + (location == 1 ? 1.0 : 0.0);
    }
    double PipeStagnationPressure(int32_t, int16_t) override { return 0; }
    double PipeFlow(int32_t) override { return 0; }
    double CompressorSpeed(int32_t) override { return 0; }
    double JunctionState(int32_t) override { return checkState; }
    double JunctionDifferential(int32_t, bool) override { return 0; }
    double TankSurfacePressure(int32_t) override { return 0; }
    double ValveOpening(int32_t) override { return 0; }
    std::optional<double> present = 1.5;
    std::optional<double> PresentEventValue(int32_t) override { return present; }
};

EventJunction twoEventValve() {
    EventJunction j;
    j.Index = 4;
    j.TypeName = "Valve";
    j.NumberAndName = "4 Inlet";
    j.JctHasEvents = true;
    j.AbsoluteTime = 2;
    j.Events[0].Parameter = 0;  // time
    j.Events[0].Operator = 1;   // >=
    j.Events[0].ValueSolver = 0.0;
    j.Events[1].Parameter = 23;  // time since the last event
    j.Events[1].Operator = 1;
    j.Events[1].ValueSolver = 10.0;
    // Both event tables run from 0 to 3 over 3 s: the present value 1.5 is reached after 1.5 s.
    j.TransientData[0] = {{0, 3}, {0, 3}, false};
    j.TransientData[1] = {{0, 3}, {0, 3}, false};
    return j;
}

TEST(TestJunctionEvent, TwoEventsAlternateFirstSecondFirst) {
    std::vector<EventJunction> junctions{twoEventValve()};
    Measurements m;
    CheckTransientEvents(junctions, 2.0f, m);
    EXPECT_EQ(junctions[0].TransEventFlag, 1);
    EXPECT_FLOAT_EQ(junctions[0].EventStartTime, 0.5f);
    CheckTransientEvents(junctions, 6.0f, m);  // only 4 s since the first
    EXPECT_EQ(junctions[0].TransEventFlag, 1);
    CheckTransientEvents(junctions, 12.0f, m);
    EXPECT_EQ(junctions[0].TransEventFlag, 2);
    CheckTransientEvents(junctions, 14.0f, m);
    EXPECT_EQ(junctions[0].TransEventFlag, 1);
    ASSERT_EQ(junctions[0].Messages.size(), 3u);
    EXPECT_EQ(junctions[0].Messages[1].second, "Valve Junction 4 Inlet second event started at Time: 12 seconds");
    EXPECT_FLOAT_EQ(junctions[0].Messages[2].first, 14.0f);
}

TEST(TestJunctionEvent, StateEventsCompareWholeNumbersWhateverTheOperator) {
    EventJunction j = twoEventValve();
    j.AbsoluteTime = 1;
    j.Events[0] = {8, 0 /* > */, 1.0, 7, 0, 0, 0};
    Measurements m;
    m.checkState = 0.8;  // rounds to 1
    EXPECT_TRUE(TestJunctionEvent(j, 1, 3.0f, m));
}

TEST(TestJunctionEvent, UnknownParameterNeverStartsAndSpecialConditionOneBlocks) {
    EventJunction j = twoEventValve();
    j.Events[0].Parameter = 4;
    Measurements m;
    EXPECT_FALSE(TestJunctionEvent(j, 1, 100.0f, m));
    j.Events[0].Parameter = 0;
    j.TransientSpecialCondition = 1;
    EXPECT_FALSE(TestJunctionEvent(j, 1, 100.0f, m));
    EXPECT_EQ(j.TransEventFlag, 0);
}

TEST(TestJunctionEvent, TwoPipeDifferenceUsesEachPipesLocation) {
    EventJunction j = twoEventValve();
    j.Events[0] = {15, 3 /* <= */, -9.0, 1, 1, 2, 2};  // (p + 1) - (p + 10) = -9
    Measurements m;
    m.staticPressure = 50;
    EXPECT_TRUE(TestJunctionEvent(j, 1, 1.0f, m));
}

TEST(GetEventTimeOffset, TheTableIsEnteredWhereItHoldsThePresentValue) {
    EventJunction j;
    j.TransientData[0] = {{0, 10, 20}, {100, 50, 80}, false};
    EXPECT_NEAR(GetEventTimeOffset(j, 0, 75.0), 5.0, 1e-6);   // first crossing, falling
    EXPECT_NEAR(GetEventTimeOffset(j, 0, 50.0), 10.0, 1e-6);  // a point itself
    EXPECT_NEAR(GetEventTimeOffset(j, 0, 200.0), 0.0, 1e-6);  // never reached
    EXPECT_EQ(GetEventTimeOffset(j, 0, std::nullopt), 0.0f);
    EXPECT_EQ(GetEventTimeOffset(j, 1, 75.0), 0.0f);          // an empty table
}

TEST(PresentEventValue, ByJunctionTypeAndRelativeToTheSteadyValue) {
    struct Loss : ValveLossFromCv {
        double ComputeValveLoss(double cv) override { return 100.0 / (cv * cv); }
    } loss;
    EventPresentState branch;
    branch.JctType = 1;
    branch.BoundaryFlow = 6.0;
    branch.SteadyFlow = 12.0;
    EXPECT_EQ(PresentEventValue(branch, &loss), 6.0);
    branch.PctDependentValues = true;
    EXPECT_EQ(PresentEventValue(branch, &loss), 0.5);

    EventPresentState valve;
    valve.JctType = 8;
    valve.LastCv = 5.0;
    EXPECT_EQ(PresentEventValue(valve, &loss), 5.0);
    valve.LossType = 1;
    EXPECT_EQ(PresentEventValue(valve, &loss), 4.0);
    valve.LastCv = 0.0;
    EXPECT_EQ(PresentEventValue(valve, &loss), -1.0);

    EventPresentState fan;
    fan.JctType = 17;
    fan.CompressorType = 1;
    fan.CompressorFlow = 3.0;
    fan.OutletStaticDensity = 0.5;
    EXPECT_EQ(PresentEventValue(fan, &loss), 6.0);
    fan.CompressorType = 0;
    fan.ControlType = 4;
    fan.DischargePressure = 80.0;
    EXPECT_EQ(PresentEventValue(fan, &loss), 80.0);
    fan.PressureControlNotControlling = true;
    EXPECT_FALSE(PresentEventValue(fan, &loss).has_value());

    EventPresentState tee;
    tee.JctType = 7;
    EXPECT_EQ(PresentEventValue(tee, &loss), 0.0);
}

TEST(GetJunctionTransientValue, RepeatingDataFoldIntoTheirRange) {
    EventJunction j;
    j.TransientExists = true;
    j.TransientData[0] = {{0, 10}, {100, 200}, true};
    const struct {
        float t;
        double value;
    } cases[] = {{25, 150}, {20, 100}, {30, 200}, {5, 150}};
    for (const auto& c : cases) EXPECT_NEAR(GetJunctionTransientValue(j, c.t, 7.0, false, 1000.0f), c.value, 1e-9) << c.t;
}

TEST(GetJunctionTransientValue, RelativeUnsetAndEventData) {
    EventJunction j;
    j.TransientExists = true;
    j.PctDependentValues = true;
    j.TransientData[0] = {{0, 10}, {0.5, 0.5}, false};
    EXPECT_NEAR(GetJunctionTransientValue(j, 3.0f, 10.0, false, 100.0f), 5.0, 1e-12);
    EXPECT_NEAR(GetJunctionTransientValue(j, 3.0f, 10.0, true, 100.0f), 0.5, 1e-12);
    j.TransientData[0].Y = {-1e30, -1e30};
    EXPECT_NEAR(GetJunctionTransientValue(j, 3.0f, 10.0, false, 100.0f), 10.0, 1e-12);

    EventJunction e;
    e.TransientExists = true;
    e.AbsoluteTime = 1;
    e.TransientData[0] = {{0, 10}, {1, 3}, false};
    EXPECT_EQ(GetJunctionTransientValue(e, 4.0f, 9.0, false, 100.0f), 9.0);  // its event has not run
    e.TransEventFlag = 1;
    e.EventStartTime = 2.0f;
    EXPECT_NEAR(GetJunctionTransientValue(e, 7.0f, 9.0, false, 100.0f), 2.0, 1e-12);
    EXPECT_FALSE(e.TransientDataExtrapolated);
    GetJunctionTransientValue(e, 20.0f, 9.0, false, 100.0f);
    EXPECT_TRUE(e.TransientDataExtrapolated);
}

}  // namespace
}  // namespace SOLVMOD
