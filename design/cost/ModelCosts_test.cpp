/*
 * Builds small models of pipes and junctions, prices them with CalcModelCosts and compares the
 * total and the stored amounts with figures worked out by hand. Cost items hang on unique pipes or
 * on junctions, so a test first adds its objects, then attaches items, then evaluates, and last
 * reads the amounts back from the same objects. A pipe reaches its items through the unique pipe
 * it joined or through the bracket of a size range set. Small fakes supply the range set,
 * objective category, solved compressor power and junction groups through scoped links. The open
 * model, material catalog, databases and scale tables are program-wide state, so the fixture and
 * some tests reset what they change.
 */
#include "design/cost/ModelCosts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/ScopedValue.h"
#include "files/Model.h"
#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"
#include "files/SettingsRecords.h"
#include "files/databases/Databases.h"
#include "testsupport/TempFolder.h"
#include "foundation/AppGlobals.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/OptimizationObjectiveLink.h"
#include "model/pipes/PipeSizingLinks.h"
#include "platform/Prompt.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/Model.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "units/UnitsState.h"

namespace modelcosts {

using namespace Optimization;
using Item = Optimization::CCostItem;

// The file name and description are fixed because tests rely on both: scale tables are looked up
// under "costs.kzq", and "Costs" is the description expected back with each priced amount.
// RefersToName stays unset here, so an item for a fitting needs its loss ID written in afterwards.
std::shared_ptr<Item> costItem(int32_t costType, int32_t costPer, float value, const std::string& per,
                               int16_t refersTo = RefersTo::Pipe) {
    auto item = std::make_shared<Item>();
    item->CostFileName = "costs.kzq";
    item->CostDBDesc = "Costs";
    item->RefersToType = refersTo;
    item->CostType = costType;
    item->CostPer = costPer;
    item->CostValue = value;
    item->DependentUnits = per;
    return item;
}

// A size range set of round steel sizes or of ducts, each member a catalog size of the set's material.
class FakeRangeSet : public PipeSizeRangeSets {
public:
    std::string material = "Steel";
    // The duct test sets 4 here and on its pipe; 0 goes with the round steel sizes, which are
    // compared by diameter.
    int16_t geometry = 0;
    std::vector<PipeSizeRangeMember> members;
    // Index 0 means no such set, so a pipe finds these members only when its PipeSizeRangeName is
    // "Set".
    int16_t FindPipeSizeRangeIndex(const std::string& name) const override { return name == "Set" ? 1 : 0; }
    bool IsSizeInPipeSizeRange(const std::string&, const std::string&, const std::string&,
                               const std::string&) const override {
        return false;
    }
    bool IsContinuous(int16_t) const override { return false; }
    int16_t Geometry(int16_t) const override { return geometry; }
    int16_t NumMembers(int16_t) const override { return static_cast<int16_t>(members.size()); }
    std::string Material(int16_t) const override { return material; }
    std::vector<std::string> CostDatabases(int16_t) const override { return {"%ALL%"}; }
    void UniquePipeIndex(int16_t, int16_t, int16_t) override {}
    // Members are numbered from 1, so m = 1 reads members[0]. There is no range check: m must lie
    // in 1..NumMembers.
    PipeSizeRangeMember Member(int16_t, int16_t m) const override { return members[static_cast<size_t>(m - 1)]; }
};

// Registered through Link<OptimizationObjective>, it moves the objective category away from the
// monetary 10. The tests that ask for cost types 11 to 14, which come from a pipe's geometry and
// mass instead of from cost items, register it first.
class FixedObjective : public OptimizationObjective {
public:
    int32_t category = 11;
    int32_t ObjectiveCategory() const override { return category; }
};

class FakeSolved : public CostSolvedValues {
public:
    // Power is handed over in Btu/s, so 10 hp is converted here, and the tests convert it back to
    // kW for their energy costs.
    double power = 10 * Units::GetPowerFactorToBtuPerSec("hp");
    double CompressorPower(int16_t) const override { return power; }
    // Each step reports the same power, which reduces an extended-time sum to the number of saved
    // steps times one step's energy.
    double CompressorPowerAtStep(int16_t, int32_t) const override { return power; }
    double ValveCv(int16_t) const override { return 1e-31 * -1e31; }
};

// Knows a single group, "Pumps", at index 1. Which junctions belong to it is set on the junctions
// themselves with SetMaxCostGroup, not here.
class FakeGroups : public JctGroupManager {
public:
    int16_t GetGroupNameIndex(const std::string& name) const override { return name == "Pumps" ? 1 : 0; }
    int16_t GetObjIndexInGroup(int16_t, int16_t, bool) const override { return 0; }
};

// Gives each test an empty open model with a small catalog, a ten-year system life and steady
// analysis. The lists are 1-based: slot 0 is a placeholder and the counts exclude it.
class ModelCostTest : public ::testing::Test {
protected:
    // The handle is const, but the state behind it is not: tests change the open model's lists and
    // settings through it.
    const Model model = OpenModel();
    // The two junction makers stay registered for the fixture's lifetime, so that
    // InitializeJctType can build the compressor and branch objects that addJct then dereferences.
    ModelCostTest()
        : compressorMaker_(code(JctTypeCode::CompressorFan), &MakeJctCompressor),
          branchMaker_(code(JctTypeCode::Branch), &MakeJctBranch) {}

