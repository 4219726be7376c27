#include "solver/results/SolvedJunctionResults.h"

#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive: in a unity batch the directive would reach the sources
// compiled after this one.
namespace SOLVMOD {
namespace {

class SolvedJunctionResults : public ::testing::Test {
protected:
    void SetUp() override {
        Network() = SetupNetwork{};
        NetSolve() = NetworkSolveData{};
        for (int16_t number : {4, 9, 12}) {
            const int16_t j = Network().AddJct(number, SetupJctType::Branch);
            Network().Jct(j).OutputPressureStag = 10.0 * number;
        }
        NetSolve().Jcts.resize(4);
        for (size_t j = 1; j <= 3; ++j) {
            NetSolve().Jcts[j].OutputTemperatureStag = 500.0 + static_cast<double>(j);
            NetSolve().Jcts[j].OutputTemperatureStatic = 490.0 + static_cast<double>(j);
            NetSolve().Jcts[j].OutputEnthalpyStag = 120.0 + static_cast<double>(j);
        }
    }
    void TearDown() override {
        Network() = SetupNetwork{};
        NetSolve() = NetworkSolveData{};
        Junctions.assign(2, nullptr);
    }
};

// The model list is shorter than the network and has a gap: the junctions present get their states, the
// others are passed over.
TEST_F(SolvedJunctionResults, OnlyModelJunctionsPresentReceiveTheirSolvedState) {
    auto second = std::make_shared<CJctCommon>();
    Junctions = {nullptr, nullptr, second};
    StoreSolvedJunctionResults();
    EXPECT_EQ(second->OutputPressureStag, 90.0);
    EXPECT_EQ(second->OutputTemperatureStag, 502.0);
    EXPECT_EQ(second->OutputTemperatureStatic, 492.0);
    EXPECT_EQ(second->OutputEnthalpyStag, 122.0);
    EXPECT_EQ(Junctions.size(), 3u);
}

}  // namespace
}  // namespace SOLVMOD
