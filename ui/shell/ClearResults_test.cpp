// Clearing the results after a change: the question, its remember box, and what each kind of caller clears.
#include "ui/shell/ClearResults.h"

#include <gtest/gtest.h>

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/settings/SettingsState.h"
#include "document/DocumentViews.h"
#include "document/ModelPieces.h"
#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "platform/ui/TestScript.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/modeldata/InputForm.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/shell/DatabaseWindowShell.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/ModelWindowsView.h"
#include "ui/shell/ShellTestFixture.h"

namespace shell_test {
namespace {

// Stands in for the primary windows and counts the calls instead of drawing. The labels field is
// the answer to VisualReportLabels, so a test sets it above 0 to have the report cleared.
class ClearingWindows : public SHELL::PrimaryWindowStates {
public:
    int VisualReportLabels() const override { return labels; }
    void ClearVisualReport() override { ++reportClears; }
    void RedrawWorkspace() override { ++redraws; }
    // ClearResultsAfterChange does not call this itself. The count rises through the pages shown
    // below, once they are told that results were cleared, so it also checks that the announcement
    // arrives.
    void ResetOutputDisplays() override { ++displayResets; }
    int labels = 0, reportClears = 0, redraws = 0, displayResets = 0;
};

// Counts the clearings the document tells its views of.
class ClearingsTold : public DocumentView {
public:
    // Changes of other kinds are ignored, so an announcement made for another reason does not
    // disturb the count.
    void DocumentChanged(const Model&, DocumentChange change) override {
        if (change == DocumentChange::ResultsCleared) ++told;
    }
    int told = 0;
};

// Each test starts from a model with output, neither converted nor from an archive, and with the
// question switched on. Flags follow the program's convention of -1 for true and 0 for false.
class ClearResults : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        ShellFixture::SetUp();
        model.Files().OutputControl.OutputExists = -1;
        model.Files().OutputConverted = 0;
        model.Files().OutputFromArchive = 0;
        IOFILES::SettingsState().GeneralPreferences.ConfirmClear = -1;
    }
    // The flags go back to 0 before the base fixture takes its own state down.
    void TearDown() override {
        model.Files().OutputControl.OutputExists = 0;
        model.Files().OutputConverted = 0;
        model.Files().OutputFromArchive = 0;
        ShellFixture::TearDown();
    }
    // Declared ahead of the link that holds its address. Members are destroyed in reverse order,
    // so the link ends while the windows still exist; the counting view and its registration below
    // are ordered the same way.
    ClearingWindows windows;
    Link<SHELL::PrimaryWindowStates>::Scoped windowsLink{&windows};
    // The graph and the report are emptied as the program's pages are: told by the document.
    DocumentViews::Shown pages{SHELL::MainWindowPages()};
    ClearingsTold clearings;
    DocumentViews::Shown clearingsShown{clearings};
    platform::ui::TestScript script;
};

// Cancel must return before any state is touched. The call asks for a status update, which would
// redraw, so zero redraws shows that nothing after the question ran.
TEST_F(ClearResults, CancelAtTheQuestionChangesNothing) {
    GeneralOptionsForm* asked = nullptr;
    std::string explanation;
    script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form) {
        asked = &form;
        // The caption is copied because the form is a local of ConfirmClearResults and is gone
        // when the call returns. The pointer kept above is only compared with null afterwards.
        explanation = form.LBL_GeneralOptions.caption();
        EXPECT_EQ(form.caption(), "Confirmation");
        EXPECT_EQ(form.CHK_RememberSelection.caption(), "Always Clear the Results Without Asking In the Future");
        EXPECT_FALSE(form.ShowHelp());
        form.BTN_Cancel.user().click();
    });
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(OpenModel(), 0, -1, -1, cancelled, -1);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(explanation,
              "This action will clear all output and optimization results and delete the output file for the current "
              "scenario and its children. Do you want to continue the action?");
    EXPECT_EQ(cancelled, -1);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);
    EXPECT_EQ(windows.redraws, 0);
    EXPECT_EQ(windows.displayResets, 0);
    EXPECT_EQ(clearings.told, 0);
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.ConfirmClear, -1);
}

// Runs the same call twice. The first answers with the box ticked and turns ConfirmClear from -1
// to 0; the second must clear without a second question.
TEST_F(ClearResults, TickingTheBoxClearsAndNeverAsksAgain) {
    int questions = 0;
    script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form) {
        ++questions;
        form.CHK_RememberSelection.user().click();
        form.BTN_OK.user().click();
    });
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(OpenModel(), 0, -1, -1, cancelled, 0);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0);
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.ConfirmClear, 0);
    EXPECT_EQ(windows.displayResets, 1);
    // Output is put back so that the missing question can come only from the preference and not
    // from an empty model.
    model.Files().OutputControl.OutputExists = -1;
    GRAPHICS::ClearResultsAfterChange(OpenModel(), 0, -1, -1, cancelled, 0);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0);
}

