#include "ui/graphs/cGraphTransient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/SettingsRecords.h"
#include "foundation/ModelDocument.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/graph/GraphControl.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "testsupport/TempFolder.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "files/FilesState.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

namespace profiletest {

// Profile parameter codes used here.
constexpr int32_t kPressureStatic = 12;
constexpr int32_t kTemperatureStatic = 16;
// Catalogue ids of the static pressure at a pipe's inlet and outlet.
constexpr int16_t kInletPressureId = 8;
constexpr int16_t kOutletPressureId = 9;

class ProfileTest : public workspacetest::WorkspaceTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    ProfileTest() {
        // The forms' unit lists fill from the families of the model they are handed.
        Units::BuildUnitFamilies(model.ModelUnits());
        for (int16_t j = 1; j <= 4; ++j) addJct(j, 0, 0);
    }

    // The run the profiles show: the document's for the test's length.
    SOLVMOD::RunState run;
    ShowDocumentRun shown{run};

    // A pipe from junction `from` to junction `to`, `feet` long, with `sections` computing sections whose records
    // hold the static pressure 100 - s psia and temperature 500 + s deg. R at point s.
    int16_t pipeOf(int16_t number, int16_t from, int16_t to, float feet, int32_t sections) {
        const int16_t index = addPipe(number, {{0, 0}, {100, 0}});
        CPipe& p = pipe(index);
        p.LengthUnits("feet");
        p.AddLengthSegment(feet, 0);
        p.UpstreamJctIndex = from;
        p.DownstreamJctIndex = to;
        p.NumCompSections = sections;
        auto& all = run.flow().PipeSectionResults;
        if (all.size() <= static_cast<size_t>(index)) all.resize(static_cast<size_t>(index) + 1);
        auto& records = all[static_cast<size_t>(index)];
        records.assign(static_cast<size_t>(sections) + 1, {});
        for (int32_t s = 0; s <= sections; ++s) {
            records[static_cast<size_t>(s)].Length = feet * static_cast<float>(s) / static_cast<float>(sections);
            records[static_cast<size_t>(s)].PressureStatic = 100.0f - static_cast<float>(s);
            records[static_cast<size_t>(s)].TemperatureStatic = 500.0f + static_cast<float>(s);
        }
        return index;
    }

    // A path entering its pipes at the given junctions (one more junction than pipes).
    static void fillPath(cFlowPath& path, const std::vector<int16_t>& pipes, const std::vector<int16_t>& jcts,
                         int16_t common = 0) {
        path.Clear();
        for (int16_t j : jcts) path.AddJct(OpenModel(), j);
        for (int16_t p : pipes) path.AddPipe(OpenModel(), p);
        path.PipeTagCommon(OpenModel(), common);
    }

    // One plot per path (1 to n) and a graph sized for them.
    void plotPaths(cGraphTransient& g, platform::graph::GraphControl& graph, int16_t plots, int16_t PlotType,
                   bool maxLimit = false, bool minLimit = false) {
        g.NumProfilePlots(plots);
        for (int16_t i = 1; i <= plots; ++i) g.ProfileFlowPathIndexForPlot(i, i <= g.NumProfileFlowPaths() ? i : 0);
        g.NumProfilePoints = g.GetMaxPointsInAnyProfileFlowPath(model);
        graph.NumSets(plots);
        graph.NumPoints(std::max(g.NumProfilePoints, 1));
        g.PlotProfile(model, graph, file, PlotType, 0, 0, maxLimit, minLimit, true);
    }

    static std::vector<double> xsOf(platform::graph::GraphControl& graph, int set) {
        std::vector<double> xs;
        graph.ThisSet(set);
        for (int p = 1; p <= graph.NumPoints(); ++p) {
            graph.ThisPoint(p);
            xs.push_back(graph.PointHidden() ? -1.0 : graph.XPosData());
        }
        return xs;
    }
    static std::vector<double> ysOf(platform::graph::GraphControl& graph, int set) {
        std::vector<double> ys;
        graph.ThisSet(set);
        for (int p = 1; p <= graph.NumPoints(); ++p) {
            graph.ThisPoint(p);
            ys.push_back(graph.PointHidden() ? -1e9 : graph.GraphData());
        }
        return ys;
    }

    CTransientOutput file;
};

