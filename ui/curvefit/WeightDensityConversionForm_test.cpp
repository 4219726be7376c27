#include "ui/curvefit/WeightDensityConversionForm.h"

#include "foundation/NumberText.h"
#include "units/Units.h"

#include "platform/ui/TestScript.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

void fill(WeightDensityConversionForm& f, const std::string& id, const std::string& od, const std::string& w) {
    f.CMB_DiameterUnits.user().choose("feet");
    f.CMB_UnitWeightUnits.user().choose("lbm/ft");
    f.CMB_DensityUnits.user().choose("lbm/ft3");
    f.TXT_ID.user().type(id);
    f.TXT_OD.user().type(od);
    f.TXT_UnitWeight.user().type(w);
}

}  // namespace

TEST(WeightDensityConversionForm, OnePoundPerFootOfAHalfFootBoreGivesItsDensity) {
    TestScript script;
    WeightDensityConversionForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<WeightDensityConversionForm>([](WeightDensityConversionForm& f) {
        fill(f, "0.5", "1", "1");
        EXPECT_FALSE(f.BTN_OK.enabled());
        f.BTN_Convert.user().click();
        EXPECT_NEAR(CommonNumbers::ParseSingle(f.TXT_MaterialDensity.text()), 1.6977f, 1e-4);
        EXPECT_TRUE(f.BTN_OK.enabled());
        // A new density unit converts the shown result; a new weight unit empties it.
        f.CMB_DensityUnits.user().choose("kg/m3");
        EXPECT_NEAR(CommonNumbers::ParseSingle(f.TXT_MaterialDensity.text()), 1.6977f * 16.0185f, 1e-2);
        f.CMB_UnitWeightUnits.user().choose("kg/m");
        EXPECT_EQ(f.TXT_MaterialDensity.text(), "");
        EXPECT_FALSE(f.BTN_OK.enabled());
        f.BTN_Convert.user().click();
        f.BTN_OK.user().click();
    });
    form.Show(vbModal);
    EXPECT_FALSE(form.Cancelled);
    EXPECT_FALSE(form.TXT_MaterialDensity.text().empty());
}

// Worked in SI from 1 in = 0.0254 m alone: a 6 in bore in a 12 in pipe weighing 1 kg/m.
TEST(WeightDensityConversionForm, MetricAndInchEntriesGiveTheSiDensity) {
    TestScript script;
    WeightDensityConversionForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<WeightDensityConversionForm>([](WeightDensityConversionForm& f) {
        f.CMB_DiameterUnits.user().choose("inches");
        f.CMB_UnitWeightUnits.user().choose("kg/m");
        f.CMB_DensityUnits.user().choose("kg/m3");
        f.TXT_ID.user().type("6");
        f.TXT_OD.user().type("12");
        f.TXT_UnitWeight.user().type("1");
        f.BTN_Convert.user().click();
        f.BTN_OK.user().click();
    });
    form.Show(vbModal);
    const double id = 6 * 0.0254, od = 12 * 0.0254;
    const double expected = 1.0 / (M_PI / 4 * (od * od - id * id));
    EXPECT_NEAR(CommonNumbers::ParseSingle(form.TXT_MaterialDensity.text()), expected, expected * 1e-4);
    EXPECT_EQ(form.CMB_DensityUnits.text(), "kg/m3");
}

TEST(WeightDensityConversionForm, SolidSectionsAndEqualDiametersCannotBeComputed) {
    TestScript script;
    WeightDensityConversionForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<WeightDensityConversionForm>([&script](WeightDensityConversionForm& f) {
        fill(f, "0", "1", "1");
        EXPECT_FALSE(f.BTN_Convert.enabled());
        f.TXT_ID.user().type("1");
        ASSERT_TRUE(f.BTN_Convert.enabled());
        script.expectMessage("Pipe Outside Diameter must be greater than the Inside Diameter.");
        f.BTN_Convert.user().click();
        EXPECT_EQ(f.TXT_MaterialDensity.text(), "");
        f.BTN_Cancel.user().click();
    });
    form.Show(vbModal);
    EXPECT_TRUE(form.Cancelled);
}
