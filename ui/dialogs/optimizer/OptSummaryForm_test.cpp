// The Optimization Summary window: its trees, their indented text, copy and save.
#include "ui/dialogs/optimizer/OptSummaryForm.h"

#include "document/ModelPieces.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "design/cost/CCostManager.h"
#include "design/optimizer/CConstraintManager.h"
#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "design/cost/CCostItem.h"
#include "model/compressors/CompressorTestSupport.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/common/OptimizerLinks.h"
#include "design/optimizer/OptimizationState.h"
#include "files/databases/DatabasesState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <fstream>
#include <set>
#include <utility>
#include <sstream>

namespace opt_summary_form_test {

using namespace platform::ui;

// Fixture for the trees that depend on pipes. The form is constructed before the test body runs
// but builds its trees when it loads, so a test first fills the model and then calls lines() or
// form.Show(). Whatever is added after that load is not in the trees.
class OptSummary : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Empties the two collections the tests of this fixture fill through OptimizationOf. They are
    // reached through the model in use and are not members here, so a set or range left behind
    // could turn up in the tree of the next test.
    ~OptSummary() override {
        Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.ClearAllSets();
        Optimization::OptimizationOf(OpenModel()).PipeSizeRanges.clear();
    }
    // The name is blanked so that a pipe shows as a bare "P3" in the expected lines. With the
    // defaults the pipe has flag 0 and no link and counts as unoptimized. A link of -1 makes it a
    // link basis, and a positive link is the number of the pipe it follows.
    CPipe& pipe(int16_t number, int16_t flag = 0, int16_t link = 0, const std::string& range = "None") {
        CPipe& p = addPipe(number);
        p.Name("");
        p.OptimizeFlag = flag;
        p.LinkData = link;
        p.PipeSizeRangeName = range;
        return p;
    }
    // Returns one indented tree as text, five spaces to a level. Load() comes first because
    // FillList reads trees that exist once the window is loaded.
    std::vector<std::string> lines(int32_t tree) {
        form.Load();
        form.FillList(tree);
        std::vector<std::string> out;
        for (int i = 0; i < form.LST_Summary.listCount(); ++i) out.push_back(form.LST_Summary.list(i));
        return out;
    }
    OptSummaryForm form{OpenModel()};
    TestScript script;
};

TEST_F(OptSummary, EmptyModelShowsOnlyTheLinkRoot) {
    pipe(1);
    pipe(2);
    EXPECT_TRUE(lines(0).empty());
    EXPECT_TRUE(lines(1).empty());
    // Without sets or ranges the first two trees have no root at all, while the link tree keeps
    // its root even when no pipe is linked.
    EXPECT_EQ(lines(2), (std::vector<std::string>{"Pipe Links"}));
    EXPECT_EQ(form.LBL_NumberOfDesignVariables.caption(), "0");
    EXPECT_EQ(form.LBL_NumberOfLinkedPipes.caption(), "0");
    EXPECT_EQ(form.LBL_NumberUnoptimizedPipes.caption(), "2");
    EXPECT_EQ(form.SSTab.currentTab(), 0);
}

// A summary made on a model other than the one in use lists and counts that model's pipes and links.
TEST_F(OptSummary, ASummaryOnAnotherModelShowsThatModelsPipes) {
    // This pipe goes to the model in use. It has to stay out of the list below, which would start
    // to show P1 or miss P4 and P5 if the form read the model in use instead of the one it was
    // given.
    pipe(1);
    ModelPieces other;
    StartAsModelInUse(other);
    {
        // While this object lives, pipe() adds to the pipe list of the other model. The inner
        // block ends that before the form is made and loaded.
        const AddingPipesTo adding(*this, other.PipeList);
        pipe(4, 5, -1);
        pipe(5, 5, 4);
        pipe(6);
    }
    OptSummaryForm onOther(Model{other});
    onOther.Load();
    onOther.FillList(2);
    std::vector<std::string> shown;
    for (int i = 0; i < onOther.LST_Summary.listCount(); ++i) shown.push_back(onOther.LST_Summary.list(i));
    // P4 has link -1 and so is a basis, and P5 has link 4 and is nested below it. P6 has flag 0
    // and no link, so it is missing here and makes up the count of 1 below.
    EXPECT_EQ(shown, (std::vector<std::string>{"Pipe Links", "     P4 -- Link Basis [1 link]", "          P5"}));
    EXPECT_EQ(onOther.LBL_NumberUnoptimizedPipes.caption(), "1");
    if (onOther.isLoaded()) onOther.Unload();
}

