/*
 * Runs the dialog for a bend junction: ShowJctData fills the controls from the CJctElbow behind
 * elbow(), the click and lost-focus handlers keep them consistent, and CollectJctData writes them
 * back once ValidateForm has passed. UpdateStandardLoss is the hub for the computed types: it
 * looks up the upstream pipe from the caption of LBL_ConnectedPipe[0], asks CalcStandardLoss for K
 * and puts it in TXT_Loss. With the user type that box belongs to the user, and the multiplier
 * table appears beside it. The Loading flag is shared by the handlers, so that filling the dialog
 * neither drops the custom component choice nor moves the focus.
 */
#include "ui/dialogs/junction/ElbowForm.h"

#include "ui/common/GridTyping.h"
#include "ui/common/Junction.h"

#include "model/junctions/CJctElbow.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Junction_correlations.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kElbowLayout{"ElbowForm",
                                      "Bend Specifications",
                                      6,
                                      {"  Bend Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ",
                                       "  &Status  "},
                                      514};

// These values serve three purposes at once: index into OPT_Type, the ElbowType stored in the
// record, and the row in the picture table of ShowBendPicture. Renumbering them would change the
// meaning of stored bends.
constexpr int kSmooth = 0;
constexpr int kStandard = 1;
constexpr int kMitre = 2;
constexpr int kElbowFormUser = 3;
// Cost option 0, 1, 2 as the type object's OptimizeFlag.
constexpr int16_t kOptimizeFlags[] = {0, 2, 3};

// A value not above kSetAbove counts as not given and shows as a blank cell. cellValue goes the
// other way, so a blank survives showing and collecting.
std::string cellText(float value) {
    return value > CJctElbow::kSetAbove ? CommonNumbers::textOfSingle(value) : std::string();
}

// Blank and non-numeric cells become kNoResult, not 0, because 0 would be a real multiplier.
float cellValue(const Grid& grid, int row, int col) {
    const std::string text = TextBasics::trimmed(grid.textMatrix(row, col));
    return text.empty() || !CommonNumbers::isNumericText(text) ? CRawDataSet::kNoResult
                                                                : CommonNumbers::ParseSingle(text);
}

// An empty box reads as 0. Callers that must tell empty from zero look at the text first, as
// CollectJctData does for the loss factor.
float numberOf(const TextBox& box) {
    const std::string text = TextBasics::trimmed(box.text());
    return text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

// The box stays enabled even when read-only; locking stops the typing and the grey background
// shows it. A box disabled earlier is enabled again by this call.
void setReadOnly(TextBox& box, bool readOnly) {
    box.setEnabled(true);
    box.setLocked(readOnly);
    box.setBackColor(readOnly ? vbButtonFace : vbWindowBackground);
}

}  // namespace

