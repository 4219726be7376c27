/*
 * Runs the dialog that edits a tee or wye: its geometry, loss model, branch angle, and the order
 * of its pipes as legs a, b and c. ShowJctData copies the record into the controls while Loading
 * is on, the handlers then change the controls and rotation_, and CollectJctData writes them back.
 * DrawArrangement turns rotation_ and the chosen geometry into at most one picture and three
 * placed pipe lists, so a change to either has to end in a call to it. The tag of a pipe list
 * remembers its last choice, which lets CMB_Pipes_Click swap two legs.
 */
#include "ui/dialogs/junction/TeeWyeForm.h"

#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"

#include "files/Model.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/pipes/CPipe.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kTeeWyeLayout{"TeeWyeForm",
                                       "Tee/Wye Specifications",
                                       7,
                                       {"  Tee/Wye Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ",
                                        "  &Status  "},
                                       552};

// Slots around the picture: 0 top, 1 right, 2 bottom, 3 left; at rotation 0 leg a is on the left, b on the right,
// c at the bottom, and each quarter turn moves every leg one slot on clockwise.
constexpr int kLegSlotAtRotation0[] = {3, 1, 2};
// Twips, indexed by slot and not by leg. The label width is worked out from the two left tables,
// so a list has to stand more than 15 to the right of its label: slot 0 gives 2145 - 1950 - 15 =
// 180.
constexpr int kLabelLeft[] = {1950, 3400, 1950, 480};
constexpr int kLabelTop[] = {300, 1170, 1950, 1170};
constexpr int kComboLeft[] = {2145, 3595, 2145, 720};
constexpr int kComboTop[] = {240, 1110, 1890, 1110};

// In C++ the remainder of a negative number is not positive, so 4 is added before the second
// remainder: -1 stays -1, becomes 3 and remains 3, while 5 goes to 1, 5 and 1 again. The result
// can index a table of four.
int wrapRotation(int rotation) { return ((rotation % 4) + 4) % 4; }

}  // namespace

int TeeWyeForm::ArrangementLabelLeft(int slot) { return kLabelLeft[wrapRotation(slot)]; }
int TeeWyeForm::ArrangementLabelTop(int slot) { return kLabelTop[wrapRotation(slot)]; }
int TeeWyeForm::ArrangementComboLeft(int slot) { return kComboLeft[wrapRotation(slot)]; }
int TeeWyeForm::ArrangementComboTop(int slot) { return kComboTop[wrapRotation(slot)]; }
// The leg is used as an index unwrapped and has to be 0 to 2, while the rotation may be any whole
// number. Leg c at rotation 3 gives (2 + 3) % 4 = 1, the slot on the right.
int TeeWyeForm::LegSlot(int leg, int rotation) { return (kLegSlotAtRotation0[leg] + wrapRotation(rotation)) % 4; }

