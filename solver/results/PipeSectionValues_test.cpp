#include "solver/results/PipeSectionValues.h"

#include <gtest/gtest.h>

#include "foundation/NumberText.h"
#include "solver/flow/FlowSolverData.h"
#include "units/Units.h"
#include "solver/results/SentinelTestValues.h"

namespace {

using SOLVMOD::GetPipeSectionValues;

using resultstest::kNotApplicable;

struct Point {
    float velocity, reynolds, mach;
};

// Pipe p's section points 0..n with the solver's flow area.
void solvedPipe(int32_t p, double area, const std::vector<Point>& points) {
    SOLVMOD::SolverPipe& pipe = SOLVMOD::Flow().Pipes[static_cast<size_t>(p)];
    pipe.Area = area;
    pipe.NumCompSections = static_cast<int16_t>(points.size() - 1);
    auto& records = SOLVMOD::Flow().PipeSectionResults[static_cast<size_t>(p)];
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
        Units::BuildUnitFamilies();
        SOLVMOD::Flow() = SOLVMOD::FlowSolverData{};
        SOLVMOD::SetPipeCount(SOLVMOD::CurrentFlowRun(), 3);
        solvedPipe(1, 2.0, {{3, 1000, 0.1f}, {5, 3000, 0.3f}, {4, 2000, 0.2f}});
        // Flow against the drawn direction: every point velocity is negative.
        solvedPipe(2, 0.5, {{-3, 1000, 0.1f}, {-5, 3000, 0.3f}, {-4, 2000, 0.2f}});
        // One section: its two points; a point whose Reynolds number is a marker.
        solvedPipe(3, 1.0, {{7, -0.9e30f, 0.5f}, {8, 500, 0.6f}});
    }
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
        GetPipeSectionValues(values, c.code, "feet/sec", 0);
        EXPECT_NEAR(values[1], c.pipe1, 1e-6) << c.code;
        EXPECT_NEAR(values[2], c.pipe2, 1e-6) << c.code;
        EXPECT_NEAR(values[3], c.pipe3, 1e-6) << c.code;
        EXPECT_EQ(values[0], 123.0);
    }
}

TEST_F(PipeSectionValuesTest, VelocitiesConvertAndDimensionlessValuesIgnoreTheUnit) {
    std::vector<double> values(4, 0.0);
    GetPipeSectionValues(values, 1, "meters/sec", 0);
    EXPECT_NEAR(values[1], 5 / 3.28084, 1e-5);
    GetPipeSectionValues(values, 44, "meters/sec", 0);
    EXPECT_NEAR(values[1], 0.3, 1e-6);
}

TEST_F(PipeSectionValuesTest, OnePipeLeavesTheOthersAndUnknownCodesGiveNotApplicable) {
    std::vector<double> values(4, 123.0);
    GetPipeSectionValues(values, 2, "feet/sec", 2);
    EXPECT_EQ(values[1], 123.0);
    EXPECT_NEAR(values[2], -5, 1e-6);
    EXPECT_EQ(values[3], 123.0);
    for (int16_t code : {0, 3, 40, 46}) {
        GetPipeSectionValues(values, code, "feet/sec", 0);
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(values[static_cast<size_t>(p)], kNotApplicable) << code;
    }
}

}  // namespace
