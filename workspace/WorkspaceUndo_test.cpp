/*
 * Exercises the undo, clipboard and selection code of a workspace editor against a small in-memory
 * model, with fakes standing in for the shell, the message boxes and the paste code. One group of
 * tests checks the pieces: the selection text, its parsing, raw data set resolution and tool
 * states. The other runs whole commands and then undoes and redoes them. The state they share is
 * WorkspaceState(): UndoFlag names the kind of the last operation, RedoFlag is 0 while an undo is
 * on offer and -1 while a redo is, and UndoString holds the text to restore from.
 * UndoLastOperation serves both directions, so the flags set before a call decide what it does.
 */
#include <gtest/gtest.h>

#include "files/Model.h"
#include "foundation/CRawDataSet.h"
#include "workspace/WorkspaceEditTestSupport.h"
#include "platform/system/Clipboard.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace {

using platform::system::clipboard;
using workspacetest::EditTest;
using workspacetest::kBase;

class UndoText : public EditTest {};

TEST_F(UndoText, AnEmptySelectionGivesTheFourCountLines) {
    std::string text;
    // Starting at -1 shows that the call itself writes the 0 for success.
    int16_t error = -1;
    WORKMOD::BuildSelectionText(model, text, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(text,
              "NumberOfJunctions= 0\r\nNumberOfPipes= 0\r\nNumberOfAnnotations= 0\r\nNumberOfRawDataSets= 0\r\n");
}

// Covers the layout of the selection text: a count line for each kind, then one record per object,
// each ended by CR LF. Raw data sets come last and are gathered from the names the selected
// junctions carry.
TEST_F(UndoText, TheTextCarriesRecordsInSelectionOrderAndASharedSetOncePerUser) {
    buildChain({1, 2, 3}, {10, 11});
    const int32_t set = model.RawData()->CreateRawDataSet("RDS1");
    // The data set record starts with RefKey, and junctions refer to the set by that text, so the
    // key has to match the file name given to junctions 1 and 3.
    model.RawData()->RawDataSet(set)->RefKey = "RDS1";
    jct(1).RawDataFileName = "RDS1";
    jct(3).RawDataFileName = "RDS1";
    jct(2).RawDataFileName = "RDS9";  // names no set: contributes nothing
    CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    note.Text = "Inlet";
    // The order 3, 1, 2 differs from the index order on purpose, so text written in index order
    // would fail the comparison.
    WORKMOD::AddJctToSelection(model, 3);
    WORKMOD::AddJctToSelection(model, 1);
    WORKMOD::AddJctToSelection(model, 2);
    // Selection calls take the 1-based index, not the object's number: index 2 here is the pipe
    // numbered 11.
    WORKMOD::AddPipeToSelection(model, 2);
    WORKMOD::AddAnnotationToSelection(OpenModel(), 1);
    std::string text;
    int16_t error = -1;
    WORKMOD::BuildSelectionText(model, text, error);
    ASSERT_EQ(error, 0);
    const std::string setRecord = model.RawData()->RawDataSet(set)->BuildDataSetData(true);
    EXPECT_EQ(setRecord.rfind("RDS1", 0), 0u);
    // Junctions 3 and 1 both name RDS1 and junction 2 names a set that does not exist, so the
    // count is 2 and the same set record appears twice; nothing merges duplicates.
    const std::string expected = "NumberOfJunctions= 3\r\n" + jct(3).BuildData(false) + "\r\n" + jct(1).BuildData(false) +
                                 "\r\n" + jct(2).BuildData(false) + "\r\n" + "NumberOfPipes= 1\r\n" + pipe(2).BuildData() +
                                 "\r\n" + "NumberOfAnnotations= 1\r\n" + note.BuildData() + "\r\n" +
                                 "NumberOfRawDataSets= 2\r\n" + setRecord + "\r\n" + setRecord + "\r\n";
    EXPECT_EQ(text, expected);
}

// StoreUndoSnapshot is the copy step: one text goes both to the clipboard and to UndoString.
// Reading that text into an emptied model must give back equal records, numbers included.
TEST_F(UndoText, CopyPutsTheTextOnTheClipboardAndPasteReadsItBackUnchanged) {
    buildChain({4, 5}, {7});
    pipe(1).Name("Header");
    WORKMOD::AddJctToSelection(model, 1);
    WORKMOD::AddJctToSelection(model, 2);
    WORKMOD::AddPipeToSelection(model, 1);
    const std::vector<std::string> before = modelRecords();
    WORKMOD::StoreUndoSnapshot(model);
    // Kind 2 is a copy. It changes nothing in the model, so UndoToolFor keeps the undo tool
    // disabled for it.
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 2);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    ASSERT_TRUE(clipboard().hasText());
    EXPECT_EQ(clipboard().GetText(), WORKMOD::WorkspaceState().UndoString);
    // Round trip: an empty model appends the copied objects and holds the same records.
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    // Objects are numbered from 1, so slot 0 stays as an unused filler and an empty list still
    // holds one default pipe. NumPipes is kept apart from the vector and has to be reset with it.
    model.PipeList().Pipes.assign(1, CPipe());
    model.PipeList().NumPipes = 0;
    // The selection lists hold indices into the arrays just emptied, so they have to go before
    // anything is appended.
    WORKMOD::ClearSelectionState();
    std::string text = clipboard().GetText();
    int16_t status = -1;
    fake.AddObjectsFromText(text, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(modelRecords(), before);
}

TEST_F(UndoText, PositionRecordsAreReadBackAndBadOnesRefused) {
    int16_t index = 0, number = 0, type = 0, count = 0;
    float left = 0, top = 0;
    // The first five fields are index, number, left, top and type. The three after them are
    // accepted but not handed back.
    ASSERT_TRUE(WORKMOD::ParseJctPositionRecord("3,12,1500.5,-20,9,True,0,feet", index, number, left, top, type));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(number, 12);
    EXPECT_FLOAT_EQ(left, 1500.5f);
    EXPECT_FLOAT_EQ(top, -20.0f);
    EXPECT_EQ(type, 9);
    // Refused because the third field is not a number and the record ends before top and type.
    EXPECT_FALSE(WORKMOD::ParseJctPositionRecord("3,12,abc", index, number, left, top, type));
    std::vector<float> x, y;
    // Fields are index 2, number 7, count 3, then the x,y pairs 0,1 and 10,11 and 20,21.
    ASSERT_TRUE(WORKMOD::ParsePipePositionRecord("2,7,3,0,1,10,11,20,21", index, number, count, x, y));
    EXPECT_EQ(count, 3);
    // The returned vectors are 1-based like the pipe's own points: element 0 is a filler, so three
    // points give four elements and point 1 is (0, 1).
    EXPECT_EQ(x, (std::vector<float>{0, 0, 10, 20}));
    EXPECT_EQ(y, (std::vector<float>{0, 1, 11, 21}));
    // A count larger than the pairs given is refused, not read past the record.
    EXPECT_FALSE(WORKMOD::ParsePipePositionRecord("2,7,5,0,1", index, number, count, x, y));
    // A round trip through the position record the connection upkeep writes.
    buildChain({1, 2}, {7});
    ASSERT_TRUE(WORKMOD::ParsePipePositionRecord(WORKMOD::BuildPipePositionRecord(model, 1), index, number, count, x, y));
    EXPECT_EQ(number, 7);
    // x[2] and Xwksp(2) name the same point because both count from 1.
    EXPECT_FLOAT_EQ(x[2], pipe(1).Xwksp(2));
}

// Covers how a raw data set named in pasted text is matched with the model. Position is the
// 1-based place of the set among the pasted ones, or 0 if the name is not there; newNames gives
// the name to use in its place.
TEST_F(UndoText, APastedSetUnchangedKeepsItsNameAChangedOneGetsANewSetOnce) {
    const int32_t set = model.RawData()->CreateRawDataSet("RDS1");
    model.RawData()->RawDataSet(set)->RefKey = "RDS1";
    // Built from the model's own set, so this record is identical to what the model already holds
    // under RDS1.
    const std::string same = model.RawData()->RawDataSet(set)->BuildDataSetData(true);
    CRawDataSet other;
    other.RefKey = "RDS5";
    other.AddXYData(1.0f, 2.0f, 1, 0);
    const std::string changed = other.BuildDataSetData(true);
    // Element 0 is a filler, which is why the count passed below is 2 while the vectors have three
    // elements. The lower-case rds5 must still be found when RDS5 is asked for.
    std::vector<std::string> lines{"", same, changed}, names{"", "RDS1", "rds5"}, newNames;
    std::vector<int16_t> resolved;
    int32_t position = -1;
    WORKMOD::ResolvePastedRawDataSet(OpenModel(), "RDS1", 2, lines, names, newNames, resolved, position);
    EXPECT_EQ(position, 1);
    // The pasted record equals the model's set, so the junctions can go on using RDS1.
    EXPECT_EQ(newNames[1], "RDS1");
    const int16_t setsBefore = model.RawData()->NumRawDataSets();
    WORKMOD::ResolvePastedRawDataSet(OpenModel(), "RDS5", 2, lines, names, newNames, resolved, position);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(model.RawData()->NumRawDataSets(), setsBefore + 1);
    // The new set gets a name of the model's choosing, so references to RDS5 have to be rewritten
    // to this one. The index lookup above 0 proves that the set is really there.
    const std::string made = newNames[2];
    EXPECT_NE(made, "RDS5");
    EXPECT_GT(model.RawData()->GetDataSetIndex(made), 0);
    // A second reference to the same pasted set makes no further copy.
    WORKMOD::ResolvePastedRawDataSet(OpenModel(), "RDS5", 2, lines, names, newNames, resolved, position);
    EXPECT_EQ(newNames[2], made);
    EXPECT_EQ(model.RawData()->NumRawDataSets(), setsBefore + 1);
    // RDS7 is in neither the pasted names nor the model.
    WORKMOD::ResolvePastedRawDataSet(OpenModel(), "RDS7", 2, lines, names, newNames, resolved, position);
    EXPECT_EQ(position, 0);
}

// Covers the mapping from the two flags to caption and enabled state, then its effect on the
// menus. Kinds 3 and 4 are both pastes and share a caption; they differ only in how a redo numbers
// the objects.
TEST_F(UndoText, TheUndoToolFollowsTheUndoState) {
    struct Row {
        int16_t undo, redo;
        const char* caption;
        bool enabled;
    };
    // Each row is undo kind, redo flag, caption, enabled. Kinds 0 and 2 stay at a disabled plain
    // Undo, even with the redo flag at -1.
    const Row rows[] = {{0, 0, "&Undo", false},          {2, 0, "&Undo", false},
                        {2, -1, "&Undo", false},         {1, 0, "&Undo Cut", true},
                        {1, -1, "&Redo Cut", true},      {3, 0, "&Undo Paste", true},
                        {4, -1, "&Redo Paste", true},    {5, 0, "&Undo Delete", true},
                        {5, -1, "&Redo Delete", true},   {6, 0, "&Undo Duplicate", true},
                        {6, -1, "&Redo Duplicate", true}, {7, 0, "&Undo Move", true},
                        {7, -1, "&Redo Move", true},     {8, 0, "&Undo Rotation", true},
                        {8, -1, "&Redo Rotation", true}};
    for (const Row& row : rows) {
        const WORKMOD::UndoToolState state = WORKMOD::UndoToolFor(row.undo, row.redo);
        EXPECT_EQ(state.caption, row.caption) << row.undo << " " << row.redo;
        EXPECT_EQ(state.enabled, row.enabled) << row.undo << " " << row.redo;
    }
    // A kind outside the table yields an empty caption.
    EXPECT_TRUE(WORKMOD::UndoToolFor(9, 0).caption.empty());
    WORKMOD::WorkspaceState().UndoFlag = 6;
    WORKMOD::WorkspaceState().RedoFlag = -1;
    // With a junction selected, the redo flag is all that differs between the two menu updates, so
    // it alone accounts for Duplicate being off and then on again.
    buildChain({1}, {});
    WORKMOD::AddJctToSelection(model, 1);
    WORKMOD::UpdateEditMenus();
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolDuplicate), 0);
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolDuplicateSpecial), 0);
    EXPECT_TRUE(fake.has("caption 1101 &Redo Duplicate"));
    WORKMOD::WorkspaceState().RedoFlag = 0;
    WORKMOD::UpdateEditMenus();
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolDuplicate), 1);
}

