/*
 * Edits one junction through a working copy, so that cancelling leaves the typed entries behind.
 * LoadForm fills FormJctObj from the model junction at CurrentJctIndex, ShowJctData puts it into
 * the controls, CollectJctData reads the controls back into it, and AcceptForm checks it and
 * writes it to the model for both OK and Jump. Slot 0 of the junction list is a scratch place for
 * dialogs that have no model junction and for the copy and cost dialogs. While loading_ is set,
 * the combo handlers ignore selections made by code.
 */
#include "ui/dialogs/junction/JunctionForm.h"

#include "files/settings/SettingsState.h"
#include "platform/ui/Layout.h"

#include "ui/common/DialogLinks.h"
#include "ui/common/JctSameAsChooser.h"
#include "ui/common/Junction.h"
#include "units/controls/NumberWithUnits.h"

#include "files/settings/OptionSections.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/OptimizationObjectiveLink.h"
#include "model/pipes/Preferences.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

#include "platform/Events.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

constexpr int kKeyF5 = 116;
// Cost option 0, 1, 2 as the type object's OptimizeFlag.
constexpr int16_t kJunctionFormOptimizeFlags[] = {0, 2, 3};

// Tab captions carry access-key marks, so "Op&tional" must become "Optional" before it can be
// compared. The text is taken by value, and the caller's caption keeps its mark.
std::string withoutAmpersand(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

}  // namespace

