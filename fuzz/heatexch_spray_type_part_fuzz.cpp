// The type parts of the heat exchanger and spray discharge junction records: any bytes after a leading selector
// byte (bit 0 custom-only, bit 1 spray instead of heat exchanger, bits 2-3 the spray's pipe count 1 to 4, bit 4 a
// record converted from version 2), read into a junction's type object and written again. A text the program
// wrote itself must then read back and write as the same text; the scenario walk of that text over itself must
// not fail either.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/Model.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctSpray.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/junctions/JunctionsState.h"

namespace {

std::shared_ptr<CJctCommon> componentJunction(const Model& model, int16_t jctType, int16_t pipes) {
    static const bool ready = [&model] {
        Units::BuildUnitFamilies(model.ModelUnits());
        JctTypeFactory::set(CJctHeatExch::kTypeCode, &MakeJctHeatExch);
        JctTypeFactory::set(CJctSpray::kTypeCode, &MakeJctSpray);
        return true;
    }();
    (void)ready;
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(jctType);
    jct->JctIndex(1);
    jct->SetLoadFlagForObj(false);
    jct->SpecificJunctionType()->NumJctTypePipes = pipes;
    model.JunctionList().Junctions.assign(2, nullptr);
    model.JunctionList().Junctions[1] = jct;
    return jct;
}

std::string readAndWrite(const Model& model, int16_t jctType, int16_t pipes, const std::string& record, int32_t start, bool custom,
                         float convertFrom) {
    auto jct = componentJunction(model, jctType, pipes);
    CJctType& type = *jct->SpecificJunctionType();
    int32_t position = start;
    int16_t error = 0;
    type.ParseJctTypeData(nullptr, record, position, 0, custom, type.JctTypeVerNum, error, convertFrom);
    return type.BuildJctTypeData(custom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    if (size < 1) return 0;
    const bool custom = (data[0] & 1) != 0;
    const int16_t jctType = (data[0] & 2) != 0 ? CJctSpray::kTypeCode : CJctHeatExch::kTypeCode;
    const int16_t pipes = static_cast<int16_t>(((data[0] >> 2) & 3) + 1);
    const float convertFrom = (data[0] & 16) != 0 ? 2.0f : 0.0f;
    const std::string record(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string written = readAndWrite(model, jctType, pipes, record, 1, custom, convertFrom);
    const std::string normalized = readAndWrite(model, jctType, pipes, written, 2, custom, 0.0f);
    if (readAndWrite(model, jctType, pipes, normalized, 2, custom, 0.0f) != normalized) std::abort();

    auto jct = componentJunction(model, jctType, pipes);
    int32_t own = 2, parent = 2;
    int16_t source = 2;
    const std::string scenario = "Child";
    jct->SpecificJunctionType()->BuildJctTypeScenarioData(
        {.ActionType = 2, .IPos = own, .ScenarioString = record, .NumScenarioPipes = pipes, .ParentPos = parent,
         .ParentString = normalized, .NumParentPipes = pipes, .JctTypeDataSource = source, .ScenarioName = scenario,
         .ScenarioAppNum = 16, .ScenarioDataVer = 2, .ParentAppNum = 16, .ParentDataVer = 2});
    jct->SpecificJunctionType()->RemoveNonCustomData(record);
    model.JunctionList().Junctions.assign(2, nullptr);
    return 0;
}
