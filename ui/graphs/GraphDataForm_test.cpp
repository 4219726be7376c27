#include "ui/graphs/GraphDataForm.h"

#include <gtest/gtest.h>

#include "foundation/Version.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "files/ModelFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "foundation/controls/CommonControls.h"
#include "files/OutputControl.h"
#include "files/settings/OptionSections.h"
#include "files/OutputParamCatalogue.h"
#include "files/OutputParameters.h"
#include "fluids/dialogs/NameForm.h"
#include "model/junctions/JctRunSettings.h"
#include "ui/graphs/GraphsState.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/graph/GraphControl.h"
#include "platform/ui/TestScript.h"
#include "solver/flow/FlowSolverData.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/valves/CJctValve.h"
#include "ui/graphs/CompressorCurve.h"
#include "ui/graphs/SystemCurve.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "units/controls/UnitLists.h"
#include "ui/graphs/cGraphTransient.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "document/DocumentRun.h"
#include "document/ModelPieces.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"

namespace graphdatatest {

using platform::ui::TestScript;

// These codes decide which tabs the window offers. In the tests below a kCompressorType junction
// makes tab 0 visible, while a kTankType or kAssignedFlowType junction with a single pipe makes
// tab 1 visible.
constexpr int16_t kTankType = 2, kAssignedFlowType = 3, kCompressorType = 17;

// Holds the open model, a run with its results, and helpers that add junctions and pipes. The
// usual order in a test is junctions, pipes, form, Show, because the form fills its lists from the
// model as it stands by then.
class GraphDataTest : public workspacetest::WorkspaceTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Runs before a derived fixture's constructor adds its network, so the unit families and the
    // output parameters stand before a form is made. The graph sets are cleared here as well as in
    // the destructor, so a test starts with none whatever ran before it.
    GraphDataTest() {
        // The forms' unit lists fill from the families of the model they are handed.
        Units::BuildUnitFamilies(model.ModelUnits());
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        GraphsState().GraphSets.ClearAllSets();
    }
    // The analysis type, the graph sets and the transient graph outlive the fixture. Some tests
    // switch to extended time analysis or fill flow paths, and without this reset the next test
    // would open its window on those leftovers.
    ~GraphDataTest() override {
        model.Files().AnalysisType = kSteadyStateAnalysis;
        GraphsState().GraphSets.ClearAllSets();
        GraphsState().TransientGraph = cGraphTransient{};
    }

    // A pipe from junction number `from` to `to` carrying `flow`, `feet` long, whose sections hold the static
    // pressure 100 - s psia at point s.
    int16_t pipeOf(int16_t number, int16_t from, int16_t to, double flow, float feet = 100, int32_t sections = 2) {
        // The pipe is stored under the index addPipe returns, which follows the order of adding
        // and starts at 1; it isn't the pipe number. Added first, pipe 10 is therefore pipe(1) in
        // the tests, and the run's results below are filed under that index.
        const int16_t index = addPipe(number, {{0, 0}, {100, 0}});
        CPipe& p = pipe(index);
        p.LengthUnits("feet");
        p.AddLengthSegment(feet, 0);
        p.UpstreamJctLabel = from;
        p.DownstreamJctLabel = to;
        // The junction indices are looked up by number, so the junctions have to be added before
        // the pipe that joins them.
        p.UpstreamJctIndex = WORKMOD::JctIndexByNumberIn(model.JunctionList(), from);
        p.DownstreamJctIndex = WORKMOD::JctIndexByNumberIn(model.JunctionList(), to);
        p.OutputFlowPipe = flow;
        p.NumCompSections = sections;
        // The flow is written to the run as well as to the pipe, so both agree. The vector grows
        // when the index lies beyond its end and isn't shrunk: for the first pipe, index 1, it
        // becomes two long and slot 0 stays unused.
        auto& solved = run.flow().Pipes;
        if (solved.size() <= static_cast<size_t>(index)) solved.resize(static_cast<size_t>(index) + 1);
        solved[static_cast<size_t>(index)].Number = number;
        solved[static_cast<size_t>(index)].OutputFlowPipe = flow;
        auto& all = run.flow().PipeSectionResults;
        if (all.size() <= static_cast<size_t>(index)) all.resize(static_cast<size_t>(index) + 1);
        // This reference is taken after the resize above, since growing the outer vector can move
        // its elements and would leave an earlier reference dangling.
        auto& records = all[static_cast<size_t>(index)];
        // A pipe of n sections has n + 1 points, one at each section boundary. With 100 feet and 2
        // sections the loop writes lengths 0, 50 and 100 with pressures 100, 99 and 98. The
        // section count divides the length, so it must be at least 1.
        records.assign(static_cast<size_t>(sections) + 1, {});
        for (int32_t s = 0; s <= sections; ++s) {
            records[static_cast<size_t>(s)].Length = feet * static_cast<float>(s) / static_cast<float>(sections);
            records[static_cast<size_t>(s)].PressureStatic = 100.0f - static_cast<float>(s);
        }
        return index;
    }
    // Junctions get their indices in the order listed, over all calls of a test, so the index can
    // differ from the number. They all stand at the same spot, because these tests look at how the
    // network is joined and not at where it is drawn.
    void jcts(std::initializer_list<int16_t> numbers, int16_t type = 0) {
        for (int16_t n : numbers) addJct(n, 0, 0, type);
    }
    // The x and y of the first set's points the graph shows.
    static std::pair<std::vector<double>, std::vector<double>> shownPoints(platform::graph::GraphControl& graph) {
        // The graph is read through a cursor: ThisSet and ThisPoint choose a place counted from 1,
        // and the other calls answer for that place. The call leaves the cursor on the last point,
        // so a caller that reads on must choose its own set and point again.
        graph.ThisSet(1);
        std::vector<double> xs, ys;
        for (int p = 1; p <= graph.NumPoints(); ++p) {
            graph.ThisPoint(p);
            // NumPoints also counts points the graph holds but doesn't draw, so hidden ones are
            // skipped; otherwise the sizes compared by the callers would be too large.
            if (graph.PointHidden()) continue;
            xs.push_back(graph.XPosData());
            ys.push_back(graph.GraphData());
        }
        return {xs, ys};
    }

    // The run the window shows: the document's for the test's length.
    SOLVMOD::OpenModelRun run;
    // Declared after run because it is built from it: members are constructed in the order of
    // declaration and destroyed in reverse, so the run is there for as long as it is shown.
    ShowDocumentRun shown{run};
};

// --- ordering a chain of pipes ---

TEST_F(GraphDataTest, OnePipeIsAPathInFlowDirection) {
    // One pipe already makes a full path of two junctions. With a flow of 5 the junctions come out
    // as 1, 2, the drawn direction; with -5 the same pipe gives 2, 1.
    jcts({1, 2});
    pipeOf(10, 1, 2, 5.0);
    auto path = GRAPHICS::CheckFlowPathContinuity(OpenModel(), {10});
    EXPECT_EQ(path.Message, "");
    EXPECT_EQ(path.Pipes, (std::vector<int16_t>{10}));
    EXPECT_EQ(path.Jcts, (std::vector<int16_t>{1, 2}));
    // Against its drawn direction the junctions follow the flow.
    pipe(1).OutputFlowPipe = -5.0;
    path = GRAPHICS::CheckFlowPathContinuity(OpenModel(), {10});
    EXPECT_EQ(path.Jcts, (std::vector<int16_t>{2, 1}));
    // An empty selection is reported through Message, like other refusals, so a caller has to look
    // at Message before it uses Pipes or Jcts.
    EXPECT_EQ(GRAPHICS::CheckFlowPathContinuity(OpenModel(), {}).Message, "No pipes in path.");
}

// The selection is handed over as 30, 20, 10, the reverse of the flow. Pipe 30 is drawn from 4 to
// 3 but carries -5, so its flow runs from 3 to 4 and it belongs last. The result starts at
// junction 1, which has one pipe and sends flow into the chain.
TEST_F(GraphDataTest, PathGivenAgainstTheFlowIsOrderedFromTheInlet) {
    jcts({1, 2, 3, 4});
    pipeOf(10, 1, 2, 5.0);
    pipeOf(20, 2, 3, 5.0);
    pipeOf(30, 4, 3, -5.0);  // drawn backwards, flowing 3 -> 4
    const auto path = GRAPHICS::CheckFlowPathContinuity(OpenModel(), {30, 20, 10});
    EXPECT_EQ(path.Message, "");
    EXPECT_EQ(path.Pipes, (std::vector<int16_t>{10, 20, 30}));
    EXPECT_EQ(path.Jcts, (std::vector<int16_t>{1, 2, 3, 4}));
}

// Two ways a selection can fail. In the first, junction 2 joins all three pipes, which is a
// branch. In the second, junctions 1, 3, 5 and 6 each touch one chosen pipe, so there are four
// ends instead of two; pipe 40 owns two of them, which is why the message lists it twice.
TEST_F(GraphDataTest, BrokenChainsAreRefusedWithTheirPipes) {
    jcts({1, 2, 3, 4, 5, 6});
    pipeOf(10, 1, 2, 1.0);
    pipeOf(20, 2, 3, 1.0);
    pipeOf(30, 2, 4, 1.0);
    pipeOf(40, 5, 6, 1.0);
    struct Case {
        std::vector<int16_t> pipes;
        std::string message;
    } cases[] = {
        {{10, 20, 30},
         "The selected pipes do not form a continuous path. Pipes 10, 20, 30 all have 2 as a connecting junction. "
         "To be continuous, at most 2 pipes should be connected to a junction."},
        {{10, 20, 40},
         "The selected pipes do not form a continuous path. Pipes 10, 20, 40, 40 all are connected to junctions "
         "that end a path. To be continuous, only 2 pipes should be connected junctions that end paths."},
    };
    for (const Case& c : cases) EXPECT_EQ(GRAPHICS::CheckFlowPathContinuity(OpenModel(), c.pipes).Message, c.message);
}

// In a loop each junction joins two pipes, so there is no end to start from. The tank at junction
// 2 serves as the start: pipe 20 leaves it, then 30 and 10 follow. Three pipes give four junction
// entries, because the tank stands both first and last.
TEST_F(GraphDataTest, LoopThroughATankStartsWithThePipeLeavingIt) {
    jcts({1, 3});
    jcts({2}, kTankType);
    pipeOf(10, 1, 2, 4.0);  // into the tank
    pipeOf(20, 2, 3, 4.0);  // out of the tank
    pipeOf(30, 3, 1, 4.0);
    const auto path = GRAPHICS::CheckFlowPathContinuity(OpenModel(), {10, 20, 30});
    EXPECT_EQ(path.Message, "");
    EXPECT_EQ(path.Pipes, (std::vector<int16_t>{20, 30, 10}));
    EXPECT_EQ(path.Jcts, (std::vector<int16_t>{2, 3, 1, 2}));
}

// The pipes join at junction 2, but 10 flows from 1 to 2 and 20, carrying -2, flows from 3 to 2.
// The chain is continuous, yet neither end can be called the inlet, so it is refused with a
// message that names the two end pipes.
TEST_F(GraphDataTest, FlowEnteringOrLeavingAtBothEndsIsRefused) {
    jcts({1, 2, 3});
    pipeOf(10, 1, 2, 2.0);
    pipeOf(20, 2, 3, -2.0);  // flow 3 -> 2: both ends feed junction 2
    EXPECT_EQ(GRAPHICS::CheckFlowPathContinuity(OpenModel(), {10, 20}).Message,
              "The selected pipes form a continuous path, but the flow apparently is inward at both ends (Pipes 10 "
              "and 20). The proper flow direction cannot be resolved so the graph cannot be created.");
    // Reversing both flows gives the mirrored case: 10 now runs from 2 to 1 and 20 from 2 to 3, so
    // flow leaves at both ends.
    pipe(1).OutputFlowPipe = -2.0;
    pipe(2).OutputFlowPipe = 2.0;
    EXPECT_EQ(GRAPHICS::CheckFlowPathContinuity(OpenModel(), {10, 20}).Message,
              "The selected pipes form a continuous path, but the flow apparently is outward at both ends (Pipes 10 "
              "and 20). The proper flow direction cannot be resolved so the graph cannot be created.");
}