TEST_F(ProfileTest, GaugePressureShowsZeroAbsoluteAsMinusTheAtmosphere) {
    cGraphTransient g;
    g.SetupGraph(kPressureStatic, "feet", "psig");
    // Standard atmosphere, 101.325 kPa = 14.69595 psia.
    EXPECT_NEAR(g.OffsetY() + g.FactorY() * 0.0, -14.69595, 2e-3);
    EXPECT_NEAR(g.FactorY(), 1.0, 1e-6);
    g.SetupGraph(kPressureStatic, "feet", "kPa");
    EXPECT_NEAR(g.FactorY(), 6.894757, 1e-4);
    EXPECT_EQ(g.OffsetY(), 0.0);
}

TEST_F(ProfileTest, TemperatureAndLengthScales) {
    cGraphTransient g;
    // deg. C = (deg. R - 491.67) * 5 / 9.
    g.SetupGraph(kTemperatureStatic, "meters", "deg. C");
    EXPECT_NEAR(g.FactorY(), 5.0 / 9.0, 1e-6);
    EXPECT_NEAR(g.OffsetY() + g.FactorY() * 671.67, 100.0, 1e-3);
    EXPECT_NEAR(g.FactorX(), 0.3048, 1e-6);
    g.SetupGraph(kTemperatureStatic, "feet", "deg. F");
    EXPECT_NEAR(g.OffsetY() + g.FactorY() * 491.67, 32.0, 1e-3);
}

TEST_F(ProfileTest, GroupPathsEndingInOneCommonPipeMeetThere) {
    pipeOf(1, 1, 2, 100, 2);
    pipeOf(2, 3, 2, 300, 2);
    pipeOf(3, 2, 4, 200, 2);
    cGraphTransient g;
    g.AddProfileFlowPath();
    g.AddProfileFlowPath();
    fillPath(*g.ProfileFlowPaths(1), {1, 3}, {1, 2, 4}, 3);
    fillPath(*g.ProfileFlowPaths(2), {2, 3}, {3, 2, 4}, 3);
    ASSERT_FLOAT_EQ(g.ProfileFlowPaths(1)->PathLengthFeet(), 300.0f);
    ASSERT_FLOAT_EQ(g.ProfileFlowPaths(2)->PathLengthFeet(), 500.0f);
    g.NumProfilePlots(2);
    g.ProfileFlowPathIndexForPlot(1, 1);
    g.ProfileFlowPathIndexForPlot(2, 2);
    g.SetupProfileOffsets();
    EXPECT_FLOAT_EQ(g.ProfileFlowPaths(1)->FlowPathLengthFeetOffSet, 200.0f);
    EXPECT_FLOAT_EQ(g.ProfileFlowPaths(2)->FlowPathLengthFeetOffSet, 0.0f);

    // Starting in the common pipe instead: no alignment.
    fillPath(*g.ProfileFlowPaths(1), {3, 1}, {4, 2, 1}, 3);
    fillPath(*g.ProfileFlowPaths(2), {3, 2}, {4, 2, 3}, 3);
    g.SetupProfileOffsets();
    EXPECT_FLOAT_EQ(g.ProfileFlowPaths(1)->FlowPathLengthFeetOffSet, 0.0f);
    EXPECT_FLOAT_EQ(g.ProfileFlowPaths(2)->FlowPathLengthFeetOffSet, 0.0f);
}

TEST_F(ProfileTest, SectionsGiveOnePointMoreAndReversedPipesRunBackwards) {
    pipeOf(1, 1, 2, 100, 10);
    pipeOf(2, 3, 2, 50, 5);  // drawn from 2 to 3: entered at its outlet
    cGraphTransient g;
    g.AddProfileFlowPath();
    fillPath(*g.ProfileFlowPaths(1), {1, 2}, {1, 2, 3});
    g.SetupGraph(kPressureStatic, "feet", "psia");
    platform::graph::GraphControl graph;
    g.NumProfilePlots(1);
    g.ProfileFlowPathIndexForPlot(1, 1);
    EXPECT_EQ(g.GetMaxPointsInAnyProfileFlowPath(model), 11 + 6);
    // The path's pipes are those of the model asked about: a model without them gives no point.
    testsupport::ModelOfItsOwn beside;
    EXPECT_EQ(g.GetMaxPointsInAnyProfileFlowPath(beside.model), 0);
    plotPaths(g, graph, 1, cGraphTransient::kSteadyState);

    const std::vector<double> xs = xsOf(graph, 1);
    const std::vector<double> ys = ysOf(graph, 1);
    ASSERT_EQ(xs.size(), 17u);
    for (int s = 0; s <= 10; ++s) {
        EXPECT_NEAR(xs[static_cast<size_t>(s)], 10.0 * s, 1e-4) << s;
        EXPECT_NEAR(ys[static_cast<size_t>(s)], 100.0 - s, 1e-4) << s;
    }
    // Pipe 2 from its outlet: its section 5 first, at the running x; its inlet at the path's end.
    for (int s = 0; s <= 5; ++s) {
        EXPECT_NEAR(xs[static_cast<size_t>(11 + s)], 100.0 + 10.0 * s, 1e-4) << s;
        EXPECT_NEAR(ys[static_cast<size_t>(11 + s)], 100.0 - (5 - s), 1e-4) << s;
    }
}

