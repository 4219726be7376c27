// The System Properties dialog: layout, loading from the global record, validation, OK, Cancel and the
// copy of the parent scenario's settings.
#include "fluids/dialogs/SystemPropertiesForm.h"

#include "fluids/FluidCatalogue.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "units/controls/UnitLists.h"
#include "units/UnitsPressureTemperature.h"
#include "foundation/controls/DialogShell.h"
#include "fluids/FluidsState.h"

using namespace platform::ui;
using SystemPropertiesFormLinks::Shell;

namespace {

float numberIn(const TextBox& box) { return CommonNumbers::ParseSingle(box.text()); }

void placeIn(Control& container, std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->setContainer(&container);
}

template <class T>
void placeArrayIn(Control& container, ControlArray<T>& array) {
    for (auto& [i, element] : array) element->setContainer(&container);
}

template <class T>
void selectOption(ControlArray<T>& group, int index) {
    if (group.exists(index)) group[index].setValue(true);
}

}  // namespace

SystemPropertiesForm::SystemPropertiesForm(SystemPropertiesRecord& record, const Units::UnitsModelModuleState& units)
    : Form("SystemPropertiesForm", "System Properties"), record_(record), units_(units) {
    TAB_SystemProperties.setTabCaption(0, "&Fluid Data");
    TAB_SystemProperties.setTabCaption(1, "S&ystem Data");
    for (auto& [i, frame] : FRM_TabFolder) frame->setContainer(&TAB_SystemProperties);

    // "S&ystem Data"
    Frame& system = FRM_TabFolder[1];
    placeIn(system, {&FRM_Environment, &LBL_AtmosphericPressure, &TXT_AtmosphericPressure,
                     &CMB_AtmosphericPressureUnits, &FRM_StandardConditions, &FRM_Transition});
    FRM_Environment.setCaption("Acceleration Properties");
    placeArrayIn(FRM_Environment, OPT_AccerelerationType);
    placeIn(FRM_Environment, {&LBL_Gravity, &TXT_Gravity, &LBL_AccelerationComment});
    OPT_AccerelerationType[0].setCaption("&Gravitational");
    OPT_AccerelerationType[1].setCaption("&Rotational");
    LBL_Gravity.setCaption("Gra&vitational Acceleration (g's):");
    LBL_AtmosphericPressure.setCaption("&Atmospheric Pressure:");
    FRM_StandardConditions.setCaption("Standard Conditions (STP)");
    placeIn(FRM_StandardConditions, {&LBL_Temperature, &TXT_STPTemperature, &CMB_STPTemperatureUnits, &LBL_Pressure,
                                     &TXT_STPPressure, &CMB_STPPressureUnits});
    LBL_Temperature.setCaption("Te&mperature:");
    LBL_Pressure.setCaption("&Pressure:");
    FRM_Transition.setCaption("Transition Reynolds Numbers");
    placeIn(FRM_Transition, {&LBL_Laminar, &TXT_Laminar, &LBL_Turbulent, &TXT_Turbulent});
    LBL_Laminar.setCaption("&Laminar Flow for Reynolds Number Less Than:");
    LBL_Turbulent.setCaption("T&urbulent Flow for Reynolds Number Greater Than:");
    for (ComboBox* combo : {&CMB_AtmosphericPressureUnits, &CMB_STPTemperatureUnits, &CMB_STPPressureUnits})
        combo->setStyle(vbComboDropdownList);

    // "&Fluid Data": property models and accuracy
    Frame& fluid = FRM_TabFolder[0];
    placeIn(fluid, {&LBL_EqnofState, &CMB_EquationOfState, &LBL_EnthalpyModel, &CMB_EnthalpyModel, &LBL_Z, &TXT_Z,
                    &FRM_SpecificHeatRatioSource, &FRM_Accuracy, &FRM_MixFractionBasis, &FRM_DatabaseOptions,
                    &BTN_Add, &BTN_CreateMixture, &BTN_Search, &LBL_ProjectFluids, &TVW_ProjectFluids, &BTN_Remove,
                    &BTN_EditMixture, &BTN_AddToDatabase, &LBL_Alias, &TXT_Alias, &BTN_ResetAlias,
                    &BTN_LoadFromFile});
    LBL_EqnofState.setCaption("E&quation of State:");
    LBL_EnthalpyModel.setCaption("Enthal&py Model:");
    CMB_EquationOfState.setStyle(vbComboDropdownList);
    CMB_EnthalpyModel.setStyle(vbComboDropdownList);
    LBL_Z.setCaption("&Z:");
    FRM_SpecificHeatRatioSource.setCaption("Specific Heat Ratio Source");
    placeArrayIn(FRM_SpecificHeatRatioSource, OPT_SpecificHeatRatioSource);
    placeIn(FRM_SpecificHeatRatioSource, {&LBL_SpecificHeatRatio, &TXT_SpecificHeatRatio});
    OPT_SpecificHeatRatioSource[0].setCaption("D&atabase");
    OPT_SpecificHeatRatioSource[1].setCaption("&User");
    LBL_SpecificHeatRatio.setCaption("Cp/C&v:");
    FRM_Accuracy.setCaption("Accuracy");
    placeIn(FRM_Accuracy, {&FRM_PropertyAccuracy, &FRM_GammaAccuracy, &FRM_SonicAccuracy});
    FRM_PropertyAccuracy.setCaption("State Properties");
    placeArrayIn(FRM_PropertyAccuracy, OPT_PropertyAccuracy);
    OPT_PropertyAccuracy[1].setCaption("Hi&gh");
    OPT_PropertyAccuracy[2].setCaption("&Standard");
    FRM_GammaAccuracy.setCaption("Specific Heat Ratio");
    placeArrayIn(FRM_GammaAccuracy, OPT_GammaAccuracy);
    OPT_GammaAccuracy[1].setCaption("Hi&gh");
    OPT_GammaAccuracy[2].setCaption("Stan&dard");
    FRM_SonicAccuracy.setCaption("Sonic Velocity");
    placeArrayIn(FRM_SonicAccuracy, OPT_SonicAccuracy);
    OPT_SonicAccuracy[1].setCaption("Hig&h");
    OPT_SonicAccuracy[2].setCaption("Standa&rd");
    FRM_MixFractionBasis.setCaption("Fraction Basis for Mixtures");
    placeArrayIn(FRM_MixFractionBasis, OPT_MixtureFraction);
    OPT_MixtureFraction[1].setCaption("&Mass");
    OPT_MixtureFraction[2].setCaption("M&ole");

    // "&Fluid Data": fluid selection
    FRM_DatabaseOptions.setCaption("Fluids Available in Database");
    placeArrayIn(FRM_DatabaseOptions, OPT_Database);
    LVW_AvailableFluids.setContainer(&FRM_DatabaseOptions);
    OPT_Database[1].setCaption("Corvane Sta&ndard");
    OPT_Database[2].setCaption("Chempa&k");
    OPT_Database[4].setCaption("ASME Steam Ta&bles");
    BTN_Add.setCaption("v  &Add to Model  v");
    BTN_CreateMixture.setCaption("Create New Mi&xture and Add...");
    BTN_Search.setCaption("Search...");
    LBL_ProjectFluids.setCaption("Fluids in &Current Model");
    BTN_Remove.setCaption("&Remove Fluid");
    BTN_EditMixture.setCaption("Edit Fl&uid Mixture...");
    BTN_AddToDatabase.setCaption("Add to &Database...");
    LBL_Alias.setCaption("Al&ias:");
    BTN_ResetAlias.setCaption("Rese&t");
    BTN_EditFluids.setCaption("&Edit Fluid List...");
    BTN_LoadFromFile.setCaption("&Load From File...");
    BTN_Remove.setEnabled(false);
    BTN_AddToDatabase.setEnabled(false);
    BTN_LoadFromFile.setEnabled(false);

    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_SameAsParent.setCaption("Same As Paren&t    ");
    PIC_ButtonImage.setContainer(&BTN_SameAsParent);
    ABR_Local.addBand("System", ddBTPopup);
    ABR_Local.addTool(kToolFluidData, "Fluid Data");
    ABR_Local.addTool(kToolSystemData, "System Data");
    ABR_Local.addTool(kToolAllData, "All Data");
    for (int tool : {kToolFluidData, kToolSystemData, kToolAllData}) ABR_Local.addToolToBand("System", tool);
    layOutDialog();

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode == vbKeyF1 && e.shift == 0) {
            BTN_Help_Click();
            e.keyCode = 0;
        }
    });
    TAB_SystemProperties.on(Event::Click, [this](EventArgs& e) { TAB_SystemProperties_Click(e); });
    CMB_EquationOfState.on(Event::Click, [this](EventArgs&) { CMB_EquationOfState_Click(); });
    OPT_SpecificHeatRatioSource.on(Event::Click, [this](EventArgs& e) { OPT_SpecificHeatRatioSource_Click(e.index); });
    OPT_AccerelerationType.on(Event::Click, [this](EventArgs& e) { OPT_AccerelerationType_Click(e.index); });
    OPT_Database.on(Event::Click, [this](EventArgs& e) { OPT_Database_Click(e.index); });
    BTN_SameAsParent.on(Event::Click, [this](EventArgs&) { BTN_SameAsParent_Click(); });
    PIC_ButtonImage.on(Event::Click, [this](EventArgs&) { BTN_SameAsParent_Click(); });
    ABR_Local.on(Event::Click, [this](EventArgs& e) { ABR_Local_Click(e.item); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });

    TVW_ProjectFluids.on(Event::NodeClick, [this](EventArgs&) { TVW_ProjectFluids_NodeClick(); });
    TVW_ProjectFluids.on(Event::MouseDown, [this](EventArgs&) {
        if (TVW_ProjectFluids.selectedItem() > 0) TVW_ProjectFluids_NodeClick();
    });
    TXT_Alias.on(Event::Change, [this](EventArgs&) { TXT_Alias_Change(); });
    BTN_ResetAlias.on(Event::Click, [this](EventArgs&) { BTN_ResetAlias_Click(); });
    LVW_AvailableFluids.on(Event::ItemClick, [this](EventArgs&) { LVW_AvailableFluids_ItemClick(); });
    LVW_AvailableFluids.on(Event::DblClick, [this](EventArgs&) {
        if (BTN_Add.isEffectivelyEnabled() && BTN_Add.isEffectivelyVisible()) BTN_Add_Click();
    });
    LVW_AvailableFluids.on(Event::ColumnClick, [this](EventArgs& e) { LVW_AvailableFluids.sort(e.item - 1, lvwAscending); });
    BTN_Add.on(Event::Click, [this](EventArgs&) { BTN_Add_Click(); });
    BTN_Remove.on(Event::Click, [this](EventArgs&) { BTN_Remove_Click(); });
    BTN_CreateMixture.on(Event::Click, [this](EventArgs&) { BTN_CreateMixture_Click(); });
    BTN_EditMixture.on(Event::Click, [this](EventArgs&) { BTN_EditMixture_Click(); });
    BTN_AddToDatabase.on(Event::Click, [this](EventArgs&) { BTN_AddToDatabase_Click(); });
    BTN_EditFluids.on(Event::Click, [this](EventArgs&) { BTN_EditFluids_Click(); });
    BTN_Search.on(Event::Click, [this](EventArgs&) { BTN_Search_Click(); });
}

void SystemPropertiesForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    Units::FillPressureAbsoluteUnitsList(units_, CMB_AtmosphericPressureUnits);
    Units::FillPressureAbsoluteUnitsList(units_, CMB_STPPressureUnits);
    Units::FillTemperatureUnitsList(units_, CMB_STPTemperatureUnits);
    // The backup is the record as the dialog found it: Cancel puts exactly this back, whatever the user
    // copied from the parent scenario meanwhile.
    backup_ = SystemPropertiesData::DeepCopy(record_);
    backupTaken_ = true;
    LoadSystemProperties();
    const int scenario = Shell() ? Shell()->CurrentScenarioNumber() : 1;
    if (scenario == 1) {
        PIC_ButtonImage.setVisible(false);
        BTN_SameAsParent.setEnabled(false);
    }
    TAB_SystemProperties.setTab(0);
    FRM_TabFolder[0].setEnabled(true);
    FRM_TabFolder[1].setEnabled(false);
}

void SystemPropertiesForm::TAB_SystemProperties_Click(EventArgs& e) {
    if (FRM_TabFolder.exists(e.previous)) FRM_TabFolder[e.previous].setEnabled(false);
    const int now = TAB_SystemProperties.currentTab();
    if (FRM_TabFolder.exists(now)) FRM_TabFolder[now].setEnabled(true);
}

