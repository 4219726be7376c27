/*
 * Runs the dialog in which a screen's loss is either computed by a standard correlation or entered
 * by the user. Stored data go to the controls through ShowOwnData, ShowLossModel and
 * AfterShowLoss, and return through ValidateForm and CollectOwnData. In between, the click and
 * lost-focus handlers lead to UpdateStandardLoss, which writes K into TXT_Loss. It relies on the
 * pipe areas and ratios left by UpdateAreaRatios, so a change of flow area or unit must update the
 * ratios first. Refusals made inside handlers are passed on in entriesValid_.
 */
#include "ui/dialogs/component/ScreenForm.h"

#include "ui/common/Junction.h"

#include "model/components/CJctScreen.h"
#include "model/pipes/Junction_correlations.h"
#include "units/controls/UnitLists.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

// The ampersands mark the access keys of the tabs. The first caption belongs to FRM_TabFolder[0],
// the page on which the constructor places the screen's own frames.
const JunctionFormLayout kScreenLayout{"ScreenForm",
                                       "Screen Specifications",
                                       14,
                                       {"  &Loss Model  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ",
                                        "  &Status  "},
                                       544};

// The position in this list is the stored ScreenType and also the type handed to the correlation,
// and index 1 is the one that needs r/D. Reordering the names would change the meaning of saved
// screens.
const char* const kStandardScreens[] = {"Perforated Plate (Sharp-Edged)", "Perforated Plate (Round-Edged)",
                                        "Circular Wire Screen", "Silk Thread Screen"};

// An empty box counts as 0 and is never handed to the parser.
float screenFormNumberOf(const TextBox& box) {
    const std::string text = TextBasics::trimmed(box.text());
    return text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

// The flow area shown from the model, or found on activation, is refused only when negative; OK refuses zero too.
bool refusedBelowZero(const NumberWithUnits& field) {
    // Lays a temporary field with a looser bound over the same box and unit list, since flowArea
    // itself is declared with kAboveZero. A stored 0 passes here and -0.1 does not. Both callers
    // drop the result and want just the message.
    return NumberWithUnits(field.name(), field.box(), field.units(), field.family(), kNotBelowZero).refused();
}

}  // namespace