    void SetUp() override {
        // The reset comes first, since the life set after it is what the expected values rest on:
        // 10 years make 87600 hours of operation and ten yearly maintenance payments.
        InitCostSettings(model.Files().CostSettings);
        model.Files().CostSettings.SystemLife = 10;
        model.Files().CostSettings.SystemLifeUnits = "years";
        // 1 prices a steady run; the extended-time test switches to 0 and TearDown puts 1 back.
        model.Files().AnalysisType = 1;
        // Three slots for two materials, because slot 0 is not a material.
        PipesState().PipeMaterials.assign(3, CPipeMaterial());
        PipesState().PipeMaterials[1].Name("Steel");
        for (const char* size : {"1 inch", "2 inch", "4 inch"})
            PipesState().PipeMaterials[1].PipeSize(PipesState().PipeMaterials[1].AddNewSize(size)).AddNewType("STD");
        PipesState().PipeMaterials[2].Name("Duct");
        // Names read width by height in feet, matching the members of the duct test's range set:
        // "2x1" is 2 wide and 1 high.
        for (const char* size : {"1x1", "2x1", "1x2", "2x2"})
            PipesState().PipeMaterials[2].PipeSize(PipesState().PipeMaterials[2].AddNewSize(size)).AddNewType("Sheet");
        PipesState().NumPipeMaterials = 2;
        // With no unique pipes left from an earlier test, the first one added gets index 1, which
        // the tests use directly.
        model.UniquePipes().Clear();
        model.PipeList().Pipes.assign(1, CPipe());
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
    }
    void TearDown() override {
        InitCostSettings(model.Files().CostSettings);
        model.UniquePipes().Clear();
        model.PipeList().Pipes.assign(1, CPipe());
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        PipesState().PipeMaterials.assign(1, CPipeMaterial());
        PipesState().NumPipeMaterials = 0;
        model.Files().AnalysisType = 1;
    }

    // A 100 ft pipe of the catalog size with its optimization level; it joins that size's unique pipe.
    int16_t addPipe(int16_t number, int16_t level, const std::string& material = "Steel",
                    const std::string& size = "2 inch", const std::string& type = "STD", bool joinUnique = true) {
        // Growing the vector can move its pipes, so a CPipe reference taken earlier may no longer
        // be valid after another addPipe. Tests take their references once their last pipe is
        // added.
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        CPipe& pipe = model.PipeList().Pipes.back();
        pipe.Number(number);
        pipe.Material = material;
        pipe.Size = size;
        pipe.MaterialType = type;
        // Level 3 counts in the total, 2 only when report-only objects are included, and 5 is used
        // here for pipes priced through a size range set.
        pipe.OptimizeFlag = level;
        pipe.LengthUnits("feet");
        pipe.AddLengthSegment(100, 0);
        // Pipes with the same material, size and type share one unique pipe, so a later call can
        // return an index already in use. Without joining, a pipe has only its range set, if it
        // names one, to lead it to costs.
        if (joinUnique) pipe.UniquePipeIndex = model.UniquePipes().AddPipe(model.PipeList(), material, size, type, number, model.PipeList().NumPipes);
        return model.PipeList().NumPipes;
    }
    // Index is 1-based and must belong to an existing unique pipe, because the result is
    // dereferenced unchecked.
    CUniquePipe& unique(int16_t index) const { return *model.UniquePipes().UniquePipe(index); }

    CJctCommon& addJct(int16_t jctType, int16_t number, int16_t level) { return addJct(jctType, number, level, model.JunctionList()); }
    // Takes the list explicitly so that a second model can be given junctions of its own; the
    // shorter overload uses the open model's list.
    CJctCommon& addJct(int16_t jctType, int16_t number, int16_t level, JunctionsModelModuleState& list) {
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(jctType);
        jct->Number(number);
        // Read before the push, the list's size is the slot the junction is about to take: with
        // only the placeholder present it is 1.
        jct->JctIndex(static_cast<int16_t>(list.Junctions.size()));
        jct->SetLoadFlagForObj(false);
        jct->SpecificJunctionType()->OptimizeFlag = level;
        list.Junctions.push_back(jct);
        list.NumJcts = static_cast<int16_t>(list.Junctions.size() - 1);
        // The list holds shared pointers, so this reference stays valid when more junctions are
        // added, unlike a reference to a pipe.
        return *jct;
    }
    // The junction must have been made as a compressor/fan; for another type the cast gives null
    // and the dereference is undefined.
    static CJctCompressor& compressorOf(CJctCommon& jct) {
        return *dynamic_cast<CJctCompressor*>(jct.SpecificJunctionType());
    }

    JctTypeFactory::Scoped compressorMaker_;
    JctTypeFactory::Scoped branchMaker_;
    // Prompts raised during a test go to this scripted answerer while the fixture lives.
    platform::ScopedAnswerer quiet_{std::make_shared<platform::ScriptedAnswerer>()};
};

// One pipe costs 2000 over the three types. Pipe 1 and the four parallel lines of pipe 3 give 2000
// + 8000 = 10000, and including the report-only pipe raises that to 12000.
TEST_F(ModelCostTest, PipesArePricedPerCostTypeThroughTheirUniquePipe) {
    const int16_t inObjective = addPipe(1, 3);
    const int16_t reportOnly = addPipe(2, 2);
    const int16_t parallel = addPipe(3, 3);
    model.PipeList().Pipes[static_cast<size_t>(parallel)].NumParallelPipes(4);
    const int16_t orphan = addPipe(4, 3, "Steel", "4 inch", "STD", false);
    // Three pipes of one size make a single unique pipe, so the items attached to it once price
    // all three. The 4 inch pipe stays outside it.
    ASSERT_EQ(model.UniquePipes().NumUniquePipes(), 1);
    unique(1).AddCost(costItem(1, CostPer::Length, 10, "feet"), false);
    unique(1).AddCost(costItem(2, CostPer::Length, 5, "feet"), false);
    unique(1).AddCost(costItem(3, CostPer::Time, 50, "years"), false);

    // Material 10 $/ft and installation 5 $/ft over 100 ft; maintenance 50 $/year over 10 years.
    const double onePipe = 1000 + 500 + 500;
    EXPECT_NEAR(CalcModelCosts(model, {1, 2, 3}, false, true), onePipe + 4 * onePipe, 1e-6);
    const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(inObjective)];
    EXPECT_EQ(pipe.CostType(1), 1);
    EXPECT_NEAR(pipe.CostTypeAmount(1), 1000, 1e-9);
    // The argument is the position in the list of requested cost types, counted from 1, not the
    // type's own number. The two agree here because the list is {1, 2, 3}.
    EXPECT_NEAR(pipe.CostTypeAmount(2), 500, 1e-9);
    EXPECT_NEAR(pipe.CostTypeAmount(3), 500, 1e-9);
    EXPECT_EQ(pipe.CostTypeDBDesc(1), "Costs");
    EXPECT_NEAR(pipe.SolverCost, onePipe, 1e-9);
    EXPECT_NEAR(model.PipeList().Pipes[static_cast<size_t>(parallel)].SolverCost, 4 * onePipe, 1e-9);
    // Report-only pipes enter only the report; a pipe that no unique pipe lists costs nothing.
    EXPECT_NEAR(model.PipeList().Pipes[static_cast<size_t>(reportOnly)].SolverCost, 0, 1e-9);
    EXPECT_NEAR(model.PipeList().Pipes[static_cast<size_t>(orphan)].SolverCost, 0, 1e-9);
    EXPECT_NEAR(CalcModelCosts(model, {1, 2, 3}, true, true), 2 * onePipe + 4 * onePipe, 1e-6);
    EXPECT_NEAR(model.PipeList().Pipes[static_cast<size_t>(reportOnly)].CostTypeAmount(2), 500, 1e-9);
    EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(orphan)].UPipeIndex1, 0);
    // Without storing, the amounts stay unset but the total is the same.
    EXPECT_NEAR(CalcModelCosts(model, {1}, false, false), 1000 + 4000, 1e-6);
    // An evaluation that does not store still clears what the previous one stored: the amount
    // falls back to a large negative value that marks it as unset.
    EXPECT_LT(pipe.CostTypeAmount(1), -1e29);
}