TEST_F(OptSummary, ConstraintTreeShowsEachPipeUnderEverySetItUses) {
    Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Velocity");
    Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Pressure");
    Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Unused");
    // Pipe 7 is added before pipe 3, yet P3 comes first under Pressure: the pipes are listed by
    // number, not by list position. The sets themselves keep the order in which they were created.
    pipe(7).AddConstraint("Pressure");
    CPipe& both = pipe(3);
    both.AddConstraint("Pressure");
    both.AddConstraint("Velocity");
    // A name that matches no set gives neither a node nor a count, so P5 appears nowhere in the
    // expected lines.
    pipe(5).AddConstraint("No Such Set");
    EXPECT_EQ(lines(0), (std::vector<std::string>{"Pipe Constraint Sets", "     Velocity (1 pipe)", "          P3",
                                                  "     Pressure (2 pipes)", "          P3", "          P7",
                                                  "     Unused"}));
}

TEST_F(OptSummary, RangeSetTreeCountsEveryUserAndListsSizedOnes) {
    // The size ranges are counted from 0, unlike the pipe list, whose positions run from 1.
    Optimization::OptimizationOf(OpenModel()).PipeSizeRanges.resize(1);
    Optimization::OptimizationOf(OpenModel()).PipeSizeRanges[0].RangeName = "Steel";
    pipe(2, 5, 0, "Steel");
    pipe(1, 0, 0, "Steel");  // counted, yet not sized from the set
    // No range set is called Copper, so this pipe and the next go under the heading for invalid
    // sets. Steel says "2 pipes" and lists one, because P1 names the set but has flag 0.
    pipe(4, 5, 0, "Copper");
    pipe(6, 1, 0, "Copper");
    EXPECT_EQ(lines(1), (std::vector<std::string>{"Pipe Range Sets", "     Steel (2 pipes)", "          P2",
                                                  "     Pipes With An Invalid Range Set (2 pipes)", "          P4",
                                                  "          P6"}));
}

TEST_F(OptSummary, LinkTreeWithBrokenLinksAndALinkingError) {
    pipe(1, 5, -1);
    pipe(2, 5, 1);
    pipe(3, 5, 0);
    pipe(4, 5, 3);   // follows a pipe that is not a link basis
    pipe(5, 1, 2);   // a dependent design case of a linked pipe: its chain ends at P1
    pipe(6, 1, 99);  // its chain leads nowhere
    pipe(8);
    // P2 follows P1, and P5 follows P2, so both count towards the "[2 links]" of P1 and P5 sits
    // one level deeper. P3 has link 0 and is no basis, so its follower P4 is put under the second
    // root, although P3 still reports "[1 link]". Pipe 99 does not exist, which makes P6 a linking
    // error. P8 has no part in any link and is left out.
    EXPECT_EQ(lines(2), (std::vector<std::string>{"Pipe Links", "     P1 -- Link Basis [2 links]",
                                                  "          P2", "               P5 -- Dependent Design Link",
                                                  "     P3 -- Not Linked [1 link]", "     P6 -- Linking Error",
                                                  "Broken Links", "     P4"}));
    // P1 and P3 are the flag 5 pipes that follow no other pipe, which gives 2. P2, P4, P5 and P6
    // have a positive link, broken or not, which gives 4. P8 alone has flag 0.
    EXPECT_EQ(form.LBL_NumberOfDesignVariables.caption(), "2");
    EXPECT_EQ(form.LBL_NumberOfLinkedPipes.caption(), "4");
    EXPECT_EQ(form.LBL_NumberUnoptimizedPipes.caption(), "1");
}

