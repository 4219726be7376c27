#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/ModelFile.h"
#include "files/Model.h"
#include "files/ScenarioLinks.h"
#include "files/WorkingModelObjects.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "testsupport/TempFolder.h"
#include "files/ScenarioTestFixture.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

namespace {

// The solver's side of the archive: legs it holds as text, the run summary, the status it was given.
class LegSolver : public ScenarioSolverServices {
public:
    // The model is held by value, yet the copy must reach the same scenarios as the fixture's
    // model: the file test replaces the scenario manager after this solver is built and still
    // expects the restore to go through it.
    explicit LegSolver(Model model) : model_(model) {}
    std::vector<std::string> legs;  // leg j at j - 1
    // The position here gives the part number that comes back on a restore: part 1 is the first
    // text, part 3 the last.
    std::vector<std::string> summary{"General 1", "Valve messages", "Optimizer totals"};
    // Part number and text of each call, in the order the restore made them.
    std::vector<std::pair<int16_t, std::string>> restoredSummary;
    // Starts at 0, the same value the tests expect after a good restore, so only the failure test
    // shows that a status was really set.
    int16_t status = 0;
    bool failRestore = false;

    void SetConnectionData() override {}
    std::string SetupModelForScenario() override { return {}; }
    void UpdateModelStatus(bool) override {}
    int16_t GetNumLegs() const override { return static_cast<int16_t>(legs.size()); }
    // Legs count from 1, so leg 2 reads legs[1]; leg 0 would index far outside the vector.
    std::string ArchiveLegData(int16_t leg) const override { return legs[static_cast<size_t>(leg) - 1]; }
    // Writes into an existing slot and never grows the vector, so a test that empties the legs
    // must leave one empty text per leg before restoring.
    void UnarchiveLegData(int16_t leg, const std::string& text) override {
        if (failRestore) throw std::runtime_error("leg count changed");
        legs[static_cast<size_t>(leg) - 1] = text;
    }
    std::vector<std::string> RunSummaryTexts() const override { return summary; }
    void UnarchiveRunSummary(int16_t part, const std::string& text) override { restoredSummary.emplace_back(part, text); }
    void SetSolverStatus(int16_t value) override { status = value; }
    // As the results side does: the current scenario's archive goes back into the objects.
    void RestoreScenarioOutput() override {
        // Counted before the check for data, so the count tells how often a restore was asked for,
        // even when there was nothing to restore.
        ++restores;
        // Passes itself on as the solver services, so the leg lines of set 1 end up in this
        // object's own legs.
        if (model_.Scenarios()->DoesCurrentHaveDataAvailable()) model_.Scenarios()->UnarchiveOutput(model_, this, 1, false);
    }
    int restores = 0;
    bool HasResults() const override { return true; }

private:
    // The model whose scenarios it restores: the one the test loads them in.
    Model model_;
};

// Gives each test an empty model with default optimization settings and clears both again
// afterwards, so that neither objects nor an optimization level set by one test can reach the
// next.
class ArchiveRestoreTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        clearModel();
        model.Files().OptimizationControl = OptimizationControlRecord();
    }
    void TearDown() override {
        clearModel();
        model.Files().OptimizationControl = OptimizationControlRecord();
        ScenarioTest::TearDown();
    }
    // Pipes keeps one element because position 0 is not a pipe: with two pipes the vector has
    // three elements and NumPipes is 2. Scenarios and solver legs are left alone, which is what
    // lets a test clear the objects and then restore them from the archive.
    void clearModel() const {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.resize(1);
        model.PipeList().NumPipes = 0;
    }
    // Adds a branch at the next free position and gives it a number independent of that position;
    // NumJcts has to be raised here, as the next call derives its position from it.
    CJctCommon& addJunction(int16_t number, double pressure) {
        int16_t jctType = code(JctTypeCode::Branch), status = 0;
        const int16_t position = static_cast<int16_t>(model.JunctionList().NumJcts + 1);
        EXPECT_EQ(COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, jctType, false, status), 0);
        model.JunctionList().NumJcts = position;
        CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(position)];
        jct.Number(model.JunctionList(), model.RawData(), number);
        jct.OutputPressureStag = pressure;
        return jct;
    }
    // The new pipe's position follows from the vector's size less the unused first element, so
    // clearModel must have left that element in place.
    CPipe& addPipe(int16_t number, int16_t chokeStatus) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        CPipe& pipe = model.PipeList().Pipes.back();
        pipe.PipeIndex = model.PipeList().NumPipes;
        pipe.Number(number);
        pipe.ChokeStatus = chokeStatus;
        return pipe;
    }
    // Two junctions and two pipes with results, two legs.
    void solvedModel() {
        // Numbers differ from positions: junctions 5 and 7 stand at 1 and 2, pipes 3 and 4
        // likewise. A restore that confused the two would therefore miss its object.
        addJunction(5, 101.25);
        addJunction(7, 202.5);
        addPipe(3, 2);
        addPipe(4, 1);
        solver.legs = {"12.5,0.25,0,0", "-3.75,1.5,2,4.5"};
    }
    CScenario& base() { return *manager().Scenario(1); }

    // Registers the maker for branch junctions as long as the fixture lives; addJunction creates
    // its junctions with that type code.
    JctTypeFactory::Scoped branch_{code(JctTypeCode::Branch), &MakeJctBranch};
    LegSolver solver{model};
};

