#include "model/valves/CJctThreeWayValve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/NumberFormat.h"
#include "model/valves/ValveGoalSeekLinks.h"
#include "model/valves/ValveTypesTestSupport.h"

class ThreeWayValveTest : public ValveTypesTest {
protected:
    // Rows (0 %, Cv1 0, Cv2 40) and (100 %, Cv1 50, Cv2 0), areas 0 and 2 ft2 on each path.
    static void splitTable(CJctThreeWayValve& valve) {
        valve.AddOpenPct(0, 0, 0, 40, 2);
        valve.AddOpenPct(100, 50, 2, 0, 0);
    }
    // A three-way valve with pipes 1, 2 and 3 at positions 1 to 3.
    std::shared_ptr<CJctCommon> connectedValve() {
        auto jct = placed(27);
        for (int16_t tag : {1, -2, -3}) {
            pipes.add(static_cast<int16_t>(std::abs(tag)));
            jct->AddPipe(tag, false, true);
        }
        return jct;
    }
};

TEST_F(ThreeWayValveTest, NewTypePartHoldsItsDefaultsAndRoundTrips) {
    auto jct = placed(27);
    CJctThreeWayValve& valve = threeWayOf(*jct);
    EXPECT_EQ(jct->Name(), "Three Way Valve");
    const std::string fresh = valve.BuildJctTypeData(false);
    const std::string start = ",-1,-1,-1" + dataSetText(4) + dataSetText(2) +
                              ",0,0,NA,0,0,0,0,0,-1,-1,0,None,-1,-1,-1,-1,-1,-1,0,None,-1,-1,-1,-1,";
    EXPECT_EQ(fresh.rfind(start, 0), 0u) << fresh;

    auto other = placed(27, 2, 2);
    CJctThreeWayValve& read = threeWayOf(*other);
    read.PctOpen = 10;
    read.Cv1(0);
    const std::string withNext = fresh + ",NEXT";
    const int32_t end = parseInto(read, withNext, false, 2);
    EXPECT_EQ(withNext.substr(static_cast<size_t>(end - 1)), "NEXT");
    EXPECT_EQ(read.BuildJctTypeData(false), fresh);
    EXPECT_EQ(other->SpecialCondition(), 0);

    valve.PctOpen = 40;
    valve.Cv1(20);
    valve.Cv2(24);
    splitTable(valve);
    valve.AddLossMultiplier(0.5f, 1.2f, 0);
    valve.OptimizeFlag = 3;
    valve.AddConstraint("Split, A");
    valve.JctCostDBDesc = "Costs, B";
    valve.AbsoluteTime = TransientStart::CyclicDualEvents;
    valve.AddTransientData(0, 0, 40);
    valve.AddTransientData(0, 10, 60);
    valve.AddTransientData(1, 0, 60);
    valve.RepeatTransient(0, true);
    const std::string full = valve.BuildJctTypeData(false);
    parseInto(read, full, false, 2);
    EXPECT_EQ(read.BuildJctTypeData(false), full);
    EXPECT_EQ(read.Cv2Solver, 24.0f);
    EXPECT_EQ(read.OpenPctInfo->NumYGroups(), 4);
    EXPECT_EQ(read.LossMultipliers->NumYGroups(), 2);

    const std::string custom = valve.BuildJctTypeData(true);
    EXPECT_EQ(custom.find("Split"), std::string::npos);
    auto third = placed(27, 3, 3);
    parseInto(threeWayOf(*third), custom, true, 2);
    EXPECT_EQ(threeWayOf(*third).BuildJctTypeData(true), custom);
}

TEST_F(ThreeWayValveTest, ReadingSetsTheSpecialConditionFromTheTwoCv) {
    struct Case {
        float cv1, cv2;
        int16_t condition;
    };
    const Case cases[] = {{0, 25, 3}, {0, 0, 1}, {25, 0, 4}, {25, 30, 0}, {-1, -1, 0}};
    for (const Case& c : cases) {
        auto source = placed(27, 1, 1);
        threeWayOf(*source).Cv1(c.cv1);
        threeWayOf(*source).Cv2(c.cv2);
        auto jct = placed(27, 2, 2);
        jct->SpecialCondition(2);
        parseInto(threeWayOf(*jct), threeWayOf(*source).BuildJctTypeData(false), false, 2);
        EXPECT_EQ(jct->SpecialCondition(), c.condition) << c.cv1 << " " << c.cv2;
    }
}