TEST_F(OptSummary, CopyAndSaveTheShownTree) {
    Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Velocity");
    pipe(3).AddConstraint("Velocity");
    form.Show();
    form.BTN_Copy.user().click();
    // The first tab is current after loading, so the constraint tree is the one copied. Lines are
    // parted by CR LF with none after the last, whereas the saved file checked below does end with
    // one.
    EXPECT_EQ(platform::system::clipboard().GetText(), "Pipe Constraint Sets\r\n     Velocity (1 pipe)\r\n          P3");
    testsupport::TempFolder folder;
    const std::string path = (folder / "summary.txt").string();
    // The first try is cancelled and must leave no file at the path; the second one chooses it.
    // Each expected dialog is set up before the click that opens it.
    script.expectFileDialog("Save Summary Data As").cancel();
    form.BTN_File.user().click();
    EXPECT_FALSE(std::ifstream(path).good());
    script.expectFileDialog("Save Summary Data As").choose(path);
    form.BTN_File.user().click();
    // Read in binary mode so that the CR LF pairs are compared exactly as they were written, on a
    // platform that would translate them as well.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "Pipe Constraint Sets\r\n     Velocity (1 pipe)\r\n          P3\r\n");
}

// The tree and list buttons are read, not guessed: each has a caption, no two buttons share an access key, and the
// row of them fits the window.
TEST_F(OptSummary, TheTreeAndListButtonsSayWhatTheyDoAndFit) {
    form.Show();
    std::set<char> keys;
    for (CommandButton* b : {&form.BTN_ExpandNode, &form.BTN_ExpandTree, &form.BTN_CollapseTree, &form.BTN_Copy,
                             &form.BTN_File, &form.BTN_Close, &form.BTN_Help}) {
        // Names the button in a failure message, since the checks are the same for all seven.
        SCOPED_TRACE(b->name());
        EXPECT_FALSE(b->caption().empty());
        // An ASSERT, not an EXPECT: two buttons without an access key would both give 0, and the
        // next check would then report them as sharing a key. The insert below returns false in
        // second when the key is already taken.
        ASSERT_NE(b->accessKey(), 0);
        EXPECT_TRUE(keys.insert(b->accessKey()).second);
    }
    EXPECT_EQ(layoutProblems(form), std::vector<std::string>{});
}

TEST_F(OptSummary, TheLinkOpensTheWindowOverTheDialog) {
    OptimizerDialogs::ConnectOptimizationSummary();
    Form owner("Owner", "Owner");
    bool shown = false;
    // Registered before the window opens, because the modal call below returns after the window
    // has closed and this handler is what clicks Close. If no such window opens, shown stays false
    // and the test fails.
    script.onModal<OptSummaryForm>([&](OptSummaryForm& f) {
        shown = f.caption() == "Optimization Summary";
        f.BTN_Close.user().click();
    });
    OptimizationSummaryLink::get()->ShowOptimizationSummary(OpenModel(), owner);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(script.done());
    // The link is set through a static call and outlives the test, so it is taken out again here;
    // otherwise later tests would still find the summary connected.
    Link<OptimizationSummary>::set(nullptr);
}

TEST_F(OptSummary, SpecialPrintSectionsGetTheSummaryLinesAfresh) {
    OptimizerDialogs::ConnectOptimizationSummary();
    Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Velocity");
    Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Pressure");
    pipe(3).AddConstraint("Pressure");
    OptimizationSummary& summary = *OptimizationSummaryLink::get();
    // Accepts a null list and returns no lines for it, since SummaryList can return null.
    auto text = [](const ListBox* list) {
        std::vector<std::string> out;
        for (int i = 0; list && i < list->listCount(); ++i) out.push_back(list->list(i));
        return out;
    };
    EXPECT_EQ(text(summary.SummaryList(OpenModel(), 0)),
              (std::vector<std::string>{"Pipe Constraint Sets", "     Velocity", "     Pressure (1 pipe)", "          P3"}));
    pipe(4).AddConstraint("Velocity");  // a later call sees the model as it is then
    EXPECT_EQ(text(summary.SummaryList(OpenModel(), 0))[1], "     Velocity (1 pipe)");
    EXPECT_EQ(text(summary.SummaryList(OpenModel(), 2)), (std::vector<std::string>{"Pipe Links"}));
    // The trees are numbered 0 to 3, so 4 is the first index without a list.
    EXPECT_EQ(summary.SummaryList(OpenModel(), 4), nullptr);
    Link<OptimizationSummary>::set(nullptr);
}