TEST_F(ArchiveRestoreTest, RestoreFollowsEachObjectByItsNumber) {
    solvedModel();
    // With no set stored yet, false still creates the first one.
    base().ArchiveData(model, &solver, false);
    ASSERT_EQ(base().Archive.NumArchiveSets, 1);
    // The arguments are the table, the position in it and the set.
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::Jct, 2, 1), model.JunctionList().Junctions[2]->ArchiveOutput());
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::Pipe, 1, 1), model.PipeList().Pipes[1].ArchiveOutput());
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::Leg, 2, 1), "-3.75,1.5,2,4.5");
    EXPECT_EQ(base().Archive.GeneralData, (std::vector<std::string>{"General 1"}));
    EXPECT_EQ(base().Archive.SpecialValve, (std::vector<std::string>{"Valve messages"}));
    // Without optimization neither optimized pipes nor the optimizer's summary are kept.
    EXPECT_EQ(base().Archive.GenOptData, (std::vector<std::string>{""}));
    EXPECT_EQ(base().Archive.Counts[static_cast<size_t>(ArchiveTable::OptPipe)], 0);
    EXPECT_EQ(base().Archive.Counts[static_cast<size_t>(ArchiveTable::VqkVariable)], 0);

    // The model is loaded again with its objects in other positions and without results.
    clearModel();
    // Same numbers, swapped positions: junction 7 now comes first and 5 second, and the pipes are
    // swapped too.
    addJunction(7, 0);
    addJunction(5, 0);
    addPipe(4, 0);
    addPipe(3, 0);
    solver.legs = {"", ""};
    base().UnarchiveData(model, &solver, 1, false);
    // The line of junction 7 was stored at position 2 and lands at position 1, where 7 now stands.
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[1]->OutputPressureStag, 202.5);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->OutputPressureStag, 101.25);
    EXPECT_EQ(model.PipeList().Pipes[1].ChokeStatus, 1);
    EXPECT_EQ(model.PipeList().Pipes[2].ChokeStatus, 2);
    // Legs have no number to follow and return by position.
    EXPECT_EQ(solver.legs, (std::vector<std::string>{"12.5,0.25,0,0", "-3.75,1.5,2,4.5"}));
    // Part 3 is still handed back, but empty, because the optimizer's text was not stored without
    // optimization.
    EXPECT_EQ(solver.restoredSummary, (std::vector<std::pair<int16_t, std::string>>{
                                          {1, "General 1"}, {2, "Valve messages"}, {3, ""}}));
    EXPECT_EQ(solver.status, 0);
    EXPECT_EQ(base().Archive.NumArchiveSets, 1);
}

TEST_F(ArchiveRestoreTest, LinesOfObjectsNoLongerThereArePassedOver) {
    solvedModel();
    base().ArchiveData(model, &solver, false);
    clearModel();
    // Junction 5 and both pipes are gone, and junction 9 has no line in the archive, so only 7 can
    // receive results.
    addJunction(7, 0);
    addJunction(9, 0);
    base().UnarchiveData(model, &solver, 1, false);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[1]->OutputPressureStag, 202.5);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->OutputPressureStag, 0);
    EXPECT_EQ(solver.status, 0);
}

