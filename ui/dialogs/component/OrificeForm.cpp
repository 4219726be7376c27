/*
 * Drives the orifice dialog's entry, from loading a stored orifice through live recalculation to
 * checking and writing it back. Entered dimensions become an area in ft2, which is divided by the
 * connected pipe areas; the two ratios are shown as label captions, and the K calculation reads
 * them back from those captions. Captions therefore have to be refreshed before UpdateStandardLoss
 * runs, and the handlers keep that order. Sharp-edged and round-edged types have their loss
 * computed and locked, while the user-specified type leaves it to the user. Handlers that reject
 * an entry clear entriesValid_, which ValidateForm sets again at the start of each check.
 */
#include "ui/dialogs/component/OrificeForm.h"

#include "ui/common/Junction.h"

#include "model/components/CJctOrifice.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/pipes/Junction_correlations.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kOrificeLayout{"OrificeForm",
                                        "Orifice Specifications",
                                        12,
                                        {"  &Loss Model  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ",
                                         "  &Status  "},
                                        530};

// pi as the orifice area from a diameter takes it.
constexpr double kPi = 3.1415927;
// The downstream "pipe" of an exit orifice, ft2: the jet leaves into open space.
constexpr float kExitArea = 1e10f;

// An empty or blank box counts as 0, so a caller that must tell "nothing entered" from zero has to
// test the text itself, as UpdateStandardLoss and CollectOwnData do for r/D.
float orificeFormNumberOf(const TextBox& box) {
    const std::string text = TextBasics::trimmed(box.text());
    return text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

// The caption is the store for the ratio, so the loss is worked out from the number as displayed.
// "Undefined", written when a pipe area is 0, comes back as 0, which CalcStandardLoss takes as no
// ratio.
float ratioOf(const Label& label) {
    const std::string caption = label.caption();
    return TextBasics::equalsIgnoringCase(caption, "Undefined") ? 0.0f : CommonNumbers::ParseSingle(caption);
}

}  // namespace