// The order matters here: captions and containers first, then the page layouts, then the event
// handlers, and the frame layout last. Pages are found by caption, so a dialog whose layout has no
// such tab skips that block and leaves those controls unplaced.
JunctionForm::JunctionForm(Model model, const JunctionFormLayout& layout)
    : Form(layout.formName, layout.caption),
      TAB_Specs(this, "TAB_Specs", static_cast<int>(layout.tabs.size())),
      FRM_TabFolder(this, "FRM_TabFolder", {0}),
      model_(model),
      jctType_(layout.jctType),
      helpTopic_(layout.helpTopic) {
    // Folder 0 already exists from the initializer list, so loading starts at 1. A folder has the
    // same index as its tab, and the tab click handler and the page layouts count on that.
    for (int t = 0; t < static_cast<int>(layout.tabs.size()); ++t) {
        if (t > 0) FRM_TabFolder.load(t).setVisible(true);
        TAB_Specs.setTabCaption(t, layout.tabs[static_cast<size_t>(t)]);
        TAB_Specs.placeOnTab(FRM_TabFolder[t], t);
    }
    LBL_JctNumber.setCaption("Num&ber:");
    LBL_Name.setCaption("Na&me:");
    FRM_Elevation.setCaption("Ele&vation");
    TXT_Elevation.setContainer(&FRM_Elevation);
    CMB_ElevationUnits.setContainer(&FRM_Elevation);
    LBL_UpstreamPipe.setCaption("Upstream Pipe:");
    LBL_DownstreamPipe.setCaption("Downstream Pipe:");
    for (Control* c : std::initializer_list<Control*>{&LBL_UpstreamPipe, &LBL_DownstreamPipe, &LBL_ConnectedPipe[0],
                                                       &LBL_ConnectedPipe[1]})
        c->setContainer(&FRM_Pipes);
    LBL_SameAs.setCaption("Copy Data From J&ct...");
    LBL_CustomList.setCaption("D&atabase List:");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_Jump.setCaption("&Jump...");
    LBL_ReadOnly.setCaption("READ-ONLY INFORMATION");
    LBL_ReadOnly.setVisible(false);

    // Compares without access marks, outer blanks or case, so "  &Notes " matches "Notes". The
    // result -1 makes the caller skip its block.
    auto findTab = [this](const std::string& caption) {
        for (int t = 0; t < TAB_Specs.tabs(); ++t)
            if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(withoutAmpersand(TAB_Specs.tab(t).caption)), caption))
                return t;
        return -1;
    };
    if (const int t = findTab("Optional"); t >= 0) {
        FRM_InitialHead.setCaption("Initial Guesses");
        FRM_Display.setCaption("Display on Workspace");
        CHK_DisplayNumber.setCaption("Junction Numb&er");
        CHK_DisplayName.setCaption("J&unction Name");
        FRM_Icon.setCaption("Workspace Icon");
        BTN_ChangeIcon.setCaption("Change &Icon...");
        CHK_DefaultIconSize.setCaption("Use &Workspace Default for Size");
        LBL_IconSize.setCaption("&Custom Icon Size:");
        FRM_Design.setCaption("Design Factor");
        TXT_DesignFactorJct.setText("1");
        for (Control* c : std::initializer_list<Control*>{&FRM_InitialHead, &FRM_Display, &FRM_Icon, &FRM_Design})
            c->setContainer(&FRM_TabFolder[t]);
        // Two boxes under one heading: each says which guess it holds.
        LBL_InitialPressure.setCaption("Initial Pressu&re:");
        LBL_InitialTemperature.setCaption("Initial &Temperature:");
        for (Control* c : std::initializer_list<Control*>{&LBL_InitialPressure, &TXT_InitialPressure, &CMB_InitialPressureUnits,
                                                           &LBL_InitialTemperature, &TXT_InitialTemperature,
                                                           &CMB_InitialTemperatureUnits})
            c->setContainer(&FRM_InitialHead);
        // A tank and an assigned pressure fix their own pressure: the solver takes no guess for them.
        FRM_InitialHead.setVisible(jctType_ != 2 && jctType_ != 4);
        CHK_DisplayNumber.setContainer(&FRM_Display);
        CHK_DisplayName.setContainer(&FRM_Display);
        for (Control* c : std::initializer_list<Control*>{&IMG_Icon, &BTN_ChangeIcon, &CHK_DefaultIconSize,
                                                           &LBL_IconSize, &CMB_IconSize})
            c->setContainer(&FRM_Icon);
        LBL_DesignFactorJct.setCaption("Junction &Friction Loss:");
        LBL_DesignFactorJct.setContainer(&FRM_Design);
        TXT_DesignFactorJct.setContainer(&FRM_Design);
        // A dead end and a separator have no friction of their own to scale.
        FRM_Design.setVisible(jctType_ != 11 && jctType_ != 26);
    }
    if (const int t = findTab("Optimization"); t >= 0) {
        FRM_Optimize.setCaption("Optimization");
        FRM_Optimize.setContainer(&FRM_TabFolder[t]);
        for (int i : OPT_IncludeCost.indexes()) OPT_IncludeCost[i].setContainer(&FRM_Optimize);
        for (Control* c : std::initializer_list<Control*>{&BTN_SetJctCost, &LBL_CostDBDesc, &LST_CostsInfo})
            c->setContainer(&FRM_TabFolder[t]);
    }
    OPT_IncludeCost[0].setCaption("Do Not Inclu&de Cost");
    OPT_IncludeCost[1].setCaption("Include Cost in Cost &Report Only");
    OPT_IncludeCost[2].setCaption("&Include Cost in Cost Report and Objective");
    BTN_SetJctCost.setCaption("Cost Application...");
    LBL_CostDBDesc.setCaption("Cost Information:");
    if (const int t = findTab("Notes"); t >= 0) {
        TXT_Notes.setContainer(&FRM_TabFolder[t]);
        BTN_ClearText.setContainer(&FRM_TabFolder[t]);
    }
    // Notes are kept with their line breaks: the box shows several lines, as the pipe's does.
    TXT_Notes.setMultiLine(true);
    BTN_ClearText.setCaption("Clear Te&xt");
    if (const int t = findTab("Status"); t >= 0) {
        LBL_Undefined.setContainer(&FRM_TabFolder[t]);
        LST_Undefined.setContainer(&FRM_TabFolder[t]);
        // The undefined items are whole sentences ("4)   Delta Pressure to Reopen"): the list is wide enough for them.
        pageLayouts_[t] = column({item(LBL_Undefined), item(LST_Undefined, 6000, 2400)});
    }
    LBL_Undefined.setCaption("Undefined Items:");

    on(Event::Initialize, [this](EventArgs&) { Form_Initialize(); });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    // With the preview on, the form sees a key before the control that has the focus, so F1, F2,
    // F5 and Ctrl+K work from inside a text box too.
    setKeyPreview(true);
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    on(Event::DblClick, [this](EventArgs&) { PressF2(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    BTN_Jump.on(Event::Click, [this](EventArgs&) { BTN_Jump_Click(); });
    TAB_Specs.on(Event::Click, [this](EventArgs& e) { TAB_Specs_Click(e.previous); });
    CMB_SameAs.on(Event::Click, [this](EventArgs&) { CMB_SameAs_Click(); });
    if (jctType_ != 11) {
        // Clearing the selection lets the same junction be picked again later. It is done under
        // loading_ so that CMB_SameAs_Click does not take the change for a choice, and the earlier
        // value is put back rather than false.
        CMB_SameAs.on(Event::LostFocus, [this](EventArgs&) {
            const bool wasLoading = loading_;
            loading_ = true;
            CMB_SameAs.setListIndex(-1);
            loading_ = wasLoading;
        });
        // The undefined items are there to be read, so a click takes the selection off again.
        LST_Undefined.on(Event::Click, [this](EventArgs&) {
            for (int i = 0; i < LST_Undefined.listCount(); ++i) LST_Undefined.setSelected(i, false);
        });
    }
    CMB_CustomList.on(Event::Click, [this](EventArgs&) { CMB_CustomList_Click(); });
    // FormJctObj is looked up at the click, not when the handler is attached: InitFormJct puts a
    // new object there when the dialog moves to another junction.
    BTN_ChangeIcon.on(Event::Click, [this](EventArgs&) { Junction::ChooseJctIcon(*this, *FormJctObj); });
    CHK_DefaultIconSize.on(Event::Click, [this](EventArgs&) { CHK_DefaultIconSize_Click(); });
    TXT_Notes.on(Event::LostFocus, [this](EventArgs&) { RefreshNotesTab(); });
    BTN_ClearText.on(Event::Click, [this](EventArgs&) {
        TXT_Notes.setText("");
        RefreshNotesTab();
    });
    for (int i : OPT_IncludeCost.indexes())
        OPT_IncludeCost[i].on(Event::Click, [this, i](EventArgs&) { OPT_IncludeCost_Click(i); });
    BTN_SetJctCost.on(Event::Click, [this](EventArgs&) { BTN_SetJctCost_Click(); });
    for (int i : LBL_ConnectedPipe.indexes()) {
        LBL_ConnectedPipe[i].setCaption("None");
        LBL_ConnectedPipe[i].on(Event::DblClick, [this, i](EventArgs&) { JumpToPipeLabel(i); });
        // The pipe's data shows while the right button is held: pressing it on a label with a pipe
        // opens the popup, and releasing it closes the popup. A label reading "None" gives index 0
        // and opens nothing.
        LBL_ConnectedPipe[i].on(Event::MouseDown, [this, i](EventArgs& e) {
            const int16_t pipe = LabelPipeIndex(i);
            if (e.button == vbRightButton && pipe > 0)
                DialogLinks::workspace().ShowPipePopupData(pipe, LBL_ConnectedPipe[i]);
        });
        LBL_ConnectedPipe[i].on(Event::MouseUp, [](EventArgs& e) {
            if (e.button == vbRightButton) DialogLinks::workspace().HidePipePopupData();
        });
    }
    // Comes after the Status page has stored its layout in pageLayouts_; called earlier, it would
    // lay that page out automatically. LayOutPage repeats the call when a page is added or
    // replaced.
    declareFrameLayout();
}

// A dialog's own page layouts stand in the folder frames of their tabs; the rest keep their order's layout.
void JunctionForm::declareFrameLayout() {
    // With no page layouts of its own, the tab control is laid out automatically as a whole. Once
    // one page has a layout, the vector needs an entry for every tab, in tab order, because
    // entries are matched by position; a tab without a folder gets an empty column to hold its
    // place. The stored node is copied, so the map can serve the next call.
    LayoutNode pages = automatic(TAB_Specs);
    if (!pageLayouts_.empty()) {
        std::vector<LayoutNode> each;
        for (int t = 0; t < TAB_Specs.tabs(); ++t) {
            const auto hand = pageLayouts_.find(t);
            if (hand != pageLayouts_.end()) each.push_back(column({grow(frame(FRM_TabFolder[t], {hand->second}))}));
            else if (FRM_TabFolder.exists(t)) each.push_back(column({automatic(FRM_TabFolder[t])}));
            else each.push_back(column({}));
        }
        pages = grow(tabs(TAB_Specs, std::move(each)));
    }
    DeclareFrameLayout(std::move(pages));
}

// Differs from declareFrameLayout by its first letter alone: that one prepares the tab part, this
// one sets the whole dialog around it.
void JunctionForm::DeclareFrameLayout(LayoutNode specs) {
    // The junction's number, name, elevation and pipes over the tabs, the closing buttons below.
    declareLayout(*this,
                  column({row({column({field(LBL_JctNumber, TXT_JctNumber), field(LBL_Name, CMB_Name)}),
                               frame(FRM_Elevation, {row({item(TXT_Elevation), item(CMB_ElevationUnits)})}),
                               frame(FRM_Pipes, {row({item(LBL_UpstreamPipe), item(LBL_ConnectedPipe[0], 1800, -1)}),
                                                 row({item(LBL_DownstreamPipe), item(LBL_ConnectedPipe[1], 1800, -1)})}),
                               column({field(LBL_SameAs, CMB_SameAs), field(LBL_CustomList, CMB_CustomList)})}),
                          std::move(specs),
                          row({item(BTN_Jump), item(LBL_ReadOnly), buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})})}));
}

