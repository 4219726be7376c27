/*
 * Runs both cost data checks on a small model and compares the listed lines, result codes and cost
 * items exactly. The fixture resets the optimization, cost, unique pipe and junction state, which
 * is shared beyond one test, both before and after each test. A pipe test adds its pipes and range
 * set first, then collects the unique pipes, and only then attaches costs to them, since the costs
 * sit on the collected groups. A junction test adds junctions and database items in any order,
 * because the check itself hands the items out.
 */
#include "design/optimizer/CostDataChecks.h"

#include <gtest/gtest.h>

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
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JctTestTypes.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeTestSupport.h"
#include "units/CUnitFamily.h"
#include "units/Units.h"
#include "design/optimizer/OptimizationState.h"
#include "units/UnitsState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace cost_data_checks {
namespace {

using namespace Optimization;
using Item = Optimization::CCostItem;

// Sets only the fields the checks compare. The database is "Plant" for every item, so a test that
// needs another one changes CostDBDesc afterwards.
std::shared_ptr<Item> costOf(int32_t costType, int16_t refersTo, const std::string& refersToName = "") {
    auto made = std::make_shared<Item>();
    made->CostType = costType;
    made->RefersToType = refersTo;
    made->RefersToName = refersToName;
    made->CostDBDesc = "Plant";
    return made;
}

// The messages are written out here in full, so a change of wording or of line count in the checks
// fails the tests.
const std::vector<std::string> kPipeMessage = {
    "These pipes do not have a cost defined for one or more of the parts",
    "of the objective (e.g. Material, Installation, etc.). Costs are",
    "defined in one or more Cost Databases which are then connected to", "the model using the Database Manager.", " "};
const std::vector<std::string> kFittingMessage = {
    "These pipes do not have a cost defined for one or more of the fittings/losses.",
    "Costs are defined in one or more Cost Databases which are then connected",
    "to the model using the Database Manager. This may also be due to the pipe",
    "size being beyond the size scale table used for the fittings/loss.", " "};

// Supplies a model with one material in three sizes, an objective of Material and Operation, and
// helpers to add pipes, junctions and costs. Each test prices just the parts it wants to be found.
class CostDataChecks : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    const Model model = OpenModel();
    CostDataChecks() {
        ClearOptimizationSets(OpenModel());
        model.Files().OptimizationControl = OptimizationControlRecord{};
        InitCostSettings(model.Files().CostSettings);
        model.Files().CostSettings.NumCostTypes = 2;
        // Slot 0 stays unused, as the checks read the cost types from slot 1.
        model.Files().CostSettings.CostTypes[1] = 1;  // Material
        model.Files().CostSettings.CostTypes[2] = 9;  // Operation
        model.Files().CostSettings.WarnPipeSubCosts = 0;
        model.Files().CostSettings.EnergyCostSource = 0;
        model.UniquePipes().Clear();
        CostState().JctCostMgr.Clear();
        CostState().EnergyCostMgr.Clear();
        // The empty slot 0 makes the first junction added land at index 1, which is where the
        // checks start counting.
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        SOLVMOD::Info::Recorded().clear();
        PipesState().PipeMaterials.emplace_back();
        PipesState().NumPipeMaterials = 1;
        CPipeMaterial& steel = PipesState().PipeMaterials.back();
        steel.Name("Steel");
        // "6 inch" is deliberately absent from this list; the fitting test uses it as a size
        // without a price.
        for (const char* size : {"2 inch", "3 inch", "4 inch"})
            steel.PipeSize(steel.AddNewSize(size)).AddNewType("Sch 40");
    }
    // Puts the shared state back, so tests that run later do not see this test's costs, junctions
    // or recorded questions.
    ~CostDataChecks() override {
        ClearOptimizationSets(OpenModel());
        model.Files().OptimizationControl = OptimizationControlRecord{};
        InitCostSettings(model.Files().CostSettings);
        model.UniquePipes().Clear();
        CostState().JctCostMgr.Clear();
        CostState().EnergyCostMgr.Clear();
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        WORKMOD::JunctionDestroyed();
        SOLVMOD::Info::Recorded().clear();
    }
    // Flag 5 makes a pipe sized from the range set of steelSet, so size then has no bearing on
    // which sizes are checked. Flags 2 and 3 give a pipe costed at its own size, and 0 one that is
    // not costed.
    CPipe& pipe(int16_t number, int16_t optimize, const std::string& size) {
        CPipe& p = addPipe(number);
        p.OptimizeFlag = optimize;
        p.Material = "Steel", p.Size = size, p.MaterialType = "Sch 40";
        p.CostDatabases = {"%ALL%"};
        if (optimize == 5) p.PipeSizeRangeName = "Steel set";
        return p;
    }
    // The set's name must equal the one pipe() writes for flag 5, or the pipe would not find its
    // set. Call it before collecting the unique pipes, so that the sizes are collected with them.
    void steelSet() {
        PipeSizeRangeSet& set = OptimizationOf(OpenModel()).PipeSizeRanges.emplace_back();
        set.RangeName = "Steel set";
        set.MaterialName = "Steel";
        for (const char* size : {"2 inch", "3 inch", "4 inch"}) set.Sizes.push_back({size, "Sch 40", 0.2f, 0, 0, 0});
        set.CostDatabases = {"%ALL%"};
    }
    // Works only after CollectUniquePipes and for a size that some pipe or set uses, because the
    // pointer found is dereferenced without a test.
    CUniquePipe& group(const std::string& size) const {
        return *model.UniquePipes().UniquePipe(
            model.UniquePipes().GetUniquePipeIndex(PIPEMod::GetPipeMaterialKey("Steel", size, "Sch 40"), 1));
    }
    // Adds a junction at the end of the list and lets it use all cost databases. The level goes to
    // the specific type's OptimizeFlag, which exists only once the junction type has been
    // initialized.
    CJctCommon& jct(int16_t jctType, int16_t number, int16_t level, const std::string& name) {
        auto made = std::make_shared<CJctCommon>();
        made->SetLoadFlagForObj(true);
        made->InitializeJctType(jctType);
        made->Number(number);
        // Taken before the junction is appended, so the size is the slot it will fill: with only
        // the empty slot 0 present, the first junction gets index 1 and NumJcts becomes 1.
        made->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
        made->SetLoadFlagForObj(false);
        made->SpecificJunctionType()->OptimizeFlag = level;
        made->CustomName = name;
        made->ClearAllCostDBs(false);
        made->AddCostDB("%ALL%", false);
        model.JunctionList().Junctions.push_back(made);
        model.JunctionList().NumJcts = static_cast<int16_t>(model.JunctionList().Junctions.size() - 1);
        WORKMOD::JunctionDestroyed();
        return *made;
    }
    static std::shared_ptr<Item> jctItem(int32_t costType, int16_t jctType, const std::string& component) {
        // Builds the two-part text the check splits again: the type's name, a comma, then the
        // component, which may end in a speed.
        auto made = costOf(costType, RefersTo::Junction, COMPDATA::GetJunctionTypeName(jctType) + ", " + component);
        CostState().JctCostMgr.AddKBaseItem(made);  // appended in order, as the database reader leaves them
        return made;
    }
    // Returns the bare pointers in order, so a comparison proves that the very same items were
    // given, in the order of the databases, and not merely equal ones.
    static std::vector<const Item*> itemsOf(const CJctCommon& j) {
        std::vector<const Item*> items;
        for (int16_t i = 1; i <= j.NumCostItems(); ++i) items.push_back(dynamic_cast<const Item*>(j.CostItem(i).get()));
        return items;
    }
    // Gives the indexes 1 to count, matching the slots that pipes and junctions take in their
    // lists.
    static std::vector<int16_t> inOrder(int16_t count) {
        std::vector<int16_t> order;
        for (int16_t i = 1; i <= count; ++i) order.push_back(i);
        return order;
    }
    static std::string named(const CJctCommon& j) { return j.NumberAndName(true, 3, false); }

