/*
 * Edits a venturi's flow area next to the loss settings of the shared base form and shows the
 * ratio of that area to the upstream pipe. ShowOwnData and CollectOwnData move the area and its
 * unit between the model object and the controls, while leaving the box, picking a unit or
 * activating the form checks the area against upstreamArea_ and refreshes the ratio label.
 * ValidateForm joins the results of the single checks into one flag that AcceptChecks turns into
 * the answer.
 */
#include "ui/dialogs/component/VenturiForm.h"

#include "ui/common/Junction.h"

#include "model/components/CJctVenturi.h"
#include "units/controls/UnitLists.h"

#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kVenturiLayout{"VenturiForm",
                                        "Venturi Specifications",
                                        13,
                                        {"  &Loss Model  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ",
                                         "  &Status  "},
                                        556};

}  // namespace

VenturiForm::VenturiForm(Model model) : ComponentLossForm(model, kVenturiLayout, {0, 1, 2, 3}) {
    FRM_VenturiDimensions.setCaption("Venturi Dimensions");
    FRM_VenturiDimensions.setContainer(&FRM_TabFolder[0]);
    LBL_FlowArea.setCaption("Flo&w Area:");
    LBL_AreaRatioHeader.setCaption("Area Ratio, Venturi/Pipe:");
    LBL_AreaRatioUpstream.setCaption("Unspecified");
    for (Control* c : std::initializer_list<Control*>{&LBL_FlowArea, &TXT_FlowArea, &CMB_FlowAreaUnits,
                                                       &LBL_AreaRatioHeader, &LBL_AreaRatioUpstream})
        c->setContainer(&FRM_VenturiDimensions);
    OPT_Loss[0].setCaption("C&d (Discharge Coef.)");
    OPT_Loss[2].setCaption("&K Factor (Variable)");
    LBL_Loss.setCaption("&Cd:");
    FRM_RestrictedArea.setCaption("Cd&A (for Sonic Choking - Optional)");
    TAB_Curve.setTabCaption(0, "  L&oss Multipliers  ");
    TXT_FlowArea.on(Event::LostFocus, [this](EventArgs&) { TXT_FlowArea_LostFocus(); });
    CMB_FlowAreaUnits.on(Event::Click, [this](EventArgs&) { CMB_FlowAreaUnits_Click(); });
    // Choosing the base area entry with item data 2 copies the flow area and its unit as a
    // starting value. An empty flow area leaves the user base area as it was, and a list index of
    // -1 (nothing chosen) must not reach itemData.
    CMB_BaseAreaType.on(Event::Click, [this](EventArgs&) {
        const int at = CMB_BaseAreaType.listIndex();
        if (at >= 0 && CMB_BaseAreaType.itemData(at) == 2 && !TXT_FlowArea.text().empty()) {
            TXT_UserBaseArea.setText(TXT_FlowArea.text());
            CMB_UserBaseAreaUnits.setListIndex(CMB_FlowAreaUnits.listIndex());
        }
    });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    LayOutLossPage({platform::ui::automatic(FRM_VenturiDimensions)});
}

// The cast is on a reference, so a type object of another class throws std::bad_cast instead of
// giving null.
CJctVenturi& VenturiForm::venturi() const { return dynamic_cast<CJctVenturi&>(TypeObject()); }

void VenturiForm::FillUnitLists() {
    ComponentLossForm::FillUnitLists();
    CMB_FlowAreaUnits.Clear();
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_FlowAreaUnits);
}

// UpdatePipeAreas comes first because upstreamArea_ is read right after it. Both areas are in
// solver units, so 0.2 ft2 over a 1 ft pipe (0.7854 ft2) reads 0.25465; an area without a value
// counts as 0, and an upstream area of 0 shows Undefined instead of being divided by.
void VenturiForm::UpdateAreaRatios() {
    UpdatePipeAreas();
    const float area = static_cast<float>(flowArea.inSolverUnit().value_or(0));
    LBL_AreaRatioUpstream.setCaption(upstreamArea_ != 0 ? RatioText(area / upstreamArea_) : std::string("Undefined"));
}

