// Whole model files opened and saved again by the connected program: what a model stores comes back unchanged,
// its database connections included.
#include "app/OpenedModelTest.h"

#include "files/CScenario.h"
#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "files/settings/ToolboxPreferences.h"
#include "files/databases/DatabaseEdits.h"
#include "files/databases/DatabaseTestFixture.h"
#include "files/databases/Databases.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "testsupport/TempFolder.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "testsupport/ShownRunSolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace model_round_trip {
namespace {

namespace fs = std::filesystem;

class ModelRoundTrip : public opened_model_test::OpenedModelTest {
protected:
    void TearDown() override {
        IOFILES::SettingsState().ToolboxTools = ToolboxToolsRecord{};
        model.PipeGroups().WorkspacePrefs = WorkspacePreferences{};
        model.PipeGroups().ParameterPrefs = savedParameters_;
        COMPDATA::LoadMDDefaults();
        IOFILES::SettingsState().PrinterFontName.clear();
        IOFILES::SettingsState().PrinterFontSize = 10.0f;
        model.Files().VisualReportControl = savedVisualReport_;
        OpenedModelTest::TearDown();
    }

    // Saves the open model under the path and returns the text written.
    static std::string saveAs(const fs::path& path) {
        save(path);
        return testsupport::readWholeFile(path);
    }
    // The section from its heading to the next heading.
    static std::string sectionOf(const std::string& text, const std::string& heading) {
        const size_t at = text.find(heading + "\r\n");
        if (at == std::string::npos) return {};
        const size_t end = text.find("\r\n[", at);
        return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }

    ParameterPreferences savedParameters_ = model.PipeGroups().ParameterPrefs;
    VisualReportControlRecord savedVisualReport_ = model.Files().VisualReportControl;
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
    std::string modelFile = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");
    const size_t settings = modelFile.find("[SETTINGS]\r\n");
    ASSERT_NE(settings, std::string::npos);
    modelFile.insert(settings, std::string(kConnections) + "\r\n");
    std::ofstream(models() / "plant.svx", std::ios::binary) << modelFile;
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
    ASSERT_EQ(DatabasesState().Databases.Count(), DatabasesState().NumDefaultDatabases + 2);
    EXPECT_EQ(DatabasesState().Databases(DatabasesState().NumDefaultDatabases + 1).Description, "Plant Data");
    EXPECT_EQ(DatabasesState().Databases(DatabasesState().NumDefaultDatabases + 2).Description, "Plant Energy Prices");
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

// Every preference section and a child scenario with settings of its own: saved, opened again and saved, the
// file is the same and so is what the program holds.
TEST_F(ModelRoundTrip, AModelWithEveryPreferenceChangedAndAChildScenarioSavesByteForByte) {
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", models() / "changed.svx");
    open(models() / "changed.svx");
    COMPDATA::LoadToolboxPrefDefaults();
    IOFILES::SettingsState().ToolboxTools.Tools[3].IconRotation = 2;
    IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel = false;
    model.PipeGroups().WorkspacePrefs.ThicknessMinDiameter = 0.5f, model.PipeGroups().WorkspacePrefs.ThicknessMaxDiameter = 3.25f;
    model.PipeGroups().WorkspacePrefs.ThicknessMinWidth = 1, model.PipeGroups().WorkspacePrefs.ThicknessMaxWidth = 7, model.PipeGroups().WorkspacePrefs.VaryThickness = 2;
    model.PipeGroups().WorkspacePrefs.WorkspaceChildColor = 123, model.PipeGroups().WorkspacePrefs.LabelFontSize = 10.5f, model.PipeGroups().WorkspacePrefs.FlowMarkDown = "+";
    model.PipeGroups().ParameterPrefs.DefaultElevation = 3.75f, model.PipeGroups().ParameterPrefs.LossModel = 2;
    ModelDataState().ModelDataPrefs.MDChangeColor = 77, ModelDataState().ModelDataPrefs.MDDisplayType = 1;
    IOFILES::SettingsState().PrinterFontName = "Courier New";
    model.Files().OutputControl.Digits = 6;
    model.Files().OutputControl.AnalysisTitle = "Ring main, winter peak";
    model.Files().VisualReportControl.NumDigits = 5;
    model.Files().SolutionControl.MaximumIterations = 4321;
    model.Files().SolutionControl.FlowRelTol = 0.0005f;
    model.Files().ScenarioManager->UpdateCurrentScenario(model, true);
    // A child that solves with its own tolerance.
    ASSERT_EQ(model.Files().ScenarioManager->AddScenario("Peak", "Base Scenario/Peak", "Base Scenario", "winter", false, false), 0);
    std::string child = "Base Scenario/Peak";
    model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), child, false);
    ASSERT_EQ(model.Files().ScenarioManager->CurrentPathName(), child);
    model.Files().SolutionControl.FlowRelTol = 0.002f;