ElbowForm::ElbowForm(Model model) : FittingLossForm(model, kElbowLayout), OptimizationPanel(*this, 2) {
    FRM_Type.setCaption("Type");
    FRM_Type.setContainer(&FRM_TabFolder[0]);
    OPT_Type[0].setCaption("Smooth &Bend (flanged or butt-welded)");
    OPT_Type[1].setCaption("Standard &Elbow (knee, threaded)");
    OPT_Type[2].setCaption("M&itre Bend");
    OPT_Type[3].setCaption("&User Specified");
    for (int i : OPT_Type.indexes()) {
        OPT_Type[i].setContainer(&FRM_Type);
        // Each handler captures its own index by value, so the one method can tell which option
        // was clicked.
        OPT_Type[i].on(Event::Click, [this, i](EventArgs&) { OPT_Type_Click(i); });
    }
    FRM_Angle.setCaption("Angle");
    FRM_Angle.setContainer(&FRM_TabFolder[0]);
    OPT_Angle[0].setCaption("&90 Degrees");
    OPT_Angle[1].setCaption("&Non-90 Degrees");
    for (int i : OPT_Angle.indexes()) OPT_Angle[i].on(Event::Click, [this, i](EventArgs&) { OPT_Angle_Click(i); });
    LBL_Angle.setCaption("An&gle (µ):");
    LBL_Degree.setCaption("Degrees (0-180)");
    for (Control* c : std::initializer_list<Control*>{&OPT_Angle[0], &OPT_Angle[1], &LBL_Angle, &TXT_Angle, &LBL_Degree})
        c->setContainer(&FRM_Angle);
    LBL_R_D.setCaption("&r/D:");
    FRM_BaseAreaType.setCaption("Basis Area for Loss Model");
    for (Control* c : std::initializer_list<Control*>{&LBL_R_D, &TXT_R_D, &LBL_Image, &TAB_Curve})
        c->setContainer(&FRM_TabFolder[0]);
    TAB_Curve.setTabCaption(0, "  Loss Multipliers  ");
    for (Control* c : std::initializer_list<Control*>{&GRD_LossMultiplier, &LBL_MultiplierDiameterUnits,
                                                       &CMB_MultiplierDiameterUnits, &BTN_ScaleMultiplier,
                                                       &BTN_GetNominalID, &LBL_OptionalColor})
        TAB_Curve.placeOnTab(*c, 0);
    LBL_MultiplierDiameterUnits.setCaption("Diameter Units:");
    BTN_ScaleMultiplier.setCaption("&Calculate Multipliers");
    BTN_GetNominalID.setCaption("&Get Nominal Diameter...");
    LBL_OptionalColor.setCaption("Optional Data");
    TXT_Check.setVisible(false);
    GRD_LossMultiplier.setEditable(true);
    GridTyping::EditAsTyped(GRD_LossMultiplier);
    GRD_LossMultiplier.setCols(6);
    GRD_LossMultiplier.setFixedCols(1);
    GRD_LossMultiplier.setFixedRows(1);
    // One row more than the data points, because row 0 holds the headers.
    GRD_LossMultiplier.setRows(FoundationState().MaxDataPointsInTables + 1);
    // Column 0 holds the row numbers and refuses editing.
    GRD_LossMultiplier.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col < 1; });
    GRD_LossMultiplier.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_LossMultiplier_ValidateEdit(e); });
    BTN_ScaleMultiplier.on(Event::Click, [this](EventArgs&) {
        // The table has two pairs of columns, 2 with 3 and 4 with 5, and each pair is worked out
        // from its own call.
        Junction::CalcLossMultipliers(GRD_LossMultiplier, "diameter", 2, 3);
        Junction::CalcLossMultipliers(GRD_LossMultiplier, "diameter", 4, 5);
    });
    BTN_GetNominalID.on(Event::Click, [this](EventArgs&) { Junction::InsertDiameterFromMaterial(*this); });
    OPT_IncludeCost[2].setCaption("I&nclude Cost in Cost Report and Objective");
    BTN_SetJctCost.setCaption("&Cost Application...");
    BTN_SelectConstraint[2].setCaption("&Invert");
    for (int i : OPT_IncludeCost.indexes())
        OPT_IncludeCost[i].on(Event::Click, [this, i](EventArgs&) { UpdateOptimizeTabIcon(i); });
    TXT_Angle.on(Event::LostFocus, [this](EventArgs&) { TXT_Angle_LostFocus(); });
    TXT_R_D.on(Event::LostFocus, [this](EventArgs&) { TXT_R_D_LostFocus(); });
    // The bend's picture stands on the model page with its caption; the layout gives the one shown its room.
    for (Image* image : {&IMG_Smooth90, &IMG_Smooth45, &IMG_Standard90, &IMG_Standard45, &IMG_Mitre90, &IMG_Mitre45}) {
        image->setContainer(&FRM_TabFolder[0]);
        // The picture is looked up by the control's own name, so renaming an image control also
        // changes which picture it asks for.
        image->setPicture(image->name());
        image->setVisible(false);
    }
    LBL_Image.setVisible(false);
}

// The cast is to a reference, so a type object of another class throws std::bad_cast instead of
// giving a null pointer.
CJctElbow& ElbowForm::elbow() const { return dynamic_cast<CJctElbow&>(TypeObject()); }

// The const_cast gives this const method access to the option array; it just reads the selection.
int ElbowForm::TypeIndex() const { return SelectedIndex(const_cast<ElbowForm*>(this)->OPT_Type); }

