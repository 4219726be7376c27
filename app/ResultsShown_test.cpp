// The windows that show a run's results in the connected program: once a change of the model or a run without
// output clears them, none shows anything of them; and the report built as the run's output is generated shows the
// results just built, though the run's driver marks them as existing only after.
#include "app/OpenedModelTest.h"
#include "app/VisualReportWindow.h"

#include "document/DocumentRun.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "foundation/FoundationState.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/TestScript.h"
#include "solver/run/RunDriver.h"
#include "ui/common/ModelChange.h"
#include "ui/graphs/GraphForm.h"
#include "ui/output/OutputForm.h"
#include "ui/report/VisualForm.h"
#include "ui/run/IterateForm.h"
#include "ui/shell/PRIMARY.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace results_shown {
namespace {

namespace fs = std::filesystem;

class ResultsShown : public opened_model_test::OpenedModelTest {
protected:
    void SetUp() override {
        OpenedModelTest::SetUp();
        const fs::path path = models() / "gas_network.svx";
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", path,
                      fs::copy_options::overwrite_existing);
        open(path);
        PRIMARY::PrimaryWindowForms()[graphSlot()] = &graph;
        // The report shows the first pipe's data: one output parameter, built again with every output.
        model.Files().VisualReportControl.PipeOutput = {1, {0, 8}};
        model.Files().VisualReportControl.AutoRefresh = -1;
        model.PipeList().Pipes[1].ShowOnVR = 8;
    }
    void TearDown() override {
        GRAPHICS::ClearVisualReport(model, StartUp::VisualReportWindow());
        StartUp::VisualReportWindow().Unload();
        PRIMARY::PrimaryWindowForms()[graphSlot()] = savedGraph_;
        model.Files().VisualReportControl = savedReport_;
        OpenedModelTest::TearDown();
    }
    static size_t graphSlot() { return static_cast<size_t>(PrimaryWindow::Graph); }

    // The Run command, its window closed by View Output once the run converged, or by Cancel (and Yes to the
    // question) without viewing it.
    SOLVMOD::RunOutcome runInTheRunWindow(bool viewOutput) {
        script.onModal<IterateForm>([viewOutput](IterateForm& window) {
            EXPECT_EQ(window.caption(), "Converged");
            if (viewOutput) window.BTN_ViewOutput.user().click();
            else window.BTN_Cancel.user().click();
        });
        if (!viewOutput) script.expectMessage("Are you sure you want to cancel?").answer(platform::vbYes);
        const SOLVMOD::RunOutcome outcome = RunDocumentModel();
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(outcome.Ran);
        return outcome;
    }
    // The first pipe's text block of the report, as the report window shows it now.
    static std::string reportedPipeText() {
        const VisualForm& report = StartUp::VisualReportWindow();
        return report.TextLabels.size() > 1 ? report.TextLabels[1].Caption : std::string();
    }
    // The report built afresh from the results as the output-exists flag says they are.
    std::string reportedPipeTextWhenOutputExists(int16_t outputExists) {
        const int16_t flag = model.Files().OutputControl.OutputExists;
        model.Files().OutputControl.OutputExists = outputExists;
        VisualForm& report = StartUp::VisualReportWindow();
        GRAPHICS::ClearVisualReport(model, report);
        GRAPHICS::ShowVisualReportContent(model, report);
        model.Files().OutputControl.OutputExists = flag;
        return reportedPipeText();
    }
    // Each window shows results: the Output window's tables, the report's text blocks, a graph drawn.
    void everyWindowShowsResults() {
        const OutputForm& output = StartUp::ModelRunShell::Instance().Form();
        ASSERT_GE(output.LST_GeneralOutput.indexOf("Number Of Pipes= 10"), 0);
        ASSERT_GT(output.GRD_PipeOutput.rows(), 1);
        VisualForm& report = StartUp::VisualReportWindow();
        GRAPHICS::ShowVisualReportContent(model, report);
        ASSERT_TRUE(report.ContentExists());
        graph.GRA_Data.DrawMode(platform::graph::kDrawDraw);
        graph.LBL_Directions.setVisible(false);
    }
    void noWindowShowsResults(const char* after) {
        const OutputForm& output = StartUp::ModelRunShell::Instance().Form();
        EXPECT_EQ(output.LST_GeneralOutput.listCount(), 0) << after;
        EXPECT_LE(output.GRD_PipeOutput.rows(), 1) << after << ": no row of the pipes' old results";
        const VisualForm& report = StartUp::VisualReportWindow();
        EXPECT_FALSE(report.ContentExists()) << after;
        EXPECT_LE(report.TextLabels.size(), 1u) << after << ": no text block of the old results";
        EXPECT_EQ(graph.GRA_Data.DrawMode(), platform::graph::kDrawClear) << after;
        EXPECT_TRUE(graph.LBL_Directions.visible()) << after;
    }

    GraphForm graph{OpenModel()};
    platform::ui::TestScript script;
    platform::ui::Form* savedGraph_ = PRIMARY::PrimaryWindowForms()[graphSlot()];
    VisualReportControlRecord savedReport_ = model.Files().VisualReportControl;
};

TEST_F(ResultsShown, ResultsAChangeClearedAreShownByNoWindow) {
    ASSERT_TRUE(runInTheRunWindow(true).OutputExists);
    everyWindowShowsResults();
    // A pipe changed in its dialog: the model changed, and its results with it.
    COMPDATA::MarkModelChanged(model, false);
    ASSERT_EQ(model.Files().OutputControl.OutputExists, 0);
    noWindowShowsResults("a change of the model");
}

// The run replaces the document's results: one whose window is cancelled leaves none, and no window shows the
// results of the run before.
TEST_F(ResultsShown, ARunWithoutOutputLeavesNoResultsShown) {
    ASSERT_TRUE(runInTheRunWindow(true).OutputExists);
    everyWindowShowsResults();
    EXPECT_FALSE(runInTheRunWindow(false).OutputExists);
    ASSERT_EQ(model.Files().OutputControl.OutputExists, 0);
    noWindowShowsResults("a run cancelled");
}

// The automatic report is built while the run's output is generated, before the run's driver marks the results
// as existing: it shows them as a report built once they exist does, not as one without results.
TEST_F(ResultsShown, TheReportBuiltWithTheRunsOutputShowsItsResults) {
    ASSERT_TRUE(runInTheRunWindow(true).OutputExists);
    const std::string shownByTheRun = reportedPipeText();
    const std::string withResults = reportedPipeTextWhenOutputExists(-1);
    ASSERT_NE(reportedPipeTextWhenOutputExists(0), withResults) << "the pipe's text tells results from none";
    EXPECT_EQ(shownByTheRun, withResults);
}

}  // namespace
}  // namespace results_shown
