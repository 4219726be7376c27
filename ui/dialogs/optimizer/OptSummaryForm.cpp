// The Optimization Summary window.
#include "ui/dialogs/optimizer/OptSummaryForm.h"

#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/LinkCandidates.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/valves/ValveTables.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/common/DialogKeys.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/OptimizerLinks.h"
#include "design/optimizer/OptimizationState.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <memory>

using namespace platform::ui;

namespace {

constexpr int32_t kOptSummaryFormHelpTopic = 2501;
// The save dialog reports its Cancel button as an error with this number, and BTN_File_Click tells
// it apart from real failures by this value.
constexpr int kOptSummaryFormCancelError = 32755;
// Both type numbers are compared with a junction's JctType. FillConstraintTree also uses them as
// the countType of a group, where 0 and -1 have meanings of their own, so neither constant may
// take those values.
constexpr int16_t kCompressorType = 17;
constexpr int16_t kControlValveType = 9;


std::string pipeText(const CPipe& p) { return p.NumberAndName(true, 3, false); }
std::string jctText(const CJctCommon& j) { return j.NumberAndName(true, 3, false); }

// " (1 pipe)", " (n pipes)" or nothing.
std::string countText(int16_t n, const std::string& one, const std::string& several) {
    if (n == 1) return " (1 " + one + ")";
    if (n > 1) return " (" + std::to_string(n) + " " + several + ")";
    return {};
}

// Gives the suffix for a pipe's node in the link tree. A count of zero or less yields an empty
// string, so the caller can append the result without testing it.
std::string linkCountText(int16_t n) {
    if (n == 1) return " [1 link]";
    if (n > 1) return " [" + std::to_string(n) + " links]";
    return {};
}

// The constraint names a junction's type object carries; none for a type without constraints.
std::vector<std::string> junctionConstraintNames(const CJctCommon& jct) {
    std::vector<std::string> names;
    const CJctType* type = jct.SpecificJunctionType();
    // Casting a null pointer yields null, so the cast may stand before the null test below. A type
    // has to pass both tests: it must say that it has constraints and also implement the interface
    // that carries their names.
    const auto* carried = dynamic_cast<const ValveConstraintNames*>(type);
    if (type == nullptr || !type->JctHasConstraints || carried == nullptr) return names;
    // Constraint names are numbered from 1 to ConstraintCount() inclusive.
    for (int16_t i = 1; i <= carried->ConstraintCount(); ++i) names.push_back(carried->ConstraintName(i));
    return names;
}

}  // namespace

