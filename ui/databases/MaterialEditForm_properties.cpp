// The thermophysical properties of the selected material in the material database editor: the grid, their entry
// through the curve-fit dialog and the graph of one property against temperature.
#include "ui/databases/MaterialEditForm.h"
#include "foundation/TextBasics.h"

#include <cctype>

#include "fluids/dialogs/FluidGraphForm.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/ThermalProperties.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"
#include "ui/databases/PropertyGraphPoints.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace {

// Number of property indices the loops here walk, 0 to 4. The same index is passed to
// CThermalProperties and PIPEMod::GetSolidPropertyName, and it is what the graph list keeps as
// item data.
constexpr int16_t kNumSolidProperties = 5;

// The material's thermal text replaced by the properties.
void storeProperties(CPipeMaterial& material, const CThermalProperties& properties) {
    // The whole text is replaced, so the properties passed in must already hold everything that is
    // to be kept. MaterialThermalProperties reads the text back.
    material.PhysicalPropertiesText = "1," + properties.BuildThermalFields();
}

}  // namespace

// Offers only the polynomial properties, as these are the ones drawn against temperature.
void MaterialEditForm::FillGraphPropertyList() {
    CMB_GraphPropertyTypes.Clear();
    for (int16_t j = 0; j < kNumSolidProperties; ++j) {
        if (!CThermalProperties::PhysicalPropertyIsPolynomial(j)) continue;
        CMB_GraphPropertyTypes.AddItem(PIPEMod::GetSolidPropertyName(j, 0));
        // The list skips properties, so a row number is not a property index: conductivity is
        // property 1 but stands in row 0. BTN_Graph_Click reads the index back from here.
        CMB_GraphPropertyTypes.setItemData(CMB_GraphPropertyTypes.newIndex(), j);
    }
    // An existing choice is kept. An empty list stays without a selection, which BTN_Graph_Click
    // answers by doing nothing.
    if (CMB_GraphPropertyTypes.listCount() > 0 && CMB_GraphPropertyTypes.listIndex() < 0)
        CMB_GraphPropertyTypes.setListIndex(0);
}