// With 4 as the second argument, 32000 still gives 1 and 40000 gives 2; with 10, 20000 is enough
// for 2, so both arguments count. Zero input gives 1 and not 0, which keeps the result usable as a
// step through points.
TEST(GraphDataSkip, SkipFactorKeepsPlotsWithinTheirPoints) {
    EXPECT_EQ(GRAPHICS::ProfileSkipFactor(40000, 4), 2);
    EXPECT_EQ(GRAPHICS::ProfileSkipFactor(20000, 10), 2);
    EXPECT_EQ(GRAPHICS::ProfileSkipFactor(32000, 4), 1);
    EXPECT_EQ(GRAPHICS::ProfileSkipFactor(0, 0), 1);
}

// --- the window ---

TEST_F(GraphDataTest, WindowOpensOnTheProfileTabWithoutCompressors) {
    // Junction 2 is an assigned flow junction with a single pipe, which is enough for the system
    // curve tab to be visible, and there is no compressor, so tab 0 is hidden. The window still
    // opens on the profile tab, not on the first visible one.
    jcts({1});
    jcts({2}, kAssignedFlowType);
    pipeOf(10, 1, 2, 1.0);
    platform::graph::GraphControl graph;
    GraphDataForm form(model, graph);
    form.Show();
    EXPECT_EQ(form.caption(), "Select Graph Data");
    EXPECT_FALSE(form.TAB_Specs.tab(0).visible);
    EXPECT_TRUE(form.TAB_Specs.tab(1).visible);
    EXPECT_EQ(form.TAB_Specs.currentTab(), 2);
    EXPECT_EQ(form.CurrentGraphType, 2);
    // A steady-only model plots the current solution.
    EXPECT_TRUE(form.OPT_ParameterProfile[5].value());
    // Without a run over time there is no time step to choose from, so option 0 is disabled and
    // option 5 is the one set.
    EXPECT_FALSE(form.OPT_ParameterProfile[0].enabled());
    Version::SetVersionInfo();
    form.BTN_Info.user().click();
    EXPECT_EQ(answers->lastMessage(), GraphDataForm::kInfoTexts[2]);
    // Its messages are the program's, titled as all of them are.
    EXPECT_EQ(answers->messages.back().title, "Corvane Stravo");
}

// The counterpart of the test above: a compressor between two plain junctions brings tab 0 into
// view and makes it the opening tab, while tab 1 disappears because neither end is a boundary
// junction.
TEST_F(GraphDataTest, CompressorShowsTheCurveTabAndExtendedTimeMaximumAndMinimum) {
    jcts({1, 3});
    jcts({2}, kCompressorType);
    pipeOf(10, 1, 2, 1.0);
    pipeOf(20, 2, 3, 1.0);
    // The analysis type is set before the form is made and shown, so that the profile options open
    // in the state for extended time: option 0 is chosen and option 4 can be used. The fixture's
    // destructor puts the type back.
    model.Files().AnalysisType = kExtendedTimeAnalysis;
    platform::graph::GraphControl graph;
    GraphDataForm form(model, graph);
    form.Show();
    EXPECT_TRUE(form.TAB_Specs.tab(0).visible);
    EXPECT_FALSE(form.TAB_Specs.tab(1).visible);  // no one-pipe boundary junction
    EXPECT_EQ(form.TAB_Specs.currentTab(), 0);
    EXPECT_TRUE(form.OPT_ParameterProfile[0].value());
    EXPECT_TRUE(form.OPT_ParameterProfile[4].enabled());
}

// Two pipes in line, 10 with 100 feet and two sections, then 20 with 50 feet and one section, both
// flowing from junction 1 towards 3. In the pipe list row 0 is pipe 10 and row 1 is pipe 20.
class ProfileWindow : public GraphDataTest {
protected:
    ProfileWindow() {
        jcts({1, 2, 3});
        pipeOf(10, 1, 2, 3.0, 100, 2);
        pipeOf(20, 2, 3, 3.0, 50, 1);
    }
    // The section pressures were written in psia, so choosing that unit lets the tests compare
    // plotted values with the records without a conversion. The parameter is chosen before the
    // unit that goes with it.
    void choosePressure(GraphDataForm& form) {
        form.LST_ParametersProfile.user().choose("Pressure Static");
        form.CMB_YUnits[2].user().choose("psia");
    }
    platform::graph::GraphControl graph;
};

// Follows a successful plot from the selection to the points. The pipes are clicked in the order
// 20, 10, and the plot must still run from pipe 10 to pipe 20, because the path is ordered by flow
// and not by clicks.
TEST_F(ProfileWindow, ShowPlotsTheSteadyProfileAlongThePath) {
    GraphDataForm form(model, graph);
    platform::ui::Form graphWindow("GraphForm", "Graph Results");
    platform::ui::Label directions(&graphWindow, "LBL_Directions");
    directions.setVisible(true);
    // The form holds a plain pointer to this label and hides the label once a graph is drawn. The
    // label belongs to graphWindow, and the form is done with it when the test ends.
    form.GraphDirections = &directions;
    form.Show();
    form.LST_PipesProfile.user().choose(1);
    form.LST_PipesProfile.user().choose(0);
    choosePressure(form);
    form.CMB_XUnits[2].user().choose("feet");
    form.BTN_Show.user().click();
    // The window hides itself when the plot succeeds and stays open when it refuses, so visible()
    // tells the outcome. On failure the last message is printed, which usually names the cause.
    ASSERT_FALSE(form.visible()) << answers->lastMessage();
    EXPECT_FALSE(directions.visible()) << "a graph is shown";
    // Pipe 10: 0, 50, 100 ft at 100, 99, 98 psia; pipe 20 continues at 100 ft and ends at 150 ft, 99 psia.
    ASSERT_EQ(graph.NumSets(), 1);
    const auto [xs, ys] = shownPoints(graph);
    // Three points for pipe 10 and two for pipe 20 make five. The shared junction at 100 feet
    // appears twice, with 98 from the end of pipe 10 and 100 from the start of pipe 20, since each
    // pipe's records begin again at 100 psia.
    ASSERT_EQ(xs.size(), 5u);
    const double wantX[] = {0, 50, 100, 100, 150}, wantY[] = {100, 99, 98, 100, 99};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(xs[i], wantX[i], 1e-3) << i;
        EXPECT_NEAR(ys[i], wantY[i], 1e-3) << i;
    }
    // Flow path 0 holds the single path picked from the pipe list, and its name is built from the
    // first and last pipe. The paths of groups start at 1.
    EXPECT_EQ(GraphsState().TransientGraph.ProfileFlowPaths(0)->GroupName, "Pipe 10 - 20");
}

// The march places points of its own, more than the sections a pipe was set up with and unevenly spaced. Along
// pipes of 1,500 and 1,000 ft from a tank at 100 psia through a branch to a tank at 50 psia, the profile takes every
// marched point, and its last stands at the path's end with the outlet tank's pressure. The points' pressures follow
// the isothermal profile p(x) = sqrt(p_in^2 - (p_in^2 - p_out^2) x / L) of each pipe.
TEST_F(GraphDataTest, TheProfileFollowsEveryMarchedPointToTheOutletTanksPressure) {
    // The tanks are added first, so junction 3 gets an index before junction 2. This does no harm,
    // because pipeOf looks the ends up by number.
    jcts({1, 3}, kTankType);
    jcts({2});
    constexpr double kInlet = 100.0, kBranch = 73.9, kOutlet = 50.0;
    struct Pipe {
        int16_t number, from, to;
        float feet;
        double pIn, pOut;
        std::vector<float> marched;  // where the march recorded its points
    };
    // The marched points are uneven on purpose of the check, four for pipe 10 and five for pipe
    // 20. The outlet pressure of the first pipe equals the inlet pressure of the second, so the
    // expected curve has no step at the branch.
    const Pipe pipes[] = {{10, 1, 2, 1500.0f, kInlet, kBranch, {0.0f, 750.0f, 1428.0f, 1500.0f}},
                          {20, 2, 3, 1000.0f, kBranch, kOutlet, {0.0f, 418.7f, 800.0f, 930.0f, 1000.0f}}};
    // At x = 0 the root gives pIn and at x = feet it gives pOut. Halfway along pipe 10, at 750
    // feet, it gives sqrt(10000 - 4538.79 / 2), about 87.92 psia, which lies above the mean of the
    // two ends because the curve bends.
    const auto isothermal = [](const Pipe& p, double x) { return std::sqrt(p.pIn * p.pIn - (p.pIn * p.pIn - p.pOut * p.pOut) * x / p.feet); };
    std::vector<double> wantX, wantY;
    double along = 0.0;
    for (const Pipe& p : pipes) {
        // Set up with two sections: the march recorded more.
        const int16_t index = pipeOf(p.number, p.from, p.to, 3.0, p.feet, 2);
        // The records made by pipeOf are replaced, while the pipe's own NumCompSections stays 2. A
        // profile that counted on the section number would stop after three points and miss the
        // pipe's end. The reference is fetched anew for each pipe, after pipeOf may have moved the
        // results.
        auto& records = run.flow().PipeSectionResults[static_cast<size_t>(index)];
        records.assign(p.marched.size(), {});
        for (size_t k = 0; k < p.marched.size(); ++k) {
            records[k].Length = p.marched[k];
            records[k].PressureStatic = static_cast<float>(isothermal(p, p.marched[k]));
            // The graph's x runs along the whole path, while each record's Length starts at 0 for
            // its own pipe, so the length of the pipes before it is added. The point at 418.7 feet
            // of pipe 20 is expected at 1918.7.
            wantX.push_back(along + p.marched[k]);
            wantY.push_back(isothermal(p, p.marched[k]));
        }
        along += p.feet;
    }
    platform::graph::GraphControl graph;
    GraphDataForm form(model, graph);
    form.Show();
    form.LST_PipesProfile.user().choose(0);
    form.LST_PipesProfile.user().choose(1);
    form.LST_ParametersProfile.user().choose("Pressure Static");
    form.CMB_YUnits[2].user().choose("psia");
    form.CMB_XUnits[2].user().choose("feet");
    form.BTN_Show.user().click();
    ASSERT_FALSE(form.visible()) << answers->lastMessage();
    const auto [xs, ys] = shownPoints(graph);
    // Nine points are expected, 4 + 5. The sizes have to match before the loop compares by index,
    // so this check ends the test when they don't.
    ASSERT_EQ(xs.size(), wantX.size());
    // The records hold single precision and the expected values double precision, so both axes are
    // compared within a small tolerance and not for equality.
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], wantX[i], 0.01) << i;
        EXPECT_NEAR(ys[i], wantY[i], 1e-3) << i;
    }
    EXPECT_NEAR(xs.back(), 2500.0, 0.01);
    EXPECT_NEAR(ys.back(), kOutlet, 1e-3);
}

// The checks run in a fixed order, pipes first and then the parameter, and stop at the first that
// fails. A refusal leaves the window open, the directions label visible and the graph as it was.
TEST_F(ProfileWindow, IncompleteSelectionsKeepTheWindowAndTheGraph) {
    GraphDataForm form(model, graph);
    platform::ui::Form graphWindow("GraphForm", "Graph Results");
    platform::ui::Label directions(&graphWindow, "LBL_Directions");
    directions.setVisible(true);
    form.GraphDirections = &directions;
    form.Show();
    form.BTN_Show.user().click();
    EXPECT_EQ(answers->lastMessage(), "At least one pipe must be selected. Cannot produce graph.");
    form.LST_PipesProfile.user().choose(0);
    form.BTN_Show.user().click();
    EXPECT_EQ(answers->lastMessage(), "No parameters are specified. Cannot produce graph.");
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(directions.visible()) << "no graph was drawn";
    // The set count is compared with that of a newly made control, so the check doesn't depend on
    // how many sets an untouched control reports.
    EXPECT_EQ(graph.NumSets(), platform::graph::GraphControl{}.NumSets());
}

