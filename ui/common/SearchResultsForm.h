// The search results window: the caller fills LST_Results (with item data), shows it modally and reads
// Cancelled and the selected entry.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

class SearchResultsForm : public platform::ui::Form {
public:
    SearchResultsForm();

    platform::ui::ListBox LST_Results{this, "LST_Results"};
    platform::ui::CommandButton BTN_Select{this, "BTN_Select"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};

private:
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
};