bool ElbowForm::UserLossChosen() const { return const_cast<ElbowForm*>(this)->OPT_Type[kElbowFormUser].value(); }

// The flag is ignored: deleting or inserting rows the same message as typing.
std::string ElbowForm::LockMessage(bool) const {
    return std::string("Standard bend losses cannot be modified. To enter a") +
           " custom loss coefficient select the Custom type bend.";
}

int ElbowForm::CostOptionShown() const { return SelectedIndex(const_cast<ElbowForm*>(this)->OPT_IncludeCost); }

// The list is cleared before it is filled, so a second call does not double the units.
void ElbowForm::FillUnitLists() {
    FittingLossForm::FillUnitLists();
    CMB_MultiplierDiameterUnits.Clear();
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_MultiplierDiameterUnits);
}

// --- type, angle and loss factor ---

void ElbowForm::OPT_Type_Click(int index) {
    // A bend changed by hand no longer matches the custom component picked from the list. While
    // loading, the choice set by ShowCustomName has to stay.
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    // Lifts the lock that a standard elbow puts on its 45 degrees; the standard case below sets it
    // again.
    if (OPT_Angle[1].value()) setReadOnly(TXT_Angle, false);
    // Setting the value in code can select a disabled option, so the choice is sent on to the user
    // type. The recursion ends after one step, because ShowConnectedPipes disables just the other
    // three types.
    if (!OPT_Type[index].enabled()) {
        SelectOption(OPT_Type, kElbowFormUser);
        OPT_Type_Click(kElbowFormUser);
        return;
    }
    // The radius ratio belongs to the smooth bend. Emptying the box also makes CollectJctData
    // store 0 for the other types.
    if (index != kSmooth) {
        LBL_R_D.setEnabled(false);
        TXT_R_D.setText("");
        TXT_R_D.setEnabled(false);
    }
    switch (index) {
    case kSmooth:
        // A smooth bend has no factor until r/D is known, so the old one goes and
        // TXT_R_D_LostFocus fills the box later.
        TXT_Loss.setText("");
        LBL_R_D.setEnabled(true);
        TXT_R_D.setEnabled(true);
        TAB_Curve.setVisible(false);
        // The focus moves for a user's click, not while the dialog is being filled.
        if (!Loading() && TXT_R_D.visible() && TXT_R_D.enabled()) TXT_R_D.SetFocus();
        break;
    case kStandard:
        // A standard elbow comes at 90 or 45 degrees. The non-90 option therefore means exactly 45
        // here, and the box is locked on it.
        if (OPT_Angle[1].value()) {
            TXT_Angle.setText("45");
            setReadOnly(TXT_Angle, true);
        } else {
            // An empty angle box stands for 90 degrees in CalcStandardLoss.
            TXT_Angle.setText("");
        }
        TAB_Curve.setVisible(false);
        UpdateStandardLoss();
        break;
    case kMitre:
        TAB_Curve.setVisible(false);
        UpdateStandardLoss();
        break;
    default:
        // This case does not empty TXT_Loss, so a factor computed for the previous type can serve
        // as the user's starting value.
        Junction::SetupLossMultiplierGrid(*this, true, "K", true, false);
        TAB_Curve.setVisible(true);
        if (!Loading() && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.SetFocus();
        break;
    }
    // Picture and highlight both depend on the type, so they are redrawn after the controls have
    // been set for it.
    ShowBendPicture();
    if (HighlightOn()) RefreshHighlight();
}

// Option 0 is a right angle: the box is emptied and locked, and 90 is taken from the option itself
// when the loss is computed and when the data is collected.
void ElbowForm::OPT_Angle_Click(int index) {
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    if (index == 0) {
        LBL_Angle.setEnabled(false);
        LBL_Degree.setEnabled(false);
        TXT_Angle.setText("");
        setReadOnly(TXT_Angle, true);
        // The factor of the angle given before no longer holds.
        if (!Loading()) UpdateStandardLoss();
        ShowBendPicture();
        return;
    }
    LBL_Angle.setEnabled(true);
    LBL_Degree.setEnabled(true);
    if (OPT_Type[kStandard].value()) {
        TXT_Angle.setText("45");
        setReadOnly(TXT_Angle, true);
        // Without an upstream pipe there is nothing to compute from, and UpdateStandardLoss would
        // empty TXT_Loss before finding that out.
        if (!TextBasics::equalsIgnoringCase(LBL_ConnectedPipe[0].caption(), "None")) UpdateStandardLoss();
        ShowBendPicture();
        return;
    }
    // The angle can now be typed. Until then an empty box still counts as 90, so a factor found
    // for 90 degrees holds until TXT_Angle_LostFocus takes the new angle.
    setReadOnly(TXT_Angle, false);
    ShowBendPicture();
}

void ElbowForm::RefuseEntry(TextBox& box, const std::string& message, bool beep) {
    if (beep) Beep();
    MsgBox(message, vbExclamation);
    const float value = numberOf(box);
    // A negative entry is offered again without its sign: -10 becomes 10, which the user can
    // accept or overtype.
    if (value < 0) box.setText(CommonNumbers::textOfSingle(std::fabs(value)));
    // The model tab has to be in front before the visibility test, because the checks on OK can
    // run while another tab is open, and the box could not take the focus from there.
    TAB_Specs.setTab(0);
    if (box.isEffectivelyEnabled() && box.isEffectivelyVisible()) box.SetFocus();
    box.selectAll();
}

// Serves both as the lost-focus handler and as a check in ValidateForm. An empty box is accepted.
bool ElbowForm::TXT_Angle_LostFocus() {
    const std::string text = TextBasics::trimmed(TXT_Angle.text());
    if (text.empty()) return true;
    const float angle = CommonNumbers::ParseSingle(text);
    std::string message;
    // The upper limit depends on the type: 120 degrees is refused for a mitre bend (90) but
    // accepted for a smooth bend (180). The user type has no upper limit, since its loss does not
    // come from the angle.
    if (angle < 0)
        message = "A bend angle less than 0 degrees is not allowed. Please enter a new angle.";
    else if (OPT_Type[kMitre].value() && angle > 90)
        message = "Mitre bend angles greater than 90 degrees are not available. Please enter a new angle.";
    else if (OPT_Type[kSmooth].value() && angle > 180)
        message = "Smooth bend angles greater than 180 degrees are not available. Please enter a new angle.";
    if (!message.empty()) {
        RefuseEntry(TXT_Angle, message, true);
        return false;
    }
    // Reached with an accepted angle only, so the factor is never computed from a refused one.
    UpdateStandardLoss();
    return true;
}

bool ElbowForm::TXT_R_D_LostFocus() {
    // Emptied before any check, so that an empty or refused ratio leaves no factor of an earlier
    // ratio in the box.
    TXT_Loss.setText("");
    const std::string text = TextBasics::trimmed(TXT_R_D.text());
    if (text.empty()) return true;
    const float ratio = CommonNumbers::ParseSingle(text);
    // A ratio of exactly 1 passes; 0.5 is refused.
    if (ratio < 1) {
        RefuseEntry(TXT_R_D,
                    std::string("R/d ratios less than 1 are not physically meaningful. Please") +
                        " enter a new r/d ratio that is greater than 1.",
                    true);
        return false;
    }
    UpdateStandardLoss();
    // A warning, not a refusal: the extrapolated factor is already in the box and the method still
    // returns true. ShowJctData and ValidateForm call this method too, so the message can also
    // appear on opening the dialog and on OK.
    if (ratio > 20)
        MsgBox(std::string("R/d ratios greater than 20 are outside the data range") + " used by " + Version::Texts().AppTitle +
                   ". The value returned was extrapolated.",
               vbExclamation);
    return true;
}

void ElbowForm::UpdateStandardLoss() {
    // A factor typed by the user must not be overwritten, so this return comes before the box is
    // emptied.
    if (OPT_Type[kElbowFormUser].value()) return;
    // From here on, each early return leaves the box empty, which tells the user that no factor
    // could be found.
    TXT_Loss.setText("");
    const std::string caption = LBL_ConnectedPipe[0].caption();
    if (TextBasics::equalsIgnoringCase(caption, "None")) return;
    const int16_t index = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), CommonNumbers::ParseInteger(caption));
    // Pipes are counted from 1, so an index below 1 means that the number was not found. The size
    // test guards the element access below.
    if (index < 1 || static_cast<size_t>(index) >= model_.PipeList().Pipes.size()) return;
    const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(index)];
    // Without a unit the inner diameter cannot be turned into feet.
    if (!CommonStrings::IsStringDefined(pipe.IDUnits())) return;
    const double k = CalcStandardLoss(pipe);
    if (k >= 0) TXT_Loss.setText(LossDisplayText(k));
}

