#include "files/settings/ParameterPreferenceGroup.h"

#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsTestFixture.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"
#include "platform/Locale.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "units/Units.h"
#include "model/pipes/PipesState.h"

namespace settings_test {
namespace {

class ParameterGroups : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        PipesState().ParameterPrefs = ParameterPreferences{};
        PipesState().NewObjectPrefs = NewObjectPreferences{};
        PipesState().ParameterPrefs.UnitSystem = 1;
        COMPDATA::LoadDefaultUnitsForAllFamilies();
        COMPDATA::LoadParamPrefDefaults();
    }
    void TearDown() override {
        PipesState().ParameterPrefs = ParameterPreferences{};
        PipesState().NewObjectPrefs = NewObjectPreferences{};
        SettingsFixture::TearDown();
    }
    Link<ParameterUnitPreferences>::Scoped unitPreferences{&PipesState().ParameterPrefs};
};

TEST_F(ParameterGroups, AUnitOfAnotherFamilyFallsBackToTheFamilysDefault) {
    const std::string lengthUnit = Units::GetDefaultUnit(0, 1);
    const std::string secondFamilyDefault = Units::GetDefaultUnit(2, 1);
    std::string preferred;
    for (int family = 0; family < 37; ++family) {
        std::string unit = PipesState().ParameterPrefs.PreferredUnits[static_cast<size_t>(family)];
        if (family == 2) unit = lengthUnit;
        preferred += (family ? "," : "") + unit;
    }
    ASSERT_NE(secondFamilyDefault, lengthUnit);
    PipesState().ParameterPrefs.PreferredUnits[2] = "changed";
    writeSettings("TITLE\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\nPreferred Units= " + preferred + "\r\n \r\n");
    IOFILES::ReadUnitPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(PipesState().ParameterPrefs.PreferredUnits[2], secondFamilyDefault);
    EXPECT_EQ(PipesState().ParameterPrefs.PreferredUnits[0], lengthUnit);
}

TEST_F(ParameterGroups, PressureAndFlowStayAtOneAndADamagedElevationStopsTheReading) {
    writeSettings("TITLE\r\n[PARAMETER PREFERENCES]\r\nHGL/Pressure= 2\r\nFlow Rate= 2\r\nLoss Model= 3\r\n"
                  "Default Elevation= 12\r\nPipeDesign= 2\r\n \r\n");
    IOFILES::ReadParameterPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(PipesState().NewObjectPrefs.HGLPressure, 1);
    EXPECT_EQ(PipesState().NewObjectPrefs.FlowRate, 1);
    EXPECT_EQ(PipesState().ParameterPrefs.LossModel, 3);
    EXPECT_EQ(PipesState().ParameterPrefs.PipeDesign, 1.0f);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ParameterGroups, WithoutAParameterSectionThePreferredUnitsAreThoseOfTheUnitSystem) {
    PipesState().ParameterPrefs.PreferredUnits[5] = "kept";
    writeSettings("TITLE\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\n \r\n");
    IOFILES::ReadUnitPreferences(IOFILES::kSettingsFileOnly);
    IOFILES::ReadParameterPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(PipesState().ParameterPrefs.PreferredUnits[5], Units::GetDefaultUnit(5, 1));
}

TEST_F(ParameterGroups, WrittenUnderACommaLocaleTheGroupsReadBackEqual) {
    platform::ScopedLocale comma({',', '.'});
    writeSettings("TITLE\r\n");
    PipesState().ParameterPrefs.LossModel = 4, PipesState().ParameterPrefs.DefaultElevation = 12.5f;
    PipesState().ParameterPrefs.ElevationSpecified = PipesState().NewObjectPrefs.ElevationSpecified = 1;
    PipesState().ParameterPrefs.PipeDesign = 1.25f, PipesState().ParameterPrefs.PipeDesignLosses = 1.5f, PipesState().ParameterPrefs.PipeDesignHeatTransfer = 0.75f;
    PipesState().NewObjectPrefs.JctDesign = 1.125f, PipesState().NewObjectPrefs.CompressorDesign = 2.5f, PipesState().NewObjectPrefs.UseLastPipe = 0;
    PipesState().NewObjectPrefs.LastMaterial = "Steel", PipesState().NewObjectPrefs.LastSize = "2 inch", PipesState().NewObjectPrefs.LastType = "STD";
    PipesState().NewObjectPrefs.DefaultMaterial = "Copper";
    PipesState().ParameterPrefs.UnitSystem = 2;
    COMPDATA::LoadDefaultUnitsForAllFamilies();
    PipesState().ParameterPrefs.DefaultElevationUnits = PipesState().ParameterPrefs.PreferredUnits[0];
    const ParameterPreferences parameters = PipesState().ParameterPrefs;
    const NewObjectPreferences extra = PipesState().NewObjectPrefs;
    ASSERT_TRUE(IOFILES::WriteParameterPreferences());
    ASSERT_TRUE(IOFILES::WriteUnitPreferences());
    EXPECT_NE(settingsText().find("Default Elevation= 12.5, "), std::string::npos);

    PipesState().ParameterPrefs = ParameterPreferences{};
    PipesState().NewObjectPrefs = NewObjectPreferences{};
    IOFILES::ReadUnitPreferences(IOFILES::kSettingsFileOnly);
    IOFILES::ReadParameterPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(PipesState().ParameterPrefs.UnitSystem, 2);
    EXPECT_EQ(PipesState().ParameterPrefs.PreferredUnits, parameters.PreferredUnits);
    EXPECT_EQ(PipesState().ParameterPrefs.DefaultElevation, parameters.DefaultElevation);
    EXPECT_EQ(PipesState().ParameterPrefs.DefaultElevationUnits, parameters.DefaultElevationUnits);
    EXPECT_EQ(PipesState().ParameterPrefs.LossModel, parameters.LossModel);
    EXPECT_EQ(PipesState().ParameterPrefs.ElevationSpecified, 1);
    EXPECT_EQ(PipesState().ParameterPrefs.PipeDesignHeatTransfer, parameters.PipeDesignHeatTransfer);
    EXPECT_EQ(PipesState().NewObjectPrefs, extra);
}

}  // namespace
}  // namespace settings_test