TEST_F(ProfileTest, PointsTheSolutionNeverReachedStayMissing) {
    const int16_t index = pipeOf(1, 1, 2, 100, 10);
    // As the lumped methods record a pipe: its two ends only.
    auto& records = run.flow().PipeSectionResults[static_cast<size_t>(index)];
    for (size_t s = 1; s < 10; ++s) records[s] = SOLVMOD::PipeSectionRecord{};
    cGraphTransient g;
    g.AddProfileFlowPath();
    fillPath(*g.ProfileFlowPaths(1), {1}, {1, 2});
    g.SetupGraph(kPressureStatic, "feet", "psia");
    platform::graph::GraphControl graph;
    plotPaths(g, graph, 1, cGraphTransient::kSteadyState);
    const std::vector<double> xs = xsOf(graph, 1), ys = ysOf(graph, 1);
    ASSERT_EQ(xs.size(), 11u);
    EXPECT_NEAR(ys[0], 100.0, 1e-4);
    EXPECT_NEAR(xs[10], 100.0, 1e-4);
    EXPECT_NEAR(ys[10], 90.0, 1e-4);
    for (size_t s = 1; s < 10; ++s) EXPECT_EQ(xs[s], -1.0) << s;
}

// The profile is the document's run's: another run that exists beside it shows only while it is the document's.
TEST_F(ProfileTest, TheProfileIsTheDocumentsRunWhileAnotherExists) {
    const int16_t index = pipeOf(1, 1, 2, 100, 2);
    SOLVMOD::RunState other;
    other.flow().PipeSectionResults = run.flow().PipeSectionResults;
    for (SOLVMOD::PipeSectionRecord& r : other.flow().PipeSectionResults[static_cast<size_t>(index)]) r.PressureStatic = 10.0f;
    cGraphTransient g;
    g.AddProfileFlowPath();
    fillPath(*g.ProfileFlowPaths(1), {1}, {1, 2});
    g.SetupGraph(kPressureStatic, "feet", "psia");
    const auto plotted = [&] {
        platform::graph::GraphControl graph;
        plotPaths(g, graph, 1, cGraphTransient::kSteadyState);
        return ysOf(graph, 1);
    };
    EXPECT_EQ(plotted(), (std::vector<double>{100.0, 99.0, 98.0}));
    {
        ShowDocumentRun shownOther{other};
        EXPECT_EQ(plotted(), (std::vector<double>{10.0, 10.0, 10.0}));
    }
    EXPECT_EQ(plotted(), (std::vector<double>{100.0, 99.0, 98.0}));
}

TEST_F(ProfileTest, WithoutAResultsFileTheRunProfilesAreEmpty) {
    pipeOf(1, 1, 2, 100, 4);
    cGraphTransient g;
    g.AddProfileFlowPath();
    fillPath(*g.ProfileFlowPaths(1), {1}, {1, 2});
    g.SetupGraph(kPressureStatic, "feet", "psia");
    for (int16_t type : {cGraphTransient::kMaximumAndMinimum, cGraphTransient::kMaximum, cGraphTransient::kAtStep}) {
        platform::graph::GraphControl graph;
        plotPaths(g, graph, 1, type);
        const std::vector<double> xs = xsOf(graph, 1);
        // Only the inner sections of the step profile come from the current solution.
        for (size_t k : {size_t{0}, size_t{4}}) EXPECT_EQ(xs[k], -1.0) << type << " " << k;
        EXPECT_EQ(xs[2] >= 0, type == cGraphTransient::kAtStep) << type;
    }
}

