/*
 * Checks the junction text columns first as plain functions, then on a small network with two
 * tanks and a valve between them. The fixture rebuilds that network for each test and puts the
 * open model's network back afterwards. Rows stands in for the output window's row lists, and
 * StatusRun supplies status codes for a results file that the last test writes, reopens and reads
 * by step. The expected texts show which source was used: the working network knows the closing
 * object's name, the archive only a code.
 */
#include "solver/results/JunctionTextColumns.h"

#include <gtest/gtest.h>

#include <memory>

#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputRows.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"
#include "files/FilesState.h"
#include "solver/results/ResultsState.h"
#include "solver/results/ResultsRunTestSupport.h"

namespace {

using SOLVMOD::GetJunctionStatusValues;
using SOLVMOD::SetupJctType;

// Rows count from 1 while the vectors start at 0, hence the row - 1. objects and scenarios must
// have the same length, and a row beyond them throws from at().
class Rows : public SOLVMOD::OutputRowContext {
public:
    int16_t AnalysisType() const override { return analysisType; }
    int32_t OutputCurrentStep() const override { return outputStep; }
    int32_t VisualReportCurrentStep() const override { return 0; }
    int16_t NumItems(SOLVMOD::OutputRowTable) const override { return static_cast<int16_t>(objects.size()); }
    int16_t ObjIndex(SOLVMOD::OutputRowTable, int16_t row) const override { return objects.at(row - 1); }
    // Every row reports scenario 1 here, so a row whose scenarios entry is 2 belongs to another
    // scenario.
    int16_t MSOutScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 1; }
    int16_t ScenIndex(SOLVMOD::OutputRowTable, int16_t row) const override { return scenarios.at(row - 1); }
    bool TextOnlyOutput(SOLVMOD::OutputRowTable, int16_t id) const override { return id >= 37 && id <= 41; }

    int16_t analysisType = 1;
    int32_t outputStep = 0;
    std::vector<int16_t> objects, scenarios;
};

class JunctionTextTest : public ::testing::Test {
protected:
    const Model model = OpenModel();
    resultstest::OwnRun own_;
    // Each call returns a new NetworkRun, yet what SetUp writes through its net is seen by later
    // calls, so tests can call run() afresh each time.
    SOLVMOD::NetworkRun run() { return own_.parts(); }
    // The test's own scenario output lists, handed to the code under test through the run's network.
    ResultsModelModuleState outputs_;

    void SetUp() override {
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().net.ScenarioOutputs = &outputs_;
        SOLVMOD::SetupNetwork& net = run().net;
        // The numbers 1, 4 and 9 differ from the indexes 1, 2 and 3, so a mix-up of number and
        // index shows up in the tests.
        const int16_t tank = net.AddJct(1, SetupJctType::Tank);
        const int16_t valve = net.AddJct(4, SetupJctType::Valve);
        const int16_t end = net.AddJct(9, SetupJctType::Tank);
        // Pipe 3 ends at the valve and pipe 7 starts there, which gives the valve "3,-7" and the
        // tanks "-3" and "7".
        net.AddPipe(3, tank, valve);
        net.AddPipe(7, valve, end);
        net.Jct(valve).Name = "Inlet valve";
        // Code 3 with the list "J4J9" must come out as "Closed By J4+".
        net.Jct(valve).ModelStatus = 3;
        net.Jct(valve).JctClosedBy = "J4J9";
    }
    void TearDown() override { run().net = SOLVMOD::NetworkOfOpenModel(); }
};

TEST(JunctionStatusText, WordsOfEveryModelStatusCode) {
    struct Case {
        int16_t code;
        const char* closedBy;
        const char* text;
    };
    const Case cases[] = {
        {0, "", "Normal"},           {1, "", "Closed By User"},          {2, "", "Opened By User"},
        {3, "J4J9", "Closed By J4+"}, {4, "", "Closed By Another Object"}, {5, "", "Failed Closed"},
        {6, "", "Failed Open"},      {7, "", "Cracked Open"},            {8, "", "Indeterminent"},
        {9, "", "Unavailable"},      {10, "", "Unavailable"},            {11, "", "Failed - Added Pressure"},
    };
    for (const Case& c : cases) EXPECT_EQ(SOLVMOD::JunctionStatusText(c.code, c.closedBy), c.text) << c.code;
}

TEST(JunctionStatusText, ClosedByListsShortenAtTheSecondObject) {
    // The cases cover a second object of either kind, lower case, and texts with one object or
    // none, which stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"J4J9", "J4+"}, {"J4P9", "J4+"}, {"P3P5", "P3+"}, {"j4j9", "j4+"}, {"J12", "J12"}, {"X", "X"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(SOLVMOD::ShortenClosedByText(text), shown) << text;
}

