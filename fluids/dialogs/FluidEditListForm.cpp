// The "Fluid Database" dialog.
#include "fluids/dialogs/FluidEditListForm.h"

#include <string>

#include "fluids/FluidCatalogue.h"
#include "fluids/dialogs/FluidGraphForm.h"
#include "fluids/dialogs/FluidLibraryFiles.h"
#include "platform/Link.h"
#include "fluids/dialogs/NameForm.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "foundation/AppGlobals.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "foundation/controls/DialogShell.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace {

// Lets the user browse the fluid library, read a fluid's data as text lines, graph its properties,
// and rename or delete it. Selecting a row loads that fluid into a working copy, from which the
// property lines and the graph choices are built. The graph choices are filled in two steps,
// single properties first and then one entry per enthalpy or density curve, and the number stored
// with the chosen entry tells the graph form what to draw. Changes to the library go through a
// separate link, after which the fluid list is filled again.
const char* const kNoFluidSelected = "No Fluid is currently selected.";
const char* const kEquals = "================================";
constexpr int32_t kHelpTopic = 517;

void inform(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }
void warn(const std::string& text) { platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }

// Numbers of the listing: the fluidEditListFormSingle value to 7 significant digits without trailing zeros.
std::string fluidEditListFormSingle(float value) { return CommonNumbers::textOfSingle(value); }

SystemPropertiesFormLinks::UserFluidDatabase* library() { return SystemPropertiesFormLinks::UserFluids(); }

// The property numbers are those BuildListing passes on: 1 viscosity, 2 specific heat, 3 thermal
// conductivity. Any other number gives 0.
float coefficientOf(const CFluid& fluid, int16_t propertyIndex, int i) {
    switch (propertyIndex) {
    case 1: return fluid.ViscosityConstant(i);
    case 2: return fluid.SpecificHeatConstant(i);
    case 3: return fluid.ThermalConductivityConstant(i);
    default: return 0.0f;
    }
}

// Uses the same property numbers as coefficientOf. An unknown number gives 0, so no coefficient
// lines are listed for it.
int coefficientCount(const CFluid& fluid, int16_t propertyIndex) {
    switch (propertyIndex) {
    case 1: return fluid.NumViscosityCurveFitConstants();
    case 2: return fluid.NumSpecificHeatCurveFitConstants();
    case 3: return fluid.NumThermalConductivityCurveFitConstants();
    default: return 0;
    }
}

}  // namespace

