// The selection lists, index lists by mode, the closed-by test and the series chain walk.
#include <algorithm>
#include <cctype>

#include "files/Model.h"
#include "foundation/CommonSort.h"
#include "foundation/TextBasics.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace WORKMOD {

namespace {

// May be null when no actions are linked, so callers test the pointer before redrawing or touching
// tools. The selection itself changes either way.
WorkspaceActions* workspaceSelectionActions() { return WorkspaceActionsLink::get(); }

// The lists are 1-based: the first append adds a filler at slot 0, so the new value ends up at
// list[count]. This holds as long as count matches the list beforehand, which is why the two are
// cleared together.
void append(std::vector<int16_t>& list, int16_t& count, int16_t value) {
    if (list.empty()) list.push_back(0);
    list.push_back(value);
    ++count;
}

// A 1-based list trimmed to its count (emptied when 0).
void trim(std::vector<int16_t>& list, int16_t count) {
    if (count <= 0) {
        list.clear();
    } else {
        // One more than the count, for the filler at slot 0.
        list.resize(static_cast<size_t>(count) + 1);
    }
}

// The criterion compared with a number: a number, or a text that holds one.
bool criterionEquals(const IndexListCriterion& criterion, int32_t value) {
    if (const int32_t* number = std::get_if<int32_t>(&criterion)) return *number == value;
    // Compared as text, so " 7 " matches 7 once trimmed, but "07" does not.
    if (const std::string* text = std::get_if<std::string>(&criterion))
        return TextBasics::trimmed(*text) == std::to_string(value);
    return false;
}

// True when the criterion is at most the value, so a criterion of 5 takes 5, 6 and up. Text goes
// through stoi, which throws when it finds no number or one too large; that counts as no match.
// Unlike criterionEquals it accepts leading zeros and text after the number.
bool criterionAtMost(const IndexListCriterion& criterion, int32_t value) {
    if (const int32_t* number = std::get_if<int32_t>(&criterion)) return value >= *number;
    if (const std::string* text = std::get_if<std::string>(&criterion)) {
        try {
            return value >= std::stoi(*text);
        } catch (...) {
            return false;
        }
    }
    return false;
}

std::string criterionText(const IndexListCriterion& criterion) {
    if (const std::string* text = std::get_if<std::string>(&criterion)) return *text;
    if (const int32_t* number = std::get_if<int32_t>(&criterion)) return std::to_string(*number);
    return {};
}

// Modes 3 and 4 of BuildJctIndexList compare the component type for these junction types alone;
// other types do not match there.
bool isCostJunctionType(int16_t type) { return (type >= 2 && type <= 4) || (type >= 15 && type <= 17); }

// Orders a list of indexes by the numbers of the objects behind them. Short lists return at once,
// which also covers the empty vector that trim leaves for a count of 0. The entries must be valid
// indexes, because each one is used to fetch an object.
void sortByNumber(const Model& model, std::vector<int16_t>& list, int16_t count, bool pipes) {
    if (count < 2) return;
    // Sized like the list, with slot 0 unused, so that keys[i] belongs to list[i].
    std::vector<int16_t> keys(static_cast<size_t>(count) + 1);
    for (int16_t i = 1; i <= count; ++i) {
        const int16_t index = list[static_cast<size_t>(i)];
        keys[static_cast<size_t>(i)] = pipes ? model.PipeList().Pipes[static_cast<size_t>(index)].Number()
                                             : model.JunctionList().Junctions[static_cast<size_t>(index)]->Number();
    }
    CommonSort::SortIntegersWithIndex(keys, list, count);
}

}  // namespace

// Empties the lists and resets the lock state but leaves the objects' Selected flags alone, so
// BuildSelectionLists could still bring the selection back.
void ClearSelectionState() {
    WORKMOD::WorkspaceState().SelectedPipes.clear();
    WORKMOD::WorkspaceState().SelectedJcts.clear();
    WORKMOD::WorkspaceState().SelectedAnnotations.clear();
    WORKMOD::WorkspaceState().NumSelectedPipes = WORKMOD::WorkspaceState().NumSelectedJcts = WORKMOD::WorkspaceState().NumSelectedAnnotations = 0;
    WORKMOD::WorkspaceState().LockToolState = 0;
}

