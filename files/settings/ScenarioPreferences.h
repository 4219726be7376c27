// The user's saved preferences that a scenario's inherited records start from: the output control, visual report,
// solution, extended-time and goal seek groups of the settings file.
#pragma once

#include "files/ScenarioLinks.h"

class SettingsFileScenarioPreferences final : public ScenarioSettingsPreferences {
public:
    void ReadSolutionPreferences(SolutionControlRecord& record) override;
    void ReadTransientPreferences(TransientControlRecord& record) override;
    void ReadVqkPreferences(OptimizationControlRecord& record) override;
    void LoadOutputPreferences(FilesModelModuleState& files, OutputControlRecord& record) override;
    void LoadVisualReportPreferences(const FilesModelModuleState& files, const WorkspacePreferences& workspace,
                                     VisualReportControlRecord& record) override;
    void SetDefaultLocalIterationPreferences() override;
    bool IsOutputFileOfOtherModel(const ModelDocument& document, const std::string& fileName) const override;
};