ScreenForm::ScreenForm(Model model) : ComponentLossForm(model, kScreenLayout, {1, 2, 3}) {
    FRM_ScreenType.setCaption("Screen Type");
    FRM_ScreenType.setContainer(&FRM_TabFolder[0]);
    OPT_ScreenType[0].setCaption("Sta&ndard");
    OPT_ScreenType[1].setCaption("&User Specified");
    for (int i : OPT_ScreenType.indexes()) {
        OPT_ScreenType[i].setContainer(&FRM_ScreenType);
        // The index is captured by value, because the loop variable is gone by the time the
        // handler runs.
        OPT_ScreenType[i].on(Event::Click, [this, i](EventArgs&) { OPT_ScreenType_Click(i); });
    }
    CMB_StandardTypeScreens.setContainer(&FRM_ScreenType);
    CMB_StandardTypeScreens.on(Event::Click, [this](EventArgs&) { CMB_StandardTypeScreens_Click(); });
    FRM_ScreenDimensions.setCaption("Screen Dimensions");
    FRM_ScreenDimensions.setContainer(&FRM_TabFolder[0]);
    LBL_FlowArea.setCaption("Flo&w Area:");
    LBL_R_D.setCaption("&r/D:");
    LBL_AreaRatioHeader.setCaption("Area Ratio, Screen/Pipe:");
    LBL_AreaRatioUpstream.setCaption("Unspecified");
    for (Control* c : std::initializer_list<Control*>{&LBL_FlowArea, &TXT_FlowArea, &CMB_FlowAreaUnits, &LBL_R_D,
                                                       &TXT_R_D, &LBL_AreaRatioHeader, &LBL_AreaRatioUpstream})
        c->setContainer(&FRM_ScreenDimensions);
    BTN_Constants.setCaption("Enter C&urve Data...");
    LBL_Loss.setCaption("&K:");
    TXT_FlowArea.on(Event::LostFocus, [this](EventArgs&) { TXT_FlowArea_LostFocus(); });
    TXT_R_D.on(Event::LostFocus, [this](EventArgs&) { TXT_R_D_LostFocus(); });
    CMB_FlowAreaUnits.on(Event::Click, [this](EventArgs&) { CMB_FlowAreaUnits_Click(); });
    // K is referred to the basis area, so a new basis changes K even when the screen stays the
    // same.
    TXT_UserBaseArea.on(Event::LostFocus, [this](EventArgs&) { UpdateStandardLoss(); });
    CMB_BaseAreaType.on(Event::Click, [this](EventArgs&) {
        const int at = CMB_BaseAreaType.listIndex();
        if (at >= 0 && CMB_BaseAreaType.itemData(at) == 2 && !TXT_FlowArea.text().empty()) {
            TXT_UserBaseArea.setText(TXT_FlowArea.text());
            // Copying the index picks the same unit only as long as both lists hold the area units
            // in the same order.
            CMB_UserBaseAreaUnits.setListIndex(CMB_FlowAreaUnits.listIndex());
        }
    });
    // Both events are guarded because some keys edit the text without producing a character. The
    // flag tells the guard which of the two events it is handling.
    TXT_Loss.on(Event::KeyDown, [this](EventArgs& e) { StandardLossGuard(e, true); });
    TXT_Loss.on(Event::KeyPress, [this](EventArgs& e) { StandardLossGuard(e, false); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    LayOutLossPage({platform::ui::automatic(FRM_ScreenType), platform::ui::automatic(FRM_ScreenDimensions)});
}

// The cast is to a reference, so a type object that is not a CJctScreen throws std::bad_cast here.
CJctScreen& ScreenForm::screen() const { return dynamic_cast<CJctScreen&>(TypeObject()); }

void ScreenForm::FillUnitLists() {
    ComponentLossForm::FillUnitLists();
    // Cleared first, so that a second filling does not double the entries.
    CMB_FlowAreaUnits.Clear();
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_FlowAreaUnits);
}

void ScreenForm::FillStandardScreenTypes() {
    CMB_StandardTypeScreens.Clear();
    for (const char* name : kStandardScreens) CMB_StandardTypeScreens.AddItem(name);
    CMB_StandardTypeScreens.setListIndex(0);
    // The handler is called directly, so the r/D box and K follow the reset to index 0 whether or
    // not setting the index raises a click.
    CMB_StandardTypeScreens_Click();
}

// --- ratios and the standard loss ---

void ScreenForm::UpdateAreaRatios() {
    // Comes first because the ratios below divide by these areas. An entry without a usable number
    // counts as area 0 and gives ratio 0.
    UpdatePipeAreas();
    const float area = static_cast<float>(flowArea.inSolverUnit().value_or(0));
    // An upstream area of 0 means there is nothing to divide by, so the caption says so and the
    // ratio stays 0. Otherwise 0.3927 ft2 in a pipe of 0.7854 ft2 shows 0.50000.
    if (upstreamArea_ != 0) {
        upstreamRatio_ = area / upstreamArea_;
        LBL_AreaRatioUpstream.setCaption(RatioText(upstreamRatio_));
    } else {
        upstreamRatio_ = 0;
        LBL_AreaRatioUpstream.setCaption("Undefined");
    }
    downstreamRatio_ = downstreamArea_ != 0 ? area / downstreamArea_ : 0.0f;
}

float ScreenForm::StandardScreenK() {
    const float s = Junction::GetBaseAreaFromDialog(*this);
    // Without a downstream ratio the upstream one is used on both sides, as if the pipe ran
    // straight through.
    const float q = downstreamRatio_ != 0 ? downstreamRatio_ : upstreamRatio_;
    const auto k = Junction::ScreenLossK(static_cast<int16_t>(CMB_StandardTypeScreens.listIndex()), upstreamRatio_, q,
                                         screenFormNumberOf(TXT_R_D), s);
    // -1 stands for no result; UpdateStandardLoss turns any negative K into an empty box.
    return k ? static_cast<float>(*k) : -1.0f;
}

void ScreenForm::UpdateStandardLoss() {
    if (!Standard()) return;
    const float area = static_cast<float>(flowArea.inSolverUnit().value_or(0));
    // Equal areas pass, since a screen may fill the whole pipe. A larger one is refused by
    // emptying both the area and its K, so no K remains for a refused area.
    if (upstreamArea_ > 0 && upstreamArea_ < area) {
        Beep();
        MsgBox("Screen area cannot be larger than the upstream pipe area.", vbExclamation);
        LBL_AreaRatioUpstream.setCaption("0.00000");
        TXT_Loss.setText("");
        TXT_FlowArea.setText("");
        entriesValid_ = false;
        return;
    }
    if (upstreamArea_ > 0) LBL_AreaRatioUpstream.setCaption(RatioText(area / upstreamArea_));
    float k = -1;
    // K needs a positive flow area, an upstream pipe and, for the round-edged plate, an r/D. If
    // one is missing k stays -1 and the box is emptied, whereas a computed K of 0 is still shown.
    if (area > 0 && upstreamArea_ > 0 && !(CMB_StandardTypeScreens.listIndex() == 1 && TXT_R_D.text().empty()))
        k = StandardScreenK();
    TXT_Loss.setText(k >= 0 ? CommonStrings::GetNumberFormatForValue(k, true) : std::string());
}

// --- handlers ---

void ScreenForm::OPT_ScreenType_Click(int index) {
    ResetCustomChoice();
    if (index == 1) {
        // A stored screen keeps its dimensions while it is shown; a choice by hand empties them.
        CommonControls::SetFrameControlsEnabled(*this, FRM_ScreenDimensions, false, false, !Loading());
        // The loss models 2 and 3 are open to a user-specified screen alone; a standard screen is
        // held to the constant K.
        OPT_Loss[2].setEnabled(true);
        OPT_Loss[3].setEnabled(true);
        // Emptied, its shown type too: a greyed type would read as the screen's.
        CMB_StandardTypeScreens.Clear();
        CMB_StandardTypeScreens.setText("");
        CMB_StandardTypeScreens.setEnabled(false);
    } else {
        CommonControls::SetFrameControlsEnabled(*this, FRM_ScreenDimensions, true, false, false);
        OPT_Loss[2].setEnabled(false);
        OPT_Loss[3].setEnabled(false);
        TXT_Loss.setVisible(true);
        LBL_Loss.setVisible(true);
        // Must come before the types are filled, because filling them runs the click handler,
        // which may already write the new K.
        TXT_Loss.setText("");
        CMB_StandardTypeScreens.setEnabled(true);
        FillStandardScreenTypes();
        SelectOption(OPT_Loss, 1);
        OPT_Loss_Click(1);
    }
    RefreshHighlight();
}

void ScreenForm::CMB_StandardTypeScreens_Click() {
    ResetCustomChoice();
    const int at = CMB_StandardTypeScreens.listIndex();
    // The round-edged plate gets no K here; it waits for an r/D. Other types empty and disable r/D
    // and compute K at once if there is a flow area. An index of -1, as after clearing the list,
    // changes none of these boxes.
    if (at == 1) {
        LBL_R_D.setEnabled(true);
        TXT_R_D.setEnabled(true);
        TXT_Loss.setText("");
        // The focus moves only on a choice by hand, and only to a box able to take it.
        if (!Loading() && TXT_R_D.visible() && TXT_R_D.enabled()) TXT_R_D.SetFocus();
    } else if (at >= 0) {
        TXT_R_D.setText("");
        TXT_R_D.setEnabled(false);
        LBL_R_D.setEnabled(false);
        if (!TXT_FlowArea.text().empty()) UpdateStandardLoss();
    }
    RefreshHighlight();
}

void ScreenForm::TXT_R_D_LostFocus() {
    if (TextBasics::trimmed(TXT_R_D.text()).empty()) {
        if (Standard()) TXT_Loss.setText("");
        return;
    }
    const float value = CommonNumbers::ParseSingle(TXT_R_D.text());
    // The text is rewritten from the parsed single, so the box shows the value the calculation
    // uses. The upper limit of r/D is not checked here but in ValidateForm.
    TXT_R_D.setText(CommonNumbers::textOfSingle(value));
    if (value <= 0) {
        Beep();
        MsgBox(std::string("Negative or zero r/d is not physically meaningful. Please") +
                   " enter a r/d that has a positive value.",
               vbExclamation);
        offerNumberAgain(TXT_R_D, value);
        return;
    }
    UpdateStandardLoss();
}

void ScreenForm::CMB_FlowAreaUnits_Click() {
    ResetCustomChoice();
    // While data are being loaded, area and unit arrive one after the other, and a check between
    // the two could refuse a valid pair.
    if (Loading()) return;
    UpdateAreaRatios();
    UpdateStandardLoss();
}

// Finds at most one reason to refuse the entry: no number, not above zero, or larger than the
// upstream pipe. Only an accepted entry goes on to the ratios and K. An empty box is no error here
// and shows a standard K of 0.
void ScreenForm::TXT_FlowArea_LostFocus() {
    if (flowArea.empty()) {
        if (Standard()) TXT_Loss.setText("0");
        return;
    }
    std::string message;
    const std::string text = TextBasics::trimmed(TXT_FlowArea.text());
    float value = 0;
    if (!CommonNumbers::isNumericText(text)) {
        message = std::string("Only real numbers are allowed for screen flow areas.") + " Please enter a new flow area.";
    } else {
        value = CommonNumbers::ParseSingle(text);
        TXT_FlowArea.setText(CommonNumbers::textOfSingle(value));
        if (value <= 0) {
            message = std::string("Negative or zero screen flow areas are not physically meaningful. Please") +
                      " enter a flow area that has a positive value.";
        } else {
            // Read after the box was rewritten, so the comparison uses the rounded text, converted
            // to the same unit as the pipe area.
            const float area = static_cast<float>(flowArea.inSolverUnit().value_or(0));
            if (upstreamArea_ > 0 && area > upstreamArea_) {
                LBL_AreaRatioUpstream.setCaption("0.00000");
                message = "Screen area cannot be larger than the upstream pipe area.";
            } else if (upstreamArea_ > 0) {
                LBL_AreaRatioUpstream.setCaption(RatioText(area / upstreamArea_));
            }
        }
    }
    if (message.empty()) {
        UpdateAreaRatios();
        UpdateStandardLoss();
        return;
    }
    Beep();
    MsgBox(message, vbExclamation);
    flowArea.offerAgain(value);
    // The handler returns nothing, so this flag is how a refusal reaches ValidateForm, which calls
    // it during OK.
    entriesValid_ = false;
}

void ScreenForm::Form_Activate() {
    if (Loading() || TXT_FlowArea.text().empty()) return;
    refusedBelowZero(flowArea);
}

void ScreenForm::StandardLossGuard(EventArgs& e, bool key) {
    if (!Standard()) return;
    RefuseStandardLossEdit(e, key, "screen");
}

// --- show, check, collect ---

void ScreenForm::ShowOwnData() {
    CJctScreen& s = screen();
    TXT_FlowArea.setText("");
    TXT_R_D.setText("");
    flowArea.show(s.FlowArea(), s.FlowAreaUnits());
    UpdateAreaRatios();
    // Loss type 0 is turned into 1, the constant K, so that ShowLossModel finds an option it can
    // select.
    if (s.LossType == 0) s.LossType = 1;
}

void ScreenForm::ShowLossModel() {
    CJctScreen& s = screen();
    const int16_t lossType = s.LossType;
    // Types outside the range from 0 to SilkThread, negative ones included, are shown as
    // user-specified.
    const bool standard = s.ScreenType <= ScreenKind::SilkThread && s.ScreenType >= 0;
    // The option is set before its handler runs, because Standard() reads the button. The handler
    // resets the list to its first type, so the stored type is selected afterwards, and r/D last,
    // since a type change can empty it.
    SelectOption(OPT_ScreenType, standard ? 0 : 1);
    OPT_ScreenType_Click(standard ? 0 : 1);
    if (standard) {
        CMB_StandardTypeScreens.setListIndex(s.ScreenType);
        CMB_StandardTypeScreens_Click();
    }
    if (s.ScreenType == ScreenKind::PerforatedPlateRoundEdged && s.R_D >= 0)
        TXT_R_D.setText(CommonNumbers::textOfSingle(s.R_D));
    if (!standard) {
        SelectOption(OPT_Loss, lossType);
        if (OPT_Loss.exists(lossType)) OPT_Loss_Click(lossType);
        if (lossType == 1) TXT_Loss.setText(CommonNumbers::textOfSingle(s.LossValueUser()));
    } else {
        SelectOption(OPT_Loss, 1);
        OPT_Loss_Click(1);
        if (!TXT_FlowArea.text().empty()) refusedBelowZero(flowArea);
    }
}

// Needed above all for the round-edged plate: its r/D is filled in after the type handler has
// emptied K, so K can be computed only now.
void ScreenForm::AfterShowLoss() { UpdateStandardLoss(); }

void ScreenForm::CollectOwnData() {
    CJctScreen& s = screen();
    // A list without a selection gives -1, which is raised to 0 so that a standard screen is not
    // stored with a negative type.
    s.ScreenType = Standard() ? static_cast<int16_t>(std::max(0, CMB_StandardTypeScreens.listIndex()))
                              : ScreenKind::UserSpecified;
    float area = 0;
    std::string unit;
    flowArea.read(area, unit);
    s.FlowArea(area);
    s.FlowAreaUnits(unit);
    // -1 records that no r/D was entered, and ShowLossModel leaves the box empty for negative
    // values.
    s.R_D = TextBasics::trimmed(TXT_R_D.text()).empty() ? -1.0f : screenFormNumberOf(TXT_R_D);
}

bool ScreenForm::ValidateForm() {
    // An earlier refusal on leaving a box may have left this false, so each OK starts afresh. The
    // checks are joined with |=, which does not short-circuit, so a later check still runs after
    // an earlier one has failed.
    entriesValid_ = true;
    bool failed = false;
    ValidateFrameEntries(failed);
    failed |= restrictedArea.refused();
    failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    if (TXT_FlowArea.enabled()) {
        failed |= flowArea.refused();
        // The comparison with the pipe runs only if the checks so far have passed, which avoids a
        // second message about an entry already refused.
        if (!failed) TXT_FlowArea_LostFocus();
    }
    if (TXT_R_D.enabled()) failed |= CommonControls::ValidateNumericTextRange(TXT_R_D, "R/D Ratio", 0, 0, 0.5, 1);
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    AskRawDataOption();
    return AcceptChecks(failed);
}

void ScreenForm::PaintHighlight(bool on) {
    JunctionForm::PaintHighlight(on);
    const int32_t fill = on ? Junction::GetHighlightBackColor() : vbWindowBackground;
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setBackColor(on ? fill : vbButtonFace);
    TXT_FlowArea.setBackColor(Standard() ? fill : vbWindowBackground);
    TXT_R_D.setBackColor(Standard() && TXT_R_D.enabled() ? fill : vbWindowBackground);
    // K is marked as an entry only where the user supplies it; a standard K is a result, and there
    // the flow area and an enabled r/D are marked instead.
    TXT_Loss.setBackColor(!Standard() && LossIndex() == 1 ? fill : vbWindowBackground);
    if (TXT_UserBaseArea.enabled())
        TXT_UserBaseArea.setBackColor(fill);
    else
        TXT_UserBaseArea.setBackColor(vbButtonFace);
}
