/*
 * Runs the dialog for a junction where two pipes of different flow area meet. ShowConnectedPipes
 * works out the area ratio and the flow direction from the pipes. UpdateStandardLoss turns these,
 * with the chosen type and angle, into the loss factor shown in TXT_Loss. The ratio travels as the
 * caption of LBL_AreaRatio and the direction as direction_, so the pipes must be shown before a
 * loss is computed. ShowJctData fills the controls from the working copy under the Loading flag,
 * ValidateForm checks them, and CollectJctData writes them back.
 */
#include "ui/dialogs/junction/AreaChangeForm.h"

#include "ui/common/Junction.h"

#include "model/junctions/CJctAreaChange.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Junction_correlations.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kAreaChangeLayout{"AreaChangeForm",
                                           "Area Change Specifications",
                                           5,
                                           {"  Area Change Mode&l  ", "  O&ptional  ", "  Optimi&zation  ",
                                            "  No&tes  ", "  &Status  "},
                                           503};

// These values serve both as indexes into OPT_Type and as the number stored in ACType, so
// renumbering them would change the meaning of stored junctions.
constexpr int kConical = 0;
constexpr int kAbrupt = 1;
constexpr int kUser = 2;
// The circle's area from its diameter, as the model computes pipe areas.
constexpr double kQuarterPi = 0.785398175;

// Finds the pipe at a position of the junction, or nullptr if there is none. The junction's pipe
// number carries the flow direction in its sign, so -7 is looked up as pipe 7. List index 0 holds
// no real pipe and is refused along with indexes past the end. The pointer refers into the model's
// vector and is good only until that vector grows or is reassigned.
const CPipe* connectedPipe(const Model& model, const CJctCommon& jct, int16_t position) {
    const int16_t number = jct.PipeNumber(position);
    if (number == 0) return nullptr;
    const int16_t index = WORKMOD::PipeIndexByNumberIn(model.PipeList(), static_cast<int16_t>(std::abs(number)));
    if (index < 1 || static_cast<size_t>(index) >= model.PipeList().Pipes.size()) return nullptr;
    return &model.PipeList().Pipes[static_cast<size_t>(index)];
}

}  // namespace

AreaChangeForm::AreaChangeForm(Model model) : FittingLossForm(model, kAreaChangeLayout) {
    FRM_Type.setCaption("Type");
    FRM_Type.setContainer(&FRM_TabFolder[0]);
    OPT_Type[0].setCaption("Co&nical Transition");
    OPT_Type[1].setCaption("Abrupt Transition (C&ylindrical)");
    OPT_Type[2].setCaption("&User Specified");
    for (int i : OPT_Type.indexes()) {
        OPT_Type[i].setContainer(&FRM_Type);
        OPT_Type[i].on(Event::Click, [this, i](EventArgs&) { OPT_Type_Click(i); });
    }
    FRM_Angle.setCaption("An&gle (µ)");
    FRM_Angle.setContainer(&FRM_TabFolder[0]);
    TXT_Angle.setContainer(&FRM_Angle);
    LBL_Degree.setContainer(&FRM_Angle);
    LBL_Degree.setCaption("Degrees (0-180)");
    FRM_BaseAreaType.setCaption("&Basis Area for Loss Model");
    for (Control* c : std::initializer_list<Control*>{&LBL_AreaRatioHeader, &LBL_AreaRatio, &LBL_Image})
        c->setContainer(&FRM_TabFolder[0]);
    LBL_AreaRatioHeader.setCaption("Area ratio (A1/A2):");
    LBL_AreaRatio.setCaption("Undefined");
    HideTransitionPictures();
    // While Loading is set, text put in by the code passes without a check or a recalculation. A
    // refused angle leaves the last computed loss in place at this point.
    TXT_Angle.on(Event::Change, [this](EventArgs&) {
        if (Loading()) return;
        if (CheckAngle()) UpdateStandardLoss();
    });
    TXT_Angle.on(Event::LostFocus, [this](EventArgs&) { TXT_Angle_LostFocus(); });
}