// Keeps LockToolState, unlike ClearSelectionState, because rebuilding the lists should not switch
// the lock tool.
void ClearSelectionLists() {
    WORKMOD::WorkspaceState().SelectedPipes.clear();
    WORKMOD::WorkspaceState().SelectedJcts.clear();
    WORKMOD::WorkspaceState().SelectedAnnotations.clear();
    WORKMOD::WorkspaceState().NumSelectedPipes = WORKMOD::WorkspaceState().NumSelectedJcts = WORKMOD::WorkspaceState().NumSelectedAnnotations = 0;
}

// Lists the pipe if its flag is set and it is shown, and otherwise drops the flag, so that a
// hidden pipe does not stay selected. It does not check for an entry already there, so the lists
// must be cleared before a full run.
void NotePipeSelection(const Model& model, int16_t p) {
    CPipe& item = model.PipeList().Pipes[static_cast<size_t>(p)];
    if (!item.Selected) return;
    // A pipe needs exactly 5 here, while a junction needs any value above 0.
    if (item.ShowOnWorkspace == 5) {
        append(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, p);
    } else {
        item.Selected = false;
    }
}

void NoteJctSelection(const Model& model, int16_t j) {
    CJctCommon* item = model.JunctionAt(j);
    if (!item || !item->Selected) return;
    if (item->ShowOnWorkspace > 0) {
        append(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts, j);
    } else {
        item->Selected = false;
    }
}

// Expects a number from 1 to NumAnnotations, as BuildSelectionLists passes; the annotation is used
// without a null test.
void NoteAnnotationSelection(const Model& model, int16_t a) {
    CAnnotation* item = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(a);
    if (!item->Selected) return;
    if (item->IsShownOnWorkspace(model)) {
        append(WORKMOD::WorkspaceState().SelectedAnnotations, WORKMOD::WorkspaceState().NumSelectedAnnotations, a);
    } else {
        item->Selected = false;
    }
}

// The Selected flags decide what is listed. Entries come out in index order, so the order in which
// the user picked objects is lost, and flags of hidden objects are cleared on the way.
void BuildSelectionLists(const Model& model) {
    ClearSelectionLists();
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) NotePipeSelection(model, p);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) NoteJctSelection(model, j);
    for (int16_t a = 1; a <= WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(); ++a) NoteAnnotationSelection(model, a);
}

// With redraw at -1 the lists are emptied but the objects keep their Selected flags, so a later
// BuildSelectionLists would list them again. Other values clear the flags too and redraw just the
// objects that had one.
void DeselectAllObjects(const Model& model, int16_t redraw) {
    WORKMOD::WorkspaceState().SelectedPipes.clear();
    WORKMOD::WorkspaceState().SelectedJcts.clear();
    WORKMOD::WorkspaceState().SelectedAnnotations.clear();
    WORKMOD::WorkspaceState().NumSelectedPipes = WORKMOD::WorkspaceState().NumSelectedJcts = WORKMOD::WorkspaceState().NumSelectedAnnotations = 0;
    WorkspaceActions* a = workspaceSelectionActions();
    if (redraw != -1) {
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            CPipe& item = model.PipeList().Pipes[static_cast<size_t>(p)];
            if (!item.Selected) continue;
            item.Selected = false;
            // The second argument gives the kind of object: 2 for a pipe, 1 for a junction and 4
            // for an annotation, the same codes that UpdateSelectionToolStates takes.
            if (a) a->UpdateWorkspaceGraphics(-1, 2, p, false, true);
        }
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
            CJctCommon* item = model.JunctionAt(j);
            if (!item || !item->Selected) continue;
            item->Selected = false;
            if (a) a->UpdateWorkspaceGraphics(-1, 1, j, false, true);
        }
        for (int16_t n = 1; n <= WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(); ++n) {
            CAnnotation* item = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(n);
            if (!item->Selected) continue;
            item->Selected = false;
            if (a) a->UpdateWorkspaceGraphics(-1, 4, n, false, true);
        }
    }
    if (a) {
        a->SetToolCaption(1110, "Specia&l Conditions");
        a->UpdateStatusBarObjectInfo();
    }
    // Index 0 switches both tools off and sets LockToolState to 0, which is why SelectSingleObject
    // saves the lock state before it calls this function.
    UpdateSelectionToolStates(model, 0, 0, true);
    if (a) {
        a->HidePipeHandles();
        a->UpdateEditMenus();
    }
}

