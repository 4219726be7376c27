// The loss model panel that junction dialogs with a pressure-loss model share: the single loss value, the curve
// button that flashes until it is used, the curve tabs (multipliers by diameter, graph, constants) and the basis
// area. The dialog owns its option group of models; the panel keeps the controls and the steps of showing and
// collecting the multiplier table and the basis area.
#pragma once

#include "platform/graph/Graph.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include <cstdint>
#include <memory>
#include <string>

class CRawDataSet;
class ComponentLossData;
class JunctionForm;
class ValveLossType;
class ValveLossMultiplierTable;
struct CurveFitLossCurve;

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
    platform::ui::CommandButton BTN_GetNominalID;
    platform::ui::CommandButton BTN_EditLossGrid;
    platform::ui::PictureBox PIC_ButtonImage;
    platform::ui::CommandBar ABR_Local;
    platform::ui::Grid GRD_Constants;
    // The form of the curve's equation, under the constants it names.
    platform::ui::Image IMG_Equation;
    platform::graph::Graph GRA_Curve;
    platform::ui::TextBox TXT_MaxAxisValue;
    platform::ui::CommandButton BTN_UpdateGraph;
    platform::ui::Frame FRM_BaseAreaType;
    platform::ui::ComboBox CMB_BaseAreaType;
    platform::ui::TextBox TXT_UserBaseArea;
    platform::ui::ComboBox CMB_UserBaseAreaUnits;
    platform::ui::Label LBL_BaseArea;
    platform::ui::TextBox TXT_Check;
    // The area the loss factor refers to, or its diameter, as the base area type chooses.
    NumberWithUnits baseArea{"Base Area/Diameter", TXT_UserBaseArea, CMB_UserBaseAreaUnits, Units::AreaUnits,
                             kAboveZero};
    // A diameter typed into the multiplier table, checked in the hidden box in the unit of the table's column.
    NumberWithUnits multiplierDiameter{"Diameter", TXT_Check, CMB_MultiplierDiameterUnits, Units::DiameterUnits,
                                       kNotBelowZero};

    // Starts the flashing of the curve button, or stops it and gives the button its face back; nothing when the
    // preference asks for no flashes.
    void SetButtonFlash(bool start);
    int FlashCount() const { return flashCount_; }

    // Shows or hides the curve tabs: the multiplier tab alone, or with the graph and the constants.
    void ShowCurveTabs(bool visible, bool curveTabs);
    // Draws the curve of the dialog's type object: 0 all, 1 the constants grid, 2 the graph.
    void ShowCurve(int16_t part);

    // The curve tabs over the basis area, taking the room the page leaves so that the multiplier table shows as many
    // rows as it allows; a dialog puts its loss models and values beside it.
    platform::ui::LayoutNode CurvesLayout();
    // The same with the multiplier table's own captions, where a dialog has them: the diameter unit's label before its
    // list, and the key of the table's optional columns beside its buttons.
    platform::ui::LayoutNode CurvesLayout(platform::ui::Label& diameterUnitsLabel, platform::ui::Label& optionalKey);

    // X-Y curve data entered in the curve-fit dialog and not yet stored.
    std::unique_ptr<CRawDataSet> TempRawData;

protected:
    // The multiplier table: every stored row (the grid grows past the preferred row count), blanks for unset
    // cells, the diameter unit selected.
    void ShowLossMultipliers(ValveLossMultiplierTable& table);
    void ShowLossMultipliers(const ComponentLossData& loss);
    // Rows without a diameter are dropped; blank cells are stored unset.
    void CollectLossMultipliers(ValveLossMultiplierTable& table);
    // A component's table: the loss and CdA pairs only.
    void CollectLossMultipliers(ComponentLossData& loss);
    void ShowBaseArea(ValveLossType& type);
    void ShowBaseArea(ComponentLossData& loss);
    void CollectBaseArea(ValveLossType& type);
    void CollectBaseArea(ComponentLossData& loss);
    // Whether the dialog is filling its controls (no flashing then).
    virtual bool PanelLoading() const = 0;
    // The working junction's loss data whose curve the panel edits: a valve's loss type or a component's loss
    // data. A dialog answers one of the two.
    virtual ValveLossType* PanelValveLoss() { return nullptr; }
    virtual ComponentLossData* PanelComponentLoss() { return nullptr; }
    // The junction type's name and code the curve-fit dialog is told.
    virtual std::string PanelJctTypeName() const;
    virtual int16_t PanelJctType() const;
    // Whether the dialog's loss option of that index is selected.
    virtual bool PanelLossOption(int index) const = 0;
    // Whether the curve is the flow parameter method's pressure-ratio curve.
    virtual bool PanelPressureRatioCurve() const { return false; }
    // Whether the curve is the relief valve's Cv against pressure.
    virtual bool PanelReliefCvCurve() const { return false; }
    // After the curve-fit dialog was accepted.
    virtual void AfterCurveAccepted() {}
    // Checks a multiplier cell as it is left; a refused entry cancels the edit.
    virtual void GRD_LossMultiplier_ValidateEdit(platform::ui::EventArgs& e);
    // "Calculate Multipliers": the multiplier columns from the row whose multiplier reads 1.
    virtual void BTN_ScaleMultiplier_Click();
    // "Edit Table": the multiplier table's menu just below the button; nothing without a "Loss Model" tab.
    void BTN_EditLossGrid_Click();
    // A tool of that menu: 1 paste, 2 clear all data, 3 import from a file, 4 copy to the clipboard.
    void ABR_Local_Click(int tool);
    // Whether "Get Nominal Diameter..." starts, without an upstream pipe, on the pipe entered last rather than on
    // "Steel".
    virtual bool PanelNominalFromLastPipe() const { return true; }
    // Opens the curve-fit dialog on the working junction's curve ("&Enter Curve Data...").
    void EditCurveData();

    // The curve as the curve-fit dialog holds it, read from and written back to the working junction's loss data.
    CurveFitLossCurve PanelCurve();
    void StorePanelCurve(const CurveFitLossCurve& curve);

private:
    // The curve tabs with the multiplier table's controls under the table, and the basis area below them.
    platform::ui::LayoutNode curvesLayout(platform::ui::LayoutNode multiplierControls);
    void ShowMultiplierRows(const CRawDataSet* set);
    void TIM_ButtonFlash_Timer();
    void CMB_BaseAreaType_Click();
    void GRD_Constants_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_Constants_ValidateEdit(platform::ui::EventArgs& e);
    void GRD_Constants_AfterEdit(platform::ui::EventArgs& e);
    JunctionForm& frame_;
    int flashCount_ = 0;
};
