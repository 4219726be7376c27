// The output-language seam: English until the shell installs its tables.
#include "foundation/OutputLanguage.h"

#include "platform/Link.h"
#include "foundation/TextBasics.h"

namespace OutputLanguage {

std::string text(int16_t langGroup, const std::string& engString) {
    if (const Translator* translator = Link<Translator>::get()) return translator->Translate(langGroup, engString);
    return TextBasics::trimmed(engString);
}

}  // namespace OutputLanguage
