#include "ui/dialogs/component/SprayForm.h"

#include "ui/common/Junction.h"
#include "ui/dialogs/component/ComponentLossForm.h"
#include "ui/dialogs/junction/PressureJctForm.h"

#include "model/components/CJctSpray.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kSprayLayout{"SprayForm",
                                      "Spray Discharge Specifications",
                                      16,
                                      {"  &Loss Model  ", "  Pip&e Losses  ", "  &Transient  ", "  O&ptional  ",
                                       "  Optimi&zation  ", "  No&tes  ", "  &Status  "},
                                      550};

float sprayFormNumberOf(const TextBox& box) {
    const std::string text = TextBasics::trimmed(box.text());
    return text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

}  // namespace

SprayForm::SprayForm(Model model)
    : JunctionForm(model, kSprayLayout),
      LossModelPanel(*this, 0),
      OptimizationPanel(*this, 4),
      TransientEventTab(*this, 2),
      PipeLossGrid(*this, 1, {600, 500, 1000, 1000}) {
    FRM_LossModel.setCaption("Subsonic Loss Model");
    FRM_LossModel.setContainer(&FRM_TabFolder[0]);
    OPT_Loss[0].setCaption("&Cd Spray (Discharge Coefficient)");
    OPT_Loss[2].setCaption("a");
    OPT_Loss[2].setVisible(false);
    OPT_Loss[3].setCaption("Resistance Cur&ve");
    for (int i : OPT_Loss.indexes()) {
        OPT_Loss[i].setContainer(&FRM_LossModel);
        OPT_Loss[i].on(Event::Click, [this, i](EventArgs&) { OPT_Loss_Click(i); });
    }
    BTN_Constants.setContainer(&FRM_LossModel);
    BTN_Constants.on(Event::Click, [this](EventArgs&) { EditCurveData(); });
    // A spray has neither loss multipliers nor a basis area: the curve tabs are the graph and the constants.
    TAB_Curve.setTabVisible(0, false);
    FRM_BaseAreaType.setVisible(false);
    LBL_BaseArea.setVisible(false);
    FRM_Geometry.setCaption("Geometry");
    FRM_Geometry.setContainer(&FRM_TabFolder[0]);
    OPT_Geometry[0].setCaption("Spray N&ozzle");
    OPT_Geometry[1].setCaption("Spar&ger");
    for (int i : OPT_Geometry.indexes()) {
        OPT_Geometry[i].setContainer(&FRM_Geometry);
        OPT_Geometry[i].on(Event::Click, [this, i](EventArgs&) { OPT_Geometry_Click(i); });
    }
    LBL_Loss.setCaption("Cd (Discharge Coe&fficient):");
    LBL_FlowArea.setCaption("Discharge Flo&w Area:");
    LBL_Sparger.setCaption("&Number of Sparger Holes:");
    for (Control* c : std::initializer_list<Control*>{&LBL_FlowArea, &TXT_FlowArea, &CMB_FlowAreaUnits, &LBL_Sparger,
                                                       &TXT_SpargerHoles})
        c->setContainer(&FRM_TabFolder[0]);
    FRM_ExitValve.setCaption("Exit Properties");
    FRM_ExitValve.setContainer(&FRM_TabFolder[0]);
    LBL_BackPressure.setCaption("E&xit Pressure:");
    LBL_BackTemperature.setCaption("Exit Temperat&ure:");
    for (Control* c : std::initializer_list<Control*>{&LBL_BackPressure, &TXT_BackPressure, &CMB_BackPressureUnits,
                                                       &LBL_BackTemperature, &TXT_BackTemperature,
                                                       &CMB_BackTemperatureUnits})
        c->setContainer(&FRM_ExitValve);
    FRM_RestrictedArea.setCaption("C&dA (for Sonic Choking - Optional)");
    FRM_RestrictedArea.setContainer(&FRM_TabFolder[0]);
    TXT_RestrictedArea.setContainer(&FRM_RestrictedArea);
    CMB_RestrictedAreaUnits.setContainer(&FRM_RestrictedArea);
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_SpecialCondition.setContainer(&FRM_TabFolder[3]);
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("Clo&sed");
    for (int i : OPT_SpecialCondition.indexes()) {
        OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
        OPT_SpecialCondition[i].on(Event::Click, [this](EventArgs&) { RefreshOptionalTabMark(); });
    }
    BTN_MakePipesSame.setCaption("Make All Pipes Same &K Factor");
    LBL_NeededPipes.setCaption("At least one connecting pipe is needed.");
    LBL_NeededPipes.setVisible(false);
    // The pipes are listed in the grid.
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setVisible(false);
    LBL_UpstreamPipe.setVisible(false);
    LBL_DownstreamPipe.setVisible(false);
}

