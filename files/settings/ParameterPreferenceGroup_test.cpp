#include "files/settings/ParameterPreferenceGroup.h"

#include "files/Model.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsTestFixture.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"
#include "platform/Locale.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "units/Units.h"
#include "units/UnitsState.h"
#include "model/pipes/PipesState.h"

namespace settings_test {
namespace {

class ParameterGroups : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        PipesModelState().ParameterPrefs = ParameterPreferences{};
        PipesModelState().NewObjectPrefs = NewObjectPreferences{};
        PipesModelState().ParameterPrefs.UnitSystem = 1;
        COMPDATA::LoadDefaultUnitsForAllFamilies(OpenModel());
        COMPDATA::LoadParamPrefDefaults(OpenModel());
    }
    void TearDown() override {
        PipesModelState().ParameterPrefs = ParameterPreferences{};
        PipesModelState().NewObjectPrefs = NewObjectPreferences{};
        SettingsFixture::TearDown();
    }
    Link<ParameterUnitPreferences>::Scoped unitPreferences{&PipesModelState().ParameterPrefs};
};

TEST_F(ParameterGroups, AUnitOfAnotherFamilyFallsBackToTheFamilysDefault) {
    const std::string lengthUnit = Units::GetDefaultUnit(0, 1);
    const std::string secondFamilyDefault = Units::GetDefaultUnit(2, 1);
    std::string preferred;
    for (int family = 0; family < 37; ++family) {
        std::string unit = PipesModelState().ParameterPrefs.PreferredUnits[static_cast<size_t>(family)];
        if (family == 2) unit = lengthUnit;
        preferred += (family ? "," : "") + unit;
    }
    ASSERT_NE(secondFamilyDefault, lengthUnit);
    PipesModelState().ParameterPrefs.PreferredUnits[2] = "changed";
    writeSettings("TITLE\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\nPreferred Units= " + preferred + "\r\n \r\n");
    IOFILES::ReadUnitPreferences(OpenModel(), IOFILES::kSettingsFileOnly);
    EXPECT_EQ(PipesModelState().ParameterPrefs.PreferredUnits[2], secondFamilyDefault);
    EXPECT_EQ(PipesModelState().ParameterPrefs.PreferredUnits[0], lengthUnit);
}

TEST_F(ParameterGroups, PressureAndFlowStayAtOneAndADamagedElevationStopsTheReading) {
    writeSettings("TITLE\r\n[PARAMETER PREFERENCES]\r\nHGL/Pressure= 2\r\nFlow Rate= 2\r\nLoss Model= 3\r\n"
                  "Default Elevation= 12\r\nPipeDesign= 2\r\n \r\n");
    IOFILES::ReadParameterPreferences(OpenModel(), IOFILES::kSettingsFileOnly);
    EXPECT_EQ(PipesModelState().NewObjectPrefs.HGLPressure, 1);
    EXPECT_EQ(PipesModelState().NewObjectPrefs.FlowRate, 1);
    EXPECT_EQ(PipesModelState().ParameterPrefs.LossModel, 3);
    EXPECT_EQ(PipesModelState().ParameterPrefs.PipeDesign, 1.0f);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ParameterGroups, WithoutAParameterSectionThePreferredUnitsAreThoseOfTheUnitSystem) {
    PipesModelState().ParameterPrefs.PreferredUnits[5] = "kept";
    writeSettings("TITLE\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\n \r\n");
    IOFILES::ReadUnitPreferences(OpenModel(), IOFILES::kSettingsFileOnly);
    IOFILES::ReadParameterPreferences(OpenModel(), IOFILES::kSettingsFileOnly);
    EXPECT_EQ(PipesModelState().ParameterPrefs.PreferredUnits[5], Units::GetDefaultUnit(5, 1));
}