OrificeForm::OrificeForm(Model model) : ComponentLossForm(model, kOrificeLayout, {0, 1, 2, 3}) {
    FRM_OrificeType.setCaption("Orifice Type");
    FRM_OrificeType.setContainer(&FRM_TabFolder[0]);
    OPT_OrificeType[0].setCaption("Sharp-Ed&ged");
    OPT_OrificeType[1].setCaption("Rou&nd-Edged");
    OPT_OrificeType[2].setCaption("&User Specified");
    for (int i : OPT_OrificeType.indexes()) {
        OPT_OrificeType[i].setContainer(&FRM_OrificeType);
        OPT_OrificeType[i].on(Event::Click, [this, i](EventArgs&) { OPT_OrificeType_Click(i); });
    }
    FRM_OrificeDimensions.setCaption("Orifice Dimensions");
    FRM_OrificeDimensions.setContainer(&FRM_TabFolder[0]);
    OPT_FlowAreaType[0].setCaption("A&rea");
    OPT_FlowAreaType[1].setCaption("D&iameter");
    for (int i : OPT_FlowAreaType.indexes())
        OPT_FlowAreaType[i].on(Event::Click, [this, i](EventArgs&) { OPT_FlowAreaType_Click(i); });
    LBL_R_D.setCaption("r/&D:");
    LBL_PipeGeometryHeader.setCaption("Connecting Pipe Geometry:");
    LBL_AreaRatioUpstreamHeader.setCaption("Area Ratio, Orifice/Upstream:");
    LBL_AreaRatioDownstreamHeader.setCaption("Area Ratio, Orifice/Downstream:");
    for (Label* l : {&LBL_PipeGeometry, &LBL_AreaRatioUpstream, &LBL_AreaRatioDownstream}) l->setCaption("Unspecified");
    // The area and diameter buttons share this frame with the entry they qualify, apart from the
    // orifice type buttons in their own frame.
    for (Control* c : std::initializer_list<Control*>{
             &OPT_FlowAreaType[0], &OPT_FlowAreaType[1], &TXT_FlowArea, &CMB_FlowAreaUnits, &LBL_R_D, &TXT_R_D,
             &LBL_PipeGeometryHeader, &LBL_PipeGeometry, &LBL_AreaRatioUpstreamHeader, &LBL_AreaRatioUpstream,
             &LBL_AreaRatioDownstreamHeader, &LBL_AreaRatioDownstream})
        c->setContainer(&FRM_OrificeDimensions);
    CHK_ExitOrifice.setCaption("Exit Ori&fice (optional)");
    CHK_ExitOrifice.setContainer(&FRM_TabFolder[0]);
    CHK_ExitOrifice.on(Event::Click, [this](EventArgs&) { CHK_ExitOrifice_Click(); });
    FRM_ExitOrifice.setContainer(&FRM_TabFolder[0]);
    LBL_BackPressure.setCaption("E&xit Pressure:");
    LBL_BackTemperature.setCaption("Exit Temperat&ure:");
    for (Control* c : std::initializer_list<Control*>{&LBL_BackPressure, &TXT_BackPressure, &CMB_BackPressureUnits,
                                                       &LBL_BackTemperature, &TXT_BackTemperature,
                                                       &CMB_BackTemperatureUnits})
        c->setContainer(&FRM_ExitOrifice);
    OPT_Loss[0].setCaption("&Cd (Discharge Coeff.)");
    FRM_RestrictedArea.setCaption("Cd&A (for Sonic Choking - Optional)");
    LBL_Loss.setCaption("C&d:");
    TXT_FlowArea.on(Event::LostFocus, [this](EventArgs&) { TXT_FlowArea_LostFocus(); });
    CMB_FlowAreaUnits.on(Event::Click, [this](EventArgs&) { CMB_FlowAreaUnits_Click(); });
    // The base area feeds the K calculation through GetBaseAreaFromDialog, so a change to its
    // unit, number or type has to recompute the loss.
    CMB_UserBaseAreaUnits.on(Event::Click, [this](EventArgs&) { UpdateStandardLoss(); });
    TXT_UserBaseArea.on(Event::LostFocus, [this](EventArgs&) { UpdateStandardLoss(); });
    CMB_BaseAreaType.on(Event::Click, [this](EventArgs&) {
        const int at = CMB_BaseAreaType.listIndex();
        // Only an area is copied: a diameter's number and unit position are no area.
        if (at >= 0 && CMB_BaseAreaType.itemData(at) == 2 && !TXT_FlowArea.text().empty() &&
            OPT_FlowAreaType[0].value()) {
            TXT_UserBaseArea.setText(TXT_FlowArea.text());
            // The position in the list is copied, not the unit's name, so both combo boxes must
            // hold the area units in the same order.
            CMB_UserBaseAreaUnits.setListIndex(CMB_FlowAreaUnits.listIndex());
        }
        UpdateStandardLoss();
    });
    // Both key events are guarded; the flag tells the shared guard which one it is handling, true
    // for KeyDown and false for KeyPress.
    TXT_Loss.on(Event::KeyDown, [this](EventArgs& e) { StandardLossGuard(e, true); });
    TXT_Loss.on(Event::KeyPress, [this](EventArgs& e) { StandardLossGuard(e, false); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    LayOutLossPage({platform::ui::automatic(FRM_OrificeType), platform::ui::automatic(FRM_OrificeDimensions),
                    platform::ui::item(CHK_ExitOrifice), platform::ui::automatic(FRM_ExitOrifice)});
}

// The cast is to a reference, so a type object of another class throws std::bad_cast instead of
// giving a null to test.
CJctOrifice& OrificeForm::orifice() const { return dynamic_cast<CJctOrifice&>(TypeObject()); }

void OrificeForm::FillUnitLists() {
    ComponentLossForm::FillUnitLists();
    // The list starts out with area units; OPT_FlowAreaType_Click replaces them when the diameter
    // option is chosen.
    CMB_FlowAreaUnits.Clear();
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_FlowAreaUnits);
}

// --- geometry and the standard loss ---

float OrificeForm::OrificeAreaSqFt() const {
    auto& self = const_cast<OrificeForm&>(*this);
    // A dimension that yields no value counts as 0, which gives a zero area and later a zero ratio
    // rather than an error.
    const double dimension = flowArea.inSolverUnit().value_or(0);
    if (self.OPT_FlowAreaType[0].value()) return static_cast<float>(dimension);
    // Worked in double and narrowed once at the end. A diameter of 0.5 ft gives 0.25 * 3.1415927 /
    // 4, about 0.196 ft2.
    if (self.OPT_FlowAreaType[1].value()) return static_cast<float>(dimension * dimension * kPi / 4);
    return 0;
}

void OrificeForm::UpdateAreaRatios() {
    UpdatePipeAreas();
    // Must follow UpdatePipeAreas, so that the open-space area replaces whatever was found for a
    // downstream pipe.
    if (CHK_ExitOrifice.value() == vbChecked) downstreamArea_ = kExitArea;
    const float g = OrificeAreaSqFt();
    const float f = upstreamArea_;
    const float e = downstreamArea_;
    // Zero stands for an unknown pipe area and is tested first. Otherwise areas within 1% count as
    // equal: with 1.00 ft2 downstream, 0.99 to 1.01 ft2 upstream is a straight pipe. An exit
    // orifice, with 1e10 ft2 downstream, ends up as "Different Areas" for ordinary pipes.
    if (f == 0 || e == 0)
        LBL_PipeGeometry.setCaption("Undefined");
    else if (0.99f * e <= f && f <= 1.01f * e)
        LBL_PipeGeometry.setCaption("Straight Pipe");
    else
        LBL_PipeGeometry.setCaption("Different Areas");
    LBL_AreaRatioUpstream.setCaption(f != 0 ? RatioText(g / f) : std::string("Undefined"));
    LBL_AreaRatioDownstream.setCaption(e != 0 ? RatioText(g / e) : std::string("Undefined"));
}

float OrificeForm::CalcStandardLoss() {
    const float p = ratioOf(LBL_AreaRatioUpstream);
    // An exit orifice takes a fixed tiny ratio instead of the label's. It is not zero, so it
    // passes the test below, which would otherwise give up with a loss of 0.
    const float q = CHK_ExitOrifice.value() == vbChecked ? 1e-10f : ratioOf(LBL_AreaRatioDownstream);
    if (p == 0 || q == 0) return 0;
    const float s = Junction::GetBaseAreaFromDialog(*this);
    if (OPT_OrificeType[0].value()) return Junction::SharpEdgedOrificeLossK(p, q, s);
    if (OPT_OrificeType[1].value()) return Junction::OrificeLossK(p, q, orificeFormNumberOf(TXT_R_D), s);
    return 0;
}

// Leaves a user-specified loss alone, and does nothing when no type is selected. The start value
// of -1 means "cannot be computed" and blanks the box, whereas a computed 0 is shown as a number.
// A round-edged orifice stays blank until r/D has been entered; a sharp-edged one needs only an
// upstream area.
void OrificeForm::UpdateStandardLoss() {
    if (UserSpecified() || (!OPT_OrificeType[0].value() && !OPT_OrificeType[1].value())) return;
    float k = -1;
    if (upstreamArea_ > 0 && (OPT_OrificeType[0].value() || !TextBasics::trimmed(TXT_R_D.text()).empty()))
        k = CalcStandardLoss();
    TXT_Loss.setText(k >= 0 ? CommonStrings::GetNumberFormatForValue(k, true) : std::string());
}

// --- handlers ---

void OrificeForm::OPT_OrificeType_Click(int index) {
    // Sets up the loss page for the chosen type. It serves both as the click handler and as a step
    // of ShowLossModel, so it also runs while stored data is being shown.
    ResetCustomChoice();
    if (index == 0 || index == 1) {
        // A standard orifice is always expressed as a loss factor, so option 1 is the one choice
        // not disabled here, and it is selected below.
        for (int i : {0, 2, 3}) OPT_Loss[i].setEnabled(false);
        LBL_R_D.setEnabled(index == 1);
        TXT_R_D.setEnabled(index == 1);
        if (index == 0) {
            TXT_R_D.setText("");
            if (!TXT_FlowArea.text().empty())
                flowArea.refused();
            else
                TXT_Loss.setText("");
        } else {
            TXT_Loss.setText("");
        }
        SelectOption(OPT_Loss, 1);
        OPT_Loss_Click(1);
        // Focus moves to r/D only for a user's own click, and only if the box can take it; during
        // loading the dialog must not pull the focus around.
        if (index == 1 && !Loading() && TXT_R_D.visible() && TXT_R_D.enabled()) TXT_R_D.SetFocus();
        // Rechecks the area and recomputes ratios and loss for the new type. With an empty area it
        // ends by putting "0" in the loss box, replacing the blank set above.
        TXT_FlowArea_LostFocus();
    } else if (index == 2) {
        for (int i : OPT_Loss.indexes()) OPT_Loss[i].setEnabled(true);
        TXT_R_D.setText("");
        TXT_R_D.setEnabled(false);
        LBL_R_D.setEnabled(false);
        // Runs the handler of the loss option already selected, so the page matches it again; with
        // none selected there is nothing to refresh.
        if (LossIndex() >= 0) OPT_Loss_Click(LossIndex());
    }
    RefreshHighlight();
}

void OrificeForm::OPT_FlowAreaType_Click(int index) {
    // The unit family and the list have to change together, because a unit picked from one family
    // has no meaning in the other. The typed number is left as it is.
    CMB_FlowAreaUnits.Clear();
    flowArea.setFamily(index == 0 ? Units::AreaUnits : Units::DiameterUnits);
    if (index == 0)
        Units::FillAreaUnitsList(model_.ModelUnits(), CMB_FlowAreaUnits);
    else
        Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_FlowAreaUnits);
}

