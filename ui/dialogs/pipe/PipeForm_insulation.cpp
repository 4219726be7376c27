// The simple insulation form of the heat transfer tab: the one insulation layer (layer 3 of the pipe) of every
// model but the convective one, with its data source, data set or library name and thickness, and the hand-over
// of that layer to and from the first insulation row of the wall-layer grid when the model changes.
#include "ui/dialogs/pipe/PipeForm.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeDatabaseWriters.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/ThermalProperties.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"
#include "model/pipes/PipesState.h"

#include <algorithm>

using namespace platform;
using namespace platform::ui;

namespace {

constexpr int kRow = 3;  // the grid row of the first insulation layer
// Columns of the wall-layer grid, used here only for the row above.
constexpr int kApply = 1, kSource = 2, kConductivity = 3, kThickness = 4;
// The position is the code stored in ConductivitySourceType. The same texts are written to the
// combo and the grid and read back into codes, so both directions must keep using this table.
const char* const kConductivitySources[] = {"User Specified", "Material Database", "Insulation Database"};
const char* const kConvectionSources[] = {"User Specified", "Correlation"};

// -1 means that nothing is selected, which GetConductivitySourceType alone cannot report because
// it returns 0 for text it does not know.
int16_t selectedSource(const ComboBox& combo) {
    return combo.listIndex() >= 0 ? PipeForm::GetConductivitySourceType(combo.text()) : int16_t{-1};
}

}  // namespace

// A code outside 0 to 2 gives empty text instead of reading past the table.
std::string PipeForm::GetConductivitySourceText(int16_t code) {
    return code >= 0 && code <= 2 ? kConductivitySources[code] : std::string();
}

// Case and outer blanks do not matter. Unknown or empty text counts as 0, "User Specified".
int16_t PipeForm::GetConductivitySourceType(const std::string& text) {
    for (int16_t i = 0; i < 3; ++i)
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(text), kConductivitySources[i])) return i;
    return 0;
}

std::string PipeForm::GetConvectionSourceText(int16_t code) {
    return code >= 0 && code <= 1 ? kConvectionSources[code] : std::string();
}

// Everything except "Correlation" counts as user specified, empty text included.
int16_t PipeForm::GetConvectionSourceType(const std::string& text) {
    return TextBasics::equalsIgnoringCase(TextBasics::trimmed(text), kConvectionSources[1]) ? 1 : 0;
}

// The item data is an index into PipeMaterials in which 0 stands for no catalog material. The
// pointer refers into that vector, so it should be used at once and not kept across a change of
// the materials.
const CPipeMaterial* PipeForm::SelectedCatalogMaterial() const {
    const int m = CMB_Material.listIndex() >= 0 ? CMB_Material.itemData(CMB_Material.listIndex()) : 0;
    if (m <= 0 || static_cast<size_t>(m) >= PipesState().PipeMaterials.size()) return nullptr;
    return &PipesState().PipeMaterials[static_cast<size_t>(m)];
}

bool PipeForm::CatalogMaterialHasConductivity() const {
    const CPipeMaterial* material = SelectedCatalogMaterial();
    return material && MaterialThermalProperties(*material).DataExists(1);
}

// Lists the sources that have data at present, in the order of the combo's rows, with user
// specified always last. With only the library loaded the codes are {2, 0}, so row 0 is then the
// insulation database. A row number must therefore never be taken for a source code.
std::vector<int16_t> PipeForm::InsulationSourceCodes() const {
    const CPipeType* type = SelectedCatalogType();
    const bool catalog = type && type->NumInsulationDataSets() > 0;
    const bool library = PipesState().NumInsulations > 0;
    std::vector<int16_t> codes;
    if (catalog) codes.push_back(1);
    if (library) codes.push_back(2);
    codes.push_back(0);
    return codes;
}