TEST_F(ArchiveRestoreTest, LegsOnlyLeavesTheObjectsAlone) {
    solvedModel();
    base().ArchiveData(model, &solver, false);
    // A value that differs from the archived 101.25, so an unwanted restore would show.
    model.JunctionList().Junctions[1]->OutputPressureStag = 55;
    solver.legs = {"", ""};
    base().UnarchiveData(model, &solver, 1, true);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[1]->OutputPressureStag, 55);
    EXPECT_EQ(solver.legs[0], "12.5,0.25,0,0");
    // The run summary is held back as well when only legs are asked for.
    EXPECT_TRUE(solver.restoredSummary.empty());
}

// The sizing lines carry the design the archived run left each pipe; a restore hands it back as the pipe's
// archived optimum and leaves the pipe's own section as it is.
TEST_F(ArchiveRestoreTest, SizingLinesCarryTheRunsDesignAndARestoreKeepsThePipesOwnSection) {
    solvedModel();
    model.Files().OptimizationControl.Level = 4;
    CPipe& sized = model.PipeList().Pipes[2];
    sized.OptimizeFlag = 5;
    // Indexed by pipe position like Pipes itself, including the unused element 0, hence three
    // entries for two pipes.
    std::vector<PipeOptimizedSize> designs(model.PipeList().Pipes.size());
    designs[2] = sized.OwnOptimizedSize();
    designs[2].Section.IDFeet = 0.75f;
    designs[2].Size = "9 inch";
    designs[2].MaterialType = "XS";
    base().ArchiveData(model, &solver, false, designs);
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::OptPipe, 2, 1), sized.ArchiveOptimizationOutput(designs[2]));
    // Proves that the design and the pipe's own size give different lines; otherwise the check
    // before it would pass even if the design were ignored.
    EXPECT_NE(sized.ArchiveOptimizationOutput(designs[2]), sized.ArchiveOptimizationOutput(sized.OwnOptimizedSize()));

    const PipeSection own = sized.OwnSection();
    const double solverCopy = sized.IDFeetSolver();
    model.PipeList().Pipes[1].ArchivedOptimum.Recorded = true;  // left by an earlier restore
    base().UnarchiveData(model, &solver, 1, false);
    ASSERT_TRUE(sized.ArchivedOptimum.Recorded);
    EXPECT_FLOAT_EQ(sized.ArchivedOptimum.Section.IDFeet, 0.75f);
    EXPECT_EQ(sized.ArchivedOptimum.Size, "9 inch");
    EXPECT_EQ(sized.ArchivedOptimum.MaterialType, "XS");
    EXPECT_EQ(sized.OwnSection(), own);
    EXPECT_EQ(sized.IDFeetSolver(), solverCopy);
    EXPECT_FALSE(model.PipeList().Pipes[1].ArchivedOptimum.Recorded);  // pipe 1 is not sized
}

TEST_F(ArchiveRestoreTest, AFailedRestoreDropsTheArchiveWithStatusMinus34) {
    solvedModel();
    base().ArchiveData(model, &solver, false);
    solver.failRestore = true;
    // The solver's exception must not leave this call; it shows up as the status and the loss of
    // the archive instead.
    base().UnarchiveData(model, &solver, 1, false);
    EXPECT_EQ(solver.status, -34);
    EXPECT_FALSE(base().IsThereOutputDataAvailable());
}

