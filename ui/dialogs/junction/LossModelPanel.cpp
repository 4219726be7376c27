/*
 * Runs the loss part of a junction dialog: the loss curve with its constants and graph, the table
 * of loss multipliers and the basis area. The curve lives in the loss object that PanelValveLoss
 * or PanelComponentLoss hands out; PanelCurve copies it out and StorePanelCurve puts it back, so
 * an edit reads, changes and stores the copy before ShowCurve draws it. Raw points stay in
 * TempRawData, which the curve-fit dialog works on directly. The multipliers and the basis area
 * are held by their controls instead, filled by the Show methods and written back only by the
 * Collect methods. PanelLossOption decides which multiplier columns count: 0 is the Cv model, 1
 * constant K.
 */
#include "ui/dialogs/junction/LossModelPanel.h"

#include "ui/common/GridTyping.h"
#include "ui/common/Junction.h"
#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/curvefit/CurveFitCallers.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "model/compressors/ComponentLossData.h"
#include "model/junctions/JctType.h"
#include "model/valves/ValveLossType.h"
#include "model/valves/ValveTables.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/ButtonFlashPreferences.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/LayoutLists.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <functional>

using namespace platform;
using namespace platform::ui;

namespace {

// The colour is in blue, green, red order: red and green at FF with blue at C0 give a pale yellow.
// Read as red, green, blue it would be a pale cyan.
constexpr int32_t kFlashYellow = 0xC0FFFF;
// Column 0 holds the row number, column 1 the diameter and columns 2 to 9 the eight values of a Cv
// table. Loops that fill or read the table still test cols(), because the grid can be laid out
// again with fewer columns.
constexpr int kMultiplierColumns = 10;

// The first match wins. Without a match the selection stays as it was, so a caller that wants none
// selected has to clear it first.
bool selectByText(ComboBox& combo, const std::string& text) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(combo.list(i), text)) {
            combo.setListIndex(i);
            return true;
        }
    return false;
}

// A value not above kPresentAbove counts as absent and gives a blank cell, so a missing factor
// never appears as a number.
std::string lossModelPanelCellText(float value) {
    return value > CRawDataSet::kPresentAbove ? CommonNumbers::textOfSingle(value) : std::string();
}

// The counterpart of the text above: a blank cell becomes kNoResult rather than 0, which keeps
// "not given" apart from a factor of zero.
float lossModelPanelCellValue(const Grid& grid, int row, int col) {
    const std::string text = TextBasics::trimmed(grid.textMatrix(row, col));
    return text.empty() ? CRawDataSet::kNoResult : CommonNumbers::ParseSingle(text);
}

}  // namespace

