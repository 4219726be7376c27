/*
 * Checks the component junction through its public methods: copying between junctions, global-edit
 * changes, the pop-up lines and the record text. The copy and pop-up tests need a junction around
 * the component, because those methods take one as an argument. The global-change and record tests
 * work on a component alone.
 */
#include "model/components/CJctGenComp.h"

#include <gtest/gtest.h>

#include "model/components/LossComponentTestSupport.h"

class GenCompTest : public LossComponentTest {};

// A full copy takes the restricted area and GenCompType, but the source's Cd of 0.6 must not turn
// up as a K of 0.6. The target ends as a constant K of -1, which the checks report as undefined.
TEST_F(GenCompTest, ACopyTurnsACdModelIntoAnUnsetK) {
    auto target = placedWith(CJctGenComp::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    auto source = placedWith(CJctGenComp::kTypeCode, {}, 2, 2);
    CJctGenComp& from = typed<CJctGenComp>(*source);
    from.GenCompType = 4;
    from.LossType = ComponentLossModel::CdConstant;
    from.LossValueUser(0.6f);
    from.RestrictedAreaUnits("inches2");
    from.RestrictedArea(3.0f);
    CJctGenComp& g = typed<CJctGenComp>(*target);
    g.CopyJctTypeFrom(nullptr, *source, 0);
    EXPECT_EQ(g.GenCompType, 4);
    EXPECT_EQ(g.LossType, ComponentLossModel::KConstant);
    EXPECT_FLOAT_EQ(g.LossValueUser(), -1.0f);
    EXPECT_FLOAT_EQ(g.RestrictedArea(), 3.0f);
    EXPECT_EQ(checks(g, *target, false).back(), "Loss Value = Undefined");

    // The loss-curve copy takes the curve alone.
    from.LossType = ComponentLossModel::KVariable;
    from.FlowUnits = "gpm";
    from.CurveFitConstant(1, 7.0f);
    // GenCompType and LossType now differ from what the first copy left in the target, so the old
    // values expected below prove that level 6 does not touch them.
    from.GenCompType = 9;
    g.CopyJctTypeFrom(nullptr, *source, 6);
    EXPECT_EQ(g.FlowUnits, "gpm");
    EXPECT_FLOAT_EQ(g.CurveFitConstant(1), 7.0f);
    EXPECT_EQ(g.GenCompType, 4);
    EXPECT_EQ(g.LossType, ComponentLossModel::KConstant);
}

TEST_F(GenCompTest, GlobalChanges) {
    struct Case {
        int32_t param;
        int32_t code;
        float value;
        int16_t intValue;
        int32_t status;
        float k;
    };
    // Each row starts from a K of 2. A refused change must leave that 2 in place, and parameters 4
    // and 5 differ in range: 4 refuses the integer 2 while 5 takes it.
    const Case cases[] = {
        {2000, 3, -100.0f, 0, ComponentCommon::kApplied, 0.0f},  // 1 + (-100)/100 = 0, a K the model accepts
        {2000, 2, -3.0f, 0, ComponentCommon::kInvalidValue, 2.0f},
        {4, 11, 0.0f, 0, ComponentCommon::kApplied, 2.0f},
        {4, 11, 0.0f, 1, ComponentCommon::kApplied, 2.0f},
        {4, 11, 0.0f, 2, ComponentCommon::kInvalidValue, 2.0f},
        {5, 11, 0.0f, 2, ComponentCommon::kApplied, 2.0f},
        {1300, 1, 1.0f, 0, ComponentCommon::kInvalidParameter, 2.0f},
    };
    for (const Case& c : cases) {
        // A new component for each row keeps an applied change from reaching the next one.
        auto g = loose<CJctGenComp>();
        g->LossValueUser(2.0f);
        EXPECT_EQ(g->ChangeJctSpecificParams(c.param, c.code, c.value, c.intValue, ""), c.status) << c.param;
        EXPECT_FLOAT_EQ(g->LossValueUser(), c.k) << c.param;
    }
}

TEST_F(GenCompTest, AClosedComponentSaysSoFirst) {
    auto jct = placedWith(CJctGenComp::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    CJctGenComp& g = typed<CJctGenComp>(*jct);
    EXPECT_EQ(jct->SpecialCondition(), 0);
    EXPECT_TRUE(g.JctSupportsSpecialCondition);
    jct->SpecialCondition(1);
    g.LossValueUser(1.5f);
    // Flag 0 mentions the special condition only when it is set, whereas flag 2 states it even
    // when it is None.
    auto lines = g.FillJctTypePopUp(0, *jct);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Special Condition: Closed");
    EXPECT_EQ(lines[1], "K= 1.5");
    bool closedRow = false;
    for (const ComponentGridRow& row : g.GlobalEditRows(*jct))
        if (row.Id == 101) closedRow = row.Value == "Closed";
    EXPECT_TRUE(closedRow);
    jct->SpecialCondition(0);
    lines = g.FillJctTypePopUp(0, *jct);
    EXPECT_EQ(lines[0], "K= 1.5");
    EXPECT_EQ(g.FillJctTypePopUp(2, *jct)[0], "Special Condition: None");
}

TEST_F(GenCompTest, RecordRoundTripsAndMalformedTextsReadSafely) {
    auto g = loose<CJctGenComp>();
    g->GenCompType = 3;
    g->LossType = ComponentLossModel::ResistanceCurve;
    g->CurveFitType = 2;
    g->PressureUnits = "psid";
    g->RestrictedAreaUnits("mm2");
    g->RestrictedArea(100.0f);
    g->BaseAreaType(ComponentBaseArea::DownstreamPipeReduced);
    g->AddLossMultiplier(1.0f, 2.0f, 0.0f, 1.0f, 0.0f);
    g->JctCostDBDesc = "A, B";
    for (bool custom : {false, true}) {
        const std::string record = g->BuildJctTypeData(custom);
        auto copy = loose<CJctGenComp>();
        parse(*copy, record, custom);
        EXPECT_EQ(copy->BuildJctTypeData(custom), record);
    }
    const std::string record = g->BuildJctTypeData(false);
    // The cuts start with the empty text and land inside fields as well as between them. A cut
    // record need not give back the original; what was read must only write a text that reads back
    // to itself.
    for (size_t cut = 0; cut < record.size(); cut += 3) {
        auto copy = loose<CJctGenComp>();
        parse(*copy, record.substr(0, cut));
        const std::string again = copy->BuildJctTypeData(false);
        auto other = loose<CJctGenComp>();
        parse(*other, again);
        EXPECT_EQ(other->BuildJctTypeData(false), again) << cut;
    }
}
