// The single-curve modes opened by the valve and component dialogs: loss curve, pressure-ratio valve curve,
// heat-exchanger heat rate and relief-valve Cv.
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "foundation/NumberText.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

#include <algorithm>

using namespace platform::ui;

namespace {

// Stored values at or below this are unset markers and show as empty cells.
constexpr float kShownAbove = -0.15e30f;

// Keeps the current selection when the text is not in the list, so the list must be filled before
// a stored unit can show.
void selectText(ComboBox& combo, const std::string& text) {
    const int i = combo.indexOf(text);
    if (i >= 0) combo.setListIndex(i);
}

}  // namespace

// Covers two kinds of fit: OpenForJunction asks the caller for its loss option and offers a
// resistance curve for option 3, a variable K factor for any other.
void CurveFitConfigurationForm::ShowJctData(CurveFitJunctionDialog& caller) {
    OpenForJunction(caller, CurveFitMode::JunctionLoss);
}
void CurveFitConfigurationForm::ShowSpecialValveData(CurveFitJunctionDialog& caller) {
    OpenForJunction(caller, CurveFitMode::PressureRatioValve);
}
void CurveFitConfigurationForm::ShowReliefValveData(CurveFitJunctionDialog& caller) {
    OpenForJunction(caller, CurveFitMode::ReliefValveCv);
}
void CurveFitConfigurationForm::ShowHexHeatRateData(CurveFitJunctionDialog& caller) {
    OpenForJunction(caller, CurveFitMode::HeatRate);
}

