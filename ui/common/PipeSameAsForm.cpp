// Copy Data From: the five modes, their placement, and what OK merges into the receiving object.
#include "ui/common/PipeSameAsForm.h"

#include <algorithm>

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/views/JctEditGrid.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeEditGrid.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace {

// Twips: a vertical scroll bar beside the grid's columns, and the width a grid of the automatic layout takes.
constexpr int kScrollBarRoom = 345, kUsualGridWidth = 6000;

// The annotation mode's rows offer no action list.
class TickOnlyRules : public GlobalEditGridRules {
public:
    std::string ChoiceList(const Grid&, int, int16_t) const override { return {}; }
    void StoreActionChoice(int16_t, const std::string&) override {}
};

// One instance, built at first use and kept until the program ends, so the pointer a form keeps in
// rules_ cannot outlive it.
TickOnlyRules& tickOnlyRules() {
    static TickOnlyRules rules;
    return rules;
}


}  // namespace

// Builds the window once for all modes: captions, an empty grid and the button handlers. It starts
// with the pipe rules; prepare puts in the rules of the mode actually shown.
PipeSameAsForm::PipeSameAsForm(Model model)
    : Form("PipeSameAsForm", "Copy Data From"), model_(model), pipeRules_(model), jctRules_(model) {
    LST_Parameters.setCaption("Parameters to Change (Select in List):");
    const char* selectCaptions[] = {"&All", "&None", "&Invert"};
    for (int i = 0; i < 3; ++i) BTN_Select[i].setCaption(selectCaptions[i]);
    const char* viewTips[] = {"Show All Parameters", "Show Parameters Selected by User", "Collapse All Categories"};
    const char* viewCaptions[] = {"Show All", "Show Selected", "Collapse All"};
    for (int i = 0; i < 3; ++i) {
        OPT_ShowSameAsParams[i].setCaption(viewCaptions[i]);
        OPT_ShowSameAsParams[i].setToolTipText(viewTips[i]);
    }
    OPT_ShowSameAsParams[0].setValue(true);
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    GRD_SpecificPipeChanges.setCols(5);
    GRD_SpecificPipeChanges.setFixedRows(0);
    GRD_SpecificPipeChanges.setFixedCols(0);
    GRD_SpecificPipeChanges.setRows(0);
    GRD_SpecificPipeChanges.setOutlineBar(true);
    pipeRules_.TickDependents = false;
    jctRules_.CostKindsRestricted = false;
    rules_ = &pipeRules_;
    // Takes the rules by reference from rules_, which therefore has to be set first.
    grid_ = std::make_unique<GlobalEditGrid>(GRD_SpecificPipeChanges, *rules_);

    on(Event::QueryUnload, [this](EventArgs& e) {
        // Only a close from the window's own menu becomes a Cancel, so that the temporaries are
        // released and Cancelled is set. An Unload called from code passes through.
        if (e.mode != vbFormControlMenu) return;
        e.cancel = true;
        BTN_Cancel_Click();
    });
    // All (0) passes -1, None (1) passes 0 and Invert (2) passes 1.
    BTN_Select.on(Event::Click, [this](EventArgs& e) { grid_->SetChecks(e.index == 0 ? -1 : e.index == 1 ? 0 : 1); });
    OPT_ShowSameAsParams.on(Event::Click, [this](EventArgs& e) { grid_->ShowView(e.index); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
}

PipeSameAsForm::~PipeSameAsForm() = default;

// The pipe that OK writes into: the one the caller set, otherwise the first of the model's list,
// which is created when the list is empty.
CPipe& PipeSameAsForm::receivingPipe() {
    if (ReceivingPipe) return *ReceivingPipe;
    if (model_.PipeList().Pipes.empty()) model_.PipeList().Pipes.emplace_back(model_.PipeGroups());
    return model_.PipeList().Pipes[0];
}

CJctCommon& PipeSameAsForm::receivingJct() {
    if (ReceivingJct) return *ReceivingJct;
    // resize leaves a null pointer in the new slot, so the next line has to fill it; that line
    // also covers a list whose first slot was null already.
    if (model_.JunctionList().Junctions.empty()) model_.JunctionList().Junctions.resize(1);
    if (!model_.JunctionList().Junctions[0]) model_.JunctionList().Junctions[0] = std::make_shared<CJctCommon>(model_.PipeGroups());
    return *model_.JunctionList().Junctions[0];
}

// The common start of the Show methods. It has to run before the grid is filled, as it hands the
// grid the mode's rules, and it clears the Cancelled left by an earlier showing.
void PipeSameAsForm::prepare(int16_t mode) {
    mode_ = mode;
    Cancelled = false;
    const bool pipes = mode == FromPipe || mode == FromParentPipe;
    const bool jcts = mode == FromJunction || mode == FromParentJunction;
    rules_ = pipes ? static_cast<GlobalEditGridRules*>(&pipeRules_)
             : jcts ? static_cast<GlobalEditGridRules*>(&jctRules_)
                    : static_cast<GlobalEditGridRules*>(&tickOnlyRules());
    grid_->Rules(*rules_);
    // Column 2 is hidden for annotations, whose rules have no choices to offer, and shown again
    // for the other modes.
    GRD_SpecificPipeChanges.setColHidden(2, mode == FromAnnotation);
    if (!isLoaded()) Load();
}

// Offsets the window by d from the dialog along each axis where it still fits on the screen. With
// left 1000, d 500, w 6000 and sw 8000 the right edge is 7500 and fits; with left 3000 it would be
// 9500 and does not. An axis that does not fit keeps the value the caller put in newLeft or
// newTop, and false means that neither was changed.
bool PipeSameAsForm::PlaceBesidePipeDialog(float left, float top, float d, float w, float h, float sw, float sh,
                                           float& newLeft, float& newTop) {
    const bool fitsAcross = left + d + w <= sw;
    const bool fitsDown = top + d + h <= sh;
    if (fitsAcross && fitsDown) {
        newLeft = left + d;
        newTop = top + d;
    } else if (fitsAcross) {
        newLeft = left + d;
    } else if (fitsDown) {
        newTop = top + d;
    } else {
        return false;
    }
    return true;
}

void PipeSameAsForm::placeBesidePipeDialog(const Form& owner) {
    const float d = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, true);
    // Starts from the window's present position, which is what remains on an axis where the offset
    // does not fit.
    float newLeft = static_cast<float>(left()), newTop = static_cast<float>(top());
    const Screen& s = screen();
    if (PlaceBesidePipeDialog(static_cast<float>(owner.left()), static_cast<float>(owner.top()), d,
                              static_cast<float>(width()), static_cast<float>(height()), static_cast<float>(s.width()),
                              static_cast<float>(s.height()), newLeft, newTop))
        Move(static_cast<int>(newLeft), static_cast<int>(newTop));
    else
        CommonControls::CenterFormUpperThird(*this);
}

void PipeSameAsForm::askGridWidth() {
    // The window opens as wide as the filled grid's columns, with room for its scroll bar, so that the values of the
    // source stand whole; never narrower than a grid's usual width.
    const Grid& g = GRD_SpecificPipeChanges;
    // Columns of 7000 in total ask for 7345; columns of 2000 would come to 2345 and are raised to
    // 6000.
    int width = kScrollBarRoom;
    for (int c = 0; c < g.cols(); ++c)
        if (!g.colHidden(c)) width += g.colWidth(c);
    askSize(g, std::max(width, kUsualGridWidth), -1);
}

// OtherObjIndex must be set before the call. Show is modal, so the method returns once OK or
// Cancel has hidden the window, and Cancelled then holds the answer.
void PipeSameAsForm::ShowPipeSameAs(Form& owner) {
    prepare(FromPipe);
    placeBesidePipeDialog(owner);
    const CPipe* source = model_.PipeAt(OtherObjIndex);
    if (!source) {
        // prepare has just set this to false. Without a source the window never opens, and the
        // caller has to see that as a cancel.
        Cancelled = true;
        return;
    }
    pipeRules_.HighlightSource = source;
    FillEditGrid(model_.PipeList(), *source, GRD_SpecificPipeChanges);
    askGridWidth();
    setCaption("Copy Data From Pipe " + source->NumberAndName(true, 1, false));
    Show(vbModal, &owner);
}

void PipeSameAsForm::ShowPipeSameAsParent(Form& owner) {
    prepare(FromParentPipe);
    placeBesidePipeDialog(owner);
    // The parent's pipe is rebuilt from its scenario record into a temporary that the form owns,
    // because OK still reads from it after the grid is filled.
    parentPipe_ = std::make_unique<CPipe>(model_.PipeGroups());
    parentPipe_->ThisIsATempObj = true;
    int16_t tag = 0;
    std::string record;
    if (model_.Files().ScenarioManager) model_.Files().ScenarioManager->GetParentPipeInfo(OtherObjIndex, tag, record);
    // Without a scenario manager or a record the temporary stays as constructed, and the window
    // opens on that.
    if (!record.empty()) parentPipe_->ParseData(model_.PipeGroups(), record, 0);
    pipeRules_.HighlightSource = parentPipe_.get();
    FillEditGrid(model_.PipeList(), *parentPipe_, GRD_SpecificPipeChanges);
    askGridWidth();
    setCaption("Copy Data From Parent");
    Show(vbModal, &owner);
}

void PipeSameAsForm::ShowJctSameAs(Form& owner) {
    prepare(FromJunction);
    // Takes the dialog's exact place and size, so it covers the dialog instead of standing beside
    // it as the pipe modes do.
    Move(owner.left(), owner.top(), owner.width(), owner.height());
    const CJctCommon* source = model_.JunctionAt(OtherObjIndex);
    if (!source) {
        Cancelled = true;
        return;
    }
    FillEditGrid(*source, GRD_SpecificPipeChanges);
    setCaption("Copy Data From Junction " + source->NumberAndName(true, 1, false));
    Show(vbModal, &owner);
}

void PipeSameAsForm::ShowJctSameAsParent(Form& owner) {
    prepare(FromParentJunction);
    Move(owner.left(), owner.top(), owner.width(), owner.height());
    parentJct_ = std::make_shared<CJctCommon>(model_.PipeGroups());
    parentJct_->ThisIsATempObj = true;
    // The type comes from the caller in OtherJctType and is set up before the record is parsed;
    // with no record, this setup is what the grid shows.
    parentJct_->InitializeJctType(OtherJctType, model_.ParameterPrefs());
    int16_t tag = 0;
    std::string record;
    if (model_.Files().ScenarioManager) model_.Files().ScenarioManager->GetParentJctInfo(OtherObjIndex, tag, record);
    if (!record.empty()) parentJct_->ParseData(model_.PipeGroups(), model_.RawData(), record, false, 0);
    FillEditGrid(*parentJct_, GRD_SpecificPipeChanges);
    setCaption("Copy Data From Parent");
    Show(vbModal, &owner);
}

// The caller's source fills the grid itself. OK copies nothing in this mode; it only hides the
// window with Cancelled false.
void PipeSameAsForm::ShowAnnotationSameAs(Form& owner, const EditGridSource& annotation) {
    prepare(FromAnnotation);
    setCaption("Select Annotation Properties to Apply");
    CommonControls::CenterFormUpperThird(*this);
    annotation.FillEditGrid(GRD_SpecificPipeChanges);
    GRD_SpecificPipeChanges.setColHidden(2, true);
    Show(vbModal, &owner);
}

// Merges the grid's choices into the receiving object. A model source is looked up again by its
// index, while a parent source is the temporary built when the window was shown.
void PipeSameAsForm::BTN_OK_Click() {
    switch (mode_) {
    case FromPipe:
    case FromParentPipe: {
        const CPipe* source = mode_ == FromPipe ? model_.PipeAt(OtherObjIndex) : parentPipe_.get();
        if (!source) break;
        CPipe& target = receivingPipe();
        // A result other than 0 brings the warning, but the window still closes as accepted.
        if (CopyDataFromGrid(model_.PipeList(), target, *source, GRD_SpecificPipeChanges) != 0) {
            platform::Beep();
            platform::MsgBox("Could not find pipe material data entry for " + target.GetErrorString() + "." +
                                 " The material size and diameter data for this pipe was not changed.",
                             platform::vbExclamation, Version::Texts().AppTitle);
        }
        break;
    }
    case FromJunction:
    case FromParentJunction: {
        const CJctCommon* source = mode_ == FromJunction ? model_.JunctionAt(OtherObjIndex) : parentJct_.get();
        if (source) CopyDataFromGrid(model_.RawData(), receivingJct(), *source, GRD_SpecificPipeChanges);
        break;
    }
    default: break;
    }
    // Has to follow the copy, which reads from the parent temporaries freed here.
    releaseTemporaries();
    Cancelled = false;
    // Hiding ends the modal Show but keeps the form, so the caller can still read Cancelled.
    Hide();
}

void PipeSameAsForm::BTN_Cancel_Click() {
    releaseTemporaries();
    Cancelled = true;
    Hide();
}

void PipeSameAsForm::releaseTemporaries() {
    // In the parent mode this points into parentPipe_, so it is cleared before that pipe is
    // destroyed.
    pipeRules_.HighlightSource = nullptr;
    parentPipe_.reset();
    parentJct_.reset();
}

// Runs the junction window once and returns true when the user chose OK. By then the choices are
// already merged into scratch; after a cancel, or when the source junction is not found, scratch
// has received nothing.
bool CopyDataFromChooser::ShowJctSameAs(const Model& model, Form& dialog, int16_t otherIndex, int16_t otherNumber,
                                        bool fromParent, CJctCommon& scratch) {
    (void)otherNumber;
    PipeSameAsForm form(model);
    form.Load();
    form.OtherObjIndex = otherIndex;
    form.ReceivingJct = &scratch;
    if (fromParent) {
        // Needed before the call below, which sets up the temporary parent junction as this type.
        form.OtherJctType = scratch.JctType;
        form.ShowJctSameAsParent(dialog);
    } else {
        form.ShowJctSameAs(dialog);
    }
    const bool chosen = !form.Cancelled;
    if (form.isLoaded()) form.Unload();
    return chosen;
}
