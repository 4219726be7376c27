// The sections of a model file that the design tools and the graph window keep (graph sets, goal seek data and
// control, the optimization lists and constraint sets, optimization and cost settings, visual preferences,
// database connections) through the whole model load: the first byte chooses the section, the rest of the input
// replaces its lines in the bundled gas network, so every other section reads as the program wrote it and the
// fuzzer reaches deep into the chosen one. The model must load or be refused, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "ModelLoadHarness.h"

namespace {

constexpr const char* kSections[] = {
    "[GRAPH SETS]",        "[VQK DATA]",         "[CONTROL VALVE LISTS]", "[CONTROL VALVE CONSTRAINT SETS]",
    "[COMPRESSOR LISTS]",  "[JUNCTION LISTS]",   "[JUNCTION CONSTRAINT SETS]", "[OPTIMIZATION CONTROL]",
    "[COST SETTINGS]",     "[VQK CONTROL]",      "[VISUAL PREFERENCES]",  "[DATABASE CONNECTIONS]",
    "[PIPE SIZE RANGES]",  "[PIPE CONSTRAINT SETS]", "[COMPRESSOR CONSTRAINT SETS]",
};

const std::string& baseModel() {
    static const std::string text = [] {
        std::ifstream file(std::string(STRAVO_SOURCE_DIR) + "/examples/gas_network.svx", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return text;
}

// The model with the lines after the heading, up to the next heading, replaced by the body; a section the model
// does not hold is put before [SETTINGS].
std::string withSection(const std::string& heading, const std::string& body) {
    std::string text = baseModel();
    const size_t at = text.find("\r\n" + heading + "\r\n");
    if (at == std::string::npos) {
        const size_t settings = text.find("\r\n[SETTINGS]\r\n");
        if (settings == std::string::npos) return text;
        text.insert(settings + 2, heading + "\r\n" + body + "\r\n");
        return text;
    }
    const size_t start = at + heading.size() + 4;
    const size_t end = text.find("\r\n[", start);
    text.replace(start, (end == std::string::npos ? text.size() : end + 2) - start, body + "\r\n");
    return text;
}

}  // namespace

extern "C" const char* __asan_default_options() { return "malloc_context_size=2"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::useFastModelLoadOptions(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || baseModel().empty()) return 0;
    const std::string heading = kSections[data[0] % std::size(kSections)];
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzzing::loadModelAsBatchDoes(withSection(heading, body), false);
    return 0;
}