// A model beside the open one, with pipes, junctions and records of its own.
struct SecondModel {
    // Must stay the first member: members are initialized in declaration order, and the references
    // and the handle below are taken from it.
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    FilesModelModuleState& files = beside.pieces.Files;
    Model model = beside.model;
};

// The open model costs 1000 + 500 = 1500. The second costs 300 ft at 10 plus 20 years at 50 plus
// its branch, 3000 + 1000 + 300 = 4300, so a length, life or junction list read from the wrong
// model would show in the totals.
TEST_F(ModelCostTest, EachModelIsPricedWithItsOwnObjectsAndSettings) {
    const int16_t p = addPipe(1, 3);
    unique(1).AddCost(costItem(1, CostPer::Length, 10, "feet"), false);
    unique(1).AddCost(costItem(3, CostPer::Time, 50, "years"), false);
    const CPipe& open = model.PipeList().Pipes[static_cast<size_t>(p)];

    // The second model: the same pipe made 300 ft long, a junction of its own and a 20-year life.
    SecondModel second;
    InitCostSettings(second.files.CostSettings);
    second.files.CostSettings.SystemLife = 20;
    second.files.CostSettings.SystemLifeUnits = "years";
    // This copies the pipe, including its unique pipe index in the open model, which is replaced
    // below by an index into the second model's own groups.
    second.pipes.Pipes.push_back(open);
    second.pipes.NumPipes = 1;
    CPipe& longer = second.pipes.Pipes[1];
    // The second model prices the pipe's group of its own, with the open model's costs.
    CUniquePipeManager& groups = second.model.UniquePipes();
    longer.UniquePipeIndex = groups.AddPipe(second.pipes, "Steel", "2 inch", "STD", 1, 1);
    groups.UniquePipe(longer.UniquePipeIndex)->AddCost(costItem(1, CostPer::Length, 10, "feet"), false);
    groups.UniquePipe(longer.UniquePipeIndex)->AddCost(costItem(3, CostPer::Time, 50, "years"), false);
    // The segment adds to the 100 ft that came with the copy, making 300 ft; the open model's pipe
    // keeps its 100.
    longer.AddLengthSegment(200, 0);
    ASSERT_NEAR(longer.LengthTotalFeet(), 300, 1e-3);
    second.junctions.Junctions.assign(1, nullptr);
    CJctCommon& branch = addJct(code(JctTypeCode::Branch), 2, 3, second.junctions);
    branch.AddCost(costItem(1, CostPer::Item, 300, "None", RefersTo::Junction), false);

    // Material 10 $/ft and maintenance 50 $/year: each model's length and life, the branch only in the second.
    EXPECT_NEAR(CalcModelCosts(model, {1, 3}, false, true), 1000 + 500, 1e-6);
    EXPECT_NEAR(CalcModelCosts(second.model, {1, 3}, false, true), 3000 + 1000 + 300, 1e-3);
    EXPECT_NEAR(longer.CostTypeAmount(1), 3000, 1e-6);
    // Position 2 of {1, 3} is cost type 3, maintenance: 50 a year over this model's 20 years.
    // GetCostForType on the branch takes the type's number instead.
    EXPECT_NEAR(longer.CostTypeAmount(2), 1000, 1e-6);
    EXPECT_NEAR(branch.GetCostForType(1), 300, 1e-3);
    // Pricing one model leaves the other's amounts as its own evaluation left them.
    EXPECT_NEAR(open.CostTypeAmount(1), 1000, 1e-6);
    EXPECT_NEAR(open.CostTypeAmount(2), 500, 1e-6);
    EXPECT_NEAR(open.SolverCost, 1500, 1e-6);
    // Pricing the open model again after the second must give the same 1500 and leave the second
    // model's stored amounts alone, so neither evaluation carries state into the other.
    EXPECT_NEAR(CalcModelCosts(model, {1, 3}, false, true), 1500, 1e-6);
    EXPECT_NEAR(longer.SolverCost, 4000, 1e-6);
    EXPECT_NEAR(branch.SolverCost, 300, 1e-3);
}

// A model whose pipe groups are its own: every piece apart from the model in use's.
struct ModelOfItsOwn {
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    FilesModelModuleState& files = beside.pieces.Files;
    PipesModelModuleState& pipeGroups = beside.pieces.Pipes;
    Model model = beside.model;
};

