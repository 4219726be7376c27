/*
 * Checks the run preparation functions on small networks built by hand and on transfer records
 * filled in directly. Each test sets up its own data, calls the function and compares the result
 * with values worked out by hand, so no state passes between tests. Index lists carry an unused 0
 * in front, which is why expected vectors start with 0 and leg arrays are sized one larger than
 * the number of real legs. The transfer tests supply their preferences through a small subclass
 * with two switches.
 */
#include "solver/run/RunPreparation.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

TEST(SortObjectIndicesByNumber, IndexesFollowTheNumbers) {
    SetupNetwork net;
    net.AddJct(30, SetupJctType::Branch);
    net.AddJct(10, SetupJctType::Branch);
    net.AddJct(20, SetupJctType::Branch);
    // The last two arguments are junction indexes, not junction numbers.
    net.AddPipe(7, 1, 2);
    net.AddPipe(3, 2, 3);
    const ObjectNumberOrder order = SortObjectIndicesByNumber(net);
    // Number 10 sits at index 2, 20 at index 3 and 30 at index 1.
    EXPECT_EQ(order.JctIndexByNumber, (std::vector<int16_t>{0, 2, 3, 1}));
    EXPECT_EQ(order.JctNumbersSorted, (std::vector<int16_t>{0, 10, 20, 30}));
    EXPECT_EQ(order.PipeIndexByNumber, (std::vector<int16_t>{0, 2, 1}));
    EXPECT_EQ(order.PipeNumbersSorted, (std::vector<int16_t>{0, 3, 7}));
}

// Two models side by side: each order is its own network's, whatever was sorted in between.
TEST(SortObjectIndicesByNumber, EachNetworkGetsItsOwnOrder) {
    SetupNetwork first;
    first.AddJct(2, SetupJctType::Branch);
    first.AddJct(1, SetupJctType::Branch);
    first.AddPipe(9, 1, 2);
    first.AddPipe(4, 2, 1);
    first.AddPipe(6, 1, 2);
    SetupNetwork second;
    second.AddJct(5, SetupJctType::Branch);
    second.AddJct(8, SetupJctType::Branch);
    second.AddPipe(1, 1, 2);

    // Both orders are taken before either is checked, so storage shared between the calls would
    // show up in the first order.
    const ObjectNumberOrder firstOrder = SortObjectIndicesByNumber(first);
    const ObjectNumberOrder secondOrder = SortObjectIndicesByNumber(second);
    EXPECT_EQ(secondOrder.PipeIndexByNumber, (std::vector<int16_t>{0, 1})) << "nothing of the first network's order";
    EXPECT_EQ(secondOrder.JctIndexByNumber, (std::vector<int16_t>{0, 1, 2}));
    // Pipes 1, 2 and 3 carry numbers 9, 4 and 6, so the order runs 4, 6, 9.
    EXPECT_EQ(firstOrder.PipeIndexByNumber, (std::vector<int16_t>{0, 2, 3, 1}));
    EXPECT_EQ(firstOrder.PipeNumbersSorted, (std::vector<int16_t>{0, 4, 6, 9}));
    EXPECT_EQ(firstOrder.JctIndexByNumber, (std::vector<int16_t>{0, 2, 1}));
}

// Three matrix junctions; the legs of the middle one all carry fixed flows.
TEST(DropFixedFlowMatrixJunctions, RemovesJunctionsWithOnlyFixedFlowLegsAndRenumbers) {
    SetupNetwork net;
    for (int16_t n = 1; n <= 3; ++n) net.AddJct(n, SetupJctType::Branch);
    // Legs 1 to 3, plus the unused position 0.
    net.Legs.resize(4);
    net.Leg(1).FlowGroup = 0;
    net.Leg(2).FlowGroup = 2;
    net.Leg(3).FlowGroup = 3;
    net.Jct(1).LegsAtJctSigned = {1, -2};
    net.Jct(2).LegsAtJctSigned = {2, -3};
    // Junction 3 reaches the group 0 leg through a negative entry, so it stays only if the sign is
    // ignored.
    net.Jct(3).LegsAtJctSigned = {-1};
    net.EqnJctIndex = {0, 1, 2, 3};
    net.NumJctEqns = 3;
    // Each equation number matches its list position, the state the function keeps up.
    for (int16_t i = 1; i <= 3; ++i) net.Jct(i).JctEqnNumber = i;
    DropFixedFlowMatrixJunctions(net);
    EXPECT_EQ(net.NumJctEqns, 2);
    // Place 3 is kept, place 2 is dropped because its legs have groups 2 and 3, and junction 3
    // moves from place 3 to place 2.
    EXPECT_EQ(net.EqnJctIndex, (std::vector<int16_t>{0, 1, 3}));
    EXPECT_EQ(net.Jct(2).JctEqnNumber, 0);
    EXPECT_EQ(net.Jct(3).JctEqnNumber, 2);

    // With no group 0 left, places 2 and 1 are each the last entry when their turn comes, so both
    // go without a swap.
    for (auto& leg : net.Legs) leg.FlowGroup = 2;
    DropFixedFlowMatrixJunctions(net);
    EXPECT_EQ(net.NumJctEqns, 0);
    EXPECT_EQ(net.EqnJctIndex, std::vector<int16_t>{0});
}