void OrificeForm::CMB_FlowAreaUnits_Click() {
    ResetCustomChoice();
    if (Loading()) return;
    // The same number in a new unit is a different area, so the fit is tested again in ft2. With a
    // 0.2 ft2 upstream pipe, a diameter of 0.6 ft gives about 0.283 ft2 and is refused. An area
    // equal to the pipe's is accepted, and a pipe area of 0 skips its test.
    const float a = OrificeAreaSqFt();
    std::string message;
    if (upstreamArea_ > 0) {
        if (upstreamArea_ < a) {
            message = "Orifice area cannot be larger than the upstream pipe area.";
            LBL_AreaRatioUpstream.setCaption("0.00000");
        } else {
            LBL_AreaRatioUpstream.setCaption(RatioText(a / upstreamArea_));
        }
    }
    // The downstream pipe is tested only if the upstream one raised no message, so at most one
    // message is shown.
    if (message.empty() && downstreamArea_ > 0) {
        if (a > downstreamArea_) {
            message = "Orifice area cannot be larger than the downstream pipe area.";
            LBL_AreaRatioDownstream.setCaption("0.00000");
        } else {
            LBL_AreaRatioDownstream.setCaption(RatioText(a / downstreamArea_));
        }
    }
    if (message.empty()) {
        UpdateStandardLoss();
        return;
    }
    // For a standard orifice the computed loss belongs to the refused area, so both are cleared. A
    // user-specified loss does not depend on the area, and both entries stay.
    if (!UserSpecified()) {
        TXT_Loss.setText("");
        TXT_FlowArea.setText("");
    }
    Beep();
    MsgBox(message, vbExclamation);
    entriesValid_ = false;
}

