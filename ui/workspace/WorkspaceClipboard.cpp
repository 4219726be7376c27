// The selection text read back: the objects of a clipboard or undo text appended to the model, and the two
// pastes: the one after a cut that keeps the numbers, and the general one that gives taken numbers new ones.
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWork.h"

#include "foundation/ModelDocument.h"
#include "ui/workspace/WorkspaceAtWorkSupport.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "foundation/CRawDataManager.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/HourglassPointer.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/NumberText.h"

#include <algorithm>
#include <stdexcept>

using workspacework::countAfterHeading;
using workspacework::LineTaker;
using workspacework::startsWithNoCase;
using workspacework::takeLine;

namespace {

// The path is stamped on each pasted junction and pipe and handed to the tag registers with the
// number. Without a scenario manager it is an empty string.
std::string workspaceClipboardCurrentScenario(const Model& model) {
    return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string{};
}

// A missing shell counts as the tool being off, so callers may pass the pointer unchecked.
bool workspaceClipboardShowObjectStatus(WorkspaceWindowShell* shell) { return shell && shell->IsToolChecked(WORKMOD::kToolShowObjectStatus); }

// The word passed in does two jobs: it is printed in the message and it picks the limit shown.
// Exactly "junctions" selects MaxJunctions; any other word shows MaxPipes. The pointer is reset
// before the message box because a paste has switched it to the hourglass.
void refuse(const std::string& what) {
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    platform::Beep();
    platform::MsgBox("This process cannot be performed because it will result in more than the maximum " + what +
                         " on the Workspace (Max = " + std::to_string(what == "junctions" ? WORKMOD::WorkspaceState().MaxJunctions : WORKMOD::WorkspaceState().MaxPipes) + ").",
                     platform::vbInformation, Version::Texts().AppTitle);
}

// The raw data set names a junction refers to: each configuration's of a compressor, else its own.
std::vector<std::string> rawDataNames(const CJctCommon& jct) {
    // The order is relied on by AddObjectsFromText: names[k] belongs to configuration k + 1, and
    // the resolved name is written back by that rule.
    std::vector<std::string> names;
    if (jct.JctType == 17) {
        for (int16_t c = 1; c <= jct.NumConfigs(); ++c) names.push_back(jct.ConfigRawDataFileName(c));
    } else {
        names.push_back(jct.RawDataFileName);
    }
    return names;
}

// Number 14 selects the out of memory text; any other number shows the description. The undo text
// and both flags are dropped as well, so that no undo or redo is offered for a paste that stopped
// halfway.
void showClipboardError(int16_t number, const std::string& description) {
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    platform::Beep();
    const std::string text =
        number == 14 ? "The current clipboard operation exceeds available memory and cannot be performed. You may have to "
                       "perform the operation in steps with smaller selections."
                     : "The following error occurred during clipboard access:\r\n\r\n      " + description;
    platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle);
    WORKMOD::WorkspaceState().UndoString.clear();
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
}

}  // namespace

// Takes back what a paste appended, down to the counts noted before it began. Both loops run from
// the last object to the first, so the positions still to be visited stay valid. Labels and icon
// pictures are released while the object still exists, because they are looked up by its position.
// Pipes are addressed by negative positions in the label calls, junctions by positive ones.
void WorkspaceAtWork::discardAppended(int16_t oldJcts, int16_t oldPipes) {
    for (int16_t p = model_.PipeList().NumPipes; p > oldPipes; --p) {
        WORKMOD::ReleaseObjectLabel(model_, form_.LBL_Objects, static_cast<int16_t>(-p));
        // pop_back removes the right pipe because Pipes is counted from 1 and the highest position
        // is its last element. The count is lowered in the same step to keep the two together.
        model_.PipeList().Pipes.pop_back();
        model_.PipeList().NumPipes = static_cast<int16_t>(p - 1);
    }
    for (int16_t j = model_.JunctionList().NumJcts; j > oldJcts; --j) {
        WORKMOD::ReleaseObjectLabel(model_, form_.LBL_Objects, j);
        form_.ReleaseJctIconImage(j);
        COMPDATA::RemoveJunctionFromTypeArray(model_.JunctionList(), j, false);
    }
}

