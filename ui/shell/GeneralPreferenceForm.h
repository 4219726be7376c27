// "General Preferences": auto-save and backups, opening models with scenarios, confirmations, the tip of the day,
// the size of data tables, the status bar, the curve-fit button's flashing and the three folder lists. It edits
// the global record in place; Cancel puts back the copy taken on opening.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "files/settings/GeneralPreferences.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

class GeneralPreferenceForm : public platform::ui::Form {
public:
    GeneralPreferenceForm();

    platform::ui::TabDialog SSTab{this, "SSTab", 4};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3}};

    platform::ui::Frame FRM_AutoSave{this, "FRM_AutoSave"};
    platform::ui::CheckBox CHK_AutoSave{this, "CHK_AutoSave"};
    platform::ui::Label LBL_SaveEvery{this, "LBL_SaveEvery"};
    platform::ui::ComboBox CMB_AutoSaveTime{this, "CMB_AutoSaveTime"};
    platform::ui::Label LBL_Minutes{this, "LBL_Minutes"};
    platform::ui::Label LBL_Backups{this, "LBL_Backups"};
    platform::ui::ComboBox CMB_NumberOfBackups{this, "CMB_NumberOfBackups"};
    platform::ui::Frame FRM_Scenarios{this, "FRM_Scenarios"};
    platform::ui::CheckBox CHK_SaveLastScenario{this, "CHK_SaveLastScenario"};
    platform::ui::CheckBox CHK_PromptForScenario{this, "CHK_PromptForScenario"};
    platform::ui::Frame FRM_Confirmations{this, "FRM_Confirmations"};
    platform::ui::CheckBox CHK_ConfirmClear{this, "CHK_ConfirmClear"};
    platform::ui::Frame FRM_Tips{this, "FRM_Tips"};
    platform::ui::CheckBox CHK_TipAtStartUp{this, "CHK_TipAtStartUp"};
    platform::ui::CommandButton BTN_ShowTips{this, "BTN_ShowTips"};
    platform::ui::Frame FRM_DataPoints{this, "FRM_DataPoints"};
    platform::ui::Label LBL_MaxDataPoints{this, "LBL_MaxDataPoints"};
    platform::ui::TextBox TXT_MaxDataPoints{this, "TXT_MaxDataPoints"};
    platform::ui::CheckBox CHK_Flash{this, "CHK_Flash"};
    platform::ui::Frame FRM_Flashes{this, "FRM_Flashes"};
    platform::ui::Label LBL_NumFlashes{this, "LBL_NumFlashes"};
    platform::ui::TextBox TXT_NumFlashes{this, "TXT_NumFlashes"};
    platform::ui::CheckBox CHK_ShowStatusBar{this, "CHK_ShowStatusBar"};
    platform::ui::Frame FRM_StatusBar{this, "FRM_StatusBar"};
    platform::ui::CheckBox CHK_StatusBarObjectInfo{this, "CHK_StatusBarObjectInfo"};
    platform::ui::CheckBox CHK_StatusBarChecklistInfo{this, "CHK_StatusBarChecklistInfo"};
    platform::ui::Frame FRM_Extrapolate{this, "FRM_Extrapolate"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Extrapolate{this, "OPT_Extrapolate", {0, 1}};

    // The folder lists by tab: 0 default model folders, 1 database search locations, 2 backup locations.
    platform::ui::ControlArray<platform::ui::ListBox> LST_Folders{this, "LST_Folders", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_AddFolder{this, "BTN_AddFolder", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_DeleteFolder{this, "BTN_DeleteFolder", {0, 1, 2}};
    platform::ui::Label LBL_BackupInfo{this, "LBL_BackupInfo"};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_AppDefaults{this, "BTN_AppDefaults"};
    platform::ui::CommandButton BTN_SetAsDefault{this, "BTN_SetAsDefault"};
    platform::ui::CommandButton BTN_UserDefaults{this, "BTN_UserDefaults"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // -1 once Cancel was pressed.
    int16_t Cancelled = 0;

    void LoadControls();
    // Collects the controls into the record and applies the auto-save choice.
    void CollectControls();
    // Makes the selected default folder current; false (after the warning) when it cannot be.
    bool CheckDefaultFolder();

private:
    void Form_Load();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_AppDefaults_Click();
    void BTN_UserDefaults_Click();
    void BTN_SetAsDefault_Click();
    void BTN_ShowTips_Click();
    void autoSaveClicked();
    void saveLastScenarioClicked();
    void statusBarClicked();
    // The two status-bar boxes as they stood when the bar was unticked; none before that in this window.
    std::optional<std::pair<bool, bool>> statusBarItemsBefore_;
    void flashClicked();
    void maxDataPointsLeft();
    void addFolder(int list);
    void deleteFolder(int list);

    GeneralPreferencesRecord saved_;
    int tipBoxOnOpening_ = 0;
};
