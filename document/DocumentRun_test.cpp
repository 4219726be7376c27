#include "document/DocumentRun.h"

#include "foundation/AppGlobals.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "solver/results/ResultsState.h"
#include "solver/setup/ModelNetwork.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/ModelOfItsOwn.h"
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

// The document's run reads the mixture and the scenario output lists of the model it is set up from: set up again
// from a model beside the open one, its property requests and output builds take that model's, not the open
// model's it started with.
TEST(DocumentRun, ARunSetUpFromAnotherModelReadsThatModelsMixtureAndOutputLists) {
    SOLVMOD::RunState& run = StartDocumentRun();
    EXPECT_EQ(&SOLVMOD::MixtureOf(run.network()), &OpenModel().Mixture());
    EXPECT_EQ(&SOLVMOD::ScenarioOutputsOf(run.network()), &OpenModel().ScenarioOutputs());

    testsupport::ModelOfItsOwn other;
    SOLVMOD::LoadSetupNetworkFromModel(run.network(), other.model);
    EXPECT_EQ(&SOLVMOD::MixtureOf(run.network()), &other.pieces.Mixture);
    EXPECT_EQ(&SOLVMOD::ScenarioOutputsOf(run.network()), other.pieces.Results.get());
    StartDocumentRun();
}

// A run of a model whose pieces have no scenario output lists has none to fill: the caller's fault, told as such,
// never the open model's lists in their place.
TEST(DocumentRun, ARunOfAModelWithoutOutputListsIsRefusedThem) {
    SOLVMOD::SetupNetwork net;
    EXPECT_THROW(SOLVMOD::ScenarioOutputsOf(net), ModelMissingError);
    EXPECT_THROW(SOLVMOD::MixtureOf(net), ModelMissingError);
    ModelPieces bare;
    SOLVMOD::LoadSetupNetworkFromModel(net, Model(bare));
    EXPECT_THROW(SOLVMOD::ScenarioOutputsOf(net), ModelMissingError);
    EXPECT_EQ(&SOLVMOD::MixtureOf(net), &bare.Mixture);
    // A network built by hand, pointed at lists and a mixture of its own, keeps them through a load.
    ResultsModelModuleState outputs;
    ChemLib::MixtureModuleState mixture;
    net.ScenarioOutputs = &outputs;
    net.Mixture = &mixture;
    SOLVMOD::LoadSetupNetworkFromModel(net, Model(bare));
    EXPECT_EQ(&SOLVMOD::ScenarioOutputsOf(net), &outputs);
    EXPECT_EQ(&SOLVMOD::MixtureOf(net), &mixture);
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
