// Tests of CRawDataSet: point insertion, forward and inverse lookups, integral, records and references.
#include "foundation/CRawDataSet.h"

#include "platform/Link.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr float kEmpty = CRawDataSet::kNoResult;  // how an empty entry is stored

CRawDataSet setOf(std::initializer_list<std::pair<float, float>> points) {
    CRawDataSet set;
    for (const auto& [x, y] : points) set.AddXYData(x, y, 1, 0);
    return set;
}

TEST(CRawDataSet, NewSetHasOneEmptyColumnNoPointsNoReferences) {
    CRawDataSet set;
    EXPECT_EQ(set.RefKey, "None");
    EXPECT_EQ(set.RefObjType, 0);
    EXPECT_EQ(set.TempObjIndex, 0);
    EXPECT_EQ(set.XUnits, "");
    EXPECT_EQ(set.NumYGroups(), 1);
    EXPECT_EQ(set.YUnits(1), "");
    EXPECT_EQ(set.NumDataPoints(), 0);
    EXPECT_EQ(set.NumRefObjects(), 0);
}

TEST(CRawDataSet, ReadsOutsideTheSetGiveZeroOrEmptyAndWritesThereDoNothing) {
    CRawDataSet set = setOf({{1, 2}});
    EXPECT_EQ(set.XValue(0), 0.0f);
    EXPECT_EQ(set.XValue(2), 0.0f);
    EXPECT_EQ(set.YValue(1, 2), 0.0f);
    EXPECT_EQ(set.YUnits(0), "");
    set.SetYUnits(2, "psia");
    EXPECT_EQ(set.YUnits(2), "");
    EXPECT_EQ(set.RefObject(1), 0);
    EXPECT_EQ(set.RefObjectScenarioNum(1), 0);
    EXPECT_EQ(set.AddXYData(5, 5, 1, 3), 0);
    EXPECT_EQ(set.NumDataPoints(), 1);
}

TEST(CRawDataSet, SortedInsertionPutsAnEqualXAfterTheExistingPoint) {
    CRawDataSet set;
    set.ResetNumYGroups(2);
    EXPECT_EQ(set.AddXYData(5, 50, 1, -2), 1);   // into an empty set: first
    EXPECT_EQ(set.AddXYData(1, 10, 1, -2), 1);   // before everything
    EXPECT_EQ(set.AddXYData(9, 90, 1, -2), 3);   // after everything
    EXPECT_EQ(set.AddXYData(5, 55, 2, -2), 3);   // equal X goes after the existing 5
    ASSERT_EQ(set.NumDataPoints(), 4);
    const float xs[] = {1, 5, 5, 9};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(set.XValue(i), xs[i - 1]) << i;
    EXPECT_EQ(set.YValue(2, 1), 50.0f);
    EXPECT_EQ(set.YValue(3, 2), 55.0f);
    EXPECT_EQ(set.YValue(4, 1), 90.0f);  // moved up with all its columns
}

TEST(CRawDataSet, OverwritingLastOrNumberedPointSetsXAndOneColumn) {
    CRawDataSet set;
    set.ResetNumYGroups(2);
    set.AddXYData(1, 10, 1, 0);
    set.AddXYData(2, 20, 1, 0);
    EXPECT_EQ(set.AddXYData(2.5f, 7, 2, -1), 2);
    EXPECT_EQ(set.AddXYData(1.5f, 3, 2, 1), 1);
    EXPECT_EQ(set.XValue(1), 1.5f);
    EXPECT_EQ(set.YValue(1, 1), 10.0f);
    EXPECT_EQ(set.YValue(1, 2), 3.0f);
    EXPECT_EQ(set.XValue(2), 2.5f);
    EXPECT_EQ(set.YValue(2, 2), 7.0f);
    CRawDataSet empty;
    EXPECT_EQ(empty.AddXYData(1, 1, 1, -1), 0);
}

TEST(CRawDataSet, AddToBelowMinusTwoWritesNothing) {
    CRawDataSet set;
    set.AddXYData(1, 10, 1, 0);
    set.AddXYData(2, 20, 1, 0);
    for (int32_t addTo : {-3, -100}) EXPECT_EQ(set.AddXYData(9, 90, 1, addTo), 0) << addTo;
    EXPECT_EQ(set.NumDataPoints(), 2);
    EXPECT_EQ(set.XValue(1), 1.0f);
    EXPECT_EQ(set.XValue(2), 2.0f);
    EXPECT_EQ(set.YValue(2, 1), 20.0f);
}