TEST_F(ThreeWayValveTest, OpenPercentageAndAreaFromEitherPathsCv) {
    auto jct = placed(27);
    CJctThreeWayValve& valve = threeWayOf(*jct);
    EXPECT_EQ(valve.GetOpenPctFromCV(25, 1), ValveTables::kNoResult);  // no rows
    splitTable(valve);
    EXPECT_FLOAT_EQ(valve.GetOpenPctFromCV(25, 1), 50.0f);
    EXPECT_FLOAT_EQ(valve.GetOpenPctFromCV(20, 3), 50.0f);
    EXPECT_FLOAT_EQ(valve.GetOpenPctFromCV(-1, 1), -2.0f);
    EXPECT_FLOAT_EQ(valve.GetOpenPctFromCV(50, 1), 100.0f);
    EXPECT_FLOAT_EQ(valve.GetOpenPctFromCV(40, 3), 0.0f);
    EXPECT_FLOAT_EQ(valve.GetOpenPctFromCV(44, 3), -10.0f);  // beyond the open end of a falling path
    EXPECT_FLOAT_EQ(valve.GetAreaFromCV(25, 1, 2), 1.0f);
    EXPECT_FLOAT_EQ(valve.GetAreaFromCV(10, 3, 4), 0.5f);
    EXPECT_EQ(valve.GetOpenPctFromCV(-1e31f, 1), ValveTables::kNoResult);
}

TEST_F(ThreeWayValveTest, TwoRowsOfEqualCvGiveTheRowsValueNeverInfinity) {
    auto jct = placed(27);
    CJctThreeWayValve& valve = threeWayOf(*jct);
    valve.AddOpenPct(20, 30, 1, 30, 1);
    valve.AddOpenPct(80, 30, 3, 30, 3);
    for (float cv : {10.0f, 30.0f, 45.0f}) {
        const float pct = valve.GetOpenPctFromCV(cv, 1);
        const float area = valve.GetAreaFromCV(cv, 3, 4);
        EXPECT_TRUE(std::isfinite(pct)) << cv;
        EXPECT_TRUE(std::isfinite(area)) << cv;
        EXPECT_TRUE(pct == 20.0f || pct == 80.0f) << cv << " gives " << pct;
        EXPECT_TRUE(area == 1.0f || area == 3.0f) << cv << " gives " << area;
    }
}

TEST_F(ThreeWayValveTest, RemoveNonCustomDataEmptiesTheOpeningAndBothCv) {
    auto jct = placed(27);
    CJctThreeWayValve& valve = threeWayOf(*jct);
    valve.PctOpen = 30;
    valve.Cv1(5);
    valve.Cv2(6);
    const std::string custom = valve.BuildJctTypeData(true);
    const std::string cleared = valve.RemoveNonCustomData(custom);
    const size_t afterCv2 = custom.find(",", custom.find(",", custom.find(",", 1) + 1) + 1);
    EXPECT_EQ(cleared, ",,," + custom.substr(afterCv2));
    EXPECT_EQ(custom.substr(0, afterCv2), ",30,5,6");
}

TEST_F(ThreeWayValveTest, ConnectionsNeedThreePipesWhateverTheirSigns) {
    const std::vector<std::pair<std::vector<int16_t>, bool>> cases = {
        {{1, -2}, false}, {{1, -2, -3}, true}, {{1, 2, 3}, true}, {{-1, -2, -3}, true}, {{}, false},
    };
    for (const auto& [tags, ok] : cases) {
        auto jct = placed(27);
        for (int16_t tag : tags) {
            pipes.add(static_cast<int16_t>(std::abs(tag)));
            jct->AddPipe(tag, false, true);
        }
        CJctThreeWayValve& valve = threeWayOf(*jct);
        EXPECT_EQ(valve.JctConnectionsOK(*jct), ok) << tags.size() << " pipes";
        EXPECT_EQ(valve.NumJctTypePipes, static_cast<int16_t>(tags.size()));
        pipes.pipes.resize(1);
    }
}

