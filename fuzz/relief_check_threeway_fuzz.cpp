// The type parts of the relief, check and three-way valve junction records: any bytes after a leading selector
// byte (bits 0-1 the type: check, relief, three-way; bit 2 custom-only; bits 3-4 the record version 0 to 2,
// 3 read as 2), read into a valve that belongs to junction 1, written and read back twice. A damaged raw data
// set inside the bytes may read differently from what it writes once; after that the text must be stable.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "files/Model.h"
#include "model/valves/ValveFuzzSupport.h"
#include "model/junctions/JunctionsState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    if (size < 1) return 0;
    const uint8_t selector = data[0];
    static constexpr JctTypeCode kTypes[] = {JctTypeCode::CheckValve, JctTypeCode::ReliefValve,
                                             JctTypeCode::ThreeWayValve, JctTypeCode::CheckValve};
    const int16_t jctType = code(kTypes[selector & 3]);
    const bool custom = (selector & 4) != 0;
    const int16_t version = static_cast<int16_t>(std::min((selector >> 3) & 3, 2));
    const std::string record(reinterpret_cast<const char*>(data + 1), size - 1);

    auto jct = ValveJunctionForFuzzing(model.JunctionList(), jctType);
    int32_t position = 1;
    int16_t error = 0;
    jct->SpecificJunctionType()->ParseJctTypeData(nullptr, record, position, 0, custom, version, error, 0.0f);
    const std::string written = jct->SpecificJunctionType()->BuildJctTypeData(custom);

    auto again = ValveJunctionForFuzzing(model.JunctionList(), jctType);
    position = 2;
    again->SpecificJunctionType()->ParseJctTypeData(nullptr, written, position, 0, custom, 2, error, 0.0f);
    const std::string second = again->SpecificJunctionType()->BuildJctTypeData(custom);

    auto third = ValveJunctionForFuzzing(model.JunctionList(), jctType);
    position = 2;
    third->SpecificJunctionType()->ParseJctTypeData(nullptr, second, position, 0, custom, 2, error, 0.0f);
    if (third->SpecificJunctionType()->BuildJctTypeData(custom) != second) std::abort();
    model.JunctionList().Junctions.assign(2, nullptr);
    return 0;
}
