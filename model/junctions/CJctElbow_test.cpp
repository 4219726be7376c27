/*
 * Exercises a bend junction from its incomplete default state through loss factor, diameter
 * multipliers, text record, copying and scenario merging. The geometry tests take two connected
 * pipes from bendBetween and compare the junction's loss factor with expectedK, which asks the
 * correlation directly. The record tests build text from one junction, read it into a second and
 * compare the rebuilt text. The scenario tests pass such texts as child and parent to
 * BuildJctTypeScenarioData, where composing must undo differencing. One table also covers the
 * origin rows of other junction types.
 */
#include "model/junctions/CJctElbow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/ScenarioMerge.h"
#include "model/junctions/BoundaryTestSupport.h"
#include "model/pipes/Junction_correlations.h"

namespace {

constexpr int16_t kBend = code(JctTypeCode::Bend);

float expectedK(int16_t type, double area, float angle, float rD, float ratio = 1.0f) {
    const float d = std::sqrt(4.0f * static_cast<float>(area) / ratio / 3.1415927f);
    return static_cast<float>(Junction::ElbowLossK(type, d, angle, rD, ratio).value_or(-99.0));
}

}  // namespace

class BendTest : public BoundaryTest {
protected:
    // Leaves the upstream pipe as the base area, so two equal pipes have the ratio 1 that
    // expectedK assumes by default. The returned reference points into the junction held by jct_
    // and is usable only while that junction lives.
    CJctElbow& bendBetween(double area1, double area2) {
        jct_ = placed(kBend);
        connectTwo(*jct_, area1, area2);
        CJctElbow& b = as<CJctElbow>(*jct_);
        b.R_D(2.0f);
        b.BaseAreaType(FittingBaseArea::DownstreamPipe);
        b.BaseAreaType(FittingBaseArea::UpstreamPipe);
        return b;
    }
    std::shared_ptr<CJctCommon> jct_;
};

TEST_F(BendTest, NewBendIsAnIncompleteSmoothBend) {
    auto jct = placed(kBend);
    CJctElbow& b = as<CJctElbow>(*jct);
    EXPECT_EQ(b.ElbowType(), BendModel::SmoothBend);
    EXPECT_EQ(b.Angle(), 90.0f);
    EXPECT_FALSE(b.JctPropertiesOK(*jct, nullptr, false));
    // Only r/D has not been given, yet two items are undefined, because a smooth bend derives its
    // loss factor from r/D.
    EXPECT_EQ(items(b), (std::vector<std::string>{"Loss Factor = Undefined", "r/D = Undefined"}));
    EXPECT_EQ(b.LossMultiplierValue(), 1.0f);
    EXPECT_EQ(b.CdAMultiplier(), 1.0f);
    EXPECT_EQ(b.GetCustomHeader(), "[Elbow List]");
}

TEST_F(BendTest, LossFactorFollowsTheCorrelationAndEveryGeometryChange) {
    CJctElbow& b = bendBetween(0.5, 0.5);
    EXPECT_NEAR(b.LossValueUser(), expectedK(0, 0.5, 90.0f, 2.0f), 1e-5);
    EXPECT_GT(b.LossValueUser(), 0.0f);
    // UpdateLossFactor is not called in this test: the setters for angle, r/D, type and base area
    // have to recompute the loss factor themselves.
    b.Angle(45.0f);
    EXPECT_NEAR(b.LossValueUser(), expectedK(0, 0.5, 45.0f, 2.0f), 1e-5);
    b.R_D(4.0f);
    EXPECT_NEAR(b.LossValueUser(), expectedK(0, 0.5, 45.0f, 4.0f), 1e-5);
    b.ElbowType(BendModel::Mitre);
    EXPECT_NEAR(b.LossValueUser(), expectedK(2, 0.5, 45.0f, 4.0f), 1e-5);
    // Referred to a larger downstream pipe: the correlation times the base area ratio squared.
    pipes.at(2).area = 2.0;
    // The pipe's area was written straight into the pipe, so this setter call is what makes the
    // junction take it up. The ratio is then 2.0 / 0.5 = 4.
    b.BaseAreaType(FittingBaseArea::DownstreamPipe);
    EXPECT_NEAR(jct_->BaseAreaRatio(), 4.0f, 1e-6);
    EXPECT_NEAR(b.LossValueUser(), expectedK(2, 2.0, 45.0f, 4.0f, 4.0f), 1e-5);
    // The user's own loss factor stays.
    b.ElbowType(BendModel::UserSpecified);
    b.LossValueUser(0.3f);
    b.Angle(30.0f);
    EXPECT_EQ(b.LossValueUser(), 0.3f);
}