// Reads the parts in fixed order: junctions, pipes, annotations, then optional raw data sets. A
// malformed record throws, and the handler removes everything appended and sets status to -1. A
// text that does not begin with the junction heading, or one refused for a limit, adds nothing but
// leaves status at 0, so the caller carries on with an empty range. Objects keep the numbers in
// their records; renumbering is left to afterPaste.
void WorkspaceAtWork::AddObjectsFromText(std::string& text, int16_t& status) {
    status = 0;
    // These counts mark where the appended objects begin, both for the rollback and for the raw
    // data pass at the end.
    const int16_t oldJcts = model_.JunctionList().NumJcts, oldPipes = model_.PipeList().NumPipes;
    const int16_t oldAnnotations = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations();
    const std::string scenario = workspaceClipboardCurrentScenario(model_);
    const bool statusShown = workspaceClipboardShowObjectStatus(shell());
    // Declared outside the try block so that its destructor cuts the lines read from the caller's
    // text on each way out, early returns and failures included.
    LineTaker lines(text);
    try {
        std::string line = lines.take();
        if (!startsWithNoCase(line, "NumberOfJunctions")) return;
        const int32_t jctCount = countAfterHeading(line);
        if (jctCount < 0) throw std::runtime_error("Negative junction count");
        // The sum is made in 32 bits, so a large count in the text cannot wrap before it is
        // compared. With 2 junctions present, 2 in the text and a limit of 3, 4 > 3 refuses the
        // paste before a record is read.
        if (model_.JunctionList().NumJcts + jctCount > WORKMOD::WorkspaceState().MaxJunctions) {
            refuse("junctions");
            return;
        }
        for (int32_t i = 0; i < jctCount; ++i) {
            if (lines.empty()) throw std::runtime_error("The junction records end early");
            const std::string record = lines.take();
            const auto position = static_cast<int16_t>(model_.JunctionList().NumJcts + 1);
            int16_t jctType = 0, readStatus = 0;
            // The type code is the text before the first comma. Accepting digits alone also
            // catches a count that is too high: the next line, "NumberOfPipes= 1", is then taken
            // as a record and fails here.
            const std::string typeField = TextBasics::trimmed(record.substr(0, record.find(',')));
            if (typeField.empty() || typeField.find_first_not_of("0123456789") != std::string::npos)
                throw std::runtime_error("A junction record without its type code");
            if (COMPDATA::AddJunctionFromDataLine(model_.JunctionList(), model_.PipeGroups(), record, position, jctType, false, readStatus) != 0 || jctType < 1)
                throw std::runtime_error("Unknown junction type");
            // The count is raised only once the junction has been made. A failure before this
            // point leaves nothing for discardAppended to remove, while a failure in ParseData
            // below finds the new junction counted and removes it.
            model_.JunctionList().NumJcts = position;
            CJctCommon& jct = *model_.JunctionList().Junctions[static_cast<size_t>(position)];
            jct.ParseData(model_.PipeGroups(), model_.RawData(), record, false, 0);
            jct.ScenarioName = scenario;
            // This must follow ParseData, which supplies the number that is registered as in use
            // again.
            WORKMOD::WorkspaceState().JctTagRegister.UnDeleteTag(jct.Number(), scenario);
            form_.AssignJctIconImage(position, false, 0);
            jct.UpdateJctLabel(model_.WorkspacePrefs(), true);
            WORKMOD::UpdateObjectLabelControl(model_, form_.LBL_Objects, position, statusShown, this);
        }
        line = lines.take();
        // Junctions without the pipe part that belongs to them are a malformed text.
        if (!startsWithNoCase(line, "NumberOfPipes")) throw std::runtime_error("The pipe count line is missing");
        const int32_t pipeCount = countAfterHeading(line);
        if (pipeCount < 0) throw std::runtime_error("Negative pipe count");
        if (model_.PipeList().NumPipes + pipeCount > WORKMOD::WorkspaceState().MaxPipes) {
            // A refused paste adds nothing: the junctions read so far go again.
            discardAppended(oldJcts, oldPipes);
            refuse("pipes");
            return;
        }
        for (int32_t i = 0; i < pipeCount; ++i) {
            if (lines.empty()) throw std::runtime_error("The pipe records end early");
            const std::string record = lines.take();
            const auto position = static_cast<int16_t>(model_.PipeList().NumPipes + 1);
            model_.PipeList().Pipes.emplace_back();
            // The pipe is counted before its record is parsed, so that a failure in ParseData is
            // rolled back together with the pipe.
            model_.PipeList().NumPipes = position;
            CPipe& pipe = model_.PipeList().Pipes.back();
            pipe.PipeIndex = position;
            pipe.ScenarioName = scenario;
            pipe.ParseData(model_.PipeGroups(), record, 0);
            WORKMOD::WorkspaceState().PipeTagRegister.UnDeleteTag(pipe.Number(), scenario);
            pipe.UpdateLabel(model_.WorkspacePrefs(), true);
            // The minus sign tells the label control that the position is a pipe's.
            WORKMOD::UpdateObjectLabelControl(model_, form_.LBL_Objects, static_cast<int16_t>(-position), statusShown, this);
        }
        line = lines.take();
        if (!startsWithNoCase(line, "NumberOfAnnotations")) throw std::runtime_error("The annotation count line is missing");
        const int32_t annotationCount = countAfterHeading(line);
        for (int32_t i = 0; i < annotationCount; ++i) {
            if (lines.empty()) throw std::runtime_error("The annotation records end early");
            const std::string record = lines.take();
            CAnnotation& made = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateNew(model_);
            made.ParseData(record);
            made.Selected = true;
            WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateVSDrawObj(model_, WORKMOD::kWorkspaceWindow, WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations());
        }
        // The raw data part may be absent. A text that ends after the annotations is complete, and
        // the junctions keep the data set names from their records.
        if (lines.empty()) return;
        line = lines.take();
        if (!startsWithNoCase(line, "NumberOfRawDataSets")) return;
        const int32_t setCount = countAfterHeading(line);
        if (setCount < 1) return;
        // The first element of these lists is a filler, so that sets are counted from 1 and
        // position 0 can mean that no set was found.
        std::vector<std::string> dataLines(1), setNames(1), newNames;
        std::vector<int16_t> resolved;
        for (int32_t i = 0; i < setCount && !lines.empty(); ++i) {
            dataLines.push_back(lines.take());
            setNames.push_back(TextBasics::trimmed(dataLines.back().substr(0, dataLines.back().find(','))));
        }
        // The number of sets is taken from the lines really read, not from the heading: a heading
        // of 5 followed by two lines gives 2.
        const auto count = static_cast<int16_t>(setNames.size() - 1);
        for (int16_t j = static_cast<int16_t>(oldJcts + 1); j <= model_.JunctionList().NumJcts; ++j) {
            CJctCommon& jct = *model_.JunctionAt(j);
            const std::vector<std::string> names = rawDataNames(jct);
            for (size_t k = 0; k < names.size(); ++k) {
                if (!CommonStrings::IsStringDefined(names[k])) continue;
                int32_t position = 0;
                WORKMOD::ResolvePastedRawDataSet(model_, names[k], count, dataLines, setNames, newNames, resolved, position);
                // A name that could not be resolved becomes "None", so the pasted junction does
                // not go on naming a set that was not found.
                const std::string name = position > 0 ? newNames[static_cast<size_t>(position)] : std::string("None");
                if (jct.JctType == 17) jct.SetConfigRawDataFileName(static_cast<int16_t>(k + 1), name);
                else jct.RawDataFileName = name;
            }
        }
    } catch (const std::exception&) {
        // Annotations go from last to first, for the same reason as in discardAppended. The
        // exception ends here: no message is shown, and the caller learns of it through status
        // alone.
        for (int16_t n = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations(); n > oldAnnotations; --n) WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.SwitchAndDeleteAnnotation(n, 0);
        discardAppended(oldJcts, oldPipes);
        status = -1;
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    }
}