// Titles typed by the user survive a plot of the same selection. The first Show click writes a
// title, the test puts "Mine" in its place, and showing again without a change keeps it.
TEST_F(ProfileWindow, TitlesAreWrittenOnlyForANewSelection) {
    GraphDataForm form(model, graph);
    form.Show();
    form.LST_PipesProfile.user().choose(0);
    choosePressure(form);
    form.BTN_Show.user().click();
    ASSERT_FALSE(form.visible()) << answers->lastMessage();
    const std::string built = graph.GraphTitle;
    EXPECT_FALSE(built.empty());
    graph.GraphTitle = "Mine";
    form.Show();
    form.BTN_Show.user().click();
    EXPECT_EQ(graph.GraphTitle, "Mine");
    form.Show();
    // This click changes the selection, so the next plot writes its own title over "Mine". The
    // text equals the first one, as it doesn't depend on which pipes are in the path.
    form.LST_PipesProfile.user().choose(1);  // the path grows to 10 and 20
    form.BTN_Show.user().click();
    EXPECT_EQ(graph.GraphTitle, built);
}

// --- graph sets ---

void answerSetName(TestScript& script, const std::string& proposed, const std::string& typed) {
    // Queues the answer to the next name prompt. This has to happen before the click, because a
    // modal prompt runs inside the click and the test can't act until it closes. The strings are
    // captured by value, since the lambda runs after this function has returned and its arguments
    // are gone.
    script.onModal<NameForm>([proposed, typed](NameForm& prompt) {
        EXPECT_EQ(prompt.caption(), "Graph Set Name");
        EXPECT_EQ(prompt.TXT_Name.text(), proposed);
        prompt.TXT_Name.user().type(typed);
        prompt.BTN_OK.user().click();
    });
}

// The proposed number is the lowest that no set uses, not the count of sets plus one. Each step
// checks the proposal inside the prompt and then accepts it or types another name.
TEST_F(ProfileWindow, SaveSetAsProposesTheFirstFreeNumber) {
    GraphDataForm form(model, graph);
    form.Show();
    form.LST_PipesProfile.user().choose(0);
    choosePressure(form);
    TestScript script;
    answerSetName(script, "Set Number1", "Set Number1");
    form.BTN_SaveSetAs.user().click();
    answerSetName(script, "Set Number2", "Set Number2");
    form.BTN_SaveSetAs.user().click();
    // With sets 1 and 2 stored, removing 1 leaves one set, and the next proposal is 1 again. After
    // that both 1 and 2 are taken, so 3 is proposed. The third name is typed over as "Profile",
    // which leaves three sets in the end.
    GraphsState().GraphSets.RemoveSet("Set Number1");
    answerSetName(script, "Set Number1", "Set Number1");
    form.BTN_SaveSetAs.user().click();
    answerSetName(script, "Set Number3", "Profile");
    form.BTN_SaveSetAs.user().click();
    EXPECT_EQ(GraphsState().GraphSets.NumGraphSets(), 3);
    // Set indices count from 1, and 0 means that no set has the name.
    EXPECT_GT(GraphsState().GraphSets.GetSetIndex("Profile"), 0);
    // A flag of 0 marks the document as changed and -1 marks it as saved, so saving a set counts
    // as an edit of the model.
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_EQ(GraphsState().GraphSets.GraphSetType(GraphsState().GraphSets.GetSetIndex("Profile")), CGraphSet::kProfile);
}

// Covers two rules of renaming: a set can't be given a name already in use, its own included, and
// closing the window with Cancel undoes renames made while it was open.
TEST_F(ProfileWindow, RenameToItsOwnNameIsRefusedAndCancelRestoresTheList) {
    GraphsState().GraphSets.AddSet("First", CGraphSet{}, graph);
    GraphDataForm form(model, graph);
    form.Show();
    form.LST_GraphSets.user().choose("First");
    TestScript script;
    // Three events are queued for a single click: the prompt answered with the old name, the
    // message that refuses it, and the prompt that then comes back and is cancelled. Leaving out
    // the last would leave the second prompt unanswered.
    answerSetName(script, "First", "First");
    script.expectMessage("That name has already been used. Please choose another.");
    script.onModal<NameForm>([](NameForm& prompt) { prompt.BTN_Cancel.user().click(); });
    form.BTN_ChangeSetName.user().click();
    answerSetName(script, "First", "Renamed");
    form.BTN_ChangeSetName.user().click();
    EXPECT_EQ(form.LST_GraphSets.list(0), "Renamed");
    EXPECT_EQ(GraphsState().GraphSets.GetSetIndex("First"), 0);
    // By now the store already holds "Renamed". Cancel brings the sets back as they were, so
    // "First" is found at index 1 again and "Renamed" gives 0.
    form.BTN_Cancel.user().click();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(GraphsState().GraphSets.GetSetIndex("First"), 1);
    EXPECT_EQ(GraphsState().GraphSets.GetSetIndex("Renamed"), 0);
}

// The set is put together by hand and not saved from the window, so the test shows what loading
// reads from its fields. The pipes are stored as 20, 10, and both rows must come back selected
// whatever their order.
TEST_F(ProfileWindow, LoadedSetRestoresTheSelectionUntilTheUserChangesIt) {
    CGraphSet stored;
    stored.GraphType = CGraphSet::kProfile;
    stored.NumSelectedPipes(2);
    stored.SelectedPipes(1, 20);
    stored.SelectedPipes(2, 10);
    stored.NumSelectedParameters(1);
    stored.SelectedParameters(1, 12);  // Pressure Static
    stored.ShowLegend = false;
    GraphsState().GraphSets.AddSet("Stored", stored, graph);
    // The recent set's name is what the window uses to mark a row when it opens, so "Stored" is
    // already chosen and can be loaded without a click on the list.
    GraphsState().GraphSets.RecentSet = "Stored";
    GraphDataForm form(model, graph);
    form.Show();
    EXPECT_EQ(form.LST_GraphSets.listIndex(), 0);
    form.BTN_LoadSet.user().click();
    EXPECT_TRUE(form.LST_PipesProfile.selected(0));
    EXPECT_TRUE(form.LST_PipesProfile.selected(1));
    EXPECT_EQ(form.LST_ParametersProfile.list(form.LST_ParametersProfile.listIndex()), "Pressure Static");
    EXPECT_EQ(form.CHK_ShowLegend.value(), platform::ui::vbUnchecked);
    // SelectionState is 0 while the selection is unchanged and -1 once the user alters it. Loading
    // sets many controls, so this checks that those changes don't count as the user's own.
    EXPECT_EQ(form.SelectionState, 0);
    EXPECT_EQ(form.LST_GraphSets.listIndex(), 0);
    // A click on a row that is already selected takes it out. The selection no longer matches the
    // loaded set, so the set list loses its mark and the recent set becomes "None".
    form.LST_PipesProfile.user().choose(0);
    EXPECT_EQ(form.LST_GraphSets.listIndex(), -1);
    EXPECT_EQ(GraphsState().GraphSets.RecentSet, "None");
}

// A set can belong to a kind of graph the model can't show; here it needs compressors and there
// are none. Loading must refuse before it touches anything, so the profile tab and the pipe chosen
// beforehand are still there afterwards.
TEST_F(ProfileWindow, CompressorSetWithoutCompressorsChangesNothing) {
    CGraphSet stored;
    stored.GraphType = CGraphSet::kCompressorVsSystem;
    GraphsState().GraphSets.AddSet("Curves", stored, graph);
    GraphDataForm form(model, graph);
    form.Show();
    form.LST_PipesProfile.user().choose(0);
    form.LST_GraphSets.user().choose("Curves");
    form.BTN_LoadSet.user().click();
    EXPECT_EQ(answers->lastMessage(),
              "The graph type for the Curves set is not available in this scenario. The graph cannot be created.");
    EXPECT_EQ(form.CurrentGraphType, 2);
    EXPECT_TRUE(form.LST_PipesProfile.selected(0));
}

