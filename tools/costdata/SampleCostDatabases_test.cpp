#include "tools/costdata/SampleCostDatabases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "files/Model.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostDatabaseFile.h"
#include "design/cost/CostVocabulary.h"
#include "design/cost/ModelCosts.h"
#include "files/SettingsRecords.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/CUniquePipe.h"
#include "platform/Prompt.h"
#include "testsupport/TempFolder.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(STRAVO_SOURCE_DIR) / "data" / "Cost Databases";

TEST(SampleCostDatabases, ShippedFilesAreWhatTheGeneratorWrites) {
    EXPECT_EQ(testsupport::readWholeFile(kShipped / CostData::kCostDatabaseFile), CostData::SampleCostDatabaseText());
    EXPECT_EQ(testsupport::readWholeFile(kShipped / CostData::kEnergyCostDatabaseFile),
              CostData::SampleEnergyCostDatabaseText());
    testsupport::TempFolder folder("stravo-cost-data");
    ASSERT_TRUE(CostData::WriteSampleCostDatabases(folder.path().string()));
    EXPECT_EQ(testsupport::readWholeFile(folder / CostData::kCostDatabaseFile),
              testsupport::readWholeFile(kShipped / CostData::kCostDatabaseFile));
}

TEST(SampleCostDatabases, EveryPriceIsMarkedIllustrativeAndTheEnergyPriceNamesItsSource) {
    const std::string costs = CostData::SampleCostDatabaseText();
    EXPECT_NE(costs.find("ILLUSTRATIVE VALUES ONLY"), std::string::npos);
    size_t records = 0;
    std::istringstream lines(costs);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && (line[0] == '1' || line[0] == '2' || line[0] == '5') && line.find(',') == 1) {
            ++records;
            EXPECT_NE(line.find("(illustrative)"), std::string::npos) << line;
        }
    EXPECT_EQ(records, 14u);
    EXPECT_NE(CostData::SampleEnergyCostDatabaseText().find("Electric Power Monthly"), std::string::npos);
}

// The shipped databases read as the connected-database loading reads them, and price a small model.
TEST(SampleCostDatabases, ShippedDatabasesPriceAModel) {
    const Model model = OpenModel();
    Units::BuildUnitFamilies(model.ModelUnits());
    platform::ScopedAnswerer quiet(std::make_shared<platform::ScriptedAnswerer>());
    using namespace Optimization;
    PipesState().PipeMaterials.assign(2, CPipeMaterial());
    PipesState().PipeMaterials[1].Name("Steel");
    for (const char* size : {"2 inch", "4 inch", "6 inch"})
        PipesState().PipeMaterials[1].PipeSize(PipesState().PipeMaterials[1].AddNewSize(size)).AddNewType("40");
    PipesState().NumPipeMaterials = 1;
    std::istringstream costs(testsupport::readWholeFile(kShipped / CostData::kCostDatabaseFile));
    CostState().PipeMaterialCostMgr.Clear();
    CostState().ScaleTableCostMgr.Clear();
    const std::string file = (kShipped / CostData::kCostDatabaseFile).string();
    CostState().PipeMaterialCostMgr.ReadAllPipeMaterialCosts(PipesState().PipeMaterials, PipesState().NumPipeMaterials, file, costs, &model.ModelUnits(), 2);
    CostState().ScaleTableCostMgr.ReadAllScaleTables(file, costs, false, 0);
    CostState().ScaleTableCostMgr.ReadDBGlobalMultipliers(file, costs);
    // The duct records name no catalog entry here and are dropped.
    ASSERT_EQ(CostState().PipeMaterialCostMgr.NumberOfCostItems(), 9);

    InitCostSettings(model.Files().CostSettings);
    model.Files().CostSettings.SystemLife = 20;
    model.Files().CostSettings.SystemLifeUnits = "years";
    model.UniquePipes().Clear();
    model.PipeList().Pipes.assign(2, CPipe());
    model.PipeList().NumPipes = 1;
    CPipe& pipe = model.PipeList().Pipes[1];
    pipe.Number(1);
    pipe.Material = "Steel";
    pipe.Size = "4 inch";
    pipe.MaterialType = "40";
    pipe.OptimizeFlag = 3;
    pipe.LengthUnits("feet");
    pipe.AddLengthSegment(100, 0);
    pipe.UniquePipeIndex = model.UniquePipes().AddPipe(model.PipeList(), "Steel", "4 inch", "40", 1, 1);
    CUniquePipe& unique = *model.UniquePipes().UniquePipe(pipe.UniquePipeIndex);
    unique.LbmMassPerFt = 10.79f;
    const CCostGroup& group = *CostState().PipeMaterialCostMgr.CostGroup(CostState().PipeMaterialCostMgr.FindCostGroupIndex("Steel, 4 inch, 40"));
    for (int16_t i = 1; i <= group.NumberOfCostItems(); ++i) unique.AddCost(group.CostItem(i), false);
    // Material 1 $/lbm x 10.79 lbm/ft x 100 ft; installation 20 $/ft x 100 ft; upkeep 10 $/year over 20 years
    // with the escalation rising from 1 to 1.5 (mean 1.25).
    EXPECT_NEAR(CalcModelCosts(model, {1}, false, true), 1079, 0.01);
    EXPECT_NEAR(CalcModelCosts(model, {2}, false, true), 2000, 0.01);
    EXPECT_NEAR(CalcModelCosts(model, {3}, false, true), 10 * 20 * 1.25, 0.05);
    model.UniquePipes().Clear();
    model.PipeList().Pipes.assign(1, CPipe());
    model.PipeList().NumPipes = 0;
    PipesState().PipeMaterials.assign(1, CPipeMaterial());
    PipesState().NumPipeMaterials = 0;
    CostState().PipeMaterialCostMgr.Clear();
    CostState().ScaleTableCostMgr.Clear();
    InitCostSettings(model.Files().CostSettings);
}

}  // namespace
