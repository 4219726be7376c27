#include "solver/results/PipeOptimizationTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(PipeOptimizationTexts, LinkTextsByFlagLinkAndLevel) {
    struct Case { int16_t flag; int32_t link; int16_t level; const char* text; };
    const Case cases[] = {
        {5, -1, 5, "Basis pipe"}, {5, 0, 4, "Not linked"}, {5, 12, 5, "Linked to P12"},
        {1, 7, 4, "Dependent Linked to P7"}, {1, 0, 5, "Not linked"},
        {5, 12, 3, "N/A"}, {1, 7, 3, "N/A"}, {0, 12, 5, "N/A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SOLVMOD::GetPipeLinkText(c.flag, c.link, c.level), c.text) << c.flag << "/" << c.link << "/" << c.level;
}

TEST(PipeOptimizationTexts, DiscreteStepsCarryASignAboveTheOptimum) {
    EXPECT_EQ(SOLVMOD::DiscreteStepsFromContinuousText(2), "+2");
    EXPECT_EQ(SOLVMOD::DiscreteStepsFromContinuousText(-1), "-1");
    EXPECT_EQ(SOLVMOD::DiscreteStepsFromContinuousText(0), "0");
}

}  // namespace