// Gathers type, diameter in feet, angle, r/D and basis area from the dialog and hands them to
// ElbowLossK. For a 4-inch upstream pipe and a standard elbow at 90 degrees, 30 times the friction
// factor 0.017 gives 0.51.
double ElbowForm::CalcStandardLoss(const CPipe& upstream) {
    const int type = TypeIndex();
    const float d = static_cast<float>(upstream.IDFeet(0));
    const float ratio = numberOf(TXT_R_D);
    // The condition covers both the right-angle option and an empty box; either gives 90 degrees.
    float angle = OPT_Angle[0].value() || TextBasics::trimmed(TXT_Angle.text()).empty() ? 90.0f : numberOf(TXT_Angle);
    // A typed 0 also counts as 90, in line with ShowJctData, which opens a stored 0 as a right
    // angle.
    if (angle == 0) angle = 90;
    // A smooth bend without r/D, or a pipe without a diameter, gives 0 before the basis area is
    // asked for.
    if ((type == kSmooth && ratio == 0) || d == 0) return 0;
    const float s = Junction::GetBaseAreaFromDialog(*this);
    // ElbowLossK may return no value; that becomes 0 here.
    return Junction::ElbowLossK(static_cast<int16_t>(type), d, angle, ratio, s).value_or(0.0);
}

