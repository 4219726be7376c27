// The wall-layer grid of the convective heat transfer model: one row per layer from the fluid outward (internal
// convection, wall, up to three insulation layers, external convection), the number of insulation layers and the
// checks of typed values.
#include "ui/dialogs/pipe/PipeForm.h"

#include "fluids/FluidCatalogue.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CHTResistance.h"
#include "ui/common/Junction.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"

using namespace platform;
using namespace platform::ui;

namespace {

constexpr int kApply = 1, kSource = 2, kConductivity = 3, kThickness = 4, kAreaRatio = 5, kConvection = 6;
constexpr int32_t kNeverApplies = 0x010101;
constexpr int32_t kLightGrey = 0xE0E0E0;
constexpr int32_t kWindowBackground = 0xFFFFFF;

const char* const kConductivitySources[] = {"User Specified", "Material Database", "Insulation Database"};
const char* const kConvectionSources[] = {"User Specified", "Correlation"};

int16_t conductivitySourceCode(const std::string& text) {
    for (int16_t i = 0; i < 3; ++i)
        if (TextBasics::equalsIgnoringCase(text, kConductivitySources[i])) return i;
    return 0;
}
int16_t convectionSourceCode(const std::string& text) {
    return TextBasics::equalsIgnoringCase(text, kConvectionSources[1]) ? 1 : 0;
}

// The layer-count entries: rows 3 to 5 shown, and how many of them (from row 3) lie inside the wall.
struct LayerCount {
    const char* text;
    int shown;
    int internal;
};
const LayerCount kLayerCounts[] = {{"None", 0, 0},       {"1 External", 1, 0}, {"2 External", 2, 0},
                                   {"3 External", 3, 0}, {"1 Internal", 1, 1}, {"2 Internal", 2, 2},
                                   {"3 Internal", 3, 3}, {"1 Internal / 1 External", 2, 1},
                                   {"2 Internal / 1 External", 3, 2}, {"1 Internal / 2 External", 3, 1}};

std::string numberOrEmpty(float value) { return value > 0 ? CommonNumbers::textOfSingle(value) : std::string(); }

}  // namespace

void PipeForm::ShowWallLayerControls(bool on) {
    for (Control* c : std::initializer_list<Control*>{&GRD_HeatTransfer, &LBL_NumInsulations, &CMB_NumInsulations,
                                                       &LBL_Thickness, &CMB_ThicknessUnits, &LBL_Conductivity,
                                                       &CMB_ConductivityUnits, &LBL_ConvectionCoefficient,
                                                       &CMB_ConvectionCoefficientUnits,
                                                       &BTN_LoadDefaultheatTransferData})
        c->setVisible(on);
    if (!on) LBL_InternalInsulation.setVisible(false);
}

void PipeForm::FillWallLayerUnitLists() {
    if (CMB_ThicknessUnits.listCount() > 0) return;
    Units::FillDiameterUnitsList(CMB_ThicknessUnits);
    Units::FillConductivityUnitsList(CMB_ConductivityUnits);
    Units::FillConvectionCoefficientUnitsList(CMB_ConvectionCoefficientUnits);
    CMB_ThicknessUnits.setListIndex(0);
    CMB_ConductivityUnits.setListIndex(0);
    CMB_ConvectionCoefficientUnits.setListIndex(0);
}

void PipeForm::UpdateWallLayerCaptions() {
    Grid& g = GRD_HeatTransfer;
    if (g.rows() < 7) return;
    g.setTextMatrix(0, kConductivity, "Conductivity\n" + CommonStrings::Parenthesize(CMB_ConductivityUnits.text()));
    g.setTextMatrix(0, kThickness, "Thickness\n" + CommonStrings::Parenthesize(CMB_ThicknessUnits.text()));
    g.setTextMatrix(0, kConvection, "Convection\nCoefficient\n" +
                                        CommonStrings::Parenthesize(CMB_ConvectionCoefficientUnits.text()));
    for (int r = 3; r <= 5; ++r)
        g.setTextMatrix(r, 0, "Insulation #" + std::to_string(r - 2) + (g.rowData(r) ? " (internal)" : " (external)"));
}