// The sign of object selects the kind: 12 is junction index 12, -12 is pipe index 12, and 0
// selects nothing. A keep of -1 skips the deselecting, though the list of the chosen kind is still
// replaced by this one entry; other values go on to DeselectAllObjects as its redraw argument.
void SelectSingleObject(const Model& model, int16_t object, int16_t keep) {
    // Read first, because deselecting resets the state to 0.
    const int16_t lockState = WORKMOD::WorkspaceState().LockToolState;
    if (keep != -1) DeselectAllObjects(model, keep);
    WorkspaceActions* a = workspaceSelectionActions();
    if (object > 0) {
        CJctCommon* item = model.JunctionAt(object);
        if (!item) return;
        // The leading 0 is the filler slot that 1-based lists need.
        WORKMOD::WorkspaceState().SelectedJcts = {0, object};
        WORKMOD::WorkspaceState().NumSelectedJcts = 1;
        item->Selected = true;
        UpdateSelectionToolStates(model, 1, object, true);
        if (a) a->UpdateWorkspaceGraphics(-1, 1, object, false, false);
    } else if (object < 0) {
        const int16_t index = static_cast<int16_t>(-object);
        CPipe* item = model.PipeAt(index);
        if (!item) return;
        UpdateSelectionToolStates(model, 2, index, true);
        WORKMOD::WorkspaceState().SelectedPipes = {0, index};
        WORKMOD::WorkspaceState().NumSelectedPipes = 1;
        item->Selected = true;
        if (a) {
            a->ShowPipeHandles(index);
            a->UpdateWorkspaceGraphics(-1, 2, index, false, false);
        }
    }
    // A lock tool that was on stays on for the new object, even if that object is not locked
    // itself.
    if (lockState == 1) {
        WORKMOD::WorkspaceState().LockToolState = 1;
        if (a) a->SetToolChecked(1608, true);
    }
}

// Sets the flag and the list entry together, so a later rebuild from the flags finds the junction
// again. The index is not looked up first: adding it twice would list and count it twice. Whether
// the junction is shown is not tested here either.
void AddJctToSelection(const Model& model, int16_t jctIndex) {
    CJctCommon* item = model.JunctionAt(jctIndex);
    if (!item) return;
    item->Selected = true;
    append(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts, jctIndex);
}

void AddPipeToSelection(const Model& model, int16_t pipeIndex) {
    CPipe* item = model.PipeAt(pipeIndex);
    if (!item) return;
    item->Selected = true;
    append(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, pipeIndex);
}

// An annotation that does not exist is turned away before the list is touched, so the count stays
// right.
void AddAnnotationToSelection(const Model& model, int16_t annotationNumber) {
    if (!WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(annotationNumber)) return;
    append(WORKMOD::WorkspaceState().SelectedAnnotations, WORKMOD::WorkspaceState().NumSelectedAnnotations, annotationNumber);
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SelectAnnotation(1, annotationNumber);
}

// Clears the flag and rebuilds the lists instead of removing one entry. As a side effect the lists
// return to index order and objects that are no longer shown lose their selection. An index with
// no junction still causes the rebuild.
void DeselectJct(const Model& model, int16_t jctIndex) {
    if (CJctCommon* item = model.JunctionAt(jctIndex)) item->Selected = false;
    BuildSelectionLists(model);
}

