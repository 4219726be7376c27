/*
 * Edits an assigned pressure junction by moving values between the dialog's controls and the
 * working copy FormJctObj. The class overrides the hooks of JunctionForm: FillUnitLists and
 * ShowJctData fill the controls, ValidateForm checks them and CollectJctData reads them back. The
 * transient tab and the pipe loss grid are further base classes that reach the type object through
 * TransientBlock and SetPipeFactors. In a global-edit template there is no model junction, so
 * AddTemplatePipe provides a pipe position and AfterWriteBack stores the template row's factors.
 */
#include "ui/dialogs/junction/PressureJctForm.h"

#include "ui/common/Junction.h"

#include "fluids/SystemProperties.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/JunctionList.h"
#include "units/controls/UnitLists.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "fluids/FluidsState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

// The order of the captions fixes the page numbers used below: 0 for the pressure controls, 1 for
// the loss grid, 2 for the transient and 3 for CdA. Moving a caption means changing those numbers
// too, including the one in ApplyCustomJct.
const JunctionFormLayout kPressureLayout{"PressureJctForm",
                                     "Assigned Pressure Specifications",
                                     4,
                                     {"  Pressure Mode&l  ", "  &Loss Coefficients", "  &Transient  ", "  O&ptional  ",
                                      "  Optimi&zation  ", "  No&tes  ", "  &Status  "},
                                     535};

}  // namespace

// Index 0 is passed over, as are null entries and undefined names, so a position in the combo is
// not an index into Fluids. Fluids are therefore selected and stored by name.
void FillFluidCombo(const Model& model, ComboBox& combo) {
    combo.Clear();
    const auto& fluids = model.SystemProperties().Fluids;
    for (size_t i = 1; i < fluids.size(); ++i)
        if (const auto& fluid = fluids[i]; fluid && CommonStrings::IsStringDefined(fluid->Fluidname))
            combo.AddItem(fluid->Fluidname);
}

void AddTemplatePipe(const Model& model, JunctionForm& form, CJctCommon& working) {
    if (form.FormUsage() != Junction::kUsageGlobalTemplate || form.CurrentJctIndex != 0) return;
    // The junction list may be empty or hold a null first entry, and either case is skipped. A
    // type that already counts a pipe keeps its count.
    for (CJctCommon* jct : {model.JunctionList().Junctions.empty() ? nullptr : model.JunctionList().Junctions[0].get(), &working})
        if (CJctType* type = jct ? jct->SpecificJunctionType() : nullptr; type && type->NumJctTypePipes < 1)
            type->NumJctTypePipes = 1;
}

PressureJctForm::PressureJctForm(Model model)
    : JunctionForm(model, kPressureLayout), TransientEventTab(*this, 2), PipeLossGrid(*this, 1, {600, 500, 900, 1000}) {
    FRM_Pressure.setCaption("Pressure Specification");
    FRM_Pressure.setContainer(&FRM_TabFolder[0]);
    for (Control* c : std::initializer_list<Control*>{&LBL_Pressure, &TXT_Pressure, &CMB_PressureUnits, &OPT_Stagnation[0],
                                                       &OPT_Stagnation[1], &LBL_Temperature, &TXT_Temperature,
                                                       &CMB_TemperatureUnits, &LBL_Fluid, &CMB_Fluid})
        c->setContainer(&FRM_Pressure);
    CHK_BalanceEnergy.setContainer(&FRM_TabFolder[0]);
    CHK_BalanceConcentration.setContainer(&FRM_TabFolder[0]);
    // The box stays hidden, but ShowJctData and CollectJctData still carry its value, so the
    // stored flag survives an edit.
    CHK_BalanceConcentration.setVisible(false);
    LBL_Pressure.setCaption("Pressu&re:");
    OPT_Stagnation[0].setCaption("Sta&gnation");
    OPT_Stagnation[1].setCaption("Stat&ic");
    OPT_Stagnation[0].setValue(true);
    LBL_Temperature.setCaption("Temperat&ure:");
    LBL_Fluid.setCaption("&Fluid:");
    CHK_BalanceEnergy.setCaption("Bala&nce Energy at Junction");
    FRM_RestrictedArea.setCaption("C&dA");
    FRM_RestrictedArea.setContainer(&FRM_TabFolder[3]);
    TXT_CdA.setContainer(&FRM_RestrictedArea);
    CMB_CdAUnits.setContainer(&FRM_RestrictedArea);
    // The choice between stagnation and static decides whether more than one pipe is allowed, so
    // the pipe message follows each click.
    for (int i : OPT_Stagnation.indexes())
        OPT_Stagnation[i].on(Event::Click, [this](EventArgs&) { RefreshNeededPipesLabel(); });
}