TEST_F(ThreeWayValveTest, PropertyChecksNeedOpeningAndBothCv) {
    auto jct = placed(27);
    CJctThreeWayValve& valve = threeWayOf(*jct);
    EXPECT_FALSE(valve.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(valve), (std::vector<std::string>{"Percent Open = Undefined", "Cv Pipe #1 = Undefined",
                                                      "Cv Pipe #2 = Undefined"}));
    int16_t reset = -2;
    std::string text;
    valve.GetPropertyDefinedString(reset, 2, false, text);
    valve.PctOpen = 0;
    valve.Cv1(0);
    valve.Cv2(40);
    EXPECT_TRUE(valve.JctPropertiesOK(*jct, nullptr, false));
}

TEST_F(ThreeWayValveTest, SteadyStateCheckOfAClosedSecondPathIsAgainstFullOpening) {
    FakeRunSettings settings;
    Link<JctRunSettings>::Scoped scope(&settings);
    auto jct = placed(27);
    CJctThreeWayValve& valve = threeWayOf(*jct);
    valve.PctOpen = 30;
    jct->SpecialCondition(4);
    valve.AddTransientData(0, 0, 100);
    valve.AddTransientData(0, 10, 50);
    std::string message = "old";
    EXPECT_TRUE(valve.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "");

    valve.ClearAllTransientData(0, false);
    valve.AddTransientData(0, 0, 30);
    valve.AddTransientData(0, 10, 50);
    EXPECT_FALSE(valve.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state split flow pipe #2 is closed.\r\n"
                       "Initial transient open percentage is " + CommonStrings::GetNumberFormatForValue(30, false) + ".");

    jct->SpecialCondition(0);
    EXPECT_TRUE(valve.SteadyTransientConsistent(*jct, message));
    settings.analysisType = kSteadyStateAnalysis;
    jct->SpecialCondition(3);
    EXPECT_TRUE(valve.SteadyTransientConsistent(*jct, message));
}

TEST_F(ThreeWayValveTest, SetPipeOrderLeavesPipesAlreadyInOrder) {
    auto jct = connectedValve();
    CJctThreeWayValve& valve = threeWayOf(*jct);
    const std::vector<int16_t> before = tags(*jct);
    const size_t calls = pipes.calls.size();
    valve.SetPipeOrder(*jct, before[0], before[1], before[2]);
    EXPECT_EQ(tags(*jct), before);
    EXPECT_EQ(pipes.calls.size(), calls);

    valve.SetPipeOrder(*jct, before[1], before[0], before[2]);
    EXPECT_EQ(tags(*jct), (std::vector<int16_t>{before[1], before[0], before[2]}));
}

TEST_F(ThreeWayValveTest, CopyCarriesEveryField) {
    auto source = placed(27, 1, 1);
    CJctThreeWayValve& from = threeWayOf(*source);
    from.PctOpen = 40;
    from.Cv1(20);
    from.Cv2(24);
    splitTable(from);
    from.AddLossMultiplier(0.5f, 1.2f, 0);
    from.OptimizeFlag = 5;
    from.AddConstraint("A");
    from.JctCostDBDesc = "Costs";
    from.PctDependentValues = 1;
    from.TransientSpecialCondition = 1;
    from.AbsoluteTime = TransientStart::SingleEvent;
    from.Event[0].EventParameter = 1;
    from.Event[0].EventValueUnits = "psia";
    from.AddTransientData(0, 0, 40);
    from.AddTransientData(0, 5, 70);
    from.RepeatTransient(1, true);
    auto target = placed(27, 2, 2);
    CJctThreeWayValve& to = threeWayOf(*target);
    to.CopyJctTypeFrom(nullptr, *source, 0);
    EXPECT_EQ(to.BuildJctTypeData(false), from.BuildJctTypeData(false));
    EXPECT_EQ(to.Cv1Solver, 20.0f);
    // The copy owns its tables.
    to.AddOpenPct(50, 25, 1, 20, 1);
    EXPECT_EQ(from.OpenPctInfo->NumDataPoints(), 2);

    auto fresh = placed(27, 3, 3);
    threeWayOf(*fresh).CopyJctTypeFrom(nullptr, *source, 6);  // no curve to copy
    EXPECT_EQ(threeWayOf(*fresh).PctOpen, -1.0f);
}