std::vector<std::string> PipeForm::InsulationDataNameEntries(int16_t source) const {
    std::vector<std::string> names;
    if (source == 1) {
        if (const CPipeType* type = SelectedCatalogType())
            for (int16_t i = 1; i <= type->NumInsulationDataSets(); ++i)
                names.push_back(type->InsulationDescription(i) + type->InsulationDatabaseNameAppend(i));
    } else if (source == 2) {
        // Library entries count from 1. The second test guards against a count larger than the
        // vector really holds.
        for (int16_t i = 1; i <= PipesState().NumInsulations && static_cast<size_t>(i) < PipesState().Insulations.size(); ++i)
            names.push_back(PipesState().Insulations[static_cast<size_t>(i)].Name);
    }
    // Sorting breaks the link between row and data set number, so callers find an entry again by
    // its text.
    std::sort(names.begin(), names.end());
    // One blank entry keeps row 0 valid for callers that select it when there are no names.
    if (names.empty()) names.emplace_back();
    return names;
}

void PipeForm::SetInsulationThicknessEnabled(bool on) {
    insulationThickness.setEnabled(on);
    CommonControls::SetTextBoxEnabled(TXT_InsulationThickness, on, true, false);
}

void PipeForm::SelectPreferredInsulationUnits() {
    const std::string& preferred = model_.ParameterPrefs().PreferredUnits[Units::DiameterUnits];
    if (CMB_InsulationThicknessUnits.listCount() == 0) Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_InsulationThicknessUnits);
    // If the preferred unit is not in the list, a unit already chosen stays; the first one is
    // taken only when nothing is selected.
    if (!CommonControls::SelectComboItemByText(CMB_InsulationThicknessUnits, preferred, false, true, false) &&
        CMB_InsulationThicknessUnits.listIndex() < 0 && CMB_InsulationThicknessUnits.listCount() > 0)
        CMB_InsulationThicknessUnits.setListIndex(0);
}

void PipeForm::RefreshHighlighting() {
    // During a load the controls are only partly filled, so highlighting waits until the load is
    // over.
    if (highlight_ && !loading_) ApplyHighlight();
}

void PipeForm::FillInsulationTypeCombo() {
    CMB_InsulationType.Clear();
    for (int16_t code = 0; code <= 2; ++code) {
        CMB_InsulationType.AddItem(PIPEMod::GetInsulationLocationName(code));
        // Row and location code are the same number: 0 for none, 1 and 2 for the two insulation
        // locations.
        CMB_InsulationType.setItemData(CMB_InsulationType.newIndex(), code);
    }
    // Selecting row 0 runs the click handler, which clears the source, the name and the thickness.
    // Both callers count on that blank start.
    CMB_InsulationType.setListIndex(0);
}

void PipeForm::CMB_InsulationType_Click() {
    const int type = CMB_InsulationType.listIndex();
    if (type < 0) return;
    // Merely displaying a pipe must not remove its layers 4 and 5 or mark the insulation as
    // edited. A user's choice removes them from the working pipe at once, not only when the form
    // is collected.
    if (!loading_) {
        // The simple form describes one layer only.
        FormPipeObj->ClearHTResistance(4);
        FormPipeObj->ClearHTResistance(5);
        insulationChanged_ = true;
    }
    if (type > 0) {
        // The source is still disabled only when coming from "(None)". Changing between the two
        // locations keeps the source, name and thickness already entered.
        if (!CMB_InsulationDataSource.enabled()) {
            LBL_InsulationDataSource.setEnabled(true);
            CMB_InsulationDataSource.setEnabled(true);
            LBL_InsulationDataName.setEnabled(false);
            CMB_InsulationDataName.setEnabled(false);
            SetInsulationThicknessEnabled(true);
            // Called last because it selects a source, and that click decides anew whether the
            // name and thickness boxes are enabled.
            SetupInsulationDataSources();
        }
    } else {
        LBL_InsulationDataSource.setEnabled(false);
        CMB_InsulationDataSource.Clear();
        CMB_InsulationDataSource.setEnabled(false);
        LBL_InsulationDataName.setEnabled(false);
        CMB_InsulationDataName.Clear();
        CMB_InsulationDataName.setEnabled(false);
        TXT_InsulationThickness.setText("");
        SetInsulationThicknessEnabled(false);
        if (!loading_ && !CHK_Scaling.enabled()) CHK_Scaling.setEnabled(true);
    }
    UpdateHeatTransferTabIcon();
    RefreshHighlighting();
}

