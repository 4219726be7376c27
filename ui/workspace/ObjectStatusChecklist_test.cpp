// The defined-objects item of the check list against a recording shell.
#include "ui/workspace/ObjectStatusChecklist.h"

#include <gtest/gtest.h>

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "workspace/WorkspaceEditTestSupport.h"
#include "ui/common/DialogLinks.h"

namespace checklist_test {

using workspacetest::EditTest;

class CheckListShell : public DialogLinks::Shell {
public:
    // Holds the state of item 3; SetCheckListStatus ignores other items, and CheckListStatus
    // reports them as not done.
    bool item3 = false;
    int clears = 0;
    void ClearResultsAfterChange(const Model&) override { ++clears; }
    void SetCheckListStatus(int item, bool done) override {
        if (item == 3) item3 = done;
    }
    bool CheckListStatus(int item) override { return item == 3 && item3; }
};

class Checklist : public EditTest {
protected:
    // -1 is set before and after each test, so a flag of 0 read in a test comes from the change
    // made there.
    Checklist() { OpenModel().Document().ModelSavedFlag(-1); }
    ~Checklist() override { OpenModel().Document().ModelSavedFlag(-1); }
    CheckListShell dialogShell;
    Link<DialogLinks::Shell>::Scoped link{&dialogShell};
};

TEST_F(Checklist, TheItemIsDoneOnlyWhenEveryObjectIsDefinedAndTheModelHasPipes) {
    buildChain({1, 2}, {7});
    COMPDATA::UpdateChecklistStatus(OpenModel(), false, false);
    EXPECT_FALSE(dialogShell.item3);
    // The chain has two junctions and one pipe, and all three must be defined for the item to be
    // done.
    jct(1).Defined = jct(2).Defined = pipe(1).Defined = true;
    COMPDATA::UpdateChecklistStatus(OpenModel(), false, true);
    EXPECT_TRUE(dialogShell.item3);
    EXPECT_TRUE(fake.has("redraw 0 0 0 status"));
}

TEST_F(Checklist, AChangeResetsADoneItemUnlessItIsKeptAndMarksTheModelChanged) {
    dialogShell.item3 = true;
    COMPDATA::UpdateChecklistStatus(OpenModel(), true, true);
    // The item was reset while the change was marked and then set again, which is why it still
    // reads as done.
    EXPECT_TRUE(dialogShell.item3);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_EQ(dialogShell.clears, 1);
    COMPDATA::UpdateChecklistStatus(OpenModel(), true, false);
    EXPECT_FALSE(dialogShell.item3);
    EXPECT_FALSE(fake.has("redraw 0 0 0 status"));  // object status not shown
    shell.checkedTools = {WORKMOD::kToolShowObjectStatus};
    COMPDATA::UpdateChecklistStatus(OpenModel(), true, false);
    // The item was already not done before this call, so the redraw depends on the tool being
    // checked and not on the item changing.
    EXPECT_TRUE(fake.has("redraw 0 0 0 status"));
}

TEST_F(Checklist, TheStatusIsRefreshedOnlyWhileItIsShown) {
    buildChain({1, 2}, {7});
    jct(1).Defined = jct(2).Defined = pipe(1).Defined = true;
    WORKMOD::UpdateStatusIfShown(OpenModel());
    // Every object is defined, yet the item stays off: while the status is hidden it is not
    // evaluated at all.
    EXPECT_FALSE(dialogShell.item3);
    shell.checkedTools = {WORKMOD::kToolShowObjectStatus};
    WORKMOD::UpdateStatusIfShown(OpenModel());
    EXPECT_TRUE(dialogShell.item3);
}

// The item is evaluated for the model handed over: a model without pipes is not done, whatever the model in use.
TEST_F(Checklist, TheItemIsEvaluatedForTheHandedModel) {
    buildChain({1, 2}, {7});
    jct(1).Defined = jct(2).Defined = pipe(1).Defined = true;
    ModelPieces other;
    StartAsModelInUse(other);
    // Set by hand, so the false that follows can only come from evaluating the model without
    // pipes.
    dialogShell.item3 = true;
    COMPDATA::UpdateChecklistStatus(Model(other), false, false);
    EXPECT_FALSE(dialogShell.item3);
    // The model in use still evaluates to done, so its own objects were not the ones read in the
    // call before.
    COMPDATA::UpdateChecklistStatus(OpenModel(), false, false);
    EXPECT_TRUE(dialogShell.item3);
}

}  // namespace checklist_test
