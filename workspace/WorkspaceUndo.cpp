// One level of undo and redo for the workspace's structural edits, and the selection text that carries pipes,
// junctions, annotations and their raw data sets to the clipboard and back.
#include <algorithm>
#include <cctype>
#include <new>
#include <stdexcept>

#include "files/ModelFile.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionServices.h"
#include "files/Model.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceEditSupport.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "foundation/FoundationState.h"

namespace WORKMOD {

namespace {

using platform::system::clipboard;

// A non-negative count gets a blank after the equals sign, where a minus sign would stand: a count
// of 3 under "NumberOfPipes" gives "NumberOfPipes= 3" and a line end.
std::string countLine(const std::string& key, int32_t count) {
    return key + "=" + (count >= 0 ? " " : "") + std::to_string(count) + "\r\n";
}

// The names of the raw data sets a junction refers to, in the order the text carries them.
std::vector<std::string> rawDataNamesOf(const CJctCommon& jct) {
    // A junction of type 17 carries one name per configuration, counted from 1, and any other type
    // carries a single name. Blank names are passed on as they are; BuildSelectionTextOrThrow
    // leaves them out when it looks the sets up.
    std::vector<std::string> names;
    if (jct.JctType == 17) {
        for (int16_t c = 1; c <= jct.NumConfigs(); ++c) names.push_back(jct.ConfigRawDataFileName(c));
    } else {
        names.push_back(jct.RawDataFileName);
    }
    return names;
}

// BuildSelectionText calls this with 14 when memory ran out, which gets its own advice, and with 5
// for other failures, whose description is shown. Either way the undo state is dropped too, so
// after a failed copy or cut an earlier operation can no longer be undone.
void showSelectionTextFailure(int16_t errorNumber, const std::string& description) {
    platform::Beep();
    if (errorNumber == 14) {
        platform::MsgBox(
            "The current clipboard operation exceeds available memory and cannot be performed. You may have to "
            "perform the operation in steps with smaller selections.",
            platform::vbInformation, Version::Texts().AppTitle);
    } else {
        platform::MsgBox("The following error occurred during clipboard access:\n\n      " + description,
                         platform::vbInformation, Version::Texts().AppTitle);
    }
    ClearUndoState();
}

// The key is held in lower case, so only the text is lowered for the comparison.
// "NumberOfJunctions= 0" passes as well, because a selection text opens with the junction count
// even when only pipes or annotations were selected. Only the opening is checked, not whether the
// records behind it can be read.
bool startsWithSelectionKey(const std::string& text) {
    static const std::string key = "numberofjunctions";
    if (text.size() < key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != key[i]) return false;
    return true;
}

// After objects were appended from a text: select them, give them their labels and connections.
void takeAppended(const Model& model, int16_t oldJcts, int16_t oldPipes, bool reconnectFully) {
    // The counts are those taken before the text was read, and new objects are expected behind
    // them: with oldJcts 5 and NumJcts now 8, junctions 6, 7 and 8 are taken. UndoDelete asks for
    // the full reconnection; UndoCut passes false and skips the SetConnectedPipes and
    // SetConnectedJcts calls.
    WorkspaceActions* a = edit::actions();
    for (int16_t j = static_cast<int16_t>(oldJcts + 1); j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* item = model.JunctionAt(j);
        if (!item) continue;
        item->Selected = true;
        item->UpdateJctLabel(model.WorkspacePrefs(), true);
        if (reconnectFully) item->SetConnectedPipes(false);
        if (a) a->UpdateObjectLabels(j, 1);
        UpdateJctModelStatus(model, j);
    }
    for (int16_t p = static_cast<int16_t>(oldPipes + 1); p <= model.PipeList().NumPipes; ++p) {
        CPipe* item = model.PipeAt(p);
        if (!item) continue;
        item->Selected = true;
        item->UpdateLabel(model.WorkspacePrefs(), true);
        if (reconnectFully) item->SetConnectedJcts(false);
        // Pipes go to the label update as negative indices and junctions as positive ones, so pipe
        // 4 is passed as -4.
        if (a) a->UpdateObjectLabels(static_cast<int16_t>(-p), 1);
        ReconnectPipes(model, p);
    }
    // The junctions list their pipes by number; the appended pipes' places follow from the numbers.
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* item = model.JunctionAt(j);
        if (!item) continue;
        for (int16_t at = 1; at <= item->NumberOfPipes(); ++at) {
            const int16_t tag = item->PipeNumber(at);
            // A new junction has all its non-zero pipe entries looked up again. An older junction
            // keeps an entry whose place lies within 1 to oldPipes: with oldPipes 10, place 4
            // stays, while 0 or 12 is looked up. The sign of the pipe number is dropped for the
            // search only, so -7 finds pipe 7. This has to follow the appending of the pipes, or
            // their numbers would not be found.
            if (tag != 0 && (j > oldJcts || item->PipeIndex(at) < 1 || item->PipeIndex(at) > oldPipes))
                item->PipeIndex(at, PipeIndexByNumberIn(model.PipeList(), static_cast<int16_t>(tag < 0 ? -tag : tag)));
        }
    }
}

// Handles appear only when one pipe is the whole selection. The counts and SelectedPipes, which is
// filled from 1, must be current, so callers run BuildSelectionLists first.
void showOnePipeHandles() {
    if (WORKMOD::WorkspaceState().NumSelectedPipes == 1 && WORKMOD::WorkspaceState().NumSelectedJcts == 0 && WORKMOD::WorkspaceState().NumSelectedAnnotations == 0)
        if (WorkspaceActions* a = edit::actions()) a->ShowPipeHandles(WORKMOD::WorkspaceState().SelectedPipes[1]);
}

// The duplicates brought back by a redo are what the next undo removes.
void recordSelectionAsPasted(const Model& model) {
    // This relies on UndoDelete having just selected what it brought back and rebuilt the
    // selection lists, so that the selection is exactly the set of duplicates.
    std::vector<int16_t> jcts, pipes, annotations;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
        if (CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)])) jcts.push_back(item->Number());
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
        if (CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)])) pipes.push_back(item->Number());
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i) annotations.push_back(WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)]);
    RecordPastedObjects(std::move(jcts), std::move(pipes), std::move(annotations));
}

}  // namespace

