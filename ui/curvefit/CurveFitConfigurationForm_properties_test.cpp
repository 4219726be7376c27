/*
 * Drives the curve-fit window for pipe materials and insulations as a user would, through scripted
 * typing, choosing and clicking. Each test registers a handler with TestScript before it opens the
 * window, because the opening call is modal: the handler runs while the window is up, checks it
 * and closes it with OK or Cancel. What the test checks after the call is the result left in the
 * form or in the caller's object. Expected messages are likewise announced before the click that
 * raises them. Tests that need insulations fill the global PipesState themselves.
 */
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "foundation/NumberText.h"
#include "ui/curvefit/WeightDensityConversionForm.h"
#include "units/Units.h"

#include "platform/ui/TestScript.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"
#include "model/pipes/PipesState.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;

namespace {

// A bare window that serves only as the owner the modal call requires.
class MaterialDialog : public Form {
public:
    MaterialDialog() : Form("PipeMaterialForm", "Pipe Material") {}
};

// A material whose conductivity rises linearly from 10 at 0 to 20 at 100 deg. F.
CThermalProperties storedMaterial() {
    CThermalProperties m(5);
    m.TemperatureUnits = "deg. F";
    m.MaxTemp = 500;
    m.MinTemp = -20;
    // Property 1 is the conductivity and property 0 the density. Constants 0 and 1 are intercept
    // and slope, so 50 degrees gives 10 + 0.1 * 50 = 15.
    m.CurveFitType(1, 1);
    m.NumCurveFitConsts(1, 2);
    m.CurveFitConstant(1, 0, 10.0f);
    m.CurveFitConstant(1, 1, 0.1f);
    m.PropertyUnits(1, "Btu/hr-ft-F");
    m.NumCurveFitConsts(0, 1);
    m.CurveFitConstant(0, 0, 490.0f);
    // The density is shown on loading only if it is positive and its unit is in the list, so the
    // unit is as necessary as the 490.
    m.PropertyUnits(0, "lbm/ft3");
    return m;
}

// Types through the user interface of the controls and not with setText, so that the window reacts
// as it does to real input. An empty string leaves that limit blank.
void enterRange(CurveFitConfigurationForm& f, const std::string& max, const std::string& min) {
    f.TXT_MaxTemp.user().type(max);
    f.TXT_MinTemp.user().type(min);
}

}  // namespace

// Covers both sides of the load decision: properties without a temperature unit open empty, and
// those with one fill the range, density, constants and headings.
TEST(CurveFitPropertyModes, NewMaterialStartsEmptyAndStoredOneLoads) {
    TestScript script;
    MaterialDialog owner;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Pipe Physical Properties");
        EXPECT_EQ(f.TXT_MaxTemp.text(), "");
        EXPECT_EQ(f.TXT_MaterialDensity.text(), "");
        EXPECT_EQ(f.GRD_Data.textMatrix(1, 1), "");
        // The row heading column, the temperature and a single conductivity column.
        EXPECT_EQ(f.GRD_Data.cols(), 3);
        EXPECT_EQ(f.GRD_ParameterUnits.textMatrix(1, 0), "Thermal Conductivity");
        f.BTN_Cancel.user().click();
    });
    form.ShowPipeMaterialData(owner, CThermalProperties(5), 0);

    const CThermalProperties stored = storedMaterial();
    CurveFitConfigurationForm second(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.CMB_TemperatureUnits.text(), "deg. F");
        EXPECT_EQ(f.TXT_MaxTemp.text(), "500");
        EXPECT_EQ(f.TXT_MinTemp.text(), "-20");
        EXPECT_EQ(f.TXT_MaterialDensity.text(), "490");
        // The count has to survive the selection of the curve type during opening; losing it would
        // drop the slope checked next.
        EXPECT_EQ(f.NumConstants[1], 2);
        EXPECT_EQ(f.Constant(1, 1), 0.1f);
        EXPECT_EQ(f.GRD_Constants.textMatrix(0, 1), "THERMAL CONDUCTIVITY");
        EXPECT_EQ(f.GRD_Data.textMatrix(0, 2), "Thermal Conductivity\n(Btu/hr-ft-F)");
        EXPECT_EQ(f.GRD_Data.textMatrix(0, 1), "Temperature\n(deg. F)");
        // OK on an untouched stored material passes all checks, as the unit and the range are
        // loaded. The Cancelled flag below proves that the window was accepted.
        f.BTN_OK.user().click();
    });
    second.ShowPipeMaterialData(owner, stored, 0);
    EXPECT_FALSE(second.Cancelled);
}

