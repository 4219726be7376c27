#include "document/DocumentRun.h"

#include "foundation/AppGlobals.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunFakes.h"
#include "solver/run/RunState.h"

#include <gtest/gtest.h>

namespace {

using namespace SOLVMOD::testing;

TEST(DocumentRun, AStartedRunIsTheDocumentsAndTheRunBeforeIsNotReadAgain) {
    SOLVMOD::RunState& first = StartDocumentRun();
    first.flow().SolverStatus = 7;
    EXPECT_EQ(&DocumentRun(), &first);
    SOLVMOD::RunState& second = StartDocumentRun();
    EXPECT_EQ(&DocumentRun(), &second);
    EXPECT_EQ(second.flow().SolverStatus, 0);
}

TEST(DocumentRun, ShownRunsStandInForTheDocumentsAndNestInnerFirst) {
    SOLVMOD::RunState& started = StartDocumentRun();
    SOLVMOD::RunState outer;
    SOLVMOD::RunState inner;
    {
        ShowDocumentRun showOuter(outer);
        EXPECT_EQ(&DocumentRun(), &outer);
        {
            ShowDocumentRun showInner(inner);
            EXPECT_EQ(&DocumentRun(), &inner);
        }
        EXPECT_EQ(&DocumentRun(), &outer);
    }
    EXPECT_EQ(&DocumentRun(), &started);
}

// The Run command writes into a run started for the document: what the run wrote is read from the document's run
// afterwards, its output was built from that run, and nothing of the run before reaches it.
TEST(DocumentRun, TheRunCommandRunsIntoANewDocumentRunAndDropsTheRunBefore) {
    ScriptedNetwork net;
    RecordingResultsFile file;
    RecordingSteps steps;
    RecordingRunShell shell;
    SOLVMOD::HeadlessIterationWindow window;
    Link<SOLVMOD::NetworkSolver>::Scoped netLink{&net};
    Link<SOLVMOD::RunResultsFile>::Scoped fileLink{&file};
    Link<SOLVMOD::StepJunctions>::Scoped stepLink{&steps};
    Link<SOLVMOD::RunShell>::Scoped shellLink{&shell};
    Link<SOLVMOD::IterationWindow>::Scoped windowLink{&window};
    OpenModel().Files().AnalysisType = 1;

    SOLVMOD::RunState& before = StartDocumentRun();
    before.solve().SavedSolutionMethod = 42;
    before.driver().ElapsedTime = 99.0f;
    const SOLVMOD::RunOutcome outcome = RunDocumentModel();
    EXPECT_TRUE(outcome.Ran);
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(net.solveModes.size(), 1u);

    SOLVMOD::RunState& ran = DocumentRun();
    EXPECT_NE(ran.solve().SavedSolutionMethod, 42) << "the run before reached the new run";
    EXPECT_NE(ran.driver().ElapsedTime, 99.0f);
    EXPECT_FALSE(ran.driver().DateText.empty()) << "the document's run is not the one that ran";
    EXPECT_EQ(shell.generated, 1);
    EXPECT_EQ(shell.generatedFrom, &ran.driver());
    // The next Run command starts afresh again.
    ran.solve().SavedSolutionMethod = 42;
    RunDocumentModel();
    EXPECT_NE(DocumentRun().solve().SavedSolutionMethod, 42);
    EXPECT_EQ(shell.generatedFrom, &DocumentRun().driver());
}

}  // namespace
