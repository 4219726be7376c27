#include "ui/dialogs/component/GeneralComponentForm.h"

#include "ui/dialogs/component/ComponentFormTestSupport.h"

#include "foundation/CRawDataSet.h"

#include <functional>

using namespace platform;
using namespace platform::ui;

namespace {

class GeneralComponentFormTest : public ComponentFormTest {
public:
    GeneralComponentFormTest() {
        jct = between(20, 1.0f, 1.0f);
        g().LossValueUser(1.5f);
    }
    CJctGenComp& g() { return typeOf<CJctGenComp>(*jct); }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(GeneralComponentFormTest, ANegativeKIsRefusedAndShownPositive) {
    auto form = open<GeneralComponentForm>(1);
    form->TXT_Loss.setText("-2");
    script.expectMessage("A Loss Factor less than 0 is not allowed. Please enter a new Loss Factor.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_EQ(form->TXT_Loss.text(), "2");
    EXPECT_TRUE(form->visible());
    form->BTN_Cancel.user().click();
}

TEST_F(GeneralComponentFormTest, TwoFailuresAreToldInOrderWithTheFocusOnTheLast) {
    auto form = open<GeneralComponentForm>(1);
    form->TXT_Loss.setText("-1");
    form->TXT_RestrictedArea.setText("0");
    script.expectMessage("A Loss Factor less than 0 is not allowed. Please enter a new Loss Factor.").answer(vbOK);
    script.expectMessage("A CdA less than or equal to 0 is not allowed. Please enter a new CdA.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(form->activeControl(), &form->TXT_RestrictedArea);
    form->BTN_Cancel.user().click();
}

TEST_F(GeneralComponentFormTest, F2PaintsTheUserBaseAreaOnlyForAUserDiameter) {
    g().BaseAreaType(ComponentBaseArea::UserDiameter);
    g().BaseAreaValue(4);
    g().BaseAreaUnits("inches");
    auto form = open<GeneralComponentForm>(1);
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_UserBaseArea.backColor(), Junction::GetHighlightBackColor());
    form->CMB_BaseAreaType.user().choose("Default - Upstream Pipe");
    form->RefreshHighlight();
    EXPECT_NE(form->TXT_UserBaseArea.backColor(), Junction::GetHighlightBackColor());
    form->BTN_Cancel.user().click();
}

TEST_F(GeneralComponentFormTest, ClosedMarksTheOptionalTabAndATemplateSkipsTheNumberCheck) {
    auto form = open<GeneralComponentForm>(1);
    form->TAB_Specs.user().choose(1);
    form->OPT_SpecialCondition[1].user().click();
    EXPECT_EQ(form->TAB_Specs.tab(1).picture, "IMG_Optional");
    form->BTN_Cancel.user().click();
    auto global = open<GeneralComponentForm>(0, Junction::kUsageGlobalTemplate);
    global->TXT_JctNumber.setText("abc");
    global->BTN_OK.user().click();
    EXPECT_FALSE(global->visible());
}

TEST_F(GeneralComponentFormTest, OkWithoutAnEditKeepsEveryVariantByteForByte) {
    const std::function<void(CJctGenComp&)> variants[] = {
        [](CJctGenComp&) {},
        [](CJctGenComp& t) {
            t.LossType = 2;
            t.LossValueUser(0);
            t.CurveFitType = -2;
            t.NumCurveFitConsts = 2;
            t.CurveFitConstant(0, 3);
            t.CurveFitConstant(1, 0.1f);
            t.MaxGraphX = 20;
            t.AddConstraint("Limits");
        },
        [](CJctGenComp& t) {
            t.LossType = 1;
            t.LossValueUser(0.8f);
            t.BaseAreaType(ComponentBaseArea::UserArea);
            t.BaseAreaValue(12);
            t.BaseAreaUnits("inches2");
            t.RestrictedArea(0.05f);
            t.RestrictedAreaUnits("feet2");
            t.AddLossMultiplier(2, 1, 1.5f, 1, 0.05f);
            t.AddLossMultiplier(4, 0.8f, 1.2f, 1.1f, -0.9e30f);
            t.LossMultipliers()->XUnits = "inches";
        },
    };
    for (const auto& variant : variants) {
        variant(g());
        const std::string before = record(*jct);
        auto form = open<GeneralComponentForm>(1);
        form->BTN_OK.user().click();
        EXPECT_EQ(record(*jct), before);
        auto cancelled = open<GeneralComponentForm>(1);
        cancelled->TXT_Loss.setText("7");
        cancelled->TAB_Specs.user().choose(1);
        cancelled->OPT_SpecialCondition[1].user().click();
        cancelled->BTN_Cancel.user().click();
        EXPECT_EQ(record(*jct), before);
    }
}

}  // namespace