// A second call for the same tab replaces the first layout, and the whole dialog is declared anew,
// since the pages are part of one layout tree.
void JunctionForm::LayOutPage(int tab, LayoutNode content) {
    pageLayouts_[tab] = std::move(content);
    declareFrameLayout();
}

JunctionForm::~JunctionForm() = default;

// --- what the opener sets ---

void JunctionForm::FormUsage(int32_t usage) {
    // LoadForm reads the usage to choose its source and the read-only state, so it has to be set
    // before the form loads. The Status tab is hidden for the global template and is not shown
    // again by a later call with another usage.
    formUsage_ = usage;
    if (usage != Junction::kUsageGlobalTemplate) return;
    for (int t = 0; t < TAB_Specs.tabs(); ++t)
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(withoutAmpersand(TAB_Specs.tab(t).caption)), "Status"))
            TAB_Specs.setTabVisible(t, false);
}

// A negative value in either coordinate asks for centring on the main window. With the main window
// at left 1000 and 9000 wide, a dialog 5000 wide goes to 1000 + (9000 - 5000) / 2 = 3000. Without
// a main window the dialog stays where it is.
void JunctionForm::PositionForm(float left, float top) {
    if (left < 0 || top < 0) {
        if (Form* main = mainForm())
            Move(main->left() + (main->width() - width()) / 2, main->top() + (main->height() - height()) / 2);
        return;
    }
    Move(static_cast<int>(left), static_cast<int>(top));
}

// Loading must come before the component is applied: the load runs LoadForm, which would otherwise
// overwrite the component's data in the working copy when Show loads the form.
void JunctionForm::ShowCustomJctEdit(Form& parent, int16_t component) {
    if (!isLoaded()) Load();
    ApplyCustomJct(component);
    Show(vbModal, &parent);
}

// --- life ---

void JunctionForm::InitFormJct() {
    // Starts a fresh working copy of this dialog's type. It runs at initialization and again
    // before a jump to another junction of the same type, so no entries carry over from the
    // junction left behind.
    FormJctObj = std::make_shared<CJctCommon>(model_.PipeGroups());
    FormJctObj->InitializeJctType(jctType_, model_.ParameterPrefs());
    FormJctObj->ThisIsATempObj = true;
}

void JunctionForm::Form_Initialize() {
    Cancelled = false;
    JumpToJctIndex = 0;
    JumpToPipeIndex = 0;
    InitFormJct();
}

void JunctionForm::Form_Load() {
    LoadForm();
    // Only the first page's folder starts enabled, so controls on the pages behind it take no
    // input. TAB_Specs_Click moves the enabled state along as the user changes pages.
    for (int t : FRM_TabFolder.indexes()) FRM_TabFolder[t].setEnabled(t == 0);
    // One tab stop lines up the cost list's two columns.
    if (const int stop = CostListTabStop(); stop > 0) LST_CostsInfo.setTabStops({stop});
    TAB_Specs.setTab(0);
}

// Model junctions start at 1, because slot 0 is the scratch place. With a list of size 5, indexes
// 1 to 4 can give a junction, while 0 and 5 give null. An empty slot gives null as well, and
// callers read null as a dialog without a model junction.
CJctCommon* JunctionForm::ModelJunction() const {
    if (CurrentJctIndex < 1 || static_cast<size_t>(CurrentJctIndex) >= model_.JunctionList().Junctions.size()) return nullptr;
    return model_.JunctionList().Junctions[static_cast<size_t>(CurrentJctIndex)].get();
}

void JunctionForm::LoadForm() {
    // LoadForm also runs when Jump moves within the same dialog, and an earlier jump that led
    // nowhere may have left Cancel disabled.
    BTN_Cancel.setEnabled(true);
    loading_ = true;
    if (CJctCommon* model = ModelJunction()) {
        {
            // The dialog's model may stand beside the open one: the junction joins its own model's pipes.
            const ModelJunctionLinks links(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece());
            // The pipes are set on the model junction before it is copied, so the copy is taken
            // from a junction whose connections are already in place.
            model->SetConnectedPipes(true);
            FormJctObj->CopyMeFrom(*model, 1, model_.RawData());
        }
        TXT_JctNumber.setText(std::to_string(model->Number()));
    } else {
        ClearConnectedPipes();
        const CJctCommon* scratch = model_.JunctionList().Junctions.empty() ? nullptr : model_.JunctionList().Junctions[0].get();
        // A scratch junction of another type would give the working copy a type object this dialog cannot show.
        if (scratch && formUsage_ == Junction::kUsageCostItem && scratch->JctType == jctType_) {
            FormJctObj->CopyMeFrom(*scratch, 1, model_.RawData());
        } else if (scratch) {
            // Only the icon and its rotation are taken over here; the rest of the working copy
            // stays as InitializeJctType left it.
            FormJctObj->IconIndex = scratch->IconIndex;
            FormJctObj->IconRotation = scratch->IconRotation;
        }
    }
    AfterWorkingCopyLoaded();
    CMB_InitialTemperatureUnits.Clear();
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_InitialTemperatureUnits);
    FillUnitLists();
    FillCustomList();
    FillCopyFromList();
    // The data is shown after the lists are filled: FillCustomList ends by selecting entry 0,
    // which would undo a selection made before it.
    ShowJctData();
    if (formUsage_ == Junction::kUsageReadOnly || formUsage_ == Junction::kUsageCostItem) SetReadOnly();
    // One F2 stroke from the opposite state shows the main window's option without changing it.
    highlight_ = Junction::IsPreferenceFlagOff();
    // With the option off, highlight_ starts true, flips to false, differs from the off flag, and
    // nothing is lit. With the option on, it starts false, flips to true, differs again, and the
    // highlight is painted. In neither case does the key handler reach the branch that changes the
    // option.
    PressF2();
    loading_ = false;
    if (jctType_ != 11 && TXT_Elevation.text().empty())
        Junction::ApplyDefaultElevationUnits(model_, CMB_ElevationUnits, TXT_Elevation);
}

