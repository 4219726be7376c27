// The thermal properties of pipe materials and insulations: a density and a thermal conductivity that depends
// on temperature over a temperature range.
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/PIPEMod.h"
#include "ui/curvefit/WeightDensityConversionForm.h"
#include "units/UnitCatalogue.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"

#include <algorithm>

using namespace platform;
using namespace platform::ui;

namespace {

// Property index used in the CThermalProperties calls. The literal 1 that indexes CurveFitTypes,
// NumConstants, Constant and DataExists below means the same curve, so the two must stay equal.
constexpr int16_t kConductivity = 1;
// The density is stored like a curve too, but only its constant 0 is read here.
constexpr int16_t kDensity = 0;

// Empty text counts as blank as well, since find_first_not_of then also finds nothing. Only spaces
// are skipped, so a tab counts as content.
bool curveFitConfigurationFormPropertiesIsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// Prepares an empty working object, then leaves the filling and the modal display to
// OpenForProperties. WorkingProperties must exist before that call, because loading copies the
// source into it. The caller's material is only read.
void CurveFitConfigurationForm::ShowPipeMaterialData(Form& owner, const CThermalProperties& material, int16_t geometry) {
    Load();
    WorkingProperties = std::make_shared<CThermalProperties>(5);
    setCaption("Pipe Physical Properties");
    HelpContextID = 529;
    BTN_DensityConversion.setVisible(true);
    // The conversion works from an inside and an outside diameter, so it is offered for geometry 0
    // alone.
    BTN_DensityConversion.setEnabled(geometry == 0);
    LBL_Name.setVisible(false);
    TXT_Name.setVisible(false);
    // A defined temperature unit is what marks a material as having properties to load; without
    // one the fields open empty.
    OpenForProperties(owner, material, CommonStrings::IsStringDefined(material.TemperatureUnits),
                      CurveFitMode::PipeMaterial);
}

// An editMode of -1 means changing an existing insulation; other values mean a new one. The mode
// is kept in InsulationEditMode because CheckPropertyData needs it later to decide whether a name
// already in the table is a duplicate.
void CurveFitConfigurationForm::ShowInsulationPropertyData(Form& owner, const CInsulation& insulation, int16_t editMode) {
    Load();
    auto working = std::make_shared<CInsulation>();
    InsulationEditMode = editMode;
    HelpContextID = 526;
    // Both conditions are needed: with -1 and "deg. F" the values load, while with 0 the same
    // insulation opens with an empty name and empty fields.
    const bool load = CommonStrings::IsStringDefined(insulation.TemperatureUnits) && editMode == -1;
    if (load) working->Name = insulation.Name;
    TXT_Name.setText(load ? insulation.Name : "");
    // The name has to be set before this move: working is empty afterwards, and the object is then
    // reached through the thermal properties type, as for a pipe material.
    WorkingProperties = std::move(working);
    setCaption(editMode == -1 ? "Change Insulation Physical Properties" : "Insulation Physical Properties");
    BTN_DensityConversion.setVisible(false);
    LBL_Name.setCaption("Insulation &Name");
    LBL_Name.setVisible(true);
    TXT_Name.setVisible(true);
    OpenForProperties(owner, insulation, load, CurveFitMode::Insulation);
}

// Shared second half of both openings. It resets the state left in the form, fills the unit lists
// and grids, arranges the window for the mode, loads the source if asked, and only then shows the
// window. Since Show is modal, everything the user should see has to be in place before the last
// line.
void CurveFitConfigurationForm::OpenForProperties(Form& owner, const CThermalProperties& source, bool load,
                                                  CurveFitMode mode) {
    // While this is set CMB_TemperatureUnits_Click returns at once, so choosing the stored unit
    // below is not taken for an edit.
    IsLoading = true;
    SetConfigurationStatus(0);
    NumConstants = {0, 0, 0};
    for (auto& set : Constants) set.fill(0.0f);
    // Only the middle of the three curves, the conductivity, is used for properties; the other two
    // get type 0.
    CurveFitTypes = {0, CurveFitType::Polynomial, 0};
    GraphMaxX = -1.0f;
    GraphMinX = -1.0f;
    FRM_Independent.setCaption("Temperature Range");
    FRM_PipeDensity.setCaption("Material Density");
    BTN_DensityConversion.setCaption("Unit Weight/Density Conversion...");
    FRM_Flow.setVisible(false);
    FRM_PressureParameters.setVisible(false);
    FRM_EffPower.setVisible(false);
    FRM_Runout.setVisible(false);
    FRM_BEP.setVisible(false);
    FRM_ConfigurationMethod.setVisible(false);
    BTN_Accept.setVisible(false);
    BTN_CreateQuadratic.setVisible(false);
    FRM_Independent.setVisible(true);
    FRM_PipeDensity.setVisible(mode == CurveFitMode::PipeMaterial || mode == CurveFitMode::Insulation);
    GRD_ParameterUnits.setVisible(true);

    CMB_TemperatureUnits.Clear();
    Units::FillTemperatureUnitsList(units_, CMB_TemperatureUnits);
    // A material without properties has no temperature unit yet: the user must choose one.
    CMB_TemperatureUnits.setListIndex(-1);
    // CheckPropertyData recognises a missing unit by its empty text, so the text is cleared along
    // with the selection.
    CMB_TemperatureUnits.setText("");
    CMB_MaterialDensityUnits.Clear();
    Units::FillDensityUnitsList(units_, CMB_MaterialDensityUnits);
    TXT_MaxTemp.setText("");
    TXT_MinTemp.setText("");
    TXT_MaterialDensity.setText("");

    const std::string propertyName = mode == CurveFitMode::PipeMaterial ? PIPEMod::GetMaterialPropertyName(kConductivity, 0)
                                                                       : PIPEMod::GetSolidPropertyName(kConductivity, 0);
    GRD_ParameterUnits.setCols(2);
    GRD_ParameterUnits.setRows(2);
    GRD_ParameterUnits.setFixedRows(1);
    GRD_ParameterUnits.setFixedCols(1);
    GRD_ParameterUnits.setEditable(true);
    GRD_ParameterUnits.setTextMatrix(0, 0, "Parameter");
    GRD_ParameterUnits.setTextMatrix(0, 1, "Units");
    GRD_ParameterUnits.setTextMatrix(1, 0, propertyName);
    // GRD_ParameterUnits_ComboCloseUp reads this row data to learn which property a changed unit
    // belongs to.
    GRD_ParameterUnits.setRowData(1, kConductivity);
    // The cell carries its unit family, from which GRD_ParameterUnits_BeforeEdit builds the list
    // of choices.
    GRD_ParameterUnits.setCellData(1, 1, static_cast<int32_t>(Units::ConductivityUnits));
    const std::string storedUnit = source.PropertyUnits(kConductivity);
    GRD_ParameterUnits.setTextMatrix(1, 1, CommonStrings::IsStringDefined(storedUnit)
                                               ? storedUnit
                                               : UnitCatalogue::Families()[Units::ConductivityUnits].DefaultEnglish);
    GRD_ParameterUnits.setColWidth(1, 1500);
    GRD_ParameterUnits.autoSize(0, 0);

    ArrangeForMode(mode, {CurveFitType::Polynomial, CurveFitType::InterpolatedXY});
    LST_CurveFitComponents.setList(0, propertyName);

    if (load) {
        WorkingProperties->CopyMeFromPhysicalProperties(source);
        // A unit that the list does not hold leaves the selection empty, and the check on OK then
        // asks for one.
        if (const int i = CMB_TemperatureUnits.indexOf(source.TemperatureUnits); i >= 0)
            CMB_TemperatureUnits.setListIndex(i);
        TXT_MaxTemp.setText(CommonNumbers::textOfSingle(source.MaxTemp));
        TXT_MinTemp.setText(CommonNumbers::textOfSingle(source.MinTemp));
        const int16_t type = source.CurveFitType(kConductivity);
        // Type 0 means that no curve type is stored; it is treated as a polynomial.
        CurveFitTypes[1] = type == 0 ? CurveFitType::Polynomial : type;
        // The clamp keeps the loop below within the table of constants: a stored count of -1
        // copies nothing, and one above kMaxConstants stops at the limit.
        NumConstants[1] = std::clamp<int16_t>(source.NumCurveFitConsts(kConductivity), 0, CurveFitMath::kMaxConstants);
        for (int i = 0; i < NumConstants[1]; ++i)
            Constant(i, 1) = source.CurveFitConstant(kConductivity, static_cast<int16_t>(i));
        const float density = source.CurveFitConstant(kDensity, 0);
        const std::string densityUnit = source.PropertyUnits(kDensity);
        // Value and unit are shown together or not at all. 490 with "lbm/ft3" fills both controls;
        // 490 without a unit, or with one missing from the list, leaves both empty.
        if (density > 0.0f && CommonStrings::IsStringDefined(densityUnit)) {
            if (const int i = CMB_MaterialDensityUnits.indexOf(densityUnit); i >= 0) {
                CMB_MaterialDensityUnits.setListIndex(i);
                TXT_MaterialDensity.setText(CommonNumbers::textOfSingle(density));
            }
        }
    }
    SetDataGridHeadings();
    RawDataObj = CRawDataSet();
    RawDataObj.ResetNumYGroups(1);
    if (source.RawDataSet() && source.NumRawDataSets() > 0) {
        RawDataObj.CopyMeFrom(*source.RawDataSet());
        // Row 0 holds the headings, so point j goes to row j. With 11 rows at most 10 points are
        // written; further points stay in RawDataObj.
        for (int j = 1; j <= std::min<int>(RawDataObj.NumDataPoints(), GRD_Data.rows() - 1); ++j) {
            GRD_Data.setTextMatrix(j, 1, CommonNumbers::textOfSingle(RawDataObj.XValue(j)));
            const float y = RawDataObj.YValue(j, 1);
            // A value at or below kConvertAbove stands for no value and gives a blank cell instead
            // of a number.
            GRD_Data.setTextMatrix(j, 2, y > CRawDataSet::kConvertAbove ? CommonNumbers::textOfSingle(y) : "");
        }
    }
    if (CurveFitTypes[1] == CurveFitType::Polynomial || CurveFitTypes[1] == CurveFitType::InterpolatedXY) {
        // The count is saved across SelectCurveFitType and put back, so that a stored curve with 2
        // constants still has 2 whatever the selection does to the count.
        const int16_t keep = NumConstants[1];
        SelectCurveFitType(CurveFitTypes[1]);
        NumConstants[1] = keep;
    }
    FillConstantsGrid();
    UpdateCurveGraphs(0);
    // Set once more after the filling, so that the window opens as unchanged whatever the steps
    // above did to the status.
    SetConfigurationStatus(0);
    // Has to be cleared before Show: the modal call lasts until the window closes, and the
    // temperature handler would otherwise ignore the user.
    IsLoading = false;
    UpdateEquationPicture();
    Show(vbModal, &owner);
}

// Picking a unit relabels the headings but converts no number. It counts as an edit only if the
// working properties already had a unit and the new one differs: "deg. F" to "deg. C" sets status
// 1, a first choice does not.
void CurveFitConfigurationForm::CMB_TemperatureUnits_Click() {
    if (IsLoading) return;
    if ((DialogMode == 4 || DialogMode == 5) && WorkingProperties &&
        CommonStrings::IsStringDefined(WorkingProperties->TemperatureUnits) &&
        CMB_TemperatureUnits.text() != WorkingProperties->TemperatureUnits)
        SetConfigurationStatus(1);
    SetDataGridHeadings();
}

// Column 0 and the heading row are refused. For the other cells the family's unit names are joined
// with "|", two units A and B giving "A|B"; a family outside the valid range gives an empty list.
void CurveFitConfigurationForm::GRD_ParameterUnits_BeforeEdit(EventArgs& e) {
    if (e.col == 0 || e.row < 1) {
        e.cancel = true;
        return;
    }
    std::string list;
    const int family = static_cast<int>(GRD_ParameterUnits.cellData(e.row, e.col));
    if (family >= 0 && family < Units::NumberOfUnitFamilies)
        for (const auto& unit : UnitCatalogue::Families()[static_cast<size_t>(family)].Units)
            list += (list.empty() ? "" : "|") + std::string(unit.Name);
    GRD_ParameterUnits.setComboList(list);
}

void CurveFitConfigurationForm::GRD_ParameterUnits_ComboCloseUp(EventArgs& e) {
    const std::string chosen = GRD_ParameterUnits.editText();
    // Closing the list on the unit already shown changes nothing.
    if (chosen == GRD_ParameterUnits.textMatrix(e.row, e.col)) return;
    GRD_ParameterUnits.setTextMatrix(e.row, e.col, chosen);
    if ((DialogMode == 4 || DialogMode == 5) && GRD_ParameterUnits.rowData(e.row) == kConductivity && WorkingProperties)
        WorkingProperties->PropertyUnits(kConductivity, chosen);
    // Comes after the new unit is stored in the grid and the working properties, so that the data
    // heading shows it. The constants keep their numbers.
    SetDataGridHeadings();
}

void CurveFitConfigurationForm::BTN_DensityConversion_Click() {
    WeightDensityConversionForm conversion(units_);
    conversion.Show(vbModal, this);
    if (!conversion.Cancelled) {
        // The controls of the closed dialog are still read here, which is why Unload comes last. A
        // cancelled conversion leaves density and unit as they were.
        TXT_MaterialDensity.setText(conversion.TXT_MaterialDensity.text());
        for (int i = 0; i < CMB_MaterialDensityUnits.listCount(); ++i)
            if (TextBasics::equalsIgnoringCase(CMB_MaterialDensityUnits.list(i), conversion.CMB_DensityUnits.text()))
                CMB_MaterialDensityUnits.setListIndex(i);
    }
    conversion.Unload();
}

// Stops at the first failure, so the user sees one message at a time. The name, the conductivity
// and the density are required for an insulation (mode 5) only; the temperature unit and range are
// required for both kinds.
bool CurveFitConfigurationForm::CheckPropertyData() {
    // The control to correct comes forward first, so that the user lands on it after the message.
    auto fail = [](const char* message, Control* focus) {
        if (focus) focus->SetFocus();
        MsgBox(message, vbExclamation);
        return false;
    };
    if (DialogMode == 5) {
        const std::string name = TXT_Name.text();
        if (curveFitConfigurationFormPropertiesIsBlank(name)) return fail("No insulation name has been assigned yet.", &TXT_Name);
        // The table counts from 1, so entry 0 is not compared, and the loop respects both the
        // count and the vector's size. When changing an insulation the search is skipped, as it
        // would find the insulation's own name.
        if (InsulationEditMode != -1)
            for (int i = 1; i <= PipesState().NumInsulations && i < static_cast<int>(PipesState().Insulations.size()); ++i)
                if (TextBasics::equalsIgnoringCase(PipesState().Insulations[static_cast<size_t>(i)].Name, name))
                    return fail("That insulation name has already been assigned. Cannot accept duplicates.", &TXT_Name);
    }
    if (CMB_TemperatureUnits.text().empty())
        return fail("No temperature units have been selected yet.", &CMB_TemperatureUnits);
    if (curveFitConfigurationFormPropertiesIsBlank(TXT_MaxTemp.text())) return fail("A maximum temperature has not been specified.", &TXT_MaxTemp);
    if (curveFitConfigurationFormPropertiesIsBlank(TXT_MinTemp.text())) return fail("A minimum temperature has not been specified.", &TXT_MinTemp);
    // Equal limits pass: 100 and 100 are accepted, a minimum of 200 with a maximum of 100 is not.
    if (CommonNumbers::ParseSingle(TXT_MinTemp.text()) > CommonNumbers::ParseSingle(TXT_MaxTemp.text()))
        return fail("Minimum temperature is greater than the maximum.", &TXT_MinTemp);
    if (DialogMode == 5) {
        if (!DataExists(1)) return fail("All conductivity constants are zero.", nullptr);
        if (CommonNumbers::ParseSingle(TXT_MaterialDensity.text()) == 0.0f) {
            // The density box stands on page 1, which has to come forward before the box takes the
            // focus. An empty box and a typed 0 are both refused here.
            TAB_Data.setTab(1);
            return fail("Density not entered.", &TXT_MaterialDensity);
        }
    }
    return true;
}