TEST(ResetValveStates, StatesBackToTheRunStartAndClosedByTextsCleared) {
    SetupNetwork net;
    const int16_t cv = net.AddJct(1, SetupJctType::ControlValve);
    const int16_t relief = net.AddJct(2, SetupJctType::ReliefValve);
    const int16_t dead = net.AddJct(3, SetupJctType::DeadEnd);
    net.AddPipe(1, cv, relief);
    net.Jct(cv).State = 2;
    net.Jct(cv).ModelStatus = 6;
    net.Jct(cv).JctClosedBy = "J9";
    // The opposite of the relief valve's start state, so the reset to 1 is visible.
    net.Jct(relief).State = 0;
    net.Jct(dead).JctClosedBy = "itself";
    net.Pipe(1).ModelStatus = 3;
    net.Pipe(1).PipeClosedBy = "J1";
    // Without the flag, states and model statuses are reset while the closed-by texts stay.
    ResetValveStates(net, false);
    EXPECT_EQ(net.Jct(cv).State, 0);
    EXPECT_EQ(net.Jct(cv).ModelStatus, 0);
    EXPECT_EQ(net.Jct(relief).State, 1);
    EXPECT_EQ(net.Jct(cv).JctClosedBy, "J9");
    ResetValveStates(net, true);
    EXPECT_TRUE(net.Jct(cv).JctClosedBy.empty());
    EXPECT_EQ(net.Jct(dead).JctClosedBy, "itself");
    EXPECT_TRUE(net.Pipe(1).PipeClosedBy.empty());
    EXPECT_EQ(net.Pipe(1).ModelStatus, 0);
}

TEST(CopyLegState, EverySolverMemberOfTheLeg) {
    SetupNetwork net;
    // Legs 1 and 2 plus leg 0, which serves as the target of the copy.
    net.Legs.resize(3);
    CLegObject& from = net.Leg(2);
    from.LegType = 4;
    from.RLeg = 1.5;
    from.FlowLeg = -3.0;
    from.FlowGroup = 2;
    from.ChokeStatus = 4;
    from.AddedTYPressureInLeg = 0.7;
    from.IsAPumpInLeg = true;
    CopyLegState(net, 2, 0);
    EXPECT_EQ(net.Leg(0).LegType, 4);
    EXPECT_EQ(net.Leg(0).RLeg, 1.5);
    EXPECT_EQ(net.Leg(0).FlowLeg, -3.0);
    EXPECT_EQ(net.Leg(0).FlowGroup, 2);
    EXPECT_EQ(net.Leg(0).ChokeStatus, 4);
    EXPECT_EQ(net.Leg(0).AddedTYPressureInLeg, 0.7);
    EXPECT_TRUE(net.Leg(0).IsAPumpInLeg);
    CopyLegState(net, 7, 0);  // no such leg: nothing happens
    // The highest leg is 2, so source 7 is turned away and the values of the first copy remain.
    EXPECT_EQ(net.Leg(0).LegType, 4);
}

TEST(CheckConcentrationBalance, OnlyDifferentSupplyingFluidsKeepItOn) {
    SetupNetwork net;
    for (int16_t n = 1; n <= 3; ++n) net.AddJct(n, SetupJctType::Tank);
    net.Legs.resize(3);
    // Junctions 1 and 3 supply fluid and junction 2 does not, so "Air" must play no part in the
    // results below.
    const std::vector<bool> supplies{false, true, false, true};
    EXPECT_TRUE(CheckConcentrationBalance(net, true, supplies, {"", "Methane", "Air", "Ethane"}));
    // The two supplying names differ only in case and count as one fluid.
    EXPECT_FALSE(CheckConcentrationBalance(net, true, supplies, {"", "Methane", "Air", "METHANE"}));
    EXPECT_FALSE(CheckConcentrationBalance(net, false, supplies, {"", "Methane", "Air", "Ethane"}));
    net.Legs.resize(2);  // one leg
    EXPECT_FALSE(CheckConcentrationBalance(net, true, supplies, {"", "Methane", "Air", "Ethane"}));
    // Both start at 0, so the expected values can only come from the call.
    int16_t first = 0, second = 0;
    GetLocalIterationOptions(first, second);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, -1);
}