// A window made with a model other than the open one lists that model's pipes, and each edit of the graph sets
// marks that model's document changed while the open document stays saved.
TEST_F(ProfileWindow, SetEditsOfAWindowMadeWithAnotherModelMarkThatModelsDocument) {
    // A second model built directly from its pieces, with one pipe numbered 30. Pipes count from
    // index 1, so the vector needs two slots for one pipe and slot 0 stays unused.
    ModelPieces other;
    StartAsModelInUse(other);
    other.PipeList.Pipes.resize(2);
    other.PipeList.Pipes[1].Number(30);
    other.PipeList.NumPipes = 1;
    const Model otherModel(other);
    // Each case plays one kind of edit. The play function gets the form and the script, and queues
    // its prompts on the script before it clicks.
    struct Case {
        const char* edit;
        std::function<void(GraphDataForm&, TestScript&)> play;
    };
    const Case cases[] = {
        {"Save Set As",
         [](GraphDataForm& f, TestScript& script) {
             answerSetName(script, "Set Number1", "Added");
             f.BTN_SaveSetAs.user().click();
         }},
        {"Save Set",
         [](GraphDataForm& f, TestScript& script) {
             f.LST_GraphSets.user().choose("Kept");
             script.expectMessage("The new data will overwrite the previous Kept graph set data.").answer(platform::vbOK);
             f.BTN_SaveSet.user().click();
         }},
        {"Change Set Name",
         [](GraphDataForm& f, TestScript& script) {
             f.LST_GraphSets.user().choose("Kept");
             answerSetName(script, "Kept", "Renamed");
             f.BTN_ChangeSetName.user().click();
         }},
        {"Delete Set",
         [](GraphDataForm& f, TestScript&) {
             f.LST_GraphSets.user().choose("Kept");
             f.BTN_DeleteSet.user().click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        GraphsState().GraphSets.ClearAllSets();
        // The set is added afresh for each case, because the edits rename or delete it and the
        // next case expects to find "Kept".
        GraphsState().GraphSets.AddSet("Kept", CGraphSet{}, graph);
        // Both documents start as saved, -1, so the checks at the end can tell which of them the
        // edit marked. The flags are set after the stored set is added and before the form is
        // used.
        other.Document.ModelSavedFlag(-1);
        OpenModel().Document().ModelSavedFlag(-1);
        GraphDataForm form(otherModel, graph);
        form.Show();
        // The open model has two pipes and the other has one, so a count of 1 already shows which
        // model the list was filled from.
        ASSERT_EQ(form.LST_PipesProfile.listCount(), 1);
        EXPECT_EQ(form.LST_PipesProfile.list(0), "P30");
        TestScript script;
        c.play(form, script);
        // Confirms that each queued prompt and message did come up; otherwise a missing question
        // would pass unnoticed.
        EXPECT_TRUE(script.done());
        EXPECT_EQ(other.Document.ModelSavedFlag(), 0);
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    }
}

// Delete works on the marked row of the set list and asks for one when there is none.
TEST_F(ProfileWindow, DeleteNeedsASelection) {
    ASSERT_GT(GraphsState().GraphSets.AddSet("Gone", CGraphSet{}, graph), 0);
    // The window marks the recent set's row when it opens, so the name is cleared first; otherwise
    // "Gone" could be marked already and the first click would delete it.
    GraphsState().GraphSets.RecentSet = "None";
    GraphDataForm form(model, graph);
    form.Show();
    form.BTN_DeleteSet.user().click();
    EXPECT_EQ(answers->lastMessage(), "Please select a set to delete.");
    form.LST_GraphSets.user().choose("Gone");
    form.BTN_DeleteSet.user().click();
    EXPECT_EQ(GraphsState().GraphSets.NumGraphSets(), 0);
    EXPECT_EQ(form.LST_GraphSets.listCount(), 0);
}

}  // namespace graphdatatest

namespace graphdatatest {

// Pipe output ids used here: mass flow rate and a cost that only optimised pipes have.
constexpr int16_t kMassFlowId = 4;
// The parameter can be listed, but the fixture's pipes have no value for it, so choosing it alone
// leaves nothing to plot.
constexpr int16_t kPipeCostId = 121;

// Three pipes and four junctions, one of them a compressor. The pipes are added as 30, 10, 20, so
// their indices 1, 2, 3 differ from the order of the list, where rows 0, 1, 2 are pipes 10, 20,
// 30. A mix-up of index and row would therefore show.
class SolutionsWindow : public GraphDataTest {
protected:
    SolutionsWindow() {
        jcts({1, 2, 3});
        jcts({4}, kCompressorType);
        pipeOf(30, 2, 3, 5.0);
        pipeOf(10, 1, 2, 3.0);
        pipeOf(20, 3, 4, -2.0);
    }
    // The compressor makes the window open on another tab, so the tab is chosen here. The
    // assertion leaves this helper but not the test that called it.
    void openOnSolutions(GraphDataForm& form) {
        form.Show();
        form.TAB_Specs.user().choose(3);
        ASSERT_EQ(form.CurrentGraphType, 3);
    }
    // Finds a parameter by the id kept with its row and gives -1 when it isn't offered. Rows
    // change whenever the filter or the kind of component changes, so a result must not be kept
    // across such a click.
    static int rowOf(const platform::ui::ListBox& list, int32_t data) {
        for (int i = 0; i < list.listCount(); ++i)
            if (list.itemData(i) == data) return i;
        return -1;
    }
    platform::graph::GraphControl graph;
};

// Plots one value per chosen component. Rows 0 and 2 are pipes 10 and 30, so the graph gets two
// points, 3 and 5, labelled with the pipe numbers; pipe 20 with its flow of -2 stays out. The unit
// is the one the pipe flows are held in, so the values come through unchanged.
TEST_F(SolutionsWindow, MassFlowAtTheChosenPipesAgainstTheirNumbers) {
    GraphDataForm form(model, graph);
    openOnSolutions(form);
    EXPECT_EQ(form.CMB_XUnits[3].text(), "Pipe Number");
    ASSERT_EQ(form.LST_ComponentsSelectedSolutions.listCount(), 3);
    EXPECT_EQ(form.LST_ComponentsSelectedSolutions.list(0).substr(0, 3), "10\t");
    // The second filter offers more than the Output window's own columns, which makes sure that
    // the mass flow is in the list whatever those columns are.
    form.OPT_FilterParamsSelectedSolutions[1].user().click();
    const int flowRow = rowOf(form.LST_ParametersSelectedSolutions, kMassFlowId);
    ASSERT_GE(flowRow, 0);
    form.LST_ComponentsSelectedSolutions.user().choose(0);  // pipe 10
    form.LST_ComponentsSelectedSolutions.user().choose(2);  // pipe 30
    form.LST_ParametersSelectedSolutions.user().choose(flowRow);
    form.CMB_YUnits[3].user().choose("lbm/sec");
    form.BTN_Show.user().click();
    ASSERT_FALSE(form.visible()) << answers->lastMessage();
    ASSERT_EQ(graph.NumSets(), 1);
    graph.ThisSet(1);
    ASSERT_EQ(graph.NumPoints(), 2);
    graph.ThisPoint(1);
    EXPECT_NEAR(graph.GraphData(), 3.0, 1e-9);
    EXPECT_EQ(graph.LabelText(), "10");
    graph.ThisPoint(2);
    EXPECT_NEAR(graph.GraphData(), 5.0, 1e-9);
    EXPECT_EQ(graph.LabelText(), "30");
}

// Goes through the parameter list's rules one after another on the same form: what each filter
// offers, which parameters can be chosen together, and what a change to junctions does.
TEST_F(SolutionsWindow, FiltersAndUnitFamiliesOfTheParameterList) {
    GraphDataForm form(model, graph);
    openOnSolutions(form);
    form.OPT_FilterParamsSelectedSolutions[1].user().click();
    const auto& list = form.LST_ParametersSelectedSolutions;
    // These three ids are left out of the list even under the wide filter, so the expected count
    // below leaves them out as well.
    for (int16_t id : {56, 57, 114}) EXPECT_EQ(rowOf(list, id), -1) << id;
    int offered = 0;
    // Counts the parameters the list should hold: each comparison adds 1 or 0. A negative display
    // order takes a parameter out, while 0 still lets it in.
    for (int16_t id = 1; id <= model.Files().PipeOutputParams.size(); ++id)
        offered += model.Files().PipeOutputParams.param(id)->DisplayOrder >= 0 && id != 56 && id != 57 && id != 114;
    EXPECT_EQ(list.listCount(), offered);
    // Only the Output window's columns under the first filter: with no order list of its own, the default ones.
    form.OPT_FilterParamsSelectedSolutions[0].user().click();
    const std::vector<int16_t> columns =
        OUTPUT::ShownTableIds(model.Files().OutputControl.PipeTableParams, model.Files().PipeOutputParams);
    ASSERT_GT(list.listCount(), 0);
    for (int i = 0; i < list.listCount(); ++i)
        EXPECT_NE(std::find(columns.begin(), columns.end(), static_cast<int16_t>(list.itemData(i))), columns.end())
            << list.list(i);
    // Mass flow and a pressure share no axis: the later choice stays.
    form.OPT_FilterParamsSelectedSolutions[1].user().click();
    // Looks for the first listed parameter whose unit family differs from that of the mass flow. A
    // negative UnitType is passed over, as the rule tested next concerns two parameters that both
    // have units.
    int pressureRow = -1;
    for (int i = 0; i < list.listCount() && pressureRow < 0; ++i) {
        const COutputParam* p = model.Files().PipeOutputParams.param(static_cast<int16_t>(list.itemData(i)));
        if (p->UnitType != model.Files().PipeOutputParams.param(kMassFlowId)->UnitType && p->UnitType >= 0) pressureRow = i;
    }
    ASSERT_GE(pressureRow, 0);
    // All chosen parameters share one Y axis and so one unit family. The flow is chosen first,
    // then a parameter of another family, and the list drops the earlier choice instead of
    // refusing the later one.
    form.LST_ParametersSelectedSolutions.user().choose(rowOf(list, kMassFlowId));
    form.LST_ParametersSelectedSolutions.user().choose(pressureRow);
    EXPECT_FALSE(list.selected(rowOf(list, kMassFlowId)));
    EXPECT_TRUE(list.selected(pressureRow));
    // Junctions bring junction parameters and an empty unit combo.
    form.OPT_ComponentsSelectedSolutions[1].user().click();
    // After the change to junctions no parameter is chosen yet, so there is no unit family to fill
    // the Y combo from and it is empty. The component list now has the fixture's four junctions.
    EXPECT_EQ(form.CMB_XUnits[3].text(), "Junction Number");
    EXPECT_EQ(form.CMB_YUnits[3].listCount(), 0);
    EXPECT_EQ(form.LST_ComponentsSelectedSolutions.listCount(), 4);
    for (int i = 0; i < list.listCount(); ++i)
        EXPECT_EQ(list.list(i), model.Files().JctOutputParams.param(static_cast<int16_t>(list.itemData(i)))->OutputCtrlName);
}

// The first filter offers the columns the output control chooses for the Output window's table, whatever the
// working display orders say (a model opened from its file has them all 0 until the Output Control dialog applies).
TEST_F(SolutionsWindow, TheOutputControlFilterOffersTheTablesChosenColumns) {
    // Sets the positive display orders to 0 and leaves the negative ones, so that the orders no
    // longer tell which columns the table shows.
    for (int16_t id = 1; id <= model.Files().PipeOutputParams.size(); ++id)
        if (COutputParam* p = model.Files().PipeOutputParams.param(id); p && p->DisplayOrder > 0) p->DisplayOrder = 0;
    // Three columns are asked for, among them 114, which the list leaves out. Two rows remain, and
    // they keep the order given here, mass flow first and then 5.
    model.Files().OutputControl.PipeTableParams.assign({114, kMassFlowId, 5});
    GraphDataForm form(model, graph);
    openOnSolutions(form);
    // The filter is moved to the wide one and back, so that the list is filled again under the
    // first filter.
    form.OPT_FilterParamsSelectedSolutions[1].user().click();
    form.OPT_FilterParamsSelectedSolutions[0].user().click();
    const auto& list = form.LST_ParametersSelectedSolutions;
    ASSERT_EQ(list.listCount(), 2) << "the pipe name is never offered";
    EXPECT_EQ(list.itemData(0), kMassFlowId);
    EXPECT_EQ(list.itemData(1), 5);
}

// The checks come one by one: at least two components, then a parameter, then at least one value
// that means something. Each click on Show gets one step further, and the window stays open
// throughout.
TEST_F(SolutionsWindow, UndefinedValuesAreLeftOutOrRefused) {
    GraphDataForm form(model, graph);
    openOnSolutions(form);
    form.BTN_Show.user().click();
    EXPECT_EQ(answers->lastMessage(), "At least two pipe must be selected. Cannot produce graph.");
    form.OPT_FilterParamsSelectedSolutions[1].user().click();
    const int costRow = rowOf(form.LST_ParametersSelectedSolutions, kPipeCostId);
    ASSERT_GE(costRow, 0);
    // The first button selects all the rows, which meets the need for two pipes, so the next
    // message is about the parameter.
    form.BTN_SelectListSelected[0].user().click();
    form.BTN_Show.user().click();
    EXPECT_EQ(answers->lastMessage(), "No parameters are specified. Cannot produce graph.");
    form.LST_ParametersSelectedSolutions.user().choose(costRow);
    form.BTN_Show.user().click();
    EXPECT_EQ(answers->lastMessage(), "No meaningful data to graph.");
    EXPECT_TRUE(form.visible());
}

}  // namespace graphdatatest

namespace graphdatatest {

// Saves pipe 20 with the mass flow, changes everything, and loads the set again.
TEST_F(SolutionsWindow, SavedSelectionComesBackWithTheSet) {
    GraphDataForm form(model, graph);
    openOnSolutions(form);
    form.OPT_FilterParamsSelectedSolutions[1].user().click();
    form.LST_ComponentsSelectedSolutions.user().choose(1);
    form.LST_ParametersSelectedSolutions.user().choose(rowOf(form.LST_ParametersSelectedSolutions, kMassFlowId));
    TestScript script;
    answerSetName(script, "Set Number1", "Flows");
    form.BTN_SaveSetAs.user().click();
    // The selection is cleared and the list switched to junctions, so the load has to bring back
    // the pipes before it can mark row 1. If the rows were marked first, the refilled list would
    // lose them.
    form.BTN_SelectListSelected[1].user().click();
    form.OPT_ComponentsSelectedSolutions[1].user().click();
    form.LST_GraphSets.user().choose("Flows");
    form.BTN_LoadSet.user().click();
    EXPECT_TRUE(form.OPT_ComponentsSelectedSolutions[0].value());
    EXPECT_TRUE(form.LST_ComponentsSelectedSolutions.selected(1));
    EXPECT_EQ(form.LST_ComponentsSelectedSolutions.selCount(), 1);
    // The parameter's row is looked up again, because the list has been refilled twice since the
    // choice was made.
    EXPECT_TRUE(form.LST_ParametersSelectedSolutions.selected(rowOf(form.LST_ParametersSelectedSolutions, kMassFlowId)));
}

}  // namespace graphdatatest

namespace graphdatatest {

// Two separate pieces of network: 10 and 20 in line from junction 1 to 3, and 40 alone from 5 to
// 6. "Main" names its pipes against the flow but forms a path; "Broken" has two pipes that share
// no junction and so can't.
class GroupPaths : public GraphDataTest {
protected:
    GroupPaths() {
        jcts({1, 2, 3, 5, 6});
        pipeOf(10, 1, 2, 3.0, 100, 2);
        pipeOf(20, 2, 3, 3.0, 50, 1);
        pipeOf(40, 5, 6, 3.0, 80, 1);
        addGroup("Main", {20, 10});
        addGroup("Broken", {10, 40});
    }
    // The group is made by name and then fetched through the index of that name, since the pipes
    // are added to the stored group itself. The pipes are given by number.
    static void addGroup(const std::string& name, std::initializer_list<int16_t> pipes) {
        WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup(name);
        CGroup* group = WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetGroupNameIndex(name));
        for (int16_t p : pipes) group->AddPipe(p);
    }
    platform::graph::GraphControl graph;
};

// Checks the whole way from a group to a plot: the grid's rows, the flow path kept for each row,
// and the points drawn.
TEST_F(GroupPaths, ContinuousGroupsGetRowsAndPlotAlongTheirPaths) {
    GraphDataForm form(model, graph);
    form.Show();
    const auto& grid = form.GRD_PipesProfile;
    // Row 0 is the heading, so two rows mean one usable group. In each row column 0 is the check
    // box, 1 the group's name, 2 the starting pipe and 3 the common pipe.
    ASSERT_EQ(grid.rows(), 2);  // "Broken" is two separate pipes
    EXPECT_EQ(grid.textMatrix(0, 1), "Groups With Sequential Pipes");
    EXPECT_EQ(grid.textMatrix(1, 1), "Main");
    EXPECT_EQ(grid.textMatrix(1, 2), pipe(1).NumberAndName(false, 1, true));
    // The flow path's index matches the grid's row. The group was entered as 20, 10, and its path
    // still starts with pipe 10 at junction 1, ordered by the flow.
    const cFlowPath& path = *GraphsState().TransientGraph.ProfileFlowPaths(1);
    EXPECT_EQ(path.PipeTagFirst(), 10);
    EXPECT_EQ(path.JctTag(1), 1);
    form.OPT_ProfilePath[1].user().click();
    EXPECT_TRUE(form.GRD_PipesProfile.visible());
    EXPECT_FALSE(form.LST_PipesProfile.visible());
    form.LST_ParametersProfile.user().choose("Pressure Static");
    form.CMB_YUnits[2].user().choose("psia");
    form.BTN_Show.user().click();
    // Having a row isn't enough: a group is plotted when its box is checked. The parameter and the
    // unit were chosen beforehand, so that this is the one thing left to refuse.
    EXPECT_EQ(answers->lastMessage(), "No groups were selected for plotting. Cannot produce graph.");
    form.GRD_PipesProfile.user().toggleCheck(1, 0);
    form.BTN_Show.user().click();
    ASSERT_FALSE(form.visible()) << answers->lastMessage();
    ASSERT_EQ(graph.NumSets(), 1);
    graph.ThisSet(1);
    int shown = 0;
    double lastX = -1;
    for (int p = 1; p <= graph.NumPoints(); ++p) {
        graph.ThisPoint(p);
        if (graph.PointHidden()) continue;
        ++shown;
        lastX = graph.XPosData();
    }
    // Hidden points were skipped in the loop, so this counts three points for pipe 10 and two for
    // pipe 20, and the last of them stands at 100 + 50.
    EXPECT_EQ(shown, 5);  // 2 + 1 sections, one more point per pipe
    EXPECT_NEAR(lastX, 150.0, 1e-3);
}

// Choosing the last pipe as the starting pipe turns the path round, so 20 comes first and 10 last.
// The common pipe stays 10, as it is a choice of its own, until column 3 is set.
TEST_F(GroupPaths, LastPipeAsStartingPipeReversesThePathAndTheCommonPipeMoves) {
    GraphDataForm form(model, graph);
    form.Show();
    form.OPT_ProfilePath[1].user().click();
    const std::string last = pipe(2).NumberAndName(false, 1, true);
    ASSERT_TRUE(form.GRD_PipesProfile.user().chooseListItem(1, 2, last));
    // This is a reference to the stored path, not a copy, so the checks after the next choice see
    // the changed common pipe.
    const cFlowPath& path = *GraphsState().TransientGraph.ProfileFlowPaths(1);
    EXPECT_EQ(path.PipeTagFirst(), 20);
    EXPECT_EQ(path.PipeTagLast(), 10);
    EXPECT_EQ(path.PipeTagCommon(), 10);
    ASSERT_TRUE(form.GRD_PipesProfile.user().chooseListItem(1, 3, last));
    EXPECT_EQ(path.PipeTagCommon(), 20);
}

// Without "Main" there is just "Broken", which gets no row. The grid is down to its heading, so
// the option for groups is disabled and the single path stays chosen.
TEST_F(GroupPaths, WithoutAContinuousGroupOnlyTheSinglePathIsOffered) {
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.DeleteGroup("Main");
    GraphDataForm form(model, graph);
    form.Show();
    EXPECT_EQ(form.GRD_PipesProfile.rows(), 1);
    EXPECT_FALSE(form.OPT_ProfilePath[1].enabled());
    EXPECT_TRUE(form.OPT_ProfilePath[0].value());
}

}  // namespace graphdatatest

