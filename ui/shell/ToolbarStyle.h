// How the command bar and the workspace show their tools: the text style of toolbar buttons and the tooltips of
// the toolbars, the workspace toolbox and the junction icons; and the "Toolbar Style and Tooltips" window.
#pragma once

#include <cstdint>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ToolbarMod {

// Every tool outside the menu bands takes the style of ToolbarsTextStyle, but tools with a negative tag and labels.
void ApplyToolbarTextStyle();
void ApplyToolbarTooltips();
void ApplyToolboxTooltips();
void ApplyJunctionTooltips();

}  // namespace ToolbarMod

class ToolbarForm : public platform::ui::Form {
public:
    ToolbarForm();

    platform::ui::Frame FRM_Style{this, "FRM_Style"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_IconDisplayType{this, "OPT_IconDisplayType", {0, 1, 2, 3}};
    platform::ui::Frame FRM_Tooltips{this, "FRM_Tooltips"};
    platform::ui::CheckBox CHK_TooltipsToolbar{this, "CHK_TooltipsToolbar"};
    platform::ui::CheckBox CHK_TooltipsToolbox{this, "CHK_TooltipsToolbox"};
    platform::ui::CheckBox CHK_TooltipsJunctions{this, "CHK_TooltipsJunctions"};
    platform::ui::Frame FRM_MainMenu{this, "FRM_MainMenu"};
    platform::ui::CheckBox CHK_DockableMainMenu{this, "CHK_DockableMainMenu"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_SetDefault{this, "BTN_SetDefault"};

    // The dialog's choices into the main window's five settings, each only where it differs.
    void StoreSettings();

private:
    void Form_Load();
    void BTN_SetDefault_Click();
    int16_t chosenStyle();
};