FluidEditListForm::FluidEditListForm() : Form("FluidEditListForm", "Fluid Database"), workingFluid_(std::make_shared<CFluid>()) {
    CHK_Include.setValue(vbChecked);
    LBL_Fluid.setCaption("&Fluid:");
    LBL_Properties.setCaption("Proper&ties:");
    // The data's lines name a property with its units and temperature range ("Critical Temperature (Tc)= ... deg. R",
    // "Cp (Btu/lbm-R) vs. Temperature (deg. F)"): the lists are as wide as such a line, and the data shows a screenful
    // of them instead of a list's usual five.
    platform::ui::askSize(LST_Fluid, 5400, -1);
    platform::ui::askSize(LST_Properties, 5400, 3600);
    LBL_ReadOnly.setCaption("Read Only");
    LBL_ReadOnly.setVisible(false);
    FRA_Graph.setCaption("Re&view Graph");
    CMB_GraphPropertyTypes.setStyle(vbComboDropdownList);
    CMB_GraphPropertyTypes.setContainer(&FRA_Graph);
    BTN_Graph.setContainer(&FRA_Graph);
    BTN_Graph.setCaption("Show &Graph...");
    BTN_ChangeFluidName.setCaption("&Change Fluid Name...");
    BTN_DeleteFluid.setCaption("&Delete Selected Fluid");
    BTN_Close.setCaption("C&lose");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    int tab = 0;
    // The order of this list is the tab order; a new control goes where the user should reach it.
    for (Control* c : std::initializer_list<Control*>{&CHK_Include, &LST_Fluid, &LST_Properties, &CMB_GraphPropertyTypes, &BTN_Graph,
                                                      &BTN_ChangeFluidName, &BTN_DeleteFluid, &BTN_Close, &BTN_Help})
        c->setTabIndex(tab++);

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    CHK_Include.on(Event::Click, [this](EventArgs&) { CHK_Include_Click(); });
    LST_Fluid.on(Event::Click, [this](EventArgs&) { LST_Fluid_Click(); });
    BTN_Graph.on(Event::Click, [this](EventArgs&) { BTN_Graph_Click(); });
    BTN_ChangeFluidName.on(Event::Click, [this](EventArgs&) { BTN_ChangeFluidName_Click(); });
    BTN_DeleteFluid.on(Event::Click, [this](EventArgs&) { BTN_DeleteFluid_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { BTN_Close_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
}

// Fills the list itself because CHK_Include_Click does nothing until the form is loaded.
void FluidEditListForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    CHK_Include.setCaption("Show Fluids Provided by " + Version::Texts().AppTitle);
    FillFluidList();
    LST_Fluid.setTabStops({80});
    screen().setMousePointer(vbDefault);
}

void FluidEditListForm::Form_KeyDown(EventArgs& e) {
    if (e.keyCode != vbKeyF1) return;
    // Clearing the key code marks F1 as dealt with, so it is not processed further as an ordinary
    // key.
    e.keyCode = 0;
    BTN_Help_Click();
}

// Rebuilds the list from the library, leaving out program-supplied fluids when the box is
// unchecked. Without a library the list stays empty; without the files link the source of a fluid
// cannot be told and nothing is filtered.
void FluidEditListForm::FillFluidList() {
    LST_Fluid.Clear();
    auto* fluids = library();
    if (fluids == nullptr) return;
    FluidLibraryFiles* files = Link<FluidLibraryFiles>::get();
    const bool includeProgramFluids = CHK_Include.value() == vbChecked;
    for (int position = 1; position <= fluids->Count(); ++position) {
        const std::shared_ptr<CFluid> fluid = fluids->Fluid(position);
        if (!fluid) continue;
        if (!includeProgramFluids && files != nullptr && files->DBSourceType(fluid->DBSourceNum) == 1) continue;
        LST_Fluid.AddItem(fluid->Fluidname);
        // Filtered fluids make row and library position differ, so each row carries its position.
        // If positions 1 and 2 are hidden, row 0 holds 3.
        LST_Fluid.setItemData(LST_Fluid.newIndex(), position);
    }
}

void FluidEditListForm::CHK_Include_Click() {
    if (!isLoaded()) return;
    screen().setMousePointer(vbHourglass);
    FillFluidList();
    screen().setMousePointer(vbDefault);
}

// Library positions start at 1, which leaves 0 free to mean that no row is selected.
int FluidEditListForm::SelectedLibraryPosition() const {
    return LST_Fluid.listIndex() < 0 ? 0 : LST_Fluid.itemData(LST_Fluid.listIndex());
}

// Loads the selected fluid and rebuilds everything shown about it. The graph and rename handlers
// also call it directly to refresh the working copy before they use it.
void FluidEditListForm::LST_Fluid_Click() {
    // A new object for each selection keeps values of the previous fluid from showing through
    // where the load sets nothing.
    workingFluid_ = std::make_shared<CFluid>();
    const std::string name = LST_Fluid.listIndex() < 0 ? std::string() : LST_Fluid.list(LST_Fluid.listIndex());
    if (CommonStrings::IsStringUndefined(name)) return;

    // Starting from a failure status sends a missing library down the same path as a fluid that
    // cannot be loaded.
    int16_t status = 2;
    if (auto* fluids = library()) fluids->LoadCustomFluid(name, *workingFluid_, 0, status);
    LST_Properties.Clear();
    if (status != 0) {
        screen().setMousePointer(vbDefault);
        warn("Could not find fluid in database.");
        return;
    }

    // Must come before BuildListing: this call clears the combo box, while BuildListing appends
    // the enthalpy and density curves to it.
    FillGraphChoices();
    const bool readOnly = workingFluid_->ReadOnly;
    LBL_ReadOnly.setVisible(readOnly);
    BTN_DeleteFluid.setEnabled(!readOnly);
    BTN_ChangeFluidName.setEnabled(!readOnly);
    BuildListing();
}

// Offers the properties among indexes 0 to 7 that are both polynomial and in use, each with its
// index as item data. The pressure curves follow later from BuildListing.
void FluidEditListForm::FillGraphChoices() {
    // Read before Clear, which would lose the text of the current choice.
    const std::string remembered = CMB_GraphPropertyTypes.text();
    CMB_GraphPropertyTypes.Clear();
    for (int16_t index = 0; index <= 7; ++index) {
        if (!CFluid::PhysicalPropertyIsPolynomial(index) || !CFluid::PhysicalPropertyIsUsed(index)) continue;
        CMB_GraphPropertyTypes.AddItem(FLUID::GetFluidPropertyName(index, 0));
        CMB_GraphPropertyTypes.setItemData(CMB_GraphPropertyTypes.newIndex(), index);
    }
    if (CMB_GraphPropertyTypes.listCount() > 0 && CMB_GraphPropertyTypes.listIndex() < 0) {
        // The first entry is the default, and the earlier choice is then looked up by its text.
        // Pressure curves are not in the list yet at this point, so a choice among them cannot be
        // matched here; BTN_Graph_Click restores it by index instead.
        CMB_GraphPropertyTypes.setListIndex(0);
        if (!remembered.empty()) CommonControls::SelectComboItemByText(CMB_GraphPropertyTypes, remembered, false, false, false);
    }
}

// Type 0 is temperature in the fluid's own units; the other types are headed as a percentage. The
// result is the "vs." part of each property block.
std::string FluidEditListForm::IndependentHeading() const {
    const CFluid& f = *workingFluid_;
    if (f.IndependentVariableType == 0) return "Temperature (" + f.TemperatureUnits + ")";
    return FLUID::GetIndependentVariableName(f.IndependentVariableType, 1, 0) + " (%)";
}

std::string FluidEditListForm::IndependentSymbol() const {
    return workingFluid_->IndependentVariableType == 0 ? "T" : "Solids";
}

// Index 0 is labelled a, 1 is b and so on, matching the letters in the printed formula. Index 1
// with 0.24 gives "b= ", a tab and "0.24".
void FluidEditListForm::AddCoefficientLine(int index, float value) {
    LST_Properties.AddItem(std::string(1, static_cast<char>('a' + index)) + "= \t" + fluidEditListFormSingle(value));
}

// Appends one property in the form its curve fit calls for: an equation, a table of points or
// polynomial coefficients. Any other fit type adds nothing below the section heading.
// propertyIndex selects the coefficients and rawColumn the Y column of the raw data; each is used
// by its own case alone.
void FluidEditListForm::AddPropertyBlock(const std::string& symbol, const std::string& units, int16_t curveFitType,
                                         const std::string& equation, int16_t propertyIndex, int16_t rawColumn,
                                         bool noDataWhenZero) {
    const CFluid& f = *workingFluid_;
    const std::string x = IndependentHeading();
    const std::string s = IndependentSymbol();
    switch (curveFitType) {
    case CFluid::kEquation:
        LST_Properties.AddItem("General Equation");
        LST_Properties.AddItem(symbol + " (" + units + ") vs. " + x);
        LST_Properties.AddItem(symbol + "(" + s + ") = " + equation);
        break;
    case CFluid::kRawData: {
        LST_Properties.AddItem("X-Y Interpolated Data");
        LST_Properties.AddItem(symbol + " (" + units + ") vs. " + x);
        LST_Properties.AddItem("Num\tX Data\tY Data");
        const auto& data = f.RawDataSet();
        // A fluid without a data set still gets its headings, with no rows beneath them.
        if (!data) break;
        int listed = 0;
        for (int i = 1; i <= data->NumDataPoints(); ++i) {
            const float y = data->YValue(i, rawColumn);
            // Values not above the threshold count as absent. Written as a negation, the test also
            // skips a NaN, for which every comparison is false. Rows are numbered by what is
            // listed: if the second of three points is absent, the others appear as 1 and 2.
            if (!(y > CRawDataSet::kPresentAbove)) continue;
            LST_Properties.AddItem(std::to_string(++listed) + "\t" + fluidEditListFormSingle(data->XValue(i)) + "\t" + fluidEditListFormSingle(y));
        }
        break;
    }
    case CFluid::kPolynomial: {
        bool allZero = true;
        // Tests all five coefficients, a to e, whatever number the fit uses. BuildListing asks for
        // "No data" on all zeros for conductivity and specific heat, but not for viscosity, whose
        // zeros are listed as they are.
        for (int i = 0; i <= 4; ++i) allZero = allZero && coefficientOf(f, propertyIndex, i) == 0.0f;
        if (noDataWhenZero && allZero) {
            LST_Properties.AddItem("No data");
            break;
        }
        LST_Properties.AddItem("Polynomial");
        LST_Properties.AddItem(symbol + " (" + units + ") vs. " + x);
        LST_Properties.AddItem(symbol + "(" + s + ") = a + b" + s + " + c" + s + "^2 + d" + s + "^3 + e" + s + "^4");
        for (int i = 0; i < coefficientCount(f, propertyIndex); ++i) AddCoefficientLine(i, coefficientOf(f, propertyIndex, i));
        break;
    }
    default: break;
    }
}

// Appends the whole listing of the working fluid, section by section. It does not clear the list
// first, so the caller must have done so. It also adds the pressure curves to the graph choices,
// which therefore have to be filled beforehand.
void FluidEditListForm::BuildListing() {
    const CFluid& f = *workingFluid_;
    auto add = [this](const std::string& line) { LST_Properties.AddItem(line); };
    auto openSection = [&](const std::string& heading) {
        add("");
        add(kEquals);
        add(heading);
    };

    if (f.IndependentVariableType == 0) {
        add("Max Temperature= " + fluidEditListFormSingle(f.MaxTemp) + " (" + f.TemperatureUnits + ")");
        add("Min Temperature= " + fluidEditListFormSingle(f.MinTemp) + " (" + f.TemperatureUnits + ")");
        add(" ");
        add("Molecular Weight= " + fluidEditListFormSingle(f.MolecularWeight) + " amu");
        // Optional values are left out when not given: the factor must be above zero, the critical
        // values need their units, and the acentric factor must differ from zero.
        if (f.Z > 0) add("Compressibility Factor (Z)= " + fluidEditListFormSingle(f.Z));
        if (CommonStrings::IsStringDefined(f.TcUnits)) add("Critical Temperature (Tc)= " + fluidEditListFormSingle(f.TC) + " " + f.TcUnits);
        if (CommonStrings::IsStringDefined(f.PcUnits)) add("Critical Pressure (Pc)= " + fluidEditListFormSingle(f.PC) + " " + f.PcUnits);
        if (f.AcentricFactor != 0) add("Acentric Factor (omega)= " + fluidEditListFormSingle(f.AcentricFactor));
    }

    openSection("Dynamic Viscosity:");
    AddPropertyBlock("Mu", f.ViscosityUnits, f.ViscosityCurveFitType(), f.ViscosityEquation, 1, 2, false);
    // Fluids of any type other than 0 or 1 end here with viscosity alone, so they add no enthalpy
    // or density curves to the graph choices.
    if (f.IndependentVariableType != 0 && f.IndependentVariableType != 1) return;

    openSection("Thermal Conductivity:");
    // In the three property blocks the raw data column is the property number plus one: 1 and 2
    // for viscosity, 3 and 4 here, 2 and 3 for specific heat.
    AddPropertyBlock("kt", f.ThermalConductivityUnits, f.ThermalConductivityCurveFitType(), f.ThermalConductivityEquation, 3, 4,
                     true);
    openSection("Specific Heat:");
    AddPropertyBlock("Cp", f.SpecificHeatUnits, f.SpecificHeatCurveFitType(), f.SpecificHeatEquation, 2, 3, true);

    openSection("Enthalpy:");
    // A hugely negative value stands for a reference enthalpy that is not set; both reference
    // lines are then omitted.
    if (f.RefEnthalpy > -1e30f) {
        add("Reference Enthalpy " + fluidEditListFormSingle(f.RefEnthalpy) + " " + f.RefEnthalpyUnits);
        add("at Reference Temperature " + fluidEditListFormSingle(f.RefTemp) + " " + f.TemperatureUnits);
    }
    add("");
    add("h (" + f.EnthalpyUnits + ") vs. Temperature (" + f.TemperatureUnits + ")");
    if (f.EnthalpyCurveFitType() == CFluid::kPolynomial) {
        add("h(P,T) = a + bT + cT^2 + dT^3 + eT^4");
        for (int k = 0; k < f.NumPressure_EnthalpyCurves(); ++k) {
            const std::string pressure = fluidEditListFormSingle(f.EnthalpyPressurePoint(k)) + " " + f.Pressure_EnthalpyUnits;
            add("at P= " + pressure);
            for (int i = 0; i < f.NumEnthalpyCurveFitConstants(); ++i) AddCoefficientLine(i, f.EnthalpyConstant(k, i));
            CMB_GraphPropertyTypes.AddItem("Enthalpy at " + pressure);
            // Enthalpy curves are numbered from 100 and density curves from 200, apart from the
            // single properties at 0 to 7. The third enthalpy curve is 102 and the second density
            // curve 201. The ranges stay distinct as long as there are no more than 100 enthalpy
            // curves.
            CMB_GraphPropertyTypes.setItemData(CMB_GraphPropertyTypes.newIndex(), 100 + k);
        }
    }

    openSection("Density Table:");
    // Both the units and at least one pressure curve are required; otherwise the section says that
    // no density data is defined.
    if (CommonStrings::IsStringDefined(f.DensityTableUnits) && f.NumPressure_DensityCurves() > 0) {
        add("");
        add("Rho (" + f.DensityTableUnits + ") vs. Temperature (" + f.TemperatureUnits + ")");
        if (f.DensityTableCurveFitType() == CFluid::kPolynomial) {
            add("Rho(P,T) = a + bT + cT^2 + dT^3 + eT^4");
            for (int j = 0; j < f.NumPressure_DensityCurves(); ++j) {
                const std::string pressure = fluidEditListFormSingle(f.DensityTablePressurePoint(j)) + " " + f.Pressure_DensityUnits;
                add("at P= " + pressure);
                for (int i = 0; i < f.NumDensityTableCurveFitConstants(); ++i) AddCoefficientLine(i, f.DensityTableConstant(j, i));
                CMB_GraphPropertyTypes.AddItem("Density at " + pressure);
                CMB_GraphPropertyTypes.setItemData(CMB_GraphPropertyTypes.newIndex(), 200 + j);
            }
        }
    } else {
        add("  No Density Data Defined");
    }
}

void FluidEditListForm::BTN_Graph_Click() {
    if (LST_Fluid.listIndex() < 0) {
        inform(kNoFluidSelected);
        return;
    }
    // Row and item data are read before LST_Fluid_Click, which empties and refills the combo box.
    // With nothing chosen the choice falls back to 0.
    const int chosen = CMB_GraphPropertyTypes.listIndex();
    const int choice = chosen < 0 ? 0 : CMB_GraphPropertyTypes.itemData(chosen);
    FluidGraphForm graph;
    graph.Load();
    LST_Fluid_Click();
    // Puts the user's row back after the refill. The bound check covers a reload that produced
    // fewer entries, as a failed one may.
    if (chosen >= 0 && chosen < CMB_GraphPropertyTypes.listCount()) CMB_GraphPropertyTypes.setListIndex(chosen);
    // The graph is shown when DrawGraph reports success. The check that follows avoids unloading a
    // form that has already been closed.
    if (graph.DrawGraph(*workingFluid_, choice)) graph.Show(vbModal, this);
    if (graph.isLoaded()) graph.Unload();
}

// Shared gate of rename and delete; it tells the user why it refuses. It can return true with
// libraryFluid null when the library has no fluid at that position, so callers must allow for
// that.
bool FluidEditListForm::selectedFluidIsChangeable(const char* readOnlyMessage, std::shared_ptr<CFluid>& libraryFluid) {
    auto* fluids = library();
    if (LST_Fluid.listIndex() < 0 || fluids == nullptr) {
        inform(kNoFluidSelected);
        return false;
    }
    libraryFluid = fluids->Fluid(SelectedLibraryPosition());
    if (libraryFluid && libraryFluid->ReadOnly) {
        inform(readOnlyMessage);
        return false;
    }
    return true;
}

void FluidEditListForm::BTN_ChangeFluidName_Click() {
    std::shared_ptr<CFluid> libraryFluid;
    if (!selectedFluidIsChangeable("Data for this fluid cannot be changed because it is in a read-only file.", libraryFluid)) return;
    auto* fluids = library();

    // Reloads the fluid so that the working copy matches the selected row before its name is
    // changed.
    LST_Fluid_Click();
    const std::string oldName = LST_Fluid.list(LST_Fluid.listIndex());
    NameForm name;
    name.Load();
    name.setCaption("Custom Fluid Name");
    name.TXT_Name.setText(oldName);
    // The fluid record is comma-separated with the name as its first field.
    name.CharsNotAllowed = ",";
    name.Show(vbModal, this);
    screen().setMousePointer(vbHourglass);
    // The text and the cancel flag are taken from the form before it is unloaded.
    const std::string newName = TextBasics::trimmed(name.TXT_Name.text());
    const bool cancelled = name.Cancelled;
    name.Unload();

    // Cancelling, a blank name or an unchanged name leaves the library as it is. The name is
    // trimmed beforehand, so added outer spaces alone do not count as a change.
    if (!cancelled && !newName.empty() && newName != oldName) {
        if (fluids->FindCustomFluidByName(newName) > 0) {
            screen().setMousePointer(vbDefault);
            warn("That name is already being used for a fluid.");
        } else {
            int16_t status = 0;
            if (FluidLibraryFiles* files = Link<FluidLibraryFiles>::get())
                files->RenameCustomFluid(libraryFluid ? libraryFluid->DBSourceNum : 0, oldName, newName, status);
            workingFluid_->Fluidname = newName;
            // The list still shows the old name, so it is refilled first and the row is then found
            // by the new one.
            FillFluidList();
            CommonControls::SelectListItemByText(LST_Fluid, newName, false, false, false);
        }
    }
    screen().setMousePointer(vbDefault);
}

void FluidEditListForm::BTN_DeleteFluid_Click() {
    std::shared_ptr<CFluid> libraryFluid;
    if (!selectedFluidIsChangeable("This fluid cannot be deleted because it is in a read-only file.", libraryFluid)) return;
    // The name is copied while the row still exists, since it is needed for both the question and
    // the deletion.
    const std::string name = LST_Fluid.list(LST_Fluid.listIndex());
    const auto answer = platform::MsgBox("Deleting Fluid '" + name + "' will remove from the user data file" +
                                             " all data on this fluid. Are sure you want to delete this fluid?",
                                         platform::vbQuestion + platform::vbOKCancel, Version::Texts().AppTitle);
    if (answer == platform::vbCancel) {
        BTN_Close.SetFocus();
        return;
    }
    screen().setMousePointer(vbHourglass);
    if (FluidLibraryFiles* files = Link<FluidLibraryFiles>::get())
        files->DeleteCustomFluid(libraryFluid ? libraryFluid->DBSourceNum : 0, name);
    // Refilling the list drops the selection, so the working fluid and the property lines are
    // emptied with it and no data of the deleted fluid remains on display.
    workingFluid_ = std::make_shared<CFluid>();
    FillFluidList();
    LST_Properties.Clear();
    screen().setMousePointer(vbDefault);
}

void FluidEditListForm::BTN_Close_Click() { Unload(); }

// Serves both the button and F1, and leaves the focus on Close afterwards.
void FluidEditListForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    BTN_Close.SetFocus();
}
