// Checks the generated thermal data: the committed database holds them, every conductivity polynomial
// reproduces its published points within 2 % over its range, and the shipped data load into the library.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/ThermalProperties.h"
#include "tools/pipecatalog/DataFileSections.h"
#include "tools/pipecatalog/ThermalCatalog.h"
#include "units/UnitsConversion.h"
#include "tools/pipecatalog/CatalogTestData.h"
#include "model/pipes/PipesState.h"

namespace {

using catalogtest::kDatabase;

TEST(ThermalCatalogFile, TheCommittedDatabaseHoldsTheGeneratedDataAndSources) {
    EXPECT_EQ(DataFile::readDataFileSection(kDatabase, "[INSULATION DATA]"), ThermalCatalog::insulationDataSection())
        << "regenerate with: make_pipe_catalog data/Stravo4.dat";
    std::ifstream in(kDatabase);
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& line : ThermalCatalog::thermalSourceNote()) EXPECT_NE(text.str().find(line), std::string::npos);
}

TEST(ThermalCatalogFit, EveryPolynomialReproducesItsSourceWithinTwoPercent) {
    for (auto tables : {ThermalCatalog::materialTables(), ThermalCatalog::insulationTables()})
        for (const auto& table : tables) {
            const auto fit = ThermalCatalog::fitConductivity(table.conductivity, ThermalCatalog::fitDegree(table));
            for (const auto& point : table.conductivity) {
                double value = 0, power = 1;
                for (double c : fit) {
                    value += c * power;
                    power *= point.kelvin;
                }
                EXPECT_NEAR(value, point.conductivity, 0.02 * point.conductivity)
                    << table.material << " at " << point.kelvin << " K";
            }
        }
}

class ShippedThermalData : public pipetest::PipeModelTest {
protected:
    ShippedThermalData() {
        std::ifstream materials(kDatabase);
        CUSTOM::ReadPipeMaterialSection(materials, 1);
        std::ifstream insulations(kDatabase);
        PipesState().Insulations.assign(1, CInsulation{});
        PipesState().NumInsulations = 0;
        ReadInsulationSection(insulations, 1, true);
    }
    ~ShippedThermalData() override {
        PipesState().Insulations.assign(1, CInsulation{});
        PipesState().NumInsulations = 0;
    }
    // The pipe list addPipe fills.
    PipeListModuleState& pipes = pipeList;
};

TEST_F(ShippedThermalData, MaterialsAndInsulationsGiveTheirConductivity) {
    EXPECT_EQ(PipesState().NumInsulations, static_cast<int16_t>(ThermalCatalog::insulationTables().size()));
    CPipe& pipe = addPipe(1);
    pipe.SetHeatTransferModel(2);
    pipe.ConductivityUnits = "W/m-K";
    pipe.Material = "Steel";
    pipe.HTResistance(2).Applied = true;
    pipe.HTResistance(2).ConductivitySourceType = 1;
    pipe.HTResistance(3).Applied = true;
    pipe.HTResistance(3).ConductivitySourceType = 2;
    pipe.HTResistance(3).ConductivitySourceName("Cellular Glass");
    PipesState().MatInsThermalProps.SetupObj(pipes);
    const float toWmK = 1.0f / Units::GetConductivityFactorToBtuPerHrFtR("W/m-K");
    EXPECT_NEAR(pipe.WallConductivity(2, 600 * 1.8f) * toWmK, 48.0, 0.02 * 48.0);
    EXPECT_NEAR(pipe.WallConductivity(3, 300 * 1.8f) * toWmK, 0.058, 1e-4);

    // A plastic pipe's wall and a duct's sheet take the published design values (EN 12524, Table 1; the duct as
    // plain carbon steel, Incropera Table A.1).
    const struct {
        const char* material;
        float kelvin;
        double conductivity;
    } walls[] = {{"PVC", 283, 0.17}, {"PVC", 330, 0.17}, {"Polyethylene", 283, 0.50}, {"Galvanized Steel Duct", 400, 56.7}};
    for (const auto& wall : walls) {
        pipe.Material = wall.material;
        PipesState().MatInsThermalProps.SetupObj(pipes);
        EXPECT_NEAR(pipe.WallConductivity(2, wall.kelvin * 1.8f) * toWmK, wall.conductivity, 0.01 * wall.conductivity)
            << wall.material << " at " << wall.kelvin << " K";
    }

    for (const auto& table : ThermalCatalog::materialTables()) {
        bool found = false;
        for (int16_t i = 1; i <= PipesState().NumPipeMaterials; ++i)
            if (PipesState().PipeMaterials[i].Name() == table.material) {
                found = true;
                const CThermalProperties thermal = MaterialThermalProperties(PipesState().PipeMaterials[i]);
                EXPECT_EQ(thermal.TemperatureUnits, "deg. K");
                EXPECT_FLOAT_EQ(thermal.CurveFitConstant(0, 0), static_cast<float>(table.density));
                EXPECT_TRUE(thermal.DataExists(1));
            }
        EXPECT_TRUE(found) << table.material;
    }
}

