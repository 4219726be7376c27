// The check list window.
#include "ui/shell/CheckListForm.h"

#include "files/FilesState.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/ui/Screen.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"

using namespace platform::ui;

namespace {

constexpr const char* kItemCaptions[] = {"&Specify Solution Control",        "Specify &Output Control",
                                         "Specify System &Properties",       "&Define All Pipes and Junctions",
                                         "Specify Optimi&zation Control",    "Specify &Transient Control",
                                         "S&pecify Cost Settings"};
constexpr const char* kItemProcedures[] = {"MNU_AnalysisSolution",         "MNU_AnalysisOutput",  "MNU_AnalysisFluid",
                                           "MNU_ViewUndefined",            "MNU_AnalysisOptimization",
                                           "MNU_AnalysisTransientControl", "MNU_AnalysisOptimization"};
// The five items shown stand one under the other in the window's normal height; the two never shown share the
// last row, which the item of the pipes and junctions takes when the window is loaded.
constexpr int kRowHeight = 330;
constexpr int kFirstRowTop = 120;
constexpr int kRowOf[] = {0, 1, 2, 3, 3, 4, 4};
// An item's button is as wide as the theme's least button with its "..." caption; the buttons of the window stand
// beside them.
constexpr int kOpenWidth = 750;
constexpr int kButtonsLeft = 3840 + kOpenWidth + 120;
constexpr int kWidth = kButtonsLeft + 1215 + 120;
constexpr int32_t kCheckListFormShowObjectStatusTool = 1211;
constexpr int16_t kTransientItem = 5;
constexpr int16_t kCostItem = 6;
constexpr int kNoteHeight = 900;
constexpr int32_t kHelpTopic = 506;

}  // namespace

CheckListForm::CheckListForm(Model model) : Form("CheckListForm", "Checklist"), model_(model) {
    for (int16_t i = 0; i < SHELL::kCheckListItems; ++i) {
        const int top = kFirstRowTop + kRowOf[i] * kRowHeight;
        IMG_Check[i].Move(240, top + 30, 240, 240);
        LBL_Check[i].setCaption(kItemCaptions[i]);
        LBL_Check[i].Move(600, top + 30, 3135, 255);
        BTN_Open[i].setCaption("...");
        BTN_Open[i].Move(3840, top, kOpenWidth, 300);
        IMG_Check[i].on(Event::DblClick, [this, i](EventArgs&) { OpenItem(i); });
        LBL_Check[i].on(Event::DblClick, [this, i](EventArgs&) { OpenItem(i); });
        BTN_Open[i].on(Event::Click, [this, i](EventArgs&) { OpenItem(i); });
    }
    IMG_CheckOn.setPicture("CheckOn");
    IMG_CheckOff.setPicture("CheckOff");
    IMG_CheckDisabled.setPicture("CheckDisabled");
    for (Image* image : {&IMG_CheckOn, &IMG_CheckOff, &IMG_CheckDisabled}) image->setVisible(false);
    LBL_NotDefined.setCaption(
        "This model cannot be run until the open checklist items shown above are completed. See Help for more "
        "information.");
    LBL_NotDefined.setWordWrap(true);
    LBL_TransientSource.setCaption(
        "An extended-time model takes its settings from the Transient Control preferences of the settings file "
        "([TRANSIENT CONTROL]); the built-in defaults have no stop time.");
    LBL_TransientSource.setWordWrap(true);
    LBL_TransientSource.setVisible(false);
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    // The buttons beside the items: below them there is room only when the explanation is shown.
    BTN_Close.Move(kButtonsLeft, kFirstRowTop, 1215, 375);
    BTN_Help.Move(kButtonsLeft, kFirstRowTop + 480, 1215, 375);
    setWidth(kWidth + (width() - scaleWidth()));
    setHeight(kNormalHeight);
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) {
        if (BTN_Close.enabled() && BTN_Close.visible()) BTN_Close.SetFocus();
    });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) {
        DIALOG::ShowHelpTopic(kHelpTopic);
        if (BTN_Close.enabled() && BTN_Close.visible()) BTN_Close.SetFocus();
    });
}

