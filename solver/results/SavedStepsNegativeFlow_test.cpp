// The negative-flow check of an extended-time run reads every saved step of the run's results file: a junction
// whose flow reverses at one saved step is cautioned with that step's time, and one that never reverses is not.
#include "solver/results/SolvedGeneralChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "solver/results/GeneralOutputLists.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "testsupport/TempFolder.h"
#include "units/Units.h"
#include "files/FilesState.h"

namespace {

// The results test model's run (steps 0 to 10 of 2 s, every third saved) with the flow through its junctions
// (parameter 29) kept: junction 2's flow runs forward, reverses at step 6 and is most reversed at step 9; the
// other junctions' flows stay forward.
class ReversingRun : public resultstest::FakeRun {
public:
    ReversingRun() : FakeRun(true) { archive[1][29] = 1; }
    std::vector<double> Values(const SOLVMOD::NetworkRun& from, SOLVMOD::TransientObjectType table, int16_t id,
                               const std::vector<int32_t>& indexes) override {
        std::vector<double> values = FakeRun::Values(from, table, id, indexes);
        if (table != SOLVMOD::TransientObjectType::Junction || id != 29) return values;
        // Data sets 0 to 3 are steps 0, 3, 6 and 9; data set 4 repeats the final state.
        const double second[] = {2.0, 1.0, -0.5, -1.5, -1.5};
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = i == 1 ? second[std::min(dataSet, 4)] : 3.0 - 0.25 * dataSet;
        return values;
    }
};

class SavedStepsNegativeFlow : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        savedModelPath_ = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = (folder_ / "model.sfm").string();
        savedTransient_ = model.Files().TransientControl;
        savedTimeFormat_ = model.Files().OutputControl.TimeFormat;
        model.Files().TransientControl = TransientControlRecord{};
        model.Files().TransientControl.TimeDisplayMask.clear();
    }
    void TearDown() override {
        model.Files().ScenarioManager.reset();
        OpenModel().Document().ModelFilePath = savedModelPath_;
        model.Files().TransientControl = savedTransient_;
        model.Files().OutputControl.TimeFormat = savedTimeFormat_;
    }

    // Writes the run's results file as the run driver does: steps 0, 3, 6, 9, then the final state.
    void writeRun() {
        Link<SOLVMOD::TransientOutputSource>::Scoped link(&run_);
        CTransientOutput output;
        ASSERT_EQ(output.CreateAndOpenFile(run_.solved()), 0);
        for (run_.dataSet = 0; run_.dataSet <= 4; ++run_.dataSet) ASSERT_EQ(output.WriteCurrentOutput(run_.solved()), 0);
        output.CloseFile(false);
    }

    ReversingRun run_;
    testsupport::TempFolder folder_{"stravo-negative-flow"};
    std::string savedModelPath_, savedTimeFormat_;
    TransientControlRecord savedTransient_;
};

TEST_F(SavedStepsNegativeFlow, TheMostReversedSavedStepIsCautionedWithItsTime) {
    writeRun();
    const std::vector<SOLVMOD::NegativeFlowCandidate> candidates = {
        {1, "1 (Inlet)", 29}, {2, "2 (Valve)", 29}, {99, "99 (Not Run)", 29}};
    for (const auto& [format, timeText] : {std::pair<const char*, const char*>{"seconds", "18"}, {"minutes", "0.3"}}) {
        SCOPED_TRACE(format);
        model.Files().OutputControl.TimeFormat = format;
        CTransientOutput file;
        file.OpenFile(model, false, 0, true);
        ASSERT_EQ(file.FileIsOpen, -1);
        const std::vector<SOLVMOD::NegativeFlowJunction> flows = SOLVMOD::SmallestFlowsOverSavedSteps(model, candidates, file);
        file.CloseFile(true);
        // A junction the file does not hold is left out.
        ASSERT_EQ(flows.size(), 2u);
        EXPECT_EQ(flows[0].Label, "1 (Inlet)");
        EXPECT_DOUBLE_EQ(flows[0].Flow, 2.25);  // forward throughout: its smallest is at step 9
        EXPECT_EQ(flows[1].Label, "2 (Valve)");
        EXPECT_DOUBLE_EQ(flows[1].Flow, -1.5);
        EXPECT_EQ(flows[1].TimeText, timeText);

        SOLVMOD::GeneralOutputLists lists;
        SOLVMOD::CheckNegativeJunctionFlow(flows, format, lists);
        ASSERT_EQ(lists.GeneralWarnings.size(), 1u);
        EXPECT_NE(lists.GeneralWarnings[0].find("Flow is negative through Junction 2 (Valve)"), std::string::npos);
        EXPECT_NE(lists.GeneralWarnings[0].find(std::string("(") + timeText + " " + format + ")"), std::string::npos)
            << lists.GeneralWarnings[0];
    }
}

// Without an open file nothing is read.
TEST_F(SavedStepsNegativeFlow, AFileNotOpenGivesNoFlows) {
    CTransientOutput file;
    EXPECT_TRUE(SOLVMOD::SmallestFlowsOverSavedSteps(model, {{2, "2 (Valve)", 29}}, file).empty());
}

}  // namespace