// The windows of one curve have no Create button; their first hint names none.
TEST(CurveFitPropertyModes, TheFirstHintNamesNoCreateButtonTheWindowLacks) {
    // The single entry is the unused place 0 of a table that counts from 1, so together with a
    // count of 0 this means no insulations.
    PipesState().Insulations.assign(1, CInsulation());
    PipesState().NumInsulations = 0;
    TestScript script;
    MaterialDialog owner;
    // One handler serves both windows, since the hint must read the same for a material and for an
    // insulation.
    auto check = [](CurveFitConfigurationForm& f) {
        EXPECT_FALSE(f.BTN_Create.visible());
        EXPECT_TRUE(f.LBL_ConfigurationStatus.visible());
        EXPECT_EQ(f.LBL_ConfigurationStatus.caption(), "No changes made yet. Enter the data or the constants to define the curve.");
        f.BTN_Cancel.user().click();
    };
    CurveFitConfigurationForm material(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>(check);
    material.ShowPipeMaterialData(owner, CThermalProperties(5), 0);
    CurveFitConfigurationForm insulation(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>(check);
    insulation.ShowInsulationPropertyData(owner, CInsulation(), 0);
}

TEST(CurveFitPropertyModes, DensityButtonFillsTheDensityOfACylindricalMaterialOnly) {
    TestScript script;
    MaterialDialog owner;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    // The script is captured because this handler registers a further one for the conversion
    // window that opens on top.
    script.onModal<CurveFitConfigurationForm>([&script](CurveFitConfigurationForm& f) {
        ASSERT_TRUE(f.BTN_DensityConversion.enabled());
        EXPECT_EQ(f.BTN_DensityConversion.caption(), "Unit Weight/Density Conversion...");
        // Has to be registered before the button is clicked below, as that click opens the second
        // modal window and returns only when it has closed.
        script.onModal<WeightDensityConversionForm>([](WeightDensityConversionForm& w) {
            w.CMB_DiameterUnits.user().choose("feet");
            w.CMB_UnitWeightUnits.user().choose("lbm/ft");
            w.CMB_DensityUnits.user().choose("lbm/ft3");
            w.TXT_ID.user().type("0.5");
            w.TXT_OD.user().type("1");
            w.TXT_UnitWeight.user().type("1");
            w.BTN_Convert.user().click();
            w.BTN_OK.user().click();
        });
        f.TAB_Data.user().choose(1);  // the density stands on its own page
        f.BTN_DensityConversion.user().click();
        // The ring between diameters 0.5 and 1 ft has an area of pi / 4 * (1 - 0.25) = 0.58905
        // square feet, so 1 lbm per foot of length gives 1 / 0.58905 = 1.6977 lbm/ft3.
        EXPECT_NEAR(CommonNumbers::ParseSingle(f.TXT_MaterialDensity.text()), 1.6977f, 1e-4);
        EXPECT_EQ(f.CMB_MaterialDensityUnits.text(), "lbm/ft3");
        f.BTN_Cancel.user().click();
    });
    form.ShowPipeMaterialData(owner, CThermalProperties(5), 0);

    CurveFitConfigurationForm square(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_FALSE(f.BTN_DensityConversion.enabled());
        f.BTN_Cancel.user().click();
    });
    // Geometry 1 is not the cylindrical one, so the button has to be disabled although it belongs
    // to the same kind of window.
    square.ShowPipeMaterialData(owner, CThermalProperties(5), 1);
}

// Every case first clicks OK without a temperature unit, which shows that this check comes before
// those of the range. Then the unit is chosen and the row's limits decide the outcome.
TEST(CurveFitPropertyModes, OkChecksRunInOrder) {
    struct Case {
        const char* max;
        const char* min;
        const char* message;  // null: accepted
        const char* focused;  // the control the user is put on
    } cases[] = {
        {"", "0", "A maximum temperature has not been specified.", "TXT_MaxTemp"},
        {"100", "", "A minimum temperature has not been specified.", "TXT_MinTemp"},
        {"100", "200", "Minimum temperature is greater than the maximum.", "TXT_MinTemp"},
        {"100", "100", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Script, owner and form are new for each row, so that neither a pending expectation nor
        // typed text carries over.
        TestScript script;
        MaterialDialog owner;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& f) {
            script.expectMessage("No temperature units have been selected yet.");
            f.BTN_OK.user().click();
            // An ASSERT, because the next line dereferences the pointer; it leaves only the
            // handler, not the whole test.
            ASSERT_NE(f.activeControl(), nullptr);
            EXPECT_EQ(f.activeControl()->name(), "CMB_TemperatureUnits");
            f.CMB_TemperatureUnits.user().choose("deg. F");
            enterRange(f, c.max, c.min);
            if (c.message) script.expectMessage(c.message);
            f.BTN_OK.user().click();
            if (c.focused) {
                ASSERT_NE(f.activeControl(), nullptr);
                EXPECT_EQ(f.activeControl()->name(), c.focused) << c.message;
            }
            // A refused OK keeps the window open, an accepted one closes it. The refused cases are
            // then cancelled, since the modal call would not end otherwise.
            EXPECT_EQ(f.visible(), c.message != nullptr) << c.max << "/" << c.min;
            if (f.visible()) f.BTN_Cancel.user().click();
        });
        form.ShowPipeMaterialData(owner, CThermalProperties(5), 0);
        // The same table entry predicts the flag: rows with a message end by Cancel, the row
        // without one by OK.
        EXPECT_EQ(form.Cancelled, c.message != nullptr);
    }
}

