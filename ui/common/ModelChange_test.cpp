// The one reaction to a model change, against a recording shell.
#include "ui/common/ModelChange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "ui/common/DialogLinks.h"

namespace model_change_test {

class RecordingShell : public DialogLinks::Shell {
public:
    std::vector<std::string> calls;
    // The models whose results were asked about and cleared, in turn.
    std::vector<Model> handed;
    int16_t confirmAnswer = 0;
    int16_t ConfirmClearResults(const Model& model) override {
        calls.push_back("confirm");
        handed.push_back(model);
        return confirmAnswer;
    }
    void ClearResultsAfterChange(const Model& model) override {
        calls.push_back("clear");
        handed.push_back(model);
    }
    void SetCheckListStatus(int item, bool done) override {
        calls.push_back("check list " + std::to_string(item) + (done ? " done" : " open"));
    }
    void SetModelDataRefreshPending() override { calls.push_back("model data refresh"); }
    // The main window shows the open document.
    bool ShowsModel(const Model& model) override { return model == OpenModel(); }
};

class ModelChange : public ::testing::Test {
protected:
    ModelChange() { OpenModel().Document().ModelSavedFlag(-1); }
    ~ModelChange() override { OpenModel().Document().ModelSavedFlag(-1); }
    const Model model = OpenModel();
    RecordingShell shell;
    Link<DialogLinks::Shell>::Scoped link{&shell};
};

TEST_F(ModelChange, ClearsWithoutAskingMarksUnsavedAndResetsTheCheckListWhenAsked) {
    COMPDATA::MarkModelChanged(model, true);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"clear", "check list 3 open", "model data refresh"}));
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    shell.calls.clear();
    COMPDATA::MarkModelChanged(model, false);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"clear", "model data refresh"}));
}

TEST_F(ModelChange, ACancelledQuestionChangesNothing) {
    bool cancelled = false;
    shell.confirmAnswer = -1;
    COMPDATA::MarkModelChanged(model, true, true, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"confirm"}));
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    shell.confirmAnswer = 0;
    shell.calls.clear();
    COMPDATA::MarkModelChanged(model, false, true, cancelled);
    EXPECT_FALSE(cancelled);
    // Going on after the question clears the stale results.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"confirm", "clear", "model data refresh"}));
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

TEST_F(ModelChange, ResultsKeptByTheCallerAreNeitherAskedAboutNorCleared) {
    for (bool ask : {false, true}) {
        OpenModel().Document().ModelSavedFlag(-1);
        shell.calls.clear();
        shell.confirmAnswer = -1;
        bool cancelled = true;
        COMPDATA::MarkModelChanged(model, false, ask, cancelled, COMPDATA::ResultsAfterChange::KeptByCaller);
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"model data refresh"})) << ask;
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    }
}

// A change of a model beside the open one (a dialog handed it) asks about and clears that model's results and marks
// its document unsaved; the open document stays saved, and the check list and the Model Data window, which show
// the open document, are left alone.
TEST_F(ModelChange, AnotherModelsChangeMarksThatModelAndLeavesTheOpenDocumentsViews) {
    ModelPieces other;
    StartAsModelInUse(other);
    const Model otherModel(other);
    other.Document.ModelSavedFlag(-1);
    bool cancelled = true;
    COMPDATA::MarkModelChanged(otherModel, true, true, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"confirm", "clear"}));
    EXPECT_EQ(shell.handed, (std::vector<Model>{otherModel, otherModel}));
    EXPECT_EQ(other.Document.ModelSavedFlag(), 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);

    // Cancelled at the question, the other model stays as it was too.
    other.Document.ModelSavedFlag(-1);
    shell.calls.clear();
    shell.confirmAnswer = -1;
    COMPDATA::MarkModelChanged(otherModel, false, true, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(other.Document.ModelSavedFlag(), -1);
}

}  // namespace model_change_test