// Entry 0 stands for no component, so the loop starts at 1. The final selection of entry 0 counts
// on loading_ being set, as it is in LoadForm.
void JunctionForm::FillCustomList() {
    Junction::FillCustomComponentCombo(CMB_CustomList, jctType_);
    for (int i = 1; i < CMB_CustomList.listCount(); ++i) {
        const int16_t component = CUSTOM::FindCustomJunctionByName(CMB_CustomList.list(i));
        CMB_CustomList.setItemData(i, component);
    }
    CMB_CustomList.setListIndex(0);
}

void JunctionForm::FillCopyFromList() {
    const CJctCommon* model = ModelJunction();
    Junction::FillJunctionList(model_, CMB_SameAs, jctType_, false, model ? model->Number() : int16_t{0}, false, false, true,
                               false);
    // Reset first, because a jump within the dialog fills this list again for another junction,
    // which may have no parent.
    parentEntry_ = -1;
    if (jctType_ == 11 || !model) return;
    const int16_t parent = Junction::ParentJunctionIndex(model_, model->Number());
    if (parent <= 0) return;
    // The parent goes in at position 0 after the list is filled, and CMB_SameAs_Click recognizes
    // it by both that position and this exact text, so the two must be changed together. Its item
    // data holds the parent's index. The selection is then cleared so that nothing appears chosen.
    CMB_SameAs.AddItem("Parent Junction Data", 0);
    CMB_SameAs.setItemData(0, parent);
    parentEntry_ = 0;
    CMB_SameAs.setListIndex(-1);
}

// Shows the working copy, not the stored junction. Callers set loading_ first, since filling the
// controls changes the selections whose handlers would otherwise react.
void JunctionForm::ShowJctData() {
    Junction::FillJctNameCombo(*this);
    if (CurrentJctIndex > 0) ShowConnectedPipes();
    // Index -1 clears the three choices before the flag picks one. Flag 3 picks option 2; a flag
    // outside 0, 2 and 3 leaves none chosen, and CollectOptimizeFlag then keeps the stored flag as
    // it is.
    SelectOption(OPT_IncludeCost, -1);
    const int16_t flag = TypeObject().OptimizeFlag;
    for (int i = 0; i < 3; ++i)
        if (kJunctionFormOptimizeFlags[i] == flag) OPT_IncludeCost[i].setValue(true);
    Junction::FillCostInfoList(LST_CostsInfo, *FormJctObj);
    Junction::LoadJctDialogCommonData(*this);
    RefreshOptionalTabMark();
}

void JunctionForm::ShowConnectedPipes() { Junction::ShowConnectedPipes(*this, false); }

void JunctionForm::ClearConnectedPipes() {
    TXT_JctNumber.setText("");
    TXT_JctNumber.setEnabled(false);
    LBL_JctNumber.setEnabled(false);
    // Disabling the button also stops F5 and the double-click on a pipe label, since both ask for
    // its state before they jump.
    BTN_Jump.setEnabled(false);
    for (int i : LBL_ConnectedPipe.indexes()) {
        LBL_ConnectedPipe[i].setCaption("None");
        LBL_ConnectedPipe[i].setEnabled(false);
    }
    LBL_UpstreamPipe.setEnabled(false);
    LBL_DownstreamPipe.setEnabled(false);
}

void JunctionForm::SetReadOnly() {
    BTN_OK.setVisible(false);
    BTN_Cancel.setCaption("Close");
    BTN_Jump.setEnabled(false);
    LBL_ReadOnly.setVisible(true);
    // Types 11 and 7 keep their copy and database lists enabled in the read-only view.
    if (jctType_ == 11 || jctType_ == 7) return;
    for (Control* c : std::initializer_list<Control*>{&CMB_SameAs, &LBL_SameAs, &CMB_CustomList, &LBL_CustomList})
        c->setEnabled(false);
}

// --- checks and OK ---

bool JunctionForm::ValidateForm() {
    // The checks share one flag and are called in turn even after an earlier one has failed. An
    // empty number box is refilled with the stored number instead of being refused, and without a
    // model junction the number is not checked.
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    Junction::ValidateInitialPressureText(*this, failed);
    return !failed;
}

// Writes to the working copy alone. The Status page and the copy command call it without
// validating first, so entries that have not been checked can stand in FormJctObj until AcceptForm
// runs.
void JunctionForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CollectOptimizeFlag();
}

void JunctionForm::CollectOptimizeFlag() {
    // Turns the choice back into the flag: option 1 gives 2 and option 2 gives 3. With nothing
    // chosen the index is -1 and the flag stays unchanged, which also keeps the array from being
    // read out of range.
    const int option = SelectedIndex(OPT_IncludeCost);
    if (option >= 0) TypeObject().OptimizeFlag = kJunctionFormOptimizeFlags[option];
}

