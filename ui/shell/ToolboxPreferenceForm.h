// "Toolbox Preferences": which junction tools the workspace toolbox holds, in which order, with which icon variant
// and rotation. Drags only move the images' places (their tags) until OK or Set As Default collects them into the
// toolbox record; Cancel and the close box put back the copy taken on opening.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/Model.h"
#include "files/settings/ToolboxPreferences.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

class ToolboxPreferenceForm : public platform::ui::Form {
public:
    // The model whose junctions take the icons chosen.
    explicit ToolboxPreferenceForm(Model model);

    platform::ui::Label LBL_CurrentToolbox{this, "LBL_CurrentToolbox"};
    platform::ui::PictureBox PIC_CurrentToolbox{this, "PIC_CurrentToolbox"};
    platform::ui::Label LBL_UnusedTools{this, "LBL_UnusedTools"};
    platform::ui::PictureBox PIC_UnusedTools{this, "PIC_UnusedTools"};
    // One image per offered junction type in each area, by type code; element 0 is the design-time model.
    platform::ui::ControlArray<platform::ui::Image> IMG_Current{this, "IMG_Current"};
    platform::ui::ControlArray<platform::ui::Image> IMG_Unused{this, "IMG_Unused"};
    platform::ui::Frame FRM_Icon{this, "FRM_Icon"};
    platform::ui::Image IMG_Icon{this, "IMG_Icon"};
    platform::ui::CommandButton BTN_ChangeIcon{this, "BTN_ChangeIcon"};
    platform::ui::CommandButton BTN_Rotate{this, "BTN_Rotate"};
    platform::ui::CheckBox CHK_JunctionsSame{this, "CHK_JunctionsSame"};
    platform::ui::CheckBox CHK_DB{this, "CHK_DB"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_AppDefaults{this, "BTN_AppDefaults"};
    platform::ui::CommandButton BTN_SetAsDefault{this, "BTN_SetAsDefault"};
    platform::ui::CommandButton BTN_UserDefaults{this, "BTN_UserDefaults"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::Image IMG_NoDrop{this, "IMG_NoDrop"};

    static constexpr int16_t kTypes = 27;

    // The place of a type in the current toolbox (its current image's tag), 0 when it is not there.
    int16_t CurrentPlace(int16_t jctType);
    // The place of a type in the unused list, 0 when it is not there.
    int16_t UnusedPlace(int16_t jctType);
    // The types of the current toolbox in place order.
    std::vector<int16_t> CurrentOrder();
    std::vector<int16_t> UnusedOrder();

    void ShowToolboxLayout(bool withDatabaseBox);
    void CollectToolboxLayout();
    void ApplyIconsToWorkspace();
    static int16_t CountOfferedTools();
    static int16_t CountToolboxTools();

private:
    void Form_Load();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_AppDefaults_Click();
    void BTN_UserDefaults_Click();
    void BTN_SetAsDefault_Click();
    void BTN_ChangeIcon_Click();
    void BTN_Rotate_Click();
    void currentPressed(int16_t jctType);
    void dropOnUnused(platform::ui::Control* source);
    void dropOnCurrentArea(platform::ui::Control* source);
    void dropOnCurrentTool(platform::ui::Control* source, int16_t target);
    // The dragged tool's type and whether it came from the current toolbox; 0 for anything else.
    int16_t draggedType(const platform::ui::Control* source, bool& fromCurrent);
    void removeFromCurrent(int16_t jctType);
    void removeFromUnused(int16_t jctType);
    void layOutArea(platform::ui::ControlArray<platform::ui::Image>& images, platform::ui::PictureBox& area);
    void loadToolPicture(int16_t jctType);
    void uncheckDatabase();
    void focusOK();
    static int16_t tagOf(const platform::ui::Control& control);

    std::array<ToolboxTool, kTypes + 1> saved_{};
    bool savedShortcutButton_ = true;
    bool savedShortcutLabel_ = true;
    int16_t currentCount_ = 0;
    int16_t unusedCount_ = 0;
    int16_t selectedType_ = 0;
    int16_t rotation_ = 0;
    int iconSize_ = 480;  // twips
    Model model_;
};
