// The program's identity texts, set once at start-up and read everywhere (message box titles, file headers).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Version {

struct IdentityTexts {
    std::string ProductName;
    std::string ProductNameWithVersion;
    std::string VersionCode;
    std::string AppTitle;
    std::string AppTitleWithVersion;
};
// The texts in force: empty until SetVersionInfo.
IdentityTexts& Texts();

void SetVersionInfo();
std::string GetVersionText(int16_t kind);
// Junction type codes this product offers.
int16_t IsJctTypeAvailable(int16_t jctType);
// The notice and acknowledgement text of the start-up and About windows, lines separated by CR LF.
std::string GetDescriptionText();
// The legal warning of the About window, lines separated by CR LF.
std::string GetLegalWarningText();
// The icon resource number of a picture: 0 the main window's icon (111), 1 the program picture (112), 2 and 3
// (113, 114) which no resource holds; any other index 0.
int16_t GetImageResourceId(int32_t index);
// Fills lines 1..31 (index 0 unused) and returns 31.
int16_t GetKeyboardHelpLines(std::vector<std::string>& lines);

}  // namespace Version
