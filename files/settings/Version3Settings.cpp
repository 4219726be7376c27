#include "files/settings/Version3Settings.h"

#include <istream>
#include <ostream>
#include <string>

#include "files/settings/SettingsFile.h"

namespace IOFILES {

void CopyVersion3Settings(std::istream& old, std::ostream& out) {
    std::string line;
    bool first = true;
    bool dropping = false;
    while (ReadSettingsLine(old, line)) {
        if (first) {
            first = false;
            continue;
        }
        if (line.find("Elevation Specified") != std::string::npos) {
            out << "Elevation Specified=  2\r\n";
            continue;
        }
        if (line.find("[Additional Loss Defaults]") != std::string::npos) {
            dropping = true;
            continue;
        }
        if (dropping) {
            if (TrimmedBlanks(line).empty()) dropping = false;
            continue;
        }
        out << line << "\r\n";
    }
}

}  // namespace IOFILES