void PipeForm::SetupInsulationDataSources() {
    // Read before Clear, which drops the selection.
    const int previous = CMB_InsulationDataSource.listIndex();
    const std::vector<int16_t> codes = InsulationSourceCodes();
    CMB_InsulationDataSource.Clear();
    for (int16_t code : codes) CMB_InsulationDataSource.AddItem(GetConductivitySourceText(code));
    // The position stays the same number whatever the texts; without one, "User Specified" (the last entry).
    const int position = previous >= 0 ? previous : static_cast<int>(codes.size()) - 1;
    // A remembered position can lie past the end of a shorter list: position 2 with only two
    // sources left selects nothing.
    CMB_InsulationDataSource.setListIndex(position < static_cast<int>(codes.size()) ? position : -1);
}

void PipeForm::SelectInsulationDataSource(int16_t source) {
    const std::vector<int16_t> codes = InsulationSourceCodes();
    // Turns the code into a row: with codes {1, 2, 0}, source 0 is row 2. A source that is not
    // offered now leaves the combo as it is.
    const auto at = std::find(codes.begin(), codes.end(), source);
    if (at == codes.end()) return;
    const int position = static_cast<int>(at - codes.begin());
    if (CMB_InsulationDataSource.listCount() != static_cast<int>(codes.size())) {
        CMB_InsulationDataSource.Clear();
        for (int16_t code : codes) CMB_InsulationDataSource.AddItem(GetConductivitySourceText(code));
    }
    CMB_InsulationDataSource.setListIndex(position);
}

void PipeForm::CMB_InsulationDataSource_Click() {
    const int16_t source = selectedSource(CMB_InsulationDataSource);
    if (source < 0) return;
    if (!loading_) insulationChanged_ = true;
    SetupInsulationDataNames();
    // Coming from a named source, the text remembered for grid row 3 may be a data set name and
    // not a number, so it is forgotten and cannot return as a user's conductivity.
    if (source == 0 && previousInsulationSource_ != 0) rememberedRow3Conductivity_.clear();
    if (source == 1) {
        // The data set gives the thickness.
        SetInsulationThicknessEnabled(false);
    } else if (!loading_ && CMB_InsulationType.listIndex() > 0) {
        SetInsulationThicknessEnabled(true);
        if (TXT_InsulationThickness.isEffectivelyEnabled() && TXT_InsulationThickness.isEffectivelyVisible()) {
            TXT_InsulationThickness.SetFocus();
            TXT_InsulationThickness.selectAll();
        }
    }
    // Set last, because the test above needs the source that was active before this click.
    previousInsulationSource_ = source;
    RefreshHighlighting();
}

void PipeForm::SetupInsulationDataNames() {
    const int16_t source = selectedSource(CMB_InsulationDataSource);
    const int previous = CMB_InsulationDataName.listIndex();
    const std::vector<std::string> names = InsulationDataNameEntries(source);
    CMB_InsulationDataName.Clear();
    for (const std::string& name : names) CMB_InsulationDataName.AddItem(name);
    const bool named = source == 1 || source == 2;
    LBL_InsulationDataName.setEnabled(named);
    CMB_InsulationDataName.setEnabled(named);
    // A named source keeps the earlier row where it can. The blank list of a user-specified source
    // has only row 0.
    int position = named ? std::max(previous, 0) : 0;
    if (source == 1) {
        if (const CPipeType* type = SelectedCatalogType()) {
            const int at = CMB_InsulationDataName.indexOf(type->InsulationDataSetAndDatabaseDefault());
            // The default data set of the catalog type overrides the earlier row, but only when
            // the type names a default and the list contains it.
            if (at >= 0 && !type->InsulationDataSetDefault().empty()) position = at;
        }
    }
    CMB_InsulationDataName.setListIndex(position < static_cast<int>(names.size()) ? position : -1);
}