void SystemPropertiesForm::showNumberIn(TextBox& box, float value) { box.setText(CommonNumbers::textOfSingle(value)); }

void SystemPropertiesForm::loadReferenceValue(NumberWithUnits& field, float value, const std::string& unit) {
    field.show(value, TextBasics::trimmed(unit));
    // A unit the list does not offer: the value is shown in the list's unit.
    if (field.empty() && CommonStrings::IsStringDefined(field.units().text())) field.showConverted(value, unit);
}

void SystemPropertiesForm::LoadSystemProperties() {
    IsLoading = true;
    const SystemPropertiesRecord& record = record_;
    selectOption(OPT_Database, record.FluidDatabaseSource);
    FillFluidTreeFromRecord();
    if (CommonControls::GetComboItemData(CMB_EquationOfState) == 2 && record.ZUser > 0.0f)
        showNumberIn(TXT_Z, record.ZUser);

    atmosphericPressure.show(record.AtmosphericPressure, TextBasics::trimmed(record.AtmosphericPressureUnits));

    showNumberIn(TXT_Gravity, record.Gravity);
    selectOption(OPT_AccerelerationType, record.AccelerationSource);
    selectOption(OPT_PropertyAccuracy, record.InterpolationType);
    selectOption(OPT_GammaAccuracy, record.GammaAccuracy);
    selectOption(OPT_SonicAccuracy, record.SonicAccuracy);
    selectOption(OPT_MixtureFraction, record.FractionUnitsType);
    selectOption(OPT_SpecificHeatRatioSource, record.GammaSource);
    if (record.GammaSource == 1 && record.GammaUser >= 1.0f) showNumberIn(TXT_SpecificHeatRatio, record.GammaUser);

    loadReferenceValue(stpPressure, record.STPPressure, record.STPPressureUnits);
    loadReferenceValue(stpTemperature, record.STPTemperature, record.STPTemperatureUnits);
    showNumberIn(TXT_Laminar, record.ReTransLam);
    showNumberIn(TXT_Turbulent, record.ReTransTurb);
    IsLoading = false;
}