TEST(CRawDataSet, ClearKeepsColumnCountAndXUnitsButEmptiesYUnits) {
    CRawDataSet set;
    set.ResetNumYGroups(3);
    set.XUnits = "sec";
    set.SetYUnits(2, "psia");
    set.AddXYData(1, 1, 1, 0);
    set.ClearAllXYData();
    EXPECT_EQ(set.NumDataPoints(), 0);
    EXPECT_EQ(set.NumYGroups(), 3);
    EXPECT_EQ(set.XUnits, "sec");
    EXPECT_EQ(set.YUnits(2), "");
}

struct ForwardCase {
    const char* name;
    float x;
    bool extrapolate;
    bool force;
    float expected;
    float actualXUsed;
};

// Points (0,10) (10,20) (20,40) (30,40) (30,60) (40,80), with column 1 empty at X 25 in between.
CRawDataSet forwardFixture() {
    CRawDataSet set = setOf({{0, 10}, {10, 20}, {20, 40}, {25, kEmpty}, {30, 40}, {30, 60}, {40, 80}, {50, 90}});
    return set;
}

TEST(CRawDataSet, ForwardLookupTable) {
    const ForwardCase cases[] = {
        {"between two points", 5, false, false, 15, 5},
        {"exactly at an interior point", 10, false, false, 20, 10},
        {"over an empty entry", 22.5f, false, false, 40, 22.5f},
        {"equal X interior: mean of both", 30, false, false, 50, 30},
        {"at one of the last two points: the line", 40, false, false, 80, 40},
        {"beyond the end held", 60, false, false, 90, 60},
        {"beyond the end extrapolated", 60, true, false, 100, 60},
        {"before the start held", -10, false, false, 10, -10},
        {"before the start extrapolated", -10, true, false, 0, -10},
        {"force: next highest point", 12, false, true, 40, 20},
        {"force: beyond the end gives the last", 70, false, true, 90, 50},
        {"force: before the start gives the first", -5, false, true, 10, 0},
    };
    for (const auto& c : cases) {
        CRawDataSet set = forwardFixture();
        EXPECT_NEAR(set.GetInterpolatedValue(c.x, 1, c.extrapolate, c.force), c.expected, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(set.ActualXValueUsed, c.actualXUsed) << c.name;
    }
}

TEST(CRawDataSet, ForwardLookupWithoutUsableDataGivesNoResult) {
    CRawDataSet set = setOf({{1, kEmpty}, {2, kEmpty}});
    set.ActualXValueUsed = 7;
    EXPECT_EQ(set.GetInterpolatedValue(1.5f, 1, true), CRawDataSet::kNoResult);
    EXPECT_EQ(set.ActualXValueUsed, CRawDataSet::kNoResult);

    CRawDataSet one = setOf({{3, 42}});
    one.ActualXValueUsed = 7;
    EXPECT_EQ(one.GetInterpolatedValue(-100, 1, false), 42.0f);
    EXPECT_EQ(one.GetInterpolatedValue(100, 1, true), 42.0f);
    EXPECT_EQ(one.ActualXValueUsed, 7.0f);  // left alone for a single point
    EXPECT_EQ(one.GetInterpolatedValue(3, 2, true), CRawDataSet::kNoResult);
    CRawDataSet none;
    EXPECT_EQ(none.GetInterpolatedValue(3, 1, true), CRawDataSet::kNoResult);
}

TEST(CRawDataSet, ForwardLookupHeldAtOnlyPresentPoint) {
    CRawDataSet set = setOf({{1, kEmpty}, {2, 5}, {3, kEmpty}});
    EXPECT_EQ(set.GetInterpolatedValue(10, 1, true), 5.0f);
    EXPECT_EQ(set.ActualXValueUsed, 2.0f);
}

// The solver copies without a unit converter are the stored values themselves.
CRawDataSet solverFixture(std::initializer_list<std::pair<float, float>> points) {
    CRawDataSet set = setOf(points);
    set.SetupArraysInSolverUnits();
    return set;
}

TEST(CRawDataSet, SolverLookupFollowsTheForwardStepsAndFlagsExtrapolation) {
    CRawDataSet set = solverFixture({{0, 10}, {10, 20}, {20, 40}});
    bool extrapolated = false;
    EXPECT_FLOAT_EQ(set.GetInterpolatedValueSolverUnits(15, 1, false, 1, extrapolated), 30.0f);
    EXPECT_FALSE(extrapolated);
    EXPECT_FLOAT_EQ(set.GetInterpolatedValueSolverUnits(30, 1, true, 1, extrapolated), 60.0f);
    EXPECT_TRUE(extrapolated);
    extrapolated = false;
    EXPECT_FLOAT_EQ(set.GetInterpolatedValueSolverUnits(30, 1, false, 1, extrapolated), 40.0f);
    EXPECT_TRUE(extrapolated);
}

TEST(CRawDataSet, InverseLookupOnRisingAndFallingColumns) {
    CRawDataSet rising = solverFixture({{0, 10}, {10, 20}, {20, 40}});
    EXPECT_FLOAT_EQ(rising.GetInterpolatedXValueFromY(30, 1, false), 15.0f);
    EXPECT_FLOAT_EQ(rising.GetInterpolatedXValueFromY(20, 1, false), 10.0f);
    EXPECT_FLOAT_EQ(rising.GetInterpolatedXValueFromY(50, 1, true), 25.0f);
    EXPECT_FLOAT_EQ(rising.GetInterpolatedXValueFromY(50, 1, false), 20.0f);  // held at the end
    EXPECT_FLOAT_EQ(rising.GetInterpolatedXValueFromY(5, 1, false), 0.0f);    // held at the start
    EXPECT_FLOAT_EQ(rising.GetInterpolatedXValueFromY(5, 1, true), -5.0f);

    // A fan curve: pressure falls with flow. The search is for the first Y at or below the target.
    CRawDataSet falling = solverFixture({{0, 100}, {10, 80}, {20, 40}});
    EXPECT_FLOAT_EQ(falling.GetInterpolatedXValueFromY(60, 1, false), 15.0f);
    EXPECT_FLOAT_EQ(falling.GetInterpolatedXValueFromY(90, 1, false), 5.0f);
    EXPECT_FLOAT_EQ(falling.GetInterpolatedXValueFromY(20, 1, false), 20.0f);
    EXPECT_FLOAT_EQ(falling.GetInterpolatedXValueFromY(20, 1, true), 25.0f);
}

TEST(CRawDataSet, InverseLookupNearTheFirstYReturnsTheFirstX) {
    CRawDataSet falling = solverFixture({{3, 100}, {10, 80}, {20, 40}});
    EXPECT_EQ(falling.GetInterpolatedXValueFromY(100.0005f, 1, true), 3.0f);
    EXPECT_EQ(falling.GetInterpolatedXValueFromY(99.9995f, 1, true), 3.0f);
    CRawDataSet one = solverFixture({{7, 1}});
    EXPECT_EQ(one.GetInterpolatedXValueFromY(500, 1, true), 7.0f);
    EXPECT_EQ(one.GetInterpolatedXValueFromY(500, 2, true), CRawDataSet::kNoResult);
}

TEST(CRawDataSet, InverseValveLookupGoesThroughFlowCoefficientsForNegativeTargets) {
    // Loss factor K against percent open; a closed valve is marked by a negative K.
    CRawDataSet set = solverFixture({{0, -1}, {50, 4}, {100, 1}});
    set.SetupArraysInCvUnits(1);
    EXPECT_EQ(set.CvDataSolver(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(set.CvDataSolver(2, 1), 0.5f);
    EXPECT_FLOAT_EQ(set.CvDataSolver(3, 1), 1.0f);
    // The target K = 2 lies between the closed point and K = 4: the target coefficient is
    // Cv(4) * sqrt(4 / 2), placed on the line through the two coefficients.
    EXPECT_NEAR(set.GetInterpolatedXValueFromY(2, 1, true, 0, true), 50.0f * std::sqrt(2.0f), 1e-3);
    // Without the valve flag the straight line through the K values is used.
    EXPECT_NEAR(set.GetInterpolatedXValueFromY(2.5f, 1, true, 0, false), 35.0f, 1e-4);
    // With all three values at or above 0 the valve lookup is the straight line too.
    EXPECT_NEAR(set.GetInterpolatedXValueFromY(5, 1, true, 0, true), 50.0f - 50.0f / 3.0f, 1e-3);
}

TEST(CRawDataSet, IntegralOfTrapezoids) {
    CRawDataSet set = setOf({{0, 0}, {10, 10}, {20, 10}});
    EXPECT_FLOAT_EQ(set.GetIntegratedValue(0, 20, 1), 150.0f);
    EXPECT_FLOAT_EQ(set.GetIntegratedValue(5, 15, 1), 37.5f + 50.0f);
    EXPECT_FLOAT_EQ(set.GetIntegratedValue(0, 10, 1), 50.0f);     // ends exactly on a point
    EXPECT_FLOAT_EQ(set.GetIntegratedValue(-10, 0, 1), -50.0f);   // extrapolated start along the first two
    EXPECT_FLOAT_EQ(set.GetIntegratedValue(20, 30, 1), 100.0f);   // beyond the last: mean of last two
    EXPECT_FLOAT_EQ(set.GetIntegratedValue(15, 25, 1), 100.0f);   // end beyond the data, extrapolated flat
    EXPECT_EQ(set.GetIntegratedValue(0, 1, 2), CRawDataSet::kNoResult);
    EXPECT_FLOAT_EQ(setOf({{4, 3}}).GetIntegratedValue(1, 5, 1), 12.0f);
    EXPECT_FLOAT_EQ(setOf({{1, kEmpty}, {2, kEmpty}}).GetIntegratedValue(3, 5, 1), 0.0f);
}

TEST(CRawDataSet, ExtremesAndColumnQueries) {
    CRawDataSet set = setOf({{4, 1}, {-2, 7}, {9, 7}, {5, kEmpty}});
    EXPECT_EQ(set.GetMinXValue(), -2.0f);
    EXPECT_EQ(set.GetMaxXValue(), 9.0f);
    EXPECT_EQ(set.GetIndependentAtMaxValue(1), 9.0f);  // of equal maxima the last
    EXPECT_EQ(set.NumValidYDataPoints(1), 3);
    EXPECT_EQ(set.NumValidYDataPoints(2), 0);
    EXPECT_TRUE(set.YDataExists(1));
    EXPECT_FALSE(set.YDataExists(0));
    EXPECT_TRUE(set.YDataVaries(1));
    EXPECT_FALSE(setOf({{1, 3}, {2, 3}}).YDataVaries(1));
    EXPECT_FALSE(setOf({{1, 3}}).YDataVaries(1));
    CRawDataSet none;
    EXPECT_EQ(none.GetMinXValue(), 0.0f);
    EXPECT_EQ(none.GetMaxXValue(), 0.0f);
    EXPECT_EQ(none.GetIndependentAtMaxValue(1), CRawDataSet::kNoResult);
}

CRawDataSet twoColumnFixture() {
    CRawDataSet set;
    set.ResetNumYGroups(2);
    set.XUnits = "seconds";
    set.SetYUnits(1, "psia");
    set.SetYUnits(2, "deg. F");
    set.AddXYData(0, 14.7f, 1, 0);
    set.AddXYData(0, 60, 2, -1);
    set.AddXYData(2.5f, 0.1f, 1, 0);
    set.AddXYData(2.5f, kEmpty, 2, -1);
    set.AddXYData(1e6f, -3.25f, 1, 0);
    set.AddXYData(1e6f, 12.5f, 2, -1);
    return set;
}

TEST(CRawDataSet, RecordLayoutWithAndWithoutKey) {
    CRawDataSet set = setOf({{1, 2}, {3, 4}});
    set.RefKey = "RDS4";
    set.XUnits = "sec";
    set.SetYUnits(1, "psia");
    EXPECT_EQ(set.BuildDataSetData(true), "RDS4,1,2,sec,psia,1,2,3,4");
    EXPECT_EQ(set.BuildDataSetData(false), ",1,2,sec,psia,1,2,3,4");
}

TEST(CRawDataSet, RecordRoundTripKeepsEveryValueAndEmptyEntries) {
    const CRawDataSet original = twoColumnFixture();
    for (bool withKey : {true, false}) {
        const std::string record = original.BuildDataSetData(withKey);
        CRawDataSet copy;
        int32_t pos = withKey ? 1 : 2;  // without key the owner hands over at the column count
        copy.ParseDataSetData(record, pos, withKey);
        EXPECT_FALSE(original.HasDataChanged(copy)) << record;
        EXPECT_FALSE(copy.HasDataChanged(original)) << record;
        EXPECT_EQ(copy.NumYGroups(), 2);
        EXPECT_EQ(copy.YValue(2, 2), kEmpty);
        EXPECT_EQ(pos, static_cast<int32_t>(record.size()) + 1);
        EXPECT_EQ(copy.BuildDataSetData(false), original.BuildDataSetData(false));
    }
}

TEST(CRawDataSet, EmbeddedRecordIsReadFromTheOwnersPosition) {
    const CRawDataSet original = twoColumnFixture();
    const std::string ownerRecord = "Valve 3,17" + original.BuildDataSetData(false) + ",tail";
    int32_t pos = 1;
    // The owner read its two fields and stands at the column count.
    pos = static_cast<int32_t>(std::string("Valve 3,17,").size()) + 1;
    CRawDataSet copy;
    copy.ParseDataSetData(ownerRecord, pos, false);
    EXPECT_FALSE(original.HasDataChanged(copy));
    EXPECT_EQ(ownerRecord.substr(pos - 1), "tail");
}

TEST(CRawDataSet, ADamagedTableLeavesTheOwnersLaterFieldsInPlace) {
    struct Case {
        const char* table;  // embedded without key: from the column count on
        int32_t pointsKept;
        const char* rest;  // what the owner reads next
    };
    // A field that does not hold a number reads as 0, as everywhere in the records; an empty one is damage.
    const Case cases[] = {
        {"1,3,sec,psia,1,2,,4,5,6", 1, "tail,end"},          // an empty value
        {"2,2,sec,psia,psig,1,2,,3,5,6", 1, "tail,end"},     // an empty further column
        {"1,2,sec,psia,1,2,3,4", 2, "tail,end"},              // a sound table
        {"1,,sec,psia,1,2,3,4", 0, ""},                       // a point count that does not read: to the end
        {"1,9,sec,psia,1,2,3,4", 3, ""},                      // more points claimed than the record holds
    };
    for (const Case& c : cases) {
        const std::string record = std::string("Valve 3,17,") + c.table + ",tail,end";
        int32_t pos = static_cast<int32_t>(std::string("Valve 3,17,").size()) + 1;
        CRawDataSet set;
        set.ParseDataSetData(record, pos, false);
        EXPECT_EQ(set.NumDataPoints(), c.pointsKept) << c.table;
        EXPECT_EQ(pos > static_cast<int32_t>(record.size()) ? std::string() : record.substr(pos - 1), c.rest)
            << c.table;
    }
}

TEST(CRawDataSet, KeyFromRecordReplacesOnlyTheUnsetKey) {
    CRawDataSet created;
    created.RefKey = "RDS2";
    int32_t pos = 1;
    created.ParseDataSetData("RDS9,1,1,sec,psia,1,2", pos, true);
    EXPECT_EQ(created.RefKey, "RDS2");
    EXPECT_EQ(created.NumDataPoints(), 1);

    CRawDataSet fresh;
    pos = 1;
    fresh.ParseDataSetData("RDS9,1,1,sec,psia,1,2", pos, true);
    EXPECT_EQ(fresh.RefKey, "RDS9");

    CRawDataSet noKey;
    pos = 1;
    noKey.ParseDataSetData(",1,1,sec,psia,1,2", pos, true);  // empty key field: nothing is read
    EXPECT_EQ(noKey.NumDataPoints(), 0);
}

TEST(CRawDataSet, MalformedRecordsKeepWhatWasReadAndNeverFail) {
    const std::pair<const char*, int> cases[] = {
        {"RDS1,1,3,sec,psia,1,2,3,4,5", 2},            // truncated: two full points
        {"RDS1,1,3,sec,psia,1,2,3", 1},                // a point without its Y
        {"RDS1,2,2,sec,psia,psia,1,2", 1},             // a point missing its second column stays
        {"RDS1,x,3,sec,psia,1,2", 1},                  // text for the column count reads 0 -> one column
        {"RDS1", 0},                                   // nothing after the key
        {"RDS1,1,32767,sec,psia,1,2", 1},              // a huge count and one point
        {"RDS1,-5,2,sec,psia,1,2,3,4", 2},             // negative column count read as one column
    };
    for (const auto& [text, points] : cases) {
        CRawDataSet set;
        int32_t pos = 1;
        set.ParseDataSetData(text, pos, true);
        EXPECT_EQ(set.NumDataPoints(), points) << text;
        EXPECT_GE(set.NumYGroups(), 1) << text;
    }
}

TEST(CRawDataSet, ColumnCountIsHeldToTheFieldsTheRecordHolds) {
    // A damaged count must not make a short record claim tens of thousands of columns.
    const std::pair<const char*, int> cases[] = {
        {"RDS1,32767,0", 1},
        {"RDS1,32767,0,sec,psia", 2},
        {"RDS1,3,0,sec,a,b", 3},        // a whole record keeps its count
        {"RDS1,3,0,sec,a,b,,", 3},
        {"RDS1,2,1,sec,a,b,1,2,3", 2},
    };
    for (const auto& [text, columns] : cases) {
        CRawDataSet set;
        int32_t pos = 1;
        set.ParseDataSetData(text, pos, true);
        EXPECT_EQ(set.NumYGroups(), columns) << text;
    }
    CRawDataSet set;
    int32_t pos = 1;
    set.ParseDataSetData("RDS1,2,1,sec,a,b,1,2,3", pos, true);
    EXPECT_EQ(set.YUnits(2), "b");
    EXPECT_EQ(set.YValue(1, 2), 3.0f);
}

TEST(CRawDataSet, CopyMeFromTakesDataKeyAndReferences) {
    CRawDataSet original = twoColumnFixture();
    original.RefKey = "RDS7";
    original.TempObjIndex = 3;
    original.AddRefObj(12, 1, 1);
    original.AddRefObj(14, 2, 1);
    CRawDataSet copy = setOf({{100, 100}});
    copy.AddRefObj(99, 9, 1);
    copy.CopyMeFrom(original);
    EXPECT_FALSE(original.HasDataChanged(copy));
    EXPECT_EQ(copy.RefKey, "RDS7");
    EXPECT_EQ(copy.TempObjIndex, 3);
    EXPECT_EQ(copy.YUnits(2), "deg. F");
    ASSERT_EQ(copy.NumRefObjects(), 2);
    EXPECT_EQ(copy.RefObject(2), 14);
    EXPECT_EQ(copy.RefObjectScenarioNum(2), 2);
}

TEST(CRawDataSet, HasDataChangedComparesCountsUnitsAndValues) {
    const CRawDataSet base = twoColumnFixture();
    CRawDataSet other;
    other.CopyMeFrom(base);
    other.RefKey = "RDS99";  // keys and references are not compared
    other.AddRefObj(5, 1, 1);
    EXPECT_FALSE(base.HasDataChanged(other));
    other.SetYUnits(2, "deg. C");
    EXPECT_TRUE(base.HasDataChanged(other));
    other.CopyMeFrom(base);
    other.AddXYData(2.5f, 0.2f, 1, 2);
    EXPECT_TRUE(base.HasDataChanged(other));
    other.CopyMeFrom(base);
    other.XUnits = "minutes";
    EXPECT_TRUE(base.HasDataChanged(other));
    other.CopyMeFrom(base);
    other.AddXYData(5e6f, 1, 1, 0);
    EXPECT_TRUE(base.HasDataChanged(other));
}

TEST(CRawDataSet, DataListLinesSkipEmptyEntries) {
    CRawDataSet set = twoColumnFixture();
    EXPECT_EQ(set.DataList(0, false, 0, false), "0,14.7,60\r\n2.5,0.1,\r\n1000000,-3.25,12.5");
    EXPECT_EQ(set.DataList(2, true, 2, true), "1\t0\t60\r\n2\t1000000\t12.5");
}

class FakeGrid : public RawDataGridSource {
public:
    explicit FakeGrid(std::map<std::pair<int, int>, std::string> cells, int rows) : cells_(std::move(cells)), rows_(rows) {}
    int32_t Rows() const override { return rows_; }
    std::string TextMatrix(int32_t row, int32_t col) const override {
        auto it = cells_.find({row, col});
        return it == cells_.end() ? std::string() : it->second;
    }

private:
    std::map<std::pair<int, int>, std::string> cells_;
    int rows_;
};

TEST(CRawDataSet, GridTransferSkipsRowsWithoutNumbersAndSortsOnRequest) {
    FakeGrid grid({{{0, 1}, "X"},
                   {{1, 1}, "30"}, {{1, 2}, "3"}, {{1, 3}, "33"},
                   {{2, 1}, "abc"}, {{2, 2}, "9"},
                   {{3, 1}, "10"}, {{3, 3}, "11"},
                   {{4, 1}, "20"},
                   {{5, 1}, "20"}, {{5, 2}, "2"}},
                  6);
    CRawDataSet set;
    set.ResetNumYGroups(2);
    set.XUnits = "sec";
    set.AddXYData(99, 99, 1, 0);
    set.SetupArraysInSolverUnits();
    set.TransferDataFromGrid(grid, 1, 2, true);
    ASSERT_EQ(set.NumDataPoints(), 3);
    EXPECT_EQ(set.XValue(1), 10.0f);
    EXPECT_EQ(set.YValue(1, 2), 11.0f);
    EXPECT_EQ(set.XValue(2), 20.0f);
    EXPECT_EQ(set.XValue(3), 30.0f);
    EXPECT_EQ(set.YValue(3, 2), 33.0f);
    EXPECT_EQ(set.XUnits, "sec");
    EXPECT_EQ(set.XDataSolver(1), 0.0f);  // the solver copies were discarded
}

TEST(CRawDataSet, ReferencesKeepOnePairEachAndOneType) {
    CRawDataSet set;
    EXPECT_EQ(set.AddRefObj(5, 1, 1), 1);
    EXPECT_EQ(set.RefObjType, 1);
    EXPECT_EQ(set.AddRefObj(6, 1, 1), 2);
    EXPECT_EQ(set.AddRefObj(5, 1, 1), 1);  // already present
    EXPECT_EQ(set.AddRefObj(7, 1, 2), 0);  // another type is refused
    EXPECT_EQ(set.NumRefObjects(), 2);
}

TEST(CRawDataSet, RemovingAndShiftingReferences) {
    CRawDataSet set;
    for (auto [tag, scenario] : {std::pair{5, 1}, {5, 2}, {6, 2}, {7, 3}, {5, 4}}) set.AddRefObj(tag, scenario, 1);
    set.RemoveRefObj(5, 2);
    EXPECT_EQ(set.NumRefObjects(), 4);
    set.RemoveRefObj(5, 0);  // every scenario
    EXPECT_EQ(set.NumRefObjects(), 2);
    EXPECT_EQ(set.RefObject(1), 6);
    set.AddRefObj(8, 4, 1);
    set.DeleteAndShiftScenarioReferences(3);
    ASSERT_EQ(set.NumRefObjects(), 2);
    EXPECT_EQ(set.RefObjectScenarioNum(1), 2);
    EXPECT_EQ(set.RefObject(2), 8);
    EXPECT_EQ(set.RefObjectScenarioNum(2), 3);
    EXPECT_EQ(set.NumRefObjsFromScenario(3), 1);
    set.ClearAllReferences(2);
    EXPECT_EQ(set.NumRefObjects(), 1);
    set.ClearAllReferences(0);
    EXPECT_EQ(set.NumRefObjects(), 0);
}

TEST(CRawDataSet, ReferenceLineGroupsByScenarioAndRoundTrips) {
    CRawDataSet set;
    set.RefKey = "RDS3";
    for (auto [tag, scenario] : {std::pair{5, 3}, {6, 1}, {9, 3}, {4, 1}}) set.AddRefObj(tag, scenario, 1);
    const std::string line = set.BuildDataSetReference(false, 4);
    EXPECT_EQ(line, "RDS3,1,2,1,2,6,4,3,2,5,9");

    CRawDataSet back;
    int32_t pos = 1;
    back.ParseDataSetReferences(line, pos);
    EXPECT_EQ(back.RefKey, "RDS3");
    EXPECT_EQ(back.BuildDataSetReference(false, 4), line);

    // Written for part of the tree: only scenario 3 is written, as the first.
    const std::string part = set.BuildDataSetReference(true, 4, [](int16_t s) -> int16_t { return s == 3 ? 1 : 0; });
    EXPECT_EQ(part, "RDS3,1,1,1,2,5,9");
}

TEST(CRawDataSet, TruncatedReferenceLineKeepsWhatWasRead) {
    CRawDataSet set;
    int32_t pos = 1;
    set.ParseDataSetReferences("RDS1,1,30000,2,3,11,12", pos);
    ASSERT_EQ(set.NumRefObjects(), 2);
    EXPECT_EQ(set.RefObject(2), 12);
}

// A converter with one family of each kind the solver copies treat differently.
class FakeUnits : public RawDataUnitConverter {
public:
    int FindUnitFamilyOfUnit(const std::string& unit) const override {
        if (unit == "minutes" || unit == "seconds") return 24;
        if (unit == "psig" || unit == "psia") return 6;
        if (unit == "deg. F" || unit == "deg. R") return 7;
        return -1;
    }
    UnitConversionKind ConversionKind(int family) const override {
        return family == 6 ? UnitConversionKind::Pressure
                           : family == 7 ? UnitConversionKind::Temperature : UnitConversionKind::Factor;
    }
    std::string BaseUnit(int family) const override {
        return family == 24 ? "seconds" : family == 6 ? "psia" : "deg. R";
    }
    float ConvertPressure(float value, const std::string& from, const std::string&) const override {
        return from == "psig" ? value + 14.7f : value;
    }
    float ConvertTemperature(float value, const std::string& from, const std::string&) const override {
        return from == "deg. F" ? value + 459.67f : value;
    }
    float GetUnitConversionFactor(int, const std::string& from, const std::string&) const override {
        return from == "minutes" ? 60.0f : 1.0f;
    }
};

TEST(CRawDataSet, SolverCopiesConvertByFamilyAndScaleFactorColumns) {
    FakeUnits units;
    Link<RawDataUnitConverter>::Scoped link(&units);
    CRawDataSet set;
    set.ResetNumYGroups(3);
    set.XUnits = "minutes";
    set.SetYUnits(1, "psig");
    set.SetYUnits(2, "minutes");
    set.SetYUnits(3, "None");
    set.AddXYData(1, 10, 1, 0);
    set.AddXYData(1, 2, 2, -1);
    set.AddXYData(1, 5, 3, -1);
    set.AddXYData(2, kEmpty, 1, 0);
    set.AddXYData(2, 3, 2, -1);
    set.AddXYData(2, 6, 3, -1);

    set.SetupArraysInSolverUnits(2.0f, 3.0f);
    EXPECT_FLOAT_EQ(set.XDataSolver(1), 60.0f);
    EXPECT_FLOAT_EQ(set.XDataSolver(2), 120.0f);
    EXPECT_FLOAT_EQ(set.MinXSolver, 60.0f);
    EXPECT_FLOAT_EQ(set.MaxXSolver, 120.0f);
    EXPECT_FLOAT_EQ(set.YDataSolver(1, 1), 24.7f);           // pressure: no scaling
    EXPECT_EQ(set.YDataSolver(2, 1), kEmpty);                // empty entries stay
    EXPECT_FLOAT_EQ(set.YDataSolver(1, 2), 2 * 60 / 4.0f * 3);
    EXPECT_FLOAT_EQ(set.YDataSolver(2, 3), 6 / 4.0f * 3);    // undefined unit: factor 1, then scaled
    EXPECT_FLOAT_EQ(set.YValue(1, 1), 10.0f);                // the user values are untouched

    set.SetupArraysInSolverUnits();
    EXPECT_FLOAT_EQ(set.YDataSolver(1, 2), 120.0f);
}

}  // namespace