// Unlike SetupInsulationDataNames, this selects by the stored name and applies no catalog default,
// so showing a pipe keeps its own data set.
void PipeForm::FillInsulationDataNames(int16_t source, const std::string& name) {
    const std::vector<std::string> names = InsulationDataNameEntries(source);
    CMB_InsulationDataName.Clear();
    for (const std::string& entry : names) CMB_InsulationDataName.AddItem(entry);
    if (source != 1 && source != 2) return;
    // A name that is no longer in the list falls back to the first entry.
    int position = 0;
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (TextBasics::equalsIgnoringCase(names[static_cast<size_t>(i)], name)) {
            position = i;
            break;
        }
    CMB_InsulationDataName.setListIndex(position);
}

void PipeForm::CMB_InsulationDataName_Click() {
    if (CMB_InsulationDataName.listIndex() < 0) return;
    if (!loading_) insulationChanged_ = true;
    if (selectedSource(CMB_InsulationDataSource) == 1) {
        const float feet = CatalogInsulationThicknessFeet(CMB_InsulationDataName.text());
        // The catalog thickness is in feet and is converted to the unit chosen beside the box. A
        // result of 0 or less leaves the box as it was.
        if (feet > 0) insulationThickness.showConverted(feet, "feet");
        SetInsulationThicknessEnabled(false);
    } else if (!loading_ && CMB_InsulationType.listIndex() > 0 && TXT_InsulationThickness.isEffectivelyEnabled() &&
               TXT_InsulationThickness.isEffectivelyVisible()) {
        TXT_InsulationThickness.SetFocus();
        TXT_InsulationThickness.selectAll();
    }
    RefreshHighlighting();
}

// Fills the form from layer 3 in a fixed order: location, source, names, thickness. Each selection
// runs a handler that resets the controls after it, so a later value must not be set earlier.
void PipeForm::ShowInsulationData(const CPipe& pipe) {
    const bool was = loading_;
    loading_ = true;
    FillInsulationTypeCombo();
    const CHTResistance& layer = pipe.HTResistance(kRow);
    if (layer.Applied) {
        CMB_InsulationType.setListIndex(layer.InternalResistanceFlag ? 2 : 1);
        SelectInsulationDataSource(layer.ConductivitySourceType);
        FillInsulationDataNames(layer.ConductivitySourceType, layer.ConductivitySourceName());
        // A thickness of 0 is shown as an empty box.
        TXT_InsulationThickness.setText(layer.Thickness() != 0 ? CommonNumbers::textOfSingle(layer.Thickness())
                                                                : std::string());
        if (CommonStrings::IsStringDefined(pipe.ThicknessUnits))
            SelectStoredUnit(CMB_InsulationThicknessUnits, pipe.ThicknessUnits);
        else
            SelectPreferredInsulationUnits();
    } else {
        // "(None)" has already cleared and disabled the source, the name and the thickness.
        SelectPreferredInsulationUnits();
    }
    // No selection counts as user specified, which gives the next source change a valid code to
    // compare with.
    previousInsulationSource_ = std::max<int16_t>(selectedSource(CMB_InsulationDataSource), 0);
    loading_ = was;
}

