// The window in which the user reviews the insulation library, renames and deletes the insulations of writable
// databases and reads an insulation's thermal data.
#pragma once

#include <memory>

#include "model/pipes/ThermalProperties.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

namespace Units {
struct UnitsModelModuleState;
}

class CurveFitConfigurationForm;

class InsulationEditListForm : public platform::ui::Form {
public:
    explicit InsulationEditListForm(const Units::UnitsModelModuleState& units);

    platform::ui::Label LBL_Fluid{this, "LBL_Fluid"};
    platform::ui::ListBox LST_Insulation{this, "LST_Insulation"};
    platform::ui::Label LBL_Properties{this, "LBL_Properties"};
    platform::ui::ListBox LST_Properties{this, "LST_Properties"};
    platform::ui::Label LBL_ReadOnly{this, "LBL_ReadOnly"};
    platform::ui::CommandButton BTN_AddInsulation{this, "BTN_AddInsulation"};
    platform::ui::CommandButton BTN_ChangeInsulationName{this, "BTN_ChangeInsulationName"};
    platform::ui::CommandButton BTN_ChangeInsulationConstants{this, "BTN_ChangeInsulationConstants"};
    platform::ui::CommandButton BTN_DeleteInsulation{this, "BTN_DeleteInsulation"};
    platform::ui::Frame FRA_Graph{this, "FRA_Graph"};
    platform::ui::ComboBox CMB_GraphPropertyTypes{this, "CMB_GraphPropertyTypes"};
    platform::ui::CommandButton BTN_Graph{this, "BTN_Graph"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};

    // The insulation shown.
    const CInsulation& Working() const { return *working_; }

private:
    void Form_Load();
    void FillGraphPropertyTypes();
    void FillInsulationList();
    void BTN_Graph_Click();
    void BTN_Help_Click();
    void LST_Insulation_Click();
    void BTN_AddInsulation_Click();
    void BTN_ChangeInsulationConstants_Click();
    void CopyDialogDataToInsulation(CurveFitConfigurationForm& dialog);
    void BTN_ChangeInsulationName_Click();
    void BTN_DeleteInsulation_Click();
    // The library position of the selected entry, 0 when none; tells the user when none is selected.
    int16_t selectedPosition(bool tell);
    void selectByName(const std::string& name);

    std::unique_ptr<CInsulation> working_ = std::make_unique<CInsulation>();

    // The unit families of the model the window is for: its unit lists offer their shown units.
    const Units::UnitsModelModuleState& units_;
};
