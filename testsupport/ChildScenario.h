// A model whose current scenario is a child: the base scenario's records hold the junctions a test names, so that
// code looking for a junction in the parent scenario finds it at a known place.
#pragma once

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace testsupport {

// For its life `model`'s scenarios are a new base scenario whose records hold the junctions numbered
// `parentJunctions` (a scenario keeps them in ascending number: the smallest at array index 1) and a child of it,
// the current one; the scenarios before come back at its end.
class ChildScenario {
public:
    ChildScenario(const Model& model, std::initializer_list<int16_t> parentJunctions)
        : model_(model), saved_(std::move(model.Files().ScenarioManager)) {
        auto& manager = model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        for (int16_t number : parentJunctions) manager->Scenario(1)->AddTagNameToList(1, number, "J", 2);
        const std::string base = manager->CurrentPathName();
        manager->AddScenario("Child", base + "/Child", base, "", false, false);
        manager->CurrentPathName(base + "/Child");
    }
    ~ChildScenario() { model_.Files().ScenarioManager = std::move(saved_); }
    ChildScenario(const ChildScenario&) = delete;
    ChildScenario& operator=(const ChildScenario&) = delete;

private:
    Model model_;
    std::unique_ptr<CScenarioManager> saved_;
};

}  // namespace testsupport