void DeselectPipe(const Model& model, int16_t pipeIndex) {
    if (CPipe* item = model.PipeAt(pipeIndex)) item->Selected = false;
    BuildSelectionLists(model);
}

void DeselectAnnotation(const Model& model, int16_t annotationNumber) {
    if (CAnnotation* item = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(annotationNumber)) item->Selected = false;
    BuildSelectionLists(model);
}

int16_t GetNumSelectedObjects() {
    return static_cast<int16_t>(WORKMOD::WorkspaceState().NumSelectedPipes + WORKMOD::WorkspaceState().NumSelectedJcts + WORKMOD::WorkspaceState().NumSelectedAnnotations);
}

// Sets the lock and special conditions tools from one object. With clear the tools follow that
// object both ways; without it they can be switched on but not off, so calls for several objects
// in a row leave a tool on if one of them needs it.
void UpdateSelectionToolStates(const Model& model, int16_t kind, int16_t index, bool clear) {
    WorkspaceActions* a = workspaceSelectionActions();
    // The stored state and the button change together; the state is updated even when no actions
    // are linked.
    const auto lock = [&](bool on) {
        WORKMOD::WorkspaceState().LockToolState = on ? 1 : 0;
        if (a) a->SetToolChecked(1608, on);
    };
    const auto special = [&](bool on) {
        if (a) a->SetToolChecked(1110, on);
    };
    if (index == 0) {
        lock(false);
        special(false);
        return;
    }
    bool locked = false;
    int16_t specialCondition = 0;
    if (kind == 1) {
        CJctCommon* item = model.JunctionAt(index);
        if (!item) return;
        locked = item->Locked;
        specialCondition = item->SpecialCondition();
    } else if (kind == 2) {
        // Accepts a pipe index with a minus sign as well, the form in which SelectSingleObject
        // receives pipes.
        CPipe* item = model.PipeAt(static_cast<int16_t>(index < 0 ? -index : index));
        if (!item) return;
        locked = item->Locked;
        specialCondition = item->SpecialCondition();
    } else if (kind == 4) {
        const CAnnotation* item = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(index);
        if (!item) return;
        // Annotations have a lock but no special condition here, so this branch returns and leaves
        // the other tool as it was.
        if (item->Locked) lock(true);
        else if (clear) lock(false);
        return;
    } else {
        return;
    }
    if (locked) lock(true);
    else if (clear) lock(false);
    if (specialCondition > 0) special(true);
    else if (clear) special(false);
}

// Fills list with pipe indexes, 1-based, chosen by mode. With no pipes in the model it returns
// early with count 0 and list untouched, so callers must go by count and not by the size of the
// list.
void BuildPipeIndexList(const Model& model, int16_t mode, std::vector<int16_t>& list, int16_t& count, bool sort,
                        const IndexListCriterion& criterion) {
    count = 0;
    if (model.PipeList().NumPipes <= 0) return;
    std::vector<int16_t> result{0};
    if (mode == 1) {
        // Copies the selection list in its own order, whereas the junction version goes through
        // the Selected flags in index order.
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) append(result, count, WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
    } else if (mode == 8) {
        const int16_t g = WORKMOD::WorkspaceContentOf(model).GroupManager.GetGroupNameIndex(criterionText(criterion));
        if (const CGroup* group = WORKMOD::WorkspaceContentOf(model).GroupManager.Group(g)) {
            for (int16_t i = 1; i <= group->NumPipes(); ++i) {
                // A group stores pipe numbers, so each is turned into an index; numbers that no
                // pipe in the model has are left out.
                const int16_t index = PipeIndexByNumberIn(model.PipeList(), group->PipeTag(i));
                if (index > 0) append(result, count, index);
            }
        }
    } else {
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            const CPipe& item = model.PipeList().Pipes[static_cast<size_t>(p)];
            bool take = false;
            switch (mode) {
            case 0: take = true; break;
            case 2: take = item.OptimizeFlag > 0; break;
            case 3: take = criterionEquals(criterion, item.KbaseComponentType); break;
            case 4: take = criterionAtMost(criterion, item.KbaseComponentType); break;
            case 5: take = item.ShowOnWorkspace > 0; break;
            case 6: take = item.ShowOnVR > 0; break;
            // Mode 7 (drawing ID) has no field to compare in this model: no pipe matches.
            default: break;
            }
            if (take) append(result, count, p);
        }
    }
    // With no match the list becomes an empty vector without the filler slot, so reading list[0]
    // is not allowed then.
    trim(result, count);
    if (sort) sortByNumber(model, result, count, true);
    list = std::move(result);
}