// Adds cost databases to the pipe fixture. They and the cost managers are reached without naming a
// model, so they are shared state, and the destructor empties them before the base class clears
// the constraint sets and ranges.
class CostDatabaseTree : public OptSummary {
protected:
    ~CostDatabaseTree() override {
        DatabasesState().Databases.Clear();
        Optimization::CostState().AddLossCostMgr.Clear();
    }
    // Registers a database with the given sections connected. Range sets and objects refer to it
    // by description, while cost items refer to it by file name, so the file name is derived from
    // the description: "Zeta Costs" becomes "Zeta Costs.dat". In the expected trees section 11
    // shows as junction costs, 12 as pipe costs, 13 as additional loss costs and 15 as energy
    // costs.
    void database(const std::string& description, int16_t category, std::initializer_list<int16_t> sections) {
        CDatabaseObject db;
        db.Description = description;
        db.FileName = description + ".dat";
        db.DBCategory = category;
        for (int16_t section : sections) db.DBField(section, SectionFlag::Connected);
        DatabasesState().Databases.Add(db);
    }
};

TEST_F(CostDatabaseTree, DatabasesSortedWithTheirSectionsAndUnpricedObjectsMarked) {
    database("Zeta Costs", DatabaseCategory::Cost, {12, 13});
    // Has the same sections connected as the cost databases but belongs to the engineering
    // category, so it must not appear in the tree.
    database("Plant Engineering", DatabaseCategory::Engineering, {11, 12, 13});
    database("Alpha Costs", DatabaseCategory::Cost, {12});
    Optimization::OptimizationOf(OpenModel()).PipeSizeRanges.resize(1);
    Optimization::OptimizationOf(OpenModel()).PipeSizeRanges[0].RangeName = "Steel";
    // Zeta is named first here and was added first, so Alpha leading the expected lines shows that
    // the tree is sorted.
    Optimization::OptimizationOf(OpenModel()).PipeSizeRanges[0].CostDatabases = {"Zeta Costs", "Alpha Costs"};
    CPipe& sized = pipe(3, 5, 0, "Steel");
    sized.Material = "Steel", sized.Size = "2 inch", sized.MaterialType = "STD";
    // Three fittings give three P3 lines under the additional loss costs, one for each. Only 205
    // gets a price below, so the middle line comes without the "no data" mark. The pipe material
    // is priced nowhere, hence the mark under both pipe sections.
    for (int32_t fitting : {101, 205, 309}) sized.AddNewLossToPipe(fitting, 1, 1, 0, 0);
    pipe(4, 0, 0, "Steel");  // not sized: never listed
    // One fitting is priced in the Zeta database.
    Optimization::NewCostItem item;
    item.CostFileName = "Zeta Costs.dat";
    item.RefersToName = "205";
    Optimization::CostState().AddLossCostMgr.AddAddLossCost(item);
    const std::string noData = "  **no data**";
    EXPECT_EQ(lines(3), (std::vector<std::string>{
                            "Alpha Costs", "     Pipe Costs", "          Range Set: Steel", "               P3" + noData,
                            "Zeta Costs", "     Pipe Costs", "          Range Set: Steel", "               P3" + noData,
                            "     Additional Loss Costs", "          Range Set: Steel", "               P3" + noData,
                            "               P3", "               P3" + noData}));
}

