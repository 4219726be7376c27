// One window for two commands: Duplicate Special duplicates the selection with every number shifted by an
// increment and then applies its options to the duplicates; Increment Numbers shifts the selection's own numbers.
// Both look for a working increment when the chosen one collides with numbers used in any scenario.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/Link.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

// Making a group of the objects selected on the workspace, as the Group Manager window does after asking for a
// name. Without one the Create Group option does nothing.
class GroupFromSelection {
public:
    virtual ~GroupFromSelection() = default;
    virtual void CreateGroupFromSelection() = 0;
};

class DupSpecialForm : public platform::ui::Form {
public:
    explicit DupSpecialForm(Model model);

    platform::ui::CheckBox CHK_Increment{this, "CHK_Increment"};
    platform::ui::Label LBL_Increment{this, "LBL_Increment"};
    platform::ui::ComboBox CMB_Increment{this, "CMB_Increment"};
    platform::ui::CheckBox CHK_CreateGroup{this, "CHK_CreateGroup"};
    platform::ui::CheckBox CHK_HideOutput{this, "CHK_HideOutput"};
    platform::ui::CheckBox CHK_MakeDependentDesignCase{this, "CHK_MakeDependentDesignCase"};
    platform::ui::CheckBox CHK_KeepLinkBasis{this, "CHK_KeepLinkBasis"};
    platform::ui::CheckBox CHK_ClearConstraints{this, "CHK_ClearConstraints"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // Duplicate Special (mode 0) and Increment Numbers (mode 1), each shown modally.
    void ShowDupSpecial();
    void ShowIncrPipeJct();
    int16_t Mode() const { return mode_; }

private:
    void FillIncrementList();
    void okClick();
    int16_t DoDuplicateSpecial();
    int16_t DoIncrementNumbers();
    void conflictMessage(int16_t suggestion, bool duplicating, bool& proceedWithDefaults, bool& cancelled);
    void focusIncrement();
    int16_t mode_ = 0;
    Model model_;
};