TEST_F(ProfileTest, ReducedPointsDrawEverySkipDataThPoint) {
    pipeOf(1, 1, 2, 100, 10);
    cGraphTransient g;
    g.AddProfileFlowPath();
    fillPath(*g.ProfileFlowPaths(1), {1}, {1, 2});
    g.SetupGraph(kPressureStatic, "feet", "psia");
    g.NumProfilePlots(1);
    g.ProfileFlowPathIndexForPlot(1, 1);
    g.SkipData = 2;
    platform::graph::GraphControl graph;
    graph.NumSets(1);
    graph.NumPoints(6);
    g.PlotProfile(model, graph, file, cGraphTransient::kSteadyState, 0, 0, false, false, true);
    const std::vector<double> xs = xsOf(graph, 1), ys = ysOf(graph, 1);
    for (size_t p = 0; p < 6; ++p) {
        EXPECT_NEAR(xs[p], 20.0 * static_cast<double>(p), 1e-4) << p;
        EXPECT_NEAR(ys[p], 100.0 - 2.0 * static_cast<double>(p), 1e-4) << p;
    }
    // A later plot without FirstPlot changes only the y values of the points shown.
    run.flow().PipeSectionResults[1][4].PressureStatic = 50.0f;
    g.PlotProfile(model, graph, file, cGraphTransient::kSteadyState, 0, 0, false, false, false);
    EXPECT_NEAR(ysOf(graph, 1)[2], 50.0, 1e-4);
    EXPECT_NEAR(xsOf(graph, 1)[2], 40.0, 1e-4);
}

TEST_F(ProfileTest, DesignLimitsAreTwoMoreCurvesAlongTheFirstPath) {
    const int16_t first = pipeOf(1, 1, 2, 100, 2);
    pipeOf(2, 2, 3, 100, 2);
    pipe(first).AddDesignLimit(10, 2, 90.0f, "psia");  // static pressure maximum
    pipe(first).AddDesignLimit(10, 1, 50.0f, "psia");  // and minimum
    cGraphTransient g;
    g.AddProfileFlowPath();
    fillPath(*g.ProfileFlowPaths(0), {1, 2}, {1, 2, 3});
    fillPath(*g.ProfileFlowPaths(1), {1, 2}, {1, 2, 3});
    g.SetupGraph(kPressureStatic, "feet", "psia");
    platform::graph::GraphControl graph;
    g.NumStaticPlots = 2;
    g.NumProfilePlots(3);
    g.ProfileFlowPathIndexForPlot(1, 1);
    g.ProfileFlowPathIndexForPlot(2, 0);
    g.ProfileFlowPathIndexForPlot(3, 0);
    g.NumProfilePoints = g.GetMaxPointsInAnyProfileFlowPath(model);
    ASSERT_EQ(g.NumProfilePoints, 6);
    graph.NumSets(3);
    graph.NumPoints(6);
    g.PlotProfile(model, graph, file, cGraphTransient::kSteadyState, 0, 0, true, true, true);

    // Set 1 the maximum limit, set 2 the minimum, set 3 the profile; pipe 2 has no limit.
    const std::vector<double> maxY = ysOf(graph, 1), minY = ysOf(graph, 2), profile = ysOf(graph, 3);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(maxY[k], 90.0, 1e-3);
        EXPECT_NEAR(minY[k], 50.0, 1e-3);
    }
    for (size_t k = 3; k < 6; ++k) {
        EXPECT_EQ(maxY[k], -1e9);
        EXPECT_EQ(minY[k], -1e9);
    }
    EXPECT_NEAR(profile[0], 100.0, 1e-4);
    EXPECT_EQ(xsOf(graph, 1)[2], xsOf(graph, 3)[2]);
    EXPECT_EQ(g.ProfileFlowPathIndexForPlot(2), -1);
    EXPECT_EQ(g.ProfileFlowPathIndexForPlot(3), -1);
}

// A run whose pipe pressures rise and fall from one saved step to the next.
class SwingingRun : public resultstest::FakeRun {
public:
    SwingingRun() : FakeRun(true) {
        archive[0][kInletPressureId] = 1;
        archive[0][kOutletPressureId] = 1;
    }
    std::vector<double> Values(const SOLVMOD::NetworkRun& from, SOLVMOD::TransientObjectType table, int16_t id,
                               const std::vector<int32_t>& indexes) override {
        std::vector<double> values = FakeRun::Values(from, table, id, indexes);
        if (table == SOLVMOD::TransientObjectType::Pipe && (id == kInletPressureId || id == kOutletPressureId)) {
            static constexpr double kSwing[] = {50, 80, 20, 60, 95};
            for (size_t i = 0; i < values.size(); ++i)
                values[i] = kSwing[dataSet % 5] + 10.0 * static_cast<double>(i) + (id == kOutletPressureId ? 1 : 0);
        }
        return values;
    }
};