TEST_F(UndoText, EditToolsFollowTheSelectionTheClipboardAndTheWindow) {
    buildChain({1, 2}, {5});
    WORKMOD::UpdateEditToolStates();
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolPaste), 0);
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolCut), 0);
    // The lower-case heading shows that recognising pasteable text does not depend on case.
    clipboard().SetText("numberofjunctions= 0\r\n");
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::UpdateEditToolStates();
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolPaste), 1);
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolCut), 1);
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolReversePipes), 1);
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolPipeSegmentMenu), 1);
    EXPECT_EQ(shell.toolEnabled(1671), 1);
    // The pipe segment menu needs a selection of pipes alone, so adding one junction turns it off.
    WORKMOD::AddJctToSelection(model, 1);
    WORKMOD::UpdateEditToolStates();
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolPipeSegmentMenu), 0);
    clipboard().SetText("Some other text");
    // The pipe and the junction are still selected here, so Copy and Lock go off because of the
    // minimised window and not for want of a selection.
    shell.minimised = true;
    WORKMOD::UpdateEditToolStates();
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolPaste), 0);
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolCopy), 0);
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolLock), 0);
}

// Fixture for whole commands. The tests mix indices and numbers: in the built model, junction
// indices 1 to 3 equal their numbers, while pipe indices 1 and 2 stand for numbers 10 and 11. That
// match ends with the first delete, after which objects have to be found by number.
class UndoCommands : public EditTest {
protected:
    // Junctions 1, 2, 3 with pipes 10, 11 between them and one annotation.
    void buildModel() {
        buildChain({1, 2, 3}, {10, 11});
        WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model).Text = "Note";
    }
    // Expects buildModel to have run, since it selects annotation 1 without checking that there is
    // one.
    void selectAll() {
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) WORKMOD::AddJctToSelection(model, j);
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) WORKMOD::AddPipeToSelection(model, p);
        WORKMOD::AddAnnotationToSelection(OpenModel(), 1);
    }
};

