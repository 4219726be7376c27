#include "solver/results/SolvedJunctionResults.h"
#include "files/Model.h"
#include "solver/setup/JunctionLossTables.h"

#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

// Inside the namespace rather than a using-directive: in a unity batch the directive would reach the sources
// compiled after this one.
namespace SOLVMOD {
namespace {

class SolvedJunctionResults : public ::testing::Test {
protected:
    const Model model = OpenModel();
    // The test's own run: the routines are handed it, and nothing is read from the current run.
    SetupNetwork net_ = NetworkOfOpenModel();
    FlowSolverData flow_;
    NetworkSolveData solve_;
    JunctionLossData losses_;
    JunctionSolverTables tables_;
    IterationDisplayState display_;
    PipeEndLossValues ends_;
    const NetworkRun run{{net_, flow_, losses_}, solve_, tables_, display_, ends_};

    void SetUp() override {
        for (int16_t number : {4, 9, 12}) {
            const int16_t j = run.net.AddJct(number, SetupJctType::Branch);
            run.net.Jct(j).OutputPressureStag = 10.0 * number;
        }
        run.solve.Jcts.resize(4);
        for (size_t j = 1; j <= 3; ++j) {
            run.solve.Jcts[j].OutputTemperatureStag = 500.0 + static_cast<double>(j);
            run.solve.Jcts[j].OutputTemperatureStatic = 490.0 + static_cast<double>(j);
            run.solve.Jcts[j].OutputEnthalpyStag = 120.0 + static_cast<double>(j);
        }
    }
    void TearDown() override {
        model.JunctionList().Junctions.assign(2, nullptr);
    }
};

// The model list is shorter than the network and has a gap: the junctions present get their states, the
// others are passed over.
TEST_F(SolvedJunctionResults, OnlyModelJunctionsPresentReceiveTheirSolvedState) {
    auto second = std::make_shared<CJctCommon>();
    model.JunctionList().Junctions = {nullptr, nullptr, second};
    StoreSolvedJunctionResults(run);
    EXPECT_EQ(second->OutputPressureStag, 90.0);
    EXPECT_EQ(second->OutputTemperatureStag, 502.0);
    EXPECT_EQ(second->OutputTemperatureStatic, 492.0);
    EXPECT_EQ(second->OutputEnthalpyStag, 122.0);
    EXPECT_EQ(model.JunctionList().Junctions.size(), 3u);
}

}  // namespace
}  // namespace SOLVMOD
