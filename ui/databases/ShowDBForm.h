// "Browse Database Content": the sections of one database file shown as text lines, which can be printed.
#pragma once

#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class ShowDBForm : public platform::ui::Form {
public:
    ShowDBForm();

    std::string SelectedFile;

    // Shows the window modally over the owner for one file, without Select Database....
    void ShowPredefinedFile(platform::ui::Form* owner, const std::string& path, const std::string& description);

    platform::ui::Label LBL_DBName{this, "LBL_DBName"};
    platform::ui::Label LBL_DBFileName{this, "LBL_DBFileName"};
    platform::ui::CommandButton BTN_Select{this, "BTN_Select"};
    platform::ui::Label LBL_DBSections{this, "LBL_DBSections"};
    platform::ui::ListBox LST_DBSections{this, "LST_DBSections"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectDB{this, "BTN_SelectDB", {0, 1}};
    platform::ui::CommandButton BTN_Show{this, "BTN_Show"};
    platform::ui::Label LBL_DBItems{this, "LBL_DBItems"};
    platform::ui::ListBox LST_DBItems{this, "LST_DBItems"};
    platform::ui::CommandButton BTN_Print{this, "BTN_Print"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

private:
    void showFile(const std::string& path, const std::string& description);
    void BTN_Select_Click();
    void BTN_Show_Click();
    void BTN_Print_Click();
};
