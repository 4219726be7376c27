/*
 * Runs the assistant on small models built in memory and compares the one listing it shows, line
 * by line, with the findings expected. The fixture sets up a priced 2 inch steel pipe size and an
 * unpriced 3 inch one, so a test chooses whether a pipe is a finding by the size it gives it.
 * Models, cost managers and recorded listings are cleared before and after each test, since part
 * of that state is reached through global accessors. The last test prices the same kind of model
 * through ScenarioCosts and expects no listing at all.
 */
#include "design/optimizer/OptimizationAssistant.h"

#include <gtest/gtest.h>

#include <memory>

#include "files/Model.h"
#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/OptimizationFileSections.h"
#include "design/optimizer/OptimizationLinks.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "model/junctions/JctTestTypes.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/PipeTestSupport.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnAModelOfItsOwn.h"

namespace optimization_assistant {
namespace {

using namespace Optimization;

// Starts each test with an optimized model that has one objective cost type, Material, and no
// pipes or junctions. Tests add these through pipe() and gate(), run the code and read the outcome
// through shownLines().
class OptimizationAssistant : public testsupport::OnAModelOfItsOwn<pipetest::PipeModelTest> {
protected:
    OptimizationAssistant() {
        InitializeConstraintManagers(model);
        ClearOptimizationSets(model);
        model.Files().OptimizationControl = OptimizationControlRecord{};
        model.Files().OptimizationControl.Level = 4;
        model.Files().OptimizationControl.NumObjectiveCostTypes = 1;
        model.Files().OptimizationControl.ObjectiveCostTypes[1] = 1;
        InitCostSettings(model.Files().CostSettings);
        model.Files().CostSettings.NumCostTypes = 1;
        model.Files().CostSettings.CostTypes[1] = 1;  // Material
        model.Files().CostSettings.WarnPipeSubCosts = 0;
        model.Files().CostSettings.EnergyCostSource = 0;
        model.UniquePipes().Clear();
        CostState().PipeMaterialCostMgr.Clear();
        CostState().JctCostMgr.Clear();
        // Place 0 holds a null pointer and junctions count from 1, which is why NumJcts is 0 while
        // the vector has one element.
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        SOLVMOD::Info::Recorded().clear();
        PipesState().PipeMaterials.emplace_back();
        PipesState().NumPipeMaterials = 1;
        CPipeMaterial& steel = PipesState().PipeMaterials.back();
        steel.Name("Steel");
        // Both sizes exist in the material, but only the 2 inch one gets a cost item below, so a 3
        // inch pipe is reported as lacking its Material cost.
        for (const char* size : {"2 inch", "3 inch"}) steel.PipeSize(steel.AddNewSize(size)).AddNewType("Sch 40");
        // The 2 inch size is priced by the connected database.
        auto item = std::make_shared<Optimization::CCostItem>();
        item->RefersToType = RefersTo::Pipe;
        // Material, size and type joined by commas, the same three values that pipe() gives a 2
        // inch pipe.
        item->RefersToName = "Steel, 2 inch, Sch 40";
        item->CostDBDesc = "Plant";
        item->CostType = 1;
        CostState().PipeMaterialCostMgr.AddKBaseItem(item);
    }
    // Puts back the settings and empties the cost managers, so that the item added by the
    // constructor is not still there when the next test begins.
    ~OptimizationAssistant() override {
        ClearOptimizationSets(model);
        model.Files().OptimizationControl = OptimizationControlRecord{};
        InitCostSettings(model.Files().CostSettings);
        model.UniquePipes().Clear();
        CostState().PipeMaterialCostMgr.Clear();
        CostState().JctCostMgr.Clear();
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        WORKMOD::JunctionDestroyed();
        SOLVMOD::Info::Recorded().clear();
    }
    // Each pipe is optimized and asks for all cost databases, so the only thing that decides
    // whether it is priced is the size passed in.
    void pipe(int16_t number, const std::string& size) {
        CPipe& p = addPipe(number);
        p.OptimizeFlag = 3;
        p.Material = "Steel", p.Size = size, p.MaterialType = "Sch 40";
        p.CostDatabases = {"%ALL%"};
    }
    // Appends a junction of type 10, the type registered by the valves member. The load flag is on
    // only while the type and number are filled in.
    void gate(int16_t number) {
        auto made = std::make_shared<CJctCommon>();
        made->SetLoadFlagForObj(true);
        made->InitializeJctType(10);
        made->Number(number);
        // Taken before the push, when the vector's size equals the place the junction is about to
        // get: the first gate finds one null element and becomes index 1.
        made->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
        made->SetLoadFlagForObj(false);
        made->SpecificJunctionType()->OptimizeFlag = 3;
        model.JunctionList().Junctions.push_back(made);
        // The null at place 0 is not counted.
        model.JunctionList().NumJcts = static_cast<int16_t>(model.JunctionList().Junctions.size() - 1);
        WORKMOD::JunctionDestroyed();
    }
    // Expects exactly one listing since the last clear, so a test that runs the assistant twice
    // must clear the record in between. The check for an empty record is still needed because
    // EXPECT_EQ does not stop the function, and back() on an empty vector is undefined.
    std::vector<std::string> shownLines() {
        EXPECT_EQ(SOLVMOD::Info::Recorded().size(), 1u);
        if (SOLVMOD::Info::Recorded().empty()) return {};
        const SOLVMOD::InfoListing& shown = SOLVMOD::Info::Recorded().back();
        EXPECT_EQ(shown.Caption, "Optimization Assistant");
        EXPECT_EQ(shown.Header, "Items found analyzing model:");
        return shown.Lines;
    }