// The steps that can refuse come before the write: the checks on the text, the question about
// clearing results when a junction is edited, and the check of the collected data. A refusal
// returns false, and the caller keeps the dialog open.
bool JunctionForm::AcceptForm() {
    if (!ValidateForm()) return false;
    if (formUsage_ == Junction::kUsageEdit && DialogLinks::shell().ConfirmClearResults(model_) < 0) return false;
    CollectJctData();
    CJctCommon* model = ModelJunction();
    if (!CheckCollectedData(model)) return false;
    CJctCommon* target = model;
    // These two usages leave their result in slot 0 of the junction list, which is created if it
    // is missing and stays there after the dialog closes. For other usages without a model
    // junction the target is null and nothing is written back.
    if (formUsage_ == Junction::kUsageGlobalTemplate || formUsage_ == Junction::kUsageComponentEntry) {
        if (model_.JunctionList().Junctions.empty()) model_.JunctionList().Junctions.resize(1);
        if (!model_.JunctionList().Junctions[0]) {
            model_.JunctionList().Junctions[0] = std::make_shared<CJctCommon>(model_.PipeGroups());
            model_.JunctionList().Junctions[0]->InitializeJctType(jctType_, model_.ParameterPrefs());
            model_.JunctionList().Junctions[0]->ThisIsATempObj = true;
        }
        target = model_.JunctionList().Junctions[0].get();
    }
    if (target) {
        target->CopyMeFrom(*FormJctObj, WriteBackCopyLevel(), model_.RawData());
        AfterWriteBack(*target);
    }
    if (RunsAfterEditUpdate()) Junction::UpdateJctAfterEdit(model_, CurrentJctIndex);
    model_.ParameterPrefs().RememberRecentElevation(FormJctObj->Elevation(), FormJctObj->ElevationUnits());
    return true;
}

// The form is hidden rather than unloaded, so the opener can still read its state, such as
// Cancelled, after a modal Show returns.
void JunctionForm::BTN_OK_Click() {
    if (AcceptForm()) Hide();
}

void JunctionForm::BTN_Cancel_Click() {
    Cancelled = true;
    Hide();
}

void JunctionForm::Form_QueryUnload(EventArgs& e) {
    // Only closing from the window's own menu or close box is turned into a button press; an
    // unload started by code, as in BTN_Jump_Click, goes through. When Cancel is disabled the
    // entries are already in the model, so closing acts as OK and can still be refused by the
    // checks.
    if (e.mode != vbFormControlMenu) return;
    e.cancel = true;
    if (BTN_Cancel.enabled())
        BTN_Cancel_Click();
    else
        BTN_OK_Click();
}

void JunctionForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, helpTopic_);
    // For these junction types the focus goes back to OK after help. The read-only view hides that
    // button, and a hidden or disabled control cannot take the focus, hence the two tests.
    static const int16_t kFocusOK[] = {11, 5, 8, 9, 21, 10, 14, 13, 12, 20, 15, 17};
    if (std::find(std::begin(kFocusOK), std::end(kFocusOK), jctType_) != std::end(kFocusOK) && BTN_OK.visible() &&
        BTN_OK.enabled())
        BTN_OK.SetFocus();
}

// --- navigation and keys ---

void JunctionForm::BTN_Jump_Click() {
    // The entries are accepted before leaving the junction. On a refusal the targets are cleared,
    // or the next press of Jump would go to the old target without asking.
    if (!AcceptForm()) {
        JumpToJctIndex = 0;
        JumpToPipeIndex = 0;
        return;
    }
    // F5 and the pipe labels set a target before calling this; a plain press leaves both at 0, and
    // the user is asked. If both are set, the pipe wins.
    int16_t jct = JumpToPipeIndex > 0 ? 0 : JumpToJctIndex;
    int16_t pipe = JumpToPipeIndex > 0 ? JumpToPipeIndex : 0;
    bool chosen = true;
    if (jct <= 0 && pipe <= 0) chosen = DialogLinks::workspace().ShowJump(*this, jct, pipe);
    if (!chosen || (pipe <= 0 && (jct <= 0 || jct == CurrentJctIndex))) {
        // The entries are in the model already: there is nothing left to cancel.
        BTN_Cancel.setEnabled(false);
        JumpToJctIndex = 0;
        JumpToPipeIndex = 0;
        return;
    }
    // A junction of the same type can be shown in this very window, provided its index lies in the
    // list and its slot is filled. A pipe or a junction of another type needs another dialog.
    const bool sameType = pipe <= 0 && static_cast<size_t>(jct) < model_.JunctionList().Junctions.size() &&
                          model_.JunctionList().Junctions[static_cast<size_t>(jct)] && model_.JunctionList().Junctions[static_cast<size_t>(jct)]->JctType == jctType_;
    if (sameType) {
        // The new working copy and the new index must both stand before LoadForm runs, because it
        // reads the index to find the junction and copies into FormJctObj.
        InitFormJct();
        CurrentJctIndex = jct;
        DialogLinks::workspace().SetModelDataJumpTarget(jct, 0);
        DialogLinks::workspace().SelectSingleObject(jct);
        LoadForm();
        JumpToJctIndex = 0;
        JumpToPipeIndex = 0;
        return;
    }
    // Exactly one of the two targets is left above 0 for the opener.
    JumpToJctIndex = pipe > 0 ? 0 : jct;
    JumpToPipeIndex = pipe > 0 ? pipe : 0;
    DialogLinks::workspace().SetModelDataJumpTarget(JumpToJctIndex, JumpToPipeIndex);
    // The opener reads the targets and opens the dialog of the object chosen.
    Unload();
}

void JunctionForm::PressF2() {
    EventArgs f2;
    f2.keyCode = vbKeyF2;
    Form_KeyDown(f2);
}

