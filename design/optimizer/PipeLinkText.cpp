// The sizing-link text of a pipe.
#include "design/optimizer/PipeLinkText.h"

#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "foundation/OutputLanguage.h"

namespace Optimization {

namespace {
constexpr int16_t kLanguageGroup = 2;
}  // namespace

std::string GetPipeLinkText(const Model& model, int16_t optimizeFlag, int16_t linkData) {
    const int16_t level = model.Files().OptimizationControl.Level;
    // The level is an integer, so this test and the `>= 4` below share one cut-off: flag 5 with
    // link 12 gives "Linked to P12" at level 4 and "N/A" at level 3.
    if (optimizeFlag == 5 && level > 3) {
        if (linkData == -1) return OutputLanguage::text(kLanguageGroup, "Basis pipe");
        if (linkData == 0) return OutputLanguage::text(kLanguageGroup, "Not linked");
        return OutputLanguage::text(kLanguageGroup, "Linked to") + " P" + std::to_string(linkData);
    }
    // Flag 1 has no basis text; zero is its one special link value, and other values are printed
    // as a pipe number.
    if (optimizeFlag == 1 && level >= 4) {
        if (linkData == 0) return OutputLanguage::text(kLanguageGroup, "Not linked");
        return OutputLanguage::text(kLanguageGroup, "Dependent Linked to") + " P" + std::to_string(linkData);
    }
    return "N/A";
}

}  // namespace Optimization
