#include <string>
#include <vector>

#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"
#include "foundation/FoundationState.h"
#include "model/valves/ValveLinks.h"

namespace settings_test {
namespace {

class FakeMenuTools final : public IOFILES::OptionTools {
public:
    void SetToolVisible(int32_t toolId, bool visible) override { visibility.push_back({toolId, visible}); }
    bool IsToolChecked(int32_t toolId) const override { return toolId == 1711 ? highlightChecked : hotSpotChecked; }
    // Like the menu commands: invert the switch, the check mark follows.
    void RunHighlightCommand() override {
        IOFILES::SettingsState().HighlightPrefs.Highlight = !IOFILES::SettingsState().HighlightPrefs.Highlight;
        highlightChecked = IOFILES::SettingsState().HighlightPrefs.Highlight;
    }
    void RunHotSpotCommand() override {
        IOFILES::SettingsState().HighlightPrefs.GraphHotSpot = !IOFILES::SettingsState().HighlightPrefs.GraphHotSpot;
        hotSpotChecked = IOFILES::SettingsState().HighlightPrefs.GraphHotSpot;
    }
    bool highlightChecked = true;
    bool hotSpotChecked = false;
    std::vector<std::pair<int32_t, bool>> visibility;
};

class ValveCurveSwitch final : public SpecialValveCurve {
public:
    bool SpecialValveCurveSwitch() const override { return on; }
    void SetSpecialValveCurveSwitch(bool value) override { on = value; }
    bool on = false;
};

class OptionSectionsFile : public SettingsFixture {
protected:
    void TearDown() override {
        FoundationState().ExeMode = true;
        IOFILES::SettingsState().INIControls = {};
        IOFILES::SettingsState().AdvancedFeatures = {};
        IOFILES::SettingsState().HighlightPrefs = {};
        IOFILES::SettingsState().Language = {};
        SettingsFixture::TearDown();
    }
    FakeMenuTools menu;
    Link<IOFILES::OptionTools>::Scoped menuLink{&menu};
};

TEST_F(OptionSectionsFile, INIControlsReadTheirKeysOrKeepTheDefaults) {
    writeSettings("[Other]\r\nx=1\r\n");
    IOFILES::SettingsState().INIControls.TeeLossType = 9;
    IOFILES::Read_INI_INIControls();
    EXPECT_EQ(IOFILES::SettingsState().INIControls, INIControlsRecord{});
    EXPECT_TRUE(answers->messages.empty());

    writeSettings("[ini controls]\r\nCheckRelaxResistance = 0\r\nEXE_Mode= 0\r\nResistanceTol= 0.5\r\n"
                  "ShowDeveloperMenu= True\r\nMinNormalValue= 1e-12\r\nAlwaysCenterOwner= -1\r\n");
    IOFILES::Read_INI_INIControls();
    EXPECT_FALSE(IOFILES::SettingsState().INIControls.CheckRelaxResistance);
    EXPECT_FALSE(FoundationState().ExeMode);
    EXPECT_FLOAT_EQ(IOFILES::SettingsState().INIControls.ResistanceTol, 0.5f);
    EXPECT_DOUBLE_EQ(IOFILES::SettingsState().INIControls.MinNormalValue, 1e-12);
    EXPECT_TRUE(IOFILES::SettingsState().INIControls.AlwaysCenterOwner);
    EXPECT_EQ(IOFILES::SettingsState().INIControls.TeeLossType, 2);
    EXPECT_EQ(menu.visibility, (std::vector<std::pair<int32_t, bool>>{{2000, true}}));

    writeSettings("[INI Controls]\r\n[Other]\r\nx=1\r\n");
    IOFILES::Read_INI_INIControls();
    EXPECT_EQ(answers->lastMessage(), "Error reading " + IOFILES::SettingsState().SettingsFilePath +
                                          " [INI Controls] section.Stravo default parameters were used.\r\nOpening " +
                                          IOFILES::SettingsState().SettingsFilePath);
}

TEST_F(OptionSectionsFile, HighlightFalseUnchecksItsTool) {
    writeSettings("[Highlight]\r\nHighlight= False\r\nHotSpot= 1\r\n");
    IOFILES::ReadHighlightPreferences();
    EXPECT_FALSE(IOFILES::SettingsState().HighlightPrefs.Highlight);
    EXPECT_FALSE(menu.highlightChecked);
    EXPECT_TRUE(IOFILES::SettingsState().HighlightPrefs.GraphHotSpot);
    EXPECT_TRUE(menu.hotSpotChecked);
    ASSERT_TRUE(IOFILES::WriteHighlightPreferences());
    EXPECT_EQ(settingsText(), "[Highlight]\r\nHighlight= False\r\nHotSpot= -1\r\n \r\n");
}

TEST_F(OptionSectionsFile, LanguageSectionWithoutItsFirstKeyIsRewritten) {
    writeSettings("[Language Preferences]\r\nUser Language File = /x.lng\r\n");
    IOFILES::ReadLanguagePreferences();
    EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 0);
    EXPECT_EQ(settingsText(), "[Language Preferences]\r\nOutput Language=  0\r\nUser Language File = \r\n \r\n");
}

TEST_F(OptionSectionsFile, AUserLanguageWithoutItsFileGivesTheMessageAndLanguageZero) {
    writeSettings("[Language Preferences]\r\nOutput Language= 99\r\n[Other]\r\nx=1\r\n");
    IOFILES::ReadLanguagePreferences();
    EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 0);
    EXPECT_EQ(answers->lastMessage(), "Error reading " + IOFILES::SettingsState().SettingsFilePath +
                                          " language preferences. Stravo default language preferences were used.\r\n"
                                          "Can't find variable name User Language File");

    writeSettings("[Language Preferences]\r\nOutput Language= 3\r\nuser language file= /de.lng \r\n");
    IOFILES::ReadLanguagePreferences();
    EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 3);
    EXPECT_EQ(IOFILES::SettingsState().Language.UserFileName, "/de.lng");
}

TEST_F(OptionSectionsFile, AdvancedFeaturesTurnTheValveCurveOn) {
    ValveCurveSwitch curve;
    Link<SpecialValveCurve>::Scoped link(&curve);
    writeSettings("[Advanced Features]\r\nSpecialValveCurve= True\r\nNusseltCorrelation= 2\r\n");
    IOFILES::ReadAdvancedFeatures();
    EXPECT_TRUE(curve.on);
    EXPECT_TRUE(IOFILES::SettingsState().AdvancedFeatures.SpecialValveCurve);
    EXPECT_EQ(IOFILES::SettingsState().AdvancedFeatures.NusseltCorrelation, 2);
    EXPECT_FALSE(IOFILES::SettingsState().AdvancedFeatures.StaticPressure);
}

TEST_F(OptionSectionsFile, GraphicsServerSettingsGoRoundWithTrueAndFalse) {
    writeSettings("");
    EXPECT_EQ(IOFILES::ReadGraphicsServerSettings(), GraphicsServerSettings{});
    const GraphicsServerSettings written{false, "/pic.wmf", 3};
    ASSERT_TRUE(IOFILES::WriteGraphicsServerSettings(written));
    EXPECT_EQ(settingsText(), "[Graphics Server]\r\nPromptState= False\r\nLastFileName= /pic.wmf\r\nActionToTake= 3\r\n \r\n");
    EXPECT_EQ(IOFILES::ReadGraphicsServerSettings(), written);
}

}  // namespace
}  // namespace settings_test
