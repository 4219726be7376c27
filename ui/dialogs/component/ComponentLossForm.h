// What the screen, venturi, orifice and general component dialogs share on the junction dialog frame: the loss
// model options with the loss box, the curve, the multipliers by diameter and the basis area of the loss panel,
// the CdA for sonic choking, the constraint sets, the flow area with its ratio to the upstream pipe, and the raw
// data steps of OK. A dialog adds its own geometry and its checks.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/dialogs/junction/LossModelPanel.h"
#include "ui/dialogs/junction/OptimizationPanel.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class LossComponentType;

class ComponentLossForm : public JunctionForm, public LossModelPanel, public OptimizationPanel {
public:
    // lossOptions: the indexes of the loss models the dialog offers (0 Cd, 1 constant K, 2 variable K, 3 curve).
    ComponentLossForm(Model model, const JunctionFormLayout& layout, std::initializer_list<int> lossOptions);

    platform::ui::Frame FRM_LossModel{this, "FRM_LossModel"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Loss;
    platform::ui::Frame FRM_RestrictedArea{this, "FRM_RestrictedArea"};
    platform::ui::TextBox TXT_RestrictedArea{this, "TXT_RestrictedArea"};
    platform::ui::ComboBox CMB_RestrictedAreaUnits{this, "CMB_RestrictedAreaUnits"};
    NumberWithUnits restrictedArea{"CdA", TXT_RestrictedArea, CMB_RestrictedAreaUnits, Units::AreaUnits, kAboveZero};

    // The pipe areas (ft2) the last ratio update found: 0 for a missing pipe.
    float UpstreamPipeArea() const { return upstreamArea_; }
    float DownstreamPipeArea() const { return downstreamArea_; }

    // A copy of the first raw data set of a database entry whose data are loaded, its key "None"; none without one.
    static std::unique_ptr<CRawDataSet> EntryRawDataCopy(int16_t component);

    // The shared procedures under the names the component dialogs' other half uses.
    void InitFormJctObj() { InitFormJct(); }
    void LoadJctIntoForm() { LoadForm(); }
    void DisplayJctData() { ShowJctData(); }
    bool ValidateJctData() { return ValidateForm(); }
    bool ApplyJctData() { return AcceptForm(); }
    void CollectOptimizationData() { CollectOptimizeFlag(); }
    void SetupReadOnlyControls() { SetReadOnly(); }
    void SetupNewJctControls() { ClearConnectedPipes(); }
    void ShowJctConnectedPipes() { ShowConnectedPipes(); }
    void UpdateOptionalTab() { RefreshOptionalTabMark(); }
    void FlashConstantsButton(bool start) { SetButtonFlash(start); }
    void FillUnitsLists() { FillUnitLists(); }

protected:
    LossComponentType& lossType() const;
    // The loss page: the models, the K and the sonic area down the left, the curve tabs taking the room left in the
    // middle, the type's own groups at the right.
    void LayOutLossPage(std::vector<platform::ui::LayoutNode> ownGroups);
    // A standard loss is the correlation's, not the user's: Delete and Insert (a key down) and every typed key are
    // refused with the warning that names the custom kind (the dialog's word) to choose instead.
    static void RefuseStandardLossEdit(platform::ui::EventArgs& e, bool keyDown, const std::string& kind);
    int LossIndex() const { return SelectedIndex(const_cast<ComponentLossForm*>(this)->OPT_Loss); }

    void LoadForm() override;
    void FillUnitLists() override;
    void ShowJctData() override;
    void CollectJctData() override;
    bool CheckCollectedData(const CJctCommon* model) override {
        ReleaseReplacedCurveSetReference(model);
        return true;
    }
    void AfterWriteBack(CJctCommon& target) override { FollowCurveSetChange(target, rawDataChoice_); }
    void KeepDialogDataAfterCustom() override;
    void ApplyCustomJct(int16_t component) override;
    void AfterTabChange() override { RefreshOptionalTabMark(); }
    void RefreshOptionalTabMark() override;

    // --- the dialog's own steps of show and collect, around the shared ones ---
    // Before the loss model is shown (the geometry that decides which models are offered).
    virtual void ShowOwnData() {}
    // The loss model and its value; the default selects the stored model and shows a constant's value.
    virtual void ShowLossModel();
    // After the loss panel, base area and CdA are shown.
    virtual void AfterShowLoss() {}
    virtual void CollectOwnData() {}
    // Whether the Optional tab is marked beyond a design factor other than "1".
    virtual bool OptionalMarked() const { return false; }

    // --- the loss model options ---
    virtual void OPT_Loss_Click(int index);
    // The loss box caption and multiplier grid name of a constant model.
    virtual std::string ConstantLossName(int index) const { return index == 0 ? "Cd" : "K"; }

    // --- shared checks ---
    // The raw data question of a curve table shared with other objects; false when the user returns to the dialog.
    bool AskRawDataOption();
    // The result of the checks: a refused OK applies no raw data choice when the dialog is collected later.
    bool AcceptChecks(bool failed);
    // The junction's number, initial pressure and temperature checks of the frame.
    void ValidateFrameEntries(bool& failed);

    // --- the flow area and its ratios ---
    // Finds the upstream and downstream pipes by the signs of the connected pipe numbers and keeps their areas.
    void UpdatePipeAreas();
    static std::string RatioText(float ratio);
    void ResetCustomChoice();

    // The database entry being applied, while its data are loaded.
    int16_t entryApplied_ = 0;
    bool entriesValid_ = true;
    int16_t rawDataChoice_ = 0;
    float upstreamArea_ = 0;
    float downstreamArea_ = 0;

    bool PanelLoading() const override { return Loading(); }
    ComponentLossData* PanelComponentLoss() override;
    bool PanelLossOption(int index) const override;
    int CostOptionShown() const override;
    void AfterCurveAccepted() override {}
};