// Walks one new insulation through the checks in their order, correcting one fault after each
// message until OK is accepted, then opens an existing one for change.
TEST(CurveFitPropertyModes, InsulationNamesDensityAndConductivityAreChecked) {
    // Entry 0 is a filler, because the duplicate search starts at 1 and runs up to NumInsulations.
    PipesState().Insulations.assign(2, CInsulation());
    PipesState().Insulations[1].Name = "Mineral Wool";
    PipesState().NumInsulations = 1;
    TestScript script;
    MaterialDialog owner;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([&script](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Insulation Physical Properties");
        EXPECT_FALSE(f.BTN_DensityConversion.visible());
        EXPECT_EQ(f.LBL_Name.caption(), "Insulation &Name");
        script.expectMessage("No insulation name has been assigned yet.");
        f.BTN_OK.user().click();
        ASSERT_NE(f.activeControl(), nullptr);
        EXPECT_EQ(f.activeControl()->name(), "TXT_Name");
        // Differs from "Mineral Wool" in case only, so it proves that the comparison ignores case.
        f.TXT_Name.user().type("mineral wool");
        script.expectMessage("That insulation name has already been assigned. Cannot accept duplicates.");
        f.BTN_OK.user().click();
        f.TXT_Name.user().type("Glass Fibre");
        f.CMB_TemperatureUnits.user().choose("deg. F");
        enterRange(f, "300", "0");
        // No data or constants have been entered yet, so the conductivity check fails; name, unit
        // and range have passed by now.
        script.expectMessage("All conductivity constants are zero.");
        f.BTN_OK.user().click();
        // Two points, 0.02 at 0 and 0.04 at 200, define a line with slope (0.04 - 0.02) / 200 =
        // 0.0001, which is checked after the window has closed.
        ASSERT_TRUE(f.GRD_Data.user().edit(1, 1, "0"));
        ASSERT_TRUE(f.GRD_Data.user().edit(1, 2, "0.02"));
        ASSERT_TRUE(f.GRD_Data.user().edit(2, 1, "200"));
        ASSERT_TRUE(f.GRD_Data.user().edit(2, 2, "0.04"));
        f.CMB_CurveOrder.user().choose("1");
        f.BTN_PerformCurveFit.user().click();
        // Starts from page 0 so that the later check for page 1 shows that the failed density
        // check itself changed the page.
        f.TAB_Data.setTab(0);
        script.expectMessage("Density not entered.");
        f.BTN_OK.user().click();
        EXPECT_EQ(f.TAB_Data.currentTab(), 1);
        ASSERT_NE(f.activeControl(), nullptr);
        EXPECT_EQ(f.activeControl()->name(), "TXT_MaterialDensity");
        f.TXT_MaterialDensity.user().type("6");
        f.BTN_OK.user().click();
    });
    form.ShowInsulationPropertyData(owner, CInsulation(), 0);
    EXPECT_FALSE(form.Cancelled);
    EXPECT_NEAR(form.Constant(1, 1), 0.0001f, 1e-7);
    ASSERT_EQ(form.RawDataObj.NumDataPoints(), 2);
    // The raw data carries the temperature unit chosen in the window, not just the numbers.
    EXPECT_EQ(form.RawDataObj.XUnits, "deg. F");

    // Changing an insulation may keep its own name.
    CInsulation existing;
    // The same name as entry 1 of the table; only the edit mode of -1 passed below keeps it from
    // being refused as a duplicate.
    existing.Name = "Mineral Wool";
    existing.TemperatureUnits = "deg. F";
    existing.MaxTemp = 300;
    existing.NumCurveFitConsts(1, 1);
    // A constant conductivity of 0.03 is enough to pass the check for zero constants, without any
    // raw data. The density and its unit below satisfy the last check.
    existing.CurveFitConstant(1, 0, 0.03f);
    existing.NumCurveFitConsts(0, 1);
    existing.CurveFitConstant(0, 0, 4.0f);
    existing.PropertyUnits(0, "lbm/ft3");
    CurveFitConfigurationForm change(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Change Insulation Physical Properties");
        EXPECT_EQ(f.TXT_Name.text(), "Mineral Wool");
        f.BTN_OK.user().click();
    });
    change.ShowInsulationPropertyData(owner, existing, -1);
    EXPECT_FALSE(change.Cancelled);
    // PipesState is shared by the tests of the process, so the table is emptied again.
    PipesState().Insulations.clear();
    PipesState().NumInsulations = 0;
}