TEST_F(ThreeWayValveTest, TransientOpeningAndGoalSeekSetBothPathsCv) {
    auto jct = placed(27);
    CJctThreeWayValve& valve = threeWayOf(*jct);
    valve.PctOpen = 100;
    valve.Cv1(50);
    valve.Cv2(0);
    splitTable(valve);
    valve.SetupInitialSolverData(0, RunHandle{});
    EXPECT_EQ(valve.Cv1Solver, 50.0f);
    EXPECT_EQ(valve.K1Solver, 0.0f);
    EXPECT_EQ(valve.K2Solver, -1.0f);
    jct->SpecialCondition(3);
    valve.SetupInitialSolverData(0, RunHandle{});
    EXPECT_EQ(valve.Cv1Solver, 0.0f);
    EXPECT_EQ(valve.K1Solver, -1.0f);
    jct->SpecialCondition(0);
    valve.Cv2(40);
    valve.SetupInitialSolverData(0, RunHandle{});
    EXPECT_EQ(valve.K1Solver, 0.0f);  // no longer shut
    EXPECT_EQ(valve.K2Solver, 0.0f);
    valve.Cv2(0);
    valve.SetupInitialSolverData(0, RunHandle{});

    valve.SetSolverLossValue(50);
    EXPECT_EQ(valve.PctOpenSolver, 50.0f);
    EXPECT_FLOAT_EQ(valve.Cv1Solver, 25.0f);
    EXPECT_FLOAT_EQ(valve.Cv2Solver, 20.0f);

    valve.TransferYVRAndVQKValuesToSolver(2, kThreeWayGoalSeekOpenPercent, 0.25f);
    EXPECT_FLOAT_EQ(valve.Cv1Solver, 12.5f);
    EXPECT_FLOAT_EQ(valve.Cv2Solver, 30.0f);
    std::string units;
    float fraction = 0;
    EXPECT_FLOAT_EQ(valve.GetSolverValueInUserUnits(2, kThreeWayGoalSeekOpenPercent, units, fraction), 25.0f);
    EXPECT_FLOAT_EQ(fraction, 0.25f);
    EXPECT_EQ(units, "Percent");
    valve.TransferSolverValuesToUser(2, kThreeWayGoalSeekOpenPercent, false);
    EXPECT_FLOAT_EQ(valve.PctOpen, 25.0f);
    valve.TransferSolverValuesToUser(2, kThreeWayGoalSeekOpenPercent, true);
    EXPECT_FLOAT_EQ(valve.PctOpen, 100.0f);
    EXPECT_EQ(valve.GetSolverValueInUserUnits(1, kThreeWayGoalSeekOpenPercent, units, fraction), 0.0f);
}

namespace {
class ThreeWayGoalSeekFake : public ValveGoalSeekVariables {
public:
    bool inUse = true;
    int16_t usedBy = 1;
    double lowerUser = 10, upperUser = -1e31;
    double lower = 0.1, upper = 0.9;
    bool GoalSeekInUse() const override { return inUse; }
    bool IsVQKVariableTypeUsed(int16_t jct, int16_t type) const override { return jct == usedBy && type == 0; }
    int32_t GetVarIndexForJunction(int16_t jct, int16_t) const override { return jct == usedBy ? 3 : 0; }
    double LowerBoundUser(int32_t) const override { return lowerUser; }
    double UpperBoundUser(int32_t) const override { return upperUser; }
    double LowerBoundSolver(int32_t) const override { return lower; }
    double UpperBoundSolver(int32_t) const override { return upper; }
    void SetLowerBoundSolver(int32_t, double v) override { lower = v; }
    void SetUpperBoundSolver(int32_t, double v) override { upper = v; }
};
}  // namespace