// The page must be an existing index of the frame's FRM_TabFolder, since the panel's outer
// controls are placed in that folder at once. The handlers capture this, so the panel has to live
// as long as its controls can raise events.
LossModelPanel::LossModelPanel(JunctionForm& frame, int page)
    : LBL_Loss(&frame, "LBL_Loss"),
      TXT_Loss(&frame, "TXT_Loss"),
      BTN_Constants(&frame, "BTN_Constants"),
      TIM_ButtonFlash(&frame, "TIM_ButtonFlash"),
      TAB_Curve(&frame, "TAB_Curve", 3),
      GRD_LossMultiplier(&frame, "GRD_LossMultiplier"),
      CMB_MultiplierDiameterUnits(&frame, "CMB_MultiplierDiameterUnits"),
      BTN_ScaleMultiplier(&frame, "BTN_ScaleMultiplier"),
      BTN_GetNominalID(&frame, "BTN_GetNominalID"),
      BTN_EditLossGrid(&frame, "BTN_EditLossGrid"),
      PIC_ButtonImage(&frame, "PIC_ButtonImage"),
      ABR_Local(&frame, "ABR_Local"),
      GRD_Constants(&frame, "GRD_Constants"),
      IMG_Equation(&frame, "IMG_Equation"),
      GRA_Curve(&frame, "GRA_Curve"),
      TXT_MaxAxisValue(&frame, "TXT_MaxAxisValue"),
      BTN_UpdateGraph(&frame, "BTN_UpdateGraph"),
      FRM_BaseAreaType(&frame, "FRM_BaseAreaType"),
      CMB_BaseAreaType(&frame, "CMB_BaseAreaType"),
      TXT_UserBaseArea(&frame, "TXT_UserBaseArea"),
      CMB_UserBaseAreaUnits(&frame, "CMB_UserBaseAreaUnits"),
      LBL_BaseArea(&frame, "LBL_BaseArea"),
      TXT_Check(&frame, "TXT_Check"),
      frame_(frame) {
    for (Control* c : std::initializer_list<Control*>{&LBL_Loss, &TXT_Loss, &BTN_Constants, &TAB_Curve,
                                                       &FRM_BaseAreaType, &LBL_BaseArea})
        c->setContainer(&frame.FRM_TabFolder[page]);
    BTN_Constants.setCaption("&Enter Curve Data...");
    TAB_Curve.setTabCaption(0, "  Loss &Multipliers  ");
    TAB_Curve.setTabCaption(1, "  &Graph  ");
    TAB_Curve.setTabCaption(2, "  Parameter&s and Constants   ");
    BTN_ScaleMultiplier.setCaption("&Calculate Multipliers");
    BTN_UpdateGraph.setCaption("Update G&raph");
    FRM_BaseAreaType.setCaption("Loss Factor Basis Area");
    for (Control* c : std::initializer_list<Control*>{&CMB_BaseAreaType, &TXT_UserBaseArea, &CMB_UserBaseAreaUnits})
        c->setContainer(&FRM_BaseAreaType);
    Junction::FillBaseAreaTypeCombo(CMB_BaseAreaType);
    // A scratch box that is never shown: the range checks take a TextBox, so the text of a table
    // cell is copied here to be checked.
    TXT_Check.setVisible(false);
    GRD_LossMultiplier.setEditable(true);
    GridTyping::EditAsTyped(GRD_LossMultiplier);
    GRD_LossMultiplier.setCols(kMultiplierColumns);
    GRD_LossMultiplier.setFixedCols(1);
    GRD_LossMultiplier.setFixedRows(1);
    // One row more than the data points, for the heading row.
    GRD_LossMultiplier.setRows(FoundationState().MaxDataPointsInTables + 1);
    Units::FillDiameterUnitsList(frame_.DialogModel().ModelUnits(), CMB_MultiplierDiameterUnits);
    // The timer stands still until SetButtonFlash starts it; a running one is stopped once the
    // button loses the focus.
    TIM_ButtonFlash.setEnabled(false);
    TIM_ButtonFlash.on(Event::Timer, [this](EventArgs&) { TIM_ButtonFlash_Timer(); });
    BTN_Constants.on(Event::LostFocus, [this](EventArgs&) { SetButtonFlash(false); });
    CMB_BaseAreaType.on(Event::Click, [this](EventArgs&) { CMB_BaseAreaType_Click(); });
    // Column 0 carries the row numbers and stays closed to editing.
    GRD_LossMultiplier.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col < 1; });
    GRD_LossMultiplier.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_LossMultiplier_ValidateEdit(e); });
    BTN_ScaleMultiplier.on(Event::Click, [this](EventArgs&) { BTN_ScaleMultiplier_Click(); });
    GRD_Constants.setEditable(true);
    // The flow parameter heads the table as a row of its own, chosen from its list like the units below it.
    GRD_Constants.setFixedRows(0);
    GridTyping::EditAsTyped(GRD_Constants);
    GRD_Constants.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_Constants_BeforeEdit(e); });
    // A cell marked as a list opens its list as soon as the edit starts, which spares a second
    // click on the arrow.
    GRD_Constants.on(Event::StartEdit, [this](EventArgs& e) {
        if (GRD_Constants.cellData(e.row, e.col) == GridTyping::kListCell) GRD_Constants.dropDown(true);
    });
    // Enter in the cell editor is turned into the Down key.
    GRD_Constants.on(Event::KeyDownEdit, [](EventArgs& e) {
        if (e.keyCode == vbKeyReturn) e.keyCode = vbKeyDown;
    });
    GRD_Constants.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_Constants_ValidateEdit(e); });
    GRD_Constants.on(Event::AfterEdit, [this](EventArgs& e) { GRD_Constants_AfterEdit(e); });
    // Reads the whole curve, replaces its axis limit and stores it again, so the constants and
    // units pass through unchanged.
    auto takeMaxX = [this] {
        CurveFitLossCurve curve = PanelCurve();
        curve.MaxGraphX = CommonNumbers::ParseSingle(TXT_MaxAxisValue.text());
        StorePanelCurve(curve);
    };
    // Typing stores the limit at once but does not redraw; the enabled button shows that the graph
    // lags behind. Code that sets this text itself has to disable the button afterwards, as
    // GRD_Constants_AfterEdit does.
    TXT_MaxAxisValue.on(Event::Change, [this, takeMaxX](EventArgs&) {
        takeMaxX();
        BTN_UpdateGraph.setEnabled(true);
    });
    BTN_UpdateGraph.on(Event::Click, [this, takeMaxX](EventArgs&) {
        takeMaxX();
        ShowCurve(0);
    });
    // The tab numbers here must agree with the order of the pages in curvesLayout: multipliers 0,
    // graph 1, constants 2.
    TAB_Curve.placeOnTab(GRA_Curve, 1);
    TAB_Curve.placeOnTab(TXT_MaxAxisValue, 1);
    TAB_Curve.placeOnTab(BTN_UpdateGraph, 1);
    TAB_Curve.placeOnTab(GRD_Constants, 2);
    TAB_Curve.placeOnTab(IMG_Equation, 2);
    BTN_GetNominalID.setCaption("Get Nominal D&iameter...");
    BTN_EditLossGrid.setCaption("Edit &Table      ");
    for (Control* c : std::initializer_list<Control*>{&GRD_LossMultiplier, &CMB_MultiplierDiameterUnits,
                                                       &BTN_ScaleMultiplier, &BTN_GetNominalID, &BTN_EditLossGrid})
        TAB_Curve.placeOnTab(*c, 0);
    PIC_ButtonImage.setContainer(&BTN_EditLossGrid);
    // The tool ids 1 to 4 are the cases ABR_Local_Click switches on, so a tool added or renumbered
    // here needs its case there and its place in the band loop below.
    ABR_Local.addTool(1, "&Paste").description = "Paste clipboard contents into table";
    ABR_Local.addTool(2, "Clear All Data").description = "Clear all data in table";
    ABR_Local.addTool(3, "Import From File...");
    ABR_Local.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
    ABR_Local.addBand("Junction", ddBTPopup);
    for (int id = 1; id <= 4; ++id) ABR_Local.addToolToBand("Junction", id);
    BTN_EditLossGrid.on(Event::Click, [this](EventArgs&) { BTN_EditLossGrid_Click(); });
    // The picture lies on the button and takes clicks of its own, so it needs the same handler.
    PIC_ButtonImage.on(Event::Click, [this](EventArgs&) { BTN_EditLossGrid_Click(); });
    BTN_GetNominalID.on(Event::Click,
                        [this](EventArgs&) { Junction::InsertDiameterFromMaterial(frame_, PanelNominalFromLastPipe()); });
    Junction::ApplyCurveGraphDefaults(GRA_Curve);
    // A double click on the graph acts as the update button, but only while that button is
    // enabled, that is, while a typed limit waits to be drawn.
    GRA_Curve.on(Event::DblClick, [this](EventArgs&) {
        if (BTN_UpdateGraph.enabled()) BTN_UpdateGraph.raise(Event::Click);
    });
}