void ElbowForm::HideBendPictures() {
    for (Image* image : {&IMG_Smooth90, &IMG_Smooth45, &IMG_Standard90, &IMG_Standard45, &IMG_Mitre90, &IMG_Mitre45})
        image->setVisible(false);
    LBL_Image.setCaption("");
    LBL_Image.setVisible(false);
}

void ElbowForm::ShowBendPicture() {
    // Hiding everything first keeps at most one picture on the page, and leaves none for the user
    // type.
    HideBendPictures();
    const int type = TypeIndex();
    // The user type and an empty selection have no picture. The test also keeps the index within
    // the three rows of the table below.
    if (type < kSmooth || type > kMitre) return;
    const bool right = OPT_Angle[0].value();
    // Rows follow the type constants, column 0 is the right angle and column 1 any other. A mitre
    // bend of 30 degrees therefore shows pictures[2][1], which is IMG_Mitre45.
    Image* pictures[3][2] = {{&IMG_Smooth90, &IMG_Smooth45}, {&IMG_Standard90, &IMG_Standard45},
                             {&IMG_Mitre90, &IMG_Mitre45}};
    static const char* const kCaptions[] = {"Smooth Bend", "Standard Elbow", "Mitre Bend"};
    Image& shown = *pictures[type][right ? 0 : 1];
    shown.setVisible(true);
    LBL_Image.setCaption(kCaptions[type]);
    LBL_Image.setVisible(true);
}

void ElbowForm::ShowConnectedPipes() {
    // Must run first, because the loop below reads the pipe numbers back from the captions.
    Junction::ShowConnectedPipes(*this, true);
    for (int i : LBL_ConnectedPipe.indexes()) {
        const std::string caption = LBL_ConnectedPipe[i].caption();
        if (TextBasics::equalsIgnoringCase(caption, "None")) continue;
        const int16_t index = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), CommonNumbers::ParseInteger(caption));
        if (index < 1 || static_cast<size_t>(index) >= model_.PipeList().Pipes.size()) continue;
        const int16_t geometry = model_.PipeList().Pipes[static_cast<size_t>(index)].Geometry();
        // Crane's bend factors hold for round pipes only.
        if (geometry != 1 && geometry != 2) continue;
        // One such pipe is enough, upstream or downstream. If the record holds another type,
        // ShowJctData selects it afterwards, and OPT_Type_Click then finds it disabled and returns
        // to the user type.
        SelectOption(OPT_Type, kElbowFormUser);
        OPT_Type_Click(kElbowFormUser);
        for (int t : {kSmooth, kStandard, kMitre}) OPT_Type[t].setEnabled(false);
    }
}