void SystemPropertiesForm::FillPropertyModelLists() {
    const std::shared_ptr<CFluid> fluid = record_.Fluid(1);
    if (!fluid) return;
    const bool critical = CommonStrings::IsStringDefined(fluid->PcUnits) && CommonStrings::IsStringDefined(fluid->TcUnits);
    auto add = [](ComboBox& combo, int32_t code, bool enthalpy) {
        combo.AddItem(enthalpy ? FLUID::GetEnthalpyModelName(code) : FLUID::GetEquationOfStateName(code));
        combo.setItemData(combo.newIndex(), code);
    };
    CMB_EquationOfState.Clear();
    add(CMB_EquationOfState, 2, false);
    add(CMB_EquationOfState, 3, false);
    if (critical) {
        add(CMB_EquationOfState, 5, false);
        add(CMB_EquationOfState, 6, false);
    }
    if (fluid->DensityPressurePoint(0) > 0.0f) add(CMB_EquationOfState, 7, false);

    CMB_EnthalpyModel.Clear();
    if (!TextBasics::equalsIgnoringCase(fluid->Fluidname, "Steam Library")) {
        if (fluid->RefEnthalpy > -1.0e30f) {
            add(CMB_EnthalpyModel, 1, true);
            if (fluid->AcentricFactor != 0.0f && critical) add(CMB_EnthalpyModel, 2, true);
        }
        if (fluid->EnthalpyPressurePoint(0) > 0.0f) add(CMB_EnthalpyModel, 3, true);
    } else {
        add(CMB_EnthalpyModel, 4, true);
    }
    CommonControls::SelectComboItemByText(CMB_EquationOfState, FLUID::GetEquationOfStateName(record_.StateModel),
                                          false, true, false);
    CommonControls::SelectComboItemByText(CMB_EnthalpyModel, FLUID::GetEnthalpyModelName(record_.EnthalpyModel),
                                          false, true, false);
}