// Gives a copy, so changes to it have no effect until StorePanelCurve is called. A valve loss
// object goes before a component one; with neither, the default curve comes back. The five
// constants are copied whatever the count says, so values beyond NumCurveFitConsts survive a read
// and store.
CurveFitLossCurve LossModelPanel::PanelCurve() {
    CurveFitLossCurve curve;
    if (ValveLossType* type = PanelValveLoss()) {
        curve.FlowType = type->FlowType;
        curve.FlowUnits = type->FlowUnits;
        curve.PressureType = type->PressureType;
        curve.PressureUnits = type->PressureUnits;
        curve.CurveFitType = type->CurveFitType;
        curve.NumCurveFitConsts = type->NumCurveFitConsts();
        for (int16_t i = 0; i < 5; ++i) curve.CurveFitConstant[static_cast<size_t>(i)] = type->CurveFitConstant(i);
        curve.MaxGraphX = type->MaxGraphX;
    } else if (const ComponentLossData* loss = PanelComponentLoss()) {
        curve.FlowType = loss->FlowType;
        curve.FlowUnits = loss->FlowUnits;
        curve.PressureType = loss->PressureType;
        curve.PressureUnits = loss->PressureUnits;
        curve.CurveFitType = loss->CurveFitType;
        curve.NumCurveFitConsts = loss->NumCurveFitConsts;
        for (int16_t i = 0; i < 5; ++i) curve.CurveFitConstant[static_cast<size_t>(i)] = loss->CurveFitConstant(i);
        curve.MaxGraphX = loss->MaxGraphX;
    }
    return curve;
}

// Picks its target in the same order as PanelCurve, so a curve goes back to the object it came
// from. With neither object present nothing is stored. A field added to CurveFitLossCurve has to
// be copied in both branches of both methods, or an edit would reset it to its default.
void LossModelPanel::StorePanelCurve(const CurveFitLossCurve& curve) {
    if (ValveLossType* type = PanelValveLoss()) {
        type->FlowType = curve.FlowType;
        type->FlowUnits = curve.FlowUnits;
        type->PressureType = curve.PressureType;
        type->PressureUnits = curve.PressureUnits;
        type->CurveFitType = curve.CurveFitType;
        type->NumCurveFitConsts(curve.NumCurveFitConsts);
        for (int16_t i = 0; i < 5; ++i) type->CurveFitConstant(i, curve.CurveFitConstant[static_cast<size_t>(i)]);
        type->MaxGraphX = curve.MaxGraphX;
    } else if (ComponentLossData* loss = PanelComponentLoss()) {
        loss->FlowType = curve.FlowType;
        loss->FlowUnits = curve.FlowUnits;
        loss->PressureType = curve.PressureType;
        loss->PressureUnits = curve.PressureUnits;
        loss->CurveFitType = curve.CurveFitType;
        loss->NumCurveFitConsts = curve.NumCurveFitConsts;
        for (int16_t i = 0; i < 5; ++i) loss->CurveFitConstant(i, curve.CurveFitConstant[static_cast<size_t>(i)]);
        loss->MaxGraphX = curve.MaxGraphX;
    }
}

// The const_cast is there because the accessors are not const; nothing is changed through them. A
// component loss object need not be a junction type, hence the dynamic_cast, which also turns a
// null pointer into null and so ends in the empty name.
std::string LossModelPanel::PanelJctTypeName() const {
    auto* self = const_cast<LossModelPanel*>(this);
    if (const ValveLossType* type = self->PanelValveLoss()) return type->JctTypeName;
    if (const auto* type = dynamic_cast<const CJctType*>(self->PanelComponentLoss())) return type->JctTypeName;
    return {};
}

// Chooses as PanelJctTypeName does, with 0 as the answer when no junction type is found.
int16_t LossModelPanel::PanelJctType() const {
    auto* self = const_cast<LossModelPanel*>(this);
    if (const ValveLossType* type = self->PanelValveLoss()) return type->TypeCode();
    if (const auto* type = dynamic_cast<const CJctType*>(self->PanelComponentLoss())) return type->TypeCode();
    return 0;
}