// The cast to a reference throws std::bad_cast if the working copy holds another junction type.
CJctAreaChange& AreaChangeForm::areaChange() const { return dynamic_cast<CJctAreaChange&>(TypeObject()); }

bool AreaChangeForm::UserLossChosen() const { return const_cast<AreaChangeForm*>(this)->OPT_Type[kUser].value(); }

std::string AreaChangeForm::LockMessage(bool deleteOrInsert) const {
    return std::string("Standard type area change losses cannot be modified. To enter a") +
           (deleteOrInsert ? " custom loss coefficient select the Custom type area change."
                           : " custom loss coefficient select the User Specified type area change.");
}

void AreaChangeForm::AfterWorkingCopyLoaded() { TypeObject().ParentJctIndex = CurrentJctIndex; }

// --- pipes, direction and pictures ---

void AreaChangeForm::ShowConnectedPipes() {
    // The base listing comes first, then the type is forced if a pipe's geometry demands it, and
    // only then are ratio, direction and picture derived. The picture depends on the selected
    // type, so the type has to be settled before the last step.
    Junction::ShowConnectedPipes(*this, true);
    const CJctCommon& j = *FormJctObj;
    const CPipe* first = connectedPipe(model_, j, 1);
    const CPipe* second = connectedPipe(model_, j, 2);
    for (const CPipe* pipe : {first, second}) {
        // The standard correlations hold for round pipes only.
        const int16_t geometry = pipe ? pipe->Geometry() : int16_t{0};
        // One such pipe on either side is enough to force the user type. A missing pipe counts as
        // geometry 0 and forces nothing.
        if (geometry != 1 && geometry != 2 && geometry != 4) continue;
        // OPT_Type_Click empties TXT_Loss, so it runs only when the type really changes. Without
        // this test, the repeated calls from ShowJctData would wipe a user loss that had just been
        // filled in.
        if (!OPT_Type[kUser].value()) {
            SelectOption(OPT_Type, kUser);
            OPT_Type_Click(kUser);
        }
        // Both stay disabled until ShowJctData enables them again, and it also reads this state to
        // decide whether a standard loss may be shown.
        OPT_Type[kConical].setEnabled(false);
        OPT_Type[kAbrupt].setEnabled(false);
    }
    // Gives the flow area in square feet, with 0 standing for "not known": no pipe, a geometry
    // other than 0 or 3, or a diameter without units. A 4 inch pipe is 0.3333 ft across and gives
    // 0.785398 * 0.1111 = 0.0873.
    auto areaOf = [](const CPipe* pipe) {
        if (!pipe) return 0.0;
        const int16_t geometry = pipe->Geometry();
        if ((geometry != 0 && geometry != 3) || !CommonStrings::IsStringDefined(pipe->IDUnits())) return 0.0;
        const double d = pipe->IDFeet(0);
        return kQuarterPi * d * d;
    };
    // Both pipes must be present before either area counts, so a single pipe leaves the ratio
    // undefined.
    const double a1 = first && second ? areaOf(first) : 0.0;
    const double a2 = first && second ? areaOf(second) : 0.0;
    HideTransitionPictures();
    if (a1 <= 0 || a2 <= 0) {
        LBL_AreaRatioHeader.setCaption("Area ratio (A1/A2):");
        LBL_AreaRatio.setCaption("Undefined");
        // Direction 0 keeps the pictures hidden and makes CalcStandardLoss return 0.
        direction_ = 0;
        return;
    }
    // A positive pipe number means that the pipe flows into the junction. It is a contraction when
    // the entering pipe is the larger one: with pipes 6 and -7 of 4 and 2 inches, a1 = 0.0873
    // exceeds a2 = 0.0218 and pipe 6 enters. Equal areas fall under expansion with a ratio of 1.
    const bool contraction = (j.PipeNumber(1) > 0 && a1 > a2) || (j.PipeNumber(2) > 0 && a2 > a1);
    direction_ = contraction ? 2 : 1;
    LBL_AreaRatioHeader.setCaption(contraction ? "Area ratio (A2/A1):" : "Area ratio (A1/A2):");
    // Smaller over larger keeps the ratio at 1 or below in both directions. CalcStandardLoss reads
    // this caption back, so the rounding to four decimals enters the loss: 3 and 8 inches give
    // 9/64 = 0.140625, used as 0.1406.
    LBL_AreaRatio.setCaption(formatWithMask(std::min(a1, a2) / std::max(a1, a2), "0.0###"));
    ShowTransitionPicture();
}