    static std::unique_ptr<CJctType> valveType() { return std::make_unique<CJctGenericTestType>(10); }
    // Registered for as long as the fixture lives, so the type can be made whenever gate() asks
    // for it.
    JctTypeFactory::Scoped valves{10, &valveType};
};

// The two early answers. Each consists of its own two lines alone, although the model has a 3 inch
// pipe that would otherwise be a finding.
TEST_F(OptimizationAssistant, AModelNotOptimizedOrWithoutAnObjective) {
    pipe(1, "3 inch");
    model.Files().OptimizationControl.Level = 0;
    ShowOptimizationAssistant(model);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{
                                "The model is not being optimized. ",
                                "You can choose the optimization type from the Optimization Control on the Analysis Menu."}));
    SOLVMOD::Info::Recorded().clear();
    model.Files().OptimizationControl.Level = 4;
    model.Files().OptimizationControl.NumObjectiveCostTypes = 0;
    ShowOptimizationAssistant(model);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{
                                "No objective has been set for the optimization. ",
                                "Please choose an objective from the Optimization Control on the Analysis Menu."}));
    EXPECT_EQ(model.UniquePipes().NumUniquePipes(), 0) << "nothing is prepared without an objective";
}

// Two pipes of the same size and material share one unique pipe, and that one carries the single
// database item. The costs are there only because the assistant prepared them, as the test never
// does so itself.
TEST_F(OptimizationAssistant, ACleanModelIsPricedFromTheDatabasesItPrepares) {
    pipe(2, "2 inch");
    pipe(1, "2 inch");
    ShowOptimizationAssistant(model);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"No problems found with model."}));
    ASSERT_EQ(model.UniquePipes().NumUniquePipes(), 1);
    EXPECT_EQ(model.UniquePipes().UniquePipe(1)->NumCostItems(), 1);
}

// Pipes are added as 7, 5, 6 but must be listed by number, 5 before 7. Pipe 6 is 2 inch, hence
// priced and absent from the list.
TEST_F(OptimizationAssistant, FindingsFollowOneAnotherInTheCheckOrderAndByNumber) {
    pipe(7, "3 inch");
    pipe(5, "3 inch");
    pipe(6, "2 inch");
    gate(30);
    ShowOptimizationAssistant(model);
    const std::vector<std::string> lines = shownLines();
    // Pipes are looked up by place, not number: pipe 5 was added second and pipe 7 first.
    const std::string five = model.PipeList().Pipes[2].NumberAndName(true, 3, false), seven = model.PipeList().Pipes[1].NumberAndName(true, 3, false);
    const std::string thirty = model.JunctionAt(1)->NumberAndName(true, 3, false);
    // Pipe costs, junction costs, then the link checks (a costed junction outside the component database).
    ASSERT_GE(lines.size(), 5u + 2u + 3u + 13u + 1u + 3u + 1u);
    EXPECT_EQ(lines[5], five + " - Material");
    EXPECT_EQ(lines[6], seven + " - Material");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 10), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(lines[23], thirty + " - Material");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 24, lines.begin() + 27), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(lines.back(), thirty);
}

// A loaded scenario that is priced gets its costs without a run: the unique pipes' items and the junctions'.
TEST_F(OptimizationAssistant, AScenarioSetUpPricesPipesAndJunctions) {
    pipe(1, "2 inch");
    gate(30);
    auto valveCost = std::make_shared<Optimization::CCostItem>();
    valveCost->RefersToType = RefersTo::Junction;
    valveCost->RefersToName = "Check Valve, Gate";
    valveCost->CostDBDesc = "Plant";
    valveCost->CostType = 1;
    CostState().JctCostMgr.AddKBaseItem(valveCost);
    model.JunctionAt(1)->CustomName = "Gate";
    // The junction's own database list is emptied first, so that %ALL% is its single entry.
    model.JunctionAt(1)->ClearAllCostDBs(false);
    model.JunctionAt(1)->AddCostDB("%ALL%", false);
    ScenarioCosts costs{model};
    costs.SetPipeCosts();
    // SetPipeCosts also collects the unique pipes; nothing in this test did so before.
    ASSERT_EQ(model.UniquePipes().NumUniquePipes(), 1);
    EXPECT_EQ(model.UniquePipes().UniquePipe(1)->NumCostItems(), 1);
    costs.SetJunctionCosts();
    ASSERT_EQ(model.JunctionAt(1)->NumCostItems(), 1);
    // Compares addresses, so the junction must hold the manager's own item and not an equal copy.
    // The cast gives both sides the same base type.
    EXPECT_EQ(model.JunctionAt(1)->CostItem(1).get(), static_cast<const JctCostItem*>(valveCost.get()));
    EXPECT_TRUE(SOLVMOD::Info::Recorded().empty()) << "nothing is shown";
}

}  // namespace
}  // namespace optimization_assistant
