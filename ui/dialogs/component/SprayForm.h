// "Spray Discharge Specifications": a discharge into the surroundings through a spray nozzle or a sparger of
// several holes, with its Cd and discharge area or a resistance curve, the exit pressure and temperature, a loss
// factor into and out of each connected pipe, the CdA for sonic choking and the transient of its CdA.
#pragma once

#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"
#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/LossModelPanel.h"
#include "ui/dialogs/junction/OptimizationPanel.h"
#include "ui/dialogs/junction/PipeLossGrid.h"
#include "ui/dialogs/junction/TransientEventTab.h"

class CJctSpray;

class SprayForm : public JunctionForm,
                  public LossModelPanel,
                  public OptimizationPanel,
                  public TransientEventTab,
                  public PipeLossGrid {
public:
    explicit SprayForm(Model model);

    platform::ui::Frame FRM_LossModel{this, "FRM_LossModel"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Loss{this, "OPT_Loss", {0, 2, 3}};
    platform::ui::Frame FRM_Geometry{this, "FRM_Geometry"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Geometry{this, "OPT_Geometry", {0, 1}};
    platform::ui::Label LBL_FlowArea{this, "LBL_FlowArea"};
    platform::ui::TextBox TXT_FlowArea{this, "TXT_FlowArea"};
    platform::ui::ComboBox CMB_FlowAreaUnits{this, "CMB_FlowAreaUnits"};
    platform::ui::Label LBL_Sparger{this, "LBL_Sparger"};
    platform::ui::TextBox TXT_SpargerHoles{this, "TXT_SpargerHoles"};
    platform::ui::Frame FRM_ExitValve{this, "FRM_ExitValve"};
    platform::ui::Label LBL_BackPressure{this, "LBL_BackPressure"};
    platform::ui::TextBox TXT_BackPressure{this, "TXT_BackPressure"};
    platform::ui::ComboBox CMB_BackPressureUnits{this, "CMB_BackPressureUnits"};
    platform::ui::Label LBL_BackTemperature{this, "LBL_BackTemperature"};
    platform::ui::TextBox TXT_BackTemperature{this, "TXT_BackTemperature"};
    platform::ui::ComboBox CMB_BackTemperatureUnits{this, "CMB_BackTemperatureUnits"};
    // The exit's pressure and temperature, each a number with its unit.
    NumberWithUnits exitPressure{LBL_BackPressure, TXT_BackPressure, CMB_BackPressureUnits};
    NumberWithUnits exitTemperature{LBL_BackTemperature, TXT_BackTemperature, CMB_BackTemperatureUnits};
    platform::ui::Frame FRM_RestrictedArea{this, "FRM_RestrictedArea"};
    platform::ui::TextBox TXT_RestrictedArea{this, "TXT_RestrictedArea"};
    platform::ui::ComboBox CMB_RestrictedAreaUnits{this, "CMB_RestrictedAreaUnits"};
    // The flow area and the CdA, areas each with its unit.
    NumberWithUnits flowArea{LBL_FlowArea, TXT_FlowArea, CMB_FlowAreaUnits, Units::AreaUnits, kAboveZero,
                             "Flow Area"};
    NumberWithUnits restrictedArea{"CdA", TXT_RestrictedArea, CMB_RestrictedAreaUnits, Units::AreaUnits};
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1}};

    void ShowDischargeLossControls();
    void ShowCurveLossControls();
    // The same procedure under the name the display uses.
    void ShowCdLossControls() { ShowDischargeLossControls(); }

protected:
    void AfterWorkingCopyLoaded() override;
    void LoadForm() override;
    void FillUnitLists() override;
    void ShowJctData() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    void ApplyCustomJct(int16_t component) override;
    void KeepDialogDataAfterCustom() override;
    // The spray's cost list keeps the list's own tab spacing.
    int CostListTabStop() const override { return 0; }
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    void AfterTabChange() override;
    void ClearConnectedPipes() override;
    void ShowConnectedPipes() override {}
    bool CheckCollectedData(const CJctCommon* model) override;
    void AfterWriteBack(CJctCommon& target) override;
    int CopyFromScratchLevel() const override { return 1; }

    bool PanelLoading() const override { return Loading(); }
    ComponentLossData* PanelComponentLoss() override;
    bool PanelLossOption(int index) const override;
    void AfterCurveAccepted() override { ShowCurveLossControls(); }
    int CostOptionShown() const override;

    JctExtendedTimeBlock& TransientBlock() override;
    std::string TransientValueHeader(bool relative) override;
    std::string TransientYUnits() override;

    void SetPipeFactors(CJctType& type, int16_t position, float kIn, float kOut) override;

private:
    CJctSpray& spray() const;
    int LossIndex() const { return SelectedIndex(const_cast<SprayForm*>(this)->OPT_Loss); }
    void OPT_Loss_Click(int index);
    void OPT_Geometry_Click(int index);
    void ShowSpargerControls();
    // The stored loss model no option shows (the sprinkler model); kept until an option is chosen.
    int16_t unshownLossType_ = -1;
    int16_t rawDataChoice_ = 0;
    int16_t entryApplied_ = 0;
    bool entriesValid_ = true;
};