void AreaChangeForm::HideTransitionPictures() {
    for (Image* image : {&IMG_ContractionCone, &IMG_ContractionAbrupt, &IMG_ExpansionCone, &IMG_ExpansionAbrupt})
        image->setVisible(false);
}

// Hiding all four first leaves at most one picture visible, which TransitionShown relies on. The
// user type gets the abrupt picture, as only the conical type selects a cone.
void AreaChangeForm::ShowTransitionPicture() {
    HideTransitionPictures();
    if (direction_ == 0) return;
    const bool cone = OPT_Type[kConical].value();
    Image& shown = direction_ == 2 ? (cone ? IMG_ContractionCone : IMG_ContractionAbrupt)
                                   : (cone ? IMG_ExpansionCone : IMG_ExpansionAbrupt);
    shown.Move(4500, 530);
    shown.setVisible(true);
}

int16_t AreaChangeForm::TransitionShown() const {
    if (IMG_ContractionCone.visible() || IMG_ContractionAbrupt.visible()) return 2;
    if (IMG_ExpansionCone.visible() || IMG_ExpansionAbrupt.visible()) return 1;
    return 0;
}

// --- type, angle and loss factor ---

void AreaChangeForm::OPT_Type_Click(int index) {
    // A click by the user drops the chosen database entry. During loading the entry must survive,
    // since the same handler runs to show a stored junction.
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    LBL_Image.setCaption(direction_ == 2 ? "Contraction" : "Expansion");
    const bool cone = index == kConical;
    FRM_Angle.setEnabled(cone);
    TXT_Angle.setEnabled(cone);
    // The former state is put back instead of false because ShowJctData calls this handler while
    // it is loading itself.
    const bool wasLoading = Loading();
    // Emptying the angle is no entry of the user's: it is not checked.
    SetLoading(true);
    TXT_Angle.setText("");
    SetLoading(wasLoading);
    TXT_Loss.setText("");
    ShowTransitionPicture();
    TextBox& focus = cone ? TXT_Angle : TXT_Loss;
    if (!Loading() && focus.visible() && focus.enabled()) focus.SetFocus();
    // An abrupt transition needs no angle, so its loss can be computed at once. A conical one
    // stays blank until an angle is entered.
    if (index == kAbrupt) UpdateStandardLoss();
    if (HighlightOn()) RefreshHighlight();
}

// Accepts an empty box and both ends of the range, 0 and 180. Any other outcome shows one message,
// selects the text for retyping and returns false.
bool AreaChangeForm::CheckAngle() {
    const std::string text = TextBasics::trimmed(TXT_Angle.text());
    if (text.empty()) return true;
    std::string message;
    double value = 0;
    if (!CommonNumbers::isNumericText(text)) {
        message = "Improper entry for Area Change Angle.";
    } else {
        value = CommonNumbers::ParseDouble(text);
        if (value < 0)
            message = std::string("A Area Change Angle less than 0 is not allowed.") +
                      " Please enter a new Area Change Angle.";
        else if (value > 180)
            message = std::string("A Area Change Angle greater than 180 is not allowed.") +
                      " Please enter a new Area Change Angle.";
    }
    if (message.empty()) return true;
    MsgBox(message, vbExclamation);
    // Only the sign is dropped: -30 becomes 30, yet the entry still counts as refused this time.
    // Text that is not a number left value at 0, so it stays as typed, as does an angle above 180.
    if (value < 0) TXT_Angle.setText(CommonNumbers::textOfSingle(static_cast<float>(std::fabs(value))));
    if (TXT_Angle.isEffectivelyEnabled() && TXT_Angle.isEffectivelyVisible()) TXT_Angle.SetFocus();
    TXT_Angle.selectAll();
    return false;
}