// Covers the early return for a model without output, once keeping the archives and once dropping
// them. Both calls ask for a status update, yet no redraw follows because the return comes first.
TEST_F(ClearResults, NothingToClearOnlyDropsALoadedArchiveAndDoesNotRedraw) {
    model.Files().OutputControl.OutputExists = 0;
    model.Files().OutputFromArchive = -1;
    // Any count above 0 makes the early return clear the Visual Report.
    windows.labels = 2;
    int questions = 0;
    script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form) {
        ++questions;
        form.BTN_OK.user().click();
    });
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(OpenModel(), 0, 0, -1, cancelled, -1);
    EXPECT_EQ(questions, 0) << "no output, no question";
    EXPECT_EQ(model.Files().OutputFromArchive, -1) << "the caller kept the archives";
    // Checked between the two calls, since the second one clears the report again and would bring
    // the count to 2.
    EXPECT_EQ(windows.reportClears, 1);
    GRAPHICS::ClearResultsAfterChange(OpenModel(), 0, -1, 0, cancelled, -1);
    EXPECT_EQ(model.Files().OutputFromArchive, 0);
    EXPECT_EQ(windows.redraws, 0);
    EXPECT_EQ(windows.displayResets, 0);
    EXPECT_EQ(clearings.told, 0) << "no results, none cleared";
}

// Runs one full clearing for each combination of flags the callers use. Expected redraws are one
// when replacing is 0 plus one when updateStatus is set, so the output preferences get 2 and a run
// gets 0. The archive mark ends at 0 where clearArchives is set and stays -1 elsewhere.
TEST_F(ClearResults, TheCallersRolesClearWhatTheyAskFor) {
    struct Case {
        const char* caller;
        int16_t replacing, clearArchives, updateStatus;
        int redraws;
        int16_t archiveAfter;
    };
    const Case cases[] = {
        {"an edited object", 0, -1, 0, 1, 0},
        {"the output preferences", 0, 0, -1, 2, -1},
        {"before a run", -1, -1, 0, 0, 0},
        {"a new model", 0, 0, 0, 1, -1},
    };
    // The calls below pass askFirst, so the preference has to be off for them to go on without a
    // dialog.
    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = 0;
    for (const Case& c : cases) {
        // The previous case left the output flag at 0 and the counters raised, so each case sets
        // them afresh.
        model.Files().OutputControl.OutputExists = -1;
        model.Files().OutputFromArchive = -1;
        windows.redraws = 0;
        windows.displayResets = 0;
        clearings.told = 0;
        int16_t cancelled = 0;
        GRAPHICS::ClearResultsAfterChange(OpenModel(), c.replacing, c.clearArchives, -1, cancelled, c.updateStatus);
        EXPECT_EQ(cancelled, 0) << c.caller;
        EXPECT_EQ(model.Files().OutputControl.OutputExists, 0) << c.caller;
        EXPECT_EQ(clearings.told, 1) << c.caller;
        EXPECT_EQ(windows.displayResets, 1) << c.caller;
        EXPECT_EQ(windows.redraws, c.redraws) << c.caller;
        EXPECT_EQ(model.Files().OutputFromArchive, c.archiveAfter) << c.caller;
    }
    // Before a run the results are replaced even when none exist.
    model.Files().OutputControl.OutputExists = 0;
    // The last case of the loop left this at 1; without the reset the check below would pass even
    // if nothing happened.
    windows.displayResets = 0;
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(OpenModel(), -1, -1, 0, cancelled, 0);
    EXPECT_EQ(windows.displayResets, 1);
}

// The converted mark alone gets past the first early return. The valve states are reset and the
// workspace is redrawn once, then the second return skips the announcement and the redraw that
// updateStatus asks for.
TEST_F(ClearResults, AConvertedModelsFirstChangeResetsTheStatesButLeavesTheEmptyOutput) {
    model.Files().OutputControl.OutputExists = 0;
    model.Files().OutputConverted = -1;
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(OpenModel(), 0, -1, 0, cancelled, -1);
    EXPECT_EQ(model.Files().OutputConverted, 0);
    EXPECT_EQ(windows.redraws, 1);
    EXPECT_EQ(windows.displayResets, 0);
    EXPECT_EQ(clearings.told, 0);
}

