// Tests of the built-in gas data: the committed database holds the generated section, and its records read back.
#include "tools/chemlibdata/FluidDatabaseWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "fluids/CFluid.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDatabase = fs::path(STRAVO_SOURCE_DIR) / "data" / "Stravo4.dat";

TEST(FluidDatabaseWriter, CommittedDatabaseHoldsTheGeneratedFluidSection) {
    EXPECT_NE(testsupport::readWholeFile(kDatabase).find(ChemLibData::fluidListSection()), std::string::npos);
}

// Records read back through CFluid and evaluated at 300 K against published values: NIST WebBook dilute-gas
// viscosity (air 18.54, nitrogen 17.89, methane 11.19 micro-Pa-s) within 3 %, and Cp0 within 1 %.
TEST(FluidDatabaseWriter, RecordsReadBackWithSensibleProperties) {
    std::istringstream section(ChemLibData::fluidListSection());
    std::string line;
    std::getline(section, line);
    EXPECT_EQ(line, "[Fluid List]");
    std::getline(section, line);
    const int count = std::stoi(line.substr(line.find('=') + 1));
    EXPECT_GE(count, 20);
    std::map<std::string, std::pair<float, float>> at300;
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(std::getline(section, line));
        CFluid fluid;
        fluid.ParseData(line);
        EXPECT_EQ(fluid.FluidType, 1);
        EXPECT_EQ(fluid.TemperatureUnits, "deg. K");
        EXPECT_LT(fluid.MinTemp, fluid.MaxTemp);
        // A run of a database fluid stops without the enthalpy datum.
        EXPECT_EQ(fluid.RefTemp, 298.15f) << fluid.Fluidname;
        EXPECT_EQ(fluid.RefEnthalpyUnits, "kJ/kg") << fluid.Fluidname;
        const float mu = fluid.GetViscosityValue(300.0f);
        const float cp = fluid.GetSpecificHeatValue(300.0f);
        const float k = fluid.GetThermalConductivityValue(300.0f);
        EXPECT_GT(mu, 0.0f) << fluid.Fluidname;
        EXPECT_GT(cp, 0.0f) << fluid.Fluidname;
        EXPECT_GT(k, 0.0f) << fluid.Fluidname;
        at300[fluid.Fluidname] = {mu, cp};
    }
    EXPECT_NEAR(at300["Air"].first, 0.01854f, 0.03f * 0.01854f);
    EXPECT_NEAR(at300["Nitrogen"].first, 0.01789f, 0.03f * 0.01789f);
    EXPECT_NEAR(at300["Methane"].first, 0.01119f, 0.03f * 0.01119f);
    EXPECT_NEAR(at300["Nitrogen"].second, 1.041f, 0.01f * 1.041f);
    EXPECT_NEAR(at300["Air"].second, 1.007f, 0.01f * 1.007f);
}

TEST(FluidDatabaseWriter, ReplacesOnlyTheFluidSection) {
    const fs::path file = fs::temp_directory_path() / ("stravo_db_" + std::to_string(::getpid()) + ".dat");
    {
        std::ofstream out(file);
        out << "My Database\n\n[Pipe Material List]\nNumber= 1\nSteel,1\n\n[Fluid List]\nNumber= 1\nOld,1,Old\n\n"
               "[INSULATION DATA]\nNumber= 0\n";
    }
    std::string error;
    ASSERT_TRUE(ChemLibData::writeFluidDatabase(file, error)) << error;
    const std::string text = testsupport::readWholeFile(file);
    EXPECT_EQ(text.rfind("My Database\n", 0), 0u);
    EXPECT_NE(text.find("[Pipe Material List]\nNumber= 1\nSteel,1\n"), std::string::npos);
    EXPECT_NE(text.find("[INSULATION DATA]\nNumber= 0\n"), std::string::npos);
    EXPECT_EQ(text.find("Old,1,Old"), std::string::npos);
    EXPECT_NE(text.find(ChemLibData::fluidListSection()), std::string::npos);
    // Writing again changes nothing.
    ASSERT_TRUE(ChemLibData::writeFluidDatabase(file, error));
    EXPECT_EQ(testsupport::readWholeFile(file), text);
    fs::remove(file);
}

}  // namespace
