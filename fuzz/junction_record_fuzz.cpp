// The junction record of a model file replaced by any bytes: read into an ordinary and a temporary junction of
// each type family (fixed pipe positions, two pipes, many pipes with per-pipe values, compressor), then written.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTestTypes.h"
#include "model/pipes/PipesState.h"

namespace {

void registerTypes() {
    static const bool done = [] {
        JctTypeFactory::set(1, &MakeGenericTestType<1>);
        JctTypeFactory::set(7, &MakeGenericTestType<7>);
        JctTypeFactory::set(8, &MakeGenericTestType<8>);
        JctTypeFactory::set(17, &MakeGenericTestType<17>);
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    registerTypes();
    const std::string record(reinterpret_cast<const char*>(data), size);
    const PipesModelModuleState pipeGroups;
    for (int16_t jctType : {1, 7, 8, 17}) {
        for (bool temporary : {false, true}) {
            for (float convertFrom : {0.0f, 2.0f}) {
                CJctCommon jct;
                jct.InitializeJctType(jctType);
                jct.ThisIsATempObj = temporary;
                jct.ParseData(pipeGroups, nullptr, record, false, convertFrom);
                const std::string written = jct.BuildData(false);
                CJctCommon again;
                again.InitializeJctType(jctType);
                again.ThisIsATempObj = temporary;
                again.ParseData(pipeGroups, nullptr, written, false, 0.0f);
            }
        }
    }
    return 0;
}
