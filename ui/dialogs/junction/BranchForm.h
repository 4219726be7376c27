// "Branch Specifications": a junction of any number of pipes with a loss factor into and out of each, and an
// optional imposed flow (a source or sink) with the temperature or enthalpy of what enters, and its transient.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/PipeLossGrid.h"
#include "ui/dialogs/junction/TransientEventTab.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

class CJctBranch;

class BranchForm : public JunctionForm, public TransientEventTab, public PipeLossGrid {
public:
    explicit BranchForm(Model model);

    platform::ui::Frame FRM_Flow{this, "FRM_Flow"};
    platform::ui::Label LBL_Flow{this, "LBL_Flow"};
    platform::ui::TextBox TXT_Flow{this, "TXT_Flow"};
    platform::ui::ComboBox CMB_FlowUnits{this, "CMB_FlowUnits"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Temperature{this, "OPT_Temperature", {0, 1}};
    platform::ui::TextBox TXT_BoundaryTemperature{this, "TXT_BoundaryTemperature"};
    platform::ui::ComboBox CMB_BoundaryTemperatureUnits{this, "CMB_BoundaryTemperatureUnits"};
    // The boundary's temperature or enthalpy, as the option above it chooses: a temperature is held to absolute
    // zero, an enthalpy above zero.
    NumberWithUnits boundaryTemperature{"Boundary Enthalpy", TXT_BoundaryTemperature, CMB_BoundaryTemperatureUnits,
                                        Units::TemperatureUnits, kAboveZero};
    platform::ui::Label LBL_Fluid{this, "LBL_Fluid"};
    platform::ui::ComboBox CMB_Fluid{this, "CMB_Fluid"};
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1}};

protected:
    void AfterWorkingCopyLoaded() override;
    void LoadForm() override;
    void FillUnitLists() override;
    void ShowJctData() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    bool CheckCollectedData(const CJctCommon* model) override;
    void KeepDialogDataAfterCustom() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;
    int CopyFromScratchLevel() const override { return 1; }

    JctExtendedTimeBlock& TransientBlock() override;
    std::string TransientValueHeader(bool relative) override;
    std::string TransientYUnits() override;
    void SetPipeFactors(CJctType& type, int16_t position, float kIn, float kOut) override;
    void AfterWriteBack(CJctCommon& target) override;

private:
    CJctBranch& branch() const;
    void OPT_Temperature_Click(int index);
};
