// The model-file reader on any bytes, with the program's layers connected and the model loaded as a batch
// run loads it: start-up wiring, the file read, the current scenario loaded into working pipes and
// junctions (object parse and load checks), then every object asked whether it is defined. It must load
// or refuse, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ModelLoadHarness.h"

extern "C" const char* __asan_default_options() { return "malloc_context_size=2"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::useFastModelLoadOptions(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::loadModelAsBatchDoes(std::string(reinterpret_cast<const char*>(data), size), (size % 2) == 0);
    return 0;
}
