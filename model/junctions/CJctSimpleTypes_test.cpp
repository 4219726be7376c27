/*
 * Checks the tee, the separator and the dead end through the record, scenario, connection and
 * change calls they share. The helpers from BoundaryTest place a junction, cast its type object
 * and parse a record into a second junction, so most round trips build text from one object, read
 * it into another and build it again. Connections are given as signed pipe tags whose order
 * matters. Scenario texts are made and merged with explicit positions that start at 2.
 */
#include "model/junctions/CJctSimpleTypes.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "model/pipes/PipesState.h"

namespace {

constexpr int16_t kTee = code(JctTypeCode::TeeWye);
constexpr int16_t kSeparator = code(JctTypeCode::Separator);
constexpr int16_t kDeadEnd = code(JctTypeCode::DeadEnd);

}  // namespace

class SimpleTypesTest : public BoundaryTest {};

// The sign of a tag gives the pipe's direction at the junction. An external separator takes one
// positive tag and then one negative; an internal one takes a first pair of opposite signs and a
// negative third, so {-1, 2, -3} passes and {1, -2, 3} fails.
TEST_F(SimpleTypesTest, PipeCountsAndSigns) {
    struct Case {
        int16_t type;
        int16_t separatorType;
        std::vector<int16_t> tags;
        bool ok;
    };
    const Case cases[] = {
        {kTee, 0, {1, -2}, false},       {kTee, 0, {1, -2, 3}, true},      {kDeadEnd, 0, {1}, true},
        {kDeadEnd, 0, {}, false},    {kSeparator, 0, {1, -2}, true},   {kSeparator, 0, {-1, 2}, false},
        {kSeparator, 0, {1, -2, -3}, false}, {kSeparator, 1, {1, -2, -3}, true}, {kSeparator, 1, {-1, 2, -3}, true},
        {kSeparator, 1, {1, -2, 3}, false},  {kSeparator, 1, {1, -2}, false},
    };
    for (const Case& c : cases) {
        auto jct = placed(c.type);
        // The same pipes can be right or wrong depending on this value: {1, -2, -3} fails for 0
        // and passes for 1.
        if (c.type == kSeparator) as<CJctSeparator>(*jct).SeparatorType = c.separatorType;
        for (int16_t t : c.tags) jct->AddPipe(t, false, false);
        // Stops here if a pipe was not added, so that a false result below comes from the
        // connection rule and not from a short list.
        ASSERT_EQ(jct->NumberOfPipes(), static_cast<int16_t>(c.tags.size()));
        EXPECT_EQ(jct->SpecificJunctionType()->JctConnectionsOK(*jct), c.ok) << c.type << " " << c.tags.size();
    }
}

// A tee made outside any model takes the built-in tee loss type, 2.
TEST_F(SimpleTypesTest, TeeRecordDefaultsAndPipeOrder) {
    auto jct = placed(kTee);
    CJctTeeWye& t = as<CJctTeeWye>(*jct);
    EXPECT_EQ(t.LossType, 2);
    // The values are TYType, Angle, Rotation and LossType, then the optimization level and cost
    // database. The library form drops the last two.
    EXPECT_EQ(t.BuildJctTypeData(false), ",0,90,-1,2,0,All Cost Databases");
    EXPECT_EQ(t.BuildJctTypeData(true), ",0,90,-1,2");
    t.TYType = 3;
    t.Angle = 45;
    // The comma inside the name would split the field if the record did not protect it, so the
    // round trip covers that too.
    t.JctCostDBDesc = "A, B";
    auto other = placed(kTee, 2, 2);
    CJctTeeWye& copy = as<CJctTeeWye>(*other);
    const std::string part = t.BuildJctTypeData(false);
    EXPECT_EQ(parse(copy, part, false), static_cast<int32_t>(part.size()) + 1);
    EXPECT_EQ(copy.BuildJctTypeData(false), part);
    EXPECT_TRUE(t.JctPropertiesOK(*jct, nullptr, false));

    connect(*jct, {1, -2, 3});
    // Drops the calls made while connecting, so an empty list afterwards proves that an order
    // already in place touches no pipe.
    pipes.calls.clear();
    t.SetPipeOrder(*jct, 1, -2, 3);
    EXPECT_TRUE(pipes.calls.empty());
    t.SetPipeOrder(*jct, -2, 1, 3);
    EXPECT_EQ(tags(*jct), (std::vector<int16_t>{-2, 1, 3}));
}