// A model's pipes are priced through its own unique pipes: the model in use's unique pipe of the same material
// and size, priced otherwise, prices only the model in use's pipe.
TEST_F(ModelCostTest, AModelsPipesArePricedThroughItsOwnUniquePipes) {
    const Model inUse = OpenModel();
    const int16_t p = addPipe(1, 3);
    unique(1).AddCost(costItem(1, CostPer::Length, 10, "feet"), false);

    ModelOfItsOwn other;
    InitCostSettings(other.files.CostSettings);
    other.files.CostSettings.SystemLife = 10;
    other.files.CostSettings.SystemLifeUnits = "years";
    other.pipes.Pipes.push_back(inUse.PipeList().Pipes[static_cast<size_t>(p)]);
    other.pipes.NumPipes = 1;
    other.junctions.Junctions.assign(1, nullptr);
    // The copied pipe still carries index 1 from the model in use, so its group here must also be
    // number 1. The same index then leads to 25 $/ft in one model and 10 $/ft in the other, which
    // tells the two managers apart.
    ASSERT_EQ(other.pipeGroups.UniquePipeManager.AddPipe(other.pipes, "Steel", "2 inch", "STD", 1, 1), 1);
    other.pipeGroups.UniquePipeManager.UniquePipe(1)->AddCost(costItem(1, CostPer::Length, 25, "feet"), false);

    // 100 ft at 25 $/ft in the other model, at 10 $/ft in the model in use.
    EXPECT_NEAR(CalcModelCosts(other.model, {1}, false, true), 2500, 1e-6);
    EXPECT_NEAR(other.pipes.Pipes[1].CostTypeAmount(1), 2500, 1e-6);
    EXPECT_NEAR(CalcModelCosts(inUse, {1}, false, true), 1000, 1e-6);
    EXPECT_NEAR(inUse.PipeList().Pipes[static_cast<size_t>(p)].CostTypeAmount(1), 1000, 1e-6);
    // Pricing the other model must not add a group to the model in use.
    EXPECT_EQ(inUse.UniquePipes().NumUniquePipes(), 1);
}

// The multiplier of 2 applies to the pipe's own 1000 but not to its fittings, while the three
// parallel lines multiply both. With one elbow that makes 6000 + 120 = 6120.
TEST_F(ModelCostTest, FittingsArePricedPerItemAndTakeNoObjectMultiplier) {
    const int16_t p = addPipe(1, 3);
    CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
    pipe.SetPipeLossString("800:1:1.5:-1");
    ASSERT_EQ(pipe.AddLossObj().NumAddLosses(), 1);
    ASSERT_EQ(pipe.AddLossObj().LossID(1), 800);
    // The quantity is read back from the parsed loss, so the expected cost follows what the loss
    // string gave.
    const int16_t quantity = pipe.AddLossObj().Quantity(1);
    auto elbow = costItem(1, CostPer::Item, 40, "None", RefersTo::Fitting);
    // An item for a fitting is matched by the loss ID written as text. The 99 item names another
    // ID and must add nothing.
    elbow->RefersToName = "800";
    unique(1).AddCost(elbow, false);
    auto otherFitting = costItem(1, CostPer::Item, 99, "None", RefersTo::Fitting);
    otherFitting->RefersToName = "100001";
    unique(1).AddCost(otherFitting, false);
    unique(1).AddCost(costItem(1, CostPer::Length, 10, "feet"), false);
    pipe.SetCostMultUnits("Decimal");
    // Types and values are parallel lists, where entry i of one belongs to entry i of the other. A
    // cost type not listed keeps its plain amount.
    pipe.CostMultTypes = {1};
    pipe.CostMultValues = {2};
    pipe.NumParallelPipes(3);
    EXPECT_NEAR(CalcModelCosts(model, {1}, false, true), 3 * 2 * 1000 + 3 * quantity * 40, 1e-3);
    EXPECT_NEAR(pipe.AddLossCostTypeAmount(1), 3 * quantity * 40, 1e-3);
    EXPECT_EQ(pipe.AddLossCostTypeDBDesc(1), "Costs");
    EXPECT_NEAR(pipe.CostTypeAmount(1), 3 * 2 * 1000, 1e-3);
}

TEST_F(ModelCostTest, MultipliersDatabasesAndExistingPipes) {
    const int16_t p = addPipe(1, 3);
    unique(1).AddCost(costItem(1, CostPer::Length, 10, "feet"), false);
    unique(1).AddCost(costItem(3, CostPer::Time, 50, "years"), false);
    CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
    pipe.SetCostMultUnits("Percent");
    pipe.CostMultTypes = {1};
    // In percent, 150 multiplies by 1.5, so material becomes 1500 while maintenance, which has no
    // multiplier, stays 500. The multiplier stays in force for the remaining checks.
    pipe.CostMultValues = {150};
    EXPECT_NEAR(CalcModelCosts(model, {1, 3}, false, true), 1500 + 500, 1e-3);
    // Left at its initial size, an existing pipe keeps only its maintenance.
    pipe.ZeroCostIfOptIsInitial = true;
    EXPECT_NEAR(CalcModelCosts(model, {1, 3}, false, true), 500, 1e-3);
    // At level 2 the same flag no longer removes the material cost, so the full 2000 returns in
    // the report.
    pipe.OptimizeFlag = 2;
    EXPECT_NEAR(CalcModelCosts(model, {1, 3}, true, true), 1500 + 500, 1e-3);
    // A database the pipe does not use prices nothing.
    pipe.OptimizeFlag = 3;
    pipe.ZeroCostIfOptIsInitial = false;
    // The items come from the database described as "Costs"; a list naming only "Other" rules them
    // all out, maintenance included.
    pipe.CostDatabases = {"Other"};
    EXPECT_NEAR(CalcModelCosts(model, {1, 3}, false, true), 0, 1e-9);
}

