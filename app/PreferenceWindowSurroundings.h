// What the Output Control, the Parameter and Unit Preferences and the Model Data Control windows reach of the
// program around them: the user's defaults in the settings file (after the settings file check that tells the
// user why it cannot be used), the connected database that supplies the window's preferences, the results,
// the change mark, help and the calculator.
#pragma once

#include <array>

#include "ui/modeldata/InputPreferenceForm.h"
#include "ui/output/OutputControlForm.h"
#include "ui/output/ParameterUnitPreferencesForm.h"

namespace StartUp {

class OutputControlWindowSurroundings final : public OutputControlSurroundings {
public:
    int16_t CurrentScenarioNumber(const Model& model) override;
    // The Output window's filters of the unshown parameter lists.
    std::array<bool, 4> UnusedParameterFilters(int16_t kind) override;
    void SetUnusedParameterFilters(int16_t kind, const std::array<bool, 4>& shown) override;
    void SetOutputControlChecklistItem(bool complete) override;
    void RebuildOutput(const Model& model) override;
    void ClearResultsAfterChange(const Model& model) override;
    void MarkModelChanged(const Model& model) override;
    std::vector<OutputObject> OutputObjects(const Model& model, int16_t kind) override;
    void SetShowInOutput(const Model& model, int16_t kind, int32_t index, bool on) override;
    void SetModelDataTitleLine(const std::string& line) override;
    void SetCostTableUnits(const Model& model) override;
    void ShowHelpTopic(int32_t contextId) override;
    void ShowCalculator() override;
    int16_t PreferenceDatabase(int16_t& index) override;
    std::string DatabaseDescription(int16_t index) override;
    void SetPreferenceDatabaseFlag(int16_t index, int16_t flag) override;
    bool LoadDatabaseOutputPreferences(const Model& model, int16_t index) override;
    bool CheckUserDefaultsFile() override;
    void WriteUserDefaultOutputPreferences(const Model& model) override;
    void ReadUserDefaultOutputPreferences(const Model& model) override;
    void WriteOutputPreferencesFile(const Model& model, const std::string& path) override;
    bool ReadOutputPreferencesFile(const Model& model, const std::string& path) override;
    bool SelectScenarios(const Model& model) override;
    bool SelectSpecial(const Model& model, SelectSpecialResults* results, int16_t objType,
                       std::vector<int32_t>& indexes) override;
};

class ParameterPreferenceWindowSurroundings final : public ParameterPreferenceSurroundings {
public:
    void ScanModelUnits(const Model& model, ModelUnitScan& scan) override;
    bool OutputExists(const Model& model) override;
    void RebuildOutput() override;
    void MarkModelChanged(const Model& model) override;
    void ShowHelpTopic(int32_t contextId) override;
    void ShowCalculator() override;
    int16_t PreferenceDatabase(int16_t section, int16_t& index, std::string& description) override;
    void SetPreferenceDatabaseFlag(int16_t index, int16_t section, int16_t flag) override;
    void LoadDatabasePreferences(const Model& model, int16_t index, int16_t section) override;
    bool CheckUserDefaultsFile() override;
    void ReadUserDefaultPreferences(const Model& model) override;
    void WriteUserDefaultPreferences(const Model& model) override;
};

class ModelDataControlWindowSurroundings final : public ModelDataControlSurroundings {
public:
    bool CheckUserDefaultsFile() override;
    void ReadUserDefaultModelDataPreferences() override;
    void WriteUserDefaultModelDataPreferences() override;
    int16_t PreferenceDatabase(int16_t& index, std::string& description) override;
    std::string DatabaseFileName(int16_t index) override;
    void SetPreferenceDatabaseFlag(int16_t index, int16_t flag) override;
    // The program has no Select Special window yet: the lists keep their selection.
    bool SelectSpecial(const Model& model, SelectSpecialResults* results, int16_t objType,
                       std::vector<int32_t>& indexes) override;
    void MarkModelChanged(const Model& model) override;
    void ShowHelpTopic(int32_t contextId) override;
    void ShowCalculator() override;
    std::string ProgramCaption() override;
};

}  // namespace StartUp