// Follows one delete through undo and redo. The restored objects come back with their old numbers,
// connections and a selected state, and the number register follows along.
TEST_F(UndoCommands, DeleteThenUndoBringsBackTheSameObjectsSelectedAndRedoDeletesAgain) {
    buildModel();
    WORKMOD::AddJctToSelection(model, 2);
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::AddAnnotationToSelection(OpenModel(), 1);
    // What the undo must restore: the selected objects exactly, the rest untouched.
    const std::vector<std::string> before = modelRecords();
    WORKMOD::DeleteSelection(model);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 5);
    EXPECT_EQ(model.JunctionList().NumJcts, 2);
    EXPECT_EQ(model.PipeList().NumPipes, 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 0);
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(model.JunctionList(), 2), 0);
    expectConnectionsConsistent();
    EXPECT_TRUE(shell.has("clear results"));
    EXPECT_TRUE(shell.has("model changed reset"));
    // The numbers stay reserved: only marked deleted.
    ASSERT_NE(WORKMOD::WorkspaceState().JctTagRegister.GetTagRegIndex(2), 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().JctTagRegister.TagNode(WORKMOD::WorkspaceState().JctTagRegister.GetTagRegIndex(2))->NumDeleted(), 1);

    WORKMOD::UndoLastOperation(model);
    // The kind stays at 5 and only the redo flag flips, which is how the next call knows to delete
    // again.
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, -1);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 5);
    EXPECT_TRUE(shell.has("confirm clear"));
    // The records hold the connections and the selected flag; compare without the latter.
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) EXPECT_EQ(jct(j).Selected, jct(j).Number() == 2);
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) EXPECT_EQ(pipe(p).Selected, pipe(p).Number() == 10);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 1);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 1);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedAnnotations, 1);
    // The undo leaves the restored objects flagged as selected, and the flag is part of the
    // record, so it is cleared before comparing.
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) jct(j).Selected = false;
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) pipe(p).Selected = false;
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->Selected = false;
    EXPECT_EQ(modelRecords(), before);
    expectConnectionsConsistent();
    // The undo takes back the deleted mark, so number 2 counts as in use again.
    EXPECT_EQ(WORKMOD::WorkspaceState().JctTagRegister.TagNode(WORKMOD::WorkspaceState().JctTagRegister.GetTagRegIndex(2))->NumDeleted(), 0);

    // BuildSelectionLists derives the lists from the Selected flags. With all flags clear this
    // first call empties them; the second, after the flags are set again, lists just junction 2,
    // pipe 10 and the annotation for the redo to delete.
    WORKMOD::BuildSelectionLists(model);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) jct(j).Selected = jct(j).Number() == 2;
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) pipe(p).Selected = pipe(p).Number() == 10;
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->Selected = true;
    WORKMOD::BuildSelectionLists(model);
    WORKMOD::UndoLastOperation(model);  // redo
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    EXPECT_EQ(model.JunctionList().NumJcts, 2);
    EXPECT_EQ(model.PipeList().NumPipes, 1);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(model.PipeList(), 10), 0);
    expectConnectionsConsistent();
}

