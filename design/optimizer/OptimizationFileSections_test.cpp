/*
 * Writes whole model files to a string and reads them back, to check the goal-seek and
 * optimization sections within the real file sequence. The fixture links a
 * ModelFileOptimizationData as the owner of those sections; fillEverySection() gives the model
 * content, written() turns it into text and readBack() loads text into the model again. Tests
 * either compare the data and text of both sides or alter the text first, to see what missing,
 * bare and damaged sections lead to. Much of the state hangs on the open model, so it is cleared
 * at both ends of each test.
 */
#include "design/optimizer/OptimizationFileSections.h"

#include <gtest/gtest.h>

#include <sstream>

#include "design/goalseek/CvqkManager.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/ScenarioTestFixture.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "design/optimizer/OptimizationState.h"
#include "foundation/FoundationState.h"

namespace optimization_file_sections {
namespace {

using namespace Optimization;

// Stands in for the program's window while a file is read: it keeps the status texts in order,
// answers 1 when asked for a startup scenario, and otherwise does nothing.
class StatusRecorder : public DIALOG::ModelFileShell {
public:
    std::vector<std::string> texts;
    void SetStatusText(const std::string& text) override { texts.push_back(text); }
    void ClearAllModelObjects(const Model&) override {}
    int16_t AskStartupScenario(const std::string&, bool&) override { return 1; }
    void WriteGeneralPreferences() override {}
    std::string ChooseFile(bool, const std::string&, std::string&) override { return {}; }
    void ResetModel(const Model&) override {}
    void SetupNewProject(const Model&, ScenarioSolverServices*) override {}
    void AddToRecentFiles(const std::string&) override {}
    void SetWindowCaption(const std::string&) override {}
};

// Keeps one open model and the linked section owner. The tests reach the model both as model and
// through OpenModel(), and both lead to the same data.
class OptimizationModelFile : public ScenarioTest {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        ScenarioTest::SetUp();
        Version::SetVersionInfo();
        // The constraint managers are initialized before the clearing on the next line, which
        // deals with their sets.
        InitializeConstraintManagers(OpenModel());
        data.ClearOptimizationData(model);
        FilesProgramState().SaveLastScenario = false;
        FilesProgramState().PromptForScenario = false;
        FoundationState().BatchMode = false;
        baseScenario();
    }
    // Clears the data first, while what the base fixture set up is still there.
    void TearDown() override {
        data.ClearOptimizationData(model);
        ScenarioTest::TearDown();
    }
    // Leaves exactly one scenario, made current, so a test can tell by a count of 1 that reading
    // the scenario section did not add or lose any.
    void baseScenario() {
        manager().ClearAllScenarios();
        manager().AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        manager().CurrentPathName("Base Scenario");
    }
    std::string written() {
        std::ostringstream out;
        EXPECT_TRUE(DIALOG::WriteModelFile(model, &out, 0, true));
        return out.str();
    }
    // Gives the model new scenario and raw data managers before reading, so nothing from the
    // writing side carries over. The new scenario manager is empty, which is why the base scenario
    // is added again. Returns the reader's code, 0 in the tests here even when a section produced
    // a warning.
    int16_t readBack(const std::string& text) {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        baseScenario();
        std::istringstream in(text);
        std::string step;
        return DIALOG::ReadModelStream(model, nullptr, in, step);
    }
    // Cuts from the goal-seek heading up to the scenario heading, which comes after the
    // optimization sections. The scenario part has to be left out because its text differs after a
    // read.
    static std::string optimizationPart(const std::string& text) {
        const size_t from = text.find("[VQK DATA]");
        return text.substr(from, text.find("[SCENARIO MANAGER]") - from);
    }
    static std::string goalSeekText() {
        std::ostringstream out;
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager->SaveAllData(out);
        return out.str();
    }
    // A model holding something in every section: commas in set, range-set, material and list names, an empty
    // constraint set and an empty list, goal seek variables, goals and a table.
    static void fillEverySection() {
        PipeSizeRangeSet& steel = OptimizationOf(OpenModel()).PipeSizeRanges.emplace_back();
        steel.RangeName = "Steel, main";
        steel.MaterialName = "Steel, ANSI";
        // The third value is the inside diameter in feet: 0.0874 times 12 is about 1.049 inches.
        steel.Sizes = {{"1, inch", "STD", 0.0874f, 0, 0, 0}, {"2 inch", "XS, heavy", 0.1608f, 0, 0, 0}};
        steel.CostDatabases = {"Plant, 2020"};
        steel.Geometry = 1;
        // CreateConstraintSet returns the new set's number, which ConstraintSet takes to find it.
        OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Fast, lines"))
            ->AddConstraintParam(1, "", 30.0f, "feet/sec");
        OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Empty");
        // A list with a name and no members. CompressorLists gets nothing at all, so both kinds of
        // emptiness go through the file.
        OptimizationOf(OpenModel()).ControlValveLists.push_back({"Valves, spare", {}, {}, {}});
        OptimizationOf(OpenModel()).ControlValveConstraintMgr.CreateConstraintSet("Valve set");
        // 250.5 has an exact float value, so the number read back can be compared for equality.
        OptimizationOf(OpenModel()).CompressorConstraintMgr.ConstraintSet(OptimizationOf(OpenModel()).CompressorConstraintMgr.CreateConstraintSet("Power"))
            ->AddConstraintParam(212, "", 250.5f, "hp");
        // Names a component that the model does not have; the list must still come back unchanged.
        OptimizationOf(OpenModel()).JunctionLists.push_back({"Junctions", {"Unknown part"}, {0}, {0}});
        OptimizationOf(OpenModel()).JctConstraintMgr.CreateConstraintSet("Junction set");
        GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
        // AddVariable gives the place in the manager, whereas the ID is drawn separately from the
        // manager's counter. Goals work the same way below.
        GoalSeek::CvqkVariable& v = *m.VariableObj(m.AddVariable());
        v.VariableID = m.GetNextVaraibleIDToUse();
        v.ObjectType = 9, v.ObjectTag = 12, v.ParameterType = 3;
        GoalSeek::CvqkGoal& g = *m.GoalObj(m.AddGoal());
        g.GoalID = m.GetNextGoalIDToUse();
        g.ObjectType = 0, g.Object1Tag = "4", g.ParameterType = 152, g.GoalValue = 12.5f;
        g.TransientTableName = "Ramp, slow";
        m.TransientTable(m.AddTransientTable())->RefKey = "Ramp slow";
    }

