// For the batch tests that run an extended-time model: the user's transient-control preferences with a stop time two
// steps after the start, over whatever preferences are installed, so that such a model is defined.
#pragma once

#include "files/FilesState.h"
#include "files/ScenarioLinks.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"

#include <string>

namespace StartUp::batchtest {

class TwoStepTransientPreferences final : public ScenarioSettingsPreferences {
public:
    explicit TwoStepTransientPreferences(ScenarioSettingsPreferences* installed) : installed_(installed) {}
    void ReadSolutionPreferences(SolutionControlRecord& record) override {
        if (installed_) installed_->ReadSolutionPreferences(record);
    }
    void ReadTransientPreferences(TransientControlRecord& record) override {
        if (installed_) installed_->ReadTransientPreferences(record);
        record.StartTime = 0.0f;
        record.TimeStep = 1.0f;
        record.StopTime = 2.0f;
    }
    void ReadVqkPreferences(OptimizationControlRecord& record) override {
        if (installed_) installed_->ReadVqkPreferences(record);
    }
    void LoadOutputPreferences(FilesModelModuleState& files, OutputControlRecord& record) override {
        if (installed_) installed_->LoadOutputPreferences(files, record);
    }
    void LoadVisualReportPreferences(const FilesModelModuleState& files, const WorkspacePreferences& workspace,
                                     VisualReportControlRecord& record) override {
        if (installed_) installed_->LoadVisualReportPreferences(files, workspace, record);
    }
    void SetDefaultLocalIterationPreferences() override {
        if (installed_) installed_->SetDefaultLocalIterationPreferences();
    }
    bool IsOutputFileOfOtherModel(const ModelDocument& document, const std::string& fileName) const override {
        return installed_ && installed_->IsOutputFileOfOtherModel(document, fileName);
    }

private:
    ScenarioSettingsPreferences* installed_;
};

// Installs the two-step preferences for its life.
struct TwoStepTransientInUse {
    TwoStepTransientPreferences preferences{Link<ScenarioSettingsPreferences>::get()};
    Link<ScenarioSettingsPreferences>::Scoped link{&preferences};
};

}  // namespace StartUp::batchtest
