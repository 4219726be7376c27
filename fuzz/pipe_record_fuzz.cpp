// The pipe record as the model file, scenarios, undo and paste hand it over: read in the current form and in the
// older forms, written again and read back; and the wall-layer and wall-profile texts on their own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PipesModelModuleState pipeGroups;
    for (double version : {0.0, 2.0, 9.0}) {
        CPipe pipe;
        pipe.ParseData(pipeGroups, text, version);
        const std::string record = pipe.BuildData();
        CPipe again;
        again.ParseData(pipeGroups, record, 0);
        again.BuildData();
    }
    CHTResistance layer;
    int32_t position = 1;
    layer.ParseData(text, position);
    layer.BuildData();
    layer.IsHTResistanceDefined();
    CPipeWallHT wall;
    position = 1;
    wall.UnarchiveOutput(text, position);
    wall.ArchiveOutput();
    return 0;
}
