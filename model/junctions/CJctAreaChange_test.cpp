/*
 * Checks the area change's loss factors, record text, parameter changes and pipe connections. The
 * numeric tests go through between(), which connects two pipes and sets the base area last, since
 * that call starts the calculation. Later steps alter the fixture's pipe areas directly and call
 * UpdateLossFactor themselves, as nothing else tells the junction of the change. The remaining
 * tests place junctions without pipes, or with bare pipe tags, because they look at stored fields
 * only.
 */
#include "model/junctions/CJctAreaChange.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "model/pipes/Junction_correlations.h"

namespace {

constexpr int16_t kAreaChange = code(JctTypeCode::AreaChange);

}  // namespace

class AreaChangeTest : public BoundaryTest {
protected:
    // An area change of the model between pipes of the given areas; its base area is then worked out.
    CJctAreaChange& between(double area1, double area2, int16_t model, float angle = -1.0f, int16_t baseType = 0) {
        jct_ = placed(kAreaChange);
        connectTwo(*jct_, area1, area2);
        CJctAreaChange& a = as<CJctAreaChange>(*jct_);
        a.ACType = model;
        a.Angle = angle;
        // The model, angle and base type have to be in place before BaseAreaValue is called, or
        // the factor would be worked out from the defaults.
        a.BaseAreaType(baseType);
        a.BaseAreaValue(0.0f);  // recomputes the base area, and with it the loss factor
        return a;
    }
    // Owns the junction behind the reference that between() returns; the next call replaces it, so
    // an earlier reference must not be used after that.
    std::shared_ptr<CJctCommon> jct_;
};

TEST_F(AreaChangeTest, LossFactorsFromTheCorrelations) {
    struct Case {
        double a1, a2;
        int16_t model;
        float angle;
        int16_t baseType;
        float k;
        int16_t transition;
    };
    // The abrupt expansion can be checked by hand: (1 - 0.25) squared is 0.5625. Equal areas give
    // 0 and are filed as an expansion.
    const Case cases[] = {
        {1.0, 0.25, AreaChangeModel::Abrupt, -1.0f, 0, 6.4474f, AreaChangeTransition::Contraction},
        {0.25, 1.0, AreaChangeModel::Abrupt, -1.0f, 0, 0.5625f, AreaChangeTransition::Expansion},
        {1.0, 1.0, AreaChangeModel::Abrupt, -1.0f, 0, 0.0f, AreaChangeTransition::Expansion},
        // Referred to the downstream pipe: times the area ratio squared.
        {0.25, 1.0, AreaChangeModel::Abrupt, -1.0f, 1, 0.5625f * 16.0f, AreaChangeTransition::Expansion},
        {1.0, 0.25, AreaChangeModel::Conical, 45.0f, 0, Junction::GradualContractionK(0.25f, 45.0f),
         AreaChangeTransition::Contraction},
        {1.0, 0.25, AreaChangeModel::Conical, 45.5f, 0, Junction::GradualContractionK(0.25f, 45.5f),
         AreaChangeTransition::Contraction},
        {0.25, 1.0, AreaChangeModel::Conical, 30.0f, 0, Junction::GradualExpansionK(0.25f, 30.0f),
         AreaChangeTransition::Expansion},
    };
    for (const Case& c : cases) {
        CJctAreaChange& a = between(c.a1, c.a2, c.model, c.angle, c.baseType);
        // The tolerance is 0.001 for factors up to 1 and grows with larger ones: 0.009 for a
        // factor of 9.
        EXPECT_NEAR(a.LossValueUser(), c.k, 1e-3 * std::max(1.0f, c.k)) << c.a1 << " " << c.a2 << " " << c.angle;
        EXPECT_EQ(a.Transition, c.transition);
    }
    // The two sides of 45 degrees use different correlations.
    EXPECT_NE(Junction::GradualContractionK(0.25f, 45.0f), Junction::GradualContractionK(0.25f, 45.5f));
}

TEST_F(AreaChangeTest, SecondPipeWithoutAreaChangesNothing) {
    CJctAreaChange& a = between(1.0, 0.25, AreaChangeModel::Abrupt);
    a.RestrictedAreaUnits("feet2");
    a.RestrictedArea(0.5f);
    const float k = a.LossValueUser();
    pipes.at(2).area = 0.0;
    // The 7.0 is a marker: if it is still there after the update, the early return has skipped the
    // hand-over to the solver as well as the loss factor.
    jct_->CdASolverSet(7.0);
    a.UpdateLossFactor(0);
    EXPECT_EQ(a.LossValueUser(), k);
    EXPECT_EQ(jct_->CdASolverStored(), 7.0);
    pipes.at(2).area = 0.25;
    a.UpdateLossFactor(0);
    // With the area back, the 0.5 feet2 set above reaches the solver.
    EXPECT_EQ(jct_->CdASolverStored(), 0.5);
    // Reversing the sizes flips the transition.
    pipes.at(1).area = 0.1;
    // Pipe 1 is now 0.1 against 0.25 for pipe 2, so the flow widens.
    a.UpdateLossFactor(0);
    EXPECT_EQ(a.Transition, AreaChangeTransition::Expansion);
    EXPECT_TRUE(a.ModelDataNeedsRefresh);
}

