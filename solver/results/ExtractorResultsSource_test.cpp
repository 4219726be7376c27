#include "solver/results/ExtractorResultsSource.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"
#include "files/FilesState.h"

namespace {

using SOLVMOD::SetupJctType;
using SOLVMOD::TransientObjectType;

// The run driver's part of the source: this network, steady state, and a few parameters kept.
class RunSource : public SOLVMOD::ExtractorResultsSource {
public:
    explicit RunSource(const SOLVMOD::SetupNetwork& described) : described_(described) {}
    SOLVMOD::TransientRunDescription DescribeRun() const override {
        SOLVMOD::TransientRunDescription run;
        const SOLVMOD::SetupNetwork& net = described_;
        for (int16_t p = 1; p <= net.NumPipes(); ++p) run.PipeNumbers.push_back(net.Pipe(p).Number);
        run.PipeDiscreteOrDependent.assign(run.PipeNumbers.size(), false);
        for (int16_t j = 1; j <= net.NumJcts(); ++j) {
            run.JunctionNumbers.push_back(net.Jct(j).Number);
            run.JunctionTypes.push_back(net.Jct(j).JctType);
        }
        return run;
    }
    int16_t ArchiveTransient(TransientObjectType table, int16_t id) const override {
        const bool kept = (table == TransientObjectType::Pipe && id == 4) ||
                          (table == TransientObjectType::Junction && id == 60) ||
                          (table == TransientObjectType::Valve && id == 3) ||
                          (table == TransientObjectType::Tank && id == 3);
        return kept ? 1 : 0;
    }
    int32_t TimeToStepIndex(float) const override { return 0; }
    bool GoalSeekInUse() const override { return false; }
    std::vector<int32_t> ManagerVariableIds() const override { return {}; }
    std::vector<int32_t> ManagerGoalIds() const override { return {}; }

private:
    const SOLVMOD::SetupNetwork& described_;
};

// Tank 1 -> pipe 1 -> valve 2 -> pipe 2 -> tank 3 with the flow w through both pipes, in the run's own parts.
void solveByHand(SOLVMOD::RunState& run, double w) {
    SOLVMOD::SetupNetwork& net = run.network();
    net.AddJct(10, SetupJctType::Tank);
    net.AddJct(20, SetupJctType::Valve);
    net.AddJct(30, SetupJctType::Tank);
    net.AddPipe(1, 1, 2);
    net.AddPipe(2, 2, 3);
    net.Jct(2).SolutionStatus = 9;
    const SOLVMOD::NetworkRun parts = run.solveParts();
    SOLVMOD::SetPipeCount(parts, 2);
    parts.flow.Pipes[1].OutputFlowPipe = w;
    parts.flow.Pipes[2].OutputFlowPipe = w;
    parts.ends.Inlet.assign(3, 0.0f);
    parts.ends.Outlet.assign(3, 0.0f);
}

// Tank 1 -> pipe 1 -> valve 2 -> pipe 2 -> tank 3, solved by hand, written to a results file and read back.
TEST(ExtractorResultsSource, ARunsResultsFileHoldsTheExtractorsValues) {
    const Model model = OpenModel();
    testsupport::TempFolder folder("stravo-extractor-source");
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    const std::string savedModel = OpenModel().Document().ModelFilePath;
    OpenModel().Document().ModelFilePath = (folder / "run.sfm").string();
    SOLVMOD::OpenModelRun run;
    solveByHand(run, 2.5);

    RunSource source(run.network());
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&source);
    CTransientOutput file;
    ASSERT_EQ(file.CreateAndOpenFile(run.solveParts()), 0);
    ASSERT_EQ(file.WriteCurrentOutput(run.solveParts()), 0);
    file.CloseFile(false);
    file.OpenFile(model, true, 0, true);
    EXPECT_EQ(file.GetSingleValue(0, 2, 4, 0, 0, "", true, 0), 2.5f);
    EXPECT_EQ(file.GetSingleValue(1, 2, 60, 0, 0, "", true, 0), 9.0f);
    EXPECT_EQ(file.GetSingleValue(1, 1, 60, 0, 0, "", true, 0), 0.0f);
    EXPECT_EQ(file.GetSingleValue(3, 1, 3, 0, 0, "", true, 0), 2.5f);
    // A tank's pressure is its model object's; this network's tanks have none.
    EXPECT_EQ(file.GetSingleValue(5, 1, 3, 0, 0, "", true, 0), static_cast<float>(COMMON::GetSentinelValue(3, false)));
    file.CloseFile(true);