// Reads the clipboard text into the model and, if that worked, has afterPaste number, place and
// select the new objects. The old selection is cleared first so that only pasted objects end up
// selected, and deleted tags are cleaned up before the records register theirs. The text is a
// local string, so consuming it leaves the clipboard as it is and the same text can be pasted
// again.
bool WorkspaceAtWork::pasteFromText(bool keepNumbers) {
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    if (WorkspaceEditShell* s = WorkspaceEditShellLink::get()) s->ClearResultsAfterChange(model_);
    const int16_t oldJcts = model_.JunctionList().NumJcts, oldPipes = model_.PipeList().NumPipes, oldAnnotations = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations();
    WORKMOD::DeselectAllObjects(model_, 0);
    WORKMOD::WorkspaceState().JctTagRegister.CleanUpDeletedTags(model_, true);
    WORKMOD::WorkspaceState().PipeTagRegister.CleanUpDeletedTags(model_, true);
    std::string text = platform::system::clipboard().GetText();
    int16_t status = 0;
    AddObjectsFromText(text, status);
    // Unreadable text is cleared from the clipboard, so a second paste does not fail on it again.
    // False is returned with undo and redo switched off.
    if (status != 0) {
        WORKMOD::WorkspaceState().UndoFlag = 0;
        WORKMOD::WorkspaceState().RedoFlag = 0;
        platform::system::clipboard().Clear();
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
        return false;
    }
    afterPaste(keepNumbers, oldJcts, oldPipes, oldAnnotations);
    return true;
}

