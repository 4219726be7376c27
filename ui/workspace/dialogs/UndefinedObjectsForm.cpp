// The Undefined Objects window.
#include "ui/workspace/dialogs/UndefinedObjectsForm.h"

#include <algorithm>
#include <ostream>

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/ModelDocument.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/CAnnotation.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/CommonDialog.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

// Line ending of both the copied text and the saved file.
constexpr const char* kEol = "\r\n";
// Most lines kept for one object; the walk over its properties still runs to its end, but further
// lines are dropped.
constexpr size_t kMaxItems = 100;

// Cuts spaces and tabs from both ends and keeps those inside: for "  a b\t" the first kept
// position is 2 and the last is 4, giving the three characters "a b". A blank text returns early,
// because substr would throw on a start of npos.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void saveError(const std::string& error) {
    WorkspaceDialogs::Warn("The following error occurred while saving to file:\r\n\r\n      " + error);
}

}  // namespace

// Sets the captions and connects the controls. Loading fills the two object lists; choosing a row
// in one of them fills the property list for that object and enables Find, while Copy and Save
// work on all listed objects whatever is chosen. The rows' item data are the link back to the
// model: a positive value is an array index, and -1 marks a row that stands for no object.
UndefinedObjectsForm::UndefinedObjectsForm(Model model) : Form("UndefinedObjectsForm", "Undefined Objects"), model_(model) {
    LBL_UndefinedPipes.setCaption("Undefined &Pipes:");
    LBL_UndefinedJunctions.setCaption("Undefined &Junctions:");
    LBL_UndefinedProperties.setCaption("&Undefined Properties for Selected Pipe:");
    BTN_Find.setCaption("&Find");
    BTN_Copy.setCaption("Copy &All Data");
    BTN_Save.setCaption("&Save All Data...");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 594);
    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterFormUpperThird(*this);
        fillLists();
    });
    LST_UndefinedPipes.on(Event::Click, [this](EventArgs&) { pipeChosen(); });
    LST_UndefinedJunctions.on(Event::Click, [this](EventArgs&) { jctChosen(); });
    // The property list is for reading only, so a clicked row loses its highlight at once.
    LST_UndefinedProperties.on(Event::Click, [this](EventArgs&) { LST_UndefinedProperties.setListIndex(-1); });
    BTN_Find.on(Event::Click, [this](EventArgs&) { find(); });
    BTN_Copy.on(Event::Click, [this](EventArgs&) { copyAll(); });
    BTN_Save.on(Event::Click, [this](EventArgs&) { saveAll(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
}

// Lists the objects whose Defined flag is not set, ordered by number. The flag is taken as it
// stands, with no new check made here. Sorting works on pairs of number and index, so the model's
// arrays keep their order and equal numbers fall back to index order.
void UndefinedObjectsForm::fillLists() {
    std::vector<std::pair<int16_t, int16_t>> pipes, jcts;  // number, index
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) pipes.emplace_back(model_.PipeList().Pipes[static_cast<size_t>(p)].Number(), p);
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) jcts.emplace_back(model_.JunctionList().Junctions[static_cast<size_t>(j)]->Number(), j);
    std::sort(pipes.begin(), pipes.end());
    std::sort(jcts.begin(), jcts.end());
    LST_UndefinedPipes.Clear();
    LST_UndefinedJunctions.Clear();
    for (const auto& [number, index] : pipes) {
        const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(index)];
        if (pipe.Defined) continue;
        LST_UndefinedPipes.AddItem(std::to_string(number) + "\t" + pipe.Name());
        // The array index is stored because neither the row's position nor the number in its text
        // leads directly to the object: rows are sorted and defined objects are left out.
        LST_UndefinedPipes.setItemData(LST_UndefinedPipes.newIndex(), index);
    }
    for (const auto& [number, index] : jcts) {
        const CJctCommon& jct = *model_.JunctionList().Junctions[static_cast<size_t>(index)];
        if (jct.Defined) continue;
        std::string text = std::to_string(number) + "\t" + jct.Name();
        const std::string typeName = COMPDATA::GetJunctionTypeName(jct.JctType);
        // The type is added only when it tells more than the name: a junction named "Supply" of
        // type "Tank" shows "(Tank)" after its name, while one named "Tank" shows the name alone.
        if (jct.Name() != typeName) text += "\t(" + typeName + ")";
        LST_UndefinedJunctions.AddItem(text);
        LST_UndefinedJunctions.setItemData(LST_UndefinedJunctions.newIndex(), index);
    }
    // Gives an empty list one explanatory row. Its -1 keeps it from being taken for an object: the
    // click handlers, Find and the export all test for a positive index. It must run after the
    // filling loops, when the count is final.
    const auto allDefined = [](ListBox& list, const char* text) {
        if (list.listCount() > 0) return;
        list.AddItem(text);
        list.setItemData(list.newIndex(), -1);
    };
    allDefined(LST_UndefinedPipes, "All Pipes Are Defined");
    allDefined(LST_UndefinedJunctions, "All Junctions Are Defined");
}