namespace graphdatatest {

// A set of groups stores which were checked and where each path starts. "Tail" consists of a
// single pipe, which counts as a path, so the grid has a heading and two rows.
TEST_F(GroupPaths, GroupSetKeepsItsGroupsAndDropsDeletedOnes) {
    addGroup("Tail", {40});
    GraphDataForm form(model, graph);
    form.Show();
    form.OPT_ProfilePath[1].user().click();
    ASSERT_EQ(form.GRD_PipesProfile.rows(), 3);
    form.GRD_PipesProfile.user().toggleCheck(1, 0);
    form.GRD_PipesProfile.user().toggleCheck(2, 0);
    // The start of "Main" is moved from pipe 10 to pipe 20, so the last check can tell a restored
    // path from one built anew, which would begin with 10.
    ASSERT_TRUE(form.GRD_PipesProfile.user().chooseListItem(1, 2, pipe(2).NumberAndName(false, 1, true)));
    form.LST_ParametersProfile.user().choose("Pressure Static");
    TestScript script;
    answerSetName(script, "Set Number1", "Groups");
    form.BTN_SaveSetAs.user().click();
    ASSERT_EQ(GraphsState().GraphSets.NumGraphSets(), 1);
    // The user deletes group "Tail" and reopens the window.
    form.Hide();
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.DeleteGroup("Tail");
    // Marks the groups as changed, so that the next Show builds the rows again and the deleted
    // group's row goes away.
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Changed(true);
    form.Show();
    ASSERT_EQ(form.GRD_PipesProfile.rows(), 2);
    form.LST_GraphSets.user().choose("Groups");
    // The set still names "Tail", which no longer exists. Loading passes over it and restores
    // "Main" with its check mark and its reversed path.
    form.BTN_LoadSet.user().click();
    EXPECT_TRUE(form.OPT_ProfilePath[1].value());
    EXPECT_EQ(form.GRD_PipesProfile.cellCheck(1, 0), platform::ui::flexChecked);
    EXPECT_EQ(GraphsState().TransientGraph.ProfileFlowPaths(1)->PipeTagFirst(), 20);
}

}  // namespace graphdatatest

namespace graphdatatest {

// The window is made once and hidden on closing, not destroyed, which is why the pointer found
// below can still be used after Cancel and after the second opening.
TEST_F(GraphDataTest, TheGraphWindowOpensTheSelectionAndItKeepsItsChoices) {
    jcts({1, 2});
    pipeOf(10, 1, 2, 1.0);
    GraphForm graphWindow{OpenModel()};
    GraphDataSelectionConnection connection(graphWindow);
    connection.ShowSelectGraphData(OpenModel());
    // The connection owns the window and hands out no pointer, so the test looks through the
    // loaded forms for a visible one of the right type. A hidden form from elsewhere isn't taken.
    GraphDataForm* shown = nullptr;
    for (platform::ui::Form* f : platform::ui::loadedForms())
        if (auto* g = dynamic_cast<GraphDataForm*>(f); g && g->visible()) shown = g;
    ASSERT_NE(shown, nullptr);
    shown->LST_PipesProfile.user().choose(0);
    shown->BTN_Cancel.user().click();
    EXPECT_FALSE(shown->visible());
    connection.ShowSelectGraphData(OpenModel());
    EXPECT_TRUE(shown->visible());
    // The pipe chosen before Cancel is still selected: Cancel takes back edits of the graph sets,
    // but the selection stays with the window.
    EXPECT_TRUE(shown->LST_PipesProfile.selected(0));
}

// The window kept between uses shows the model each opening hands it: handed another model, the Graph Results
// window opens a selection of that model's pipes, and of the open model's again when handed that.
TEST_F(GraphDataTest, TheGraphWindowsSelectionIsMadeAgainForAnotherModelHanded) {
    // The open model has one pipe and the other will have two, so the length of the pipe list
    // tells which model the visible window was made for.
    jcts({1, 2});
    pipeOf(10, 1, 2, 1.0);
    ModelPieces other;
    StartAsModelInUse(other);
    other.PipeList.Pipes.resize(3);
    other.PipeList.Pipes[1].Number(30);
    other.PipeList.Pipes[2].Number(31);
    other.PipeList.NumPipes = 2;
    GraphForm graphWindow{OpenModel()};
    GraphDataSelectionConnection connection(graphWindow);
    // Looks the window up anew at each call, because the connection may have put another in its
    // place, and a pointer kept from before could then dangle. A result of -1 means that no such
    // window is visible.
    const auto shownPipes = [] {
        for (platform::ui::Form* f : platform::ui::loadedForms())
            if (auto* g = dynamic_cast<GraphDataForm*>(f); g && g->visible()) return g->LST_PipesProfile.listCount();
        return -1;
    };
    connection.ShowSelectGraphData(OpenModel());
    EXPECT_EQ(shownPipes(), 1);
    connection.ShowSelectGraphData(Model(other));
    EXPECT_EQ(shownPipes(), 2);
    // Handing back the first model must give its single pipe again, so the choice of window
    // depends on the model handed over each time and not on the first one used.
    connection.ShowSelectGraphData(OpenModel());
    EXPECT_EQ(shownPipes(), 1);
}

}  // namespace graphdatatest

namespace graphdatatest {

// A tank feeding one pipe, the network seen by the system curve tab; the curve's model counts what is asked.
class SystemCurveTab : public GraphDataTest {
protected:
    // The tank has a single pipe and so is the one junction that the system curve list offers;
    // junction 2 has the default type and isn't listed.
    SystemCurveTab() {
        jcts({1}, kTankType);
        jcts({2});
        pipeOf(10, 1, 2, 4.0);
    }
    platform::graph::GraphControl graph;
};

// Stands in for the solver with a straight line: after a solve the flow is the boundary pressure
// minus 50, so the pressure needed for a flow is that flow plus 50. The counters tell whether a
// run took place and whether each junction kept was also restored.
class CountingCurveModel : public GRAPHICS::SystemCurveModel {
public:
    int solves = 0, kept = 0, restored = 0;
    double boundary = 100;
    double FlowRelaxation() override { return 0.5; }
    void SetFlowRelaxation(double) override {}
    bool AllowValveStateChanges() override { return true; }
    void SetAllowValveStateChanges(bool) override {}
    void KeepJunction(int16_t) override { ++kept; }
    void RestoreJunction(int16_t) override { ++restored; }
    int16_t JunctionType(int16_t) override { return kTankType; }
    int16_t FirstPipeNumber(int16_t) override { return 10; }
    double BoundaryPressure(int16_t) override { return boundary; }
    void SetBoundaryPressure(int16_t, double p) override { boundary = p; }
    void SetAssignedMassFlow(int16_t, double, const std::string&) override {}
    double JunctionFlow(int16_t, const std::string&) override { return flowNow; }
    double JunctionOutput(int16_t, int16_t, const std::string&) override { return pressureNow; }
    // The attempt is counted and the values are set even when the run is to fail; the return value
    // alone tells the caller. sawRunning stays true once the watched flag has been seen set in any
    // solve, as the flag is cleared again before a test can look.
    bool SolveSilently() override {
        ++solves;
        if (running != nullptr) sawRunning = sawRunning || *running;
        flowNow = boundary - 50;
        pressureNow = boundary;
        return !failing;
    }
    void SortObjectIndicesByNumber() override {}
    // Puts back the flow and pressure that belong to the first boundary value of 100, since 100 -
    // 50 is 50.
    void RestoreArchivedResults() override {
        flowNow = 50;
        pressureNow = 100;
    }
    void TransferResultsToInitialGuesses() override {}
    bool failing = false;
    double flowNow = 50, pressureNow = 100;
    const bool* running = nullptr;
    bool sawRunning = false;
};

// The tab's unit lists open on the units the lists themselves choose (the preferred ones), as the compressor tab's
// do, not on the first unit of each list.
TEST_F(SystemCurveTab, UnitListsOpenOnThePreferredUnits) {
    GraphDataForm form(GraphDataTest::model, graph);
    form.Show();
    // Two loose combo boxes are filled by the same unit functions, so the expected texts follow
    // the preferences and aren't written into the test.
    platform::ui::ComboBox flow{nullptr, "CMB_Flow"}, pressure{nullptr, "CMB_Pressure"};
    Units::FillMassFlowUnitsList(GraphDataTest::model.ModelUnits(), flow);
    Units::FillPressureUnitsList(GraphDataTest::model.ModelUnits(), pressure);
    // If the preferred unit were the first of its list, a tab that simply opened on the first
    // entry would pass as well. This makes sure that the two differ.
    ASSERT_GT(flow.listIndex(), 0) << "the fixture's preferred flow unit is not the list's first";
    EXPECT_EQ(form.CMB_XUnits[1].text(), flow.text());
    EXPECT_EQ(form.CMB_YUnits[1].text(), pressure.text());
}

// The numbers are checked before the junction: the count of points, the start, the end, then their
// order. Equal flows are refused like reversed ones, as 5 to 5 leaves no range to step through.
TEST_F(SystemCurveTab, InputIsCheckedBeforeAnySolve) {
    struct Case {
        const char* points;
        const char* start;
        const char* end;
        bool chooseJunction;
        const char* message;
    };
    const Case cases[] = {
        {"", "1", "2", true, "Please specify number of data points."},
        {"10", "", "2", true, "Please specify starting flow rate."},
        {"10", "1", "", true, "Please specify ending flow rate."},
        {"10", "5", "5", true, "The starting flow must be less than the ending flow."},
        {"10", "6", "2", true, "The starting flow must be less than the ending flow."},
        {"10", "1", "2", false, "No junction selected. Cannot create graph."},
    };
    CountingCurveModel model;
    Link<GRAPHICS::SystemCurveModel>::Scoped installed(&model);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        GraphDataForm form(GraphDataTest::model, graph);
        form.Show();
        ASSERT_TRUE(form.TAB_Specs.tab(1).visible);
        form.TAB_Specs.user().choose(1);
        ASSERT_EQ(form.LST_JunctionsSystemCurve.listCount(), 1);
        if (c.chooseJunction) form.LST_JunctionsSystemCurve.user().choose(0);
        form.CMB_DataPointsSystem.setText(c.points);
        form.TXT_StartSystemCurve.setText(c.start);
        form.TXT_EndSystemCurve.setText(c.end);
        TestScript script;
        script.expectMessage(c.message);
        form.BTN_Show.user().click();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.beeps(), 1);
        EXPECT_TRUE(form.visible());
        // Neither a solve nor a kept junction may be counted: the input has to be refused before
        // anything in the model is touched, as there would be nothing to restore.
        EXPECT_EQ(model.solves, 0);
        EXPECT_EQ(model.kept, 0);
    }
}

