#include "solver/results/PipeTextColumns.h"

#include "foundation/NumberText.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::PipeTextRow;

std::string textOf(const PipeTextRow& row, int16_t id, SOLVMOD::PipeTextSettings settings = {}) {
    std::vector<std::string> cells;
    SOLVMOD::GetPipeTextColumns({row}, cells, id, settings);
    return cells.at(0);
}

TEST(PipeTextColumns, RoughnessWordsByFrictionModel) {
    struct Case { int16_t type; float value; const char* text; };
    const Case cases[] = {{0, 0.0018f, "0.0018 inches"}, {1, 0.001f, "(Eps/D)= 0.001"}, {2, 0, "Smooth"},
                          {3, 120, "CHW= 120"},            {4, 0.02f, "User f= 0.02"},    {6, 0, "Miller Turbulent"},
                          {7, 0, "Frictionless"},          {8, 1, "(Weymouth)= 1"},      {9, 0.9f, "(Panhandle)= 0.9"}};
    for (const Case& c : cases) {
        PipeTextRow row;
        row.RoughnessType = c.type;
        row.Roughness = c.value;
        row.RoughnessUnits = " inches ";
        EXPECT_EQ(textOf(row, 105), c.text) << c.type;
    }
    PipeTextRow unknown;
    unknown.RoughnessType = 11;
    std::vector<std::string> cells{"kept"};
    SOLVMOD::GetPipeTextColumns({unknown}, cells, 105, {});
    EXPECT_EQ(cells[0], "kept");
}

TEST(PipeTextColumns, ModelFluidJunctionMaterialAndReynoldsWords) {
    PipeTextRow row;
    row.HeatTransferModel = 2;
    row.FluidName = "Methane";
    row.UpstreamJctLabel = 3;
    row.DownstreamJctLabel = 12;
    row.Geometry = 4;
    row.ReynoldsAverage = 123456.0;
    EXPECT_EQ(textOf(row, 108), "Gen'l Heat Tran.");
    EXPECT_EQ(textOf(row, 109), "Methane");
    EXPECT_EQ(textOf(row, 110), "3, 12");
    EXPECT_EQ(textOf(row, 111), "Rectangular Duct");
    SOLVMOD::PipeTextSettings digits;
    digits.Digits = 4;
    EXPECT_EQ(textOf(row, 89, digits), "1.235E+05");
    row.Material = "Steel";
    EXPECT_EQ(textOf(row, 111), "Steel");
    row.SeveralComponentsPresent = true;
    EXPECT_EQ(textOf(row, 109), "See Composition");
}

TEST(PipeTextColumns, OptimizedPipesShowSeeOptimizationAsTheirSize) {
    PipeTextRow row;
    row.Size = "4 inch";
    row.SolverSize = "6 inch";
    row.MaterialType = "STD (schedule 40)";
    row.OptimizeFlag = 5;
    SOLVMOD::PipeTextSettings discrete;
    discrete.OptimizationMode = 5;
    EXPECT_EQ(textOf(row, 112, discrete), "See Optimization");
    EXPECT_EQ(textOf(row, 113, discrete), "See Optimization");
    discrete.SizeSource = 2;
    EXPECT_EQ(textOf(row, 112, discrete), "6 inch");
    SOLVMOD::PipeTextSettings costsOnly;
    costsOnly.OptimizationMode = 2;
    EXPECT_EQ(textOf(row, 112, costsOnly), "4 inch");
}

TEST(PipeTextColumns, StatusWordsAndRowsOfOtherScenarios) {
    struct Case { int16_t status; bool live; const char* text; };
    const Case cases[] = {{0, true, "Normal"},         {1, true, "Closed By User"}, {4, true, "Closed By 7+"},
                          {3, false, "Closed By Another Object"}, {5, true, "Failed Closed"},
                          {6, true, "Failed Open"},    {8, true, "Indeterminent"},  {2, true, "Unavilable"}};
    for (const Case& c : cases) {
        PipeTextRow row;
        row.ModelStatus = c.status;
        row.Live = c.live;
        row.PipeClosedBy = "7J9J";
        EXPECT_EQ(textOf(row, 115), c.text) << c.status;
    }
    PipeTextRow other;
    other.Live = false;
    other.Name = "Header";
    for (int16_t id : {89, 105, 108, 109, 110, 111, 112, 113, 114})
        EXPECT_EQ(textOf(other, id), COMMON::GetNotApplicableText()) << id;
    std::vector<std::string> cells{"kept"};
    SOLVMOD::GetPipeTextColumns({other}, cells, 4, {});
    EXPECT_EQ(cells[0], "kept");
}

}  // namespace
