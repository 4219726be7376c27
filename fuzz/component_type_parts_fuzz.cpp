// The type parts of the orifice, venturi, screen and general component records: any bytes after a leading
// selector byte (bits 0-1 the type, bit 2 custom-only, bit 3 the record version 0 or 2, bit 4 a conversion from
// version 2), read into an object that belongs to junction 1 and written again. A text the program wrote itself
// must then read back and write as the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/Model.h"
#include "model/components/CJctGenComp.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctVenturi.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/junctions/JunctionsState.h"

namespace {

std::shared_ptr<CJctCommon> componentJunction(const Model& model, int16_t type) {
    static const bool ready = [&model] {
        Units::BuildUnitFamilies(model.ModelUnits());
        JctTypeFactory::set(CJctOrifice::kTypeCode, &MakeJctOrifice);
        JctTypeFactory::set(CJctVenturi::kTypeCode, &MakeJctVenturi);
        JctTypeFactory::set(CJctScreen::kTypeCode, &MakeJctScreen);
        JctTypeFactory::set(CJctGenComp::kTypeCode, &MakeJctGenComp);
        return true;
    }();
    (void)ready;
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(type);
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
    static const int16_t kTypes[] = {CJctOrifice::kTypeCode, CJctVenturi::kTypeCode, CJctScreen::kTypeCode,
                                     CJctGenComp::kTypeCode};
    const int16_t type = kTypes[data[0] & 3];
    const bool custom = (data[0] & 4) != 0;
    const int16_t version = (data[0] & 8) != 0 ? 2 : 0;
    const float convertFrom = (data[0] & 16) != 0 ? 2.0f : 0.0f;
    const std::string record(reinterpret_cast<const char*>(data + 1), size - 1);

    auto jct = componentJunction(model, type);
    CJctType& t = *jct->SpecificJunctionType();
    int32_t position = 1;
    int16_t error = 0;
    t.ParseJctTypeData(nullptr, record, position, 0, custom, version, error, convertFrom);
    const std::string written = t.BuildJctTypeData(custom);
    t.RemoveNonCustomData(written);

    auto again = componentJunction(model, type);
    position = 2;
    again->SpecificJunctionType()->ParseJctTypeData(nullptr, written, position, 0, custom, 2, error, 0.0f);
    const std::string normalized = again->SpecificJunctionType()->BuildJctTypeData(custom);

    auto third = componentJunction(model, type);
    position = 2;
    third->SpecificJunctionType()->ParseJctTypeData(nullptr, normalized, position, 0, custom, 2, error, 0.0f);
    if (third->SpecificJunctionType()->BuildJctTypeData(custom) != normalized) std::abort();
    model.JunctionList().Junctions.assign(2, nullptr);
    return 0;
}