TEST(CurveFitPropertyModes, UnitChoicesRelabelWithoutTouchingTheCallersMaterial) {
    TestScript script;
    MaterialDialog owner;
    const CThermalProperties stored = storedMaterial();
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        // A new conductivity unit goes straight into the working properties and the heading. The
        // slope stays 0.1 and the status 0, so the choice neither converts nor counts as an edit.
        ASSERT_TRUE(f.GRD_ParameterUnits.user().chooseListItem(1, 1, "W/m-K"));
        EXPECT_EQ(f.GRD_Data.textMatrix(0, 2), "Thermal Conductivity\n(W/m-K)");
        EXPECT_EQ(f.WorkingProperties->PropertyUnits(1), "W/m-K");
        EXPECT_EQ(f.Constant(1, 1), 0.1f);
        EXPECT_EQ(f.ConfigurationStatus, 0);
        // Unlike the conductivity unit, replacing a stored temperature unit sets the status to 1.
        // The limit still reads 500 because the number is not converted.
        f.CMB_TemperatureUnits.user().choose("deg. C");
        EXPECT_EQ(f.ConfigurationStatus, 1);
        EXPECT_EQ(f.TXT_MaxTemp.text(), "500");
        f.BTN_Cancel.user().click();
    });
    form.ShowPipeMaterialData(owner, stored, 0);
    // The window has changed its working copy only, so the caller's units must be the old ones.
    EXPECT_EQ(stored.PropertyUnits(1), "Btu/hr-ft-F");
    EXPECT_EQ(stored.TemperatureUnits, "deg. F");

    // Without a stored temperature unit a new unit is no edit.
    CurveFitConfigurationForm fresh(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        // The working properties have no temperature unit to differ from, so the handler leaves
        // the status at 0.
        f.CMB_TemperatureUnits.user().choose("deg. C");
        EXPECT_EQ(f.ConfigurationStatus, 0);
        f.BTN_Cancel.user().click();
    });
    fresh.ShowPipeMaterialData(owner, CThermalProperties(5), 0);
}

// The conductivity graph's tab stands only for a material whose conductivity curve has constants.
TEST(CurveFitPropertyModes, TheConductivityGraphTabStandsOnlyWithACurve) {
    for (bool stored : {false, true}) {
        // Names the failing variant in the output, since both run through the same expectations.
        SCOPED_TRACE(stored);
        TestScript script;
        MaterialDialog owner;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        script.onModal<CurveFitConfigurationForm>([stored](CurveFitConfigurationForm& f) {
            // Page 1 holds the density and stands with or without a curve; page 3 belongs to no
            // property window.
            EXPECT_TRUE(f.TAB_Data.tab(1).visible);
            EXPECT_EQ(f.TAB_Data.tab(2).visible, stored);
            EXPECT_FALSE(f.TAB_Data.tab(3).visible);
            f.BTN_Cancel.user().click();
        });
        // The stored material brings two conductivity constants, the new one none, and that
        // difference alone decides on page 2.
        form.ShowPipeMaterialData(owner, stored ? storedMaterial() : CThermalProperties(5), 0);
    }
}