// The three lists are replaced as a whole and are what UndoPaste later removes. Junctions and
// pipes are kept by number, which still finds them after their indices have moved; annotations are
// kept by their position in the annotation manager.
void RecordPastedObjects(std::vector<int16_t> jctNumbers, std::vector<int16_t> pipeNumbers,
                         std::vector<int16_t> annotationNumbers) {
    WORKMOD::WorkspaceState().PastedJctNumbers = std::move(jctNumbers);
    WORKMOD::WorkspaceState().PastedPipeNumbers = std::move(pipeNumbers);
    WORKMOD::WorkspaceState().PastedAnnotations = std::move(annotationNumbers);
}

// The caller takes the three counts before appending and calls this afterwards. With 5 junctions
// before and 7 now, the numbers of junctions 6 and 7 are recorded. If nothing was appended, the
// lists become empty and an undo of the paste removes nothing.
void RecordAppendedObjects(const Model& model, int16_t oldNumJcts, int16_t oldNumPipes, int16_t oldNumAnnotations) {
    std::vector<int16_t> jcts, pipes, annotations;
    for (int16_t j = static_cast<int16_t>(oldNumJcts + 1); j <= model.JunctionList().NumJcts; ++j)
        if (const CJctCommon* item = model.JunctionAt(j)) jcts.push_back(item->Number());
    for (int16_t p = static_cast<int16_t>(oldNumPipes + 1); p <= model.PipeList().NumPipes; ++p)
        if (const CPipe* item = model.PipeAt(p)) pipes.push_back(item->Number());
    for (int16_t a = static_cast<int16_t>(oldNumAnnotations + 1); a <= WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(); ++a)
        annotations.push_back(a);
    RecordPastedObjects(std::move(jcts), std::move(pipes), std::move(annotations));
}