// The constructor only arranges controls and connects handlers; no model data is read until the
// Load event runs Form_Load. That fills the four trees from the model, and the buttons then work
// on whichever tree ShownTree picks. Copy and Save don't read a tree directly: FillList first
// flattens it into LST_Summary, and the rows are taken from there.
OptSummaryForm::OptSummaryForm(Model model) : Form("OptSummaryForm", "Optimization Summary"), model_(model) {
    const char* captions[] = {"  &Constraint Sets  ", "  &Range Sets  ", "  &Linking  ", "   Cost &Databases  "};
    // A frame's index equals its tab's index. FillList and ShownTree list the trees in this same
    // order, so moving a tab means changing all three places.
    for (int t = 0; t < 4; ++t) {
        SSTab.setTabCaption(t, captions[t]);
        FRM_TabFolder[t].setContainer(&SSTab);
        SSTab.placeOnTab(FRM_TabFolder[t], t);
    }
    auto place = [](Control& frame, std::initializer_list<Control*> controls) {
        for (Control* c : controls) c->setContainer(&frame);
    };
    LBL_Constraints.setCaption("Constraint Set Usage:");
    place(FRM_TabFolder[0], {&LBL_Constraints, &TVW_Constraints});
    LBL_RangeSets.setCaption("Range Set Usage:");
    place(FRM_TabFolder[1], {&LBL_RangeSets, &TVW_RangeSets});
    LBL_LinkHeader.setCaption("Link Relationships:");
    LBL_DVHeader.setCaption("Number of Optimized Pipes (Link Basis and Nonlinked):");
    LBL_NumberOfLinkedPipesHdr.setCaption("Number of Linked Pipes:");
    LBL_NumberUnoptimizedPipesHdr.setCaption("Number of Pipes Not Optimized:");
    // The counts read "0" until FillLinkTree replaces them during Form_Load.
    for (Label* count : {&LBL_NumberOfDesignVariables, &LBL_NumberOfLinkedPipes, &LBL_NumberUnoptimizedPipes})
        count->setCaption("0");
    place(FRM_TabFolder[2], {&LBL_LinkHeader, &TVW_Links, &LBL_DVHeader, &LBL_NumberOfDesignVariables,
                             &LBL_NumberOfLinkedPipesHdr, &LBL_NumberOfLinkedPipes, &LBL_NumberUnoptimizedPipesHdr,
                             &LBL_NumberUnoptimizedPipes});
    LBL_CostDB.setCaption("Cost Database Usage:");
    LBL_Transfer.setCaption("After a run the model keeps its own pipe sizes: Edit > Transfer Results to Initial "
                            "Guesses > \"Optimized Pipe Sizes Only\" puts the optimum into it.");
    place(FRM_TabFolder[3], {&LBL_CostDB, &TVW_CostDBs});
    // Worded buttons rather than the small pictures of a toolbar: a reader knows at once what each does, and the tool
    // tips keep the longer wording.
    BTN_ExpandNode.setCaption("Expand &Branch");
    BTN_ExpandTree.setCaption("E&xpand All");
    BTN_CollapseTree.setCaption("C&ollapse All");
    BTN_Copy.setCaption("Cop&y");
    BTN_File.setCaption("&Save...");
    BTN_ExpandNode.setToolTipText("Expand Entire Branch");
    BTN_ExpandTree.setToolTipText("Expand Entire Tree");
    BTN_CollapseTree.setToolTipText("Collapse Tree and All Branches");
    BTN_Copy.setToolTipText("Copies list to Clipboard");
    BTN_File.setToolTipText("Saves list to file");
    BTN_Close.setCaption("C&lose");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    // This list is never shown to the user. It holds the text rows of one tree for the clipboard,
    // for the file, and for callers of SummaryList.
    LST_Summary.setVisible(false);

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // Brings the main window to the front when this one goes away; mainForm() may return null, in
    // which case nothing is raised.
    on(Event::Unload, [](EventArgs&) {
        if (Form* main = mainForm()) main->ZOrder();
    });
    on(Event::KeyDown, [this](EventArgs& e) { DialogKeys::HandleHelpAndCalculatorKeys(e, BTN_Help); });
    // Only the frame of the current tab stays enabled. The old frame is disabled before the
    // current one is enabled, so a click on the tab that is already current leaves its frame
    // enabled. The range test guards the array index when the event brings no usable previous tab.
    SSTab.on(Event::Click, [this](EventArgs& e) {
        if (e.previous >= 0 && e.previous < 4) FRM_TabFolder[e.previous].setEnabled(false);
        FRM_TabFolder[SSTab.currentTab()].setEnabled(true);
    });
    // Moves the focus from the pressed button back to the tree. The tree is asked first whether it
    // and its containers are enabled and visible, because focus is only given to a control that
    // can take it.
    auto focusTree = [this] {
        TreeView& tree = ShownTree();
        if (tree.isEffectivelyEnabled() && tree.isEffectivelyVisible()) tree.SetFocus();
    };
    BTN_ExpandTree.on(Event::Click, [this, focusTree](EventArgs&) {
        CommonControls::SetTreeExpanded(true, ShownTree());
        focusTree();
    });
    BTN_ExpandNode.on(Event::Click, [this, focusTree](EventArgs&) {
        TreeView& tree = ShownTree();
        // With no node selected there is no branch to expand, and the focus stays where it is.
        if (tree.selectedItem() <= 0) return;
        CommonControls::SetSelectedNodeExpanded(true, tree);
        focusTree();
    });
    BTN_CollapseTree.on(Event::Click, [this](EventArgs&) { CommonControls::SetTreeExpanded(false, ShownTree()); });
    BTN_Copy.on(Event::Click, [this](EventArgs&) { BTN_Copy_Click(); });
    BTN_File.on(Event::Click, [this](EventArgs&) { BTN_File_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kOptSummaryFormHelpTopic);
    });
    LayOutDialog();
}

// Runs once per load, and the order matters: all four fill methods walk pipeOrder_ and jctOrder_,
// so sorting has to come first. The trees are a snapshot; a later change in the model shows only
// after the form is loaded again.
void OptSummaryForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    SortObjectsByNumber();
    FillConstraintTree();
    FillRangeSetTree();
    FillLinkTree();
    FillCostDatabaseTree();
    // Matches the selection of tab 0 below, so that the enabled frame and the visible one agree
    // from the start.
    for (int t = 0; t < 4; ++t) FRM_TabFolder[t].setEnabled(t == 0);
    SSTab.setTab(0);
}