namespace {

// The curve-fit dialog's view of a junction dialog with the loss panel: the working curve copied in and out.
class PanelCurveCaller : public CurveFitJunctionDialog {
public:
    // The curve is taken by value and the raw data set by reference. Changes to the curve
    // therefore reach the junction only when EditCurveData stores them, while changes to the set
    // act on the panel's own pointer at once. The caller must not outlive the panel or the dialog
    // it refers to.
    PanelCurveCaller(Form& owner, CurveFitLossCurve curve, std::string typeName, int16_t typeCode,
                     std::unique_ptr<CRawDataSet>& temp, std::function<bool(int)> option)
        : owner_(owner),
          typeName_(std::move(typeName)),
          typeCode_(typeCode),
          temp_(temp),
          option_(std::move(option)),
          loss_(std::move(curve)) {}
    Form& OwnerForm() override { return owner_; }
    std::string JctTypeName() const override { return typeName_; }
    int16_t JctType() const override { return typeCode_; }
    bool LossOptionSelected(int index) const override { return option_(index); }
    std::unique_ptr<CRawDataSet>& TempRawDataObj() override { return temp_; }
    // The interface asks for a heat rate set and curve as well; this caller answers with empty
    // ones of its own, which are never copied back to the panel.
    std::unique_ptr<CRawDataSet>& TempHeatRawDataObj() override { return noHeat_; }
    CurveFitLossCurve& LossCurve() override { return loss_; }
    CurveFitHeatRateCurve& HeatRateCurve() override { return heat_; }

private:
    Form& owner_;
    std::string typeName_;
    int16_t typeCode_;
    std::unique_ptr<CRawDataSet>& temp_;
    std::function<bool(int)> option_;
    std::unique_ptr<CRawDataSet> noHeat_;
    CurveFitLossCurve loss_;
    CurveFitHeatRateCurve heat_;
};

}  // namespace

// Opens the curve-fit dialog on a copy of the curve and takes the result over only when it was not
// cancelled. The order after that matters: the form's data go into the caller, the caller's curve
// into the loss object, and only then is the curve drawn, because ShowCurve reads the loss object.
// AfterCurveAccepted runs last, on the finished state, and not at all after a cancel.
void LossModelPanel::EditCurveData() {
    SetButtonFlash(false);
    // Curve data edited by hand no longer stand for the chosen database component, so the choice
    // is dropped, except while the dialog is still loading its values.
    if (!PanelLoading()) Junction::ClearCustomComponentChoice(frame_.CMB_CustomList);
    PanelCurveCaller caller(frame_, PanelCurve(), PanelJctTypeName(), PanelJctType(), TempRawData,
                            [this](int index) { return PanelLossOption(index); });
    CurveFitConfigurationForm curveFit(frame_.DialogModel().ModelUnits());
    // The relief valve question comes first, so a panel that answers yes to both gets the relief
    // valve form.
    if (PanelReliefCvCurve())
        curveFit.ShowReliefValveData(caller);
    else if (PanelPressureRatioCurve())
        curveFit.ShowSpecialValveData(caller);
    else
        curveFit.ShowJctData(caller);
    // ShowCurve takes any set in TempRawData for temporary data, so an empty one left behind would
    // count as curve data. A set that has points or a defined RefKey is kept.
    if (curveFit.Cancelled) {
        // A set made for this visit that never received a point is not kept.
        if (TempRawData && TempRawData->NumDataPoints() == 0 && !CommonStrings::IsStringDefined(TempRawData->RefKey))
            TempRawData.reset();
        curveFit.Unload();
        return;
    }
    curveFit.XferJctDataFromForm(caller);
    StorePanelCurve(caller.LossCurve());
    Junction::SetLossConstantsControls(frame_, 1);
    ShowCurve(0);
    curveFit.Unload();
    AfterCurveAccepted();
}

// Draws from the stored curve, so an edit must be stored before this is called. The raw points are
// lent as a plain pointer while TempRawData keeps owning them. At most five constants are passed
// on: a count of 3 gives three, a count of 7 would give five. Drawing brings the graph up to date,
// hence the update button is disabled at the end.
void LossModelPanel::ShowCurve(int16_t part) {
    const CurveFitLossCurve type = PanelCurve();
    Junction::ComponentCurve curve;
    curve.CurveFitType = type.CurveFitType;
    for (int16_t i = 0; i < type.NumCurveFitConsts && i < 5; ++i)
        curve.Constants.push_back(type.CurveFitConstant[static_cast<size_t>(i)]);
    curve.FlowType = type.FlowType;
    curve.FlowUnits = type.FlowUnits;
    curve.PressureType = type.PressureType;
    curve.PressureUnits = type.PressureUnits;
    curve.Data = TempRawData.get();
    curve.DataIsTemporary = TempRawData != nullptr;
    curve.MaxGraphX = type.MaxGraphX;
    // The shown units are the preferred ones while the curve has none; the stored curve keeps its own.
    Junction::ShowComponentCurve(frame_.DialogModel(), frame_, curve, part);
    BTN_UpdateGraph.setEnabled(false);
}

// The row's data tell its kind: 1 to 4 are rows with a choice list, 100 and above are constants,
// and 0 or less cannot be edited. Only column 1 takes input.
void LossModelPanel::GRD_Constants_BeforeEdit(EventArgs& e) {
    const int32_t kind = GRD_Constants.rowData(e.row);
    if (e.col != 1 || kind <= 0) {
        e.cancel = true;
        return;
    }
    // The list belongs to the grid and not to the cell, so the one left from the last edited row
    // is cleared before a constant row opens as plain text.
    GRD_Constants.setComboList("");
    if (kind > 4) return;
    const CurveFitLossCurve curve = PanelCurve();
    // The units offered depend on the parameter they measure, so a flow unit row passes the flow
    // type and a pressure unit row the pressure type. The two parameter rows need no such code and
    // pass 0.
    const int16_t code = kind == 2 ? curve.FlowType : kind == 4 ? curve.PressureType : 0;
    GRD_Constants.setComboList(
        Junction::BuildParameterChoiceText(frame_.DialogModel().ModelUnits(), static_cast<int16_t>(kind), code, 0));
}

