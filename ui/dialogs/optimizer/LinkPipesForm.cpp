// The Link Pipes dialog and the check of the selection that opens it.
#include "ui/dialogs/optimizer/LinkPipesForm.h"

#include "design/optimizer/LinkCandidates.h"
#include "files/ModelFile.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "workspace/WorkspaceModule.h"
#include "model/pipes/CPipe.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/InfoForm.h"
#include "ui/common/ModelChange.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <vector>

using namespace platform::ui;

namespace {

// Links the pipes selected on the workspace to one link basis pipe and gives them its material and
// range set. ShowLinkSelectedPipes turns the request away while a selected pipe has OptimizeFlag
// 0, otherwise it shows the form modally. Loading fills the grid and then the combo box, and OK
// runs ApplyLinks on the pipe chosen there. Grid rows and combo items carry pipe numbers, which
// are looked up again in model_ when needed, while the helpers pass positions in the pipe list.
// LinkData holds 0 for no link, -1 for a link basis, or the number of the pipe linked to.
constexpr int32_t kLinkPipesFormHelpTopic = 2514;
constexpr int32_t kLinkInfoHelp = 2516;

// The pipe list counts from 1, so a position of 0 or less means the number was not found and gives
// null. The pointer leads into the model's own list and holds only while that list is not resized.
CPipe* pipeByNumber(const Model& model, int32_t number) {
    const int16_t i = WORKMOD::PipeIndexByNumberIn(model.PipeList(), static_cast<int16_t>(number));
    return i > 0 ? &model.PipeList().Pipes[static_cast<size_t>(i)] : nullptr;
}

// The pipes of the workspace selection, ordered by number.
std::vector<int16_t> selectedPipesByNumber(const Model& model) {
    std::vector<int16_t> indexes;
    // SelectedPipes also counts from 1. The selection is shared workspace state and not part of
    // the model passed in, so it must have been built from that same model for its positions to
    // fit.
    for (int16_t k = 1; k <= WORKMOD::WorkspaceState().NumSelectedPipes && static_cast<size_t>(k) < WORKMOD::WorkspaceState().SelectedPipes.size(); ++k) {
        const int16_t i = WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(k)];
        // A position outside the model's list is dropped here, so callers can index Pipes with the
        // result without checking again.
        if (i >= 1 && i <= model.PipeList().NumPipes && static_cast<size_t>(i) < model.PipeList().Pipes.size()) indexes.push_back(i);
    }
    // Positions are sorted by the number of the pipe they lead to: pipes 3, 7, 5, 9 at positions 1
    // to 4 come out as 1, 3, 2, 4.
    std::stable_sort(indexes.begin(), indexes.end(), [&model](int16_t a, int16_t b) {
        return model.PipeList().Pipes[static_cast<size_t>(a)].Number() < model.PipeList().Pipes[static_cast<size_t>(b)].Number();
    });
    return indexes;
}

std::string listText(const CPipe& p) { return p.NumberAndName(false, 3, false); }

// A link of 7 reads "Linked to Pipe 7"; a value below -1 gives an empty text.
std::string linkStatus(int16_t link) {
    if (link == 0) return "No Link";
    if (link == -1) return "Link Basis";
    if (link > 0) return "Linked to Pipe " + std::to_string(link);
    return {};
}

}  // namespace

LinkPipesForm::LinkPipesForm(Model model) : Form("LinkPipesForm", "Link Pipes"), model_(model) {
    FRM_LinkBasis.setCaption("Link Basis Pipe");
    OPT_LinkSource[0].setCaption("Choose From Currently Selected Pipes");
    OPT_LinkSource[1].setCaption("All Link Basis Pipes in Model");
    for (Control* c : std::initializer_list<Control*>{&OPT_LinkSource[0], &OPT_LinkSource[1], &CMB_LinkBasis, &LBL_LinkBasis})
        c->setContainer(&FRM_LinkBasis);
    CMB_LinkBasis.setStyle(vbComboDropdownList);
    LBL_LinkBasis.setCaption("Information:");
    LBL_Header.setCaption("Linked Pipes:");
    LBL_Comment.setCaption("Note: When setting a new link basis pipe, the linked pipes will automatically have their "
                           "Size Range Set and pipe material data updated to that of the link basis pipe.");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode == vbKeyF1) BTN_Help.user().click();
    });
    // The index is captured by value, so each button's handler keeps its own.
    for (int i : OPT_LinkSource.indexes())
        OPT_LinkSource[i].on(Event::Click, [this, i](EventArgs&) { OPT_LinkSource_Click(i); });
    CMB_LinkBasis.on(Event::Click, [this](EventArgs&) { CMB_LinkBasis_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kLinkPipesFormHelpTopic);
    });
    LayOutDialog();
}

