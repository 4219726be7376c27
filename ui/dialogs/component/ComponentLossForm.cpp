/*
 * Runs the loss page that the component dialogs share: it lays out the controls, shows the
 * junction's loss data in them and collects them again, with virtual steps where a dialog adds its
 * own data. Showing happens with the loading flag set, so the option handler can adjust captions,
 * tabs and grids without altering the stored curve type or moving the focus. The curve table being
 * edited is held in TempRawData until collection. The answer about a shared table travels in
 * rawDataChoice_, so AskRawDataOption has to run before CollectJctData.
 */
#include "ui/dialogs/component/ComponentLossForm.h"

#include "platform/ui/LayoutLists.h"

#include "ui/common/Junction.h"

#include "model/components/LossComponentType.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JunctionsState.h"
#include "platform/Prompt.h"

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

// A blank box, or one with spaces only, counts as 0 and is never parsed.
float numberOf(const TextBox& box) {
    const std::string text = TextBasics::trimmed(box.text());
    return text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

// The sign tells the flow direction only, so -7 is looked up as pipe 7. Real pipes start at index
// 1; no connection, an unknown number or an index outside the list all give an area of 0.
double pipeArea(const Model& model, int16_t signedNumber) {
    if (signedNumber == 0) return 0;
    const int16_t index = WORKMOD::PipeIndexByNumberIn(model.PipeList(), static_cast<int16_t>(std::abs(signedNumber)));
    if (index < 1 || static_cast<size_t>(index) >= model.PipeList().Pipes.size()) return 0;
    return model.PipeList().Pipes[static_cast<size_t>(index)].Area(0);
}

}  // namespace

ComponentLossForm::ComponentLossForm(Model model, const JunctionFormLayout& layout, std::initializer_list<int> lossOptions)
    : JunctionForm(model, layout),
      LossModelPanel(*this, 0),
      OptimizationPanel(*this, 2),
      OPT_Loss(this, "OPT_Loss", lossOptions) {
    FRM_LossModel.setCaption("Subsonic Loss Model");
    FRM_LossModel.setContainer(&FRM_TabFolder[0]);
    for (int i : OPT_Loss.indexes()) {
        OPT_Loss[i].setContainer(&FRM_LossModel);
        OPT_Loss[i].on(Event::Click, [this, i](EventArgs&) { OPT_Loss_Click(i); });
    }
    // A dialog creates only the options named in lossOptions, so each index is tested before it is
    // used.
    if (OPT_Loss.exists(1)) OPT_Loss[1].setCaption("K &Factor (Constant)");
    if (OPT_Loss.exists(2)) OPT_Loss[2].setCaption("K Factor (Variabl&e)");
    if (OPT_Loss.exists(3)) OPT_Loss[3].setCaption("&Resistance Curve");
    BTN_Constants.setContainer(&FRM_LossModel);
    BTN_Constants.on(Event::Click, [this](EventArgs&) { EditCurveData(); });
    FRM_BaseAreaType.setCaption("Basis Area for Loss Model");
    FRM_RestrictedArea.setCaption("C&dA (for Sonic Choking - Optional)");
    FRM_RestrictedArea.setContainer(&FRM_TabFolder[0]);
    TXT_RestrictedArea.setContainer(&FRM_RestrictedArea);
    CMB_RestrictedAreaUnits.setContainer(&FRM_RestrictedArea);
    LBL_BaseArea.setCaption("Base Area: Upstream pipe not specified");
    // Typing in the loss box means the value is no longer that of the chosen database entry, so
    // the custom choice is dropped.
    TXT_Loss.on(Event::KeyDown, [this](EventArgs&) { ResetCustomChoice(); });
    CMB_BaseAreaType.on(Event::Click, [this](EventArgs&) { RefreshHighlight(); });
    LayOutLossPage({});
}

void ComponentLossForm::LayOutLossPage(std::vector<LayoutNode> ownGroups) {
    std::vector<LayoutNode> models = each(OPT_Loss);
    models.push_back(item(BTN_Constants));
    LayoutNode values = column({frame(FRM_LossModel, std::move(models)), field(LBL_Loss, TXT_Loss),
                                frame(FRM_RestrictedArea, {row({item(TXT_RestrictedArea), item(CMB_RestrictedAreaUnits)})})});
    // Neither this column nor the dialog's own groups grow in width, which leaves the spare room
    // to the curves between them. Without own groups there is no third column.
    values.growX = false;
    std::vector<LayoutNode> page{std::move(values), CurvesLayout()};
    if (!ownGroups.empty()) {
        LayoutNode own = column(std::move(ownGroups));
        own.growX = false;
        page.push_back(std::move(own));
    }
    LayOutPage(0, row(std::move(page)));
}

LossComponentType& ComponentLossForm::lossType() const {
    // The cast to a reference throws std::bad_cast when the junction's specific type is no
    // LossComponentType, so FormJctObj must hold a component of that kind before any loss step
    // runs.
    return dynamic_cast<LossComponentType&>(*FormJctObj->SpecificJunctionType());
}