// Covers removal of several objects at once, where each removal can change the index of another
// object that is still waiting to be removed.
TEST_F(UndoCommands, DeletingEveryObjectLeavesNoStrayConnection) {
    buildChain({1, 2, 3, 4, 5}, {21, 22, 23, 24});
    // Selected out of index order: every removal moves the last object into the freed slot.
    for (int16_t j : {4, 1, 5}) WORKMOD::AddJctToSelection(model, j);
    // Pipe indices 3 and 1 are numbers 23 and 21, so 22 and 24 must survive, as must junctions 2
    // and 3. Stale indices would delete the wrong ones.
    for (int16_t p : {3, 1}) WORKMOD::AddPipeToSelection(model, p);
    WORKMOD::DeleteSelection(model);
    std::vector<int16_t> jcts, pipes;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) jcts.push_back(jct(j).Number());
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) pipes.push_back(pipe(p).Number());
    // The slots the survivors end up in depend on the order of removal, so only the set of numbers
    // is compared.
    std::sort(jcts.begin(), jcts.end());
    std::sort(pipes.begin(), pipes.end());
    EXPECT_EQ(jcts, (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(pipes, (std::vector<int16_t>{22, 24}));
    expectConnectionsConsistent();
    // Pipe 24 lost both its junctions (4 and 5).
    const CPipe& loose = pipe(WORKMOD::PipeIndexByNumberIn(model.PipeList(), 24));
    // Label 0 means that no junction is attached at that end.
    EXPECT_EQ(loose.UpstreamJctLabel, 0);
    EXPECT_EQ(loose.DownstreamJctLabel, 0);
}

TEST_F(UndoCommands, AJunctionWithASpecialConditionRecomputesTheModelStatusOneWithoutDoesNot) {
    buildChain({1, 2}, {});
    WORKMOD::AddJctToSelection(model, 1);
    WORKMOD::DeleteSelection(model);
    // The fake's log keeps growing, so the check for absence has to come before the delete that
    // does log the entry.
    EXPECT_FALSE(fake.has("model status"));
    // Junction 1 is gone, so index 1 now holds the junction numbered 2.
    jct(1).SpecialCondition(1);
    WORKMOD::AddJctToSelection(model, 1);
    WORKMOD::DeleteSelection(model);
    EXPECT_TRUE(fake.has("model status"));
    EXPECT_EQ(model.JunctionList().NumJcts, 0);
}

// Covers a delete whose undo text cannot be built for lack of memory. The user sees the failure,
// then chooses between keeping the model and deleting with no way back.
TEST_F(UndoCommands, OutOfMemoryForTheUndoTextAsksNoKeepsTheModelYesDeletesWithoutUndo) {
    buildModel();
    selectAll();
    const std::vector<std::string> before = modelRecords();
    // This switch is static and outlives the test object, so it is turned off straight after each
    // delete; left on, it would also affect later tests.
    workspacetest::SpecialCapableType::outOfMemory = true;
    // A leftover copy state, so that the 0 checked below shows it was dropped even though nothing
    // was deleted.
    WORKMOD::WorkspaceState().UndoFlag = 2;
    // Answers are queued in the order the boxes appear: OK for the memory message, then No for the
    // question.
    answers->answerMessage(platform::vbOK);
    answers->answerMessage(platform::vbNo);
    WORKMOD::DeleteSelection(model);
    workspacetest::SpecialCapableType::outOfMemory = false;
    EXPECT_EQ(modelRecords(), before);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    ASSERT_EQ(answers->messages.size(), 2u);
    EXPECT_EQ(answers->messages[0].text,
              "The current clipboard operation exceeds available memory and cannot be performed. You may have to "
              "perform the operation in steps with smaller selections.");
    EXPECT_EQ(answers->messages[1].text,
              "Information to undo the delete operation exceeds available memory. Continue without undo?");
    EXPECT_EQ(answers->messages[1].style, platform::vbYesNo + platform::vbQuestion);

    workspacetest::SpecialCapableType::outOfMemory = true;
    answers->answerMessage(platform::vbOK);
    answers->answerMessage(platform::vbYes);
    // Nothing is selected again here: the refused delete left the selection in place, and this one
    // removes everything in it.
    WORKMOD::DeleteSelection(model);
    workspacetest::SpecialCapableType::outOfMemory = false;
    EXPECT_EQ(model.JunctionList().NumJcts, 0);
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
}

TEST_F(UndoCommands, AnotherFailureOfTheUndoTextCancelsTheDelete) {
    buildModel();
    selectAll();
    // A selection entry that names no object makes the text fail: the delete shows the failure and stops.
    WORKMOD::WorkspaceState().SelectedJcts.push_back(40);
    // The count is kept apart from the vector, so both have to grow for the bad entry to be seen.
    ++WORKMOD::WorkspaceState().NumSelectedJcts;
    const std::vector<std::string> before = modelRecords();
    WORKMOD::WorkspaceState().UndoFlag = 2;
    WORKMOD::DeleteSelection(model);
    EXPECT_EQ(modelRecords(), before);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    ASSERT_GE(answers->messages.size(), 2u);
    // rfind with position 0 tests for a prefix, since the rest of the message depends on the
    // error. The text builder reports first, then the delete that called it.
    EXPECT_EQ(answers->messages[0].text.rfind("The following error occurred during clipboard access:\n\n      ", 0), 0u);
    EXPECT_EQ(answers->messages[1].text.rfind("The following error occurred performing this operation:", 0), 0u);
}

// DeleteWithUndo is the cut: it stores the text as a copy does and then deletes. Its undo must
// also take the text off the clipboard, or the restored objects could be pasted a second time.
TEST_F(UndoCommands, CutThenUndoEmptiesTheClipboardAndRedoCutsAgain) {
    buildModel();
    WORKMOD::AddJctToSelection(model, 3);
    WORKMOD::AddPipeToSelection(model, 2);
    const std::vector<std::string> before = modelRecords();
    WORKMOD::DeleteWithUndo(model);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 1);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    ASSERT_TRUE(clipboard().hasText());
    const std::string cut = clipboard().GetText();
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoString, cut);
    EXPECT_EQ(model.JunctionList().NumJcts, 2);

    WORKMOD::UndoLastOperation(model);
    EXPECT_FALSE(clipboard().hasText());
    // A used-up undo text is a single space, not an empty string.
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoString, " ");
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 1);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, -1);
    EXPECT_TRUE(fake.has("caption 1101 &Redo Cut"));
    WORKMOD::UpdateEditToolStates();
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolPaste), 0);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) jct(j).Selected = false;
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) pipe(p).Selected = false;
    EXPECT_EQ(modelRecords(), before);
    // Selects junction 3 and pipe 11 again after the flags were cleared for the comparison, so
    // that the redo cuts the same objects.
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) jct(j).Selected = jct(j).Number() == 3;
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) pipe(p).Selected = pipe(p).Number() == 11;
    WORKMOD::BuildSelectionLists(model);

    WORKMOD::UndoLastOperation(model);  // redo: cut again
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 1);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    // Equal text means the objects came back with the same records and the redo rebuilt the
    // clipboard from them.
    EXPECT_EQ(clipboard().GetText(), cut);
    EXPECT_EQ(model.JunctionList().NumJcts, 2);
}