    model.Files().ScenarioManager.reset();
    OpenModel().Document().ModelFilePath = savedModel;
}

// Two runs of the same network side by side: the values are those of the run handed, whichever the other holds.
TEST(ExtractorResultsSource, ValuesAreThoseOfTheRunHanded) {
    SOLVMOD::OpenModelRun first, second;
    solveByHand(first, 2.5);
    solveByHand(second, 4.0);
    RunSource source(first.network());
    EXPECT_EQ(source.Values(first.solveParts(), TransientObjectType::Pipe, 4, {}), (std::vector<double>{2.5, 2.5}));
    EXPECT_EQ(source.Values(second.solveParts(), TransientObjectType::Pipe, 4, {}), (std::vector<double>{4.0, 4.0}));
    EXPECT_EQ(source.Values(second.solveParts(), TransientObjectType::Valve, 3, {2}), (std::vector<double>{4.0}));
    // Per-fluid values are not extracted: one marker per object of the run handed.
    SOLVMOD::RunState empty;
    EXPECT_EQ(source.PerFluidValues(first.solveParts(), TransientObjectType::JunctionPerFluid, 1, 1).size(), 3u);
    EXPECT_TRUE(source.PerFluidValues(empty.solveParts(), TransientObjectType::JunctionPerFluid, 1, 1).empty());
}

// A whole table asked at once holds, id by id and object by object, the numbers each id gives alone; a table
// whose object count is not the run's is made up with "N/A" as a short answer is.
TEST(ExtractorResultsSource, AWholeTableAtOnceHoldsWhatEachIdGivesAlone) {
    SOLVMOD::OpenModelRun run;
    solveByHand(run, 2.5);
    run.solveParts().flow.Pipes[2].OutputFlowPipe = -1.25;
    RunSource source(run.network());
    const double na = COMMON::GetSentinelValue(3, false);
    struct Case {
        TransientObjectType table;
        std::vector<int16_t> ids;
        int32_t objects;
    };
    const Case cases[] = {
        {TransientObjectType::Pipe, {4, 1, 144, 8, 999}, 2},
        {TransientObjectType::Junction, {60, 29, 59, 12, 999}, 3},
        {TransientObjectType::Pipe, {4, 144}, 4},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<double>> got(c.ids.size(), std::vector<double>(static_cast<size_t>(c.objects), 123.0));
        const bool handed = source.AllObjectValues(
            run.solveParts(), c.table, c.ids, c.objects, [&](size_t k, int32_t first, std::span<const double> values) {
                for (size_t j = 0; j < values.size(); ++j) got.at(k).at(static_cast<size_t>(first - 1) + j) = values[j];
                return true;
            });
        ASSERT_TRUE(handed);
        for (size_t k = 0; k < c.ids.size(); ++k) {
            std::vector<double> alone = source.Values(run.solveParts(), c.table, c.ids[k], {});
            alone.resize(static_cast<size_t>(c.objects), na);
            for (size_t j = 0; j < alone.size(); ++j)
                EXPECT_EQ(std::bit_cast<uint64_t>(got[k][j]), std::bit_cast<uint64_t>(alone[j]))
                    << "table " << static_cast<int>(c.table) << " id " << c.ids[k] << " object " << j + 1;
        }
    }
    // The pipes' mass flows as solved, and a refusing taker stops the answer.
    int pieces = 0;
    EXPECT_FALSE(source.AllObjectValues(run.solveParts(), TransientObjectType::Pipe, {4, 1}, 2,
                                        [&](size_t, int32_t, std::span<const double> values) {
                                            ++pieces;
                                            EXPECT_EQ(values[0], 2.5);
                                            EXPECT_EQ(values[1], -1.25);
                                            return false;
                                        }));
    EXPECT_EQ(pieces, 1);
}

}  // namespace
