// The one reaction to a model change, against a recording shell.
#include "ui/common/ModelChange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "ui/common/DialogLinks.h"

namespace model_change_test {

class RecordingShell : public DialogLinks::Shell {
public:
    std::vector<std::string> calls;
    int16_t confirmAnswer = 0;
    int16_t ConfirmClearResults() override {
        calls.push_back("confirm");
        return confirmAnswer;
    }
    void ClearResultsAfterChange() override { calls.push_back("clear"); }
    void SetCheckListStatus(int item, bool done) override {
        calls.push_back("check list " + std::to_string(item) + (done ? " done" : " open"));
    }
    void SetModelDataRefreshPending() override { calls.push_back("model data refresh"); }
};

class ModelChange : public ::testing::Test {
protected:
    ModelChange() { Document().ModelSavedFlag = -1; }
    ~ModelChange() override { Document().ModelSavedFlag = -1; }
    RecordingShell shell;
    Link<DialogLinks::Shell>::Scoped link{&shell};
};

TEST_F(ModelChange, ClearsWithoutAskingMarksUnsavedAndResetsTheCheckListWhenAsked) {
    COMPDATA::MarkModelChanged(true);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"clear", "check list 3 open", "model data refresh"}));
    EXPECT_EQ(Document().ModelSavedFlag, 0);
    shell.calls.clear();
    COMPDATA::MarkModelChanged(false);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"clear", "model data refresh"}));
}

TEST_F(ModelChange, ACancelledQuestionChangesNothing) {
    bool cancelled = false;
    shell.confirmAnswer = -1;
    COMPDATA::MarkModelChanged(true, true, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"confirm"}));
    EXPECT_EQ(Document().ModelSavedFlag, -1);
    shell.confirmAnswer = 0;
    shell.calls.clear();
    COMPDATA::MarkModelChanged(false, true, cancelled);
    EXPECT_FALSE(cancelled);
    // Going on after the question clears the stale results.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"confirm", "clear", "model data refresh"}));
    EXPECT_EQ(Document().ModelSavedFlag, 0);
}

TEST_F(ModelChange, ResultsKeptByTheCallerAreNeitherAskedAboutNorCleared) {
    for (bool ask : {false, true}) {
        Document().ModelSavedFlag = -1;
        shell.calls.clear();
        shell.confirmAnswer = -1;
        bool cancelled = true;
        COMPDATA::MarkModelChanged(false, ask, cancelled, COMPDATA::ResultsAfterChange::KeptByCaller);
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"model data refresh"})) << ask;
        EXPECT_EQ(Document().ModelSavedFlag, 0);
    }
}

}  // namespace model_change_test