TEST_F(ArchiveRestoreTest, NewSetsKeepTheEarlierOnesAndARerunOverwritesTheLast) {
    solvedModel();
    model.Files().OptimizationControl.Level = 1;
    base().ArchiveData(model, &solver, false);
    EXPECT_EQ(base().Archive.Counts[static_cast<size_t>(ArchiveTable::OptPipe)], 2);
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::OptPipe, 2, 1),
              model.PipeList().Pipes[2].ArchiveOptimizationOutput(model.PipeList().Pipes[2].OwnOptimizedSize()));
    EXPECT_EQ(base().Archive.GenOptData[0], "Optimizer totals");
    // Kept as a copy, since the runs below must leave this line of set 1 unchanged.
    const std::string firstRun = base().ArchiveLine(ArchiveTable::Jct, 1, 1);

    model.JunctionList().Junctions[1]->OutputPressureStag = 300;
    // True opens a second set, and the false further down then overwrites that second set, so the
    // count stays at 2.
    base().ArchiveData(model, &solver, true);
    ASSERT_EQ(base().Archive.NumArchiveSets, 2);
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::Jct, 1, 1), firstRun);
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::Jct, 1, 2), model.JunctionList().Junctions[1]->ArchiveOutput());
    EXPECT_NE(firstRun, model.JunctionList().Junctions[1]->ArchiveOutput());
    // The optimizer's table starts afresh with the new set.
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::OptPipe, 1, 1), "");

    model.JunctionList().Junctions[1]->OutputPressureStag = 400;
    base().ArchiveData(model, &solver, false);
    EXPECT_EQ(base().Archive.NumArchiveSets, 2);
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::Jct, 1, 2), model.JunctionList().Junctions[1]->ArchiveOutput());
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::Jct, 1, 1), firstRun);
}

TEST_F(ArchiveRestoreTest, ArchivedResultsTravelThroughTheModelFileSections) {
    solvedModel();
    base().ArchiveData(model, &solver, false);
    std::ostringstream out;
    // Tables must be read below in the order they are written here, as both sides share one
    // stream.
    for (ArchiveTable table : {ArchiveTable::Jct, ArchiveTable::Pipe, ArchiveTable::Leg}) base().WriteScenarioArchiveTable(out, table);
    CScenario reread;
    // The fresh scenario starts without sets, so the count is set by hand before its tables are
    // read.
    reread.Archive.NumArchiveSets = 1;
    std::istringstream in(out.str());
    for (ArchiveTable table : {ArchiveTable::Jct, ArchiveTable::Pipe, ArchiveTable::Leg})
        ASSERT_EQ(reread.ReadScenarioArchiveTable(in, table), 0);
    const double pressure = model.JunctionList().Junctions[2]->OutputPressureStag;
    model.JunctionList().Junctions[2]->OutputPressureStag = 0;
    reread.UnarchiveData(model, &solver, 1, false);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->OutputPressureStag, pressure);
}

TEST_F(ArchiveRestoreTest, ClearingTheCurrentArchiveReachesItsDescendantsWhenAsked) {
    const int16_t a = addChild("Base Scenario", "A");
    const int16_t ab = addChild("Base Scenario/A", "B");
    const int16_t c = addChild("Base Scenario", "C");
    // Raising the set count is enough to make a scenario report output data; no lines are needed
    // here.
    auto archiveAll = [&] {
        for (int16_t i = 1; i <= manager().NumScenarios(); ++i) manager().Scenario(i)->Archive.NumArchiveSets = 1;
    };
    auto withResults = [&] {
        std::vector<int16_t> kept;
        for (int16_t i = 1; i <= manager().NumScenarios(); ++i)
            if (manager().Scenario(i)->IsThereOutputDataAvailable()) kept.push_back(i);
        return kept;
    };
    archiveAll();
    manager().CurrentPathName("Base Scenario/A");
    ASSERT_EQ(manager().CurrentNumber(), a);
    EXPECT_TRUE(manager().DoesCurrentHaveDataAvailable());
    manager().ClearCurrentArchive(false, false);
    EXPECT_FALSE(manager().DoesCurrentHaveDataAvailable());
    EXPECT_EQ(withResults(), (std::vector<int16_t>{1, ab, c}));
    archiveAll();
    manager().ClearCurrentArchive(false, true);
    // B goes along with its parent A, while the base scenario above and the sibling C keep their
    // results.
    EXPECT_EQ(withResults(), (std::vector<int16_t>{1, c}));
}