// A model other than the open one has its own results cleared (its output flags, its archive mark, its pipes' run
// costs) and its own output decides the question; the open model keeps its results.
TEST_F(ClearResults, AModelHandedHasItsOwnResultsClearedAndTheOpenModelKeepsItsOwn) {
    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = 0;
    ModelPieces other;
    StartAsModelInUse(other);
    for (const Model& pieces : {model, Model(other)}) {
        pieces.Files().OutputControl.OutputExists = -1;
        pieces.Files().OutputConverted = 0;
        pieces.Files().OutputFromArchive = -1;
        // Slot 0 is passed over, so two slots and NumPipes 1 make one pipe at index 1.
        pieces.PipeList().Pipes.resize(2);
        pieces.PipeList().NumPipes = 1;
        // Gives the pipe three amounts of cost type 2, one of the types a clearing empties.
        // Afterwards the handed model must count 0 and the open one still 3.
        pieces.PipeList().Pipes[1].ResetCostTypeAmounts(3, 2);
    }
    const Model otherModel(other);
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(otherModel, 0, -1, 0, cancelled, 0);
    EXPECT_EQ(other.Files.OutputControl.OutputExists, 0);
    EXPECT_EQ(other.Files.OutputFromArchive, 0);
    EXPECT_EQ(other.PipeList.Pipes[1].NumCostTypeAmounts(2), 0);
    EXPECT_EQ(clearings.told, 1);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);
    EXPECT_EQ(model.Files().OutputFromArchive, -1);
    EXPECT_EQ(model.PipeList().Pipes[1].NumCostTypeAmounts(2), 3);

    // The handed model has no output left: no question, though the open model has output.
    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = -1;
    int questions = 0;
    script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form) {
        ++questions;
        form.BTN_Cancel.user().click();
    });
    EXPECT_EQ(GRAPHICS::ConfirmClearResults(otherModel, 0), 0);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(GRAPHICS::ConfirmClearResults(model, 0), -1);
    EXPECT_EQ(questions, 1);
    // The open model's pipe list is brought back to slot 0 alone, with no pipes counted.
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
}

// Follows the question through the dialog services and the application shell, which must both
// leave the output alone on Cancel. Marking the model changed then clears it with the preference
// still on and no question.
TEST_F(ClearResults, TheDialogsClearingGoesThroughTheOneRoutine) {
    SHELL::DialogServices services;
    // The dialogs' model change goes through the one routine, which reaches the shell through its link.
    Link<DialogLinks::Shell>::Scoped link(&services);
    // Each question is answered once: Cancel twice.
    for (int i = 0; i < 2; ++i)
        script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) { form.BTN_Cancel.user().click(); });
    EXPECT_EQ(services.ConfirmClearResults(model), -1);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);
    SHELL::ApplicationShell application;
    // True is the answer for a declined clearing, the opposite sense to a success flag.
    EXPECT_TRUE(application.ClearResultsAfterChange()) << "declined";
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);
    // Starts from a saved document, so the 0 at the end shows that the change marked it unsaved.
    OpenModel().Document().ModelSavedFlag(-1);
    services.MarkModelChanged(model, true);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0) << "a model change clears without asking";
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

// A dialog handed a model beside the open one clears that model's results and marks its document unsaved; the
// open model keeps its results, its document stays saved and the Model Data window is not told.
TEST_F(ClearResults, ADialogsChangeOfAnotherModelClearsAndMarksThatModelAlone) {
    // The services object comes before its link, which keeps its address and must end first.
    SHELL::DialogServices services;
    Link<DialogLinks::Shell>::Scoped link(&services);
    ModelPieces other;
    StartAsModelInUse(other);
    other.Files.OutputControl.OutputExists = -1;
    other.Document.ModelSavedFlag(-1);
    const Model otherModel(other);
    OpenModel().Document().ModelSavedFlag(-1);
    // Lowered first so that the checks below would catch a refresh asked for by a change to the
    // other model.
    ModelDataState().ModelDataRefreshNeeded = false;
    services.MarkModelChanged(otherModel, true);
    EXPECT_EQ(other.Files.OutputControl.OutputExists, 0);
    EXPECT_EQ(other.Document.ModelSavedFlag(), 0);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    EXPECT_FALSE(ModelDataState().ModelDataRefreshNeeded);

    // The question is the handed model's: with its results gone there is nothing to ask, though the open model
    // has results.
    int questions = 0;
    script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form) {
        ++questions;
        form.BTN_Cancel.user().click();
    });
    EXPECT_EQ(services.ConfirmClearResults(otherModel), 0);
    EXPECT_EQ(questions, 0);
    // Clearing the other model again, now without output, must still not reach the open model's
    // results.
    services.ClearResultsAfterChange(otherModel);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);

    // A database window's change over the other model marks that model's document too.
    other.Document.ModelSavedFlag(-1);
    SHELL::DatabaseWindowShell().MarkModelChanged(otherModel);
    EXPECT_EQ(other.Document.ModelSavedFlag(), 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    EXPECT_FALSE(ModelDataState().ModelDataRefreshNeeded);
}

// A change made through a database window marks the document unsaved and asks for a Model Data
// refresh, but does not clear results. Output stays at -1 and no display is reset.
TEST_F(ClearResults, TheDatabaseWindowsModelChangeKeepsTheResultsTheyDidNotClear) {
    SHELL::DialogServices services;
    Link<DialogLinks::Shell>::Scoped link(&services);
    OpenModel().Document().ModelSavedFlag(-1);
    ModelDataState().ModelDataRefreshNeeded = false;
    SHELL::DatabaseWindowShell().MarkModelChanged(model);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);
    EXPECT_EQ(windows.displayResets, 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_TRUE(ModelDataState().ModelDataRefreshNeeded);
    // Lowered again so that the request does not carry over into a later test.
    ModelDataState().ModelDataRefreshNeeded = false;
}

}  // namespace
}  // namespace shell_test