// Builds the two lists of model indices, sorted by object number, that the rest of the form
// iterates. They hold positions in the model and not the numbers themselves: if the pipes at
// positions 1, 2 and 3 are numbered 30, 10 and 20, pipeOrder_ becomes 2, 3, 1. Objects with equal
// numbers keep their model order because the sort is stable.
void OptSummaryForm::SortObjectsByNumber() {
    pipeOrder_.clear();
    jctOrder_.clear();
    const PipeListModuleState& pipes = model_.PipeList();
    // Positions start at 1, so slot 0 of the vector is not used. The second test stops at the end
    // of the vector if NumPipes is larger: with a vector of size 4, no index beyond 3 is taken.
    for (int16_t i = 1; i <= pipes.NumPipes && static_cast<size_t>(i) < pipes.Pipes.size(); ++i) pipeOrder_.push_back(i);
    std::stable_sort(pipeOrder_.begin(), pipeOrder_.end(),
                     [this](int16_t a, int16_t b) { return pipeAt(a).Number() < pipeAt(b).Number(); });
    for (int16_t i = 1; i <= model_.JunctionList().NumJcts; ++i)
        if (model_.JunctionAt(i)) jctOrder_.push_back(i);
    std::stable_sort(jctOrder_.begin(), jctOrder_.end(),
                     [this](int16_t a, int16_t b) { return model_.JunctionAt(a)->Number() < model_.JunctionAt(b)->Number(); });
}

// Counts pipes, not mentions: the inner loop stops at the first match, so a pipe that names the
// set twice adds one.
int16_t OptSummaryForm::CountPipesUsingConstraintSet(const std::string& name) const {
    int16_t n = 0;
    for (int16_t i : pipeOrder_) {
        const CPipe& p = pipeAt(i);
        for (int16_t k = 1; k <= p.NumConstraints(); ++k)
            if (p.ConstraintName(k) == name) {
                ++n;
                break;
            }
    }
    return n;
}

// A jctType of 0 accepts every junction type; another value limits the count to that type. Each
// junction adds at most one, however often it carries the name.
int16_t OptSummaryForm::CountJunctionsUsingConstraintSet(const std::string& name, int16_t jctType) const {
    int16_t n = 0;
    for (int16_t i : jctOrder_) {
        const CJctCommon& j = *model_.JunctionAt(i);
        if (jctType != 0 && j.JctType != jctType) continue;
        const std::vector<std::string> names = junctionConstraintNames(j);
        if (std::find(names.begin(), names.end(), name) != names.end()) ++n;
    }
    return n;
}

int16_t OptSummaryForm::CountPipesUsingRangeSet(const std::string& name) const {
    int16_t n = 0;
    // The comparison yields 0 or 1, which is added directly to the count.
    for (int16_t i : pipeOrder_) n += pipeAt(i).PipeSizeRangeName == name;
    return n;
}

// Builds up to four root branches, one per constraint manager, each with its sets and beneath them
// the objects that use them. Nodes find their parent by key, so a set must be added before its
// objects. The keys are "RootP" for a root, "PSet3" for the third pipe set and "N12" for an
// object.
void OptSummaryForm::FillConstraintTree() {
    TreeView& tree = TVW_Constraints;
    tree.Clear();
    struct Group {
        Optimization::CConstraintManager& manager;
        const char* root;
        const char* key;
        const char* image;
        const char* one;
        const char* several;
        int16_t countType;  // -1: pipes; else the junction type counted (0 every type)
        const char* objectImage;
    };
    Group groups[] = {
        {Optimization::OptimizationOf(model_).PipeConstraintMgr, "Pipe Constraint Sets", "P", "1", "pipe", "pipes", -1, "6"},
        {Optimization::OptimizationOf(model_).CompressorConstraintMgr, "Compressor Constraint Sets", "C", "2", "pump", "pumps", kCompressorType, "7"},
        {Optimization::OptimizationOf(model_).ControlValveConstraintMgr, "Control Valve Constraint Sets", "V", "3", "control valve", "control valves",
         kControlValveType, "8"},
        {Optimization::OptimizationOf(model_).JctConstraintMgr, "General Junction Constraint Sets", "G", "4", "junction", "junctions", 0, "9"},
    };
    // Shared by all four groups, so object keys stay unique across the whole tree. An object can
    // appear under several sets, which is why its own number would not do as a key.
    int node = 0;
    for (Group& g : groups) {
        // A manager without sets gets no root node at all.
        if (g.manager.NumConstraintSets() == 0) continue;
        const std::string rootKey = std::string("Root") + g.key;
        tree.Add("", tvwLast, rootKey, g.root, g.image);
        // The group's letter keeps set 1 of the pipes ("PSet1") apart from set 1 of the
        // compressors ("CSet1").
        auto setKey = [&g](int16_t set) { return std::string(g.key) + "Set" + std::to_string(set); };
        for (int16_t s = 1; s <= g.manager.NumConstraintSets(); ++s) {
            const std::string& name = g.manager.ConstraintSet(s)->SetName;
            const int16_t n = g.countType < 0 ? CountPipesUsingConstraintSet(name)
                                              : CountJunctionsUsingConstraintSet(name, g.countType);
            tree.Add(rootKey, tvwChild, setKey(s), name + countText(n, g.one, g.several), "5");
        }
        // Adds one child per constraint name, so an object with two sets appears under both. A
        // name that its manager doesn't know gives no positive index and is passed over.
        auto addUnder = [&](const std::vector<std::string>& names, const std::string& text) {
            for (const std::string& name : names) {
                const int16_t set = g.manager.GetConstraintSetIndex(name);
                if (set > 0) tree.Add(setKey(set), tvwChild, "N" + std::to_string(++node), text, g.objectImage);
            }
        };
        if (g.countType < 0) {
            for (int16_t i : pipeOrder_) addUnder(pipeAt(i).ConstraintNames, pipeText(pipeAt(i)));
        } else {
            for (int16_t i : jctOrder_) {
                const CJctCommon& j = *model_.JunctionAt(i);
                // Compressors and control valves have groups of their own. The general group, with
                // countType 0, therefore lists only the junctions that are neither, while the
                // other two junction groups list exactly their own type.
                const bool general = j.JctType != kCompressorType && j.JctType != kControlValveType;
                if (g.countType == 0 ? !general : j.JctType != g.countType) continue;
                addUnder(junctionConstraintNames(j), jctText(j));
            }
        }
    }
}

