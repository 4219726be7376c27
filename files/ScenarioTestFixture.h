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
#include "units/UnitsState.h"

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        FoundationModelState().RawDataManager = std::make_unique<CRawDataManager>();
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        model.Files().JctDeltas.clear();
    }
    void TearDown() override {
        model.Files().ScenarioManager.reset();
        FoundationModelState().RawDataManager.reset();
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

// A model beside the model in use with pieces of its own: its pipes, junctions, records, scenarios (the base
// scenario alone), system properties and document; its pipe groups, raw data and units are the model in use's.
// Code handed it must read and change these pieces, never the model in use's.
// The model in use with records of the test's own in its place: a scenario manager made for these records names its
// results files after the model in use's file and keeps the model in use's raw data, as a test of the records
// alone expects.
inline Model modelInUseWithFiles(FilesModelModuleState& files) {
    const Model inUse = OpenModel();
    return Model(inUse.PipeList(), inUse.JunctionList(), files, inUse.SystemProperties(), inUse.Document(),
                 inUse.PipeGroups(), inUse.FoundationPiece(), inUse.ModelUnits());
}

struct OtherModel {
    OtherModel() { files.ScenarioManager = std::make_unique<CScenarioManager>(model); }
    CScenarioManager& manager() { return *files.ScenarioManager; }

    PipeListModuleState pipes;
    JunctionsModelModuleState junctions;
    FilesModelModuleState files;
    SystemPropertiesRecord systemProperties;
    ModelDocument document;
    const Model model{pipes, junctions, files, systemProperties, document, PipesModelState(), FoundationModelState(),
                      Units::UnitsModelState()};
};
