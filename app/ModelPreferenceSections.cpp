#include "app/ModelPreferenceSections.h"

#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsFile.h"

namespace StartUp {

bool ModelPreferenceSections::OwnsSection(const std::string& heading) const {
    return IOFILES::UpperCased(heading) == "[FONT PREFERENCES]";
}

void ModelPreferenceSections::WriteFontPreferences(std::ostream& file) { IOFILES::WriteFontPreferenceValues(file); }

std::string ModelPreferenceSections::ReadFontPreferences() {
    std::string status;
    IOFILES::ReadFontPreferenceValues(0, status);
    return status;
}

}  // namespace StartUp