TEST_F(ProfileTest, MaximumAndMinimumOverTheRunStandAtThePipeEnds) {
    testsupport::TempFolder folder{"stravo-profile"};
    const std::string savedPath = OpenModel().Document().ModelFilePath;
    OpenModel().Document().ModelFilePath = (folder.path() / "model.sfm").string();
    model.Files().TransientControl = TransientControlRecord{};
    SwingingRun fake;
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    ASSERT_EQ(file.CreateAndOpenFile(fake.solved()), 0);
    for (int32_t step = 0; step <= fake.run.TotalSteps; step += fake.run.Frequency) {
        ASSERT_EQ(file.WriteCurrentOutput(fake.solved()), 0);
        ++fake.dataSet;
    }
    ASSERT_EQ(file.WriteCurrentOutput(fake.solved()), 0);
    file.CloseFile(false);
    file.OpenFile(OpenModel(), false, 0, true);
    ASSERT_EQ(file.FileIsOpen, -1);

    // The expected extremes, read value by value at every saved step of the run.
    auto extreme = [&](int16_t pipeNumber, int16_t id, bool maximum) {
        const int16_t index = file.GetObjIndexFromTag(0, pipeNumber);
        float best = file.GetSingleValue(0, index, id, 0, 0, "", true, 0);
        for (int32_t step = file.Frequency(); step <= file.NumTimeSteps(); step += file.Frequency()) {
            const float v = file.GetSingleValue(0, index, id, 0, step, "", true, 0);
            best = maximum ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };

    pipeOf(1, 1, 2, 100, 4);
    pipeOf(2, 3, 2, 100, 4);  // entered at its outlet
    pipeOf(7, 3, 4, 100, 4);  // not in the results file
    cGraphTransient g;
    g.AddProfileFlowPath();
    fillPath(*g.ProfileFlowPaths(1), {1, 2, 7}, {1, 2, 3, 4});
    g.SetupGraph(kPressureStatic, "feet", "psia");
    platform::graph::GraphControl graph;
    g.NumProfilePlots(2);
    g.ProfileFlowPathIndexForPlot(1, 1);
    g.ProfileFlowPathIndexForPlot(2, 1);
    graph.NumSets(2);
    graph.NumPoints(g.GetMaxPointsInAnyProfileFlowPath(model));
    g.PlotProfile(model, graph, file, cGraphTransient::kMaximumAndMinimum, 0, 0, false, false, true);
    const std::vector<double> maxY = ysOf(graph, 1), minY = ysOf(graph, 2), maxX = xsOf(graph, 1);
    ASSERT_EQ(maxY.size(), 15u);
    EXPECT_NEAR(maxY[0], extreme(1, kInletPressureId, true), 1e-4);
    EXPECT_NEAR(maxY[4], extreme(1, kOutletPressureId, true), 1e-4);
    EXPECT_NEAR(minY[0], extreme(1, kInletPressureId, false), 1e-4);
    EXPECT_NEAR(minY[4], extreme(1, kOutletPressureId, false), 1e-4);
    EXPECT_NEAR(maxX[4], 100.0, 1e-4);
    // Inner sections have no file values.
    EXPECT_EQ(maxY[2], -1e9);
    // Pipe 2 reversed: its outlet first, at x 100.
    EXPECT_NEAR(maxY[5], extreme(2, kOutletPressureId, true), 1e-4);
    EXPECT_NEAR(maxX[5], 100.0, 1e-4);
    EXPECT_NEAR(minY[9], extreme(2, kInletPressureId, false), 1e-4);
    // A pipe without file values shows no point.
    for (size_t k = 10; k < 15; ++k) EXPECT_EQ(maxY[k], -1e9) << k;
    // The run's swing is seen: the maximum is not the last step's value.
    EXPECT_GT(maxY[0], minY[0]);

    // At one saved step: the ends from the file, the inner sections from the current solution.
    graph.NumSets(1);
    g.NumProfilePlots(1);
    g.ProfileFlowPathIndexForPlot(1, 1);
    g.PlotProfile(model, graph, file, cGraphTransient::kAtStep, 0, 6, false, false, true);
    const int16_t index = file.GetObjIndexFromTag(0, 1);
    const std::vector<double> stepY = ysOf(graph, 1);
    EXPECT_NEAR(stepY[0], file.GetSingleValue(0, index, kInletPressureId, 0, 6, "", true, 0), 1e-4);
    EXPECT_NEAR(stepY[4], file.GetSingleValue(0, index, kOutletPressureId, 0, 6, "", true, 0), 1e-4);
    EXPECT_NEAR(stepY[2], 98.0, 1e-4);

    file.CloseFile(true);
    OpenModel().Document().ModelFilePath = savedPath;
}

}  // namespace profiletest