TEST_F(SystemCurveTab, ShowPlotsTheCurveAndAFailedRunKeepsTheGraph) {
    CountingCurveModel model;
    Link<GRAPHICS::SystemCurveModel>::Scoped installed(&model);
    GraphDataForm form(GraphDataTest::model, graph);
    form.Show();
    form.TAB_Specs.user().choose(1);
    form.LST_JunctionsSystemCurve.user().choose(0);
    form.CMB_DataPointsSystem.setText("10");
    form.TXT_StartSystemCurve.setText("20");
    form.TXT_EndSystemCurve.setText("70");
    form.BTN_Show.user().click();
    EXPECT_FALSE(form.visible());
    ASSERT_EQ(graph.NumSets(), 1);
    ASSERT_EQ(graph.NumPoints(), 10);
    graph.ThisSet(1);
    graph.ThisPoint(1);
    // The run searches for the boundary pressure that gives each flow, so the points come close to
    // the target but don't hit it exactly. The tolerances are one thousandth of the value.
    EXPECT_NEAR(graph.XPosData(), 20, 0.02);
    EXPECT_NEAR(graph.GraphData(), 70, 0.07);
    graph.ThisPoint(10);
    EXPECT_NEAR(graph.XPosData(), 70, 0.07);
    EXPECT_EQ(model.restored, 1);

    // A failing run: the window comes back, the graph keeps the curve it had.
    model.failing = true;
    // The same form is used again with its earlier choices, and just the end flow differs. Had the
    // failed run reached the graph, the last point would no longer stand at 70.
    form.Show();
    form.TXT_EndSystemCurve.setText("90");
    TestScript script;
    form.BTN_Show.user().click();
    EXPECT_TRUE(form.visible());
    // The count goes up for the failed run too: the junction is put back whether the solve
    // succeeds or not.
    EXPECT_EQ(model.restored, 2);
    ASSERT_EQ(graph.NumPoints(), 10);
    graph.ThisSet(1);
    graph.ThisPoint(10);
    EXPECT_NEAR(graph.XPosData(), 70, 0.07);
}

}  // namespace graphdatatest

namespace graphdatatest {

TEST_F(SystemCurveTab, ACurveOfAnExtendedTimeModelWarnsItComesFromTheFirstStep) {
    // This must come before the next line, where a local takes over the name and the fixture's
    // model can be reached just by its full name.
    model.Files().AnalysisType = kExtendedTimeAnalysis;
    CountingCurveModel model;
    Link<GRAPHICS::SystemCurveModel>::Scoped installed(&model);
    GraphDataForm form(GraphDataTest::model, graph);
    form.Show();
    form.TAB_Specs.user().choose(1);
    form.LST_JunctionsSystemCurve.user().choose(0);
    form.TXT_StartSystemCurve.setText("20");
    form.TXT_EndSystemCurve.setText("70");
    TestScript script;
    // The message is a warning and not a refusal, so the curve is drawn and the window closes
    // after it.
    script.expectMessage("after an YVR run will show the curves at the very first time step.");
    form.BTN_Show.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(form.visible());
    // The number of points was left alone, so this also shows that the combo opens on 10.
    EXPECT_EQ(graph.NumPoints(), 10);
}

}  // namespace graphdatatest

namespace graphdatatest {

// Uses a real graph window, because Show acts on more than the graph here: it changes the
// animation mode from 3 to 5 and raises a flag on the window during the solve.
TEST_F(SystemCurveTab, ShowStopsTheAnimationAndTheGraphWindowKnowsWhileTheCurveIsSolved) {
    GraphForm graphWindow{OpenModel()};
    graphWindow.AnimationMode(3);
    CountingCurveModel model;
    model.running = &graphWindow.RunningSolverForSystemCurve;
    Link<GRAPHICS::SystemCurveModel>::Scoped installed(&model);
    // The form draws on the graph inside graphWindow and also gets a pointer to the window. The
    // window is declared first and so outlives the form.
    GraphDataForm form(GraphDataTest::model, graphWindow.GRA_Data);
    form.GraphWindow = &graphWindow;
    form.Show();
    form.TAB_Specs.user().choose(1);
    form.LST_JunctionsSystemCurve.user().choose(0);
    form.TXT_StartSystemCurve.setText("20");
    form.TXT_EndSystemCurve.setText("70");
    form.BTN_Show.user().click();
    EXPECT_EQ(graphWindow.AnimationMode(), 5);
    EXPECT_TRUE(model.sawRunning);
    EXPECT_FALSE(graphWindow.RunningSolverForSystemCurve);
    EXPECT_EQ(graphWindow.GRA_Data.NumPoints(), 10);
}

}  // namespace graphdatatest

namespace graphdatatest {

// Saving over a set raises two questions in turn, first the overwriting and then the defaults.
// Cancel at the second saves nothing and keeps the checks; No saves and clears them; Yes saves and
// keeps them. The wording depends on whether colors, labels or both are checked.
TEST_F(ProfileWindow, SaveSetAsksWhetherTheCheckedDefaultsApply) {
    struct Case {
        bool colors, labels;
        platform::MsgBoxResult answer;
        const char* question;
        bool saved, keptChecks;
    };
    const Case cases[] = {
        {true, true, platform::vbCancel, "You currently have selected to use the default graph labels and default colors.", false, true},
        {true, false, platform::vbNo, "You currently have selected to use the default colors.", true, false},
        {false, true, platform::vbYes, "You currently have selected to use the default graph labels.", true, true},
        {true, false, platform::vbYes, "You currently have selected to use the default colors.", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        GraphsState().GraphSets.ClearAllSets();
        GraphDataForm form(model, graph);
        form.Show();
        form.LST_PipesProfile.user().choose(0);
        choosePressure(form);
        TestScript script;
        answerSetName(script, "Set Number1", "Profile");
        form.BTN_SaveSetAs.user().click();
        form.LST_GraphSets.user().choose("Profile");
        // The boxes are set after the set is first saved, so the question about defaults belongs
        // to the overwrite being tested.
        form.CHK_ResetAllColors.setValue(c.colors ? platform::ui::vbChecked : platform::ui::vbUnchecked);
        form.CHK_ResetAllLabels.setValue(c.labels ? platform::ui::vbChecked : platform::ui::vbUnchecked);
        // The first save has already marked the document as changed. The flag goes back to -1
        // here, so that the check below shows what the second save did.
        OpenModel().Document().ModelSavedFlag(-1);
        script.expectMessage("The new data will overwrite the previous Profile graph set data.").answer(platform::vbOK);
        script.expectMessage(std::string(c.question) + " Do you want to use these defaults?").answer(c.answer);
        form.BTN_SaveSet.user().click();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), c.saved ? 0 : -1);
        // The count stays at 1 in each case, whether the set was overwritten or the save was
        // cancelled.
        EXPECT_EQ(GraphsState().GraphSets.NumGraphSets(), 1);
        EXPECT_EQ(form.CHK_ResetAllColors.value() == platform::ui::vbChecked, c.colors && c.keptChecks);
        EXPECT_EQ(form.CHK_ResetAllLabels.value() == platform::ui::vbChecked, c.labels && c.keptChecks);
    }
}

}  // namespace graphdatatest

namespace graphdatatest {

// The workspace has pipe index 2 and junction index 1 selected.
class SelectedOnWorkspace : public CommonControls::WorkspaceSelection {
public:
    // Answers yes for one pipe, kind 2, and one junction, kind 3, each by index. The byIndex check
    // matters because a number such as 10 would otherwise be compared with an index.
    bool IsWorkspaceObjectSelected(int kind, int32_t id, bool byIndex) const override {
        EXPECT_TRUE(byIndex);
        return (kind == 2 && id == 2) || (kind == 3 && id == 1);
    }
};

// The button replaces the list's selection instead of adding to it: row 0 was chosen, and
// afterwards just row 1 is, pipe 20 at index 2.
TEST_F(ProfileWindow, WorkspaceButtonsTakeTheWorkspaceSelection) {
    SelectedOnWorkspace workspace;
    Link<CommonControls::WorkspaceSelection>::Scoped installed(&workspace);
    GraphDataForm form(model, graph);
    form.Show();
    form.LST_PipesProfile.user().choose(0);
    form.SelectionState = 0;
    form.BTN_SelectListProfile[3].user().click();
    EXPECT_FALSE(form.LST_PipesProfile.selected(0));
    EXPECT_TRUE(form.LST_PipesProfile.selected(1));
    EXPECT_EQ(form.SelectionState, -1);
    // Again: nothing changes, so the selection counts as unchanged.
    form.SelectionState = 0;
    // The second click yields the same rows, and SelectionState stays 0. Without this a repeated
    // click would count as a new selection and have the titles written again.
    form.BTN_SelectListProfile[3].user().click();
    EXPECT_EQ(form.SelectionState, 0);

    form.TAB_Specs.user().choose(3);
    form.BTN_SelectListSelected[3].user().click();
    EXPECT_FALSE(form.LST_ComponentsSelectedSolutions.selected(0));
    EXPECT_TRUE(form.LST_ComponentsSelectedSolutions.selected(1));
    // The same button serves pipes and junctions. After the switch it asks about kind 3, where
    // index 1 is selected, and marks row 0.
    form.OPT_ComponentsSelectedSolutions[1].user().click();
    form.BTN_SelectListSelected[3].user().click();
    EXPECT_TRUE(form.LST_ComponentsSelectedSolutions.selected(0));
    EXPECT_FALSE(form.LST_ComponentsSelectedSolutions.selected(1));
}

}  // namespace graphdatatest

