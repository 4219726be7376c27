// The open model's scenarios as the Batch Run window sees them, with the Select Scenarios dialog for choosing.
#pragma once

#include "ui/dialogs/BatchManagerForm.h"

class ScenarioBatchLink : public BatchScenarios {
public:
    void UpdateCurrentScenario() override;
    int NumScenarios() override;
    std::vector<std::string> ScenariosInBatch() override;
    std::optional<std::vector<std::string>> SelectScenarios(const std::vector<std::string>& listed) override;
    std::string CurrentPathName() override;
    void ReloadScenario(const std::string& pathName) override;
    std::string ModelName() override;
    bool SaveModelAs() override;
};
