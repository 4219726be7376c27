// The wall-layer grid of the convective heat transfer model: one row per layer from the fluid outward (internal
// convection, wall, up to three insulation layers, external convection), the number of insulation layers and the
// checks of typed values.
#include "ui/dialogs/pipe/PipeForm.h"

#include "fluids/FluidCatalogue.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod_lists.h"
#include "model/pipes/PipeDatabaseWriters.h"
#include "model/pipes/ThermalProperties.h"
#include "units/UnitsConversion.h"
#include "ui/common/Junction.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Column numbers of the grid; column 0 holds the row names. Row numbers are written out in the
// code: 0 is the header, 1 the fluid side, 2 the pipe wall, 3 to 5 the insulation layers and 6 the
// outside. Rows 1 to 6 are also the index passed to HTResistance, so the row order cannot change
// on its own.
constexpr int kPipeFormWalllayersApply = 1, kPipeFormWalllayersSource = 2, kPipeFormWalllayersConductivity = 3, kPipeFormWalllayersThickness = 4, kAreaRatio = 5, kConvection = 6;
// Near-black fill for cells that have no meaning in their row, such as a thickness for a
// convection row. It is painted once during setup, and HighlightWallLayerGrid leaves those cells
// alone.
constexpr int32_t kNeverApplies = 0x010101;
constexpr int32_t kLightGrey = 0xE0E0E0;
constexpr int32_t kWindowBackground = 0xFFFFFF;

// Codes as this form uses them: 0 is a typed value, 1 a data set of the pipe catalog, 2 an entry
// of the insulation library.
int16_t conductivitySourceCode(const std::string& text) { return PipeForm::GetConductivitySourceType(text); }
// Here 0 is a typed coefficient and 1 a correlation. The code shares the ConductivitySourceType
// field with the conductivity sources, so its meaning depends on the row.
int16_t convectionSourceCode(const std::string& text) { return PipeForm::GetConvectionSourceType(text); }
const std::string kUserSpecified = "User Specified";
const std::string kMaterialDatabase = "Material Database";
const std::string kInsulationDatabase = "Insulation Database";

void informAndBeep(const std::string& message) {
    Beep();
    MsgBox(message, vbInformation);
}

// The layer-count entries: rows 3 to 5 shown, and how many of them (from row 3) lie inside the wall.
struct LayerCount {
    const char* text;
    int shown;
    int internal;
};
// The order is part of the logic: UpdateInsulationLayerCount picks entries by position, and
// CMB_NumInsulations_Click treats positions from 4 on as having internal insulation. Position 7,
// for example, shows rows 3 and 4 and makes only row 3 internal.
const LayerCount kLayerCounts[] = {{"None", 0, 0},       {"1 External", 1, 0}, {"2 External", 2, 0},
                                   {"3 External", 3, 0}, {"1 Internal", 1, 1}, {"2 Internal", 2, 2},
                                   {"3 Internal", 3, 3}, {"1 Internal / 1 External", 2, 1},
                                   {"2 Internal / 1 External", 3, 2}, {"1 Internal / 2 External", 3, 1}};

// Zero and negative numbers count as not given, so the -1 that CollectWallLayers stores for a
// conductivity taken from a data source never appears as a number.
std::string numberOrEmpty(float value) { return value > 0 ? CommonNumbers::textOfSingle(value) : std::string(); }

}  // namespace

void PipeForm::ShowWallLayerControls(bool on) {
    for (Control* c : std::initializer_list<Control*>{&GRD_HeatTransfer, &LBL_NumInsulations, &CMB_NumInsulations,
                                                       &LBL_Thickness, &CMB_ThicknessUnits, &LBL_Conductivity,
                                                       &CMB_ConductivityUnits, &LBL_ConvectionCoefficient,
                                                       &CMB_ConvectionCoefficientUnits,
                                                       &BTN_LoadDefaultheatTransferData, &LBL_Resistance,
                                                       &CMB_ResistanceGeometry})
        c->setVisible(on);
    // The label is only hidden here. Showing it depends on the chosen layer count, which
    // CMB_NumInsulations_Click decides.
    if (!on) LBL_InternalInsulation.setVisible(false);
}

void PipeForm::FillWallLayerUnitLists() {
    // The thickness list stands for all three: once it has entries, nothing is refilled, so
    // running the grid setup again keeps the units already selected.
    if (CMB_ThicknessUnits.listCount() > 0) return;
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_ThicknessUnits);
    Units::FillConductivityUnitsList(model_.ModelUnits(), CMB_ConductivityUnits);
    Units::FillConvectionCoefficientUnitsList(model_.ModelUnits(), CMB_ConvectionCoefficientUnits);
    CMB_ThicknessUnits.setListIndex(0);
    CMB_ConductivityUnits.setListIndex(0);
    CMB_ConvectionCoefficientUnits.setListIndex(0);
}

