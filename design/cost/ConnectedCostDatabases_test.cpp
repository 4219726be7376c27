/*
 * Runs the whole loading path on real files: two database descriptions are registered, the Read
 * functions reach the managers through the linked readers, and the managers' counts and database
 * positions are checked. The pipe catalog, the database list and the cost managers are
 * program-wide, so the test fills them first and empties them at the end.
 */
#include "design/cost/ConnectedCostDatabases.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "design/cost/CCostManager.h"
#include "files/DatabaseObject.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/Databases.h"
#include "model/pipes/CPipeMaterial.h"
#include "platform/Prompt.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "files/databases/DatabasesState.h"
#include "model/pipes/PipesState.h"

#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

namespace connectedcosts {

using namespace Optimization;

// The shipped sample databases, connected as a cost and an energy cost database, fill the global managers when
// the connected databases are loaded.
TEST(ConnectedCostDatabasesTest, LoadingTheConnectedDatabasesFillsTheGlobalManagers) {
    // A scripted answerer stands in for the user while the test runs, so a message raised during
    // loading is not left waiting for someone.
    platform::ScopedAnswerer quiet(std::make_shared<platform::ScriptedAnswerer>());
    Units::UnitsModelModuleState units;
    Units::BuildUnitFamilies(units);
    // The readers keep a reference to the units and the link keeps a pointer to the readers.
    // Declared in this order, they are destroyed in reverse, and neither is left pointing at a
    // dead object.
    ConnectedCostReaders readers(units);
    Link<CostDatabaseReaders>::Scoped link(&readers);
    const std::filesystem::path folder = std::filesystem::path(STRAVO_SOURCE_DIR) / "data" / "Cost Databases";
    // The catalog counts from 1: entry 0 is a filler, so two entries are assigned while
    // NumPipeMaterials is set to 1.
    PipesState().PipeMaterials.assign(2, CPipeMaterial());
    PipesState().PipeMaterials[1].Name("Steel");
    for (const char* size : {"2 inch", "4 inch", "6 inch"})
        PipesState().PipeMaterials[1].PipeSize(PipesState().PipeMaterials[1].AddNewSize(size)).AddNewType("40");
    PipesState().NumPipeMaterials = 1;
    // Starting from an empty list gives the cost database position 1 and the energy database
    // position 2, which the CostDBIndex checks below depend on.
    DatabasesState().Databases.Clear();
    CDatabaseObject costs;
    costs.DBCategory = DatabaseCategory::Cost;
    costs.Description = "Sample Costs (illustrative values)";
    costs.FileName = (folder / "Sample Costs.kzq").string();
    for (int16_t section : {DatabaseSection::ComponentCosts, DatabaseSection::PipeCosts, DatabaseSection::AddLossCosts})
        costs.DBField(section, 1);
    DatabasesState().Databases.Add(costs);
    CDatabaseObject energy;
    energy.DBCategory = DatabaseCategory::EnergyCost;
    energy.Description = "Sample Energy Costs (EIA industrial average 2011)";
    energy.FileName = (folder / "Sample Energy Costs.ecd").string();
    energy.DBField(DatabaseSection::EnergyCosts, 1);
    DatabasesState().Databases.Add(energy);

    ReadEnergyCosts();
    ReadPipeMaterialCosts();
    ReadComponentCosts();
    ReadAddLossCosts();
    ReadCostScaleTablesAndMultipliers();
    // Pipe records are added only when material, size and type are all found in the catalog, so
    // this count depends on the three sizes set up above.
    EXPECT_EQ(CostState().PipeMaterialCostMgr.NumberOfCostItems(), 9);  // the ducts are not in this catalog
    EXPECT_EQ(CostState().JctCostMgr.NumberOfCostItems(), 2);
    EXPECT_EQ(CostState().AddLossCostMgr.NumberOfCostItems(), 1);
    EXPECT_EQ(CostState().EnergyCostMgr.NumberOfCostItems(), 2);
    EXPECT_EQ(CostState().ScaleTableCostMgr.NumberOfScaleTables(), 3);
    EXPECT_EQ(CostState().ScaleTableCostMgr.NumberOfGlobalMultiplierSets(), 1);
    EXPECT_EQ(CostState().PipeMaterialCostMgr.CostItem(1)->CostDBDesc, "Sample Costs (illustrative values)");
    EXPECT_EQ(CostState().PipeMaterialCostMgr.CostItem(1)->CostDBIndex, 1);
    EXPECT_EQ(CostState().EnergyCostMgr.CostItem(1)->CostDBIndex, 2);
    EXPECT_EQ(CostState().EnergyCostMgr.CostGroup(1)->GroupEndHrs, 30.0f);
    // Loading again starts each collection afresh.
    ReadPipeMaterialCosts();
    EXPECT_EQ(CostState().PipeMaterialCostMgr.NumberOfCostItems(), 9);

    // The managers outlive the test, so what was loaded here would otherwise show up in the counts
    // of later tests in the same process.
    for (CCostManager* manager : {&CostState().PipeMaterialCostMgr, &CostState().JctCostMgr, &CostState().AddLossCostMgr, &CostState().EnergyCostMgr, &CostState().ScaleTableCostMgr})
        manager->Clear();
    DatabasesState().Databases.Clear();
    PipesState().PipeMaterials.assign(1, CPipeMaterial());
    PipesState().NumPipeMaterials = 0;
}

}  // namespace connectedcosts