// Serves both the focus event and ValidateForm, which needs the result to hold back OK.
bool AreaChangeForm::TXT_Angle_LostFocus() {
    const bool ok = CheckAngle();
    UpdateStandardLoss();
    return ok;
}

double AreaChangeForm::CalcStandardLoss() {
    if (direction_ == 0 || OPT_Type[kUser].value()) return 0;
    const float r = CommonNumbers::ParseSingle(LBL_AreaRatio.caption());
    const float angle = CommonNumbers::ParseSingle(TextBasics::trimmed(TXT_Angle.text()));
    double k = 0;
    if (OPT_Type[kConical].value())
        k = direction_ == 2 ? Junction::GradualContractionK(r, angle) : Junction::GradualExpansionK(r, angle);
    else if (OPT_Type[kAbrupt].value())
        k = direction_ == 2 ? Junction::SuddenContractionK(r) : Junction::SuddenExpansionK(r);
    // The correlations give k for one fixed reference area, and s moves it to the chosen basis.
    // Velocity goes with the inverse of area and loss with velocity squared, hence the square: k =
    // 6.4474 with s = 0.25 becomes 0.4030.
    const double s = Junction::GetBaseAreaFromDialog(*this);
    return k * s * s;
}

void AreaChangeForm::UpdateStandardLoss() {
    // -1 means that no loss can be given and ends as an empty box. It remains when the ratio is
    // undefined for a standard type, or when a conical transition has no angle. A loss of 0 is a
    // valid result.
    double k = -1;
    const bool ratio = !TextBasics::equalsIgnoringCase(LBL_AreaRatio.caption(), "Undefined");
    const std::string loss = TextBasics::trimmed(TXT_Loss.text());
    if (ratio && (!TextBasics::trimmed(TXT_Angle.text()).empty() || OPT_Type[kAbrupt].value()))
        k = CalcStandardLoss();
    else if (OPT_Type[kUser].value() && !loss.empty())
        k = CommonNumbers::ParseDouble(loss);
    // The user's own entry stays as typed.
    if (OPT_Type[kUser].value() && !loss.empty() && k >= 0) return;
    TXT_Loss.setText(k >= 0 ? LossDisplayText(k) : std::string());
}

// --- show, check, collect ---

