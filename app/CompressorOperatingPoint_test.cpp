// The operating point the Suggest Compressor/Fan window starts from, read from a real solved model: air from a
// tank at 100 psia through a compressor into a tank at 110 psia. The compressor's curve gives its pressure rise at
// the solved mass flow, and the volumetric flow times the suction density gives that mass flow back.
#include "ui/shell/ExportCommands.h"

#include "document/DocumentRun.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/connect/CompressorSolutionConnection.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunServices.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "testsupport/TempFolder.h"
#include "units/Units.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/OwnObject.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace compressoroperatingpoint {

using namespace SOLVMOD;

class CompressorOperatingPoint : public AirModelTest {
protected:
    CompressorOperatingPoint() {
        // The run writes its results file beside the model, which is named without a folder.
        std::filesystem::current_path(folder.path());
        airTank(1, 100.0f);
        // Rise 30 - 0.1 Q psid with Q in lbm/min.
        curveCompressor(2, 30.0f, -0.1f);
        airTank(3, 110.0f);
        for (int16_t p : {1, 2}) frictionPipe(p, p, static_cast<int16_t>(p + 1), 2.0 / 12.0, 200.0, 0.02f);
    }
    ~CompressorOperatingPoint() override { std::filesystem::current_path(previousFolder); }

    std::filesystem::path previousFolder = std::filesystem::current_path();
    testsupport::TempFolder folder{"stravo-operating-point"};
    Link<CompressorSolution>::Scoped solution{&testsupport::Own<CompressorSolutionConnection>()};
    // The run without the program's windows and files, which other tests of this program connect: its shell
    // would ask to name the model first, its iteration window would wait for a user and its results file would
    // be written where an earlier test's model lay.
    Link<RunShell>::Scoped noShell{nullptr};
    Link<IterationWindow>::Scoped noWindow{nullptr};
    Link<RunResultsFile>::Scoped noResultsFile{nullptr};
};

// The window shows the document's run: the point is that run's, whatever run is current.
TEST_F(CompressorOperatingPoint, TheRiseFollowsTheCurveAndTheFlowTimesTheSuctionDensityIsTheMassFlow) {
    RunState run;
    const RunOutcome outcome = RunModel(run, OpenModel());
    ASSERT_TRUE(outcome.Ran);
    ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    ShowDocumentRun shown(run);
    RunState other;  // another run, which solved nothing
    const double W = run.network().Pipe(1).OutputFlowPipe;  // lbm/sec
    ASSERT_GT(W, 0.1);
    const CompressorSuggestions::OperatingPoint point = SHELL::SolvedOperatingPoint(model, 2);
    ASSERT_TRUE(point.usable());
    const double rise = 30.0 - 0.1 * (W * 60.0);
    EXPECT_NEAR(point.DeltaP, rise, 1e-3 * rise);
    ASSERT_GT(point.Rho, 0.0f);
    EXPECT_NEAR(static_cast<double>(point.Q) * point.Rho, W, 2e-3 * W);
    // Neither a junction of another type nor a position outside the model has a point.
    EXPECT_FALSE(SHELL::SolvedOperatingPoint(model, 1).usable());
    EXPECT_FALSE(SHELL::SolvedOperatingPoint(model, 9).usable());
}

// The run shown is of the open model: a compressor of another model, at the same index, has no point in it.
TEST_F(CompressorOperatingPoint, ACompressorOfAnotherModelHasNoPointInTheRunShown) {
    RunState run;
    ASSERT_EQ(RunModel(run, OpenModel()).Status, 0);
    ShowDocumentRun shown(run);
    ASSERT_TRUE(SHELL::SolvedOperatingPoint(model, 2).usable());
    testsupport::ModelOfItsOwn other;
    other.pieces.Junctions.Junctions = {nullptr, junction(2, 1, 1), junction(CJctCompressor::kTypeCode, 2, 2)};
    other.pieces.Junctions.NumJcts = 2;
    const CompressorSuggestions::OperatingPoint point = SHELL::SolvedOperatingPoint(other.model, 2);
    const CompressorSuggestions::OperatingPoint none;
    EXPECT_FALSE(point.usable());
    EXPECT_EQ(point.DeltaP, none.DeltaP);
    EXPECT_EQ(point.Q, none.Q);
}

TEST_F(CompressorOperatingPoint, AnUnsolvedCompressorHasNoPoint) {
    OpenModelRun unsolved;
    ShowDocumentRun shown(unsolved);
    EXPECT_FALSE(SHELL::SolvedOperatingPoint(model, 2).usable());
}

}  // namespace compressoroperatingpoint