// Lists each range set with its pipes, and gathers pipes whose set name can't be found under one
// extra branch. When no range sets are defined the tree stays empty, without even a root.
void OptSummaryForm::FillRangeSetTree() {
    TreeView& tree = TVW_RangeSets;
    tree.Clear();
    if (Optimization::NumPipeSizeRanges(model_) == 0) return;
    tree.Add("", tvwLast, "Root", "Pipe Range Sets", "2");
    for (int16_t s = 1; s <= Optimization::NumPipeSizeRanges(model_); ++s) {
        // Sets are numbered from 1 in the keys and in the lookup, but the vector starts at 0, so
        // set 1 is element 0.
        const std::string& name = Optimization::OptimizationOf(model_).PipeSizeRanges[static_cast<size_t>(s - 1)].RangeName;
        tree.Add("Root", tvwChild, "Set" + std::to_string(s), name + countText(CountPipesUsingRangeSet(name), "pipe", "pipes"),
                 "1");
    }
    int16_t invalid = 0;
    int node = 0;
    for (int16_t i : pipeOrder_) {
        const CPipe& p = pipeAt(i);
        // Pipes with no range set name, or that are neither discrete nor dependent, have no place
        // in this tree. An undefined name must be dropped here, or it would be looked up and end
        // up among the invalid ones.
        if (CommonStrings::IsStringUndefined(p.PipeSizeRangeName) || !p.IsPipeDiscreteOrDependent()) continue;
        // The returned index uses the same numbering as the "Set" keys above: a pipe whose set has
        // index 2 goes under "Set2".
        const int16_t set = Optimization::FindPipeSizeRangeIndex(model_, p.PipeSizeRangeName);
        std::string parent = "Set" + std::to_string(set);
        if (set <= 0) {
            // The branch is created by the first such pipe only, since the counter is tested
            // before it is raised. A model without them shows no such branch.
            if (invalid++ == 0) tree.Add("Root", tvwChild, "Invalid", "Pipes With An Invalid Range Set", "4");
            parent = "Invalid";
        }
        tree.Add(parent, tvwChild, "N" + std::to_string(++node), pipeText(p), "3");
    }
    // The total is known only after the loop, so the branch gets its count by having its text
    // replaced.
    if (invalid > 0) {
        const int at = tree.find("Invalid");
        tree.setText(at, "Pipes With An Invalid Range Set" + countText(invalid, "pipe", "pipes"));
    }
}