// Rebuilds the captions that depend on the selected units and on the internal flag kept in the row
// data of rows 3 to 5. Row 4 with row data 1 reads "Insulation #2 (internal)". Before the grid has
// its seven rows the call does nothing.
void PipeForm::UpdateWallLayerCaptions() {
    Grid& g = GRD_HeatTransfer;
    if (g.rows() < 7) return;
    g.setTextMatrix(0, kPipeFormWalllayersConductivity, "Conductivity\n" + CommonStrings::Parenthesize(CMB_ConductivityUnits.text()));
    g.setTextMatrix(0, kPipeFormWalllayersThickness, "Thickness\n" + CommonStrings::Parenthesize(CMB_ThicknessUnits.text()));
    g.setTextMatrix(0, kConvection, "Convection\nCoefficient\n" +
                                        CommonStrings::Parenthesize(CMB_ConvectionCoefficientUnits.text()));
    for (int r = 3; r <= 5; ++r)
        g.setTextMatrix(r, 0, "Insulation #" + std::to_string(r - 2) + (g.rowData(r) ? " (internal)" : " (external)"));
}

// Puts the grid into its default state, discarding what the cells held. ShowWallLayers runs it
// first and then writes the stored pipe over the defaults. The unit lists are filled before
// anything else because the captions quote the selected units.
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
    g.setTextMatrix(0, kPipeFormWalllayersApply, "Apply");
    g.setTextMatrix(0, kPipeFormWalllayersSource, "Conductivity/Convection\nData Source");
    g.setTextMatrix(0, kAreaRatio, "HT Area\nRatio");
    g.setTextMatrix(1, 0, "Fluid Internal");
    g.setTextMatrix(2, 0, "Pipe Wall");
    g.setTextMatrix(6, 0, "External");
    // The captions read these flags, so each insulation layer is set to external before the
    // captions are built.
    for (int r = 3; r <= 5; ++r) g.setRowData(r, 0);
    UpdateWallLayerCaptions();
    for (int r = 1; r <= 6; ++r) {
        // The two convection rows and the wall start applied, the insulation rows do not. These
        // ticks also determine the layer count worked out at the end of the setup.
        g.setCellCheck(r, kPipeFormWalllayersApply, r <= 2 || r == 6 ? flexChecked : flexUnchecked);
        g.setTextMatrix(r, kAreaRatio, "1");
        g.setTextMatrix(r, kPipeFormWalllayersSource, "User Specified");
    }
    g.setTextMatrix(1, kPipeFormWalllayersSource, "Correlation");
    // Negative numbers identify correlations; -1 is the one this form offers as its default.
    g.setTextMatrix(1, kConvection, FLUID::GetHeatTransferCorrelationName(-1));
    // The catalog supplies the wall's conductivity and a default insulation where it has them.
    if (CatalogMaterialHasConductivity()) {
        g.setTextMatrix(2, kPipeFormWalllayersSource, kMaterialDatabase);
        g.setTextMatrix(2, kPipeFormWalllayersConductivity, "From Database");
    }
    // With catalog insulation available, row 3 is ticked. CountInsulationLayers then returns 1,
    // and the layer list starts at "1 External" instead of "None".
    if (const CPipeType* type = SelectedCatalogType(); type && type->NumInsulationDataSets() > 0) {
        g.setTextMatrix(3, kPipeFormWalllayersSource, kMaterialDatabase);
        g.setTextMatrix(3, kPipeFormWalllayersConductivity, type->InsulationDataSetAndDatabaseDefault());
        g.setCellCheck(3, kPipeFormWalllayersApply, flexChecked);
        // The fill reads the row's source and data set name from the grid, so both have to be
        // written before it.
        FillLayerThicknessFromCatalog(3);
    }
    for (int r : {1, 6})
        for (int c : {kPipeFormWalllayersConductivity, kPipeFormWalllayersThickness}) g.setCellBackColor(r, c, r, c, kNeverApplies);
    for (int r = 2; r <= 5; ++r) g.setCellBackColor(r, kConvection, r, kConvection, kNeverApplies);
    g.setColAlignment(0, flexAlignLeftCenter);
    g.setColAlignment(kPipeFormWalllayersSource, flexAlignLeftCenter);
    g.setColAlignment(kPipeFormWalllayersApply, flexAlignCenterCenter);
    for (int c = kPipeFormWalllayersConductivity; c <= kConvection; ++c) g.setColAlignment(c, flexAlignRightCenter);
    for (int c = 0; c < 7; ++c) g.setFixedAlignment(c, flexAlignCenterBottom);
    g.setColWidth(0, 1800);
    g.setColWidth(kPipeFormWalllayersSource, 2000);
    g.setColWidth(kPipeFormWalllayersConductivity, 2700);
    g.setColWidth(kPipeFormWalllayersThickness, 1200);
    g.setColWidth(kConvection, 1500);
    // This has to follow the ticks and row flags, since the count is derived from them. It also
    // hides the unused insulation rows and fits the grid to the remaining ones.
    UpdateInsulationLayerCount();
    g.select(1, 1);
    RefreshWallLayerGrid();
}