// A diameter equal to a listed size uses that size alone. One in between is interpolated over its
// two neighbours, and one below the smallest is extrapolated from the first two.
TEST_F(ModelCostTest, DiscretePipesTakeTheBracketOfTheirRangeSet) {
    FakeRangeSet set;
    const double d1 = 1.049 / 12, d2 = 2.067 / 12, d4 = 4.026 / 12;
    set.members = {{"1 inch", "STD", d1, 0, 0}, {"2 inch", "STD", d2, 0, 0}, {"4 inch", "STD", d4, 0, 0}};
    // Puts the fake in place for this test and restores the former pointer afterwards. The set is
    // declared earlier, so it outlives the pointer to it.
    const ScopedValue<PipeSizeRangeSets*> link(model.PipeList().RangeSets, &set);
    // The -1 values add each size as a unique pipe without a model pipe belonging to it. Adding
    // them in order of size gives indices 1 to 3, and the next loop prices them at 10, 20 and 30
    // $/ft.
    for (const char* size : {"1 inch", "2 inch", "4 inch"}) model.UniquePipes().AddPipe(model.PipeList(), "Steel", size, "STD", -1, -1);
    for (int16_t u = 1; u <= 3; ++u) unique(u).AddCost(costItem(1, CostPer::Length, 10.0f * u, "feet"), false);
    const int16_t p = addPipe(1, 5, "Steel", "2 inch", "STD", false);
    CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
    pipe.PipeSizeRangeName = "Set";
    struct Case {
        double diameter;
        int16_t index1, index2;
        double scale1, cost;
    };
    // The diameter below lies half a step under the smallest size, giving weights 1.5 and -0.5:
    // 1.5 * 10 - 0.5 * 20 = 5 $/ft, or 500 for 100 ft. Halfway between the sizes the rate is 15
    // $/ft, or 1500.
    const double half = (d1 + d2) / 2, below = d1 - (d2 - d1) / 2;
    for (const Case& c : {Case{d2, 2, 0, 1.0, 2000}, Case{half, 1, 2, 0.5, 1500}, Case{below, 1, 2, 1.5, 500}}) {
        pipe.IDFeetSet(c.diameter, 1);
        const UniquePipeBracket b = GetUniquePipeBracket(model, p);
        EXPECT_EQ(b.Index1, c.index1) << c.diameter;
        EXPECT_EQ(b.Index2, c.index2) << c.diameter;
        EXPECT_NEAR(b.Scale1, c.scale1, 1e-4) << c.diameter;
        // The weights add up to 1 even when one of them is negative.
        EXPECT_NEAR(b.Scale1 + b.Scale2, 1.0, 1e-6);
        EXPECT_NEAR(CalcModelCosts(model, {1}, false, true), c.cost, 0.2) << c.diameter;
    }
    // With a single member there is no pair to interpolate, so its weight is 1 whatever the
    // diameter, here one far larger than the member's own.
    set.members.resize(1);
    pipe.IDFeetSet(d4, 1);
    const UniquePipeBracket single = GetUniquePipeBracket(model, p);
    EXPECT_EQ(single.Index1, 1);
    EXPECT_EQ(single.Scale1, 1.0f);
    EXPECT_EQ(single.Index2, 0);
}

// Prices are interpolated along the width at each height and then between the heights. The low
// pair gives 15 $/ft and the high pair 45, so 0.75 * 15 + 0.25 * 45 = 22.5 $/ft, or 2250 for 100
// ft.
TEST_F(ModelCostTest, DuctsArePricedOverBothBrackets) {
    FakeRangeSet set;
    set.material = "Duct";
    set.geometry = 4;
    // The diameter is 0 because ducts are placed by the width and height that follow it. The first
    // two members share height 1 and the last two height 2.
    set.members = {{"1x1", "Sheet", 0, 1, 1}, {"2x1", "Sheet", 0, 2, 1}, {"1x2", "Sheet", 0, 1, 2}, {"2x2", "Sheet", 0, 2, 2}};
    const ScopedValue<PipeSizeRangeSets*> link(model.PipeList().RangeSets, &set);
    // The 2x2 price is 60, not the 40 that adding the separate width and height steps would give.
    // That simpler sum would yield 20 $/ft at this size instead of 22.5, so the check tells the
    // two apart.
    const float prices[] = {10, 20, 30, 60};
    const float masses[] = {1, 2, 3, 6};
    for (int16_t m = 0; m < 4; ++m) {
        const int16_t u = model.UniquePipes().AddPipe(model.PipeList(), "Duct", set.members[static_cast<size_t>(m)].Size, "Sheet", -1, -1);
        unique(u).AddCost(costItem(1, CostPer::Length, prices[m], "feet"), false);
        unique(u).LbmMassPerFt = masses[m];
    }
    const int16_t p = addPipe(1, 5, "Duct", "1x1", "Sheet", false);
    CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
    pipe.PipeSizeRangeName = "Set";
    pipe.Geometry(4);
    pipe.DuctWidthFeetSet(1.5, 1);
    pipe.DuctHeightFeetSet(1.25, 1);
    const UniquePipeBracket b = GetUniquePipeBracket(model, p);
    EXPECT_NEAR(b.Scale1, 0.5, 1e-6);
    EXPECT_NEAR(b.Scale3, 0.75, 1e-6);
    // Width halfway, height a quarter of the way: 0.75 of the low-height pair and 0.25 of the high-height pair.
    const double lowPrice = 0.5 * 10 + 0.5 * 20, highPrice = 0.5 * 30 + 0.5 * 60;
    EXPECT_NEAR(CalcModelCosts(model, {1}, false, true), 100 * (0.75 * lowPrice + 0.25 * highPrice), 1e-3);
    FixedObjective weight;
    weight.category = 11;
    // Registered only now, so the price above was taken in the monetary category and the mass
    // below in an engineering one. The mass uses the same weights: 0.75 * 1.5 + 0.25 * 4.5 = 2.25
    // lbm/ft, or 225 lbm.
    Link<OptimizationObjective>::Scoped objective(&weight);
    const double lowMass = 0.5 * 1 + 0.5 * 2, highMass = 0.5 * 3 + 0.5 * 6;
    EXPECT_NEAR(CalcModelCosts(model, {13}, false, true), 100 * (0.75 * lowMass + 0.25 * highMass), 1e-3);
}

