// The Duct Sizes dialog: a type and a grid of widths and heights from which catalog ducts are added to a range
// set. The caller reads the boxes after the dialog was hidden and unloads it.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

namespace Units {
struct UnitsModelModuleState;
}

class DuctSizeForm : public platform::ui::Form {
public:
    explicit DuctSizeForm(const Units::UnitsModelModuleState& units);

    bool Cancelled = false;

    platform::ui::Label LBL_Schedule{this, "LBL_Schedule"};
    platform::ui::ComboBox CMB_Schedule{this, "CMB_Schedule"};
    platform::ui::Frame FRM_Width{this, "FRM_Width"};
    platform::ui::TextBox TXT_MaxWidth{this, "TXT_MaxWidth"};
    platform::ui::TextBox TXT_MinWidth{this, "TXT_MinWidth"};
    platform::ui::TextBox TXT_IncrWidth{this, "TXT_IncrWidth"};
    platform::ui::Frame FRM_Height{this, "FRM_Height"};
    platform::ui::TextBox TXT_MaxHeight{this, "TXT_MaxHeight"};
    platform::ui::TextBox TXT_MinHeight{this, "TXT_MinHeight"};
    platform::ui::TextBox TXT_IncrHeight{this, "TXT_IncrHeight"};
    // The captions of the boxes: maximum, minimum and increment of the width, then of the height.
    platform::ui::ControlArray<platform::ui::Label> LBL_Range{this, "LBL_Range", {0, 1, 2, 3, 4, 5}};
    platform::ui::Label LBL_Units{this, "LBL_Units"};
    platform::ui::ComboBox CMB_Units{this, "CMB_Units"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // The six boxes as lengths in the one unit list, each held to its own range: the maximum, the minimum and the
    // increment of the width, then of the height (the increments' upper bounds follow the maxima when checked).
    enum { kMax, kMin, kIncrement };
    NumberWithUnits Width[3]{
        {LBL_Range[0], TXT_MaxWidth, CMB_Units, Units::DiameterUnits, kAboveZero, "Maximum Width"},
        {LBL_Range[1], TXT_MinWidth, CMB_Units, Units::DiameterUnits, kAboveZero, "Minimum Width"},
        {LBL_Range[2], TXT_IncrWidth, CMB_Units, Units::DiameterUnits, {}, "Width Increment"}};
    NumberWithUnits Height[3]{
        {LBL_Range[3], TXT_MaxHeight, CMB_Units, Units::DiameterUnits, kAboveZero, "Maximum Height"},
        {LBL_Range[4], TXT_MinHeight, CMB_Units, Units::DiameterUnits, kAboveZero, "Minimum Height"},
        {LBL_Range[5], TXT_IncrHeight, CMB_Units, Units::DiameterUnits, {}, "Height Increment"}};

    // The boxes alone, then their relations; false (after the warnings) when any check failed.
    bool ValidateDuctRanges();

private:
    void LayOutDialog();
    void Form_Load();
    void Form_Activate();
    void BTN_Close_Click();
    void BTN_Cancel_Click();

    // The unit families of the model the window is for: its unit lists offer their shown units.
    const Units::UnitsModelModuleState& units_;
};
