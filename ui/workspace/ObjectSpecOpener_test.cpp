/*
 * Drives the opener through whole dialog chains: a test names a pipe in a fake workspace, calls
 * the opener, and a script answers the modal dialogs as they open. The fixture builds a model of
 * one junction and one pipe and installs the fake workspace and window shell through scoped links,
 * where the opener finds them. The script's handlers note what each dialog showed, and the checks
 * after the call read those notes, the indexes left in the workspace and the selection counts.
 * Handlers have to be registered before the opener is called, because the dialogs run inside that
 * call.
 */
#include "ui/workspace/ObjectSpecOpener.h"
#include "files/Model.h"

#include "ui/common/DialogLinks.h"
#include "ui/compressor/CompressorForm.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/compressors/CompressorTestSupport.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceModule.h"

#include "platform/ui/TestScript.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// The workspace's side of the opener: the object named next and the Find window's answer to a jump.
class ChainWorkspace : public DialogLinks::Workspace {
public:
    // Array indexes of the object to open next; 0 in both means that nothing is named.
    int16_t jct = 0, pipe = 0;
    int16_t jumpJct = 0, jumpPipe = 0;
    int16_t WorkspaceJctIndex() override { return jct; }
    void SetWorkspaceJctIndex(int16_t j) override { jct = j; }
    int16_t WorkspacePipeIndex() override { return pipe; }
    void SetWorkspacePipeIndex(int16_t p) override { pipe = p; }
    // Answers at once with the target the test has preset, and returns true to say that a jump was
    // chosen.
    bool ShowJump(Form&, int16_t& j, int16_t& p) override {
        j = jumpJct;
        p = jumpPipe;
        return true;
    }
};

class ModelDataShell : public WorkspaceWindowShell {
public:
    // Decides whether opening an object also selects it: the first test sees one selected pipe
    // with true, the second sees none with false.
    bool active = true;
    bool WorkspaceIsActive() override { return active; }
};

class ObjectOpenerTest : public testsupport::OnTheDocumentsModel<CompressorTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    ObjectOpenerTest() : workspaceLink_(&workspace), shellLink_(&shell) {
        // Slot 0 of both lists is a filler the counts leave out, so the one junction and the one
        // pipe sit at index 1.
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        WORKMOD::ClearSelectionState();
        placed(12, 1)->AddPipe(-5, false, true);
        model.JunctionList().NumJcts = 1;
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = 1;
        model.PipeList().Pipes[1].PipeIndex = 1;
        // The earlier setting is kept and put back, so numbering the pipe leaves its suspension as
        // it was found.
        const bool was = model.PipeList().Pipes[1].SuspendUpdates(true);
        model.PipeList().Pipes[1].Number(5);
        model.PipeList().Pipes[1].SuspendUpdates(was);
        model.PipeList().Pipes[1].AddVertex(0, 0, 0, 0);
        model.PipeList().Pipes[1].AddVertex(0, 1000, 0, 0);
    }
    ~ObjectOpenerTest() override {
        // The pipe and the selection are taken out of the model in use, so that a later test does
        // not start with them.
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        WORKMOD::ClearSelectionState();
    }

    ChainWorkspace workspace;
    ModelDataShell shell;
    TestScript script;

private:
    // Declared after the fakes they point to, so the links are undone before the fakes are
    // destroyed.
    Link<DialogLinks::Workspace>::Scoped workspaceLink_;
    Link<WorkspaceWindowShell>::Scoped shellLink_;
};

TEST_F(ObjectOpenerTest, APipeDialogThatJumpsToItsJunctionOpensTheJunctionNextAndCancelEndsTheChain) {
    workspace.pipe = 1;
    workspace.jumpJct = 1;
    std::vector<std::string> opened;
    script.onModal<PipeForm>([&](PipeForm& f) {
        opened.push_back("pipe " + std::to_string(f.CurrentPipeIndex) + " usage " + std::to_string(f.FormUsage()));
        EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 1);
        // The click ends in ShowJump, which answers junction 1 and pipe 0, so the same call goes
        // on with the junction's dialog.
        f.BTN_Jump.user().click();
    });
    script.onModal<CompressorForm>([&](CompressorForm& f) {
        opened.push_back("junction " + std::to_string(f.CurrentJctIndex));
        EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 1);
        // The jump replaces the selection instead of adding to it: the pipe selected a dialog
        // earlier is no longer counted.
        EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 0);
        f.BTN_Cancel.user().click();
    });
    WORKMOD::ShowObjectSpecifications(OpenModel(), -1, -1, 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"pipe 1 usage 0", "junction 1"}));
    EXPECT_EQ(workspace.jct, 0);
    EXPECT_EQ(workspace.pipe, 0);
    EXPECT_TRUE(script.done());
}

TEST_F(ObjectOpenerTest, UsagesReachThePipeDialogAndTheModelDataWindowLeavesTheSelection) {
    shell.active = false;
    for (const int32_t usage : {3, 5}) {
        // Named again in each pass, since the previous call cleared the index.
        workspace.pipe = 1;
        // -1 is neither of the two usages, so it would show that the dialog had not opened.
        int32_t seen = -1;
        script.onModal<PipeForm>([&](PipeForm& f) {
            seen = f.FormUsage();
            f.BTN_Cancel.user().click();
        });
        WORKMOD::ShowObjectSpecifications(OpenModel(), -1, -1, usage);
        EXPECT_EQ(seen, usage);
        EXPECT_EQ(workspace.pipe, 0);
        EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 0) << "a dialog opened from another window keeps the workspace selection";
    }
}

TEST_F(ObjectOpenerTest, NothingNamedOpensNothingAndAPipeOutsideTheListIsDropped) {
    WORKMOD::ShowObjectSpecifications(OpenModel(), -1, -1, 0);
    // Index 9 lies beyond the list of one pipe: no dialog opens, yet the index is still cleared.
    workspace.pipe = 9;
    WORKMOD::ShowObjectSpecifications(OpenModel(), -1, -1, 0);
    EXPECT_EQ(workspace.pipe, 0);
    EXPECT_TRUE(script.done());
}

}  // namespace

namespace {

// The program's workspace services before the Workspace window exists keep no object indexes.
class IndexlessWorkspace : public DialogLinks::Workspace {
public:
    bool ShowJump(Form&, int16_t& j, int16_t& p) override {
        j = 0;
        p = 0;
        return false;
    }
};

TEST_F(ObjectOpenerTest, TheModelDataWindowOpensAPipeEvenWhenTheServicesKeepNoIndexes) {
    IndexlessWorkspace bare;
    // Takes the place of the fixture's workspace until the end of this test.
    Link<DialogLinks::Workspace>::Scoped scope(&bare);
    int16_t seen = 0;
    script.onModal<PipeForm>([&](PipeForm& f) {
        seen = f.CurrentPipeIndex;
        f.BTN_Cancel.user().click();
    });
    WORKMOD::OpenObjectSpecifications(OpenModel(), true, 1, 0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(DialogLinks::workspace().WorkspacePipeIndex(), 0);
}

}  // namespace