// Finishes a paste whose objects lie after the three old counts. Numbers are settled first, then
// pipe ends, position and connections; selection lists, undo record, menus and drawing follow once
// the objects are final. With keepNumbers the numbers and locks stay as read, and a group that is
// in view is not centred.
void WorkspaceAtWork::afterPaste(bool keepNumbers, int16_t oldJcts, int16_t oldPipes, int16_t oldAnnotations) {
    const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    const float cx = view.ScaleLeft + view.ScaleWidth / 2, cy = view.ScaleTop + view.ScaleHeight / 2;
    // With the filler in front, sourceJcts[k] is the original number of the junction at oldJcts +
    // k. The number must be noted before it is changed below, since the pipe ends still name the
    // original one.
    std::vector<int16_t> sourceJcts(1), sourcePipes(1);
    for (int16_t j = static_cast<int16_t>(oldJcts + 1); j <= model_.JunctionList().NumJcts; ++j) {
        CJctCommon& jct = *model_.JunctionAt(j);
        sourceJcts.push_back(jct.Number());
        if (!keepNumbers) {
            const int16_t number = jct.Number();
            // A number that is still free is kept; a taken one is replaced. Pasting junctions 1
            // and 2 into a model that still holds them gives 3 and 4.
            jct.UpdateTagOnly(WORKMOD::WorkspaceState().JctTagRegister.IsTagOKToUse(model_, number) ? number : WORKMOD::GetNextFreeJctNumber(model_, -1));
            COMPDATA::UpdateJunctionRawDataReferences(model_.JunctionList(), model_.RawData(), j);
            // The picture and the label carry the junction's number as text in their tags, so both
            // are rewritten with the new number. Index 0 means there is none.
            if (jct.ImageIndex > 0 && form_.IMG_Junction.exists(jct.ImageIndex))
                form_.IMG_Junction[jct.ImageIndex].setTag(std::to_string(jct.Number()));
            if (jct.WSLabelIndex > 0 && form_.LBL_Objects.exists(jct.WSLabelIndex))
                form_.LBL_Objects[jct.WSLabelIndex].setTag(std::to_string(jct.Number()));
            jct.Locked = false;
        }
        jct.Selected = true;
    }
    for (int16_t p = static_cast<int16_t>(oldPipes + 1); p <= model_.PipeList().NumPipes; ++p) {
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        sourcePipes.push_back(pipe.Number());
        if (!keepNumbers) {
            const int16_t number = pipe.Number();
            pipe.UpdateTagOnly(WORKMOD::WorkspaceState().PipeTagRegister.IsTagOKToUse(model_, number) ? number : WORKMOD::GetNextFreePipeNumber(model_, -1));
            if (pipe.WSLabelIndex > 0 && form_.LBL_Objects.exists(pipe.WSLabelIndex))
                form_.LBL_Objects[pipe.WSLabelIndex].setTag(std::to_string(-pipe.Number()));
            pipe.Locked = 0;
            // The ends follow the pasted junctions' new numbers.
            for (int16_t* end : {&pipe.UpstreamJctLabel, &pipe.DownstreamJctLabel})
                for (size_t k = 1; k < sourceJcts.size(); ++k)
                    if (*end == sourceJcts[k]) {
                        *end = model_.JunctionAt(static_cast<int16_t>(oldJcts + static_cast<int16_t>(k)))->Number();
                        // Stopping at the first match keeps an end from being translated twice. If
                        // sources 1 and 2 became 2 and 5, an end at 1 would otherwise turn into 2
                        // and then into 5. An end that names no pasted junction is left as it is.
                        break;
                    }
        }
        pipe.Selected = true;
    }

    std::vector<int16_t> jctList(1), pipeList(1);
    for (int16_t j = static_cast<int16_t>(oldJcts + 1); j <= model_.JunctionList().NumJcts; ++j) jctList.push_back(j);
    for (int16_t p = static_cast<int16_t>(oldPipes + 1); p <= model_.PipeList().NumPipes; ++p) pipeList.push_back(p);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    const auto jcts = static_cast<int16_t>(jctList.size() - 1), pipes = static_cast<int16_t>(pipeList.size() - 1);
    WORKMOD::GetObjectsExtents(model_, pipeList, pipes, jctList, jcts, {}, 0, 0, minX, maxX, minY, maxY, 0, true);
    float dx = 0, dy = 0;
    // A paste of annotations alone has no extents to centre, so the shift stays zero.
    if (jcts + pipes > 0) {
        const bool inView =
            minX > view.ScaleLeft && maxX < view.ScaleLeft + view.ScaleWidth &&
            ((form_.VPages == 1 && minY > 0 && maxY < view.ScaleHeight) ||
             (form_.VPages > 1 && minY > view.ScaleTop && maxY < view.ScaleTop + view.ScaleHeight));
        // A general paste is centred even when it is in view, which keeps copies from landing
        // exactly on their sources.
        if (!keepNumbers || !inView) {
            dx = cx - (minX + maxX) / 2;
            dy = cy - (minY + maxY) / 2;
        }
        const float width = workspaceWidthInView(), height = workspaceHeightInView();
        // The shift is cut back so that the group stays on the workspace. With minX 100, maxX 2100
        // and the view centred on 500, dx is first -600; since 100 - 600 is below zero it becomes
        // -100 and the group starts at 0.
        if (minX + dx < 0) dx = -minX;
        else if (maxX + dx > width) dx = width - maxX;
        if (minY + dy < 0) dy = -minY;
        else if (maxY + dy > height) dy = height - maxY;
    }
    for (int16_t j = static_cast<int16_t>(oldJcts + 1); j <= model_.JunctionList().NumJcts; ++j) {
        CJctCommon& jct = *model_.JunctionAt(j);
        const float half = WORKMOD::GetJctIconSize(model_, j, WORKMOD::kWorkspaceWindow, false) / 2;
        jct.ImageLeft(WORKMOD::SnapToGridX(model_, jct.ImageLeft() + dx, half));
        jct.ImageTop(WORKMOD::SnapToGridY(model_, jct.ImageTop() + dy, half));
        // The picture is a separate control and has to be moved after the junction's position is
        // set.
        MoveJctPicture(j);
        if (jct.ImageIndex > 0 && form_.IMG_Junction.exists(jct.ImageIndex)) form_.IMG_Junction[jct.ImageIndex].setVisible(true);
        jct.UpdateJctLabel(model_.WorkspacePrefs(), true);
    }
    for (int16_t p = static_cast<int16_t>(oldPipes + 1); p <= model_.PipeList().NumPipes; ++p) {
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
            pipe.Xwksp(v, WORKMOD::SnapToGridX(model_, pipe.Xwksp(v) + dx, 0));
            pipe.Ywksp(v, WORKMOD::SnapToGridY(model_, pipe.Ywksp(v) + dy, 0));
        }
        pipe.UpdateLabel(model_.WorkspacePrefs(), true);
    }
    if (!keepNumbers) {
        for (int16_t n = static_cast<int16_t>(oldAnnotations + 1); n <= WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations(); ++n)
            if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(n)) {
                a->X1 += dx, a->X2 += dx, a->Y1 += dy, a->Y2 += dy;
                a->Selected = true;
            }
        // Runs after renumbering and relies on the source lists being offset by the old counts:
        // entry k belongs to the object at old count + k.
        WORKMOD::ReconnectPastedObjects(model_, sourceJcts, oldJcts, sourcePipes, oldPipes);
    }
    // The lists are rebuilt from the Selected flags set above, so this has to come after both
    // loops.
    WORKMOD::BuildSelectionLists(model_);
    WORKMOD::RecordAppendedObjects(model_, oldJcts, oldPipes, oldAnnotations);
    // The flag records which paste can be undone: 3 for the one that kept its numbers, 4 for the
    // general one. A new paste also ends any pending redo.
    WORKMOD::WorkspaceState().UndoFlag = keepNumbers ? 3 : 4;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    UpdateEditMenus();
    WORKMOD::UpdateAllPipeConnections(model_);
    SizeWorkspace();
    if (workspaceClipboardShowObjectStatus(shell())) COMPDATA::UpdateAllConnections(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece(), true);
    bool cancelled = false;
    // Without an edit shell the model is marked as unsaved directly.
    if (WorkspaceEditShell* s = WorkspaceEditShellLink::get()) s->MarkModelChanged(model_, true, false, cancelled);
    else model_.Document().ModelSavedFlag(0);
    UpdateModelStatus();
    fullRedraw();
    showSelectionHandles();
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
}

// Despite its name this removes nothing: it pastes what an earlier cut left on the clipboard,
// numbers unchanged. Failures while parsing the text are already turned into a status by
// AddObjectsFromText, so what arrives here comes from the other steps. The bad_alloc handler must
// stand first, because the std::exception handler would take it too.
void WorkspaceAtWork::CutSelection() {
    try {
        pasteFromText(true);
    } catch (const std::bad_alloc&) {
        showClipboardError(14, "Out of memory");
    } catch (const std::exception& failure) {
        showClipboardError(5, failure.what());
    }
}

// The same path as CutSelection, but taken numbers are replaced and the group is centred in the
// view.
void WorkspaceAtWork::PasteFromClipboard() {
    try {
        pasteFromText(false);
    } catch (const std::bad_alloc&) {
        showClipboardError(14, "Out of memory");
    } catch (const std::exception& failure) {
        showClipboardError(5, failure.what());
    }
}