ComponentLossData* ComponentLossForm::PanelComponentLoss() { return &lossType(); }

bool ComponentLossForm::PanelLossOption(int index) const {
    auto& options = const_cast<ComponentLossForm*>(this)->OPT_Loss;
    // An option the dialog does not offer reads as not chosen; the test comes first so that a
    // missing index is never accessed.
    return options.exists(index) && options[index].value();
}

int ComponentLossForm::CostOptionShown() const {
    return SelectedIndex(const_cast<ComponentLossForm*>(this)->OPT_IncludeCost);
}

void ComponentLossForm::ResetCustomChoice() {
    // Filling the controls from code also passes through here and must not clear the entry shown
    // in the list.
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
}

void ComponentLossForm::LoadForm() {
    // A jump to another junction of the type starts without the last one's curve table.
    TempRawData.reset();
    JunctionForm::LoadForm();
}

void ComponentLossForm::FillUnitLists() {
    CMB_RestrictedAreaUnits.Clear();
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_RestrictedAreaUnits);
}

// --- the loss model options ---

void ComponentLossForm::OPT_Loss_Click(int index) {
    // Indexes 0 and 1 are models with one constant, 2 and 3 models with a curve; any other index
    // changes no loss control. ShowLossModel also calls this directly while loading.
    ResetCustomChoice();
    LossComponentType& type = lossType();
    if (index == 0 || index == 1) {
        // Merely showing a junction must leave its stored curve type as it is; only a choice by
        // the user changes it.
        if (!Loading()) type.CurveFitType = 1;
        Junction::SetLossConstantsControls(*this, 0);
        LBL_Loss.setCaption(index == 0 ? "C&d:" : "&K:");
        ShowCurveTabs(true, false);
        Junction::SetupLossMultiplierGrid(*this, true, ConstantLossName(index), true, false);
        if (!Loading() && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.SetFocus();
    } else if (index == 2 || index == 3) {
        // Model 2 always stores -2. Model 3 keeps a stored 1 or 2 and turns anything else into 1,
        // so going from 2 to 3 changes -2 to 1, while a stored 2 survives a click on 3.
        if (!Loading()) {
            if (index == 2)
                type.CurveFitType = -2;
            else if (type.CurveFitType != 1 && type.CurveFitType != 2)
                type.CurveFitType = 1;
        }
        ShowCurveTabs(true, true);
        Junction::SetLossConstantsControls(*this, 1);
        ShowCurve(0);
        Junction::SetupLossMultiplierGrid(*this, false, "", true, false);
        if (!Loading() && BTN_Constants.visible() && BTN_Constants.enabled()) {
            BTN_Constants.SetFocus();
            SetButtonFlash(true);
        }
    }
    RefreshHighlight();
}

// --- show and collect ---

void ComponentLossForm::ShowLossModel() {
    LossComponentType& type = lossType();
    SelectOption(OPT_Loss, type.LossType);
    // Run explicitly, so that captions, tabs and grid follow the stored model even if its option
    // was already set. A stored model that this dialog does not offer is passed over.
    if (OPT_Loss.exists(type.LossType)) OPT_Loss_Click(type.LossType);
    // For the curve models the box stays blank, as ShowJctData emptied it.
    if (type.LossType == 0 || type.LossType == 1) TXT_Loss.setText(CommonNumbers::textOfSingle(type.LossValueUser()));
}

void ComponentLossForm::ShowJctData() {
    // The earlier state is put back at the end instead of plain false, so a call made during a
    // longer load does not end that load early.
    const bool wasLoading = Loading();
    SetLoading(true);
    LossComponentType& type = lossType();
    // Emptied first, because a box that is not refilled would go on showing the previous
    // junction's value.
    for (TextBox* box : {&TXT_Loss, &TXT_RestrictedArea}) box->setText("");
    ShowCustomName();
    if (CurrentJctIndex > 0) UpdatePipeAreas();
    ShowOwnData();
    ShowLossModel();
    ShowLossMultipliers(type);
    ShowBaseArea(type);
    restrictedArea.show(type.RestrictedArea(), type.RestrictedAreaUnits());
    AfterShowLoss();
    ShowConstraints(type);
    JunctionForm::ShowJctData();
    UpdateOptimizeTabIcon(CostOptionShown());
    RawDataFileName = FormJctObj->RawDataFileName;
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

void ComponentLossForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    LossComponentType& type = lossType();
    CollectOwnData();
    const int model = LossIndex();
    type.LossType = static_cast<int16_t>(model);
    // The curve models have no single value, so 0 is stored for them whatever the box still holds.
    type.LossValueUser(model == 2 || model == 3 ? 0.0f : numberOf(TXT_Loss));
    CollectBaseArea(type);
    float area = 0;
    std::string units;
    restrictedArea.read(area, units);
    type.RestrictedArea(area);
    type.RestrictedAreaUnits(units);
    CollectLossMultipliers(type);
    CollectConstraints(type);
    CollectOptimizeFlag();
    // The curve's X-Y points entered in the curve-fit dialog go into the shared raw data sets.
    CollectCurveSet(TempRawData.get(), rawDataChoice_);
    // Comes last, when all data of the dialog have been collected.
    DetachChangedCustomData();
}

void ComponentLossForm::KeepDialogDataAfterCustom() {
    customSnapshot_ = CustomSnapshot();
    // The constraints are read from the dialog's controls again, so those entered here replace the
    // ones in the junction object.
    CollectConstraints(lossType());
    // The entry's curve table becomes the dialog's own copy, stored under a name of its own on OK.
    if (auto copy = EntryRawDataCopy(entryApplied_)) {
        TempRawData = std::move(copy);
        FormJctObj->RawDataFileName = "None";
    }
}

void ComponentLossForm::ApplyCustomJct(int16_t component) {
    // KeepDialogDataAfterCustom finds the entry through this member. Back at 0, EntryRawDataCopy
    // returns null and the dialog's own curve table stays in place.
    entryApplied_ = component;
    JunctionForm::ApplyCustomJct(component);
    entryApplied_ = 0;
}

std::unique_ptr<CRawDataSet> ComponentLossForm::EntryRawDataCopy(int16_t component) {
    // Index 0 is never an entry, and a slot in the list may be null; both give no copy.
    if (component < 1 || static_cast<size_t>(component) >= JunctionsProgramState().CustomJcts.size() || !JunctionsProgramState().CustomJcts[static_cast<size_t>(component)])
        return nullptr;
    const std::shared_ptr<CRawDataSet> set = JunctionsProgramState().CustomJcts[static_cast<size_t>(component)]->RawDataSet(1);
    if (!set) return nullptr;
    // The set is written out and parsed back into a new object, so the caller owns its copy and
    // can edit it without touching the entry's set.
    auto copy = std::make_unique<CRawDataSet>();
    int32_t position = 1;
    copy->ParseDataSetData(set->BuildDataSetData(true), position, true);
    // Set after the parse, so that no key brought along from the entry remains.
    copy->RefKey = "None";
    return copy;
}

void ComponentLossForm::RefreshOptionalTabMark() {
    // The text itself is compared: "1" leaves the tab unmarked, while "1.0" or an empty box marks
    // it.
    MarkTab("Optional", TXT_DesignFactorJct.text() != "1" || OptionalMarked(), "IMG_Optional");
}

// --- checks ---

void ComponentLossForm::ValidateFrameEntries(bool& failed) {
    // Without a model junction the number is not checked. An emptied number box is not an error:
    // it gets the model junction's present number back.
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
}

bool ComponentLossForm::AskRawDataOption() {
    if (AskCurveSetAnswer(TempRawData.get(), rawDataChoice_)) return true;
    // Remembered in the member as well as returned, so AcceptChecks refuses the OK even when no
    // other check failed.
    entriesValid_ = false;
    return false;
}

bool ComponentLossForm::AcceptChecks(bool failed) {
    if (!failed && entriesValid_) return true;
    rawDataChoice_ = 0;
    return false;
}

// --- the flow area ---

void ComponentLossForm::UpdatePipeAreas() {
    const int16_t first = FormJctObj->NumberOfPipes() >= 1 ? FormJctObj->PipeNumber(1) : int16_t{0};
    const int16_t second = FormJctObj->NumberOfPipes() >= 2 ? FormJctObj->PipeNumber(2) : int16_t{0};
    // Only the first two connections count, in either order: 6 and -7, or -7 and 6, both give up =
    // 6 and down = -7. With -7 alone, up is 0 and so is its area. Of two numbers with the same
    // sign the first is used and the other side stays 0.
    const int16_t up = first > 0 ? first : second > 0 ? second : int16_t{0};
    const int16_t down = first < 0 ? first : second < 0 ? second : int16_t{0};
    upstreamArea_ = static_cast<float>(pipeArea(model_, up));
    downstreamArea_ = static_cast<float>(pipeArea(model_, down));
}

// Always five decimals, so a ratio of 0.5 reads "0.50000".
std::string ComponentLossForm::RatioText(float ratio) { return CommonNumbers::formatWithMask(ratio, "0.00000"); }

void ComponentLossForm::RefuseStandardLossEdit(EventArgs& e, bool keyDown, const std::string& kind) {
    // On key down all keys but these two pass, so the arrows still work and a typed character is
    // refused once, at its key press, instead of warning twice.
    if (keyDown && e.keyCode != 46 && e.keyCode != 45) return;
    Beep();
    MsgBox("Standard losses cannot be modified. To enter a custom loss coefficient select the Custom type " + kind + ".",
           vbExclamation);
    // Zeroing the code cancels the key, in the field that belongs to the event at hand.
    if (keyDown)
        e.keyCode = 0;
    else
        e.keyAscii = 0;
}