// Resets the form, copies the junction's curve and raw points into it, then blocks in a modal
// Show. The junction's curve is only read here. Once the dialog has closed, the caller checks
// Cancelled and calls the matching transfer method, which reads the controls and members the form
// still holds.
void CurveFitConfigurationForm::OpenForJunction(CurveFitJunctionDialog& caller, CurveFitMode mode) {
    Load();
    IsLoading = true;
    const bool heatRate = mode == CurveFitMode::HeatRate;
    VariableKLoss = mode == CurveFitMode::JunctionLoss && !caller.LossOptionSelected(3);
    VariableCvLoss = mode == CurveFitMode::ReliefValveCv && caller.LossOptionSelected(5);
    SetConfigurationStatus(0);
    NumConstants = {0, 0, 0};
    // Loading overwrites just as many entries as the stored curve has, so the rest must already be
    // zero: a curve with two constants would otherwise sit beside a third from an earlier opening.
    for (auto& set : Constants) set.fill(0.0f);
    CurveFitTypes = {0, 0, 0};
    GraphMaxX = -1.0f;
    GraphMinX = -1.0f;

    std::vector<int16_t> types;
    switch (mode) {
        case CurveFitMode::JunctionLoss:
            types = VariableKLoss ? std::vector<int16_t>{CurveFitType::VariableK}
                                  : std::vector<int16_t>{CurveFitType::Polynomial, CurveFitType::InterpolatedXY};
            break;
        case CurveFitMode::PressureRatioValve: types = {CurveFitType::PressureRatio}; break;
        case CurveFitMode::HeatRate: types = {CurveFitType::Polynomial, CurveFitType::InterpolatedXY}; break;
        default: types = {CurveFitType::InterpolatedXY}; break;
    }
    // The same form object can be opened again in another mode. Options that one mode disables or
    // hides are therefore brought back here, before the second switch restricts them for the new
    // mode.
    for (int i : OPT_Flow.indexes()) {
        OPT_Flow[i].setValue(false);
        OPT_Flow[i].setEnabled(true);
        OPT_Flow[i].setVisible(true);
    }
    for (int i : OPT_Pressure.indexes()) {
        OPT_Pressure[i].setValue(false);
        OPT_Pressure[i].setEnabled(true);
        OPT_Pressure[i].setVisible(true);
    }
    FRM_Flow.setVisible(true);
    FRM_Flow.setEnabled(true);
    FRM_PressureParameters.setEnabled(true);
    FRM_PressureParameters.setCaption(heatRate ? "Heat Rate Units" : FRM_PressureParameters.caption());
    CMB_FlowUnits.Clear();
    CMB_FlowUnits.setEnabled(true);
    CMB_PressureUnits.Clear();
    ArrangeForMode(mode, types);

    const std::string suffix = heatRate ? " Heat Rate Curve Fit"
                               : mode == CurveFitMode::ReliefValveCv ? " Cv Curve Fit"
                                                                      : " Loss Curve Fit";
    setCaption(caller.JctTypeName() + suffix);
    JunctionTypeName = caller.JctTypeName();
    HelpContextID = heatRate ? 524 : mode == CurveFitMode::ReliefValveCv ? 555 : 563;

    // The reference binds the junction's own pointer, so a set created here belongs to the
    // junction and stays with it even after a cancel. Heat rate has a separate set and leaves the
    // loss points untouched.
    std::unique_ptr<CRawDataSet>& temp = heatRate ? caller.TempHeatRawDataObj() : caller.TempRawDataObj();
    if (!temp) temp = std::make_unique<CRawDataSet>();
    // The form works on its own copy of the points; edits in the grid reach the junction's set
    // only through a transfer.
    RawDataObj = CRawDataSet();
    RawDataObj.ResetNumYGroups(1);
    RawDataObj.CopyMeFrom(*temp);

    const CurveFitLossCurve& loss = caller.LossCurve();
    const CurveFitHeatRateCurve& rate = caller.HeatRateCurve();
    int16_t storedType = 0;
    switch (mode) {
        case CurveFitMode::JunctionLoss:
            // A stored flow type need not match an option: a relief-valve transfer, for one,
            // stores -1. In that case no option is selected here.
            if (loss.FlowType >= 0 && OPT_Flow.exists(loss.FlowType)) OPT_Flow[loss.FlowType].setValue(true);
            selectText(CMB_FlowUnits, loss.FlowUnits);
            if (VariableKLoss) {
                // K values take no pressure units, so the frame is locked; the transfer likewise
                // leaves the junction's pressure type and units alone.
                FRM_PressureParameters.setEnabled(false);
            } else {
                // A loss curve is fixed to pressure option 1. The stored PressureType is not
                // consulted, and the transfer later writes the type from this option.
                OPT_Pressure[1].setValue(true);
                OPT_Pressure[0].setEnabled(false);
                selectText(CMB_PressureUnits, loss.PressureUnits);
            }
            if (caller.JctType() == 16) {
                OPT_Flow[2].setEnabled(false);
                OPT_Flow[3].setEnabled(false);
            }
            storedType = VariableKLoss ? CurveFitType::VariableK : loss.CurveFitType;
            break;
        case CurveFitMode::PressureRatioValve:
            CMB_PressureUnits.AddItem("Ratio");
            CMB_PressureUnits.setListIndex(0);
            CMB_FlowUnits.AddItem("lbm-R^0.5/s-psia");
            CMB_FlowUnits.setListIndex(0);
            OPT_Flow[0].setEnabled(false);
            OPT_Flow[1].setEnabled(false);
            storedType = CurveFitType::PressureRatio;
            break;
        case CurveFitMode::HeatRate:
            for (int i : OPT_Pressure.indexes()) OPT_Pressure[i].setVisible(false);
            Units::FillHeatRateUnitsList(units_, CMB_PressureUnits);
            // Heat rate accepts flow types 0 and 1 only; a stored 2 or 3 selects nothing.
            if (rate.HeatRateFlowType >= 0 && OPT_Flow.exists(rate.HeatRateFlowType) && rate.HeatRateFlowType < 2)
                OPT_Flow[rate.HeatRateFlowType].setValue(true);
            selectText(CMB_FlowUnits, rate.HeatRateFlowUnits);
            selectText(CMB_PressureUnits, rate.HeatRateCurveUnits);
            storedType = rate.HeatRateCurveFitType;
            break;
        default:
            // Cv is plotted against pressure, not flow, so the flow frame goes away and the
            // pressure units label the x axis. The type is always interpolated here, whatever the
            // junction has stored.
            FRM_Flow.setVisible(false);
            FRM_Flow.setEnabled(false);
            OPT_Pressure[1].setValue(true);
            OPT_Pressure[0].setEnabled(false);
            selectText(CMB_PressureUnits, loss.PressureUnits);
            storedType = CurveFitType::InterpolatedXY;
            break;
    }
    // The junction keeps its own type until the transfer: a cancelled dialog leaves it as it was.
    SelectCurveFitType(storedType);
    // The single curve of these modes sits in slot 1 of the type, count and constant arrays, and
    // both transfers read it back from that slot.
    CurveFitTypes[1] = storedType;
    if (heatRate) {
        // The stored count drives the indexing in the next loop, so it is clamped first: -1 loads
        // nothing, and a count that is too large stops at the maximum.
        NumConstants[1] = std::clamp<int16_t>(rate.NumHeatRateCurveFitConsts, 0, CurveFitMath::kMaxConstants);
        for (int i = 0; i < NumConstants[1]; ++i) Constant(i, 1) = rate.HeatRateCurveFitConstant[static_cast<size_t>(i)];
        GraphMaxX = rate.HeatRateMaxGraphX;
    } else if (storedType != CurveFitType::InterpolatedXY) {
        NumConstants[1] = std::clamp<int16_t>(loss.NumCurveFitConsts, 0, CurveFitMath::kMaxConstants);
        for (int i = 0; i < NumConstants[1]; ++i) Constant(i, 1) = loss.CurveFitConstant[static_cast<size_t>(i)];
        GraphMaxX = loss.MaxGraphX;
    } else {
        // Interpolated data has no constants, so any values still in the junction's array are not
        // loaded.
        GraphMaxX = loss.MaxGraphX;
    }

    FillConstantsGrid();
    SetDataGridHeadings();
    BTN_CreateQuadratic.setVisible(mode == CurveFitMode::JunctionLoss || mode == CurveFitMode::PressureRatioValve);
    FillDataGridFromRawData();
    // A limit of zero or less shows as an empty cell, while GraphMaxX keeps the stored number for
    // the transfer to hand back unchanged.
    if (GraphMaxX > 0.0f) TXT_MaxAxisValue[1].setText(CommonNumbers::textOfSingle(GraphMaxX));
    else TXT_MaxAxisValue[1].setText("");
    // A stored curve is on its graph tab from the start.
    UpdateCurveGraphs(0);
    BTN_Accept.setVisible(false);
    SetConfigurationStatus(0);
    // Ends the loading state before the equation picture is brought up to date and the user gets
    // control.
    IsLoading = false;
    UpdateEquationPicture();
    Show(vbModal, &caller.OwnerForm());
}