// Real compressors, control valves and valves, each carrying its own constraint names and cost databases.
class JunctionSummary : public testsupport::OnTheDocumentsModel<CompressorTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Leaves one blank pipe in slot 0. Pipe positions start at 1, and pipe() takes the last index
    // of the vector as the new count, so without that slot the first pipe would get position 0.
    JunctionSummary() {
        clearAll();
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
    }
    ~JunctionSummary() override {
        clearAll();
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.JunctionList().NumJcts = 0;
    }
    // Run before and after each test, because the constraint managers, size ranges, databases and
    // cost managers are all held outside the fixture.
    static void clearAll() {
        for (auto* m : {&Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr, &Optimization::OptimizationOf(OpenModel()).CompressorConstraintMgr,
                        &Optimization::OptimizationOf(OpenModel()).ControlValveConstraintMgr, &Optimization::OptimizationOf(OpenModel()).JctConstraintMgr})
            m->ClearAllSets();
        Optimization::OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        DatabasesState().Databases.Clear();
        for (auto* m : {&Optimization::CostState().JctCostMgr, &Optimization::CostState().PipeMaterialCostMgr, &Optimization::CostState().AddLossCostMgr})
            m->Clear();
    }
    // A junction of the type placed last in the list, named, at that optimization level, with no cost database.
    CJctCommon& add(int16_t type, int16_t number, const std::string& name, int16_t level = 0) {
        // The third argument is the list position the junction is about to take, NumJcts + 1, and
        // must agree with the slot filled below. release() hands the object over to the shared
        // pointer, which the list then shares.
        std::shared_ptr<CJctCommon> jct(junction(type, number, static_cast<int16_t>(model.JunctionList().NumJcts + 1)).release());
        jct->Name(name);
        jct->SpecificJunctionType()->OptimizeFlag = level;
        // Called for both kinds of database: false stands for the ordinary cost databases and true
        // for the energy ones, as in AddCostDB.
        jct->ClearAllCostDBs(false);
        jct->ClearAllCostDBs(true);
        // Slot 0 stays unused, so one more junction needs NumJcts + 2 slots: the first junction
        // makes the size 2 and goes into slot 1.
        model.JunctionList().Junctions.resize(static_cast<size_t>(model.JunctionList().NumJcts) + 2);
        model.JunctionList().Junctions[static_cast<size_t>(++model.JunctionList().NumJcts)] = jct;
        return *jct;
    }
    // Needs a junction whose specific type carries constraint names, as types 8, 9 and 17 do in
    // these tests. For another type the cast gives null, and the dereference is undefined.
    static ValveConstraintNames& constraintsOf(CJctCommon& jct) {
        return *dynamic_cast<ValveConstraintNames*>(jct.SpecificJunctionType());
    }
    CPipe& pipe(int16_t number, int16_t flag, const std::string& range, const std::string& database) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        CPipe& p = model.PipeList().Pipes.back();
        p.PipeIndex = model.PipeList().NumPipes;
        p.Number(number);
        p.Name("");
        p.OptimizeFlag = flag;
        p.PipeSizeRangeName = range;
        p.CostDatabases = {database};
        return p;
    }
    void database(const std::string& description, int16_t category, std::initializer_list<int16_t> sections) {
        CDatabaseObject db;
        db.Description = description;
        db.FileName = description + ".dat";
        db.DBCategory = category;
        for (int16_t section : sections) db.DBField(section, SectionFlag::Connected);
        DatabasesState().Databases.Add(db);
    }
    // A knowledge-base item of the database at that list position, made for the object numbered tag.
    static void kbaseItem(Optimization::CCostManager& manager, int16_t database, int16_t tag) {
        // The item is tied to its object by number and to its database by list position, counted
        // from 1 in the order in which the databases were added.
        auto item = std::make_shared<Optimization::CCostItem>();
        item->IsKBaseCost = true;
        item->CostDBIndex = database;
        item->ObjTag = tag;
        manager.AddKBaseItem(item);
    }
    std::vector<std::string> lines(int32_t tree) {
        form.Load();
        form.FillList(tree);
        std::vector<std::string> out;
        for (int i = 0; i < form.LST_Summary.listCount(); ++i) out.push_back(form.LST_Summary.list(i));
        return out;
    }

    // Makers for junction types 8 and 9, which add() needs to build valves and control valves.
    JctTypeFactory::Scoped valveMaker{8, &MakeJctValve};
    JctTypeFactory::Scoped controlValveMaker{9, &MakeJctControlValve};
    OptSummaryForm form{OpenModel()};
};

