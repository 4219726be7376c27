// The "Custom Unit Edit" dialog: creates a custom unit in a unit family, or edits one, as a multiplier
// to the family's base unit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

class CUnitFamily;
class Model;
namespace Units {
struct UnitsModelModuleState;
}

class CustomUnitForm : public platform::ui::Form {
public:
    // A custom unit is a model's own: the dialog adds or edits it in that model's unit families.
    explicit CustomUnitForm(Units::UnitsModelModuleState& units);
    explicit CustomUnitForm(const Model& model);

    // Set by the opener before the dialog is shown.
    int16_t FamilyType = 0;
    // Position of the unit type edited; 0 or less for a new unit.
    int16_t UnitIndex = 0;

    platform::ui::Label LBL_UnitTypeHeader{this, "LBL_UnitTypeHeader"};
    platform::ui::Label LBL_UnitType{this, "LBL_UnitType"};
    platform::ui::Label LBL_BaseUnitHeader{this, "LBL_BaseUnitHeader"};
    platform::ui::Label LBL_BaseUnit{this, "LBL_BaseUnit"};
    platform::ui::Label LBL_CustomUnit{this, "LBL_CustomUnit"};
    platform::ui::TextBox TXT_UnitName{this, "TXT_UnitName"};
    platform::ui::Label LBL_Description{this, "LBL_Description"};
    platform::ui::TextBox TXT_Description{this, "TXT_Description"};
    platform::ui::Label LBL_UnitSystem{this, "LBL_UnitSystem"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_UnitSystem{this, "OPT_UnitSystem", {0, 1, 2}};
    platform::ui::Label LBL_ConvertHeader{this, "LBL_ConvertHeader"};
    platform::ui::Label LBL_ConvertMultiply{this, "LBL_ConvertMultiply"};
    platform::ui::TextBox TXT_ConvertMultiply{this, "TXT_ConvertMultiply"};
    platform::ui::Label LBL_ConvertAdd{this, "LBL_ConvertAdd"};
    platform::ui::TextBox TXT_ConvertAdd{this, "TXT_ConvertAdd"};
    platform::ui::Label LBL_Example{this, "LBL_Example"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

private:
    void Form_Activate();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void TXT_UnitName_Change();
    void TXT_ConvertMultiply_Change();
    void TXT_ConvertAdd_Change();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Help_Click();

    void UpdateExample();
    bool IsNewUnit() const;
    CUnitFamily* editedFamily() const;
    std::string BaseUnit() const;
    Units::UnitsModelModuleState& units_;
};
