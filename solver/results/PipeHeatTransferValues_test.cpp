#include "solver/results/PipeHeatTransferValues.h"

#include "solver/results/PipeHeatTransferText.h"
#include "solver/results/ResultsRunTestSupport.h"
#include "units/Units.h"

#include <gtest/gtest.h>

namespace {

// Fluid, wall inner, wall outer, insulation 1 outer, (insulation 2 absent), outside; two sections.
SOLVMOD::PipeWallTemperatures insulatedPipe() {
    SOLVMOD::PipeWallTemperatures pipe;
    pipe.HeatTransferModel = 2;
    pipe.NumSections = 2;
    pipe.Profile = {{700, 690, 680, 600, -1, 530}, {650, 640, 635, 580, -1, 530}, {600, 595, 590, 560, -1, 530}};
    pipe.ResistanceOrder[2] = 2;
    pipe.ResistanceOrder[3] = 3;
    pipe.ResistanceOrder[4] = 4;
    pipe.ResistanceOrder[5] = -1;
    pipe.ResistanceOrder[6] = 5;
    return pipe;
}

TEST(PipeHeatTransferValues, TemperaturesByNodeAndLayer) {
    const auto pipe = insulatedPipe();
    struct Case { int16_t id; double value; };
    const Case cases[] = {{2, 700}, {8, 600}, {3, 690}, {4, 680}, {5, 600}, {10, 590}, {11, 560},
                          {14, 530}, {15, 680}, {18, 590}};
    for (const Case& c : cases) EXPECT_NEAR(SOLVMOD::GetPipeHeatTransferValue(pipe, c.id, "deg. R"), c.value, 1e-3) << c.id;
    EXPECT_NEAR(SOLVMOD::GetPipeHeatTransferValue(pipe, 2, "deg. F"), 240.33, 0.01);
}

TEST(PipeHeatTransferValues, MissingLayersModelsAndSolutions) {
    auto pipe = insulatedPipe();
    for (int16_t id : {6, 12, 16, 19, 7, 17, 1, 21})
        EXPECT_EQ(SOLVMOD::GetPipeHeatTransferValue(pipe, id, "deg. R"), -0.9e30) << id;
    pipe.SolutionStatus = 10;
    EXPECT_EQ(SOLVMOD::GetPipeHeatTransferValue(pipe, 2, "deg. R"), -0.8e30);
    EXPECT_NEAR(SOLVMOD::GetPipeHeatTransferValue(pipe, 8, "deg. R"), 600, 1e-3);
    pipe.SolutionStatus = 8;
    EXPECT_EQ(SOLVMOD::GetPipeHeatTransferValue(pipe, 8, "deg. R"), -0.8e30);
    pipe.HeatTransferModel = 0;
    EXPECT_EQ(SOLVMOD::GetPipeHeatTransferValue(pipe, 2, "deg. R"), -0.9e30);
    SOLVMOD::PipeWallTemperatures empty;
    empty.HeatTransferModel = 2;
    EXPECT_EQ(SOLVMOD::GetPipeHeatTransferValue(empty, 2, "deg. R"), -0.9e30);  // no profile kept
}

// The table's rows carry a pipe's wall profile only where its heat goes through the wall: an isothermal pipe's
// profile (the march keeps one for every pipe) is not copied, and its temperatures stay "N/A" as before.
TEST(PipeHeatTransferRows, OnlyAPipeWithHeatThroughItsWallCarriesItsProfile) {
    resultstest::OwnRun own;
    const SOLVMOD::NetworkRun run = own.parts();
    run.net.AddPipe(1, 0, 0);
    run.net.AddPipe(2, 0, 0);
    SOLVMOD::SetPipeCount(run, 2);
    for (int16_t model : {int16_t{1}, int16_t{2}}) {
        SOLVMOD::SolverPipe& pipe = run.flow.Pipes[static_cast<size_t>(model)];
        pipe.HeatTransferModel = model;
        pipe.PipeWallHT.CreateSections(3, false);
        pipe.PipeWallHT.TempProfile(0, 3, 600.0);
    }
    const auto rows = SOLVMOD::SolvedPipeHeatTransferRows(run);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].Wall.Profile.empty());
    EXPECT_EQ(rows[0].Wall.NumSections, 3);
    EXPECT_EQ(SOLVMOD::GetPipeHeatTransferValue(rows[0].Wall, 8, "deg. R"), -0.9e30);
    ASSERT_EQ(rows[1].Wall.Profile.size(), 4u);
    EXPECT_NEAR(SOLVMOD::GetPipeHeatTransferValue(rows[1].Wall, 8, "deg. R"), 600, 1e-9);
}

}  // namespace
