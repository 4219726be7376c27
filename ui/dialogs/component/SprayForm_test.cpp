#include "ui/dialogs/component/SprayForm.h"
#include "files/Model.h"

#include "ui/dialogs/component/ComponentFormTestSupport.h"

#include "units/CUnitFamily.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsState.h"
#include "units/UnitsConversion.h"

#include "foundation/CRawDataSet.h"
#include "model/junctions/JunctionsState.h"

#include <functional>

using namespace platform;
using namespace platform::ui;

namespace {

class SprayFormTest : public ComponentFormTest {
public:
    SprayFormTest() {
        jct = place(16, 4, 1);
        modelPipe(6, 1.0f);
        attach(*jct, {6});
        jct->InitialPressureType = 1;
        // What the dialog writes for a nozzle with its Cd and area.
        sp().LossValue = 0.8f;
        sp().FlowArea = 0.01f;
        sp().FlowAreaUnits = "feet2";
        sp().SpargerHoles = -1;
        sp().ExitPressure = 14.7f;
        sp().ExitPressureUnits = "psia";
        sp().ExitTemperature = 70;
        sp().ExitTemperatureUnits = "deg. F";
        // Relative transient values, as the dialog stores them.
        for (int16_t i = 0; i < 2; ++i)
            if (CRawDataSet* set = sp().TransientData(i)) set->SetYUnits(1, "Percent");
    }
    CJctSpray& sp() { return typeOf<CJctSpray>(*jct); }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(SprayFormTest, ANozzleEmptiesTheHoleCountAndASpargerShowsItEmpty) {
    sp().SprayType = 1;
    sp().SpargerHoles = 12;
    auto form = open<SprayForm>(1);
    EXPECT_EQ(form->TXT_SpargerHoles.text(), "12");
    EXPECT_EQ(form->LBL_FlowArea.caption(), "Single Hole Discharge &Flow Area:");
    form->OPT_Geometry[0].user().click();
    EXPECT_EQ(form->TXT_SpargerHoles.text(), "");
    EXPECT_FALSE(form->TXT_SpargerHoles.visible());
    form->OPT_Geometry[1].user().click();
    EXPECT_TRUE(form->TXT_SpargerHoles.visible());
    EXPECT_EQ(form->TXT_SpargerHoles.text(), "");
    form->BTN_OK.user().click();
    EXPECT_EQ(sp().SprayType, 1);
    EXPECT_EQ(sp().SpargerHoles, 0);
}

TEST_F(SprayFormTest, TheCurveSkipsTheCdCheckAndDisablesTheTransient) {
    auto form = open<SprayForm>(1);
    EXPECT_TRUE(form->OPT_StartTransient[0].enabled());
    form->TXT_Loss.setText("5");
    form->OPT_Loss[3].user().click();
    EXPECT_FALSE(form->TXT_Loss.visible());
    EXPECT_TRUE(form->BTN_Constants.visible());
    EXPECT_FALSE(form->OPT_StartTransient[0].enabled());
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(sp().LossType, 3);
}

TEST_F(SprayFormTest, ACdOfOneIsAcceptedAndAboveOneRefused) {
    auto form = open<SprayForm>(1);
    form->TXT_Loss.setText("1.01");
    script.expectMessage("A Cd greater than 1 is not allowed. Please enter a new Cd.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    form->TXT_Loss.setText("1");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(sp().LossValue, 1.0f);
}

TEST_F(SprayFormTest, ClosedMarksTheOptionalTab) {
    auto form = open<SprayForm>(1);
    EXPECT_EQ(form->TAB_Specs.tab(3).picture, "");
    form->TAB_Specs.user().choose(3);
    form->OPT_SpecialCondition[1].user().click();
    EXPECT_EQ(form->TAB_Specs.tab(3).picture, "IMG_Optional");
    form->BTN_Cancel.user().click();
}

TEST_F(SprayFormTest, F2ShowsTheNeededPipesLabelWithoutPipes) {
    model.JunctionList().Junctions.assign(2, nullptr);
    jct = place(16, 5, 1);
    // Away from the pipe the fixture drew.
    jct->ImageLeft(90000.0f);
    auto form = open<SprayForm>(1);
    EXPECT_FALSE(form->LBL_NeededPipes.visible());
    form->user().key(vbKeyF2);
    EXPECT_TRUE(form->LBL_NeededPipes.visible());
    form->user().key(vbKeyF2);
    EXPECT_FALSE(form->LBL_NeededPipes.visible());
    form->BTN_Cancel.user().click();
}

TEST_F(SprayFormTest, AStoredSprinklerModelSurvivesOk) {
    sp().LossType = SprayLoss::SprinklerK;
    sp().LossValue = 5.6f;
    const std::string before = record(*jct);
    auto form = open<SprayForm>(1);
    EXPECT_EQ(form->TXT_Loss.text(), "5.6");
    form->BTN_OK.user().click();
    EXPECT_EQ(sp().LossType, SprayLoss::SprinklerK);
    EXPECT_EQ(record(*jct), before);
}

TEST_F(SprayFormTest, ACdAInAUnitTheListLacksOpensEmptyAndIsNeverRelabelled) {
    // A known area unit the user has taken off the lists.
    // The form's unit lists are filled from the families of the model it is handed.
    Units::UnitsModelModuleState& families = model.ModelUnits();
    CUnitType& mm2 = *Units::familyOf(families, Units::AreaUnits)
                          ->UnitType(Units::GetUnitIndexInFamily(families, Units::AreaUnits, "mm2"));
    mm2.Status = UnitHidden;
    sp().RestrictedArea(3);
    sp().RestrictedAreaUnits("mm2");
    auto form = open<SprayForm>(1);
    EXPECT_EQ(form->TXT_RestrictedArea.text(), "");
    form->BTN_OK.user().click();
    mm2.Status = UnitShown;
    EXPECT_NE(sp().RestrictedAreaUnits(), form->CMB_RestrictedAreaUnits.text());
    EXPECT_EQ(sp().RestrictedAreaUnits(), "None");
}

// 1 ft = 30.48 cm (NIST SP 811): 929.0304 cm2 is 1 ft2 and 9.290304 cm2 is 0.01 ft2.
TEST_F(SprayFormTest, AreasInSquareCentimetresAreKeptAsTypedAndTheCdARunsInSquareFeet) {
    auto form = open<SprayForm>(1);
    form->TXT_FlowArea.user().type("929.0304");
    form->CMB_FlowAreaUnits.user().choose("cm2");
    form->TXT_RestrictedArea.user().type("9.290304");
    form->CMB_RestrictedAreaUnits.user().choose("cm2");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(sp().FlowArea, 929.0304f);
    EXPECT_EQ(sp().FlowAreaUnits, "cm2");
    EXPECT_NEAR(Units::ConvertValue(Units::AreaUnits, sp().FlowArea, sp().FlowAreaUnits, "feet2"), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(sp().RestrictedArea(), 9.290304f);
    EXPECT_EQ(sp().RestrictedAreaUnits(), "cm2");
    EXPECT_NEAR(sp().RestrictedAreaSqFt, 0.01, 1e-8);

    // Shown again as typed; the optional CdA emptied is no area any more.
    form = open<SprayForm>(1);
    EXPECT_EQ(form->TXT_FlowArea.text(), "929.0304");
    EXPECT_EQ(form->TXT_RestrictedArea.text(), "9.290304");
    form->TXT_RestrictedArea.user().type("");
    form->BTN_OK.user().click();
    EXPECT_EQ(sp().RestrictedArea(), 0.0f);
    EXPECT_EQ(sp().RestrictedAreaUnits(), "None");
    EXPECT_EQ(sp().FlowAreaUnits, "cm2");

    // The message calls the discharge area the flow area, whatever its caption.
    form = open<SprayForm>(1);
    form->TXT_FlowArea.setText("0");
    script.expectMessage("A Flow Area less than or equal to 0 is not allowed. Please enter a new Flow Area.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    form->BTN_Cancel.user().click();
}

TEST_F(SprayFormTest, ThePipeGridHoldsEachPipesFactors) {
    sp().K_In(1, 0.5f);
    sp().K_Out(1, 1.5f);
    auto form = open<SprayForm>(1);
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 0), "6");
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 1), "In");
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 2), "0.5");
    form->GRD_PipeData.setTextMatrix(1, 3, "2.5");
    form->BTN_OK.user().click();
    EXPECT_FLOAT_EQ(sp().K_Out(1), 2.5f);
}

