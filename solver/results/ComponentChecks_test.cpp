#include "solver/results/ComponentChecks.h"

#include <gtest/gtest.h>

namespace {

SOLVMOD::CompressorCheck curveFan() {
    SOLVMOD::CompressorCheck c;
    c.Number = 17;
    c.Label = "17";
    c.CurveInUse = true;
    c.RunoutUnitsDefined = true;
    c.RunoutMassFlow = 5.0;
    c.RunoutFlowText = "1200 scfm";
    c.EfficiencyDecimal = 0.8;
    return c;
}

TEST(ComponentChecks, ReverseFlowAndRunoutBothListedRunoutFirst) {
    auto fan = curveFan();
    fan.RunoutMassFlow = -3.0;
    fan.LegFlow = -1.0;
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckCompressorResults({fan}, true, 4, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{
                  "***WARNING*** Junction 17 Exceeded Runout Flow Rate of 1200 scfm",
                  "***CRITICAL WARNING*** Junction 17 Had Reverse Flow - Compressor/Fan Pressure Rise Could Not Be "
                  "Predicted"}));
    EXPECT_EQ(lists.Level, 4);
}

TEST(ComponentChecks, EfficiencyAboveHundredPercentInSteadyRunsOnly) {
    auto fan = curveFan();
    fan.LegFlow = 2.0;
    fan.EfficiencyDecimal = 1.05;
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckCompressorResults({fan}, true, 4, lists);
    ASSERT_EQ(lists.GeneralWarnings.size(), 1u);
    EXPECT_EQ(lists.GeneralWarnings[0].rfind("***WARNING*** Junction 17 Compressore/Fan has an efficiency of 105.0%. "
                                             "This is over 100%.",
                                             0),
              0u);
    SOLVMOD::GeneralOutputLists transient;
    SOLVMOD::CheckCompressorResults({fan}, false, 4, transient);
    EXPECT_TRUE(transient.GeneralWarnings.empty());
    SOLVMOD::CompressorCheck fixed;
    fixed.Number = 3;
    fixed.FixedFlow = true;
    fixed.AddedPressure = -1.0;
    fixed.SolutionStatus = 10;
    SOLVMOD::CheckCompressorResults({fixed}, true, 4, transient);
    EXPECT_TRUE(transient.GeneralWarnings.empty());
    fixed.SolutionStatus = 0;
    SOLVMOD::CheckCompressorResults({fixed}, true, 4, transient);
    EXPECT_EQ(transient.GeneralWarnings,
              std::vector<std::string>{"***WARNING*** Junction 3 Compressor/Fan Added Negative Pressure"});
}

TEST(ComponentChecks, SeparatorsAskingForMoreThanArrives) {
    SOLVMOD::SeparatorCheck separator;
    separator.Number = 26;
    separator.Species = {{"WATER", -1.0f, "lbm/sec", -1.0, 0.0, 0.0},
                         {"H2S", 0.5f, "lbm/sec", 0.5, 0.2, 0.2},
                         {"CO2", 0.1f, "lbm/sec", 0.1, 0.2, 0.2}};
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckSeparatorRemoval({separator}, 4, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{
                  "***WARNING*** Separator junction 26 is trying to remove WATER but none is entering junction.",
                  "***WARNING*** Separator junction 26 is trying to remove 0.5 lbm/sec of H2S but only 0.2000 lbm/sec "
                  "is entering junction."}));
}

TEST(ComponentChecks, NegativeFlowIsACautionWithItsTime) {
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::CheckNegativeJunctionFlow({{"4 (Orifice)", -0.2, "3"}, {"5 (Valve)", 0.2, ""}, {"6 (Bend)", -0.8e30, ""}},
                                       "seconds", lists);
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***CAUTION*** Flow is negative through Junction 4 (Orifice). Loss factors may "
                                       "be in error. (3 seconds)"});
    EXPECT_EQ(lists.Level, 2);
}

}  // namespace