CJctSpray& SprayForm::spray() const { return dynamic_cast<CJctSpray&>(TypeObject()); }

ComponentLossData* SprayForm::PanelComponentLoss() { return &spray(); }

bool SprayForm::PanelLossOption(int index) const {
    auto& options = const_cast<SprayForm*>(this)->OPT_Loss;
    return options.exists(index) && options[index].value();
}

int SprayForm::CostOptionShown() const { return SelectedIndex(const_cast<SprayForm*>(this)->OPT_IncludeCost); }

JctExtendedTimeBlock& SprayForm::TransientBlock() { return spray(); }

std::string SprayForm::TransientValueHeader(bool relative) {
    if (relative) return "% CdA\r\nof Steady State";
    return "CdA\r\n(" + CMB_FlowAreaUnits.text() + ")";
}

std::string SprayForm::TransientYUnits() {
    if (LossIndex() != 0) return "None";
    const std::string& units = spray().FlowAreaUnits;
    return CommonStrings::IsStringDefined(units) ? units : CMB_FlowAreaUnits.text();
}

void SprayForm::SetPipeFactors(CJctType& type, int16_t position, float kIn, float kOut) {
    auto& typed = dynamic_cast<CJctSpray&>(type);
    typed.K_In(position, kIn);
    typed.K_Out(position, kOut);
}

bool SprayForm::CheckCollectedData(const CJctCommon* model) {
    ReleaseReplacedCurveSetReference(model);
    return true;
}

void SprayForm::AfterWriteBack(CJctCommon& target) {
    FollowCurveSetChange(target, rawDataChoice_);
    if (FormUsage() == Junction::kUsageGlobalTemplate) StoreTemplateFactors(target);
}

void SprayForm::AfterWorkingCopyLoaded() {
    AddTemplatePipe(model_, *this, *FormJctObj);
    GRD_PipeData.setCols(4);
    SetPipeGridColumnWidths();
}

void SprayForm::LoadForm() {
    // A jump to another spray starts without the last one's curve table.
    TempRawData.reset();
    JunctionForm::LoadForm();
    TAB_Curve.setTab(1);
    PlacePipeGridCursor();
}

void SprayForm::FillUnitLists() {
    for (ComboBox* c : {&CMB_FlowAreaUnits, &CMB_RestrictedAreaUnits, &CMB_BackPressureUnits, &CMB_BackTemperatureUnits})
        c->Clear();
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_FlowAreaUnits);
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_RestrictedAreaUnits);
    Units::FillPressureUnitsList(model_.ModelUnits(), CMB_BackPressureUnits);
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_BackTemperatureUnits);
}

void SprayForm::ClearConnectedPipes() {
    TXT_JctNumber.setText("");
    TXT_JctNumber.setEnabled(false);
    LBL_JctNumber.setEnabled(false);
    BTN_Jump.setEnabled(false);
}

// --- the loss model and geometry ---

void SprayForm::ShowDischargeLossControls() {
    BTN_Constants.setEnabled(false);
    BTN_Constants.setVisible(false);
    TAB_Curve.setVisible(false);
    for (Control* c : std::initializer_list<Control*>{&LBL_Loss, &LBL_FlowArea, &TXT_Loss, &TXT_FlowArea,
                                                       &CMB_FlowAreaUnits, &TXT_SpargerHoles, &LBL_Sparger}) {
        c->setVisible(true);
        c->setEnabled(true);
    }
    FRM_Geometry.setVisible(true);
}

void SprayForm::ShowCurveLossControls() {
    for (Control* c : std::initializer_list<Control*>{&LBL_Loss, &LBL_FlowArea, &TXT_Loss, &TXT_FlowArea,
                                                       &CMB_FlowAreaUnits, &TXT_SpargerHoles, &LBL_Sparger})
        c->setVisible(false);
    FRM_Geometry.setVisible(false);
    SelectOption(OPT_Geometry, 0);
    LBL_Loss.setEnabled(false);
    TXT_Loss.setEnabled(false);
    BTN_Constants.setEnabled(true);
    BTN_Constants.setVisible(true);
    TAB_Curve.setVisible(true);
    ShowCurve(0);
}

