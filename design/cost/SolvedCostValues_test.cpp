#include "design/cost/SolvedCostValues.h"

#include <gtest/gtest.h>

#include <memory>

#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "testsupport/TempFolder.h"
#include "units/Units.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsState.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"

namespace solvedcostvalues {

using resultstest::FakeRun;
using resultstest::madeUpValue;

// An extended-time run of the results-file test model with the compressor's overall power and the valve's Cv
// archived: junction 5 (array index 3) is the compressor, junction 2 (array index 2) the valve. Data sets at
// steps 0, 3, 6 and 9 carry values that grow with the data set.
class SolvedCostValuesTest : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        savedModelPath_ = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = (folder_ / "model.sfm").string();
        model.Files().TransientControl = TransientControlRecord{};
        model.JunctionList().Junctions.assign(1, nullptr);
        for (int16_t number : {1, 2, 5, 7}) {
            auto jct = std::make_shared<CJctCommon>();
            jct->Number(model.JunctionList(), model.RawData(), number);
            model.JunctionList().Junctions.push_back(jct);
        }
        model.JunctionList().NumJcts = 4;
    }
    void TearDown() override {
        ResultsState().TransientOutput.CloseFile(true);
        model.Files().ScenarioManager.reset();
        OpenModel().Document().ModelFilePath = savedModelPath_;
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
    }
    void writeRun(FakeRun& fake) {
        Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
        fake.dataSet = 0;
        ASSERT_EQ(ResultsState().TransientOutput.CreateAndOpenFile(fake.solved()), 0);
        for (int32_t step = 0; step <= fake.run.TotalSteps; step += fake.run.Frequency) {
            ASSERT_EQ(ResultsState().TransientOutput.WriteCurrentOutput(fake.solved()), 0);
            ++fake.dataSet;
        }
        ASSERT_EQ(ResultsState().TransientOutput.WriteCurrentOutput(fake.solved()), 0);
        ResultsState().TransientOutput.CloseFile(false);
    }

    testsupport::TempFolder folder_{"stravo-cost-solved"};
    std::string savedModelPath_;
};

TEST_F(SolvedCostValuesTest, ExtendedTimeValuesComeFromTheScenariosResultsFile) {
    FakeRun fake(true);
    fake.archive[2] = {{7, 1}};
    fake.archive[3] = {{7, 1}};
    writeRun(fake);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    ResultsState().TransientOutput.OpenFile(model, false, 0, true);
    ASSERT_EQ(ResultsState().TransientOutput.FileIsOpen, -1);
    // An extended-time run's values are read from the results file, not from the run's steady solution.
    SOLVMOD::OpenModelRun unsolved;
    ResultsModelModuleState outputs;
    unsolved.network().AnalysisType = 0;
    unsolved.network().ScenarioOutputs = &outputs;
    const Optimization::SolvedCostValues solved{unsolved.solveParts()};
    // The compressor's file key is its array index 3, the valve's its index 2; step 9 is data set 3, the largest.
    EXPECT_FLOAT_EQ(solved.CompressorPower(3), static_cast<float>(madeUpValue(2, 7, 3, 3)));
    EXPECT_FLOAT_EQ(solved.CompressorPowerAtStep(3, 6), static_cast<float>(madeUpValue(2, 7, 3, 2)));
    EXPECT_FLOAT_EQ(solved.CompressorPowerAtStep(3, 0), static_cast<float>(madeUpValue(2, 7, 3, 0)));
    EXPECT_FLOAT_EQ(solved.ValveCv(2), static_cast<float>(madeUpValue(3, 7, 2, 3)));
    // A junction the file does not list, and one outside the model, have no value.
    const double unset = COMMON::GetSentinelValue(0, true);
    EXPECT_LE(solved.CompressorPower(4), unset);
    EXPECT_LE(solved.ValveCv(9), unset);
    // Without a results file there is nothing to read.
    ResultsState().TransientOutput.CloseFile(true);
    EXPECT_LE(solved.CompressorPower(3), unset);
}

}  // namespace solvedcostvalues