// A layer of each specification insulation on a 4 in pipe (OD 4.5 in) with 50 mm of it: its conductivity at the
// specification's mean temperatures is the specification's maximum, and its resistance per metre of pipe,
// ln(ro/ri) / (2 pi k), the one worked out by hand from that figure.
TEST_F(ShippedThermalData, SpecificationInsulationsGiveTheHandCalculatedLayerResistance) {
    CPipe& pipe = addPipe(1);
    pipe.SetHeatTransferModel(2);
    pipe.ConductivityUnits = "W/m-K";
    pipe.Material = "Steel";
    CHTResistance& layer = pipe.HTResistance(3);
    layer.Applied = true;
    layer.ConductivitySourceType = 2;
    const float toWmK = 1.0f / Units::GetConductivityFactorToBtuPerHrFtR("W/m-K");
    const double btuInchToWmK = 1.0 / 12 * 1055.056 / 3600 / 0.3048 / (5.0 / 9);  // Btu-in/h-ft2-F to W/m-K
    const double ri = 4.5 * 0.0254 / 2, ro = ri + 0.050;
    const double pi = 3.14159265358979;
    const struct {
        const char* insulation;
        double fahrenheit;
        double btuInch;  // maximum apparent conductivity, Btu-in/h-ft2-F
    } points[] = {
        {"Mineral Wool", 100, 0.25},     {"Mineral Wool", 200, 0.31},     {"Mineral Wool", 300, 0.38},  // ASTM C547 I
        {"Calcium Silicate", 100, 0.41},                                                              // ASTM C533 I
        {"Elastomeric Foam", 0, 0.26},   {"Elastomeric Foam", 75, 0.28},                              // ASTM C534 1
    };
    for (const auto& point : points) {
        SCOPED_TRACE(std::string(point.insulation) + " at " + std::to_string(point.fahrenheit) + " F");
        layer.SolverConductivitySourceName = point.insulation;
        PipesState().MatInsThermalProps.SetupObj(pipes);
        const double k = pipe.WallConductivity(3, static_cast<float>(point.fahrenheit + 459.67)) * toWmK;
        const double handK = point.btuInch * btuInchToWmK;
        EXPECT_NEAR(k, handK, 0.005 * handK);
        ASSERT_GT(k, 0.0);
        const double resistance = std::log(ro / ri) / (2 * pi * k);  // K-m/W
        EXPECT_NEAR(resistance, std::log(ro / ri) / (2 * pi * handK), 0.005 * resistance);
    }
    // Between the specification's points the fit stays between their values.
    layer.SolverConductivitySourceName = "Mineral Wool";
    PipesState().MatInsThermalProps.SetupObj(pipes);
    const double between = pipe.WallConductivity(3, 150 + 459.67f) * toWmK;
    EXPECT_GT(between, 0.25 * btuInchToWmK);
    EXPECT_LT(between, 0.31 * btuInchToWmK);
}

}  // namespace
