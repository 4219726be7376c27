#include "tools/pipecatalog/PipeCatalogWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeTestSupport.h"
#include "tools/pipecatalog/DataFileSections.h"
#include "tools/pipecatalog/PipeCatalogTables.h"
#include "tools/pipecatalog/CatalogTestData.h"
#include "model/pipes/PipesState.h"

namespace {

using catalogtest::kDatabase;

TEST(PipeCatalogFile, TheCommittedDatabaseHoldsTheGeneratedSectionAndItsSources) {
    EXPECT_EQ(DataFile::readDataFileSection(kDatabase, "[Pipe Material List]"), PipeCatalog::pipeMaterialListSection())
        << "regenerate with: make_pipe_catalog data/Stravo4.dat";
    std::ifstream in(kDatabase);
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& line : PipeCatalog::pipeCatalogSourceNote()) EXPECT_NE(text.str().find(line), std::string::npos);
}

class ShippedCatalog : public pipetest::PipeModelTest {
protected:
    ShippedCatalog() {
        std::ifstream file(kDatabase);
        CUSTOM::ReadPipeMaterialSection(file, 1);
    }
    const CPipeType* find(const std::string& material, const std::string& size, const std::string& type) {
        int16_t m = 0, s = 0, t = 0;
        PIPEMod::FindPipeMaterialSizeType(material, size, type, m, s, t);
        return m == 0 ? nullptr : &PipesState().PipeMaterials[m].PipeSize(s).PipeType(t);
    }
    // The pipe list addPipe fills.
    PipeListModuleState& pipes = pipeList;
};

struct PublishedRow {
    const char* material;
    const char* size;
    const char* type;
    double outside;
    double wall;
    const char* units;
};

// Rows typed again from the published tables, one or more per standard.
TEST_F(ShippedCatalog, SampledRowsMatchThePublishedDimensions) {
    const PublishedRow rows[] = {
        {"Steel", "1/8 inch", "40", 0.405, 0.068, "inches"},
        {"Steel", "1/8 inch", "30", 0.405, 0.057, "inches"},
        {"Steel", "1/4 inch", "30", 0.540, 0.073, "inches"},
        {"Steel", "2 inch", "STD", 2.375, 0.154, "inches"},
        {"Steel", "2 inch", "40", 2.375, 0.154, "inches"},
        {"Steel", "4 inch", "XXS", 4.500, 0.674, "inches"},
        {"Steel", "6 inch", "80", 6.625, 0.432, "inches"},
        {"Steel", "12 inch", "STD", 12.750, 0.375, "inches"},
        {"Steel", "12 inch", "40", 12.750, 0.406, "inches"},
        {"Steel", "24 inch", "160", 24.000, 2.344, "inches"},
        {"Steel", "36 inch", "XS", 36.000, 0.500, "inches"},
        {"Stainless Steel", "1 inch", "10", 1.315, 0.109, "inches"},
        {"Stainless Steel", "12 inch", "5", 12.750, 0.156, "inches"},
        {"Copper", "1 inch", "L", 1.125, 0.050, "inches"},
        {"Copper", "4 inch", "K", 4.125, 0.134, "inches"},
        {"Copper", "1/2 inch", "M", 0.625, 0.028, "inches"},
        {"PVC", "2 inch", "80", 2.375, 0.218, "inches"},
        {"PVC", "6 inch", "40", 6.625, 0.280, "inches"},
        {"Polyethylene", "110 mm", "SDR 11", 110, 10.0, "mm"},
        {"Polyethylene", "250 mm", "SDR 17", 250, 14.8, "mm"},
    };
    for (const auto& row : rows) {
        const CPipeType* type = find(row.material, row.size, row.type);
        ASSERT_NE(type, nullptr) << row.material << " " << row.size << " " << row.type;
        EXPECT_FLOAT_EQ(type->ID, static_cast<float>(row.outside - 2 * row.wall)) << row.size << " " << row.type;
        EXPECT_FLOAT_EQ(type->WallThickness(), static_cast<float>(row.wall)) << row.size << " " << row.type;
        EXPECT_EQ(type->IDUnits, row.units);
    }
}

TEST_F(ShippedCatalog, TheNamesOtherCodeUsesResolve) {
    EXPECT_NE(find("Steel", "2 inch", "std"), nullptr);
    EXPECT_NE(find("Steel", "2 inch", "XS"), nullptr);
    EXPECT_EQ(find("Steel", "2 inch", "XS")->Name, "XS");
    // An old record's "Steel" type 10S reads as "Stainless Steel" type 10.
    EXPECT_NE(find("Stainless Steel", "2 inch", "10"), nullptr);
    EXPECT_EQ(find("Steel", "2 inch", "10S"), nullptr);
    const CPipeType* duct = find("Galvanized Steel Duct", "12 x 8 inch", "Standard");
    ASSERT_NE(duct, nullptr);
    EXPECT_FLOAT_EQ(duct->ID, 9.6f);
    EXPECT_FLOAT_EQ(CUSTOM::GetPipeNonCylinderDim1("Galvanized Steel Duct", "12 x 8 inch", "Standard"), 1.0f);
    EXPECT_EQ(PipesState().PipeMaterials[CUSTOM::FindPipeMaterialByName("Galvanized Steel Duct")].Geometry, 4);
}

