/*
 * Exercises switching between scenarios: recording the working model into a scenario, loading it
 * back, falling back when a load fails, and making disconnected children. SetUp gives the Base
 * Scenario two pipes and a child, Hot, that stores no differences, and the tests then drive the
 * manager through SetScenario, LoadNewScenario, UpdateCurrentScenario and
 * MakeDisconnectedScenario. SetScenario hands back a failure text, empty on success, while
 * LoadNewScenario reports through messages and tries another scenario. Fakes installed through
 * scoped links stand in for the working objects, results clearing, design results, cost settings
 * and goal seek records, and the solver fake is passed as an argument. Several fakes log their
 * calls as text, so the tests check the order of steps as well as the outcome.
 */
#include <gtest/gtest.h>

#include "files/CostSettingsLink.h"
#include "files/Model.h"
#include "files/FilesState.h"
#include "files/ScenarioLinks.h"
#include "files/ScenarioTestFixture.h"
#include "foundation/AppGlobals.h"
#include "foundation/DocumentChanges.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

namespace {

// The working model as plain records; a load may be made to fail with a given text.
class FakeObjects : public ScenarioWorkingObjects {
public:
    std::vector<std::string> jcts, pipes;
    std::map<std::string, std::string> failFor;  // first pipe record -> text
    // Returned by any load that brings at least one pipe, and takes precedence over failFor.
    std::string failAlways;
    // Counts failed loads too, so a test can tell how many fallbacks were tried.
    int loads = 0;
    std::vector<std::string> JunctionRecords(const Model&) const override { return jcts; }
    std::vector<std::string> PipeRecords(const Model&) const override { return pipes; }
    // The records are replaced before the outcome is decided, so a load that reports failure still
    // leaves the new pipes behind. A load without pipes succeeds even when failAlways is set,
    // which lets the fallback to an empty model come to an end.
    std::string LoadObjects(const Model&, std::span<const std::string> j, std::span<const std::string> p) override {
        ++loads;
        jcts.assign(j.begin(), j.end());
        pipes.assign(p.begin(), p.end());
        if (!failAlways.empty() && !p.empty()) return failAlways;
        // The empty check must come first: calling front() on an empty span is undefined.
        auto hit = p.empty() ? failFor.end() : failFor.find(p.front());
        return hit == failFor.end() ? std::string() : hit->second;
    }
};

// Logs the steps whose order matters to a switch. The leg and run summary members are inert and
// unlogged: there are zero legs, the texts are empty and whatever is handed back is dropped, so
// expected call lists never name them.
class FakeSolver : public ScenarioSolverServices {
public:
    std::vector<std::string> calls;
    // Empty means the set-up works; any other text is handed back as its failure.
    std::string setupFailure;
    bool results = true;
    void SetConnectionData() override { calls.push_back("SetConnectionData"); }
    std::string SetupModelForScenario() override {
        calls.push_back("SetupModelForScenario");
        return setupFailure;
    }
    // The flag is negative: true means there are no results to show.
    void UpdateModelStatus(bool noResults) override { calls.push_back(noResults ? "Status(none)" : "Status(results)"); }
    int16_t GetNumLegs() const override { return 0; }
    std::string ArchiveLegData(int16_t) const override { return {}; }
    void UnarchiveLegData(int16_t, const std::string&) override {}
    std::vector<std::string> RunSummaryTexts() const override { return {}; }
    void UnarchiveRunSummary(int16_t, const std::string&) override {}
    void SetSolverStatus(int16_t) override {}
    void RestoreScenarioOutput() override { calls.push_back("RestoreScenarioOutput"); }
    bool HasResults() const override { return results; }
};

class SwitchingTest : public ScenarioTest {
protected:
    // The base fixture is set up first because the manager and its Scenario(1) are used right
    // after.
    void SetUp() override {
        ScenarioTest::SetUp();
        Version::SetVersionInfo();
        // A switch in batch mode skips the set-up and the restore, so a value left on by an
        // earlier test would change the expected solver calls.
        FoundationState().BatchMode = false;
        CScenario& base = *manager().Scenario(1);
        // Kind 2 selects the pipe records. The first field is the pipe's tag and the second its
        // name.
        base.AddStoredLine(2, "1,P1,10,11,100");
        base.AddStoredLine(2, "2,P2,11,10,200");
        child = addChild("Base Scenario", "Hot");
        // Equal to the Base Scenario's stored lines, so the working model starts out with no
        // difference to record.
        objects.pipes = {"1,P1,10,11,100", "2,P2,11,10,200"};
    }
    int16_t child = 0;
    FakeObjects objects;
    FakeSolver solver;
    // Declared after objects, so it is destroyed before the object it points to. As a member it is
    // in place before SetUp runs.
    Link<ScenarioWorkingObjects>::Scoped objectsGuard{&objects};
};

TEST_F(SwitchingTest, RecordThenLoadGivesTheWorkingModelBack) {
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario/Hot"), "");
    EXPECT_EQ(manager().Generation(), 1);
    // Once the objects are made the complete records are let go; what follows builds them again.
    EXPECT_EQ(manager().Scenario(child)->FullPipeLines().size(), 1u);
    // The user changes pipe 2, deletes pipe 1 and adds pipe 7 in the child.
    objects.pipes = {"2,P2,11,10,250", "7,P7,10,11,70"};
    // Recording compares the working pipes with what the child inherits, and stores just the
    // differences.
    manager().UpdateCurrentScenario(model, true);
    const CScenario& hot = *manager().Scenario(child);
    // Three records come from two working pipes, because the missing pipe 1 needs a record of its
    // own. Pipe 2 went from "2,P2,11,10,200" to "2,P2,11,10,250", so its tag and last field are
    // stored and the inherited fields stay blank. Pipe 7 has no inherited record and is stored
    // whole.
    ASSERT_EQ(hot.NumScenarioPipes, 3);
    EXPECT_EQ(hot.ScenarioPipeData(1, false), "2,,,,250");
    EXPECT_EQ(hot.ScenarioPipeData(2, false), "7,P7,10,11,70");
    // rfind with position 0 can match only at the start, so this is a prefix test; whatever
    // follows the tag is not checked.
    EXPECT_EQ(hot.ScenarioPipeData(3, false).rfind("DELETED,1", 0), 0u);

    // The child's changes must not reach its parent: pipe 1 is back, pipe 2 has 200 again and pipe
    // 7 is gone.
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario"), "");
    EXPECT_EQ(manager().Generation(), 0);
    EXPECT_EQ(objects.pipes, (std::vector<std::string>{"1,P1,10,11,100", "2,P2,11,10,200"}));
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario/Hot"), "");
    // Rebuilt from the parent and the differences: "2,,,,250" takes P2, 11 and 10 from the Base
    // Scenario, the DELETED record drops pipe 1, and pipe 7 is added.
    EXPECT_EQ(objects.pipes, (std::vector<std::string>{"2,P2,11,10,250", "7,P7,10,11,70"}));
}

TEST_F(SwitchingTest, ToAChildAndBackWithThePreviousScenarioCommand) {
    std::string path = "Base Scenario/Hot";
    manager().LoadNewScenario(model, &solver, path, false);
    EXPECT_EQ(manager().CurrentPathName(), "Base Scenario/Hot");
    // With the last argument true the path is an output: it goes in empty and comes back naming
    // the scenario that was loaded.
    std::string back;
    manager().LoadNewScenario(model, &solver, back, true);
    EXPECT_EQ(back, "Base Scenario");
    EXPECT_EQ(manager().CurrentPathName(), "Base Scenario");
    // The scenario just left becomes the remembered one.
    EXPECT_EQ(manager().PreviousPathName(), "Base Scenario/Hot");
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(SwitchingTest, PreviousScenarioCommandWithNothingRememberedDoesNothing) {
    std::string path;
    manager().LoadNewScenario(model, &solver, path, true);
    EXPECT_EQ(objects.loads, 0);
    EXPECT_EQ(path, "");
}

TEST_F(SwitchingTest, BothCancelSpellingsReturnToThePreviousScenario) {
    for (const std::string cancel : {"User canceled scenario loading.", "User cancelled scenario loading."}) {
        // The messages are checked by index below, so those of the first spelling must not remain
        // for the second.
        answers->messages.clear();
        // Loading the Base Scenario first makes it the one to return to.
        std::string path = "Base Scenario";
        manager().LoadNewScenario(model, &solver, path, false);
        // The key is the merged record, not the stored one: "1,,,,999" over "1,P1,10,11,100" gives
        // "1,P1,10,11,999". The Base Scenario's own pipe 1 ends in 100 and does not match, so the
        // return to it succeeds.
        objects.failFor = {{"1,P1,10,11,999", cancel}};
        // The child differs only by a pipe whose load the user stops.
        manager().Scenario(child)->ClearStoredLines(2);
        manager().Scenario(child)->AddStoredLine(2, "1,,,,999");
        path = "Base Scenario/Hot";
        manager().LoadNewScenario(model, &solver, path, false);
        EXPECT_EQ(manager().CurrentPathName(), "Base Scenario") << cancel;
        // Stops the test before messages[1] is read from a list that is too short.
        ASSERT_GE(answers->messages.size(), 2u);
        EXPECT_EQ(answers->messages[1].text, "The previous will now be loaded.") << cancel;
        objects.failFor.clear();
    }
}

TEST_F(SwitchingTest, AFailingBaseScenarioIsTriedOnceThenTheModelIsEmptied) {
    // Both scenarios have pipes, so both loads fail with this text; only the load without pipes
    // gets through.
    objects.failAlways = "Reading pipe materials";
    std::string path = "Base Scenario/Hot";
    manager().LoadNewScenario(model, &solver, path, false);
    // The child, then the Base Scenario once, then the empty model.
    EXPECT_EQ(objects.loads, 3);
    EXPECT_TRUE(objects.pipes.empty());
    ASSERT_FALSE(answers->messages.empty());
    EXPECT_EQ(answers->lastMessage(), "The Base Scenario could not be loaded. The model is shown without pipes and junctions.");
}

TEST_F(SwitchingTest, AnUnknownPathIsReportedAndTheBaseScenarioLoads) {
    std::string path = "Base Scenario/Nowhere";
    manager().LoadNewScenario(model, &solver, path, false);
    ASSERT_FALSE(answers->messages.empty());
    // The first message concerns the path that was not found; the load then falls back to the Base
    // Scenario.
    EXPECT_EQ(answers->messages.front().text, "An error occurred loading scenario into Corvane Stravo.\nFalse");
    EXPECT_EQ(manager().CurrentPathName(), "Base Scenario");
}

TEST_F(SwitchingTest, ResultsAreRestoredOutsideBatchModeOnly) {
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario"), "");
    // The connection data and the set-up come before the restore, and the status is updated last,
    // once the results are back.
    EXPECT_EQ(solver.calls, (std::vector<std::string>{"SetConnectionData", "SetupModelForScenario",
                                                      "RestoreScenarioOutput", "Status(results)"}));
    solver.calls.clear();
    FoundationState().BatchMode = true;
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario/Hot"), "");
    FoundationState().BatchMode = false;
    // In batch mode the status says none although the fake still answers that it has results:
    // nothing was set up or restored for this scenario.
    EXPECT_EQ(solver.calls, (std::vector<std::string>{"SetConnectionData", "Status(none)"}));
}

// A scenario recorded while its output was shown keeps that flag in its record; loaded again after its archive
// went, it must not claim output that no restore built. Its results (if any) are its archive's from now on.
TEST_F(SwitchingTest, ALoadedScenarioShowsOutputOnlyOnceItsArchiveIsRestored) {
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario/Hot"), "");
    // Makes the child look freshly run, with output that did not come from an archive. The update
    // below copies the flag into the child's record, which is what the later load has to overrule.
    model.Files().OutputControl.OutputExists = -1;  // a run of the child
    model.Files().OutputFromArchive = 0;
    manager().UpdateCurrentScenario(model, true);
    ASSERT_EQ(manager().Scenario(child)->ScenarioOutputControl.OutputExists, -1);
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario"), "");
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario/Hot"), "");
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0) << "the fake restore builds nothing";
    // Set by the load even though the restore here built no output.
    EXPECT_EQ(model.Files().OutputFromArchive, -1);
    model.Files().OutputFromArchive = 0;
}

class CountingClearing : public ScenarioResultsClearing {
public:
    int clears = 0;
    void ClearResultsAfterFailedRestore(const Model&) override { ++clears; }
};

// A failed set-up is not a failed load: SetScenario still returns an empty text, and the user is
// told by a message while the results are cleared.
TEST_F(SwitchingTest, AFailedSetUpClearsResultsButTheScenarioLoads) {
    CountingClearing clearing;
    Link<ScenarioResultsClearing>::Scoped clearingGuard{&clearing};
    solver.setupFailure = "Setting raw data references";
    EXPECT_EQ(manager().SetScenario(model, &solver, "Base Scenario/Hot"), "");
    // The solver's text is worked into the sentence with its first letter lowered: "Setting raw
    // data references" becomes "Error setting raw data references."
    EXPECT_EQ(answers->lastMessage(), "Error setting raw data references. Please re-run the scenario to create output data.");
    EXPECT_EQ(clearing.clears, 1);
    // The fake still claims results, so this status follows from the failed set-up and not from
    // HasResults.
    EXPECT_EQ(solver.calls.back(), "Status(none)");
    solver.setupFailure.clear();
    EXPECT_EQ(manager().SetScenario(model, &solver, "Base Scenario"), "");
    EXPECT_EQ(clearing.clears, 1) << "a restore that works clears nothing";
}

// The tag list goes from 1, 2, 3 to 2, 3, 9 when tag 1 becomes 9. Adding 9 again changes nothing
// and adding 4 places it before 9, giving 2, 3, 4, 9. Turning 9 back into 1 moves it to the front:
// 1, 2, 3, 4.
TEST(ScenarioRenumbering, RenumberedTagMovesToItsSortedPlace) {
    CScenario s;
    for (int16_t tag : {1, 2, 3}) s.AddTagNameToList(2, tag, "P" + std::to_string(tag), 0);
    s.ChangeScenarioJctPipe(2, 1, 9, "P9", 0);
    // A later insert must not duplicate a tag.
    s.AddTagNameToList(2, 9, "P9", 0);
    s.AddTagNameToList(2, 4, "P4", 0);
    ASSERT_EQ(s.NumScenarioPipesTotal, 4);
    // Positions count from 1, and part 1 is the tag.
    EXPECT_EQ(s.GetPipeTagAndName(1, 1), "2");
    EXPECT_EQ(s.GetPipeTagAndName(2, 1), "3");
    EXPECT_EQ(s.GetPipeTagAndName(3, 1), "4");
    EXPECT_EQ(s.GetPipeTagAndName(4, 1), "9");
    s.ChangeScenarioJctPipe(2, 9, 1, "P1", 0);
    EXPECT_EQ(s.GetPipeTagAndName(1, 1), "1");
    EXPECT_EQ(s.GetPipeTagAndName(4, 1), "4");
}

}  // namespace