TEST_F(JunctionSummary, JunctionsAreShownUnderTheSetsOfTheirOwnGroupInNumberOrder) {
    for (const char* set : {"Surge", "Idle"}) Optimization::OptimizationOf(OpenModel()).CompressorConstraintMgr.CreateConstraintSet(set);
    Optimization::OptimizationOf(OpenModel()).ControlValveConstraintMgr.CreateConstraintSet("Regulation");
    Optimization::OptimizationOf(OpenModel()).JctConstraintMgr.CreateConstraintSet("Loss");
    constraintsOf(add(17, 12, "Blower")).AddConstraint("Surge");
    constraintsOf(add(9, 7, "Regulator")).AddConstraint("Regulation");
    CJctCommon& valve = add(8, 5, "Gate");
    constraintsOf(valve).AddConstraint("No Such Set");  // names no set: no node
    constraintsOf(valve).AddConstraint("Loss");
    constraintsOf(add(17, 3, "Fan")).AddConstraint("Surge");
    add(8, 2, "Unused Valve");
    // J3 stands before J12 although it was added later. Each group has its own root, and there is
    // no pipe root because no pipe set exists. J2 uses no set and is missing.
    EXPECT_EQ(lines(0), (std::vector<std::string>{
                            "Compressor Constraint Sets", "     Surge (2 pumps)", "          J3   (Fan)",
                            "          J12   (Blower)", "     Idle", "Control Valve Constraint Sets",
                            "     Regulation (1 control valve)", "          J7   (Regulator)",
                            "General Junction Constraint Sets", "     Loss (1 junction)", "          J5   (Gate)"}));
}

TEST_F(JunctionSummary, KnowledgeBaseAndEnergyDatabasesListOnlyTheirOwnUsers) {
    database("Valve Prices", DatabaseCategory::Cost, {11});
    database("Power", DatabaseCategory::EnergyCost, {15});
    database("Plant KB", DatabaseCategory::KnowledgeBaseCost, {11, 12});
    // The position of "Plant KB", the third database added above. It changes if the order of those
    // calls changes.
    const int16_t plantKB = 3;
    Optimization::OptimizationOf(OpenModel()).PipeSizeRanges.resize(1);
    Optimization::OptimizationOf(OpenModel()).PipeSizeRanges[0].RangeName = "Steel";

    CJctCommon& blower = add(17, 12, "Blower", 2);
    for (auto [description, energy] : {std::pair<const char*, bool>{"Plant KB", false}, {"Power", true}})
        blower.AddCostDB(description, energy);
    CJctCommon& fan = add(17, 3, "Fan", 1);  // its cost is not reported: never listed
    fan.AddCostDB("Power", true);
    fan.AddCostDB("Plant KB", false);
    CJctCommon& gate = add(8, 5, "Gate", 2);
    gate.CustomName = "Globe 2in";
    gate.AddCostDB("Valve Prices", false);
    gate.AddCostDB("Plant KB", false);  // uses the knowledge base, which holds nothing for it
    add(9, 7, "Regulator", 2).AddCostDB("Valve Prices", false);
    Optimization::NewCostItem price;
    price.CostFileName = "Valve Prices.dat";
    // The price is found by junction type and custom name together, "Valve, Globe 2in". That
    // matches J5 and not the control valve J7, which therefore gets the "no data" mark.
    price.RefersToName = "Valve, Globe 2in";
    Optimization::CostState().JctCostMgr.AddJctCost(price);
    kbaseItem(Optimization::CostState().JctCostMgr, plantKB, 12);
    kbaseItem(Optimization::CostState().JctCostMgr, 1, 5);  // another database's item for the gate

    CPipe& reported = pipe(4, 2, "None", "Plant KB");
    reported.Material = "Steel", reported.Size = "2 inch", reported.MaterialType = "STD";
    pipe(6, 5, "Steel", "Plant KB");
    pipe(8, 2, "None", "Plant KB");  // no item made for it
    kbaseItem(Optimization::CostState().PipeMaterialCostMgr, plantKB, 4);
    kbaseItem(Optimization::CostState().PipeMaterialCostMgr, plantKB, 6);

    const std::string noData = "  **no data**";
    // The knowledge base lists just those users that have an item made for them in that database,
    // so J5 and P8 are missing and not marked. An ordinary cost database lists its users without a
    // price too. P4 has flag 2 and shows its own material and size, while P6 has flag 5 and shows
    // its range set. J3 is at level 1 and appears nowhere.
    EXPECT_EQ(lines(3), (std::vector<std::string>{
                            "Plant KB", "     Junction Costs", "          J12 (Blower)", "     Pipe Costs",
                            "          P4 - Steel, 2 inch, STD", "          P6 - Range Set: Steel", "Power",
                            "     Compressor/Fan Energy Costs", "          J12 (Blower)", "Valve Prices",
                            "     Junction Costs", "          J5 (Gate)", "          J7 (Regulator)" + noData}));
}

}  // namespace opt_summary_form_test
