/*
 * Runs the range set and unique pipe cost functions on a small model built in memory, with fake
 * cost databases and scripted answers standing in for a user. The base fixture connects those
 * fakes through scoped links, and its helpers append sets, pipes and junctions whose numbers
 * follow the order of creation. The question tests fill the answer queue, run the check, then
 * compare both what was asked and which database names are left. The derived fixture adds a pipe
 * catalogue and two cost managers; its tests create pipes, collect them into unique pipes, add
 * cost items, and only then attach the items and compare them by identity and order.
 */
#include "design/optimizer/RangeSetCosts.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>

#include "files/Model.h"
#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"
#include "design/optimizer/OptimizationFileSections.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "design/optimizer/UniquePipeCollection.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "model/junctions/JctTestTypes.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeTestSupport.h"
#include "solver/run/InfoWindow.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnAModelOfItsOwn.h"

namespace range_set_costs {
namespace {

using namespace Optimization;
using Item = Optimization::CCostItem;

// "Plant" prices pipes and junctions, "Valves only" is connected without its pipe cost section, anything else
// is not connected.
class CostDatabases : public CostDatabaseDescriptions, public pipetest::FakeDatabases, public JctCostDatabases {
public:
    // Gives "Plant" number 1 and "Valves only" number 2. Any other description gives 0, which the
    // connection test below reads as not found, so "Gone" and "Other" in the tests are both
    // unconnected names.
    int16_t FindDatabaseByDescription(const std::string& description) const override {
        if (description == "Plant") return 1;
        return description == "Valves only" ? int16_t{2} : int16_t{0};
    }
    // Database 1 answers true for every section, database 2 only for DBSection::CostData. A name
    // can therefore be known and still be unusable for pipe costs, which the scan has to treat
    // like an unknown name.
    bool IsDBFieldConnected(int16_t database, int16_t section) const override {
        return database == 1 || (database == 2 && section == DBSection::CostData);
    }
    // Joins the two lookups above, so that a description and its number cannot give different
    // answers about a connection. "Valves only" is true for CostData and false for any other
    // section; "Gone" is false for all of them.
    bool IsDatabaseConnected(const std::string& description, int16_t section) const override {
        const int16_t database = FindDatabaseByDescription(description);
        return database != 0 && IsDBFieldConnected(database, section);
    }
};

// Answers the questions in turn and keeps what it was asked.
class ScriptedQuestions : public SOLVMOD::InfoWindow {
public:
    // Used from the front, one for each Ask. A test that assigns a new list drops whatever an
    // earlier run left over.
    std::deque<SOLVMOD::InfoAnswer> answers;
    std::vector<SOLVMOD::InfoListing> asked;
    // Recorded in the same list as the questions, so a plain message also changes the count that a
    // test compares with asked.size().
    bool Show(const SOLVMOD::InfoListing& listing) override {
        asked.push_back(listing);
        return true;
    }
    SOLVMOD::InfoAnswer Ask(const SOLVMOD::InfoListing& listing) override {
        asked.push_back(listing);
        // An exhausted script answers No, which removes nothing. A question the test did not
        // expect therefore leaves the model alone but still shows up in the asked count.
        const SOLVMOD::InfoAnswer answer = answers.empty() ? SOLVMOD::InfoAnswer::No : answers.front();
        if (!answers.empty()) answers.pop_front();
        return answer;
    }
};

// Base fixture for both groups of tests. The fakes and links are data members, so they are in
// place before the constructor body runs and remain until after the destructor body has finished.
class RangeSetCosts : public testsupport::OnAModelOfItsOwn<pipetest::PipeModelTest> {
protected:
    // Starts from no sets, a fresh control record and no recorded questions, because the tests
    // compare exact counts and set numbers.
    RangeSetCosts() {
        ClearOptimizationSets(model);
        model.Files().OptimizationControl = OptimizationControlRecord{};
        // Slot 0 stays null, so the first junction added lands at index 1 and NumJcts equals the
        // highest index used.
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        SOLVMOD::Info::Recorded().clear();
    }
    ~RangeSetCosts() override {
        ClearOptimizationSets(model);
        model.Files().OptimizationControl = OptimizationControlRecord{};
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        WORKMOD::JunctionDestroyed();
        SOLVMOD::Info::Recorded().clear();
    }
    // Appends a set with one entry, 2 inch Sch 40 in Steel. The first set made is number 1 to the
    // functions under test but element 0 of PipeSizeRanges, and the expectations below use both
    // ways of counting.
    PipeSizeRangeSet& set(const std::string& name, std::vector<std::string> databases) {
        PipeSizeRangeSet& added = OptimizationOf(model).PipeSizeRanges.emplace_back();
        added.RangeName = name;
        added.MaterialName = "Steel";
        added.Sizes.push_back({"2 inch", "Sch 40", 0.17f, 0, 0, 0});
        added.CostDatabases = std::move(databases);
        return added;
    }
    // Every pipe starts as Steel, 2 inch, Sch 40, the same combination as the entry in set().
    // Tests that need another size or type change it through the returned reference, and must do
    // so before the unique pipes are collected.
    CPipe& pipe(int16_t number, int16_t optimize, const std::string& setName, std::vector<std::string> databases) {
        CPipe& p = addPipe(number);
        p.OptimizeFlag = optimize, p.PipeSizeRangeName = setName;
        p.Material = "Steel", p.Size = "2 inch", p.MaterialType = "Sch 40";
        p.CostDatabases = std::move(databases);
        return p;
    }
    // Builds a junction of type 10 with exactly one cost database. The type object has to be
    // created by InitializeJctType before its OptimizeFlag can be set, and the load flag is raised
    // only around the set-up calls.
    CJctCommon& jct(int16_t number, int16_t level, const std::string& database) {
        auto made = std::make_shared<CJctCommon>();
        made->SetLoadFlagForObj(true);
        made->InitializeJctType(10);
        made->Number(number);
        // Taken before the push, so the current array size is the index the junction is about to
        // get: with only the null slot 0 present, the first one gets 1.
        made->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
        made->SetLoadFlagForObj(false);
        made->SpecificJunctionType()->OptimizeFlag = level;
        // Clears whatever list initialisation left, so that the database added next is number 1
        // and the only one.
        made->ClearAllCostDBs(false);
        made->AddCostDB(database, false);
        model.JunctionList().Junctions.push_back(made);
        model.JunctionList().NumJcts = static_cast<int16_t>(model.JunctionList().Junctions.size() - 1);
        WORKMOD::JunctionDestroyed();
        // The array keeps a shared pointer to the junction, so the reference stays good when later
        // junctions make the array grow.
        return *made;
    }