    static std::unique_ptr<CJctType> checkValveType() { return std::make_unique<CJctGenericTestType>(10); }
    // These two members register the junction types 10 and 17 for the life of the fixture, so
    // jct() can create them in every test.
    JctTypeFactory::Scoped checkValves{10, &checkValveType};
    JctTypeFactory::Scoped compressors{17, &MakeJctCompressor};
};

// The 3 inch size has a material cost and must not appear. The 2 inch size has only an operation
// cost and 4 inch has none, so both are listed for Material. Pipe 20 is represented by its set,
// and pipe 8 is left out although it shares the 4 inch group with pipe 7.
TEST_F(CostDataChecks, RangeSetSizesAndCostedPipesWithoutAMaterialCost) {
    steelSet();
    pipe(20, 5, "3 inch");
    pipe(7, 2, "4 inch");
    pipe(8, 0, "4 inch");  // not costed
    // Pipes fill the list from slot 1, so slot 2 holds pipe 7, the second one added.
    const CPipe& reportOnly = model.PipeList().Pipes[2];
    SOLVMOD::CollectUniquePipes(model);
    group("3 inch").AddCost(costOf(1, RefersTo::Pipe), false);
    group("2 inch").AddCost(costOf(9, RefersTo::Pipe), false);  // operation never counts as missing for pipes
    SOLVMOD::InfoListing listing;
    // In list mode the result stays 0 even though costs are missing; the findings are seen only in
    // the listing.
    EXPECT_EQ(CheckPipeCostData(model, inOrder(model.PipeList().NumPipes), false, listing), 0);
    std::vector<std::string> expected = kPipeMessage;
    expected.insert(expected.end(), {"Range Set: Steel set", "     Steel, 2 inch, Sch 40 - Material",
                                     "     Steel, 4 inch, Sch 40 - Material",
                                     reportOnly.NumberAndName(true, 3, false) + " - Material"});
    EXPECT_EQ(listing.Lines, expected);
    EXPECT_TRUE(SOLVMOD::Info::Recorded().empty()) << "list mode shows nothing";
}