// Sorts the pipes into the tree in three passes and counts them for the labels. LinkData is -1 for
// a link basis, the number of another pipe if the pipe is linked, and otherwise means no link.
// Parents must exist before their children, so basis and unlinked pipes come first, then pipes
// linked to a basis, then dependent design links, which may hang below either of the earlier
// kinds.
void OptSummaryForm::FillLinkTree() {
    TreeView& tree = TVW_Links;
    tree.Clear();
    tree.Add("", tvwLast, "Root", "Pipe Links", "1");
    int16_t optimized = 0, linked = 0;
    auto linkText = [this](const CPipe& p) { return linkCountText(Optimization::CountLinkedPipes(model_, p.Number(), false)); };
    // Keys combine a letter for the kind of node with the pipe's number, not its index, because
    // LinkData refers to pipes by number. A basis pipe numbered 12 gets "B12", and a pipe whose
    // LinkData is 12 finds its parent from that alone.
    auto key = [](const char* kind, const CPipe& p) { return std::string(kind) + std::to_string(p.Number()); };
    // Returns the wanted key if that node exists, otherwise "Broken". The top-level branch for
    // broken links is made on first need and reused afterwards; passing "Broken" itself also
    // works, as the first call creates it and later calls find it.
    auto parentOr = [&tree](const std::string& wanted) {
        if (tree.find(wanted) >= 0) return wanted;
        if (tree.find("Broken") < 0) tree.Add("", tvwLast, "Broken", "Broken Links", "6");
        return std::string("Broken");
    };
    for (int16_t i : pipeOrder_) {
        const CPipe& p = pipeAt(i);
        // Takes pipes that aren't linked to another one and whose OptimizeFlag is exactly 5. Those
        // left out here with LinkData below 1 are not picked up by the later passes and so count
        // as not optimized.
        if (p.LinkData >= 1 || p.OptimizeFlag != 5) continue;
        const bool basis = p.LinkData == -1;
        tree.Add("Root", tvwChild, key(basis ? "B" : "U", p),
                 pipeText(p) + (basis ? " -- Link Basis" : " -- Not Linked") + linkText(p), basis ? "2" : "3");
        ++optimized;
    }
    LBL_NumberOfDesignVariables.setCaption(std::to_string(optimized));
    for (int16_t i : pipeOrder_) {
        const CPipe& p = pipeAt(i);
        if (p.LinkData < 1 || p.OptimizeFlag <= 3) continue;
        // For example, pipe 7 with LinkData 5 goes under "B5". If pipe 5 was not added as a basis
        // in the first pass, pipe 7 goes under the broken links instead.
        tree.Add(parentOr("B" + std::to_string(p.LinkData)), tvwChild, key("L", p), pipeText(p) + linkText(p), "4");
        ++linked;
    }
    for (int16_t i : pipeOrder_) {
        const CPipe& p = pipeAt(i);
        if (p.LinkData < 1 || p.OptimizeFlag != 1) continue;
        // Counted before the link is checked, so a pipe shown with a linking error still belongs
        // to the linked total.
        ++linked;
        if (p.GetUltimateLinkPipeIndex(model_.PipeList(), false) < 1) {
            tree.Add("Root", tvwChild, key("E", p), pipeText(p) + " -- Linking Error", "6");
            continue;
        }
        // Stays in force when no pipe has the number held in LinkData.
        std::string parent = "Broken";
        const auto target = std::find_if(pipeOrder_.begin(), pipeOrder_.end(),
                                         [this, &p](int16_t k) { return pipeAt(k).Number() == p.LinkData; });
        if (target != pipeOrder_.end()) {
            const CPipe& t = pipeAt(*target);
            // Rebuilds the key under which the target would have been added, judged by its
            // LinkData: basis, linked or not linked. parentOr then checks that such a node is
            // really there.
            parent = t.LinkData == -1 ? key("B", t) : t.LinkData > 0 ? key("L", t) : key("U", t);
        }
        tree.Add(parentOr(parent), tvwChild, key("D", p), pipeText(p) + " -- Dependent Design Link" + linkText(p), "5");
    }
    LBL_NumberOfLinkedPipes.setCaption(std::to_string(linked));
    // Whatever neither counter took. The passes exclude each other by LinkData and OptimizeFlag,
    // so no pipe is counted twice and the result can't fall below zero: 10 pipes with 3 optimized
    // and 2 linked leave 5.
    LBL_NumberUnoptimizedPipes.setCaption(std::to_string(static_cast<int>(pipeOrder_.size()) - linked - optimized));
}

// --- cost database usage ---

namespace {

using Optimization::CostState;
using Optimization::CCostManager;

constexpr int16_t kComponentCostSection = 11;
constexpr int16_t kPipeCostSection = 12;
constexpr int16_t kFittingCostSection = 13;
constexpr int16_t kEnergyCostSection = 15;
const char* const kNoData = "  **no data**";

std::string costPipeText(const CPipe& p) { return p.NumberAndName(true, 1, false); }
std::string costJctText(const CJctCommon& j) { return j.NumberAndName(true, 1, false); }
// The text serves both as the key under which the cost manager is asked for a pipe's price and as
// part of the node shown, so changing its wording or order changes the lookup too.
std::string costReference(const CPipe& p) { return p.Material + ", " + p.Size + ", " + p.MaterialType; }

// A knowledge-base item of the database made for the object numbered tag.
bool holdsKBaseItem(const CCostManager& manager, int16_t database, int16_t tag) {
    for (int16_t i = 1; i <= manager.NumberOfCostItems(); ++i) {
        const auto item = manager.CostItem(i);
        // Item, database and object must all match; empty item slots are skipped.
        if (item && item->IsKBaseCost && item->CostDBIndex == database && item->ObjTag == tag) return true;
    }
    return false;
}

}  // namespace

// Hands out "C1", "C2" and so on for every node of the cost tree below a database. Database nodes
// use the letter "D", so the two series can't collide.
std::string OptSummaryForm::NextCostKey() { return "C" + std::to_string(++costNode_); }

