// "Optimization Control": the optimization type, strategy, method and objective with the optimization period and
// the energy cost. Re-captioned "Cost Settings" it edits the cost settings alone, for pricing without sizing.
// It works on the working records in place and puts back the copies taken at loading on Cancel.
#pragma once

#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include <cstdint>

class OptimizationControlForm : public platform::ui::Form {
public:
    explicit OptimizationControlForm(Model model);

    // Tools of the Same As Parent menu; their copy levels are in the source.
    enum ParentTool : int {
        AnalysisLevel = 1,
        OptimizationMethod = 2,
        ObjectiveData = 3,
        SystemLife = 4,
        InterestInflationRate = 5,
        MaximumInitialCost = 6,
        AllData = 7,
        EnergyCost = 8,
        CostDefinitions = 9
    };

    platform::ui::Frame FRM_Optimize{this, "FRM_Optimize"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Optimize{this, "OPT_Optimize", {0, 1, 2, 3}};
    platform::ui::CheckBox CHK_DependentDesignCase{this, "CHK_DependentDesignCase"};

    platform::ui::Frame FRM_Parameters{this, "FRM_Parameters"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Strategy{this, "OPT_Strategy", {0, 1}};
    platform::ui::Label LBL_OptimizationMethod{this, "LBL_OptimizationMethod"};
    platform::ui::ComboBox CMB_OptimizationMethod{this, "CMB_OptimizationMethod"};
    platform::ui::CommandButton BTN_Default{this, "BTN_Default"};
    platform::ui::CommandButton BTN_Advanced{this, "BTN_Advanced"};
    platform::ui::CommandButton BTN_SaveAsDefaults{this, "BTN_SaveAsDefaults"};
    platform::ui::CommandButton BTN_RecallDefault{this, "BTN_RecallDefault"};

    platform::ui::Frame FRM_Objective{this, "FRM_Objective"};
    platform::ui::ComboBox CMB_ObjectiveType{this, "CMB_ObjectiveType"};
    platform::ui::ListBox LST_Objectives{this, "LST_Objectives"};
    platform::ui::ListBox LST_ObjectivesExclusive{this, "LST_ObjectivesExclusive"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Objective{this, "OPT_Objective", {0, 1}};

    platform::ui::Frame FRM_SystemLife{this, "FRM_SystemLife"};
    platform::ui::Label LBL_Life{this, "LBL_Life"};
    platform::ui::TextBox TXT_Life{this, "TXT_Life"};
    platform::ui::ComboBox CMB_SystemLifeUnits{this, "CMB_SystemLifeUnits"};
    platform::ui::Label LBL_InterestRate{this, "LBL_InterestRate"};
    platform::ui::TextBox TXT_InterestRate{this, "TXT_InterestRate"};
    platform::ui::Label LBL_InflationRate{this, "LBL_InflationRate"};
    platform::ui::TextBox TXT_InflationRate{this, "TXT_InflationRate"};
    platform::ui::ControlArray<platform::ui::Label> LBL_Percent{this, "LBL_Percent", {0, 1}};
    platform::ui::Label LBL_RatePer{this, "LBL_RatePer"};
    platform::ui::ComboBox CMB_RatePerPeriod{this, "CMB_RatePerPeriod"};
    platform::ui::Label LBL_MaxInitialCost{this, "LBL_MaxInitialCost"};
    platform::ui::TextBox TXT_MaxInitialCost{this, "TXT_MaxInitialCost"};
    platform::ui::ComboBox CMB_MaxInitialCostUnits{this, "CMB_MaxInitialCostUnits"};
    NumberWithUnits systemLife{LBL_Life, TXT_Life, CMB_SystemLifeUnits, Units::TimeLongUnits, kNotBelowZero};
    NumberWithUnits maxInitialCost{LBL_MaxInitialCost, TXT_MaxInitialCost, CMB_MaxInitialCostUnits,
                                   Units::MonetaryUnits, kAboveZero};

    platform::ui::Frame FRM_EnergyCost{this, "FRM_EnergyCost"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_EnergyCostSource{this, "OPT_EnergyCostSource", {0, 1}};
    platform::ui::Label LBL_EnergyExplanation{this, "LBL_EnergyExplanation"};
    platform::ui::Label LBL_EnergyCost{this, "LBL_EnergyCost"};
    platform::ui::TextBox TXT_EnergyCost{this, "TXT_EnergyCost"};
    platform::ui::ComboBox CMB_EnergyMonetaryUnit{this, "CMB_EnergyMonetaryUnit"};
    platform::ui::Label LBL_EnergyPer{this, "LBL_EnergyPer"};
    platform::ui::ComboBox CMB_EnergyCostPerUnits{this, "CMB_EnergyCostPerUnits"};
    platform::ui::CheckBox CHK_AlwaysWarn{this, "CHK_AlwaysWarn"};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_SameAsParent{this, "BTN_SameAsParent"};
    platform::ui::PictureBox PIC_ButtonImage{this, "PIC_ButtonImage"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    // Used when the main window offers no common dialog of its own.
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    // Mode 0, filled from the optimization control record.
    void ShowOptimization(platform::ui::Form* parent);
    // Mode 1 ("Cost Settings"), filled from the cost settings alone.
    void ShowKZQ(platform::ui::Form* parent);

    int16_t Mode() const { return mode_; }
    // The method the combo shows (0 when none), read by the advanced dialog.
    int16_t SelectedMethod() const;
    // The optimization type option shown (0..3).
    int SelectedOptimizeOption() const;

private:
    Model model_;
    void LayOutDialog();
    // The energy note for each cost source: the databases' (0) or the fixed cost's (1).
    static const char* EnergyExplanation(int source);
    void Form_Load();
    void FillFromOptimizationControl();
    void FillFromCostSettings();
    void FillPeriodAndEnergy();
    void StoreOptimization();
    void StoreCostSettings();
    void StorePeriodAndEnergy();
    void FillMethodCombo();
    void FillCategoryCombo();
    int32_t SelectedCategory() const;
    void SelectCostTypes(int32_t category, int16_t count, const std::array<int32_t, 11>& types);
    void AppendSelectedCostTypes(int32_t category, int16_t& count, std::array<int32_t, 11>& types) const;
    bool MaintenanceOrOperationShown() const;
    bool OperationSelected() const;
    void UpdateMaxInitialCostEnabling();
    void RefreshHighlight();

    void OPT_Optimize_Click(int index);
    void CMB_ObjectiveType_Click();
    void OPT_EnergyCostSource_Click(int index);
    void TXT_Life_LostFocus();
    void TXT_MaxInitialCost_LostFocus();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Default_Click();
    void BTN_Advanced_Click();
    void BTN_SaveAsDefaults_Click();
    void BTN_RecallDefault_Click();
    void BTN_SameAsParent_Click();
    void CopyParentLevel(int tool);
    void Form_KeyDown(platform::ui::EventArgs& e);
    void ArrangeForCostSettings();
    platform::ui::CommonDialog& FileDialog();
    void FocusOk();

    int16_t mode_ = 0;
    OptimizationControlRecord optCopy_;
    CostSettingsRecord costCopy_;
};

namespace OptimizerDialogs {

// The optimization control over the owner (the main window's Analysis command), and the same dialog as
// "Cost Settings".
void ShowOptimizationControl(const Model& model, platform::ui::Form* owner);
void ShowCostSettings(const Model& model, platform::ui::Form* owner);

}  // namespace OptimizerDialogs