TEST_F(CostDataChecks, MessageModeAsksAndCancelStops) {
    pipe(7, 3, "4 inch");
    SOLVMOD::CollectUniquePipes(model);
    SOLVMOD::InfoListing unused;
    // No window is linked yet, so the question is recorded instead of shown and counts as
    // accepted.
    EXPECT_EQ(CheckPipeCostData(model, {1}, true, unused), 0) << "unattended the question is answered OK";
    ASSERT_EQ(SOLVMOD::Info::Recorded().size(), 1u);
    const SOLVMOD::InfoListing& shown = SOLVMOD::Info::Recorded()[0];
    EXPECT_EQ(shown.Caption, "Insufficient Pipe Cost Data");
    EXPECT_EQ(shown.Header, "The following pipes/range sets do not have the required cost data:");
    EXPECT_EQ(shown.Question, "Do you want to continue without costs for these items?");
    EXPECT_EQ(shown.HelpTopic, 2517);
    EXPECT_TRUE(shown.OkCancel);
    EXPECT_TRUE(unused.Lines.empty());

    // Stands in for a user who presses Cancel, and keeps the captions to show which questions were
    // asked and in which order.
    class Decline : public SOLVMOD::InfoWindow {
    public:
        std::vector<std::string> captions;
        bool Show(const SOLVMOD::InfoListing& listing) override {
            captions.push_back(listing.Caption);
            return false;
        }
    } decline;
    // Declared after decline, so the link is undone before the window it points to is destroyed.
    Link<SOLVMOD::InfoWindow>::Scoped windowLink{&decline};
    EXPECT_EQ(CheckPipeCostData(model, {1}, true, unused), -30);
    // Level 2 is the lowest that is checked for missing costs, and this junction has none at all.
    jct(10, 30, 2, "Gate");
    EXPECT_EQ(CheckJunctionCostData(model, {1}, true, unused), -31);
    EXPECT_EQ(decline.captions, (std::vector<std::string>{"Insufficient Pipe Cost Data", "Insufficient Junction Cost Data"}));
}

