/*
 * Carries the preference sections between a model file and the places where the preferences live.
 * Most methods only pass the call on to the writer, reader or default loader of one preference
 * group, adding line ends or deciding whether an error text reaches the caller. Workspace,
 * parameter and unit preferences belong to the model handed in, while the font, toolbox and model
 * data calls make no use of it. The readers work on a section that has been loaded beforehand. The
 * one real algorithm here moves the relief valve's tool behind the check valve's.
 */
#include "app/ModelPreferenceSections.h"

#include <vector>

#include "files/Model.h"

#include "files/settings/ParameterPreferenceGroup.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "files/settings/ToolboxPreferences.h"
#include "foundation/SectionReader.h"
#include "ui/modeldata/ModelDataPreferences.h"

namespace StartUp {

namespace {

// Adds the CR LF ends, so the group writers used with it hand over bare lines.
void writeLines(std::ostream& file, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) file << line << "\r\n";
}

// These two are indexes into the tool table, not places in the toolbox; a tool's place is its
// Position.
constexpr int16_t kCheckValveType = 10;
constexpr int16_t kReliefValveType = 21;

}  // namespace

// The whole heading must match, brackets included, but its case does not matter: "[Font
// Preferences]" is owned too.
bool ModelPreferenceSections::OwnsSection(const std::string& heading) const {
    const std::string upper = IOFILES::UpperCased(heading);
    for (const char* owned : {"[FONT PREFERENCES]", "[TOOLBOX PREFERENCES]", "[WORKSPACE PREFERENCES]",
                              "[PARAMETER PREFERENCES]", "[UNIT PREFERENCES]", "[MODEL DATA PREFERENCES]"})
        if (upper == owned) return true;
    return false;
}

void ModelPreferenceSections::WriteFontPreferences(const Model&, std::ostream& file) {
    IOFILES::WriteFontPreferenceValues(file);
}

std::string ModelPreferenceSections::ReadFontPreferences(const Model&) {
    std::string status;
    IOFILES::ReadFontPreferenceValues(0, status);
    return status;
}

void ModelPreferenceSections::WriteToolboxSettings(const Model&, std::ostream& file) {
    writeLines(file, DIALOG::WriteToolboxSettings());
}

// Two writers share this one section, and the reader below calls their two counterparts in the
// same order.
void ModelPreferenceSections::WriteWorkspacePreferences(const Model& model, std::ostream& file) {
    writeLines(file, IOFILES::WriteWorkspacePreferenceValues(model.WorkspacePrefs()));
    writeLines(file, IOFILES::WriteFlowSymbolPreferences(model.WorkspacePrefs()));
}

void ModelPreferenceSections::WriteParameterPreferences(const Model& model, std::ostream& file) {
    writeLines(file, DIALOG::WriteParameterPreferences(model));
}

void ModelPreferenceSections::WriteUnitSystemLines(const Model& model, std::ostream& file) {
    writeLines(file, DIALOG::WriteUnitSystemLines(model));
}

void ModelPreferenceSections::WriteModelDataPreferences(const Model&, std::ostream& file) {
    DIALOG::WriteModelDataPreferences(file);
}

std::string ModelPreferenceSections::ReadToolboxPreferences(const Model&) {
    // Files written before the toolbox was kept hold the heading alone: the toolbox stays as it is.
    if (READMOD::GetSectionValueCount() <= 0) return {};
    std::string error;
    IOFILES::ReadToolboxPreferenceValues(error);
    return {};
}

std::string ModelPreferenceSections::ReadWorkspacePreferences(const Model& model) {
    // Both readers run even when the first reports an error; the text they fill is dropped.
    std::string error;
    IOFILES::ReadWorkspacePreferenceValues(model.WorkspacePrefs(), error);
    IOFILES::ReadFlowSymbolPreferences(model.WorkspacePrefs(), error);
    return {};
}

std::string ModelPreferenceSections::ReadParameterPreferences(const Model& model) {
    std::string error;
    IOFILES::ReadParameterPreferenceValues(model, error);
    return {};
}

// Unlike the three readers above, this one hands the error text back, so the caller learns of a
// failed read.
std::string ModelPreferenceSections::ReadUnitSystemLines(const Model& model) {
    std::string error;
    IOFILES::ReadUnitSystemLines(model, error);
    return error;
}

std::string ModelPreferenceSections::ReadModelDataPreferences(const Model&) {
    return IOFILES::ReadModelDataPreferenceValues(0);
}

void ModelPreferenceSections::LoadToolboxDefaults(const Model&) { COMPDATA::LoadToolboxPrefDefaults(); }
void ModelPreferenceSections::LoadWorkspaceDefaults(const Model& model) {
    COMPDATA::LoadWorkspacePrefDefaults(model.WorkspacePrefs());
}
void ModelPreferenceSections::LoadParameterDefaults(const Model& model) { COMPDATA::LoadParamPrefDefaults(model); }
void ModelPreferenceSections::LoadUnitDefaults(const Model& model) { COMPDATA::LoadDefaultUnitsForAllFamilies(model); }
void ModelPreferenceSections::LoadModelDataDefaults(const Model&) { COMPDATA::LoadMDDefaults(); }

// With the check valve at 10 and the relief valve at 20, the tools at 11 to 19 move to 12 to 20
// and the relief valve takes 11. With the relief valve at 5, the check valve first drops to 9 and
// the relief valve takes 10.
void ModelPreferenceSections::InsertReliefValveTool() {
    auto& tools = IOFILES::SettingsState().ToolboxTools.Tools;
    ToolboxTool& relief = tools[kReliefValveType];
    const int16_t check = tools[kCheckValveType].Position;
    // Without a check valve in a positive place there is nothing to go behind, and the toolbox
    // stays unchanged.
    if (check < 1) return;
    // Out of its old place first, so the places stay without gaps.
    const int16_t old = relief.Position;
    for (ToolboxTool& tool : tools) {
        if (&tool == &relief) continue;
        // Negative places are a sequence of their own, counted down from -1, so closing a gap
        // there moves tools up: when -1 is left, -2 becomes -1. A relief valve at 0 leaves no gap.
        if (old >= 1 && tool.Position > old) --tool.Position;
        if (old <= -1 && tool.Position < old) ++tool.Position;
    }
    // Read again, because closing the gap may have moved the check valve down by one.
    const int16_t place = static_cast<int16_t>(tools[kCheckValveType].Position + 1);
    for (ToolboxTool& tool : tools)
        if (&tool != &relief && tool.Position >= place) ++tool.Position;
    relief.Position = place;
}

void ModelDataPreferenceGroup::ReadModelDataPreferences(int16_t mode) { IOFILES::ReadModelDataPreferences(mode); }

}  // namespace StartUp