// No cost item is attached to the pipe: volume, inner surface and mass come from its section, its
// length and the mass per foot of its unique pipe, each times the four parallel lines. The surface
// is 4 * pi * 0.5 * 100, about 628 square feet, and the mass 1460 lbm.
TEST_F(ModelCostTest, EngineeringParametersOfAPipe) {
    FixedObjective engineering;
    Link<OptimizationObjective>::Scoped objective(&engineering);
    const int16_t p = addPipe(1, 3);
    unique(1).LbmMassPerFt = 3.65f;
    CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
    pipe.IDFeetSet(0.5, 0);
    pipe.IDFeetSet(0.5, 1);
    pipe.NumParallelPipes(4);
    // The solver's flow area is the pipe's own datum here.
    const double area = pipe.Area(1);
    ASSERT_GT(area, 0.0);
    EXPECT_NEAR(CalcModelCosts(model, {11}, false, true), 4 * area * 100, 1e-3);
    EXPECT_NEAR(CalcModelCosts(model, {12}, false, true), 4 * 3.1415927 * 0.5 * 100, 1e-3);
    EXPECT_NEAR(CalcModelCosts(model, {13}, false, true), 4 * 3.65 * 100, 1e-3);
    // A trial design handed with the evaluation is priced at its sections: twice the diameter, four times the area.
    std::vector<PipeSection> sections(static_cast<size_t>(p) + 1);
    // ResizedSection returns a changed section and leaves the pipe as it was. The vector is
    // indexed by pipe, so its slot 0 is unused.
    sections[static_cast<size_t>(p)] = pipe.ResizedSection(pipe.OwnSection(), {.IDFeet = 1.0});
    // The design holds only a pointer, so the sections must live until the evaluations that use it
    // are done.
    const CostedDesign trial{&sections};
    EXPECT_NEAR(CalcModelCosts(model, {12}, false, true, trial), 4 * 3.1415927 * 1.0 * 100, 1e-3);
    EXPECT_NEAR(CalcModelCosts(model, {11}, false, true, trial), 4 * 4 * area * 100, 1e-3);
    EXPECT_FLOAT_EQ(static_cast<float>(pipe.IDFeet(1)), 0.5f);  // the pipe keeps its own
    // A run's designs priced: the recorded one at its section, a pipe without one at its own.
    std::vector<PipeOptimizedSize> designs(static_cast<size_t>(p) + 1);
    const std::vector<PipeSection> own = DesignSections(model, designs);
    // The result has one entry per slot of the pipe list, placeholder included, so pipe indices
    // can be used on it directly.
    ASSERT_EQ(own.size(), model.PipeList().Pipes.size());
    EXPECT_EQ(own[static_cast<size_t>(p)], pipe.OwnSection());
    // The flag decides whether the recorded section is used; until it is set, the pipe's own
    // section is priced.
    designs[static_cast<size_t>(p)].Recorded = true;
    designs[static_cast<size_t>(p)].Section = sections[static_cast<size_t>(p)];
    const std::vector<PipeSection> designed = DesignSections(model, designs);
    EXPECT_NEAR(CalcModelCosts(model, {12}, false, true, {.Sections = &designed}), 4 * 3.1415927 * 1.0 * 100, 1e-3);
    // The fluid's mass: the inner volume at the mean of the end densities.
    pipe.OutputRhoStatic(1, 0.30);
    // With 0.30 at one end the mean density is 0.25. An area of 0.196 square feet, for example,
    // would add 4.9 lbm of fluid to the 365 lbm of each line.
    pipe.OutputRhoStatic(2, 0.20);
    EXPECT_NEAR(CalcModelCosts(model, {14}, false, true), 4 * (3.65 * 100 + area * 100 * 0.25), 1e-3);
    // Junctions have no engineering parameters.
    addJct(1, 1, 3).AddCost(costItem(1, CostPer::Item, 300, "None", RefersTo::Junction), false);
    EXPECT_NEAR(CalcModelCosts(model, {13}, false, true), 4 * 3.65 * 100, 1e-3);
}

TEST_F(ModelCostTest, JunctionItemsByKindAndCompressorUnits) {
    FakeSolved solved;
    CJctCommon& compressor = addJct(code(JctTypeCode::CompressorFan), 1, 3);
    // A negative count is still priced by its size: -3 means three units, for the material as well
    // as the energy.
    compressorOf(compressor).NumPumps = -3;
    compressor.AddCost(costItem(1, CostPer::Power, 500, "hp", RefersTo::Junction), false);
    compressor.AddCost(costItem(9, CostPer::Energy, 0.1f, "kW-hr", RefersTo::Junction), false);
    CJctCommon& branch = addJct(code(JctTypeCode::Branch), 2, 3);
    branch.AddCost(costItem(1, CostPer::Item, 300, "None", RefersTo::Junction), false);
    branch.AddCost(costItem(3, CostPer::Time, 20, "years", RefersTo::Junction), false);
    branch.CostMultUnits("Decimal");
    // Only material is raised: 300 * 1.2 = 360. Maintenance is 20 a year over 10 years, 200, at a
    // multiplier of 1.
    branch.SetCostMult(1, 1.2f);
    branch.SetCostMult(3, 1.0f);
    // Three units of 10 hp at 500 $/hp; 10 hp (7.457 kW) for 87600 hours at 0.1 $/kW-hr, per unit.
    const double kW = solved.power * Units::GetPowerFactorFromBtuPerSec("kW");
    EXPECT_NEAR(kW, 10 * 0.745699872, 5e-3);
    const double material = 3 * 10 * 500.0, operation = 3 * kW * 87600 * 0.1;
    // The power comes from the solved values handed in here, not from the compressor's own last
    // solution.
    const double total = CalcModelCosts(model, {1, 3, 9}, false, true, {.Solved = &solved});
    EXPECT_NEAR(compressor.GetCostForType(1), material, 0.01);
    // A requested type for which the junction has no item gives 0 rather than an unset amount.
    EXPECT_NEAR(compressor.GetCostForType(3), 0, 1e-9);
    EXPECT_NEAR(compressor.GetCostForType(9) / operation, 1.0, 1e-5);
    EXPECT_NEAR(branch.GetCostForType(1), 360, 1e-3);
    EXPECT_NEAR(branch.GetCostForType(3), 200, 1e-3);
    EXPECT_NEAR(total / (material + operation + 360 + 200), 1.0, 1e-5);
    EXPECT_NEAR(branch.SolverCost, 560, 1e-3);
    // A junction item by item without a size table is priced at a scale value of 1, whatever the power.
    CJctCommon& fan = addJct(code(JctTypeCode::CompressorFan), 3, 3);
    fan.AddCost(costItem(2, CostPer::Item, 700, "None", RefersTo::Junction), false);
    CalcModelCosts(model, {2}, false, true, {.Solved = &solved});
    EXPECT_NEAR(fan.CostTypeAmount(1), 700, 1e-3);
}