void PipeForm::SetupHeatTransferGrid() {
    Grid& g = GRD_HeatTransfer;
    FillWallLayerUnitLists();
    g.setEditable(true);
    g.setRows(7);
    g.setCols(7);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int r = 0; r < 7; ++r)
        for (int c = 1; c < 7; ++c) {
            g.setTextMatrix(r, c, "");
            g.setCellCheck(r, c, flexNoCheckbox);
        }
    g.setRowHeight(0, 640);
    for (int r = 1; r < 7; ++r) g.setRowHeight(r, 285);
    g.setTextMatrix(0, 0, "Resistance\nType");
    g.setTextMatrix(0, kApply, "Apply");
    g.setTextMatrix(0, kSource, "Conductivity/Convection\nData Source");
    g.setTextMatrix(0, kAreaRatio, "HT Area\nRatio");
    g.setTextMatrix(1, 0, "Fluid Internal");
    g.setTextMatrix(2, 0, "Pipe Wall");
    g.setTextMatrix(6, 0, "External");
    for (int r = 3; r <= 5; ++r) g.setRowData(r, 0);
    UpdateWallLayerCaptions();
    for (int r = 1; r <= 6; ++r) {
        g.setCellCheck(r, kApply, r <= 2 || r == 6 ? flexChecked : flexUnchecked);
        g.setTextMatrix(r, kAreaRatio, "1");
        g.setTextMatrix(r, kSource, "User Specified");
    }
    g.setTextMatrix(1, kSource, "Correlation");
    g.setTextMatrix(1, kConvection, FLUID::GetHeatTransferCorrelationName(-1));
    for (int r : {1, 6})
        for (int c : {kConductivity, kThickness}) g.setCellBackColor(r, c, r, c, kNeverApplies);
    for (int r = 2; r <= 5; ++r) g.setCellBackColor(r, kConvection, r, kConvection, kNeverApplies);
    g.setColWidth(0, 1800);
    g.setColWidth(kSource, 2000);
    g.setColWidth(kConductivity, 2700);
    g.setColWidth(kThickness, 1200);
    g.setColWidth(kConvection, 1500);
    UpdateInsulationLayerCount();
    g.select(1, 1);
    HighlightWallLayerGrid();
}

void PipeForm::ShowWallLayers() {
    const CPipe& w = *FormPipeObj;
    Grid& g = GRD_HeatTransfer;
    SetupHeatTransferGrid();
    showingLayers_ = true;
    SelectStoredUnit(CMB_ThicknessUnits, w.ThicknessUnits);
    SelectStoredUnit(CMB_ConductivityUnits, w.ConductivityUnits);
    SelectStoredUnit(CMB_ConvectionCoefficientUnits, w.U_Units);
    for (int16_t r = 1; r <= 6; ++r) {
        const CHTResistance& layer = w.HTResistance(r);
        if (r >= 3 && r <= 5) g.setRowData(r, layer.InternalResistanceFlag ? 1 : 0);
        g.setCellCheck(r, kApply, layer.Applied ? flexChecked : flexUnchecked);
        g.setTextMatrix(r, kAreaRatio, CommonNumbers::textOfSingle(layer.HTAreaRatio));
        if (r >= 2 && r <= 5) {
            const int16_t source = layer.ConductivitySourceType >= 0 && layer.ConductivitySourceType <= 2
                                       ? layer.ConductivitySourceType
                                       : 0;
            g.setTextMatrix(r, kSource, kConductivitySources[source]);
            if (source == 0)
                g.setTextMatrix(r, kConductivity, numberOrEmpty(layer.Conductivity));
            else
                g.setTextMatrix(r, kConductivity, CommonStrings::IsStringDefined(layer.ConductivitySourceName())
                                                      ? layer.ConductivitySourceName()
                                                      : std::string());
            g.setTextMatrix(r, kThickness, numberOrEmpty(layer.Thickness()));
        }
    }
    const CHTResistance& inner = w.HTResistance(1);
    const int16_t innerSource = inner.ConductivitySourceType == 1 ? 1 : 0;
    g.setTextMatrix(1, kSource, kConvectionSources[innerSource]);
    if (innerSource == 1)
        g.setTextMatrix(1, kConvection, inner.ConvectionCoeff < 0
                                            ? FLUID::GetHeatTransferCorrelationName(
                                                  static_cast<int32_t>(inner.ConvectionCoeff))
                                            : std::string());
    else
        g.setTextMatrix(1, kConvection, numberOrEmpty(inner.ConvectionCoeff));
    g.setTextMatrix(6, kConvection, numberOrEmpty(w.HTResistance(6).ConvectionCoeff));
    UpdateWallLayerCaptions();
    UpdateInsulationLayerCount();
    showingLayers_ = false;
    HighlightWallLayerGrid();
}