TEST_F(ArchiveRestoreTest, AModelSavedWithResultsShowsThemAgainWhenOpened) {
    Version::SetVersionInfo();
    FoundationState().BatchMode = false;
    testsupport::TempFolder folder;
    OpenModel().Document().ModelFilePath = (folder / "Plant.svx").string();
    OpenModel().Document().ModelName = "Plant.svx";
    WorkingModelObjects objects;
    Link<ScenarioWorkingObjects>::Scoped working(&objects);
    solvedModel();
    manager().UpdateCurrentScenario(model, true);
    manager().ArchiveOutput(model, &solver, false);
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));

    clearModel();
    // A new manager holds none of the archived lines, so the results checked below must come from
    // the file.
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    solver.legs = {"", ""};
    ASSERT_EQ(DIALOG::ReadModelFile(model, &solver, OpenModel().Document().ModelFilePath), 0) << answers->lastMessage();
    ASSERT_EQ(model.JunctionList().NumJcts, 2);
    ASSERT_EQ(model.PipeList().NumPipes, 2);
    // Reading the file asks the solver for the restore exactly once.
    EXPECT_EQ(solver.restores, 1);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[1]->OutputPressureStag, 101.25);
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[2]->OutputPressureStag, 202.5);
    EXPECT_EQ(model.PipeList().Pipes[1].ChokeStatus, 2);
    EXPECT_EQ(solver.legs, (std::vector<std::string>{"12.5,0.25,0,0", "-3.75,1.5,2,4.5"}));
    // The path points into the temporary folder, so it is cleared before the test ends.
    OpenModel().Document().ModelFilePath.clear();
}

// Goal seek's records and whether goal seek is in use, as the layers above answer them.
class ArchivedGoalSeek : public ScenarioGoalSeekResults, public ScenarioDesignResults {
public:
    bool inUse = true;
    std::vector<std::string> variables{"4,125.5", "9,0"}, goals{"2,50,3"};
    // Shared by both kinds, with a prefix telling them apart and the sequence showing the order of
    // calls.
    std::vector<std::string> restored;
    std::vector<std::string> VariableEntries(const Model&) const override { return variables; }
    std::vector<std::string> GoalEntries(const Model&) const override { return goals; }
    void UnarchiveVariable(const SOLVMOD::ConnectionRun&, const std::string& entry) override {
        restored.push_back("variable " + entry);
    }
    void UnarchiveGoal(const SOLVMOD::ConnectionRun&, const std::string& entry) override { restored.push_back("goal " + entry); }
    void ApplyOptimumPipeSizes(const Model&, const std::vector<PipeOptimizedSize>&, bool) override {}
    bool GoalSeekInUse(const Model&) const override { return inUse; }
    void ApplyGoalSeekValues(const Model&, bool) override {}
};

TEST_F(ArchiveRestoreTest, GoalSeekEntriesAreStoredWhileGoalSeekIsInUseAndTravelThroughTheFile) {
    solvedModel();
    ArchivedGoalSeek goalSeek;
    Link<ScenarioGoalSeekResults>::Scoped resultsLink{&goalSeek};
    Link<ScenarioDesignResults>::Scoped designLink{&goalSeek};
    base().ArchiveData(model, &solver, false);
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::VqkVariable, 1, 1), "4,125.5");
    EXPECT_EQ(base().ArchiveLine(ArchiveTable::VqkGoal, 1, 1), "2,50,3");

    std::ostringstream out;
    for (ArchiveTable table : {ArchiveTable::VqkVariable, ArchiveTable::VqkGoal}) base().WriteScenarioArchiveTable(out, table);
    CScenario reread;
    reread.Archive.NumArchiveSets = 1;
    std::istringstream in(out.str());
    for (ArchiveTable table : {ArchiveTable::VqkVariable, ArchiveTable::VqkGoal})
        ASSERT_EQ(reread.ReadScenarioArchiveTable(in, table), 0);
    // Goals are asked for first, so the one goal precedes the two variables in the expected list.
    reread.UnarchiveVQKGoalData(1, [&](const std::string& entry) { goalSeek.restored.push_back("goal " + entry); });
    reread.UnarchiveVQKVariableData(1, [&](const std::string& entry) { goalSeek.restored.push_back("variable " + entry); });
    EXPECT_EQ(goalSeek.restored, (std::vector<std::string>{"goal 2,50,3", "variable 4,125.5", "variable 9,0"}));

    goalSeek.inUse = false;
    // Overwrites the set stored above; the entries are still on offer, so the zero counts come
    // from inUse alone.
    base().ArchiveData(model, &solver, false);
    EXPECT_EQ(base().Archive.Counts[static_cast<size_t>(ArchiveTable::VqkVariable)], 0)
        << "without goal seek in use nothing of it is stored";
    EXPECT_EQ(base().Archive.Counts[static_cast<size_t>(ArchiveTable::VqkGoal)], 0);
}

}  // namespace