void SystemPropertiesForm::CMB_EquationOfState_Click() {
    if (CommonControls::GetComboItemData(CMB_EquationOfState) == 2) {
        LBL_Z.setEnabled(true);
        CommonControls::SetTextBoxEnabled(TXT_Z, true, true, false);
        if (!IsLoading) {
            TXT_Z.SetFocus();
            const std::shared_ptr<CFluid> fluid = record_.Fluid(1);
            if (fluid && fluid->Z > 0.0f) showNumberIn(TXT_Z, fluid->Z);
        }
    } else {
        LBL_Z.setEnabled(false);
        CommonControls::SetTextBoxEnabled(TXT_Z, false, true, true);
    }
}

void SystemPropertiesForm::OPT_SpecificHeatRatioSource_Click(int index) {
    if (index == 1) {
        LBL_SpecificHeatRatio.setEnabled(true);
        CommonControls::SetTextBoxEnabled(TXT_SpecificHeatRatio, true, true, false);
        CommonControls::SetFrameControlsEnabled(*this, FRM_GammaAccuracy, false, true, false);
        if (!IsLoading) TXT_SpecificHeatRatio.SetFocus();
    } else {
        LBL_SpecificHeatRatio.setEnabled(false);
        CommonControls::SetTextBoxEnabled(TXT_SpecificHeatRatio, false, false, true);
        CommonControls::SetFrameControlsEnabled(*this, FRM_GammaAccuracy, true, false, false);
    }
}

void SystemPropertiesForm::OPT_AccerelerationType_Click(int index) {
    if (index == 0) {
        LBL_Gravity.setCaption("&Gravitational Acceleration (g's):");
        LBL_AccelerationComment.setCaption(
            "With the gravitational acceleration option, all junction elevations are vertical with respect to the "
            "direction of the gravity force.");
    } else {
        LBL_Gravity.setCaption("&Rotation Rate (rpm):");
        LBL_AccelerationComment.setCaption(
            "With the rotational option, all junction elevations are the radial distance with respect to the "
            "rotation centerline, and gravity effects are ignored.");
    }
}

void SystemPropertiesForm::BTN_SameAsParent_Click() {
    CommonControls::ShowPopupMenuAt(*this, ABR_Local, static_cast<float>(BTN_SameAsParent.left()),
                                    static_cast<float>(BTN_SameAsParent.top() + BTN_SameAsParent.height()), "System");
}

void SystemPropertiesForm::ABR_Local_Click(int tool) {
    int level = -1;
    if (tool == kToolFluidData) level = 1;
    else if (tool == kToolSystemData) level = 3;
    else if (tool == kToolAllData) level = 0;
    if (level < 0 || !Shell()) return;
    Shell()->SetSysPropsSameAsParent(level);
    TVW_ProjectFluids.Clear();
    aliasNames_.clear();
    aliases_.clear();
    LoadSystemProperties();
    if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
}