void PipeForm::CollectInsulationData(CPipe& pipe) {
    CHTResistance layer;
    // Starts from the stored layer, so properties that the form does not show are kept when the
    // layer is written back.
    layer.CopyMeFrom(pipe.HTResistance(kRow));
    const int type = CMB_InsulationType.listIndex();
    if (type > 0) {
        layer.Applied = true;
        layer.InternalResistanceFlag = type == 2;
        layer.ConductivitySourceType = GetConductivitySourceType(CMB_InsulationDataSource.text());
        // A conductivity typed earlier must not outlive the change to a database source, so the
        // number is replaced by -1.
        if (layer.ConductivitySourceType != 0) layer.Conductivity = -1;
        layer.ConductivitySourceName(CMB_InsulationDataName.text());
        layer.Thickness(CommonNumbers::ParseSingle(TXT_InsulationThickness.text()));
        const std::string units = TextBasics::trimmed(CMB_InsulationThicknessUnits.text());
        // The unit goes to both the pipe and the layer: ShowInsulationData reads it back from the
        // pipe, while the layer keeps its own copy beside its thickness.
        pipe.SetThicknessUnits(units);
        layer.ThicknessUnits(units);
    } else {
        // Only the two flags are cleared. The rest of the layer stays stored, though
        // ShowInsulationData ignores it while Applied is false.
        layer.Applied = false;
        layer.InternalResistanceFlag = false;
    }
    pipe.SetHTResistance(kRow, layer);
}

void PipeForm::CopyInsulationToGrid() {
    Grid& g = GRD_HeatTransfer;
    const int type = CMB_InsulationType.listIndex();
    // Without insulation, or with a grid that does not have all its rows yet, there is nothing to
    // hand over and row 3 keeps its default.
    if (type <= 0 || g.rows() < 7) {
        SelectPreferredInsulationUnits();
        return;
    }
    g.setCellCheck(kRow, kApply, flexChecked);
    SelectStoredUnit(CMB_ThicknessUnits, TextBasics::trimmed(CMB_InsulationThicknessUnits.text()));
    // Row data 1 marks an internal layer. CopyGridToInsulation and CheckInternalInsulationFit read
    // it back.
    g.setRowData(kRow, type == 2 ? 1 : 0);
    const int16_t source = GetConductivitySourceType(CMB_InsulationDataSource.text());
    g.setTextMatrix(kRow, kSource, GetConductivitySourceText(source));
    const std::string name = CMB_InsulationDataName.text();
    std::string conductivity;
    if (source == 1) {
        const CPipeType* catalogType = SelectedCatalogType();
        if (!CommonStrings::IsStringDefined(name)) {
            conductivity.clear();
        } else if (!catalogType ||
                   (catalogType->InsulationDataSetIndex(name, -1, true) <= 0 &&
                    catalogType->NumInsulationDataSets() == 0)) {
            // Without a catalog type, or with one that has no data sets, the name cannot be
            // resolved. The row becomes user specified with an empty conductivity.
            g.setTextMatrix(kRow, kSource, GetConductivitySourceText(0));
        } else if (catalogType->InsulationDataSetIndex(name, -1, true) <= 0) {
            // The type has data sets but not this one, so its default is used instead.
            conductivity = catalogType->InsulationDataSetAndDatabaseDefault();
        } else {
            conductivity = name;
        }
    } else if (source == 2) {
        // The library has no default to fall back on, so an unknown name makes the row user
        // specified with an empty conductivity.
        if (!CommonStrings::IsStringDefined(name)) conductivity.clear();
        else if (CUSTOM::FindInsulationByName(name) <= 0) g.setTextMatrix(kRow, kSource, GetConductivitySourceText(0));
        else conductivity = name;
    } else {
        // The simple form has no box for a conductivity, so the one that CopyGridToInsulation
        // remembered comes back here.
        conductivity = rememberedRow3Conductivity_;
    }
    g.setTextMatrix(kRow, kConductivity, conductivity);
    const float thickness = CommonNumbers::ParseSingle(TXT_InsulationThickness.text());
    // Blank, zero and negative thicknesses all become an empty cell.
    g.setTextMatrix(kRow, kThickness, thickness > 0 ? TextBasics::trimmed(TXT_InsulationThickness.text()) : "");
    // The layer count, captions and grid are refreshed only after row 3 is complete, since they
    // build on its contents.
    UpdateInsulationLayerCount();
    UpdateWallLayerCaptions();
    RefreshWallLayerGrid();
}