// Returns the descriptions of one object's undefined properties, for a 1-based array index. The
// object's own check runs first with its result ignored, then its properties are walked one call
// at a time. Although the method is const, it calls the check on the model's object through a
// non-const reference.
std::vector<std::string> UndefinedObjectsForm::undefinedItems(bool pipe, int16_t index) const {
    std::vector<std::string> items;
    std::string line;
    int16_t previous = 0;
    if (pipe) {
        CPipe& object = model_.PipeList().Pipes[static_cast<size_t>(index)];
        object.IsPipeDefined(false);
        // The variable previous holds the place in the walk: 0 starts it, and 0 after a call means
        // there was nothing more. The test therefore stands at the end of the loop, and a line is
        // kept only when the value is not 0.
        do {
            object.GetPropertyDefinedString(previous, 0, true, line);
            if (previous != 0 && items.size() < kMaxItems) items.push_back(trimmed(line));
        } while (previous != 0);
    } else {
        CJctCommon& object = *model_.JunctionList().Junctions[static_cast<size_t>(index)];
        object.IsJctDefined(model_.RawData(), false, false);
        do {
            object.GetPropertyDefinedString(previous, 0, true, line);
            if (previous != 0 && items.size() < kMaxItems) items.push_back(trimmed(line));
        } while (previous != 0);
    }
    return items;
}

// Shows the chosen pipe's undefined properties. Without a chosen row nothing changes, and the row
// saying that all pipes are defined is deselected again before its -1 could be used as an array
// index.
void UndefinedObjectsForm::pipeChosen() {
    const int at = LST_UndefinedPipes.listIndex();
    if (at < 0) return;
    const int32_t index = LST_UndefinedPipes.itemData(at);
    if (index <= 0) {
        LST_UndefinedPipes.setListIndex(-1);
        return;
    }
    const auto p = static_cast<int16_t>(index);
    LBL_UndefinedProperties.setCaption("&Undefined Properties for Pipe " +
                                       std::to_string(model_.PipeList().Pipes[static_cast<size_t>(p)].Number()) + ":");
    // Clearing the other list keeps at most one object chosen across the two, so the caption, the
    // property list and Find all refer to the same one.
    LST_UndefinedJunctions.setListIndex(-1);
    LST_UndefinedProperties.Clear();
    for (const std::string& item : undefinedItems(true, p)) LST_UndefinedProperties.AddItem(item);
    BTN_Find.setEnabled(true);
    BTN_Find.setCaption("&Find Pipe");
}

// The counterpart for junctions: it clears the pipe list's choice in turn and labels the
// properties and the Find button for a junction.
void UndefinedObjectsForm::jctChosen() {
    const int at = LST_UndefinedJunctions.listIndex();
    if (at < 0) return;
    const int32_t index = LST_UndefinedJunctions.itemData(at);
    if (index <= 0) {
        LST_UndefinedJunctions.setListIndex(-1);
        return;
    }
    const auto j = static_cast<int16_t>(index);
    LBL_UndefinedProperties.setCaption("&Undefined Properties for Junction " +
                                       std::to_string(model_.JunctionList().Junctions[static_cast<size_t>(j)]->Number()) + ":");
    LST_UndefinedPipes.setListIndex(-1);
    LST_UndefinedProperties.Clear();
    for (const std::string& item : undefinedItems(false, j)) LST_UndefinedProperties.AddItem(item);
    BTN_Find.setEnabled(true);
    BTN_Find.setCaption("&Find Junction");
}

// Selects the chosen object in the workspace, centres the view on it and closes the window. The
// sign of the number passed tells the kinds apart: junction index 7 goes as 7, pipe index 7 as -7.
void UndefinedObjectsForm::find() {
    const int jctAt = LST_UndefinedJunctions.listIndex();
    const int pipeAt = LST_UndefinedPipes.listIndex();
    if (jctAt >= 0 && LST_UndefinedJunctions.itemData(jctAt) > 0)
        WORKMOD::SelectSingleObject(model_, static_cast<int16_t>(LST_UndefinedJunctions.itemData(jctAt)), 0);
    else if (pipeAt >= 0 && LST_UndefinedPipes.itemData(pipeAt) > 0)
        WORKMOD::SelectSingleObject(model_, static_cast<int16_t>(-LST_UndefinedPipes.itemData(pipeAt)), 0);
    WorkspaceActions* actions = WorkspaceActionsLink::get();
    // The link can be null, in which case only the view bookkeeping is skipped. Otherwise the
    // current view is stored before it moves, and saving is switched off around the centring and
    // on again after it.
    if (actions) {
        actions->StoreLastView();
        actions->SetSaveLastViewFlag(false);
    }
    WORKMOD::CenterViewOnObjects(model_, 1);
    if (actions) actions->SetSaveLastViewFlag(true);
    Unload();
}