// Every size used at first has a material cost, so only the elbow can be missing. The elbow is
// priced for 3 inch alone, which leaves the 2 and 4 inch sizes of the set and the 4 inch pipe 22
// to be listed.
TEST_F(CostDataChecks, FittingLinesOnlyWhenAskedAndSetApartFromPartLines) {
    ScopedFittingsCatalog fittings{{"1,100010,1,1,Elbow,None,0,0,Elbow 45,Test,1,0.3"}};
    steelSet();
    pipe(20, 5, "2 inch");
    pipe(21, 3, "3 inch");  // its size prices the elbow
    pipe(22, 3, "4 inch");  // its size does not
    pipe(23, 3, "4 inch").IsKBasePipe = true;  // priced from its knowledge base: no fitting lines
    // Slots 1 to 4 are pipes 20 to 23, so all of them carry the elbow, including the knowledge
    // base pipe that must stay out of the listing.
    for (int16_t j = 1; j <= 4; ++j) model.PipeList().Pipes[static_cast<size_t>(j)].AddNewLossToPipe(100010, 1, 1, 0, 0);
    const std::string sized = model.PipeList().Pipes[1].NumberAndName(true, 3, false), other = model.PipeList().Pipes[3].NumberAndName(true, 3, false);
    // Used a second time after pipe 24 is added, because the new pipe needs a collected group
    // before it can be checked.
    const auto collectAndPrice = [&] {
        SOLVMOD::CollectUniquePipes(model);
        for (const char* size : {"2 inch", "3 inch", "4 inch"}) group(size).AddCost(costOf(1, RefersTo::Pipe), false);
        // The text "100010" is the loss ID given to the pipes; the check looks the fitting up by
        // that ID and not by its name.
        group("3 inch").AddCost(costOf(1, RefersTo::Fitting, "100010"), false);
    };
    collectAndPrice();
    SOLVMOD::InfoListing listing;
    EXPECT_EQ(CheckPipeCostData(model, inOrder(model.PipeList().NumPipes), false, listing), 0);
    EXPECT_TRUE(listing.Lines.empty()) << "fittings are only checked when the cost settings ask";

    // Any value other than 0 turns the fitting check on, here -1.
    model.Files().CostSettings.WarnPipeSubCosts = -1;
    EXPECT_EQ(CheckPipeCostData(model, inOrder(model.PipeList().NumPipes), false, listing), 0);
    const std::string elbow = PipesState().AddLossMgr->AddLossItem(1)->GetDisplayName(2, false);
    ASSERT_FALSE(elbow.empty());
    // Pipe 20 is named once although two of its sizes lack the price. The priced 3 inch size has
    // no heading, and pipes 21 and 23 do not appear.
    std::vector<std::string> fittingLines = {
        sized + " - Range Set: Steel set",
        "     Steel, 2 inch, Sch 40",
        "          Fitting Loss: " + elbow + " - Material",
        "     Steel, 4 inch, Sch 40",
        "          Fitting Loss: " + elbow + " - Material",
        other,
        "      Fitting Loss: " + elbow + " - Material"};
    std::vector<std::string> expected = kFittingMessage;
    expected.insert(expected.end(), fittingLines.begin(), fittingLines.end());
    EXPECT_EQ(listing.Lines, expected) << "fitting lines alone begin with their message";

    // Pipe 24 lacks a material cost but has no fitting, so it adds a part line and leaves the
    // fitting lines as they were.
    const CPipe& bare = pipe(24, 2, "6 inch");  // a size no database prices
    collectAndPrice();
    listing.Lines.clear();
    EXPECT_EQ(CheckPipeCostData(model, inOrder(model.PipeList().NumPipes), false, listing), 0);
    expected = kPipeMessage;
    expected.push_back(bare.NumberAndName(true, 3, false) + " - Material");
    // Two empty lines stand between the part block and the fitting block when both are present.
    expected.insert(expected.end(), {"", ""});
    expected.insert(expected.end(), kFittingMessage.begin(), kFittingMessage.end());
    expected.insert(expected.end(), fittingLines.begin(), fittingLines.end());
    EXPECT_EQ(listing.Lines, expected);
}

// The junction has a level and a matching item, so under another objective it would receive that
// item. Zero cost items shows that the check returns before giving any, and message mode shows
// that no question is asked.
TEST_F(CostDataChecks, AnEngineeringObjectiveChecksAndGivesNothing) {
    model.Files().OptimizationControl.ObjectiveCategory = kEngineeringParameter;
    pipe(7, 3, "4 inch");
    SOLVMOD::CollectUniquePipes(model);
    CJctCommon& valve = jct(10, 30, 3, "Gate");
    jctItem(1, 10, "Gate");
    SOLVMOD::InfoListing listing;
    EXPECT_EQ(CheckPipeCostData(model, {1}, true, listing), 0);
    EXPECT_EQ(CheckJunctionCostData(model, {1}, true, listing), 0);
    EXPECT_TRUE(listing.Lines.empty());
    EXPECT_TRUE(SOLVMOD::Info::Recorded().empty());
    EXPECT_EQ(valve.NumCostItems(), 0);
}