// The grid must be filled before the first option is set, because setting it runs
// OPT_LinkSource_Click, which reads the grid rows to pick the basis to propose.
void LinkPipesForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    FillLinkedGroupGrid();
    OPT_LinkSource[0].setValue(true);
    // Without a link basis in the model the second option would offer an empty list.
    if (CountLinkBasisPipes() == 0) OPT_LinkSource[1].setEnabled(false);
    screen().setMousePointer(vbDefault);
}

void LinkPipesForm::FillLinkedGroupGrid() {
    Grid& g = GRD_LinkedGroup;
    const std::vector<int16_t> pipes = selectedPipesByNumber(model_);
    // Cutting the grid down to its heading row first drops the rows of an earlier fill.
    g.setRows(1);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRowHeight(0, 450);
    const int widths[] = {1500, 3000, 2000, 2000};
    const char* headings[] = {"Pipes", "Current\r\nMaterial", "Current\r\nRange Set", "Current\r\nLink Status"};
    for (int c = 0; c < 4; ++c) {
        g.setColWidth(c, widths[c]);
        g.setTextMatrix(0, c, headings[c]);
    }
    g.setRows(static_cast<int>(pipes.size()) + 1);
    int row = 0;
    for (int16_t i : pipes) {
        const CPipe& p = model_.PipeList().Pipes[static_cast<size_t>(i)];
        ++row;
        g.setTextMatrix(row, 0, listText(p));
        g.setTextMatrix(row, 1, p.MST());
        g.setTextMatrix(row, 2, p.PipeSizeRangeName);
        g.setTextMatrix(row, 3, linkStatus(p.LinkData));
        // The row data is what OPT_LinkSource_Click and ApplyLinks use to find the row's pipe
        // again; the cell texts are for display only.
        g.setRowData(row, p.Number());
    }
    CommonControls::FitGridToContents(g, false, 9255, 0, true, false);
}

// Goes through the whole model, not just the selection, since the second option offers bases from
// anywhere in it.
int16_t LinkPipesForm::CountLinkBasisPipes() const {
    int16_t n = 0;
    for (int16_t i = 1; i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < model_.PipeList().Pipes.size(); ++i)
        if (model_.PipeList().Pipes[static_cast<size_t>(i)].LinkData == -1) ++n;
    return n;
}

// Refills the combo box from the chosen source and then proposes a basis, in three steps: a
// selected pipe that is already a basis, else the first selected pipe on offer, else the first
// item.
void LinkPipesForm::OPT_LinkSource_Click(int index) {
    CMB_LinkBasis.Clear();
    std::vector<int16_t> candidates;
    if (index == 0) {
        candidates = selectedPipesByNumber(model_);
    } else {
        int16_t count = -1;
        std::vector<int16_t> list;
        Optimization::ListLinkBasisPipes(model_, count, list);
        // The list is read from slot 1, and a count of 0 or the initial -1 adds nothing.
        for (int16_t k = 1; k <= count; ++k) candidates.push_back(list[static_cast<size_t>(k)]);
    }
    for (int16_t i : candidates) {
        const CPipe& p = model_.PipeList().Pipes[static_cast<size_t>(i)];
        CMB_LinkBasis.AddItem(listText(p));
        CMB_LinkBasis.setItemData(CMB_LinkBasis.newIndex(), p.Number());
    }
    const Grid& g = GRD_LinkedGroup;
    int chosen = -1;
    // With rows 3, 5, 7, 9 and pipe 7 marked as basis, rows 3 and 5 are passed over and the item
    // of pipe 7 is chosen. A basis that is not among the items leaves chosen negative, so the
    // search goes on.
    for (int r = 1; r < g.rows() && chosen < 0; ++r) {
        const CPipe* p = pipeByNumber(model_, g.rowData(r));
        if (p && p->LinkData < 0) chosen = CommonControls::FindComboItemByData(CMB_LinkBasis, g.rowData(r));
    }
    for (int r = 1; r < g.rows() && chosen < 0; ++r) chosen = CommonControls::FindComboItemByData(CMB_LinkBasis, g.rowData(r));
    if (chosen < 0 && CMB_LinkBasis.listCount() > 0) chosen = 0;
    // Setting the list index runs CMB_LinkBasis_Click, which writes the information text. An empty
    // list has no item to set, so the label is put back by hand.
    if (chosen >= 0) CMB_LinkBasis.setListIndex(chosen);
    else LBL_LinkBasis.setCaption("Information:");
}