// An empty text passes, so a constant can be cleared; other text that is no number is refused and
// the editor stays open.
void LossModelPanel::GRD_Constants_ValidateEdit(EventArgs& e) {
    // Every constant row is checked by its kind, wherever the curve puts it.
    if (GRD_Constants.rowData(e.row) < 100) return;
    const std::string text = TextBasics::trimmed(GRD_Constants.editText());
    if (text.empty() || CommonNumbers::isNumericText(text)) return;
    MsgBox(std::string("Only real numbers are allowed for constants.") + " Please enter a new constant.",
           vbExclamation);
    e.cancel = true;
}

// Stores the edited row by its kind and draws the curve again. Kinds 1, 2 and 4 change the flow
// parameter, its unit and the pressure unit; kinds from 100 up change a constant. Other kinds
// store nothing.
void LossModelPanel::GRD_Constants_AfterEdit(EventArgs& e) {
    const int32_t kind = GRD_Constants.rowData(e.row);
    if (kind == 1 || kind == 2 || kind == 4) {
        CurveFitLossCurve curve = PanelCurve();
        const std::string text = GRD_Constants.textMatrix(e.row, 1);
        if (kind == 1) {
            // The place of a name in this list is the FlowType it stands for, and kFamilies
            // follows the same order. "Mass Flow Rate" is found at 1, giving FlowType 1 and the
            // preferred mass flow unit. The names must match the list's texts exactly.
            static const char* const kFlowParameters[] = {"Volumetric Flow Rate", "Mass Flow Rate", "Velocity",
                                                          "Reynolds Number"};
            static const int kFamilies[] = {Units::VolumetricFlowRateUnits, Units::MassFlowRateUnits,
                                            Units::VelocityUnits};
            int16_t chosen = -1;
            for (int16_t i = 0; i < 4; ++i)
                if (text == kFlowParameters[i]) chosen = i;
            // A curve without units yet shows the preferred parameter and unit: a choice gives it a unit either way.
            if (chosen >= 0 && (chosen != curve.FlowType || !CommonStrings::IsStringDefined(curve.FlowUnits))) {
                curve.FlowType = chosen;
                // Reynolds number has no unit and no entry in kFamilies, so 3 must be caught
                // before the lookup, which would otherwise read past the end of the array.
                curve.FlowUnits = chosen == 3 ? std::string("None")
                                              : Units::ActiveParameterPreferences().PreferredUnits[kFamilies[chosen]];
                // The unit row is taken to be the one directly below the parameter row.
                if (e.row + 1 < GRD_Constants.rows()) GRD_Constants.setTextMatrix(e.row + 1, 1, curve.FlowUnits);
            }
        } else if (kind == 2) {
            curve.FlowUnits = text;
        } else {
            curve.PressureUnits = text;
        }
        // Stored first, since ShowCurve reads the curve back through PanelCurve.
        StorePanelCurve(curve);
        ShowCurve(2);
        // Only a change of the flow parameter alters the form of the equation; a new unit leaves
        // the picture as it is.
        if (kind == 1)
            Junction::ShowCurveEquation(curve.FlowType, curve.PressureType, curve.CurveFitType, 4, IMG_Equation);
        return;
    }
    if (kind < 100) return;
    CurveFitLossCurve type = PanelCurve();
    // A curve without an axis limit gets 50, so that the first constant typed can already be drawn
    // over a range.
    if (type.MaxGraphX <= 0) type.MaxGraphX = 50;
    const int16_t index = static_cast<int16_t>(kind - 100);
    // The count grows to take in the row edited. With a count of 1, an edit of the row with kind
    // 102 gives index 2 and a count of 3; the constant at index 1 keeps the value it had.
    if (index >= type.NumCurveFitConsts) type.NumCurveFitConsts = static_cast<int16_t>(index + 1);
    if (index >= 0 && index < 5)
        type.CurveFitConstant[static_cast<size_t>(index)] =
            CommonNumbers::ParseSingle(GRD_Constants.textMatrix(e.row, 1));
    StorePanelCurve(type);
    ShowCurve(2);
    // Setting the text can run the box's Change handler, which enables the update button; the
    // graph is already current, so the button is disabled after this line and not before it.
    TXT_MaxAxisValue.setText(CommonNumbers::textOfSingle(type.MaxGraphX));
    BTN_UpdateGraph.setEnabled(false);
}

// Starting while the timer already runs stops it, so a second start acts as a switch. With
// NumFlashes at 0 flashing is turned off and the call does nothing.
void LossModelPanel::SetButtonFlash(bool start) {
    if (FoundationState().ButtonFlashPrefs.NumFlashes == 0) return;
    flashCount_ = 0;
    if (!start || TIM_ButtonFlash.isRunning()) {
        TIM_ButtonFlash.setEnabled(false);
        BTN_Constants.setBackColor(vbButtonFace);
        return;
    }
    TIM_ButtonFlash.setInterval(250);
    TIM_ButtonFlash.setEnabled(true);
}

