// The Link Pipes dialog and its selection check driven as a user drives them.
#include "ui/dialogs/optimizer/LinkPipesForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <utility>

#include "document/ModelPieces.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "model/pipes/PipeTestSupport.h"
#include "workspace/WorkspaceModule.h"
#include "platform/ui/TestScript.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/InfoForm.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace link_pipes_form_test {

using namespace platform::ui;

// Plays the dialog through scripted clicks and checks the pipes, the saved flags and the calls
// that reach the shell. The fixture builds pipes with chosen links, puts this counting shell in
// place of the application's, and queues a handler for each modal form before the call that opens
// it. Selection lists must be built after the pipes are added and before the dialog is shown,
// since the dialog reads its pipes from them. A saved flag of -1 stands for a saved document and 0
// for a changed one.
class ClearCountingShell : public DialogLinks::Shell {
public:
    int16_t answer = 0;
    int cleared = 0;
    int refreshes = 0;
    int16_t ConfirmClearResults(const Model&) override { return answer; }
    void ClearResultsAfterChange(const Model&) override { ++cleared; }
    void SetModelDataRefreshPending() override { ++refreshes; }
    // The main window shows the open document.
    bool ShowsModel(const Model& model) override { return model == OpenModel(); }
};

// The pipes live in the model in use, which outlasts a single test, so the fixture sets the saved
// flag at the start and clears pipes, selection and flag at the end.
class LinkPipes : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The open model saved, whatever an earlier test changed: the tests see which model a link marks changed.
    LinkPipes() { OpenModel().Document().ModelSavedFlag(-1); }
    ~LinkPipes() override {
        // One blank pipe stays in slot 0 because pipes are counted from 1.
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        // Rebuilt after the list is emptied, so the selection holds no positions of pipes that are
        // gone.
        WORKMOD::BuildSelectionLists(OpenModel());
        OpenModel().Document().ModelSavedFlag(-1);
    }
    // Writes the fields directly, so a test can set up any link without the dialog's rules. The
    // level goes to OptimizeFlag, and the range set name follows the size: "4 inch" gives "Range 4
    // inch", which shows whether both were copied from the basis.
    CPipe& pipe(int16_t number, int16_t level, int16_t link, bool selected, const std::string& size = "2 inch") {
        CPipe& p = addPipe(number);
        p.OptimizeFlag = level;
        p.LinkData = link;
        p.Selected = selected;
        p.ShowOnWorkspace = 5;
        p.Material = "Steel", p.Size = size, p.MaterialType = "Sch 40";
        p.PipeSizeRangeName = "Range " + size;
        return p;
    }
    // Looks the pipe up afresh by number at each call. Use it only for a number that is in the
    // open model.
    CPipe& numbered(int16_t number) const {
        return model.PipeList().Pipes[static_cast<size_t>(WORKMOD::PipeIndexByNumberIn(model.PipeList(), number))];
    }
    void openAndPlay(std::function<void(LinkPipesForm&)> play) {
        WORKMOD::BuildSelectionLists(OpenModel());
        // The handler is queued first because the call below does not return until the modal
        // dialog has closed.
        script.onModal<LinkPipesForm>(std::move(play));
        OptimizerDialogs::ShowLinkSelectedPipes(OpenModel(), nullptr);
    }

    TestScript script;
    ClearCountingShell shell;
    // Declared after the shell it points to, so the link is undone before the shell is destroyed.
    Link<DialogLinks::Shell>::Scoped shellLink{&shell};
};