// One database list holds items that match, and items that differ in a single respect: junction
// type, letter case or database. Each junction must end up with exactly its own items, and only
// the one that lacks an asked cost type is listed.
TEST_F(CostDataChecks, JunctionsGetTheirItemsAndAreListedForMissingCostTypes) {
    CJctCommon& gate = jct(10, 30, 3, "Gate");
    CJctCommon& priced = jct(10, 31, 2, "Ball");
    CJctCommon& dependent = jct(10, 32, 1, "Gate");  // given items, not checked
    CJctCommon& idle = jct(10, 33, 0, "Gate");       // no level: no items
    const auto ball = jctItem(1, 10, "Ball");
    // Cost type 2 is not part of this objective, so the item is given to the junctions named
    // "Gate" but does not spare the first one from being listed for Material.
    const auto gateInstall = jctItem(2, 10, "Gate");
    jctItem(1, 17, "Ball");                                // another type's component of the same name
    jctItem(1, 10, "gate");                                // names are compared exactly
    const auto elsewhere = jctItem(1, 10, "Ball");
    elsewhere->CostDBDesc = "Other";
    priced.ClearAllCostDBs(false);
    priced.AddCostDB("Plant", false);                     // "Other" is not among its databases
    auto kbase = costOf(1, RefersTo::Junction);
    // The item reaches its junction through two different numbers. ObjTag 32 is the junction's
    // number, which decides who receives it, and KBaseObjIndex 3 is its slot in the list, which
    // decides whether it counts as a price.
    kbase->IsKBaseCost = true, kbase->JctType = 10, kbase->ObjTag = 32, kbase->KBaseObjIndex = 3;
    CostState().JctCostMgr.AddKBaseItem(kbase);
    // Gives the junction without a level an item beforehand, so the test can tell that its items
    // are not cleared either.
    idle.AddCost(ball, false);

    SOLVMOD::InfoListing listing;
    listing.Lines = {"earlier"};
    EXPECT_EQ(CheckJunctionCostData(model, inOrder(model.JunctionList().NumJcts), false, listing), 0);
    EXPECT_EQ(itemsOf(gate), (std::vector<const Item*>{gateInstall.get()}));
    EXPECT_EQ(itemsOf(priced), (std::vector<const Item*>{ball.get()}));
    EXPECT_EQ(itemsOf(dependent), (std::vector<const Item*>{gateInstall.get(), kbase.get()}));
    EXPECT_EQ(itemsOf(idle), (std::vector<const Item*>{ball.get()})) << "a junction without a level is left alone";
    EXPECT_FALSE(idle.CostNeeded);
    // A level 1 junction keeps the flag it got with its first item, since its cost types are not
    // checked.
    EXPECT_TRUE(dependent.CostNeeded && dependent.CostDataAvailable);
    EXPECT_TRUE(priced.CostDataAvailable);
    EXPECT_FALSE(gate.CostDataAvailable);
    // One earlier line, three empty lines, thirteen message lines and one junction. The message
    // therefore runs from index 4 to 16, with the dashes at 15, and the finding is at 17.
    ASSERT_EQ(listing.Lines.size(), 1u + 3u + 13u + 1u);
    EXPECT_EQ(std::vector<std::string>(listing.Lines.begin(), listing.Lines.begin() + 4),
              (std::vector<std::string>{"earlier", "", "", ""}));
    EXPECT_EQ(listing.Lines[4], "These junctions do not have a cost defined for one or more of the parts of the objective");
    EXPECT_EQ(listing.Lines[5], "(e.g. Material, Installation, etc.). Costs are defined in one or more Cost Databases ");
    EXPECT_EQ(listing.Lines[15], std::string(160, '-'));
    EXPECT_EQ(listing.Lines[16], " ");
    EXPECT_EQ(listing.Lines[17], named(gate) + " - Material") << "operation is asked only of compressors and fans";

    // A non-monetary objective: items are given, nothing is listed.
    model.Files().CostSettings.CostDataType = kNonMonetaryParameter;
    listing.Lines.clear();
    EXPECT_EQ(CheckJunctionCostData(model, inOrder(model.JunctionList().NumJcts), false, listing), 0);
    EXPECT_TRUE(listing.Lines.empty());
    // Still a single item after the second check, because the old items are removed before new
    // ones are given.
    EXPECT_EQ(itemsOf(gate), (std::vector<const Item*>{gateInstall.get()}));
}

