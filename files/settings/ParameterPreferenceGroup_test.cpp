#include "files/settings/ParameterPreferenceGroup.h"

#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsTestFixture.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"
#include "platform/Locale.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "units/Units.h"

namespace settings_test {
namespace {

class ParameterGroups : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        ParameterPrefs = ParameterPreferences{};
        NewObjectPrefs = NewObjectPreferences{};
        ParameterPrefs.UnitSystem = 1;
        COMPDATA::LoadDefaultUnitsForAllFamilies();
        COMPDATA::LoadParamPrefDefaults();
    }
    void TearDown() override {
        ParameterPrefs = ParameterPreferences{};
        NewObjectPrefs = NewObjectPreferences{};
        SettingsFixture::TearDown();
    }
    Link<ParameterUnitPreferences>::Scoped unitPreferences{&ParameterPrefs};
};

TEST_F(ParameterGroups, AUnitOfAnotherFamilyFallsBackToTheFamilysDefault) {
    const std::string lengthUnit = Units::GetDefaultUnit(0, 1);
    const std::string secondFamilyDefault = Units::GetDefaultUnit(2, 1);
    std::string preferred;
    for (int family = 0; family < 37; ++family) {
        std::string unit = ParameterPrefs.PreferredUnits[static_cast<size_t>(family)];
        if (family == 2) unit = lengthUnit;
        preferred += (family ? "," : "") + unit;
    }
    ASSERT_NE(secondFamilyDefault, lengthUnit);
    ParameterPrefs.PreferredUnits[2] = "changed";
    writeSettings("TITLE\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\nPreferred Units= " + preferred + "\r\n \r\n");
    IOFILES::ReadUnitPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(ParameterPrefs.PreferredUnits[2], secondFamilyDefault);
    EXPECT_EQ(ParameterPrefs.PreferredUnits[0], lengthUnit);
}

TEST_F(ParameterGroups, PressureAndFlowStayAtOneAndADamagedElevationStopsTheReading) {
    writeSettings("TITLE\r\n[PARAMETER PREFERENCES]\r\nHGL/Pressure= 2\r\nFlow Rate= 2\r\nLoss Model= 3\r\n"
                  "Default Elevation= 12\r\nPipeDesign= 2\r\n \r\n");
    IOFILES::ReadParameterPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(NewObjectPrefs.HGLPressure, 1);
    EXPECT_EQ(NewObjectPrefs.FlowRate, 1);
    EXPECT_EQ(ParameterPrefs.LossModel, 3);
    EXPECT_EQ(ParameterPrefs.PipeDesign, 1.0f);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ParameterGroups, WithoutAParameterSectionThePreferredUnitsAreThoseOfTheUnitSystem) {
    ParameterPrefs.PreferredUnits[5] = "kept";
    writeSettings("TITLE\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\n \r\n");
    IOFILES::ReadUnitPreferences(IOFILES::kSettingsFileOnly);
    IOFILES::ReadParameterPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(ParameterPrefs.PreferredUnits[5], Units::GetDefaultUnit(5, 1));
}

TEST_F(ParameterGroups, WrittenUnderACommaLocaleTheGroupsReadBackEqual) {
    platform::ScopedLocale comma({',', '.'});
    writeSettings("TITLE\r\n");
    ParameterPrefs.LossModel = 4, ParameterPrefs.DefaultElevation = 12.5f;
    ParameterPrefs.ElevationSpecified = NewObjectPrefs.ElevationSpecified = 1;
    ParameterPrefs.PipeDesign = 1.25f, ParameterPrefs.PipeDesignLosses = 1.5f, ParameterPrefs.PipeDesignHeatTransfer = 0.75f;
    NewObjectPrefs.JctDesign = 1.125f, NewObjectPrefs.CompressorDesign = 2.5f, NewObjectPrefs.UseLastPipe = 0;
    NewObjectPrefs.LastMaterial = "Steel", NewObjectPrefs.LastSize = "2 inch", NewObjectPrefs.LastType = "STD";
    NewObjectPrefs.DefaultMaterial = "Copper";
    ParameterPrefs.UnitSystem = 2;
    COMPDATA::LoadDefaultUnitsForAllFamilies();
    ParameterPrefs.DefaultElevationUnits = ParameterPrefs.PreferredUnits[0];
    const ParameterPreferences parameters = ParameterPrefs;
    const NewObjectPreferences extra = NewObjectPrefs;
    ASSERT_TRUE(IOFILES::WriteParameterPreferences());
    ASSERT_TRUE(IOFILES::WriteUnitPreferences());
    EXPECT_NE(settingsText().find("Default Elevation= 12.5, "), std::string::npos);

    ParameterPrefs = ParameterPreferences{};
    NewObjectPrefs = NewObjectPreferences{};
    IOFILES::ReadUnitPreferences(IOFILES::kSettingsFileOnly);
    IOFILES::ReadParameterPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(ParameterPrefs.UnitSystem, 2);
    EXPECT_EQ(ParameterPrefs.PreferredUnits, parameters.PreferredUnits);
    EXPECT_EQ(ParameterPrefs.DefaultElevation, parameters.DefaultElevation);
    EXPECT_EQ(ParameterPrefs.DefaultElevationUnits, parameters.DefaultElevationUnits);
    EXPECT_EQ(ParameterPrefs.LossModel, parameters.LossModel);
    EXPECT_EQ(ParameterPrefs.ElevationSpecified, 1);
    EXPECT_EQ(ParameterPrefs.PipeDesignHeatTransfer, parameters.PipeDesignHeatTransfer);
    EXPECT_EQ(NewObjectPrefs, extra);
}

}  // namespace
}  // namespace settings_test