// Operation is summed over the saved steps of a two-hour run and then stretched to the ten-year
// life, here to about 70767.
TEST_F(ModelCostTest, ExtendedTimeOperationIsScaledToTheLife) {
    FakeSolved solved;
    model.Files().AnalysisType = 0;
    model.Files().TransientControl = TransientControlRecord{};
    model.Files().TransientControl.StopTimeSeconds = 7200;
    model.Files().TransientControl.TimeStepSeconds = 600;
    model.Files().TransientControl.Frequency = 1;
    // 7200 s in steps of 600 s make 12 steps; with step 0 counted as well, 13 are summed.
    model.Files().TransientControl.TotalSteps = 12;
    CJctCommon& compressor = addJct(code(JctTypeCode::CompressorFan), 1, 3);
    compressor.AddCost(costItem(9, CostPer::Energy, 0.1f, "kW-hr", RefersTo::Junction), false);
    // Thirteen saved steps 0..12 of 10 minutes each at 10 hp, scaled by 87600 / 2.
    const double kW = solved.power * Units::GetPowerFactorFromBtuPerSec("kW");
    const double expected = 13 * kW * (600.0 / 3600) * 0.1 * 87600 / 2;
    EXPECT_NEAR(CalcModelCosts(model, {9}, false, true, {.Solved = &solved}) / expected, 1.0, 1e-5);
    // The life is divided by the run's length, so a run of no length has no defined scale; its
    // operation cost is then exactly 0.
    model.Files().TransientControl.StopTimeSeconds = 0;
    EXPECT_EQ(CalcModelCosts(model, {9}, false, true, {.Solved = &solved}), 0.0);
    // TearDown does not reset this record, so the test clears it itself.
    model.Files().TransientControl = TransientControlRecord{};
}

// The maximum is taken over the unit prices before multipliers, and each member then applies its
// own: 250 * 1.0 and 250 * 1.2. Comparing the multiplied amounts would have set the first junction
// to 300.
TEST_F(ModelCostTest, MaximumCostGroupsPriceEveryMemberAtTheMostExpensiveUnit) {
    FakeGroups groups;
    Link<JctGroupManager>::Scoped link(&groups);
    CJctCommon& first = addJct(code(JctTypeCode::CompressorFan), 1, 3);
    CJctCommon& second = addJct(code(JctTypeCode::CompressorFan), 2, 3);
    first.AddCost(costItem(1, CostPer::Item, 100, "None", RefersTo::Junction), false);
    second.AddCost(costItem(1, CostPer::Item, 250, "None", RefersTo::Junction), false);
    first.CostMultUnits("Decimal");
    second.CostMultUnits("Decimal");
    first.SetCostMult(1, 1.0f);
    second.SetCostMult(1, 1.2f);
    first.SetMaxCostGroup(1, "Pumps");
    second.SetMaxCostGroup(1, "Pumps");
    EXPECT_NEAR(CalcModelCosts(model, {1}, false, true), 250 + 300, 1e-3);
    EXPECT_NEAR(first.CostTypeAmount(1), 250, 1e-3);
    EXPECT_NEAR(second.CostTypeAmount(1), 300, 1e-3);
    EXPECT_NEAR(second.SolverCost, 300, 1e-3);
    ASSERT_EQ(MaxCostGroupSettings().size(), 1u);
    EXPECT_EQ(MaxCostGroupSettings()[0].GroupName, "Pumps");
    // The list runs parallel to the requested cost types, counted from 0, and holds a junction
    // index; the second junction supplied the 250.
    EXPECT_EQ(MaxCostGroupSettings()[0].SetterJctIndex[0], 2);
}

TEST_F(ModelCostTest, MissingUniquePipeCostsAreNamed) {
    addPipe(1, 3);
    // The scale table manager is program-wide and not reset by the fixture, so the test clears it
    // before and after.
    CostState().ScaleTableCostMgr.Clear();
    model.Files().CostSettings.NumCostTypes = 3;
    model.Files().CostSettings.CostTypes[1] = 1;
    model.Files().CostSettings.CostTypes[2] = 2;
    // Type 9 is in the settings but is not asked of pipes: with no unique pipe at all, two types
    // are reported missing, not three.
    model.Files().CostSettings.CostTypes[3] = 9;
    unique(1).AddCost(costItem(1, CostPer::Length, 10, "feet"), false);
    auto elbow = costItem(1, CostPer::Item, 40, "None", RefersTo::Fitting);
    elbow->RefersToName = "800";
    elbow->SizeScaleTable = "Elbows";
    unique(1).AddCost(elbow, false);
    auto sizes = std::make_shared<CRawDataSet>();
    sizes->ResetNumYGroups(1);
    sizes->XUnits = "inches";
    // The table runs from 1 to 4 inches while diameters are passed in feet. 2/12 ft lies inside
    // it; 6/12 ft lies outside, so the elbow no longer counts and its material is missing too.
    sizes->AddXYData(1, 1, 1, 0);
    sizes->AddXYData(4, 2, 1, 0);
    int32_t format = 1;
    // The table is found by the item's CostFileName together with its SizeScaleTable, so both must
    // match the values given here.
    CostState().ScaleTableCostMgr.AddUpdateScaleTable("costs.kzq", "Elbows", 1, format, sizes);
    std::string names;
    EXPECT_EQ(HasUniquePipeCostData(model, 1, names, RefersTo::Pipe, "", 0), 1);
    EXPECT_EQ(names, "Installation");
    EXPECT_EQ(HasUniquePipeCostData(model, 0, names, RefersTo::Pipe, "", 0), 2);
    EXPECT_EQ(names, "Material, Installation");
    EXPECT_EQ(HasUniquePipeCostData(model, 1, names, RefersTo::Fitting, "800", 2.0f / 12), 1);
    EXPECT_EQ(HasUniquePipeCostData(model, 1, names, RefersTo::Fitting, "800", 6.0f / 12), 2);
    // A diameter of 0 skips the size check. Both types are missing here because no item names this
    // fitting.
    EXPECT_EQ(HasUniquePipeCostData(model, 1, names, RefersTo::Fitting, "100001", 0), 2);
    CostState().ScaleTableCostMgr.Clear();
}