void OrificeForm::TXT_FlowArea_LostFocus() {
    // An empty area is not an error here: a standard orifice gets a loss of "0" and no message
    // appears.
    if (flowArea.empty()) {
        if (!UserSpecified()) TXT_Loss.setText("0");
        return;
    }
    const bool number = CommonNumbers::isNumericText(TextBasics::trimmed(TXT_FlowArea.text()));
    // Text that is not a number never reaches the parser; it stands as 0, and that is also the
    // value passed to offerAgain below.
    const float value = number ? orificeFormNumberOf(TXT_FlowArea) : 0.0f;
    // The box is rewritten from the parsed single, so the text shown is the value the calculation
    // uses.
    if (number) TXT_FlowArea.setText(CommonNumbers::textOfSingle(value));
    std::string message;
    if (!number) {
        message = std::string("Only real numbers are allowed for orifice flow areas.") + " Please enter a new flow area.";
    } else if (value <= 0) {
        message = std::string("Negative or zero orifice flow areas are not physically meaningful. Please") +
                  " enter a flow area that has a positive value.";
    } else {
        const float g = OrificeAreaSqFt();
        if (upstreamArea_ > 0 && upstreamArea_ < g) {
            message = "Orifice area cannot be larger than the upstream pipe area.";
            LBL_AreaRatioUpstream.setCaption("0.00000");
        } else {
            if (upstreamArea_ > 0) LBL_AreaRatioUpstream.setCaption(RatioText(g / upstreamArea_));
            if (downstreamArea_ > 0 && g > downstreamArea_) {
                message = "Orifice area cannot be larger than the downstream pipe area.";
                LBL_AreaRatioDownstream.setCaption("0.00000");
            } else if (downstreamArea_ > 0) {
                LBL_AreaRatioDownstream.setCaption(RatioText(g / downstreamArea_));
            }
        }
    }
    if (message.empty()) {
        // Ratios first, then the loss, since the loss is read from the captions this call writes.
        UpdateAreaRatios();
        UpdateStandardLoss();
        return;
    }
    Beep();
    MsgBox(message, vbExclamation);
    if (!UserSpecified()) TXT_Loss.setText("");
    // The refused value is handed to the entry to be offered again, and the ratios are then
    // recalculated from what the box holds afterwards, replacing the "0.00000" set above.
    flowArea.offerAgain(value);
    UpdateAreaRatios();
    entriesValid_ = false;
}

