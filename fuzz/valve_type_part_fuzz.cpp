// The type parts of the valve and control valve junction records: any bytes after a leading selector byte
// (bit 0 the type, bit 1 custom-only, bits 2-3 the record version 0 to 3, bit 4 a model converted from file
// version 2), read into a valve that belongs to junction 1, written again and read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/Model.h"
#include "model/valves/ValveFuzzSupport.h"
#include "model/junctions/JunctionsState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    if (size < 1) return 0;
    const uint8_t selector = data[0];
    const int16_t jctType = (selector & 1) ? code(JctTypeCode::ControlValve) : code(JctTypeCode::Valve);
    const bool custom = (selector & 2) != 0;
    const int16_t version = static_cast<int16_t>((selector >> 2) & 3);
    const float convertFrom = (selector & 16) ? 2.0f : 0.0f;
    const std::string record(reinterpret_cast<const char*>(data + 1), size - 1);

    auto jct = ValveJunctionForFuzzing(model.JunctionList(), jctType);
    int32_t position = 1;
    int16_t error = 0;
    jct->SpecificJunctionType()->ParseJctTypeData(nullptr, record, position, 0, custom, version, error, convertFrom);
    const std::string written = jct->SpecificJunctionType()->BuildJctTypeData(custom);

    auto again = ValveJunctionForFuzzing(model.JunctionList(), jctType);
    position = 2;
    again->SpecificJunctionType()->ParseJctTypeData(nullptr, written, position, 0, custom, jct->SpecificJunctionType()->JctTypeVerNum,
                                                    error, 0.0f);
    again->SpecificJunctionType()->BuildJctTypeData(custom);
    model.JunctionList().Junctions.assign(2, nullptr);
    return 0;
}
