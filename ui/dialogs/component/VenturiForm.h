// "Venturi Specifications": a venturi between two pipes given by its throat area, with its ratio to the upstream
// pipe, and a Cd, constant K, variable K or resistance curve loss.
#pragma once

#include "units/controls/NumberWithUnits.h"
#include "ui/dialogs/component/ComponentLossForm.h"
#include "units/Units.h"

class CJctVenturi;

class VenturiForm : public ComponentLossForm {
public:
    explicit VenturiForm(Model model);

    platform::ui::Frame FRM_VenturiDimensions{this, "FRM_VenturiDimensions"};
    platform::ui::Label LBL_FlowArea{this, "LBL_FlowArea"};
    platform::ui::TextBox TXT_FlowArea{this, "TXT_FlowArea"};
    platform::ui::ComboBox CMB_FlowAreaUnits{this, "CMB_FlowAreaUnits"};
    NumberWithUnits flowArea{LBL_FlowArea, TXT_FlowArea, CMB_FlowAreaUnits, Units::AreaUnits, kAboveZero};
    platform::ui::Label LBL_AreaRatioHeader{this, "LBL_AreaRatioHeader"};
    platform::ui::Label LBL_AreaRatioUpstream{this, "LBL_AreaRatioUpstream"};

    void UpdateAreaRatios();
    void UpdateAreaRatio() { UpdateAreaRatios(); }
    void TXT_FlowArea_LostFocus();
    void Form_Activate();

protected:
    void FillUnitLists() override;
    void ShowOwnData() override;
    void CollectOwnData() override;
    bool ValidateForm() override;
    void PaintHighlight(bool on) override;
    void AfterTabChange() override;

private:
    CJctVenturi& venturi() const;
    void CMB_FlowAreaUnits_Click();
};