// Row 0 and column 0 hold headings and are skipped. The other cells are blanked first, so a
// shorter set leaves no rows behind from a longer one.
void CurveFitConfigurationForm::FillDataGridFromRawData() {
    for (int r = 1; r < GRD_Data.rows(); ++r)
        for (int c = 1; c < GRD_Data.cols(); ++c) GRD_Data.setTextMatrix(r, c, "");
    // Points beyond the last grid row are not shown: a grid of 11 rows has room for 10.
    const int points = std::min<int>(RawDataObj.NumDataPoints(), GRD_Data.rows() - 1);
    for (int j = 1; j <= points; ++j) {
        GRD_Data.setTextMatrix(j, 1, CommonNumbers::textOfSingle(RawDataObj.XValue(j)));
        // Column 1 holds x, so group k lands in column k + 1. With three columns, only group 1
        // fits.
        for (int k = 1; k <= RawDataObj.NumYGroups() && k + 1 < GRD_Data.cols(); ++k) {
            const float y = RawDataObj.YValue(j, k);
            GRD_Data.setTextMatrix(j, k + 1, y > kShownAbove ? CommonNumbers::textOfSingle(y) : "");
        }
    }
}

// Call after a Show that was not cancelled. Writes the loss members alone; the heat-rate members
// have their own transfer.
void CurveFitConfigurationForm::XferJctDataFromForm(CurveFitJunctionDialog& caller) {
    // Must come before the copy, so that the units travel with the points into the junction's set.
    SetRawDataUnits();
    std::unique_ptr<CRawDataSet>& temp = caller.TempRawDataObj();
    if (!temp) temp = std::make_unique<CRawDataSet>();
    temp->CopyMeFrom(RawDataObj);
    CurveFitLossCurve& loss = caller.LossCurve();
    const int16_t code = CurveFitTypes[1];
    loss.CurveFitType = code;
    if (code == CurveFitType::PressureRatio) {
        // The flow and pressure types are fixed at 99 here, whichever options are set, and the
        // units become "None" although the list shows "Ratio".
        loss.FlowType = 99;
        loss.FlowUnits = CMB_FlowUnits.text();
        loss.PressureType = 99;
        loss.PressureUnits = "None";
    } else {
        loss.FlowType = SelectedFlowOption();
        loss.FlowUnits = CMB_FlowUnits.text();
        // Variable K and relief-valve fits keep the pressure type and units the junction had.
        if (caller.LossOptionSelected(3)) {
            loss.PressureType = OPT_Pressure[0].value() ? 0 : OPT_Pressure[1].value() ? 1 : -1;
            loss.PressureUnits = CMB_PressureUnits.text();
        }
    }
    if (code == CurveFitType::Polynomial || code == CurveFitType::VariableK || code == CurveFitType::PressureRatio) {
        // Entries past the new count keep their old values, so readers must go by
        // NumCurveFitConsts: a two-constant fit over a stored three-constant one leaves the third
        // in the array.
        loss.NumCurveFitConsts = NumConstants[1];
        for (int i = 0; i < NumConstants[1]; ++i) loss.CurveFitConstant[static_cast<size_t>(i)] = Constant(i, 1);
    } else if (code == CurveFitType::InterpolatedXY) {
        // Resetting the count is enough to retire the constants; the array itself is not cleared.
        loss.NumCurveFitConsts = 0;
    }
    loss.MaxGraphX = GraphMaxX;
}