bool SystemPropertiesForm::ValidateSystemProperties() {
    bool failed = false;
    failed |= atmosphericPressure.refusedBelowAbsoluteZero();
    failed |= stpPressure.refusedBelowAbsoluteZero();
    failed |= stpTemperature.refusedBelowAbsoluteZero();
    failed |= CommonControls::ValidateNumericTextRange(TXT_Laminar, "Laminar Reynolds Number", 0, 1,
                                                       numberIn(TXT_Turbulent), 1);
    failed |= CommonControls::ValidateNumericTextRange(TXT_Turbulent, "Turbulent Reynolds Number", 0, 1, 0, 2);
    failed |= CommonControls::ValidateNumericTextRange(TXT_SpecificHeatRatio, "Specific Heat Ratio", 1, 1, 0, 2);
    failed |= CommonControls::ValidateNumericTextRange(TXT_Z, "Compressibility Factor (Z)", 0, 1, 0, 2);
    return !failed;
}

void SystemPropertiesForm::BTN_OK_Click() {
    Cancelled = false;
    if (!ValidateSystemProperties()) return;
    // The loss of chemical-library fluids is asked before any result is cleared, so that No leaves the model
    // exactly as it was.
    if (WouldLoseChemicalFluids()) {
        screen().setMousePointer(vbDefault);
        platform::Beep();
        const auto answer = platform::MsgBox(
            "You have selected fluids or have created mixtures from the ChemLib database but have choosen to use the "
            "Corvane Fluid Database. These fluids and mixtures will be lost. Do you want to continue?",
            platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2, Version::Texts().AppTitle);
        if (answer != platform::vbYes) {
            Cancelled = true;
            return;
        }
    }
    if (Shell() && Shell()->ClearResultsAfterChange()) return;
    screen().setMousePointer(vbHourglass);
    ApplySystemProperties();
    UpdateJunctionFluids();
    if (Shell()) {
        Shell()->SetCheckListStatus(2, FLUID::IsSystemPropertiesComplete(record_));
        if (Shell()->PrimaryWindowActive() == 2) Shell()->FillModelDataGeneral();
        else Shell()->SetModelDataRefreshPending();
        Shell()->MarkModelChanged();
    }
    backup_ = SystemPropertiesRecord();
    backupTaken_ = false;
    Unload();
    screen().setMousePointer(vbDefault);
}

void SystemPropertiesForm::ApplySystemProperties() {
    SystemPropertiesRecord& record = record_;
    ApplyFluidChoice();

    if (TXT_AtmosphericPressure.text().empty()) {
        Units::ClearAtmosphericPressure(record);
    } else {
        record.AtmosphericPressure = numberIn(TXT_AtmosphericPressure);
        record.AtmosphericPressureUnits = CMB_AtmosphericPressureUnits.text();
        record.AtmosphericPressureSolver = static_cast<float>(atmosphericPressure.inSolverUnit().value_or(0));
    }
    record.InterpolationType = static_cast<int16_t>(CommonControls::GetSelectedOptionIndex(OPT_PropertyAccuracy, -1));
    record.FractionUnitsType = static_cast<int16_t>(CommonControls::GetSelectedOptionIndex(OPT_MixtureFraction, -1));
    record.GammaAccuracy = static_cast<int16_t>(CommonControls::GetSelectedOptionIndex(OPT_GammaAccuracy, -1));
    record.SonicAccuracy = static_cast<int16_t>(CommonControls::GetSelectedOptionIndex(OPT_SonicAccuracy, -1));
    record.GammaSource = static_cast<int16_t>(CommonControls::GetSelectedOptionIndex(OPT_SpecificHeatRatioSource, -1));
    const float gamma = numberIn(TXT_SpecificHeatRatio);
    if (record.GammaSource == 1 && gamma > 1.0f) {
        record.GammaUser = gamma;
    } else {
        record.GammaSource = 0;
        record.GammaUser = 0.0f;
    }
    record.AccelerationSource = static_cast<int16_t>(CommonControls::GetSelectedOptionIndex(OPT_AccerelerationType, -1));
    record.Gravity = numberIn(TXT_Gravity);
    if (TXT_STPPressure.text().empty()) {
        record.STPPressureUnits = "None";
    } else {
        record.STPPressure = numberIn(TXT_STPPressure);
        record.STPPressureUnits = CMB_STPPressureUnits.text();
    }
    if (TXT_STPTemperature.text().empty()) {
        record.STPTemperatureUnits = "None";
    } else {
        record.STPTemperature = numberIn(TXT_STPTemperature);
        record.STPTemperatureUnits = CMB_STPTemperatureUnits.text();
    }
    record.ReTransLam = numberIn(TXT_Laminar);
    record.ReTransTurb = numberIn(TXT_Turbulent);
}

