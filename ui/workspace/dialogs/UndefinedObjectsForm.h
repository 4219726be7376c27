// The Undefined Objects window: the pipes and junctions whose data are not complete, the items each still lacks,
// the object found on the workspace, and the whole list copied or saved as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class UndefinedObjectsForm : public platform::ui::Form {
public:
    explicit UndefinedObjectsForm(Model model);

    platform::ui::Label LBL_UndefinedPipes{this, "LBL_UndefinedPipes"};
    platform::ui::ListBox LST_UndefinedPipes{this, "LST_UndefinedPipes"};
    platform::ui::Label LBL_UndefinedJunctions{this, "LBL_UndefinedJunctions"};
    platform::ui::ListBox LST_UndefinedJunctions{this, "LST_UndefinedJunctions"};
    platform::ui::Label LBL_UndefinedProperties{this, "LBL_UndefinedProperties"};
    platform::ui::ListBox LST_UndefinedProperties{this, "LST_UndefinedProperties"};
    platform::ui::CommandButton BTN_Find{this, "BTN_Find"};
    platform::ui::CommandButton BTN_Copy{this, "BTN_Copy"};
    platform::ui::CommandButton BTN_Save{this, "BTN_Save"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // The text Copy All Data puts on the clipboard: each undefined object with its undefined items.
    std::string AllDataText() const;

private:
    void fillLists();
    void pipeChosen();
    void jctChosen();
    void find();
    void copyAll();
    void saveAll();
    void emptyPropertiesWhenNothingChosen();
    // The object's undefined items (names only, trimmed, at most 100), evaluated afresh.
    std::vector<std::string> undefinedItems(bool pipe, int16_t index) const;
    // Every listed object as its number-and-name line followed by its items.
    std::vector<std::pair<std::string, std::vector<std::string>>> listedObjects() const;
    Model model_;
};