TEST_F(SimpleTypesTest, SeparatorSpecies) {
    auto jct = placed(kSeparator);
    CJctSeparator& s = as<CJctSeparator>(*jct);
    EXPECT_EQ(jct->SpecialCondition(), 0);
    EXPECT_TRUE(s.JctSupportsSpecialCondition);
    s.AddSpecies("Water", 2.0f);
    // Differs from the first name only in letter case, so the count stays 2 and the flow rate
    // stays 2, as the record below shows.
    s.AddSpecies("WATER", 9.0f);
    s.AddSpecies("CO2", -1.0f);
    EXPECT_EQ(s.NumSpecies(), 2);
    EXPECT_EQ(s.GetSpeciesNumber("co2"), 2);
    EXPECT_EQ(s.SpeciesName(0), "None");
    EXPECT_EQ(s.SpeciesFlowrate(3), 0.0f);
    // Missing units are listed but do not make the separator undefined; a flow rate below 0 other than -1 does.
    EXPECT_TRUE(s.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(s), std::vector<std::string>{"Flowrate Units = Undefined"});
    s.AddSpecies("N2", -2.0f);
    EXPECT_FALSE(s.JctPropertiesOK(*jct, nullptr, false));

    s.FlowrateUnits = "lbm/sec";
    const std::string custom = s.BuildJctTypeData(true);
    EXPECT_EQ(custom, ",0,lbm/sec,3,Water,2,CO2,-1,N2,-2");  // the library record stops after its species
    auto other = placed(kSeparator, 2, 2);
    CJctSeparator& copy = as<CJctSeparator>(*other);
    // The second round reads into a copy that already holds these species and must give the same
    // text as the first.
    for (int round = 0; round < 2; ++round) {
        const std::string full = s.BuildJctTypeData(false);
        EXPECT_EQ(parse(copy, full, false), static_cast<int32_t>(full.size()) + 1);
        EXPECT_EQ(copy.BuildJctTypeData(false), full);
    }
    // A damaged count reads no further than the record.
    parse(copy, ",1,kg/sec,30000,A,1", true);
    EXPECT_EQ(copy.NumSpecies(), 1);

    int32_t ownPos = 2, parentPos = 2;
    int16_t source = 0;
    const std::string parentText = s.BuildJctTypeData(false);
    // Behind the count come eight empty fields: a name and a flow rate for three species, then the
    // two fields that end the full record.
    const std::string diff = s.BuildJctTypeScenarioData(
        {.ActionType = 2, .IPos = ownPos, .ScenarioString = parentText, .ParentPos = parentPos,
         .ParentString = parentText, .JctTypeDataSource = source, .ScenarioName = "S", .ScenarioAppNum = 7,
         .ScenarioDataVer = 2, .ParentAppNum = 7, .ParentDataVer = 2});
    // An equal count is marked with "-", the equal species and fields are left empty.
    EXPECT_EQ(diff, ",,,-3,,,,,,,,");
    // Both positions return to 2, just behind the leading comma, so this merge reads from the
    // start. Action 1 fills the empty fields from the parent and gives back its full text.
    ownPos = parentPos = 2;
    EXPECT_EQ(s.BuildJctTypeScenarioData({.ActionType = 1, .IPos = ownPos, .ScenarioString = diff,
                                          .ParentPos = parentPos, .ParentString = parentText,
                                          .JctTypeDataSource = source, .ScenarioName = "S", .ScenarioAppNum = 7,
                                          .ScenarioDataVer = 2, .ParentAppNum = 7, .ParentDataVer = 2}),
              parentText);
}

TEST_F(SimpleTypesTest, DeadEnd) {
    auto jct = placed(kDeadEnd);
    CJctDeadEnd& d = as<CJctDeadEnd>(*jct);
    EXPECT_EQ(d.BuildJctTypeData(true), "");
    EXPECT_EQ(d.BuildJctTypeData(false), ",0,NA");
    EXPECT_EQ(d.FillJctTypePopUp(1, *jct).size(), 1u);
    d.OptimizeFlag = 5;
    d.JctCostDBDesc = "Main";
    EXPECT_EQ(d.FillJctTypePopUp(1, *jct),
              (std::vector<std::string>{"Optimization Level= Optimized", "Cost Database= Main"}));
    EXPECT_EQ(d.NumJctTypePopUpLines, 2);
    auto other = placed(kDeadEnd, 2, 2);
    parse(as<CJctDeadEnd>(*other), d.BuildJctTypeData(false), false);
    EXPECT_EQ(as<CJctDeadEnd>(*other).OptimizeFlag, 5);
    int32_t ownPos = 2, parentPos = 2;
    int16_t source = 0;
    // Action 3 leaves both fields out altogether; as equal but listed fields they would still show
    // their commas.
    EXPECT_EQ(d.BuildJctTypeScenarioData({.ActionType = 3, .IPos = ownPos, .ScenarioString = ",0,NA",
                                          .ParentPos = parentPos, .ParentString = ",0,NA",
                                          .JctTypeDataSource = source, .ScenarioName = "S", .ScenarioAppNum = 7,
                                          .ScenarioDataVer = 2, .ParentAppNum = 7, .ParentDataVer = 2}),
              "");
}

TEST_F(SimpleTypesTest, OptimizationLevelChanges) {
    struct Case {
        int16_t flag, value;
        int32_t status;
        int16_t result;
    };
    for (int16_t type : {kTee, kSeparator, kDeadEnd})
        for (const Case c : {Case{0, 3, 0, 3}, {0, 5, 4, 0}, {-1, 2, 4, -1}}) {
            auto jct = placed(type);
            CJctType& t = *jct->SpecificJunctionType();
            t.OptimizeFlag = c.flag;
            EXPECT_EQ(t.ChangeJctSpecificParams(5, 11, 0.0f, c.value, ""), c.status) << type;
            EXPECT_EQ(t.OptimizeFlag, c.result);
            EXPECT_EQ(t.ChangeJctSpecificParams(600, 1, 1.0f, 0, ""), 2);
        }
}