void SystemPropertiesForm::UpdateJunctionFluids() {
    SystemPropertiesFormLinks::ModelJunctions* junctions = SystemPropertiesFormLinks::Junctions();
    const int count = junctions ? junctions->NumJcts() : 0;
    auto carriesFluid = [&](int i) {
        const int type = junctions->JctType(i);
        return type >= 1 && type <= 4;
    };
    const SystemPropertiesRecord& record = record_;
    bool changed = false;
    std::string modelFluid;
    bool keepOnlyTreeFluids = false;
    if (record.NumberOfFluids == 0) {
        for (int i = 1; i <= count; ++i) {
            junctions->SetDefined(i, false);
            if (carriesFluid(i)) junctions->SetFluidname(i, "None");
        }
        changed = true;
    } else if (record.NumberOfFluids == 1) {
        const std::shared_ptr<CFluid> fluid = record.Fluid(1);
        modelFluid = fluid ? fluid->Fluidname : std::string();
        if (fluid && record.FluidDatabaseSource == FluidSource::ChemicalLibrary && fluid->CPMixtureNumber != 0) modelFluid += " (mixture)";
        int differing = 0;
        for (int i = 1; i <= count && differing == 0; ++i) {
            if (!carriesFluid(i) || TextBasics::equalsIgnoringCase(junctions->Fluidname(i), modelFluid)) continue;
            if (junctions->JctType(i) == 1 && !CommonStrings::IsStringDefined(junctions->BoundaryFlowUnits(i))) continue;
            differing = i;
        }
        if (differing > 0) {
            screen().setMousePointer(vbDefault);
            const auto answer = platform::MsgBox(
                "You have changed to a new fluid. Would you like to change all the junctions to use " + modelFluid + "?",
                platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle);
            if (answer == platform::vbYes) {
                for (int i = 1; i <= count; ++i) {
                    if (!carriesFluid(i)) continue;
                    junctions->SetFluidname(i, modelFluid);
                    if (!junctions->IsJctDefined(i)) changed = true;
                }
            } else {
                keepOnlyTreeFluids = true;
            }
        }
    } else {
        keepOnlyTreeFluids = true;
    }
    if (keepOnlyTreeFluids) {
        for (int i = 1; i <= count; ++i) {
            if (!carriesFluid(i)) continue;
            const std::string name = junctions->Fluidname(i);
            if (!CommonStrings::IsStringDefined(name)) continue;
            bool present = false;
            for (int node : TVW_ProjectFluids.roots())
                if (TextBasics::equalsIgnoringCase(TVW_ProjectFluids.node(node).text, name)) present = true;
            if (present) continue;
            junctions->SetFluidname(i, "None");
            changed = true;
        }
    }
    if (!Shell()) return;
    const bool fluidDefined = CommonStrings::IsStringDefined(modelFluid);
    if (Shell()->CheckListStatus(3) && fluidDefined && !changed) return;
    if (!fluidDefined || changed) Shell()->UpdateChecklistStatus(true, false);
    else Shell()->UpdateChecklistStatus(false, true);
}

void SystemPropertiesForm::restoreBackup() {
    if (backupTaken_) record_ = backup_;
    backup_ = SystemPropertiesRecord();
    backupTaken_ = false;
}

void SystemPropertiesForm::BTN_Cancel_Click() {
    Cancelled = true;
    restoreBackup();
    Unload();
}

void SystemPropertiesForm::Form_QueryUnload(EventArgs& e) {
    if (e.mode == vbFormControlMenu) {
        Cancelled = true;
        restoreBackup();
    }
}

void SystemPropertiesForm::BTN_Help_Click() {
    if (Shell()) Shell()->ShowHelpTopic(kHelpTopic);
    if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
}