void AreaChangeForm::ShowJctData() {
    // Loading stays on for the whole fill so that the Change handlers ignore the texts set here.
    // The losses are therefore computed by explicit calls.
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctAreaChange& a = areaChange();
    // Must come before ShowConnectedPipes, which disables them again where a pipe's geometry rules
    // them out.
    for (int t : {kConical, kAbrupt}) OPT_Type[t].setEnabled(true);
    Junction::FillJctNameCombo(*this);
    // The first pass supplies ratio and direction for the handler and the loss below. Index 0, the
    // template, has no pipes to show.
    if (CurrentJctIndex > 0) ShowConnectedPipes();
    TXT_Angle.setText("");
    TXT_Loss.setText("");
    ShowCustomName();
    SelectOption(OPT_Type, a.ACType);
    // The handler empties the angle and loss boxes, so it has to run before they are filled.
    if (OPT_Type.exists(a.ACType)) OPT_Type_Click(a.ACType);
    // Disabled options mean that a connected pipe rules out the standard types, so the stored loss
    // is taken instead.
    if ((a.ACType == kConical || a.ACType == kAbrupt) && OPT_Type[kConical].enabled() && OPT_Type[kAbrupt].enabled()) {
        if (a.Angle >= 0) TXT_Angle.setText(formatWithMask(a.Angle, "###.###"));
        UpdateStandardLoss();
    } else if (a.LossValueUser() >= 0) {
        TXT_Loss.setText(CommonNumbers::textOfSingle(a.LossValueUser()));
    }
    a.Transition = CommonStrings::IsStringDefined(FormJctObj->CustomName) ? int16_t{0} : TransitionShown();
    // SelectOption above has put back the stored type, so the user type has to be forced again
    // where the geometry requires it.
    if (CurrentJctIndex > 0) ShowConnectedPipes();
    ShowBaseArea();
    if (CurrentJctIndex > 0) ShowConnectedPipes();
    ShowRestrictedArea();
    JunctionForm::ShowJctData();
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

bool AreaChangeForm::ValidateForm() {
    // Failures are gathered without stopping at the first, because |= evaluates its right side
    // even when failed is already true.
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    // The angle box is enabled for the conical type only, so other types skip this check.
    if (TXT_Angle.enabled() && !TXT_Angle_LostFocus()) failed = true;
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    failed |= restrictedArea.refused();
    return !failed;
}

void AreaChangeForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctAreaChange& a = areaChange();
    const std::string loss = TextBasics::trimmed(TXT_Loss.text());
    // -1 records an empty box. For the standard types the computed loss shown in the box is stored
    // here too.
    a.LossValueUser(loss.empty() ? -1.0f : CommonNumbers::ParseSingle(loss));
    a.Transition = TransitionShown();
    const int type = SelectedIndex(OPT_Type);
    a.ACType = static_cast<int16_t>(type);
    const std::string angle = TextBasics::trimmed(TXT_Angle.text());
    // An angle belongs to the conical type only, so another selected type resets it to -1. With no
    // type selected, the old angle stays.
    if (type == kConical) a.Angle = angle.empty() ? -1.0f : CommonNumbers::ParseSingle(angle);
    else if (type >= 0) a.Angle = -1;
    CollectBaseArea();
    CollectRestrictedArea();
    CollectOptimizeFlag();
    DetachChangedCustomData();
}

void AreaChangeForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    const bool user = OPT_Type[kUser].value();
    TXT_Angle.setBackColor(on && OPT_Type[kConical].value() ? lit : vbWindowBackground);
    TXT_Loss.setBackColor(on && user ? lit : vbWindowBackground);
    // A caption that is not a number, such as "Undefined", counts as missing just like 0, so it is
    // lit for the standard types that depend on it.
    auto readsZero = [](const std::string& caption) {
        return !CommonNumbers::isNumericText(caption) || CommonNumbers::ParseDouble(caption) == 0;
    };
    LBL_AreaRatio.setBackColor(on && !user && readsZero(LBL_AreaRatio.caption()) ? lit : vbButtonFace);
    LBL_BaseArea.setBackColor(on && !user && readsZero(LBL_BaseArea.caption()) ? lit : vbButtonFace);
    const int at = CMB_BaseAreaType.listIndex();
    const bool given = at >= 0 && CMB_BaseAreaType.itemData(at) > 1;
    if (on && given) TXT_UserBaseArea.setBackColor(lit);
    else TXT_UserBaseArea.setBackColor(TXT_UserBaseArea.enabled() ? vbWindowBackground : vbButtonFace);
    TXT_Elevation.setBackColor(on ? lit : vbWindowBackground);
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setBackColor(on ? lit : vbButtonFace);
}

void AreaChangeForm::RefreshOptionalTabMark() { MarkTab("Optional", TXT_DesignFactorJct.text() != "1", "IMG_Optional"); }

void AreaChangeForm::AfterTabChange() {
    // The pictures lie above the tab control: they show with the model tab only.
    if (TAB_Specs.currentTab() == 0) ShowTransitionPicture();
    else HideTransitionPictures();
    RefreshOptionalTabMark();
}