TeeWyeForm::TeeWyeForm(Model model) : JunctionForm(model, kTeeWyeLayout) {
    FRM_Type.setCaption("Type");
    FRM_Type.setContainer(&FRM_TabFolder[0]);
    OPT_Type[0].setCaption("Tee (Sharp, straight &run, Aa = Ab, Aa >= Ac)");
    OPT_Type[1].setCaption("Tee (R&ounded, straight run, Aa = Ab, Aa >= Ac)");
    OPT_Type[2].setCaption("Tee (Area Chan&ge, Ab = Aa + Ac)");
    OPT_Type[3].setCaption("Symmetrical &Wye (Aa + Ab = Ac)");
    for (int i : OPT_Type.indexes()) {
        OPT_Type[i].setContainer(&FRM_Type);
        // The picture is redrawn whatever the Loading state, but the custom component choice is
        // cleared just for an edit, because filling the form from a record must not undo it.
        OPT_Type[i].on(Event::Click, [this](EventArgs&) {
            DrawArrangement();
            if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
        });
    }
    FRM_LossType.setCaption("Loss Model");
    FRM_LossType.setContainer(&FRM_TabFolder[0]);
    OPT_LossType[1].setCaption("&Detailed");
    OPT_LossType[2].setCaption("&Simple (no loss)");
    // The options are numbered 1 and 2, the same values LossType holds, so option and record need
    // no shift between them.
    for (int i : OPT_LossType.indexes()) {
        OPT_LossType[i].setContainer(&FRM_LossType);
        OPT_LossType[i].on(Event::Click, [this](EventArgs&) {
            if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
        });
    }
    LBL_Angle.setCaption("A&ngle:");
    LBL_Degree.setCaption("Degrees (15-165)");
    TXT_Angle.setText("90");
    for (Control* c : std::initializer_list<Control*>{&LBL_Angle, &TXT_Angle, &LBL_Degree})
        c->setContainer(&FRM_TabFolder[0]);
    TXT_Angle.on(Event::Change, [this](EventArgs&) {
        if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    });
    // The arrangement frame takes the place of the connected-pipe labels.
    FRM_Pipes.setCaption("Arrang&ement");
    FRM_Pipes.setContainer(&FRM_TabFolder[0]);
    for (Control* c : std::initializer_list<Control*>{&LBL_UpstreamPipe, &LBL_DownstreamPipe, &LBL_ConnectedPipe[0],
                                                       &LBL_ConnectedPipe[1]})
        c->setVisible(false);
    CHK_SyncArrangement.setCaption("&Keep Arrangment in Sync With Icon");
    BTN_Left.setCaption("<< Rotate &Left");
    BTN_Right.setCaption("Rotate &Right >>");
    LBL_Message.setCaption("Note: Arrange pipes and set angle with respect to the image. Image rotation is for "
                           "convenience only and has no effect on results. ");
    for (Control* c : std::initializer_list<Control*>{&CHK_SyncArrangement, &BTN_Left, &BTN_Right, &LBL_Message})
        c->setContainer(&FRM_Pipes);
    static const char* const kLegs[] = {"a:", "b:", "c:"};
    for (int i : LBL_Pipes.indexes()) {
        LBL_Pipes[i].setCaption(kLegs[i]);
        LBL_Pipes[i].setContainer(&FRM_Pipes);
        CMB_Pipes[i].setContainer(&FRM_Pipes);
        // The index is captured by value because the handler outlives the loop that makes it.
        CMB_Pipes[i].on(Event::Click, [this, i](EventArgs&) { CMB_Pipes_Click(i); });
        LBL_Pipes[i].on(Event::DblClick, [this, i](EventArgs&) {
            const int16_t number = ListPipeNumber(i);
            if (number == 0) return;
            JumpToJctIndex = 0;
            // The lookup goes through the form's own model, since the same pipe number can lie at
            // another position in a second one.
            JumpToPipeIndex = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), number);
            BTN_Jump_Click();
        });
        LBL_Pipes[i].on(Event::MouseDown, [this, i](EventArgs& e) {
            const int16_t number = ListPipeNumber(i);
            const int16_t pipe = number != 0 ? WORKMOD::PipeIndexByNumberIn(model_.PipeList(), number) : int16_t{0};
            // An empty list gives number 0 and so pipe 0; the popup is shown for a positive index
            // alone.
            if (e.button == vbRightButton && pipe > 0) DialogLinks::workspace().ShowPipePopupData(pipe, LBL_Pipes[i]);
        });
        LBL_Pipes[i].on(Event::MouseUp, [](EventArgs& e) {
            if (e.button == vbRightButton) DialogLinks::workspace().HidePipePopupData();
        });
    }
    // There is one picture for each pair of rotation and geometry, sixteen in all. They start
    // hidden, and DrawArrangement reveals the one that applies.
    for (auto* pictures : {&IMG_Tee_0, &IMG_Tee_90, &IMG_Tee_180, &IMG_Tee_270})
        for (int i : pictures->indexes()) {
            (*pictures)[i].setContainer(&FRM_Pipes);
            (*pictures)[i].setVisible(false);
        }
    BTN_Left.on(Event::Click, [this](EventArgs&) { Rotate(-1); });
    BTN_Right.on(Event::Click, [this](EventArgs&) { Rotate(1); });
    CHK_SyncArrangement.on(Event::Click, [this](EventArgs&) { CHK_SyncArrangement_Click(); });
}

// The cast is to a reference, so a type object that is not a CJctTeeWye raises std::bad_cast here
// rather than giving a null pointer.
CJctTeeWye& TeeWyeForm::tee() const { return dynamic_cast<CJctTeeWye&>(TypeObject()); }

