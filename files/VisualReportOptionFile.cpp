// Writing and reading visual report option files through the shared visual report key routines.
#include "files/VisualReportOptionFile.h"

#include <filesystem>
#include <fstream>

#include "files/PreferenceValues.h"
#include "foundation/CommonFiles.h"
#include "foundation/SectionReader.h"
#include "foundation/Version.h"
#include "platform/LineReading.h"

namespace IOFILES {

std::string VisualReportOptionFileTitle() { return Version::Texts().AppTitleWithVersion + " Visual Preferences"; }

void WriteVisualReportOptions(std::ostream& file, const VisualReportControlRecord& record) {
    file << VisualReportOptionFileTitle() << "\r\n" << kVisualPreferencesHeading << "\r\n";
    for (const std::string& line : WriteVisualReportPreferenceValues(record)) file << line << "\r\n";
}

bool WriteVisualReportOptionFile(const std::string& path, const VisualReportControlRecord& record) {
    return CommonFiles::RewriteFile(path, [&](std::ostream& file) {
        WriteVisualReportOptions(file, record);
        return static_cast<bool>(file);
    });
}

OptionFileReading ReadVisualReportOptions(const FilesModelModuleState& files, std::istream& file,
                                          VisualReportControlRecord& record, std::string& errorText) {
    errorText.clear();
    int32_t count = 0;
    READMOD::LoadFileSection(file, kVisualPreferencesHeading, count);
    if (count <= 0) return OptionFileReading::NoSection;
    ReadVisualReportPreferenceValues(files, 0, record, std::string(), errorText);
    return OptionFileReading::Read;
}

OptionFileReading ReadVisualReportOptionFile(const FilesModelModuleState& files, const std::string& path,
                                             VisualReportControlRecord& record, std::string& errorText) {
    errorText.clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return OptionFileReading::FileMissing;
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return OptionFileReading::FileMissing;
    return ReadVisualReportOptions(files, file, record, errorText);
}

}  // namespace IOFILES