TEST_F(SprayFormTest, ALeavingPipeReadsOutAndTheTemplateHasOneRowForAll) {
    model.JunctionList().Junctions.assign(2, nullptr);
    jct = place(16, 4, 1);
    jct->ImageLeft(90000.0f);
    modelPipe(8, 1.0f);
    attach(*jct, {-8});
    auto form = open<SprayForm>(1);
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 0), "8");
    EXPECT_EQ(form->GRD_PipeData.textMatrix(1, 1), "Out");
    form->BTN_Cancel.user().click();
    auto global = open<SprayForm>(0, Junction::kUsageGlobalTemplate);
    EXPECT_EQ(global->GRD_PipeData.rows(), 2);
    EXPECT_EQ(global->GRD_PipeData.textMatrix(1, 0), "All");
    global->BTN_Cancel.user().click();
}

TEST_F(SprayFormTest, OkWithoutAnEditKeepsEveryVariantByteForByte) {
    const std::function<void(CJctSpray&)> variants[] = {
        [](CJctSpray&) {},
        [](CJctSpray& t) {
            t.SprayType = 1;
            t.SpargerHoles = 8;
            t.RestrictedArea(0.005f);
            t.RestrictedAreaUnits("feet2");
            t.K_In(1, 0.3f);
            t.AddConstraint("Spray set");
        },
        [](CJctSpray& t) {
            // A curve is drawn for a nozzle.
            t.LossType = 3;
            t.SprayType = 0;
            t.SpargerHoles = -1;
            t.LossValue = 0;
            t.FlowArea = 0;
            t.FlowAreaUnits = "None";
            t.CurveFitType = 1;
            t.NumCurveFitConsts = 2;
            t.CurveFitConstant(0, 2);
            t.CurveFitConstant(1, 0.5f);
        },
    };
    for (const auto& variant : variants) {
        variant(sp());
        const std::string before = record(*jct);
        auto form = open<SprayForm>(1);
        form->BTN_OK.user().click();
        EXPECT_EQ(record(*jct), before);
        auto cancelled = open<SprayForm>(1);
        cancelled->TXT_BackPressure.setText("20");
        cancelled->OPT_Loss[cancelled->OPT_Loss[0].value() ? 3 : 0].user().click();
        cancelled->BTN_Cancel.user().click();
        EXPECT_EQ(record(*jct), before);
    }
}

}  // namespace
