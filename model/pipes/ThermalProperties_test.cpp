// Checks the thermal property blocks, the insulation records and library, and the run's conductivity table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "fluids/RawDataUnits.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeTestSupport.h"
#include "platform/Link.h"
#include "model/pipes/ThermalProperties.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"

namespace {

// Exercises the property blocks, the merging of records, the insulation library and the
// conductivity table, mostly through text records and a small fixture file with three insulations.
// The tests share the global PipesState, so the fixture resets the insulation list before and
// after each one. The table tests build pipes with a wall and one insulation layer, run SetupObj,
// and then read conductivities back through the pipes. A change to pipes or library after that
// needs another SetupObj before it is visible.
class ThermalData : public pipetest::PipeModelTest {
protected:
    // Registers the raw data unit converter for as long as the fixture lives; the X-Y table tests
    // convert units through it.
    ThermalData() : converter_(&RawDataUnits::Converter()) {
        // Leaves just the placeholder in slot 0, so the first insulation read lands at 1.
        PipesState().Insulations.assign(1, CInsulation{});
        PipesState().NumInsulations = 0;
    }
    ~ThermalData() override {
        PipesState().Insulations.assign(1, CInsulation{});
        PipesState().NumInsulations = 0;
    }
    void loadFixture() {
        std::ifstream file(std::string(STRAVO_TESTDATA_DIR) + "/pipes/insulation_section.dat");
        // A failed ASSERT leaves only this helper, not the test that called it. The three records
        // are Test Wool, Test Foam and a second Test Wool.
        ASSERT_EQ(ReadInsulationSection(file, 1, true), 3);
    }

private:
    Link<RawDataUnitConverter>::Scoped converter_;
};

TEST_F(ThermalData, CurveFitConstantBounds) {
    CThermalProperties properties(5);
    EXPECT_EQ(properties.CurveFitConstant(1, 5), 0);
    // A new block has a count of 5, so index 4 is the last that can be written.
    properties.CurveFitConstant(1, 4, 7);
    EXPECT_EQ(properties.CurveFitConstant(1, 4), 7);
    properties.NumCurveFitConsts(1, 2);
    properties.CurveFitConstant(1, 3, 9);
    EXPECT_EQ(properties.CurveFitConstant(1, 3), 0);
    // The 7 written at index 4 is still in the array, but it lies beyond the count of 2 and must
    // not count as data.
    EXPECT_FALSE(properties.DataExists(1));
    properties.CurveFitConstant(1, 1, 0.5f);
    EXPECT_TRUE(properties.DataExists(1));
    EXPECT_EQ(CThermalProperties::PhysicalPropertyUnitFamily(1), Units::ConductivityUnits);
    EXPECT_EQ(CThermalProperties::PhysicalPropertyUnitFamily(9), 0);
    EXPECT_EQ(CThermalProperties::InterpolatedColumn(1), 1);
    EXPECT_EQ(CThermalProperties::InterpolatedColumn(0), 0);
}

TEST_F(ThermalData, LaterDatabasesReplaceOnlyWhatTheyHold) {
    // After the marker come temperature units, upper and lower limit and the block count. Each
    // block follows as index, units, type, count and constants, and the last 0 says there is no
    // raw data.
    const std::string earlier = "1,deg. F,500,0,5,0,lbm/ft3,1,1,490,1,Btu/hr-ft-F,1,2,30,-0.01,2,None,1,0,"
                                "3,None,1,0,4,None,1,0,0";
    // Each of the first three blocks tries one rule: density has a zero constant, conductivity has
    // constants but no units, and specific heat is complete where the earlier record has nothing.
    const std::string later = "1,deg. C,300,-20,5,0,None,1,1,0,1,None,1,2,1,1,2,Btu/lbm-F,1,1,0.11,"
                              "3,None,1,0,4,None,1,0,0";
    CPipeMaterial material;
    material.PhysicalPropertiesText = MergeMaterialThermalText(earlier, later);
    const CThermalProperties merged = MaterialThermalProperties(material);
    EXPECT_EQ(merged.TemperatureUnits, "deg. C");
    // The temperature limits stand outside the blocks, so the later record replaces them without
    // any comparison.
    EXPECT_EQ(merged.MaxTemp, 300);
    EXPECT_EQ(merged.PropertyUnits(1), "Btu/hr-ft-F");  // the later block has no units
    EXPECT_EQ(merged.CurveFitConstant(1, 0), 30);
    EXPECT_EQ(merged.CurveFitConstant(0, 0), 490);      // the later density is 0
    EXPECT_EQ(merged.PropertyUnits(2), "Btu/lbm-F");
    EXPECT_FLOAT_EQ(merged.CurveFitConstant(2, 0), 0.11f);
}

TEST_F(ThermalData, LaterDatabaseWithoutRawDataRemovesIt) {
    CThermalProperties withTable(5);
    withTable.CurveFitType(1, CurveFit::XYData);
    CRawDataSet data;
    data.XUnits = "deg. F";
    data.ResetNumYGroups(1);
    data.AddXYData(32, 0.02f, 1, 0);
    withTable.CreateRawDataSet(data);
    // BuildThermalFields writes no marker, so it is added here for the reader of material text.
    const std::string earlier = "1," + withTable.BuildThermalFields();
    CPipeMaterial material;
    material.PhysicalPropertiesText = earlier;
    EXPECT_EQ(MaterialThermalProperties(material).NumRawDataSets(), 1);
    // The last field is a raw count of 0. The rule that keeps fuller blocks does not reach the raw
    // data, so the merge removes the table.
    const std::string later = "1,deg. F,500,0,5,0,None,1,0,1,None,2,0,2,None,1,0,3,None,1,0,4,None,1,0,0";
    material.PhysicalPropertiesText = MergeMaterialThermalText(earlier, later);
    EXPECT_EQ(MaterialThermalProperties(material).NumRawDataSets(), 0);
}

TEST_F(ThermalData, InsulationRecordsRoundTripAndTheLibraryLoads) {
    loadFixture();
    EXPECT_EQ(PipesState().NumInsulations, 3);
    const CInsulation& wool = PipesState().Insulations[1];
    EXPECT_EQ(wool.Name, "Test Wool");
    EXPECT_TRUE(wool.ReadOnly);
    EXPECT_EQ(wool.NumCurveFitConsts(1), 3);
    EXPECT_FLOAT_EQ(wool.CurveFitConstant(1, 1), 5e-05f);
    std::ifstream file(std::string(STRAVO_TESTDATA_DIR) + "/pipes/insulation_section.dat");
    std::string line;
    // Skips the section heading and the line with the number of records; the third line read is
    // the first record, which BuildData must reproduce character for character.
    std::getline(file, line);
    std::getline(file, line);
    std::getline(file, line);
    EXPECT_EQ(wool.BuildData(), line);

    InsulationLibrary library;
    // The search by name ignores case, and a missing name gives 0, the slot of the placeholder.
    EXPECT_EQ(library.FindInsulationByName("test foam"), 2);
    EXPECT_EQ(library.FindInsulationByName("Glass"), 0);

    CInsulation missing;
    missing.Name = "Nothing";
    std::ifstream again(std::string(STRAVO_TESTDATA_DIR) + "/pipes/insulation_section.dat");
    // Starts at 0, so the 1 expected below can only come from the call; in the same way the later
    // 0 has to replace that 1.
    int16_t error = 0;
    missing.SetUpCustomData(again, error);
    EXPECT_EQ(error, 1);
    CInsulation found;
    found.Name = "Test Foam";
    // A new stream is opened for each search so that it starts at the top of the file.
    std::ifstream third(std::string(STRAVO_TESTDATA_DIR) + "/pipes/insulation_section.dat");
    found.SetUpCustomData(third, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(found.TemperatureUnits, "deg. C");
}

TEST_F(ThermalData, TemperatureUnitsOfTheTable) {
    EXPECT_EQ(PIPEMod::GetTemperatureUnitsIndex("DEG. c"), 1);
    EXPECT_EQ(PIPEMod::GetTemperatureUnitsIndex("deg. F"), 2);
    EXPECT_EQ(PIPEMod::GetTemperatureUnitsIndex("deg. K"), 3);
    EXPECT_EQ(PIPEMod::GetTemperatureUnitsIndex("None"), 4);
    // 491.67 deg. R is the freezing point of water, which gives a known value in each unit; index
    // 4 returns the input.
    EXPECT_NEAR(PIPEMod::ConvertFromRankine(491.67, 1), 0, 1e-3);
    EXPECT_NEAR(PIPEMod::ConvertFromRankine(491.67, 2), 32, 1e-3);
    EXPECT_NEAR(PIPEMod::ConvertFromRankine(491.67, 3), 273.15, 1e-3);
    EXPECT_NEAR(PIPEMod::ConvertFromRankine(491.67, 4), 491.67, 1e-3);
}

}  // namespace

namespace {

class ConductivityTable : public ThermalData {
public:
    // Gives the free function addLayered a public way to addPipe.
    CPipe& addPipeForTest(int16_t number) { return addPipe(number); }
};

// Adds a pipe on heat transfer model 2, the one SetupObj works on, with the wall in slot 2 and an
// insulation in slot 3. The reference returned may become invalid when the next pipe is added, so
// it is meant for immediate use.
CPipe& addLayered(ConductivityTable& test, int16_t number, const std::string& insulation) {
    CPipe& pipe = test.addPipeForTest(number);
    pipe.SetHeatTransferModel(2);
    pipe.ConductivityUnits = "Btu/hr-ft-F";
    pipe.Material = "Test Steel";
    CHTResistance& wall = pipe.HTResistance(2);
    wall.Applied = true;
    wall.ConductivitySourceType = 1;
    CHTResistance& outer = pipe.HTResistance(3);
    outer.Applied = true;
    // Source type 2 has the name used as it stands; type 1 would pass it through the catalog
    // lookup first.
    outer.ConductivitySourceType = 2;
    outer.ConductivitySourceName(insulation);
    return pipe;
}

TEST_F(ConductivityTable, EntriesAreSharedByNameAndKind) {
    loadFixture();
    PipesState().PipeMaterials.emplace_back();
    PipesState().NumPipeMaterials = 1;
    PipesState().PipeMaterials[1].Name("Test Steel");
    // The conductivity block holds 60 and -0.02 in W/m-K, with the temperature in deg. C.
    PipesState().PipeMaterials[1].PhysicalPropertiesText =
        "1,deg. C,500,0,5,0,kg/m3,1,1,7800,1,W/m-K,1,2,60,-0.02,2,None,1,0,3,None,1,0,4,None,1,0,0";
    addLayered(*this, 1, "Test Foam");
    addLayered(*this, 2, "Test Foam");
    // Without conductivity units this pipe falls back to model 0 before its layers are looked at,
    // so Test Wool never enters the table.
    addLayered(*this, 3, "Test Wool").ConductivityUnits = "None";
    addLayered(*this, 4, "Test Steel");  // an insulation named like the material
    // Taken only now: adding a pipe may move the others.
    const CPipe& adiabatic = pipeList.Pipes[3];
    const CPipe& sameName = pipeList.Pipes[4];

    PipesState().MatInsThermalProps.SetupObj(pipeList);
    EXPECT_EQ(adiabatic.HeatTransferModel, 0);
    EXPECT_EQ(pipeList.Pipes[1].WallConductivityIndex(2), pipeList.Pipes[2].WallConductivityIndex(2));
    EXPECT_EQ(pipeList.Pipes[1].WallConductivityIndex(3), pipeList.Pipes[2].WallConductivityIndex(3));
    EXPECT_NE(sameName.WallConductivityIndex(2), sameName.WallConductivityIndex(3));
    // The three are the material Test Steel, the insulation Test Foam, and the insulation name
    // Test Steel, which gets an entry although the library has none of that name.
    EXPECT_EQ(PipesState().MatInsThermalProps.NumEntries(), 3);

    // 60 - 0.02 T W/m-K in deg. C, at 491.67 R (0 deg. C): 60 W/m-K in Btu/hr-ft-F.
    const float wall = pipeList.Pipes[1].WallConductivity(2, 491.67f);
    EXPECT_NEAR(wall, 60 * Units::GetConductivityFactorToBtuPerHrFtR("W/m-K"), 1e-3);
    // A missing insulation gives 0; a negative polynomial gives 0.
    EXPECT_EQ(sameName.WallConductivity(3, 600), 0);
    // The temperature is 4000 deg. C, where 60 - 0.02 * 4000 = -20 is raised to 0.
    EXPECT_EQ(pipeList.Pipes[1].WallConductivity(2, 491.67f + 1.8f * 4000), 0);
    // Layers not applied give 0; constants above 0 are used directly.
    EXPECT_EQ(pipeList.Pipes[1].WallConductivity(4, 600), 0);
}

// A run of a model held apart from the open one sets up that model's pipes and leaves the open model's alone.
TEST_F(ConductivityTable, TheListHandedIsTheOneSetUp) {
    loadFixture();
    addLayered(*this, 1, "Test Foam").ConductivityUnits = "None";
    PipeListModuleState held;
    // Moves the first pipe into the held list; the open list then starts again with only its
    // placeholder, so pipe number 2 lands in slot 1 there.
    std::swap(held.Pipes, pipeList.Pipes);
    std::swap(held.NumPipes, pipeList.NumPipes);
    pipeList.Pipes.assign(1, CPipe{});
    pipeList.NumPipes = 0;
    addLayered(*this, 2, "Test Foam").ConductivityUnits = "None";

    PipesState().MatInsThermalProps.SetupObj(held);
    // Both pipes lack conductivity units, so the change from model 2 to 0 shows which list was set
    // up.
    EXPECT_EQ(held.Pipes[1].HeatTransferModel, 0);
    EXPECT_EQ(pipeList.Pipes[1].HeatTransferModel, 2);
}

TEST_F(ConductivityTable, FahrenheitPolynomialAndXYTableInEveryUnit) {
    loadFixture();
    addLayered(*this, 1, "Test Wool");
    PipesState().MatInsThermalProps.SetupObj(pipeList);
    // Two insulations are named Test Wool: the last in the library fills the entry (a constant 0.03).
    EXPECT_NEAR(pipeList.Pipes[1].WallConductivity(3, 491.67f), 0.03, 1e-6);
    PipesState().Insulations.pop_back();
    PipesState().NumInsulations = 2;
    // The entry holds its own scaled copy of the constants, so the shorter library takes effect
    // only once the table is rebuilt.
    PipesState().MatInsThermalProps.SetupObj(pipeList);
    // 0.02 + 5E-05 T + 0 T² in deg. F, evaluated at 32 deg. F.
    EXPECT_NEAR(pipeList.Pipes[1].WallConductivity(3, 491.67f), 0.02 + 5e-05 * 32, 1e-6);

    // The same X-Y table given in deg. F and in deg. C answers alike at one temperature.
    for (const char* unit : {"deg. F", "deg. C"}) {
        PipesState().Insulations.assign(1, CInsulation{});
        CInsulation xy;
        xy.Name = "Table";
        xy.TemperatureUnits = unit;
        xy.CurveFitType(1, CurveFit::XYData);
        CRawDataSet data;
        data.XUnits = unit;
        data.ResetNumYGroups(1);
        data.SetYUnits(1, "Btu/hr-ft-F");
        // Selects the end points 32 and 212 or 0 and 100, which are the same two temperatures in
        // either unit.
        const bool f = std::string(unit) == "deg. F";
        data.AddXYData(f ? 32.0f : 0.0f, 0.02f, 1, 0);
        data.AddXYData(f ? 212.0f : 100.0f, 0.04f, 1, 0);
        xy.CreateRawDataSet(data);
        PipesState().Insulations.push_back(xy);
        PipesState().NumInsulations = 1;
        pipeList.Pipes[1].HTResistance(3).ConductivitySourceName("Table");
        PipesState().MatInsThermalProps.SetupObj(pipeList);
        // 581.67 deg. R is 50 deg. C or 122 deg. F, the middle of the table, so the result lies
        // halfway between 0.02 and 0.04.
        EXPECT_NEAR(pipeList.Pipes[1].WallConductivity(3, 491.67f + 90), 0.03, 1e-5) << unit;
    }
}

}  // namespace

#include <unistd.h>

#include <filesystem>

#include "foundation/AppGlobals.h"

namespace {

TEST_F(ConductivityTable, MissingMaterialDataIsLoggedInABatchRun) {
    namespace fs = std::filesystem;
    // The process number in the name keeps test processes running at the same time out of each
    // other's folder.
    const fs::path folder = fs::temp_directory_path() / ("stravo_thermal_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path previous = fs::current_path();
    // The log is looked for in this folder below, so the working directory has to change before
    // SetupObj reports anything.
    fs::current_path(folder);
    const bool wasBatch = FoundationState().BatchMode;
    FoundationState().BatchMode = true;

    PipesState().PipeMaterials.emplace_back();
    PipesState().NumPipeMaterials = 1;
    PipesState().PipeMaterials[1].Name("Bare Metal");
    // The conductivity block has two constants, 1 and 2, but no units. The constants are not used
    // then: the message is reported and the conductivity is 0.
    PipesState().PipeMaterials[1].PhysicalPropertiesText = "1,deg. K,500,0,5,0,None,1,0,1,None,1,2,1,2,2,None,1,0,3,None,1,0,"
                                              "4,None,1,0,0";
    CPipe& pipe = addLayered(*this, 1, "None");
    pipe.Material = "Bare Metal";
    PipesState().MatInsThermalProps.SetupObj(pipeList);
    EXPECT_EQ(pipe.WallConductivity(2, 600), 0);

    FoundationState().BatchMode = wasBatch;
    // Batch mode and directory are put back before the log is checked, and the folder is removed
    // only once it is no longer the working directory.
    fs::current_path(previous);
    std::ifstream log(folder / "BATCH.LOG");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("No thermal conductivity data exists for the Bare Metal pipe material."),
              std::string::npos);
    fs::remove_all(folder);
}

}  // namespace
