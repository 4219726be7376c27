/*
 * Checks that selecting one member of a link group selects the whole group and drops pipes that
 * have none. The fixture builds the pipes and reads the result back through the workspace
 * selection lists, not just the flags. Those lists must be rebuilt after flags are set by hand,
 * before the command runs.
 */
#include "design/optimizer/LinkedPipeSelection.h"

#include <gtest/gtest.h>

#include "files/Model.h"
#include "model/pipes/PipeTestSupport.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnAModelOfItsOwn.h"

namespace linked_pipe_selection {
namespace {

class SelectLinkedPipes : public testsupport::OnAModelOfItsOwn<pipetest::PipeModelTest> {
protected:
    void link(int16_t number, int16_t optimize, int16_t linkData) {
        CPipe& p = addPipe(number);
        p.OptimizeFlag = optimize, p.LinkData = linkData;
    }
    // The selection list holds pipe indices from position 1; they are turned into numbers here for
    // comparison.
    std::vector<int16_t> selectedNumbers() {
        std::vector<int16_t> numbers;
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
            numbers.push_back(model.PipeList().Pipes[static_cast<size_t>(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)])].Number());
        return numbers;
    }
    // Leaves just the unused slot 0 and rebuilds the lists, so the workspace selection keeps no
    // indices of removed pipes.
    ~SelectLinkedPipes() override {
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        WORKMOD::BuildSelectionLists(model);
    }
};

TEST_F(SelectLinkedPipes, ASelectedPipeBringsItsBasisAndEveryPipeLinkedToIt) {
    link(10, 5, -1);  // the link basis
    link(11, 5, 10);
    link(12, 5, 10);
    link(13, 1, 11);  // a dependent design case of a linked pipe follows the same basis
    link(14, 5, 0);   // in no group
    link(15, 5, 0);   // not selected, in no group
    // Pipe 12 is a follower, not the basis, so the group has to be found upwards first.
    for (int16_t number : {12, 14}) model.PipeList().Pipes[static_cast<size_t>(WORKMOD::PipeIndexByNumberIn(model.PipeList(), number))].Selected = true;
    WORKMOD::BuildSelectionLists(model);
    Optimization::SelectLinkedPipes(model);
    EXPECT_EQ(selectedNumbers(), (std::vector<int16_t>{10, 11, 12, 13}));
    // Index 5 is pipe 14, the fifth pipe added.
    EXPECT_FALSE(model.PipeList().Pipes[5].Selected) << "a selected pipe of no group ends up unselected";
}

}  // namespace
}  // namespace linked_pipe_selection
