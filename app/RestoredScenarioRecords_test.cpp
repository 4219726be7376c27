// The section records along the pipes, which the internal results and the profiles along a path read, belong to
// the results the windows show: a scenario restored from its archive (which keeps no records) shows none rather
// than another scenario's, a scenario run shows its own, and a change of the model, which clears the results,
// leaves none of a network that no longer matches.
#include "app/OpenedModelTest.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

#include "document/DocumentRun.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "foundation/FoundationState.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "platform/graph/GraphControl.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/InternalPipeResults.h"
#include "solver/results/OutputTextTable.h"
#include "solver/run/RunDriver.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "ui/common/ModelChange.h"
#include "ui/graphs/cGraphTransient.h"
#include "units/Units.h"
#include "testsupport/ShownRunSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace restored_scenario_records {
namespace {

using namespace SOLVMOD;

// The bundled gas network, opened as the program opens it, run, and switched between its base scenario and a
// child.
class RestoredScenarioRecords : public opened_model_test::OpenedModelTest {
protected:
    static void run() {
        FoundationState().BatchMode = true;
        const RunOutcome outcome = RunDocumentModel(RunRequest{.Batch = true});
        FoundationState().BatchMode = false;
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText(outcome.Status);
    }
    int16_t pipesWithRecords() {
        int16_t count = 0;
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p)
            if (OUTPUT::PipeLastPointIndex(DocumentRun().solveParts(), p) >= 0) ++count;
        return count;
    }
    void load(const std::string& path) {
        std::string scenario = path;
        model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), scenario, false);
        ASSERT_EQ(model.Files().ScenarioManager->CurrentPathName(), path);
    }
};

TEST_F(RestoredScenarioRecords, AScenarioShowsNoRecordsButItsOwnRunsRecords) {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", models() / "gas.svx");
    open(models() / "gas.svx");
    run();
    ASSERT_EQ(pipesWithRecords(), model.PipeList().NumPipes);
    ASSERT_GT(model.PipeList().NumPipes, 1);

    const std::string base = "Base Scenario", child = "Base Scenario/Peak";
    ASSERT_EQ(model.Files().ScenarioManager->AddScenario("Peak", child, base, "", false, false), 0);
    struct Switch {
        const char* label;
        std::string to;
        bool runThere;   // the scenario switched to is run: its own records are shown
        bool hasOutput;  // its archive holds results
    };
    const Switch switches[] = {
        {"to the child, never run", child, false, false},
        {"the child run", child, true, true},
        {"back to the base, restored from its archive", base, false, true},
        {"the base run again", base, true, true},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.label);
        if (model.Files().ScenarioManager->CurrentPathName() != s.to) load(s.to);
        if (s.runThere) {
            run();
            EXPECT_EQ(pipesWithRecords(), model.PipeList().NumPipes);
        } else {
            EXPECT_EQ(pipesWithRecords(), 0);
        }
        EXPECT_EQ(model.Files().OutputControl.OutputExists != 0, s.hasOutput);
    }
}

// The static pressure (psia) along pipe 1 as the Graph Results window plots the current solution: one entry per
// section point, a point the graph hides as nullopt.
std::vector<std::optional<double>> profileOfFirstPipe(const Model& model) {
    constexpr int32_t kPressureStatic = 12;
    const CPipe& pipe = model.PipeList().Pipes[1];
    cGraphTransient graph;
    graph.AddProfileFlowPath();
    cFlowPath& path = *graph.ProfileFlowPaths(1);
    path.AddJct(model, model.JunctionList().Junctions[static_cast<size_t>(pipe.UpstreamJctIndex)]->Number());
    path.AddJct(model, model.JunctionList().Junctions[static_cast<size_t>(pipe.DownstreamJctIndex)]->Number());
    path.AddPipe(model, pipe.Number());
    graph.SetupGraph(kPressureStatic, "feet", "psia");
    graph.NumProfilePlots(1);
    graph.ProfileFlowPathIndexForPlot(1, 1);
    graph.NumProfilePoints = graph.GetMaxPointsInAnyProfileFlowPath(OpenModel());
    platform::graph::GraphControl control;
    control.NumSets(1);
    control.NumPoints(std::max(graph.NumProfilePoints, 1));
    CTransientOutput noFile;
    graph.PlotProfile(OpenModel(), control, noFile, cGraphTransient::kSteadyState, 0, 0, false, false, true);
    std::vector<std::optional<double>> points;
    control.ThisSet(1);
    for (int p = 1; p <= control.NumPoints(); ++p) {
        control.ThisPoint(p);
        points.push_back(control.PointHidden() ? std::nullopt : std::optional<double>(control.GraphData()));
    }
    return points;
}

struct FixedWidth : SOLVMOD::OutputTextMeasure {
    int TextWidth(const std::string& text) const override { return 100 * static_cast<int>(text.size()); }
};

TEST_F(RestoredScenarioRecords, AModelChangeLeavesNoRecordsToShow) {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", models() / "gas.svx");
    open(models() / "gas.svx");
    run();
    ASSERT_EQ(pipesWithRecords(), model.PipeList().NumPipes);
    const FixedWidth measure;
    const int lastPoint = OUTPUT::PipeLastPointIndex(DocumentRun().solveParts(), 1);
    ASSERT_GT(lastPoint, 0);
    EXPECT_EQ(OUTPUT::BuildInternalPipeText(DocumentRun().solveParts(), 1, 4, false, measure).Text.Rows(), lastPoint + 2);
    const std::vector<std::optional<double>> solved = profileOfFirstPipe(model);
    ASSERT_FALSE(solved.empty());
    for (const auto& point : solved) {
        ASSERT_TRUE(point.has_value());
        EXPECT_GT(*point, 0.0);
    }

    // What every object dialog's OK does with a change that makes the results stale.
    COMPDATA::MarkModelChanged(model, false);
    ASSERT_EQ(model.Files().OutputControl.OutputExists, 0);
    EXPECT_EQ(pipesWithRecords(), 0);
    EXPECT_EQ(OUTPUT::BuildInternalPipeText(DocumentRun().solveParts(), 1, 4, false, measure).Text.Rows(), 1) << "the headings only";
    for (const auto& point : profileOfFirstPipe(model)) EXPECT_FALSE(point.has_value());
}

}  // namespace
}  // namespace restored_scenario_records