// Each tick swaps the button's colour, and only the change to yellow is counted. With NumFlashes 3
// the ticks give yellow, plain, yellow, plain, yellow, and the sixth finds the count at 3,
// restores the plain colour and stops. While the dialog loads or the button is hidden or disabled,
// ticks pass uncounted and the timer runs on.
void LossModelPanel::TIM_ButtonFlash_Timer() {
    if (PanelLoading() || !BTN_Constants.visible() || !BTN_Constants.enabled()) return;
    if (flashCount_ >= FoundationState().ButtonFlashPrefs.NumFlashes) {
        flashCount_ = 0;
        TIM_ButtonFlash.setEnabled(false);
        BTN_Constants.setBackColor(vbButtonFace);
        return;
    }
    if (BTN_Constants.backColor() == vbButtonFace) {
        ++flashCount_;
        BTN_Constants.setBackColor(kFlashYellow);
    } else {
        BTN_Constants.setBackColor(vbButtonFace);
    }
}

void LossModelPanel::ShowCurveTabs(bool visible, bool curveTabs) {
    TAB_Curve.setVisible(visible);
    TAB_Curve.setTabVisible(1, curveTabs);
    TAB_Curve.setTabVisible(2, curveTabs);
    // Back to the multiplier tab, the one this method never hides, as the selected tab may just
    // have disappeared.
    TAB_Curve.setTab(0);
}

void LossModelPanel::ShowLossMultipliers(ValveLossMultiplierTable& table) { ShowMultiplierRows(table.LossMultipliers.get()); }

void LossModelPanel::ShowLossMultipliers(const ComponentLossData& loss) { ShowMultiplierRows(loss.LossMultipliers().get()); }

// Both overloads end here, and a null set leaves an empty, numbered table with no unit selected.
// Old text is cleared first, since a shorter set would otherwise leave rows of the last one
// standing.
void LossModelPanel::ShowMultiplierRows(const CRawDataSet* set) {
    const int points = set ? set->NumDataPoints() : 0;
    // The table grows when the set holds more points than the usual limit: a limit of 20 and 25
    // points give 26 rows with the heading.
    GRD_LossMultiplier.setRows(std::max<int>(FoundationState().MaxDataPointsInTables, points) + 1);
    for (int r = 1; r < GRD_LossMultiplier.rows(); ++r)
        for (int c = 1; c < GRD_LossMultiplier.cols(); ++c) GRD_LossMultiplier.setTextMatrix(r, c, "");
    for (int r = 1; r < GRD_LossMultiplier.rows(); ++r) GRD_LossMultiplier.setTextMatrix(r, 0, std::to_string(r));
    CMB_MultiplierDiameterUnits.setListIndex(-1);
    if (!set) return;
    if (CommonStrings::IsStringDefined(set->XUnits)) selectByText(CMB_MultiplierDiameterUnits, set->XUnits);
    for (int i = 1; i <= points; ++i) {
        GRD_LossMultiplier.setTextMatrix(i, 1, lossModelPanelCellText(set->XValue(i)));
        // Value group y stands in column y + 1, because column 1 is the diameter: group 1 goes to
        // column 2 and group 8 to column 9. A set with four groups fills columns 2 to 5 only.
        for (int y = 1; y <= std::min<int>(8, set->NumYGroups()) && y + 1 < GRD_LossMultiplier.cols(); ++y)
            GRD_LossMultiplier.setTextMatrix(i, y + 1, lossModelPanelCellText(set->YValue(i, y)));
    }
}

// Rebuilds the table from the grid, so what the table held before is gone. The set must exist
// after the clear, as it is used at once. The unit factor is set last, after the unit and the rows
// are in place.
void LossModelPanel::CollectLossMultipliers(ValveLossMultiplierTable& table) {
    table.ClearAllLossMultipliers(false);
    table.LossMultipliers->XUnits =
        CMB_MultiplierDiameterUnits.listIndex() < 0 ? std::string("None") : CMB_MultiplierDiameterUnits.text();
    for (int r = 1; r < GRD_LossMultiplier.rows(); ++r) {
        const std::string diameter = TextBasics::trimmed(GRD_LossMultiplier.textMatrix(r, 1));
        // A row without a numeric diameter is skipped along with its values, so blank rows leave
        // no gaps: with rows 1 and 3 filled and row 2 blank, two multipliers are added.
        if (diameter.empty() || !CommonNumbers::isNumericText(diameter)) continue;
        float y[8];
        for (int c = 0; c < 8; ++c)
            y[c] = c + 2 < GRD_LossMultiplier.cols() ? lossModelPanelCellValue(GRD_LossMultiplier, r, c + 2) : CRawDataSet::kNoResult;
        // Only the Cv model has FL and diameter factors; the others keep them neutral.
        if (!PanelLossOption(0)) {
            y[4] = 1;
            y[5] = 1;
            y[6] = 1;
            y[7] = 0;
        }
        table.AddLossMultiplier(CommonNumbers::ParseSingle(diameter), y[0], y[1], y[2], y[3], y[4], y[5], y[6], y[7]);
    }
    table.SetLossMultDiamUnitFactor();
}

