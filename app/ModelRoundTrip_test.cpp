// Whole model files opened and saved again by the connected program: what a model stores comes back unchanged,
// its database connections included.
#include "app/Startup.h"

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/databases/DatabaseEdits.h"
#include "files/databases/DatabaseTestFixture.h"
#include "files/databases/Databases.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace model_round_trip {
namespace {

namespace fs = std::filesystem;

class ModelRoundTrip : public database_test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        StartUp::ConnectLayers();
        savedProperties_ = SystemProperties;
        savedControl_ = SolutionControl;
        fs::create_directories(models());
    }
    void TearDown() override {
        COMPDATA::ClearJunctionTypeArrays();
        Pipes.assign(1, CPipe{});
        NumPipes = 0;
        SystemProperties = savedProperties_;
        SolutionControl = savedControl_;
        ScenarioManager = std::make_unique<CScenarioManager>();
        DIALOG::ModelFilePath.clear();
        ModelPathName.clear();
        DatabaseFixture::TearDown();
    }

    fs::path models() const { return temp.path() / "models"; }

    // Opens the model as the program does: read, then its current scenario loaded.
    static void open(const fs::path& path) {
        COMPDATA::ClearJunctionTypeArrays();
        Pipes.assign(1, CPipe{});
        NumPipes = 0;
        ScenarioManager = std::make_unique<CScenarioManager>();
        DIALOG::ModelFilePath = path.string();
        ModelPathName = path.string();
        ASSERT_EQ(DIALOG::ReadModelFile(), 0) << path;
        DIALOG::ModelName = path.filename().string();
        std::string scenario = ScenarioManager->CurrentPathName();
        ScenarioManager->LoadNewScenario(scenario, false);
    }
    // Saves the open model under the path and returns the text written.
    static std::string saveAs(const fs::path& path) {
        DIALOG::ModelFilePath = path.string();
        EXPECT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
        return testsupport::readWholeFile(path);
    }
    // The section from its heading to the next heading.
    static std::string sectionOf(const std::string& text, const std::string& heading) {
        const size_t at = text.find(heading + "\r\n");
        if (at == std::string::npos) return {};
        const size_t end = text.find("\r\n[", at);
        return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }

    SystemPropertiesRecord savedProperties_;
    SolutionControlRecord savedControl_;
};

// A model with connections: a database beside the model, one this computer does not have, and an energy cost
// database written before the engineering one.
constexpr const char* kConnections =
    "[DATABASE CONNECTIONS]\r\n"
    "Number of Databases= 3\r\n"
    "Database1= 0,Plant Energy Prices,5,4,None,prices.ecd,None\r\n"
    "Database2= 1,1,1,Plant Data,1,4,None,plant_data.dat,None\r\n"
    "Database3= 1,2,1,Vendor Valves,1,4,None,vendor_valves.dat,None\r\n";

TEST_F(ModelRoundTrip, StoredDatabaseConnectionsSurviveOpeningAndSaving) {
    std::string model = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");
    const size_t settings = model.find("[SETTINGS]\r\n");
    ASSERT_NE(settings, std::string::npos);
    model.insert(settings, std::string(kConnections) + "\r\n");
    std::ofstream(models() / "plant.svx", std::ios::binary) << model;
    std::ofstream(models() / "plant_data.dat", std::ios::binary)
        << "Plant Data\r\n\r\n[Fluid List]\r\nNumber= 1\r\nPlant Nitrogen,1,2,3\r\n";
    std::ofstream(models() / "prices.ecd", std::ios::binary) << "Plant Energy Prices\r\n\r\n[ENERGY COSTS]\r\n";

    // The missing database is named; the two found beside the model are added to the user's directory.
    open(models() / "plant.svx");
    bool missingNamed = false;
    for (const auto& message : answers->messages)
        missingNamed = missingNamed || message.text.find("Vendor Valves - is not an available database.") == 0;
    EXPECT_TRUE(missingNamed);
    // The found databases are the program's model connections, and their contents are read.
    ASSERT_EQ(Databases.Count(), NumDefaultDatabases + 2);
    EXPECT_EQ(Databases(NumDefaultDatabases + 1).Description, "Plant Data");
    EXPECT_EQ(Databases(NumDefaultDatabases + 2).Description, "Plant Energy Prices");
    EXPECT_GT(CUSTOM::FindCustomFluidByName("Plant Nitrogen"), 0);

    // Saving keeps every stored connection, the missing one and the order included.
    const std::string saved = saveAs(models() / "plant.svx");
    EXPECT_EQ(sectionOf(saved, "[DATABASE CONNECTIONS]"), std::string(kConnections));
    // Opened again and saved, the file is the same byte for byte.
    open(models() / "plant.svx");
    EXPECT_EQ(saveAs(models() / "plant.svx"), saved);
}

TEST_F(ModelRoundTrip, BundledExamplesSavedAndReopenedSaveByteForByte) {
    for (const char* name : {"gas_network.svx", "steam_line.svx"}) {
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / name, models() / name);
        open(models() / name);
        const std::string first = saveAs(models() / name);
        open(models() / name);
        EXPECT_EQ(saveAs(models() / name), first) << name;
    }
}

}  // namespace
}  // namespace model_round_trip