TEST_F(ModelCostTest, AnEnergyCostOfAnOlderCostDatabaseBecomesTheFixedEnergyCostOnce) {
    testsupport::TempFolder folder("stravo-energy-cost");
    const auto file = folder.write("old.kzq", "Old costs\n\n[GENERAL]\nDatabaseType=2\n\n[ENERGY COST DATA]\n"
                                              "EnergyCostValue=0.07\nEnergyCostUnits=U.S. Dollars\nEnergyCostPerUnits=kW-hr\n");
    // The count of default databases is program-wide. It is saved, set to 0 so that the list holds
    // only this test's database, and put back at the end.
    const int16_t defaults = DatabasesState().NumDefaultDatabases;
    DatabasesState().NumDefaultDatabases = 0;
    DatabasesState().Databases.Clear();
    CDatabaseObject db;
    db.DBCategory = 2;
    db.FileName = file.string();
    // Marks the database as offering an energy cost section. Reading it turns the field to -1, and
    // that is what keeps a second call from taking the value again.
    db.DBField(15, 1);
    DatabasesState().Databases.Add(db);
    model.Files().CostSettings.EnergyCostSource = 0;
    ReadEnergyCostFromDatabases(model);
    EXPECT_EQ(model.Files().CostSettings.EnergyCostSource, 1);
    EXPECT_FLOAT_EQ(model.Files().CostSettings.EnergyCost, 0.07f);
    EXPECT_EQ(model.Files().CostSettings.EnergyCostUnits, "U.S. Dollars");
    EXPECT_EQ(model.Files().CostSettings.EnergyCostPerUnits, "kW-hr");
    EXPECT_EQ(DatabasesState().Databases(1).DBField(15), -1);
    // Once taken, the section is no longer read.
    model.Files().CostSettings.EnergyCostSource = 0;
    ReadEnergyCostFromDatabases(model);
    // The source was set back to 0 before the second call; staying 0 shows that the value was not
    // taken again.
    EXPECT_EQ(model.Files().CostSettings.EnergyCostSource, 0);
    DatabasesState().Databases.Clear();
    DatabasesState().NumDefaultDatabases = defaults;
}

}  // namespace modelcosts

namespace modelcosts {

// Items written for one speed of a curve compressor name that speed after the compressor; only the current
// configuration's items and those without a speed are priced.
TEST_F(ModelCostTest, CurveCompressorItemsOfOtherConfigurationsAreNotPriced) {
    CJctCommon& jct = addJct(code(JctTypeCode::CompressorFan), 1, 3);
    CJctCompressor& compressor = compressorOf(jct);
    // Clearing first makes the two configurations added next numbers 1 and 2, which CurrentConfig
    // selects from.
    compressor.ClearConfigs(nullptr);
    compressor.AddPumpConfig();
    compressor.AddPumpConfig();
    for (int16_t c = 1; c <= 2; ++c) {
        CCompressorConfiguration& config = *compressor.CompConfig(c);
        config.ConfigName.clear();
        config.RPM = c == 1 ? 3600.0f : 1800.0f;
        config.ImpellerDia = 12.5f;
        config.ImpellerDiaUnits = "inches";
    }
    // The prices 100, 200, 400 and 800 have a different sum for every choice of items, so each
    // total shows exactly which were priced: 500 can only be 100 + 400, and 1200 only 400 + 800.
    const auto item = [](float value, const std::string& refersTo) {
        auto made = costItem(1, CostPer::Item, value, "None", RefersTo::Junction);
        made->RefersToName = refersTo;
        return made;
    };
    jct.AddCost(item(100, "Compressor/Fan, Booster RPM= 3600 - Impeller= 12.5 inches"), false);
    jct.AddCost(item(200, "Compressor/Fan, Booster RPM= 1800 - Impeller= 12.5 inches"), false);
    jct.AddCost(item(400, "Compressor/Fan, Booster"), false);
    // A named configuration is written as its name followed by the speed in parentheses. This item
    // therefore matches configuration 1 only while it is called "Summer", and the plain 3600 rpm
    // item only while it has no name.
    jct.AddCost(item(800, "Compressor/Fan, Booster Summer (RPM= 3600 - Impeller= 12.5 inches)"), false);
    const auto material = [&] {
        CalcModelCosts(model, {1}, false, true);
        return jct.GetCostForType(1);
    };
    struct Case {
        // This is the compressor's model kind, not the fixture's model, which the pricing lambda
        // uses.
        int16_t model, current;
        std::string name1;
        double expected;
    } cases[] = {
        {CompressorModel::Curve, 0, "", 1500},        // no configuration chosen: every item
        {CompressorModel::Curve, 1, "", 500},         // 3600 rpm and the item without a speed
        {CompressorModel::Curve, 2, "", 600},         // 1800 rpm and the item without a speed
        {CompressorModel::FixedPressureRise, 1, "", 1500},  // not a curve: every item
        {CompressorModel::Curve, 1, "Summer", 1200},  // "Summer (RPM= 3600 ...)": the named item, and the plain one
        {CompressorModel::Curve, 3, "", 400},         // no such configuration: speed items are left out
    };
    // All three settings are written for each case, so the name "Summer" does not carry over into
    // the last one.
    for (const Case& c : cases) {
        compressor.CompressorType(c.model);
        compressor.CurrentConfig = c.current;
        compressor.CompConfig(1)->ConfigName = c.name1;
        EXPECT_NEAR(material(), c.expected, 1e-6) << c.current << " " << c.name1;
    }
}

}  // namespace modelcosts