    ModelFileOptimizationData data;
    // Declared after data, so it is destroyed first and the link never points to an owner that is
    // gone.
    Link<DIALOG::ModelOptimizationSections>::Scoped owner{&data};
};

// The full round trip: order in the file, coding of commas, equal data after reading, the status
// steps and the same section text on a second write.
TEST_F(OptimizationModelFile, EverySectionIsWrittenInItsPlaceReadBackEqualAndWrittenAgainByteForByte) {
    fillEverySection();
    const std::string first = written();
    size_t previous = first.find("[GRAPH SETS]");
    ASSERT_NE(previous, std::string::npos);
    for (const char* heading :
         {"[VQK DATA]", "[PIPE SIZE RANGES]", "[PIPE CONSTRAINT SETS]", "[CONTROL VALVE LISTS]",
          "[CONTROL VALVE CONSTRAINT SETS]", "[COMPRESSOR LISTS]", "[COMPRESSOR CONSTRAINT SETS]", "[JUNCTION LISTS]",
          "[JUNCTION CONSTRAINT SETS]", "[SCENARIO MANAGER]"}) {
        // Each search starts where the previous heading was found, so a heading out of order is
        // not found. The leading " \r\n" also requires the line that closes the section before it.
        const size_t at = first.find(std::string(" \r\n") + heading + "\r\n", previous);
        ASSERT_NE(at, std::string::npos) << heading;
        previous = at;
    }
    // Commas separate the fields, so a comma inside a name is written as the character \x15 and
    // turned back when read: "Steel, main" stays one field.
    EXPECT_NE(first.find("Range 1= Steel\x15 main, 0, Steel\x15 ANSI, 2,NA,NA,NA,1,Plant\x15 2020\r\n"),
              std::string::npos);
    EXPECT_NE(first.find("[PIPE CONSTRAINT SETS]\r\nNumber Constraint Sets =2\r\n"), std::string::npos);

    // These are copies, not references, and so survive the clearing below.
    const auto ranges = OptimizationOf(OpenModel()).PipeSizeRanges;
    const auto valves = OptimizationOf(OpenModel()).ControlValveLists;
    const auto junctions = OptimizationOf(OpenModel()).JunctionLists;
    const std::string goalSeek = goalSeekText();
    // With the model emptied first, equal data afterwards can only have come from the text.
    data.ClearOptimizationData(model);
    StatusRecorder shell;
    Link<DIALOG::ModelFileShell>::Scoped shellGuard(&shell);
    ASSERT_EQ(readBack(first), 0);
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges, ranges);
    EXPECT_EQ(OptimizationOf(OpenModel()).ControlValveLists, valves);
    EXPECT_EQ(OptimizationOf(OpenModel()).JunctionLists, junctions);
    EXPECT_TRUE(OptimizationOf(OpenModel()).CompressorLists.empty());
    // The set without constraints counts too; dropping it would give 1.
    ASSERT_EQ(OptimizationOf(OpenModel()).PipeConstraintMgr.NumConstraintSets(), 2);
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(1)->SetName, "Fast, lines");
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(2)->NumConstraintParams(), 0);
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.ConstraintSet(1)->ConstraintValue(1), 250.5f);
    EXPECT_EQ(OptimizationOf(OpenModel()).JctConstraintMgr.ConstraintSet(1)->SetName, "Junction set");
    EXPECT_EQ(goalSeekText(), goalSeek);
    EXPECT_EQ(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->GoalObj(1)->TransientTableName, "Ramp, slow");

    // The status bar names each step, the goal seek data before the four optimization steps.
    std::vector<std::string> steps;
    // Other sections report steps as well, so only the goal-seek and optimization texts are kept.
    // Eight sections give four steps, because ranges or lists share a step with the constraint
    // sets of their kind.
    for (const std::string& text : shell.texts)
        if (text.find("VQK") != std::string::npos || text.find("Optimization") != std::string::npos)
            steps.push_back(text);
    EXPECT_EQ(steps, (std::vector<std::string>{"Reading VQK Data", "Reading Pipe Optimization Parameters",
                                               "Reading Control Valve Optimization Parameters",
                                               "Reading Compressor Optimization Parameters",
                                               "Reading Junction Optimization Parameters"}));
    // The scenario read back writes its settings in full; the optimization sections come out as they went in.
    EXPECT_EQ(optimizationPart(written()), optimizationPart(first));
}