// --- the multiplier table and the constraint sets ---

void ElbowForm::ShowLossMultipliers() {
    const CRawDataSet* set = elbow().LossMultipliers();
    const int points = set ? set->NumDataPoints() : 0;
    // The table has the configured number of rows, or more if the record holds more points, plus
    // the header. With a setting of 50 and 60 stored points it gets 61 rows.
    GRD_LossMultiplier.setRows(std::max<int>(FoundationState().MaxDataPointsInTables, points) + 1);
    for (int r = 1; r < GRD_LossMultiplier.rows(); ++r) {
        GRD_LossMultiplier.setTextMatrix(r, 0, std::to_string(r));
        // Clears what an earlier record left behind; the fill loop below touches just the rows
        // that have points.
        for (int c = 1; c < GRD_LossMultiplier.cols(); ++c) GRD_LossMultiplier.setTextMatrix(r, c, "");
    }
    CMB_MultiplierDiameterUnits.setListIndex(-1);
    if (!set) return;
    if (CommonStrings::IsStringDefined(set->XUnits)) SelectText(CMB_MultiplierDiameterUnits, set->XUnits);
    for (int i = 1; i <= points; ++i) {
        GRD_LossMultiplier.setTextMatrix(i, 1, cellText(set->XValue(i)));
        // Column 1 is the diameter, so Y group y goes to column y + 1 and group 4 ends in column
        // 5.
        for (int y = 1; y <= std::min<int>(4, set->NumYGroups()) && y + 1 < GRD_LossMultiplier.cols(); ++y)
            GRD_LossMultiplier.setTextMatrix(i, y + 1, cellText(set->YValue(i, y)));
    }
}

void ElbowForm::CollectLossMultipliers() {
    CJctElbow& e = elbow();
    // The old points go first, because the loop below adds rows and does not replace them.
    e.ClearAllLossMultipliers(false);
    if (CRawDataSet* set = e.LossMultipliers())
        set->XUnits =
            CMB_MultiplierDiameterUnits.listIndex() < 0 ? std::string("None") : CMB_MultiplierDiameterUnits.text();
    for (int r = 1; r < GRD_LossMultiplier.rows(); ++r) {
        const std::string diameter = TextBasics::trimmed(GRD_LossMultiplier.textMatrix(r, 1));
        // A row without a numeric diameter is skipped with its multipliers. A blank row in the
        // middle does not end the table; the rows after it are still read.
        if (diameter.empty() || !CommonNumbers::isNumericText(diameter)) continue;
        e.AddLossMultiplier(CommonNumbers::ParseSingle(diameter), cellValue(GRD_LossMultiplier, r, 2),
                            cellValue(GRD_LossMultiplier, r, 3), cellValue(GRD_LossMultiplier, r, 4),
                            cellValue(GRD_LossMultiplier, r, 5));
    }
    e.SetLossMultDiamUnitFactor();
}