namespace graphdatatest {

// The option is changed after the form was made, once to true and once to false, so the form must
// read it at each plot and not keep the value it had at the start.
TEST_F(SystemCurveTab, ShowTurnsTheGraphsHotSpotsOnOrOffAsTheMainWindowsOptionSays) {
    CountingCurveModel model;
    Link<GRAPHICS::SystemCurveModel>::Scoped installed(&model);
    // The option is a shared setting that the fixture doesn't reset, so it is kept here and put
    // back at the end.
    const bool saved = IOFILES::SettingsState().HighlightPrefs.GraphHotSpot;
    GraphDataForm form(GraphDataTest::model, graph);
    for (bool option : {true, false}) {
        IOFILES::SettingsState().HighlightPrefs.GraphHotSpot = option;
        form.Show();
        form.TAB_Specs.user().choose(1);
        form.LST_JunctionsSystemCurve.user().choose(0);
        form.TXT_StartSystemCurve.setText("20");
        form.TXT_EndSystemCurve.setText("70");
        form.BTN_Show.user().click();
        EXPECT_EQ(graph.HotHit, option);
    }
    EXPECT_EQ(graph.HotSpotSize, 20);
    IOFILES::SettingsState().HighlightPrefs.GraphHotSpot = saved;
}

}  // namespace graphdatatest

namespace graphdatatest {

// A junction of this type is listed among the control valves of the compressor tab, and its
// presence enables the box for valve state changes.
constexpr int16_t kControlValveType = 9;

// Two compressors (2 and 3) on the curve model, each with a 50 lbm/sec runout, and control valve 4 between tanks
// 1 and 5.
class CompressorTab : public GraphDataTest {
protected:
    // The members declared below, the two makers among them, are initialised before this body
    // runs. The junctions of types 17 and 9 are therefore added with their makers in place, and
    // compressor() finds an object to work on.
    CompressorTab() : GraphDataTest() {
        jcts({1, 5}, kTankType);
        jcts({2, 3}, kCompressorType);
        jcts({4}, kControlValveType);
        pipeOf(10, 1, 2, 4.0);
        pipeOf(20, 2, 3, 4.0);
        pipeOf(30, 3, 4, 4.0);
        pipeOf(40, 4, 5, 4.0);
        for (int16_t number : {2, 3}) {
            auto* c = compressor(number);
            // Configurations count from 1, so the one just added becomes the current one. Its
            // runout of 50 lbm/sec is what the automatic flow range is worked out from.
            c->AddPumpConfig();
            c->CurrentConfig = 1;
            c->CompConfig(1)->RunoutFlow = 50;
            c->CompConfig(1)->RunoutFlowType = 1;
            c->CompConfig(1)->RunoutFlowUnits = "lbm/sec";
        }
    }
    JctTypeFactory::Scoped compressorMaker_{kCompressorType, &MakeJctCompressor};
    JctTypeFactory::Scoped valveMaker_{kControlValveType, &MakeJctControlValve};
    // Finds the machine by junction number. The cast gives null for a junction that isn't a
    // compressor, so callers use it for 2 and 3, which the fixture makes.
    CJctCompressor* compressor(int16_t number) const {
        return dynamic_cast<CJctCompressor*>(jct(WORKMOD::JctIndexByNumberIn(model.JunctionList(), number)).JCompressor());
    }
    // The option for the user's own range is clicked first, since the automatic one fills and
    // locks the two flow boxes. Choosing machines should come before this call, as it can rewrite
    // the range.
    void fill(GraphDataForm& form, const char* points, const char* start, const char* end) {
        form.OPT_FlowRangePumpSystem[1].user().click();
        form.CMB_DataPointsPumpSystem.setText(points);
        form.TXT_StartPumpSystemCurve.setText(start);
        form.TXT_EndPumpSystemCurve.setText(end);
    }
    platform::graph::GraphControl graph;
};

// Every fixed-flow machine asks 10 + Q/10 psi at the total fixed flow Q; a curve gives 50 − W psi.
class MachinesModel : public GRAPHICS::CompressorCurveModel {
public:
    // In types, 2 stands for a fixed flow machine and 0 for one with a curve. In special, 0 is the
    // normal state and 2 is the state the run gives a valve it holds open. Valve 4 appears in
    // special alone.
    std::map<int16_t, int16_t> types{{2, 0}, {3, 0}}, special{{2, 0}, {3, 0}, {4, 0}};
    std::map<int16_t, double> design{{2, 0}, {3, 0}};
    int solves = 0, restored = 0, archiveRestores = 0;
    bool failing = false;
    std::vector<int16_t> valvesOpenAtFirstSolve;
    double FlowRelaxation() override { return 0.5; }
    void SetFlowRelaxation(double) override {}
    bool AllowValveStateChanges() override { return allow; }
    void SetAllowValveStateChanges(bool a) override { allow = a; }
    // Keeps the type and the special condition together. The count check matters for valve 4:
    // asking types for it with the index operator would add it to the map as if it were a machine.
    void KeepJunction(int16_t n) override { kept[n] = {types.count(n) ? types[n] : 0, special[n]}; }
    // Writes back what KeepJunction stored, so it relies on that call coming first. The type is
    // restored for machines alone, again so that a valve doesn't enter types.
    void RestoreJunction(int16_t n) override {
        ++restored;
        if (types.count(n)) types[n] = kept[n].first;
        special[n] = kept[n].second;
    }
    int16_t JunctionType(int16_t) override { return kCompressorType; }
    int16_t FirstPipeNumber(int16_t) override { return 10; }
    double BoundaryPressure(int16_t) override { return 0; }
    void SetBoundaryPressure(int16_t, double) override {}
    void SetAssignedMassFlow(int16_t, double, const std::string&) override {}
    double JunctionFlow(int16_t, const std::string&) override { return 0; }
    // Sums the flow of the fixed flow machines in normal state and returns the rise they must
    // supply, with a minus sign. At 30 this is -(10 + 3), plotted as 13; two machines at 60 each
    // give -(10 + 12). A machine of another type gets 0.
    double JunctionOutput(int16_t n, int16_t, const std::string&) override {
        double q = 0;
        for (auto [m, t] : types)
            if (t == 2 && special[m] == 0) q += design[m];
        return types[n] == 2 && special[n] == 0 ? -(10 + q / 10) : 0.0;
    }
    // The valves are noted at the first solve, because that shows the state set up before the run;
    // the state is put back before a test can look. The same goes for allowAtSolve.
    bool SolveSilently() override {
        if (++solves == 1)
            for (auto [n, s] : special)
                if (s == 2) valvesOpenAtFirstSolve.push_back(n);
        allowAtSolve = allow;
        return !failing;
    }
    void SortObjectIndicesByNumber() override {}
    void RestoreArchivedResults() override { ++archiveRestores; }
    void TransferResultsToInitialGuesses() override {}
    int16_t CompressorType(int16_t n) override { return types[n]; }
    int16_t NumberParallelPumps(int16_t) override { return 1; }
    double CompressorBaseDensity(int16_t) override { return 0; }
    double OutletDensity(int16_t) override { return 0.07; }
    double SpeedFactor(int16_t) override { return 1; }
    double RunoutPlotFlow(int16_t, double, double, double) override { return 0; }
    void KeepCurve(int16_t) override {}
    double CurveRise(int16_t, double W, double, double) override { return 50 - W; }
    // Turns the machine into a fixed flow one for the run. RestoreJunction undoes this, and the
    // tests check that the type is 0 again.
    void SetFixedMassFlow(int16_t n, const std::string&) override { types[n] = 2; }
    void SetDesignFlow(int16_t n, double flow) override { design[n] = flow; }
    void SetSpecialCondition(int16_t n, int16_t c) override { special[n] = c; }
    void UpdateModelStatus() override {}
    void ResetControlValveStates() override {}
    bool allow = false, allowAtSolve = false;
    std::map<int16_t, std::pair<int16_t, int16_t>> kept;
};

// Opens on a single machine, so the button that selects all is off and the list for several is
// hidden. The third option can be used because there are two compressors.
TEST_F(CompressorTab, ListsTheMachinesAndValvesAndTheXUnitRewritesTheMachineFlows) {
    GraphDataForm form(model, graph);
    form.Show();
    ASSERT_EQ(form.CurrentGraphType, 0);
    EXPECT_TRUE(form.OPT_PumpSystemType[0].value());
    EXPECT_TRUE(form.LST_SinglePumps.visible());
    EXPECT_FALSE(form.LST_MultiplePumps.visible());
    EXPECT_FALSE(form.BTN_SelectAllPumpSystem.enabled());
    EXPECT_TRUE(form.OPT_PumpSystemType[2].enabled());
    ASSERT_EQ(form.LST_SinglePumps.listCount(), 2);
    // The row carries the junction number 3 and not the index, which is 4 here because tank 5 was
    // added before the compressors.
    EXPECT_EQ(form.LST_SinglePumps.itemData(1), 3);
    ASSERT_EQ(form.LST_ControlValves.listCount(), 1);
    EXPECT_TRUE(form.LST_ControlValves.selected(0));
    EXPECT_TRUE(form.CHK_ValveStateChangesPumpSystem.enabled());
    EXPECT_TRUE(form.OPT_FlowRangePumpSystem[0].value());
    const std::string valveText = form.LST_ControlValves.list(0);
    EXPECT_EQ(form.LST_SinglePumps.list(0).rfind("2\t", 0), 0u);

    // A change of the X unit rewrites the flow in the machine rows and the unit label of the
    // range, while the valve rows keep the text they had.
    form.CMB_XUnits[0].user().choose("kg/sec");
    EXPECT_NE(form.LST_SinglePumps.list(0).find(" kg/sec)"), std::string::npos);
    EXPECT_EQ(form.LST_ControlValves.list(0), valveText);
    EXPECT_EQ(form.LBL_StartUnitsPumpSystem.caption(), "kg/sec");
}

// The end of the automatic range comes from the runout flow of 50 lbm/sec per machine. One machine
// gives 50.0, two in parallel add up to 100, and two in series stay at 50.0, because the same flow
// passes through both.
TEST_F(CompressorTab, AutomaticRangeEndsAtTheRunoutOfTheChosenMachines) {
    GraphDataForm form(model, graph);
    form.Show();
    form.CMB_XUnits[0].user().choose("lbm/sec");
    form.LST_SinglePumps.user().choose(1);
    EXPECT_EQ(form.TXT_StartPumpSystemCurve.text(), "0");
    // Three significant digits.
    EXPECT_EQ(form.TXT_EndPumpSystemCurve.text(), "50.0");
    EXPECT_FALSE(form.TXT_EndPumpSystemCurve.enabled());
    form.OPT_PumpSystemType[1].user().click();
    EXPECT_TRUE(form.LST_MultiplePumps.visible());
    // Changing the kind of arrangement brings up the other list with nothing selected, so the
    // machines have to be chosen again.
    EXPECT_EQ(form.LST_MultiplePumps.selCount(), 0);
    form.BTN_SelectAllPumpSystem.user().click();
    EXPECT_EQ(form.TXT_EndPumpSystemCurve.text(), "100");
    form.OPT_PumpSystemType[2].user().click();
    form.BTN_SelectAllPumpSystem.user().click();
    EXPECT_EQ(form.TXT_EndPumpSystemCurve.text(), "50.0");
    // The boxes can be edited under the user's own range; under the automatic one they are locked,
    // as the check further up shows.
    form.OPT_FlowRangePumpSystem[1].user().click();
    EXPECT_TRUE(form.TXT_EndPumpSystemCurve.enabled());
}

// Here the machine is checked before the numbers, the other way round from the system curve tab,
// so the first three cases have good numbers and no machine. The wording differs between one
// machine and several.
TEST_F(CompressorTab, InputIsCheckedBeforeAnyRun) {
    struct Case {
        int16_t type;
        bool choose;
        const char* points;
        const char* start;
        const char* end;
        const char* message;
    };
    const Case cases[] = {
        {0, false, "10", "1", "2", "No compressor/fan selected. Cannot create graph."},
        {1, false, "10", "1", "2", "No compressor/fans selected. Cannot create graph."},
        {2, false, "10", "1", "2", "No compressor/fans selected. Cannot create graph."},
        {0, true, "", "1", "2", "Please specify number of data points."},
        {0, true, "10", "", "2", "Please specify starting flow rate."},
        {1, true, "10", "1", "", "Please specify ending flow rate."},
        {0, true, "10", "5", "5", "The starting flow must be less than the ending flow."},
    };
    MachinesModel model;
    Link<GRAPHICS::CompressorCurveModel>::Scoped installed(&model);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        GraphDataForm form(GraphDataTest::model, graph);
        form.Show();
        form.OPT_PumpSystemType[c.type].user().click();
        // The conditional picks the list that is visible for the type and clicks on that control
        // itself. The range is filled in afterwards, so that the choice can't replace it.
        if (c.choose) (c.type == 0 ? form.LST_SinglePumps : form.LST_MultiplePumps).user().choose(0);
        fill(form, c.points, c.start, c.end);
        TestScript script;
        script.expectMessage(c.message);
        form.BTN_Show.user().click();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.beeps(), 1);
        EXPECT_TRUE(form.visible());
        EXPECT_EQ(model.solves, 0);
        EXPECT_TRUE(model.kept.empty());
    }
}

