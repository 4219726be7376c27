/*
 * Checks the lookups that turn stored optimization codes into names and help texts. Two tests
 * compare literal codes with exact texts, and a third fills a default control record and looks up
 * help for the slot and kind pairs found in it. A gradient entry added to those defaults without a
 * help text therefore fails here.
 */
#include "design/optimizer/OptimizationTables.h"

#include <gtest/gtest.h>

#include "files/OptimizationParameters.h"

namespace {

using namespace Optimization;

TEST(OptimizationNameTables, CodesInsideAndOutsideTheTables) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Rows sit on both sides of a range's edge: level 5 is the last named one and 6 the first
    // "N/A". For gradients -1 is a real code, so 1 serves as the outsider.
    const Case cases[] = {
        {GetOptimizationMethodName(1), "Modified Method of Feasible Directions"},
        {GetOptimizationMethodName(7), "Genetic Algorithm - Start Continuous SQP"},
        {GetOptimizationMethodName(9), "Genetic Algorithm - Start Continuous MPM"},
        {GetOptimizationMethodName(0), ""},
        {GetOptimizationMethodName(10), ""},
        {GetOptimizationLevelName(0), "None"},
        {GetOptimizationLevelName(4), "Continous Optimization"},
        {GetOptimizationLevelName(5), "Discrete Optimization"},
        {GetOptimizationLevelName(6), "N/A"},
        {GetOptimizationLevelName(-1), "N/A"},
        {GetObjectiveCategoryName(10), "Monetary Cost"},
        {GetObjectiveCategoryName(12), "Non-Monetary Parameter"},
        {GetObjectiveCategoryName(13), ""},
        {GetGradientMethodName(0), "Forward Difference"},
        {GetGradientMethodName(-1), "Central Difference"},
        {GetGradientMethodName(1), ""},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports each wrong row.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(OptimizationNameTables, HelpTextsFollowSlotAndKind) {
    EXPECT_EQ(GetOptParameterHelp(3, 0), "Maximum number of iterations allowed at the optimization level.");
    // Slot 3 means different entries for kinds 1 and 3.
    EXPECT_EQ(GetOptParameterHelp(3, 3), "Scale factor that multiplies constraint tolerance.");
    EXPECT_EQ(GetOptParameterHelp(1, 0), "Finite difference method for calculating gradients.");
    EXPECT_EQ(GetOptParameterHelp(9, 3),
              "Maximum allowed percent increase in design variable values when they are not on a discrete value.");
    // The path given as third argument must appear in the text in place of the default file name.
    EXPECT_EQ(GetOptParameterHelp(5, 2, "/run/opt_qzk.txt"),
              "Print a formatted debug file. Print levels are 0-7. Value of 6 is recommended for debugging. File is "
              "called '/run/opt_qzk.txt'.");
    // Slot 3 has texts for kinds 0 and 3, so an empty result here proves that the kind is part of
    // the key.
    EXPECT_EQ(GetOptParameterHelp(3, 2), "");
    EXPECT_EQ(GetOptParameterHelp(12, 1), "");
    EXPECT_EQ(GetGeneticParameterHelp(3, 0),
              "Seed for genetic search random number generation. Usually, leave this value as the default of 123.");
    EXPECT_EQ(GetGeneticParameterHelp(3, 2),
              "Multiplier on number of discrete possibilities to determine population size. Equal to 3 by default.");
    EXPECT_EQ(GetGeneticParameterHelp(4, 2), "");
    EXPECT_EQ(GetGeneticParameterHelp(9, 1), "");
}

TEST(OptimizationNameTables, EveryNamedDefaultEntryHasHelp) {
    OptimizationControlRecord record;
    InitOptimizationParameters(record, false, false);
    // Entries are numbered from 1; element 0 is not an entry.
    for (int16_t i = 1; i <= record.NumGradientInfo(); ++i) {
        const OptimizerParameter& entry = record.GradientInfo[static_cast<size_t>(i)];
        EXPECT_FALSE(GetOptParameterHelp(entry.Number, entry.ValueKind).empty()) << i;
    }
    // The bound is a literal, unlike the gradient loop's, so a longer genetic list is covered only
    // once this number is raised.
    for (int16_t i = 1; i <= 11; ++i) {
        const OptimizerParameter& entry = record.GeneticInfo[static_cast<size_t>(i)];
        EXPECT_FALSE(GetGeneticParameterHelp(entry.Number, entry.ValueKind).empty()) << i;
    }
}

}  // namespace