void JunctionForm::Form_KeyDown(EventArgs& e) {
    if (e.keyCode == vbKeyF2) {
        highlight_ = !highlight_;
        // After the flip, equality means that the display and the stored option disagree, so the
        // option is changed too. With the option on and the highlight lit, F2 makes highlight_
        // false; the off flag is also false, so the option is switched. Without the option tools,
        // the setting is flipped directly.
        if (highlight_ == Junction::IsPreferenceFlagOff()) {
            if (auto* tools = Link<IOFILES::OptionTools>::get())
                tools->RunHighlightCommand();
            else
                IOFILES::SettingsState().HighlightPrefs.Highlight = !IOFILES::SettingsState().HighlightPrefs.Highlight;
        }
        PaintHighlight(highlight_);
        e.keyCode = 0;
    } else if (e.keyCode == vbKeyK && (e.shift & vbCtrlMask)) {
        DialogLinks::shell().ShowWindowsCalculator();
        e.keyCode = 0;
    } else if (e.keyCode == kKeyF5) {
        e.keyCode = 0;
        // A read-only view or a template has no model junction to move from: Jump is disabled there.
        if (model_.JunctionList().NumJcts <= 1 || !BTN_Jump.enabled()) return;
        // Ctrl is passed on as a negative index: at junction 7, F5 passes 7 and Ctrl+F5 passes -7.
        // A result of 0 or less means there is nowhere to go. The move itself uses BTN_Jump_Click,
        // so the entries are checked and stored first.
        const int16_t next = Junction::GetNextJctIndexByNumber(
            model_,
            static_cast<int16_t>(e.shift & vbCtrlMask ? -CurrentJctIndex : CurrentJctIndex));
        if (next <= 0) return;
        JumpToJctIndex = next;
        JumpToPipeIndex = 0;
        BTN_Jump_Click();
    } else if (e.keyCode == vbKeyF1) {
        e.keyCode = 0;
        BTN_Help_Click();
    }
}

void JunctionForm::PaintHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    TXT_Elevation.setBackColor(on ? lit : vbWindowBackground);
    for (int i : LBL_ConnectedPipe.indexes()) {
        // A label reading "None" stays in the button colour, since a double-click on it leads
        // nowhere.
        const bool pipe = !TextBasics::equalsIgnoringCase(LBL_ConnectedPipe[i].caption(), "None");
        LBL_ConnectedPipe[i].setBackColor(on && pipe ? lit : vbButtonFace);
    }
}

void JunctionForm::RefreshHighlight() {
    // Nothing is painted during loading; LoadForm paints once at its end through PressF2.
    if (!loading_) PaintHighlight(highlight_);
}

void JunctionForm::TAB_Specs_Click(int previous) {
    // While the opener loads and places the dialog, a tab change is its own doing, not the user's.
    if (DialogLinks::workspace().IsOpeningSpecWindow()) {
        platform::DoEvents();
        return;
    }
    // The old folder is disabled before the new one is enabled, so a click that reports the same
    // page twice still leaves it enabled.
    if (FRM_TabFolder.exists(previous)) FRM_TabFolder[previous].setEnabled(false);
    const int now = TAB_Specs.currentTab();
    if (FRM_TabFolder.exists(now)) FRM_TabFolder[now].setEnabled(true);
    if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(withoutAmpersand(TAB_Specs.tab(now).caption)), "Status"))
        RefreshUndefinedList();
    AfterTabChange();
}

void JunctionForm::RefreshUndefinedList() {
    // The controls are collected first, so the list speaks of what is typed now rather than what
    // was last stored. Only the working copy changes, and Cancel can still drop it.
    CollectJctData();
    LST_Undefined.Clear();
    for (const std::string& line : FormJctObj->ShowSpecWindowStatus(model_.RawData())) LST_Undefined.AddItem(line);
}

int16_t JunctionForm::LabelPipeIndex(int label) const {
    // The cast is there because the label array is read from a const method; nothing is changed
    // through it.
    const std::string caption = const_cast<JunctionForm*>(this)->LBL_ConnectedPipe[label].caption();
    if (TextBasics::equalsIgnoringCase(caption, "None")) return 0;
    const int16_t shown = CommonNumbers::ParseInteger(caption);
    if (shown <= 0) return 0;
    // The label shows a pipe number, but callers need the pipe's index. The sign is ignored in the
    // match, so a label showing 2 finds a pipe stored as -2. If none matches, the result is 0.
    for (int16_t p = 1; p <= FormJctObj->NumberOfPipes(); ++p)
        if (std::abs(FormJctObj->PipeNumber(p)) == shown) return FormJctObj->PipeIndex(p);
    return 0;
}

void JunctionForm::JumpToPipeLabel(int label) {
    const int16_t pipe = LabelPipeIndex(label);
    if (pipe <= 0 || !BTN_Jump.enabled()) return;
    JumpToJctIndex = 0;
    JumpToPipeIndex = pipe;
    BTN_Jump_Click();
}

// --- common panels ---

void JunctionForm::CMB_SameAs_Click() {
    const int at = CMB_SameAs.listIndex();
    if (loading_ || at < 0 || CMB_SameAs.text().empty()) return;
    const int16_t other = static_cast<int16_t>(CMB_SameAs.itemData(at));
    if (at == 0 && TextBasics::equalsIgnoringCase(CMB_SameAs.list(0), "Parent Junction Data")) {
        CopyDataFromJct(other, 0, true);
    } else {
        // An entry pointing at this junction itself, outside the list or at an empty slot is
        // ignored. The parent entry takes the other branch and passes 0 as its tag.
        if (other == CurrentJctIndex || other < 1 || static_cast<size_t>(other) >= model_.JunctionList().Junctions.size() ||
            !model_.JunctionList().Junctions[static_cast<size_t>(other)])
            return;
        CopyDataFromJct(other, model_.JunctionList().Junctions[static_cast<size_t>(other)]->Number(), false);
    }
    RefreshHighlight();
}

void JunctionForm::CopyDataFromJct(int16_t otherIndex, int16_t otherTag, bool fromParent) {
    CJctCommon* model = ModelJunction();
    if (otherIndex == 0 || (fromParent && !model)) return;
    auto* chooser = Link<Junction::JctSameAsChooser>::get();
    if (!chooser) return;
    if (model_.JunctionList().Junctions.empty()) model_.JunctionList().Junctions.resize(1);
    // With a model junction, slot 0 gets a fresh scratch object for this call alone. Without one,
    // the object already in slot 0 is used, and one is made only if the slot is empty.
    if (model || !model_.JunctionList().Junctions[0]) {
        auto scratch = std::make_shared<CJctCommon>(model_.PipeGroups());
        scratch->InitializeJctType(jctType_, model_.ParameterPrefs());
        scratch->ThisIsATempObj = true;
        model_.JunctionList().Junctions[0] = scratch;
    }
    // Collecting first carries entries typed but not yet accepted into the scratch object, so a
    // partial copy from the other junction does not lose them.
    CollectJctData();
    CJctCommon& scratch = *model_.JunctionList().Junctions[0];
    scratch.CopyMeFrom(*FormJctObj, CopyFromScratchLevel(), model_.RawData());
    const bool chosen = chooser->ShowJctSameAs(model_, *this, otherIndex, otherTag, fromParent, scratch);
    if (chosen) {
        FormJctObj->CopyMeFrom(scratch, 5, model_.RawData());
        // The earlier value is restored instead of plain false, so a call made during a longer
        // loading stretch does not end that stretch.
        const bool wasLoading = loading_;
        loading_ = true;
        ShowJctData();
        loading_ = wasLoading;
    }
    // Must stay last: the scratch reference points into slot 0, and dropping the slot may destroy
    // the object. A dialog without a model junction keeps the slot.
    if (model) model_.JunctionList().Junctions[0].reset();
}

