// System, version and desktop services of COMMON, answered by the platform's system services.
#include "foundation/SystemServices.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/Messages.h"
#include "foundation/Version.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/system/Profile.h"
#include "platform/system/Registry.h"
#include "platform/system/Shell.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

namespace COMMON {

namespace {

std::string trimmedBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

const std::string& ownVersionText() { return Version::Texts().VersionCode; }

}  // namespace

std::string ProgramRegistryKey() {
    return std::string("SOFTWARE\\") + CommonFiles::kMakerFolderName + "\\" + Version::Texts().AppTitleWithVersion;
}

void ReadRegistrySetting(const std::string& valueName, bool& found, std::string& value) {
    found = ReadRegistryValue(HKEY_LOCAL_MACHINE, ProgramRegistryKey(), valueName, value);
    if (!found) value.clear();
}

bool ReadRegistryValue(uint32_t rootKey, const std::string& keyPath, const std::string& valueName,
                       std::string& value) {
    return platform::system::readRegistryString(rootKey, keyPath, valueName, value);
}

void ShowSystemInformation() {
    std::string program;
    if (ReadRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", program) &&
        CommonFiles::FileExists(program) && platform::system::launchProgram({program}))
        return;
    std::string folder;
    if (ReadRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", folder)) {
        const std::string tool = folder + "/MSINFO32.EXE";
        if (CommonFiles::FileExists(tool) && platform::system::launchProgram({tool})) return;
    }
    ShowMessage("System Information Is Unavailable At This Time", platform::vbOKOnly);
}

bool OpenDocument(const std::string& target, bool isWebAddress, bool checkExists) {
    if (!checkExists || isWebAddress) return platform::system::openWithDefaultHandler(target, isWebAddress);
    if (CommonFiles::FileExists(target)) return platform::system::openWithDefaultHandler(trimmedBlanks(target), false);
    ShowMessage("Could not find file: " + target, platform::vbInformation);
    return false;
}

float SecondsSince(float startSecondsOfDay) {
    float elapsed = static_cast<float>(platform::Timer()) - startSecondsOfDay;
    if (elapsed < 0.0f) elapsed += 86400.0f;
    return elapsed;
}

void WaitSeconds(float seconds) {
    const float start = static_cast<float>(platform::Timer());
    while (SecondsSince(start) <= seconds) {
        platform::DoEvents();
        // Give the processor back between passes; a waiting loop must not spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int16_t GetProductCode(const std::string& versionText) {
    const std::string text = versionText.empty() ? ownVersionText() : versionText;
    const std::string code = trimmedBlanks(text.substr(0, 2));
    int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    if (error != std::errc() || end != code.data() + code.size()) return 0;
    return static_cast<int16_t>(value);
}

double VersionTextToNumber(const std::string& versionText) {
    const std::string text = versionText.empty() ? ownVersionText() : versionText;
    if (text.size() < 5) return 0.0;
    const std::string number = text.substr(2, 2) + "." + text.substr(4, 1);
    double value = 0.0;
    // from_chars reads "." as the decimal point whatever the locale.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return 0.0;
    return value;
}

std::string GetProductNameByCode(int32_t productCode) {
    switch (productCode) {
    case 1: return "Noriel";
    case 6: return "Brisel";
    case 7: return "Calvero";
    case 8: return "Mirelle";
    case 9: return "Tesmara";
    case 11: return "Palvine";
    case 12: return "Tavonne";
    case 16: return "Stravo";
    default: return "Unknown";
    }
}

bool IsWindows9x() { return false; }

int32_t GetCheckMarkIndent(const std::string& itemText) {
    if (itemText.size() <= 2) return -1;
    const auto at = itemText.substr(0, 4).find('x');
    return at == std::string::npos ? -1 : static_cast<int32_t>(at);
}

int32_t GridRowCountFor(int16_t maxDataPointsInTables) {
    return maxDataPointsInTables > 0 ? maxDataPointsInTables + 1 : 51;
}

bool WriteProfileText(const std::string& section, const std::string& key, const std::string& value) {
    const std::string file = platform::system::systemProfileFile();
    if (file.empty()) return false;
    const std::string folder = CommonFiles::GetFolderFromPath(file);
    platform::system::makeFolder(CommonFiles::GetFolderFromPath(folder));
    platform::system::makeFolder(folder);
    return platform::system::writeProfileString(file, section, key, value);
}

int32_t ReadProfileText(const std::string& section, const std::string& key, const std::string& defaultText,
                        std::string& value) {
    const auto found = platform::system::readProfileString(platform::system::systemProfileFile(), section, key);
    value = found ? *found : defaultText;
    if (value.size() > 254) value.resize(254);  // the 255-character buffer with its terminating zero
    value = trimmedBlanks(value);
    return static_cast<int32_t>(value.size());
}

}  // namespace COMMON
