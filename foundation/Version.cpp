// Identity texts of this release.
#include "foundation/Version.h"

#include "StravoVersion.h"

namespace Version {

IdentityTexts& Texts() {
    static IdentityTexts texts;
    return texts;
}

namespace {

const std::string kMaker = "Corvane";
const std::string kVersionText = std::string("Version ") + StravoVersion::kText;
const std::string kPreReleaseText;
const std::string kEditionText;

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string joinWithBlank(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + " " + b;
}

}  // namespace

void SetVersionInfo() {
    IdentityTexts& texts = Texts();
    texts.ProductName = "Stravo";
    texts.ProductNameWithVersion = texts.ProductName + " " + StravoVersion::kText;
    texts.VersionCode = StravoVersion::kCode;
    texts.AppTitle = kMaker + " " + texts.ProductName;
    texts.AppTitleWithVersion = kMaker + " " + texts.ProductNameWithVersion;
}

std::string GetVersionText(int16_t kind) {
    switch (kind) {
    case 0: return joinWithBlank(Texts().AppTitle, kVersionText);
    case 1: return trim(kVersionText);
    case 2: return kEditionText;
    case 3: return joinWithBlank(kVersionText, kEditionText);
    case 4: return trim(joinWithBlank(kPreReleaseText, kEditionText));
    case 5: return kMaker + " " + Texts().ProductName;
    case 6: return kMaker + " " + Texts().ProductNameWithVersion;
    case 7: {
        const auto blank = kVersionText.find(' ');
        return blank == std::string::npos ? std::string() : trim(kVersionText.substr(blank + 1));
    }
    default: return {};
    }
}

int16_t IsJctTypeAvailable(int16_t jctType) {
    const bool offered = (jctType >= 1 && jctType <= 17) || jctType == 20 || jctType == 21 || jctType == 26;
    return offered ? -1 : 0;
}

std::string GetDescriptionText() {
    return Texts().AppTitle + " models the steady and extended-time flow of gases, steam and gas mixtures in networks of "
                      "pipes, compressors, valves and other components.\r\n"
                      "Steam and water properties follow the IAPWS Industrial Formulation 1997 (IAPWS-IF97).\r\n"
                      "This program is protected by copyright law and international treaties.";
}

std::string GetLegalWarningText() {
    return "Warning: This computer program is protected by copyright law and international treaties.\r\n"
           "Unauthorized reproduction or distribution of this program, or any portion of it, may result in "
           "severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under "
           "the law.";
}

int16_t GetImageResourceId(int32_t index) {
    constexpr int16_t kFirstImage = 111;
    if (index < 0 || index > 3) return 0;
    return static_cast<int16_t>(kFirstImage + index);
}

int16_t GetKeyboardHelpLines(std::vector<std::string>& lines) {
    static const char* const kLines[] = {
        "Selection Drawing Tool",
        "\tDouble-clicking tool - Tool remains active",
        "\tCTRL key - Tool remains active",
        "\tSHIFT key - Deselects pipes and junctions",
        "\tALT key - Toggles pipe and junction selection",
        "",
        "Pipe Drawing Tool",
        "\tDouble-clicking tool - Tool remains active",
        "\tCTRL key - Tool remains active",
        "\tSHIFT key - Draws horizontal or vertical pipes",
        "",
        "Zoom Select Tool",
        "\tSHIFT key - Zoom state will always be 100%.",
        "",
        "Dragging junctions from Toolbox",
        "\tCTRL key - Morphs junction",
        "\tSHIFT key - Splits pipe",
        "",
        "Inspecting pipes and junctions",
        "\tSHIFT key - Shows undefined items",
        "\tCTRL key - Shows Output data",
        "\tALT key - Shows optimized data",
        "\tCTRL and ALT key - Shows Output and Optimized data",
        "",
        "Moving junctions with connected pipes",
        "\tCTRL key - Move junctions but pipes do not snap",
        "",
        "Pipe and junction specifications window",
        "\tF2 function key - Highlight feature toggle",
        "\tF5 function key - Jump to next higher pipe or junction",
        "\tCTRL-F5 function key - Jump to next lower pipe or junction",
    };
    lines.assign(1, std::string());
    for (const char* line : kLines) lines.emplace_back(line);
    return static_cast<int16_t>(lines.size() - 1);
}

}  // namespace Version
