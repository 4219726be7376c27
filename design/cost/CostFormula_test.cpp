/*
 * Checks the cost vocabulary lookups and then the price that CalcCostItemValue puts on one cost
 * item. The vocabulary tests need no set-up, except that the defaults test fills a settings record
 * of its own. The pricing tests share the open model's cost settings and the two managers of
 * CostState, so the fixture resets these around each test. A test builds an item, changes the
 * settings, multipliers or scale tables it depends on, and compares the price with a figure worked
 * out by hand.
 */
#include "design/cost/CCostItem.h"
#include "files/Model.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "files/SettingsRecords.h"
#include "model/pipes/CPipe.h"
#include "platform/Prompt.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "units/UnitsConversion.h"
#include "files/FilesState.h"

namespace costformula {

using namespace Optimization;
using CCostItem = Optimization::CCostItem;

// The id is read as pairs of digits: 10 09 07 10 has cost type 9 in the second pair and unit kind
// 7 in the third. The last pair separates the users, 11 for a junction and 01 for a pipe. An id
// that is too short, such as 12, or negative yields 0 instead of stray digits.
TEST(CostVocabularyTest, CostIdDigitsNameTheCostTypeAndTheUnitKind) {
    EXPECT_EQ(GetCostIdCostType(10090710), 9);
    EXPECT_EQ(GetCostIdUnitKind(10090710), 7);
    EXPECT_EQ(GetCostIdCostTypeName(10090710, 1), "Operation (R)");
    EXPECT_EQ(GetCostIdUnitKindName(10090710), "Energy");
    EXPECT_EQ(GetCostIdCostType(12), 0);
    EXPECT_EQ(GetCostIdUnitKind(-10010111), 0);
    EXPECT_TRUE(IsCostIdUsedBy(10010111, RefersTo::Junction));
    EXPECT_TRUE(IsCostIdUsedBy(10010101, RefersTo::Pipe));
    EXPECT_FALSE(IsCostIdUsedBy(10010101, RefersTo::Junction));
}

// The second argument says whether the (R) or (NR) mark belongs to the name, and the number lookup
// is strict about it: "Maintenance" is not found when marks are expected. Weights carry no mark
// even when marks are asked for. An unknown cost type gives 0, while an unknown cost-per or table
// usage gives -1, because 0 is a real usage there, "(None)".
TEST(CostVocabularyTest, NamesWithAndWithoutMarks) {
    EXPECT_EQ(GetCostTypeName(1, 1), "Material (NR)");
    EXPECT_EQ(GetCostTypeName(4, 0), "Downtime Revenue Loss");
    EXPECT_EQ(GetCostTypeName(14, 1), "Pipe and Fluid Weight");
    EXPECT_EQ(GetCostTypeName(5, 1), "");
    EXPECT_EQ(GetCostTypeNumber("Maintenance (R)", 1), 3);
    EXPECT_EQ(GetCostTypeNumber("Maintenance", 1), 0);
    EXPECT_EQ(GetCostTypeNumber("Pipe Weight", 0), 13);
    EXPECT_TRUE(IsRecurringCostTypeName("Maintenance (R)"));
    EXPECT_TRUE(IsRecurringCostTypeName("Operation (R)"));
    EXPECT_FALSE(IsRecurringCostTypeName("Downtime Revenue Loss (R)"));
    EXPECT_FALSE(IsRecurringCostTypeName("Operation"));
    EXPECT_EQ(GetCostPerName(11), "Time per Length");
    EXPECT_EQ(GetCostPerName(8), "");
    EXPECT_EQ(GetCostPerNumber("NA"), 1);
    EXPECT_EQ(GetCostPerNumber("Time per Mass"), 12);
    EXPECT_EQ(GetCostPerNumber("Volume"), -1);
    EXPECT_EQ(GetScaleTableUsageName(2), "Table of Costs");
    EXPECT_EQ(GetScaleTableUsageNumber("(None)"), 0);
    EXPECT_EQ(GetScaleTableUsageNumber("Table"), -1);
}

// The first two cases differ only in junction type, 17 against 8, and so show that the answer can
// hang on the junction as well as on the object, unit kind and cost type.
TEST(CostVocabularyTest, AllowedUnitKindsPerObjectKindAndCostType) {
    struct Case {
        int32_t object, unitKind, costType;
        int16_t jctType;
        bool allowed;
    };
    // The unit kind stands before the cost type in each row, in the argument order of
    // IsCostPerValidForCostType. Both are int32_t, so a swapped pair would compile unnoticed.
    const Case cases[] = {
        {1, 6, 1, 17, true},  {1, 6, 1, 8, false}, {2, 2, 3, 0, true},  {2, 3, 1, 0, true},
        {2, 5, 2, 0, true},   {2, 1, 1, 0, false}, {1, 1, 2, 17, true}, {1, 4, 1, 8, true},
        {5, 4, 1, 0, true},   {5, 3, 1, 0, false}, {1, 2, 9, 17, false}, {8, 7, 9, 0, false},
        {1, 2, 4, 8, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCostPerValidForCostType(c.object, c.unitKind, c.costType, c.jctType), c.allowed)
            << c.object << " " << c.unitKind << " " << c.costType << " " << c.jctType;
}

// The fields set before the call hold values other than the defaults, so a field that the reset
// skipped would show up. The default life is 0 with the unit "None", which prices recurring costs
// at nothing until a test or user sets a life.
TEST(CostVocabularyTest, InitCostSettingsGivesTheDefaults) {
    CostSettingsRecord settings;
    settings.CostLevel = 2;
    settings.SystemLife = 20;
    settings.RateUnits = "days";
    settings.MaxInitialCost = 5;
    settings.EnergyCostSource = 0;
    InitCostSettings(settings);
    EXPECT_EQ(settings.CostLevel, 0);
    EXPECT_EQ(settings.CostDataType, 10);
    EXPECT_EQ(settings.NumCostTypes, 0);
    EXPECT_EQ(settings.SystemLife, 0.0f);
    EXPECT_EQ(settings.SystemLifeUnits, "None");
    EXPECT_EQ(settings.RateUnits, "years");
    EXPECT_EQ(settings.MaxInitialCost, -1.0f);
    EXPECT_EQ(settings.EnergyCostSource, 1);
    EXPECT_EQ(settings.WarnPipeSubCosts, -1);
}

// The cost settings and managers are globals: every test starts from empty managers and a ten-year life.
class CostFormulaTest : public ::testing::Test {
protected:
    // A const handle still reaches the shared records: the assignments through Files() below
    // change the open model itself, which is why TearDown has to put the defaults back.
    const Model model = OpenModel();
    // The reset must come before the life is set, since InitCostSettings puts SystemLife back to 0
    // and its unit to "None".
    void SetUp() override {
        InitCostSettings(model.Files().CostSettings);
        model.Files().CostSettings.SystemLife = 10;
        model.Files().CostSettings.SystemLifeUnits = "years";
        CostState().ScaleTableCostMgr.Clear();
        CostState().EnergyCostMgr.Clear();
    }
    void TearDown() override {
        InitCostSettings(model.Files().CostSettings);
        CostState().ScaleTableCostMgr.Clear();
        CostState().EnergyCostMgr.Clear();
    }
    // The file name is the same one that addTable and the multiplier test register under, which
    // ties the item to their tables and multipliers. Interest, inflation and scale tables are left
    // for each test to add.
    static CCostItem item(int32_t costType, int32_t costPer, float value, const std::string& per = "None") {
        CCostItem i;
        i.CostFileName = "costs.kzq";
        i.RefersToType = RefersTo::Pipe;
        i.CostType = costType;
        i.CostPer = costPer;
        i.CostValue = value;
        i.DependentUnits = per;
        return i;
    }
    // Registers a table with a single Y group under the item's file name. The type decides which
    // role the table can fill: the tests use 2 for a time table, 1, 3 and 4 for size tables, and
    // xUnits is the unit in which the X values are read.
    void addTable(const std::string& name, int32_t type, const std::string& xUnits,
                  std::initializer_list<std::pair<float, float>> points) {
        auto data = std::make_shared<CRawDataSet>();
        data->ResetNumYGroups(1);
        data->XUnits = xUnits;
        for (const auto& [x, y] : points) data->AddXYData(x, y, 1, 0);
        int32_t format = 1;
        CostState().ScaleTableCostMgr.AddUpdateScaleTable("costs.kzq", name, type, format, data);
    }
    // 365 days of 24 hours. Recurring quantities are passed to CalcCostItemValue in hours, so ten
    // years are 87600.
    static constexpr float kHoursPerYear = 8760.0f;
    platform::ScopedAnswerer quiet_{std::make_shared<platform::ScriptedAnswerer>()};
};

// The quantity of 7 has no effect on a cost per item: the price is 250, not 1750. With the set in
// place it is 250 * 1.1 = 275, and the 3.0 in slot 2 is there to show that a pipe's material reads
// slot 1 alone.
TEST_F(CostFormulaTest, ItemCostIsTheValueTimesTheGlobalMultiplier) {
    CCostItem material = item(1, CostPer::Item, 250.0f);
    EXPECT_FLOAT_EQ(material.CalcCostItemValue(model, 7, 1, kUnsetTime, kUnsetTime, "None", false, -1), 250.0f);
    const int16_t set = CostState().ScaleTableCostMgr.AddGlobalMultiplierSet("costs.kzq");
    CostState().ScaleTableCostMgr.SetGlobalMultiplierValue(1, set, 1.1f);
    CostState().ScaleTableCostMgr.SetGlobalMultiplierValue(2, set, 3.0f);
    EXPECT_FLOAT_EQ(material.CalcCostItemValue(model, 7, 1, kUnsetTime, kUnsetTime, "None", false, -1), 275.0f);
    // A junction's material takes multiplier 4, which the set leaves at 1.
    material.RefersToType = RefersTo::Junction;
    EXPECT_FLOAT_EQ(material.CalcCostItemValue(model, 7, 1, kUnsetTime, kUnsetTime, "None", false, -1), 250.0f);
}

// The quantity arrives in feet and is converted to the item's unit: 100 ft is about 30.48 m, so 3
// per metre costs about 91.44. A unit kind without a rule, here 8, prices at 0 rather than at the
// bare value.
TEST_F(CostFormulaTest, QuantityKindsDivideByTheirUnit) {
    // 3 dollars per metre over 100 ft.
    CCostItem perLength = item(1, CostPer::Length, 3.0f, "meters");
    EXPECT_NEAR(perLength.CalcCostItemValue(model, 100, 1, kUnsetTime, kUnsetTime, "None", false, -1),
                100 * 3.0 / Units::GetLengthFactorToFeet("meters"), 1e-3);
    CCostItem perMass = item(1, CostPer::Mass, 2.0f, "lbm");
    EXPECT_FLOAT_EQ(perMass.CalcCostItemValue(model, 50, 1, kUnsetTime, kUnsetTime, "None", false, -1), 100.0f);
    CCostItem unknownKind = item(1, 8, 2.0f);
    EXPECT_EQ(unknownKind.CalcCostItemValue(model, 50, 1, kUnsetTime, kUnsetTime, "None", false, -1), 0.0f);
}

// 87600 hours at 100 a year give 1000. A start at year 5 leaves half of the ten-year life and so
// 500.
TEST_F(CostFormulaTest, RecurringCostOverTheLifeAndFromHalfLife) {
    CCostItem maintenance = item(3, CostPer::Time, 100.0f, "years");
    const float life = 10 * kHoursPerYear;
    EXPECT_NEAR(maintenance.CalcCostItemValue(model, life, 1, kUnsetTime, kUnsetTime, "None", false, -1), 1000.0, 1e-3);
    EXPECT_NEAR(maintenance.CalcCostItemValue(model, life, 1, 5, kUnsetTime, "years", false, -1), 500.0, 1e-3);
    // Interest equal to inflation is no discounting.
    model.Files().CostSettings.InterestRate = 4;
    // Equal rates make the growth factor c exactly 1, where the closed annuity form (1 - c^-n) /
    // (c - 1) would be 0 / 0, so this case must come out as the plain sum.
    model.Files().CostSettings.InflationRate = 4;
    EXPECT_NEAR(maintenance.CalcCostItemValue(model, life, 1, 5, kUnsetTime, "years", false, -1), 500.0, 1e-3);
}

// A one-time cost starting at year 11 falls outside the ten-year life and costs nothing. Within
// the life it is divided by c to the power of the start year, and with no start time it is not
// discounted at all.
TEST_F(CostFormulaTest, OneTimeCostsAreDiscountedFromTheirStart) {
    CCostItem material = item(1, CostPer::Item, 1000.0f);
    EXPECT_EQ(material.CalcCostItemValue(model, 1, 1, 11, kUnsetTime, "years", false, -1), 0.0f);
    model.Files().CostSettings.InterestRate = 5;
    EXPECT_NEAR(material.CalcCostItemValue(model, 1, 1, 5, kUnsetTime, "years", false, -1), 1000.0 / std::pow(1.05, 5),
                1e-3);
    EXPECT_NEAR(1000.0 / std::pow(1.05, 5), 783.5262, 1e-4);
    EXPECT_FLOAT_EQ(material.CalcCostItemValue(model, 1, 1, kUnsetTime, kUnsetTime, "years", false, -1), 1000.0f);
}

// At a cost of 1 a year the price is the annuity factor itself. Over ten years at 5% the ordinary
// factor is about 7.7217 and the due factor about 8.1078, and their mean is 7.914778.
TEST_F(CostFormulaTest, AnnualCostOverWholeYearsIsTheMeanOfTheOrdinaryAndDueAnnuityFactors) {
    model.Files().CostSettings.InterestRate = 5;
    CCostItem maintenance = item(3, CostPer::Time, 1.0f, "years");
    maintenance.RefersToType = RefersTo::Junction;
    const double c = 1.05;
    const double ordinary = (1.0 - std::pow(c, -10)) / 0.05;
    const double due = ordinary * c;
    const double expected = (ordinary + due) / 2.0;
    EXPECT_NEAR(expected, 7.914778, 1e-6);
    const double value = maintenance.CalcCostItemValue(model, 10 * kHoursPerYear, 1, kUnsetTime, kUnsetTime, "None", false, -1);
    EXPECT_NEAR(value / expected, 1.0, 1e-6);
}

// Without the table the cost is 100 * 10 = 1000, so the mean multiplier of 2 gives 2000.
TEST_F(CostFormulaTest, TimeTableScalesTheRecurringCostByItsMeanOverTheService) {
    // A multiplier rising from 1 to 3 over the ten years averages 2.
    addTable("Escalation", 2, "years", {{0, 1}, {10, 3}});
    CCostItem maintenance = item(3, CostPer::Time, 100.0f, "years");
    maintenance.TimeScaleTable = "Escalation";
    EXPECT_NEAR(maintenance.CalcCostItemValue(model, 10 * kHoursPerYear, 1, kUnsetTime, kUnsetTime, "None", false, -1), 2000.0,
                0.05);
    // A table of another type is no time table.
    maintenance.TimeScaleTable = "Sizes";
    // Were this type 1 table taken as a time table, its constant 5 would make the cost 5000; the
    // expected 1000 shows that it is ignored.
    addTable("Sizes", 1, "inches", {{0, 5}, {10, 5}});
    EXPECT_NEAR(maintenance.CalcCostItemValue(model, 10 * kHoursPerYear, 1, kUnsetTime, kUnsetTime, "None", false, -1), 1000.0,
                1e-3);
}

// The scale value comes in the base unit and is converted to the table's X unit before the lookup.
// 15 hp lies halfway between 10 and 20, so the fan costs 5000 + 3000 / 2 = 6500, and
// ScaleXValueUsed keeps the converted 15.
TEST_F(CostFormulaTest, SizeTablesAreReadAtTheScaleValueInTheirOwnUnit) {
    addTable("Fan", 3, "hp", {{10, 5000}, {20, 8000}});
    CCostItem fan = item(1, CostPer::Power, 1.0f, "hp");
    fan.RefersToType = RefersTo::Junction;
    fan.SizeScaleTable = "Fan";
    const float fifteenHp = 15 * Units::GetPowerFactorToBtuPerSec("hp");
    // The power enters through the table, not as a product with the quantity.
    EXPECT_NEAR(fan.CalcCostItemValue(model, fifteenHp, fifteenHp, kUnsetTime, kUnsetTime, "None", false, -1), 6500.0, 0.5);
    EXPECT_NEAR(fan.ScaleXValueUsed, 15.0, 1e-3);

    // Here the table holds factors, not costs: 15 lies halfway between 1 and 2, so the price is
    // 400 * 1.5 = 600.
    addTable("Valve Cv", 4, "None", {{10, 1}, {20, 2}});
    CCostItem valve = item(1, CostPer::Item, 400.0f);
    valve.SizeScaleTable = "Valve Cv";
    EXPECT_NEAR(valve.CalcCostItemValue(model, 1, 15, kUnsetTime, kUnsetTime, "None", false, -1), 600.0, 1e-3);

    // Y values of -1e31 count as not set, and the table then acts as a factor of 1 instead of
    // multiplying the price by a huge negative number.
    addTable("Unset", 1, "feet", {{1, -1e31f}, {2, -1e31f}});
    valve.SizeScaleTable = "Unset";
    EXPECT_FLOAT_EQ(valve.CalcCostItemValue(model, 1, 1.5f, kUnsetTime, kUnsetTime, "None", false, -1), 400.0f);
    // A table that no database supplies is the neutral factor.
    valve.SizeScaleTable = "Missing";
    EXPECT_FLOAT_EQ(valve.CalcCostItemValue(model, 1, 1.5f, kUnsetTime, kUnsetTime, "None", false, -1), 400.0f);
}

TEST_F(CostFormulaTest, EnergyItemsPayOnlyForTheirShareOfEachCycle) {
    NewCostItem day;
    day.CostFileName = "power.ecd";
    day.RefersToType = RefersTo::Energy;
    day.RefersToName = "Grid";
    day.CostID = 10090710;
    day.DependentUnits = "kW-hr";
    day.Dependent2Units = "hours";
    day.CostValue = 0.1f;
    day.StartTime = 0;
    day.StopTime = 8;
    CostState().EnergyCostMgr.AddEnergyCost(day);
    // Copying the day item keeps the same id, name and units, so both items land in group 1 and
    // together cover the 24-hour cycle.
    NewCostItem night = day;
    night.StartTime = 8;
    night.StopTime = 24;
    CostState().EnergyCostMgr.AddEnergyCost(night);
    // The group's span is worked out from the items it holds, so this call has to follow the last
    // AddEnergyCost.
    CostState().EnergyCostMgr.CostGroup(1)->SetCostDurationHrs();
    EXPECT_EQ(CostState().EnergyCostMgr.CostGroup(1)->GroupStartHrs, 0.0f);
    EXPECT_EQ(CostState().EnergyCostMgr.CostGroup(1)->GroupEndHrs, 24.0f);
    const CCostItem& onPeak = *CostState().EnergyCostMgr.CostItem(1);
    model.Files().CostSettings.SystemLifeUnits = "hours";
    struct Case {
        float life;
        double fraction;
    };
    // The full amount is 1000 * 0.1 = 100. A life of 48 hours holds two cycles with 16 on-peak
    // hours. At 1000 hours, which is no whole number of cycles, the plain share 8/24 is expected,
    // not a count of the last partial cycle. A life of 20 hours is shorter than the cycle, so the
    // 8 hours are shared over 20.
    for (const Case& c : {Case{48, 16.0 / 48}, Case{1000, 8.0 / 24}, Case{20, 8.0 / 20}}) {
        model.Files().CostSettings.SystemLife = c.life;
        EXPECT_NEAR(onPeak.CalcCostItemValue(model, 1000, 1, kUnsetTime, kUnsetTime, "None", false, -1), 100 * c.fraction,
                    1e-3)
            << c.life;
    }
}

// Each case restores the previous setting before it breaks the next, so a 0 has one cause at a
// time. The growth factor is c = 1 + (interest - inflation) / 100, with interest at 0 here.
TEST_F(CostFormulaTest, NoLifeNoPositiveGrowthFactorAndNoUnitPriceNothing) {
    CCostItem maintenance = item(3, CostPer::Time, 100.0f, "years");
    model.Files().CostSettings.SystemLife = 0;
    EXPECT_EQ(maintenance.CalcCostItemValue(model, 1000, 1, kUnsetTime, kUnsetTime, "None", false, -1), 0.0f);
    model.Files().CostSettings.SystemLife = 10;
    model.Files().CostSettings.SystemLifeUnits = "None";
    EXPECT_EQ(maintenance.CalcCostItemValue(model, 1000, 1, kUnsetTime, kUnsetTime, "None", false, -1), 0.0f);
    model.Files().CostSettings.SystemLifeUnits = "years";
    model.Files().CostSettings.InflationRate = 150;  // c = -0.5
    EXPECT_EQ(maintenance.CalcCostItemValue(model, 87600, 1, kUnsetTime, kUnsetTime, "None", false, -1), 0.0f);
    model.Files().CostSettings.InflationRate = 100;  // c = 0
    EXPECT_EQ(maintenance.CalcCostItemValue(model, 87600, 1, kUnsetTime, kUnsetTime, "None", false, -1), 0.0f);
    CCostItem material = item(1, CostPer::Item, 100.0f);
    // With c still 0, discounting from year 2 would divide by 0 squared; the result has to be 0,
    // not infinity.
    EXPECT_EQ(material.CalcCostItemValue(model, 1, 1, 2, kUnsetTime, "years", false, -1), 0.0f);
}

// With table usage 2 the cost is read from the item's own points: 2 lies halfway between 1 and 3
// and gives 200. At 5, past the last point, the cost is 0 and is not extrapolated. With usage 0
// the table is left aside and CostValue is returned.
TEST_F(CostFormulaTest, KnowledgeBaseCostReadsItsOwnTable) {
    CCostItem kbase = item(1, CostPer::Item, kUnsetTime);
    kbase.IsKBaseCost = true;
    kbase.TableUsage = 2;
    kbase.KBaseCost().ResetNumYGroups(1);
    kbase.KBaseCost().AddXYData(1, 100, 1, 0);
    kbase.KBaseCost().AddXYData(3, 300, 1, 0);
    EXPECT_NEAR(kbase.CalcKBaseCost(1, 2, 2), 200.0, 1e-3);
    EXPECT_EQ(kbase.CalcKBaseCost(1, 5, 2), 0.0f);
    kbase.TableUsage = 0;
    kbase.CostValue = 55;
    EXPECT_FLOAT_EQ(kbase.CalcKBaseCost(1, 1, 2), 55.0f);
}

// AddQualifier returns the qualifier's position, so adding id 0 again gives 1 and the count stays
// at 2.
TEST_F(CostFormulaTest, QualifiersReplaceByIdAndCheckThePipeLength) {
    CCostItem kbase = item(1, CostPer::Item, 10.0f);
    EXPECT_EQ(kbase.AddQualifier(0, 100, "feet"), 1);
    EXPECT_EQ(kbase.AddQualifier(5, 1, "x"), 2);
    EXPECT_EQ(kbase.AddQualifier(0, 100, "feet"), 1);
    EXPECT_EQ(kbase.NumQualifiers(), 2);
    // Pipes are numbered from 1 and element 0 is a filler, hence two elements for one pipe.
    model.PipeList().Pipes.assign(2, CPipe());
    model.PipeList().NumPipes = 1;
    model.PipeList().Pipes[1].LengthUnits("feet");
    std::string errors;
    // The stored length is 100 feet: a difference of 0.05 passes and one of 0.2 fails, in either
    // direction. The passing lengths come first because errors is shared by all rounds and is not
    // cleared here.
    for (const auto& [length, passes] : {std::pair{100.05f, true}, std::pair{99.95f, true}, std::pair{100.2f, false},
                                        std::pair{99.8f, false}}) {
        model.PipeList().Pipes[1].ClearAllLengthSegments();
        model.PipeList().Pipes[1].AddLengthSegment(length, 0);
        kbase.CheckQualifiers(model, 1, errors);
        EXPECT_EQ(errors.empty(), passes) << length;
    }
    // After two failing rounds the text still holds the message only once.
    EXPECT_EQ(errors, "Pipe length has changed from Kbase Cost Data - Material");
    // The fixture's TearDown does not touch the pipe list, so the test empties it itself.
    model.PipeList().Pipes.assign(1, CPipe());
    model.PipeList().NumPipes = 0;
}

}  // namespace costformula
