// What the check valve and relief valve dialogs share: a loss given as Cv with its Xt (kept in the restricted-area
// field), FL, FD and inner diameter, a constant K or a curve; the CdA for sonic choking; the multiplier table of
// loss and CdA by diameter, whose hidden FL and diameter pairs are stored neutral; the basis area, the constraint
// sets, and the raw data set of the curve with its bookkeeping on OK.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/LossModelPanel.h"
#include "ui/dialogs/junction/OptimizationPanel.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include "platform/ui/Grid.h"

#include <initializer_list>
#include <string>
#include <vector>

class CvLossValveType;

class CvLossValveForm : public JunctionForm, public LossModelPanel, public OptimizationPanel {
public:
    CvLossValveForm(Model model, const JunctionFormLayout& layout, std::initializer_list<int> lossOptions,
                    std::initializer_list<int> specialConditions);

    platform::ui::Frame FRM_LossModel{this, "FRM_LossModel"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Loss;
    platform::ui::CommandButton BTN_CVInfo{this, "BTN_CVInfo"};
    platform::ui::Label LBL_xt{this, "LBL_xt"};
    platform::ui::TextBox TXT_xt{this, "TXT_xt"};
    platform::ui::Label LBL_FL{this, "LBL_FL"};
    platform::ui::Label LBL_FLOptional{this, "LBL_FLOptional"};
    platform::ui::TextBox TXT_FL{this, "TXT_FL"};
    platform::ui::CommandButton BTN_FLInfo{this, "BTN_FLInfo"};
    platform::ui::Label LBL_FD{this, "LBL_FD"};
    platform::ui::Label LBL_FDOptional{this, "LBL_FDOptional"};
    platform::ui::TextBox TXT_FD{this, "TXT_FD"};
    platform::ui::CommandButton BTN_FDInfo{this, "BTN_FDInfo"};
    platform::ui::Label LBL_ID{this, "LBL_ID"};
    platform::ui::Label LBL_IDOptional{this, "LBL_IDOptional"};
    platform::ui::TextBox TXT_ID{this, "TXT_ID"};
    platform::ui::ComboBox CMB_IDUnits{this, "CMB_IDUnits"};
    platform::ui::CommandButton BTN_IDInfo{this, "BTN_IDInfo"};
    NumberWithUnits valveDiameter{LBL_ID, TXT_ID, CMB_IDUnits, Units::DiameterUnits, kAboveZero,
                                  "Valve Inner Diameter"};
    platform::ui::CommandButton BTN_CVGuide{this, "BTN_CVGuide"};
    platform::ui::Frame FRM_RestrictedArea{this, "FRM_RestrictedArea"};
    platform::ui::TextBox TXT_RestrictedArea{this, "TXT_RestrictedArea"};
    platform::ui::ComboBox CMB_RestrictedAreaUnits{this, "CMB_RestrictedAreaUnits"};
    // The CdA for sonic choking, which the messages of these valves call the restricted flow area.
    NumberWithUnits restrictedArea{"Restricted Flow Area", TXT_RestrictedArea, CMB_RestrictedAreaUnits,
                                   Units::AreaUnits, kAboveZero};
    platform::ui::Label LBL_MultiplierDiameterUnits{this, "LBL_MultiplierDiameterUnits"};
    // A diameter typed into the multiplier table, checked in the box that takes an edited cell, in the table's
    // diameter unit.
    NumberWithUnits multiplierDiameter{"Diameter", TXT_Check, CMB_MultiplierDiameterUnits, Units::DiameterUnits,
                                       kNotBelowZero};
    platform::ui::Label LBL_OptionalColor{this, "LBL_OptionalColor"};
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition;

    // The answer of the raw data question at the last OK (0 nothing to store, 1 to 3 the answers, 4 the
    // junction's reference changed).
    int16_t TempRawDataOverwrite = 0;

protected:
    CvLossValveType& valve() const;
    int LossIndex() const;
    // The loss models whose value is typed: Cv and constant K.
    static bool TypedLoss(int index) { return index == 0 || index == 1; }

    virtual void OPT_Loss_Click(int index);
    // The CurveFitType a choice of that model gives (not while loading).
    virtual void SetCurveFitTypeForChoice(int index);

    void FillUnitLists() override;
    // Opened from goal seek, the dialog offers no jump.
    void LoadForm() override;
    // The loss option, the loss value and the Cv data or the CdA, as stored.
    void ShowLossData();
    // The loss model, the loss value (or the neutral FL and diameter of a constant K), Xt or the CdA.
    void CollectLossData();
    // The six columns shown: diameter, loss multiplier and value, CdA multiplier and value; FL and diameter pairs
    // stored neutral.
    void CollectMultiplierTable();
    // The checks of the loss boxes (the box is tested only while the loss value is typed).
    void ValidateLossData(bool& failed, const char* xtName);
    // The raw data question; false when the user returns to the dialog.
    bool AskRawData(bool& failed);
    // Stores the working curve set by the answer, or notes a changed reference.
    void CollectRawData();
    bool CheckCollectedData(const CJctCommon* model) override;
    void AfterWriteBack(CJctCommon& target) override;
    void KeepDialogDataAfterCustom() override;
    // The entry's curve set becomes the working set, named by no shared set yet.
    void TakeCustomRawData(const CCustomJct& entry) override;

    bool PanelLoading() const override { return Loading(); }
    ValveLossType* PanelValveLoss() override;
    bool PanelLossOption(int index) const override;
    // Check and relief valves start the nominal diameter on "Steel" when no upstream pipe is shown.
    bool PanelNominalFromLastPipe() const override { return false; }
    int CostOptionShown() const override;
    void GRD_LossMultiplier_ValidateEdit(platform::ui::EventArgs& e) override;
    // Whether the multiplier grid refuses a negative CdA pair (the relief valve's takes any number).
    virtual bool ChecksCdAColumns() const { return true; }

    // The loss model page: the loss model and its values down the left, the curve tabs beside them taking the room
    // that is left, each valve's own groups (`ownGroups`) side by side under the tabs.
    void LayOutLossPage(std::vector<platform::ui::LayoutNode> ownGroups);

    void BTN_CVGuide_Click();
    // The curve's pressure kind chosen in the constants grid: head or pressure loss in its preferred unit.
    void GRD_Constants_PressureKind(platform::ui::EventArgs& e);
    // The reference key the model junction had when OK began.
};
