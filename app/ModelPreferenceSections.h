// The owner of the model file's preference sections. It writes and reads the print font ("[FONT PREFERENCES]");
// the toolbox, workspace, parameter, unit and model data sections are left to the file code, which writes
// them back as the file held them until their preference groups are built.
#pragma once

#include <string>

#include "files/ModelFile.h"

namespace StartUp {

class ModelPreferenceSections final : public DIALOG::ModelFileSections {
public:
    bool OwnsSection(const std::string& heading) const override;
    void WriteFontPreferences(std::ostream& file) override;
    std::string ReadFontPreferences() override;

    void WriteToolboxSettings(std::ostream&) override {}
    void WriteWorkspacePreferences(std::ostream&) override {}
    void WriteParameterPreferences(std::ostream&) override {}
    void WriteUnitSystemLines(std::ostream&) override {}
    void WriteModelDataPreferences(std::ostream&) override {}
    std::string ReadToolboxPreferences() override { return {}; }
    std::string ReadWorkspacePreferences() override { return {}; }
    std::string ReadParameterPreferences() override { return {}; }
    std::string ReadUnitSystemLines() override { return {}; }
    std::string ReadModelDataPreferences() override { return {}; }
    void LoadToolboxDefaults() override {}
    void LoadWorkspaceDefaults() override {}
    void LoadParameterDefaults() override {}
    void LoadUnitDefaults() override {}
    void LoadModelDataDefaults() override {}
    void InsertReliefValveTool() override {}
};

}  // namespace StartUp