// The checks run in the order number, sign, size against the upstream pipe, and the first failure
// sets the message. An empty box is left alone without a message.
void VenturiForm::TXT_FlowArea_LostFocus() {
    const std::string text = TextBasics::trimmed(TXT_FlowArea.text());
    if (text.empty()) return;
    const bool number = CommonNumbers::isNumericText(text);
    const float value = number ? CommonNumbers::ParseSingle(text) : 0.0f;
    if (number) TXT_FlowArea.setText(CommonNumbers::textOfSingle(value));
    std::string message;
    if (!number) {
        message = std::string("Only real numbers are allowed for venturi flow areas.") + " Please enter a new flow area.";
    } else if (value <= 0) {
        LBL_AreaRatioUpstream.setCaption("0.00000");
        message = std::string("Negative or zero venturi flow areas are not physically meaningful. Please") +
                  " enter a flow area that has a positive value.";
    } else {
        // The size test uses the area in solver units rather than the typed number, so it holds
        // for whichever unit is picked in the list.
        const float area = static_cast<float>(flowArea.inSolverUnit().value_or(0));
        if (upstreamArea_ > 0 && upstreamArea_ < area)
            message = "Venturi area cannot be larger than the upstream pipe area.";
        else if (upstreamArea_ > 0)
            LBL_AreaRatioUpstream.setCaption(RatioText(area / upstreamArea_));
    }
    if (message.empty()) {
        UpdateAreaRatios();
        return;
    }
    Beep();
    MsgBox(message, vbExclamation);
    flowArea.offerAgain(value);
    entriesValid_ = false;
}

// The number stays while its unit changes, so the area has to be tested again: 0.5 feet2 fits a 1
// ft pipe of 0.785 ft2, but 0.5 meters2 is about 5.38 ft2 and is refused with the box emptied.
void VenturiForm::CMB_FlowAreaUnits_Click() {
    ResetCustomChoice();
    if (Loading()) return;
    const float area = static_cast<float>(flowArea.inSolverUnit().value_or(0));
    if (upstreamArea_ > 0 && upstreamArea_ < area) {
        Beep();
        MsgBox("Venturi area cannot be larger than the upstream pipe area.", vbExclamation);
        LBL_AreaRatioUpstream.setCaption("0.00000");
        TXT_FlowArea.setText("");
        return;
    }
    if (upstreamArea_ > 0) LBL_AreaRatioUpstream.setCaption(RatioText(area / upstreamArea_));
    UpdateAreaRatios();
}

void VenturiForm::Form_Activate() {
    if (!Loading() && !TXT_FlowArea.text().empty()) TXT_FlowArea_LostFocus();
}

void VenturiForm::AfterTabChange() {
    // After a tab switch Enter no longer presses OK.
    BTN_OK.setDefault(false);
    RefreshOptionalTabMark();
}

void VenturiForm::ShowOwnData() {
    CJctVenturi& v = venturi();
    // The box and its unit are filled before the ratio, which is computed from them.
    flowArea.show(v.FlowArea, v.FlowAreaUnits);
    UpdateAreaRatios();
}

void VenturiForm::CollectOwnData() {
    CJctVenturi& v = venturi();
    flowArea.read(v.FlowArea, v.FlowAreaUnits);
}

bool VenturiForm::ValidateForm() {
    entriesValid_ = true;
    // Each check is joined with |=, which does not short-circuit, so the later checks still run
    // after one has failed.
    bool failed = false;
    ValidateFrameEntries(failed);
    if (LossIndex() == 0)
        failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Discharge Coefficent", 0, 1, 0, 2);
    else if (LossIndex() == 1)
        failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2);
    failed |= restrictedArea.refused();
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    failed |= flowArea.refused();
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    AskRawDataOption();
    return AcceptChecks(failed);
}

void VenturiForm::PaintHighlight(bool on) {
    JunctionForm::PaintHighlight(on);
    const int32_t lit = Junction::GetHighlightBackColor();
    // The caption doubles as the state: it must match the word UpdateAreaRatios writes, or a
    // missing upstream pipe is no longer highlighted.
    const bool undefined = LBL_AreaRatioUpstream.caption() == "Undefined";
    LBL_AreaRatioUpstream.setBackColor(on && undefined ? lit : vbButtonFace);
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setBackColor(on ? lit : vbButtonFace);
    TXT_FlowArea.setBackColor(on ? lit : vbWindowBackground);
    TXT_Loss.setBackColor(on ? lit : vbWindowBackground);
    const int at = CMB_BaseAreaType.listIndex();
    const bool user = at >= 0 && CMB_BaseAreaType.itemData(at) >= 2;
    if (on && user)
        TXT_UserBaseArea.setBackColor(lit);
    else
        TXT_UserBaseArea.setBackColor(TXT_UserBaseArea.enabled() ? vbWindowBackground : vbButtonFace);
}