// The undo of a cut restores from the clipboard, so foreign text there makes it fail. Both flags
// then drop to 0, the clipboard is emptied and the caption returns to plain Undo.
TEST_F(UndoCommands, AClipboardChangedByAnotherProgramFailsTheUndoOfACut) {
    buildModel();
    WORKMOD::AddJctToSelection(model, 3);
    WORKMOD::DeleteWithUndo(model);
    clipboard().SetText("Not ours");
    // Makes the fake append report an error, as for text it cannot read as objects.
    fake.failAppend = -1;
    WORKMOD::UndoLastOperation(model);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    EXPECT_FALSE(clipboard().hasText());
    EXPECT_EQ(answers->lastMessage(), "Could not undo cut operation. Data on clipboard is in error.");
    EXPECT_TRUE(fake.has("caption 1101 &Undo"));
}

// The undo of a paste goes by the recorded numbers, not by the current selection.
TEST_F(UndoCommands, UndoingAPasteRemovesOnlyThePastedObjects) {
    buildModel();
    // The paste appended junction 7 and pipe 30 and recorded them; the user then selected junction 1 as well.
    addTypedJct(7, 9000, 1000);
    const int16_t p = addPipe(30, {{9240, 1240}, {2240, 1240}});
    WORKMOD::WorkspaceState().PipeTagRegister.AddTag(30, kBase, 0);
    // Pipe 30 runs from index 4, the pasted junction 7, to index 1, which stays. Its removal must
    // therefore also clear the link held by junction 1.
    connect(p, 4, 1);
    WORKMOD::RecordPastedObjects({7}, {30}, {});
    WORKMOD::WorkspaceState().UndoFlag = 4;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    WORKMOD::AddJctToSelection(model, 1);
    // The selection now holds junction 1, which was not pasted, and lacks pipe 30, which was.
    // Deleting by selection would get both wrong.
    WORKMOD::AddJctToSelection(model, 4);
    WORKMOD::UndoLastOperation(model);
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(model.JunctionList(), 7), 0);
    EXPECT_EQ(WORKMOD::PipeIndexByNumberIn(model.PipeList(), 30), 0);
    EXPECT_GT(WORKMOD::JctIndexByNumberIn(model.JunctionList(), 1), 0);
    EXPECT_EQ(model.JunctionList().NumJcts, 3);
    EXPECT_EQ(model.PipeList().NumPipes, 2);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 4);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, -1);
    expectConnectionsConsistent();
    // The redo pastes again with new numbers; after an undone number-keeping paste the same paste runs again.
    WORKMOD::UndoLastOperation(model);
    // The fake logs which paste ran: kind 4 gives objects new numbers, kind 3 keeps the old ones.
    EXPECT_EQ(fake.edits.back(), "paste new numbers");
    WORKMOD::WorkspaceState().UndoFlag = 3;
    WORKMOD::WorkspaceState().RedoFlag = -1;
    WORKMOD::UndoLastOperation(model);
    EXPECT_EQ(fake.edits.back(), "paste kept numbers");
}

