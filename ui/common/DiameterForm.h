// "Nominal Diameter": the modal window in which a diameter is picked from the pipe material catalog by material,
// size and type. The caller loads it, may preselect material, size and type by their texts, shows it with
// ShowDiameter and, unless Cancelled, reads TXT_InnerDiameter in the unit of CMB_InnerDiameterUnits.
#pragma once

#include "ui/common/NonCircularGeometry.h"
#include "units/controls/NumberWithUnits.h"
#include "units/Units.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

namespace Units {
struct UnitsModelModuleState;
}

class DiameterForm : public platform::ui::Form {
public:
    explicit DiameterForm(const Units::UnitsModelModuleState& units);

    void ShowDiameter(platform::ui::Form* owner = nullptr);
    // The diameter chosen as a text in `unit` (a grid column's): as shown when the unit is its own or none.
    std::string DiameterTextIn(const std::string& unit) const;
    void FillMaterialList();
    void FillSizeList();
    void FillTypeList();
    // The hydraulic diameter of the shown geometry from its two dimensions, in the diameter's unit.
    void CalculateHydraulicDiameter();
    NonCircularGeometry::Controls GeometryControls();

    platform::ui::Label LBL_Material{this, "LBL_Material"};
    platform::ui::ComboBox CMB_Material{this, "CMB_Material"};
    platform::ui::Label LBL_Size{this, "LBL_Size"};
    platform::ui::ComboBox CMB_Size{this, "CMB_Size"};
    platform::ui::Label LBL_Type{this, "LBL_Type"};
    platform::ui::ComboBox CMB_Type{this, "CMB_Type"};
    platform::ui::Label LBL_Geometry{this, "LBL_Geometry"};
    platform::ui::ComboBox CMB_Geometry{this, "CMB_Geometry"};
    platform::ui::Label LBL_InnerDiameter{this, "LBL_InnerDiameter"};
    platform::ui::TextBox TXT_InnerDiameter{this, "TXT_InnerDiameter"};
    platform::ui::ComboBox CMB_InnerDiameterUnits{this, "CMB_InnerDiameterUnits"};
    platform::ui::Label LBL_NonCylinder1{this, "LBL_NonCylinder1"};
    platform::ui::TextBox TXT_NonCylinder1{this, "TXT_NonCylinder1"};
    platform::ui::ComboBox CMB_NonCylinder1Units{this, "CMB_NonCylinder1Units"};
    platform::ui::Label LBL_NonCylinder2{this, "LBL_NonCylinder2"};
    platform::ui::TextBox TXT_NonCylinder2{this, "TXT_NonCylinder2"};
    platform::ui::ComboBox CMB_NonCylinder2Units{this, "CMB_NonCylinder2Units"};
    platform::ui::Label LBL_Flange{this, "LBL_Flange"};
    platform::ui::TextBox TXT_FlangeName{this, "TXT_FlangeName"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    // The diameter and the two dimensions of a non-circular section, each a number with its unit.
    NumberWithUnits innerDiameter{LBL_InnerDiameter, TXT_InnerDiameter, CMB_InnerDiameterUnits, Units::DiameterUnits,
                                  kAboveZero};
    NumberWithUnits dimension1{LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, Units::DiameterUnits,
                               kAboveZero};
    NumberWithUnits dimension2{LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, Units::DiameterUnits,
                               kAboveZero};

private:
    void CMB_Material_Click();
    void CMB_Size_Click();
    void CMB_Type_Click();
    void CMB_Geometry_Click();
    int16_t SelectedGeometry() const;
    void Form_KeyDown(platform::ui::EventArgs& e);

    // The unit families of the model the window is for: its unit lists offer their shown units.
    const Units::UnitsModelModuleState& units_;
};
