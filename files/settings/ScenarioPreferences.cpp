/*
 * Connects the scenario code's preference interface to the settings readers. Each call is handed
 * straight on and nothing is stored here, so the object can be installed once and used for the
 * scenarios of different models.
 */
#include "files/settings/ScenarioPreferences.h"

#include "files/OutputFileNames.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PreferenceGroups.h"

// A scenario's records are built from the settings file alone: a connected database's preference sections are
// for the preference windows and the model's own groups.
void SettingsFileScenarioPreferences::ReadSolutionPreferences(SolutionControlRecord& record) {
    IOFILES::ReadSolutionPreferences(record);
}

void SettingsFileScenarioPreferences::ReadTransientPreferences(TransientControlRecord& record) {
    IOFILES::ReadTransientControlPreferences(record);
}

// The record is filled by the goal seek reader, which serves this group under another name.
void SettingsFileScenarioPreferences::ReadVqkPreferences(OptimizationControlRecord& record) {
    IOFILES::ReadGoalSeekPreferences(record);
}

// The files state decides whose output catalogues receive the saved lists, so it has to be that of
// the model which owns the scenario, not simply the open one.
void SettingsFileScenarioPreferences::LoadOutputPreferences(FilesModelModuleState& files, OutputControlRecord& record) {
    IOFILES::ReadOutputPreferences(files, IOFILES::kSettingsFileOnly, record);
}

void SettingsFileScenarioPreferences::LoadVisualReportPreferences(const FilesModelModuleState& files,
                                                                   const WorkspacePreferences& workspace,
                                                                   VisualReportControlRecord& record) {
    IOFILES::ReadVisualReportPreferences(files, workspace, IOFILES::kSettingsFileOnly, record);
}

void SettingsFileScenarioPreferences::SetDefaultLocalIterationPreferences() {
    IOFILES::SetDefaultLocalIterationPreferences();
}

// Judged by the document passed in, so the answer changes with that document's model path.
bool SettingsFileScenarioPreferences::IsOutputFileOfOtherModel(const ModelDocument& document,
                                                               const std::string& fileName) const {
    return OUTPUT::IsOutputFileOfOtherModel(document, fileName);
}