void OptSummaryForm::FillCostDatabaseTree() {
    TreeView& tree = TVW_CostDBs;
    tree.Clear();
    // Restarting the numbers is possible only because the tree has just been cleared.
    costNode_ = 0;
    // The databases are shown sorted by their descriptions; their sections keep the order of the sections.
    std::vector<int16_t> shown;
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d) {
        const int16_t category = DatabasesState().Databases(d).DBCategory;
        // Relies on the cost categories lying next to each other in DatabaseCategory, from Cost to
        // EnergyCost.
        if (category >= DatabaseCategory::Cost && category <= DatabaseCategory::EnergyCost) shown.push_back(d);
    }
    std::stable_sort(shown.begin(), shown.end(), [](int16_t a, int16_t b) {
        // Both sides are raised to upper case, so the order ignores case; databases whose
        // descriptions differ only in case keep their index order.
        return TextBasics::upperCased(DatabasesState().Databases(a).Description) < TextBasics::upperCased(DatabasesState().Databases(b).Description);
    });
    for (int16_t d : shown) {
        const CDatabaseObject& db = DatabasesState().Databases(d);
        const std::string dbKey = "D" + std::to_string(d);
        tree.Add("", tvwLast, dbKey, db.Description, "1");
        for (int16_t section = 1; section <= 21; ++section) {
            if (!db.IsDBFieldConnected(section)) continue;
            // A key is taken for each connected section, even one that adds no node. Gaps in the
            // numbering do no harm, since keys only have to be unique.
            const std::string key = NextCostKey();
            switch (section) {
                case kComponentCostSection:
                    tree.Add(dbKey, tvwChild, key, "Junction Costs", "3");
                    AddJunctionCostUsers(d, section, key);
                    break;
                case kPipeCostSection:
                    tree.Add(dbKey, tvwChild, key, "Pipe Costs", "2");
                    AddPipeCostUsers(d, section, key);
                    break;
                case kFittingCostSection:
                    tree.Add(dbKey, tvwChild, key, "Additional Loss Costs", "4");
                    AddPipeCostUsers(d, section, key);
                    break;
                case kEnergyCostSection:
                    tree.Add(dbKey, tvwChild, key, "Compressor/Fan Energy Costs", "9");
                    AddJunctionCostUsers(d, section, key);
                    break;
                default: break;
            }
        }
    }
}

// Lists the junctions that use the database, in one of three ways depending on its category.
// Knowledge-base costs appear only where an item was made for the junction, energy costs appear
// without a price check, and other costs are looked up and marked when no price is found. The
// section is not needed, as the category decides.
void OptSummaryForm::AddJunctionCostUsers(int16_t database, int16_t, const std::string& parent) {
    TreeView& tree = TVW_CostDBs;
    const CDatabaseObject& db = DatabasesState().Databases(database);
    const bool energy = db.DBCategory == DatabaseCategory::EnergyCost;
    for (int16_t i : jctOrder_) {
        const CJctCommon& j = *model_.JunctionAt(i);
        // Passes over junctions whose optimization level is below 2, and those that don't use this
        // database for the kind of cost in question.
        if (j.JctOptimizationLevel() < 2 || !j.IsCostDBUsed(db.Description, energy)) continue;
        if (db.DBCategory == DatabaseCategory::KnowledgeBaseCost) {
            if (holdsKBaseItem(CostState().JctCostMgr, database, j.Number()))
                tree.Add(parent, tvwChild, NextCostKey(), costJctText(j), "8");
            continue;
        }
        if (energy) {
            tree.Add(parent, tvwChild, NextCostKey(), costJctText(j), "8");
            continue;
        }
        // The lookup key is the type name and the junction's custom name, joined by a comma and a
        // space.
        std::string reference = COMPDATA::GetJunctionTypeName(j.JctType) + ", " + j.CustomName;
        bool priced = CostState().JctCostMgr.DoesCostForObjectExist(reference, db.Description);
        // A compressor with several configurations may be priced per configuration. If the plain
        // reference has no cost, the text of the current configuration is appended after a space
        // and the lookup is tried once more.
        if (!priced && j.JctType == kCompressorType) {
            const auto* compressor = dynamic_cast<const CJctCompressor*>(j.SpecificJunctionType());
            if (compressor && compressor->NumConfigs() > 1 && compressor->CompressorType() == 0) {
                if (const CCompressorConfiguration* config = compressor->CompConfig(compressor->CurrentConfig))
                    priced = CostState().JctCostMgr.DoesCostForObjectExist(reference + " " + CommonStrings::GetCompressorConfigText(*config),
                                                               db.Description);
            }
        }
        tree.Add(parent, tvwChild, NextCostKey(), costJctText(j) + (priced ? "" : kNoData), "8");
    }
}

