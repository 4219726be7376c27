// "Screen Specifications": a perforated plate, wire or silk-thread screen whose constant K the dialog computes
// from the screen's flow area, the connected pipes and the basis area, or a user-specified screen with a
// constant K, a variable K or a resistance curve.
#pragma once

#include "units/controls/NumberWithUnits.h"
#include "units/Units.h"
#include "ui/dialogs/component/ComponentLossForm.h"

class CJctScreen;

class ScreenForm : public ComponentLossForm {
public:
    explicit ScreenForm(Model model);

    platform::ui::Frame FRM_ScreenType{this, "FRM_ScreenType"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ScreenType{this, "OPT_ScreenType", {0, 1}};
    platform::ui::ComboBox CMB_StandardTypeScreens{this, "CMB_StandardTypeScreens"};
    platform::ui::Frame FRM_ScreenDimensions{this, "FRM_ScreenDimensions"};
    platform::ui::Label LBL_FlowArea{this, "LBL_FlowArea"};
    platform::ui::TextBox TXT_FlowArea{this, "TXT_FlowArea"};
    platform::ui::ComboBox CMB_FlowAreaUnits{this, "CMB_FlowAreaUnits"};
    platform::ui::Label LBL_R_D{this, "LBL_R_D"};
    platform::ui::TextBox TXT_R_D{this, "TXT_R_D"};
    platform::ui::Label LBL_AreaRatioHeader{this, "LBL_AreaRatioHeader"};
    platform::ui::Label LBL_AreaRatioUpstream{this, "LBL_AreaRatioUpstream"};
    // The screen's flow area, a number with its unit.
    NumberWithUnits flowArea{LBL_FlowArea, TXT_FlowArea, CMB_FlowAreaUnits, Units::AreaUnits, kAboveZero};

    // Area ratios of the last update: flow area over the upstream and the downstream pipe area.
    float UpstreamRatio() const { return upstreamRatio_; }
    float DownstreamRatio() const { return downstreamRatio_; }

    void FillStandardScreenTypes();
    void UpdateAreaRatios();
    void UpdateStandardLoss();
    // The standard correlation of the chosen type at the dialog's ratios, r/D and basis area.
    float StandardScreenK();
    // The same procedures under the names the display and collection use.
    void UpdateAreaRatio() { UpdateAreaRatios(); }
    void ShowStandardLoss() { UpdateStandardLoss(); }
    float ComputeStandardScreenK() { return StandardScreenK(); }
    void TXT_FlowArea_LostFocus();
    void Form_Activate();

protected:
    void FillUnitLists() override;
    void ShowOwnData() override;
    void ShowLossModel() override;
    void AfterShowLoss() override;
    void CollectOwnData() override;
    bool ValidateForm() override;
    void PaintHighlight(bool on) override;

private:
    CJctScreen& screen() const;
    bool Standard() const { return const_cast<ScreenForm*>(this)->OPT_ScreenType[0].value(); }
    void OPT_ScreenType_Click(int index);
    void CMB_StandardTypeScreens_Click();
    void TXT_R_D_LostFocus();
    void CMB_FlowAreaUnits_Click();
    void StandardLossGuard(platform::ui::EventArgs& e, bool key);
    float upstreamRatio_ = 0;
    float downstreamRatio_ = 0;
};