// Same modes as for pipes, plus a filter: a jctTypeFilter of 0 lets every type through, and
// another value must equal the junction's type in addition to the mode's own test.
void BuildJctIndexList(const Model& model, int16_t mode, std::vector<int16_t>& list, int16_t& count, bool sort,
                       const IndexListCriterion& criterion, int16_t jctTypeFilter) {
    count = 0;
    if (model.JunctionList().NumJcts <= 0) return;
    std::vector<int16_t> result{0};
    const auto typeOk = [&](int16_t index) {
        return jctTypeFilter == 0 || model.JunctionList().Junctions[static_cast<size_t>(index)]->JctType == jctTypeFilter;
    };
    if (mode == 8) {
        const int16_t g = WORKMOD::WorkspaceContentOf(model).GroupManager.GetGroupNameIndex(criterionText(criterion));
        if (const CGroup* group = WORKMOD::WorkspaceContentOf(model).GroupManager.Group(g)) {
            for (int16_t i = 1; i <= group->NumJcts(); ++i) {
                const int16_t index = JctIndexByNumberIn(model.JunctionList(), group->JctTag(i));
                // The index is tested first, because typeOk uses it to fetch the junction.
                if (index > 0 && typeOk(index)) append(result, count, index);
            }
        }
    } else {
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
            CJctCommon* item = model.JunctionAt(j);
            if (!item || !typeOk(j)) continue;
            bool take = false;
            CJctType* type = item->SpecificJunctionType();
            switch (mode) {
            case 0: take = true; break;
            case 1: take = item->Selected; break;
            // The flag is on the specific type object, which may be null; such a junction does not
            // match.
            case 2: take = type && type->OptimizeFlag > 0; break;
            case 3: take = isCostJunctionType(item->JctType) && criterionEquals(criterion, item->KbaseComponentType); break;
            case 4: take = isCostJunctionType(item->JctType) && criterionAtMost(criterion, item->KbaseComponentType); break;
            case 5: take = item->ShowOnWorkspace >= 1; break;
            case 6: take = item->ShowOnVR > 0; break;
            default: break;
            }
            if (take) append(result, count, j);
        }
    }
    trim(result, count);
    if (sort) sortByNumber(model, result, count, false);
    list = std::move(result);
}

// Supports modes 0, 1, 5 and 6. For another mode, or with no annotations, count is 0 and list
// keeps its old contents. The result stays in the order of collection, as there is no sorting
// here.
void BuildAnnotationIndexList(const Model& model, int16_t mode, std::vector<int16_t>& list, int16_t& count) {
    count = 0;
    const int16_t n = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations();
    if (n == 0) return;
    std::vector<int16_t> result{0};
    switch (mode) {
    case 0:
        for (int16_t i = 1; i <= n; ++i) append(result, count, i);
        break;
    case 1:
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i) append(result, count, WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)]);
        break;
    case 5:
        for (int16_t i = 1; i <= n; ++i)
            if (WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(i)->IsShownOnWorkspace(model)) append(result, count, i);
        break;
    case 6:
        for (int16_t i = 1; i <= n; ++i)
            if (WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(i)->IsShownOnVR(model)) append(result, count, i);
        break;
    default: return;
    }
    trim(result, count);
    list = std::move(result);
}

