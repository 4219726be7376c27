#include "design/cost/CostDatabasesUsed.h"

#include <gtest/gtest.h>

#include <memory>

#include "testsupport/ModelOfItsOwn.h"
#include "files/Model.h"
#include "design/cost/CCostItem.h"
#include "files/SettingsRecords.h"
#include "files/databases/Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/CUniquePipe.h"
#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace costdatabasesused {

using Item = Optimization::CCostItem;
using Lines = std::vector<std::string>;

std::shared_ptr<Item> item(const std::string& description, const std::string& file, int16_t dbIndex) {
    auto made = std::make_shared<Item>();
    made->CostDBDesc = description;
    made->CostFileName = file;
    made->CostDBIndex = dbIndex;
    return made;
}

CDatabaseObject costDatabase(int16_t category, const std::string& description) {
    CDatabaseObject db;
    db.DBCategory = category;
    db.Description = description;
    return db;
}

// Globals the listing reads, restored after each case.
class CostDatabasesUsedTest : public ::testing::Test {
protected:
    // A model of the test's own: what is listed and priced is the handed model's, never the open one's.
    testsupport::ModelOfItsOwn own;
    const Model model = own.model;
    void SetUp() override {
        DatabasesState().NumDefaultDatabases = 0;
        DatabasesState().Databases.Clear();
        model.UniquePipes().Clear();
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        model.Files().CostSettings = CostSettingsRecord{};
        model.Files().CostSettings.CostLevel = 3;
        model.Files().CostSettings.EnergyCostSource = 0;
        PipesState().PipeMaterials.assign(2, CPipeMaterial());
        PipesState().PipeMaterials[1].Name("Steel");
        for (const char* size : {"2 inch", "4 inch"}) PipesState().PipeMaterials[1].PipeSize(PipesState().PipeMaterials[1].AddNewSize(size)).AddNewType("STD");
        PipesState().NumPipeMaterials = 1;
    }
    void TearDown() override {
        DatabasesState().NumDefaultDatabases = savedDefaults_;
        DatabasesState().Databases = savedDatabases_;
        model.Files().CostSettings = savedCost_;
        model.UniquePipes().Clear();
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        PipesState().PipeMaterials.assign(1, CPipeMaterial());
        PipesState().NumPipeMaterials = 0;
    }

    // A group of its own for each catalog size.
    CUniquePipe& addUniquePipe(const std::string& size) {
        const int16_t u = model.UniquePipes().AddPipe(model.PipeList(), "Steel", size, "STD", static_cast<int16_t>(model.UniquePipes().NumUniquePipes() + 1), -1);
        return *model.UniquePipes().UniquePipe(u);
    }
    CJctCommon& addJunction() {
        model.JunctionList().Junctions.push_back(std::make_shared<CJctCommon>());
        model.JunctionList().NumJcts = static_cast<int16_t>(model.JunctionList().Junctions.size() - 1);
        return *model.JunctionList().Junctions.back();
    }
    Lines listed() {
        Lines lines{"before"};
        SOLVMOD::ListCostDatabasesUsed(model, lines);
        return lines;
    }

private:
    // The groups' wall mass needs unit families these cases do not load; its complaint is beside the point.
    platform::ScopedAnswerer quiet_{std::make_shared<platform::ScriptedAnswerer>()};
    int16_t savedDefaults_ = DatabasesState().NumDefaultDatabases;
    DatabaseList savedDatabases_ = DatabasesState().Databases;
    CostSettingsRecord savedCost_ = model.Files().CostSettings;
};