    static std::unique_ptr<CJctType> valveType() { return std::make_unique<CJctGenericTestType>(10); }
    // Supplies the type object for junction type 10 while the fixture lives; jct() depends on it.
    JctTypeFactory::Scoped valves{10, &valveType};
    // Declared before the links that point to it. Members are destroyed in reverse order, so the
    // links are undone while the object still exists; the same holds for questions and windowLink.
    CostDatabases databases;
    Link<CostDatabaseDescriptions>::Scoped descriptionsLink{&databases};
    Link<EngineeringDatabases>::Scoped databasesLink{&databases};
    Link<JctCostDatabases>::Scoped jctDatabasesLink{&databases};
    ScriptedQuestions questions;
    Link<SOLVMOD::InfoWindow>::Scoped windowLink{&questions};
};

// Table test of one set's list. The result tells whether an unusable name was found and is the
// same with or without removal: {"Gone"} gives true in both modes, but only the second turns the
// list into {"%ALL%"}.
TEST_F(RangeSetCosts, TheDatabaseScanOfASet) {
    struct Case {
        std::vector<std::string> list;
        bool checkOnly;
        bool found;
        std::vector<std::string> after;
    } cases[] = {
        {{"Plant"}, true, false, {"Plant"}},
        {{"%ALL%", "Gone"}, false, false, {"%ALL%", "Gone"}},       // the scan stops at "%ALL%"
        {{}, true, false, {"%ALL%"}},                               // an empty list stands for every database
        {{"Gone"}, true, true, {"Gone"}},
        {{"Gone"}, false, true, {"%ALL%"}},                          // its only name removed
        {{"Gone", "Plant", "Valves only"}, false, true, {"Plant"}},  // connected without pipe costs is unusable
    };
    PipeSizeRangeSet& steel = set("Steel", {});
    // The list is overwritten for each case, so no case depends on what the previous one left. The
    // list size printed on failure helps to tell the cases apart.
    for (const Case& c : cases) {
        steel.CostDatabases = c.list;
        EXPECT_EQ(RemoveDisconnectedRangeSetDBs(model, 1, c.checkOnly), c.found) << c.list.size();
        EXPECT_EQ(steel.CostDatabases, c.after) << c.list.size();
    }
    // Only set 1 exists, so number 2 is past the end and must give false instead of reaching
    // outside the list.
    EXPECT_FALSE(RemoveDisconnectedRangeSetDBs(model, 2, false)) << "no such set";
}

// Covers the two lookups that change nothing: which set numbers are in use, and whether a set
// holds a given size and type.
TEST_F(RangeSetCosts, SetsInUseAndSizesInASet) {
    set("Steel", {});
    set("Spare", {});
    pipe(1, 3, "Spare", {});  // costed, not sized: does not use its set
    // Level 1 counts as use, so set 1 is reported as used while set 2, named only by the level 3
    // pipe above, is not. Number 3 has no set and gives false.
    pipe(2, 1, "Steel", {});
    EXPECT_TRUE(IsPipeSizeRangeUsed(model, 1));
    EXPECT_FALSE(IsPipeSizeRangeUsed(model, 2));
    EXPECT_FALSE(IsPipeSizeRangeUsed(model, 3));
    EXPECT_TRUE(IsSizeInPipeSizeRange(model, "Steel", "2 inch", "Sch 40", "Steel"));
    EXPECT_FALSE(IsSizeInPipeSizeRange(model, "steel", "2 inch", "Sch 40", "Steel")) << "letter case counts";
    // The size matches but the type does not. Both must agree in the same entry for the set to
    // count as holding the pipe's combination.
    EXPECT_FALSE(IsSizeInPipeSizeRange(model, "Steel", "2 inch", "Sch 80", "Steel"));
    EXPECT_FALSE(IsSizeInPipeSizeRange(model, "Steel", "2 inch", "Sch 40", "Missing"));
}

TEST_F(RangeSetCosts, AnEngineeringObjectiveAsksNothing) {
    set("Steel", {"Gone"});
    // A level 5 pipe names the set, so with another objective this model would bring up the range
    // set question. That makes the empty list of questions below depend on the objective alone.
    pipe(1, 5, "Steel", {});
    model.Files().OptimizationControl.ObjectiveCategory = kEngineeringParameter;
    EXPECT_EQ(CheckPipeSizeRanges(model), 0);
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(OptimizationOf(model).PipeSizeRanges[0].CostDatabases, (std::vector<std::string>{"Gone"}));
}

// One run in which all three stages find something. Each stage also has neighbours that must not
// be listed, so the exact Lines comparisons check the selection as well as the wording.
TEST_F(RangeSetCosts, TheThreeQuestionsListTheirItemsAndYesRemovesTheNames) {
    set("Steel", {"Gone"});
    set("Unused", {"Gone"});             // no sized pipe names it
    set("Everything", {"%ALL%", "Gone"});
    set("Empty", {});
    // Pipes 1 to 3 bring their sets into use and have no databases of their own, so they can cause
    // a line in the range set question but none in the pipe question.
    pipe(1, 5, "Steel", {});
    pipe(2, 5, "Everything", {});
    pipe(3, 1, "Empty", {});
    pipe(4, 2, "", {"Plant", "Gone"});
    pipe(5, 3, "", {"Gone"});  // in the objective: the cost data check covers it
    // Taken after the last pipe() call. The list holds pipes by value, and adding another could
    // move them and leave the reference dangling.
    const CPipe& reportOnly = model.PipeList().Pipes[4];
    CJctCommon& valve = jct(20, 1, "Gone");
    jct(21, 0, "Gone");  // not costed
    // One Yes for each stage, in the order sets, pipes, junctions.
    questions.answers = {SOLVMOD::InfoAnswer::Yes, SOLVMOD::InfoAnswer::Yes, SOLVMOD::InfoAnswer::Yes};
    EXPECT_EQ(CheckPipeSizeRanges(model), 0);
    ASSERT_EQ(questions.asked.size(), 3u);

    const SOLVMOD::InfoListing& sets = questions.asked[0];
    EXPECT_EQ(sets.Caption, "Range Set Cost Data Not Available");
    EXPECT_EQ(sets.Header, "The following range sets have unavailable cost databases:");
    EXPECT_EQ(sets.Question, "Do you want to remove the unavailable databases for these items?");
    EXPECT_EQ(sets.HelpTopic, 2517);
    // Three message lines, a line holding one space, then the items. Only "Steel" is named:
    // "Unused" has no sized pipe, "Everything" ends its scan at "%ALL%" before reaching "Gone",
    // and "Empty" has no name that could be unavailable.
    EXPECT_EQ(sets.Lines, (std::vector<std::string>{
                              "These pipe size range sets have one or more specific cost databases ",
                              "specified that are no longer connected or have the Pipe Cost field",
                              "unselected. Do you want to remove them from the pipes before proceeding?", " ", "Steel"}));
    const SOLVMOD::InfoListing& pipes = questions.asked[1];
    EXPECT_EQ(pipes.Caption, "Pipe Cost Data Not Available");
    EXPECT_EQ(pipes.Header, "The following pipes have unavailable cost databases:");
    // Pipe 4 alone is listed, since it is at level 2 and names "Gone" next to "Plant". Pipe 5 also
    // names "Gone" but is at level 3.
    EXPECT_EQ(pipes.Lines, (std::vector<std::string>{
                               "These pipes have one or more specific cost databases specified that",
                               "are no longer connected or have the Pipe Cost field unselected. Do",
                               "you want to remove them from the pipes before proceeding?", " ",
                               reportOnly.NumberAndName(true, 3, false)}));
    const SOLVMOD::InfoListing& jcts = questions.asked[2];
    EXPECT_EQ(jcts.Caption, "Junction Cost Data Not Available");
    EXPECT_EQ(jcts.Header, "The following junctions have unavailable cost databases:");
    // Junction 20 at level 1 is listed and junction 21 at level 0 is not, although both name the
    // same database.
    EXPECT_EQ(jcts.Lines, (std::vector<std::string>{
                              "These junctions have one or more specific cost databases specified that",
                              "are no longer connected or have the Junction Cost field unselected. Do",
                              "you want to remove them from the junctions before proceeding?", " ",
                              valve.NumberAndName(true, 3, false)}));

    EXPECT_EQ(OptimizationOf(model).PipeSizeRanges[0].CostDatabases, (std::vector<std::string>{"%ALL%"}));
    EXPECT_EQ(OptimizationOf(model).PipeSizeRanges[1].CostDatabases, (std::vector<std::string>{"Gone"})) << "a set not in use is left";
    EXPECT_EQ(OptimizationOf(model).PipeSizeRanges[3].CostDatabases, (std::vector<std::string>{"%ALL%"}))
        << "an empty list of a set in use becomes %ALL% although only checked";
    // "Plant" remains after the removal, so the list is not empty and no "%ALL%" is put in. The
    // set "Steel" and the valve each lost their only name and did get it.
    EXPECT_EQ(reportOnly.CostDatabases, (std::vector<std::string>{"Plant"}));
    EXPECT_EQ(model.PipeList().Pipes[5].CostDatabases, (std::vector<std::string>{"Gone"}));
    EXPECT_EQ(valve.CostDBDesc(1), "%ALL%");
}

// Three runs on one model. No answer here is Yes, so the names stay and each run meets the same
// set, pipe and junction again. Cancel at the sets and at the pipes both give -30, so the number
// of questions asked is what tells those two stages apart.
TEST_F(RangeSetCosts, NoChangesNothingAndCancelStopsAtItsStage) {
    set("Steel", {"Gone"});
    pipe(1, 5, "Steel", {});
    pipe(2, 2, "", {"Gone"});
    jct(20, 2, "Gone");
    questions.answers = {SOLVMOD::InfoAnswer::No, SOLVMOD::InfoAnswer::Cancel};
    EXPECT_EQ(CheckPipeSizeRanges(model), -30);
    EXPECT_EQ(questions.asked.size(), 2u) << "no junction question after Cancel at the pipes";
    EXPECT_EQ(OptimizationOf(model).PipeSizeRanges[0].CostDatabases, (std::vector<std::string>{"Gone"}));
    EXPECT_EQ(model.PipeList().Pipes[2].CostDatabases, (std::vector<std::string>{"Gone"}));

    questions.asked.clear();
    // Cancel at the first question ends the check, so the pipe and junction questions are not
    // reached and the count stays at 1.
    questions.answers = {SOLVMOD::InfoAnswer::Cancel};
    EXPECT_EQ(CheckPipeSizeRanges(model), -30);
    EXPECT_EQ(questions.asked.size(), 1u);

    questions.asked.clear();
    // Going on twice leads to the junction stage, where Cancel has its own code, -31.
    questions.answers = {SOLVMOD::InfoAnswer::No, SOLVMOD::InfoAnswer::No, SOLVMOD::InfoAnswer::Cancel};
    EXPECT_EQ(CheckPipeSizeRanges(model), -31);
    EXPECT_EQ(questions.asked.size(), 3u);
}

TEST_F(RangeSetCosts, WithoutAWindowTheQuestionsAreRecordedAndAnsweredNo) {
    // Covers the fixture's window link with a null one for this test, so the scripted window gets
    // nothing and the question goes to the recorded list instead.
    Link<SOLVMOD::InfoWindow>::Scoped none{nullptr};
    set("Steel", {"Gone"});
    pipe(1, 5, "Steel", {});
    EXPECT_EQ(CheckPipeSizeRanges(model), 0);
    // Exactly one entry, which relies on the fixture constructor having cleared the record. The
    // result of 0 and the name still in the set show that the answer was taken as No.
    ASSERT_EQ(SOLVMOD::Info::Recorded().size(), 1u);
    EXPECT_EQ(SOLVMOD::Info::Recorded()[0].Caption, "Range Set Cost Data Not Available");
    EXPECT_EQ(OptimizationOf(model).PipeSizeRanges[0].CostDatabases, (std::vector<std::string>{"Gone"}));
}

// Unique pipes priced from a small catalogue (schedule-40 steel) and the items of two databases.
class UniquePipeCosts : public RangeSetCosts {
protected:
    // Runs after the base constructor. The unique pipes and both cost managers are emptied because
    // the tests compare complete item lists, so an item left from elsewhere would break them.
    UniquePipeCosts() {
        InitCostSettings(model.Files().CostSettings);
        model.UniquePipes().Clear();
        CostState().PipeMaterialCostMgr.Clear();
        CostState().AddLossCostMgr.Clear();
        PipesState().PipeMaterials.emplace_back();
        PipesState().NumPipeMaterials = 1;
        // Fetched after emplace_back, so it refers to the entry just added. The name must be
        // "Steel" exactly as in pipe() and in the item names.
        CPipeMaterial& steel = PipesState().PipeMaterials.back();
        steel.Name("Steel");
        for (const char* size : {"2 inch", "3 inch", "4 inch"}) {
            // AddNewSize returns the number that PipeSize takes. Each of the three sizes gets two
            // types, so six combinations can be named by the items below.
            CPipeSize& added = steel.PipeSize(steel.AddNewSize(size));
            added.AddNewType("Sch 40");
            added.AddNewType("Sch 80");
        }
    }
    ~UniquePipeCosts() override {
        model.UniquePipes().Clear();
        CostState().PipeMaterialCostMgr.Clear();
        CostState().AddLossCostMgr.Clear();
        InitCostSettings(model.Files().CostSettings);
    }
    // Creates an item and shares it with the manager. Since both hold the same object, a test can
    // still fill in fields such as ObjTag through the returned pointer, as long as it does so
    // before the costs are prepared.
    static std::shared_ptr<Item> item(CCostManager& manager, int16_t refersTo, const std::string& refersToName,
                                           const std::string& database = "Plant") {
        auto made = std::make_shared<Item>();
        made->RefersToType = refersTo;
        made->RefersToName = refersToName;
        made->CostDBDesc = database;
        made->CostType = 1;
        manager.AddKBaseItem(made);  // appended in order, as the database reader leaves them
        return made;
    }
    // For a fitting, RefersToName carries the loss ID, so the pipe it applies to is given in the
    // three separate material fields and not in a joined name.
    static std::shared_ptr<Item> fittingItem(const std::string& lossId, const std::string& size,
                                                  const std::string& type) {
        auto made = item(CostState().AddLossCostMgr, RefersTo::Fitting, lossId);
        made->MaterialName = "Steel", made->MaterialSize = size, made->MaterialType = type;
        return made;
    }
    // Returns plain pointers in attachment order, so a comparison checks identity, order and the
    // absence of extra items at once. An entry that is not an Item becomes null through the cast
    // and makes the comparison fail.
    std::vector<const Item*> itemsOf(int16_t u) const {
        std::vector<const Item*> items;
        const CUniquePipe& unique = *model.UniquePipes().UniquePipe(u);
        for (int16_t i = 1; i <= unique.NumCostItems(); ++i)
            items.push_back(dynamic_cast<const Item*>(unique.CostItem(i).get()));
        return items;
    }
    // Finds a unique pipe by its material, size and type, so the tests need not assume the order
    // in which the collection numbers them.
    int16_t groupOf(const std::string& size, const std::string& type) const {
        return model.UniquePipes().GetUniquePipeIndex(PIPEMod::GetPipeMaterialKey("Steel", size, type), 1);
    }

};

// Three pipes give three groups. For 2 inch Sch 80 the exact item fails on the type, "Steel, 2
// inch, ALL" and "Steel, ALL, Sch 80" match, and "ALL" matches any pipe. The 4 inch item fits no
// group and must not appear in any list.
TEST_F(UniquePipeCosts, ItemsMatchByMaterialSizeAndTypeWithZeroStandingForAll) {
    pipe(1, 3, "", {"%ALL%"});                          // Steel 2 inch Sch 40
    pipe(2, 3, "", {"%ALL%"}).MaterialType = "Sch 80";  // Steel 2 inch Sch 80
    pipe(3, 3, "", {"Other"}).Size = "3 inch";          // its own database only
    // The groups must exist before items can be attached, and the pipes' sizes, types and
    // databases must be final by now.
    SOLVMOD::CollectUniquePipes(model);
    ASSERT_EQ(model.UniquePipes().NumUniquePipes(), 3);
    // The items are added in the order in which the expected lists name them, because attachment
    // keeps the manager's order.
    const auto exact = item(CostState().PipeMaterialCostMgr, RefersTo::Pipe, "Steel, 2 inch, Sch 40");
    const auto anyType = item(CostState().PipeMaterialCostMgr, RefersTo::Pipe, "Steel, 2 inch, ALL");
    const auto anySize = item(CostState().PipeMaterialCostMgr, RefersTo::Pipe, "Steel, ALL, Sch 80");
    const auto anyMaterial = item(CostState().PipeMaterialCostMgr, RefersTo::Pipe, "ALL");
    const auto otherSize = item(CostState().PipeMaterialCostMgr, RefersTo::Pipe, "Steel, 4 inch, Sch 40");
    // Leaves out the type altogether, which works like ALL. "Other" is not connected in the fake
    // databases, yet the item still reaches its pipes, so a pipe's list is matched by description
    // here.
    const auto otherDatabase = item(CostState().PipeMaterialCostMgr, RefersTo::Pipe, "Steel, ALL", "Other");
    PrepareUniquePipeCosts(model);
    const int16_t sch40 = groupOf("2 inch", "Sch 40"), sch80 = groupOf("2 inch", "Sch 80"),
                  three = groupOf("3 inch", "Sch 40");
    // "%ALL%" takes every database's items.
    EXPECT_EQ(itemsOf(sch40),
              (std::vector<const Item*>{exact.get(), anyType.get(), anyMaterial.get(), otherDatabase.get()}));
    EXPECT_EQ(itemsOf(sch80),
              (std::vector<const Item*>{anyType.get(), anySize.get(), anyMaterial.get(), otherDatabase.get()}));
    EXPECT_EQ(itemsOf(three), (std::vector<const Item*>{otherDatabase.get()}))
        << "a pipe naming its own database takes only that database's items";
    EXPECT_EQ(model.UniquePipes().UniquePipe(sch40)->CostDataAvailable, 1);
    (void)otherSize;
}

TEST_F(UniquePipeCosts, AnEngineeringObjectiveAttachesNothing) {
    pipe(1, 3, "", {"%ALL%"});
    SOLVMOD::CollectUniquePipes(model);
    // Matches pipe 1 exactly and would be attached under another objective, so the count of 0
    // comes from the objective alone.
    item(CostState().PipeMaterialCostMgr, RefersTo::Pipe, "Steel, 2 inch, Sch 40");
    model.Files().OptimizationControl.ObjectiveCategory = kEngineeringParameter;
    PrepareUniquePipeCosts(model);
    EXPECT_EQ(model.UniquePipes().UniquePipe(1)->NumCostItems(), 0);
}

// An item tied to one pipe by number must follow that pipe through its range set. No pipe has the
// 4 inch size; its group comes from set 3, and the item for pipe 12 can reach it only by way of
// the set.
TEST_F(UniquePipeCosts, AKnowledgeBaseCostOfASizedPipeReachesEverySizeOfItsSet) {
    set("First", {"%ALL%"});
    set("Second", {"%ALL%"});
    // The two sets before it only make this one number 3, so that the expected member -3 cannot be
    // mistaken for the first set.
    PipeSizeRangeSet& third = set("Third", {"%ALL%"});
    third.Sizes = {{"3 inch", "Sch 40", 0.25f, 0, 0, 0}, {"4 inch", "Sch 40", 0.33f, 0, 0, 0}};
    pipe(12, 5, "Third", {"%ALL%"}).Size = "3 inch";
    pipe(13, 3, "", {"%ALL%"});  // plain 2 inch
    SOLVMOD::CollectUniquePipes(model);
    auto kbase = item(CostState().PipeMaterialCostMgr, RefersTo::Pipe, "");
    // ObjTag holds the pipe number, and RefersToName is empty, so the match rests on the tag and
    // not on material, size or type.
    kbase->IsKBaseCost = true, kbase->ObjTag = 12;
    auto ownKbase = item(CostState().PipeMaterialCostMgr, RefersTo::Pipe, "");
    ownKbase->IsKBaseCost = true, ownKbase->ObjTag = 13;
    PrepareUniquePipeCosts(model);
    const int16_t four = groupOf("4 inch", "Sch 40");
    ASSERT_GT(four, 0);
    ASSERT_EQ(model.UniquePipes().UniquePipe(four)->NumPipes(), 1);
    // A group member that is a range set is stored as its negated set number, here set 3 as -3,
    // while a pipe is stored as a positive number.
    EXPECT_EQ(model.UniquePipes().UniquePipe(four)->PipeNumber(1), -3) << "the set, not pipe 12, is the member";
    EXPECT_EQ(itemsOf(four), (std::vector<const Item*>{kbase.get()}));
    EXPECT_EQ(itemsOf(groupOf("3 inch", "Sch 40")), (std::vector<const Item*>{kbase.get()}));
    // Pipe 13 has no range set, so its item stays with its own 2 inch group, and the item of pipe
    // 12 does not appear there.
    EXPECT_EQ(itemsOf(groupOf("2 inch", "Sch 40")), (std::vector<const Item*>{ownKbase.get()}));
}

TEST_F(UniquePipeCosts, FittingItemsNeedOneOfTheGroupsLossIds) {
    CPipe& sized = pipe(1, 3, "", {"%ALL%"});
    // Gives the pipe loss 1200, the ID the fitting items name as text. It has to be added before
    // the collection, which gathers the loss IDs into the group.
    sized.AddNewLossToPipe(1200, 1, 1, 0, 0);
    SOLVMOD::CollectUniquePipes(model);
    ASSERT_EQ(model.UniquePipes().UniquePipe(1)->NumAddLossIDs(), 1);
    // The one item that agrees in both loss and size. Each of the next two differs in just one of
    // them, so either condition going missing would add an item to the expected list.
    const auto elbow = fittingItem("1200", "2 inch", "Sch 40");
    fittingItem("1300", "2 inch", "Sch 40");  // a loss no pipe of the group has
    fittingItem("1200", "3 inch", "Sch 40");  // another size
    PrepareUniquePipeCosts(model);
    EXPECT_EQ(itemsOf(1), (std::vector<const Item*>{elbow.get()}));
    EXPECT_EQ(model.UniquePipes().UniquePipe(1)->CostDataAvailable, 0) << "a fitting item prices no pipe";
}

}  // namespace
}  // namespace range_set_costs
