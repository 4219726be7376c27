// The owner of the model file's preference sections: the toolbox, workspace, parameter, unit system, model data
// and print font sections, each written and read with its preference group's key writer and reader.
#pragma once

#include <string>

#include "files/ModelFile.h"
#include "files/settings/StartupSettings.h"

namespace StartUp {

class ModelPreferenceSections final : public DIALOG::ModelFileSections {
public:
    bool OwnsSection(const std::string& heading) const override;
    void WriteFontPreferences(const Model& model, std::ostream& file) override;
    std::string ReadFontPreferences(const Model& model) override;

    void WriteToolboxSettings(const Model& model, std::ostream& file) override;
    void WriteWorkspacePreferences(const Model& model, std::ostream& file) override;
    void WriteParameterPreferences(const Model& model, std::ostream& file) override;
    void WriteUnitSystemLines(const Model& model, std::ostream& file) override;
    void WriteModelDataPreferences(const Model& model, std::ostream& file) override;
    // A value reader that stops at a damaged key keeps what it read without a message, as the settings file's
    // readers do; the toolbox reader shows its own warning and loads the built-in toolbox.
    std::string ReadToolboxPreferences(const Model& model) override;
    std::string ReadWorkspacePreferences(const Model& model) override;
    std::string ReadParameterPreferences(const Model& model) override;
    std::string ReadUnitSystemLines(const Model& model) override;
    std::string ReadModelDataPreferences(const Model& model) override;
    void LoadToolboxDefaults(const Model& model) override;
    void LoadWorkspaceDefaults(const Model& model) override;
    void LoadParameterDefaults(const Model& model) override;
    void LoadUnitDefaults(const Model& model) override;
    void LoadModelDataDefaults(const Model& model) override;
    void InsertReliefValveTool() override;
};

// The model data group for the settings file's start-up reading.
class ModelDataPreferenceGroup final : public IOFILES::WindowPreferenceGroups {
public:
    void ReadModelDataPreferences(int16_t mode) override;
};

}  // namespace StartUp