TEST_F(UndoCommands, APasteRecordsWhatItAppendedAndItsUndoTakesAnnotationsToo) {
    buildModel();
    // Counts from before the append. RecordAppendedObjects takes everything beyond them as pasted:
    // with 3 junctions, 2 pipes and 1 annotation, that is junction index 4, pipe index 3 and
    // annotation 2.
    const int16_t jcts = model.JunctionList().NumJcts, pipes = model.PipeList().NumPipes, notes = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations();
    addTypedJct(7, 9000, 1000);
    addPipe(30, {{100, 100}, {200, 200}});
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model).Text = "Pasted";
    WORKMOD::RecordAppendedObjects(model, jcts, pipes, notes);
    EXPECT_EQ(WORKMOD::WorkspaceState().PastedJctNumbers, std::vector<int16_t>{7});
    EXPECT_EQ(WORKMOD::WorkspaceState().PastedPipeNumbers, std::vector<int16_t>{30});
    // Junctions and pipes are recorded by number, annotations by their index.
    EXPECT_EQ(WORKMOD::WorkspaceState().PastedAnnotations, std::vector<int16_t>{2});
    WORKMOD::WorkspaceState().UndoFlag = 3;
    WORKMOD::UndoLastOperation(model);
    EXPECT_EQ(model.JunctionList().NumJcts, jcts);
    EXPECT_EQ(model.PipeList().NumPipes, pipes);
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 1);
    // The text shows that the annotation left over is the older one, not just that one remains.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->Text, "Note");
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 3);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, -1);
}