// With UndoFlag 0 the undo tool is shown disabled at the next UpdateEditMenus, and
// UndoLastOperation finds nothing to carry out. The lists of pasted objects are left as they are,
// since they are read only under a paste or duplicate flag.
void ClearUndoState() {
    WORKMOD::WorkspaceState().UndoString.clear();
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
}

// UndoFlag names the operation and RedoFlag the direction, where -1 means that the operation was
// undone and can be redone. Flags 5 and -1 give "&Redo Delete"; flags 5 and 0 give "&Undo Delete".
UndoToolState UndoToolFor(int16_t undoFlag, int16_t redoFlag) {
    const bool redo = redoFlag == -1;
    const auto pick = [&](const char* what) { return UndoToolState{std::string(redo ? "&Redo " : "&Undo ") + what, true}; };
    switch (undoFlag) {
        case 0:
        // Flag 2 is set by StoreUndoSnapshot, which copies the selection but changes nothing in
        // the model, so there is nothing to take back.
        case 2: return {"&Undo", false};
        case 1: return pick("Cut");
        case 3:
        case 4: return pick("Paste");
        case 5: return pick("Delete");
        case 6: return pick("Duplicate");
        case 7: return pick("Move");
        case 8: return pick("Rotation");
        default: return {};
    }
}

// The duplicate tools are touched only while the workspace is the active window, but the undo tool
// is updated regardless. The window and the shell may each be absent, and then their share is
// skipped.
void UpdateEditMenus() {
    WorkspaceActions* a = edit::actions();
    WorkspaceEditShell* s = edit::shell();
    if (s && s->IsWorkspaceActive()) {
        if (a) a->SetToolCaption(kToolDuplicate, "Dupl&icate");
        // While an undone duplicate waits to be redone, both duplicate tools stay disabled even if
        // objects are selected.
        const bool any = GetNumSelectedObjects() > 0 && !(WORKMOD::WorkspaceState().RedoFlag == -1 && WORKMOD::WorkspaceState().UndoFlag == 6);
        s->SetToolEnabled(kToolDuplicate, any);
        s->SetToolEnabled(kToolDuplicateSpecial, any);
    }
    const UndoToolState tool = UndoToolFor(WORKMOD::WorkspaceState().UndoFlag, WORKMOD::WorkspaceState().RedoFlag);
    // An empty caption comes from an undo flag that UndoToolFor does not know; the tool then keeps
    // its present caption and state.
    if (tool.caption.empty()) return;
    if (a) a->SetToolCaption(kToolUndo, tool.caption);
    if (s) s->SetToolEnabled(kToolUndo, tool.enabled);
}

void UpdateEditToolStates() {
    WorkspaceEditShell* s = edit::shell();
    if (!s || !s->IsWorkspaceActive()) return;
    const bool open = !s->IsWorkspaceMinimised();
    const bool any = GetNumSelectedObjects() > 0 && open;
    // The order of the tests matters: the clipboard text is fetched only when the window is open
    // and the clipboard holds text at all.
    s->SetToolEnabled(kToolPaste, open && clipboard().hasText() && startsWithSelectionKey(clipboard().GetText()));
    for (int32_t id : {kToolCut, kToolCopy, kToolDelete, kToolDuplicate, kToolDuplicateSpecial, kToolLock,
                       kToolSpecialConditions})
        s->SetToolEnabled(id, any);
    s->SetToolEnabled(kToolReversePipes, open && WORKMOD::WorkspaceState().NumSelectedPipes > 0);
    // The segment tools need a selection made of pipes alone; a single junction or annotation
    // among them turns the tools off.
    const bool segments = WORKMOD::WorkspaceState().NumSelectedPipes > 0 && WORKMOD::WorkspaceState().NumSelectedJcts == 0 && WORKMOD::WorkspaceState().NumSelectedAnnotations == 0;
    s->SetToolEnabled(kToolPipeSegmentMenu, segments);
    for (int32_t id : {1672, 1670, 1671, 1673}) s->SetToolEnabled(id, segments);
}

