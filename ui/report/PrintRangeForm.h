// "Print Range": the first and last page to print from the preview window.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class PrintRangeForm : public platform::ui::Form {
public:
    PrintRangeForm();

    platform::ui::Label LBL_StartPage{this, "LBL_StartPage"};
    platform::ui::ComboBox CMB_StartPage{this, "CMB_StartPage"};
    platform::ui::Label LBL_StopPage{this, "LBL_StopPage"};
    platform::ui::ComboBox CMB_StopPage{this, "CMB_StopPage"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};

    bool Cancelled = false;

    // Both lists 1 to the page count, "From" on the first page and "To" on the last.
    void Fill(int pageCount);

private:
    void startChanged();
    void stopChanged();
    bool moving_ = false;
};
