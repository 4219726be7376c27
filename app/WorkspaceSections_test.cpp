// A model's annotations, groups, bookmarks and object numbers across scenarios, saved by the model-file writer
// and read back by its reader, in the program and through the command-line batch.
#include "app/Startup.h"
#include "app/batch/BatchCommandLine.h"
#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/Model.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "foundation/controls/CommonControls.h"
#include "ui/common/DialogLinks.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "testsupport/TempFolder.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/ShownRunSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace StartUp {
namespace {

namespace fs = std::filesystem;

// Everything the workspace keeps beside the objects, in a form that compares.
struct WorkspaceSnapshot {
    // Annotations and groups are held as the text of their BuildData(), so a change to any value
    // that text carries shows as a difference. A bookmark is the pair of object number and object
    // type, in that order.
    std::vector<std::string> annotations, groups;
    std::vector<std::pair<int16_t, int16_t>> bookmarks;
    // Number -> the sorted scenario entries of its node, for each register.
    std::map<int16_t, std::vector<std::string>> jctTags, pipeTags;
    bool operator==(const WorkspaceSnapshot&) const = default;
};

// Registers count from 1. Keying by number and sorting the scenario entries leaves the order of
// registration out of the comparison, because a read may register the same numbers in another
// order than the edits did.
std::map<int16_t, std::vector<std::string>> tagsOf(const CTagRegister& tags) {
    std::map<int16_t, std::vector<std::string>> result;
    for (int16_t i = 1; i <= tags.NumTagsUsed(); ++i) {
        const CTagNode* node = tags.TagNode(i);
        // Looking the number up creates its entry, so a number registered for no scenario still
        // appears, with an empty list, and counts as a difference.
        std::vector<std::string>& entries = result[node->TagNumber];
        for (int16_t k = 1; k <= node->NumScenarios(); ++k) entries.push_back(node->TagScenario(k));
        std::sort(entries.begin(), entries.end());
    }
    return result;
}

// Copies the open model's live state into plain values, so a snapshot taken before a clear or a
// new read still holds what was there then. Annotations, groups and bookmarks keep their list
// order, which must therefore survive a save too.
WorkspaceSnapshot snapshot() {
    WorkspaceSnapshot s;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(); ++i) s.annotations.push_back(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(i)->BuildData());
    for (int16_t i = 1; i <= WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(); ++i) s.groups.push_back(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(i)->BuildData());
    for (int16_t i = 1; i <= WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.NumBookmarks(); ++i) s.bookmarks.emplace_back(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.BookmarkTag(i), WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.BookmarkObjType(i));
    s.jctTags = tagsOf(WORKMOD::WorkspaceState().JctTagRegister);
    s.pipeTags = tagsOf(WORKMOD::WorkspaceState().PipeTagRegister);
    return s;
}

// Compares part by part with EXPECT, so a failure names the part that differs and the remaining
// parts are still checked.
void expectSame(const WorkspaceSnapshot& read, const WorkspaceSnapshot& written) {
    EXPECT_EQ(read.annotations, written.annotations);
    EXPECT_EQ(read.groups, written.groups);
    EXPECT_EQ(read.bookmarks, written.bookmarks);
    EXPECT_EQ(read.jctTags, written.jctTags);
    EXPECT_EQ(read.pipeTags, written.pipeTags);
}

// The three sections as a file holds them.
std::string sectionsOf(const std::string& text) {
    const size_t from = text.find("[ANNOTATIONS]");
    const size_t to = text.find("[GRAPH SETS]");
    // With a heading missing or the two out of order the result is empty. Two empty results would
    // compare equal, so the first save's text is searched for its headings and counts before it
    // serves as the reference.
    if (from == std::string::npos || to == std::string::npos || to < from) return {};
    return text.substr(from, to - from);
}

class WorkspaceFileSections : public ::testing::Test {
protected:
    // A handle to the one open model: it is const, yet the lists and managers reached through it
    // can be changed, and the tests do change them.
    const Model model = OpenModel();
    void SetUp() override {
        ConnectLayers();
        Version::SetVersionInfo();
        // The tests save over the model they opened, so they work on a copy in the temporary
        // folder and leave the example as it is.
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", model_);
    }
    // The model belongs to the process, not to the fixture, so pipes, junctions, scenarios and the
    // document's path are put back to empty for the next test.
    void TearDown() override {
        DIALOG::ForgetKeptSections(model);
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        // Pipes are numbered from 1, so an empty list still holds one placeholder at index 0.
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        OpenModel().Document().ModelFilePath.clear();
        OpenModel().Document().ModelFilePath.clear();
    }