void JunctionForm::CMB_CustomList_Click() {
    if (loading_ || CMB_CustomList.listIndex() < 0 || TextBasics::equalsIgnoringCase(CMB_CustomList.text(), "(None)"))
        return;
    // Looks the component up by name, not by item data, since ShowCustomName can add a name to the
    // list without any item data.
    const int16_t component = CUSTOM::FindCustomJunctionByName(CMB_CustomList.text());
    if (component <= 0) {
        MsgBox("Could not find specified custom junction type in user database.", vbInformation);
        return;
    }
    ApplyCustomJct(component);
}

void JunctionForm::ApplyCustomJct(int16_t component) {
    if (component < 1 || static_cast<size_t>(component) >= JunctionsProgramState().CustomJcts.size() || !JunctionsProgramState().CustomJcts[static_cast<size_t>(component)])
        return;
    CCustomJct& entry = *JunctionsProgramState().CustomJcts[static_cast<size_t>(component)];
    int16_t error = 0;
    // From here on the entry's data is loaded, and both ways out, the refusal and the normal end,
    // unload it again.
    entry.SetUpCustomData(error, "");
    // An entry that cannot be read leaves the dialog as it was rather than without a type object.
    if (error != 0 || !entry.InternalJctObj() || entry.JctType != jctType_) {
        entry.UnloadCustomData();
        return;
    }
    const bool wasLoading = loading_;
    loading_ = true;
    CollectOptimizeFlag();
    // The pipe count belongs to this junction rather than to the database entry. It is saved
    // because SetInternalToCustomJct brings in the entry's type data, and TypeObject() is asked
    // again afterwards instead of holding a reference across that call.
    const int16_t pipes = TypeObject().NumJctTypePipes;
    FormJctObj->SetInternalToCustomJct(entry);
    TypeObject().NumJctTypePipes = pipes;
    FormJctObj->CustomName = entry.CustomName;
    KeepDialogDataAfterCustom();
    // Takes the raw data while the entry is still loaded; the unload has to follow it.
    TakeCustomRawData(entry);
    entry.UnloadCustomData();
    ShowJctData();
    loading_ = wasLoading;
    RefreshHighlight();
}

std::string JunctionForm::CustomSnapshot() const { return TypeObject().BuildJctTypeData(true); }

void JunctionForm::ShowCustomName() {
    // An empty snapshot means there is no component to compare with, and DetachChangedCustomData
    // then does nothing.
    customSnapshot_.clear();
    if (!CommonStrings::IsStringDefined(FormJctObj->CustomName)) return;
    // A name that the list does not hold is added so that the junction's component still shows.
    // The selection must be made while loading_ is set, or CMB_CustomList_Click would apply the
    // component again over the junction's data.
    if (!SelectText(CMB_CustomList, FormJctObj->CustomName)) {
        CMB_CustomList.AddItem(FormJctObj->CustomName);
        SelectText(CMB_CustomList, FormJctObj->CustomName);
    }
    customSnapshot_ = CustomSnapshot();
}

// Compares the type data now with the snapshot taken when the name was shown, and drops the name
// if they differ, since the junction no longer matches its component. A component entry is
// compared in full; otherwise RemoveNonCustomData is applied to both sides first, so a change in
// what it removes does not cost the junction its name.
void JunctionForm::DetachChangedCustomData() {
    if (!CommonStrings::IsStringDefined(FormJctObj->CustomName) || customSnapshot_.empty()) return;
    std::string now = CustomSnapshot();
    std::string then = customSnapshot_;
    if (formUsage_ != Junction::kUsageComponentEntry) {
        now = TypeObject().RemoveNonCustomData(now);
        then = TypeObject().RemoveNonCustomData(then);
    }
    if (now != then) FormJctObj->CustomName = "None";
}

void JunctionForm::CHK_DefaultIconSize_Click() {
    const bool custom = CHK_DefaultIconSize.value() != vbChecked;
    LBL_IconSize.setEnabled(custom);
    CMB_IconSize.setEnabled(custom);
    // Unticking the default starts the custom size at the workspace's own percentage, and the user
    // changes it from there.
    if (custom)
        CMB_IconSize.setListIndex(Junction::IconSizePercentToIndex(model_.WorkspacePrefs().IconSizePercent));
}

void JunctionForm::RefreshNotesTab() { Junction::UpdateNotesTabIcon(TAB_Specs, TXT_Notes.text()); }

void JunctionForm::OPT_IncludeCost_Click(int index) {
    const auto* objective = OptimizationObjectiveLink::get();
    // Without a linked objective the category cannot be asked, and cost counts as allowed. With
    // one, the cost controls need category 10 as well as an option other than 0.
    const bool monetary = !objective || objective->ObjectiveCategory() == 10;
    const bool on = index != 0 && monetary;
    LBL_CostDBDesc.setEnabled(on);
    LST_CostsInfo.setEnabled(on);
    BTN_SetJctCost.setEnabled(on);
    Junction::UpdateOptimizationTabIcon(TAB_Specs, static_cast<int16_t>(index - 1), static_cast<int16_t>(index), 0);
}