void PipeForm::CollectWallLayers() {
    CPipe& w = *FormPipeObj;
    const Grid& g = GRD_HeatTransfer;
    if (g.rows() < 7) return;
    w.SetThicknessUnits(TextBasics::trimmed(CMB_ThicknessUnits.text()));
    w.ConductivityUnits = TextBasics::trimmed(CMB_ConductivityUnits.text());
    for (int16_t r = 1; r <= 6; ++r) {
        CHTResistance layer;
        layer.CopyMeFrom(w.HTResistance(r));
        if (r >= 3 && r <= 5) layer.InternalResistanceFlag = g.rowData(r) != 0;
        layer.Applied = g.cellCheck(r, kApply) == flexChecked;
        layer.HTAreaRatio = CommonNumbers::ParseSingle(g.textMatrix(r, kAreaRatio));
        if (r >= 2 && r <= 5) {
            layer.Thickness(CommonNumbers::ParseSingle(g.textMatrix(r, kThickness)));
            layer.ThicknessUnits(TextBasics::trimmed(CMB_ThicknessUnits.text()));
            layer.ConductivitySourceType = conductivitySourceCode(g.textMatrix(r, kSource));
            if (layer.ConductivitySourceType == 0) {
                layer.Conductivity = CommonNumbers::ParseSingle(g.textMatrix(r, kConductivity));
            } else {
                layer.Conductivity = -1;
                layer.ConductivitySourceName(g.textMatrix(r, kConductivity));
            }
        } else if (r == 1) {
            layer.ConductivitySourceType = convectionSourceCode(g.textMatrix(1, kSource));
            layer.ConvectionCoeff = layer.ConductivitySourceType == 0
                                        ? CommonNumbers::ParseSingle(g.textMatrix(1, kConvection))
                                        : static_cast<float>(
                                              FLUID::GetHeatTransferCorrelationIndex(g.textMatrix(1, kConvection)));
        } else {
            layer.ConvectionCoeff = CommonNumbers::ParseSingle(g.textMatrix(6, kConvection));
        }
        w.SetHTResistance(r, layer);
    }
}

int PipeForm::CountInsulationLayers() const {
    const Grid& g = GRD_HeatTransfer;
    int n = 3;
    for (int r = 5; r >= 3; --r) {
        if (g.cellCheck(r, kApply) == flexChecked) break;
        --n;
    }
    return n;
}

void PipeForm::UpdateInsulationLayerCount() {
    const Grid& g = GRD_HeatTransfer;
    const int n = CountInsulationLayers();
    auto in = [&g](int r) { return g.rowData(r) != 0; };
    int position = 0;
    if (n == 1) position = in(3) ? 4 : 1;
    else if (n == 2) position = in(3) && in(4) ? 5 : in(3) ? 7 : 2;
    else if (n == 3) position = in(3) && in(4) && in(5) ? 6 : in(3) && in(4) ? 8 : in(3) ? 9 : 3;
    if (CMB_NumInsulations.listCount() == 0)
        for (const LayerCount& entry : kLayerCounts) CMB_NumInsulations.AddItem(entry.text);
    CMB_NumInsulations.setListIndex(position);
    CMB_NumInsulations_Click();
}

void PipeForm::CMB_NumInsulations_Click() {
    Grid& g = GRD_HeatTransfer;
    const int position = CMB_NumInsulations.listIndex();
    if (position < 0 || g.rows() < 7) return;
    const LayerCount& entry = kLayerCounts[position];
    for (int r = 3; r <= 5; ++r) {
        const int k = r - 2;
        const bool shown = k <= entry.shown;
        g.setRowHidden(r, !shown);
        g.setRowData(r, shown && k <= entry.internal ? 1 : 0);
        // A shown layer is ticked; one that the user unticked inside the count stays as it is while loading.
        if (!shown) g.setCellCheck(r, kApply, flexUnchecked);
        else if (!showingLayers_) g.setCellCheck(r, kApply, flexChecked);
    }
    LBL_InternalInsulation.setVisible(position >= 4);
    UpdateWallLayerCaptions();
    HighlightWallLayerGrid();
}

bool PipeForm::IsWallLayerCellEditable(int row, int col) const {
    if (row < 1 || row > 6 || col < 1 || col > 6) return false;
    switch (col) {
        case kApply:
        case kSource:
        case kAreaRatio: return true;
        case kConductivity:
            if (row == 2) return conductivitySourceCode(GRD_HeatTransfer.textMatrix(2, kSource)) == 0;
            return row >= 3 && row <= 5;
        case kThickness: return row >= 2 && row <= 5;
        case kConvection: return row == 1 || row == 6;
        default: return false;
    }
}