// Looks for a tag such as P1 or J7 in the text, whatever its case; a kind other than 2 is taken as
// a junction.
bool IsClosedByObject(int16_t kind, int16_t number, const std::string& closedByText) {
    // Whole tags only: pipe 1 is not closed by what closed pipe 12.
    const std::string tag = (kind == 2 ? "P" : "J") + std::to_string(number);
    const std::string text = TextBasics::upperCased(closedByText);
    // A rejected match does not end the search. For pipe 1 in "P12, P1" the first hit is followed
    // by the digit 2 and fails; the search goes on one character later and accepts the second.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        // A letter or digit before the tag means it is the tail of a longer word, as P1 is in XP1.
        // After the tag just a digit is ruled out.
        const bool startOk = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        const size_t end = at + tag.size();
        const bool endOk = end == text.size() || !std::isdigit(static_cast<unsigned char>(text[end]));
        if (startOk && endOk) return true;
    }
    return false;
}

}  // namespace WORKMOD

namespace COMPDATA {

// Follows the chain from the pipe's upstream end, away from the pipe, until it meets a chain end,
// an open end or the starting pipe. Returns the first pipe and the junction it starts from; a
// junction of 0 means the chain starts at an open end, and a pipe of 0 that pipeIndex was out of
// range.
void FindSeriesChainStart(const Model& model, int16_t pipeIndex, int16_t& firstPipeIndex, int16_t& jctIndex) {
    firstPipeIndex = 0;
    jctIndex = 0;
    if (pipeIndex < 1 || pipeIndex > model.PipeList().NumPipes) return;
    const CPipe& start = model.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
    // The pipe has no upstream junction, so it is itself the first of its chain.
    if (start.UpstreamJctLabel == 0) {
        firstPipeIndex = pipeIndex;
        return;
    }
    int16_t c = pipeIndex;
    int16_t j = WORKMOD::JctIndexByNumberIn(model.JunctionList(), start.UpstreamJctLabel);
    // A chain is never longer than the model's pipes; a damaged model cannot make the walk endless.
    for (int32_t steps = 0; steps <= model.PipeList().NumPipes + 1; ++steps) {
        // Checked before the junction is fetched, because a label with no matching junction can
        // give an index outside the list.
        if (j < 1 || j > model.JunctionList().NumJcts) break;
        const CJctCommon& junction = *model.JunctionList().Junctions[static_cast<size_t>(j)];
        // A chain ends where the number of pipes is not two, and at a junction of type 2 even with
        // two pipes. The last pipe reached, c, is then the first of the chain.
        if (junction.NumberOfPipes() != 2 || junction.JctType == 2) {
            firstPipeIndex = c;
            jctIndex = j;
            return;
        }
        int16_t n = WORKMOD::PipeIndexByNumberIn(model.PipeList(), junction.PipeNumber(1));
        if (n == c) n = WORKMOD::PipeIndexByNumberIn(model.PipeList(), junction.PipeNumber(2));
        if (n < 1) break;
        // Back at the starting pipe, the chain is a closed loop without an end. The given pipe
        // then serves as the start, together with its downstream junction.
        if (n == pipeIndex) {
            firstPipeIndex = pipeIndex;
            jctIndex = WORKMOD::JctIndexByNumberIn(model.JunctionList(), start.DownstreamJctLabel);
            return;
        }
        const CPipe& next = model.PipeList().Pipes[static_cast<size_t>(n)];
        // Takes the end of the next pipe that is not at this junction, so the walk also gets past
        // pipes that point the other way.
        const int16_t d = next.UpstreamJctLabel == junction.Number() ? next.DownstreamJctLabel : next.UpstreamJctLabel;
        // The next pipe has an open far end, so it starts the chain and there is no junction to
        // report.
        if (d == 0) {
            firstPipeIndex = n;
            return;
        }
        c = n;
        j = WORKMOD::JctIndexByNumberIn(model.JunctionList(), d);
    }
    // Reached when a link is missing or the step limit is used up. The last pipe and junction
    // index are returned as they are, and the index may be 0.
    firstPipeIndex = c;
    jctIndex = j;
}

}  // namespace COMPDATA
