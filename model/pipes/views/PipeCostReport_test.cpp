#include "model/pipes/views/PipeCostReport.h"

#include <gtest/gtest.h>

#include "model/pipes/OptimizationObjectiveLink.h"
#include "platform/ui/Form.h"

namespace {

class Panel : public platform::ui::Form {
public:
    Panel() : Form("Panel") {}
    platform::ui::ListBox LST_CostSummary{this, "LST_CostSummary"};
};

class FixedObjective : public OptimizationObjective {
public:
    explicit FixedObjective(int32_t category) : category_(category) {}
    int32_t ObjectiveCategory() const override { return category_; }

private:
    int32_t category_;
};

std::vector<std::string> entries(const platform::ui::ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
}

TEST(PipeCostReport, PercentMultipliersAndSelectedDatabases) {
    FixedObjective money(10);
    Link<OptimizationObjective>::Scoped scope(&money);
    CPipe pipe;
    pipe.OptimizeFlag = 2;
    pipe.CostDatabases = {"Steel Costs", "Labour"};
    pipe.CostMultUnits = "percent";
    pipe.CostMultTypes = {1, 0};
    pipe.CostMultValues = {112.26f, 95};
    pipe.ServiceStart = 2;
    pipe.ServiceUnits = "years";
    Panel panel;
    panel.LST_CostSummary.AddItem("stale");
    PIPEMod::BuildPipeCostReport(panel.LST_CostSummary, pipe);
    EXPECT_EQ(entries(panel.LST_CostSummary),
              (std::vector<std::string>{"=== COST DATABASES USED ===", "#1 - Steel Costs", "#2 - Labour", "",
                                        "=== COST MULTIPLIERS APPLIED ===", "Material\t112.3 %",
                                        "Installation\t100. %", "Maintenance\t100. %", "Fittings/Losses\t95. %", "",
                                        "=== SERVICE DURATION ===", "Start\t2 years", "End\tNone"}));
}

TEST(PipeCostReport, PlainMultipliersRangeSetsAndOtherObjectives) {
    CPipe pipe;
    pipe.OptimizeFlag = 3;
    pipe.CostMultUnits = "Factor";
    pipe.CostMultTypes = {3};
    pipe.CostMultValues = {0.5f};
    Panel panel;
    PIPEMod::BuildPipeCostReport(panel.LST_CostSummary, pipe);
    const auto lines = entries(panel.LST_CostSummary);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[1], "Databases defined by Pipe Size Range Set");
    EXPECT_EQ(lines[4], "Material\t1.");
    EXPECT_EQ(lines[6], "Maintenance\t0.5");

    pipe.OptimizeFlag = 2;
    PIPEMod::BuildPipeCostReport(panel.LST_CostSummary, pipe);
    EXPECT_EQ(panel.LST_CostSummary.list(1), "All connected cost databases");

    FixedObjective weight(13);
    Link<OptimizationObjective>::Scoped scope(&weight);
    PIPEMod::BuildPipeCostReport(panel.LST_CostSummary, pipe);
    EXPECT_EQ(entries(panel.LST_CostSummary),
              (std::vector<std::string>{"***** Engineering Parameters Calculated Internally *****"}));
}

}  // namespace
