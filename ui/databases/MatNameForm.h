// The small modal dialog in which the material database editor takes a new material, size or type, the changes
// of a type, or a friction or insulation data set; it derives the hydraulic diameter of non-circular sections.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "ui/common/NonCircularGeometry.h"
#include "units/controls/NumberWithUnits.h"
#include "units/Units.h"

namespace Units {
struct UnitsModelModuleState;
}

class MatNameForm : public platform::ui::Form {
public:
    // What the dialog is shown for.
    enum EditMode : int16_t {
        ChangeType = 2,
        FrictionSet = 4,
        InsulationSet = 5,
        NewMaterial = 7,
        NewSize = 8,
        NewType = 9,
    };

    explicit MatNameForm(const Units::UnitsModelModuleState& units);

    int16_t Geometry = -1;
    int16_t EditMode = 0;

    // Stores the mode, prepares the controls and shows the dialog modally.
    void ShowMSTEdit(int16_t mode);
    // One record line of the material library; level 0 material, 1 with size, 2 or -1 with size and type;
    // the flags -1 include their block, 0 leave it empty.
    std::string BuildMSTDataString(int16_t level, int16_t withDiameter, int16_t withFriction,
                                   int16_t withInsulation) const;
    void SetupForEditMode();
    void UpdateHydraulicDiameter();

    platform::ui::Label LBL_Material{this, "LBL_Material"};
    platform::ui::TextBox TXT_Material{this, "TXT_Material"};
    platform::ui::Label LBL_Size{this, "LBL_Size"};
    platform::ui::TextBox TXT_Size{this, "TXT_Size"};
    platform::ui::Label LBL_Type{this, "LBL_Type"};
    platform::ui::TextBox TXT_Type{this, "TXT_Type"};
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
    platform::ui::Label LBL_WallThickness{this, "LBL_WallThickness"};
    platform::ui::TextBox TXT_WallThickness{this, "TXT_WallThickness"};
    platform::ui::ComboBox CMB_WallThicknessUnits{this, "CMB_WallThicknessUnits"};
    platform::ui::Label LBL_RoughnessType{this, "LBL_RoughnessType"};
    platform::ui::ComboBox CMB_RoughnessType{this, "CMB_RoughnessType"};
    platform::ui::Label LBL_Roughness{this, "LBL_Roughness"};
    platform::ui::TextBox TXT_Roughness{this, "TXT_Roughness"};
    platform::ui::ComboBox CMB_RoughnessUnits{this, "CMB_RoughnessUnits"};
    platform::ui::Label LBL_FrictionDescription{this, "LBL_FrictionDescription"};
    platform::ui::TextBox TXT_FrictionDescription{this, "TXT_FrictionDescription"};
    platform::ui::Label LBL_InsulationDatabase{this, "LBL_InsulationDatabase"};
    platform::ui::ComboBox CMB_InsulationDatabase{this, "CMB_InsulationDatabase"};
    platform::ui::Label LBL_InsulationThickness{this, "LBL_InsulationThickness"};
    platform::ui::TextBox TXT_InsulationThickness{this, "TXT_InsulationThickness"};
    platform::ui::ComboBox CMB_InsulationThicknessUnits{this, "CMB_InsulationThicknessUnits"};
    platform::ui::Label LBL_InsulationDescription{this, "LBL_InsulationDescription"};
    platform::ui::TextBox TXT_InsulationDescription{this, "TXT_InsulationDescription"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    // The diameter and the two dimensions of a non-circular section, each a number with its unit.
    NumberWithUnits innerDiameter{LBL_InnerDiameter, TXT_InnerDiameter, CMB_InnerDiameterUnits, Units::DiameterUnits};
    NumberWithUnits dimension1{LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, Units::DiameterUnits,
                               kAboveZero};
    NumberWithUnits dimension2{LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, Units::DiameterUnits,
                               kAboveZero};

private:
    int16_t selectedGeometry() const;
    void Form_Load();
    void CMB_Geometry_Click();
    void CMB_RoughnessType_Click();
    void CMB_InnerDiameterUnits_Click();
    void BTN_OK_Click();
    void BTN_Cancel_Click();

    bool updatingDiameter_ = false;

    // The unit families of the model the window is for: its unit lists offer their shown units.
    const Units::UnitsModelModuleState& units_;
};
