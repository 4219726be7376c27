// A fresh scenario manager and working records for each test, with message boxes answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/CRawDataManager.h"
#include "platform/Prompt.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "fluids/SystemProperties.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/UnitsState.h"

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        model.Files().JctDeltas.clear();
    }
    void TearDown() override {
        model.Files().ScenarioManager.reset();
        model.FoundationPiece().RawDataManager.reset();
    }

    CScenarioManager& manager() { return *model.Files().ScenarioManager; }
    CScenario& scenario(const std::string& path) { return *manager().Scenario(manager().GetScenarioIndex(path)); }
    // Adds a child under the parent path and returns its index.
    int16_t addChild(const std::string& parentPath, const std::string& name) {
        manager().AddScenario(name, parentPath + "/" + name, parentPath, "", false, false);
        return manager().GetScenarioIndex(parentPath + "/" + name);
    }

    // The model in use, whose scenario manager the code under test reaches without being handed it.
    const Model model = OpenModel();
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answererGuard{answers};
};

// A model beside the model in use whose file is the model in use's, filled into both: a scenario manager made for its
// records names its results files after the model in use's file, as a test of the records alone expects. Its other
// pieces are its own.
struct ModelInUsesFile {
    ModelInUsesFile() { beside.pieces.Document = OpenModel().Document(); }

    testsupport::ModelOfItsOwn beside;
    FilesModelModuleState& files = beside.pieces.Files;
    const Model model = beside.model;
};

// A model beside the model in use with pieces of its own: its pipes, junctions, records, scenarios (the base
// scenario alone), system properties, document, pipe groups, raw data and units. Code handed it must read and
// change these pieces, never the model in use's.
struct OtherModel {
    CScenarioManager& manager() { return *files.ScenarioManager; }

    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    FilesModelModuleState& files = beside.pieces.Files;
    SystemPropertiesRecord& systemProperties = beside.pieces.Fluids.SystemProperties;
    ModelDocument& document = beside.pieces.Document;
    const Model model = beside.model;
};
