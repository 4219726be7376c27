// For the tests that open and save whole model files through the connected program: a folder for the models,
// opening as the program does (read, then the current scenario loaded) and saving, with the model and the records
// an open model replaces put back after each test, and the Output window's text as a person saves it.
#pragma once

#include "app/BatchTestText.h"
#include "app/ModelRunShell.h"
#include "app/Startup.h"

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/ModelFile.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "files/databases/DatabaseTestFixture.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "fluids/FluidsState.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "solver/connect/ScenarioSolverConnection.h"
#include "document/DocumentRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace opened_model_test {

class OpenedModelTest : public database_test::DatabaseFixture {
protected:
    // The document's model, which these tests open their files into.
    const Model model = OpenModel();
    void SetUp() override {
        DatabaseFixture::SetUp();
        StartUp::ConnectLayers();
        // A program run earlier in the process applies the general preferences, whose default opens a model at
        // the scenario it was saved in; these models open at their base scenario.
        FilesProgramState().SaveLastScenario = false;
        FilesProgramState().PromptForScenario = false;
        std::filesystem::create_directories(models());
    }
    void TearDown() override {
        clearModel();
        model.SystemProperties() = savedProperties_;
        FilesModelModuleState& files = model.Files();
        files.SolutionControl = savedControl_;
        files.TransientControl = savedTransient_;
        files.OutputControl = savedOutput_;
        files.ScenarioManager = std::make_unique<CScenarioManager>(model);
        OpenModel().Document().ModelFilePath.clear();
        OpenModel().Document().ModelFilePath.clear();
        FoundationState().BatchMode = false;
        DatabaseFixture::TearDown();
    }

    std::filesystem::path models() const { return temp.path() / "models"; }

    static void clearModel() {
        const Model model = OpenModel();
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
    }
    // Opens the model as the program does: read, then its current scenario loaded (which restores its results).
    static void open(const std::filesystem::path& path) {
        clearModel();
        const Model model = OpenModel();
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        OpenModel().Document().ModelFilePath = path.string();
        OpenModel().Document().ModelFilePath = path.string();
        // Opened as File Open does, for the run the program shows.
        SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
        ASSERT_EQ(DIALOG::ReadModelFile(model, &solver, OpenModel().Document().ModelFilePath), 0) << path;
        OpenModel().Document().ModelName = path.filename().string();
        std::string scenario = model.Files().ScenarioManager->CurrentPathName();
        model.Files().ScenarioManager->LoadNewScenario(model, &solver, scenario, false);
    }
    // The Output window's text as Save Output writes it, without the lines that tell when and where.
    std::string outputText(const std::string& name) const {
        const std::filesystem::path file = temp.path() / name;
        EXPECT_TRUE(StartUp::ModelRunShell::Instance().SaveOutputText(OpenModel(), file.string()));
        return StartUp::batchtest::maskedLines(testsupport::readWholeFile(file),
                                               {"Analysis run on:", "Input File:", "Output File:", "Execution Time="});
    }
    static void save(const std::filesystem::path& path) {
        OpenModel().Document().ModelFilePath = path.string();
        EXPECT_TRUE(DIALOG::WriteModelFile(OpenModel(), nullptr, 0, true));
    }

    SystemPropertiesRecord savedProperties_ = model.SystemProperties();
    SolutionControlRecord savedControl_ = model.Files().SolutionControl;
    TransientControlRecord savedTransient_ = model.Files().TransientControl;
    OutputControlRecord savedOutput_ = model.Files().OutputControl;
};

}  // namespace opened_model_test