void OrificeForm::CHK_ExitOrifice_Click() {
    const bool exit = CHK_ExitOrifice.value() == vbChecked;
    // The exit fields are switched first, then the areas, then the loss: the check box decides the
    // downstream area, and the loss depends on the resulting ratios.
    CommonControls::SetFrameControlsEnabled(*this, FRM_ExitOrifice, exit, false, true);
    exitPressure.offer(exit, model_.ModelUnits(), Units::FillPressureUnitsList);
    exitTemperature.offer(exit, model_.ModelUnits(), Units::FillTemperatureUnitsList);
    UpdateAreaRatios();
    UpdateStandardLoss();
    RefreshHighlight();
    if (CurrentJctIndex > 0) ShowConnectedPipes();
}

void OrificeForm::ShowConnectedPipes() {
    // The common routine fills the pipe labels first; for an exit orifice the downstream entry is
    // then overwritten with "None" and greyed, as no pipe follows it.
    Junction::ShowConnectedPipes(*this, true);
    const bool exit = CHK_ExitOrifice.value() == vbChecked;
    if (exit) LBL_ConnectedPipe[1].setCaption("None");
    LBL_ConnectedPipe[1].setEnabled(!exit);
    LBL_DownstreamPipe.setEnabled(!exit);
}

void OrificeForm::Form_Activate() {
    // Coming back to the dialog rechecks an area that has been entered; an empty one is left alone
    // so that a new orifice raises no complaint.
    if (Loading() || TXT_FlowArea.text().empty()) return;
    if (flowArea.refused()) entriesValid_ = false;
}