void SprayForm::ShowSpargerControls() {
    const bool sparger = OPT_Geometry[1].value();
    LBL_FlowArea.setCaption(sparger ? "Single Hole Discharge &Flow Area:" : "Discharge &Flow Area:");
    LBL_Sparger.setVisible(sparger);
    TXT_SpargerHoles.setVisible(sparger);
}

void SprayForm::OPT_Loss_Click(int index) {
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    // A model chosen by hand replaces the one no option shows.
    if (!Loading()) unshownLossType_ = -1;
    CJctSpray& s = spray();
    if (index == 0) {
        if (!Loading()) s.CurveFitType = 1;
        ShowDischargeLossControls();
        LBL_Loss.setCaption("Cd (Discharge Coe&fficient):");
        LBL_Sparger.setCaption("Number of Sparger Ho&les:");
        ShowSpargerControls();
        if (!Loading() && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.SetFocus();
    } else if (index == 3) {
        if (!Loading() && s.CurveFitType != 1 && s.CurveFitType != 2) s.CurveFitType = 1;
        TAB_Curve.setTab(1);
        ShowCurveLossControls();
        TXT_Loss.setText("");
        if (!Loading() && BTN_Constants.visible() && BTN_Constants.enabled()) {
            BTN_Constants.SetFocus();
            SetButtonFlash(true);
        }
    }
    // The transient of a CdA has no meaning for a curve.
    const bool cd = index == 0;
    for (Frame* f : {&FRM_ApplyTransient, &FRM_Event, &FRM_TransientData})
        CommonControls::SetFrameControlsEnabled(*this, *f, cd, false, false);
    if (cd) SetupTransientGrids();
    RefreshHighlight();
}

void SprayForm::OPT_Geometry_Click(int index) {
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    if (index == 0) TXT_SpargerHoles.setText("");
    ShowSpargerControls();
    if (index == 1 && !Loading() && TXT_SpargerHoles.visible() && TXT_SpargerHoles.enabled()) TXT_SpargerHoles.SetFocus();
    RefreshHighlight();
}

// --- show, check, collect ---

void SprayForm::ShowJctData() {
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctSpray& s = spray();
    Junction::FillJctNameCombo(*this);
    for (TextBox* box : {&TXT_FlowArea, &TXT_Loss, &TXT_BackPressure, &TXT_BackTemperature, &TXT_RestrictedArea,
                         &TXT_SpargerHoles})
        box->setText("");
    ShowCustomName();
    exitPressure.show(s.ExitPressure, s.ExitPressureUnits);
    exitTemperature.show(s.ExitTemperature, s.ExitTemperatureUnits);
    SelectOption(OPT_Geometry, s.SprayType);
    SelectOption(OPT_Loss, s.LossType);
    unshownLossType_ = OPT_Loss.exists(s.LossType) ? int16_t{-1} : s.LossType;
    if (OPT_Loss.exists(s.LossType)) OPT_Loss_Click(s.LossType);
    if (!OPT_Loss.exists(s.LossType) || s.LossType == 2) {
        // The sprinkler model and the hidden option keep their value in the loss box.
        ShowDischargeLossControls();
        ShowSpargerControls();
    }
    if ((s.LossType == 0 && s.LossValue >= 0) || s.LossType == 1 || s.LossType == 2)
        TXT_Loss.setText(CommonNumbers::textOfSingle(s.LossValue));
    if (s.SprayType == 1 && s.SpargerHoles > 0) TXT_SpargerHoles.setText(std::to_string(s.SpargerHoles));
    // A value whose unit the list lacks is not shown, so that OK never stores it with another unit.
    flowArea.show(s.FlowArea, s.FlowAreaUnits);
    restrictedArea.show(s.RestrictedArea(), s.RestrictedAreaUnits());
    ShowPipeRows();
    ShowTransientData();
    if (!OPT_Loss[0].value())
        for (Frame* f : {&FRM_ApplyTransient, &FRM_Event, &FRM_TransientData})
            CommonControls::SetFrameControlsEnabled(*this, *f, false, false, false);
    ShowConstraints(s);
    JunctionForm::ShowJctData();
    UpdateOptimizeTabIcon(CostOptionShown());
    RawDataFileName = FormJctObj->RawDataFileName;
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

bool SprayForm::ValidateForm() {
    entriesValid_ = true;
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    if (OPT_Loss[0].value()) failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Cd", 0, 1, 1, 0);
    failed |= flowArea.refused();
    Junction::ValidatePressureText(TXT_BackPressure, CMB_BackPressureUnits, "exit pressure", failed);
    Junction::ValidateTemperatureText(TXT_BackTemperature, CMB_BackTemperatureUnits, failed);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_SpargerHoles, "Number of Holes", 0, 1, 0, 2);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    if (!AskCurveSetAnswer(TempRawData.get(), rawDataChoice_)) entriesValid_ = false;
    if (failed || !entriesValid_) rawDataChoice_ = 0;
    return !failed && entriesValid_;
}

void SprayForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctSpray& s = spray();
    s.ExitPressureType = 1;
    exitPressure.read(s.ExitPressure, s.ExitPressureUnits);
    exitTemperature.read(s.ExitTemperature, s.ExitTemperatureUnits);
    const int option = LossIndex();
    // Without a chosen option the stored model stays: a sprinkler loss is not turned into "none".
    s.LossType = static_cast<int16_t>(option >= 0 ? option : unshownLossType_ >= 0 ? unshownLossType_ : s.LossType);
    if (s.LossType == 1) {
        s.FlowType = 0;
        s.PressureType = 1;
    }
    s.LossValue = sprayFormNumberOf(TXT_Loss);
    if (OPT_Geometry[1].value()) {
        s.SprayType = 1;
        s.SpargerHoles = CommonNumbers::ParseInteger(TXT_SpargerHoles.text());
    } else {
        s.SprayType = 0;
        s.SpargerHoles = -1;
    }
    float area = 0;
    std::string units;
    flowArea.read(area, units);
    // A flow area of zero or less is no flow area.
    s.FlowArea = area > 0 ? area : 0;
    s.FlowAreaUnits = area > 0 ? units : std::string("None");
    restrictedArea.read(area, units);
    s.RestrictedArea(area);
    s.RestrictedAreaUnits(units);
    CollectPipeFactors();
    CollectConstraints(s);
    CollectOptimizeFlag();
    CollectTransientData();
    CollectCurveSet(TempRawData.get(), rawDataChoice_);
    DetachChangedCustomData();
}

