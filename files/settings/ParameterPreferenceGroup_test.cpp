/*
 * Runs the parameter and unit groups against a settings file and a model that belongs to the test.
 * Tests write section text or set preferences, call the readers and compare what the model then
 * holds; where both groups are read, the units go first. The last test needs no file and checks
 * that ParameterPreferenceTypes answers from the preferences it was given.
 */
#include "files/settings/ParameterPreferenceGroup.h"

#include "files/Model.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsTestFixture.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"
#include "platform/Locale.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsState.h"
#include "model/pipes/PipesState.h"

namespace settings_test {
namespace {

class ParameterGroups : public SettingsFixture {
protected:
    // Each step feeds the next: the families must exist before a default unit can be looked up,
    // the unit system must be set before the default units are loaded, and the length unit must be
    // there before the parameter defaults copy it for the elevation.
    void SetUp() override {
        SettingsFixture::SetUp();
        Units::BuildUnitFamilies(own.pieces.Units);
        model.ParameterPrefs() = ParameterPreferences{};
        model.NewObjectPrefs() = NewObjectPreferences{};
        model.ParameterPrefs().UnitSystem = 1;
        COMPDATA::LoadDefaultUnitsForAllFamilies(model);
        COMPDATA::LoadParamPrefDefaults(model);
    }
    void TearDown() override {
        model.ParameterPrefs() = ParameterPreferences{};
        model.NewObjectPrefs() = NewObjectPreferences{};
        SettingsFixture::TearDown();
    }
    // The preferences read and written are a model's of the test's own: a group that read the open model's
    // preferences instead would leave these as they were.
    testsupport::ModelOfItsOwn own;
    const Model model = own.model;
    // Points at the preferences inside this model, so it has to be declared after own and model
    // and is released before them.
    Link<ParameterUnitPreferences>::Scoped unitPreferences{&model.ParameterPrefs()};
};

TEST_F(ParameterGroups, AUnitOfAnotherFamilyFallsBackToTheFamilysDefault) {
    const std::string lengthUnit = Units::GetDefaultUnit(0, 1);
    const std::string secondFamilyDefault = Units::GetDefaultUnit(2, 1);
    std::string preferred;
    // Builds a complete line so that each unit stays at its family's position; just the field of
    // family 2 is swapped for a length unit.
    for (int family = 0; family < 37; ++family) {
        std::string unit = model.ParameterPrefs().PreferredUnits[static_cast<size_t>(family)];
        if (family == 2) unit = lengthUnit;
        preferred += (family ? "," : "") + unit;
    }
    // If the two defaults were the same text, the swap would change nothing and the test could not
    // fail.
    ASSERT_NE(secondFamilyDefault, lengthUnit);
    // A unit text that is neither expected value, so a reading that did nothing would be noticed.
    model.ParameterPrefs().PreferredUnits[2] = "changed";
    writeSettings("TITLE\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\nPreferred Units= " + preferred + "\r\n \r\n");
    IOFILES::ReadUnitPreferences(model, IOFILES::kSettingsFileOnly);
    EXPECT_EQ(model.ParameterPrefs().PreferredUnits[2], secondFamilyDefault);
    // The same text is valid for family 0 and stays there, which shows that a unit is judged by
    // its family.
    EXPECT_EQ(model.ParameterPrefs().PreferredUnits[0], lengthUnit);
}

TEST_F(ParameterGroups, PressureAndFlowStayAtOneAndADamagedElevationStopsTheReading) {
    // "Default Elevation= 12" has no unit, so the reading stops there. Loss Model comes before it
    // and becomes 3; PipeDesign= 2 comes after it and is not reached, so the default of 1 remains.
    // The two values of 2 at the top are read but replaced by 1.
    writeSettings("TITLE\r\n[PARAMETER PREFERENCES]\r\nHGL/Pressure= 2\r\nFlow Rate= 2\r\nLoss Model= 3\r\n"
                  "Default Elevation= 12\r\nPipeDesign= 2\r\n \r\n");
    IOFILES::ReadParameterPreferences(model, IOFILES::kSettingsFileOnly);
    EXPECT_EQ(model.NewObjectPrefs().HGLPressure, 1);
    EXPECT_EQ(model.NewObjectPrefs().FlowRate, 1);
    EXPECT_EQ(model.ParameterPrefs().LossModel, 3);
    EXPECT_EQ(model.ParameterPrefs().PipeDesign, 1.0f);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ParameterGroups, WithoutAParameterSectionThePreferredUnitsAreThoseOfTheUnitSystem) {
    // A marker no family would offer: it has to disappear, although the file has neither a
    // "Preferred Units" line nor a parameter section. The unit reading puts in the defaults of
    // system 1, and the fallback of the parameter reading loads them again.
    model.ParameterPrefs().PreferredUnits[5] = "kept";
    writeSettings("TITLE\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\n \r\n");
    IOFILES::ReadUnitPreferences(model, IOFILES::kSettingsFileOnly);
    IOFILES::ReadParameterPreferences(model, IOFILES::kSettingsFileOnly);
    EXPECT_EQ(model.ParameterPrefs().PreferredUnits[5], Units::GetDefaultUnit(5, 1));
}

TEST_F(ParameterGroups, WrittenUnderACommaLocaleTheGroupsReadBackEqual) {
    platform::ScopedLocale comma({',', '.'});
    writeSettings("TITLE\r\n");
    // The fractions here and below, such as 12.5 and 1.125, are exact in binary, so the results
    // can be compared for equality. They also have decimals, so a decimal comma in the file would
    // show.
    model.ParameterPrefs().LossModel = 4, model.ParameterPrefs().DefaultElevation = 12.5f;
    model.ParameterPrefs().ElevationSpecified = model.NewObjectPrefs().ElevationSpecified = 1;
    model.ParameterPrefs().PipeDesign = 1.25f, model.ParameterPrefs().PipeDesignLosses = 1.5f, model.ParameterPrefs().PipeDesignHeatTransfer = 0.75f;
    model.NewObjectPrefs().JctDesign = 1.125f, model.NewObjectPrefs().CompressorDesign = 2.5f, model.NewObjectPrefs().UseLastPipe = 0;
    model.NewObjectPrefs().LastMaterial = "Steel", model.NewObjectPrefs().LastSize = "2 inch", model.NewObjectPrefs().LastType = "STD";
    model.NewObjectPrefs().DefaultMaterial = "Copper";
    model.ParameterPrefs().UnitSystem = 2;
    // Must follow the change of the unit system, and the elevation unit must follow this call, or
    // the model would mix units of systems 1 and 2.
    COMPDATA::LoadDefaultUnitsForAllFamilies(model);
    model.ParameterPrefs().DefaultElevationUnits = model.ParameterPrefs().PreferredUnits[0];
    const ParameterPreferences parameters = model.ParameterPrefs();
    const NewObjectPreferences extra = model.NewObjectPrefs();
    ASSERT_TRUE(IOFILES::WriteParameterPreferences(model));
    ASSERT_TRUE(IOFILES::WriteUnitPreferences(model));
    // The comma after the number separates value and unit; the number itself keeps its point under
    // the comma locale.
    EXPECT_NE(settingsText().find("Default Elevation= 12.5, "), std::string::npos);

    // Wipes both structures after copies were taken, so the values compared below have to come
    // from the file.
    model.ParameterPrefs() = ParameterPreferences{};
    model.NewObjectPrefs() = NewObjectPreferences{};
    IOFILES::ReadUnitPreferences(model, IOFILES::kSettingsFileOnly);
    IOFILES::ReadParameterPreferences(model, IOFILES::kSettingsFileOnly);
    EXPECT_EQ(model.ParameterPrefs().UnitSystem, 2);
    EXPECT_EQ(model.ParameterPrefs().PreferredUnits, parameters.PreferredUnits);
    EXPECT_EQ(model.ParameterPrefs().DefaultElevation, parameters.DefaultElevation);
    EXPECT_EQ(model.ParameterPrefs().DefaultElevationUnits, parameters.DefaultElevationUnits);
    EXPECT_EQ(model.ParameterPrefs().LossModel, parameters.LossModel);
    EXPECT_EQ(model.ParameterPrefs().ElevationSpecified, 1);
    EXPECT_EQ(model.ParameterPrefs().PipeDesignHeatTransfer, parameters.PipeDesignHeatTransfer);
    // The whole structure can be compared because HGLPressure and FlowRate were already 1 from
    // SetUp(), the value the reader forces.
    EXPECT_EQ(model.NewObjectPrefs(), extra);
}

// The solution control defaults take each model's own preferred pressure and flow types, as its new-object
// preferences hold them when asked.
TEST(ParameterPreferenceTypes, EachAnswersItsOwnModelsNewObjectPreferences) {
    // The values are opposed, 0 and 1 against 1 and 0, so mixing up either the two models or the
    // two types fails.
    NewObjectPreferences first, second;
    first.HGLPressure = 0, first.FlowRate = 1;
    second.HGLPressure = 1, second.FlowRate = 0;
    const ParameterPreferenceTypes firstTypes{first}, secondTypes{second};
    EXPECT_EQ(firstTypes.PreferredPressureType(), 0);
    EXPECT_EQ(firstTypes.PreferredFlowRateType(), 1);
    EXPECT_EQ(secondTypes.PreferredPressureType(), 1);
    EXPECT_EQ(secondTypes.PreferredFlowRateType(), 0);
    // Changed after firstTypes was built: the new answer shows that it looks at the preferences
    // and holds no copy.
    first.FlowRate = 0;
    EXPECT_EQ(firstTypes.PreferredFlowRateType(), 0);
}

}  // namespace
}  // namespace settings_test