    void open(const fs::path& path) {
        DIALOG::ForgetKeptSections(model);
        // Named before the read, as the batch does, and it is also the path that a later
        // WriteModelFile() saves to.
        OpenModel().Document().ModelFilePath = path.string();
        // Zero means the file was read. A failed ASSERT here leaves only this helper; the calling
        // test goes on.
        ASSERT_EQ(DIALOG::ReadModelFile(model, testsupport::ShownRunSolver().get(), OpenModel().Document().ModelFilePath), 0);
        std::string scenario = model.Files().ScenarioManager->CurrentPathName();
        model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), scenario, false);
    }

    // Members are built in the order they are declared: model_ needs folder_, and the guard needs
    // answers_.
    testsupport::TempFolder folder_{"stravo-workspace-sections"};
    fs::path model_ = folder_ / "network.svx";
    // Kept by the fixture as well as by the guard, so a test can look through the messages once
    // the read is over.
    std::shared_ptr<platform::ScriptedAnswerer> answers_ = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answererGuard_{answers_};
};

// The sections are compared with one reference by three routes: a read in the program, a second
// save, and a read by the batch.
TEST_F(WorkspaceFileSections, AThreeScenarioModelReadsWritesAndReadsBackEqual) {
    open(model_);
    // The steps below use pipe 1 and junctions 1 and 2 directly, so a smaller model must stop the
    // test here.
    ASSERT_GE(model.PipeList().NumPipes, 2);
    ASSERT_GE(model.JunctionList().NumJcts, 2);
    const std::string base = model.Files().ScenarioManager->CurrentPathName();
    // The example's numbers are registered for its scenario.
    EXPECT_TRUE(WORKMOD::WorkspaceState().PipeTagRegister.IsTagInCurrentScenario(model, model.PipeList().Pipes[1].Number()));
    EXPECT_TRUE(WORKMOD::WorkspaceState().JctTagRegister.IsTagInCurrentScenario(model, model.JunctionList().Junctions[1]->Number()));

    // A scenario's path is its parent's path, a slash and its own name, so the grandchild is
    // base/Case A/Case A1. The result -1 means that nothing was added.
    ASSERT_NE(model.Files().ScenarioManager->AddScenario("Case A", base + "/Case A", base, "", false, false), -1);
    ASSERT_NE(model.Files().ScenarioManager->AddScenario("Case A1", base + "/Case A/Case A1", base + "/Case A", "", false, false), -1);
    ASSERT_EQ(model.Files().ScenarioManager->NumScenarios(), 3);
    // As the scenario manager's Create Child does: each child starts as a copy of its parent.
    model.Files().ScenarioManager->Scenario(2)->CopyMeFrom(*model.Files().ScenarioManager->Scenario(1), false);
    // Scenario 2 must have its copy of the base before scenario 3 copies from it.
    model.Files().ScenarioManager->Scenario(3)->CopyMeFrom(*model.Files().ScenarioManager->Scenario(2), false);
    // Copying also registers the numbers for the children: the first pipe number now belongs to
    // the base, Case A and Case A1, which makes 3.
    EXPECT_EQ(WORKMOD::WorkspaceState().PipeTagRegister.TagNode(1)->NumScenarios(), 3);
    // Renumbering a bookmarked and grouped pipe in the base scenario carries the number everywhere.
    const int16_t oldNumber = model.PipeList().Pipes[1].Number();
    // Type 2 stands for a pipe and type 1, on the next line, for a junction.
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(oldNumber, 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(model.JunctionList().Junctions[1]->Number(), 1);
    // The comma in the name is deliberate: values in these sections are separated by commas, and
    // the name must still come back whole.
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Main, Line"));
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(oldNumber);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddJct(model.JunctionList().Junctions[2]->Number());
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Plant"));
    // A subgroup is referred to by name, so the name with the comma has to survive here as well.
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(2)->AddSubGroup("Main, Line");
    const int16_t newNumber = WORKMOD::GetNextFreePipeNumber(model, 500);
    // The saved text is searched for the literal 500 further down, so the number must be exactly
    // this one.
    ASSERT_EQ(newNumber, 500);
    // Setting the number is the only step taken; the bookmark, the group and the register have to
    // follow from it.
    model.PipeList().Pipes[1].Number(newNumber);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.BookmarkTag(1), newNumber);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->PipeTag(1), newNumber);
    EXPECT_FALSE(WORKMOD::WorkspaceState().PipeTagRegister.IsTagOKToUse(model, newNumber));

    CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    note.ShowText = note.ShowLine = true;
    // A comma and a control character inside the text check that neither splits nor shortens the
    // saved line.
    note.Text = std::string("Compressor, station") + '\x14' + "north";
    note.X1 = 100;
    note.X2 = 900;
    note.Y1 = 200;
    note.Y2 = 500;
    note.AnchorType = 2;
    note.AnchorObjTag = newNumber;
    CAnnotation& onlyInA = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    // This annotation is tied to Case A alone, so its scenario list has to be saved and read back
    // too.
    onlyInA.ShowInAllScenarios = false;
    onlyInA.AddScenario(base + "/Case A");
    onlyInA.ShowTextBox = true;

    const WorkspaceSnapshot written = snapshot();
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    const std::string firstText = testsupport::readWholeFile(model_);
    const std::string sections = sectionsOf(firstText);
    EXPECT_NE(sections.find("NumberOfAnnotations =2"), std::string::npos);
    // The first bookmark was made with the old number; it is saved as 500,2, the new number and
    // the pipe type.
    EXPECT_NE(sections.find("[BOOKMARKS]\r\nNumberOfBookmarks =2\r\nBookmark 1 =500,2"), std::string::npos);
    EXPECT_NE(sections.find("[GROUPS]\r\nNumberOfGroups =2"), std::string::npos);

    // Another session: the same model read from the file.
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.ClearAllAnnotations();
    // Emptied before reading, so the annotations, groups and bookmarks compared next can have come
    // only from the file.
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.ClearAllGroups();
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.ClearAllBookmarks();
    open(model_);
    EXPECT_EQ(model.Files().ScenarioManager->NumScenarios(), 3);
    expectSame(snapshot(), written);
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    // Saving what was just read must give the same text, or a model would change a little with
    // each opening and saving.
    EXPECT_EQ(sectionsOf(testsupport::readWholeFile(model_)), sections);

    // The batch reads the same model: what it keeps is what a save writes.
    std::ostringstream out, err;
    // A single argument that is a model file is run as a batch of one item, opened by the batch's
    // own shell and not by open().
    RunBatchCommandLine(OpenModel(), {model_.string()}, out, err);
    expectSame(snapshot(), written);
    // A name of its own, so the text compared is the one this save writes and not the earlier
    // file.
    OpenModel().Document().ModelFilePath = (folder_ / "after-batch.svx").string();
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    EXPECT_EQ(sectionsOf(testsupport::readWholeFile(folder_ / "after-batch.svx")), sections);
}