// The cast is to a reference, so a working copy of another junction type throws std::bad_cast
// instead of giving null.
CJctPressureKnown& PressureJctForm::pressure() const { return dynamic_cast<CJctPressureKnown&>(TypeObject()); }

JctExtendedTimeBlock& PressureJctForm::TransientBlock() { return pressure(); }

// Built from the current controls, not from the stored data: with static chosen and the unit
// "psia" it gives "Static Press." above "(psia)".
std::string PressureJctForm::TransientValueHeader(bool relative) {
    if (relative) return "% Pressure of\r\nSteady State";
    return std::string(OPT_Stagnation[0].value() ? "Stag. Press." : "Static Press.") + "\r\n(" +
           CMB_PressureUnits.text() + ")";
}

void PressureJctForm::SetPipeFactors(CJctType& type, int16_t position, float kIn, float kOut) {
    auto& typed = dynamic_cast<CJctPressureKnown&>(type);
    typed.K_In(position, kIn);
    typed.K_Out(position, kOut);
}

void PressureJctForm::AfterWriteBack(CJctCommon& target) {
    // Outside the template the factors have already reached the working copy through
    // CollectPipeFactors.
    if (FormUsage() == Junction::kUsageGlobalTemplate) StoreTemplateFactors(target);
}

void PressureJctForm::AfterWorkingCopyLoaded() {
    // The pipe position must exist before CollectPipeFactors stores the "All" row at position 1.
    AddTemplatePipe(model_, *this, *FormJctObj);
    GRD_PipeData.setCols(4);
    SetPipeGridColumnWidths();
    CHK_BalanceEnergy.setEnabled(true);
    CHK_BalanceConcentration.setEnabled(true);
}

void PressureJctForm::LoadForm() {
    JunctionForm::LoadForm();
    // The cursor position depends on the loaded junction's pipe count, so it is set after the base
    // class has loaded.
    PlacePipeGridCursor();
}

void PressureJctForm::FillUnitLists() {
    Units::FillPressureUnitsList(model_.ModelUnits(), CMB_PressureUnits);
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_TemperatureUnits);
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_CdAUnits);
    FillFluidCombo(model_, CMB_Fluid);
}

void PressureJctForm::ShowJctData() {
    // The earlier state is restored at the end, so a call made during a longer load does not end
    // that load's Loading() state.
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctPressureKnown& p = pressure();
    Junction::FillJctNameCombo(*this);
    ShowCustomName();
    // An undefined fluid leaves the combo's selection untouched.
    if (CommonStrings::IsStringDefined(p.Fluidname)) SelectText(CMB_Fluid, p.Fluidname);
    junctionPressure.show(p.Pressure, p.PressureUnits);
    junctionTemperature.show(p.Temperature, p.TemperatureUnits);
    CHK_BalanceEnergy.setValue(p.BalanceEnergy ? vbChecked : vbUnchecked);
    CHK_BalanceConcentration.setValue(p.BalanceConcentration ? vbChecked : vbUnchecked);
    SelectOption(OPT_Stagnation, p.Stagnation);
    cdA.show(p.RestrictedArea(), p.RestrictedAreaUnits());
    ShowTransientData();
    JunctionForm::ShowJctData();
    ShowPipeRows();
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
    RefreshNeededPipesLabel();
    SetLoading(wasLoading);
}

