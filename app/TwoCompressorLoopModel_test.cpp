// A saved model that once ran without end: two curve machines in series between short frictionless pipes, fed
// from two supplies at 8 bar, with three deliveries between them. Opened as the program opens it and solved, it
// must end in few iterations with every junction in balance and the supplies giving what the deliveries take.
#include "app/OpenedModelTest.h"
#include "app/batch/HeldModel.h"

#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/SetupNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

namespace two_compressor_loop {

namespace fs = std::filesystem;

constexpr double kLbmPerKg = 1.0 / 0.45359237;

class TwoCompressorLoopModel : public opened_model_test::OpenedModelTest {
protected:
    void SetUp() override {
        OpenedModelTest::SetUp();
        // After the program's connections: the run takes the core's iteration window, and no output window.
        windowless_.emplace(OpenModel());
    }
    void TearDown() override {
        windowless_.reset();
        OpenedModelTest::TearDown();
    }
    std::optional<StartUp::WindowlessBatchLinks> windowless_;
};

TEST_F(TwoCompressorLoopModel, SolvesInFewIterationsWithItsMassBalanceClosed) {
    const fs::path path = models() / "two_compressors_loop.svx";
    fs::copy_file(fs::path(STRAVO_TESTDATA_DIR) / "solver" / "two_compressors_loop.svx", path);
    open(path);
    SOLVMOD::RunState run;
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(run, model, SOLVMOD::RunRequest{.Batch = true});
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    EXPECT_LE(run.solve().TotalIterations, 100) << "outer iterations";

    const SOLVMOD::SetupNetwork& net = run.network();
    // The flow into each junction by its pipes (lbm/s).
    const auto inflow = [&](int32_t j) {
        double in = 0.0;
        for (int32_t p = 1; p <= net.NumPipes(); ++p) {
            const SOLVMOD::SolverPipe& sp = run.flow().pipe(p);
            if (sp.JctIndexAtPipeEnd[2] == j) in += net.Pipe(p).OutputFlowPipe;
            if (sp.JctIndexAtPipeEnd[1] == j) in -= net.Pipe(p).OutputFlowPipe;
        }
        return in;
    };
    // The deliveries as the model gives them: 0.00035 and 0.0007 kg/s at the branches J1 and J3, 0.000117 kg/s
    // at the assigned flow J2; nothing stays in the machines.
    struct Expected {
        const char* name;
        double inflowKgPerSec;
    };
    const Expected expected[] = {{"J1", 0.00035}, {"J3", 0.0007}, {"J2", 0.000117}, {"Pump 0", 0.0}, {"Pump 1", 0.0}};
    const double total = 0.00035 + 0.0007 + 0.000117;
    double supplied = 0.0;
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        std::string name;
        for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i)
            if (model.JunctionList().Junctions[static_cast<size_t>(i)]->Number() == net.Jct(j).Number)
                name = model.JunctionList().Junctions[static_cast<size_t>(i)]->Name();
        if (name.rfind("J0", 0) == 0) {
            supplied -= inflow(j);
            continue;
        }
        bool found = false;
        for (const Expected& e : expected) {
            if (name != e.name) continue;
            found = true;
            EXPECT_NEAR(std::fabs(inflow(j)), e.inflowKgPerSec * kLbmPerKg, 1e-4 * total * kLbmPerKg) << name;
        }
        EXPECT_TRUE(found) << name;
    }
    EXPECT_NEAR(supplied, total * kLbmPerKg, 1e-4 * total * kLbmPerKg);
}

}  // namespace two_compressor_loop