TEST_F(WorkspaceFileSections, AModelWithoutTheSectionsLeavesNoneAndWritesNone) {
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(1, 1);  // left over from another model
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Old");
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    // The example has none of the three sections, so the read itself must remove what was left
    // over.
    open(model_);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.NumBookmarks(), 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 0);
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    const std::string text = testsupport::readWholeFile(model_);
    // With nothing to keep, the writer leaves the headings out altogether instead of writing
    // counts of zero.
    for (const char* heading : {"[ANNOTATIONS]", "[BOOKMARKS]", "[GROUPS]"}) EXPECT_EQ(text.find(heading), std::string::npos);
}

TEST_F(WorkspaceFileSections, DamagedSectionsWarnAndKeepWhatIsReadable) {
    std::string text = testsupport::readWholeFile(model_);
    const size_t at = text.find(" \r\n[GRAPH SETS]");
    // Inserting at npos would throw, so a changed layout of the example is reported here first.
    ASSERT_NE(at, std::string::npos);
    // The damage is of several kinds: three annotations are announced but the second has no line
    // and the third is unreadable, the bookmark count is not a number, and of two groups only the
    // second has a line, with an empty name.
    text.insert(at, " \r\n[ANNOTATIONS]\r\nNumberOfAnnotations =3\r\nAnnotation 1 =1.0,1,0,0,-1,-1,0,0,0,1,2,3,4\r\n"
                    "Annotation 3 =garbage\r\n \r\n[BOOKMARKS]\r\nNumberOfBookmarks =x\r\n \r\n[GROUPS]\r\n"
                    "NumberOfGroups =2\r\nGroup 2 =,2,5\r\n");
    folder_.write("network.svx", text);
    open(model_);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 2);
    // The line for annotation 1 ends in 1,2,3,4, and the second of these is X2.
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->X2, 2);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.NumBookmarks(), 0);
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), 1);
    // The surviving line is "Group 2 =,2,5". It becomes the first group in the list, is called
    // "Group 1" and holds pipe 5.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->GroupName, "Group 1");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->PipeTag(1), 5);
    bool warned = false;
    // A warning may be shown as a message or only logged, so both are searched for the annotation
    // that has no line.
    for (const auto& m : answers_->messages) warned = warned || m.text.find("Annotation 2") != std::string::npos;
    for (const auto& t : answers_->loggedTexts) warned = warned || t.find("Annotation 2") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST(WorkspaceModelConnection, EveryLinkOfTheWorkspaceModelIsInstalled) {
    const Model model = OpenModel();
    // Starting from null shows that a link found set afterwards was set by
    // ConnectWorkspaceModel(). The guards need names, because an unnamed one would end with its
    // own statement.
    Link<WorkspaceModel>::Scoped a{nullptr};
    Link<PipeTagRegister>::Scoped b{nullptr};
    Link<ModelScenarioTags>::Scoped c{nullptr};
    Link<ModelBookmarks>::Scoped d{nullptr};
    Link<ModelGroups>::Scoped e{nullptr};
    Link<PipeWorkspace>::Scoped f{nullptr};
    Link<PipeObjectStatus>::Scoped g{nullptr};
    Link<PipeSelectionWorkspace>::Scoped h{nullptr};
    Link<JctTagRegister>::Scoped i{nullptr};
    Link<JctScenarios>::Scoped j{nullptr};
    Link<JctWorkspace>::Scoped k{nullptr};
    Link<JctGroupManager>::Scoped l{nullptr};
    Link<ScenarioWorkspaceLink>::Scoped m{nullptr};
    Link<DIALOG::ModelWorkspaceSections>::Scoped n{nullptr};
    Link<CommonControls::WorkspaceSelection>::Scoped o{nullptr};
    Link<DialogLinks::Workspace>::Scoped p{nullptr};
    ConnectWorkspaceModel();
    // One object answers every interface.
    auto* links = dynamic_cast<WorkspaceModelLinks*>(Link<WorkspaceModel>::get());
    // The cast gives null for an empty link or another type. Stopping here matters: null would
    // equal the other empty links below, and links is called through later.
    ASSERT_NE(links, nullptr);
    // The pointer is converted to each interface before it is compared, so equality means the same
    // object even where its interfaces lie at different addresses.
    EXPECT_EQ(Link<PipeTagRegister>::get(), links);
    EXPECT_EQ(Link<ModelScenarioTags>::get(), links);
    EXPECT_EQ(Link<ModelBookmarks>::get(), links);
    EXPECT_EQ(Link<ModelGroups>::get(), links);
    EXPECT_EQ(Link<PipeWorkspace>::get(), links);
    EXPECT_EQ(Link<PipeObjectStatus>::get(), links);
    EXPECT_EQ(Link<PipeSelectionWorkspace>::get(), links);
    EXPECT_EQ(Link<JctTagRegister>::get(), links);
    EXPECT_EQ(Link<JctScenarios>::get(), links);
    EXPECT_EQ(Link<JctWorkspace>::get(), links);
    EXPECT_EQ(Link<JctGroupManager>::get(), links);
    EXPECT_EQ(Link<ScenarioWorkspaceLink>::get(), links);
    EXPECT_EQ(Link<DIALOG::ModelWorkspaceSections>::get(), links);
    // The selection link is required only to be set; it need not be the same object as the others.
    ASSERT_NE(Link<CommonControls::WorkspaceSelection>::get(), nullptr);
    // A selected pipe answers by index and by number.
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().Pipes.emplace_back();
    model.PipeList().NumPipes = 1;
    model.PipeList().Pipes[1].PipeIndex = 1;
    // Number 42 differs from index 1, so a lookup that mixed up the two would fail.
    model.PipeList().Pipes[1].Number(42);
    model.PipeList().Pipes[1].Selected = true;
    // The program's links read the open model at each question.
    EXPECT_EQ(links->GetPipeIndexByNumber(42), 1);
    // The last argument says how the middle one is read: true takes 1 as the index, false takes 42
    // as the number. Type 3 with the same index must not find the pipe.
    EXPECT_TRUE(Link<CommonControls::WorkspaceSelection>::get()->IsWorkspaceObjectSelected(2, 1, true));
    EXPECT_TRUE(Link<CommonControls::WorkspaceSelection>::get()->IsWorkspaceObjectSelected(2, 42, false));
    EXPECT_FALSE(Link<CommonControls::WorkspaceSelection>::get()->IsWorkspaceObjectSelected(3, 1, true));
    // The pipe is addressed by its index here; the last argument is the wanted state.
    DialogLinks::workspace().SelectObject(true, 1, false);
    EXPECT_FALSE(model.PipeList().Pipes[1].Selected);
    DialogLinks::workspace().SelectObject(true, 1, true);
    EXPECT_TRUE(model.PipeList().Pipes[1].Selected);
    // After one deselection and one selection through the link, the count stands at the one
    // selected pipe.
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 1);
    // This test has no fixture to tidy up after it, so it clears the selection and the pipe list
    // itself.
    WORKMOD::ClearSelectionState();
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().NumPipes = 0;
}

}  // namespace
}  // namespace StartUp