// Serves both the pipe cost and the additional loss sections; the section number selects the cost
// manager and the kind of node. An energy database adds nothing, and a knowledge-base one lists
// only pipes with an item of their own. For the rest, pipes come first grouped by range set, then
// those with OptimizeFlag 2 directly under the section.
void OptSummaryForm::AddPipeCostUsers(int16_t database, int16_t section, const std::string& parent) {
    TreeView& tree = TVW_CostDBs;
    const CDatabaseObject& db = DatabasesState().Databases(database);
    const bool fittings = section == kFittingCostSection;
    const CCostManager& manager = fittings ? CostState().AddLossCostMgr : CostState().PipeMaterialCostMgr;
    if (db.DBCategory == DatabaseCategory::EnergyCost) return;
    if (db.DBCategory == DatabaseCategory::KnowledgeBaseCost) {
        for (int16_t i : pipeOrder_) {
            const CPipe& p = pipeAt(i);
            if (!p.IsCostDBUsed(db.Description) || !holdsKBaseItem(manager, database, p.Number())) continue;
            std::string description;
            const int16_t set = Optimization::FindPipeSizeRangeIndex(model_, p.PipeSizeRangeName);
            // A pipe with OptimizeFlag 2 is described by its own material and size, and one with 3
            // or more by its range set, provided that set exists.
            if (p.OptimizeFlag == 2) description = costReference(p);
            else if (p.OptimizeFlag >= 3 && set > 0) description = "Range Set: " + p.PipeSizeRangeName;
            tree.Add(parent, tvwChild, NextCostKey(), costPipeText(p) + " - " + description, "7");
        }
        return;
    }
    // Each fitting entry of the pipe, priced by its library ID.
    auto addFittings = [&](const CPipe& p, const std::string& under, bool named) {
        const CPipeAddLoss& losses = p.AddLossObj();
        for (int16_t k = 1; k <= losses.NumAddLosses(); ++k) {
            // Entries of category 0 are not listed and get no price lookup.
            if (losses.LossCategory(k) == 0) continue;
            std::string text = costPipeText(p);
            if (named) {
                // The display name comes from the loss manager; if the manager or the item is
                // missing, the name stays empty but the entry is still listed.
                const CAddLoss* item = PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(losses.LossIndex(k)) : nullptr;
                text += " - " + (item ? item->GetDisplayName(2, false) : std::string());
            }
            // The library ID, written as decimal text, is the lookup key here, whereas the name
            // shown is found through the loss index.
            const bool priced = CostState().AddLossCostMgr.DoesCostForObjectExist(std::to_string(losses.LossID(k)), db.Description);
            tree.Add(under, tvwChild, NextCostKey(), text + (priced ? "" : kNoData), "4");
        }
    };
    // Only range sets that refer to this database get a branch. The pipes below are chosen by
    // their set's name and not asked themselves whether they use the database.
    for (int16_t s = 1; s <= Optimization::NumPipeSizeRanges(model_); ++s) {
        if (!Optimization::IsDatabaseInPipeSizeRange(model_, s, db.Description)) continue;
        const std::string& name = Optimization::OptimizationOf(model_).PipeSizeRanges[static_cast<size_t>(s - 1)].RangeName;
        const std::string setKey = NextCostKey();
        tree.Add(parent, tvwChild, setKey, "Range Set: " + name, "6");
        for (int16_t i : pipeOrder_) {
            const CPipe& p = pipeAt(i);
            if (p.PipeSizeRangeName != name || !p.IsPipeDiscreteOrDependent()) continue;
            if (fittings) {
                addFittings(p, setKey, false);
            } else {
                const bool priced = CostState().PipeMaterialCostMgr.DoesCostForObjectExist(costReference(p), db.Description);
                tree.Add(setKey, tvwChild, NextCostKey(), costPipeText(p) + (priced ? "" : kNoData), "7");
            }
        }
    }
    for (int16_t i : pipeOrder_) {
        const CPipe& p = pipeAt(i);
        // These pipes are taken one by one, so each has to use the database itself.
        if (p.OptimizeFlag != 2 || !p.IsCostDBUsed(db.Description)) continue;
        if (fittings) {
            addFittings(p, parent, true);
        } else {
            const bool priced = CostState().PipeMaterialCostMgr.DoesCostForObjectExist(costReference(p), db.Description);
            tree.Add(parent, tvwChild, NextCostKey(), costPipeText(p) + " - " + costReference(p) + (priced ? "" : kNoData),
                     "7");
        }
    }
}

// Replaces the hidden list with the rows of one tree, numbered 0 to 3 in tab order. An index
// outside that range leaves the list as it was.
void OptSummaryForm::FillList(int32_t index) {
    TreeView* trees[] = {&TVW_Constraints, &TVW_RangeSets, &TVW_Links, &TVW_CostDBs};
    if (index < 0 || index > 3) return;
    CommonControls::FillSummaryFromTree(*trees[index], LST_Summary);
}