// The text has four sections in a fixed order: junctions, pipes, annotations and raw data sets,
// each a count line followed by its records. The first three follow the selection lists, so these
// must be current. A selected object that cannot be found throws instead of being skipped, because
// its count line is already written and would no longer match the records.
std::string BuildSelectionTextOrThrow(const Model& model) {
    std::string text = countLine("NumberOfJunctions", WORKMOD::WorkspaceState().NumSelectedJcts);
    std::vector<std::string> setNames;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
        if (!item) throw std::runtime_error("A selected junction no longer exists.");
        text += item->BuildData(false) + "\r\n";
        for (const std::string& name : rawDataNamesOf(*item)) setNames.push_back(name);
    }
    text += countLine("NumberOfPipes", WORKMOD::WorkspaceState().NumSelectedPipes);
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) {
        CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
        if (!item) throw std::runtime_error("A selected pipe no longer exists.");
        text += item->BuildData() + "\r\n";
    }
    text += countLine("NumberOfAnnotations", WORKMOD::WorkspaceState().NumSelectedAnnotations);
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i) {
        const CAnnotation* item = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)]);
        if (!item) throw std::runtime_error("A selected annotation no longer exists.");
        text += item->BuildData() + "\r\n";
    }
    // The records are gathered before their count is written, since names that are undefined or
    // unknown to the raw data manager drop out. Three names of which one is blank give
    // "NumberOfRawDataSets= 2" if the other two are found.
    std::vector<std::string> records;
    for (const std::string& name : setNames) {
        if (!CommonStrings::IsStringDefined(name) || !model.RawData()) continue;
        const int32_t index = model.RawData()->GetDataSetIndex(name);
        if (index < 1) continue;
        records.push_back(model.RawData()->RawDataSet(index)->BuildDataSetData(true));
    }
    text += countLine("NumberOfRawDataSets", static_cast<int32_t>(records.size()));
    for (const std::string& record : records) text += record + "\r\n";
    return text;
}

// Standard exceptions become an error number here, and the user has been told by the time this
// returns. On failure the text is empty and the undo state cleared, so callers only need to test
// the number and stop before they touch the clipboard or the model.
void BuildSelectionText(const Model& model, std::string& text, int16_t& errorNumber) {
    text.clear();
    errorNumber = 0;
    try {
        text = BuildSelectionTextOrThrow(model);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so this handler has to come first; otherwise
        // the memory message would never be shown.
        text.clear();
        errorNumber = 14;
        showSelectionTextFailure(errorNumber, "Out of memory");
    } catch (const std::exception& failure) {
        text.clear();
        errorNumber = 5;
        showSelectionTextFailure(errorNumber, failure.what());
    }
}