// The two checks treat an existing listing differently, and this fixes both behaviours: the
// junction block adds space only after earlier lines, the pipe block never does.
TEST_F(CostDataChecks, ListModeSetsOnlyTheJunctionBlockApart) {
    pipe(7, 3, "4 inch");
    SOLVMOD::CollectUniquePipes(model);
    jct(10, 30, 3, "Gate");
    SOLVMOD::InfoListing listing;
    EXPECT_EQ(CheckJunctionCostData(model, {1}, false, listing), 0);
    EXPECT_EQ(listing.Lines.front(), "These junctions do not have a cost defined for one or more of the parts of the objective")
        << "no empty lines before a first block";
    listing.Lines.clear();
    EXPECT_EQ(CheckPipeCostData(model, {1}, false, listing), 0);
    listing.Lines.push_back("earlier");
    EXPECT_EQ(CheckPipeCostData(model, {1}, false, listing), 0);
    // The first pipe block takes five message lines and one finding, indexes 0 to 5, so the added
    // line is at 6 and the next block starts at 7.
    EXPECT_EQ(listing.Lines[6], "earlier");
    EXPECT_EQ(listing.Lines[7], kPipeMessage.front()) << "the pipe block follows earlier lines directly";
}

class Compressors : public CostDataChecks {
protected:
    // Makes a curve compressor with the given number of unnamed configurations, the first at 3600
    // and any other at 1800. Speed and impeller must agree with the texts in the cost items,
    // because an unnamed configuration is matched only by its full text.
    CJctCompressor& twoSpeeds(CJctCommon& j, int16_t configurations) {
        auto& compressor = *dynamic_cast<CJctCompressor*>(j.SpecificJunctionType());
        compressor.CompressorType(CompressorModel::Curve);
        compressor.ClearConfigs(nullptr);
        for (int16_t c = 1; c <= configurations; ++c) {
            compressor.AddPumpConfig();
            CCompressorConfiguration& config = *compressor.CompConfig(c);
            config.ConfigName.clear();
            config.RPM = c == 1 ? 3600.0f : 1800.0f;
            config.ImpellerDia = 12.5f;
            config.ImpellerDiaUnits = "inches";
        }
        // Starts on the 3600 configuration, so items written for 1800 are carried but do not count
        // until a test changes this.
        compressor.CurrentConfig = 1;
        return compressor;
    }
};

// Both compressors have the same name and differ only in their number of configurations. That
// alone decides whether items written for a speed are given to them.
TEST_F(Compressors, SpeedItemsApplyToTheirConfigurationsAndOperationIsAsked) {
    CJctCommon& one = jct(17, 40, 3, "Booster");
    CJctCommon& two = jct(17, 41, 3, "Booster");
    twoSpeeds(one, 1);
    CJctCompressor& compressor = twoSpeeds(two, 2);
    const auto plain = jctItem(1, 17, "Booster");
    const auto fast = jctItem(1, 17, "Booster RPM= 3600 - Impeller= 12.5 inches");
    const auto slow = jctItem(2, 17, "Booster RPM= 1800 - Impeller= 12.5 inches");
    jctItem(2, 17, "Booster RPM= 900 - Impeller= 12.5 inches");  // no such configuration
    // Adds a third cost type after Material and Operation. Missing types are listed in slot order,
    // which is why Operation comes before Installation in the expected lines.
    model.Files().CostSettings.NumCostTypes = 3;
    model.Files().CostSettings.CostTypes[3] = 2;  // Installation
    SOLVMOD::InfoListing listing;
    EXPECT_EQ(CheckJunctionCostData(model, inOrder(model.JunctionList().NumJcts), false, listing), 0);
    EXPECT_EQ(itemsOf(one), (std::vector<const Item*>{plain.get()})) << "one configuration: the whole name must match";
    EXPECT_EQ(itemsOf(two), (std::vector<const Item*>{plain.get(), fast.get(), slow.get()}));
    const std::vector<std::string> tail(listing.Lines.end() - 2, listing.Lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{named(one) + " - Operation, Installation",
                                              named(two) + " - Operation, Installation"}))
        << "the slow installation item does not price the current fast configuration";

    // On the 1800 configuration the slow item prices the installation and the plain item still
    // prices the material. Operation stays missing because there is no energy cost of either kind.
    compressor.CurrentConfig = 2;
    listing.Lines.clear();
    EXPECT_EQ(CheckJunctionCostData(model, {2}, false, listing), 0);
    EXPECT_EQ(listing.Lines.back(), named(two) + " - Operation");
}

