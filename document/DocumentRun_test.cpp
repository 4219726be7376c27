#include "document/DocumentRun.h"

#include "solver/flow/FlowSolverData.h"
#include "solver/run/RunState.h"

#include <gtest/gtest.h>

namespace {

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
            EXPECT_EQ(&SOLVMOD::Flow(), &inner.flow());
        }
        EXPECT_EQ(&DocumentRun(), &outer);
        EXPECT_EQ(&SOLVMOD::Flow(), &outer.flow());
    }
    EXPECT_EQ(&DocumentRun(), &started);
}

}  // namespace
