// The "Pipe Parameters" text of the model and settings files, read into a pipe's Model Data column list; the list
// written back must read to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CPipe pipe;
    pipe.ParseMDParams(text);
    const std::string written = pipe.BuildMDParams();
    CPipe reread;
    reread.ParseMDParams(written);
    if (reread.BuildMDParams() != written) std::abort();
    PIPEMod::ParseAreaRatio(text);
    PIPEMod::ParseAngle(text);
    PIPEMod::ParseLossListEntry(text);
    return 0;
}