// Rebuilds the grid from the selected material's stored text, so it must be called again after a
// change to that text. Without a valid material it stops at one blank heading row and leaves
// widths and the graph frame as they are.
void MaterialEditForm::FillPhysicalPropertiesGrid() {
    Grid& grid = GRD_PhysicalProperties;
    grid.setCols(2);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setTextMatrix(0, 0, "");
    grid.setTextMatrix(0, 1, "");
    const int16_t k = SelectedMaterialIndex();
    // Material numbers start at 1 and 0 means that no material is selected. The count and the
    // vector are kept separately, so the number is checked against both before it is used as an
    // index.
    if (k < 1 || k > PipesState().NumPipeMaterials || k >= static_cast<int16_t>(PipesState().PipeMaterials.size())) return;
    const CThermalProperties p = MaterialThermalProperties(PipesState().PipeMaterials[static_cast<size_t>(k)]);
    bool first = true;
    auto row = [&](const std::string& a, const std::string& b) { grid.AddItem(a + "\t" + b); };
    for (int16_t j = 0; j < kNumSolidProperties; ++j) {
        if (!CThermalProperties::PhysicalPropertyIsUsed(j)) continue;
        const std::string symbol = TextBasics::upperCased(PIPEMod::GetSolidPropertyName(j, -1));
        // The first property uses the fixed row 0, which already exists; each later one appends a
        // heading row of its own.
        if (first) {
            grid.setTextMatrix(0, 0, "Parameter");
            grid.setTextMatrix(0, 1, symbol);
        } else {
            row("Parameter", symbol);
        }
        first = false;
        // The heading is the last row only at this moment, so the shading has to come before the
        // data rows are appended.
        grid.setCellBackColor(grid.rows() - 1, 1, grid.rows() - 1, 1, vbButtonFace);
        const std::string units = p.PropertyUnits(j);
        // A negative unit family marks a property without units, for which blank units do not mean
        // missing data.
        const bool withoutUnits = CThermalProperties::PhysicalPropertyUnitFamily(j) < 0;
        const int16_t n = p.NumCurveFitConsts(j);
        auto constant = [&](int16_t i) { return CommonNumbers::textOfSingle(p.CurveFitConstant(j, i)); };
        if (CThermalProperties::PhysicalPropertyIsPolynomial(j)) {
            // X-Y data passes this test too, so it needs a constant count of at least 1 to be
            // shown as interpolated.
            const bool given = n >= 1 && (withoutUnits || CommonStrings::IsStringDefined(units));
            if (given && p.CurveFitType(j) == CurveFit::Polynomial) {
                row("Units", units);
                // Constants are lettered in order of power: 10 and 0.1 give the rows a = 10 and b
                // = 0.1.
                for (int16_t i = 0; i < n && i < CThermalProperties::kMaxConstants; ++i)
                    row(std::string(1, static_cast<char>('a' + i)), constant(i));
            } else if (given && p.CurveFitType(j) == CurveFit::XYData) {
                row("Interpolated Data", "N/A");
            } else {
                row("Data", "None");
            }
        } else if (withoutUnits) {
            // With no units to tell whether a value was entered, a constant of zero or less counts
            // as none.
            if (p.CurveFitConstant(j, 0) > 0) row("a", constant(0));
            else row("Data", "None");
        } else if (CommonStrings::IsStringDefined(units)) {
            row("Units", units);
            row("a", constant(0));
        } else {
            row("Data", "None");
        }
    }
    grid.autoSize(0, 1);
    grid.setColWidth(1, grid.colWidth(1) + 240);
    const int pixel = screen().metrics().twipsPerPixelX;
    // Taken after the columns have their final widths; the graph frame is then placed from this
    // width, 10 pixels to the right of the grid.
    grid.setWidth(grid.colWidth(0) + grid.colWidth(1) + 3 * pixel);
    grid.setColAlignment(0, flexAlignRightCenter);
    grid.setColAlignment(1, flexAlignLeftCenter);
    FRM_Graph.setLeft(grid.left() + grid.width() + 10 * pixel);
}

void MaterialEditForm::BTN_SpecifyPhysicalProperties_Click() {
    // The early exits below put the pointer back themselves; after an accepted dialog
    // TransferPhysicalPropertiesFromDialog does it.
    screen().setMousePointer(vbHourglass);
    const int16_t k = SelectedMaterialIndex();
    if (k < 1 || k > PipesState().NumPipeMaterials || k >= static_cast<int16_t>(PipesState().PipeMaterials.size())) {
        screen().setMousePointer(vbDefault);
        return;
    }
    const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(k)];
    CurveFitConfigurationForm dialog(units_);
    dialog.ShowPipeMaterialData(*this, MaterialThermalProperties(material), material.Geometry);
    if (dialog.Cancelled) {
        dialog.Unload();
        screen().setMousePointer(vbDefault);
        return;
    }
    // The transfer reads the dialog's controls, so it runs before Unload, and the grid is refilled
    // only once the new text is stored.
    TransferPhysicalPropertiesFromDialog(dialog);
    FillPhysicalPropertiesGrid();
    DatabaseChanged = true;
    dialog.Unload();
}