// Flows run from 10 to 100 in steps of 10, so point 3 is at 30. The compressor's set shows 50 - 30
// = 20 there and the system's shows 10 + 30 / 10 = 13.
TEST_F(CompressorTab, ShowPlotsTheCurveAgainstTheSystemAndAFailedRunKeepsTheGraph) {
    MachinesModel model;
    Link<GRAPHICS::CompressorCurveModel>::Scoped installed(&model);
    GraphDataForm form(GraphDataTest::model, graph);
    form.Show();
    form.CMB_XUnits[0].user().choose("lbm/sec");
    form.CMB_YUnits[0].user().choose("psid");
    form.LST_SinglePumps.user().choose(0);
    fill(form, "10", "10", "100");
    form.CHK_ValveStateChangesPumpSystem.user().click();
    form.BTN_Show.user().click();
    EXPECT_FALSE(form.visible());
    ASSERT_EQ(graph.NumSets(), 2);
    ASSERT_EQ(graph.NumPoints(), 10);
    graph.ThisSet(1);
    graph.ThisPoint(3);
    EXPECT_DOUBLE_EQ(graph.XPosData(), 30);
    EXPECT_DOUBLE_EQ(graph.GraphData(), 20);  // 50 − 30
    EXPECT_EQ(graph.LegendText(), "Compressor/Fan Curve");
    graph.ThisSet(2);
    graph.ThisPoint(3);
    EXPECT_DOUBLE_EQ(graph.GraphData(), 13);  // 10 + 30/10
    EXPECT_EQ(graph.LegendText(), "System Curve");
    EXPECT_EQ(graph.GraphTitle, "Compressor/Fan Curve vs. System Curve for Compressor/Fan 2");
    // Control valve 4 is selected when the window opens, and a selected valve is held open for the
    // run. Valve state changes are allowed during the solve and switched back after it.
    EXPECT_EQ(model.valvesOpenAtFirstSolve, std::vector<int16_t>{4});
    EXPECT_TRUE(model.allowAtSolve);
    EXPECT_FALSE(model.allow);
    EXPECT_EQ(model.types[2], 0);
    EXPECT_EQ(model.special[4], 0);
    EXPECT_EQ(model.archiveRestores, 1);

    // A failing run: the window comes back, the graph keeps the curve it had.
    model.failing = true;
    form.Show();
    // With 90 as the end, a redrawn graph couldn't have its last point at 100, so the final check
    // proves that the failed run left the graph alone. The machine's type is restored all the
    // same.
    form.TXT_EndPumpSystemCurve.setText("90");
    TestScript script;
    form.BTN_Show.user().click();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(model.archiveRestores, 2);
    EXPECT_EQ(model.types[2], 0);
    ASSERT_EQ(graph.NumSets(), 2);
    graph.ThisSet(1);
    graph.ThisPoint(10);
    EXPECT_DOUBLE_EQ(graph.XPosData(), 100);
}

// A fixed flow machine has no curve of its own, so the graph has one set and its title names the
// system curve alone.
TEST_F(CompressorTab, FixedFlowMachineGetsTheSystemCurveAloneAndParallelDoublesTheFlow) {
    MachinesModel model;
    model.types[3] = 2;
    compressor(3)->CompressorType(2);
    Link<GRAPHICS::CompressorCurveModel>::Scoped installed(&model);
    GraphDataForm form(GraphDataTest::model, graph);
    form.Show();
    form.LST_SinglePumps.user().choose(1);
    fill(form, "10", "10", "100");
    form.BTN_Show.user().click();
    ASSERT_EQ(graph.NumSets(), 1);
    graph.ThisSet(1);
    EXPECT_EQ(graph.LegendText(), "System Curve");
    EXPECT_EQ(graph.GraphTitle, "System Curve for Compressor/Fan 3");

    // Both in parallel: 11 points, each machine pushes half of the plotted flow.
    model.types[3] = 0;
    compressor(3)->CompressorType(0);
    form.Show();
    form.OPT_PumpSystemType[1].user().click();
    form.BTN_SelectAllPumpSystem.user().click();
    // Ten points are asked for and 11 come out: 20 to 120 in steps of 10 takes ten steps and one
    // more point. The typed number thus guides the spacing and isn't an exact count.
    fill(form, "10", "20", "120");
    form.BTN_Show.user().click();
    ASSERT_EQ(graph.NumSets(), 2);
    ASSERT_EQ(graph.NumPoints(), 11);
    graph.ThisSet(2);
    graph.ThisPoint(11);
    EXPECT_DOUBLE_EQ(graph.XPosData(), 120);
    EXPECT_DOUBLE_EQ(graph.GraphData(), 10 + 120.0 / 10);
    EXPECT_EQ(graph.GraphTitle, "Compressor/Fan Curve vs. System Curve for Compressor/Fans 2, 3");
}

// Stores values that differ from those the tab opens with, then changes each of them, so that no
// check can pass by chance when the set is loaded.
TEST_F(CompressorTab, CurveSelectionsComeBackWithTheirSets) {
    GraphDataForm form(model, graph);
    form.Show();
    form.OPT_PumpSystemType[2].user().click();
    form.LST_MultiplePumps.user().choose(1);
    // Clears the valve list, which opens with the valve selected. An empty choice has to be stored
    // and restored too, and not be taken for the default.
    form.BTN_None[3].user().click();
    fill(form, "20", "5", "75");
    form.CHK_ValveStateChangesPumpSystem.user().click();
    TestScript script;
    answerSetName(script, "Set Number1", "Series");
    form.BTN_SaveSetAs.user().click();

    // Changed afterwards, then loaded: the stored choices return.
    form.OPT_PumpSystemType[0].user().click();
    form.BTN_SelectAll[3].user().click();
    fill(form, "10", "1", "2");
    // A second click turns the box off again, so its checked state at the end must come from the
    // set.
    form.CHK_ValveStateChangesPumpSystem.user().click();
    form.LST_GraphSets.user().choose("Series");
    form.BTN_LoadSet.user().click();
    EXPECT_TRUE(form.OPT_PumpSystemType[2].value());
    EXPECT_FALSE(form.LST_MultiplePumps.selected(0));
    EXPECT_TRUE(form.LST_MultiplePumps.selected(1));
    EXPECT_FALSE(form.LST_ControlValves.selected(0));
    EXPECT_TRUE(form.OPT_FlowRangePumpSystem[1].value());
    EXPECT_EQ(form.TXT_StartPumpSystemCurve.text(), "5");
    EXPECT_EQ(form.TXT_EndPumpSystemCurve.text(), "75");
    EXPECT_EQ(form.CMB_DataPointsPumpSystem.text(), "20");
    EXPECT_EQ(form.CHK_ValveStateChangesPumpSystem.value(), platform::ui::vbChecked);
    EXPECT_EQ(form.SelectionState, 0);
}

// The same round trip for the system curve tab, with a look at the stored set in between.
TEST_F(SystemCurveTab, SystemCurveSelectionComesBackWithItsSet) {
    GraphDataForm form(model, graph);
    form.Show();
    // Without control, check or relief valves the valve-state boxes are off.
    EXPECT_FALSE(form.CHK_ValveStateChangesSystem.enabled());
    EXPECT_FALSE(form.CHK_ValveStateChangesPumpSystem.enabled());
    form.TAB_Specs.user().choose(1);
    form.LST_JunctionsSystemCurve.user().choose(0);
    form.CMB_DataPointsSystem.setText("30");
    form.TXT_StartSystemCurve.setText("2");
    form.TXT_EndSystemCurve.setText("9");
    form.OPT_SearchLogicSystem[1].user().click();
    TestScript script;
    answerSetName(script, "Set Number1", "Tank");
    form.BTN_SaveSetAs.user().click();
    // Reads the set straight from the store into a scratch graph, so that the stored fields can be
    // checked without touching the form or its graph.
    CGraphSet stored;
    platform::graph::GraphControl scratch;
    ASSERT_TRUE(GraphsState().GraphSets.LoadSet("Tank", stored, scratch));
    EXPECT_EQ(stored.GraphType, CGraphSet::kSystemCurve);
    EXPECT_EQ(stored.JunctionsSystemCurve, 1);

    // An index of -1 takes the mark off the list, so the junction has to come from the set again.
    form.LST_JunctionsSystemCurve.setListIndex(-1);
    form.TXT_StartSystemCurve.setText("");
    form.OPT_SearchLogicSystem[0].user().click();
    // The load starts from the profile tab, so it must also bring back the tab that goes with the
    // stored kind of graph.
    form.TAB_Specs.user().choose(2);
    form.LST_GraphSets.user().choose("Tank");
    form.BTN_LoadSet.user().click();
    EXPECT_EQ(form.CurrentGraphType, 1);
    EXPECT_EQ(form.LST_JunctionsSystemCurve.listIndex(), 0);
    EXPECT_EQ(form.TXT_StartSystemCurve.text(), "2");
    EXPECT_EQ(form.TXT_EndSystemCurve.text(), "9");
    EXPECT_EQ(form.CMB_DataPointsSystem.text(), "30");
    EXPECT_TRUE(form.OPT_SearchLogicSystem[1].value());
}

// Runs the button twice, once accepted and once cancelled. The dialog opens with the list's
// present choice and hands back its own on OK.
TEST_F(ProfileWindow, SpecialButtonsTakeTheSelectSpecialChoice) {
    GraphDataForm form(model, graph);
    form.Show();
    form.LST_PipesProfile.user().choose(0);
    form.SelectionState = 0;
    TestScript script;
    // The lambda runs while the click below is still in progress. An assertion that fails in it
    // leaves the lambda alone, before the OK button is pressed.
    script.onModal<SelectSpecialForm>([](SelectSpecialForm& special) {
        // The list's choice arrives marked; the user swaps it for the other pipe.
        ASSERT_EQ(special.LST_ShowPipes.listCount(), 2);
        EXPECT_TRUE(special.LST_ShowPipes.selected(0));
        special.LST_ShowPipes.setSelected(0, false);
        special.LST_ShowPipes.setSelected(1, true);
        special.BTN_OK.user().click();
    });
    form.BTN_SelectListProfile[4].user().click();
    EXPECT_FALSE(form.LST_PipesProfile.selected(0));
    EXPECT_TRUE(form.LST_PipesProfile.selected(1));
    EXPECT_EQ(form.SelectionState, -1);
    // Cancelled: nothing changes.
    form.SelectionState = 0;
    // On Cancel neither the rows nor SelectionState may change, so the selection still counts as
    // the one already drawn.
    script.onModal<SelectSpecialForm>([](SelectSpecialForm& special) { special.BTN_Cancel.user().click(); });
    form.BTN_SelectListProfile[4].user().click();
    EXPECT_TRUE(form.LST_PipesProfile.selected(1));
    EXPECT_EQ(form.SelectionState, 0);
    EXPECT_TRUE(script.done());
}

}  // namespace graphdatatest