// Pairs each listed object's heading with its undefined properties, pipes first and then
// junctions, in the order of the rows. Copy and Save both build on this, so they agree with what
// the window lists. The properties are worked out anew for each object rather than taken from the
// property list, which covers just the chosen one.
std::vector<std::pair<std::string, std::vector<std::string>>> UndefinedObjectsForm::listedObjects() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> objects;
    for (int i = 0; i < LST_UndefinedPipes.listCount(); ++i) {
        const int32_t index = LST_UndefinedPipes.itemData(i);
        // A row without an object stands alone in its list, so stopping here loses nothing.
        if (index <= 0) break;
        const auto p = static_cast<int16_t>(index);
        objects.emplace_back(model_.PipeList().Pipes[static_cast<size_t>(p)].NumberAndName(true, 1, false), undefinedItems(true, p));
    }
    for (int i = 0; i < LST_UndefinedJunctions.listCount(); ++i) {
        const int32_t index = LST_UndefinedJunctions.itemData(i);
        if (index <= 0) break;
        const auto j = static_cast<int16_t>(index);
        objects.emplace_back(model_.JunctionList().Junctions[static_cast<size_t>(j)]->NumberAndName(true, 1, false),
                             undefinedItems(false, j));
    }
    return objects;
}

// Puts each heading on its own line with its properties below it, indented by a tab, and a blank
// line between objects. Objects A with x and B with none give "A", tab "x", a blank line and "B",
// with no line ending after the last line. With no undefined objects the text is empty.
std::string UndefinedObjectsForm::AllDataText() const {
    std::string text;
    bool first = true;
    for (const auto& [heading, items] : listedObjects()) {
        if (!first) text += std::string(kEol) + kEol;
        first = false;
        text += heading;
        for (const std::string& item : items) text += std::string(kEol) + "\t" + item;
    }
    return text;
}

// Leaves the property list alone while a pipe or junction is chosen, since it then still describes
// that object.
void UndefinedObjectsForm::emptyPropertiesWhenNothingChosen() {
    if (LST_UndefinedPipes.listIndex() < 0 && LST_UndefinedJunctions.listIndex() < 0) LST_UndefinedProperties.Clear();
}

void UndefinedObjectsForm::copyAll() {
    // The text is complete before the clipboard is cleared, so the old content stays until there
    // is something to replace it.
    const std::string text = AllDataText();
    platform::system::Clipboard& clipboard = platform::system::clipboard();
    clipboard.Clear();
    clipboard.SetText(text);
    emptyPropertiesWhenNothingChosen();
}

// Asks for a file name and writes all listed objects to it. The objects are collected before the
// file is written, so the writing callback only formats them.
void UndefinedObjectsForm::saveAll() {
    CommonDialog& dialog = DIALOG::CommonDialogControl();
    dialog.DialogTitle = "Save Undefined Objects As";
    dialog.Filter = "Text (*.txt)|*.txt";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = ".txt";
    dialog.FileName = "undefined objects.txt";
    dialog.HelpContext = 594;
    // The dialog itself requires an existing folder and asks before replacing a file, so no such
    // question follows here.
    dialog.Flags = cdlOFNPathMustExist | cdlOFNOverwritePrompt | cdlOFNHideReadOnly | cdlOFNHelpButton;
    // Makes Cancel arrive as an exception, which is what lets the code below tell it from a
    // confirmed name.
    dialog.CancelError = true;
    try {
        dialog.ShowSave();
    } catch (const CommonDialogError& error) {
        // Cancelling ends quietly; any other dialog error is reported. Both return before anything
        // is written.
        if (error.number() != cdlCancel) saveError(WORKMOD::GetCommonDialogErrorText(error.number()));
        return;
    }
    // The file is written whole or not at all: a failed write leaves any earlier file as it was.
    const auto objects = listedObjects();
    const std::string model = model_.Document().ModelFilePath.empty() ? std::string("Untitled") : model_.Document().ModelFilePath;
    std::string failure;
    // The callback hands back the stream's state and RewriteFile reports the outcome, with the
    // reason placed in failure.
    const bool written = CommonFiles::RewriteFile(
        dialog.FileName,
        [&](std::ostream& file) {
            file << "Undefined Objects for: " << model << kEol;
            file << "Scenario: " << CurrentScenarioPath(model_) << kEol;
            for (const auto& [heading, items] : objects) {
                // Unlike the copied text, the file starts with two header lines, puts the blank
                // line before each object and ends every line, the last included.
                file << kEol << heading << kEol;
                for (const std::string& item : items) file << "\t" << item << kEol;
            }
            // A stream stays in its failed state after an error, so this one test covers all the
            // writes above.
            return static_cast<bool>(file);
        },
        &failure);
    // The general sentence is used when a failure came without a reason, so the warning does not
    // end in nothing.
    if (!written) saveError(failure.empty() ? std::string("The file could not be written.") : failure);
    emptyPropertiesWhenNothingChosen();
}