// Works as the valve version does, but with four values per diameter, from columns 2 to 5.
void LossModelPanel::CollectLossMultipliers(ComponentLossData& loss) {
    loss.ClearAllLossMultipliers(false);
    // A component may have no multiplier set yet; one is made here because the unit is written
    // into it before the first row is added.
    if (!loss.LossMultipliers()) loss.LossMultipliers(std::make_shared<CRawDataSet>());
    loss.LossMultipliers()->XUnits =
        CMB_MultiplierDiameterUnits.listIndex() < 0 ? std::string("None") : CMB_MultiplierDiameterUnits.text();
    for (int r = 1; r < GRD_LossMultiplier.rows(); ++r) {
        const std::string diameter = TextBasics::trimmed(GRD_LossMultiplier.textMatrix(r, 1));
        if (diameter.empty() || !CommonNumbers::isNumericText(diameter)) continue;
        float y[4];
        for (int c = 0; c < 4; ++c)
            y[c] = c + 2 < GRD_LossMultiplier.cols() ? lossModelPanelCellValue(GRD_LossMultiplier, r, c + 2) : CRawDataSet::kNoResult;
        loss.AddLossMultiplier(CommonNumbers::ParseSingle(diameter), y[0], y[1], y[2], y[3]);
    }
    loss.SetLossMultDiamUnitFactor();
}

// An empty cell is accepted, which is how a value is removed. Other text must be a number and then
// pass the check of its column; a refusal cancels the edit and keeps the editor open.
void LossModelPanel::GRD_LossMultiplier_ValidateEdit(EventArgs& e) {
    const std::string text = TextBasics::trimmed(GRD_LossMultiplier.editText());
    if (text.empty()) return;
    if (!CommonNumbers::isNumericText(text)) {
        MsgBox(std::string("Only real numbers are allowed.") + " Please enter a new value.", vbExclamation);
        e.cancel = true;
        return;
    }
    TextBox& check = TXT_Check;
    check.setText(text);
    const std::string header = GRD_LossMultiplier.textMatrix(0, e.col);
    bool failed = false;
    switch (e.col) {
    case 1: failed = multiplierDiameter.refused(); break;
    case 2:
    case 4:
    case 6:
    case 8: failed = CommonControls::ValidateNumericTextRange(check, "Multiplier", 0, 0, 0, 2); break;
    // This column is checked only under the Cv and constant K models; with other models its number
    // passes without a range check.
    case 3:
        if (PanelLossOption(0) || PanelLossOption(1))
            failed = CommonControls::ValidateNumericTextRange(check, header, 0, 0, 0, 2);
        break;
    case 5:
    case 9: failed = CommonControls::ValidateNumericTextRange(check, header, 0, 1, 0, 2); break;
    case 7: failed = CommonControls::ValidateNumericTextRange(check, header, 0, 1, 1, 0); break;
    default: break;
    }
    if (failed) e.cancel = true;
}

// Each call names a pair of columns worked out together: 2 and 3, then 4 and 5.
void LossModelPanel::BTN_ScaleMultiplier_Click() {
    Junction::CalcLossMultipliers(GRD_LossMultiplier, "diameter", 2, 3);
    Junction::CalcLossMultipliers(GRD_LossMultiplier, "diameter", 4, 5);
    // The FL and diameter pairs belong to the Cv model only.
    if (PanelLossOption(0) && GRD_LossMultiplier.cols() >= 10) {
        Junction::CalcLossMultipliers(GRD_LossMultiplier, "diameter", 6, 7);
        Junction::CalcLossMultipliers(GRD_LossMultiplier, "diameter", 8, 9);
    }
}

// The menu's place is the sum of the offsets of the containers from the tab control down to the
// button, plus the button's height, so it opens just below it. The page is found by its caption:
// if the dialog has no "Loss Model" tab, no menu appears.
void LossModelPanel::BTN_EditLossGrid_Click() {
    const int tab = CommonControls::FindTabByCaption(frame_.TAB_Specs, "Loss Model", false, true);
    if (tab < 0) return;
    const Control& folder = frame_.FRM_TabFolder[tab];
    const int left = frame_.TAB_Specs.left() + folder.left() + TAB_Curve.left() + BTN_EditLossGrid.left();
    const int top = frame_.TAB_Specs.top() + folder.top() + TAB_Curve.top() + BTN_EditLossGrid.top() +
                    BTN_EditLossGrid.height();
    ABR_Local_Click(ABR_Local.PopupMenu("Junction", left, top));
}

void LossModelPanel::ABR_Local_Click(int tool) {
    // An id outside the four tools is dropped before the hourglass is put up.
    if (tool < 1 || tool > 4) return;
    HourglassPointer hourglass;
    Grid& grid = GRD_LossMultiplier;
    switch (tool) {
    case 1: Junction::PasteClipboardIntoGrid(grid); break;
    case 2: {
        // Clears the cells below the heading and leaves column 0, so the row numbers stay.
        for (int r = 1; r < grid.rows(); ++r)
            for (int c = 1; c < grid.cols(); ++c) grid.setTextMatrix(r, c, "");
        // The table is laid out afresh for the model chosen: its value column for Cv and constant K only, the
        // valve columns with Cv.
        const bool cv = PanelLossOption(0);
        const bool k = PanelLossOption(1);
        Junction::SetupLossMultiplierGrid(frame_, cv || k, cv ? "Cv" : (k ? "K" : ""), true,
                                          cv && PanelValveLoss() != nullptr);
        break;
    }
    case 3: Junction::ImportGridDataFromFile(grid); break;
    case 4: Junction::CopyGridToClipboard(grid); break;
    default: break;
    }
}