void OrificeForm::StandardLossGuard(EventArgs& e, bool key) {
    // Typing in the loss box is allowed only for the user-specified type, because a standard
    // orifice's value would be overwritten at the next recalculation.
    if (UserSpecified()) return;
    RefuseStandardLossEdit(e, key, "orifice");
}

// --- show, check, collect ---

void OrificeForm::ShowOwnData() {
    CJctOrifice& o = orifice();
    TXT_FlowArea.setText("");
    TXT_R_D.setText("");
    // Without defined units the stored area type is not relied on, and the dialog falls back to 0,
    // the area option.
    const int16_t basis = CommonStrings::IsStringDefined(o.FlowAreaUnits()) ? o.FlowAreaType() : int16_t{0};
    SelectOption(OPT_FlowAreaType, basis);
    // Has to come before flowArea.show, since it clears and refills the unit list from which the
    // stored unit is chosen.
    OPT_FlowAreaType_Click(basis == 1 ? 1 : 0);
    if (basis == 0 || basis == 1) flowArea.show(o.FlowArea(), o.FlowAreaUnits());
    // The model marks an exit orifice with -1, not 1; CollectOwnData writes the same value back.
    CHK_ExitOrifice.setValue(o.ExitType() == -1 ? vbChecked : vbUnchecked);
    CHK_ExitOrifice_Click();
    if (CurrentJctIndex > 0) ShowConnectedPipes();
    UpdateAreaRatios();
}

void OrificeForm::ShowLossModel() {
    CJctOrifice& o = orifice();
    // Read before any handler runs, because OPT_OrificeType_Click selects loss option 1 itself for
    // the standard types.
    const int16_t lossType = o.LossType;
    SelectOption(OPT_OrificeType, o.OrificeType);
    if (OPT_OrificeType.exists(o.OrificeType)) OPT_OrificeType_Click(o.OrificeType);
    if (o.OrificeType == OrificeKind::UserSpecified) {
        SelectOption(OPT_Loss, lossType);
        if (OPT_Loss.exists(lossType)) OPT_Loss_Click(lossType);
        // Option 0 is the discharge coefficient, shown only when above 0, so an unset one leaves
        // the box as it is. Option 1 is the loss factor, for which 0 is a valid value and is
        // shown.
        if (lossType == 0 && o.LossValueUser() > 0)
            TXT_Loss.setText(CommonStrings::GetNumberFormatForValue(o.LossValueUser(), true));
        else if (lossType == 1)
            TXT_Loss.setText(CommonNumbers::textOfSingle(o.LossValueUser()));
    }
    // A negative r/D means none was entered. The box has to be filled before a round-edged loss
    // can be computed, which AfterShowLoss requests through UpdateStandardLoss.
    if (o.OrificeType == OrificeKind::RoundEdged && o.R_D >= 0) TXT_R_D.setText(CommonNumbers::textOfSingle(o.R_D));
}

void OrificeForm::AfterShowLoss() {
    CJctOrifice& o = orifice();
    TXT_BackPressure.setText("");
    TXT_BackTemperature.setText("");
    // Exit conditions are shown only for an exit orifice; otherwise both boxes stay blank, and the
    // zeros stored by CollectOwnData do not appear as entries.
    if (o.ExitType() == -1) {
        exitPressure.show(o.BackPressure, o.BackPressureUnits);
        exitTemperature.show(o.BackTemperature, o.BackTemperatureUnits);
    }
    UpdateStandardLoss();
}