// Reads the number from the shown text without its leading P, so it comes back unsigned: P7 gives
// 7 even where the item's data is -7. Text of fewer than two characters, as when nothing is
// chosen, gives 0, which the callers take as no pipe.
int16_t TeeWyeForm::ListPipeNumber(int list) {
    const std::string text = CMB_Pipes[list].text();
    return text.size() > 1 ? CommonNumbers::ParseInteger(text.substr(1)) : int16_t{0};
}

// --- the arrangement ---

void TeeWyeForm::DrawArrangement() {
    // The order follows the quarter turns, so that the wrapped rotation can serve as the index.
    ControlArray<Image>* pictures[] = {&IMG_Tee_0, &IMG_Tee_90, &IMG_Tee_180, &IMG_Tee_270};
    for (int leg : LBL_Pipes.indexes()) {
        LBL_Pipes[leg].setVisible(false);
        CMB_Pipes[leg].setVisible(false);
    }
    for (auto* set : pictures)
        for (int i : set->indexes()) (*set)[i].setVisible(false);
    const int type = SelectedIndex(OPT_Type);
    // With no geometry chosen the index is -1 and no picture appears, but the legs are still
    // placed below.
    if (type >= 0) (*pictures[wrapRotation(rotation_)])[type].setVisible(true);
    for (int leg : LBL_Pipes.indexes()) {
        const int slot = LegSlot(leg, rotation_);
        // The leg's letter fills the room up to its list, which is as wide as a pipe's number and name need.
        LBL_Pipes[leg].Move(ArrangementLabelLeft(slot), ArrangementLabelTop(slot),
                            ArrangementComboLeft(slot) - ArrangementLabelLeft(slot) - 15, 255);
        CMB_Pipes[leg].Move(ArrangementComboLeft(slot), ArrangementComboTop(slot), 1200, 345);
        LBL_Pipes[leg].setVisible(true);
        CMB_Pipes[leg].setVisible(true);
    }
}

void TeeWyeForm::Rotate(int step) {
    // Turning by hand ends the tie to the icon. CHK_SyncArrangement_Click ignores an unticked box,
    // so clearing it cannot pull rotation_ back to the icon's value.
    CHK_SyncArrangement.setValue(vbUnchecked);
    rotation_ = wrapRotation(rotation_ + step);
    DrawArrangement();
}

void TeeWyeForm::CHK_SyncArrangement_Click() {
    // Unticking keeps the rotation on view; ticking takes over the icon's at once.
    if (CHK_SyncArrangement.value() != vbChecked) return;
    rotation_ = wrapRotation(FormJctObj->IconRotation);
    DrawArrangement();
}

void TeeWyeForm::CMB_Pipes_Click(int list) {
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    const int now = CMB_Pipes[list].listIndex();
    // The control already reports the new choice, so the former one has to come from the tag. With
    // P6, P7 and P8 showing, choosing P6 in list 1 gives now = 0 and previous = 1, and list 0
    // moves on to index 1, P7.
    const std::string& before = CMB_Pipes[list].tag();
    // An empty tag means this list had no choice yet; the list that gives up its pipe then ends
    // with none as well.
    const int previous = before.empty() ? -1 : CommonNumbers::ParseInteger(before);
    // The lists that showed the chosen pipe take the one this list showed: no pipe is named twice.
    for (int other : CMB_Pipes.indexes())
        if (other != list && now >= 0 && CMB_Pipes[other].listIndex() == now) {
            CMB_Pipes[other].setListIndex(previous);
            // The tag moves with the index, or the next swap that starts from this list would hand
            // over an outdated pipe.
            CMB_Pipes[other].setTag(std::to_string(previous));
        }
    CMB_Pipes[list].setTag(std::to_string(now));
}

// --- show, check, collect ---

