// The batch list file: every line an entry, whatever bytes and line breaks it holds; writing the entries back
// one per line and reading them again gives the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "solver/run/RunBatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto entries = SOLVMOD::ReadBatchListText(text);
    size_t characters = 0;
    std::string written;
    for (const auto& entry : entries) {
        if (entry.find_first_of("\r\n") != std::string::npos) std::abort();
        characters += entry.size();
        written += entry + "\r\n";
    }
    if (characters > text.size()) std::abort();
    if (SOLVMOD::ReadBatchListText(written) != entries) std::abort();
    return 0;
}