TreeView& OptSummaryForm::ShownTree() {
    TreeView* trees[] = {&TVW_Constraints, &TVW_RangeSets, &TVW_Links, &TVW_CostDBs};
    const int tab = SSTab.currentTab();
    // A tab index outside 0 to 3 falls back to the constraint tree, so the reference returned is
    // valid in every case.
    return *trees[tab >= 0 && tab < 4 ? tab : 0];
}

void OptSummaryForm::BTN_Copy_Click() {
    HourglassPointer hourglass;
    try {
        FillList(SSTab.currentTab());
        // Leaving before Clear() keeps the user's clipboard contents when there is nothing to
        // copy.
        if (LST_Summary.listCount() == 0) return;
        std::string text;
        // The line break goes before every row but the first, so the copied text has none at its
        // end. The saved file differs: there each row ends with one.
        for (int i = 0; i < LST_Summary.listCount(); ++i) text += (i ? "\r\n" : "") + LST_Summary.list(i);
        platform::system::clipboard().Clear();
        platform::system::clipboard().SetText(text);
    } catch (const std::exception& error) {
        platform::MsgBox("The following error occurred transferring summary data to the clipboard:\r\n\r\n      " +
                             std::string(error.what()),
                         platform::vbInformation, Version::Texts().AppTitle);
    }
}

void OptSummaryForm::BTN_File_Click() {
    CommonDialog* shared = DialogLinks::shell().CMDialog();
    // The shell's dialog is preferred, with the form's own as a fallback. Because the shared one
    // may hold another caller's settings, title, filter, name and flags are all set anew before it
    // is shown.
    CommonDialog& dialog = shared ? *shared : CMDialog;
    dialog.DialogTitle = "Save Summary Data As";
    dialog.Filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = ".txt";
    dialog.FileName = "*.txt";
    dialog.HelpContext = kOptSummaryFormHelpTopic;
    dialog.Flags = 2070;
    try {
        // The user can back out in two ways, both silent: ShowSave returns false, or it throws the
        // cancel error caught below. Other dialog errors are reported, and nothing is written.
        if (!dialog.ShowSave()) return;
    } catch (const CommonDialogError& error) {
        if (error.number() == kOptSummaryFormCancelError) return;
        platform::Beep();
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " +
                             WORKMOD::GetCommonDialogErrorText(error.number()),
                         platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    HourglassPointer hourglass;
    // The list is filled from the current tab only after a file name has been chosen.
    FillList(SSTab.currentTab());
    std::string failure;
    const bool written = CommonFiles::RewriteFile(dialog.FileName, [this](std::ostream& file) {
        // Writing stops at the first row the stream fails on, and the stream's state is returned
        // so that RewriteFile learns whether every row went out.
        for (int i = 0; i < LST_Summary.listCount() && file; ++i) file << LST_Summary.list(i) << "\r\n";
        return static_cast<bool>(file);
    }, &failure);
    if (!written)
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " +
                             (failure.empty() ? dialog.FileName : failure),
                         platform::vbExclamation, Version::Texts().AppTitle);
}

namespace OptimizerDialogs {

namespace {

// Offers the form to the rest of the program in two ways: as a modal window for the user, and as a
// hidden form whose rows a caller can read.
class SummaryWindow : public OptimizationSummary {
public:
    void ShowOptimizationSummary(const Model& model, Form& over) override {
        OptSummaryForm form(model);
        form.Show(vbModal, &over);
        // The Close button has normally unloaded the form by the time Show returns; the test
        // avoids unloading it a second time.
        if (form.isLoaded()) form.Unload();
    }
    // Returns the rows of one tree without showing a window, or null for an index outside 0 to 3.
    // The list belongs to the hidden form, and the next valid call replaces that form, so callers
    // must not keep the pointer beyond it or delete it.
    ListBox* SummaryList(const Model& model, int16_t index) override {
        if (index < 0 || index > 3) return nullptr;
        // Loaded hidden, so that the trees show the model as it is now.
        if (hidden_ && hidden_->isLoaded()) hidden_->Unload();
        hidden_ = std::make_unique<OptSummaryForm>(model);
        // Loading runs Form_Load, which fills the trees; FillList would find them empty if it came
        // first.
        hidden_->Load();
        hidden_->FillList(index);
        return &hidden_->LST_Summary;
    }

private:
    std::unique_ptr<OptSummaryForm> hidden_;
};

}  // namespace

void ConnectOptimizationSummary() {
    // Static because the link keeps the object's address after this function returns. Calling the
    // function again registers the same object.
    static SummaryWindow window;
    Link<OptimizationSummary>::set(&window);
}

}  // namespace OptimizerDialogs
