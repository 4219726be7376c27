#include "solver/results/OptimizedPipeValues.h"

#include "files/OutputControl.h"
#include "platform/Link.h"
#include "solver/results/OptimizedCostValues.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::OptimizedPipe;
using SOLVMOD::OptimizedPipeRow;
using SOLVMOD::OptimizedPipeSettings;

constexpr double kNA = -0.9e30;

// P1 a discrete circular pipe two sizes above its continuous optimum; P2 a fixed pipe given by its flow area;
// P3 a dependent duct one width below its continuous optimum.
class OptimizedPipeValues : public UnitsTest {
protected:
    OptimizedPipeValues() {
        circular.Number = 1;
        circular.Name = "Main";
        circular.Material = "Steel - ANSI";
        circular.SolverSize = "6 inch";
        circular.SolverMaterialType = "STD (schedule 40)";
        circular.OptimizeFlag = 5;
        circular.LinkData = -1;
        circular.IDFeet = 0.5;
        circular.Area = 0.19635;
        circular.SolverCost = 1250;
        circular.ContinuousDiaFt = 0.45;
        circular.DiaNumDiscreteFromCont = 2;

        byArea.Number = 2;
        byArea.Name = "Bypass";
        byArea.Geometry = 2;
        byArea.NonCylinderDimension1 = 72;
        byArea.NonCylinderDimension1Units = "inches2";

        duct.Number = 3;
        duct.Geometry = 4;
        duct.OptimizeFlag = 1;
        duct.LinkData = 1;
        duct.DuctWidthFeet = 2;
        duct.DuctHeightFeet = 1;
        duct.ContinuousWidthFt = 2.2;
        duct.ContinuousHeightFt = 0.9;
        duct.WidthNumDiscreteFromCont = -1;
        duct.HeightNumDiscreteFromCont = 0;
        duct.SolverCost = 300;

        rows = {{&circular}, {&byArea}, {&duct}};
    }

    COutputParam param(int16_t id, const std::string& units) {
        COutputParam p;
        p.ID = id;
        p.Units = units;
        return p;
    }

    OptimizedPipe circular, byArea, duct;
    std::vector<OptimizedPipeRow> rows;
};

TEST_F(OptimizedPipeValues, NumbersAtDiscreteOptimizationInTheColumnUnits) {
    OptimizedPipeSettings settings;
    settings.ModelUnits = &units;
    settings.Level = 5;
    struct Case { int16_t id; const char* units; double p1, p2, p3; };
    const Case cases[] = {
        {4, "inches", 6.0, kNA, kNA},          // only the circular pipe has a hydraulic diameter
        {5, "inches2", 28.2744, 72.0, 0.0},    // sized pipes their area, the fixed one the area it is given by
        {9, "feet", kNA, kNA, 2.0},
        {10, "inches", kNA, kNA, 12.0},
        {11, "feet", 0.45, kNA, kNA},
        {12, "feet", kNA, kNA, 2.2},
        {13, "feet", kNA, kNA, 0.9},
        {6, "U.S. Dollars", 1250, kNA, 300},   // the fixed pipe has no cost
        {7, "None", kNA, kNA, kNA},            // a text parameter has no number
    };
    for (const Case& c : cases) {
        COutputParam p = param(c.id, c.units);
        const std::vector<double> v = SOLVMOD::GetOptimizedPipeValues(rows, p, true, settings);
        ASSERT_EQ(v.size(), 3u) << c.id;
        const double expected[] = {c.p1, c.p2, c.p3};
        for (size_t r = 0; r < 3; ++r) {
            if (expected[r] == kNA)
                EXPECT_EQ(v[r], kNA) << "id " << c.id << " row " << r;
            else
                EXPECT_NEAR(v[r], expected[r], 1e-4 * std::abs(expected[r])) << "id " << c.id << " row " << r;
        }
    }
    // Base units when not converting.
    COutputParam id = param(4, "inches");
    EXPECT_NEAR(SOLVMOD::GetOptimizedPipeValues(rows, id, false, settings)[0], 0.5, 1e-9);
}

TEST_F(OptimizedPipeValues, CostInObjectiveShowsCostsButNoSizes) {
    OptimizedPipeSettings settings;
    settings.ModelUnits = &units;
    settings.Level = 3;
    for (int16_t idNumber : {4, 9, 10, 11}) {
        COutputParam p = param(idNumber, "feet");
        for (double v : SOLVMOD::GetOptimizedPipeValues(rows, p, true, settings)) EXPECT_EQ(v, kNA) << idNumber;
    }
    COutputParam area = param(5, "feet2");
    const std::vector<double> areas = SOLVMOD::GetOptimizedPipeValues(rows, area, true, settings);
    EXPECT_EQ(areas[0], kNA);
    EXPECT_NEAR(areas[1], 0.5, 1e-6);  // given by its area: shown at any level
    COutputParam cost = param(6, "U.S. Dollars");
    const std::vector<double> costs = SOLVMOD::GetOptimizedPipeValues(rows, cost, true, settings);
    EXPECT_DOUBLE_EQ(costs[0], 1250);
    EXPECT_EQ(costs[1], kNA);
    EXPECT_DOUBLE_EQ(costs[2], 300);
    for (int16_t text : {1, 2, 3, 14, 15})
        for (const std::string& t : SOLVMOD::GetOptimizedPipeTextValues(rows, text, settings)) EXPECT_EQ(t, "N/A") << text;
    EXPECT_EQ(SOLVMOD::GetOptimizedPipeTextValues(rows, 7, settings)[0], "N/A");  // links need sizing results
}