    const std::string first = saveAs(models() / "changed.svx");
    EXPECT_NE(first.find("[SETTINGS -- SCENARIO #2 -- Peak]"), std::string::npos);
    EXPECT_NE(first.find("Digits= 6\r\n"), std::string::npos);
    EXPECT_NE(first.find("Font Name= Courier New\r\n"), std::string::npos);
    const WorkspacePreferences workspace = model.PipeGroups().WorkspacePrefs;
    const ToolboxToolsRecord toolbox = IOFILES::SettingsState().ToolboxTools;
    const ParameterPreferences parameters = model.PipeGroups().ParameterPrefs;

    model.PipeGroups().WorkspacePrefs = WorkspacePreferences{};
    IOFILES::SettingsState().ToolboxTools = ToolboxToolsRecord{};
    open(models() / "changed.svx");
    // The model opens at its base scenario; the child keeps its own tolerance over the base's settings.
    EXPECT_EQ(model.Files().ScenarioManager->CurrentPathName(), "Base Scenario");
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.FlowRelTol, 0.0005f);
    EXPECT_EQ(model.Files().SolutionControl.MaximumIterations, 4321);
    model.Files().ScenarioManager->BuildParentData(model.Files().ScenarioManager->GetScenarioIndex(child), false);
    EXPECT_EQ(model.Files().ScenarioManager->Scenario(model.Files().ScenarioManager->GetScenarioIndex(child))->LoadScenario(model, false), "");
    EXPECT_FLOAT_EQ(model.Files().SolutionControl.FlowRelTol, 0.002f);
    EXPECT_EQ(model.Files().SolutionControl.MaximumIterations, 4321);
    model.Files().ScenarioManager->Scenario(1)->LoadScenario(model, false);
    EXPECT_EQ(model.Files().OutputControl.Digits, 6);
    EXPECT_EQ(model.Files().VisualReportControl.NumDigits, 5);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs, workspace);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools, toolbox);
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevation, parameters.DefaultElevation);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeColor, 77);
    // Saved from the base scenario, the child's blocks are written as they were read, their keys in the
    // capitals of the section reader: nothing else differs, and from then on the file stays as it is.
    const std::string second = saveAs(models() / "changed.svx");
    EXPECT_NE(second, first);
    EXPECT_EQ(TextBasics::upperCased(second), TextBasics::upperCased(first));
    open(models() / "changed.svx");
    EXPECT_EQ(saveAs(models() / "changed.svx"), second);
}

// A tank whose pressure is not given yet (as a new tank is) is saved and opened again without a word, still
// without its pressure; opened (and so found undefined) and saved again, it saves the same each time after.
TEST_F(ModelRoundTrip, ATankWithoutItsPressureIsSavedAndOpenedAgainSilently) {
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", models() / "no_pressure.svx");
    open(models() / "no_pressure.svx");
    auto* tank = dynamic_cast<CJctTank*>(model.JunctionAt(1)->JTank());
    ASSERT_NE(tank, nullptr) << "junction 1 of the example is a tank";
    tank->SurfacePressure = 1.0f;
    tank->SurfacePressureUnits = "None";
    saveAs(models() / "no_pressure.svx");

    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    open(models() / "no_pressure.svx");
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
    tank = dynamic_cast<CJctTank*>(model.JunctionAt(1)->JTank());
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->SurfacePressureUnits, "None");
    EXPECT_EQ(tank->SurfacePressure, 1.0f);
    EXPECT_EQ(tank->Temperature, 15.0f) << "the rest of the tank's data stays";
    EXPECT_EQ(tank->TemperatureUnits, "deg. C");
    const std::string second = saveAs(models() / "no_pressure.svx");
    open(models() / "no_pressure.svx");
    EXPECT_EQ(saveAs(models() / "no_pressure.svx"), second);
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
}

}  // namespace
}  // namespace model_round_trip
