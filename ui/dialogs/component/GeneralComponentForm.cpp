/*
 * Fills the shared component loss dialog with the general component's own captions, a closed
 * special condition and its checks. The constructor hands layout and loss options to
 * ComponentLossForm, then wires the special-condition buttons to the optional tab's mark. On OK,
 * ValidateForm runs the field checks in a fixed order into one failure flag, asks about the curve
 * set and leaves the verdict to AcceptChecks. Highlighting is worked out from the controls'
 * present state, so it has to be repainted when a choice changes.
 */
#include "ui/dialogs/component/GeneralComponentForm.h"

#include "ui/common/Junction.h"

#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kGeneralComponentLayout{"GeneralComponentForm",
                                                 "General Component Specifications",
                                                 20,
                                                 {"  &Loss Model  ", "  O&ptional  ", "  Optimi&zation  ",
                                                  "  No&tes  ", "  &Status  "},
                                                 518};

}  // namespace

GeneralComponentForm::GeneralComponentForm(Model model) : ComponentLossForm(model, kGeneralComponentLayout, {1, 2, 3}) {
    BTN_Constants.setCaption("Enter Curve &Data...");
    LBL_Loss.setCaption("&K:");
    TAB_Curve.setTabCaption(0, "  L&oss Multipliers  ");
    LBL_Constraints.setCaption("Co&nstraint Sets:");
    BTN_SetJctCost.setCaption("C&ost Application...");
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_SpecialCondition.setContainer(&FRM_TabFolder[1]);
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("Clo&sed");
    for (int i : OPT_SpecialCondition.indexes()) {
        OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
        OPT_SpecialCondition[i].on(Event::Click, [this](EventArgs&) { RefreshOptionalTabMark(); });
    }
}

bool GeneralComponentForm::OptionalMarked() const {
    // Index 0 is "None", so of the two buttons just "Closed" marks the tab. The cast is there
    // because the control array is read through a non-const reference.
    return SelectedIndex(const_cast<GeneralComponentForm*>(this)->OPT_SpecialCondition) > 0;
}

bool GeneralComponentForm::ValidateForm() {
    entriesValid_ = true;
    bool failed = false;
    ValidateFrameEntries(failed);
    // Results are joined with |=, which does not short-circuit: a refused loss factor still lets
    // the later fields be checked, and each failure gives its own message.
    failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    // A disabled base area box is skipped, so text the user cannot edit does not hold up OK.
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    failed |= restrictedArea.refused();
    AskRawDataOption();
    return AcceptChecks(failed);
}

void GeneralComponentForm::ShowConnectedPipes() {
    Junction::ShowConnectedPipes(*this, true);
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setEnabled(true);
}

void GeneralComponentForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    TXT_Loss.setBackColor(on && LossIndex() == 1 ? lit : vbWindowBackground);
    LBL_BaseArea.setBackColor(on ? lit : vbButtonFace);
    const int at = CMB_BaseAreaType.listIndex();
    // With nothing chosen in the list the kind falls to 0, and the user area box is painted by its
    // enabled state alone.
    const int32_t kind = at >= 0 ? CMB_BaseAreaType.itemData(at) : 0;
    if (on && (kind == 2 || kind == 3))
        TXT_UserBaseArea.setBackColor(lit);
    else
        TXT_UserBaseArea.setBackColor(TXT_UserBaseArea.enabled() ? vbWindowBackground : vbButtonFace);
    // The pipe labels are painted even while they read "None": the component needs both pipes.
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setBackColor(on ? lit : vbButtonFace);
    TXT_Elevation.setBackColor(on ? lit : vbWindowBackground);
}
