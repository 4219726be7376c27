// "Assigned Flow Specifications": the end of one pipe where a fixed mass flow enters (inflow, with its fluid and
// temperature) or leaves (outflow) the network, its loss factor and the transient of the flow.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/TransientEventTab.h"

class CJctFlowKnown;

class FlowJctForm : public JunctionForm, public TransientEventTab {
public:
    explicit FlowJctForm(Model model);

    platform::ui::Frame FRM_Type{this, "FRM_Type"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Location{this, "OPT_Location", {0, 1}};
    platform::ui::Frame FRM_Flow{this, "FRM_Flow"};
    platform::ui::Label LBL_FlowRate{this, "LBL_FlowRate"};
    platform::ui::TextBox TXT_Flow{this, "TXT_Flow"};
    platform::ui::ComboBox CMB_FlowUnits{this, "CMB_FlowUnits"};
    platform::ui::Label LBL_Fluid{this, "LBL_Fluid"};
    platform::ui::ComboBox CMB_Fluid{this, "CMB_Fluid"};
    platform::ui::Label LBL_Temperature{this, "LBL_Temperature"};
    platform::ui::Label LBL_Static{this, "LBL_Static"};
    platform::ui::TextBox TXT_Temperature{this, "TXT_Temperature"};
    platform::ui::ComboBox CMB_TemperatureUnits{this, "CMB_TemperatureUnits"};
    platform::ui::Frame FRM_LossFactor{this, "FRM_LossFactor"};
    platform::ui::Label LBL_Loss{this, "LBL_Loss"};
    platform::ui::TextBox TXT_Loss{this, "TXT_Loss"};
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1}};

protected:
    void FillUnitLists() override;
    void ShowJctData() override;
    void ShowConnectedPipes() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    void KeepDialogDataAfterCustom() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;

    JctExtendedTimeBlock& TransientBlock() override;
    std::string TransientValueHeader(bool relative) override;
    std::string TransientYUnits() override;
    bool ChecksTransientCells() const override { return false; }

private:
    CJctFlowKnown& flow() const;
    void OPT_Location_Click(int index);
    // The flow check of the box: false (told, the focus in the box) for a flow of 0 or less or no number.
    bool CheckFlowText();
    bool flowRefused_ = false;
};
