// The first bytes of a file the picture option would replace, and a name shown from a file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ProgramPicture.h"
#include "platform/ShownText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Marking a picture and reading the mark back agree for every input that starts as a PNG.
    const std::string marked = platform::markedAsProgramPicture(bytes);
    if (marked != bytes && !platform::isProgramPicture(marked)) std::abort();
    const std::string shown = ShownText::withReplacementCharacters(bytes);
    if (ShownText::withReplacementCharacters(shown) != shown) std::abort();
    return 0;
}