void OrificeForm::CollectOwnData() {
    CJctOrifice& o = orifice();
    const bool exit = CHK_ExitOrifice.value() == vbChecked;
    if (exit && !TextBasics::equalsIgnoringCase(LBL_ConnectedPipe[0].caption(), "None")) {
        const Model model = DialogModel();
        const ModelJunctionLinks links(model.PipeList(), model.JunctionList(), model.FoundationPiece());
        FormJctObj->SetConnectedPipes(true);
    }
    o.OrificeType = static_cast<int16_t>(SelectedIndex(OPT_OrificeType));
    // With neither option selected the index is negative; max turns that into 0, so the model
    // receives the area type.
    o.FlowAreaType(static_cast<int16_t>(std::max(0, SelectedIndex(OPT_FlowAreaType))));
    float area = 0;
    std::string unit;
    flowArea.read(area, unit);
    o.FlowArea(area);
    o.FlowAreaUnits(unit);
    // An empty box is stored as -1 because 0 is a possible ratio; ShowLossModel tests for >= 0 to
    // tell them apart.
    o.R_D = TextBasics::trimmed(TXT_R_D.text()).empty() ? -1.0f : orificeFormNumberOf(TXT_R_D);
    o.BackPressureType = 1;
    if (exit) {
        o.ExitType(-1);
        exitPressure.read(o.BackPressure, o.BackPressureUnits);
        exitTemperature.read(o.BackTemperature, o.BackTemperatureUnits);
    } else {
        // Unticking the exit also wipes its pressure, temperature and units, so no old exit
        // conditions remain in the model.
        o.ExitType(0);
        o.BackPressure = 0;
        o.BackTemperature = 0;
        o.BackPressureUnits = "None";
        o.BackTemperatureUnits = "None";
    }
}

bool OrificeForm::ValidateForm() {
    // Reset first, as a rejected entry from an earlier attempt would otherwise still count. The
    // checks are joined with |=, which does not short-circuit, so a later check runs even after an
    // earlier one has failed.
    entriesValid_ = true;
    bool failed = false;
    ValidateFrameEntries(failed);
    if (TXT_BackPressure.enabled()) {
        Junction::ValidatePressureText(TXT_BackPressure, CMB_BackPressureUnits, "Exit Pressure", failed);
        Junction::ValidateTemperatureText(TXT_BackTemperature, CMB_BackTemperatureUnits, failed);
    }
    failed |= restrictedArea.refused();
    // The same box holds either quantity, so the selected option decides the name and limits it is
    // checked with.
    if (LossIndex() == 1) failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2);
    if (LossIndex() == 0)
        failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Discharge Coefficent", 0, 1, 0, 2);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    if (TXT_FlowArea.enabled()) {
        failed |= flowArea.refused();
        // The fit against the pipes is tested only while no entry has been rejected, which avoids
        // a second message about an area already refused.
        if (entriesValid_) TXT_FlowArea_LostFocus();
    }
    if (TXT_R_D.enabled()) failed |= CommonControls::ValidateNumericTextRange(TXT_R_D, "R/D Ratio", 0, 1, 0.5, 0);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    AskRawDataOption();
    return AcceptChecks(failed);
}

void OrificeForm::PaintHighlight(bool on) {
    // The shared highlighting goes first, so the colours set below have the last word on this
    // dialog's own boxes.
    JunctionForm::PaintHighlight(on);
    const int32_t fill = on ? Junction::GetHighlightBackColor() : vbWindowBackground;
    const bool exit = CHK_ExitOrifice.value() == vbChecked;
    TXT_FlowArea.setBackColor(fill);
    TXT_R_D.setBackColor(TXT_R_D.enabled() ? fill : vbWindowBackground);
    TXT_BackPressure.setBackColor(exit ? fill : vbWindowBackground);
    TXT_BackTemperature.setBackColor(exit ? fill : vbWindowBackground);
    // The loss box is marked as an entry only when the user supplies the number; a computed K
    // keeps the plain background.
    TXT_Loss.setBackColor(UserSpecified() && LossIndex() <= 1 ? fill : vbWindowBackground);
    if (TXT_UserBaseArea.enabled())
        TXT_UserBaseArea.setBackColor(fill);
    else
        TXT_UserBaseArea.setBackColor(vbButtonFace);
}