// Two pipe sizes priced from one database and a junction from a second: each database once, in the order met,
// with its file, the multipliers other than 1 and the discrete-cost choices of its connection. An energy cost
// database and an item of no connected database are named without them.
TEST_F(CostDatabasesUsedTest, EachDatabaseIsListedOnceWithItsConnectionSettings) {
    CDatabaseObject plant = costDatabase(DatabaseCategory::Cost, "Plant Costs");
    plant.UserCostMultiplier(1, 1.1f);
    plant.UserCostMultiplier(5, 0.9f);
    plant.UserCostMultiplier(7, 3.0f);  // a slot the user cannot set
    plant.ScaleTableFlag(3, 1);
    const int16_t plantIndex = DatabasesState().Databases.Add(plant);
    CDatabaseObject valves = costDatabase(DatabaseCategory::Cost, "Valve Costs");
    valves.ScaleTableFlag(4, 1);
    const int16_t valveIndex = DatabasesState().Databases.Add(valves);
    CDatabaseObject energy = costDatabase(DatabaseCategory::EnergyCost, "Energy Prices");
    energy.UserCostMultiplier(2, 2.0f);
    energy.ScaleTableFlag(3, 1);
    const int16_t energyIndex = DatabasesState().Databases.Add(energy);

    addUniquePipe("2 inch").AddCost(item("Plant Costs", "plant.kzq", plantIndex), false);
    CUniquePipe& larger = addUniquePipe("4 inch");
    // Met again under another spelling and file: the first one met stands.
    larger.AddCost(item("PLANT COSTS", "other.kzq", valveIndex), false);
    larger.AddCost(item("Estimates", "None", 0), false);
    CJctCommon& valve = addJunction();
    valve.AddCost(item("Valve Costs", "valves.kzq", valveIndex), false);
    valve.AddCost(item("Plant Costs", "plant.kzq", plantIndex), false);
    addJunction().AddCost(item("Energy Prices", "energy.ecd", energyIndex), false);
    ASSERT_EQ(model.UniquePipes().NumUniquePipes(), 2);

    EXPECT_EQ(listed(),
              (Lines{"before", "", "The following cost databases were used:",
                     "          Plant Costs    (plant.kzq)",
                     "               Pipe Material Multiplier = 1.1",
                     "               Jct Installation Multiplier = 0.9",
                     "               Pump power scale tables set to use the next higher cost (discrete costs).",
                     "          Estimates",
                     "          Valve Costs    (valves.kzq)",
                     "               Control valve CV scale tables set to use the next higher cost (discrete costs).",
                     "          Energy Prices    (energy.ecd)"}));
}

// A fixed energy cost is stated first; the item the cost preparation makes of it for a compressor is no database.
TEST_F(CostDatabasesUsedTest, AFixedEnergyCostIsStatedAndItsItemIsNoDatabase) {
    model.Files().CostSettings.EnergyCostSource = 1;
    model.Files().CostSettings.EnergyCost = 0.08f;
    model.Files().CostSettings.EnergyCostUnits = "dollars";
    model.Files().CostSettings.EnergyCostPerUnits = "kW-hr";
    CJctCommon& compressor = addJunction();
    compressor.AddCost(item("Fixed Energy Cost", "None", 0), false);
    EXPECT_EQ(listed(), (Lines{"before", "", "Fixed Energy Cost = 0.08 dollars per kW-hr", "",
                               "The following cost databases were used:"}));

    // From an energy cost database instead, the user's figure is not stated.
    model.Files().CostSettings.EnergyCostSource = 0;
    EXPECT_EQ(listed(), (Lines{"before", "", "The following cost databases were used:"}));
}

// Nothing at all without a cost calculation, whatever the objects hold.
TEST_F(CostDatabasesUsedTest, NothingIsListedWithoutACostCalculation) {
    DatabasesState().Databases.Add(costDatabase(DatabaseCategory::Cost, "Plant Costs"));
    addUniquePipe("2 inch").AddCost(item("Plant Costs", "plant.kzq", 1), false);
    model.Files().CostSettings.EnergyCostSource = 1;
    model.Files().CostSettings.CostLevel = 0;
    EXPECT_EQ(listed(), Lines{"before"});
}

// An item whose connection has gone (an index past the connected list) is named with its file, and nothing is
// read of a connection that is not there.
TEST_F(CostDatabasesUsedTest, AnItemOfAConnectionNoLongerListedIsNamedWithoutSettings) {
    addUniquePipe("2 inch").AddCost(item("Old Costs", "old.kzq", 4), false);
    EXPECT_EQ(listed(), (Lines{"before", "", "The following cost databases were used:", "          Old Costs    (old.kzq)"}));
}

}  // namespace costdatabasesused
