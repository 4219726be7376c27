#include "app/batch/ModelOutputSettings.h"

#include "document/DocumentRun.h"
#include "document/ModelPieces.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JctRunSettings.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/RunReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace StartUp {
namespace {

// A batch item's output is built from the run handed to it, even while another run is the document's: its status,
// its figures and its words, never the document's.
class HandedRunOutput : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        savedSummary_ = SOLVMOD::LastRunSummary();
        // The model in use steady state only, as a new model is, whatever analysis an earlier test left in it.
        savedAnalysis_ = model.Files().AnalysisType;
        model.Files().AnalysisType = kSteadyStateAnalysis;
        SOLVMOD::RunState& document = StartDocumentRun();
        document.driver().DateText = "the document's date";
        document.driver().ElapsedTime = 99.0f;
        document.driver().SpecialStateMessages = {"the document's line"};
        document.solveParts().report->Messages = {"The document's run converged."};
        item.driver().DateText = "the item's date";
        item.driver().ElapsedTime = 3.5f;
        item.driver().SpecialStateMessages = {"the item's line"};
    }
    void TearDown() override {
        SOLVMOD::LastRunSummary() = savedSummary_;
        model.Files().AnalysisType = savedAnalysis_;
        StartDocumentRun();
    }

    SOLVMOD::RunState item;
    SOLVMOD::RunSummaryRecord savedSummary_;
    int16_t savedAnalysis_ = kSteadyStateAnalysis;
};

TEST_F(HandedRunOutput, TheSettingsTellTheHandedRunsStatusAndFigures) {
    const int32_t failed = SOLVMOD::code(SOLVMOD::RunStatusCode::GeneralError);
    item.flow().SolverStatus = failed;
    const SOLVMOD::SolvedOutputSettings settings = ModelOutputSettings(model, item.solvedParts(), true);
    EXPECT_EQ(settings.Run.SolverStatus, failed);
    EXPECT_EQ(settings.Run.SolverStatusMessage, SOLVMOD::GetSolverErrorText(failed));
    EXPECT_EQ(settings.Run.RunDateText, "the item's date");
    EXPECT_FLOAT_EQ(settings.Run.RunExecutionTime, 3.5f);
    EXPECT_EQ(SOLVMOD::LastRunSummary().SpecialStateMessages, std::vector<std::string>{"the item's line"});
}

// The fluid data the output shows are those the item's run solved with, not the open model's of the moment.
TEST_F(HandedRunOutput, TheSettingsShowTheSystemPropertiesTheHandedRunSolvedWith) {
    item.flow().SystemProperties.StateModel = 2;
    item.flow().SystemProperties.ZUser = 0.8f;
    const SOLVMOD::SolvedOutputSettings settings = ModelOutputSettings(model, item.solvedParts(), true);
    ASSERT_NE(settings.SystemProperties, nullptr);
    EXPECT_EQ(settings.SystemProperties, &item.flow().SystemProperties);
    EXPECT_EQ(settings.SystemProperties->StateModel, 2);
}

// The titles, controls and columns are those of the model handed (the one the run was set up from), even while
// another model is in use.
TEST_F(HandedRunOutput, TheSettingsTakeTheTitleAndControlsOfTheModelHanded) {
    const std::string titleInUse = model.Files().OutputControl.AnalysisTitle;
    ASSERT_NE(model.Files().AnalysisType, kExtendedTimeAnalysis);
    ModelPieces other;
    StartAsModelInUse(other);
    other.Files.OutputControl.AnalysisTitle = "the item's model";
    other.Files.AnalysisType = kExtendedTimeAnalysis;
    other.Files.OptimizationControl.Level = 5;
    const Model otherModel(other);
    const SOLVMOD::SolvedOutputSettings settings = ModelOutputSettings(otherModel, item.solvedParts(), true);
    EXPECT_EQ(settings.Run.AnalysisTitle, "the item's model");
    EXPECT_EQ(settings.Run.OptimizationLevel, 5) << "the output's header names the optimization the model ran";
    EXPECT_EQ(settings.SolutionControl, &other.Files.SolutionControl);
    EXPECT_TRUE(settings.ExtendedTime) << "the analysis type is the handed model's";
    EXPECT_EQ(model.Files().OutputControl.AnalysisTitle, titleInUse);
    const SOLVMOD::SolvedOutputSettings inUse = ModelOutputSettings(model, item.solvedParts(), true);
    EXPECT_EQ(inUse.SolutionControl, &model.Files().SolutionControl);
    EXPECT_FALSE(inUse.ExtendedTime);
}

TEST_F(HandedRunOutput, TheSummaryTellsTheHandedRunsLastWord) {
    const struct {
        const char* name;
        int32_t status;
        std::vector<std::string> messages;
        std::string told;
    } cases[] = {
        {"converged", 0, {"The item's run converged.", "  "}, "The item's run converged."},
        {"converged without a word", 0, {}, "Calculations converged."},
        {"failed", SOLVMOD::code(SOLVMOD::RunStatusCode::GeneralError), {"The item's run converged."},
         SOLVMOD::GetSolverErrorText(SOLVMOD::code(SOLVMOD::RunStatusCode::GeneralError))},
    };
    // The line names the file of the model handed, not the open one's.
    ModelPieces itemPieces;
    StartAsModelInUse(itemPieces);
    itemPieces.Document.ModelFilePath = "item.svx";
    for (const auto& c : cases) {
        item.flow().SolverStatus = c.status;
        item.solveParts().report->Messages = c.messages;
        std::ostringstream out;
        WriteBatchRunSummary(out, Model(itemPieces), item.solvedParts(), SOLVMOD::OverallUnits{});
        const std::string firstLine = out.str().substr(0, out.str().find('\n'));
        EXPECT_EQ(firstLine, "item.svx: " + c.told) << c.name;
        EXPECT_EQ(out.str().find("document"), std::string::npos) << c.name << ": " << out.str();
    }
}

}  // namespace
}  // namespace StartUp
