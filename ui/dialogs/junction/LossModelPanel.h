// The loss model panel that junction dialogs with a pressure-loss model share: the single loss value, the curve
// button that flashes until it is used, the curve tabs (multipliers by diameter, graph, constants) and the basis
// area. The dialog owns its option group of models; the panel keeps the controls and the steps of showing and
// collecting the multiplier table and the basis area.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <string>

class JunctionForm;
class ValveLossType;
class ValveLossMultiplierTable;

class LossModelPanel {
public:
    LossModelPanel(JunctionForm& frame, int page);
    virtual ~LossModelPanel() = default;

    platform::ui::Label LBL_Loss;
    platform::ui::TextBox TXT_Loss;
    platform::ui::CommandButton BTN_Constants;
    platform::ui::Timer TIM_ButtonFlash;
    platform::ui::TabDialog TAB_Curve;
    platform::ui::Grid GRD_LossMultiplier;
    platform::ui::ComboBox CMB_MultiplierDiameterUnits;
    platform::ui::CommandButton BTN_ScaleMultiplier;
    platform::ui::Grid GRD_Constants;
    platform::ui::TextBox TXT_MaxAxisValue;
    platform::ui::CommandButton BTN_UpdateGraph;
    platform::ui::Frame FRM_BaseAreaType;
    platform::ui::ComboBox CMB_BaseAreaType;
    platform::ui::TextBox TXT_UserBaseArea;
    platform::ui::ComboBox CMB_UserBaseAreaUnits;
    platform::ui::Label LBL_BaseArea;

    // Starts the flashing of the curve button, or stops it and gives the button its face back; nothing when the
    // preference asks for no flashes.
    void SetButtonFlash(bool start);
    int FlashCount() const { return flashCount_; }

    // Shows or hides the curve tabs: the multiplier tab alone, or with the graph and the constants.
    void ShowCurveTabs(bool visible, bool curveTabs);

protected:
    // The multiplier table: every stored row (the grid grows past the preferred row count), blanks for unset
    // cells, the diameter unit selected.
    void ShowLossMultipliers(ValveLossMultiplierTable& table);
    // Rows without a diameter are dropped; blank cells are stored unset.
    void CollectLossMultipliers(ValveLossMultiplierTable& table);
    void ShowBaseArea(ValveLossType& type);
    void CollectBaseArea(ValveLossType& type);
    // Whether the dialog is filling its controls (no flashing then).
    virtual bool PanelLoading() const = 0;

private:
    void TIM_ButtonFlash_Timer();
    void CMB_BaseAreaType_Click();
    void GRD_LossMultiplier_ValidateEdit(platform::ui::EventArgs& e);
    void BTN_ScaleMultiplier_Click();
    JunctionForm& frame_;
    int flashCount_ = 0;
};
