// The window that saves one junction of the model (the reference junction) as a named component in a connected
// engineering database that the user may change, so that other junctions and models can take its data from there.
#pragma once

#include <cstdint>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class DataAddForm : public platform::ui::Form {
public:
    explicit DataAddForm(Model model);

    // The reference junction's index in the junction array; the caller sets it before loading the window.
    int16_t ReferenceJct = 0;

    platform::ui::Label LBL_DataBase{this, "LBL_DataBase"};
    platform::ui::ComboBox CMB_DataBase{this, "CMB_DataBase"};
    platform::ui::Label LBL_Name{this, "LBL_Name"};
    platform::ui::TextBox TXT_Name{this, "TXT_Name"};
    platform::ui::Frame FRM_Reference{this, "FRM_Reference"};
    platform::ui::Label LBL_JctType{this, "LBL_JctType"};
    platform::ui::Label LBL_JctNumber{this, "LBL_JctNumber"};
    platform::ui::Label LBL_JctName{this, "LBL_JctName"};
    platform::ui::Label LBL_ExistingComponents{this, "LBL_ExistingComponents"};
    platform::ui::ListBox LST_ExistingComponents{this, "LST_ExistingComponents"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

private:
    Model model_;
    void Form_Load();
    void CMB_DataBase_Click();
    void BTN_OK_Click();

    bool filling_ = false;
};