void ElbowForm::GRD_LossMultiplier_ValidateEdit(EventArgs& e) {
    const std::string text = TextBasics::trimmed(GRD_LossMultiplier.editText());
    // Empty text is accepted, so that a cell can be cleared.
    if (text.empty()) return;
    if (!CommonNumbers::isNumericText(text)) {
        MsgBox(std::string("Only real numbers are allowed.") + " Please enter a new value.", vbExclamation);
        e.cancel = true;
        return;
    }
    // The range checks work on a text box and not on a grid cell, so the typed text is copied into
    // the hidden TXT_Check for them.
    TXT_Check.setText(text);
    bool failed = false;
    const std::string header = GRD_LossMultiplier.textMatrix(0, e.col);
    switch (e.col) {
    // Uses the unit chosen for the diameter column; 0 is accepted and -1 is refused.
    case 1: failed = multiplierDiameter.refused(); break;
    case 2:
    case 4: failed = CommonControls::ValidateNumericTextRange(TXT_Check, "Multiplier", 0, 0, 0, 2); break;
    case 3: failed = CommonControls::ValidateNumericTextRange(TXT_Check, header, 0, 0, 0, 2); break;
    case 5: failed = CommonControls::ValidateNumericTextRange(TXT_Check, header, 0, 1, 0, 2); break;
    default: break;
    }
    // Cancelling keeps the cell in edit with the refused text.
    if (failed) e.cancel = true;
}

void ElbowForm::ShowConstraints() {
    CJctElbow& e = elbow();
    LST_Constraints.Clear();
    for (int16_t i = 1; i <= e.NumConstraints(); ++i) {
        LST_Constraints.AddItem(e.ConstraintName(i));
        // Each stored constraint is shown as selected. CollectConstraints keeps selected entries
        // only, so deselecting one removes it from the junction on OK.
        LST_Constraints.setSelected(LST_Constraints.listCount() - 1, true);
    }
    const bool any = LST_Constraints.listCount() > 0;
    for (int i : BTN_SelectConstraint.indexes()) BTN_SelectConstraint[i].setEnabled(any);
}

void ElbowForm::CollectConstraints() {
    CJctElbow& e = elbow();
    // Cleared first, because this runs from both KeepDialogDataAfterCustom and CollectJctData and
    // must not add the same names twice.
    e.ClearConstraints();
    for (int i = 0; i < LST_Constraints.listCount(); ++i)
        if (LST_Constraints.selected(i)) e.AddConstraint(LST_Constraints.list(i));
}

// --- show, check, collect ---

void ElbowForm::ShowJctData() {
    // The earlier state is kept and restored at the end, so a call made during a longer load does
    // not end that load's quiet phase.
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctElbow& e = elbow();
    // ShowConnectedPipes can disable these types but never enables them, so they are reset before
    // it runs.
    for (int t : {kSmooth, kStandard, kMitre}) OPT_Type[t].setEnabled(true);
    // Index 0 is the template, which has no connected pipes.
    if (CurrentJctIndex > 0) ShowConnectedPipes();
    LBL_Angle.setEnabled(true);
    LBL_Degree.setEnabled(true);
    TXT_Angle.setEnabled(true);
    TXT_Loss.setText("");
    TXT_RestrictedArea.setText("");
    ShowCustomName();
    const int16_t type = e.ElbowType();
    SelectOption(OPT_Type, type);
    // A stored type without an option button is not passed to the click handler, where it would
    // fall into the user case.
    if (OPT_Type.exists(type)) OPT_Type_Click(type);
    if (e.Angle() == 90 || e.Angle() == 0) {
        SelectOption(OPT_Angle, 0);
        OPT_Angle_Click(0);
    } else {
        // The text goes in before the click handler runs: for a standard elbow the handler
        // replaces it with 45, for the other types it leaves it alone.
        TXT_Angle.setText(CommonNumbers::textOfSingle(e.Angle()));
        SelectOption(OPT_Angle, 1);
        OPT_Angle_Click(1);
    }
    // The type's factor was found before the angle was shown.
    if (OPT_Type[kStandard].value() || OPT_Type[kMitre].value()) UpdateStandardLoss();
    // A negative stored factor means none was given, and the box stays empty. CollectJctData
    // writes -1 for an empty box in turn.
    if (OPT_Type[kElbowFormUser].value() && e.LossValueUser() >= 0)
        TXT_Loss.setText(CommonNumbers::textOfSingle(e.LossValueUser()));
    TXT_R_D.setText("");
    if (OPT_Type[kSmooth].value() && e.R_D() > 0) {
        TXT_R_D.setText(CommonNumbers::textOfSingle(e.R_D()));
        // Checks the stored ratio and computes the factor, which the type click above has left
        // empty.
        TXT_R_D_LostFocus();
    } else if (!OPT_Type[kSmooth].value()) {
        e.R_D(-1);
    }
    ShowLossMultipliers();
    ShowBaseArea();
    ShowRestrictedArea();
    ShowConstraints();
    // Goes straight to JunctionForm; the base and restricted areas have been shown by the calls
    // above.
    JunctionForm::ShowJctData();
    UpdateOptimizeTabIcon(CostOptionShown());
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

// The checks do not stop at the first failure, since |= still evaluates its right side. The user
// gets each refusal in one pass, and the dialog stays open if any of them failed.
bool ElbowForm::ValidateForm() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        // An emptied number is restored from the junction and not refused.
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    failed |= restrictedArea.refused();
    failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    Junction::ValidateInitialPressureText(*this, failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    // Checks again what leaving the box has already checked, because the user may have closed the
    // message and pressed OK with the entry unchanged.
    if (!TXT_Angle_LostFocus()) failed = true;
    // The enabled test matters: TXT_R_D_LostFocus empties TXT_Loss first, which would wipe out a
    // factor typed for the user type.
    if (TXT_R_D.enabled() && !TXT_R_D_LostFocus()) failed = true;
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    return !failed;
}

void ElbowForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctElbow& e = elbow();
    e.ElbowType(static_cast<int16_t>(TypeIndex()));
    // With the right-angle option the box is empty and would read as 0, so 90 is written directly.
    e.Angle(OPT_Angle[0].value() ? 90.0f : numberOf(TXT_Angle));
    e.R_D(numberOf(TXT_R_D));
    // Stored for the computed types as well. An empty box becomes -1, so that it is not mistaken
    // for a loss of 0.
    e.LossValueUser(TextBasics::trimmed(TXT_Loss.text()).empty() ? -1.0f : numberOf(TXT_Loss));
    CollectRestrictedArea();
    CollectBaseArea();
    CollectLossMultipliers();
    CollectConstraints();
    const int option = SelectedIndex(OPT_IncludeCost);
    // Option 1 is stored as 2 and option 2 as 3; with nothing selected the flag is 0.
    e.OptimizeFlag = option >= 0 ? kOptimizeFlags[option] : int16_t{0};
    DetachChangedCustomData();
}

