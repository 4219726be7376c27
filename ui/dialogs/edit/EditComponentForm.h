// The "Component Database" window: the user's junction components of one connected database in a tree by
// junction type, edited in their type's dialog, renamed or deleted; every change is written to the file at once.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

class EditComponentForm : public platform::ui::Form {
public:
    explicit EditComponentForm(Model model);

    platform::ui::Label LBL_DataBase{this, "LBL_DataBase"};
    platform::ui::ComboBox CMB_DataBase{this, "CMB_DataBase"};
    platform::ui::Label LBL_JunctionTypes{this, "LBL_JunctionTypes"};
    platform::ui::TreeView TVW_JunctionTypes{this, "TVW_JunctionTypes"};
    platform::ui::Image IMG_Junction{this, "IMG_Junction"};
    platform::ui::CommandButton BTN_EditData{this, "BTN_EditData"};
    platform::ui::CommandButton BTN_ChangeName{this, "BTN_ChangeName"};
    platform::ui::CommandButton BTN_DeleteSelected{this, "BTN_DeleteSelected"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};

    // The tree rebuilt for the chosen database.
    void RefreshTree();
    // The chosen database's position among the connected databases; 0 when none.
    int16_t ChosenDatabase() const;

    // The main window's database command: the window modally over the main window; afterwards, with the
    // Workspace active, undo and redo cleared and the edit menus updated.
    static void ShowForm(const Model& model);

private:
    Model model_;
    void Form_Load();
    void TVW_JunctionTypes_NodeClick();
    void BTN_EditData_Click();
    void BTN_ChangeName_Click();
    void BTN_DeleteSelected_Click();
    // The library position of the selected component node; 0 for a type node or none.
    int16_t selectedComponent() const;
    void releaseScratchJunction();

    bool loading_ = false;
};
