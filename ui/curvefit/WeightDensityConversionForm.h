// "Unit Weight/Density Conversion": the density of a pipe wall material from a pipe's diameters and its
// catalogue weight per unit length.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

namespace Units {
struct UnitsModelModuleState;
}

class WeightDensityConversionForm : public platform::ui::Form {
public:
    explicit WeightDensityConversionForm(const Units::UnitsModelModuleState& units);

    platform::ui::Label LBL_Explanation{this, "LBL_Explanation"};
    platform::ui::Label LBL_ID{this, "LBL_ID"};
    platform::ui::TextBox TXT_ID{this, "TXT_ID"};
    platform::ui::Label LBL_OD{this, "LBL_OD"};
    platform::ui::TextBox TXT_OD{this, "TXT_OD"};
    platform::ui::ComboBox CMB_DiameterUnits{this, "CMB_DiameterUnits"};
    platform::ui::Label LBL_UnitWeight{this, "LBL_UnitWeight"};
    platform::ui::TextBox TXT_UnitWeight{this, "TXT_UnitWeight"};
    platform::ui::ComboBox CMB_UnitWeightUnits{this, "CMB_UnitWeightUnits"};
    platform::ui::Label LBL_MaterialDensity{this, "LBL_MaterialDensity"};
    platform::ui::TextBox TXT_MaterialDensity{this, "TXT_MaterialDensity"};
    platform::ui::ComboBox CMB_DensityUnits{this, "CMB_DensityUnits"};
    platform::ui::CommandButton BTN_Convert{this, "BTN_Convert"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};

    // The two diameters share the one unit list.
    NumberWithUnits insideDiameter{LBL_ID, TXT_ID, CMB_DiameterUnits, Units::DiameterUnits};
    NumberWithUnits outsideDiameter{LBL_OD, TXT_OD, CMB_DiameterUnits, Units::DiameterUnits};
    NumberWithUnits unitWeight{LBL_UnitWeight, TXT_UnitWeight, CMB_UnitWeightUnits, Units::WeightPerLengthUnits};
    NumberWithUnits density{LBL_MaterialDensity, TXT_MaterialDensity, CMB_DensityUnits, Units::DensityUnits};

private:
    void Form_Load();
    void Form_Unload();
    void DimensionChanged();
    void CMB_DensityUnits_Click();
    void BTN_Convert_Click();
    void TXT_MaterialDensity_Change();

    // The unit families of the model the window is for: its unit lists offer their shown units.
    const Units::UnitsModelModuleState& units_;
};