void CheckListForm::Form_Load() {
    screen().setMousePointer(vbDefault);
    // Transient control and cost settings are not asked of a model here.
    for (int16_t hidden : {5, 6}) {
        LBL_Check[hidden].setVisible(false);
        IMG_Check[hidden].setVisible(false);
        BTN_Open[hidden].setVisible(false);
    }
    IMG_Check[3].setTop(IMG_Check[6].top());
    LBL_Check[3].setTop(LBL_Check[6].top());
    BTN_Open[3].setTop(BTN_Open[6].top());
    LBL_NotDefined.Move(240, IMG_Check[3].top() + 465, kWidth - 360, 735);
    LBL_NotDefined.setVisible(false);
    extraHeight_ = 0;
    const MDI_Form* main = SHELL::MainWindow();
    if (model_.Files().AnalysisType == 0 && main != nullptr && main->CheckList_Status(kTransientItem) == 0)
        showOpenTransientItem();
    if (main != nullptr && main->CheckList_Status(kCostItem) == 0) showOpenCostItem();
    setHeight(kNormalHeight + extraHeight_);
    CommonControls::CenterFormUpperThird(*this);
    RefreshImages();
}

// A model read with an extended-time analysis counts the item, which no window of the program completes: hidden,
// it would leave the model refused with every item it shows ticked. It is shown open, without a button to open
// nothing, and its note says what completes it.
void CheckListForm::showOpenTransientItem() {
    const int top = kFirstRowTop + 5 * kRowHeight;
    IMG_Check[kTransientItem].Move(240, top + 30, 240, 240);
    LBL_Check[kTransientItem].Move(600, top + 30, 3135, 255);
    IMG_Check[kTransientItem].setVisible(true);
    LBL_Check[kTransientItem].setVisible(true);
    LBL_TransientSource.Move(600, top + 330, kWidth - 720, kNoteHeight);
    LBL_TransientSource.setVisible(true);
    extraHeight_ = kRowHeight + kNoteHeight;
    LBL_NotDefined.setTop(LBL_NotDefined.top() + extraHeight_);
}

// The cost settings count as an item whenever costs are asked for: hidden while open, the window would say items
// are open with every item it shows ticked. Shown open below the others, with its button.
void CheckListForm::showOpenCostItem() {
    const int top = kFirstRowTop + 5 * kRowHeight + extraHeight_;
    IMG_Check[kCostItem].Move(240, top + 30, 240, 240);
    LBL_Check[kCostItem].Move(600, top + 30, 3135, 255);
    BTN_Open[kCostItem].Move(3840, top, kOpenWidth, 300);
    for (Control* control : {static_cast<Control*>(&IMG_Check[kCostItem]), static_cast<Control*>(&LBL_Check[kCostItem]),
                             static_cast<Control*>(&BTN_Open[kCostItem])})
        control->setVisible(true);
    extraHeight_ += kRowHeight;
    LBL_NotDefined.setTop(LBL_NotDefined.top() + kRowHeight);
}

void CheckListForm::ModelNotReadyHeight() {
    LBL_NotDefined.setVisible(true);
    setHeight(kNotReadyHeight + extraHeight_);
}

void CheckListForm::RefreshImages() {
    const MDI_Form* main = SHELL::MainWindow();
    for (int16_t i = 0; i < SHELL::kCheckListItems; ++i) {
        const bool done = main != nullptr && main->CheckList_Status(i) == -1;
        const Image& shown = !IMG_Check[i].enabled() ? IMG_CheckDisabled : done ? IMG_CheckOn : IMG_CheckOff;
        IMG_Check[i].setPicture(shown.picture());
    }
}

void CheckListForm::OpenItem(int16_t item) {
    if (item < 0 || item >= SHELL::kCheckListItems) return;
    screen().setMousePointer(vbHourglass);
    MDI_Form* main = SHELL::MainWindow();
    if (main != nullptr) {
        // The undefined objects are listed with their status shown on the workspace.
        if (item == 3 && PRIMARY::IsToolChecked(kCheckListFormShowObjectStatusTool) == 0) WORKMOD::RefreshObjectStatus(model_, 0);
        main->RunProcedure(kItemProcedures[item], 0, 0);
    }
    RefreshImages();
    screen().setMousePointer(vbDefault);
}