TEST_F(LinkPipes, SelectedPipesFollowTheBasisAlreadyMarked) {
    // Added out of order on purpose: the grid sorts them to 3, 5, 7, 9, which puts pipe 7 in row
    // 3.
    pipe(3, 5, 0, true, "1 inch");
    pipe(7, 5, -1, true, "4 inch");
    pipe(5, 5, 0, true, "3 inch");
    pipe(9, 5, 0, true, "6 inch");
    openAndPlay([](LinkPipesForm& f) {
        // Pipe 7 is proposed without a click because it is already a link basis, although pipe 3
        // comes first.
        EXPECT_EQ(f.CMB_LinkBasis.text(), "7   (Pipe)");
        EXPECT_EQ(f.GRD_LinkedGroup.textMatrix(3, 3), "Link Basis");
        EXPECT_EQ(f.GRD_LinkedGroup.textMatrix(1, 0), "3   (Pipe)");
        f.BTN_OK.user().click();
    });
    for (int16_t n : {3, 5, 9}) {
        EXPECT_EQ(numbered(n).LinkData, 7) << n;
        EXPECT_EQ(numbered(n).Size, "4 inch") << n;
        EXPECT_EQ(numbered(n).PipeSizeRangeName, "Range 4 inch") << n;
    }
    EXPECT_EQ(numbered(7).LinkData, -1);
    // The sizes changed, so the results are cleared and the Model Data window rebuilds.
    EXPECT_EQ(shell.cleared, 1);
    // The refresh is expected because the changed model is the one the shell shows.
    EXPECT_EQ(shell.refreshes, 1);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_TRUE(script.done());
}

// Pipes 7 and 9 are both selected bases, and 20 to 22 hang on 9 without being selected. Choosing 7
// must therefore raise the question and reach pipes outside the selection.
TEST_F(LinkPipes, FollowersOfAnotherBasisMoveToTheChosenOne) {
    pipe(7, 5, -1, true, "4 inch");
    pipe(9, 5, -1, true, "6 inch");
    pipe(20, 5, 9, false, "6 inch");
    pipe(21, 5, 9, false, "6 inch");
    pipe(22, 1, 9, false, "6 inch");  // a dependent design case of pipe 9
    const auto play = [](LinkPipesForm& f) {
        EXPECT_EQ(f.CMB_LinkBasis.itemData(f.CMB_LinkBasis.listIndex()), 7);
        f.BTN_OK.user().click();
    };
    // Cancel in the question keeps the dialog open and every pipe as it was.
    openAndPlay([&](LinkPipesForm& f) {
        // Queued before OK is clicked, since the question opens inside that click.
        script.onModal<InfoForm>([](InfoForm& info) {
            EXPECT_EQ(info.caption(), "Duplicate Link Basis Pipes Items Found");
            EXPECT_EQ(info.LBL_Question.caption(),
                      "Change the following link basis pipes and set previous links to new link basis Pipe 7?");
            EXPECT_EQ(info.LST_Info.list(0), "9   (Pipe)");
            info.BTN_Cancel.user().click();
        });
        play(f);
        // ApplyLinks returned false, so the dialog did not unload and the same form can be played
        // again with OK as the answer.
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(numbered(20).LinkData, 9);
        script.onModal<InfoForm>([](InfoForm& info) { info.BTN_OK.user().click(); });
        play(f);
    });
    // Pipe 9 is in the list as well: the former basis becomes a follower of 7.
    for (int16_t n : {9, 20, 21}) {
        EXPECT_EQ(numbered(n).LinkData, 7) << n;
        EXPECT_EQ(numbered(n).Size, "4 inch") << n;
    }
    // Its direct link stays at 9, and the next check shows that the chain 22, 9, 7 still ends at
    // the new basis.
    EXPECT_EQ(numbered(22).LinkData, 9);
    EXPECT_EQ(numbered(22).GetUltimateLinkPipeIndex(model.PipeList(), false), WORKMOD::PipeIndexByNumberIn(model.PipeList(), 7));
    EXPECT_TRUE(script.done());
}

