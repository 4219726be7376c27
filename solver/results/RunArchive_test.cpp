#include "solver/results/RunArchive.h"

#include "platform/Link.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::RunSummaryRecord;

RunSummaryRecord finishedRun() {
    RunSummaryRecord run;
    run.RunDateText = "12/13/2026 6:05:00 PM";
    run.ElapsedRunTime = 12.5f;
    run.WarningLevel = 3;
    run.PressureIterations = 40;
    run.EnthalpyIterations = 7;
    run.FlowIterations = 41;
    run.ConcentrationIterations = 2;
    run.OptimizationCalls = 1;
    run.LoweredFlowRelaxation = 0.1f;
    run.LoweredFlowTolerance = 1.5e-5f;
    run.SpecialStateMessages = {"***WARNING*** Relief valve 4 cycles, check its set pressure", "", "PRV 3 opened"};
    return run;
}

RunSummaryRecord roundTrip(const RunSummaryRecord& run) {
    RunSummaryRecord back;
    std::string text;
    for (int16_t kind = 1; kind <= 3; ++kind) {
        SOLVMOD::ArchiveRunSummary(kind, text, run);
        SOLVMOD::UnarchiveRunSummary(kind, text, back);
    }
    return back;
}

TEST(RunArchive, RunFiguresAndWarningLinesComeBackWhole) {
    const RunSummaryRecord run = finishedRun();
    std::string text;
    SOLVMOD::ArchiveRunSummary(1, text, run);
    EXPECT_EQ(text, "12/13/2026 6:05:00 PM,12.5,3,40,7,41,2,1,0.1,1.5E-05");
    SOLVMOD::ArchiveRunSummary(2, text, run);
    EXPECT_EQ(text, "3,59,***WARNING*** Relief valve 4 cycles, check its set pressure,0,,12,PRV 3 opened");
    EXPECT_EQ(roundTrip(run), run);
}

TEST(RunArchive, UnloweredRelaxationStaysUnset) {
    RunSummaryRecord run = finishedRun();
    run.LoweredFlowRelaxation = -1.0f;
    run.LoweredFlowTolerance = -1.0f;
    std::string text;
    SOLVMOD::ArchiveRunSummary(1, text, run);
    EXPECT_EQ(text.substr(text.size() - 6), ",-1,-1");
    RunSummaryRecord back;
    back.LoweredFlowRelaxation = 0.3f;
    SOLVMOD::UnarchiveRunSummary(1, text, back);
    EXPECT_EQ(back.LoweredFlowRelaxation, -1.0f);
    EXPECT_EQ(back.LoweredFlowTolerance, -1.0f);
    SOLVMOD::UnarchiveRunSummary(1, "date,1,2,3,4,5,6,7,abc", back);
    EXPECT_EQ(back.LoweredFlowRelaxation, -1.0f);
    EXPECT_EQ(back.OptimizationCalls, 7);
}

TEST(RunArchive, DamagedWarningTextsNeverReadPastTheirEnd) {
    struct Case { const char* text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"0", {}},
        {"2,5,abc", {"", ""}},            // a length past the end leaves the line empty
        {"1,0,,", {""}},                  // a zero length skips one character
        {"99999999,1,a", {"a", "", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        RunSummaryRecord run;
        SOLVMOD::UnarchiveRunSummary(2, c.text, run);
        EXPECT_EQ(run.SpecialStateMessages, c.lines) << c.text;
    }
}

class FakeOptimizer : public SOLVMOD::OptimizerArchive {
public:
    bool active = false;
    std::string state = "3,2,1500.25,1,-1,1800";
    std::string read;
    bool OptimizationActive() const override { return active; }
    std::string WriteOptimizerState() override { return state; }
    void ReadOptimizerState(const std::string& text) override { read = text; }
};

TEST(RunArchive, OptimizationTextOnlyWithOptimization) {
    FakeOptimizer optimizer;
    Link<SOLVMOD::OptimizerArchive>::Scoped link(&optimizer);
    std::string text = "stale";
    SOLVMOD::ArchiveRunSummary(3, text, finishedRun());
    EXPECT_EQ(text, "");
    RunSummaryRecord untouched = finishedRun();
    SOLVMOD::UnarchiveRunSummary(3, "1,2,3,4,0,5", untouched);
    EXPECT_EQ(untouched, finishedRun());
    EXPECT_EQ(optimizer.read, "");
    optimizer.active = true;
    SOLVMOD::ArchiveRunSummary(3, text, finishedRun());
    EXPECT_EQ(text, optimizer.state);
    RunSummaryRecord run;
    SOLVMOD::UnarchiveRunSummary(3, text, run);
    EXPECT_EQ(optimizer.read, optimizer.state);
}

TEST(RunArchive, LegTextsRoundTripAndIgnoreIndexesOutsideTheLegs) {
    std::vector<SOLVMOD::CLegObject> legs(3);
    legs[1].FlowLeg = 2.125;
    legs[1].RLeg = 1.0e-7;
    legs[1].ChokeStatus = 4;
    legs[1].RLegChoke = 3.5;
    std::string text = "kept";
    SOLVMOD::ArchiveLegData(3, text, legs);
    EXPECT_EQ(text, "kept");
    SOLVMOD::ArchiveLegData(1, text, legs);
    EXPECT_EQ(text, "2.125,1E-07,4,3.5");
    std::vector<SOLVMOD::CLegObject> restored(3);
    SOLVMOD::UnarchiveLegData(1, text, restored);
    EXPECT_EQ(restored[1].FlowLeg, 2.125);
    EXPECT_EQ(restored[1].RLeg, 1.0e-7);
    EXPECT_EQ(restored[1].ChokeStatus, 4);
    EXPECT_EQ(restored[1].RLegChoke, 3.5);
    SOLVMOD::UnarchiveLegData(5, text, restored);
    SOLVMOD::UnarchiveLegData(0, text, restored);
    EXPECT_EQ(restored[0].FlowLeg, 0.0);
}

}  // namespace