namespace {

// The optimizer's sizes as a change of pipe 2's last field, applied and undone; each call names the size it was
// handed for pipe 2.
class FakeDesignResults : public ScenarioDesignResults {
public:
    // Keeps a reference, so the objects must outlive this fake.
    explicit FakeDesignResults(FakeObjects& objects) : objects_(objects) {}
    std::vector<std::string> calls;
    void ApplyOptimumPipeSizes(const Model&, const std::vector<PipeOptimizedSize>& designs, bool undo) override {
        // The designs are indexed by pipe number with entry 0 unused, so pipe 2 is designs[2]. The
        // size check allows for a shorter or empty list.
        calls.push_back(std::string(undo ? "sizes back" : "sizes") + (designs.size() > 2 ? " " + designs[2].Size : ""));
        // The working records count from 0, so pipe 2 is pipes[1] here; at least two pipes must be
        // present.
        objects_.pipes[1] = undo ? "2,P2,11,10,200" : "2,P2,11,10,300";
    }
    bool GoalSeekInUse(const Model&) const override { return false; }
    void ApplyGoalSeekValues(const Model&, bool) override { calls.push_back("goal seek"); }

private:
    FakeObjects& objects_;
};

TEST_F(SwitchingTest, ADisconnectedChildHoldsTheResultsWhileTheScenarioKeepsItsInputs) {
    // At this level the optimizer's sizes are applied while the child is recorded; at level 0 the
    // child takes the inputs as they are.
    model.Files().OptimizationControl.Level = 4;
    FakeDesignResults design(objects);
    Link<ScenarioDesignResults>::Scoped designGuard{&design};
    // -1 marks the document as saved, so the 0 checked at the end shows that making the child
    // marked it changed.
    OpenModel().Document().ModelSavedFlag(-1);

    std::string name = "Sized";
    std::vector<PipeOptimizedSize> designs(3);
    designs[2].Recorded = true;
    designs[2].Size = "6 inch";
    manager().MakeDisconnectedScenario(model, designs, &solver, name);

    // The name is passed in and out: the manager appends " (*)" and hands back the name the child
    // was given.
    EXPECT_EQ(name, "Sized (*)");
    const int16_t index = manager().GetScenarioIndex("Base Scenario/Sized (*)");
    ASSERT_GT(index, 0);
    const CScenario& sized = *manager().Scenario(index);
    EXPECT_TRUE(sized.DisconnectedFlag());
    // A disconnected child inherits nothing, so it holds both pipes as whole records, even pipe 1,
    // which equals the parent's. A connected child would hold "2,,,,300" for pipe 2.
    ASSERT_EQ(sized.NumScenarioPipes, 2);
    EXPECT_EQ(sized.ScenarioPipeData(2, false), "2,P2,11,10,300");
    // The sizes are applied, the child is recorded, and the same designs are passed again to undo
    // them. Recording after the undo would store 200 instead of 300.
    EXPECT_EQ(design.calls, (std::vector<std::string>{"sizes 6 inch", "sizes back 6 inch"}));
    // The base scenario and the working model keep the inputs.
    EXPECT_EQ(manager().CurrentPathName(), "Base Scenario");
    EXPECT_EQ(objects.pipes[1], "2,P2,11,10,200");
    EXPECT_EQ(manager().Scenario(1)->ScenarioPipeData(2, false), "2,P2,11,10,200");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    model.Files().OptimizationControl.Level = 0;
}

TEST_F(SwitchingTest, AHeldModelsDisconnectedChildMarksThatModelChangedAndNotTheOpenOne) {
    OtherModel held;
    held.document.ModelSavedFlag(-1);
    OpenModel().Document().ModelSavedFlag(-1);
    std::string name = "Held";
    // An empty design list and a null solver are both accepted here.
    held.manager().MakeDisconnectedScenario(held.model, {}, nullptr, name);
    EXPECT_GT(held.manager().GetScenarioIndex("Base Scenario/Held (*)"), 0);
    EXPECT_EQ(held.document.ModelSavedFlag(), 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    // The two are the Base Scenario and Hot from SetUp.
    EXPECT_EQ(manager().NumScenarios(), 2) << "the model in use's tree gains no child";
}

// Writes down which document each scenario load was told for.
class RecordingAnnouncer : public DocumentAnnouncer {
public:
    std::vector<const ModelDocument*> told;
    // An announcement that names no document is logged as null, so it would show up as a mismatch
    // in the expected list.
    void Announce(DocumentChange change) override {
        if (change == DocumentChange::ScenarioLoaded) told.push_back(nullptr);
    }
    void AnnounceFor(const ModelDocument& document, DocumentChange change) override {
        if (change == DocumentChange::ScenarioLoaded) told.push_back(&document);
    }
};

TEST_F(SwitchingTest, AScenarioLoadIsToldForTheDocumentOfTheModelItWasLoadedIn) {
    RecordingAnnouncer announcer;
    Link<DocumentAnnouncer>::Scoped installed{&announcer};
    OtherModel held;
    std::string path = "Base Scenario/Hot";
    manager().LoadNewScenario(model, &solver, path, false);
    // A copy taken between the two loads, so anything the second load sent to this solver would
    // show as a difference.
    const std::vector<std::string> openModelsRun = solver.calls;
    std::string heldPath = "Base Scenario";
    held.manager().LoadNewScenario(held.model, nullptr, heldPath, false);
    // Compares addresses, in load order: one announcement for each load, naming the document of
    // its own model.
    EXPECT_EQ(announcer.told, (std::vector<const ModelDocument*>{&model.Document(), &held.document}));
    // The held model's load, handed no run, tells none: the run the open model's load was handed hears nothing.
    EXPECT_EQ(solver.calls, openModelsRun);
}

TEST_F(SwitchingTest, WithoutSizingTheDisconnectedChildCopiesTheInputsAndKeepsAGivenTag) {
    model.Files().OptimizationControl.Level = 0;
    // The name already ends in the mark, so a second one must not be appended.
    std::string name = "Copy (*)";
    manager().MakeDisconnectedScenario(model, {}, &solver, name);
    EXPECT_EQ(name, "Copy (*)");
    const CScenario& copy = *manager().Scenario(manager().GetScenarioIndex("Base Scenario/Copy (*)"));
    EXPECT_EQ(copy.ScenarioPipeData(1, false), "1,P1,10,11,100");
    EXPECT_EQ(copy.ScenarioPipeData(2, false), "2,P2,11,10,200");
}

}  // namespace

namespace {

// Records the cost code's calls, with the cost level in the working model when the energy cost is taken.
class FakeCostSettings : public CostSettingsServices {
public:
    // Keeps a model to compare with, so that a call made for a different one is logged with a
    // different text.
    explicit FakeCostSettings(Model model) : model_(model) {}
    std::vector<std::string> calls;
    void SetCostTableUnits(const Model& model) override { calls.push_back(model == model_ ? "units" : "units of another model"); }
    // The level is read at the moment of the call, so the logged number shows whether the
    // scenario's cost settings had already reached the working model.
    void ReadEnergyCostFromDatabases(const Model& model) override {
        calls.push_back("energy at level " + std::to_string(model.Files().CostSettings.CostLevel) +
                        (model == model_ ? "" : " of another model"));
    }
    void SetObjectiveUnits(const Model&) override { calls.push_back("objective units"); }

private:
    Model model_;
};

// Loading a scenario takes an older database's energy cost once its cost settings are in the working model;
// making it current chooses the cost table unit.
TEST_F(SwitchingTest, MakingAScenarioCurrentReadsTheEnergyCostAndChoosesTheCostTableUnit) {
    FakeCostSettings costs{model};
    Link<CostSettingsServices>::Scoped link(&costs);
    // The destructor puts the cost settings back even when an ASSERT leaves the test early. The
    // member order matters: saved is initialized from model, which must therefore be declared
    // first.
    struct Restore {
        Model model;
        CostSettingsRecord saved = model.Files().CostSettings;
        ~Restore() { model.Files().CostSettings = saved; }
    } restore{model};
    CScenario& hot = *manager().Scenario(child);
    hot.ScenarioCostSettings.CostLevel = 2;
    hot.UpdateCurrentScenarioCostSettings(true);
    // Differs from the child's level 2 on purpose: reading the energy cost too early would log
    // level 0.
    model.Files().CostSettings.CostLevel = 0;
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario/Hot"), "");
    EXPECT_EQ(costs.calls, (std::vector<std::string>{"energy at level 2", "units"}));
    // A load that fails is not made current: no unit is chosen.
    costs.calls.clear();
    objects.failAlways = "Setting Up Pipes";
    // The fake's text comes back unchanged as the failure.
    EXPECT_EQ(manager().SetScenario(model, &solver, "Base Scenario"), "Setting Up Pipes");
    // The Base Scenario's cost settings were in place and the energy cost was read although the
    // objects failed to load; choosing the unit is the step left out.
    EXPECT_EQ(costs.calls, (std::vector<std::string>{"energy at level 0"}));
}

// The goal seek records each scenario switches on follow the scenario switch, and their object positions are
// worked out once the scenario's objects are loaded.
class SwitchedGoalSeek : public ScenarioGoalSeekRecords {
public:
    // Plays both sides: it is what the manager reads when recording a scenario and what
    // ApplyRecords replaces when one is loaded.
    std::vector<int32_t> applied;
    std::vector<std::string> calls;
    std::vector<int32_t> AppliedVariableIDs(const Model&) const override { return applied; }
    std::vector<int32_t> AppliedGoalIDs(const Model&) const override { return {}; }
    void ApplyRecords(const Model&, const std::vector<int32_t>& variables, const std::vector<int32_t>&) override {
        applied = variables;
        calls.push_back("apply " + std::to_string(applied.size()));
    }
    void SetObjectIndices(const Model&) override { calls.push_back("indices"); }
};

TEST_F(SwitchingTest, EachScenarioKeepsItsOwnAppliedGoalSeekRecords) {
    SwitchedGoalSeek records;
    Link<ScenarioGoalSeekRecords>::Scoped link{&records};
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario/Hot"), "");
    records.applied = {4, 2};  // the user applies two variables in the child
    manager().UpdateCurrentScenario(model, true);
    // Drops the calls of the first load, so the list below belongs to the switch to the Base
    // Scenario alone.
    records.calls.clear();
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario"), "");
    EXPECT_TRUE(records.applied.empty()) << "the base scenario applies none";
    // An empty set is applied rather than skipped; otherwise the child's variables would stay on
    // in the Base Scenario. The indices follow the apply.
    EXPECT_EQ(records.calls, (std::vector<std::string>{"apply 0", "indices"}));
    ASSERT_EQ(manager().SetScenario(model, &solver, "Base Scenario/Hot"), "");
    // The child's record gives back the IDs in the order they were applied, not sorted.
    EXPECT_EQ(records.applied, (std::vector<int32_t>{4, 2}));
}

}  // namespace
