#include "ui/dialogs/pipe/PipeForm.h"

#include "model/pipes/CHTResistance.h"
#include "model/pipes/PipeTestSupport.h"

#include "platform/ui/TestScript.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace platform::ui;

namespace heattests {

class PipeFormHeatTest : public pipetest::PipeModelTest {
protected:
    PipeFormHeatTest() { PipeDialogPrefs = PipeDialogPreferences{}; }

    CPipe& pipe() {
        CPipe& p = addPipe(5);
        p.LengthUnits("feet");
        p.AddLengthSegment(100, 0);
        p.ID(2.0f);
        p.IDUnits("inches");
        return p;
    }
    void open() {
        form = std::make_unique<PipeForm>();
        form->CurrentPipeIndex = 1;
        form->Show();
    }
    std::unique_ptr<PipeForm> form;
};

TEST_F(PipeFormHeatTest, ConstantHeatFluxIsStoredWithoutATemperatureCheckAndAZeroAreaRatioBecomesOne) {
    pipe();
    open();
    form->TAB_Specs.user().choose(2);
    form->CMB_HeatTransferModel.user().choose("Constant Heat Flux");
    EXPECT_EQ(form->LBL_AmbientTemperature.caption(), "Hea&t Flux:");
    ASSERT_GT(form->CMB_TAmbUnits.listCount(), 0);
    form->CMB_TAmbUnits.user().choose(0);
    const std::string unit = form->CMB_TAmbUnits.text();
    form->TXT_TAmb.user().type("-500");  // a heat flux may be negative: no temperature check
    form->TXT_HTAreaRatio.user().type("0");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    const CPipe& p = Pipes[1];
    EXPECT_EQ(p.HeatTransferModel, 3);
    EXPECT_FLOAT_EQ(p.U, -500.0f);
    EXPECT_EQ(p.U_Units, unit);
    EXPECT_FLOAT_EQ(p.HTAreaRatio, 1.0f);
}

TEST_F(PipeFormHeatTest, IsothermalFluidTemperatureRoundTripsAndAnImpossibleOneIsRefused) {
    CPipe& p = pipe();
    p.SetHeatTransferModel(1);
    p.SetAmbientTemperature(80);
    p.SetAmbientTemperatureUnits("deg. F");
    const std::string before = p.BuildData();
    open();
    EXPECT_EQ(form->CMB_HeatTransferModel.text(), "Isothermal");
    EXPECT_EQ(form->TXT_TAmb.text(), "80");
    form->BTN_OK.user().click();
    EXPECT_EQ(Pipes[1].BuildData(), before);

    open();
    form->TAB_Specs.user().choose(2);
    form->TXT_TAmb.user().type("-500");  // below absolute zero in deg. F
    form->BTN_OK.user().click();
    EXPECT_FALSE(answers->messages.empty());
    EXPECT_FLOAT_EQ(Pipes[1].AmbientTemperature, 80.0f);
}

TEST_F(PipeFormHeatTest, InternalInsulationAndScalingAreRefusedTogether) {
    CPipe& p = pipe();
    CHTResistance& layer = p.HTResistance(3);
    layer.Applied = true;
    layer.InternalResistanceFlag = true;
    layer.Thickness(0.1f);
    open();
    form->CHK_Scaling.user().click();
    form->TXT_ScalingFactor.user().type("10");
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(answers->lastMessage(), "Cannot model internal insulation and pipe scaling at the same time.");
    EXPECT_FLOAT_EQ(Pipes[1].ScalingFactor, 0.0f);
}

}  // namespace heattests