// Covers two cases in one read: sections whose heading is gone and sections still there, both over
// a model that is already full.
TEST_F(OptimizationModelFile, ReadingReplacesWhatTheModelHeldAndAMissingSectionLeavesItEmpty) {
    fillEverySection();
    std::string text = written();
    for (const char* heading : {"[PIPE SIZE RANGES]", "[VQK DATA]", "[COMPRESSOR CONSTRAINT SETS]"}) {
        // Only the heading is renamed, so the contents remain in the text but no longer belong to
        // a known section.
        const size_t at = text.find(heading);
        text.replace(at, std::string(heading).size(), "[UNUSED]");
    }
    ASSERT_EQ(readBack(text), 0);
    EXPECT_TRUE(OptimizationOf(OpenModel()).PipeSizeRanges.empty());
    EXPECT_EQ(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->NumVariables(), 0);
    // 1 is the initial value. Since filling the model drew an ID, this shows that the counter was
    // reset together with the variables.
    EXPECT_EQ(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->NextVariableID, 1);
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.NumConstraintSets(), 0);
    // The sections that are there are not read twice over what the model held.
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeConstraintMgr.NumConstraintSets(), 2);
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
}

// Files saved while these sections had no owner hold bare headings: they open without a warning, hold nothing,
// and are saved in full from then on.
TEST_F(OptimizationModelFile, BareSectionsOfEarlierSavesReadAsEmptyWithoutAWarning) {
    std::string bare;
    {
        // Takes the place of the fixture's owner until the block ends, so the text is written as
        // if nobody handled these sections. After the block the fixture's owner is linked again
        // and does the reading.
        Link<DIALOG::ModelOptimizationSections>::Scoped none(nullptr);
        DIALOG::ForgetKeptSections(model);
        bare = written();
    }
    // The line after each heading holds a single space, which sectionIsBare() trims to nothing.
    // The pipe sections do not appear between these two headings.
    ASSERT_NE(bare.find("[VQK DATA]\r\n \r\n[CONTROL VALVE LISTS]\r\n \r\n"), std::string::npos);
    // Filled after the bare text was made, so the empty results below show that reading a bare
    // heading clears the old data.
    fillEverySection();
    ASSERT_EQ(readBack(bare), 0);
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
    EXPECT_TRUE(OptimizationOf(OpenModel()).ControlValveLists.empty());
    EXPECT_EQ(OptimizationOf(OpenModel()).JctConstraintMgr.NumConstraintSets(), 0);
    EXPECT_EQ(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->NumGoals(), 0);
    const std::string saved = written();
    EXPECT_NE(saved.find("[VQK DATA]\r\nNumber of Variables=0\r\nNext Variable ID=1\r\n"), std::string::npos);
    EXPECT_NE(saved.find("[CONTROL VALVE LISTS]\r\nNumber Control Valve Lists =0\r\n \r\n"
                         "[CONTROL VALVE CONSTRAINT SETS]\r\nNumber Constraint Sets =0\r\n"),
              std::string::npos);
    // With no range sets and no pipe constraint sets, both pipe headings are left out, whereas the
    // valve sections above are written with a count of 0.
    EXPECT_EQ(saved.find("[PIPE SIZE RANGES]"), std::string::npos);
    EXPECT_EQ(saved.find("[PIPE CONSTRAINT SETS]"), std::string::npos);
}

