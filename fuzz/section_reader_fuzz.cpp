// Model-file sections: finding a heading, loading its key lines and looking keys up, on any bytes; and the
// heading index, which must answer every search as the line-by-line reading does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/SectionReader.h"

namespace {

// Status or count, position and stream states after each of a fixed run of searches; -9 for a search that threw.
std::vector<long long> searchRun(const std::string& text, bool indexed) {
    std::istringstream file(text);
    std::optional<READMOD::IndexedHeadings> index;
    if (indexed) index.emplace(file);
    std::vector<long long> outcome;
    const char* const headings[] = {"[Fluid List]", "[SOLUTION CONTROL]", "[A]", "[fluid list]", "[SOLUTION CONTROL]"};
    for (const char* heading : headings) {
        try {
            int16_t status = 0;
            READMOD::FindFileSection(file, heading, status);
            outcome.push_back(status);
            READMOD::ReadPlainLine(file);
            int32_t count = 0;
            READMOD::LoadFileSection(file, heading, count);
            outcome.push_back(count);
        } catch (const std::exception&) {
            outcome.push_back(-9);
        }
        outcome.push_back(file.eof());
        outcome.push_back(file.fail());
        file.clear();
        outcome.push_back(static_cast<long long>(file.tellg()));
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream file(text);
        int16_t status = 0;
        READMOD::FindFileSection(file, "[Fluid List]", status);
        READMOD::ReadPlainLine(file);
        READMOD::ReadCountedString(file, status);
        int16_t value = 0;
        READMOD::ReadKeyedIntegerLine(file, "Number", value, status);
    }
    {
        std::istringstream file(text);
        int32_t count = 0;
        READMOD::LoadFileSection(file, "[SOLUTION CONTROL]", count);
        int32_t index = 0;
        std::string value, errorText;
        READMOD::FindSectionValue("Method", index, value, errorText);
        READMOD::GetValueAfterEquals(text);
    }
    if (searchRun(text, true) != searchRun(text, false)) std::abort();
    return 0;
}
