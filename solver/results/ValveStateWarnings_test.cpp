#include "solver/results/ValveStateWarnings.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::ValveWarningJunction;

ValveWarningJunction controlValve(int16_t number, int16_t valveType) {
    ValveWarningJunction jct;
    jct.Number = number;
    jct.JctType = 9;
    jct.ValveType = valveType;
    jct.Label = std::to_string(number);
    jct.FullLabel = std::to_string(number) + " (Control Valve)";
    jct.JLabel = "J" + jct.FullLabel;
    return jct;
}

SOLVMOD::ValveWarningInputs junctions(std::vector<ValveWarningJunction> list, bool steady = true) {
    SOLVMOD::ValveWarningInputs inputs;
    inputs.Steady = steady;
    inputs.JunctionsByNumber = std::move(list);
    return inputs;
}

SOLVMOD::ValveWarningInputs messages(std::vector<std::string> stored) {
    SOLVMOD::ValveWarningInputs inputs;
    inputs.RunStateMessages = std::move(stored);
    return inputs;
}

SOLVMOD::GeneralOutputLists listFor(const SOLVMOD::ValveWarningInputs& inputs) {
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::ListValveStateWarnings(inputs, lists);
    return lists;
}

TEST(ValveStateWarnings, CheckValveClosedByFlowIsACautionButClosedByUserIsNot) {
    ValveWarningJunction byFlow;
    byFlow.Number = 4;
    byFlow.JctType = 10;
    byFlow.Label = "4";
    byFlow.ValveState = 1;
    ValveWarningJunction byUser = byFlow;
    byUser.Number = 5;
    byUser.SpecialCondition = 1;
    const auto lists = listFor(junctions({byFlow, byUser}));
    EXPECT_EQ(lists.GeneralWarnings, std::vector<std::string>{"***CAUTION*** Check Valve closed at Junction 4"});
    EXPECT_EQ(lists.Level, 2);
}

TEST(ValveStateWarnings, FailedValvesGetOneWarningEachWithTheirOwnText) {
    auto prv = controlValve(3, 0);
    prv.ValveFailed = true;
    auto pdcv = controlValve(8, 3);
    pdcv.ValveFailed = true;
    const auto steady = listFor(junctions({prv, pdcv}));
    EXPECT_EQ(steady.GeneralWarnings,
              (std::vector<std::string>{"***WARNING*** PRV could not control pressure at Junction 3",
                                        "***WARNING*** PDCV could not control pressure difference at Junction 8"}));
    EXPECT_EQ(steady.Level, 3);

    prv.FailureTimeText = "11.5 sec";
    prv.UseDefaultFailureAction = 0;
    prv.FailureActionInlet = 1;
    prv.FailureActionInletSolver = 2;
    const auto transient = listFor(junctions({prv}, false));
    ASSERT_EQ(transient.GeneralWarnings.size(), 2u);
    EXPECT_EQ(transient.GeneralWarnings[0],
              "***CAUTION*** Default control valve actions at Junction 3 used when setpoint not achievable because "
              "analysis is transient");
    EXPECT_EQ(transient.GeneralWarnings[1],
              "***WARNING*** PRV could not control pressure at Junction 3. First time when control was lost was "
              "11.5 sec");
}

TEST(ValveStateWarnings, AddedPressureShowsFiguresOnlyInASteadyRunWithForwardFlow) {
    auto psv = controlValve(6, 1);
    psv.ValveAddedPressure = true;
    psv.SolverFailureState = 4;
    psv.FirstPipeFlow = 2.0;
    psv.ActualPressureDrop = 1.5;
    psv.FullOpenPressureDrop = 4.0;
    const auto steady = listFor(junctions({psv}));
    ASSERT_EQ(steady.GeneralWarnings.size(), 2u);
    EXPECT_EQ(steady.GeneralWarnings[0],
              "***CRITICAL WARNING*** PSV could not control pressure at Junction 6 (Control Valve) - Pressure was "
              "added to achieve control pressure. See Valve Summary for more information.");
    EXPECT_EQ(steady.GeneralWarnings[1],
              "***CRITICAL WARNING*** J6 (Control Valve) PSV added pressure = 2.500 psid, Pressure loss when valve "
              "is fully open = 4.000, Actual pressure loss = 1.500");
    EXPECT_EQ(steady.Level, 3);

    psv.FailureTimeText = "2 min";
    const auto transient = listFor(junctions({psv}, false));
    ASSERT_EQ(transient.GeneralWarnings.size(), 2u);
    EXPECT_EQ(transient.GeneralWarnings[0], steady.GeneralWarnings[0]);
    EXPECT_EQ(transient.GeneralWarnings[1], "***CRITICAL WARNING*** First time when pressure was added was 2 min");

    psv.FirstPipeFlow = -1.0;
    EXPECT_EQ(listFor(junctions({psv})).GeneralWarnings.size(), 1u);
}

TEST(ValveStateWarnings, ReverseFlowLinesNameTheValveAsEachTypeDoes) {
    struct Case { int16_t type, state; const char* line; };
    const Case cases[] = {
        {0, 5, "***CRITICAL WARNING*** PRV could not control pressure at Junction 2 (Control Valve) - Reverse flow "
               "through valve. See Valve Summary for more information."},
        {1, 3, "***CRITICAL WARNING*** PSV could not control pressure at Junction 2 - Reverse flow through valve, "
               "pressure was added to achieve control pressure. See Valve Summary for more information."},
    };
    for (const Case& c : cases) {
        auto jct = controlValve(2, c.type);
        jct.ValveAddedPressure = true;
        jct.SolverFailureState = c.state;
        const auto lists = listFor(junctions({jct}));
        EXPECT_EQ(lists.GeneralWarnings, std::vector<std::string>{c.line});
    }
    auto pdcv = controlValve(2, 3);
    pdcv.ValveAddedPressure = true;
    const auto lists = listFor(junctions({pdcv}));
    EXPECT_TRUE(lists.GeneralWarnings.empty());
    EXPECT_EQ(lists.Level, 3);
}

TEST(ValveStateWarnings, StoredMessagesRaiseTheLevelByTheirSeverityAndNeverLowerIt) {
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::ListValveStateWarnings(messages({"Relief valve 4 opened"}), lists);
    EXPECT_EQ(lists.Level, 1);
    SOLVMOD::ListValveStateWarnings(messages({"***WARNING*** Relief valve 4 cycles"}), lists);
    EXPECT_EQ(lists.Level, 3);
    SOLVMOD::ListValveStateWarnings(messages({"note"}), lists);
    EXPECT_EQ(lists.Level, 3);
    EXPECT_EQ(lists.GeneralWarnings.size(), 3u);
}

TEST(ValveStateWarnings, OnlyModelsWithControlCheckOrReliefValvesAreReported) {
    ValveWarningJunction plain;
    plain.JctType = 8;
    EXPECT_FALSE(SOLVMOD::HasValvesToReport({plain}));
    ValveWarningJunction relief;
    relief.JctType = 21;
    EXPECT_TRUE(SOLVMOD::HasValvesToReport({plain, relief}));
}

}  // namespace