TEST_F(ParameterGroups, WrittenUnderACommaLocaleTheGroupsReadBackEqual) {
    platform::ScopedLocale comma({',', '.'});
    writeSettings("TITLE\r\n");
    PipesModelState().ParameterPrefs.LossModel = 4, PipesModelState().ParameterPrefs.DefaultElevation = 12.5f;
    PipesModelState().ParameterPrefs.ElevationSpecified = PipesModelState().NewObjectPrefs.ElevationSpecified = 1;
    PipesModelState().ParameterPrefs.PipeDesign = 1.25f, PipesModelState().ParameterPrefs.PipeDesignLosses = 1.5f, PipesModelState().ParameterPrefs.PipeDesignHeatTransfer = 0.75f;
    PipesModelState().NewObjectPrefs.JctDesign = 1.125f, PipesModelState().NewObjectPrefs.CompressorDesign = 2.5f, PipesModelState().NewObjectPrefs.UseLastPipe = 0;
    PipesModelState().NewObjectPrefs.LastMaterial = "Steel", PipesModelState().NewObjectPrefs.LastSize = "2 inch", PipesModelState().NewObjectPrefs.LastType = "STD";
    PipesModelState().NewObjectPrefs.DefaultMaterial = "Copper";
    PipesModelState().ParameterPrefs.UnitSystem = 2;
    COMPDATA::LoadDefaultUnitsForAllFamilies(OpenModel());
    PipesModelState().ParameterPrefs.DefaultElevationUnits = PipesModelState().ParameterPrefs.PreferredUnits[0];
    const ParameterPreferences parameters = PipesModelState().ParameterPrefs;
    const NewObjectPreferences extra = PipesModelState().NewObjectPrefs;
    ASSERT_TRUE(IOFILES::WriteParameterPreferences(OpenModel()));
    ASSERT_TRUE(IOFILES::WriteUnitPreferences(OpenModel()));
    EXPECT_NE(settingsText().find("Default Elevation= 12.5, "), std::string::npos);

    PipesModelState().ParameterPrefs = ParameterPreferences{};
    PipesModelState().NewObjectPrefs = NewObjectPreferences{};
    IOFILES::ReadUnitPreferences(OpenModel(), IOFILES::kSettingsFileOnly);
    IOFILES::ReadParameterPreferences(OpenModel(), IOFILES::kSettingsFileOnly);
    EXPECT_EQ(PipesModelState().ParameterPrefs.UnitSystem, 2);
    EXPECT_EQ(PipesModelState().ParameterPrefs.PreferredUnits, parameters.PreferredUnits);
    EXPECT_EQ(PipesModelState().ParameterPrefs.DefaultElevation, parameters.DefaultElevation);
    EXPECT_EQ(PipesModelState().ParameterPrefs.DefaultElevationUnits, parameters.DefaultElevationUnits);
    EXPECT_EQ(PipesModelState().ParameterPrefs.LossModel, parameters.LossModel);
    EXPECT_EQ(PipesModelState().ParameterPrefs.ElevationSpecified, 1);
    EXPECT_EQ(PipesModelState().ParameterPrefs.PipeDesignHeatTransfer, parameters.PipeDesignHeatTransfer);
    EXPECT_EQ(PipesModelState().NewObjectPrefs, extra);
}

// The solution control defaults take each model's own preferred pressure and flow types, as its new-object
// preferences hold them when asked.
TEST(ParameterPreferenceTypes, EachAnswersItsOwnModelsNewObjectPreferences) {
    NewObjectPreferences first, second;
    first.HGLPressure = 0, first.FlowRate = 1;
    second.HGLPressure = 1, second.FlowRate = 0;
    const ParameterPreferenceTypes firstTypes{first}, secondTypes{second};
    EXPECT_EQ(firstTypes.PreferredPressureType(), 0);
    EXPECT_EQ(firstTypes.PreferredFlowRateType(), 1);
    EXPECT_EQ(secondTypes.PreferredPressureType(), 1);
    EXPECT_EQ(secondTypes.PreferredFlowRateType(), 0);
    first.FlowRate = 0;
    EXPECT_EQ(firstTypes.PreferredFlowRateType(), 0);
}

}  // namespace
}  // namespace settings_test