namespace {

// One body serves valve and component losses, which offer accessors of the same names. A kind
// missing from the list leaves nothing selected.
template <class Type>
void showBaseAreaOf(Type& type, ComboBox& kinds, NumberWithUnits& field, const std::function<void()>& chosen) {
    kinds.setListIndex(-1);
    for (int i = 0; i < kinds.listCount(); ++i)
        if (kinds.itemData(i) == type.BaseAreaType()) kinds.setListIndex(i);
    // Must run before the value is shown: it empties and refills the unit list for the kind
    // selected, so a unit chosen earlier would be lost.
    chosen();
    field.box().setText("");
    const int16_t kind = type.BaseAreaType();
    if (kind == 2 || kind == 3) field.show(type.BaseAreaValue(), type.BaseAreaUnits());
}

// For kinds other than 2 and 3 it stores 0 and "None", so an area or diameter entered for an
// earlier choice does not linger in the junction.
template <class Type>
void collectBaseAreaOf(Type& type, const ComboBox& kinds, const NumberWithUnits& field) {
    const int at = kinds.listIndex();
    // A negative item data stores the default.
    const int16_t kind = static_cast<int16_t>(at >= 0 ? std::max<int32_t>(0, kinds.itemData(at)) : 0);
    type.BaseAreaType(kind);
    float value = 0;
    std::string unit = "None";
    if (kind == 2 || kind == 3) field.read(value, unit);
    type.BaseAreaValue(value);
    type.BaseAreaUnits(unit);
}

}  // namespace

void LossModelPanel::ShowBaseArea(ComponentLossData& loss) {
    showBaseAreaOf(loss, CMB_BaseAreaType, baseArea, [this] { CMB_BaseAreaType_Click(); });
}

void LossModelPanel::CollectBaseArea(ComponentLossData& loss) { collectBaseAreaOf(loss, CMB_BaseAreaType, baseArea); }

void LossModelPanel::ShowBaseArea(ValveLossType& type) {
    showBaseAreaOf(type, CMB_BaseAreaType, baseArea, [this] { CMB_BaseAreaType_Click(); });
}

void LossModelPanel::CollectBaseArea(ValveLossType& type) { collectBaseAreaOf(type, CMB_BaseAreaType, baseArea); }

// Kind 2 takes an area and kind 3 a diameter from the user; other kinds need no value, so the box
// is emptied and disabled. The unit list is cleared each time, as areas and diameters have no
// units in common.
void LossModelPanel::CMB_BaseAreaType_Click() {
    const int at = CMB_BaseAreaType.listIndex();
    const int32_t kind = at >= 0 ? CMB_BaseAreaType.itemData(at) : 0;
    const bool user = kind == 2 || kind == 3;
    CMB_UserBaseAreaUnits.Clear();
    baseArea.setFamily(kind == 3 ? Units::DiameterUnits : Units::AreaUnits);
    if (kind == 2) Units::FillAreaUnitsList(frame_.DialogModel().ModelUnits(), CMB_UserBaseAreaUnits);
    if (kind == 3) Units::FillDiameterUnitsList(frame_.DialogModel().ModelUnits(), CMB_UserBaseAreaUnits);
    TXT_UserBaseArea.setEnabled(user);
    CMB_UserBaseAreaUnits.setEnabled(user);
    if (!user) TXT_UserBaseArea.setText("");
    // The focus moves only on a user's own choice: not while the dialog loads its values, and not
    // when the box is hidden on another page and cannot take it.
    if (user && !PanelLoading() && TXT_UserBaseArea.visible()) TXT_UserBaseArea.SetFocus();
    Junction::UpdateBaseAreaLabel(frame_);
}

platform::ui::LayoutNode LossModelPanel::CurvesLayout() {
    using namespace platform::ui;
    return curvesLayout(row({item(CMB_MultiplierDiameterUnits), item(BTN_ScaleMultiplier), item(BTN_GetNominalID),
                             item(BTN_EditLossGrid)}));
}

// For a dialog that labels the diameter units and has a key for the optional columns; only the
// controls below the multiplier table differ from the plain version.
platform::ui::LayoutNode LossModelPanel::CurvesLayout(platform::ui::Label& diameterUnitsLabel,
                                                      platform::ui::Label& optionalKey) {
    using namespace platform::ui;
    return curvesLayout(column({row({field(diameterUnitsLabel, CMB_MultiplierDiameterUnits), item(optionalKey)}),
                                row({item(BTN_ScaleMultiplier), item(BTN_GetNominalID), item(BTN_EditLossGrid)})}));
}

// The shared frame of both layouts. The curve tabs take the spare room of the page, while the
// basis area below them keeps its size.
platform::ui::LayoutNode LossModelPanel::curvesLayout(platform::ui::LayoutNode multiplierControls) {
    using namespace platform::ui;
    // A table or graph at a size a person can read a few rows in; it grows with the page.
    auto table = [](Control& control) { return grow(item(control, 5400, 2400)); };
    LayoutNode curves = grow(tabs(TAB_Curve, {column({table(GRD_LossMultiplier), std::move(multiplierControls)}),
                                             column({table(GRA_Curve), row({item(TXT_MaxAxisValue), item(BTN_UpdateGraph)})}),
                                             column({table(GRD_Constants), item(IMG_Equation, 5400, 600)})}));
    LayoutNode basis = column({frame(FRM_BaseAreaType, {item(CMB_BaseAreaType),
                                                        row({item(TXT_UserBaseArea), item(CMB_UserBaseAreaUnits)})}),
                               wide(item(LBL_BaseArea), 6000)});
    return grow(column({std::move(curves), std::move(basis)}));
}
