// The output control group written out.
#include "files/settings/OutputPreferenceFiles.h"

#include <fstream>
#include <type_traits>

#include "files/DatabaseObject.h"
#include "files/OutputPreferenceKeys.h"
#include "files/PreferenceValues.h"
#include "files/settings/SettingsFile.h"
#include "foundation/CommonFiles.h"
#include "foundation/SectionReader.h"
#include "foundation/Version.h"
#include "platform/LineReading.h"
#include "files/FilesState.h"

namespace {

using namespace OutputPreferenceKeys;

std::string outputHeading() { return CDatabaseObject::GetDBSectionHeader(DatabaseSection::OutputPreferences); }

template <class T>
std::string joined(const std::vector<T>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ",";
        if constexpr (std::is_same_v<T, std::string>) text += items[i];
        else text += std::to_string(items[i]);
    }
    return text;
}

void addTable(std::vector<std::string>& lines, const FilesModelModuleState& files, const OutputTable& table,
              const OutputControlRecord& record) {
    const std::vector<int16_t> ids = (record.*(table.list)).ids();
    std::vector<std::string> units;
    for (int16_t id : ids) {
        const COutputParam* param = (files.*(table.catalogue)).param(id);
        units.push_back(param ? param->Units : std::string("None"));
    }
    lines.push_back(std::string(table.orderKey) + "= " + OrderKeyValue(record.*(table.list)));
    lines.push_back(std::string(table.unitsKey) + "= " + joined(units));
}

}  // namespace

namespace DIALOG {

std::vector<std::string> WriteOutputPreferenceLines(const FilesModelModuleState& files, const OutputControlRecord& record) {
    std::vector<std::string> lines;
    for (const OutputTable& table : kTablesBeforeCost) addTable(lines, files, table, record);
    for (const SwitchKey& key : kCostSwitches) lines.push_back(std::string(key.key) + "= " + std::to_string(record.*(key.field)));
    addTable(lines, files, kHeatTransferTable, record);
    std::vector<int16_t> general(record.GeneralSection.begin() + 1, record.GeneralSection.end());
    lines.push_back("General Section Options= " + joined(general));
    for (const SwitchKey& key : kFormatSwitches)
        lines.push_back(std::string(key.key) + "= " + std::to_string(record.*(key.field)));
    lines.push_back("Analysis Title= " + record.AnalysisTitle);
    return lines;
}

void WriteOutputPreferences(const FilesModelModuleState& files, std::ostream& file) {
    for (const std::string& line : WriteOutputPreferenceLines(files, files.OutputControl)) file << line << "\r\n";
}

}  // namespace DIALOG

namespace IOFILES {

bool WriteOutputPreferences(const FilesModelModuleState& files) {
    return ReplaceSettingsSection(outputHeading(), DIALOG::WriteOutputPreferenceLines(files, files.OutputControl), true,
                                  SettingsWriteFailure::Message);
}

bool WriteOutputPreferencesFile(const FilesModelModuleState& files, const std::string& path) {
    std::string text = Version::Texts().AppTitleWithVersion + " Output Preferences\r\n" + outputHeading() + "\r\n";
    for (const std::string& line : DIALOG::WriteOutputPreferenceLines(files, files.OutputControl)) text += line + "\r\n";
    return CommonFiles::RewriteFile(path, [&](std::ostream& file) {
        file << text;
        return static_cast<bool>(file);
    });
}

bool ReadOutputPreferencesFile(FilesModelModuleState& files, const std::string& path, OutputControlRecord& record) {
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return false;
    int32_t count = 0;
    READMOD::LoadFileSection(file, outputHeading(), count);
    if (count <= 0) return false;
    std::string error;
    ReadOutputControlSection(files, OutputDefaultsFlag::BuiltInOrder, record, error);
    return true;
}

}  // namespace IOFILES