TEST_F(ThreeWayValveTest, RunSetupScalesTheSetBoundsOfItsGoalSeekVariable) {
    ThreeWayGoalSeekFake goalSeek;
    Link<ValveGoalSeekVariables>::Scoped scope(&goalSeek);
    auto jct = placed(27);
    CJctThreeWayValve& valve = threeWayOf(*jct);
    valve.SetupInitialSolverData(1, RunHandle{});
    EXPECT_DOUBLE_EQ(goalSeek.lower, 10.0);
    EXPECT_DOUBLE_EQ(goalSeek.upper, 0.9);  // no user bound: left alone

    goalSeek.lower = 0.1;
    goalSeek.usedBy = 7;
    valve.SetupInitialSolverData(1, RunHandle{});
    EXPECT_DOUBLE_EQ(goalSeek.lower, 0.1);
}

TEST_F(ThreeWayValveTest, TransientListingShowsTheOpeningAgainstTime) {
    auto jct = placed(27, 4);
    jct->Name("Split");
    CJctThreeWayValve& valve = threeWayOf(*jct);
    EXPECT_EQ(valve.GetTransientTextData(), "");
    valve.AddTransientData(0, 0, 40);
    valve.AddTransientData(0, 10, 60);
    valve.RepeatTransient(0, true);
    const std::string text = valve.GetTransientTextData();
    EXPECT_EQ(text.rfind(jct->NumberAndName(true, 1, false) + " Transient Data:\r\n\tTime Data\r\n\tTime\tOpen Percent\r\n\t", 0), 0u)
        << text;
    EXPECT_NE(text.find("Repeat data at end"), std::string::npos);
    EXPECT_EQ(text.find("percent of steady"), std::string::npos);
}

TEST_F(ThreeWayValveTest, LibrarySectionsOfTheThreeTypes) {
    EXPECT_EQ(placed(10)->SpecificJunctionType()->GetCustomHeader(), "[Check Valve List]");
    EXPECT_EQ(placed(21)->SpecificJunctionType()->GetCustomHeader(), "[Relief Valve List]");
}

// Shared by the three types: a record read again into the same object replaces its constraint names.
TEST_F(ThreeWayValveTest, ReadingAgainReplacesTheConstraintNamesOfEveryType) {
    for (int16_t type : {10, 21, 27}) {
        auto jct = placed(type);
        CJctType& valve = *jct->SpecificJunctionType();
        auto& names = dynamic_cast<ValveConstraintNames&>(valve);
        names.AddConstraint("A");
        names.AddConstraint("B");
        const std::string record = valve.BuildJctTypeData(false);
        parseInto(valve, record, false, 2);
        parseInto(valve, record, false, 2);
        EXPECT_EQ(names.ConstraintNames(), (std::vector<std::string>{"A", "B"})) << "type " << type;
    }
}

TEST_F(ThreeWayValveTest, MalformedTypePartsReadWithDefaultsAndNeverCrash) {
    const std::vector<std::string> records = {
        "", ",", ",,,,", ",x,y,z", ",1,2,3,KEY,999999,-5", ",-1,-1,-1,K,4,2,None,None,None,None,None,1",
        ",1,5,0,None,1,None,-1,1,32767,1,2", ",0,0,None,0,None,-1,1,-3", ",1,0,1,,1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
    };
    for (int16_t type : {10, 21, 27}) {
        for (const std::string& record : records) {
            for (int16_t version : {0, 1, 2}) {
                auto jct = placed(type);
                CJctType& valve = *jct->SpecificJunctionType();
                const int32_t end = parseInto(valve, record, false, version);
                EXPECT_GE(end, 1);
                const std::string written = valve.BuildJctTypeData(false);
                auto again = placed(type, 2, 2);
                parseInto(*again->SpecificJunctionType(), written, false, 2);
                EXPECT_EQ(again->SpecificJunctionType()->BuildJctTypeData(false), written)
                    << "type " << type << " record '" << record << "'";
            }
        }
    }
}
