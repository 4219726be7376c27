// Deleting the selection with undo data, and removing one junction with everything that refers to it.
#include <algorithm>
#include <new>
#include <stdexcept>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "foundation/CRawDataManager.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionServices.h"
#include "files/Model.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceEditSupport.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "foundation/FoundationState.h"

namespace WORKMOD {

namespace {

std::string workspaceDeleteCurrentPath(const Model& model) { return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string(); }

// The lists are 1-based with element 0 unused, so with a count of 3 this sorts elements 1 to 3 and
// leaves element 0 and anything past the count alone. A list too short to hold the count is left
// unsorted.
void sortList(std::vector<int16_t>& list, int16_t count) {
    if (count > 1 && list.size() > static_cast<size_t>(count))
        std::sort(list.begin() + 1, list.begin() + count + 1);
}

bool askContinueWithoutUndo() {
    return platform::MsgBox("Information to undo the delete operation exceeds available memory. Continue without undo?",
                            platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes;
}

void showDeleteFailure(const std::string& description) {
    platform::Beep();
    platform::MsgBox("The following error occurred performing this operation:\n\n      " + description,
                     platform::vbInformation, Version::Texts().AppTitle);
}

// One object still to be removed, named by what stays true while other removals move objects about: a
// junction's or pipe's number; an annotation's number, removed from the highest down.
struct PendingRemoval {
    int16_t kind;  // 1 junction, 2 pipe, 4 annotation
    int16_t id;
};

}  // namespace

// The flag statusChanged is only ever set, never cleared, so one variable can gather the result of
// many deletions. An index without a junction returns early and leaves it as it was.
void DeleteJunction(const Model& model, int16_t index, bool& statusChanged, bool permanent) {
    CJctCommon* item = model.JunctionAt(index);
    if (!item) return;
    WorkspaceActions* a = edit::actions();
    // Kept because the tag register, the scenarios and the raw data refer to the junction by
    // number, while the labels, the icon and the junction list go by index.
    const int16_t number = item->Number();
    if (item->SpecialCondition() > 0) statusChanged = true;
    item->RemoveAllPipes();
    if (a) a->ReleaseJctLabel(index);
    item->WSLabelIndex = 0;
    const std::string path = workspaceDeleteCurrentPath(model);
    WORKMOD::WorkspaceState().JctTagRegister.DeleteTag(number, path, !permanent);
    if (model.Files().ScenarioManager) {
        // The active scenario is handled first, then the tags below the current path; without a
        // scenario manager both are skipped and the path is empty.
        if (CScenario* current = model.Files().ScenarioManager->ActiveScenario()) current->RemoveScenarioJctPipe(1, number);
        model.Files().ScenarioManager->RemoveChildrenTags(1, path, number);
    }
    if (model.RawData()) {
        const int16_t scenario = model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentNumber() : int16_t{0};
        std::vector<std::string> names;
        // A junction of type 17 has a raw data name for each configuration, numbered from 1, and
        // each reference has to be dropped; other types have a single name.
        if (item->JctType == 17) {
            for (int16_t c = 1; c <= item->NumConfigs(); ++c) names.push_back(item->ConfigRawDataFileName(c));
        } else {
            names.push_back(item->RawDataFileName);
        }
        for (const std::string& name : names)
            if (CommonStrings::IsStringDefined(name)) model.RawData()->RemoveRawDataReference(name, number, scenario);
    }
    if (a) a->ReleaseJctIconImage(index);
    // Has to come last: the steps above still use the index and the item pointer, and this call
    // takes the junction out of the list.
    COMPDATA::RemoveJunctionFromTypeArray(model.JunctionList(), index, false);
}

void DeleteSelection(const Model& model) {
    WorkspaceEditShell* s = edit::shell();
    if (s) s->ClearResultsAfterChange(model);
    // Sorted before the text is built and the removals are queued; the descending loops below rely
    // on ascending lists to reach the highest annotation first.
    sortList(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts);
    sortList(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes);
    sortList(WORKMOD::WorkspaceState().SelectedAnnotations, WORKMOD::WorkspaceState().NumSelectedAnnotations);

    std::string text;
    int16_t error = 0;
    BuildSelectionText(model, text, error);
    // Error 0 arms undo with the new text and drops any pending redo. Error 14, out of memory,
    // lets the user go on without undo; any other error stops before anything is removed.
    if (error == 0) {
        WORKMOD::WorkspaceState().UndoString = text;
        WORKMOD::WorkspaceState().UndoFlag = 5;
        WORKMOD::WorkspaceState().RedoFlag = 0;
    } else if (error == 14) {
        if (!askContinueWithoutUndo()) return;
    } else {
        showDeleteFailure("The selection text could not be built.");
        return;
    }

    // The whole work list is fixed before the first removal, because the selection holds positions
    // that removals change. Annotations selected as 2, 5 and 7 are queued as 7, 5, 2, so deleting
    // one does not disturb the lower numbers still waiting.
    std::vector<PendingRemoval> pending;
    for (int16_t i = WORKMOD::WorkspaceState().NumSelectedJcts; i >= 1; --i)
        if (CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)])) pending.push_back({1, item->Number()});
    for (int16_t i = WORKMOD::WorkspaceState().NumSelectedPipes; i >= 1; --i)
        if (CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)])) pending.push_back({2, item->Number()});
    for (int16_t i = WORKMOD::WorkspaceState().NumSelectedAnnotations; i >= 1; --i) pending.push_back({4, WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)]});
    const bool anyAnnotation = WORKMOD::WorkspaceState().NumSelectedAnnotations > 0;

    bool statusChanged = false;
    size_t next = 0;
    // Starts at a value that next cannot have inside the loop, so the first memory failure of an
    // object counts as new and is retried. If entry 2 fails, failedAt becomes 2; if it fails
    // again, next moves on to 3.
    size_t failedAt = pending.size();
    // The try block sits inside this outer loop and next lives outside both, so work resumes at
    // the entry that failed instead of starting over.
    while (next < pending.size()) {
        try {
            for (; next < pending.size(); ++next) {
                const PendingRemoval& item = pending[next];
                // Found again by number each time: every removal moves the last object into the freed slot.
                if (item.kind == 1) {
                    const int16_t index = JctIndexByNumberIn(model.JunctionList(), item.id);
                    // An index of 0 means the number is no longer in the list, and the entry is
                    // passed over.
                    if (index > 0) DeleteJunction(model, index, statusChanged, false);
                } else if (item.kind == 2) {
                    const int16_t index = PipeIndexByNumberIn(model.PipeList(), item.id);
                    if (index > 0 && RemovePipe(model, index)) statusChanged = true;
                } else if (item.id >= 1 && item.id <= WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations()) {
                    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SwitchAndDeleteAnnotation(item.id, 0);
                }
            }
        } catch (const std::bad_alloc&) {
            // The undo text is dropped before the question, since going on means going on without
            // undo.
            ClearUndoState();
            if (!askContinueWithoutUndo()) return;
            // An object that fails twice is left in place rather than tried for ever.
            if (failedAt == next) ++next;
            else failedAt = next;
        } catch (const std::exception& failure) {
            ClearUndoState();
            showDeleteFailure(failure.what());
            return;
        }
    }
    if (anyAnnotation) WORKMOD::WorkspaceState().AnnotationEditState = 0;

    // The selection lists still hold positions from before the removals, which may now belong to
    // other objects.
    DeselectAllObjects(model, 0);
    // Connections and model status are refreshed once after the last removal, not per object; the
    // status only if a removal reported a change.
    if (edit::showObjectStatus()) COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
    if (statusChanged) edit::updateModelStatus();
    edit::markModelChanged(model, true);
    edit::redraw();
    UpdateEditMenus();
}

}  // namespace WORKMOD