// Each check runs even after an earlier one has failed, because |= does not short-circuit; the
// helpers that take failed set it by reference.
bool PressureJctForm::ValidateForm() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        // An emptied number is put back from the model junction and does not count as an error.
        // Without a model junction the number is not checked.
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    failed |= junctionPressure.refusedBelowAbsoluteZero();
    failed |= junctionTemperature.refusedBelowAbsoluteZero();
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    failed |= cdA.refused();
    return !failed;
}

void PressureJctForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctPressureKnown& p = pressure();
    // An empty combo is stored as the name "None", not as an empty string.
    p.Fluidname = CMB_Fluid.text().empty() ? std::string("None") : CMB_Fluid.text();
    std::string pressureUnits = p.PressureUnits;
    junctionPressure.read(p.Pressure, pressureUnits);
    p.PressureUnits = pressureUnits;
    FormJctObj->InitialPressureType = 1;
    // The junction's initial pressure repeats the assigned one, value and unit, so this must
    // follow the read above.
    FormJctObj->InitialPressure = p.Pressure;
    FormJctObj->InitialPressureUnits = p.PressureUnits;
    std::string temperatureUnits = p.TemperatureUnits;
    junctionTemperature.read(p.Temperature, temperatureUnits);
    p.TemperatureUnits = temperatureUnits;
    p.BalanceEnergy = CHK_BalanceEnergy.value() == vbChecked;
    p.BalanceConcentration = CHK_BalanceConcentration.value() == vbChecked;
    p.Stagnation = static_cast<int16_t>(SelectedIndex(OPT_Stagnation));
    // The area and its unit are set through functions, not fields, so the control is read into
    // locals first.
    float area = 0;
    std::string units;
    cdA.read(area, units);
    p.RestrictedAreaUnits(units);
    p.RestrictedArea(area);
    CollectPipeFactors();
    CollectOptimizeFlag();
    CollectTransientData();
    // Comes last so that it finds every dialog value already in the working copy.
    DetachChangedCustomData();
}

// The base class applies the entry first. During loading the current tab is kept.
void PressureJctForm::ApplyCustomJct(int16_t component) {
    JunctionForm::ApplyCustomJct(component);
    // A database entry brings its pipe factors: the page that shows them comes up.
    if (!Loading()) TAB_Specs.setTab(1);
}

void PressureJctForm::KeepDialogDataAfterCustom() {
    // Taken before the transient entries on screen are written to the working copy, so the order
    // of the two steps matters.
    customSnapshot_ = CustomSnapshot();
    CollectTransientData();
}

// A model junction without pipes gets its message only while highlighting is on. The limit for
// static pressure is always shown: two pipes with static chosen bring it up, while one pipe, or
// stagnation with any number above zero, hides the label.
void PressureJctForm::RefreshNeededPipesLabel() {
    const int pipes = FormJctObj ? FormJctObj->NumberOfPipes() : 0;
    if (CurrentJctIndex > 0 && pipes == 0) {
        LBL_NeededPipes.setCaption("At least one connecting pipe is needed.");
        LBL_NeededPipes.setVisible(HighlightOn());
    } else if (OPT_Stagnation[1].value() && pipes > 1) {
        LBL_NeededPipes.setCaption("Only one connecting pipe is allowed when the assigned pressure is static.");
        LBL_NeededPipes.setVisible(true);
    } else {
        LBL_NeededPipes.setVisible(false);
    }
}

void PressureJctForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    PaintTransientHighlight(on);
    // The label's visibility depends on the highlight state, so it has to be worked out again
    // whenever highlighting is switched.
    RefreshNeededPipesLabel();
    for (Control* c : std::initializer_list<Control*>{&TXT_Elevation, &TXT_Pressure, &TXT_Temperature, &CMB_Fluid})
        c->setBackColor(on ? lit : vbWindowBackground);
    LBL_NeededPipes.setBackColor(on ? lit : vbButtonFace);
}

// Compares the text, not the number: "1" leaves the tab unmarked, while "0.9" and also "1.0" mark
// it.
void PressureJctForm::RefreshOptionalTabMark() { MarkTab("Optional", TXT_DesignFactorJct.text() != "1", "IMG_Optional"); }

// Brings both tab marks up to date with whatever was edited on the page just left.
void PressureJctForm::AfterTabChange() {
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
}