// Checks the conversion to dollars and that one and the same item is shared. A custom currency
// worth two dollars gives an expected value that an unconverted cost could not reach: 0.05 times 2
// is 0.1.
TEST_F(Compressors, TheFixedEnergyCostIsOneItemInDollarsForEveryCompressor) {
    CUnitFamily& money = model.ModelUnits().UnitFamilies[Units::MonetaryUnits];
    money.AddUnitType("Doubloons", 0, UnitShown, "Two dollars each", UnitCustom);
    money.UnitType(money.GetCustomIndex("Doubloons"))->ConvertMultiply = 2.0f;
    model.Files().CostSettings.EnergyCostSource = 1;
    model.Files().CostSettings.EnergyCost = 0.05f;
    model.Files().CostSettings.EnergyCostUnits = "Doubloons";
    model.Files().CostSettings.EnergyCostPerUnits = "kW-hr";
    CJctCommon& first = jct(17, 40, 3, "Booster");
    CJctCommon& second = jct(17, 41, 3, "Booster");
    CJctCommon& valve = jct(10, 42, 3, "Gate");
    SOLVMOD::InfoListing listing;
    EXPECT_EQ(CheckJunctionCostData(model, inOrder(model.JunctionList().NumJcts), false, listing), 0);
    // The currency is removed before the first assertion that can end the test, so a failure does
    // not leave it behind in the unit family.
    money.DeleteUnitType("Doubloons");
    ASSERT_EQ(first.NumCostItems(), 1);
    // A valve gets no energy cost, even when a fixed one is set for the model.
    EXPECT_EQ(valve.NumCostItems(), 0);
    EXPECT_EQ(second.CostItem(1), first.CostItem(1)) << "one item for the call";
    const Item& energy = *dynamic_cast<const Item*>(first.CostItem(1).get());
    EXPECT_FLOAT_EQ(energy.CostValue, 0.1f);
    EXPECT_EQ(energy.CostIDValue, 10090710);
    EXPECT_EQ(energy.CostType, 9);
    EXPECT_EQ(energy.CostPer, CostPer::Energy);
    EXPECT_EQ(energy.CostDBDesc, "Fixed Energy Cost");
    EXPECT_EQ(energy.RefersToType, RefersTo::Energy);
    EXPECT_EQ(energy.DependentUnits, "kW-hr");
    EXPECT_TRUE(energy.UsedByJct && !energy.UsedByPipe);
    EXPECT_EQ(energy.StartTime, kUnsetTime);
    EXPECT_EQ(listing.Lines.back(), named(valve) + " - Material");
    // Only Material is named for the compressor, so the fixed item has counted as the price of its
    // operation.
    EXPECT_EQ(listing.Lines[listing.Lines.size() - 2], named(second) + " - Material") << "operation is priced";
    // The energy item had set the flag to true when it was given; the check then cleared it, since
    // one asked cost type has no price.
    EXPECT_FALSE(first.CostDataAvailable) << "material is still missing";
}

// The two tariffs have the same database description and differ only in RefersToName, so the
// result shows that energy items are matched by that name.
TEST_F(Compressors, EnergyDatabaseItemsGoToTheCompressorsUsingThem) {
    CJctCommon& booster = jct(17, 40, 3, "Booster");
    // The flag true selects the junction's list of energy databases and leaves its list for
    // junction costs as jct() set it.
    booster.ClearAllCostDBs(true);
    booster.AddCostDB("Tariff A", true);
    auto tariffA = costOf(9, RefersTo::Energy, "Tariff A");
    auto tariffB = costOf(9, RefersTo::Energy, "Tariff B");
    CostState().EnergyCostMgr.AddKBaseItem(tariffA);
    CostState().EnergyCostMgr.AddKBaseItem(tariffB);
    SOLVMOD::InfoListing listing;
    EXPECT_EQ(CheckJunctionCostData(model, {1}, false, listing), 0);
    EXPECT_EQ(itemsOf(booster), (std::vector<const Item*>{tariffA.get()}));
    // The tariff it uses prices the operation, leaving Material as the only missing cost type.
    EXPECT_EQ(listing.Lines.back(), named(booster) + " - Material");
}

}  // namespace
}  // namespace cost_data_checks