// Loads the stored layers of the pipe into the grid; CollectWallLayers is the way back. Stored
// source names are checked against the present catalog and library on the way, so what is shown
// can differ from what is stored.
void PipeForm::ShowWallLayers() {
    const CPipe& w = *FormPipeObj;
    Grid& g = GRD_HeatTransfer;
    SetupHeatTransferGrid();
    // While this flag is set, CMB_NumInsulations_Click does not tick the shown rows. It is raised
    // only after the setup, whose own defaults are overwritten below in any case.
    showingLayers_ = true;
    SelectStoredUnit(CMB_ThicknessUnits, w.ThicknessUnits);
    SelectStoredUnit(CMB_ConductivityUnits, w.ConductivityUnits);
    SelectStoredUnit(CMB_ConvectionCoefficientUnits, w.U_Units);
    // The geometry list has to be filled before the stored geometry can be selected in it.
    FillResistanceGeometryList();
    CommonControls::SelectComboItemByText(CMB_ResistanceGeometry, PIPEMod::GetResistanceGeometryName(w.ResistanceGeometry),
                                          false, true, false);
    for (int16_t r = 1; r <= 6; ++r) {
        const CHTResistance& layer = w.HTResistance(r);
        if (r >= 3 && r <= 5) g.setRowData(r, layer.InternalResistanceFlag ? 1 : 0);
        g.setCellCheck(r, kPipeFormWalllayersApply, layer.Applied ? flexChecked : flexUnchecked);
        g.setTextMatrix(r, kAreaRatio, CommonNumbers::textOfSingle(layer.HTAreaRatio));
        if (r >= 2 && r <= 5) {
            // A stored code outside 0 to 2 is treated as a typed value.
            const int16_t source = layer.ConductivitySourceType >= 0 && layer.ConductivitySourceType <= 2
                                       ? layer.ConductivitySourceType
                                       : 0;
            g.setTextMatrix(r, kPipeFormWalllayersSource, GetConductivitySourceText(source));
            const std::string& name = layer.ConductivitySourceName();
            const bool named = CommonStrings::IsStringDefined(name);
            // A name the catalog or the library no longer holds shows as a value still to be given.
            auto asUserSpecified = [&] {
                // Only the source and the conductivity are reset; the stored thickness is still
                // shown further down.
                g.setTextMatrix(r, kPipeFormWalllayersSource, kUserSpecified);
                g.setTextMatrix(r, kPipeFormWalllayersConductivity, "");
            };
            if (source == 0) {
                g.setTextMatrix(r, kPipeFormWalllayersConductivity, numberOrEmpty(layer.Conductivity));
            } else if (!named) {
                g.setTextMatrix(r, kPipeFormWalllayersConductivity, "");
            } else if (source == 2) {
                if (CUSTOM::FindInsulationByName(name) <= 0) asUserSpecified();
                else g.setTextMatrix(r, kPipeFormWalllayersConductivity, name);
            } else if (r == 2) {
                // The wall's text is shown as stored, without a lookup. It may be "From Database"
                // or a number, because CollectWallLayers saves whatever the cell shows as the
                // source name.
                g.setTextMatrix(r, kPipeFormWalllayersConductivity, name);
            } else {
                // For catalog insulation there are three outcomes: without data sets the layer
                // becomes user specified, a known name is kept, and an unknown name is replaced by
                // the catalog's default data set.
                const CPipeType* type = SelectedCatalogType();
                if (!type || type->NumInsulationDataSets() == 0) asUserSpecified();
                else if (type->InsulationDataSetIndex(name, -1, true) > 0) g.setTextMatrix(r, kPipeFormWalllayersConductivity, name);
                else g.setTextMatrix(r, kPipeFormWalllayersConductivity, type->InsulationDataSetDefault());
            }
            g.setTextMatrix(r, kPipeFormWalllayersThickness, numberOrEmpty(layer.Thickness()));
        }
    }
    const CHTResistance& inner = w.HTResistance(1);
    const int16_t innerSource = inner.ConductivitySourceType == 1 ? 1 : 0;
    g.setTextMatrix(1, kPipeFormWalllayersSource, GetConvectionSourceText(innerSource));
    // With a correlation selected, the coefficient field holds the correlation's negative number
    // instead of a coefficient: a stored -1 shows the name of correlation -1. Zero or a positive
    // number names no correlation, and the cell stays blank.
    if (innerSource == 1)
        g.setTextMatrix(1, kConvection, inner.ConvectionCoeff < 0
                                            ? FLUID::GetHeatTransferCorrelationName(
                                                  static_cast<int32_t>(inner.ConvectionCoeff))
                                            : std::string());
    else
        g.setTextMatrix(1, kConvection, numberOrEmpty(inner.ConvectionCoeff));
    g.setTextMatrix(6, kConvection, numberOrEmpty(w.HTResistance(6).ConvectionCoeff));
    UpdateWallLayerCaptions();
    // Must run while showingLayers_ is still set. With rows 3 and 5 applied and row 4 not, the
    // count is 3 and row 4 is shown but stays unticked; without the flag it would be ticked and
    // the stored choice lost.
    UpdateInsulationLayerCount();
    showingLayers_ = false;
    RefreshWallLayerGrid();
}