void TeeWyeForm::ShowJctData() {
    // The former state is put back at the end, so that a call made within a longer load does not
    // end that load early.
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctTeeWye& t = tee();
    ShowCustomName();
    for (int list : CMB_Pipes.indexes()) {
        CMB_Pipes[list].Clear();
        CMB_Pipes[list].setTag("");
    }
    if (CurrentJctIndex > 0) {
        // A leg list exists for three pipes at most. With two pipes count is 2, and list 2 offers
        // both but starts without a choice.
        const int16_t count = std::min<int16_t>(3, FormJctObj->NumberOfPipes());
        for (int list : CMB_Pipes.indexes())
            for (int16_t p = 1; p <= count; ++p) {
                const int16_t number = FormJctObj->PipeNumber(p);
                CMB_Pipes[list].AddItem("P" + std::to_string(std::abs(number)));
                // The text drops the sign but the data keeps it, because CollectJctData passes the
                // signed number on to SetPipeOrder.
                CMB_Pipes[list].setItemData(CMB_Pipes[list].newIndex(), number);
            }
        for (int list : CMB_Pipes.indexes())
            if (list < count) {
                // The junction's pipe order is the leg order: its first pipe is leg a, its second
                // b, its third c.
                CMB_Pipes[list].setListIndex(list);
                CMB_Pipes[list].setTag(std::to_string(list));
            }
    }
    // A negative Rotation means that the arrangement follows the icon; other values are a rotation
    // of its own. CollectJctData stores -1 for the ticked box to match.
    if (t.Rotation < 0) {
        rotation_ = wrapRotation(FormJctObj->IconRotation);
        CHK_SyncArrangement.setValue(vbChecked);
    } else {
        rotation_ = wrapRotation(t.Rotation);
        CHK_SyncArrangement.setValue(vbUnchecked);
    }
    SelectOption(OPT_LossType, t.LossType);
    SelectOption(OPT_Type, t.TYType);
    DrawArrangement();
    TXT_Angle.setText(std::to_string(t.Angle));
    JunctionForm::ShowJctData();
    SetLoading(wasLoading);
}

bool TeeWyeForm::ValidateForm() {
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        // An emptied number is filled in again from the model junction instead of being refused.
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    // The |= operator evaluates its right side even after a failure, so the remaining fields are
    // still checked.
    failed |= CommonControls::ValidateNumericTextRange(TXT_Angle, "Pipe Angle", 15, 0, 165, 0);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    return !failed;
}

void TeeWyeForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctTeeWye& t = tee();
    // With no option chosen this stores -1, which ShowJctData shows again as no choice.
    t.TYType = static_cast<int16_t>(SelectedIndex(OPT_Type));
    t.Rotation = CHK_SyncArrangement.value() == vbChecked ? int16_t{-1} : static_cast<int16_t>(rotation_);
    // The range is tested before rounding, and an angle outside 15 to 165 becomes 90. For example
    // 45.6 is stored as 46, and 46.5 as 46 too.
    const double angle = CommonNumbers::ParseDouble(TextBasics::trimmed(TXT_Angle.text()));
    // Halves go to the even degree.
    t.Angle = angle < 15 || angle > 165 ? int16_t{90} : static_cast<int16_t>(std::nearbyint(angle));
    // Index 0 is the template, which has no pipes to put in order.
    if (CurrentJctIndex > 0) {
        int16_t legs[3] = {0, 0, 0};
        for (int list : CMB_Pipes.indexes()) {
            const int at = CMB_Pipes[list].listIndex();
            legs[list] = at >= 0 ? static_cast<int16_t>(CMB_Pipes[list].itemData(at)) : int16_t{0};
        }
        // A leg without a pipe would make the junction lose its connections.
        if (legs[0] != 0 && legs[1] != 0 && legs[2] != 0) t.SetPipeOrder(*FormJctObj, legs[0], legs[1], legs[2]);
    }
    t.LossType = static_cast<int16_t>(SelectedIndex(OPT_LossType));
    CollectOptimizeFlag();
}

void TeeWyeForm::PaintHighlight(bool on) {
    const int32_t fill = on ? Junction::GetHighlightBackColor() : vbWindowBackground;
    TXT_Elevation.setBackColor(fill);
    TXT_Angle.setBackColor(fill);
}

// The comparison is made on the text, so the condition is false for exactly 1 and true for any
// other entry.
void TeeWyeForm::RefreshOptionalTabMark() { MarkTab("Optional", TXT_DesignFactorJct.text() != "1", "IMG_Optional"); }