TEST_F(OptimizedPipeValues, TextsOfSizedPipes) {
    OptimizedPipeSettings settings;
    settings.ModelUnits = &units;
    settings.Level = 5;
    struct Case { int16_t id; const char* p1; const char* p2; const char* p3; };
    const Case cases[] = {
        {1, "Steel - ANSI", "N/A", ""},
        {2, "6 inch", "N/A", ""},
        {3, "STD (schedule 40)", "N/A", ""},
        {7, "Basis pipe", "N/A", "Dependent Linked to P1"},
        {8, "Main", "Bypass", ""},
        {14, "+2", "N/A", "N/A"},
        {15, "N/A", "N/A", "-1"},
        {16, "N/A", "N/A", "0"},
        {4, "", "", ""},  // a numeric parameter has no text
    };
    for (const Case& c : cases) {
        const std::vector<std::string> t = SOLVMOD::GetOptimizedPipeTextValues(rows, c.id, settings);
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0], c.p1) << c.id;
        EXPECT_EQ(t[1], c.p2) << c.id;
        EXPECT_EQ(t[2], c.p3) << c.id;
    }
    circular.LinkData = 12;
    EXPECT_EQ(SOLVMOD::GetOptimizedPipeTextValues(rows, 7, settings)[0], "Linked to P12");
}

TEST_F(OptimizedPipeValues, MonetaryCostInANonMonetaryUnitTurnsToTheCurrency) {
    OptimizedPipeSettings settings;
    settings.ModelUnits = &units;
    settings.Level = 5;
    COutputParam cost = param(6, "inches");
    const std::vector<double> costs = SOLVMOD::GetOptimizedPipeValues(rows, cost, true, settings);
    EXPECT_EQ(cost.Units, "U.S. Dollars");
    EXPECT_DOUBLE_EQ(costs[0], 1250);
}

class HalfUnits : public SOLVMOD::ObjectiveUnitsConverter {
public:
    double ConvertObjectiveUnits(int32_t category, const std::string& units) override {
        lastCategory = category;
        lastUnits = units;
        return 0.5;
    }
    int32_t lastCategory = 0;
    std::string lastUnits;
};

TEST_F(OptimizedPipeValues, EngineeringObjectiveConvertsThroughTheOptimizer) {
    HalfUnits converter;
    Link<SOLVMOD::ObjectiveUnitsConverter>::Scoped link(&converter);
    OptimizedPipeSettings settings;
    settings.ModelUnits = &units;
    settings.Level = 5;
    settings.ObjectiveKind = 11;
    settings.ObjectiveUnitCategory = 9;
    COutputParam cost = param(6, "kW");
    EXPECT_DOUBLE_EQ(SOLVMOD::GetOptimizedPipeValues(rows, cost, true, settings)[0], 625);
    EXPECT_EQ(converter.lastCategory, 9);
    EXPECT_EQ(converter.lastUnits, "kW");
    EXPECT_EQ(cost.Units, "kW");
    settings.ObjectiveKind = 12;  // a non-monetary parameter keeps its base unit
    EXPECT_DOUBLE_EQ(SOLVMOD::GetOptimizedPipeValues(rows, cost, true, settings)[0], 1250);
}

TEST_F(OptimizedPipeValues, NothingDuringAGoalSeek) {
    OptimizedPipeSettings settings;
    settings.ModelUnits = &units;
    settings.Level = 5;
    settings.GoalSeekActive = true;
    COutputParam id = param(4, "feet");
    EXPECT_TRUE(SOLVMOD::GetOptimizedPipeValues(rows, id, true, settings).empty());
    EXPECT_TRUE(SOLVMOD::GetOptimizedPipeTextValues(rows, 1, settings).empty());
}

// Scenario 2's results: every number is 0.25 ft; its archive knows the material of pipe 1 only.
class ScenarioTwoArchive : public SOLVMOD::OptimizedPipeArchive {
public:
    double FileValue(const OptimizedPipeRow& row, int16_t) const override { return row.ScenIndex == 2 ? 0.25 : -0.9e30; }
    bool ArchiveText(const OptimizedPipeRow& row, int16_t id, std::string& text) const override {
        if (row.ScenIndex != 2 || id != 1 || row.Pipe->Number != 1) return false;
        text = "PVC";
        return true;
    }
};

TEST_F(OptimizedPipeValues, MultiScenarioRowsReadFilesAndArchives) {
    ScenarioTwoArchive archive;
    OptimizedPipeSettings settings;
    settings.ModelUnits = &units;
    settings.Level = 5;
    settings.MultiScenario = true;
    settings.Archive = &archive;
    // Pipe 1 in the current scenario 1 and in scenario 2; pipe 3 in scenario 2; a row without a pipe.
    const std::vector<OptimizedPipeRow> multi = {
        {&circular, true, 1, 1, 1}, {&circular, false, 2, 2, 1}, {&duct, false, 2, 2, 2}, {nullptr, false, 2, 2, 0}};
    COutputParam id = param(4, "inches");
    const std::vector<double> ids = SOLVMOD::GetOptimizedPipeValues(multi, id, true, settings);
    EXPECT_EQ(ids[0], kNA);  // the current scenario's file is not open
    EXPECT_NEAR(ids[1], 3.0, 1e-5);
    EXPECT_NEAR(ids[2], 3.0, 1e-5);
    const std::vector<std::string> material = SOLVMOD::GetOptimizedPipeTextValues(multi, 1, settings);
    EXPECT_EQ(material, (std::vector<std::string>{"Steel - ANSI", "PVC", "", "N/A"}));
    const std::vector<std::string> names = SOLVMOD::GetOptimizedPipeTextValues(multi, 8, settings);
    EXPECT_EQ(names, (std::vector<std::string>{"Main", "N/A", "N/A", "N/A"}));
}

}  // namespace
