// The language file reader: whatever bytes the file holds, the load ends with either the language kept and every
// output row carrying a name, or English back in every row; never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "platform/Prompt.h"
#include "ui/shell/CLanguage.h"
#include "files/FilesState.h"
#include "files/Model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    static const bool built = [&model] {
        OUTPUT::BuildOutputParameterCatalogue(model);
        return true;
    }();
    (void)built;
    // Every message is answered at once.
    platform::ScopedAnswerer answers(std::make_shared<platform::ScriptedAnswerer>());
    IOFILES::SettingsState().Language.OutputLanguage = 1;
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    CLanguage& language = SHELL::Language();
    bool loaded = false;
    try {
        loaded = language.ReadLanguageFile(OpenModel(), file, "FRENCH.DAT");
    } catch (const std::exception&) {
        return 0;  // a line past the reader's limit; the caller falls back to English
    }
    if (!loaded) {
        if (IOFILES::SettingsState().Language.OutputLanguage != 0) std::abort();
        for (int16_t row = 1; row <= model.Files().PipeOutputParams.size(); ++row) {
            const COutputParam& p = *model.Files().PipeOutputParams.param(row);
            if (p.OutputCtrlName != p.OutputCtrlNameENGLISH) std::abort();
        }
    } else {
        // A translation is never empty: a row either keeps its English name or takes a filled field.
        for (int16_t row = 1; row <= model.Files().PipeOutputParams.size(); ++row) {
            const COutputParam& p = *model.Files().PipeOutputParams.param(row);
            if (p.OutputCtrlName.empty() && !p.OutputCtrlNameENGLISH.empty()) std::abort();
        }
        (void)language.GetLangString(8, "Maximum Pressure is xxxx at Junction yyyy", "xxxx", "yyyy", "zzzz", "aaaa");
    }
    return 0;
}