void LinkPipesForm::CMB_LinkBasis_Click() {
    if (CMB_LinkBasis.listIndex() < 0) return;
    const CPipe* p = pipeByNumber(model_, CMB_LinkBasis.itemData(CMB_LinkBasis.listIndex()));
    if (!p) return;
    std::vector<std::string> lines;
    // The current link state is shown only when choosing among the selected pipes; without it the
    // material line comes first and loses its leading space.
    if (CommonControls::GetSelectedOptionIndex(OPT_LinkSource, 0) == 0)
        lines.push_back(p->LinkData == 0    ? std::string("Currently an unlinked pipe.")
                        : p->LinkData == -1 ? std::string("Currently a link basis pipe.")
                                            : "Currently linked to Pipe " + std::to_string(p->LinkData) + ".");
    lines.push_back((lines.empty() ? "" : " ") + std::string("Material type is ") + p->MST() + ".");
    lines.push_back("Size range set is " + p->PipeSizeRangeName + ".");
    if (p->LinkData < 0) {
        // Pipes linked through another pipe count too: with 2 and 3 linked to 1, and 4 linked to
        // 2, pipe 1 shows 3 pipes.
        const int16_t n = Optimization::CountLinkedPipes(model_, p->Number(), false);
        lines.push_back("There " + (n == 1   ? std::string("is 1 pipe")
                                    : n == 0 ? std::string("are no pipes")
                                             : "are " + std::to_string(n) + " pipes") +
                        " currently linked to this pipe.");
    }
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    LBL_LinkBasis.setCaption(text);
}

// Returns false only when the user cancels the question about other bases, and nothing in the
// model has been changed by then. With no basis chosen, or one whose number is not found, it
// returns true without linking.
bool LinkPipesForm::ApplyLinks() {
    HourglassPointer hourglass;
    if (CMB_LinkBasis.listIndex() < 0) return true;
    const int32_t b = CMB_LinkBasis.itemData(CMB_LinkBasis.listIndex());
    const int16_t basisIndex = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(b));
    if (basisIndex <= 0) return true;
    const Grid& g = GRD_LinkedGroup;
    std::vector<int16_t> oldBases;
    for (int r = 1; r < g.rows(); ++r) {
        const int16_t i = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(g.rowData(r)));
        if (i <= 0 || i == basisIndex) continue;
        const CPipe& p = model_.PipeList().Pipes[static_cast<size_t>(i)];
        // Only a selected basis that still has linked pipes needs the question. One without them
        // is simply linked to the new basis in the last loop.
        if (p.LinkData < 0 && Optimization::CountLinkedPipes(model_, p.Number(), true) > 0) oldBases.push_back(i);
    }
    if (!oldBases.empty()) {
        screen().setMousePointer(vbDefault);
        // The first entry is a filler: the texts to show start at slot 1, and the count passed
        // below leaves it out.
        std::vector<std::string> lines{""};
        for (int16_t i : oldBases) lines.push_back(listText(model_.PipeList().Pipes[static_cast<size_t>(i)]));
        InfoForm info;
        info.Load();
        info.setCaption("Duplicate Link Basis Pipes Items Found");
        info.HelpTopic = kLinkInfoHelp;
        info.LBL_Header.setCaption("The following pipes were link basis pipes:");
        info.LBL_Question.setCaption("Change the following link basis pipes and set previous links to new link basis Pipe " +
                                     std::to_string(b) + "?");
        info.ShowOKCancelWithArray(lines, static_cast<int>(oldBases.size()), true);
        // The answer is read before the form is unloaded.
        const bool cancelled = info.Cancelled;
        if (info.isLoaded()) info.Unload();
        if (cancelled) return false;
        // This has to come before the old bases are linked themselves. Followers are found by
        // where their chain of links ends, and once pipe 9 points to pipe 7, the chains through 9
        // end at 7.
        for (int16_t i : oldBases) MoveLinksToNewBasis(i, basisIndex);
    }
    // Marked only now, so that a Cancel of the question above leaves the pipe as it was.
    model_.PipeList().Pipes[static_cast<size_t>(basisIndex)].SetLinkData(model_.PipeList(), -1);
    // Links the selected pipes, old bases included, replacing whatever link they had. The basis
    // itself is skipped, or it would be linked to its own number.
    for (int r = 1; r < g.rows(); ++r) {
        const int16_t i = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(g.rowData(r)));
        if (i <= 0 || i == basisIndex) continue;
        CPipe& p = model_.PipeList().Pipes[static_cast<size_t>(i)];
        p.SetLinkData(model_.PipeList(), static_cast<int16_t>(b));
        p.CopyMeFromMST(model_.PipeList().Pipes[static_cast<size_t>(basisIndex)], true);
    }
    return true;
}

