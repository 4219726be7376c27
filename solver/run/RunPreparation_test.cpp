#include "solver/run/RunPreparation.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace {

TEST(SortObjectIndicesByNumber, IndexesFollowTheNumbers) {
    SetupNetwork net;
    net.AddJct(30, SetupJctType::Branch);
    net.AddJct(10, SetupJctType::Branch);
    net.AddJct(20, SetupJctType::Branch);
    net.AddPipe(7, 1, 2);
    net.AddPipe(3, 2, 3);
    SortObjectIndicesByNumber(net);
    EXPECT_EQ(JctIndexByNumber, (std::vector<int16_t>{0, 2, 3, 1}));
    EXPECT_EQ(JctNumbersSorted, (std::vector<int16_t>{0, 10, 20, 30}));
    EXPECT_EQ(PipeIndexByNumber, (std::vector<int16_t>{0, 2, 1}));
}

// Three matrix junctions; the legs of the middle one all carry fixed flows.
TEST(DropFixedFlowMatrixJunctions, RemovesJunctionsWithOnlyFixedFlowLegsAndRenumbers) {
    SetupNetwork net;
    for (int16_t n = 1; n <= 3; ++n) net.AddJct(n, SetupJctType::Branch);
    net.Legs.resize(4);
    net.Leg(1).FlowGroup = 0;
    net.Leg(2).FlowGroup = 2;
    net.Leg(3).FlowGroup = 3;
    net.Jct(1).LegsAtJctSigned = {1, -2};
    net.Jct(2).LegsAtJctSigned = {2, -3};
    net.Jct(3).LegsAtJctSigned = {-1};
    net.EqnJctIndex = {0, 1, 2, 3};
    net.NumJctEqns = 3;
    for (int16_t i = 1; i <= 3; ++i) net.Jct(i).JctEqnNumber = i;
    DropFixedFlowMatrixJunctions(net);
    EXPECT_EQ(net.NumJctEqns, 2);
    EXPECT_EQ(net.EqnJctIndex, (std::vector<int16_t>{0, 1, 3}));
    EXPECT_EQ(net.Jct(2).JctEqnNumber, 0);
    EXPECT_EQ(net.Jct(3).JctEqnNumber, 2);

    for (auto& leg : net.Legs) leg.FlowGroup = 2;
    DropFixedFlowMatrixJunctions(net);
    EXPECT_EQ(net.NumJctEqns, 0);
    EXPECT_EQ(net.EqnJctIndex, std::vector<int16_t>{0});
}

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
    std::vector<TransferPipe> pipes{{0, "lbm/sec", 0.0, 10.0, 0.5}};
    std::vector<TransferJunction> jcts{{0, "psig", 1.0, "deg. R", 0.0, 114.7, 1200.0}};
    EXPECT_TRUE(TransferResultsToInitialGuesses(pipes, jcts, 0, 0, p));
    EXPECT_EQ(pipes[0].InitialFlowType, 1);
    EXPECT_EQ(pipes[0].InitialFlowUnit, "ft3/sec");
    EXPECT_DOUBLE_EQ(pipes[0].InitialFlow, 20.0);
    EXPECT_EQ(jcts[0].InitialPressureUnit, "psia");
    EXPECT_DOUBLE_EQ(jcts[0].InitialPressure, 114.7);
    EXPECT_NEAR(jcts[0].InitialTemperature, 1000.0 - 459.67, 1e-9);  // limited to the property range
}

TEST(TransferResultsToInitialGuesses, HeadPreferenceKeepsPressureValueAndUnitTogether) {
    Preferences p;
    p.head = true;
    std::vector<TransferPipe> pipes;
    std::vector<TransferJunction> jcts{{0, "psig", 35.0, "deg. R", 0.0, 114.7, 600.0}};
    TransferResultsToInitialGuesses(pipes, jcts, -1, 5, p);
    EXPECT_EQ(jcts[0].InitialPressureType, 0);
    EXPECT_EQ(jcts[0].InitialPressureUnit, "psig");
    EXPECT_DOUBLE_EQ(jcts[0].InitialPressure, 35.0);
    EXPECT_EQ(jcts[0].InitialTemperatureUnit, "deg. F");
}

TEST(TransferResultsToInitialGuesses, NothingAfterAnOptimizationRun) {
    Preferences p;
    std::vector<TransferPipe> pipes{{0, "lbm/sec", 3.0, 10.0, 0.5}};
    std::vector<TransferJunction> jcts;
    EXPECT_FALSE(TransferResultsToInitialGuesses(pipes, jcts, 0, 4, p));
    EXPECT_DOUBLE_EQ(pipes[0].InitialFlow, 3.0);
}

}  // namespace
}  // namespace SOLVMOD