void JunctionForm::BTN_SetJctCost_Click() {
    CJctCommon* model = ModelJunction();
    if (model_.JunctionList().Junctions.empty()) model_.JunctionList().Junctions.resize(1);
    if (model || !model_.JunctionList().Junctions[0]) {
        auto scratch = std::make_shared<CJctCommon>(model_.PipeGroups());
        scratch->InitializeJctType(FormJctObj->JctType, model_.ParameterPrefs());
        scratch->ThisIsATempObj = true;
        model_.JunctionList().Junctions[0] = scratch;
    }
    CJctCommon& scratch = *model_.JunctionList().Junctions[0];
    // With a model junction, the fresh scratch object first takes the working copy's data. Without
    // one, the cost dialog works on slot 0 as it stands.
    if (model) scratch.CopyMeFrom(*FormJctObj, 9, model_.RawData());
    DialogLinks::shell().ShowCostApplication(model_, *this, 1, scratch);
    // The result is copied back whatever the user did in the cost dialog, as the call reports no
    // answer. It goes to the working copy, and the slot is released only after that.
    FormJctObj->CopyMeFrom(scratch, 9, model_.RawData());
    Junction::FillCostInfoList(LST_CostsInfo, *FormJctObj);
    if (model) model_.JunctionList().Junctions[0].reset();
}

// --- helpers ---

void JunctionForm::MarkTab(const std::string& caption, bool marked, const std::string& picture) {
    for (int t = 0; t < TAB_Specs.tabs(); ++t) {
        const std::string current = TAB_Specs.tab(t).caption;
        if (!TextBasics::equalsIgnoringCase(TextBasics::trimmed(withoutAmpersand(current)), caption)) continue;
        // Trimming first keeps blanks from piling up over repeated calls. "&Notes" becomes
        // "&Notes" with two blanks after it when marked, and gets two blanks on both sides when
        // not. The access mark stays in the caption.
        const std::string bare = TextBasics::trimmed(current);
        TAB_Specs.setTabPicture(t, marked ? picture : "");
        TAB_Specs.setTabCaption(t, marked ? bare + "  " : "  " + bare + "  ");
        return;
    }
}

int JunctionForm::SelectedIndex(ControlArray<OptionButton>& options) const {
    for (int i : options.indexes())
        if (options[i].value()) return i;
    return -1;
}

void JunctionForm::SelectOption(ControlArray<OptionButton>& options, int index) {
    // Clearing comes first, so an index that does not exist, such as -1, leaves no option chosen.
    for (int i : options.indexes()) options[i].setValue(false);
    if (options.exists(index)) options[index].setValue(true);
}

// When nothing matches, the combo keeps its present selection, and the caller decides what to do
// about false.
bool JunctionForm::SelectText(ComboBox& combo, const std::string& text) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(combo.list(i), text)) {
            combo.setListIndex(i);
            return true;
        }
    return false;
}

void JunctionForm::ShowValue(TextBox& box, ComboBox& units, float value, const std::string& unit) {
    showNumberInUnit(box, units, value, unit);
}

void JunctionForm::ReadValue(const TextBox& box, const ComboBox& units, float& value, std::string& unit) {
    readNumberInUnit(box, units, value, unit);
}

void JunctionForm::ReleaseReplacedCurveSetReference(const CJctCommon* model) {
    // Has to run before the write-back, while the model junction still holds its old curve set
    // name. The name is kept for FollowCurveSetChange, which needs it once the junction has the
    // new one. The reference is removed only if a set was named and the working copy names a
    // different one.
    curveSetBeforeOk_ = model ? model->RawDataFileName : std::string("None");
    if (model && model_.RawData() && CommonStrings::IsStringDefined(curveSetBeforeOk_) &&
        !TextBasics::equalsIgnoringCase(FormJctObj->RawDataFileName, curveSetBeforeOk_)) {
        const JctScenarios* scenarios = Link<JctScenarios>::get();
        model_.RawData()->RemoveRawDataReference(curveSetBeforeOk_, model->Number(),
                                               scenarios ? scenarios->CurrentScenarioIndex() : 0);
    }
}

void JunctionForm::FollowCurveSetChange(const CJctCommon& target, int16_t& rawDataAnswer) {
    if (!ModelJunction()) return;
    // Runs after the write-back, so the target holds the new name. A set that was named before and
    // is gone now counts as answer 4, whatever was passed in; answers other than 1 and 4 end here.
    if (CommonStrings::IsStringUndefined(target.RawDataFileName) && CommonStrings::IsStringDefined(curveSetBeforeOk_))
        rawDataAnswer = 4;
    if (rawDataAnswer != 1 && rawDataAnswer != 4) return;
    DialogLinks::shell().UpdateScenarioJct(CurrentJctIndex);
    if (model_.RawData())
        model_.RawData()->ChangeRawDataRefsOnDataSetChange(target.Number(), 1, curveSetBeforeOk_, target.RawDataFileName);
}

bool JunctionForm::AskCurveSetAnswer(const CRawDataSet* edited, int16_t& rawDataAnswer) {
    rawDataAnswer = 0;
    if (!edited) return true;
    const CJctCommon* model = ModelJunction();
    COMPDATA::AskRawDataChangeOption(model_.RawData(), *edited, "variable loss raw data set", rawDataAnswer,
                                     model ? model->Number() : int16_t{0});
    // A declined question returns false with the answer set back to 0, so the caller can stop
    // without a leftover code. With no edited set there is nothing to ask, and the result is true
    // with answer 0.
    if (rawDataAnswer != COMPDATA::kRawDataDeclined) return true;
    rawDataAnswer = 0;
    return false;
}

void JunctionForm::CollectCurveSet(CRawDataSet* edited, int16_t& rawDataAnswer) {
    // Without an edited set or an answer, choosing another existing set still counts as a change:
    // if the working copy names a defined set that differs from the stored one, the answer becomes
    // 4.
    if (!edited || rawDataAnswer < 1) {
        const CJctCommon* stored = ModelJunction();
        if (stored && !TextBasics::equalsIgnoringCase(FormJctObj->RawDataFileName, stored->RawDataFileName) &&
            CommonStrings::IsStringDefined(FormJctObj->RawDataFileName))
            rawDataAnswer = 4;
        return;
    }
    COMPDATA::ApplyRawDataSetChange(model_.RawData(), *edited, rawDataAnswer);
    // The key is read after the change has been applied, so the working copy refers to the set
    // under the key it has then.
    FormJctObj->RawDataFileName = edited->RefKey;
}
