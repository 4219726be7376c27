#include "solver/results/OutputGeneration.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

class RecordedBuild : public SOLVMOD::OutputBuildSteps {
public:
    bool steady = true;
    int32_t windowStep = 4;
    std::vector<std::string> calls;
    bool Steady() const override { return steady; }
    int32_t OutputWindowStep() const override { return windowStep; }
    void BuildScenarioOutputList(int32_t step) override { calls.push_back("list " + std::to_string(step)); }
    void Prepare() override { calls.push_back("prepare"); }
    void BuildRowIndexes() override { calls.push_back("rows"); }
    void WriteGeneralOutput() override { calls.push_back("general"); }
    void WriteSummaries(int32_t step) override { calls.push_back("summaries " + std::to_string(step)); }
    void ArchiveOutput() override { calls.push_back("archive"); }
    void WriteTables(int32_t step) override { calls.push_back("tables " + std::to_string(step)); }
    void UpdateMenusForOutputWindow() override { calls.push_back("menus"); }
    void RestoreMinimizedOutputWindow() override { calls.push_back("window"); }
    void FinishWarnings() override { calls.push_back("warnings"); }
    void CloseResultsFiles() override { calls.push_back("close"); }
    void MarkOutputExists() override { calls.push_back("exists"); }
};

TEST(OutputGeneration, AfterARunTheResultsAreArchivedBetweenSummariesAndTables) {
    RecordedBuild build;
    int32_t step = 0;
    SOLVMOD::GenerateOutput(false, true, step, build);
    EXPECT_EQ(step, -1);  // steady state, whatever was passed
    EXPECT_EQ(build.calls, (std::vector<std::string>{"list -1", "prepare", "rows", "general", "summaries -1",
                                                     "archive", "tables -1", "menus", "window", "warnings", "close",
                                                     "exists"}));
}

TEST(OutputGeneration, RestoringNeitherArchivesNorSwitchesTheWindow) {
    RecordedBuild build;
    build.steady = false;
    int32_t step = -1;
    SOLVMOD::GenerateOutput(true, true, step, build);
    EXPECT_EQ(step, 4);  // the Output window's step in extended time
    for (const char* skipped : {"archive", "menus", "window"})
        EXPECT_EQ(std::find(build.calls.begin(), build.calls.end(), skipped), build.calls.end()) << skipped;
    step = 2;
    build.calls.clear();
    SOLVMOD::GenerateOutput(false, false, step, build);
    EXPECT_EQ(step, 2);
    EXPECT_EQ(std::find(build.calls.begin(), build.calls.end(), "archive"), build.calls.end());
}

class RecordedRestore : public SOLVMOD::ScenarioRestoreSteps {
public:
    bool archived = true, controlValve = false, readFails = false;
    int32_t status = 5;
    std::vector<std::string> calls;
    void SetSolverStatus(int32_t s) override { status = s; }
    int32_t SolverStatus() const override { return status; }
    bool CurrentHasArchivedResults() const override { return archived; }
    void ClearLocalIterationFailures() override { calls.push_back("clear failures"); }
    void UnarchiveOutput(bool legsOnly) override {
        calls.push_back(legsOnly ? "unarchive legs" : "unarchive");
        if (readFails) status = SOLVMOD::kArchiveReadFailed;
    }
    bool ModelHasControlValve() const override { return controlValve; }
    void UpdateModelStatusTwice() override { calls.push_back("model status"); }
    void SetOutputExists(bool exists) override { calls.push_back(exists ? "exists" : "no output"); }
    void RebuildLegs() override { calls.push_back("legs"); }
    void UnarchiveGoalSeekResults() override { calls.push_back("goals"); }
    bool ModelHasChemicalComponents() const override { return false; }
    void SetupSpeciesAndCompressorData() override { calls.push_back("species"); }
    void SetupObjectiveOutput() override { calls.push_back("objective"); }
    void GenerateOutput(bool restoring, bool archive, int32_t step) override {
        calls.push_back(std::string("generate ") + (restoring ? "restoring" : "fresh") + (archive ? " archive" : "") +
                        " " + std::to_string(step));
    }
    void ArrangeOutputWindow() override { calls.push_back("arrange"); }
};

TEST(OutputGeneration, RestoreRebuildsTheOutputWithoutArchiving) {
    RecordedRestore restore;
    restore.controlValve = true;
    SOLVMOD::RestoreScenarioOutput(restore);
    EXPECT_EQ(restore.calls, (std::vector<std::string>{"clear failures", "unarchive", "model status", "unarchive legs",
                                                       "legs", "exists", "goals", "objective",
                                                       "generate restoring -1", "arrange"}));
    EXPECT_EQ(restore.status, 0);
}

TEST(OutputGeneration, FailedArchiveReadMarksTheOutputAbsent) {
    RecordedRestore restore;
    restore.readFails = true;
    SOLVMOD::RestoreScenarioOutput(restore);
    EXPECT_EQ(restore.calls, (std::vector<std::string>{"clear failures", "unarchive", "no output"}));
    RecordedRestore nothing;
    nothing.archived = false;
    SOLVMOD::RestoreScenarioOutput(nothing);
    EXPECT_TRUE(nothing.calls.empty());
    EXPECT_EQ(nothing.status, 0);
}

}  // namespace
