#include "solver/results/PipeSectionValues.h"

#include <gtest/gtest.h>

#include "foundation/NumberText.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "units/Units.h"
#include "solver/results/SentinelTestValues.h"

namespace {

using SOLVMOD::GetPipeSectionValues;

using resultstest::kNotApplicable;

struct Point {
    float velocity, reynolds, mach;
};

// Pipe p's section points 0..n with the solver's flow area.
void solvedPipe(SOLVMOD::FlowSolverData& flow, int32_t p, double area, const std::vector<Point>& points) {
    SOLVMOD::SolverPipe& pipe = flow.Pipes[static_cast<size_t>(p)];
    pipe.Area = area;
    pipe.NumCompSections = static_cast<int16_t>(points.size() - 1);
    auto& records = flow.PipeSectionResults[static_cast<size_t>(p)];
    records.assign(points.size(), SOLVMOD::PipeSectionRecord{});
    for (size_t i = 0; i < points.size(); ++i) {
        records[i].Velocity = points[i].velocity;
        records[i].ReynoldsNumber = points[i].reynolds;
        records[i].MachNumber = points[i].mach;
    }
}

class PipeSectionValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SOLVMOD::FlowSolverData& flow = run_.flow();
        SOLVMOD::SetPipeCount(run(), 3);
        solvedPipe(flow, 1, 2.0, {{3, 1000, 0.1f}, {5, 3000, 0.3f}, {4, 2000, 0.2f}});
        // Flow against the drawn direction: every point velocity is negative.
        solvedPipe(flow, 2, 0.5, {{-3, 1000, 0.1f}, {-5, 3000, 0.3f}, {-4, 2000, 0.2f}});
        // One section: its two points; a point whose Reynolds number is a marker.
        solvedPipe(flow, 3, 1.0, {{7, -0.9e30f, 0.5f}, {8, 500, 0.6f}});
    }
    SOLVMOD::NetworkRun run() { return run_.solveParts(); }

    SOLVMOD::RunState run_;
};

TEST_F(PipeSectionValuesTest, ExtremesOverEverySectionPoint) {
    struct Case {
        int16_t code;
        double pipe1, pipe2, pipe3;
    };
    const Case cases[] = {
        {1, 5, -3, 8},        {2, 3, -5, 7},           {7, 10, -1.5, 8},     {8, 6, -2.5, 7},
        {38, 3000, 3000, 500}, {39, 1000, 1000, 500}, {44, 0.3, 0.3, 0.6}, {45, 0.1, 0.1, 0.5},
    };
    for (const Case& c : cases) {
        std::vector<double> values(4, 123.0);
        GetPipeSectionValues(run(), values, c.code, "feet/sec", 0);
        EXPECT_NEAR(values[1], c.pipe1, 1e-6) << c.code;
        EXPECT_NEAR(values[2], c.pipe2, 1e-6) << c.code;
        EXPECT_NEAR(values[3], c.pipe3, 1e-6) << c.code;
        EXPECT_EQ(values[0], 123.0);
    }
}

TEST_F(PipeSectionValuesTest, VelocitiesConvertAndDimensionlessValuesIgnoreTheUnit) {
    std::vector<double> values(4, 0.0);
    GetPipeSectionValues(run(), values, 1, "meters/sec", 0);
    EXPECT_NEAR(values[1], 5 / 3.28084, 1e-5);
    GetPipeSectionValues(run(), values, 44, "meters/sec", 0);
    EXPECT_NEAR(values[1], 0.3, 1e-6);
}

TEST_F(PipeSectionValuesTest, OnePipeLeavesTheOthersAndUnknownCodesGiveNotApplicable) {
    std::vector<double> values(4, 123.0);
    GetPipeSectionValues(run(), values, 2, "feet/sec", 2);
    EXPECT_EQ(values[1], 123.0);
    EXPECT_NEAR(values[2], -5, 1e-6);
    EXPECT_EQ(values[3], 123.0);
    for (int16_t code : {0, 3, 40, 46}) {
        GetPipeSectionValues(run(), values, code, "feet/sec", 0);
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(values[static_cast<size_t>(p)], kNotApplicable) << code;
    }
}

// The values are those of the run handed: another run's pipe 1 has its own points.
TEST_F(PipeSectionValuesTest, ValuesAreThoseOfTheRunHanded) {
    SOLVMOD::RunState other;
    SOLVMOD::SetPipeCount(other.solveParts(), 1);
    solvedPipe(other.flow(), 1, 1.0, {{9, 100, 0.9f}, {2, 50, 0.4f}});
    std::vector<double> values(2, 0.0);
    GetPipeSectionValues(other.solveParts(), values, 1, "feet/sec", 0);
    EXPECT_NEAR(values[1], 9, 1e-6);
    GetPipeSectionValues(run(), values, 1, "feet/sec", 1);
    EXPECT_NEAR(values[1], 5, 1e-6);
}

}  // namespace