// Flow and pressure pass through unconverted because the units named here are the solver's own. A
// test therefore sees the arithmetic of the transfer itself. Temperature goes from °R to °F, with
// an upper limit of 1000 °R.
class Preferences : public TransferPreferences {
public:
    bool volumetric = false, head = false;
    bool VolumetricFlowPreferred() override { return volumetric; }
    std::string PreferredFlowUnit() override { return volumetric ? "ft3/sec" : "lbm/sec"; }
    bool HeadPreferred() override { return head; }
    int16_t PreferredPressureType() override { return head ? 2 : 0; }
    std::string PreferredPressureUnit() override { return head ? "feet" : "psia"; }
    std::string PreferredTemperatureUnit() override { return "deg. F"; }
    double FlowInUnit(double flow, const std::string&) override { return flow; }
    double PressureInUnit(double psia, const std::string&) override { return psia; }
    double TemperatureInUnit(double rankine, const std::string&) override { return rankine - 459.67; }
    double ClampTemperatureToPropertyRange(double rankine) override { return std::min(rankine, 1000.0); }
};

TEST(TransferResultsToInitialGuesses, VolumetricPreferenceDividesByThePipeEndDensity) {
    Preferences p;
    p.volumetric = true;
    // In member order: mass type, unit, initial flow 0, solved flow 10 lbm/s, density 0.5 lbm/ft³.
    std::vector<TransferPipe> pipes{{0, "lbm/sec", 0.0, 10.0, 0.5}};
    std::vector<TransferJunction> jcts{{0, "psig", 1.0, "deg. R", 0.0, 114.7, 1200.0}};
    EXPECT_TRUE(TransferResultsToInitialGuesses(pipes, jcts, 0, 0, p));
    EXPECT_EQ(pipes[0].InitialFlowType, 1);
    EXPECT_EQ(pipes[0].InitialFlowUnit, "ft3/sec");
    // 10 / 0.5 = 20 ft³/s.
    EXPECT_DOUBLE_EQ(pipes[0].InitialFlow, 20.0);
    EXPECT_EQ(jcts[0].InitialPressureUnit, "psia");
    EXPECT_DOUBLE_EQ(jcts[0].InitialPressure, 114.7);
    // The solved 1200 °R is cut to 1000 °R first, which gives 540.33 °F.
    EXPECT_NEAR(jcts[0].InitialTemperature, 1000.0 - 459.67, 1e-9);  // limited to the property range
}

TEST(TransferResultsToInitialGuesses, HeadPreferenceKeepsPressureValueAndUnitTogether) {
    Preferences p;
    p.head = true;
    std::vector<TransferPipe> pipes;
    std::vector<TransferJunction> jcts{{0, "psig", 35.0, "deg. R", 0.0, 114.7, 600.0}};
    // Type 5 would stop a transfer after a run, but flag -1 lets it through.
    TransferResultsToInitialGuesses(pipes, jcts, -1, 5, p);
    // The preferred type is 2 here, so a 0 shows that the type was left alone along with unit and
    // value.
    EXPECT_EQ(jcts[0].InitialPressureType, 0);
    EXPECT_EQ(jcts[0].InitialPressureUnit, "psig");
    EXPECT_DOUBLE_EQ(jcts[0].InitialPressure, 35.0);
    // The temperature still follows the preference, although the pressure fields were skipped.
    EXPECT_EQ(jcts[0].InitialTemperatureUnit, "deg. F");
}

TEST(TransferResultsToInitialGuesses, NothingAfterAnOptimizationRun) {
    Preferences p;
    std::vector<TransferPipe> pipes{{0, "lbm/sec", 3.0, 10.0, 0.5}};
    std::vector<TransferJunction> jcts;
    EXPECT_FALSE(TransferResultsToInitialGuesses(pipes, jcts, 0, 4, p));
    // A transfer would have put the solved 10 here, so 3 shows that the pipe was not touched.
    EXPECT_DOUBLE_EQ(pipes[0].InitialFlow, 3.0);
}

}  // namespace
}  // namespace SOLVMOD