void SprayForm::ApplyCustomJct(int16_t component) {
    entryApplied_ = component;
    JunctionForm::ApplyCustomJct(component);
    entryApplied_ = 0;
}

void SprayForm::KeepDialogDataAfterCustom() {
    customSnapshot_ = CustomSnapshot();
    if (auto copy = ComponentLossForm::EntryRawDataCopy(entryApplied_)) {
        TempRawData = std::move(copy);
        FormJctObj->RawDataFileName = "None";
    }
    CollectConstraints(spray());
    CollectOptimizeFlag();
    CollectTransientData();
}

void SprayForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    const int32_t fill = on ? lit : vbWindowBackground;
    LBL_NeededPipes.setVisible(on && FormJctObj && FormJctObj->NumberOfPipes() == 0);
    LBL_NeededPipes.setBackColor(on ? lit : vbButtonFace);
    const bool cd = OPT_Loss[0].value();
    TXT_Loss.setBackColor(cd ? fill : vbWindowBackground);
    TXT_FlowArea.setBackColor(cd ? fill : vbWindowBackground);
    TXT_SpargerHoles.setBackColor(OPT_Geometry[1].value() && !OPT_Loss[3].value() ? fill : vbWindowBackground);
    PaintTransientHighlight(on);
    for (TextBox* box : {&TXT_Elevation, &TXT_BackPressure, &TXT_BackTemperature}) box->setBackColor(fill);
}

void SprayForm::RefreshOptionalTabMark() {
    const bool closed = SelectedIndex(OPT_SpecialCondition) > 0;
    MarkTab("Optional", TXT_DesignFactorJct.text() != "1" || closed, "IMG_Optional");
}

void SprayForm::AfterTabChange() {
    UpdateTransientTabIcon();
    RefreshOptionalTabMark();
}