// Counterpart of XferJctDataFromForm for the heat-rate members and their own raw set; the loss
// curve is not touched.
void CurveFitConfigurationForm::XferHexHeatRateDataFromForm(CurveFitJunctionDialog& caller) {
    SetRawDataUnits();
    std::unique_ptr<CRawDataSet>& temp = caller.TempHeatRawDataObj();
    if (!temp) temp = std::make_unique<CRawDataSet>();
    temp->CopyMeFrom(RawDataObj);
    CurveFitHeatRateCurve& rate = caller.HeatRateCurve();
    const int16_t code = CurveFitTypes[1];
    rate.HeatRateCurveFitType = code;
    rate.HeatRateFlowType = SelectedFlowOption();
    rate.HeatRateFlowUnits = CMB_FlowUnits.text();
    // In heat-rate mode the pressure list was refilled with heat-rate units, so its text is the
    // unit of the curve's y values.
    rate.HeatRateCurveUnits = CMB_PressureUnits.text();
    if (code == CurveFitType::Polynomial) {
        rate.NumHeatRateCurveFitConsts = NumConstants[1];
        for (int i = 0; i < NumConstants[1]; ++i) rate.HeatRateCurveFitConstant[static_cast<size_t>(i)] = Constant(i, 1);
    } else if (code == CurveFitType::InterpolatedXY) {
        rate.NumHeatRateCurveFitConsts = 0;
    }
    rate.HeatRateMaxGraphX = GraphMaxX;
}