TEST_F(AreaChangeTest, RecordRoundTripsAndLibraryTextDropsComputedFields) {
    auto jct = placed(kAreaChange);
    CJctAreaChange& a = as<CJctAreaChange>(*jct);
    a.ACType = AreaChangeModel::UserSpecified;
    a.LossValueUser(1.25f);
    a.RestrictedArea(3.0f);
    a.RestrictedAreaUnits("inches2");
    a.BaseAreaType(FittingBaseArea::GivenDiameter);
    a.BaseAreaValue(2.0f);
    a.BaseAreaUnits("inches");
    a.OptimizeFlag = 2;
    a.JctCostDBDesc = "A, B";
    // The optimization level 2 and the cost name are set but must not appear in the library text.
    EXPECT_EQ(a.BuildJctTypeData(true), ",2,1,-1,1.25,3,inches2,3,2,inches");
    for (bool custom : {false, true}) {
        const std::string part = a.BuildJctTypeData(custom);
        auto other = placed(kAreaChange, 2, 2);
        CJctAreaChange& copy = as<CJctAreaChange>(*other);
        // Reading ends one place past the text, which shows that every field was consumed. The
        // full record also carries "A, B", whose comma must not split the name.
        EXPECT_EQ(parse(copy, part, custom), static_cast<int32_t>(part.size()) + 1);
        EXPECT_EQ(copy.BuildJctTypeData(custom), part);
        // The base area isn't part of the text; parsing works it out from the diameter: 0.785398 *
        // (2/12) squared is about 0.0218 ft2.
        EXPECT_NEAR(copy.BaseAreaSqFt(), 0.785398f * (2.0f / 12) * (2.0f / 12), 1e-6);
    }
    // A user-specified change loses only its transition; the abrupt one below also loses the loss
    // factor.
    EXPECT_EQ(a.RemoveNonCustomData(",2,1,-1,1.25,3"), ",2,,-1,1.25,3");
    a.ACType = AreaChangeModel::Abrupt;
    EXPECT_EQ(a.RemoveNonCustomData(",1,2,-1,1.25,3"), ",1,,-1,,3");
}

TEST_F(AreaChangeTest, ChecksAndChanges) {
    auto jct = placed(kAreaChange);
    CJctAreaChange& a = as<CJctAreaChange>(*jct);
    EXPECT_FALSE(a.JctPropertiesOK(*jct, nullptr, false));
    // A new junction is conical with angle -1, so the angle is what it lacks; a loss factor of 0
    // counts as given.
    EXPECT_EQ(items(a), (std::vector<std::string>{"Angle = Undefined", "Loss Value = Defined"}));
    for (int16_t baseType : {2, 3, 4, 5}) {
        auto j = placed(kAreaChange);
        CJctAreaChange& b = as<CJctAreaChange>(*j);
        b.ACType = AreaChangeModel::Abrupt;
        b.BaseAreaType(baseType);
        // Types 2 and 3 need a value that isn't given here, so they fail; 4 and 5 pass without
        // one.
        EXPECT_EQ(b.JctPropertiesOK(*j, nullptr, false), baseType > 3) << baseType;
    }
    // The junction is still conical here, so its loss factor can't be set by hand.
    EXPECT_EQ(a.ChangeJctSpecificParams(500, 1, 2.0f, 0, ""), 3);
    a.ACType = AreaChangeModel::UserSpecified;
    EXPECT_EQ(a.ChangeJctSpecificParams(500, 1, -2.0f, 0, ""), 4);
    EXPECT_EQ(a.ChangeJctSpecificParams(500, 1, 2.0f, 0, ""), 0);
    EXPECT_EQ(a.LossValue(1), 2.0f);
    EXPECT_EQ(a.ChangeJctSpecificParams(600, 1, 2.0f, 0, ""), 2);

    struct Connection {
        std::initializer_list<int16_t> tags;
        bool ok;
    };
    // The two pipes must have opposite signs, one ending and one starting at the junction; two of
    // the same sign or a single pipe are refused.
    for (const Connection& c : {Connection{{1, -2}, true}, {{1, 2}, false}, {{-1, -2}, false}, {{1}, false}}) {
        auto j = placed(kAreaChange);
        for (int16_t t : c.tags) j->AddPipe(t, false, false);
        EXPECT_EQ(j->SpecificJunctionType()->JctConnectionsOK(*j), c.ok);
    }
}
