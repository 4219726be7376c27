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
    void WriteFontPreferences(std::ostream& file) override;
    std::string ReadFontPreferences() override;

    void WriteToolboxSettings(std::ostream& file) override;
    void WriteWorkspacePreferences(std::ostream& file) override;
    void WriteParameterPreferences(std::ostream& file) override;
    void WriteUnitSystemLines(std::ostream& file) override;
    void WriteModelDataPreferences(std::ostream& file) override;
    // A value reader that stops at a damaged key keeps what it read without a message, as the settings file's
    // readers do; the toolbox reader shows its own warning and loads the built-in toolbox.
    std::string ReadToolboxPreferences() override;
    std::string ReadWorkspacePreferences() override;
    std::string ReadParameterPreferences() override;
    std::string ReadUnitSystemLines() override;
    std::string ReadModelDataPreferences() override;
    void LoadToolboxDefaults() override;
    void LoadWorkspaceDefaults() override;
    void LoadParameterDefaults() override;
    void LoadUnitDefaults() override;
    void LoadModelDataDefaults() override;
    void InsertReliefValveTool() override;
};

// The model data group for the settings file's start-up reading.
class ModelDataPreferenceGroup final : public IOFILES::WindowPreferenceGroups {
public:
    void ReadModelDataPreferences(int16_t mode) override;
};

}  // namespace StartUp