// Both arguments are positions in the pipe list, not pipe numbers. The search covers the whole
// model, so pipes outside the selection are moved as well.
void LinkPipesForm::MoveLinksToNewBasis(int16_t oldBasis, int16_t newBasis) {
    const CPipe& basis = model_.PipeList().Pipes[static_cast<size_t>(newBasis)];
    for (int16_t i = 1; i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < model_.PipeList().Pipes.size(); ++i) {
        if (i == oldBasis || i == newBasis) continue;
        CPipe& p = model_.PipeList().Pipes[static_cast<size_t>(i)];
        // A pipe with OptimizeFlag 1 keeps its own link. If it is linked to old basis 9, it
        // reaches new basis 7 through 9 once ApplyLinks has linked 9 to 7.
        if (p.GetUltimateLinkPipeIndex(model_.PipeList(), false) != oldBasis || p.OptimizeFlag == 1) continue;
        p.SetLinkData(model_.PipeList(), basis.Number());
        p.CopyMeFromMST(basis, true);
    }
}

void LinkPipesForm::BTN_OK_Click() {
    const bool changes = CMB_LinkBasis.listIndex() >= 0;
    // Linking changes sizes and materials, so the results of the pipes no longer belong to the model.
    DialogLinks::Shell& shell = DialogLinks::shell();
    // An answer of -1 stops before anything is changed and leaves the dialog open, as does a
    // Cancel inside ApplyLinks.
    if (changes && shell.ConfirmClearResults(model_) == -1) return;
    if (!ApplyLinks()) return;
    // Marking comes after the links are set, so a cancelled OK leaves the document's saved state
    // alone.
    if (changes) COMPDATA::MarkModelChanged(model_, false);
    else model_.Document().ModelSavedFlag(0);
    Unload();
}

namespace OptimizerDialogs {

void ShowLinkSelectedPipes(const Model& model, platform::ui::Form* owner) {
    std::vector<std::string> lines{""};
    for (int16_t i : selectedPipesByNumber(model))
        if (model.PipeList().Pipes[static_cast<size_t>(i)].OptimizeFlag == 0) lines.push_back(listText(model.PipeList().Pipes[static_cast<size_t>(i)]));
    // The filler at slot 0 is always there, so a size above 1 means at least one pipe was refused.
    // A single such pipe keeps the dialog from opening for the whole selection.
    if (lines.size() > 1) {
        // Taken before the blank line and the note are added, hence the n + 2 below: one refused
        // pipe gives 3 lines to show.
        const int n = static_cast<int>(lines.size()) - 1;
        lines.push_back(" ");
        lines.push_back("Global Pipe Edit can be used to change these pipes to be optimized then they can be linked.");
        InfoForm info;
        info.Load();
        info.setCaption("Non-Optimized Pipes Selected");
        info.HelpTopic = kLinkInfoHelp;
        info.LBL_Header.setCaption("The following pipes are not currently being optimized and cannot be linked:");
        info.ShowDataWithArray(lines, n + 2, true, true);
        if (info.isLoaded()) info.Unload();
        return;
    }
    // An empty selection gets here too; the dialog then opens with only the heading row and can
    // still show the model's link bases.
    LinkPipesForm form(model);
    form.Show(vbModal, owner);
    if (form.isLoaded()) form.Unload();
}

}  // namespace OptimizerDialogs
