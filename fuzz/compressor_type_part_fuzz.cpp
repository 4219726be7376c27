// The type part of the compressor/fan junction record: any bytes after a leading selector byte (bit 0
// custom-only, bits 1-2 the record version 0 to 3), read into a compressor that belongs to junction 1 and
// written again. A text the program wrote itself must then read back and write as the same text (the first
// writing may still normalize what the outside text held, such as empty unit texts of a data set).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/Model.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/junctions/JunctionsState.h"

namespace {

std::shared_ptr<CJctCommon> compressorJunction(const Model& model) {
    static const bool ready = [&model] {
        Units::BuildUnitFamilies(model.ModelUnits());
        JctTypeFactory::set(CJctCompressor::kTypeCode, &MakeJctCompressor);
        return true;
    }();
    (void)ready;
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(CJctCompressor::kTypeCode);
    jct->JctIndex(1);
    jct->SetLoadFlagForObj(false);
    model.JunctionList().Junctions.assign(2, nullptr);
    model.JunctionList().Junctions[1] = jct;
    return jct;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    if (size < 1) return 0;
    const bool custom = (data[0] & 1) != 0;
    const int16_t version = static_cast<int16_t>((data[0] >> 1) & 3);
    const std::string record(reinterpret_cast<const char*>(data + 1), size - 1);

    auto jct = compressorJunction(model);
    CJctType& type = *jct->SpecificJunctionType();
    int32_t position = 1;
    int16_t error = 0;
    type.ParseJctTypeData(nullptr, record, position, 0, custom, version, error, 0.0f);
    const std::string written = type.BuildJctTypeData(custom);
    type.RemoveNonCustomData(written);

    auto again = compressorJunction(model);
    position = 2;
    again->SpecificJunctionType()->ParseJctTypeData(nullptr, written, position, 0, custom, type.JctTypeVerNum, error, 0.0f);
    const std::string normalized = again->SpecificJunctionType()->BuildJctTypeData(custom);

    auto third = compressorJunction(model);
    position = 2;
    third->SpecificJunctionType()->ParseJctTypeData(nullptr, normalized, position, 0, custom, type.JctTypeVerNum, error, 0.0f);
    if (third->SpecificJunctionType()->BuildJctTypeData(custom) != normalized) std::abort();
    model.JunctionList().Junctions.assign(2, nullptr);
    return 0;
}
