// The database windows over the main window: the Database Manager driven as a user clears the results and marks
// the model changed when it closes, and the question before clearing is asked as the general preferences say.
#include "ui/shell/DatabaseWindowShell.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/SettingsState.h"
#include "document/DocumentViews.h"
#include "foundation/ModelDocument.h"
#include "ui/common/GeneralOptionsForm.h"
#include "testsupport/ModelOfItsOwn.h"
#include "ui/databases/DatabaseManagerTestSupport.h"
#include "files/FilesState.h"

namespace database_window_shell_test {

// The Output window and the other views of results, which the document tells when it clears them.
class ResultsViews : public DocumentView {
public:
    // Other kinds of change pass by uncounted, so the number compared in the tests is exactly how
    // often a clearing was announced.
    void DocumentChanged(const Model&, DocumentChange change) override {
        if (change == DocumentChange::ResultsCleared) ++cleared;
    }
    int cleared = 0;
};

class DatabaseWindowShellTest : public manager_test::ManagerFixture {
protected:
    // Each test starts with results present, the model saved and the question switched off. In the
    // two flags -1 stands for yes and 0 for no. The base fixture is set up first, so these values
    // are the ones the test body sees.
    void SetUp() override {
        ManagerFixture::SetUp();
        model.Files().OutputControl.OutputExists = -1;
        OpenModel().Document().ModelSavedFlag(-1);
        IOFILES::SettingsState().GeneralPreferences.ConfirmClear = 0;
    }
    // The preference lives in shared settings, so a value left behind would decide whether a later
    // test meets the question. The values go back before the base fixture is torn down, in the
    // reverse order of SetUp.
    void TearDown() override {
        model.Files().OutputControl.OutputExists = savedOutputExists_;
        OpenModel().Document().ModelSavedFlag(savedModelSaved_);
        IOFILES::SettingsState().GeneralPreferences.ConfirmClear = savedConfirmClear_;
        ManagerFixture::TearDown();
    }

    SHELL::DatabaseWindowShell mainWindow;
    // Members are built in the order written and destroyed in reverse, so the link must stay below
    // mainWindow, whose address it takes, and end before it does.
    Link<DatabaseWindowSurroundings>::Scoped mainWindowLink{&mainWindow};
    DocumentViews views;
    Link<DocumentAnnouncer>::Scoped announcer{&views};
    ResultsViews results;
    // It refers to both results and views and therefore has to follow them.
    DocumentViews::Shown resultsShown{results, views};

private:
    // These initializers run while the fixture is constructed, ahead of SetUp, so they still catch
    // the values that SetUp then overwrites.
    int16_t savedOutputExists_ = model.Files().OutputControl.OutputExists;
    int16_t savedModelSaved_ = OpenModel().Document().ModelSavedFlag();
    int16_t savedConfirmClear_ = IOFILES::SettingsState().GeneralPreferences.ConfirmClear;
};

TEST_F(DatabaseWindowShellTest, ClosingTheManagerAfterAChangeClearsTheResultsAndMarksTheModelChanged) {
    open();
    connect(plant);
    form.BTN_Close.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0);
    EXPECT_EQ(results.cleared, 1) << "the views told once";
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_TRUE(script.done());
}

// This is the counterpart of the test above: the same window is closed without connect(), so the
// flags must still hold the -1 that SetUp gave them.
TEST_F(DatabaseWindowShellTest, ClosingTheManagerWithoutAChangeKeepsTheResultsAndTheModelSaved) {
    open();
    form.BTN_Close.user().click();
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);
    EXPECT_EQ(results.cleared, 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1) << "no question to save a model nobody changed";
    EXPECT_TRUE(script.done());
}

TEST_F(DatabaseWindowShellTest, TheQuestionBeforeClearingFollowsTheGeneralPreference) {
    EXPECT_TRUE(mainWindow.ConfirmClearResults(model)) << "the preference says not to ask";
    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = -1;
    // The handler has to be registered before ConfirmClearResults is called, because the call
    // returns only after the modal question has been answered.
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& question) {
        EXPECT_EQ(question.caption(), "Confirmation");
        EXPECT_EQ(question.LBL_GeneralOptions.caption(),
                  "This action will clear all output and optimization results and delete the output file for the "
                  "current scenario and its children. Do you want to continue the action?");
        EXPECT_FALSE(question.BTN_Help.visible());
        question.BTN_Cancel.user().click();
    });
    // Cancel gives false and leaves the preference at -1, which is why the second call below
    // brings up the question again.
    EXPECT_FALSE(mainWindow.ConfirmClearResults(model));
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.ConfirmClear, -1);
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& question) {
        EXPECT_EQ(question.CHK_RememberSelection.caption(), "Always Clear the Results Without Asking In the Future");
        question.CHK_RememberSelection.user().click();
        question.BTN_OK.user().click();
    });
    EXPECT_TRUE(mainWindow.ConfirmClearResults(model));
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.ConfirmClear, 0) << "never asked again";
    // The preference goes back to -1 here, so the missing results alone explain why no question
    // appears.
    model.Files().OutputControl.OutputExists = 0;
    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = -1;
    EXPECT_TRUE(mainWindow.ConfirmClearResults(model)) << "no results, no question";
    EXPECT_TRUE(script.done());
}

// The shell answers for the model the database window was handed: a model beside the open one has its own results,
// file and saved flag, and a clearing after a change clears its results only.
TEST_F(DatabaseWindowShellTest, TheShellAnswersForTheModelItIsHanded) {
    // This model gets the opposite of the open one (no results, a path, unsaved), so an answer
    // taken from the wrong model would fail the checks.
    testsupport::ModelOfItsOwn own;
    own.model.Files().OutputControl.OutputExists = 0;
    own.model.Document().ModelFilePath = "/models/other.svx";
    own.model.Document().ModelSavedFlag(0);
    EXPECT_FALSE(mainWindow.HasOutputResults(own.model));
    EXPECT_TRUE(mainWindow.HasOutputResults(model));
    EXPECT_EQ(mainWindow.ModelFilePath(own.model), "/models/other.svx");
    EXPECT_EQ(mainWindow.ModelFilePath(model), "Untitled");
    EXPECT_TRUE(mainWindow.ModelHasUnsavedChanges(own.model));
    EXPECT_FALSE(mainWindow.ModelHasUnsavedChanges(model));
    // Now both models hold results, and only the one handed to the call may lose them.
    own.model.Files().OutputControl.OutputExists = -1;
    mainWindow.ClearResultsAfterChange(own.model);
    EXPECT_EQ(own.model.Files().OutputControl.OutputExists, 0);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);
}

}  // namespace database_window_shell_test