// Writes the grid back into the pipe. The visible texts are the source of the data, so a source or
// correlation name has to be one that the lookup functions can turn back into its code.
void PipeForm::CollectWallLayers() {
    CPipe& w = *FormPipeObj;
    const Grid& g = GRD_HeatTransfer;
    // If the grid was never set up, the pipe keeps the layers and units it has.
    if (g.rows() < 7) return;
    w.SetThicknessUnits(TextBasics::trimmed(CMB_ThicknessUnits.text()));
    w.ConductivityUnits = TextBasics::trimmed(CMB_ConductivityUnits.text());
    w.SetU_Units(TextBasics::trimmed(CMB_ConvectionCoefficientUnits.text()));
    // The code comes from the item data, not the list position, because the two differ for some
    // geometries. With nothing selected it is 0.
    w.ResistanceGeometry = static_cast<int16_t>(
        CMB_ResistanceGeometry.listIndex() >= 0 ? CMB_ResistanceGeometry.itemData(CMB_ResistanceGeometry.listIndex())
                                                : 0);
    for (int16_t r = 1; r <= 6; ++r) {
        CHTResistance layer;
        // Starting from a copy of the stored layer keeps the values that have no cell in this row,
        // such as the convection coefficient of a wall or insulation layer.
        layer.CopyMeFrom(w.HTResistance(r));
        if (r >= 3 && r <= 5) layer.InternalResistanceFlag = g.rowData(r) != 0;
        layer.Applied = g.cellCheck(r, kPipeFormWalllayersApply) == flexChecked;
        layer.HTAreaRatio = CommonNumbers::ParseSingle(g.textMatrix(r, kAreaRatio));
        if (r >= 2 && r <= 5) {
            layer.Thickness(CommonNumbers::ParseSingle(g.textMatrix(r, kPipeFormWalllayersThickness)));
            layer.ThicknessUnits(TextBasics::trimmed(CMB_ThicknessUnits.text()));
            layer.ConductivitySourceType = conductivitySourceCode(g.textMatrix(r, kPipeFormWalllayersSource));
            if (layer.ConductivitySourceType == 0) {
                layer.Conductivity = CommonNumbers::ParseSingle(g.textMatrix(r, kPipeFormWalllayersConductivity));
            } else {
                // The conductivity is marked as not typed, and the cell's text is kept as the name
                // under which ShowWallLayers looks the data up again.
                layer.Conductivity = -1;
                layer.ConductivitySourceName(g.textMatrix(r, kPipeFormWalllayersConductivity));
            }
        } else if (r == 1) {
            layer.ConductivitySourceType = convectionSourceCode(g.textMatrix(1, kPipeFormWalllayersSource));
            // One field serves both cases: a typed coefficient, or the correlation's index stored
            // as a float, which ShowWallLayers casts back to an integer.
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

// Searches from the outermost layer inward for the first ticked row, so unticked layers below it
// still count. Ticks on rows 3 and 5 alone give 3; no ticks at all give 0.
int PipeForm::CountInsulationLayers() const {
    const Grid& g = GRD_HeatTransfer;
    int n = 3;
    for (int r = 5; r >= 3; --r) {
        if (g.cellCheck(r, kPipeFormWalllayersApply) == flexChecked) break;
        --n;
    }
    return n;
}

// Derives the layer list's position from the ticks and the internal flags, then lets the click
// handler bring the rows into line with it.
void PipeForm::UpdateInsulationLayerCount() {
    const Grid& g = GRD_HeatTransfer;
    const int n = CountInsulationLayers();
    auto in = [&g](int r) { return g.rowData(r) != 0; };
    int position = 0;
    // Internal layers are recognised only as an unbroken run from row 3. Two layers with rows 3
    // and 4 internal give position 5, row 3 alone gives 7. If only row 4 is flagged the result is
    // 2, "2 External", and the click handler then clears that flag.
    if (n == 1) position = in(3) ? 4 : 1;
    else if (n == 2) position = in(3) && in(4) ? 5 : in(3) ? 7 : 2;
    else if (n == 3) position = in(3) && in(4) && in(5) ? 6 : in(3) && in(4) ? 8 : in(3) ? 9 : 3;
    if (CMB_NumInsulations.listCount() == 0)
        for (const LayerCount& entry : kLayerCounts) CMB_NumInsulations.AddItem(entry.text);
    CMB_NumInsulations.setListIndex(position);
    // Called directly so that the rows are updated even when the position is the same as before.
    CMB_NumInsulations_Click();
}

// Turns the chosen entry into visible rows, internal flags and ticks. Position 8, "2 Internal / 1
// External", shows three layers: rows 3 and 4 get row data 1 and row 5 gets 0. Hidden rows lose
// their flag and tick, so they are collected as not applied and no longer count as layers.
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
        if (!shown) g.setCellCheck(r, kPipeFormWalllayersApply, flexUnchecked);
        else if (!showingLayers_) g.setCellCheck(r, kPipeFormWalllayersApply, flexChecked);
    }
    // Entries from position 4 on contain at least one internal layer.
    LBL_InternalInsulation.setVisible(position >= 4);
    UpdateWallLayerCaptions();
    FitWallLayerGrid();
    RefreshWallLayerGrid();
}

// The central rule for which cells accept input. BeforeEdit, the list test and the colouring rely
// on it, so a change here affects all three. The answer depends on the sources and catalog choice
// of the moment.
bool PipeForm::IsWallLayerCellEditable(int row, int col) const {
    if (row < 1 || row > 6 || col < 1 || col > 6) return false;
    switch (col) {
        case kPipeFormWalllayersApply:
        case kPipeFormWalllayersSource:
        case kAreaRatio: return true;
        case kPipeFormWalllayersConductivity:
            // The wall's conductivity can only be typed. With a database source the cell just
            // shows where the value comes from.
            if (row == 2) return conductivitySourceCode(GRD_HeatTransfer.textMatrix(2, kPipeFormWalllayersSource)) == 0;
            // Insulation rows are open for either source type: a typed number, or a choice from a
            // list of data sets.
            return row >= 3 && row <= 5;
        case kPipeFormWalllayersThickness: {
            if (row < 2 || row > 5) return false;
            // A catalog thickness is not typed over.
            if (row == 2) {
                const CPipeType* type = SelectedCatalogType();
                return !(type && type->WallThicknessFeet() > 0);
            }
            // An insulation thickness is locked only if the chosen data set supplies one. A data
            // set without a thickness leaves the cell open for typing.
            return !(conductivitySourceCode(GRD_HeatTransfer.textMatrix(row, kPipeFormWalllayersSource)) == 1 &&
                     CatalogInsulationThicknessFeet(GRD_HeatTransfer.textMatrix(row, kPipeFormWalllayersConductivity)) > 0);
        }
        case kConvection: return row == 1 || row == 6;
        default: return false;
    }
}

// Narrows the editable cells to those filled from a list. The wall's conductivity is never one of
// them, and a convection cell only is on the fluid side with a correlation selected.
bool PipeForm::IsWallLayerCellList(int row, int col) const {
    if (col == kPipeFormWalllayersApply || !IsWallLayerCellEditable(row, col)) return false;
    if (col == kPipeFormWalllayersSource) return true;
    if (col == kPipeFormWalllayersConductivity && row >= 3 && row <= 5)
        return conductivitySourceCode(GRD_HeatTransfer.textMatrix(row, kPipeFormWalllayersSource)) != 0;
    return col == kConvection && row == 1 && convectionSourceCode(GRD_HeatTransfer.textMatrix(1, kPipeFormWalllayersSource)) == 1;
}

void PipeForm::GRD_HeatTransfer_BeforeEdit(EventArgs& e) {
    Grid& g = GRD_HeatTransfer;
    if (e.row >= 0 && e.row < g.rows() && e.col >= 0 && e.col < g.cols()) g.setCellPicture(e.row, e.col, "");
    // The list belongs to the grid as a whole, so the one from the previously edited cell is
    // cleared before a plain text cell opens.
    g.setComboList("");
    if (e.col == kPipeFormWalllayersApply) return;
    if (!IsWallLayerCellEditable(e.row, e.col) || formUsage_ == Junction::kUsageReadOnly) {
        e.cancel = true;
        return;
    }
    if (e.col == kPipeFormWalllayersSource) {
        // This default remains for the external row, and for the wall when the catalog material
        // has no conductivity data.
        std::string list = kUserSpecified;
        if (e.row == 1) {
            list = "Correlation|" + kUserSpecified;
        } else if (e.row == 2) {
            if (CatalogMaterialHasConductivity()) list = kMaterialDatabase + "|" + kUserSpecified;
        } else if (e.row <= 5) {
            const CPipeType* type = SelectedCatalogType();
            const bool catalog = type && type->NumInsulationDataSets() > 0;
            const bool library = PipesState().NumInsulations > 0;
            // Only sources that have data are offered. GRD_HeatTransfer_ComboCloseUp checks again
            // when a source is picked.
            list = (library ? kInsulationDatabase + "|" : std::string()) +
                   (catalog ? kMaterialDatabase + "|" : std::string()) + kUserSpecified;
        }
        g.setComboList(list);
    } else if (e.col == kPipeFormWalllayersConductivity && IsWallLayerCellList(e.row, e.col)) {
        const int16_t source = conductivitySourceCode(g.textMatrix(e.row, kPipeFormWalllayersSource));
        const CPipeType* type = SelectedCatalogType();
        g.setComboList(source == 1 ? (type ? type->InsulationComboString() : std::string())
                                   : PIPEMod::BuildInsulationListSorted());
    } else if (e.col == kConvection && e.row == 1 && IsWallLayerCellList(1, kConvection)) {
        g.setComboList(FLUID::BuildCorrelationList());
    }
}

void PipeForm::GRD_HeatTransfer_StartEdit(EventArgs& e) {
    // A list cell opens its list at once.
    if (IsWallLayerCellList(e.row, e.col)) GRD_HeatTransfer.dropDown(true);
}

// Acts on a list choice at once, so that dependent cells are filled or cleared together with it.
// The choice is written into the cell first because the thickness fill and the source tests read
// the grid.
void PipeForm::GRD_HeatTransfer_ComboCloseUp(EventArgs& e) {
    Grid& g = GRD_HeatTransfer;
    const std::string chosen = g.editText();
    // Picking the same entry again must not go further, since the steps below would clear a typed
    // conductivity or replace a chosen data set with the default.
    if (TextBasics::equalsIgnoringCase(chosen, g.textMatrix(e.row, e.col))) return;
    wallLayersChanged_ = true;
    g.setTextMatrix(e.row, e.col, chosen);
    // A source without data for this catalog choice is refused, and the cell goes back to a typed value.
    auto backToUserSpecified = [&](const std::string& message) {
        informAndBeep(message);
        g.setTextMatrix(e.row, e.col, kUserSpecified);
        // The open editor still holds the refused choice, so its text is reset along with the
        // cell.
        g.setEditText(kUserSpecified);
        g.setTextMatrix(e.row, kPipeFormWalllayersConductivity, "");
    };
    if (e.col == kPipeFormWalllayersSource && e.row == 1) {
        g.setTextMatrix(1, kConvection,
                        convectionSourceCode(chosen) == 1 ? FLUID::GetHeatTransferCorrelationName(-1) : std::string());
    } else if (e.col == kPipeFormWalllayersSource && e.row == 2) {
        if (conductivitySourceCode(chosen) == 1) {
            if (!CatalogMaterialHasConductivity()) {
                backToUserSpecified("No conductivity data exist for this pipe material. Use the tools in the Pipe "
                                    "Material Database to add conductivity data.");
            } else {
                // The material can be dereferenced here because the conductivity check above has
                // already succeeded.
                const CThermalProperties properties = MaterialThermalProperties(*SelectedCatalogMaterial());
                // A fit with a single constant is one fixed number and is shown as such. With any
                // other number of constants there is no single value to show, so a fixed text
                // takes its place.
                g.setTextMatrix(2, kPipeFormWalllayersConductivity, properties.NumCurveFitConsts(1) == 1
                                                      ? CommonNumbers::textOfSingle(properties.CurveFitConstant(1, 0))
                                                      : std::string("From Database"));
                FillLayerThicknessFromCatalog(2);
            }
        } else if (conductivitySourceCode(chosen) == 0) {
            g.setTextMatrix(2, kPipeFormWalllayersConductivity, "");
        }
    } else if (e.col == kPipeFormWalllayersSource && e.row >= 3 && e.row <= 5) {
        const int16_t source = conductivitySourceCode(chosen);
        if (source == 1) {
            const CPipeType* type = SelectedCatalogType();
            if (type && type->NumInsulationDataSets() > 0) {
                g.setTextMatrix(e.row, kPipeFormWalllayersConductivity, type->InsulationDataSetAndDatabaseDefault());
                FillLayerThicknessFromCatalog(e.row);
            } else {
                backToUserSpecified("No insulation data sets exist for this pipe material. Use the tools in the "
                                    "Pipe Material Database to create an insulation data set.");
            }
        } else if (source == 2) {
            // Library entries are used from index 1, so the vector needs at least two elements
            // before the first one can be read.
            if (PipesState().NumInsulations > 0 && PipesState().Insulations.size() > 1) {
                g.setTextMatrix(e.row, kPipeFormWalllayersConductivity, PipesState().Insulations[1].Name);
            } else {
                backToUserSpecified("No insulation custom data exists. Use the tools on the Database menu to create "
                                    "an insulation database.");
            }
        } else {
            g.setTextMatrix(e.row, kPipeFormWalllayersConductivity, "");
        }
    } else if (e.col == kPipeFormWalllayersConductivity && e.row >= 2 && e.row <= 5 &&
               conductivitySourceCode(g.textMatrix(e.row, kPipeFormWalllayersSource)) == 1) {
        // A newly picked data set brings its own thickness with it, if it has one.
        FillLayerThicknessFromCatalog(e.row);
    }
    // A new source can change which cells are locked and which open a list, so colours and list
    // marks are worked out again.
    RefreshWallLayerGrid();
}

// Returns 0 when there is no catalog type, or the name is unknown to it. Callers test for a value
// above zero and so treat both like a data set without a thickness.
float PipeForm::CatalogInsulationThicknessFeet(const std::string& dataSet) const {
    const CPipeType* type = SelectedCatalogType();
    if (!type) return 0;
    const int16_t i = type->InsulationDataSetIndex(dataSet, -1, true);
    return i > 0 ? type->InsulationThicknessFeet(i) : 0.0f;
}

// Writes the catalog thickness in the selected units: 0.5 feet with a factor of 12 becomes 6. The
// wall is filled whatever its source says, insulation rows only with the catalog as source.
// Without a positive catalog value the cell keeps its present text.
void PipeForm::FillLayerThicknessFromCatalog(int row) {
    Grid& g = GRD_HeatTransfer;
    float feet = 0;
    if (row == 2) {
        const CPipeType* type = SelectedCatalogType();
        if (!type) return;
        feet = type->WallThicknessFeet();
    } else if (row >= 3 && row <= 5 && conductivitySourceCode(g.textMatrix(row, kPipeFormWalllayersSource)) == 1) {
        feet = CatalogInsulationThicknessFeet(g.textMatrix(row, kPipeFormWalllayersConductivity));
    } else {
        return;
    }
    const float thickness = feet * Units::GetLengthFactorFromFeet(CMB_ThicknessUnits.text());
    if (thickness > 0) g.setTextMatrix(row, kPipeFormWalllayersThickness, CommonNumbers::textOfSingle(thickness));
}

// Writes catalog thicknesses again in the newly selected units. Typed thicknesses are not
// converted: a typed 2 stays 2 and is then read in the new unit.
void PipeForm::ApplyThicknessUnits() {
    if (CMB_HeatTransferModel.listIndex() != 2 || GRD_HeatTransfer.rows() < 7) return;
    for (int r = 2; r <= 5; ++r) FillLayerThicknessFromCatalog(r);
    UpdateWallLayerCaptions();
    RefreshWallLayerGrid();
}

void PipeForm::GRD_HeatTransfer_ValidateEdit(EventArgs& e) {
    Grid& g = GRD_HeatTransfer;
    const std::string text = TextBasics::trimmed(g.editText());
    // An empty cell is accepted and means that the value is still to be given.
    if (text.empty()) return;
    // Which cells need a number depends on the row's source: the same conductivity cell holds a
    // number for a typed value and a data set name otherwise. Names are let through unchecked.
    const bool numeric = (e.col == kPipeFormWalllayersConductivity && conductivitySourceCode(g.textMatrix(e.row, kPipeFormWalllayersSource)) == 0) ||
                         e.col == kPipeFormWalllayersThickness || e.col == kAreaRatio || (e.col == kConvection && e.row == 6) ||
                         (e.col == kConvection && e.row == 1 && convectionSourceCode(g.textMatrix(1, kPipeFormWalllayersSource)) == 0);
    if (!numeric) return;
    std::string message;
    if (!CommonNumbers::isNumericText(text))
        message = "Only real numbers allowed in this field.";
    else if (CommonNumbers::ParseDouble(text) <= 0)
        message = "Value must be greater than zero.";
    if (message.empty()) return;
    Beep();
    MsgBox(message, vbExclamation);
    // Cancelling rejects the entry; zero is refused as well as negative numbers.
    e.cancel = true;
}

// Covers typed values and ticks as well as lists. A changed tick needs the refresh because only
// applied rows are highlighted.
void PipeForm::GRD_HeatTransfer_AfterEdit(EventArgs&) {
    wallLayersChanged_ = true;
    RefreshWallLayerGrid();
}

// Colours the cells by state: grey for locked ones, the highlight colour for typed values in
// applied rows while highlighting is on, and the window colour otherwise. Whether a cell is
// already filled in makes no difference.
void PipeForm::HighlightWallLayerGrid() {
    Grid& g = GRD_HeatTransfer;
    if (g.rows() < 7) return;
    const int32_t h = Junction::GetHighlightBackColor();
    auto mark = [&](int r, int c) {
        const bool on = highlight_ && g.cellCheck(r, kPipeFormWalllayersApply) == flexChecked;
        g.setCellBackColor(r, c, r, c, on ? h : kWindowBackground);
    };
    for (int r = 2; r <= 5; ++r) {
        if (IsWallLayerCellEditable(r, kPipeFormWalllayersThickness)) mark(r, kPipeFormWalllayersThickness);
        else g.setCellBackColor(r, kPipeFormWalllayersThickness, r, kPipeFormWalllayersThickness, kLightGrey);
        if (!IsWallLayerCellEditable(r, kPipeFormWalllayersConductivity))
            g.setCellBackColor(r, kPipeFormWalllayersConductivity, r, kPipeFormWalllayersConductivity, kLightGrey);
        else if (conductivitySourceCode(g.textMatrix(r, kPipeFormWalllayersSource)) == 0)
            mark(r, kPipeFormWalllayersConductivity);
        else
            g.setCellBackColor(r, kPipeFormWalllayersConductivity, r, kPipeFormWalllayersConductivity, kWindowBackground);
    }
    for (int r = 1; r <= 6; ++r) mark(r, kAreaRatio);
    mark(6, kConvection);
    if (convectionSourceCode(g.textMatrix(1, kPipeFormWalllayersSource)) == 0) mark(1, kConvection);
    else g.setCellBackColor(1, kConvection, 1, kConvection, kWindowBackground);
}

// Offers the resistance geometries that suit the selected pipe geometry. For geometry 4 the only
// entry is code 1 at list position 0, which is why each code is kept as item data.
void PipeForm::FillResistanceGeometryList() {
    CMB_ResistanceGeometry.Clear();
    const int16_t geometry = GetSelectedGeometry();
    std::vector<int16_t> codes;
    if (geometry == 2) codes = {0, 1};
    else if (geometry == 4) codes = {1};
    else codes = {0};
    for (int16_t code : codes) {
        CMB_ResistanceGeometry.AddItem(PIPEMod::GetResistanceGeometryName(code));
        CMB_ResistanceGeometry.setItemData(CMB_ResistanceGeometry.newIndex(), code);
    }
    // Selects the first entry; ShowWallLayers replaces it with the stored geometry where the list
    // has it.
    CMB_ResistanceGeometry.setListIndex(0);
}

void PipeForm::MarkWallLayerListCells() {
    Grid& g = GRD_HeatTransfer;
    if (g.rows() < 7) return;
    // Cell data 1 marks a cell that opens a list, 0 any other. The marks follow the sources, so
    // they are out of date after a source change until this runs again.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c) g.setCellData(r, c, IsWallLayerCellList(r, c) ? 1 : 0);
}

// To be called after any change to sources, ticks, units or layer count. The marks are renewed
// before the list icons are drawn again, and nothing happens while the grid is not set up.
void PipeForm::RefreshWallLayerGrid() {
    HighlightWallLayerGrid();
    MarkWallLayerListCells();
    if (GRD_HeatTransfer.rows() >= 7) CommonControls::RefreshGridComboIcons(GRD_HeatTransfer, -1, -1);
}

// Hidden rows do not count towards the height. Without insulation it is 315 + 640 + 3 x 285 =
// 1810, with three layers 315 + 640 + 6 x 285 = 2665.
void PipeForm::FitWallLayerGrid() {
    Grid& g = GRD_HeatTransfer;
    int width = 315, height = 315;
    for (int c = 0; c < g.cols(); ++c) width += g.colWidth(c);
    for (int r = 0; r < g.rows(); ++r)
        if (!g.rowHidden(r)) height += g.rowHeight(r);
    // These two steps only ever make the grid smaller; the final fit then works with the limits
    // passed to it.
    if (width < g.width()) g.setWidth(width);
    if (height < g.height()) g.setHeight(height);
    CommonControls::FitGridToContents(g, true, 11200, 2970, true, true);
}