// Starts from the material's present properties and overwrites what the dialog supplies. The
// material itself changes only in the storeProperties call near the end.
void MaterialEditForm::TransferPhysicalPropertiesFromDialog(CurveFitConfigurationForm& dialog) {
    const int16_t k = SelectedMaterialIndex();
    if (k < 1 || k > PipesState().NumPipeMaterials || k >= static_cast<int16_t>(PipesState().PipeMaterials.size())) return;
    CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(k)];
    CThermalProperties p = MaterialThermalProperties(material);
    p.MaxTemp = CommonNumbers::ParseSingle(dialog.TXT_MaxTemp.text());
    p.MinTemp = CommonNumbers::ParseSingle(dialog.TXT_MinTemp.text());
    p.TemperatureUnits = dialog.CMB_TemperatureUnits.text();
    // The dialog keeps the polynomial property's constants in its one fitted column.
    constexpr int kColumn = 1;
    // Units are set for all properties first, because the next loop decides by them whether to
    // take over a polynomial property's fit.
    for (int16_t j = 0; j < kNumSolidProperties; ++j) {
        if (CThermalProperties::PhysicalPropertyIsPolynomial(j))
            p.PropertyUnits(j, dialog.DataExists(kColumn, 0) ? dialog.GRD_ParameterUnits.textMatrix(1, kColumn) : "None");
        else if (j == ThermalProperty::Density)
            p.PropertyUnits(j, dialog.CMB_MaterialDensityUnits.text());
    }
    for (int16_t j = 0; j < kNumSolidProperties; ++j) {
        if (CThermalProperties::PhysicalPropertyIsPolynomial(j)) {
            // The earlier type and constants stay in p here; the undefined units are enough for
            // BTN_Graph_Click to refuse the graph.
            if (!CommonStrings::IsStringDefined(p.PropertyUnits(j))) continue;
            // With nothing selected in the list the fit counts as a polynomial.
            const int i = dialog.LST_CurveFitType.listIndex();
            const int16_t type =
                static_cast<int16_t>(i < 0 ? CurveFit::Polynomial : dialog.LST_CurveFitType.itemData(i));
            p.CurveFitType(j, type);
            if (type == CurveFit::Polynomial) {
                const int16_t n = dialog.NumConstants[kColumn];
                p.NumCurveFitConsts(j, n);
                for (int16_t c = 0; c < n; ++c) p.CurveFitConstant(j, c, dialog.Constant(c, kColumn));
            }
        } else if (j == ThermalProperty::Density) {
            // Density is stored as a polynomial with a single constant, that is, one value for all
            // temperatures.
            p.CurveFitType(j, CurveFit::Polynomial);
            p.NumCurveFitConsts(j, 1);
            p.CurveFitConstant(j, 0, CommonNumbers::ParseSingle(dialog.TXT_MaterialDensity.text()));
        }
    }
    // The X-Y table follows the dialog: no points there removes a table the material had before.
    if (dialog.RawDataObj.NumDataPoints() > 0) p.CreateRawDataSet(dialog.RawDataObj);
    else p.DestroyRawDataSet();
    storeProperties(material, p);
    screen().setMousePointer(vbDefault);
}

void MaterialEditForm::BTN_Graph_Click() {
    const int16_t k = SelectedMaterialIndex();
    if (k < 1 || k > PipesState().NumPipeMaterials || k >= static_cast<int16_t>(PipesState().PipeMaterials.size())) return;
    const int chosen = CMB_GraphPropertyTypes.listIndex();
    if (chosen < 0) return;
    const int16_t j = static_cast<int16_t>(CMB_GraphPropertyTypes.itemData(chosen));
    const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(k)];
    const CThermalProperties p = MaterialThermalProperties(material);
    // A graph needs at least one constant and defined units. Name variant 0 is the full name used
    // in the message; variant -1 is the symbol used on the graph.
    if (p.NumCurveFitConsts(j) < 1 || !CommonStrings::IsStringDefined(p.PropertyUnits(j))) {
        platform::MsgBox(PIPEMod::GetSolidPropertyName(j, 0) + " not specified. Cannot show graph.",
                         platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    FluidGraphForm graph;
    graph.Load();
    // The form is already loaded when drawing starts, so it must be unloaded if there is nothing
    // to show.
    if (DrawPropertyGraph(graph, p, j, material.Name(), PIPEMod::GetSolidPropertyName(j, -1), p.PropertyUnits(j)))
        graph.Show(vbModal, this);
    else
        graph.Unload();
}