TEST_F(JunctionTextTest, TextsOfEveryJunction) {
    EXPECT_EQ(SOLVMOD::GetConnectedPipesText(run(), 2), "3,-7");
    std::vector<std::string> texts;
    // An object index of 0 asks for every junction, and no row context is needed for that. The
    // empty array has to grow to four entries, with slot 0 unused.
    GetJunctionStatusValues(run(), nullptr, texts, 37, 0, -1);
    EXPECT_EQ(texts.at(1), "Tank");
    EXPECT_EQ(texts.at(2), "Valve");
    GetJunctionStatusValues(run(), nullptr, texts, 39, 0, -1);
    EXPECT_EQ(texts.at(1), "-3");
    EXPECT_EQ(texts.at(3), "7");
    GetJunctionStatusValues(run(), nullptr, texts, 40, 2, -1);
    EXPECT_EQ(texts.at(2), "Inlet valve");
    EXPECT_EQ(texts.at(1), "-3");  // one row asked: the others keep their texts
    GetJunctionStatusValues(run(), nullptr, texts, 41, 0, -1);
    EXPECT_EQ(texts.at(1), "Normal");
    EXPECT_EQ(texts.at(2), "Closed By J4+");
    // Parameters that are not texts leave the array alone.
    GetJunctionStatusValues(run(), nullptr, texts, 38, 0, -1);
    EXPECT_EQ(texts.at(2), "Closed By J4+");
}

TEST_F(JunctionTextTest, RowsOfOtherScenariosAndMissingJunctionsShowNotApplicable) {
    Rows rows;
    // Row 1 is the valve in the current scenario, row 2 names no junction, and row 3 is the valve
    // again but in scenario 2. Only the first may show a name.
    rows.objects = {2, 0, 2};
    rows.scenarios = {1, 1, 2};
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    std::vector<std::string> texts;
    GetJunctionStatusValues(run(), &rows, texts, 40, -1, -1);
    EXPECT_EQ(texts.at(1), "Inlet valve");
    EXPECT_EQ(texts.at(2), "N/A");
    EXPECT_EQ(texts.at(3), "N/A");
    model.Files().ScenarioManager.reset();
}

// The results file holds a status code per junction and step; this run closes junction 2 at step 3.
class StatusRun : public resultstest::FakeRun {
public:
    StatusRun() : FakeRun(true) { archive[1][59] = 1; }
    std::vector<double> Values(const SOLVMOD::NetworkRun& from, SOLVMOD::TransientObjectType table, int16_t id,
                               const std::vector<int32_t>& indexes) override {
        // The entries start with junction 1, so data set 1 gives code 0 to the first junction, 3
        // to the valve and 5 to the last tank. The other data sets hold 0 throughout.
        if (table == SOLVMOD::TransientObjectType::Junction && id == 59)
            return dataSet == 1 ? std::vector<double>{0, 3, 5, 8} : std::vector<double>{0, 0, 0, 0};
        return FakeRun::Values(from, table, id, indexes);
    }
};

TEST_F(JunctionTextTest, ExtendedTimeStatusIsReadAtTheOutputWindowStep) {
    testsupport::TempFolder folder("stravo-jct-text");
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    // The path is kept so that the shared open model can get it back at the end of the test.
    const std::string savedModel = OpenModel().Document().ModelFilePath;
    OpenModel().Document().ModelFilePath = (folder / "texts.sfm").string();
    StatusRun file;
    Link<SOLVMOD::TransientOutputSource>::Scoped source(&file);
    ASSERT_EQ(ResultsState().TransientOutput.CreateAndOpenFile(file.solved()), 0);
    // The loop variable is the run's own data set number, so Values answers for the set being
    // written.
    for (file.dataSet = 0; file.dataSet <= 4; ++file.dataSet) ASSERT_EQ(ResultsState().TransientOutput.WriteCurrentOutput(file.solved()), 0);
    ResultsState().TransientOutput.CloseFile(false);
    ResultsState().TransientOutput.OpenFile(model, false, 0, false);

    Rows rows;
    rows.analysisType = 0;
    rows.outputStep = 3;
    std::vector<std::string> texts;
    GetJunctionStatusValues(run(), &rows, texts, 41, 0, -1);
    EXPECT_EQ(texts.at(1), "Normal");
    // The working network would give "Closed By J4+", so this text shows that the code came from
    // the results file.
    EXPECT_EQ(texts.at(2), "Closed By Another Object");
    EXPECT_EQ(texts.at(3), "Failed Closed");
    rows.outputStep = 6;
    GetJunctionStatusValues(run(), &rows, texts, 41, 0, -1);
    // At this step the file holds code 0 again, so the text has to follow the step and not keep
    // the earlier one.
    EXPECT_EQ(texts.at(2), "Normal");

    ResultsState().TransientOutput.CloseFile(true);
    model.Files().ScenarioManager.reset();
    OpenModel().Document().ModelFilePath = savedModel;
}

}  // namespace