TEST_F(BendTest, MultipliersByDiameter) {
    CJctElbow& b = bendBetween(0.785398175 * 0.25, 0.785398175 * 0.25);  // 6-inch pipes
    b.ElbowType(BendModel::UserSpecified);
    b.LossValueUser(1.0f);
    b.LossMultipliers()->XUnits = "inches";
    // Follows the change of XUnits, since the factor depends on the unit in which the table gives
    // its diameters.
    b.SetLossMultDiamUnitFactor();
    b.AddLossMultiplier(4.0f, 1.5f, 0.0f, 0.5f, 0.0f);
    b.AddLossMultiplier(8.0f, 2.5f, 0.0f, 0.7f, 0.0f);
    b.RestrictedAreaUnits("feet2");
    b.RestrictedArea(2.0f);
    b.UpdateLossFactor(0);
    // Six inches lies halfway between the rows at 4 and 8, so the loss multiplier is 1.5 + 0.5 *
    // (2.5 - 1.5) = 2.0 and the CdA multiplier 0.5 + 0.5 * (0.7 - 0.5) = 0.6. The solver's CdA is
    // the restricted area times the latter: 2.0 * 0.6 = 1.2.
    EXPECT_NEAR(b.LossMultiplierValue(), 2.0f, 1e-4);
    EXPECT_NEAR(b.CdAMultiplier(), 0.6f, 1e-4);
    EXPECT_NEAR(jct_->CdASolverStored(), 1.2, 1e-4);
    b.ClearAllLossMultipliers(false);
    b.UpdateLossFactor(0);
    EXPECT_EQ(b.LossMultiplierValue(), 1.0f);
    EXPECT_EQ(b.CdAMultiplier(), 1.0f);
}

TEST_F(BendTest, RecordRoundTripsAndRereadingKeepsOneSetOfConstraints) {
    auto jct = placed(kBend);
    CJctElbow& b = as<CJctElbow>(*jct);
    b.ElbowType(BendModel::UserSpecified);
    b.LossValueUser(0.75f);
    b.AddLossMultiplier(1.0f, 1.1f, 0.0f, 1.0f, 0.0f);
    b.AddConstraint("Max, velocity");
    b.AddConstraint("  Cost ");
    b.OptimizeFlag = 3;
    const std::string custom = b.BuildJctTypeData(true);
    const std::string table = "," + b.LossMultipliers()->BuildDataSetData(true);
    EXPECT_EQ(custom.substr(custom.size() - table.size()), table);  // ends after its table
    const std::string full = b.BuildJctTypeData(false);
    // Level 3 and the count 2 come before the names. The comma inside the first name is written as
    // \x15, as a plain comma would split it into two fields, and the second name loses its outer
    // blanks.
    EXPECT_NE(full.find(",3,2,Max\x15 velocity,Cost,NA"), std::string::npos) << full;

    auto other = placed(kBend, 2, 2);
    CJctElbow& copy = as<CJctElbow>(*other);
    // The second round reads into a junction that already holds both constraints: appending
    // instead of replacing would give 4. The returned position, size + 1, shows that the whole
    // record was consumed.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(parse(copy, full, false), static_cast<int32_t>(full.size()) + 1);
        EXPECT_EQ(copy.NumConstraints(), 2);
    }
    EXPECT_EQ(copy.ConstraintName(1), "Max, velocity");
    EXPECT_EQ(copy.BuildJctTypeData(false), full);
    parse(copy, custom, true);
    EXPECT_EQ(copy.BuildJctTypeData(true), custom);

    // A damaged constraint count reads no further than the record.
    parse(copy, ",0,90,1,0.5,0,None,0,0,None" + table + ",0,30000,a,b", false);
    // The count field claims 30000 names but only a and b follow, so two constraints result.
    EXPECT_EQ(copy.NumConstraints(), 2);
}

