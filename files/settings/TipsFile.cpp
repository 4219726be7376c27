// The tip-of-the-day file.
#include "files/settings/TipsFile.h"

#include "platform/LineReading.h"
#include "platform/system/Folders.h"

#include <fstream>

namespace IOFILES {

std::string FindTipsFile() {
    for (const char* name : {"/TIPOFDAY_S4_L.TXT", "/TIPOFDAY_S4.TXT"}) {
        const std::string path = platform::system::programFolder() + name;
        if (platform::isRegularFile(path)) return path;
    }
    return {};
}

std::vector<std::string> ReadTipLines(std::istream& in) {
    std::vector<std::string> tips;
    std::string line;
    bool tooLong = false;
    // A line beyond the length limit makes the reader return false just as the end of input does,
    // so tooLong needs no look.
    while (platform::readBoundedLine(in, line, tooLong)) {
        // Lines are split at LF, so a CR LF line still holds its CR; the empty test guards back(),
        // which is undefined on an empty string.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        tips.push_back(line);
    }
    return tips;
}

std::vector<std::string> ReadTipLines(const std::string& path) {
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return {};
    return ReadTipLines(file);
}

}  // namespace IOFILES
