// The open model's scenarios as the Batch Run window sees them, with the Select Scenarios dialog for choosing.
#pragma once

#include "ui/dialogs/BatchManagerForm.h"

class ScenarioBatchLink : public BatchScenarios {
public:
    void UpdateCurrentScenario(const Model& model) override;
    int NumScenarios(const Model& model) override;
    std::vector<std::string> ScenariosInBatch(const Model& model) override;
    std::optional<std::vector<std::string>> SelectScenarios(const Model& model,
                                                            const std::vector<std::string>& listed) override;
    std::string CurrentPathName(const Model& model) override;
    void ReloadScenario(const Model& model, ScenarioSolverServices* solver, const std::string& pathName) override;
    std::string ModelName(const Model& model) override;
    bool SaveModelAs(const Model& model) override;
};