TEST_F(BendTest, ChangesAndCopy) {
    auto jct = placed(kBend);
    CJctElbow& b = as<CJctElbow>(*jct);
    // A smooth bend computes its loss factor, so changing it directly is refused with status 3.
    // The same call succeeds once the type is UserSpecified.
    EXPECT_EQ(b.ChangeJctSpecificParams(600, 1, 1.0f, 0, ""), 3);
    b.ElbowType(BendModel::UserSpecified);
    EXPECT_EQ(b.ChangeJctSpecificParams(600, 1, 1.0f, 0, ""), 0);
    EXPECT_EQ(b.LossValueUser(), 1.0f);
    EXPECT_EQ(b.ChangeJctSpecificParams(600, 2, -3.0f, 0, ""), 4);
    b.OptimizeFlag = -1;
    // With the level at -1 a change to level 2 is refused with status 4.
    EXPECT_EQ(b.ChangeJctSpecificParams(5, 11, 0.0f, 2, ""), 4);
    b.OptimizeFlag = 0;
    b.AddConstraint("C1");

    auto other = placed(kBend, 2, 2);
    CJctElbow& copy = as<CJctElbow>(*other);
    // Gives the target a constraint of its own, so that a copy which merged the lists would end
    // with two.
    copy.AddConstraint("Old");
    copy.CopyJctTypeFrom(nullptr, *jct, 0);
    EXPECT_EQ(copy.BuildJctTypeData(false), b.BuildJctTypeData(false));
    EXPECT_EQ(copy.NumConstraints(), 1);
    int16_t index = 0;
    EXPECT_TRUE(copy.FindConstraint("C1", index));
    // Constraint positions count from 1, and the removal below uses the position found here.
    EXPECT_EQ(index, 1);
    copy.RemoveConstraint("", 1);
    EXPECT_EQ(copy.NumConstraints(), 0);
}

TEST_F(BendTest, ScenarioDifferenceComposesBackAndRecordsWhereEachRowCameFrom) {
    auto parentJct = placed(kBend);
    CJctElbow& parent = as<CJctElbow>(*parentJct);
    parent.ElbowType(BendModel::UserSpecified);
    parent.LossValueUser(0.5f);
    parent.AddConstraint("Velocity");
    parent.JctCostDBDesc = "Main";
    const std::string parentText = parent.BuildJctTypeData(false);

    auto childJct = placed(kBend, 2, 2);
    CJctElbow& child = as<CJctElbow>(*childJct);
    // The child starts as an exact copy of the parent, so the difference holds just the three
    // changes made next.
    parse(child, parentText, false);
    child.LossValueUser(0.8f);
    child.AddLossMultiplier(2.0f, 1.2f, 0.0f, 1.0f, 0.0f);
    child.AddConstraint("Cost");
    const std::string childText = child.BuildJctTypeData(false);

    // Both positions start at 2, just past the leading comma when counting from 1. They are
    // locals, so each call begins again at the start of its texts.
    auto build = [&](CJctElbow& on, int16_t action, const std::string& own, const std::string& theirs) {
        int32_t ownPos = 2, parentPos = 2;
        int16_t source = 0;
        return on.BuildJctTypeScenarioData(
            {.ActionType = action, .IPos = ownPos, .ScenarioString = own, .ParentPos = parentPos,
             .ParentString = theirs, .JctTypeDataSource = source, .ScenarioName = "Winter", .ScenarioAppNum = 16,
             .ScenarioDataVer = 2, .ParentAppNum = 16, .ParentDataVer = 2});
    };
    const std::string diff = build(child, CommonStrings::kDifferenceAction, childText, parentText);
    EXPECT_LT(diff.size(), childText.size()) << diff;
    EXPECT_EQ(build(child, CommonStrings::kComposeAction, diff, parentText), childText);
    // The library comparison leaves out the optimization level, the constraints and the cost database.
    const std::string library = build(child, CommonStrings::kEditCompareAction, childText, parentText);
    // The child's added constraint is named Cost, so finding no such text shows that the
    // constraints were left out.
    EXPECT_EQ(library.find("Cost"), std::string::npos);
    // A parent compared with itself has nothing to pass on: only separators and numbers may
    // remain, with neither Velocity nor Main among them.
    EXPECT_EQ(build(parent, CommonStrings::kDifferenceAction, parentText, parentText).find_first_not_of(",-0123456789"),
              std::string::npos);

    // Composing with origins names the scenario on the rows of the fields it sets: loss factor (row 5), the
    // multiplier table (row 10) and the constraint names (row 9); the type (row 2) stays the parent's.
    EXPECT_EQ(build(child, CommonStrings::kComposeWithOriginAction, diff, parentText), childText);
    EXPECT_EQ(child.DataOrigin(5), "Winter");
    EXPECT_EQ(child.DataOrigin(10), "Winter");
    EXPECT_EQ(child.DataOrigin(9), "Winter");
    EXPECT_EQ(child.DataOrigin(2), "");
    // None of the child's three changes belongs to row 11, so it stays blank like the type's row.
    EXPECT_EQ(child.DataOrigin(11), "");
}

