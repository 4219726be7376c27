// "Assigned Pressure Specifications": a pressure boundary with its stagnation or static pressure, temperature and
// fluid, the per-pipe loss factors and the transient of the pressure.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/PipeLossGrid.h"
#include "ui/dialogs/junction/TransientEventTab.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

class CJctPressureKnown;

class PressureJctForm : public JunctionForm, public TransientEventTab, public PipeLossGrid {
public:
    explicit PressureJctForm(Model model);

    platform::ui::Frame FRM_Pressure{this, "FRM_Pressure"};
    platform::ui::Label LBL_Pressure{this, "LBL_Pressure"};
    platform::ui::TextBox TXT_Pressure{this, "TXT_Pressure"};
    platform::ui::ComboBox CMB_PressureUnits{this, "CMB_PressureUnits"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Stagnation{this, "OPT_Stagnation", {0, 1}};
    platform::ui::Label LBL_Temperature{this, "LBL_Temperature"};
    platform::ui::TextBox TXT_Temperature{this, "TXT_Temperature"};
    platform::ui::ComboBox CMB_TemperatureUnits{this, "CMB_TemperatureUnits"};
    platform::ui::Label LBL_Fluid{this, "LBL_Fluid"};
    platform::ui::ComboBox CMB_Fluid{this, "CMB_Fluid"};
    platform::ui::CheckBox CHK_BalanceEnergy{this, "CHK_BalanceEnergy"};
    platform::ui::CheckBox CHK_BalanceConcentration{this, "CHK_BalanceConcentration"};
    platform::ui::Frame FRM_RestrictedArea{this, "FRM_RestrictedArea"};
    platform::ui::TextBox TXT_CdA{this, "TXT_CdA"};
    platform::ui::ComboBox CMB_CdAUnits{this, "CMB_CdAUnits"};
    NumberWithUnits cdA{"CdA", TXT_CdA, CMB_CdAUnits, Units::AreaUnits, kAboveZero};
    // The pressure and temperature the junction holds, each a number with its unit; the pressure's messages call it
    // the junction pressure.
    NumberWithUnits junctionPressure{LBL_Pressure, TXT_Pressure, CMB_PressureUnits, Units::PressureUnits, {},
                                     "junction pressure"};
    NumberWithUnits junctionTemperature{LBL_Temperature, TXT_Temperature, CMB_TemperatureUnits, Units::TemperatureUnits};

protected:
    void AfterWorkingCopyLoaded() override;
    void LoadForm() override;
    void FillUnitLists() override;
    void ShowJctData() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    void ApplyCustomJct(int16_t component) override;
    void KeepDialogDataAfterCustom() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;
    int CopyFromScratchLevel() const override { return 1; }

    JctExtendedTimeBlock& TransientBlock() override;
    std::string TransientValueHeader(bool relative) override;
    void SetPipeFactors(CJctType& type, int16_t position, float kIn, float kOut) override;
    void AfterWriteBack(CJctCommon& target) override;

private:
    CJctPressureKnown& pressure() const;
    void RefreshNeededPipesLabel();
};

// The fluids of the model, by name.
void FillFluidCombo(const Model& model, platform::ui::ComboBox& combo);
// In the global-edit template the scratch junction and the working copy get one pipe numbered 0, the position
// the template row's factors are stored for.
void AddTemplatePipe(const Model& model, JunctionForm& form, CJctCommon& working);
