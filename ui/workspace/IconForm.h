// "Change Icon": the grid of a junction type's icon variants, from which a junction dialog's user picks one.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>
#include <vector>

class IconForm : public platform::ui::Form {
public:
    IconForm();

    platform::ui::Grid GRD_Icon{this, "GRD_Icon"};
    platform::ui::Image IMG_Icon{this, "IMG_Icon"};
    platform::ui::Label LBL_JctType{this, "LBL_JctType"};
    platform::ui::Label LBL_JunctionType{this, "LBL_JunctionType"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_AppDefaults{this, "BTN_AppDefaults"};
    platform::ui::CommandButton BTN_UserDefault{this, "BTN_UserDefault"};
    platform::ui::CommandButton BTN_SaveAsDefaults{this, "BTN_SaveAsDefaults"};

    void LoadIcons();
    int16_t JunctionType() const { return jctType_; }
    void JunctionType(int16_t jctType);
    // The chosen icon's key (type, variant, rotation 0, small set) as text.
    const std::string& IconChoice() const { return iconChoice_; }
    void IconChoice(const std::string& key) { iconChoice_ = key; }
    int NumIcons() const { return numIcons_; }

private:
    void GRD_Icon_Click();
    // Places the controls around the grid of icons of `side` twips.
    void arrange(int side);
    void selectCell(int n);

    int16_t jctType_ = 0;
    std::string iconChoice_;
    int numIcons_ = 0;
    std::vector<std::string> keys_;
};