TEST_F(BendTest, DataOriginSlotsMapToPropertyRows) {
    struct Case {
        int16_t type, slot, row;
    };
    // A slot is a position in a type's scenario text, and its row depends on the type: slot 11 is
    // row 8 for a bend but row 9 for an area change. Row 0 means that the slot has no row.
    const Case cases[] = {
        {kBend, 1, 2},   {kBend, 2, 4},    {kBend, 3, 3},     {kBend, 4, 5},   {kBend, 6, 6},   {kBend, 9, 7},
        {kBend, 10, 10}, {kBend, 11, 8},   {kBend, 613, 9},   {kBend, 14, 11}, {kBend, 15, 0},
        {code(JctTypeCode::AreaChange), 2, 2},  {code(JctTypeCode::AreaChange), 11, 9},
        {code(JctTypeCode::TeeWye), 1, 2},      {code(JctTypeCode::TeeWye), 6, 7}, {code(JctTypeCode::TeeWye), 7, 0},
        {code(JctTypeCode::Branch), 101, 4},    {code(JctTypeCode::Branch), 3, 2}, {code(JctTypeCode::Branch), 7, 3},
        {code(JctTypeCode::Branch), 11, 8},     {code(JctTypeCode::Branch), 12, 0},
        {code(JctTypeCode::AssignedFlow), 4, 2}, {code(JctTypeCode::AssignedFlow), 2, 3},
        {code(JctTypeCode::AssignedFlow), 10, 8},
        {code(JctTypeCode::Separator), 1, 2},   {code(JctTypeCode::Separator), 2604, 4},
        {code(JctTypeCode::Separator), 5, 5},   {code(JctTypeCode::Separator), 6, 6},
        {code(JctTypeCode::DeadEnd), 2, 3},     {code(JctTypeCode::DeadEnd), 3, 0},
        {code(JctTypeCode::Tank), 2, 0},
    };
    for (const Case& c : cases) {
        // Each case needs a new junction, because an origin set by an earlier case would still
        // show on its row.
        auto jct = placed(c.type);
        CJctType& type = *jct->SpecificJunctionType();
        type.SetDataOrigin(c.slot, "Summer");
        for (int16_t row = 1; row <= 12; ++row)
            EXPECT_EQ(type.DataOrigin(row), row == c.row ? "Summer" : "") << c.type << " slot " << c.slot << " row " << row;
    }
}

TEST_F(BendTest, ShortScenarioTextsComposeWithDefaultsWithoutReadingPastTheirEnd) {
    auto jct = placed(kBend);
    CJctElbow& bend = as<CJctElbow>(*jct);
    const std::string parentText = bend.BuildJctTypeData(false);
    // The texts stop at once, after one field, and partway through a longer record. Fields that
    // are not there have to come from the parent or the defaults.
    for (const std::string& own : {std::string{","}, std::string{",3"}, std::string{",3,,,,,,,,,RDS,2,1,x"}}) {
        int32_t ownPos = 2, parentPos = 2;
        int16_t source = 0;
        const std::string composed = bend.BuildJctTypeScenarioData(
            {.ActionType = CommonStrings::kComposeAction, .IPos = ownPos, .ScenarioString = own, .ParentPos = parentPos,
             .ParentString = parentText, .JctTypeDataSource = source, .ScenarioName = "S", .ScenarioAppNum = 16,
             .ScenarioDataVer = 2, .ParentAppNum = 16, .ParentDataVer = 2});
        // A fully read text ends at size + 1, so the bound allows one step more and fails on a
        // reader that keeps advancing.
        EXPECT_LE(ownPos, static_cast<int32_t>(own.size()) + 2) << own;
        // The composition reads as a bend record again.
        auto other = placed(kBend, 2, 2);
        EXPECT_GT(parse(as<CJctElbow>(*other), composed, false), 1) << composed;
    }
}