// The record holds index, number, left, top and type in that order, and fields after the fifth are
// ignored. Text that does not start with a number makes the conversion throw, which is returned as
// false. Outputs read before the failing field have been overwritten by then, so they mean nothing
// after false.
bool ParseJctPositionRecord(const std::string& record, int16_t& index, int16_t& number, float& imageLeft,
                            float& imageTop, int16_t& jctType) {
    const std::vector<std::string> fields = edit::splitFields(record);
    if (fields.size() < 5) return false;
    try {
        index = static_cast<int16_t>(std::stoi(fields[0]));
        number = static_cast<int16_t>(std::stoi(fields[1]));
        imageLeft = std::stof(fields[2]);
        imageTop = std::stof(fields[3]);
        jctType = static_cast<int16_t>(std::stoi(fields[4]));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool ParsePipePositionRecord(const std::string& record, int16_t& index, int16_t& number, int16_t& count,
                             std::vector<float>& x, std::vector<float>& y) {
    const std::vector<std::string> fields = edit::splitFields(record);
    if (fields.size() < 3) return false;
    try {
        index = static_cast<int16_t>(std::stoi(fields[0]));
        number = static_cast<int16_t>(std::stoi(fields[1]));
        count = static_cast<int16_t>(std::stoi(fields[2]));
        // Each point takes two fields after the first three, so a count of 3 needs at least 9
        // fields. Testing this before the arrays are sized keeps a negative or overstated count
        // from reading past the fields.
        if (count < 0 || fields.size() < 3 + 2 * static_cast<size_t>(count)) return false;
        // The arrays run from 1 like the pipe's own points, so they get one extra element and
        // element 0 stays zero.
        x.assign(static_cast<size_t>(count) + 1, 0.0f);
        y.assign(static_cast<size_t>(count) + 1, 0.0f);
        for (int16_t i = 1; i <= count; ++i) {
            // Point 1 is read from fields 3 and 4, point 2 from 5 and 6, and point 3 from 7 and 8.
            x[static_cast<size_t>(i)] = std::stof(fields[static_cast<size_t>(1 + 2 * i)]);
            y[static_cast<size_t>(i)] = std::stof(fields[static_cast<size_t>(2 + 2 * i)]);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Finds the name among the sets that came with the pasted text and settles which set of this model
// will stand for it. The answer is left in newNames at the returned position. The vectors newNames
// and resolved are kept by the caller between calls, so that a set used by several junctions is
// settled once. The dataLines run parallel to setNames and must reach as far as the position
// found.
void ResolvePastedRawDataSet(const Model& model, const std::string& name, int16_t count,
                             const std::vector<std::string>& dataLines, const std::vector<std::string>& setNames,
                             std::vector<std::string>& newNames, std::vector<int16_t>& resolved, int32_t& position) {
    position = 0;
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // Element 0 of setNames is not used. Case is ignored and the first match wins; position 0
    // tells the caller that the text brought no such set.
    for (int16_t i = 1; i <= count && static_cast<size_t>(i) < setNames.size(); ++i)
        if (lower(setNames[static_cast<size_t>(i)]) == lower(name)) {
            position = i;
            break;
        }
    if (position == 0) return;
    const auto at = static_cast<size_t>(position);
    if (newNames.size() <= at) newNames.resize(at + 1);
    if (resolved.size() <= at) resolved.resize(at + 1, 0);
    // A mark of -1 means that an earlier call settled this set, so its name in newNames is reused
    // and no second copy is created.
    if (resolved[at] == -1) return;
    CRawDataManager* const sets = model.RawData();
    if (!sets) return;
    // The pasted data is parsed into a set of its own first, so it can be compared with the
    // model's set without changing that one.
    CRawDataSet pasted;
    int32_t pos = 1;
    pasted.ParseDataSetData(dataLines[at], pos, true);
    const int32_t existing = sets->GetDataSetIndex(name);
    // A set of the same name and unchanged data is shared. If the data differ, the model's own set
    // is left alone and the pasted data go into a new set under a fresh name.
    if (existing > 0 && !sets->RawDataSet(existing)->HasDataChanged(pasted)) {
        newNames[at] = name;
    } else {
        newNames[at] = sets->GetNextRawDataRef();
        const int32_t created = sets->CreateRawDataSet(newNames[at]);
        if (created > 0) {
            int32_t from = 1;
            sets->RawDataSet(created)->ParseDataSetData(dataLines[at], from, true);
            // Set after the parsing, so that the set ends up with its new name whatever the parsed
            // text put there.
            sets->RawDataSet(created)->RefKey = newNames[at];
        }
    }
    resolved[at] = -1;
}

// Copies the selection to the clipboard and keeps the same text in UndoString. A failure leaves
// the clipboard as it was, because it is cleared only once the text is complete.
void StoreUndoSnapshot(const Model& model) {
    std::string text;
    int16_t error = 0;
    BuildSelectionText(model, text, error);
    if (error != 0) return;
    clipboard().Clear();
    clipboard().SetText(text);
    WORKMOD::WorkspaceState().UndoString = text;
    WORKMOD::WorkspaceState().UndoFlag = 2;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    UpdateEditMenus();
}

// Acts as the cut, recorded as flag 1, and also as its redo. The text has to be built before
// DeleteSelection, while the selected objects still exist; if that fails, nothing is deleted.
void DeleteWithUndo(const Model& model) {
    std::string text;
    int16_t error = 0;
    BuildSelectionText(model, text, error);
    if (error != 0) return;
    clipboard().Clear();
    clipboard().SetText(text);
    WORKMOD::WorkspaceState().UndoString = text;
    DeleteSelection(model);
    WORKMOD::WorkspaceState().UndoFlag = 1;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    // Set once more after the deletion, together with the flags, so that the cut's text stands
    // whatever DeleteSelection did to the undo state.
    WORKMOD::WorkspaceState().UndoString = text;
    UpdateEditMenus();
}

void UndoLastOperation(const Model& model) {
    // The shell can refuse when results would have to be cleared; the model and both flags then
    // stay as they are, and the same operation can be tried again.
    if (WorkspaceEditShell* s = edit::shell(); s && !s->ConfirmClearResults(model)) return;
    WorkspaceActions* a = edit::actions();
    // The two flags make a switch: 0 undoes and moves RedoFlag to -1, and the next call redoes and
    // returns it to 0. UndoFlag keeps the kind of operation throughout. Moves and rotations use
    // the same window call in both directions.
    if (WORKMOD::WorkspaceState().RedoFlag == 0) {
        switch (WORKMOD::WorkspaceState().UndoFlag) {
            case 1: UndoCut(model); break;
            case 3:
            case 4: UndoPaste(model); break;
            case 5: UndoDelete(model); break;
            case 6: UndoDuplicate(model); break;
            case 7:
            case 8:
                if (a) a->UndoMoveOrRotation(WORKMOD::WorkspaceState().UndoFlag);
                break;
            default: break;
        }
        // A failed undo cleared the state; there is nothing to redo then.
        if (WORKMOD::WorkspaceState().UndoFlag != 0) WORKMOD::WorkspaceState().RedoFlag = -1;
    } else {
        switch (WORKMOD::WorkspaceState().UndoFlag) {
            case 1: DeleteWithUndo(model); break;
            case 3:
                if (a) a->CutSelection();
                break;
            case 4:
                if (a) a->PasteFromClipboard();
                break;
            case 5: DeleteSelection(model); break;
            case 6:
                // Redoing a duplicate means adding its text again, which UndoDelete does from
                // UndoString. It leaves flag 5 behind, so 6 is put back; otherwise the next undo
                // would be taken for that of a delete. Flag 0 means that it failed, and it is left
                // at 0.
                UndoDelete(model);
                if (WORKMOD::WorkspaceState().UndoFlag != 0) {
                    WORKMOD::WorkspaceState().UndoFlag = 6;
                    recordSelectionAsPasted(model);
                }
                break;
            case 7:
            case 8:
                if (a) a->UndoMoveOrRotation(WORKMOD::WorkspaceState().UndoFlag);
                break;
            default: break;
        }
        WORKMOD::WorkspaceState().RedoFlag = 0;
    }
    UpdateEditMenus();
}

void UndoCut(const Model& model) {
    WorkspaceActions* a = edit::actions();
    const int16_t oldJcts = model.JunctionList().NumJcts;
    const int16_t oldPipes = model.PipeList().NumPipes;
    // The objects come back from the clipboard text that DeleteWithUndo put there, not from
    // UndoString.
    std::string text = clipboard().GetText();
    // Starting at -1 makes a missing window or an empty clipboard count as a failure, since only
    // AddObjectsFromText can set it to 0.
    int16_t status = -1;
    if (a && clipboard().hasText()) a->AddObjectsFromText(text, status);
    if (status != 0) {
        WORKMOD::WorkspaceState().UndoFlag = 0;
        WORKMOD::WorkspaceState().RedoFlag = 0;
        clipboard().Clear();
        platform::Beep();
        platform::MsgBox("Could not undo cut operation. Data on clipboard is in error.", platform::vbInformation,
                         Version::Texts().AppTitle);
        return;
    }
    clipboard().Clear();
    WORKMOD::WorkspaceState().UndoString = " ";
    WORKMOD::WorkspaceState().UndoFlag = 1;
    // The returned objects are selected and the selection lists rebuilt from them, because a redo
    // of the cut runs DeleteWithUndo on the current selection and builds its text anew.
    takeAppended(model, oldJcts, oldPipes, false);
    BuildSelectionLists(model);
    UpdateAllPipeConnections(model);
    if (edit::showObjectStatus()) COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
    edit::redraw();
    showOnePipeHandles();
}

void UndoDelete(const Model& model) {
    WorkspaceActions* a = edit::actions();
    const int16_t oldJcts = model.JunctionList().NumJcts;
    const int16_t oldPipes = model.PipeList().NumPipes;
    // Everything is deselected first, so that afterwards only the returned objects are selected. A
    // redo of the delete removes the current selection and would otherwise take other objects with
    // it.
    DeselectAllObjects(model, 0);
    // A copy is passed because AddObjectsFromText takes a string it may change, while UndoString
    // is needed again for a later undo or redo. The clipboard is not involved here.
    std::string text = WORKMOD::WorkspaceState().UndoString;
    int16_t status = -1;
    if (a) a->AddObjectsFromText(text, status);
    if (status != 0) {
        WORKMOD::WorkspaceState().UndoFlag = 0;
        WORKMOD::WorkspaceState().RedoFlag = 0;
        platform::Beep();
        platform::MsgBox("Could not undo delete operation.", platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    takeAppended(model, oldJcts, oldPipes, true);
    WORKMOD::WorkspaceState().UndoFlag = 5;
    BuildSelectionLists(model);
    COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
    edit::redraw();
    UpdateEditMenus();
    UpdateAllPipeConnections(model);
    showOnePipeHandles();
}

void UndoPaste(const Model& model) {
    // Exactly the objects the paste made go, found by their numbers now: the selection may have changed since.
    bool statusChanged = false;
    std::vector<int16_t> jctNumbers = WORKMOD::WorkspaceState().PastedJctNumbers;
    // The last pasted junction goes first. Each index is looked up just before its deletion, since
    // earlier deletions can move the others; a number that is no longer found is passed over.
    for (auto it = jctNumbers.rbegin(); it != jctNumbers.rend(); ++it) {
        const int16_t index = JctIndexByNumberIn(model.JunctionList(), *it);
        if (index > 0) DeleteJunction(model, index, statusChanged, false);
    }
    for (auto it = WORKMOD::WorkspaceState().PastedPipeNumbers.rbegin(); it != WORKMOD::WorkspaceState().PastedPipeNumbers.rend(); ++it) {
        const int16_t index = PipeIndexByNumberIn(model.PipeList(), *it);
        if (index > 0 && RemovePipe(model, index)) statusChanged = true;
    }
    std::vector<int16_t> annotations = WORKMOD::WorkspaceState().PastedAnnotations;
    // Annotations are known by position only, so they are removed from the highest down: 4, 2, 5
    // go as 5, 4, 2, and a removal does not shift those still to come. Positions beyond the
    // present count are skipped.
    std::sort(annotations.begin(), annotations.end());
    for (auto it = annotations.rbegin(); it != annotations.rend(); ++it)
        if (*it >= 1 && *it <= WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations()) WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SwitchAndDeleteAnnotation(*it, 0);
    // The kind is saved around the deselecting and redrawing, because the redo step needs it to
    // choose between its paste cases.
    const int16_t kind = WORKMOD::WorkspaceState().UndoFlag;
    DeselectAllObjects(model, 0);
    if (edit::showObjectStatus()) COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
    if (statusChanged) edit::updateModelStatus();
    edit::redraw();
    WORKMOD::WorkspaceState().UndoFlag = kind;
    WORKMOD::WorkspaceState().RedoFlag = -1;
    UpdateEditMenus();
}

void UndoDuplicate(const Model& model) {
    // UndoString holds the text from which a redo rebuilds the duplicates, so it is carried across
    // UndoPaste and put back with flag 6.
    const std::string kept = WORKMOD::WorkspaceState().UndoString;
    UndoPaste(model);
    WORKMOD::WorkspaceState().UndoFlag = 6;
    WORKMOD::WorkspaceState().UndoString = kept;
    WORKMOD::WorkspaceState().RedoFlag = -1;
}

}  // namespace WORKMOD