// Linking in a model other than the open one finds its pipes by number in that model's list and marks that
// model's document changed; the open model, whose list holds the same numbers at other positions, keeps its pipes
// and stays saved.
TEST_F(LinkPipes, LinkingInAnotherModelChangesThatModelsPipesAndMarksItsDocument) {
    // Here 3 and 7 take positions 1 and 2; the other model holds 7 and 3 there, so a position
    // looked up in the wrong list would lead to the wrong pipe.
    pipe(3, 5, 0, false, "1 inch");
    pipe(7, 5, 0, false, "2 inch");
    ModelPieces other;
    StartAsModelInUse(other);
    const Model otherModel(other);
    {
        // Sends the pipes added in this block to the other model's list.
        const AddingPipesTo adding(*this, other.PipeList);
        pipe(7, 5, -1, true, "4 inch");
        pipe(3, 5, 0, true, "1 inch");
        WORKMOD::BuildSelectionLists(otherModel);
    }
    other.Document.ModelSavedFlag(-1);
    script.onModal<LinkPipesForm>([](LinkPipesForm& f) {
        EXPECT_EQ(f.CMB_LinkBasis.text(), "7   (Pipe)");
        f.BTN_OK.user().click();
    });
    // Called directly because openAndPlay would rebuild the selection from the open model.
    OptimizerDialogs::ShowLinkSelectedPipes(otherModel, nullptr);
    EXPECT_TRUE(script.done());
    const CPipe& basis = other.PipeList.Pipes[1];
    const CPipe& follower = other.PipeList.Pipes[2];
    // Stops the test if the positions are not as assumed, since the checks below rely on them.
    ASSERT_EQ(basis.Number(), 7);
    EXPECT_EQ(basis.LinkData, -1);
    EXPECT_EQ(follower.LinkData, 7);
    EXPECT_EQ(follower.Size, "4 inch");
    EXPECT_EQ(numbered(3).LinkData, 0);
    EXPECT_EQ(numbered(3).Size, "1 inch");
    EXPECT_EQ(numbered(7).LinkData, 0);
    EXPECT_EQ(other.Document.ModelSavedFlag(), 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    // Its results are cleared; the Model Data window shows the open model and is left as it is.
    EXPECT_EQ(shell.cleared, 1);
    EXPECT_EQ(shell.refreshes, 0);
}

TEST_F(LinkPipes, PipesThatAreNotOptimizedKeepTheDialogClosed) {
    // Only the level 0 pipe is refused; levels 2 and 3 pass and must not be named. No handler is
    // queued for the link dialog, as it is not expected to open.
    pipe(4, 0, 0, true);
    pipe(6, 2, 0, true);
    pipe(8, 3, 0, true);
    WORKMOD::BuildSelectionLists(OpenModel());
    script.onModal<InfoForm>([](InfoForm& info) {
        EXPECT_EQ(info.caption(), "Non-Optimized Pipes Selected");
        std::vector<std::string> lines;
        for (const auto& e : info.LST_Info.entries()) lines.push_back(e.text);
        // One pipe, the blank line and the note: the three entries that n + 2 stands for when n is
        // 1.
        EXPECT_EQ(lines, (std::vector<std::string>{"4   (Pipe)", " ",
                                                   "Global Pipe Edit can be used to change these pipes to be "
                                                   "optimized then they can be linked."}));
        info.BTN_Close.user().click();
    });
    OptimizerDialogs::ShowLinkSelectedPipes(OpenModel(), nullptr);
    EXPECT_TRUE(script.done());
}

TEST_F(LinkPipes, WithoutSelectionTheModelsBasesAreOffered) {
    pipe(1, 5, -1, false, "4 inch");
    pipe(2, 5, 1, false);
    pipe(3, 5, 1, false);
    pipe(4, 1, 2, false);
    openAndPlay([](LinkPipesForm& f) {
        // Only the heading row is left, and the first option has nothing to offer.
        EXPECT_EQ(f.GRD_LinkedGroup.rows(), 1);
        EXPECT_EQ(f.CMB_LinkBasis.listCount(), 0);
        ASSERT_TRUE(f.OPT_LinkSource[1].enabled());
        f.OPT_LinkSource[1].user().click();
        // The count of 3 takes in pipe 4, which is linked to 2 and reaches 1 only through it. No
        // line on the current link state appears under this option.
        EXPECT_EQ(f.LBL_LinkBasis.caption(),
                  "Material type is Steel 4 inch Sch 40.\r\nSize range set is Range 4 inch.\r\n"
                  "There are 3 pipes currently linked to this pipe.");
        f.BTN_Cancel.user().click();
    });
    // Cancel unloads the form without going through ApplyLinks, so no results are cleared.
    EXPECT_EQ(shell.cleared, 0);
    EXPECT_TRUE(script.done());
}

}  // namespace link_pipes_form_test