TEST_F(ShippedCatalog, EveryMaterialHasADefaultFrictionSetOnEveryType) {
    ASSERT_EQ(PipesState().NumPipeMaterials, 6);
    for (int16_t m = 1; m <= PipesState().NumPipeMaterials; ++m) {
        const CPipeMaterial& material = PipesState().PipeMaterials[m];
        ASSERT_GT(material.NumSizes(), 0) << material.Name();
        const CPipeType& type = material.PipeSize(1).PipeType(1);
        EXPECT_GT(type.FrictionDataSetIndex(type.FrictionDataSetDefault()), 0) << material.Name();
        for (int16_t s = 1; s <= material.NumSizes(); ++s)
            for (int16_t t = 1; t <= material.PipeSize(s).NumTypes(); ++t)
                EXPECT_GT(material.PipeSize(s).PipeType(t).ID, 0) << material.Name();
    }
    const CPipeType& copper = *find("Copper", "1 inch", "L");
    EXPECT_EQ(copper.FrictionModel(copper.FrictionDataSetIndex(copper.FrictionDataSetDefault())), 2);
}

TEST_F(ShippedCatalog, ACatalogChoiceSetsThePipe) {
    pipetest::CallLog log;
    pipetest::FakeJunctions junctions(log, pipeList);
    PipeEndJunctionsLink::Scoped scope(&junctions);
    junctions.add(pipetest::jct(1));
    junctions.add(pipetest::jct(2));
    CPipe& pipe = addPipe(1);
    pipe.UpstreamJctLabel = 1;
    pipe.DownstreamJctLabel = 2;
    pipe.Material = "Steel";
    pipe.Size = "6 inch";
    pipe.MaterialType = "STD";
    pipe.RoughnessDB("Commercial Steel");
    int16_t error = 0;
    std::string text;
    pipe.ChkPipeMSTConsistency(pipes, 0, 0, error, text);
    pipe.UpdatePipeOnMSTAndIDChange();
    EXPECT_FLOAT_EQ(pipe.ID(), 6.065f);
    EXPECT_EQ(pipe.IDUnits(), "inches");
    EXPECT_NEAR(pipe.Area(DiameterBasis::Own), 0.785398175 * std::pow(6.065 / 12, 2), 1e-6);
    EXPECT_EQ(pipe.RoughnessDB(), "Commercial Steel");
    EXPECT_EQ(pipe.RoughnessType(), 0);
    EXPECT_FLOAT_EQ(pipe.Roughness(), 0.00015f);
    EXPECT_EQ(pipe.RoughnessUnits(), "feet");
    EXPECT_EQ(log.calls.size(), 2u);
}

// Consistency of the transcribed tables: walls grow with the schedule number, the weight classes equal the
// schedules where the standard says so, and every bore is positive.
TEST(PipeCatalogTables, CarbonSteelTableIsConsistent) {
    for (const auto& row : PipeCatalog::carbonSteelPipe()) {
        int32_t previous = 0;
        for (size_t k = 0; k < 10; ++k) {
            if (row.walls[k] == 0) continue;
            EXPECT_GT(row.walls[k], previous) << row.nps << " column " << k;
            previous = row.walls[k];
            EXPECT_GT(row.outsideDiameter - 2 * row.walls[k], 0);
        }
        const double nps = row.outsideDiameter / 1000.0;
        // STD equals schedule 40 up to NPS 10, XS schedule 80 up to NPS 8; above, 0.375 and 0.500 in.
        EXPECT_EQ(row.walls[10], nps <= 10.75 ? row.walls[3] : 375) << row.nps;
        EXPECT_EQ(row.walls[11], nps <= 8.625 ? row.walls[5] : 500) << row.nps;
    }
}

// ISO 4065 takes the pipe series S from the R10 numbers (S5 = 10^0.7, S8 = 10^0.9) and SDR = 2S + 1; the walls
// are those quotients rounded to 0.1 mm, at least 2.0 mm.
TEST(PipeCatalogTables, PolyethyleneWallsFollowTheirRatio) {
    const double ratios[] = {1 + 2 * std::pow(10.0, 0.7), 1 + 2 * std::pow(10.0, 0.9)};
    for (const auto& row : PipeCatalog::polyethylenePipe())
        for (size_t k = 0; k < 2; ++k) {
            if (row.walls[k] == 0) continue;
            const double wall = row.walls[k] / 10.0;
            const double exact = row.outsideDiameterMm / ratios[k];
            EXPECT_GE(wall, 2.0) << row.outsideDiameterMm;
            EXPECT_LE(std::abs(wall - std::max(exact, 2.0)), 0.1) << row.outsideDiameterMm << " SDR " << ratios[k];
        }
}

TEST(PipeCatalogTables, CopperWallsGrowFromMToK) {
    for (const auto& row : PipeCatalog::copperTube()) {
        EXPECT_GT(row.walls[0], row.walls[1]) << row.nominal;
        if (row.walls[2] != 0) {
            EXPECT_GT(row.walls[1], row.walls[2]) << row.nominal;
        }
    }
}

}  // namespace