// Unlike the redo of a paste, the redo of a duplicate rebuilds the objects from UndoString, so
// junction 8 returns under its own number.
TEST_F(UndoCommands, UndoAndRedoOfADuplicateBringBackTheSameNumbers) {
    buildModel();
    // The duplicate made junction 8 from junction 1 and recorded it, with its selection text as undo text.
    addTypedJct(8, 9000, 3000);
    WORKMOD::AddJctToSelection(model, 4);
    std::string text;
    int16_t error = 0;
    WORKMOD::BuildSelectionText(model, text, error);
    const std::string duplicate = jct(4).BuildData(false);
    WORKMOD::WorkspaceState().UndoString = text;
    WORKMOD::WorkspaceState().UndoFlag = 6;
    WORKMOD::RecordPastedObjects({8}, {}, {});
    WORKMOD::UndoLastOperation(model);
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(model.JunctionList(), 8), 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 6);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, -1);
    // The undo must leave this text alone, as the redo has nothing else to restore from.
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoString, text);
    WORKMOD::UpdateEditMenus();
    EXPECT_EQ(shell.toolEnabled(WORKMOD::kToolDuplicate), 0);
    WORKMOD::UndoLastOperation(model);  // redo
    const int16_t back = WORKMOD::JctIndexByNumberIn(model.JunctionList(), 8);
    ASSERT_GT(back, 0);
    // The redo selects what it restores, and the flag is part of the record being compared.
    jct(back).Selected = false;
    EXPECT_EQ(jct(back).BuildData(false), duplicate);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 6);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    // The next undo removes the duplicate again.
    WORKMOD::UndoLastOperation(model);
    // Works only if the redo leaves junction 8 recorded as the object to remove.
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(model.JunctionList(), 8), 0);
}

// Needs no model: for kinds 7 and 8 the command only passes the kind on to the window and flips
// the redo flag.
TEST_F(UndoCommands, MovesAndRotationsAreUndoneAndRedoneByTheWindow) {
    for (int16_t kind : {7, 8}) {
        WORKMOD::WorkspaceState().UndoFlag = kind;
        WORKMOD::WorkspaceState().RedoFlag = 0;
        WORKMOD::UndoLastOperation(model);
        EXPECT_EQ(fake.edits.back(), "undo move " + std::to_string(kind));
        EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, -1);
        WORKMOD::UndoLastOperation(model);
        EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    }
    // Two kinds, each undone and redone once, with one logged call apiece.
    EXPECT_EQ(fake.edits.size(), 4u);
}

TEST_F(UndoCommands, CancellingTheClearingQuestionUndoesNothing) {
    WORKMOD::WorkspaceState().UndoFlag = 7;
    // The user declines the question about clearing results, so the command has to stop before it
    // reaches the window or flips the redo flag.
    shell.confirm = false;
    WORKMOD::UndoLastOperation(model);
    EXPECT_TRUE(fake.edits.empty());
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
}

}  // namespace