void PipeForm::CopyGridToInsulation() {
    const Grid& g = GRD_HeatTransfer;
    // This selects "(None)" first, so the early return below leaves an empty form when row 3 is
    // not ticked. Only row 3 is carried over; the simple form has no place for further layers.
    FillInsulationTypeCombo();
    if (g.rows() < 7 || g.cellCheck(kRow, kApply) != flexChecked) {
        SelectPreferredInsulationUnits();
        return;
    }
    CMB_InsulationType.setListIndex(g.rowData(kRow) != 0 ? 2 : 1);
    const int16_t source = GetConductivitySourceType(g.textMatrix(kRow, kSource));
    // The location was chosen first because its handler enables and fills the source list, which
    // would otherwise replace the source selected here.
    SelectInsulationDataSource(source);
    FillInsulationDataNames(source, g.textMatrix(kRow, kConductivity));
    TXT_InsulationThickness.setText(g.textMatrix(kRow, kThickness));
    SelectStoredUnit(CMB_InsulationThicknessUnits, TextBasics::trimmed(CMB_ThicknessUnits.text()));
    // Set after the source has been selected, because that selection can clear the remembered
    // text.
    rememberedRow3Conductivity_ = g.textMatrix(kRow, kConductivity);
}

void PipeForm::UpdateHeatTransferTabIcon() {
    const int tab = CommonControls::FindTabByCaption(TAB_Specs, "Heat Transfer", false, true);
    if (tab < 0) return;
    const int model = CMB_HeatTransferModel.listIndex();
    const int type = CMB_InsulationType.listIndex();
    // Insulation alone is enough: an adiabatic pipe with an insulation layer still gets the mark.
    const bool data = (model >= 1 && model <= 3) || type == 1 || type == 2;
    // Trimmed before the blanks are added again; otherwise each call would make the caption
    // longer.
    const std::string caption = TextBasics::trimmed(TAB_Specs.tab(tab).caption);
    TAB_Specs.setTabCaption(tab, data ? caption + "  " : "  " + caption + "  ");
    TAB_Specs.setTabPicture(tab, data ? "IMG_Heat" : "");
}

// True means that the internal insulation leaves no open passage, so the result reports a misfit.
bool PipeForm::CheckInternalInsulationFit() const {
    double thicknessFeet = 0;
    if (CMB_HeatTransferModel.listIndex() == 2) {
        const Grid& g = GRD_HeatTransfer;
        const double toFeet = Units::GetLengthFactorToFeet(CMB_ThicknessUnits.text());
        // Of the insulation rows 3 to 5 only those marked internal count. One unit box serves the
        // whole grid, so a single factor converts them all to feet.
        for (int r = 3; r <= 5 && r < g.rows(); ++r)
            if (g.rowData(r) != 0) thicknessFeet += CommonNumbers::ParseSingle(g.textMatrix(r, kThickness)) * toFeet;
    } else if (CMB_InsulationType.listIndex() == 2) {
        thicknessFeet = insulationThickness.inSolverUnit().value_or(0);
    }
    // The layer lies on both sides of the passage. An inner diameter of 0.5 feet with 0.25 feet of
    // insulation leaves 0.5 - 0.5 = 0, which is reported.
    const double both = 2 * thicknessFeet;
    auto feet = [](const NumberWithUnits& field) { return field.inSolverUnit().value_or(0); };
    switch (GetSelectedGeometry()) {
        case 0:
        // An empty diameter box is not reported, since there is nothing to compare with yet.
        case 3: return !TXT_InnerDiameter.text().empty() && feet(innerDiameter) - both <= 0;
        // Here the second dimension takes up room inside the first, so it is subtracted as well.
        case 1: return feet(dimension1) - both - feet(dimension2) <= 0;
        // Both dimensions lose the double thickness, and one of them closing is enough.
        case 4: return feet(dimension1) - both <= 0 || feet(dimension2) - both <= 0;
        default: return false;
    }
}
