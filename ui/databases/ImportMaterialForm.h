// The dialog that reads a delimited text file of pipe sizes and types, one type per line, into the pipe material
// library as items of the local user database, with one geometry, one set of units and one friction data set
// for the whole file.
#pragma once

#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

namespace Units {
struct UnitsModelModuleState;
}

class ImportMaterialForm : public platform::ui::Form {
public:
    explicit ImportMaterialForm(const Units::UnitsModelModuleState& units);

    // Never set: the dialog has no cancelling path of its own.
    bool Cancelled = false;

    // Reads the file: every accepted line becomes a type record; a refused line asks whether to go on.
    void ImportFile(const std::string& path);

    platform::ui::Label LBL_Geometry{this, "LBL_Geometry"};
    platform::ui::ComboBox CMB_Geometry{this, "CMB_Geometry"};
    platform::ui::Label LBL_DiameterUnits{this, "LBL_DiameterUnits"};
    platform::ui::ComboBox CMB_DiameterUnits{this, "CMB_DiameterUnits"};
    platform::ui::Label LBL_NonCylinder1Units{this, "LBL_NonCylinder1Units"};
    platform::ui::ComboBox CMB_NonCylinder1Units{this, "CMB_NonCylinder1Units"};
    platform::ui::Label LBL_WallThicknessUnits{this, "LBL_WallThicknessUnits"};
    platform::ui::ComboBox CMB_WallThicknessUnits{this, "CMB_WallThicknessUnits"};
    platform::ui::Label LBL_Description{this, "LBL_Description"};
    platform::ui::TextBox TXT_Description{this, "TXT_Description"};
    platform::ui::Label LBL_FrictionModel{this, "LBL_FrictionModel"};
    platform::ui::ComboBox CMB_FrictionModel{this, "CMB_FrictionModel"};
    platform::ui::Label LBL_Roughness{this, "LBL_Roughness"};
    platform::ui::TextBox TXT_Roughness{this, "TXT_Roughness"};
    platform::ui::ComboBox CMB_RoughnessUnits{this, "CMB_RoughnessUnits"};
    platform::ui::Label LBL_SeparationType{this, "LBL_SeparationType"};
    platform::ui::ComboBox CMB_SeparationType{this, "CMB_SeparationType"};
    platform::ui::Label LBL_Instructions{this, "LBL_Instructions"};
    platform::ui::CommandButton BTN_Import{this, "BTN_Import"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommonDialog DLG_File{this, "DLG_File"};

    // The friction value the imported types get, in the unit chosen beside it.
    NumberWithUnits roughness{LBL_Roughness, TXT_Roughness, CMB_RoughnessUnits, Units::DiameterUnits, kNotBelowZero,
                              "Roughness"};

private:
    void Form_Load();
    void CMB_Geometry_Click();
    void BTN_Import_Click();
    // True when the dialog may close.
    bool closeAllowed();
    int16_t geometry() const;

    // The unit families of the model the window is for: its unit lists offer their shown units.
    const Units::UnitsModelModuleState& units_;
};