// Damages two sections in different ways. Each must give one warning, and the rest of the file
// must still be read.
TEST_F(OptimizationModelFile, ASectionThatFailsWarnsWithItsStepAndTheReadGoesOn) {
    fillEverySection();
    std::string text = written();
    // The space before the 1 matters to the search: this section writes "= 1" where the pipe
    // constraint section writes "=2".
    const std::string count = "[JUNCTION CONSTRAINT SETS]\r\nNumber Constraint Sets = 1\r\n";
    ASSERT_NE(text.find(count), std::string::npos);
    // "many" is not a number, so the constraint sets fail to read and ReadOptimizationSection
    // returns false.
    text.replace(text.find(count), count.size(), "[JUNCTION CONSTRAINT SETS]\r\nNumber Constraint Sets = many\r\n");
    const std::string goals = "Number of Goals=1\r\n";
    // Changes the name and not the value, so the goal-seek reader cannot find the entry it looks
    // for and returns an error text.
    text.replace(text.find(goals), goals.size(), "Number of Gaols=1\r\n");
    ASSERT_EQ(readBack(text), 0);
    // The messages come in file order, goal seek before the junction section.
    ASSERT_EQ(answers->messages.size(), 2u);
    EXPECT_NE(answers->messages[0].text.find("Can't find variable name Number of Goals"), std::string::npos)
        << answers->messages[0].text;
    EXPECT_NE(answers->messages[1].text.find("\nReading Junction Optimization Parameters.\n"), std::string::npos)
        << answers->messages[1].text;
    // The old set is gone although the new one failed, because the manager is cleared before its
    // section is read.
    EXPECT_EQ(OptimizationOf(OpenModel()).JctConstraintMgr.NumConstraintSets(), 0);
    // The scenario section lies after both damaged ones, so this shows that the read went on to
    // it.
    EXPECT_EQ(manager().NumScenarios(), 1);
}

}  // namespace
}  // namespace optimization_file_sections
