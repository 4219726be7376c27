// "Tank Specifications": a tank boundary with its surface pressure, temperature and fluid, the entrance and exit
// loss factor of every pipe and the transient of the surface pressure.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/PipeLossGrid.h"
#include "ui/dialogs/junction/TransientEventTab.h"

class CJctTank;

// Combines the common junction dialog with two helpers that each run one tab. The helpers own the
// behaviour of their tables and reach the tank's data through the overrides below.
class TankForm : public JunctionForm, public TransientEventTab, public PipeLossGrid {
public:
    explicit TankForm(Model model);

    platform::ui::Frame FRM_TankConditions{this, "FRM_TankConditions"};
    platform::ui::Label LBL_HGL{this, "LBL_HGL"};
    platform::ui::TextBox TXT_Pressure{this, "TXT_Pressure"};
    // Its text also appears in the heading of the transient table when values are absolute.
    platform::ui::ComboBox CMB_PressureUnits{this, "CMB_PressureUnits"};
    platform::ui::Label LBL_Temperature{this, "LBL_Temperature"};
    platform::ui::TextBox TXT_Temperature{this, "TXT_Temperature"};
    platform::ui::ComboBox CMB_TemperatureUnits{this, "CMB_TemperatureUnits"};
    platform::ui::Label LBL_Fluid{this, "LBL_Fluid"};
    platform::ui::ComboBox CMB_Fluid{this, "CMB_Fluid"};
    platform::ui::CheckBox CHK_BalanceEnergy{this, "CHK_BalanceEnergy"};
    // Never shown to the user; it only carries the tank's stored flag from loading to OK.
    platform::ui::CheckBox CHK_BalanceConcentration{this, "CHK_BalanceConcentration"};

protected:
    void AfterWorkingCopyLoaded() override;
    void LoadForm() override;
    void FillUnitLists() override;
    void ShowJctData() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    // Records the state for later comparison, then stores the dialog's transient entries in the
    // tank again.
    void KeepDialogDataAfterCustom() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;
    int CopyFromScratchLevel() const override { return 1; }

    // These four overrides are the callbacks through which the shared code reaches the tank's own
    // members.
    JctExtendedTimeBlock& TransientBlock() override;
    std::string TransientValueHeader(bool relative) override;
    void SetPipeFactors(CJctType& type, int16_t position, float kIn, float kOut) override;
    void AfterWriteBack(CJctCommon& target) override;

private:
    // The tank inside the form's type object; throws if that object is of another type.
    CJctTank& tank() const;
    void CollectTankTransientData();
};