bool PipeForm::IsWallLayerCellList(int row, int col) const {
    if (col == kApply || !IsWallLayerCellEditable(row, col)) return false;
    if (col == kSource) return true;
    if (col == kConductivity && row >= 3 && row <= 5)
        return conductivitySourceCode(GRD_HeatTransfer.textMatrix(row, kSource)) != 0;
    return col == kConvection && row == 1 && convectionSourceCode(GRD_HeatTransfer.textMatrix(1, kSource)) == 1;
}

void PipeForm::GRD_HeatTransfer_BeforeEdit(EventArgs& e) {
    Grid& g = GRD_HeatTransfer;
    g.setComboList("");
    if (e.col == kApply) return;
    if (!IsWallLayerCellEditable(e.row, e.col) || formUsage_ == Junction::kUsageReadOnly) {
        e.cancel = true;
        return;
    }
    if (e.col == kSource) {
        // The catalog sources are offered once the material databases are connected to this grid.
        g.setComboList(e.row == 1 ? "Correlation|User Specified" : "User Specified");
    } else if (e.col == kConvection && e.row == 1 && IsWallLayerCellList(1, kConvection)) {
        g.setComboList(FLUID::BuildCorrelationList());
    }
    editedSourceBefore_ = g.textMatrix(e.row, e.col);
}

void PipeForm::GRD_HeatTransfer_ValidateEdit(EventArgs& e) {
    Grid& g = GRD_HeatTransfer;
    const std::string text = TextBasics::trimmed(g.editText());
    if (text.empty()) return;
    const bool numeric = (e.col == kConductivity && conductivitySourceCode(g.textMatrix(e.row, kSource)) == 0) ||
                         e.col == kThickness || e.col == kAreaRatio || (e.col == kConvection && e.row == 6) ||
                         (e.col == kConvection && e.row == 1 && convectionSourceCode(g.textMatrix(1, kSource)) == 0);
    if (!numeric) return;
    std::string message;
    if (!CommonNumbers::isNumericText(text))
        message = "Only real numbers allowed in this field.";
    else if (CommonNumbers::ParseDouble(text) <= 0)
        message = "Value must be greater than zero.";
    if (message.empty()) return;
    Beep();
    MsgBox(message, vbExclamation);
    e.cancel = true;
}

void PipeForm::GRD_HeatTransfer_AfterEdit(EventArgs& e) {
    Grid& g = GRD_HeatTransfer;
    wallLayersChanged_ = true;
    if (e.col == kSource && !TextBasics::equalsIgnoringCase(g.textMatrix(e.row, e.col), editedSourceBefore_)) {
        const std::string source = g.textMatrix(e.row, kSource);
        if (e.row == 1)
            g.setTextMatrix(1, kConvection, convectionSourceCode(source) == 1
                                                ? FLUID::GetHeatTransferCorrelationName(-1)
                                                : std::string());
        else if (conductivitySourceCode(source) == 0 && e.row <= 5)
            g.setTextMatrix(e.row, kConductivity, "");
    }
    HighlightWallLayerGrid();
}

void PipeForm::HighlightWallLayerGrid() {
    Grid& g = GRD_HeatTransfer;
    if (g.rows() < 7) return;
    const int32_t h = Junction::GetHighlightBackColor();
    auto mark = [&](int r, int c) {
        const bool on = highlight_ && g.cellCheck(r, kApply) == flexChecked;
        g.setCellBackColor(r, c, r, c, on ? h : kWindowBackground);
    };
    for (int r = 2; r <= 5; ++r) {
        if (IsWallLayerCellEditable(r, kThickness)) mark(r, kThickness);
        else g.setCellBackColor(r, kThickness, r, kThickness, kLightGrey);
        if (!IsWallLayerCellEditable(r, kConductivity))
            g.setCellBackColor(r, kConductivity, r, kConductivity, kLightGrey);
        else if (conductivitySourceCode(g.textMatrix(r, kSource)) == 0)
            mark(r, kConductivity);
        else
            g.setCellBackColor(r, kConductivity, r, kConductivity, kWindowBackground);
    }
    for (int r = 1; r <= 6; ++r) mark(r, kAreaRatio);
    mark(6, kConvection);
    if (convectionSourceCode(g.textMatrix(1, kSource)) == 0) mark(1, kConvection);
    else g.setCellBackColor(1, kConvection, 1, kConvection, kWindowBackground);
}