void ElbowForm::KeepDialogDataAfterCustom() {
    customSnapshot_ = CustomSnapshot();
    // The constraints selected in the dialog replace those in the record.
    CollectConstraints();
}

// Lights the inputs the chosen type depends on: r/D for a smooth bend, the loss factor for the
// user type, and the basis area for a computed type when it is not known. With on false the same
// lines restore the normal colours.
void ElbowForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    const int32_t fill = on ? lit : vbWindowBackground;
    const bool user = OPT_Type[kElbowFormUser].value();
    TXT_R_D.setBackColor(on && OPT_Type[kSmooth].value() ? lit : vbWindowBackground);
    TXT_Loss.setBackColor(on && user ? lit : vbWindowBackground);
    const std::string baseArea = LBL_BaseArea.caption();
    // A caption that is not a number counts as no area, just like 0.
    const bool noArea = !CommonNumbers::isNumericText(baseArea) || CommonNumbers::ParseSingle(baseArea) == 0;
    LBL_BaseArea.setBackColor(on && !user && noArea ? lit : vbButtonFace);
    // A disabled box stays grey even while the highlight is on.
    if (TXT_UserBaseArea.enabled()) TXT_UserBaseArea.setBackColor(fill);
    else TXT_UserBaseArea.setBackColor(vbButtonFace);
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setBackColor(on ? lit : vbButtonFace);
    TXT_Elevation.setBackColor(fill);
}

// The comparison is by text: anything other than exactly 1 marks the tab.
void ElbowForm::RefreshOptionalTabMark() { MarkTab("Optional", TXT_DesignFactorJct.text() != "1", "IMG_Optional"); }

void ElbowForm::AfterTabChange() {
    // The pictures lie above the tab control: they show with the model tab only.
    if (TAB_Specs.currentTab() == 0) ShowBendPicture();
    else HideBendPictures();
    RefreshOptionalTabMark();
}
